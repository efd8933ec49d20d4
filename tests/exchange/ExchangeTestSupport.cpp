/*
 * Gives each exchange test freshly reset input records and an empty scratch folder under the
 * program folder, named by the test and the process id and removed again after the test. FileLines
 * reads a file as CR LF-terminated lines and fails the test on a bare LF or an unterminated tail.
 */
#include "ExchangeTestSupport.h"

#include <unistd.h>

#include "model/ResetInput.h"
#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace vek::test {

void ExchangeTest::SetUp() {
  ResetAllInput(2);
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps parallel processes of one test apart; a leftover folder of the same name
  // is removed first.
  folder_ = JoinPath(ProgramFolder(), std::string("exchange-") + info->name() + "-" +
                                          std::to_string(::getpid()));
  RemoveFolder(folder_);
  ASSERT_TRUE(MakeFolder(folder_));
}

void ExchangeTest::TearDown() {
  SetFixedNow(nullptr);
  RemoveFolder(folder_);
}

std::string ExchangeTest::Path(const std::string& name) const { return JoinPath(folder_, name); }

std::vector<std::string> FileLines(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFile(path, bytes)) << path;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "line without CR LF in " << path;
    if (end == std::string::npos) break;
    const std::string line = bytes.substr(start, end - start);
    EXPECT_EQ(line.find('\n'), std::string::npos) << "bare LF in " << path;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

}  // namespace vek::test
