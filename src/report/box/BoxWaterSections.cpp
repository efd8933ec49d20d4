// Chapter 4 of the box report, the sections of the loads with the outer water: earth and
// water pressure on the side walls (codes 31 and 32), the water pressure on the top slab and
// the buoyancy on the bottom slab (code 33).  Every value is the run's dead-load result.
#include <string>

#include "calc/box/BoxGeometry.h"
#include "calc/loads/DeadLoadResults.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/DeadLoadLines.h"
#include "report/box/LabelTables.h"
#include "report/box/SiloPressureBlock.h"

namespace vek {

namespace {

// Each call looks up the unit text through ReportUnits(), so every legend row built with it
// follows the report's current unit setting.
std::string PressureUnit() { return CRleafFile::UnitPressure(ReportUnits()); }
std::string WeightUnit() { return CRleafFile::UnitWeight(ReportUnits()); }

// True only under StandardNexco. Under it, the side-wall coefficients are printed per coefficient
// case: case 1 in section 31 and case 2 in section 32. Under any other standard they are printed
// once, ahead of the symbol list.
bool Nexco() { return DesignCond.BodyStandard == StandardNexco; }

// The uplift block on the top slab of a submerged box: the water pressure on its top face,
// spread over the frame width when the buoyancy acts on the full width.
void WriteTopSlabUplift(CRleafFile& f, int indent, int column, int* /*state*/) {
  // full is true only when BuoyancyWidth is 1. It decides both the extra Ｂ and Ｂ0 legend rows and
  // whether W is scaled by the width ratio.
  const bool full = optD.BuoyancyWidth == 1;
  f.BlankLines(1);
  f.WriteText(6, "２）頂版・揚圧力");
  f.WriteColumns(indent, "浮力@_{ }", column, full ? "＝ 全幅に作用" : "＝ 骨組幅に作用");
  f.WriteColumns(indent, "Ｗ@_{  }", column, "：頂版・底版軸線に作用する等分布荷重" + PressureUnit());
  if (full) {
    f.WriteColumns(indent, "Ｂ@_{  }", column, "：ボックス全幅（m）");
    f.WriteColumns(indent, "Ｂ@_{0 }", column, "：ボックス軸線幅（m）");
  }
  f.WriteColumns(indent, "Ｐ@_{wt}", column, "：頂版上面での水圧" + PressureUnit());
  // The top-face water pressure Ｐwt is read as stored from WallLoadPos[2]. It is not derived here.
  const double pwt = WallLoadPos[2];
  const BoxGeometryRecord& g = BoxGeometry;
  if (full) {
    // The values behind the fraction, so that the printed result can be followed.
    f.WriteEquation(indent, "Ｗ_{   } ＝ Ｐ_{wt}･@frac{Ｂ}{Ｂ_{0}}" +
                                CRleafFile::Fmt3(" ＝ %.3lf×@frac{%.3lf}{%.3lf}", pwt, g.TotalWidth,
                                                 g.AxisSpanTotal));
  } else {
    f.WriteEquation(indent, "Ｗ_{   } ＝ Ｐ_{wt}");
  }
  // When full, W is Ｐwt·Ｂ/Ｂ0, so Ｐwt 20, Ｂ 5.4 and Ｂ0 5.0 give 21.6. An axis span of zero or less
  // gives 0 instead of dividing. When not full, W is Ｐwt unchanged.
  const double W = full ? pwt * (g.AxisSpanTotal > 0.0 ? g.TotalWidth / g.AxisSpanTotal : 0.0) : pwt;
  // The blank subscript keeps the result line aligned under the Ｗ of the equation above it.
  f.WriteEquation(indent, "　_{   } " + CRleafFile::Fmt(ValueFormat63_53[ReportUnits()], W) +
                              UnitPairPressureEq[ReportUnits()]);
}

}  // namespace

// Writes section 31 in this order: the coefficient lines, the symbol legend, the groundwater depth
// lines, the pressure formulas and the earth-pressure tables for coefficient case index 0. Section
// 32 writes the same tables with index 1.
void BoxSection31(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  f.WriteTitle(2, m, "水平土圧・外水圧");
  // When HasSiloPressure() returns 1, the silo block replaces the whole section and nothing below
  // it is written.
  if (HasSiloPressure() == 1) {
    WriteSiloPressure(f, 8, 10, call.State, 1);
    return;
  }
  const bool submerged = IsBoxSubmerged() == 1;
  const bool nodal = optD.OffAxisAsNodal == 1;
  // silo chooses the Kh line with Ka over the Ko lines. It is a separate flag from the
  // HasSiloPressure() test above.
  const bool silo = DesignCond.SiloPressureOn == 1;
  if (submerged) f.WriteText(6, "１）側壁");
  if (silo) {
    f.WriteColumns(m, "Ｋ@_{h }", c, "：水平土圧係数 ＝ " + CRleafFile::F3(EarthPressure.Ka));
  } else {
    f.WriteColumns(m, "Ｋ@_{o }", c, "：水平土圧係数");
    if (!Nexco()) {
      WriteWallCoefficients(f, m, c, call.State, 0);
    }
  }
  const std::string lineLoad = UnitPairLineLoad[ReportUnits()];
  struct Row {
    const char* symbol;
    std::string text;
    bool when;
  };
  // A row prints only where its when flag holds. Ｐj and ｈb need off-axis loads taken as nodal
  // loads, and γs shows when nodal or not submerged. The wording of ｈw changes with submersion.
  const Row rows[] = {
      {"α@_{ } ", "：鉛直土圧係数", true},
      {"Ｐ@_{h} ", "：水平土圧強度" + PressureUnit(), true},
      {"Ｐ@_{w} ", "：水圧強度" + PressureUnit(), true},
      {"Ｐ@_{j} ", "：節点集中荷重" + lineLoad, nodal},
      {"Ｗ@_{t} ", "：頂版上面での鉛直土圧強度" + PressureUnit(), true},
      {"Ｈ@_{ } ", "：ボックス全高（m）", true},
      {"Ｗ@_{h} ", "：外水位高（底版下面から）（m）", true},
      {"ｈ@_{ } ", "：着目点の地表面からの深さ（m）", true},
      {"Ｄ@_{ } ", "：土かぶり厚（地表面からボックス上面までの深さ）（m）", true},
      {"γ@_{s} ", "：盛土部単位体積当たり重量" + WeightUnit(), nodal || !submerged},
      {"γ@_{w} ", "：水の単位体積当たり重量" + WeightUnit(), true},
      {"γ'@_{s}", "：水中での盛土部単位体積当たり重量" + WeightUnit(), true},
      {"ｈ@_{b} ", "：部材厚（m）", nodal},
      {"ｈ@_{w} ", submerged ? "：地表面から地下水位までの深さ（m）" : "：ボックス上面から地下水位までの深さ（m）", true},
  };
  for (const Row& r : rows)
    if (r.when) f.WriteColumns(m, r.symbol, c, r.text);
  WriteGroundwaterDepthLines(f, 13, 17, submerged);
  f.BlankLines(1);
  // A submerged box gets one formula set with case 2. Otherwise the formulas are written twice,
  // case 0 for points above the outer water level and case 1 for points below, each under its own
  // heading.
  if (submerged) {
    WritePressureFormulas(f, 13, 17, call.State, 2, 0);
    f.BlankLines(1);
  } else {
    for (int pc = 0; pc < 2; ++pc) {
      f.WriteText(11, pc == 0 ? "外水位より着目点が上の場合" : "外水位より着目点が下の場合");
      WritePressureFormulas(f, 13, 17, call.State, pc, 0);
      f.BlankLines(1);
    }
  }
  // Under Nexco without silo, the case-1 coefficients come here, after the formulas rather than
  // before the legend.
  if (!silo && Nexco()) {
    f.WriteText(6, "①  水平土圧係数ケース番号 １");
    WriteWallCoefficients(f, m, c, call.State, 0);
    f.BlankLines(1);
  }
  WriteEarthPressureTables(f, m, call.State, 1, 0);
  // Under Nexco the uplift block is written by section 32 instead, so it appears once, after the
  // case-2 tables.
  if (!silo && submerged && !Nexco()) WriteTopSlabUplift(f, m, c, call.State);
}

// Writes nothing unless the standard is Nexco. Otherwise it repeats the coefficients and
// earth-pressure tables for case index 1 and adds the uplift block when the box is submerged.
void BoxSection32(ReportSectionCall& call) {
  if (!Nexco()) return;
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  f.WriteText(6, "②  水平土圧係数ケース番号 ２");
  WriteWallCoefficients(f, m, c, call.State, 1);
  f.BlankLines(1);
  WriteEarthPressureTables(f, m, call.State, 1, 1);
  if (IsBoxSubmerged() == 1) WriteTopSlabUplift(f, m, c, call.State);
}

// For the hollow and the body in turn, prints W = γw·A / width with the numbers filled in, then
// the stored result BoxWidthTotals[k]. For example, γw 9.8, A 12.0 and width 5.0 print as
// 9.800×12.000／5.000.
void BoxSection33(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  // BuoyancyWidth 1 selects the axis span Ｂ0 as the divisor, with its legend row. Any other value
  // divides by the total width Ｂ.
  const bool axisWidth = optD.BuoyancyWidth == 1;
  const char* const widthSymbol = axisWidth ? "Ｂ@_{0 }" : "Ｂ@_{  }";
  const double width = axisWidth ? BoxGeometry.AxisSpanTotal : BoxGeometry.TotalWidth;
  // Gamma[4] is the water entry, the fifth of the unit weights listed by WriteUnitWeights.
  const double gammaW = MatUnitWeight.Gamma[4];
  f.WriteTitle(2, m, "浮力");
  f.WriteColumns(m, "Ｗ@_{  }", c, "：底版軸線に作用する浮力" + PressureUnit());
  if (axisWidth)
    f.WriteColumns(m, "Ｂ@_{0 }", c, "：底版軸線間距離（m）");
  else
    f.WriteColumns(m, "Ｂ@_{  }", c, "：ボックス全幅（m）");
  f.WriteColumns(m, "Ａ@_{1 }", c, "：内空部面積（m@^{2}）");
  f.WriteColumns(m, "Ａ@_{2 }", c, "：躯体部面積（m@^{2}）");
  f.WriteColumns(m, "γ@_{w }", c, "：水の単位体積当たり重量" + WeightUnit());
  f.BlankLines(1);
  const char* const titles[2] = {"１）内空部", "２）躯体部"};
  const char* const areas[2] = {"＝ γ@_{w }･Ａ@_{1 }／", "＝ γ@_{w }･Ａ@_{2 }／"};
  // k 0 is the hollow part (A1) and k 1 the body (A2). BuoyancyAreas and BoxWidthTotals use the
  // same index, and a blank line separates the two blocks.
  for (int k = 0; k < 2; ++k) {
    if (k == 1) f.BlankLines(1);
    f.WriteText(6, titles[k]);
    f.WriteColumns(m, "Ｗ@_{  }", c,
                   std::string(areas[k]) + widthSymbol +
                       CRleafFile::Fmt3(" ＝ %.3lf×%.3lf／%.3lf", gammaW, BuoyancyAreas[k], width));
    f.WriteColumns(m, "  @_{  }", c,
                   CRleafFile::Fmt(ValueFormat73_63[ReportUnits()], BoxWidthTotals[k]) + PressureUnit());
  }
}

}  // namespace vek
