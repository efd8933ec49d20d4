/*
 * Handlers attached to dialog controls report focus to the dialog with UM_FOCUSHINT, and they may
 * turn Enter into Tab by returning kKeyTab from OnKeyDown. CColorCheck recolours its caption from
 * the dialog's current check state after every change.
 */
#include "ui/CHintControl.h"

#include "ui/UiMessages.h"

namespace vek {

void CHintControl::OnSetFocus(const FocusChange&) {
  dialog_->SendMessage(UM_FOCUSHINT, static_cast<std::uintptr_t>(id_), 0);
}

int CHintButton::OnKeyDown(int key, int) {
  // OK and Cancel are left out, so Enter still confirms or cancels on them.
  if (key == kKeyReturn && id_ != kIdOk && id_ != kIdCancel && EnterActsAsTab()) return kKeyTab;
  return key;
}

void CColorCheck::Attach(Dialog& dlg, int id) {
  CHintButton::Attach(dlg, id);
  Refresh();
}

void CColorCheck::SetCheck(int check) {
  dialog_->SetItemCheck(id_, check);
  Refresh();
}

int CColorCheck::GetCheck() const { return dialog_->ItemCheck(id_); }

void CColorCheck::Refresh() {
  dialog_->SetItemTextColour(id_, GetCheck() ? kCheckedColour : Rgb(0, 0, 0));
}

int CColorCheck::OnKeyDown(int key, int modifiers) {
  // This test comes before CHintButton's and has no OK/Cancel exclusion.
  if (key == kKeyReturn && EnterActsAsTab()) return kKeyTab;
  return CHintButton::OnKeyDown(key, modifiers);
}

void CColorCheck::OnCheckChanged(int) { Refresh(); }

int CHintComboBox::OnKeyDown(int key, int) {
  // While the list is dropped, Enter reaches the control so it can pick the entry.
  if (key == kKeyReturn && !dialog_->IsListDropped(id_) && EnterActsAsTab()) return kKeyTab;
  return key;
}

int CHintListBox::OnKeyDown(int key, int) {
  if (key == kKeyReturn && EnterActsAsTab()) return kKeyTab;
  return key;
}

void CHintListCtrl::SetCheck(int item, int checked) { dialog_->SetListRowCheck(id_, item, checked); }

int CHintListCtrl::GetCheck(int item) const { return dialog_->ListRowCheck(id_, item); }

}  // namespace vek
