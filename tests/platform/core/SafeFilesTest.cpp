// The safe writer keeps the previous file byte for byte through every failure (a full disk, a
// read-only folder, a write stopping midway, a killed process), never follows a planted link,
// writes through a linked target, and clears what a killed writer left.  The limited reader
// refuses pipes, devices and huge files without reading them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/SafeFiles.h"
#include "platform/core/WriteFaults.h"

using namespace vek;

namespace {

class SafeFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = JoinPath(WorkFolder(), "安全な保存");
    RemoveFolder(root_);
    ASSERT_TRUE(MakeFolder(root_));
    fsRoot_ = ToFsPath(root_);
  }
  void TearDown() override {
    SetSafeWriteHooks({});
    RemoveFolder(root_);
  }
  std::string Path(const std::string& name) const { return JoinPath(root_, name); }
  std::string Bytes(const std::string& path) const {
    std::string b;
    EXPECT_TRUE(ReadFile(path, b)) << path;
    return b;
  }
  bool IsLink(const std::string& path) const {
    struct stat st {};
    return ::lstat(ToFsPath(path).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  }
  std::string root_, fsRoot_;
};

// 3000 bytes that differ from any other content of the tests.
std::string NewContent() {
  std::string s;
  for (int i = 0; i < 3000; ++i) s.push_back(static_cast<char>('a' + i % 26));
  return s;
}

}  // namespace

TEST_F(SafeFilesTest, WritesANewFileAndReplacesAnOldOneLeavingNothingBeside) {
  const std::string path = Path("盛土.dvs");
  ASSERT_TRUE(WriteFileSafely(path, "first").Ok());
  EXPECT_EQ(Bytes(path), "first");
  ASSERT_TRUE(WriteFileSafely(path, NewContent()).Ok());
  EXPECT_EQ(Bytes(path), NewContent());
  ASSERT_TRUE(WriteFileSafely(path, "").Ok());
  EXPECT_EQ(Bytes(path), "");
  EXPECT_EQ(ListFolder(root_, "*"), std::vector<std::string>{"盛土.dvs"});
}

TEST_F(SafeFilesTest, TheReplacedFileKeepsItsPermissions) {
  const std::string path = Path("mode.dat");
  ASSERT_TRUE(WriteFile(path, "old"));
  ASSERT_EQ(::chmod(ToFsPath(path).c_str(), 0640), 0);
  ASSERT_TRUE(WriteFileSafely(path, "new").Ok());
  struct stat st {};
  ASSERT_EQ(::stat(ToFsPath(path).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  // The superuser saving another user's file leaves it that user's.
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file away";
  ASSERT_EQ(::chown(ToFsPath(path).c_str(), 12345, 23456), 0);
  ASSERT_TRUE(WriteFileSafely(path, "newer").Ok());
  ASSERT_EQ(::stat(ToFsPath(path).c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 12345u);
  EXPECT_EQ(st.st_gid, 23456u);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(SafeFilesTest, EveryFailureKeepsThePreviousFileAndNamesTheCause) {
  const std::string path = Path("registry.def");
  const std::string old = "the previous file, byte for byte\r\n";
  for (test::WriteFailureCase& c : test::WriteFailureCases(1000)) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFile(path, old));
    SafeWriteResult r;
    {
      test::ScopedWriteHooks fault(c.hooks);
      r = WriteFileSafely(path, NewContent());
    }
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.Reason().find(c.cause), std::string::npos) << Cp932ToUtf8(r.Reason());
    EXPECT_EQ(Bytes(path), old);
    EXPECT_EQ(ListFolder(root_, "*"), std::vector<std::string>{"registry.def"});
  }
}

TEST_F(SafeFilesTest, AFullDiskIsTheSystemsOwnNoSpaceError) {
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  const std::string path = Path("full.dat");
  ASSERT_TRUE(WriteFile(path, "old"));
  test::ScopedWriteHooks fault(test::DiskFullAfter(10));
  const SafeWriteResult r = WriteFileSafely(path, NewContent());
  EXPECT_EQ(r.Error, ENOSPC);
  EXPECT_EQ(r.Step, SafeWriteStep::Write);
  EXPECT_EQ(r.Reason(), "ディスクの空き容量が不足しています（" + SystemErrorText(ENOSPC) + "）");
  EXPECT_EQ(Bytes(path), "old");
}

TEST_F(SafeFilesTest, ARenameThatFailsKeepsThePreviousFile) {
  const std::string path = Path("rename.dat");
  ASSERT_TRUE(WriteFile(path, "old"));
  SafeWriteHooks h;
  h.rename = [](int, const char*, const char*) {
    errno = EXDEV;
    return -1;
  };
  test::ScopedWriteHooks fault(h);
  const SafeWriteResult r = WriteFileSafely(path, NewContent());
  EXPECT_EQ(r.Step, SafeWriteStep::Rename);
  EXPECT_EQ(r.Error, EXDEV);
  EXPECT_EQ(Bytes(path), "old");
  EXPECT_EQ(ListFolder(root_, "*"), std::vector<std::string>{"rename.dat"});
}

TEST_F(SafeFilesTest, AReadOnlyFileAFolderAndAMissingFolderAreRefused) {
  const std::string locked = Path("locked.dat");
  ASSERT_TRUE(WriteFile(locked, "kept"));
  ASSERT_EQ(::chmod(ToFsPath(locked).c_str(), 0444), 0);
  SafeWriteResult r = WriteFileSafely(locked, "new");
  EXPECT_EQ(r.Step, SafeWriteStep::Target);
  EXPECT_NE(r.Reason().find("読み取り専用のファイルです"), std::string::npos) << Cp932ToUtf8(r.Reason());
  EXPECT_EQ(Bytes(locked), "kept");

  ASSERT_TRUE(MakeFolder(Path("folder.dat")));
  r = WriteFileSafely(Path("folder.dat"), "new");
  EXPECT_EQ(r.Error, EISDIR);
  EXPECT_TRUE(FolderExists(Path("folder.dat")));

  r = WriteFileSafely(Path("missing/file.dat"), "new");
  EXPECT_EQ(r.Step, SafeWriteStep::Folder);
  EXPECT_NE(r.Reason().find("フォルダが見つかりません"), std::string::npos);

  // A device is no file to replace.
  r = WriteFileSafely("/dev/null", "new");
  EXPECT_FALSE(r.Ok());
  struct stat st {};
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(SafeFilesTest, ALinkedTargetWritesTheFileItNames) {
  ASSERT_TRUE(MakeFolder(Path("real")));
  const std::string real = Path("real/project.dvs");
  ASSERT_TRUE(WriteFile(real, "old"));
  ASSERT_EQ(::chmod(ToFsPath(real).c_str(), 0600), 0);
  // project.dvs -> link2.dvs -> real/project.dvs (relative links, one through another).
  ASSERT_EQ(::symlink("real/project.dvs", (fsRoot_ + "/link2.dvs").c_str()), 0);
  ASSERT_EQ(::symlink("link2.dvs", (fsRoot_ + "/project.dvs").c_str()), 0);
  ASSERT_TRUE(WriteFileSafely(Path("project.dvs"), "new").Ok());
  EXPECT_TRUE(IsLink(Path("project.dvs")));
  EXPECT_TRUE(IsLink(Path("link2.dvs")));
  EXPECT_EQ(Bytes(real), "new");
  struct stat st {};
  ASSERT_EQ(::stat(ToFsPath(real).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(ListFolder(Path("real"), "*"), std::vector<std::string>{"project.dvs"});

  // A link to a file not yet there makes that file.
  ASSERT_EQ(::symlink("real/later.dvs", (fsRoot_ + "/later.dvs").c_str()), 0);
  ASSERT_TRUE(WriteFileSafely(Path("later.dvs"), "made").Ok());
  EXPECT_TRUE(IsLink(Path("later.dvs")));
  EXPECT_EQ(Bytes(Path("real/later.dvs")), "made");

  // A loop of links is refused.
  ASSERT_EQ(::symlink("loop-b", (fsRoot_ + "/loop-a").c_str()), 0);
  ASSERT_EQ(::symlink("loop-a", (fsRoot_ + "/loop-b").c_str()), 0);
  EXPECT_EQ(WriteFileSafely(Path("loop-a"), "x").Error, ELOOP);
}

TEST_F(SafeFilesTest, ALinkPlantedUnderTheTemporaryNameIsNeverFollowed) {
  const std::string victim = Path("victim.txt");
  ASSERT_TRUE(WriteFile(victim, "someone else's file"));
  const std::string path = Path("project.dvs");
  const std::string temp = SafeWriteTempName("project.dvs", 5);
  ASSERT_TRUE(WriteFile(path, "old"));
  ASSERT_EQ(::symlink((fsRoot_ + "/victim.txt").c_str(), ToFsPath(Path(temp)).c_str()), 0);
  test::ScopedWriteHooks nonces(test::NoncesInTurn({5}));
  ASSERT_TRUE(WriteFileSafely(path, "new").Ok());
  EXPECT_EQ(Bytes(victim), "someone else's file");
  EXPECT_EQ(Bytes(path), "new");
  // The link is not the program's: it stays as it was, and the write took another name.
  EXPECT_TRUE(IsLink(Path(temp)));
  EXPECT_EQ(ListFolder(root_, "*"), (std::vector<std::string>{"project.dvs", temp, "victim.txt"}));
}

// A file under a temporary name is removed only when the program made it: a leftover of a
// killed save carries the writer's mark in its name (a tag whose check fits the rest of the
// name), whatever its permission bits, and is held by nobody.  The user's own files named as
// temporary files are or were named, without the mark, are kept byte for byte, whatever their
// permission bits and age: also one the user made by copying a leftover's tag onto another
// name.  A folder under a marked name stays, and the save draws another name.
TEST_F(SafeFilesTest, OnlyALeftoverOfAKilledWriterIsRemovedNeverAUsersFile) {
  const std::string path = Path("project.dvs");
  const std::string temp = Path(SafeWriteTempName("project.dvs", 0x1234abcd));
  ASSERT_TRUE(WriteFile(path, "old"));
  for (const mode_t mode : {0600, 0755, 01600}) {
    ASSERT_TRUE(WriteFile(temp, "half a proj"));
    ASSERT_EQ(::chmod(ToFsPath(temp).c_str(), mode), 0);
    ASSERT_TRUE(WriteFileSafely(path, "new").Ok());
    EXPECT_EQ(Bytes(path), "new");
    EXPECT_FALSE(FileExists(temp)) << mode;
  }

  const std::string otherTag = SafeWriteTempName("other.dvs", 0x1234abcd);
  const std::vector<std::pair<std::string, mode_t>> users = {
      {"project.dvs.saving", 0644},
      {"project.dvs.1.saving", 0600},
      {"project.dvs.vek-saving", 0600},
      {"project.dvs.1.vek-saving", 0600},
      {"mine.vek-saving", 0644},
      {"project.dvs.~0123456789abcdef.vek-saving", 0600},
      {"project.dvs" + otherTag.substr(otherTag.find(".~")), 0600},
  };
  const struct timespec hourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
  for (const auto& [name, mode] : users) {
    ASSERT_TRUE(WriteFile(Path(name), "my notes " + name));
    ASSERT_EQ(::chmod(ToFsPath(Path(name)).c_str(), mode), 0);
    ASSERT_EQ(::utimensat(AT_FDCWD, ToFsPath(Path(name)).c_str(), hourAgo, 0), 0);
  }
  ASSERT_TRUE(MakeFolder(temp));
  {
    test::ScopedWriteHooks nonces(test::NoncesInTurn({0x1234abcd}));
    ASSERT_TRUE(WriteFileSafely(path, "newer").Ok());
  }
  EXPECT_EQ(Bytes(path), "newer");
  EXPECT_TRUE(FolderExists(temp));
  for (const auto& [name, mode] : users) EXPECT_EQ(Bytes(Path(name)), "my notes " + name);
  // Nor does a save of another file or the folder's sweep take them, however old.
  ASSERT_TRUE(WriteFileSafely(Path("other.dvs"), "other").Ok());
  EXPECT_EQ(RemoveSafeWriteLeftovers(root_), 0);
  for (const auto& [name, mode] : users) EXPECT_EQ(Bytes(Path(name)), "my notes " + name);
  EXPECT_EQ(ListFolder(root_, "*").size(), users.size() + 2);
  for (const auto& [name, mode] : users) ASSERT_TRUE(RemoveFile(Path(name)));
  ASSERT_TRUE(RemoveFolder(temp));

  // A writer still running holds its temporary file locked: it is left alone and this write
  // says that another one is under way.
  ASSERT_TRUE(WriteFile(temp, "being written"));
  const int held = ::open(ToFsPath(temp).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  const SafeWriteResult r = WriteFileSafely(path, "newest");
  EXPECT_EQ(r.Error, EBUSY);
  EXPECT_EQ(Bytes(path), "newer");
  EXPECT_EQ(Bytes(temp), "being written");
  ::close(held);
}

// No file is kept under a temporary file's name: a save to such a name, also through a link,
// is refused before anything is made, and says why.
TEST_F(SafeFilesTest, NothingIsSavedUnderATemporaryName) {
  ASSERT_TRUE(WriteFile(Path("kept.vek-saving"), "the user's file"));
  ASSERT_EQ(::symlink("kept.vek-saving", (fsRoot_ + "/link.dvs").c_str()), 0);
  const std::string marked = SafeWriteTempName("p.dvs", 7);
  for (const std::string& name : {std::string("mine.vek-saving"), marked, std::string("kept.vek-saving"),
                                  std::string("link.dvs")}) {
    const SafeWriteResult r = WriteFileSafely(Path(name), "project");
    EXPECT_EQ(r.Step, SafeWriteStep::Name) << name;
    EXPECT_EQ(r.Reason(), "名前が「.vek-saving」で終わるファイルには保存できません（保存中の一時ファイルの名前です）");
  }
  EXPECT_EQ(Bytes(Path("kept.vek-saving")), "the user's file");
  EXPECT_EQ(ListFolder(root_, "*"), (std::vector<std::string>{"kept.vek-saving", "link.dvs"}));
}

// The writer's mark: a tag of 8 random hex digits and 8 that check them against the rest of
// the name.  A name the writer did not give (made by hand, a digit changed, the tag of
// another name) is no temporary name; the target's name comes back from every form,
// also from those of earlier versions.
TEST_F(SafeFilesTest, TemporaryNamesCarryACheckedTag) {
  const std::string t = SafeWriteTempName("box.dvs", 0x00c0ffee);
  ASSERT_EQ(t.size(), std::string("box.dvs.~").size() + 16 + std::string(".vek-saving").size());
  EXPECT_EQ(t.substr(0, 17), "box.dvs.~00c0ffee");
  std::string digitChanged = t;
  digitChanged[20] = digitChanged[20] == '0' ? '1' : '0';
  const std::string otherTag = SafeWriteTempName("box.dvm", 0x00c0ffee);
  struct Row {
    std::string name;
    bool marked;
    const char* target;
  };
  const Row rows[] = {
      {t, true, "box.dvs"},
      {SafeWriteTempName("盛土.dvs", 0xffffffff), true, "盛土.dvs"},
      {SafeWriteTempName("a", 0), true, "a"},
      {"box.dvs" + otherTag.substr(otherTag.find(".~")), false, "box.dvs"},
      {digitChanged, false, "box.dvs"},
      {"box.dvs.vek-saving", false, "box.dvs"},
      {"box.dvs.12.vek-saving", false, "box.dvs"},
      {"mine.vek-saving", false, "mine"},
      {".vek-saving", false, ""},
      {"box.dvs.saving", false, ""},
      {"box.dvs", false, ""},
      {t + ".txt", false, ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(IsSafeWriteTempName(row.name), row.marked) << row.name;
    EXPECT_EQ(SafeWriteTargetName(row.name), row.target) << row.name;
    EXPECT_EQ(HasSafeWriteTempSuffix(row.name), row.name.size() > 11 && row.name.ends_with(".vek-saving"))
        << row.name;
  }
  // Every write draws a name of its own.
  std::vector<std::string> made;
  SafeWriteHooks h;
  h.create = [&made](int folderFd, const char* name, unsigned mode) {
    made.emplace_back(name);
    return ::openat(folderFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  };
  test::ScopedWriteHooks hooks(h);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(WriteFileSafely(Path("box.dvs"), "bytes").Ok());
  ASSERT_EQ(made.size(), 3u);
  for (const std::string& name : made) EXPECT_TRUE(IsSafeWriteTempName(name)) << name;
  EXPECT_NE(made[0], made[1]);
  EXPECT_NE(made[1], made[2]);
}

// A real kill: a child process writes and is killed by SIGKILL at a point of the write; the
// target keeps its previous bytes.  What the killed writer left carries the writer's mark (its
// name) at every step up to the rename, so the folder's sweep removes it once it is old; the
// next write of the same file succeeds.
TEST_F(SafeFilesTest, AProcessKilledAtAnyPointLeavesThePreviousFile) {
  const std::string path = Path("killed.dvs");
  const std::string old = "previous project bytes";
  const std::string content = NewContent();
  enum class At { Create, Write, Sync, Rename };
  struct Row {
    At at;
    std::size_t after;  // At::Write: bytes written before the kill
  };
  const Row rows[] = {{At::Create, 0}, {At::Write, 0},    {At::Write, 1}, {At::Write, 1500},
                      {At::Write, 2999}, {At::Sync, 0}, {At::Rename, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.at) * 10000 + static_cast<int>(row.after));
    ASSERT_TRUE(WriteFile(path, old));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SafeWriteHooks h;
      auto die = [] { ::kill(::getpid(), SIGKILL); };
      if (row.at == At::Create) {
        h.create = [die](int folderFd, const char* name, unsigned mode) {
          ::openat(folderFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
          die();
          return -1;
        };
      } else if (row.at == At::Write) {
        h.write = [left = row.after, die](int fd, const void* data, std::size_t size) mutable -> long {
          if (left == 0) die();
          const long n = ::write(fd, data, size < left ? size : left);
          if (n > 0) left -= static_cast<std::size_t>(n);
          return n;
        };
      } else if (row.at == At::Sync) {
        h.sync = [die](int) {
          die();
          return 0;
        };
      } else {
        h.rename = [die](int, const char*, const char*) {
          die();
          return 0;
        };
      }
      h.nonce = [] { return 7u; };
      SetSafeWriteHooks(h);
      WriteFileSafely(path, content);
      ::_exit(0);  // not reached: the hook kills the child
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(Bytes(path), old);
    const std::string leftover = Path(SafeWriteTempName("killed.dvs", 7));
    struct stat st {};
    ASSERT_EQ(::lstat(ToFsPath(leftover).c_str(), &st), 0);
    // Young, it stays for the sweep (a writer may just have made it); ten minutes old, it goes.
    EXPECT_EQ(RemoveSafeWriteLeftovers(root_), 0);
    const struct timespec hourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, ToFsPath(leftover).c_str(), hourAgo, 0), 0);
    EXPECT_EQ(RemoveSafeWriteLeftovers(root_), 1);
    EXPECT_FALSE(FileExists(leftover));
    ASSERT_TRUE(WriteFileSafely(path, content).Ok());
    EXPECT_EQ(Bytes(path), content);
  }
  EXPECT_EQ(ListFolder(root_, "*"), std::vector<std::string>{"killed.dvs"});
}

// A kill at every system call of a save, one run for each: the target is the previous file or
// the new one, whole; the user's own files beside it stay byte for byte; whatever else the
// killed save left is the program's and goes, at once at the next save of the same file, and
// once it is old at a save of another file of the folder.  The same on a file system that
// keeps no permission bits (FAT, exFAT: every file shows the mount's mode and a change of
// mode does nothing), where a leftover can carry no mark in its mode.
TEST_F(SafeFilesTest, AKillAtAnySystemCallOfASaveLeavesNothingTheNextSaveTripsOn) {
  const std::string path = Path("p.dvs");
  const std::string old = "previous project bytes";
  const std::string content = NewContent();
  // The user's own files, named as temporary files are or were.
  const std::vector<std::pair<std::string, std::string>> users = {
      {"p.dvs.1.saving", "more notes"},   {"p.dvs.1.vek-saving", "older notes"},
      {"p.dvs.saving", "my notes"},       {"p.dvs.vek-saving", "kept notes"},
      {"q.dvs", "another project"}};
  std::vector<std::string> kept = {"p.dvs"};
  for (const auto& u : users) kept.push_back(u.first);
  const struct timespec hourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
  for (const bool modeBits : {true, false}) {
    SafeWriteHooks fat;
    fat.sync = [](int) { return 0; };  // what is on the disk after a kill needs no flush
    if (!modeBits) {
      fat.create = [](int folderFd, const char* name, unsigned) {
        return ::openat(folderFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0755);
      };
      fat.chmod = [](int, unsigned) { return 0; };
    }
    int kills = 0;
    for (int at = 0;; ++at) {
      SCOPED_TRACE(std::string(modeBits ? "with" : "without") + " permission bits, killed at call " +
                   std::to_string(at));
      ASSERT_TRUE(WriteFile(path, old));
      for (const auto& [name, bytes] : users) ASSERT_TRUE(WriteFile(Path(name), bytes));
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        SafeWriteHooks h = fat;
        h.before = [calls = 0, at](const char*) mutable {
          if (calls++ == at) ::kill(::getpid(), SIGKILL);
        };
        SetSafeWriteHooks(h);
        ::_exit(WriteFileSafely(path, content).Ok() ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      const std::string now = Bytes(path);
      EXPECT_TRUE(now == old || now == content) << now.size();
      if (WIFEXITED(status)) {
        // The save ran through: every call of it has been a point of a kill.
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(now, content);
        break;
      }
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
      ++kills;
      // What the killed save left beside the files, made old.
      for (const std::string& name : ListFolder(root_, "*")) {
        if (name == "p.dvs") continue;
        bool mine = false;
        for (const auto& u : users) mine = mine || u.first == name;
        if (!mine) {
          ASSERT_EQ(::utimensat(AT_FDCWD, ToFsPath(Path(name)).c_str(), hourAgo, 0), 0);
        }
      }
      {
        test::ScopedWriteHooks hooks(fat);
        // A save of another file of the folder clears it, once it is old...
        ASSERT_TRUE(WriteFileSafely(Path("r.dvs"), "the next project").Ok());
        std::vector<std::string> withR = kept;
        withR.push_back("r.dvs");
        EXPECT_EQ(ListFolder(root_, "*"), withR);
        ASSERT_TRUE(RemoveFile(Path("r.dvs")));
        // ... and the next save of the same file succeeds and leaves nothing beside it.
        ASSERT_TRUE(WriteFileSafely(path, "saved again").Ok());
      }
      EXPECT_EQ(Bytes(path), "saved again");
      EXPECT_EQ(ListFolder(root_, "*"), kept);
      for (const auto& [name, bytes] : users) EXPECT_EQ(Bytes(Path(name)), bytes) << name;
      if (::testing::Test::HasFailure()) break;  // one call's failures are enough to read
    }
    EXPECT_GT(kills, 10);
  }
}

// Another user must not read a private project at any moment of its save: the temporary file
// is made with no more permission bits than the target's owner has, whatever the umask, and
// only the finished file takes the target's bits.
TEST_F(SafeFilesTest, APrivateFileIsNeverOpenToOthersWhileItIsSaved) {
  const mode_t oldMask = ::umask(022);
  struct Row {
    mode_t target;    // the saved file's mode; 0 for a new file
    mode_t atCreate;  // the temporary file's mode as it is made
  };
  const Row rows[] = {{0600, 0600}, {0640, 0600}, {0660, 0600}, {0, 0644}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.target);
    const std::string path = Path("private.dvs");
    RemoveFile(path);
    if (row.target != 0) {
      ASSERT_TRUE(WriteFile(path, "old"));
      ASSERT_EQ(::chmod(ToFsPath(path).c_str(), row.target), 0);
    }
    mode_t created = 07777;
    SafeWriteHooks h;
    h.create = [&created](int folderFd, const char* name, unsigned mode) {
      const int fd = ::openat(folderFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
      struct stat st {};
      if (fd >= 0 && ::fstat(fd, &st) == 0) created = st.st_mode & 07777;
      return fd;
    };
    {
      test::ScopedWriteHooks hooks(h);
      ASSERT_TRUE(WriteFileSafely(path, NewContent()).Ok());
    }
    EXPECT_EQ(created, row.atCreate);
    struct stat st {};
    ASSERT_EQ(::stat(ToFsPath(path).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, row.target != 0 ? row.target : 0644u);
  }
  ::umask(oldMask);
}

// A name of 255 bytes (85 kana) is legal and saves: the temporary name is cut and carries a
// hash of the whole name, so it stays within the file system's limit and two long names
// that differ only at their ends get different temporary files.
TEST_F(SafeFilesTest, ANameOfTheLongestLegalLengthSaves) {
  std::string kana;
  for (int i = 0; i < 85; ++i) kana += "あ";
  const std::string longest = Path(kana);
  ASSERT_EQ(ToFsPath(kana).size(), 255u);
  ASSERT_TRUE(WriteFileSafely(longest, "first").Ok());
  // A leftover of a killed save under the long temporary name goes at the next save.
  const std::string temp = SafeWriteTempName(ToFsPath(kana), 3);
  ASSERT_TRUE(IsSafeWriteTempName(temp));
  ASSERT_EQ(::close(::open((fsRoot_ + "/" + temp).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 01600)), 0);
  ASSERT_TRUE(WriteFileSafely(longest, "second").Ok());
  EXPECT_EQ(Bytes(longest), "second");
  EXPECT_EQ(ListFolder(root_, "*"), std::vector<std::string>{kana});
  // A folder under it stays; another long temporary name is taken.
  ASSERT_EQ(::mkdir((fsRoot_ + "/" + temp).c_str(), 0700), 0);
  {
    test::ScopedWriteHooks nonces(test::NoncesInTurn({3}));
    ASSERT_TRUE(WriteFileSafely(longest, "third").Ok());
  }
  EXPECT_EQ(Bytes(longest), "third");
  EXPECT_EQ(ListFolder(root_, "*"), std::vector<std::string>{kana});
  EXPECT_TRUE(FolderExists(Path(FromFsPath(temp))));
  ::rmdir((fsRoot_ + "/" + temp).c_str());

  // ".~", 16 hex digits and ".vek-saving": 29 bytes after the name, or after its cut and the
  // 17 bytes of "~" and the hash.
  struct Row {
    std::string name;
    std::size_t size;  // of the temporary name
  };
  const std::string a226(226, 'a');
  const Row rows[] = {{"box.dvs", 36}, {std::string(226, 'a'), 255}, {std::string(227, 'a'), 255},
                      {a226 + "b", 255}, {a226 + "c", 255}};
  for (const Row& row : rows) {
    const std::string t = SafeWriteTempName(row.name, 99);
    EXPECT_EQ(t.size(), row.size) << row.name.size();
    EXPECT_TRUE(IsSafeWriteTempName(t)) << row.name.size();
    EXPECT_EQ(t.substr(t.size() - 11), ".vek-saving");
  }
  EXPECT_EQ(SafeWriteTempName(std::string(226, 'a'), 1).substr(0, 226), std::string(226, 'a'));
  EXPECT_EQ(SafeWriteTempName(std::string(227, 'a'), 1).substr(0, 210), std::string(209, 'a') + "~");
  EXPECT_NE(SafeWriteTempName(a226 + "b", 1), SafeWriteTempName(a226 + "c", 1));
  // The cut never splits a character of a UTF-8 name.
  EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(temp)), temp);
}

// A save clears what killed saves left beside other files of its folder, once they have not
// changed for ten minutes (also the sticky-marked "*.saving" of earlier versions); a live
// writer's file, a young one, a link and the user's own files (also ones named as temporary
// files are or were named, without the mark) stay.  The program does the same for its own
// folder at start.
TEST_F(SafeFilesTest, LeftoversOfKilledSavesGoAtTheNextSaveInTheirFolder) {
  const std::string victim = Path("victim.txt");
  ASSERT_TRUE(WriteFile(victim, "someone else's file"));
  ASSERT_TRUE(WriteFile(Path("notes.txt"), "mine"));
  // A leftover as a writer leaves it: a marked "*.vek-saving" (any mode), or "*.saving" with
  // the sticky bit of an earlier version; the user's own "*.saving" (0644) lacks the bit, the
  // user's own "*.vek-saving" the mark.
  auto leftover = [this](const std::string& name, bool old, mode_t mode = 0600) {
    ASSERT_TRUE(WriteFile(Path(name), "half a project"));
    ASSERT_EQ(::chmod(ToFsPath(Path(name)).c_str(), mode), 0);
    if (old) {
      const struct timespec hourAgo[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, ToFsPath(Path(name)).c_str(), hourAgo, 0), 0);
    }
  };
  const std::string young = SafeWriteTempName("young.dvs", 1);
  const std::string held = SafeWriteTempName("held.dvs", 2);
  const std::string link = SafeWriteTempName("link.dvs", 3);
  leftover(SafeWriteTempName("other.dvs", 4), true);
  leftover(SafeWriteTempName("newfile.dvs", 5), true, 0755);  // a killed save of a file never made
  leftover("earlier.dvs.saving", true, 01600);                 // a killed save of an earlier version
  leftover(young, false);
  leftover(held, true);
  leftover("budget.saving", true, 0644);
  leftover("mine.vek-saving", true, 0644);
  leftover("plan.dvs.vek-saving", true);
  const int holder = ::open(ToFsPath(Path(held)).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  ASSERT_EQ(::symlink((fsRoot_ + "/victim.txt").c_str(), (fsRoot_ + "/" + link).c_str()), 0);
  ASSERT_TRUE(WriteFile(Path("other.dvs"), "the user's project"));

  ASSERT_TRUE(WriteFileSafely(Path("project.dvs"), "saved").Ok());
  std::vector<std::string> stay = {"budget.saving", held, link, "mine.vek-saving", "notes.txt", "other.dvs",
                                   "plan.dvs.vek-saving", "project.dvs", "victim.txt", young};
  std::sort(stay.begin(), stay.end());
  EXPECT_EQ(ListFolder(root_, "*"), stay);
  EXPECT_TRUE(IsLink(Path(link)));
  EXPECT_EQ(Bytes(victim), "someone else's file");
  EXPECT_EQ(Bytes(Path("other.dvs")), "the user's project");
  EXPECT_EQ(Bytes(Path("budget.saving")), "half a project");
  EXPECT_EQ(Bytes(Path("mine.vek-saving")), "half a project");
  ::close(holder);

  // At start: the program folder's leftovers, by the same rules.
  leftover(SafeWriteTempName("registry.def", 6), true);
  EXPECT_EQ(RemoveSafeWriteLeftovers(root_), 2);  // and the one no longer held
  EXPECT_FALSE(FileExists(Path(SafeWriteTempName("registry.def", 6))));
  EXPECT_TRUE(FileExists(Path(young)));
  EXPECT_TRUE(FileExists(Path("budget.saving")));
  EXPECT_TRUE(FileExists(Path("plan.dvs.vek-saving")));
}

// A report run's working files are written whole but without the flushes to the disk; every
// other file keeps them, also in that folder once the run is over.
TEST_F(SafeFilesTest, AWorkingFolderIsWrittenWithoutFlushes) {
  ASSERT_TRUE(MakeFolder(Path("QPLwork")));
  int syncs = 0;
  SafeWriteHooks h;
  h.sync = [&syncs](int fd) {
    ++syncs;
    return ::fsync(fd);
  };
  test::ScopedWriteHooks hooks(h);
  {
    const SafeWriteWorkingFolder working(Path("QPLwork/"));
    ASSERT_TRUE(WriteFileSafely(Path("QPLwork/figure.dxf"), "figure").Ok());
    ASSERT_TRUE(WriteFileSafely(Path("QPLwork/figure.dxf"), "figure 2").Ok());
    EXPECT_EQ(syncs, 0);
    ASSERT_TRUE(WriteFileSafely(Path("kept.dxf"), "drawing").Ok());
    EXPECT_EQ(syncs, 2);  // the file, then its folder
  }
  EXPECT_EQ(Bytes(Path("QPLwork/figure.dxf")), "figure 2");
  EXPECT_EQ(ListFolder(Path("QPLwork"), "*"), std::vector<std::string>{"figure.dxf"});
  ASSERT_TRUE(WriteFileSafely(Path("QPLwork/figure.dxf"), "figure 3").Ok());
  EXPECT_EQ(syncs, 4);
}

TEST_F(SafeFilesTest, TheCauseTextsNameTheCommonCauses) {
  struct Row {
    int err;
    const char* text;
  };
  const Row rows[] = {{ENOSPC, "ディスクの空き容量が不足しています"},
                      {EDQUOT, "ディスクの使用量が上限に達しています"},
                      {EROFS, "読み取り専用のファイルシステムです"},
                      {EACCES, "書き込みが許可されていません"},
                      {ENOENT, "フォルダが見つかりません"},
                      {EIO, "ディスクの入出力エラーです"}};
  for (const Row& row : rows) {
    EXPECT_EQ(FileErrorText(row.err), std::string(row.text) + "（" + SystemErrorText(row.err) + "）");
  }
  // Others give the system's text alone.
  EXPECT_EQ(FileErrorText(EXDEV), SystemErrorText(EXDEV));
  EXPECT_EQ(SafeWriteResult{}.Reason(), "");
}

// ---- Limited reading ----------------------------------------------------------------------

TEST_F(SafeFilesTest, LimitedReadingTakesOnlyRegularFilesWithinTheLimit) {
  std::string bytes;
  const std::string small = Path("figure.bmp");
  ASSERT_TRUE(WriteFile(small, "BM0123456789"));
  EXPECT_EQ(ReadFileLimited(small, 12, bytes), LimitedRead::Ok);
  EXPECT_EQ(bytes, "BM0123456789");
  EXPECT_EQ(ReadFileLimited(small, 11, bytes), LimitedRead::TooLarge);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(ReadFileLimited(Path("absent.bmp"), 100, bytes), LimitedRead::Missing);
  EXPECT_EQ(ReadFileLimited(root_, 100, bytes), LimitedRead::NotRegular);

  // A link to a regular file is read; one to a device is not.
  ASSERT_EQ(::symlink((fsRoot_ + "/figure.bmp").c_str(), (fsRoot_ + "/linked.bmp").c_str()), 0);
  EXPECT_EQ(ReadFileLimited(Path("linked.bmp"), 100, bytes), LimitedRead::Ok);
  EXPECT_EQ(bytes, "BM0123456789");
  ASSERT_EQ(::symlink("/dev/zero", (fsRoot_ + "/zero.bmp").c_str()), 0);
  EXPECT_EQ(ReadFileLimited(Path("zero.bmp"), 100, bytes), LimitedRead::NotRegular);

  // A pipe without a writer: refused at once instead of waiting for one.
  ASSERT_EQ(::mkfifo((fsRoot_ + "/pipe.dxf").c_str(), 0600), 0);
  EXPECT_EQ(ReadFileLimited(Path("pipe.dxf"), 100, bytes), LimitedRead::NotRegular);

  // A sparse file of 3 GB is refused by its size, not read.
  const std::string huge = Path("huge.bmp");
  const int fd = ::open(ToFsPath(huge).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, 3LL << 30), 0);
  ::close(fd);
  EXPECT_EQ(ReadFileLimited(huge, 64u << 20, bytes), LimitedRead::TooLarge);
}

// Reading inside a folder: a file whose real path leaves the folder (a link, a link to a link,
// a linked subfolder, a link to a device) is Outside and not opened; a link that stays inside
// is read, also when the folder itself is reached through a link.
TEST_F(SafeFilesTest, ReadingInsideAFolderFollowsNoLinkOutOfIt) {
  ASSERT_TRUE(MakeFolder(Path("report/sub")));
  ASSERT_TRUE(MakeFolder(Path("elsewhere")));
  ASSERT_TRUE(WriteFile(Path("secret.txt"), "SECRET"));
  ASSERT_TRUE(WriteFile(Path("elsewhere/x.bmp"), "ELSEWHERE"));
  ASSERT_TRUE(WriteFile(Path("report/fig.dxf"), "FIG"));
  const std::string in = fsRoot_ + "/report/";
  ASSERT_EQ(::symlink("../secret.txt", (in + "out.dxf").c_str()), 0);
  ASSERT_EQ(::symlink("out.dxf", (in + "chain.dxf").c_str()), 0);
  ASSERT_EQ(::symlink((fsRoot_ + "/elsewhere").c_str(), (in + "linked").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/zero", (in + "zero.bmp").c_str()), 0);
  ASSERT_EQ(::symlink("../fig.dxf", (in + "sub/up.dxf").c_str()), 0);
  ASSERT_EQ(::symlink((fsRoot_ + "/report").c_str(), (fsRoot_ + "/via-link").c_str()), 0);
  struct Row {
    const char* name;
    LimitedRead result;
    const char* bytes;
  } const rows[] = {
      {"fig.dxf", LimitedRead::Ok, "FIG"},          {"sub/up.dxf", LimitedRead::Ok, "FIG"},
      {"out.dxf", LimitedRead::Outside, ""},        {"chain.dxf", LimitedRead::Outside, ""},
      {"linked/x.bmp", LimitedRead::Outside, ""},   {"zero.bmp", LimitedRead::Outside, ""},
      {"../secret.txt", LimitedRead::Outside, ""},  {"absent.dxf", LimitedRead::Missing, ""},
      {"sub", LimitedRead::NotRegular, ""},
  };
  for (const char* folder : {"report", "via-link", "report/"}) {
    for (const Row& row : rows) {
      std::string bytes = "stale";
      EXPECT_EQ(ReadFileLimitedInFolder(Path(folder), Path(folder) + "/" + row.name, 100, bytes), row.result)
          << folder << " " << row.name;
      EXPECT_EQ(bytes, row.bytes) << folder << " " << row.name;
    }
  }
  std::string bytes;
  EXPECT_EQ(ReadFileLimitedInFolder(Path("report"), Path("report/fig.dxf"), 2, bytes), LimitedRead::TooLarge);
  // The folder itself is no file inside it.
  EXPECT_EQ(ReadFileLimitedInFolder(Path("report"), Path("report"), 100, bytes), LimitedRead::Outside);
}
