// Section forces of the unit loads: the member end forces of "frame.out" turned into the
// bending moment, shear force and axial force at every member point of every member group,
// for every solved frame load case, stored into UnitLoadForce (model/ForceTable.h).
//
// Inside a member the forces are those at its start node plus the statics of the loads on the
// member (MemberLoads.h).  Signs per group g, with s_g = +1 for the bottom slab and the right
// wall and -1 for the top slab, the left wall and the middle walls: at the first point of a
// member S = Qi and M = s_g Mi, at its last S = -Qj and M = -s_g Mj; between them
// S = Qi + s_g sum(Q of the loads left of x) and M = s_g (Mi - Qi x) - sum(M of those loads)
// - s_g sum(concentrated moments left of x).  Load intensities are positive into the box: down
// on the top slab, up on the bottom slab, toward +x on the left and middle walls and toward -x
// on the right wall.  A bottom slab on ground springs follows the beam on an elastic
// foundation instead of the statics, the loads on it included.  Units: kN (tf), m.
#pragma once

#include <string_view>

namespace vek {

// One load on one member in one frame load case, in member coordinates (or, as handed over by
// the load source, in member-group coordinates).
struct MemberLoadPiece {
  double Start;           // distance from the member's start node (m)
  double Length;          // loaded length (m); 0 for a concentrated load
  double StartIntensity;  // force per metre at Start (the force of a concentrated load)
  double EndIntensity;    // force per metre at Start + Length
  double Moment;          // concentrated moment at Start (clockwise positive), 0 when none
};

constexpr int kMemberLoadPieceMax = 300;

// Results of ReadFrameResults.
constexpr int SectionForcesOk = 0;
constexpr int SectionForcesNotOpened = -1;   // nothing stored
constexpr int SectionForcesFileShort = -2;   // a line could not be read: a failed solve

// Where the section-force reader takes the loads of each member group from: by default the
// load tables of the generators (SectionForceLoads.h).  A test may put its own source in and
// must put the previous one back; a null hook means no loads of the group's own and no
// self-weight gradient of the walls.
struct SectionForceLoadSource {
  // Writes up to capacity loads acting on the axis of group g (0..5) in unit load k (0..15)
  // and horizontal earth-pressure variant e (0, 1), in group coordinates (slabs from the left
  // wall axis, walls upward from the bottom-slab axis); returns how many it wrote.  The loads
  // on the bottom slab are returned for ground springs too.
  int (*GroupLoads)(int g, int k, int e, MemberLoadPiece* out, int capacity);
  // Self weight of wall group g (2..5) per metre of height.
  double (*WallWeightPerHeight)(int g);
};
extern SectionForceLoadSource SectionForceLoads;

// Reads "frame.out" at path and fills UnitLoadForce[e][k] of every case in it (e = 1 for frame
// load cases 16..24, k = FrameCaseUnitLoad), member by member and point by point, and the
// spring forces of the spring members of support type 2.  Returns SectionForcesOk,
// SectionForcesNotOpened or SectionForcesFileShort (a member line or case number missing or
// unreadable; the cases read before stay stored).  At most 25 cases are read; a negative case
// number ends the file.
int ReadFrameResults(std::string_view path);

// Reads the real number at p (leading white space skipped) and moves p past it; false (p
// unchanged) when none stands there.  The value equals strtod's; the usual numbers of
// "frame.out" are converted without it, which makes reading the file three times faster.
bool ParseRealNumber(const char*& p, double& v);

// The loads of member m (group g) in unit load k, variant e: the group loads of the source
// clipped to the member; returns the number of pieces (each call of ClipLoadToMember counts,
// a load missing the member gives a zero piece).
int CollectMemberLoads(int m, int g, int k, int e, MemberLoadPiece* pieces);

// The part of a group load from `start` over `length` (intensities p1 -> p2, moment) that lies
// on member m, in member coordinates, into piece; a part off the member gives a zero piece.
// Tolerance 1e-6; a concentrated load on a member end node belongs to neither member.
void ClipLoadToMember(int m, int g, double start, double length, double p1, double p2,
                      MemberLoadPiece& piece, double moment);

// 1 and the axial-force gradient w (per metre, growing downward) for a wall group and the
// dead-load unit loads 0 and 1: w = InnerHeight x wall weight per height / FrameHeight; else 0
// and w = 0.
int WallAxialGradient(int g, int k, double& w);

// Shear S and moment M at x of a member of length L on an elastic foundation of modulus K
// (force per metre per metre of deflection), without loads on it, from its end values
// a = -Qi, b = -Mi, c = -Qj, d = Mj (bottom-slab signs).  EI from AllowStress.Ec in frame
// units and I = (bottom-slab thickness)^3 / 12.  Gives S = Qi, M = Mi at 0 and S = -Qj,
// M = -Mj at L.
void ElasticFoundationForces(double& S, double& M, double x, double a, double b, double c,
                             double d, double L, double K);
double SinSinh(double beta, double p, double q);  // sin(beta p) sinh(beta q)
double SinCosh(double beta, double p, double q);  // sin(beta p) cosh(beta q)
double CosSinh(double beta, double p, double q);  // cos(beta p) sinh(beta q)

// Shear and moment at x caused by the loads on a member on an elastic foundation (beta =
// (K / 4EI)^(1/4)) with zero deflection, rotation, moment and shear at its start: the share of
// the loads in bottom-slab signs (equal to the statics of the loads as beta -> 0).  A piece
// shorter than 0.0001 acts as the point load of ShortPieceAsPointLoad (MemberLoads.h).
void ElasticFoundationLoadShare(double& S, double& M, double x, const MemberLoadPiece* pieces,
                                int count, double beta);

// Index of the last point of group g at or before the start of member m (+1e-10); the count
// - 1 when every point qualifies.
int FirstPointOfMember(int g, int m);
// One past the first point of group g within 1e-10 of the end of member m; count + 1 when none.
int PointAfterMember(int g, int m);

}  // namespace vek
