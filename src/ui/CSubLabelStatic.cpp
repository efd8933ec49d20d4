/*
 * Paints a dialog label as a main part and, after the first '_', a smaller lowered part, with
 * colours chosen by the enabled and selected state. A left click on an unselected label is posted
 * to the owning dialog as UM_LABELCLICK. OnPaint reads the font, text and enabled state from the
 * dialog on every paint and hands them to Draw, which draws each part through the overridable
 * DrawLabelText. The selected flag lives only here.
 */
#include "ui/CSubLabelStatic.h"

#include <cstdlib>

#include "ui/LabelText.h"
#include "ui/UiMessages.h"

namespace vek {

int CSubLabelStatic::SetSelected(int selected) {
  int old = selected_;
  selected_ = selected;
  return old;
}

void CSubLabelStatic::DrawLabelText(DeviceContext& dc, int x, int y, const std::string& text, bool enabled) {
  DrawLabelPiece(dc, x, y, text, enabled);
}

void CSubLabelStatic::Draw(DeviceContext& dc, const Rect& client, const Font& font, const std::string& text,
                           bool enabled) {
  // Disabled wins over selected: a disabled, selected label gets the button-face background but
  // still the highlight text colour set below.
  Colour back = !enabled ? kColourButtonFace : selected_ ? kColourHighlight : kColourWindow;
  dc.FillRect(client, back);
  Colour oldText = dc.SetTextColour(selected_ ? kColourHighlightText : kColourWindowText);
  BackgroundMode oldMode = dc.SetBackgroundMode(BackgroundMode::Transparent);
  Font oldFont = dc.SelectFont(font);
  // When there is no mark, substr(0, npos) keeps the whole text and the subscript branch is
  // skipped.
  std::size_t mark = FindMarkup(text, "_");
  std::string main = text.substr(0, mark);
  DrawLabelText(dc, 1, 0, main, enabled);
  if (mark != std::string::npos) {
    int w = dc.TextExtent(main).cx;
    Font sub = font;
    // Heights may be negative, hence the abs below: -20 gives -18 and d = 2; 15 gives 13 and d =
    // 2.
    sub.height = font.height * 9 / 10;  // truncated toward zero
    int d = std::abs(font.height) - std::abs(sub.height);
    dc.SelectFont(sub);
    // The subscript starts right after the main part's width and d pixels lower.
    DrawLabelText(dc, 1 + w, d, text.substr(mark + 1), enabled);
  }
  // Restores in reverse order, so dc leaves as it came and the subscript font is no longer
  // selected.
  dc.SelectFont(oldFont);
  dc.SetBackgroundMode(oldMode);
  dc.SetTextColour(oldText);
}

bool CSubLabelStatic::OnPaint(DeviceContext& dc, const Rect& client) {
  Draw(dc, client, dialog_->DialogFont(), dialog_->ItemText(id_), dialog_->IsItemEnabled(id_));
  return true;
}

bool CSubLabelStatic::OnMouseButtonDown(Point, int button) {
  if (button != kMouseLeft) return false;  // only the left button selects a dimension
  // A click on the selected label posts nothing but is still consumed.
  if (!selected_) dialog_->PostMessage(UM_LABELCLICK, static_cast<std::uintptr_t>(id_), 0);
  return true;  // the click goes no further
}

// The background depends on the enabled state, so the label must be repainted.
void CSubLabelStatic::OnEnable(bool) { dialog_->RepaintItem(id_); }

}  // namespace vek
