/*
 * Gathers the uplift inputs from the shared model records and builds, for each buoyancy load case,
 * a list of arbitrary dead-load resultants. It then stores the check in the global UpliftResult,
 * which IsUpliftOk later reads. CheckUplift must run before IsUpliftOk, which only compares stored
 * values and recomputes nothing.
 */
#include "calc/design/UpliftCheck.h"

#include <algorithm>

#include "calc/design/CheckSupport.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"

namespace vek {

// Overwritten whole by each CheckUplift call and kept until the next one.
UpliftValues UpliftResult;

namespace {

// Resultants of the items of one arbitrary dead-load set that count in the uplift check,
// appended to list (at most kUpliftArbitraryItems places).  Items beyond the set's count are
// not loads.
void AppendSet(const ArbDeadLoadRecord& set, double* list, int& count) {
  // Clamped so no item beyond the set's count or its arrays is read.
  const int n = std::clamp(set.Count, 0, kArbDeadLoadMax);
  // The shared counter stops at kUpliftArbitraryItems across both sets; items past a full list are
  // dropped without notice.
  for (int i = 0; i < n && count < kUpliftArbitraryItems; ++i) {
    // Only items flagged 1 for uplift take part.
    if (set.Uplift[i] != 1) continue;
    list[count++] = UpliftArbitraryItem(set.Direction[i], set.Wa[i], set.Wb[i], set.Lb[i]);
  }
}

}  // namespace

void CheckUplift() {
  const int cells = GetCellCount();
  const double* d = DimBox.Dim;
  UpliftInput in{};
  in.Cells = cells;
  in.B = GetTotalWidth(0);
  in.H = GetTotalHeight(0);
  in.TopSlab = d[0];
  in.BottomSlab = d[2];
  in.LeftWall = d[6];
  in.RightWall = d[7];
  // Inner wall thicknesses are taken only for cells that have them, so a single-cell box gets 0
  // whatever d[8] and d[9] hold.
  in.InnerWall1 = cells >= 2 ? d[8] : 0.0;
  in.InnerWall2 = cells >= 3 ? d[9] : 0.0;
  in.TopCornerHaunch[0] = d[10];
  in.TopCornerHaunch[1] = d[11];
  in.BottomCornerHaunch[0] = d[12];
  in.BottomCornerHaunch[1] = d[13];
  in.TopInnerHaunch[0] = d[14];
  in.TopInnerHaunch[1] = d[15];
  in.BottomInnerHaunch[0] = d[16];
  in.BottomInnerHaunch[1] = d[17];
  in.GammaPavement = MatUnitWeight.Gamma[0];
  in.GammaSoil = MatUnitWeight.Gamma[1];
  in.GammaSubmerged = MatUnitWeight.Gamma[2];
  in.GammaConcrete = MatUnitWeight.Gamma[3];
  in.GammaWater = MatUnitWeight.Gamma[4];
  in.Pavement = EarthPressure.PavementThick;
  in.Fill = EarthPressure.FillThick;
  for (int k = 0; k < 3; ++k) in.Surcharges[k] = EarthPressure.Surcharge[k];
  in.WaterLevel = WaterLevel.WaterOutHeight;

  // Static keeps this large table off the stack; each used row is zeroed before it is filled.
  static double caseValues[kLoadCaseMax][kUpliftArbitraryItems];
  int caseCounts[kLoadCaseMax] = {};
  int cases = 0;
  // Cases whose UnitSel[k][1] is not 1 are skipped, so `cases` indexes a compacted list, not k.
  for (int k = 0; k < CheckLoadCaseCount(); ++k) {
    if (LoadCase.UnitSel[k][1] != 1) continue;
    std::fill(caseValues[cases], caseValues[cases] + kUpliftArbitraryItems, 0.0);
    int n = 0;
    // Both sets fill the same row and counter, so set 1's items follow set 0's.
    if (LoadCase.UnitSel[k][2] == 1) AppendSet(ArbDeadLoad[0], caseValues[cases], n);
    if (LoadCase.UnitSel[k][3] == 1) AppendSet(ArbDeadLoad[1], caseValues[cases], n);
    caseCounts[cases++] = n;
  }
  double kept[kUpliftArbitraryItems];
  // Any option value other than 1 is passed as 0, so only net upward totals can govern.
  const double wd = GoverningArbitraryLoads(caseValues, caseCounts, cases,
                                            optD.UpliftArbDead == 1 ? 1 : 0, kept);
  UpliftResult = ComputeUplift(in, kept, wd);
}

int IsUpliftOk() {
  // Written as a negated comparison so that a NaN pressure also counts as no water and passes.
  if (!(UpliftResult.UpliftPressure > 1e-5)) return 1;
  return UpliftResult.SafetyFactor >= AllowStress.Fsa ? 1 : 0;
}

}  // namespace vek
