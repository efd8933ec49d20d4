// Chapter 18 of the box report, the design of the approach slabs as simple beams: the design
// moment with its formulas (code 94) and the stress check table (code 95), from the run's
// approach-slab results.
#include <string>

#include "calc/loads/LiveLoadReactionResults.h"
#include "model/ApproachSlab.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/ResultPredicates.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/DeadLoadLines.h"
#include "report/box/LabelTables.h"
#include "report/VerdictNotes.h"

namespace vek {

namespace {

// Writes the approach-slab design chapter for one side. BoxSection94 prints the design moment as a
// dead part plus a live part, with substituted formulas and a legend of symbols. BoxSection95 then
// prints the stress check table and its notes under the next number. Both read the side's input
// record (ApproachSlab) and its stored result record (ApproachSlabResult), indexed by Arg1. The
// printed results come from the stored record; only the dead-load intensities W1 to W4 shown
// inside the formula are formed here.
std::string F3(double x) { return CRleafFile::F3(x); }

// Packs a side's stored stresses into the form ApproachSlabVerdict takes, so the verdict row is
// judged from the same values the table prints.
ApproachSlabStresses StoredStresses(int side) {
  const ApproachSlabResultRecord& r = ApproachSlabResult[side];
  return {r.ConcreteStress, r.SteelStress, r.StressNotComputable};
}

}  // namespace

void BoxSection94(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  // Arg1 picks the side: 1 is the right slab and any other value falls back to the left, so the
  // array index stays 0 or 1.
  const int s = call.Arg1 == 1 ? 1 : 0;
  const int c = call.Col2;
  const int u = ReportUnits();
  const ApproachSlabRecord& a = ApproachSlab[s];
  const ApproachSlabResultRecord& r = ApproachSlabResult[s];
  const double* g = MatUnitWeight.Gamma;
  const double d1 = EarthPressure.PavementThick, d2 = EarthPressure.FillThick;
  // Dead-load intensities per unit area: pavement and fill are unit weight times thickness (γ 22.5
  // with d1 0.05 gives 1.125), the slab uses Gamma[3] times slab thickness, and W4 is the entered
  // surcharge as it stands.
  const double W1 = g[0] * d1, W2 = g[1] * d2, W3 = g[3] * a.SlabThick, W4 = a.Surcharge;
  // W3 and W4 appear in the formula and the legend only when nonzero, so the printed sum lists
  // just the terms that contribute.
  const bool w3 = IsNonZero(W3) != 0, w4 = IsNonZero(W4) != 0;
  const double d = d1 + d2;
  const double l = GenLoad[s].Span;
  // T is the wheel load printed in the Wl legend; its number follows the unit system reported by
  // ReportUnits.
  const double T = u ? 10.0 : 100.0;
  const std::string moment = UnitPairMomentPerM[u];
  // The chapter heading is written only on the call with Arg2 equal to 0; later sides continue
  // under it.
  if (call.Arg2 == 0) WriteChapterHeading(f, call.State, 18);
  f.WriteText(6, s == 0 ? "左側踏掛版" : "右側踏掛版");
  f.BlankLines(1);
  f.WriteText(call.Margin, "１）設計曲げモーメント");
  f.WriteEquation(c, "Ｍ_{ } ＝ Ｍ_{D}＋Ｍ_{L} ＝ " + F3(r.DeadMoment) + "＋" + F3(r.LiveMoment));
  f.WriteEquation(c, "　_{ } ＝ " + F3(r.DesignMoment) + moment);
  f.WriteEquation(c, std::string("Ｍ_{D} ＝ @frac{1}{8}(Ｗ_{1}＋Ｗ_{2}") + (w3 ? "＋Ｗ_{3}" : "") + (w4 ? "＋Ｗ_{4}" : "") +
                         ")・ｌ^{2} ＝ @frac{1}{8}×(" + F3(W1) + "＋" + F3(W2) + (w3 ? "＋" + F3(W3) : "") +
                         (w4 ? "＋" + F3(W4) : "") + ")×" + F3(l) + "^{2}");
  f.WriteEquation(c, "　_{ } ＝ " + F3(r.DeadMoment) + moment);
  // Picks which live-moment formula is shown. When the spread width 0.2+2d exceeds the span, the
  // uniform form over the whole span is printed; otherwise the partial-width form. Example: d =
  // 0.5 gives 1.2, and with l = 5.6 the partial form is printed. LiveMoment itself is read from
  // the stored result in both cases.
  if (0.2 + 2.0 * d > l) {
    f.WriteEquation(c, "Ｍ_{L} ＝ @frac{1}{8}Ｗ_{L}・ｌ^{2}・α ＝ @frac{1}{8}×" + F3(r.WheelIntensity) + "×" + F3(l) +
                           "^{2}×" + F3(r.SpanFactor));
  } else {
    f.WriteEquation(c, "Ｍ_{L} ＝ @{@frac{1}{4}Ｗ_{L}・ｌ・(0.2＋2ｄ)－@frac{1}{8}Ｗ_{L}・(0.2＋2ｄ)^{2}@}・α");
    f.WriteEquation(c, "　_{ } ＝ @{@frac{1}{4}×" + F3(r.WheelIntensity) + "×" + F3(l) + "×(0.2＋2×" + F3(d) +
                           ")－@frac{1}{8}×" + F3(r.WheelIntensity) + "×(0.2＋2×" + F3(d) + ")^{2}@}×" +
                           F3(r.SpanFactor));
  }
  f.WriteEquation(c, "　_{ } ＝ " + F3(r.LiveMoment) + moment);
  f.BlankLines(1);
  // Legend symbols go at column c+4 and their explanations at c+8.
  const int lc = c + 4, tc = c + 8;
  const std::string pu = UnitPairPressure[u], wu = UnitPairWeight[u];
  f.WriteColumns(lc, "Ｍ@_{D}", tc, "：死荷重による支間中央での曲げモーメント" + moment);
  f.WriteColumns(lc, "Ｗ@_{1}", tc, "：踏掛版上の舗装の自重");
  f.WriteText(tc, "＝  γ@_{a}・ｄ@_{1} ＝ " + F3(W1) + pu);
  f.WriteColumns(lc, "Ｗ@_{2}", tc, "：踏掛版上の盛土の自重");
  f.WriteText(tc, "＝  γ@_{t}・ｄ@_{2} ＝ " + F3(W2) + pu);
  if (w3) {
    f.WriteColumns(lc, "Ｗ@_{3}", tc, "：踏掛版の自重");
    f.WriteText(tc, "＝  γ@_{c}・ｈ ＝ " + F3(W3) + pu);
  }
  if (w4) f.WriteColumns(lc, "Ｗ@_{4}", tc, "：上載荷重 ＝ " + F3(W4) + pu);
  f.WriteColumns(lc, "γ@_{a}", tc, "：舗装の単位体積重量 ＝ " + F3(g[0]) + wu);
  f.WriteColumns(lc, "γ@_{t}", tc, "：盛土の単位体積重量 ＝ " + F3(g[1]) + wu);
  if (w3) f.WriteColumns(lc, "γ@_{c}", tc, "：鉄筋コンクリートの単位体積重量 ＝ " + F3(g[3]) + wu);
  f.WriteColumns(lc, "ｌ@_{ }", tc, "：支間長 ＝ " + F3(l) + "（m）");
  f.WriteColumns(lc, "Ｍ@_{L}", tc, "：活荷重による支間中央での曲げモーメント" + moment);
  f.WriteColumns(lc, "Ｗ@_{L}", tc, "：活荷重による分布荷重");
  f.WriteEquation(tc, "Ｗ_{L} ＝ @frac{2×Ｔ×(1＋ｉ)}{2.75×(0.2＋2・ｄ)} ＝ " + F3(r.WheelIntensity) + UnitPairPressureEq[u]);
  f.WriteEquation(tc, "　_{ } Ｔ：活荷重 ＝ " + CRleafFile::F1(T) + UnitPairForce[u]);
  f.WriteEquation(tc, "　_{ } α：断面力に乗じる係数 ＝ " + F3(r.SpanFactor));
  f.WriteEquation(tc, "　_{ } ｉ：衝撃係数 ＝ " + F3(a.Impact));
  f.WriteColumns(lc, "ｄ@_{1}", tc, "：舗装厚 ＝ " + F3(d1) + "（m）");
  f.WriteColumns(lc, "ｄ@_{2}", tc, "：盛土厚 ＝ " + F3(d2) + "（m）");
  f.WriteColumns(lc, "ｄ@_{ }", tc, "：土かぶり厚 ＝ ｄ@_{1}＋ｄ@_{2} ＝ " + F3(d) + "（m）");
}

void BoxSection95(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int s = call.Arg1 == 1 ? 1 : 0;
  const int u = ReportUnits();
  const ApproachSlabRecord& a = ApproachSlab[s];
  const ApproachSlabResultRecord& r = ApproachSlabResult[s];
  // Table values use two decimals when ReportUnits is nonzero and three otherwise.
  const char* fmt = u ? "%.2lf" : "%.3lf";
  auto num = [&](double x) { return CRleafFile::Fmt(fmt, x); };
  f.WriteText(call.Margin, "２）応力度照査");
  // Four columns (item, symbol, unit, value) and 18 rows: one header row above the 17 data rows.
  f.InitChart({22, 7, 7, 10}, 18);
  f.SetVerticalRules(2, -1, -1, 1);
  f.SetVerticalRules(3, -1, -1, 1);
  // Rules close each group of rows: header, moment, section sizes (rows 2 to 6), top bars (7 to
  // 9), bottom bars (10 to 12), actual stresses (13 and 14), allowable stresses (15 and 16), and
  // the verdict in row 17.
  for (int row : {1, 2, 7, 10, 13, 15, 17}) f.SetHorizontalRules(row, -1, -1, 1);
  f.SetCell(0, 0, "項目", AlignCenter, 1, -1);
  f.SetCell(2, 0, "単位", AlignCenter);
  f.SetCell(3, 0, "付け根", AlignCenter);
  const std::string stress = u ? "kgf/cm@^{2}" : "N/mm@^{2}";
  // Covers are entered in millimetres and shown in metres, so 100 becomes 0.100; the effective
  // depth is the slab thickness minus the bottom cover.
  const double top = a.BarCover[0] * 0.001, bottom = a.BarCover[1] * 0.001;
  const int topDia = static_cast<int>(a.BarDia[0]), topPitch = static_cast<int>(a.BarPitch[0]);
  const int botDia = static_cast<int>(a.BarDia[1]), botPitch = static_cast<int>(a.BarPitch[1]);
  struct Row {
    const char* item;
    const char* symbol;
    std::string unit;
    std::string value;
  };
  // Without tension bars no stress state exists: the table says so, and why, instead of
  // printing 0.
  const bool none = r.StressNotComputable != 0;
  // The marker text is chosen from the bottom bar diameter and pitch; noBars records whether it is
  // the no-tension-bar text, so the note written below names the matching reason.
  const char* marker = ApproachSlabNoStressText(a.BarDia[1], a.BarPitch[1]);
  const bool noBars = none && marker == std::string(kNoTensionBarsText);
  // The row order fixes the layout: entry k lands in chart row k+1, and both the rule rows above
  // and the centred indices 12, 13 and 16 below depend on it. The width row is always 1.0 m.
  const Row rows[17] = {
      {"曲げモーメント", "Ｍ", u ? "tf･m/m" : "kN･m/m", num(r.DesignMoment)},
      {"部材幅", "ｂ", "m", num(1.0)},
      {"部材高", "ｈ", "m", num(a.SlabThick)},
      {"有効高", "Ｄ", "m", num(a.SlabThick - bottom)},
      {"上面側かぶり", "ｄ'", "m", num(top)},
      {"下面側かぶり", "ｄ", "m", num(bottom)},
      {"　　　　　　　　径", "", "mm", "D" + CRleafFile::F0(topDia)},
      {"上面側使用鉄筋　間隔", "", "mm", "@" + CRleafFile::F0(topPitch)},
      {"　　　　　　　　鉄筋量", "Ａ@_{s}", "cm@^{2}", num(ApproachSlabBarArea(a.BarDia[0], a.BarPitch[0]))},
      {"　　　　　　　　径", "", "mm", "D" + CRleafFile::F0(botDia)},
      {"下面側使用鉄筋　間隔", "", "mm", "@" + CRleafFile::F0(botPitch)},
      {"　　　　　　　　鉄筋量", "Ａ@_{s}", "cm@^{2}", num(ApproachSlabBarArea(a.BarDia[1], a.BarPitch[1]))},
      {"実応力度", "σ@_{c}", stress, none ? marker : num(r.ConcreteStress)},
      {"", "σ@_{s}", stress, none ? marker : num(r.SteelStress)},
      {"許容応力度", "σ@_{ca}", stress, num(a.SigCa)},
      {"", "σ@_{sa}", stress, num(a.SigSa)},
      {"判定", "", "", CheckVerdictText(ApproachSlabVerdict(s, StoredStresses(s)))},
  };
  for (int k = 0; k < 17; ++k) {
    const int row = 1 + k;
    f.SetCell(0, row, rows[k].item, AlignLeft);
    f.SetCell(1, row, rows[k].symbol, AlignLeft);
    f.SetCell(2, row, rows[k].unit, AlignCenter);
    // The verdict is centred, and so is the marker text in the two actual-stress rows when no
    // stress exists; numbers are right-aligned.
    f.SetCell(3, row, rows[k].value, k == 16 || (none && (k == 12 || k == 13)) ? AlignCenter : AlignRight);
  }
  f.WriteChart(call.Col2);
  VerdictNotes notes;
  (noBars ? notes.noBars : notes.notComputable) = none;
  notes.Write(f, call.Col2);
}

}  // namespace vek
