// The input-data listing (report kind 7, chapter file "INPUT.OUT"): the design input as
// entered, in eleven sections, so that a reader can re-enter the project from it.
//   1 design values, 2 load data, 3 arbitrary dead loads, 4 arbitrary live loads and the
//   wheel rows, 5 the wheel rows of live-load cases 4..7 when the rows do not fit one page,
//   6 reinforcement data, 7 rebar used, 8 bending check method, 9 shear check method,
//   10 foundation data, 11 shape data.
// Sections 4 and 5 take the split flag as their first argument (ReportSections.cpp queues it).
// The cover block's h1 line stands only when the same run writes the box report
// (ReportState.BoxInRun).  Every count read from a record is clamped to its array, and a text
// table without rows (arbitrary dead loads, wheel rows, piles, load combinations) shows
// "なし" under its header.  Each level-3 heading opens a group (CRleafFile::BeginGroup) that its
// section closes; split over two pages, the arbitrary live loads' group goes on into section 5.
#pragma once

#include <string>

#include "report/RleafFile.h"

namespace vek {

// Installs the eleven section routines of the listing into the dispatcher (kind 7).
void InstallInputListingSections();

// The wheel-row table of live-load cases first .. end - 1 (0-based): header lines, then one
// line per wheel row, or "なし" when the cases hold no wheel row.
void WriteWheelRowTable(CRleafFile& f, int indent, int first, int end);

// The T-load code of a wheel row decoded: 200 + n front wheel, 100 + n rear wheel of T-load
// kind n, below 100 the kind itself with no wheel.  wheel is 1 front, 0 rear, -1 none.
struct WheelCodeParts {
  int Kind;
  int Wheel;
};
WheelCodeParts DecodeWheelCode(int code);

// The label of corner check position p (end sections 0..19, diagonals 30..33) in the
// rebar-used table: the corners numbered along the top slab from the left, then along the
// bottom slab ("１".."１２"-style; numbers above 9 in half-width "%2d").
std::string CornerPositionLabel(int p, int cells);

}  // namespace vek
