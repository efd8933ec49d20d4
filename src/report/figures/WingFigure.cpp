/*
 * Draws a wing wall in elevation next to a schematic box end. WriteWingFigureDxf sizes the content
 * from the wing values in mm and fits a frame. CWingOutlineDxf::SetUp then converts the values to
 * figure units and builds the box end's points and the wing's outline top-down. SetUp then mirrors
 * the points for the right wings and flips them to y upward. Draw and DrawWingDimensions only read
 * those stored points, so SetUp must run first.
 */
#include "report/figures/WingFigure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/BoxSection.h"
#include "model/Tolerance.h"

namespace vek {

// La plus Lb, in metres, times 1000.
double WingLengthMm(const double v[kWingValueCount]) { return (v[5] + v[6]) * 1000; }

double WingHeightMm(const double v[kWingValueCount]) {
  // The taller of the tip side and the root side decides the height.
  return std::max(v[1] + v[2] + v[4], v[0] + v[3]) * 1000;
}

void CWingOutlineDxf::SetUp(const FigureFrame& frame, const double values[kWingValueCount], int boxWidth, int wing,
                            int flipHeight) {
  frame_ = frame;
  // Values become whole figure units, used below as y offsets downward from the frame's bottom.
  for (int i = 0; i < kWingValueCount; ++i) values_[i] = ToFigureUnits(values[i], frame.scale);
  const int Hb = values_[0], H1 = values_[1], H2 = values_[2], H3 = values_[3], H4 = values_[4], Lb = values_[6];
  const int L = frame.left, R = frame.right, B = frame.bottom, w = boxWidth;
  // The box end's inner line is inset by c: a quarter of the box width when Hb exceeds that width,
  // else a sixth of Hb. For example, w 200 and Hb 600 give 100.
  const int c = Hb > w ? w / 4 : Hb / 6;
  // Compared in metres, so rounding to units cannot split two equal heights.
  const bool equal = std::fabs((values[1] + values[2] + values[4]) - (values[0] + values[3])) < 1e-7;
  // When both sides are equally tall, the root top lines up with the tip top. Otherwise it stands
  // H3 above the box end.
  const int rootTop = equal ? B - H4 - H2 - H1 : B - Hb - H3;
  // Points 0 to 3 are the box end's rectangle. Points 4 to 9 are its inner line with chamfered
  // corners of size c.
  const DxfPoint q[10] = {{R, B},
                          {R - w, B},
                          {R - w, B - Hb},
                          {R, B - Hb},
                          {R, B - Hb + c},
                          {R - w + 2 * c, B - Hb + c},
                          {R - w + c, B - Hb + 2 * c},
                          {R - w + c, B - 2 * c},
                          {R - w + 2 * c, B - c},
                          {R, B - c}};
  // The wing outline: root bottom, root top, tip top, tip's lower corner, and the point Lb from
  // the box at the bottom.
  const DxfPoint p[5] = {
      {R - w, B - H4}, {R - w, rootTop}, {L, B - H4 - H2 - H1}, {L, B - H4 - H2}, {R - w - Lb, B - H4}};
  const bool mirrored = wing == 1 || wing == 3;
  auto place = [&](DxfPoint pt) {
    // Wings 1 and 3 are mirrored about the frame's centre line.
    if (mirrored) pt.x = (L + R) - pt.x;
    // Turns the top-down coordinates into y upward within flipHeight.
    pt.y = flipHeight - pt.y;
    return pt;
  };
  for (int i = 0; i < 10; ++i) inner_[i] = place(q[i]);
  for (int i = 0; i < 5; ++i) outline_[i] = place(p[i]);
}

void CWingOutlineDxf::Draw(CDxfWriter& writer) const {
  writer.Polyline(outline_, 5, 1);
  // The first four inner points close the rectangle; the other six form the inner line.
  writer.Polyline(inner_, 4, 1);
  writer.Polyline(inner_ + 4, 6, 1);
}

void DrawWingDimensions(CDxfWriter& w, const CWingOutlineDxf& o, const double v[kWingValueCount], int wing) {
  const bool mirrored = wing == 1 || wing == 3;
  // Mirroring swaps the sides on which the two height chains stand.
  const int s1 = mirrored ? 0x2010 : 0x4010, s2 = mirrored ? 0x4010 : 0x2010;
  auto text = [](double m) { return MmText(m); };
  // Root chain: Q0 up to Q3 (Hb) and on to P1 (H3), drawn from the bottom up.  A wing whose
  // root stands no higher than the box end (H3 = 0) has no span there: a span of no length
  // would only set a "0" between two arrowheads on one point.
  {
    DxfPoint pts[3] = {o.GetInnerPoint(0), o.GetInnerPoint(3), o.GetOutlinePoint(1)};
    std::string texts[2] = {text(v[0]), text(v[3])};
    // With H3 zero the chain stops at Q3.
    const int n = IsNonZero(v[3]) ? 3 : 2;
    // Points and texts are reversed together, so each text keeps its span. For n = 3 the points
    // become P1, Q3, Q0 and the texts H3, Hb.
    CDxfWriter::ReversePoints(pts, n);
    CDxfWriter::ReverseTexts(texts, n - 1);
    w.DimensionChain(s1, 150, texts, pts, n);
  }
  // Tip chain from the bottom upward; each text belongs to the span starting at its point.
  {
    DxfPoint pts[4];
    std::string texts[3];
    int n = 0;
    // A zero H4 or H2 leaves out its span, so the chain has two to four points.
    if (IsNonZero(v[4])) pts[n] = o.GetInnerPoint(1), texts[n++] = text(v[4]);
    if (IsNonZero(v[2])) pts[n] = o.GetOutlinePoint(4), texts[n++] = text(v[2]);
    pts[n] = o.GetOutlinePoint(3), texts[n++] = text(v[1]);
    // The last point, the tip top, carries no text.
    pts[n++] = o.GetOutlinePoint(2);
    CDxfWriter::ReversePoints(pts, n);
    CDxfWriter::ReverseTexts(texts, n - 1);
    w.DimensionChain(s2, 150, texts, pts, n);
  }
  // Length chain below.
  const DxfPoint P3 = o.GetOutlinePoint(3), P4 = o.GetOutlinePoint(4), Q1 = o.GetInnerPoint(1);
  // With both lengths non-zero there are two spans, listed in opposite order for wing 0 and the
  // other wings.
  if (IsNonZero(v[5]) && IsNonZero(v[6])) {
    if (wing == 0) {
      DxfPoint pts[3] = {P3, P4, Q1};
      std::string texts[2] = {text(v[5]), text(v[6])};
      w.DimensionChain(0x1010, 150, texts, pts, 3);
    } else {
      DxfPoint pts[3] = {Q1, P4, P3};
      std::string texts[2] = {text(v[6]), text(v[5])};
      w.DimensionChain(0x1010, 150, texts, pts, 3);
    }
  } else {
    // Otherwise there is one span, from P3 to Q1, with the non-zero length, or Lb when both are
    // zero.
    DxfPoint pts[2] = {P3, Q1};
    std::string texts[1] = {text(IsNonZero(v[5]) ? v[5] : v[6])};
    w.DimensionChain(0x1010, 150, texts, pts, 2);
  }
}

bool WriteWingFigureDxf(std::string_view folder, std::string_view fileName, const double values[kWingValueCount],
                        int wing) {
  const std::string path = FigurePath(folder, fileName);
  // Without values or a box height, no file is written.
  if (values == nullptr || !IsNonZero(values[0])) return false;
  FitRule rule;
  rule.margin[0] = 200, rule.margin[1] = 50, rule.margin[2] = 400, rule.margin[3] = 200;
  rule.contentWidth = WingLengthMm(values);
  rule.frameWidth = rule.contentWidth;
  rule.contentHeight = rule.frameHeight = WingHeightMm(values);
  rule.extraWidth = 400;
  FigureFrame frame;
  if (!FitFrame(rule, kFigureAreaWidth, kFigureAreaHeight, frame)) return false;
  // Matches the boxWidth of 200 passed to SetUp below.
  frame.right += 200;  // the box end stands beyond the wing's length
  if (frame.heightGoverns) {
    frame.left -= 100;  // centred with the box end's 200 counted in the frame's width
    frame.right -= 100;
  }
  CDxfWriter writer;
  BeginFigure(writer, kFigureAreaHeight);
  CWingOutlineDxf outline;
  outline.SetUp(frame, values, 200, wing, kFigureAreaHeight);
  outline.Draw(writer);
  DrawWingDimensions(writer, outline, values, wing);
  return writer.Save(path);
}

}  // namespace vek
