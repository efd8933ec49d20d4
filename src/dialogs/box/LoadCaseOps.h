// Operations of the load-case table on a LoadCaseRecord: the automatic case names, the
// toggle rules that keep a case consistent, and the block operations (insert, delete, move,
// reset) over the selected cases.  Cases are numbered from 0 here.
#pragma once

#include <string>

#include "model/LoadInput.h"

namespace vek {

// Grid rows of a case: 1..16 the unit loads, 17..19 the imported tables, 20 the factor.
constexpr int kCaseRowFirstImport = 17;
constexpr int kCaseRowFactor = 20;
constexpr int kCaseSelectionRows = 19;

// Header of grid row r (1..20).
const char* CaseRowHeader(int row);

// The automatic name of case c: the name parts of its selected rows in row order without the
// last "+", cut to the 50 bytes of a name without splitting a character.
std::string AutoCaseName(const LoadCaseRecord& rec, int c);

// The selection of row r (1..19) of case c.
int& CaseSelection(LoadCaseRecord& rec, int c, int row);
int CaseSelection(const LoadCaseRecord& rec, int c, int row);

// Row r of case c is about to toggle: the other rows of its group are adjusted so that a case
// holds at most one dead load, one temperature load, one internal water level and one of the
// two section imports.  sel holds the 19 selections of the case (index row - 1).
void ApplyToggleRule(int sel[kCaseSelectionRows], int row);

// Case c becomes a new single case ("死無", dead load without buoyancy only, factor 1.0).
void ResetCase(LoadCaseRecord& rec, int c);

// True when case c holds no more than a new case: dead load without buoyancy only, no
// import, factor 1.0, named "死無".
bool IsNewCase(const LoadCaseRecord& rec, int c);

// True when the record holds load cases the user entered: more than one case, or a first case
// that is not a new one (IsNewCase).  What a reset of the load cases (one new case) discards.
bool HasEnteredLoadCases(const LoadCaseRecord& rec);

// The block of selected cases from first to last (inclusive, last cut to count - 1); 0 when
// the block is empty or starts beyond the cases.
int CaseBlockSize(int first, int last, int count);

// Insert k new cases before case first; 0 (nothing changed) when more than 25 cases result.
int InsertCases(LoadCaseRecord& rec, int first, int k);
// Delete cases first .. first + k - 1; 0 (nothing changed) when no case would remain or the
// block reaches past the cases.
int DeleteCases(LoadCaseRecord& rec, int first, int k);
// Move the block of k cases from first one case left / right; 0 when it cannot move.
int MoveCasesLeft(LoadCaseRecord& rec, int first, int k);
int MoveCasesRight(LoadCaseRecord& rec, int first, int k);
// Every name of cases 0 .. count - 1 rebuilt from its selections.
void RebuildCaseNames(LoadCaseRecord& rec);

}  // namespace vek
