// The handlers of the commands whose dialogs live in other libraries (the input, result,
// wing, longitudinal, output, record-sheet and exchange dialogs).  Each dialog library
// installs its handlers at start-up; a command without a handler stays disabled.
#pragma once

#include <functional>

namespace vek {

class CMainFrame;

using CommandHandler = std::function<void(CMainFrame& frame)>;

// Installs the handler of command id; an empty function removes it.
void SetCommandHandler(int id, CommandHandler handler);
bool HasCommandHandler(int id);
// Runs the handler of id; false when there is none.
bool RunCommandHandler(int id, CMainFrame& frame);
// Removes every installed handler (tests).
void ClearCommandHandlers();

}  // namespace vek
