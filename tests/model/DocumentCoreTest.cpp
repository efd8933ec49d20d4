#include "model/DocumentCore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/ApproachSlab.h"
#include "model/DefaultsFiles.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/TestFolder.h"
#include "platform/core/Files.h"

using namespace vek;

namespace {

class RecordingObserver : public DocumentObserver {
 public:
  void SetModified() override { ++modified; }
  void UpdateViews() override { ++updates; }
  int modified = 0;
  int updates = 0;
};

class DocumentCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllInput(2);
    doc = std::make_unique<DocumentCore>(&observer);
  }
  void TearDown() override { ResetAllInput(2); }
  void AllValid() {
    ResultFlags.BoxResultsValid = 1;
    ResultFlags.WingResultsValid = 1;
    ResultFlags.LongitudinalResultsValid = 1;
  }

  RecordingObserver observer;
  std::unique_ptr<DocumentCore> doc;
};

TEST_F(DocumentCoreTest, InvalidationClearsTheRightFlags) {
  enum Op { All, Box, Wing, Long, Notify };
  struct Row {
    const char* what;
    Op op;
    int arg;
    int box, wing, lon;  // flags afterwards (all 1 before)
    int updates;
  } rows[] = {
      {"all", All, 0, 0, 0, 0, 1},
      {"all, kept", All, 1, 1, 1, 1, 0},
      {"box", Box, 0, 0, 1, 1, 1},
      {"box, modified only", Box, 1, 1, 1, 1, 0},
      {"box and longitudinal", Box, 2, 0, 1, 0, 1},
      {"box, unknown kind", Box, 7, 1, 1, 1, 0},
      {"wing", Wing, 0, 1, 0, 1, 1},
      {"wing, kept", Wing, 1, 1, 1, 1, 0},
      {"longitudinal", Long, 0, 1, 1, 0, 1},
      {"longitudinal, kept", Long, 1, 1, 1, 1, 0},
      {"notify", Notify, 0, 1, 1, 1, 1},
      {"notify, kept", Notify, 1, 1, 1, 1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    AllValid();
    ResultFlags.StressCheckPending = 1;
    observer = RecordingObserver();
    switch (r.op) {
      case All: doc->InvalidateAllResults(r.arg); break;
      case Box: doc->InvalidateBoxResults(r.arg); break;
      case Wing: doc->InvalidateWingResults(r.arg); break;
      case Long: doc->InvalidateLongitudinalResults(r.arg); break;
      case Notify: doc->NotifyDataChanged(r.arg); break;
    }
    EXPECT_EQ(observer.modified, 1);
    EXPECT_EQ(observer.updates, r.updates);
    EXPECT_EQ(ResultFlags.BoxResultsValid, r.box);
    EXPECT_EQ(ResultFlags.WingResultsValid, r.wing);
    EXPECT_EQ(ResultFlags.LongitudinalResultsValid, r.lon);
    EXPECT_EQ(ResultFlags.StressCheckPending, 1);  // never touched by invalidation
  }
  DocumentCore silent;  // no observer: the flags still drop
  AllValid();
  silent.InvalidateAllResults(0);
  EXPECT_EQ(ResultFlags.BoxResultsValid, 0);
}

TEST_F(DocumentCoreTest, ResetUsesTheTablesOfTheCurrentStandard) {
  doc->LoadDefaultTables(test::TestFolder().path().c_str());  // no files: built in
  ASSERT_EQ(doc->Defaults.StandardTablesReady, 1);
  ASSERT_EQ(doc->Defaults.RebarTablesReady, 1);
  const int s = DesignCond.BodyStandard;
  doc->Defaults.Tables.OptD[s].TLoadKind = 5;
  doc->Defaults.Tables.CndC[s].ShearMethod = 2;
  doc->Defaults.Tables.Stirrup[s].StirrupPitch[0] = 99.0;
  doc->Defaults.Tables.Rebar[s].CoverHaunch = 123.0;
  doc->OutputSettings.Chapters[3].Selected = 1;
  doc->ResetAllInput(2);
  EXPECT_EQ(optD.TLoadKind, 5);
  EXPECT_EQ(cndC.ShearMethod, 2);
  EXPECT_EQ(RebarArrange.CoverHaunch, 123.0);
  EXPECT_EQ(StirrupCond.StirrupPitch[0], 125.0);  // the built-in stirrup settings win
  for (int c = 0; c < kReportChapters; ++c) {
    EXPECT_EQ(doc->OutputSettings.Chapters[c].Selected, c >= 17 ? 1 : 0) << c;
  }
  EXPECT_EQ(doc->OutputSettings.ChapterTail, 1);
  const int pages[kPageSettings] = {1, 0, 1, 0, 0, 0, 1};
  EXPECT_EQ(0, std::memcmp(doc->OutputSettings.PageSettings, pages, sizeof pages));

  // Tables not ready: the built-in initialisers.
  DocumentCore fresh;
  fresh.ResetAllInput(2);
  EXPECT_EQ(optD.TLoadKind, 0);
  EXPECT_EQ(cndC.ShearMethod, 0);
}

TEST_F(DocumentCoreTest, ApplyStandardDefaultsCanKeepTheOptions) {
  doc->LoadDefaultTables(test::TestFolder().path().c_str());
  DesignCond.BodyStandard = StandardNexco;
  doc->Defaults.Tables.OptD[StandardNexco].TLoadKind = 4;
  doc->Defaults.Tables.CndC[StandardNexco].IncreaseMethod = 2;
  doc->Defaults.Tables.Stirrup[StandardNexco].StirrupCalc = 1;
  optD.TLoadKind = 6;
  doc->ApplyStandardDefaults(1);
  EXPECT_EQ(optD.TLoadKind, 6);
  EXPECT_EQ(cndC.IncreaseMethod, 2);
  EXPECT_EQ(StirrupCond.StirrupCalc, 1);
  doc->ApplyStandardDefaults(0);
  EXPECT_EQ(optD.TLoadKind, 4);
}

TEST_F(DocumentCoreTest, StartUpTablesFromFilesOrBuiltIn) {
  test::TestFolder folder;
  int a = -1, b = -1;
  doc->LoadDefaultTables(folder.path().c_str(), &a, &b);
  EXPECT_EQ(a, DefaultsFileMissing);
  EXPECT_EQ(b, DefaultsFileMissing);
  const auto builtIn = std::make_unique<StandardDefaultTablesRecord>(doc->Defaults.Tables);

  // A damaged file keeps the built-in tables.
  ASSERT_TRUE(WriteFile(folder.file(kDefaultsFileName), "garbage\r\n"));
  ASSERT_TRUE(WriteFile(folder.file(kRebarDefaultsFileName), "name\r\n   70\r\n"));
  DocumentCore other;
  other.LoadDefaultTables(folder.path().c_str(), &a, &b);
  EXPECT_EQ(a, DefaultsFileDamaged);
  EXPECT_EQ(b, DefaultsFileDamaged);
  EXPECT_EQ(0, std::memcmp(builtIn.get(), &other.Defaults.Tables, sizeof *builtIn));

  // A file that ends after its first block: the fields it lacks keep the built-in values.
  auto lines = DefaultsFileLines(*builtIn);
  lines[5] = "    0     3     1     0     0     1     0     0 100.0     0     0";  // T-load kind 3
  lines.resize(40);
  ASSERT_EQ(WriteTextLines(folder.file(kDefaultsFileName), lines), 1);
  DocumentCore third;
  third.LoadDefaultTables(folder.path().c_str(), &a, &b);
  EXPECT_EQ(a, DefaultsFileRead);
  EXPECT_EQ(third.Defaults.Tables.OptD[0].TLoadKind, 3);
  EXPECT_EQ(third.Defaults.Tables.OptD[2].ShearAllCases, builtIn->OptD[2].ShearAllCases);
  EXPECT_EQ(third.Defaults.Tables.CndC[4].ShearHaunch, builtIn->CndC[4].ShearHaunch);
}

// Anchorage lengths of D6 ... D51 (D29 counted as 28 mm) as multiples of the bar diameter.
std::vector<double> TimesDiameter(double k) {
  std::vector<double> v;
  for (double phi : {6, 10, 13, 16, 19, 22, 25, 28, 32, 35, 38, 41, 51}) v.push_back(k * phi);
  return v;
}
std::vector<double> Lengths(const double* a) { return std::vector<double>(a, a + kAnchorBarSizes); }

// The default tables of a first start must never carry anchorage lengths of 0, though no design
// exists yet when they are made and the working allowables are still zero.  By hand, with
// sigma_sa' = 200 N/mm2 and the bond stress of a new design's strength column (1.4 N/mm2):
// 200 / (4 x 1.4) = 35.7, raised to 40 diameters; 標準設計 raises each length to the next
// 10 mm instead (D6: 214.3 -> 220, D51: 1821.4 -> 1830).
TEST_F(DocumentCoreTest, DefaultTablesTakeAnchorageLengthsFromEachStandardsAllowables) {
  std::memset(&AllowStress, 0, sizeof AllowStress);  // as at start-up: no design yet
  test::TestFolder empty;
  doc->LoadDefaultTables(empty.path().c_str());
  const auto& rebar = doc->Defaults.Tables.Rebar;
  for (int s : {StandardH11, StandardNexco, StandardUser, StandardH21}) {
    EXPECT_EQ(Lengths(rebar[s].AnchorLen), TimesDiameter(40.0)) << s;
  }
  EXPECT_EQ(rebar[StandardTypical].AnchorLen[0], 220.0);
  EXPECT_EQ(rebar[StandardTypical].AnchorLen[12], 1830.0);
  EXPECT_EQ(AllowStress.SigSaLap, 0.0);  // the working record is left as it was

  // A new design of the current standard (H11) takes them.
  doc->ResetAllInput(2);
  EXPECT_EQ(Lengths(RebarArrange.AnchorLen), TimesDiameter(40.0));
}

TEST_F(DocumentCoreTest, AFolderWithOnlyTheShippedCopiesStartsFromThem) {
  test::TestFolder folder;
  for (const char* name : {kDefaultsOrgFileName, kRebarDefaultsOrgFileName}) {
    std::string bytes;
    ASSERT_TRUE(ReadFile(std::string(VEK_SOURCE_DIR) + "/resources/" + name, bytes)) << name;
    ASSERT_TRUE(WriteFile(folder.file(name), bytes));
  }
  // What the shipped copies give read over the built-in tables.
  auto built = std::make_unique<StandardDefaults>();
  ClearStandardDefaults(*built);
  InitStandardDefaults(*built);
  InitStandardTables(*built);
  StandardDefaultTablesRecord& shipped = built->Tables;
  ASSERT_EQ(ReadShippedDefaultsFile(shipped, false, folder.path()), DefaultsFileRead);
  ASSERT_EQ(ReadShippedDefaultsFile(shipped, true, folder.path()), DefaultsFileRead);
  // The shipped rebar table: 40 diameters for H11, 220 ... 2040 mm rounded to 10 mm for 標準設計.
  EXPECT_EQ(Lengths(shipped.Rebar[StandardH11].AnchorLen), TimesDiameter(40.0));
  EXPECT_EQ(shipped.Rebar[StandardTypical].AnchorLen[0], 220.0);

  int a = -1, b = -1;
  doc->LoadDefaultTables(folder.path().c_str(), &a, &b);
  EXPECT_EQ(a, DefaultsFileMissing);  // the working files are still missing ...
  EXPECT_EQ(b, DefaultsFileMissing);
  EXPECT_EQ(0, std::memcmp(&shipped, &doc->Defaults.Tables, sizeof shipped));  // ... the copies read

  // A damaged working file also falls back to the shipped copy.
  ASSERT_TRUE(WriteFile(folder.file(kRebarDefaultsFileName), "name\r\n   70\r\n"));
  DocumentCore other;
  other.LoadDefaultTables(folder.path().c_str(), &a, &b);
  EXPECT_EQ(b, DefaultsFileDamaged);
  EXPECT_EQ(0, std::memcmp(shipped.Rebar, other.Defaults.Tables.Rebar, sizeof shipped.Rebar));
}

// A rebar defaults file saved while the lengths were unset holds 0 for every bar: such a row
// takes the lengths of its standard, a row with lengths of its own keeps them.
TEST_F(DocumentCoreTest, ARebarRowSavedWithoutAnchorageLengthsTakesThemFromItsAllowables) {
  test::TestFolder folder;
  StandardDefaults d;
  ClearStandardDefaults(d);
  InitStandardTables(d);
  for (double& l : d.Tables.Rebar[StandardH11].AnchorLen) l = 0.0;
  d.Tables.Rebar[StandardNexco].AnchorLen[3] = 777.0;
  ASSERT_EQ(WriteRebarDefaultsFile(d.Tables, folder.path()), 1);
  doc->LoadDefaultTables(folder.path().c_str());
  EXPECT_EQ(Lengths(doc->Defaults.Tables.Rebar[StandardH11].AnchorLen), TimesDiameter(40.0));
  EXPECT_EQ(doc->Defaults.Tables.Rebar[StandardNexco].AnchorLen[3], 777.0);
}

TEST_F(DocumentCoreTest, AvailableChaptersFollowTheData) {
  LoadCase.CaseCount = 1;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  LoadCase.UnitSel[0][0] = 1;   // dead load
  LoadCase.UnitSel[0][3] = 1;   // arbitrary dead load 2 ...
  ArbDeadLoad[1].Count = 1;     // ... holding a load
  LoadCase.UnitSel[0][8] = 1;   // live load case 2 ...
  LiveLoad[2].SurchargeV = 10.0;  // ... with a surcharge only
  LoadCase.UnitSel[0][14] = 1;  // inner water 2, but no level
  DesignCond.SupportType = 1;
  StirrupCond.StirrupCalc = 1;
  DirectFound.BearingCheck = 0;
  DesignCond.ApproachSlabOn = 1;
  ApproachSlab[0].Present = 1;
  ApproachSlab[0].DesignSlab = 0;
  ApproachSlab[1].Present = 1;
  ApproachSlab[1].DesignSlab = 1;
  DesignCond.UpliftCheck = 0;
  ResultFlags.BoxResultsValid = 1;
  ResultFlags.StressCheckPending = 1;
  for (auto& c : doc->OutputSettings.Chapters) c.Selected = 1;

  doc->UpdateAvailableChapters();
  //                     0  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18
  const int want[19] = {1, 1, 1, 0, 1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0};
  for (int c = 0; c < kReportChapters; ++c) {
    EXPECT_EQ(doc->OutputSettings.Chapters[c].Available, want[c]) << c;
    EXPECT_EQ(doc->OutputSettings.Chapters[c].Selected, 1) << c;
  }

  ResultFlags.StressCheckPending = 0;
  ApproachSlab[1].DesignSlab = 0;
  DesignCond.SupportType = 0;
  doc->UpdateAvailableChapters();
  EXPECT_EQ(doc->OutputSettings.Chapters[ChapterSectionCheck].Available, 1);
  EXPECT_EQ(doc->OutputSettings.Chapters[ChapterStirrup].Available, 1);
  EXPECT_EQ(doc->OutputSettings.Chapters[ChapterSlabReaction].Available, 1);
  EXPECT_EQ(doc->OutputSettings.Chapters[ChapterApproachSlab].Available, 0);

  // The bearing chapter needs the bearing switch and a direct foundation.
  const struct {
    int support, bearing, available;
  } bearingCases[] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 1}, {1, 1, 0}, {2, 2, 0}};
  for (const auto& c : bearingCases) {
    DesignCond.SupportType = c.support;
    DirectFound.BearingCheck = c.bearing;
    doc->UpdateAvailableChapters();
    EXPECT_EQ(doc->OutputSettings.Chapters[ChapterBearing].Available, c.available)
        << "support " << c.support << ", bearing " << c.bearing;
  }
}

TEST_F(DocumentCoreTest, ReportSectionsStayInsideTheTable) {
  EXPECT_EQ(doc->SetReportSection(1999, 1, 2, 3, 4, 5), 1);
  EXPECT_EQ(doc->ReportSectionTable.Entries[1999].Arg2, 5);
  EXPECT_EQ(doc->SetReportSection(2000, 1, 2, 3, 4, 5), 0);
  EXPECT_EQ(doc->SetReportSection(-1, 1, 2, 3, 4, 5), 0);
}

}  // namespace
