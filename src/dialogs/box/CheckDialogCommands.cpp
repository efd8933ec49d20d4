#include "dialogs/box/CheckDialogCommands.h"

#include <cstring>
#include <string>

#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/AnchorCondDlg.h"
#include "dialogs/box/CheckMethodDlg.h"
#include "dialogs/box/DeadLoadDlg.h"
#include "dialogs/box/LoadDialogCommands.h"
#include "model/LoadInput.h"
#include "dialogs/box/MemberLengthDlg.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/CheckMethod.h"
#include "model/RebarArrange.h"

namespace vek {

// On OK both records go back; a change of the bending positions to or from the haunch ends
// with the diagonals (the only type with the four diagonal check sections) clears the bars
// set by hand for the check sections.
int RunCheckMethodCommand(const BoxDialogHost& host) {
  CCheckMethodDlg dlg(host);
  dlg.m_data.c = cndC;
  dlg.m_data.s = StirrupCond;
  const int typeBefore = cndC.BendPosType;
  const int result = dlg.RunModal();
  if (result == kIdOk) {
    cndC = dlg.m_data.c;
    StirrupCond = dlg.m_data.s;
    if ((typeBefore == 1) != (cndC.BendPosType == 1)) ClearBoxRebarUsed();
  }
  return result;
}

namespace {

const char* const kCellWords[3] = {"単", "２", "３"};

// The moment shifts (mode 1) or rigid-zone lengths (mode 2) of DimBox, back on OK.
int RunMemberLengthCommand(const BoxDialogHost& host, int mode) {
  CMemberLengthDlg dlg(mode, host);
  const int cells = GetCellCount();
  dlg.m_caption = std::string(kCellWords[cells >= 1 && cells <= 3 ? cells - 1 : 0]) +
                  (mode == 1 ? "連ﾎﾞｯｸｽのﾓｰﾒﾝﾄｼﾌﾄ量変更" : "連ﾎﾞｯｸｽの剛域寸法変更");
  double* table = mode == 1 ? DimBox.MomentShift : DimBox.DimRigid;
  std::memcpy(dlg.m_data, table, sizeof dlg.m_data);
  const int result = dlg.RunModal();
  if (result == kIdOk) std::memcpy(table, dlg.m_data, sizeof dlg.m_data);
  return result;
}

}  // namespace

int RunAnchorCondCommand(const BoxDialogHost& host) {
  CAnchorCondDlg dlg(host);
  dlg.m_data = AnchorCond;
  const int result = dlg.RunModal();
  if (result == kIdOk) AnchorCond = dlg.m_data;
  return result;
}

// Both sets go in and come back on OK; the pages invalidate what changed.
int RunArbDeadLoadCommand(const BoxDialogHost& host) {
  CDeadLoadDlg dlg(0, host);
  for (int i = 0; i < kDeadLoadSets; ++i) dlg.m_data[i] = ArbDeadLoad[i];
  const int result = dlg.RunModal();
  if (result == kIdOk)
    for (int i = 0; i < kDeadLoadSets; ++i) ArbDeadLoad[i] = dlg.m_data[i];
  return result;
}

int RunMomentShiftCommand(const BoxDialogHost& host) { return RunMemberLengthCommand(host, 1); }
int RunRigidZoneCommand(const BoxDialogHost& host) { return RunMemberLengthCommand(host, 2); }

const std::vector<BoxCommandEntry>& CheckInputCommandTable() {
  static const std::vector<BoxCommandEntry> table = {
      {boxcmd::kCheckMethod, RunCheckMethodCommand},
      {boxcmd::kMomentShift, RunMomentShiftCommand},
      {boxcmd::kRigidZone, RunRigidZoneCommand},
      {boxcmd::kAnchorCond, RunAnchorCondCommand},
      {boxcmd::kArbDeadLoad, RunArbDeadLoadCommand},
  };
  return table;
}

}  // namespace vek
