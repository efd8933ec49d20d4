// The reset of every input record of a project: what a new document holds, and what a project
// file is read over, so that every item an older file lacks keeps its reset value.
#pragma once

#include <functional>

#include "model/DocumentCore.h"

namespace vek {

// What the reset takes from the document and the application.
struct ResetSettings {
  // Unit systems the application allows: 0 SI only, 1 conventional only, 2 both.
  int AllowedUnitSystems = 2;
  // The document's per-standard default tables.  When set, they replace the built-in defaults
  // of the check method and options (ApplyStandardDefaults) and of the rebar arrangement
  // (ApplyRebarDefaults) at their step of the reset; when empty the built-in defaults apply.
  std::function<void()> ApplyStandardDefaults;
  std::function<void()> ApplyRebarDefaults;
};

// Resets every input record in the fixed order of a new document: design conditions, box
// dimensions and ground, materials, check method and options, rebar arrangement, loads, wing
// walls, used rebar, longitudinal data, output settings, approach slabs, stirrups, result
// flags, frame changes, wheel loads, record sheet, silo, direct foundation, anchorage and the
// imported forces.  Unlike the imported forces' own reset it also clears SkewLoad and
// ImportFrame, so no data of an earlier project survives into a new or opened one.
void ResetProjectRecords(const ResetSettings& settings, OutputSettingsRecord& output);

}  // namespace vek
