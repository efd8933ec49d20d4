#include "dialogs/box/ScalingDlg.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "DialogTestSupport.h"
#include "dialogs/box/SectionDimDlg.h"
#include "model/StringTable.h"
#include "model/WingRecords.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

class ScalingDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
  }
};

// The title names the cell count; the window cannot shrink below its first size; enlarged,
// the picture grows with it and the close button stays centred at the bottom.
TEST_F(ScalingDlgTest, TitleAndResizing) {
  for (int cells = 1; cells <= 3; ++cells) {
    DesignCond.CellCount = cells;
    RunDialog<CScalingDlg>(RunScalingCommand, [&](CScalingDlg& d) {
      EXPECT_EQ(FromQString(d.Widget()->windowTitle()),
                "スケーリング図(" + std::to_string(cells) + "連ボックスカルバート)");
      QWidget* w = d.Widget();
      const QSize first = w->size();
      EXPECT_EQ(w->minimumSize(), first);
      const QRect frame = d.ItemWidget(IdcScalingFrame)->geometry();
      w->resize(first.width() + 200, first.height() + 100);
      const QRect grown = d.ItemWidget(IdcScalingFrame)->geometry();
      EXPECT_EQ(grown.width(), frame.width() + 200);
      EXPECT_EQ(grown.height(), frame.height() + 100);
      const QRect button = d.ItemWidget(kIdOk)->geometry();
      EXPECT_NEAR(button.center().x(), w->width() / 2, 2);
      EXPECT_EQ(w->height() - button.bottom(), first.height() - (button.bottom() - 100));
    });
  }
}

// The section-dimension dialog shows the figure of the values in its grid, not yet saved:
// the scaling window gets the typed cell width, the project keeps its own.
TEST_F(ScalingDlgTest, SectionDimensionsShowTheirWorkingValues) {
  bool shown = false;
  SetModalHook([&](Dialog& dlg) {
    if (auto* s = dynamic_cast<CScalingDlg*>(&dlg)) {
      EXPECT_DOUBLE_EQ(s->dims[3], 2.5);
      EXPECT_DOUBLE_EQ(s->dims[0], 0.3);
      shown = true;
      return kIdCancel;
    }
    if (auto* d = dynamic_cast<CSectionDimDlg*>(&dlg)) {
      const std::vector<int>& rows = DimensionRows(1);
      for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == 3) d->Grid().Model().SetCellText(2, static_cast<int>(i) + 1, "2.500");
      d->ClickItem(IdcDimScaling);
      d->PressButton(kIdCancel);
    }
    return kIdCancel;
  });
  RunDimBoxCommand(host);
  SetModalHook({});
  EXPECT_TRUE(shown);
  EXPECT_DOUBLE_EQ(DimBox.Dim[3], 2.0);
}

// A wing gets a tab when it has a box height (not below 0.001 m) and its cover: the front
// cover with the NEXCO wing standard, the back cover with any other; the tabs carry the
// wings' names and the requested wing's tab comes first to the front.
TEST_F(ScalingDlgTest, WingTabs) {
  struct Case {
    const char* name;
    int standard;
    double hb[4], back[4], front[4];
    int firstWing;
    std::vector<int> tabs;
    int current;
  } cases[] = {
      {"all four", StandardH11, {3, 3, 3, 3}, {0.1, 0.1, 0.1, 0.1}, {0, 0, 0, 0}, 0, {0, 1, 2, 3}, 0},
      {"box height 0.0005", StandardH11, {0.0005, 3, 3, 3}, {0.1, 0.1, 0.1, 0.1}, {0, 0, 0, 0}, 0, {1, 2, 3}, 0},
      {"NEXCO takes the front cover", StandardNexco, {3, 3, 3, 3}, {0.1, 0.1, 0, 0}, {0, 0, 0.1, 0.1}, 3, {2, 3}, 1},
      {"others the back cover", StandardH21, {3, 3, 3, 3}, {0.1, 0.1, 0, 0}, {0, 0, 0.1, 0.1}, 2, {0, 1}, 0},
  };
  for (const Case& c : cases) {
    DesignCond.WingStandard = c.standard;
    for (int w = 0; w < kWingCount; ++w) {
      DimWing[w] = DimWingRecord{};
      DimWing[w].Dim[WingHb] = c.hb[w];
      DimWing[w].Dim[WingH1] = 1.5, DimWing[w].Dim[WingH4] = 1.0, DimWing[w].Dim[WingH3] = 0.5;
      DimWing[w].Dim[WingLa] = 3.0, DimWing[w].Dim[WingLb] = 1.0;
      DimWing[w].Dim[WingCoverBack] = c.back[w];
      DimWing[w].Dim[WingCoverFront] = c.front[w];
    }
    const int first = c.firstWing;
    SetModalHook([&](Dialog& dlg) {
      auto* d = dynamic_cast<CWingScalingDlg*>(&dlg);
      if (!d) return kIdCancel;
      std::vector<int> tabs;
      for (int i = 0; i < d->PageCount(); ++i) {
        tabs.push_back(d->Page(i).Wing());
        std::string title;
        d->Tab().GetTabText(i, title);
        EXPECT_EQ(title, GetWingName(d->Page(i).Wing())) << c.name;
      }
      EXPECT_EQ(tabs, c.tabs) << c.name;
      EXPECT_EQ(d->Tab().GetCurSel(), c.current) << c.name;
      return kIdCancel;
    });
    RunWingScalingCommand(host, first);
    SetModalHook({});
  }
}

// Enlarging the wing window enlarges the visible page's figure frame.
TEST_F(ScalingDlgTest, WingPageFollowsTheWindow) {
  DesignCond.WingStandard = StandardH11;
  DimWing[0].Dim[WingHb] = 3.0, DimWing[0].Dim[WingCoverBack] = 0.1, DimWing[0].Dim[WingLa] = 3.0;
  SetModalHook([&](Dialog& dlg) {
    auto* d = dynamic_cast<CWingScalingDlg*>(&dlg);
    if (!d) return kIdCancel;
    EXPECT_EQ(d->Widget()->minimumSize(), d->Widget()->size());
    const QRect frame = d->Page(0).ItemWidget(IdcWingScalingFrame)->geometry();
    d->Widget()->resize(d->Widget()->width() + 150, d->Widget()->height() + 80);
    const QRect grown = d->Page(0).ItemWidget(IdcWingScalingFrame)->geometry();
    EXPECT_EQ(grown.width(), frame.width() + 150);
    EXPECT_EQ(grown.height(), frame.height() + 80);
    return kIdCancel;
  });
  RunWingScalingCommand(host, 0);
  SetModalHook({});
}

}  // namespace
}  // namespace vek::test
