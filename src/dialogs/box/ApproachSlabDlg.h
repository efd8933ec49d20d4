// The approach slabs at the two ends of the box (条件 > 断面寸法 > 踏掛版): for the left and the
// right side whether a slab exists, its shape (slab length, seat length, slab thickness and
// the two seat heights) in one grid and its design conditions in a second grid, the
// allowable stresses of the slab design shared by both sides, and two buttons that copy one
// side onto the other.  A picture of a slab on its seat names the five dimensions; its
// labels light up with the current dimension row and select that row when clicked.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "model/ApproachSlab.h"
#include "ui/CMetafileStatic.h"
#include "ui/CellGridEx.h"

namespace vek {

enum ApproachSlabIds : int {
  IdcSlabPicture = 1000,
  IdcSlabReset = 1014,
  IdcSlabScaling = 1015,
  IdcSlabPrev = 1016,
  IdcSlabNext = 1017,
  IdcSlabShapeGrid = 1054,
  IdcSlabCondGrid = 1055,
  IdcSlabLabelL0 = 1293,  // L0, b, h1, h2, h3: 1293..1297
  IdcSlabCopyLeft = 1307,   // ｺﾋﾟｰ左->右
  IdcSlabSigCaUnit = 1404,
  IdcSlabSigSaUnit = 1405,
  IdcSlabSigCa = 1406,
  IdcSlabSigSa = 1407,
  IdcSlabCopyRight = 1477,  // ｺﾋﾟｰ右->左
};

// Columns of the two sides in the shape grid and in the design-condition grid.
constexpr int kSlabShapeCol[2] = {3, 4};
constexpr int kSlabCondCol[2] = {1, 2};

class CApproachSlabDlg : public CBoxInputDlg {
 public:
  explicit CApproachSlabDlg(const BoxDialogHost& host);
  ~CApproachSlabDlg() override;

  ApproachSlabRecord m_data[kApproachSlabSides]{};
  ApproachSlabRecord m_dataAtInit[kApproachSlabSides]{};

  int SaveAndClose(int endCode) override;
  CCellGridEx& ShapeGrid() { return *shape_; }
  CCellGridEx& CondGrid() { return *cond_; }
  // The highlighted dimension label (0 L0 .. 4 h3); -1 when none.
  int HighlightedLabel() const { return labels_.Highlighted(); }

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
  void BuildShapeGrid();
  void BuildCondGrid();
  // Locks the cells of a side without a slab, unlocks those of a side with one.
  void EnableSide(int side);
  void ReadControls();
  int ValidateInput();
  void SelectCell(CCellGridEx& grid, int id, int col, int row);
  void SelectItem(int side, int item);
  void CopySide(int from, int to);
  void ShowScaling();

  std::unique_ptr<CCellGridEx> shape_;
  std::unique_ptr<CCellGridEx> cond_;
  CMetafileStatic picture_;
  DimensionLabels labels_;
  ApproachSlabRecord work_[kApproachSlabSides]{};  // the values the grids show
  int units_;
  int rigid_;
  bool started_ = false;
  int presentList_ = 0, yesNoList_ = 0, momentList_ = 0, pressList_ = 0, liveList_ = 0;
};

}  // namespace vek
