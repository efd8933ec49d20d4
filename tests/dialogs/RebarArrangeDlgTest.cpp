#include "dialogs/box/RebarArrangeDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "app/CommandIds.h"
#include "dialogs/box/BoxCommands.h"
#include "model/CheckMethod.h"
#include "model/RebarArrange.h"
#include "model/WingRecords.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

using Dlg = CRebarArrangeDlg;

class RebarArrangeDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    EnterSampleBox();
  }
};

TEST_F(RebarArrangeDlgTest, Screenshot) {
  for (int cells : {1, 3}) {
    DesignCond.CellCount = cells;
    const char* folder = std::getenv("VEK_SCREENSHOTS");
    RunDialog<Dlg>(RunRebarArrangeCommand, [&](Dlg& d) {
      for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
      if (folder && *folder) {
        QDir().mkpath(QString(folder) + "/dialogs");
        EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/rebar-arrangement-" + QString::number(cells) + ".png"));
        d.CornerGrid().Controller().GoToCell(2, 5);
        EXPECT_TRUE(d.Figure()->Widget()->grab().save(QString(folder) + "/dialogs/rebar-positions-corner-" + QString::number(cells) + ".png"));
        d.SpanGrid().Controller().GoToCell(2, 4);
        EXPECT_TRUE(d.Figure()->Widget()->grab().save(QString(folder) + "/dialogs/rebar-positions-span-" + QString::number(cells) + ".png"));
      }
    });
  }
}

}  // namespace
}  // namespace vek::test
