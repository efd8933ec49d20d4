// A device context: the drawing surface that the figure code paints on, free of any
// window toolkit.  The screen implementation paints with Qt (platform/gui/PainterDC.h);
// RecordingDC (this folder) records each call for tests.
//
// Coordinates are device pixels, x to the right and y downward.  Colours are 0x00BBGGRR
// ints (red in the low byte).  Font heights are pixels (a negative height means the
// character height without internal leading, as a logical font gives it; both are taken
// as the em height here), escapement in tenths of a degree counter-clockwise (900 =
// text running upward).  Text is CP932.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vek {

using Colour = std::uint32_t;  // 0x00BBGGRR

constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle of the half-open kind: right and bottom lie just outside.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null };

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;  // pixels; 0 draws one pixel wide
  Colour colour = 0;
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, Hollow };

struct Brush {
  BrushStyle style = BrushStyle::Solid;
  Colour colour = Rgb(255, 255, 255);
  friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
  std::string face;     // CP932 face name, e.g. "ＭＳ ゴシック"
  int height = 12;      // pixels (sign ignored)
  int escapement = 0;   // tenths of a degree, counter-clockwise
  int weight = 400;     // 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  friend bool operator==(const Font&, const Font&) = default;
};

enum class BackgroundMode { Transparent = 1, Opaque = 2 };

// Flags of DrawText (combine with |).
constexpr unsigned kTextLeft = 0x00;
constexpr unsigned kTextCenter = 0x01;
constexpr unsigned kTextRight = 0x02;
constexpr unsigned kTextVCenter = 0x04;
constexpr unsigned kTextBottom = 0x08;
constexpr unsigned kTextSingleLine = 0x20;

class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  // Selecting a pen, brush or font returns the one selected before, so a caller can give
  // it back.  A fresh context holds a solid black 1-pixel pen, a solid white brush, the
  // font "ＭＳ ゴシック" of height 12, black text, white background, opaque mode.
  virtual Pen SelectPen(const Pen& pen) = 0;
  virtual Brush SelectBrush(const Brush& brush) = 0;
  virtual Font SelectFont(const Font& font) = 0;
  virtual Pen CurrentPen() const = 0;
  virtual Brush CurrentBrush() const = 0;
  virtual Font CurrentFont() const = 0;

  // These return the previous setting.
  virtual Colour SetTextColour(Colour colour) = 0;
  virtual Colour SetBackgroundColour(Colour colour) = 0;
  virtual BackgroundMode SetBackgroundMode(BackgroundMode mode) = 0;

  // Lines with the current pen.  LineTo draws from the current position, which it moves.
  virtual void MoveTo(Point p) = 0;
  virtual void LineTo(Point p) = 0;
  virtual void Polyline(const Point* points, int count) = 0;

  // Closed shapes: outlined with the current pen, filled with the current brush.
  virtual void Polygon(const Point* points, int count) = 0;
  virtual void Rectangle(const Rect& r) = 0;
  virtual void Ellipse(const Rect& box) = 0;

  // An elliptic arc in box, counter-clockwise (on screen) from the ray towards start to the
  // ray towards end, both rays from the box's centre.  Current pen, no fill.
  virtual void Arc(const Rect& box, Point start, Point end) = 0;

  // Fills r with a colour, no outline.
  virtual void FillRect(const Rect& r, Colour colour) = 0;

  // Text with the current font and text colour, its top-left corner at (x, y) (turned about
  // that corner by the font's escapement); the background behind it is filled in opaque mode.
  virtual void TextOut(int x, int y, std::string_view text) = 0;

  // Single-line text placed in r by the kText* flags.
  virtual void DrawText(const Rect& r, std::string_view text, unsigned flags) = 0;

  // Width and height of a text in the current font (unturned).
  virtual Size TextExtent(std::string_view text) = 0;

  // Logical pixels per inch of the device (figures convert millimetres with it).
  virtual int PixelsPerInchX() const = 0;
  virtual int PixelsPerInchY() const = 0;

  // Convenience: a line from a to b (moves the current position to b).
  void Line(Point a, Point b) {
    MoveTo(a);
    LineTo(b);
  }
};

}  // namespace vek
