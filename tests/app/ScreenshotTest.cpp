// Pictures of the main window for the documentation, taken only when VEK_SCREENSHOTS names
// the folder to write them to: the empty window at its first-start size, a project with
// calculated results, and the options dialog.
#include <QPixmap>
#include <QWidget>

#include <cstdlib>

#include "ShellTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CVekView.h"
#include "app/ProgramOptionDlg.h"
#include "app/VekApp.h"
#include "model/LongData.h"
#include "model/ResultFlags.h"
#include "model/WingRecords.h"

namespace vek::test {
namespace {

// Shear hook for the results picture: position 0 gets 1.0 as its first value and every other
// position 0.2, with the other three fixed at 0.5, 0.5 and 0.8; the first argument is ignored.
void ShearNg(int, int index, ShearPositionValues& v) { v = {index == 0 ? 1.0 : 0.2, 0.5, 0.5, 0.8}; }

class ScreenshotTest : public ShellTest {};

TEST_F(ScreenshotTest, MainWindow) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  // An unset or empty variable skips the test rather than failing it, so ordinary runs write no
  // pictures.
  if (!folder || !*folder) GTEST_SKIP() << "VEK_SCREENSHOTS is not set";
  const std::string dir = folder;

  auto frame = StartVek({});
  frame->Show();
  // Posted messages are handled before the grab, so the picture shows the window after its queued
  // work.
  DispatchPostedMessages();
  ASSERT_TRUE(frame->Widget()->grab().save(QString::fromStdString(dir + "/main-window-empty.png")));

  // FakeProjectFileIo copies these two zeros into DesignCond and cndC when the file is opened.
  FakeFiles()["/data/culvert.dvs"] = {0, 0};
  ASSERT_TRUE(frame->Document().OpenDocumentFile("/data/culvert.dvs"));
  DimBox.Dim[0] = 0.4;
  DimWing[0].Dim[0] = 3.0;
  DimWing[1].Dim[0] = 3.0;
  LongData.BlockLength[0] = 15.0;
  cndC.swShearPos[1] = 1;
  StirrupCond.StirrupCalc = 0;
  CalcResultAccess access;
  access.shear = ShearNg;
  // ShellTest::SetUp clears this hook again for the next test.
  SetCalcResultAccess(access);
  // Both result flags are set and the tree and status refreshed, so the grab reflects the
  // calculated state.
  ResultFlags.BoxResultsValid = 1;
  ResultFlags.WingResultsValid = 1;
  frame->Document().SetModifiedFlag(true);
  frame->View().RefreshResultTree();
  frame->RefreshStatus();
  DispatchPostedMessages();
  ASSERT_TRUE(frame->Widget()->grab().save(QString::fromStdString(dir + "/main-window-results.png")));
}

TEST_F(ScreenshotTest, OptionsDialog) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  if (!folder || !*folder) GTEST_SKIP() << "VEK_SCREENSHOTS is not set";
  CProgramOptionDlg dlg(nullptr);
  dlg.Create();
  dlg.ShowWindow(true);
  DispatchPostedMessages();
  ASSERT_TRUE(dlg.Widget()->grab().save(QString::fromStdString(std::string(folder) + "/options-dialog.png")));
  dlg.ShowWindow(false);
}

}  // namespace
}  // namespace vek::test
