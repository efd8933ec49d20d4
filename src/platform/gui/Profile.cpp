#include "platform/gui/Profile.h"

#include <QSettings>

#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

// Opened afresh for each call so that a change by another part of the program (or a test
// that moves XDG_CONFIG_HOME) is always seen; QSettings shares its cache per file.
QSettings OpenProfile() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kemra"),
                   QStringLiteral("vek"));
}

QString KeyPath(std::string_view section, std::string_view key) {
  return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

}  // namespace

int GetProfileInt(std::string_view section, std::string_view key, int def) {
  QSettings s = OpenProfile();
  bool ok = false;
  int v = s.value(KeyPath(section, key)).toInt(&ok);
  return ok ? v : def;
}

bool WriteProfileInt(std::string_view section, std::string_view key, int value) {
  QSettings s = OpenProfile();
  s.setValue(KeyPath(section, key), value);
  s.sync();
  return s.status() == QSettings::NoError;
}

std::string GetProfileString(std::string_view section, std::string_view key, std::string_view def) {
  QSettings s = OpenProfile();
  QVariant v = s.value(KeyPath(section, key));
  if (!v.isValid()) return std::string(def);
  // Profile strings are mostly paths: every character is kept.
  return PathFromQString(v.toString());
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
  QSettings s = OpenProfile();
  s.setValue(KeyPath(section, key), ToQString(value));
  s.sync();
  return s.status() == QSettings::NoError;
}

std::string ProfilePath() { return PathFromQString(OpenProfile().fileName()); }

}  // namespace vek
