/*
 * Maps each result command number to a handler that builds the matching result dialog, fills it
 * from the global result and model records, runs it modally and returns the dialog's end code.
 * Most handlers only open a view. The approach-slab rebar and used-rebar handlers also write the
 * edited values back on OK, notify the document through host.doc, and may redesign slabs or rerun
 * the stress calculation. Helpers in the anonymous namespaces let one dialog class serve several
 * commands through a mode or a pair of neighbour commands. host.doc and the host's post callbacks
 * are tested before every use.
 */
#include "dialogs/results/ResultCommands.h"

#include <cstring>

#include "dialogs/results/AnchoragePosDlg.h"
#include "dialogs/results/BearingDlg.h"
#include "dialogs/results/BendForceDlg.h"
#include "dialogs/results/BendStressDlg.h"
#include "dialogs/results/ForceDiagramDlg.h"
#include "dialogs/results/LoadDiagramDlg.h"
#include "dialogs/results/ReactionDlg.h"
#include "dialogs/results/RebarQuantityDlg.h"
#include "dialogs/results/ShearForceDlg.h"
#include "dialogs/results/SlabRebarDlg.h"
#include "dialogs/results/StirrupDlg.h"
#include "dialogs/results/UpliftDlg.h"
#include "dialogs/results/UsedRebarDlg.h"
#include "calc/CalcDriver.h"
#include "calc/design/Anchorage.h"
#include "calc/loads/ApproachSlabLoads.h"
#include "model/ApproachSlab.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/ResultPredicates.h"
#include "platform/gui/MessageBox.h"

namespace vek {

// Built once, on the first call; the static lives for the whole program, so the returned reference
// stays valid. Two entries, kUsedRebarSlab and boxcmd::kSlabRebar, reach the same slab dialog with
// different neighbours.
const std::vector<BoxCommandEntry>& ResultCommandTable() {
  static const std::vector<BoxCommandEntry> table = {
      {resultcmd::kBendStress, RunBendStressCommand},
      {resultcmd::kBendForce, RunBendForceCommand},
      {resultcmd::kBearing, RunBearingCommand},
      {resultcmd::kShearForce, RunShearForceCommand},
      {resultcmd::kShearStress, RunShearStressCommand},
      {resultcmd::kStirrup, RunStirrupCommand},
      {resultcmd::kUplift, RunUpliftCommand},
      {resultcmd::kAnchorPos, RunAnchorPosCommand},
      {resultcmd::kMaxRebar, RunMaxRebarCommand},
      {resultcmd::kMinRebar, RunMinRebarCommand},
      {resultcmd::kUsedRebarSlab, RunSlabRebarCommand},
      {boxcmd::kSlabRebar, RunSlabRebarInputCommand},
      {resultcmd::kSlabReaction, RunSlabReactionCommand},
      {resultcmd::kGroundReaction, RunGroundReactionCommand},
      {resultcmd::kPileReaction, RunPileReactionCommand},
      {resultcmd::kUsedRebarCorner, RunUsedRebarCornerCommand},
      {resultcmd::kUsedRebarSpan, RunUsedRebarSpanCommand},
      {resultcmd::kForceDiagram, RunForceDiagramCommand},
      {resultcmd::kLoadDiagram, RunLoadDiagramCommand},
  };
  return table;
}

int RunBendStressCommand(const BoxDialogHost& host) {
  CBendStressDlg dlg(host);
  return dlg.RunModal();
}

int RunBendForceCommand(const BoxDialogHost& host) {
  CBendForceDlg dlg(host, 0);
  // Each check array is copied whole into the dialog's data before it shows; the destination's
  // sizeof sets the byte count, so every source must be at least that large.
  std::memcpy(dlg.m_data.cornerOut, CheckCornerOut, sizeof dlg.m_data.cornerOut);
  std::memcpy(dlg.m_data.cornerIn, CheckCornerIn, sizeof dlg.m_data.cornerIn);
  std::memcpy(dlg.m_data.extra, CheckExtra, sizeof dlg.m_data.extra);
  std::memcpy(dlg.m_data.spanOut, CheckSpanOut, sizeof dlg.m_data.spanOut);
  std::memcpy(dlg.m_data.spanIn, CheckSpanIn, sizeof dlg.m_data.spanIn);
  return dlg.RunModal();
}

int RunForceDiagramCommand(const BoxDialogHost& host) {
  CForceDiagramDlg dlg(host, 0);
  return dlg.RunModal();
}

int RunLoadDiagramCommand(const BoxDialogHost& host) {
  CLoadDiagramDlg dlg(host);
  return dlg.RunModal();
}

int RunBearingCommand(const BoxDialogHost& host) {
  CBearingDlg dlg(host, 0);
  return dlg.RunModal();
}

int RunShearForceCommand(const BoxDialogHost& host) {
  CShearForceDlg dlg(0, host);
  return dlg.RunModal();
}

int RunShearStressCommand(const BoxDialogHost& host) {
  // Mode 1 makes the shear-force dialog the shear-stress view. Only a recheck done there redraws
  // the views, and the document is not marked changed.
  CShearForceDlg dlg(1, host);
  const int end = dlg.RunModal();
  if (dlg.Recalculated() && host.doc) host.doc->RefreshViews();
  return end;
}

int RunStirrupCommand(const BoxDialogHost& host) {
  CStirrupDlg dlg(host);
  return dlg.RunModal();
}

int RunUpliftCommand(const BoxDialogHost& host) {
  CUpliftDlg dlg(host);
  return dlg.RunModal();
}

int RunAnchorPosCommand(const BoxDialogHost& host) {
  CAnchoragePosDlg dlg(host);
  for (int i = 0; i < 20; ++i) {
    // All 20 slots are filled; the cutoff is scaled by 10 (cm to mm), so 12.5 becomes 125.
    dlg.m_position[i] = AnchorResult[i].GoverningCutoff * 10.0;
    dlg.m_outerBars[i] = AnchorResult[i].OuterBars;
  }
  return dlg.RunModal();
}

int RunMaxRebarCommand(const BoxDialogHost& host) {
  CRebarQuantityDlg dlg(host, RebarQuantity::Maximum);
  return dlg.RunModal();
}

int RunMinRebarCommand(const BoxDialogHost& host) {
  CRebarQuantityDlg dlg(host, RebarQuantity::Minimum);
  return dlg.RunModal();
}

namespace {

// Shared by both slab rebar commands, which differ only in the commands that 前 and 次 post. Side s
// and face f share one flat slot 2*s+f, so side 1 face 0 is slot 2.
int RunSlabRebar(const BoxDialogHost& host, int prev, int next) {
  CSlabRebarDlg dlg(host);
  dlg.m_prevCommand = prev;
  dlg.m_nextCommand = next;
  for (int side = 0; side < 2; ++side) {
    // Only a Present value of exactly 1 shows the side as used.
    dlg.m_used[side] = ApproachSlab[side].Present == 1;
    dlg.m_thick[side] = ApproachSlab[side].SlabThick;
    for (int face = 0; face < 2; ++face) {
      dlg.m_dia[2 * side + face] = ApproachSlab[side].BarDia[face];
      dlg.m_pitch[2 * side + face] = ApproachSlab[side].BarPitch[face];
      dlg.m_cover[2 * side + face] = ApproachSlab[side].BarCover[face];
    }
  }
  const int end = dlg.RunModal();
  // Any ending other than OK returns before the write-back, so the slab records keep their values.
  if (end != kIdOk) return end;
  bool changed = false;
  for (int side = 0; side < 2; ++side)
    for (int face = 0; face < 2; ++face) {
      const int i = 2 * side + face;
      // changed accumulates over all four slots: once it is true, the short circuit skips the
      // comparisons, but the assignments below still run for every slot. Thickness and use are
      // shown but not written back.
      changed = changed || ApproachSlab[side].BarDia[face] != dlg.m_dia[i] || ApproachSlab[side].BarPitch[face] != dlg.m_pitch[i] ||
                ApproachSlab[side].BarCover[face] != dlg.m_cover[i];
      ApproachSlab[side].BarDia[face] = dlg.m_dia[i];
      ApproachSlab[side].BarPitch[face] = dlg.m_pitch[i];
      ApproachSlab[side].BarCover[face] = dlg.m_cover[i];
    }
  // The bars are project data: a change must not be lost on closing without saving.
  if (changed && host.doc) host.doc->NotifyDataChanged(1);
  // The stored check of a designed slab is that of its stored bars: the results tree and the
  // report judge the bars the dialog showed.
  if (changed && ResultFlags.BoxResultsValid) {
    // Only sides that are already designed are redesigned, and only when the box results were
    // valid before the edit.
    for (int side = 0; side < 2; ++side)
      if (IsApproachSlabDesigned(side)) DesignApproachSlab(side);
    if (host.doc) host.doc->RefreshViews();
  }
  return end;
}

}  // namespace

int RunSlabRebarCommand(const BoxDialogHost& host) {
  return RunSlabRebar(host, resultcmd::kUsedRebarSpan, resultcmd::kShearForce);
}

int RunSlabRebarInputCommand(const BoxDialogHost& host) {
  // The support type is read when the command runs, so 次 follows the current support choice.
  return RunSlabRebar(host, boxcmd::kApproachSlab, boxcmd::SupportDialogCommand(GetSupportType()));
}

namespace {

int RunReaction(const BoxDialogHost& host, int mode, const ReactionRecord (&records)[kEarthCases][kReactionCombinations]) {
  CReactionDlg dlg(host, mode, 0);
  // The whole reaction array is copied, one record per earth case and combination.
  std::memcpy(dlg.m_data.records, records, sizeof dlg.m_data.records);
  // CaseCount is clamped to 0..kReactionCombinations: a negative count gives no names, and a
  // larger count gives only the first kReactionCombinations names. strnlen stops each name at its
  // array end even when it lacks a terminator.
  const int cases = LoadCase.CaseCount < 0 ? 0 : LoadCase.CaseCount > kReactionCombinations ? kReactionCombinations : LoadCase.CaseCount;
  for (int c = 0; c < cases; ++c)
    dlg.m_data.names.emplace_back(LoadCase.CaseName[c], strnlen(LoadCase.CaseName[c], sizeof LoadCase.CaseName[c]));
  return dlg.RunModal();
}

}  // namespace

int RunSlabReactionCommand(const BoxDialogHost& host) { return RunReaction(host, 0, SlabReaction); }
int RunGroundReactionCommand(const BoxDialogHost& host) { return RunReaction(host, 1, GroundReaction); }
int RunPileReactionCommand(const BoxDialogHost& host) { return RunReaction(host, 0, SlabReaction); }

namespace {

// Mode 0 is the corner, mode 1 the span. The records are loaded before the dialog shows and stored
// back only on OK.
int RunUsedRebar(const BoxDialogHost& host, int mode) {
  CUsedRebarDlg dlg(mode, host);
  LoadUsedRebar(dlg.m_data, mode);
  const int end = dlg.RunModal();
  if (end != kIdOk) return end;
  StoreUsedRebar(dlg.m_data, mode);
  // Outcome 1 only marks the stress check pending. Outcome 2 asks for an immediate recheck, which
  // validates the covers, then the bar sizes, before calculating.
  if (dlg.Outcome() == 1) ResultFlags.StressCheckPending = 1;
  if (dlg.Outcome() == 2) {
    int row = 0, column = 0;
    std::string message, field;
    // A nonzero code means a cover was refused. code, row and column locate the field, so
    // postRefused can open the arrangement on it; with only postCommand, the arrangement opens
    // without a field.
    if (const int code = CheckRebarCovers(RebarArrange, row, column, message, field)) {
      ResultFlags.StressCheckPending = 1;
      ShowMessageBox("鉄筋かぶりデータに関して、データが不正です。データを確認して下さい。");
      // The arrangement opens on the cover refused.
      if (host.postRefused)
        host.postRefused(boxcmd::kRebarArrange, RebarCoverField(code, row, column));
      else if (host.postCommand)
        host.postCommand(boxcmd::kRebarArrange);
      return end;
    }
    // The stresses are calculated for the bars as they stand: a diameter outside the bar table
    // (one the project file brought) is refused, named, and the check stays pending.
    CalcInputFault fault;
    if (!CheckUsedRebarSizes(fault)) {
      ResultFlags.StressCheckPending = 1;
      ShowMessageBox(fault.message, fault.field);
      if (host.doc) host.doc->NotifyDataChanged(0);
      return end;
    }
    // Pending is cleared before the run, so a successful calculation leaves it at 0, and a failure
    // sets it again.
    ResultFlags.StressCheckPending = 0;
    if (RunBoxCalculation(CalcStressesOnly) != CalcOk) {
      ResultFlags.StressCheckPending = 1;
      ShowMessageBox(CalcFailureMessage(), {}, kBoxIconWarning);
    }
  }
  // Reached for outcomes other than 2, and for outcome 2 after the calculation, whether it
  // succeeded or failed.
  if (host.doc) host.doc->NotifyDataChanged(0);
  return end;
}

}  // namespace

int RunUsedRebarCornerCommand(const BoxDialogHost& host) { return RunUsedRebar(host, 0); }
int RunUsedRebarSpanCommand(const BoxDialogHost& host) { return RunUsedRebar(host, 1); }

}  // namespace vek
