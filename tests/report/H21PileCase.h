// A three-cell box under the H21 culvert guide on six piles: rigid zones with the check
// positions at the haunch ends and on the diagonals, temperature and drying shrinkage, water
// inside the cells, the shear allowable raised by CN, Ce and Cpt with the concrete carrying the
// shear alone, every case's bending and shear stresses with their lists, stirrups with their
// range, the minimum and maximum reinforcement checks, the bending detail, the record sheet and
// four NEXCO wing walls with the side-wall reinforcement.  It reaches the stretches of the
// report that the samples and the other variants leave out.  The records only: the caller
// calculates.
#pragma once

#include <cstring>

#include "../calc/wing/NexcoWings.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "model/SectionGeometry.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"

namespace vek::test {

inline void SetUpH21ThreeCellsSixPiles() {
  ResetAllInput(2);
  DesignCond.UnitSystem = UnitsSI;
  DesignCond.CellCount = 3;
  DesignCond.BodyStandard = StandardH21;
  DesignCond.RigidZone = 1;
  DesignCond.SupportType = 2;
  DesignCond.MinRebarCheck = 1;
  DesignCond.MaxRebarCheck = 1;
  std::strcpy(DesignCond.Title, "三連ボックス（杭基礎）");
  // The standard's materials, check methods, options, stirrups and bar defaults (24 N/mm2).
  InitAllowStress(AllowStress, 1);
  InitMatUnitWeight(MatUnitWeight);
  InitCndC(cndC);
  InitOptD(optD, 2);
  InitStirrupCond(StirrupCond);
  InitRebarArrange(RebarArrange, 0);
  for (LiveLoadRecord& l : LiveLoad) InitLiveLoad(l);

  const double dims[kDimCount] = {0.5, 3.5, 0.6, 4.0, 3.5, 4.0, 0.5, 0.5, 0.4, 0.4,
                                  0.3, 0.3, 0.3, 0.3, 0.25, 0.25, 0.25, 0.25};
  for (int k = 0; k < kDimCount; ++k) DimBox.Dim[k] = dims[k];
  UpdateAxisSpans(DimBox, 3);
  DefaultRigidZoneLengths(DimBox.DimRigid);
  DefaultBendCheckPositions(cndC.BendPos);
  DefaultShearCheckPositions(cndC.ShearPos);

  // Six piles under the 13.3 m wide box, one under each wall and one in each outer cell.
  SupportSpring.PileCount = 6;
  const double x[6] = {0.25, 2.6, 4.95, 8.35, 10.7, 13.05};
  for (int k = 0; k < 6; ++k) {
    SupportSpring.PileX[k] = x[k];
    SupportSpring.PileKv[k] = 2.0e5;
    SupportSpring.PileKh[k] = 2.0e4;
  }
  EarthPressure.PavementThick = 0.1;
  EarthPressure.FillThick = 1.4;
  EarthPressure.CoverDepth = 1.5;
  WaterLevel.WaterOutHeight = 2.0;
  for (int j = 0; j < 3; ++j) WaterLevel.InnerWater[0][j] = 1.0 + 0.5 * j;

  // Three wheel positions, the temperature of the top slab both ways and the drying shrinkage.
  for (int c = 0; c < 3; ++c) {
    LiveLoad[c].SurchargeV = 10.0;
    LiveLoad[c].WheelCount = 2;
    for (int r = 0; r < 2; ++r) {
      LiveLoad[c].WheelX[r] = 1.0 + 4.0 * c + 1.75 * r;
      LiveLoad[c].WheelP[r] = 100.0;
      LiveLoad[c].WheelWidth[r] = 0.2;
      LiveLoad[c].WheelAngle[r] = 45.0;
    }
  }
  TempLoad.TempChange[0][0] = 10.0;
  TempLoad.TempChange[1][0] = -10.0;
  TempLoad.Shrinkage[0] = -15.0;
  // Dead loads with each live load, with buoyancy, with each temperature case and with the
  // water inside the cells.
  LoadCase.CaseCount = 7;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  const int units[7][2] = {{0, 6}, {0, 7}, {0, 8}, {1, 7}, {0, 4}, {0, 5}, {0, 13}};
  for (int c = 0; c < 7; ++c) {
    LoadCase.UnitSel[c][units[c][0]] = 1;
    LoadCase.UnitSel[c][units[c][1]] = 1;
    LoadCase.Factor[c] = c == 4 || c == 5 ? 1.15 : 1.0;
  }

  // Shear: the concrete alone, its allowable raised by CN, Ce and Cpt; stirrups and their range.
  cndC.ShearMethod = 0;
  cndC.IncreaseMethod = 3;
  StirrupCond.StirrupCalc = 1;
  StirrupCond.StirrupRange = 1;
  optD.BendAllCases = 1;
  optD.ShearAllCases = 1;

  // Four NEXCO wings as high as the box beside its 0.5 m side walls, with the side-wall bars.
  NexcoWingWalls(0.5 + 3.5 + 0.6, 0.5, 2);
  for (int i = 0; i < kWingCount; ++i) {
    WingCond[i].OutputRoot = WingCond[i].OutputHaunchEnd = 1;
    WingSection[i].SecDist[3] = 2.0;
  }
  NexcoSideWallBars();
}

}  // namespace vek::test
