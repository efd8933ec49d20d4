#include "dialogs/results/ResultDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "model/RebarArrange.h"
#include "model/StringTable.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"

namespace vek {

CResultGridPage::CResultGridPage(const DialogTemplate& tmpl, Dialog* parent) : CSheetDlg(tmpl, parent) {}

CResultGridPage::~CResultGridPage() { grid_.reset(); }

void CResultGridPage::OnInitDialog() {
  CSheetDlg::OnInitDialog();
  grid_ = std::make_unique<CCellGridEx>();
  Fill();
  grid_->Controller().RecalcScrollBars();
  grid_->Refresh();
  // Shrink the grid to whole columns and rows within the placeholder.
  gridRect_ = GetItemRect(IdcResultGrid);
  const GridSize fit = grid_->Layout().FitExtent(gridRect_.Width(), gridRect_.Height());
  gridRect_ = Rect{gridRect_.left, gridRect_.top, gridRect_.left + fit.width, gridRect_.top + fit.height};
  MoveItem(IdcResultGrid, gridRect_);
}

void CResultGridPage::OnSize(int width, int height) {
  CSheetDlg::OnSize(width, height);
  if (!grid_ || gridRect_.IsEmpty() || !IsInitialised()) return;
  // Stretch with the page, but only as far as whole columns and rows fill it.
  const Rect initial = InitialClientRect();
  const int room = 2 * gridRect_.left;  // the same margin on the far sides as on the near ones
  const GridSize fit = grid_->Layout().FitExtent(std::max(1, width - room + 1), std::max(1, height - room + 1));
  const GridSize full = grid_->Layout().GetExtent(0, 0);
  (void)initial;
  const int w = std::min(fit.width, full.width);
  const int h = std::min(fit.height, full.height);
  MoveItem(IdcResultGrid, Rect{gridRect_.left, gridRect_.top, gridRect_.left + std::max(w, gridRect_.Width()),
                               gridRect_.top + std::max(h, gridRect_.Height())});
  grid_->Controller().RecalcScrollBars();
}

CellGridModel& CResultGridPage::CreateGrid(int cols, int rows, int fixedRows, const std::vector<int>& widths) {
  grid_->CreateFromItem(*this, IdcResultGrid, cols, rows, 0, fixedRows);
  CellGridModel& m = grid_->Model();
  m.SetReadOnly();
  m.SetGridColor(1, GridRgb(0, 0, 0));
  const int h = std::abs(GetDialogLogFont().height);
  for (int r = 0; r < rows; ++r) m.SetRowHeight(r, h + 2);
  for (int c = 0; c < cols && c < static_cast<int>(widths.size()); ++c) m.SetColWidth(c, widths[c] * (h / 2 + 1));
  return m;
}

CResultDlg::CResultDlg(const DialogTemplate& tmpl, const BoxDialogHost& host) : CBaseDlg(tmpl, nullptr), host_(host) {}

void CResultDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  tab_.Attach(*this, IdcResultTab);
  prev_.Attach(*this, IdcResultPrev);
  next_.Attach(*this, IdcResultNext);
  if (HasItem(IdcResultCheckPos)) pos_.Attach(*this, IdcResultCheckPos);
  AddPages();
  for (CSheetDlg* page : pages_) page->SetOwningTab(&tab_);
  Dialog::EnableItem(IdcResultPrev, PrevCommand() != 0);
  Dialog::EnableItem(IdcResultNext, NextCommand() != 0);
  tabRect_ = GetItemRect(IdcResultTab);
  okRect_ = GetItemRect(kIdOk);
  prevRect_ = GetItemRect(IdcResultPrev);
  nextRect_ = GetItemRect(IdcResultNext);
  if (HasItem(IdcResultCheckPos)) posRect_ = GetItemRect(IdcResultCheckPos);
  recorded_ = true;
  SetFocusItem(kIdOk);
}

void CResultDlg::OnSize(int width, int height) {
  CBaseDlg::OnSize(width, height);
  if (!recorded_) return;
  AnchorItem(IdcResultTab, tabRect_, 5);
  AnchorItem(kIdOk, okRect_, 3);
  AnchorItem(IdcResultPrev, prevRect_, 3);
  AnchorItem(IdcResultNext, nextRect_, 3);
  if (HasItem(IdcResultCheckPos)) AnchorItem(IdcResultCheckPos, posRect_, 3);
  for (CSheetDlg* page : pages_)
    if (page->IsCreated()) page->MoveWindow(tab_.PageRect());
}

void CResultDlg::OnCommand(int id, int code) {
  if (id == IdcResultPrev || id == IdcResultNext) {
    const int command = id == IdcResultPrev ? PrevCommand() : NextCommand();
    EndDialog(kIdOk);
    if (command && host_.postCommand) host_.postCommand(command);
    return;
  }
  CBaseDlg::OnCommand(id, code);
}

std::string ResultMemberName(int g, int cells) {
  if (g == cells + 3) return GetMemberName(7);
  if (g == 4 && cells == 2) return GetMemberName(6);
  return GetMemberName(g);
}

std::string BarSetText(int diameter, int pitchOrCount) {
  char text[32];
  std::snprintf(text, sizeof text, RebarArrange.InputMethod == 1 ? "D%2dX%3d" : "D%2d@%3d", diameter, pitchOrCount);
  return text;
}

void MarkFailing(CellGridModel& m, int col, int row) { m.SetCellTextColor(col, row, GridRgb(255, 0, 0)); }

}  // namespace vek
