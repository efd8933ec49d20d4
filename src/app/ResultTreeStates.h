// The state of every leaf of the results tree, worked out from the result flags and the
// result predicates without any window: 0 no result (not calculated, or the check does not
// apply), 1 the check failed, 2 the check passed.  The reaction, bearing, shear, uplift,
// approach-slab and longitudinal values belong to the calculation; it hands them over through
// SetCalcResultAccess.  Until it does, those checks cannot be asked and count as passed.
#pragma once

#include <array>

#include "model/ResultPredicates.h"

namespace vek {

enum ResultLeaf : int {
  LeafSlabReaction,   // "底版反力"
  LeafGroundReaction, // "地盤反力"
  LeafBearing,        // "鉛直支持力"
  LeafPileReaction,   // "杭反力"
  LeafShearForce,     // "設計断面力(せん断)"
  LeafBendForce,      // "設計断面力(曲げ)"
  LeafShearStress,    // "せん断応力度"
  LeafStirrup,        // "ｽﾀｰﾗｯﾌﾟ"
  LeafBendStress,     // "曲げ応力度"
  LeafMaxRebar,       // "最大鉄筋量"
  LeafMinRebar,       // "最小鉄筋量"
  LeafUplift,         // "浮き上がり"
  LeafApproachSlab,   // "踏掛版": the stresses of the designed approach slabs
  LeafWingNormal,     // "常時" (with the culvert side wall's normal case at the wing roots)
  LeafWingWind,       // "風・衝突荷重" (with the side wall's other-load case of such wings)
  LeafWingArbitrary,  // "任意荷重" (the same under the arbitrary load)
  LeafWingCorner,     // "隅角部"
  LeafLongitudinal,   // "計算結果" under "縦方向"
  kResultLeafCount
};

enum LeafState : int { LeafNoResult = 0, LeafFailed = 1, LeafPassed = 2 };

// The accessors into the calculation's result arrays; a null member means the calculation
// has not provided it.
struct CalcResultAccess {
  ReactionPressureFn slabReaction = nullptr;   // bottom-slab reaction qL, qR
  ReactionPressureFn groundReaction = nullptr; // ground reaction q1, q2
  BearingSatisfiedFn bearing = nullptr;
  ShearValuesFn shear = nullptr;
  LongStressFn longStress = nullptr;
  WingNoBarsFn wingNoBars = nullptr;           // wing sections that carry a moment without bars
  WingCornerNoBarsFn wingCornerNoBars = nullptr;
  WingSideWallNotCarriedFn wingSideWallNotCarried = nullptr;  // side-wall cases the bars cannot carry
  double (*upliftSafety)() = nullptr;          // safety factor against uplift
  ApproachSlabStressFn approachSlab = nullptr; // stresses of the approach slabs
};
void SetCalcResultAccess(const CalcResultAccess& access);
const CalcResultAccess& GetCalcResultAccess();

struct ResultTreeState {
  std::array<int, kResultLeafCount> leaves{};  // LeafState of each leaf
  bool boxExpanded = false;
  bool wingExpanded = false;
  bool longExpanded = false;
};

// The leaf states and branch expansion from the records, ResultFlags and the predicates.
ResultTreeState ComputeResultTreeState();

// The menu command that double-clicking a leaf posts (the command of its result dialog).
int LeafCommand(int leaf);

// The text of a leaf as the tree shows it (CP932).
const char* LeafText(int leaf);

}  // namespace vek
