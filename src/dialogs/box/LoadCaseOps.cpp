/*
 * Keeps the cases of a LoadCaseRecord consistent as the grid edits them. Grid rows map to UnitSel
 * or ImportSel through CaseSelection, and the automatic name is built from the rows whose
 * selection is 1. The block operations move whole cases through the CaseData helpers Take and Put,
 * which carry selections and factor but not names. Case names therefore stay with their index, and
 * RebuildCaseNames is run afterwards to make them match the moved selections again.
 */
#include "dialogs/box/LoadCaseOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/core/Encoding.h"

namespace vek {

namespace {

struct LoadCaseOpsRowInfo {
  const char* header;
  const char* part;
};

// Indexed by grid row: entry 0 heads the header column, entries 1..19 pair a row header with the
// part it adds to an automatic name, and entry 20 is the factor row, which has no part.
constexpr LoadCaseOpsRowInfo kLoadCaseOpsRows[21] = {
    {"荷重タイプ", ""},        {"死荷重(浮力無し)", "死無+"}, {"死荷重(浮力有り)", "死有+"},
    {"任意死荷重１", "任1+"},  {"任意死荷重２", "任2+"},       {"温度荷重１", "温1+"},
    {"温度荷重２", "温2+"},    {"活荷重１", "活1+"},           {"活荷重２", "活2+"},
    {"活荷重３", "活3+"},      {"活荷重４", "活4+"},           {"活荷重５", "活5+"},
    {"活荷重６", "活6+"},      {"活荷重７", "活7+"},           {"内水位１", "内1+"},
    {"内水位２", "内2+"},      {"内水位３", "内3+"},           {"断面1-1", "断1-1+"},
    {"断面11-11", "断11-11+"}, {"柱頭せん断力", "柱頭+"},     {"割増し係数", ""},
};

// One whole case (selections, imports, factor; names are rebuilt afterwards).
struct CaseData {
  int unit[kUnitLoadCount];
  int import[kImportTableCount];
  double factor;
};

// CaseName is not part of CaseData, so after a block operation a name stays at its old index until
// RebuildCaseNames runs.
CaseData Take(const LoadCaseRecord& rec, int c) {
  CaseData d{};
  std::memcpy(d.unit, rec.UnitSel[c], sizeof d.unit);
  std::memcpy(d.import, rec.ImportSel[c], sizeof d.import);
  d.factor = rec.Factor[c];
  return d;
}

void Put(LoadCaseRecord& rec, int c, const CaseData& d) {
  std::memcpy(rec.UnitSel[c], d.unit, sizeof d.unit);
  std::memcpy(rec.ImportSel[c], d.import, sizeof d.import);
  rec.Factor[c] = d.factor;
}

}  // namespace

// Any row outside 0..20 gets an empty header.
const char* CaseRowHeader(int row) { return row >= 0 && row <= 20 ? kLoadCaseOpsRows[row].header : ""; }

// Rows below 17 map to UnitSel[row - 1] and the rest to ImportSel[row - 17]; row is not
// range-checked, so callers keep it in 1..19.
int& CaseSelection(LoadCaseRecord& rec, int c, int row) {
  return row < kCaseRowFirstImport ? rec.UnitSel[c][row - 1] : rec.ImportSel[c][row - kCaseRowFirstImport];
}

int CaseSelection(const LoadCaseRecord& rec, int c, int row) {
  // Reads through the non-const overload only to share the index mapping; nothing is written.
  return CaseSelection(const_cast<LoadCaseRecord&>(rec), c, row);
}

// Only a selection of exactly 1 contributes. Example: rows 1 and 8 selected give "死無+活1+" and then
// "死無+活1"; a case with nothing selected gets an empty name.
std::string AutoCaseName(const LoadCaseRecord& rec, int c) {
  std::string name;
  for (int row = 1; row <= kCaseSelectionRows; ++row)
    if (CaseSelection(rec, c, row) == 1) name += kLoadCaseOpsRows[row].part;
  if (!name.empty()) name.pop_back();  // the trailing "+"
  return CutToBytes(name, kTitleSize - 1);
}

// Works from the state before the toggle. For the pairs 1/2 and 17/18 the partner is cleared
// unless both are already selected. For 5/6 and 14..16 the other rows are cleared only when the
// toggled row is 0, that is, about to be switched on.
void ApplyToggleRule(int sel[kCaseSelectionRows], int row) {
  auto at = [&](int r) -> int& { return sel[r - 1]; };
  auto pairRule = [&](int a, int b) {
    const int partner = row == a ? b : a;
    at(partner) = at(a) == 1 && at(b) == 1 ? 1 : 0;
  };
  if (row == 1 || row == 2) pairRule(1, 2);
  else if (row == 17 || row == 18) pairRule(17, 18);
  else if (row == 5 || row == 6) {
    if (at(row) == 0) at(row == 5 ? 6 : 5) = 0;
  } else if (row >= 14 && row <= 16) {
    if (at(row) == 0)
      for (int r = 14; r <= 16; ++r)
        if (r != row) at(r) = 0;
  }
}

void ResetCase(LoadCaseRecord& rec, int c) {
  std::memset(rec.UnitSel[c], 0, sizeof rec.UnitSel[c]);
  std::memset(rec.ImportSel[c], 0, sizeof rec.ImportSel[c]);
  // Only row 1 is selected; "死無" is exactly what AutoCaseName gives for that selection alone.
  rec.UnitSel[c][0] = 1;
  rec.Factor[c] = 1.0;
  std::memset(rec.CaseName[c], 0, kTitleSize);
  CopyToBuffer(rec.CaseName[c], kTitleSize, "死無");
}

bool IsNewCase(const LoadCaseRecord& rec, int c) {
  // The reference comes from resetting a copy, so the test always agrees with ResetCase; the
  // factor gets a 1e-9 tolerance and the name is compared only up to its terminator.
  LoadCaseRecord fresh = rec;
  ResetCase(fresh, c);
  return std::memcmp(rec.UnitSel[c], fresh.UnitSel[c], sizeof rec.UnitSel[c]) == 0 &&
         std::memcmp(rec.ImportSel[c], fresh.ImportSel[c], sizeof rec.ImportSel[c]) == 0 &&
         std::fabs(rec.Factor[c] - fresh.Factor[c]) < 1e-9 && std::strncmp(rec.CaseName[c], fresh.CaseName[c], kTitleSize) == 0;
}

bool HasEnteredLoadCases(const LoadCaseRecord& rec) { return rec.CaseCount > 1 || !IsNewCase(rec, 0); }

int CaseBlockSize(int first, int last, int count) {
  // Example: first 2, last 10, count 5 gives end 4 and a block of 3; first 5 gives 0.
  const int end = std::min(last, count - 1);
  if (first < 0 || first > end) return 0;
  return end - first + 1;
}

int InsertCases(LoadCaseRecord& rec, int first, int k) {
  const int n = rec.CaseCount;
  // first == n is accepted and appends the new cases after the last one.
  if (k <= 0 || first < 0 || first > n || n + k > kLoadCaseMax) return 0;
  // Shifted from the back so no case is overwritten before it is read. Example: n 3, first 1, k 2
  // copies case 2 to 4 and case 1 to 3, then resets cases 1 and 2.
  for (int c = n - 1; c >= first; --c) Put(rec, c + k, Take(rec, c));
  for (int c = first; c < first + k; ++c) ResetCase(rec, c);
  rec.CaseCount = n + k;
  return 1;
}

int DeleteCases(LoadCaseRecord& rec, int first, int k) {
  const int n = rec.CaseCount;
  // Deleting every case is refused; at least one always remains.
  if (k <= 0 || first < 0 || first + k > n || n - k <= 0) return 0;
  for (int c = first; c + k < n; ++c) Put(rec, c, Take(rec, c + k));
  // The vacated tail is reset, so cases past CaseCount read as new cases.
  for (int c = n - k; c < n; ++c) ResetCase(rec, c);
  rec.CaseCount = n - k;
  return 1;
}

int MoveCasesLeft(LoadCaseRecord& rec, int first, int k) {
  const int n = rec.CaseCount;
  if (k <= 0 || k >= n || first <= 0 || first + k > n) return 0;
  // A rotation: the case just before the block is saved, the block slides left and the saved case
  // lands after it. Example: n 5, first 2, k 2 gives 1 ← 2, 2 ← 3, 3 ← old 1.
  const CaseData before = Take(rec, first - 1);
  for (int c = first; c < first + k; ++c) Put(rec, c - 1, Take(rec, c));
  Put(rec, first + k - 1, before);
  return 1;
}

int MoveCasesRight(LoadCaseRecord& rec, int first, int k) {
  const int n = rec.CaseCount;
  if (k <= 0 || k >= n || first < 0 || first + k >= n) return 0;
  // The mirror of MoveCasesLeft: the case after the block moves to its front, so the block must
  // end before the last case.
  const CaseData after = Take(rec, first + k);
  for (int c = first + k - 1; c >= first; --c) Put(rec, c + 1, Take(rec, c));
  Put(rec, first, after);
  return 1;
}

void RebuildCaseNames(LoadCaseRecord& rec) {
  for (int c = 0; c < rec.CaseCount && c < kLoadCaseMax; ++c) {
    std::memset(rec.CaseName[c], 0, kTitleSize);
    CopyToBuffer(rec.CaseName[c], kTitleSize, AutoCaseName(rec, c));
  }
}

}  // namespace vek
