// The anchorage-position conditions (条件 > 定着位置計算条件): for each span of the slabs and
// the side walls, whether the anchorage position of its main bars is calculated.  One grid
// row per span beside the box picture with a label at each end.  Edits AnchorCond; in the
// conditions chain between the rebar arrangement and the stress-check method.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "dialogs/box/EndTableSupport.h"
#include "model/CheckMethod.h"
#include "ui/CMetafileStatic.h"
#include "ui/CellGridEx.h"

namespace vek {

enum AnchorCondIds : int {
  IdcAnchorPicture = 1000,
  IdcAnchorPrev = 1016,
  IdcAnchorNext = 1017,
  IdcAnchorReset = 1053,
  IdcAnchorGrid = 1054,
  IdcAnchorLabels3 = 1436,  // L1 .. L16 of a three-cell box
  IdcAnchorLabels2 = 1452,  // L1 .. L12 of a two-cell box
  IdcAnchorLabels1 = 1466,  // L1 .. L8 of a one-cell box
};

// The spans of a cell count (4, 6 or 8) and the two end sections of span row r.
int AnchorRowCount(int cells);
void AnchorRowSlots(int cells, int row, int& first, int& second);

class CAnchorCondDlg : public CBoxInputDlg {
 public:
  explicit CAnchorCondDlg(const BoxDialogHost& host);
  ~CAnchorCondDlg() override;

  AnchorCondRecord m_data{};
  AnchorCondRecord m_dataAtInit{};

  int SaveAndClose(int endCode) override;
  CCellGridEx& Grid() { return *grid_; }
  int HighlightedRow() const { return labels_.Highlighted(); }

 protected:
  void OnInitDialog() override;
  int PrevCommand() override;
  int NextCommand() override;
  void OnReset() override;
  void ShowValues() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  int Rows() const { return AnchorRowCount(cells_); }
  void ReadControls();
  void SelectRow(int row);

  int cells_;
  int list_ = 0;
  std::unique_ptr<CCellGridEx> grid_;
  EndLabelSet labels_;
  CMetafileStatic picture_;
};

}  // namespace vek
