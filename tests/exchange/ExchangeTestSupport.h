// Helpers of the exchange tests: a fixture over freshly reset records with a scratch folder,
// and the lines of a text file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vek::test {

class ExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // "<scratch>/name".
  std::string Path(const std::string& name) const;

  std::string folder_;
};

// The lines of the file at path without their CR LF; fails the test when a line lacks CR LF
// or the file cannot be read.
std::vector<std::string> FileLines(const std::string& path);

}  // namespace vek::test
