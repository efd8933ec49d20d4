// Fixed text tables shared by the chapters of the box report: full-width numerals, value
// formats and unit texts by unit system, node names of the member-end sections and the
// check-position names of one-, two- and three-cell boxes.
//
// Tables by unit system take DesignCond.UnitSystem as index: [0] SI, [1] conventional.
// Unit texts carry the superscript markup of text lines ("@^{"), except UnitPairPressureEq,
// which is for equation bodies ("^{").
#pragma once

namespace vek {

// Entry i is the number i + 1 in full-width digits: "１" .. "４０".  Case indexes (0-based)
// print as entry index.
extern const char* const FullWidthNumeral[40];
// FullWidthNumeral[index], or "" for an index outside 0..39.
const char* FullWidthNumeralAt(int index);

// Value formats "＝ %w.dlf" for Fmt: the last two pairs are one digit wider in conventional
// units, the others one digit narrower.
extern const char* const ValueFormat93_83[2];
extern const char* const ValueFormat73_63[2];
extern const char* const ValueFormat63_53[2];
extern const char* const ValueFormat62_52[2];
extern const char* const ValueFormat52_42[2];
extern const char* const ValueFormat41_31[2];
extern const char* const ValueFormat62_72[2];
extern const char* const ValueFormat51_61[2];

extern const char* const UnitPairLineLoad[2];    // （kN/m） / （tf/m）
extern const char* const UnitPairPressure[2];    // （kN/m@^{2}） / （tf/m@^{2}）
extern const char* const UnitPairWeight[2];      // （kN/m@^{3}） / （tf/m@^{3}）
extern const char* const UnitPairMomentPerM[2];  // （kN･m/m） / （tf･m/m）
extern const char* const UnitPairStress[2];      // （N/mm@^{2}） / （kgf/cm@^{2}）
extern const char* const UnitPairForceSmall[2];  // （N） / （kgf）
extern const char* const UnitPairMoment[2];      // （kN･m） / （tf･m）
extern const char* const UnitPairForce[2];       // （kN） / （tf）
extern const char* const UnitPairPressureEq[2];  // （kN/m^{2}） / （tf/m^{2}）

// Node names by member-end section 0..19 ("？" where a section has no name of its own), and
// the names of the points 2d from the node.
extern const char* const NodeNameTable[20];
extern const char* const NodeName2dTable[20];

// Check-position names in member order (top slab, bottom slab, left wall, right wall, middle
// walls), then the four diagonal positions.
extern const char* const PositionNames1Cell[16];
extern const char* const PositionNames2Cell[25];
extern const char* const PositionNames3Cell[34];

}  // namespace vek
