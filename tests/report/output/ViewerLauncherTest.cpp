// The viewer launcher: its two command-line forms, its four messages in the order the checks
// run, and the start itself (recorded, never a real process).
#include "report/output/ViewerLauncher.h"

#include <gtest/gtest.h>

#include "model/TestFolder.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/gui/GuiTestSupport.h"
#include "platform/gui/Process.h"
#include "platform/gui/Profile.h"

namespace vek {
namespace {

// Fixture files live in a temporary folder. The viewer's name has a blank, and the report's name
// has a blank and non-ASCII text, so quoting and argument passing are tested. The profile's
// Viewer/Path points at this viewer, so the launcher finds it there.
class ViewerLauncherTest : public test::GuiTest {
 protected:
  void SetUp() override {
    test::GuiTest::SetUp();
    viewer = dir.file("view er");
    WriteFile(viewer, "#!/bin/sh\n");
    report = dir.file("報告 1.out");
    WriteFile(report, "x");
    settings = dir.file("rleaf.ini");
    WriteFile(settings, "");
    WriteProfileString("Viewer", "Path", viewer);
  }
  // Clears the profile entry and the recording starter so that no later test sees this fixture's
  // viewer or starts through its lambda.
  void TearDown() override {
    WriteProfileString("Viewer", "Path", "");
    SetProgramStarter({});
    test::GuiTest::TearDown();
  }
  test::TestFolder dir;
  std::string viewer, report, settings;
};

// Both paths are quoted so their blanks survive. With a settings file, /ini is joined to its
// quoted path without a blank and comes before the document. When every path exists, no message
// box appears.
TEST_F(ViewerLauncherTest, CommandLineForms) {
  MessageBoxRecorder boxes;
  EXPECT_EQ(CViewerLauncher::BuildCommandLine(report.c_str()),
            "\"" + viewer + "\" \"" + report + "\"");
  EXPECT_EQ(CViewerLauncher::BuildCommandLine(report.c_str(), settings.c_str()),
            "\"" + viewer + "\" /ini\"" + settings + "\" \"" + report + "\"");
  EXPECT_TRUE(boxes.Shown().empty());
}

// Each case fails one check. The first has no document and also a missing settings file, yet only
// the document message appears, which shows the document is checked first. An empty document
// counts as a missing file, not as an unnamed one. A missing settings file is named in the folder
// message only once the document exists.
TEST_F(ViewerLauncherTest, MessagesInTheOrderOfTheChecks) {
  const std::string missing = dir.file("gone.ini");
  struct Case {
    const char* document;
    const char* settings;
    std::string message;
  };
  const std::string docText = report;
  const Case cases[] = {
      {nullptr, missing.c_str(),
       "ﾄﾞｷｭﾒﾝﾄが指定されていません。vekviewの起動に失敗しました。"},
      {"", nullptr, "\"\"のﾌｧｲﾙが見つかりません。vekviewの起動に失敗しました。"},
      {"/no/such.out", missing.c_str(),
       "\"/no/such.out\"のﾌｧｲﾙが見つかりません。vekviewの起動に失敗しました。"},
      {docText.c_str(), missing.c_str(),
       "\"" + missing + "\"のﾌｫﾙﾀﾞが見つかりません。vekviewの起動に失敗しました。"},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so Shown() holds only that case's message, with plain OK flags
    // and no icon.
    MessageBoxRecorder boxes;
    EXPECT_EQ(CViewerLauncher::BuildCommandLine(c.document, c.settings), "");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.LastText(), c.message);
    EXPECT_EQ(boxes.Shown()[0].flags, kBoxOk);
  }
  // The executable is checked last.
  RemoveFile(viewer);
  // Document and settings both exist here, so only the removed executable fails, and its message
  // names the full viewer path.
  MessageBoxRecorder boxes;
  EXPECT_EQ(CViewerLauncher::BuildCommandLine(report.c_str(), settings.c_str()), "");
  EXPECT_EQ(boxes.LastText(), "\"" + viewer +
                                  "\"の位置にvekviewの実行ﾌｧｲﾙが見つかりません。"
                                  "vekviewの起動に失敗しました。");
}

// Launch hands the starter the program and its arguments separately. It returns 1 when the start
// succeeds and 0 when it fails.
TEST_F(ViewerLauncherTest, LaunchStartsTheViewerWithoutAShell) {
  std::string program;
  std::vector<std::string> args;
  SetProgramStarter([&](const std::string& p, const std::vector<std::string>& a) {
    program = p;
    args = a;
    return true;
  });
  MessageBoxRecorder boxes;
  EXPECT_EQ(CViewerLauncher::Launch(report), 1);
  EXPECT_EQ(program, viewer);
  EXPECT_EQ(args, (std::vector<std::string>{report}));  // one argument, blanks and all
  EXPECT_TRUE(boxes.Shown().empty());

  // A starter returning false stands for a process that cannot be started; the message then
  // carries the stop icon.
  SetProgramStarter([](const std::string&, const std::vector<std::string>&) { return false; });
  EXPECT_EQ(CViewerLauncher::Launch(report), 0);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.LastText(), "vekviewの起動に失敗しました。");
  EXPECT_EQ(boxes.Shown()[0].flags, kBoxOk | kBoxIconStop);
}

// ViewerPath takes the profile entry when it is set. With the entry empty, it falls back to
// vekview in ExecutableFolder(), whose result already ends in a separator.
TEST_F(ViewerLauncherTest, TheViewerBesideTheProgramUnlessTheProfileNamesOne) {
  EXPECT_EQ(CViewerLauncher::ViewerPath(), viewer);
  WriteProfileString("Viewer", "Path", "");
  EXPECT_EQ(CViewerLauncher::ViewerPath(), ExecutableFolder() + "vekview");
}

// PathExists accepts files and folders alike; an empty path and a null pointer both give false.
TEST(ViewerPathExists, FilesAndFoldersAlike) {
  test::TestFolder dir;
  WriteFile(dir.file("f"), "");
  EXPECT_TRUE(PathExists(dir.file("f").c_str()));
  EXPECT_TRUE(PathExists(dir.path().c_str()));
  EXPECT_FALSE(PathExists(dir.file("g").c_str()));
  EXPECT_FALSE(PathExists(""));
  EXPECT_FALSE(PathExists(nullptr));
}

}  // namespace
}  // namespace vek
