/*
 * A device context that only records. Each drawing or selection call formats its arguments into
 * one text entry and appends it, and selections and settings also update the state that the
 * getters return. Text extents come from FixedTextExtent, so they depend only on the text and the
 * font height.
 */
#include "platform/core/RecordingDC.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Encoding.h"

namespace vek {

namespace {

const char* PenStyleName(PenStyle s) {
  switch (s) {
    case PenStyle::Solid: return "Solid";
    case PenStyle::Dash: return "Dash";
    case PenStyle::Dot: return "Dot";
    case PenStyle::DashDot: return "DashDot";
    case PenStyle::DashDotDot: return "DashDotDot";
    case PenStyle::Null: return "Null";
  }
  // Reached only for a value outside the named enumerators, such as one cast from an integer.
  return "?";
}

std::string Hex(Colour c) {
  char buf[16];
  // Only the low 24 bits print, always as six digits: 0x12345678 gives "0x345678", and 0xff gives
  // "0x0000ff".
  std::snprintf(buf, sizeof buf, "0x%06x", static_cast<unsigned>(c & 0xFFFFFF));
  return buf;
}

std::string Num(int v) { return std::to_string(v); }

std::string RectText(const Rect& r) {
  return Num(r.left) + "," + Num(r.top) + "," + Num(r.right) + "," + Num(r.bottom);
}

std::string PointsText(const Point* points, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    if (i) s += ' ';
    s += Num(points[i].x) + "," + Num(points[i].y);
  }
  return s;
}

}  // namespace

Size FixedTextExtent(std::string_view text, int fontHeight) {
  // A negative font height counts by its magnitude, so -12 and 12 give the same extent.
  int h = std::abs(fontHeight);
  int width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lead byte with a byte after it is one character h wide. Every other byte, including a lead
    // byte at the end, is h/2 wide, and that width truncates. With height 12, "ab" plus one
    // double-byte character gives 6+6+12 = 24 by 12.
    if (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
      width += h;
      ++i;
    } else {
      width += h / 2;
    }
  }
  return {width, h};
}

// Only the face is set here. The other font fields keep Font's defaults, and TextExtent uses that
// default height until a SelectFont.
RecordingDC::RecordingDC() { font_.face = "ＭＳ ゴシック"; }

int RecordingDC::Count(std::string_view prefix) const {
  int n = 0;
  for (const auto& e : entries_)
    if (std::string_view(e).substr(0, prefix.size()) == prefix) ++n;
  return n;
}

Pen RecordingDC::SelectPen(const Pen& pen) {
  // Returns the previous pen. It records the call even when the new pen equals the current one.
  Pen old = pen_;
  pen_ = pen;
  Add(std::string("SelectPen(") + PenStyleName(pen.style) + "," + Num(pen.width) + "," +
      Hex(pen.colour) + ")");
  return old;
}

Brush RecordingDC::SelectBrush(const Brush& brush) {
  Brush old = brush_;
  brush_ = brush;
  Add(brush.style == BrushStyle::Hollow ? std::string("SelectBrush(Hollow)")
                                        : "SelectBrush(Solid," + Hex(brush.colour) + ")");
  return old;
}

Font RecordingDC::SelectFont(const Font& font) {
  Font old = font_;
  font_ = font;
  Add("SelectFont(" + font.face + "," + Num(font.height) + "," + Num(font.escapement) + ")");
  return old;
}

Colour RecordingDC::SetTextColour(Colour colour) {
  Colour old = textColour_;
  textColour_ = colour;
  Add("TextColour(" + Hex(colour) + ")");
  return old;
}

Colour RecordingDC::SetBackgroundColour(Colour colour) {
  Colour old = backColour_;
  backColour_ = colour;
  Add("BackgroundColour(" + Hex(colour) + ")");
  return old;
}

BackgroundMode RecordingDC::SetBackgroundMode(BackgroundMode mode) {
  BackgroundMode old = mode_;
  mode_ = mode;
  Add(mode == BackgroundMode::Transparent ? "BackgroundMode(Transparent)"
                                          : "BackgroundMode(Opaque)");
  return old;
}

void RecordingDC::MoveTo(Point p) {
  // MoveTo and LineTo move the position that Position() reports. Polyline and the shapes leave it
  // unchanged.
  position_ = p;
  Add("MoveTo(" + Num(p.x) + "," + Num(p.y) + ")");
}

void RecordingDC::LineTo(Point p) {
  position_ = p;
  Add("LineTo(" + Num(p.x) + "," + Num(p.y) + ")");
}

void RecordingDC::Polyline(const Point* points, int count) {
  Add("Polyline(" + PointsText(points, count) + ")");
}

void RecordingDC::Polygon(const Point* points, int count) {
  Add("Polygon(" + PointsText(points, count) + ")");
}

void RecordingDC::Rectangle(const Rect& r) { Add("Rectangle(" + RectText(r) + ")"); }

void RecordingDC::Ellipse(const Rect& box) { Add("Ellipse(" + RectText(box) + ")"); }

void RecordingDC::Arc(const Rect& box, Point start, Point end) {
  Add("Arc(" + RectText(box) + ";" + Num(start.x) + "," + Num(start.y) + ";" + Num(end.x) +
      "," + Num(end.y) + ")");
}

void RecordingDC::FillRect(const Rect& r, Colour colour) {
  Add("FillRect(" + RectText(r) + "," + Hex(colour) + ")");
}

void RecordingDC::TextOut(int x, int y, std::string_view text) {
  Add("TextOut(" + Num(x) + "," + Num(y) + "," + std::string(text) + ")");
}

void RecordingDC::DrawText(const Rect& r, std::string_view text, unsigned flags) {
  char buf[16];
  // Flags print as unpadded lower-case hex, so 37 gives "0x25".
  std::snprintf(buf, sizeof buf, "0x%x", flags);
  Add("DrawText(" + RectText(r) + "," + std::string(text) + "," + buf + ")");
}

// Uses the height of the currently selected font, so the extent follows the last SelectFont.
Size RecordingDC::TextExtent(std::string_view text) { return FixedTextExtent(text, font_.height); }

}  // namespace vek
