/*
 * Provides the shared frames and grid helpers of the result dialogs: a tabbed frame whose pages
 * each hold one grid, a single-grid frame, and free functions that create, fit and stretch a grid.
 * Each grid is created in OnInitDialog and filled by the subclass's Fill. FitResultGrid then
 * shrinks it to the whole columns and rows its placeholder holds, and the rectangle it returns is
 * kept as the lower bound for StretchResultGrid on every later resize. Both frames record their
 * control rectangles once and then set recorded_, so OnSize ignores sizes that arrive before
 * initialisation. In both frames, 前, 次 and 照査位置 go through one shared button handler.
 */
#include "dialogs/results/ResultDlg.h"

#include <QFontMetrics>
#include <QIcon>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "calc/design/ShearCheck.h"
#include "model/RebarArrange.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "platform/core/Files.h"
#include "ui/CMetafileStatic.h"
#include "ui/CellGridController.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"

namespace vek {

CResultGridPage::CResultGridPage(const DialogTemplate& tmpl, Dialog* parent) : CSheetDlg(tmpl, parent) {}

// The grid is released in the destructor body, before the base dialog is destroyed.
CResultGridPage::~CResultGridPage() { grid_.reset(); }

void CResultGridPage::OnInitDialog() {
  CSheetDlg::OnInitDialog();
  grid_ = std::make_unique<CCellGridEx>();
  // Fill runs after grid_ exists and before FitResultGrid, which measures the filled grid.
  Fill();
  gridRect_ = FitResultGrid(*this, *grid_);
}

void CResultGridPage::OnSize(int width, int height) {
  CSheetDlg::OnSize(width, height);
  if (!grid_ || gridRect_.IsEmpty() || !IsInitialised()) return;
  // Stretch with the page, the same margin on the far sides as on the near ones.
  const int room = 2 * gridRect_.left;
  StretchResultGrid(*this, *grid_, gridRect_, width - room + 1, height - room + 1);
}

CellGridModel& CResultGridPage::CreateGrid(int cols, int rows, int fixedRows, const std::vector<int>& widths) {
  return CreateResultGrid(*this, *grid_, cols, rows, fixedRows, widths);
}

namespace {

// Width of the first n columns: each column plus its line, then the line after column n and the
// frame edge. Two 50-wide columns with 1-pixel lines and an edge of 2 give 1 + 2 + 51 + 51 = 105.
int ColsWidth(const CellGridModel& m, int edge, int n) {
  int w = m.GetColLineWidth(n) + edge;
  for (int c = 0; c < n; ++c) w += m.GetColWidth(c) + m.GetColLineWidth(c);
  return w;
}

int RowsHeight(const CellGridModel& m, int edge, int n) {
  int h = m.GetRowLineWidth(n) + edge;
  for (int r = 0; r < n; ++r) h += m.GetRowHeight(r) + m.GetRowLineWidth(r);
  return h;
}

int EdgeOf(CCellGridEx& grid) {
  const GridWindowMetrics& metrics = grid.Layout().Metrics();
  // The frame edge counts only when the grid has a static edge.
  return metrics.staticEdge ? metrics.edgeSize : 0;
}

// The largest extent of whole columns and rows that fits in width x height, with a scroll bar
// counted in each direction whose cells do not all fit (decided from the content, not from
// the bars the grid shows at the moment, which a grid not yet shown has not chosen).
GridSize FitWholeCells(CCellGridEx& grid, int width, int height) {
  const CellGridModel& m = grid.Model();
  if (!m.IsCreated()) return GridSize{};
  const int edge = EdgeOf(grid);
  const int bar = grid.Layout().Metrics().barSize;
  const int cols = m.GetColCount(), rows = m.GetRowCount();
  const int vBar = bar + m.GetColLineWidth(0), hBar = bar + m.GetRowLineWidth(0);
  // needV is first judged from the rows alone, then needH allowing for that vertical bar, then
  // needV again allowing for a horizontal bar, since that bar can take the height that first let
  // every row fit.
  bool needV = RowsHeight(m, edge, rows) > height;
  const bool needH = ColsWidth(m, edge, cols) + (needV ? vBar : 0) > width;
  needV = RowsHeight(m, edge, rows) + (needH ? hBar : 0) > height;
  int k = cols;
  while (k > 1 && ColsWidth(m, edge, k) + (needV ? vBar : 0) > width) --k;
  int n = rows;
  while (n > 1 && RowsHeight(m, edge, n) + (needH ? hBar : 0) > height) --n;
  return GridSize{ColsWidth(m, edge, k) + (needV ? vBar : 0), RowsHeight(m, edge, n) + (needH ? hBar : 0)};
}

}  // namespace

GridSize ResultGridExtent(CCellGridEx& grid, int rows) {
  const CellGridModel& m = grid.Model();
  if (!m.IsCreated()) return GridSize{};
  const int edge = EdgeOf(grid);
  // rows is clamped to 1..row count, and the vertical bar is counted only when some rows are left
  // out; a request of 0 gives one row.
  const int n = std::clamp(rows, 1, m.GetRowCount());
  const bool needV = n < m.GetRowCount();
  return GridSize{ColsWidth(m, edge, m.GetColCount()) + (needV ? grid.Layout().Metrics().barSize + m.GetColLineWidth(0) : 0),
                  RowsHeight(m, edge, n)};
}

CellGridModel& CreateResultGrid(CBaseDlg& owner, CCellGridEx& grid, int cols, int rows, int fixedRows,
                                const std::vector<int>& widths, bool readOnly) {
  grid.CreateFromItem(owner, IdcResultGrid, cols, rows, 0, fixedRows);
  CellGridModel& m = grid.Model();
  if (readOnly) m.SetReadOnly();
  m.SetGridColor(1, GridRgb(0, 0, 0));
  // Sizes follow the dialog font height h: each row is h + 2 high and each width unit is h / 2 +
  // 1. With h = 12, rows are 14 high and a width entry of 10 gives 70. Columns beyond
  // widths.size() keep the grid's default width.
  const int h = std::abs(owner.GetDialogLogFont().height);
  for (int r = 0; r < rows; ++r) m.SetRowHeight(r, h + 2);
  for (int c = 0; c < cols && c < static_cast<int>(widths.size()); ++c) m.SetColWidth(c, widths[c] * (h / 2 + 1));
  return m;
}

int HeaderLineHeight(const CCellGridEx& grid) { return QFontMetrics(grid.NormalFont()).height(); }

Rect FitResultGrid(CBaseDlg& owner, CCellGridEx& grid) {
  // The grid's layout is brought up to date before the placeholder is measured and shrunk.
  grid.Controller().RecalcScrollBars();
  grid.Refresh();
  // Shrink the grid to whole columns and rows within the placeholder.
  const Rect r = owner.GetItemRect(IdcResultGrid);
  const GridSize fit = FitWholeCells(grid, r.Width(), r.Height());
  const Rect fitted{r.left, r.top, r.left + fit.width, r.top + fit.height};
  owner.MoveItem(IdcResultGrid, fitted);
  return fitted;
}

void StretchResultGrid(CBaseDlg& owner, CCellGridEx& grid, const Rect& fitted, int width, int height) {
  // Only as far as whole columns and rows fill the room, never below the first fit.
  const GridSize fit = FitWholeCells(grid, std::max(1, width), std::max(1, height));
  owner.MoveItem(IdcResultGrid, Rect{fitted.left, fitted.top, fitted.left + std::max(fit.width, fitted.Width()),
                                     fitted.top + std::max(fit.height, fitted.Height())});
  grid.Controller().RecalcScrollBars();
}

CResultDlg::CResultDlg(const DialogTemplate& tmpl, const BoxDialogHost& host) : CBaseDlg(tmpl, nullptr), host_(host) {}

void CResultDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  SetResultDialogIcon(*this);
  tab_.Attach(*this, IdcResultTab);
  prev_.Attach(*this, IdcResultPrev);
  next_.Attach(*this, IdcResultNext);
  // The check-position button is optional in a template, so each use of it is guarded by HasItem.
  if (HasItem(IdcResultCheckPos)) pos_.Attach(*this, IdcResultCheckPos);
  AddPages();
  for (CSheetDlg* page : pages_) page->SetOwningTab(&tab_);
  // A neighbour command of 0 leaves its button disabled.
  Dialog::EnableItem(IdcResultPrev, PrevCommand() != 0);
  Dialog::EnableItem(IdcResultNext, NextCommand() != 0);
  // The rectangles are read after AddPages and before recorded_ is set, so OnSize anchors from the
  // template layout.
  tabRect_ = GetItemRect(IdcResultTab);
  okRect_ = GetItemRect(kIdOk);
  prevRect_ = GetItemRect(IdcResultPrev);
  nextRect_ = GetItemRect(IdcResultNext);
  if (HasItem(IdcResultCheckPos)) posRect_ = GetItemRect(IdcResultCheckPos);
  // A CheckPosKind below 0 leaves the opener unattached.
  if (HasItem(IdcResultCheckPos) && CheckPosKind() >= 0) checkPos_.Attach(*this, IdcResultCheckPos, CheckPosKind());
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
  // Only pages already created are moved to the tab's page rectangle.
  for (CSheetDlg* page : pages_)
    if (page->IsCreated()) page->MoveWindow(tab_.PageRect());
}

// The buttons of both result frames: 前 / 次 end the dialog with OK and post the neighbour's
// command (0: none); 照査位置 opens the check-position window.  false for any other id.
static bool OnResultButton(Dialog& dlg, const BoxDialogHost& host, CCheckPosOpener& checkPos, int id, int prev,
                           int next) {
  // EndDialog is called before the neighbour's command is posted; a neighbour of 0 ends the dialog
  // without posting anything.
  if (id == IdcResultPrev || id == IdcResultNext) {
    const int command = id == IdcResultPrev ? prev : next;
    dlg.EndDialog(kIdOk);
    if (command && host.postCommand) host.postCommand(command);
    return true;
  }
  if (id == IdcResultCheckPos) {
    checkPos.Open();
    return true;
  }
  return false;
}

void CResultDlg::OnCommand(int id, int code) {
  // The three frame buttons bypass CBaseDlg::OnCommand; every other id, OK included, goes to the
  // base.
  if (id == IdcResultPrev || id == IdcResultNext || id == IdcResultCheckPos) {
    OnResultButton(*this, host_, checkPos_, id, PrevCommand(), NextCommand());
    return;
  }
  CBaseDlg::OnCommand(id, code);
}

CResultGridDlg::CResultGridDlg(const DialogTemplate& tmpl, const BoxDialogHost& host)
    : CBaseDlg(tmpl, nullptr), host_(host) {}

CResultGridDlg::~CResultGridDlg() { grid_.reset(); }

void CResultGridDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  SetResultDialogIcon(*this);
  ok_.Attach(*this, kIdOk);
  if (HasItem(IdcResultCheckPos)) pos_.Attach(*this, IdcResultCheckPos);
  prev_.Attach(*this, IdcResultPrev);
  next_.Attach(*this, IdcResultNext);
  if (LeftButton()) left_.Attach(*this, LeftButton());
  gridRect_ = GetItemRect(IdcResultGrid);
  okRect_ = GetItemRect(kIdOk);
  posRect_ = GetItemRect(IdcResultCheckPos);
  prevRect_ = GetItemRect(IdcResultPrev);
  nextRect_ = GetItemRect(IdcResultNext);
  if (LeftButton()) leftRect_ = GetItemRect(LeftButton());
  if (HasItem(IdcResultCheckPos) && CheckPosKind() >= 0) checkPos_.Attach(*this, IdcResultCheckPos, CheckPosKind());
  Dialog::EnableItem(IdcResultPrev, PrevCommand() != 0);
  Dialog::EnableItem(IdcResultNext, NextCommand() != 0);
  // The grid is created after the button rectangles are recorded, then filled and fitted, in that
  // order.
  grid_ = std::make_unique<CCellGridEx>();
  Fill();
  fittedRect_ = FitResultGrid(*this, *grid_);
  recorded_ = true;
}

void CResultGridDlg::OnSize(int width, int height) {
  CBaseDlg::OnSize(width, height);
  if (!recorded_) return;
  // The client area's growth over its initial size is passed to AnchoredRect together with the
  // grid's template rectangle, and the result is the room the grid may stretch into.
  const Rect room = AnchoredRect(gridRect_, 5, width - InitialClientRect().Width(), height - InitialClientRect().Height(), 9999, 9999);
  StretchResultGrid(*this, *grid_, fittedRect_, room.Width(), room.Height());
  if (LeftButton()) AnchorItem(LeftButton(), leftRect_, 2);
  AnchorItem(kIdOk, okRect_, 3);
  if (HasItem(IdcResultCheckPos)) AnchorItem(IdcResultCheckPos, posRect_, 3);
  AnchorItem(IdcResultPrev, prevRect_, 3);
  AnchorItem(IdcResultNext, nextRect_, 3);
}

void CResultGridDlg::OnCommand(int id, int code) {
  if (id == IdcResultPrev || id == IdcResultNext || id == IdcResultCheckPos) {
    OnResultButton(*this, host_, checkPos_, id, PrevCommand(), NextCommand());
    return;
  }
  CBaseDlg::OnCommand(id, code);
}

// Rows 0 to 2 are the header: every column's header cells are centred, and are merged and labelled
// only where headers[c] is given. Data row i sits at grid row i + 3 and shows position number i +
// 1.
void ShearGridFrame(CellGridModel& m, int variant, int cells, const char* const* headers,
                    const std::vector<const char*>& formats) {
  const int cols = static_cast<int>(formats.size());
  // A negative variant gives no data rows, and the function returns before naming any member.
  const int rows = variant < 0 ? 0 : ShearPosCount(variant);
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < 3; ++r) m.SetCellAlign(c, r, kAlignCenter);
    if (!headers[c]) continue;
    m.MergeCells(c, 0, c, 2);
    m.SetCellText(c, 0, headers[c]);
  }
  for (int i = 0; i < rows; ++i) {
    const int r = i + 3;
    m.SetCellAlign(0, r, kAlignCenter);
    m.SetCellAlign(1, r, kAlignCenter);
    m.SetCellFormat(1, r, "2d");
    m.SetCellDouble(1, r, i + 1);
    for (int c = 2; c < cols; ++c) {
      m.SetCellAlign(c, r, kAlignRight);
      m.SetCellFormat(c, r, formats[c]);
    }
  }
  if (variant < 0) return;
  // Groups 0..cells + 2 are scanned. A group whose range is negative, inverted or past the last
  // row is skipped, and a one-row group gets its name without a merge.
  for (int g = 0; g <= cells + 2; ++g) {
    const int first = ShearMemberFirst(variant, g), last = ShearMemberLast(variant, g);
    if (first < 0 || last < first || last >= rows) continue;
    if (last > first) m.MergeCells(0, first + 3, 0, last + 3);
    m.SetCellText(0, first + 3, ResultMemberName(g, cells));
  }
}

ShearStressHeaders ShearStressColumnHeaders(bool si) {
  if (si) return {"せん断応力度\nτ\n(N/mm^2)", "許容応力度\nτa1･α\n(N/mm^2)", "上限値\nτa2\n(N/mm^2)"};
  return {"せん断応力度\nτ\n(kgf/cm^2)", "許容応力度\nτa1･α\n(kgf/cm^2)", "上限値\nτa2\n(kgf/cm^2)"};
}

void SetShearAllowableCells(CellGridModel& m, int col, int row, const ShearBlock& b, int s) {
  m.SetCellDouble(col, row, b.AllowShearConcrete[s]);
  m.SetCellDouble(col + 1, row, b.AllowShearUpper[s]);
}

std::string ResultMemberName(int g, int cells) {
  // Group cells + 3 takes member name 7, and group 4 of a two-cell box takes name 6; every other
  // group uses g unchanged.
  if (g == cells + 3) return GetMemberName(7);
  if (g == 4 && cells == 2) return GetMemberName(6);
  return GetMemberName(g);
}

std::string BarSetText(int diameter, int pitchOrCount) {
  char text[32];
  // InputMethod 1 selects the X form and any other value the @ form. Output longer than 31
  // characters is cut by snprintf.
  std::snprintf(text, sizeof text, RebarArrange.InputMethod == 1 ? "D%2dX%3d" : "D%2d@%3d", diameter, pitchOrCount);
  return text;
}

void MarkFailing(CellGridModel& m, int col, int row) { m.SetCellTextColor(col, row, GridRgb(255, 0, 0)); }

void SetResultDialogIcon(Dialog& dlg) {
  // The program's icon among the dialog pictures, the one the About box shows.
  constexpr int kProgramIcon = 128;
  QWidget* w = dlg.Widget();
  // A dialog with no window yet gets no icon.
  if (!w) return;
  const QIcon icon(QString::fromStdString(ToFsPath(CMetafileStatic::PicturePath(kProgramIcon))));
  // A missing or unreadable picture leaves the default icon.
  if (!icon.pixmap(32, 32).isNull()) w->setWindowIcon(icon);
}

}  // namespace vek
