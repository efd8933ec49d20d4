// What the one open document owns beyond the global input records, without any window code:
// the report output settings, the report-item table of one output run, the per-standard
// default tables, the reset of all input and the invalidation operations that input dialogs
// call after an OK that changed data.  The window document wraps one DocumentCore and gives
// it a DocumentObserver that marks the document modified and updates its views.
#pragma once

#include <type_traits>
#include <vector>

#include "model/StandardDefaults.h"

namespace vek {

struct DefaultsFileDamage;  // model/DefaultsFiles.h

constexpr int kReportChapters = 19;      // chapter i is named by string 62400 + i
constexpr int kPageSettings = 7;
constexpr int kOutputParts = 6;
constexpr int kOutputReserveBytes = 1000;
constexpr int kReportSectionMax = 2000;

// Chapters with a rule of their own in UpdateAvailableChapters.
enum ReportChapter : int {
  ChapterDeadLoad = 2,          // "死荷重(浮力無し)の荷重計算"
  ChapterDeadLoadBuoyancy = 3,  // "死荷重(浮力有り)の荷重計算"
  ChapterArbDeadLoad = 4,       // "任意死荷重の荷重計算"
  ChapterArbLiveLoad = 5,       // "任意活荷重の荷重計算"
  ChapterInnerWater = 6,        // "内水位による荷重計算"
  ChapterSlabReaction = 9,      // "底版反力度"
  ChapterGroundReaction = 10,   // "地盤反力度"
  ChapterBearing = 11,          // "許容支持力"
  ChapterSectionCheck = 13,     // "設計断面の照査"
  ChapterStirrup = 14,          // "スターラップ"
  ChapterAnchorage = 15,        // "主鉄筋の定着位置の計算"
  ChapterApproachSlab = 17,     // "踏掛版の設計"
  ChapterUplift = 18,           // "浮き上がりの検討"
};

struct ReportChapterFlags {
  int Available;  // the data give the chapter something to report
  int Selected;   // chosen for partial output
};

// The block edited by the output dialog and stored in the project file.
struct OutputSettingsRecord {
  int PrintKind;                               // ReportKind that printing builds
  ReportChapterFlags Chapters[kReportChapters];
  int ChapterTail;                             // 1 after a reset; stored only
  int PageSettings[kPageSettings];             // [0] first page number; stored only
  int BoxPart;                                 // 0 none, 1 all chapters, 2 selected chapters
  // Wing 0 ("左口-左"), wing 1 ("左口-右"), longitudinal direction, input data, wing 2
  // ("右口-左"), wing 3 ("右口-右").
  int PartFlags[kOutputParts];
  int RecordSheetPart;                         // the design record sheet is output
  int DetailAllCases;                          // "全検討ケースの応力度結果を出力する"
  int DetailBendStress;                        // "設計断面の照査で曲げ応力度の詳細を出力する"
  char OutputReserve[kOutputReserveBytes];     // zero; the project file stores 999 bytes
};
static_assert(std::is_standard_layout_v<OutputSettingsRecord> &&
              std::is_trivially_copyable_v<OutputSettingsRecord>);

// Zero-fills rec, then chapters 17 and 18 (approach slab, uplift) become available and
// selected, and ChapterTail and PageSettings 0, 2 and 6 become 1: the output settings of a new
// document.
void ResetOutputSettings(OutputSettingsRecord& rec);

// One report item.
struct ReportSectionEntry {
  int Chapter;
  int Page;
  int Code;
  int Arg1;
  int Arg2;
};

struct ReportSectionTableRecord {
  ReportSectionEntry Entries[kReportSectionMax];
  int Count;
};

// What the window document does for the invalidation operations.
class DocumentObserver {
 public:
  virtual ~DocumentObserver() = default;
  virtual void SetModified() = 0;  // mark the document modified
  virtual void UpdateViews() = 0;  // redraw the views (the results tree) from the flags
};

// Kinds of InvalidateBoxResults.
enum BoxChangeKind : int {
  BoxChangeResults = 0,       // the change affects the box results
  BoxChangeModifiedOnly = 1,  // only mark the document modified
  BoxChangeWithLongitudinal = 2,  // affects the box and the longitudinal results
};

class DocumentCore {
 public:
  // Output settings reset, report table and default tables zero, both ready flags 0.
  explicit DocumentCore(DocumentObserver* observer = nullptr);
  ~DocumentCore();
  DocumentCore(const DocumentCore&) = delete;
  DocumentCore& operator=(const DocumentCore&) = delete;

  void SetObserver(DocumentObserver* observer) { observer_ = observer; }

  OutputSettingsRecord OutputSettings;
  ReportSectionTableRecord ReportSectionTable;
  StandardDefaults Defaults;

  // --- Invalidation: each first marks the document modified. ---
  // keep 0: box, wing and longitudinal results invalid, views updated.
  void InvalidateAllResults(int keep);
  // kind 0: box results invalid; 2: box and longitudinal results invalid; views updated.
  // 1 or any other kind: nothing more.
  void InvalidateBoxResults(int kind);
  // keep 0: wing results invalid, views updated.
  void InvalidateWingResults(int keep);
  // keep 0: longitudinal results invalid, views updated.
  void InvalidateLongitudinalResults(int keep);
  // keep 0: views updated; no flag changes.
  void NotifyDataChanged(int keep);
  // Views updated only: results changed without a change of the input (document unmodified).
  void RefreshViews() { Views(); }

  // --- Reset ---
  // Zeroes OutputSettings, then Available and Selected of chapters 17 and 18, ChapterTail and
  // PageSettings 0, 2 and 6 become 1.
  void ResetOutputSettings();
  // Resets every input record (model/ResetInput.h) with this document's default tables when
  // they are ready, then the output settings.  allowedUnits: 0 SI only, 1 conventional only,
  // 2 both.
  void ResetAllInput(int allowedUnits);
  // Start-up: builds the default tables in, then reads "vek75.def" and "vek_stl5.def" (or
  // "vek_stl3.def") over them from folder (empty: the program folder), so a field the files
  // lack keeps its built-in value.  In place of a working file that is missing or damaged its
  // shipped copy ("vek75_org.def", "vek_stl5_org.def") is read when that reads; failing both,
  // the built-in tables stay.  The working files are only read, never written: a damaged one
  // stays as it is for the user to mend, and is rewritten only by a 条件保存 of its values.
  // A rebar row read with every anchorage length 0 takes the built-in lengths
  // (FillUnsetAnchorLengths).  The two DefaultsFileResult codes of the working files go to
  // standardResult and rebarResult when given, and where each damaged file was damaged to
  // damaged (in that order, only the damaged ones).
  void LoadDefaultTables(const char* folder = nullptr, int* standardResult = nullptr,
                         int* rebarResult = nullptr,
                         std::vector<DefaultsFileDamage>* damaged = nullptr);
  // The current standard's defaults into the working records (model/StandardDefaults.h).
  void ApplyStandardDefaults(int keepOptions);
  void ApplyRebarDefaults(int keepRebar);

  // --- Report output ---
  // Recomputes Chapters[i].Available from the data; Selected is not touched.
  void UpdateAvailableChapters();
  // Stores one report item into entry i; 0 (nothing stored) when i is outside 0..1999.
  int SetReportSection(int i, int chapter, int page, int code, int arg1, int arg2);

 private:
  void Modified();
  void Views();
  DocumentObserver* observer_;
};

}  // namespace vek
