#include "app/BoxInputRouting.h"

#include <vector>

#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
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
    SetCommandHandler(entry.id, [run = entry.run](CMainFrame& frame) {
      BoxDialogHost host;
      host.doc = &frame.Document().Core();
      host.postCommand = [&frame](int id) { frame.PostCommand(id); };
      host.hasPath = !frame.Document().PathName().empty();
      run(host);
    });
  }
}

}  // namespace vek
