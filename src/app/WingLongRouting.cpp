#include "app/WingLongRouting.h"

#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "dialogs/wing_long/LongCommands.h"
#include "dialogs/wing_long/WingCommands.h"

namespace vek {

namespace {

BoxDialogHost HostOf(CMainFrame& frame) {
  BoxDialogHost host;
  host.doc = &frame.Document().Core();
  host.postCommand = [&frame](int id) { frame.PostCommand(id); };
  host.hasPath = !frame.Document().PathName().empty();
  return host;
}

}  // namespace

void InstallWingLongCommands() {
  SetCommandHandler(kCmdWingCond, [](CMainFrame& frame) {
    // A failed wing check names the wing to open on; the request is used once.
    const int wing = frame.ErrorFocus();
    frame.ClearErrorFocus();
    RunWingCondCommand(HostOf(frame), wing);
  });
  SetCommandHandler(kCmdWingShape, [](CMainFrame& frame) {
    const int wing = frame.ErrorFocus();
    frame.ClearErrorFocus();
    RunWingShapeCommand(HostOf(frame), wing);
  });
  SetCommandHandler(kCmdWingAllow, [](CMainFrame& frame) { RunWingAllowCommand(HostOf(frame)); });
  SetCommandHandler(kCmdWingWind, [](CMainFrame& frame) {
    const int wing = frame.ErrorFocus();
    frame.ClearErrorFocus();
    RunWingWindCommand(HostOf(frame), wing);
  });
  SetCommandHandler(kCmdWingSections, [](CMainFrame& frame) {
    const int wing = frame.ErrorFocus();
    frame.ClearErrorFocus();
    RunWingSectionCommand(HostOf(frame), wing);
  });
  SetCommandHandler(kCmdWingRebar, [](CMainFrame& frame) { RunWingRebarCommand(HostOf(frame)); });
  const int results[] = {kCmdWingResultNormal, kCmdWingResultWind, kCmdWingResultArb, kCmdWingResultCorner};
  for (int mode = 0; mode < 4; ++mode)
    SetCommandHandler(results[mode], [mode](CMainFrame&) { RunWingStressCommand(mode); });
  const int used[] = {kCmdWingUsedNormal, kCmdWingUsedWind, kCmdWingUsedArb, kCmdWingUsedCorner};
  for (int mode = 0; mode < 4; ++mode)
    SetCommandHandler(used[mode], [mode](CMainFrame& frame) { RunWingUsedRebarCommand(HostOf(frame), mode); });
  SetCommandHandler(kCmdLongCond, [](CMainFrame& frame) { RunLongCondCommand(HostOf(frame)); });
  SetCommandHandler(kCmdLongLoad, [](CMainFrame& frame) { RunLongLoadCommand(HostOf(frame)); });
  SetCommandHandler(kCmdLongRebar, [](CMainFrame& frame) { RunLongRebarCommand(HostOf(frame)); });
  SetCommandHandler(kCmdLongResult, [](CMainFrame&) { RunLongResultCommand(); });
}

}  // namespace vek
