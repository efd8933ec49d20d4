/*
 * Maps bar diameters in mm to a table index, and through it to nominal areas, anchorage lengths
 * and bend radii. Every lookup by diameter goes through RebarSizeIndex, which falls back to index
 * 0 for an unknown diameter, so callers that must tell unknown sizes apart use IsRebarSize.
 * RebarArea reads the shared RebarArrange.InputMethod to treat its second argument as a spacing or
 * a count, and the per-record helpers add those areas over a record's bar sets.
 */
#include "model/RebarTable.h"

#include "model/RebarArrange.h"
#include "model/Tolerance.h"

namespace vek {

const int RebarSizeTable[kRebarSizes] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};
const double RebarAreaTable[kRebarSizes] = {0.3167, 0.7133, 1.267, 1.986, 2.865, 3.871, 5.067,
                                            6.424,  7.942,  9.566, 11.4,  13.4,  20.27};

int RebarSizeIndex(int diameter) {
  for (int i = 0; i < kRebarSizes; ++i) {
    if (RebarSizeTable[i] == diameter) return i;
  }
  // An unknown diameter shares index 0 with D6, so a lookup by it silently returns the D6 entry.
  return 0;
}

// Catches that fallback by reading the size back at the index: 7 gives index 0, size 6, which is
// not 7, so 0.
int IsRebarSize(int diameter) { return diameter != 0 && RebarSizeAt(RebarSizeIndex(diameter)) == diameter ? 1 : 0; }

bool IsRebarSizeValue(double diameter) {
  // The range test comes first: a value outside int must not be converted.
  return diameter > 0.0 && diameter < 1000.0 && diameter == static_cast<int>(diameter) &&
         IsRebarSize(static_cast<int>(diameter));
}

bool IsForeignRebarDiameter(double diameter) { return diameter != 0.0 && !IsRebarSizeValue(diameter); }

int RebarSizeAt(int index) {
  return (index >= 0 && index < kRebarSizes) ? RebarSizeTable[index] : 0;
}

double RebarNominalArea(int diameter) { return RebarAreaTable[RebarSizeIndex(diameter)]; }

double RebarArea(int diameter, int pitchOrCount) {
  // A set without a diameter holds no bars, whatever its pitch or count says.
  if (diameter == 0) return 0.0;
  // In spacing mode the bars per metre are 1000 / spacing: D13 at 250 mm gives 4 bars, 1.267 × 4 =
  // 5.068 cm2; in count mode the count is used as it stands.
  const double bars =
      RebarArrange.InputMethod == 0 ? SafeDivide(1000.0, pitchOrCount) : pitchOrCount;
  return RebarNominalArea(diameter) * bars;
}

double Layer1RebarArea(const CheckSection& rec) {
  return RebarArea(rec.BarDia[0], rec.BarPitch[0]) + RebarArea(rec.BarDia[1], rec.BarPitch[1]);
}

double Layer2RebarArea(const CheckSection& rec) {
  return RebarArea(rec.BarDia2[0], rec.BarPitch2[0]) +
         RebarArea(rec.BarDia2[1], rec.BarPitch2[1]);
}

double BarSetArea(int diameter, int pitchOrCount) {
  // Testing the count here makes an empty set give 0 in either input method, without relying on
  // what SafeDivide returns for 0.
  if (diameter == 0 || pitchOrCount == 0) return 0.0;
  return RebarArea(diameter, pitchOrCount);
}

double SumBarSetAreas(const CheckSection& rec) {
  return BarSetArea(rec.BarDia[0], rec.BarPitch[0]) + BarSetArea(rec.BarDia[1], rec.BarPitch[1]) +
         BarSetArea(rec.BarDia2[0], rec.BarPitch2[0]) +
         BarSetArea(rec.BarDia2[1], rec.BarPitch2[1]);
}

double RebarAnchorageLength(int diameter) {
  // The table in RebarArrange holds mm; 0.001 turns it into m.
  return RebarArrange.AnchorLen[RebarSizeIndex(diameter)] * 0.001;
}

double RebarBendRadius(int diameter) {
  return RebarArrange.BendRadius[RebarSizeIndex(diameter)] * 0.001;
}

}  // namespace vek
