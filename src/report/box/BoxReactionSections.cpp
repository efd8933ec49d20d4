// Chapters 10 and 11 of the box report, bottom-slab and ground reaction: per earth-pressure
// case and load case the trapezoidal reaction from the resultant of the loads, with its
// numbers and legend, and the table of the loads that make up the resultant.
#include <algorithm>
#include <string>

#include "calc/box/BoxGeometry.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "report/box/BoxCheckSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/LabelTables.h"

namespace vek {

namespace {

// Item kinds of the two silo earth pressures in a reaction record's ItemKind.
constexpr int kSiloKind1 = 201, kSiloKind2 = 202;

// K selects the first index of the reaction arrays and is 0 or 1. m selects the second index and
// the name in LoadCase.CaseName.
struct CaseOf {
  int K, m;
};

// Arg1 = K × 30 + m.
CaseOf DecodeCase(int arg1) { return arg1 >= 30 ? CaseOf{1, arg1 - 30} : CaseOf{0, arg1}; }

// Negative m, and m at or beyond kReactionCombinations, reject the call so that nothing is
// written.
bool ValidCase(CaseOf c) { return c.m >= 0 && c.m < kReactionCombinations; }

// The field is one character narrower in the other unit system; the same holds for the
// eccentricity.
std::string PressureValue(double q) {
  return CRleafFile::Fmt(GetUnitSystem() ? "＝ %5.2lf" : "＝ %6.2lf", q);
}
std::string EccentricityValue(double e) {
  return CRleafFile::Fmt(GetUnitSystem() ? "＝ %6.3lf" : "＝ %7.3lf", e);
}

// The case's heading opens its group (the formulas, the legend and the load table, which
// WriteLoadTable closes): a page the group goes on to carries the heading again.
void WriteCaseHeader(CRleafFile& w, int* state, CaseOf c, int chapter) {
  // The K numeral is printed for K 1, or when the report has an earth-case column at all.
  const bool twoCases = c.K == 1 || HasEarthCaseColumn();
  // The chapter heading is passed only for the very first case, K 0 with m 0; every other case
  // passes 0.
  BeginLoadCaseGroup(w, state, c.K != 1 && c.m == 0 ? chapter : 0, twoCases ? FullWidthNumeralAt(c.K) : nullptr,
                     FullWidthNumeralAt(c.m), LoadCase.CaseName[c.m]);
  w.BlankLines(1);
}

// Kinds 100 to 199 read string 61960 + kind, so 105 reads 62065. Silo kind 201 takes its own text
// when no kind 202 appears in the rows being printed.
std::string LoadName(int kind, bool hasSilo2) {
  if (kind >= 100 && kind <= 199) return LoadStr(61960 + kind);
  if (kind == kSiloKind1 && !hasSilo2) return LoadStr(62203);
  return LoadStr(62000 + kind);
}

// One part of the table of loads, rows [first, end) of the record (end = ItemCount + 1 holds
// the total row); the last part closes the case's group.
void WriteLoadTable(CRleafFile& w, int margin, const ReactionRecord& r, int arg2, bool ground) {
  // The item count is clamped to [0, kReactionItemMax].
  const int count = std::max(0, std::min(r.ItemCount, kReactionItemMax));
  // Arg2 packs the first row in its low 16 bits and the end in its high 16 bits. For example, (12
  // << 16) | 5 prints items 5 to 11. end is clamped to count + 1, and first to end.
  int first = arg2 & 0xFFFF, end = (arg2 >> 16) & 0xFFFF;
  if (end > count + 1) end = count + 1;
  if (first > end) first = end;
  // The part holds the total only when its end reaches count + 1. With count 10 and end 11, data
  // rows run up to item 9 and the total follows.
  const bool total = end == count + 1;
  const int dataEnd = total ? end - 1 : end;
  bool hasSilo2 = false;
  // The silo check covers only this part's rows, so the name choice and the footnote can differ
  // between parts.
  for (int j = first; j < dataEnd; ++j) hasSilo2 = hasSilo2 || r.ItemKind[j] == kSiloKind2;
  const int conv = GetUnitSystem();
  // Three heading rows, plus one row for each item in the part and one for the total when present.
  w.InitChart({10, 16, 13, 13, 7, 7, 13}, end - first + 3);
  for (int c : {1, 2, 3, 4, 6}) w.SetVerticalRules(c, -1, -1, 1);
  w.SetVerticalRules(5, 1, -1, 1);
  w.SetHorizontalRules(1, 4, 6, 1);
  w.SetCell(0, 0, "部材名称", AlignCenter);
  w.SetCell(1, 0, "荷重名称", AlignCenter);
  w.SetCell(2, 0, "鉛直力", AlignCenter);
  w.SetCell(3, 0, "水平力", AlignCenter);
  w.SetCell(6, 0, "モーメント", AlignCenter);
  w.SetCell(2, 1, ground ? "Ｎ" : "Ｖ", AlignCenter);
  w.SetCell(3, 1, "Ｈ", AlignCenter);
  w.SetCell(4, 1, "ｘ", AlignCenter);
  w.SetCell(5, 1, "ｙ", AlignCenter);
  w.SetCell(6, 1, "Ｍ", AlignCenter);
  w.SetCell(2, 2, CRleafFile::UnitForce(conv), AlignCenter);
  w.SetCell(3, 2, CRleafFile::UnitForce(conv), AlignCenter);
  w.SetCell(4, 2, "（m）", AlignCenter);
  w.SetCell(5, 2, "（m）", AlignCenter);
  w.SetCell(6, 2, CRleafFile::UnitMoment(conv), AlignCenter);
  w.SetCell(4, 0, "作用位置", AlignCenter, 5);
  const int cells = GetCellCount();
  for (int j = first; j < dataEnd; ++j) {
    const int row = j - first + 3;
    const int member = r.ItemMember[j];
    // The member name is written only on the first row of a run of one member. Rules inside the
    // run start at column 1, so the name column stays unbroken.
    const bool opens = j == first || r.ItemMember[j - 1] != member;
    w.SetHorizontalRules(row, opens ? 0 : 1, -1, 1);
    // In a two-cell frame, member 4 takes section name 8.
    if (opens) w.SetCell(0, row, GetSectionName(cells == 2 && member == 4 ? 8 : member), AlignCenter);
    w.SetCell(1, row, LoadName(r.ItemKind[j], hasSilo2), AlignLeft);
    // An item whose force-and-position pair is zero shows dashes for both, but its moment is still
    // printed.
    if (NonZeroPairState(r.ItemForce[j], r.ItemPosition[j]) == 0) {
      w.SetCell(2, row, "―――――", AlignCenter);
      w.SetCell(3, row, "―――――", AlignCenter);
      w.SetCell(4, row, "――", AlignCenter);
      w.SetCell(5, row, "――", AlignCenter);
    } else {
      // The column the reaction calculation took the item in: horizontal for the wall loads
      // other than those it counts as vertical.
      const bool horizontal = IsWallGroup(member) == 1 && IsLoadKindInSet(r.ItemKind[j]) == 0;
      w.SetCell(horizontal ? 3 : 2, row, CRleafFile::F2(r.ItemForce[j]), AlignRight);
      w.SetCell(horizontal ? 5 : 4, row, CRleafFile::F2(r.ItemPosition[j]), AlignRight);
    }
    w.SetCell(6, row, CRleafFile::F2(r.ItemMoment[j]), AlignRight);
  }
  if (total) {
    // The total row is the chart's last row, end - first + 2.
    const int row = end - first + 2;
    w.SetHorizontalRules(row, -1, -1, 1);
    w.SetCell(0, row, "合  計", AlignCenter);
    w.SetCell(2, row, CRleafFile::F2(r.SumV), AlignRight);
    w.SetCell(3, row, CRleafFile::F2(r.SumH), AlignRight);
    w.SetCell(6, row, CRleafFile::F2(r.SumM), AlignRight);
  }
  if (ground)
    w.WriteChart(margin);
  else
    w.WriteChartWithHeader(margin, 3);
  // The silo footnote follows the ground table's every part, but the slab table's only when the
  // part holds the total.
  if (hasSilo2 && (ground || total)) {
    w.BlankLines(1);
    w.WriteText(margin + 2, "＊　サイロ土圧１は外水位より上、サイロ土圧２は外水位より下に作用するサイロ土圧");
  }
  // The ground-reaction table goes on in parts, each on a page of its own: the group ends with
  // the part that holds the total.
  if (!ground || total) w.EndText();
}

void Legend(CRleafFile& w, const char* symbol, const std::string& text) { w.WriteColumns(14, symbol, 18, text); }

}  // namespace

// Slab reaction for one case. Arg1 carries K and m, and the formulas print the stored SumV, E, Q1
// and Q2.
void BoxSection11(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const CaseOf c = DecodeCase(call.Arg1);
  if (!ValidCase(c)) return;
  const ReactionRecord& r = SlabReaction[c.K][c.m];
  WriteCaseHeader(w, call.State, c, 10);
  const bool full = optD.SlabReactionWidth == 1;
  // With the full-width option, L is the total width and the end values Ｑ'1 and Ｑ'2 are taken on
  // to the wall axes as QL and QR. Otherwise L is the span between axes.
  const double L = full ? GetTotalWidth(0) : GetTotalSpan(0);
  const int conv = GetUnitSystem();
  // These strings fill the fractions, for example "2×" with SumV as the numerator and L with three
  // decimals as the denominator.
  const std::string A = CRleafFile::Fmt("2×%4.2lf", r.SumV), Lt = CRleafFile::Fmt("%5.3lf", L),
                    X3 = CRleafFile::Fmt("3×%4.3lf", r.E);
  const std::string unitEq = CRleafFile::UnitPressure(conv, 1), unit = CRleafFile::UnitPressure(conv);
  const int M = call.Margin;
  w.WriteEquation(M, std::string(full ? "Ｑ'_{1 }" : "Ｑ _{1 }") + "＝ @frac{2･ΣＮ}{Ｌ}･(2－@frac{3･ｘ_{e}}{Ｌ}) ＝ @frac{" +
                         A + "}{" + Lt + "} × (2－@frac{" + X3 + "}{" + Lt + "})");
  w.WriteEquation(M, "  ^{ }_{  }" + PressureValue(r.Q1) + unitEq);
  w.WriteEquation(M, std::string(full ? "Ｑ'_{2 }" : "Ｑ _{2 }") + "＝ @frac{2･ΣＮ}{Ｌ}･(@frac{3･ｘ_{e}}{Ｌ}－1) ＝ @frac{" +
                         A + "}{" + Lt + "} × (@frac{" + X3 + "}{" + Lt + "}－1)");
  w.WriteEquation(M, "  ^{ }_{  }" + PressureValue(r.Q2) + unitEq);
  w.BlankLines(1);
  w.WriteEquation(M, "ｘ_{e} " + CRleafFile::Fmt2("＝ ΣＭ／ΣＮ ＝ %4.2lf／%4.2lf", r.SumM, r.SumV));
  w.WriteEquation(M, "  _{ } " + EccentricityValue(r.E) + "（m）");
  w.BlankLines(1);
  const std::string moment = CRleafFile::UnitMoment(conv), force = CRleafFile::UnitForce(conv);
  if (full) {
    w.WriteEquation(M, "Ｑ_{1} ＝ Ｑ'_{1}＋@frac{Ｑ'_{2}－Ｑ'_{1}}{Ｌ}･@frac{Ｔ_{1}}{2}" + PressureValue(r.QL) + unitEq);
    w.WriteEquation(M, "Ｑ_{2} ＝ Ｑ'_{2}＋@frac{Ｑ'_{1}－Ｑ'_{2}}{Ｌ}･@frac{Ｔ_{2}}{2}" + PressureValue(r.QR) + unitEq);
    w.BlankLines(1);
    Legend(w, "Ｑ'@_{1 }", "：底版左端位置での底版反力度" + unit);
    Legend(w, "Ｑ'@_{2 }", "：底版右端位置での底版反力度" + unit);
    Legend(w, "Ｑ @_{1 }", "：底版左側軸線位置での底版反力度" + unit);
    Legend(w, "Ｑ @_{2 }", "：底版右側軸線位置での底版反力度" + unit);
    Legend(w, "ｘ @_{  }", "：鉛直力の作用位置（底版左端からの距離）（m）");
    Legend(w, "ｙ @_{  }", "：水平力の作用位置（底版下面からの距離）（m）");
    Legend(w, "Ｍ @_{  }", "：底版左下端に関する時計回りのモーメント" + moment);
    Legend(w, "ｘ @_{e }", "：底版反力の合力作用位置（底版左端からの距離）（m）");
    Legend(w, "Ｎ @_{  }", "：底版に作用する鉛直力" + force);
    Legend(w, "Ｌ @_{  }", "：底版全幅（m）");
    Legend(w, "Ｔ @_{1 }", "：左側壁厚（m）");
    Legend(w, "Ｔ @_{2 }", "：右側壁厚（m）");
  } else {
    w.WriteText(12, "ここに、");
    Legend(w, "Ｑ@_{1 }", "：底版左節点位置での底版反力度" + unit);
    Legend(w, "Ｑ@_{2 }", "：底版右節点位置での底版反力度" + unit);
    Legend(w, "ｘ@_{  }", "：鉛直力の作用位置（左側壁軸線からの距離）（m）");
    Legend(w, "ｙ@_{  }", "：水平力の作用位置（底版軸線からの距離）（m）");
    Legend(w, "Ｍ@_{  }", "：底版左下端に関する時計回りのモーメント" + moment);
    Legend(w, "Ｘ@_{e }", "：底版反力の合力作用位置（左側壁軸線からの距離）（m）");
    Legend(w, "Ｎ@_{  }", "：底版に作用する鉛直力" + force);
    Legend(w, "Ｌ@_{  }", "：底版軸線間距離（m）");
  }
  w.BlankLines(1);
}

void BoxSection12(ReportSectionCall& call) {
  const CaseOf c = DecodeCase(call.Arg1);
  if (!ValidCase(c)) return;
  // Arg2 carries the packed row range of this part of the slab table.
  WriteLoadTable(call.W, call.Margin, SlabReaction[c.K][c.m], call.Arg2, false);
}

void BoxSection53(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const CaseOf c = DecodeCase(call.Arg1);
  if (!ValidCase(c)) return;
  // The ground reaction always uses the total width, and its legend matches the full-width slab
  // form without the axis values.
  const ReactionRecord& r = GroundReaction[c.K][c.m];
  WriteCaseHeader(w, call.State, c, 11);
  const int conv = GetUnitSystem();
  const std::string A = CRleafFile::Fmt("2×%4.2lf", r.SumV), Lt = CRleafFile::Fmt("%5.3lf", GetTotalWidth(0)),
                    X3 = CRleafFile::Fmt("3×%4.3lf", r.E);
  const std::string unitEq = CRleafFile::UnitPressure(conv, 1), unit = CRleafFile::UnitPressure(conv);
  const int M = call.Margin;
  w.WriteEquation(M, "Ｑ_{1 } ＝ @frac{2･ΣＮ}{Ｌ}･(2－@frac{3･ｘ_{e }}{Ｌ}) ＝ @frac{" + A + "}{" + Lt + "} × (2－@frac{" + X3 +
                         "}{" + Lt + "})");
  w.WriteEquation(M, "  _{    }" + PressureValue(r.Q1) + unitEq);
  w.WriteEquation(M, "Ｑ_{2 } ＝ @frac{2･ΣＮ}{Ｌ}･(@frac{3･ｘ_{e }}{Ｌ}－1) ＝ @frac{" + A + "}{" + Lt + "} × (@frac{" + X3 +
                         "}{" + Lt + "}－1)");
  w.WriteEquation(M, "  _{    }" + PressureValue(r.Q2) + unitEq);
  w.BlankLines(1);
  w.WriteEquation(M, "ｘ_{e   }" + CRleafFile::Fmt2("＝ ΣＭ／ΣＮ ＝ %4.2lf／%4.2lf", r.SumM, r.SumV));
  w.WriteEquation(M, "  _{    }" + EccentricityValue(r.E) + "（m）");
  w.BlankLines(1);
  Legend(w, "Ｑ@_{1 }", "：底版左端位置での地盤反力度" + unit);
  Legend(w, "Ｑ@_{2 }", "：底版右端位置での地盤反力度" + unit);
  Legend(w, "ｘ@_{  }", "：鉛直力の作用位置（底版左端からの距離）（m）");
  Legend(w, "ｙ@_{  }", "：水平力の作用位置（底版下面からの距離）（m）");
  Legend(w, "Ｍ@_{  }", "：底版左下端に関する時計回りのモーメント" + CRleafFile::UnitMoment(conv));
  Legend(w, "ｘ@_{e }", "：地盤反力の合力作用位置（底版左端からの距離）（m）");
  Legend(w, "Ｎ@_{  }", "：底版に作用する鉛直力" + CRleafFile::UnitForce(conv));
  Legend(w, "Ｌ@_{  }", "：底版全幅（m）");
  w.BlankLines(1);
}

void BoxSection59(ReportSectionCall& call) {
  const CaseOf c = DecodeCase(call.Arg1);
  if (!ValidCase(c)) return;
  // Like BoxSection12 but for the ground reaction: a chart with no header argument, the silo note
  // in every part, and the group ended only by the total part.
  WriteLoadTable(call.W, call.Margin, GroundReaction[c.K][c.m], call.Arg2, true);
}

}  // namespace vek
