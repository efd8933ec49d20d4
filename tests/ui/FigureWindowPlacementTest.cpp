// Where a figure window opens beside its dialog, on screens and dialogs of several sizes: at
// full size right of the dialog, else left, below, above; else shrunk on the roomiest side;
// else over the dialog where it covers none of its controls; never over its buttons.
#include <gtest/gtest.h>

#include <string>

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
    const Rect placed = PlaceFigureFrame(scene, {c.width, 355}, {262, 185});
    EXPECT_EQ(placed, c.expected) << c.what << ": " << Show(placed);
    EXPECT_EQ(Overlap(placed, c.owner), 0) << c.what;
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
    const Rect placed = PlaceFigureFrame(scene, {560, 355}, {262, 185});
    EXPECT_EQ(placed.Width(), 262) << c.what;
    EXPECT_EQ(placed.Height(), 185) << c.what;
    for (const Rect& b : scene.buttons) EXPECT_EQ(Overlap(placed, b), 0) << c.what << ": " << Show(placed);
    EXPECT_GE(placed.left, c.room.left);
    EXPECT_LE(placed.right, c.room.right);
    EXPECT_GE(placed.top, c.room.top);
    EXPECT_LE(placed.bottom, c.room.bottom);
    // With the grid narrower, a place clear of every control shows up right of it.
    scene.controls[1].right = c.owner.right - 400;
    const Rect clear = PlaceFigureFrame(scene, {560, 355}, {262, 185});
    EXPECT_GE(clear.Width(), 262);
    EXPECT_GE(clear.Height(), 185);
    for (const Rect& r : scene.controls) EXPECT_EQ(Overlap(clear, r), 0) << c.what << ": " << Show(clear);
    for (const Rect& b : scene.buttons) EXPECT_EQ(Overlap(clear, b), 0) << c.what << ": " << Show(clear);
    EXPECT_GE(clear.left, scene.controls[1].right);
  }
}
