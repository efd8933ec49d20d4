// The load-case table (荷重 > 検討荷重ｹｰｽ): up to 25 load cases, each a selection of unit
// loads (dead load, arbitrary dead loads, temperature, live loads, internal water, imported
// section forces) with an increase factor, edited in a grid with one column per case.  The
// first screen of the loads chain.  The dialog can be resized: the grid grows by whole
// columns and rows, the buttons keep their places to the right and bottom edges.
#pragma once

#include <memory>
#include <vector>

#include "dialogs/box/BoxInputDlg.h"
#include "model/LoadInput.h"
#include "ui/CTextEdit.h"
#include "ui/CellGridEx.h"

namespace vek {

enum LoadCaseIds : int {
  IdcCaseGrid = 1054,
  IdcCasePrev = 1056,
  IdcCaseNext = 1057,
  IdcCaseResetCols = 1058,
  IdcCaseAuto = 1059,
  IdcCaseCount = 1060,
  IdcCaseMoveLeft = 1061,
  IdcCaseSpin = 1062,
  IdcCaseName = 1063,
  IdcCaseFixedNames = 1064,
  IdcCaseMoveRight = 1065,
  IdcCaseRecalc = 1066,
  IdcCaseDelete = 1236,
  IdcCaseInsert = 1237,
  IdcCaseRegenOnShape = 1429,
};

class CLoadCaseDlg : public CBoxInputDlg {
 public:
  explicit CLoadCaseDlg(const BoxDialogHost& host);
  ~CLoadCaseDlg() override;

  LoadCaseRecord m_data{};
  LoadCaseRecord m_dataAtInit{};
  int m_autoCreated = 0;  // 自動作成 ran: the opener takes the generated live loads

  int SaveAndClose(int endCode) override;
  CCellGridEx& Grid() { return *grid_; }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int NextCommand() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;
  void OnSize(int width, int height) override;

 private:
  void BuildGrid();
  void FitGrid(const Rect& room);
  void ApplyCount(bool rebuild);
  void ShowCase(int c);
  void ClearCase(int c);
  void ReadGrid(int n);
  void LockImportRows();
  void ShowName(int c);
  void SelectCell(int col, int row);
  int CurrentCase() const;
  void OnBlockOperation(int id);
  void OnResetColumns();
  void OnAutoCreate();
  void OnRecalc();
  void OnFixedNames();
  void RenameFromGrid(int c);

  // Count n (1 .. 25) shown in the edit and applied to the grid (the spin's step, the edit
  // left, OK).  A lower count hides the cases after n, and OK drops them: when one of them
  // holds more than a new case the user is asked first.  False when the user keeps them (the
  // edit then shows the applied count) or n is out of range.
  bool ChangeCount(int n);
  void ReadColumn(LoadCaseRecord& rec, int c);

  std::unique_ptr<CCellGridEx> grid_;
  CNumSpin spin_;
  CTextEdit name_;
  int applied_ = -1;
  int toggleList_ = 0;
  bool initialised_ = false;
  Rect gridRoom_{};                 // the grid's placeholder as the template places it
  std::vector<Rect> anchorRects_;   // initial rectangles of the controls that move
};

}  // namespace vek
