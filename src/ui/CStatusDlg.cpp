#include "ui/CStatusDlg.h"

#include "ui/UiMessages.h"

namespace vek {

CStatusDlg::CStatusDlg(const DialogTemplate& tmpl, Dialog* parent) : CBaseDlg(tmpl, parent) {
  hints_[kIdOk] = kHintOk;
  hints_[kIdCancel] = kHintCancel;
}

void CStatusDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  // The bar's height is at least the dialog font's height (8 y dialog units).
  Rect unit = DialogUnitsToPixels(0, 0, 0, 8);
  CreateStatusLine(unit.Height());
}

void CStatusDlg::SetHintText(const char* text, int, int) { SetStatusText(text ? text : ""); }

std::string CStatusDlg::FocusHintText(int id, std::intptr_t lParam) {
  auto it = hints_.find(id);
  if (it != hints_.end()) return it->second;
  // A tab control sends the index of its current (or new) tab.
  if (HasItem(id) && ItemKind(id) == ControlKind::TabControl && lParam >= 0 && lParam < TabCount(id))
    return TabText(id, static_cast<int>(lParam)) + kHintTabSuffix;
  return std::string();
}

std::intptr_t CStatusDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_FOCUSHINT) {
    SetHintText(FocusHintText(static_cast<int>(wParam), lParam).c_str(), 255, 0);
    return 0;
  }
  return CBaseDlg::OnMessage(msg, wParam, lParam);
}

}  // namespace vek
