// The report-item lists: before a part of the report is written, BuildReportSections fills
// the document's ReportSectionTable with one ReportSectionEntry per unit of output, in output
// order.  It alone decides from the output settings and the input data which chapters, load
// cases, members, positions and blocks appear and where pages break; the writing run
// (ReportRun.h) only walks the list and hands each item to the dispatch (ReportDispatch.h).
//
// Entry fields: Chapter the running chapter number of the part (box report: 1 for the first
// chapter written; wing walls, longitudinal report and input listing: their fixed chapter
// numbers), Page the page group (the run writes a page break before an item whose Page
// differs from the one before), Code the section code, Arg1 / Arg2 its arguments (some codes
// pack two numbers as low + 65536 * high).
//
// Counters: the page counter starts at 1 and advances after every item that has a page of
// its own; items said to share their page with the next item leave it.
#pragma once

#include <string>

#include "model/DocumentCore.h"

namespace vek {

// Report kinds (the parts of the report).
enum ReportKind : int {
  ReportKindBoxAll = 0,        // box report with every available chapter
  ReportKindBox = 1,           // box report by the output settings
  ReportKindWing0 = 2,         // wing walls 0..3 are kinds 2..5
  ReportKindLongitudinal = 6,  // longitudinal report
  ReportKindInputList = 7,     // input-data listing
  ReportKindRecordSheet = 8,   // design record sheet (written whole, no list)
};

// Selection types of BuildReportSections.
constexpr int kSelectionPrint = 1;  // the view's print preparation (OutputSettings.PrintKind)
constexpr int kSelectionRun = 2;    // the output run (OutputSettings.BoxPart)

// Packs two numbers into one argument: low + 65536 * high.
constexpr int PackArg(int low, int high) { return low + 65536 * high; }

// What a build learnt besides the table.
struct ReportListInfo {
  // Box report: the box chapter (1..19) of each running chapter number (index 1..19);
  // 0 where no chapter took that number.
  int BoxChapterOf[kReportChapters + 1] = {};
  // True when the list would have grown past the table's kReportSectionMax entries: the
  // build then queued nothing and the part must not be written.
  bool Overflow = false;
};

// Number of horizontal earth-pressure cases the box chapters walk: 2 under design standard 2
// without silo pressure, else 1.
int ReportEarthCaseCount();

// Fills doc.ReportSectionTable for report kind (0..8) and selection type (kSelectionRun or
// kSelectionPrint).  Returns 1 when at least one item was queued, and then sets
// ReportSectionTable.Count, ReportState.SectionCount and ReportState.NextPage (the page
// counter after the last item); returns 0 and changes no count when nothing was queued, for
// kind 8 and any kind outside 0..8, and on overflow (info->Overflow set).  Wing kinds read
// the wing from ReportState.Wing, which the run sets to kind - 2; with kSelectionPrint the
// builder sets it to OutputSettings.PrintKind - 2 itself.
int BuildReportSections(DocumentCore& doc, int kind, int selectionType,
                        ReportListInfo* info = nullptr);

// The number of entries a list may fill: kReportSectionMax, or less for a test of the bound
// (n outside 1..kReportSectionMax restores kReportSectionMax).
void SetReportSectionCapacity(int n);

// Title of box chapter (1..19): "設計条件" .. "浮き上がりの検討"; empty for another number.
std::string BoxChapterTitle(int chapter);

}  // namespace vek
