// The summary-table run as the command starts it: the viewer's assembly request, the target
// beside the project (box1.dvs gives box1.rlb), the working files kept until the viewer has
// ended and then removed, and nothing else touched.
#include <gtest/gtest.h>

#include "model/ResetInput.h"
#include "model/TestFolder.h"
#include <sys/stat.h>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/gui/GuiTestSupport.h"
#include "platform/gui/Process.h"
#include "platform/gui/Profile.h"
#include "report/ReportDispatch.h"
#include "report/ReportFiles.h"
#include "report/output/OutputRuns.h"

namespace vek {
namespace {

void Sheet(ReportSectionCall& c) { c.W.WriteLine("sheet"); }

// A program folder of this test process, so the run never sees the user's.
void UseOwnProgramFolder() {
  static test::TestFolder folder;
  setenv("VEK_PROGRAM_FOLDER", folder.path().c_str(), 1);
}

class SummaryTableTest : public test::GuiTest {
 protected:
  void SetUp() override {
    UseOwnProgramFolder();
    test::GuiTest::SetUp();
    ResetAllInput(2);
    ClearReportSectionRoutines();
    for (int code = 1; code <= 5; ++code) SetReportSectionRoutine(8, code, Sheet);
    viewer = dir.file("vekview");
    WriteFile(viewer, "");
    WriteProfileString("Viewer", "Path", viewer);
    project = dir.file("box1.dvs");
    WriteFile(project, "p");
  }
  void TearDown() override {
    ClearReportSectionRoutines();
    SetProgramStarter({});
    WriteProfileString("Viewer", "Path", "");
    test::GuiTest::TearDown();
  }
  test::TestFolder dir;
  std::string viewer, project;
};

TEST_F(SummaryTableTest, AssemblyRequestOrder) {
  EXPECT_EQ(SummaryAssemblyArguments("/p/box1.rlb", "/t/QPL1/Connect.out", "/prog/", "/t/QPL1/"),
            (std::vector<std::string>{"a", "/p/box1.rlb", "/t/QPL1/Connect.out",
                                      "/prog/CmnDxf/*.dxf", "", "/t/QPL1/*.dxf",
                                      "/t/QPL1/BMP/*.bmp", "/prog/rleaf.ini", "-w/t/QPL1/"}));
}

TEST_F(SummaryTableTest, TheViewerAssemblesBesideTheProjectBeforeTheFilesGo) {
  const std::string target = dir.file("box1.rlb");
  WriteFile(target, "old");
  const std::string programDxf = JoinPath(ProgramFolder(), "user-figure.dxf");
  WriteFile(programDxf, "mine");
  std::vector<std::vector<std::string>> calls;
  bool filesThere = false, oldTargetKept = false;
  SetProgramStarter([&](const std::string& p, const std::vector<std::string>& a) {
    calls.push_back(a);
    calls.back().insert(calls.back().begin(), p);
    if (a.size() == 9) {
      filesThere = FileExists(a[2]) && FileExists(GetFolderOfPath(a[2]) + "CHOSYO.OUT");
      std::string bytes;
      oldTargetKept = ReadFile(target, bytes) && bytes == "old";
      WriteFile(a[1], "rlb");  // the assembly writes the document
    }
    return true;
  });
  MessageBoxRecorder boxes;
  EXPECT_EQ(OutputSummaryTable(project), target);
  ASSERT_EQ(calls.size(), 2u);
  const std::vector<std::string>& a = calls[0];
  ASSERT_EQ(a.size(), 10u);
  EXPECT_EQ(a[0], viewer);
  EXPECT_EQ(a[1], "a");
  EXPECT_EQ(a[2], target);
  const std::string work = a[3].substr(0, a[3].rfind('/') + 1);
  EXPECT_EQ(a[3], work + "Connect.out");
  EXPECT_NE(work, ProgramFolder());
  EXPECT_EQ(a[9], "-w" + work);
  EXPECT_TRUE(filesThere);
  // The older document stays while the viewer works: it replaces it whole.
  EXPECT_TRUE(oldTargetKept);
  // Then the working folder is gone, the user's drawing in the program folder is not, and the
  // viewer shows the new document.
  EXPECT_FALSE(FolderExists(work));
  EXPECT_TRUE(FileExists(programDxf));
  EXPECT_EQ(calls[1], (std::vector<std::string>{viewer, target}));
  EXPECT_TRUE(boxes.Shown().empty());
  RemoveFile(programDxf);
}

// The assembly fails (here a viewer that finds the disk full): the older document stays byte
// for byte, nothing is shown in the viewer, and the message gives the viewer's cause.
// Formerly the older document was deleted before the viewer started.
TEST_F(SummaryTableTest, AFailedAssemblyKeepsTheOlderDocumentAndSaysWhy) {
  const std::string target = dir.file("box1.rlb");
  WriteFile(target, "older document");
  ASSERT_TRUE(WriteFile(viewer, "#!/bin/sh\n"
                                "echo 'vekview: \"'\"$2\"'\" \xe3\x82\x92\xe6\x9b\xb8\xe3\x81\x8d\xe8\xbe\xbc\xe3\x82\x81\xe3\x81\xbe\xe3\x81\x9b\xe3\x82\x93\xe3\x80\x82" "disk full' >&2\n"
                                "exit 3\n"));
  ASSERT_EQ(::chmod(ToFsPath(viewer).c_str(), 0755), 0);
  MessageBoxRecorder boxes;
  EXPECT_EQ(OutputSummaryTable(project), "");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.LastText(), target + " を作成できませんでした。\nvekview: \"" + target +
                                  "\" を書き込めません。disk full\n以前のファイルは変更されていません。");
  std::string bytes;
  ASSERT_TRUE(ReadFile(target, bytes));
  EXPECT_EQ(bytes, "older document");
}

TEST_F(SummaryTableTest, AViewerThatCannotStartIsReported) {
  SetProgramStarter([](const std::string&, const std::vector<std::string>&) { return false; });
  MessageBoxRecorder boxes;
  EXPECT_EQ(OutputSummaryTable(project), "");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.LastText(), "vekviewの起動に失敗しました。");
  EXPECT_EQ(boxes.Shown()[0].caption, "vekview起動");
  EXPECT_EQ(boxes.Shown()[0].flags, kBoxOk | kBoxIconStop);
}

TEST_F(SummaryTableTest, AMissingViewerIsNamed) {
  RemoveFile(viewer);
  MessageBoxRecorder boxes;
  EXPECT_EQ(OutputSummaryTable(project), "");
  EXPECT_EQ(boxes.LastText(), "\"" + viewer +
                                  "\"の位置にvekviewの実行ﾌｧｲﾙが見つかりません。"
                                  "vekviewの起動に失敗しました。");
}

TEST_F(SummaryTableTest, APathWithoutFolderIsRefused) {
  bool started = false;
  SetProgramStarter([&](const std::string&, const std::vector<std::string>&) {
    return started = true;
  });
  MessageBoxRecorder boxes;
  EXPECT_EQ(OutputSummaryTable("box1.dvs"), "");
  EXPECT_EQ(boxes.LastText(), "ファイル名を正常に取得できませんでした。");
  EXPECT_FALSE(started);
}

}  // namespace
}  // namespace vek
