// The main window's menu as a table, and the enabling rule of every command.  The rules read
// only the global input records and ResultFlags, so they are tested without a window.
#pragma once

#include <span>
#include <vector>

#include "platform/gui/FrameWindow.h"

namespace vek {

// The menu bar.  withManual adds the manual item (57672, its text formatted with the
// program's name) to the help menu in front of the About item.
std::vector<MenuEntry> MainMenu(bool withManual);

// The toolbar: new, open, save, separator, report output, separator, About.
std::span<const ToolButton> MainToolBar();

// Every command id of the menu (the program's own and the file and help commands), in menu
// order; the recent-file items are not listed.
std::vector<int> MenuCommandIds();

// The enabling rule of command id from the records and result flags alone: true when the rule
// allows the command (commands without a rule are always allowed).  Whether a handler exists
// for it is the frame's question.
bool CommandRuleAllows(int id);

// The text of the manual item: "%s のマニュアルを表示(&M)" with the program's name (CP932).
const char* ManualMenuText();

}  // namespace vek
