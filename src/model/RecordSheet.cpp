#include "model/RecordSheet.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "model/ResultPredicates.h"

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

namespace {

int Cells() { return std::clamp(DesignCond.CellCount, 1, 3); }

}  // namespace

bool RecordSheetPairStart(int k) {
  const int cells = Cells();
  if (cells == 2) return k == 2 || k == 12;
  if (cells == 3) return k == 2 || k == 4 || k == 12 || k == 14;
  return false;
}

RecordSheetChoice RecordSheetGoverning(int k, bool span) {
  // A record whose stresses could not be computed fails: it governs before any other.
  auto failed = [](const CheckSection& r) { return IsStressNotComputable(r) != 0; };
  if (span) {
    k = std::clamp(k, 0, kSpanSections - 1);
    const CheckSection& in = CheckSpanIn[k];
    const CheckSection& out = CheckSpanOut[k];
    if (failed(out) && !failed(in)) return {&out, 0, k};
    if (!failed(in) && !(in.ConcreteStress > 0.0) && out.ConcreteStress > 0.0)
      return {&out, 0, k};
    return {&in, 1, k};
  }
  k = std::clamp(k, 0, kEndSections - 1);
  if (RecordSheetPairStart(k)) {
    const CheckSection* out = CheckCornerOut;
    const CheckSection* in = CheckCornerIn;
    for (int s : {k, k + 1})
      if (failed(out[s])) return {&out[s], 0, s};
    for (int s : {k, k + 1})
      if (failed(in[s])) return {&in[s], 1, s};
    if (out[k].ConcreteStress > 0.0 || out[k + 1].ConcreteStress > 0.0) {
      const int s = out[k + 1].SteelStress > out[k].SteelStress ? k + 1 : k;
      return {&out[s], 0, s};
    }
    const int s = in[k + 1].SteelStress > in[k].SteelStress ? k + 1 : k;
    return {&in[s], 1, s};
  }
  if (failed(CheckCornerOut[k])) return {&CheckCornerOut[k], 0, k};
  if (failed(CheckCornerIn[k]) ||
      (!(CheckCornerOut[k].ConcreteStress > 0.0) && CheckCornerIn[k].ConcreteStress > 0.0))
    return {&CheckCornerIn[k], 1, k};
  return {&CheckCornerOut[k], 0, k};
}

void CopyMinRebar(RecordSheetStressRecord& data) {
  // Body rows by cell count: member-end section k as k, mid-span section k as 100 + k.
  static const int kRows1[] = {0, 100, 1, 6, 102, 7, 10, 101, 11};
  static const int kRows2[] = {0, 100, 2, 6, 102, 7, 10, 101, 12, 104, 1, 8, 103, 9, 105, 11};
  static const int kRows3[] = {0,   100, 2,  104, 4,  107, 1,  10, 101, 12, 105, 14,
                               108, 11,  6,  102, 7,  8,   103, 9, 16,  17,  18,  19};
  const int cells = Cells();
  const int* rows = cells == 1 ? kRows1 : cells == 2 ? kRows2 : kRows3;
  const int count = cells == 1 ? 9 : cells == 2 ? 16 : 24;
  for (int r = 0; r < count; ++r) {
    const bool span = rows[r] >= 100;
    const RecordSheetChoice c = RecordSheetGoverning(span ? rows[r] - 100 : rows[r], span);
    data.MinRebar[r] = c.Record->MinRebarArea * 0.01;
  }
}

}  // namespace vek
