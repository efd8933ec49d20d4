/*
 * Works out the height, cover and both face areas of one section. RequiredRebarForFaces runs
 * RequiredRebarDetail for each face, then applies the ratio rule across the pair.
 */
#include "calc/design/RequiredRebar.h"

#include <algorithm>

namespace vek {

double EndSectionRequiredHeight(double t, double haunch, int haunchThirdSwitch,
                                int positionType, int rigidZones) {
  // With t = 0.5 m and haunch = 0.3 m this gives (0.5 + 0.1) * 100 = 60 cm.
  if (haunchThirdSwitch == 1 && positionType == 0 && rigidZones == 0) return (t + haunch / 3.0) * 100.0;
  return t * 100.0;
}

double RequiredRebarCover(double coverMm, double extra) {
  const double c = coverMm * 0.1;
  return (c > 1e-10 && extra > 1e-10) ? c + extra : c;
}

FaceRequirements RequiredRebarForFaces(double Mout, double Nout, double Min, double Nin,
                                       double cover1, double cover2, double h, double sigmaSa,
                                       double sigmaCa, double n, double ratio,
                                       double balancedOut, double balancedIn) {
  FaceRequirements f;
  f.Out = RequiredRebarDetail(Mout, Nout, cover1, cover2, h, sigmaSa, sigmaCa, n, balancedOut);
  f.In = RequiredRebarDetail(Min, Nin, cover1, cover2, h, sigmaSa, sigmaCa, n, balancedIn);
  const double aOut = f.Out.Area, aIn = f.In.Area;
  // Both raises use the areas saved before either is applied: with ratio 0.5, Out 10 and In 4 give
  // Out 10 and In 5.
  f.Out.Area = std::max(aOut, ratio * aIn);
  f.In.Area = std::max(aIn, ratio * aOut);
  return f;
}

}  // namespace vek
