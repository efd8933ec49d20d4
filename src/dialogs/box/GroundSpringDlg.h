// The ground springs under the bottom slab (条件 > 支持条件 > 地盤バネ): one vertical spring
// constant per cell beside a picture of the box on its springs.  The support dialog of a
// spring foundation.
#pragma once

#include "dialogs/box/BoxInputDlg.h"
#include "ui/CMetafileStatic.h"

namespace vek {

enum GroundSpringIds : int {
  IdcSpringPicture = 1000,
  IdcSpringLabelFirst = 1006,  // 1006..1008
  IdcSpringUnitFirst = 1009,   // 1009..1011
  IdcSpringTitle = 1012,
  IdcSpringFirst = 1054,       // 1054..1056
  IdcSpringReset = 1057,
  IdcSpringPrev = 1058,
  IdcSpringNext = 1059,
};

struct GroundSpringValues {
  double Kv[3];
};

class CGroundSpringDlg : public CBoxInputDlg {
 public:
  explicit CGroundSpringDlg(const BoxDialogHost& host);

  GroundSpringValues m_data{};
  GroundSpringValues m_dataAtInit{};
  GroundSpringValues m_dataBeforeReset{};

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
  double Max() const { return units_ == 1 ? 9999999.9 : 99999999.9; }

  int units_;
  int cells_;
  CMetafileStatic picture_;
};

}  // namespace vek
