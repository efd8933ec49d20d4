#include "calc/wing/WingRebar.h"

#include <cmath>

#include "calc/design/RebarAutoArrange.h"
#include "calc/design/SectionStress.h"
#include "calc/design/ShearStress.h"
#include "calc/wing/WingResults.h"
#include "calc/wing/WingSections.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"

namespace vek {

namespace {

// Section data of wing i in cm and its allowables (times the unit factor).
struct WingSectionData {
  double h, c1, c2;
  double sigmaSa, sigmaCa, sigmaSaWind, n;
};

WingSectionData SectionData(int i, int nexco) {
  const double* d = DimWing[i].Dim;
  const double F = WingUnitFactor();
  WingSectionData s{};
  s.h = d[WingT] * 100.0;
  s.c1 = d[WingCoverBack] * 100.0;
  s.c2 = nexco ? d[WingCoverFront] * 100.0 : s.c1;
  s.sigmaSa = WingAllow.Value[WingSigmaSa] * F;
  s.sigmaCa = WingAllow.Value[WingSigmaCa] * F;
  s.sigmaSaWind = WingAllow.Value[WingSigmaSaWind] * F;
  s.n = WingAllow.Value[WingModularRatio];
  return s;
}

constexpr double kMomentZero = 1e-6;  // below this a section carries no moment

// Bending stress and shear stress of one record under M and S with its bars on the face in
// tension.  Returns 1 when the moment found no tension bars (stresses left as they are).
int CheckRecord(WingRebarSection& rec, double M, double S, const WingSectionData& s,
                int nexco, int shearFactors) {
  const double back = BarSetArea(rec.BarDia1, rec.BarPitch1);
  const double front = nexco ? BarSetArea(rec.BarDia2, rec.BarPitch2) : 0.0;
  const bool frontInTension = nexco && M < 0.0;
  const double As = frontInTension ? front : back;
  const double AsC = frontInTension ? back : front;
  const double c = frontInTension ? s.c2 : s.c1;
  const double dC = frontInTension ? s.c1 : s.c2;
  int missing = 0;
  if (As >= 0.0001) {
    DoubleRebarBendingStress(std::fabs(M), nexco ? AsC : 0.0, As, nexco ? dC : 0.0, c, s.n, 100.0,
                             s.h, rec.ConcreteStress, rec.SteelStress, rec.NeutralAxis);
  } else if (std::fabs(M) > kMomentZero) {
    missing = 1;
  }
  rec.ShearStress = SafeDivide(std::fabs(S), s.h - c) * 10.0;
  if (shearFactors) SetWingShearFactors(As, (s.h - c) * 0.01, 100.0, rec);
  return missing;
}

}  // namespace

int WingStoredSpacing(int s) {
  if (RebarArrange.InputMethod == 0) return s;
  return static_cast<int>(SafeDivide(1000.0, s));
}

int ChooseWingBar(double required, int& dia, int& spacing) {
  if (std::fabs(required) < 1e-10) return 0;
  int first = RebarSizeIndex(13);
  int s = 125;
  if (RebarArrange.AutoSpec != 0) {
    first = RebarSizeIndex(RebarArrange.AutoDia);
    s = static_cast<int>(RebarArrange.AutoPitch);
  }
  // Only bars that can be placed: where none fits, the largest of them, whose stresses then
  // show the section short.
  int largestDia = 0, largestSpacing = 0;
  double largest = 0.0;
  for (; s > 0; s -= 25) {
    const int c = RebarArrange.InputMethod == 0 ? s : static_cast<int>(SafeDivide(1000.0, s));
    for (int k = first; k < kRebarSizes; ++k) {
      const int d = RebarSizeAt(k);
      if (!IsPlaceableLayer(d, c, 0, 0)) continue;
      const double area = RebarArea(d, c);
      if (area > required) {
        dia = d;
        spacing = WingStoredSpacing(s);
        return 0;
      }
      if (area > largest) {
        largest = area;
        largestDia = d;
        largestSpacing = WingStoredSpacing(s);
      }
    }
  }
  dia = largestDia;
  spacing = largestSpacing;
  return -2;
}

void ChooseWingRecordBars(WingRebarSection& rec, double moment, int nexco) {
  // Without a requirement nothing is chosen and the back-face bars stay as they are.
  if (nexco && moment < 0.0 && std::fabs(rec.RequiredArea) >= 1e-10) {
    ChooseWingBar(rec.RequiredArea, rec.BarDia2, rec.BarPitch2);
    rec.BarDia1 = 16;
    rec.BarPitch1 = WingStoredSpacing(300);
    return;
  }
  ChooseWingBar(rec.RequiredArea, rec.BarDia1, rec.BarPitch1);
  if (nexco) {
    rec.BarDia2 = 16;
    rec.BarPitch2 = WingStoredSpacing(300);
  }
}

void ComputeWingRequiredRebar() {
  const int nexco = IsNexcoWingMethod();
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    const WingSectionData s = SectionData(i, nexco);
    const double beta = WingSection[i].Beta;
    const WingForceRecord* f = WingForceResult[i];
    const int count = WingSectionCount(i);
    for (int j = 0; j < count; ++j) {
      WingRebarUsed[i][j].RequiredArea =
          RequiredRebarArea(-f[j].M, 0, s.c1, s.c2, s.h, s.sigmaSa, s.sigmaCa, s.n);
      WingRebarUsedAdd[i][j].RequiredArea = RequiredRebarArea(
          -f[j].MAdd, 0, s.c1, s.c2, s.h, beta * s.sigmaSa, beta * s.sigmaCa, s.n);
    }
    if (!nexco) continue;
    const int kind = WingCond[i].OtherLoad;
    const bool wind = kind == 1 || kind == 3;
    const double alpha = WingWind[i].Alpha;
    if (wind) {
      for (int e = 0; e < 4; ++e) {
        // The negative direction with a positive moment is covered by the normal case.
        WingRebarUsedAdd[i][e].RequiredArea =
            e % 2 == 1 && f[e].MAdd > 0.0
                ? 0.0
                : RequiredRebarArea(-f[e].MAdd, 0, s.c1, s.c2, s.h, alpha * s.sigmaSaWind,
                                    alpha * s.sigmaCa, s.n);
      }
    }
    if (WingCond[i].CornerCheck != 0) {
      WingCornerRebar& corner = WingCornerRebarUsed[i];
      const double dc = DimWing[i].Dim[WingHaunchCover] * 100.0;
      // Case 0 carries the earth pressure and live load only: it keeps the normal
      // allowables even when the wing carries posts; case 1 takes the raised ones of its load.
      for (int k = 0; k < 2; ++k) {
        const double factor = k == 0 ? 1.0 : wind ? alpha : beta;
        const double sa = k == 1 && wind ? s.sigmaSaWind : s.sigmaSa;
        corner.RequiredArea[k] = RequiredRebarArea(-corner.Moment[k], 0, dc, dc,
                                                   corner.Height * 100.0, factor * sa,
                                                   factor * s.sigmaCa, s.n);
      }
    }
  }
}

void ChooseWingBarsAll() {
  const int nexco = IsNexcoWingMethod();
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    for (int j = 0; j < kWingSectionMax; ++j) {
      ChooseWingRecordBars(WingRebarUsed[i][j], WingForceResult[i][j].M, nexco);
      ChooseWingRecordBars(WingRebarUsedAdd[i][j], WingForceResult[i][j].MAdd, nexco);
    }
    if (nexco || WingCond[i].CornerCheck != 0) {
      WingCornerRebar& corner = WingCornerRebarUsed[i];
      for (int k = 0; k < 2; ++k)
        ChooseWingBar(corner.RequiredArea[k], corner.CornerBarDia[k], corner.CornerBarPitch[k]);
    }
  }
}

void SetWingShearFactors(double As, double d, double b, WingRebarSection& rec) {
  rec.Ce = ShearDepthFactor(d);
  rec.Cpt = ShearRebarRatioFactor(SafeDivide(As, d * b));
}

void GuidelineWingStresses() {
  const int factors = GetDesignStandard(1) == StandardH21 ? 1 : 0;
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    const WingSectionData s = SectionData(i, 0);
    const int count = WingSectionCount(i);
    for (int j = 0; j < count; ++j) {
      const WingForceRecord& f = WingForceResult[i][j];
      WingCalcFlags.NoBars[i][j][0] = CheckRecord(WingRebarUsed[i][j], f.M, f.S, s, 0, factors);
      // The additional case counts as unchecked only when an arbitrary force is entered.
      const int missing = CheckRecord(WingRebarUsedAdd[i][j], f.MAdd, f.SAdd, s, 0, factors);
      const bool arbitrary = std::fabs(WingSection[i].ArbMoment[j]) > kMomentZero ||
                             std::fabs(WingSection[i].ArbShear[j]) > kMomentZero;
      WingCalcFlags.NoBars[i][j][1] = missing && arbitrary ? 1 : 0;
    }
  }
}

void NexcoWingStresses() {
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    const WingSectionData s = SectionData(i, 1);
    const int kind = WingCond[i].OtherLoad;
    const int count = WingSectionCount(i);
    for (int j = 0; j < count; ++j) {
      const WingForceRecord& f = WingForceResult[i][j];
      WingCalcFlags.NoBars[i][j][0] = CheckRecord(WingRebarUsed[i][j], f.M, f.S, s, 1, 1);
      if (kind != 1 && kind != 3)
        WingCalcFlags.NoBars[i][j][1] = CheckRecord(WingRebarUsedAdd[i][j], f.MAdd, f.SAdd, s, 1, 1);
    }
    if (kind == 1 || kind == 3) {
      for (int e = 0; e < 4; ++e) {
        WingRebarSection& rec = WingRebarUsedAdd[i][e];
        if (!(rec.RequiredArea > 0.0)) continue;
        const WingForceRecord& f = WingForceResult[i][e];
        WingCalcFlags.NoBars[i][e][1] = CheckRecord(rec, f.MAdd, f.SAdd, s, 1, 1);
      }
    }
    if (WingCond[i].CornerCheck != 0) {
      WingCornerRebar& corner = WingCornerRebarUsed[i];
      const double dc = DimWing[i].Dim[WingHaunchCover] * 100.0;
      for (int k = 0; k < (kind != 0 ? 2 : 1); ++k) {
        const double As = BarSetArea(corner.CornerBarDia[k], corner.CornerBarPitch[k]);
        double x = 0.0;
        if (As >= 0.0001) {
          DoubleRebarBendingStress(std::fabs(corner.Moment[k]), 0, As, 0, dc, s.n, 100.0,
                                   corner.Height * 100.0, corner.ConcreteStress[k],
                                   corner.SteelStress[k], x);
        } else if (std::fabs(corner.Moment[k]) > kMomentZero) {
          WingCalcFlags.CornerNoBars[i][k] = 1;
        }
      }
    }
  }
}

}  // namespace vek
