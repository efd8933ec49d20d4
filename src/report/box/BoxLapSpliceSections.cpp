// Chapter 16 of the box report when no anchorage positions are calculated: the outer bars run
// round the box as two standard-length bars lapped in the side walls.  How the required
// length and the lap length follow from the box (91), and where the laps of the upper and the
// lower half lie (92).  Every length is the lap-splice calculation's own (mm); the report only
// sums the covers and names the allowable stress and bar size the calculation used.
#include <algorithm>
#include <string>

#include "calc/design/CheckSupport.h"
#include "calc/design/LapSplice.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "report/box/BoxDetailSections.h"
#include "report/figures/WaterAndKeyFigures.h"

namespace vek {

namespace {

// A legend line: the symbol at column 16, its text at column 20.
void Legend(CRleafFile& w, const char* symbol, const std::string& text) { w.WriteColumns(16, symbol, 20, text); }

// The allowable tension of the laps: the smaller of the two side walls', as the lap length
// was computed with.
double LapSteelAllowable() { return std::min(MemberSigmaSaLap(2), MemberSigmaSaLap(3)); }

}  // namespace

void BoxSection91(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const LapSpliceRecord& r = LapSpliceResult;
  const char* stressUnit = GetUnitSystem() ? "kgf/cm@^{2}）" : "N/mm@^{2}）";
  const double coverSum = r.CoverTop + r.CoverBottom + r.CoverLeft + r.CoverRight;
  const int dia = std::max(r.MaxDiaTop, r.MaxDiaBottom);
  w.WriteTitle(1, 0, "定尺鉄筋");
  w.WriteTitle(2, 0, "定尺鉄筋長");
  w.BlankLines(1);
  w.WriteGraphic("teisyaku.dxf", 16, 8, 6);
  w.WriteEquation(10, "∑Ｌ_{ } ＝ 2×(Ｈ_{o}＋Ｂ_{o}－∑ｄ_{i}－(Ｒ_{1}＋Ｒ_{2})×(2-π/2)＋Ｌ_{a})");
  w.WriteEquation(10, "　Ｌ_{a} ＝ @frac{σ_{sa}}{4･τ_{oa}}･φ･α");
  w.BlankLines(1);
  Legend(w, "∑Ｌ@_{  }", "：外周鉄筋の必要長（mm）");
  Legend(w, "　Ｈ@_{o }", "：全高（mm）");
  Legend(w, "　Ｂ@_{o }", "：全幅（mm）");
  Legend(w, "∑ｄ@_{i }", "：鉄筋かぶり（mm）");
  Legend(w, "　Ｒ@_{1 }", "：頂版鉄筋の曲げ半径（10mm 単位で切り上げ）");
  Legend(w, "　Ｒ@_{2 }", "：底版鉄筋の曲げ半径（10mm 単位で切り上げ）");
  Legend(w, "　Ｌ@_{a }", "：規定重ね継手長" + CRleafFile::Fmt("（＝%.0lf mm　10mm単位で切り上げ）", r.LapLength));
  Legend(w, "　σ@_{sa}",
         "：鉄筋の許容引張応力度（重ね継手算出用）" + CRleafFile::Fmt("（＝%.2lf ", LapSteelAllowable()) + stressUnit);
  Legend(w, "　τ@_{oa}", "：許容付着応力度" + CRleafFile::Fmt("（＝%.1lf ", AllowStress.TauOa) + stressUnit);
  Legend(w, "　φ@_{  }", "：鉄筋径" + CRleafFile::FmtInt("（＝φ%d）", dia));
  Legend(w, "　α@_{  }", "：割増し係数" + CRleafFile::Fmt("（＝%.2lf）", AllowStress.LapFactor));
  w.BlankLines(1);
  w.WriteEquation(10, CRleafFile::Fmt3("∑Ｌ_{ } ＝ 2×(%.0lf＋%.0lf－%.0lf", r.Height, r.Width, coverSum) +
                          CRleafFile::Fmt3("－(%.0lf＋%.0lf)×(2-π/2)＋%.0lf)", r.BendRadius[0], r.BendRadius[1],
                                           r.LapLength));
  w.WriteEquation(10, CRleafFile::Fmt2("　　_{ } ＝ %.0lf → %.0lf", r.RequiredLength, r.StandardLength));
  w.WriteEquation(10, CRleafFile::FmtInt("　　　　　　カルバート上半 D%2d：", r.MaxDiaTop) +
                          CRleafFile::Fmt("Ｌ ＝ %.0lf", r.HalfLength[0]));
  w.WriteEquation(10, CRleafFile::FmtInt("　　　　　　カルバート下半 D%2d：", r.MaxDiaBottom) +
                          CRleafFile::Fmt("Ｌ ＝ %.0lf", r.HalfLength[1]));
  w.BlankLines(1);
  w.WriteText(8, "よって、鉄筋の重ね継手長の実長Ｌ'@_{a}は次の結果となる。");
  w.WriteEquation(10, CRleafFile::Fmt3(" Ｌ'_{a} ＝ Ｌ_{a}＋(%.0lf－%.0lf)/2 ＝ %.0lf mm", r.StandardLength,
                                       r.RequiredLength, r.ActualLapLength));
}

void BoxSection92(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const LapSpliceRecord& r = LapSpliceResult;
  w.WriteTitle(2, 0, "鉄筋重ね継手位置");
  w.BlankLines(1);
  WriteLapSpliceDxf(w.GetOutputFolder(), "teisyakukakou.dxf");
  w.WriteGraphic("teisyakukakou.dxf", 16, 8, 6);
  w.BlankLines(1);
  w.WriteEquation(10, "Ｌ_{1 } ＝ （Ｌ－2･Ｌ_{2}－Ｌ_{3}）/2－ｘ_{min}");
  w.WriteEquation(10, "Ｌ_{2 } ＝ π･Ｒ_{i}/2");
  w.WriteEquation(10, "Ｌ_{3 } ＝ Ｂ_{o}－（2･Ｒ_{i}＋ｄ_{lr}）");
  w.WriteEquation(10, "Ｌ_{4 } ＝ Ｌ－（Ｌ_{1}＋2･Ｌ_{2}＋Ｌ_{3}）");
  w.WriteEquation(10, "Ｈ_{o4} ＝ Ｈ_{o}/4－ｄ_{tb}");
  w.BlankLines(1);
  Legend(w, "Ｌ@_{1  }", "：左側壁・右側壁部長さ（50mm 単位で切り上げ）");
  Legend(w, "Ｌ@_{2  }", "：隅角部円弧長さ（mm）");
  Legend(w, "Ｌ@_{3  }", "：頂版・底版部鉄筋長さ（mm）");
  Legend(w, "Ｌ@_{4  }", "：左側壁・右側壁部長さ（mm）");
  Legend(w, "ｘ@_{min}", "：鉄筋重ね継手の最大シフト量（mm）");
  Legend(w, "Ｒ@_{i  }", "：頂版・底版鉄筋の曲げ半径（mm）");
  Legend(w, "Ｈ@_{o  }", "：全高（mm）");
  Legend(w, "Ｂ@_{o  }", "：全幅（mm）");
  Legend(w, "Ｈ@_{o4 }", "：定着を避ける推奨範囲（mm）");
  Legend(w, "ｄ@_{tb }", "：頂版・底版の鉄筋かぶり（mm）");
  Legend(w, "ｄ@_{lr }", "：左側壁・右側壁の鉄筋かぶり（mm）");
  w.BlankLines(1);
  const CFontStyle previous = w.SwapStyle(StyleChart, CFontStyle("ＭＳ 明朝", 9.0, 1.0, 5, 0));
  w.InitChart({16, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, 4);
  static const char* const kHeads[11] = {"Ｌ@_{1}", "Ｌ@_{2}", "Ｌ@_{3}", "Ｌ@_{4}",  "ｘ",      "Ｒ@_{i}",
                                         "Ｈ@_{o}", "Ｂ@_{o}", "Ｈ@_{o4}", "ｄ@_{tb}", "ｄ@_{lr}"};
  for (int c = 0; c < 11; ++c) {
    w.SetCell(c + 1, 0, kHeads[c], AlignCenter);
    w.SetCell(c + 1, 1, "（mm）", AlignCenter);
    w.SetVerticalRules(c + 1, -1, -1, 1);
  }
  w.SetCell(0, 2, "カルバート上半", AlignCenter);
  w.SetCell(0, 3, "カルバート下半", AlignCenter);
  w.SetHorizontalRules(2, -1, -1, 1);
  w.SetHorizontalRules(3, -1, -1, 1);
  const double dtb = r.CoverTop + r.CoverBottom, dlr = r.CoverLeft + r.CoverRight;
  for (int k = 0; k < 2; ++k) {
    // The shift of the laps is the smaller of the two halves' candidates, the same for both.
    const double v[11] = {r.WallLength[k], r.ArcLength[k], r.SlabLength[k], r.Remainder[k],
                          r.MinShift,      r.BendRadius[k], r.Height,       r.Width,
                          r.AvoidRange[k], dtb,             dlr};
    for (int c = 0; c < 11; ++c) w.SetCell(c + 1, 2 + k, CRleafFile::Fmt("%.0lf", v[c]), AlignCenter);
  }
  w.WriteChart(call.Margin);
  w.SwapStyle(StyleChart, previous);
  w.BlankLines(1);
}

}  // namespace vek
