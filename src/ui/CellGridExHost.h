// The grid window's side of its dialog: the few Dialog calls CCellGridEx needs, in a file of
// their own.  The dialog layer's key names (Dialog.h) and the grid's (GridTypes.h) share
// spellings such as kModShift, so no source file can include both; the grid reaches its
// dialog through these functions only.
#pragma once

#include <cstdint>
#include <string>

class QWidget;

namespace vek {

class Dialog;

namespace gridhost {

// The control widget of id in dialog (null when none) and the dialog's window (null before
// the dialog is created).
QWidget* ItemWidget(Dialog& dialog, int id);
QWidget* DialogWindow(Dialog& dialog);
// A sent message (runs the dialog's handler now) and a posted one (runs after the current
// handler has returned).
void Send(Dialog& dialog, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam);
void Post(Dialog& dialog, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam);
// Posts the command of button id (kIdOk, kIdCancel) as a click would.
void PostCommand(Dialog& dialog, int id);
// Shows text in the status line of dialog, or of the first dialog up its chain that has one
// (a page's hints show in its dialog's line); nothing where none has one.
void ShowHint(Dialog& dialog, const std::string& text);

}  // namespace gridhost
}  // namespace vek
