/*
 * Writes every report figure once from whatever box the global records hold, filling the extra
 * records some figures draw just before their writers run: the arbitrary, combination, skew and
 * live loads, anchor lengths, internal water, and for one cell the lap splices, the longitudinal
 * data and wing 0. The order matters because each writer reads the globals as they stand at its
 * call. The skew loads are cleared right after the combination figure, so no later figure sees
 * them. Every other record set here stays set when WriteFigureSamples returns.
 */
#include "report/figures/FigureSamples.h"

#include <cstring>
#include <memory>

#include "calc/loads/DeadLoadResults.h"
#include "model/CheckMethod.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "report/figures/ArbitraryDeadLoadFigure.h"
#include "report/figures/BoxShapeFigures.h"
#include "report/figures/CheckPositionFigures.h"
#include "report/figures/DeadLoadFigure.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/ForceDiagramFigure.h"
#include "report/figures/FrameDimensionFigure.h"
#include "report/figures/LoadCombinationFigure.h"
#include "report/figures/LiveLoadFigure.h"
#include "report/figures/SiloUpliftFigures.h"
#include "report/figures/WingFigure.h"
#include "report/figures/LongitudinalFigures.h"
#include "report/figures/WaterAndKeyFigures.h"
#include "report/figures/WingSlopeFigure.h"
#include "calc/design/LapSplice.h"
#include "calc/longitudinal/Longitudinal.h"
#include "calc/wing/WingResults.h"
#include "model/LongData.h"
#include "model/SkewLoadParts.h"
#include "model/WingRecords.h"

namespace vek::test {

// Fills five entries and leaves every other field as the caller passed it; WriteFigureSamples
// passes a value-initialised record, so entries 2 to 4 keep a zero Lb or Wb, and entry 4 also
// keeps a zero La.
void SampleArbitraryLoads(ArbDeadLoadRecord& a) {
  a.Count = 5;
  a.Member[0] = 0, a.Direction[0] = 0, a.La[0] = 1.0, a.Lb[0] = 1.5, a.Wa[0] = 5.0, a.Wb[0] = 8.0;
  a.Member[1] = 2, a.Direction[1] = 3, a.La[1] = 0.5, a.Lb[1] = 1.0, a.Wa[1] = a.Wb[1] = 4.0;
  a.Member[2] = 20, a.Direction[2] = 4, a.La[2] = 2.0, a.Wa[2] = 10.0;
  a.Member[3] = 1, a.Direction[3] = 1, a.La[3] = 1.8, a.Wa[3] = 6.0;
  a.Member[4] = 12, a.Direction[4] = 5, a.Wa[4] = 10.0;
}

// Generated loads of arbitrary set 1 and internal water 1 as a calculation would leave them,
// selected by the first load case, for the load-combination sample.
void SampleCombinationLoads() {
  ArbLoadCount[0][0] = 1;
  ArbLoadTable[0][0][0] = LoadRecord{1.0, 1.5, 20, 30, 0, 0, 0, 0, 0};
  ArbLoadCount[2][0] = 1;
  ArbLoadTable[2][0][0] = LoadRecord{0.5, 1.0, 15, 15, 0, 0, 0, 0, 0};
  WaterLevel.InnerWater[0][0] = 1.5;
  // The intensity is unit weight Gamma[4] times the same 1.5 written into InnerWater just above
  // and into SlabWallLoad[0][6], so the drawn level and load agree.
  SlabWallLoad[0][0] = MatUnitWeight.Gamma[4] * 1.5;
  SlabWallLoad[0][3] = DimBox.Dim[2] / 2;
  SlabWallLoad[0][6] = 1.5;
  // Without these two selections on case 0, the combination figure would have no generated loads
  // to draw.
  LoadCase.UnitSel[0][2] = LoadCase.UnitSel[0][13] = 1;
}

// Imported skew loads of the section "11-11" (a top-slab load with a kink) and the
// column-top shear, selected by the first load case.
void SampleSkewLoads() {
  // For the box of EnterTestBox (Dim 0.45, 3.2, 0.5) axis is 0.225 + 3.2 + 0.25 = 3.675, so the
  // heights below run 4.175, 1.8375 and -0.5, past both ends of the wall.
  const double axis = DimBox.Dim[0] / 2 + DimBox.Dim[1] + DimBox.Dim[2] / 2;
  SkewLoad.PartA[0][SkewList(1, 0)] = 18, SkewLoad.PartA[0][SkewList(1, 1)] = 30;
  SkewLoad.PartC[0][SkewList(1, 0)] = 26, SkewLoad.PartC[0][SkewList(1, 1)] = 34;
  SkewLoad.Single = 1.5;
  for (int side = 0; side < 2; ++side) {
    // Only the middle value differs by side: 14 on side 0 and 16 on side 1, which gives the
    // top-slab load its kink.
    const double h[3] = {axis + 0.5, axis / 2, -0.5}, v[3] = {8, 14.0 + 2 * side, 22};
    for (int j = 0; j < 3; ++j)
      SkewLoad.PartB[0][SkewList(1, side)][j] = h[j], SkewLoad.PartB[5][SkewList(1, side)][j] = v[j];
  }
  SkewLoad.PartD[3] = 12;
  // Selects imported loads 1 and 2 for the first load case, so the combination figure draws them.
  LoadCase.ImportSel[0][1] = LoadCase.ImportSel[0][2] = 1;
}

// Live-load case 1 as the load generation would leave it: a T-load's rear and front wheel
// 4 m apart, one of them beside the box, a surcharge on the top slab and lateral pressure.
void SampleLiveLoad() {
  LiveLoadRecord& l = LiveLoad[0];
  l.WheelCount = 4;
  // Wheels 0 and 1 stand 3.5 - (-0.5) = 4.0 apart, and wheels 2 and 3 stand 5.1 - 1.2 = 3.9 apart.
  l.WheelX[0] = -0.5, l.WheelX[1] = 3.5;
  l.WheelCode[0] = 101, l.WheelCode[1] = 201;
  l.WheelX[2] = 1.2, l.WheelX[3] = 5.1;  // a second vehicle, its spacing over the first one's
  l.WheelCode[2] = 102, l.WheelCode[3] = 202;
  for (int r = 0; r < 4; ++r) {
    l.WheelWidth[r] = 0.2, l.WheelAngle[r] = 45;
    LiveLoadPlace[0].LoadedWidth[r] = 3.2, LiveLoadPlace[0].Intensity[r] = 30;
  }
  l.SurchargeV = 10;
  LoadRecord& top = SideLoad[0][kLiveSurchargeRow];
  // The surcharge runs from 0 over the whole existing span at 10 at both ends, the same 10 as
  // SurchargeV.
  top = LoadRecord{0, ExistingTotalSpan(DimBox, GetCellCount()), 10, 10, 0, 0, 0, 0, 0};
  // For the test box h is 3.2 + (0.45 + 0.5) / 2 = 3.675; the two sides get equal pressures of
  // opposite sign.
  const double h = DimBox.Dim[1] + (DimBox.Dim[0] + DimBox.Dim[2]) / 2;
  EarthLoad[kEarthLoadLeft][0][0][kLiveSurchargeRow] = LoadRecord{0, h, 3, 3, 0, 0, 0, 0, 0};
  EarthLoad[kEarthLoadRight][0][0][kLiveSurchargeRow] = LoadRecord{0, h, -3, -3, 0, 0, 0, 0, 0};
}

// Fills first with 900, 910 … 1090 and second with 400 … 590, and turns on all twenty positions in
// the global AnchorCond as a side effect.
void SampleAnchorLengths(double first[20], double second[20]) {
  for (int i = 0; i < 20; ++i) {
    first[i] = 900 + 10 * i;
    second[i] = 400 + 10 * i;
    AnchorCond.AnchorOn[i] = 1;
  }
}

void SampleInnerWater() {
  WaterLevel.InnerWater[0][0] = 1.2;   // a straight wall face
  WaterLevel.InnerWater[0][1] = 0.1;   // inside the bottom haunch
  WaterLevel.InnerWater[0][2] = 3.2;   // full
}

void SampleLapSplices() {
  LapSpliceRecord& r = LapSpliceResult;
  r.ArcLength[0] = r.ArcLength[1] = 350;
  r.SlabLength[0] = 5200, r.SlabLength[1] = 5150;
  r.WallLength[0] = 2100, r.WallLength[1] = 2300;
  r.ActualLapLength = 900;
}

// One 20 m block with three piles, and results at 41 points every 0.5 m from 0 to 20.
void SampleLongitudinal() {
  LongData.BlockCount = 1;
  LongData.BlockLength[0] = 20.0;
  LongData.CoverPointCount = 4;
  const double x[4] = {0.0, 6.0, 14.0, 20.0}, y[4] = {1.0, 2.5, 2.5, 1.5};
  for (int i = 0; i < 4; ++i) LongData.CoverX[i] = x[i], LongData.CoverY[i] = y[i];
  LongData.PileCount = 3;
  LongData.PileX[0] = 3.0, LongData.PileX[1] = 10.0, LongData.PileX[2] = 17.0;
  LongResult.PointCount = 41;
  for (int i = 0; i <= 40; ++i) {
    const double xi = 0.5 * i;
    LongResult.PointX[i] = xi;
    // The moment is zero at x = 4 and x = 16, peaks at x = 10 with -0.8 · 6 · (-6) = 28.8, and is
    // -51.2 at both ends.
    LongResult.PointMoment[i] = -0.8 * (xi - 4) * (xi - 16);
    // The shear is the derivative of the moment above, so it is zero at x = 10 and ±16 at the
    // ends.
    LongResult.PointShear[i] = -0.8 * (2 * xi - 20);
  }
}

void SampleWing() {
  DimWingRecord& d = DimWing[0];
  d.Dim[WingH1] = 1.5, d.Dim[WingH2] = 1.0, d.Dim[WingH3] = 0.5, d.Dim[WingH4] = 2.0;
  d.Dim[WingHb] = 4.15, d.Dim[WingLa] = 3.0, d.Dim[WingLb] = 2.0, d.Dim[WingT] = 0.4;
  WingSlope[0].FillHeight = 1.5, WingSlope[0].FillWidth = 3.0, WingSlope[0].Distance = 0.5;
  const double depths[6] = {0.8, 1.6, 2.6, 3.4, 5.0, 6.0};
  for (int k = 0; k < 6; ++k) WingLiveResult[0][0].Depth[k] = depths[k];
}

// The prefix puts the cell count in front of each name, e.g. cells 2 gives "2cell_box1.dxf".
std::vector<std::string> WriteFigureSamples(const std::string& folder, int cells) {
  std::vector<std::string> written;
  const std::string prefix = std::to_string(cells) + "cell_";
  // A path is recorded only when its writer reports success, so the returned list can be shorter
  // than the figures attempted.
  auto keep = [&](bool ok, const std::string& name) {
    if (ok) written.push_back(FigurePath(folder, prefix + name));
  };
  const double approach[10] = {5.0, 0.4, 0.3, 0.3, 0.2, 4.0, 0.4, 0.3, 0.3, 0.2};
  keep(WriteBoxFigureDxf(folder, prefix + "box1.dxf", DimBox, 1), "box1.dxf");
  keep(WriteBoxFigureDxf(folder, prefix + "BoxChosyo.dxf", DimBox, 2), "BoxChosyo.dxf");
  keep(WriteBoxShapeDxf(folder, prefix + "boxFumi.dxf", DimBox, approach, 0), "boxFumi.dxf");
  keep(WriteFrameDimensionDxf(folder, prefix + "box2.dxf", DimBox), "box2.dxf");
  keep(WriteForceDiagramDxf(folder, prefix + "box5.dxf", DimBox, MemberPoints, EnvMomentMin, kForceMoment), "box5.dxf");
  keep(WriteForceDiagramDxf(folder, prefix + "box6.dxf", DimBox, MemberPoints, EnvMomentMax, kForceMoment), "box6.dxf");
  keep(WriteForceDiagramDxf(folder, prefix + "box8.dxf", DimBox, MemberPoints, EnvShearMax, kForceShear), "box8.dxf");
  ArbDeadLoadRecord loads{};
  SampleArbitraryLoads(loads);
  keep(WriteArbitraryDeadLoadDxf(folder, prefix + "boxninnishikajyul1.dxf", DimBox, loads), "boxninnishikajyul1.dxf");
  keep(WriteDeadLoadDxf(folder, prefix + "boxshikajyul0.dxf", DimBox, 0), "boxshikajyul0.dxf");
  SampleLiveLoad();
  keep(WriteLiveLoadDxf(folder, prefix + "boxloadl0.dxf", DimBox, 0), "boxloadl0.dxf");
  // The five entries are passed with the count 5 to the combination writer below.
  const int combination[] = {0, 2, 13, 17, 18};
  SampleCombinationLoads();
  SampleSkewLoads();
  keep(WriteLoadCombinationDxf(folder, prefix + "loadcmb_0_0.dxf", DimBox, 0, combination, 5), "loadcmb_0_0.dxf");
  // Zeroes the skew loads set by SampleSkewLoads, so neither the following figures nor a later
  // call see them.
  std::memset(&SkewLoad, 0, sizeof SkewLoad);
  keep(WriteBendingPosDxf(folder, prefix + "box4.dxf", DimBox, 1), "box4.dxf");
  keep(WriteShearPosDxf(folder, prefix + "box7.dxf", DimBox, 3), "box7.dxf");
  double first[20], second[20];
  SampleAnchorLengths(first, second);
  keep(WriteAnchorPosDxf(folder, prefix + "box9.dxf", DimBox, first, second), "box9.dxf");
  const double silo[8] = {0.5, 1.5, 3.0, 0.6, 1.2, 2.5, 0.5, 0.4};
  keep(WriteSiloShapeDxf(folder, prefix + "boxSilo.dxf", DimBox, silo, 2.0), "boxSilo.dxf");
  keep(WriteUpliftFigureDxf(folder, prefix + "Ukiagari.dxf", DimBox), "Ukiagari.dxf");
  SampleInnerWater();
  keep(WriteInnerWaterDxf(folder, prefix + "boxmaosioil0.dxf", DimBox, 0), "boxmaosioil0.dxf");
  keep(WriteAnchorKeyDxf(folder, prefix + "boxteiichipos.dxf"), "boxteiichipos.dxf");
  // These figures are written only for one cell, so their records stay untouched for two and three
  // cells.
  if (cells == 1) {
    SampleLapSplices();
    keep(WriteLapSpliceDxf(folder, prefix + "teisyakukakou.dxf"), "teisyakukakou.dxf");
    SampleLongitudinal();
    // The soil figure is written once with LongFoundation 2 and once with 1, and it stays 1 on
    // return.
    DesignCond.LongFoundation = 2;
    keep(WriteLongitudinalSoilDxf(folder, prefix + "tatesoil.dxf", LongData), "tatesoil.dxf");
    DesignCond.LongFoundation = 1;
    keep(WriteLongitudinalSoilDxf(folder, prefix + "tatesoil_springs.dxf", LongData), "tatesoil_springs.dxf");
    keep(WriteLongitudinalSectionDxf(folder, prefix + "tatesec300.dxf", 0, 0), "tatesec300.dxf");
    keep(WriteLongitudinalSectionDxf(folder, prefix + "tatesec310.dxf", 0, 1), "tatesec310.dxf");
    SampleWing();
    keep(WriteWingSlopeDxf(folder, prefix + "wingslope0.dxf", 0, 2, 0), "wingslope0.dxf");
    keep(WriteWingSlopeDxf(folder, prefix + "wingslope20.dxf", 0, 2, 1), "wingslope20.dxf");
    // Holds the same numbers SampleWing puts into DimWing[0], with Hb first.
    const double wing[kWingValueCount] = {4.15, 1.5, 1.0, 0.5, 2.0, 3.0, 2.0};
    keep(WriteWingFigureDxf(folder, prefix + "wingpaint0.dxf", wing, 0), "wingpaint0.dxf");
    keep(WriteWingFigureDxf(folder, prefix + "wingpaint1.dxf", wing, 1), "wingpaint1.dxf");
  }
  return written;
}

}  // namespace vek::test
