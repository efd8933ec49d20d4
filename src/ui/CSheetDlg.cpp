/*
 * Routes a tab page's OK and Cancel clicks to its parent dialog and filters its keys: Enter on a
 * focused button or check box is posted to the page as a click, and other keys go to the owning
 * tab control.
 */
#include "ui/CSheetDlg.h"

#include "ui/CTabSheetCtrl.h"

namespace vek {

CSheetDlg::CSheetDlg(const DialogTemplate& tmpl, Dialog* parent) : CBaseDlg(tmpl, parent) {}

void CSheetDlg::OnCommand(int id, int code) {
  if (code == kNotifyClicked && (id == kIdOk || id == kIdCancel) && Parent()) {
    Parent()->PostMessage(kMsgCommand, MakeLong(id, code), 0);
    return;
  }
  CBaseDlg::OnCommand(id, code);
}

int CSheetDlg::PreTranslateKey(int focusId, int key, int modifiers) {
  // Before SetOwningTab, keys pass unchanged.
  if (!tab_) return key;
  if (key == kKeyReturn && HasItem(focusId)) {
    ControlKind kind = ItemKind(focusId);
    if (kind == ControlKind::PushButton || kind == ControlKind::DefaultButton || kind == ControlKind::CheckBox) {
      PostMessage(kMsgCommand, MakeLong(focusId, kNotifyClicked), 0);
      return 0;
    }
  }
  return tab_->PreTranslateKey(key, modifiers);
}

}  // namespace vek
