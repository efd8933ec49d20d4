// The section dimensions of the box (条件 > 断面寸法 > ﾎﾞｯｸｽ): the 18 dimensions in a grid
// beside a picture of the section whose labels light up with the current row, the link
// between the earth cover and the top-slab thickness, and a confirmation before the
// dimensions of an existing design change.  The second screen of the conditions chain.
//
// The one box input dialog that writes a record besides its copies: on OK after a change,
// while the cover follows the top slab, it sets EarthPressure.FillThick and CoverDepth so
// that cover + top slab stays as it was.  The section pictures 140-142 and the places of
// their dimension labels (picture coordinates) come from scripts/section-pictures.py.
#pragma once

#include <memory>
#include <vector>

#include "dialogs/box/BoxInputDlg.h"
#include "model/DesignCond.h"
#include "ui/CMetafileStatic.h"
#include "ui/CellGridEx.h"

namespace vek {

enum SectionDimIds : int {
  IdcDimPicture = 1000,
  IdcDimLink = 1006,
  IdcDimReset = 1014,
  IdcDimScaling = 1015,
  IdcDimPrev = 1016,
  IdcDimNext = 1017,
  IdcDimGrid = 1018,
  IdcDimLabels1 = 1019,  // L1..L10 of one cell
  IdcDimLabels2 = 1029,  // L1..L16 of two cells
  IdcDimLabels3 = 1045,  // L1..L18 of three cells
  IdcDimCoverText = 1480,
  IdcDimFillText = 1481,
};

// The confirmation before the dimensions of an existing box change: はい (OK), いいえ
// (Cancel) or 元に戻す (end code 4: restore the opening values).
class CChangeConfirmDlg : public Dialog {
 public:
  static constexpr int kRestore = 4;
  static constexpr int IdcRestore = 1020;
  CChangeConfirmDlg();

 protected:
  void OnCommand(int id, int code) override;
};

// Rows of the grid for a cell count: the DimBox index shown in each row (row 1 first).
const std::vector<int>& DimensionRows(int cellCount);

class CSectionDimDlg : public CBoxInputDlg {
 public:
  explicit CSectionDimDlg(const BoxDialogHost& host);
  ~CSectionDimDlg() override;

  DimBoxRecord m_data{};
  double m_dataAtInit[kDimCount] = {};

  int SaveAndClose(int endCode) override;
  CCellGridEx& Grid() { return *grid_; }
  // The label of row (1-based) that is highlighted; 0 when none.
  int HighlightedRow() const { return labels_.Highlighted() + 1; }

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
  // The scaling figure of the dimensions as they stand in the grid.
  void ShowScaling();
  void BuildGrid();
  void ReadControls();
  int ValidateInput();
  void SelectRow(int row);  // focus to the grid, row's dimension cell current
  int FirstLabelId() const;

  std::unique_ptr<CCellGridEx> grid_;
  CMetafileStatic picture_;
  DimensionLabels labels_;
  int cells_ = 1;
  int linkPossible_ = 0;
  double linkConstant_ = 0.0;
};

}  // namespace vek
