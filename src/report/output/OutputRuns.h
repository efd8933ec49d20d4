// The two output runs as the window code starts them: the calculation report (output
// dialog, progress window, the headless run of report/ReportRun.h, the viewer on the joined
// report) and the summary table (the record sheet assembled by the viewer into a viewer
// document beside the project).
#pragma once

#include <string>
#include <vector>

#include "model/DocumentCore.h"

namespace vek {

// Runs the output dialog on doc's output settings; on OK writes the report as the dialog
// showed the settings (COutputDlg::RunSettings) and starts the viewer on it, leaving doc the
// ticks the user chose.  projectPath is the saved project file, title the document's title.
void RunReportOutputCommand(DocumentCore& doc, const std::string& projectPath,
                            const std::string& title);

// Writes the calculation report by the current output settings with a progress window,
// tells the user about sections that could not be written, and starts the viewer on the
// joined report.  Returns the joined report's path; empty when the run stopped.
std::string OutputInputAndResults(DocumentCore& doc, const std::string& projectPath,
                                  const std::string& title);

// The summary table: writes the record sheet into a private folder, has the viewer build the
// viewer document beside the project (the project path with the extension "rlb"), waits for
// it, removes the folder and shows the document.  An older document is kept until the viewer
// replaces it; when the assembly fails the user is told why (the viewer's complaint) and the
// older document stays.  Returns the document's path; empty when nothing was made.
std::string OutputSummaryTable(const std::string& projectPath);

// The viewer's assembly request for the summary table: the items after the viewer's
// executable.  document D, joined file C, the program folder and the run's private folder
// (both ending with '/').
std::vector<std::string> SummaryAssemblyArguments(const std::string& document,
                                                  const std::string& joined,
                                                  const std::string& programFolder,
                                                  const std::string& runFolder);

}  // namespace vek
