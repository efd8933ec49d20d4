// Chapter 15 of the box report, stirrups: how the stirrup area follows from the shear the
// concrete cannot carry (57), and per shear check position the concrete share, the stirrup
// share, the shear stresses and the stirrup area of each candidate spacing (58).  When the
// stirrup range is calculated, the range of every position and the shear-force curves of the
// spans it was read from follow.  Every value is the stirrup calculation's own.
//
// Forces are kN (SI) or tf (conventional), stresses N/mm2 or kgf/cm2, stirrup areas mm2 or
// cm2, spacings mm (shown in cm in conventional units), ranges and distances m.
#include <string>

#include "calc/design/ShearCheck.h"
#include "calc/design/StirrupCheck.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/SectionVocabulary.h"
#include "model/ResultPredicates.h"
#include "model/StringTable.h"
#include "report/VerdictNotes.h"
#include "report/box/BoxDetailSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/ShearPositionRows.h"

namespace vek {

int StirrupChapterNeeded() {
  return StirrupCond.StirrupCalc != 0 && (HasStirrupArea(0) || HasStirrupArea(1)) ? 1 : 0;
}

namespace {

constexpr const char* kNotNeeded = "―――";

struct StirrupUnits {
  const char* Area;
  const char* Length;
  const char* Force;       // of the formulas (N, kgf)
  const char* TableForce;  // of the table columns (kN, tf)
  const char* Stress;
};

StirrupUnits UnitsOf(int conventional) {
  if (conventional) return {"（cm@^{2}）", "（cm）", "（kgf）", "(tf)", "（kgf/cm@^{2}）"};
  return {"（mm@^{2}）", "（mm）", "（N）", "(kN)", "（N/mm@^{2}）"};
}

// The chart style of the wide stirrup table: the report's table font at 8 points, so that
// eleven columns fit the page; the previous chart style comes back when the object goes.
class SmallChartFont {
 public:
  explicit SmallChartFont(CRleafFile& w) : w_(w) {
    CFontStyle style = w.GetStyle(StyleChart);
    style.FontSize = 8.0;
    previous_ = w_.SwapStyle(StyleChart, style);
  }
  ~SmallChartFont() { w_.SwapStyle(StyleChart, previous_); }
  SmallChartFont(const SmallChartFont&) = delete;
  SmallChartFont& operator=(const SmallChartFont&) = delete;

 private:
  CRleafFile& w_;
  CFontStyle previous_;
};

double AreaSum(const ShearBlock& b, int slot) {
  double sum = 0.0;
  for (int k = 0; k < kStirrupSpacings; ++k) sum += b.StirrupArea[slot][k];
  return sum;
}

void WriteStirrupRange(CRleafFile& w, int indent) {
  w.PageBreaks(1);
  w.WriteTitle(2, 0, "スターラップ補強範囲");
  w.WriteText(indent, "補強範囲はコンクリートが負担するせん断力と設計せん断力の交点位置に");
  w.WriteText(indent, "有効高を加えた長さとする。");
  w.WriteText(indent, "　補強範囲 = Ｌ@_{a } + ｄ");
  w.WriteText(indent, "　ここに、");
  for (const char* line : {"Ｌ@_{a }：隅角部からコンクリートが負担するせん断力と設計せん断力の交点までの長さ",
                           "ｄ@_{  }：着目部材の有効高", "Ｌ@_{b }：付根部材の内面からの補強範囲",
                           "ｃ@_{  }：付根部材の内側主鉄筋かぶり",
                           "Ｌ@_{c }：付根部材の内側主鉄筋からの補強範囲"})
    w.WriteText(indent + 12, line);
  w.WriteLine("");
  const ShearPositionList l = CurrentShearPositions();
  if (l.Variant < 0) return;
  w.InitChart({10, 6, 12, 12, 12, 12, 12}, l.Count + 3);
  for (int c = 1; c <= 6; ++c) w.SetVerticalRules(c, -1, -1, 1);
  static const char* const kHeader[3][7] = {
      {"部材名称", "照査", "交点位置", "有効高", "補強範囲", "かぶり", "補強範囲"},
      {"", "位置", "Ｌ@_{a}", "ｄ", "Ｌ@_{b}", "ｃ", "Ｌ@_{c}"},
      {"", "", "(m)", "(m)", "(m)", "(m)", "(m)"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 7; ++c)
      if (*kHeader[r][c]) w.SetCell(c, r, kHeader[r][c], AlignCenter);
  ShearPositionRows(w, l, 3, true);
  for (int i = 0; i < l.Count; ++i) {
    int slot = 0;
    const int block = ShearBlockAndSlot(l, i, slot);
    const int row = i + 3;
    if (!ShearSlotHasTensionBars(slot)) {
      for (int c = 2; c < 7; ++c) w.SetCell(c, row, kNoTensionBarsText, AlignCenter);
    } else if (AreaSum(ShearResult.Block[block], slot) > 1e-6) {
      const double* v = StirrupRangeResult.Values[block][slot];
      for (int k = 0; k < 5; ++k) w.SetCell(2 + k, row, CRleafFile::F4(v[k]), AlignRight);
    } else {
      for (int c = 2; c < 7; ++c) w.SetCell(c, row, kNotNeeded, AlignCenter);
    }
  }
  w.WriteChart(indent);
}

// Span names of the curve tables, in the order of the member groups' spans.
const char* SpanName(int cells, int k) {
  static const char* const kOne[] = {"頂版", "底版", "左側壁", "右側壁"};
  static const char* const kTwo[] = {"左頂版", "右頂版", "左底版", "右底版", "左側壁", "右側壁", "中壁"};
  static const char* const kThree[] = {"左頂版", "中頂版", "右頂版", "左底版", "中底版",
                                       "右底版", "左側壁", "右側壁", "左中壁", "右中壁"};
  if (cells == 3) return k >= 0 && k < 10 ? kThree[k] : "";
  if (cells == 2) return k >= 0 && k < 7 ? kTwo[k] : "";
  return k >= 0 && k < 4 ? kOne[k] : "";
}

void WriteShearCurveTable(CRleafFile& w, int indent, int span, const std::string& name, const char* force) {
  const ShearDetailSpan& first = ShearDetail.Span[0][span];
  const ShearDetailSpan& second = ShearDetail.Span[1][span];
  const int rows = first.Count > 0 ? first.Count : second.Count;
  const bool wall = span == 2 || span == 3 || span == 6 || span == 9;
  w.InitChart({16, 20, 14}, rows + 3);
  const std::string sc = std::string("S@_{c}") + force;
  const std::string s = std::string("S") + force;
  const char* const header[3][3] = {{wall ? "下隅角部からの" : "左隅角部からの", "コンクリートが負担", "設計せん断力"},
                                    {"距離", "するせん断力", ""},
                                    {"(m)", sc.c_str(), s.c_str()}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (*header[r][c]) w.SetCell(c, r, header[r][c], AlignCenter);
  for (int c = 1; c < 3; ++c) w.SetVerticalRules(c, -1, -1, 1);
  for (int j = 0; j < rows; ++j) {
    w.SetHorizontalRules(j + 3, -1, -1, 1);
    // A point the first block has no concrete capacity for is read from the second.
    const bool useSecond = !(first.Capacity[j] > 1e-6) && second.Capacity[j] > 1e-6;
    const ShearDetailSpan& d = useSecond ? second : first;
    w.SetCell(0, j + 3, CRleafFile::F3(d.Distance[j]), AlignRight);
    w.SetCell(1, j + 3, CRleafFile::F1(d.Capacity[j]), AlignRight);
    w.SetCell(2, j + 3, CRleafFile::F1(d.DesignShear[j]), AlignRight);
  }
  w.BeginText(1);
  const std::string caption = "・" + name + "@l";
  w.WriteChart(indent, -1, -1, -1, 3, caption.c_str());
  w.WriteLine("");
  w.EndText();
}

void WriteShearCurveTables(CRleafFile& w, int indent, const char* force) {
  const int cells = GetCellCount();
  int spans[10];
  int count = 0;
  for (int g = 0; g < cells + 3; ++g) {
    int out[3];
    const int n = MemberGroupSpans(g, out);
    for (int k = 0; k < n && count < 10; ++k) spans[count++] = out[k];
  }
  auto hasCurves = [](int s) {
    return s >= 0 && s < kSpanSections && ShearDetail.Span[0][s].Count + ShearDetail.Span[1][s].Count > 0;
  };
  bool any = false;
  for (int k = 0; k < count; ++k) any = any || hasCurves(spans[k]);
  if (!any) return;
  w.PageBreaks(1);
  w.BeginText(1);
  w.WriteTitle(2, 0, "コンクリートが負担するせん断力及び設計せん断力");
  w.WriteLine("");
  for (int k = 0; k < count; ++k)
    if (hasCurves(spans[k])) WriteShearCurveTable(w, indent, spans[k], SpanName(cells, k), force);
  w.EndText();
}

}  // namespace

void BoxSection57(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const StirrupUnits u = UnitsOf(GetUnitSystem());
  WriteChapterHeading(w, call.State, 15);
  w.WriteTitle(2, 0, "スターラップ断面積");
  // The concrete carries tau_a b d under the increase methods that count it whole, else half.
  const bool whole = cndC.IncreaseMethod != 0 && cndC.IncreaseMethod != 2;
  w.WriteEquation(call.Margin, whole ? "Ｓ_{c }  ＝ τ_{a }・ｂ・ｄ" : "Ｓ_{c }  ＝ 0.5・τ_{a }・ｂ・ｄ");
  w.WriteEquation(call.Margin, "Ｓ'_{h } ＝ Ｓ - Ｓ_{c }");
  w.WriteEquation(call.Margin, "Ａ_{w }  ＝ @frac{1.15･Ｓ'_{h }･ａ}{σ_{s }･ｄ}");
  w.BlankLines(1);
  auto legend = [&w](const char* symbol, const std::string& text) { w.WriteColumns(16, symbol, 20, text); };
  legend("Ｓ @_{c }", std::string("：コンクリートが負担するせん断力") + u.Force);
  legend("Ｓ @_{  }", std::string("：断面に作用するせん断力") + u.Force);
  legend("Ａ @_{w }", std::string("：スターラップの断面積") + u.Area);
  legend("Ｓ'@_{h }", std::string("：スターラップが負担するせん断力") + u.Force);
  legend("ａ @_{  }", std::string("：スターラップの部材軸方向間隔") + u.Length);
  legend("σ @_{s }", std::string("：鉄筋の許容引張応力度") + u.Stress);
  legend("ｄ @_{  }", std::string("：有効高") + u.Length);
  legend("τ @_{  }", std::string("：せん断応力度") + u.Stress);
  // The concrete's share is taken at tau_a1 alpha under every design method; tau_a2 bounds
  // what concrete and stirrups carry together.
  legend("τ @_{a }", std::string("：コンクリートのみで負担する許容せん断応力度（τ@_{a1}･α）") + u.Stress);
  legend("τ @_{a2}", std::string("：斜引張鉄筋と協同して負担する許容せん断応力度の上限") + u.Stress);
  w.BlankLines(1);
}

void BoxSection58(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const int conv = GetUnitSystem();
  const StirrupUnits u = UnitsOf(conv);
  const ShearPositionList l = CurrentShearPositions();
  if (l.Variant >= 0) {
    const int f = 7;  // the first stirrup-area column
    const int columns = f + kStirrupSpacings;
    int widths[11] = {10, 6};
    for (int c = 2; c < columns; ++c) widths[c] = 11;
    w.InitChart(widths, columns, l.Count + 3);
    for (int c = 1; c <= f; ++c) w.SetVerticalRules(c, -1, -1, 1);
    for (int c = f + 1; c < columns; ++c) w.SetVerticalRules(c, 2, -1, 1);
    w.SetHorizontalRules(1, f, -1, 1);
    w.SetHorizontalRules(2, f, -1, 1);
    w.SetCell(0, 0, "部材名称", AlignCenter);
    w.SetCell(1, 0, "照査", AlignCenter);
    w.SetCell(1, 1, "位置", AlignCenter);
    w.SetCell(2, 0, "Ｓ@_{c }", AlignCenter);
    w.SetCell(2, 1, u.TableForce, AlignCenter);
    w.SetCell(3, 0, "Ｓ'@_{h }", AlignCenter);
    w.SetCell(3, 1, u.TableForce, AlignCenter);
    int c = 4;
    for (const char* symbol : {"τ@_{  }", "τ@_{a1}･α", "τ@_{a2}"}) {
      w.SetCell(c, 0, symbol, AlignCenter);
      w.SetCell(c++, 1, u.Stress, AlignCenter);
    }
    w.SetCell(f, 0, std::string("Ａ@_{w }") + u.Area, AlignCenter, columns - 1);
    w.SetCell(f, 1, std::string("ａ") + u.Length, AlignCenter, columns - 1);
    for (int k = 0; k < kStirrupSpacings; ++k) {
      const double a = StirrupCond.StirrupPitch[k];
      w.SetCell(f + k, 2, conv ? CRleafFile::F1(a * 0.1) : CRleafFile::F0(a), AlignCenter);
    }
    ShearPositionRows(w, l, 3, true);
    VerdictNotes notes;
    for (int i = 0; i < l.Count; ++i) {
      int slot = 0;
      const ShearBlock& b = ShearResult.Block[ShearBlockAndSlot(l, i, slot)];
      const int row = i + 3;
      int col = 2;
      w.SetCell(col++, row, CRleafFile::F1(b.ConcreteShare[slot]), AlignRight);
      w.SetCell(col++, row, CRleafFile::F1(b.StirrupShear[slot]), AlignRight);
      w.SetCell(col++, row, CRleafFile::F3(b.ShearStress[slot]), AlignRight);
      w.SetCell(col++, row, CRleafFile::F3(b.AllowShearConcrete[slot]), AlignRight);
      w.SetCell(col++, row, CRleafFile::F3(b.AllowShearUpper[slot]), AlignRight);
      // Stirrups work with the tension bars of the section: none are designed without them.
      const bool bars = ShearSlotHasTensionBars(slot) != 0;
      notes.noBars = notes.noBars || !bars;
      for (int k = 0; k < kStirrupSpacings; ++k) {
        const double area = b.StirrupArea[slot][k];
        if (!bars)
          w.SetCell(col++, row, kNoTensionBarsText, AlignCenter);
        else
          w.SetCell(col++, row, conv ? CRleafFile::F3(area) : CRleafFile::F1(area), AlignRight);
      }
    }
    const char* caption = conv ? "ｂ：部材幅（100.0 cm）@r" : "ｂ：部材幅（1.000 m）@r";
    {
      const SmallChartFont font(w);
      w.WriteChart(call.Margin, -1, -1, -1, -1, caption);
    }
    notes.Write(w, call.Margin);
    w.BlankLines(1);
  }
  if (StirrupCond.StirrupRange == 1) {
    WriteStirrupRange(w, call.Margin);
    WriteShearCurveTables(w, call.Margin, u.TableForce);
  }
}

}  // namespace vek
