// The manual item of the help menu: present only while the manual PDF "Dravik(Ⅱ).pdf" is in
// the program folder and the desktop has a program that opens it, and opened with that
// program.
#pragma once

#include <string>

namespace vek {

// The manual's path in the program folder (CP932).
std::string ManualPath();
// True when the manual file exists and the desktop can open it (the item is added to the
// menu).  Asked once, when the main window is built.
bool HasManual();
// Opens the manual; the outcome is not reported.
void OpenManual();

}  // namespace vek
