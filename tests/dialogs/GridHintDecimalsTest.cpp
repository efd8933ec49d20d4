// Every number cell of every input dialog's grid, entered as the user enters it: the range its
// status line gives is written with the decimals the cell shows its value with (a 割増係数
// cell showing 1.00 asked for 1.0～2.0).
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "dialogs/box/CheckDialogCommands.h"
#include "dialogs/box/LoadDialogCommands.h"
#include "dialogs/wing_long/LongCommands.h"
#include "dialogs/wing_long/WingCondDlg.h"
#include "dialogs/wing_long/WingCommands.h"
#include "model/ApproachSlab.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/WingRecords.h"
#include "ui/CellGridController.h"
#include "ui/RangeDecimals.h"
#include "wing_long/WingTestSetup.h"

namespace vek::test {
namespace {

// One dialog under test. name labels its failures through SCOPED_TRACE, setup runs after
// EnterEverything so that it can override that input, and run opens the dialog through the host;
// its return value is ignored.
struct GridDialogCase {
  const char* name;
  std::function<void()> setup;  // on the sample box of three cells
  std::function<int(const BoxDialogHost&)> run;
  std::function<void(Dialog&)> show = {};  // brings the grid's page to the front
};

// Wings of every standard entered, the box on piles with a designed approach slab and silo
// pressure, middle-wall properties set, longitudinal piles and loads: every grid has rows.
void EnterEverything(int wingStandard, int units) {
  DesignCond.UnitSystem = units;
  DesignCond.SupportType = 2;
  DesignCond.LongFoundation = 2;
  SupportSpring.PileCount = 2;
  SupportSpring.PileX[0] = 0.5, SupportSpring.PileX[1] = 6.0;
  SupportSpring.PileKv[0] = SupportSpring.PileKv[1] = 1000.0;
  DesignCond.ApproachSlabOn = 1;
  DesignCond.SiloPressureOn = 1;
  InitSiloPressure(SiloPressure);
  for (ApproachSlabRecord& a : ApproachSlab) {
    a.Present = 1, a.DesignSlab = 1, a.LiveKind = 1;
    a.L0 = 5.0, a.SeatLen = 0.4, a.SlabThick = 0.4, a.SeatH1 = 0.3;
  }
  FrameEdit.UseMidWallProps = 1;
  for (LiveLoadRecord& l : LiveLoad) l.WheelCount = 2;
  for (ArbDeadLoadRecord& a : ArbDeadLoad) a.Count = 2;
  LongData.PileCount = 2, LongData.CoverPointCount = 2, LongData.ArbLoadOn = 1, LongData.ArbLoadCount = 2;
  LongData.BlockLength[0] = 10.0;
  EnterCalculatedWings(wingStandard, 0.2);
  // Gives the wing-condition grid its rows: two positions under the NEXCO standard and three under
  // any other.
  WingCond[0].ArbPosCount = wingStandard == StandardNexco ? 2 : 3;
}

class GridHintDecimalsTest : public BoxDialogTest {};

TEST_F(GridHintDecimalsTest, EveryNumberCellsRangeHasTheCellsDecimals) {
  // Wraps a command that takes only the host into the std::function type of the table. The wing
  // commands also take an index, so they are written as lambdas with index 0.
  const auto box = [](int (*run)(const BoxDialogHost&)) { return std::function<int(const BoxDialogHost&)>(run); };
  const GridDialogCase cases[] = {
      {"断面寸法", nullptr, box(RunDimBoxCommand)},
      {"サイロ土圧", nullptr, box(RunSiloPressureCommand)},
      {"中壁の断面性能", nullptr, box(RunFrameDataCommand)},
      {"支点バネ", nullptr, box(RunSupportSpringCommand)},
      {"踏掛版", nullptr, box(RunApproachSlabCommand)},
      {"鉄筋の配置", nullptr, box(RunRebarArrangeCommand)},
      {"検討荷重ケース", nullptr, box(RunLoadCaseCommand)},
      {"活荷重", nullptr, box(RunLiveLoadCommand)},
      {"活荷重 従来単位", [] { DesignCond.UnitSystem = UnitsConventional; }, box(RunLiveLoadCommand)},
      {"温度荷重", nullptr, box(RunTemperatureCommand)},
      {"任意死荷重", nullptr, box(RunArbDeadLoadCommand)},
      {"任意死荷重 従来単位", [] { DesignCond.UnitSystem = UnitsConventional; }, box(RunArbDeadLoadCommand)},
      {"モーメントシフト", nullptr, box(RunMomentShiftCommand)},
      {"剛域", [] { DesignCond.RigidZone = 1; }, box(RunRigidZoneCommand)},
      {"ウィング形状 NEXCO", nullptr, [](const BoxDialogHost& h) { return RunWingShapeCommand(h, 0); }},
      {"ウィング形状 H21", [] { EnterCalculatedWings(StandardH21, 0.0); },
       [](const BoxDialogHost& h) { return RunWingShapeCommand(h, 0); }},
      {"ウィング照査断面", nullptr, [](const BoxDialogHost& h) { return RunWingSectionCommand(h, 0); }},
      {"ウィング設計条件 NEXCO", nullptr, [](const BoxDialogHost& h) { return RunWingCondCommand(h, 0); },
       [](Dialog& d) { d.ClickTab(IdcWingCondTab, kWingSlopeTab); }},
      {"縦方向 設計条件", nullptr, box(RunLongCondCommand)},
      {"縦方向 任意荷重", nullptr, box(RunLongLoadCommand)},
      {"縦方向 鉄筋", nullptr, box(RunLongRebarCommand)},
  };
  for (const GridDialogCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from the same input, so one case's setup does not leak into the next.
    // Without this reset, the conventional units set for 活荷重 従来単位 would still hold when 温度荷重 runs.
    ResetAllInput(2);
    EnterSampleBoxOfCells(3);
    EnterEverything(StandardNexco, UnitsSI);
    if (c.setup) c.setup();
    int cells = 0;
    // The hook receives each modal dialog that the command opens. Returning kIdCancel closes that
    // dialog unsaved, so the walk changes no input.
    SetModalHook([&](Dialog& d) {
      if (!d.HasStatusLine()) return kIdCancel;  // a dialog opened from the one walked
      if (c.show) c.show(d);
      // findChildren searches every descendant, so grids that sit on tab pages are found too.
      for (QWidget* w : d.Widget()->findChildren<QWidget*>()) {
        auto* grid = dynamic_cast<CCellGridEx*>(w);  // the grid has no meta-object of its own
        // A grid hidden on a page that is not in front, or a disabled grid, cannot take the focus,
        // so it is skipped. Visibility is judged relative to the dialog widget, not the screen.
        if (!grid || !grid->isVisibleTo(d.Widget()) || !grid->isEnabled()) continue;
        CellGridModel& m = grid->Model();
        // The fixed header rows and columns are skipped.
        for (int col = m.GetFixedColCount(); col < m.GetColCount(); ++col) {
          for (int row = m.GetFixedRowCount(); row < m.GetRowCount(); ++row) {
            const int decimals = CellDecimals(m.CellFormat(col, row));
            // A negative result from CellDecimals marks a cell with no number format. Such cells,
            // and read-only ones, have no range hint.
            if (decimals < 0 || !m.IsEditableCell(col, row)) continue;
            grid->setFocus();
            grid->Controller().GoToCell(col, row);
            // Posted messages are delivered before the status line is read, so the hint belongs to
            // the cell just entered.
            DispatchPostedMessages();
            ++cells;
            const std::string hint = d.StatusText();
            // Each range in the hint written with a different number of decimals is one failure.
            // For a cell of 2 decimals, the hint 1.0～2.0 yields that range.
            for (const std::string& range : RangesOtherThan(hint, decimals))
              ADD_FAILURE() << "grid " << grid->GridId() << " cell (" << col << ", " << row << ") of " << decimals
                            << " decimals: " << range << " in \"" << hint << "\"";
          }
        }
      }
      return kIdCancel;
    });
    c.run(host);
    // The hook is removed so that later dialogs in this case, or in other tests, are not walked.
    SetModalHook({});
    // A case whose grids were all hidden, empty or read-only would otherwise pass without checking
    // anything.
    EXPECT_GT(cells, 0) << "no number cell walked";
  }
}

}  // namespace
}  // namespace vek::test
