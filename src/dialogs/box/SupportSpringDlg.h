// The piles under the bottom slab (条件 > 支持条件 > 支点バネ): their number and, per pile, its
// distance from the box's left outer face and its vertical and horizontal spring constants,
// with a strip that draws the bottom slab, its walls, rigid zones and the piles.  The support
// dialog of a pile foundation.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "model/SupportRecords.h"
#include "ui/CMetafileStatic.h"
#include "ui/CellGridEx.h"
#include "ui/DisabledGridClick.h"

namespace vek {

enum SupportSpringIds : int {
  IdcPilePicture = 1013,
  IdcPileCount = 1065,
  IdcPileSpin = 1066,
  IdcPileNext = 1068,
  IdcPilePrev = 1069,
  IdcPileInsert = 1070,
  IdcPileDelete = 1071,
  IdcPileGrid = 1073,
  IdcPileStrip = 1150,
};

class CSupportSpringDlg : public CBoxInputDlg {
 public:
  explicit CSupportSpringDlg(const BoxDialogHost& host);
  ~CSupportSpringDlg() override;

  SupportSpringRecord m_data{};
  SupportSpringRecord m_dataAtInit{};

  int SaveAndClose(int endCode) override;
  CCellGridEx& Grid() { return *grid_; }
  int AppliedCount() const { return applied_; }
  // Paints the strip (bottom slab, walls, rigid zones, piles) into client.
  void DrawStrip(DeviceContext& dc, const Rect& client);

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override;
  int NextCommand() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  class Strip;
  void BuildGrid();
  void ApplyCount(int n);
  void ShowPileRow(int pile, bool filled);
  void ReadGrid();
  int ValidateInput();
  void SelectCell(int col, int pile);
  void UpdateButtons();
  // The first pile index (0-based) and size of the block of the selection; false when the
  // block starts in the header.
  bool SelectedBlock(int& first, int& size) const;
  void OnInsert();
  void OnDelete();
  int CountInEdit(bool& valid);
  // Valid count n shown in the edit and applied to the grid.  A lower count hides the piles
  // after n, and OK drops them: when one of them holds a value the user is asked first.  False
  // when the user keeps them (the edit then shows the applied count, the rows stay).
  bool ChangeCount(int n);
  // True when the row of pile (0-based) shows a value other than 0.
  bool PileHoldsData(int pile) const;
  bool OnDisabledGridClick(GridCell cell);

  std::unique_ptr<CCellGridEx> grid_;
  std::unique_ptr<CDisabledGridClick> gridClick_;
  std::unique_ptr<Strip> strip_;
  std::unique_ptr<CNumSpin> spin_;
  CMetafileStatic picture_;
  int applied_ = -1;
  double axisFirst_ = 0.0, axisLast_ = 0.0;
  int units_;
};

}  // namespace vek
