// Messages between the program's controls and their dialogs (the focus-hint protocol), and
// the profile switch that turns Enter into Tab.
//
// | message        | sent or posted by                           | wParam     | lParam                  |
// | UM_FOCUSHINT   | hint controls, edits, tab control (sent)    | control id | previous focus id or tab index |
// | UM_TABCHANGED  | tab control before a page change (sent)     | control id | MakeLong(new, previous) |
// | UM_LABELCLICK  | sub-label clicked while not selected (posted) | label id | 0                       |
// | UM_EDITLEAVE   | numeric edit without caption left (posted)  | edit id    | id taking the focus     |
#pragma once

#include <string>

namespace vek {

class Dialog;

constexpr unsigned UM_FOCUSHINT = 0x8191;
constexpr unsigned UM_TABCHANGED = 0x819A;
constexpr unsigned UM_LABELCLICK = 0x81A4;
constexpr unsigned UM_EDITLEAVE = 0x81AE;

// True when the profile value "Ini" / "enterbutton" is 1: Enter then moves to the next
// control.  Read afresh on every call (the options dialog may change it at any time).
bool EnterActsAsTab();

// The hint the status line of dlg (or of the first dialog up its chain that has one) shows
// for the field being edited, when it states the field's range ("…の範囲で入力してくださ
// い。"): the dialogs' hints of numeric fields are the range messages of their checks.  Empty
// when the hint names no range.
std::string FieldRangeHint(const Dialog& dlg);

// A '-' typed into a field that takes no negative value: shows message (caption "範囲外" when
// caption is empty) once the key has been handled, unless the dialog has ended by then.
void ShowNegativeRefused(Dialog& dlg, const std::string& message, const std::string& caption);

}  // namespace vek
