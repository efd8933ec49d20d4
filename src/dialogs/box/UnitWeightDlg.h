// The unit weights of the materials (条件 > 単位重量): pavement, soil above and below the
// groundwater, reinforced concrete and water.  In the conditions chain between the
// allowable stresses and the rebar arrangement.
#pragma once

#include "dialogs/box/BoxInputDlg.h"
#include "model/MaterialRecords.h"

namespace vek {

enum UnitWeightIds : int {
  IdcWeightFirst = 1501,  // 1501..1505: pavement, soil above, soil below, RC, water
  IdcWeightUnitFirst = 1506,
  IdcWeightReset = 1511,
  IdcWeightPrev = 1512,
  IdcWeightNext = 1513,
};

// The range of unit weight i (0..4) in the unit system (0 SI, 1 conventional).
void UnitWeightRange(int i, int unitSystem, double& min, double& max);

class CUnitWeightDlg : public CBoxInputDlg {
 public:
  explicit CUnitWeightDlg(const BoxDialogHost& host);

  MatUnitWeightRecord m_data{};
  MatUnitWeightRecord m_dataAtInit{};
  MatUnitWeightRecord m_dataBeforeReset{};

  int SaveAndClose(int endCode) override;

 protected:
  void OnInitDialog() override;
  int PrevCommand() override;
  int NextCommand() override;
  void OnReset() override;
  void ShowValues() override;

 private:
  void ReadControls();
  int ValidateInput();
  int units_;
};

}  // namespace vek
