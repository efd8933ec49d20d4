// Every file filter the program hands to the open and save dialogs lists, in the form the
// file dialog reads, each pattern the filter names: the patterns inside the brackets at the
// end of a filter's text, separated by blanks.
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CVekDoc.h"
#include "platform/gui/FileDialogs.h"

namespace vek {
namespace {

// The patterns the file dialog takes from one entry "Description (p1 p2)".
QStringList DialogPatterns(const QString& entry) {
  static const QRegularExpression form(QStringLiteral("^(.*)\\(([a-zA-Z0-9_.,*? +;#\\-\\[\\]@\\{\\}/!<>\\$%&=^~:\\|]*)\\)$"));
  const QRegularExpressionMatch m = form.match(entry.trimmed());
  if (!m.hasMatch()) return {entry.trimmed()};
  return m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The pattern fields of a filter in the program's form, one list per entry.
std::vector<QStringList> NamedPatterns(const std::string& filter) {
  std::vector<QStringList> named;
  const QStringList parts = QString::fromLatin1(filter.c_str()).split(QLatin1Char('|'));
  for (int i = 1; i < parts.size(); i += 2)
    if (!parts[i - 1].isEmpty()) named.push_back(parts[i].split(QLatin1Char(';'), Qt::SkipEmptyParts));
  return named;
}

TEST(FileFilterTest, EveryFilterListsWhatItNames) {
  const std::vector<std::string> filters = {OpenFileFilter(), SaveFileFilter(0), SaveFileFilter(1)};
  for (const std::string& filter : filters) {
    const QStringList entries = QString::fromUtf8(QtFilterText(filter)).split(QStringLiteral(";;"));
    const std::vector<QStringList> named = NamedPatterns(filter);
    ASSERT_EQ(static_cast<std::size_t>(entries.size()), named.size()) << filter;
    for (std::size_t i = 0; i < named.size(); ++i)
      EXPECT_EQ(DialogPatterns(entries[static_cast<int>(i)]), named[i])
          << entries[static_cast<int>(i)].toStdString();
  }
  // The open dialog lists both project kinds under its first entry.
  const QString first = QString::fromUtf8(QtFilterText(OpenFileFilter())).split(QStringLiteral(";;")).front();
  EXPECT_EQ(DialogPatterns(first), (QStringList{QStringLiteral("*.dvs"), QStringLiteral("*.dvm")}));
}

}  // namespace
}  // namespace vek
