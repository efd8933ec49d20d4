/*
 * Writes two longitudinal figures through CDxfWriter. The soil figure fits the side view, total
 * length by box height plus the highest cover, into the figure area with FitFrame, then draws the
 * box, the cover profile and, under it, either piles with their span chain or subgrade springs,
 * with length and height dimensions. The section figure plots LongResult's moments or shears along
 * a fixed baseline, the largest magnitude drawn 200 units from it. Both read global records
 * (DimBox, DesignCond, LongData, LongResult), and each call builds and saves its own writer.
 */
#include "report/figures/LongitudinalFigures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/longitudinal/Longitudinal.h"
#include "model/DesignCond.h"
#include "model/Tolerance.h"
#include "report/figures/FigureCommon.h"

namespace vek {

namespace {

constexpr int kSectionAreaWidth = 1700;
constexpr int kSectionAreaHeight = 700;

double TotalLength(const LongDataRecord& data) {
  double sum = 0;
  // The count is clamped, so a negative or too large BlockCount never reads outside BlockLength.
  for (int b = 0; b < std::clamp(data.BlockCount, 0, kLongBlockMax); ++b) sum += data.BlockLength[b];
  return sum;
}

}  // namespace

void DrawSubgradeSprings(CDxfWriter& w, int xl, int yt, int xr, int yb) {
  // Integer step; the last spring stands at xr itself. E.g. xl 0, xr 1003: springs at 0, 250, 500,
  // 750 and 1003.
  const int step = (xr - xl) / 4;
  for (int x : {xl, xl + step, xl + 2 * step, xl + 3 * step, xr}) {
    w.Line(x, yt, x, yt - 10);
    // The zigzag runs from 10 to 70 below the top, 10 to either side of the spring's line.
    const DxfPoint zigzag[7] = {{x, yt - 10},      {x - 10, yt - 20}, {x + 10, yt - 30}, {x - 10, yt - 40},
                                {x + 10, yt - 50}, {x - 10, yt - 60}, {x, yt - 70}};
    for (int i = 0; i + 1 < 7; ++i) w.LinePoints(zigzag[i], zigzag[i + 1]);
    w.Line(x, yt - 70, x, yb);
  }
  w.Line(xl, yb, xr, yb);
  w.Line(xl, yt, xr, yt);
}

bool WriteLongitudinalSoilDxf(std::string_view folder, std::string_view fileName, const LongDataRecord& data) {
  const std::string path = FigurePath(folder, fileName);
  if (data.BlockCount >= 2 || data.CoverPointCount > kLongCoverPointMax) return false;
  if (data.BlockCount == 1 && !IsNonZero(data.BlockLength[0])) return false;
  const double L = TotalLength(data);
  const int covers = std::clamp(data.CoverPointCount, 0, kLongCoverPointMax);
  double cmax = 0;
  // cmax starts at 0, so negative or non-finite cover heights never lower the figure's top below
  // the box.
  for (int i = 0; i < covers; ++i)
    if (std::isfinite(data.CoverY[i])) cmax = std::max(cmax, data.CoverY[i]);
  const double boxHeight = DimBox.Dim[0] + DimBox.Dim[1] + DimBox.Dim[2];
  FitRule rule;
  rule.margin[0] = 50, rule.margin[1] = 50, rule.margin[2] = 250, rule.margin[3] = 300;
  // The general fit works in mm; the side view's scale is per metre (x 1000).
  rule.contentWidth = rule.frameWidth = L;
  rule.contentHeight = rule.frameHeight = boxHeight + cmax;
  rule.extraWidth = 300;
  FigureFrame frame;
  if (!FitFrame(rule, kFigureAreaWidth, kFigureAreaHeight, frame)) return false;
  const double s = frame.scale;
  CDxfWriter w;
  BeginFigure(w, kFigureAreaHeight);
  const int left = frame.left, right = left + TruncUnits(s * L);
  // y grows upward: the box top lies the frame's top offset plus the drawn cover room below the
  // area's top edge.
  const int yTop = kFigureAreaHeight - frame.top - TruncUnits(s * cmax);
  const int yBottom = yTop - TruncUnits(s * boxHeight);
  w.RectangleRc(left, yTop, right, yBottom);
  // Inner lines Dim[0] below the top and Dim[2] above the bottom; the middle part Dim[1] lies
  // between them.
  w.Line(left, yTop - TruncUnits(s * DimBox.Dim[0]), right, yTop - TruncUnits(s * DimBox.Dim[0]));
  w.Line(left, yBottom + TruncUnits(s * DimBox.Dim[2]), right, yBottom + TruncUnits(s * DimBox.Dim[2]));

  // Room for the left end, every cover point and the right end.
  DxfPoint profile[kLongCoverPointMax + 2];
  int n = 0;
  profile[n++] = {left, yTop};
  DxfPoint highest{0, 0};
  for (int i = 0; i < covers; ++i) {
    // Points beyond the total length, and those NonZeroPairState gives 0, are left out of the
    // profile.
    if (CompareTol(data.CoverX[i], L) == 1 || NonZeroPairState(data.CoverX[i], data.CoverY[i]) == 0) continue;
    const DxfPoint p{left + TruncUnits(s * data.CoverX[i]), yTop + TruncUnits(s * data.CoverY[i])};
    profile[n++] = p;
    // With >=, the last of equally high points is kept; it starts the height chain below.
    if (p.y >= highest.y) highest = p;
  }
  profile[n++] = {right, yTop};
  w.Polyline(profile, n, 1);

  const std::string totalText = CDxfWriter::Format0(1000 * L);
  if (DesignCond.LongFoundation == 2) {
    const int piles = std::clamp(data.PileCount, 0, kLongPileMax);
    DxfPoint points[kLongPileMax + 2];
    std::string texts[kLongPileMax + 1];
    int k = 0;
    points[k++] = {left, yBottom};
    for (int i = 0; i < piles; ++i) {
      const int x = left + TruncUnits(s * data.PileX[i]);
      w.Line(x, yBottom + 10, x, yBottom - 40);
      // texts[k - 1] is the span ending at this pile, from the left end or the previous pile. E.g.
      // L 10 with piles at 2 and 7: spans 2000, 5000, then 3000 to the right end.
      texts[k - 1] = CDxfWriter::Format0(1000 * (i == 0 ? data.PileX[0] : data.PileX[i] - data.PileX[i - 1]));
      points[k++] = {x, yBottom - 40};
    }
    texts[k - 1] = CDxfWriter::Format0(1000 * (L - (piles > 0 ? data.PileX[piles - 1] : 0)));
    points[k++] = {right, yBottom};
    // The pile spans stand 150 below, the total length 280 below.
    w.DimensionChain(0x1010, 150, texts, points, k);
    w.Dimension(0x1010, 280, totalText, left, yBottom, right, yBottom, 0, 0);
  } else {
    DrawSubgradeSprings(w, left, yBottom, right, yBottom - 80);
    w.Dimension(0x1010, 280, totalText, left, yBottom - 80, right, yBottom - 80, 0, 0);
  }
  const std::string heightText = CDxfWriter::Format0(1000 * boxHeight);
  // With cover, one chain from the highest profile point through the box top to its bottom gives
  // the cover and box height as two parts.
  if (IsNonZero(cmax)) {
    DxfPoint points[3] = {highest, {right, yTop}, {right, yBottom}};
    std::string texts[2] = {CDxfWriter::Format0(1000 * cmax), heightText};
    w.DimensionChain(0x4010, 200, texts, points, 3);
  } else {
    w.Dimension(0x4010, 200, heightText, right, yTop, right, yBottom, 0, 0);
  }
  return w.Save(path);
}

bool WriteLongitudinalSectionDxf(std::string_view folder, std::string_view fileName, int block, int kind) {
  const std::string path = FigurePath(folder, fileName);
  const double L = TotalLength(LongData);
  // Only block 0 can be drawn, and a zero length would give no x scale.
  if (!IsNonZero(L) || block != 0) return false;
  CDxfWriter w;
  w.Create();
  w.SetExtents(0, 0, kSectionAreaWidth, kSectionAreaHeight);
  const DxfPoint P0{100, kSectionAreaHeight / 2}, P1{kSectionAreaWidth - 100, kSectionAreaHeight / 2};
  const LongResultRecord& r = LongResult;
  const int count = std::clamp(r.PointCount, 0, kLongPointMax);
  // Kind 1 plots shears; any other kind plots moments.
  const double* v = kind == 1 ? r.PointShear : r.PointMoment;
  // lo and hi start at 0, so reference is the largest magnitude and the baseline always lies
  // within the diagram.
  double lo = 0, hi = 0;
  for (int i = 0; i < count; ++i) {
    if (!std::isfinite(v[i])) continue;
    lo = std::min(lo, v[i]);
    hi = std::max(hi, v[i]);
  }
  const double reference = std::fabs(lo) > hi ? std::fabs(lo) : hi;
  auto label = [](double value) { return CDxfWriter::FormatNumber("%.2f", value); };
  if (!IsNonZero(reference)) {
    w.Text(P0.x, P0.y, label(0), 0x20, 0);
  } else {
    // Negative sy draws positive values below the baseline. E.g. reference 50: a value of 25 lands
    // 100 units below it, 50 lands 200 below.
    const double sx = (kSectionAreaWidth - 200) / L, sy = -200 / reference;
    DxfPoint prev = P0;
    for (int i = 0; i < count; ++i) {
      const DxfPoint p{P0.x + TruncUnits(sx * r.PointX[i]), P0.y + TruncUnits(sy * v[i])};
      // Every point equal to lo or hi within tolerance gets its ordinate and value, lo tested
      // first.
      if (CompareTol(v[i], lo) == 0) {
        w.Line(p.x, p.y, p.x, P0.y);
        w.Text(p.x, p.y, label(lo), 0x10, 0);
      } else if (CompareTol(v[i], hi) == 0) {
        w.Line(p.x, p.y, p.x, P0.y);
        w.Text(p.x, p.y, label(hi), 0x20, 0);
      }
      w.LinePoints(prev, p);
      prev = p;
    }
    // The diagram is closed back to the baseline's right end.
    w.LinePoints(prev, P1);
  }
  w.LinePoints(P0, P1);
  // Small squares mark both ends of the baseline.
  for (const DxfPoint& p : {P0, P1}) w.RectangleRc(p.x - 5, p.y - 5, p.x + 5, p.y + 5);
  return w.Save(path);
}

}  // namespace vek
