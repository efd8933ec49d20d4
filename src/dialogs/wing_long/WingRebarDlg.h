// The reinforcement of the box side wall behind each NEXCO wing that asks for it (ｳｨﾝｸﾞ >
// 補強鉄筋): one tab per such wing over the same controls, the main bars with their covers and
// the distribution and reinforcing bars of the normal case and of the case with other loads.
// A diameter the bar list does not hold (a damaged or foreign file, a box without chosen
// bars) is shown as unknown and kept as it is; OK is refused until a diameter is chosen for
// it, so opening and closing the dialog never changes a bar behind the user's back.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "model/WingRecords.h"
#include "ui/CMetafileStatic.h"

namespace vek {

enum WingRebarIds : int {
  IdcRebarTab = 1199,
  IdcRebarReset = 1201,
  IdcRebarPrev = 1112,
  IdcRebarNext = 1113,
  IdcRebarPicture = 1000,
  IdcRebarMainOutDia = 1319,
  IdcRebarMainOutCover = 1320,
  IdcRebarMainInCover = 1321,
  IdcRebarMainInDia = 1322,
  // Normal case: distribution bars outer and inner face, reinforcing bar.
  IdcRebarNormPitchOut = 1323,
  IdcRebarNormPitchIn = 1324,
  IdcRebarNormDiaOut = 1325,
  IdcRebarNormDiaIn = 1326,
  IdcRebarNormPitchCaption = 1327,
  IdcRebarNormUnitOut = 1328,
  IdcRebarNormUnitIn = 1329,
  IdcRebarNormPitchReinf = 1330,
  IdcRebarNormUnitReinf = 1331,
  IdcRebarNormDiaReinf = 1332,
  // Case with other loads.
  IdcRebarOtherPitchOut = 1333,
  IdcRebarOtherPitchIn = 1334,
  IdcRebarOtherUnitOut = 1335,
  IdcRebarOtherDiaOut = 1336,
  IdcRebarOtherUnitIn = 1337,
  IdcRebarOtherDiaIn = 1338,
  IdcRebarOtherPitchCaption = 1339,
  IdcRebarOtherPitchReinf = 1340,
  IdcRebarOtherUnitReinf = 1341,
  IdcRebarOtherDiaReinf = 1342,
};

class CWingRebarDlg : public CBoxInputDlg {
 public:
  explicit CWingRebarDlg(const BoxDialogHost& host);
  ~CWingRebarDlg() override;

  WingRebarRecord m_data[kWingCount]{};
  int m_wingShown[kWingCount]{};

  int SaveAndClose(int endCode) override;
  // The wing of the current tab; -1 when no wing is shown.
  int CurrentWing() const { return current_; }
  // Whether the controls of the case with other loads take input for the current wing.
  bool OtherCaseEnabled() const;

 protected:
  void OnInitDialog() override;
  int PrevCommand() override;
  void OnReset() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  void ReadControls();
  void SelectTab(int tab);
  int TabOfWing(int w) const;
  // The first diameter of wing w that the list does not hold and the dialog asks for: its
  // combo id, or 0 when every such diameter is known.
  int UnknownDiameter(int w) const;

  int current_ = -1;
  WingRebarRecord atInit_[kWingCount]{};
  std::unique_ptr<ControlHandler> tab_;
  CMetafileStatic picture_;
};

}  // namespace vek
