#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/SafeFiles.h"
#include "platform/core/WriteFaults.h"

using namespace vek;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = JoinPath(WorkFolder(), "ファイル試験");
    RemoveFolder(root_);
    ASSERT_TRUE(MakeFolder(root_));
  }
  void TearDown() override { RemoveFolder(root_); }
  std::string root_;
};

}  // namespace

TEST_F(FilesTest, JapaneseFolderAndFileNames) {
  std::string path = JoinPath(root_, "盛土.dvs");
  ASSERT_TRUE(WriteFile(path, "abc"));
  EXPECT_TRUE(FileExists(path));
  EXPECT_FALSE(FolderExists(path));
  std::string bytes;
  ASSERT_TRUE(ReadFile(path, bytes));
  EXPECT_EQ(bytes, "abc");

  std::string copy = JoinPath(root_, "コピー.dvs");
  EXPECT_TRUE(CopyFile(path, copy));
  EXPECT_TRUE(FileExists(copy));
  EXPECT_TRUE(RemoveFile(copy));
  EXPECT_FALSE(FileExists(copy));
  EXPECT_TRUE(RemoveFile(copy));  // already gone is fine
}

// A folder named with a character CP932 lacks ("café"): its path comes from the file system
// (as a file dialog or the command line gives it), is used to write, list and read, and
// reaches the very same file.
TEST_F(FilesTest, NamesOutsideCp932StayExact) {
  const std::string fsFolder = ToFsPath(root_) + "/caf\xC3\xA9";  // "café" in UTF-8
  ASSERT_TRUE(std::filesystem::create_directory(fsFolder));
  const std::string folder = FromFsPath(fsFolder);
  EXPECT_EQ(ToFsPath(folder), fsFolder);
  EXPECT_TRUE(FolderExists(folder));
  const std::string path = JoinPath(folder, "盛土.dvs");
  ASSERT_TRUE(WriteFile(path, "abc"));
  EXPECT_TRUE(std::filesystem::is_regular_file(fsFolder + "/" + ToFsPath("盛土.dvs")));
  std::string bytes;
  ASSERT_TRUE(ReadFile(path, bytes));
  EXPECT_EQ(bytes, "abc");
  EXPECT_EQ(ListFolder(folder, "*.dvs"), std::vector<std::string>{"盛土.dvs"});
  // A file name of its own outside CP932 lists under the name that opens it.
  ASSERT_TRUE(WriteFile(JoinPath(folder, FromFsPath("na\xC3\xAFve.dvs")), "x"));
  const std::vector<std::string> names = ListFolder(folder, "na*.dvs");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(FileExists(JoinPath(folder, names[0])));
  EXPECT_EQ(ToFsPath(names[0]), "na\xC3\xAFve.dvs");
}

TEST_F(FilesTest, TextLinesEndWithCrLfAndReadersAcceptBoth) {
  std::string path = JoinPath(root_, "lines.txt");
  std::FILE* f = OpenFile(path, "wb");
  ASSERT_NE(f, nullptr);
  WriteLine(f, "一行目");
  WriteLine(f, "");
  std::fputs("lf only\nlast", f);
  std::fclose(f);

  std::string bytes;
  ASSERT_TRUE(ReadFile(path, bytes));
  EXPECT_EQ(bytes.substr(0, 10), "一行目\r\n\r\n");

  f = OpenFile(path, "rb");
  ASSERT_NE(f, nullptr);
  std::string line;
  std::vector<std::string> lines;
  while (ReadLine(f, line)) lines.push_back(line);
  std::fclose(f);
  EXPECT_EQ(lines, (std::vector<std::string>{"一行目", "", "lf only", "last"}));
}

// A work file made again by every run is a new file at its path, not the old one truncated:
// a hard link to the old file keeps the old bytes, the path holds exactly the new ones.
TEST_F(FilesTest, OpenNewFileReplacesTheFileAtItsPath) {
  const std::string path = JoinPath(root_, "frame.in"), link = JoinPath(root_, "前回.in");
  ASSERT_TRUE(WriteFile(path, "the old, longer contents"));
  std::filesystem::create_hard_link(ToFsPath(path), ToFsPath(link));
  std::FILE* f = OpenNewFile(path);
  ASSERT_NE(f, nullptr);
  std::fputs("new", f);
  ASSERT_EQ(std::fclose(f), 0);
  std::string bytes;
  ASSERT_TRUE(ReadFile(path, bytes));
  EXPECT_EQ(bytes, "new");
  ASSERT_TRUE(ReadFile(link, bytes));
  EXPECT_EQ(bytes, "the old, longer contents");
  EXPECT_EQ(std::filesystem::hard_link_count(ToFsPath(path)), 1u);
  // A missing file is made; a missing folder or an empty path gives no file.
  ASSERT_TRUE(RemoveFile(path));
  f = OpenNewFile(path);
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(OpenNewFile(JoinPath(root_, "無い/frame.in")), nullptr);
  EXPECT_EQ(OpenNewFile(""), nullptr);
}

// ReadFile gives exactly the file's bytes whatever the string held before: a file of several
// blocks with NUL bytes, then a shorter one and an empty one into the same string, and a file
// whose size the system does not know beforehand.
TEST_F(FilesTest, ReadFileGivesExactlyTheFilesBytes) {
  const std::string path = JoinPath(root_, "frame.out");
  std::string big(200003, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i % 7 == 0 ? 0 : 'a' + i % 26);
  std::string bytes = "held before";
  ASSERT_TRUE(WriteFile(path, big));
  ASSERT_TRUE(ReadFile(path, bytes));
  EXPECT_EQ(bytes, big);
  ASSERT_TRUE(WriteFile(path, "short"));
  ASSERT_TRUE(ReadFile(path, bytes));
  EXPECT_EQ(bytes, "short");
  ASSERT_TRUE(WriteFile(path, ""));
  ASSERT_TRUE(ReadFile(path, bytes));
  EXPECT_EQ(bytes, "");
  ASSERT_TRUE(ReadFile("/proc/self/stat", bytes));  // size 0 in its metadata
  EXPECT_NE(bytes.find(')'), std::string::npos);
  EXPECT_FALSE(ReadFile(JoinPath(root_, "無い"), bytes));
}

TEST_F(FilesTest, ListFolderWithWildcard) {
  for (const char* name : {"tekkin.def1", "TEKKIN.DEF2", "vek75.def", "momentmax.dat"}) {
    ASSERT_TRUE(WriteFile(JoinPath(root_, name), "x"));
  }
  ASSERT_TRUE(MakeFolder(JoinPath(root_, "tekkin.def9")));  // folders are not listed
  EXPECT_EQ(ListFolder(root_, "tekkin.def?"),
            (std::vector<std::string>{"TEKKIN.DEF2", "tekkin.def1"}));
  EXPECT_EQ(ListFolder(root_, "*.dat"), (std::vector<std::string>{"momentmax.dat"}));
  EXPECT_TRUE(ListFolder(JoinPath(root_, "none"), "*").empty());
  // Sub-folders are listed by their own function, files left out, in any ASCII case.
  ASSERT_TRUE(MakeFolder(JoinPath(root_, "BMP")));
  EXPECT_EQ(ListSubfolders(root_, "bmp"), std::vector<std::string>{"BMP"});
  EXPECT_EQ(ListSubfolders(root_, "tekkin.def?"), std::vector<std::string>{"tekkin.def9"});
  EXPECT_TRUE(ListSubfolders(JoinPath(root_, "none"), "*").empty());
}

TEST(Wildcard, Patterns) {
  struct Case { const char* pattern; const char* name; bool match; };
  const Case cases[] = {
    {"*", "", true}, {"*.dxf", "a.DXF", true}, {"*.dxf", "a.dxf.bak", false},
    {"a?c", "abc", true}, {"a?c", "ac", false}, {"*a*b", "xxaxxb", true}, {"", "a", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Folders, ProgramAndWorkFoldersEndWithSeparatorAndExist) {
  std::string program = ProgramFolder();
  std::string work = WorkFolder();
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(program.back(), '/');
  EXPECT_EQ(work.back(), '/');
  EXPECT_TRUE(FolderExists(program));
  EXPECT_TRUE(FolderExists(work));
  EXPECT_NE(program, work);
}

// When no private work folder can be made (here the temporary folder takes no new folder),
// the program folder stands in for it, and quitting leaves it, even where its path reads like
// a work folder's.  Run in a fresh process, as the folders are fixed on first use.
TEST(Folders, AProgramFolderStandingInForTheWorkFolderIsKept) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* home = std::getenv("VEK_PROGRAM_FOLDER");
  ASSERT_NE(home, nullptr);
  const std::string program = JoinPath(FromFsPath(home), "vek-work-1-abcdef/");
  const std::string kept = JoinPath(program, "tekkin.def0");
  EXPECT_EXIT(
      {
        ::setenv("VEK_PROGRAM_FOLDER", ToFsPath(program).c_str(), 1);
        ::setenv("TMPDIR", "/proc", 1);  // no folder can be made there, not even by root
        const bool fallback = WorkFolder() == ProgramFolder() && WriteFile(kept, "the user's bars");
        RemoveWorkFolder();
        std::exit(fallback && FileExists(kept) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_TRUE(FileExists(kept));
  RemoveFolder(program);
}

TEST(Folders, SeedingCopiesOnlyMissingFiles) {
  std::string base = JoinPath(WorkFolder(), "seed");
  std::string from = JoinPath(base, "res/");
  std::string to = JoinPath(base, "prog/");
  ASSERT_TRUE(MakeFolder(JoinPath(from, "CmnDxf")));
  ASSERT_TRUE(MakeFolder(to));
  ASSERT_TRUE(WriteFile(JoinPath(from, "vek75.def"), "installed"));
  ASSERT_TRUE(WriteFile(JoinPath(from, "CmnDxf/a.dxf"), "drawing"));
  ASSERT_TRUE(WriteFile(JoinPath(to, "vek75.def"), "user's own"));
  SeedProgramFolder(to, from);
  std::string bytes;
  ASSERT_TRUE(ReadFile(JoinPath(to, "vek75.def"), bytes));
  EXPECT_EQ(bytes, "user's own");
  ASSERT_TRUE(ReadFile(JoinPath(to, "CmnDxf/a.dxf"), bytes));
  EXPECT_EQ(bytes, "drawing");
  RemoveFolder(base);
}

// A seed copy that fails midway (a full disk) leaves no cut file behind, which would never be
// seeded again; the next start copies it whole.
TEST(Folders, ASeedCopyIsWholeOrAbsent) {
  std::string base = JoinPath(WorkFolder(), "seedfail");
  std::string from = JoinPath(base, "res/");
  std::string to = JoinPath(base, "prog/");
  ASSERT_TRUE(MakeFolder(from));
  ASSERT_TRUE(MakeFolder(to));
  const std::string installed(5000, 'd');
  ASSERT_TRUE(WriteFile(JoinPath(from, "vek_stl5.def"), installed));
  {
    test::ScopedWriteHooks fault(test::DiskFullAfter(4096));
    SeedProgramFolder(to, from);
  }
  EXPECT_EQ(ListFolder(to, "*"), std::vector<std::string>{});
  EXPECT_TRUE(SeedProgramFolder(to, from).empty());
  std::string bytes;
  ASSERT_TRUE(ReadFile(JoinPath(to, "vek_stl5.def"), bytes));
  EXPECT_TRUE(bytes == installed);
  RemoveFolder(base);
}

// What a seeding could not make in the program folder comes back, file by file with its cause,
// for the start to tell: copies a full disk refused (in sub-folders too), and a folder that
// stands under a shipped file's name.  Files already there, the user's, are not reported.
TEST(Folders, SeedingReportsTheFilesItCouldNotMake) {
  std::string base = JoinPath(WorkFolder(), "seedreport");
  std::string from = JoinPath(base, "res/");
  std::string to = JoinPath(base, "prog/");
  for (const char* folder : {"CmnDxf", "BMP"}) ASSERT_TRUE(MakeFolder(JoinPath(from, folder)));
  for (const char* file : {"vek75_org.def", "CmnDxf/silo.dxf", "CmnDxf/teisyaku.dxf", "BMP/TknUD1.bmp"})
    ASSERT_TRUE(WriteFile(JoinPath(from, file), file));
  ASSERT_TRUE(MakeFolder(JoinPath(to, "CmnDxf/teisyaku.dxf")));
  ASSERT_TRUE(WriteFile(JoinPath(to, "vek75_org.def"), "the user's own"));
  const std::string full = FileErrorText(ENOSPC);
  std::vector<SeedFailure> failed;
  {
    test::ScopedWriteHooks fault(test::DiskFullAfter(0));
    failed = SeedProgramFolder(to, from);
  }
  EXPECT_EQ(failed, (std::vector<SeedFailure>{{"BMP/TknUD1.bmp", full},
                                              {"CmnDxf/silo.dxf", full},
                                              {"CmnDxf/teisyaku.dxf", FileErrorText(EISDIR)}}));
  // With room on the disk only the folder in the way is left.
  EXPECT_EQ(SeedProgramFolder(to, from), (std::vector<SeedFailure>{{"CmnDxf/teisyaku.dxf", FileErrorText(EISDIR)}}));
  std::string bytes;
  ASSERT_TRUE(ReadFile(JoinPath(to, "vek75_org.def"), bytes));
  EXPECT_EQ(bytes, "the user's own");
  RemoveFolder(base);
}

TEST(Clock, FixedNowForTests) {
  DateTime fixed{2026, 12, 14, 9, 30, 0};
  SetFixedNow(&fixed);
  EXPECT_EQ(Now().year, 2026);
  EXPECT_EQ(Now().minute, 30);
  SetFixedNow(nullptr);
  EXPECT_GE(Now().year, 2024);
}
