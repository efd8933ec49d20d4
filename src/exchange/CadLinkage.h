// The CAD linkage files written beside a saved project: the box file (stem + ".KMB") when the
// box shape has been entered, and one file per existing wing wall (stem + "_左口" or "_右口"
// + "_.KML" or ".KMR").  They are text files (CR LF) of fixed-width records: a keyword right
// aligned in 10 columns and its values in 10 columns each, every length in millimetres as a
// whole number.  The program never reads them back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/TextLines.h"

namespace vek {

// The project path without its extension (the last '.' of the file name and what follows;
// the whole path when the file name has none).
std::string LinkageStem(std::string_view projectPath);

// The name of the box file and of the file of wing w (0..3) for a project path.
std::string BoxLinkagePath(std::string_view projectPath);
std::string WingLinkagePath(int wing, std::string_view projectPath);

// Writes the box file (54 records) to path through the safe writer.  Returns 1 when written,
// 0 when the file cannot be created or written: an older file is then unchanged and reason
// (when given) says why.
int WriteBoxLinkageFile(std::string_view path, std::string* reason = nullptr);

// Writes the file of wing w (0..3) to path.  Returns 1 when written, 0 otherwise (as above).
int WriteWingLinkageFile(int wing, std::string_view path, std::string* reason = nullptr);

// Writes the box file when the box shape exists and the file of every existing wing beside
// projectPath (CP932).  Returns true when every file that was due was written; the files that
// could not be written go into failed (when given) with their causes.
bool WriteCadLinkageFiles(std::string_view projectPath, std::vector<FileFailure>* failed = nullptr);

}  // namespace vek
