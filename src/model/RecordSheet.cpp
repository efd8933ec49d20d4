#include "model/RecordSheet.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/ResultPredicates.h"
#include "model/SupportRecords.h"
#include "model/UnitConversion.h"

namespace vek {

static_assert(std::is_trivially_copyable_v<RecordSheetCondRecord> &&
              std::is_standard_layout_v<RecordSheetCondRecord>);
static_assert(sizeof(RecordSheetGeneralRecord) == 9 * kRecordSheetNameSize);

RecordSheetGeneralRecord RecordSheetGeneral;
RecordSheetCondRecord RecordSheetCond;
RecordSheetWallDimRecord RecordSheetWallDim;
RecordSheetStressRecord RecordSheetStress;

void ClearRecordSheet() {
  std::memset(&RecordSheetGeneral, 0, sizeof RecordSheetGeneral);
  std::memset(&RecordSheetCond, 0, sizeof RecordSheetCond);
  std::memset(&RecordSheetWallDim, 0, sizeof RecordSheetWallDim);
  std::memset(&RecordSheetStress, 0, sizeof RecordSheetStress);
}

namespace {

int Cells() { return std::clamp(DesignCond.CellCount, 1, 3); }

// x truncated toward zero; a value that is no number gives 0 and one beyond the int range
// stops at its edge.
int Truncated(double x) {
  if (std::isnan(x)) return 0;
  return static_cast<int>(std::clamp(x, -2147483647.0, 2147483647.0));
}

constexpr double kGravity = 9.80665;  // kN per tf

// A force-based value of the design data (kN or tf) in the record sheet's kN.
double InKn(double x) { return DesignCond.UnitSystem == UnitsConventional ? x * kGravity : x; }

}  // namespace

int RecordSheetWhole(double x) { return Truncated(x < 0.0 ? x - 0.5 : x + 0.5); }

bool IsRecordSheetCondUnset(const RecordSheetCondRecord& r) {
  const int ints[] = {r.UseClass,     r.ProductClass, r.StdDesign,   r.Divisions,   r.NonSkid,
                      r.FoundationForm, r.PileDia,    r.GroundGamma, r.GroundPhi,   r.GroundC,
                      r.GroundQ,      r.RebarGrade,   r.Skew[0][0],  r.Skew[0][1],  r.Skew[0][2],
                      r.Skew[1][0],   r.Skew[1][1],   r.Skew[1][2]};
  for (int v : ints)
    if (v != 0) return false;
  for (double v : {r.TotalLength, r.Gradient, r.InnerSoil})
    if (v != 0.0) return false;
  for (const char* t : {r.UseText, r.StdDesignNo, r.PileType, r.SoilType, r.NValue})
    if (t[0] != '\0') return false;
  return true;
}

int RecordSheetSoilUnitWeight() { return RecordSheetWhole(InKn(MatUnitWeight.Gamma[1])); }

int RecordSheetConcreteStrength() {
  return RecordSheetWhole(ConcreteStrengthInSi(AllowStress.Sck, DesignCond.UnitSystem, DesignCond.BodyStandard));
}

RecordSheetCondRecord RecordSheetCondFromProject(const RecordSheetBearing& bearing) {
  RecordSheetCondRecord r{};
  if (ResultFlags.LongitudinalResultsValid == 1) r.TotalLength = LongData.BlockLength[0];
  r.FoundationForm = GetSupportType() == 2 ? 2 : 0;
  r.GroundGamma = RecordSheetSoilUnitWeight();
  r.GroundPhi = Truncated(EarthPressure.Phi);
  r.GroundC = RecordSheetWhole(InKn(DirectFound.Cohesion));
  // Qa is a force per metre of culvert: over the width it bears on, it is the pressure the
  // label names.  The formula's Qa bears on the effective width Be; an entered Qa is checked
  // against the whole vertical force, spread over the whole base.
  if (GetSupportType() == 0) {
    const double B = GetTotalWidth(0);
    if (DirectFound.BearingCheck == 2 && ResultFlags.BoxResultsValid == 1 && bearing.Be > 0.0)
      r.GroundQ = RecordSheetWhole(InKn(bearing.Qa / bearing.Be));
    else if (DirectFound.BearingCheck == 1 && B > 0.0)
      r.GroundQ = RecordSheetWhole(InKn(DirectFound.Qa / B));
  }
  return r;
}

RecordSheetCondRecord RecordSheetCondInEffect(const RecordSheetBearing& bearing) {
  return IsRecordSheetCondUnset(RecordSheetCond) ? RecordSheetCondFromProject(bearing) : RecordSheetCond;
}

bool RecordSheetPairStart(int k) {
  const int cells = Cells();
  if (cells == 2) return k == 2 || k == 12;
  if (cells == 3) return k == 2 || k == 4 || k == 12 || k == 14;
  return false;
}

RecordSheetChoice RecordSheetGoverning(int k, bool span) {
  // The candidates in the order that wins a tie: a span's inner face first, a member end's
  // outer faces first (section k before k + 1 of a pair).
  RecordSheetChoice c[4];
  int n = 0;
  if (span) {
    k = std::clamp(k, 0, kSpanSections - 1);
    c[n++] = {&CheckSpanIn[k], 1, k};
    c[n++] = {&CheckSpanOut[k], 0, k};
  } else {
    k = std::clamp(k, 0, kEndSections - 1);
    const bool pair = RecordSheetPairStart(k) && k + 1 < kEndSections;
    c[n++] = {&CheckCornerOut[k], 0, k};
    if (pair) c[n++] = {&CheckCornerOut[k + 1], 0, k + 1};
    c[n++] = {&CheckCornerIn[k], 1, k};
    if (pair) c[n++] = {&CheckCornerIn[k + 1], 1, k + 1};
  }
  // A record that fails without stresses to compare (they could not be computed, or no bars
  // that can be placed pass) governs first, outer before inner.
  for (int face : {0, 1})
    for (int i = 0; i < n; ++i)
      if (c[i].Face == face && (IsStressNotComputable(*c[i].Record) || HasNoArrangement(*c[i].Record)))
        return c[i];
  // Of the records with stresses, the one nearest its allowables (or furthest beyond them).
  const auto ratio = [](const CheckSection& r) {
    const double rc = r.AllowConcreteStress > 0.0 ? r.ConcreteStress / r.AllowConcreteStress : 0.0;
    const double rs = r.AllowSteelStress > 0.0 ? r.SteelStress / r.AllowSteelStress : 0.0;
    return std::max(rc, rs);
  };
  int best = -1;
  for (int i = 0; i < n; ++i) {
    const CheckSection& r = *c[i].Record;
    if (!(r.ConcreteStress > 0.0) && !(r.SteelStress > 0.0)) continue;
    if (best < 0) {
      best = i;
      continue;
    }
    const CheckSection& b = *c[best].Record;
    const double ri = ratio(r), rb = ratio(b);
    if (ri > rb || (ri == rb && r.SteelStress > b.SteelStress)) best = i;
  }
  return c[best < 0 ? 0 : best];
}

void CopyMinRebar(RecordSheetStressRecord& data) {
  // Body rows by cell count: member-end section k as k, mid-span section k as 100 + k.
  static const int kRows1[] = {0, 100, 1, 6, 102, 7, 10, 101, 11};
  static const int kRows2[] = {0, 100, 2, 6, 102, 7, 10, 101, 12, 104, 1, 8, 103, 9, 105, 11};
  static const int kRows3[] = {0,   100, 2,  104, 4,  107, 1,  10, 101, 12, 105, 14,
                               108, 11,  6,  102, 7,  8,   103, 9, 16,  17,  18,  19};
  const int cells = Cells();
  const int* rows = cells == 1 ? kRows1 : cells == 2 ? kRows2 : kRows3;
  const int count = cells == 1 ? 9 : cells == 2 ? 16 : 24;
  for (int r = 0; r < count; ++r) {
    const bool span = rows[r] >= 100;
    const RecordSheetChoice c = RecordSheetGoverning(span ? rows[r] - 100 : rows[r], span);
    data.MinRebar[r] = c.Record->MinRebarLimit * 0.01;
  }
}

}  // namespace vek
