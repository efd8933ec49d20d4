#include "ui/UiMessages.h"

#include "platform/gui/Profile.h"

namespace vek {

bool EnterActsAsTab() { return GetProfileInt("Ini", "enterbutton", 0) == 1; }

}  // namespace vek
