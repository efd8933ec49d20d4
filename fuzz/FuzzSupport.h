// Shared pieces of the fuzz harnesses (header only): a project-sized reset and the round trip
// that every accepted project must pass, and a private work file for readers of paths.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "app/file/ProjectFile.h"
#include "app/file/ProjectReset.h"
#include "model/DocumentCore.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace vek::fuzz {

inline OutputSettingsRecord& Output() {
  static OutputSettingsRecord output;
  return output;
}

inline void ResetProject() { ResetProjectRecords(ResetSettings{}, Output()); }

// Saves the records and reads them back over a reset document; the reading must accept what
// the writer wrote.  Returns the saved bytes.
inline std::string SaveAndReadBack() {
  std::string bytes = WriteProjectBytes(Output());
  ResetProject();
  if (ReadProjectBytes(bytes, 2, Output()) != ProjectFileStatus::Ok) std::abort();
  return bytes;
}

// The records accepted from a file survive saving and reading: after the first save and
// reading (which may derive values, e.g. the longitudinal foundation), two saves agree byte
// for byte.
inline void CheckProjectRoundTrip() {
  SaveAndReadBack();
  const std::string first = SaveAndReadBack();
  if (WriteProjectBytes(Output()) != first) std::abort();
}

// A file of this process's work folder holding bytes, for readers that take a path.
inline const std::string& WorkFile(std::string_view bytes, const char* name) {
  static std::string path;
  path = JoinPath(WorkFolder(), name);
  if (!WriteFile(path, bytes)) std::abort();
  return path;
}

}  // namespace vek::fuzz
