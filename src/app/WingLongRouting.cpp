#include "app/WingLongRouting.h"

#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CalcCommands.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "dialogs/wing_long/LongCommands.h"
#include "dialogs/wing_long/WingCommands.h"

namespace vek {

namespace {

// The host of the dialog of command: a refused calculation may name the field it opens on.
// The wing a refusal named serves the dialog it opened (its handler reads it first) and no
// other: a dialog opened later from the menu opens as it always does.
BoxDialogHost HostOf(CMainFrame& frame, int command) {
  frame.ClearErrorFocus();
  BoxDialogHost host;
  host.doc = &frame.Document().Core();
  host.postCommand = [&frame](int id) { frame.PostCommand(id); };
  host.hasPath = !frame.Document().PathName().empty();
  host.focus = TakeRefusedField(command, &host.focusHint);
  return host;
}

}  // namespace

void InstallWingLongCommands() {
  SetCommandHandler(kCmdWingCond, [](CMainFrame& frame) {
    // A failed wing check names the wing to open on; the request is used once.
    const int wing = frame.ErrorFocus();
    frame.ClearErrorFocus();
    RunWingCondCommand(HostOf(frame, kCmdWingCond), wing);
  });
  SetCommandHandler(kCmdWingShape, [](CMainFrame& frame) {
    const int wing = frame.ErrorFocus();
    frame.ClearErrorFocus();
    RunWingShapeCommand(HostOf(frame, kCmdWingShape), wing);
  });
  SetCommandHandler(kCmdWingAllow, [](CMainFrame& frame) { RunWingAllowCommand(HostOf(frame, kCmdWingAllow)); });
  SetCommandHandler(kCmdWingWind, [](CMainFrame& frame) {
    const int wing = frame.ErrorFocus();
    frame.ClearErrorFocus();
    RunWingWindCommand(HostOf(frame, kCmdWingWind), wing);
  });
  SetCommandHandler(kCmdWingSections, [](CMainFrame& frame) {
    const int wing = frame.ErrorFocus();
    frame.ClearErrorFocus();
    RunWingSectionCommand(HostOf(frame, kCmdWingSections), wing);
  });
  SetCommandHandler(kCmdWingRebar, [](CMainFrame& frame) { RunWingRebarCommand(HostOf(frame, kCmdWingRebar)); });
  const int results[] = {kCmdWingResultNormal, kCmdWingResultWind, kCmdWingResultArb, kCmdWingResultCorner};
  for (int mode = 0; mode < 4; ++mode)
    SetCommandHandler(results[mode], [mode](CMainFrame&) { RunWingStressCommand(mode); });
  const int used[] = {kCmdWingUsedNormal, kCmdWingUsedWind, kCmdWingUsedArb, kCmdWingUsedCorner};
  for (int mode = 0; mode < 4; ++mode)
    SetCommandHandler(used[mode], [mode, id = used[mode]](CMainFrame& frame) {
      RunWingUsedRebarCommand(HostOf(frame, id), mode);
    });
  SetCommandHandler(kCmdLongCond, [](CMainFrame& frame) { RunLongCondCommand(HostOf(frame, kCmdLongCond)); });
  SetCommandHandler(kCmdLongLoad, [](CMainFrame& frame) { RunLongLoadCommand(HostOf(frame, kCmdLongLoad)); });
  SetCommandHandler(kCmdLongRebar, [](CMainFrame& frame) { RunLongRebarCommand(HostOf(frame, kCmdLongRebar)); });
  SetCommandHandler(kCmdLongResult, [](CMainFrame&) { RunLongResultCommand(); });
}

}  // namespace vek
