#include "model/MaterialRecords.h"

#include <cmath>
#include <cstring>

#include "model/DesignCond.h"
#include "model/Tolerance.h"

namespace vek {

AllowStressRecord AllowStress;
MatUnitWeightRecord MatUnitWeight;

namespace {

// One column of an allowable-stress table: the nine values that depend on the strength.
struct StressColumn {
  double Sck, SigCa, SigCaHaunch, SigCaNoHaunch, TauA1, TauA2, Ec, N, SigSa;
};

// clang-format off
// Standards 0, 1 and 3.
const StressColumn kGeneral[2][6] = {
  {{21, 7, 7, 5.25, 0.36, 1.6, 23.5, 15, 180},
   {24, 8, 8, 6, 0.39, 1.7, 25, 15, 180},
   {27, 9, 9, 6.75, 0.42, 1.8, 26.5, 15, 180},
   {30, 10, 10, 7.5, 0.45, 1.9, 28, 15, 180},
   {35, 12, 12, 9, 0.5, 2.1, 29.5, 15, 180},
   {40, 14, 14, 10.5, 0.55, 2.4, 31, 15, 180}},
  {{210, 70, 70, 52.5, 3.6, 16, 2.35, 15, 1800},
   {240, 80, 80, 60, 3.9, 17, 2.5, 15, 1800},
   {270, 90, 90, 67.5, 4.2, 18, 2.65, 15, 1800},
   {300, 100, 100, 75, 4.5, 19, 2.8, 15, 1800},
   {350, 115, 115, 86.25, 5.0, 21, 2.95, 15, 1800},
   {400, 140, 140, 105, 5.5, 24, 3.1, 15, 1800}},
};
// Standard 4.  The fifth column is 36 N/mm2 but 350 kgf/cm2: the built-in table holds it so.
// Ec of the 500 class is 3.3 x 10^5 kgf/cm2, the conventional twin of 33 kN/mm2 (3.1 belongs to
// the 400 class).
const StressColumn kH21[2][7] = {
  {{21, 7, 7, 5.25, 0.22, 1.6, 23.5, 15, 180},
   {24, 8, 8, 6, 0.23, 1.7, 25, 15, 180},
   {27, 9, 9, 6.75, 0.24, 1.8, 26.5, 15, 180},
   {30, 10, 10, 7.5, 0.25, 1.9, 28, 15, 180},
   {36, 12, 12, 9, 0.26, 2.1, 29.8, 15, 180},
   {40, 14, 14, 10.5, 0.27, 2.4, 31, 15, 180},
   {50, 16, 16, 12, 0.27, 2.4, 33, 15, 180}},
  {{210, 70, 70, 52.5, 2.2, 16, 2.35, 15, 1800},
   {240, 80, 80, 60, 2.3, 17, 2.5, 15, 1800},
   {270, 90, 90, 67.5, 2.4, 18, 2.65, 15, 1800},
   {300, 100, 100, 75, 2.5, 19, 2.8, 15, 1800},
   {350, 115, 115, 86.25, 2.6, 21, 2.98, 15, 1800},
   {400, 140, 140, 105, 2.7, 24, 3.1, 15, 1800},
   {500, 160, 160, 120, 2.7, 24, 3.3, 15, 1800}},
};
// Standard 2 (NEXCO).
const StressColumn kNexco[2][2] = {
  {{24, 8, 8, 6, 0.23, 1.7, 25, 15, 180},
   {30, 10, 10, 7.5, 0.25, 1.9, 28, 15, 180}},
  {{240, 80, 80, 60, 2.3, 17, 2.5, 15, 1800},
   {300, 100, 100, 75, 2.5, 19, 2.8, 15, 1800}},
};
// Allowable bond stress by column index alone, for every standard.
const double kBond[2][7] = {
  {1.4, 1.6, 1.7, 1.8, 1.9, 2.0, 2.0},
  {14, 16, 17, 18, 19, 20, 20},
};

// Unit weights: [NEXCO?][unit system][material].
const double kUnitWeight[2][2][5] = {
  {{22.5, 18.0, 9.0, 24.5, 9.8}, {2.3, 1.8, 0.9, 2.5, 1.0}},
  {{22.5, 19.0, 10.0, 24.5, 9.8}, {2.3, 1.9, 1.0, 2.5, 1.0}},
};
// clang-format on

// Bar diameters of the anchorage list in mm; the D29 bar counts as 28 here.
const double kAnchorDiameters[kAnchorBarSizes] = {6, 10, 13, 16, 19, 22, 25,
                                                  28, 32, 35, 38, 41, 51};

int UnitRow(int unitSystem) { return unitSystem == UnitsConventional ? 1 : 0; }

// The table of a standard and its column count.
const StressColumn* StressTable(int standard, int unitSystem, int* columns) {
  const int u = UnitRow(unitSystem);
  switch (standard) {
    case StandardNexco: *columns = 2; return kNexco[u];
    case StandardH21: *columns = 7; return kH21[u];
    default: *columns = 6; return kGeneral[u];
  }
}

double RoundToOneDecimal(double x) { return std::floor(x * 10.0 + 0.5) / 10.0; }

}  // namespace

int AllowStressColumnCount(int standard) {
  int columns = 0;
  StressTable(standard, UnitsSI, &columns);
  return columns;
}

double ConcreteStrengthOption(int standard, int unitSystem, int index) {
  int columns = 0;
  const StressColumn* table = StressTable(standard, unitSystem, &columns);
  return (index >= 0 && index < columns) ? table[index].Sck : 0.0;
}

void InitAllowStress(AllowStressRecord& rec, int strengthIndex) {
  std::memset(&rec, 0, sizeof rec);
  const int u = UnitRow(DesignCond.UnitSystem);
  int columns = 0;
  const StressColumn* table = StressTable(DesignCond.BodyStandard, DesignCond.UnitSystem, &columns);
  int a = strengthIndex;
  if (a < 0) a = 0;
  if (a >= columns) a = columns - 1;
  const StressColumn& c = table[a];
  rec.Sck = c.Sck;
  rec.SigCa = c.SigCa;
  rec.SigCaHaunch = c.SigCaHaunch;
  rec.SigCaNoHaunch = c.SigCaNoHaunch;
  rec.TauA1 = c.TauA1;
  rec.TauA2 = c.TauA2;
  rec.Ec = c.Ec;
  rec.N = c.N;
  rec.SigSa = c.SigSa;

  rec.PerMember = 0;
  rec.Fsa = 1.2;
  rec.SigSy = u ? 3000.0 : 295.0;
  rec.Es = u ? 2.0 : 200.0;
  rec.TauOa = kBond[u][a];
  rec.SigSaLap = u ? 2000.0 : 200.0;
  rec.LapFactor = 1.0;
  for (int g = 0; g < kMemberGroups; ++g) {
    rec.SigSaM[g] = rec.SigSa;
    rec.SigSaLapM[g] = rec.SigSaLap;
    rec.SigSaCompM[g] = rec.SigSaLap;
  }
  // One third of the design strength less 1.5 N/mm2, which is 15 kgf/cm2 in conventional
  // units (5.5 N/mm2 or 55 kgf/cm2 for the lowest strength class).
  rec.SigCaAxial = RoundToOneDecimal(rec.Sck / 3.0 - (u ? 15.0 : 1.5));
  rec.SigSaComp = rec.SigSaLap;
}

int DefaultStrengthIndex(int standard) {
  return standard == StandardTypical || standard == StandardNexco ? 1 : 0;
}

void InitMatUnitWeight(MatUnitWeightRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  const int nexco = DesignCond.BodyStandard == StandardNexco ? 1 : 0;
  std::memcpy(rec.Gamma, kUnitWeight[nexco][UnitRow(DesignCond.UnitSystem)], sizeof rec.Gamma);
}

double RoundUpTo5(double x) {
  const double y = x * 0.1;
  const double fl = std::floor(y);
  const double f = y - fl;
  if (std::fabs(f) < 1e-10 || std::fabs(f - 0.5) < 1e-10) return 10.0 * y;
  if (f < 0.4999999999) return 10.0 * (fl + 0.5);
  return 10.0 * (fl + 1.0);
}

double RoundUpTo10(double x) {
  const double y = x * 0.1;
  const double k = std::trunc(y);
  return (y - k < 1e-5) ? 10.0 * k : 10.0 * k + 10.0;
}

void CalcAnchorLengths(double lengths[kAnchorBarSizes]) {
  const double r = SafeDivide(AllowStress.SigSaLap, 4.0 * AllowStress.TauOa);
  const bool typical = DesignCond.BodyStandard == StandardTypical;
  for (int i = 0; i < kAnchorBarSizes; ++i) {
    const double phi = kAnchorDiameters[i];
    lengths[i] = typical ? RoundUpTo10(phi * r) : phi * RoundUpTo5(r);
  }
}

}  // namespace vek
