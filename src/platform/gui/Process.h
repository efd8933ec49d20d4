// Starting other programs and opening documents.  Tests replace both with a recorder.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vek {

// Starts program (CP932 path) detached with the given arguments, each passed as it stands
// (no shell, no quoting needed).  True when the program was started.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);

// Starts program as StartProgram does and waits for it to end, keeping the program's own
// events flowing meanwhile.  Returns its exit code; -1 when it could not be started, -2 when
// it did not end within timeoutMs (it is then stopped).  With a starter set (tests) the
// starter runs instead and the result is 0 when it reports success, else -1.  With
// errorOutput given, what the program writes to its standard error is kept there (CP932, from
// its UTF-8) instead of passed on.
int RunProgramAndWait(const std::string& program, const std::vector<std::string>& arguments,
                      int timeoutMs, std::string* errorOutput = nullptr);
// Opens a document (CP932 path) with the desktop's handler for its type.  True on success.
bool OpenDocument(const std::string& path);
// Whether the desktop has a program for the document's type (CP932 path; the file need not
// exist), asked of the desktop that OpenDocument hands documents to: its opener "xdg-open"
// is on the PATH and "xdg-mime query default TYPE" names an installed application entry.
// False when either is missing or the question finds no answer within a few seconds.
bool CanOpenDocument(const std::string& path);

// Replaces StartProgram / OpenDocument; an empty function restores the real ones.
using ProgramStarter = std::function<bool(const std::string&, const std::vector<std::string>&)>;
void SetProgramStarter(ProgramStarter starter);
using DocumentOpener = std::function<bool(const std::string&)>;
void SetDocumentOpener(DocumentOpener opener);
// Replaces CanOpenDocument (tests); an empty function restores the real one.
using DocumentHandlerQuery = std::function<bool(const std::string&)>;
void SetDocumentHandlerQuery(DocumentHandlerQuery query);

// Shows the wait cursor while it lives (nested ones are counted).
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  bool shown_;
};

}  // namespace vek
