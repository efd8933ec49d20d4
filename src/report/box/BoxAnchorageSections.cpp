// Chapter 16 of the box report, main-bar anchorage: where the outer corner bars may stop
// (zero-moment rule, 22; resisting-moment rule, 23), how far the inner span bars reach (90),
// the anchorage positions with their key and box figures (24) and the resisting moments the
// positions follow from (25).  The lengths are the anchorage calculation's own; the report
// adds the columns L/16, d1, Ls, Lx and d2 from the same quantities the calculation used.
//
// Lengths in cm, moments kN*m or tf*m per metre, distances along the members in m.
#include <algorithm>
#include <string>

#include "calc/design/Anchorage.h"
#include "calc/design/CheckSupport.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "report/box/BoxDetailSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/LabelTables.h"
#include "report/figures/CheckPositionFigures.h"
#include "report/figures/WaterAndKeyFigures.h"

namespace vek {

namespace {

// Margin of the explanatory text lines; the equations and tables take the call's own margin
// instead.
constexpr int kTextMargin = 6;
// Cell text where a member end or span lacks the bars its row measures; WriteAnchorageTable
// centres it, while numbers are right-aligned.
constexpr const char* kNoBar = "―――";
// Shown by Stored in place of a corner length stored as negative.
constexpr const char* kInfinite = "∞";
// Shown by Stored in place of a span-bar length stored as negative.
constexpr const char* kNone = "無し";

// Variants of the anchorage table.
enum AnchorVariant { ZeroMomentRule = 0, ResistingRule = 1, Positions = 2, SpanBars = 3 };

// Anchorage positions in display order (end sections; the middle walls are not listed).
struct DisplayList {
  // Points into a static array of AnchorDisplayList, so the list stays valid after that call
  // returns.
  const int* Ids;
  int Count;
};

// Top-slab ends come first, then bottom-slab ends, then walls 6..9. With two or three cells the
// middle ends sit between the outer ones (0, 2, 3, 1). Any cell count other than 2 or 3 gets the
// one-cell list.
DisplayList AnchorDisplayList() {
  static const int kOne[] = {0, 1, 10, 11, 6, 7, 8, 9};
  static const int kTwo[] = {0, 2, 3, 1, 10, 12, 13, 11, 6, 7, 8, 9};
  static const int kThree[] = {0, 2, 3, 4, 5, 1, 10, 12, 13, 14, 15, 11, 6, 7, 8, 9};
  switch (GetCellCount()) {
    case 2:
      return {kTwo, 12};
    case 3:
      return {kThree, 16};
    default:
      return {kOne, 8};
  }
}

// Member group (0 top slab, 1 bottom slab, 2 left wall, 3 right wall) of a listed end section.
int MemberOf(int id) {
  // Ids 12..15 are middle bottom ends and count as bottom slab with 10 and 11; ids 0..5 fall
  // through to the top slab.
  if (id >= 10) return 1;
  if (id == 6 || id == 7) return 2;
  if (id == 8 || id == 9) return 3;
  return 0;
}

// The id is range-checked before AnchorOn is indexed, and only a flag of exactly 1 counts. The
// function also serves as the std::none_of predicate in WriteResistingMomentTables.
bool Calculated(int id) { return id >= 0 && id < kAnchorPositions && AnchorCond.AnchorOn[id] == 1; }

// Effective depth of the outer bars (cm), as the anchorage calculation takes it.
double OuterDepthCm(int id) { return (EndThickness(id) - RebarArrange.CoverEnd[0][id] * 0.001) * 100.0; }

// Moment shift (cm) the calculation added: none where rigid zones are modelled.
double MomentShiftCm(int id) { return GetRigidZoneFlag() ? 0.0 : DimBox.MomentShift[id] * 100.0; }

// A negative value prints as the given marker: -1.0 with kInfinite reads ∞. Zero is not negative
// and prints as a number.
std::string Stored(double v, const char* negative) { return v < 0.0 ? negative : CRleafFile::F1(v); }

// The value cells of one row of the variant.  A member end without outer bars has no cut-off
// and no anchorage length of a bar diameter: its corner rows and its Lo show kNoBar, as a span
// without inner bars does its span row and its Li.
std::vector<std::string> RowValues(int variant, int id, double span) {
  const AnchorRecord& a = AnchorResult[id];
  // These counts (5, 6, 2, 5) must match the symbol counts in WriteAnchorageTable, which reads
  // cells[c] for every c below the symbol count.
  const int values = variant == ZeroMomentRule || variant == SpanBars ? 5 : variant == ResistingRule ? 6 : 2;
  const bool outer = a.OuterBars != 0, inner = a.InnerBars != 0;
  // The rule variants blank the whole row when the bars they measure are absent; the Positions
  // variant decides cell by cell below.
  if ((variant == ZeroMomentRule || variant == ResistingRule) && !outer) return std::vector<std::string>(values, kNoBar);
  if (variant == SpanBars && !inner) return std::vector<std::string>(values, kNoBar);
  switch (variant) {
    case ZeroMomentRule:
      // L/16 turns the span in m into cm: a span of 4.8 m gives 480 / 16 = 30.0.
      return {Stored(a.ZeroMomentPosition, kInfinite), Stored(a.ZeroMomentAddition, kInfinite),
              CRleafFile::F1(span * 100.0 / 16.0), CRleafFile::F1(OuterDepthCm(id)),
              Stored(a.ZeroMomentCutoff, kInfinite)};
    case ResistingRule:
      // Ls is 0 where rigid zones are modelled. Lx comes from the first outer bar diameter and is
      // multiplied by 100, as the depth and shift are when taken from m to cm.
      return {Stored(a.ResistingPosition, kInfinite),
              Stored(a.ResistingAddition, kInfinite),
              CRleafFile::F1(OuterDepthCm(id)),
              CRleafFile::F1(MomentShiftCm(id)),
              CRleafFile::F1(RebarAnchorageLength(CheckCornerOut[id].BarDia[0]) * 100.0),
              Stored(a.ResistingCutoff, kInfinite)};
    case Positions:
      // Lo falls back to ∞ and Li to 無し when negative, and each shows kNoBar when its own bars are
      // missing.
      return {outer ? Stored(a.GoverningCutoff, kInfinite) : kNoBar, inner ? Stored(a.InnerCutoff, kNone) : kNoBar};
    default: {
      // A negative addition counts as 0: an addition of 45.0 and a bar length of 30.0 give 15.0,
      // and an addition of -5.0 gives -30.0. d2 bypasses Stored, so it prints even when negative.
      const double d2 = std::max(a.InnerAddition, 0.0) - a.InnerBarLength;
      return {Stored(a.InnerPosition, kNone), Stored(a.InnerAddition, kNone), Stored(a.InnerBarLength, kNone),
              Stored(a.InnerCutoff, kNone), CRleafFile::F1(d2)};
    }
  }
}

// Writes two heading rows and then one row per display-list id whose anchorage was calculated.
// Column 0 holds the member name, merged over that member's rows; column 1 holds the row's place;
// the variant's values follow.
void WriteAnchorageTable(CRleafFile& w, int indent, int variant) {
  static const std::vector<std::string> kSymbols[4] = {
      {"Ｌ@_{1}", "Ｌ@_{2}", "Ｌ／16", "ｄ@_{1}", "Ｌ@_{01}"},
      {"Ｌ@_{1}", "Ｌ@_{2}", "ｄ@_{1}", "Ｌ@_{s}", "Ｌ@_{x}", "Ｌ@_{02}"},
      {"Ｌ@_{o}", "Ｌ@_{i}"},
      {"Ｌ@_{1}", "Ｌ@_{2}", "Ｌ@_{x}", "Ｌ@_{i}", "ｄ@_{2}"}};
  std::vector<std::string> symbols = kSymbols[variant];
  // Under AnchorMethod 1 only the resisting rule is written, so its result column is labelled
  // plain Ｌ, as in BoxSection23's formula.
  if (variant == ResistingRule && optD.AnchorMethod == 1) symbols.back() = "Ｌ";
  const int values = static_cast<int>(symbols.size());
  const DisplayList list = AnchorDisplayList();
  std::vector<int> rows;  // positions in the list
  // rows keeps display-list indices, not ids, so column 1 is numbered by the index in the list.
  for (int k = 0; k < list.Count; ++k)
    if (Calculated(list.Ids[k])) rows.push_back(k);
  std::vector<int> widths = {10, 5};
  widths.resize(2 + values, 10);
  w.InitChart(widths.data(), 2 + values, 2 + static_cast<int>(rows.size()));
  w.SetCell(0, 0, "部材名称", AlignCenter);
  w.SetCell(1, 0, "位置", AlignCenter);
  for (int c = 0; c < values; ++c) {
    w.SetCell(2 + c, 0, symbols[c], AlignCenter);
    w.SetCell(2 + c, 1, "（cm）", AlignCenter);
  }
  for (int c = 1; c < 2 + values; ++c) w.SetVerticalRules(c, -1, -1, 1);
  // Indexed by end id and filled by BuildEndSpanMap; only the zero-moment rule reads it, for L/16.
  double spans[kEndSections];
  BuildEndSpanMap(spans);
  int previousMember = -1;
  int groupRow = 0;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const int row = r + 2;
    const int id = list.Ids[rows[r]];
    const int member = MemberOf(id);
    // Each member's ids are contiguous in every display list, so a change of member closes the
    // previous member's block. The new block starts with rule style 0; the rows within a member
    // are split by style 1.
    const bool opens = member != previousMember;
    w.SetHorizontalRules(row, opens ? 0 : 1, -1, 1);
    if (opens) {
      // The finished member's name spans from its first row (groupRow) to the row just above the
      // one now opening.
      if (previousMember >= 0)
        w.SetCell(0, groupRow, GetMemberName(previousMember), AlignCenter, -1, row - 1);
      groupRow = row;
      previousMember = member;
    }
    w.SetCell(1, row, FullWidthNumeralAt(rows[r]), AlignCenter);
    const std::vector<std::string> cells = RowValues(variant, id, spans[id]);
    for (int c = 0; c < values; ++c) w.SetCell(2 + c, row, cells[c], cells[c] == kNoBar ? AlignCenter : AlignRight);
  }
  // The last member's name is written after the loop, down to the chart's final row. If no id was
  // calculated, no name is written.
  if (previousMember >= 0)
    w.SetCell(0, groupRow, GetMemberName(previousMember), AlignCenter, -1, 1 + static_cast<int>(rows.size()));
  w.WriteChart(indent);
  if (GetCellCount() == 1) w.BlankLines(1);
}

// A legend line: the symbol at column 16, its text at column 21.
void Legend(CRleafFile& w, const char* symbol, const std::string& text) { w.WriteColumns(16, symbol, 21, text); }

// The member ends of group g (0..3) whose anchorage positions may be listed.
std::vector<int> GroupEnds(int g, int cells) {
  // These are the same ids the display lists use for each group. Any g of 3 or more returns the
  // right wall's ends.
  switch (g) {
    case 0:
      return cells == 3 ? std::vector<int>{0, 1, 2, 3, 4, 5} : cells == 2 ? std::vector<int>{0, 1, 2, 3}
                                                                           : std::vector<int>{0, 1};
    case 1:
      return cells == 3 ? std::vector<int>{10, 11, 12, 13, 14, 15}
                        : cells == 2 ? std::vector<int>{10, 11, 12, 13} : std::vector<int>{10, 11};
    case 2:
      return {6, 7};
    default:
      return {8, 9};
  }
}

// Writes one table per member group that has at least one calculated end, each on a new page. The
// chapter title goes only before the first table, and k numbers only the groups written, so a
// skipped group leaves no gap.
void WriteResistingMomentTables(CRleafFile& w, int indent, int stop) {
  const int cells = GetCellCount();
  const std::string moment = CRleafFile::UnitMoment(GetUnitSystem());
  int k = 0;
  for (int g = 0; g < 4; ++g) {
    const std::vector<int> ends = GroupEnds(g, cells);
    if (std::none_of(ends.begin(), ends.end(), Calculated)) continue;
    w.PageBreaks(1);
    if (k == 0) w.WriteTitle(2, 0, "抵抗曲げモーメント");
    // The member's group: a page its table goes on to carries the member's label again.
    w.BeginText();
    w.WriteText(indent, std::string(FullWidthNumeralAt(k)) + "）" + GetMemberName(g));
    ++k;
    w.BlankLines(1);
    const MemberPointsRecord& points = MemberPoints[g];
    // Clamping keeps a bad count inside the point arrays: a count of -1 gives no rows, and one
    // above kMemberPointMax gives kMemberPointMax rows.
    const int n = std::clamp(points.Count, 0, kMemberPointMax);
    w.InitChart({17, 17, 17, 17, 17}, n + 2);
    // Slab distances are measured from the left corner node, wall distances from the bottom one.
    w.SetCell(0, 0, g < 2 ? "隅角部格点(左端)" : "隅角部格点(下端)", AlignCenter);
    w.SetCell(0, 1, "からの距離（m）", AlignCenter);
    w.SetCell(1, 0, "負の抵抗曲げモーメント", AlignCenter, 2);
    w.SetCell(3, 0, "正の抵抗曲げモーメント", AlignCenter, 4);
    w.SetCell(1, 1, "Ｍr" + moment, AlignCenter);
    w.SetCell(2, 1, "Ｍmin" + moment, AlignCenter);
    w.SetCell(3, 1, "Ｍr" + moment, AlignCenter);
    w.SetCell(4, 1, "Ｍmax" + moment, AlignCenter);
    w.SetHorizontalRules(1, 1, -1, 1);
    for (int j = 0; j < n; ++j) w.SetHorizontalRules(j + 2, -1, -1, 1);
    w.SetVerticalRules(1, -1, -1, 1);
    w.SetVerticalRules(3, -1, -1, 1);
    // These rules start at row 1, below the merged negative and positive headings of row 0.
    w.SetVerticalRules(2, 1, -1, 1);
    w.SetVerticalRules(4, 1, -1, 1);
    const auto& b = MinRebarResult.Block;
    for (int j = 0; j < n; ++j) {
      // Block is read in the order 3, 1, 2, 0 to fill the columns Mr (negative), Mmin, Mr
      // (positive) and Mmax.
      const double v[5] = {points.Position[j], b[3][g][j], b[1][g][j], b[2][g][j], b[0][g][j]};
      for (int c = 0; c < 5; ++c) w.SetCell(c, j + 2, CRleafFile::Fmt("%6.3lf", v[c]), AlignRight);
    }
    // The chart is written with its two heading rows passed as header rows.
    w.WriteChartWithHeader(stop, 2);
    w.EndText();
  }
}

}  // namespace

// Opens chapter 16 with the corner title. Under AnchorMethod 1 it writes only a short statement
// and returns without the zero-moment table, leaving the resisting rule to BoxSection23.
void BoxSection22(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  WriteChapterHeading(w, call.State, 16);
  w.WriteTitle(2, 0, "隅角部");
  w.BlankLines(1);
  if (optD.AnchorMethod == 1) {
    w.WriteText(kTextMargin, "　隅角部の主鉄筋の定着長位置は、主鉄筋の配筋量が計算上必要とならない位置から");
    w.WriteText(kTextMargin, "定着長を加えた長さとする。");
    return;
  }
  w.WriteText(kTextMargin, "隅角部の主鉄筋の定着位置の計算は、次の２ケースについて行い両者のうち大きい方とする。");
  w.BlankLines(1);
  w.WriteText(kTextMargin, "１）曲げモーメントが零となる位置から定着長を加えた長さ");
  w.BlankLines(1);
  w.WriteEquation(call.Margin, "Ｌ_{01} ＝ Ｌ_{1 }＋Ｌ_{2}（cm）");
  w.WriteEquation(call.Margin, "Ｌ_{2 } ＝ max(Ｌ／16, ｄ_{1 })（cm）");
  Legend(w, "Ｌ@_{01}", "：定着位置（cm）");
  Legend(w, "Ｌ@_{1 }", "：曲げモーメントが零となる位置（cm）");
  Legend(w, "Ｌ@_{2 }", "：定着長（cm）");
  Legend(w, "Ｌ@_{  }", "：軸線間距離（cm）");
  Legend(w, "ｄ@_{1 }", "：有効高（cm）");
  w.BlankLines(1);
  WriteAnchorageTable(w, call.Margin, ZeroMomentRule);
}

void BoxSection23(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  // With both rules in use this rule is numbered 2) and its result is L02; alone it is 1) with
  // plain Ｌ, matching the table's renamed column.
  const bool both = optD.AnchorMethod != 1;
  w.BlankLines(1);
  w.WriteText(kTextMargin, both ? "２）主鉄筋の配筋量が計算上必要とならない位置から定着長を加えた長さ"
                                : "１）主鉄筋の配筋量が計算上必要とならない位置から定着長を加えた長さ");
  w.BlankLines(1);
  const char* position = both ? "Ｌ@_{02}" : "Ｌ@_{  }";
  w.WriteColumns(8, position, 13, "＝ Ｌ@_{1 }＋Ｌ@_{2 }（cm）");
  w.WriteColumns(8, "Ｌ@_{2 }", 13, "＝ Ｌ@_{s }＋ｄ@_{1 }＋Ｌ@_{x }（cm）");
  Legend(w, position, "：定着位置（cm）");
  Legend(w, "Ｌ@_{1 }", "：抵抗曲げモーメントと設計曲げモーメントが等しくなる交点（cm）");
  Legend(w, "Ｌ@_{2 }", "：定着長（cm）");
  Legend(w, "ｄ@_{1 }", "：有効高（cm）");
  Legend(w, "Ｌ@_{s }", "：モーメントシフト量（cm）");
  Legend(w, "Ｌ@_{x }", "：鉄筋径から決まる定着長（cm）");
  w.BlankLines(1);
  WriteAnchorageTable(w, call.Margin, ResistingRule);
}

// Inner span bars have a single rule, so their table follows the legend directly.
void BoxSection90(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  w.WriteTitle(2, 0, "支間部");
  w.BlankLines(1);
  w.WriteText(kTextMargin, "１）主鉄筋の配筋量が計算上必要とならない位置から定着長を加えた長さ");
  w.WriteColumns(8, "Ｌ@_{i }", 13, "＝ Ｌ@_{1 }－Ｌ@_{2 }（cm）");
  w.WriteColumns(8, "Ｌ@_{2 }", 13, "＝ ｄ@_{2 }＋Ｌ@_{x }（cm）");
  Legend(w, "Ｌ@_{i }", "：定着位置（cm）");
  Legend(w, "Ｌ@_{1 }", "：抵抗曲げモーメントと設計曲げモーメントが等しくなる交点（cm）");
  Legend(w, "Ｌ@_{2 }", "：定着長（cm）");
  Legend(w, "Ｌ@_{x }", "：鉄筋径から決まる定着長（cm）");
  Legend(w, "ｄ@_{2 }", "：有効高（cm）");
  w.BlankLines(1);
  WriteAnchorageTable(w, call.Margin, SpanBars);
}

void BoxSection24(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  w.WriteTitle(2, 0, "定着位置");
  // The key figure is written to the output folder before WriteGraphic refers to it by the same
  // file name.
  WriteAnchorKeyDxf(w.GetOutputFolder(), "boxteiichipos.dxf");
  w.WriteGraphic("boxteiichipos.dxf", 8, 10, 6);
  w.BlankLines(1);
  WriteAnchorageTable(w, call.Margin, Positions);
  w.BlankLines(1);
  w.WriteText(kTextMargin, "定着位置（mm）");
  double outer[kEndSections], inner[kEndSections];
  int outerBars[kEndSections];
  for (int s = 0; s < kEndSections; ++s) {
    // The stored cutoffs are in cm and are multiplied by 10 for the position figure, which is
    // labelled in mm.
    outer[s] = AnchorResult[s].GoverningCutoff * 10.0;
    inner[s] = AnchorResult[s].InnerCutoff * 10.0;
    outerBars[s] = AnchorResult[s].OuterBars;
  }
  WriteAnchorPosDxf(w.GetOutputFolder(), "box9.dxf", DimBox, outer, inner, outerBars);
  w.WriteGraphic("box9.dxf", 18, 10, 6);
}

void BoxSection25(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const int conv = GetUnitSystem();
  w.WriteText(kTextMargin, "１）主鉄筋の配筋量が計算上必要とならない位置から定着長を加えた長さ");
  w.BlankLines(1);
  std::string ratio;
  // Mode 1 reads 1/3 and mode 2 prints the set ratio, e.g. 0.4 as "0.400倍"; any other mode reads
  // 1/2.
  switch (optD.CornerRatioMode) {
    case 1:
      ratio = "１／３";
      break;
    case 2:
      ratio = CRleafFile::Fmt("%5.3lf倍", optD.CornerRatio);
      break;
    default:
      ratio = "１／２";
      break;
  }
  w.WriteText(kTextMargin, "  主鉄筋が計算上必要とならない位置とは、主鉄筋の量の" + ratio + "の鉄筋量を配筋");
  w.WriteText(kTextMargin, "した断面がもつ抵抗曲げモーメントと設計曲げモーメントが等しくなる交点を表す。");
  w.BlankLines(1);
  w.WriteText(kTextMargin, "  抵抗曲げモーメントは、コンクリートの曲げ圧縮応力度が許容値に達する場合と、鉄筋");
  w.WriteText(kTextMargin, "の曲げ引張応力度が許容値に達する場合の両者について求め、そのうちの小さい方とする。");
  w.BlankLines(1);
  auto legend = [&w](const char* symbol, const std::string& text) { w.WriteColumns(8, symbol, 13, text); };
  const std::string moment = CRleafFile::UnitMoment(conv);
  const std::string stress = CRleafFile::UnitStress(conv, 0);
  legend("Ｍ@_{rc}", "：コンクリートが許容値に達する場合の抵抗曲げモーメント" + moment);
  legend("Ｍ@_{rs}", "：鉄筋が許容値に達する場合の抵抗曲げモーメント" + moment);
  legend("σ@_{c }", "：コンクリートの曲げ圧縮応力度" + stress);
  legend("σ@_{ca}", "：コンクリートの許容曲げ圧縮応力度" + stress);
  legend("σ@_{s }", "：鉄筋の曲げ引張応力度" + stress);
  legend("σ@_{sa}", "：鉄筋の許容曲げ引張応力度" + stress);
  legend("ｎ@_{  }", "：ヤング係数比");
  legend("Ｎ@_{  }", "：軸力" + CRleafFile::UnitForce(conv));
  legend("Ａ@_{s }", "：鉄筋量（cm@^{2}）");
  legend("ｈ@_{  }", "：部材高（cm）");
  legend("ｂ@_{  }", "：部材幅（cm）");
  w.BlankLines(1);
  w.WriteEquation(call.Margin, "ｃ ＝ ｈ／2 － ｄ'");
  w.WriteText(15, "ｄ' ：鉄筋かぶり（cm）");
  w.BlankLines(1);
  w.WriteText(kTextMargin, "・コンクリートの曲げ圧縮応力度が許容値に達する場合の抵抗曲げモーメント");
  w.WriteEquation(10, "Ｍ_{rc}  ＝ @frac{ｂ･ｘ･σ_{ca}}{12}･(3ｈ－2ｘ)＋σ_{s }･Ａ_{s }･ｃ");
  w.WriteEquation(10, "ｘ_{  }  ＝ @frac{@frac{Ｎ}{σ_{ca}}－ｎ･Ａ_{s }＋@sqrt{@(@frac{Ｎ}{σ_{ca}}－ｎ･Ａ_{s }@)^{2}＋"
                      "ｂ･ｎ･Ａ_{s }･(2ｃ＋ｈ)}}{ｂ}");
  w.WriteEquation(10, "σ_{s }  ＝ @frac{ｎ･σ_{ca}･(2ｃ＋ｈ－2ｘ)}{2ｘ}");
  w.BlankLines(1);
  w.WriteText(kTextMargin, "・鉄筋の曲げ引張応力度が許容値に達する場合の抵抗曲げモーメント");
  w.WriteEquation(10, "Ｍ_{rs}  ＝ @frac{ｂ･ｘ･σ_{c }}{12}･(3ｈ－2ｘ)＋σ_{sa}･Ａ_{s }･ｃ");
  w.WriteEquation(10, "ｘ_{  }  ＝ @frac{－ｎ･(Ａ_{s }･σ_{sa}＋Ｎ)･@(1－@sqrt{1＋@frac{2ｂ･σ_{sa}･(ｃ＋ｈ／2)}{"
                      "(Ａ_{s }･σ_{sa}＋Ｎ)･n}}@)}{ｂ･σ_{sa}}");
  w.WriteEquation(10, "σ_{c }  ＝ @frac{2ｘ･σ_{sa}}{(2ｃ＋ｈ－2ｘ)･ｎ}");
  // The per-member resisting-moment tables follow the formulas, stopping at call.Col2.
  WriteResistingMomentTables(w, call.Margin, call.Col2);
}

}  // namespace vek
