// Conversion of the predecessor program's project files ("dvc"): text files in conventional
// units with a 37-byte title line, a directory of block sizes and three or four text blocks
// (conditions and dimensions, loads, moment shift and used rebar, and with version 1.1 the
// wing walls 0 and 1).  The conversion writes into records that the caller has reset; what it
// does not set keeps its reset value.
#pragma once

#include <string_view>

namespace vek {

// Shown before a legacy file is converted.
extern const char kLegacyConversionNotice[];
// The refusal of a file that is not a project of this program.
extern const char kNotProjectFileMessage[];

// Converts the bytes of a legacy file into the input records and sets the conventional unit
// system.  Returns false when the bytes are not a legacy project of version 1.0 or 1.1, a block
// is shorter than its directory says, a marker line differs, a needed line is missing or
// unreadable, or a count or code lies outside its bounds; the records then hold part of the
// file and the caller resets them.
bool ConvertLegacyProject(std::string_view bytes);

}  // namespace vek
