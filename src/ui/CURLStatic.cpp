/*
 * Draws a dialog label's text as an underlined link and opens its target on a left click.
 * CreateFromStatic must run first: it attaches to the label, copies its text once into text_, and
 * sets the hand cursor and tooltip on the label's widget. visited_ only decides the colour OnPaint
 * uses.
 */
#include "ui/CURLStatic.h"

#include <QCursor>
#include <QWidget>

#include "platform/gui/Process.h"
#include "platform/gui/QtBridge.h"

namespace vek {

int CURLStatic::CreateFromStatic(Dialog& dlg, int id, const std::string& tooltip) {
  if (!dlg.HasItem(id) || dlg.ItemKind(id) != ControlKind::Label) return 0;
  Attach(dlg, id);
  // Copied once, so later changes to the label's text are not drawn.
  text_ = dlg.ItemText(id);
  if (QWidget* w = dlg.ItemWidget(id)) {
    w->setCursor(Qt::PointingHandCursor);
    if (!tooltip.empty()) w->setToolTip(ToQString(tooltip));
  }
  dlg.RepaintItem(id);
  return 1;
}

bool CURLStatic::OnPaint(DeviceContext& dc, const Rect& client) {
  Font font = dialog_ ? dialog_->DialogFont() : Font{};
  font.underline = true;
  const Font old = dc.SelectFont(font);
  dc.SetBackgroundMode(BackgroundMode::Transparent);
  dc.SetTextColour(TextColour());
  dc.DrawText(client, text_, kTextLeft);
  dc.SelectFont(old);
  return true;
}

bool CURLStatic::OnMouseButtonDown(Point, int button) {
  if (button != kMouseLeft) return false;
  // The text becomes the target on the first click and stays set.
  if (target_.empty()) target_ = text_;
  // visited_ and the repaint follow only an open that succeeded.
  if (OpenDocument(target_)) {
    visited_ = 1;
    if (dialog_) dialog_->RepaintItem(id_);
  }
  return true;
}

}  // namespace vek
