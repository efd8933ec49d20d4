// The reinforcing-bar sizes and their nominal areas (deformed bars, cm2).  Bar choices in the
// records are stored as the diameter in mm, not as an index into this table.
#pragma once

namespace vek {

struct CheckSection;

constexpr int kRebarSizes = 13;

// Diameters in mm: 6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51.
extern const int RebarSizeTable[kRebarSizes];
// Nominal areas in cm2, in the order of RebarSizeTable.
extern const double RebarAreaTable[kRebarSizes];

// Index 0..12 of diameter in RebarSizeTable; 0 when the diameter is not in the table.
int RebarSizeIndex(int diameter);
// 1 when diameter is one of the sizes of RebarSizeTable (0, no bar, is none of them).
int IsRebarSize(int diameter);
// IsRebarSize of a diameter held as a real number: true only for a whole number of mm that is
// one of the sizes (not for 0, a fraction, an infinity or NaN).
bool IsRebarSizeValue(double diameter);
// A diameter that names a bar outside the table: neither 0 (no bar) nor one of its sizes (a
// fraction, an infinity or NaN is foreign too).
bool IsForeignRebarDiameter(double diameter);
// Diameter at index 0..12; 0 for an index outside the table.
int RebarSizeAt(int index);
// Nominal area of one bar in cm2; a diameter not in the table (also 0) gives the D6 area.
double RebarNominalArea(int diameter);

// Bar area in cm2 of a diameter with a spacing or a count, by RebarArrange.InputMethod:
// spacing (0): nominal area x SafeDivide(1000, spacing in mm), per metre width, 0 for a
// spacing of 0; count (1): nominal area x count.
double RebarArea(int diameter, int pitchOrCount);
// RebarArea of bar sets (1) and (2) of layer 1, or of layer 2, of a check record.
double Layer1RebarArea(const CheckSection& rec);
double Layer2RebarArea(const CheckSection& rec);
// 0 when the diameter or the spacing-or-count is 0 (an empty bar set), else RebarArea.
double BarSetArea(int diameter, int pitchOrCount);
// BarSetArea of the four bar sets of a check record (layer 1 sets (1), (2), then layer 2).
double SumBarSetAreas(const CheckSection& rec);
// Anchorage length and minimum bend radius of the size in RebarArrange, in m (the record
// holds mm); a diameter not in the table gives the D6 entry.
double RebarAnchorageLength(int diameter);
double RebarBendRadius(int diameter);

}  // namespace vek
