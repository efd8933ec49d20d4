// Chapters 3 and 4 of the box report, the dead loads without and with buoyancy: the
// load-action figure, the vertical earth pressure, the self weight and the horizontal earth
// pressure.  The numbers are the calculation's dead-load results.
#include <string>
#include <vector>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/DeadLoadResults.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/DeadLoadLines.h"
#include "report/box/LabelTables.h"
#include "report/box/SiloPressureBlock.h"
#include "report/figures/DeadLoadFigure.h"

namespace vek {

namespace {

// Each helper returns the unit or number format that belongs to the report's unit system, picked
// by ReportUnits(), so every label in these sections follows the same unit setting.
std::string PressureUnit() { return CRleafFile::UnitPressure(ReportUnits()); }
std::string WeightUnit() { return CRleafFile::UnitWeight(ReportUnits()); }
std::string LineLoadUnit() { return UnitPairLineLoad[ReportUnits()]; }
const char* Value73() { return ValueFormat73_63[ReportUnits()]; }

}  // namespace

// Arg1 == 1 gives the buoyancy variant (v = 1) and any other value gives the plain one, so the
// heading becomes chapter 3 or chapter 4. The figure file is boxshikajyul0.dxf or
// boxshikajyul1.dxf, which lets both variants sit in one output folder.
void BoxSection40(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int v = call.Arg1 == 1 ? 1 : 0;
  WriteChapterHeading(f, call.State, 3 + v);
  f.WriteText(4, "荷重作用図");
  const std::string name = CRleafFile::FmtInt("boxshikajyul%d.dxf", v);
  // The DXF must be written into the output folder before WriteGraphic places it by the same name.
  WriteDeadLoadDxf(f.GetOutputFolder(), name, DimBox, v);
  f.WriteGraphic(name, 17, 9, 6);
}

// Writes the legend, then three numbered steps: pavement and fill, road surcharge, and the total
// on the top slab. Every printed result comes from VertEarthLoad[v]: 0 is W11, 1 is W12, 2 is W1,
// 3 is W2, 4 is W, and 5 and 6 are the left and right nodal loads. In the buoyancy case, 7 and 8
// are the fill heights above and below the water used in W12.
void BoxSection7(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  const int v = call.Arg1 == 1 ? 1 : 0;
  const double* ve = VertEarthLoad[v];
  // gamma[0] is the pavement weight, gamma[1] the fill and gamma[2] the submerged fill, as the
  // formulas below use them.
  const double* gamma = MatUnitWeight.Gamma;
  const double alpha = EarthPressure.VertCoef;
  // When VertEarthWidth is 1, the P1 and P2 legend lines and the nodal-load block at the end are
  // written. Otherwise both are left out.
  const bool nodal = optD.VertEarthWidth == 1;
  f.WriteTitle(2, m, "鉛直土圧");
  f.WriteColumns(m, "α@_{  }", c, "：鉛直土圧係数");
  f.WriteColumns(m, "Ｗ@_{  }", c, "：頂版軸線に作用する等分布荷重" + PressureUnit());
  if (nodal) {
    f.WriteColumns(m, "Ｐ@_{1 }", c, "：頂版左側節点に作用する集中荷重" + LineLoadUnit());
    f.WriteColumns(m, "Ｐ@_{2 }", c, "：頂版右側節点に作用する集中荷重" + LineLoadUnit());
  }
  f.WriteColumns(m, "Ｗ@_{1 }", c, "：土かぶりによる荷重強度" + PressureUnit());
  f.WriteColumns(m, "Ｗ@_{2 }", c, "：路面上載荷重による荷重強度" + PressureUnit());
  f.WriteColumns(m, "γ@_{p }", c, "：舗装部単位体積当たり重量" + WeightUnit());
  f.WriteColumns(m, "γ@_{s }", c, "：盛土部単位体積当たり重量" + WeightUnit());
  f.WriteColumns(m, "ｈ@_{p }", c, "：舗装部厚（m）");
  f.WriteColumns(m, "ｈ@_{s }", c, "：盛土部厚（m）");
  // The note on primed symbols appears only in the buoyancy variant, the only one whose formulas
  // contain primed terms.
  if (v == 1) f.WriteText(m, "注）  式中のダッシュ付き記号は、水中での値を意味する。");
  f.BlankLines(1);

  f.WriteText(6, "1 ）舗装・盛土");
  f.WriteColumns(m, "Ｗ@_{11}", c,
                 CRleafFile::Fmt3("＝ α･γ@_{p}･ｈ@_{p} ＝ %5.3lf×%5.3lf×%5.3lf", alpha, gamma[0],
                                  EarthPressure.PavementThick));
  f.WriteColumns(m, "　@_{  }", c, CRleafFile::Fmt(Value73(), ve[0]) + PressureUnit());
  // Without buoyancy, W12 uses the single fill thickness. With buoyancy, the fill is split into
  // the part above the water (γs, ve[7]) and the submerged part (γ's, ve[8]).
  if (v == 0) {
    f.WriteColumns(m, "Ｗ@_{12}", c,
                   CRleafFile::Fmt3("＝ α･γ@_{s}･ｈ@_{s} ＝ %5.3lf×%5.3lf×%5.3lf", alpha, gamma[1],
                                    EarthPressure.FillThick));
  } else {
    // ve[7] is the fill above the water table, ve[8] the submerged fill the run used.
    f.WriteColumns(m, "Ｗ@_{12}", c,
                   CRleafFile::Fmt("＝ α･(γ@_{s}･ｈ@_{s}＋γ'@_{s}･ｈ'@_{s}) ＝ %5.3lf×", alpha) +
                       CRleafFile::Fmt4("(%5.3lf×%5.3lf＋%5.3lf×%5.3lf)", gamma[1], ve[7], gamma[2], ve[8]));
  }
  f.WriteColumns(m, "　@_{  }", c, CRleafFile::Fmt(Value73(), ve[1]) + PressureUnit());
  // The sum line repeats ve[0] and ve[1], and the next line prints ve[2] as stored. For example,
  // 10.000＋20.000 shows the run's W1 and does not recompute it.
  f.WriteColumns(m, "Ｗ@_{1 }", c, CRleafFile::Fmt2("＝ Ｗ@_{11}＋Ｗ@_{12} ＝ %5.3lf＋%5.3lf", ve[0], ve[1]));
  f.WriteColumns(m, "　@_{  }", c, CRleafFile::Fmt(Value73(), ve[2]) + PressureUnit());
  f.BlankLines(1);

  const double* q = EarthPressure.Surcharge;
  f.WriteText(6, "2 ）路面上載荷重");
  // q holds the three surcharge parts in the order snow, crowd and other, matching Qs, Qq and Qx
  // in the legend below.
  f.WriteColumns(m, "Ｗ@_{2 }", c,
                 CRleafFile::Fmt4("＝ α･(Ｑ@_{s}＋Ｑ@_{q}＋Ｑ@_{x}) ＝ %5.3lf×(%5.3lf＋%5.3lf＋%5.3lf)", alpha,
                                  q[0], q[1], q[2]));
  f.WriteColumns(m, "　@_{  }", c, CRleafFile::Fmt(Value73(), ve[3]) + PressureUnit());
  f.WriteColumns(16, "Ｑ@_{s }", 20, "：雪による荷重" + PressureUnit());
  f.WriteColumns(16, "Ｑ@_{q }", 20, "：群集による荷重" + PressureUnit());
  f.WriteColumns(16, "Ｑ@_{x }", 20, "：その他の上載荷重" + PressureUnit());
  f.BlankLines(1);

  f.WriteText(6, "3 ）頂版に作用する荷重");
  f.WriteColumns(m, "Ｗ@_{  }", c, CRleafFile::Fmt2("＝ Ｗ@_{1}＋Ｗ@_{2} ＝ %5.3lf＋%5.3lf", ve[2], ve[3]));
  f.WriteColumns(m, "　@_{  }", c, CRleafFile::Fmt(Value73(), ve[4]) + PressureUnit());
  if (nodal) {
    f.WriteText(m, "節点荷重");
    // The last argument is 0 here and 1 for self weight. The left node (1) takes ve[5] and the
    // right node (2) takes ve[6], both against the uniform load ve[4].
    WriteNodalLoad(f, m, c, call.State, ve[4], ve[5], 1, 0);
    WriteNodalLoad(f, m, c, call.State, ve[4], ve[6], 2, 0);
    // Corner nodes 0 and 1 are the top slab's corners, the same pair that WriteSlabWeight uses
    // when top is 1.
    WriteNodalLoadLegend(f, 16, 20, call.State, FrameModel.CornerNode[0], FrameModel.CornerNode[1]);
  }
}

namespace {

// The self weight of one slab (top 1, bottom 0).
void WriteSlabWeight(ReportSectionCall& call, int top) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  const BoxGeometryRecord& g = BoxGeometry;
  // SelfWeightLoad keeps the top slab in entries 0 to 4 and the bottom slab in entries 7 to 11.
  // Within each: 0 is the load, 1 and 2 are the nodal loads, 3 is the slab area and 4 is the
  // haunch area. The walls start at entry 14.
  const double* sw = SelfWeightLoad + (top ? 0 : 7);
  const double h = top ? g.TopSlabThickness : g.BottomSlabThickness;
  // A nonzero SlabSelfWeight gives the load as thickness times unit weight. Zero gives it from the
  // slab area plus the haunch area.
  if (optD.SlabSelfWeight != 0) {
    WriteWeightByThickness(f, m, c, call.State, h, sw[0]);
    if (optD.OffAxisWeight == 1) {
      WriteNodalLoad(f, m, c, call.State, sw[0], sw[1], 1, 1);
      WriteNodalLoad(f, m, c, call.State, sw[0], sw[2], 2, 1);
      WriteNodalLoadLegend(f, 16, 20, call.State, FrameModel.CornerNode[top ? 0 : 2],
                           FrameModel.CornerNode[top ? 1 : 3]);
    }
  } else {
    // The haunch arrays hold the top slab's values at 0 and 2 and the bottom slab's at 1 and 3.
    // side picks one pair.
    const int side = top ? 0 : 1;
    WriteWeightByArea(f, m, c, call.State, sw[3], sw[4], sw[0]);
    WriteSlabArea(f, m, c, call.State, h, sw[3]);
    WriteHaunchArea(f, m, c, call.State, g.HaunchHeight[side], g.HaunchWidth[side], g.HaunchHeight[2 + side],
                    g.HaunchWidth[2 + side], sw[4]);
    WriteSlabAreaLegend(f, 16, 24, call.State, top);
  }
}

}  // namespace

void BoxSection8(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  f.WriteTitle(2, m, "躯体自重");
  f.WriteColumns(m, "γ@_{c}", c, "：コンクリートの単位体積当たり重量" + WeightUnit());
  f.WriteColumns(m, "Ｗ@_{ }", c, "：部材自重による荷重強度" + PressureUnit());
  // P1 and P2 are listed only when SlabSelfWeight is 1 and OffAxisWeight is 1.
  if (optD.SlabSelfWeight == 1 && optD.OffAxisWeight == 1) {
    f.WriteColumns(m, "Ｐ@_{1}", c, "：頂版・底版左側節点に作用する集中荷重" + LineLoadUnit());
    f.WriteColumns(m, "Ｐ@_{2}", c, "：頂版・底版右側節点に作用する集中荷重" + LineLoadUnit());
  }
  // L0 is left out only in thickness mode without off-axis weight.
  if (optD.SlabSelfWeight != 1 || optD.OffAxisWeight == 1) f.WriteColumns(m, "Ｌ@_{0}", c, "：ボックス全幅（m）");
  f.WriteColumns(m, "Ｌ@_{ }", c, "：頂版・底版軸線間距離（m）");
  f.WriteColumns(m, "ｈ@_{ }", c, "：各部材厚さ（m）");
  f.BlankLines(1);
  f.WriteText(6, "1 ）頂版自重");
  WriteSlabWeight(call, 1);
  f.BlankLines(1);
  f.WriteText(6, "２）底版自重");
  WriteSlabWeight(call, 0);
  f.BlankLines(1);
  const BoxGeometryRecord& g = BoxGeometry;
  // k is the wall's offset from entry 14 of SelfWeightLoad: 14 left, 15 right, 16 and 17 the
  // middle walls.
  struct Wall {
    const char* title;
    double t;
    int k;
  };
  std::vector<Wall> walls = {{"３）左側壁自重", g.LeftWallThickness, 0}, {"４）右側壁自重", g.RightWallThickness, 1}};
  // A two-cell box adds one middle wall and a three-cell box adds two. Any other count lists only
  // the two outer walls.
  const int cells = FrameCellCount();
  if (cells == 2) walls.push_back({"５）中壁自重", g.MidWall1Thickness, 2});
  if (cells == 3) {
    walls.push_back({"５）左中壁自重", g.MidWall1Thickness, 2});
    walls.push_back({"６）右中壁自重", g.MidWall2Thickness, 3});
  }
  for (const Wall& w : walls) {
    f.WriteText(6, w.title);
    WriteWeightByThickness(f, m, c, call.State, w.t, SelfWeightLoad[14 + w.k]);
    f.BlankLines(1);
  }
}

void BoxSection9(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int c = call.Col2;
  f.WriteTitle(2, m, "水平土圧");
  // When HasSiloPressure() returns 1, the silo-pressure block replaces the whole legend, formula
  // and tables below.
  if (HasSiloPressure() == 1) {
    WriteSiloPressure(f, 8, 10, call.State, 0);
    return;
  }
  const bool silo = DesignCond.SiloPressureOn == 1;
  const bool nexco = DesignCond.BodyStandard == StandardNexco;
  const bool nodal = optD.OffAxisAsNodal == 1;
  if (silo) {
    // The silo formula prints Ka as the value of Kh. The at-rest case prints Ko without a value,
    // and outside NEXCO its wall coefficients follow at once.
    f.WriteColumns(m, "Ｋ@_{h }", c, "：水平土圧係数 ＝ " + CRleafFile::Fmt("%.3lf", EarthPressure.Ka));
  } else {
    f.WriteColumns(m, "Ｋ@_{o }", c, "：水平土圧係数");
    if (!nexco) {
      WriteWallCoefficients(f, m, c, call.State, 0);
    }
  }
  f.WriteColumns(m, "Ｐ@_{h }", c, "：水平土圧強度" + PressureUnit());
  if (nodal) f.WriteColumns(m, "Ｐ@_{j }", c, "：節点集中荷重" + LineLoadUnit());
  f.WriteColumns(m, "ｈ@_{  }", c, "：着目点の地表面からの深さ（m）");
  f.WriteColumns(m, "Ｑ@_{b }", c, "：路面上載荷重" + PressureUnit());
  f.WriteColumns(m, "γ@_{p }", c, "：舗装部単位体積当たり重量" + WeightUnit());
  f.WriteColumns(m, "γ@_{s }", c, "：盛土部単位体積当たり重量" + WeightUnit());
  f.WriteColumns(m, "ｈ@_{p }", c, "：舗装部厚（m）");
  if (nodal) f.WriteColumns(m, "ｈ@_{b }", c, "：部材厚（m）");
  f.BlankLines(1);
  f.WriteColumns(m, "Ｐ@_{h }＝", c,
                 silo ? "  Ｋ@_{h}･{Ｑ@_{b}＋γ@_{p}･ｈ@_{p}＋γ@_{s}･(ｈ－ｈ@_{p})}"
                      : "  Ｋ@_{o}･{Ｑ@_{b}＋γ@_{p}･ｈ@_{p}＋γ@_{s}･(ｈ－ｈ@_{p})}");
  // The nodal load is the mean of the two end pressures times the member thickness times 0.5.
  if (nodal) f.WriteEquation(m, "Ｐ_{j }＝ @frac{Ｐ_{h1}＋Ｐ_{h2}}{2}･ｈ_{b}･0.5");
  f.BlankLines(1);
  // Only NEXCO without silo pressure gives two earth-pressure cases, each with its own
  // coefficients and tables. Every other setting writes case 0 alone.
  const bool twoCases = !silo && nexco;
  if (twoCases) {
    f.WriteText(6, "１）水平土圧ケース番号 １");
    WriteWallCoefficients(f, m, c, call.State, 0);
    f.BlankLines(1);
  }
  WriteEarthPressureTables(f, m, call.State, 0, 0);
  f.BlankLines(1);
  if (twoCases) {
    f.WriteText(6, "２）水平土圧ケース番号 ２");
    WriteWallCoefficients(f, m, c, call.State, 1);
    f.BlankLines(1);
    WriteEarthPressureTables(f, m, call.State, 0, 1);
  }
}

}  // namespace vek
