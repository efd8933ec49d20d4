// 浮き上がり: the safety factor against uplift found by the calculation against the allowable
// one, judged "OK" or "OUT" (red).
#pragma once

#include "dialogs/results/ResultDlg.h"

namespace vek {

class CUpliftDlg : public CResultGridDlg {
 public:
  explicit CUpliftDlg(const BoxDialogHost& host);

 protected:
  void OnInitDialog() override;
  void Fill() override;
  int PrevCommand() const override;
  int NextCommand() const override { return 0; }
};

}  // namespace vek
