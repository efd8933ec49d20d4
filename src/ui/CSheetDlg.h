// A dialog page hosted by a CTabSheetCtrl.  It hands OK and Cancel on to the dialog that
// holds the tab control and lets the tab control see keys first (Ctrl+Tab).  Its template
// must have the kDialogChild style; its parent is the dialog that holds the tab control.
#pragma once

#include "ui/CBaseDlg.h"

namespace vek {

class CTabSheetCtrl;

class CSheetDlg : public CBaseDlg {
 public:
  CSheetDlg(const DialogTemplate& tmpl, Dialog* parent);

  CTabSheetCtrl* OwningTab() const { return tab_; }
  void SetOwningTab(CTabSheetCtrl* tab) { tab_ = tab; }

 protected:
  // OK and Cancel clicked in the page are posted unchanged to the parent dialog.
  void OnCommand(int id, int code) override;
  // Enter on a focused button other than a radio button posts that button's command to the
  // page; other keys go to the owning tab control first (Ctrl+Tab, Enter as Tab).
  int PreTranslateKey(int focusId, int key, int modifiers) override;

 private:
  CTabSheetCtrl* tab_ = nullptr;
};

}  // namespace vek
