/*
 * Shows the design moment, axial force and shear force the bending check used at each check
 * position, in one grid per tension side. CBendForceDlg::AddPages copies m_data into the two pages
 * before adding them. Each page's Fill then builds a five-column grid whose rows follow
 * BendPosAt's order, with each member's name spanning its rows. Unit labels follow the unit system
 * read when the page is constructed.
 */
#include "dialogs/results/BendForceDlg.h"

#include <cstring>

#include "dialogs/results/ResultCommands.h"
#include "model/ModelQueries.h"
#include "model/SectionVocabulary.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

constexpr ControlTemplate kBendForceControls[] = {
    {IdcResultTab, ControlKind::TabControl, "", 0, 7, 7, 228, 210},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 24, 220, 50, 14},
    {IdcResultCheckPos, ControlKind::PushButton, "照査位置(&P)", kStyleDisabled, 78, 220, 50, 14},
    {IdcResultPrev, ControlKind::PushButton, "前(&<)", 0, 132, 220, 50, 14},
    {IdcResultNext, ControlKind::PushButton, "次(&>)", 0, 185, 220, 50, 14},
};
constexpr DialogTemplate kBendForceTemplate = {"設計断面力 (曲げ)", 242, 241, "ＭＳ ゴシック", 9, kDialogResizable, kBendForceControls};

constexpr ControlTemplate kBendForcePageControls[] = {
    {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 5, 5, 214, 180},
};
constexpr DialogTemplate kBendForcePageTemplate = {"外側引張", 224, 190, "ＭＳ ゴシック", 9, kDialogChild, kBendForcePageControls};

}  // namespace

CBendForceSheet::CBendForceSheet(Dialog* parent, int kind)
    : CResultGridPage(kBendForcePageTemplate, parent),
      kind_(kind),
      units_(GetUnitSystem()),
      cells_(GetCellCount()),
      checkType_(GetBendCheckType()) {}

void CBendForceSheet::Fill() {
  // The four diagonal positions appear only on the outer page for bending check type 1. A two-cell
  // box therefore shows 9·2+3 = 21 rows on both pages, or 25 on the outer page with the extras.
  const int extraRows = checkType_ == 1 && kind_ == 0 ? 4 : 0;
  const int n = 9 * cells_ + 3 + extraRows;  // 12, 21 or 30 positions, plus the diagonal
  // Three header rows come first, so position i sits in grid row i+3.
  CellGridModel& m = CreateGrid(5, n + 3, 3, {10, 10, 10, 10, 10});
  const bool si = units_ == 0;
  const char* headers[] = {"部材名称", "照査位置", si ? "ﾓｰﾒﾝﾄ\nＭ\n(kN･m)" : "ﾓｰﾒﾝﾄ\nＭ\n(tf･m)",
                           si ? "軸力\nＮ\n(kN)" : "軸力\nＮ\n(tf)", si ? "せん断力\nＳ\n(kN)" : "せん断力\nＳ\n(tf)"};
  for (int c = 0; c < 5; ++c) {
    m.MergeCells(c, 0, c, 2);
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  // There is one group per member (cells+3), plus one for the diagonal positions when they are
  // shown.
  const int groups = cells_ + 3 + (extraRows ? 1 : 0);
  for (int g = 0; g < groups; ++g) {
    const int first = BendMemberFirst(g) + 3, last = BendMemberLast(g) + 3;
    if (last > first) m.MergeCells(0, first, 0, last);
    m.SetCellText(0, first, ResultMemberName(g, cells_));
  }
  for (int i = 0; i < n; ++i) {
    const int r = i + 3;
    m.SetCellAlign(0, r, kAlignCenter);
    m.SetCellAlign(1, r, kAlignCenter);
    m.SetCellFormat(1, r, "2d");
    m.SetCellDouble(1, r, i + 1);
    const int p = BendPosAt(i);
    // BendPosAt maps the list index to a section number: below 20 an end section, 20 to 29 a span
    // section, 30 and up an extra position.
    const CheckSection& rec = p < 20 ? corner[p] : p < 30 ? span[p - 20] : extra[p - 30];
    const double values[3] = {rec.DesignMoment, rec.DesignAxialForce, rec.DesignShear};
    for (int c = 2; c < 5; ++c) {
      m.SetCellAlign(c, r, kAlignRight);
      m.SetCellFormat(c, r, "8.2f");
      m.SetCellDouble(c, r, values[c - 2]);
    }
  }
}

CBendForceDlg::CBendForceDlg(const BoxDialogHost& host, int initialTab)
    : CResultDlg(kBendForceTemplate, host), outer_(this, 0), inner_(this, 1), initialTab_(initialTab) {}

void CBendForceDlg::AddPages() {
  // The inner page gets no extra records, because its Fill never lays out the extra rows.
  std::memcpy(outer_.corner, m_data.cornerOut, sizeof outer_.corner);
  std::memcpy(outer_.extra, m_data.extra, sizeof outer_.extra);
  std::memcpy(outer_.span, m_data.spanOut, sizeof outer_.span);
  std::memcpy(inner_.corner, m_data.cornerIn, sizeof inner_.corner);
  std::memcpy(inner_.span, m_data.spanIn, sizeof inner_.span);
  pages_ = {&outer_, &inner_};
  Tab().AddPage(&outer_, "外側引張");
  Tab().AddPage(&inner_, "内側引張");
  // Only 1 selects the inner page; any other value leaves the outer page showing.
  if (initialTab_ == 1) Tab().SetCurSel(1);
}

int CBendForceDlg::PrevCommand() const { return resultcmd::kShearForce; }
int CBendForceDlg::NextCommand() const { return resultcmd::kShearStress; }

}  // namespace vek
