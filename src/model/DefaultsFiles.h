// The defaults files of the per-standard default tables (model/StandardDefaults.h), text files
// in CP932 with CR LF line ends in the program folder:
//   "vek75.def"     the CndC, OptD and Stirrup tables,
//   "vek_stl5.def"  the Rebar table ("vek_stl3.def", the older layout, is read when
//                   "vek_stl5.def" is missing),
// and the copies shipped as installed ("vek75_org.def", "vek_stl5_org.def") that the factory
// reset of the options dialog copies over them.
//
// Readers take lines by position and whitespace-separated numbers; the column widths of the
// writers bind nobody else.  A reader parses the whole file into a copy of the tables and
// hands it over only when nothing in it was damaged, so a damaged file never leaves the tables
// half read.  Missing trailing blocks are not damage: their fields keep the values the tables
// held (block B of "vek75.def" takes its built-in values, a missing last block of
// "vek_stl5.def" gives AutoDia 13).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/StandardDefaults.h"

namespace vek {

inline constexpr const char* kDefaultsFileName = "vek75.def";
inline constexpr const char* kRebarDefaultsFileName = "vek_stl5.def";
inline constexpr const char* kOldRebarDefaultsFileName = "vek_stl3.def";
inline constexpr const char* kDefaultsOrgFileName = "vek75_org.def";
inline constexpr const char* kRebarDefaultsOrgFileName = "vek_stl5_org.def";

// Result codes of the readers.
enum DefaultsFileResult : int {
  DefaultsFileMissing = 0,  // the file is not there; the tables are untouched
  DefaultsFileRead = 1,     // read; fields of missing trailing blocks as described above
  DefaultsFileDamaged = 2,  // a line of its first block is missing, or a line holds a
                            // non-number or a value outside its range, or the file is there
                            // but cannot be read; tables untouched
};

// Where a file was damaged (DefaultsFileDamaged): the file's name as read and the number,
// from 1, of its first line that is missing or holds what cannot be read; line 0 when the
// file is there but cannot be read at all (no permission, a folder under its name).
struct DefaultsFileDamage {
  std::string File;    // "vek75.def", "vek_stl5.def", "vek_stl3.def" or a shipped copy's name
  int Line = 0;
  bool Ended = false;  // the file ends before that line
  bool operator==(const DefaultsFileDamage&) const = default;
};

// folder: the folder that holds the files, ending with '/'; empty means the program folder
// (GetExeFolder).  damage (when given) is filled when the result is DefaultsFileDamaged.

// Reads "vek75.def" into the CndC, OptD and Stirrup tables; a DefaultsFileResult.
int ReadDefaultsFile(StandardDefaultTablesRecord& tables, std::string_view folder = {},
                     DefaultsFileDamage* damage = nullptr);
// Rewrites "vek75.def" from the tables through the safe writer (platform/core/SafeFiles.h),
// so a failed write leaves the old file byte for byte; 1 when written, 0 when not, with the
// cause in reason (when given).
int WriteDefaultsFile(const StandardDefaultTablesRecord& tables, std::string_view folder = {},
                      std::string* reason = nullptr);

// The two readers over bytes already in memory (the fuzz harness); oldLayout reads the bytes
// as "vek_stl3.def".  The same results as the file readers.
int ReadDefaultsBytes(std::string_view bytes, StandardDefaultTablesRecord& tables,
                      DefaultsFileDamage* damage = nullptr);
int ReadRebarDefaultsBytes(std::string_view bytes, bool oldLayout, StandardDefaultTablesRecord& tables,
                           DefaultsFileDamage* damage = nullptr);

// Reads "vek_stl5.def", or when it is missing "vek_stl3.def", into the Rebar table; a
// DefaultsFileResult (DefaultsFileMissing when neither is there).
int ReadRebarDefaultsFile(StandardDefaultTablesRecord& tables, std::string_view folder = {},
                          DefaultsFileDamage* damage = nullptr);
// Reads the shipped copy "vek75_org.def" (rebar false: the CndC, OptD and Stirrup tables) or
// "vek_stl5_org.def" (rebar true: the Rebar table) of folder, as ReadDefaultsFile and
// ReadRebarDefaultsFile read the working files; a DefaultsFileResult.
int ReadShippedDefaultsFile(StandardDefaultTablesRecord& tables, bool rebar,
                            std::string_view folder = {});
// Rewrites "vek_stl5.def" from the Rebar table, as WriteDefaultsFile does.
int WriteRebarDefaultsFile(const StandardDefaultTablesRecord& tables,
                           std::string_view folder = {}, std::string* reason = nullptr);

// The lines (without line ends) that the writers put into "vek75.def" and "vek_stl5.def".
std::vector<std::string> DefaultsFileLines(const StandardDefaultTablesRecord& tables);
std::vector<std::string> RebarDefaultsFileLines(const StandardDefaultTablesRecord& tables);

// Writes lines with CR LF line ends to path through the safe writer; 1 when written, 0
// otherwise (the old file unchanged), with the cause in reason (when given).
int WriteTextLines(std::string_view path, const std::vector<std::string>& lines,
                   std::string* reason = nullptr);

}  // namespace vek
