// The common part of the focus-hint controls: attached to one control of a dialog, it
// sends UM_FOCUSHINT (own id, 0) to the dialog whenever the control takes the focus.
#pragma once

#include "platform/gui/Dialog.h"

namespace vek {

class CHintControl : public ControlHandler {
 public:
  void OnSetFocus(const FocusChange& from) override;
};

// Push button, check box or radio button with focus hints; Enter on a button other than
// OK and Cancel acts as Tab when the profile value "Ini" / "enterbutton" is 1.
class CHintButton : public CHintControl {
 public:
  int OnKeyDown(int key, int modifiers) override;
};

// A check box or radio button whose caption turns blue while it is checked (by click or by
// program).
class CColorCheck : public CHintButton {
 public:
  static constexpr Colour kCheckedColour = Rgb(0, 0, 255);
  // Attaches to the check box or radio button id of dlg and colours its caption at once.
  void Attach(Dialog& dlg, int id);
  // Checks or unchecks the box and recolours its caption.
  void SetCheck(int check);
  int GetCheck() const;
  // Colours the caption after the check state.
  void Refresh();
  int OnKeyDown(int key, int modifiers) override;
  // Every change of the check state (click, key, program, another radio button of the
  // group taking the check) recolours the caption.
  void OnCheckChanged(int check) override;
};

// Drop-down list (or combo box) with focus hints; Enter acts as Tab by profile while the
// list is closed.
class CHintComboBox : public CHintControl {
 public:
  int OnKeyDown(int key, int modifiers) override;
};

// List box with focus hints; Enter acts as Tab by profile.
class CHintListBox : public CHintControl {
 public:
  int OnKeyDown(int key, int modifiers) override;
};

// List view with focus hints and a check box per row (no Enter handling of its own).
class CHintListCtrl : public CHintControl {
 public:
  // Checks (1) or unchecks (0) the box of row item, giving the row a box when it had none.
  void SetCheck(int item, int checked);
  // 1 checked, 0 unchecked, -1 when the row has no box.
  int GetCheck(int item) const;
};

}  // namespace vek
