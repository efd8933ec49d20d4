#include "app/BoxInputRouting.h"

#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandHandlers.h"
#include "dialogs/box/BoxInputCommands.h"

namespace vek {

void InstallBoxInputCommands() {
  for (const BoxCommandEntry& entry : BoxInputCommandTable()) {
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
