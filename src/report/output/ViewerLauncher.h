// Starting the report viewer "vekview" on a report.  The viewer is the program beside the
// running "vek" executable, or the one the profile names (section "Viewer", key "Path").  The
// launcher checks the document, the settings file and the viewer before it starts anything,
// tells the user in a message box what is missing, and starts the viewer detached with its
// arguments as they stand (no shell).  It never waits for the viewer and never talks to it.
#pragma once

#include <string>
#include <vector>

namespace vek {

class CViewerLauncher {
 public:
  virtual ~CViewerLauncher() = default;

  // The viewer's executable: the profile's "Viewer"/"Path" when set, else "vekview" in the
  // folder of the running executable.
  static std::string ViewerPath();
  // The viewer's name in the messages.
  static const char* ViewerName() { return "vekview"; }

  // The viewer's command line as a text: the viewer path in double quotes, a blank, then,
  // when settings is given and not null, /ini directly followed by the settings path in double
  // quotes and a blank, then the document path in double quotes.  Empty after a message box
  // (OK only) when document is null, the document or the settings file does not exist, or the
  // viewer executable does not exist, tested in that order.
  static std::string BuildCommandLine(const char* document, const char* settings = nullptr);
  // The same checks; the viewer's arguments (without quotes) in args.  False after the
  // message box.
  static bool BuildArguments(const char* document, const char* settings,
                             std::vector<std::string>& args);

  // True when the viewer's executable exists; else false after its message box.
  static bool CheckViewer();

  // Starts the viewer on document (no settings file).  1 when it was started; 0 after a
  // message box when a check failed or the process could not be started.
  static int Launch(const std::string& document);
};

// True when path is given, not empty, and names an existing file or folder.
bool PathExists(const char* path);

}  // namespace vek
