/*
 * Builds section-force envelopes at each member point from the combined tables CaseForce: maximum
 * and minimum moment, maximum shear and two maximum-axial tables. Every envelope point keeps the
 * moment, shear and axial force of the case that won there, with its code. Initialisation runs
 * over all groups before the scan, so stale values from a previous run are replaced.
 */
#include "calc/forces/Envelopes.h"

#include <cmath>

#include "calc/box/FrameLoadCases.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"

namespace vek {

void EnvelopeSectionForces() {
  int earthCases = HorizontalEarthPressureCases();
  // At least one earth case is always scanned, even when none is reported.
  earthCases = earthCases < 1 ? 1 : (earthCases > kEarthCaseMax ? kEarthCaseMax : earthCases);
  int cases = LoadCase.CaseCount;
  cases = cases < 0 ? 0 : (cases > kLoadCaseMax ? kLoadCaseMax : cases);

  for (int g = 0; g < kMemberGroupCount; ++g) {
    int n = MemberPoints[g].Count;
    n = n < 0 ? 0 : (n > kMemberPointMax ? kMemberPointMax : n);
    for (int p = 0; p < n; ++p) {
      // Sentinels far beyond any real moment, so the first case always replaces them.
      EnvMomentMax.Moment[g][p] = -9e100;
      EnvMomentMin.Moment[g][p] = 9e100;
      EnvShearMax.Moment[g][p] = EnvShearMax.Shear[g][p] = 0.0;
      // Zero start: a case enters an axial envelope only with an axial force above 0.
      EnvAxialMaxA.Axial[g][p] = EnvAxialMaxB.Axial[g][p] = 0.0;
    }
  }

  for (int c = 0; c < cases; ++c) {
    for (int g = 0; g < kMemberGroupCount; ++g) {
      int n = MemberPoints[g].Count;
      n = n < 0 ? 0 : (n > kMemberPointMax ? kMemberPointMax : n);
      for (int p = 0; p < n; ++p) {
        for (int e = 0; e < earthCases; ++e) {
          const ForceTable& t = CaseForce[e][c];
          const double m = t.Moment[g][p], s = t.Shear[g][p], a = t.Axial[g][p];
          // Earth case 1 with case code 7 gives 107.
          const int code = e * 100 + t.CaseCode[g][p];
          if (c == 0 && e == 0) SetPointForces(EnvShearMax, g, p, m, s, a, code);
          if (EnvMomentMin.Moment[g][p] > m) SetPointForces(EnvMomentMin, g, p, m, s, a, code);
          if (EnvMomentMax.Moment[g][p] < m) SetPointForces(EnvMomentMax, g, p, m, s, a, code);
          // The 0.001 margin lets a later case win when its |shear| is equal or smaller by less
          // than 0.001: a stored 5.0 is replaced by 4.9995.
          if (std::fabs(s) + 0.001 > std::fabs(EnvShearMax.Shear[g][p]))
            SetPointForces(EnvShearMax, g, p, m, s, a, code);
          if (EnvAxialMaxA.Axial[g][p] < a) SetPointForces(EnvAxialMaxA, g, p, m, s, a, code);
          if (EnvAxialMaxB.Axial[g][p] < a) SetPointForces(EnvAxialMaxB, g, p, m, s, a, code);
        }
      }
    }
  }
}

}  // namespace vek
