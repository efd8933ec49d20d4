#include "app/file/ProjectReset.h"

#include "model/ResetInput.h"

namespace vek {

namespace {

// The settings of the reset under way: the model's reset calls plain functions for the
// document's default tables, and these hand the call on to the settings' hooks.
const ResetSettings* gSettings = nullptr;

int ApplyStandardHook() {
  if (!gSettings || !gSettings->ApplyStandardDefaults) return 0;
  gSettings->ApplyStandardDefaults();
  return 1;
}

int ApplyRebarHook() {
  if (!gSettings || !gSettings->ApplyRebarDefaults) return 0;
  gSettings->ApplyRebarDefaults();
  return 1;
}

}  // namespace

void ResetProjectRecords(const ResetSettings& settings, OutputSettingsRecord& output) {
  static const StandardDefaultsHooks kHooks = {&ApplyStandardHook, &ApplyRebarHook};
  const ResetSettings* outer = gSettings;
  gSettings = &settings;
  ResetAllInput(settings.AllowedUnitSystems, &kHooks);
  gSettings = outer;
  ResetOutputSettings(output);
}

}  // namespace vek
