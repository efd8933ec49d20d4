// The command handlers of the check-condition dialogs (条件 menu): the stress-check method
// (with its option dialogs and position editors), the moment shifts and rigid zones, and the
// anchorage positions; and of the arbitrary dead loads (荷重 menu).
#pragma once

#include <vector>

#include "dialogs/box/BoxInputCommands.h"

namespace vek {

namespace boxcmd {
constexpr int kRigidZone = 32777;
constexpr int kMomentShift = 32801;
}  // namespace boxcmd

// Every check-condition command built so far, with its handler.
const std::vector<BoxCommandEntry>& CheckInputCommandTable();

int RunCheckMethodCommand(const BoxDialogHost& host);
int RunMomentShiftCommand(const BoxDialogHost& host);
int RunRigidZoneCommand(const BoxDialogHost& host);
int RunAnchorCondCommand(const BoxDialogHost& host);
int RunArbDeadLoadCommand(const BoxDialogHost& host);

}  // namespace vek
