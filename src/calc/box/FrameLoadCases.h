// The frame load cases that a run solves and the writer of the load part of "frame.in".
// Numbering of the 25 frame load cases and the load tables: LoadTables.h.
#pragma once

#include <cstdio>

namespace vek {

// 1 when frame load case c (0..24) must be solved: its unit load (cases 16..24 mapped to 0, 1
// and 6..12, and only when there are two horizontal earth-pressure cases) is selected with a
// flag of exactly 1 by one of the first LoadCase.CaseCount load combinations.  0 otherwise and
// for c outside 0..24.
int IsFrameCaseUsed(int c);

// 2 when the dead load with buoyancy (case 1) is used, else 1: the dead-load generators write
// variant i = 0 (without buoyancy) and, with 2, variant 1.
int DeadLoadVariants();

// 2 when the body standard is NEXCO (2) and silo earth pressure is off, else 1.
int HorizontalEarthPressureCases();

// Writes the load part of "frame.in": for every used case c in ascending order a header
// (c + 1, node count, member count of FrameModel), one joint-load line for every frame node and
// one member-load line for every frame member (spring anchors and spring members get none),
// then the end marker.  Counts beyond the tables are bounded to them.
void WriteFrameLoadCases(std::FILE* f);

}  // namespace vek
