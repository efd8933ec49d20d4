// The report-item lists: every expected list below is written by hand from the chapter
// rules (items, their pages and arguments), not taken from the builder.
#include "report/ReportSections.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "calc/design/ShearCheck.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/ResetInput.h"
#include "model/WingRecords.h"
#include "report/ReportDispatch.h"

namespace vek {
namespace {

struct Item {
  int chapter, page, code, arg1, arg2;
  bool operator==(const Item&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Item& i) {
  return os << "{" << i.chapter << ", " << i.page << ", " << i.code << ", " << i.arg1 << ", "
            << i.arg2 << "}";
}

using Items = std::vector<Item>;

class ReportSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetAllInput(2);
    std::memset(ArbLoadCount, 0, sizeof ArbLoadCount);
    std::memset(SlabReaction, 0, sizeof SlabReaction);
    std::memset(GroundReaction, 0, sizeof GroundReaction);
    ReportState = {};
    SetReportSectionCapacity(0);
    for (auto& ch : doc.OutputSettings.Chapters) ch = {0, 0};
  }
  void TearDown() override { SetReportSectionCapacity(0); }

  // Makes only the given box chapters available (and selected).
  void Chapters(std::initializer_list<int> chapters, bool selected = true) {
    for (int ch : chapters) doc.OutputSettings.Chapters[ch - 1] = {1, selected ? 1 : 0};
  }
  // Load cases 0..n-1, each selecting unit load 0 only.
  void LoadCases(int n) { LoadCase.CaseCount = n; }

  Items Build(int kind, int selection = kSelectionRun) {
    Items items;
    if (!BuildReportSections(doc, kind, selection, &info)) return items;
    for (int i = 0; i < doc.ReportSectionTable.Count; ++i) {
      const ReportSectionEntry& e = doc.ReportSectionTable.Entries[i];
      items.push_back({e.Chapter, e.Page, e.Code, e.Arg1, e.Arg2});
    }
    EXPECT_EQ(ReportState.SectionCount, doc.ReportSectionTable.Count);
    return items;
  }

  DocumentCore doc;
  ReportListInfo info;
};

constexpr int P(int low, int high) { return low + 65536 * high; }

TEST_F(ReportSectionsTest, OnlySelectedChaptersTakeRunningNumbers) {
  // Chapters 5 and 9 selected, chapter 1 available but not selected; one cell.
  doc.OutputSettings.BoxPart = 2;
  Chapters({1}, false);
  Chapters({5, 9});
  LoadCase.UnitSel[0][2] = 1;  // arbitrary dead-load set 0 in use
  ArbDeadLoad[0].Count = 3;
  ArbLoadCount[0][0] = 1;  // members 0, 2 and 3 carry loads of set 0
  ArbLoadCount[2][0] = 1;
  ArbLoadCount[3][0] = 2;
  const Items want = {
      {1, 1, 13, 0, 0},
      {1, 2, 14, 0, P(0, 0)}, {1, 2, 14, 0, P(2, 1)},  // two member items per page
      {1, 3, 14, 0, P(3, 2)},                           // odd last one ends its page
      {2, 4, 82, 0, 0},
      {2, 5, 20, 0, 0}, {2, 5, 21, 0, 0},  // one cell: 21 on the page of 20
  };
  EXPECT_EQ(Build(ReportKindBox), want);
  EXPECT_EQ(ReportState.NextPage, 6);
  EXPECT_EQ(info.BoxChapterOf[1], 5);
  EXPECT_EQ(info.BoxChapterOf[2], 9);
  EXPECT_EQ(BoxChapterTitle(info.BoxChapterOf[1]), "任意死荷重の荷重計算");
  EXPECT_EQ(BoxChapterTitle(info.BoxChapterOf[2]), "使用鉄筋");

  // All-items mode writes every available chapter, selected or not.
  doc.OutputSettings.BoxPart = 1;
  const Items all = Build(ReportKindBox);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), (Item{1, 1, 1, 0, 0}));
  EXPECT_EQ(info.BoxChapterOf[3], 9);
}

TEST_F(ReportSectionsTest, RebarChapterByCellCount) {
  Chapters({9});
  struct Case { int cells; Items want; };
  const Case cases[] = {
      {1, {{1, 1, 82, 0, 0}, {1, 2, 20, 0, 0}, {1, 2, 21, 0, 0}}},
      {2, {{1, 1, 82, 0, 0}, {1, 2, 20, 0, 0}, {1, 3, 21, 0, 0}}},
      {3, {{1, 1, 82, 0, 0}, {1, 2, 20, 0, 0}, {1, 3, 21, 0, 0}}},
  };
  for (const Case& c : cases) {
    DesignCond.CellCount = c.cells;
    EXPECT_EQ(Build(ReportKindBoxAll), c.want) << c.cells << " cells";
  }
}

TEST_F(ReportSectionsTest, DeadLoadChaptersQueueTheApproachSlabItemsOnce) {
  DesignCond.ApproachSlabOn = 1;
  ApproachSlab[1].SeatWeight = 1;
  ApproachSlab[0].SeatWeight = 0;
  Chapters({3, 4});
  const Items both = {
      {1, 1, 40, 0, 0}, {1, 2, 7, 0, 0}, {1, 3, 8, 0, 0}, {1, 4, 9, 0, 0},
      {1, 5, 50, 0, 0}, {1, 6, 51, 0, 0},
      {2, 7, 40, 1, 0}, {2, 8, 7, 1, 0}, {2, 9, 8, 1, 0},
      {2, 10, 31, 1, 0}, {2, 10, 32, 1, 0},  // 32 on the page of 31 (standard 0)
      {2, 11, 33, 1, 0},
  };
  EXPECT_EQ(Build(ReportKindBoxAll), both);

  // Chapter 4 alone repeats them; under design standard 2 item 31 has its own page.
  doc.OutputSettings.Chapters[2] = {0, 0};
  DesignCond.BodyStandard = 2;
  DesignCond.SiloPressureOn = 1;
  const Items alone = {
      {1, 1, 40, 1, 0}, {1, 2, 7, 1, 0}, {1, 3, 8, 1, 0},
      {1, 4, 31, 1, 0}, {1, 5, 32, 1, 0}, {1, 6, 33, 1, 0},
      {1, 7, 50, 1, 0}, {1, 8, 51, 1, 0},
  };
  EXPECT_EQ(Build(ReportKindBoxAll), alone);

  // Without seat weight, only 50; without approach slabs, neither.
  ApproachSlab[1].SeatWeight = 0;
  EXPECT_EQ(Build(ReportKindBoxAll).back(), (Item{1, 7, 50, 1, 0}));
  DesignCond.ApproachSlabOn = 0;
  EXPECT_EQ(Build(ReportKindBoxAll).back(), (Item{1, 6, 33, 1, 0}));
}

TEST_F(ReportSectionsTest, LiveLoadChapterPagesBySurchargeAndWheels) {
  Chapters({6});
  LoadCase.UnitSel[0][6] = 1;  // live-load case 0
  LoadCase.UnitSel[0][8] = 1;  // live-load case 2
  LiveLoad[0].SurchargeV = 10.0;  // surcharge only: l = 1, the four load items on one page
  LiveLoad[2].WheelCount = 2;     // wheel rows: l = 0, each item its own page
  LiveLoad[1].WheelCount = 1;     // not used by any load case
  const Items want = {
      {1, 1, 35, 0, 0},
      {1, 2, 36, 0, 1}, {1, 2, 37, 0, 1}, {1, 2, 38, 0, 1}, {1, 2, 39, 0, 1},
      {1, 3, 35, 2, 1},
      {1, 4, 36, 2, 0}, {1, 5, 37, 2, 0}, {1, 6, 38, 2, 0}, {1, 7, 39, 2, 0},
  };
  EXPECT_EQ(Build(ReportKindBoxAll), want);

  // With approach slabs: case 2 (wheel rows) gets 52; case 0 only when its surcharge acts on
  // the slabs and the surcharge beside the box counts.
  DesignCond.ApproachSlabOn = 1;
  Items slab = want;
  slab.push_back({1, 8, 52, 2, 0});
  EXPECT_EQ(Build(ReportKindBoxAll), slab);
  ApproachSlab[0].LiveCase[0] = 1;
  LiveLoad[0].SurchargeH = 5.0;
  slab.insert(slab.begin() + 5, {1, 3, 52, 0, 1});
  for (size_t i = 6; i < slab.size(); ++i) ++slab[i].page;
  EXPECT_EQ(Build(ReportKindBoxAll), slab);
}

TEST_F(ReportSectionsTest, CombinationChapterByLoadCaseCount) {
  Chapters({8});
  LoadCases(15);
  Items got = Build(ReportKindBoxAll);
  ASSERT_EQ(got.size(), 17u);
  EXPECT_EQ(got[0], (Item{1, 1, 10, 0, 0}));  // 15 cases: 10 on the page of 81
  EXPECT_EQ(got[1], (Item{1, 1, 81, 0, 0}));
  EXPECT_EQ(got[2], (Item{1, 3, 93, 0, 0}));  // a blank page count after 81
  EXPECT_EQ(got[3], (Item{1, 3, 93, 0, 1}));
  EXPECT_EQ(got[16], (Item{1, 10, 93, 0, 14}));
  EXPECT_EQ(ReportState.NextPage, 11);

  LoadCases(16);
  got = Build(ReportKindBoxAll);
  ASSERT_EQ(got.size(), 18u);
  EXPECT_EQ(got[0], (Item{1, 1, 10, 0, 0}));  // 16 cases: 10 has its own page
  EXPECT_EQ(got[1], (Item{1, 2, 81, 0, 0}));
  EXPECT_EQ(got[2], (Item{1, 4, 93, 0, 0}));
  EXPECT_EQ(got[17], (Item{1, 11, 93, 0, 15}));

  // Two earth-pressure cases (standard 2, no silo pressure), three load cases.
  DesignCond.BodyStandard = 2;
  LoadCases(3);
  const Items two = {
      {1, 1, 10, 0, 0}, {1, 1, 81, 0, 0},
      {1, 3, 93, 0, 0}, {1, 3, 93, 0, 1}, {1, 4, 93, 0, 2},
      {1, 5, 93, 1, 0}, {1, 5, 93, 1, 1}, {1, 6, 93, 1, 2},
  };
  EXPECT_EQ(Build(ReportKindBoxAll), two);
  EXPECT_EQ(ReportState.NextPage, 7);
}

TEST_F(ReportSectionsTest, ReactionChaptersSplitTheLoadTable) {
  Chapters({10, 11});
  LoadCases(2);
  SlabReaction[0][0].ItemCount = 4;
  SlabReaction[0][1].ItemCount = 0;
  GroundReaction[0][0].ItemCount = 30;  // n = 31: ranges 0-21 and 21-31
  GroundReaction[0][1].ItemCount = 20;  // n = 21: one range
  const Items want = {
      {1, 1, 11, 0, 0}, {1, 1, 12, 0, P(0, 5)},
      {1, 2, 11, 1, 0}, {1, 2, 12, 1, P(0, 1)},
      {2, 3, 53, 0, 0}, {2, 3, 59, 0, P(0, 21)}, {2, 4, 59, 0, P(21, 31)},
      {2, 5, 53, 1, 0}, {2, 5, 59, 1, P(0, 21)},
  };
  EXPECT_EQ(Build(ReportKindBoxAll), want);

  // 100 rows (n = 101): the third range ends at n; the second earth case adds 30 to Arg1.
  DesignCond.BodyStandard = 2;
  LoadCases(1);
  doc.OutputSettings.Chapters[9] = {0, 0};
  GroundReaction[0][0].ItemCount = 100;
  GroundReaction[1][0].ItemCount = 2;
  const Items ground = {
      {1, 1, 53, 0, 0}, {1, 1, 59, 0, P(0, 21)}, {1, 2, 59, 0, P(21, 67)},
      {1, 3, 59, 0, P(67, 101)},
      {1, 4, 53, 30, 0}, {1, 4, 59, 30, P(0, 3)},
  };
  EXPECT_EQ(Build(ReportKindBoxAll), ground);
}

TEST_F(ReportSectionsTest, SectionCheckChapterByCellsAndMethods) {
  Chapters({14});
  struct Case {
    const char* name;
    int cells, bendType, silo, minRebar, increase, design;  // cndC.IncreaseMethod, ShearMethod
    int sw[4];
    Items want;
  };
  const Case cases[] = {
      {"one cell, member ends", 1, 0, 0, 0, 0, 0, {1, 0, 0, 0},
       {{1, 1, 70, 1, 1}, {1, 2, 30, 0, 0}}},
      {"one cell, diagonals", 1, 1, 0, 0, 0, 0, {1, 0, 0, 0},
       {{1, 1, 70, 1, 1}, {1, 1, 29, 0, 0}, {1, 2, 30, 0, 0}}},
      {"two cells: the walls' table on the page where the slabs' ends", 2, 0, 0, 0, 0, 0, {1, 0, 0, 0},
       {{1, 1, 70, 1, 2}, {1, 1, 70, 2, 2}, {1, 2, 30, 0, 0}}},
      {"two cells, silo: the wall table stays", 2, 1, 1, 0, 0, 0, {1, 0, 0, 0},
       {{1, 1, 70, 1, 2}, {1, 1, 70, 2, 2}, {1, 1, 29, 0, 0}, {1, 2, 30, 0, 0}}},
      {"one cell, shear kind 3", 1, 0, 0, 0, 1, 0, {1, 1, 0, 0},
       {{1, 1, 70, 1, 1}, {1, 2, 30, 0, 0},
        {1, 3, 54, 0, 0}, {1, 3, 55, 0, 0}, {1, 4, 56, 0, 0}}},
      {"one cell, shear kind 1", 1, 0, 0, 0, 1, 0, {1, 0, 0, 0},
       {{1, 1, 70, 1, 1}, {1, 2, 30, 0, 0},
        {1, 3, 54, 0, 0}, {1, 3, 55, 0, 0}, {1, 3, 56, 0, 0}}},
      {"two cells, shear kind 1", 2, 0, 0, 0, 1, 0, {1, 0, 0, 0},
       {{1, 1, 70, 1, 2}, {1, 1, 70, 2, 2}, {1, 2, 30, 0, 0},
        {1, 3, 54, 0, 0}, {1, 3, 55, 0, 0}, {1, 3, 56, 0, 0}}},
      {"two cells, shear kind 2", 2, 0, 0, 0, 1, 0, {0, 1, 0, 0},
       {{1, 1, 70, 1, 2}, {1, 1, 70, 2, 2}, {1, 2, 30, 0, 0},
        {1, 3, 54, 0, 0}, {1, 3, 55, 0, 0}, {1, 4, 56, 0, 0}}},
      {"three cells, everything", 3, 1, 0, 1, 1, 0, {1, 0, 0, 1},
       {{1, 1, 70, 1, 3}, {1, 1, 70, 2, 3}, {1, 1, 29, 0, 0}, {1, 2, 71, 0, 0},
        {1, 3, 30, 0, 0}, {1, 4, 54, 0, 0}, {1, 5, 55, 0, 0}, {1, 6, 56, 0, 0}}},
      {"three cells, shear kind 1", 3, 0, 0, 0, 1, 0, {1, 0, 0, 0},
       {{1, 1, 70, 1, 3}, {1, 1, 70, 2, 3}, {1, 2, 30, 0, 0},
        {1, 3, 54, 0, 0}, {1, 3, 55, 0, 0}, {1, 4, 56, 0, 0}}},
      {"design method 2 (tau_a1 alone): no shear items", 1, 0, 0, 0, 1, 2, {1, 0, 0, 0},
       {{1, 1, 70, 1, 1}, {1, 2, 30, 0, 0}}},
      {"guideline 1999 increase: no shear items", 1, 0, 0, 0, 0, 0, {1, 0, 0, 0},
       {{1, 1, 70, 1, 1}, {1, 2, 30, 0, 0}}},
      {"guideline 1999 increase with stirrups: no shear items", 1, 0, 0, 0, 0, 1, {1, 0, 0, 0},
       {{1, 1, 70, 1, 1}, {1, 2, 30, 0, 0}}},
      {"NEXCO 1992 increase (CN): shear items", 1, 0, 0, 0, 2, 0, {1, 0, 0, 0},
       {{1, 1, 70, 1, 1}, {1, 2, 30, 0, 0},
        {1, 3, 54, 0, 0}, {1, 3, 55, 0, 0}, {1, 3, 56, 0, 0}}},
      {"guideline 2009 increase with stirrups: shear items", 1, 0, 0, 0, 3, 1, {1, 0, 0, 0},
       {{1, 1, 70, 1, 1}, {1, 2, 30, 0, 0},
        {1, 3, 54, 0, 0}, {1, 3, 55, 0, 0}, {1, 3, 56, 0, 0}}},
      {"guideline 2009 increase, tau_a1 alone: no shear items", 1, 0, 0, 0, 3, 2, {1, 0, 0, 0},
       {{1, 1, 70, 1, 1}, {1, 2, 30, 0, 0}}},
  };
  for (const Case& c : cases) {
    DesignCond.CellCount = c.cells;
    DesignCond.SiloPressureOn = c.silo;
    DesignCond.MinRebarCheck = c.minRebar;
    DesignCond.MaxRebarCheck = 0;
    cndC.BendPosType = c.bendType;
    cndC.IncreaseMethod = c.increase;
    cndC.ShearMethod = c.design;
    cndC.ReservedFlag = 0;
    for (int k = 0; k < 4; ++k) cndC.swShearPos[k] = c.sw[k];
    EXPECT_EQ(Build(ReportKindBoxAll), c.want) << c.name;
  }
}

// The shear check of chapter 14 stands only with its stirrups when a position needs them: the
// stirrup chapter then follows chapter 14 even when it was not selected.  Not available (no
// stirrup calculation), not needed, or without chapter 14, it stays out.
TEST_F(ReportSectionsTest, StirrupChapterFollowsAShearCheckThatNeedsIt) {
  doc.OutputSettings.BoxPart = 2;
  Chapters({14});
  Chapters({15}, false);
  DesignCond.CellCount = 1;
  cndC.swShearPos[0] = 1;
  std::memset(cndC.swShearPos + 1, 0, 3 * sizeof(int));
  cndC.IncreaseMethod = 0;
  StirrupCond.StirrupCalc = 1;
  ShearResult = {};
  const Items without = {{1, 1, 70, 1, 1}, {1, 2, 30, 0, 0}};
  EXPECT_EQ(Build(ReportKindBox), without);  // no position needs stirrups
  ShearResult.Block[0].StirrupArea[0][1] = 120.0;
  const Items with = {{1, 1, 70, 1, 1}, {1, 2, 30, 0, 0}, {2, 3, 57, 0, 0}, {2, 3, 58, 0, 0}};
  EXPECT_EQ(Build(ReportKindBox), with);
  StirrupCond.StirrupCalc = 0;
  doc.OutputSettings.Chapters[14].Available = 0;
  EXPECT_EQ(Build(ReportKindBox), without);
  StirrupCond.StirrupCalc = 1;
  doc.OutputSettings.Chapters[14].Available = 1;
  doc.OutputSettings.Chapters[13].Selected = 0;  // chapter 14 not written: nothing follows
  EXPECT_TRUE(Build(ReportKindBox).empty());
  ShearResult = {};
}

TEST_F(ReportSectionsTest, RemainingBoxChapters) {
  Chapters({1, 2, 7, 12, 13, 15, 16, 17, 18, 19});
  DesignCond.CellCount = 3;
  LoadCases(2);
  LoadCase.UnitSel[1][14] = 1;  // inner water case 1
  WaterLevel.InnerWater[1][2] = 1.5;
  cndC.swShearPos[0] = 1;
  cndC.swShearPos[1] = 1;  // shear kind 3
  optD.AnchorMethod = 0;
  ApproachSlab[0].Present = 1;
  ApproachSlab[0].DesignSlab = 0;
  ApproachSlab[1].Present = 1;
  ApproachSlab[1].DesignSlab = 1;
  DesignCond.UpliftCheck = 1;
  const Items want = {
      {1, 1, 1, 0, 0}, {1, 2, 2, 0, 0}, {1, 3, 3, 0, 0}, {1, 4, 4, 0, 0},
      {2, 5, 5, 0, 0}, {2, 6, 6, 0, 0},
      {3, 7, 26, 1, 0},
      {4, 8, 96, 0, 0}, {4, 9, 96, 0, 1},
      {5, 10, 15, 0, 0}, {5, 11, 16, 0, 0}, {5, 12, 17, 0, 0}, {5, 13, 18, 0, 0},
      {5, 14, 19, 0, 0},
      {6, 15, 57, 0, 0}, {6, 16, 58, 0, 0},  // three cells, kind 3: 57 on its own page
      {7, 17, 22, 0, 0}, {7, 18, 23, 0, 0}, {7, 19, 90, 0, 0}, {7, 20, 24, 0, 0},
      {7, 21, 25, 0, 0},
      {8, 22, 34, 0, 0}, {8, 23, 34, 1, 0},
      {9, 24, 94, 1, 0}, {9, 25, 95, 1, 0},
      {10, 26, 97, 0, 0},
  };
  EXPECT_EQ(Build(ReportKindBoxAll), want);

  // One cell: 17 on the page of 16, 23 on the page of 22, 57 on the page of 58; anchorage
  // mode 2 writes 91 and 92 only.
  doc.OutputSettings = {};
  Chapters({13, 15, 16});
  DesignCond.CellCount = 1;
  optD.AnchorMethod = 2;
  const Items one = {
      {1, 1, 15, 0, 0}, {1, 2, 16, 0, 0}, {1, 2, 17, 0, 0}, {1, 3, 18, 0, 0},
      {1, 4, 19, 0, 0},
      {2, 5, 57, 0, 0}, {2, 5, 58, 0, 0},
      {3, 6, 91, 0, 0}, {3, 7, 92, 0, 0},
  };
  EXPECT_EQ(Build(ReportKindBoxAll), one);
  optD.AnchorMethod = 1;
  DesignCond.CellCount = 2;
  doc.OutputSettings = {};
  Chapters({16});
  const Items methodA = {
      {1, 1, 22, 0, 0}, {1, 1, 23, 0, 0}, {1, 2, 90, 0, 0}, {1, 3, 24, 0, 0},
      {1, 4, 25, 0, 0},
  };
  EXPECT_EQ(Build(ReportKindBoxAll), methodA);
}

TEST_F(ReportSectionsTest, NexcoWingReport) {
  DesignCond.WingStandard = 2;
  WingCondRecord& c = WingCond[1];
  c.ArbPosCount = 1;  // positions 0..2
  c.OutputRoot = 1;
  c.OutputHaunchEnd = 1;
  DimWing[1].Dim[WingHaunch] = 0.3;
  c.LiveLoadOn = 1;
  c.OtherLoad = 1;  // wind or collision load
  c.CornerCheck = 1;
  c.AnchorCalc = 1;
  c.ReinfCalc = 1;
  ReportState.Wing = 1;
  const Items want = {
      {1, 1, 8, 0, 0}, {2, 2, 9, 0, 0},
      {3, 3, 10, 0, 0}, {3, 4, 11, 0, 0}, {3, 5, 11, 1, 1}, {3, 6, 11, 2, 2},
      {3, 7, 12, 0, 0}, {3, 8, 13, 0, 0}, {3, 9, 14, 0, 0},
      {4, 10, 15, 0, 0},
      {5, 11, 16, 0, 0}, {5, 12, 19, 0, 0}, {5, 13, 17, 0, 0},
      {6, 14, 18, 0, 0}, {7, 15, 20, 0, 0},
  };
  EXPECT_EQ(Build(ReportKindWing0 + 1), want);

  // No root, no haunch (the haunch-end position needs a haunch), nothing optional.
  c.OutputRoot = 0;
  DimWing[1].Dim[WingHaunch] = 0.0;
  c.LiveLoadOn = 0;
  c.OtherLoad = 2;  // arbitrary load: 19 but not 14
  c.CornerCheck = 0;
  c.AnchorCalc = 0;
  const Items plain = {
      {1, 1, 8, 0, 0}, {2, 2, 9, 0, 0}, {3, 3, 10, 0, 0}, {3, 4, 11, 2, 0},
      {4, 5, 15, 0, 0}, {5, 6, 16, 0, 0}, {5, 7, 19, 0, 0}, {6, 8, 20, 0, 0},
  };
  EXPECT_EQ(Build(ReportKindWing0 + 1), plain);
}

TEST_F(ReportSectionsTest, GuidelineWingReport) {
  DesignCond.WingStandard = 0;
  WingCondRecord& c = WingCond[3];
  c.ArbPosCount = 2;  // positions 0..2
  c.OutputRoot = 0;
  c.AnchorCalc = 1;
  // The culvert side-wall reinforcement is calculated under the NEXCO standard only: a tick
  // kept from an earlier NEXCO choice queues no section of bars never checked.
  c.ReinfCalc = 1;
  // The print preparation takes the wing from the print kind.
  doc.OutputSettings.PrintKind = ReportKindWing0 + 3;
  const Items want = {
      {1, 1, 1, 0, 0},
      {2, 2, 2, 1, 0}, {2, 2, 3, 1, 0}, {2, 2, 4, 1, 0},
      {2, 3, 2, 2, 1}, {2, 3, 3, 2, 1}, {2, 3, 4, 2, 1}, {2, 3, 5, 2, 1},
      {3, 4, 6, 0, 0}, {4, 5, 7, 0, 0}, {5, 6, 18, 0, 0},
  };
  EXPECT_EQ(Build(ReportKindWing0 + 3, kSelectionPrint), want);
  EXPECT_EQ(ReportState.Wing, 3);

  // No arbitrary position and no root: chapter 2 has no position page.
  c.ArbPosCount = 0;
  c.AnchorCalc = 0;
  const Items bare = {{1, 1, 1, 0, 0}, {3, 2, 6, 0, 0}, {4, 3, 7, 0, 0}};
  EXPECT_EQ(Build(ReportKindWing0 + 3, kSelectionPrint), bare);
  c.OutputRoot = 1;
  const Items root = {{1, 1, 1, 0, 0}, {2, 2, 2, 0, 0}, {2, 2, 3, 0, 0}, {2, 2, 4, 0, 0},
                      {2, 2, 5, 0, 0}, {3, 3, 6, 0, 0}, {4, 4, 7, 0, 0}};
  EXPECT_EQ(Build(ReportKindWing0 + 3, kSelectionPrint), root);
}

TEST_F(ReportSectionsTest, LongitudinalReport) {
  LongData.BlockCount = 1;
  // The foundation block is queued without a cover profile or arbitrary loads too.
  const Items cover = {{1, 1, 1, 0, 0}, {1, 2, 2, 0, 0}, {2, 3, 3, 0, 0}, {3, 4, 4, 0, 0}};
  EXPECT_EQ(Build(ReportKindLongitudinal), cover);
  LongData.CoverPointCount = 2;
  EXPECT_EQ(Build(ReportKindLongitudinal), cover);
  LongData.CoverPointCount = 0;
  LongData.ArbLoadOn = 1;
  LongData.ArbLoadCount = 1;
  EXPECT_EQ(Build(ReportKindLongitudinal), cover);
}

TEST_F(ReportSectionsTest, InputListing) {
  const Items few = {
      {1, 1, 1, 0, 0}, {2, 2, 2, 0, 0}, {2, 3, 3, 0, 0}, {2, 4, 4, 0, 0}, {2, 4, 5, 0, 0},
      {3, 5, 6, 0, 0}, {3, 6, 7, 0, 0}, {4, 7, 8, 0, 0}, {4, 7, 9, 0, 0}, {5, 8, 10, 0, 0},
      {6, 9, 11, 0, 0},
  };
  LiveLoad[0].WheelCount = 10;
  LiveLoad[1].WheelCount = 10;
  LiveLoad[6].WheelCount = 10;  // 30 wheel rows: 4 and 5 share a page
  EXPECT_EQ(Build(ReportKindInputList), few);

  LiveLoad[3].WheelCount = 1;  // 31 rows
  DesignCond.CellCount = 3;
  cndC.BendPosType = 2;
  cndC.swShearPos[3] = 1;  // 9 gets its own page
  const Items many = {
      {1, 1, 1, 0, 0}, {2, 2, 2, 0, 0}, {2, 3, 3, 0, 0}, {2, 4, 4, 1, 0}, {2, 5, 5, 1, 0},
      {3, 6, 6, 0, 0}, {3, 7, 7, 0, 0}, {4, 8, 8, 0, 0}, {4, 9, 9, 0, 0}, {5, 10, 10, 0, 0},
      {6, 11, 11, 0, 0},
  };
  EXPECT_EQ(Build(ReportKindInputList), many);
}

TEST_F(ReportSectionsTest, NothingQueuedLeavesThePreviousCounts) {
  Chapters({1});
  ASSERT_EQ(Build(ReportKindBoxAll).size(), 4u);
  // The record sheet has no list, a kind beyond 8 neither; a box part with no chapter
  // selected queues nothing.
  EXPECT_EQ(BuildReportSections(doc, ReportKindRecordSheet, kSelectionRun), 0);
  EXPECT_EQ(BuildReportSections(doc, 9, kSelectionRun), 0);
  doc.OutputSettings.BoxPart = 2;
  doc.OutputSettings.Chapters[0].Selected = 0;
  EXPECT_EQ(BuildReportSections(doc, ReportKindBox, kSelectionRun), 0);
  doc.OutputSettings.BoxPart = 0;
  EXPECT_EQ(BuildReportSections(doc, ReportKindBox, kSelectionRun), 0);
  EXPECT_EQ(doc.ReportSectionTable.Count, 4);
  EXPECT_EQ(ReportState.SectionCount, 4);
  EXPECT_EQ(ReportState.NextPage, 5);
}

TEST_F(ReportSectionsTest, ListRefusesToOutgrowTheTable) {
  Chapters({1, 2});
  ASSERT_EQ(Build(ReportKindBoxAll).size(), 6u);
  SetReportSectionCapacity(5);
  ReportListInfo overflow;
  EXPECT_EQ(BuildReportSections(doc, ReportKindBoxAll, kSelectionRun, &overflow), 0);
  EXPECT_TRUE(overflow.Overflow);
  EXPECT_EQ(doc.ReportSectionTable.Count, 6);
  SetReportSectionCapacity(6);
  EXPECT_EQ(BuildReportSections(doc, ReportKindBoxAll, kSelectionRun, &overflow), 1);
  EXPECT_FALSE(overflow.Overflow);
}

}  // namespace
}  // namespace vek
