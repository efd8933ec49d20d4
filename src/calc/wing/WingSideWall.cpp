#include "calc/wing/WingSideWall.h"

#include <cmath>

#include "calc/design/SectionStress.h"
#include "calc/wing/WingRebar.h"
#include "calc/wing/WingResults.h"
#include "calc/wing/WingSections.h"
#include "model/Numeric.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "model/WingRecords.h"

namespace vek {

namespace {

// The side wall's stresses (the calculation's units) under M and N with the tension bars As at
// their centroid cover c and the compression bars AsC at dC: pure bending without an axial
// force, else the eccentric section (e = |M/N|).  Returns the routine's code: 0, -1 no tension
// bars, -2 a tension the bars cannot balance (outputs then as given).
int SideWallStresses(double M, double N, double AsC, double As, double dC, double c, double n, double h,
                     double& sigmaC, double& sigmaS, double& x) {
  if (std::fabs(N) < 1e-6) return DoubleRebarBendingStress(std::fabs(M), AsC, As, dC, c, n, 100.0, h, sigmaC, sigmaS, x);
  const double e = std::fabs(M / N * 100.0);
  return DoubleRebarEccentricStress(M, N, AsC, As, dC, c, n, 100.0, h, sigmaC, sigmaS, x, e);
}

}  // namespace

void WingSideWallReinforcement() {
  const double F = WingUnitFactor();
  const double g = 1.0 / F;
  const double n = WingAllow.Value[WingModularRatio];
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i) || WingCond[i].ReinfCalc == 0) continue;
    WingRebarRecord& r = WingRebar[i];
    const WingForceRecord& root = WingForceResult[i][0];
    const double Tb = DimWing[i].Dim[WingTb];
    const double h = Tb * 100.0;
    r.SectionHeight = h;
    // The root forces act at the outer face of the wall; its section centre lies Tb/2 inside,
    // so the root shear adds S Tb/2 to the moment in both cases (as at the corner node).
    const double M[2] = {root.S * Tb / 2.0 + root.M, root.SAdd * Tb / 2.0 + root.MAdd};
    const double N[2] = {-root.S, -root.SAdd};
    for (int k = 0; k < 2; ++k) {
      const int* dia = r.DistDia[k];
      const int* pitch = r.DistPitch[k];
      const double asDist = BarSetArea(dia[0], pitch[0]);
      const double asReinf = BarSetArea(dia[2], pitch[2]);
      const double As = asDist + asReinf;
      const double AsC = BarSetArea(dia[1], pitch[1]);
      // Bar centres in mm from the faces; half diameters kept exact.
      r.DistCoverT[k] = (r.MainCoverOut - (r.MainDiaOut + dia[0]) / 2.0) * 0.1;
      r.ReinfCover[k] = (r.MainCoverOut + (r.MainDiaOut + dia[2]) / 2.0) * 0.1;
      r.DistCoverC[k] = (r.MainCoverIn - (r.MainDiaIn + dia[1]) / 2.0) * 0.1;
      r.CompressionCover[k] = r.DistCoverC[k];
      r.TensionArea[k] = As;
      r.CompressionArea[k] = AsC;
      r.TensionCentroidCover[k] = SafeDivide(r.ReinfCover[k] * asReinf + r.DistCoverT[k] * asDist, As);
      r.Moment[k] = M[k];
      r.AxialForce[k] = N[k];

      const double dC = r.CompressionCover[k], c = r.TensionCentroidCover[k];
      double sigmaC = 0.0, sigmaS = 0.0, x = 0.0;
      const int code = SideWallStresses(M[k], N[k], AsC, As, dC, c, n, h, sigmaC, sigmaS, x);
      const bool loaded = std::fabs(M[k]) > 1e-6 || std::fabs(N[k]) > 1e-6;
      WingCalcFlags.SideWallNotCarried[i][k] = code == 0 || !loaded ? 0 : code == -1 ? 1 : 2;
      r.ConcreteStress[k] = code == 0 ? sigmaC * g : 0.0;
      r.SteelStress[k] = code == 0 ? sigmaS * g : 0.0;
      r.NeutralAxis[k] = code == 0 ? x : 0.0;

      // The required area is what the check above needs: the least tension area (the same
      // centroid cover, the compression bars as they stand) at which it passes the allowables
      // of its verdict.  More tension steel than the balanced area of the side wall (the
      // compression bars and the axial force counted) does not make it adequate: where no
      // area within it passes, compression bars are needed, and the area is that of the steel
      // stress alone.  The check judges the wall by the wing's allowables, so its balanced
      // area takes the wing's concrete, not the box's.
      double sigmaCa = 0.0, sigmaSa = 0.0;
      WingCaseAllowables(i, k, sigmaCa, sigmaSa);
      const double balanced = WingBalancedArea(h - c, dC, AsC, N[k]);
      const RequiredRebarResult formula =
          RequiredRebarDetail(M[k], N[k], dC, c, h, sigmaSa * F, sigmaCa * F, n, balanced);
      bool needsCompressionBars = false;
      r.RequiredArea[k] =
          !loaded ? 0.0
                  : WingRequiredArea(
                        [&](double area, double& sc, double& ss) {
                          double xx = 0.0;
                          return SideWallStresses(M[k], N[k], AsC, area, dC, c, n, h, sc, ss, xx);
                        },
                        sigmaCa, sigmaSa, formula.Area, balanced, needsCompressionBars);
      WingCalcFlags.SideWallNeedsCompressionBars[i][k] = needsCompressionBars ? 1 : 0;
    }
  }
}

}  // namespace vek
