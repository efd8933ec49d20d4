#include "platform/gui/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/core/Folders.h"
#include "platform/gui/FrameWindow.h"
#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

void SetIdentity() {
  QApplication::setOrganizationName(QStringLiteral("Kemra"));
  QApplication::setApplicationName(QStringLiteral("vek"));
  UseJapaneseQtTexts();
}

}  // namespace

bool UseJapaneseQtTexts() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  // The translator is a child of the application object: one per application.
  if (app->findChild<QTranslator*>(QStringLiteral("vekQtJapanese"), Qt::FindDirectChildrenOnly)) return true;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* name : {"qtbase_ja", "qt_ja"}) {
    auto* t = new QTranslator(app);
    if (t->load(QString::fromLatin1(name), folder)) {
      t->setObjectName(QStringLiteral("vekQtJapanese"));
      QCoreApplication::installTranslator(t);
      return true;
    }
    delete t;
  }
  return false;
}

const char* ProgramTitle() { return "Dravik(Ⅱ)"; }

int RunApplication(int argc, char** argv, const MainWindowFactory& makeMainWindow) {
  QApplication app(argc, argv);
  SetIdentity();
  std::unique_ptr<FrameWindow> window;
  if (makeMainWindow) {
    window = makeMainWindow();
  } else {
    window = std::make_unique<FrameWindow>();
    window->Create(ProgramTitle(), {});
    window->SetPlacement({100, 100, 700, 580});
    window->Show();
  }
  if (!window) return 1;
  int rc = app.exec();
  window.reset();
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
