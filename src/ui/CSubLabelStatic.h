// A selectable label over a dimension picture: the part after '_' is drawn as a subscript
// (font 9/10 of the size, lowered by the difference of the heights); a selected label is
// drawn highlighted; a click on a label that is not selected posts UM_LABELCLICK so that
// the dialog moves the focus to the input of that dimension.
#pragma once

#include <string>

#include "platform/gui/Dialog.h"

namespace vek {

class CSubLabelStatic : public ControlHandler {
 public:
  // Sets the selected state and returns the previous one; does not repaint (the dialog
  // repaints the labels it changed).
  int SetSelected(int selected);
  int IsSelected() const { return selected_; }

  // Draws the label's background and text with font on dc.
  void Draw(DeviceContext& dc, const Rect& client, const Font& font, const std::string& text, bool enabled);

  bool OnPaint(DeviceContext& dc, const Rect& client) override;
  // A left click on a label that is not selected posts UM_LABELCLICK; other buttons do not.
  bool OnMouseButtonDown(Point p, int button) override;
  void OnEnable(bool enabled) override;

 protected:
  // Draws one part of the text at (x, y); embossed when the label is disabled.
  virtual void DrawLabelText(DeviceContext& dc, int x, int y, const std::string& text, bool enabled);

 private:
  int selected_ = 0;
};

}  // namespace vek
