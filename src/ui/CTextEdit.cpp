/*
 * Mirrors an edit control's text in text_ and enforces a byte limit on typed characters. While
 * editing, the window is the source: ReadText copies its text on each change, before a typed
 * character is judged, and when the focus leaves, where leading spaces are also stripped and
 * written back. SetText and SetTextValue go the other way, and Attach pushes text stored before
 * attaching. Enter and Esc become commands posted to the dialog, or first close a combo box's open
 * list.
 */
#include "ui/CTextEdit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/Encoding.h"
#include "platform/gui/MessageBox.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// Bytes of the CP932 text between character positions [start, end) of the text as shown
// (positions count characters, as the edit control does).
std::size_t BytesBetween(const std::string& cp932, int start, int end) {
  // Example: "aあb" with positions [1, 2) gives 2 bytes; a lead byte in the last position counts as
  // one byte.
  std::size_t bytes = 0;
  int index = 0;
  for (std::size_t i = 0; i < cp932.size(); ++index) {
    std::size_t len = (IsLeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size()) ? 2 : 1;
    if (index >= start && index < end) bytes += len;
    i += len;
  }
  return bytes;
}

}  // namespace

void CTextEdit::Attach(Dialog& dlg, int id) {
  ControlHandler::Attach(dlg, id);
  attached_ = true;
  comboParent_ = dlg.ItemKind(id) == ControlKind::ComboEdit;
  // Text set before Attach is shown now, since SetText only writes to the window once dialog_ is
  // set.
  if (!text_.empty()) dlg.SetItemText(id, text_);
}

void CTextEdit::SetText(const char* text, const char* format, int) {
  text_ = text ? text : "";
  limit_ = 0;
  if (format) {
    if (const char* pct = std::strchr(format, '%')) {
      const char* s = std::strchr(pct, 's');
      // "%s" gives atoi("") = 0 and "%-20s" gives -20, which the clamp below turns into 0: no
      // limit.
      if (s) limit_ = std::atoi(std::string(pct + 1, s).c_str());
    }
  }
  if (limit_ < 0) limit_ = 0;
  if (dialog_) dialog_->SetItemText(id_, text_);
}

void CTextEdit::SetTextValue(const char* text, int show) {
  text_ = text ? text : "";
  if (show && dialog_) dialog_->SetItemText(id_, text_);
}

int CTextEdit::CheckLength(const char* report) {
  // Counts the bytes of text_ as last read or stored.
  if (limit_ <= 0 || static_cast<int>(ByteLength(text_)) <= limit_) return 1;
  if (report) {
    char message[128];
    std::snprintf(message, sizeof message, "文字列を %d 文字以内で入力してください。", limit_);
    ShowMessageBox(message, "", kBoxOk | kBoxIconWarning, dialog_);
  }
  return 0;
}

void CTextEdit::ReadText() {
  if (dialog_) text_ = dialog_->ItemText(id_);
}

void CTextEdit::OnTextChanged() { ReadText(); }

bool CTextEdit::OnChar(unsigned code) {
  // Returning true lets the character through.
  if (code < 0x20 || limit_ <= 0) return true;  // Backspace and control characters
  ReadText();
  int s = 0, e = 0;
  dialog_->ItemSelection(id_, s, e);
  std::size_t n = ByteLength(text_) - BytesBetween(text_, s, e);  // the selection is replaced
  // A code above 0xFF is taken as a two-byte character. With limit 10 and 9 bytes and no
  // selection, a one-byte character fits (10) and a two-byte one does not (11).
  std::size_t bytes = code > 0xFF ? 2 : 1;
  return n + bytes <= static_cast<std::size_t>(limit_);
}

int CTextEdit::OnKeyDown(int key, int) {
  // Only a combo box's edit part can have an open list.
  bool dropped = attached_ && comboParent_ && dialog_->IsListDropped(id_);
  if (key == kKeyReturn) {
    if (dropped) {
      dialog_->DropList(id_, false);
      return 0;
    }
    if (EnterActsAsTab()) return kKeyTab;
    // The loop stops after the first dialog, so the command goes to dialog_ only.
    for (Dialog* d = dialog_; d; d = d->Parent()) {
      int def = d->DefaultId() ? d->DefaultId() : kIdOk;  // a dialog without one answers OK
      d->PostMessage(kMsgCommand, MakeLong(def, kNotifyClicked), 0);
      break;
    }
    return 0;
  }
  if (key == kKeyEscape) {
    if (dropped)
      dialog_->DropList(id_, false);
    else
      dialog_->PostMessage(kMsgCommand, MakeLong(kIdCancel, kNotifyClicked), 0);
    return 0;
  }
  // Up and Down open a closed list; in an open list they pass on to it.
  if ((key == kKeyUp || key == kKeyDown) && attached_ && comboParent_ && !dropped) {
    dialog_->DropList(id_, true);
    return 0;
  }
  return key;
}

void CTextEdit::OnSetFocus(const FocusChange& from) {
  dialog_->SetItemSelection(id_, 0, -1);
  // A hint is sent only when the focus came from some other place.
  if (from.place != FocusPlace::None)
    dialog_->SendMessage(UM_FOCUSHINT, static_cast<std::uintptr_t>(id_), from.otherId & 0xFFFF);
}

void CTextEdit::OnKillFocus(const FocusChange& to) {
  ReadText();
  // Only leading ASCII spaces go; trailing ones stay, and all spaces give an empty text.
  std::size_t first = text_.find_first_not_of(' ');
  text_ = first == std::string::npos ? std::string() : text_.substr(first);
  dialog_->SetItemText(id_, text_);
  if (to.place == FocusPlace::None) dialog_->SetItemSelection(id_, 0, -1);
}

}  // namespace vek
