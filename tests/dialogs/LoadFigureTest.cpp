// The load figure draws the loads the calculation applies: the arbitrary dead loads of a set
// are generated onto the frame of a sample box, and each force load's arrows in the figure
// stand where the generated load table puts the load on the member axis, point the same way,
// and have ordinates in proportion to the table's intensities.
#include <gtest/gtest.h>

#include <cmath>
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
      if (t.L > 0) EXPECT_NEAR(p.end.y - p.endTop.y, k * t.w2, 1.0);
    } else {
      // Walls: the table runs downward from the top-slab axis with w1 at a; toward +x
      // positive: the ordinate stands on the left of the axis, the side the load comes from.
      const double topY = figure.GetSlabAxisY(0);
      EXPECT_NEAR(p.start.y, topY + s * t.a, 1.5);
      EXPECT_NEAR(p.end.y, topY + s * (t.a + t.L), 1.5);
      EXPECT_NEAR(p.start.x - p.startTop.x, k * t.w1, 1.0);
      if (t.L > 0) EXPECT_NEAR(p.end.x - p.endTop.x, k * t.w2, 1.0);
    }
  }
  for (int g = 0; g < 5; ++g) EXPECT_EQ(seen[g], ArbLoadCount[g][0]) << g;
}

}  // namespace
}  // namespace vek::test
