// Read-only queries of the global input records: the facts about the current design that
// every part of the program asks for (number of cells, design standard, unit system, totals
// of the dimensions, presence of optional items).  They hold no state and never fail; real
// comparisons go through the tolerant tests of model/Tolerance.h.  Lengths are metres unless
// a "mm" flag asks for millimetres.
#pragma once

namespace vek {

struct ApproachSlabRecord;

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
// 1 when wing i (0..3) exists: h1 of DimWing[i] > 0 exactly.  0 for another i.
int HasWing(int i);
// OtherLoad of WingCond[i]: 0 none, 1 and 3 wind or collision load, 2 arbitrary load.
int GetWingLoadKind(int i);
// 1 when OtherLoad of WingCond[i] is a wind or collision load (neither 0 nor 2).
int HasWingWindLoad(int i);
// Height of wing i in mm: the larger of h1 + h2 + h4 and Hb + h3 (the second on a tie).
double GetWingHeightMm(int i);
// 1 when ArbLoadOn and ArbLoadCount of LongData are both non-zero.
int HasLongArbitraryLoad();
// 1 when unit load u (0..15) is selected by some load case below CaseCount of LoadCase.
int IsUnitLoadUsed(int u);
// 1 when arbitrary dead-load case i (0..1) holds loads.
int HasArbDeadLoad(int i);
// 1 when live-load case i (0..6) has wheel rows, or, when withSurcharge is non-zero, a
// vertical or horizontal surcharge that is non-zero by IsNonZero.
int HasLiveLoad(int i, int withSurcharge);
// 1 when inner-water case i (0..2) has a non-zero level (IsNonZero) in an existing cell.
int HasInnerWater(int i);
// 1 when the outer water level WaterOutHeight reaches the top of the box within 0.001.
int IsBoxSubmerged();
// 1 when the outer water level reaches the axis of the top slab within 0.001.
int IsWaterAboveTopAxis();

// --- Wheel loads (kind 0 direct input, 1..7 the rows of WheelLoadTable) ----------------------

// 0 for kind 0 or an unknown kind; else RearP[kind - 1] of WheelLoadTable.
double GetRearWheelLoad(int kind);
// 0 for kind 0 or an unknown kind; else FrontP[kind - 1] of WheelLoadTable.
double GetFrontWheelLoad(int kind);
// Line load of one wheel row for T-load kind number kind: front non-zero
// 2 x GetFrontWheelLoad(kind) / 2.75; otherwise 2 x GetRearWheelLoad(kind) / 2.75 x
// LiveLoadReductionFactor(kind).  kN/m or tf/m.
double CalcWheelLineLoad(int kind, int front);
// Rewrites the line load WheelP of every wheel row of the seven live-load cases whose
// WheelCode refers to a T-load kind (100 + n rear wheel, 200 + n front wheel of kind n)
// by CalcWheelLineLoad; directly entered rows (codes below 100) stay.
void UpdateLiveLoadWheels();

// --- Approach slabs for figures ---------------------------------------------------------

// out[0..4] = L0, SeatLen, SlabThick, SeatH1, SeatH2 of the left slab when it is present,
// else zeros; out[5..9] likewise from the right slab.  Returns out.
double* CopyApproachSlabDims(double out[10], const ApproachSlabRecord& left,
                             const ApproachSlabRecord& right);

}  // namespace vek
