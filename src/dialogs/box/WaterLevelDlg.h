// The water levels (荷重 > 外水位, 荷重 > 内水位): the external water level above the bottom of
// the box, and three internal-water cases with a name and a water height per cell.  In the
// loads chain: load cases, external water, internal water, live loads.
#pragma once

#include "dialogs/box/BoxInputDlg.h"
#include "model/LoadInput.h"
#include "ui/CMetafileStatic.h"
#include "ui/CTextEdit.h"

namespace vek {

enum WaterLevelIds : int {
  IdcWaterPicture = 1000,
  IdcOuterWater = 1051,
  IdcOuterPrev = 1058,
  IdcOuterNext = 1059,
  IdcInnerReset = 1065,
  IdcInnerPrev = 1066,
  IdcInnerNext = 1067,
  IdcInnerNameFirst = 1079,  // 1079..1081: cases 1..3
  IdcInnerLabel1 = 1082,     // "ＷＨ１" (one cell: "ＷＨ")
  IdcInnerCell1 = 1083,      // 1083..1085: cell 1, cases 1..3
  IdcInnerLabel2 = 1086,
  IdcInnerCell2 = 1087,      // 1087..1089
  IdcInnerUnit2 = 1090,      // 1090..1092
  IdcInnerLabel3 = 1093,
  IdcInnerCell3 = 1094,      // 1094..1096
  IdcInnerUnit3 = 1097,      // 1097..1099
  IdcInnerUnit1 = 1100,      // 1100..1102
};

// The id of the height edit of internal-water case k (0..2) in cell c (0..2).
int InnerWaterEditId(int k, int c);
// The picture of the external water level for a box of `cells` cells (1..3; others bounded).
int OuterWaterPictureId(int cells);

class COuterWaterDlg : public CBoxInputDlg {
 public:
  explicit COuterWaterDlg(const BoxDialogHost& host);

  double m_limit = 0.0;  // upper limit set by the opener
  double m_data = 0.0;
  double m_dataAtInit = 0.0;

  int SaveAndClose(int endCode) override;
  // The picture shown (OuterWaterPictureId of the project's cells once shown).
  int PictureId() const { return picture_.PictureId(); }

 protected:
  void OnInitDialog() override;
  int PrevCommand() override;
  int NextCommand() override;
  void ShowValues() override;

 private:
  // The range's maximum: a limit at or below zero leaves only the level 0.
  double Max() const { return m_limit > 0.0 ? m_limit : 0.0; }
  CMetafileStatic picture_;
};

class CInnerWaterDlg : public CBoxInputDlg {
 public:
  CInnerWaterDlg(int cells, const BoxDialogHost& host);

  WaterLevelRecord m_data{};
  double m_limit = 0.0;  // inner height of the box
  WaterLevelRecord m_dataAtInit{};
  WaterLevelRecord m_dataBeforeReset{};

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

  int cells_;
  CTextEdit names_[kInnerWaterCases];
  CMetafileStatic picture_;
};

}  // namespace vek
