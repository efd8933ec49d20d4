// A fresh temporary folder for one test, removed with everything in it afterwards.  Its path
// is a program path ending with '/'.
#pragma once

#include <stdlib.h>

#include <string>

#include "platform/core/Files.h"

namespace vek::test {

class TestFolder {
 public:
  TestFolder() {
    char pattern[] = "/tmp/vek_model_XXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made ? std::string(made) + "/" : std::string();
  }
  ~TestFolder() {
    if (!path_.empty()) RemoveFolder(path_);
  }
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + name; }

 private:
  std::string path_;
};

}  // namespace vek::test
