// Read-only queries of the global input records: the facts about the current design that
// every part of the program asks for (number of cells, design standard, unit system, totals
// of the dimensions, presence of optional items).  They hold no state and never fail; real
// comparisons go through the tolerant tests of model/Tolerance.h.  Lengths are metres unless
// a "mm" flag asks for millimetres.
#pragma once

namespace vek {

// --- Design conditions ---------------------------------------------------------------

// WingStandard of DesignCond when which is 1, else BodyStandard (0..4).
int GetDesignStandard(int which = 0);
// CellCount of DesignCond, 1..3.
int GetCellCount();
// SupportType: 0 direct foundation, 1 ground springs, 2 support springs.
int GetSupportType();
// RigidZone: 1 when rigid zones at the member ends are considered.
int GetRigidZoneFlag();
// UnitSystem: 0 SI, 1 conventional.
int GetUnitSystem();
// ApproachSlabOn: 1 when approach slabs are present.
int GetApproachSlabFlag();

}  // namespace vek
