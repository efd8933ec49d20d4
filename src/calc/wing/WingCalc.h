// The wing-wall calculation: section forces, required reinforcement, automatic bar choice,
// stresses, main-bar anchorage and, under the NEXCO method, the culvert side-wall
// reinforcement at the wing root, for each of the four wings that exists.
//
// The method follows DesignCond.WingStandard: "NEXCO" (2) the trial-wedge method with live,
// wind and collision loads; every other standard the guideline method.  A run sees the root
// (and under NEXCO the haunch end) before the user's check sections: WingSectionCount.
// The calculation reads the wing records and writes their result fields, WingRebarUsed,
// WingRebarUsedAdd, WingCornerRebarUsed and the records of calc/wing/WingResults.h.  It
// uses the wing's own allowables and modular ratio (WingAllow) throughout and leaves the box
// records untouched.
#pragma once

namespace vek {

// Partial codes of the wing used-rebar dialog: wing w * 100 + one of these.
enum WingPartialCode : int {
  kWingRechooseNormal = 2,      // normal-case bars of the wing's sections
  kWingRechooseAdditional = 3,  // wind/collision or arbitrary-load bars
  kWingRechooseCorner = 4,      // corner bars (NEXCO, or CornerCheck on)
};

// mode 0: full calculation with automatic bar choice; 1: full calculation keeping the bars
// in WingRebarUsed, WingRebarUsedAdd and WingCornerRebarUsed; any other value a partial code
// w * 100 + c that only re-chooses bars of wing w from the required areas of the last full
// run (RechooseWingBars).  In SI a full run leaves its stresses in N/mm^2.  Returns 0.
int RunWingCalculation(int mode);

// Wing of a partial code: 0 below 100, 1 below 200, 2 below 300, else 3.
int WingOfCode(int code);

// Clears the wing results before a full run (the bar choices stay), and the slopes a, n, m.
void ClearWingResults();

// Re-chooses the bars of one group of wing WingOfCode(code) (see WingPartialCode); every
// other code does nothing.  Nothing else is recomputed.
void RechooseWingBars(int code);

// The steps of the two methods; mode 0 chooses bars, any other value keeps them.
void RunGuidelineWing(int mode);
void RunNexcoWing(int mode);

}  // namespace vek
