/*
 * Checks that GetExeFolder fills a caller's buffer with the same slash-ended folder that
 * ProgramFolder returns. When the buffer cannot hold the path plus its terminator, it writes only
 * an empty string.
 */
#include "model/ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Folders.h"

using namespace vek;

TEST(ProgramFolderTest, CopiesTheFolderWithItsSlashOrNothing) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  char buf[1024];
  EXPECT_EQ(GetExeFolder(buf, sizeof buf), buf);
  EXPECT_EQ(std::string(buf), folder);
  EXPECT_EQ(folder.back(), '/');

  // Exactly large enough, then one byte short: a cut path is never returned.
  std::string exact(folder.size() + 1, 'x');
  GetExeFolder(exact.data(), exact.size());
  EXPECT_EQ(std::string(exact.c_str()), folder);
  std::string shorter(folder.size(), 'x');
  GetExeFolder(shorter.data(), shorter.size());
  EXPECT_EQ(shorter[0], '\0');

  // With size 0, not even the terminator is written, so the first byte keeps 'a'.
  char untouched[2] = {'a', 'b'};
  GetExeFolder(untouched, 0);
  EXPECT_EQ(untouched[0], 'a');
}
