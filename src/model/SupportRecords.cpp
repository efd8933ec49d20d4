/*
 * Defines the four ground records and their initialisers, which set the defaults. InitDirectFound
 * takes its unit weights from MatUnitWeight, and DeriveSiloWidths fills a trench's derived widths
 * from the entered ones.
 */
#include "model/SupportRecords.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/Tolerance.h"

namespace vek {

SupportSpringRecord SupportSpring;
DirectFoundRecord DirectFound;
EarthPressureRecord EarthPressure;
SiloPressureRecord SiloPressure;

void InitSupportSpring(SupportSpringRecord& rec) { std::memset(&rec, 0, sizeof rec); }

void InitDirectFound(DirectFoundRecord& rec, int keepEntries) {
  // With keepEntries set the entered fields are kept, but Qa, the four unit weights, InputDf and
  // Df are reset below regardless.
  if (!keepEntries) {
    std::memset(&rec, 0, sizeof rec);
    rec.SafetyN = 3.0;
  }
  const double* g = MatUnitWeight.Gamma;
  rec.Qa = DesignCond.UnitSystem == UnitsConventional ? 30.0 : 300.0;
  rec.GammaT = g[1];
  rec.Gamma2Dry = g[1];
  rec.GammaSat = g[2] + g[4];
  rec.Gamma2Wet = g[2] + g[4];
  rec.InputDf = 0;
  rec.Df = 0.0;
}

void InitEarthPressure(EarthPressureRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  rec.VertCoef = 1.0;
  rec.Impact = 0.3;
  rec.Ko[0] = 0.5;
  rec.Ko[1] = 0.5;
  rec.Ko[2] = 0.3;
  rec.Ko[3] = 0.3;
  rec.Phi = 30.0;
  // The angle is converted to radians. Phi 30 gives tan 30° ≈ 0.577, so Ka ≈ 0.333.
  const double t = std::tan((45.0 - rec.Phi / 2.0) * std::numbers::pi / 180.0);
  rec.Ka = t * t;
}

void InitSiloPressure(SiloPressureRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  rec.Pitch = 0.1;
  rec.On[0] = 1;
  rec.On[1] = 1;
}

void DeriveSiloWidths(SiloPressureRecord& rec, int side) {
  // An out-of-range side leaves rec untouched. Example: b1 = 2, n = 0.5 and Ds = 4 give b2 = 4, bm
  // = 3 and a ratio of 0.75.
  if (side < 0 || side > 1) return;
  const double b1 = rec.BottomWidth[side];
  const double ds = rec.TrenchHeight[side];
  rec.TopWidth[side] = b1 + rec.Slope[side] * ds;
  rec.MeanWidth[side] = (b1 + rec.TopWidth[side]) / 2.0;
  rec.WidthRatio[side] = SafeDivide(rec.MeanWidth[side], ds);
}

}  // namespace vek
