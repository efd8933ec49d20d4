// A random sweep of automatic wing designs under an audit written apart from the design: after
// RunWingCalculation(0) every section (normal case, wind or arbitrary-load case) and corner
// whose required area asked for bars is checked against the bar table the design walks,
// with stresses of its own (the cracked section from the equilibrium of forces and of moments
// about the tension bars, the shear factors of the size effect and of the bar ratio from their
// tables), and lists what an engineer could not sign:
//   - HEAVY: a placeable arrangement of the table that passes the section's check while the
//     design uses 1.5 times its area or more;
//   - LIGHTER: any lighter placeable arrangement that passes (the design is not the lightest);
//   - MISSED: the section fails its check while an arrangement of the table passes;
//   - STRESS: the stored stresses differ from the audit's by more than 0.1 %.
// Opt-in, not part of the normal test run (it takes some seconds in a release build):
//   VEK_WING_SWEEP=2000 build/rel/test_calc --gtest_filter=WingDesignSweep.*
// (VEK_WING_SWEEP_VERBOSE=1 prints every finding).  The numbers of designs and of findings
// are printed; none may be found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "calc/wing/NexcoWings.h"
#include "calc/wing/WingCalc.h"
#include "calc/wing/WingSections.h"
#include "calc/wing/WingTestFixture.h"
#include "model/InputChecks.h"
#include "model/ResetInput.h"
#include "model/RebarArrange.h"
#include "model/WingRecords.h"

namespace vek::test {
namespace {

// Nominal areas (cm^2) of the deformed bars D6 .. D51.
struct SweepBar {
  int Dia;
  double Area;
};
constexpr SweepBar kBars[] = {{6, 0.3167}, {10, 0.7133}, {13, 1.267}, {16, 1.986}, {19, 2.865},
                              {22, 3.871}, {25, 5.067},  {29, 6.424}, {32, 7.942}, {35, 9.566},
                              {38, 11.40}, {41, 13.40},  {51, 20.27}};

double NominalArea(int dia) {
  for (const SweepBar& b : kBars)
    if (b.Dia == dia) return b.Area;
  return 0.0;
}

// Area (cm^2 per m) of a bar set: diameter at a spacing (mm) or a number of bars per metre.
double SetArea(int dia, int pitchOrCount, bool byCount) {
  if (pitchOrCount <= 0) return 0.0;
  return NominalArea(dia) * (byCount ? pitchOrCount : 1000.0 / pitchOrCount);
}

struct Arrangement {
  int Dia, Stored;
  double Area;
};

// The table of the automatic wing bars: spacings from the first (125 mm or the given one) down
// by 25 mm, diameters from the first (D13 or the given one), bars standing clear by at least
// 20 mm, their diameter and 4/3 of 25 mm.
std::vector<Arrangement> Table() {
  const bool byCount = RebarArrange.InputMethod != 0;
  int first = 13, s0 = 125;
  if (RebarArrange.AutoSpec != 0) {
    first = RebarArrange.AutoDia;
    s0 = static_cast<int>(RebarArrange.AutoPitch);
  }
  std::vector<Arrangement> out;
  for (int s = s0; s > 0; s -= 25) {
    const int count = static_cast<int>(1000.0 / s);
    const double spacing = byCount ? 1000.0 / count : s;
    for (const SweepBar& b : kBars) {
      if (b.Dia < first) continue;
      if (spacing - b.Dia < std::max({20.0, static_cast<double>(b.Dia), 100.0 / 3.0}) - 1e-9) continue;
      out.push_back({b.Dia, byCount ? count : s, b.Area * (byCount ? count : 1000.0 / s)});
    }
  }
  return out;
}

double Interpolate(const double (*knots)[2], int n, double x) {
  if (x <= knots[0][0]) return knots[0][1];
  for (int k = 1; k < n; ++k)
    if (x <= knots[k][0])
      return knots[k - 1][1] + (knots[k][1] - knots[k - 1][1]) * (x - knots[k - 1][0]) / (knots[k][0] - knots[k - 1][0]);
  return knots[n - 1][1];
}
// Size effect Ce of the effective depth d (m) and bar-ratio factor Cpt of pt (%): the tables
// of the allowable shear stress of concrete, linear between their rows.
double Ce(double d) {
  static const double k[][2] = {{0.3, 1.4}, {1.0, 1.0}, {3.0, 0.7}, {5.0, 0.6}, {10.0, 0.5}};
  return Interpolate(k, 5, d);
}
double Cpt(double pt) {
  static const double k[][2] = {{0.1, 0.7}, {0.2, 0.9}, {0.3, 1.0}, {0.5, 1.2}, {1.0, 1.5}};
  return Interpolate(k, 5, pt);
}

// Cracked section 100 cm wide (N/mm^2 out, M in kN*m per m, lengths in cm): the neutral axis
// balances b x^2 / 2 + n AsC (x - dC) = n As (d - x); moments about the tension bars give
// sigma_c, and sigma_s = n sigma_c (d - x) / x.
struct Stresses {
  double SigmaC, SigmaS;
};
Stresses Cracked(double M, double As, double d, double AsC, double dC, double n) {
  const double b = 100.0;
  double lo = 0.0, hi = d;
  for (int i = 0; i < 200; ++i) {
    const double x = 0.5 * (lo + hi);
    (b * x * x / 2.0 + n * AsC * (x - dC) - n * As * (d - x) > 0.0 ? hi : lo) = x;
  }
  const double x = 0.5 * (lo + hi);
  const double sigmaC = std::fabs(M) * 1e5 / (b * x / 2.0 * (d - x / 3.0) + n * AsC * (x - dC) / x * (d - dC)) / 100.0;
  return {sigmaC, n * sigmaC * (d - x) / x};
}

// One check of a wing: its section, forces, allowables and the face its bars are on.
struct AuditCase {
  std::string What;
  double M, S;        // kN*m, kN per m
  double d, dC;       // depth of the tension bars and of the other face's bars, cm
  double AsC;         // the other face's bars, cm^2 per m
  double SigmaCa, SigmaSa, TauA;
  bool ShearFactors;  // tau_a times Ce Cpt
  bool Shear;         // the shear is checked (not at the corner)
  int Dia, Pitch;     // the tension bars the design chose
  double StoredC, StoredS;
};

struct SweepCounts {
  int Designs = 0, Refused = 0, Checks = 0, Heavy = 0, Lighter = 0, Missed = 0, Stress = 0, Failing = 0;
  double WorstRatio = 0.0;
  std::string Worst;
};

bool Passes(const AuditCase& c, double As) {
  const Stresses s = Cracked(c.M, As, c.d, c.AsC, c.dC, 15.0);
  // A hair inside the allowables, so that rounding never makes a finding.
  const double tol = 1.0 - 1e-7;
  if (s.SigmaC > c.SigmaCa * tol || s.SigmaS > c.SigmaSa * tol) return false;
  if (!c.Shear) return true;
  const double tau = std::fabs(c.S) / (c.d * 10.0);  // kN per m over b d (1000 mm x d mm)
  const double tauA = c.ShearFactors ? c.TauA * Ce(c.d / 100.0) * Cpt(As / c.d) : c.TauA;
  return tau <= tauA * tol;
}

void Audit(const AuditCase& c, SweepCounts& n, const std::string& design) {
  ++n.Checks;
  const bool byCount = RebarArrange.InputMethod != 0;
  const double used = SetArea(c.Dia, c.Pitch, byCount);
  const bool verbose = std::getenv("VEK_WING_SWEEP_VERBOSE") != nullptr;
  if (used > 0.0) {
    const Stresses s = Cracked(c.M, used, c.d, c.AsC, c.dC, 15.0);
    if (std::fabs(s.SigmaC - c.StoredC) > 1e-3 * std::max(1.0, s.SigmaC) ||
        std::fabs(s.SigmaS - c.StoredS) > 1e-3 * std::max(1.0, s.SigmaS)) {
      ++n.Stress;
      if (verbose)
        std::printf("STRESS %s %s: D%d/%d sigma_c %.4f (%.4f) sigma_s %.3f (%.3f)\n", design.c_str(), c.What.c_str(),
                    c.Dia, c.Pitch, c.StoredC, s.SigmaC, c.StoredS, s.SigmaS);
    }
  }
  if (!Passes(c, used)) {
    ++n.Failing;
    for (const Arrangement& a : Table())
      if (Passes(c, a.Area)) {
        ++n.Missed;
        if (verbose)
          std::printf("MISSED %s %s: D%d/%d fails where D%d/%d passes\n", design.c_str(), c.What.c_str(), c.Dia,
                      c.Pitch, a.Dia, a.Stored);
        break;
      }
  }
  for (const Arrangement& a : Table()) {
    if (!(a.Area < used - 1e-9) || !Passes(c, a.Area)) continue;
    ++n.Lighter;
    const double ratio = used / a.Area;
    if (ratio >= 1.5) ++n.Heavy;
    char text[256];
    std::snprintf(text, sizeof text, "%s %s: D%d/%d (%.2f) where D%d/%d (%.2f) passes", design.c_str(), c.What.c_str(),
                  c.Dia, c.Pitch, used, a.Dia, a.Stored, a.Area);
    if (ratio > n.WorstRatio) {
      n.WorstRatio = ratio;
      n.Worst = text;
    }
    if (verbose) std::printf("%s %s\n", ratio >= 1.5 ? "HEAVY" : "LIGHTER", text);
    break;
  }
}

double Pick(std::mt19937& rng, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
int PickInt(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
double Round(double v, double step) { return std::round(v / step) * step; }

// A random design: four NEXCO wings or four guideline wings (three standards), their
// thickness, covers, height, lengths, haunch, soil, allowables, other load, the corner check
// and the automatic table (the default, or a given first bar; spacings or bars per metre).
bool RandomDesign(std::mt19937& rng, std::string& name) {
  ResetAllInput(2);
  ClearWingCalcRecords();
  ClearWingRebarUsed();
  DesignCond.UnitSystem = UnitsSI;
  RebarArrange.InputMethod = PickInt(rng, 0, 4) == 0 ? 1 : 0;
  RebarArrange.AutoSpec = PickInt(rng, 0, 3) == 0 ? 1 : 0;
  if (RebarArrange.AutoSpec) {
    static const int dias[] = {13, 16, 19, 22};
    RebarArrange.AutoDia = dias[PickInt(rng, 0, 3)];
    RebarArrange.AutoPitch = 25.0 * PickInt(rng, 4, 12);
  }
  const bool nexco = PickInt(rng, 0, 2) != 0;
  const double height = Round(Pick(rng, 1.5, 7.0), 0.05);
  const double T = Round(Pick(rng, 0.25, 0.8), 0.05);
  if (nexco) {
    NexcoWingWalls(height, Round(Pick(rng, 0.3, 0.8), 0.05), PickInt(rng, 0, 2));
    NexcoSideWallBars();
  } else {
    static const int standards[] = {StandardH11, StandardTypical, StandardH21};
    DesignCond.WingStandard = standards[PickInt(rng, 0, 2)];
  }
  double* v = WingAllow.Value;
  v[WingSigmaCa] = Round(Pick(rng, 7.0, 12.0), 0.5);
  v[WingModularRatio] = 15.0;
  v[WingTauA] = Round(Pick(rng, 0.2, 0.45), 0.01);
  v[WingSigmaSa] = v[WingSigmaSaAnchor] = Round(Pick(rng, 140.0, 200.0), 10.0);
  v[WingSigmaSaWind] = Round(Pick(rng, 180.0, 300.0), 10.0);
  for (int i = 0; i < kWingCount; ++i) {
    double* d = DimWing[i].Dim;
    d[WingT] = T;
    d[WingCoverBack] = Round(Pick(rng, 0.05, std::min(0.15, T / 2.0 - 0.02)), 0.01);
    d[WingCoverFront] = Round(Pick(rng, 0.05, std::min(0.15, T / 2.0 - 0.02)), 0.01);
    if (nexco) {
      d[WingHb] = d[WingH1] = height;
      d[WingLb] = Round(Pick(rng, 2.0, 7.0), 0.1);
      d[WingHaunch] = PickInt(rng, 0, 1) ? 0.3 : 0.0;
      WingCondRecord& c = WingCond[i];
      c.SoilPhi = Round(Pick(rng, 25.0, 40.0), 1.0);
      c.OtherLoad = PickInt(rng, 0, 3);
      c.CornerCheck = PickInt(rng, 0, 1);
      c.LiveLoadOn = PickInt(rng, 0, 1);
      WingSection[i].Beta = 1.2;
      WingWind[i].WindLoad = Round(Pick(rng, 0.0, 40.0), 1.0);
      WingWind[i].Alpha = Round(Pick(rng, 1.0, 1.5), 0.05);
      if (c.OtherLoad == 2) {
        WingSection[i].ArbMoment[0] = Round(Pick(rng, -80.0, 80.0), 1.0);
        WingSection[i].ArbShear[0] = Round(Pick(rng, 0.0, 60.0), 1.0);
      }
    } else {
      d[WingHb] = height;
      d[WingH1] = Round(height * Pick(rng, 0.4, 0.9), 0.05);
      d[WingH2] = Round(Pick(rng, 0.3, 1.0), 0.05);
      d[WingH3] = Round(Pick(rng, 0.0, 0.5), 0.05);
      d[WingLa] = Round(Pick(rng, 1.0, 4.0), 0.1);
      d[WingLb] = Round(Pick(rng, 1.0, 4.0), 0.1);
      d[WingCoverFront] = 0.0;
      WingCondRecord& c = WingCond[i];
      c.EarthCoefK = Round(Pick(rng, 0.3, 0.6), 0.05);
      c.SoilGamma = 19.0;
      c.Surcharge = 10.0;
      c.Alpha1 = c.Alpha2 = 1.0;
      c.ArbPosCount = PickInt(rng, 0, 2);
      for (int j = 1; j <= c.ArbPosCount; ++j) WingSection[i].SecDist[j] = 0.5 * j;
      WingSection[i].Beta = 1.5;
      if (PickInt(rng, 0, 1)) {
        WingSection[i].ArbMoment[0] = Round(Pick(rng, 0.0, 60.0), 1.0);
        WingSection[i].ArbShear[0] = Round(Pick(rng, 0.0, 40.0), 1.0);
      }
    }
  }
  char text[160];
  std::snprintf(text, sizeof text, "%s H %.2f T %.2f table %s%s", nexco ? "NEXCO" : "guideline", height, T,
                RebarArrange.AutoSpec ? "given" : "default", RebarArrange.InputMethod ? " by count" : "");
  name = text;
  for (int i = 0; i < kWingCount; ++i) {
    int row = 0;
    std::string message, field;
    if (CheckWingShape(i, DimWing[i], row, message, field) != 0) return false;
  }
  return true;
}

// The checks of wing i after the run, with the allowables of the results tree's verdicts.
void AuditWing(int i, SweepCounts& n, const std::string& design) {
  const bool nexco = DesignCond.WingStandard == StandardNexco;
  const bool factors = nexco || DesignCond.WingStandard == StandardH21;
  const double* a = WingAllow.Value;
  const double* d = DimWing[i].Dim;
  const double h = d[WingT] * 100.0, cb = d[WingCoverBack] * 100.0;
  const double cf = nexco ? d[WingCoverFront] * 100.0 : cb;
  const bool byCount = RebarArrange.InputMethod != 0;
  const int other = WingCond[i].OtherLoad;
  const bool wind = nexco && (other == 1 || other == 3);
  const int count = WingSectionCount(i);
  for (int add = 0; add < 2; ++add)
    for (int j = 0; j < kWingSectionMax; ++j) {
      const WingRebarSection& r = add ? WingRebarUsedAdd[i][j] : WingRebarUsed[i][j];
      if (!(r.RequiredArea > 1e-10)) continue;
      if (!(add && wind) && j >= count) continue;  // not a section the run checks
      const WingForceRecord& f = WingForceResult[i][j];
      AuditCase c;
      c.What = "wing " + std::to_string(i) + (add ? " additional " : " normal ") + std::to_string(j);
      c.M = add ? f.MAdd : f.M;
      c.S = add ? f.SAdd : f.S;
      const bool front = nexco && c.M < 0.0;
      c.d = h - (front ? cf : cb);
      c.dC = front ? cb : cf;
      c.AsC = nexco ? (front ? SetArea(r.BarDia1, r.BarPitch1, byCount) : SetArea(r.BarDia2, r.BarPitch2, byCount)) : 0.0;
      c.Dia = front ? r.BarDia2 : r.BarDia1;
      c.Pitch = front ? r.BarPitch2 : r.BarPitch1;
      double factor = 1.0;
      c.SigmaSa = a[WingSigmaSa];
      if (add && wind) {
        factor = WingWind[i].Alpha;
        c.SigmaSa = a[WingSigmaSaWind];
      } else if (add) {
        factor = WingSection[i].Beta;
      }
      c.SigmaCa = a[WingSigmaCa] * factor;
      c.SigmaSa *= factor;
      c.TauA = a[WingTauA] * factor;
      c.ShearFactors = factors;
      c.Shear = true;
      c.StoredC = r.ConcreteStress;
      c.StoredS = r.SteelStress;
      Audit(c, n, design);
    }
  if (!nexco || WingCond[i].CornerCheck == 0) return;
  const WingCornerRebar& corner = WingCornerRebarUsed[i];
  for (int k = 0; k < (other != 0 ? 2 : 1); ++k) {
    if (!(corner.RequiredArea[k] > 1e-10)) continue;
    AuditCase c;
    c.What = "wing " + std::to_string(i) + " corner " + std::to_string(k);
    c.M = corner.Moment[k];
    c.S = 0.0;
    c.d = corner.Height * 100.0 - d[WingHaunchCover] * 100.0;
    c.dC = c.AsC = 0.0;
    double factor = 1.0;
    c.SigmaSa = a[WingSigmaSa];
    if (k == 1 && other == 2) {
      factor = WingSection[i].Beta;
    } else if (k == 1) {
      factor = WingWind[i].Alpha;
      c.SigmaSa = a[WingSigmaSaWind];
    }
    c.SigmaCa = a[WingSigmaCa] * factor;
    c.SigmaSa *= factor;
    c.TauA = 0.0;
    c.ShearFactors = c.Shear = false;
    c.Dia = corner.CornerBarDia[k];
    c.Pitch = corner.CornerBarPitch[k];
    c.StoredC = corner.ConcreteStress[k];
    c.StoredS = corner.SteelStress[k];
    Audit(c, n, design);
  }
}

TEST(WingDesignSweep, NoSectionHeavierThanALighterBarThatPasses) {
  const char* text = std::getenv("VEK_WING_SWEEP");
  if (!text) GTEST_SKIP() << "VEK_WING_SWEEP=<designs> runs the sweep";
  const int designs = std::max(1, std::atoi(text));
  std::mt19937 rng(56);
  SweepCounts n;
  for (int k = 0; k < designs; ++k) {
    std::string name;
    if (!RandomDesign(rng, name)) {
      ++n.Refused;
      continue;
    }
    ++n.Designs;
    RunWingCalculation(0);
    for (int i = 0; i < kWingCount; ++i)
      if (WingExists(i)) AuditWing(i, n, "design " + std::to_string(k) + " (" + name + ")");
  }
  ResetAllInput(2);
  std::printf("wing sweep: %d designs (%d refused by the shape check), %d checks; %d heavier by 1.5 or more, "
              "%d not the lightest, %d failing where a bar of the table passes, %d stresses differ; "
              "%d failing with every bar of the table\n",
              n.Designs, n.Refused, n.Checks, n.Heavy, n.Lighter, n.Missed, n.Stress, n.Failing - n.Missed);
  if (!n.Worst.empty()) std::printf("worst: %.3f x %s\n", n.WorstRatio, n.Worst.c_str());
  EXPECT_EQ(n.Heavy, 0);
  EXPECT_EQ(n.Lighter, 0);
  EXPECT_EQ(n.Missed, 0);
  EXPECT_EQ(n.Stress, 0);
}

}  // namespace
}  // namespace vek::test
