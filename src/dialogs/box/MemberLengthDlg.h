// The moment shifts (形状 > ﾓｰﾒﾝﾄｼﾌﾄ量変更, mode 1) or the rigid-zone lengths (形状 > 剛域寸法変更,
// mode 2) of the member ends: one grid row per end, the two sides of a middle wall sharing
// one row, beside the box picture with its labels.  Edits DimBox.MomentShift or
// DimBox.DimRigid; OK after a change invalidates the box results.
#pragma once

#include <memory>
#include <string>

#include "dialogs/box/BoxInputDlg.h"
#include "dialogs/box/EndTableSupport.h"
#include "model/SectionVocabulary.h"
#include "ui/CMetafileStatic.h"
#include "ui/CellGridEx.h"

namespace vek {

enum MemberLengthIds : int {
  IdcLenPicture = 1000,
  IdcLenReset = 1053,
  IdcLenGrid = 1054,
  IdcLenLabels1 = 1201,  // L1 .. L8 of a one-cell box
  IdcLenLabels2 = 1211,  // L1 .. L12 of a two-cell box
  IdcLenLabels3 = 1231,  // L1 .. L16 of a three-cell box; second labels are these + 100
};

// The rows of a cell count (8, 12 or 16) and the end section a row writes (the left side of
// a middle wall for a shared row); 0 for a row that does not exist.
int MemberLengthRowCount(int cells);
int MemberLengthRowSlot(int cells, int row);

class CMemberLengthDlg : public CBoxInputDlg {
 public:
  // mode 1 moment shifts, 2 rigid zones.
  CMemberLengthDlg(int mode, const BoxDialogHost& host);
  ~CMemberLengthDlg() override;

  double m_data[kEndSections] = {};
  double m_dataAtInit[kEndSections] = {};
  std::string m_caption;

  int SaveAndClose(int endCode) override;
  CCellGridEx& Grid() { return *grid_; }
  int Rows() const { return MemberLengthRowCount(cells_); }
  int HighlightedRow() const { return labels_.Highlighted(); }

 protected:
  void OnInitDialog() override;
  void OnReset() override;
  void ShowValues() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  void ReadControls();
  int ValidateInput();
  void SelectRow(int row);
  std::string RowHint(int row) const;

  int mode_;
  int cells_;
  double reference_[kEndSections] = {};
  std::unique_ptr<CCellGridEx> grid_;
  EndLabelSet labels_;
  CMetafileStatic picture_;
};

}  // namespace vek
