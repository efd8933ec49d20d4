// The screen device context: the program's drawing calls carried out with a QPainter (on a
// widget, an image or a printer).  The painter must stay active while this object lives.
#pragma once

#include "platform/core/DeviceContext.h"

class QPainter;

namespace vek {

class PainterDC : public DeviceContext {
 public:
  // Starts from the fresh state described in DeviceContext.h and sets it on the painter.
  explicit PainterDC(QPainter& painter);

  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  Font SelectFont(const Font& font) override;
  Pen CurrentPen() const override { return pen_; }
  Brush CurrentBrush() const override { return brush_; }
  Font CurrentFont() const override { return font_; }
  Colour SetTextColour(Colour colour) override;
  Colour SetBackgroundColour(Colour colour) override;
  BackgroundMode SetBackgroundMode(BackgroundMode mode) override;
  void MoveTo(Point p) override { position_ = p; }
  void LineTo(Point p) override;
  void Polyline(const Point* points, int count) override;
  void Polygon(const Point* points, int count) override;
  void Rectangle(const Rect& r) override;
  void Ellipse(const Rect& box) override;
  void Arc(const Rect& box, Point start, Point end) override;
  void FillRect(const Rect& r, Colour colour) override;
  void TextOut(int x, int y, std::string_view text) override;
  void DrawText(const Rect& r, std::string_view text, unsigned flags) override;
  Size TextExtent(std::string_view text) override;
  int PixelsPerInchX() const override;
  int PixelsPerInchY() const override;

 private:
  void ApplyPen();
  void ApplyBrush();

  QPainter& painter_;
  Pen pen_;
  Brush brush_;
  Font font_;
  Colour textColour_ = 0;
  Colour backColour_ = Rgb(255, 255, 255);
  BackgroundMode mode_ = BackgroundMode::Opaque;
  Point position_;
};

}  // namespace vek
