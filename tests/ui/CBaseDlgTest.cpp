/*
 * Tests the dialog base layer. AnchoredRect is traced type by type. Then a small resizable
 * CStatusDlg subclass checks anchoring after a resize with the opening size as the minimum,
 * EnableItem's return value, field errors and where focus goes, the hint line, and Enter acting as
 * Tab under the profile's enterbutton. It also checks the colour check box. ResizableDialog
 * records its start rectangles once in OnInitDialog, and OnSize always anchors from them.
 */
#include "ui/CBaseDlg.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/CHintControl.h"
#include "ui/CStatusDlg.h"
#include "ui/UiMessages.h"

namespace vek {
namespace {

// The rectangle 10,20,110,70 is moved by dx 30 and dy 40. Type 1 shifts it right, 2 down, and 3
// both. Type 4 shifts it down and right by half of dx. Type 5 stretches right and bottom, 6
// stretches only the width, and 7 stretches the width and shifts down. Type 8 stretches only the
// height, and 9 shifts right and stretches the height. Types 0 and 10 leave it unchanged.
TEST(AnchoredRectTest, EachTypeFollowsItsEdges) {
  const Rect r{10, 20, 110, 70};  // 100 wide, 50 high
  struct Case {
    int type, dx, dy;
    Rect expected;
  } cases[] = {
      {1, 30, 40, {40, 20, 140, 70}},
      {2, 30, 40, {10, 60, 110, 110}},
      {3, 30, 40, {40, 60, 140, 110}},
      {4, 7, 40, {13, 60, 113, 110}},    // 7/2 = 3
      {4, -7, 0, {7, 20, 107, 70}},      // -7/2 = -3, truncated toward zero
      {5, 30, 40, {10, 20, 140, 110}},
      {6, 30, 40, {10, 20, 140, 70}},
      {7, 30, 40, {10, 60, 140, 110}},
      {8, 30, 40, {10, 20, 110, 110}},
      {9, 30, 40, {40, 20, 140, 110}},
      {0, 30, 40, r},
      {10, 30, 40, r},
  };
  // The last two arguments cap width and height; 9999 leaves every case in the table unclamped.
  for (const auto& c : cases) EXPECT_EQ(AnchoredRect(r, c.type, c.dx, c.dy, 9999, 9999), c.expected) << c.type;
  // A type-5 control whose width would be 420 ends 300 wide, its left edge unchanged.
  EXPECT_EQ(AnchoredRect({0, 0, 400, 100}, 5, 20, 0, 300, 9999), (Rect{0, 0, 300, 100}));
  // A height of 100 plus 50 would be 150; the cap of 120 limits it, and the top stays at 0.
  EXPECT_EQ(AnchoredRect({0, 0, 400, 100}, 5, 0, 50, 9999, 120), (Rect{0, 0, 400, 120}));
}

enum : int { kIdGrid = 1001, kIdName = 1002, kIdUnit = 1003, kIdPrev = 1004 };

// The grid frame and the OK button are the anchored controls. The others give Enter, hints and
// colour something to act on.
const ControlTemplate kControls[] = {
    {kIdGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 150, 60},
    {kIdName, ControlKind::Edit, "", 0, 7, 72, 60, 12},
    {kIdUnit, ControlKind::CheckBox, "SI単位", 0, 80, 72, 60, 12},
    {kIdPrev, ControlKind::PushButton, "前(&<)", 0, 7, 90, 50, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 85, 90, 50, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 160, 90, 50, 14},
};
const DialogTemplate kTemplate{"断面力図", 220, 120, "ＭＳ ゴシック", 9, kDialogResizable, kControls};

class ResizableDialog : public CStatusDlg {
 public:
  ResizableDialog() : CStatusDlg(kTemplate, nullptr) {}
  Rect gridStart, okStart;
  CHintButton prev, ok, cancel;
  CColorCheck unit;

 protected:
  // The start rectangles are taken after the base init. OnSize then computes each layout from the
  // opening positions, so repeated resizes do not add up.
  void OnInitDialog() override {
    CStatusDlg::OnInitDialog();
    gridStart = GetItemRect(kIdGrid);
    okStart = GetItemRect(kIdOk);
    prev.Attach(*this, kIdPrev);
    ok.Attach(*this, kIdOk);
    cancel.Attach(*this, kIdCancel);
    unit.Attach(*this, kIdUnit);
    SetHint(kIdPrev, kHintPrevious);
  }
  // The grid stretches with both deltas (type 5). OK moves right by half the width change and down
  // by the full height change (type 4).
  void OnSize(int width, int height) override {
    CStatusDlg::OnSize(width, height);
    AnchorItem(kIdGrid, gridStart, 5, 9999, 9999);
    AnchorItem(kIdOk, okStart, 4, 9999, 9999);
  }
};

class CBaseDlgTest : public test::UiTest {};

// Growing by 40 and 30 moves the grid's right edge by 40 and its bottom by 30. OK moves 20 right
// and 30 down. Shrinking below the opening size keeps the opening client rectangle, so the grid
// returns to its start rectangle.
TEST_F(CBaseDlgTest, AnchoringAfterAResizeAndTheInitialSizeAsMinimum) {
  ResizableDialog d;
  d.Create();
  d.ShowWindow(true);
  Rect client = d.ClientRect();
  d.ResizeClient(client.Width() + 40, client.Height() + 30);
  EXPECT_EQ(d.GetItemRect(kIdGrid), (Rect{d.gridStart.left, d.gridStart.top, d.gridStart.right + 40, d.gridStart.bottom + 30}));
  EXPECT_EQ(d.GetItemRect(kIdOk), (Rect{d.okStart.left + 20, d.okStart.top + 30, d.okStart.right + 20, d.okStart.bottom + 30}));
  // Never smaller than it was opened.
  d.ResizeClient(client.Width() - 50, client.Height() - 50);
  EXPECT_EQ(d.ClientRect(), client);
  EXPECT_EQ(d.GetItemRect(kIdGrid), d.gridStart);
}

// The return value is 1 only when the state changes: enabling an edit that is already enabled
// gives 0. Hiding a visible edit gives 1.
TEST_F(CBaseDlgTest, EnableItemReportsWhetherTheStateChanged) {
  ResizableDialog d;
  d.Create();
  EXPECT_EQ(d.EnableItem(kIdName, 1), 0);
  EXPECT_TRUE(d.IsItemEnabled(kIdName));
  EXPECT_EQ(d.EnableItem(kIdName, 0), 1);
  EXPECT_FALSE(d.IsItemEnabled(kIdName));
  EXPECT_EQ(d.ShowItem(kIdName, 0), 1);
}

// ShowFieldError shows the stored text under the stored caption, then focuses the stored control.
// Id 4711 is not in the dialog, so focus stays on Cancel. The shorter overload stores kind 0 and
// works the same way.
TEST_F(CBaseDlgTest, FieldErrorShowsTheMessageThenFocusesTheField) {
  ResizableDialog d;
  d.Create();
  d.ShowWindow(true);
  d.SetFocusItem(kIdCancel);
  d.SetFieldError(4711, 116, 3, "鉄筋", "鉄筋径を入力してください。");
  d.ShowFieldError();
  EXPECT_EQ(boxes->LastText(), "鉄筋径を入力してください。");
  EXPECT_EQ(boxes->Shown().back().caption, "鉄筋");
  EXPECT_EQ(d.FocusItem(), kIdCancel);  // no such control: the focus stays
  d.SetFieldError(kIdName, 116, 3, "鉄筋", "鉄筋径を入力してください。");
  d.ShowFieldError();
  EXPECT_EQ(d.FocusItem(), kIdName);
  EXPECT_EQ(boxes->Shown().size(), 2u);
  d.SetFocusItem(kIdOk);
  d.SetFieldError(kIdName, "鉄筋", "かぶりを入力してください。");
  EXPECT_EQ(d.FieldErrorKind(), 0);
  d.ShowFieldError();
  EXPECT_EQ(boxes->Shown().back().caption, "鉄筋");
  EXPECT_EQ(boxes->LastText(), "かぶりを入力してください。");
  EXPECT_EQ(d.FocusItem(), kIdName);
}

// Prev gets its hint from SetHint, while OK and Cancel show theirs without one. The unit box has
// no hint, so focusing it empties the line.
TEST_F(CBaseDlgTest, HintLineShowsTheFocusedControlsHint) {
  ResizableDialog d;
  d.Create();
  d.ShowWindow(true);
  d.SetFocusItem(kIdPrev);
  EXPECT_EQ(d.HintText(), "入力ﾃﾞｰﾀを保存し、前画面に戻ります。");
  d.SetFocusItem(kIdCancel);
  EXPECT_EQ(d.HintText(), "入力ﾃﾞｰﾀを破棄し、ｳｨﾝﾄﾞｳを閉じます。");
  d.SetFocusItem(kIdOk);
  EXPECT_EQ(d.HintText(), "入力ﾃﾞｰﾀを保存し、ｳｨﾝﾄﾞｳを閉じます。");
  d.SetFocusItem(kIdUnit);
  EXPECT_EQ(d.HintText(), "");  // an id without a hint clears the line
  EXPECT_TRUE(d.HasStatusLine());
}

// With enterbutton 1, Enter moves focus along the template order (unit to Prev, Prev to OK), but
// on OK it still presses OK. With 0, Enter presses the default button from any control. The
// profile is written before each dialog is made.
TEST_F(CBaseDlgTest, EnterActsAsTabOnlyWhenTheProfileSaysSo) {
  struct Case {
    int enterbutton;
    int from;
    int focusAfter;  // 0: the dialog ended with OK
  } cases[] = {
      {1, kIdPrev, kIdOk},   // moves on
      {1, kIdUnit, kIdPrev},
      {1, kIdOk, 0},         // OK keeps its Enter
      {0, kIdUnit, 0},       // Enter presses the default button
  };
  for (const auto& c : cases) {
    WriteProfileInt("Ini", "enterbutton", c.enterbutton);
    ResizableDialog d;
    d.Create();
    d.ShowWindow(true);
    d.SetFocusItem(c.from);
    d.PressKey(kKeyReturn);
    // The key's effect is posted, so messages are dispatched before the outcome is checked.
    DispatchPostedMessages();
    if (c.focusAfter == 0) {
      EXPECT_TRUE(d.HasEnded()) << c.from;
      EXPECT_EQ(d.Result(), kIdOk) << c.from;
    } else {
      EXPECT_FALSE(d.HasEnded()) << c.from;
      EXPECT_EQ(d.FocusItem(), c.focusAfter) << c.from;
    }
  }
}

// The caption is blue while checked and black otherwise. This holds whether the check comes from
// SetCheck or from a mouse click.
TEST_F(CBaseDlgTest, ColourCheckCaptionIsBlueWhileChecked) {
  ResizableDialog d;
  d.Create();
  d.unit.SetCheck(1);
  EXPECT_EQ(d.ItemTextColour(kIdUnit), Rgb(0, 0, 255));
  d.unit.SetCheck(0);
  EXPECT_EQ(d.ItemTextColour(kIdUnit), Rgb(0, 0, 0));
  d.ShowWindow(true);
  d.ClickItem(kIdUnit);
  DispatchPostedMessages();
  EXPECT_EQ(d.unit.GetCheck(), 1);
  EXPECT_EQ(d.ItemTextColour(kIdUnit), Rgb(0, 0, 255));
}

}  // namespace
}  // namespace vek
