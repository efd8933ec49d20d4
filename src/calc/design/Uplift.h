// Uplift of the box by the outer groundwater: the downward weights (box, cover and
// surcharges over its width, governing arbitrary dead loads) against the water pressure on
// its base, as the safety factor Fs.
//
// Units: SI kN, kN/m, kN/m^2, kN/m^3 or conventional tf, tf/m, tf/m^2, tf/m^3; lengths m;
// everything per metre of culvert length. Arbitrary loads are positive downward.
#pragma once

namespace vek {

// Places in the list of arbitrary-load resultants (two sets of ten items).
inline constexpr int kUpliftArbitraryItems = 20;

struct UpliftInput {
  int Cells;                          // 1..3
  double B, H;                        // total width and height of the box
  double TopSlab, BottomSlab;         // slab thicknesses t1, t2
  double LeftWall, RightWall;         // wall thicknesses
  double InnerWall1, InnerWall2;      // 0 where absent
  double TopCornerHaunch[2], BottomCornerHaunch[2];  // the two legs of each haunch
  double TopInnerHaunch[2], BottomInnerHaunch[2];
  double GammaConcrete, GammaPavement, GammaSoil, GammaSubmerged, GammaWater;
  double Pavement, Fill;              // hp, hs over the box
  double Surcharges[3];               // snow, crowd, other (per m^2)
  double WaterLevel;                  // hw above the bottom of the box
};

// The record of the check, fields as stored for the dialog and the report.
struct UpliftValues {
  double TopSlabWeight, LeftWallWeight, RightWallWeight, BottomSlabWeight;
  double InnerWall1Weight, InnerWall2Weight;
  double TopCornerHaunchWeight, BottomCornerHaunchWeight;
  double TopInnerHaunchWeight, BottomInnerHaunchWeight;
  double BoxWeight;                           // Wb
  double PavementLoad, DryFillLoad, SubmergedFillLoad;  // per m^2
  double CoverSubtotal, SurchargeSubtotal, TopLoadIntensity;  // Ws1, Ws2, Ws1 + Ws2
  double ArbitraryLoads[kUpliftArbitraryItems];
  double ArbitraryLoadTotal;                  // Wd
  double TopLoad;                             // Ws = (Ws1 + Ws2) B
  double UpliftPressure;                      // Pwb = B hw gammaW
  double SafetyFactor;                        // Fs = round((Ws + Wb + Wd) / Pwb, 3); 0 without water
  double HaunchArea;                          // m^2
};

// Signed vertical resultant of one arbitrary dead-load item: (w1 + w2) / 2 * length,
// + for direction 0 (downward), - for 1 (upward), 0 for any other direction.  A concentrated
// load (length 0) gives +-w1, the load itself.
double UpliftArbitraryItem(int direction, double w1, double w2, double length);

// The governing arbitrary loads over the load cases that carry buoyancy: caseValues[c] holds
// caseCounts[c] resultants (at most kUpliftArbitraryItems) of case c. A case whose total t
// is not zero (|t| > 1e-10) governs when t is below the running minimum, which starts at
// 1e10 when downward loads count (downwardSwitch 1) and at 0 otherwise (only a net upward
// total counts). Its list is copied to `kept` (zeros elsewhere). Returns Wd, 0 when none.
double GoverningArbitraryLoads(const double (*caseValues)[kUpliftArbitraryItems],
                               const int* caseCounts, int cases, int downwardSwitch,
                               double kept[kUpliftArbitraryItems]);

// The whole check with the governing arbitrary loads already chosen (kept, Wd).
// Cover above the water level counts dry (gammaSoil), below it submerged plus water
// (gammaSub + gammaW); with hw <= H all the fill is dry.
UpliftValues ComputeUplift(const UpliftInput& in, const double kept[kUpliftArbitraryItems],
                           double arbitraryTotal);

}  // namespace vek
