// Messages between the program's controls and their dialogs (the focus-hint protocol), and
// the profile switch that turns Enter into Tab.
//
// | message        | sent or posted by                           | wParam     | lParam                  |
// | UM_FOCUSHINT   | hint controls, edits, tab control (sent)    | control id | previous focus id or tab index |
// | UM_TABCHANGED  | tab control before a page change (sent)     | control id | MakeLong(new, previous) |
// | UM_LABELCLICK  | sub-label clicked while not selected (posted) | label id | 0                       |
// | UM_EDITLEAVE   | numeric edit without caption left (posted)  | edit id    | id taking the focus     |
#pragma once

namespace vek {

constexpr unsigned UM_FOCUSHINT = 0x8191;
constexpr unsigned UM_TABCHANGED = 0x819A;
constexpr unsigned UM_LABELCLICK = 0x81A4;
constexpr unsigned UM_EDITLEAVE = 0x81AE;

// True when the profile value "Ini" / "enterbutton" is 1: Enter then moves to the next
// control.  Read afresh on every call (the options dialog may change it at any time).
bool EnterActsAsTab();

}  // namespace vek
