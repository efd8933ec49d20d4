#include "ui/CHintControl.h"

#include "ui/UiMessages.h"

namespace vek {

void CHintControl::OnSetFocus(const FocusChange&) {
  dialog_->SendMessage(UM_FOCUSHINT, static_cast<std::uintptr_t>(id_), 0);
}

int CHintButton::OnKeyDown(int key, int) {
  if (key == kKeyReturn && id_ != kIdOk && id_ != kIdCancel && EnterActsAsTab()) return kKeyTab;
  return key;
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
  if (key == kKeyReturn && EnterActsAsTab()) return kKeyTab;
  if (key == kKeySpace) dialog_->PostCall([this] { Refresh(); });  // after the key toggled it
  return CHintButton::OnKeyDown(key, modifiers);
}

bool CColorCheck::OnMouseDown(Point) {
  dialog_->PostCall([this] { Refresh(); });  // after the click has toggled the box
  return false;
}

int CHintComboBox::OnKeyDown(int key, int) {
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
