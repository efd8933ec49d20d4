// Read-only queries of the global input records: the facts about the current design that
// every part of the program asks for (number of cells, design standard, unit system, totals
// of the dimensions, presence of optional items).  They hold no state and never fail; real
// comparisons go through the tolerant tests of model/Tolerance.h.  Lengths are metres unless
// a "mm" flag asks for millimetres.
#pragma once

namespace vek {

// --- Design conditions -------------------------------------------------------------------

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
// BendPosType of cndC: 0 member ends, 1 haunch ends plus the diagonals, 2 arbitrary.
int GetBendCheckType();
// 0..3: 1 when the joint position of cndC.swShearPos is chosen, plus 2 when any of the
// further positions (2d, h/2, arbitrary) is.
int GetShearCheckKind();
// FigureStyleFlag of ResultFlags (0/1).
int GetFigureStyle();
// CoverScalingFlag of ResultFlags (0/1): figures scale the earth cover.
int GetCoverScaling();

// --- Dimensions (m, or mm when mm is non-zero) ---------------------------------------------

// AxisSpan[0] + AxisSpan[1] + AxisSpan[2] (absent cells hold 0).
double GetTotalSpan(int mm);
// Outer width: Dim[3] + ... + Dim[9].
double GetTotalWidth(int mm);
// Outer height: Dim[0] + Dim[1] + Dim[2].
double GetTotalHeight(int mm);
// Depth of the box bottom below the surface: GetTotalHeight(0) + FillThick of EarthPressure.
double GetDepthToBottom();
// Axes of the side walls measured from the left outer face: first = Dim[6] / 2,
// last = first + the axis spans of the existing cells.
void GetWallAxisRange(double& first, double& last);

// --- Presence -----------------------------------------------------------------------------

// 1 when the top-slab thickness Dim[0] > 0 exactly (the shape has been entered).
int HasBoxShape();
// 1 when SiloPressureOn of DesignCond is set and silo pressure is on for either side.
int HasSiloPressure();

// --- Wheel loads (kind 0 direct input, 1..7 the rows of WheelLoadTable) ----------------------

// 0 for kind 0 or an unknown kind; else RearP[kind - 1] of WheelLoadTable.
double GetRearWheelLoad(int kind);
// 0 for kind 0 or an unknown kind; else FrontP[kind - 1] of WheelLoadTable.
double GetFrontWheelLoad(int kind);
// Line load of one wheel row for T-load kind number kind: front non-zero
// 2 x GetFrontWheelLoad(kind) / 2.75; otherwise 2 x GetRearWheelLoad(kind) / 2.75 x
// LiveLoadReductionFactor(kind).  kN/m or tf/m.
double CalcWheelLineLoad(int kind, int front);

}  // namespace vek
