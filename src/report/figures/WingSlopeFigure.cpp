/*
 * Draws a wing's section with the fill slope behind it, the road beyond and, optionally, vehicle
 * wheels on the road. The drawing uses DimWing, WingSlope and the first live result's spread
 * depths. A horizontal chain dimensions slope width, distance and wheel spacing. Lines from each
 * wheel down to the wall get depth dimensions until one reaches the wall's base. A final pair of
 * dimensions gives the total height and the wall thickness.
 */
#include "report/figures/WingSlopeFigure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/wing/WingResults.h"
#include "draw/DxfDocument.h"
#include "draw/DxfWriter.h"
#include "model/ModelQueries.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"
#include "report/figures/FigureCommon.h"

namespace vek {

namespace {

// The integer part after adding 1e-8.
int TruncateUp(double v) { return TruncUnits(v + 1e-8); }

}  // namespace

bool WriteWingSlopeDxf(std::string_view folder, std::string_view fileName, int wing, int vehicles, int wheels) {
  // An unknown wing or a zero box height writes nothing.
  if (wing < 0 || wing >= kWingCount) return false;
  const DimWingRecord& dim = DimWing[wing];
  if (!IsNonZero(dim.Dim[WingHb])) return false;
  const std::string path = FigurePath(folder, fileName);
  // At most three vehicles: the wheel offsets hold six wheels.
  vehicles = std::clamp(vehicles, 1, 3);
  const WingSlopeRecord& slope = WingSlope[wing];
  // A negative entry ends the margin count below. During drawing it puts that wheel's line at the
  // wall top.
  const double* spread = WingLiveResult[wing][0].Depth;
  const double T = dim.Dim[WingT], D = slope.FillHeight, W = slope.FillWidth, L = slope.Distance;
  const double wingHeight = GetWingHeightMm(wing);
  // The wing's height in mm less H4.
  const double Hw = wingHeight - 1000 * dim.Dim[WingH4];

  // Fit: a wider left margin for each spread dimension to come.
  int margin = 200;
  if (wheels)
    for (int k = 0; k < 4 && spread[k] >= 0; ++k) margin += 50;
  FitRule rule;
  rule.margin[0] = margin, rule.margin[1] = 150, rule.margin[2] = 120, rule.margin[3] = 200;
  rule.extraWidth = margin + 120;
  // Each vehicle takes 2.75 m: wheel 0.5, gap 1.25, wheel 0.5 and gap 0.5.
  rule.contentWidth = rule.frameWidth = 1000 * (W + L + 2.75 * vehicles + T);
  rule.contentHeight = rule.frameHeight = wingHeight + 1000 * D;
  FigureFrame frame;
  if (!FitFrame(rule, kFigureAreaWidth, kFigureAreaHeight, frame)) return false;
  const double s = frame.scale;

  CDxfWriter w;
  BeginFigure(w, kFigureAreaHeight);
  const int yr = frame.bottom, xl = frame.left;
  // h is the 500 mm wheel width and g the 1250 mm gap between a vehicle's wheels, both in units.
  const int Tu = TruncUnits(s * 1000 * T), Hu = TruncUnits(s * Hw), Du = TruncUnits(s * 1000 * D), Wu = TruncUnits(s * 1000 * W);
  const int Lu = TruncUnits(s * 1000 * L), h = TruncUnits(s * 500), g = TruncUnits(s * 1250);
  // y runs upward. yr is the road, yt the wall top D below it, and yf the base Hw below that.
  const int xb = xl + Tu, yt = yr - Du, yf = yt - Hu;
  const DxfPoint surface[4] = {{xb, yf}, {xb, yt}, {xb + Wu, yr}, {frame.right, yr}};
  w.Polyline(surface, 4, 0);
  w.GroundMark(frame.right - 100, yr, 100, 25);
  const DxfPoint section[4] = {{xb, yt}, {xl, yt}, {xl, yf}, {xb, yf}};
  w.Polyline(section, 4, 1);

  const int X0 = xb + Wu + Lu;
  const int r = std::max(1, h / 2);
  // Left edges of the wheels from the first: a wheel and the gap to its partner, then the
  // wheel and the gap of two wheel widths to the next vehicle.
  int o[6] = {0};
  // In mm the left edges are 0, 1750, 2750, 4500, 5500 and 7250.
  for (int k = 1; k < 6; ++k) o[k] = o[k - 1] + (k % 2 == 1 ? h + g : 2 * h);
  const int wheelCount = 2 * vehicles;
  // Each wheel is an outline with an arrow at its centre pointing down to the road.
  if (wheels) {
    for (int k = 0; k < wheelCount; ++k) {
      const int x = X0 + o[k];
      w.Line(x, yr, x, yr + 40);
      w.Line(x + r, yr, x + r, yr + 60);
      w.Line(x + h, yr, x + h, yr + 40);
      w.Line(x + r - 10, yr + 20, x + r, yr);
      w.Line(x + r + 10, yr + 20, x + r, yr);
      w.Line(x, yr + 40, x + h, yr + 40);
    }
  }
  DxfPoint points[16];
  std::string texts[15];
  int n = 0;
  points[n++] = {xb, yt};
  if (IsNonZero(W)) {
    texts[n - 1] = CDxfWriter::Format0(1000 * W);
    points[n++] = {xb + Wu, yr};
  }
  if (wheels) {
    const int top = yr + 40;
    if (IsNonZero(L)) {
      texts[n - 1] = CDxfWriter::Format0(1000 * L);
      points[n++] = {X0, top};
    } else {
      // With L zero the previous point is moved to the first wheel instead of adding a span of no
      // length.
      points[n - 1] = {X0, top};
    }
    auto add = [&](const char* text, int x) {
      texts[n - 1] = text;
      points[n++] = {x, top};
    };
    for (int v = 0; v < vehicles; ++v) {
      if (v > 0) add("500", X0 + o[2 * v]);
      add("500", X0 + o[2 * v] + h);
      add("1250", X0 + o[2 * v + 1]);
      add("500", X0 + o[2 * v + 1] + h);
    }
  }
  // A chain needs at least two points.
  if (n >= 2) w.DimensionChain(0x10, 100, texts, points, n);

  DxfPoint heightTop{xl, yt};
  // With a fill height, the total height is measured from the road instead of the wall top.
  if (IsNonZero(D)) {
    w.Dimension(0x2010, 50, CDxfWriter::Format0(1000 * D), xb + Wu, yr, xl, yt, 0, 0);
    heightTop = {xb + Wu, yr};
  }
  static const int kOffsets[7] = {50, 100, 150, 200, 250, 300, 350};
  int used = 0;
  if (wheels) {
    // The base's depth below the road in mm: Hw + 1000·D.
    const double limit = wingHeight + 1000 * (D - dim.Dim[WingH4]);
    for (int k = 0; k < wheelCount && k < kWingWheelLines; ++k) {
      const double e = spread[k];
      // The 1e-8 lets a product such as 1999.9999999 count as 2000.
      const int dmm = TruncateUp(1000 * (D + e));
      const int du = TruncateUp(s * 1000 * (D + e));
      DxfPoint p{xb, yr - du};
      // A line ending exactly at the base is still drawn. The first line that reaches or passes
      // the base ends the loop, so no later wheel gets a line.
      if (CompareTol(dmm, limit) >= 0) {
        if (CompareTol(dmm, limit) == 0) {
          const unsigned char previous = w.SetLineType(kLineTypeAuxiliary);
          w.Line(X0 + o[k], yr, p.x, p.y);
          w.SetLineType(previous);
        }
        break;
      }
      // When D equals W and L is zero, the first wheel gets no line.
      if (CompareTol(D, W) == 0 && !IsNonZero(L) && k == 0) continue;
      const bool above = e < 0;
      if (above) p = {xb, yt};
      const unsigned char previous = w.SetLineType(kLineTypeAuxiliary);
      w.Line(X0 + o[k], yr, p.x, p.y);
      w.SetLineType(previous);
      // Lines to the wall top get no dimension, and at most seven dimensions are stacked, at
      // offsets 50 to 350.
      if (!above && used < 7) w.Dimension(0x2010, kOffsets[used++], CDxfWriter::Format0(1000 * e), xl, yt, p.x, p.y, 0, 0);
    }
  }
  // The total height stands just beyond the stacked depths. min keeps the index in range; for
  // example, two used depths give 150.
  const int totalOffset = wheels ? kOffsets[std::min(used, 6)] : 100;
  w.Dimension(0x2010, totalOffset, CDxfWriter::Format0(1000 * D + Hw), heightTop.x, heightTop.y, xl, yf, 0, 0);
  w.Dimension(0x1010, 100, CDxfWriter::Format0(1000 * T), xl, yf, xb, yf, 0, 0);
  FitWidthGovernedExtents(w, frame);
  return w.Save(path);
}

}  // namespace vek
