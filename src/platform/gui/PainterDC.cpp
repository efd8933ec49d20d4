/*
 * Carries out the DeviceContext drawing calls on a QPainter. The object keeps its own pen, brush,
 * font, text colour, background colour, background mode and current position. Each Select or Set
 * call stores the new value, pushes its Qt form to the painter where one applies, and returns the
 * old value so the caller can put it back. The text calls wrap their work in save/restore so that
 * the text colour and any rotation never reach later shape drawing. Outlined shapes shrink their
 * rectangle by one pixel so the outline stays inside the half-open rectangle.
 */
#include "platform/gui/PainterDC.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

Qt::PenStyle ToQtPenStyle(PenStyle s) {
  switch (s) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case PenStyle::Null: return Qt::NoPen;
  }
  // Reached only when s holds a value outside the enumerators; it falls back to a solid line.
  return Qt::SolidLine;
}

QPolygon ToQPolygon(const Point* points, int count) {
  QPolygon poly;
  for (int i = 0; i < count; ++i) poly << QPoint(points[i].x, points[i].y);
  return poly;
}

// Angle of the ray from the centre c towards p, in degrees counter-clockwise on screen
// (y grows downward, so the y difference changes sign).
double RayAngle(QPointF c, Point p) {
  // Example: centre (10,10) and p (20,0) give atan2(10, 10), which is 45 degrees, up and to the
  // right.
  return std::atan2(c.y() - p.y, p.x - c.x()) * 180.0 / std::numbers::pi;
}

}  // namespace

PainterDC::PainterDC(QPainter& painter) : painter_(painter) {
  font_.face = "ＭＳ ゴシック";
  // Pushes the default pen_ and brush_ so that the painter matches what CurrentPen and
  // CurrentBrush report before any Select call.
  ApplyPen();
  ApplyBrush();
  painter_.setFont(ToQFont(font_));
  painter_.setBackground(QBrush(ToQColor(backColour_)));
  // Matches the Opaque starting value of mode_.
  painter_.setBackgroundMode(Qt::OpaqueMode);
}

void PainterDC::ApplyPen() {
  QPen pen(ToQColor(pen_.colour));
  pen.setStyle(ToQtPenStyle(pen_.style));
  // Widths 0 and 1 draw the same; width 3 stays 3.
  pen.setWidth(pen_.width <= 1 ? 0 : pen_.width);  // 0 is Qt's cosmetic one-pixel pen
  // Flat caps stop a wide line at its end points instead of running past them.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(pen);
}

void PainterDC::ApplyBrush() {
  // Only Hollow leaves shapes unfilled; every other style fills with the plain colour.
  if (brush_.style == BrushStyle::Hollow)
    painter_.setBrush(Qt::NoBrush);
  else
    painter_.setBrush(QBrush(ToQColor(brush_.colour)));
}

Pen PainterDC::SelectPen(const Pen& pen) {
  Pen old = pen_;
  pen_ = pen;
  ApplyPen();
  return old;
}

Brush PainterDC::SelectBrush(const Brush& brush) {
  Brush old = brush_;
  brush_ = brush;
  ApplyBrush();
  return old;
}

Font PainterDC::SelectFont(const Font& font) {
  Font old = font_;
  font_ = font;
  painter_.setFont(ToQFont(font_));
  return old;
}

Colour PainterDC::SetTextColour(Colour colour) {
  Colour old = textColour_;
  // Only stored here; TextOut and DrawText make it the pen inside their save/restore.
  textColour_ = colour;
  return old;
}

Colour PainterDC::SetBackgroundColour(Colour colour) {
  Colour old = backColour_;
  backColour_ = colour;
  painter_.setBackground(QBrush(ToQColor(colour)));
  return old;
}

BackgroundMode PainterDC::SetBackgroundMode(BackgroundMode mode) {
  BackgroundMode old = mode_;
  mode_ = mode;
  painter_.setBackgroundMode(mode == BackgroundMode::Opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  return old;
}

void PainterDC::LineTo(Point p) {
  // Draws from the point set by MoveTo or the previous LineTo, then moves there, so chained calls
  // draw a connected path.
  painter_.drawLine(position_.x, position_.y, p.x, p.y);
  position_ = p;
}

void PainterDC::Polyline(const Point* points, int count) {
  if (count < 2) return;
  painter_.drawPolyline(ToQPolygon(points, count));
}

void PainterDC::Polygon(const Point* points, int count) {
  // Two points still make a closed figure, drawn as a line out and back.
  if (count < 2) return;
  painter_.drawPolygon(ToQPolygon(points, count));
}

void PainterDC::Rectangle(const Rect& r) {
  // The outline lies inside r, as on the platform the figures come from.
  painter_.drawRect(QRect(r.left, r.top, r.Width() - 1, r.Height() - 1));
}

void PainterDC::Ellipse(const Rect& box) {
  // A 10 by 10 box becomes a QRect of width 9, so the outline covers columns left to left+9, as
  // Rectangle does.
  painter_.drawEllipse(QRect(box.left, box.top, box.Width() - 1, box.Height() - 1));
}

void PainterDC::Arc(const Rect& box, Point start, Point end) {
  QRectF r(box.left, box.top, box.Width() - 1, box.Height() - 1);
  // Example: for box (0,0)-(100,100) the centre is (49.5,49.5); start (100,50) gives about -0.6
  // degrees and end (50,0) about 89.4.
  double a0 = RayAngle(r.center(), start);
  double a1 = RayAngle(r.center(), end);
  // If the end angle is below the start, for example 0 against 90, then span -90 becomes 270, so
  // the arc always runs counter-clockwise from start to end.
  double span = a1 - a0;
  while (span <= 0) span += 360.0;  // counter-clockwise; equal rays draw the full ellipse
  // Qt takes its angles in sixteenths of a degree.
  painter_.drawArc(r, static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

void PainterDC::FillRect(const Rect& r, Colour colour) {
  // Uses the full rectangle, with no one-pixel shrink, and ignores the current pen and brush.
  painter_.fillRect(ToQRect(r), ToQColor(colour));
}

void PainterDC::TextOut(int x, int y, std::string_view text) {
  QString s = ToQString(text);
  QFontMetrics fm(painter_.font());
  painter_.save();
  painter_.translate(x, y);
  // The escapement divided by 10 gives degrees. Qt rotates clockwise on screen, so 900 becomes
  // rotate(-90) and the text runs upward.
  if (font_.escapement != 0) painter_.rotate(-font_.escapement / 10.0);
  if (mode_ == BackgroundMode::Opaque)
    painter_.fillRect(QRect(0, 0, fm.horizontalAdvance(s), fm.height()), ToQColor(backColour_));
  painter_.setPen(ToQColor(textColour_));
  // (x, y) is the top-left of the text; drawText wants the baseline, so the ascent moves it down.
  painter_.drawText(0, fm.ascent(), s);
  painter_.restore();
}

void PainterDC::DrawText(const Rect& r, std::string_view text, unsigned flags) {
  int align = Qt::TextSingleLine;
  // Right wins over centre, and bottom wins over vertical centre; with no flag the text goes to
  // the left or the top.
  align |= (flags & kTextRight) ? Qt::AlignRight : (flags & kTextCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
  align |= (flags & kTextBottom) ? Qt::AlignBottom : (flags & kTextVCenter) ? Qt::AlignVCenter : Qt::AlignTop;
  painter_.save();
  painter_.setPen(ToQColor(textColour_));
  // Fills the whole rectangle, not only the text's box as TextOut does.
  if (mode_ == BackgroundMode::Opaque) painter_.fillRect(ToQRect(r), ToQColor(backColour_));
  painter_.drawText(ToQRect(r), align, ToQString(text));
  painter_.restore();
}

Size PainterDC::TextExtent(std::string_view text) {
  QFontMetrics fm(painter_.font());
  // The size of a single line, with any escapement ignored.
  return {fm.horizontalAdvance(ToQString(text)), fm.height()};
}

int PainterDC::PixelsPerInchX() const {
  // Without a device the value is 96.
  return painter_.device() ? painter_.device()->logicalDpiX() : 96;
}

int PainterDC::PixelsPerInchY() const {
  return painter_.device() ? painter_.device()->logicalDpiY() : 96;
}

}  // namespace vek
