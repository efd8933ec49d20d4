// The output settings of a project: the report chapters offered and chosen, page settings and
// the output parts.  The document owns one record, the output dialog edits it and the project
// file stores it.  Every field is a 0/1 flag unless its comment says otherwise.
#pragma once

#include <type_traits>

namespace vek {

constexpr int kReportChapterCount = 19;  // chapters 0..18 of the box report
constexpr int kOutputReserveSize = 1000;

struct ReportChapterFlags {
  int Available;  // the chapter has something to print
  int Selected;   // the user chose it
};

struct OutputSettingsRecord {
  int PrintKind;                                 // ReportKind that printing builds, 0..8
  ReportChapterFlags Chapters[kReportChapterCount];
  int ChapterTail;
  int PageSettings[7];                           // [0] first page number
  int BoxPart;                                   // 0 none, 1 all chapters, 2 selected chapters
  int PartFlags[6];                              // wing 0, wing 1, longitudinal, input data, wing 2, wing 3
  int RecordSheetPart;
  int DetailAllCases;
  int DetailBendStress;
  char OutputReserve[kOutputReserveSize];        // zero; no meaning
};
static_assert(std::is_standard_layout_v<OutputSettingsRecord> &&
              std::is_trivially_copyable_v<OutputSettingsRecord>);

// Zero-fills rec, then Available and Selected of chapters 17 and 18, ChapterTail and
// PageSettings 0, 2 and 6 become 1.
void ResetOutputSettings(OutputSettingsRecord& rec);

}  // namespace vek
