/*
 * Defines the three global records and their initialisers, each of which zeroes the whole record
 * before setting its non-zero defaults, and derives the axis spans from the section dimensions.
 */
#include "model/DesignCond.h"

#include <cstring>

namespace vek {

DesignCondRecord DesignCond;
DimBoxRecord DimBox;
FrameEditRecord FrameEdit;

void InitDesignCond(DesignCondRecord& rec, int allowedUnits) {
  std::memset(&rec, 0, sizeof rec);
  rec.CellCount = 1;
  rec.LongFoundation = 1;
  if (allowedUnits == 1) rec.UnitSystem = UnitsConventional;
}

void InitDimBox(DimBoxRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  rec.CoverLink = 1;
}

void InitFrameEdit(FrameEditRecord& rec) { std::memset(&rec, 0, sizeof rec); }

void UpdateAxisSpans(DimBoxRecord& rec, int cellCount) {
  const double* d = rec.Dim;
  // Dim[6] and Dim[7] are the outer walls, Dim[8] and Dim[9] the middle walls; e.g. one cell 3.0 m
  // wide between 0.4 m walls spans 3.4 m.
  const double tL = d[6], tR = d[7], t1 = d[8], t2 = d[9];
  // Cleared first so the spans of cells that do not exist read 0.
  rec.AxisSpan[0] = rec.AxisSpan[1] = rec.AxisSpan[2] = 0.0;
  if (cellCount <= 1) {
    rec.AxisSpan[0] = (tL + tR) / 2.0 + d[3];
  } else if (cellCount == 2) {
    rec.AxisSpan[0] = (tL + t1) / 2.0 + d[3];
    rec.AxisSpan[1] = (t1 + tR) / 2.0 + d[4];
  } else {
    rec.AxisSpan[0] = (tL + t1) / 2.0 + d[3];
    rec.AxisSpan[1] = (t1 + t2) / 2.0 + d[4];
    rec.AxisSpan[2] = (t2 + tR) / 2.0 + d[5];
  }
  rec.AxisSpan[3] = (d[0] + d[2]) / 2.0 + d[1];
}

}  // namespace vek
