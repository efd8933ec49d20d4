/*
 * Owns the single global longitudinal-analysis record and resets records to their defaults. The
 * static_assert keeps the record standard-layout and trivially copyable, which the whole-record
 * memset of the full reset relies on.
 */
#include "model/LongData.h"

#include <cstring>
#include <type_traits>

#include "model/DesignCond.h"

namespace vek {

static_assert(std::is_standard_layout_v<LongDataRecord> &&
              std::is_trivially_copyable_v<LongDataRecord>);

LongDataRecord LongData;

void InitLongData(LongDataRecord& rec, int partial, int /*unitSystem*/) {
  // The partial reset returns early, so counts, positions, load distances and bar data all survive
  // it.
  if (partial == 1) {
    std::memset(rec.PileKv, 0, sizeof rec.PileKv);
    std::memset(rec.ArbWa, 0, sizeof rec.ArbWa);
    std::memset(rec.ArbWb, 0, sizeof rec.ArbWb);
    return;
  }
  std::memset(&rec, 0, sizeof rec);
  rec.BlockCount = 1;
  rec.PileCount = 2;
  // The copy of the design conditions' longitudinal foundation, as a project file read sets it.
  rec.Foundation = DesignCond.LongFoundation;
  const bool nexco = DesignCond.BodyStandard == StandardNexco;
  const double cover[kLongBarFaces] = {70.0, 70.0, 100.0, 70.0};
  for (int b = 0; b < kLongBlockMax; ++b) {
    for (int f = 0; f < kLongBarFaces; ++f) {
      rec.BarDia[b][f] = 13.0;
      rec.BarCount[b][f] = 1;
      rec.BarCover[b][f] = nexco ? 100.0 : cover[f];
    }
  }
}

}  // namespace vek
