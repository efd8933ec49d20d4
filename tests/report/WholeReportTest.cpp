// A whole report of a calculated three-cell box with approach slabs, four wing walls and the
// longitudinal part, produced without a window: every part is written, every chapter file
// holds what its installed routines wrote, and the sections still without a routine are
// named, not silently left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "WholeReportCase.h"
#include "platform/core/Files.h"
#include "report/ReportDispatch.h"
#include "report/ReportFiles.h"
#include "report/ReportRun.h"
#include "report/ReportSections.h"

namespace vek {
namespace {

struct RecordingHost : ReportRunHost {
  void ShowProgress(const std::string& text) override { progress.push_back(text); }
  void ShowMessage(const std::string& text, bool) override { messages.push_back(text); }
  std::vector<std::string> progress, messages;
};

// The items of kind queued by the list of the current settings, as (chapter, code); the
// record sheet is written whole (three cells: its fourth part is code 5).
std::vector<std::pair<int, int>> QueuedItems(DocumentCore& doc, int kind) {
  std::vector<std::pair<int, int>> items;
  if (kind == ReportKindRecordSheet) return {{1, 1}, {1, 2}, {1, 3}, {1, 5}};
  if (kind >= ReportKindWing0 && kind < ReportKindLongitudinal) ReportState.Wing = kind - 2;
  if (!BuildReportSections(doc, kind, kSelectionRun)) return items;
  for (int i = 0; i < doc.ReportSectionTable.Count; ++i)
    items.push_back({doc.ReportSectionTable.Entries[i].Chapter, doc.ReportSectionTable.Entries[i].Code});
  return items;
}

TEST(WholeReport, EveryPartOfACalculatedThreeCellBoxIsWrittenHeadless) {
  ClearReportSectionRoutines();
  InstallReportRoutines();
  DocumentCore doc;
  ASSERT_TRUE(test::SetUpWholeReportCase(doc));
  for (int ch = 1; ch <= kReportChapters; ++ch)
    EXPECT_EQ(doc.OutputSettings.Chapters[ch - 1].Available, 1) << BoxChapterTitle(ch);

  // What the run must report as missing: every queued section without a routine.  Which
  // chapter files must hold something: those with at least one item that has a routine.
  std::vector<MissingSection> expectedMissing;
  std::vector<bool> written;
  const int kinds[] = {ReportKindInputList, ReportKindBox, 2, 3, 4, 5, ReportKindLongitudinal,
                       ReportKindRecordSheet};
  for (int kind : kinds) {
    int chapter = -1;
    for (auto [ch, code] : QueuedItems(doc, kind)) {
      const bool newFile = written.empty() || (kind == ReportKindBox ? ch != chapter : chapter == -1);
      if (newFile) written.push_back(kind == ReportKindRecordSheet);  // the sheet's page line
      chapter = ch;
      if (GetReportSectionRoutine(kind, code)) {
        written.back() = true;
        continue;
      }
      const MissingSection m{kind, code};
      if (std::find(expectedMissing.begin(), expectedMissing.end(), m) == expectedMissing.end())
        expectedMissing.push_back(m);
    }
  }

  RecordingHost host;
  // The shipped resources as the program folder: the stock drawings and pictures the report names.
  const ReportRunResult r =
      RunReportOutput(doc, "/data/三連.dvs", "三連.dvs", std::string(VEK_SOURCE_DIR) + "/resources/", host);
  ASSERT_TRUE(r.Completed);
  EXPECT_TRUE(host.messages.empty());
  // The input listing, 19 box chapters, four wings, the longitudinal report, the record sheet.
  ASSERT_EQ(r.Files.size(), 26u);
  EXPECT_EQ(r.Files.front(), r.Folder + "INPUT.OUT");
  EXPECT_EQ(r.Files[19], r.Folder + "BOX_CHAP19.OUT");
  EXPECT_EQ(r.Files[24], r.Folder + "BOXTATE.OUT");
  EXPECT_EQ(r.Files.back(), r.Folder + "CHOSYO.OUT");
  EXPECT_EQ(host.progress.size(), 26u);
  EXPECT_EQ(host.progress[19], "浮き上がりの検討");
  EXPECT_EQ(r.JoinedReport, r.Folder + "三連.out");
  EXPECT_EQ(r.Missing, expectedMissing);

  // A chapter file whose sections all have routines is not empty; the joined report holds
  // every file.
  std::string joined;
  ASSERT_TRUE(ReadFile(r.JoinedReport, joined));
  for (const std::string& f : r.Files) {
    std::string bytes;
    ASSERT_TRUE(ReadFile(f, bytes)) << f;
    EXPECT_NE(joined.find(bytes), std::string::npos) << f;
  }
  ASSERT_EQ(written.size(), r.Files.size());
  for (size_t i = 0; i < r.Files.size(); ++i) {
    std::string bytes;
    ReadFile(r.Files[i], bytes);
    if (written[i]) { EXPECT_FALSE(bytes.empty()) << r.Files[i] << " has routines but is empty"; }
  }
  if (!expectedMissing.empty()) {
    std::string list;
    for (const MissingSection& m : expectedMissing)
      list += " " + std::to_string(m.Kind) + ":" + std::to_string(m.Code);
    std::printf("Sections without a routine yet (kind:code):%s\n", list.c_str());
  }
  RemoveFolder(r.Folder);
}

}  // namespace
}  // namespace vek
