// The loads of each member group in each unit load, taken from the load tables of the
// generators for the section-force reader (SectionForces.h): the same loads, with the same
// positions, that the generators spread onto the members, turned into the reader's signs
// (positive into the box, concentrated moments clockwise positive).  Node loads (corner and
// strip loads, wall self weight, approach-slab seat reactions) act on nodes and give no piece.
#pragma once

#include "calc/forces/SectionForces.h"

namespace vek {

// SectionForceLoadSource::GroupLoads over the generators' tables.
int GroupLoadsFromTables(int g, int k, int e, MemberLoadPiece* out, int capacity);

// SectionForceLoadSource::WallWeightPerHeight: SelfWeightLoad[14 + (g - 2)].
double WallWeightFromTables(int g);

}  // namespace vek
