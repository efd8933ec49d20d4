/*
 * Shows the bending stress check with one tab for all members and one per member, each a 13-column
 * grid in which every check position takes three rows. The rows hold first- and second-set bars
 * and the layer areas of the outer and inner faces, with outer-face forces and stresses on the top
 * row and inner-face ones on the bottom. Fill reads the global check records directly. Failing
 * values are red, and sections that cannot be computed or are insufficient show their reason
 * instead of numbers.
 */
#include "dialogs/results/BendStressDlg.h"

#include <algorithm>
#include <cstdio>

#include "dialogs/results/ResultCommands.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/Tolerance.h"
#include "platform/core/NumberText.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

constexpr ControlTemplate kBendStressControls[] = {
    {IdcResultTab, ControlKind::TabControl, "", 0, 7, 7, 446, 250},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 238, 262, 50, 14},
    {IdcResultCheckPos, ControlKind::PushButton, "照査位置(&P)", kStyleDisabled, 293, 262, 50, 14},
    {IdcResultPrev, ControlKind::PushButton, "前(&<)", 0, 348, 262, 50, 14},
    {IdcResultNext, ControlKind::PushButton, "次(&>)", 0, 403, 262, 50, 14},
};
constexpr DialogTemplate kBendStressTemplate = {"曲げ応力度", 460, 283, "ＭＳ ゴシック", 9, kDialogResizable, kBendStressControls};

constexpr ControlTemplate kBendStressPageControls[] = {
    {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 5, 5, 432, 222},
};
constexpr DialogTemplate kBendStressPageTemplate = {"全体", 442, 232, "ＭＳ ゴシック", 9, kDialogChild, kBendStressPageControls};

// A six-byte member name written one two-byte character per line.
std::string Vertical(const std::string& name) {
  // Shorter names pass unchanged and bytes past the sixth are dropped, so a six-byte name becomes
  // three lines of two bytes.
  if (name.size() < 6) return name;
  return name.substr(0, 2) + "\n" + name.substr(2, 2) + "\n" + name.substr(4, 2);
}

}  // namespace

CBendStressSheet::CBendStressSheet(Dialog* parent, int index)
    : CResultGridPage(kBendStressPageTemplate, parent),
      index_(index),
      cells_(GetCellCount()),
      units_(GetUnitSystem()),
      extra_(GetBendCheckType() == 1 ? 4 : 0) {}

void CBendStressSheet::Fill() {
  // The members of the page and the first and last row of each in the position list.
  std::vector<int> members;
  // Page 0 lists members 0..cells+2, plus the diagonal group when present. Page i lists member i-1
  // alone, matching the tab order AddPages creates.
  if (index_ == 0) {
    for (int g = 0; g <= cells_ + 2; ++g) members.push_back(g);
    if (extra_) members.push_back(cells_ + 3);
  } else {
    members.push_back(index_ - 1);
  }
  positions_ = 0;
  for (int g : members) positions_ += BendMemberLast(g) - BendMemberFirst(g) + 1;

  // Four header rows, then three rows per position, so a two-cell page 0 with 21 positions has 4 +
  // 63 = 67 rows.
  CellGridModel& m = CreateGrid(13, 4 + 3 * positions_, 4, {3, 3, 8, 8, 8, 8, 8, 8, 8, 6, 8, 6, 8});
  const bool si = units_ == 0;
  const char* stress = si ? "実応力度\n(N/mm^2)" : "実応力度\n(kgf/cm^2)";
  const char* allow = si ? "許容応力度\n(N/mm^2)" : "許容応力度\n(kgf/cm^2)";
  const char* whole[] = {"部\n材\n名\n称", "照\n査\n位\n置", si ? "ﾓｰﾒﾝﾄ\nＭ\n(kN･m)" : "ﾓｰﾒﾝﾄ\nＭ\n(tf･m)",
                         si ? "軸力\nＮ\n(kN)" : "軸力\nＮ\n(tf)"};
  for (int c = 0; c < 4; ++c) {
    m.MergeCells(c, 0, c, 3);
    m.SetCellText(c, 0, whole[c]);
  }
  m.MergeCells(8, 0, 8, 3);
  // The depth is held in cm in either unit system, as the report prints it.
  m.SetCellText(8, 0, "中立軸\nｘ\n(cm)");
  // Columns 4 to 7 share one heading over three rows, labelled with bar count for input method 1
  // and pitch otherwise.
  m.MergeCells(4, 0, 7, 2);
  m.SetCellText(4, 0, RebarArrange.InputMethod == 1 ? "使用鉄筋\n径(mm),本数\n鉄筋量(cm^2)"
                                                     : "使用鉄筋\n径,間隔(mm)\n鉄筋量(cm^2)");
  m.MergeCells(9, 0, 10, 2);
  m.SetCellText(9, 0, stress);
  m.MergeCells(11, 0, 12, 2);
  m.SetCellText(11, 0, allow);
  // The null entry skips column 8, whose neutral-axis heading already spans all four header rows.
  const char* sub[] = {"外  側1", "外  側2", "内  側1", "内  側2", nullptr, "σ_c", "σ_s", "σ_c_a", "σ_s_a"};
  for (int c = 4; c <= 12; ++c)
    if (sub[c - 4]) m.SetCellText(c, 3, sub[c - 4]);
  for (int c = 0; c < 13; ++c)
    for (int r = 0; r < 4; ++r) m.SetCellAlign(c, r, kAlignCenter);
  // The header's three- and four-line texts (使用鉄筋, 部材名称 written downwards) need their
  // rows a line of the font tall, not one em.
  const int line = HeaderLineHeight(*Grid());
  for (int r = 0; r < 4; ++r) m.SetRowHeight(r, std::max(m.GetRowHeight(r), line));

  int row = 4;
  for (int g : members) {
    const int firstRow = row;
    for (int k = BendMemberFirst(g); k <= BendMemberLast(g); ++k, row += 3) {
      for (int r = row; r < row + 3; ++r) {
        m.SetCellAlign(0, r, kAlignCenter);
        m.SetCellAlign(1, r, kAlignCenter);
        for (int c = 2; c < 13; ++c) m.SetCellAlign(c, r, kAlignRight);
      }
      // Zero-width lines inside a position make its three rows read as one block.
      m.SetRowLineWidth(row + 1, 0);
      m.SetRowLineWidth(row + 2, 0);
      m.SetCellFormat(1, row + 1, "2d");
      m.SetCellDouble(1, row + 1, k + 1);
      const int s = BendPosAt(k);
      CheckSection inner{};
      const CheckSection* out;
      const CheckSection* in = &inner;
      // A diagonal position has no inner check record. The inner face is a blank record holding
      // only the bar sets from CheckBarSetA and CheckBarSetB, so only its bars and areas appear.
      const bool diagonal = s >= 30;
      if (s < 20) {
        out = &CheckCornerOut[s];
        in = &CheckCornerIn[s];
      } else if (!diagonal) {
        out = &CheckSpanOut[s - 20];
        in = &CheckSpanIn[s - 20];
      } else {
        out = &CheckExtra[s - 30];
        for (int j = 0; j < 2; ++j) {
          inner.BarDia[j] = CheckBarSetA[s - 30][j];
          inner.BarPitch[j] = CheckBarSetB[s - 30][j];
        }
      }
      const CheckSection* recs[2] = {out, in};
      for (int f = 0; f < 2; ++f) {
        const CheckSection& rec = *recs[f];
        // Outer face in columns 4-5, inner in 6-7. The first two rows hold each layer's first and
        // second bar set, and the third row the two layer areas.
        const int c = 4 + 2 * f;
        for (int j = 0; j < 2; ++j) {
          m.SetCellText(c + j, row, BarSetText(rec.BarDia[j], rec.BarPitch[j]));
          m.SetCellText(c + j, row + 1, BarSetText(rec.BarDia2[j], rec.BarPitch2[j]));
        }
        m.SetCellText(c, row + 2, FormatReal("%6.2lf", NudgeTol(Layer1RebarArea(rec))));
        m.SetCellText(c + 1, row + 2, FormatReal("%6.2lf", NudgeTol(Layer2RebarArea(rec))));
        if (f == 1 && diagonal) continue;
        // Outer-face values go on the top row and inner-face ones on the bottom row, in the same
        // columns.
        const int r = f == 0 ? row : row + 2;
        const struct {
          int col;
          const char* format;
          double value;
        } values[] = {{2, "6.2f", rec.DesignMoment},       {3, "6.2f", rec.DesignAxialForce},
                      {8, "7.3f", rec.NeutralAxis},        {9, "7.1f", rec.ConcreteStress},
                      {10, "7.1f", rec.SteelStress},       {11, "7.1f", rec.AllowConcreteStress},
                      {12, "7.1f", rec.AllowSteelStress}};
        const bool notComputable = IsStressNotComputable(rec) != 0;
        for (const auto& v : values) {
          // No stress state exists: no neutral axis and no stresses, never a 0 that passes.
          if (notComputable && v.col >= 8 && v.col <= 10) continue;
          m.SetCellFormat(v.col, r, v.format);
          m.SetCellDouble(v.col, r, v.value);
        }
        // Red marks what fails, and only that: a stress above its allowable, the stresses
        // that could not be computed, the section short.  The allowables are never red.
        if (notComputable) {
          m.SetCellText(8, r, "―");
          m.SetCellAlign(8, r, kAlignCenter);
          m.MergeCells(9, r, 10, r);
          m.SetCellText(9, r, StressNotComputableText(rec));
          m.SetCellAlign(9, r, kAlignCenter);
          MarkFailing(m, 9, r);
        }
        const bool insufficient = IsSectionInsufficient(rec) != 0;
        if (insufficient && !notComputable) {
          // The reason in place of the neutral axis: no bars that can be placed pass here.
          m.SetCellText(8, r, kSectionInsufficientText);
          m.SetCellAlign(8, r, kAlignCenter);
          MarkFailing(m, 8, r);
        }
        // Both comparisons are strict, so a stress equal to its allowable is not marked.
        if (!notComputable && rec.ConcreteStress > rec.AllowConcreteStress) MarkFailing(m, 9, r);
        if (!notComputable && rec.SteelStress > rec.AllowSteelStress) MarkFailing(m, 10, r);
      }
    }
    // The name cell spans all the member's rows, three per position.
    m.MergeCells(0, firstRow, 0, row - 1);
    m.SetCellText(0, firstRow, Vertical(ResultMemberName(g, cells_)));
  }
}

CBendStressDlg::CBendStressDlg(const BoxDialogHost& host)
    : CResultDlg(kBendStressTemplate, host), cells_(GetCellCount()), checkType_(GetBendCheckType() == 1 ? 1 : 0) {}

CBendStressDlg::~CBendStressDlg() = default;

void CBendStressDlg::AddPages() {
  // One tab for all members plus one per member (cells+3, and the diagonal group for check type
  // 1), so three cells with type 1 give 1+6+1 = 8 tabs.
  const int n = cells_ + 4 + checkType_;
  for (int i = 0; i < n; ++i) {
    sheets_.push_back(std::make_unique<CBendStressSheet>(this, i));
    pages_.push_back(sheets_.back().get());
    const std::string title = i == 0 ? std::string("全部材") : ResultMemberName(i - 1, cells_);
    Tab().AddPage(sheets_.back().get(), title.c_str());
  }
}

int CBendStressDlg::PrevCommand() const { return resultcmd::BendStressPrev(); }
int CBendStressDlg::NextCommand() const { return resultcmd::BendStressNext(); }

namespace resultcmd {

int BendStressPrev() { return StirrupCond.StirrupCalc != 0 ? kStirrup : kShearStress; }
// Falls back to the force diagram, so 次 is never 0 here.
int BendStressNext() {
  if (DesignCond.MaxRebarCheck > 0) return kMaxRebar;
  if (DesignCond.MinRebarCheck > 0) return kMinRebar;
  return kForceDiagram;
}

}  // namespace resultcmd

}  // namespace vek
