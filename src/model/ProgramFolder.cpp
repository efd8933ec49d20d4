#include "model/ProgramFolder.h"

#include <cstring>
#include <string>

#include "platform/core/Folders.h"

namespace vek {

char* GetExeFolder(char* buffer, std::size_t size) {
  if (size == 0) return buffer;
  const std::string folder = ProgramFolder();
  // A cut folder would name another place: give nothing instead.
  if (folder.size() + 1 > size) {
    buffer[0] = '\0';
    return buffer;
  }
  std::memcpy(buffer, folder.c_str(), folder.size() + 1);
  return buffer;
}

}  // namespace vek
