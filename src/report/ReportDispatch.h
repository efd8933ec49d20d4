// Report section dispatch: every report item (a ReportSectionEntry of model/DocumentCore.h:
// code, Arg1, Arg2) is written by one chapter routine, chosen by the report kind and the
// item's section code.  The output run calls WriteReportSection once per item, in list order,
// with the open report writer; page breaks between items are the run's, everything inside an
// item is the routine's.
//
// Report kinds: 0 box report with every available chapter, 1 box report by the output
// settings (both use the box table), 2..5 the wing walls 0..3 (one wing-wall table; the wing
// is ReportState.Wing), 6 longitudinal report, 7 input-data listing, 8 design record
// sheet.  Section codes run 0..kReportCodeCount-1.
//
// The routine convention: a routine receives one ReportSectionCall holding the open writer,
// the body's left margin 8, the label columns 13 and 42, the dispatcher's state int (lent for
// the call; routines hand it on, no output depends on it) and the item's Arg1 and Arg2.  It
// reads the input records, the result arrays and ReportState, and writes only through W.
//
// Chapter groups install their routines with SetReportSectionRoutine from an install
// function of their own, which InstallReportRoutines (ReportRoutines.cpp) calls.  A code
// without a routine writes nothing and WriteReportSection returns false, so the run can name
// what is missing instead of leaving a silent gap.
#pragma once

#include <vector>

#include "report/RleafFile.h"

namespace vek {

constexpr int kReportKindCount = 9;
constexpr int kReportCodeCount = 100;

// The columns of the section-routine convention.
constexpr int kReportMargin = 8;
constexpr int kReportColumn2 = 13;
constexpr int kReportColumn3 = 42;

struct ReportSectionCall {
  CRleafFile& W;
  int Margin;   // 8
  int Col2;     // 13: where the second field of a label-value line starts
  int Col3;     // 42: where the third field starts
  int* State;   // the dispatcher's state int
  int Arg1;
  int Arg2;
};

using ReportSectionRoutine = void (*)(ReportSectionCall& call);

// The report state the output run sets for the routines.
struct ReportStateRecord {
  int Wing;          // wing wall 0..3 of the wing part
  int PartCode;      // code of the part being written (kReportPart... below)
  int BarTableFlag;  // 1 when a check section has a second bar layer: two-layer bar tables
  int OutputAllCases;    // the output settings ask for the all-case stress lists
  int OutputBendDetail;  // the output settings ask for the bending-stress detail
  int SectionCount;  // items of the last list built (ReportSections.h)
  int NextPage;      // page counter after the last item of that list
  int BoxInRun;      // 1 when the run also writes the box report (the listing's h1 line)
};
extern ReportStateRecord ReportState;

// ReportState.PartCode of each part; every part has its own code.
constexpr int kReportPartBox = 0;
constexpr int kReportPartLongitudinal = 3;
constexpr int kReportPartInputList = 4;
// Wing walls 0..3: 1, 2, 5, 6.
constexpr int ReportPartCodeOfWing(int wing) { return wing < 2 ? wing + 1 : wing + 3; }

// Installs routine for (kind, code); kinds 0 and 1 share one table, and so do kinds 2..5.
// Out-of-range kinds or codes are ignored.  nullptr removes a routine.
void SetReportSectionRoutine(int kind, int code, ReportSectionRoutine routine);
// The routine of (kind, code), or nullptr.
ReportSectionRoutine GetReportSectionRoutine(int kind, int code);
// Removes every routine (tests).
void ClearReportSectionRoutines();

// Writes one item through its routine.  false (nothing written) when kind or code is out of
// range or the code has no routine for the kind.
bool WriteReportSection(CRleafFile& w, int kind, int code, int arg1, int arg2);

// The design record sheet (kind 8) is written whole: "@Page;Orientation=2", then the
// routines of kind 8 with codes 1, 2 and 3, then code 5 for a box of three cells
// (DesignCond.CellCount 3), else code 4.  Each routine gets the writer only.
constexpr int kRecordSheetSection1 = 1;
constexpr int kRecordSheetSection2 = 2;
constexpr int kRecordSheetSection3 = 3;
constexpr int kRecordSheetSection4 = 4;
constexpr int kRecordSheetSection4ThreeCells = 5;
// Extra spacing (points) of the sheet's lines and chart rows at most.
constexpr int kRecordSheetLeading = 2;
// Writes the whole sheet; the codes of kind 8 that have no routine are appended to missing
// (when given).  Returns true when every routine was there.  The text and chart styles are
// the writer's again afterwards.  contentsTitle (when given): a level-1 heading at the top of
// the sheet's first page, its entry in the contents of a joined report.
bool WriteRecordSheet(CRleafFile& w, std::vector<int>* missing = nullptr, const char* contentsTitle = nullptr);

// Installs the routines of every chapter group; safe to call more than once.
void InstallReportRoutines();

}  // namespace vek
