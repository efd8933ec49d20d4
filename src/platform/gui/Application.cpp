/*
 * Sets up the program's Qt application object. RunApplication builds it, gives it its identity and
 * Japanese texts, and makes the main window, from the factory or as a plain frame. It then runs
 * the event loop, destroys the window, and removes the work folder. EnsureApplication makes an
 * application object only where none exists. UseJapaneseQtTexts hangs its translators on the
 * application object as direct children, found again by object name, so repeated calls install
 * nothing twice.
 */
#include "platform/gui/Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

#include "platform/core/Folders.h"
#include "platform/gui/FrameWindow.h"
#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

// Texts of Qt's own dialogs that Qt's Japanese catalogue leaves in English (the print
// dialog's options, the file dialogs' folder type), in the program's Japanese.  Installed
// first, so searched last: a text that Qt's catalogue has keeps Qt's.
class ProgramQtTexts : public QTranslator {
 public:
  explicit ProgramQtTexts(QObject* parent) : QTranslator(parent) {}
  // A QTranslator with no loaded catalogue reports itself empty by default; this one keeps its
  // texts in code, so it reports content.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    (void)disambiguation;
    (void)n;
    // An empty string tells Qt there is no translation, and the source text is shown as it stands.
    if (!context || !source) return {};
    static const struct {
      const char* context;
      const char* source;
      const char* text;  // CP932
    } kTexts[] = {
        {"QPrintSettingsOutput", "Pages", "ページ指定"},
        {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
        {"QPrintSettingsOutput", "Off", "しない"},
        {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
        {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
        {"QPrintSettingsOutput",
         "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
         "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
         "ページまたはページ範囲をカンマで区切って指定します。範囲は二つの数をハイフンで結びます。"
         "例: 3,5-7,9 は 3, 5, 6, 7, 9 ページを印刷します。"},
        {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
        {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
         "一部のオプションが競合しています。修正してください。"},
        {"QAbstractFileIconProvider", "Folder", "フォルダー"},
        {"QAbstractFileIconProvider", "Drive", "ドライブ"},
    };
    // Exact match on context and source text only; the disambiguation and plural count are
    // ignored, so every variant of a listed text gets the same translation.
    for (const auto& t : kTexts)
      if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0) return ToQString(t.text);
    return {};
  }
};

void SetIdentity() {
  QApplication::setOrganizationName(QStringLiteral("Kemra"));
  QApplication::setApplicationName(QStringLiteral("vek"));
  UseJapaneseQtTexts();
}

}  // namespace

// Without an application object nothing is set, not even the locale. The default locale is set on
// every call, before the check for translators already installed.
bool UseJapaneseQtTexts() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  // The translators are children of the application object: one set per application.
  if (!app->findChild<QTranslator*>(QStringLiteral("vekQtTexts"), Qt::FindDirectChildrenOnly)) {
    auto* own = new ProgramQtTexts(app);
    own->setObjectName(QStringLiteral("vekQtTexts"));
    QCoreApplication::installTranslator(own);
  }
  // Qt's catalogue was installed by an earlier call: report it in effect without loading it again.
  if (app->findChild<QTranslator*>(QStringLiteral("vekQtJapanese"), Qt::FindDirectChildrenOnly)) return true;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The first of these catalogues that loads from Qt's translations folder is installed, and the
  // search stops there.
  for (const char* name : {"qtbase_ja", "qt_ja"}) {
    auto* t = new QTranslator(app);
    if (t->load(QString::fromLatin1(name), folder)) {
      t->setObjectName(QStringLiteral("vekQtJapanese"));
      QCoreApplication::installTranslator(t);
      return true;
    }
    // A catalogue that failed to load is dropped, so it leaves no child translator behind.
    delete t;
  }
  return false;
}

const char* ProgramTitle() { return "Dravik(Ⅱ)"; }

// The factory runs only after the application object exists and carries its identity and Japanese
// texts, so the window it makes can use both.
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
  // No window: the exit code is 1, the loop never runs, and the work folder is not removed.
  if (!window) return 1;
  int rc = app.exec();
  // The window goes while the application object still exists (that object lives until the
  // function returns); the work folder is removed after the window.
  window.reset();
  RemoveWorkFolder();
  return rc;
}

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  // Static because Qt keeps references to argc and argv for as long as the application object
  // lives.
  static int argc = 1;
  static char name[] = "vek";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);  // lives until the process ends
  SetIdentity();
}

}  // namespace vek
