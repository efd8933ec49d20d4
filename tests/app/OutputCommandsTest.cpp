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
  // The program with a stand-in viewer and the saved project "/data/culvert.dvs" open; the
  // programs it starts are recorded in `started` (path, then arguments).
  std::unique_ptr<CMainFrame> StartWithSavedProject() {
    WriteFile(viewer, "");
    WriteProfileString("Viewer", "Path", viewer);
    auto frame = StartVek({});
    FakeFiles()["/data/culvert.dvs"] = {0, 0};
    EXPECT_TRUE(frame->Document().OpenDocumentFile("/data/culvert.dvs"));
    SetProgramStarter([this](const std::string& p, const std::vector<std::string>& a) {
      started.push_back(p);
      started.insert(started.end(), a.begin(), a.end());
      return true;
    });
    return frame;
  }
  TestFolder dir;
  const std::string viewer = dir.file("vekview");
  std::vector<std::string> started;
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
  auto frame = StartWithSavedProject();
  SetModalHook([](Dialog& dlg) {
    dlg.PressButton(IdcOutInput);
    dlg.PressButton(kIdOk);
    return kIdOk;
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

// A report written while the box results are out of date leaves the box out (its box is off
// in the dialog) but keeps the user's box tick for the next report and the project file.
TEST_F(OutputCommandsTest, APartWithoutResultsIsLeftOutButStaysChosen) {
  auto frame = StartWithSavedProject();
  OutputSettingsRecord& out = frame->Document().Core().OutputSettings;
  out.BoxPart = 1;  // ticked for an earlier report
  ResultFlags.BoxResultsValid = 0;
  SetModalHook([](Dialog& dlg) {
    EXPECT_FALSE(dlg.IsItemEnabled(IdcOutBox));
    dlg.PressButton(IdcOutInput);
    dlg.PressButton(kIdOk);
    return kIdOk;
  });
  MessageBoxRecorder boxes;
  frame->InvokeCommand(kCmdOutputReport);
  ASSERT_EQ(started.size(), 2u);
  const std::string folder = GetFolderOfPath(started[1]);
  EXPECT_TRUE(FileExists(folder + "INPUT.OUT"));
  EXPECT_FALSE(FileExists(folder + "BOX_SEKKEI.OUT"));
  EXPECT_EQ(out.BoxPart, 1);
  EXPECT_EQ(out.PartFlags[3], 1);
  RemoveFolder(folder);
}

}  // namespace
}  // namespace vek::test
