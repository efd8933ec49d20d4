// The reinforcing-bar sizes and their nominal areas (deformed bars, cm2).  Bar choices in the
// records are stored as the diameter in mm, not as an index into this table.
#pragma once

namespace vek {

constexpr int kRebarSizes = 13;

// Diameters in mm: 6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51.
extern const int RebarSizeTable[kRebarSizes];
// Nominal areas in cm2, in the order of RebarSizeTable.
extern const double RebarAreaTable[kRebarSizes];

// Index 0..12 of diameter in RebarSizeTable; 0 when the diameter is not in the table.
int RebarSizeIndex(int diameter);
// Diameter at index 0..12; 0 for an index outside the table.
int RebarSizeAt(int index);
// Nominal area of one bar in cm2; a diameter not in the table (also 0) gives the D6 area.
double RebarNominalArea(int diameter);

}  // namespace vek
