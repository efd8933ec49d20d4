#include "calc/wing/WingSideWall.h"

#include <cmath>

#include "calc/design/MinMaxRebarCheck.h"
#include "calc/design/SectionStress.h"
#include "calc/wing/WingResults.h"
#include "calc/wing/WingSections.h"
#include "model/Numeric.h"
#include "model/RebarTable.h"
#include "model/WingRecords.h"

namespace vek {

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
      int code = 0;
      if (std::fabs(N[k]) < 1e-6) {
        code = DoubleRebarBendingStress(std::fabs(M[k]), AsC, As, dC, c, n, 100.0, h, sigmaC, sigmaS, x);
      } else {
        const double e = std::fabs(M[k] / N[k] * 100.0);
        code = DoubleRebarEccentricStress(M[k], N[k], AsC, As, dC, c, n, 100.0, h, sigmaC, sigmaS, x, e);
      }
      const bool loaded = std::fabs(M[k]) > 1e-6 || std::fabs(N[k]) > 1e-6;
      WingCalcFlags.SideWallNotCarried[i][k] = code == 0 || !loaded ? 0 : code == -1 ? 1 : 2;
      r.ConcreteStress[k] = code == 0 ? sigmaC * g : 0.0;
      r.SteelStress[k] = code == 0 ? sigmaS * g : 0.0;
      r.NeutralAxis[k] = code == 0 ? x : 0.0;
      // More tension steel than the balanced area of the side wall does not make it adequate.
      const double balanced = SectionBalancedArea(N[k], h - c, 0.0, 0.0);
      const RequiredRebarResult required = RequiredRebarDetail(M[k], N[k], dC, c, h, WingAllow.Value[WingSigmaSa] * F,
                                                               WingAllow.Value[WingSigmaCa] * F, n, balanced);
      r.RequiredArea[k] = required.Area;
      WingCalcFlags.SideWallNeedsCompressionBars[i][k] = required.NeedsCompressionBars ? 1 : 0;
    }
  }
}

}  // namespace vek
