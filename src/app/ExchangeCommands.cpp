/*
 * Registers the export and import menu commands. Each runs its dialog modally without a parent
 * window, and only the import dialog is given the frame document's core data.
 */
#include "app/ExchangeCommands.h"

#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "dialogs/exchange/CExportDlg.h"
#include "dialogs/exchange/CImportDlg.h"

namespace vek {

void InstallExchangeCommands() {
  SetCommandHandler(kCmdExport, [](CMainFrame&) {
    CExportDlg dlg(nullptr);
    dlg.RunModal();
  });
  SetCommandHandler(kCmdImport, [](CMainFrame& frame) {
    CImportDlg dlg(nullptr, &frame.Document().Core());
    dlg.RunModal();
  });
}

}  // namespace vek
