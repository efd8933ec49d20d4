// Chapter 19 of the box report, uplift: the safety factor of the weights against the outer
// water force on the base, either as one formula in unit weights and dimensions (waterway
// form) or with the weights step by step (utility-tunnel form).  Every weight, the water
// force, Fs and the verdict are those of the uplift check.
#include <algorithm>
#include <cstdio>
#include <string>

#include "calc/design/UpliftCheck.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "platform/core/NumberText.h"
#include "report/box/BoxCheckSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/LabelTables.h"
#include "report/figures/SiloUpliftFigures.h"

namespace vek {

namespace {

std::string F3(double x) { return CRleafFile::F3(x); }

// Passes four reals to FormatReals with a printf-style format; WriteForm1 uses it to print two
// haunches' leg pairs in one string.
std::string Plain(const char* format, double a, double b, double c, double d) {
  return FormatReals(format, {a, b, c, d});
}

// Maps index 0 to 9 to the uplift check's member weights in the same order as kMembers in
// WriteForm2 and the cases of UpliftPartFormula. Any index outside 0 to 9 yields 0, so
// WriteForm2's filter drops it.
double PartWeight(const UpliftValues& u, int k) {
  const double w[10] = {u.TopSlabWeight,         u.LeftWallWeight,          u.RightWallWeight,
                        u.BottomSlabWeight,      u.InnerWall1Weight,        u.InnerWall2Weight,
                        u.TopCornerHaunchWeight, u.BottomCornerHaunchWeight, u.TopInnerHaunchWeight,
                        u.BottomInnerHaunchWeight};
  return k >= 0 && k < 10 ? w[k] : 0.0;
}

// The verdict line: the uplift check's own verdict; without outer water there is no uplift and
// the check does not apply.
void WriteVerdict(CRleafFile& w, int margin) {
  const UpliftValues& u = UpliftResult;
  // A water force at or below 1e-5 counts as no uplift. The negated comparison also sends zero,
  // negative and NaN values to this branch.
  if (!(u.UpliftPressure > 1e-5)) {
    w.WriteText(margin, "外水位がないため浮き上がりは生じない（照査の対象外）");
    return;
  }
  // The verdict comes from IsUpliftOk and is not recomputed from SafetyFactor against Fsa. Both
  // the comparison sign and the OK/OUT word follow that verdict.
  const bool ok = IsUpliftOk() == 1;
  w.WriteEquation(margin, "　_{ } ＝ " + F3(u.SafetyFactor) + (ok ? " ≧ " : " ＜ ") + "Ｆ_{sa} ＝ " +
                              F3(AllowStress.Fsa) + (ok ? " ･･･ ＯＫ" : " ･･･ ＯＵＴ"));
}

// Waterway form: a legend of the symbols with their values, the haunch area, a schematic figure,
// the Fs formula in symbols and then the verdict.
void WriteForm1(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const int L1 = call.Col2, L2 = 20, I = call.Margin;
  // Normalised to 0 or 1 because it indexes the two-entry unit tables UnitPairWeight and
  // UnitPairLineLoad.
  const int conv = GetUnitSystem() ? 1 : 0;
  const int cells = GetCellCount();
  const std::string uw = UnitPairWeight[conv];
  const std::string m = "（m）";
  // Gamma indices as read here: 0 pavement, 1 wet fill, 3 reinforced concrete, 4 water. The
  // saturated weight is printed as g[2] plus the water weight g[4].
  const double* g = MatUnitWeight.Gamma;
  // Dim indices as read here: 0 top slab, 1 inner height, 2 bottom slab, 3 onward inner widths, 6
  // and 7 side walls, 8 and 9 middle walls, 10 to 17 haunch legs.
  const double* d = DimBox.Dim;
  auto row = [&](const char* symbol, const std::string& text) { w.WriteColumns(L1, symbol, L2, text); };
  row("γ@_{w  }", "：水の単位体積重量＝" + F3(g[4]) + uw);
  row("Ｈ@_{o  }", "：函体の全高＝" + F3(GetTotalHeight(0)) + m);
  row("Ｈ@_{1  }", "：外水位＝" + F3(WaterLevel.WaterOutHeight) + m);
  row("Ｂ@_{o  }", "：函体の全幅＝" + F3(GetTotalWidth(0)) + m);
  row("Ｆ@_{s  }", "：安全率");
  row("γ@_{t  }", "：埋戻し又は盛土の湿潤単位体積重量＝" + F3(g[1]) + uw);
  row("γ@_{p  }", "：舗装部の単位体積重量＝" + F3(g[0]) + uw);
  row("γ@_{sat}", "：埋戻し又は盛土の飽和単位体積重量＝" + F3(g[2] + g[4]) + uw);
  row("γ@_{sc }", "：鉄筋コンクリートの単位体積重量＝" + F3(g[3]) + uw);
  row("Ｈ@_{   }", "：函体内側の高さ＝" + F3(d[1]) + m);
  // The three-cell label is written as one text line at L1 instead of the symbol/text column pair
  // used for one or two cells.
  if (cells == 3)
    w.WriteText(L1, "Ｂ@_{1},Ｂ@_{2},Ｂ@_{3}：函体内側の幅" + m);
  else
    row(cells == 2 ? "Ｂ@_{1},Ｂ@_{2}" : "Ｂ@_{1  }", "：函体内側の幅" + m);
  w.WriteText(L1, "Ｄ,Ｄ@_{1},Ｄ@_{2 }：土被りの深さ" + m);
  row("Ｄ@_{p  }", "：舗装部厚さ＝" + F3(EarthPressure.PavementThick) + m);
  row("Ｔ@_{1  }", "：底版厚さ＝" + F3(d[2]) + m);
  row("Ｔ@_{21 }", "：左側壁＝" + F3(d[6]) + m);
  row("Ｔ@_{22 }", "：右側壁＝" + F3(d[7]) + m);
  row("Ｔ@_{3  }", "：頂版厚さ＝" + F3(d[0]) + m);
  if (cells == 2) row("Ｔ@_{41 }", "：中壁＝" + F3(d[8]) + m);
  if (cells == 3) {
    row("Ｔ@_{41 }", "：左中壁＝" + F3(d[8]) + m);
    row("Ｔ@_{42 }", "：右中壁＝" + F3(d[9]) + m);
  }
  row("Ａ@_{H  }", "：ハンチ部の面積（m@^{2}）");

  // Haunch area: symbolic terms ha1・hb1 ..., then the legs in numbers.
  auto terms = [](int from, int to, bool leading) {
    std::string s;
    for (int k = from; k <= to; ++k) {
      char buf[40];
      std::snprintf(buf, sizeof buf, "ha%d・hb%d", k, k);
      if (leading || k > from) s += "＋";
      s += buf;
    }
    return s;
  };
  // Legs d[10..13] are the top and bottom corner haunches. Doubling them in p1 gives the four
  // corner terms ha1 to ha4.
  const std::string pairSide = Plain("%.3lf・%.3lf＋%.3lf・%.3lf", d[10], d[11], d[12], d[13]);
  // Legs d[14..17] are the top and bottom inner haunches. p2 is repeated once per middle wall:
  // once for two cells (ha5 to ha8), twice for three cells (ha5 to ha12).
  const std::string pairInner = Plain("%.3lf・%.3lf＋%.3lf・%.3lf", d[14], d[15], d[16], d[17]);
  const std::string p1 = pairSide + "＋" + pairSide;
  const std::string p2 = "＋" + pairInner + "＋" + pairInner;
  const int hm = 20;
  // Each equation line holds four symbolic terms, so the line count grows with the cell count. The
  // closing parenthesis goes on the last symbolic line and on the last numeric line.
  if (cells == 1) {
    w.WriteEquation(hm, "Ａ_{H} ＝@frac{1}{2}・( " + terms(1, 4, false) + " )");
    w.WriteEquation(hm, "　_{ } ＝ @frac{1}{2}×( " + p1 + " )");
  } else if (cells == 2) {
    w.WriteEquation(hm, "Ａ_{H} ＝@frac{1}{2}・( " + terms(1, 4, false));
    w.WriteEquation(hm, "　_{ } " + terms(5, 8, true) + " )");
    w.WriteEquation(hm, "　_{ } ＝ @frac{1}{2}×( " + p1);
    w.WriteEquation(hm, "　_{ } " + p2 + " )");
  } else {
    w.WriteEquation(hm, "Ａ_{H} ＝@frac{1}{2}・( " + terms(1, 4, false));
    w.WriteEquation(hm, "　_{ }" + terms(5, 8, true));
    w.WriteEquation(hm, "　_{ }" + terms(9, 12, true) + " )");
    w.WriteEquation(hm, "　_{ } ＝ @frac{1}{2}×( " + p1);
    w.WriteEquation(hm, "　_{ } " + p2);
    w.WriteEquation(hm, "　_{ } " + p2 + " )");
  }
  // The numeric result is the check's HaunchArea; it is not summed from the legs printed above.
  const UpliftValues& u = UpliftResult;
  w.WriteEquation(hm, "　_{ } ＝ " + F3(u.HaunchArea));
  // CompareTol's sign picks the wording: positive means downward, negative means upward, and zero
  // prints no Wd line.
  const int wd = CompareTol(u.ArbitraryLoadTotal, 0.0);
  if (wd > 0) row("Ｗ@_{d  }", "：任意死荷重（下向き）＝" + F3(u.ArbitraryLoadTotal) + UnitPairLineLoad[conv]);
  if (wd < 0) row("Ｗ@_{d  }", "：任意死荷重（上向き）＝" + F3(u.ArbitraryLoadTotal) + UnitPairLineLoad[conv]);
  w.BlankLines(1);

  // The schematic box of the figure, not the real one.
  DimBoxRecord fig{};
  // The figure uses a fixed schematic box: 0.5 m members, a 4.0 m inner height and 5.0 m per cell.
  // A single cell gets only the corner-haunch legs 10 to 13.
  fig.Dim[0] = fig.Dim[2] = fig.Dim[6] = fig.Dim[7] = 0.5;
  fig.Dim[1] = 4.0;
  for (int k = 0; k < cells; ++k) fig.Dim[3 + k] = 5.0;
  for (int k = 0; k < cells - 1; ++k) fig.Dim[8 + k] = 0.5;
  for (int k = 10; k < (cells == 1 ? 14 : 18); ++k) fig.Dim[k] = 0.5;
  // The DXF must be written to the output folder before WriteGraphic embeds it under the same file
  // name.
  WriteUpliftFigureDxf(w.GetOutputFolder(), "Ukiagari.dxf", fig);
  w.WriteGraphic("Ukiagari.dxf", 12, 16, 6);
  w.BlankLines(1);

  w.WriteText(I, "安全率");
  // Adds one wall-thickness term per middle wall, matching the T41/T42 legend rows above.
  const char* tTerm = cells == 3 ? "＋Ｔ_{41}＋Ｔ_{42}" : cells == 2 ? "＋Ｔ_{41}" : "";
  // The Wd term appears only when the arbitrary load total is non-zero.
  w.WriteEquation(I, std::string("Ｆ_{s} ＝ @frac{Ｂ_{o}・(γ_{p}・Ｄ_{p}＋γ_{t}・Ｄ_{1}＋γ_{sat}・Ｄ_{2})＋@{Ｂ_{o}・(Ｔ_{1}＋Ｔ_{3})＋Ｈ・(Ｔ_{21}＋Ｔ_{22}") +
                         tTerm + ") ＋Ａ_{H}@}・γ_{sc}" + (IsNonZero(u.ArbitraryLoadTotal) ? "＋Ｗ_{d}" : "") +
                         "}{γ_{w}・Ｈ_{1}・Ｂ_{o}}");
  WriteVerdict(w, I);
}

}  // namespace

// The calculation text of member k's weight in the utility-tunnel weight table.
std::string UpliftPartFormula(int k) {
  const double* d = DimBox.Dim;
  const double gc = MatUnitWeight.Gamma[3];
  // The slabs use the total width B and the walls use the inner height H, each multiplied by
  // thickness and γsc.
  const double B = GetTotalWidth(0), H = d[1];
  const int cells = GetCellCount();
  const char* body = "    　 %7.3lf × %7.3lf × %7.3lf 　  ";
  char buf[160];
  switch (k) {
    case 0: return FormatReals(body, {B, d[0], gc});
    case 1: return FormatReals(body, {H, d[6], gc});
    case 2: return FormatReals(body, {H, d[7], gc});
    case 3: return FormatReals(body, {B, d[2], gc});
    case 4: return FormatReals(body, {H, d[8], gc});
    case 5: return FormatReals(body, {H, d[9], gc});
    case 6: case 7: case 8: case 9: {
      // Picks the first leg of each haunch type: k=6 gives 10, 7 gives 12, 8 gives 14, 9 gives 16.
      const int leg = 10 + (k - 6) * 2;
      // Corner haunches occur twice per slab. Inner haunches occur 2·(cells−1) times, so a
      // three-cell box with k=8 prints "× 4".
      const int count = k < 8 ? 2 : 2 * (cells - 1);
      std::snprintf(buf, sizeof buf, "1/2 × %7.3lf × %7.3lf × %7.3lf × %d", d[leg], d[leg + 1], gc, count);
      break;
    }
    // Any other index yields an empty string. The final return is therefore reached only after a
    // haunch case has filled buf.
    default: return {};
  }
  return buf;
}

namespace {

// Utility-tunnel form: a table of member weights, the cover and surcharge loads summed to Ws,
// optional arbitrary loads, the water force on the base, then Fs with the verdict.
void WriteForm2(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const int I = call.Margin, S1 = call.Col2, S2 = call.Col3;
  const int conv = GetUnitSystem() ? 1 : 0;
  const int cells = GetCellCount();
  const UpliftValues& u = UpliftResult;
  const std::string line = CRleafFile::UnitLineLoad(conv);
  const std::string pressure = CRleafFile::UnitPressure(conv);
  auto f7 = [](double x) { return CRleafFile::Fmt("%7.3lf", x); };

  w.WriteText(6, "1 ）躯体の自重");
  w.BlankLines(1);
  static const char* const kMembers[10] = {"頂版", "左側壁", "右側壁", "底版", "中壁(左）", "中壁(右)",
                                           "ハンチ(頂版-側壁)", "ハンチ(底版-側壁)", "ハンチ(頂版-中壁)",
                                           "ハンチ(底版-中壁)"};
  // Only members whose weight is above zero by tolerance get a row. Absent middle walls or
  // haunches therefore leave no empty line.
  int rows[10], n = 0;
  for (int k = 0; k < 10; ++k)
    if (CompareTol(PartWeight(u, k), 0.0) > 0) rows[n++] = k;
  // The chart has two header rows, n member rows and the total row at n+2.
  w.InitChart({20, 50, 15}, n + 3);
  for (int c = 0; c < 3; ++c) w.SetVerticalRules(c, -1, -1, 1);
  for (int r = 2; r < n + 3; ++r) w.SetHorizontalRules(r, -1, -1, 1);
  w.SetCell(0, 0, "部位", AlignCenter);
  w.SetCell(1, 0, "計算式", AlignCenter);
  w.SetCell(2, 0, "自重 Ｗ", AlignCenter);
  w.SetCell(2, 1, line, AlignCenter);
  for (int i = 0; i < n; ++i) {
    const int k = rows[i];
    // The one middle wall of a two-cell box is named by its member, wherever its row falls.
    w.SetCell(0, i + 2, (cells == 2 && k == 4) ? "中壁" : kMembers[k], AlignCenter);
    w.SetCell(1, i + 2, UpliftPartFormula(k), AlignCenter);
    w.SetCell(2, i + 2, CRleafFile::Fmt("%8.3lf", PartWeight(u, k)), AlignCenter);
  }
  w.SetCell(0, n + 2, "合計(Ｗ@_{b})", AlignCenter);
  w.SetCell(2, n + 2, CRleafFile::Fmt("%8.3lf", u.BoxWeight), AlignCenter);
  w.WriteChart(S1);
  w.BlankLines(1);

  w.WriteText(6, "2 ）上載荷重");
  w.BlankLines(1);
  const double* g = MatUnitWeight.Gamma;
  const double D = EarthPressure.FillThick, H1 = WaterLevel.WaterOutHeight;
  // The box height is the top slab plus the inner height plus the bottom slab; water above it
  // reaches into the fill.
  const double top = DimBox.Dim[0] + DimBox.Dim[1] + DimBox.Dim[2];
  w.WriteText(I, "舗装・盛土");
  auto layer = [&](const char* name, double gamma, double t, double load) {
    w.WriteColumns(S1, name, S2, f7(gamma) + " × " + f7(t) + " ＝ " + f7(load) + pressure);
  };
  layer("舗装部", g[0], EarthPressure.PavementThick, u.PavementLoad);
  if (H1 > top) {
    // Water above the ground surface leaves no dry fill: the depth above the water stays >= 0.
    const double d1 = std::clamp(GetTotalHeight(0) + D - H1, 0.0, D);
    layer("盛土部(空中)", g[1], d1, u.DryFillLoad);
    // The submerged layer uses g[2] plus g[4], the same saturated weight as the waterway form.
    layer("盛土部(水中)", g[2] + g[4], D - d1, u.SubmergedFillLoad);
  } else {
    layer("盛土部", g[1], D, u.DryFillLoad);
  }
  w.WriteColumns(S1, "小計（Ｗ@_{s1}）", S2, "        　         　 " + f7(u.CoverSubtotal) + pressure);
  w.BlankLines(1);
  w.WriteText(I, "上載荷重");
  static const char* const kSurcharges[] = {"雪による荷重", "群集による荷重", "その他の上載荷重"};
  for (int k = 0; k < 3; ++k) w.WriteColumns(S1, kSurcharges[k], S2, f7(EarthPressure.Surcharge[k]) + pressure);
  w.WriteColumns(S1, "小計（Ｗ@_{s2}）", S2, f7(u.SurchargeSubtotal) + pressure);
  w.BlankLines(1);
  const double B = GetTotalWidth(0);
  w.WriteText(I, "集計");
  w.WriteText(S1, "Ｗ@_{s} ＝ ( Ｗ@_{s1} ＋ Ｗ@_{s2} )・Ｂ");
  // Only the operands are printed here; the result on the next line is the check's TopLoad.
  w.WriteText(S1, "　@_{ } ＝ ( " + F3(u.CoverSubtotal) + " ＋ " + F3(u.SurchargeSubtotal) + " )×" + F3(B));
  w.WriteText(S1, "　@_{ } ＝ " + F3(u.TopLoad) + line);
  w.BlankLines(1);
  const double wd = u.ArbitraryLoadTotal;
  // The block appears only for a non-zero total. Zero items are skipped, but each remaining item
  // keeps its index k+1, so gaps in the numbering stay visible.
  if (CompareTol(wd, 0.0) != 0) {
    w.WriteText(I, "任意死荷重");
    for (int k = 0; k < kUpliftArbitraryItems; ++k) {
      if (CompareTol(u.ArbitraryLoads[k], 0.0) == 0) continue;
      w.WriteColumns(S1, CRleafFile::FmtInt("任意死荷重%d", k + 1), S2, f7(u.ArbitraryLoads[k]) + line);
    }
    w.WriteColumns(S1, "小計（Ｗ@_{d}）", S2, f7(wd) + line);
    w.BlankLines(1);
  }
  w.WriteText(6, "3 ）本体底面に作用する上向きの水圧");
  w.BlankLines(1);
  // The water pressure at the base is printed as H1·γw, but the resulting force shown is the
  // check's UpliftPressure.
  w.WriteText(S1, "Ｐ@_{wb} ＝ Ｈ@_{w}・Ｂ ＝ " + F3(H1 * g[4]) + " × " + F3(B));
  w.WriteText(S1, "　@_{  } ＝ " + F3(u.UpliftPressure) + line);
  w.BlankLines(1);
  if (IsNonZero(wd)) w.PageBreaks(1);
  w.WriteText(6, "4 ）安全率");
  w.BlankLines(1);
  w.WriteColumns(I, "Ｆ@_{s }", S1, "：安全率");
  w.WriteColumns(I, "Ｆ@_{sa}", S1, "：許容安全率");
  w.WriteColumns(I, "Ｗ@_{s }", S1, "：上載荷重" + line);
  w.WriteColumns(I, "Ｗ@_{b }", S1, "：躯体の重量" + line);
  const int sign = CompareTol(wd, 0.0);
  if (sign > 0) w.WriteColumns(I, "Ｗ@_{d }", S1, "：任意死荷重（下向き）＝" + F3(wd) + line);
  if (sign < 0) w.WriteColumns(I, "Ｗ@_{d }", S1, "：任意死荷重（上向き）＝" + F3(wd) + line);
  w.WriteColumns(I, "Ｂ@_{  }", S1, "：全幅（m）");
  w.WriteColumns(I, "Ｐ@_{wb}", S1, "：本体底面に作用する上向きの水圧" + line);
  w.BlankLines(1);
  const std::string wdSymbol = sign != 0 ? " ＋ Ｗ_{d}" : "";
  // A negative Wd is printed as a subtraction of its magnitude. For example, wd = −12.5 gives " －
  // 12.500".
  const std::string wdValue = sign > 0 ? " ＋ " + F3(wd) : sign < 0 ? " － " + F3(-wd) : "";
  w.WriteEquation(I, "Ｆ_{s} ＝ @frac{Ｗ_{s} ＋ Ｗ_{b}" + wdSymbol + "}{Ｐ_{wb}} ＝ @frac{" + F3(u.TopLoad) + " ＋ " +
                         F3(u.BoxWeight) + wdValue + "}{" + F3(u.UpliftPressure) + "}");
  WriteVerdict(w, I);
}

}  // namespace

// The chapter heading is always written. UpliftCheck 1 selects the waterway form and 2 the
// utility-tunnel form; any other value leaves the heading alone.
void BoxSection97(ReportSectionCall& call) {
  WriteChapterHeading(call.W, call.State, 19);
  if (DesignCond.UpliftCheck == 1) WriteForm1(call);
  if (DesignCond.UpliftCheck == 2) WriteForm2(call);
}

}  // namespace vek
