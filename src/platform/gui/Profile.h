// The profile: the program's settings under the key "Kemra", kept by QSettings as an INI
// file in the user's config folder ($XDG_CONFIG_HOME/Kemra/vek.ini).  Sections and keys
// are CP932 strings, as the program names them ("Ini" / "enterbutton").
#pragma once

#include <string>
#include <string_view>

namespace vek {

// The int stored under section/key, or def when there is none or it is not a number.
int GetProfileInt(std::string_view section, std::string_view key, int def);
// Stores an int; false when the settings could not be written.
bool WriteProfileInt(std::string_view section, std::string_view key, int value);

// The text (CP932) stored under section/key, or def when there is none.
std::string GetProfileString(std::string_view section, std::string_view key, std::string_view def);
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);

// Path of the profile file (CP932), for messages and tests.
std::string ProfilePath();

}  // namespace vek
