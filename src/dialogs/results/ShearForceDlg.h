// せん断 results at the shear check positions, one dialog in two views: the design shear
// forces (M, N, S that the shear check used; read-only) and the shear stresses (α, S, τ, τa,
// a row red where τ exceeds τa).  In the shear-stress view the engineer may type another
// increase factor α per position; 再計算 or OK then stores the typed factors and reruns the
// shear check.  Opening and closing without a change leaves every result as it was.  After a
// recheck the handler redraws the results tree (DocumentCore::RefreshViews) without marking
// the document modified: the shear results are not saved with the project.
#pragma once

#include <memory>

#include "dialogs/results/ResultDlg.h"

namespace vek {

enum ShearForceIds : int { IdcShearRecalc = 1282 };

class CShearForceDlg : public CResultGridDlg {
 public:
  // mode 0 design shear forces, 1 shear stresses.
  CShearForceDlg(int mode, const BoxDialogHost& host);
  // Set once a recheck ran (再計算 or OK after a change).
  bool Recalculated() const { return recalculated_ != 0; }
  int RowCount() const;

 protected:
  void OnInitDialog() override;
  void Fill() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;
  int PrevCommand() const override;
  int NextCommand() const override;
  int LeftButton() const override { return IdcShearRecalc; }

 private:
  // Writes the rows (values and, in the shear-stress view, colours).
  void FillRows();
  // The factors the grid shows now, by block and end section (positions not listed keep the
  // stored factor).
  void ShownFactors(double factors[2][20]) const;
  // 1 when every factor typed (differing from the baseline) is 0 (derived again) or within
  // the range its method can give (ShearIncreaseFactorRange); else shows the range message,
  // puts the current cell on the first factor outside it and returns 0.
  int FactorsInRange();
  // Stores the shown factors and reruns the shear check when they differ from the baseline;
  // returns 1 when it did.
  int ApplyChangedFactors(const char* message);

  int mode_;
  int units_;
  int cells_;
  int variant_;
  bool allCombinations_;
  int recalculated_ = 0;
  double baseline_[2][20]{};  // the factors shown at opening or after the last recheck
};

}  // namespace vek
