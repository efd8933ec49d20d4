// Automatic live-load cases from the T-load kind of optD, and the scope checks of the
// conventional culvert under design standard 4 ("カルバート工指針(H21年度)").
//
// Wheel positions are in m from the outer left face of the box; line loads in kN/m (SI) or
// tf/m (conventional).  A wheel row written here carries its T-load code: 100 + n for a rear
// wheel and 200 + n for a front wheel of kind number n = optD.TLoadKind + 1 (1..7, 7 being
// "ＴＴ－４３").
#pragma once

#include "model/DesignCond.h"
#include "model/LoadInput.h"

namespace vek {

// Writes wheel row i (0..9) of rec: code, line load P, position x, width 0.2 m, angle 45°, the
// horizontal earth pressure considered except under body standard 4; WheelCount = i + 1.
// A row index outside 0..9 writes nothing.
void SetWheelRow(LiveLoadRecord& rec, int i, int code, double p, double x);

// Writes the vehicle of kind number n (1..7) at x into rec: the rear wheel with line load
// B x C, and, for kind 7, the second rear wheel 1.55 m further (the pair centred on x), or,
// with the front wheel on, the front wheel B x front/rear ratio at x + direction x axle
// distance (6 m or 4 m by optD.AxleDist).  direction is +1 or -1.
void AddTLoadWheelRows(LiveLoadRecord& rec, int n, double b, double x, double c, int direction);

// Builds the standard vehicle placements into LiveLoadGen (which the caller resets first)
// and returns the number of records produced: 1 when the wheel level lies at or below
// optD.UniformCoverDepth (uniform surcharge only), else 3 (one or two cells) or 5 (three
// cells); 0 for a cell count outside 1..3 or a T-load kind outside the table.  Every record
// produced gets AutoFlag 1.  When selection is given it is cleared and load case i
// (i < result) selects unit loads 0 and 6 + i.
int BuildTLoadWheels(int (*selection)[kUnitLoadCount]);

// Resets the seven LiveLoadGen records, builds them, and copies record i whole over
// LiveLoad[i] when LiveLoad[i].AutoFlag is set (replaceOnly non-zero) or when
// LiveLoadGen[i].AutoFlag is set (replaceOnly 0).  Returns 0.
int RegenerateTLoadWheels(int replaceOnly);

// 0 unless rec.BodyStandard is 4; then bit 0 (1) when its support type is not the direct
// foundation and bit 1 (2) when it has more than one cell.
int CheckConventionalConditions(const DesignCondRecord& rec);

// 0 unless the body standard of DesignCond is 4; then 12 when DesignCond has more than one
// cell, else 11 when rec's inner width of cell 1 is >= 6.5001 m or its inner height is
// >= 5.0001 m, else 0.
int CheckConventionalDimensions(const DimBoxRecord& rec);

}  // namespace vek
