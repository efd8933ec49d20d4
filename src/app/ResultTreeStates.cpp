/*
 * Works out each results-tree leaf from ResultFlags, the global records and the result predicates,
 * reaching the calculation's own arrays through a file-level copy of its accessors.
 * ComputeResultTreeState starts with every leaf at LeafNoResult and runs the box, wing and
 * longitudinal parts only for groups whose valid flag is set, so an uncalculated group keeps
 * zeros; branch expansion then follows the shape records. LeafCommand and LeafText read a static
 * table laid out in ResultLeaf order.
 */
#include "app/ResultTreeStates.h"

#include <cassert>
#include <cmath>

#include "app/CommandIds.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"

namespace vek {

namespace {

// All members are null until SetCalcResultAccess copies a set in; a check that tests its accessor
// first then reads passed, since a null accessor short-circuits to not failed.
CalcResultAccess g_access;

struct LeafInfo {
  const char* text;
  int command;
};

// One entry per ResultLeaf, in the enum's order, since both lookups index it by the leaf value.
const LeafInfo kLeaves[kResultLeafCount] = {
    {"底版反力", kCmdSlabReaction},
    {"地盤反力", kCmdGroundReaction},
    {"鉛直支持力", kCmdBearing},
    {"杭反力", kCmdPileReaction},
    {"設計断面力(せん断)", kCmdShearForce},
    {"設計断面力(曲げ)", kCmdBendForce},
    {"せん断応力度", kCmdShearStress},
    {"ｽﾀｰﾗｯﾌﾟ", kCmdStirrup},
    {"曲げ応力度", kCmdBendStress},
    {"最大鉄筋量", kCmdMaxRebar},
    {"最小鉄筋量", kCmdMinRebar},
    {"浮き上がり", kCmdUplift},
    {"踏掛版", kCmdUsedRebarSlab},
    {"常時", kCmdWingResultNormal},
    {"風・衝突荷重", kCmdWingResultWind},
    {"任意荷重", kCmdWingResultArb},
    {"隅角部", kCmdWingResultCorner},
    {"計算結果", kCmdLongResult},
};

// 2 when the result exists, 1 when it also fails.
int Passed(bool failed) { return failed ? LeafFailed : LeafPassed; }

void BoxLeaves(ResultTreeState& s) {
  auto& leaf = s.leaves;
  // Support type 0 fills the slab, ground and bearing leaves, 2 the pile leaf; any other type
  // leaves all four at LeafNoResult.
  const int support = GetSupportType();
  if (support == 0) {
    leaf[LeafSlabReaction] =
        Passed(g_access.slabReaction && HasReactionNg(g_access.slabReaction));
    leaf[LeafGroundReaction] =
        Passed(g_access.groundReaction && HasReactionNg(g_access.groundReaction));
    // Bearing is judged only when its check is switched on, and fails only when the predicate
    // returns exactly 1.
    if (DirectFound.BearingCheck > 0)
      leaf[LeafBearing] = Passed(g_access.bearing && HasBearingNg(g_access.bearing) == 1);
  } else if (support == 2) {
    // No predicate is asked: the pile leaf reads passed whenever box results exist.
    leaf[LeafPileReaction] = LeafPassed;
  }
  leaf[LeafShearForce] = LeafPassed;
  leaf[LeafBendForce] = LeafPassed;
  leaf[LeafShearStress] = Passed(g_access.shear && HasShearVerdictNg(g_access.shear));
  // Stirrups are designed for a reinforced-concrete section: not for a position without the
  // tension bars its shear check presumes.
  if (StirrupCond.StirrupCalc == 1) leaf[LeafStirrup] = Passed(HasShearPositionWithoutTensionBars() != 0);
  if (ResultFlags.StressCheckPending == 0) leaf[LeafBendStress] = Passed(HasBendStressNg());
  // Uplift needs its check switched on and an outside water height beyond 1e-5; it fails when the
  // safety factor is below Fsa, e.g. 1.1 against 1.2.
  if (DesignCond.UpliftCheck > 0 && std::fabs(WaterLevel.WaterOutHeight) > 1e-5)
    leaf[LeafUplift] =
        Passed(g_access.upliftSafety && g_access.upliftSafety() < AllowStress.Fsa);
  if (DesignCond.MaxRebarCheck > 0) leaf[LeafMaxRebar] = Passed(IsMaxRebarOk() == 0);
  if (DesignCond.MinRebarCheck > 0) leaf[LeafMinRebar] = Passed(IsMinRebarOk() == 0);
  // The slabs are checked with the box; their leaf opens the dialog of their bars, which
  // shows their stresses.
  if (HasApproachSlabDesign())
    leaf[LeafApproachSlab] = Passed(g_access.approachSlab && HasApproachSlabNg(g_access.approachSlab));
}

// The sections of wing w fail in case kind, or the culvert side wall at its root does in
// the matching case: the side wall has no leaf of its own, so it is judged with its wing.
bool WingCaseFails(int w, int kind) {
  return HasWingCheckNg(w, kind, g_access.wingNoBars) ||
         HasWingSideWallNg(w, kind, g_access.wingSideWallNotCarried);
}

void WingLeaves(ResultTreeState& s) {
  auto& leaf = s.leaves;
  const bool nexco = GetDesignStandard(1) == 2;
  bool fail = false;
  for (int w = 0; w < kWingCount; ++w)
    if (HasWing(w) && WingCaseFails(w, 0)) fail = true;
  // Set whenever wing results are valid, so with no wing at all the normal leaf reads passed.
  leaf[LeafWingNormal] = Passed(fail);

  // The wind and corner leaves exist only when GetDesignStandard(1) is 2, and only if some wing
  // qualifies; otherwise they stay at LeafNoResult.
  if (nexco) {
    bool any = false;
    fail = false;
    for (int w = 0; w < kWingCount; ++w) {
      if (!HasWing(w) || HasWingWindLoad(w) != 1) continue;
      any = true;
      if (WingCaseFails(w, 1)) fail = true;
    }
    if (any) leaf[LeafWingWind] = Passed(fail);
  }

  bool any = false;
  fail = false;
  for (int w = 0; w < kWingCount; ++w) {
    if (!HasWing(w)) continue;
    // Which wings carry an arbitrary load depends on the standard: OtherLoad equal to 2 under
    // standard 2, HasWingArbitraryLoad otherwise.
    const bool qualifies = nexco ? WingCond[w].OtherLoad == 2 : HasWingArbitraryLoad(w) != 0;
    if (!qualifies) continue;
    any = true;
    if (WingCaseFails(w, 2)) fail = true;
  }
  if (any) leaf[LeafWingArbitrary] = Passed(fail);

  if (nexco) {
    any = false;
    fail = false;
    for (int w = 0; w < kWingCount; ++w) {
      if (!HasWing(w) || WingCond[w].CornerCheck != 1) continue;
      any = true;
      if (HasWingCornerNg(w, g_access.wingCornerNoBars)) fail = true;
    }
    if (any) leaf[LeafWingCorner] = Passed(fail);
  }
}

}  // namespace

void SetCalcResultAccess(const CalcResultAccess& access) { g_access = access; }
const CalcResultAccess& GetCalcResultAccess() { return g_access; }

ResultTreeState ComputeResultTreeState() {
  ResultTreeState s;
  if (ResultFlags.BoxResultsValid) BoxLeaves(s);
  if (ResultFlags.WingResultsValid) WingLeaves(s);
  if (ResultFlags.LongitudinalResultsValid)
    s.leaves[LeafLongitudinal] =
        Passed(g_access.longStress && HasLongCheckNg(g_access.longStress));

  const bool shape = HasBoxShape() != 0;
  s.boxExpanded = shape;
  for (int w = 0; w < kWingCount; ++w)
    if (HasWing(w)) s.wingExpanded = true;
  // The longitudinal branch opens only with a box shape and a non-zero first block length.
  s.longExpanded = shape && IsNonZero(LongData.BlockLength[0]);
  return s;
}

int LeafCommand(int leaf) {
  // An out-of-range leaf gives 0 instead of indexing past the table.
  if (leaf < 0 || leaf >= kResultLeafCount) return 0;
  return kLeaves[leaf].command;
}

const char* LeafText(int leaf) {
  assert(leaf >= 0 && leaf < kResultLeafCount);
  return kLeaves[leaf].text;
}

}  // namespace vek
