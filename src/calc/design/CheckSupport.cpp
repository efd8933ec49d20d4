/*
 * Small lookups shared by the box member checks. They give range-checked reads of section
 * thickness, haunch legs and member group through the index tables into DimBox.Dim. They pick
 * per-member allowable stresses according to AllowStress.PerMember, and give clamped counts of
 * earth cases, load cases and member points. An out-of-range index gives 0 or a clamped group
 * instead of reading past a table.
 */
#include "calc/design/CheckSupport.h"

#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarTable.h"
#include "model/SectionVocabulary.h"

namespace vek {

// Starts at 1; any value below 2 counts as a single earth case.
int EarthCaseCountOfRun = 1;

namespace {

bool ValidEnd(int s) { return s >= 0 && s < kEndSections; }
bool ValidSpan(int i) { return i >= 0 && i < kSpanSections; }
int ClampGroup(int g) { return g < 0 ? 0 : (g >= kMemberGroups ? kMemberGroups - 1 : g); }

}  // namespace

double UsedRebarArea(const CheckSection& r) { return Layer1RebarArea(r) + Layer2RebarArea(r); }


CheckRecordSet MainCheckRecords() {
  return {CheckCornerOut, CheckCornerIn, CheckSpanOut, CheckSpanIn, CheckExtra};
}

// SI allowables are in N/mm^2, so the factor 100 takes them to N/cm^2; for example, 180 becomes
// 18000.
double StressFactor() { return GetUnitSystem() == UnitsSI ? 100.0 : 1.0; }

double EndThickness(int s) { return ValidEnd(s) ? DimBox.Dim[EndThicknessIndex[s]] : 0.0; }
double SpanThickness(int i) { return ValidSpan(i) ? DimBox.Dim[SpanThicknessIndex[i]] : 0.0; }
double EndHaunchAcross(int s) { return ValidEnd(s) ? DimBox.Dim[EndHaunchAcrossIndex[s]] : 0.0; }
double EndHaunchAlong(int s) { return ValidEnd(s) ? DimBox.Dim[EndHaunchAlongIndex[s]] : 0.0; }
int EndGroup(int s) { return ValidEnd(s) ? EndSectionGroup[s] : 0; }
int SpanGroup(int i) { return ValidSpan(i) ? SpanSectionGroup[i] : 0; }

double MemberSigmaSa(int g) {
  // A group index outside 0..kMemberGroups-1 is clamped to the nearest valid group.
  return AllowStress.PerMember == 1 ? AllowStress.SigSaM[ClampGroup(g)] : AllowStress.SigSa;
}
double MemberSigmaSaLap(int g) {
  return AllowStress.PerMember == 1 ? AllowStress.SigSaLapM[ClampGroup(g)] : AllowStress.SigSaLap;
}
double MemberSigmaSaComp(int g) {
  return AllowStress.PerMember == 1 ? AllowStress.SigSaCompM[ClampGroup(g)] : AllowStress.SigSaComp;
}

int MemberPointCount(int g) {
  // The group is checked against kMemberGroupCount, and a negative or oversized stored count is
  // clamped.
  if (g < 0 || g >= kMemberGroupCount) return 0;
  const int n = MemberPoints[g].Count;
  return n < 0 ? 0 : (n > kMemberPointMax ? kMemberPointMax : n);
}

int CheckEarthCaseCount() { return EarthCaseCountOfRun >= 2 ? 2 : 1; }

int CheckLoadCaseCount() {
  const int n = LoadCase.CaseCount;
  return n < 0 ? 0 : (n > kLoadCaseMax ? kLoadCaseMax : n);
}

double CaseIncreaseFactor(int designCase) {
  // Code 103 drops the 100 of the earth case to give 3, and then c = 2 reads Factor[2]. Code 100
  // is not above 100, so c = 99, which lies beyond kLoadCaseMax and gives 1.0.
  int c = designCase > 100 ? designCase - 100 : designCase;
  c -= 1;
  if (c < 0 || c >= kLoadCaseMax) return 1.0;
  const double f = LoadCase.Factor[c];
  return f > 0.0 ? f : 1.0;
}

}  // namespace vek
