// ｽﾀｰﾗｯﾌﾟ: at every shear check position the shear stress τ beside its two allowables
// (τa1·α, the concrete alone; τa2, the upper limit) and the stirrup area A_w that each of the
// four candidate spacings needs, and the verdict of the shear check (that of the results tree
// and the shear-stress dialog); a row whose verdict fails is red.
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
