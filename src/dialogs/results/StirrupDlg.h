// ｽﾀｰﾗｯﾌﾟ: at every shear check position the shear stress against its allowable and the
// stirrup area A_w that each of the four candidate spacings needs; a row whose τ exceeds τa
// is red.
#pragma once

#include "dialogs/results/ResultDlg.h"

namespace vek {

class CStirrupDlg : public CResultGridDlg {
 public:
  explicit CStirrupDlg(const BoxDialogHost& host);
  int RowCount() const;

 protected:
  void OnInitDialog() override;
  void Fill() override;
  int PrevCommand() const override;
  int NextCommand() const override;

 private:
  int units_;
  int cells_;
  int variant_;
};

}  // namespace vek
