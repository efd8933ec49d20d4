/*
 * Runs the box input dialogs behind the main window's commands and applies the resets their
 * changes require to the shared global records. Each runner copies a global record into its
 * dialog, shows it modally and writes it back only when the result is kIdOk; BoxInputCommandTable
 * maps each boxcmd number to its runner. The design-condition and dimension runners then cascade:
 * a new standard re-initialises the records that depend on it, a new cell count clears everything
 * ResetForCellCount covers, and new dimensions recompute end tables and check positions and
 * regenerate live loads. CellCountResetLosses reports beforehand which entered groups a cell-count
 * change would discard.
 */
#include "dialogs/box/BoxInputCommands.h"

#include <cstring>

#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/AllowStressDlg.h"
#include "dialogs/box/ApproachSlabDlg.h"
#include "dialogs/box/DesignCondDlg.h"
#include "dialogs/box/DesignOptionDlg.h"
#include "dialogs/box/DirectFoundationDlg.h"
#include "dialogs/box/EarthPressureDlg.h"
#include "dialogs/box/FrameDataDlg.h"
#include "dialogs/box/GroundSpringDlg.h"
#include "dialogs/box/LoadCaseOps.h"
#include "dialogs/box/RebarArrangeDlg.h"
#include "dialogs/box/ScalingDlg.h"
#include "dialogs/box/SectionDimDlg.h"
#include "dialogs/box/SiloPressureDlg.h"
#include "dialogs/box/SupportSpringDlg.h"
#include "dialogs/box/UnitWeightDlg.h"
#include "model/CheckMethod.h"
#include "model/DocumentCore.h"
#include "model/LoadInput.h"
#include "model/LoadInputTLoad.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/SectionGeometry.h"
#include "model/SectionVocabulary.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "model/ApproachSlab.h"
#include "model/WingRecords.h"

namespace vek {

namespace {

// The frame model's manual middle-wall properties are dropped; the restrained node stays.
void ResetFrameEdit() {
  // Called both by ResetForCellCount and when the rigid-zone setting changes; HorzRestraint is not
  // touched.
  FrameEdit.UseMidWallProps = 0;
  FrameEdit.MidWall1I = FrameEdit.MidWall2I = 0.0;
  FrameEdit.MidWall1A = FrameEdit.MidWall2A = 0.0;
}

// Rigid zones on: default rigid-zone lengths and no moment shift; off: the moment shifts at
// the member faces and no rigid zones.
void ResetRigidZonesAndShifts() {
  // Callers store the new settings before this runs, so the table of the current setting gets its
  // defaults and the other one is zeroed; EndTableEdited relies on that inactive table being all
  // zero.
  if (GetRigidZoneFlag() == 1) {
    DefaultRigidZoneLengths(DimBox.DimRigid);
    std::memset(DimBox.MomentShift, 0, sizeof DimBox.MomentShift);
  } else {
    FacePositions(DimBox.MomentShift);
    std::memset(DimBox.DimRigid, 0, sizeof DimBox.DimRigid);
  }
}

// The plain pattern: the record into the dialog, back on OK, no cascade.
template <class Dlg, class Rec>
int RunRecordDialog(const BoxDialogHost& host, Rec& rec) {
  // The dialog works on a copy: on cancel or any result other than kIdOk the global record is left
  // exactly as it was.
  Dlg dlg(host);
  dlg.m_data = rec;
  const int result = dlg.RunModal();
  if (result == kIdOk) rec = dlg.m_data;
  return result;
}

void InitAllLiveLoads() {
  for (LiveLoadRecord& rec : LiveLoad) InitLiveLoad(rec);
}

// Values within tolerance of zero count as empty; n == 0 gives false.
bool AnyNonZero(const double* v, int n) {
  for (int i = 0; i < n; ++i)
    if (IsNonZero(v[i])) return true;
  return false;
}

// An end table (moment shifts or rigid-zone lengths) differs, at an end section the cell count
// has, both from the one the dimensions give (fill), which new dimensions give again, and
// from the zeros the reset leaves: the user changed it.
bool EndTableEdited(const double* table, int (*fill)(double*)) {
  // A table counts as edited only when, over the end sections that exist, it both differs
  // somewhere from fill and holds a non-zero value. Right after new dimensions it equals fill, so
  // edited stays false; after a reset it is all zeros, so filled stays false; either way nothing
  // is reported. Sections for which EndSectionExists is false are ignored.
  double given[kEndSections];
  fill(given);
  bool edited = false, filled = false;
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    edited = edited || CompareTol(table[s], given[s]) != 0;
    filled = filled || IsNonZero(table[s]);
  }
  return edited && filled;
}

// Any non-zero diameter or pitch in either of the two entries, first or second layer, marks the
// section as entered.
bool BarsEntered(const CheckSection& r) {
  for (int k = 0; k < 2; ++k)
    if (r.BarDia[k] || r.BarPitch[k] || r.BarDia2[k] || r.BarPitch2[k]) return true;
  return false;
}

// Scans the corner tables over end sections, the span tables over span sections, then each extra
// position with its two bar sets; returns at the first entered bar.
bool UsedRebarEntered() {
  for (const CheckSection* table : {CheckCornerOut, CheckCornerIn})
    for (int s = 0; s < kEndSections; ++s)
      if (BarsEntered(table[s])) return true;
  for (const CheckSection* table : {CheckSpanOut, CheckSpanIn})
    for (int i = 0; i < kSpanSections; ++i)
      if (BarsEntered(table[i])) return true;
  for (int p = 0; p < kExtraPositions; ++p) {
    if (BarsEntered(CheckExtra[p])) return true;
    for (int k = 0; k < 2; ++k)
      if (CheckBarSetA[p][k] || CheckBarSetB[p][k]) return true;
  }
  return false;
}

}  // namespace

// Returns a bit set of kCellReset groups holding input that ResetForCellCount would discard; 0
// means nothing would be lost. In the per-case loops below, one named case or one with loads is
// enough to set the group's bit.
int CellCountResetLosses() {
  int groups = 0;
  if (AnyNonZero(DimBox.Dim, kDimCount)) groups |= kCellResetDims;
  // Only the table of the current rigid-zone setting can be edited; the other one is zero.
  if (GetRigidZoneFlag() == 1) {
    if (EndTableEdited(DimBox.DimRigid, DefaultRigidZoneLengths)) groups |= kCellResetRigidZones;
  } else if (EndTableEdited(DimBox.MomentShift, FacePositions)) {
    groups |= kCellResetMomentShifts;
  }
  if (AnyNonZero(SupportSpring.GroundKv, 3)) groups |= kCellResetGroundSprings;
  if (SupportSpring.PileCount != 0 || AnyNonZero(SupportSpring.PileX, kMaxPiles) ||
      AnyNonZero(SupportSpring.PileKh, kMaxPiles) || AnyNonZero(SupportSpring.PileKv, kMaxPiles))
    groups |= kCellResetSupportSprings;
  if (FrameEdit.UseMidWallProps != 0 || IsNonZero(FrameEdit.MidWall1I) || IsNonZero(FrameEdit.MidWall2I) ||
      IsNonZero(FrameEdit.MidWall1A) || IsNonZero(FrameEdit.MidWall2A))
    groups |= kCellResetFrameData;
  if (HasEnteredLoadCases(LoadCase)) groups |= kCellResetLoadCases;
  for (int k = 0; k < kLiveLoadCaseCount; ++k)
    if (LiveLoad[k].Name[0] != '\0' || HasLiveLoad(k, 1)) groups |= kCellResetLiveLoads;
  for (int k = 0; k < kArbDeadLoadCaseCount; ++k)
    if (ArbDeadLoad[k].Name[0] != '\0' || HasArbDeadLoad(k)) groups |= kCellResetArbDeadLoads;
  for (int k = 0; k < kInnerWaterCases; ++k)
    if (WaterLevel.InnerName[k][0] != '\0' || HasInnerWater(k)) groups |= kCellResetInnerWater;
  if (UsedRebarEntered()) groups |= kCellResetUsedRebar;
  return groups;
}

void ResetForCellCount() {
  // CoverLink survives the re-initialisation of DimBox, as the two load-case settings do below;
  // dimensions, springs, mid-wall overrides, load cases, live and arbitrary dead loads, water
  // levels and used box bars all return to their initial state.
  const int coverLink = DimBox.CoverLink;
  InitDimBox(DimBox);
  DimBox.CoverLink = coverLink;
  InitSupportSpring(SupportSpring);
  ResetFrameEdit();
  // The two settings of the load-case dialog hold for any number of cells.
  const int fixedNames = LoadCase.FixedNames, regenerate = LoadCase.RegenOnShapeChange;
  InitLoadCase(LoadCase);
  LoadCase.FixedNames = fixedNames;
  LoadCase.RegenOnShapeChange = regenerate;
  InitAllLiveLoads();
  for (ArbDeadLoadRecord& rec : ArbDeadLoad) InitArbDeadLoad(rec);
  InitWaterLevel(WaterLevel, 1);
  ClearBoxRebarUsed();
}

// DesignCond must already hold the new conditions: the checks compare it with old, and the Init
// calls read the new standard. The flags in changes come from the dialog for the comparisons not
// made here.
void ApplyDesignCondCascade(const DesignCondRecord& old, const DesignCondChanges& changes, DocumentCore* doc) {
  // A switch to StandardUser keeps all standard-dependent data. Any other new standard resets
  // earth pressure except cover, fill, depth and the three surcharges, plus allowable stresses,
  // unit weights, load cases, live loads and used box bars, and recomputes anchor lengths; the
  // document defaults are skipped when doc is null.
  if (changes.standard && DesignCond.BodyStandard != StandardUser) {
    const EarthPressureRecord kept = EarthPressure;
    InitEarthPressure(EarthPressure);
    EarthPressure.PavementThick = kept.PavementThick;
    EarthPressure.FillThick = kept.FillThick;
    EarthPressure.CoverDepth = kept.CoverDepth;
    for (int i = 0; i < 3; ++i) EarthPressure.Surcharge[i] = kept.Surcharge[i];
    InitAllowStress(AllowStress, DefaultStrengthIndex(DesignCond.BodyStandard));
    InitMatUnitWeight(MatUnitWeight);
    if (doc) {
      doc->ApplyStandardDefaults(0);
      doc->ApplyRebarDefaults(0);
    }
    InitLoadCase(LoadCase);
    InitAllLiveLoads();
    ClearBoxRebarUsed();
    CalcAnchorLengths(RebarArrange.AnchorLen);
  }
  // Wing standards 1 and 2 both select allowable-stress set 1, any other standard set 0; the wing
  // rebar argument is 0 for even-indexed and 1 for odd-indexed wings, so wing 3 gets 1.
  if (DesignCond.WingStandard != old.WingStandard) {
    for (int w = 0; w < kWingCount; ++w) {
      InitWingCond(WingCond[w], 0);
      InitWingWind(WingWind[w], 0);
      InitWingSection(WingSection[w], 0);
      InitWingSlope(WingSlope[w]);
    }
    InitWingLiveLoad(WingLiveLoad, 0);
    const int wing = DesignCond.WingStandard;
    InitWingAllow(WingAllow, wing == 1 || wing == 2 ? 1 : 0);
    ClearWingRebarUsed();
    for (int w = 0; w < kWingCount; ++w) InitWingRebar(WingRebar[w], w % 2);
  }
  // Runs after the standard reset, so LoadCase and live loads may be initialised twice in one
  // call.
  if (changes.cellCount) ResetForCellCount();
  if (changes.support) InitSupportSpring(SupportSpring);
  // A new foundation type is copied into LongData and its pile count, pile and block tables are
  // emptied.
  if (DesignCond.LongFoundation != old.LongFoundation) {
    LongData.Foundation = DesignCond.LongFoundation;
    LongData.PileCount = 0;
    std::memset(LongData.PileKv, 0, sizeof LongData.PileKv);
    std::memset(LongData.PileX, 0, sizeof LongData.PileX);
    std::memset(LongData.BlockKv, 0, sizeof LongData.BlockKv);
  }
  // Mid-wall overrides are always dropped; the end tables are swapped only once a box shape
  // exists, and with rigid zones on the bend position type becomes 1.
  if (changes.rigid) {
    ResetFrameEdit();
    if (HasBoxShape()) {
      ResetRigidZonesAndShifts();
      if (GetRigidZoneFlag() == 1) cndC.BendPosType = 1;
    }
  }
  // Turning approach slabs off zeroes both records byte by byte, which relies on
  // ApproachSlabRecord being plain data whose empty state is all zeros.
  if (DesignCond.ApproachSlabOn == 0)
    for (ApproachSlabRecord& rec : ApproachSlab) std::memset(&rec, 0, sizeof rec);
  if (DesignCond.MinRebarCheck != 1) cndC.MinRebarCompBars = 0;
  // The unit system is fixed per project: the dialog never changes it.
}

// shapeIsNew must be computed by the caller before DimBox is replaced, since afterwards
// HasBoxShape reflects the new dimensions.
void ApplyDimensionCascade(bool hasPath, DocumentCore* doc, bool shapeIsNew) {
  ResetRigidZonesAndShifts();
  if (shapeIsNew && HasBoxShape() == 1 && GetRigidZoneFlag() == 1) cndC.BendPosType = 1;
  // Cleared first so that any entries the defaults leave unset are zero rather than left over from
  // the old shape.
  std::memset(cndC.BendPos, 0, sizeof cndC.BendPos);
  std::memset(cndC.ShearPos, 0, sizeof cndC.ShearPos);
  DefaultBendCheckPositions(cndC.BendPos);
  DefaultShearCheckPositions(cndC.ShearPos);
  // Without a path the wheels are not regenerated; live loads are only marked as manual input.
  if (!hasPath)
    LoadCase.LiveLoadManual = 1;
  else
    RegenerateLiveLoadsAfterShapeChange(doc);
}

void RegenerateLiveLoadsAfterShapeChange(DocumentCore* doc) {
  // With regeneration on, wheels are rebuilt, box results are invalidated when doc is non-null and
  // the manual flag is cleared; otherwise the entered live loads stay and are flagged manual.
  if (LoadCase.RegenOnShapeChange) {
    RegenerateTLoadWheels(1);
    UpdateLiveLoadWheels();
    if (doc) doc->InvalidateBoxResults(BoxChangeResults);
    LoadCase.LiveLoadManual = 0;
  } else {
    LoadCase.LiveLoadManual = 1;
  }
}

int RunDesignCondCommand(const BoxDialogHost& host) {
  CDesignCondDlg dlg(host);
  dlg.m_data = DesignCond;
  // Both values are computed from the current data before the dialog opens, so it can warn before
  // a change is accepted.
  dlg.m_cellChangeLosses = CellCountResetLosses();
  dlg.m_loadCasesEntered = HasEnteredLoadCases(LoadCase) ? 1 : 0;
  const int result = dlg.RunModal();
  if (result != kIdOk) return result;
  // The copy is taken before DesignCond is overwritten; the cascade compares against it.
  const DesignCondRecord old = DesignCond;
  if (dlg.m_clearOffAxisNodal) optD.OffAxisAsNodal = 0;
  DesignCond = dlg.m_data;
  DesignCondChanges changes;
  changes.standard = dlg.m_standardChanged;
  changes.cellCount = dlg.m_cellCountChanged;
  changes.support = dlg.m_supportChanged;
  changes.rigid = dlg.m_rigidChanged;
  ApplyDesignCondCascade(old, changes, host.doc);
  return result;
}

int RunDimBoxCommand(const BoxDialogHost& host) {
  CSectionDimDlg dlg(host);
  dlg.m_data = DimBox;
  const int result = dlg.RunModal();
  if (result != kIdOk) return result;
  // CoverLink is taken on its own; the rest of the record and the cascade follow only when a
  // dimension value differs.
  if (dlg.m_data.CoverLink != DimBox.CoverLink) DimBox.CoverLink = dlg.m_data.CoverLink;
  if (DoublesDiffer(dlg.m_data.Dim, DimBox.Dim, kDimCount)) {
    // True when no box shape existed under the old dimensions.
    const bool shapeIsNew = HasBoxShape() != 1;
    DimBox = dlg.m_data;
    ApplyDimensionCascade(host.hasPath, host.doc, shapeIsNew);
  }
  return result;
}

int RunUnitWeightCommand(const BoxDialogHost& host) {
  return RunRecordDialog<CUnitWeightDlg>(host, MatUnitWeight);
}

int RunEarthPressureCommand(const BoxDialogHost& host) {
  CEarthPressureDlg dlg(host);
  dlg.m_data = EarthPressure;
  const int result = dlg.RunModal();
  if (result != kIdOk) return result;
  // Pavement or fill thickness changing beyond tolerance is what triggers live-load regeneration
  // below.
  const bool coverChanged = CompareTol(dlg.m_data.PavementThick, EarthPressure.PavementThick) != 0 ||
                            CompareTol(dlg.m_data.FillThick, EarthPressure.FillThick) != 0;
  EarthPressure = dlg.m_data;
  if (dlg.m_copySurcharge) {
    // With surcharges 5, 10 and 0, each approach slab's Surcharge becomes 15.
    const double total = EarthPressure.Surcharge[0] + EarthPressure.Surcharge[1] + EarthPressure.Surcharge[2];
    for (ApproachSlabRecord& slab : ApproachSlab) slab.Surcharge = total;
  }
  if (coverChanged) RegenerateLiveLoadsAfterShapeChange(host.doc);
  return result;
}

int RunAllowStressCommand(const BoxDialogHost& host) {
  return RunRecordDialog<CAllowStressDlg>(host, AllowStress);
}

int RunGroundSpringCommand(const BoxDialogHost& host) {
  CGroundSpringDlg dlg(host);
  // Only the three ground Kv values pass through the dialog; the other SupportSpring fields stay
  // untouched.
  for (int i = 0; i < 3; ++i) dlg.m_data.Kv[i] = SupportSpring.GroundKv[i];
  const int result = dlg.RunModal();
  if (result == kIdOk)
    for (int i = 0; i < 3; ++i) SupportSpring.GroundKv[i] = dlg.m_data.Kv[i];
  return result;
}

int RunDirectFoundationCommand(const BoxDialogHost& host) {
  return RunRecordDialog<CDirectFoundationDlg>(host, DirectFound);
}

int RunSiloPressureCommand(const BoxDialogHost& host) {
  return RunRecordDialog<CSiloPressureDlg>(host, SiloPressure);
}

int RunFrameDataCommand(const BoxDialogHost& host) {
  CFrameDataDlg dlg(host);
  FrameDataValues& v = dlg.m_data;
  v.Area[0] = FrameEdit.MidWall1A;
  v.Area[1] = FrameEdit.MidWall2A;
  v.Inertia[0] = FrameEdit.MidWall1I;
  v.Inertia[1] = FrameEdit.MidWall2I;
  v.Override = FrameEdit.UseMidWallProps;
  v.Restraint = FrameEdit.HorzRestraint;
  const int result = dlg.RunModal();
  if (result != kIdOk) return result;
  // The old values are kept so results are invalidated only when an override, the restraint or a
  // value actually changed, and only when doc is non-null.
  const FrameEditRecord old = FrameEdit;
  FrameEdit.MidWall1A = v.Area[0];
  FrameEdit.MidWall2A = v.Area[1];
  FrameEdit.MidWall1I = v.Inertia[0];
  FrameEdit.MidWall2I = v.Inertia[1];
  FrameEdit.UseMidWallProps = v.Override;
  FrameEdit.HorzRestraint = v.Restraint;
  const double a[] = {old.MidWall1A, old.MidWall2A, old.MidWall1I, old.MidWall2I};
  const double b[] = {FrameEdit.MidWall1A, FrameEdit.MidWall2A, FrameEdit.MidWall1I, FrameEdit.MidWall2I};
  if ((DoublesDiffer(a, b, 4) || old.UseMidWallProps != FrameEdit.UseMidWallProps ||
       old.HorzRestraint != FrameEdit.HorzRestraint) && host.doc)
    host.doc->InvalidateBoxResults(BoxChangeResults);
  return result;
}

int RunSupportSpringCommand(const BoxDialogHost& host) {
  return RunRecordDialog<CSupportSpringDlg>(host, SupportSpring);
}

int RunApproachSlabCommand(const BoxDialogHost& host) {
  CApproachSlabDlg dlg(host);
  // Both sides go in and come back together, only on OK.
  for (int s = 0; s < kApproachSlabSides; ++s) dlg.m_data[s] = ApproachSlab[s];
  const int result = dlg.RunModal();
  if (result == kIdOk)
    for (int s = 0; s < kApproachSlabSides; ++s) ApproachSlab[s] = dlg.m_data[s];
  return result;
}

// On OK the arrangement goes back; a new bar input method starts the wing walls' bars anew.
int RunRebarArrangeCommand(const BoxDialogHost& host) {
  CRebarArrangeDlg dlg(host);
  dlg.m_data = RebarArrange;
  const int result = dlg.RunModal();
  if (result != kIdOk) return result;
  // Read before the new arrangement is stored so the comparison below sees a change; used bars are
  // cleared before the new arrangement is stored.
  const int oldMethod = RebarArrange.InputMethod;
  if (dlg.m_clearUsedBars) {
    ClearBoxRebarUsed();
    ClearWingRebarUsed();
  }
  RebarArrange = dlg.m_data;
  if (RebarArrange.InputMethod != oldMethod)
    for (int w = 0; w < kWingCount; ++w) InitWingRebar(WingRebar[w], w % 2);
  return result;
}

// The options and the T-load table go in together and come back together on OK only.
int RunDesignOptionCommand(const BoxDialogHost& host) {
  CDesignOptionDlg dlg(host, 0);
  dlg.m_data = optD;
  dlg.m_wheelTable = WheelLoadTable;
  const int result = dlg.RunModal();
  if (result == kIdOk) {
    optD = dlg.m_data;
    WheelLoadTable = dlg.m_wheelTable;
  }
  return result;
}

const std::vector<BoxCommandEntry>& BoxInputCommandTable() {
  // Built once on the first call; the wing scaling entry is wrapped in a lambda to fix its second
  // argument at 0.
  static const std::vector<BoxCommandEntry> table = {
      {boxcmd::kDesignCond, RunDesignCondCommand},
      {boxcmd::kDimBox, RunDimBoxCommand},
      {boxcmd::kUnitWeight, RunUnitWeightCommand},
      {boxcmd::kEarthPressure, RunEarthPressureCommand},
      {boxcmd::kAllowStress, RunAllowStressCommand},
      {boxcmd::kGroundSpring, RunGroundSpringCommand},
      {boxcmd::kDirectFound, RunDirectFoundationCommand},
      {boxcmd::kSiloPressure, RunSiloPressureCommand},
      {boxcmd::kFrameData, RunFrameDataCommand},
      {boxcmd::kSupportSpring, RunSupportSpringCommand},
      {boxcmd::kApproachSlab, RunApproachSlabCommand},
      {boxcmd::kRebarArrange, RunRebarArrangeCommand},
      {boxcmd::kDesignOption, RunDesignOptionCommand},
      {boxcmd::kScaling, RunScalingCommand},
      {boxcmd::kWingScaling, [](const BoxDialogHost& host) { return RunWingScalingCommand(host, 0); }},
  };
  return table;
}

}  // namespace vek
