#include "exchange/CadLinkage.h"

namespace vek {

bool WriteCadLinkageFiles(std::string_view projectPath) {
  // The writers of the box and wing linkage files come with the exchange subsystem; until
  // then saving with the linkage option on writes no linkage file.
  (void)projectPath;
  return true;
}

}  // namespace vek
