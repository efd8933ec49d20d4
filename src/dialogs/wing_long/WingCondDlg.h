// The design conditions of the four wing walls (ｳｨﾝｸﾞ > 設計条件): one tab per wing over the
// same controls.  Wings designed to NEXCO get the NEXCO set of fields (friction angle, earth
// divisions, corner check, loads), every other wing standard the guideline set.  The tab
// change keeps what was typed for the wing left and shows the wing chosen; OK checks every
// wing and opens the first failing one on its failing field.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "model/WingRecords.h"
#include "ui/CTextEdit.h"

namespace vek {

enum WingCondIds : int {
  IdcWingCondTab = 1275,
  IdcWingCondReset = 1201,
  IdcWingCondPrev = 1112,
  IdcWingCondNext = 1113,
  // Guideline fields.
  IdcWingTitle = 1114,
  IdcWingEarthK = 1115,
  IdcWingGamma = 1116,
  IdcWingSurcharge = 1117,
  IdcWingGammaUnit = 1118,
  IdcWingSurchargeUnit = 1119,
  IdcWingAlpha1 = 1120,
  IdcWingAlpha2 = 1121,
  IdcWingArbCount = 1124,
  IdcWingArbSpin = 1125,
  IdcWingDirectWidth = 1126,
  // NEXCO fields.
  IdcWingNxTitle = 1127,
  IdcWingNxGamma = 1128,
  IdcWingNxDivisions = 1129,
  IdcWingNxPhi = 1130,
  IdcWingNxGammaUnit = 1131,
  IdcWingNxAlpha1 = 1132,
  IdcWingNxAlpha2 = 1133,
  IdcWingNxArbCount = 1136,
  IdcWingNxArbSpin = 1137,
  IdcWingNxDirectWidth = 1138,
  IdcWingNxLiveLoad = 1139,
  IdcWingNxOtherLoad = 1140,
  IdcWingNxCorner = 1141,
  // Both sets.
  IdcWingAnchor = 1142,
  IdcWingReinf = 1143,  // hidden outside NEXCO; its value is kept
  IdcWingOutRoot = 1144,
  IdcWingOutHaunch = 1145,  // NEXCO only
};

class CWingCondDlg : public CBoxInputDlg {
 public:
  // initialTab: the wing shown first (0..3).
  CWingCondDlg(const BoxDialogHost& host, int initialTab);
  ~CWingCondDlg() override;

  WingCondRecord m_data[kWingCount]{};
  WingCondRecord m_dataAtInit[kWingCount]{};

  int SaveAndClose(int endCode) override;
  bool IsNexco() const { return nexco_; }
  int CurrentWing() const { return current_; }

 protected:
  void OnInitDialog() override;
  int NextCommand() override;
  void OnReset() override;
  void ShowValues() override;

 private:
  class SpinHandler;
  void ReadControls();
  void SelectWing(int w);

  bool nexco_;
  int units_;
  int current_;
  CTextEdit title_;
  std::unique_ptr<ControlHandler> tab_;
  std::unique_ptr<SpinHandler> spin_;
};

}  // namespace vek
