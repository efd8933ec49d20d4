// Live loads (荷重 > 活荷重): the seven live-load cases 任活１..任活７, one tab page each.  A
// page holds the case name, up to ten wheel rows acting on the top slab (a line load entered
// directly, or a wheel of a T-load kind whose line load follows from the wheel-load table),
// the uniform surcharges in the vertical and the horizontal direction and whether the
// approach slab's load is considered in the case.  Pages are built when first shown; only
// shown pages are read, checked and compared on OK, and a generated case that the user
// changed loses its automatic flag (it is then kept when the automatic cases are made anew).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "dialogs/box/BoxInputDlg.h"
#include "dialogs/box/LoadFigureSheet.h"
#include "model/LoadInput.h"
#include "ui/CFormulaStatic.h"
#include "ui/CSheetDlg.h"
#include "ui/CTabSheetCtrl.h"
#include "ui/CTextEdit.h"
#include "ui/CellGridEx.h"
#include "ui/DisabledGridClick.h"

namespace vek {

enum LiveLoadIds : int {
  IdcLiveNext = 1017,
  IdcLivePrev = 1016,
  IdcLiveTab = 1235,
  IdcLiveDelete = 1236,
  IdcLiveInsert = 1237,
  // Page controls.
  IdcLiveGrid = 1054,
  IdcLiveSpin = 1062,
  IdcLiveVertUnit = 1230,
  IdcLiveHorzUnit = 1231,
  IdcLiveCount = 1239,
  IdcLiveName = 1240,
  IdcLiveVert = 1241,
  IdcLiveHorz = 1242,
  IdcLiveFigure = 1279,
  IdcLiveApproach = 1290,
};


// First grid row of the wheel rows (rows 0..2 are the header).
constexpr int kLiveFirstRow = 3;

class CLiveLoadDlg;

// Bits of CLiveLoadSheet::Compare.
constexpr int kLiveNameChanged = 1;   // the name: the project is modified
constexpr int kLiveLoadsChanged = 2;  // a load value: the box results are invalid

class CLiveLoadSheet : public CSheetDlg {
 public:
  explicit CLiveLoadSheet(Dialog* parent);
  ~CLiveLoadSheet() override;

  LiveLoadRecord m_data{};
  LiveLoadRecord m_dataAtInit{};
  int m_approach = 0;
  int m_approachAtInit = 0;

  CCellGridEx& Grid() { return *grid_; }
  int AppliedCount() const { return applied_; }
  // The count in the edit, -1 when it is not a number within 0..10.
  int CountInEdit() const;
  void ReadControls();
  // 1 when the page's input passes; otherwise the message was shown and the field focused.
  int ValidateInput();
  // What differs from the values shown at the start: kLiveNameChanged, kLiveLoadsChanged.
  int Compare() const;
  void DeleteRows();
  void InsertRows();
  // Shows the count message when the count is out of range (focusId: the control taking
  // the focus).
  void OnCountLeft(int focusId);
  // Applies wheel count n (0..10) after asking, when it is lower, whether the wheel loads it
  // hides may go; false when the user keeps them (the edit then shows the applied count).
  bool ChangeCount(int n);
  // The keyboard to column col (CheckWheelLoads' code) of wheel row i (0-based).
  void FocusWheel(int col, int i);

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  CLiveLoadDlg* Owner() const;
  void ShowValues();
  void BuildGrid();
  void ApplyCount();
  void ShowRow(int i);
  void ClearRow(int i);
  void ApplyKind(int row, int kind, int wheel, double intensity);
  void SetRowDefaults(int i);
  void CopyRow(int to, int from);
  void SelectCell(int col, int row);
  void UpdateRowButtons();
  void Hint(const std::string& text);
  int CurrentFirstRow(int& n) const;
  bool OnDisabledGridClick(GridCell cell);
  // True when the row of wheel load i (0-based) holds data: a load, a kind or a width.
  bool WheelHoldsData(int i) const;

  int cells_;
  int units_;
  int applied_ = -1;
  bool focusToGrid_ = false;
  int kindList_ = 0, wheelList_ = 0, yesNoList_ = 0;
  std::unique_ptr<CCellGridEx> grid_;
  std::unique_ptr<CDisabledGridClick> gridClick_;
  CNumEdit count_, vert_, horz_;
  CTextEdit name_;
  CFormulaStatic vertUnit_, horzUnit_;
  std::unique_ptr<CNumSpin> spin_;
  std::map<int, std::string> hints_;
};

class CLiveLoadDlg : public CBoxInputDlg {
 public:
  struct Data {
    LiveLoadRecord cases[kLiveLoadCaseCount];
    int approach[kLiveLoadCaseCount];
  };

  CLiveLoadDlg(int initialTab, const BoxDialogHost& host);
  ~CLiveLoadDlg() override;

  Data m_data{};
  // Set when a generated case was changed and so became the user's: the handler then marks
  // the live loads as entered by hand (the load-case table offers their recalculation).
  int m_casesTakenOver = 0;

  int SaveAndClose(int endCode) override;
  CLiveLoadSheet& Page(int i) { return *pages_[static_cast<size_t>(i)]; }
  CTabSheetCtrl& Tab() { return tab_; }
  // Where the load figure window stood when it last closed (-1, -1: never opened).
  int FigureX() const { return figureX_; }
  int FigureY() const { return figureY_; }
  void SetRowButtons(bool enable, bool insert);
  // Opens the live-load sketch window when none is open.
  void ShowFigure();
  CLoadFigureSheet* Figure() const { return figure_.get(); }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  std::string FocusHintText(int id, std::intptr_t lParam) override;
  int PrevCommand() override;
  int NextCommand() override;
  void ShowValues() override {}
  void FocusField(const FieldFocus& f) override;

 private:
  CLiveLoadSheet* CurrentPage();

  std::array<std::unique_ptr<CLiveLoadSheet>, kLiveLoadCaseCount> pages_;
  CTabSheetCtrl tab_;
  int initialTab_;
  int figureX_ = -1, figureY_ = -1;
  std::unique_ptr<CLoadFigureSheet> figure_;
};

}  // namespace vek
