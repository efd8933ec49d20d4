#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include <utility>

#include "GuiTestSupport.h"
#include "platform/gui/FileDialogRows.h"
#include "platform/core/Files.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/Process.h"
#include "platform/gui/QtBridge.h"

namespace vek {
namespace {

class ShellServicesTest : public test::GuiTest {
 protected:
  void TearDown() override {
    SetFileDialogResponder({});
    SetProgramStarter({});
    SetDocumentOpener({});
    SetDocumentHandlerQuery({});
    test::GuiTest::TearDown();
  }
};

TEST_F(ShellServicesTest, FiltersBecomeQtFilters) {
  // The Qt form is UTF-8; a u8 literal stays UTF-8 while plain literals become CP932.
  std::string expected(reinterpret_cast<const char*>(u8"SI単位 (*.dvs);;すべて (*.*)"));
  EXPECT_EQ(QtFilterText("SI単位 (*.dvs)|*.dvs|すべて (*.*)|*.*||"), expected);
  EXPECT_EQ(QtFilterText("Text|*.txt;*.out||"), "Text (*.txt *.out)");
  // A description that shows a ';' list gets the blank-separated list Qt reads; a bracket
  // of words in the description stays.
  EXPECT_EQ(QtFilterText("Box Files (*.dvs;*.dvm)|*.dvs;*.dvm||"), "Box Files (*.dvs *.dvm)");
  EXPECT_EQ(QtFilterText("Box(SI) Files|*.dvs||"), "Box(SI) Files (*.dvs)");
  EXPECT_EQ(QtFilterText("Box(SI) Files (*.dvs) |*.dvs||"), "Box(SI) Files (*.dvs)");
  // "ポ" is 0x83 0x7C in CP932: its second byte is no separator.
  EXPECT_EQ(QtFilterText("レポート (*.out;*.rlb)|*.out;*.rlb|すべて (*.*)|*.*||"),
            reinterpret_cast<const char*>(u8"レポート (*.out *.rlb);;すべて (*.*)"));
}

// The file dialogs' タイプ column names folders and the program's own files in Japanese
// (Qt's names are "Folder" and "不明" for them).
TEST_F(ShellServicesTest, FileTypesAreNamedInTheProgramsWords) {
  const char* filter = "エクスポート (*.d2p)|*.d2p|すべて (*.*)|*.*||";
  struct Case {
    const char* name;
    bool folder;
    const char* type;
  } cases[] = {
      {"data", true, "フォルダー"},
      {"box.dvs", false, "Box データ (SI単位系)"},
      {"BOX.DVM", false, "Box データ (従来単位系)"},
      {"old.dvc", false, "Box データ (旧形式)"},
      {"box.out", false, "計算書"},
      {"box.rlb", false, "計算書 (vekview 文書)"},
      {"x.d2p", false, "エクスポート"},  // from the filter entry of its extension alone
      {"x.txt", false, ""},              // the platform's own name
      {"noext", false, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FileTypeName(filter, c.name, c.folder), c.type) << c.name;
}

// The サイズ column in whole kilobytes rounded up, grouped by three digits, as the desktop
// lists files (Qt writes "4.88 KiB" and "1 bytes").
TEST_F(ShellServicesTest, FileSizesAreWholeKilobytes) {
  const struct {
    long long bytes;
    const char* text;
  } cases[] = {{0, "0 KB"}, {1, "1 KB"}, {1024, "1 KB"}, {1025, "2 KB"}, {5000, "5 KB"},
               {1500000, "1,465 KB"}, {1073741824LL, "1,048,576 KB"}};
  for (const auto& c : cases) EXPECT_EQ(FileSizeText(c.bytes), c.text) << c.bytes;
}

// Every file dialog of the program lists folders and the program's files in its own words
// and dates in Japanese (Qt writes them in the system's locale: "15 Dec 2026" under C), and
// opens wide enough for the columns beside whole names.
TEST_F(ShellServicesTest, FileDialogsListInTheProgramsWords) {
  FileDialogRequest request;
  request.filter = "Box (*.dvs)|*.dvs|すべて (*.*)|*.*||";
  // A folder that stays: without one the second dialog would start in the folder the first
  // one visited last, the listing's temporary folder, gone by then, and the dialog could lose
  // the folder it is sent to next while the vanished one is taken off its listing.
  request.initialPath = "/";
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "open");
    request.save = save;
    std::unique_ptr<QFileDialog> dialog = CreateFileDialog(request, nullptr);
    EXPECT_EQ(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    test::ExpectListingInTheProgramsWords(*dialog);
  }
}

TEST_F(ShellServicesTest, APathFromQtKeepsEveryCharacterAndShowsAsItIs) {
  const QString chosen = QString::fromUtf8(reinterpret_cast<const char*>(u8"/home/u/café/盛土.dvs"));
  const std::string path = PathFromQString(chosen);
  EXPECT_EQ(ToQString(path), chosen);
  EXPECT_EQ(QString::fromStdString(ToFsPath(path)), chosen);
}

TEST_F(ShellServicesTest, QtsOwnDialogsSpeakJapanese) {
  // Qt's file dialog and message-box buttons come translated (scripts/setup installs them).
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

TEST_F(ShellServicesTest, FileDialogResponderAnswersAndSeesTheRequest) {
  FileDialogRequest seen;
  SetFileDialogResponder([&](const FileDialogRequest& r) {
    seen = r;
    return std::string("/tmp/箱.dvs");
  });
  FileDialogRequest req;
  req.save = true;
  req.filter = "SI (*.dvs)|*.dvs||";
  req.defaultExt = "dvs";
  EXPECT_EQ(AskFileName(req), "/tmp/箱.dvs");
  EXPECT_TRUE(seen.save);
  EXPECT_EQ(seen.defaultExt, "dvs");
}

TEST_F(ShellServicesTest, ProgramStarterGetsTheArgumentsUnquoted) {
  std::string program;
  std::vector<std::string> args;
  SetProgramStarter([&](const std::string& p, const std::vector<std::string>& a) {
    program = p;
    args = a;
    return true;
  });
  EXPECT_TRUE(StartProgram("/opt/viewer", {"/ini", "/tmp/a b.ini", "/tmp/報告.out"}));
  EXPECT_EQ(program, "/opt/viewer");
  EXPECT_EQ(args, (std::vector<std::string>{"/ini", "/tmp/a b.ini", "/tmp/報告.out"}));
}

TEST_F(ShellServicesTest, RunProgramAndWaitGivesTheExitCode) {
  EXPECT_EQ(RunProgramAndWait("/bin/sh", {"-c", "exit 3"}, 60000), 3);
  EXPECT_EQ(RunProgramAndWait("/nonexistent/program-that-is-not-there", {}, 60000), -1);
}

TEST_F(ShellServicesTest, StartingAMissingProgramFails) {
  EXPECT_FALSE(StartProgram("/nonexistent/program-that-is-not-there", {"x"}));
}

// Whether a document can be opened is asked of the desktop's own tools: xdg-open must be there
// and xdg-mime must name an installed application for the document's type.  Stand-ins for
// both on the PATH; the answer of xdg-mime is read from a file.
TEST_F(ShellServicesTest, TheDesktopIsAskedWhetherItCanOpenADocument) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string root = FromQString(dir.path());
  QDir(dir.path()).mkpath(QStringLiteral("bin"));
  QDir(dir.path()).mkpath(QStringLiteral("share/applications"));
  ASSERT_TRUE(WriteFile(root + "/share/applications/viewer.desktop", "[Desktop Entry]\nType=Application\n"));
  ASSERT_TRUE(WriteFile(root + "/bin/xdg-mime",
                        "#!/bin/sh\n[ \"$1 $2 $3\" = \"query default application/pdf\" ] && /bin/cat " + root +
                            "/answer\nexit 0\n"));
  QFile::setPermissions(dir.filePath(QStringLiteral("bin/xdg-mime")), QFile::ReadOwner | QFile::ExeOwner);
  const std::pair<const char*, QByteArray> env[] = {{"PATH", (dir.path() + "/bin").toUtf8()},
                                                    {"XDG_DATA_DIRS", (dir.path() + "/share").toUtf8()},
                                                    {"XDG_DATA_HOME", (dir.path() + "/home").toUtf8()}};
  std::vector<std::pair<const char*, QByteArray>> saved;
  for (const auto& [name, value] : env) {
    saved.emplace_back(name, qgetenv(name));
    qputenv(name, value);
  }
  const std::string manual = root + "/Dravik(Ⅱ).pdf";  // it need not exist
  struct Case {
    bool opener;
    const char* answer;
    bool can;
  } cases[] = {
      {true, "viewer.desktop\n", true},
      {true, "gone.desktop;viewer.desktop\n", true},  // one installed entry is enough
      {true, "", false},                                // no program for PDF files
      {true, "gone.desktop\n", false},                 // named but not installed
      {false, "viewer.desktop\n", false},              // no opener to hand the file to
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteFile(root + "/answer", c.answer));
    const std::string opener = root + "/bin/xdg-open";
    if (c.opener) {
      ASSERT_TRUE(WriteFile(opener, "#!/bin/sh\nexit 0\n"));
      QFile::setPermissions(ToQString(opener), QFile::ReadOwner | QFile::ExeOwner);
    } else {
      RemoveFile(opener);
    }
    EXPECT_EQ(CanOpenDocument(manual), c.can) << c.answer << (c.opener ? "" : " without xdg-open");
  }
  for (const auto& [name, value] : saved) qputenv(name, value);
  bool asked = false;
  SetDocumentHandlerQuery([&](const std::string&) { return asked = true; });
  EXPECT_TRUE(CanOpenDocument(manual));
  EXPECT_TRUE(asked);
}

// Each WaitCursor pushes the override cursor and takes back only its own: the wait cursor
// stays while an outer one lives and none is left after the last.
TEST_F(ShellServicesTest, WaitCursorsNest) {
  auto waiting = [] {
    const QCursor* c = QApplication::overrideCursor();
    return c != nullptr && c->shape() == Qt::WaitCursor;
  };
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  {
    WaitCursor outer;
    EXPECT_TRUE(waiting());
    {
      WaitCursor inner;
      EXPECT_TRUE(waiting());
    }
    EXPECT_TRUE(waiting());
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vek
