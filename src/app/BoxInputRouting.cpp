/*
 * Joins the command tables of the box input, load, check, result and record-sheet dialogs into one
 * list, in that order. For each entry it installs a frame handler that builds a BoxDialogHost over
 * the frame's document and runs the entry's dialog with it. The host lets a dialog post further
 * commands, and lets it report a refused field so that the posted command reopens on that field.
 */
#include "app/BoxInputRouting.h"

#include <memory>
#include <vector>

#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CalcCommands.h"
#include "app/CommandHandlers.h"
#include "dialogs/box/BoxInputCommands.h"
#include "dialogs/box/CheckDialogCommands.h"
#include "dialogs/box/LoadDialogCommands.h"
#include "dialogs/recordsheet/RecordSheetDlgs.h"
#include "dialogs/results/ResultCommands.h"

namespace vek {

void InstallBoxInputCommands() {
  std::vector<BoxCommandEntry> entries = BoxInputCommandTable();
  const std::vector<BoxCommandEntry>& loads = LoadInputCommandTable();
  entries.insert(entries.end(), loads.begin(), loads.end());
  const std::vector<BoxCommandEntry>& checks = CheckInputCommandTable();
  entries.insert(entries.end(), checks.begin(), checks.end());
  const std::vector<BoxCommandEntry>& results = ResultCommandTable();
  entries.insert(entries.end(), results.begin(), results.end());
  const std::vector<BoxCommandEntry>& sheet = RecordSheetCommandTable();
  entries.insert(entries.end(), sheet.begin(), sheet.end());
  for (const BoxCommandEntry& entry : entries) {
    // id and run are captured by copy because entries is local and is gone once this function
    // returns.
    SetCommandHandler(entry.id, [id = entry.id, run = entry.run](CMainFrame& frame) {
      // A calculation refused for this dialog's input goes on once the dialog ends with OK;
      // 前 and 次, which also store, post their neighbour instead.
      const int resume = TakeCalculationAfter(id);
      // The flag is shared with the postCommand function, so after run returns the handler can
      // tell whether the dialog posted a neighbour command.
      auto neighbour = std::make_shared<bool>(false);
      BoxDialogHost host;
      host.doc = &frame.Document().Core();
      host.postCommand = [&frame, neighbour](int command) {
        *neighbour = true;
        frame.PostCommand(command);
      };
      host.hasPath = !frame.Document().PathName().empty();
      // A field noted through postRefused under this id is taken up here, so the dialog opens
      // focused on it.
      host.focus = TakeRefusedField(id, &host.focusHint);
      host.postRefused = [&frame](int command, const FieldFocus& focus) {
        NoteRefusedField(command, focus);
        frame.PostCommand(command);
      };
      // A waiting calculation is posted only when the dialog ended with OK, one is pending
      // (non-zero) and no neighbour was posted; otherwise two commands would be queued.
      if (run(host) == kIdOk && resume && !*neighbour) frame.PostCommand(resume);
    });
  }
}

}  // namespace vek
