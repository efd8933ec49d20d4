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

// Qt's own dialogs and buttons (file dialogs, overwrite questions) speak Japanese, as the
// program does: Qt's Japanese translations, when installed.
void LoadQtTranslations() {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const char* name : {"qtbase_ja", "qt_ja"}) {
    auto* t = new QTranslator(QCoreApplication::instance());
    if (t->load(QString::fromLatin1(name), folder)) {
      QCoreApplication::installTranslator(t);
      return;
    }
    delete t;
  }
}

void SetIdentity() {
  QApplication::setOrganizationName(QStringLiteral("Kemra"));
  QApplication::setApplicationName(QStringLiteral("vek"));
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  LoadQtTranslations();
}

}  // namespace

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
