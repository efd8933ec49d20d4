// Reset of every input record of a design to the state of a new document: the first step of
// New and of Open (an opened project is then read over the reset records, so whatever an older
// file lacks keeps its reset value).
#pragma once

namespace vek {

// The document's per-standard default tables, when it has them.  Each hook copies the tables
// of the current body standard into the working records and returns 1, or returns 0 when its
// tables are not ready, in which case the built-in initialisers run instead.
struct StandardDefaultsHooks {
  int (*ApplyStandardDefaults)();  // cndC, optD and StirrupCond
  int (*ApplyRebarDefaults)();     // RebarArrange
};

// Resets every input record in a fixed order (later initialisers read earlier records: the
// direct foundation the unit weights, the wing records the box dimensions and rebar), clears
// the used-rebar records, the design-record sheet, all seven result flags and the imported
// data (section forces, frame values and skew loads of the sibling program).  allowedUnits is
// the application's setting of the allowed unit systems (0 SI only, 1 conventional only,
// 2 both).  hooks may be null: the built-in defaults are used.  The document's own output
// settings are not part of the input and are reset by the document.
void ResetAllInput(int allowedUnits, const StandardDefaultsHooks* hooks = nullptr);

}  // namespace vek
