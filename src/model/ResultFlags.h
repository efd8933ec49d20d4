// Process-wide flags that tell whether the global result arrays are current.  Calculation
// commands set them, the document's invalidation operations clear them; the result arrays
// themselves are never cleared when a flag drops.  Seven ints in this order (the project
// file stores them as a block).
#pragma once

#include <type_traits>

namespace vek {

struct ResultFlagsRecord {
  int LongitudinalResultsValid;  // longitudinal analysis results are current
  int WingResultsValid;          // wing-wall results are current
  int BoxResultsValid;           // box results are current
  int Spare;                     // no meaning; only ever cleared
  int StressCheckPending;        // used rebar changed, stress check not rerun
  int CoverScalingFlag;          // figures scale the earth-cover thickness (0/1)
  int FigureStyleFlag;           // figure style 0/1 of the figure painters
};
static_assert(sizeof(ResultFlagsRecord) == 7 * sizeof(int));
static_assert(std::is_standard_layout_v<ResultFlagsRecord>);

extern ResultFlagsRecord ResultFlags;

// Clears all seven flags (the reset of a new document).
void InitResultFlags(ResultFlagsRecord& rec);

}  // namespace vek
