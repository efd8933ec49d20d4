// The allowable stresses of the wing walls (ｳｨﾝｸﾞ > 許容応力度): the concrete strength typed
// or chosen from the presets of the wing standard (a preset fills the allowables from the
// same standard's table), the allowable stresses and the modular ratio.
#pragma once

#include "dialogs/box/BoxInputDlg.h"
#include "model/WingRecords.h"

namespace vek {

enum WingAllowIds : int {
  IdcWingAllowSck = 1090,
  IdcWingAllowSca = 1092,
  IdcWingAllowTau = 1093,
  IdcWingAllowN = 1094,
  IdcWingAllowSsa = 1095,
  IdcWingAllowSsaAnchor = 1100,
  IdcWingAllowSsaWind = 1104,
  IdcWingAllowReset = 1065,
  IdcWingAllowPrev = 1066,
  IdcWingAllowNext = 1067,
};

class CWingAllowStressDlg : public CBoxInputDlg {
 public:
  explicit CWingAllowStressDlg(const BoxDialogHost& host);

  WingAllowRecord m_data{};
  WingAllowRecord m_dataAtInit{};
  WingAllowRecord m_dataBeforeReset{};

  int SaveAndClose(int endCode) override;

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  int PrevCommand() override;
  int NextCommand() override;
  void OnReset() override;
  void ShowValues() override;

 private:
  void ReadControls();
  void ShowEdits(bool onlyChanged);
  int units_;
  int standard_;
};

}  // namespace vek
