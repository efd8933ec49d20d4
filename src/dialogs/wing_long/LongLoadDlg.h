// The arbitrary loads along the culvert (縦方向 > 任意荷重): up to ten surface loads, each from
// distance La over the loaded width Lb (0: a concentrated load), varying from Wa to Wb.
// "荷重図" opens the load figure window beside it with the loads as last read.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "dialogs/box/LoadFigureSheet.h"
#include "dialogs/wing_long/LongGrid.h"
#include "model/LongData.h"

namespace vek {

enum LongLoadIds : int {
  IdcLoadCount = 1295,
  IdcLoadSpin = 1296,
  IdcLoadGrid = 1054,
  IdcLoadInsert = 1237,
  IdcLoadDelete = 1236,
  IdcLoadPrev = 1016,
  IdcLoadNext = 1017,
  IdcLoadFigure = 1301,
};

class CLongLoadDlg : public CBoxInputDlg {
 public:
  explicit CLongLoadDlg(const BoxDialogHost& host);
  ~CLongLoadDlg() override;

  LongDataRecord m_data{};

  int SaveAndClose(int endCode) override;
  LongCountGrid& LoadGrid() { return grid_; }
  CLoadFigureSheet* Figure() const { return figure_.get(); }
  // Where the next figure window opens (-1, -1: the top-right corner of the screen).
  int FigureLeft() const { return figureLeft_; }
  int FigureTop() const { return figureTop_; }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override;
  int NextCommand() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  void ReadControls();
  void UpdateButtons();
  // Applies count n of the loads, asking first when a lower count hides loads holding
  // values; false when the user keeps them.
  bool ChangeCount(int n);
  void OnDelete();
  void OnInsert();
  void ShowFigure();
  void RefreshFigure();

  int units_;
  LongCountGrid grid_;
  std::unique_ptr<CNumSpin> spin_;
  std::unique_ptr<CLoadFigureSheet> figure_;
  int figureLeft_ = -1, figureTop_ = -1;
};

}  // namespace vek
