/*
 * Evaluates a sampled diagram at x by intersecting a vertical line through x with the line of each
 * segment that spans x. SegmentAngle and LineThroughPoint turn a segment into a normalised line,
 * and IntersectLines solves the pair.
 */
#include "calc/design/PolylineValue.h"

#include <algorithm>
#include <cmath>

namespace vek {

int ClassifyInRange(double v, double u, double x) {
  const double lo = std::min(v, u), hi = std::max(v, u);
  // The minimum is tested first, so when v equals u and x meets them, the result is 2 and not 3.
  if (std::fabs(lo - x) < 1e-10) return 2;
  if (std::fabs(hi - x) < 1e-10) return 3;
  if (x < lo) return 1;
  if (x > hi) return 4;
  return 5;
}

bool IsInRange(double v, double u, double x) {
  const int k = ClassifyInRange(v, u, x);
  return k == 2 || k == 3 || k == 5;
}

double SegmentAngle(double x1, double y1, double x2, double y2, int normal) {
  double angle;
  if (std::fabs(y2 - y1) < 1e-10) {
    angle = 0.0;
  } else if (std::fabs(x2 - x1) < 1e-10) {
    angle = 90.0;
  } else {
    angle = std::atan((y2 - y1) / (x2 - x1)) * 57.29577951308232;
  }
  if (normal != 1) return angle;
  if (std::fabs(angle) < 1e-10) return 90.0;
  // Turns the angle a quarter turn toward zero: 30 gives -60, and -30 gives 60.
  return angle >= 0.0 ? angle - 90.0 : angle + 90.0;
}

void LineThroughPoint(double x, double y, double angle, PlaneLine& line) {
  if (std::fabs(angle) < 1e-10) {
    line = PlaneLine{0.0, 1.0, -y};
  } else if (std::fabs(angle - 90.0) < 1e-10) {
    line = PlaneLine{1.0, 0.0, -x};
  } else {
    const double k = std::tan(angle * 0.017453292519943295);
    // From Y - y = k(X - x): at 45 degrees through (1, 2), k = 1 and the line is -X + Y - 1 = 0.
    line = PlaneLine{-k, 1.0, k * x - y};
  }
}

void LineThroughSegment(double x1, double y1, double x2, double y2, PlaneLine& line) {
  LineThroughPoint(x1, y1, SegmentAngle(x1, y1, x2, y2, 0), line);
}

bool IntersectLines(double& X, double& Y, const PlaneLine& l1, const PlaneLine& l2) {
  const double det = l1.A * l2.B - l2.A * l1.B;
  if (std::fabs(det) <= 1e-10) {
    X = Y = 0.0;
    return false;
  }
  X = (l1.B * l2.C - l2.B * l1.C) / det;
  // Y is read from whichever line has B = 1, since a vertical line's equation fixes only X.
  Y = std::fabs(l1.B) > 1e-10 ? -l1.C - l1.A * X : -l2.C - l2.A * X;
  return true;
}

double PolylineValueAt(double x, const double* xs, const double* ys, int count) {
  PlaneLine vertical;
  LineThroughPoint(x, 0.0, 90.0, vertical);
  double result = 0.0;
  for (int i = 0; i + 1 < count; ++i) {
    if (!IsInRange(xs[i], xs[i + 1], x)) continue;
    if (std::fabs(xs[i + 1] - xs[i]) < 1e-10) {
      // A jump at x: the diagram continues from its end value.
      result = ys[i + 1];
      continue;
    }
    PlaneLine segment;
    LineThroughSegment(xs[i], ys[i], xs[i + 1], ys[i + 1], segment);
    double X, Y;
    IntersectLines(X, Y, vertical, segment);
    result = Y;
  }
  return result;
}

}  // namespace vek
