/*
 * Passes the grid's few dialog calls on to Dialog: control and window lookups, sent and posted
 * messages, button commands and status hints; posting is skipped while the dialog has no window.
 */
#include "ui/CellGridExHost.h"

#include "platform/gui/Dialog.h"

namespace vek::gridhost {

QWidget* ItemWidget(Dialog& dialog, int id) { return dialog.ItemWidget(id); }

QWidget* DialogWindow(Dialog& dialog) { return dialog.Widget(); }

void Send(Dialog& dialog, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  dialog.SendMessage(msg, wParam, lParam);
}

void Post(Dialog& dialog, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // A post to a dialog whose window does not exist yet, or no longer does, is dropped.
  if (dialog.IsCreated()) dialog.PostMessage(msg, wParam, lParam);
}

void PostCommand(Dialog& dialog, int id) {
  Post(dialog, kMsgCommand, MakeLong(id, kNotifyClicked), 0);
}

void ShowHint(Dialog& dialog, const std::string& text) {
  // Walks up the parent chain and writes only to the first status line found.
  for (Dialog* d = &dialog; d; d = d->Parent()) {
    if (!d->HasStatusLine()) continue;
    d->SetStatusText(text);
    return;
  }
}

}  // namespace vek::gridhost
