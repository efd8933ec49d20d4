// Where a figure window (鉄筋の配置位置, 活荷重, 荷重作用図, 照査位置, 土被り形状, 任意荷重) opens:
// at a size that can be read and beside the dialog it belongs to, not in a corner of the
// screen far from it, and never over the dialog's controls where it can be helped.
#pragma once

#include <vector>

#include "platform/core/DeviceContext.h"

namespace vek {

class Dialog;

// The smallest client area a figure window opens with (pixels); the template's size grows
// to it, keeping the figure frame's proportions.
inline constexpr int kFigureMinWidth = 520;
inline constexpr int kFigureMinHeight = 320;
// The smallest client area a figure is shrunk to where the screen has no room for it beside
// its dialog.
inline constexpr int kFigureSmallestWidth = 260;
inline constexpr int kFigureSmallestHeight = 160;

// What the placement of a figure window looks at, in screen pixels (half-open rectangles).
struct FigurePlacementScene {
  Rect room;                   // the part of the owner's screen that windows may take
  Rect owner;                  // the owner dialog's frame, title bar included
  std::vector<Rect> controls;  // what of the owner should stay visible: its controls and title bar
  std::vector<Rect> buttons;   // its push buttons, which the figure never covers where it can help it
};

// Where a figure window and its owner stand (frames, title bars included).
struct FigurePlacement {
  Rect figure;  // the figure's frame; its size is the figure's new frame size
  Rect owner;   // the owner's frame: where it stood, unless it moves to make room (step 6)
};

// Places a figure window whose frame is `size` (title bar and borders included), in this
// order of preference, a gap from the owner:
//   1. right of the owner, its top at the owner's top; 2. left of it; 3. below it, its left at
//   the owner's left; 4. above it (each moved along the owner's side to stay in the room);
//   5. shrunk on the side with the most room, width and height each to the room (not below
//      `smallest`);
//   6. beside the owner moved within the room: on the side that, with the owner against the
//      room's far edge, takes the largest figure (at least `smallest`), the owner moving only
//      as far as that figure needs, so the figure never hides the dialog or its title;
//   7. over the owner where it covers none of the controls, as large as it can be there
//      down to `smallest`, covering the least of the owner;
//   8. at `smallest`, covering no button and the least of the other controls.
// The figure is smaller than `size` in 5 to 8; the owner moves in 6 only.
FigurePlacement PlaceFigureFrame(const FigurePlacementScene& scene, Size size, Size smallest);

// What the window manager puts round a window's client: its title bar and borders (pixels).
struct FrameMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

// The frame round a client, and the client within a frame.
Rect FrameAround(const Rect& client, const FrameMargins& margins);
Rect ClientWithin(const Rect& frame, const FrameMargins& margins);

// A figure window placed by its client, the terms a window is moved by before the window
// manager has framed it (its frame then comes round the client, the title bar above it).
struct FigureClientPlacement {
  Rect client;  // the figure's client: where it goes and its size
  Rect frame;   // the frame the window manager puts round it
  Rect owner;   // the owner's frame (as in FigurePlacement)
};

// PlaceFigureFrame for a figure whose client is `client` and whose frame has `margins`,
// shrunk where it must be to no less than `smallestClient`: the client within the frame
// placed, so that the frame, title bar and all, stands beside the owner and on the screen.
FigureClientPlacement PlaceFigureClient(const FigurePlacementScene& scene, Size client, Size smallestClient,
                                        const FrameMargins& margins);

// Gives the created figure window its readable size (the frame control frameId growing with
// the client, its margins kept) and moves it: to the remembered corner (left, top) when one
// is given (neither is -1; kept on the screen), else by PlaceFigureClient beside owner's
// frame on the owner's screen, shrinking it or moving the owner where it must.  A window the
// window manager has not framed yet is placed with the frame of one it has (the figure's, the
// owner's, another window of the program's) and looked at again once both are framed: a
// figure that then covers its owner or stands off the screen is placed again.  Without an
// owner the window stays where it is.
void PlaceFigureWindow(Dialog& figure, int frameId, const Dialog* owner, int left = -1, int top = -1);

}  // namespace vek
