// Result records of the wing-wall calculation that are not stored with the project: section
// forces, live-load detail, trial-wedge strips, the design-moment diagram along each wing,
// the main-bar anchorage and the flags the reports show next to the numbers.
//
// Wings 0..3 as in model/WingRecords.h; sections j = 0..3 of a wing are its check sections
// (0 the root; under the NEXCO method 1 the haunch end), in the order of WingSection.SecDist.
// Units: lengths m, forces kN or tf, moments kN*m or tf*m (DesignCond.UnitSystem).  A
// positive wing moment puts the back (earth) face in tension.
#pragma once

#include <string>
#include <vector>

#include "model/WingRecords.h"

namespace vek {

constexpr int kWingDiagramPoints = 100;  // samples of the design-moment diagram
constexpr int kWingWedgeStripMax = 40;   // strips of a trial-wedge table
constexpr int kWingWheelLines = 6;       // wheel lines across the road (three vehicles)
constexpr int kWingWheelSlots = 12;      // two axles per wheel line

// Section forces of one check section.  The first four slots are shared by the two methods:
// guideline Ma, Sa (trapezoidal part), Mb, Sb (rectangular part); NEXCO MD, SD (earth
// pressure) and ML, SL (live load).  Ma..Sd are totals over the wing height; M, S, MAdd,
// SAdd are design values per unit width (amplified by alpha1, alpha2).
struct WingForceRecord {
  double Ma;     // guideline: trapezoid moment / NEXCO: earth-pressure moment MD
  double Sa;     // guideline: trapezoid shear / NEXCO: earth-pressure shear SD
  double Mb;     // guideline: rectangle moment / NEXCO: live-load moment ML
  double Sb;     // guideline: rectangle shear / NEXCO: live-load shear SL
  double Md;     // combined moment
  double Sd;     // combined shear
  double M;      // design moment per unit width
  double S;      // design shear per unit width
  double LaX;    // length of the trapezoidal part beyond the section
  double LbX;    // length of the rectangular part beyond the section
  int Zone;      // 0 root, 1 rectangular part, 2 trapezoidal part
  double MAdd;   // additional case (arbitrary load, or NEXCO wind entry j)
  double SAdd;
  double Width;  // effective width b of the section
  double H2x;    // height of the rectangular part at the junction (guideline)
};

// Live-load detail of one check section (NEXCO).
struct WingLiveRecord {
  double WheelPosition;             // section to the governing position of wheel line 1, >= 0
  double Depth[kWingWheelLines];    // depth below the wing top where each spread reaches the wing
  double Shear[kWingWheelSlots];    // slot 2l first axle of wheel line l, 2l + 1 second axle
  double Moment[kWingWheelSlots];
};

// Trial-wedge strips beyond one check section (NEXCO), kept for the report.
struct WingWedgeRecord {
  int Count;                             // strips used
  double StripEnd[kWingWedgeStripMax];   // section to the strip's far end
  double Height[kWingWedgeStripMax];     // wing height at the strip's middle (h3 included)
  double Angle[kWingWedgeStripMax];      // failure angle from the vertical, radians
  double Weight[kWingWedgeStripMax];     // wedge weight
  double Pressure[kWingWedgeStripMax];   // horizontal earth-pressure force of the strip
  double StripMid[kWingWedgeStripMax];   // section to the strip's middle (lever arm)
};

// Design moment along one wing at equally spaced positions from the root to the tip.
struct WingDiagramRecord {
  double Position[kWingDiagramPoints];
  double Moment[kWingDiagramPoints];
};

// Anchorage of half the main bars of one wing.
struct WingAnchorRecord {
  double ResistingMoment;    // MR of half the root bars, per unit width
  double MomentTotal;        // design moment at the crossing, whole section
  double ShearTotal;         // shear at the crossing, whole section
  double Moment;             // per unit width
  double Shear;              // per unit width
  double Crossing;           // x0, root to where the design moment falls to MR
  double AnchorageLength;    // L0
  double AnchoragePosition;  // x0 + L0
  double Height;             // wing height at x0
};

// Flags that qualify the numbers; the reports show them next to the values.
struct WingCalcFlagsRecord {
  // Wind and collision load by influence tables: 0 the wing length lies within the tables
  // (4..8 m); -1 shorter, the 4 m curves were used; +1 longer, the 8 m curves were used.
  // [wing][0 root, 1 haunch end].
  int WindTableBand[kWingCount][2];
  // 1 when a section carries a moment but has no tension bars (no bar fits, or none
  // entered): its stresses cannot be computed and stay 0, the check counts as failed.
  // [wing][section][0 normal, 1 additional case]; corner [wing][case].
  int NoBars[kWingCount][kWingSectionMax][2];
  int CornerNoBars[kWingCount][2];
  // 1 when a trial-wedge strip found no failure angle with a positive pressure (its
  // pressure counts 0).  [wing][section]
  int WedgeNoPeak[kWingCount][kWingSectionMax];
  // Side-wall reinforcement at the wing root [wing][case]: 1 no tension bars, 2 an axial
  // tension the bars cannot balance; the stresses stay 0 and the check counts as failed.
  int SideWallNotCarried[kWingCount][2];
  // 1 where no tension area within the side wall's balanced area (WingBalancedArea: the wing's
  // concrete, its compression bars and axial force counted) lets it pass its check: short of
  // section ("断面不足"), compression bars or a larger section are needed, and its RequiredArea
  // holds the steel criterion only, which is not printed.  [wing][case]
  int SideWallNeedsCompressionBars[kWingCount][2];
  // 1 where no tension area within the balanced area of its face in tension (WingBalancedArea,
  // the bars of its other face as they stand) lets a wing section pass its bending check:
  // short of section ("断面不足"), compression bars or a larger section are needed, and its
  // RequiredArea is the area at which the steel stress alone passes, which is not printed
  // (ComputeWingCheckedRequiredRebar).  [wing][section][0 normal, 1 additional case]; the
  // corner [wing][case].
  int NeedsCompressionBars[kWingCount][kWingSectionMax][2];
  int CornerNeedsCompressionBars[kWingCount][2];
};

extern WingForceRecord WingForceResult[kWingCount][kWingSectionMax];
extern WingLiveRecord WingLiveResult[kWingCount][kWingSectionMax];
extern WingWedgeRecord WingWedgeTable[kWingCount][kWingSectionMax];
extern WingDiagramRecord WingMomentDiagram[kWingCount];
extern WingAnchorRecord WingAnchorResult[kWingCount];
extern WingCalcFlagsRecord WingCalcFlags;

// The notes shown beside the wind and collision forces of wing w (report and result dialog):
// one line for each of the root (when root) and the haunch end (when haunchEnd) whose wing
// length lay outside the influence tables, naming the table used; none when both lay within.
std::vector<std::string> WindTableBandNotes(int w, bool root, bool haunchEnd);

// Zeroes every record above.
void ClearWingCalcRecords();

// 1 when any section, wind entry or corner of wing i was flagged NoBars (0 for i outside 0..3).
int WingHasMissingBars(int i);
// WingCalcFlags.NoBars of wing, section (0..3) and case (additional 0 normal, else the
// additional case), and CornerNoBars of wing and case k (0..1); 0 for an index outside: the
// accessors the verdicts of model/ResultPredicates.h take.
int WingSectionNoBars(int wing, int section, int additional);
int WingCornerNoBars(int wing, int k);
// WingCalcFlags.SideWallNotCarried of wing and case k (0..1); 0 for an index outside: the
// accessor WingSideWallVerdict (model/ResultPredicates.h) takes.
int WingSideWallNotCarried(int wing, int k);

}  // namespace vek
