#include "draw/LiveLoadFigure.h"

#include <algorithm>
#include <cmath>

#include "draw/ArbitraryLoadFigure.h"
#include "draw/BoxSection.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/SkewLoadParts.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// trunc(v) for a finite v in int range, else 0: a damaged table never draws off the page.
int Px(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 1e8) return 0;
  return static_cast<int>(v);
}

bool UsableScale(double k) { return k > 0 && std::isfinite(k); }

void Line(DeviceContext& dc, Point a, Point b) {
  dc.MoveTo(a);
  dc.LineTo(b);
}

// The nine values of a frame load item.
const double* Values(const LoadRecord& r) { return &r.a; }

}  // namespace

int ClipWheelBlocks(const double* starts, const double* values, int count, double span,
                    WheelBlockSpan out[kBreakpointMax]) {
  if (starts == nullptr || values == nullptr) return 0;
  count = std::clamp(count, 0, kBreakpointMax);
  int n = 0;
  bool open = false;
  WheelBlockSpan block;
  auto close = [&](double end) {
    if (!open) return;
    open = false;
    block.end = std::min(end, span);
    if (CompareTol(block.end, block.start) > 0 && n < kBreakpointMax) out[n++] = block;
  };
  double stop = count > 0 ? starts[count - 1] : 0.0;
  for (int i = 0; i + 1 < count; ++i) {
    const double b = starts[i];
    if (InRangeTol(b, 0.0, span)) {
      close(b);
      block = {b, 0, values[i]};
      open = true;
    } else if (CompareTol(b, 0.0) < 0) {
      block = {0.0, 0, values[i]};  // the interval reaches into the span from its left
      open = true;
    } else {
      stop = b;
      break;
    }
  }
  close(stop);
  return n;
}

void DrawLiveSiloProfile(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int j, int s,
                         double k) {
  if (s < 0 || s > 1 || !UsableScale(k)) return;
  double depths[kLiveSiloPointMax + 1], values[kLiveSiloPointMax + 1];
  const int m = LiveSiloProfile(j, s, depths, values);
  if (m == 0) return;
  const double t0 = DimBox.Dim[0];
  const double pxPerM = figure.GetScale() * 1000.0;
  const Point top = figure.GetNodePoint(2 * s), bottom = figure.GetNodePoint(2 * s + 1);
  const int sigma = s == 0 ? 1 : -1;
  Point pts[kLiveSiloPointMax + 1];
  for (int i = 0; i < m; ++i) pts[i] = {top.x - sigma * Px(k * values[i]), top.y + Px((depths[i] - t0 / 2) * pxPerM)};
  DrawPressureProfile(dc, canvas, top.x, top.y, bottom.y, pts, m, s);
}

void DrawLiveLoadItems(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int j, int e,
                       double k, Point stack[kLoadStackPointCount], const double* starts, const double* values,
                       int wheelCount) {
  if (j < 0 || j >= kLiveCases || e < 0 || e >= kEarthCases || !UsableScale(k)) return;
  const Point n0 = figure.GetNodePoint(0);
  // 1. Top slab: the surcharge; the wheel blocks stand on its load line.
  int wheelBase = 0;
  const LoadRecord& surcharge = SideLoad[j][kLiveSurchargeRow];
  if (IsNonZero(surcharge.w1)) wheelBase = DrawFrameMemberLoad(dc, canvas, figure, Values(surcharge), 0, k, 0).y;
  for (int u = 0; u < kLiveRows; ++u) {
    StackLoadArrow(dc, canvas, stack, 0, Px(k * std::fabs(SideLoad[j][u].P1)));
    StackLoadArrow(dc, canvas, stack, 1, Px(k * std::fabs(SideLoad[j][u].P2)));
  }
  // 2, 3. Side walls, left then right: the items side by side outward, or the silo profile.
  for (int s = 0; s < 2; ++s) {
    if (LiveSiloWall(s)) {
      DrawLiveSiloProfile(dc, canvas, figure, j, s, k);
    } else {
      int base = 0;
      for (int u = 0; u < kLiveRows; ++u) {
        const LoadRecord& item = LiveWallItem(s, e, j, u);
        // Stored pushing at the wall: rightward on the left wall, leftward on the right one.
        if (IsNonZero(item.w1))
          base = DrawFrameMemberLoad(dc, canvas, figure, Values(item), 2 + s, k, s == 0 ? 3 : 2, 0, base).x;
      }
    }
    for (int u = 0; u < kLiveRows; ++u) {
      const LoadRecord& item = LiveWallItem(s, e, j, u);
      StackLoadArrow(dc, canvas, stack, 4 + 2 * s, Px(k * std::fabs(item.P1)));
      StackLoadArrow(dc, canvas, stack, 5 + 2 * s, Px(k * std::fabs(item.P2)));
    }
  }
  // 4. Approach-slab seats: the live reactions of each wheel row and of the surcharge.
  if (DesignCond.ApproachSlabOn != 0) {
    for (int u = 0; u < kLiveRows; ++u) {
      StackLoadArrow(dc, canvas, stack, 0, Px(k * std::fabs(LiveSeatReaction(0, j, u))));
      StackLoadArrow(dc, canvas, stack, 1, Px(k * std::fabs(LiveSeatReaction(1, j, u))));
    }
    if (LiveSeatMoments(0, j)) DrawCornerMomentArc(dc, canvas, figure, 11, 4);
    if (LiveSeatMoments(1, j)) DrawCornerMomentArc(dc, canvas, figure, 12, 5);
  }
  // 5. Wheel blocks inside the span; neighbours join without gaps.
  WheelBlockSpan blocks[kBreakpointMax];
  const int n = ClipWheelBlocks(starts, values, wheelCount, ExistingTotalSpan(DimBox, GetCellCount()), blocks);
  const int baseY = wheelBase != 0 ? wheelBase : n0.y;
  int joinX = 0;
  for (int i = 0; i < n; ++i) {
    const WheelBlockSpan& b = blocks[i];
    if (!IsNonZero(b.value) || !std::isfinite(b.value)) {
      joinX = 0;
      continue;
    }
    const double item[9] = {b.start, b.end - b.start, b.value, b.value, 0, 0, 0, 0, 0};
    joinX = DrawFrameMemberLoad(dc, canvas, figure, item, 0, k, 0, joinX, baseY).x;
  }
}

void DrawKinkedLoadBand(DeviceContext& dc, const CFigureCanvas& canvas, Point p, Point q, Point r, Point s, Point kink,
                        int step) {
  if (q.x == s.x) return;
  step = std::max(step, 1);
  const int least = canvas.MmToPixelsY(1.5);
  Line(dc, q, kink);
  Line(dc, kink, s);
  const LineCoefficients slope = LineThroughPoints(kink.x, kink.y, s.x, s.y);
  auto lineAt = [&](int x) { return Px(slope.slope * x + slope.intercept); };
  auto ordinate = [&](int x, int tip) {
    Line(dc, {x, p.y}, {x, tip});
    if (std::abs(tip - p.y) > least) DrawArrowHead(dc, canvas, x, p.y, 0);
  };
  int x = p.x;
  do {
    ordinate(x, q.y);
    x += step;
  } while (x < kink.x);
  const int end = r.x - step / 3;
  do {
    ordinate(x, lineAt(x));
    x += step;
  } while (x < end);
  Line(dc, r, s);
  if (std::abs(lineAt(end) - p.y) > least) DrawArrowHead(dc, canvas, r.x, r.y, 0);
}

void DrawImportedForceItems(DeviceContext& dc, const CFigureCanvas& canvas, const CBoxFigure& figure, int kind,
                            double k, double figureScale) {
  if (kind < 0 || kind > 2 || !UsableScale(k)) return;
  const Point n0 = figure.GetNodePoint(0), n1 = figure.GetNodePoint(1);
  const Point n2 = figure.GetNodePoint(2), n3 = figure.GetNodePoint(3);
  if (kind == 2) {
    // The column-top shear: pushing rightward at the top-left node, else leftward at the
    // top-right one.
    const double v = SkewColumnShear(SkewLoad);
    if (v > 0)
      DrawArrowLine(dc, canvas, n0.x, n0.y, n0.x - Px(v * k), n0.y, 3);
    else
      DrawArrowLine(dc, canvas, n2.x, n2.y, n2.x + Px(std::fabs(v) * k), n2.y, 2);
    return;
  }
  // Top slab, load line above the axis; kind 1 may kink at its kink position.
  const double tl = SkewTopValue(SkewLoad, kind, 0), tr = SkewTopValue(SkewLoad, kind, 1);
  if (IsNonZero(tl) || IsNonZero(tr)) {
    const Point q{n0.x, n0.y - Px(k * tl)}, s{n2.x, n2.y - Px(k * tr)};
    const double kink = SkewKinkPosition(SkewLoad);
    const double span = ExistingTotalSpan(DimBox, GetCellCount());
    if (kind == 1 && IsNonZero(kink) && std::isfinite(kink) && span > 0) {
      const int kx = n0.x + Px((n2.x - n0.x) * (kink - DimBox.Dim[6] / 2) / span);
      DrawKinkedLoadBand(dc, canvas, n0, q, n2, s, {std::clamp(kx, n0.x, n2.x), q.y}, canvas.MmToPixelsX(2));
    } else {
      DrawLoadBand(dc, canvas, n0, q, n2, s, 0, 0, 2);
    }
  }
  // Bottom slab, load line below the axis.
  const double bl = SkewBottomValue(SkewLoad, kind, 0), br = SkewBottomValue(SkewLoad, kind, 1);
  if (IsNonZero(bl) || IsNonZero(br))
    DrawLoadBand(dc, canvas, n1, {n1.x, n1.y + Px(k * bl)}, n3, {n3.x, n3.y + Px(k * br)}, 1, 0, 2);
  // Side walls, left then right: ordinates from the bottom-slab axis up every 2 mm to the
  // profile through the list's points, their tips joined, the last at the top-slab axis.
  const double pxPerM = figureScale * 1000.0;
  const double axisHeight = DimBox.Dim[0] / 2 + DimBox.Dim[1] + DimBox.Dim[2] / 2;
  const int step = std::max(1, canvas.MmToPixelsY(2));
  for (int side = 0; side < 2; ++side) {
    double heights[12], values[12];
    const int count = SkewWallProfile(kind, side, axisHeight, heights, values);
    bool loaded = false;
    for (int i = 0; i < count; ++i) loaded |= IsNonZero(values[i]) != 0;
    if (count < 2 || !loaded) continue;
    const int sigma = side == 0 ? -1 : 1;
    const int axisX = side == 0 ? n0.x : n2.x;
    const int topY = n0.y, bottomY = n1.y;
    Point pts[12];
    for (int i = 0; i < count; ++i) {
      const int y = i == 0 ? topY : i == count - 1 ? bottomY : std::clamp(bottomY - Px(heights[i] * pxPerM), topY, bottomY);
      pts[i] = {axisX + sigma * Px(k * values[i]), y};
    }
    // x on segment i (points i and i + 1) at y, the segment held as a line x = slope y + c.
    auto tipOn = [&](int i, int y) {
      const LineCoefficients l = LineThroughPoints(pts[i].y, pts[i].x, pts[i + 1].y, pts[i + 1].x);
      return Px(l.slope * y + l.intercept);
    };
    const int head = side == 0 ? 3 : 2;
    Point previous{};
    bool first = true;
    auto ordinate = [&](int y, int x) {
      Line(dc, {axisX, y}, {x, y});
      DrawArrowHead(dc, canvas, axisX, y, head);
      if (!first) Line(dc, previous, {x, y});
      previous = {x, y};
      first = false;
    };
    for (int y = bottomY; y > topY; y -= step) {
      int seg = count - 2;
      while (seg > 0 && pts[seg].y > y) --seg;  // the lowest point at or above y starts it
      ordinate(y, tipOn(seg, y));
    }
    ordinate(topY, tipOn(0, topY));
  }
}

}  // namespace vek
