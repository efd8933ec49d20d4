// The manual item of the help menu: present only while the manual PDF "Dravik(Ⅱ).pdf" is in
// the program folder, and opened with the desktop's viewer for PDF files.
#pragma once

#include <string>

namespace vek {

// The manual's path in the program folder (CP932).
std::string ManualPath();
// True when the manual file exists (the item is added to the menu).
bool HasManual();
// Opens the manual; the outcome is not reported.
void OpenManual();

}  // namespace vek
