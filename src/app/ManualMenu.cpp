/*
 * Builds the manual's path in the program folder, and reports or opens that file through the
 * desktop's document opener.
 */
#include "app/ManualMenu.h"

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/gui/Process.h"

namespace vek {

std::string ManualPath() { return ProgramFolder() + "Dravik(Ⅱ).pdf"; }

bool HasManual() { return FileExists(ManualPath()) && CanOpenDocument(ManualPath()); }

void OpenManual() { OpenDocument(ManualPath()); }

}  // namespace vek
