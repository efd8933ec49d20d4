#include "platform/gui/Application.h"

#include <QApplication>
#include <QMainWindow>

#include "platform/core/Encoding.h"
#include "platform/core/Folders.h"

namespace vek {

int RunApplication(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName("Kemra");
  QMainWindow window;
  window.setWindowTitle(QString::fromStdString(Cp932ToUtf8("Dravik(Ⅱ)")));
  window.resize(800, 600);
  window.show();
  int rc = app.exec();
  RemoveWorkFolder();
  return rc;
}

}  // namespace vek
