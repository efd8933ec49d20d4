// The section-force diagram through the recording device context (96 pixels per inch): the
// frame fit by hand, a one-cell ring calculated end to end and drawn against its closed-form
// moments, joints and check positions of hand-made tables, and the boxes that draw nothing.
#include "draw/SectionForceFigure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calc/CalcDriver.h"
#include "calc/box/CalcPreparation.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ResetInput.h"
#include "model/SupportRecords.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/RecordingDC.h"
#include "draw/RecordedLines.h"
#include "draw/RingBoxSetup.h"
#include "draw/LoadFigureTestSupport.h"
#include "draw/ScreenLabelCheck.h"

namespace vek::test {
namespace {

std::vector<std::string> Texts(const RecordingDC& dc) {
  std::vector<std::string> out;
  for (const std::string& e : dc.Entries())
    if (e.rfind("TextOut(", 0) == 0) out.push_back(e.substr(e.rfind(',') + 1, e.size() - e.rfind(',') - 2));
  return out;
}

int CountText(const RecordingDC& dc, const std::string& text) {
  int n = 0;
  for (const std::string& t : Texts(dc)) n += t == text;
  return n;
}

// A segment from the axis point to the tip, either way round, within tol pixels.
bool HasOrdinate(const std::vector<Segment>& s, Point axis, Point tip, int tol = 0) {
  auto near = [&](Point p, Point q) { return std::abs(p.x - q.x) <= tol && std::abs(p.y - q.y) <= tol; };
  for (const Segment& g : s)
    if ((near(g.a, axis) && near(g.b, tip)) || (near(g.b, axis) && near(g.a, tip))) return true;
  return false;
}

// A diagram segment that ends (or starts) at p, within tol pixels.
bool HasVertex(const std::vector<Segment>& s, Point p, int tol) {
  for (const Segment& g : s)
    if ((std::abs(g.b.x - p.x) <= tol && std::abs(g.b.y - p.y) <= tol) ||
        (std::abs(g.a.x - p.x) <= tol && std::abs(g.a.y - p.y) <= tol))
      return true;
  return false;
}

std::string Fixed2(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%4.2f", v);
  return buffer;
}

// Input and calculation tables cleared before and after each test, as for the load figures.
class SectionForceFigureTest : public LoadFigureTest {
 protected:
  // The figure the painter sets up, for expected coordinates.
  static CBoxFigure Figure(const Rect& rect, int cells, double& k, double largest) {
    double d[kDimCount];
    ExistingCellDims(DimBox, cells, d);
    Rect frame;
    double scale = 0;
    FitBoxFrame(rect, d, nullptr, frame, scale);
    CBoxFigure f;
    f.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, scale, d);
    const int t = std::min(frame.top - rect.top, frame.left - rect.left);
    k = t / (3.0 * largest);
    return f;
  }

  // A box of the given cells with 0.25 m members and 1.5 m wide cells, 2.0 m outside height.
  static void Box(int cells) {
    DesignCond.CellCount = cells;
    std::memset(DimBox.Dim, 0, sizeof DimBox.Dim);
    DimBox.Dim[0] = DimBox.Dim[2] = 0.25;
    DimBox.Dim[1] = 1.5;
    for (int c = 0; c < cells; ++c) DimBox.Dim[3 + c] = 1.5;
    DimBox.Dim[6] = DimBox.Dim[7] = 0.25;
    for (int w = 0; w < cells - 1; ++w) DimBox.Dim[8 + w] = 0.25;
    UpdateAxisSpans(DimBox, cells);
  }
};

TEST_F(SectionForceFigureTest, FrameTakesTheMiddleHalfAndCentresTheSpareDirection) {
  // A 2.0 x 2.0 m outline (2000 mm each way).
  const double dims[kDimCount] = {0.25, 1.5, 0.25, 1.5, 0, 0, 0.25, 0.25};
  struct Case {
    Rect rect;
    Rect frame;
    double scale;
    int result;
  } cases[] = {
      // square: the quarter margins, 200 px for 2000 mm, nothing to centre
      {{0, 0, 400, 400}, {100, 100, 300, 300}, 0.1, 0},
      // wide: the height governs, the frame 200 wide moves right by (800 - 200 - 400) / 2
      {{0, 0, 800, 400}, {300, 100, 500, 300}, 0.1, 0},
      // tall: the width governs, the frame moves down by (800 - 200 - 400) / 2, returned
      {{0, 0, 400, 800}, {100, 300, 300, 500}, 0.1, 100},
      // a rectangle enlarged by one pixel each side, as the dialog passes it
      {{-1, -1, 401, 401}, {99, 99, 301, 301}, 202.0 / 2000.0, 0},
  };
  for (const Case& c : cases) {
    Rect frame;
    double scale = 0;
    EXPECT_EQ(FitBoxFrame(c.rect, dims, nullptr, frame, scale), c.result);
    EXPECT_DOUBLE_EQ(scale, c.scale);
    EXPECT_EQ(frame.left, c.frame.left);
    EXPECT_EQ(frame.top, c.frame.top);
    EXPECT_EQ(frame.right - frame.left, c.frame.right - c.frame.left);
    EXPECT_EQ(frame.bottom - frame.top, c.frame.bottom - c.frame.top);
  }
  // Approach slabs of 1.0 m each widen the content to 4000 mm: the width governs.
  double extra[10] = {1.0, 0, 0, 0, 0, 1.0};
  Rect frame;
  double scale = 0;
  EXPECT_EQ(FitBoxFrame({0, 0, 400, 400}, dims, extra, frame, scale), 50);
  EXPECT_DOUBLE_EQ(scale, 200.0 / 4000.0);
  EXPECT_EQ(frame.top, 150);
  EXPECT_EQ(frame.bottom, 250);
}

// A one-cell ring (slabs 0.4, walls 0.5, inner 4.0 x 3.0, weightless concrete, 1.0 m of fill
// of 18 kN/m^3): the slabs carry w = 18 kN/m^2 down and up, the corner moment is
// Mc = (w L^2 / 12) / (1 + H I1 / (L Iw)) and a slab's moment -Mc + w x (L - x) / 2.  The
// drawn ordinates stand at the member points at their values times the one scale, positive
// moments inside the box, with the corner and mid-span values written.
TEST_F(SectionForceFigureTest, RingDiagramMatchesTheCalculatedMomentsAtTheirPositionsAndScale) {
  EnterRingBox();
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();

  const double w = 18.0, L = 4.5, H = 3.4, I1 = 5.33333e-03, Iw = 1.04167e-02;
  const double Mc = (w * L * L / 12.0) / (1.0 + H * I1 / (L * Iw));
  const double mid = -Mc + w * L * L / 8.0;
  const double largest = std::max(Mc, std::fabs(mid));

  const Rect rect{-1, -1, 641, 481};
  RecordingDC dc;
  DrawSectionForceFigure(dc, rect, DimBox, MemberPoints, CaseForce[0][0], kForceMoment);
  double k = 0;
  const CBoxFigure f = Figure(rect, 1, k, largest);
  const double pxPerM = f.GetScale() * 1000.0;
  const std::vector<Segment> segs = Segments(dc);

  // Every point of the two slabs: x at the position, the tip at sign x trunc(k M), within a
  // pixel of the closed form (the last point on the end node exactly).
  for (int g = 0; g < 2; ++g) {
    const int axisY = f.GetSlabAxisY(g);
    const int sign = g == 0 ? +1 : -1;  // inner side: below the top slab, above the bottom one
    const int n = MemberPoints[g].Count;
    ASSERT_GT(n, 10);
    for (int i = 0; i < n; ++i) {
      const double x = MemberPoints[g].Position[i];
      const double m = -Mc + w * x * (L - x) / 2.0;
      const int px = i == n - 1 ? f.GetAxisX(1) : f.GetAxisX(0) + static_cast<int>(pxPerM * x);
      EXPECT_TRUE(HasVertex(segs, {px, axisY + sign * static_cast<int>(k * m)}, 1)) << g << " " << x;
    }
    // The end ordinates from the corners, outward (negative moments) and a third of the
    // margin long for the largest value.
    EXPECT_TRUE(HasOrdinate(segs, {f.GetAxisX(0), axisY}, {f.GetAxisX(0), axisY - sign * static_cast<int>(k * Mc)}, 1));
  }
  // Walls carry -Mc all along: a straight ordinate line outside each wall.
  const int top = f.GetSlabAxisY(0), bottom = f.GetSlabAxisY(1);
  const int off = static_cast<int>(k * Mc);
  for (int g = 2; g < 4; ++g) {
    const int n = MemberPoints[g].Count;
    ASSERT_GT(n, 5);
    const int x = g == 2 ? f.GetAxisX(0) - off : f.GetAxisX(1) + off;
    for (int i = 0; i < n; ++i) {
      const int y = i == n - 1 ? top : bottom - static_cast<int>(pxPerM * MemberPoints[g].Position[i]);
      EXPECT_TRUE(HasVertex(segs, {x, y}, 1)) << g << " " << i;
    }
  }
  // Labels: the corner value at the eight member ends, the mid-span value once per slab.
  EXPECT_EQ(CountText(dc, Fixed2(-Mc)), 8);
  EXPECT_EQ(CountText(dc, Fixed2(mid)), 2);
  // The largest magnitude is a third of the smaller margin long.
  EXPECT_NEAR(k * largest, std::min(f.GetFrame().top - rect.top, f.GetFrame().left - rect.left) / 3.0, 1e-9);
}

// Hand-made tables on a three-cell box: the slab points at the middle walls stand on the
// middle-wall axes, each double point labelled once with the larger magnitude, and the
// turning value at a middle wall is not labelled again.
TEST_F(SectionForceFigureTest, MiddleWallJointsStandOnTheWallAxesAndAreLabelledOnce) {
  Box(3);
  const double L1 = DimBox.AxisSpan[0], L2 = DimBox.AxisSpan[1], L3 = DimBox.AxisSpan[2];
  ASSERT_DOUBLE_EQ(L1, 1.75);
  MemberPointsRecord pts[kMemberGroupCount] = {};
  ForceTable table{};
  // Top slab: 0, L1/2, L1, L1, L1 + L2/2, L1 + L2, L1 + L2, then to the end.
  const double xs[] = {0, L1 / 2, L1, L1, L1 + L2 / 2, L1 + L2, L1 + L2, L1 + L2 + L3 / 2, L1 + L2 + L3};
  const double ms[] = {-3.0, 2.0, -4.0, -5.0, 1.0, -6.0, -2.5, 3.0, -1.0};
  pts[0].Count = 9;
  for (int i = 0; i < 9; ++i) pts[0].Position[i] = xs[i], table.Moment[0][i] = ms[i];
  RecordingDC dc;
  const Rect rect{0, 0, 800, 600};
  DrawSectionForceFigure(dc, rect, DimBox, pts, table, kForceMoment);
  double k = 0;
  const CBoxFigure f = Figure(rect, 3, k, 6.0);
  const std::vector<Segment> segs = Segments(dc);
  const int axisY = f.GetSlabAxisY(0);
  for (int w = 0; w < 2; ++w) {
    const int x = f.GetNodePoint(4 + 2 * w).x;
    EXPECT_EQ(x, f.GetAxisX(2 + w));
    // both values of the joint drawn on the wall axis
    EXPECT_TRUE(HasOrdinate(segs, {x, axisY}, {x, axisY + static_cast<int>(k * ms[2 + 3 * w])}));
    EXPECT_TRUE(HasOrdinate(segs, {x, axisY}, {x, axisY + static_cast<int>(k * ms[3 + 3 * w])}));
  }
  EXPECT_EQ(CountText(dc, "-5.00"), 1);  // joint 1: larger of -4 and -5
  EXPECT_EQ(CountText(dc, "-4.00"), 0);
  EXPECT_EQ(CountText(dc, "-6.00"), 1);  // joint 2: larger of -6 and -2.5
  EXPECT_EQ(CountText(dc, "-3.00"), 1);  // start
  EXPECT_EQ(CountText(dc, "-1.00"), 1);  // end
  // The turning values inside the three spans, each once.
  EXPECT_EQ(CountText(dc, "2.00"), 1);
  EXPECT_EQ(CountText(dc, "1.00"), 1);
  EXPECT_EQ(CountText(dc, "3.00"), 1);
  // No other members have points: nothing drawn for them, no other labels.
  EXPECT_EQ(Texts(dc).size(), 7u);
}

TEST_F(SectionForceFigureTest, TurningValuesOfASpanLabelledByTheirSigns) {
  // One-cell box, 41 points along the top slab.  Span A: a sine wave of minimum -3.2 and
  // maximum 4.1 gets both labels; span B: all positive, minimum 1.2, maximum 3.5, gets only
  // the larger.
  Box(1);
  const double L = DimBox.AxisSpan[0];
  struct Case {
    double lo, hi;
    std::vector<std::string> shown, hidden;
  } cases[] = {{-3.2, 4.1, {"-3.20", "4.10"}, {}}, {1.2, 3.5, {"3.50"}, {"1.20"}}};
  for (const Case& c : cases) {
    MemberPointsRecord pts[kMemberGroupCount] = {};
    ForceTable table{};
    pts[0].Count = 41;
    const double pi = std::acos(-1.0);
    for (int i = 0; i <= 40; ++i) {
      pts[0].Position[i] = L * i / 40.0;
      double v;
      if (c.lo < 0)  // 0 at the ends, a trough at i = 10 and a crest at i = 30
        v = i < 20 ? c.lo * std::sin(pi * i / 20.0) : c.hi * std::sin(pi * (i - 20) / 20.0);
      else  // 2.0 with a dip to 1.2 at i = 8 and a crest of 3.5 at i = 30
        v = i <= 16 ? 2.0 - 0.8 * std::sin(pi * i / 16.0) : i < 20 ? 2.0 : 2.0 + 1.5 * std::sin(pi * (i - 20) / 20.0);
      table.Moment[0][i] = v;
    }
    RecordingDC dc;
    DrawSectionForceFigure(dc, {0, 0, 640, 480}, DimBox, pts, table, kForceMoment);
    for (const std::string& s : c.shown) EXPECT_EQ(CountText(dc, s), 1) << s;
    for (const std::string& s : c.hidden) EXPECT_EQ(CountText(dc, s), 0) << s;
  }
}

TEST_F(SectionForceFigureTest, ShearLabelsAtDoublePointsOnlyWithFurtherCheckPositions) {
  Box(1);
  const double L = DimBox.AxisSpan[0];  // 1.75
  MemberPointsRecord pts[kMemberGroupCount] = {};
  ForceTable table{};
  // Top slab: a double point at the check position 0.5 (9 / 7) and one at 1.0 (a load
  // position, 6 / 4), the check position L - 0.5 = 1.25 (-5 / -7).
  const double xs[] = {0, 0.5, 0.5, 1.0, 1.0, 1.25, 1.25, L};
  const double vs[] = {10, 9, 7, 6, 4, -5, -7, -10};
  pts[0].Count = 8;
  for (int i = 0; i < 8; ++i) pts[0].Position[i] = xs[i], table.Shear[0][i] = vs[i];
  struct Case {
    int further;
    int labels;  // number of written values
  } cases[] = {{0, 2}, {1, 5}};
  for (const Case& c : cases) {
    cndC.swShearPos[ShearAtJoint] = 1;
    cndC.swShearPos[ShearAt2d] = cndC.swShearPos[ShearAtHalfH] = 0;
    cndC.swShearPos[ShearArbitrary] = c.further;
    for (double& d : cndC.ShearPos) d = 0.5;
    RecordingDC dc;
    const Rect rect{0, 0, 640, 480};
    DrawSectionForceFigure(dc, rect, DimBox, pts, table, kForceShear);
    EXPECT_EQ(Texts(dc).size(), static_cast<size_t>(c.labels));
    double k = 0;
    const CBoxFigure f = Figure(rect, 1, k, 10.0);
    const std::vector<Segment> segs = Segments(dc);
    const int axisY = f.GetSlabAxisY(0), x0 = f.GetAxisX(0);
    const double pxPerM = f.GetScale() * 1000.0;
    auto at = [&](double x) { return x0 + static_cast<int>(pxPerM * x); };
    // shear ordinates run the other way: positive above the top slab
    const bool check05 = HasOrdinate(segs, {at(0.5), axisY}, {at(0.5), axisY - static_cast<int>(k * 7)});
    const bool load10 = HasOrdinate(segs, {at(1.0), axisY}, {at(1.0), axisY - static_cast<int>(k * 4)});
    const bool check125 = HasOrdinate(segs, {at(1.25), axisY}, {at(1.25), axisY + static_cast<int>(k * 7)});
    EXPECT_EQ(check05, c.further == 1);
    EXPECT_FALSE(load10);
    EXPECT_EQ(check125, c.further == 1);
    if (c.further) {
      EXPECT_EQ(CountText(dc, "9.00"), 1);
      EXPECT_EQ(CountText(dc, "6.00"), 1);
      EXPECT_EQ(CountText(dc, "-7.00"), 1);
    }
  }
}

// Values at one joint stand clear of each other and of every line: the left wall's top value
// 9.80 and its largest value 10.43 just below the top, the top slab's value at the same
// corner, and the ordinates and diagram lines of both members.  Every value is still written
// once.
TEST_F(SectionForceFigureTest, ValuesAtAJointStandClearOfEachOtherAndOfTheLines) {
  Box(1);
  MemberPointsRecord pts[kMemberGroupCount] = {};
  ForceTable table{};
  const double H = DimBox.AxisSpan[3];
  // Left wall from the bottom up: -5.00 rising to 10.43 at 0.95 H, 9.80 at the top.
  pts[2].Count = 21;
  for (int i = 0; i <= 20; ++i) {
    pts[2].Position[i] = H * i / 20.0;
    table.Moment[2][i] = i < 19 ? -5.0 + 15.43 * i / 19.0 : i == 19 ? 10.43 : 9.80;
  }
  // Top slab: 9.80 at the corner falling to -2.00 at mid-span and back.
  const double L = DimBox.AxisSpan[0];
  pts[0].Count = 11;
  for (int i = 0; i <= 10; ++i) {
    pts[0].Position[i] = L * i / 10.0;
    table.Moment[0][i] = 9.80 - 11.80 * std::sin(std::acos(-1.0) * i / 10.0);
  }
  for (const Rect rect : {Rect{0, 0, 640, 480}, Rect{0, 0, 420, 300}}) {
    RecordingDC dc;
    DrawSectionForceFigure(dc, rect, DimBox, pts, table, kForceMoment);
    for (const std::string& f : CheckScreenLabels(dc)) ADD_FAILURE() << rect.right << ": " << f;
    EXPECT_EQ(CountText(dc, "10.43"), 1);
    EXPECT_EQ(CountText(dc, "9.80"), 3);  // the wall's top, both ends of the slab
    EXPECT_EQ(CountText(dc, "-2.00"), 1);
  }
}

TEST_F(SectionForceFigureTest, NoBoxZeroTableAndAbsentCells) {
  Box(2);
  MemberPointsRecord pts[kMemberGroupCount] = {};
  ForceTable zero{};
  pts[0].Count = 3;
  pts[0].Position[1] = 1.0;
  pts[0].Position[2] = DimBox.AxisSpan[0] + DimBox.AxisSpan[1];

  // No box entered: nothing drawn at all.
  DimBoxRecord none{};
  RecordingDC empty;
  EXPECT_EQ(DrawSectionForceFigure(empty, {0, 0, 640, 480}, none, pts, zero, kForceMoment), 0);
  EXPECT_TRUE(empty.Entries().empty());

  // All values zero: the axes alone, no ordinates, no labels, the device state given back.
  for (int mode : {kForceMoment, kForceShear}) {
    RecordingDC dc;
    DrawSectionForceFigure(dc, {0, 0, 640, 480}, DimBox, pts, zero, mode);
    EXPECT_TRUE(Texts(dc).empty());
    EXPECT_GT(dc.Count("LineTo("), 0);
    EXPECT_EQ(dc.Mode(), RecordingDC().Mode());
    for (const std::string& e : dc.Entries()) EXPECT_EQ(e.find("nan"), std::string::npos) << e;
  }

  // A two-cell box still holding a third cell's width and wall draws as without them.
  ForceTable t{};
  t.Moment[0][0] = 1.0, t.Moment[0][1] = -2.0, t.Moment[0][2] = 1.5;
  RecordingDC clean;
  DrawSectionForceFigure(clean, {0, 0, 640, 480}, DimBox, pts, t, kForceMoment);
  DimBoxRecord stale = DimBox;
  stale.Dim[5] = 3.0;
  stale.Dim[9] = 0.5;
  stale.AxisSpan[2] = 3.5;
  RecordingDC withStale;
  DrawSectionForceFigure(withStale, {0, 0, 640, 480}, stale, pts, t, kForceMoment);
  EXPECT_EQ(clean.Entries(), withStale.Entries());
}

}  // namespace
}  // namespace vek::test
