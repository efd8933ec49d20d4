/*
 * Registers the report chapter routines first, then the two file-menu output handlers. The report
 * command passes the document's core data, path and title; the summary command passes only the
 * path.
 */
#include "app/OutputCommands.h"

#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CommandHandlers.h"
#include "app/CommandIds.h"
#include "report/ReportDispatch.h"
#include "report/output/OutputRuns.h"

namespace vek {

void InstallOutputCommands() {
  InstallReportRoutines();
  SetCommandHandler(kCmdOutputReport, [](CMainFrame& frame) {
    CVekDoc& doc = frame.Document();
    RunReportOutputCommand(doc.Core(), doc.PathName(), doc.Title());
  });
  SetCommandHandler(kCmdOutputSummary,
                    [](CMainFrame& frame) { OutputSummaryTable(frame.Document().PathName()); });
}

}  // namespace vek
