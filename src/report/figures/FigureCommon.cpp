/*
 * Holds the helpers that every report figure shares: joining the output path, the box's outer
 * extents in millimetres, and the fits that place the box in the drawing area. FitBoxFrame and
 * FitForceFrame each fill a FitRule with margins and content sizes for their kind of figure, then
 * hand it to FitFrame with the standard 1500 x 1100 area. FitFrame derives one scale from both
 * directions and lays the frame out top-down. Values that are not finite are turned into 0 along
 * the way, so a bad size yields no scale rather than a wild frame.
 */
#include "report/figures/FigureCommon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/Tolerance.h"
#include "platform/core/NumberText.h"

namespace vek {

namespace {

// Content scale of one direction: inner / content, or 0 when the content gives none.
double DirectionScale(int inner, double content) {
  // Content that is zero, negative or not finite gives 0, which FitFrame reads as "leave this
  // direction out"; margins wider than the area make inner negative, and that also ends as 0.
  if (!std::isfinite(content) || content <= 0) return 0;
  const double s = inner / content;
  return std::isfinite(s) && s > 0 ? s : 0;
}

}  // namespace

int TruncUnits(double v) {
  if (!std::isfinite(v)) return 0;
  // Clamping before the cast keeps the int conversion in range, e.g. 2.5e9 becomes 10,000,000.
  return static_cast<int>(std::trunc(std::clamp(v, -1e7, 1e7)));
}

std::string FigurePath(std::string_view folder, std::string_view fileName) {
  std::string path(folder);
  // An empty folder gives the bare file name; "out" with "a.dxf" gives "out/a.dxf", while "out\\"
  // is kept as it is.
  if (!path.empty() && path.back() != '/' && path.back() != '\\') path.push_back('/');
  path.append(fileName);
  return path;
}

double BoxTotalWidthMm(const DimBoxRecord& box, int cells) {
  double d[kDimCount];
  ExistingCellDims(box, cells, d);
  double sum = 0;
  // Entries 3 to 9 of the existing-cell dimensions are summed in metres, then turned into
  // millimetres.
  for (int i = 3; i <= 9; ++i) sum += d[i];
  return sum * 1000;
}

double BoxTotalHeightMm(const DimBoxRecord& box) { return (box.Dim[0] + box.Dim[1] + box.Dim[2]) * 1000; }

bool FitFrame(const FitRule& rule, int areaWidth, int areaHeight, FigureFrame& frame) {
  const int innerLeft = rule.margin[0], innerTop = rule.margin[1];
  const int innerWidth = areaWidth - rule.margin[0] - rule.margin[2];
  const int innerHeight = areaHeight - rule.margin[1] - rule.margin[3];
  const double sx = DirectionScale(innerWidth, rule.contentWidth);
  const double sy = DirectionScale(innerHeight, rule.contentHeight);
  // With neither direction usable the function returns before frame is written.
  if (sx <= 0 && sy <= 0) return false;
  double s;
  bool heightGoverns;
  if (sx <= 0) {
    s = sy, heightGoverns = true;
  } else if (sy <= 0) {
    s = sx, heightGoverns = false;
  } else {
    // Example: sx = 1140 / 20000 = 0.057 and sy = 750 / 5000 = 0.15 give s = 0.057, and the width
    // governs.
    s = std::min(sx, sy), heightGoverns = sx >= sy;
  }
  FigureFrame f;
  f.scale = s;
  f.heightGoverns = heightGoverns;
  f.left = innerLeft;
  f.top = innerTop + TruncUnits(rule.topAllowance * s);
  f.right = f.left + TruncUnits(rule.frameWidth * s);
  f.bottom = f.top + TruncUnits(rule.frameHeight * s);
  if (heightGoverns) {
    // Example: frame width 600 and extraWidth 330 in a 1500-wide area give a shift of (1500 - 600
    // - 330) / 2 = 285, added on top of the left margin.
    const int shift = (areaWidth - f.Width() - rule.extraWidth) / 2;
    f.left += shift;
    f.right += shift;
  }
  frame = f;
  return true;
}

bool FitBoxFrame(int mode, const DimBoxRecord& box, int cells, double approachLeft, double approachRight,
                 double coverDepth, const double* silo, double water, FigureFrame& frame) {
  const double width = BoxTotalWidthMm(box, cells);
  const double height = BoxTotalHeightMm(box);
  const bool slabs = IsNonZero(approachLeft) || IsNonZero(approachRight);
  FitRule rule;
  rule.contentWidth = width + (approachLeft + approachRight) * 1000;
  rule.frameWidth = rule.contentWidth;
  rule.contentHeight = height;
  rule.frameHeight = height;
  switch (mode) {
    case 0:
      // Approach slabs widen the left margin from 60 to 210.
      rule.margin[0] = slabs ? 210 : 60, rule.margin[1] = 50, rule.margin[2] = 300, rule.margin[3] = 300;
      rule.extraWidth = 330;
      break;
    case 1:
      rule.margin[0] = 180, rule.margin[1] = 250, rule.margin[2] = 300, rule.margin[3] = 300;
      rule.extraWidth = 480;
      break;
    case 2: {
      rule.margin[0] = 180, rule.margin[1] = 50, rule.margin[2] = 300, rule.margin[3] = 300;
      rule.extraWidth = 480;
      const double cover = coverDepth * 1000;
      rule.contentHeight = height + cover;
      if (IsNonZero(coverDepth)) rule.topAllowance = cover;
      break;
    }
    case 3: {
      const double zero[6] = {0, 0, 0, 0, 0, 0};
      // A null silo counts as all-zero sizes.
      const double* t = silo ? silo : zero;
      const bool wet = IsNonZero(water);
      rule.margin[0] = 280, rule.margin[1] = 300, rule.margin[2] = wet ? 300 : 200, rule.margin[3] = 300;
      rule.extraWidth = wet ? 580 : 480;
      rule.contentWidth = width + (t[1] + t[4]) * 1000;
      // The silo widths widen only the content, so the frame itself stays the box's width at the
      // shared scale.
      rule.frameWidth = width;
      rule.contentHeight = std::max({height, t[2] * 1000, t[5] * 1000, water * 1000});
      break;
    }
    default:
      return false;
  }
  return FitFrame(rule, kFigureAreaWidth, kFigureAreaHeight, frame);
}

bool FitForceFrame(const DimBoxRecord& box, int cells, FigureFrame& frame, double approachLeft,
                   double approachRight) {
  FitRule rule;
  // A fifth of the area: 300 across and 220 up and down.
  const int mx = kFigureAreaWidth / 5, my = kFigureAreaHeight / 5;
  rule.margin[0] = rule.margin[2] = mx;
  rule.margin[1] = rule.margin[3] = my;
  const double slabs = (std::isfinite(approachLeft) ? approachLeft : 0) + (std::isfinite(approachRight) ? approachRight : 0);
  rule.contentWidth = rule.frameWidth = BoxTotalWidthMm(box, cells) + slabs * 1000;
  rule.contentHeight = rule.frameHeight = BoxTotalHeightMm(box);
  rule.extraWidth = 2 * mx;
  return FitFrame(rule, kFigureAreaWidth, kFigureAreaHeight, frame);
}

std::string FormatValue(const char* format, double value) {
  // Values that are not finite print as 0.
  if (!std::isfinite(value)) value = 0;
  return FormatReal(format, value);
}

std::string MmText(double metres) { return FormatValue("%.0f", metres * 1000); }

bool HasFigureBox(const DimBoxRecord& box) { return IsNonZero(box.Dim[0]) != 0; }

void BeginFigure(CDxfWriter& writer, int areaHeight) {
  writer.Create();
  writer.SetExtents(0, 0, kFigureAreaWidth, areaHeight);
}

}  // namespace vek
