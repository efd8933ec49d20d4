// The design conditions of the four wing walls (ｳｨﾝｸﾞ > 設計条件): one tab per wing over the
// same controls.  Wings designed to NEXCO get the NEXCO set of fields (friction angle, earth
// divisions, corner check, loads), every other wing standard the guideline set.  The tab
// change keeps what was typed for the wing left and shows the wing chosen; OK checks every
// wing and opens the first failing one on its failing field.
#pragma once

#include <memory>
#include <vector>

#include "dialogs/box/BoxInputDlg.h"
#include "model/WingRecords.h"
#include "ui/CMetafileStatic.h"
#include "ui/CTextEdit.h"
#include "ui/CellGridEx.h"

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
  IdcWingNxStatic = 1400,   // labels and group boxes of the NEXCO wing fields (1400..1413)
  // The two NEXCO pages shared by all wings: the embankment slopes and the live load.
  IdcWingSlopeGrid = 1054,
  IdcWingSlopePicture = 1000,
  IdcWingLivePicture = 1001,
  IdcWingLiveKind = 1248,
  IdcWingLiveUnit = 1249,
  IdcWingLiveCount = 1250,
  IdcWingLiveSpin = 1251,
  IdcWingLiveAngle = 1252,
  IdcWingLiveLoad = 1253,
  IdcWingLiveGap = 1254,
  IdcWingLivePage = 1420,  // group box and labels of the live-load page (1420..1428)
};

// Tabs of the NEXCO dialog after the four wings.
constexpr int kWingSlopeTab = 4;
constexpr int kWingLiveTab = 5;

class CWingCondDlg : public CBoxInputDlg {
 public:
  // initialTab: the wing shown first (0..3).
  CWingCondDlg(const BoxDialogHost& host, int initialTab);
  ~CWingCondDlg() override;

  WingCondRecord m_data[kWingCount]{};
  WingCondRecord m_dataAtInit[kWingCount]{};
  // NEXCO only: the embankment slope beside each wing and the live load on the wings.
  WingSlopeRecord m_slope[kWingCount]{};
  WingLiveLoadRecord m_liveLoad{};

  int SaveAndClose(int endCode) override;
  bool IsNexco() const { return nexco_; }
  int CurrentWing() const { return current_; }
  // The tab shown: a wing 0..3, or kWingSlopeTab / kWingLiveTab.
  int CurrentPage() const { return page_; }
  CCellGridEx& SlopeGrid() { return *slopeGrid_; }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int NextCommand() override;
  void OnReset() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  void ReadControls();
  void SelectWing(int w);
  void SelectPage(int tab);
  void BuildSlopeGrid();
  void ShowPages();
  void ReadPages();
  void UpdateSpacingState();
  void OnKindChanged();
  int ValidatePages();

  bool nexco_;
  int units_;
  int current_;
  CTextEdit title_;
  std::unique_ptr<ControlHandler> tab_;
  std::unique_ptr<CNumSpin> spin_;
  int page_ = 0;
  std::vector<int> wingControls_;  // hidden while a page is shown
  WingSlopeRecord slopeAtInit_[kWingCount]{};
  WingLiveLoadRecord liveAtInit_{};
  std::unique_ptr<CCellGridEx> slopeGrid_;
  std::unique_ptr<CNumSpin> liveSpin_;
  CMetafileStatic slopePicture_, livePicture_;
};

}  // namespace vek
