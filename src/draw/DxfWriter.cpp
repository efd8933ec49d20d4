#include "draw/DxfWriter.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "draw/AnnotationGeometry.h"
#include "platform/core/Encoding.h"
#include "platform/core/NumberText.h"

namespace vek {

namespace {

// Half-width characters and their full-width forms, in the same order.  The underscore
// stands twice (the first match wins); the half-width ra-row ﾗﾘﾙﾚﾛ has no entry.
constexpr int kFullWidthEntries = 154;
constexpr const char* kHalfWidth[kFullWidthEntries] = {
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/", "0", "1",
    "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?", "@", "A", "B", "C",
    "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_", "`", "a", "b", "c", "d", "e", "f", "g",
    "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y",
    "z", "{", "|", "}", "~", "_", "｡", "｢", "｣", "､", "･", "ｦ", "ｧ", "ｨ", "ｩ", "ｪ", "ｫ", "ｬ",
    "ｭ", "ｮ", "ｯ", "ｰ", "ｱ", "ｲ", "ｳ", "ｴ", "ｵ", "ｶ", "ｷ", "ｸ", "ｹ", "ｺ", "ｻ", "ｼ", "ｽ", "ｾ",
    "ｿ", "ﾀ", "ﾁ", "ﾂ", "ﾃ", "ﾄ", "ﾅ", "ﾆ", "ﾇ", "ﾈ", "ﾉ", "ﾊ", "ﾋ", "ﾌ", "ﾍ", "ﾎ", "ﾏ", "ﾐ",
    "ﾑ", "ﾒ", "ﾓ", "ﾔ", "ﾕ", "ﾖ", "ﾜ", "ﾝ", "ﾞ", "ﾟ",
};
constexpr const char* kFullWidth[kFullWidthEntries] = {
    "　", "！", "”", "＃", "＄", "％", "＆", "’", "（", "）", "＊", "＋", "，", "－", "．", "／", "０", "１",
    "２", "３", "４", "５", "６", "７", "８", "９", "：", "；", "＜", "＝", "＞", "？", "＠", "Ａ", "Ｂ", "Ｃ",
    "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ", "Ｋ", "Ｌ", "Ｍ", "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ", "Ｕ",
    "Ｖ", "Ｗ", "Ｘ", "Ｙ", "Ｚ", "［", "￥", "］", "＾", "＿", "‘", "ａ", "ｂ", "ｃ", "ｄ", "ｅ", "ｆ", "ｇ",
    "ｈ", "ｉ", "ｊ", "ｋ", "ｌ", "ｍ", "ｎ", "ｏ", "ｐ", "ｑ", "ｒ", "ｓ", "ｔ", "ｕ", "ｖ", "ｗ", "ｘ", "ｙ",
    "ｚ", "｛", "｜", "｝", "～", "＿", "。", "「", "」", "、", "・", "ヲ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ャ",
    "ュ", "ョ", "ッ", "ー", "ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ",
    "ソ", "タ", "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ヘ", "ホ", "マ", "ミ",
    "ム", "メ", "モ", "ヤ", "ユ", "ヨ", "ワ", "ン", "゛", "゜",
};

// Layout lengths as the integers used in coordinate arithmetic (truncated).
constexpr int kOvershoot = static_cast<int>(CDxfWriter::kExtensionOvershoot);  // 10
constexpr int kGap = static_cast<int>(CDxfWriter::kExtensionGap);               // 6
constexpr int kFar = static_cast<int>(CDxfWriter::kFarOffset);                  // 15
constexpr int kNear = static_cast<int>(CDxfWriter::kNearOffset);                // 5
constexpr int kTextGapUnits = static_cast<int>(CDxfWriter::kTextGap);           // 8
constexpr int kCell = static_cast<int>(CDxfWriter::kCharSize);                  // 25
constexpr int kHalfCell = static_cast<int>(CDxfWriter::kCharSize * 0.5);        // 12
constexpr int kBelow = static_cast<int>(CDxfWriter::kCharSize + CDxfWriter::kTextGap);  // 33
// How far the dimension line runs past its extension lines when the text sits outside.
constexpr int kOutsideRun = 20;

int Midpoint(int a, int b) {
  return static_cast<int>((static_cast<std::int64_t>(a) + b) / 2);
}

// Sign s of a direction: the dimension line lies on the side of smaller c for +1, of
// greater c for -1.  Unknown directions are taken as 0x0000.
struct Direction {
  bool alongY;
  int side;
};

Direction DirectionOf(int flags) {
  switch (flags & 0xF000) {
    case 0x1000: return {false, +1};
    case 0x2000: return {true, +1};
    case 0x4000: return {true, -1};
    default: return {false, -1};
  }
}

}  // namespace

CDxfWriter::CDxfWriter() { ResetChain(); }

CDxfWriter::~CDxfWriter() = default;

void CDxfWriter::Create() {
  drawing_ = std::make_unique<DxfDocument>();
  drawnLines_.clear();
  drawnTexts_.clear();
  outsideHeads_.clear();
}

void CDxfWriter::Record(int x1, int y1, int x2, int y2) {
  if (drawing_) drawnLines_.push_back({x1, y1, x2, y2});
}

// An arc or circle as chords of at most 45 degrees: enough to keep a label off a ring.
void CDxfWriter::RecordArc(int cx, int cy, int r, int startDeg, int endDeg) {
  int span = (endDeg - startDeg) % 360;
  if (span <= 0) span += 360;
  const int n = std::max(1, (span + 44) / 45);
  constexpr double kRad = 3.14159265358979323846 / 180;
  auto at = [&](int k, int& x, int& y) {
    const double a = (startDeg + static_cast<double>(span) * k / n) * kRad;
    x = cx + static_cast<int>(std::lround(r * std::cos(a)));
    y = cy + static_cast<int>(std::lround(r * std::sin(a)));
  };
  int px, py;
  at(0, px, py);
  for (int k = 1; k <= n; ++k) {
    int x, y;
    at(k, x, y);
    Record(px, py, x, y);
    px = x, py = y;
  }
}

bool CDxfWriter::IsClearOfTexts(const Box& b) const {
  for (const Box& t : drawnTexts_)
    if (std::min(b.x1, t.x1) - std::max(b.x0, t.x0) > 1 && std::min(b.y1, t.y1) - std::max(b.y0, t.y0) > 1)
      return false;
  return true;
}

bool CDxfWriter::IsLineClearOfTexts(DxfPoint a, DxfPoint b, int room) const {
  for (const Box& t : drawnTexts_)
    if (SegmentEntersBox(a.x, a.y, b.x, b.y, t.x0 - room, t.y0 - room, t.x1 + room, t.y1 + room)) return false;
  return true;
}

bool CDxfWriter::IsClear(const Box& b) const {
  for (const Segment& s : drawnLines_)
    if (SegmentEntersBox(s.x1, s.y1, s.x2, s.y2, b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1)) return false;
  return IsClearOfTexts(b);
}

CDxfWriter::Box CDxfWriter::BoxOf(const Placement& p, std::string_view text) {
  const int w = TextWidth(text) * kCell;
  if (p.turned) return {p.origin.x - kCell, p.origin.y, p.origin.x, p.origin.y + w};
  return {p.origin.x, p.origin.y, p.origin.x + w, p.origin.y + kCell};
}

CDxfWriter::Box CDxfWriter::TextBox(int x, int y, std::string_view text, int flags, int turned) {
  return BoxOf(PlaceText(x, y, text, flags, turned), text);
}

bool CDxfWriter::IsTextClear(const TextSpot& spot, std::string_view text, int room) const {
  const Box b = TextBox(spot.x, spot.y, text, spot.flags, spot.turned);
  return IsClear({b.x0 - room, b.y0 - room, b.x1 + room, b.y1 + room});
}

DxfPoint CDxfWriter::TextAtClearSpot(const TextSpot* spots, int n, std::string_view text, int* chosen, int room) {
  if (chosen) *chosen = 0;
  if (spots == nullptr || n < 1) return {0, 0};
  // The first spot clear with room round the text; else the first clear one; else the first
  // clear of every text (a line through a label reads better than two labels over each
  // other); else the first.
  int take = -1;
  for (int i = 0; room > 0 && i < n && take < 0; ++i)
    if (IsTextClear(spots[i], text, room)) take = i;
  for (int i = 0; i < n && take < 0; ++i)
    if (IsClear(TextBox(spots[i].x, spots[i].y, text, spots[i].flags, spots[i].turned))) take = i;
  for (int i = 0; i < n && take < 0; ++i)
    if (IsClearOfTexts(TextBox(spots[i].x, spots[i].y, text, spots[i].flags, spots[i].turned))) take = i;
  if (take < 0) take = 0;
  if (chosen) *chosen = take;
  return Text(spots[take].x, spots[take].y, text, spots[take].flags, spots[take].turned);
}

void CDxfWriter::SetExtents(int left, int top, int right, int bottom) {
  extents_[0] = left;
  extents_[1] = top;
  extents_[2] = right;
  extents_[3] = bottom;
  AddExtentPoint(left, top);
  AddExtentPoint(right, bottom);
}

void CDxfWriter::AddExtentPoint(int x, int y) {
  if (drawing_) drawing_->AddExtentPoint(x, y);
}

void CDxfWriter::FitExtentsHeight(int margin) {
  if (drawing_) drawing_->FitExtentsHeight(margin);
}

bool CDxfWriter::Save(std::string_view path, std::string* reason) {
  if (!drawing_) return false;
  bool saved = drawing_->Save(path, reason);
  drawing_.reset();
  return saved;
}

unsigned char CDxfWriter::SetColor(unsigned char number) {
  if (!drawing_) return 0;
  auto previous = static_cast<unsigned char>(drawing_->Color());
  drawing_->SetColor(number);
  return previous;
}

unsigned char CDxfWriter::SetLineType(unsigned char number) {
  if (!drawing_) return 0;
  auto previous = static_cast<unsigned char>(drawing_->LineType());
  drawing_->SetLineType(number);
  return previous;
}

void CDxfWriter::Line(int x1, int y1, int x2, int y2) {
  if (!drawing_) return;
  drawing_->AddLine(x1, y1, x2, y2);
  Record(x1, y1, x2, y2);
}

void CDxfWriter::LinePoints(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2); }

void CDxfWriter::LinePoints(DxfPoint p1, DxfPoint p2) { Line(p1.x, p1.y, p2.x, p2.y); }

void CDxfWriter::Rectangle(int left, int top, int right, int bottom) {
  const DxfPoint corners[4] = {{left, top}, {left, bottom}, {right, bottom}, {right, top}};
  Polyline(corners, 4, 1);
}

void CDxfWriter::RectangleRc(int left, int top, int right, int bottom) {
  Rectangle(left, top, right, bottom);
}

void CDxfWriter::Polyline(const DxfPoint* points, int n, int closed) {
  if (!drawing_ || points == nullptr || n < 1) return;
  std::vector<double> xs(static_cast<std::size_t>(n)), ys(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    xs[static_cast<std::size_t>(i)] = points[i].x;
    ys[static_cast<std::size_t>(i)] = points[i].y;
  }
  drawing_->AddPolyline(xs.data(), ys.data(), n, closed != 0);
  for (int i = 1; i < n; ++i) Record(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
  if (closed != 0 && n > 2) Record(points[n - 1].x, points[n - 1].y, points[0].x, points[0].y);
}

void CDxfWriter::Circle(int cx, int cy, int r) {
  if (!drawing_) return;
  drawing_->AddCircle(cx, cy, r);
  RecordArc(cx, cy, r, 0, 360);
}

void CDxfWriter::Arc(int cx, int cy, int r, int startDeg, int endDeg) {
  if (!drawing_) return;
  drawing_->AddArc(cx, cy, r, startDeg, endDeg);
  RecordArc(cx, cy, r, startDeg, endDeg);
}

void CDxfWriter::GroundMark(int x, int y, int width, int height) {
  if (width == 0 || height == 0) {
    width = 80;
    height = 20;
  }
  // Four strokes slanting down to the left, their tops evenly spaced up to x + width.
  for (int i = 1; i <= 4; ++i) {
    int top = x + static_cast<int>(static_cast<std::int64_t>(width) * i / 4);
    Line(top, y, top - width / 4, y - height);
  }
}

void CDxfWriter::WaterMark(int x, int y, int width, int height) {
  if (width == 0 || height == 0) {
    width = 40;
    height = 40;
  }
  const DxfPoint triangle[3] = {{x, y}, {x - width / 2, y + height / 2}, {x + width / 2, y + height / 2}};
  Polyline(triangle, 3, 1);
  Line(x - width / 3, y - height / 4, x + width / 3, y - height / 4);
  Line(x - width / 6, y - height / 2, x + width / 6, y - height / 2);
}

std::string CDxfWriter::ToFullWidth(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (IsLeadByte(byte)) {
      out.push_back(text[i]);
      if (i + 1 < text.size()) out.push_back(text[++i]);
      continue;
    }
    const char* replacement = nullptr;
    for (int k = 0; k < kFullWidthEntries; ++k) {
      if (static_cast<unsigned char>(kHalfWidth[k][0]) == byte) {
        replacement = kFullWidth[k];
        break;
      }
    }
    if (replacement)
      out.append(replacement);
    else
      out.push_back(text[i]);
  }
  return out;
}

int CDxfWriter::TextWidth(std::string_view text) {
  return static_cast<int>(ToFullWidth(text).size() / 2);
}

CDxfWriter::Placement CDxfWriter::PlaceText(int x, int y, std::string_view text, int flags, int turned) {
  const int w = TextWidth(text) * kCell;
  Placement p;
  p.turned = turned != 0 ? 1 : 0;
  // Along the text: x for a horizontal text, y for a turned one.
  const int a = p.turned ? y : x;
  int along;
  switch (flags & 0x0F) {
    case 0x0: along = a - w / 2, p.justify = 1; break;
    case 0x1: along = a - w - kNear, p.justify = 2; break;
    case 0x2: along = a + kNear; break;
    case 0x4: along = a - w - kFar, p.justify = 2; break;
    case 0x8: along = a + kFar; break;
    default: along = 0; break;
  }
  // Across the text: the glyphs of a turned text lie on the -x side of its base line, so
  // the offsets change sign.
  const int b = p.turned ? x : y;
  const int sign = p.turned ? -1 : 1;
  int across;
  switch (flags & 0xF0) {
    case 0x00: across = b - sign * kHalfCell; break;
    case 0x10: across = b + sign * kTextGapUnits; break;
    case 0x20: across = b - sign * kBelow; break;
    default: across = 0; break;
  }
  if (p.turned) {
    p.origin = {across, along};
    p.end = {across, along + w};
  } else {
    p.origin = {along, across};
    p.end = {along + w, across};
  }
  return p;
}

DxfPoint CDxfWriter::Emit(const Placement& placement, std::string_view text, bool record) {
  if (drawing_) {
    // The alignment point: the middle or the end of the cells along the text, on its base line.
    const double along = placement.justify == 1 ? TextWidth(text) * kCell / 2.0 : TextWidth(text) * kCell;
    const double ax = placement.turned ? placement.origin.x : placement.origin.x + along;
    const double ay = placement.turned ? placement.origin.y + along : placement.origin.y;
    drawing_->AddText(placement.origin.x, placement.origin.y, text, kCharSize, placement.turned ? 90 : 0,
                      placement.justify, ax, ay);
    if (record && !text.empty()) drawnTexts_.push_back(BoxOf(placement, text));
  }
  return placement.end;
}

DxfPoint CDxfWriter::Text(int x, int y, std::string_view text, int flags, int turned) {
  return Emit(PlaceText(x, y, text, flags, turned), text);
}

CDxfWriter::SegmentAnchor CDxfWriter::AnchorOnSegment(int x1, int y1, int x2, int y2, int flags, int turn) {
  SegmentAnchor anchor{{x1, y1}, 0};
  const int where = flags & 0xF00;
  if (x1 == x2 && y1 == y2) {
    // A point: anchored at it, horizontal.
  } else if (y1 == y2) {
    const int x = where == 0x100 ? std::min(x1, x2) : where == 0x200 ? std::max(x1, x2) : Midpoint(x1, x2);
    anchor = {{x, y1}, 0};
  } else if (x1 == x2) {
    const int y = where == 0x100 ? std::min(y1, y2) : where == 0x200 ? std::max(y1, y2) : Midpoint(y1, y2);
    anchor = {{x1, y}, 1};
  }
  if (turn != -1) anchor.turned = turn != 0 ? 1 : 0;
  return anchor;
}

DxfPoint CDxfWriter::SegmentText(int x1, int y1, int x2, int y2, std::string_view text, int flags, int turn) {
  SegmentAnchor anchor = AnchorOnSegment(x1, y1, x2, y2, flags, turn);
  return Text(anchor.point.x, anchor.point.y, text, flags, anchor.turned);
}

CDxfWriter::Layout CDxfWriter::LayOut(int flags, int offset, std::string_view text, DxfPoint p1, DxfPoint p2,
                                      int refx, int refy) {
  const Direction dir = DirectionOf(flags);
  Layout l;
  l.alongY = dir.alongY;
  int u1 = dir.alongY ? p1.y : p1.x, c1 = dir.alongY ? p1.x : p1.y;
  int u2 = dir.alongY ? p2.y : p2.x, c2 = dir.alongY ? p2.x : p2.y;
  if (u1 > u2) {
    std::swap(u1, u2);
    std::swap(c1, c2);
  }
  const int s = dir.side;
  const int ref = dir.alongY ? refx : refy;
  int level;
  if (ref != 0)
    level = ref - s * offset;
  else
    level = s > 0 ? std::min(c1, c2) - offset : std::max(c1, c2) + offset;
  l.ext1Start[0] = u1, l.ext1Start[1] = c1 - kGap * s;
  l.ext1End[0] = u1, l.ext1End[1] = level - kOvershoot * s;
  l.ext2Start[0] = u2, l.ext2Start[1] = c2 - kGap * s;
  l.ext2End[0] = u2, l.ext2End[1] = level - kOvershoot * s;
  l.start[0] = u1, l.start[1] = level;
  l.end[0] = u2, l.end[1] = level;
  l.span = u2 - u1;
  l.side = s;
  l.textLength = TextWidth(text) * kCell;
  const int align = flags & 0x0F;
  l.outside = l.textLength > l.span || l.span < 2 * kFar || align == 4 || align == 8;
  return l;
}

void CDxfWriter::LineUc(const Layout& l, const int a[2], const int b[2]) {
  if (l.alongY)
    Line(a[1], a[0], b[1], b[0]);
  else
    Line(a[0], a[1], b[0], b[1]);
}

// Lines and end marks of one dimension.  End styles: 0 arrows at both ends; 1 an arrow at
// the start only; 2 a dot at the start only; 3 a dot at the start and an arrow at the end.
void CDxfWriter::DrawDimensionLines(const Layout& l, int flags, int endStyle) {
  LineUc(l, l.ext1Start, l.ext1End);
  LineUc(l, l.ext2Start, l.ext2End);
  LineUc(l, l.start, l.end);
  if (l.outside) {
    const int align = flags & 0x0F;
    const int from[2] = {l.start[0] - kOutsideRun - (align == 4 ? l.textLength : 0), l.start[1]};
    const int to[2] = {l.end[0] + kOutsideRun + (align == 8 ? l.textLength : 0), l.end[1]};
    LineUc(l, from, to);
  }
  // Heads point outward from inside the span, or inward from beyond it when the text is
  // outside.
  const int d = l.outside ? -kFar : kFar;
  auto dot = [&](const int at[2]) {
    if (l.alongY)
      Circle(at[1], at[0], kNear);
    else
      Circle(at[0], at[1], kNear);
  };
  auto arrow = [&](const int tip[2], int back) {
    if (l.outside) {
      // Two short spans side by side drawn as separate dimensions: a head from beyond whose
      // tip a head from beyond of the other span already points at would cross it, each
      // lying over the other's span; the joint takes a dot, as in a chain of short spans.
      const OutsideHead head{l.alongY, tip[0], tip[1], back};
      for (const OutsideHead& h : outsideHeads_)
        if (h.alongY == head.alongY && h.u == head.u && h.c == head.c && h.back == -head.back) {
          dot(tip);
          return;
        }
      outsideHeads_.push_back(head);
    }
    const int upper[2] = {tip[0] + back, tip[1] + kNear};
    const int lower[2] = {tip[0] + back, tip[1] - kNear};
    LineUc(l, upper, tip);
    LineUc(l, lower, tip);
  };
  switch (endStyle) {
    case 0: arrow(l.start, d); arrow(l.end, -d); break;
    case 1: arrow(l.start, d); break;
    case 2: dot(l.start); break;
    case 3: dot(l.start); arrow(l.end, -d); break;
    default: assert(false && "dimension end style 0 to 3"); break;
  }
}

CDxfWriter::Placement CDxfWriter::PlaceDimensionText(const Layout& l, std::string_view text, int flags,
                                                     int preferEnd, int& extend) const {
  extend = 0;
  const int* s = l.start;
  const int* e = l.end;
  const SegmentAnchor anchor = l.alongY ? AnchorOnSegment(s[1], s[0], e[1], e[0], flags, -1)
                                        : AnchorOnSegment(s[0], s[1], e[0], e[1], flags, -1);
  const Placement own = PlaceText(anchor.point.x, anchor.point.y, text, flags, anchor.turned);
  if (text.empty() || IsClear(BoxOf(own, text))) return own;

  // The outer side: away from the measured points.  Along x (horizontal lines) that is above
  // (0x10) for a line above the points, below (0x20) for one below them; along y left (0x10)
  // for a line left of the points, right (0x20) for one right of them.
  const int outer = l.alongY ? (l.side > 0 ? 0x10 : 0x20) : (l.side < 0 ? 0x10 : 0x20);
  const int across = (flags & 0xF0) == 0x10 || (flags & 0xF0) == 0x20 ? flags & 0xF0 : outer;
  const int turned = l.alongY ? 1 : 0;
  // Beyond an end, slid on along the line by slide (past something standing just beyond it).
  auto beyond = [&](int end, int side, int slide = 0) {
    const int* at = end > 0 ? e : s;
    const int u = at[0] + (end > 0 ? slide : -slide);
    const int x = l.alongY ? at[1] : u, y = l.alongY ? u : at[1];
    return PlaceText(x, y, text, side | (end > 0 ? 0x8 : 0x4), turned);
  };
  auto outerRow = [&](int r) {
    Placement q = own;
    const int level = l.start[1];
    const int gap = static_cast<int>(kOuterTextGap) + r * (kCell + static_cast<int>(kRowGap));
    // c of the box's inner edge, then back to the origin: y of a horizontal text's lower
    // edge, x of a turned text's base line (its glyphs lie on the -x side).
    const int c0 = l.side > 0 ? level - gap - kCell : level + gap;
    const int c = q.turned ? c0 + kCell : c0;
    if (q.turned)
      q.origin.x = c, q.end.x = c;
    else
      q.origin.y = c, q.end.y = c;
    return q;
  };
  struct Candidate {
    Placement p;
    int extend;
    bool slid = false;  // along the line within its span: clear of texts by half a character
  };
  std::vector<Candidate> candidates;
  // A chain's inner span whose text is longer than the span: the text slid along the line
  // until one of its ends stands just inside the span's end, so it still covers its own span
  // (beyond either end it would stand by a neighbour's); kept clear of other texts by half a
  // character along the line, so it never runs into a neighbour's.
  auto slidFrom = [&](const Placement& base) {
    std::vector<Candidate> out;
    const Box ownBox = BoxOf(own, text);
    const int lo = std::min(l.start[0], l.end[0]), hi = std::max(l.start[0], l.end[0]);
    const int b0 = l.alongY ? ownBox.y0 : ownBox.x0, b1 = l.alongY ? ownBox.y1 : ownBox.x1;
    if (b1 - b0 <= hi - lo) return out;
    for (const int d : {(hi - 1) - b1, (lo + 1) - b0}) {
      Placement slid = base;
      (l.alongY ? slid.origin.y : slid.origin.x) += d;
      (l.alongY ? slid.end.y : slid.end.x) += d;
      out.push_back({slid, 0, true});
    }
    return out;
  };
  const int first = preferEnd >= 0 ? +1 : -1;
  if (preferEnd == 0) {
    for (const Candidate& c : slidFrom(own)) candidates.push_back(c);
    for (int r = 0; r < 4; ++r) candidates.push_back({outerRow(r), 0});
    for (int r = 0; r < 2; ++r)
      for (const Candidate& c : slidFrom(outerRow(r))) candidates.push_back(c);
  }
  candidates.push_back({beyond(first, across), first});
  candidates.push_back({beyond(-first, across), -first});
  if (preferEnd != 0)
    for (int r = 0; r < 4; ++r) candidates.push_back({outerRow(r), 0});
  for (int slide = 15; slide <= 90; slide += 15) {
    candidates.push_back({beyond(first, across, slide), first});
    candidates.push_back({beyond(-first, across, slide), -first});
  }
  const int other = across == 0x10 ? 0x20 : 0x10;
  candidates.push_back({beyond(first, other), first});
  candidates.push_back({beyond(-first, other), -first});
  auto clear = [&](const Candidate& c) {
    const Box b = BoxOf(c.p, text);
    if (!IsClear(b)) return false;
    if (!c.slid) return true;
    const int room = kCell / 2;
    return IsClearOfTexts(l.alongY ? Box{b.x0, b.y0 - room, b.x1, b.y1 + room} : Box{b.x0 - room, b.y0, b.x1 + room, b.y1});
  };
  for (const Candidate& c : candidates) {
    if (clear(c)) {
      extend = c.extend;
      return c.p;
    }
  }
  // None clear: the first clear of every text (a line through a text reads better than two
  // texts over each other), else the first outer row.
  for (const Candidate& c : candidates) {
    if (IsClearOfTexts(BoxOf(c.p, text))) {
      extend = c.extend;
      return c.p;
    }
  }
  return outerRow(0);
}

bool CDxfWriter::DimensionTextIsClear(const Layout& l, std::string_view text, int flags) const {
  const int* s = l.start;
  const int* e = l.end;
  const SegmentAnchor anchor = l.alongY ? AnchorOnSegment(s[1], s[0], e[1], e[0], flags, -1)
                                        : AnchorOnSegment(s[0], s[1], e[0], e[1], flags, -1);
  return text.empty() || IsClear(BoxOf(PlaceText(anchor.point.x, anchor.point.y, text, flags, anchor.turned), text));
}

CDxfWriter::Placement CDxfWriter::SetDimensionText(const Layout& l, std::string_view text, int flags, int preferEnd) {
  int extend = 0;
  const Placement p = PlaceDimensionText(l, text, flags, preferEnd, extend);
  if (extend != 0) {
    // The dimension line runs on under a text set beyond one of its ends, to the text's far
    // end.
    const Box b = BoxOf(p, text);
    const int far0 = l.alongY ? b.y0 : b.x0, far1 = l.alongY ? b.y1 : b.x1;
    const int run = l.outside ? kOutsideRun : 0;
    if (extend > 0) {
      const int from[2] = {l.end[0] + run, l.end[1]}, to[2] = {far1, l.end[1]};
      if (to[0] > from[0]) LineUc(l, from, to);
    } else {
      const int from[2] = {far0, l.start[1]}, to[2] = {l.start[0] - run, l.start[1]};
      if (to[0] > from[0]) LineUc(l, from, to);
    }
  }
  if (drawing_ && !text.empty()) drawnTexts_.push_back(BoxOf(p, text));
  return p;
}

DxfPoint CDxfWriter::DimensionText(const Layout& l, std::string_view text, int flags, int preferEnd) {
  return Emit(SetDimensionText(l, text, flags, preferEnd), text, false);
}

DxfPoint CDxfWriter::Dimension(int flags, int offset, std::string_view text, int x1, int y1, int x2, int y2,
                               int refx, int refy) {
  ResetChain();
  flags &= 0xFFFF;
  const Layout l = LayOut(flags, offset, text, {x1, y1}, {x2, y2}, refx, refy);
  DrawDimensionLines(l, flags, 0);
  return DimensionText(l, text, flags, +1);
}

void CDxfWriter::DimensionChain(int flags, int offset, std::string* texts, DxfPoint* points, int n) {
  if (points == nullptr || texts == nullptr || n < 2) return;
  flags &= 0xFFFF;
  // 1. The outermost point on the line's side is the reference of every span.
  DxfPoint ref = points[0];
  for (int i = 1; i < n; ++i) {
    const DxfPoint& p = points[i];
    bool further;
    switch (flags & 0xF000) {
      case 0x1000: further = p.y < ref.y; break;
      case 0x2000: further = p.x < ref.x; break;
      case 0x4000: further = p.x > ref.x; break;
      default: further = p.y > ref.y; break;
    }
    if (further) ref = p;
  }
  // 2. Draw from the lower end upward.
  if (points[n - 1].y < points[0].y) {
    ReversePoints(points, n);
    ReverseTexts(texts, n - 1);
  }
  ResetChain();
  std::vector<Layout> layouts;
  layouts.reserve(static_cast<std::size_t>(n - 1));
  for (int i = 0; i + 1 < n; ++i) {
    const std::string& text = texts[i];
    const Layout l = LayOut(flags, offset, text, points[i], points[i + 1], ref.x, ref.y);
    const bool first = chainCount_ == 0;
    const bool last = i == n - 2;
    // A span whose text sits outside hands its missing end mark to the next span: an arrow
    // at the outer start, dots at the inner joints, an arrow at the outer end.  A chain of
    // one span is drawn as a single dimension.
    if (first && last)
      endStyle_ = 0;
    else if (first)
      endStyle_ = l.outside ? 1 : 0;
    else if (last)
      endStyle_ = !l.outside ? 0 : previousEndStyle_ == 0 ? 0 : 3;
    else
      endStyle_ = !l.outside ? 0 : previousEndStyle_ == 0 ? 1 : 2;
    DrawDimensionLines(l, flags, endStyle_);
    layouts.push_back(l);
    previousEndStyle_ = endStyle_;
    ++chainCount_;
  }
  // The texts once every line of the chain is there: first those whose own spot is clear,
  // then the others at the first clear spot, the first span's text trying beyond the chain's
  // start first, the last span's beyond its end, a middle span's the outer side of its own
  // span.
  // The texts are written in the chain's order.
  std::vector<Placement> placements(layouts.size());
  std::vector<bool> done(layouts.size(), false);
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    if (!DimensionTextIsClear(layouts[i], texts[i], flags)) continue;
    placements[i] = SetDimensionText(layouts[i], texts[i], flags, +1);
    done[i] = true;
  }
  for (std::size_t i = 0; i < layouts.size(); ++i)
    if (!done[i]) {
      const int prefer = layouts.size() == 1 ? +1 : i == 0 ? -1 : i + 1 == layouts.size() ? +1 : 0;
      placements[i] = SetDimensionText(layouts[i], texts[i], flags, prefer);
    }
  for (std::size_t i = 0; i < layouts.size(); ++i) Emit(placements[i], texts[i], false);
}

void CDxfWriter::ResetChain() {
  chainCount_ = 0;
  previousEndStyle_ = 0;
  endStyle_ = 0;
  previousTextEnd_ = 0;
  previousMoved_ = 0;
}

double CDxfWriter::NudgeValue(double v) { return v < 0 ? v - 1e-10 : v + 1e-10; }

std::string CDxfWriter::FormatNumber(const char* format, double v) {
  if (format == nullptr) return std::string();
  const double nudged = NudgeValue(v);
  return FormatReal(format, nudged);
}

std::string CDxfWriter::Format0(double v) { return FormatNumber("%.0lf", v); }

void CDxfWriter::ReversePoints(DxfPoint* points, int n) {
  if (points != nullptr && n >= 2) std::reverse(points, points + n);
}

void CDxfWriter::ReverseTexts(std::string* texts, int n) {
  if (texts != nullptr && n >= 2) std::reverse(texts, texts + n);
}

}  // namespace vek
