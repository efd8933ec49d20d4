/*
 * Implements the reaction result dialog in three forms chosen when it is built. With support type
 * 0 it shows slab or ground reaction (by mode) per load case on list pages; with support type 2 it
 * shows pile spring forces on grid pages. There is one page per earth-pressure case, and a second
 * page only under standard 2 without silo pressure. AddPages copies the names and sums from m_data
 * into the case pages before they are created. A double click or 詳細 opens a modal detail dialog
 * with the item breakdown of the chosen record. Pile pages keep their chosen case in case_, which
 * carries over on a tab change.
 */
#include "dialogs/results/ReactionDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "dialogs/results/ResultCommands.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "platform/core/Encoding.h"
#include "platform/core/NumberText.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

constexpr ControlTemplate kReactionControls[] = {
    {IdcResultTab, ControlKind::TabControl, "", 0, 7, 7, 326, 209},
    {IdcReactionDetail, ControlKind::PushButton, "詳細(&S)", 0, 120, 220, 50, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 174, 220, 50, 14},
    {IdcResultPrev, ControlKind::PushButton, "前(&<)", kStyleDisabled, 228, 220, 50, 14},
    {IdcResultNext, ControlKind::PushButton, "次(&>)", 0, 283, 220, 50, 14},
};
constexpr DialogTemplate kSlabTemplate = {"底版反力度", 340, 241, "ＭＳ ゴシック", 9, 0, kReactionControls};
constexpr DialogTemplate kGroundTemplate = {"地盤反力", 340, 241, "ＭＳ ゴシック", 9, 0, kReactionControls};
constexpr DialogTemplate kPileTemplate = {"杭反力", 340, 241, "ＭＳ ゴシック", 9, 0, kReactionControls};

constexpr ControlTemplate kCaseControls[] = {
    {IdcReactionList, ControlKind::ListBox, "", 0, 5, 5, 314, 184},
};
constexpr DialogTemplate kCaseTemplate = {"ｹｰｽ", 324, 194, "ＭＳ ゴシック", 9, kDialogChild, kCaseControls};

constexpr ControlTemplate kPileControls[] = {
    {-1, ControlKind::Label, "荷重ｹｰｽ番号：", 0, 5, 3, 63, 12},
    {IdcReactionCase, ControlKind::ComboList, "", 0, 5, 16, 110, 125},
    {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 5, 34, 110, 154},
};
constexpr DialogTemplate kPileSheetTemplate = {"ｹｰｽ", 137, 193, "ＭＳ ゴシック", 9, kDialogChild, kPileControls};

constexpr ControlTemplate kDetailControls[] = {
    {-1, ControlKind::Label, "静止土圧係数ｹｰｽ番号：", 0, 7, 8, 92, 12},
    {IdcDetailEarthCase, ControlKind::Edit, "", kStyleReadOnly | kStyleRight, 101, 7, 15, 14},
    {-1, ControlKind::Label, "荷重ｹｰｽ番号：", 0, 7, 24, 86, 12},
    {IdcDetailCaseNo, ControlKind::Edit, "", kStyleReadOnly | kStyleRight, 101, 23, 15, 14},
    {-1, ControlKind::Label, "荷重ｹｰｽ名称：", 0, 7, 40, 86, 12},
    {IdcDetailCaseName, ControlKind::Edit, "", kStyleReadOnly, 101, 39, 226, 14},
    {IdcDetailKind, ControlKind::Label, "底版反力度：", 0, 140, 8, 52, 12},
    {-1, ControlKind::Label, "左側壁", 0, 196, 8, 28, 12},
    {IdcDetailQ1Label, ControlKind::Label, "Ｑ_1", 0, 226, 8, 18, 12},
    {IdcDetailQ1, ControlKind::Edit, "", kStyleReadOnly | kStyleRight, 246, 7, 38, 14},
    {IdcDetailQ1Unit, ControlKind::Label, "kN/m^2", 0, 288, 8, 39, 12},
    {-1, ControlKind::Label, "右側壁", 0, 196, 24, 28, 12},
    {IdcDetailQ2Label, ControlKind::Label, "Ｑ_2", 0, 226, 24, 18, 12},
    {IdcDetailQ2, ControlKind::Edit, "", kStyleReadOnly | kStyleRight, 246, 23, 38, 14},
    {IdcDetailQ2Unit, ControlKind::Label, "kN/m^2", 0, 288, 24, 39, 12},
    {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 7, 57, 324, 160},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 143, 221, 50, 14},
};
constexpr DialogTemplate kDetailTemplate = {"底版反力度 (詳細)", 338, 242, "ＭＳ ゴシック", 9, 0, kDetailControls};
constexpr DialogTemplate kGroundDetailTemplate = {"地盤反力度（詳細）", 338, 242, "ＭＳ ゴシック", 9, 0, kDetailControls};

// Load cases of the records: LoadCase.CaseCount bounded to the record arrays.
int BoundedCount(int n) { return std::clamp(n, 0, kReactionCombinations); }

// A number in full-width digits.
std::string FullWidth(int n) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  const std::string plain = std::to_string(n);
  std::string text;
  // Each digit becomes its full-width form and any other character is kept: 12 gives "１２" and -3
  // gives "-３".
  for (char ch : plain) text += ch >= '0' && ch <= '9' ? kDigits[ch - '0'] : std::string(1, ch);
  return text;
}

// Clicks on the read-only edits of the detail dialog do nothing.
class SwallowClicks : public ControlHandler {
 public:
  bool OnMouseDown(Point) override { return true; }
};

}  // namespace

std::string ReactionLoadName(int code, bool hasSecondSilo) {
  // Codes 100 .. 199 take their names from one range of the string table and other codes from
  // another; code 201 has its own string when no item of the record has kind 202.
  if (code >= 100 && code <= 199) return LoadStr(61960 + code);
  if (code == 201 && !hasSecondSilo) return LoadStr(62203);
  return LoadStr(62000 + code);
}

// ---- Case page -------------------------------------------------------------------------------

CReactionCaseSheet::CReactionCaseSheet(Dialog* parent, int mode)
    : CSheetDlg(kCaseTemplate, parent), mode_(mode), units_(GetUnitSystem()) {}

// Resetting in the destructor body destroys the header before list_, the list it was created on.
CReactionCaseSheet::~CReactionCaseSheet() { header_.reset(); }

void CReactionCaseSheet::OnInitDialog() {
  CSheetDlg::OnInitDialog();
  // The widths total 40 units, the width the list control is given below.
  const int widths[] = {2, 7, 7, 7, 7, 5, 5};
  const int formats[] = {37, 36, 38, 38, 38, 38, 38};  // centred, left, then right; one line, centred vertically
  list_.SetColumnCount(7);
  list_.SetColumns(widths);
  list_.SetFormats(formats);
  list_.SetFullHeightLines();
  list_.Attach(*this, IdcReactionList);
  // names and values are filled by the dialog's AddPages before the page is created; the shorter
  // of the two sets the number of rows.
  const int n = std::min(static_cast<int>(names.size()), static_cast<int>(values.size()));
  const Rect r = GetItemRect(IdcReactionList);
  // Up to 10 cases the control gets n + 4 rows (3 cases give 7 rows); beyond 10 it stays at 15
  // rows and scrolls.
  const int rows = n <= 10 ? n + 4 : 15;
  MoveItem(IdcReactionList, Rect{r.left, r.top, r.left + 40 * list_.WidthUnit() + 4, r.top + rows * list_.ItemHeight() + 4});
  for (int i = 0; i < n; ++i) {
    // A row is newline-separated fields for the seven columns: the 1-based number, the name cut to
    // 12 by CutToBytes, then the five values.
    std::string text = std::to_string(i + 1) + "\n" + CutToBytes(names[i], 12);
    for (double v : values[i]) text += FormatReal("\n%8.2lf", NudgeTol(v));
    AddItemString(IdcReactionList, text);
    // Any tension under either wall marks the case, however small.
    if (values[i][3] < 0.0 || values[i][4] < 0.0) list_.SetRowColor(i, Rgb(255, 0, 0));
  }
  // The first case starts selected, so 詳細 can be used at once.
  if (n > 0) SetCurrentItem(IdcReactionList, 0);
  header_ = std::make_unique<CTableHeader>();
  header_->Create(list_, *this, IdcReactionList + 100, widths, 7, 4, 0, nullptr, kHeaderFlat);
  // Columns 0 and 1 span all four header rows. In row 0, 作用力 spans columns 2 .. 4 and the reaction
  // heading spans columns 5 .. 6. Rows 1 .. 3 of each of columns 2 .. 6 hold one quantity with its
  // unit.
  header_->MergeCells(0, 0, 0, 3);
  header_->SetCellText(0, 0, "No");
  header_->MergeCells(1, 0, 1, 3);
  header_->SetCellText(1, 0, "荷重ｹｰｽ名称");
  header_->MergeCells(2, 0, 4, 0);
  header_->SetCellText(2, 0, "作用力");
  header_->MergeCells(5, 0, 6, 0);
  header_->SetCellText(5, 0, mode_ == 1 ? "地盤反力度" : "底版反力度");
  // Unit system 0 labels kN; any other value labels tf.
  const bool si = units_ == 0;
  const char* lower[] = {si ? "鉛直力\nＶ\n(kN)" : "鉛直力\nＶ\n(tf)", si ? "水平力\nＨ\n(kN)" : "水平力\nＨ\n(tf)",
                         si ? "ﾓｰﾒﾝﾄ\nＭ\n(kN･m)" : "ﾓｰﾒﾝﾄ\nＭ\n(tf･m)",
                         si ? "左側壁\nＱ_1\n(kN/m^2`)" : "左側壁\nＱ_1\n(tf/m^2`)",
                         si ? "右側壁\nＱ_2\n(kN/m^2`)" : "右側壁\nＱ_2\n(tf/m^2`)"};
  for (int c = 2; c < 7; ++c) {
    header_->MergeCells(c, 1, c, 3);
    header_->SetCellText(c, 1, lower[c - 2]);
  }
}

void CReactionCaseSheet::OnCommand(int id, int code) {
  if (id == IdcReactionList && code == kNotifyDoubleClick) {
    // A double click is posted to the dialog as a click on 詳細, so the detail opens after the list
    // has finished its own handling.
    if (Parent()) Parent()->PostMessage(kMsgCommand, MakeLong(IdcReactionDetail, kNotifyClicked), 0);
    return;
  }
  if (id == IdcReactionList && code == kNotifySelChange && Parent()) {
    // Selection changes are sent at once, so the dialog enables or disables 詳細 before this handler
    // returns.
    Parent()->SendMessage(kMsgCommand, MakeLong(IdcReactionList, kNotifySelChange), 0);
    return;
  }
  CSheetDlg::OnCommand(id, code);
}

// ---- Pile page -------------------------------------------------------------------------------

CPileReactionSheet::CPileReactionSheet(Dialog* parent, int earthCase)
    : CSheetDlg(kPileSheetTemplate, parent), earthCase_(earthCase), units_(GetUnitSystem()) {}

CPileReactionSheet::~CPileReactionSheet() { grid_.reset(); }

void CPileReactionSheet::OnInitDialog() {
  CSheetDlg::OnInitDialog();
  const int cases = BoundedCount(LoadCase.CaseCount);
  for (int c = 0; c < cases; ++c) AddItemString(IdcReactionCase, "荷重組み合わせ ｹｰｽ" + FullWidth(c + 1));
  // A case set through ChooseCase before creation is kept if it is in range and clamped otherwise;
  // with no cases it becomes 0.
  case_ = std::clamp(case_, 0, std::max(0, cases - 1));
  if (cases > 0) SetCurrentItem(IdcReactionCase, case_);

  const int springs = std::clamp(SupportSpring.PileCount, 0, kSpringMemberMax);
  grid_ = std::make_unique<CCellGridEx>();
  // Without a spring (not a valid input on springs) one empty row keeps the header.
  const int rows = std::max(springs, 1) + 2;
  grid_->CreateFromItem(*this, IdcResultGrid, 3, rows, 1, 2);
  CellGridModel& m = grid_->Model();
  m.SetReadOnly();
  m.SetGridColor(1, GridRgb(0, 0, 0));
  const int h = std::abs(GetDialogLogFont().height);
  for (int r = 0; r < rows; ++r) m.SetRowHeight(r, h + 2);
  const int widths[] = {3, 12, 12};
  // Widths scale with the dialog font. With a font height of 12 the factor is 7, so the three
  // columns get 21, 84 and 84.
  for (int c = 0; c < 3; ++c) m.SetColWidth(c, widths[c] * (h / 2 + 1));
  const bool si = units_ == 0;
  const char* headers[] = {"No", si ? "鉛直方向\n(kN)" : "鉛直方向\n(tf)", si ? "水平方向\n(kN)" : "水平方向\n(tf)"};
  for (int c = 0; c < 3; ++c) {
    // Each column heading spans both header rows.
    m.MergeCells(c, 0, c, 1);
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  for (int i = 0; i < springs; ++i) {
    m.SetCellAlign(0, i + 2, kAlignCenter);
    m.SetCellFormat(0, i + 2, "2d");
    m.SetCellDouble(0, i + 2, i + 1);
    for (int c = 1; c < 3; ++c) {
      m.SetCellAlign(c, i + 2, kAlignRight);
      m.SetCellFormat(c, i + 2, ".2f");
    }
  }
  FillValues();
  // All columns and at most 16 rows, header included.
  const GridSize size = ResultGridExtent(*grid_, 16);
  const Rect r = GetItemRect(IdcResultGrid);
  MoveItem(IdcResultGrid, Rect{r.left, r.top, r.left + size.width, r.top + size.height});
  grid_->Controller().RecalcScrollBars();
  grid_->Refresh();
}

void CPileReactionSheet::FillValues() {
  // FillValues is reached from ChooseCase and from the list, possibly before the grid exists; then
  // nothing is written.
  if (!grid_) return;
  CellGridModel& m = grid_->Model();
  const int springs = std::clamp(SupportSpring.PileCount, 0, kSpringMemberMax);
  const int e = std::clamp(earthCase_, 0, kEarthCaseMax - 1);
  // Both indices are clamped, so a case_ left at -1 or beyond the arrays reads the nearest valid
  // table.
  const int c = std::clamp(case_, 0, kLoadCaseMax - 1);
  for (int i = 0; i < springs; ++i) {
    // The vertical column takes SpringForceB and the horizontal column takes SpringForceA, row i +
    // 2 for spring i.
    m.SetCellDouble(1, i + 2, CaseForce[e][c].SpringForceB[i]);
    m.SetCellDouble(2, i + 2, CaseForce[e][c].SpringForceA[i]);
  }
  grid_->Refresh();
}

void CPileReactionSheet::ChooseCase(int c) {
  // The case is stored even before creation, so that OnInitDialog selects it.
  case_ = c;
  if (!IsCreated()) return;
  // An index the list does not hold leaves the list's selection as it is, but the values are still
  // refilled from the clamped case.
  if (c >= 0 && c < ItemCount(IdcReactionCase)) SetCurrentItem(IdcReactionCase, c);
  FillValues();
}

void CPileReactionSheet::OnCommand(int id, int code) {
  if (id == IdcReactionCase && code == kNotifySelChange) {
    const int c = CurrentItem(IdcReactionCase);
    // A selection of -1 leaves the shown case unchanged.
    if (c >= 0) {
      case_ = c;
      FillValues();
    }
    return;
  }
  CSheetDlg::OnCommand(id, code);
}

// ---- The dialog ------------------------------------------------------------------------------

CReactionDlg::CReactionDlg(const BoxDialogHost& host, int mode, int initialTab)
    : CResultDlg(GetSupportType() == 2 ? kPileTemplate : mode == 1 ? kGroundTemplate : kSlabTemplate, host),
      case0_(this, mode),
      case1_(this, mode),
      pile0_(this, 0),
      pile1_(this, 1),
      mode_(mode == 1 ? 1 : 0),
      initialTab_(initialTab),
      support_(GetSupportType()),
      earthCases_(GetDesignStandard(0) == 2 && DesignCond.SiloPressureOn == 0 ? 2 : 1) {}

CReactionDlg::~CReactionDlg() = default;

void CReactionDlg::AddPages() {
  const char* titles[2] = {"水平土圧ｹｰｽ１", "水平土圧ｹｰｽ２"};
  if (support_ == 2) {
    // Pile pages carry only their earth case; they read their values from CaseForce when they are
    // created.
    CPileReactionSheet* pages[2] = {&pile0_, &pile1_};
    for (int e = 0; e < earthCases_; ++e) {
      pages_.push_back(pages[e]);
      Tab().AddPage(pages[e], titles[e]);
    }
  } else if (support_ == 0) {
    CReactionCaseSheet* pages[2] = {&case0_, &case1_};
    // Each list page shows at most as many cases as there are both names and bounded records.
    const int cases = std::min(BoundedCount(LoadCase.CaseCount), static_cast<int>(m_data.names.size()));
    for (int e = 0; e < earthCases_; ++e) {
      CReactionCaseSheet& s = *pages[e];
      for (int c = 0; c < cases; ++c) {
        const ReactionRecord& r = m_data.records[e][c];
        s.names.push_back(m_data.names[c]);
        // The ground mode shows Q1 and Q2 and the slab mode shows QL and QR as the two wall values
        // of each row.
        s.values.push_back({r.SumV, r.SumH, r.SumM, mode_ == 1 ? r.Q1 : r.QL, mode_ == 1 ? r.Q2 : r.QR});
      }
      pages_.push_back(&s);
      Tab().AddPage(&s, titles[e]);
    }
  }
  // Tab 0 is already current; only a later tab that exists is selected.
  if (initialTab_ > 0 && initialTab_ < static_cast<int>(pages_.size())) Tab().SetCurSel(initialTab_);
}

void CReactionDlg::OnInitDialog() {
  CResultDlg::OnInitDialog();
  detail_.Attach(*this, IdcReactionDetail);
  Dialog::EnableItem(IdcResultPrev, PrevCommand() != 0);
  if (support_ == 2) {
    // No detail on springs: the dialog narrows by the room of 詳細 and the buttons close up.
    Dialog::ShowItem(IdcReactionDetail, false);
    // The client shrinks by the distance from the tab's left edge to OK's left edge, and that
    // smaller size also becomes the minimum.
    const int d = GetItemRect(kIdOk).left - GetItemRect(IdcResultTab).left;
    const Rect client = ClientRect();
    SetMinimumClientSize(client.Width() - d, client.Height());
    ResizeClient(client.Width() - d, client.Height());
  }
  // UpdateDetailButton runs last, so 詳細 reflects the selection on the first page shown.
  UpdateDetailButton();
}

void CReactionDlg::UpdateDetailButton() {
  if (support_ != 0) return;
  const int t = Tab().GetCurSel();
  // Any tab other than 0 or 1, including none (-1), gives no page and so disables 詳細.
  CReactionCaseSheet* page = t == 1 ? &case1_ : t == 0 ? &case0_ : nullptr;
  const bool selected = page && page->IsCreated() && page->CurrentItem(IdcReactionList) >= 0;
  Dialog::EnableItem(IdcReactionDetail, selected);
}

void CReactionDlg::ShowDetail() {
  if (support_ != 0) return;
  const int t = Tab().GetCurSel();
  if (t < 0 || t >= earthCases_) return;
  CReactionCaseSheet& page = t == 0 ? case0_ : case1_;
  const int c = page.IsCreated() ? page.CurrentItem(IdcReactionList) : -1;
  // Only a listed load case has a record to show.
  if (c < 0 || c >= static_cast<int>(page.names.size()) || c >= kReactionCombinations) return;
  CReactionDetailDlg detail(mode_);
  // The numbers shown are 1-based: tab 1 with list row 0 reads as earth case 2, load case 1.
  detail.m_earthCase = t + 1;
  detail.m_caseNo = c + 1;
  detail.m_caseName = m_data.names[c];
  // The record is assigned into the detail dialog, which runs modally and ends before ShowDetail
  // returns.
  detail.m_record = m_data.records[t][c];
  detail.RunModal();
}

void CReactionDlg::OnCommand(int id, int code) {
  if (id == IdcReactionDetail) {
    ShowDetail();
    return;
  }
  // Case pages send their selection changes here, where they only refresh 詳細.
  if (id == IdcReactionList && code == kNotifySelChange) {
    UpdateDetailButton();
    return;
  }
  CResultDlg::OnCommand(id, code);
}

std::intptr_t CReactionDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_TABCHANGED && static_cast<int>(wParam) == IdcResultTab) {
    // The low word is the tab now current and the high word the tab left.
    const int now = LowWord(static_cast<std::uintptr_t>(lParam)), before = HighWord(static_cast<std::uintptr_t>(lParam));
    if (support_ == 2 && now != before && now >= 0 && now < 2 && before >= 0 && before < 2)
      PilePage(now).ChooseCase(PilePage(before).ChosenCase());
    const std::intptr_t result = CResultDlg::OnMessage(msg, wParam, lParam);
    // Updating 詳細 is deferred with PostCall, so it runs after the tab change has been fully
    // handled.
    PostCall([this] { UpdateDetailButton(); });
    return result;
  }
  return CResultDlg::OnMessage(msg, wParam, lParam);
}

// 前 exists only for ground reaction on list pages, where it leads back to the slab reaction;
// otherwise 0 leaves the button disabled (see OnInitDialog).
int CReactionDlg::PrevCommand() const { return support_ == 0 && mode_ == 1 ? resultcmd::kSlabReaction : 0; }

int CReactionDlg::NextCommand() const {
  // Slab reaction leads on to ground reaction; ground reaction and pile reaction lead to the
  // used-rebar result.
  return support_ == 2 || mode_ == 1 ? resultcmd::kUsedRebarCorner : resultcmd::kGroundReaction;
}

// ---- Detail ----------------------------------------------------------------------------------

CReactionDetailDlg::CReactionDetailDlg(int mode)
    : CBaseDlg(mode == 1 ? kGroundDetailTemplate : kDetailTemplate, nullptr),
      mode_(mode == 1 ? 1 : 0),
      units_(GetUnitSystem()),
      cells_(GetCellCount()) {}

CReactionDetailDlg::~CReactionDetailDlg() { grid_.reset(); }

// The count is clamped to 0 .. kReactionItemMax; a negative count shows only the header and the
// total row.
int CReactionDetailDlg::ItemCount() const { return std::clamp(m_record.ItemCount, 0, kReactionItemMax); }

void CReactionDetailDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  static SwallowClicks swallow;
  // One static handler serves every detail dialog and every read-only edit; it holds no state.
  for (int id : {IdcDetailEarthCase, IdcDetailCaseNo, IdcDetailCaseName, IdcDetailQ1, IdcDetailQ2}) AttachHandler(id, &swallow);
  q1Label_.Attach(*this, IdcDetailQ1Label);
  q2Label_.Attach(*this, IdcDetailQ2Label);
  q1Unit_.Attach(*this, IdcDetailQ1Unit);
  q2Unit_.Attach(*this, IdcDetailQ2Unit);
  if (mode_ == 1) SetItemText(IdcDetailKind, "地盤反力度：");
  if (units_ != 0) {
    // Units other than SI replace both unit labels with the same string from the table.
    q1Unit_.SetText(LoadStr(61538).c_str());
    q2Unit_.SetText(LoadStr(61538).c_str());
  }
  SetItemText(IdcDetailEarthCase, std::to_string(m_earthCase));
  SetItemText(IdcDetailCaseNo, std::to_string(m_caseNo));
  SetItemText(IdcDetailCaseName, CutToBytes(m_caseName, 50));
  SetItemText(IdcDetailQ1, FormatReal("%8.2lf", NudgeTol(mode_ == 1 ? m_record.Q1 : m_record.QL)));
  SetItemText(IdcDetailQ2, FormatReal("%8.2lf", NudgeTol(mode_ == 1 ? m_record.Q2 : m_record.QR)));

  const int n = ItemCount();
  grid_ = std::make_unique<CCellGridEx>();
  // The grid has three header rows, one row per item and a total row: 5 items give 9 rows.
  CellGridModel& m = CreateResultGrid(*this, *grid_, 7, n + 4, 3, {10, 16, 13, 13, 6, 6, 13});
  const bool si = units_ == 0;
  const char* headers[] = {"部材名称", "荷重名称", si ? "鉛直力\nＶ\n(kN)" : "鉛直力\nＶ\n(tf)",
                           si ? "水平力\nＨ\n(kN)" : "水平力\nＨ\n(tf)", nullptr, nullptr,
                           si ? "ﾓｰﾒﾝﾄ\nＭ\n(kN･m)" : "ﾓｰﾒﾝﾄ\nＭ\n(tf･m)"};
  for (int c : {0, 1, 2, 3, 6}) {
    m.MergeCells(c, 0, c, 2);
    m.SetCellText(c, 0, headers[c]);
  }
  m.MergeCells(4, 0, 5, 0);
  m.SetCellText(4, 0, "作用位置");
  m.MergeCells(4, 1, 4, 2);
  m.SetCellText(4, 1, "Ｘ\n(m)");
  m.MergeCells(5, 1, 5, 2);
  m.SetCellText(5, 1, "Ｙ\n(m)");
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 3; ++r) m.SetCellAlign(c, r, kAlignCenter);

  bool secondSilo = false;
  // Whether any item has kind 202 decides which name ReactionLoadName gives to kind 201 items.
  for (int k = 0; k < n; ++k) secondSilo = secondSilo || m_record.ItemKind[k] == 202;
  // k runs up to n inclusive, so the total row at n + 3 gets the same alignments and formats as
  // the item rows.
  for (int k = 0; k <= n; ++k) {
    const int r = k + 3;
    m.SetCellAlign(0, r, kAlignCenter);
    m.SetCellAlign(1, r, kAlignLeft);
    for (int c : {2, 3, 6}) {
      m.SetCellAlign(c, r, kAlignRight);
      m.SetCellFormat(c, r, "8.2f");
    }
    for (int c : {4, 5}) {
      m.SetCellAlign(c, r, kAlignRight);
      m.SetCellFormat(c, r, "5.2f");
    }
  }
  // Consecutive items of one member share one member cell.
  for (int k = 0; k < n;) {
    int last = k;
    while (last + 1 < n && m_record.ItemMember[last + 1] == m_record.ItemMember[k]) ++last;
    if (last > k) m.MergeCells(0, k + 3, 0, last + 3);
    const int member = m_record.ItemMember[k];
    // Member 4 shows the name of section 8 when cells_ is 2.
    m.SetCellText(0, k + 3, GetSectionName(member == 4 && cells_ == 2 ? 8 : member));
    k = last + 1;
  }
  for (int k = 0; k < n; ++k) {
    const int r = k + 3;
    m.SetCellText(1, r, ReactionLoadName(m_record.ItemKind[k], secondSilo));
    const double force = m_record.ItemForce[k], position = m_record.ItemPosition[k];
    // When NonZeroPairState returns 0, the force and position cells show dashes instead of
    // numbers; the moment is still written.
    if (NonZeroPairState(force, position) == 0) {
      m.SetCellText(2, r, "――――――");
      m.SetCellText(3, r, "――――――");
      m.SetCellText(4, r, "――");
      m.SetCellText(5, r, "――");
    } else {
      const int member = m_record.ItemMember[k];
      // For members 2 .. 5, an item of any kind but 2 puts its force under H and its position
      // under Y; every other item uses V and X.
      const bool horizontal = member >= 2 && member <= 5 && m_record.ItemKind[k] != 2;
      m.SetCellDouble(horizontal ? 3 : 2, r, force);
      m.SetCellDouble(horizontal ? 5 : 4, r, position);
    }
    m.SetCellDouble(6, r, m_record.ItemMoment[k]);
  }
  m.SetCellText(0, n + 3, "合  計");
  m.SetCellDouble(2, n + 3, m_record.SumV);
  m.SetCellDouble(3, n + 3, m_record.SumH);
  m.SetCellDouble(6, n + 3, m_record.SumM);

  // All columns and at most 16 rows; the dialog gives up the height not used.
  grid_->Controller().RecalcScrollBars();
  const Rect r = GetItemRect(IdcResultGrid);
  const GridSize fit = ResultGridExtent(*grid_, 16);
  MoveItem(IdcResultGrid, Rect{r.left, r.top, r.left + fit.width, r.top + fit.height});
  grid_->Controller().RecalcScrollBars();
  grid_->Refresh();
  // saved is the height the grid gave up. OK moves up by that amount and the dialog shrinks by it:
  // a frame 300 high fitted to 200 moves OK up by 100.
  const int saved = r.Height() - fit.height;
  if (saved > 0) {
    const Rect ok = GetItemRect(kIdOk);
    MoveItem(kIdOk, Rect{ok.left, ok.top - saved, ok.right, ok.bottom - saved});
    const Rect client = ClientRect();
    SetMinimumClientSize(client.Width(), client.Height() - saved);
    ResizeClient(client.Width(), client.Height() - saved);
  }
}

}  // namespace vek
