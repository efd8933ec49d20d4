// Chapter 14 of the box report, bending stresses: per check position the design forces, the
// required and used main bars of both faces, the neutral axis and the stresses against their
// allowables, as the member checks stored them; and the geometry of the corner diagonals.
#include <string>

#include "calc/design/DesignForces.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "report/box/BoxCheckSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/VerdictNotes.h"

namespace vek {

namespace {

// Member group of end section s and of mid-span section k (the reinforcement switches).
constexpr int kEndGroup[kEndSections] = {0, 0, 0, 0, 0, 0, 2, 2, 3, 3, 1, 1, 1, 1, 1, 1, 4, 4, 5, 5};
// Span section k's member group, whose cndC.swFukuTekkin switch WriteBendingStressTable reads;
// span 6 belongs to group 4, span 9 to group 5.
constexpr int kSpanGroup[kSpanSections] = {0, 1, 2, 3, 0, 1, 4, 0, 1, 5};

// The report's smaller table font while a table is written; the previous text and chart
// styles come back when the object goes.
class TableFont {
 public:
  // Both the text and the chart style take the 8-point face with the given leading; only the
  // previous text style is kept.
  TableFont(CRleafFile& w, int leading) : w_(w) {
    const CFontStyle style("ＭＳ 明朝", 8.0, 1.0, leading);
    text_ = w_.SwapStyle(StyleText, style);
    w_.SwapStyle(StyleChart, style);
  }
  // Both styles get the saved text style back, so the chart style ends up as the earlier text
  // style.
  ~TableFont() {
    w_.SwapStyle(StyleText, text_);
    w_.SwapStyle(StyleChart, text_);
  }
  // Not copyable, so the styles are restored exactly once.
  TableFont(const TableFont&) = delete;
  TableFont& operator=(const TableFont&) = delete;

 private:
  CRleafFile& w_;
  CFontStyle text_;
};

struct Layout {
  bool twoLayers;
  // With two layers each record takes two columns, c and c + 1, for its two bar sets; with one
  // layer a single column each, 5 and 6.
  int barColumn[2];  // bar column of record 1 and record 2
  int xColumn;       // neutral axis; the four stresses follow
};

// zero prints a mark of diameter 0 and pitch 0 instead of the bars.
std::string Notation(int dia, int pitch, bool zero) {
  return CRleafFile::BarMark(zero ? 0 : dia, zero ? 0 : pitch, RebarArrange.InputMethod == 1 ? 1 : 0);
}

// Rounded to two places before being formatted with two places.
std::string AreaText(double area) { return CRleafFile::Fmt("%.2lf", RoundTo(area, 2)); }

// The record was checked: it has a concrete stress, or stresses that could not be computed.
bool HasStresses(const CheckSection& r) {
  return IsNonZero(r.ConcreteStress) || IsStressNotComputable(r);
}

// The cells of one record: bars in its bar column(s), values in row a (record 1) or a + 2.
void WriteRebarNotation(CRleafFile& w, const Layout& l, const CheckSection& r, int a, int record,
                        bool withValues, bool zero, VerdictNotes& notes) {
  // Each position holds three rows from a: bar rows, then the area in a + 2. One layer puts set 0
  // and set 1 in rows a and a + 1; two layers put the first-layer sets side by side in row a and
  // the second layer in row a + 1.
  const int c = l.barColumn[record - 1];
  if (!l.twoLayers) {
    w.SetCell(c, a, Notation(r.BarDia[0], r.BarPitch[0], zero), AlignCenter);
    w.SetCell(c, a + 1, Notation(r.BarDia[1], r.BarPitch[1], zero), AlignCenter);
    w.SetCell(c, a + 2, AreaText(zero ? 0.0 : Layer1RebarArea(r)), AlignRight);
  } else {
    w.SetCell(c, a, Notation(r.BarDia[0], r.BarPitch[0], zero), AlignCenter);
    w.SetCell(c + 1, a, Notation(r.BarDia[1], r.BarPitch[1], zero), AlignCenter);
    if (withValues) {
      w.SetCell(c, a + 1, Notation(r.BarDia2[0], r.BarPitch2[0], zero), AlignCenter);
      w.SetCell(c + 1, a + 1, Notation(r.BarDia2[1], r.BarPitch2[1], zero), AlignCenter);
    } else {
      w.SetCell(c, a + 1, "---", AlignCenter);
      w.SetCell(c + 1, a + 1, "---", AlignCenter);
    }
    // Without values only the first layer counts, which is all the diagonal's inner bar record
    // holds.
    const double area = withValues ? Layer1RebarArea(r) + Layer2RebarArea(r) : Layer1RebarArea(r);
    w.SetCell(c, a + 2, AreaText(zero ? 0.0 : area), AlignRight);
  }
  if (!withValues) return;
  // Forces and stresses of record 1 go in the block's top row and those of record 2 in its bottom
  // row, the rows the notes above the table call 上段 and 下段.
  const int row = record == 1 ? a : a + 2;
  w.SetCell(2, row, CRleafFile::F2(r.DesignMoment), AlignRight);
  w.SetCell(3, row, CRleafFile::F2(r.DesignAxialForce), AlignRight);
  // This call also adds the record's marks to notes.
  w.SetCell(4, row, BoxRequiredAreaText(r, notes), AlignRight);
  if (IsStressNotComputable(r)) {
    // No stress state exists: no neutral axis and no stresses, never a 0 that would pass.
    w.SetCell(l.xColumn, row, "―", AlignCenter);
    w.SetCell(l.xColumn + 1, row, StressNotComputableText(r), AlignCenter);
    w.SetCell(l.xColumn + 2, row, StressNotComputableText(r), AlignCenter);
  } else {
    w.SetCell(l.xColumn, row, CRleafFile::F2(r.NeutralAxis), AlignRight);
    w.SetCell(l.xColumn + 1, row, CRleafFile::F2(r.ConcreteStress), AlignRight);
    w.SetCell(l.xColumn + 2, row, CRleafFile::F1(r.SteelStress), AlignRight);
  }
  // Allowables print even when the stresses could not be computed.
  w.SetCell(l.xColumn + 3, row, CRleafFile::F2(r.AllowConcreteStress), AlignRight);
  w.SetCell(l.xColumn + 4, row, CRleafFile::F1(r.AllowSteelStress), AlignRight);
}

void WriteHeader(CRleafFile& w, const Layout& l) {
  const int conv = GetUnitSystem();
  const char* bars = RebarArrange.InputMethod == 1 ? "径と本数" : "径と間隔";
  const char* stress = conv ? "(kgf/cm@^{2})" : "(N/mm@^{2})";
  w.SetCell(0, 0, "部材", AlignCenter);
  w.SetCell(0, 1, "名称", AlignCenter);
  w.SetCell(1, 0, "照査", AlignCenter);
  w.SetCell(1, 1, "位置", AlignCenter);
  w.SetCell(2, 0, "ﾓｰﾒﾝﾄ", AlignCenter);
  w.SetCell(2, 1, "Ｍ", AlignCenter);
  w.SetCell(2, 2, conv ? "(tf･m)" : "(kN･m)", AlignCenter);
  w.SetCell(3, 0, "軸力", AlignCenter);
  w.SetCell(3, 1, "Ｎ", AlignCenter);
  w.SetCell(3, 2, conv ? "(tf)" : "(kN)", AlignCenter);
  w.SetCell(4, 0, "必要", AlignCenter);
  w.SetCell(4, 1, "鉄筋量", AlignCenter);
  w.SetCell(4, 2, "(cm@^{2})", AlignCenter);
  static const char* const kOne[] = {"外側鉄筋", "内側鉄筋"};
  static const char* const kTwo[] = {"外側鉄筋1", "外側鉄筋2", "内側鉄筋1", "内側鉄筋2"};
  const int barColumns = l.twoLayers ? 4 : 2;
  for (int k = 0; k < barColumns; ++k) {
    w.SetCell(5 + k, 0, l.twoLayers ? kTwo[k] : kOne[k], AlignCenter);
    w.SetCell(5 + k, 1, bars, AlignCenter);
    w.SetCell(5 + k, 2, "鉄筋量", AlignCenter);
    w.SetCell(5 + k, 3, "(cm@^{2})", AlignCenter);
  }
  // The neutral axis column is followed by two actual and two allowable stress columns, each pair
  // under one spanning heading.
  const int x = l.xColumn;
  w.SetCell(x, 0, "中立軸", AlignCenter);
  w.SetCell(x, 1, "ｘ", AlignCenter);
  w.SetCell(x, 2, "(cm)", AlignCenter);
  w.SetCell(x + 1, 0, "実応力度", AlignCenter, x + 2);
  w.SetCell(x + 3, 0, "許容応力度", AlignCenter, x + 4);
  static const char* const kStress[] = {"σ@_{c}", "σ@_{s}", "σ@_{ca}", "σ@_{sa}"};
  for (int k = 0; k < 4; ++k) {
    w.SetCell(x + 1 + k, 1, kStress[k], AlignCenter);
    w.SetCell(x + 1 + k, 2, stress, AlignCenter);
  }
}

void WriteBendingStressTable(CRleafFile& w, int margin, int part, int cells) {
  // With bend check type 1 the four diagonals add positions and one extra member group.
  const int extra = GetBendCheckType() == 1 ? 4 : 0;
  int first = 0, count = 0, g0 = 0, g1 = 0;
  // One cell: one table of 12 positions (plus diagonals) over groups 0 to 3, or 0 to 4 with
  // diagonals. More cells: part 2 takes groups 2 to cells + 2 from BendMemberFirst(2) on, with the
  // diagonals; any other part takes groups 0 and 1.
  if (part != 2 || cells < 2) {
    if (cells < 2) {
      count = 12 + extra;
      g1 = extra ? 5 : 4;
    } else {
      count = BendMemberLast(1) - BendMemberFirst(0) + 1;
      g1 = 2;
    }
  } else {
    first = BendMemberFirst(2);
    count = BendMemberLast(cells + 2) - first + 1 + extra;
    g0 = 2;
    g1 = cells + 3 + (extra ? 1 : 0);
  }
  const bool two = ReportState.BarTableFlag != 0;
  const Layout l = two ? Layout{true, {5, 7}, 9} : Layout{false, {5, 6}, 7};
  TableFont font(w, 5);
  w.WriteText(68, two ? "上段：外側引張, 鉄筋－１段目" : "上段：外側引張, 鉄筋－相互配筋１");
  w.WriteText(68, two ? "下段：内側引張, 鉄筋－２段目" : "下段：内側引張, 鉄筋－相互配筋２");
  // Four header rows, then three rows per position: 12 positions give 40 rows.
  if (two)
    w.InitChart({8, 10, 10, 10, 8, 10, 10, 10, 10, 8, 10, 10, 10, 10}, count * 3 + 4);
  else
    w.InitChart({8, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, count * 3 + 4);
  const int columns = w.GetChartColumns();
  for (int c = 1; c < columns; ++c) w.SetVerticalRules(c, -1, -1, 1);
  w.SetVerticalRules(l.xColumn + 2, 0, 1, 0);
  w.SetVerticalRules(l.xColumn + 4, 0, 1, 0);
  w.SetHorizontalRules(1, l.xColumn + 1, -1, 1);
  // Positions per member block: with part 1, 6 for two cells and 9 for three, else 3. A position
  // starting a block with at least three positions left gets rule argument 0, the others 1; for
  // three cells these fall at positions 0, 9 and 18.
  const int groupSize = (part == 1 && cells == 2) ? 6 : (part == 1 && cells == 3) ? 9 : 3;
  for (int j = 0; j < count; ++j)
    w.SetHorizontalRules(j * 3 + 4, (j % groupSize == 0 && count - j >= 3) ? 0 : 1, -1, 1);
  WriteHeader(w, l);

  for (int g = g0; g < g1; ++g) {
    std::string name;
    // Two cells name group 4 with member name 6, and the diagonals' extra group takes name 7; the
    // name goes in the first row of the group's first position.
    if (cells == 2 && g == 4)
      name = GetMemberName(6);
    else if (extra && g == cells + 3)
      name = GetMemberName(7);
    else
      name = GetMemberName(g);
    w.SetCell(0, (BendMemberFirst(g) - first) * 3 + 4, name, AlignCenter);
  }
  VerdictNotes markers;
  for (int i = first; i < first + count; ++i) {
    const int a = (i - first) * 3 + 4;
    w.SetCell(1, a + 1, BendPositionLabel(i), AlignCenter);
    // Position code: 30 and above is diagonal s - 30, 20 to 29 is span section s - 20, below 20 is
    // end section s.
    const int s = BendPosAt(i);
    markers.AddBending(BendCheckRecord(s, 0));
    // Diagonals add only their first check record to the notes.
    if (s < 30) markers.AddBending(BendCheckRecord(s, 1));
    if (s >= 30) {
      // The diagonal's inner bars are held apart from the check records.
      const int e = s - 30;
      CheckSection inner{};
      inner.BarDia[0] = CheckBarSetA[e][0];
      inner.BarDia[1] = CheckBarSetA[e][1];
      inner.BarPitch[0] = CheckBarSetB[e][0];
      inner.BarPitch[1] = CheckBarSetB[e][1];
      // The diagonal's record gives bars and values in the top row; its inner bars follow without
      // values, so the bottom row stays empty.
      WriteRebarNotation(w, l, CheckExtra[e], a, 1, true, false, markers);
      WriteRebarNotation(w, l, inner, a, 2, false, false, markers);
    } else if (s >= 20) {
      const int k = s - 20;
      bool firstZero = false, secondZero = false;
      // With the group's switch at 1, at most one span face is shown with zero bars: the inner one
      // when it has no stresses, else the outer one when it has none.
      if (cndC.swFukuTekkin[kSpanGroup[k]] == 1) {
        if (!HasStresses(CheckSpanIn[k]))
          secondZero = true;
        else if (!HasStresses(CheckSpanOut[k]))
          firstZero = true;
      }
      WriteRebarNotation(w, l, CheckSpanOut[k], a, 1, true, firstZero, markers);
      WriteRebarNotation(w, l, CheckSpanIn[k], a, 2, true, secondZero, markers);
    } else {
      // At end sections only the inner record's bars can be zeroed.
      const bool secondZero = cndC.swFukuTekkin[kEndGroup[s]] == 1 && !HasStresses(CheckCornerIn[s]);
      WriteRebarNotation(w, l, CheckCornerOut[s], a, 1, true, false, markers);
      WriteRebarNotation(w, l, CheckCornerIn[s], a, 2, true, secondZero, markers);
    }
  }
  w.WriteChart(margin);
  markers.Write(w, margin);
}

}  // namespace

void BoxSection70(ReportSectionCall& call) {
  // Chapter heading and title are written only for part 1.
  if (call.Arg1 == 1) {
    WriteChapterHeading(call.W, call.State, 14);
    call.W.WriteTitle(2, 0, "曲げ応力度");
  }
  // Arg2 gives the cell count; below 1 the model's own count is used.
  WriteBendingStressTable(call.W, call.Margin, call.Arg1, call.Arg2 >= 1 ? call.Arg2 : GetCellCount());
}

void BoxSection29(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  w.BlankLines(1);
  const int margin = 2;
  TableFont font(w, 6);
  w.InitChart({8, 10, 12, 12, 12, 12, 12}, 7);
  for (int c = 1; c <= 6; ++c) w.SetVerticalRules(c, -1, -1, 1);
  w.SetHorizontalRules(3, -1, -1, 1);
  for (int r = 4; r <= 6; ++r) w.SetHorizontalRules(r, 1, -1, 1);
  static const char* const kRow0[] = {"部材", "照査", "対角線長さ", "部材高さ", "有効高さ", "外側かぶり", "内側かぶり"};
  static const char* const kRow1[] = {"名称", "位置", "Ｒ@_{ }", "Ｈ@_{ }", "ｄ@_{ }", "ｄ@_{1}", "ｄ@_{2}"};
  for (int c = 0; c < 7; ++c) {
    w.SetCell(c, 0, kRow0[c], AlignCenter);
    w.SetCell(c, 1, kRow1[c], AlignCenter);
    if (c >= 2) w.SetCell(c, 2, "（cm）", AlignCenter);
  }
  w.SetCell(0, 3, GetMemberName(7), AlignCenter);
  static const char* const kLabels[] = {"左 上 部", "右 上 部", "左 下 部", "右 下 部"};
  // Two decimals under design standard 2, one otherwise.
  const bool nexco = GetDesignStandard() == 2;
  for (int j = 0; j < 4; ++j) {
    double v[6] = {};
    // Six values per corner; the table shows five, leaving out the fifth.
    CornerSectionGeometry(j, v[0], v[1], v[2], v[3], v[4], v[5]);
    const double shown[5] = {v[0], v[1], v[2], v[3], v[5]};
    w.SetCell(1, j + 3, kLabels[j], AlignCenter);
    for (int k = 0; k < 5; ++k)
      w.SetCell(2 + k, j + 3, nexco ? CRleafFile::F2(shown[k]) : CRleafFile::F1(shown[k]), AlignRight);
  }
  w.WriteChart(margin + 6);
}

}  // namespace vek
