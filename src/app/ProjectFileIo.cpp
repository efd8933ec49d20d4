/*
 * Keeps the one process-wide reader and writer in a function-local static that starts as a
 * refusing object; SetProjectFileIo replaces it and HasProjectFileIo tells the refusing type apart
 * by dynamic_cast.
 */
#include "app/ProjectFileIo.h"

namespace vek {

namespace {

// Declines every read and write until the project-file code is installed.
class RefusingProjectFileIo : public ProjectFileIo {
 public:
  bool Open(const std::string&, std::string& message) override {
    message = ProjectFileUnavailableText();
    return false;
  }
  bool Save(const std::string&, std::string& message) override {
    message = ProjectFileUnavailableText();
    return false;
  }
};

std::unique_ptr<ProjectFileIo>& Current() {
  static std::unique_ptr<ProjectFileIo> io = std::make_unique<RefusingProjectFileIo>();
  return io;
}

}  // namespace

const char* ProjectFileUnavailableText() {
  return "この版ではﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙの読み書きはできません。";
}

ProjectFileIo& GetProjectFileIo() { return *Current(); }

bool HasProjectFileIo() { return dynamic_cast<RefusingProjectFileIo*>(Current().get()) == nullptr; }

void SetProjectFileIo(std::unique_ptr<ProjectFileIo> io) {
  // A null argument installs a fresh refusing object, so GetProjectFileIo always has something to
  // dereference.
  Current() = io ? std::move(io) : std::make_unique<RefusingProjectFileIo>();
}

}  // namespace vek
