// Chapter 6 of the box report, the arbitrary live loads: the case opening with its figure
// line (code 35) and the load data with the wheel table (code 36).  The placed intensities,
// widths and impact coefficients are the run's live-load placement.
#include <cstring>
#include <string>
#include <vector>

#include "calc/box/BoxGeometry.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCoefficients.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/DeadLoadLines.h"
#include "report/box/LabelTables.h"
#include "report/box/LiveLoadLines.h"
#include "report/figures/LiveLoadFigure.h"

namespace vek {

namespace {

// Index 0 names directly entered wheels, and indices 1 to 7 are the load kinds that the wheel
// code's last two digits select.
const char* const kTLoadKindNames[8] = {"直接入力", "Ｔ荷重", "Ｔ-6", "Ｔ-8", "Ｔ-10", "Ｔ-14", "Ｔ-20", "ＴＴ-43"};

std::string F3(double x) { return CRleafFile::Fmt("%.3lf", x); }

// Clamps the wheel count to [0, kWheelRowMax]. A negative count gives an empty table, and the
// table and both wheel loops use this clamped value.
int WheelRows(int L) {
  const int n = LiveLoad[L].WheelCount;
  return n < 0 ? 0 : (n > kWheelRowMax ? kWheelRowMax : n);
}

// The impact coefficient is computed per wheel row (NEXCO with the computed impact).
bool ImpactColumnForm() {
  // The same test decides whether the wheel table has 11 columns or 10, and whether the legend
  // prints a single impact value.
  return DesignCond.BodyStandard == StandardNexco && EarthPressure.ImpactMethod == 0;
}

}  // namespace

// Returns -1 for an out-of-range case or row, and for any code other than a rear wheel (101 to
// 199).
int IsWheelAtSlabSeatTip(int L, int j) {
  if (L < 0 || L >= kLiveLoadCaseCount || j < 0 || j >= kWheelRowMax) return -1;
  const int code = LiveLoad[L].WheelCode[j];
  if (code <= 100 || code >= 200) return -1;
  const double x = LiveLoad[L].WheelX[j];
  // Compares within tolerance against the right seat end, which is the box's total width plus the
  // right slab's seat length, and then against the left end at minus the left seat length.
  if (CompareTol(x, BoxGeometry.TotalWidth + ApproachSlab[1].SeatLen) == 0) return 0;
  if (CompareTol(x, -ApproachSlab[0].SeatLen) == 0) return 0;
  return -1;
}

void BoxSection35(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int L = call.Arg1;
  if (L < 0 || L >= kLiveLoadCaseCount) return;
  // Arg2 0 marks the first live-load case printed, and only that case writes the chapter 6
  // heading.
  if (call.Arg2 == 0) WriteChapterHeading(f, call.State, 6);
  const std::string name(LiveLoad[L].Name, strnlen(LiveLoad[L].Name, kTitleSize));
  WriteLoadCaseHeader(f, call.State, nullptr, FullWidthNumeral[L], name.c_str());
  // Each case's figure file carries the case number, for example "boxloadl2.dxf". It is written
  // before the graphic line refers to it.
  const std::string file = CRleafFile::FmtInt("boxloadl%d.dxf", L);
  WriteLiveLoadDxf(f.GetOutputFolder(), file, DimBox, L);
  f.WriteGraphic(file, 18, 12, 6);
}

void BoxSection36(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int L = call.Arg1;
  if (L < 0 || L >= kLiveLoadCaseCount) return;
  const int m = call.Margin;
  const int c = call.Col2;
  const int units = ReportUnits();
  const LiveLoadRecord& live = LiveLoad[L];
  // Arg2 1 prints only the surcharge block and returns right after it, without the wheel heading,
  // formulas or table.
  const bool surchargeOnly = call.Arg2 == 1;
  const std::string pressure = CRleafFile::UnitPressure(units);
  const char* value = ValueFormat63_53[units];
  f.WriteTitle(3, m, "荷重データ");
  if (!surchargeOnly) f.WriteText(6, "1 ）載荷重");
  f.WriteColumns(m, "Ｑ@_{v }", c, "：頂版に作用する載荷重");
  f.WriteColumns(m, "　@_{  }", 15, CRleafFile::Fmt(value, live.SurchargeV) + pressure);
  f.WriteColumns(m, "Ｑ@_{h }", c, "：側壁に作用する載荷重");
  f.WriteColumns(m, "　@_{  }", 15, CRleafFile::Fmt(value, live.SurchargeH) + pressure);
  f.BlankLines(1);
  if (surchargeOnly) return;

  f.WriteText(6, "2 ）輪荷重");
  f.WriteEquation(m, "Ｐ_{  } ＝ @frac{2･Ｔ}{2.75}･β");
  f.WriteEquation(m, "Ｐ_{vl} ＝ @frac{Ｐ･(1＋ｉ)}{Ｗ_{d}}");
  f.WriteEquation(m, "Ｗ_{d } ＝ Ｗ＋2 ･@frac{ｈ}{tan(θ)}");
  f.BlankLines(1);
  const bool impactColumn = ImpactColumnForm();
  f.WriteColumns(13, "Ｌ@_{  }", 18, "：輪荷重作用位置（m）");
  f.WriteColumns(13, "Ｐ@_{  }", 18, std::string("：輪荷重強度") + UnitPairLineLoad[units]);
  f.WriteColumns(13, "Ｗ@_{  }", 18, "：輪荷重接地幅（m）");
  f.WriteColumns(13, "Ｐ@_{vl}", 18, "：輪荷重による鉛直荷重" + pressure);
  f.WriteColumns(13, "ｉ@_{  }", 18, "：衝撃係数");
  // With one impact coefficient for all wheels its value is printed here; in the per-row form it
  // goes into the table instead.
  if (!impactColumn) f.WriteColumns(13, "  @_{  }", 20, CRleafFile::Fmt("＝ %5.3lf", EarthPressure.Impact));
  f.WriteColumns(13, "Ｗ@_{d }", 18, "：載荷幅（m）");
  const bool axis = optD.WheelLevel == 1;
  f.WriteColumns(13, "ｈ@_{  }", 18, std::string("：地表面から") + (axis ? "頂版軸線" : "頂版上面") + "までの距離（m）");
  // h is the cover depth, plus half the top-slab thickness when loads are taken at the slab axis.
  // For example, cover 1.200 and slab 0.400 give 1.400 m.
  const double h = EarthPressure.CoverDepth + (axis ? BoxGeometry.TopSlabThickness / 2.0 : 0.0);
  f.WriteColumns(13, "  @_{  }", 20, CRleafFile::Fmt("＝ %4.3lf（m）", h));
  f.WriteColumns(13, "Ｔ@_{  }", 18, std::string("：輪荷重") + UnitPairForce[units]);
  f.WriteColumns(13, "β@_{  }", 18, "：低減係数");
  f.BlankLines(1);

  const int rows = WheelRows(L);
  // The per-row form inserts a 10-wide impact column at index 5; otherwise the table has 10
  // columns.
  const std::vector<int> widths = impactColumn ? std::vector<int>{3, 8, 14, 7, 6, 10, 10, 7, 6, 10, 10}
                                               : std::vector<int>{3, 8, 14, 7, 6, 10, 7, 6, 10, 10};
  const int columns = static_cast<int>(widths.size());
  // Rows 0 to 3 hold the three-line heading and the units, and each wheel then takes one row from
  // row 4.
  f.InitChart(widths.data(), columns, rows + 4);
  const int shift = impactColumn ? 1 : 0;  // columns after the impact column move right
  const char* const head0[10] = {"No", "作用", "荷重名称", "輪荷重", "低減", "荷重強度", "接地幅", "分布", "載荷幅", "鉛直荷重"};
  // The first five headings stay in columns 0 to 4, and the remaining ones move right by shift.
  for (int k = 0; k < 10; ++k) f.SetCell(k < 5 ? k : k + shift, 0, head0[k], AlignCenter);
  if (impactColumn) {
    f.SetCell(5, 0, "衝撃係数", AlignCenter);
    f.SetCell(5, 2, "i", AlignCenter);
  }
  f.SetCell(1, 1, "位置", AlignCenter);
  f.SetCell(4, 1, "係数", AlignCenter);
  f.SetCell(7 + shift, 1, "角度", AlignCenter);
  f.SetCell(1, 2, "Ｌ", AlignCenter);
  f.SetCell(3, 2, "Ｔ", AlignCenter);
  f.SetCell(4, 2, "β", AlignCenter);
  f.SetCell(5 + shift, 2, "Ｐ", AlignCenter);
  f.SetCell(6 + shift, 2, "Ｗ", AlignCenter);
  f.SetCell(7 + shift, 2, "θ", AlignCenter);
  f.SetCell(8 + shift, 2, "Ｗ@_{d}", AlignCenter);
  f.SetCell(9 + shift, 2, "Ｐ@_{vl}", AlignCenter);
  f.SetCell(1, 3, "(m)", AlignCenter);
  f.SetCell(3, 3, UnitPairForce[units], AlignCenter);
  f.SetCell(5 + shift, 3, UnitPairLineLoad[units], AlignCenter);
  f.SetCell(6 + shift, 3, "(m)", AlignCenter);
  f.SetCell(7 + shift, 3, "(°)", AlignCenter);
  f.SetCell(8 + shift, 3, "(m)", AlignCenter);
  f.SetCell(9 + shift, 3, UnitPairPressure[units], AlignCenter);
  const LiveLoadPlaceRecord& place = LiveLoadPlace[L];
  for (int j = 0; j < rows; ++j) {
    const int row = 4 + j;
    const int code = live.WheelCode[j];
    f.SetCell(0, row, CRleafFile::FmtInt("%2d", j + 1), AlignRight);
    f.SetCell(1, row, F3(live.WheelX[j]), AlignRight);
    // The last two digits choose the load kind. For example, code 105 is a rear wheel of kind 5
    // and code 203 is a front wheel of kind 3.
    const int kind = code % 100;
    if (code > 100 && code < 200 && kind >= 1 && kind <= 7) {
      f.SetCell(2, row, std::string(kTLoadKindNames[kind]) + " 後輪", AlignLeft);
      f.SetCell(3, row, CRleafFile::Fmt("%.1lf", GetRearWheelLoad(kind)), AlignRight);
      // The reduction factor β is shown only for rear wheels; front wheels and other codes get a
      // dash.
      f.SetCell(4, row, CRleafFile::Fmt("%.1lf", LiveLoadReductionFactor(kind)), AlignRight);
    } else if (code > 200 && code < 300 && kind >= 1 && kind <= 7) {
      f.SetCell(2, row, std::string(kTLoadKindNames[kind]) + " 前輪", AlignLeft);
      f.SetCell(3, row, CRleafFile::Fmt("%.1lf", GetFrontWheelLoad(kind)), AlignRight);
      f.SetCell(4, row, "―", AlignCenter);
    } else {
      // Code 0 is labelled as direct input. Any other code outside the rear and front ranges, or
      // with a kind outside 1 to 7, prints dashes.
      f.SetCell(2, row, code == 0 ? kTLoadKindNames[0] : "―――", code == 0 ? AlignLeft : AlignCenter);
      f.SetCell(3, row, "――", AlignCenter);
      f.SetCell(4, row, "―", AlignCenter);
    }
    if (impactColumn) f.SetCell(5, row, F3(place.Impact[j]), AlignRight);
    f.SetCell(5 + shift, row, F3(live.WheelP[j]), AlignRight);
    // For a rear wheel at a seat tip with the seat-tip option on, the width, angle, loaded width
    // and intensity are dashed out, while Ｐ is still printed.
    if (IsWheelAtSlabSeatTip(L, j) == 0 && optD.SeatTipLoad == 1) {
      for (int k = 6; k <= 9; ++k) f.SetCell(k + shift, row, "―", AlignCenter);
    } else {
      f.SetCell(6 + shift, row, F3(live.WheelWidth[j]), AlignRight);
      f.SetCell(7 + shift, row, CRleafFile::Fmt("%.1lf", live.WheelAngle[j]), AlignRight);
      f.SetCell(8 + shift, row, F3(place.LoadedWidth[j]), AlignRight);
      f.SetCell(9 + shift, row, F3(place.Intensity[j]), AlignRight);
    }
  }
  for (int b = 1; b < columns; ++b) f.SetVerticalRules(b, -1, -1, 1);
  // A rule is drawn under each wheel row from row 4 down to the last row.
  for (int r = 4; r < rows + 4; ++r) f.SetHorizontalRules(r, -1, -1, 1);
  f.WriteChart(m);
}

}  // namespace vek

namespace vek {

void BoxSection37(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int L = call.Arg1;
  if (L < 0 || L >= kLiveLoadCaseCount) return;
  const int m = call.Margin;
  const int c = call.Col2;
  const int units = ReportUnits();
  const bool surchargeOnly = call.Arg2 == 1;
  // With the nodal option, the symbols and values of the equivalent nodal loads and the thickness
  // symbols are added to the slab's block.
  const bool nodal = optD.OffAxisAsNodal == 1;
  const std::string pressure = CRleafFile::UnitPressure(units);
  const double qv = LiveLoad[L].SurchargeV;
  f.WriteTitle(3, m, "頂版に作用する荷重");
  if (surchargeOnly) f.WriteColumns(m, "Ｗ@_{  }", c, "：荷重強度" + pressure);
  if (nodal) {
    WriteNodalLoadSymbols(f, m, c, 0);
    WriteThicknessSymbols(f, m, c, 0);
  }
  if (!surchargeOnly) {
    f.BlankLines(1);
    f.WriteText(6, "1 ）載荷重");
  }
  // In the surcharge-only nodal form, Ｗ = Ｑv and its value share one line; otherwise the value
  // goes on a second line with the pressure unit.
  if (nodal && surchargeOnly) {
    f.WriteColumns(m, "Ｗ@_{  }", c, "＝ Ｑ@_{v}" + CRleafFile::Fmt(" ＝ %.3lf ", qv) + UnitPairPressure[units]);
  } else {
    f.WriteColumns(m, "Ｗ@_{  }", c, "＝ Ｑ@_{v}");
    f.WriteColumns(m, "  @_{  }", c, CRleafFile::Fmt(ValueFormat73_63[units], qv) + pressure);
  }
  if (nodal) WriteNodalLoadValues(f, m, c, 0, surchargeOnly, qv);
  if (!surchargeOnly) {
    f.WriteColumns(15, "Ｗ@_{  }", 20, "：荷重強度" + pressure);
    f.WriteColumns(15, "Ｑ@_{v }", 20, "：頂版に作用する鉛直荷重" + pressure);
    f.BlankLines(1);
    f.WriteText(6, "2 ）輪荷重");
    WriteWheelLoadFormulas(f, m, c, 0, 0);
    f.BlankLines(1);
    // The wheel rows use the same clamped count as the table of BoxSection36.
    WriteLiveLoadTable(f, 8, 0, SideLoad[L], WheelRows(L), L);
  }
  f.BlankLines(1);
}

}  // namespace vek
