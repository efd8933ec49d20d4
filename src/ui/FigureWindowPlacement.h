// Where a figure window (鉄筋の配置位置, 活荷重, 荷重作用図, 照査位置, 土被り形状, 任意荷重) opens:
// at a size that can be read and beside the dialog it belongs to, not in a corner of the
// screen far from it.
#pragma once

namespace vek {

class Dialog;

// The smallest client area a figure window opens with (pixels); the template's size grows
// to it, keeping the figure frame's proportions.
inline constexpr int kFigureMinWidth = 520;
inline constexpr int kFigureMinHeight = 320;

// Gives the created figure window its readable size (the frame control frameId growing with
// the client, its margins kept) and moves it: to the remembered corner (left, top) when one
// is given (neither is -1), else right of owner's frame where the screen has room, else left
// of it, else over the right part of the owner; always kept on the owner's screen.  Without
// an owner the window stays where it is.
void PlaceFigureWindow(Dialog& figure, int frameId, const Dialog* owner, int left = -1, int top = -1);

}  // namespace vek
