// The report work folders: marked by the run, held by the viewer that shows a report from
// one, removed when that viewer lets go, and cleared at a later start when nobody uses them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <ctime>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/ReportWorkFolders.h"

using namespace vek;

namespace {

class ReportWorkFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_ = JoinPath(WorkFolder(), "tmp");
    RemoveFolder(temp_);
    ASSERT_TRUE(MakeFolder(temp_));
  }
  void TearDown() override { RemoveFolder(temp_); }
  // A work folder as the run makes it, with a report in it.
  std::string Make(const char* name, bool mark = true) {
    const std::string f = JoinPath(temp_, name);
    EXPECT_TRUE(MakeFolder(f));
    EXPECT_TRUE(WriteFile(JoinPath(f, "box.out"), "@f;\r\n"));
    if (mark) {
      EXPECT_TRUE(MarkReportWorkFolder(f));
    }
    return f;
  }
  // The id of a process that has ended (a child waited for).
  static long EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }
  std::string temp_;
};

TEST_F(ReportWorkFoldersTest, OnlyMarkedQplFoldersCount) {
  const std::string a = Make("QPLabc123");
  EXPECT_TRUE(IsReportWorkFolder(a));
  EXPECT_TRUE(IsReportWorkFolder(a + "/"));
  EXPECT_EQ(ReportWorkFolderOf(a + "/box.out"), a);
  EXPECT_FALSE(IsReportWorkFolder(Make("QPLnomark", false)));      // no marker
  EXPECT_FALSE(IsReportWorkFolder(Make("reports")));                // not a run's name
  EXPECT_EQ(ReportWorkFolderOf(JoinPath(temp_, "reports/box.out")), "");
  EXPECT_EQ(ReportWorkFolderOf("box.out"), "");
}

TEST_F(ReportWorkFoldersTest, TheHoldingViewerRemovesTheFolderWhenItLetsGo) {
  const std::string a = Make("QPLabc123");
  const long me = ::getpid();
  EXPECT_FALSE(ReleaseReportWorkFolder(a, me));  // not held yet: stays
  ASSERT_TRUE(HoldReportWorkFolder(a, me));
  EXPECT_FALSE(ReleaseReportWorkFolder(a, me + 1));  // another process cannot take it away
  EXPECT_TRUE(FolderExists(a));
  EXPECT_TRUE(ReleaseReportWorkFolder(a, me));
  EXPECT_FALSE(FolderExists(a));
  // A folder of the user's own is never held, nor removed.
  const std::string own = Make("reports");
  EXPECT_FALSE(HoldReportWorkFolder(own, me));
  EXPECT_FALSE(ReleaseReportWorkFolder(own, me));
  EXPECT_TRUE(FolderExists(own));
}

TEST_F(ReportWorkFoldersTest, AStartClearsWhatNobodyUses) {
  const std::time_t now = std::time(nullptr);
  const std::string ended = Make("QPLended1");
  ASSERT_TRUE(HoldReportWorkFolder(ended, EndedProcess()));
  const std::string running = Make("QPLrunning");
  ASSERT_TRUE(HoldReportWorkFolder(running, ::getpid()));
  const std::string young = Make("QPLyoung1");      // a run or a viewer just starting
  const std::string unmarked = Make("QPLother", false);
  EXPECT_EQ(RemoveStaleReportWorkFolders(temp_, now), 1);
  EXPECT_FALSE(FolderExists(ended));
  EXPECT_TRUE(FolderExists(running));
  EXPECT_TRUE(FolderExists(young));
  EXPECT_TRUE(FolderExists(unmarked));
  // Never held for more than a day: the viewer never came.
  EXPECT_EQ(RemoveStaleReportWorkFolders(temp_, now + 2 * 24 * 60 * 60), 1);
  EXPECT_FALSE(FolderExists(young));
  EXPECT_TRUE(FolderExists(running));
  EXPECT_TRUE(FolderExists(unmarked));
}

}  // namespace
