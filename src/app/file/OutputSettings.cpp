/*
 * Resets an output settings record by zero-filling it and then setting a few chapter and page
 * flags to one.
 */
#include "app/file/OutputSettings.h"

#include <cstring>
#include <initializer_list>

namespace vek {

void ResetOutputSettings(OutputSettingsRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  for (int i : {17, 18}) rec.Chapters[i] = {1, 1};
  rec.ChapterTail = 1;
  rec.PageSettings[0] = 1;
  rec.PageSettings[2] = 1;
  rec.PageSettings[6] = 1;
}

}  // namespace vek
