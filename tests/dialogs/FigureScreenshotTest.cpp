// Pictures of the result and load figures for the documentation, painted on an image as the
// result dialogs paint their picture controls, taken only when VEK_SCREENSHOTS names the
// output folder (scripts/screenshots).  A sample two-cell box is calculated first, so the
// figures show real section forces and loads.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "DialogTestSupport.h"
#include "calc/CalcDriver.h"
#include "draw/CheckPosFigures.h"
#include "draw/LoadActionFigure.h"
#include "draw/ScalingFigure.h"
#include "draw/SectionForceFigure.h"
#include "model/CheckMethod.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/SupportRecords.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/gui/PainterDC.h"

namespace vek::test {
namespace {

class FigureScreenshotTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    const char* folder = std::getenv("VEK_SCREENSHOTS");
    if (!folder || !*folder) GTEST_SKIP() << "VEK_SCREENSHOTS is not set";
    dir_ = std::string(folder) + "/figures";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir_)));
    // Two cells 4.0 and 3.0 m wide, 3.0 m high inside, 0.4 / 0.5 m slabs, 0.4 / 0.6 m walls,
    // a 0.3 m middle wall, 1.0 m of cover, lateral earth pressure.
    EnterSampleBox();
    DesignCond.CellCount = 2;
    DesignCond.RigidZone = 0;
    const double dims[10] = {0.4, 3.0, 0.5, 4.0, 3.0, 0.0, 0.4, 0.6, 0.3, 0.0};
    for (int k = 0; k < kDimCount; ++k) DimBox.Dim[k] = k < 10 ? dims[k] : 0.0;
    UpdateAxisSpans(DimBox, 2);
  }
  void TearDown() override {
    RemoveFolder(JoinPath(WorkFolder(), "frame.in"));
    BoxDialogTest::TearDown();
  }

  // Paints as a picture control does: the rectangle grown by a pixel, filled white.
  void Save(const char* name, const std::function<void(DeviceContext&, const Rect&)>& paint, int width = 640,
            int height = 420) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      PainterDC dc(painter);
      paint(dc, Rect{-1, -1, width + 1, height + 1});
    }
    EXPECT_TRUE(image.save(QString::fromStdString(dir_ + "/" + name)));
  }

  std::string dir_;
};

TEST_F(FigureScreenshotTest, SectionForceDiagrams) {
  cndC.swShearPos[ShearAt2d] = 1;  // the shear diagram labels its 2d check positions
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  Save("section-force-moment.png", [](DeviceContext& dc, const Rect& r) {
    DrawSectionForceFigure(dc, r, DimBox, MemberPoints, CaseForce[0][0], kForceMoment);
  });
  Save("section-force-shear.png", [](DeviceContext& dc, const Rect& r) {
    DrawSectionForceFigure(dc, r, DimBox, MemberPoints, CaseForce[0][0], kForceShear);
  });
  Save("section-force-moment-min.png", [](DeviceContext& dc, const Rect& r) {
    DrawSectionForceFigure(dc, r, DimBox, MemberPoints, EnvMomentMin, kForceMoment);
  });
}

TEST_F(FigureScreenshotTest, LoadActionDiagrams) {
  // Lateral earth pressure, an outer water level 2.0 m above the bottom and water 1.5 m deep
  // in the first cell; case 1 the dead load, case 2 the dead load with buoyancy and the
  // internal water.
  for (double& k : EarthPressure.Ko) k = 0.5;
  WaterLevel.WaterOutHeight = 2.0;
  WaterLevel.InnerWater[0][0] = 1.5;
  LoadCase.CaseCount = 2;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  LoadCase.UnitSel[0][0] = 1;
  LoadCase.UnitSel[1][1] = LoadCase.UnitSel[1][13] = 1;
  LoadCase.Factor[0] = LoadCase.Factor[1] = 1.0;
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  static const int kDry[] = {kAllLoadsItem, 0};
  static const int kWet[] = {kAllLoadsItem, 1, 13};
  Save("load-action-dead.png", [](DeviceContext& dc, const Rect& r) {
    DrawLoadActionFigure(dc, r, DimBox, 0, 0, kDry, 2);
  });
  Save("load-action-buoyancy-water.png", [](DeviceContext& dc, const Rect& r) {
    DrawLoadActionFigure(dc, r, DimBox, 0, 0, kWet, 3);
  });
}

TEST_F(FigureScreenshotTest, LoadActionLiveAndImportedItems) {
  // Case 1 a live load: 10 kN/m^2 above and beside the box, lateral earth pressure 0.5, three
  // wheels of 100 kN at 1.0, 4.0 and 7.0 m, the last reaching past the right wall axis.  Case 2
  // the imported items: 1-1 with slab and wall values, 11-11 with a kink at 3.0 m, a
  // column-top shear of 20 kN.
  for (double& k : EarthPressure.Ko) k = 0.5;
  LoadCase.CaseCount = 2;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  std::memset(LoadCase.ImportSel, 0, sizeof LoadCase.ImportSel);
  LoadCase.UnitSel[0][6] = 1;
  for (int t = 0; t < kImportTableCount; ++t) LoadCase.ImportSel[1][t] = 1;
  LoadCase.Factor[0] = LoadCase.Factor[1] = 1.0;
  LiveLoad[0].SurchargeV = LiveLoad[0].SurchargeH = 10.0;
  LiveLoad[0].WheelCount = 3;
  for (int i = 0; i < 3; ++i) {
    LiveLoad[0].WheelX[i] = 1.0 + 3.0 * i;
    LiveLoad[0].WheelP[i] = 100.0;
    LiveLoad[0].WheelWidth[i] = 0.2;
    LiveLoad[0].WheelAngle[i] = 45.0;
    LiveLoad[0].WheelHorz[i] = 1;
  }
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << CalcFailureMessage();
  std::memset(&SkewLoad, 0, sizeof SkewLoad);
  for (int kind = 0; kind < 2; ++kind)
    for (int side = 0; side < 2; ++side) {
      const int l = 2 * kind + side;
      SkewLoad.PartA[0][l] = 30.0 + 10.0 * side;
      SkewLoad.PartC[0][l] = 25.0 + 5.0 * side;
      const double h[3] = {4.0, 2.0, 0.0}, v[3] = {10.0, 20.0, 30.0};
      for (int j = 0; j < 3; ++j) SkewLoad.PartB[0][l][j] = h[j], SkewLoad.PartB[5][l][j] = v[j] + 5.0 * side;
    }
  SkewLoad.Single = 3.0;
  SkewLoad.PartD[3] = 20.0;
  static const int kLive[] = {kAllLoadsItem, 6};
  static const int kImported[] = {kAllLoadsItem, 16, 17, 18};
  Save("load-action-live.png", [](DeviceContext& dc, const Rect& r) {
    DrawLoadActionFigure(dc, r, DimBox, 0, 0, kLive, 2);
  });
  Save("load-action-imported-1-1.png", [](DeviceContext& dc, const Rect& r) {
    DrawLoadActionFigure(dc, r, DimBox, 1, 0, kImported, 4);
  });
  Save("load-action-imported-11-11.png", [](DeviceContext& dc, const Rect& r) {
    DrawLoadActionFigure(dc, r, DimBox, 2, 0, kImported, 4);
  });
  Save("load-action-imported-all.png", [](DeviceContext& dc, const Rect& r) {
    DrawLoadActionFigure(dc, r, DimBox, 0, 0, kImported, 4);
  });
  std::memset(&SkewLoad, 0, sizeof SkewLoad);
}

// The scaling figure of a three-cell box with haunches and an approach slab on its left side
// only, at about the size the scaling window gives it: 3000 cells, 400 outer and 300 middle
// walls, 500 / 2500 / 550 high, 200 haunches; the slab 5000 long on a corbel 400 deep, 400
// thick, 300 and 200 high.
TEST_F(FigureScreenshotTest, ScalingWithOneApproachSlab) {
  DesignCond.CellCount = 3;
  const double dims[kDimCount] = {0.5, 2.5, 0.55, 3.0, 3.0, 3.0, 0.4, 0.4, 0.3, 0.3,
                                  0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2};
  const double approach[10] = {5.0, 0.4, 0.4, 0.3, 0.2, 0, 0, 0, 0, 0};
  Save("scaling-3-cells-left-slab.png", [&](DeviceContext& dc, const Rect& r) {
    DrawScalingFigure(dc, r.left, r.top, r.right, r.bottom, dims, approach, 0, 0, 1);
  });
}

// Two cells of 3000 and 2500 between 450 side walls and a 400 middle wall, 400 / 2500 / 450
// high, with an approach slab on the left, at the size of the scaling window: the middle
// wall's 400 stands over its own wall, below the chain's line.
TEST_F(FigureScreenshotTest, ScalingWithANarrowMiddleWall) {
  const double dims[kDimCount] = {0.4, 2.5, 0.45, 3.0, 2.5, 0.0, 0.45, 0.45, 0.4, 0.0,
                                  0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2, 0.2};
  const double approach[10] = {5.0, 0.4, 0.4, 0.3, 0.2, 0, 0, 0, 0, 0};
  Save("scaling-2-cells-left-slab.png", [&](DeviceContext& dc, const Rect& r) {
    DrawScalingFigure(dc, r.left, r.top, r.right, r.bottom, dims, approach, 0, 0, 1);
  }, 600, 335);
  Save("scaling-2-cells.png", [&](DeviceContext& dc, const Rect& r) {
    DrawScalingFigure(dc, r.left, r.top, r.right, r.bottom, dims, nullptr, 0, 0, 1);
  }, 600, 335);
}

// The check-position window's figures of one to three cells, with and without haunches, at
// the window's own size: every number on a clear spot.
TEST_F(FigureScreenshotTest, CheckPositionNumbers) {
  for (int cells = 1; cells <= 3; ++cells) {
    for (bool haunches : {false, true}) {
      DesignCond.CellCount = cells;
      double dims[kDimCount] = {0.4, 3.0, 0.5, 4.0, cells >= 2 ? 3.0 : 0.0, cells >= 3 ? 3.0 : 0.0, 0.4, 0.6,
                                cells >= 2 ? 0.3 : 0.0, cells >= 3 ? 0.3 : 0.0};
      for (int k = 10; k < kDimCount && k < 18; ++k) dims[k] = haunches ? 0.2 : 0.0;
      const std::string stem = "check-positions-" + std::to_string(cells) + (haunches ? "-haunched" : "-plain");
      // The window at its readable size on a desktop (675 x 320).
      Save((stem + "-shear.png").c_str(), [&](DeviceContext& dc, const Rect& r) { DrawShearPosFigure(dc, r, dims, 3); },
           675, 320);
      Save((stem + "-bending.png").c_str(),
           [&](DeviceContext& dc, const Rect& r) { DrawBendingPosFigure(dc, r, dims, 1); }, 675, 320);
    }
  }
}

}  // namespace
}  // namespace vek::test
