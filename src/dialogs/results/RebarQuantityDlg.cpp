/*
 * Builds the maximum- and minimum-rebar result dialogs. CRebarQuantityDlg adds one
 * CRebarQuantitySheet for all members and one per member group. Each sheet's Fill lays out a grid
 * whose columns depend on the check kind and, for the minimum check, on the design's method
 * switch. Fill walks each member's bending positions in order, writes the position number, and
 * hands each row to FillMaximum or FillMinimum, which read the record pair of that position and
 * mark failing cells. PrevCommand and NextCommand chain the dialogs from stress results to
 * maximum, minimum, then the force diagram, skipping a check the design conditions switch off.
 */
#include "dialogs/results/RebarQuantityDlg.h"

#include "calc/design/MinMaxRebarCheck.h"

#include "dialogs/results/ResultCommands.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/ResultFlags.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/Tolerance.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

// The maximum dialog is narrower and fixed in size, while the minimum dialog, with up to nine
// columns, is wider and resizable; in both, the check-position button starts disabled.
constexpr ControlTemplate kMaxControls[] = {
    {IdcResultTab, ControlKind::TabControl, "", 0, 7, 7, 246, 220},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 38, 232, 50, 14},
    {IdcResultCheckPos, ControlKind::PushButton, "照査位置(&P)", kStyleDisabled, 93, 232, 50, 14},
    {IdcResultPrev, ControlKind::PushButton, "前(&<)", 0, 148, 232, 50, 14},
    {IdcResultNext, ControlKind::PushButton, "次(&>)", 0, 203, 232, 50, 14},
};
constexpr DialogTemplate kMaxTemplate = {"最大鉄筋量", 260, 253, "ＭＳ Ｐゴシック", 9, 0, kMaxControls};

constexpr ControlTemplate kMinControls[] = {
    {IdcResultTab, ControlKind::TabControl, "", 0, 7, 7, 406, 220},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 198, 232, 50, 14},
    {IdcResultCheckPos, ControlKind::PushButton, "照査位置(&P)", kStyleDisabled, 253, 232, 50, 14},
    {IdcResultPrev, ControlKind::PushButton, "前(&<)", 0, 308, 232, 50, 14},
    {IdcResultNext, ControlKind::PushButton, "次(&>)", 0, 363, 232, 50, 14},
};
constexpr DialogTemplate kMinTemplate = {"最小鉄筋量", 420, 253, "ＭＳ ゴシック", 9, kDialogResizable, kMinControls};

// Each page's grid frame fills its page, sized to sit inside the tab control of its own dialog.
constexpr ControlTemplate kMaxPageControls[] = {
    {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 5, 5, 232, 192},
};
constexpr DialogTemplate kMaxPageTemplate = {"全体", 242, 202, "ＭＳ Ｐゴシック", 9, kDialogChild, kMaxPageControls};
constexpr ControlTemplate kMinPageControls[] = {
    {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 5, 5, 392, 192},
};
constexpr DialogTemplate kMinPageTemplate = {"全体", 402, 202, "ＭＳ ゴシック", 9, kDialogChild, kMinPageControls};

// The primary record of a member-end (outer face) or mid-span (inner face) position and its
// partner on the other face.
const CheckSection& Primary(int s) { return s < 20 ? CheckCornerOut[s] : CheckSpanIn[s - 20]; }
// Positions 0..19 are member ends and 20..29 mid-spans; e.g. s = 23 takes CheckSpanIn[3] as
// primary and CheckSpanOut[3] as partner, so callers must keep s within 0..29.
const CheckSection& Partner(int s) { return s < 20 ? CheckCornerIn[s] : CheckSpanOut[s - 20]; }

}  // namespace

// Cell count, unit system and check method are read once here, so Fill lays out columns from the
// values current when the page was built.
CRebarQuantitySheet::CRebarQuantitySheet(Dialog* parent, int index, RebarQuantity kind)
    : CResultGridPage(kind == RebarQuantity::Maximum ? kMaxPageTemplate : kMinPageTemplate, parent),
      index_(index),
      kind_(kind),
      cells_(GetCellCount()),
      units_(GetUnitSystem()),
      method_(kind == RebarQuantity::Maximum ? DesignCond.MaxRebarCheck : DesignCond.MinRebarCheck) {}

void CRebarQuantitySheet::Fill() {
  // Member ends and mid-spans only: the diagonal positions have no rebar-quantity check.
  std::vector<int> members;
  // Page 0 covers groups 0..cells_+2; e.g. cells_ = 2 gives groups 0..4, matching the cells_ + 4
  // pages AddPages makes, with page i showing group i - 1.
  if (index_ == 0) {
    for (int g = 0; g <= cells_ + 2; ++g) members.push_back(g);
  } else {
    members.push_back(index_ - 1);
  }
  // Reset before summing so a repeated Fill does not count positions twice; the total sizes the
  // grid below its four header rows.
  positions_ = 0;
  for (int g : members) positions_ += BendMemberLast(g) - BendMemberFirst(g) + 1;

  const bool maximum = kind_ == RebarQuantity::Maximum;
  const bool second = !maximum && method_ == 2;
  // Five columns for the maximum check, four for minimum method 2, nine otherwise; with a minimum
  // method other than 1 or 2 the rows keep only name and position.
  const int cols = maximum ? 5 : second ? 4 : 9;
  CellGridModel& m = maximum  ? CreateGrid(cols, 4 + positions_, 4, {7, 5, 11, 11, 11})
                     : second ? CreateGrid(cols, 4 + positions_, 4, {7, 5, 11, 11})
                              : CreateGrid(cols, 4 + positions_, 4, {7, 5, 10, 11, 11, 10, 10, 10, 11});
  const std::string u = units_ == 0 ? "(kN･m)" : "(tf･m)";
  std::vector<std::string> headers = {"部材\n名称", "照査\n位置"};
  if (maximum) {
    // The force in the design's unit, as the report's table prints it.
    headers.insert(headers.end(), {std::string("軸力\n") + (units_ == 0 ? "(kN)" : "(tf)"),
                                   "引張側使用\n鉄筋量\n(mm^2)", "釣合\n鉄筋量\n(mm^2)"});
  } else if (second) {
    headers.insert(headers.end(), {"引張側使用\n鉄筋量\nＡ_s\n(mm^2)", "最小鉄筋量\n\nＡ_s'\n(mm^2)"});
  } else {
    // The first method's axial force is the one its ultimate and cracking moments took.
    headers.insert(headers.end(), {std::string("軸力\n\nＮ\n") + (units_ == 0 ? "(kN)" : "(tf)"),
                                   "最大抵抗\n曲げﾓｰﾒﾝﾄ\nＭ_u\n" + u, "ひびわれ\n曲げﾓｰﾒﾝﾄ\nＭ_c\n" + u, "\n\n1.7Ｍ\n" + u,
                                   "\n0.008\n*Ａ1'\n(mm^2)", "全使用\n鉄筋量\nＡ_s'\n(mm^2)", "引張側使用\n鉄筋量\nＡ_s\n(mm^2)"});
  }
  // Each header spans the four header rows of its column; every branch above gives headers exactly
  // cols entries (2+3, 2+2, 2+7).
  for (int c = 0; c < cols; ++c) {
    m.MergeCells(c, 0, c, 3);
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  int row = 4;
  for (int g : members) {
    const int firstRow = row;
    // row advances with k, so rows follow the member order and, within a member, its positions
    // from first to last.
    for (int k = BendMemberFirst(g); k <= BendMemberLast(g); ++k, ++row) {
      m.SetCellAlign(0, row, kAlignCenter);
      m.SetCellAlign(1, row, kAlignCenter);
      m.SetCellFormat(1, row, "2d");
      // Position numbers are shown 1-based.
      m.SetCellDouble(1, row, k + 1);
      for (int c = 2; c < cols; ++c) m.SetCellAlign(c, row, kAlignRight);
      if (maximum) FillMaximum(m, row, k);
      else FillMinimum(m, row, k);
    }
    // The name cell is merged only when the member has more than one position row.
    if (row - 1 > firstRow) m.MergeCells(0, firstRow, 0, row - 1);
    m.SetCellText(0, firstRow, ResultMemberName(g, cells_));
  }
}

void CRebarQuantitySheet::FillMaximum(CellGridModel& m, int row, int k) {
  // Only the check that ran has values.
  if (method_ != 1) return;
  const int s = BendPosAt(k);
  // An out-of-range position leaves the row blank instead of indexing the corner or span arrays.
  if (s < 0 || s >= 30) return;
  // The face in tension where the primary face made no check, as the report shows it.
  const CheckSection& rec = MaxRebarPositionRecord(Primary(s), Partner(s));
  const struct {
    int col;
    const char* format;
    double value;
  } values[] = {{2, "9.3f", MaxRebarAxialForce(rec)}, {3, "7.1f", rec.MaxRebarUsedArea}, {4, "7.1f", rec.MaxRebarBalancedArea}};
  // ok is taken before the checked test, so an unchecked record that counts as failing still marks
  // its placeholder cells.
  const bool ok = IsMaxRebarRecordOk(rec) != 0;
  if (!IsMaxRebarChecked(rec)) {
    // No check was made: the used area says why ("鉄筋なし" where the bars are missing, "―"
    // where no face in tension holds bars), never a 0 that reads as a pass.
    for (int c = 2; c <= 4; ++c) {
      m.SetCellFormat(c, row, "s");
      m.SetCellText(c, row, c == 3 ? MaxRebarVerdictText(rec) : "―");
      m.SetCellAlign(c, row, kAlignCenter);
      if (!ok) MarkFailing(m, c, row);
    }
    return;
  }
  for (const auto& v : values) {
    m.SetCellFormat(v.col, row, v.format);
    m.SetCellDouble(v.col, row, v.value);
    if (!ok) MarkFailing(m, v.col, row);
  }
}

void CRebarQuantitySheet::FillMinimum(CellGridModel& m, int row, int k) {
  const int s = BendPosAt(k);
  if (s < 0 || s >= 30) return;
  // Methods other than 1 and 2 leave the value cells blank.
  if (method_ != 1 && method_ != 2) return;
  // Values and verdict of one record: the face that holds the check's values, with the used
  // tension area of the primary (as the results tree and the report judge it).
  const CheckSection shown = MinRebarPositionRecord(Primary(s), Partner(s), method_);
  const bool fails = IsMinRebarRecordOk(shown) == 0;
  if (method_ == 2) {
    // Method 2 shows only the used tension area and the area it was checked against, in columns 2
    // and 3 of its four-column grid.
    for (auto [col, v] : {std::pair{2, shown.TensionUsedArea}, std::pair{3, shown.CheckedArea}}) {
      m.SetCellFormat(col, row, "7.1f");
      m.SetCellDouble(col, row, v);
      if (fails) MarkFailing(m, col, row);
    }
    return;
  }
  const struct {
    int col;
    const char* format;
    double value;
  } values[] = {{2, "9.3f", MinRebarAxialForce(shown)}, {3, "9.3f", shown.UltimateMoment},
                {4, "9.3f", shown.CrackingMoment},      {5, "9.3f", shown.FactoredMoment},
                {6, "7.1f", shown.AxialMinArea},        {7, "7.1f", shown.CheckedArea},
                {8, "7.1f", shown.TensionUsedArea}};
  for (const auto& v : values) {
    m.SetCellFormat(v.col, row, v.format);
    m.SetCellDouble(v.col, row, v.value);
    if (fails) MarkFailing(m, v.col, row);
  }
}

CRebarQuantityDlg::CRebarQuantityDlg(const BoxDialogHost& host, RebarQuantity kind)
    : CResultDlg(kind == RebarQuantity::Maximum ? kMaxTemplate : kMinTemplate, host), kind_(kind), cells_(GetCellCount()) {}

CRebarQuantityDlg::~CRebarQuantityDlg() = default;

void CRebarQuantityDlg::AddPages() {
  // One 全部材 page plus one per member group, cells_ + 3 groups in all; e.g. cells_ = 1 gives 5
  // pages.
  const int n = cells_ + 4;
  for (int i = 0; i < n; ++i) {
    // sheets_ owns each page while pages_ holds a non-owning pointer to it, so the two lists stay
    // in step by index.
    sheets_.push_back(std::make_unique<CRebarQuantitySheet>(this, i, kind_));
    pages_.push_back(sheets_.back().get());
    const std::string title = i == 0 ? std::string("全部材") : ResultMemberName(i - 1, cells_);
    Tab().AddPage(sheets_.back().get(), title.c_str());
  }
}

int CRebarQuantityDlg::PrevCommand() const {
  // The minimum dialog steps back to the maximum one when that check is on; otherwise both return
  // to the stress results, shear while the stress check is pending and bending otherwise.
  if (kind_ == RebarQuantity::Minimum && DesignCond.MaxRebarCheck > 0) return resultcmd::kMaxRebar;
  return ResultFlags.StressCheckPending ? resultcmd::kShearStress : resultcmd::kBendStress;
}

int CRebarQuantityDlg::NextCommand() const {
  // Forward, the maximum dialog goes to the minimum one when that check is on, and either
  // otherwise ends at the force diagram.
  if (kind_ == RebarQuantity::Maximum && DesignCond.MinRebarCheck > 0) return resultcmd::kMinRebar;
  return resultcmd::kForceDiagram;
}

}  // namespace vek
