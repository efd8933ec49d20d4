// Stirrups where the shear stress exceeds the concrete's allowable, and the stirrup range
// from each member end: up to the crossing of the design shear with the concrete capacity,
// plus the effective depth (calc/design/Stirrups.h holds the formulas).
//
// Units as in calc/design/ShearCheck.h; the range values are in m.
#pragma once

#include "calc/design/ShearCheck.h"
#include "model/ForceTable.h"

namespace vek {

// Per block and mid-span section: the span's points with their distance from the span's
// first point (m), the concrete capacity and the design shear.
struct ShearDetailSpan {
  int Count;
  double Distance[kMemberPointMax], Capacity[kMemberPointMax], DesignShear[kMemberPointMax];
};
struct ShearDetailRecord {
  ShearDetailSpan Span[kShearBlocks][kSpanSections];
};
extern ShearDetailRecord ShearDetail;

// Per block and end section: La, d, La + d - t/2, c and the range (m).
struct StirrupRangeRecord {
  double Values[kShearBlocks][kEndSections][5];
};
extern StirrupRangeRecord StirrupRangeResult;

// Stirrups of slot s of the block of `result` with effective depth d (cm): stores the
// concrete share when the allowable suffices (returns 0); otherwise, with the stirrup
// switch on, the stirrup shear and the areas of the four spacings (returns 1).
int StirrupCheck(double d, int s, int block, ShearResultRecord& result = ShearResult);

// Stirrup ranges of the blocks whose count is positive.
void StirrupRange(int countBlock0, int countBlock1, ShearResultRecord& result = ShearResult);

// Fills the span's points of the block; returns their number (0 when the span does not exist).
int BuildSpanCapacityLine(int block, int span, const double endCapacities[2]);

// 1 when any stirrup area of the block exceeds 1e-10.
int HasStirrupArea(int block, const ShearResultRecord& result = ShearResult);

}  // namespace vek
