// The base of every dialog of the program: a dialog that keeps its initial size as its
// minimum, re-places its controls by anchor type when its size changes, and reports a field
// error (message box, then the focus to the faulty control).
#pragma once

#include <string>

#include "platform/gui/Dialog.h"

namespace vek {

// Anchor types of AnchorItem: how a control follows the change (dx, dy) of the client size.
//   1 moves with the right edge          2 moves with the bottom edge
//   3 moves with the bottom-right corner 4 stays centred (dx/2), moves with the bottom
//   5 grows in both directions           6 grows in width
//   7 grows in width, moves with bottom  8 grows in height
//   9 moves with the right edge, grows in height; any other type: the initial rectangle.
// The result is then cut to maxWidth and maxHeight (9999: no limit) from its left/top edge.
Rect AnchoredRect(const Rect& initial, int type, int dx, int dy, int maxWidth, int maxHeight);

class CBaseDlg : public Dialog {
 public:
  CBaseDlg(const DialogTemplate& tmpl, Dialog* parent);

  // Stores a field error: the control id, a kind and value for the dialog's own use, and
  // the caption and text of the message.
  void SetFieldError(int id, int kind, int value, const std::string& caption, const std::string& text);
  // The same without kind and value (both 0), for dialogs that built the text themselves.
  void SetFieldError(int id, const std::string& caption, const std::string& text) {
    SetFieldError(id, 0, 0, caption, text);
  }
  // Shows the stored error (OK box owned by the dialog); then, when the dialog has a
  // control with the stored id, moves the focus to it.
  void ShowFieldError();
  int FieldErrorId() const { return errorId_; }
  int FieldErrorKind() const { return errorKind_; }
  int FieldErrorValue() const { return errorValue_; }

  // Builds the text of a field message of a kind from two integers into out; the base
  // leaves out unchanged.
  virtual void FormatFieldMessage(int kind, int a, int b, std::string& out);

  Rect GetItemRect(int id) const { return ItemRect(id); }
  // A page's (or other child dialog's) rectangle in this dialog's client coordinates.
  Rect GetChildRect(const Dialog& child) const { return child.ChildRect(); }
  // The dialog's font (face as the template names it, height in pixels).
  Font GetDialogLogFont() const { return DialogFont(); }
  // 0 (and nothing done) when the control's state already equals enable, else 1.
  int EnableItem(int id, int enable);
  int ShowItem(int id, int show);

  // Re-places control id (or a page dialog) from its initial rectangle; returns the new
  // rectangle.  Does nothing (returns initial) before OnInitDialog has run.
  Rect AnchorItem(int id, const Rect& initial, int type, int maxWidth = 9999, int maxHeight = 9999);
  Rect AnchorWindow(Dialog& child, const Rect& initial, int type, int maxWidth = 9999, int maxHeight = 9999);

  Size GetFullScreenSize() const { return FullScreenSize(); }
  bool IsInitialised() const { return initialised_; }
  Rect InitialClientRect() const { return initialClient_; }
  Rect InitialWindowRect() const { return initialWindow_; }
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }

 protected:
  // Records the initial client and window rectangles and makes the initial size the
  // minimum.  Derived dialogs call it first.
  void OnInitDialog() override;
  // Stores the new client size; derived dialogs call it before anchoring.
  void OnSize(int width, int height) override;

 private:
  std::string errorText_;
  std::string errorCaption_;
  int errorId_ = 0;
  int errorKind_ = 0;
  int errorValue_ = 0;
  Rect initialClient_;
  Rect initialWindow_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  bool initialised_ = false;
};

}  // namespace vek
