// The shape of the four wing walls (ｳｨﾝｸﾞ > 形状寸法): one tab per wing over one grid of
// dimensions beside the wing picture, with the switch that lets the wing take part in the
// calculation.  ｺﾋﾟｰ copies the current wing's dimensions to the wings ticked in the
// copy-target dialog.  A wing switched off is reset on OK (and its used rebar cleared
// then, not before): Cancel leaves every record as it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/box/BoxInputDlg.h"
#include "model/WingRecords.h"
#include "ui/CMetafileStatic.h"
#include "ui/CellGridEx.h"

namespace vek {

enum WingShapeIds : int {
  IdcShapeTab = 1199,
  IdcShapeReset = 1201,
  IdcShapeScaling = 1202,
  IdcShapeCopy = 1203,
  IdcShapePrev = 1112,
  IdcShapeNext = 1113,
  IdcShapeGrid = 1054,
  IdcShapeUse = 1276,
  IdcShapePicture = 1000,
  IdcShapeLabelFirst = 1142,  // 1142 Hb, 1143..1146 h1..h4, 1147 La, 1148 Lb, 1149 Tb
  IdcCopyTargetList = 1330,
};

// One ticked-or-not wing of the copy-target dialog.
struct CopyTargetItem {
  int ticked = 1;
  std::string name;
};

// "コピー先選択": a check list of targets; OK with none ticked is refused.
class CCopyTargetDlg : public CStatusDlg {
 public:
  CCopyTargetDlg(std::vector<CopyTargetItem>& items, Dialog* parent);

 protected:
  void OnInitDialog() override;
  void OnOK() override;

 private:
  std::vector<CopyTargetItem>& items_;
};

class CWingShapeDlg : public CBoxInputDlg {
 public:
  CWingShapeDlg(const BoxDialogHost& host, int initialTab);
  ~CWingShapeDlg() override;

  DimWingRecord m_data[kWingCount]{};
  int m_useWing[kWingCount]{};

  int SaveAndClose(int endCode) override;
  int CurrentWing() const { return current_; }
  int RowCount() const { return nexco_ ? 13 : 10; }
  CCellGridEx& Grid() { return *grid_; }
  // The figure label highlighted: 0 Hb, 1..4 h1..h4, 5 La, 6 Lb, 7 Tb; -1 none.
  int HighlightedLabel() const { return labels_.Highlighted(); }
  // The DimWing index shown in grid row (1-based).
  int FieldOfRow(int row) const;

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override;
  int NextCommand() override;
  void OnReset() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  void BuildGrid();
  void ReadControls();
  void SelectWing(int w);
  void SelectRow(int row);
  int LabelOfRow(int row) const;  // index into the labels, -1 none
  void OnCopy();
  void OnScaling();
  bool AnyWingUsed() const;
  // The question when every wing is switched off; the answer (kAnswerYes goes on).
  int AskAllWingsOff();
  bool CheckUsedWings();

  bool nexco_;
  int current_;
  DimWingRecord atInit_[kWingCount]{};
  int useAtInit_[kWingCount]{};
  std::unique_ptr<CCellGridEx> grid_;
  std::unique_ptr<ControlHandler> tab_;
  CMetafileStatic picture_;
  DimensionLabels labels_;
};

}  // namespace vek
