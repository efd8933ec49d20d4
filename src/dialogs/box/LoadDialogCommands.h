// The command handlers of the load input dialogs (荷重 menu) and the menu-command numbers of
// the loads chain they post.  The numbers are the main window's (app/CommandIds.h); a test of
// the application keeps the two in step.
#pragma once

#include <vector>

#include "dialogs/box/BoxInputCommands.h"

namespace vek {

namespace boxcmd {
constexpr int kLoadCase = 32780;
constexpr int kOuterWater = 32796;
constexpr int kInnerWater = 32797;
constexpr int kLiveLoad = 32791;
constexpr int kArbDeadLoad = 32799;
constexpr int kTempLoad = 32772;
}  // namespace boxcmd

// Every load input command built so far, with its handler.
const std::vector<BoxCommandEntry>& LoadInputCommandTable();

// The handlers; each returns the dialog's end code.
int RunLoadCaseCommand(const BoxDialogHost& host);
int RunOuterWaterCommand(const BoxDialogHost& host);
int RunInnerWaterCommand(const BoxDialogHost& host);
int RunTemperatureCommand(const BoxDialogHost& host);
int RunLiveLoadCommand(const BoxDialogHost& host);

}  // namespace vek
