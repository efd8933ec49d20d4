// The report output commands of the file menu: their enabling, the refusal without a saved
// project, and the whole way from the output dialog to the viewer's start.
#include <gtest/gtest.h>

#include "ShellTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandIds.h"
#include "app/VekApp.h"
#include "model/ResultFlags.h"
#include "model/TestFolder.h"
#include "platform/core/Files.h"
#include "platform/gui/Profile.h"
#include "report/ReportFiles.h"
#include "report/output/COutputDlg.h"

namespace vek::test {
namespace {

constexpr const char* kNotSaved =
    "入力中のデータを保存して、データの保存先を設定してください。\n\n<コメント>\n"
    "　入力中のデータは保存されていないため\n　出力ファイルの保存先が特定できません。";

class OutputCommandsTest : public ShellTest {
 protected:
  void TearDown() override {
    SetProgramStarter({});
    WriteProfileString("Viewer", "Path", "");
    ShellTest::TearDown();
  }
};

TEST_F(OutputCommandsTest, EnablingFollowsTheBoxResults) {
  auto frame = StartVek({});
  ResultFlags.BoxResultsValid = 0;
  EXPECT_TRUE(frame->IsCommandAvailable(kCmdOutputReport));
  EXPECT_FALSE(frame->IsCommandAvailable(kCmdOutputSummary));
  ResultFlags.BoxResultsValid = 1;
  EXPECT_TRUE(frame->IsCommandAvailable(kCmdOutputSummary));
}

TEST_F(OutputCommandsTest, AnUnsavedProjectIsRefused) {
  auto frame = StartVek({});
  ResultFlags.BoxResultsValid = 1;
  int dialogs = 0;
  SetModalHook([&](Dialog&) { return ++dialogs, kIdCancel; });
  for (int id : {kCmdOutputReport, kCmdOutputSummary}) {
    MessageBoxRecorder boxes;
    frame->InvokeCommand(id);
    ASSERT_EQ(boxes.Shown().size(), 1u) << id;
    EXPECT_EQ(boxes.LastText(), kNotSaved);
  }
  EXPECT_EQ(dialogs, 0);
}

TEST_F(OutputCommandsTest, OkWritesTheReportAndStartsTheViewerOnIt) {
  TestFolder dir;
  const std::string viewer = dir.file("vekview");
  WriteFile(viewer, "");
  WriteProfileString("Viewer", "Path", viewer);
  auto frame = StartVek({});
  FakeFiles()["/data/culvert.dvs"] = {0, 0};
  ASSERT_TRUE(frame->Document().OpenDocumentFile("/data/culvert.dvs"));
  SetModalHook([](Dialog& dlg) {
    dlg.PressButton(IdcOutInput);
    dlg.PressButton(kIdOk);
    return kIdOk;
  });
  std::vector<std::string> started;
  SetProgramStarter([&](const std::string& p, const std::vector<std::string>& a) {
    started.push_back(p);
    for (const std::string& s : a) started.push_back(s);
    return true;
  });
  MessageBoxRecorder boxes;
  frame->InvokeCommand(kCmdOutputReport);
  EXPECT_EQ(frame->Document().Core().OutputSettings.PartFlags[3], 1);
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0], viewer);
  const std::string report = started[1];
  EXPECT_EQ(report.substr(report.rfind('/') + 1), "culvert.out");
  EXPECT_TRUE(FileExists(GetFolderOfPath(report) + "INPUT.OUT"));
  RemoveFolder(GetFolderOfPath(report));
}

}  // namespace
}  // namespace vek::test
