// Chapter 14 of the box report, shear stresses: the shear stress at every shear check
// position against the concrete's allowable tau_a1 alpha and the upper limit tau_a2, with the
// results tree's verdict (30) and, when the
// allowable is raised for the axial compressive force, how the concrete's allowable is built
// (54) with the quantities of every position (55, 56).  Every value is the shear check's own.
#include <cmath>
#include <string>
#include <vector>

#include "calc/design/ShearCheck.h"
#include "model/CheckMethod.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/ResultPredicates.h"
#include "model/StringTable.h"
#include "report/VerdictNotes.h"
#include "report/box/BoxCheckSections.h"
#include "report/box/LabelTables.h"
#include "report/box/BoxStressLists.h"
#include "report/box/ShearPositionRows.h"

namespace vek {

namespace {

// Labels of the shear position ids 0..19 (corner nodes) and 20..39 (second positions).
const char* const kNodeLabels[10] = {"左　節　点", "右　節　点", "左中壁節点", "？", "右中壁節点",
                                     "？",         "上　節　点", "下　節　点", "上　節　点", "下　節　点"};
const char* const k2dLabels[10] = {"左節点２ｄ", "右節点２ｄ", "左中壁２ｄ", "左中壁２ｄ", "右中壁２ｄ",
                                   "右中壁２ｄ", "上節点２ｄ", "下節点２ｄ", "上節点２ｄ", "下節点２ｄ"};

std::string ShearLabel(const ShearPositionList& l, int i) {
  const int z = ShearPosAt(l.Variant, i);
  const bool middle2 = l.Cells == 2;
  if (z < 20) {
    if (middle2 && (z == 2 || z == 12)) return "中 壁 節点";
    return kNodeLabels[z % 10];
  }
  const bool middleWall = middle2 && (z == 22 || z == 23 || z == 32 || z == 33);
  if (cndC.swShearPos[1] == 1) return middleWall ? "中 壁 ２ｄ" : k2dLabels[z % 10];
  if (cndC.swShearPos[2] == 1) return middleWall ? "中 壁 ｈ/2" : std::string(k2dLabels[z % 10]).substr(0, 6) + "ｈ/2";
  return FullWidthNumeralAt(i);
}

// Under increase method 2 (NEXCO 1992) the allowable is raised by CN alone, with half the
// moment ratio; methods 1 and 3 multiply Cpt, Ce and CN.  The page states the formula of the
// method the check used and only its factors, so that every tau_a can be worked out again.
bool FactorsOfNexco1992() { return cndC.IncreaseMethod == 2; }

}  // namespace

void BoxSection30(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const int conv = GetUnitSystem();
  if (ReportState.OutputBendDetail) {
    WriteBendingStressDetail(w, call.Margin);
    w.PageBreaks(1);
  }
  if (AllCaseBendingListWanted()) {
    WriteAllCaseBendingList(w, 5);
    w.PageBreaks(1);
  }
  w.WriteTitle(2, 0, "せん断応力度");
  w.BlankLines(1);
  w.WriteEquation(call.Margin, std::string("τ_{  } ＝ @frac{|Ｓ|}{ｂ･ｄ}") +
                                   (conv ? "･1000（kgf/cm^{2}）" : "･10^{-3}（N/mm^{2}）"));
  w.BlankLines(1);
  w.WriteText(60, std::string("ｂ：部材幅") + (conv ? "（100.0 cm）" : "（1.000 m）"));
  const ShearPositionList l = CurrentShearPositions();
  if (l.Variant < 0) return;  // no shear check position chosen
  // Both allowables stand side by side, so that the page shows which one decides: up to
  // tau_a1 alpha the concrete carries the shear alone, above tau_a2 nothing does.
  w.InitChart({10, 12, 12, 12, 14, 12, 12, 8}, l.Count + 3);
  for (int c = 1; c <= 7; ++c) w.SetVerticalRules(c, c == 6 ? 1 : -1, -1, 1);
  w.SetHorizontalRules(1, 5, 7, 1);
  static const char* const kRow0[] = {"部材名称", "照査", "せん断力", "有効高さ", "せん断応力度", "許容応力度", "", "判定"};
  static const char* const kRow1[] = {"", "位置", "Ｓ", "ｄ", "τ", "τ@_{a1}･α", "τ@_{a2}", ""};
  for (int c = 0; c < 8; ++c) {
    if (*kRow0[c]) w.SetCell(c, 0, kRow0[c], AlignCenter, c == 5 ? 6 : -1);
    if (*kRow1[c]) w.SetCell(c, 1, kRow1[c], AlignCenter);
  }
  const char* stress = conv ? "（kgf/cm@^{2}）" : "（N/mm@^{2}）";
  w.SetCell(2, 2, CRleafFile::UnitForce(conv), AlignCenter);
  w.SetCell(3, 2, conv ? "（cm）" : "（m）", AlignCenter);
  for (int c = 4; c <= 6; ++c) w.SetCell(c, 2, stress, AlignCenter);
  ShearPositionRows(w, l, 3, false);
  const char* depthFormat = conv ? "%3.1lf" : (GetDesignStandard() == 2 ? "%6.4lf" : "%5.3lf");
  const char* stressFormat = conv ? "%4.2lf" : "%5.3lf";
  VerdictNotes notes;
  for (int i = 0; i < l.Count; ++i) {
    int s = 0;
    const ShearBlock& b = ShearResult.Block[ShearBlockAndSlot(l, i, s)];
    const int row = i + 3;
    w.SetCell(1, row, ShearLabel(l, i), AlignCenter);
    w.SetCell(2, row, CRleafFile::Fmt(conv ? "%4.2lf" : "%3.1lf", b.Shear[s]), AlignRight);
    w.SetCell(3, row, CRleafFile::Fmt(depthFormat, b.EffectiveDepth[s]), AlignRight);
    w.SetCell(4, row, CRleafFile::Fmt(stressFormat, b.ShearStress[s]), AlignRight);
    w.SetCell(5, row, CRleafFile::Fmt(stressFormat, b.AllowShearConcrete[s]), AlignRight);
    w.SetCell(6, row, CRleafFile::Fmt(stressFormat, b.AllowShearUpper[s]), AlignRight);
    // The verdict of the results tree, position by position.
    const int verdict = ShearPositionVerdict(ShearValuesAt(b, s), s);
    notes.AddShear(verdict);
    w.SetCell(7, row, ShearVerdictText(verdict), AlignCenter);
  }
  w.WriteChart(call.Margin);
  notes.Write(w, call.Margin);
  // Without the items of the axial allowable the all-case list follows the shear table here.
  if (!ShearAxialAllowableItems() && AllCaseShearListWanted()) WriteAllCaseShearList(w, call.Margin);
}

void BoxSection54(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const int conv = GetUnitSystem();
  const bool cnOnly = FactorsOfNexco1992();
  const std::string stress = conv ? "（kgf/cm@^{2}）" : "（N/mm@^{2}）";
  const std::string moment = conv ? "（tf･m）" : "（kN･m）";
  const std::string force = conv ? "（tf）" : "（kN）";
  w.WriteText(6, "（１）コンクリートのみでせん断力を負担する場合");
  w.BlankLines(1);
  w.WriteColumns(call.Margin, "τ@_{a }", call.Col2,
                 std::string(cnOnly ? "＝ τ@_{a1}･Ｃ@_{N }  " : "＝ τ@_{a1}･Ｃ@_{pt}･Ｃ@_{e }･Ｃ@_{N }  ") + stress);
  w.BlankLines(1);
  w.WriteColumns(16, "τ@_{a1}", 20, "：軸方向圧縮力がなく、コンクリートのみでせん断力を負担する場合");
  w.WriteText(20, "　の許容せん断応力度");
  w.WriteText(20, CRleafFile::Fmt("＝ %.2lf", AllowStress.TauA1) + stress);
  w.BlankLines(1);
  if (!cnOnly) {
    w.WriteColumns(16, "Ｃ@_{pt}", 20, "：軸方向引張鉄筋比ptに関する補正係数");
    w.WriteText(16, "       軸方向引張鉄筋比pt(%)    0.1      0.2       0.3       0.5        1.0以上");
    w.WriteText(16, "                Cpt             0.7      0.9       1.0       1.2        1.5");
    w.BlankLines(1);
    w.WriteColumns(16, "Ｃ@_{e }", 20, "：有効高dに関する補正係数");
    w.WriteText(16, "       有効高d(mm)　    300以下　1000　    3000　    5000　    10000以上");
    w.WriteText(16, "          Ce             1.4      1.0       0.7       0.6        0.5");
    w.BlankLines(1);
  }
  w.WriteColumns(16, "Ｃ@_{N }", 20, "：軸方向圧縮力による補正係数");
  // The check takes the magnitude of the moment; an axial tension (Mo <= 0) gives CN = 1.
  w.WriteEquation(20, cnOnly ? "Ｃ_{N } ＝ 1＋@frac{Ｍ_{o }}{2･|Ｍ|} ≦ 2.0" : "Ｃ_{N } ＝ 1＋@frac{Ｍ_{o }}{|Ｍ|} ≦ 2.0");
  w.WriteText(20, "（軸方向力が引張力のとき Ｃ@_{N } ＝ 1.0）");
  w.WriteColumns(24, "Ｍ@_{o }", 28, "：軸方向圧縮力によりコンクリートの応力度が部材引張縁で");
  w.WriteColumns(24, "  @_{  }", 28, "　０となる曲げモーメント" + moment);
  w.WriteEquation(28, "Ｍ_{o } ＝ @frac{Ｎ}{Ａ_{c }}･@frac{Ｉ_{c }}{ｙ}");
  w.WriteColumns(24, "Ｍ@_{  }", 28, "：部材に作用する曲げモーメント" + moment);
  w.WriteColumns(24, "Ｎ@_{  }", 28, "：部材断面に作用する軸方向圧縮力" + force);
  w.WriteColumns(24, "Ｉ@_{c }", 28, "：部材断面の図心軸に関する断面二次モーメント（m@^{4 }）");
  w.WriteColumns(24, "ｙ@_{  }", 28, "：部材断面の図心より部材引張縁までの距離（m）");
  w.BlankLines(1);
}

void BoxSection55(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const int conv = GetUnitSystem();
  const ShearPositionList l = CurrentShearPositions();
  if (l.Variant < 0) return;
  w.InitChart({10, 6, 11, 11, 10, 10, 10, 11}, l.Count + 2);
  for (int c = 1; c <= 7; ++c) w.SetVerticalRules(c, -1, -1, 1);
  static const char* const kRow0[] = {"部材名称", "照査", "Ｍ", "Ｎ", "Ａ@_{c}", "Ｉ@_{c}", "ｙ", "Ｍ@_{o}"};
  const char* moment = conv ? "（tf･m）" : "（kN･m）";
  const char* const row1[] = {"", "位置", moment, conv ? "（tf）" : "（kN）", "（m@^{2}）", "（m@^{4}）", "（m）", moment};
  for (int c = 0; c < 8; ++c) {
    w.SetCell(c, 0, kRow0[c], AlignCenter);
    if (*row1[c]) w.SetCell(c, 1, row1[c], AlignCenter);
  }
  ShearPositionRows(w, l, 2, false);
  for (int i = 0; i < l.Count; ++i) {
    int s = 0;
    const ShearBlock& b = ShearResult.Block[ShearBlockAndSlot(l, i, s)];
    const int row = i + 2;
    w.SetCell(1, row, CRleafFile::FmtInt("%d", i + 1), AlignCenter);
    // Enough digits that Mo = N Ic / (Ac y), and CN from M and Mo, can be worked out again
    // from the page: forces in tf and tf･m, a tenth of kN and kN･m, take one decimal more.
    // The section is one metre wide: its area is its height times 1 m.
    const char* force = conv ? "%.4lf" : "%.3lf";
    w.SetCell(2, row, CRleafFile::Fmt(force, b.Moment[s]), AlignRight);
    w.SetCell(3, row, CRleafFile::Fmt(force, b.AxialForce[s]), AlignRight);
    w.SetCell(4, row, CRleafFile::Fmt("%.4lf", b.Height[s] * 1.0), AlignRight);
    w.SetCell(5, row, CRleafFile::Fmt("%.6lf", b.Inertia[s]), AlignRight);
    w.SetCell(6, row, CRleafFile::Fmt("%.4lf", b.FibreDistance[s]), AlignRight);
    w.SetCell(7, row, CRleafFile::Fmt(force, b.MomentM0[s]), AlignRight);
  }
  w.WriteChart(call.Margin);
  w.BlankLines(1);
}

void BoxSection56(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const int conv = GetUnitSystem();
  const ShearPositionList l = CurrentShearPositions();
  if (l.Variant < 0) return;
  const bool cnOnly = FactorsOfNexco1992();
  const char* stress = conv ? "（kgf/cm@^{2}）" : "（N/mm@^{2}）";
  // Columns: position, then d, CN, Ce, Cpt (methods 1, 3) or CN alone (method 2), then the
  // increase factor alpha the check used and tau_a = tau_a1 alpha.
  std::vector<const char*> head = {"部材名称", "照査"};
  if (cnOnly) {
    head.insert(head.end(), {"Ｃ@_{N }", "α", "τ@_{a }"});
    w.InitChart({10, 6, 10, 10, 12}, l.Count + 2);
  } else {
    head.insert(head.end(), {"ｄ@_{  }", "Ｃ@_{N }", "Ｃ@_{e }", "Ｃ@_{pt}", "α", "τ@_{a }"});
    w.InitChart({10, 6, 10, 10, 10, 10, 10, 12}, l.Count + 2);
  }
  const int columns = static_cast<int>(head.size());
  for (int c = 1; c < columns; ++c) w.SetVerticalRules(c, -1, -1, 1);
  for (int c = 0; c < columns; ++c) w.SetCell(c, 0, head[c], AlignCenter);
  w.SetCell(1, 1, "位置", AlignCenter);
  if (!cnOnly) w.SetCell(2, 1, conv ? "（cm）" : "（m）", AlignCenter);
  w.SetCell(columns - 1, 1, stress, AlignCenter);
  ShearPositionRows(w, l, 2, false);
  bool entered = false;
  for (int i = 0; i < l.Count; ++i) {
    int s = 0;
    const ShearBlock& b = ShearResult.Block[ShearBlockAndSlot(l, i, s)];
    const int row = i + 2;
    w.SetCell(1, row, CRleafFile::FmtInt("%d", i + 1), AlignCenter);
    int c = 2;
    if (!cnOnly) w.SetCell(c++, row, CRleafFile::Fmt(conv ? "%3.1lf" : "%5.3lf", b.EffectiveDepth[s]), AlignRight);
    w.SetCell(c++, row, CRleafFile::F3(b.FactorN[s]), AlignRight);
    if (!cnOnly) {
      w.SetCell(c++, row, CRleafFile::F3(b.FactorE[s]), AlignRight);
      w.SetCell(c++, row, CRleafFile::F3(b.FactorPt[s]), AlignRight);
    }
    w.SetCell(c++, row, CRleafFile::F3(b.IncreaseFactor[s]), AlignRight);
    w.SetCell(c, row, CRleafFile::Fmt(conv ? "%4.2lf" : "%5.3lf", b.AllowShearConcrete[s]), AlignRight);
    // An increase factor typed in the shear-stress dialog replaces the product of the factors.
    const double product = cnOnly ? b.FactorN[s] : b.FactorPt[s] * b.FactorE[s] * b.FactorN[s];
    if (std::fabs(b.IncreaseFactor[s] - product) > 0.0005) entered = true;
  }
  w.WriteChart(call.Margin);
  w.WriteText(call.Margin, std::string("τ@_{a } ＝ τ@_{a1}･α、 α ＝ ") +
                               (cnOnly ? "Ｃ@_{N }" : "Ｃ@_{pt}･Ｃ@_{e }･Ｃ@_{N }") +
                               (entered ? "（割増し係数を入力した位置はその値）" : ""));
  if (AllCaseShearListWanted()) WriteAllCaseShearList(w, call.Margin);
}

}  // namespace vek
