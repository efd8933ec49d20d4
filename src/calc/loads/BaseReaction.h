// Bottom-slab reaction and ground reaction of a box on a direct foundation.
//
// The frame of a direct foundation is held by a pin and a roller only; the soil pressure
// under the bottom slab is applied as a load.  For every unit load the loads on the box are
// gathered as items of a ReactionRecord (LiveLoadReactionResults.h), a linear contact pressure that
// balances their vertical resultant and its moment is solved, and that pressure is laid upward
// on the bottom slab of the unit load's frame load case.  The same balance over the full
// width of the box is the ground reaction.  The records of each load combination are formed
// afterwards by merging the items of the unit loads it selects.
//
// Reference frames: the bottom-slab table measures x from the left wall axis and heights from
// the bottom-slab axis when optD.SlabReactionWidth is 0 (reaction width L0), from the outer
// left face and the box bottom when it is 1 (width B); the ground table always from the outer
// left face and the box bottom (width B).  Signs as in ReactionRecord.
#pragma once

#include "calc/loads/LiveLoadReactionResults.h"

namespace vek {

// Result when a reaction record would need more than kReactionItemMax items; the calculation
// must stop.
constexpr int ReactionItemsOverflow = 918;

// The whole computation.  Returns -1 without doing anything unless DesignCond.SupportType is 0
// (direct foundation); otherwise 0, ReactionItemsOverflow, or the first non-zero result of the
// load spreading.  Reads the tables the load generators leave behind (DeadLoadResults.h for the
// dead loads, earth pressure, water, silo pressure, arbitrary loads and internal water;
// LiveLoadReactionResults.h for the live loads and the approach slabs), so call it after every other load
// generator.  Dead-load items: walls' lateral pressure between the slab axes (bottom-slab
// table) or over the full height (ground table), vertical earth pressure and slab weights over
// L0 or B, the bottom slab's weight in the ground table only (a direct foundation's frame does
// not carry it), wall weights at the wall axes, buoyancy (members 6, 7) and water on the slabs.
int ComputeBaseReactions();

// Fills SlabReactionByLoad and GroundReactionByLoad.  Returns 0 or ReactionItemsOverflow.
int CollectReactionItems();

// One item from a line load p1 (at start) .. p2 (at start + length) and two end forces, at 0
// and at the reference length R (slabs: the reaction width; walls: H or Hf), into the record
// of frame load case frameCase.  A length below 1e-6 makes p1 a point force at start.
// Returns 0 or ReactionItemsOverflow.
int AddSlabReactionLoad(double p1, double p2, double start, double length, double end0,
                        double endR, int member, int kind, int frameCase);
int AddGroundReactionLoad(double p1, double p2, double start, double length, double end0,
                          double endR, int member, int kind, int frameCase);
// Appends one item; its moment is moment1, else moment2, else force x position.  Items with
// no force, position or moment are dropped.  Returns 0 or ReactionItemsOverflow.
int AddSlabReactionItem(double force, double position, int member, int kind, int frameCase,
                        double moment1, double moment2);
int AddGroundReactionItem(double force, double position, int member, int kind, int frameCase,
                          double moment1, double moment2);

// Sums and contact pressure of a record over the reaction width W (m): e = SumM / SumV,
// Q1 = (2 - 3e/W) 2V/W, Q2 = (3e/W - 1) 2V/W (linear, may be negative: no redistribution);
// SumV = 0 gives Q1 = -6 SumM / W^2 = -Q2.  QL, QR the pressures under the outer wall axes
// (equal to Q1, Q2 when W is the axis width L0).
void SolveReactionRecord(ReactionRecord& rec, double W);

// Adds the items of source to target, merging an item into the first target item of the same
// member and kind with a non-zero force.  Returns 0 or ReactionItemsOverflow (target keeps
// what fitted).
int MergeReactionItems(ReactionRecord& target, const ReactionRecord& source);

// Copies source into target with the items ordered by member code (stable).
void CopyReactionRecordSorted(const ReactionRecord& source, ReactionRecord& target);

// Resultant and height above the box bottom of a pressure diagram of n points (pressure v,
// depth d below the box top, depths ascending).  full 1: the whole height; 0: between the slab
// axes (segments are not cut).  height = first moment / resultant (0 when the resultant is 0).
void IntegratePressureDiagram(const double* v, const double* d, int n, int full, double& resultant,
                              double& height);

}  // namespace vek
