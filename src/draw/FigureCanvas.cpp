#include "draw/FigureCanvas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "draw/AnnotationGeometry.h"
#include "draw/FigureFontsDC.h"
#include "draw/PatternLine.h"
#include "platform/core/Encoding.h"
#include "platform/core/NumberText.h"

namespace vek {

namespace {

Point ToPoint(FigurePoint p) { return {p.x, p.y}; }

bool IsVerticalOrientation(int flags) {
  const int orientation = flags & 0xF000;
  return orientation == 0x2000 || orientation == 0x4000;
}

// The first markup character of text, skipping the second byte of a CP932 character (which
// may have the code of a markup character); null when there is none.
const char* FindMarkup(const char* text) {
  for (const char* s = text; *s; ++s) {
    const unsigned char c = static_cast<unsigned char>(*s);
    if (IsLeadByte(c) && s[1] != '\0') {
      ++s;
      continue;
    }
    if (c == '`' || c == '~' || c == '^' || c == '_') return s;
  }
  return nullptr;
}

// End style of a chain interval that follows a short one inside the chain: open arrows
// stay, filled arrows become a dot and a filled arrow, anything else is removed.
int StyleAfterShortInterval(int flags, int openArrowStyle) {
  const int style = flags & 0xF0000;
  flags &= ~0xF0000;
  if (style == 0x20000) return flags | openArrowStyle;
  if (style == 0x30000) return flags | 0xB0000;
  return flags;
}

}  // namespace

void DrawMarks(DeviceContext& dc, CDimensionGeometry& geometry, int flags, int outside) {
  const DimensionMarks marks = geometry.GetMarks(flags, outside);
  const Brush previous = dc.SelectBrush({BrushStyle::Solid, Rgb(0, 0, 0)});
  for (int i = 0; i < marks.shapeCount; ++i) {
    const DimensionMarkShape& shape = marks.shapes[i];
    switch (shape.kind) {
      case DimensionMarkShape::Polygon: {
        Point corners[4];
        for (int k = 0; k < shape.count && k < 4; ++k) corners[k] = ToPoint(shape.points[k]);
        dc.Polygon(corners, shape.count);
        break;
      }
      case DimensionMarkShape::Ellipse: {
        const FigurePoint a = shape.points[0], b = shape.points[1];
        dc.Ellipse({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
        break;
      }
      case DimensionMarkShape::Stroke:
        dc.Line(ToPoint(shape.points[0]), ToPoint(shape.points[1]));
        break;
    }
  }
  dc.SelectBrush(previous);
  for (int i = 0; i < marks.extensionCount; ++i)
    dc.Line(ToPoint(marks.extensions[i][0]), ToPoint(marks.extensions[i][1]));
}

CFigureCanvas::CFigureCanvas(const CFigureFonts& fonts) : fonts_(fonts) {}

void CFigureCanvas::NoteLine(Point a, Point b) { lines_.push_back({a.x, a.y, b.x, b.y}); }

void CFigureCanvas::ForgetDrawn() {
  lines_.clear();
  texts_.clear();
}

bool CFigureCanvas::IsLabelClear(DeviceContext& dc, const LabelSpot& spot, const char* text, int vertical,
                                 LabelRoom room) {
  if (text == nullptr) return false;
  const int w = DrawPlainText(dc, 0, 0, text, 0, vertical);
  const int h = dc.TextExtent(" ").cy;
  const FigurePoint at = CLabelAnchor(spot.x, spot.y, fonts_.GetHalfHeight(0), vertical).Place(w, h, spot.alignment);
  return IsClearWithRoom(BoxAt(at, w, h, vertical), room);
}

bool CFigureCanvas::IsClearWithRoom(NotedBox b, LabelRoom room) const {
  // IsClear lets a line touch the box's edge: one pixel more keeps the room whole.
  const int mx = (b.vertical ? room.across : room.along) + 1, my = (b.vertical ? room.along : room.across) + 1;
  b.x0 -= mx, b.x1 += mx, b.y0 -= my, b.y1 += my;
  return IsClear(b);
}

bool CFigureCanvas::IsLineClearOfTexts(Point a, Point b, int room) const {
  for (const NotedBox& t : texts_)
    if (SegmentEntersBox(a.x, a.y, b.x, b.y, t.x0 - room, t.y0 - room, t.x1 + room, t.y1 + room)) return false;
  return true;
}

int CFigureCanvas::DrawLabelAtClearSpot(DeviceContext& dc, const LabelSpot* spots, int n, const char* text,
                                        int vertical, std::optional<LabelRoom> room) {
  if (spots == nullptr || n < 1 || text == nullptr) return 0;
  const int w = DrawPlainText(dc, 0, 0, text, 0, vertical);
  const int h = dc.TextExtent(" ").cy;
  auto pointOf = [&](const LabelSpot& s) {
    return CLabelAnchor(s.x, s.y, fonts_.GetHalfHeight(0), vertical).Place(w, h, s.alignment);
  };
  auto boxOf = [&](const LabelSpot& s) { return BoxAt(pointOf(s), w, h, vertical); };
  int take = -1;
  for (int i = 0; room && i < n && take < 0; ++i)
    if (IsClearWithRoom(boxOf(spots[i]), *room)) take = i;
  for (int i = 0; i < n && take < 0; ++i)
    if (IsClear(boxOf(spots[i]))) take = i;
  for (int i = 0; i < n && take < 0; ++i)
    if (IsClearOfTexts(boxOf(spots[i]))) take = i;
  if (take < 0) take = 0;
  const FigurePoint at = pointOf(spots[take]);
  DrawPlainText(dc, at.x, at.y, text, 1, vertical);
  texts_.push_back(BoxAt(at, w, h, vertical));
  return take;
}

void CFigureCanvas::Line(DeviceContext& dc, Point a, Point b) {
  dc.Line(a, b);
  NoteLine(a, b);
}

CFigureCanvas::NotedBox CFigureCanvas::BoxAt(FigurePoint p, int w, int h, int vertical) {
  if (vertical) return {p.x, p.y - w, p.x + h, p.y, 1};
  return {p.x, p.y, p.x + w, p.y + h, 0};
}

// A text may touch a line or another text along an edge, not cross it.  Two texts that run
// the same way on one line keep half a character height apart along it, so neighbouring
// numbers never read as one ("300" beside "3000").
Rect CFigureCanvas::PlacedTextsSince(std::size_t count) const {
  Rect r{};
  for (std::size_t i = count; i < texts_.size(); ++i) {
    const NotedBox& t = texts_[i];
    if (i == count) r = {t.x0, t.y0, t.x1, t.y1};
    r = {std::min(r.left, t.x0), std::min(r.top, t.y0), std::max(r.right, t.x1), std::max(r.bottom, t.y1)};
  }
  return r;
}

bool CFigureCanvas::IsClearOfTexts(const NotedBox& b) const {
  if (bounds_ && (b.x0 < bounds_->left || b.y0 < bounds_->top || b.x1 > bounds_->right || b.y1 > bounds_->bottom))
    return false;
  const int gap = fonts_.GetHalfHeight(0);
  for (const NotedBox& t : texts_) {
    const int overlapX = std::min(b.x1, t.x1) - std::max(b.x0, t.x0);
    const int overlapY = std::min(b.y1, t.y1) - std::max(b.y0, t.y0);
    if (overlapX > 1 && overlapY > 1) return false;
    if (b.vertical != t.vertical) continue;
    // Across the writing direction: sharing more than half a line; along it: the gap.
    const int across = b.vertical ? overlapX : overlapY;
    const int along = b.vertical ? overlapY : overlapX;
    const int line = b.vertical ? std::min(b.x1 - b.x0, t.x1 - t.x0) : std::min(b.y1 - b.y0, t.y1 - t.y0);
    if (2 * across > line && along > -gap) return false;
  }
  return true;
}

bool CFigureCanvas::IsClear(const NotedBox& b) const {
  for (const NotedLine& l : lines_)
    if (SegmentEntersBox(l.x1, l.y1, l.x2, l.y2, b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1)) return false;
  return IsClearOfTexts(b);
}

int CFigureCanvas::TextRoom() const { return std::max(2, fonts_.GetHalfHeight(0) / 4); }

bool CFigureCanvas::IsClearWithRoomAlong(NotedBox b) const {
  // IsClear lets a line touch the box's edge: one pixel more keeps the room whole.
  const int room = TextRoom() + 1;
  if (b.vertical) b.y0 -= room, b.y1 += room;
  else b.x0 -= room, b.x1 += room;
  return IsClear(b);
}

FigurePoint CFigureCanvas::PlaceDimensionText(DeviceContext& dc, const PendingText& t, int preferEnd,
                                              TextOrder order) {
  const int g = fonts_.GetHalfHeight(0);
  const int across = (t.flags & 0xF0) == 0x20 ? 0x20 : 0x10, other = across == 0x10 ? 0x20 : 0x10;
  const int keep = t.flags & ~0xFFF;
  struct Candidate {
    int flags, extend, rows;
  };
  const int first = preferEnd >= 0 ? +1 : -1;
  auto beyond = [&](int end, int side) { return Candidate{keep | side | (end > 0 ? 0x808 : 0x101), end, 0}; };
  // The own spot; beyond the line's ends; the other side of the line; rows further out: the
  // own spot moved a text height and a gap at a time away from the measured points (up for a
  // line above them, down below, left and right beside them), still level with its own
  // interval; last beyond the ends on the other side.  A text set outside first tries beyond
  // its preferred end before its own spot; a text inside a chain tries the other side and the
  // rows further out before the ends.
  const Candidate own{t.flags, 0, 0};
  const Candidate out = beyond(first, across), back = beyond(-first, across);
  const Candidate otherSide{(t.flags & ~0xF0) | other, 0, 0};
  const Candidate row1{t.flags, 0, 1}, row2{t.flags, 0, 2};
  Candidate candidates[8] = {own, out, back, otherSide, row1, row2, beyond(first, other), beyond(-first, other)};
  if (order == TextOrder::ChainEndOutside) candidates[0] = out, candidates[1] = own;
  if (order == TextOrder::InsideChain) {
    candidates[1] = otherSide, candidates[2] = row1, candidates[3] = row2;
    candidates[4] = out, candidates[5] = back;
  }
  // Beyond an end where the chain goes on, the text stands over the neighbour's interval and
  // reads as the neighbour's: either end of a text inside the chain, the inner end of one at
  // an end of the chain.
  auto overNeighbour = [&](const Candidate& c) {
    switch (order) {
      case TextOrder::InsideChain: return c.extend != 0;
      case TextOrder::ChainEnd:
      case TextOrder::ChainEndWithin:
      case TextOrder::ChainEndOutside: return c.extend == -first;
      default: return false;
    }
  };
  const int orientation = t.flags & 0xF000;
  const int ox = orientation == 0x2000 ? -1 : orientation == 0x4000 ? 1 : 0;
  const int oy = orientation == 0x0000 ? -1 : orientation == 0x1000 ? 1 : 0;
  auto place = [&](const Candidate& c) {
    CLabelSegment s(t.p1.x, t.p1.y, t.p4.x, t.p4.y, g, t.vertical);
    FigurePoint at = s.PlaceLabel(t.w, t.h, c.flags);
    const int step = t.h + g / 2;
    at.x += ox * c.rows * step;
    at.y += oy * c.rows * step;
    return at;
  };
  // The spots in tiers: over the text's own interval or beyond the chain's ends, then over a
  // neighbour's interval.  A vertical chain's end text no longer than its interval
  // (ChainEndWithin) stays level with its interval (its own spot, the other side of the line,
  // rows further out), touching the interval's extension lines if it must, before it goes
  // beyond the chain's end.
  const bool within = order == TextOrder::ChainEndWithin;
  auto tier = [&](const Candidate& c) {
    if (overNeighbour(c)) return within ? 2 : 1;
    return within && c.extend != 0 ? 1 : 0;
  };
  const int tiers = within ? 3 : 2;
  // Tier by tier, the first spot clear with room along the text, else the first merely clear
  // (touching a line); else the first clear of every text other than the own spot (a line
  // through a text reads better than two texts over each other); else the own spot.
  FigurePoint chosen = place(own);
  int extend = 0;
  bool found = false;
  const int last = 2 * tiers;
  for (int pass = 0; pass <= last && !found; ++pass) {
    for (const Candidate& c : candidates) {
      const bool isOwn = c.extend == 0 && c.rows == 0 && c.flags == t.flags;
      if (pass == last ? isOwn : tier(c) != pass / 2) continue;
      const FigurePoint at = place(c);
      const NotedBox box = BoxAt(at, t.w, t.h, t.vertical);
      const bool clear = pass == last ? IsClearOfTexts(box) : pass % 2 == 0 ? IsClearWithRoomAlong(box) : IsClear(box);
      if (!clear) continue;
      chosen = at;
      extend = c.extend;
      found = true;
      break;
    }
  }
  // The dimension line runs on under a text set beyond one of its ends.
  if (extend > 0)
    Line(dc, t.vertical ? t.p1 : t.p4, t.vertical ? Point{t.p1.x, t.p1.y - (t.w + g)} : Point{t.p4.x + t.w + g, t.p4.y});
  else if (extend < 0)
    Line(dc, t.vertical ? t.p4 : t.p1, t.vertical ? Point{t.p4.x, t.p4.y + t.w + g} : Point{t.p1.x - (t.w + g), t.p1.y});
  texts_.push_back(BoxAt(chosen, t.w, t.h, t.vertical));
  return chosen;
}

const char* CFigureCanvas::FormatValue(const char* format, double value) {
  static char buffer[128];
  value += value < 0 ? -1e-10 : 1e-10;
  std::snprintf(buffer, sizeof buffer, "%s", FormatReal(format, value).c_str());
  return buffer;
}

const char* CFigureCanvas::FormatWhole(double value) {
  static char buffer[128];
  value += value < 0 ? -1e-10 : 1e-10;
  std::snprintf(buffer, sizeof buffer, "%s", FormatReal("%.0lf", value).c_str());
  return buffer;
}

int CFigureCanvas::DrawTextPiece(DeviceContext& dc, int x, int y, const char* piece, int length, TextMode mode,
                                 int draw) {
  const std::string_view text(piece, static_cast<std::size_t>(length));
  const int w0 = dc.TextExtent(" ").cx;
  int dx = 0, dy = 0;
  bool selected = false;
  Font previous;
  if (mode == TextMode::Italic) {
    previous = dc.SelectFont(GetItalicFont(fonts_));
    selected = true;
  } else if (mode == TextMode::Superscript || mode == TextMode::Subscript) {
    previous = dc.SelectFont(GetSmallFont(fonts_));
    selected = true;
    dx = (w0 - dc.TextExtent(" ").cx) / 2;
    dy = mode == TextMode::Superscript ? -2 * dx : fonts_.GetHeightDifference() + 2 * dx;
  }
  const int w = dc.TextExtent(text).cx;
  if (draw) dc.TextOut(x + dx, y + dy, text);
  if (selected) dc.SelectFont(previous);
  return w + 2 * dx;
}

int CFigureCanvas::DrawVerticalTextPiece(DeviceContext& dc, int x, int y, const char* piece, int length,
                                         TextMode mode, int draw) {
  const std::string_view text(piece, static_cast<std::size_t>(length));
  const int w0 = dc.TextExtent(" ").cx;
  int dx = 0, dy = 0;
  Font previous;
  switch (mode) {
    case TextMode::Normal: previous = dc.SelectFont(GetVerticalFont(fonts_)); break;
    case TextMode::Italic: previous = dc.SelectFont(GetVerticalItalicFont(fonts_)); break;
    case TextMode::Superscript:
    case TextMode::Subscript:
      previous = dc.SelectFont(GetSmallVerticalFont(fonts_));
      dy = (w0 - dc.TextExtent(" ").cx) / 2;
      if (mode == TextMode::Subscript) dx = fonts_.GetHeightDifference();
      break;
  }
  const int w = dc.TextExtent(text).cx;
  if (draw) dc.TextOut(x + dx, y + dy, text);
  dc.SelectFont(previous);
  return w + 2 * dy;
}

int CFigureCanvas::DrawText(DeviceContext& dc, int& x, int& y, const char* text, int lineFeeds, int draw,
                            int vertical) {
  if (text == nullptr) return 0;
  int p = vertical ? y : x;
  const int italicStep = fonts_.GetItalicGap() / 2;
  TextMode mode = TextMode::Normal;
  bool previousItalic = false, previousSubscript = false;
  int previousAdvance = 0;
  const char* rest = text;
  for (;;) {
    const char* mark = FindMarkup(rest);
    const int length = static_cast<int>(mark ? mark - rest : static_cast<std::ptrdiff_t>(std::strlen(rest)));
    if (length > 0) {
      if (previousItalic) p += vertical ? -italicStep : italicStep;
      int minimum = -1;
      if (previousSubscript && mode == TextMode::Superscript) {
        // The superscript is set over the subscript before it.
        p -= previousAdvance;
        minimum = previousAdvance;
      }
      int advance = vertical ? DrawVerticalTextPiece(dc, x, p, rest, length, mode, draw)
                             : DrawTextPiece(dc, p, y, rest, length, mode, draw);
      if (advance < minimum) advance = minimum;
      p += advance;
      previousAdvance = advance;
    }
    previousItalic = mode == TextMode::Italic;
    previousSubscript = mode == TextMode::Subscript;
    if (mark == nullptr) break;
    switch (*mark) {
      case '~': mode = TextMode::Italic; break;
      case '^': mode = TextMode::Superscript; break;
      case '_': mode = TextMode::Subscript; break;
      default: mode = TextMode::Normal; break;
    }
    rest = mark + 1;
  }
  (vertical ? x : y) += lineFeeds * fonts_.GetLinePitch();
  return p;
}

int CFigureCanvas::DrawPlainText(DeviceContext& dc, int x, int y, const char* text, int draw, int vertical) {
  if (text == nullptr) return x;
  Font previous;
  if (vertical) previous = dc.SelectFont(GetVerticalFont(fonts_));
  const int width = dc.TextExtent(text).cx;
  if (draw) dc.TextOut(x, y, text);
  if (vertical) dc.SelectFont(previous);
  return x + width;
}

int CFigureCanvas::DrawLabel(DeviceContext& dc, int x, int y, const char* text, int alignment, int vertical) {
  const CLabelAnchor anchor(x, y, fonts_.GetHalfHeight(0), vertical);
  const int w = DrawPlainText(dc, 0, 0, text, 0, vertical);
  const int h = dc.TextExtent(" ").cy;
  const FigurePoint box = anchor.Place(w, h, alignment);
  DrawPlainText(dc, box.x, box.y, text, 1, vertical);
  return 1;
}

int CFigureCanvas::DrawSegmentLabel(DeviceContext& dc, int x1, int y1, int x2, int y2, const char* text, int flags,
                                    int vertical) {
  CLabelSegment segment(x1, y1, x2, y2, fonts_.GetHalfHeight(0), vertical);
  const int w = DrawPlainText(dc, 0, 0, text, 0, vertical);
  const int h = dc.TextExtent(" ").cy;
  const FigurePoint box = segment.PlaceLabel(w, h, flags);
  DrawPlainText(dc, box.x, box.y, text, 1, vertical);
  return 1;
}

void CFigureCanvas::MeasureText(DeviceContext& dc, const char* text, int vertical, int& width, int& height) {
  int x = 0, y = 0;
  width = DrawText(dc, x, y, text, 0, 0, vertical);
  height = dc.TextExtent(" ").cy;
}

Point CFigureCanvas::DrawDimension(DeviceContext& dc, int flags, int lineOffset, int gap, int overshoot,
                                   const char* text, Point a, Point b, Point c, int outsideAllowed) {
  CDimensionGeometry geometry(fonts_.GetResolutionX(), fonts_.GetResolutionY());
  geometry.SetUp(flags, a.x, a.y, c.x, c.y, b.x, b.y, lineOffset, gap, overshoot);
  const int orientation = flags & 0xF000;
  const int vertical = IsVerticalOrientation(flags) ? 1 : 0;
  int w = 0, h = 0;
  MeasureText(dc, text, vertical, w, h);
  const Point p1 = ToPoint(geometry.GetPoint(1));
  const Point p4 = ToPoint(geometry.GetPoint(4));
  const int g = fonts_.GetHalfHeight(0);
  CLabelSegment segment(p1.x, p1.y, p4.x, p4.y, g, vertical);
  int outside = geometry.GetLength() < w && outsideAllowed != 0 ? 1 : 0;
  Point leader[2] = {};  // the line a text at an end stands on, noted after the text
  // Where the text's own spot is taken, it goes beyond the line's end first, or, for a text
  // the outside rule hangs from the end (0x802), beyond its start: on along its own way, away
  // from what the rule keeps it from (a haunch's wall).
  int preferEnd = +1;

  switch (flags & 0xF00) {
    case 0x000:
      if (outside) {
        const bool startSide = orientation == 0x1000 || orientation == 0x2000;
        const bool endSide = orientation == 0x0000 || orientation == 0x4000;
        if (flags & 0x100000) {
          if (startSide) flags |= 0x104;
          if (endSide) flags |= 0x802, preferEnd = -1;
        } else if (flags & 0x200000) {
          if (startSide) flags |= 0x802, preferEnd = -1;
          if (endSide) flags |= 0x104;
        }
      }
      break;
    case 0x100:
      outside = 1;
      leader[0] = vertical ? p4 : p1;
      leader[1] = vertical ? Point{p4.x, p4.y + w + g} : Point{p1.x - (w + g), p1.y};
      dc.Line(leader[0], leader[1]);
      break;
    case 0x800:
      outside = 1;
      leader[0] = vertical ? p1 : p4;
      leader[1] = vertical ? Point{p1.x, p1.y - (w + g)} : Point{p4.x + w + g, p4.y};
      dc.Line(leader[0], leader[1]);
      break;
    default:
      break;
  }

  DrawMarks(dc, geometry, flags, outside);
  Line(dc, ToPoint(geometry.GetPoint(0)), ToPoint(geometry.GetPoint(2)));
  Line(dc, ToPoint(geometry.GetPoint(3)), ToPoint(geometry.GetPoint(5)));
  // The dimension line and a text's leader are noted after the text: its spot beside them is
  // its own rule's.  A caller that keeps a wide text in the middle (outsideAllowed 0) keeps it.
  dc.Line(p1, p4);
  FigurePoint box = segment.PlaceLabel(w, h, flags);
  if (outsideAllowed != 0)
    box = PlaceDimensionText(dc, {text, p1, p4, w, h, flags, vertical}, preferEnd, TextOrder::Single);
  else
    texts_.push_back(BoxAt(box, w, h, vertical));
  NoteLine(p1, p4);
  if (leader[0] != leader[1]) NoteLine(leader[0], leader[1]);
  int tx = box.x, ty = box.y;
  DrawText(dc, tx, ty, text, 0, 1, vertical);
  return p1;
}

Point CFigureCanvas::ExtremePoint(int flags, const Point* points, int count) {
  if (points == nullptr || count < 1) return {};
  int best = 0;
  const int orientation = flags & 0xF000;
  for (int i = 1; i < count; ++i) {
    const Point& p = points[i];
    const Point& q = points[best];
    const bool better = (orientation == 0x0000 && p.y < q.y) || (orientation == 0x1000 && p.y > q.y) ||
                        (orientation == 0x2000 && p.x < q.x) || (orientation == 0x4000 && p.x > q.x);
    if (better) best = i;
  }
  return points[best];
}

void CFigureCanvas::ResetChain() {
  chainIndex_ = 0;
  previousLabelEdge_ = 0;
  staggerToggle_ = 0;
  previousShortState_ = 0;
}

Point CFigureCanvas::DrawDimensionChain(DeviceContext& dc, int flags, int lineOffset, int gap, int overshoot,
                                        const char* const* texts, const Point* points, int count, Point c) {
  if (points == nullptr || count < 2) return {};
  if (c == Point{}) c = ExtremePoint(flags, points, count);
  ResetChain();
  pending_.clear();
  Point first;
  for (int i = 0; i + 1 < count; ++i) {
    const Point start = DrawChainSegment(dc, flags, lineOffset, gap, overshoot, texts ? texts[i] : nullptr,
                                         points[i], points[i + 1], c, count - 2);
    if (i == 0) first = start;
  }
  // The texts once all the chain's lines are drawn: first those that fit their own interval
  // and whose own spot is clear, then the others, those at the chain's ends first.  A text
  // longer than its interval at an end of the chain goes outside the chain first (beyond the
  // end away from its neighbour), so the intervals inside keep room for their own texts.
  const int g = fonts_.GetHalfHeight(0);
  const std::size_t n = pending_.size();
  // A text fits its interval when it reaches at most a quarter character height past either
  // end of it.
  auto fits = [g](const PendingText& t) {
    return t.w <= std::max(std::abs(t.p4.x - t.p1.x), std::abs(t.p4.y - t.p1.y)) + g / 2;
  };
  // A text of a vertical chain (the thicknesses beside a box) that stands within its
  // interval, between its extension lines, stays level with it: beyond the chain's lower end
  // lie the width chains below the figure, beyond its upper end what stands above it, and a
  // text there reads as theirs.  A horizontal chain's end text set beyond its end stays on the
  // chain's own line, which runs on under it.
  auto within = [](const PendingText& t) {
    return t.vertical && t.w <= std::max(std::abs(t.p4.x - t.p1.x), std::abs(t.p4.y - t.p1.y));
  };
  // +1 where beyond the line's end (right of a horizontal line, above a vertical one) lies
  // away from the neighbouring interval.
  auto outward = [](const PendingText& t, const PendingText& neighbour) {
    if (t.vertical) return neighbour.p1.y + neighbour.p4.y > t.p1.y + t.p4.y ? +1 : -1;
    return neighbour.p1.x + neighbour.p4.x < t.p1.x + t.p4.x ? +1 : -1;
  };
  std::vector<FigurePoint> at(n);
  std::vector<bool> done(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    const PendingText& t = pending_[i];
    CLabelSegment segment(t.p1.x, t.p1.y, t.p4.x, t.p4.y, g, t.vertical);
    if (!fits(t) || !IsClearWithRoomAlong(BoxAt(segment.PlaceLabel(t.w, t.h, t.flags), t.w, t.h, t.vertical))) continue;
    at[i] = PlaceDimensionText(dc, t, +1, TextOrder::Single);
    done[i] = true;
  }
  // The chain's end intervals before the ones inside.
  for (const bool ends : {true, false}) {
    for (std::size_t i = 0; i < n; ++i) {
      const bool atEnd = n > 1 && (i == 0 || i == n - 1);
      if (done[i] || atEnd != ends) continue;
      const int preferEnd = atEnd ? outward(pending_[i], pending_[i == 0 ? 1 : n - 2]) : +1;
      const TextOrder order = n < 2                 ? TextOrder::Single
                              : !atEnd                ? TextOrder::InsideChain
                              : within(pending_[i])   ? TextOrder::ChainEndWithin
                              : fits(pending_[i])     ? TextOrder::ChainEnd
                                                      : TextOrder::ChainEndOutside;
      at[i] = PlaceDimensionText(dc, pending_[i], preferEnd, order);
      done[i] = true;
    }
  }
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    int tx = at[i].x, ty = at[i].y;
    DrawText(dc, tx, ty, pending_[i].text, 0, 1, pending_[i].vertical);
    NoteLine(pending_[i].p1, pending_[i].p4);
  }
  pending_.clear();
  return first;
}

Point CFigureCanvas::DrawChainSegment(DeviceContext& dc, int flags, int lineOffset, int gap, int overshoot,
                                      const char* text, Point a, Point b, Point c, int lastIndex) {
  CDimensionGeometry geometry(fonts_.GetResolutionX(), fonts_.GetResolutionY());
  geometry.SetUp(flags, a.x, a.y, c.x, c.y, b.x, b.y, lineOffset, gap, overshoot);
  const int vertical = IsVerticalOrientation(flags) ? 1 : 0;
  int w = 0, h = 0;
  MeasureText(dc, text, vertical, w, h);
  const Point p1 = ToPoint(geometry.GetPoint(1));
  const Point p4 = ToPoint(geometry.GetPoint(4));
  CLabelSegment segment(p1.x, p1.y, p4.x, p4.y, fonts_.GetHalfHeight(0), vertical);

  int effective = flags;
  int outside = 0;
  int state = 0;
  if (geometry.GetLength() < MmToPixelsX(4)) {
    if (chainIndex_ == 0) {
      outside = 1;
      state = 2;
    } else if (chainIndex_ != lastIndex) {
      effective &= ~0xF0000;
      if (previousShortState_ == 1) effective |= 0x80000;  // a dot at the joint
      state = 1;
    } else {
      if (previousShortState_ == 0) outside = 1;
      if (previousShortState_ == 1) effective = StyleAfterShortInterval(effective, 0xA0000);
      state = 0;
    }
  } else {
    if (previousShortState_ == 1) effective = StyleAfterShortInterval(effective, 0x20000);
    state = 0;
  }
  previousShortState_ = state;

  DrawMarks(dc, geometry, effective, outside);
  if (chainIndex_ == 0) Line(dc, ToPoint(geometry.GetPoint(0)), ToPoint(geometry.GetPoint(2)));
  dc.Line(p1, p4);  // noted once the chain's texts are placed
  Line(dc, ToPoint(geometry.GetPoint(3)), ToPoint(geometry.GetPoint(5)));
  // The text is placed by DrawDimensionChain once the whole chain is drawn; the flags keep
  // the text above the line (0x10), the spot a text that overlapped its neighbour took
  // before being the other side.
  (void)segment;
  pending_.push_back({text, p1, p4, w, h, effective | 0x10, vertical});
  ++chainIndex_;
  return p1;
}

void CFigureCanvas::DrawPatternLine(DeviceContext& dc, int x1, int y1, int x2, int y2, const int* lengths,
                                    int count) {
  for (const FigureSegment& dash : PatternLineDashes(x1, y1, x2, y2, lengths, count))
    dc.Line(ToPoint(dash.from), ToPoint(dash.to));
}

void CFigureCanvas::DrawLine(DeviceContext& dc, Point a, Point b) { dc.Line(a, b); }

void CFigureCanvas::DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2) { dc.Line({x1, y1}, {x2, y2}); }

void CFigureCanvas::DrawRectOutline(DeviceContext& dc, const Rect& r) {
  dc.Line({r.left, r.top}, {r.right, r.top});
  dc.Line({r.right, r.top}, {r.right, r.bottom});
  dc.Line({r.right, r.bottom}, {r.left, r.bottom});
  dc.Line({r.left, r.bottom}, {r.left, r.top});
}

void CFigureCanvas::DrawGroundMark(DeviceContext& dc, Point origin, int sizeMm, int bands) {
  constexpr int kMaxBands = 1000;  // far more than any figure is wide
  bands = std::clamp(bands, 0, kMaxBands);
  const int height = MmToPixelsY(sizeMm);
  const int q = MmToPixelsX(sizeMm) / 4;
  int level[5];
  for (int i = 0; i <= 4; ++i) level[i] = origin.y + height * i / 4;
  for (int k = 0; k < bands; ++k) {
    const int u = origin.x + 8 * q * k;
    const bool last = k == bands - 1;
    dc.Line({u, level[4]}, {u + 4 * q, level[0]});
    dc.Line({u + 2 * q, level[4]}, {u + 6 * q, level[0]});
    dc.Line({u + 4 * q, level[4]}, {u + 8 * q, level[0]});
    dc.Line({u + 6 * q, level[2]}, {u + 8 * q, level[4]});
    if (last)
      dc.Line({u + 7 * q, level[1]}, {u + 10 * q, level[4]});
    else
      dc.Line({u + 7 * q, level[1]}, {u + 9 * q, level[3]});
    if (last)
      dc.Line({u + 8 * q, level[0]}, {u + 12 * q, level[4]});
    else
      dc.Line({u + 8 * q, level[0]}, {u + 10 * q, level[2]});
  }
}

}  // namespace vek
