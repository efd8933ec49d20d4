#include "report/ReportDispatch.h"

#include <algorithm>

#include "model/ModelQueries.h"

namespace vek {

ReportStateRecord ReportState = {};

namespace {

// Table rows: 0 the box report (kinds 0, 1), 1 the wing walls (kinds 2..5), 2 longitudinal,
// 3 input-data listing, 4 design record sheet.
constexpr int kTableCount = 5;
ReportSectionRoutine g_routines[kTableCount][kReportCodeCount] = {};

int TableOf(int kind) {
  if (kind < 0 || kind >= kReportKindCount) return -1;
  if (kind <= 1) return 0;
  if (kind <= 5) return 1;
  return kind - 4;
}

}  // namespace

void SetReportSectionRoutine(int kind, int code, ReportSectionRoutine routine) {
  int t = TableOf(kind);
  if (t < 0 || code < 0 || code >= kReportCodeCount) return;
  g_routines[t][code] = routine;
}

ReportSectionRoutine GetReportSectionRoutine(int kind, int code) {
  int t = TableOf(kind);
  if (t < 0 || code < 0 || code >= kReportCodeCount) return nullptr;
  return g_routines[t][code];
}

void ClearReportSectionRoutines() {
  for (auto& row : g_routines)
    for (auto& r : row) r = nullptr;
}

bool WriteReportSection(CRleafFile& w, int kind, int code, int arg1, int arg2) {
  ReportSectionRoutine routine = GetReportSectionRoutine(kind, code);
  if (!routine) return false;
  int state = 0;
  ReportSectionCall call{w, kReportMargin, kReportColumn2, kReportColumn3, &state, arg1, arg2};
  routine(call);
  return true;
}

bool WriteRecordSheet(CRleafFile& w, std::vector<int>* missing, const char* contentsTitle) {
  w.WritePage(2);
  if (contentsTitle) w.WriteTitle(1, 0, contentsTitle);
  // The sheet is a form of one landscape page per sheet: its lines and chart rows are set
  // with at most kRecordSheetLeading points of extra spacing, as a member-stress chart of 32
  // rows and its heading fit one page only so.  The report's own styles come back after it.
  CFontStyle text = w.GetStyle(StyleText), chart = w.GetStyle(StyleChart);
  text.ExternalLeading = std::min(text.ExternalLeading, kRecordSheetLeading);
  chart.ExternalLeading = std::min(chart.ExternalLeading, kRecordSheetLeading);
  const CFontStyle reportText = w.SwapStyle(StyleText, text);
  const CFontStyle reportChart = w.SwapStyle(StyleChart, chart);
  const int last = GetCellCount() == 3 ? kRecordSheetSection4ThreeCells : kRecordSheetSection4;
  bool complete = true;
  for (int code : {kRecordSheetSection1, kRecordSheetSection2, kRecordSheetSection3, last}) {
    if (WriteReportSection(w, 8, code, 0, 0)) continue;
    complete = false;
    if (missing) missing->push_back(code);
  }
  w.SwapStyle(StyleText, reportText);
  w.SwapStyle(StyleChart, reportChart);
  return complete;
}

}  // namespace vek
