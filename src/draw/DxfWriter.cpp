#include "draw/DxfWriter.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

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

void CDxfWriter::Create() { drawing_ = std::make_unique<DxfDocument>(); }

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
  if (drawing_) drawing_->AddLine(x1, y1, x2, y2);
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
}

void CDxfWriter::Circle(int cx, int cy, int r) {
  if (drawing_) drawing_->AddCircle(cx, cy, r);
}

void CDxfWriter::Arc(int cx, int cy, int r, int startDeg, int endDeg) {
  if (drawing_) drawing_->AddArc(cx, cy, r, startDeg, endDeg);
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
    case 0x0: along = a - w / 2; break;
    case 0x1: along = a - w - kNear; break;
    case 0x2: along = a + kNear; break;
    case 0x4: along = a - w - kFar; break;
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

DxfPoint CDxfWriter::Emit(const Placement& placement, std::string_view text) {
  if (drawing_)
    drawing_->AddText(placement.origin.x, placement.origin.y, text, kCharSize, placement.turned ? 90 : 0);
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
  auto arrow = [&](const int tip[2], int back) {
    const int upper[2] = {tip[0] + back, tip[1] + kNear};
    const int lower[2] = {tip[0] + back, tip[1] - kNear};
    LineUc(l, upper, tip);
    LineUc(l, lower, tip);
  };
  auto dot = [&](const int at[2]) {
    if (l.alongY)
      Circle(at[1], at[0], kNear);
    else
      Circle(at[0], at[1], kNear);
  };
  switch (endStyle) {
    case 0: arrow(l.start, d); arrow(l.end, -d); break;
    case 1: arrow(l.start, d); break;
    case 2: dot(l.start); break;
    case 3: dot(l.start); arrow(l.end, -d); break;
    default: assert(false && "dimension end style 0 to 3"); break;
  }
}

DxfPoint CDxfWriter::DimensionText(const Layout& l, std::string_view text, int flags) {
  const int* s = l.start;
  const int* e = l.end;
  if (l.alongY) return SegmentText(s[1], s[0], e[1], e[0], text, flags, -1);
  return SegmentText(s[0], s[1], e[0], e[1], text, flags, -1);
}

DxfPoint CDxfWriter::Dimension(int flags, int offset, std::string_view text, int x1, int y1, int x2, int y2,
                               int refx, int refy) {
  ResetChain();
  flags &= 0xFFFF;
  const Layout l = LayOut(flags, offset, text, {x1, y1}, {x2, y2}, refx, refy);
  DrawDimensionLines(l, flags, 0);
  return DimensionText(l, text, flags);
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

    // A text that would start before the previous one ends goes to the other side of the
    // line, unless the previous one was moved already.
    const int* s = l.start;
    const int* e = l.end;
    SegmentAnchor anchor = l.alongY ? AnchorOnSegment(s[1], s[0], e[1], e[0], flags, -1)
                                    : AnchorOnSegment(s[0], s[1], e[0], e[1], flags, -1);
    Placement placement = PlaceText(anchor.point.x, anchor.point.y, text, flags, anchor.turned);
    const int start = l.alongY ? placement.origin.y : placement.origin.x;
    int moved = 0;
    if (!first && !previousMoved_ && start < previousTextEnd_) {
      moved = 1;
      placement = PlaceText(anchor.point.x, anchor.point.y, text, (flags & ~0xF0) | 0x20, anchor.turned);
    }
    const DxfPoint end = Emit(placement, text);
    previousTextEnd_ = l.alongY ? end.y : end.x;
    previousMoved_ = moved;
    previousEndStyle_ = endStyle_;
    ++chainCount_;
  }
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
