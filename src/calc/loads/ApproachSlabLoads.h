// Loads of the approach slabs on the box and the bending check of the slabs themselves.
//
// An approach slab rests on a seat on the outer face of a side wall.  Its seat reactions (dead
// load, seat weight, live-load surcharge, wheel rows) act on the top corner node of that wall
// as a downward force R, with the moment R x lever of its distance from the wall axis, either
// at the corner node or along the wall at the seat level (ApproachSlab.MomentAt).  The moment
// turns counter-clockwise on the left wall and clockwise on the right wall (the load stands
// outside the box).  Values are kept per side in GenLoad and ApproachSlabResult
// (LiveLoadReactionResults.h).  Lengths m; forces kN or tf per metre of culvert.
#pragma once

#include "calc/loads/LiveLoadReactionResults.h"
#include "model/ApproachSlab.h"

namespace vek {

// Does nothing unless DesignCond.ApproachSlabOn is 1; otherwise, for each side with Present
// set, runs the six operations below.  Expects the live loads generated (LiveLoadPlace) and
// the frame built.  Returns 0 or the first non-zero result of the load tables.
int GenerateApproachSlabLoads();

// The operations of one side i (0 left, 1 right); each returns 0 or the first non-zero
// result of the load tables.
void ApproachSlabGeometry(int i);
int ApproachSlabDeadReaction(int i);
int SeatWeightReaction(int i);
int ApproachSlabSurchargeReaction(int i);
int ApproachSlabWheelReactions(int i);
// Simple-beam check of the slab of span L per metre width: moments Md (dead load), Ml (a
// T-load wheel spread along the span, times the span factor beta), stresses of the lower-face
// bars in tension with the box's modular ratio (AllowStress.N).  Into ApproachSlabResult[i],
// over the span GenLoad[i].Span the run found.
void DesignApproachSlab(int i);
// The same check of slab s over span L, with the earth cover, unit weights and modular ratio
// of the current input: what DesignApproachSlab stores, for bars not yet stored (the slab's
// bar dialog shows the stresses of the bars chosen in it).
ApproachSlabResultRecord ApproachSlabDesign(const ApproachSlabRecord& s, double L);

// Seat-end reaction of a simple beam of span L under intensity p on a stretch of length len
// whose near end lies a0 from the seat end: ((L - a0) - len/2) / L x p x len; 0 when L <= 0.
double SeatEndReaction(double L, double a0, double len, double p);

}  // namespace vek
