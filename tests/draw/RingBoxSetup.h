// A one-cell ring for the figure tests that run the calculation: slabs 0.4, walls 0.5,
// inner 4.0 x 3.0 m, no haunches, weightless concrete under 1.0 m of fill of 18 kN/m^3
// (vertical coefficient 1), no lateral pressure, no water, on a direct foundation; one load
// case of the dead load without buoyancy.  The top slab carries w = 18 kN/m^2 and the
// foundation pushes the bottom slab up with the same w.
#pragma once

#include <cstring>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/SupportRecords.h"

namespace vek::test {

inline void EnterRingBox() {
  DesignCond.CellCount = 1;
  DesignCond.RigidZone = 0;
  DesignCond.SupportType = 0;
  std::memset(DimBox.Dim, 0, sizeof DimBox.Dim);
  DimBox.Dim[0] = DimBox.Dim[2] = 0.4;
  DimBox.Dim[1] = 3.0;
  DimBox.Dim[3] = 4.0;
  DimBox.Dim[6] = DimBox.Dim[7] = 0.5;
  UpdateAxisSpans(DimBox, 1);
  EarthPressure.PavementThick = 0.0;
  for (double& s : EarthPressure.Surcharge) s = 0.0;
  for (double& k : EarthPressure.Ko) k = 0.0;
  WaterLevel.WaterOutHeight = 0.0;
  std::memset(TempLoad.Shrinkage, 0, sizeof TempLoad.Shrinkage);
  MatUnitWeight.Gamma[3] = 0.0;
  MatUnitWeight.Gamma[1] = 18.0;
  EarthPressure.FillThick = EarthPressure.CoverDepth = 1.0;
  EarthPressure.VertCoef = 1.0;
  EarthPressure.VertCoefMethod = 1;
  optD.SlabReactionWidth = 0;
  optD.SlabSelfWeight = 0;
  optD.BendAllCases = optD.ShearAllCases = 0;
  AllowStress.Ec = 25.0;
  LoadCase.CaseCount = 1;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  LoadCase.UnitSel[0][0] = 1;
  LoadCase.Factor[0] = 1.0;
}

}  // namespace vek::test
