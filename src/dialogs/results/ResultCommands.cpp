#include "dialogs/results/ResultCommands.h"

#include <cstring>

#include "dialogs/results/BendForceDlg.h"
#include "dialogs/results/BendStressDlg.h"

namespace vek {

const std::vector<BoxCommandEntry>& ResultCommandTable() {
  static const std::vector<BoxCommandEntry> table = {
      {resultcmd::kBendStress, RunBendStressCommand},
      {resultcmd::kBendForce, RunBendForceCommand},
  };
  return table;
}

int RunBendStressCommand(const BoxDialogHost& host) {
  CBendStressDlg dlg(host);
  return dlg.RunModal();
}

int RunBendForceCommand(const BoxDialogHost& host) {
  CBendForceDlg dlg(host, 0);
  std::memcpy(dlg.m_data.cornerOut, CheckCornerOut, sizeof dlg.m_data.cornerOut);
  std::memcpy(dlg.m_data.cornerIn, CheckCornerIn, sizeof dlg.m_data.cornerIn);
  std::memcpy(dlg.m_data.extra, CheckExtra, sizeof dlg.m_data.extra);
  std::memcpy(dlg.m_data.spanOut, CheckSpanOut, sizeof dlg.m_data.spanOut);
  std::memcpy(dlg.m_data.spanIn, CheckSpanIn, sizeof dlg.m_data.spanIn);
  return dlg.RunModal();
}

}  // namespace vek
