#include "calc/wing/WingTestFixture.h"
#include "calc/wing/WingAnchorage.h"
#include "model/RebarArrange.h"

using namespace vek;
using vek::test::WingTest;

// Singly reinforced, N = 0, b = 100, h = 50, d' = 10 (d = 40), n = 15, sigma_sa 1800,
// sigma_ca 80 (kgf/cm^2).  The cracked neutral axis solves b x^2/2 = n As (d - x):
//   As = 10:  x = 9.5567, sigma_c at sigma_sa = 37.67 < 80, steel governs:
//             M = As sigma_sa (d - x/3) = 6.6266 tf*m;
//   As = 100: x = 22.749, sigma_c at sigma_sa = 158.2 > 80, concrete governs:
//             M = b x sigma_ca/2 (d - x/3) = 29.4983 tf*m.
// With neither bars nor axial force the section resists nothing (no division by zero).
TEST(WingResistingMoment, SteelOrConcreteGoverns) {
  EXPECT_NEAR(ResistingMoment(10.0, 50.0, 10.0, 0.0, 1800.0, 80.0, 15.0), 6.62660, 1e-5);
  EXPECT_NEAR(ResistingMoment(100.0, 50.0, 10.0, 0.0, 1800.0, 80.0, 15.0), 29.49834, 1e-5);
  EXPECT_EQ(ResistingMoment(0.0, 50.0, 10.0, 0.0, 1800.0, 80.0, 15.0), 0.0);
  EXPECT_EQ(ResistingMomentConcrete(80.0, 50.0, 100.0, 0.0, 0.0, 10.0, 15.0), 0.0);
  EXPECT_EQ(ResistingMomentSteel(1800.0, 50.0, 100.0, 0.0, 0.0, 10.0, 15.0), 0.0);
}

// The crossing is the place beyond which the diagram stays at or below the value: on a
// straight fall from 10 at 0 to 0 at 9.9 the value 5 is reached at 4.95; a diagram that
// never exceeds the value gives 0; one that rises again past the first crossing keeps the
// bars up to its last crossing.
TEST(WingResistingMoment, DiagramCrossing) {
  WingDiagramRecord d{};
  for (int k = 0; k < kWingDiagramPoints; ++k) {
    d.Position[k] = 0.1 * k;
    d.Moment[k] = 10.0 - 0.1 * k * 10.0 / 9.9;
  }
  EXPECT_NEAR(WingDiagramCrossing(d, 5.0), 4.95, 1e-9);
  EXPECT_EQ(WingDiagramCrossing(d, 20.0), 0.0);
  d.Moment[60] = 8.0;  // a local rise at 6.0 m
  EXPECT_NEAR(WingDiagramCrossing(d, 5.0), 6.0 + 0.1 * (8.0 - 5.0) / (8.0 - d.Moment[61]), 1e-9);
}

// Half the root bars: every other bar (spacing doubled) or half the count truncated (5 bars
// per metre -> 2).  D19: 2.865 cm^2; at 250 mm doubled to 500: 5.73 cm^2, as 2 bars.  The
// wing's anchorage allowable, concrete allowable and modular ratio are used (conventional).
TEST_F(WingTest, HalfTheRootBarsResist) {
  Use(StandardH11, 1);
  SetWing(0, 3.0, 2.0, 1.0, 0.5, 0.0, 2.0, 2.0, 0.5, 0.1);
  WingAllow.Value[WingSigmaSaAnchor] = 1800.0;
  WingAllow.Value[WingSigmaCa] = 80.0;
  WingAllow.Value[WingModularRatio] = 15.0;
  WingRebarUsed[0][0].BarDia1 = 19;
  WingRebarUsed[0][0].BarPitch1 = 250;
  RebarArrange.InputMethod = 0;
  const double bySpacing = WingResistingMoment(0);
  EXPECT_NEAR(bySpacing, ResistingMoment(5.73, 50.0, 10.0, 0.0, 1800.0, 80.0, 15.0), 1e-12);
  RebarArrange.InputMethod = 1;
  WingRebarUsed[0][0].BarPitch1 = 5;
  EXPECT_NEAR(WingResistingMoment(0), bySpacing, 1e-12);
}
