#include "model/RecordSheet.h"

#include <cstring>
#include <type_traits>

namespace vek {

static_assert(std::is_trivially_copyable_v<RecordSheetCondRecord> &&
              std::is_standard_layout_v<RecordSheetCondRecord>);
static_assert(sizeof(RecordSheetGeneralRecord) == 9 * kRecordSheetNameSize);

RecordSheetGeneralRecord RecordSheetGeneral;
RecordSheetCondRecord RecordSheetCond;
RecordSheetWallDimRecord RecordSheetWallDim;
RecordSheetStressRecord RecordSheetStress;

void ClearRecordSheet() {
  std::memset(&RecordSheetGeneral, 0, sizeof RecordSheetGeneral);
  std::memset(&RecordSheetCond, 0, sizeof RecordSheetCond);
  std::memset(&RecordSheetWallDim, 0, sizeof RecordSheetWallDim);
  std::memset(&RecordSheetStress, 0, sizeof RecordSheetStress);
}

}  // namespace vek
