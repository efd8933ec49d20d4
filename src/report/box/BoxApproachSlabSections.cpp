// The approach-slab loads on the box in the dead-load chapters: the slab's support reaction
// and its moment about the wall axis (code 50) and the seat's self weight with its moment
// (code 51), both from the run's approach-slab blocks (GenLoad).
#include <string>

#include "calc/loads/LiveLoadReactionResults.h"
#include "model/ApproachSlab.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/SupportRecords.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/DeadLoadLines.h"
#include "report/box/LabelTables.h"

namespace vek {

namespace {

// Writes the approach-slab loads for the dead-load chapters. BoxSection50 covers the slab's
// distributed load, its support reaction and that reaction's moment about the wall axis.
// BoxSection51 covers the seat's self weight and its moment. Each prints a legend and the general
// formula, then for every present side a substituted line followed by the stored result from
// GenLoad. Absent slabs are skipped in every loop.
std::string Value(double x) { return CRleafFile::Fmt(ValueFormat73_63[ReportUnits()], x); }
std::string PressureText() { return CRleafFile::UnitPressure(ReportUnits()); }
// The second argument, 1, asks for the unit text in equation form.
std::string PressureEq() { return CRleafFile::UnitPressure(ReportUnits(), 1); }
std::string LineLoad() { return UnitPairLineLoad[ReportUnits()]; }
std::string MomentPerM() { return UnitPairMomentPerM[ReportUnits()]; }

bool Present(int s) { return ApproachSlab[s].Present == 1; }
// When the slab weight option is not 1, the weight counts as 0, and the legend and the formula
// both show 0.
double SlabSelfWeight(int s) { return ApproachSlab[s].SlabWeightOn == 1 ? ApproachSlab[s].SlabWeight : 0.0; }
// The road surcharge is the sum of three entries, shown as Qs, Qq and Qx in the legend.
double SurchargeSum() {
  const double* q = EarthPressure.Surcharge;
  return q[0] + q[1] + q[2];
}

}  // namespace

void BoxSection50(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  const std::string pu = PressureText();
  f.WriteTitle(2, m, "踏掛版");
  f.WriteColumns(m, "ｗ@_{  }", c, "：踏掛版に作用する分布荷重" + pu);
  f.WriteColumns(m, "γ@_{p }", c, "：舗装部単位体積当たり重量" + CRleafFile::UnitWeight(ReportUnits()));
  f.WriteColumns(m, "γ@_{s }", c, "：盛土部単位体積当たり重量" + CRleafFile::UnitWeight(ReportUnits()));
  f.WriteColumns(m, "ｈ@_{p }", c, "：舗装部厚（m）");
  f.WriteColumns(m, "ｈ@_{s }", c, "：盛土部厚（m）");
  f.WriteColumns(m, "ｗ@_{1 }", c, "：踏掛版自重" + pu);
  for (int s = 0; s < kApproachSlabSides; ++s) {
    if (!Present(s)) continue;
    // Each present side gets one line that states whether its own weight is considered and gives
    // the weight actually used at column 37.
    f.WriteColumns(m, "", c,
                   std::string("　　") + (s == 0 ? "左" : "右") + "側（考慮" +
                       (ApproachSlab[s].SlabWeightOn == 1 ? "する" : "しない") + "）",
                   37, "＝" + CRleafFile::Fmt("%7.3lf", SlabSelfWeight(s)) + pu);
  }
  f.WriteColumns(m, "ｗ@_{2 }", c, "：路面上載荷重" + pu);
  f.WriteColumns(m, "  @_{  }", c,
                 CRleafFile::Fmt("　＝ Ｑ@_{s }＋Ｑ@_{q }＋Ｑ@_{x } ＝ %.3lf", SurchargeSum()) +
                     UnitPairPressure[ReportUnits()]);
  f.WriteColumns(16, "Ｑ@_{s }", 20, "：雪による荷重" + pu);
  f.WriteColumns(16, "Ｑ@_{q }", 20, "：群集による荷重" + pu);
  f.WriteColumns(16, "Ｑ@_{x }", 20, "：その他の上載荷重" + pu);
  f.WriteColumns(m, "Ｌ@_{  }", c, "：支間長（m）");
  f.WriteColumns(m, "  @_{  }", c, "　＝ 0.7×Ｌ@_{o }（m）");
  f.WriteColumns(16, "Ｌ@_{o }", 20, "：踏掛版の長さ（m）");
  f.WriteColumns(m, "ｌ@_{x }", c, "：支点反力作用位置から側壁軸線までの距離（m）");
  f.BlankLines(1);

  const double* g = MatUnitWeight.Gamma;
  f.WriteEquation(m, "ｗ_{  } ＝ ｗ_{1}＋ｗ_{2}＋γ_{p}･ｈ_{p}＋γ_{s}･ｈ_{s}");
  for (int s = 0; s < kApproachSlabSides; ++s) {
    if (!Present(s)) continue;
    // Substitutes w = w1 + w2 + γp·hp + γs·hs. Pavement and fill thicknesses and unit weights are
    // shared by both sides, so only w1 can differ; the result line is the stored DeadLoad.
    f.WriteEquation(m, std::string(s == 0 ? "左側　ｗ_{l }" : "右側　ｗ_{r }") +
                           CRleafFile::Fmt4(" ＝ %6.3lf＋%5.3lf＋%5.3lf×%5.3lf", SlabSelfWeight(s), SurchargeSum(), g[0],
                                            EarthPressure.PavementThick) +
                           CRleafFile::Fmt2("＋%5.3lf×%5.3lf", g[1], EarthPressure.FillThick));
    f.WriteEquation(m, "　　　　_{  } " + Value(GenLoad[s].DeadLoad) + PressureEq());
  }
  f.BlankLines(1);
  f.WriteText(6, "１）支点反力");
  f.WriteEquation(m, "Ｒ_{f } ＝ @frac{1}{2}･ｗ･Ｌ");
  for (int s = 0; s < kApproachSlabSides; ++s) {
    if (!Present(s)) continue;
    // A simple span under uniform w gives R = w·L/2; 30.0 × 4.2 / 2 = 63.0.
    f.WriteEquation(m, std::string(s == 0 ? "左側　Ｒ_{fl} " : "右側　Ｒ_{fr} ") +
                           CRleafFile::Fmt2("＝ @frac{1}{2}×%.3lf×%.3lf", GenLoad[s].DeadLoad, GenLoad[s].Span));
    f.WriteEquation(m, "　　　　_{  } " + Value(GenLoad[s].DeadReaction) + LineLoad());
  }
  f.BlankLines(1);
  f.WriteText(6, "２）曲げモーメント");
  f.WriteEquation(m, "Ｍ_{f } ＝ Ｒ_{f }･ｌ_{x }");
  for (int s = 0; s < kApproachSlabSides; ++s) {
    if (!Present(s)) continue;
    const GenLoadRecord& r = GenLoad[s];
    // Lever and moment for each side sit in the L or R fields of that side's record.
    const double lever = s == 0 ? r.LeverL : r.LeverR;
    const double moment = s == 0 ? r.DeadMomentL : r.DeadMomentR;
    f.WriteEquation(m, std::string(s == 0 ? "左側　Ｍ_{fl} " : "右側　Ｍ_{fr} ") +
                           CRleafFile::Fmt2("＝ %.3lf×%.3lf", r.DeadReaction, lever));
    f.WriteEquation(m, "　　　　_{  } " + Value(moment) + MomentPerM());
  }
}

void BoxSection51(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  f.WriteTitle(2, m, "踏掛版受台自重");
  f.WriteColumns(m, "γ@_{c }", c, "：鉄筋コンクリートの単位体積当たり重量" + CRleafFile::UnitWeight(ReportUnits()));
  f.WriteColumns(m, "ｈ@_{2 }", c, "：受台高（m）");
  f.WriteColumns(m, "ｈ@_{3 }", c, "：受台テーパー長（m）");
  f.WriteColumns(m, "ｂ@_{  }", c, "：受台幅（m）");
  f.WriteColumns(m, "ｌ@_{x }", c, "：受台重心位置から側壁軸線までの距離（m）");
  f.BlankLines(1);
  f.WriteText(6, "１）受台自重");
  f.WriteEquation(m, "Ｐ_{u } ＝ @frac{1}{2}･(2･ｈ_{2 }＋ｈ_{3 })･ｂ･γ_{c }");
  // Only the slabs that exist: an absent slab has no seat.
  for (int s = 0; s < kApproachSlabSides; ++s) {
    if (!Present(s)) continue;
    const ApproachSlabRecord& a = ApproachSlab[s];
    const char* side = s == 0 ? "左側" : "右側";
    const char* sub = s == 0 ? "ul" : "ur";
    // SeatWeight 1 shows the substituted trapezoid weight (2·h2+h3)/2 · b · Gamma[3]; h2 0.4, h3
    // 0.2, b 0.5 and γ 24.5 give 6.125. Otherwise only the stored force is printed, without
    // substitution.
    if (a.SeatWeight == 1) {
      f.WriteEquation(m, std::string(side) + "：考慮する");
      f.WriteEquation(m, std::string("　Ｐ_{") + sub + "} ＝ @frac{1}{2}" +
                             CRleafFile::Fmt4("×(2×%.3lf＋%.3lf)×%.3lf×%.2lf", a.SeatH1, a.SeatH2, a.SeatLen,
                                              MatUnitWeight.Gamma[3]));
      f.WriteEquation(m, "　　_{  } " + Value(GenLoad[s].SeatForce) + LineLoad());
    } else {
      f.WriteEquation(m, std::string(side) + "：考慮しない");
      f.WriteEquation(m, std::string("　Ｐ_{") + sub + "} " + Value(GenLoad[s].SeatForce) + LineLoad());
    }
  }
  f.BlankLines(1);
  f.WriteText(6, "２）曲げモーメント");
  f.WriteEquation(m, "Ｍ_{u } ＝ Ｐ_{u }･ｌ_{x }");
  for (int s = 0; s < kApproachSlabSides; ++s) {
    if (!Present(s)) continue;
    const GenLoadRecord& r = GenLoad[s];
    f.WriteEquation(m, std::string(s == 0 ? "左側　Ｍ_{ul} " : "右側　Ｍ_{ur} ") +
                           CRleafFile::Fmt2("＝ %.3lf×%.4lf", r.SeatForce, s == 0 ? r.SeatLeverL : r.SeatLeverR));
    f.WriteEquation(m, "    　  _{  } " + Value(s == 0 ? r.SeatMomentL : r.SeatMomentR) + MomentPerM());
  }
}

}  // namespace vek
