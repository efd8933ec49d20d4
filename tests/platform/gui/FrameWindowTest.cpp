/*
 * Tests a frame window subclass that records each command it receives, lets the test turn one
 * command off through the update pass, and can refuse to close. Each test creates the window from
 * the shared menu table, then works it through commands invoked at once or posted for later
 * dispatch, status panes, placement and close. KeepWithinArea is checked on its own, on rectangles
 * alone.
 */
#include "platform/gui/FrameWindow.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "GuiTestSupport.h"

namespace vek {
namespace {

enum : int { kCmdNew = 57600, kCmdOpen = 57601, kCmdOutput = 32850, kCmdAbout = 57664 };

// The table is flat, and each Popup row is matched by a later End row: three of each. So the
// "R-Leaf出力" popup ends at the first End, and the file popup ends at the second.
const MenuEntry kMenu[] = {
    {MenuKind::Popup, 0, "ﾌｧｲﾙ(&F)"},
    {MenuKind::Item, kCmdNew, "新規作成(&N)\tCtrl+N"},
    {MenuKind::Item, kCmdOpen, "開く(&O)...\tCtrl+O"},
    {MenuKind::Separator, 0, nullptr},
    {MenuKind::Popup, 0, "R-Leaf出力"},
    {MenuKind::Item, kCmdOutput, "入力・結果"},
    {MenuKind::End, 0, nullptr},
    {MenuKind::End, 0, nullptr},
    {MenuKind::Popup, 0, "ﾍﾙﾌﾟ(&H)"},
    {MenuKind::Item, kCmdAbout, "ﾊﾞｰｼﾞｮﾝ情報 (&A)..."},
    {MenuKind::End, 0, nullptr},
};

class ProbeFrame : public FrameWindow {
 public:
  std::vector<int> commands;
  bool outputEnabled = true;
  bool mayClose = true;

 protected:
  void OnCommand(int id) override { commands.push_back(id); }
  // Only kCmdOutput's state is set here; every other id keeps the state the frame hands in.
  void OnUpdateCommand(int id, CommandState& state) override {
    if (id == kCmdOutput) state.enabled = outputEnabled;
  }
  bool OnClose() override { return mayClose; }
};

class FrameWindowTest : public test::GuiTest {};

TEST_F(FrameWindowTest, MenuCommandsArriveByIdAndDisabledOnesAreIgnored) {
  ProbeFrame f;
  f.Create("Dravik(Ⅱ)", kMenu);
  EXPECT_EQ(f.Title(), "Dravik(Ⅱ)");
  EXPECT_TRUE(f.HasCommand(kCmdOutput));
  f.InvokeCommand(kCmdOpen);
  f.outputEnabled = false;
  // With outputEnabled false, the update pass reports the command as disabled, so this call never
  // reaches OnCommand; commands ends holding only kCmdOpen.
  f.InvokeCommand(kCmdOutput);
  EXPECT_FALSE(f.QueryCommand(kCmdOutput).enabled);
  EXPECT_EQ(f.commands, std::vector<int>{kCmdOpen});
}

TEST_F(FrameWindowTest, PostedCommandRunsAfterTheCurrentHandler) {
  ProbeFrame f;
  f.Create("x", kMenu);
  // Posting only queues the command; OnCommand runs inside DispatchPostedMessages, not inside
  // PostCommand.
  f.PostCommand(kCmdAbout);
  EXPECT_TRUE(f.commands.empty());
  DispatchPostedMessages();
  EXPECT_EQ(f.commands, std::vector<int>{kCmdAbout});
}

TEST_F(FrameWindowTest, StatusPanesAndPlacement) {
  ProbeFrame f;
  f.Create("x", kMenu);
  const int widths[] = {40, 160};
  f.SetStatusPanes(widths);
  f.SetPaneText(0, "編集");
  f.SetPaneText(1, "NEXCO");
  f.EnablePane(0, false);
  EXPECT_EQ(f.PaneText(1), "NEXCO");
  EXPECT_FALSE(f.IsPaneEnabled(0));
  // Asking for a pane index beyond the two set gives empty text rather than failing.
  EXPECT_EQ(f.PaneText(5), "");
  f.SetPlacement({50, 60, 650, 540});
  // Rect is left, top, right, bottom: 650 - 50 = 600 wide and 540 - 60 = 480 tall.
  EXPECT_EQ(f.Placement().Width(), 600);
  EXPECT_EQ(f.Placement().Height(), 480);
  EXPECT_TRUE(f.IsNormalState());
}

// A placement is kept within a work area: moved in where it stands out, cut to the area where
// it is larger, left as it is where it fits.
TEST_F(FrameWindowTest, APlacementIsKeptWithinTheWorkArea) {
  const Rect area{0, 0, 1280, 800};
  const struct {
    Rect placement, kept;
  } cases[] = {
      {{288, 250, 1312, 950}, {256, 100, 1280, 800}},  // saved on a larger screen
      {{-300, 20, 724, 720}, {0, 20, 1024, 720}},      // beyond the left edge
      {{10, 10, 1610, 1210}, {0, 0, 1280, 800}},       // larger than the area
      {{40, 50, 740, 570}, {40, 50, 740, 570}},        // fits
  };
  // First case: 1024 wide, it stands 32 beyond x = 1280, so it moves left to 256..1280. It is 700
  // tall and ends 150 below y = 800, so it moves up to 100..800. Third case: 1600 x 1200 is larger
  // than the area, so it is cut to the area.
  for (const auto& c : cases) EXPECT_EQ(KeepWithinArea(c.placement, area), c.kept);
  // The area need not start at the origin. The x range 1300..2300 already fits 1280..2560, while
  // the 700-tall y range 900..1600 moves up to end at 1024, which gives 324.
  EXPECT_EQ(KeepWithinArea({1300, 900, 2300, 1600}, {1280, 24, 2560, 1024}), (Rect{1300, 324, 2300, 1024}));
}

TEST_F(FrameWindowTest, CloseCanBeRefused) {
  ProbeFrame f;
  f.Create("x", kMenu);
  f.Show();
  f.mayClose = false;
  // OnClose returning false keeps the window shown; the second Close, with mayClose true, hides
  // it.
  f.Close();
  EXPECT_TRUE(f.Widget()->isVisible());
  f.mayClose = true;
  f.Close();
  EXPECT_FALSE(f.Widget()->isVisible());
}

}  // namespace
}  // namespace vek
