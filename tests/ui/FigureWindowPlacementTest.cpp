// Where a figure window opens beside its dialog, on screens and dialogs of several sizes: at
// full size right of the dialog, else left, below, above; else shrunk on the roomiest side;
// else beside the dialog moved to make room; else over the dialog where it covers none of its
// controls; never over its buttons.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vek::test
