#include "ui/CNotifyCombo.h"

namespace vek {

void CNotifyCombo::Attach(Dialog& dlg, int id) {
  CHintComboBox::Attach(dlg, id);
  edit_.Bind(dlg, id);
}

int CNotifyCombo::OnKeyDown(int key, int modifiers) {
  if (key == kKeyReturn && dialog_->IsListDropped(id_)) return key;  // Enter chooses the item
  // The edit part sees the key first: Tab and Enter check its range before Enter may turn
  // into Tab, and Esc and Enter reach the dialog as Cancel and OK.
  return edit_.OnKeyDown(key, modifiers);
}

bool CNotifyCombo::OnChar(unsigned code) { return edit_.OnChar(code); }

void CNotifyCombo::OnKillFocus(const FocusChange& to) { edit_.OnKillFocus(to); }

void CNotifyCombo::OnTextChanged() { edit_.OnTextChanged(); }

void CNotifyCombo::OnEnable(bool enabled) { edit_.OnEnable(enabled); }

}  // namespace vek
