// The one place that installs the chapter routines of every report part into the dispatch
// table (ReportDispatch.h).  Each chapter group has an install function of its own; add its
// call here when the group is built.
#include "report/ReportDispatch.h"
#include "report/box/BoxCheckSections.h"
#include "report/box/BoxLoadSections.h"
#include "report/other/InputListing.h"
#include "report/other/LongReport.h"
#include "report/other/RecordSheetReport.h"
#include "report/other/WingReport.h"

namespace vek {

void InstallReportRoutines() {
  // Box report, wing walls, longitudinal report, input listing and record sheet: each
  // group's install function is called here.
  InstallBoxLoadSections();
  InstallBoxCheckSections();
  InstallWingReportSections();
  InstallLongitudinalReportSections();
  InstallInputListingSections();
  InstallRecordSheetSections();
}

}  // namespace vek
