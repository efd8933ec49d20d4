#include "dialogs/box/ScalingDlg.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "DialogTestSupport.h"
#include "dialogs/box/SectionDimDlg.h"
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

}  // namespace
}  // namespace vek::test
