// The direct foundation (条件 > 支持条件 > 直接基礎): whether and how the vertical bearing
// capacity under the box is verified -- an allowable bearing entered, or the data of the
// static bearing-capacity formula.  The support dialog of a direct foundation.
#pragma once

#include "dialogs/box/BoxInputDlg.h"
#include "model/SupportRecords.h"

namespace vek {

enum DirectFoundationIds : int {
  IdcFoundReset = 1014,
  IdcFoundPrev = 1016,
  IdcFoundNext = 1017,
  IdcFoundMethod = 1417,
  IdcFoundQa = 1432,
  IdcFoundSafety = 1436,
  IdcFoundDfPrime = 1439,
  IdcFoundCohesion = 1443,
  IdcFoundGammaT = 1447,
  IdcFoundGammaSat = 1451,
  IdcFoundInputDf = 1454,
  IdcFoundDf = 1457,
  IdcFoundGamma2Dry = 1462,
  IdcFoundGamma2Wet = 1466,
};

class CDirectFoundationDlg : public CBoxInputDlg {
 public:
  explicit CDirectFoundationDlg(const BoxDialogHost& host);

  DirectFoundRecord m_data{};
  DirectFoundRecord m_dataAtInit{};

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
  int ValidateInput();
  void ApplyEnabling();
  void EnableRange(int first, int last, bool enable);

  int units_;
};

// Field by field with the tolerance of the dialogs (reals below 0.001 apart are equal).
bool DirectFoundDiffers(const DirectFoundRecord& a, const DirectFoundRecord& b);

}  // namespace vek
