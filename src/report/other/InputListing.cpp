// The input-data listing: every input record as entered, as condition lines, choice lines and
// fixed-width text tables, each group under its level-3 heading (CRleafFile::BeginGroup), so
// that a group stays on one page where it fits and carries its heading on where it does not.
// Counts read from the records are held to their arrays, so a damaged project lists what its
// arrays hold instead of reading past them.
#include "report/other/InputListing.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "model/SupportRecords.h"
#include "report/ReportDispatch.h"
#include "report/ReportSections.h"
#include "report/box/ConditionBlocks.h"
#include "report/box/LabelTables.h"
#include "report/box/RebarCoverTables.h"

namespace vek {

namespace {

// Indent of the numbered sub-heading lines ("1 ）載荷重", "1 ）隅角部" and the like) inside a group, fixed
// whatever margin the call brings.
constexpr int kSubHeadingMargin = 6;
constexpr int kLoadLineColumn = 16;  // the text of the dead-load and wheel-row lines
constexpr int kBarLineColumn = 18;   // the bars of the rebar-used lines

// 1 for any nonzero unit system, which picks the tf-based unit texts below; 0 picks the kN-based
// ones. CRleafFile's unit helpers take the same 0/1.
int Conv() { return DesignCond.UnitSystem != 0 ? 1 : 0; }
// The cell count held to 1..3, so per-cell loops and the cell-dependent name choices never leave
// their range: a stored 0 lists as one cell, a stored 5 as three.
int Cells() { return std::clamp(DesignCond.CellCount, 1, 3); }
// A count read from a record held to 0..max before it drives a loop over a fixed array; a negative
// count lists no rows.
int Bounded(int n, int max) { return std::clamp(n, 0, max); }

// printf without the nudge away from zero: the values the listing shows as typed.
template <typename... Args>
std::string Direct(const char* format, Args... args) {
  // Output longer than 255 characters is cut off by snprintf, which still ends the buffer with a
  // terminator, so the returned string is always complete up to that length.
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// Member name m (member groups 0..5) with the two-cell middle wall as "中  壁".
std::string MemberLabel(int m) { return GetMemberName(Cells() == 2 && m == 4 ? 6 : m); }

// Name of member-end slot s with the two-cell middle-wall names.
std::string EndSlotName(int s) {
  // With two cells the middle-wall slots take names stored 20 (slots 2, 3, 12, 13) or 4 (slots 16,
  // 17) entries further on: slot 2 reads 63122, slot 16 reads 63120.
  if (Cells() == 2) {
    if (s == 2 || s == 3) return LoadStr(63100 + s + 20);
    if (s == 12 || s == 13) return LoadStr(63100 + s + 20);
    if (s == 16 || s == 17) return LoadStr(63100 + s + 4);
  }
  // Any other slot reads 63100 + s; a slot outside the end sections, such as -1 from a slot list,
  // gives an empty name instead of a read past the table.
  return s >= 0 && s < kEndSections ? LoadStr(63100 + s) : std::string();
}

// "Ｌ@_{1 }" .. "Ｌ@_{20}": the numbered length symbol.
std::string LengthSymbol(int i) {
  // A one-digit number gets a trailing space inside the subscript, so that "@_{5 }" is as wide as
  // "@_{12}" and the values after the symbol stay aligned.
  return "Ｌ" + (i < 10 ? CRleafFile::FmtInt("@_{%d }", i) : CRleafFile::FmtInt("@_{%2d}", i));
}

// The only row of a text table without rows: "なし" under the table's first value column,
// column positions right of the indent, so its header does not stand alone.
void WriteNoRows(CRleafFile& f, int indent, int column) {
  // The spaces are padded after the indent, so column counts positions from the indent, not from
  // the page edge.
  f.WriteText(indent, CRleafFile::MakeSpaces(column) + "なし");
}

void Condition(CRleafFile& f, int indent, int stop1, int stop2, const std::string& symbol,
               const std::string& value, const std::string& description) {
  // Symbol at the indent, value at stop1, description at stop2: the three-column condition line
  // used throughout the listing.
  f.WriteColumns(indent, symbol, stop1, value, stop2, description);
}

// Lines L1.. of member-end distances: count lines, the slot of line i from the full list
// (EndSlotAt) or the short list (EndSlotAtShort).
void WriteCheckDistances(CRleafFile& f, int indent, int stop1, int stop2, int count,
                         const double distances[kEndSections], bool shortList) {
  // Lines are numbered from 1 while the slot lists are 0-based, hence i - 1. A slot outside the
  // end sections prints 0.000 with an empty name rather than indexing distances out of range.
  for (int i = 1; i <= count; ++i) {
    const int s = shortList ? EndSlotAtShort(i - 1) : EndSlotAt(i - 1);
    const double d = s >= 0 && s < kEndSections ? distances[s] : 0.0;
    Condition(f, indent, stop1, stop2, LengthSymbol(i), CRleafFile::Fmt("＝ %6.3lf（m）", d),
              EndSlotName(s));
  }
}

// Line counts of the full and the short end-slot lists, paired with EndSlotAt and EndSlotAtShort
// in WriteCheckDistances.
int FullListLines() { return EndSlotCount(); }
int ShortListLines() { return EndSlotCountShort(); }

// ---- Section 1: design values ----

void Section1(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  // Margin and the two column stops used for every condition line of the section.
  const int m = call.Margin, s1 = call.Col2, s2 = call.Col3;
  // Only section 1 writes the level-1 title, so the listing's chapter heading appears once before
  // the first group.
  W.WriteTitle(1, 0, "入力データ");
  W.BlankLines(1);
  W.WriteTitle(2, 0, "設定値・基準値");
  W.BeginGroup(3, "適用基準");
  WriteAppliedStandard(W, m, s1, s2, call.State);
  W.BeginGroup(3, "土圧係数");
  WriteEarthPressureCoefs(W, m, s1, s2, call.State);
  W.BeginGroup(3, "土かぶり");
  // The last argument keeps the cover block's h1 line only when the same run also writes the box
  // report.
  WriteCoverDepths(W, m, s1, s2, call.State, ReportState.BoxInRun != 0);
  W.BeginGroup(3, "材料の基準値");
  WriteMaterialValues(W, m, s1, s2, call.State);
  W.BeginGroup(3, "材料の単位体積重量");
  WriteUnitWeights(W, m, s1, s2, call.State);
  W.BeginGroup(3, "断面力計算条件");
  WriteForceCalcConditions(W, m, s2, call.State);
  // Clamped so that the string id 63039 + kind stays among the wheel-load names even for a damaged
  // kind value.
  const int kind = Bounded(optD.TLoadKind, kTLoadKinds - 1);
  W.WriteColumns(m, "輪荷重", s2, LoadStr(63039 + kind));
  W.WriteColumns(m, "前輪荷重", s2, optD.FrontWheel != 0 ? "考慮する" : "考慮しない");
  // AxleDist is held to 0 or 1, picking string 63046 or 63047.
  W.WriteColumns(m, "軸間距離", s2, LoadStr(63046 + Bounded(optD.AxleDist, 1)));
  W.WriteColumns(m, "後輪荷重の低減", s2, optD.RearReduction != 0 ? "する" : "しない");
  // Direct prints the depth as typed (one decimal) rather than through the rounding formatter.
  W.WriteColumns(m, "Ｐｖ＝１となる土かぶり厚", s2, Direct("%.1lf (m) 以上", optD.UniformCoverDepth));
  W.WriteColumns(m, "ｉ＝０となる土かぶり厚", s2, Direct("%.1lf (m) 以上", optD.NoImpactCoverDepth));
  // Closes the last group opened by BeginGroup; every section ends this way so that no group runs
  // into the next section.
  W.EndText();
}

// ---- Section 2: load data ----

void Section2(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int m = call.Margin, s1 = call.Col2, s2 = call.Col3;
  W.WriteTitle(2, 0, "荷重データ");
  W.BeginGroup(3, "組み合わせケース");
  // The case count is clamped to kLoadCaseMax, so the rows below never read past LoadCase's
  // arrays.
  const int cases = Bounded(LoadCase.CaseCount, kLoadCaseMax);
  Condition(W, m, s1, s2, "ｎ@_{  }", CRleafFile::FmtInt("＝ %2d", cases), "組み合わせケース数");
  // The case table is 92 positions wide: two positions left of the margin it fits the text
  // width.
  const int mt = m - 2;
  W.WriteText(mt, "番号   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19  割増し係数");
  W.WriteText(mt, "――――――――――――――――――――――――――――――――――――――――――――――");
  // One row per case: its number, ○ or × for each unit load, then for each imported table, then
  // the case's increase factor.
  for (int c = 0; c < cases; ++c) {
    std::string line = Direct("%4d", c + 1);
    for (int k = 0; k < kUnitLoadCount; ++k) line += LoadCase.UnitSel[c][k] ? "  ○" : "  ×";
    for (int j = 0; j < kImportTableCount; ++j) line += LoadCase.ImportSel[c][j] ? "  ○" : "  ×";
    line += CRleafFile::Fmt("     %4.2lf", LoadCase.Factor[c]);
    W.WriteText(mt, line);
  }
  // Without any case the table still gets a "なし" row at column 6, so its header never stands
  // alone.
  if (cases == 0) WriteNoRows(W, mt, 6);
  W.BeginGroup(3, "上載荷重");
  WriteSurcharges(W, m, s1, s2, call.State);
  W.BeginGroup(3, "水位データ");
  W.WriteText(m, "              ケース１  ケース２  ケース３");
  W.WriteText(m, "               （m）     （m）     （m）");
  W.WriteText(m, "―――――――――――――――――――――");
  // One inner-water line per cell, each with one value per inner-water case; the outer water level
  // is a single value on the line after.
  for (int i = 0; i < Cells(); ++i) {
    std::string line = std::string(FullWidthNumeralAt(i)) + "連目内水位";
    for (int c = 0; c < kInnerWaterCases; ++c)
      line += CRleafFile::Fmt("    %5.3lf ", WaterLevel.InnerWater[c][i]);
    W.WriteText(m, line);
  }
  W.WriteText(m, "外水位" + CRleafFile::Fmt("          %5.3lf ", WaterLevel.WaterOutHeight));
  W.BeginGroup(3, "温度荷重・乾燥収縮");
  WriteTemperatureTable(W, m, call.State, m);
  W.EndText();
}

// ---- Section 3: arbitrary dead loads ----

std::string DeadLoadMemberName(int member) {
  // In a two-cell box member 4 is the middle wall and takes section name 8.
  if (member == 4 && Cells() == 2) return GetSectionName(8);
  // Members 0..15 and 20..25 have section names; any other stored member prints an empty name.
  if ((member >= 0 && member <= 15) || (member >= 20 && member <= 25)) return GetSectionName(member);
  return std::string();
}

std::string DeadLoadDirectionName(int member, int direction) {
  // Members below 20 accept load directions 0..5; members from 20 on accept only directions 4 and
  // 5, listed as rotation names 0 and 1; anything else prints empty.
  if (member < 20) return direction >= 0 && direction <= 5 ? GetLoadDirName(direction) : std::string();
  return direction >= 4 && direction <= 5 ? GetRotationName(direction - 4) : std::string();
}

void Section3(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int m = call.Margin;
  W.BeginGroup(3, "任意死荷重");
  W.WriteText(m, "ケース    　　部材      　方向     Ｌ@_{a }     Ｌ@_{b }     Ｗ@_{a }     Ｗ@_{b }");
  W.WriteText(m, std::string("                       　　　     （m）   （m）  ") +
                     (Conv() ? "（tf/m@^{2 },  tf/m）" : "（kN/m@^{2 },  kN/m）"));
  W.WriteText(m, "―――――――――――――――――――――――――――――――――");
  // rows counts lines across all cases, so "なし" appears only when no case holds a load.
  int rows = 0;
  for (int c = 0; c < kArbDeadLoadCaseCount; ++c) {
    const ArbDeadLoadRecord& r = ArbDeadLoad[c];
    // Each case's count is clamped to kArbDeadLoadMax; the loop advances rows with i.
    for (int i = 0; i < Bounded(r.Count, kArbDeadLoadMax); ++i, ++rows) {
      const std::string member = DeadLoadMemberName(r.Member[i]);
      const std::string direction = DeadLoadDirectionName(r.Member[i], r.Direction[i]);
      // Case number at the margin, then member, direction, La, Lb, Wa and Wb at kLoadLineColumn,
      // all printed as typed.
      W.WriteColumns(m, CRleafFile::FmtInt("%6d", c + 1), kLoadLineColumn,
                     Direct("%14s  %8s  %6.3lf  %6.3lf  %6.3lf  %6.3lf", member.c_str(),
                            direction.c_str(), r.La[i], r.Lb[i], r.Wa[i], r.Wb[i]));
    }
  }
  if (rows == 0) WriteNoRows(W, m, 14);  // under the member column
  W.EndText();
}

// ---- Sections 4 and 5: arbitrary live loads and wheel rows ----

void Section4(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int m = call.Margin, s1 = call.Col2, s2 = call.Col3;
  W.BeginGroup(3, "任意活荷重");
  // The impact-coefficient line is left out only for the NEXCO standard with impact method 0;
  // every other combination lists the stored coefficient.
  if (!(GetDesignStandard() == StandardNexco && EarthPressure.ImpactMethod == 0))
    Condition(W, m, s1, s2, "ｉ@_{  }", CRleafFile::Fmt("＝ %5.3lf", EarthPressure.Impact), "衝撃係数");
  // WheelLevel is held to 0 or 1, picking string 63052 or 63053.
  W.WriteColumns(m, "活荷重分布作用位置", s2, LoadStr(63052 + Bounded(optD.WheelLevel, 1)));
  W.WriteText(kSubHeadingMargin, "1 ）載荷重");
  W.WriteText(m, "ケース  鉛直荷重　　水平荷重");
  const std::string unit = Conv() ? "（tf/m@^{2}）@^{  }" : "（kN/m@^{2}）@^{  }";
  W.WriteText(m, "        " + unit + "  " + unit);
  W.WriteText(m, "―――――――――――――――");
  // One surcharge line per live-load case, all kLiveLoadCaseCount of them, with no count to clamp.
  for (int k = 0; k < kLiveLoadCaseCount; ++k)
    W.WriteText(m, Direct("%6d  %8.1lf  %8.1lf", k + 1, LiveLoad[k].SurchargeV, LiveLoad[k].SurchargeH));
  W.WriteText(kSubHeadingMargin, "2 ）輪荷重");
  // Arg1 is the split flag: when set, only cases 0..2 go here and section 5 lists cases 3 onward;
  // when clear, every case goes here.
  WriteWheelRowTable(W, m, 0, call.Arg1 != 0 ? 3 : kLiveLoadCaseCount);
  // Split: the group goes on over the page break into section 5, which closes it.
  if (call.Arg1 == 0) W.EndText();
}

void Section5(ReportSectionCall& call) {
  // Section 5 writes rows only when split, but it always ends the text, so the group opened in
  // section 4 closes on both paths.
  if (call.Arg1 != 0) WriteWheelRowTable(call.W, call.Margin, 3, kLiveLoadCaseCount);
  call.W.EndText();
}

// ---- Section 6: reinforcement data ----

void Section6(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int m = call.Margin;
  W.WriteTitle(2, 0, "鉄筋データ");
  W.BeginGroup(3, "鉄筋かぶり");
  // With ClearCover 1 the note that covers count as clear covers in the bending check comes first,
  // set apart by a blank line.
  if (RebarArrange.ClearCover == 1) {
    W.WriteText(m, "かぶりを純かぶりとみなして曲げ応力度の照査を行う");
    W.BlankLines(1);
  }
  // BarTableFlag picks the two-layer cover table, matching the second bar line the rebar-used
  // table writes under the same flag.
  if (ReportState.BarTableFlag)
    WriteRebarCoverTable2Layers(W, m);
  else
    WriteRebarCoverTable(W, m);
  W.BeginGroup(3, "定着長・最小曲げ半径");
  W.WriteText(m, "鉄筋径  定着長  最小曲げ半径");
  W.WriteText(m, "（mm）  （mm）     （mm）");
  W.WriteText(m, "――――――――――――――");
  // One line per bar size: its name, anchorage length and minimum bend radius.
  for (int i = 0; i < kBarSizeCount; ++i)
    W.WriteText(m, GetBarName(i) + CRleafFile::Fmt2("     %4.0lf       %5.1lf", RebarArrange.AnchorLen[i],
                                                    RebarArrange.BendRadius[i]));
  W.EndText();
}

// ---- Section 7: rebar used ----

// The bars of one layer of a record: "D%2d-ctc%3d    " per arrangement, or the empty form.
std::string BarPair(const int dia[2], const int pitch[2]) {
  // Two arrangements per layer. A zero diameter prints the empty form, which is 14 positions wide
  // like the filled form, so the columns after it stay aligned.
  std::string text;
  for (int k = 0; k < 2; ++k)
    text += dia[k] != 0 ? CRleafFile::FmtInt2("D%2d-ctc%3d    ", dia[k], pitch[k]) : "D  -ctc       ";
  return text;
}

void WriteUsedBarLine(CRleafFile& W, int indent, int column, const CheckSection& outer,
                      const CheckSection* inner, const std::string& member, const std::string& label) {
  // Outer arrangements first, then inner when an inner section is given; without one the line
  // holds the outer pair only.
  std::string text = label + "   " + BarPair(outer.BarDia, outer.BarPitch);
  if (inner) text += BarPair(inner->BarDia, inner->BarPitch);
  W.WriteColumns(indent, member, column, text);
  // Under BarTableFlag a second line carries each section's second-layer bars, with a blank member
  // column so that it reads as part of the row above.
  if (ReportState.BarTableFlag) {
    std::string second = "     " + BarPair(outer.BarDia2, outer.BarPitch2);
    if (inner) second += BarPair(inner->BarDia2, inner->BarPitch2);
    W.WriteColumns(indent, "    ", column, second);
  }
}

void UsedBarHeader(CRleafFile& W, int m) {
  W.WriteText(m, "部  材  位置     外側１        外側２        内側１        内側２");
  W.WriteText(m, "                 （mm）        （mm）        （mm）        （mm）");
  W.WriteText(m, "――――――――――――――――――――――――――――――――――");
}

// Member name of the rebar-used rows: the member groups, the middle walls by cell count and
// the diagonals as the last member.
std::string RowMemberName(int member, int cells) {
  // Index cells + 3 is the diagonal row, one past the last member group, and it takes member name
  // 7; every other index goes through MemberLabel.
  if (member == cells + 3) return GetMemberName(7);
  return MemberLabel(member);
}

void Section7(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int m = call.Margin;
  const int cells = Cells();
  W.BeginGroup(3, "使用鉄筋");
  W.WriteText(kSubHeadingMargin, "1 ）隅角部");
  UsedBarHeader(W, m);
  // The diagonal row is counted only when the bend check type is 1; otherwise the loop stops at
  // the last member group.
  const int members = cells + 3 + (GetBendCheckType() == 1 ? 1 : 0);
  for (int member = 0; member < members; ++member) {
    bool first = true;
    // Each member's positions lie in the index range BendMemberFirst..BendMemberLast, and
    // BendPosAt maps each index to a check position.
    for (int i = BendMemberFirst(member); i <= BendMemberLast(member); ++i) {
      const int p = BendPosAt(i);
      // Positions 20..29 are passed over, and their lines are not written.
      if (p >= 20 && p < 30) continue;
      // The member name is printed on its first position that is not passed over, and blanks
      // follow on the rest.
      const std::string name = first ? RowMemberName(member, cells) : std::string("      ");
      first = false;
      // End-section positions take their outer and inner bars from the corner check arrays.
      if (p >= 0 && p < kEndSections) {
        WriteUsedBarLine(W, m, kBarLineColumn, CheckCornerOut[p], &CheckCornerIn[p], name,
                         CornerPositionLabel(p, cells));
      } else if (p >= kExtraPositionFirst && p < kExtraPositionFirst + kExtraPositions) {
        const int d = p - kExtraPositionFirst;
        CheckSection inner{};
        for (int k = 0; k < 2; ++k) {
          inner.BarDia[k] = CheckBarSetA[d][k];
          inner.BarPitch[k] = CheckBarSetB[d][k];
        }
        WriteUsedBarLine(W, m, kBarLineColumn, CheckExtra[d], &inner, name, CornerPositionLabel(p, cells));
      }
    }
  }
  W.WriteText(kSubHeadingMargin, "2 ）支間部");
  UsedBarHeader(W, m);
  int lastGroup = -1;
  // Span rows are numbered from 1; a slot outside the span sections is passed over and its row
  // number is not written.
  for (int row = 1; row <= SpanSlotCount(); ++row) {
    const int slot = SpanSlotAt(row - 1);
    if (slot < 0 || slot >= kSpanSections) continue;
    const int group = SpanSectionGroup[slot];
    // The member name is printed only when the slot's member group differs from the previous
    // written row's, so consecutive slots of one member share a single name.
    const std::string name = group != lastGroup ? MemberLabel(group) : std::string("      ");
    lastGroup = group;
    // Rows 1..9 take the full-width numeral for index row - 1 ("１" for row 1); from row 10 on the
    // number is half-width, e.g. "10".
    const std::string label =
        row <= 9 ? std::string(FullWidthNumeralAt(row - 1)) : CRleafFile::FmtInt("%2d", row);
    WriteUsedBarLine(W, m, kBarLineColumn, CheckSpanOut[slot], &CheckSpanIn[slot], name, label);
  }
  W.EndText();
}

// ---- Sections 8 and 9: check methods ----

bool AxialForceConsidered(int member) {
  // Axial mode 1 never considers axial force, mode 2 follows the per-member switch, and any other
  // mode always considers it.
  if (cndC.AxialMode == 1) return false;
  if (cndC.AxialMode == 2) return cndC.swAxial[member] != 0;
  return true;
}

double RebarRatio(int member) {
  // Ratio mode 1 lists 1.00, mode 2 lists the member's entered ratio, and any other mode lists
  // 0.00.
  if (cndC.RatioMode == 1) return 1.0;
  if (cndC.RatioMode == 2) return cndC.RatioM[member];
  return 0.0;
}

void Section8(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int m = call.Margin, s1 = call.Col2, s2 = call.Col3;
  W.WriteTitle(2, 0, "断面力照査方法");
  W.BeginGroup(3, "曲げ応力度");
  WriteBendingCheckConditions(W, m, s2, call.State);
  // Only the arbitrary-position bending check (type 2) lists its distances, from BendPos through
  // the full slot list.
  if (GetBendCheckType() == 2) WriteCheckDistances(W, m, s1, s2, FullListLines(), cndC.BendPos, false);
  // The per-member tables cover the member groups only, without the diagonal row the rebar-used
  // table may add.
  const int members = Cells() + 3;
  W.BlankLines(1);
  W.WriteColumns(m, "軸力考慮", s2, "部材    軸力考慮  鉄筋比");
  W.WriteColumns(m, "", s2, "――――――――――――");
  for (int k = 0; k < members; ++k)
    W.WriteColumns(m, "", s2,
                   MemberLabel(k) + (AxialForceConsidered(k) ? "    する  " : "    しない") +
                       CRleafFile::Fmt("    %4.2lf", RebarRatio(k)));
  W.BlankLines(1);
  W.WriteColumns(m, "複鉄筋時の応力度計算方法", s2, "部材    計算方法");
  W.WriteColumns(m, "", s2, "――――――――");
  for (int k = 0; k < members; ++k)
    W.WriteColumns(m, "", s2, MemberLabel(k) + (cndC.swFukuTekkin[k] == 0 ? "    複鉄筋" : "    単鉄筋"));
  W.BlankLines(1);
  W.EndText();
}

void Section9(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int m = call.Margin, s1 = call.Col2, s2 = call.Col3;
  W.BeginGroup(3, "せん断応力度");
  WriteShearCheckConditions(W, m, s2, call.State);
  // The distances are listed only when the arbitrary shear position is switched on; they come from
  // ShearPos through the full slot list.
  if (cndC.swShearPos[ShearArbitrary] != 0)
    WriteCheckDistances(W, m, s1, s2, FullListLines(), cndC.ShearPos, false);
  W.EndText();
}

// ---- Section 10: foundation data ----

void Section10(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  // The value column sits four positions further right than in the other sections, to make room
  // for the wider foundation symbols.
  const int m = call.Margin, s1 = call.Col2 + 4, s2 = call.Col3;
  const int conv = Conv();
  W.WriteTitle(2, 0, "基礎データ");
  W.BeginGroup(3, "基礎形式");
  const int support = GetSupportType();
  // Support types 0..2 name the foundation (strings 63020..63022); any other type leaves an empty
  // line and no foundation group follows.
  W.WriteText(m, support >= 0 && support <= 2 ? LoadStr(63020 + support) : std::string());
  if (support == 0) {
    const DirectFoundRecord& d = DirectFound;
    W.BeginGroup(3, "鉛直支持力");
    // Bearing check 1 lists the entered allowable capacity, check 2 lists the inputs of the static
    // formula, and any other value states that no check is made.
    if (d.BearingCheck == 1) {
      W.WriteColumns(m, "支持力の検討", s2, "許容鉛直支持力を入力する");
      Condition(W, m, s1, s2, "Ｑ@_{a}", CRleafFile::Fmt("＝ %7.1lf", d.Qa) + " " + CRleafFile::UnitLineLoad(conv),
                "許容鉛直支持力");
    } else if (d.BearingCheck == 2) {
      W.WriteColumns(m, "支持力の検討", s2, "許容鉛直支持力を静力学公式より算出する");
      const std::string weight = " " + CRleafFile::UnitWeight(conv);
      Condition(W, m, s1, s2, "ｎ@_{   }", CRleafFile::Fmt("＝ %7.1lf", d.SafetyN), "安全率");
      Condition(W, m, s1, s2, "Ｄ@_{f}'@_{  }", CRleafFile::Fmt("＝ %9.3lf", d.DfPrime) + " (m)", "根入れ深さ");
      Condition(W, m, s1, s2, "ｃ@_{   }", CRleafFile::Fmt("＝ %8.2lf", d.Cohesion) + " " + CRleafFile::UnitPressure(conv),
                "支持地盤の粘着力");
      Condition(W, m, s1, s2, "Ｇ@_{t  }", CRleafFile::Fmt("＝ %8.2lf", d.GammaT) + weight,
                "支持地盤の単位体積重量（湿潤）");
      Condition(W, m, s1, s2, "Ｇ@_{sat}", CRleafFile::Fmt("＝ %8.2lf", d.GammaSat) + weight,
                "支持地盤の単位体積重量（飽和）");
      // The effective embedment depth and both embedment-soil weights appear only when Df is
      // entered (InputDf 1).
      if (d.InputDf == 1) {
        Condition(W, m, s1, s2, "Ｄ@_{f  }", CRleafFile::Fmt("＝ %9.3lf", d.Df) + " (m)", "基礎の有効根入れ深さ");
        Condition(W, m, s1, s2, "γ@_{2  }", CRleafFile::Fmt("＝ %8.2lf", d.Gamma2Dry) + weight,
                  "根入れ地盤の単位体積重量（外水位なし）");
        Condition(W, m, s1, s2, "γ@_{2  }", CRleafFile::Fmt("＝ %8.2lf", d.Gamma2Wet) + weight,
                  "根入れ地盤の単位体積重量（外水位あり）");
      }
    } else {
      W.WriteColumns(m, "支持力の検討", s2, "検討しない");
    }
  } else if (support == 1) {
    W.BeginGroup(3, "等分布バネ");
    W.WriteText(m, "        鉛直方向バネ定数");
    W.WriteText(m, "           " + CRleafFile::UnitPressure(conv));
    W.WriteText(m, "――――――――――――");
    // One uniform vertical spring per cell, indexed by the clamped cell count.
    for (int i = 0; i < Cells(); ++i)
      W.WriteText(m, std::string(FullWidthNumeralAt(i)) + "連目" +
                         CRleafFile::Fmt("     %10.1lf", SupportSpring.GroundKv[i]));
  } else if (support == 2) {
    const SupportSpringRecord& s = SupportSpring;
    const int piles = Bounded(s.PileCount, kMaxPiles);
    const std::string unit = CRleafFile::UnitLineLoad(conv);
    W.BeginGroup(3, "支点バネ");
    // Prints the count as stored, while the rows below stop at the clamped count.
    W.WriteText(m, CRleafFile::FmtInt("杭本数 ：%d", s.PileCount));
    W.WriteText(m, "Ｎo   位置   鉛直方向バネ  水平方向バネ");
    W.WriteText(m, "      （m）    " + unit + "      " + unit);
    W.WriteText(m, "――――――――――――――――――――");
    for (int i = 0; i < piles; ++i)
      W.WriteText(m, Direct("%3d", i + 1) +
                         CRleafFile::Fmt3(" %6.3lf  %8.1lf      %8.1lf", s.PileX[i], s.PileKv[i], s.PileKh[i]));
    // Without piles the table gets "なし" at column 6.
    if (piles == 0) WriteNoRows(W, m, 6);  // under the position column
  }
  W.EndText();
}

// ---- Section 11: shape data ----

void WriteSiloDimensions(CRleafFile& W, int m, int s1, int s2) {
  // Index 0 is the left side and 1 the right; each side writes bottom width, excavation slope and
  // the depth over which silo pressure acts.
  static const char* const kSubscript[2] = {"@_{l}", "@_{r}"};
  static const char* const kSide[2] = {"左側 ", "右側 "};
  for (int side = 0; side < 2; ++side) {
    const std::string sub = kSubscript[side], text = kSide[side];
    Condition(W, m, s1, s2, "ｂ" + sub, CRleafFile::Fmt("＝ %6.3lf（m）", SiloPressure.BottomWidth[side]),
              text + "サイロ下面の幅");
    Condition(W, m, s1, s2, "ｎ" + sub, CRleafFile::Fmt("＝ %6.3lf", SiloPressure.Slope[side]),
              text + "掘削勾配" + "（１：ｎ" + sub + " ）");
    Condition(W, m, s1, s2, "Ｄs" + sub, CRleafFile::Fmt("＝ %6.3lf（m）", SiloPressure.TrenchHeight[side]),
              text + "サイロ土圧を考慮する深さ");
  }
}

void Section11(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int m = call.Margin, s1 = call.Col2, s2 = call.Col3;
  const int cells = Cells();
  W.WriteTitle(2, 0, "形状データ");
  W.BeginGroup(3, "ＢＯＸ形状");
  // FullWidthNumeralAt(i) is the numeral i + 1, so cells - 1 names the box: two cells give
  // "２連ボックス".
  W.WriteText(m, std::string(FullWidthNumeralAt(cells - 1)) + "連ボックス");
  // Dimension lines L1.. follow DimSlotAt; a slot outside DimBox.Dim prints 0.000.
  for (int line = 1; line <= DimSlotCount(); ++line) {
    const int k = DimSlotAt(line - 1);
    const double value = k >= 0 && k < kDimCount ? DimBox.Dim[k] : 0.0;
    const std::string description = cells == 2 && line == 6 ? std::string("中壁厚") : LoadStr(63000 + k);
    Condition(W, m, s1, s2, LengthSymbol(line), CRleafFile::Fmt("＝ %6.3lf（m）", value), description);
  }
  // Rigid-zone flag 1 lists the rigid-zone lengths; any other value lists the moment shifts, both
  // through the short slot list.
  if (GetRigidZoneFlag() == 1) {
    W.BeginGroup(3, "剛域寸法");
    WriteCheckDistances(W, m, s1, s2, ShortListLines(), DimBox.DimRigid, true);
  } else {
    W.BeginGroup(3, "モーメントシフト量");
    WriteCheckDistances(W, m, s1, s2, ShortListLines(), DimBox.MomentShift, true);
  }
  // The silo-pressure group appears only when silo pressure is switched on.
  if (DesignCond.SiloPressureOn == 1) {
    W.BeginGroup(3, "サイロ土圧");
    WriteSiloDimensions(W, m, s1, s2);
  }
  W.EndText();
}

}  // namespace

WheelCodeParts DecodeWheelCode(int code) {
  // The higher band must be tested first: 203 gives kind 3 front, 105 gives kind 5 rear, and 7
  // gives kind 7 with no wheel.
  if (code >= 200) return {code - 200, 1};
  if (code >= 100) return {code - 100, 0};
  return {code, -1};
}

std::string CornerPositionLabel(int p, int cells) {
  // Clamped like Cells(), so n stays 2, 4 or 6 even for a bad argument.
  cells = std::clamp(cells, 1, 3);
  const int n = 2 * cells;  // corner positions along one slab
  int j = 0;
  // Top-slab corners take labels 0..n-1 and bottom-slab corners n..2n-1. With two cells (n = 4): p
  // 1 gives j 3 ("４"), p 10 gives j 4 ("５"), p 13 gives j 6 ("７"), p 17 gives j 5 ("６"). Any
  // position not matched keeps j 0 ("１").
  if (p == 0 || p == 6 || p == 30) j = 0;
  else if (p == 1 || p == 8 || p == 31) j = n - 1;
  else if (p >= 2 && p <= 5) j = p - 1;
  else if (p == 10 || p == 7 || p == 32) j = n;
  else if (p == 11 || p == 9 || p == 33) j = 2 * n - 1;
  else if (p >= 12 && p <= 15) j = n + p - 11;
  else if (p == 16 || p == 18) j = p - 15;
  else if (p == 17 || p == 19) j = n + p - 16;
  // Only three cells reach j 9..11, which print as "10".."12".
  return j < 9 ? std::string(FullWidthNumeralAt(j)) : CRleafFile::FmtInt("%2d", j + 1);
}

void WriteWheelRowTable(CRleafFile& f, int indent, int first, int end) {
  f.WriteText(indent, "ケース　作用位置　 荷重名称 　軸輪名　荷重強度　接地幅　分布角　水平土圧");
  f.WriteText(indent, "　　　   （m）　　　　　　　　　　　　" + CRleafFile::UnitLineLoad(Conv()) +
                          "　（m） 　（°）　　考慮");
  f.WriteText(indent, "――――――――――――――――――――――――――――――――――――");
  // Both bounds are clamped to the case range; first at or past end writes no rows and ends with
  // "なし".
  first = Bounded(first, kLiveLoadCaseCount);
  end = Bounded(end, kLiveLoadCaseCount);
  int rows = 0;
  for (int c = first; c < end; ++c) {
    const LiveLoadRecord& l = LiveLoad[c];
    // Each case's wheel count is clamped to kWheelRowMax; rows counts across all cases in the
    // range.
    for (int i = 0; i < Bounded(l.WheelCount, kWheelRowMax); ++i, ++rows) {
      const WheelCodeParts parts = DecodeWheelCode(l.WheelCode[i]);
      // A kind outside the range checked here leaves the load-name column empty, and so does a
      // code without a wheel for the wheel column.
      const std::string load = parts.Kind >= 0 && parts.Kind <= kTLoadKinds ? GetTLoadName(parts.Kind) : std::string();
      const std::string wheel = parts.Wheel >= 0 ? GetWheelName(parts.Wheel) : std::string();
      f.WriteColumns(indent, CRleafFile::FmtInt("%6d", c + 1), kLoadLineColumn,
                     Direct("%8.3lf　%10s　%6s　%8.3lf　%6.3lf　%6.1lf　%s", l.WheelX[i], load.c_str(),
                            wheel.c_str(), l.WheelP[i], l.WheelWidth[i], l.WheelAngle[i],
                            l.WheelHorz[i] != 0 ? "する" : "しない"));
    }
  }
  if (rows == 0) WriteNoRows(f, indent, 8);  // under the position column
}

void InstallInputListingSections() {
  static constexpr ReportSectionRoutine kRoutines[] = {Section1, Section2, Section3, Section4,
                                                        Section5, Section6, Section7, Section8,
                                                        Section9, Section10, Section11};
  // Section numbers 1..11 of the listing's report kind map to Section1..Section11 in order.
  for (int k = 0; k < 11; ++k) SetReportSectionRoutine(ReportKindInputList, k + 1, kRoutines[k]);
}

}  // namespace vek
