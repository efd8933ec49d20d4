// Shared set-up of the box input dialog tests: the offscreen application, every record reset
// for a new SI project, message boxes recorded, a document core whose invalidations clear the
// result flags, and a host that records the commands a dialog posts.  RunDialog opens a
// dialog through its command handler and lets a function act on it as the user would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/box/BoxInputCommands.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/ResetInput.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "platform/core/Files.h"
#include "platform/gui/GuiTestSupport.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Profile.h"
#include "ui/CellGridEx.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"
#include "ui/CMetafileStatic.h"

namespace vek::test {

// A left click (press and release) at the middle of a grid cell, sent to the grid's window as
// the user's click is: a disabled grid hands it on to its placeholder.
inline void ClickGridCell(CCellGridEx& grid, int col, int row) {
  const CellGridLayout& l = grid.Layout();
  const CellGridModel& m = grid.Model();
  const QPointF at(1 + l.ColX(col) + m.GetColWidth(col) / 2, 1 + l.RowY(row) + m.GetRowHeight(row) / 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, grid.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&grid, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, grid.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&grid, &release);
}

class BoxDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartGuiForTests();
    SetModalHook({});
    WriteProfileInt("Ini", "enterbutton", 0);
    ResetAllInput(2);
    boxes = std::make_unique<MessageBoxRecorder>();
    host.doc = &doc;
    host.postCommand = [this](int id) { posted.push_back(id); };
  }
  void TearDown() override {
    SetModalHook({});
    DispatchPostedMessages();
    boxes.reset();
  }

  // A one-cell box of 2.0 x 2.0 m with 0.3 m members and 0.2 m haunches under 1.0 m of
  // cover, every result valid.
  static void EnterSampleBox() {
    DesignCond.CellCount = 1;
    const double dims[kDimCount] = {0.3, 2.0, 0.3, 2.0, 0, 0, 0.3, 0.3, 0, 0, 0.2, 0.2, 0.2, 0.2};
    for (int i = 0; i < kDimCount; ++i) DimBox.Dim[i] = dims[i];
    UpdateAxisSpans(DimBox, 1);
    EarthPressure.PavementThick = 0.1;
    EarthPressure.FillThick = 0.9;
    EarthPressure.CoverDepth = 1.0;
    SetAllResultsValid();
  }
  // The sample box for 1 to 3 cells: 2.0 m cells, 0.25 m middle walls.
  static void EnterSampleBoxOfCells(int cells) {
    EnterSampleBox();
    DesignCond.CellCount = cells;
    DimBox.Dim[4] = cells >= 2 ? 2.0 : 0.0;
    DimBox.Dim[5] = cells >= 3 ? 2.0 : 0.0;
    DimBox.Dim[8] = cells >= 2 ? 0.25 : 0.0;
    DimBox.Dim[9] = cells >= 3 ? 0.25 : 0.0;
    UpdateAxisSpans(DimBox, cells);
  }
  static void SetAllResultsValid() {
    ResultFlags.BoxResultsValid = 1;
    ResultFlags.WingResultsValid = 1;
    ResultFlags.LongitudinalResultsValid = 1;
  }

  // Runs command handler `run` with the dialog handed to act (as type D); the dialog is
  // cancelled when act leaves it open.  Returns the handler's end code.
  template <class D>
  int RunDialog(int (*run)(const BoxDialogHost&), std::function<void(D&)> act) {
    SetModalHook([act](Dialog& d) {
      auto* dlg = dynamic_cast<D*>(&d);
      if (dlg && act) act(*dlg);
      return kIdCancel;
    });
    const int result = run(host);
    SetModalHook({});
    return result;
  }

  // A lower count typed into count edit id of page (the dialog itself or one of its pages)
  // and OK pressed at once, the question answered いいえ: the question asked is `question`,
  // the dialog stays open and the edit shows `kept` again.
  void ExpectTypedLowerCountKeptOnOk(Dialog& dlg, Dialog& page, int id, const char* typed, const std::string& question,
                                     const char* kept) {
    page.SetItemText(id, typed);
    boxes->Answer("いいえ");
    dlg.PressButton(kIdOk);
    EXPECT_EQ(boxes->LastText(), question);
    EXPECT_FALSE(dlg.HasEnded());
    EXPECT_EQ(page.ItemText(id), kept);
  }

  // Dialog D, opened by run on the sample box of one, two and three cells, shows the picture
  // of its cells (pictures[cells - 1]), each a file of its own; pictureOf, the dialog's choice
  // of picture, bounds the cell count (0 cells take the first picture, 4 the last).
  template <class D>
  void ExpectPictureOfEachCellCount(int (*run)(const BoxDialogHost&), int (*pictureOf)(int),
                                    const int (&pictures)[3]) {
    for (int cells = 1; cells <= 3; ++cells) {
      EnterSampleBoxOfCells(cells);
      RunDialog<D>(run, [&](D& d) { EXPECT_EQ(d.PictureId(), pictures[cells - 1]) << cells; });
      EXPECT_TRUE(FileExists(CMetafileStatic::PicturePath(pictures[cells - 1]))) << cells;
    }
    EXPECT_EQ(pictureOf(0), pictures[0]);
    EXPECT_EQ(pictureOf(4), pictures[2]);
  }

  // Chooses item index of combo id as the user does (selection notice included).
  static void Choose(Dialog& dlg, int id, int index) {
    dlg.SetCurrentItem(id, index);
    dlg.SendMessage(kMsgCommand, MakeLong(id, kNotifySelChange), 0);
  }

  DocumentCore doc;
  BoxDialogHost host;
  std::vector<int> posted;
  std::unique_ptr<MessageBoxRecorder> boxes;
};

}  // namespace vek::test
