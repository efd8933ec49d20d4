/*
 * Tests the member-length dialog in its two modes, rigid-zone length and moment shift, each opened
 * by its own command through RunDialog. Each test writes the shared box globals (DesignCond,
 * DimBox, ResultFlags) and then runs the dialog with a callback. The callback edits value column 2
 * of the grid and presses OK, Cancel or Reset. The test then checks what reached DimBox, whether
 * box results stayed valid, and which message box was shown.
 */
#include "dialogs/box/MemberLengthDlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "dialogs/box/CheckDialogCommands.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {


// The helpers are static because they only write the shared globals, so a test can rebuild the box
// between cases.
class MemberLengthDlgTest : public BoxDialogTest {
 protected:
  // A box with cells of the given inner widths, 0.3 m outer walls and slabs, 0.25 m middle
  // walls, 2.0 m inner height.
  static void EnterBox(std::initializer_list<double> widths) {
    EnterSampleBox();
    // Inner widths go to Dim[3], Dim[4], … in order; for example {2.725, 3.725} sets Dim[3]=2.725
    // and Dim[4]=3.725.
    const int cells = static_cast<int>(widths.size());
    DesignCond.CellCount = cells;
    int k = 0;
    for (double w : widths) DimBox.Dim[3 + k++] = w;
    // A middle-wall thickness is set only where that wall exists: Dim[8] from two cells, Dim[9]
    // from three; otherwise 0.
    DimBox.Dim[8] = cells >= 2 ? 0.25 : 0.0;
    DimBox.Dim[9] = cells >= 3 ? 0.25 : 0.0;
    // Spans are derived here from the widths and walls, so the span limits checked later (3.000
    // and 4.000 m) follow from this call.
    UpdateAxisSpans(DimBox, cells);
  }
  // Column 2 holds the values; row 0 of it is the heading, so data rows start at 1.
  static void Set(CMemberLengthDlg& d, int row, const char* text) { d.Grid().Model().SetCellText(2, row, text); }
};

TEST_F(MemberLengthDlgTest, SharedMiddleWallRowsWriteBothSidesAndLightBothLabels) {
  EnterBox({2.0, 2.0});
  DesignCond.RigidZone = 1;
  for (double& v : DimBox.DimRigid) v = 0.2;
  RunDialog<CMemberLengthDlg>(RunRigidZoneCommand, [](CMemberLengthDlg& d) {
    EXPECT_EQ(d.Grid().Model().GetRowCount(), 13);
    EXPECT_EQ(d.Grid().Model().CellText(2, 0), "剛域長さ(m)");
    // Clicking the second label of L2 selects and highlights grid row 2, the row that L2 shares.
    d.SendMessage(UM_LABELCLICK, IdcLenLabels2 + 100 + 1, 0);  // the second label of L2
    EXPECT_EQ(d.Grid().Model().GetCurrentCell().row, 2);
    EXPECT_EQ(d.HighlightedRow(), 2);
    Set(d, 2, "0.300");
    d.PressButton(kIdOk);
    EXPECT_TRUE(d.HasEnded()) << d.HintText();
  });
  // One edited row wrote both DimRigid[2] and DimRigid[3], the two sides of the shared middle
  // wall.
  EXPECT_DOUBLE_EQ(DimBox.DimRigid[2], 0.3);
  EXPECT_DOUBLE_EQ(DimBox.DimRigid[3], 0.3);
  // A real change clears the box results.
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

TEST_F(MemberLengthDlgTest, RigidZonesMustLeaveEachSpanAndBeNonZero) {
  // Inner widths 2.725 and 3.725 with 0.3 m outer walls and a 0.25 m middle wall give axis
  // spans 2.725 + 0.15 + 0.125 = 3.000 and 4.000 m.
  struct Case {
    const char* l1;
    const char* l2;
    const char* l3;
    const char* message;  // nullptr: accepted
    int row;
  } cases[] = {
      {"1.000", "1.500", "2.000", nullptr, 0},
      {"1.600", "1.500", "2.000", "（Ｌ1＋Ｌ2） <  3.000 の範囲で入力してください。", 1},
      {"1.000", "1.500", "2.500", "（Ｌ2＋Ｌ3） <  4.000 の範囲で入力してください。", 2},
      {"0.0004", "1.500", "2.000", "0.001以上の値を入力してください。", 1},
  };
  // Each case rebuilds the box and resets every rigid zone to 0.2, so no case inherits the
  // previous one's edits.
  for (const Case& c : cases) {
    EnterBox({2.725, 3.725});
    DesignCond.RigidZone = 1;
    for (double& v : DimBox.DimRigid) v = 0.2;
    // Cleared so LastText and Shown refer only to this case's messages.
    boxes->Clear();
    RunDialog<CMemberLengthDlg>(RunRigidZoneCommand, [&](CMemberLengthDlg& d) {
      Set(d, 1, c.l1);
      Set(d, 2, c.l2);
      Set(d, 3, c.l3);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.message == nullptr) << c.l1 << " " << boxes->LastText();
      // The refused row is selected: 1.6+1.5=3.1 is not below 3.000 (row 1), 1.5+2.5=4.0 is not
      // below 4.000 (row 2), and 0.0004 is under 0.001 (row 1).
      if (c.message) { EXPECT_EQ(d.Grid().Model().GetCurrentCell().row, c.row); }
    });
    if (c.message) {
      EXPECT_EQ(boxes->LastText(), c.message);
      EXPECT_EQ(boxes->Shown().back().caption, "照査位置");
    }
  }
}

TEST_F(MemberLengthDlgTest, MomentShiftsUpToTheFaceDistance) {
  // One cell, 0.3 m walls and slabs: the face lies 0.15 m from the joint.
  struct Case {
    const char* text;
    bool accepted;
  } cases[] = {{"0.000", true}, {"0.1505", true}, {"0.152", false}, {"0.150", true}};
  for (const Case& c : cases) {
    EnterBox({2.0});
    boxes->Clear();
    RunDialog<CMemberLengthDlg>(RunMomentShiftCommand, [&](CMemberLengthDlg& d) {
      d.Grid().Model().SetCellText(2, 5, c.text);
      d.PressButton(kIdOk);
      EXPECT_EQ(d.HasEnded(), c.accepted) << c.text;
    });
    // Row 5 is L5, and the stated range ends at the 0.150 face distance.
    if (!c.accepted) { EXPECT_EQ(boxes->LastText(), "Ｌ5 のﾓｰﾒﾝﾄｼﾌﾄ量を 0.000 ～ 0.150 の範囲で入力してください。"); }
  }
}

TEST_F(MemberLengthDlgTest, ResetWithTheSameValuesKeepsResultsCancelKeepsTheTable) {
  EnterBox({2.0, 2.0, 2.0});
  // The faces: half the 0.3 m slab or wall met, half the 0.25 m middle wall at the slab
  // ends beside it (sections 2 to 5 and 12 to 15).
  for (int s = 0; s < kEndSections; ++s) DimBox.MomentShift[s] = (s >= 2 && s <= 5) || (s >= 12 && s <= 15) ? 0.125 : 0.15;
  // Results start valid, so the checks show whether OK invalidated them.
  SetAllResultsValid();
  RunDialog<CMemberLengthDlg>(RunMomentShiftCommand, [](CMemberLengthDlg& d) {
    EXPECT_EQ(d.Grid().Model().GetRowCount(), 17);
    EXPECT_EQ(d.Grid().Model().CellText(2, 0), "ｼﾌﾄ量(m)");
    Set(d, 1, "0.100");
    // Reset puts row 1 back to the stored 0.150, so the later OK stores nothing new and results
    // stay valid.
    d.PressButton(IdcLenReset);
    EXPECT_EQ(d.Grid().Model().CellText(2, 1), "0.150");
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  const DimBoxRecord before = DimBox;
  RunDialog<CMemberLengthDlg>(RunMomentShiftCommand, [](CMemberLengthDlg& d) {
    Set(d, 1, "0.100");
    d.PressButton(kIdCancel);
  });
  // Cancel after an edit leaves DimBox byte-for-byte unchanged.
  EXPECT_EQ(std::memcmp(&before, &DimBox, sizeof before), 0);
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  RunDialog<CMemberLengthDlg>(RunMomentShiftCommand, [&](CMemberLengthDlg& d) {
    EXPECT_EQ(FromQString(d.Widget()->windowTitle()), "３連ﾎﾞｯｸｽのﾓｰﾒﾝﾄｼﾌﾄ量変更");
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
    // Screenshots are taken only when VEK_SCREENSHOTS is set and non-empty.
    if (folder && *folder) {
      QDir().mkpath(QString(folder) + "/dialogs");
      EXPECT_TRUE(d.Widget()->grab().save(QString(folder) + "/dialogs/moment-shift-3.png"));
    }
  });
}

}  // namespace
}  // namespace vek::test
