// A combo box whose edit part is a numeric edit: focus hints with the combo's id, the
// edit's key filter and range colour (red while out of range), and Enter and Esc in the
// edit closing the dialog through OK and Cancel.
#pragma once

#include "ui/CHintControl.h"
#include "ui/CNumEdit.h"

namespace vek {

class CNotifyCombo : public CHintComboBox {
 public:
  // Attaches to the combo box id of dlg (kind ComboEdit); Edit() is then bound to its edit
  // part.  Set the edit's value and range through Edit().
  void Attach(Dialog& dlg, int id);
  CNumEdit& Edit() { return edit_; }

  int OnKeyDown(int key, int modifiers) override;
  bool OnChar(unsigned code) override;
  void OnKillFocus(const FocusChange& to) override;
  void OnTextChanged() override;
  void OnEnable(bool enabled) override;

 private:
  CNumEdit edit_;
};

}  // namespace vek
