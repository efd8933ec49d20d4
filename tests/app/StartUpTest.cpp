// Start-up with and without defaults files and with a project on the command line, window
// placement saved and restored, the manual item, and the program options.
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "ShellTestSupport.h"
#include "app/AboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ManualMenu.h"
#include "app/ProgramOptionDlg.h"
#include "app/VekApp.h"
#include "model/DefaultsFiles.h"
#include "model/ResultFlags.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/WriteFaults.h"
#include "platform/core/Folders.h"
#include "platform/core/SafeFiles.h"
#include "platform/gui/Profile.h"

namespace vek::test {
namespace {

class StartUpTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    boxes_ = std::make_unique<MessageBoxRecorder>();
    folder_ = ProgramFolder();
    RemoveDefaultsFiles();
  }
  void TearDown() override {
    RemoveDefaultsFiles();
    RemoveFile(ManualPath());
    boxes_.reset();
    ShellTest::TearDown();
  }
  void RemoveDefaultsFiles() {
    for (const char* f : {kDefaultsFileName, kRebarDefaultsFileName, kOldRebarDefaultsFileName})
      RemoveFile(JoinPath(folder_, f));
  }
  // The built-in bending-position type of standard 0.
  static int BuiltInBendPosType() {
    StandardDefaults d;
    InitStandardDefaults(d);
    return d.Tables.CndC[0].BendPosType;
  }
  std::unique_ptr<MessageBoxRecorder> boxes_;
  std::string folder_;
};

TEST_F(StartUpTest, WithoutDefaultsFilesTheBuiltInDefaultsApply) {
  auto frame = StartVek({});
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Title(), "新規 - Dravik (Ⅱ)");
  EXPECT_EQ(frame->Document().Core().Defaults.StandardTablesReady, 1);
  EXPECT_EQ(cndC.BendPosType, BuiltInBendPosType());
  EXPECT_FALSE(frame->Document().IsModified());
  EXPECT_TRUE(boxes_->Shown().empty());  // missing files are not reported
}

TEST_F(StartUpTest, DefaultsFileValuesReachANewDocument) {
  StandardDefaults d;
  InitStandardDefaults(d);
  const int fromFile = BuiltInBendPosType() == 2 ? 0 : 2;
  d.Tables.CndC[0].BendPosType = fromFile;
  ASSERT_EQ(WriteDefaultsFile(d.Tables, folder_), 1);
  auto frame = StartVek({});
  EXPECT_EQ(cndC.BendPosType, fromFile);
}

TEST_F(StartUpTest, ProjectOnTheCommandLineKeepsItsOwnSettings) {
  const int saved = BuiltInBendPosType() == 2 ? 1 : 2;
  FakeFiles()["/data/cmd.dvm"] = {1, saved};
  auto frame = StartVek({"/data/cmd.dvm"});
  EXPECT_EQ(frame->Document().PathName(), "/data/cmd.dvm");
  EXPECT_EQ(frame->Title(), "cmd.dvm - Dravik (Ⅱ)");
  EXPECT_EQ(DesignCond.UnitSystem, 1);
  EXPECT_EQ(cndC.BendPosType, saved);  // not replaced by the standard's defaults
  // A new document afterwards takes the standard's defaults again.
  frame->InvokeCommand(kCmdFileNew);
  EXPECT_EQ(cndC.BendPosType, BuiltInBendPosType());
}

TEST_F(StartUpTest, UnreadableProjectOnTheCommandLineStartsANewDocument) {
  auto frame = StartVek({"/data/none.dvs"});
  EXPECT_EQ(boxes_->Shown().size(), 1u);
  EXPECT_EQ(frame->Title(), "新規 - Dravik (Ⅱ)");
  EXPECT_EQ(cndC.BendPosType, BuiltInBendPosType());
}

// A user's defaults files with one value that cannot be read: the start names each file and
// its line, this run takes the shipped values, and the files stay byte for byte.
TEST_F(StartUpTest, DamagedDefaultsFilesAreNamedWithTheirLineAndKept) {
  StandardDefaults d;
  InitStandardDefaults(d);
  InitStandardTables(d);
  const int users = BuiltInBendPosType() == 2 ? 0 : 2;
  d.Tables.CndC[0].BendPosType = users;                      // line 3, read before the damage
  std::vector<std::string> standard = DefaultsFileLines(d.Tables);
  standard[10].back() = 'x';  // line 11: the last value of 標準設計's check positions
  ASSERT_EQ(WriteTextLines(JoinPath(folder_, kDefaultsFileName), standard), 1);
  std::vector<std::string> rebar = RebarDefaultsFileLines(d.Tables);
  rebar.resize(120);  // cut short in the second standard's covers
  ASSERT_EQ(WriteTextLines(JoinPath(folder_, kRebarDefaultsFileName), rebar), 1);
  std::string standardBytes, rebarBytes;
  ASSERT_TRUE(ReadFile(JoinPath(folder_, kDefaultsFileName), standardBytes));
  ASSERT_TRUE(ReadFile(JoinPath(folder_, kRebarDefaultsFileName), rebarBytes));

  auto frame = StartVek({});
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Title(), "新規 - Dravik (Ⅱ)");
  EXPECT_EQ(cndC.BendPosType, BuiltInBendPosType());  // the shipped value, not the user's
  const std::string tail = "今回は出荷時の初期値を使います。ファイルはそのまま残してあります。\n"
                           "ファイルを直してから起動し直すと、ファイルの初期値を使います。\n\n"
                           "このまま条件保存を行うと、";
  ASSERT_EQ(boxes_->Shown().size(), 2u);
  EXPECT_EQ(boxes_->Shown()[0].text, "初期値ファイルの 11 行目を読み込めません。\n　" + folder_ + "vek75.def\n\n" + tail +
                                         "vek75.def は\n出荷時の初期値に保存した条件を加えて書き直されます。");
  EXPECT_EQ(boxes_->Shown()[1].text,
            "初期値ファイルの 121 行目がありません（ファイルが途中で終わっています）。\n　" + folder_ + "vek_stl5.def\n\n" +
                tail + "vek_stl5.def は\n出荷時の初期値に保存した条件を加えて書き直されます。");
  for (const MessageBoxRecord& box : boxes_->Shown()) EXPECT_EQ(box.flags, kBoxOk | kBoxIconWarning);
  std::string now;
  ASSERT_TRUE(ReadFile(JoinPath(folder_, kDefaultsFileName), now));
  EXPECT_TRUE(now == standardBytes);
  ASSERT_TRUE(ReadFile(JoinPath(folder_, kRebarDefaultsFileName), now));
  EXPECT_TRUE(now == rebarBytes);
}

// A start that cannot fill the program folder from the installed data (a first start on a
// full disk, a folder under a file's name) names the files it lacks, by cause, and starts.
TEST_F(StartUpTest, AStartThatCannotFillTheProgramFolderNamesTheMissingFiles) {
  for (const char* name : {"CmnDxf/silo.dxf", "BMP/TknUD1.bmp", "CmnDxf/teisyaku.dxf"})
    ASSERT_TRUE(RemoveFile(JoinPath(folder_, name)));
  ASSERT_TRUE(MakeFolder(JoinPath(folder_, "CmnDxf/teisyaku.dxf")));
  std::unique_ptr<CMainFrame> frame;
  {
    ScopedWriteHooks full(DiskFullAfter(0));
    frame = StartVek({});
  }
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Title(), "新規 - Dravik (Ⅱ)");
  ASSERT_EQ(boxes_->Shown().size(), 1u);
  EXPECT_EQ(boxes_->Shown()[0].text, "インストール先フォルダに、次のファイルを用意できませんでした。\n　" + folder_ + "\n\n" +
                                         FileErrorText(ENOSPC) + "：\n　BMP/TknUD1.bmp\n　CmnDxf/silo.dxf\n\n" +
                                         FileErrorText(EISDIR) + "：\n　CmnDxf/teisyaku.dxf\n"
                                         "\nこれらのファイルが必要な計算書や一覧表は出力できません。\n"
                                         "原因を取り除いてから、プログラムを起動し直してください。");
  EXPECT_EQ(boxes_->Shown()[0].flags, kBoxOk | kBoxIconWarning);
  frame.reset();
  // The next start with room on the disk and the folder gone fills the folder and says nothing.
  ASSERT_TRUE(RemoveFolder(JoinPath(folder_, "CmnDxf/teisyaku.dxf")));
  boxes_->Clear();
  frame = StartVek({});
  EXPECT_TRUE(boxes_->Shown().empty());
  for (const char* name : {"CmnDxf/silo.dxf", "BMP/TknUD1.bmp", "CmnDxf/teisyaku.dxf"})
    EXPECT_TRUE(FileExists(JoinPath(folder_, name))) << name;
}

// A file that cannot be read at all is named without a line; a damaged older rebar file is
// named as read, and a 条件保存 writes the file of the current layout beside it.
TEST_F(StartUpTest, DamagedDefaultsMessagesNameTheFileReadAndTheFileWritten) {
  EXPECT_EQ(DamagedDefaultsMessage("/p/", {kDefaultsFileName, 0, false}).find("初期値ファイルを読み込めません。\n　/p/vek75.def\n\n"),
            0u);
  const std::string older = DamagedDefaultsMessage("/p/", {kOldRebarDefaultsFileName, 40, false});
  EXPECT_EQ(older.find("初期値ファイルの 40 行目を読み込めません。\n　/p/vek_stl3.def\n\n"), 0u) << older;
  EXPECT_NE(older.find("このまま条件保存を行うと、vek_stl5.def は\n"), std::string::npos) << older;
}

// A long list names the first files and counts the rest.
TEST_F(StartUpTest, AnUnseededListNamesTwelveFilesAndCountsTheRest) {
  std::vector<SeedFailure> failed;
  for (int i = 10; i < 25; ++i) failed.push_back({"BMP/p" + std::to_string(i) + ".bmp", "原因"});
  const std::string text = UnseededFilesMessage("/p/", failed);
  EXPECT_NE(text.find("　BMP/p21.bmp\n　ほか 3 個のファイル\n\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("p22"), std::string::npos);
}

TEST_F(StartUpTest, PlacementIsRestoredAndSavedOnlyInTheNormalState) {
  EXPECT_EQ(DefaultPlacement(1920, 1080, 600), (Rect{448, 190, 1472, 890}));  // (1920-1024)/2
  EXPECT_EQ(DefaultPlacement(1025, 769, 600), (Rect{0, 34, 1024, 734}));      // truncated halves
  EXPECT_EQ(DefaultPlacement(1920, 1080, 1184), (Rect{360, 190, 1560, 890}));  // menu bar + 16
  EXPECT_EQ(DefaultPlacement(800, 600, 900), (Rect{0, 0, 800, 600}));         // the whole screen

  WriteProfileInt("FrameSize", "Left", 40);
  WriteProfileInt("FrameSize", "Top", 50);
  WriteProfileInt("FrameSize", "Width", 700);
  WriteProfileInt("FrameSize", "Height", 520);
  {
    auto frame = StartVek({});
    EXPECT_EQ(frame->Widget()->pos(), QPoint(40, 50));
    EXPECT_EQ(frame->Widget()->size(), QSize(700, 520));
    frame->SetPlacement({80, 90, 880, 690});
    frame->Close();
  }
  EXPECT_EQ(GetProfileInt("FrameSize", "Left", 0), 80);
  EXPECT_EQ(GetProfileInt("FrameSize", "Top", 0), 90);
  EXPECT_EQ(GetProfileInt("FrameSize", "Width", 0), 800);
  EXPECT_EQ(GetProfileInt("FrameSize", "Height", 0), 600);
  {
    auto frame = StartVek({});
    EXPECT_EQ(frame->Widget()->size(), QSize(800, 600));  // restored without growing
    frame->Widget()->showMaximized();
    if (!frame->IsNormalState()) {
      frame->Close();
      EXPECT_EQ(GetProfileInt("FrameSize", "Width", 0), 800);  // kept from the normal close
    }
  }
}

// A placement saved on a larger screen (288, 250, 1024 x 700 from a 1280 x 1024 desktop) is
// restored within this screen's work area, not partly off it.
TEST_F(StartUpTest, APlacementSavedOnALargerScreenIsRestoredWithinThisOne) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  WriteProfileInt("FrameSize", "Left", screen.left() + screen.width() - 200);
  WriteProfileInt("FrameSize", "Top", screen.top() + screen.height() - 100);
  WriteProfileInt("FrameSize", "Width", std::min(1024, screen.width()));
  WriteProfileInt("FrameSize", "Height", std::min(700, screen.height()));
  auto frame = StartVek({});
  const QRect placed(frame->Widget()->pos(), frame->Widget()->size());
  EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                       << placed.height();
  EXPECT_EQ(frame->Widget()->size(), QSize(std::min(1024, screen.width()), std::min(700, screen.height())));
}

TEST_F(StartUpTest, TheFirstStartShowsTheWholeMenuBar) {
  auto frame = StartVek({});
  const QSize size = frame->Widget()->size();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_GE(size.width(), std::min(frame->MenuBarWidth(), screen.width()));
  EXPECT_GE(size.width(), std::min(1024, screen.width()));
  EXPECT_GE(size.height(), std::min(700, screen.height()));
}

TEST_F(StartUpTest, ToolbarButtonsHaveIconsAndShowTheStateOfTheirCommands) {
  auto frame = StartVek({});
  QToolBar* bar = frame->Widget()->findChild<QToolBar*>();
  ASSERT_NE(bar, nullptr);
  std::vector<std::pair<int, QAction*>> buttons;
  const QList<QAction*> actions = bar->actions();
  int k = 0;
  for (const ToolButton& b : MainToolBar()) {
    ASSERT_LT(k, actions.size());
    QAction* a = actions[k++];
    if (b.id == 0) {
      EXPECT_TRUE(a->isSeparator());
      continue;
    }
    EXPECT_FALSE(a->icon().isNull()) << b.id;
    EXPECT_FALSE(a->icon().pixmap(24, 24).isNull()) << b.id;
    buttons.push_back({b.id, a});
  }
  // Without any menu opened, each button shows what its menu item would: first for a new
  // document, then once the document has a file and results and the report output is there.
  auto expectMenuState = [&](const char* when) {
    for (auto [id, a] : buttons) EXPECT_EQ(a->isEnabled(), frame->IsCommandAvailable(id)) << when << " " << id;
  };
  // The report command starts without its handler here, so its button must follow the
  // command when the handler comes.
  SetCommandHandler(kCmdOutputReport, {});
  frame->RefreshStatus();
  expectMenuState("new document");
  std::vector<bool> before;
  for (auto [id, a] : buttons) before.push_back(a->isEnabled());
  FakeFiles()["/data/culvert.dvs"] = {0, 0};
  ASSERT_TRUE(frame->Document().OpenDocumentFile("/data/culvert.dvs"));
  ResultFlags.BoxResultsValid = 1;
  SetCommandHandler(kCmdOutputReport, [](CMainFrame&) {});
  frame->RefreshStatus();
  expectMenuState("calculated project");
  std::vector<bool> after;
  for (auto [id, a] : buttons) after.push_back(a->isEnabled());
  EXPECT_NE(before, after);  // some button changed with the document
  ResultFlags.BoxResultsValid = 0;
}

TEST_F(StartUpTest, DataPathAndRecentFolder) {
  WriteProfileString("Environment", "DataPath", "/projects");
  FakeFiles()["/data/q.dvs"] = {0, 0};
  auto frame = StartVek({});
  EXPECT_EQ(AppSettings().DataPath, "/projects");
  ASSERT_TRUE(frame->Document().OpenDocumentFile("/data/q.dvs"));
  frame->Close();
  EXPECT_EQ(GetProfileString("Environment", "DataPath", ""), "/data");
}

// The manual item is there only when the manual file is and the desktop has a program for
// it; the item opens the file the way the program opens other documents.
TEST_F(StartUpTest, ManualItemOnlyWhenTheManualCanBeOpened) {
  std::vector<std::string> asked;
  bool handler = true;
  SetDocumentHandlerQuery([&](const std::string& path) {
    asked.push_back(path);
    return handler;
  });
  {
    auto frame = StartVek({});
    EXPECT_FALSE(frame->HasCommand(kCmdManual));  // no file
  }
  ASSERT_TRUE(WriteFile(ManualPath(), "%PDF-1.4\n"));
  handler = false;
  {
    auto frame = StartVek({});
    EXPECT_FALSE(frame->HasCommand(kCmdManual));  // nothing on the machine opens a PDF
    EXPECT_EQ(asked, std::vector<std::string>{ManualPath()});
  }
  handler = true;
  std::vector<std::string> opened;
  SetDocumentOpener([&](const std::string& path) {
    opened.push_back(path);
    return true;
  });
  auto frame = StartVek({});
  ASSERT_TRUE(frame->HasCommand(kCmdManual));
  EXPECT_TRUE(frame->QueryCommand(kCmdManual).enabled);
  frame->InvokeCommand(kCmdManual);
  EXPECT_EQ(opened, std::vector<std::string>{ManualPath()});
}

TEST_F(StartUpTest, OnlyTheProgramsOwnDumpFilesAreDeleted) {
  const struct {
    const char* name;
    bool dump;
  } rows[] = {
      {"momentmax.dat", true}, {"momentmin.dat", true}, {"shearmax.dat", true},
      {"load1-1.dat", true},   {"load2-16.dat", true},  {"comb1-25.dat", true},
      {"load1-17.dat", false}, {"load3-1.dat", false},  {"comb1-26.dat", false},
      {"comb1-01.dat", false}, {"load1-.dat", false},   {"frame.dat", false},
      {"ECHO.DAT", false},     {"mydata.dat", false},   {"momentmax.dat.bak", false},
  };
  for (const auto& r : rows) EXPECT_EQ(IsDumpFileName(r.name), r.dump) << r.name;

  const std::string folder = JoinPath(ProgramFolder(), "dumptest/");
  ASSERT_TRUE(MakeFolder(folder));
  for (const auto& r : rows)
    if (std::string(r.name).find('.') != std::string::npos) WriteFile(JoinPath(folder, r.name), "x");
  EXPECT_EQ(DeleteDumpFiles(folder), 6);
  for (const auto& r : rows) EXPECT_EQ(FileExists(JoinPath(folder, r.name)), !r.dump) << r.name;
  RemoveFolder(folder);
}

TEST_F(StartUpTest, RestoringTheDefaultsFilesCopiesTheShippedOnes) {
  const std::string folder = JoinPath(folder_, "restoretest/");
  ASSERT_TRUE(MakeFolder(folder));
  WriteFile(JoinPath(folder, kDefaultsOrgFileName), "shipped\r\n");
  WriteFile(JoinPath(folder, kDefaultsFileName), "edited\r\n");
  EXPECT_EQ(RestoreDefaultsFiles(folder), 1);  // the rebar original is missing: skipped
  std::string text;
  ASSERT_TRUE(ReadFile(JoinPath(folder, kDefaultsFileName), text));
  EXPECT_EQ(text, "shipped\r\n");
  EXPECT_FALSE(FileExists(JoinPath(folder, kRebarDefaultsFileName)));

  // A copy that cannot be written keeps the edited file whole and says why.
  WriteFile(JoinPath(folder, kDefaultsFileName), "edited\r\n");
  std::string failure;
  {
    ScopedWriteHooks fault(WriteFailsAfter(3, EIO));
    EXPECT_EQ(RestoreDefaultsFiles(folder, &failure), 0);
  }
  EXPECT_EQ(failure.find(JoinPath(folder, kDefaultsFileName) + " を書き込めませんでした。\nディスクの入出力エラーです"), 0u)
      << Cp932ToUtf8(failure);
  ASSERT_TRUE(ReadFile(JoinPath(folder, kDefaultsFileName), text));
  EXPECT_EQ(text, "edited\r\n");
  RemoveFolder(folder);
}

TEST_F(StartUpTest, OptionsDialogStoresTheCoverScaling) {
  ResultFlags.CoverScalingFlag = 0;
  SetModalHook([](Dialog& dlg) {
    EXPECT_EQ(dlg.ItemCheck(IdcScaleOff), 1);
    EXPECT_FALSE(dlg.IsItemEnabled(IdcWriteDumps));  // no box results
    dlg.PressButton(IdcScaleOn);
    dlg.PressButton(kIdOk);
    return kIdOk;
  });
  RunProgramOptionDialog();
  EXPECT_EQ(ResultFlags.CoverScalingFlag, 1);
  SetModalHook([](Dialog& dlg) {
    dlg.PressButton(IdcScaleOff);
    dlg.PressButton(kIdCancel);
    return kIdCancel;
  });
  RunProgramOptionDialog();
  EXPECT_EQ(ResultFlags.CoverScalingFlag, 1);  // Cancel keeps it
}

TEST_F(StartUpTest, AboutShowsNameAndVersion) {
  EXPECT_EQ(FormatVersionLabel("Version %d.%02d", 3, 5), "Version 3.05");
  std::string name, version;
  SetModalHook([&](Dialog& dlg) {
    name = dlg.ItemText(IdcAboutName);
    version = dlg.ItemText(IdcAboutVersion);
    return kIdOk;
  });
  RunAboutDialog();
  EXPECT_EQ(name, "Dravik(Ⅱ)");
  EXPECT_EQ(version, "Version 1.00");
}

}  // namespace
}  // namespace vek::test
