/*
 * Runs each wing input dialog modally on copies of the global wing records and writes the copies
 * back only when the dialog returns OK. The condition and shape commands then keep dependent
 * records consistent: check sections beyond a changed count are zeroed, the used rebar is cleared,
 * and a switched-off wing's sections are reinitialised. The used-rebar command saves and restores
 * every used-rebar array around its dialog, because the dialog may rewrite them itself. It then
 * stores only the edited set and recalculates the wings when the dialog reports that this is
 * needed.
 */
#include "dialogs/wing_long/WingCommands.h"

#include <algorithm>
#include <cstring>

#include "dialogs/wing_long/WingAllowDlg.h"
#include "dialogs/wing_long/WingCondDlg.h"
#include "dialogs/wing_long/WingRebarDlg.h"
#include "dialogs/wing_long/WingSectionDlg.h"
#include "dialogs/wing_long/WingShapeDlg.h"
#include "dialogs/wing_long/WingStressDlg.h"
#include "dialogs/wing_long/WingUsedRebarDlg.h"
#include "dialogs/wing_long/WingWindDlg.h"
#include "calc/wing/WingCalc.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/ResultFlags.h"
#include "model/WingRecords.h"

namespace vek {

int RunWingCondCommand(const BoxDialogHost& host, int initialTab) {
  const bool nexco = DesignCond.WingStandard == StandardNexco;
  CWingCondDlg dlg(host, initialTab);
  // The counts and corner switches from before the edit, needed after OK to find which sections to
  // clear and whether the used rebar must go.
  int oldCount[kWingCount];
  int oldCorner[kWingCount];
  for (int w = 0; w < kWingCount; ++w) {
    dlg.m_data[w] = WingCond[w];
    oldCount[w] = WingCond[w].ArbPosCount;
    oldCorner[w] = WingCond[w].CornerCheck;
    dlg.m_slope[w] = WingSlope[w];
  }
  dlg.m_liveLoad = WingLiveLoad;
  const int result = dlg.RunModal();
  if (result != kIdOk) return result;
  // The slope and live-load pages exist only in the NEXCO layout, so only that layout copies their
  // values back.
  if (nexco) {
    for (int w = 0; w < kWingCount; ++w) WingSlope[w] = dlg.m_slope[w];
    WingLiveLoad = dlg.m_liveLoad;
  }
  // NEXCO wings keep the root in entry 0, so position k is entry k + 1 there.
  const int shift = nexco ? 1 : 0;
  for (int w = 0; w < kWingCount; ++w) {
    WingCond[w] = dlg.m_data[w];
    // The positions between the old and the new count start empty either way: a lowered
    // count leaves no stale section behind, a raised one shows no forgotten values.
    const int lo = std::min(oldCount[w], WingCond[w].ArbPosCount);
    const int hi = std::max(oldCount[w], WingCond[w].ArbPosCount);
    // Example: a NEXCO wing whose count is lowered from 2 to 0 gives lo 0 and hi 2. k then runs
    // from 1 to 2, and entries 2 and 3 are zeroed; the other layout zeroes entries 1 and 2. Equal
    // counts clear nothing.
    for (int k = lo + 1; k <= hi; ++k) {
      const int e = k + shift;
      // Entries that fall outside the section arrays are skipped rather than written.
      if (e < 0 || e >= kWingSectionMax) continue;
      WingSection[w].SecDist[e] = 0.0;
      WingSection[w].ArbMoment[e] = 0.0;
      WingSection[w].ArbShear[e] = 0.0;
    }
  }
  for (int w = 0; w < kWingCount; ++w) {
    // A change in any one wing clears the used rebar of all wings, and it is cleared only once.
    if (WingCond[w].ArbPosCount != oldCount[w] || (nexco && WingCond[w].CornerCheck != oldCorner[w])) {
      ClearWingRebarUsed();
      break;
    }
  }
  return result;
}

int RunWingShapeCommand(const BoxDialogHost& host, int initialTab) {
  CWingShapeDlg dlg(host, initialTab);
  for (int w = 0; w < kWingCount; ++w) dlg.m_data[w] = DimWing[w];
  const int result = dlg.RunModal();
  if (result != kIdOk) return result;
  for (int w = 0; w < kWingCount; ++w) {
    DimWing[w] = dlg.m_data[w];
    // A wing switched off in the dialog has its check sections reinitialised. A NEXCO wing left on
    // gets section entry 1 set to its haunch dimension, so that entry follows any shape change.
    if (!dlg.m_useWing[w])
      InitWingSection(WingSection[w], 0);
    else if (DesignCond.WingStandard == StandardNexco)
      WingSection[w].SecDist[1] = DimWing[w].Dim[WingHaunch];
  }
  return result;
}

int RunWingAllowCommand(const BoxDialogHost& host) {
  CWingAllowStressDlg dlg(host);
  dlg.m_data = WingAllow;
  const int result = dlg.RunModal();
  // One record serves all wings, so there is no per-wing loop here.
  if (result == kIdOk) WingAllow = dlg.m_data;
  return result;
}

int RunWingWindCommand(const BoxDialogHost& host, int initialTab) {
  CWingWindDlg dlg(host, initialTab);
  for (int w = 0; w < kWingCount; ++w) dlg.m_data[w] = WingWind[w];
  const int result = dlg.RunModal();
  if (result != kIdOk) return result;
  for (int w = 0; w < kWingCount; ++w) WingWind[w] = dlg.m_data[w];
  return result;
}

int RunWingSectionCommand(const BoxDialogHost& host, int initialTab) {
  CWingSectionDlg dlg(host, initialTab);
  for (int w = 0; w < kWingCount; ++w) dlg.m_data[w] = WingSection[w];
  const int result = dlg.RunModal();
  if (result != kIdOk) return result;
  for (int w = 0; w < kWingCount; ++w) WingSection[w] = dlg.m_data[w];
  return result;
}

int RunWingRebarCommand(const BoxDialogHost& host) {
  CWingRebarDlg dlg(host);
  for (int w = 0; w < kWingCount; ++w) dlg.m_data[w] = WingRebar[w];
  const int result = dlg.RunModal();
  if (result != kIdOk) return result;
  for (int w = 0; w < kWingCount; ++w) WingRebar[w] = dlg.m_data[w];
  return result;
}

int RunWingUsedRebarCommand(const BoxDialogHost& host, int mode) {
  // The automatic arrangement works on the records themselves: keep them to put back.
  WingRebarSection used[kWingCount][kWingSectionMax], added[kWingCount][kWingSectionMax];
  WingCornerRebar corners[kWingCount];
  // The copies are taken before the dialog is built, because an automatic arrangement inside the
  // dialog can write into these globals while it runs.
  std::memcpy(used, WingRebarUsed, sizeof used);
  std::memcpy(added, WingRebarUsedAdd, sizeof added);
  std::memcpy(corners, WingCornerRebarUsed, sizeof corners);
  CWingUsedRebarDlg dlg(host, mode, 0);
  // Mode 0 edits the normal bars and every other mode starts from the added set. The corner bars
  // are passed in every mode.
  std::memcpy(dlg.m_sections, mode == 0 ? WingRebarUsed : WingRebarUsedAdd, sizeof dlg.m_sections);
  std::memcpy(dlg.m_corners, WingCornerRebarUsed, sizeof dlg.m_corners);
  const int result = dlg.RunModal();
  // The globals are restored on every outcome. Cancel therefore leaves all three arrays as they
  // were, and OK starts from the old state before storing the one edited set.
  std::memcpy(WingRebarUsed, used, sizeof used);
  std::memcpy(WingRebarUsedAdd, added, sizeof added);
  std::memcpy(WingCornerRebarUsed, corners, sizeof corners);
  if (result != kIdOk) return result;
  // Mode 3 stores only the corners, mode 0 the normal bars, and modes 1 and 2 the added bars.
  if (mode == 3) {
    std::memcpy(WingCornerRebarUsed, dlg.m_corners, sizeof dlg.m_corners);
  } else {
    std::memcpy(mode == 0 ? WingRebarUsed : WingRebarUsedAdd, dlg.m_sections, sizeof dlg.m_sections);
  }
  bool recalc = false;
  // A nonzero flag for any wing triggers a single recalculation of all wings.
  for (int flag : dlg.m_recalcNeeded) recalc = recalc || flag;
  if (recalc) {
    // The wings again with the user's bars.
    RunWingCalculation(1);
    // The results are marked valid after the recalculation, and the document, when there is one,
    // is told that the data changed.
    ResultFlags.WingResultsValid = 1;
    if (host.doc) host.doc->NotifyDataChanged(0);
  }
  return result;
}

int RunWingStressCommand(int mode) {
  // Display only: no record is copied in or out.
  CWingStressDlg dlg(mode, 0);
  return dlg.RunModal();
}

}  // namespace vek
