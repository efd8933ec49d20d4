// The arbitrary dead loads (荷重 > 任意死荷重): the two sets 任死１ and 任死２, one tab page each,
// with a name and up to ten loads on the box members -- distributed or point loads on the
// slabs and walls, moments at the slab ends and moments along a member.  A page that was
// never shown is neither read nor compared.  荷重作用図更新 shows the current page's set in
// the load figure window.  In the loads chain between the live loads and the temperature.
#pragma once

#include <memory>
#include <string>

#include "dialogs/box/BoxInputDlg.h"
#include "dialogs/box/LoadFigureSheet.h"
#include "model/LoadInput.h"
#include "ui/CSheetDlg.h"
#include "ui/CTabSheetCtrl.h"
#include "ui/CTextEdit.h"
#include "ui/CellGridEx.h"
#include "ui/DisabledGridClick.h"

namespace vek {

enum DeadLoadIds : int {
  IdcDeadPrev = 1016,
  IdcDeadNext = 1017,
  IdcDeadTab = 1235,
  IdcDeadDelete = 1236,
  IdcDeadInsert = 1237,
  // page
  IdcDeadSpin = 1062,
  IdcDeadCount = 1233,
  IdcDeadName = 1234,
  IdcDeadFigure = 1238,
  IdcDeadGrid = 1054,
};

constexpr int kDeadLoadSets = 2;

class CDeadLoadDlg;

// One set on its page; the grid's rows 3 .. 12 are loads 1 .. 10.
class CDeadLoadSheet : public CSheetDlg {
 public:
  CDeadLoadSheet(CDeadLoadDlg& owner, int index);
  ~CDeadLoadSheet() override;

  ArbDeadLoadRecord m_data{};
  ArbDeadLoadRecord m_dataAtInit{};

  CCellGridEx& Grid() { return *grid_; }
  int AppliedCount() const { return applied_; }
  // The current load (0-based) or -1.
  int CurrentLoad() const;
  // The grid back into m_data.
  void ReadControls();
  // Reads back and checks the name and every load; on failure the message is shown, the
  // failing control or cell selected and 0 returned.
  int ValidateInput();
  // 1 when the count edit holds a value within 0 .. 10.
  int CountValid();
  // The count the edit holds.
  int EditCount() const { return count_ ? count_->GetInt() : 0; }
  // Applies the count of the edit to the grid's rows.
  void ApplyCount();
  // Shows count n (0 .. 10) in the edit and applies it, after asking, when it is lower,
  // whether the loads it drops may go; false when the user keeps them (the edit then shows
  // the applied count).
  bool ChangeCount(int n);
  void DeleteRows();
  void InsertRows();
  // The keyboard to column col (CheckDeadLoads' code) of load (0-based).
  void FocusLoad(int col, int load);

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  int Cells() const { return cells_; }
  int MemberItems() const;
  int MemberCode(int item) const;
  int MemberItem(int code) const;
  std::string MemberText(int code) const;
  void ShowRow(int load);
  void SetRowKind(int load, int member, int direction, int uplift);
  void ClearRow(int load);
  void ShowRows(int from, int to);
  void SetCell(int col, int row, int type, int list, const std::string& text, bool grey);
  void SelectCell(int col, int row);
  void ColumnHint(int col);
  void EnableRowButtons();
  // True when the row of load (0-based) holds data: a member or direction chosen, a value
  // other than 0 or uplift "する".
  bool LoadHoldsData(int load) const;
  // A click the grid did not take: on the disabled grid, or on a row beyond the applied count.
  bool OnClickOutsideLoads(GridCell cell);

  CDeadLoadDlg& owner_;
  int index_;
  int cells_;
  int units_;
  int applied_ = -1;
  int lists_[6] = {};
  std::unique_ptr<CCellGridEx> grid_;
  std::unique_ptr<CDisabledGridClick> gridClick_;
  std::unique_ptr<CNumEdit> count_;
  std::unique_ptr<CTextEdit> name_;
  std::unique_ptr<CNumSpin> spin_;
  std::unique_ptr<CHintButton> figure_;
};

class CDeadLoadDlg : public CBoxInputDlg {
 public:
  CDeadLoadDlg(int initialTab, const BoxDialogHost& host);
  ~CDeadLoadDlg() override;

  ArbDeadLoadRecord m_data[kDeadLoadSets] = {};

  int SaveAndClose(int endCode) override;
  CDeadLoadSheet& Sheet(int i) { return *sheets_[i]; }
  CTabSheetCtrl& Tab() { return tab_; }
  CLoadFigureSheet* Figure() const { return figure_.get(); }
  // Where the next figure window opens (-1, -1: the top-right corner of the screen).
  int FigureLeft() const { return figureLeft_; }
  int FigureTop() const { return figureTop_; }

  // Opens the figure window when none is open, then shows the current page's set in it.
  void ShowFigure();
  // Copies the current page's set and load into an open figure window and repaints it.
  void RefreshFigure();
  void ShowHint(const std::string& text) { SetHintText(text.c_str()); }
  CDeadLoadSheet* CurrentSheet();

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override;
  int NextCommand() override;
  void ShowValues() override {}
  void FocusField(const FieldFocus& f) override;

 private:
  int initialTab_;
  CTabSheetCtrl tab_;
  std::unique_ptr<CDeadLoadSheet> sheets_[kDeadLoadSets];
  std::unique_ptr<CLoadFigureSheet> figure_;
  int figureLeft_ = -1, figureTop_ = -1;
};

}  // namespace vek
