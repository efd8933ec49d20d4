// A temporary folder of the test's own for the report runs: made fresh, named by $TMPDIR
// (ReportTempBase) while the object lives, then $TMPDIR restored and the folder removed with
// everything in it.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/Files.h"

namespace vek::test {

class RunTempFolder {
 public:
  explicit RunTempFolder(std::string_view folder) : path_(folder) {
    RemoveFolder(path_);
    MakeFolder(path_);
    const char* old = std::getenv("TMPDIR");
    had_ = old != nullptr;
    if (old) old_ = old;
    ::setenv("TMPDIR", ToFsPath(path_).c_str(), 1);
  }
  ~RunTempFolder() {
    if (had_)
      ::setenv("TMPDIR", old_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    RemoveFolder(path_);
  }
  RunTempFolder(const RunTempFolder&) = delete;
  RunTempFolder& operator=(const RunTempFolder&) = delete;

  const std::string& path() const { return path_; }

  // A private folder in it as a report run makes one (mkdtemp: "QPL" and six characters,
  // mode 0700), not yet marked; empty when it cannot be made.
  std::string MakeRunFolder() const {
    std::string templ = ToFsPath(JoinPath(path_, "QPLXXXXXX"));
    return ::mkdtemp(templ.data()) ? FromFsPath(templ) : std::string();
  }

 private:
  std::string path_;
  bool had_ = false;
  std::string old_;
};

}  // namespace vek::test
