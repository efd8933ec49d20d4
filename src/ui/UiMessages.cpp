#include "ui/UiMessages.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Profile.h"

namespace vek {

bool EnterActsAsTab() { return GetProfileInt("Ini", "enterbutton", 0) == 1; }

std::string FieldRangeHint(const Dialog& dlg) {
  for (const Dialog* d = &dlg; d; d = d->Parent()) {
    if (!d->HasStatusLine()) continue;
    const std::string hint = d->StatusText();
    return hint.find("範囲") != std::string::npos ? hint : std::string();
  }
  return std::string();
}

void ShowNegativeRefused(Dialog& dlg, const std::string& message, const std::string& caption) {
  Dialog* dialog = &dlg;
  // After the key: a message box inside the key's handling would take the focus from the
  // field while it is still handling the key.
  dialog->PostCall([dialog, message, caption] {
    if (dialog->HasEnded()) return;
    ShowMessageBox(message, caption.empty() ? std::string("範囲外") : caption, kBoxOk | kBoxIconWarning, dialog);
  });
}

}  // namespace vek
