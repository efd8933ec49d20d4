// The per-standard default tables: one set of check-method, option, stirrup and rebar
// arrangement defaults for each of the five design standards (DesignStandard, 0..4).  The
// document holds one StandardDefaults; start-up fills it from the defaults files or builds it
// in, and whenever a new design starts or the body standard changes the set of the current
// standard is copied into the working records (cndC, optD, StirrupCond, RebarArrange).
#pragma once

#include <type_traits>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/RebarArrange.h"

namespace vek {

// The four arrays, indexed by design standard 0..4.
struct StandardDefaultTablesRecord {
  CndCRecord CndC[kDesignStandardCount];
  OptDRecord OptD[kDesignStandardCount];
  StirrupCondRecord Stirrup[kDesignStandardCount];
  RebarArrangeRecord Rebar[kDesignStandardCount];
};
static_assert(std::is_trivially_copyable_v<StandardDefaultTablesRecord>);

struct StandardDefaults {
  StandardDefaultTablesRecord Tables;
  int StandardTablesReady;  // 1 once CndC, OptD and Stirrup hold defaults
  int RebarTablesReady;     // 1 once Rebar holds defaults
};

// Zero-fills the tables and clears both ready flags (the state of a new document object).
void ClearStandardDefaults(StandardDefaults& d);

// Builds the CndC, OptD and Stirrup tables from the record initialisers (InitCndC,
// InitOptD with both pages, InitStirrupCond) with DesignCond.BodyStandard set to each
// standard in turn; BodyStandard is restored.  Sets StandardTablesReady.
void InitStandardDefaults(StandardDefaults& d);

// Builds the Rebar table with InitRebarArrange the same way; the anchorage lengths of each
// row follow the allowables of a new design of that standard (InitAllowStress with its first
// strength column), whatever the working AllowStress holds, which is restored.  Sets
// RebarTablesReady.
void InitStandardTables(StandardDefaults& d);

// Gives every Rebar row whose 13 anchorage lengths are all zero (a defaults file written while
// they were unset) the lengths InitStandardTables would give it; other rows are untouched.
void FillUnsetAnchorLengths(StandardDefaults& d);

// Copies the defaults of the current body standard into the working records: optD whole
// unless keepOptions is non-zero, the default-bearing fields of cndC (CopyCndCDefaults),
// StirrupCond whole; when the box shape has been entered the default bending and shear check
// positions are recomputed into cndC.  Sets StandardTablesReady.  A body standard outside
// 0..4 takes the set of standard 0.
void ApplyStandardDefaults(StandardDefaults& d, int keepOptions);

// Unless keepRebar is non-zero, copies the Rebar entry of the current body standard whole into
// RebarArrange.  Sets RebarTablesReady.
void ApplyRebarDefaults(StandardDefaults& d, int keepRebar);

// The table row of the current body standard (0..4; an unknown standard gives 0).
int CurrentStandardRow();

}  // namespace vek
