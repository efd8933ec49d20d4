/*
 * Each handler copies the global input it edits into its dialog, runs the dialog modally and
 * writes the edited data back only on OK, returning the end code either way. LoadInputCommandTable
 * maps the menu-command numbers to these handlers.
 */
#include "dialogs/box/LoadDialogCommands.h"

#include "dialogs/box/LiveLoadDlg.h"
#include "dialogs/box/LoadCaseDlg.h"
#include "dialogs/box/TemperatureDlg.h"
#include "dialogs/box/WaterLevelDlg.h"
#include "model/ApproachSlab.h"
#include "model/InputChecks.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"

namespace vek {

// On OK the cases go back; after 自動作成 the generated live loads replace the live loads.
int RunLoadCaseCommand(const BoxDialogHost& host) {
  CLoadCaseDlg dlg(host);
  dlg.m_data = LoadCase;
  // The generated live loads start from fresh records on every opening, so only an 自動作成 run in
  // this session can reach LiveLoad.
  for (LiveLoadRecord& rec : LiveLoadGen) InitLiveLoad(rec);
  const int result = dlg.RunModal();
  if (result == kIdOk) {
    LoadCase = dlg.m_data;
    if (dlg.m_autoCreated == 1) {
      for (int i = 0; i < kLiveLoadCaseCount; ++i) LiveLoad[i] = LiveLoadGen[i];
      UpdateLiveLoadWheels();
    }
  }
  return result;
}

int RunOuterWaterCommand(const BoxDialogHost& host) {
  COuterWaterDlg dlg(host);
  dlg.m_data = WaterLevel.WaterOutHeight;
  dlg.m_limit = OuterWaterLimit();
  const int result = dlg.RunModal();
  if (result == kIdOk) WaterLevel.WaterOutHeight = dlg.m_data;
  return result;
}

int RunInnerWaterCommand(const BoxDialogHost& host) {
  CInnerWaterDlg dlg(GetCellCount(), host);
  dlg.m_data = WaterLevel;
  // The inner-water dialog gets the cell count, and DimBox.Dim[1] as its limit.
  dlg.m_limit = DimBox.Dim[1];
  const int result = dlg.RunModal();
  if (result == kIdOk) {
    // This dialog never changes the external level.
    const double outer = WaterLevel.WaterOutHeight;
    WaterLevel = dlg.m_data;
    WaterLevel.WaterOutHeight = outer;
  }
  return result;
}

// The seven cases and the approach-slab choices of the left slab in; on OK the cases back
// and each choice into both slabs.
int RunLiveLoadCommand(const BoxDialogHost& host) {
  CLiveLoadDlg dlg(0, host);
  for (int i = 0; i < kLiveLoadCaseCount; ++i) {
    dlg.m_data.cases[i] = LiveLoad[i];
    // Only the left slab's choices are shown to the dialog.
    dlg.m_data.approach[i] = ApproachSlab[0].LiveCase[i];
  }
  const int result = dlg.RunModal();
  // Cancel leaves LiveLoad, the slabs and LoadCase.LiveLoadManual untouched.
  if (result != kIdOk) return result;
  for (int i = 0; i < kLiveLoadCaseCount; ++i) {
    LiveLoad[i] = dlg.m_data.cases[i];
    for (ApproachSlabRecord& slab : ApproachSlab) slab.LiveCase[i] = dlg.m_data.approach[i];
  }
  // This handler only sets LiveLoadManual to 1 and does not clear it.
  if (dlg.m_casesTakenOver) LoadCase.LiveLoadManual = 1;
  return result;
}

int RunTemperatureCommand(const BoxDialogHost& host) {
  CTemperatureDlg dlg(host);
  dlg.m_data = TempLoad;
  const int result = dlg.RunModal();
  if (result == kIdOk) TempLoad = dlg.m_data;
  return result;
}

const std::vector<BoxCommandEntry>& LoadInputCommandTable() {
  // Built on the first call and shared afterwards; five commands are mapped.
  static const std::vector<BoxCommandEntry> table = {
      {boxcmd::kLoadCase, RunLoadCaseCommand},
      {boxcmd::kOuterWater, RunOuterWaterCommand},
      {boxcmd::kInnerWater, RunInnerWaterCommand},
      {boxcmd::kTempLoad, RunTemperatureCommand},
      {boxcmd::kLiveLoad, RunLiveLoadCommand},
  };
  return table;
}

}  // namespace vek
