// The grid's in-place editor: a line edit placed over the current cell that filters what is
// typed or pasted by the cell's format.  The grid owns it; the editor never talks to a dialog.
//
// Formats are printf conversions without their '%' ("6.2lf", "2d", "s"); a leading '+' admits
// only values >= 0, so '-' cannot be typed.  The width (the leading digits, 6 for "6.2lf")
// limits the text length; the digits after '.' limit the decimals of a real.  Texts and
// positions are CP932 bytes.
//
// The editor's text and selection belong to the grid's controller: the widget shows them here
// and hands every key to the grid (`onKey`), which asks `FilterChar` before typing.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>

namespace vek {

// What becomes of a typed character.
enum class CellCharAction {
  Refuse,        // dropped
  Type,          // typed over the selection
  MinusToFront,  // '-' moved to the front: the text becomes `text` with the caret at `caret`
};

struct CellCharResult {
  CellCharAction action = CellCharAction::Refuse;
  std::string text;  // MinusToFront only
  int caret = 0;     // MinusToFront only (bytes)
};

// The key event when e is a press of Tab or Shift+Tab, else null.  The grid and its editor
// take these before Qt's focus chain does.
QKeyEvent* TabKeyPress(QEvent* e);

class CCellEdit : public QLineEdit {
 public:
  explicit CCellEdit(QWidget* parent = nullptr);

  // Stores the format and derives its kind ('d', 'f' or 's') and width (0: no limit), which
  // limits typing and pasting.  An empty format is text without limit.
  void SetFormat(std::string_view format);
  const std::string& Format() const { return format_; }
  char Kind() const { return kind_; }
  int Width() const { return width_; }
  // True for a numeric format that admits only values >= 0 (a leading '+').
  bool NonNegative() const { return !format_.empty() && format_[0] == '+' && kind_ != 's'; }

  // text with the bytes [selStart, selEnd) replaced by ch.
  static std::string BuildCandidate(std::string_view text, int selStart, int selEnd,
                                    std::string_view ch);
  // 1 when text may stand in a cell of this format: empty; any text for a text format;
  // otherwise not longer than the width, only digits, '-' first (not for '+' formats), one
  // '.' (not for integers) and no more decimals than the format's precision.
  int IsAcceptableNumber(std::string_view text) const;
  // The decision for one typed character (CP932 bytes, one or two) over text with the
  // selection [selStart, selEnd).
  CellCharResult FilterChar(std::string_view text, int selStart, int selEnd,
                            std::string_view ch) const;
  // The text a paste of clip over the selection would give, or false when the format
  // rejects it.
  bool FilterPaste(std::string_view text, int selStart, int selEnd, std::string_view clip,
                   std::string& result) const;

  // Receives every key pressed in the editor (Tab included), and the text an input method
  // commits (its composition shows in the editor until then).
  std::function<void(QKeyEvent*)> onKey;
  std::function<void(const QString&)> onCommit;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;

 private:
  std::string format_;
  char kind_ = 's';
  int width_ = 0;
};

}  // namespace vek
