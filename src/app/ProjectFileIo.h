// How the document reads and writes a project file.  The document resets all input before
// Open, so a reader only writes the records it finds in the file; a reader that fails gives a
// message (CP932) that the document shows.  Until the project-file code is wired in, the
// installed reader refuses every file.
#pragma once

#include <memory>
#include <string>

namespace vek {

class ProjectFileIo {
 public:
  virtual ~ProjectFileIo() = default;
  // Reads the project at path (CP932) into the global records; false with message on failure.
  virtual bool Open(const std::string& path, std::string& message) = 0;
  // Writes the global records to path; false with message on failure.
  virtual bool Save(const std::string& path, std::string& message) = 0;
};

// The reader and writer in use (never null); null restores the refusing one.
ProjectFileIo& GetProjectFileIo();
void SetProjectFileIo(std::unique_ptr<ProjectFileIo> io);
// True when a reader and writer other than the refusing one is installed.
bool HasProjectFileIo();

// The text with which the refusing reader and writer decline (CP932).
const char* ProjectFileUnavailableText();

}  // namespace vek
