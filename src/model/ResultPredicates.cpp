/*
 * Answers yes-or-no questions about the global check records and the calculation's results, each
 * returning 1 or 0 and stopping at the first position that decides. Box predicates read the
 * CheckCornerOut, CheckCornerIn, CheckSpanOut, CheckSpanIn and CheckExtra records directly. Wing,
 * approach-slab, shear and longitudinal verdicts compare stored stresses with allowables taken
 * from the design records. Per-record and per-position verdicts are composed upward into the
 * Has...Ng summaries, so a change to one position rule changes every summary built on it.
 * Summaries over arrays owned by the calculation take an accessor and return 0 when it is null.
 */
#include "model/ResultPredicates.h"

#include <algorithm>
#include <cmath>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarTable.h"
#include "model/SectionVocabulary.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"

namespace vek {

namespace {

// End-section indices in walk order. IsMinRebarOk and IsMaxRebarOk read only the first EndCount()
// entries, so a smaller box drops the tail of this list, not the highest indices: one cell walks
// 0, 10, 1, 11, 6, 7, 8, 9.
constexpr int kEndOrder[kEndSections] = {0, 10, 1, 11, 6, 7, 8, 9, 2, 3,
                                         12, 13, 16, 17, 4, 5, 14, 15, 18, 19};

// Holding the cell count to 1..3 keeps the counts below inside kEndOrder and the span arrays even
// when the stored count is out of range.
int Cells() { return std::clamp(GetCellCount(), 1, 3); }
// 8, 14 or 20 end sections for one, two or three cells; 20 is the length of the list above.
int EndCount() { return 6 * (Cells() - 1) + 8; }
// 4, 7 or 10 mid-span sections for one to three cells.
int SpanCount() { return 3 * (Cells() - 1) + 4; }
// A negative case count walks no combination at all.
int Combinations() { return std::clamp(LoadCase.CaseCount, 0, kCombinationMax); }
bool ValidWing(int i) { return i >= 0 && i < kWingCount; }

// The second earth-pressure case counts under NEXCO without silo pressure.
bool SecondEarthCaseCounts() {
  return DesignCond.BodyStandard == StandardNexco && DesignCond.SiloPressureOn == 0;
}


// Only the two BarDia entries are read here, unlike BoxMemberHasBars, which judges by computed
// area.
bool HasBars(const CheckSection& r) { return r.BarDia[0] != 0 || r.BarDia[1] != 0; }

template <int N>
bool AnyBars(const CheckSection (&a)[N]) {
  // Scans the whole array whatever the cell count, so bars left in a section the current box does
  // not use still count.
  return std::any_of(a, a + N, HasBars);
}

// Number of check sections of wing i: ArbPosCount + 1, plus extra, at most kWingSectionMax.
int WingSectionCount(int i, int extra) {
  // Example: ArbPosCount 2 with one extra gives 4. The clamp stops a negative or oversized count
  // from indexing past the wing records.
  return std::clamp(WingCond[i].ArbPosCount + 1 + extra, 0, kWingSectionMax);
}

}  // namespace

// Status is a bit set left by the bending check; this function and the next two each test one bit.
int IsStressNotComputable(const CheckSection& r) {
  return (r.Status & kStatusStressNotComputable) != 0 ? 1 : 0;
}

int HasNoTensionBars(const CheckSection& r) { return (r.Status & kStatusNoTensionBars) != 0 ? 1 : 0; }

int HasNoArrangement(const CheckSection& r) { return (r.Status & kStatusNoArrangement) != 0 ? 1 : 0; }

int IsBendFaceNg(const CheckSection& r) {
  // Comparisons are strict, so a stress equal to its allowable passes. The two status bits fail
  // the face even when its stored stresses are zero.
  return r.ConcreteStress > r.AllowConcreteStress || r.SteelStress > r.AllowSteelStress ||
                 IsStressNotComputable(r) != 0 || HasNoArrangement(r) != 0
             ? 1
             : 0;
}

int IsUsedAreaShort(double required, double used, const CheckSection* checked) {
  // Rounding both areas first means 12.341 against 12.339 (both 12.34) is not short, while 12.346
  // against 12.34 (12.35 against 12.34) is.
  if (CompareTol(RoundTo(required, 2), RoundTo(used, 2)) >= 1) return 1;
  // The bending verdict joins in only when the caller supplies the last check's record.
  return checked != nullptr && IsBendFaceNg(*checked) ? 1 : 0;
}

int IsSectionInsufficient(const CheckSection& r) {
  if (HasNoArrangement(r)) return 1;
  // The compression-bar bit alone does not decide: a face flagged for compression bars that still
  // passes its bending check is not insufficient.
  return (r.Status & kStatusNeedsCompressionBars) != 0 && IsBendFaceNg(r) ? 1 : 0;
}

int IsCrushedByAxialForce(const CheckSection& r) {
  return HasNoArrangement(r) && (r.Status & kStatusCrushedByAxialForce) != 0 ? 1 : 0;
}

int HasNoNeedToPrint(const CheckSection& r) {
  if (IsCrushedByAxialForce(r)) return 1;
  // A required area below 0.005 would print as 0.00, which is why such a face gets no number.
  return IsSectionInsufficient(r) && std::fabs(r.RequiredArea) < 0.005 ? 1 : 0;
}

const char* StressNotComputableText(const CheckSection& r) {
  return HasNoTensionBars(r) ? kNoTensionBarsText : kStressNotComputableText;
}

int BoxMemberHasBars(int group) {
  if (group < 0 || group > 5) return 0;
  // A record counts as reinforced only when its two layers together exceed 1e-10 in area.
  auto bars = [](const CheckSection& r) { return Layer1RebarArea(r) + Layer2RebarArea(r) > 1e-10; };
  for (int s = 0; s < kEndSections; ++s) {
    // Only sections that are both mapped to the group and present in the current box are read.
    if (EndSectionGroup[s] != group || !EndSectionExists(s)) continue;
    if (bars(CheckCornerOut[s]) || bars(CheckCornerIn[s])) return 1;
  }
  for (int i = 0; i < kSpanSections; ++i) {
    if (SpanSectionGroup[i] != group || !SpanSectionExists(i)) continue;
    if (bars(CheckSpanOut[i]) || bars(CheckSpanIn[i])) return 1;
  }
  // The corner diagonals at the ends of the slabs: 0, 1 top, 2, 3 bottom.
  if (group <= 1) {
    // Group 0 reads diagonals 0 and 1, and group 1 reads 2 and 3. Each diagonal counts by its
    // CheckExtra record or by the A/B bar-set entries of both layers.
    for (int k = 2 * group; k < 2 * group + 2; ++k) {
      if (bars(CheckExtra[k])) return 1;
      if (RebarArea(CheckBarSetA[k][0], CheckBarSetB[k][0]) + RebarArea(CheckBarSetA[k][1], CheckBarSetB[k][1]) > 1e-10)
        return 1;
    }
  }
  return 0;
}

int IsMinRebarRecordOk(const CheckSection& r) {
  // A record checked by method 2 compares the used area with the required minimum only.
  if (r.MinRebarMethod == 2) return r.TensionUsedArea >= r.CheckedArea;
  // Method 1 and records with any other method land here. The used area must reach 500,
  // CheckedArea must reach AxialMinArea, and the ultimate moment must reach the cracking moment or
  // the factored moment must stay at or below it.
  return r.TensionUsedArea >= 500.0 && r.CheckedArea >= r.AxialMinArea &&
         (r.UltimateMoment >= r.CrackingMoment || r.FactoredMoment <= r.CrackingMoment);
}

CheckSection MinRebarPositionRecord(const CheckSection& primary, const CheckSection& other, int method) {
  // A zero probe means the primary face holds no values for this method.
  const double test = method == 2 ? primary.CheckedArea : primary.UltimateMoment;
  CheckSection r = primary;
  // Example: under method 1 with primary UltimateMoment 0, the other face's moments and areas are
  // judged against primary.TensionUsedArea.
  if (!IsNonZero(test)) {
    r = other;
    r.TensionUsedArea = primary.TensionUsedArea;
  }
  // Stamping the method makes IsMinRebarRecordOk take the matching branch whatever the copied
  // record carried.
  r.MinRebarMethod = method;
  return r;
}

int IsMinRebarPositionOk(const CheckSection& primary, const CheckSection& other, int method) {
  if (method != 1 && method != 2) return 0;
  return IsMinRebarRecordOk(MinRebarPositionRecord(primary, other, method));
}

int IsMinRebarOk() {
  const int method = DesignCond.MinRebarCheck;
  // A switched-off check answers 0 here, while IsMaxRebarOk answers 1 when off.
  if (method != 1 && method != 2) return 0;
  for (int k = 0; k < EndCount(); ++k) {
    const int s = kEndOrder[k];
    if (!IsMinRebarPositionOk(CheckCornerOut[s], CheckCornerIn[s], method)) return 0;
  }
  for (int i = 0; i < SpanCount(); ++i) {
    // At mid-spans the inner face is the primary record, the reverse of the member ends.
    if (!IsMinRebarPositionOk(CheckSpanIn[i], CheckSpanOut[i], method)) return 0;
  }
  return 1;
}

int MaxRebarHasBars(const CheckSection& r) {
  // The record's own bars, not the area the check stored: a check that found no balanced area
  // stores As = 0 for a section that has its bars.
  return Layer1RebarArea(r) + Layer2RebarArea(r) > 1e-10 ? 1 : 0;
}

int IsMaxRebarChecked(const CheckSection& r) { return (r.Status & kStatusMaxRebarChecked) != 0 ? 1 : 0; }

const CheckSection& MaxRebarPositionRecord(const CheckSection& primary, const CheckSection& other) {
  // If neither face was checked the primary is returned, and its HasNoTensionBars bit then decides
  // the verdict.
  if (!IsMaxRebarChecked(primary) && IsMaxRebarChecked(other)) return other;
  return primary;
}

int IsMaxRebarRecordOk(const CheckSection& r) {
  // An unchecked record fails only when missing tension bars are flagged; otherwise it counts as
  // passing.
  if (!IsMaxRebarChecked(r)) return HasNoTensionBars(r) ? 0 : 1;
  return r.MaxRebarOk != 0 ? 1 : 0;
}

const char* MaxRebarVerdictText(const CheckSection& r) {
  // The dash goes with the pass that IsMaxRebarRecordOk returns for an unchecked record.
  if (!IsMaxRebarChecked(r)) return HasNoTensionBars(r) ? kNoTensionBarsText : "―";
  return r.MaxRebarOk != 0 ? "OK" : "OUT";
}

int IsMaxRebarOk() {
  if (DesignCond.MaxRebarCheck != 1) return 1;
  for (int k = 0; k < EndCount(); ++k) {
    const int s = kEndOrder[k];
    if (!IsMaxRebarRecordOk(MaxRebarPositionRecord(CheckCornerOut[s], CheckCornerIn[s]))) return 0;
  }
  for (int i = 0; i < SpanCount(); ++i) {
    if (!IsMaxRebarRecordOk(MaxRebarPositionRecord(CheckSpanIn[i], CheckSpanOut[i]))) return 0;
  }
  return 1;
}

int HasBendStressNg() {
  // Bend check type 1 walks the whole position list; any other type skips its last kExtraPositions
  // entries.
  const int count = BendPosCount() - kExtraPositions + (GetBendCheckType() == 1 ? kExtraPositions : 0);
  for (int i = 0; i < count; ++i) {
    const int p = BendPosAt(i);
    // Positions share one range: diagonals from kExtraPositionFirst, mid-spans offset by
    // kEndSections, end sections below that. Each index is bounds-checked before it is read, and a
    // mid-span or end position fails when either face fails.
    if (p >= kExtraPositionFirst) {
      const int x = p - kExtraPositionFirst;
      if (x < kExtraPositions && IsBendFaceNg(CheckExtra[x])) return 1;
    } else if (p >= kEndSections) {
      const int s = p - kEndSections;
      if (s < kSpanSections && (IsBendFaceNg(CheckSpanOut[s]) || IsBendFaceNg(CheckSpanIn[s]))) return 1;
    } else if (p >= 0 && (IsBendFaceNg(CheckCornerOut[p]) || IsBendFaceNg(CheckCornerIn[p]))) {
      return 1;
    }
  }
  return 0;
}

int HasBoxRebarUsed() {
  // Like AnyBars, this ignores the cell count.
  return AnyBars(CheckCornerOut) || AnyBars(CheckCornerIn) || AnyBars(CheckExtra) ||
         AnyBars(CheckSpanOut) || AnyBars(CheckSpanIn);
}

void GetWingCheckValues(int i, int j, int additional, int withSecondSet, WingCheckValues& out,
                        WingForceFn forces) {
  // Out-of-range indices return before anything is written, including Force.
  if (!ValidWing(i) || j < 0 || j >= kWingSectionMax) return;
  if (forces) forces(i, j, additional, out.Force);
  const WingRebarSection& r = additional ? WingRebarUsedAdd[i][j] : WingRebarUsed[i][j];
  out.ConcreteStress = r.ConcreteStress;
  out.SteelStress = r.SteelStress;
  out.ShearStress = r.ShearStress;
  out.FourthValue = r.RequiredArea;
  out.BarDia1 = r.BarDia1;
  out.BarPitch1 = r.BarPitch1;
  // The second set is copied only on request; otherwise out keeps what the caller put there.
  if (withSecondSet) {
    out.BarDia2 = r.BarDia2;
    out.BarPitch2 = r.BarPitch2;
  }
  out.Ce = r.Ce;
  out.Cpt = r.Cpt;
}

const char* CheckVerdictText(int verdict) {
  switch (verdict) {
    case CheckPasses: return "OK";
    case CheckFails: return "NG";
    case CheckNoTensionBars: return kNoTensionBarsText;
    default: return "―――";
  }
}

int IsCheckVerdictNg(int verdict) {
  // CheckNotApplied is not a failure.
  return verdict == CheckFails || verdict == CheckNoTensionBars ? 1 : 0;
}

void WingSectionAllowables(int i, int kind, double& sigmaCa, double& sigmaSa, double& tauA) {
  const double* allow = WingAllow.Value;
  sigmaCa = allow[WingSigmaCa];
  sigmaSa = allow[WingSigmaSa];
  tauA = allow[WingTauA];
  // Example: kind 1 with Alpha 1.5 makes σca and τa 1.5 times their values and σsa 1.5 times the
  // wind value. An out-of-range wing gives factor 0, so all three allowables become 0.
  double factor = 1.0;
  if (kind == 1) {
    sigmaSa = allow[WingSigmaSaWind];
    factor = ValidWing(i) ? WingWind[i].Alpha : 0.0;
  } else if (kind == 2) {
    factor = ValidWing(i) ? WingSection[i].Beta : 0.0;
  }
  sigmaCa *= factor;
  sigmaSa *= factor;
  tauA *= factor;
}

int IsWingEntryChecked(int i, int kind, int j) {
  if (!ValidWing(i) || j < 0 || j >= kWingSectionMax) return 0;
  // Kinds 0 and 2 are always checked; in kind 1 a zero or negative required area means the entry
  // was not checked.
  return kind != 1 || WingRebarUsedAdd[i][j].RequiredArea > 0.0 ? 1 : 0;
}

namespace {

// WingSectionVerdict, with the shear stress judged only when shear is set.
int WingSectionCheck(int i, int kind, int j, WingNoBarsFn noBars, bool shear) {
  if (!IsWingEntryChecked(i, kind, j)) return CheckNotApplied;
  const bool nexco = GetDesignStandard(1) == StandardNexco;
  // A haunch dimension that is zero by IsNonZero marks a wing without a haunch. i is already in
  // range here because IsWingEntryChecked returned non-zero.
  const bool noHaunch = !IsNonZero(DimWing[i].Dim[WingHaunch]);
  if ((kind != 1 && nexco && j == 1 && noHaunch) || (kind == 1 && j > 1 && noHaunch)) return CheckNotApplied;
  // noBars is asked only after the not-applied cases, so a skipped haunch end never reads as
  // missing bars.
  if (noBars && noBars(i, j, kind != 0 ? 1 : 0)) return CheckNoTensionBars;
  WingCheckValues v{};
  // The second bar set is copied only under NEXCO. No force accessor is passed because only
  // stresses are judged.
  GetWingCheckValues(i, j, kind != 0, nexco, v);
  double sca = 0.0, ssa = 0.0, ta = 0.0;
  WingSectionAllowables(i, kind, sca, ssa, ta);
  // A Ce at or below 1e-5 counts as absent. Example: Ce 0.8 and Cpt 1.2 turn τa 0.36 into 0.3456.
  if (v.Ce > 1e-5) ta *= v.Ce * v.Cpt;
  return v.ConcreteStress > sca || v.SteelStress > ssa || (shear && v.ShearStress > ta) ? CheckFails : CheckPasses;
}

}  // namespace

int WingSectionVerdict(int i, int kind, int j, WingNoBarsFn noBars) { return WingSectionCheck(i, kind, j, noBars, true); }

int WingSectionBendingVerdict(int i, int kind, int j, WingNoBarsFn noBars) {
  return WingSectionCheck(i, kind, j, noBars, false);
}

int HasWingCheckNg(int i, int kind, WingNoBarsFn noBars) {
  if (!ValidWing(i)) return 0;
  const bool nexco = GetDesignStandard(1) == StandardNexco;
  // Example: ArbPosCount 1 under NEXCO walks sections 0..2. The standard here comes from
  // GetDesignStandard(1), while HasWingArbitraryLoad counts by DesignCond.BodyStandard.
  const int n = kind == 1 ? kWingSectionMax : WingSectionCount(i, nexco ? 1 : 0);
  for (int j = 0; j < n; ++j) {
    if (IsCheckVerdictNg(WingSectionVerdict(i, kind, j, noBars))) return 1;
  }
  return 0;
}

int WingCornerVerdict(int i, int k, WingCornerNoBarsFn noBars) {
  if (!ValidWing(i) || k < 0 || k > 1) return CheckNotApplied;
  // The noBars finding takes precedence, and no shear is judged at the corner.
  if (noBars && noBars(i, k)) return CheckNoTensionBars;
  const WingCornerRebar& c = WingCornerRebarUsed[i];
  double sca = 0.0, ssa = 0.0;
  WingCaseAllowables(i, k, sca, ssa);
  return c.ConcreteStress[k] > sca || c.SteelStress[k] > ssa ? CheckFails : CheckPasses;
}

int HasWingCornerNg(int i, WingCornerNoBarsFn noBars) {
  if (!ValidWing(i)) return 0;
  // An OtherLoad of 0 or below walks only the normal case.
  const int cases = WingCond[i].OtherLoad > 0 ? 2 : 1;
  for (int k = 0; k < cases; ++k) {
    if (IsCheckVerdictNg(WingCornerVerdict(i, k, noBars))) return 1;
  }
  return 0;
}

void WingCaseAllowables(int i, int k, double& sigmaCa, double& sigmaSa) {
  // Zeroing first gives callers 0 for both allowables on a bad index.
  sigmaCa = sigmaSa = 0.0;
  if (!ValidWing(i) || k < 0 || k > 1) return;
  const double* allow = WingAllow.Value;
  sigmaCa = allow[WingSigmaCa];
  sigmaSa = allow[WingSigmaSa];
  // Case 0 is unscaled. In case 1, OtherLoad 2 scales both allowables by Beta; any other load
  // scales σca by Alpha and replaces σsa with the wind value times Alpha.
  if (k == 1 && WingCond[i].OtherLoad == 2) {
    sigmaCa *= WingSection[i].Beta;
    sigmaSa *= WingSection[i].Beta;
  } else if (k == 1) {
    sigmaCa *= WingWind[i].Alpha;
    sigmaSa = allow[WingSigmaSaWind] * WingWind[i].Alpha;
  }
}

int WingSideWallVerdict(int i, int k, WingSideWallNotCarriedFn notCarried) {
  if (!ValidWing(i) || k < 0 || k > 1) return CheckNotApplied;
  // With a null accessor the code is 0 and the stresses are judged. Code 1 means missing bars; any
  // other non-zero code fails without reading the stresses, which are left 0.
  const int code = notCarried ? notCarried(i, k) : 0;
  if (code == 1) return CheckNoTensionBars;
  if (code != 0) return CheckFails;
  double sca = 0.0, ssa = 0.0;
  WingCaseAllowables(i, k, sca, ssa);
  const WingRebarRecord& r = WingRebar[i];
  return r.ConcreteStress[k] > sca || r.SteelStress[k] > ssa ? CheckFails : CheckPasses;
}

int HasWingSideWallCheck(int i) {
  return ValidWing(i) && GetDesignStandard(1) == StandardNexco && WingCond[i].ReinfCalc != 0 ? 1 : 0;
}

int HasWingSideWallNg(int i, int kind, WingSideWallNotCarriedFn notCarried) {
  if (!HasWingSideWallCheck(i)) return 0;
  int k = -1;
  if (kind == 0)
    k = 0;
  else if (kind == 1 && HasWingWindLoad(i) == 1)
    k = 1;
  else if (kind == 2 && WingCond[i].OtherLoad == 2)
    k = 1;
  // k stays -1 when kind is outside 0..2 or the wing's other load is not of the asked kind, and
  // the answer is then 0.
  return k >= 0 ? IsCheckVerdictNg(WingSideWallVerdict(i, k, notCarried)) : 0;
}

int HasWingRebarUsed(int i) {
  if (!ValidWing(i)) return 0;
  // Walks every normal-case section record, not only the ones ArbPosCount uses.
  for (const WingRebarSection& r : WingRebarUsed[i]) {
    if (r.BarDia1 != 0 || r.BarDia2 != 0) return 1;
  }
  const WingCornerRebar& c = WingCornerRebarUsed[i];
  return DesignCond.BodyStandard == StandardNexco && (c.CornerBarDia[0] != 0 || c.CornerBarDia[1] != 0);
}

int HasWingArbitraryLoad(int i) {
  if (!ValidWing(i)) return 0;
  const int n = WingSectionCount(i, DesignCond.BodyStandard == StandardNexco ? 1 : 0);
  for (int j = 0; j < n; ++j) {
    if (IsNonZero(WingSection[i].ArbMoment[j]) || IsNonZero(WingSection[i].ArbShear[j])) return 1;
  }
  return 0;
}

int IsApproachSlabDesigned(int side) {
  if (side < 0 || side >= kApproachSlabSides || DesignCond.ApproachSlabOn != 1) return 0;
  return ApproachSlab[side].Present == 1 && ApproachSlab[side].DesignSlab == 1 ? 1 : 0;
}

int HasApproachSlabDesign() {
  for (int side = 0; side < kApproachSlabSides; ++side)
    if (IsApproachSlabDesigned(side)) return 1;
  return 0;
}

int ApproachSlabVerdict(int side, const ApproachSlabStresses& v) {
  if (side < 0 || side >= kApproachSlabSides) return CheckNotApplied;
  const ApproachSlabRecord& a = ApproachSlab[side];
  // NotComputable fails before any comparison, so the slab's stored stresses are not judged.
  if (v.NotComputable) return CheckFails;
  return v.Concrete > a.SigCa || v.Steel > a.SigSa ? CheckFails : CheckPasses;
}

int HasApproachSlabNg(ApproachSlabStressFn stresses) {
  if (!stresses) return 0;
  for (int side = 0; side < kApproachSlabSides; ++side) {
    if (!IsApproachSlabDesigned(side)) continue;
    // The default members give zero stresses if the accessor writes nothing.
    ApproachSlabStresses v;
    stresses(side, v);
    if (IsCheckVerdictNg(ApproachSlabVerdict(side, v))) return 1;
  }
  return 0;
}

const char* ApproachSlabNoStressText(double lowerDiameter, double lowerPitch) {
  // If the lower face's area is above 1e-10, the bars are there and the stresses failed for
  // another reason.
  return ApproachSlabBarArea(lowerDiameter, lowerPitch) > 1e-10 ? kStressNotComputableText : kNoTensionBarsText;
}

int HasReactionNg(ReactionPressureFn pressure) {
  if (!pressure) return 0;
  const int cases = SecondEarthCaseCounts() ? 2 : 1;
  for (int c = 0; c < Combinations(); ++c) {
    for (int j = 0; j < cases; ++j) {
      // CompareTol returns -1 only for a pressure below zero beyond its tolerance; both sides of
      // each case are tested.
      if (CompareTol(pressure(j, c, 0), 0.0) == -1 || CompareTol(pressure(j, c, 1), 0.0) == -1) {
        return 1;
      }
    }
  }
  return 0;
}

int HasBearingNg(BearingSatisfiedFn satisfied) {
  if (!satisfied) return 0;
  const int cases = SecondEarthCaseCounts() ? 2 : 1;
  for (int c = 0; c < Combinations(); ++c) {
    for (int j = 0; j < cases; ++j) {
      // Any non-zero flag counts as satisfied.
      if (satisfied(j, c) == 0) return 1;
    }
  }
  return 0;
}

namespace {

// Some position of the current shear variant whose values satisfy hit.  A null shear leaves
// the values 0 (for hits that read only the slot).
template <typename Hit>
int AnyShearPosition(ShearValuesFn shear, Hit hit) {
  // The position list depends on the cell count and the shear check kind.
  const int k = ShearListVariant(Cells(), GetShearCheckKind());
  if (k < 0) return 0;  // no shear position chosen
  for (int i = 0; i < ShearPosCount(k); ++i) {
    const int p = ShearPosAt(k, i);
    ShearPositionValues v;
    // Example: position kEndSections + 3 reads block 1, slot 3, and its tension bars come from
    // CheckCornerOut[3].
    const int slot = p < kEndSections ? p : p - kEndSections;
    // Without an accessor the values stay at their zero defaults.
    if (shear) shear(p < kEndSections ? 0 : 1, slot, v);
    if (hit(v, slot)) return 1;
  }
  return 0;
}

}  // namespace

int ShearSlotHasTensionBars(int slot) {
  if (slot < 0 || slot >= kEndSections) return 0;
  // Only the outer-face record is consulted.
  return HasNoTensionBars(CheckCornerOut[slot]) ? 0 : 1;
}

int ShearStressLevelOf(const ShearPositionValues& v) {
  // The upper limit is tested first, so tau above both limits reads as ShearAboveUpper; tau equal
  // to a limit stays in the lower level.
  if (v.Tau > v.TauUpper) return ShearAboveUpper;
  return v.Tau > v.TauConcrete ? ShearAboveConcrete : ShearWithinConcrete;
}

int ShearPositionVerdict(const ShearPositionValues& v, int slot) {
  if (!ShearSlotHasTensionBars(slot)) return ShearNoTensionBars;
  switch (ShearStressLevelOf(v)) {
    case ShearAboveUpper: return ShearFails;
    case ShearWithinConcrete: return ShearPasses;
    // Only ShearAboveConcrete reaches this branch.
    default: return StirrupCond.StirrupCalc != 0 ? ShearNeedsStirrups : ShearNeedsReinforcement;
  }
}

double ShearVerdictAllowable(const ShearPositionValues& v) {
  // Example: with tau_a1 alpha 0.36 and tau_a2 2.4 the bound is 2.4 with stirrups and 0.36
  // without, because without stirrups tau above either limit fails.
  return StirrupCond.StirrupCalc != 0 ? v.TauUpper : std::min(v.TauConcrete, v.TauUpper);
}

double ShearLevelAllowable(const ShearPositionValues& v) {
  return ShearStressLevelOf(v) == ShearAboveUpper ? v.TauUpper : v.TauConcrete;
}

const char* ShearVerdictText(int verdict) {
  switch (verdict) {
    case ShearPasses: return "OK";
    case ShearNeedsStirrups:
    // Both reinforcement verdicts share one text, though only ShearNeedsReinforcement counts as a
    // failure.
    case ShearNeedsReinforcement: return "要補強";
    case ShearNoTensionBars: return kNoTensionBarsText;
    default: return "NG";
  }
}

int IsShearVerdictNg(int verdict) {
  return verdict == ShearFails || verdict == ShearNoTensionBars || verdict == ShearNeedsReinforcement ? 1 : 0;
}

int HasShearVerdictNg(ShearValuesFn shear) {
  if (!shear) return 0;
  return AnyShearPosition(shear, [](const ShearPositionValues& v, int slot) {
    return IsShearVerdictNg(ShearPositionVerdict(v, slot)) != 0;
  });
}

int HasShearPositionWithoutTensionBars() {
  // Only the slot is read here, so no accessor is needed and the values stay zero.
  return AnyShearPosition(nullptr, [](const ShearPositionValues&, int slot) { return !ShearSlotHasTensionBars(slot); });
}

double LongSteelAllowable() {
  // Only a PerMember of exactly 1 switches to the per-member entry.
  return AllowStress.PerMember == 1 ? AllowStress.SigSaM[1] : AllowStress.SigSa;
}

int LongCheckVerdict(double concrete, double steel, int noBars) {
  if (noBars) return CheckNoTensionBars;
  return concrete > AllowStress.SigCa || steel > LongSteelAllowable() ? CheckFails : CheckPasses;
}

int HasLongCheckNg(LongStressFn stresses) {
  if (!stresses) return 0;
  // The block count is held to 0..kLongBlockMax.
  const int blocks = std::clamp(LongData.BlockCount, 0, kLongBlockMax);
  for (int b = 0; b < blocks; ++b) {
    // The zero defaults make a block whose accessor writes nothing pass both checks.
    double concrete[2] = {0.0, 0.0}, steel[2] = {0.0, 0.0};
    int noBars[2] = {0, 0};
    stresses(b, concrete, steel, noBars);
    for (int k = 0; k < 2; ++k) {
      if (IsCheckVerdictNg(LongCheckVerdict(concrete[k], steel[k], noBars[k]))) return 1;
    }
  }
  return 0;
}

}  // namespace vek
