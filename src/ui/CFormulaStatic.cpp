/*
 * Draws a label's text piece by piece, switching font and vertical offset at each markup
 * character, and repaints the label when its enabled state changes. Draw restores the context's
 * font and background mode when it ends.
 */
#include "ui/CFormulaStatic.h"

#include <algorithm>

#include "ui/LabelText.h"

namespace vek {

void CFormulaStatic::SetText(const char* text) {
  dialog_->ShowItem(id_, false);
  dialog_->SetItemText(id_, text ? text : "");
  dialog_->ShowItem(id_, true);
}

void CFormulaStatic::Draw(DeviceContext& dc, const Font& normal, const std::string& text, bool enabled) {
  Font small = normal;
  small.height = static_cast<int>(normal.height * kSmallFontFactor);
  Font oldFont = dc.SelectFont(normal);
  BackgroundMode oldMode = dc.SetBackgroundMode(BackgroundMode::Transparent);
  const int H = dc.TextExtent("0").cy;
  int x = 0;
  int y0 = 0;
  // The baseline drops so raised parts stay inside the label: by 3H/4 for a fraction, else by H/4
  // for a superscript; with H 16 that is 12 or 4.
  if (FindMarkup(text, "~") != std::string::npos)
    y0 += 3 * H / 4;
  else if (FindMarkup(text, "^") != std::string::npos)
    y0 += H / 4;

  auto drawPiece = [&](char mode, const std::string& piece) {
    switch (mode) {
      case '^':
        dc.SelectFont(small);
        DrawLabelPiece(dc, x, y0 - H / 4, piece, enabled);
        x += dc.TextExtent(piece).cx;
        break;
      case '_': {
        dc.SelectFont(small);
        Size s = dc.TextExtent(piece);
        // The subscript's bottom lines up with the normal text's bottom at y0 + H.
        DrawLabelPiece(dc, x, y0 + H - s.cy, piece, enabled);
        x += s.cx;
        break;
      }
      case '&':
        dc.SelectFont(normal);
        DrawLabelPiece(dc, x, y0 + 1, "_", enabled);
        DrawLabelPiece(dc, x, y0, piece, enabled);
        x += dc.TextExtent(piece).cx;
        break;
      case '~': {
        dc.SelectFont(normal);
        std::size_t slash = FindMarkup(piece, "/");
        if (slash == std::string::npos) {
          DrawLabelPiece(dc, x, y0, piece, enabled);
          x += dc.TextExtent(piece).cx;
          break;
        }
        std::string num = piece.substr(0, slash), den = piece.substr(slash + 1);
        Size sn = dc.TextExtent(num), sd = dc.TextExtent(den);
        int h = sd.cy;
        int wide = std::max(sn.cx, sd.cx);
        // The bar reaches half a line height past each side of the wider part.
        dc.Line({x, y0 + h / 2}, {x + wide + h, y0 + h / 2});
        int left = x + h / 2;
        DrawLabelPiece(dc, sn.cx < wide ? left + (wide - sn.cx) / 2 : left, y0 - 3 * h / 4, num, enabled);
        DrawLabelPiece(dc, sd.cx < wide ? left + (wide - sd.cx) / 2 : left, y0 + 3 * h / 4, den, enabled);
        // The advance is the wider part's width plus that of "$$", which leaves room for the bar's
        // margins.
        x += dc.TextExtent(sn.cx >= sd.cx ? num + "$$" : den + "$$").cx;
        break;
      }
      default:
        dc.SelectFont(normal);
        DrawLabelPiece(dc, x, y0, piece, enabled);
        x += dc.TextExtent(piece).cx;
        break;
    }
  };

  // Text before any markup uses the backquote mode, which falls to the default branch and is drawn
  // in the normal font.
  char mode = '`';
  std::size_t pos = 0;
  for (;;) {
    std::size_t mark = FindMarkup(text, "`^_&~", pos);
    std::string piece = text.substr(pos, mark == std::string::npos ? std::string::npos : mark - pos);
    // Adjacent markup characters give empty pieces, which are skipped but still switch the mode.
    if (!piece.empty()) drawPiece(mode, piece);
    if (mark == std::string::npos) break;
    mode = text[mark];
    pos = mark + 1;
  }
  dc.SetBackgroundMode(oldMode);
  dc.SelectFont(oldFont);
}

bool CFormulaStatic::OnPaint(DeviceContext& dc, const Rect&) {
  Draw(dc, dialog_->DialogFont(), dialog_->ItemText(id_), dialog_->IsItemEnabled(id_));
  return true;
}

// Repainting redraws the text with the new enabled state.
void CFormulaStatic::OnEnable(bool) { dialog_->RepaintItem(id_); }

}  // namespace vek
