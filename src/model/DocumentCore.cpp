/*
 * Implements the document core: each invalidation marks the document modified through the
 * observer, then clears result flags and redraws as its argument asks. The full reset passes plain
 * function-pointer hooks to the input reset, and these reach this document only through a
 * file-level pointer set for the duration of the call. Start-up builds the default tables in, then
 * reads the working files or their shipped copies over them.
 */
#include "model/DocumentCore.h"

#include <cstring>

#include "model/ApproachSlab.h"
#include "model/DefaultsFiles.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/ResetInput.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"

namespace vek {

namespace {

// The document whose tables the reset hooks apply (set for the duration of ResetAllInput).
DocumentCore* gResetting = nullptr;

// Returns 0 and applies nothing when no document is resetting or its tables are not ready.
int ApplyStandardHook() {
  if (!gResetting || !gResetting->Defaults.StandardTablesReady) return 0;
  gResetting->ApplyStandardDefaults(0);
  return 1;
}

int ApplyRebarHook() {
  if (!gResetting || !gResetting->Defaults.RebarTablesReady) return 0;
  gResetting->ApplyRebarDefaults(0);
  return 1;
}

}  // namespace

DocumentCore::DocumentCore(DocumentObserver* observer) : observer_(observer) {
  ResetOutputSettings();
  std::memset(&ReportSectionTable, 0, sizeof ReportSectionTable);
  ClearStandardDefaults(Defaults);
}

DocumentCore::~DocumentCore() {
  // Clears the pointer so a later hook cannot reach a destroyed document.
  if (gResetting == this) gResetting = nullptr;
}

void DocumentCore::Modified() {
  if (observer_) observer_->SetModified();
}

void DocumentCore::Views() {
  if (observer_) observer_->UpdateViews();
}

void DocumentCore::InvalidateAllResults(int keep) {
  Modified();
  // A non-zero keep only marks the document modified.
  if (keep != 0) return;
  ResultFlags.BoxResultsValid = 0;
  ResultFlags.WingResultsValid = 0;
  ResultFlags.LongitudinalResultsValid = 0;
  Views();
}

void DocumentCore::InvalidateBoxResults(int kind) {
  Modified();
  // BoxChangeModifiedOnly and any other kind leave the flags and views alone.
  if (kind == BoxChangeResults) {
    ResultFlags.BoxResultsValid = 0;
    Views();
  } else if (kind == BoxChangeWithLongitudinal) {
    ResultFlags.LongitudinalResultsValid = 0;
    ResultFlags.BoxResultsValid = 0;
    Views();
  }
}

void DocumentCore::InvalidateWingResults(int keep) {
  Modified();
  if (keep != 0) return;
  ResultFlags.WingResultsValid = 0;
  Views();
}

void DocumentCore::InvalidateLongitudinalResults(int keep) {
  Modified();
  if (keep != 0) return;
  ResultFlags.LongitudinalResultsValid = 0;
  Views();
}

void DocumentCore::NotifyDataChanged(int keep) {
  Modified();
  if (keep == 0) Views();
}

void ResetOutputSettings(OutputSettingsRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  // A new document has the approach-slab and uplift chapters available and selected.
  for (int c : {ChapterApproachSlab, ChapterUplift}) {
    rec.Chapters[c].Available = 1;
    rec.Chapters[c].Selected = 1;
  }
  rec.ChapterTail = 1;
  for (int p : {0, 2, 6}) rec.PageSettings[p] = 1;
}

void DocumentCore::ResetOutputSettings() { vek::ResetOutputSettings(OutputSettings); }

void DocumentCore::ResetAllInput(int allowedUnits) {
  static const StandardDefaultsHooks kHooks = {&ApplyStandardHook, &ApplyRebarHook};
  // The previous pointer is saved and restored so a nested reset returns control to the outer
  // document.
  DocumentCore* const outer = gResetting;
  gResetting = this;
  vek::ResetAllInput(allowedUnits, &kHooks);
  gResetting = outer;
  ResetOutputSettings();
}

void DocumentCore::LoadDefaultTables(const char* folder, int* standardResult, int* rebarResult,
                                     std::vector<DefaultsFileDamage>* damaged) {
  // Built-in tables go in first, so every field the files lack keeps its built-in value.
  InitStandardDefaults(Defaults);
  InitStandardTables(Defaults);
  const std::string_view dir = folder ? std::string_view(folder) : std::string_view();
  // A program folder without its working files (a first start) or with a damaged one starts
  // from the copy shipped with the program, as the factory reset would make it; the damaged
  // file itself is left for the user.
  DefaultsFileDamage damage;
  const int a = ReadDefaultsFile(Defaults.Tables, dir, &damage);
  // The damage is pushed as a copy before the rebar read reuses the same variable.
  if (a == DefaultsFileDamaged && damaged) damaged->push_back(damage);
  // The shipped copy's result is not checked; when it fails too, the tables keep what they held.
  if (a != DefaultsFileRead) ReadShippedDefaultsFile(Defaults.Tables, false, dir);
  const int b = ReadRebarDefaultsFile(Defaults.Tables, dir, &damage);
  if (b == DefaultsFileDamaged && damaged) damaged->push_back(damage);
  if (b != DefaultsFileRead) ReadShippedDefaultsFile(Defaults.Tables, true, dir);
  // Runs after both reads, so rows from either file get built-in anchorage lengths.
  FillUnsetAnchorLengths(Defaults);
  if (standardResult) *standardResult = a;
  if (rebarResult) *rebarResult = b;
}

void DocumentCore::ApplyStandardDefaults(int keepOptions) {
  vek::ApplyStandardDefaults(Defaults, keepOptions);
}

void DocumentCore::ApplyRebarDefaults(int keepRebar) { vek::ApplyRebarDefaults(Defaults, keepRebar); }

void DocumentCore::UpdateAvailableChapters() {
  ReportChapterFlags* ch = OutputSettings.Chapters;
  // Every chapter starts available; the rules below only switch chapters off or set them from the
  // data.
  for (int i = 0; i < kReportChapters; ++i) ch[i].Available = 1;

  ch[ChapterDeadLoad].Available = IsUnitLoadUsed(0);
  ch[ChapterDeadLoadBuoyancy].Available = IsUnitLoadUsed(1);
  ch[ChapterArbDeadLoad].Available =
      (IsUnitLoadUsed(2) && HasArbDeadLoad(0)) || (IsUnitLoadUsed(3) && HasArbDeadLoad(1));
  int live = 0;
  for (int k = 0; k < kLiveLoadCaseCount && !live; ++k) {
    // The loop stops at the first live-load case that is used and has a live load.
    live = IsUnitLoadUsed(6 + k) && HasLiveLoad(k, 1);
  }
  ch[ChapterArbLiveLoad].Available = live;
  int water = 0;
  for (int k = 0; k < kInnerWaterCases && !water; ++k) {
    water = IsUnitLoadUsed(13 + k) && HasInnerWater(k);
  }
  ch[ChapterInnerWater].Available = water;
  if (GetSupportType() != 0) {
    ch[ChapterSlabReaction].Available = 0;
    ch[ChapterGroundReaction].Available = 0;
  }
  if (StirrupCond.StirrupCalc == 0) ch[ChapterStirrup].Available = 0;
  // While StressCheckPending is set, the section-check, stirrup and anchorage chapters are off,
  // whatever the stirrup switch says.
  if (ResultFlags.StressCheckPending) {
    ch[ChapterSectionCheck].Available = 0;
    ch[ChapterStirrup].Available = 0;
    ch[ChapterAnchorage].Available = 0;
  }
  // The bearing check belongs to a direct foundation: on springs or piles there is no
  // footing pressure to check, whatever the bearing switch says.
  if (DirectFound.BearingCheck == 0 || GetSupportType() != 0) ch[ChapterBearing].Available = 0;
  int slab = 0;
  // Available only when approach slabs are on and at least one slab is present and designed.
  if (DesignCond.ApproachSlabOn == 1) {
    for (const ApproachSlabRecord& a : ApproachSlab) {
      if (a.Present == 1 && a.DesignSlab == 1) slab = 1;
    }
  }
  ch[ChapterApproachSlab].Available = slab;
  if (DesignCond.UpliftCheck == 0) ch[ChapterUplift].Available = 0;
}

int DocumentCore::SetReportSection(int i, int chapter, int page, int code, int arg1, int arg2) {
  // Count is not changed here; an index outside the table stores nothing.
  if (i < 0 || i >= kReportSectionMax) return 0;
  ReportSectionTable.Entries[i] = {chapter, page, code, arg1, arg2};
  return 1;
}

}  // namespace vek
