/*
 * Holds the global wing records and resets them to the defaults of the current DesignCond wing
 * standard and unit system. Most init functions take a partial flag: 0 zero-fills the record and
 * sets every default; non-zero rewrites only the fields that depend on the unit system or
 * standard, which is the mode ConvertUnitSystem uses. The wing allowables come from one of three
 * preset tables chosen by the wing standard, indexed by strength column and unit row. The defaults
 * read MatUnitWeight, DimBox, the check records and RebarArrange, so those must be set first.
 */
#include "model/WingRecords.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/Tolerance.h"

namespace vek {

// The records are zero-filled with memset, which is only well-defined for standard-layout,
// trivially copyable types; these asserts keep a constructor-bearing member out.
static_assert(std::is_standard_layout_v<WingCondRecord> &&
              std::is_trivially_copyable_v<WingCondRecord>);
static_assert(std::is_standard_layout_v<WingRebarRecord> &&
              std::is_trivially_copyable_v<WingRebarRecord>);
static_assert(std::is_standard_layout_v<WingRebarSection> &&
              std::is_trivially_copyable_v<WingRebarSection>);
// Pins both records as bare arrays of doubles with no padding, matching kWingDimCount and
// kWingAllowCount.
static_assert(sizeof(DimWingRecord) == 16 * sizeof(double));
static_assert(sizeof(WingAllowRecord) == 7 * sizeof(double));

WingCondRecord WingCond[kWingCount];
DimWingRecord DimWing[kWingCount];
WingSectionRecord WingSection[kWingCount];
WingWindRecord WingWind[kWingCount];
WingRebarRecord WingRebar[kWingCount];
WingSlopeRecord WingSlope[kWingCount];
WingAllowRecord WingAllow;
WingLiveLoadRecord WingLiveLoad;
WingRebarSection WingRebarUsed[kWingCount][kWingSectionMax];
WingRebarSection WingRebarUsedAdd[kWingCount][kWingSectionMax];
WingCornerRebar WingCornerRebarUsed[kWingCount];

namespace {

// The largest preset count among the tables (kTableH's 7). Shorter tables leave trailing zero
// columns, which the clamp in InitWingAllow never reaches.
constexpr int kMaxPresets = 7;

// One table of wing allowables: per preset (column) σck, σca and τa in SI and conventional
// units; n and the three bar allowables are the same in every column.
struct WingAllowTable {
  int presets;
  double varying[3][2][kMaxPresets];  // [value 0..2][unit system][preset]
};

// Standards 0, 1, 3.
constexpr WingAllowTable kTableG = {
    6,
    {{{21, 24, 27, 30, 35, 40}, {210, 240, 270, 300, 350, 400}},
     {{7, 8, 9, 10, 12, 14}, {70, 80, 90, 100, 115, 140}},
     {{0.36, 0.39, 0.42, 0.45, 0.5, 0.55}, {3.6, 3.9, 4.2, 4.5, 5.0, 5.5}}}};

// Standard 4 ("カルバート工指針(H21年度)"); the SI 36 pairs with the conventional 350.
constexpr WingAllowTable kTableH = {
    7,
    {{{21, 24, 27, 30, 36, 40, 50}, {210, 240, 270, 300, 350, 400, 500}},
     {{7, 8, 9, 10, 12, 14, 16}, {70, 80, 90, 100, 115, 140, 160}},
     {{0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.27}, {2.2, 2.3, 2.4, 2.5, 2.6, 2.7, 2.7}}}};

// Standard 2 ("NEXCO").
constexpr WingAllowTable kTableN = {
    2,
    {{{24, 30}, {240, 300}}, {{8, 10}, {80, 100}}, {{0.23, 0.25}, {2.3, 2.5}}}};

// n, σsa normal, σsa anchorage, σsa wind and collision: [unit system][value 3..6].
constexpr double kWingAllowFixed[2][4] = {{15, 180, 200, 180}, {15, 1800, 2000, 1800}};

// Every standard other than NEXCO and H21, including out-of-range values, falls back to kTableG.
const WingAllowTable& WingAllowTableOf(int wingStandard) {
  if (wingStandard == StandardNexco) return kTableN;
  if (wingStandard == StandardH21) return kTableH;
  return kTableG;
}

// Row 1 for conventional units and row 0 for SI or any other value; it indexes both varying and
// kWingAllowFixed.
int UnitRow() { return DesignCond.UnitSystem == UnitsConventional ? 1 : 0; }

bool IsNexcoWing() { return DesignCond.WingStandard == StandardNexco; }

double WingSurchargeDefault() { return UnitRow() == 1 ? 1.0 : 10.0; }

}  // namespace

void InitWingCond(WingCondRecord& rec, int partial) {
  const bool nexco = IsNexcoWing();
  // A partial reset leaves Surcharge alone on NEXCO wings, where the full reset sets it to 0.
  if (partial != 0) {
    rec.SoilGamma = MatUnitWeight.Gamma[1];
    if (!nexco) rec.Surcharge = WingSurchargeDefault();
    return;
  }
  // Also empties Title, since it is zero-filled with the rest.
  std::memset(&rec, 0, sizeof rec);
  rec.EarthCoefK = nexco ? 0.0 : 0.5;
  rec.SoilGamma = MatUnitWeight.Gamma[1];
  rec.SoilPhi = nexco ? 30.0 : 0.0;
  rec.Surcharge = nexco ? 0.0 : WingSurchargeDefault();
  rec.Alpha1 = 1.0;
  rec.Alpha2 = 1.0;
  rec.Divisions = nexco ? 20 : 0;
  rec.CornerCheck = nexco ? 1 : 0;
  rec.LiveLoadOn = nexco ? 1 : 0;
  rec.OutputRoot = 1;
  rec.OutputHaunchEnd = 1;
}

void InitDimWing(DimWingRecord& rec, int side) {
  std::memset(&rec, 0, sizeof rec);
  FillWingBoxDims(rec, side);
}

void FillWingBoxDims(DimWingRecord& rec, int side) {
  // Hb is filled only while it counts as zero, that is below 0.001, so a height the user entered
  // is kept; wings 0 and 2 take the left wall thickness, 1 and 3 the right.
  if (!IsNonZero(rec.Dim[WingHb])) rec.Dim[WingHb] = DimBox.Dim[0] + DimBox.Dim[1] + DimBox.Dim[2];
  if (IsNexcoWing() && !IsNonZero(rec.Dim[WingTb])) rec.Dim[WingTb] = side % 2 == 0 ? DimBox.Dim[6] : DimBox.Dim[7];
}

void InitWingSection(WingSectionRecord& rec, int partial) {
  if (partial != 0) {
    // SecDist, Beta and EffWidth survive a partial reset.
    std::memset(rec.ArbMoment, 0, sizeof rec.ArbMoment);
    std::memset(rec.ArbShear, 0, sizeof rec.ArbShear);
    return;
  }
  std::memset(&rec, 0, sizeof rec);
  rec.Beta = 1.2;
}

void InitWingSlope(WingSlopeRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  rec.Distance = 0.75;
}

void InitWingWind(WingWindRecord& rec, int partial) {
  if (partial != 0) {
    rec.WindLoad = 0.0;
    return;
  }
  std::memset(&rec, 0, sizeof rec);
  rec.PostDist = 0.5;
  rec.PostPitch = 2.0;
  rec.Alpha = 1.0;
}

double WingWheelLoadDefault(int kind, int unitSystem) {
  // Kind 1 gives 60 and every other kind 100; in conventional units the value is divided by 10, so
  // 100 kN becomes 10 tf.
  const double si = kind == 1 ? 60.0 : 100.0;
  return unitSystem == UnitsConventional ? si / 10.0 : si;
}

void InitWingLiveLoad(WingLiveLoadRecord& rec, int partial) {
  if (partial != 0) {
    // Uses the record's own Kind, so a kind-1 wing becomes 6 after switching to conventional
    // units.
    rec.WheelLoad[0] = WingWheelLoadDefault(rec.Kind, DesignCond.UnitSystem);
    return;
  }
  std::memset(&rec, 0, sizeof rec);
  rec.VehicleCount = 3;
  rec.Angle = 45.0;
  rec.WheelLoad[0] = WingWheelLoadDefault(0, DesignCond.UnitSystem);
}

int WingAllowPresetCount(int wingStandard) { return WingAllowTableOf(wingStandard).presets; }

void InitWingAllow(WingAllowRecord& rec, int strengthIndex) {
  std::memset(&rec, 0, sizeof rec);
  const WingAllowTable& table = WingAllowTableOf(DesignCond.WingStandard);
  // Every table has at least one preset, so the clamp range is never empty. Example: index 9 under
  // NEXCO (2 presets) takes column 1, which is 30 N/mm² in SI.
  const int col = std::clamp(strengthIndex, 0, table.presets - 1);
  const int u = UnitRow();
  // Example: H21, column 4, SI gives 36, 12, 0.26, then the fixed values 15, 180, 200, 180.
  for (int i = 0; i < 3; ++i) rec.Value[i] = table.varying[i][u][col];
  for (int i = 0; i < 4; ++i) rec.Value[3 + i] = kWingAllowFixed[u][i];
}

void InitWingRebar(WingRebarRecord& rec, int side) {
  std::memset(&rec, 0, sizeof rec);
  const bool left = side % 2 == 0;
  // The left wall uses end sections 6 and 7 with span 2; the right wall uses 8 and 9 with span 3.
  const int end1 = left ? 6 : 8;
  const int end2 = left ? 7 : 9;
  const int span = left ? 2 : 3;

  // The largest layer-1 diameter among the two end checks and the span check on that face.
  rec.MainDiaOut = std::max({CheckCornerOut[end1].BarDia[0], CheckCornerOut[end2].BarDia[0],
                             CheckSpanOut[span].BarDia[0]});
  rec.MainDiaIn = std::max({CheckCornerIn[end1].BarDia[0], CheckCornerIn[end2].BarDia[0],
                            CheckSpanIn[span].BarDia[0]});

  const double a = RebarArrange.CoverEnd[0][end1];
  const double b = RebarArrange.CoverEnd[0][end2];
  double coverOut = 0.0;
  // Both covers non-zero gives the smaller one; only one non-zero gives that one; neither gives 0.
  // Example: a 70, b 0 gives 70.
  switch (NonZeroPairState(a, b)) {
    case 1: coverOut = std::min(a, b); break;
    case -1: coverOut = IsNonZero(a) ? a : b; break;
    default: break;
  }
  // Covers are whole millimetres; a value outside any sensible cover (or NaN) from a damaged
  // source becomes 0 rather than an undefined conversion.
  auto wholeCover = [](double mm) { return (mm >= 0.0 && mm < 1e6) ? static_cast<int>(mm) : 0; };
  rec.MainCoverOut = wholeCover(coverOut);
  rec.MainCoverIn = wholeCover(RebarArrange.CoverSpan[1][span]);

  // With InputMethod 1 the pitches are bar counts (3, 3, 6) instead of millimetres (300, 300,
  // 150).
  const bool byCount = RebarArrange.InputMethod == 1;
  const int pitch[3] = {byCount ? 3 : 300, byCount ? 3 : 300, byCount ? 6 : 150};
  for (int c = 0; c < 2; ++c) {
    for (int k = 0; k < 3; ++k) {
      // Both cases and all three bars default to D16.
      rec.DistDia[c][k] = 16;
      rec.DistPitch[c][k] = pitch[k];
    }
  }
}

// One memset per array clears every wing and section, which the trivially copyable asserts above
// allow.
void ClearWingRebarUsed() {
  std::memset(WingRebarUsed, 0, sizeof WingRebarUsed);
  std::memset(WingRebarUsedAdd, 0, sizeof WingRebarUsedAdd);
  std::memset(WingCornerRebarUsed, 0, sizeof WingCornerRebarUsed);
}

}  // namespace vek
