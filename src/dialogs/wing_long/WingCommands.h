// The wing-wall and longitudinal input commands: the menu-command numbers their dialogs post
// (the main window's numbers, app/CommandIds.h) and the handlers that copy the records into
// a dialog, run it and copy them back only on OK.
#pragma once

#include <vector>

#include "dialogs/box/BoxInputCommands.h"

namespace vek {

namespace wingcmd {
constexpr int kCond = 32833;
constexpr int kShape = 32831;
constexpr int kAllow = 32834;
constexpr int kSections = 32837;
constexpr int kWind = 32781;
constexpr int kRebar = 32813;
}  // namespace wingcmd

// Wing design conditions; initialTab is the wing shown first (-1: wing 0).  On OK the check
// sections beyond a lowered count lose their distances and arbitrary forces, and the used
// rebar of the wings is cleared when a count (or, for NEXCO wings, the corner check)
// changed.
int RunWingCondCommand(const BoxDialogHost& host, int initialTab);

// Wing shapes; initialTab as above.  On OK every wing switched off gets its check sections
// reset; a NEXCO wing left on has its haunch-end section at its haunch length.
int RunWingShapeCommand(const BoxDialogHost& host, int initialTab);

// Wing allowable stresses (one record for all wings).
int RunWingAllowCommand(const BoxDialogHost& host);

// Wind and collision loads of the NEXCO wings; initialTab as for the check sections.
int RunWingWindCommand(const BoxDialogHost& host, int initialTab);

// Arbitrary check sections; initialTab as above (wing 0 when not every wing has a tab).
int RunWingSectionCommand(const BoxDialogHost& host, int initialTab);

// Reinforcement of the box side wall behind the wings that ask for it; the four records go
// back only on OK.
int RunWingRebarCommand(const BoxDialogHost& host);

// The bars used at the wing check sections in mode 0 normal, 1 wind and collision, 2
// arbitrary load, 3 corner.  On OK the bars go back and, when they changed, the wings are
// calculated again with them; on Cancel every wing rebar record is as it was before, also
// after an automatic arrangement in the dialog.
int RunWingUsedRebarCommand(const BoxDialogHost& host, int mode);

// The wing bending-stress results in mode 0 normal, 1 wind and collision, 2 arbitrary load,
// 3 corner (display only).
int RunWingStressCommand(int mode);

}  // namespace vek
