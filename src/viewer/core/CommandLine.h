// The viewer's command lines (arguments as program strings, without the program's name):
//   vekview                                  an empty window
//   vekview [/ini"SETTINGS"] "DOCUMENT"      show a report (markup file or ".rlb")
//   vekview --pdf OUT.pdf DOCUMENT           write the PDF without a window and exit
//   vekview a "D" "C" "PATTERN"... "-wFOLDER"
//                                            the assembly request: build the viewer
//                                            document D from the markup file C and the
//                                            figures matching the patterns, then exit
// Items may carry their double quotes (a launcher that passes the text as it would on a
// command line); a single argument holding a whole assembly list is split at blanks outside
// quotes.
#pragma once

#include <string>
#include <vector>

namespace vek::view {

enum class CommandKind { Show, Pdf, Assemble, Usage };

struct ViewerCommand {
  CommandKind kind = CommandKind::Show;
  std::string document;   // Show, Pdf: the report; Assemble: the target document D
  std::string settings;   // Show: the settings file, if given
  std::string pdf;        // Pdf: the output file
  std::string markup;     // Assemble: the markup file C
  std::vector<std::string> patterns;  // Assemble: figure patterns (may hold empty items)
  std::string workFolder; // Assemble: the folder after "-w"
  std::string error;      // Usage: what is wrong
};

ViewerCommand ParseCommandLine(std::vector<std::string> args);

// Exit statuses of the headless PDF run.
constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;
constexpr int kExitUnreadable = 3;
constexpr int kExitNotWritten = 4;

}  // namespace vek::view
