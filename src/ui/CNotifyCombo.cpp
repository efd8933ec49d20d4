#include "ui/CNotifyCombo.h"

namespace vek {

void CNotifyCombo::Attach(Dialog& dlg, int id) {
  CHintComboBox::Attach(dlg, id);
  edit_.Bind(dlg, id);
}

int CNotifyCombo::OnKeyDown(int key, int modifiers) {
  if (key == kKeyReturn && dialog_->IsListDropped(id_)) return key;  // Enter chooses the item
  int k = CHintComboBox::OnKeyDown(key, modifiers);
  if (k != key) return k;
  return edit_.OnKeyDown(key, modifiers);
}

bool CNotifyCombo::OnChar(unsigned code) { return edit_.OnChar(code); }

void CNotifyCombo::OnKillFocus(const FocusChange& to) { edit_.OnKillFocus(to); }

void CNotifyCombo::OnTextChanged() { edit_.OnTextChanged(); }

}  // namespace vek
