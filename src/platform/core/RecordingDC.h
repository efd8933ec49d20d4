// A device context that draws nothing and records every call as one readable line, for
// tests of figure code.  Text extents come from a fixed metric instead of a font: a
// single-byte character is height/2 wide, a two-byte CP932 character height wide, and the
// text is height high (height = |font height|).
//
// Entry forms (numbers in decimal, colours as 0xBBGGRR in six hex digits):
//   SelectPen(Solid,1,0x000000)   SelectBrush(Solid,0xffffff)   SelectBrush(Hollow)
//   SelectFont(ＭＳ ゴシック,12,900)  TextColour(0x0000ff)  BackgroundColour(..)
//   BackgroundMode(Transparent)   MoveTo(1,2)  LineTo(3,4)  Polyline(1,2 3,4)
//   Polygon(1,2 3,4 5,6)  Rectangle(1,2,3,4)  Ellipse(1,2,3,4)  Arc(1,2,3,4;5,6;7,8)
//   FillRect(1,2,3,4,0xffffff)  TextOut(1,2,text)  DrawText(1,2,3,4,text,0x25)
#pragma once

#include <string>
#include <vector>

#include "platform/core/DeviceContext.h"

namespace vek {

class RecordingDC : public DeviceContext {
 public:
  RecordingDC();

  // The calls recorded so far, oldest first (CP932 text as given).
  const std::vector<std::string>& Entries() const { return entries_; }
  void Clear() { entries_.clear(); }
  // Number of entries that begin with prefix (e.g. "LineTo(").
  int Count(std::string_view prefix) const;

  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  Font SelectFont(const Font& font) override;
  Pen CurrentPen() const override { return pen_; }
  Brush CurrentBrush() const override { return brush_; }
  Font CurrentFont() const override { return font_; }
  Colour SetTextColour(Colour colour) override;
  Colour SetBackgroundColour(Colour colour) override;
  BackgroundMode SetBackgroundMode(BackgroundMode mode) override;
  void MoveTo(Point p) override;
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
  int PixelsPerInchX() const override { return 96; }
  int PixelsPerInchY() const override { return 96; }

  Colour TextColour() const { return textColour_; }
  BackgroundMode Mode() const { return mode_; }
  Point Position() const { return position_; }

 private:
  void Add(std::string entry) { entries_.push_back(std::move(entry)); }

  std::vector<std::string> entries_;
  Pen pen_;
  Brush brush_;
  Font font_;
  Colour textColour_ = 0;
  Colour backColour_ = Rgb(255, 255, 255);
  BackgroundMode mode_ = BackgroundMode::Opaque;
  Point position_;
};

// Width and height of a CP932 text under the fixed metric above, for a font height.
Size FixedTextExtent(std::string_view text, int fontHeight);

}  // namespace vek
