// The report work folders: made and marked by the run, sealed with the run's files at its
// end, held by the viewer that shows a report from one, removed when that viewer lets go,
// and cleared at a later start when nobody uses them.  A folder that is not the very folder
// a run made, or that holds anything the run did not write, is never removed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <memory>
#include <ctime>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/ReportWorkFolders.h"
#include "platform/core/RunTempFolder.h"

using namespace vek;

namespace {

class ReportWorkFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The runs' temporary folder is this test's own.
    tmp_ = std::make_unique<test::RunTempFolder>(JoinPath(WorkFolder(), "tmp"));
    temp_ = tmp_->path();
  }
  void TearDown() override { tmp_.reset(); }
  std::string Fresh() {
    const std::string f = tmp_->MakeRunFolder();
    EXPECT_FALSE(f.empty());
    return f;
  }
  // A work folder as a whole run leaves it: marked, a report and a picture folder, sealed.
  std::string Run() {
    const std::string f = Fresh();
    EXPECT_TRUE(MarkReportWorkFolder(f));
    EXPECT_TRUE(WriteFile(JoinPath(f, "box.out"), "@f;\r\n"));
    EXPECT_TRUE(MakeFolder(JoinPath(f, "BMP")));
    EXPECT_TRUE(WriteFile(JoinPath(f, "BMP/box1.bmp"), "BM"));
    EXPECT_TRUE(SealReportWorkFolder(f));
    return f;
  }
  // A copy as `cp -a` makes it: a new folder of the same kind holding the same files.
  std::string CopyOf(const std::string& from) {
    const std::string to = Fresh();
    for (const std::string& name : ListFolder(from, "*")) EXPECT_TRUE(CopyFile(JoinPath(from, name), JoinPath(to, name)));
    for (const std::string& sub : ListSubfolders(from, "*")) {
      EXPECT_TRUE(MakeFolder(JoinPath(to, sub)));
      for (const std::string& name : ListFolder(JoinPath(from, sub), "*"))
        EXPECT_TRUE(CopyFile(JoinPath(from, sub + "/" + name), JoinPath(to, sub + "/" + name)));
    }
    return to;
  }
  // The id of a process that has ended (a child waited for).
  static long EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
  }
  static std::string Bytes(const std::string& path) {
    std::string b;
    EXPECT_TRUE(ReadFile(path, b)) << path;
    return b;
  }
  std::unique_ptr<test::RunTempFolder> tmp_;
  std::string temp_;
};

TEST_F(ReportWorkFoldersTest, OnlyTheFolderARunMadeCounts) {
  const std::string a = Run();
  EXPECT_TRUE(IsReportWorkFolder(a));
  EXPECT_TRUE(IsReportWorkFolder(a + "/"));
  EXPECT_EQ(ReportWorkFolderOf(a + "/box.out"), a);
  EXPECT_EQ(ReportWorkFolderOf("box.out"), "");

  // A folder named like a run's, without a marker.
  EXPECT_FALSE(IsReportWorkFolder(Fresh()));
  // A marked folder that is no run's by its name.
  const std::string reports = JoinPath(temp_, "reports");
  ASSERT_TRUE(MakeFolder(reports));
  ASSERT_EQ(::chmod(ToFsPath(reports).c_str(), 0700), 0);
  ASSERT_TRUE(MarkReportWorkFolder(reports));
  EXPECT_FALSE(IsReportWorkFolder(reports));
  EXPECT_EQ(ReportWorkFolderOf(JoinPath(reports, "box.out")), "");
  // A copy of a run's folder, marker and all.
  EXPECT_FALSE(IsReportWorkFolder(CopyOf(a)));
  // The run's folder renamed, or moved out of the temporary folder.
  const std::string renamed = JoinPath(temp_, "QPLkept01");
  ASSERT_TRUE(RenameFile(Run(), renamed));
  EXPECT_FALSE(IsReportWorkFolder(renamed));
  ASSERT_TRUE(MakeFolder(JoinPath(temp_, "keep")));
  const std::string b = Run();
  const std::string moved = JoinPath(temp_, "keep/" + b.substr(b.rfind('/') + 1));
  ASSERT_TRUE(RenameFile(b, moved));
  EXPECT_FALSE(IsReportWorkFolder(moved));
  // A folder others may enter.
  const std::string open = Run();
  ASSERT_EQ(::chmod(ToFsPath(open).c_str(), 0755), 0);
  EXPECT_FALSE(IsReportWorkFolder(open));
  // A marker that is a link to the marker of a real work folder.
  const std::string linked = Fresh();
  ASSERT_EQ(::symlink(ToFsPath(JoinPath(a, kReportWorkMarker)).c_str(),
                      ToFsPath(JoinPath(linked, kReportWorkMarker)).c_str()),
            0);
  EXPECT_FALSE(IsReportWorkFolder(linked));
}

TEST_F(ReportWorkFoldersTest, TheHoldingViewerRemovesTheFolderWhenItLetsGo) {
  const std::string a = Run();
  const long me = ::getpid();
  EXPECT_FALSE(ReleaseReportWorkFolder(a, me));  // not held yet: stays
  ASSERT_TRUE(HoldReportWorkFolder(a, me));
  EXPECT_EQ(Bytes(JoinPath(a, kReportWorkHolder)), std::to_string(me));
  EXPECT_FALSE(ReleaseReportWorkFolder(a, me + 1));  // another process cannot take it away
  EXPECT_TRUE(FolderExists(a));
  EXPECT_TRUE(ReleaseReportWorkFolder(a, me));
  EXPECT_FALSE(FolderExists(a));
  // A folder whose run has not ended (not sealed) is not held.
  const std::string running = Fresh();
  ASSERT_TRUE(MarkReportWorkFolder(running));
  EXPECT_FALSE(HoldReportWorkFolder(running, me));
}

// The user keeps a report: copies the folder, adds a note to the copy or to the folder
// itself, changes a file, links one out.  Whatever the viewer then shows, nothing goes.
TEST_F(ReportWorkFoldersTest, AFolderHoldingWhatTheRunDidNotWriteStays) {
  const long me = ::getpid();
  struct Row {
    const char* what;
    void (*change)(const std::string& folder);
  };
  const Row rows[] = {
      {"a note beside the report", [](const std::string& f) { WriteFile(JoinPath(f, "memo.txt"), "keep"); }},
      {"a note in the picture folder", [](const std::string& f) { WriteFile(JoinPath(f, "BMP/memo.txt"), "keep"); }},
      {"a line added to the report",
       [](const std::string& f) {
         std::FILE* out = OpenFile(JoinPath(f, "box.out"), "ab");
         std::fputs("memo\r\n", out);
         std::fclose(out);
       }},
      {"the report replaced by another file",
       [](const std::string& f) {
         WriteFile(JoinPath(f, "new.out"), "@f;\r\n");
         RenameFile(JoinPath(f, "new.out"), JoinPath(f, "box.out"));
       }},
      {"the report linked out",
       [](const std::string& f) {
         ::link(ToFsPath(JoinPath(f, "box.out")).c_str(), ToFsPath(JoinPath(f, "../kept.out")).c_str());
       }},
      {"a folder of the user's", [](const std::string& f) { MakeFolder(JoinPath(f, "mine")); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string a = Run();
    ASSERT_TRUE(HoldReportWorkFolder(a, me));
    row.change(a);
    EXPECT_FALSE(ReleaseReportWorkFolder(a, me));
    EXPECT_TRUE(FileExists(JoinPath(a, "box.out")));
    EXPECT_TRUE(FileExists(JoinPath(a, "BMP/box1.bmp")));
    RemoveFile(JoinPath(temp_, "kept.out"));
  }

  // The copy a user made to keep the report, with a note: shown, then the window closes.
  const std::string original = Run();
  const std::string copy = CopyOf(original);
  ASSERT_TRUE(WriteFile(JoinPath(copy, "memo.txt"), "keep"));
  EXPECT_EQ(ReportWorkFolderOf(JoinPath(copy, "box.out")), "");
  EXPECT_FALSE(HoldReportWorkFolder(copy, me));
  EXPECT_FALSE(ReleaseReportWorkFolder(copy, me));
  EXPECT_EQ(RemoveStaleReportWorkFolders(temp_, std::time(nullptr) + 2 * 24 * 60 * 60), 1);  // the original
  EXPECT_EQ(Bytes(JoinPath(copy, "memo.txt")), "keep");
  EXPECT_EQ(Bytes(JoinPath(copy, "box.out")), "@f;\r\n");
  EXPECT_FALSE(FolderExists(original));
}

// The marker and the holder file are made exclusively and never through a link: a link
// planted under either name leaves the file it points to as it was.
TEST_F(ReportWorkFoldersTest, NothingIsWrittenThroughALink) {
  const std::string victim = JoinPath(temp_, "victim.txt");
  ASSERT_TRUE(WriteFile(victim, "someone else's file"));
  const std::string fsVictim = ToFsPath(victim);
  const long me = ::getpid();

  // A link where the marker would go: no marker is written.
  const std::string a = Fresh();
  ASSERT_EQ(::symlink(fsVictim.c_str(), ToFsPath(JoinPath(a, kReportWorkMarker)).c_str()), 0);
  EXPECT_FALSE(MarkReportWorkFolder(a));
  EXPECT_FALSE(SealReportWorkFolder(a));
  EXPECT_FALSE(HoldReportWorkFolder(a, me));
  EXPECT_EQ(Bytes(victim), "someone else's file");

  // A link where the holder would go: replaced by the holder file, never followed.
  const std::string b = Run();
  ASSERT_EQ(::symlink(fsVictim.c_str(), ToFsPath(JoinPath(b, kReportWorkHolder)).c_str()), 0);
  ASSERT_TRUE(HoldReportWorkFolder(b, me));
  EXPECT_EQ(Bytes(victim), "someone else's file");
  struct stat st {};
  ASSERT_EQ(::lstat(ToFsPath(JoinPath(b, kReportWorkHolder)).c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_TRUE(ReleaseReportWorkFolder(b, me));
  EXPECT_EQ(Bytes(victim), "someone else's file");
}

TEST_F(ReportWorkFoldersTest, AStartClearsWhatNobodyUses) {
  const std::time_t now = std::time(nullptr);
  const std::string ended = Run();
  ASSERT_TRUE(HoldReportWorkFolder(ended, EndedProcess()));
  const std::string endedWithNote = Run();
  ASSERT_TRUE(HoldReportWorkFolder(endedWithNote, EndedProcess()));
  ASSERT_TRUE(WriteFile(JoinPath(endedWithNote, "memo.txt"), "keep"));
  const std::string running = Run();
  ASSERT_TRUE(HoldReportWorkFolder(running, ::getpid()));
  const std::string young = Run();  // a viewer just starting
  const std::string killedRun = Fresh();  // a run killed before its end: never sealed
  ASSERT_TRUE(MarkReportWorkFolder(killedRun));
  ASSERT_TRUE(WriteFile(JoinPath(killedRun, "INPUT.OUT"), "half"));
  const std::string unmarked = Fresh();
  EXPECT_EQ(RemoveStaleReportWorkFolders(temp_, now), 1);
  EXPECT_FALSE(FolderExists(ended));
  EXPECT_TRUE(FolderExists(endedWithNote));
  EXPECT_TRUE(FolderExists(running));
  EXPECT_TRUE(FolderExists(young));
  EXPECT_TRUE(FolderExists(killedRun));
  EXPECT_TRUE(FolderExists(unmarked));
  // Never held for more than a day: the viewer never came, or the run never ended.
  EXPECT_EQ(RemoveStaleReportWorkFolders(temp_, now + 2 * 24 * 60 * 60), 2);
  EXPECT_FALSE(FolderExists(young));
  EXPECT_FALSE(FolderExists(killedRun));
  EXPECT_TRUE(FolderExists(endedWithNote));
  EXPECT_TRUE(FolderExists(running));
  EXPECT_TRUE(FolderExists(unmarked));
}

}  // namespace
