// Chapter 12 of the box report, allowable bearing capacity: per earth-pressure case and load
// case the bearing formula with its numbers and the check Qa >= V with the stored verdict of
// the bearing check, then the legend of its symbols.
#include <string>

#include "calc/design/BearingCheck.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "report/box/BoxCheckSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/LabelTables.h"

namespace vek {

namespace {

std::string F3(double x) { return CRleafFile::F3(x); }
std::string F1(double x) { return CRleafFile::F1(x); }

// The formula, the check and the legend of one case, from column M.
void WriteBearingCase(CRleafFile& w, int M, int K, int m) {
  const int L = M + 4, T = L + 6;
  const int conv = GetUnitSystem() ? 1 : 0;
  const BearingCaseResult& r = BearingResult[K][m];
  const double V = GroundReaction[K][m].SumV;
  const std::string unit = UnitPairLineLoad[conv];
  const std::string pressure = UnitPairPressure[conv];
  const std::string weight = UnitPairWeight[conv];
  const int choice = DirectFound.BearingCheck;
  // The verdict is the bearing check's own; a case it could not compute has failed.
  const bool ok = r.BearingOk == 1 && r.Status == kBearingComputed;
  const std::string sign = ok ? "≧ " : "＜ ";
  const std::string verdict = ok ? "･･･ ＯＫ" : "･･･ ＯＵＴ";
  if (choice == 2) {
    w.WriteEquation(M, "Ｑ_{u}＝Ａ_{e}・@{α・κ・ｃ・Ｎ_{c}・Ｓ_{c}＋κ・ｑ・Ｎ_{q}・Ｓ_{q}＋@frac{1}{2}・γ_{1}・β・Ｂ_{e}・Ｎ_{r}・Ｓ_{r}@}");
    w.WriteEquation(M, "　_{ }＝" + F3(r.EffectiveArea) + "×@{" + F1(r.ShapeFactorAlpha) + "×" +
                           F3(r.EmbedmentFactor) + "×" + F3(DirectFound.Cohesion) + "×" + F3(r.FactorNc) + "×" +
                           F3(r.SizeFactorSc) + "＋" + F3(r.EmbedmentFactor) + "×" + F3(r.Overburden) + "×" +
                           F3(r.FactorNq) + "×" + F3(r.SizeFactorSq));
    w.WriteEquation(M, "　_{ }　＋@frac{1}{2}×" + F3(r.SupportUnitWeight) + "×" + F1(r.ShapeFactorBeta) + "×" +
                           F3(r.EffectiveLoadWidth) + "×" + F3(r.FactorNgamma) + "×" + F3(r.SizeFactorSgamma) + "@}");
    w.WriteEquation(M, "　_{ }＝" + F3(r.UltimateBearing) + unit);
    w.BlankLines(1);
    w.WriteEquation(M, "Ｑ_{a}＝@frac{Ｑ_{u}}{ｎ}≧Ｖ");
    w.WriteEquation(M, "　_{ }＝@frac{" + F3(r.UltimateBearing) + "}{" + F1(DirectFound.SafetyN) + "}＝" +
                           F3(r.AllowableBearing) + unit + sign + F3(V) + unit + verdict);
  } else {
    w.WriteEquation(M, "Ｑ_{a}≧Ｖ");
    w.WriteEquation(M, "　_{ }＝" + F3(r.AllowableBearing) + unit + sign + F3(V) + unit + verdict);
  }
  // Why a case the check could not compute has failed, in the engineer's terms.
  if (r.Status == kBearingNoEffectiveWidth)
    w.WriteText(M, "荷重の合力が基礎底面の外にあり、有効載荷幅Ｂ@_{e}が０以下のため支持力照査を満足しない");
  else if (r.Status == kBearingOutsideChart)
    w.WriteText(M, "荷重の傾斜またはせん断抵抗角が支持力係数の図表の範囲外のため支持力照査を満足しない");
  else if (r.Status == kBearingNoSafetyFactor)
    w.WriteText(M, "安全率が０以下のため支持力照査を満足しない");
  w.BlankLines(1);

  w.WriteColumns(L, "Ｑ@_{a}  ", T, "：基礎底面の許容支持力" + unit);
  if (choice != 1) {
    w.WriteColumns(L, "Ｑ@_{u}  ", T, "：荷重の偏心傾斜、支持力係数の寸法効果を考慮した地盤の極限支持力" + unit);
    w.WriteColumns(L, "ｎ@_{ }  ", T, "：安全率＝" + F1(DirectFound.SafetyN));
  }
  w.WriteColumns(L, "Ｖ@_{ }  ", T, "：基礎底面に作用する鉛直力＝" + F3(V) + unit);
  if (choice == 1) return;
  const bool entered = DirectFound.InputDf == 1;
  w.WriteColumns(L, "Ａ@_{e}  ", T, "：有効載荷面積＝" + F3(r.EffectiveArea) + "（m@^{2}）");
  w.WriteColumns(L, "ｃ@_{ }  ", T, "：地盤の粘着力＝" + F3(DirectFound.Cohesion) + pressure);
  w.WriteColumns(L, "ｑ@_{ }  ", T, "：上載荷重" + pressure);
  w.WriteText(T, "　＝γ@_{2}・Ｄ@_{f}＝" + F3(r.Overburden) + pressure);
  // The unit weights with the groundwater remark are too long for one line: their value goes
  // on a line of its own, as those of q, Be and kappa.
  w.WriteColumns(L, "γ@_{1}  ", T, "：支持地盤の単位重量（但し地下水位以下では水中単位重量とする）");
  w.WriteText(T, "　＝" + F3(r.SupportUnitWeight) + weight);
  if (entered) {
    w.WriteColumns(L, "γ@_{2}  ", T, "：根入れ地盤の単位重量（入力値）＝" + F3(r.EmbedmentUnitWeight) + weight);
  } else {
    w.WriteColumns(L, "γ@_{2}  ", T, "：根入れ地盤の単位重量（但し地下水位以下では水中単位重量とする）");
    w.WriteText(T, "　＝" + F3(r.EmbedmentUnitWeight) + weight);
  }
  w.WriteColumns(L, "Ｄ@_{f}  ", T,
                 std::string("：基礎の有効根入れ深さ") + (entered ? "（入力値）" : "") + "＝" + F3(r.EmbedmentDepth) + "（m）");
  w.WriteColumns(L, "Ｂ@_{e}  ", T, "：荷重の偏心を考慮した基礎の有効載荷幅（m）");
  w.WriteText(T, "　＝Ｂ－2ｅ@_{B}＝" + F3(r.EffectiveLoadWidth) + "（m）");
  w.WriteColumns(L, "Ｂ@_{ }  ", T, "：基礎幅＝" + F3(GetTotalWidth(0)) + "（m）");
  w.WriteColumns(L, "ｅ@_{B}  ", T, "：荷重の偏心量＝" + F3(r.Eccentricity) + "（m）");
  w.WriteColumns(L, "α@_{ }  ", T, "：基礎の形状係数（帯状）＝" + F1(r.ShapeFactorAlpha));
  w.WriteColumns(L, "β@_{ }  ", T, "：基礎の形状係数（帯状）＝" + F1(r.ShapeFactorBeta));
  w.WriteColumns(L, "κ@_{ }  ", T, "：根入れ効果に対する割り増し係数");
  w.WriteText(T, "　＝1＋0.3・(Ｄ@_{f}'/Ｂ@_{e})＝" + F3(r.EmbedmentFactor));
  w.WriteColumns(L, "Ｄ@_{f}'  ", T,
                 "：支持地盤あるいは支持地盤と同程度良好な地盤に根入れした深さ＝" + F3(DirectFound.DfPrime) + "（m）");
  w.WriteColumns(L, "tanθ@_{ }", T, "：荷重の傾斜＝" + F3(r.LoadInclination));
  w.WriteColumns(L, "φ@_{ }", T, "：地盤のせん断抵抗角＝" + F1(EarthPressure.Phi) + "（度）");
  static const char* const kN[] = {"Ｎ@_{c}  ", "Ｎ@_{q}  ", "Ｎ@_{r}  "};
  static const char* const kS[] = {"Ｓ@_{c}  ", "Ｓ@_{q}  ", "Ｓ@_{r}  "};
  const double n[] = {r.FactorNc, r.FactorNq, r.FactorNgamma};
  const double s[] = {r.SizeFactorSc, r.SizeFactorSq, r.SizeFactorSgamma};
  for (int k = 0; k < 3; ++k) w.WriteColumns(L, kN[k], T, "：荷重の傾斜を考慮した支持力係数＝" + F3(n[k]));
  for (int k = 0; k < 3; ++k) w.WriteColumns(L, kS[k], T, "：支持力係数の寸法効果に関する補正係数＝" + F3(s[k]));
}

}  // namespace

void BoxSection96(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const int K = call.Arg1, m = call.Arg2;
  if (K < 0 || K >= kEarthCaseMax || m < 0 || m >= kLoadCaseMax) return;
  const int M = call.Col2;
  // The case is a group from its heading to the end of its legend: a page it goes on to
  // carries its heading again.
  BeginLoadCaseGroup(w, call.State, K == 0 && m == 0 ? 12 : 0, FullWidthNumeralAt(K), FullWidthNumeralAt(m),
                     LoadCase.CaseName[m]);
  WriteBearingCase(w, M, K, m);
  w.EndText();
}

}  // namespace vek
