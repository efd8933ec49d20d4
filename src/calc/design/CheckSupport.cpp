#include "calc/design/CheckSupport.h"

#include <cmath>

#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarTable.h"
#include "model/SectionVocabulary.h"

namespace vek {

CheckPointMapRecord CheckPointMap;
int EarthCaseCountOfRun = 1;
CalcWarningRecord CalcWarnings;
GroundReactionRecord GroundReaction[kEarthCaseMax][kLoadCaseMax];

namespace {

bool InTable(int diameter) {
  for (int k = 0; k < kRebarSizes; ++k)
    if (RebarSizeTable[k] == diameter) return true;
  return false;
}

bool ValidEnd(int s) { return s >= 0 && s < kEndSections; }
bool ValidSpan(int i) { return i >= 0 && i < kSpanSections; }
int ClampGroup(int g) { return g < 0 ? 0 : (g >= kMemberGroups ? kMemberGroups - 1 : g); }

}  // namespace

double RebarArea(int diameter, int spacingOrCount) {
  if (diameter == 0 || !InTable(diameter)) return 0.0;
  const double a = RebarNominalArea(diameter);
  if (RebarArrange.InputMethod != 0) return a * spacingOrCount;
  return a * SafeDivide(1000.0, spacingOrCount);
}

double Layer1RebarArea(const CheckSection& r) {
  return RebarArea(r.BarDia[0], r.BarPitch[0]) + RebarArea(r.BarDia[1], r.BarPitch[1]);
}

double Layer2RebarArea(const CheckSection& r) {
  return RebarArea(r.BarDia2[0], r.BarPitch2[0]) + RebarArea(r.BarDia2[1], r.BarPitch2[1]);
}

double UsedRebarArea(const CheckSection& r) { return Layer1RebarArea(r) + Layer2RebarArea(r); }

double RebarAnchorageLength(int diameter) {
  if (!InTable(diameter)) return 0.0;
  return RebarArrange.AnchorLen[RebarSizeIndex(diameter)] * 0.001;
}

double RebarBendRadius(int diameter) {
  if (diameter == 0 || !InTable(diameter)) return 0.0;
  return RebarArrange.BendRadius[RebarSizeIndex(diameter)];
}

CheckRecordSet MainCheckRecords() {
  return {CheckCornerOut, CheckCornerIn, CheckSpanOut, CheckSpanIn, CheckExtra};
}

double StressFactor() { return GetUnitSystem() == UnitsSI ? 100.0 : 1.0; }

double EndThickness(int s) { return ValidEnd(s) ? DimBox.Dim[EndThicknessIndex[s]] : 0.0; }
double SpanThickness(int i) { return ValidSpan(i) ? DimBox.Dim[SpanThicknessIndex[i]] : 0.0; }
double EndHaunchAcross(int s) { return ValidEnd(s) ? DimBox.Dim[EndHaunchAcrossIndex[s]] : 0.0; }
double EndHaunchAlong(int s) { return ValidEnd(s) ? DimBox.Dim[EndHaunchAlongIndex[s]] : 0.0; }
int EndGroup(int s) { return ValidEnd(s) ? EndSectionGroup[s] : 0; }
int SpanGroup(int i) { return ValidSpan(i) ? SpanSectionGroup[i] : 0; }

double MemberSigmaSa(int g) {
  return AllowStress.PerMember == 1 ? AllowStress.SigSaM[ClampGroup(g)] : AllowStress.SigSa;
}
double MemberSigmaSaLap(int g) {
  return AllowStress.PerMember == 1 ? AllowStress.SigSaLapM[ClampGroup(g)] : AllowStress.SigSaLap;
}
double MemberSigmaSaComp(int g) {
  return AllowStress.PerMember == 1 ? AllowStress.SigSaCompM[ClampGroup(g)] : AllowStress.SigSaComp;
}

int MemberPointCount(int g) {
  if (g < 0 || g >= kMemberGroupCount) return 0;
  const int n = MemberPoints[g].Count;
  return n < 0 ? 0 : (n > kMemberPointMax ? kMemberPointMax : n);
}

void BuildCheckPointMap() {
  CheckPointMap = CheckPointMapRecord{};
  const int cells = GetCellCount();
  // Cell spans of each slab: segments between joints (a position listed twice in a row).
  int segFirst[2][3] = {}, segLast[2][3] = {};
  for (int g = 0; g < 2; ++g) {
    const int n = MemberPointCount(g);
    int seg = 0;
    segFirst[g][0] = 0;
    for (int k = 1; k < n && seg < 2; ++k) {
      if (std::fabs(MemberPoints[g].Position[k] - MemberPoints[g].Position[k - 1]) < 1e-9) {
        segLast[g][seg] = k - 1;
        ++seg;
        segFirst[g][seg] = k;
      }
    }
    segLast[g][seg] = n > 0 ? n - 1 : 0;
    for (int r = seg + 1; r < 3; ++r) segFirst[g][r] = segLast[g][r] = segLast[g][seg];
  }
  for (int s = 0; s < kEndSections; ++s) {
    const int g = EndSectionGroup[s];
    int first = 0, last = MemberPointCount(g) > 0 ? MemberPointCount(g) - 1 : 0;
    if (g == 0 || g == 1) {
      int cell = (s == 1 || s == 11) ? cells - 1 : EndSectionCellTable[s];
      cell = cell < 0 ? 0 : (cell > 2 ? 2 : cell);
      first = segFirst[g][cell];
      last = segLast[g][cell];
    }
    CheckPointMap.EndPoint[s] = EndSectionDirection[s] > 0 ? first : last;
  }
  for (int i = 0; i < kSpanSections; ++i) {
    const int g = SpanSectionGroup[i];
    if (g == 0 || g == 1) {
      const int cell = i < 2 ? 0 : (i < 7 ? 1 : 2);  // spans 0/1, 4/5, 7/8
      CheckPointMap.SpanFirst[i] = segFirst[g][cell];
      CheckPointMap.SpanLast[i] = segLast[g][cell];
    } else {
      CheckPointMap.SpanFirst[i] = 0;
      CheckPointMap.SpanLast[i] = MemberPointCount(g) > 0 ? MemberPointCount(g) - 1 : 0;
    }
  }
}

int EndSectionPointIndex(int s) {
  if (!ValidEnd(s)) return 0;
  const int p = CheckPointMap.EndPoint[s];
  return p < 0 ? 0 : (p >= kMemberPointMax ? kMemberPointMax - 1 : p);
}

void SpanPointRange(int i, int& first, int& last) {
  first = last = 0;
  if (!ValidSpan(i)) return;
  first = CheckPointMap.SpanFirst[i];
  last = CheckPointMap.SpanLast[i];
  first = first < 0 ? 0 : (first >= kMemberPointMax ? kMemberPointMax - 1 : first);
  last = last < first ? first : (last >= kMemberPointMax ? kMemberPointMax - 1 : last);
}

double ValueAtDistance(const double* positions, const double* values, int count, int start,
                       int direction, double distance, int& offset) {
  offset = 0;
  if (count <= 0) return 0.0;
  start = start < 0 ? 0 : (start >= count ? count - 1 : start);
  const int dir = direction >= 0 ? 1 : -1;
  const double x0 = positions[start];
  if (distance <= 1e-10) return values[start];
  int i = start;
  for (int j = i + dir; j >= 0 && j < count; j += dir) {
    const double di = std::fabs(positions[i] - x0), dj = std::fabs(positions[j] - x0);
    if (dj >= distance) {
      if (dj - di < 1e-12) {
        offset = j - start;
        return values[j];
      }
      const double t = (distance - di) / (dj - di);
      offset = (t < 0.5 ? i : j) - start;
      return values[i] + t * (values[j] - values[i]);
    }
    i = j;
  }
  offset = i - start;  // beyond the member's last point: its value
  return values[i];
}

int CheckEarthCaseCount() { return EarthCaseCountOfRun >= 2 ? 2 : 1; }

int CheckLoadCaseCount() {
  const int n = LoadCase.CaseCount;
  return n < 0 ? 0 : (n > kLoadCaseMax ? kLoadCaseMax : n);
}

double CaseIncreaseFactor(int designCase) {
  int c = designCase > 100 ? designCase - 100 : designCase;
  c -= 1;
  if (c < 0 || c >= kLoadCaseMax) return 1.0;
  const double f = LoadCase.Factor[c];
  return f > 0.0 ? f : 1.0;
}

void ClearCalcWarnings() { CalcWarnings = CalcWarningRecord{}; }

void AddCalcWarning(int code) {
  if (CalcWarnings.Count < 0) CalcWarnings.Count = 0;
  if (CalcWarnings.Count >= kCalcWarningMax) return;
  CalcWarnings.Code[CalcWarnings.Count++] = code;
}

}  // namespace vek
