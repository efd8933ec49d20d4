/*
 * Judges typed and pasted text against a cell's printf-like format and forwards keys and committed
 * input-method text to the grid through onKey and onCommit. SetFormat must run first: it parses
 * format_ into width_ and kind_, which FilterChar, FilterPaste and IsAcceptableNumber read. The
 * filters take the text and selection as arguments and return a decision or a new text without
 * touching the widget. The widget ignores mouse events and has no context menu, drag or drop, so
 * text arrives only through keys and the input method.
 */
#include "ui/CellEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>
#include <cstdlib>

namespace vek {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

CCellEdit::CCellEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  setContextMenuPolicy(Qt::NoContextMenu);  // its paste would pass the filter by
  setDragEnabled(false);
  setAcceptDrops(false);
  // Clicks go to the grid, which keeps the editor's caret and selection.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CCellEdit::SetFormat(std::string_view format) {
  format_.assign(format);
  width_ = 0;
  kind_ = 's';
  if (!format_.empty()) {
    size_t i = format_[0] == '+' ? 1 : 0;
    // "6.2lf" gives width 6 and "+8d" gives 8; parsing stops once the width reaches 10000, so at
    // most five digits are read.
    while (i < format_.size() && IsDigit(format_[i]) && width_ < 10000)
      width_ = width_ * 10 + (format_[i++] - '0');
    char last = format_.back();
    // The last character picks the kind: "6.2lf" is 'f', "2d" is 'd', anything else stays 's'.
    if (last == 'd' || last == 'f') kind_ = last;
  }
  // The width limits what is typed or pasted (FilterChar, FilterPaste), never what is shown:
  // a stored number wider than its format still comes up whole for editing.
  setMaxLength(32767);
}

std::string CCellEdit::BuildCandidate(std::string_view text, int selStart, int selEnd,
                                      std::string_view ch) {
  int n = static_cast<int>(text.size());
  // The selection may run either way and is clamped to the text: "1234" with (3, 1) and "9" gives
  // "194".
  int s = std::clamp(std::min(selStart, selEnd), 0, n);
  int e = std::clamp(std::max(selStart, selEnd), 0, n);
  std::string out(text.substr(0, static_cast<size_t>(s)));
  out += ch;
  out += text.substr(static_cast<size_t>(e));
  return out;
}

int CCellEdit::IsAcceptableNumber(std::string_view text) const {
  if (text.empty()) return 1;
  if (format_.empty() || format_.back() == 's') return 1;
  // For numeric formats the width check lives here, so FilterPaste and FilterChar for reals rely
  // on it.
  if (width_ != 0 && static_cast<int>(text.size()) > width_) return 0;
  bool plusOnly = format_[0] == '+';
  size_t point = std::string_view::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (IsDigit(c)) continue;
    // '-' is admitted only as the first character, and never for '+' formats.
    if (c == '-' && i == 0 && !plusOnly) continue;
    if (c == '.' && kind_ != 'd' && point == std::string_view::npos) {
      point = i;
      continue;
    }
    return 0;
  }
  if (kind_ == 'd') return 1;
  size_t formatPoint = format_.find('.');
  if (formatPoint != std::string::npos && point != std::string_view::npos) {
    int decimals = std::atoi(format_.c_str() + formatPoint + 1);
    // atoi stops at the letters, so "6.2lf" allows 2 decimals; "1.234" has its point at 1 and 3
    // decimals, and is refused.
    if (static_cast<int>(text.size() - point - 1) > decimals) return 0;
  }
  return 1;
}

CellCharResult CCellEdit::FilterChar(std::string_view text, int selStart, int selEnd,
                                     std::string_view ch) const {
  CellCharResult r;
  if (ch.empty()) return r;
  int s = std::min(selStart, selEnd), e = std::max(selStart, selEnd);
  std::string candidate = BuildCandidate(text, s, e, ch);
  // fits only decides for 'd' and 's'; reals go through IsAcceptableNumber instead.
  bool fits = width_ == 0 || static_cast<int>(candidate.size()) <= width_;
  bool numeric = kind_ == 'd' || kind_ == 'f';
  char c = ch.size() == 1 ? ch[0] : '\0';

  if (c == '-' && numeric) {
    if (!format_.empty() && format_[0] == '+') return r;
    if (text.empty()) {
      r.action = CellCharAction::Type;
      return r;
    }
    // A text that is already negative refuses '-' unless the selection starts at 0 and covers the
    // old minus.
    if (text[0] != '-' || (s == 0 && e > s)) {
      // The minus goes to the front wherever the caret stands.
      std::string moved = "-";
      moved += text.substr(0, static_cast<size_t>(s));
      // Example: "12" with the caret at 1 gives "-12" and caret 2; "-53" with [0, 2) selected
      // gives "-3" and caret 1.
      moved += text.substr(static_cast<size_t>(std::min<int>(e, static_cast<int>(text.size()))));
      if (width_ != 0 && static_cast<int>(moved.size()) > width_) return r;
      r.action = CellCharAction::MinusToFront;
      r.text = std::move(moved);
      r.caret = s + 1;
    }
    return r;
  }
  if (kind_ == 'd') {
    // A two-byte character leaves c as '\0' and is refused.
    if (IsDigit(c) && fits) r.action = CellCharAction::Type;
    return r;
  }
  if (kind_ == 'f') {
    if (IsAcceptableNumber(candidate)) r.action = CellCharAction::Type;
    return r;
  }
  if (fits) r.action = CellCharAction::Type;
  return r;
}

bool CCellEdit::FilterPaste(std::string_view text, int selStart, int selEnd,
                            std::string_view clip, std::string& result) const {
  std::string candidate = BuildCandidate(text, selStart, selEnd, clip);
  if (!IsAcceptableNumber(candidate)) return false;
  // IsAcceptableNumber admits any text for a text format, so its width is checked here.
  if (kind_ == 's' && width_ != 0 && static_cast<int>(candidate.size()) > width_) return false;
  result = std::move(candidate);
  return true;
}

QKeyEvent* TabKeyPress(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return nullptr;
  auto* k = static_cast<QKeyEvent*>(e);
  return k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab ? k : nullptr;
}

bool CCellEdit::event(QEvent* e) {
  // Tab and Shift+Tab belong to the grid, not to the dialog's focus chain.
  if (QKeyEvent* k = TabKeyPress(e)) {
    // Handled here because Qt's focus chain would take Tab before keyPressEvent sees it.
    keyPressEvent(k);
    return true;
  }
  return QLineEdit::event(e);
}

void CCellEdit::keyPressEvent(QKeyEvent* e) {
  // Without onKey, the line edit handles the key itself.
  if (onKey)
    onKey(e);
  else
    QLineEdit::keyPressEvent(e);
}

void CCellEdit::inputMethodEvent(QInputMethodEvent* e) {
  // Compositions still in progress and editors without onCommit go to QLineEdit, so the
  // composition shows in the editor.
  if (!onCommit || e->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  QString commit = e->commitString();
  QInputMethodEvent clear;  // ends the composition shown in the editor
  // An empty event clears the composition; the committed text is not inserted here but handed to
  // the grid.
  QLineEdit::inputMethodEvent(&clear);
  e->accept();
  onCommit(commit);
}

}  // namespace vek
