// Result tables of the live loads, the approach-slab loads and the bottom-slab and ground
// reactions of one calculation run.  They are read again by the load figures, the result
// dialogs and the report chapters.
//
// Units: the frame's units of the run (lengths m; forces kN or tf; intensities kN/m or tf/m
// per metre of culvert).  Live-load cases c = 0..6 (unit loads 6..12), wheel rows r = 0..9;
// row 10 of the live-load records is the surcharge.  Approach-slab sides 0 left, 1 right.
// Horizontal earth-pressure cases j = 0, 1.
#pragma once

#include "calc/box/LoadSpreading.h"

namespace vek {

constexpr int kLiveCases = 7;
constexpr int kLiveWheelRows = 10;
constexpr int kLiveRows = 11;          // wheel rows 0..9, surcharge row 10
constexpr int kLiveSurchargeRow = 10;
constexpr int kLiveSiloPointMax = 100; // points of one live-load silo diagram

// Per live-load case: distributed intensity p, loaded width Wd and impact coefficient i of
// each wheel row.
struct LiveLoadPlaceRecord {
  double Intensity[kLiveWheelRows];
  double LoadedWidth[kLiveWheelRows];
  double Impact[kLiveWheelRows];
};

// Live-load silo pressure diagram of one case and side: depths below the top of the box
// (m), vertical stress and horizontal pressure at each point.
struct LiveSiloRecord {
  double Surcharge;  // q_f acting on the side
  int PointCount;    // 0..kLiveSiloPointMax
  double Depth[kLiveSiloPointMax];
  double SigmaV[kLiveSiloPointMax];
  double SigmaH[kLiveSiloPointMax];
  double Beta, Zs, C;  // constants of sigma_v = C |d - zs|^-beta
};

// Loads that one approach slab puts on the box (one block per side).  The L fields give the
// values for a slab left of the box, the R fields for a slab right of it.
struct GenLoadRecord {
  double Span;                 // L = 0.7 L0
  double DeadLoad;             // w
  double DeadReaction;         // Rf = w L / 2
  double DeadMomentL, DeadMomentR;
  double LeverL, LeverR;       // b + tL/2, b + tR/2 from the wall axes
  double SeatForce;            // Pu, weight of the seat
  double SeatMomentL, SeatMomentR;
  double SeatLeverL, SeatLeverR;
  double SurchargeReaction[kLiveCases];
  double SurchargeMomentL[kLiveCases], SurchargeMomentR[kLiveCases];
  double WheelReactionL[kLiveCases][kLiveWheelRows], WheelReactionR[kLiveCases][kLiveWheelRows];
  double WheelMomentL[kLiveCases][kLiveWheelRows], WheelMomentR[kLiveCases][kLiveWheelRows];
  double WheelLengthL[kLiveCases][kLiveWheelRows], WheelLengthR[kLiveCases][kLiveWheelRows];
  double WheelGapL[kLiveCases][kLiveWheelRows], WheelGapR[kLiveCases][kLiveWheelRows];
};

// Bending check of one approach slab as a simple beam (moments per metre width; stresses in
// N/mm2 or kgf/cm2).
struct ApproachSlabResultRecord {
  double DeadMoment, LiveMoment, DesignMoment;
  double WheelIntensity;  // pw
  double SpanFactor;      // beta
  double SteelStress, ConcreteStress;
  // 1 when the stresses could not be computed (no tension bars at the lower face): the slab
  // fails, and the stresses (0) are no stresses.
  int StressNotComputable;
};

// Loads balanced by one base reaction and the linear contact pressure that balances them.
// Vertical forces are downward positive, horizontal ones positive to the right; moments are
// taken about the reference point (left reference, bottom reference) and are positive
// clockwise, so a downward force at x > 0 and a rightward force at a height y > 0 both give
// force x lever.  Pressures act upward on the base, positive in compression.
constexpr int kReactionItemMax = 50;
struct ReactionRecord {
  int ItemCount;
  double SumV, SumH, SumM;
  double Q1, Q2;  // pressure at the left and right edge of the reaction width
  int ItemMember[kReactionItemMax];  // 0 top slab, 1 bottom slab, 2..5 walls, 6 body, 7 cavity
  int ItemKind[kReactionItemMax];    // ReactionItemKind code
  double ItemForce[kReactionItemMax];
  double ItemPosition[kReactionItemMax];  // x of a vertical item, height of a horizontal one
  double ItemMoment[kReactionItemMax];
  double E;       // SumM / SumV, 0 when SumV is zero
  double QL, QR;  // pressure under the left and the right wall axis
};

constexpr int kEarthCases = 2;
constexpr int kUnitLoads = 16;
constexpr int kReactionCombinations = 25;

inline LiveLoadPlaceRecord LiveLoadPlace[kLiveCases];
// Loads on the top slab: rows 0..9 wheels, 10 the vertical surcharge.
inline LoadRecord SideLoad[kLiveCases][kLiveRows];
// Horizontal live-load pressure: [0] the right wall (built with sign -1), [1] the left wall;
// then earth-pressure case, live-load case, row.
inline LoadRecord EarthLoad[2][kEarthCases][kLiveCases][kLiveRows];
constexpr int kEarthLoadRight = 0;
constexpr int kEarthLoadLeft = 1;
// Live-load silo diagrams per case and side (0 left, 1 right).
inline LiveSiloRecord SiloLoad[kLiveCases][2];
inline GenLoadRecord GenLoad[2];
inline ApproachSlabResultRecord ApproachSlabResult[2];
inline ReactionRecord SlabReactionByLoad[kEarthCases][kUnitLoads];
inline ReactionRecord GroundReactionByLoad[kEarthCases][kUnitLoads];
inline ReactionRecord SlabReaction[kEarthCases][kReactionCombinations];
inline ReactionRecord GroundReaction[kEarthCases][kReactionCombinations];

// Clears every table of this file; called once before each run.  ApproachSlabResult is
// cleared too, so a side without an approach slab shows no stresses of an earlier run.
void ClearLiveLoadReactionResults();

}  // namespace vek
