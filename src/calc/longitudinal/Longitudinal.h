// Longitudinal analysis: the culvert along its axis as one straight beam with the whole box
// section, on an elastic foundation (LongData.Foundation 1) or on piles (2), loaded by its self
// weight, the earth cover and the arbitrary loads of LongData, solved as a plane frame in one
// load case through "frame.in" and "frame.out".
//
// Beam axis x from the block start (m), loads positive downward (force per metre), moments
// sagging positive, shears positive as the upward force left of the section.  Units: kN (tf),
// m; E is AllowStress.Ec in frame units (the driver's adjustment is in force).  Stresses
// N/mm^2 (SI) or kgf/cm^2 (conventional), neutral-axis depths mm from the compression face.
#pragma once

#include <string_view>

namespace vek {

constexpr int kLongNodeMax = 51;
constexpr int kLongMemberMax = 50;
constexpr int kLongPointMax = 341;

struct LongResultRecord {
  double Area;     // m^2
  double Inertia;  // m^4
  double PointMoment[kLongPointMax];
  double PointShear[kLongPointMax];
  double PointX[kLongPointMax];
  int PointCount;
  int Spare;
  double MomentMax, MomentMin;
  double ConcreteStressMax, ConcreteStressMin;
  double SteelStressMax, SteelStressMin;
  double NeutralAxisMax, NeutralAxisMin;
  // 1 when the check of MomentMax / MomentMin found no bars in the slab its moment puts in
  // tension: no stress state exists, the stresses stay 0 and the check fails.
  int NoTensionBarsMax, NoTensionBarsMin;
};
extern LongResultRecord LongResult;

// The stresses of the two checks (0 MomentMax, 1 MomentMin) of block b and whether each found
// no tension bars, from LongResult: the longitudinal beam is one result for all blocks.  The
// accessor HasLongCheckNg and LongCheckVerdict (model/ResultPredicates.h) read.
void LongStresses(int block, double concrete[2], double steel[2], int noBars[2]);

// The beam model of the last run: node positions ascending, the node numbers (from 1) of each
// member's ends, and the piles used (those within the block).
struct LongModelRecord {
  int NodeCount, MemberCount, PileCount;
  double NodeX[kLongNodeMax];            // sorted
  int NodeNumber[kLongNodeMax];          // solver number of sorted node k
  int MemberStart[kLongMemberMax], MemberEnd[kLongMemberMax];  // solver numbers
  double PileX[20], PileKv[20];
  double PointSpacing;                   // spacing of the result points on piles (m)
};
extern LongModelRecord LongModel;

// Result codes of RunLongitudinalCalculation besides the solver's (FrameSolverData.h).
constexpr int LongInputNotWritten = 3;   // "frame.in" could not be created
constexpr int LongResultsShort = 4;      // "frame.out" lacks member lines

// Runs the analysis: LongSoilGamma = MatUnitWeight.Gamma[1]; the model, loads, "frame.in",
// the solver, the results, the moment range and the stresses.  Returns 0, LongInputNotWritten,
// a solver result code, or LongResultsShort; on failure LongResult keeps what was cleared.
int RunLongitudinalCalculation(std::string_view inputPath, std::string_view outputPath);

// Clears LongResult, the scratch load tables and the model; sets Area and Inertia.
void ResetLongitudinalModel();
// (top + bottom slab) x B + (sum of wall thicknesses) x inner height; haunches left out.
double LongSectionArea();
// Second moment of area (m^4) of the box section about its own horizontal centroidal axis:
// the outer rectangle B x H less the cells (sum of inner widths x inner height, their centre
// at bottom slab + inner height / 2 above the box bottom); haunches left out.  Equals
// H^3 B / 12 - (inner height)^3 (sum of inner widths) / 12 when both slabs are equally thick.
double LongSectionInertia();
// Foundation 1: 51 nodes L/50 apart; foundation 2: nodes at 0, L and every pile within the
// block.  Returns 0, or LongInputNotWritten for a block length below 0.0001.
int BuildLongitudinalModel();
// Self weight, earth cover and (ArbLoadOn) the arbitrary loads into the scratch load case.
void AddLongitudinalLoads();
// One load w1 -> w2 from start over length (a point load w1 when |length| < 1e-6) as fixed-end
// forces of the members it touches.
void PlaceLongitudinalLoad(double w1, double w2, double start, double length);
// Writes "frame.in"; returns 0 or LongInputNotWritten.  The node at the block end is held in
// x (no load acts along the beam, so this only keeps the solve well-defined).
int WriteLongitudinalModel(std::string_view inputPath);
// Reads the member lines of the single case; returns 0 or LongResultsShort.
int ReadLongitudinalResults(std::string_view outputPath);

// A load on one member in member coordinates.
struct LongLoadPiece {
  double Start, Length, W1, W2;
};
// The loads of AddLongitudinalLoads cut to the member [x0, x1]; returns the count (at most
// capacity).
int CollectLongitudinalMemberLoads(double x0, double x1, LongLoadPiece* out, int capacity);

// MomentMax / MomentMin over the result points, both starting at 0.
void LongitudinalMomentRange();
// Stresses of MomentMax and MomentMin into LongResult.  Bar depths from the top face (mm):
// face 0 its cover, face 1 top slab - cover, face 2 H - cover, face 3 H - bottom slab + cover.
void ComputeLongitudinalStresses();
// Cracked box section under moment M (kN m or tf m): bars of the four faces (diameter mm,
// depth from the top face mm, count); concrete stress, steel stress of the governing tension
// bars and neutral-axis depth (mm), all 0 when |M| is 0 or no neutral axis is found.
// Returns 1, all three 0, when the slab in tension (the bottom slab, faces 2 and 3, under a
// positive M; the top slab, faces 0 and 1, under a negative one) has no bar (a diameter or a
// count of 0) and M counts as non-zero (IsNonZero: a remainder of the solution below
// 0.001 carries nothing): concrete without tension bars carries no moment.  Else 0.
int LongitudinalSectionStress(const double dia[4], const double depth[4], const int count[4],
                              double M, double& concrete, double& steel, double& axis);

}  // namespace vek
