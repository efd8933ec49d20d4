#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/wing/WingTestFixture.h"
#include "calc/wing/WingRebar.h"
#include "calc/wing/WingResults.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/ResultPredicates.h"

using namespace vek;
using vek::test::WingTest;

namespace {

// A NEXCO wing (SI) whose corner is checked: n 15, sigma_ca 8, sigma_sa 180 (normal),
// 300 (wind) N/mm^2.  The corner section is set directly: height 0.6 m, cover 0.1 m
// (d = 50 cm, b = 100 cm).
void CornerWing(int otherLoad) {
  DesignCond.WingStandard = StandardNexco;
  DesignCond.UnitSystem = UnitsSI;
  double* v = WingAllow.Value;
  v[WingSigmaCa] = 8.0, v[WingModularRatio] = 15.0;
  v[WingSigmaSa] = v[WingSigmaSaAnchor] = 180.0;
  v[WingSigmaSaWind] = 300.0;
  double* d = DimWing[0].Dim;
  d[WingH1] = d[WingHb] = 3.0, d[WingLb] = 5.0, d[WingT] = 0.5;
  d[WingCoverBack] = d[WingCoverFront] = 0.1, d[WingHaunchCover] = 0.1;
  WingCond[0].CornerCheck = 1;
  WingCond[0].OtherLoad = otherLoad;
  WingWind[0].Alpha = 1.0;
  WingSection[0].Beta = 1.2;
  WingCornerRebar& c = WingCornerRebarUsed[0];
  c.Height = 0.6;
  c.Moment[0] = 100.0;  // kN*m per m
  c.Moment[1] = 150.0;
}

}  // namespace

// The corner's normal case carries no post load, so it keeps sigma_sa even when the wing
// carries posts; only its other-load case takes alpha sigma_sa,w (wind) or beta sigma_sa.
// Required area at the steel criterion of a cracked singly reinforced section (steel at the
// allowable, b x^2/2 = n As (d - x), M = As sigma_s (d - x/3)), solved by bisection by hand;
// the concrete criterion needs less (1.99 and 4.97 cm^2):
//   M 100 kN*m, sigma_sa 18000 N/cm^2: 12.05637 cm^2 (x = 11.760 cm)
//   M 150 kN*m, sigma_sa,w 30000 N/cm^2: 10.80803 cm^2
//   M 150 kN*m, 1.2 * 18000 = 21600 N/cm^2: 15.20604 cm^2
TEST_F(WingTest, CornerNormalCaseKeepsTheNormalAllowables) {
  struct Case { int otherLoad; double normal, other; };
  const Case cases[] = {{3, 12.05637, 10.80803}, {1, 12.05637, 10.80803}, {2, 12.05637, 15.20604}};
  for (const Case& c : cases) {
    CornerWing(c.otherLoad);
    ComputeWingRequiredRebar();
    EXPECT_NEAR(WingCornerRebarUsed[0].RequiredArea[0], c.normal, 1e-4) << c.otherLoad;
    EXPECT_NEAR(WingCornerRebarUsed[0].RequiredArea[1], c.other, 1e-4) << c.otherLoad;
  }
}

// A record that needs no bars keeps the bars entered, whatever the sign of its (vanishing)
// moment; a NEXCO record with a requirement on the front face gets its bars there and D16 at
// 300 at the back.  D13 at 125 = 10.136 cm^2 exceeds 10.
TEST_F(WingTest, ChoosingBarsForTheFaceInTension) {
  RebarArrange.InputMethod = 0;
  RebarArrange.AutoSpec = 0;
  WingRebarSection rec{};
  rec.BarDia1 = 22, rec.BarPitch1 = 200;
  ChooseWingRecordBars(rec, -1e-9, 1);
  EXPECT_EQ(rec.BarDia1, 22);
  EXPECT_EQ(rec.BarPitch1, 200);
  EXPECT_EQ(rec.BarDia2, 16);
  EXPECT_EQ(rec.BarPitch2, 300);
  rec.RequiredArea = 10.0;
  ChooseWingRecordBars(rec, -5.0, 1);
  EXPECT_EQ(rec.BarDia2, 13);
  EXPECT_EQ(rec.BarPitch2, 125);
  EXPECT_EQ(rec.BarDia1, 16);
  EXPECT_EQ(rec.BarPitch1, 300);
  ChooseWingRecordBars(rec, 5.0, 0);  // guideline: one bar set at the back
  EXPECT_EQ(rec.BarDia1, 13);
  EXPECT_EQ(rec.BarPitch1, 125);
}

// NEXCO sections are doubly reinforced: back bars D19 at 125 (22.92 cm^2, D' = 10 cm), front
// bars D16 at 300 (6.62 cm^2, D = 8 cm), h = 50, n = 15.  By hand, cracked section
// b x^2/2 + n As' (x - d') = n As (d - x), I = b x^3/3 + n As' (x - d')^2 + n As (d - x)^2:
//   M = +50 kN*m/m, back face in tension (d = 40, d' = 8): x = 13.19176 cm,
//     sigma_c = M x / I = 202.1531, sigma_s = n M (d - x) / I = 6162.219 N/cm^2;
//     tau = 40 * 10 / 40 = 10 N/cm^2.
//   M = -30 kN*m/m, front face in tension (d = 42, d' = 10): x = 8.67647 cm,
//     sigma_c = 196.2363, sigma_s = 11305.21 N/cm^2; tau = 20 * 10 / 42 = 4.761905;
//     Ce = 1.4 - 0.4 * 0.12/0.7 = 1.331429, Cpt (pt = 6.62 / 42 = 0.15762 %) = 0.815238.
TEST_F(WingTest, NexcoSectionsTakeTheFaceInTension) {
  CornerWing(0);
  WingCond[0].CornerCheck = 0;
  RebarArrange.InputMethod = 0;
  DimWing[0].Dim[WingCoverFront] = 0.08;
  WingForceRecord* f = WingForceResult[0];
  f[0].M = 50.0, f[0].S = 40.0;
  f[1].M = -30.0, f[1].S = -20.0;
  for (int j = 0; j < 2; ++j) {
    WingRebarUsed[0][j].BarDia1 = 19, WingRebarUsed[0][j].BarPitch1 = 125;
    WingRebarUsed[0][j].BarDia2 = 16, WingRebarUsed[0][j].BarPitch2 = 300;
  }
  NexcoWingStresses();
  const WingRebarSection& back = WingRebarUsed[0][0];
  EXPECT_NEAR(back.NeutralAxis, 13.19176, 1e-4);
  EXPECT_NEAR(back.ConcreteStress, 202.1531, 1e-3);
  EXPECT_NEAR(back.SteelStress, 6162.219, 1e-2);
  EXPECT_NEAR(back.ShearStress, 10.0, 1e-12);
  const WingRebarSection& front = WingRebarUsed[0][1];
  EXPECT_NEAR(front.NeutralAxis, 8.67647, 1e-4);
  EXPECT_NEAR(front.ConcreteStress, 196.2363, 1e-3);
  EXPECT_NEAR(front.SteelStress, 11305.21, 1e-1);
  EXPECT_NEAR(front.ShearStress, 4.761905, 1e-6);
  EXPECT_NEAR(front.Ce, 1.331429, 1e-6);
  EXPECT_NEAR(front.Cpt, 0.815238, 1e-6);
}

namespace {

// Nominal areas (cm^2) of the deformed bars D13 .. D51.
struct NominalBar {
  int Dia;
  double Area;
};
constexpr NominalBar kNominalBars[] = {{13, 1.267}, {16, 1.986}, {19, 2.865}, {22, 3.871},
                                       {25, 5.067}, {29, 6.424}, {32, 7.942}, {35, 9.566},
                                       {38, 11.40}, {41, 13.40}, {51, 20.27}};

// Stresses (N/mm^2) of a cracked section 100 cm wide under M (kN*m per m): tension bars As at
// depth d, the bars of the other face AsC at depth dC (cm, from the compressed face), both n
// times, no concrete in tension.  The neutral axis x balances the forces,
// b x^2 / 2 + n AsC (x - dC) = n As (d - x) (found by bisection); moments about the tension
// bars give the concrete stress, sigma_c (b x / 2 (d - x/3) + n AsC (x - dC) / x (d - dC)) = M,
// and sigma_s = n sigma_c (d - x) / x.
struct CrackedStresses {
  double SigmaC, SigmaS;
};
CrackedStresses Cracked(double M, double As, double d, double AsC, double dC, double n) {
  const double b = 100.0;
  double lo = 0.0, hi = d;
  for (int i = 0; i < 200; ++i) {
    const double x = 0.5 * (lo + hi);
    const double excess = b * x * x / 2.0 + n * AsC * (x - dC) - n * As * (d - x);
    (excess > 0.0 ? hi : lo) = x;
  }
  const double x = 0.5 * (lo + hi);
  const double lever = b * x / 2.0 * (d - x / 3.0) + n * AsC * (x - dC) / x * (d - dC);
  const double sigmaC = M * 1e5 / lever / 100.0;  // N*cm / cm^3 -> N/cm^2 -> N/mm^2
  return {sigmaC, n * sigmaC * (d - x) / x};
}

// Wing 0 (of a document just reset) in SI under the wing standard, 3 m high and 5 m long, T thick
// with covers D' (back) and D (front) and a haunch cover of 0.10 m (m), bars by spacing from
// the default table; n 15, tau_a 0.36, sigma_sa 180 N/mm^2, sigma_ck, sigma_ca and the wind's
// sigma_sa,w as given; the bars' sigma_y 295 and Es 200 kN/mm^2.
void SiWing(int standard, double sigmaCk, double sigmaCa, double sigmaSaWind, double T, double coverBack,
            double coverFront) {
  DesignCond.WingStandard = standard;
  DesignCond.UnitSystem = UnitsSI;
  RebarArrange.InputMethod = 0;
  RebarArrange.AutoSpec = 0;
  AllowStress.SigSy = 295.0, AllowStress.Es = 200.0;
  double* v = WingAllow.Value;
  v[WingSigmaCk] = sigmaCk, v[WingSigmaCa] = sigmaCa, v[WingModularRatio] = 15.0, v[WingTauA] = 0.36;
  v[WingSigmaSa] = v[WingSigmaSaAnchor] = 180.0, v[WingSigmaSaWind] = sigmaSaWind;
  double* d = DimWing[0].Dim;
  d[WingH1] = d[WingHb] = 3.0, d[WingLb] = 5.0, d[WingT] = T;
  d[WingCoverBack] = coverBack, d[WingCoverFront] = coverFront, d[WingHaunchCover] = 0.1;
}

}  // namespace

// The automatic bar of a wing section is the lightest placeable arrangement of its table
// (spacings 125, 100, 75, 50 and 25 mm; D13 to D51; clear distance at least 20 mm, the
// diameter and 4/3 of 25 mm) that passes the section's own check: under NEXCO the front bars,
// D16 at 300 mm (6.62 cm^2), count where the check counts them.  n 15, sigma_ca 10, sigma_sa
// 180 N/mm^2, b = 100 cm.  Each row checks by the cracked section above that the bar passes
// and every lighter arrangement of the table fails, and that the section's stresses are those.
// A walk of the spacings first took what "old" names: any requirement of the tension-bars-only
// formula between 107.2 and 162.2 cm^2 became D51 at 125 mm.
//   a: T 0.25, D' 0.10 (d 15), D 0.05, M 63.451: the formula asks 114.8 cm^2 (old D51@125,
//      162.2); D35@125 (76.53) with the front bars: sigma_c 9.945, sigma_s 72.20;
//   b: T 0.25, D' 0.10, D 0.08, M 64.05: formula 123.5 (old D51@125); D32@75 (105.89):
//      sigma_c 9.971 / 10;
//   c: T 0.25, D' 0.10, D 0.10, M 27.7: formula 11.75 (old D16@125, 15.89); D13@125 (10.136):
//      sigma_s 178.00 / 180 (the front bars lie below the neutral axis, x = 5.96 cm, and take
//      tension with the back bars);
//   d: row a with the moment reversed and the covers swapped: the front face in tension gets
//      D35@125, the back face D16@300;
//   e: a guideline wing (one bar set), T 0.50, D' 0.10, M 115.7976: 17.906 cm^2 (old
//      D19@125, 22.92); D16@100 (19.86): sigma_s 163.09, sigma_c 5.083;
//   f: the NEXCO corner, singly reinforced, height 0.60, cover 0.10, M 100: 12.056 cm^2 (old
//      D16@125); D13@100 (12.67): sigma_s 171.60, sigma_c 3.619.
TEST_F(WingTest, AutomaticBarIsTheLightestOfTheTableThatPassesItsCheck) {
  struct Row {
    const char* name;
    int standard;
    double T, coverBack, coverFront, M;
    bool corner;
    int dia, spacing;
    double sigmaC, sigmaS;
  };
  const Row rows[] = {
      {"a", StandardNexco, 0.25, 0.10, 0.05, 63.451, false, 35, 125, 9.94544, 72.2017},
      {"b", StandardNexco, 0.25, 0.10, 0.08, 64.05, false, 32, 75, 9.97076, 54.3481},
      {"c", StandardNexco, 0.25, 0.10, 0.10, 27.7, false, 13, 125, 7.82256, 178.0037},
      {"d", StandardNexco, 0.25, 0.05, 0.10, -63.451, false, 35, 125, 9.94544, 72.2017},
      {"e", StandardH11, 0.50, 0.10, 0.10, 115.7976, false, 16, 100, 5.08324, 163.0864},
      {"f", StandardNexco, 0.50, 0.10, 0.10, 100.0, true, 13, 100, 3.61885, 171.5991},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A concrete of 50 N/mm^2 keeps every row within its balanced area (at least 122.4 cm^2
    // here; the bound has a test of its own).
    Reset();
    SiWing(row.standard, 50.0, 10.0, 180.0, row.T, row.coverBack, row.coverFront);
    const bool nexco = row.standard == StandardNexco;
    const double h = row.T * 100.0;
    double depth = 0.0, frontDepth = 0.0, front = 0.0;
    if (row.corner) {
      WingCond[0].CornerCheck = 1;
      WingCornerRebarUsed[0].Height = 0.6;
      WingCornerRebarUsed[0].Moment[0] = row.M;
      depth = 60.0 - 10.0;
    } else {
      WingForceResult[0][0].M = row.M;
      // The face in tension is the back face (cover D') for a positive moment, else the front.
      depth = h - (row.M > 0.0 ? row.coverBack : row.coverFront) * 100.0;
      frontDepth = (row.M > 0.0 ? row.coverFront : row.coverBack) * 100.0;
      front = nexco ? 1.986 * 1000.0 / 300.0 : 0.0;
    }
    ComputeWingRequiredRebar();
    ChooseWingBarsAll();
    int dia = 0, spacing = 0;
    const WingRebarSection& rec = WingRebarUsed[0][0];
    if (row.corner) {
      dia = WingCornerRebarUsed[0].CornerBarDia[0], spacing = WingCornerRebarUsed[0].CornerBarPitch[0];
    } else if (nexco && row.M < 0.0) {
      dia = rec.BarDia2, spacing = rec.BarPitch2;
      EXPECT_EQ(rec.BarDia1, 16);
      EXPECT_EQ(rec.BarPitch1, 300);
    } else {
      dia = rec.BarDia1, spacing = rec.BarPitch1;
      if (nexco) {
        EXPECT_EQ(rec.BarDia2, 16);
      }
    }
    EXPECT_EQ(dia, row.dia);
    EXPECT_EQ(spacing, row.spacing);

    // The expected bar passes, every lighter arrangement of the table fails.
    const auto area = [](int dia, int s) {
      for (const NominalBar& b : kNominalBars)
        if (b.Dia == dia) return b.Area * 1000.0 / s;
      return 0.0;
    };
    const auto passes = [&](double As) {
      const CrackedStresses c = Cracked(std::fabs(row.M), As, depth, front, frontDepth, 15.0);
      return c.SigmaC <= 10.0 && c.SigmaS <= 180.0;
    };
    const double chosen = area(row.dia, row.spacing);
    const CrackedStresses c = Cracked(std::fabs(row.M), chosen, depth, front, frontDepth, 15.0);
    EXPECT_NEAR(c.SigmaC, row.sigmaC, 1e-4);
    EXPECT_NEAR(c.SigmaS, row.sigmaS, 1e-3);
    EXPECT_TRUE(passes(chosen));
    for (int s = 125; s > 0; s -= 25)
      for (const NominalBar& b : kNominalBars) {
        const bool placeable = s - b.Dia >= std::max({20.0, static_cast<double>(b.Dia), 100.0 / 3.0});
        const double As = b.Area * 1000.0 / s;
        if (placeable && As < chosen - 1e-9) {
          EXPECT_FALSE(passes(As)) << "D" << b.Dia << "@" << s;
        }
      }

    // The stress step computes the stresses of the chosen bars (N/cm^2 before the driver's
    // conversion).
    if (row.corner) {
      NexcoWingStresses();
      EXPECT_NEAR(WingCornerRebarUsed[0].ConcreteStress[0] * 0.01, row.sigmaC, 1e-4);
      EXPECT_NEAR(WingCornerRebarUsed[0].SteelStress[0] * 0.01, row.sigmaS, 1e-3);
    } else {
      if (nexco)
        NexcoWingStresses();
      else
        GuidelineWingStresses();
      EXPECT_NEAR(rec.ConcreteStress * 0.01, row.sigmaC, 1e-4);
      EXPECT_NEAR(rec.SteelStress * 0.01, row.sigmaS, 1e-3);
    }
  }
}

// The printed required area of a wing section or corner is the least area of its tension face
// (its cover, the bars of the other face as they stand and counted where the check counts
// them) at which its own bending check passes against the allowables of its verdict, rounded
// up to the hundredth: a used area at least as large passes, one 0.01 or more smaller fails.
// Conventional units (tf*m, kgf/cm^2: the verdict reads the stresses as computed), n 15,
// sigma_ca 100, sigma_sa 1800, sigma_sa,w 2000; beta 1.2, alpha 1.3; b = 100 cm.  The least
// area by hand (bisection on the cracked section above, Cracked; kgf/cm^2 = 100 times its
// N/mm^2 for a moment in tf*m):
//   a: NEXCO, back face, T 0.25, D' 0.10 (d 15), the front bars D16@300 (6.62 cm^2) at D 0.05,
//      M 6.5: 85.1421 -> 85.15 (the concrete governs; the tension-bar formula asks 139.46);
//   b: NEXCO, the front face in tension, T 0.25, D 0.10, the back bars D16@300 at D' 0.06,
//      M -6.5: 95.1300 -> 95.14;
//   c: NEXCO arbitrary load, T 0.5, D' 0.10, D 0.08, M 5.0, beta sigma: 6.18016 -> 6.19;
//   d: NEXCO wind toward the fill (entry 1: the root's front face), T 0.5, D' 0.08, D 0.10,
//      M -10.0, alpha sigma_ca, alpha sigma_sa,w: 10.49902 -> 10.50 (the back bars, 8 cm deep,
//      lie just above the neutral axis, x = 9.617 cm, and shorten the lever arm: 0.03 more than
//      the tension bars alone);
//   e: guideline, T 0.5, D' 0.10, M 11.58: the steel governs, 17.9063 -> 17.91;
//   f: guideline H21, T 0.3, D' 0.06, M 14.0: the concrete governs, 76.4369 -> 76.44;
//   g: NEXCO corner (height 0.6, cover 0.1), M 10: 12.0564 -> 12.06;
//   h: its arbitrary-load case, M 15, beta sigma: 15.2060 -> 15.21;
//   i: guideline, T 0.3, D' 0.06, M 20 > b sigma_ca d^2 / 3 = 19.2: no tension area keeps the
//      concrete within sigma_ca; marked, the steel alone 56.9144 -> 56.92.
// Then the program's own check of the bars in use (D13 to D51 at 50 to 300 mm on the tension
// face, the stress step rerun) says OK where they cover the required area and NG where they
// fall 0.01 short; the required area does not move with them.
TEST_F(WingTest, RequiredAreaIsWhatTheSectionsCheckNeeds) {
  struct Row {
    const char* name;
    int standard, otherLoad;
    double T, coverBack, coverFront;
    int section, additional, corner;  // corner: its case, -1 for a section
    double M, byHand;
    bool marked;
  };
  const Row rows[] = {
      {"a", StandardNexco, 0, 0.25, 0.10, 0.05, 0, 0, -1, 6.5, 85.14214, false},
      {"b", StandardNexco, 0, 0.25, 0.06, 0.10, 0, 0, -1, -6.5, 95.13001, false},
      {"c", StandardNexco, 2, 0.50, 0.10, 0.08, 0, 1, -1, 5.0, 6.18016, false},
      {"d", StandardNexco, 3, 0.50, 0.08, 0.10, 1, 1, -1, -10.0, 10.49902, false},
      {"e", StandardH11, 0, 0.50, 0.10, 0.0, 0, 0, -1, 11.58, 17.90631, false},
      {"f", StandardH21, 0, 0.30, 0.06, 0.0, 0, 0, -1, 14.0, 76.43687, false},
      {"g", StandardNexco, 0, 0.50, 0.10, 0.10, 0, 0, 0, 10.0, 12.05637, false},
      {"h", StandardNexco, 2, 0.50, 0.10, 0.10, 0, 0, 1, 15.0, 15.20604, false},
      {"i", StandardH11, 0, 0.30, 0.06, 0.0, 0, 0, -1, 20.0, 56.91441, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Reset();
    DesignCond.WingStandard = row.standard;
    DesignCond.UnitSystem = UnitsConventional;
    RebarArrange.InputMethod = 0;
    double* v = WingAllow.Value;
    v[WingSigmaCa] = 100.0, v[WingModularRatio] = 15.0, v[WingTauA] = 3.6;
    v[WingSigmaSa] = v[WingSigmaSaAnchor] = 1800.0, v[WingSigmaSaWind] = 2000.0;
    // A concrete of 400 kgf/cm^2 and bars of 3000 keep every row within its balanced area (at
    // least 101.8 cm^2 here; the bound has a test of its own), row i aside, which no area passes.
    v[WingSigmaCk] = 400.0;
    AllowStress.SigSy = 3000.0, AllowStress.Es = 2.0;
    double* d = DimWing[0].Dim;
    d[WingH1] = d[WingHb] = 3.0, d[WingLb] = 5.0, d[WingT] = row.T;
    d[WingCoverBack] = row.coverBack, d[WingCoverFront] = row.coverFront, d[WingHaunchCover] = 0.1;
    WingCond[0].OtherLoad = row.otherLoad;
    WingSection[0].Beta = 1.2;
    WingWind[0].Alpha = 1.3;
    const bool nexco = row.standard == StandardNexco;
    const bool front = nexco && row.M < 0.0;
    const double h = row.T * 100.0;
    double depth = 0.0, frontDepth = 0.0, other = 0.0, sca = 100.0, ssa = 1800.0;
    int kind = 0;
    WingRebarSection& rec = row.additional ? WingRebarUsedAdd[0][row.section] : WingRebarUsed[0][row.section];
    WingCornerRebar& corner = WingCornerRebarUsed[0];
    if (row.corner >= 0) {
      WingCond[0].CornerCheck = 1;
      corner.Height = 0.6;
      corner.Moment[row.corner] = row.M;
      depth = 60.0 - 10.0;
    } else {
      WingForceRecord& f = WingForceResult[0][row.section];
      (row.additional ? f.MAdd : f.M) = row.M;
      depth = h - (front ? row.coverFront : row.coverBack) * 100.0;
      frontDepth = (front ? row.coverBack : row.coverFront) * 100.0;
      other = nexco ? 1.986 * 1000.0 / 300.0 : 0.0;
      // The other face: D16 at 300 mm.
      (front ? rec.BarDia1 : rec.BarDia2) = nexco ? 16 : 0;
      (front ? rec.BarPitch1 : rec.BarPitch2) = nexco ? 300 : 0;
      kind = !row.additional ? 0 : row.otherLoad == 3 ? 1 : 2;
    }
    if (kind == 1) {
      sca *= 1.3, ssa = 2000.0 * 1.3;
    } else if (kind == 2 || row.corner == 1) {
      sca *= 1.2, ssa *= 1.2;
    }
    int& dia = row.corner >= 0 ? corner.CornerBarDia[row.corner] : front ? rec.BarDia2 : rec.BarDia1;
    int& pitch = row.corner >= 0 ? corner.CornerBarPitch[row.corner] : front ? rec.BarPitch2 : rec.BarPitch1;
    const auto run = [&]() {
      if (nexco)
        NexcoWingStresses();
      else
        GuidelineWingStresses();
      ComputeWingCheckedRequiredRebar();
    };
    dia = 13, pitch = 125;
    ComputeWingRequiredRebar();
    run();
    const double required = row.corner >= 0 ? corner.RequiredArea[row.corner] : rec.RequiredArea;
    const int marked = row.corner >= 0 ? WingCalcFlags.CornerNeedsCompressionBars[0][row.corner]
                                       : WingCalcFlags.NeedsCompressionBars[0][row.section][row.additional];
    EXPECT_EQ(marked, row.marked ? 1 : 0);

    // The least area by hand, and the check by hand on both sides of the printed one.
    const auto passes = [&](double As, bool steelOnly) {
      const CrackedStresses c = Cracked(std::fabs(row.M), As, depth, other, frontDepth, 15.0);
      return (steelOnly || c.SigmaC * 100.0 <= sca) && c.SigmaS * 100.0 <= ssa;
    };
    double lo = 0.0, hi = 5000.0;
    for (int k = 0; k < 100; ++k) (passes(0.5 * (lo + hi), row.marked) ? hi : lo) = 0.5 * (lo + hi);
    EXPECT_NEAR(hi, row.byHand, 1e-4);
    EXPECT_NEAR(required, std::ceil(row.byHand * 100.0) / 100.0, 1e-9);
    EXPECT_TRUE(passes(required, row.marked));
    EXPECT_FALSE(passes(required - 0.02, row.marked));
    EXPECT_FALSE(passes(required - 0.01, row.marked));
    if (row.marked) {
      EXPECT_FALSE(passes(5000.0, false));
    }

    // The program's verdict of the bars in use against the printed area.
    int covered = 0, shortOf = 0;
    for (const NominalBar& b : kNominalBars)
      for (int s = 50; s <= 300; s += 25) {
        dia = b.Dia, pitch = s;
        run();
        const double now = row.corner >= 0 ? corner.RequiredArea[row.corner] : rec.RequiredArea;
        EXPECT_NEAR(now, required, 1e-9) << "D" << b.Dia << "@" << s;
        const int verdict = row.corner >= 0 ? WingCornerVerdict(0, row.corner, WingCornerNoBars)
                                            : WingSectionBendingVerdict(0, kind, row.section, WingSectionNoBars);
        const double used = b.Area * 1000.0 / s;
        if (used >= required) {
          ++covered;
          EXPECT_EQ(verdict, row.marked ? CheckFails : CheckPasses) << "D" << b.Dia << "@" << s;
        } else if (used <= required - 0.01) {
          ++shortOf;
          EXPECT_EQ(verdict, CheckFails) << "D" << b.Dia << "@" << s;
        }
      }
    EXPECT_GT(covered, 0);
    EXPECT_GT(shortOf, 0);
  }
}

namespace {

// The balanced area by hand (cm^2 per metre, SI, b = 100 cm): the concrete at its ultimate
// strain ecu (0.0035 up to 50 N/mm^2, 0.0025 from 60) as the tension bars at depth d reach
// ey = sigma_y / Es, so xb = d ecu / (ecu + ey); Asb sigma_y = 0.68 sigma_ck b xb + As' sigma_s',
// the bars As' at depth d' strained as the concrete, sigma_s' = Es ecu (xb - d') / xb within
// +-sigma_y (N/mm^2, Es in N/mm^2, lengths mm).
double BalancedByHand(double d, double dC, double AsC, double sigmaCk, double sigmaY, double Es) {
  const double ecu = sigmaCk <= 50.0 ? 0.0035 : 0.0025;
  const double xb = d * 10.0 * ecu / (ecu + sigmaY / Es);
  const double sigmaSC = std::clamp(Es * ecu * (xb - dC * 10.0) / xb, -sigmaY, sigmaY);
  return (0.68 * sigmaCk * 1000.0 * xb + AsC * 100.0 * sigmaSC) / sigmaY / 100.0;
}

}  // namespace

// The balanced area of a wing section is the box's rule of the maximum-rebar check with the
// wing's design strength and the bars' yield strength and Young's modulus.  By hand (the
// closed form above; SI ey = 295 / 200000 = 0.001475):
//   a: sigma_ck 24, d 40 cm: xb = 400 x 0.0035 / 0.004975 = 281.407 mm,
//      Asb = 0.68 x 24 x 1000 x 281.407 / 295 = 15568.0 mm^2: 155.680 cm^2;
//   b: with the front bars D16@300 (6.62 cm^2) at d' 8 cm: sigma_s' = 700 x (281.407 - 80) /
//      281.407 = 501 N/mm^2, held to sigma_y 295: 155.680 + 6.62 = 162.300;
//   c: d 15, the bars at d' 12 cm below xb = 105.528 mm: sigma_s' = 700 x (105.528 - 120) /
//      105.528 = -96.0 (in tension): (16.32 x 1000 x 105.528 - 662 x 96.0) / 295 = 56.226;
//   d: sigma_ck 60 (ecu 0.0025), d 40: xb = 400 x 0.0025 / 0.003975 = 251.572 mm,
//      0.68 x 60 x 1000 x 251.572 / 295 = 347.937;
//   e: conventional, sigma_ck 240 kgf/cm^2, sigma_y 3000, Es 2.0 x 10^6: ey 0.0015, xb = 0.7 d
//      = 28 cm, 0.68 x 240 x 100 x 28 / 3000 = 152.320;
//   f, g: without the wing's design strength or the bars' yield strength nothing bounds the
//      bars;
//   h, i: the culvert side wall at a wing root under the axial tension N = -54.526 kN, d 23.56,
//      D13@250 (5.068 cm^2) at d' 5.40: xb = 235.6 x 0.0035 / 0.004975 = 165.749 mm, the
//      compression bars at sigma_y, Asb = (0.68 sigma_ck 1000 xb + 506.8 x 295 + 54526) / 295:
//      121.536 with sigma_ck 30, 87.150 with 21;
//   j: the same wall in conventional units (sigma_ck 300, sigma_y 3000, Es 2.0 x 10^6,
//      N = -5.56 tf): xb = 0.7 d = 16.492 cm, (0.68 x 300 x 100 x 16.492 + 5.068 x 3000 +
//      5560) / 3000 = 119.067.
TEST_F(WingTest, BalancedAreaIsTheBoxRuleWithTheWingsConcrete) {
  const struct {
    const char* name;
    int units;
    double sigmaCk, sigmaY, Es, d, dC, AsC, byHand;
    double N = 0.0;
  } rows[] = {
      {"a", UnitsSI, 24.0, 295.0, 200.0, 40.0, 0.0, 0.0, 155.680},
      {"b", UnitsSI, 24.0, 295.0, 200.0, 40.0, 8.0, 6.62, 162.300},
      {"c", UnitsSI, 24.0, 295.0, 200.0, 15.0, 12.0, 6.62, 56.226},
      {"d", UnitsSI, 60.0, 295.0, 200.0, 40.0, 0.0, 0.0, 347.937},
      {"e", UnitsConventional, 240.0, 3000.0, 2.0, 40.0, 0.0, 0.0, 152.320},
      {"f", UnitsSI, 0.0, 295.0, 200.0, 40.0, 0.0, 0.0, std::numeric_limits<double>::infinity()},
      {"g", UnitsSI, 24.0, 0.0, 200.0, 40.0, 0.0, 0.0, std::numeric_limits<double>::infinity()},
      {"h", UnitsSI, 30.0, 295.0, 200.0, 23.56, 5.40, 5.068, 121.536, -54.526},
      {"i", UnitsSI, 21.0, 295.0, 200.0, 23.56, 5.40, 5.068, 87.150, -54.526},
      {"j", UnitsConventional, 300.0, 3000.0, 2.0, 23.56, 5.40, 5.068, 119.067, -5.56},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    DesignCond.UnitSystem = row.units;
    WingAllow.Value[WingSigmaCk] = row.sigmaCk;
    AllowStress.SigSy = row.sigmaY;
    AllowStress.Es = row.Es;
    const double area = WingBalancedArea(row.d, row.dC, row.AsC, row.N);
    if (std::isinf(row.byHand)) {
      EXPECT_TRUE(std::isinf(area));
      continue;
    }
    EXPECT_NEAR(area, row.byHand, 1e-3);
    if (row.units == UnitsSI && row.N == 0.0) {
      EXPECT_NEAR(area, BalancedByHand(row.d, row.dC, row.AsC, row.sigmaCk, row.sigmaY, row.Es * 1000.0), 1e-9);
    }
  }
}

// A wing section, NEXCO corner or wind entry whose check needs more tension steel than its
// balanced area (BalancedAreaIsTheBoxRuleWithTheWingsConcrete) is short of section: it is
// marked, and its automatic bar stays within the balanced area (the largest arrangement of the
// table there, which then fails the check); within it the required area is what the check
// needs and the automatic bar the lightest that passes.  SI: sigma_ck 24, sigma_y 295, Es 200,
// n 15, sigma_ca 8, sigma_sa 180 (the wind entry: alpha 1.3, sigma_ca 10.4, sigma_sa,w 300 x 1.3
// = 390).  By hand (BalancedByHand, the need by bisection on the cracked section, Cracked; the
// table of the automatic bars walked by hand):
//   NEXCO back face, T 0.40, D' 0.10 (d 30), the front bars D16@300 (6.62) at D 0.08:
//     Asb 123.380; M 186: need 104.469, D32@75 (105.89); M 198: 144.729, marked, D38@100
//     (114.00, the largest within Asb);
//   NEXCO front face (M < 0), D 0.08 (d 32), the back bars at 10 cm: Asb 131.164; M -210:
//     112.904, D38@100; M -222: 150.494, marked, D35@75 (127.55);
//   guideline, T 0.40, D' 0.10: Asb 116.760; M 177: 100.956, D32@75; M 187: 134.676, marked,
//     D38@100;
//   NEXCO corner, height 0.60, cover 0.10 (d 50): Asb 194.600; M 460: 123.934, D35@75; M 520:
//     225.816, marked, D51@125 (162.16);
//   the wind entry at the root's back face, as the first: M 243: 107.009, D41@125 (107.20);
//     M 257: 143.462, marked, D38@100.
// The old design printed each need as a plain number and chose bars up to D51@50 beyond the
// balanced area.
TEST_F(WingTest, AboveTheBalancedAreaASectionIsShortOfSection) {
  struct Row {
    const char* name;
    int standard, otherLoad;
    bool corner, wind;
    double M, balanced, need;
    bool marked;
    int dia, spacing;
  };
  const Row rows[] = {
      {"back, within", StandardNexco, 0, false, false, 186.0, 123.380, 104.469, false, 32, 75},
      {"back, beyond", StandardNexco, 0, false, false, 198.0, 123.380, 144.729, true, 38, 100},
      {"front, within", StandardNexco, 0, false, false, -210.0, 131.164, 112.904, false, 38, 100},
      {"front, beyond", StandardNexco, 0, false, false, -222.0, 131.164, 150.494, true, 35, 75},
      {"guideline, within", StandardH11, 0, false, false, 177.0, 116.760, 100.956, false, 32, 75},
      {"guideline, beyond", StandardH11, 0, false, false, 187.0, 116.760, 134.676, true, 38, 100},
      {"corner, within", StandardNexco, 0, true, false, 460.0, 194.600, 123.934, false, 35, 75},
      {"corner, beyond", StandardNexco, 0, true, false, 520.0, 194.600, 225.816, true, 51, 125},
      {"wind, within", StandardNexco, 1, false, true, 243.0, 123.380, 107.009, false, 41, 125},
      {"wind, beyond", StandardNexco, 1, false, true, 257.0, 123.380, 143.462, true, 38, 100},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Reset();
    SiWing(row.standard, 24.0, 8.0, 300.0, 0.40, 0.10, 0.08);
    WingCond[0].OtherLoad = row.otherLoad;
    WingWind[0].Alpha = 1.3;
    const bool nexco = row.standard == StandardNexco;
    const bool front = nexco && row.M < 0.0;
    double depth = 0.0, other = 0.0, otherDepth = 0.0, sca = 8.0, ssa = 180.0;
    WingCornerRebar& corner = WingCornerRebarUsed[0];
    if (row.corner) {
      WingCond[0].CornerCheck = 1;
      corner.Height = 0.6;
      corner.Moment[0] = row.M;
      depth = 50.0;
    } else {
      (row.wind ? WingForceResult[0][0].MAdd : WingForceResult[0][0].M) = row.M;
      depth = front ? 32.0 : 30.0;
      other = nexco ? 1.986 * 1000.0 / 300.0 : 0.0;
      otherDepth = front ? 10.0 : 8.0;
    }
    if (row.wind) sca = 8.0 * 1.3, ssa = 300.0 * 1.3;

    // The balanced area and the need by hand.
    const double balanced = BalancedByHand(depth, otherDepth, other, 24.0, 295.0, 200000.0);
    EXPECT_NEAR(balanced, row.balanced, 1e-3);
    const auto passes = [&](double As) {
      const CrackedStresses c = Cracked(std::fabs(row.M), As, depth, other, otherDepth, 15.0);
      return c.SigmaC <= sca && c.SigmaS <= ssa;
    };
    double lo = 0.0, hi = 5000.0;
    for (int k = 0; k < 100; ++k) (passes(0.5 * (lo + hi)) ? hi : lo) = 0.5 * (lo + hi);
    EXPECT_NEAR(hi, row.need, 1e-3);
    EXPECT_EQ(hi > balanced, row.marked);

    // The run: the automatic bars, their stresses, the required areas.
    ComputeWingRequiredRebar();
    ChooseWingBarsAll();
    if (nexco)
      NexcoWingStresses();
    else
      GuidelineWingStresses();
    ComputeWingCheckedRequiredRebar();
    WingRebarSection& rec = row.wind ? WingRebarUsedAdd[0][0] : WingRebarUsed[0][0];
    // The stresses in N/mm^2, as the driver leaves them for the verdicts.
    rec.ConcreteStress *= 0.01, rec.SteelStress *= 0.01;
    corner.ConcreteStress[0] *= 0.01, corner.SteelStress[0] *= 0.01;
    const int dia = row.corner ? corner.CornerBarDia[0] : front ? rec.BarDia2 : rec.BarDia1;
    const int spacing = row.corner ? corner.CornerBarPitch[0] : front ? rec.BarPitch2 : rec.BarPitch1;
    const int marked = row.corner ? WingCalcFlags.CornerNeedsCompressionBars[0][0]
                                  : WingCalcFlags.NeedsCompressionBars[0][0][row.wind ? 1 : 0];
    const double required = row.corner ? corner.RequiredArea[0] : rec.RequiredArea;
    const int verdict = row.corner ? WingCornerVerdict(0, 0, WingCornerNoBars)
                                   : WingSectionBendingVerdict(0, row.wind ? 1 : 0, 0, WingSectionNoBars);
    EXPECT_EQ(marked, row.marked ? 1 : 0);
    EXPECT_EQ(dia, row.dia);
    EXPECT_EQ(spacing, row.spacing);
    double used = 0.0;
    for (const NominalBar& b : kNominalBars)
      if (b.Dia == dia) used = b.Area * 1000.0 / spacing;
    EXPECT_LE(used, balanced);
    if (row.marked) {
      EXPECT_FALSE(passes(used));
      EXPECT_EQ(verdict, CheckFails);
    } else {
      EXPECT_NEAR(required, std::ceil(row.need * 100.0) / 100.0, 1e-9);
      EXPECT_LE(required, balanced + 0.01);
      EXPECT_TRUE(passes(used));
      EXPECT_EQ(verdict, CheckPasses);
    }
  }
}
