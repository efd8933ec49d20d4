// Every box input dialog opened from its command over a sample box of each cell count: the
// layout walk finds no control outside the dialog, no overlap and no clipped text.  With
// VEK_SCREENSHOTS naming a folder, each dialog's picture is saved to <folder>/dialogs/.
#include <QDir>
#include <QPixmap>

#include <cstdlib>
#include <functional>
#include <string>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "dialogs/box/DesignOptionDlg.h"
#include "dialogs/box/ScalingDlg.h"
#include "model/ApproachSlab.h"
#include "model/WingRecords.h"
#include "dialogs/box/LiveLoadDataDlg.h"
#include "model/CheckMethod.h"
#include "model/MaterialRecords.h"

namespace vek::test {
namespace {

// One dialog to open. The test resets the input, enters the sample box and sets cells, then runs
// setup, then run opens the dialog, and show runs before the layout walk. name is also the
// screenshot file name, so each case needs its own name or the pictures overwrite one another.
struct DialogCase {
  const char* name;   // screenshot file name
  int cells;          // cell count of the sample box
  std::function<void()> setup;
  // Takes the test's host and returns the dialog's end code, the same shape as the Run...Command
  // functions, so any of them can be stored here.
  int (*run)(const BoxDialogHost&);
  std::function<void(Dialog&)> show = {};  // brings the part to be checked to the front
};

// The T-load table dialog as the options' live-load page opens it.
int RunWheelLoadTable(const BoxDialogHost& host) {
  // The dialog is opened directly, not by a command, and m_data is filled from WheelLoadTable
  // before RunModal so the table shows the stored rows.
  CLiveLoadDataDlg dlg(host);
  dlg.m_data = WheelLoadTable;
  return dlg.RunModal();
}

// The list is built anew on each call; a null setup leaves the sample box as EnterSampleBox
// entered it.
std::vector<DialogCase> Cases() {
  return {
      {"design-conditions", 1, nullptr, RunDesignCondCommand},
      {"section-dimensions-1", 1, nullptr, RunDimBoxCommand},
      {"section-dimensions-2", 2, nullptr, RunDimBoxCommand},
      {"section-dimensions-3", 3, nullptr, RunDimBoxCommand},
      {"unit-weights", 1, nullptr, RunUnitWeightCommand},
      {"earth-pressure", 1, nullptr, RunEarthPressureCommand},
      {"earth-pressure-2", 2, nullptr, RunEarthPressureCommand},
      {"earth-pressure-3", 3, nullptr, RunEarthPressureCommand},
      {"allowable-stresses", 1, nullptr, RunAllowStressCommand},
      {"allowable-stresses-conventional", 1, [] {
         // InitAllowStress runs after the unit switch, so the dialog shows the values that the
         // init gives under conventional units.
         DesignCond.UnitSystem = UnitsConventional;
         InitAllowStress(AllowStress, 0);
       }, RunAllowStressCommand},
      {"ground-springs-1", 1, nullptr, RunGroundSpringCommand},
      {"ground-springs-3", 3, nullptr, RunGroundSpringCommand},
      {"direct-foundation", 1, [] { DirectFound.BearingCheck = 2; DirectFound.InputDf = 1; }, RunDirectFoundationCommand},
      {"direct-foundation-conventional", 1, [] {
         // Both records are initialised after the unit switch, and BearingCheck is set after
         // InitDirectFound so the init cannot overwrite it.
         DesignCond.UnitSystem = UnitsConventional;
         InitMatUnitWeight(MatUnitWeight);
         InitDirectFound(DirectFound, 0);
         DirectFound.BearingCheck = 1;
       }, RunDirectFoundationCommand},
      {"silo-pressure", 1, [] { InitSiloPressure(SiloPressure); }, RunSiloPressureCommand},
      {"frame-data-3", 3, [] { FrameEdit.UseMidWallProps = 1; }, RunFrameDataCommand},
      {"support-springs", 2, [] {
         // Two cells on spring supports. Dim[4] and Dim[8] change before UpdateAxisSpans runs, so
         // the spans are taken from the new dimensions; rigid zones and three piles give the strip
         // something to draw.
         DesignCond.SupportType = 2;
         DimBox.Dim[4] = 2.0;  // a second cell of 2.0 m behind a 0.25 m middle wall
         DimBox.Dim[8] = 0.25;
         UpdateAxisSpans(DimBox, 2);
         DesignCond.RigidZone = 1;  // the strip draws them
         const double zones[] = {0.3, 0.3, 0.25, 0.25};
         // The four rigid-zone lengths go to DimRigid slots 10 to 13.
         for (int k = 0; k < 4; ++k) DimBox.DimRigid[10 + k] = zones[k];
         SupportSpring.PileCount = 3;
         const double xs[] = {0.5, 1.0, 3.0};
         for (int i = 0; i < 3; ++i) {
           SupportSpring.PileX[i] = xs[i];
           SupportSpring.PileKv[i] = SupportSpring.PileKh[i] = 50000.0;
         }
       }, RunSupportSpringCommand},
      {"earth-pressure-nexco", 1, [] { DesignCond.BodyStandard = StandardNexco; }, RunEarthPressureCommand},
      {"design-options-live-load", 1, [] { InitOptD(optD, 2); }, RunDesignOptionCommand},
      {"design-options-other", 1, [] { InitOptD(optD, 2); optD.CornerRatioMode = 2; }, RunDesignOptionCommand,
       [](Dialog& d) { dynamic_cast<CDesignOptionDlg&>(d).Tab().SetCurSel(1); }},
      {"scaling-1", 1, nullptr, RunScalingCommand},
      {"scaling-3-approach-slabs", 3, [] {
         // The loop copies kDimCount entries of this array into DimBox.Dim, giving a 3-cell box
         // with both approach slabs present.
         const double dims[kDimCount] = {0.5, 3.0, 0.55, 4.0, 3.5, 3.0, 0.5, 0.5, 0.4, 0.4,
                                         0.3, 0.3, 0.2, 0.2, 0.15, 0.15, 0.15, 0.15};
         for (int i = 0; i < kDimCount; ++i) DimBox.Dim[i] = dims[i];
         DesignCond.ApproachSlabOn = 1;
         for (ApproachSlabRecord& a : ApproachSlab) {
           a.Present = 1, a.L0 = 5.0, a.SeatLen = 0.4, a.SlabThick = 0.4, a.SeatH1 = 0.3, a.SeatH2 = 0.2;
         }
       }, RunScalingCommand, [](Dialog& d) { d.Widget()->resize(1300, 700); }},
      {"wing-scaling", 1, [] {
         DesignCond.WingStandard = StandardH11;
         // Each wing is first reset to a default-constructed record and then given its dimensions;
         // La grows by 1.0 per wing, 4.0, 5.0 and so on.
         for (int w = 0; w < kWingCount; ++w) {
           DimWing[w] = DimWingRecord{};
           double* d = DimWing[w].Dim;
           d[WingHb] = 3.6, d[WingH1] = 1.2, d[WingH2] = 1.4, d[WingH3] = 0.3, d[WingH4] = 0.8;
           d[WingLa] = 4.0 + w, d[WingLb] = 1.5, d[WingCoverBack] = 0.1;
         }
       }, [](const BoxDialogHost& h) { return RunWingScalingCommand(h, 1); }},
      {"wheel-load-table", 1, [] { InitWheelLoadTable(WheelLoadTable); }, RunWheelLoadTable},
      {"wheel-load-table-conventional", 1, [] {
         // The table is initialised after the unit switch so it takes that system's values.
         DesignCond.UnitSystem = UnitsConventional;
         InitWheelLoadTable(WheelLoadTable);
       }, RunWheelLoadTable},
  };
}

// Adds nothing to BoxDialogTest and only gives the layout test its own fixture name.
class BoxDialogLayoutTest : public BoxDialogTest {};

TEST_F(BoxDialogLayoutTest, EveryDialogIsLaidOutCleanly) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  // An empty dir turns the screenshots off; otherwise the folder is created once before the loop.
  const std::string dir = folder && *folder ? std::string(folder) + "/dialogs" : std::string();
  if (!dir.empty()) QDir().mkpath(QString::fromStdString(dir));
  for (const DialogCase& c : Cases()) {
    // Each case starts from reset input and the sample box, so one case's setup never carries into
    // the next.
    ResetAllInput(2);
    EnterSampleBox();
    // The cell count is set before setup, so a setup that relies on it, such as
    // UpdateAxisSpans(DimBox, 2), sees the case's count.
    DesignCond.CellCount = c.cells;
    if (c.setup) c.setup();
    // RunDialog<Dialog> is used because the cases open different dialog types; show selects a tab
    // or resizes the widget before the walk.
    RunDialog<Dialog>(c.run, [&](Dialog& d) {
      if (c.show) c.show(d);
      // Each fault becomes its own failure, prefixed with the case name.
      for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << c.name << ": " << fault;
      if (!dir.empty()) {
        EXPECT_TRUE(d.Widget()->grab().save(QString::fromStdString(dir + "/" + c.name + ".png"))) << c.name;
      }
    });
  }
}

}  // namespace
}  // namespace vek::test
