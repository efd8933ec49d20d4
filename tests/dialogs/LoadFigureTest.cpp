// The load figure draws the loads the calculation applies: the arbitrary dead loads of a set
// are generated onto the frame of a sample box, and each force load's arrows in the figure
// stand where the generated load table puts the load on the member axis, point the same way,
// and have ordinates in proportion to the table's intensities.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cmath>
#include <string>
#include <cstdlib>
#include <vector>

#include "DialogTestSupport.h"
#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/ArbitraryLoads.h"
#include "calc/loads/DeadLoadResults.h"
#include "draw/ArbitraryLoadFigure.h"
#include "draw/FigureFontsDC.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "platform/core/RecordingDC.h"

namespace vek::test {
namespace {

class LoadFigureTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    // Two cells 4.0 and 3.0 m wide, 3.0 m high inside; slabs 0.4 (top) and 0.5 (bottom),
    // walls 0.4 (left), 0.6 (right), middle wall 0.3; no haunches.
    DesignCond.CellCount = 2;
    DesignCond.RigidZone = 0;
    const double dims[10] = {0.4, 3.0, 0.5, 4.0, 3.0, 0.0, 0.4, 0.6, 0.3, 0.0};
    for (int k = 0; k < 10; ++k) DimBox.Dim[k] = dims[k];
    UpdateAxisSpans(DimBox, 2);
    AllowStress.Ec = 2.5e7;
    for (ArbDeadLoadRecord& set : ArbDeadLoad) InitArbDeadLoad(set);
    ClearDeadLoadResults();
  }
  void TearDown() override {
    ClearDeadLoadResults();
    BoxDialogTest::TearDown();
  }
  static void Add(int member, int direction, double la, double lb, double wa, double wb) {
    ArbDeadLoadRecord& r = ArbDeadLoad[0];
    const int j = r.Count++;
    r.Member[j] = member;
    r.Direction[j] = direction;
    r.La[j] = la;
    r.Lb[j] = lb;
    r.Wa[j] = wa;
    r.Wb[j] = wb;
  }
};

TEST_F(LoadFigureTest, ArrowsStandWhereTheGeneratedLoadTableActs) {
  Add(0, 0, 1.0, 2.0, 10.0, 20.0);  // top slab, downward trapezoid
  Add(1, 1, 5.0, 0.0, 15.0, 0.0);   // bottom slab, upward point load in the second cell
  Add(2, 3, 0.5, 1.5, 8.0, 8.0);    // left wall, rightward uniform band
  Add(3, 2, 1.0, 0.0, 12.0, 0.0);   // right wall, leftward point load
  Add(4, 3, 2.0, 1.0, 6.0, 4.0);    // middle wall, rightward trapezoid
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  LoadCase.UnitSel[0][2] = 1;
  ASSERT_EQ(GenerateArbitraryLoads(), 0);

  RecordingDC dc;
  CFigureFonts fonts;
  CreateFigureFonts(fonts, dc, 94, CFigureFonts::kGothicFace, 74, 156, 1.4);
  CFigureCanvas canvas(fonts);
  Rect frame;
  double scale = 0;
  FitLoadFigure(canvas, Rect{0, 0, 1200, 900}, frame, scale, DimBox, 1);
  CBoxFigure figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, 2, scale, DimBox.Dim);
  const double s = scale * 1000.0;  // pixels per metre
  const double largest = LargestLoadIntensity(ArbDeadLoad[0]);
  ASSERT_DOUBLE_EQ(largest, 20.0);
  const double k = std::min(canvas.MmToPixelsX(8), canvas.MmToPixelsY(8)) / largest;

  // Group of each member code; the table holds the group's loads in input order.
  int seen[6] = {};
  for (int i = 0; i < ArbDeadLoad[0].Count; ++i) {
    const int group = ArbDeadLoad[0].Member[i];
    SCOPED_TRACE(i);
    ASSERT_LT(seen[group], ArbLoadCount[group][0]);
    const LoadRecord& t = ArbLoadTable[group][0][seen[group]++];
    MemberLoadPlace p;
    ASSERT_TRUE(PlaceMemberLoad(canvas, figure, ArbDeadLoad[0], i, largest, p));
    const bool slab = group <= 1;
    if (slab) {
      // Slabs: the table runs from the left wall axis; left = +a, intensities w1 at a.
      const double axisX = figure.GetAxisX(0);
      EXPECT_NEAR(p.start.x, axisX + s * t.a, 1.5);
      EXPECT_NEAR(p.end.x, axisX + s * (t.a + t.L), 1.5);
      // Downward positive in the table: the ordinate stands above the axis.
      EXPECT_NEAR(p.start.y - p.startTop.y, k * t.w1, 1.0);
      if (t.L > 0) { EXPECT_NEAR(p.end.y - p.endTop.y, k * t.w2, 1.0); }
    } else {
      // Walls: the table runs downward from the top-slab axis with w1 at a; toward +x
      // positive: the ordinate stands on the left of the axis, the side the load comes from.
      const double topY = figure.GetSlabAxisY(0);
      EXPECT_NEAR(p.start.y, topY + s * t.a, 1.5);
      EXPECT_NEAR(p.end.y, topY + s * (t.a + t.L), 1.5);
      EXPECT_NEAR(p.start.x - p.startTop.x, k * t.w1, 1.0);
      if (t.L > 0) { EXPECT_NEAR(p.end.x - p.endTop.x, k * t.w2, 1.0); }
    }
  }
  for (int g = 0; g < 5; ++g) EXPECT_EQ(seen[g], ArbLoadCount[g][0]) << g;
}

// The same loads drawn from the load table (the load-action figure) and from the input (the
// load figure window) coincide: band ends and tips, and the moment arcs with their senses.
TEST_F(LoadFigureTest, TableFigureAndInputFigureDrawTheSameLoads) {
  Add(0, 0, 1.0, 2.0, 10.0, 20.0);
  Add(1, 1, 5.0, 0.0, 15.0, 0.0);
  Add(3, 2, 1.0, 0.0, 12.0, 0.0);
  Add(4, 3, 2.0, 1.0, 6.0, 4.0);
  Add(20, 4, 2.0, 0.0, 5.0, 0.0);   // clockwise moment on the top slab
  Add(24, 5, 1.5, 0.0, 5.0, 0.0);   // counter-clockwise moment on the middle wall
  Add(13, 5, 0.0, 0.0, 8.0, 0.0);   // clockwise moment at the bottom-left slab end
  // The driver turns the clockwise member moments before generating (as a calculation run
  // does).
  for (int i = 0; i < ArbDeadLoad[0].Count; ++i)
    if (ArbDeadLoad[0].Member[i] >= 20 && ArbDeadLoad[0].Direction[i] == 4) ArbDeadLoad[0].Wa[i] = -ArbDeadLoad[0].Wa[i];
  DeriveBoxGeometry();
  ASSERT_EQ(BuildFrameModel(), 0);
  LoadCase.UnitSel[0][2] = 1;
  ASSERT_EQ(GenerateArbitraryLoads(), 0);
  for (int i = 0; i < ArbDeadLoad[0].Count; ++i)
    if (ArbDeadLoad[0].Member[i] >= 20 && ArbDeadLoad[0].Direction[i] == 4) ArbDeadLoad[0].Wa[i] = -ArbDeadLoad[0].Wa[i];

  RecordingDC probe;
  CFigureFonts fonts;
  CreateFigureFonts(fonts, probe, 94, CFigureFonts::kGothicFace, 74, 156, 1.4);
  CFigureCanvas canvas(fonts);
  Rect frame;
  double scale = 0;
  FitLoadFigure(canvas, Rect{0, 0, 1200, 900}, frame, scale, DimBox, 1);
  CBoxFigure figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, 2, scale, DimBox.Dim);
  const double largest = LargestLoadIntensity(ArbDeadLoad[0]);
  const double k = std::min(canvas.MmToPixelsX(8), canvas.MmToPixelsY(8)) / largest;

  int seen[6] = {};
  for (int i = 0; i < ArbDeadLoad[0].Count; ++i) {
    const int member = ArbDeadLoad[0].Member[i];
    if (member > 5) continue;
    SCOPED_TRACE(i);
    const LoadRecord& t = ArbLoadTable[member][0][seen[member]++];
    MemberLoadPlace p;
    ASSERT_TRUE(PlaceMemberLoad(canvas, figure, ArbDeadLoad[0], i, largest, p));
    RecordingDC dc;
    const Point tip = DrawFrameMemberLoad(dc, canvas, figure, &t.a, member, k, member <= 1 ? 0 : 3);
    EXPECT_NEAR(tip.x, p.endTop.x, 1);
    EXPECT_NEAR(tip.y, p.endTop.y, 1);
  }

  // Moments: each arc's centre and at which of its ends the arrowhead sits (its sense).
  struct Moment {
    int cx, cy;
    bool headAtEnd;
  };
  auto moments = [](const RecordingDC& dc) {
    std::vector<Moment> out;
    std::vector<std::array<int, 6>> heads;
    for (const std::string& e : dc.Entries()) {
      std::array<int, 6> h{};
      if (std::sscanf(e.c_str(), "Polyline(%d,%d %d,%d %d,%d)", &h[0], &h[1], &h[2], &h[3], &h[4], &h[5]) == 6)
        heads.push_back(h);
    }
    for (const std::string& e : dc.Entries()) {
      int l, t, r, b, sx, sy, ex, ey;
      if (std::sscanf(e.c_str(), "Arc(%d,%d,%d,%d;%d,%d;%d,%d)", &l, &t, &r, &b, &sx, &sy, &ex, &ey) != 8) continue;
      bool atEnd = false;
      for (const auto& h : heads)
        if (h[2] == ex && h[3] == ey) atEnd = true;
      out.push_back({(l + r) / 2, (t + b) / 2, atEnd});
    }
    std::sort(out.begin(), out.end(), [](const Moment& x, const Moment& y) { return x.cx != y.cx ? x.cx < y.cx : x.cy < y.cy; });
    return out;
  };
  const double* items[6];
  for (int m = 0; m < 6; ++m) items[m] = &ArbLoadTable[m][0][0].a;
  int counts[6];
  for (int m = 0; m < 6; ++m) counts[m] = ArbLoadCount[m][0];
  RecordingDC fromTable;
  DrawArbitraryLoadItems(fromTable, canvas, figure, items, counts, k);
  RecordingDC fromInput;
  for (int i = 0; i < ArbDeadLoad[0].Count; ++i) {
    const int member = ArbDeadLoad[0].Member[i];
    if (member >= 11 && member <= 14) DrawCornerMoment(fromInput, canvas, figure, member, ArbDeadLoad[0].Direction[i]);
    if (member >= 20)
      DrawMemberMoment(fromInput, canvas, figure, member, ArbDeadLoad[0].Direction[i],
                       member >= 24 ? ArbDeadLoad[0].La[i] - DimBox.Dim[0] / 2.0 : ArbDeadLoad[0].La[i]);
  }
  const std::vector<Moment> a = moments(fromTable), b = moments(fromInput);
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 3u);
  for (size_t j = 0; j < a.size(); ++j) {
    EXPECT_NEAR(a[j].cx, b[j].cx, 1) << j;
    EXPECT_NEAR(a[j].cy, b[j].cy, 1) << j;
    EXPECT_EQ(a[j].headAtEnd, b[j].headAtEnd) << j;
  }
}

}  // namespace
}  // namespace vek::test
