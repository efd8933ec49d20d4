// The text field of the input dialogs for names and titles.  It keeps a byte limit taken
// from a "%Ns" format and refuses a typed character that would take the CP932 text past it
// (a two-byte character needs two free bytes, so a character is never split); reports a
// text made too long otherwise (pasted) when asked (CheckLength); turns Enter and Esc into
// the dialog's default and Cancel commands (Enter into Tab when the profile asks for it);
// and sends focus hints.
#pragma once

#include <string>

#include "platform/gui/Dialog.h"

namespace vek {

class CTextEdit : public ControlHandler {
 public:
  // Attaches to the edit (or the edit part of a combo box) id of dlg.
  void Attach(Dialog& dlg, int id);

  // Stores text and takes the limit from format: the number between '%' and the first 's'
  // after it ("%50s" gives 50).  The text is not shortened here.  flag has no effect.
  void SetText(const char* text, const char* format, int flag = 0);
  // Stores text, and puts it in the window when show is non-zero.
  void SetTextValue(const char* text, int show = 1);
  const std::string& GetText() const { return text_; }
  // The stored text (valid until the text changes).
  const char* GetString() const { return text_.c_str(); }
  int Limit() const { return limit_; }

  // 1 when the text's length in bytes is within the limit; otherwise 0, after showing
  // "文字列を %d 文字以内で入力してください。" when report is not null.
  int CheckLength(const char* report);

  int OnKeyDown(int key, int modifiers) override;
  bool OnChar(unsigned code) override;
  void OnSetFocus(const FocusChange& from) override;
  void OnKillFocus(const FocusChange& to) override;
  void OnTextChanged() override;

 private:
  void ReadText();

  bool attached_ = false;
  bool comboParent_ = false;
  int limit_ = 0;  // 0: no limit set yet
  std::string text_;
};

}  // namespace vek
