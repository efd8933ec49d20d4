// Helpers of the project-file tests: the list of stored global records, a fixture that resets
// them, and a scratch folder.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "model/DocumentCore.h"
#include "app/file/ProjectReset.h"

namespace vek::test {

struct RecordImage {
  const char* Name;
  void* Data;
  std::size_t Size;
};

// Every global record a project file touches, with the output settings given.
std::vector<RecordImage> ProjectRecords(OutputSettingsRecord& output);

// A copy of the bytes of every record of ProjectRecords.
std::vector<std::string> SnapshotRecords(OutputSettingsRecord& output);

// Fills every byte of every record with pseudo-random bytes (seeded), then sets the counts,
// codes and factors to values in bounds so that the records form a project that can be saved
// and read back.
void ScribbleRecords(OutputSettingsRecord& output, unsigned seed);

// Where two files first differ: the offset of the first byte that differs (the shorter
// file's length when it is the start of the other), std::string::npos when both hold the same
// bytes; 0 when one of them cannot be read.
std::size_t FirstDifference(const std::string& firstPath, const std::string& secondPath);

class ProjectFileFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // "<scratch>/name".
  std::string Path(const std::string& name) const;

  ResetSettings settings_;
  OutputSettingsRecord output_{};
  std::string folder_;
};

// Little-endian byte builder for hand-made files.
class Bytes {
 public:
  Bytes& I(int v);
  Bytes& D(double v);
  Bytes& Is(int n, int v = 0);
  Bytes& Ds(int n, double v = 0.0);
  // A text field of n bytes: text, then NUL bytes.
  Bytes& T(const std::string& text, int n);
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

}  // namespace vek::test
