// A random sweep of automatic wing designs under an audit written apart from the design: after
// RunWingCalculation(0) every section (normal case, wind or arbitrary-load case) and corner
// whose required area asked for bars is checked against the bar table the design walks,
// with stresses of its own (the cracked section from the equilibrium of forces and of moments
// about the tension bars, the shear factors of the size effect and of the bar ratio from their
// tables), and lists what an engineer could not sign:
//   - HEAVY: a placeable arrangement of the table within the balanced area that passes the
//     section's check while the design uses 1.5 times its area or more;
//   - LIGHTER: any lighter such arrangement that passes (the design is not the lightest);
//   - MISSED: the section fails its check while an arrangement of the table within the
//     balanced area passes;
//   - ABOVE: the design's bars lie above the section's balanced area while the table has an
//     arrangement within it;
//   - STRESS: the stored stresses differ from the audit's by more than 0.1 %;
//   - REQUIRED: the required area is not what the section's bending check needs: the audit's
//     check fails at it or passes 0.02 below it (the steel stress alone where the section is
//     marked short of section, its area then not printed), or the section is marked while
//     some tension area within its balanced area passes the whole check;
//   - UNMARKED: an unmarked required area that lies above the balanced area (the 0.01 of its
//     rounding aside): the section should read 断面不足;
//   - CONTRADICTS: the bars in use cover the required area and the section fails its bending
//     check, or fall 0.01 or more short of it and pass: the printed numbers contradict the
//     verdict.
// The balanced area is the audit's own: Asb sigma_y = 0.68 sigma_ck b xb + As' sigma_s' - N,
// xb = d ecu / (ecu + ey), sigma_s' = Es ecu (xb - d') / xb within +-sigma_y, with the sigma_ck
// of the concrete whose allowables the check takes (the wing's, at the side wall too) and the
// bars' sigma_y and Es.
// The required areas are audited twice: with the automatic bars, and with every bar of the
// design (both faces, the corners) replaced by a random one and the stresses rerun
// (全計算(自動配筋無し)), the bars of the other face then counting as the check counts them.
// The culvert side wall at each NEXCO wing root is audited the same way (its stresses under
// the root moment and the axial tension of the root shear, by a cracked section of its own).
// The materials of the balanced area (the wing's sigma_ck, the bars' sigma_y) are drawn from a
// generator of their own, so that the designs stay those of earlier sweeps, and the box's
// sigma_ck (which the side wall's check does not take) from a third.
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
#include "calc/wing/WingResults.h"
#include "calc/wing/WingSections.h"
#include "calc/wing/WingTestFixture.h"
#include "model/InputChecks.h"
#include "model/MaterialRecords.h"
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

// Balanced area (cm^2 per m, SI) of a section 100 cm wide with tension bars at depth d, the
// other face's bars AsC at depth dC (cm) under N (kN, compression positive): the concrete at
// its ultimate strain (0.0035 up to 50 N/mm^2, 0.0025 from 60) as the bars yield.
double Balanced(double d, double dC, double AsC, double N, double sigmaCk) {
  const double fy = AllowStress.SigSy, es = AllowStress.Es * 1000.0;
  if (!(sigmaCk > 0.0) || !(fy > 0.0) || !(d > 0.0)) return 1e300;
  const double ecu = sigmaCk <= 50.0 ? 0.0035 : sigmaCk >= 60.0 ? 0.0025 : 0.0035 - (sigmaCk - 50.0) * 1e-4;
  const double xb = d * 10.0 * ecu / (ecu + fy / es);  // mm
  const double sc = AsC > 0.0 ? std::clamp(es * ecu * (xb - dC * 10.0) / xb, -fy, fy) : 0.0;
  return (0.68 * sigmaCk * 1000.0 * xb + AsC * 100.0 * sc - N * 1000.0) / fy / 100.0;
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
  double Required;    // the printed required area
  bool Marked;        // marked short of section (no tension area within the balanced area passes)
  double Cap;         // the balanced area of the face in tension
};

struct SweepCounts {
  int Designs = 0, Refused = 0, Checks = 0, Heavy = 0, Lighter = 0, Missed = 0, Above = 0, Stress = 0, Failing = 0;
  int RequiredChecks = 0, Required = 0, Unmarked = 0, Contradicts = 0, MarkedCount = 0, SideWalls = 0;
  int SideWallsMarked = 0, SideWallRequired = 0, SideWallUnmarked = 0;  // of the side walls alone
  double LargestUnmarked = 0.0;  // the largest unmarked required area, cm^2 per m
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

// The bending part of the check of c with tension area As (the steel alone when steelOnly),
// slack: a relative margin on the allowables (> 0 lenient, < 0 strict).
bool Bends(const AuditCase& c, double As, bool steelOnly, double slack) {
  if (!(As > 0.0)) return false;
  const Stresses s = Cracked(c.M, As, c.d, c.AsC, c.dC, 15.0);
  return (steelOnly || s.SigmaC <= c.SigmaCa * (1.0 + slack)) && s.SigmaS <= c.SigmaSa * (1.0 + slack);
}

// The required area against a bending check bends(As, steelOnly, slack): it passes at the area
// and fails 0.02 below it (the steel alone for a marked section, which then no area up to the
// balanced area lets pass); an unmarked one lies within the balanced area; the bars in use
// (used) pass where they cover it and fail where they fall 0.01 short.
template <class BendsFn>
void AuditRequired(const std::string& what, double required, bool marked, double used, double balanced,
                   BendsFn bends, SweepCounts& n) {
  const bool verbose = std::getenv("VEK_WING_SWEEP_VERBOSE") != nullptr;
  ++n.RequiredChecks;
  if (marked) ++n.MarkedCount;
  // A hair of slack on the favourable side of each test, so that rounding never makes a finding.
  constexpr double kSlack = 1e-9;
  bool wrong = !bends(required, marked, kSlack) || (required > 0.021 && bends(required - 0.02, marked, -kSlack));
  if (marked && std::min(balanced, 5000.0) >= 0.01 && bends(std::min(balanced, 5000.0) * (1.0 - 1e-9), false, -kSlack))
    wrong = true;
  if (wrong) {
    ++n.Required;
    if (verbose)
      std::printf("REQUIRED %s: %.2f%s (passes there %d, 0.02 below %d; balanced %.2f)\n", what.c_str(), required,
                  marked ? " marked" : "", bends(required, marked, 0.0) ? 1 : 0,
                  bends(required - 0.02, marked, 0.0) ? 1 : 0, balanced);
  }
  // A marked area says by its mark that no tension area within the balanced area suffices.
  if (marked) return;
  n.LargestUnmarked = std::max(n.LargestUnmarked, required);
  if (required > balanced + 0.01 + 1e-9) {
    ++n.Unmarked;
    if (verbose) std::printf("UNMARKED %s: %.2f above the balanced area %.2f\n", what.c_str(), required, balanced);
  }
  if ((used >= required && !bends(used, false, kSlack)) || (used <= required - 0.01 && bends(used, false, -kSlack))) {
    ++n.Contradicts;
    if (verbose)
      std::printf("CONTRADICTS %s: used %.3f required %.2f, the check %s\n", what.c_str(), used, required,
                  bends(used, false, 0.0) ? "passes" : "fails");
  }
}

void Audit(const AuditCase& c, SweepCounts& n, const std::string& design, bool automatic = true) {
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
  AuditRequired(design + " " + c.What, c.Required, c.Marked, used, c.Cap,
                [&c](double As, bool steelOnly, double slack) { return Bends(c, As, steelOnly, slack); }, n);
  if (!automatic) return;
  // The arrangements the design may take: those within the balanced area.
  std::vector<Arrangement> table;
  bool anyWithin = false;
  for (const Arrangement& a : Table()) {
    if (a.Area > c.Cap) continue;
    anyWithin = true;
    table.push_back(a);
  }
  if (anyWithin && used > c.Cap + 1e-9) {
    ++n.Above;
    if (verbose)
      std::printf("ABOVE %s %s: D%d/%d (%.2f) above the balanced area %.2f\n", design.c_str(), c.What.c_str(), c.Dia,
                  c.Pitch, used, c.Cap);
  }
  if (!Passes(c, used)) {
    ++n.Failing;
    for (const Arrangement& a : table)
      if (Passes(c, a.Area)) {
        ++n.Missed;
        if (verbose)
          std::printf("MISSED %s %s: D%d/%d fails where D%d/%d passes\n", design.c_str(), c.What.c_str(), c.Dia,
                      c.Pitch, a.Dia, a.Stored);
        break;
      }
  }
  for (const Arrangement& a : table) {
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
bool RandomDesign(std::mt19937& rng, std::mt19937& materials, std::mt19937& box, std::string& name) {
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
  static const double strengths[] = {21.0, 24.0, 30.0, 40.0, 55.0};
  static const double yields[] = {295.0, 345.0, 390.0};
  v[WingSigmaCk] = strengths[PickInt(materials, 0, 4)];
  AllowStress.SigSy = yields[PickInt(materials, 0, 2)];
  AllowStress.Es = 200.0;
  static const double boxStrengths[] = {21.0, 24.0, 30.0, 40.0};
  AllowStress.Sck = boxStrengths[PickInt(box, 0, 3)];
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
  std::snprintf(text, sizeof text, "%s H %.2f T %.2f table %s%s, sigma_ck %.0f (box %.0f) sigma_y %.0f",
                nexco ? "NEXCO" : "guideline", height, T, RebarArrange.AutoSpec ? "given" : "default",
                RebarArrange.InputMethod ? " by count" : "", v[WingSigmaCk], AllowStress.Sck, AllowStress.SigSy);
  name = text;
  for (int i = 0; i < kWingCount; ++i) {
    int row = 0;
    std::string message, field;
    if (CheckWingShape(i, DimWing[i], row, message, field) != 0) return false;
  }
  return true;
}

// The checks of wing i after the run, with the allowables of the results tree's verdicts.
void AuditWing(int i, SweepCounts& n, const std::string& design, bool automatic) {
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
      c.Required = r.RequiredArea;
      c.Marked = WingCalcFlags.NeedsCompressionBars[i][j][add] != 0;
      c.Cap = Balanced(c.d, c.dC, c.AsC, 0.0, a[WingSigmaCk]);
      Audit(c, n, design, automatic);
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
    c.Required = corner.RequiredArea[k];
    c.Marked = WingCalcFlags.CornerNeedsCompressionBars[i][k] != 0;
    c.Cap = Balanced(c.d, 0.0, 0.0, 0.0, a[WingSigmaCk]);
    Audit(c, n, design, automatic);
  }
}

// Stresses (N/mm^2) of the culvert side wall at a wing root, 100 cm wide and h thick, tension
// bars As at depth d and compression bars AsC at dC (cm), under |M| (kN*m) and N (kN,
// compression positive).  Stresses linear in the depth y: k (x - y) in the concrete above the
// neutral axis x, n k (x - y) in the bars; x makes the moment about the section centre over
// the force equal M / N: M F(x) = N G(x), F = b x^2/2 + n AsC (x - dC) - n As (d - x),
// G = b x^2/2 (h/2 - x/3) + n AsC (x - dC) (h/2 - dC) + n As (d - x) (d - h/2) (found by a scan
// and bisection), k from M = k G(x) and N = k F(x) together (least squares: a moment near zero
// leaves G near zero at the root, where M / G alone is lost in rounding).  Where no such x
// exists the tension lies between the layers and the bars alone carry it, shared by the lever
// rule.  False where neither holds.
bool SideWallStresses(double M, double N, double As, double d, double AsC, double dC, double h, Stresses& out) {
  const double b = 100.0, n = 15.0, Mn = std::fabs(M) * 1e5, Nn = N * 1e3;
  if (!(As > 0.0)) return false;
  if (std::fabs(N) < 1e-6) {
    out = Cracked(M, As, d, AsC, dC, n);
    return true;
  }
  const auto F = [&](double x) { return b * x * x / 2.0 + n * AsC * (x - dC) - n * As * (d - x); };
  const auto G = [&](double x) {
    return b * x * x / 2.0 * (h / 2.0 - x / 3.0) + n * AsC * (x - dC) * (h / 2.0 - dC) + n * As * (d - x) * (d - h / 2.0);
  };
  const auto g = [&](double x) { return Mn * F(x) - Nn * G(x); };
  const auto slope = [&](double x) { return (Mn * G(x) + Nn * F(x)) / (G(x) * G(x) + F(x) * F(x)); };
  constexpr int kScan = 400;
  for (int i = 1; i <= kScan; ++i) {
    double lo = d * (i - 1) / kScan + 1e-9, hi = d * i / kScan;
    if (g(lo) * g(hi) > 0.0 || !(slope(0.5 * (lo + hi)) > 0.0)) continue;
    for (int k = 0; k < 100; ++k) {
      const double x = 0.5 * (lo + hi);
      (g(lo) * g(x) <= 0.0 ? hi : lo) = x;
    }
    const double x = 0.5 * (lo + hi), k = slope(x);
    out = {k * x / 100.0, n * k * (d - x) / 100.0};
    return true;
  }
  if (!(N < 0.0) || !(AsC > 0.0)) return false;
  // T1 + T2 = -N, T1 (d - h/2) - T2 (h/2 - dC) = M.
  const double T1 = (Mn - Nn * (h / 2.0 - dC)) / (d - dC);
  const double T2 = -Nn - T1;
  if (T1 < 0.0 || T2 < 0.0) return false;
  out = {0.0, T1 / As / 100.0};
  return true;
}

// The side-wall reinforcement of wing i: its stresses and its required area.
void AuditSideWall(int i, SweepCounts& n, const std::string& design) {
  const WingRebarRecord& r = WingRebar[i];
  const double* a = WingAllow.Value;
  for (int k = 0; k < 2; ++k) {
    if (!(r.RequiredArea[k] > 1e-10)) continue;
    ++n.SideWalls;
    const double M = r.Moment[k], N = r.AxialForce[k], h = r.SectionHeight;
    const double d = h - r.TensionCentroidCover[k], AsC = r.CompressionArea[k], dC = r.CompressionCover[k];
    double sca = a[WingSigmaCa], ssa = a[WingSigmaSa];
    if (k == 1 && WingCond[i].OtherLoad == 2) {
      sca *= WingSection[i].Beta, ssa *= WingSection[i].Beta;
    } else if (k == 1) {
      sca *= WingWind[i].Alpha, ssa = a[WingSigmaSaWind] * WingWind[i].Alpha;
    }
    const std::string what = design + " wing " + std::to_string(i) + " side wall " + std::to_string(k);
    Stresses s{};
    if (SideWallStresses(M, N, r.TensionArea[k], d, AsC, dC, h, s) &&
        (std::fabs(s.SigmaC - r.ConcreteStress[k]) > 1e-3 * std::max(1.0, s.SigmaC) ||
         std::fabs(s.SigmaS - r.SteelStress[k]) > 1e-3 * std::max(1.0, s.SigmaS))) {
      ++n.Stress;
      if (std::getenv("VEK_WING_SWEEP_VERBOSE"))
        std::printf("STRESS %s: sigma_c %.4f (%.4f) sigma_s %.3f (%.3f)\n", what.c_str(), r.ConcreteStress[k], s.SigmaC,
                    r.SteelStress[k], s.SigmaS);
    }
    // The side wall's check takes the wing's allowables, and so its balanced area the wing's
    // concrete (never the box's).
    const int required = n.Required, unmarked = n.Unmarked;
    if (WingCalcFlags.SideWallNeedsCompressionBars[i][k] != 0) ++n.SideWallsMarked;
    AuditRequired(what, r.RequiredArea[k], WingCalcFlags.SideWallNeedsCompressionBars[i][k] != 0, r.TensionArea[k],
                  Balanced(d, dC, AsC, N, a[WingSigmaCk]),
                  [&](double As, bool steelOnly, double slack) {
                    Stresses t{};
                    if (!SideWallStresses(M, N, As, d, AsC, dC, h, t)) return false;
                    return (steelOnly || t.SigmaC <= sca * (1.0 + slack)) && t.SigmaS <= ssa * (1.0 + slack);
                  },
                  n);
    n.SideWallRequired += n.Required - required;
    n.SideWallUnmarked += n.Unmarked - unmarked;
  }
}

// Every bar of the design replaced by a random one (both faces of the sections of both
// cases, the corners, the side wall's added and compression bars), for a run that keeps them.
void RandomBars(std::mt19937& rng) {
  static const int dias[] = {13, 16, 19, 22, 25, 29, 32};
  const bool byCount = RebarArrange.InputMethod != 0;
  const auto pick = [&](int& dia, int& pitch) {
    dia = dias[PickInt(rng, 0, 6)];
    const int s = 25 * PickInt(rng, 4, 12);
    pitch = byCount ? 1000 / s : s;
  };
  for (int i = 0; i < kWingCount; ++i) {
    for (int j = 0; j < kWingSectionMax; ++j)
      for (WingRebarSection* r : {&WingRebarUsed[i][j], &WingRebarUsedAdd[i][j]}) {
        pick(r->BarDia1, r->BarPitch1);
        pick(r->BarDia2, r->BarPitch2);
      }
    for (int k = 0; k < 2; ++k) {
      pick(WingCornerRebarUsed[i].CornerBarDia[k], WingCornerRebarUsed[i].CornerBarPitch[k]);
      pick(WingRebar[i].DistDia[k][1], WingRebar[i].DistPitch[k][1]);
      pick(WingRebar[i].DistDia[k][2], WingRebar[i].DistPitch[k][2]);
    }
  }
}

TEST(WingDesignSweep, NoSectionHeavierThanALighterBarThatPasses) {
  const char* text = std::getenv("VEK_WING_SWEEP");
  if (!text) GTEST_SKIP() << "VEK_WING_SWEEP=<designs> runs the sweep";
  const int designs = std::max(1, std::atoi(text));
  std::mt19937 rng(56), materials(5683), box(2281);
  SweepCounts n;
  for (int k = 0; k < designs; ++k) {
    std::string name;
    if (!RandomDesign(rng, materials, box, name)) {
      ++n.Refused;
      continue;
    }
    ++n.Designs;
    const std::string design = "design " + std::to_string(k) + " (" + name + ")";
    RunWingCalculation(0);
    for (int i = 0; i < kWingCount; ++i) {
      if (!WingExists(i)) continue;
      AuditWing(i, n, design, true);
      if (DesignCond.WingStandard == StandardNexco && WingCond[i].ReinfCalc != 0) AuditSideWall(i, n, design);
    }
    // The same design with random bars of the user's (a generator of its own, so that the
    // designs stay those of the automatic sweep).
    std::mt19937 bars(static_cast<unsigned>(k));
    RandomBars(bars);
    RunWingCalculation(1);
    for (int i = 0; i < kWingCount; ++i) {
      if (!WingExists(i)) continue;
      AuditWing(i, n, design + " random bars", false);
      if (DesignCond.WingStandard == StandardNexco && WingCond[i].ReinfCalc != 0) AuditSideWall(i, n, design + " random bars");
    }
  }
  ResetAllInput(2);
  std::printf("wing sweep: %d designs (%d refused by the shape check), %d checks; %d heavier by 1.5 or more, "
              "%d not the lightest, %d failing where a bar of the table passes, %d above the balanced area, "
              "%d stresses differ; %d failing with every bar of the table within the balanced area\n",
              n.Designs, n.Refused, n.Checks, n.Heavy, n.Lighter, n.Missed, n.Above, n.Stress, n.Failing - n.Missed);
  if (!n.Worst.empty()) std::printf("worst: %.3f x %s\n", n.WorstRatio, n.Worst.c_str());
  std::printf("required areas: %d audited (%d of them side walls, %d marked short of section); %d not what "
              "the check needs, %d unmarked above the balanced area (the largest unmarked %.2f), %d contradicting "
              "the verdict of the bars in use\n",
              n.RequiredChecks, n.SideWalls, n.MarkedCount, n.Required, n.Unmarked, n.LargestUnmarked, n.Contradicts);
  std::printf("side walls: %d marked short of section; %d not what the check needs, %d unmarked above the "
              "balanced area\n",
              n.SideWallsMarked, n.SideWallRequired, n.SideWallUnmarked);
  EXPECT_EQ(n.Heavy, 0);
  EXPECT_EQ(n.Lighter, 0);
  EXPECT_EQ(n.Missed, 0);
  EXPECT_EQ(n.Above, 0);
  EXPECT_EQ(n.Stress, 0);
  EXPECT_EQ(n.Required, 0);
  EXPECT_EQ(n.Unmarked, 0);
  EXPECT_EQ(n.Contradicts, 0);
}

}  // namespace
}  // namespace vek::test
