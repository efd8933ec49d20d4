// Temperature and drying-shrinkage loads of the member groups.
#include "calc/loads/TemperatureLoads.h"

#include <cmath>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/FrameModel.h"
#include "calc/box/LoadTables.h"
#include "calc/box/MemberLoads.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"

namespace vek {

namespace {

// Adds the restrained strain alpha dT to every member of group g in case c.
int AddGroupStrain(int c, int g, double dT, double thickness) {
  int first = 0, count = 0;
  GetGroupMembers(g, first, count);
  int r = 0;
  for (int m = first; m < first + count; ++m) {
    const int k = TemperatureFixedEnd(TempLoad.Alpha, dT, AllowStress.Ec, thickness, c, m);
    if (r == 0) r = k;
  }
  return r;
}

}  // namespace

int AddTemperatureLoads() {
  const BoxGeometryRecord& b = BoxGeometry;
  const double thickness[kMemberGroupCount] = {b.TopSlabThickness,  b.BottomSlabThickness,
                                               b.LeftWallThickness, b.RightWallThickness,
                                               b.MidWall1Thickness, b.MidWall2Thickness};
  int r = 0;
  auto keep = [&r](int k) {
    if (r == 0) r = k;
  };
  for (int g = 0; g < kMemberGroupCount; ++g) {
    for (int q = 0; q < 2; ++q) {
      const double dT = TempLoad.TempChange[q][g];
      if (IsFrameCaseUsed(FrameCaseTemperature1 + q) && std::fabs(dT) > 0.01)
        keep(AddGroupStrain(FrameCaseTemperature1 + q, g, dT, thickness[g]));
    }
  }
  for (int g = 0; g < kMemberGroupCount; ++g) {
    const double dT = TempLoad.Shrinkage[g];
    if (std::fabs(dT) <= 0.01) continue;
    // Both dead-load cases of every horizontal earth-pressure case carry the shrinkage, as
    // they carry the self weight.
    for (int e = 0; e < HorizontalEarthPressureCases(); ++e) {
      keep(AddGroupStrain(FrameCaseDeadDry + EarthCaseOffset[e], g, dT, thickness[g]));
      keep(AddGroupStrain(FrameCaseDeadBuoyant + EarthCaseOffset[e], g, dT, thickness[g]));
    }
  }
  return r;
}

}  // namespace vek
