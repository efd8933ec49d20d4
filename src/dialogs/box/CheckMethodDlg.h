// The stress-check method (条件 > 応力度の照査方法): where and how the bending stresses are
// computed, whether the minimum reinforcement counts the compression bars, and how the shear
// stresses and stirrups are checked.  Edits cndC and StirrupCond as one unit; its buttons open
// the per-member option dialogs and the check-position editors.  In the conditions chain
// between the anchorage positions (or the rebar arrangement) and the design options.
#pragma once

#include <string>

#include "dialogs/box/BoxInputDlg.h"
#include "model/CheckMethod.h"

namespace vek {

enum CheckMethodIds : int {
  IdcCmShearList = 1002,
  IdcCmReset = 1057,
  IdcCmPrev = 1058,
  IdcCmNext = 1059,
  IdcCmSaveDefaults = 1060,
  IdcCmFullCompBars = 1072,
  IdcCmBendHaunch = 1073,
  IdcCmShearHaunch = 1074,
  IdcCmBendPosButton = 1075,
  IdcCmAxialButton = 1076,
  IdcCmRatioButton = 1077,
  IdcCmDoubleButton = 1078,
  IdcCmShearPosButton = 1080,
  IdcCmBendPosType = 1081,
  IdcCmAxialMode = 1082,
  IdcCmRatioMode = 1083,
  IdcCmBendDepth2 = 1084,
  IdcCmIncrease = 1085,
  IdcCmShearMethod = 1086,
  IdcCmShearDepth2 = 1087,
  IdcCmDoubleMode = 1088,
  IdcCmStirrupCalc = 1287,
  IdcCmStirrupPitch = 1288,
  IdcCmStirrupRange = 1289,
  IdcCmMinRebarComp = 1429,
  IdcCmTensionOuter = 1482,
};

struct CheckMethodData {
  CndCRecord c;
  StirrupCondRecord s;
};

class CCheckMethodDlg : public CBoxInputDlg {
 public:
  explicit CCheckMethodDlg(const BoxDialogHost& host);

  CheckMethodData m_data{};
  CheckMethodData m_dataAtInit{};
  // Folder of the defaults file that 条件保存 rewrites (empty: the program folder).
  std::string m_defaultsFolder;

  int SaveAndClose(int endCode) override;

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  int PrevCommand() override;
  int NextCommand() override;
  void OnReset() override;
  void ShowValues() override;

 private:
  int Members() const { return cells_ + 3; }
  void ReadControls();
  int ValidateShearList();
  int ValidateInput();
  void EnableButtons();
  void EnableStirrups();
  void EnableBendHaunch();
  void OnIncreaseChanged();
  void OnShearMethodChanged();
  bool ShearListHas(int item) const;
  void OpenPositionEditor(int mode);
  int OpenStirrupPitch();
  void OnSaveDefaults();

  CHintListBox shearList_;
  int cells_;
  int standard_;
};

}  // namespace vek
