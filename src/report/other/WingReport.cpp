// The wing-wall report: design conditions, shape and the arbitrary-load tables.  The design
// conditions and the shape are each a group under their level-2 heading
// (CRleafFile::BeginGroup): a group stays on one page where it fits and carries its heading on
// where it does not.
#include "report/other/WingReport.h"

#include <cstring>
#include <string>

#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "calc/wing/WingResults.h"
#include "report/VerdictNotes.h"
#include "report/figures/WingFigure.h"
#include "report/figures/WingSlopeFigure.h"

namespace vek {

namespace {

// Full-width numerals one to ten, indexed by number minus one. They give the vehicle count text,
// the item numbers such as "３）" and the numbers of PositionNumber.
const char* const kWingNumberTexts[] = {
    "１", "２", "３", "４", "５", "６", "７", "８", "９", "１０"};
// NEXCO order of the five position names: root, haunch end, then sections one to three. Position 1
// is the haunch end that the dash tests below look for.
const char* const kPositionNamesNexco[] = {"付け根", "ﾊﾝﾁ端", "１断面", "２断面", "３断面"};
// Guideline order of the five position names: root, sections one to three, and the haunch end
// last. WingSection2 and WingSection13 index their own table directly rather than through
// PositionName.
const char* const kPositionNamesGuide[] = {"付け根", "１断面", "２断面", "３断面", "ﾊﾝﾁ端"};
// Seven column widths: item, symbol and unit first, then the value columns. Every chart built from
// this array takes its widths from it, whatever its column count.
const int kWingColumnWidths[] = {21, 7, 10, 10, 10, 10, 10};

// Chooses tf, tf･m and kgf/cm² texts and the narrower number formats; otherwise the SI texts (kN,
// kN･m, N/mm²) apply.
bool Conventional() { return DesignCond.UnitSystem == UnitsConventional; }
// Where design standard slot 1 reads 2, the wing takes the NEXCO layout: a haunch-end position,
// two fixed positions ahead of the arbitrary ones, and the NEXCO name order.
bool IsNexcoWing() { return GetDesignStandard(1) == 2; }

// The wing of the chapter being written, kept inside 0..3.
int CurrentWing() {
  // An out-of-range chapter wing falls back to wing 0, so no array indexed by wing is read past
  // its end.
  const int w = ReportState.Wing;
  return w >= 0 && w < kWingCount ? w : 0;
}

// Value formats of the earth-pressure values and factors (C) and of the stresses (D).
const char* FormatC() { return Conventional() ? "＝ %5.3lf" : "＝ %6.3lf"; }
// Stress values get two decimals in both systems, with a field one wider in conventional units for
// kgf/cm² magnitudes.
const char* FormatD() { return Conventional() ? "＝ %7.2lf" : "＝ %6.2lf"; }

// Number of check positions of wing w: guideline wings 1 + ArbPosCount (<= 4), NEXCO wings
// 2 + ArbPosCount (<= 4).  A count out of range in a damaged file is held to the range.
int PositionCount(int w) {
  // Example: a guideline wing with ArbPosCount 2 has 1 + 2 = 3 positions (root, sections one and
  // two). A NEXCO wing with the same count has 4 positions (root, haunch end, two sections).
  int arb = WingCond[w].ArbPosCount;
  const int extra = IsNexcoWing() ? 2 : 1;
  if (arb < 0) arb = 0;
  // Clamping both ends keeps arb + extra between extra and kWingSectionMax, so each position index
  // fits the per-wing section arrays.
  if (arb > kWingSectionMax - extra) arb = kWingSectionMax - extra;
  return arb + extra;
}

std::string WingTitle(int w) {
  // Title is a fixed field that may fill all kTitleSize bytes without a terminator; strnlen stops
  // at the field's end either way.
  const char* title = WingCond[w].Title;
  return CRleafFile::UserText(std::string(title, strnlen(title, kTitleSize)));
}

// Places the symbol at margin, the value at col1 and the description at col2; every
// design-condition line goes through here so the three columns line up.
void ConditionLine(CRleafFile& W, int margin, int col1, int col2, const char* symbol,
                   const std::string& value, const char* description) {
  W.WriteColumns(margin, symbol, col1, value, col2, description);
}

// Heading of a wing chapter: the wing name, the data title.
void WriteWingHead(CRleafFile& W, int w) {
  // Shared by sections 1 and 8, so the guideline and NEXCO chapters open alike: level-1 title with
  // the wing name, then the data title.
  W.WriteTitle(1, 0, GetWingName(w) + "の設計");
  W.BlankLines(1);
  W.WriteText(4, "データタイトル：" + WingTitle(w));
  W.BlankLines(1);
}

// Indices outside 0..4 give an empty name instead of reading past the five-entry tables.
const char* PositionName(int p) {
  if (p < 0 || p > 4) return "";
  return IsNexcoWing() ? kPositionNamesNexco[p] : kPositionNamesGuide[p];
}

// Common part of both arbitrary-load tables: rules, header row and unit column.
void SetUpArbitraryTable(CRleafFile& W, const int* positions, int count, bool width) {
  // Columns are item, symbol, unit and one per position. Rows are the header, the distance, the
  // optional effective width, the moment and the shear: 4 rows, or 5 with the width.
  const int columns = 3 + count;
  const int rows = width ? 5 : 4;
  W.InitChart(kWingColumnWidths, columns, rows);
  for (int c = 2; c < columns; ++c) W.SetVerticalRules(c, -1, -1, 1);
  for (int r = 1; r < rows; ++r) W.SetHorizontalRules(r, -1, -1, 1);
  // The last argument is the column the cell runs to, so "項目" spans the item and symbol columns,
  // as the wind headers span a position pair with c + 1.
  W.SetCell(0, 0, "項目", AlignCenter, 1);
  W.SetCell(2, 0, "単位", AlignCenter);
  for (int i = 0; i < count; ++i) W.SetCell(3 + i, 0, PositionName(positions[i]), AlignCenter);
  const bool conv = Conventional();
  const char* momentUnit = conv ? "tf･m/m" : "kN･m/m";
  const char* forceUnit = conv ? "tf" : "kN";
  // r walks down the rows, so the width row pushes the moment and shear down by one.
  // FillArbitraryColumn must fill in the same order with the same width flag.
  int r = 1;
  W.SetCell(0, r, "位置");
  W.SetCell(2, r++, "m", AlignCenter);
  if (width) {
    W.SetCell(0, r, "有効幅");
    W.SetCell(2, r++, "m", AlignCenter);
  }
  W.SetCell(0, r, "曲げモーメント");
  W.SetCell(1, r, "Ｍ@_{f }");
  W.SetCell(2, r++, momentUnit, AlignCenter);
  W.SetCell(0, r, "せん断力");
  W.SetCell(1, r, "Ｓ@_{f }");
  W.SetCell(2, r, forceUnit, AlignCenter);
}

// Fills one position column in the row order SetUpArbitraryTable laid out; both must be called
// with the same width flag.
void FillArbitraryColumn(CRleafFile& W, int w, int column, int p, bool width) {
  const WingSectionRecord& s = WingSection[w];
  const int rows = width ? 5 : 4;
  // A NEXCO haunch end whose distance is zero has no haunch section, so its whole column reads as
  // dashes rather than zeros.
  if (IsNexcoWing() && p == 1 && !IsNonZero(s.SecDist[1])) {
    for (int r = 1; r < rows; ++r) W.SetCell(column, r, "―――", AlignCenter);
    return;
  }
  int r = 1;
  W.SetCell(column, r++, CRleafFile::F3(s.SecDist[p]), AlignRight);
  if (width) W.SetCell(column, r++, CRleafFile::F3(s.EffWidth[p]), AlignRight);
  W.SetCell(column, r++, CRleafFile::F3(s.ArbMoment[p]), AlignRight);
  W.SetCell(column, r, CRleafFile::F3(s.ArbShear[p]), AlignRight);
}

// DirectWidth 1 picks the table with an effective-width row over every position. Any other value
// picks the table over the positions the output flags select.
void WriteArbitraryLoadBlock(CRleafFile& W, int w) {
  if (WingCond[w].DirectWidth == 1)
    WriteWingArbitraryLoadsWithWidth(W, w);
  else
    WriteWingArbitraryLoads(W, w);
}

// ---- Section 1: guideline design conditions and shape ----
void WingSection1(ReportSectionCall& call) {
  // Guideline chapter opening: design conditions (K, γ, q, h0, allowables, arbitrary loads) as one
  // group, then the shape figure as a second group.
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const WingCondRecord& cond = WingCond[w];
  // Kept as an int because the unit-text helpers take the unit system as 0 or 1.
  const int conv = Conventional() ? 1 : 0;
  // Fixed margin and symbol column for the guideline layout; only the description column comes
  // from the caller.
  const int margin = 4, col1 = 9, col2 = call.Col3;
  WriteWingHead(W, w);
  W.BeginGroup(2, "設計条件");
  W.BlankLines(1);
  ConditionLine(W, margin, col1, col2, "Ｋ@_{  }", CRleafFile::Fmt(FormatC(), cond.EarthCoefK),
                "静止土圧係数");
  ConditionLine(W, margin, col1, col2, "γ@_{  }",
                CRleafFile::Fmt(FormatC(), cond.SoilGamma) + CRleafFile::UnitWeight(conv),
                "土の単位重量");
  ConditionLine(W, margin, col1, col2, "ｑ@_{  }",
                CRleafFile::Fmt(FormatC(), cond.Surcharge) + CRleafFile::UnitPressure(conv),
                "載荷重");
  // h0 is shown as its formula on this line and as a value on the next. Example: q 10 kN/m² over γ
  // 20 kN/m³ gives h0 = 0.500 m.
  ConditionLine(W, margin, col1, col2, "ｈ@_{0 }", "＝ ｑ／γ", "載荷重換算高さ");
  // The input check keeps γ well above zero; a damaged file still must not divide by zero.
  const double h0 = IsNonZero(cond.SoilGamma) ? cond.Surcharge / cond.SoilGamma : 0.0;
  W.WriteColumns(margin, "  @_{  }", col1, CRleafFile::Fmt("＝ %6.3lf（m）", h0));
  WriteWingAllowables(W, margin, col1, col2);
  W.BlankLines(1);
  W.WriteText(margin, "任意荷重");
  WriteArbitraryLoadBlock(W, w);
  W.BlankLines(1);
  // Starts the second group, so the shape heading and its figure keep together as the design
  // conditions did.
  W.BeginGroup(2, "形状寸法");
  W.WriteText(80, "（mm）");
  // The wing index in the file name gives each wing its own DXF in the output folder. Section 9
  // uses the "wingpaintA" prefix, so the two figures never share a name.
  const std::string name = "wingpaint" + std::to_string(w) + ".dxf";
  const double* d = DimWing[w].Dim;
  // Seven dimensions in the order Hb, H1, H2, H3, H4, La, Lb, taken from the wing's dimension
  // array by its named indices.
  const double values[kWingValueCount] = {d[WingHb], d[WingH1], d[WingH2], d[WingH3],
                                          d[WingH4], d[WingLa], d[WingLb]};
  // The DXF must exist in the output folder before WriteGraphic names it on the page.
  WriteWingFigureDxf(W.GetOutputFolder(), name, values, w);
  W.WriteGraphic(name, 18, 10, 6);
  W.EndText();
}

// ---- Section 8: NEXCO design conditions ----
void WingSection8(ReportSectionCall& call) {
  // NEXCO design conditions. Items are numbered 1) fill and 2) allowables, then 3) live load when
  // it is on, then the arbitrary load as 3) or 4).
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const WingCondRecord& cond = WingCond[w];
  const WingSlopeRecord& slope = WingSlope[w];
  const int conv = Conventional() ? 1 : 0;
  const int margin = call.Margin, col1 = call.Col2, col2 = call.Col3;
  WriteWingHead(W, w);
  W.BeginGroup(2, "設計条件");
  W.WriteText(6, "１）背面盛土");
  ConditionLine(W, margin, col1, col2, "γ@_{  }",
                CRleafFile::Fmt(FormatC(), cond.SoilGamma) + CRleafFile::UnitWeight(conv),
                "土の単位重量");
  ConditionLine(W, margin, col1, col2, "φ@_{  }", CRleafFile::Fmt("＝ %5.2lf（度）", cond.SoilPhi),
                "土の内部摩擦角");
  ConditionLine(W, margin, col1, col2, "Ｄ@_{  }",
                CRleafFile::Fmt("＝ %6.3lf（m）", slope.FillHeight), "法面の鉛直距離");
  ConditionLine(W, margin, col1, col2, "Ｗ@_{  }",
                CRleafFile::Fmt("＝ %6.3lf（m）", slope.FillWidth), "法面の水平距離");
  // The slope ratio and its fraction W／D are printed only where NonZeroPairState of D and W is not
  // 0. Example: D 2.000 and W 3.000 print the fraction 3.000 over 2.000 beside n.
  if (NonZeroPairState(slope.FillHeight, slope.FillWidth) != 0) {
    ConditionLine(W, margin, col1, col2, "ｎ@_{  }", CRleafFile::Fmt("＝ %6.3lf", slope.SlopeRatio),
                  "法面の勾配比");
    W.WriteEquation(42, "@(@frac{" + CRleafFile::Fmt("%5.3lf", slope.FillWidth) + "}{" +
                            CRleafFile::Fmt("%5.3lf", slope.FillHeight) + "}@)");
  }
  W.BlankLines(1);
  W.WriteText(6, "２）許容応力度");
  WriteWingAllowables(W, margin, col1, col2);
  W.BlankLines(1);
  // next is the item number the arbitrary-load heading takes: 3 without a live load, 4 when the
  // live-load item is printed first.
  int next = 3;
  if (cond.LiveLoadOn != 0) {
    W.WriteText(6, "３）活荷重");
    W.WriteText(margin, WingLiveLoad.Kind == 1 ? "ＴＴ－４３荷重" : "Ｔ－荷重");
    // The count is held to 1..kWingVehicleCountMax, so the index vehicles - 1 into the numeral
    // table is never negative.
    int vehicles = WingLiveLoad.VehicleCount;
    if (vehicles < 1) vehicles = 1;
    if (vehicles > kWingVehicleCountMax) vehicles = kWingVehicleCountMax;
    W.WriteText(margin, std::string(kWingNumberTexts[vehicles - 1]) + "台併列載荷");
    next = 4;
  }
  W.BlankLines(1);
  // Only other-load kind 2 is an arbitrary load with its own table here; kinds 1 and 3 (wind or
  // collision) add nothing to the conditions.
  if (cond.OtherLoad == 2) {
    W.WriteText(6, std::string(kWingNumberTexts[next - 1]) + "）任意荷重");
    WriteArbitraryLoadBlock(W, w);
  }
  W.EndText();
}

// ---- Section 9: NEXCO shape and slope ----
void WingSection9(ReportSectionCall& call) {
  // NEXCO shape group: the wing figure, then the slope figure drawn with the clamped vehicle
  // count. It is written to its own "wingslope" DXF per wing.
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  W.BeginGroup(2, "形状寸法");
  W.WriteText(80, "（mm）");
  W.BlankLines(1);
  const std::string name = "wingpaintA" + std::to_string(w) + ".dxf";
  const double* d = DimWing[w].Dim;
  const double values[kWingValueCount] = {d[WingHb], d[WingH1], d[WingH2], d[WingH3],
                                          d[WingH4], d[WingLa], d[WingLb]};
  WriteWingFigureDxf(W.GetOutputFolder(), name, values, w);
  W.WriteGraphic(name, 15, 7, 6);
  W.WriteText(6, "法面形状");
  const std::string slopeName = "wingslope" + std::to_string(w) + ".dxf";
  int vehicles = WingLiveLoad.VehicleCount;
  if (vehicles < 1) vehicles = 1;
  if (vehicles > kWingVehicleCountMax) vehicles = kWingVehicleCountMax;
  WriteWingSlopeDxf(W.GetOutputFolder(), slopeName, w, vehicles, 0);
  W.WriteGraphic(slopeName, 15, 7, 6);
  W.EndText();
}


// ---- Sections 2..5: guideline section forces at one check position ----

int PositionArg(int arg) { return arg >= 0 && arg < kWingSectionMax ? arg : 0; }

// A result: "＝ %9.3lf" (SI) or "＝ %8.3lf" (conventional) and its unit.
std::string ForceResult(double value, bool moment) {
  const int conv = Conventional() ? 1 : 0;
  return "　_{ } " + CRleafFile::Fmt(conv ? "＝ %8.3lf" : "＝ %9.3lf", value) +
         (moment ? CRleafFile::UnitMoment(conv) : CRleafFile::UnitForce(conv));
}

// Substitutes γ and K between multiplication signs. Example: γ 19.0 and K 0.5 give
// "×19.000×0.500×".
std::string GammaK(int w) {
  return CRleafFile::Fmt2("×%5.3lf×%5.3lf×", WingCond[w].SoilGamma, WingCond[w].EarthCoefK);
}

// Same guard as section 1: a zero γ yields h0 = 0 instead of a division by zero.
double SurchargeHeight(int w) {
  const WingCondRecord& c = WingCond[w];
  return IsNonZero(c.SoilGamma) ? c.Surcharge / c.SoilGamma : 0.0;
}

// Guideline trapezoid-part forces at position Arg1. Arg2 0 marks the first position, which alone
// prints the chapter and level-3 titles.
void WingSection2(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const int L = PositionArg(call.Arg1);
  const WingForceRecord& f = WingForceResult[w][L];
  if (call.Arg2 == 0) {
    W.WriteTitle(2, 0, "断面力計算");
    W.WriteTitle(3, 0, "土圧による断面力");
  }
  W.WriteText(6, std::string("位置：") + kPositionNamesGuide[L]);
  // A position with no trapezoid moment shows only its name; section 3 then numbers its rectangle
  // part "１）".
  if (!IsNonZero(f.Ma)) return;
  W.WriteText(6, "１）台形部の断面力");
  const int m = call.Margin;
  // a is the taper difference 1/n − 1/m (legend of section 5). h1 is the trapezoid tip height. La
  // comes from the position's own force record.
  const double a = DimWing[w].Dim[WingSlopeA], h1 = DimWing[w].Dim[WingH1];
  const double h0 = SurchargeHeight(w), La = f.LaX;
  // Worked case of this formula: a 0, h1 1.0, h0 0.5, La 2.0 leave only h1(h1+2h0)La²/2 = 1×2×4/2
  // = 4, so Ma = ½γK×4. With γ 20 and K 0.5 that is 20.
  W.WriteEquation(m,
                  "Ｍ_{a} ＝ @frac{1}{2}･γ･Ｋ･@{@frac{ａ^{2}･Ｌ_{a}^{4}}{12}＋@frac{ａ･(ｈ_{1}＋ｈ_{0})･"
                  "Ｌ_{a}^{3}}{3}＋@frac{ｈ_{1}･(ｈ_{1}＋2ｈ_{0})･Ｌ_{a}^{2}}{2}@}");
  W.WriteEquation(m, "　_{ } ＝ @frac{1}{2}" + GammaK(w) + "(@frac" +
                         CRleafFile::Fmt2("{%5.3lf^{2}×%5.3lf^{4}}", a, La) + "{12}＋@frac" +
                         CRleafFile::Fmt4("{%5.3lf×(%5.3lf＋%5.3lf)×%5.3lf^{3}}", a, h1, h0, La) +
                         "{3}");
  W.WriteEquation(m, "　_{ } 　 ＋@frac" +
                         CRleafFile::Fmt4("{%5.3lf×(%5.3lf＋2×%5.3lf)×%5.3lf^{2}}", h1, h1, h0, La) +
                         "{2})");
  // The result line prints the stored Ma, not a value recomputed from the rounded figures above
  // it.
  W.WriteEquation(m, ForceResult(f.Ma, true));
  W.WriteEquation(m,
                  "Ｓ_{a} ＝ @frac{1}{2}･γ･Ｋ･@{@frac{ａ^{2}･Ｌ_{a}^{3}}{3}＋ａ･(ｈ_{1}＋ｈ_{0})･Ｌ_{a}^{2}"
                  "＋ｈ_{1}･(ｈ_{1}＋2ｈ_{0})･Ｌ_{a}@}");
  W.WriteEquation(m, "　_{ } ＝ @frac{1}{2}" + GammaK(w) + "(@frac" +
                         CRleafFile::Fmt2("{%5.3lf^{2}×%5.3lf^{3}}{3}", a, La) +
                         CRleafFile::Fmt4("＋%5.3lf×(%5.3lf＋%5.3lf)×%5.3lf^{2}", a, h1, h0, La));
  W.WriteEquation(m, CRleafFile::Fmt4("　_{ } 　 ＋%5.3lf×(%5.3lf＋2×%5.3lf)×%5.3lf)", h1, h1, h0, La));
  W.WriteEquation(m, ForceResult(f.Sa, false));
  W.BlankLines(1);
}

// Rectangle part, numbered after the trapezoid part when that was shown. A non-zero top slope m
// takes the sloped-top formulas; m zero takes the plain rectangle formulas.
void WingSection3(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const WingForceRecord& f = WingForceResult[w][PositionArg(call.Arg1)];
  if (!IsNonZero(f.Mb)) return;
  W.WriteText(6, std::string(IsNonZero(f.Ma) ? "２）" : "１）") + "矩形部の断面力");
  const int mg = call.Margin;
  const double m = DimWing[w].Dim[WingSlopeM];
  // h2 and Lb are the rectangle height and length at this position, read from the force record
  // rather than the wing dimensions.
  const double h0 = SurchargeHeight(w), h2 = f.H2x, Lb = f.LbX;
  if (IsNonZero(m)) {
    W.WriteEquation(mg,
                    "Ｍ_{b} ＝ @frac{1}{2}･γ･Ｋ･@{@frac{Ｌ_{b}^{4}}{12･ｍ^{2}}－@frac{(ｈ_{2}＋ｈ_{0})･Ｌ_{b}"
                    "^{3}}{3･ｍ}＋@frac{ｈ_{2}･(ｈ_{2}＋2ｈ_{0})･Ｌ_{b}^{2}}{2}@}");
    W.WriteEquation(mg, "　_{ } ＝ @frac{1}{2}" + GammaK(w) + "(@frac" +
                            CRleafFile::Fmt("{%5.3lf^{4}}", Lb) + CRleafFile::Fmt("{12×%5.3lf^{2}}", m) +
                            "－@frac" + CRleafFile::Fmt3("{(%5.3lf＋%5.3lf)×%5.3lf^{3}}", h2, h0, Lb) +
                            CRleafFile::Fmt("{3×%5.3lf}", m));
    W.WriteEquation(mg, "　_{ } 　 ＋@frac" +
                            CRleafFile::Fmt4("{%5.3lf×(%5.3lf＋2×%5.3lf)×%5.3lf^{2}}", h2, h2, h0, Lb) +
                            "{2})");
    W.WriteEquation(mg, ForceResult(f.Mb, true));
    W.WriteEquation(mg,
                    "Ｓ_{b} ＝ @frac{1}{2}･γ･Ｋ･@{@frac{Ｌ_{b}^{3}}{3･ｍ^{2}}－@frac{(ｈ_{2}＋ｈ_{0})･Ｌ_{b}"
                    "^{2}}{ｍ}＋ｈ_{2}･(ｈ_{2}＋2ｈ_{0})･Ｌ_{b}@}");
    W.WriteEquation(mg, "　_{ } ＝ @frac{1}{2}" + GammaK(w) + "(@frac" +
                            CRleafFile::Fmt("{%5.3lf^{3}}", Lb) + CRleafFile::Fmt("{3×%5.3lf^{2}}", m) +
                            "－@frac" + CRleafFile::Fmt3("{(%5.3lf＋%5.3lf)×%5.3lf^{2}}", h2, h0, Lb) +
                            CRleafFile::Fmt("{%5.3lf}", m));
    W.WriteEquation(mg, "　_{ } 　 " +
                            CRleafFile::Fmt4("＋%5.3lf×(%5.3lf＋2×%5.3lf)×%5.3lf)", h2, h2, h0, Lb));
    W.WriteEquation(mg, ForceResult(f.Sb, false));
    return;
  }
  // Flat-top case. Example: h2 2.0, h0 0.5, Lb 3.0 give ¼γK×2×3×9 = 13.5γK.
  W.WriteEquation(mg, "Ｍ_{b} ＝ @frac{1}{4}･γ･Ｋ･ｈ_{2}･(ｈ_{2}＋2ｈ_{0})･Ｌ_{b}^{2}");
  W.WriteEquation(mg, "　_{ } ＝ @frac{1}{4}" + GammaK(w) +
                          CRleafFile::Fmt4("%5.3lf×(%5.3lf＋2×%5.3lf)×%5.3lf^{2}", h2, h2, h0, Lb));
  W.WriteEquation(mg, ForceResult(f.Mb, true));
  W.WriteEquation(mg, "Ｓ_{b} ＝ @frac{1}{2}･γ･Ｋ･ｈ_{2}･(ｈ_{2}＋2ｈ_{0})･Ｌ_{b}");
  W.WriteEquation(mg, "　_{ } ＝ @frac{1}{2}" + GammaK(w) +
                          CRleafFile::Fmt4("%5.3lf×(%5.3lf＋2×%5.3lf)×%5.3lf", h2, h2, h0, Lb));
  W.WriteEquation(mg, ForceResult(f.Sb, false));
  W.BlankLines(1);
}

void WingSection4(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const WingForceRecord& f = WingForceResult[w][PositionArg(call.Arg1)];
  // NonZeroPairState of Ma and Mb equal to 1 gives the number "３）", otherwise "２）". This follows
  // how many of sections 2 and 3 printed a part.
  W.WriteText(6, std::string(NonZeroPairState(f.Ma, f.Mb) == 1 ? "３）" : "２）") + "合成断面力");
  const int m = call.Margin;
  // The trapezoid's shear acts over the rectangle length as a lever. Example: Ma 10, Sa 5, Lb 2,
  // Mb 8 give Md = 10 + 10 + 8 = 28.
  W.WriteEquation(m, "Ｍ_{d} ＝ Ｍ_{a}＋Ｓ_{a}･Ｌ_{b}＋Ｍ_{b}" +
                         CRleafFile::Fmt4("＝ %5.3lf＋%5.3lf×%5.3lf＋%5.3lf", f.Ma, f.Sa, f.LbX, f.Mb));
  W.WriteEquation(m, ForceResult(f.Md, true));
  W.WriteEquation(m, "Ｓ_{d} ＝ Ｓ_{a}＋Ｓ_{b}" + CRleafFile::Fmt2("＝ %5.3lf＋%5.3lf", f.Sa, f.Sb));
  W.WriteEquation(m, ForceResult(f.Sd, false));
  W.BlankLines(1);
}

// Symbol legend for sections 2 to 4, with the moment and force unit texts of the project's unit
// system.
void WingSection5(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int conv = Conventional() ? 1 : 0;
  const std::string mu = CRleafFile::UnitMoment(conv), fu = CRleafFile::UnitForce(conv);
  const int m = call.Margin;
  W.WriteText(m, "Ｌ@_{a }：台形部ウィング長（m）             ａ：1／n － 1／m");
  W.WriteText(m, "Ｌ@_{b }：矩形部ウィング長（m）             ｎ：下端テーパ部の勾配");
  W.WriteText(m, "ｈ@_{1 }：台形部ウィング先端高（m）         ｍ：天端部の勾配比");
  W.WriteText(m, "ｈ@_{2 }：矩形部ウィング高（m）");
  W.WriteText(m, "Ｍ@_{a }：台形部の曲げモーメント" + mu);
  W.WriteText(m, "Ｓ@_{a }：台形部のせん断力" + fu);
  W.WriteText(m, "Ｍ@_{b }：矩形部の曲げモーメント" + mu);
  W.WriteText(m, "Ｓ@_{b }：矩形部のせん断力" + fu);
  W.WriteText(m, "Ｍ@_{d }：合成曲げモーメント" + mu);
  W.WriteText(m, "Ｓ@_{d }：合成せん断力" + fu);
}

// ---- Sections 6 and 15: design section forces ----

// One row of a design-force table: item, symbol, units (SI, conventional) and the value of a
// position: the section's distance, a force record field, or nothing (a group row).
struct ForceRow {
  // Row label text, symbol and the unit pair (SI, conventional). A null unitSI leaves the unit
  // cell empty, which marks a group heading row.
  const char* item;
  const char* symbol;
  const char* unitSI;
  const char* unitConv;
  int source;  // 0 none, 1 the check distance, 2 the field
  // Pointer to the force-record member read for each position when source is 2; null for the other
  // sources.
  double WingForceRecord::*field;
  bool ruleAbove;
};

// True when any of the wing's positions, counted by PositionCount and not by the output flags,
// carries a non-zero arbitrary moment or shear. That decides whether arbitrary-load tables follow.
bool HasArbitraryLoad(int w) {
  const int n = PositionCount(w);
  for (int p = 0; p < n; ++p)
    if (IsNonZero(WingSection[w].ArbMoment[p]) || IsNonZero(WingSection[w].ArbShear[p])) return true;
  return false;
}

// The same test FillArbitraryColumn uses: a NEXCO haunch end at zero distance stands for no haunch
// and prints dashes.
bool DashedHaunchEnd(int w, int p) {
  return IsNexcoWing() && p == 1 && !IsNonZero(WingSection[w].SecDist[1]);
}

// Columns follow WingArbitraryTablePositions, so the output flags decide which positions show.
// rowCount must equal the length of rows; one header row is added above.
void WriteForceTable(CRleafFile& W, int w, const ForceRow* rows, int rowCount) {
  int positions[kWingSectionMax];
  const int count = WingArbitraryTablePositions(w, positions);
  const int columns = 3 + count;
  const int chartRows = rowCount + 1;
  W.InitChart(kWingColumnWidths, columns, chartRows);
  for (int c = 2; c < columns; ++c) W.SetVerticalRules(c, -1, -1, 1);
  W.SetCell(0, 0, "項目", AlignCenter, 1);
  W.SetCell(2, 0, "単位", AlignCenter);
  for (int i = 0; i < count; ++i) W.SetCell(3 + i, 0, PositionName(positions[i]), AlignCenter);
  const bool conv = Conventional();
  for (int r = 0; r < rowCount; ++r) {
    const ForceRow& row = rows[r];
    const int cr = r + 1;
    if (row.ruleAbove) W.SetHorizontalRules(cr, -1, -1, 1);
    W.SetCell(0, cr, row.item);
    W.SetCell(1, cr, row.symbol);
    // Rows without a unit (group headings) get no unit cell, and source 0 also leaves their value
    // cells empty.
    if (row.unitSI != nullptr) W.SetCell(2, cr, conv ? row.unitConv : row.unitSI, AlignCenter);
    if (row.source == 0) continue;
    for (int i = 0; i < count; ++i) {
      const int p = positions[i];
      if (DashedHaunchEnd(w, p)) {
        W.SetCell(3 + i, cr, "―――", AlignCenter);
        continue;
      }
      // Source 1 prints the check distance from the section record; source 2 reads the named
      // member of the position's force record.
      const double v = row.source == 1 ? WingSection[w].SecDist[p] : WingForceResult[w][p].*row.field;
      W.SetCell(3 + i, cr, CRleafFile::F3(v), AlignRight);
    }
  }
  W.WriteChart(10);
}

// Mode 0 defines M, S and h at a position x from the root. Mode 1 defines M and M' at the top and
// bottom of the root for the wind or collision case. Both end with α1 and α2.
void WriteForceLegend(CRleafFile& W, int stop, int mode) {
  const int conv = Conventional() ? 1 : 0;
  const std::string mu = CRleafFile::UnitMomentPerM(conv), fu = CRleafFile::UnitLineLoad(conv);
  if (mode == 0) {
    W.WriteColumns(stop, "Ｍ @_{  }", stop, "：ウィング付け根からｘ位置における曲げモーメント" + mu);
    W.WriteColumns(stop, "Ｓ @_{  }", stop, "：ウィング付け根からｘ位置におけるせん断力" + fu);
    W.WriteColumns(stop, "ｈ @_{  }", stop, "：ウィング付け根からｘ位置におけるウィング高（m）");
  } else {
    W.WriteColumns(stop, "Ｍ @_{  }", stop, "：ウィング付け根位置上端における曲げモーメント" + mu);
    W.WriteColumns(stop, "Ｍ'@_{  }", stop, "：ウィング付け根位置下端における曲げモーメント" + mu);
    W.WriteColumns(stop, "Ｓ @_{  }", stop, "：ウィング付け根位置におけるせん断力" + fu);
  }
  W.WriteColumns(stop, "α @_{1 }", stop, "：曲げモーメントの割増し係数");
  W.WriteColumns(stop, "α @_{2 }", stop, "：せん断力の割増し係数");
}

// Arbitrary-load rows read the additional-case members MAdd and SAdd. Sections 6 and 15 both use
// them with a row count of 6.
const ForceRow kArbForceRows[] = {
    {"付け根からの距離 ", "ｘ", "m", "m", 1, nullptr, true},
    {"ウィング高", "ｈ", "m", "m", 2, &WingForceRecord::Width, false},
    {"曲げモーメント", "", nullptr, nullptr, 0, nullptr, true},
    {"  単位幅当たり", "Ｍ", "kN･m/m", "tf･m/m", 2, &WingForceRecord::MAdd, false},
    {"せん断力", "", nullptr, nullptr, 0, nullptr, true},
    {"  単位幅当たり", "Ｓ", "kN/m", "tf/m", 2, &WingForceRecord::SAdd, false},
};

void WingSection6(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  W.WriteTitle(2, 0, "設計断面力");
  // Per-metre forces divide the earth-pressure totals by the height h at the position. Example: Md
  // 28, h 2.0, α1 1.0 give M = 14 plus Mf.
  W.WriteEquation(call.Margin, "Ｍ ＝ @frac{1}{ｈ}･Ｍ_{d }･α_{1}＋Ｍ_{f}");
  W.WriteEquation(call.Margin, "Ｓ ＝ @frac{1}{ｈ}･(Ｓ_{d}＋Ｓ_{f})･α_{2}");
  W.BlankLines(1);
  WriteForceLegend(W, call.Col2, 0);
  W.BlankLines(1);
  W.WriteTitle(3, 0, "常時");
  static const ForceRow rows[] = {
      {"付け根からの距離", "ｘ", "m", "m", 1, nullptr, true},
      {"ウィング高", "ｈ", "m", "m", 2, &WingForceRecord::Width, false},
      {"曲げモーメント", "", nullptr, nullptr, 0, nullptr, true},
      {"  土圧", "Ｍ@_{d}", "kN･m", "tf･m", 2, &WingForceRecord::Md, false},
      {"  単位幅当たり", "Ｍ", "kN･m/m", "tf･m/m", 2, &WingForceRecord::M, false},
      {"せん断力", "", nullptr, nullptr, 0, nullptr, true},
      {"  土圧", "Ｓ@_{d}", "kN", "tf", 2, &WingForceRecord::Sd, false},
      {"  単位幅当たり", "Ｓ", "kN/m", "tf/m", 2, &WingForceRecord::S, false},
  };
  // 8 is the length of rows; a different count would misread or drop rows.
  WriteForceTable(W, w, rows, 8);
  if (HasArbitraryLoad(w)) {
    W.BlankLines(1);
    W.WriteTitle(3, 0, "任意荷重時");
    WriteForceTable(W, w, kArbForceRows, 6);
  }
}

// The NEXCO formulas of one case: 1 normal, 2 arbitrary load, 3 wind or collision.
void WriteNexcoForceFormulas(CRleafFile& W, int w, int loadCase) {
  // With a live load on, the numerators read MD＋ML and SD＋SL, matching the two-part rows of
  // section 15.
  const bool live = WingCond[w].LiveLoadOn != 0;
  std::string mNum = live ? "Ｍ_{D }＋Ｍ_{L }" : "Ｍ_{D }";
  std::string sNum = live ? "Ｓ_{D }＋Ｓ_{L }" : "Ｓ_{D }";
  std::string tail = "･α_{1 }";
  if (loadCase == 2) {
    tail += "＋Ｍ_{f }";
    sNum += "＋Ｓ_{f }";
  } else if (loadCase == 3) {
    tail += "±Ｍ_{wa}";
    sNum += "±Ｓ_{wa}";
  }
  W.WriteEquation(6, "Ｍ  ＝ @frac{" + mNum + "}{ｈ}" + tail);
  if (loadCase == 3) W.WriteEquation(6, "Ｍ' ＝ @frac{" + mNum + "}{ｈ}･α_{1 } ± Ｍ'_{wa}");
  W.WriteEquation(6, "Ｓ  ＝ @frac{" + sNum + "}{ｈ}･α_{2 }");
}

void WriteNexcoWindForces(CRleafFile& W, int w) {
  const WingCondRecord& cond = WingCond[w];
  const bool root = cond.OutputRoot != 0, haunch = cond.OutputHaunchEnd != 0;
  // Only positions whose output flag is set get a column pair, root first: zero, one or two pairs.
  int shown[2], n = 0;
  if (root) shown[n++] = 0;
  if (haunch) shown[n++] = 1;
  const int columns = 3 + 2 * n;
  // Seven rows: position header, face labels, moment group, M, M', shear group and S.
  W.InitChart(kWingColumnWidths, columns, 7);
  for (int c = 2; c < columns; ++c) W.SetVerticalRules(c, (c - 3) % 2 == 1 ? 1 : 0, -1, 1);
  W.SetHorizontalRules(1, 3, -1, 1);
  W.SetHorizontalRules(2, -1, -1, 1);
  W.SetHorizontalRules(5, -1, -1, 1);
  W.SetCell(0, 0, "項目", AlignCenter, 1);
  W.SetCell(2, 0, "単位", AlignCenter);
  const int conv = Conventional() ? 1 : 0;
  const char* mu = conv ? "tf･m/m" : "kN･m/m";
  const char* fu = conv ? "tf/m" : "kN/m";
  W.SetCell(0, 2, "曲げモーメント");
  W.SetCell(1, 2, "   ");
  W.SetCell(0, 3, "  単位幅当たり");
  W.SetCell(1, 3, "Ｍ ");
  W.SetCell(2, 3, mu, AlignCenter);
  W.SetCell(0, 4, "  単位幅当たり");
  W.SetCell(1, 4, "Ｍ'");
  W.SetCell(2, 4, mu, AlignCenter);
  W.SetCell(0, 5, "せん断力");
  W.SetCell(1, 5, "   ");
  W.SetCell(0, 6, "  単位幅当たり");
  W.SetCell(1, 6, "Ｓ ");
  W.SetCell(2, 6, fu, AlignCenter);
  const WingWindRecord& wind = WingWind[w];
  for (int i = 0; i < n; ++i) {
    const int p = shown[i];
    const int c = 3 + 2 * i;
    W.SetCell(c, 0, p == 0 ? "付け根" : "ﾊﾝﾁ端", AlignCenter, c + 1);
    W.SetCell(c, 1, "背面側", AlignCenter);
    W.SetCell(c + 1, 1, "前面側", AlignCenter);
    if (DashedHaunchEnd(w, p)) {
      for (int r : {3, 4, 6}) {
        W.SetCell(c, r, "―――", AlignCenter);
        W.SetCell(c + 1, r, "―――", AlignCenter);
      }
      continue;
    }
    // The back face adds the wind moment and the front face subtracts it. Example: M 12.0 and
    // MomentTop 3.0 give 15.000 back and 9.000 front; M' does the same with MomentBottom.
    const double m = WingForceResult[w][p].M;
    W.SetCell(c, 3, CRleafFile::F3(m + wind.MomentTop[p]), AlignRight);
    W.SetCell(c + 1, 3, CRleafFile::F3(m - wind.MomentTop[p]), AlignRight);
    W.SetCell(c, 4, CRleafFile::F3(m + wind.MomentBottom[p]), AlignRight);
    W.SetCell(c + 1, 4, CRleafFile::F3(m - wind.MomentBottom[p]), AlignRight);
    // The additional-case shears of records 0..3 hold root back, root front, haunch-end
    // back and haunch-end front.
    W.SetCell(c, 6, CRleafFile::F3(WingForceResult[w][2 * p].SAdd), AlignRight);
    W.SetCell(c + 1, 6, CRleafFile::F3(WingForceResult[w][2 * p + 1].SAdd), AlignRight);
  }
  W.WriteChart(10);
}

// NEXCO design forces: the normal table, then either the wind or collision block (other load 1 or
// 3) or the arbitrary-load block (other load 2).
void WingSection15(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  W.WriteTitle(2, 0, "設計断面力");
  W.WriteTitle(3, 0, "常時");
  WriteNexcoForceFormulas(W, w, 1);
  W.BlankLines(1);
  WriteForceLegend(W, call.Col2, 0);
  W.BlankLines(1);
  // In these NEXCO rows the record's Ma/Sa hold the earth-pressure parts and Mb/Sb the live-load
  // parts; Md and Sd are their totals.
  static const ForceRow withLive[] = {
      {"付け根からの距離", "ｘ@_{ }", "m", "m", 1, nullptr, true},
      {"ウィング高", "ｈ@_{ }", "m", "m", 2, &WingForceRecord::Width, false},
      {"曲げモーメント", "  @_{ }", nullptr, nullptr, 0, nullptr, true},
      {"  土圧", "Ｍ@_{D}", "kN･m", "tf･m", 2, &WingForceRecord::Ma, false},
      {"  活荷重", "Ｍ@_{L}", "kN･m", "tf･m", 2, &WingForceRecord::Mb, false},
      {"  合計", "  @_{ }", "kN･m", "tf･m", 2, &WingForceRecord::Md, false},
      {"  単位幅当たり", "Ｍ@_{ }", "kN･m/m", "tf･m/m", 2, &WingForceRecord::M, false},
      {"せん断力", "  @_{ }", nullptr, nullptr, 0, nullptr, true},
      {"  土圧", "Ｓ@_{D}", "kN", "tf", 2, &WingForceRecord::Sa, false},
      {"  活荷重", "Ｓ@_{L}", "kN", "tf", 2, &WingForceRecord::Sb, false},
      {"  合計", "  @_{ }", "kN", "tf", 2, &WingForceRecord::Sd, false},
      {"  単位幅当たり", "Ｓ@_{ }", "kN/m", "tf/m", 2, &WingForceRecord::S, false},
  };
  // Without a live load the table keeps distance, height, the moment group, earth moment,
  // per-metre M, the shear group, earth shear and per-metre S. It drops the live and total rows.
  static const ForceRow withoutLive[] = {
      withLive[0], withLive[1], withLive[2], withLive[3], withLive[6],
      withLive[7], withLive[8], withLive[11],
  };
  if (WingCond[w].LiveLoadOn != 0)
    WriteForceTable(W, w, withLive, 12);
  else
    WriteForceTable(W, w, withoutLive, 8);
  // Other-load kinds 1 and 3 both take the wind or collision block; kind 2 takes the
  // arbitrary-load block; any other value adds nothing.
  const int other = WingCond[w].OtherLoad;
  if (other == 1 || other == 3) {
    W.BlankLines(1);
    W.WriteTitle(3, 0, "風・衝突荷重時");
    WriteNexcoForceFormulas(W, w, 3);
    W.BlankLines(1);
    WriteForceLegend(W, call.Col2, 1);
    W.BlankLines(1);
    WriteNexcoWindForces(W, w);
  } else if (other == 2) {
    W.BlankLines(1);
    W.WriteTitle(3, 0, "任意荷重時");
    WriteNexcoForceFormulas(W, w, 2);
    W.BlankLines(1);
    WriteForceLegend(W, call.Col2, 0);
    W.BlankLines(1);
    WriteForceTable(W, w, kArbForceRows, 6);
  }
}

// ---- Sections 7, 16, 17 and 19: stresses ----

enum StressKind { StressGuide = 0, StressNexco = 1, StressCorner = 2, StressGuideFactors = 3 };

// What a stress-table row shows.
enum StressValue {
  // The enum order matters: WriteStressTable treats every value after SvCoverFront (bars,
  // stresses, allowables, factors) as part of a check.
  SvDistance, SvMoment, SvShear, SvWidth, SvHeight, SvEffective, SvCoverBack, SvCoverFront,
  SvBackDia, SvBackPitch, SvBackArea, SvFrontDia, SvFrontPitch, SvFrontArea, SvSigmaC,
  SvSigmaS, SvTau, SvAllowC, SvAllowS, SvAllowTau, SvCe, SvCpt
};

struct StressRow {
  const char* item;
  const char* symbol;
  // Unit code of the row, turned into a text by StressUnit in the current unit system.
  int unit;  // 0 none, 1 m, 2 mm, 3 moment per width, 4 force per width, 5 stress, 6 area
  StressValue value;
  bool ruleAbove;
};

// Maps a row's unit code to its text; code 0 and any unknown code give an empty unit.
const char* StressUnit(int unit) {
  const bool conv = Conventional();
  switch (unit) {
    case 1: return "m";
    case 2: return "mm";
    case 3: return conv ? "tf･m/m" : "kN･m/m";
    case 4: return conv ? "tf/m" : "kN/m";
    case 5: return conv ? "kgf/cm@^{2}" : "N/mm@^{2}";
    case 6: return "cm@^{2}";
    default: return "";
  }
}

// Eighteen guideline rows. The plain guideline table prints the first 16; the factor variant
// prints all 18 with Ce and Cpt.
const StressRow kGuideStressRows[] = {
    {"付け根からの距離", "ｘ", 1, SvDistance, true},
    {"曲げモーメント", "Ｍ", 3, SvMoment, true},
    {"せん断力", "Ｓ", 4, SvShear, false},
    {"部材幅", "ｂ", 1, SvWidth, true},
    {"部材高", "ｈ", 1, SvHeight, false},
    {"有効高", "Ｄ", 1, SvEffective, false},
    {"かぶり", "ｄ'", 1, SvCoverBack, false},
    {"　　　　　　　径", "", 2, SvBackDia, true},
    {"使用鉄筋　　　間隔", "", 2, SvBackPitch, false},
    {"　　　　　　　鉄筋量", "Ａ@_{s}", 6, SvBackArea, false},
    {"", "σ@_{c}", 5, SvSigmaC, true},
    {"実応力度", "σ@_{s}", 5, SvSigmaS, false},
    {"", "τ", 5, SvTau, false},
    {"", "σ@_{ca}", 5, SvAllowC, true},
    {"許容応力度", "σ@_{sa}", 5, SvAllowS, false},
    {"", "τ@_{a}", 5, SvAllowTau, false},
    {"補正係数", "Ｃ@_{e}", 0, SvCe, true},
    {"", "Ｃ@_{pt}", 0, SvCpt, false},
};

// Twenty-two NEXCO rows, adding the front cover and the front bar set to the guideline rows. All
// of them are printed.
const StressRow kNexcoStressRows[] = {
    {"付け根からの距離", "ｘ", 1, SvDistance, true},
    {"曲げモーメント", "Ｍ", 3, SvMoment, true},
    {"せん断力", "Ｓ", 4, SvShear, false},
    {"部材幅", "ｂ", 1, SvWidth, true},
    {"部材高", "ｈ", 1, SvHeight, false},
    {"有効高", "Ｄ", 1, SvEffective, false},
    {"背面側かぶり", "ｄ'", 1, SvCoverBack, false},
    {"前面側かぶり", "ｄ", 1, SvCoverFront, false},
    {"　　　　　　　径", "", 2, SvBackDia, true},
    {"背面使用鉄筋　間隔", "", 2, SvBackPitch, false},
    {"　　　　　　　鉄筋量", "Ａ@_{s}", 6, SvBackArea, false},
    {"　　　　　　　径", "", 2, SvFrontDia, true},
    {"前面使用鉄筋　間隔", "", 2, SvFrontPitch, false},
    {"　　　　　　　鉄筋量", "Ａ@_{s}", 6, SvFrontArea, false},
    {"", "σ@_{c}", 5, SvSigmaC, true},
    {"実応力度", "σ@_{s}", 5, SvSigmaS, false},
    {"", "τ", 5, SvTau, false},
    {"", "σ@_{ca}", 5, SvAllowC, true},
    {"許容応力度", "σ@_{sa}", 5, SvAllowS, false},
    {"", "τ@_{a}", 5, SvAllowTau, false},
    {"補正係数", "Ｃ@_{e}", 0, SvCe, true},
    {"", "Ｃ@_{pt}", 0, SvCpt, false},
};

// One value column of a stress table.
struct StressColumn {
  int record;    // force and used-rebar record 0..3
  int distance;  // the check distance shown
  bool front;    // front face of a wind/collision pair
  bool dashed;   // the whole column is dashes
};

// Two decimals in conventional units (kgf/cm²), three in SI (N/mm²).
std::string StressText(double v) { return CRleafFile::Fmt(Conventional() ? "%4.2lf" : "%5.3lf", v); }

// The pitch text of a bar set: "@%3d", or "%3d本" when bars are given by count.
std::string PitchText(int pitch) {
  // Input method 1 gives bars by count, so 8 prints "  8本"; otherwise a pitch of 125 prints
  // "@125".
  return RebarArrange.InputMethod == 1 ? CRleafFile::FmtInt("%3d本", pitch)
                                       : CRleafFile::FmtInt("@%3d", pitch);
}

// The 判定 cell of a wing section or corner whose verdict is verdict: kWingSectionInsufficientText
// (noted in notes) where its bars fail their bending check and the calculation found it short
// of section (shortOfSection: no tension area within its balanced area lets it pass), which the
// note under the table explains with what would help; otherwise the verdict's text (a failure
// for another cause, the shear alone, stays a plain NG).
std::string WingVerdictText(int verdict, bool shortOfSection, bool bendingFails, VerdictNotes& notes) {
  // Example: verdict CheckFails with shortOfSection and bendingFails both true gives the
  // insufficient-section text and its note. The same failure with bending passing (shear alone)
  // keeps CheckVerdictText's plain text.
  if (verdict == CheckNoTensionBars) notes.noBars = true;
  if (verdict != CheckFails || !shortOfSection || !bendingFails) return CheckVerdictText(verdict);
  notes.wingSectionInsufficient = true;
  return kWingSectionInsufficientText;
}

// Two header rows for wind columns: a position name spanning its pair, then back and front labels.
// Positions whose output flag is off take no columns.
void WriteWindTableHead(CRleafFile& W, int w, int columns) {
  const WingCondRecord& cond = WingCond[w];
  for (int c = 2; c < columns; ++c) W.SetVerticalRules(c, (c - 3) % 2 == 1 ? 1 : 0, -1, 1);
  W.SetHorizontalRules(1, 3, -1, 1);
  W.SetCell(0, 0, "項目", AlignCenter, 1);
  W.SetCell(2, 0, "単位", AlignCenter);
  int c = 3;
  for (int p = 0; p < 2; ++p) {
    if ((p == 0 ? cond.OutputRoot : cond.OutputHaunchEnd) == 0) continue;
    W.SetCell(c, 0, p == 0 ? "付け根" : "ﾊﾝﾁ端", AlignCenter, c + 1);
    W.SetCell(c, 1, "背面側", AlignCenter);
    W.SetCell(c + 1, 1, "前面側", AlignCenter);
    c += 2;
  }
}

// Columns and rows are chosen by case and kind. Each cell is dashed, marked or filled from the
// force, used-bar and allowable values. A verdict row follows, and the notes come last.
void WriteStressTable(CRleafFile& W, int w, int loadCase, int kind) {
  const WingCondRecord& cond = WingCond[w];
  // The wind header applies only to a NEXCO additional case where HasWingWindLoad reports 1.
  // Otherwise even the additional case uses the position columns.
  const bool windHead = kind == StressNexco && loadCase == 1 && HasWingWindLoad(w) == 1;
  const double hc = DimWing[w].Dim[WingHaunch];
  StressColumn cols[kWingSectionMax];
  int n = 0;
  if (windHead) {
    for (int p = 0; p < 2; ++p) {
      if ((p == 0 ? cond.OutputRoot : cond.OutputHaunchEnd) == 0) continue;
      for (int face = 0; face < 2; ++face)
        cols[n++] = {2 * p + face, p, face == 1, p == 1 && !IsNonZero(hc)};
    }
  } else {
    int positions[kWingSectionMax];
    const int count = WingArbitraryTablePositions(w, positions);
    for (int i = 0; i < count; ++i) {
      const int p = positions[i];
      // Outside the wind header, a column's record is its position. Only a NEXCO haunch end with
      // zero haunch dimension is dashed.
      cols[n++] = {p, p, false, kind == StressNexco && p == 1 && !IsNonZero(hc)};
    }
  }
  const StressRow* rows = kind == StressNexco ? kNexcoStressRows : kGuideStressRows;
  // NEXCO prints all 22 rows. The factor variant prints 18, and the plain guideline table 16,
  // leaving off the Ce and Cpt rows.
  const int rowCount = kind == StressNexco ? 22 : kind == StressGuideFactors ? 18 : 16;
  // Wind tables have two header rows (position, face), the others one, so value rows start at row
  // 2 or 1.
  const int top = windHead ? 2 : 1;
  const int columns = 3 + n;
  // The value rows, then the verdict row "判定".
  W.InitChart(kWingColumnWidths, columns, top + rowCount + 1);
  if (windHead) {
    WriteWindTableHead(W, w, columns);
  } else {
    for (int c = 2; c < columns; ++c) W.SetVerticalRules(c, -1, -1, 1);
    W.SetCell(0, 0, "項目", AlignCenter, 1);
    W.SetCell(2, 0, "単位", AlignCenter);
    for (int i = 0; i < n; ++i) W.SetCell(3 + i, 0, PositionName(cols[i].record), AlignCenter);
  }
  const double* d = DimWing[w].Dim;
  // NEXCO tables print section lengths with four decimals; guideline tables with three.
  const bool f4 = kind == StressNexco;
  // The case the verdict row judges the columns in: the normal case, the wind or collision
  // case (the columns under the wind header) or the arbitrary load.
  const int verdictKind = loadCase == 0 ? 0 : windHead ? 1 : 2;
  VerdictNotes notes;
  auto length = [&](double v) { return f4 ? CRleafFile::F4(v) : CRleafFile::F3(v); };
  for (int r = 0; r < rowCount; ++r) {
    const StressRow& row = rows[r];
    const int cr = top + r;
    if (row.ruleAbove) W.SetHorizontalRules(cr, -1, -1, 1);
    if (*row.item) W.SetCell(0, cr, row.item);
    if (*row.symbol) W.SetCell(1, cr, row.symbol);
    if (row.unit != 0) W.SetCell(2, cr, StressUnit(row.unit), AlignCenter);
    for (int i = 0; i < n; ++i) {
      const StressColumn& col = cols[i];
      const int cc = 3 + i;
      if (col.dashed) {
        W.SetCell(cc, cr, "―――", AlignCenter);
        continue;
      }
      const WingForceRecord& f = WingForceResult[w][col.record];
      // The normal case reads the used bars and forces M, S. The additional case reads the
      // additional-case bars and MAdd, SAdd.
      const WingRebarSection& bars =
          loadCase == 0 ? WingRebarUsed[w][col.record] : WingRebarUsedAdd[w][col.record];
      const double M = loadCase == 0 ? f.M : f.MAdd;
      const double S = loadCase == 0 ? f.S : f.SAdd;
      // The allowables of the case the verdict row judges the column in.
      double allowC = 0.0, allowS = 0.0, tauA = 0.0;
      WingSectionAllowables(w, verdictKind, allowC, allowS, tauA);
      // A Ce at or below 1e-5 counts as not given and leaves τa as it is. Example: Ce 1.2, Cpt 0.9
      // and τa 0.23 give 0.248.
      if (bars.Ce > 1e-5) tauA = bars.Ce * bars.Cpt * tauA;
      // An entry the calculation does not check (a front face the moment does not put in
      // tension) shows its forces and its section, and nothing that would read as a check.
      if (row.value > SvCoverFront && !IsWingEntryChecked(w, verdictKind, col.record)) {
        W.SetCell(cc, cr, "―――", AlignCenter);
        continue;
      }
      // A section that carries its moment without tension bars has no stresses, and its
      // shear check lacks the bars it presumes.
      const bool noBars = WingCalcFlags.NoBars[w][col.record][loadCase != 0 ? 1 : 0] != 0;
      // Only the three actual stresses are replaced by the marker; bars and allowables still
      // print.
      if (noBars && (row.value == SvSigmaC || row.value == SvSigmaS || row.value == SvTau)) {
        W.SetCell(cc, cr, kNoTensionBarsText, AlignCenter);
        notes.noBars = true;
        continue;
      }
      std::string text;
      switch (row.value) {
        case SvDistance: text = CRleafFile::F3(WingSection[w].SecDist[col.distance]); break;
        case SvMoment: text = CRleafFile::F3(M); break;
        case SvShear: text = CRleafFile::F3(S); break;
        // Every section is a one-metre strip, so the width row is always 1.
        case SvWidth: text = length(1.0); break;
        case SvHeight: text = length(d[WingT]); break;
        // Example: thickness 0.400 and back cover 0.100 give an effective depth of 0.300 (0.3000
        // in NEXCO tables).
        case SvEffective: text = length(d[WingT] - d[WingCoverBack]); break;
        case SvCoverBack: text = length(d[WingCoverBack]); break;
        case SvCoverFront: text = CRleafFile::F4(d[WingCoverFront]); break;
        case SvBackDia: text = CRleafFile::FmtInt("D%2d", bars.BarDia1); break;
        case SvBackPitch: text = PitchText(bars.BarPitch1); break;
        case SvBackArea: text = CRleafFile::F3(BarSetArea(bars.BarDia1, bars.BarPitch1)); break;
        case SvFrontDia: text = CRleafFile::FmtInt("D%2d", bars.BarDia2); break;
        case SvFrontPitch: text = PitchText(bars.BarPitch2); break;
        case SvFrontArea: text = CRleafFile::F3(BarSetArea(bars.BarDia2, bars.BarPitch2)); break;
        case SvSigmaC: text = StressText(bars.ConcreteStress); break;
        case SvSigmaS: text = StressText(bars.SteelStress); break;
        case SvTau: text = StressText(bars.ShearStress); break;
        case SvAllowC: text = StressText(allowC); break;
        case SvAllowS: text = StressText(allowS); break;
        case SvAllowTau: text = StressText(tauA); break;
        case SvCe: text = StressText(bars.Ce); break;
        case SvCpt: text = StressText(bars.Cpt); break;
      }
      W.SetCell(cc, cr, text, AlignRight);
    }
  }
  // The verdict of each column as the results tree judges the section ("―――" where nothing is
  // checked).
  const int vr = top + rowCount;
  W.SetHorizontalRules(vr, -1, -1, 1);
  W.SetCell(0, vr, "判定");
  for (int i = 0; i < n; ++i) {
    const int j = cols[i].record;
    // The section verdict, the short-of-section flag of this case and the bending verdict together
    // decide between a plain verdict text and the insufficient-section text.
    const int verdict = WingSectionVerdict(w, verdictKind, j, WingSectionNoBars);
    const bool shortOfSection = WingCalcFlags.NeedsCompressionBars[w][j][loadCase != 0 ? 1 : 0] != 0;
    const bool bendingFails = IsCheckVerdictNg(WingSectionBendingVerdict(w, verdictKind, j, WingSectionNoBars)) != 0;
    W.SetCell(3 + i, vr, WingVerdictText(verdict, shortOfSection, bendingFails, notes), AlignCenter);
  }
  // The chart goes out before the notes, so each note sits under the table whose cells set it.
  W.WriteChart(10);
  notes.Write(W, 10);
}

// Corner stresses: one column for the normal case, plus a second when an other load is set. That
// column is labelled 任意荷重 for kind 2 and 風・衝突 otherwise.
void WriteCornerTable(CRleafFile& W, int w) {
  const WingCondRecord& cond = WingCond[w];
  const WingCornerRebar& corner = WingCornerRebarUsed[w];
  const int cases = cond.OtherLoad != 0 ? 2 : 1;
  const int columns = 3 + cases;
  // The value rows, then the verdict row "判定".
  W.InitChart(kWingColumnWidths, columns, 14);
  for (int c = 2; c < columns; ++c) W.SetVerticalRules(c, -1, -1, 1);
  for (int r : {1, 2, 6, 9, 11, 13}) W.SetHorizontalRules(r, -1, -1, 1);
  W.SetCell(0, 0, "項目", AlignCenter, 1);
  W.SetCell(2, 0, "単位", AlignCenter);
  W.SetCell(3, 0, "常時", AlignCenter);
  if (cases == 2) W.SetCell(4, 0, cond.OtherLoad == 2 ? "任意荷重" : "風・衝突", AlignCenter);
  static const StressRow rows[] = {
      {"曲げモーメント", "Ｍ", 3, SvMoment, false},
      {"部材幅", "ｂ", 1, SvWidth, false},
      {"部材高", "ｈ", 1, SvHeight, false},
      {"有効高", "Ｄ", 1, SvEffective, false},
      {"かぶり", "ｄ'", 1, SvCoverBack, false},
      {"　　　　　　　径", "", 2, SvBackDia, false},
      {"使用鉄筋　　　間隔", "", 2, SvBackPitch, false},
      {"　　　　　　　鉄筋量", "Ａ@_{s}", 6, SvBackArea, false},
      {"実応力度", "σ@_{c}", 5, SvSigmaC, false},
      {"", "σ@_{s}", 5, SvSigmaS, false},
      {"許容応力度", "σ@_{ca}", 5, SvAllowC, false},
      {"", "σ@_{sa}", 5, SvAllowS, false},
  };
  // The corner's effective depth is its height minus this haunch cover.
  const double cover = DimWing[w].Dim[WingHaunchCover];
  VerdictNotes notes;
  for (int r = 0; r < 12; ++r) {
    const StressRow& row = rows[r];
    const int cr = r + 1;
    if (*row.item) W.SetCell(0, cr, row.item);
    if (*row.symbol) W.SetCell(1, cr, row.symbol);
    W.SetCell(2, cr, StressUnit(row.unit), AlignCenter);
    for (int c = 0; c < cases; ++c) {
      double sigmaCa = 0.0, sigmaSa = 0.0;
      // Allowables are per case, so the second column takes the additional case's values.
      WingCaseAllowables(w, c, sigmaCa, sigmaSa);
      std::string text;
      switch (row.value) {
        case SvMoment: text = CRleafFile::F3(corner.Moment[c]); break;
        case SvWidth: text = CRleafFile::F4(1.0); break;
        case SvHeight: text = CRleafFile::F4(corner.Height); break;
        case SvEffective: text = CRleafFile::F4(corner.Height - cover); break;
        case SvCoverBack: text = CRleafFile::F4(cover); break;
        case SvBackDia: text = CRleafFile::FmtInt("D%2d", corner.CornerBarDia[c]); break;
        // The corner bars follow the bar input form like every other bar set.
        case SvBackPitch: text = PitchText(corner.CornerBarPitch[c]); break;
        case SvBackArea:
          text = CRleafFile::F3(BarSetArea(corner.CornerBarDia[c], corner.CornerBarPitch[c]));
          break;
        case SvSigmaC:
        case SvSigmaS:
          // A case that carries its moment without corner bars has no stresses.
          if (WingCalcFlags.CornerNoBars[w][c]) {
            text = kNoTensionBarsText;
            notes.noBars = true;
          } else {
            text = StressText(row.value == SvSigmaC ? corner.ConcreteStress[c] : corner.SteelStress[c]);
          }
          break;
        case SvAllowC: text = StressText(sigmaCa); break;
        case SvAllowS: text = StressText(sigmaSa); break;
        default: break;
      }
      // Markers are centred and numbers right-aligned; a row that sets no text leaves an empty
      // right-aligned cell.
      W.SetCell(3 + c, cr, text, text == kNoTensionBarsText ? AlignCenter : AlignRight);
    }
  }
  W.SetCell(0, 13, "判定");
  for (int c = 0; c < cases; ++c) {
    // The corner's check is its bending alone.
    const int verdict = WingCornerVerdict(w, c, WingCornerNoBars);
    W.SetCell(3 + c, 13,
              WingVerdictText(verdict, WingCalcFlags.CornerNeedsCompressionBars[w][c] != 0, true, notes),
              AlignCenter);
  }
  W.WriteChart(10);
  notes.Write(W, 10);
}

// Guideline stresses. Design standard slot 1 at 4 selects the table with Ce and Cpt. The
// arbitrary-load table follows only where some position carries an arbitrary load.
void WingSection7(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const int kind = GetDesignStandard(1) == 4 ? StressGuideFactors : StressGuide;
  W.WriteTitle(2, 0, "応力度計算");
  W.WriteTitle(3, 0, "常時");
  WriteStressTable(W, w, 0, kind);
  if (HasArbitraryLoad(w)) {
    W.BlankLines(1);
    W.WriteTitle(3, 0, "任意荷重時");
    WriteStressTable(W, w, 1, kind);
  }
}

// NEXCO normal-case stresses only; section 19 adds the additional case.
void WingSection16(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  W.WriteTitle(2, 0, "応力度計算");
  W.WriteTitle(3, 0, "常時");
  WriteStressTable(W, CurrentWing(), 0, StressNexco);
}

// Only other-load kinds 1, 2 and 3 get an additional-case table; kind 2 is titled as the arbitrary
// load, the others as wind or collision.
void WingSection19(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const int other = WingCond[w].OtherLoad;
  if (other != 1 && other != 2 && other != 3) return;
  W.BlankLines(1);
  W.WriteTitle(3, 0, other == 2 ? "任意荷重時" : "風・衝突荷重時");
  WriteStressTable(W, w, 1, StressNexco);
}

// Corner check: the formulas for the corner moment and the diagonal effective depth, their legend
// with L and R as values, then the corner table.
void WingSection17(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const int conv = Conventional() ? 1 : 0;
  const int stop = call.Col2;
  W.WriteTitle(3, 0, "隅角部の応力度計算");
  W.WriteEquation(call.Margin, "Ｍ_{  }＝ Ｍ_{A}＋Ｓ_{A }･Ｌ");
  W.WriteEquation(call.Margin, "Ｄ_{  }＝ (0.6_{ }･Ｒ－ｄ')／0.875");
  W.BlankLines(1);
  W.WriteEquation(stop, "Ｍ_{A   }：ウィング付け根の曲げモーメント" + CRleafFile::UnitMomentPerM(conv));
  W.WriteEquation(stop, "Ｓ_{A   }：ウィング付け根のせん断力" + CRleafFile::UnitLineLoad(conv));
  W.WriteEquation(stop, "Ｌ_{    }：ウィング付け根から隅角部格点までの距離");
  // L is half of Tb. Example: Tb 0.600 gives L = 0.300 m.
  W.WriteEquation(stop, "  _{        }" + CRleafFile::Fmt("＝ %6.3lf（m）", 0.5 * DimWing[w].Dim[WingTb]));
  W.WriteEquation(stop, "Ｄ_{    }：対角線断面の有効高（m）");
  W.WriteEquation(stop, "Ｒ_{    }：隅角部対角線長");
  W.WriteEquation(stop, "  _{        }" + CRleafFile::Fmt("＝ %6.3lf（m）", WingCornerRebarUsed[w].Diagonal));
  W.BlankLines(1);
  WriteCornerTable(W, w);
}

// ---- Sections 18 and 20: main-bar anchorage and side-wall reinforcement ----

// A label table of four columns (item, symbol, unit, "計算値").
void InitValueTable(CRleafFile& W, int rows) {
  // Four columns with "項目" spanning item and symbol; rules set off the unit and value columns.
  W.InitChart(kWingColumnWidths, 4, rows);
  W.SetVerticalRules(2, -1, -1, 1);
  W.SetVerticalRules(3, -1, -1, 1);
  W.SetCell(0, 0, "項目", AlignCenter, 1);
  W.SetCell(2, 0, "単位", AlignCenter);
  W.SetCell(3, 0, "計算値", AlignCenter);
}

// Empty item, symbol or unit texts leave their cells unset; the value is always written,
// right-aligned.
void ValueRow(CRleafFile& W, int row, const char* item, const char* symbol, const char* unit,
              const std::string& value) {
  if (*item) W.SetCell(0, row, item);
  if (*symbol) W.SetCell(1, row, symbol);
  if (*unit) W.SetCell(2, row, unit, AlignCenter);
  W.SetCell(3, row, value, AlignRight);
}

// Resisting-moment table of the root's back-face bars at half density. Its only derived value is
// the spacing; the rest reads stored inputs and results.
void WriteResistMomentTable(CRleafFile& W, int w) {
  const bool conv = Conventional();
  const double* d = DimWing[w].Dim;
  const WingRebarSection& root = WingRebarUsed[w][0];
  const bool byCount = RebarArrange.InputMethod == 1;
  // The resisting moment takes half the root bars: twice the pitch, or half the count.
  const int spacing = byCount ? root.BarPitch1 / 2 : 2 * root.BarPitch1;
  // Design standard slot 0 at 2 prints section lengths with four decimals; otherwise three.
  const char* lengthFormat = GetDesignStandard(0) == 2 ? "%.4f" : "%.3f";
  const char* stress = conv ? "kgf/cm@^{2}" : "N/mm@^{2}";
  InitValueTable(W, 11);
  for (int r : {1, 5, 8, 10}) W.SetHorizontalRules(r, -1, -1, 1);
  ValueRow(W, 1, "部材幅", "ｂ", "m", CRleafFile::Fmt(lengthFormat, 1.0));
  ValueRow(W, 2, "部材高", "ｈ", "m", CRleafFile::Fmt(lengthFormat, d[WingT]));
  ValueRow(W, 3, "有効高", "Ｄ", "m", CRleafFile::Fmt(lengthFormat, d[WingT] - d[WingCoverBack]));
  ValueRow(W, 4, "ヤング係数比", "ｎ", "", CRleafFile::F3(WingAllow.Value[WingModularRatio]));
  ValueRow(W, 5, "　　　　　　径", "", "mm", CRleafFile::FmtInt("D%2d", root.BarDia1));
  ValueRow(W, 6, "使用鉄筋　　間隔", "", "mm",
           byCount ? CRleafFile::FmtInt("%3d本", spacing) : CRleafFile::FmtInt("＠%3d", spacing));
  ValueRow(W, 7, "　　　　　　鉄筋量", "Ａ@_{s}", "cm@^{2}", CRleafFile::F3(RebarArea(root.BarDia1, spacing)));
  ValueRow(W, 8, "許容応力度", "σ@_{ca}", stress, CRleafFile::F3(WingAllow.Value[WingSigmaCa]));
  ValueRow(W, 9, "", "σ@_{sa}", stress, CRleafFile::F3(WingAllow.Value[WingSigmaSaAnchor]));
  ValueRow(W, 10, "抵抗曲げモーメント", "Ｍ@_{R}", conv ? "tf･m" : "kN･m",
           CRleafFile::F3(WingAnchorResult[w].ResistingMoment));
  W.WriteChart(10);
}

// Where the resisting and design moments cross: the distance, the width there, and the total and
// per-metre moment and shear, all stored results.
void WriteCrossPointTable(CRleafFile& W, int w) {
  const bool conv = Conventional();
  const WingAnchorRecord& a = WingAnchorResult[w];
  InitValueTable(W, 7);
  for (int r : {1, 3, 5}) W.SetHorizontalRules(r, -1, -1, 1);
  ValueRow(W, 1, "付け根からの距離", "ｘ", "m", CRleafFile::F3(a.Crossing));
  ValueRow(W, 2, "有効幅", "ｈ", "m", CRleafFile::F3(a.Height));
  ValueRow(W, 3, "曲げモーメント", "Ｍ", conv ? "tf･m" : "kN･m", CRleafFile::F3(a.MomentTotal));
  ValueRow(W, 4, "　単位幅当たり", "Ｍ@_{U}", conv ? "tf･m/m" : "kN･m/m", CRleafFile::F3(a.Moment));
  ValueRow(W, 5, "せん断力", "Ｓ", conv ? "tf" : "kN", CRleafFile::F3(a.ShearTotal));
  ValueRow(W, 6, "　単位幅当たり", "Ｓ@_{U}", conv ? "tf/m" : "kN/m", CRleafFile::F3(a.Shear));
  W.WriteChart(10);
}

// Anchorage chapter: resisting moment, crossing point, then the anchored bar, its anchorage length
// and the position x + Lo. Example: x 1.200 and Lo 0.600 give 1.800, though the stored position is
// what prints.
void WingSection18(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  W.WriteTitle(2, 0, "主鉄筋定着位置");
  W.WriteText(2, "　主鉄筋の定着位置は、抵抗曲げモーメントと設計曲げモーメントとの交点から定着長を加えた長さとする。");
  W.BlankLines(1);
  W.WriteTitle(3, 0, "抵抗曲げモーメント");
  W.BlankLines(1);
  WriteResistMomentTable(W, w);
  W.BlankLines(1);
  W.WriteTitle(3, 0, "抵抗曲げモーメントと設計曲げモーメントとの交点");
  W.BlankLines(1);
  WriteCrossPointTable(W, w);
  W.BlankLines(1);
  W.WriteTitle(3, 0, "定着位置");
  const WingAnchorRecord& a = WingAnchorResult[w];
  // The anchored bar is the root's back-face bar the anchorage length was taken for.
  W.WriteColumns(call.Margin, "定着鉄筋", 22, CRleafFile::FmtInt("D%d", WingRebarUsed[w][0].BarDia1));
  W.WriteColumns(call.Margin, "定着長", 22, CRleafFile::Fmt("Ｌ@_{o }＝ %.3lf（m）", a.AnchorageLength));
  W.WriteColumns(call.Margin, "定着位置", 22,
                 CRleafFile::Fmt("Ｌ@_{  }＝ ｘ＋Ｌ@_{o} ＝ %.3lf（m）", a.AnchoragePosition));
}

// "%6.2lf" of a required area, or kWingSectionInsufficientText (noted in notes) where no
// tension area within the balanced area meets it.
std::string RequiredAreaText(double area, bool insufficient, VerdictNotes& notes) {
  // Example: area 12.5 prints " 12.50". An insufficient case prints the marker and sets the note
  // instead.
  if (!insufficient) return CRleafFile::Fmt("%6.2lf", area);
  notes.wingSectionInsufficient = true;
  return kWingSectionInsufficientText;
}

// Side-wall reinforcement: 21 rows (header, 19 values, verdict at row 20). One column per case,
// the second present when an other load is set.
void WriteSideWallRebar(CRleafFile& W, int w) {
  const WingRebarRecord& r = WingRebar[w];
  const WingCondRecord& cond = WingCond[w];
  const bool conv = Conventional();
  const int cases = cond.OtherLoad != 0 ? 2 : 1;
  const int widths[] = {32, 8, 11, 14, 14};
  const int columns = 3 + cases;
  // The value rows, then the verdict row "判定".
  W.InitChart(widths, columns, 21);
  for (int c = 2; c < columns; ++c) W.SetVerticalRules(c, -1, -1, 1);
  for (int row : {1, 2, 3, 4, 5, 9, 10, 13, 15, 16, 18, 20}) W.SetHorizontalRules(row, -1, -1, 1);
  W.SetCell(0, 0, "項目", AlignCenter, 1);
  W.SetCell(2, 0, "単位", AlignCenter);
  W.SetCell(3, 0, "常時", AlignCenter);
  if (cases == 2) W.SetCell(4, 0, cond.OtherLoad == 2 ? "任意荷重" : "風・衝突", AlignCenter);
  const bool byCount = RebarArrange.InputMethod == 1;
  const char* stress = conv ? "kgf/cm@^{2}" : "N/mm@^{2}";
  const char* barUnit = byCount ? "径-本数" : "径-間隔";
  // NEXCO wings print depths in centimetres with two decimals, guideline wings with one.
  const char* depth = IsNexcoWing() ? "%6.2lf" : "%5.1lf";
  VerdictNotes notes;
  struct Row {
    const char* item;
    const char* symbol;
    const char* unit;
  };
  const Row rows[] = {
      {"付け根の曲げモーメント", "Ｍ@_{A}", conv ? "tf･m" : "kN･m"},
      {"軸力", "Ｎ@_{A}", conv ? "tf" : "kN"},
      {"部材幅", "ｂ", "cm"},
      {"部材高", "ｈ", "cm"},
      {"有効高　引張側補強鉄筋", "ｄ", "cm"},
      {"　　　　引張側配力鉄筋", "ｄ", "cm"},
      {"　　　　引張側鉄筋重心", "ｄ", "cm"},
      {"　　　　圧縮側配力鉄筋", "ｄ'", "cm"},
      {"必要鉄筋量", "", "cm@^{2}"},
      {"引張側補強鉄筋", "", barUnit},
      {"引張側配力鉄筋", "", barUnit},
      {"　　　　全引張側鉄筋量", "Ａ@_{s}", "cm@^{2}"},
      {"圧縮側配力鉄筋", "", barUnit},
      {"　　　　全圧縮側鉄筋量", "Ａ'@_{s}", "cm@^{2}"},
      {"中立軸", "ｘ", "cm"},
      {"コンクリートの圧縮応力度", "σ@_{c}", stress},
      {"鉄筋の引張応力度", "σ@_{s}", stress},
      {"コンクリートの許容圧縮応力度", "σ@_{c}", stress},
      {"鉄筋の許容引張応力度", "σ@_{s}", stress},
  };
  for (int i = 0; i < 19; ++i) {
    W.SetCell(0, i + 1, rows[i].item);
    if (*rows[i].symbol) W.SetCell(1, i + 1, rows[i].symbol, AlignCenter);
    W.SetCell(2, i + 1, rows[i].unit, AlignCenter);
  }
  W.SetCell(0, 20, "判定");
  for (int c = 0; c < cases; ++c) {
    double sigmaCa = 0.0, sigmaSa = 0.0;
    WingCaseAllowables(w, c, sigmaCa, sigmaSa);
    // Bar sets are indexed 0 tension distribution bars, 1 compression distribution bars and 2
    // tension reinforcing bars, matching the row order below.
    auto bar = [&](int k) {
      return CRleafFile::BarMark(r.DistDia[c][k], r.DistPitch[c][k], byCount ? 1 : 0);
    };
    const double h = r.SectionHeight;
    const std::string values[] = {
        CRleafFile::Fmt("%9.3lf", r.Moment[c]),
        CRleafFile::Fmt("%9.3lf", r.AxialForce[c]),
        CRleafFile::Fmt("%5.0lf", 100.0),
        CRleafFile::Fmt("%5.0lf", h),
        CRleafFile::Fmt(depth, h - r.ReinfCover[c]),
        CRleafFile::Fmt(depth, h - r.DistCoverT[c]),
        CRleafFile::Fmt(depth, h - r.TensionCentroidCover[c]),
        // d' of the compression bars is measured from the compression face.
        CRleafFile::Fmt(depth, r.DistCoverC[c]),
        RequiredAreaText(r.RequiredArea[c], WingCalcFlags.SideWallNeedsCompressionBars[w][c] != 0, notes),
        bar(2),
        bar(0),
        CRleafFile::Fmt("%6.2lf", r.TensionArea[c]),
        bar(1),
        CRleafFile::Fmt("%6.2lf", r.CompressionArea[c]),
        CRleafFile::Fmt("%6.1lf", r.NeutralAxis[c]),
        CRleafFile::Fmt("%6.1lf", r.ConcreteStress[c]),
        CRleafFile::Fmt("%6.1lf", r.SteelStress[c]),
        CRleafFile::Fmt("%6.1lf", sigmaCa),
        CRleafFile::Fmt("%6.1lf", sigmaSa),
    };
    // All 19 cells are filled first; a case the bars cannot carry then overwrites the neutral-axis
    // and stress cells.
    for (int i = 0; i < 19; ++i) W.SetCell(3 + c, i + 1, values[i], AlignCenter);
    // A case the bars cannot carry has no stresses (they stay 0): never a 0 that would pass.
    const int notCarried = WingCalcFlags.SideWallNotCarried[w][c];
    if (notCarried != 0) {
      // Flag 1 marks a case without tension bars; any other non-zero flag marks a stress that
      // could not be computed. Each sets its own note.
      const char* marker = notCarried == 1 ? kNoTensionBarsText : kStressNotComputableText;
      (notCarried == 1 ? notes.noBars : notes.notComputable) = true;
      W.SetCell(3 + c, 15, "―", AlignCenter);  // no neutral axis
      for (int row : {16, 17}) W.SetCell(3 + c, row, marker, AlignCenter);
    }
    W.SetCell(3 + c, 20, CheckVerdictText(WingSideWallVerdict(w, c, WingSideWallNotCarried)), AlignCenter);
  }
  W.WriteChart(10);
  notes.Write(W, 10);
}

// Side-wall chapter: the existing main bars (diameter and cover, outer then inner), then the
// reinforcement table.
void WingSection20(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const WingRebarRecord& r = WingRebar[w];
  W.WriteTitle(2, 0, "カルバート側壁の補強鉄筋の計算");
  W.WriteText(2, "　補強鉄筋は、ウィングからの曲げモーメントと軸方向引張力をうける長方形断面として計算する。");
  W.BlankLines(1);
  W.WriteTitle(3, 0, "カルバート側壁の主鉄筋");
  W.WriteColumns(call.Margin, "外側", call.Margin,
                 CRleafFile::FmtInt2(" D%d　かぶり %d mm", r.MainDiaOut, r.MainCoverOut));
  W.WriteColumns(call.Margin, "内側", call.Margin,
                 CRleafFile::FmtInt2(" D%d　かぶり %d mm", r.MainDiaIn, r.MainCoverIn));
  W.BlankLines(1);
  W.WriteTitle(3, 0, "カルバート側壁の補強鉄筋");
  WriteSideWallRebar(W, w);
}

// ---- Sections 10..14: NEXCO section forces (trial wedges, live load, wind and collision) ----

const char* FormatA() { return Conventional() ? "＝ %8.3lf" : "＝ %9.3lf"; }
const char* FormatB() { return Conventional() ? "＝ %6.3lf" : "＝ %7.3lf"; }

// Trial-wedge formulas and legend only; the values per position follow in section 11.
void WingSection10(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int m = call.Margin;
  const int conv = Conventional() ? 1 : 0;
  W.WriteTitle(2, 0, "断面力計算");
  W.WriteTitle(3, 0, "土圧による断面力");
  W.WriteEquation(m, "Ｐ_{ah}  ＝ Δｗ･@frac{tan(β)}{1＋tan(δ)･tan(β)}");
  W.WriteEquation(m, "β_{  }  ＝ @frac{π}{2}－θ_{s}－φ");
  W.BlankLines(1);
  W.WriteEquation(m, "(Ｄ＋Ｈ_{i})･tan(θ_{s}) ≧ Ｄ･ｎの場合");
  W.WriteEquation(call.Col2,
                  "Δｗ_{  }＝ @{@frac{(Ｈ_{i}＋Ｄ)^{2}}{2}･tan(θ_{s})－@frac{Ｄ^{2}}{2}･ｎ@}･γ･ｄ_{x}");
  W.WriteEquation(m, "(ｙ＋Ｈ_{i})･tan(θ_{s}) ＜ Ｄ･ｎの場合");
  W.WriteEquation(call.Col2,
                  "Δｗ_{  }＝  @{@frac{(Ｈ_{i}＋ｙ)^{2}}{2}･tan(θ_{s})－@frac{ｙ^{2}}{2}･ｎ@}･γ･ｄ_{x}");
  W.BlankLines(1);
  const std::string lineLoad = CRleafFile::UnitLineLoad(conv);
  const std::string legend[][2] = {
      {"Ｄ   ", "：ウィング天端の盛土高（m）"},
      {"ｙ   ", "：ウィング天端の盛土法面と土の破壊線が交わる点までの高さ（m）"},
      {"ｎ   ", "：盛土の勾配比"},
      {"φ   ", "：土の内部摩擦角（度）"},
      {"δ   ", "：壁面摩擦角（φ／3）（度）"},
      {"ｄ_{x }  ", "：分割片長"},
      {"Ｈ_{i }  ", "：着目点におけるウィング高さ（m）"},
      {"θ_{s }  ", "：着目点における土の破壊角（度）"},
      {"Δｗ ", "：着目点における土の重量" + lineLoad},
      {"Ｐ_{ah}  ", "：着目点における水平土圧" + lineLoad},
  };
  for (const auto& line : legend) W.WriteEquation(m, line[0] + line[1]);
  W.BlankLines(1);
  W.WriteText(6, "断面力");
  W.WriteEquation(m, "Ｓ_{D   } ＝ @int{l;0}{Ｐ_{ah }･ｄ_{x}}");
  W.BlankLines(1);
  W.WriteEquation(m, "Ｍ_{D   } ＝ @int{l;0}{Ｐ_{ah }･(ｌ－ｘ)･ｄ_{x}}");
  W.BlankLines(1);
  W.WriteEquation(m, "ｌ   ：ウィング端から照査位置までの距離（m）");
  W.WriteEquation(m, "ｘ   ：ウィング端から着目点までの距離（m）");
}

// Numbers 1..10 take the full-width numerals; any other number its plain digits, e.g. 11 gives
// "11".
std::string PositionNumber(int k) {
  return k >= 1 && k <= 10 ? std::string(kWingNumberTexts[k - 1]) : CRleafFile::Int(k);
}

// Trial-wedge strip table at position Arg1. Root and haunch end are skipped when their output
// flags are off. The item number comes from Arg2 + 1.
void WingSection11(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const int k = PositionArg(call.Arg1);
  const WingCondRecord& cond = WingCond[w];
  if ((k == 0 && cond.OutputRoot == 0) || (k == 1 && cond.OutputHaunchEnd == 0)) return;
  const int conv = Conventional() ? 1 : 0;
  W.WriteText(6, PositionNumber(call.Arg2 + 1) + "）" + (k == 1 ? "ハンチ端" : PositionName(k)));
  const WingWedgeRecord& wedge = WingWedgeTable[w][k];
  int n = wedge.Count;
  // The strip count is held to 0..kWingWedgeStripMax, so the row loop never reads past the strip
  // arrays.
  if (n < 0) n = 0;
  if (n > kWingWedgeStripMax) n = kWingWedgeStripMax;
  const int widths[] = {10, 10, 10, 10, 10, 10, 10, 12};
  // Rows: symbol header, unit header, n strips and the total row at n + 2.
  W.InitChart(widths, 8, n + 3);
  for (int c = 1; c < 8; ++c) W.SetVerticalRules(c, -1, -1, 1);
  W.SetHorizontalRules(2, -1, -1, 1);
  W.SetHorizontalRules(n + 2, -1, -1, 1);
  const char* heads[] = {"Ｌ", "ｄ@_{x}", "Ｈ@_{i}", "θ@_{s}", "Δｗ", "Ｐ@_{ah}", "Ｌ@_{x}", "Ｐ@_{ah}･Ｌ@_{x}"};
  const std::string units[] = {"（m）", "（m）", "（m）", "（度）", CRleafFile::UnitForce(conv),
                               CRleafFile::UnitForce(conv), "（m）", CRleafFile::UnitMoment(conv)};
  for (int c = 0; c < 8; ++c) {
    W.SetCell(c, 0, heads[c], AlignCenter);
    W.SetCell(c, 1, units[c], AlignCenter);
  }
  // Converts radians to degrees. Example: 0.5236 rad prints 30.0.
  const double kDegrees = 180.0 / 3.14159265358979323846;
  for (int i = 0; i < n; ++i) {
    const int r = i + 2;
    // Example: strip ends 0.5, 1.0 and 1.6 give strip lengths 0.500, 0.500 and 0.600.
    const double length = i == 0 ? wedge.StripEnd[0] : wedge.StripEnd[i] - wedge.StripEnd[i - 1];
    W.SetCell(0, r, CRleafFile::Fmt("～%6.3lf", wedge.StripEnd[i]), AlignRight);
    W.SetCell(1, r, CRleafFile::F3(length), AlignRight);
    W.SetCell(2, r, CRleafFile::F3(wedge.Height[i]), AlignRight);
    W.SetCell(3, r, CRleafFile::F1(wedge.Angle[i] * kDegrees), AlignRight);
    W.SetCell(4, r, CRleafFile::F3(wedge.Weight[i]), AlignRight);
    W.SetCell(5, r, CRleafFile::F3(wedge.Pressure[i]), AlignRight);
    W.SetCell(6, r, CRleafFile::F3(wedge.StripMid[i]), AlignRight);
    W.SetCell(7, r, CRleafFile::F3(wedge.Pressure[i] * wedge.StripMid[i]), AlignRight);
  }
  const WingForceRecord& f = WingForceResult[w][k];
  W.SetCell(0, n + 2, "合計", AlignCenter);
  // The totals are the earth-pressure shear and moment of the force record, not sums of the
  // printed rows.
  W.SetCell(5, n + 2, CRleafFile::F3(f.Sa), AlignRight);
  W.SetCell(7, n + 2, CRleafFile::F3(f.Ma), AlignRight);
  W.WriteChart(10);
  W.BlankLines(1);
  W.WriteEquation(call.Margin, "Ｓ_{D }" + CRleafFile::Fmt(FormatA(), f.Sa) + CRleafFile::UnitForce(conv));
  W.WriteEquation(call.Margin, "Ｍ_{D }" + CRleafFile::Fmt(FormatA(), f.Ma) + CRleafFile::UnitMoment(conv));
}

// The same 1..kWingVehicleCountMax clamp sections 8 and 9 apply inline.
int VehicleCount() {
  int v = WingLiveLoad.VehicleCount;
  if (v < 1) v = 1;
  if (v > kWingVehicleCountMax) v = kWingVehicleCountMax;
  return v;
}

// Live-load chapter: the slope figure with vehicles (its own "wingslope2" DXF), the wheel-load
// pressure formulas and their legend.
void WingSection12(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const int m = call.Margin;
  const int conv = Conventional() ? 1 : 0;
  W.WriteTitle(3, 0, "活荷重による断面力");
  const std::string name = "wingslope2" + std::to_string(w) + ".dxf";
  WriteWingSlopeDxf(W.GetOutputFolder(), name, w, VehicleCount(), 1);
  W.WriteGraphic(name, 18, 10, 6);
  W.WriteEquation(m, "Ｐ_{L   }＝  @frac{Ｔ}{ａ･ｂ}・Ｋ");
  W.WriteEquation(m, "Ｋ_{    }＝  tan^{2 }@(@frac{π}{4}－@frac{φ}{2}@)");
  W.BlankLines(1);
  W.WriteEquation(m, "Ｓ_{L   }＝  @int{y2;y1}{(Ｐ_{L}･Ｌ_{B}})･ｄ_{y}");
  W.BlankLines(1);
  W.WriteEquation(m, "Ｍ_{L   }＝  @int{y2;y1}{(Ｐ_{L}･Ｌ_{B}･Ｌ_{x}})･ｄ_{y}");
  W.BlankLines(3);
  const std::string legend[][2] = {
      {"Ｔ_{    }", "：輪荷重強度" + CRleafFile::UnitForce(conv)},
      {"ａ_{    }", "：深さｙにおける車両進行方向の分布幅（m）"},
      {"ｂ_{    }", "：深さｙにおける車両進行直角方向の分布幅（m）"},
      {"Ｋ_{    }", "：水平土圧係数"},
      {"φ_{    }", "：土の内部摩擦角（度）"},
      {"Ｐ_{L   }", "：深さｙにおける輪荷重による水平土圧強度" + CRleafFile::UnitPressure(conv, 1)},
      {"Ｌ_{B   }", "：深さｙにおけるウィングの土圧作用幅（m）"},
      {"Ｌ_{x   }", "：深さｙにおける照査位置から土圧作用幅中心までの距離（m）"},
      {"Ｓ_{L   }", "：輪荷重によるせん断力" + CRleafFile::UnitForce(conv)},
      {"Ｍ_{L   }", "：輪荷重による曲げモーメント" + CRleafFile::UnitMoment(conv)},
  };
  for (const auto& line : legend) W.WriteEquation(m, line[0] + line[1]);
}

// TT-43 loads take four rows per vehicle and T loads two. Example: T with 2 vehicles gives 4 rows
// reading slots 0, 2, 4, 6. TT-43 with 1 vehicle gives 4 rows reading slots 0..3 at depths 0, 0,
// 1, 1.
void WriteLiveLoadPosition(CRleafFile& W, int w, int margin, int k) {
  const int conv = Conventional() ? 1 : 0;
  const WingLiveRecord& live = WingLiveResult[w][k];
  const bool tt43 = WingLiveLoad.Kind == 1;
  W.WriteText(margin, CRleafFile::Fmt("輪荷重載荷位置：付け根から %6.3lf（m）", live.WheelPosition));
  W.BlankLines(1);
  const int R = (tt43 ? 4 : 2) * VehicleCount();
  const int widths[] = {10, 10, 10, 10, 10};
  W.InitChart(widths, 5, R + 2);
  for (int c = 1; c < 5; ++c) W.SetVerticalRules(c, -1, -1, 1);
  for (int r = 2; r <= R + 1; ++r) W.SetHorizontalRules(r, -1, -1, 1);
  const std::string heads[] = {"Ｔ", "ｙ@_{1}", "Ｓ@_{L}", "Ｍ@_{L}"};
  const std::string units[] = {CRleafFile::UnitForce(conv), "（m）", CRleafFile::UnitForce(conv),
                               CRleafFile::UnitMoment(conv)};
  for (int c = 0; c < 4; ++c) {
    W.SetCell(c + 1, 0, heads[c], AlignCenter);
    W.SetCell(c + 1, 1, units[c], AlignCenter);
  }
  static const char* const tLabels[] = {"Ｔ@_{1   }", "Ｔ@_{2   }", "Ｔ@_{3   }",
                                        "Ｔ@_{4   }", "Ｔ@_{5   }", "Ｔ@_{6   }"};
  static const char* const ttLabels[] = {"Ｔ@_{11  }", "Ｔ@_{21  }", "Ｔ@_{12  }", "Ｔ@_{22  }",
                                         "Ｔ@_{13  }", "Ｔ@_{23  }", "Ｔ@_{14  }", "Ｔ@_{24  }",
                                         "Ｔ@_{15  }", "Ｔ@_{25  }", "Ｔ@_{16  }", "Ｔ@_{26  }"};
  for (int i = 0; i < R; ++i) {
    const int r = i + 2;
    W.SetCell(0, r, tt43 ? ttLabels[i] : tLabels[i], AlignCenter);
    // Every row shows the first wheel load.
    W.SetCell(1, r, CRleafFile::F2(WingLiveLoad.WheelLoad[0]), AlignRight);
    const double y1 = tt43 ? live.Depth[i / 2] : live.Depth[i];
    const int slot = tt43 ? i : 2 * i;
    W.SetCell(2, r, CRleafFile::F3(y1), AlignRight);
    W.SetCell(3, r, CRleafFile::F3(live.Shear[slot]), AlignRight);
    W.SetCell(4, r, CRleafFile::F3(live.Moment[slot]), AlignRight);
  }
  W.WriteChart(10);
  W.BlankLines(1);
}

// Live-load tables of the shown positions. The haunch end appears only with its flag set and a
// non-zero haunch dimension. Positions are numbered in the order shown.
void WingSection13(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const WingCondRecord& cond = WingCond[w];
  const int vehicles = VehicleCount();
  // Example: T load with 2 vehicles gives 5 positions per page; TT-43 with 2 vehicles gives 3.
  const int perPage = (WingLiveLoad.Kind == 1 ? 5 : 7) - vehicles;
  const int count = PositionCount(w);
  int shown[kWingSectionMax], n = 0;
  for (int k = 0; k < count; ++k) {
    if (k == 0 && cond.OutputRoot == 0) continue;
    if (k == 1 && !(cond.OutputHaunchEnd != 0 && IsNonZero(DimWing[w].Dim[WingHaunch]))) continue;
    shown[n++] = k;
  }
  int onPage = 0;
  for (int i = 0; i < n; ++i) {
    W.WriteText(6, PositionNumber(i + 1) + "）" + kPositionNamesNexco[shown[i]]);
    WriteLiveLoadPosition(W, w, call.Margin, shown[i]);
    // A page break comes only when more positions remain, so the chapter never ends on an empty
    // page.
    if (++onPage == perPage && i + 1 < n) {
      W.PageBreaks(1);
      onPage = 0;
    }
  }
}

// Wind or collision forces. Other load 3 uses influence sums over the posts; any other kind uses
// the root formulas in Lw. Then P, M, q, h, B and a per-position table follow.
void WingSection14(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int w = CurrentWing();
  const WingCondRecord& cond = WingCond[w];
  const WingWindRecord& wind = WingWind[w];
  const bool conv = Conventional();
  const int ic = conv ? 1 : 0;
  const int m = call.Margin, stop = call.Col2;
  const std::string mpm = CRleafFile::UnitMomentPerM(ic);
  W.WriteTitle(3, 0, "風・衝突荷重による断面力");
  const char* momentSymbol;
  const char* momentText;
  if (cond.OtherLoad == 3) {
    // S_wa is the post forces' sum, as the calculation takes it: the section force of the
    // next page divides it by the width there.
    for (const char* e : {"Ｍ_{wa} ＝ Σ(Ｐ_{mai} ･ Ｐ_{i })＋Σ(Ｍ_{mai} ･ Ｍ_{i})", "Ｓ_{wa} ＝ ΣＰ_{i}"}) {
      W.WriteEquation(6, e);
      W.BlankLines(1);
    }
    W.WriteColumns(m, "Ｍ @_{wa }", stop, "：ウィング付け根部に生じる曲げモーメント" + mpm);
    W.WriteColumns(m, "Ｓ @_{wa }", stop, "：ウィング付け根部に生じるせん断力" + CRleafFile::UnitForce(ic));
    W.WriteColumns(m, "Ｐ @_{mai}", stop,
                   conv ? "：ｉ番目の支柱に水平力１tf が作用したときウィング付け根部に生じる曲げ"
                        : "：ｉ番目の支柱に水平力１kN が作用したときウィング付け根部に生じる曲げ");
    W.WriteColumns(m, "   @_{   }", stop, "  モーメント" + mpm);
    W.WriteColumns(m, "Ｍ @_{mai}", stop,
                   conv ? "：ｉ番目の支柱に曲げモーメント１tf･m が作用したときウィング付け根部に"
                        : "：ｉ番目の支柱に曲げモーメント１kN･m が作用したときウィング付け根部に");
    W.WriteColumns(m, "   @_{   }", stop, "  生じる曲げモーメント" + mpm);
    W.WriteColumns(m, "Ｐ @_{i  }", stop, "：ｉ番目の支柱に作用する水平力");
    momentSymbol = "Ｍ @_{i  }";
    momentText = "：ｉ番目の支柱に作用する曲げモーメント";
  } else {
    for (const char* e : {"Ｍ _{wa} ＝ (0.75･Ｌ_{w }－0.65)･Ｐ＋(0.05･Ｌ_{w }＋0.3)･Ｍ",
                          "Ｍ'_{wa} ＝ (0.3･Ｌ_{w }－0.75)･Ｐ－0.35･Ｍ", "Ｓ _{wa} ＝ Σ(Ｐ)"}) {
      W.WriteEquation(6, e);
      W.BlankLines(1);
    }
    W.WriteColumns(m, "Ｍ @_{wa }", stop, "：ウィング付け根上端の単位幅当たりの曲げモーメント" + mpm);
    W.WriteColumns(m, "Ｍ'@_{wa }", stop, "：ウィング付け根下端の単位幅当たりの曲げモーメント" + mpm);
    W.WriteColumns(m, "Ｓ @_{wa }", stop, "：ウィング付け根のせん断力" + CRleafFile::UnitForce(ic));
    W.WriteColumns(m, "Ｐ @_{   }", stop, "：支柱に作用する水平力");
    momentSymbol = "Ｍ @_{   }";
    momentText = "：支柱に作用する曲げモーメント";
  }
  // Example: q 2.5, h 1.0 and B 2.0 give P = 5.000 per post, and P･h／2 = 2.500 below.
  const double P = wind.WindLoad * wind.PostHeight * wind.PostPitch;
  W.WriteColumns(m, " @_{   }    ", stop, "＝ ｑ･ｈ･Ｂ");
  W.WriteColumns(m, " @_{   }    ", stop, CRleafFile::Fmt(FormatB(), P) + (conv ? "（tf/本）" : "（kN/本）"));
  W.WriteColumns(m, momentSymbol, stop, momentText);
  W.WriteColumns(m, "　 @_{   }    ", stop, "＝ Ｐ･ｈ／2");
  W.WriteColumns(m, "　 @_{   }    ", stop,
                 CRleafFile::Fmt(FormatB(), wind.PostHeight * P * 0.5) + (conv ? "（tf･m/本）" : "（kN･m/本）"));
  W.WriteColumns(m, "ｑ @_{   }", stop, "：風・衝突荷重");
  W.WriteColumns(m, "　 @_{   }    ", stop, CRleafFile::Fmt(FormatB(), wind.WindLoad) + CRleafFile::UnitPressure(ic));
  W.WriteColumns(m, "ｈ @_{   }", stop, "：支柱高さ");
  W.WriteColumns(m, "　 @_{   }    ", stop, CRleafFile::Fmt(FormatB(), wind.PostHeight) + "（m）");
  W.WriteColumns(m, "Ｂ @_{   }", stop, "：支柱ピッチ");
  W.WriteColumns(m, "　 @_{   }    ", stop, CRleafFile::Fmt(FormatB(), wind.PostPitch) + "（m）");
  W.WriteColumns(m, "Ｌ @_{w  }", stop, "：ウィング長さ（m）");
  W.BlankLines(1);

  int shown[2], n = 0;
  if (cond.OutputRoot != 0) shown[n++] = 0;
  if (cond.OutputHaunchEnd != 0) shown[n++] = 1;
  const int columns = 3 + n;
  W.InitChart(kWingColumnWidths, columns, 6);
  for (int c = 2; c < columns; ++c) W.SetVerticalRules(c, -1, -1, 1);
  W.SetHorizontalRules(1, -1, -1, 1);
  W.SetHorizontalRules(3, -1, -1, 1);
  W.SetCell(0, 0, "項目", AlignCenter, 1);
  W.SetCell(2, 0, "単位", AlignCenter);
  const char* items[] = {"ウィング長", "作用する支柱本数", "曲げモーメント", "", "せん断力"};
  const char* symbols[] = {"", "", "Ｍ @_{wa}", "Ｍ'@_{wa}", "Ｓ @_{wa}"};
  const char* units[] = {"m", "本", conv ? "tf･m/m" : "kN･m/m", conv ? "tf･m/m" : "kN･m/m", conv ? "tf" : "kN"};
  for (int r = 0; r < 5; ++r) {
    if (*items[r]) W.SetCell(0, r + 1, items[r]);
    if (*symbols[r]) W.SetCell(1, r + 1, symbols[r]);
    W.SetCell(2, r + 1, units[r], AlignCenter);
  }
  const double* d = DimWing[w].Dim;
  for (int i = 0; i < n; ++i) {
    const int p = shown[i], c = 3 + i;
    W.SetCell(c, 0, p == 0 ? "付け根" : "ﾊﾝﾁ端", AlignCenter);
    // A haunch end with zero haunch dimension shows dashes in every row.
    if (p == 1 && !IsNonZero(d[WingHaunch])) {
      for (int r = 1; r <= 5; ++r) W.SetCell(c, r, "―――", AlignCenter);
      continue;
    }
    // The haunch end's wing length leaves out the haunch. Example: La 3.0, Lb 2.0 and haunch 0.5
    // give 4.500.
    const double length = d[WingLa] + d[WingLb] - (p == 1 ? d[WingHaunch] : 0.0);
    W.SetCell(c, 1, CRleafFile::F3(length), AlignRight);
    W.SetCell(c, 2, CRleafFile::Int(wind.PostCount[p]), AlignRight);
    W.SetCell(c, 3, CRleafFile::F3(wind.MomentTop[p]), AlignRight);
    W.SetCell(c, 4, CRleafFile::F3(wind.MomentBottom[p]), AlignRight);
    W.SetCell(c, 5, CRleafFile::F3(wind.PostForce[p]), AlignRight);
  }
  W.WriteChart(10);
  // A wing length outside the influence tables took the nearest table: say which.
  const bool haunch = IsNonZero(d[WingHaunch]);
  // Notes are asked for the haunch end only where its flag is set and a haunch exists, matching
  // the columns shown.
  for (const std::string& note : WindTableBandNotes(w, cond.OutputRoot != 0, cond.OutputHaunchEnd != 0 && haunch))
    W.WriteText(10, note);
}

}  // namespace

// Lists the positions whose output flags are set into out and returns their count; an out-of-range
// wing gives 0. Example: NEXCO, root off, haunch end on, ArbPosCount 2 gives positions 1, 2, 3.
int WingArbitraryTablePositions(int w, int out[kWingSectionMax]) {
  if (w < 0 || w >= kWingCount) return 0;
  const WingCondRecord& cond = WingCond[w];
  const bool nexco = IsNexcoWing();
  const int count = PositionCount(w);
  int n = 0;
  for (int p = 0; p < count; ++p) {
    if (p == 0 && cond.OutputRoot == 0) continue;
    // Only NEXCO wings have a haunch-end position; on guideline wings position 1 is the first
    // arbitrary section and is always listed.
    if (nexco && p == 1 && cond.OutputHaunchEnd == 0) continue;
    out[n++] = p;
  }
  return n;
}

// Reads the chapter's wing itself, not a parameter. It prints six allowable stresses, α1, α2, and
// β for guideline wings or NEXCO arbitrary loads.
void WriteWingAllowables(CRleafFile& W, int margin, int col1, int col2) {
  const int w = CurrentWing();
  const int conv = Conventional() ? 1 : 0;
  const double* a = WingAllow.Value;
  const std::string unit = CRleafFile::UnitStress(conv);
  auto stress = [&](const char* symbol, const char* description, double value) {
    ConditionLine(W, margin, col1, col2, symbol, CRleafFile::Fmt(FormatD(), value) + unit,
                  description);
  };
  stress("σ@_{ck}", "コンクリートの設計基準強度", a[WingSigmaCk]);
  stress("σ@_{ca}", "コンクリートの許容曲げ圧縮応力度", a[WingSigmaCa]);
  stress("σ@_{sa}", "鉄筋の許容曲げ引張応力度(常時)", a[WingSigmaSa]);
  stress("σ@_{sa}", "鉄筋の許容曲げ引張応力度(風・衝突時)", a[WingSigmaSaWind]);
  stress("σ@_{sa}", "鉄筋の許容曲げ引張応力度(定着)", a[WingSigmaSaAnchor]);
  stress("τ@_{a }", "コンクリートの許容せん断応力度", a[WingTauA]);
  const WingCondRecord& cond = WingCond[w];
  ConditionLine(W, margin, col1, col2, "α@_{1 }", CRleafFile::Fmt(FormatC(), cond.Alpha1),
                "曲げモーメントの割増し係数");
  ConditionLine(W, margin, col1, col2, "α@_{2 }", CRleafFile::Fmt(FormatC(), cond.Alpha2),
                "せん断力の割増し係数");
  if (!IsNexcoWing() || cond.OtherLoad == 2)
    ConditionLine(W, margin, col1, col2, "β@_{  }", CRleafFile::Fmt(FormatC(), WingSection[w].Beta),
                  "任意荷重作用時の許容応力度の割増し係数");
}

// Only the positions the output flags select; an out-of-range wing gives no positions and a chart
// of label columns only.
void WriteWingArbitraryLoads(CRleafFile& W, int w) {
  int positions[kWingSectionMax];
  const int count = WingArbitraryTablePositions(w, positions);
  SetUpArbitraryTable(W, positions, count, false);
  for (int i = 0; i < count; ++i) FillArbitraryColumn(W, w, 3 + i, positions[i], false);
  W.WriteChart(10);
}

// Every position from 0 to PositionCount - 1 whatever the output flags; an out-of-range wing
// writes nothing.
void WriteWingArbitraryLoadsWithWidth(CRleafFile& W, int w) {
  if (w < 0 || w >= kWingCount) return;
  int positions[kWingSectionMax];
  const int count = PositionCount(w);
  for (int p = 0; p < count; ++p) positions[p] = p;
  SetUpArbitraryTable(W, positions, count, true);
  for (int p = 0; p < count; ++p) FillArbitraryColumn(W, w, 3 + p, p, true);
  W.WriteChart(10);
}

// Registers report kind 2, each code 1..20 going to the WingSection routine of the same number.
void InstallWingReportSections() {
  const int kind = 2;
  SetReportSectionRoutine(kind, 1, WingSection1);
  SetReportSectionRoutine(kind, 2, WingSection2);
  SetReportSectionRoutine(kind, 3, WingSection3);
  SetReportSectionRoutine(kind, 4, WingSection4);
  SetReportSectionRoutine(kind, 5, WingSection5);
  SetReportSectionRoutine(kind, 6, WingSection6);
  SetReportSectionRoutine(kind, 7, WingSection7);
  SetReportSectionRoutine(kind, 8, WingSection8);
  SetReportSectionRoutine(kind, 9, WingSection9);
  SetReportSectionRoutine(kind, 10, WingSection10);
  SetReportSectionRoutine(kind, 11, WingSection11);
  SetReportSectionRoutine(kind, 12, WingSection12);
  SetReportSectionRoutine(kind, 13, WingSection13);
  SetReportSectionRoutine(kind, 14, WingSection14);
  SetReportSectionRoutine(kind, 15, WingSection15);
  SetReportSectionRoutine(kind, 16, WingSection16);
  SetReportSectionRoutine(kind, 17, WingSection17);
  SetReportSectionRoutine(kind, 18, WingSection18);
  SetReportSectionRoutine(kind, 19, WingSection19);
  SetReportSectionRoutine(kind, 20, WingSection20);
}

}  // namespace vek
