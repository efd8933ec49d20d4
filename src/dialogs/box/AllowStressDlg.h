// The allowable stresses (条件 > 許容応力度): the design strength of the concrete and the
// allowables, Young's moduli and factors derived from it, the allowables of the bars (for
// all members at once), the yield strength, the increase factor of standard bar lengths and
// the safety factor against uplift.  Picking a strength from its list re-derives the
// dependent values from the built-in tables.  In the conditions chain between the earth
// pressure and the unit weights.
#pragma once

#include <vector>

#include "dialogs/box/BoxInputDlg.h"
#include "model/MaterialRecords.h"

namespace vek {

enum AllowStressIds : int {
  IdcStressSck = 1037,  // editable list of strengths
  IdcStressSigCa = 1041,
  IdcStressSigCaHaunch = 1042,
  IdcStressSigCaNoHaunch = 1043,
  IdcStressTauA1 = 1044,
  IdcStressTauA2 = 1045,
  IdcStressEc = 1046,
  IdcStressN = 1047,
  IdcStressSigSa = 1048,
  IdcStressSigSaLap = 1049,
  IdcStressEs = 1057,
  IdcStressTauOa = 1059,
  IdcStressEcTimes = 1060,
  IdcStressEsTimes = 1061,
  IdcStressLapFactor = 1062,
  IdcStressSigSy = 1063,
  IdcStressFsa = 1064,
  IdcStressReset = 1065,
  IdcStressPrev = 1066,
  IdcStressNext = 1067,
  IdcStressSigSaComp = 1068,
  IdcStressSigCaAxial = 1069,
  IdcStressPerMemberSet = 1304,
  IdcStressPerMember = 1305,
};

// The strengths of the list for a body standard and unit system.
std::vector<double> ConcreteStrengthList(int standard, int unitSystem);

class CAllowStressDlg : public CBoxInputDlg {
 public:
  explicit CAllowStressDlg(const BoxDialogHost& host);

  AllowStressRecord m_data{};
  AllowStressRecord m_dataAtInit{};
  AllowStressRecord m_dataBeforeReset{};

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
  int ValidatePerMember(int id, const double* values, const char* caption);
  void ShowEdits(bool onlyChanged);
  void EnablePerMember();
  void EditPerMember();
  void Rederive(int strengthIndex);

  int standard_;
  int units_;
};

}  // namespace vek
