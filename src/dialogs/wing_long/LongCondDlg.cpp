/*
 * Runs the longitudinal design-conditions dialog on a copy of the record held in m_data.
 * OnInitDialog builds the block grid, the cover grid and, on a pile foundation, the pile grid,
 * each bound to m_data arrays through a field lambda, and ShowValues pushes the record into them.
 * The tab handler calls ShowPage, which hides one set of controls and shows the other. Count
 * edits, spins and the Delete and Insert buttons change grid rows through LongCountGrid, but cell
 * text reaches m_data only through ReadBlockPage and ReadPilePage. Validation, the figure, delete,
 * insert and opening the pile tab therefore each read first. SaveAndClose applies typed counts,
 * reads, validates and then ends the dialog.
 */
#include "dialogs/wing_long/LongCondDlg.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/wing_long/LongCommands.h"
#include "dialogs/wing_long/WingTabs.h"
#include "model/InputLimits.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// Both tabs' controls live in one template. The pile-tab controls start hidden and ShowPage swaps
// the two sets. The block count edit and its spin start disabled, since the count is fixed at one.
constexpr ControlTemplate kLongCondControls[] = {
    {IdcLongCondTab, ControlKind::TabControl, "", 0, 7, 2, 286, 20},
    // First tab.
    {IdcLongBlockGroup, ControlKind::GroupBox, "ブロック数(&B)", 0, 7, 22, 128, 86},
    {IdcLongBlockLabel, ControlKind::Label, "ブロック数：", 0, 15, 36, 46, 12},
    {IdcLongBlockCount, ControlKind::Edit, "", kStyleRight | kStyleDisabled, 62, 35, 20, 12},
    {IdcLongBlockSpin, ControlKind::Spin, "", kStyleDisabled, 82, 35, 10, 12},
    {IdcLongBlockGrid, ControlKind::Frame, "", kStyleBorder, 15, 52, 112, 50},
    {IdcLongArbGroup, ControlKind::GroupBox, "任意荷重(&L)", 0, 7, 112, 128, 32},
    {IdcLongArbLoad, ControlKind::CheckBox, "任意荷重を考慮する", 0, 15, 125, 110, 12},
    {IdcLongCoverFigure, ControlKind::PushButton, "形状図更新(&K)", 0, 7, 150, 70, 14},
    {IdcLongCoverGroup, ControlKind::GroupBox, "土被りデータ(&S)", 0, 142, 22, 151, 158},
    {IdcLongCoverLabel, ControlKind::Label, "座標数：", 0, 150, 36, 34, 12},
    {IdcLongCoverCount, ControlKind::Edit, "", kStyleRight, 186, 35, 20, 12},
    {IdcLongCoverSpin, ControlKind::Spin, "", 0, 206, 35, 10, 12},
    {IdcLongCoverGrid, ControlKind::Frame, "", kStyleBorder, 150, 52, 135, 160},
    // Pile tab.
    {IdcLongPileGroup, ControlKind::GroupBox, "杭データ(&K)", kStyleHidden, 7, 22, 286, 196},
    {IdcLongPileLabel, ControlKind::Label, "杭本数：", kStyleHidden, 15, 36, 34, 12},
    {IdcLongPileCount, ControlKind::Edit, "", kStyleRight | kStyleHidden, 50, 35, 20, 12},
    {IdcLongPileSpin, ControlKind::Spin, "", kStyleHidden, 70, 35, 10, 12},
    {IdcLongPileGrid, ControlKind::Frame, "", kStyleBorder | kStyleHidden, 15, 52, 150, 160},
    {IdcLongPileStrip, ControlKind::Frame, "", kStyleBorder | kStyleHidden, 172, 52, 113, 60},

    {IdcLongPrev, ControlKind::PushButton, "前(&<)", kStyleDisabled, 7, 226, 44, 14},
    {IdcLongNext, ControlKind::PushButton, "次(&>)", 0, 55, 226, 44, 14},
    {IdcLongDelete, ControlKind::PushButton, "削除(&D)", 0, 103, 226, 44, 14},
    {IdcLongInsert, ControlKind::PushButton, "挿入(&I)", 0, 151, 226, 44, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 199, 226, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 247, 226, 46, 14},
};

constexpr DialogTemplate kLongCondTemplate = {"設計条件", 300, 258, "ＭＳ Ｐゴシック", 9, 0, kLongCondControls};

// The controls ShowPage shows only on page 0 and only on page 1. A control missing from these
// lists keeps, on both tabs, the visibility the template gives it.
constexpr int kFirstPageIds[] = {IdcLongBlockGroup, IdcLongBlockLabel, IdcLongBlockCount, IdcLongBlockSpin,
                                 IdcLongBlockGrid,  IdcLongArbGroup,   IdcLongArbLoad,    IdcLongCoverGroup,
                                 IdcLongCoverLabel, IdcLongCoverCount, IdcLongCoverSpin,  IdcLongCoverGrid,
                                 IdcLongCoverFigure};
constexpr int kPilePageIds[] = {IdcLongPileGroup, IdcLongPileLabel, IdcLongPileCount,
                                IdcLongPileSpin,  IdcLongPileGrid,  IdcLongPileStrip};

constexpr double kKvMax = limits::kLongBlockKv.hi[0];
constexpr double kJointGap = 0.099;  // piles keep 0.1 m from the block ends

// The spring limit depends on the unit system, so the grid limit, the validation and the hint all
// call this with units_.
double PileSpringMax(int units) { return limits::kLongPileKv.Hi(units); }

}  // namespace

// Paint handler attached to the strip frame on the pile tab. It draws nothing itself and hands the
// frame's client rectangle to DrawStrip.
class CLongCondDlg::Strip : public ControlHandler {
 public:
  explicit Strip(CLongCondDlg& dlg) : dlg_(dlg) {}
  bool OnPaint(DeviceContext& dc, const Rect& client) override {
    dlg_.DrawStrip(dc, client);
    return true;
  }

 private:
  CLongCondDlg& dlg_;
};

// The pile tab exists only when LongFoundation equals 2. piles_ and units_ are fixed for the
// dialog's life, so the grids built in OnInitDialog follow them.
CLongCondDlg::CLongCondDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kLongCondTemplate, host, {IdcLongPrev, IdcLongNext, 0}),
      piles_(DesignCond.LongFoundation == 2),
      units_(GetUnitSystem()) {}

CLongCondDlg::~CLongCondDlg() { figure_.reset(); }

// After OK, the loads dialog follows when LongLoadsApply holds for the edited copy, and otherwise
// the rebar dialog does. For example, with the switch on but the last block's length 0, the rebar
// dialog comes next.
int CLongCondDlg::NextCommand() { return LongLoadsApply(m_data) ? longcmd::kLoad : longcmd::kRebar; }

// Sums the lengths of the counted blocks. BlockCount is clamped because ReadBlockPage stores it as
// parsed, and an oversized or negative count must not index past the arrays.
double CLongCondDlg::TotalLength() const {
  double total = 0.0;
  for (int b = 0; b < std::clamp(m_data.BlockCount, 0, kLongBlockMax); ++b) total += m_data.BlockLength[b];
  return total;
}

void CLongCondDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  // A record never filled has block count 0. It is made one block and two piles, the bottom of the
  // pile count range, before anything is shown.
  if (m_data.BlockCount == 0) {
    m_data.BlockCount = 1;
    m_data.PileCount = 2;
  }
  const bool conv = units_ == UnitsConventional;
  AttachButton(IdcLongDelete, LoadStr(61534));
  AttachButton(IdcLongInsert, LoadStr(61535));
  AttachButton(IdcLongArbLoad, "任意荷重を考慮する場合はチェックして下さい。");
  AttachButton(IdcLongCoverFigure, "縦方向の土被り形状を表示・更新します。");
  SetHint(IdcLongBlockCount, FormatString(65013, "ブロック数", 1, 1) + "(↑・↓キー)");
  SetHint(IdcLongCoverCount, FormatString(65013, "土被りデータ数", 0, kLongCoverPointMax) + "(↑・↓キー)");
  SetHint(IdcLongPileCount, FormatString(65013, "杭本数", 2, kLongPileMax) + "(↑・↓キー)");
  coverSpin_ = std::make_unique<CNumSpin>();
  coverSpin_->Attach(*this, IdcLongCoverSpin);
  // The rows follow the spins at once, not only after the count edit is left.
  coverSpin_->onStep = [this](int n) { return ChangeCount(IdcLongCoverCount, n); };
  coverSpin_->keysTo = IdcLongCoverGrid;
  SetSpinRange(IdcLongCoverSpin, 0, kLongCoverPointMax);
  // The block count is fixed at one: the spin range, the hint and the count check in
  // ValidateBlockPage all use 1..1.
  SetSpinRange(IdcLongBlockSpin, 1, 1);

  std::vector<LongGridColumn> blockCols = {
      {"ブロック長\nL\nm", 10, "+6.3lf", limits::kLongBlockLength.lo[0], limits::kLongBlockLength.hi[0]}};
  // Without piles, the block also carries the subgrade reaction as column 2. With piles the grid
  // has only the length column, so the field lambda never receives c == 2.
  if (!piles_) blockCols.push_back({conv ? "地盤反力係数\nKv\ntf/m^2" : "地盤反力係数\nKv\nkN/m^2", 12, "+11.2lf", 0.01, kKvMax});
  // Three header rows and kLongBlockMax entries. The lambda maps grid column 1 to BlockLength and
  // any other column to BlockKv by reference, so Read, ShiftUp and ShiftDown write m_data
  // directly.
  block_.Create(*this, IdcLongBlockGrid, 3, kLongBlockMax, blockCols, 2,
                [this](int e, int c) -> double& { return c == 1 ? m_data.BlockLength[e] : m_data.BlockKv[e]; });
  cover_.Create(*this, IdcLongCoverGrid, 2, kLongCoverPointMax,
                {{"X\nm", 9, "+7.3lf", 0.0, 150.0}, {"Y\nm", 9, "+7.3lf", 0.0, 150.0}}, 2,
                [this](int e, int c) -> double& { return c == 1 ? m_data.CoverX[e] : m_data.CoverY[e]; });
  // SpinEntries hands over the created grid, so this can only follow Create.
  coverSpin_->entries = cover_.SpinEntries();
  AddTab(IdcLongCondTab, "設計条件");
  if (piles_) {
    AddTab(IdcLongCondTab, "杭データ");
    pileSpin_ = std::make_unique<CNumSpin>();
    pileSpin_->Attach(*this, IdcLongPileSpin);
    pileSpin_->onStep = [this](int n) { return ChangeCount(IdcLongPileCount, n); };
    pileSpin_->keysTo = IdcLongPileGrid;
    SetSpinRange(IdcLongPileSpin, 2, kLongPileMax);
    pile_.Create(*this, IdcLongPileGrid, 3, kLongPileMax,
                 {{"距離\nX\nm", 13, "+6.3lf", 0.1, 150.0},
                  {conv ? "バネ定数\nKv\ntf/m" : "バネ定数\nKv\nkN/m", 13, conv ? "+7.1lf" : "+8.1lf", 0.1,
                   PileSpringMax(units_)}},
                 2, [this](int e, int c) -> double& { return c == 1 ? m_data.PileX[e] : m_data.PileKv[e]; });
    pileSpin_->entries = pile_.SpinEntries();
    strip_ = std::make_unique<Strip>(*this);
    strip_->Attach(*this, IdcLongPileStrip);
  }
  // The tab handler passes the tab index to ShowPage, which turns anything other than 1, or 1
  // without piles, into page 0.
  tab_ = std::make_unique<WingTabHandler>(nullptr, [this](int page) { ShowPage(page); });
  tab_->Attach(*this, IdcLongCondTab);
  ShowValues();
  // The strip's scale is taken here and again only when the pile tab is opened.
  cachedLength_ = TotalLength();
  ShowPage(0);
  // The keyboard starts where the dialog shows its current cell, on the first block's length,
  // so that digits typed at once land there.
  block_.Select(1, 0, m_data.BlockCount);
}

void CLongCondDlg::ShowValues() {
  NumEdit(IdcLongBlockCount).SetInt(m_data.BlockCount, "%1d", 1, 1);
  NumEdit(IdcLongCoverCount).SetInt(m_data.CoverPointCount, "%2d", 0, kLongCoverPointMax);
  SetSpinPosition(IdcLongCoverSpin, std::clamp(m_data.CoverPointCount, 0, kLongCoverPointMax));
  SetItemCheck(IdcLongArbLoad, m_data.ArbLoadOn == 1);
  // Apply redraws each grid's rows from m_data, showing as many entries as the count, clamped to
  // the grid's size. It disables a grid whose count is 0.
  block_.Apply(m_data.BlockCount);
  cover_.Apply(m_data.CoverPointCount);
  if (piles_) {
    NumEdit(IdcLongPileCount).SetInt(m_data.PileCount, "%2d", 2, kLongPileMax);
    SetSpinPosition(IdcLongPileSpin, std::clamp(m_data.PileCount, 2, kLongPileMax));
    pile_.Apply(m_data.PileCount);
  }
  UpdateButtons();
}

void CLongCondDlg::ShowPage(int page) {
  if (page == 1 && piles_) {
    // The strip is drawn to the block length typed on the first tab.
    ReadBlockPage();
    cachedLength_ = TotalLength();
  }
  // page_ can be 1 only on a pile foundation, so ActiveGrid and UpdateButtons never reach the pile
  // grid when it was never created.
  page_ = page == 1 && piles_ ? 1 : 0;
  // The tab is switched only when it differs from the page, for example when a validation failure
  // calls ShowPage(0) while the pile tab is showing.
  if (CurrentTab(IdcLongCondTab) != page_) SetCurrentTab(IdcLongCondTab, page_);
  for (int id : kFirstPageIds) ShowItem(id, page_ == 0);
  for (int id : kPilePageIds) ShowItem(id, page_ == 1);
  UpdateButtons();
}

bool CLongCondDlg::ChangeCount(int id, int n) {
  const bool pile = id == IdcLongPileCount;
  // ChangeLongCount may ask before hiding filled rows. If the user agrees, it writes n into the
  // edit and changes the rows. The strip is repainted either way, since it draws from the pile
  // grid's cells.
  const bool changed = ChangeLongCount(*this, NumEdit(id), pile ? pile_ : cover_, n, pile ? "杭" : "土被りデータ");
  RepaintItem(IdcLongPileStrip);
  UpdateButtons();
  return changed;
}

LongCountGrid& CLongCondDlg::ActiveGrid() { return page_ == 1 ? pile_ : cover_; }
int CLongCondDlg::ActiveCountId() const { return page_ == 1 ? IdcLongPileCount : IdcLongCoverCount; }

void CLongCondDlg::UpdateButtons() {
  bool valid = false;
  // The count comes from the active tab's edit text, not from the record, so the buttons follow
  // typing before the count is applied.
  const int n = page_ == 1 ? CountInEdit(*this, IdcLongPileCount, 2, kLongPileMax, valid)
                           : CountInEdit(*this, IdcLongCoverCount, 0, kLongCoverPointMax, valid);
  LongCountGrid& g = ActiveGrid();
  // Delete needs at least one shown row in an enabled grid. Insert also needs the current row
  // above the last one, because inserting shifts entries toward the end. For example, with 4 rows
  // and the cursor on entry 3 (the fourth), Insert is disabled.
  const bool rows = valid && n > 0 && g.Enabled();
  Dialog::EnableItem(IdcLongDelete, rows);
  Dialog::EnableItem(IdcLongInsert, rows && g.CurrentEntry() != n - 1);
  // The cover figure needs cover points.
  bool coverValid = false;
  // The figure button is enabled whenever the number typed for the cover count is above zero.
  Dialog::EnableItem(IdcLongCoverFigure, CountInEdit(*this, IdcLongCoverCount, 0, kLongCoverPointMax, coverValid) > 0);
}

void CLongCondDlg::ReadBlockPage() {
  bool valid = false;
  // Counts are stored as parsed, even when out of range. valid is overwritten by the cover count's
  // call, so only the cover count's validity gates the row change below.
  m_data.BlockCount = CountInEdit(*this, IdcLongBlockCount, 1, 1, valid);
  m_data.CoverPointCount = CountInEdit(*this, IdcLongCoverCount, 0, kLongCoverPointMax, valid);
  // A count typed or stepped but not yet applied shows its rows first.
  if (valid && m_data.CoverPointCount != cover_.Applied()) cover_.Change(m_data.CoverPointCount);
  // Block values are read from the cells only while the grid is enabled, with the count capped at
  // the array size.
  if (block_.Enabled()) block_.Read(std::min(m_data.BlockCount, kLongBlockMax));
  // A zero count disables the cover grid, yet Read still runs, so every cover entry in m_data is
  // zeroed.
  if (cover_.Enabled() || m_data.CoverPointCount == 0) cover_.Read(m_data.CoverPointCount);
  m_data.ArbLoadOn = ItemCheck(IdcLongArbLoad) ? 1 : 0;
}

void CLongCondDlg::ReadPilePage() {
  bool valid = false;
  m_data.PileCount = CountInEdit(*this, IdcLongPileCount, 2, kLongPileMax, valid);
  // As on the first tab, a valid typed pile count not yet applied changes the rows first, so Read
  // sees the rows the count names.
  if (valid && m_data.PileCount != pile_.Applied()) pile_.Change(m_data.PileCount);
  if (pile_.Enabled()) pile_.Read(m_data.PileCount);
}

int CLongCondDlg::ValidateBlockPage(bool show) {
  // fail shows page 0 and the message, then moves the cursor to the refused cell, or to the count
  // edit when grid is null. With show false it only returns 0.
  auto fail = [&](const char* message, const char* caption, LongCountGrid* grid, int col, int entry, int edit) {
    if (!show) return 0;
    ShowPage(0);
    ShowMessageBox(message, caption, kBoxOk, this);
    if (grid) {
      grid->Select(col, entry, grid == &block_ ? m_data.BlockCount : m_data.CoverPointCount);
    } else {
      SetFocusItem(edit);
    }
    return 0;
  };
  bool valid = false;
  // The counts are checked on the edits' text, while the loops below use the values already read
  // into m_data, so ReadBlockPage must run first.
  CountInEdit(*this, IdcLongBlockCount, 1, 1, valid);
  if (!valid) return fail("ブロック数を範囲内で入力してください。", "ブロック数", nullptr, 0, 0, IdcLongBlockCount);
  CountInEdit(*this, IdcLongCoverCount, 0, kLongCoverPointMax, valid);
  if (!valid)
    return fail("土被りデータ数を範囲内で入力してください。", "土被りデータ数", nullptr, 0, 0, IdcLongCoverCount);
  for (int b = 0; b < std::min(m_data.BlockCount, kLongBlockMax); ++b) {
    if (!InRangeTol(m_data.BlockLength[b], limits::kLongBlockLength.lo[0], limits::kLongBlockLength.hi[0]))
      return fail("ブロック長を範囲内で入力してください。", "ブロック長", &block_, 1, b, 0);
    if (!piles_ && !InRangeTol(m_data.BlockKv[b], limits::kLongBlockKv.lo[0], kKvMax))
      return fail("地盤反力係数を範囲内で入力してください。", "地盤反力係数", &block_, 2, b, 0);
  }
  const double total = TotalLength();
  // zeroRun counts consecutive cover points whose y is zero.
  int zeroRun = 0;
  const int n = std::min(m_data.CoverPointCount, kLongCoverPointMax);
  for (int k = 0; k < n; ++k) {
    const double x = m_data.CoverX[k], y = m_data.CoverY[k];
    if (!InRangeTol(x, 0.0, total))
      return fail("土被り座標がボックスの全長を越えています。", "土被り座標", &cover_, 1, k, 0);
    // A point with the same x and y as the previous one is refused. The same x with a different y
    // passes both this check and the order check below.
    if (k > 0 && CompareTol(x, m_data.CoverX[k - 1]) == 0 && CompareTol(y, m_data.CoverY[k - 1]) == 0)
      return fail("土被りの座標に同一座標が含まれています。削除又は変更してください。", "土被り座標", &cover_, 1, k, 0);
    if (k > 0 && CompareTol(x, m_data.CoverX[k - 1]) < 0)
      return fail("土被りのｘ座標を小さい順に並べて入力してください。", "土被り座標", &cover_, 1, k, 0);
    zeroRun = IsNonZero(y) ? 0 : zeroRun + 1;
    // Three zero y values in a row are refused, or two when there are only two points. For
    // example, n = 4 with y = 1, 0, 0, 0 fails at k = 3 in column 2, and n = 2 with y = 0, 0 fails
    // at k = 1.
    if (zeroRun >= (n == 2 ? 2 : 3))
      return fail("土被りのｙ座標にゼロ以外の数値を入力するか、支点を削除してください。", "土被り座標", &cover_, 2,
                  k, 0);
  }
  return 1;
}

int CLongCondDlg::ValidatePilePage() {
  // Unlike the first tab's fail, this one always shows its message. Column 0 focuses the pile
  // count edit instead of a cell.
  auto fail = [&](const char* message, const char* caption, int col, int entry) {
    ShowPage(1);
    ShowMessageBox(message, caption, kBoxOk, this);
    if (col == 0) {
      SetFocusItem(IdcLongPileCount);
    } else {
      pile_.Select(col, entry, m_data.PileCount);
    }
    return 0;
  };
  // The count is checked from m_data, so ReadPilePage must run before this.
  if (m_data.PileCount < 2 || m_data.PileCount > kLongPileMax)
    return fail("杭本数を範囲内で入力してください。", "杭本数", 0, 0);
  const double total = TotalLength();
  // Piles keep clear of both ends of every block.
  std::vector<std::pair<double, double>> zones = {{0.0, kJointGap}};
  double joint = 0.0;
  for (int b = 0; b + 1 < std::min(m_data.BlockCount, kLongBlockMax); ++b) {
    joint += m_data.BlockLength[b];
    zones.push_back({joint - kJointGap, joint + kJointGap});
  }
  zones.push_back({total - kJointGap, total});
  const double springMax = PileSpringMax(units_);
  // The checks run in order for each pile, and the first failure stops validation with that
  // check's message and cell.
  for (int k = 0; k < m_data.PileCount; ++k) {
    const double x = m_data.PileX[k], kv = m_data.PileKv[k];
    if (!InRangeTol(x, 0.1, total)) return fail("杭の設置位置が設置範囲内に収まりません。", "杭データ", 1, k);
    if (!InRangeTol(kv, limits::kLongPileKv.lo[0], springMax)) return fail("杭のバネ定数を範囲内で入力してください。", "杭データ", 2, k);
    // A duplicate needs both x and kv equal to the previous pile's. An equal x alone passes this
    // check and the order check, though the zone check still applies.
    if (k > 0 && CompareTol(x, m_data.PileX[k - 1]) == 0 && CompareTol(kv, m_data.PileKv[k - 1]) == 0)
      return fail("杭データに同一データが含まれています。削除又は変更してください。", "杭データ", 1, k);
    if (k > 0 && CompareTol(x, m_data.PileX[k - 1]) < 0)
      return fail("杭の設置距離を小さい順に並べて入力してください。", "杭データ", 1, k);
    for (const auto& [lo, hi] : zones)
      if (InRangeTol(x, lo, hi))
        return fail("杭の設置距離をブロック継ぎ手位置から 0.1 m 以上離れた位置に設定してください。", "杭データ", 1, k);
  }
  return 1;
}

int CLongCondDlg::SaveAndClose(int endCode) {
  // Any end code other than OK closes without reading or checking.
  if (endCode != kIdOk) {
    figure_.reset();
    EndDialog(endCode);
    return 1;
  }
  // A lowered count typed but not yet applied asks before its entries go.
  for (int id : {IdcLongCoverCount, IdcLongPileCount}) {
    if (id == IdcLongPileCount && !piles_) continue;
    bool valid = false;
    const int n = id == IdcLongPileCount ? CountInEdit(*this, id, 2, kLongPileMax, valid)
                                          : CountInEdit(*this, id, 0, kLongCoverPointMax, valid);
    // ChangeCount may ask before dropping filled rows. If the user refuses, the dialog stays open
    // on that count's tab with the edit focused. An invalid count skips this step and is refused
    // by the validation below.
    if (valid && !ChangeCount(id, n)) {
      ShowPage(id == IdcLongPileCount ? 1 : 0);
      SetFocusItem(id);
      return 0;
    }
  }
  // Reading comes before validation because the checks run on m_data, not on cell text. The first
  // tab is checked first, so its failure shows before any pile failure.
  ReadBlockPage();
  if (!ValidateBlockPage(true)) return 0;
  if (piles_) {
    ReadPilePage();
    if (!ValidatePilePage()) return 0;
  }
  figure_.reset();
  EndDialog(endCode);
  return 1;
}

// Removes the selected rows of the active grid by moving later entries up in m_data. The count
// stays as it is, so the freed entries at the end show as zeros. For example, with 5 rows and
// entries 1–2 selected, entries 3–4 move to 1–2 and entries 3–4 become 0.
void CLongCondDlg::OnDelete() {
  LongCountGrid& g = ActiveGrid();
  const char* question = page_ == 1 ? "選択行を削除してよろしいですか？" : "土かぶりデータを削除してよろしいですか？";
  if (Ask(question, "削除確認", kBoxIconQuestion | kBoxYesNo) != kAnswerYes) {
    SetFocusItem(page_ == 1 ? IdcLongPileGrid : IdcLongCoverGrid);
    return;
  }
  // Cell text is read into m_data first because ShiftUp moves record values, not cells. Apply then
  // redraws the cells from the record.
  if (page_ == 1) {
    ReadPilePage();
  } else {
    ReadBlockPage();
  }
  const int n = page_ == 1 ? m_data.PileCount : m_data.CoverPointCount;
  int first = 0, size = 0;
  // Nothing changes when the selection starts on a header row or past the count.
  if (!g.SelectedBlock(n, first, size)) return;
  g.ShiftUp(n, first, size);
  g.Apply(n);
  g.Select(g.Grid().Controller().GetCurrentCell().col, first, n);
  UpdateButtons();
}

// Inserts as many zero entries as there are selected rows, before the first selected row, by
// moving later entries down within the same count, so the last entries drop off. For example, with
// 5 rows and entries 1–2 selected, old entries 1–2 move to 3–4, old entries 3–4 are lost, and
// entries 1–2 become 0.
void CLongCondDlg::OnInsert() {
  LongCountGrid& g = ActiveGrid();
  bool valid = false;
  const int n = page_ == 1 ? CountInEdit(*this, IdcLongPileCount, 2, kLongPileMax, valid)
                           : CountInEdit(*this, IdcLongCoverCount, 0, kLongCoverPointMax, valid);
  int first = 0, size = 0;
  const bool block = g.SelectedBlock(n, first, size);
  // A selection that reaches the last shown row leaves no room to shift into, so it is refused
  // with a warning before anything is read. For example, n = 5, first 3 and size 2 give 5 >= 5.
  if (first + size >= n) {
    ShowMessageBox(LoadStr(61528), LoadStr(61527), kBoxIconWarning, this);
    return;
  }
  if (page_ == 1) {
    ReadPilePage();
  } else {
    ReadBlockPage();
  }
  if (!block) return;
  const char* question =
      page_ == 1 ? "新規データを挿入してもよろしいですか？" : "土かぶりデータに新規データを挿入してもよろしいですか？";
  if (Ask(question, "挿入確認", kBoxIconQuestion | kBoxYesNo) != kAnswerYes) return;
  g.ShiftDown(n, first, size);
  g.Apply(n);
  g.Select(g.Grid().Controller().GetCurrentCell().col, first, n);
  UpdateButtons();
}

// The cover profile as typed on the first tab, in its own window beside the dialog.
void CLongCondDlg::ShowFigure() {
  // OpenLongFigure gives false after its own warning when no box shape exists, and otherwise
  // reuses an open window. The first tab is read so that the window shows the cover as typed, with
  // the current block entry highlighted.
  if (!OpenLongFigure(*this, 3, figure_, figureLeft_, figureTop_)) return;
  ReadBlockPage();
  figure_->m_longData = m_data;
  figure_->m_highlight = block_.CurrentEntry();
  figure_->Refresh();
}

void CLongCondDlg::OnCommand(int id, int code) {
  if (code == kNotifyClicked && id == IdcLongCoverFigure) {
    ShowFigure();
    return;
  }
  if (code == kNotifyClicked && id == IdcLongDelete) {
    OnDelete();
    return;
  }
  if (code == kNotifyClicked && id == IdcLongInsert) {
    OnInsert();
    return;
  }
  // Typing in a count edit updates the buttons at once. Applying the count waits until the edit is
  // left.
  if ((id == IdcLongCoverCount || id == IdcLongPileCount) && code == kNotifyEditChange) UpdateButtons();
  CBoxInputDlg::OnCommand(id, code);
}

std::intptr_t CLongCondDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // On leaving a count edit, an out-of-range count gets a message and the focus back, unless
  // lParam is kIdCancel. A valid count is applied through the spin's ApplyTyped, or through
  // ChangeCount when there is no spin, and a refused lowering also returns the focus.
  if (msg == UM_EDITLEAVE) {
    const int id = static_cast<int>(wParam);
    struct CountEdit {
      int id, lo, hi;
      const char* name;
    } edits[] = {{IdcLongCoverCount, 0, kLongCoverPointMax, "土被りデータ数"},
                 {IdcLongPileCount, 2, kLongPileMax, "杭本数"}};
    for (const CountEdit& e : edits) {
      if (e.id != id) continue;
      bool valid = false;
      const int n = CountInEdit(*this, id, e.lo, e.hi, valid);
      if (!valid && static_cast<int>(lParam) != kIdCancel) {
        char text[120];
        std::snprintf(text, sizeof text, "%sを %d～%2d の範囲で入力してください。", e.name, e.lo, e.hi);
        ShowMessageBox(text, "範囲外", kBoxIconInformation, this);
        SetFocusItem(id);
      } else if (CNumSpin* spin = id == IdcLongPileCount ? pileSpin_.get() : coverSpin_.get();
                 valid && !(spin ? spin->ApplyTyped(n) : ChangeCount(id, n))) {
        SetFocusItem(id);
      }
      RepaintItem(IdcLongPileStrip);
      UpdateButtons();
      return 0;
    }
  }
  // The closed window reports its position in lParam. The position is kept so the next figure
  // window opens there.
  if (msg == UM_FIGURECLOSED) {
    ForgetLongFigure(lParam, figure_, figureLeft_, figureTop_);
    return 0;
  }
  // wParam names the grid and the low part of lParam the column. Buttons update because Insert
  // depends on the current row, and the strip is repainted so the current pile turns red.
  if (msg == UM_GRIDCELLENTER) {
    const int grid = static_cast<int>(wParam);
    const int col = GridParamLow(lParam);
    std::string hint;
    if (grid == IdcLongBlockGrid && col == 1) hint = FormatString(65010, "ブロック長", 0.1, 30.0);
    if (grid == IdcLongBlockGrid && col == 2) hint = FormatString(65011, "地盤反力係数", 0.01, kKvMax);
    if (grid == IdcLongCoverGrid && col == 1) hint = FormatString(65010, "x座標", 0.0, 150.0);
    if (grid == IdcLongCoverGrid && col == 2) hint = FormatString(65010, "ｙ座標", 0.0, 150.0);
    if (grid == IdcLongPileGrid && col == 1) hint = FormatString(65010, "距離", 0.1, 150.0);
    if (grid == IdcLongPileGrid && col == 2) hint = FormatString(65012, "バネ定数", 0.1, PileSpringMax(units_));
    if (!hint.empty()) SetHintText(hint.c_str());
    UpdateButtons();
    if (grid == IdcLongPileGrid) RepaintItem(IdcLongPileStrip);
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

// Inside a one-pixel border, draws a baseline with end ticks, a tick at each inner joint, and a
// disc for each pile on the baseline. Pile positions come straight from the grid cells, so typed
// values show before they are read. The scale uses cachedLength_, which is refreshed only on
// opening the pile tab.
void CLongCondDlg::DrawStrip(DeviceContext& dc, const Rect& client) {
  const Rect area{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
  dc.FillRect(area, Rgb(255, 255, 255));
  bool valid = false;
  // The lower bound here is 1, not 2, so the strip still draws when the count is one.
  const int n = CountInEdit(*this, IdcLongPileCount, 1, kLongPileMax, valid);
  if (!IsNonZero(cachedLength_) || !valid) return;
  // The margins follow the dialog font: fh on each side and two thirds of fh above and below, with
  // fh at least 8.
  const int fh = std::max(8, DialogFont().height);
  const Rect r{area.left + fh, area.top + fh * 2 / 3, area.right - fh, area.bottom - fh * 2 / 3};
  if (r.Width() <= 0) return;
  // For example, 200 px of width for 10 m gives 20 px per metre, so a pile at 2.5 m sits 50 px
  // right of r.left.
  const double scale = r.Width() / cachedLength_;
  dc.SelectPen(Pen{PenStyle::Solid, std::max(1, fh / 4), Rgb(0, 0, 0)});
  dc.MoveTo({r.left, r.bottom});
  dc.LineTo({r.right, r.bottom});
  dc.MoveTo({r.left, r.top});
  dc.LineTo({r.left, r.bottom});
  dc.MoveTo({r.right, r.top});
  dc.LineTo({r.right, r.bottom});
  double joint = 0.0;
  for (int b = 0; b + 1 < std::min(m_data.BlockCount, kLongBlockMax); ++b) {
    joint += m_data.BlockLength[b];
    const int x = r.left + static_cast<int>(scale * joint);
    dc.MoveTo({x, r.top});
    dc.LineTo({x, r.bottom});
  }
  // The current pile is red and the rest are blue. With the cursor on a header row, CurrentEntry
  // is -1 and entry 0 is treated as current.
  const int current = std::max(0, pile_.CurrentEntry());
  const int radius = std::max(2, fh / 3);
  for (int k = 0; k < n; ++k) {
    const double x = pile_.Grid().Controller().GetCellDouble(1, pile_.FirstRow() + k);
    // Piles outside the range from 0.1 m to the cached length are skipped rather than drawn off
    // the strip.
    if (!InRangeTol(x, 0.1, cachedLength_)) continue;
    const Colour c = k == current ? Rgb(255, 0, 0) : Rgb(0, 0, 255);
    const int px = r.left + static_cast<int>(scale * x);
    dc.SelectPen(Pen{PenStyle::Null, 0, c});
    dc.SelectBrush(Brush{BrushStyle::Solid, c});
    dc.Ellipse({px - radius, r.bottom - radius, px + radius, r.bottom + radius});
  }
}

// A refused block, cover point or pile: its page, then its cell (or the pile count).
void CLongCondDlg::FocusField(const FieldFocus& f) {
  // The pile page is used only on a pile foundation. Without piles, a pile item falls through to
  // the base class.
  const bool pilePage = piles_ && (f.item == IdcLongPileGrid || f.item == IdcLongPileCount);
  ShowPage(pilePage ? 1 : 0);
  // The column is raised to at least 1, so a field with column 0 lands on the first data column
  // rather than the number column.
  const int col = std::max(f.col, 1);
  if (f.item == IdcLongBlockGrid && f.row >= 0)
    block_.Select(col, f.row, m_data.BlockCount);
  else if (f.item == IdcLongCoverGrid && f.row >= 0)
    cover_.Select(col, f.row, m_data.CoverPointCount);
  else if (pilePage && f.item == IdcLongPileGrid && f.row >= 0)
    pile_.Select(col, f.row, m_data.PileCount);
  else
    CBoxInputDlg::FocusField(f);
}

}  // namespace vek
