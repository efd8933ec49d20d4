#include "platform/gui/Application.h"

#include <QApplication>
#include <QMainWindow>

#include "platform/core/Folders.h"
#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

void SetIdentity() {
  QApplication::setOrganizationName(QStringLiteral("Kemra"));
  QApplication::setApplicationName(QStringLiteral("vek"));
}

}  // namespace

const char* ProgramTitle() { return "Dravik(Ⅱ)"; }

int RunApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  SetIdentity();
  QMainWindow window;
  window.setWindowTitle(ToQString(ProgramTitle()));
  window.resize(800, 600);
  window.show();
  int rc = app.exec();
  RemoveWorkFolder();
  return rc;
}

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  static int argc = 1;
  static char name[] = "vek";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the process ends
  SetIdentity();
}

}  // namespace vek
