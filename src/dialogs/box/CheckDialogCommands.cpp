#include "dialogs/box/CheckDialogCommands.h"

#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/CheckMethodDlg.h"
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

const std::vector<BoxCommandEntry>& CheckInputCommandTable() {
  static const std::vector<BoxCommandEntry> table = {
      {boxcmd::kCheckMethod, RunCheckMethodCommand},
  };
  return table;
}

}  // namespace vek
