// Where a figure window opens beside its dialog, on screens and dialogs of several sizes: at
// full size right of the dialog, else left, below, above; else shrunk on the roomiest side;
// else beside the dialog moved to make room; else over the dialog where it covers none of its
// controls; never over its buttons.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <string>

#include "UiTestSupport.h"
#include "ui/FigureWindowPlacement.h"

using namespace vek;

namespace {

long long Overlap(const Rect& a, const Rect& b) {
  const long long w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const long long h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

std::string Show(const Rect& r) {
  return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + "}";
}

// A dialog with a title bar 24 high, a grid and a row of buttons along its bottom.
FigurePlacementScene SceneOfDialog(const Rect& room, const Rect& owner) {
  FigurePlacementScene scene;
  scene.room = room;
  scene.owner = owner;
  scene.controls = {{owner.left, owner.top, owner.right, owner.top + 24},
                    {owner.left + 10, owner.top + 34, owner.right - 120, owner.bottom - 50}};
  scene.buttons = {{owner.right - 220, owner.bottom - 36, owner.right - 120, owner.bottom - 12},
                   {owner.right - 110, owner.bottom - 36, owner.right - 10, owner.bottom - 12}};
  return scene;
}

}  // namespace

// A figure frame of width x 355, at least 262 x 185, 8 pixels from the dialog.
TEST(FigureWindowPlacementTest, BesideTheDialogWhereTheScreenHasRoom) {
  struct Case {
    const char* what;
    Rect room, owner;
    int width;
    Rect expected;
  } cases[] = {
      {"right (1920 x 1080, dialog in the middle)", {0, 0, 1920, 1080}, {590, 350, 1330, 730}, 560,
       {1338, 350, 1898, 705}},
      {"left (dialog at the right edge)", {0, 0, 1280, 1024}, {600, 100, 1280, 600}, 560, {32, 100, 592, 455}},
      {"below (dialog as wide as the screen)", {0, 0, 1280, 1024}, {100, 50, 1200, 500}, 560,
       {100, 508, 660, 863}},
      {"above (wide dialog low on the screen)", {0, 0, 1280, 1024}, {100, 600, 1200, 1000}, 560,
       {100, 237, 660, 592}},
      {"below, moved left to stay on the screen", {0, 0, 1280, 1024}, {690, 0, 1280, 400}, 700,
       {580, 408, 1280, 763}},
      {"right, moved up to stay on the screen", {0, 0, 1920, 1080}, {100, 900, 800, 1080}, 560,
       {808, 725, 1368, 1080}},
      // 1280 x 1024 with the dialog in the middle (任意死荷重 on the walk's screen): 262 to
      // either side, 336 below, 278 above: below, 336 high.
      {"shrunk below", {0, 0, 1280, 1024}, {270, 286, 1010, 680}, 600, {270, 688, 870, 1024}},
      // 1024 x 768: 144 either side, 186 below and above: below, 186 high.
      {"shrunk below on a small screen", {0, 0, 1024, 768}, {152, 194, 872, 574}, 560, {152, 582, 712, 768}},
      {"a screen left of the main one", {-1280, 0, 0, 1024}, {-1000, 100, -400, 500}, 560,
       {-1000, 508, -440, 863}},
  };
  for (const Case& c : cases) {
    const FigurePlacementScene scene = SceneOfDialog(c.room, c.owner);
    const FigurePlacement placed = PlaceFigureFrame(scene, {c.width, 355}, {262, 185});
    EXPECT_EQ(placed.figure, c.expected) << c.what << ": " << Show(placed.figure);
    EXPECT_EQ(placed.owner, c.owner) << c.what << ": the dialog stays";
    EXPECT_EQ(Overlap(placed.figure, c.owner), 0) << c.what;
  }
}

// A dialog with no room for the smallest figure on any side of it, but with room once it moves
// within the screen: it moves as far as the figure needs (no further), and the figure stands
// beside it as large as that room allows, its title bar clear of the dialog.
TEST(FigureWindowPlacementTest, TheDialogMakesRoomWhereNoSideHasAny) {
  struct Case {
    const char* what;
    Rect room, owner;
    Rect figure, movedOwner;
  } cases[] = {
      // 鉄筋の配置 (788 x 535 with its title) centred on 1024 x 768: 110 either side, 109
      // below, 108 above; at the top of the screen it leaves 768 - 535 - 8 = 225 below, as wide
      // as the screen (right of it only 1024 - 788 - 8 = 228, too narrow): the figure 560 x 225
      // below it, the dialog up by its 116.
      {"鉄筋の配置 on 1024 x 768", {0, 0, 1024, 768}, {118, 116, 906, 651}, {118, 543, 678, 768},
       {118, 0, 906, 535}},
      // A tall dialog on a wide, low screen: 182 either side, 2 below and above; against the
      // left edge it leaves 1280 - 900 - 8 = 372 right of it, the figure 372 x 355 there.
      {"tall dialog on 1280 x 720", {0, 0, 1280, 720}, {190, 10, 1090, 710}, {908, 10, 1280, 365},
       {0, 10, 900, 710}},
      // A wide dialog 656 high on 1280 x 1024: 176 above and below it, too little; moved up
      // by 179 to top 5 it leaves the 355 + 8 a full-size figure needs below it, and no more.
      {"wide dialog on 1280 x 1024", {0, 0, 1280, 1024}, {40, 184, 1240, 840}, {40, 669, 600, 1024},
       {40, 5, 1240, 661}},
  };
  for (const Case& c : cases) {
    const FigurePlacementScene scene = SceneOfDialog(c.room, c.owner);
    const FigurePlacement placed = PlaceFigureFrame(scene, {560, 355}, {262, 185});
    EXPECT_EQ(placed.figure, c.figure) << c.what << ": " << Show(placed.figure);
    EXPECT_EQ(placed.owner, c.movedOwner) << c.what << ": " << Show(placed.owner);
    EXPECT_EQ(Overlap(placed.figure, placed.owner), 0) << c.what;
  }
}

// A dialog that fills the screen: the figure goes over it where it covers none of its
// controls, shrunk as far as it must be; where every place covers a control, it takes the
// smallest size and the place that covers no button and the least of the rest.
TEST(FigureWindowPlacementTest, OverTheDialogNeverOverItsControlsWhereThatCanBeHelped) {
  struct Case {
    const char* what;
    Rect room, owner;
  } cases[] = {
      // The grid ends 120 from the right: beside it a column 110 wide, too narrow; but the grid
      // ends 50 above the bottom and the dialog leaves 28 of the screen below it.
      {"1024 x 768 filled", {0, 0, 1024, 768}, {0, 0, 1024, 740}},
      {"1280 x 1024 filled", {0, 0, 1280, 1024}, {0, 0, 1280, 1024}},
  };
  for (const Case& c : cases) {
    FigurePlacementScene scene = SceneOfDialog(c.room, c.owner);
    const FigurePlacement placement = PlaceFigureFrame(scene, {560, 355}, {262, 185});
    const Rect& placed = placement.figure;
    EXPECT_EQ(placement.owner, c.owner) << c.what << ": no room anywhere, the dialog stays";
    EXPECT_EQ(placed.Width(), 262) << c.what;
    EXPECT_EQ(placed.Height(), 185) << c.what;
    for (const Rect& b : scene.buttons) EXPECT_EQ(Overlap(placed, b), 0) << c.what << ": " << Show(placed);
    EXPECT_GE(placed.left, c.room.left);
    EXPECT_LE(placed.right, c.room.right);
    EXPECT_GE(placed.top, c.room.top);
    EXPECT_LE(placed.bottom, c.room.bottom);
    // With the grid narrower, a place clear of every control shows up right of it.
    scene.controls[1].right = c.owner.right - 400;
    const Rect clear = PlaceFigureFrame(scene, {560, 355}, {262, 185}).figure;
    EXPECT_GE(clear.Width(), 262);
    EXPECT_GE(clear.Height(), 185);
    for (const Rect& r : scene.controls) EXPECT_EQ(Overlap(clear, r), 0) << c.what << ": " << Show(clear);
    for (const Rect& b : scene.buttons) EXPECT_EQ(Overlap(clear, b), 0) << c.what << ": " << Show(clear);
    EXPECT_GE(clear.left, scene.controls[1].right);
  }
}

// Where the figure's client goes so that the frame the window manager puts round it (title
// bar and borders, `margins`) stands beside the dialog, title bar and all, on the screen: the
// dialogs and figures of the program on the three common screens, their frames as measured
// under a window manager with a title bar 20 high and borders of 1.  Figure clients at their
// readable size: 鉄筋の配置位置 578 x 320, 照査位置 675 x 320; the smallest 260 x 160.
TEST(FigureWindowPlacementTest, TheFigureClientStandsInsideItsFrameBesideTheDialog) {
  constexpr FrameMargins kMargins{1, 20, 1, 1};
  struct Case {
    const char* what;
    Rect room, owner;
    Size client;
    FrameMargins margins;
    Rect expected, movedOwner;
  } cases[] = {
      // 1024 - 786 - 8 = 230 beside it, 768 - 522 - 8 = 238 above and below once it moves
      // to the top: below it, the frame 580 x 238 from 522 + 8 = 530 to the screen's foot.
      {"鉄筋の配置, 1024 x 768", {0, 0, 1024, 768}, {118, 94, 904, 616}, {578, 320}, kMargins,
       {119, 550, 697, 767}, {118, 0, 904, 522}},
      // 203 and 201 beside it, 241 below, 182 above: below, 580 x 241 from 527.
      {"隅角部の使用鉄筋, 1024 x 768", {0, 0, 1024, 768}, {209, 190, 813, 519}, {578, 320}, kMargins,
       {210, 547, 788, 767}, {209, 190, 813, 519}},
      // 曲げ応力度 at the top: 101 and 100 beside it, 310 below: 677 x 310 from 458.
      {"照査位置 of 曲げ応力度, 1024 x 768", {0, 0, 1024, 768}, {108, 0, 915, 450}, {675, 320}, kMargins,
       {109, 478, 784, 767}, {108, 0, 915, 450}},
      // 240 and 238 beside it, 272 below, 214 above: below, 580 x 272 from 752.
      {"鉄筋の配置, 1280 x 1024", {0, 0, 1280, 1024}, {246, 222, 1032, 744}, {578, 320}, kMargins,
       {247, 772, 825, 1023}, {246, 222, 1032, 744}},
      // 331 and 329 beside it, 369 below: below at full size (580 x 341) from 655.
      {"隅角部の使用鉄筋, 1280 x 1024", {0, 0, 1280, 1024}, {337, 318, 941, 647}, {578, 320}, kMargins,
       {338, 675, 916, 995}, {337, 318, 941, 647}},
      // 692 left of a dialog at the right edge: the frame against it, 692 - 580 = 112.
      {"left of a dialog at the right edge, 1280 x 1024", {0, 0, 1280, 1024}, {700, 100, 1280, 500}, {578, 320},
       kMargins, {113, 120, 691, 440}, {700, 100, 1280, 500}},
      // 400 and 398 beside it, 360 below: below at full size from 840.
      {"鉄筋の配置, 1600 x 1200", {0, 0, 1600, 1200}, {406, 310, 1192, 832}, {578, 320}, kMargins,
       {407, 860, 985, 1180}, {406, 310, 1192, 832}},
      // 491 and 489 beside it, 457 below: below at full size from 743.
      {"隅角部の使用鉄筋, 1600 x 1200", {0, 0, 1600, 1200}, {497, 406, 1101, 735}, {578, 320}, kMargins,
       {498, 763, 1076, 1083}, {497, 406, 1101, 735}},
      // 1600 - 1012 - 8 = 580 right of 設計断面力 (曲げ): just room for the frame, top at its top.
      {"right of 設計断面力 (曲げ), 1600 x 1200", {0, 0, 1600, 1200}, {586, 379, 1012, 766}, {578, 320}, kMargins,
       {1021, 399, 1599, 719}, {586, 379, 1012, 766}},
      // A wide dialog low on the screen: above it, the frame's foot 8 above its title bar.
      {"above a wide dialog, 1600 x 1200", {0, 0, 1600, 1200}, {100, 700, 1500, 1150}, {578, 320}, kMargins,
       {101, 371, 679, 691}, {100, 700, 1500, 1150}},
      // A title bar 28 high and borders of 4: the frame 586 x 352, 360 below: from 840.
      {"鉄筋の配置, 1600 x 1200, thick frames", {0, 0, 1600, 1200}, {406, 310, 1192, 832}, {578, 320},
       {4, 28, 4, 4}, {410, 868, 988, 1188}, {406, 310, 1192, 832}},
  };
  for (const Case& c : cases) {
    const FigurePlacementScene scene = SceneOfDialog(c.room, c.owner);
    const FigureClientPlacement placed = PlaceFigureClient(scene, c.client, {260, 160}, c.margins);
    EXPECT_EQ(placed.client, c.expected) << c.what << ": " << Show(placed.client);
    EXPECT_EQ(placed.owner, c.movedOwner) << c.what << ": " << Show(placed.owner);
    EXPECT_EQ(placed.frame, FrameAround(c.expected, c.margins)) << c.what << ": " << Show(placed.frame);
    // Both frames on the screen, neither over the other: both title bars show.
    for (const Rect& frame : {placed.frame, placed.owner}) {
      EXPECT_GE(frame.left, c.room.left) << c.what;
      EXPECT_GE(frame.top, c.room.top) << c.what;
      EXPECT_LE(frame.right, c.room.right) << c.what;
      EXPECT_LE(frame.bottom, c.room.bottom) << c.what;
    }
    EXPECT_EQ(Overlap(placed.frame, placed.owner), 0) << c.what;
  }
}

namespace vek::test {
namespace {

constexpr ControlTemplate kOwnerControls[] = {
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 4, 4, 40, 14},
};
constexpr DialogTemplate kOwnerTemplate = {"owner", 200, 150, "ＭＳ Ｐゴシック", 9, 0, kOwnerControls};
constexpr ControlTemplate kFigureControls[] = {
    {1000, ControlKind::Frame, "", 0, 1, 1, 199, 128},
};
constexpr DialogTemplate kFigureTemplate = {"figure", 201, 130, "ＭＳ Ｐゴシック", 9, 0, kFigureControls};

class FigureWindowOnScreenTest : public UiTest {};

// A dialog centred on the screen with too little room on every side for its figure: opening the
// figure moves the dialog within the screen, and the figure stands beside it, over none of it.
TEST_F(FigureWindowOnScreenTest, TheDialogMovesToMakeRoomForItsFigure) {
  const Size screen = Dialog::FullScreenSize();
  Dialog owner(kOwnerTemplate, nullptr);
  owner.Create();
  // Centred, it leaves two thirds of the smallest figure's width on either side and two thirds
  // of its height above and below: too little on each side, enough on one once it moves.
  const int width = screen.cx - 2 * (2 * kFigureSmallestWidth / 3);
  const int height = screen.cy - 2 * (2 * kFigureSmallestHeight / 3);
  owner.ResizeClient(width, height);
  owner.ShowWindow(true);
  const Rect frame = owner.WindowRect();
  owner.Widget()->move((screen.cx - frame.Width()) / 2, (screen.cy - frame.Height()) / 2);
  const Rect before = owner.WindowRect();
  Dialog figure(kFigureTemplate, &owner);
  figure.Create();
  PlaceFigureWindow(figure, 1000, &owner);
  figure.ShowWindow(true);
  const Rect after = owner.WindowRect(), placed = figure.WindowRect();
  EXPECT_NE(after, before) << Show(before);
  EXPECT_EQ(Overlap(placed, after), 0) << Show(placed) << " " << Show(after);
  EXPECT_GE(placed.left, 0);
  EXPECT_GE(placed.top, 0);
  EXPECT_LE(placed.right, screen.cx);
  EXPECT_LE(placed.bottom, screen.cy);
  EXPECT_GE(figure.ClientRect().Width(), kFigureSmallestWidth);
  EXPECT_GE(figure.ClientRect().Height(), kFigureSmallestHeight);
}

// Runs the program's events until done() holds or about two seconds have passed.
template <class Done>
bool WaitFor(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// A window manager frames a window only after it is shown, and may put it elsewhere than it
// was placed: a figure whose frame, once it is there, covers its dialog is placed beside the
// dialog again.
TEST_F(FigureWindowOnScreenTest, AFigureFramedOverItsDialogIsPlacedAgain) {
  const Size screen = Dialog::FullScreenSize();
  Dialog owner(kOwnerTemplate, nullptr);
  owner.Create();
  owner.ResizeClient(screen.cx / 3, screen.cy / 3);
  owner.ShowWindow(true);
  owner.Widget()->move(screen.cx / 10, screen.cy / 10);
  Dialog figure(kFigureTemplate, &owner);
  figure.Create();
  PlaceFigureWindow(figure, 1000, &owner);
  figure.ShowWindow(true);
  // Where a window manager might have put it: over the dialog.
  const Rect dialog = owner.WindowRect();
  figure.Widget()->move(dialog.left + 10, dialog.top + 10);
  ASSERT_GT(Overlap(figure.WindowRect(), dialog), 0);
  EXPECT_TRUE(WaitFor([&] { return Overlap(figure.WindowRect(), owner.WindowRect()) == 0; }))
      << Show(figure.WindowRect()) << " " << Show(owner.WindowRect());
  const Rect placed = figure.WindowRect();
  EXPECT_GE(placed.left, 0);
  EXPECT_GE(placed.top, 0);
  EXPECT_LE(placed.right, screen.cx);
  EXPECT_LE(placed.bottom, screen.cy);
}

// A figure reopens where it was closed; a corner remembered off the screen (a figure dragged
// half off it, a screen gone) brings it back onto the screen.
TEST_F(FigureWindowOnScreenTest, AFigureReopenedAtARememberedCornerStandsOnTheScreen) {
  const Size screen = Dialog::FullScreenSize();
  Dialog owner(kOwnerTemplate, nullptr);
  owner.Create();
  owner.ShowWindow(true);
  struct Corner {
    int left, top;
  } corners[] = {{screen.cx - 40, screen.cy - 30}, {-300, -200}, {screen.cx - 40, 20}};
  for (const Corner& c : corners) {
    Dialog figure(kFigureTemplate, &owner);
    figure.Create();
    PlaceFigureWindow(figure, 1000, &owner, c.left, c.top);
    figure.ShowWindow(true);
    const Rect placed = figure.WindowRect();
    EXPECT_GE(placed.left, 0) << c.left << "," << c.top << ": " << Show(placed);
    EXPECT_GE(placed.top, 0) << c.left << "," << c.top << ": " << Show(placed);
    EXPECT_LE(placed.right, screen.cx) << c.left << "," << c.top << ": " << Show(placed);
    EXPECT_LE(placed.bottom, screen.cy) << c.left << "," << c.top << ": " << Show(placed);
  }
  // A corner on the screen stays as it was.
  Dialog figure(kFigureTemplate, &owner);
  figure.Create();
  PlaceFigureWindow(figure, 1000, &owner, 30, 40);
  figure.ShowWindow(true);
  EXPECT_EQ(figure.WindowRect().left, 30);
  EXPECT_EQ(figure.WindowRect().top, 40);
}

}  // namespace
}  // namespace vek::test
