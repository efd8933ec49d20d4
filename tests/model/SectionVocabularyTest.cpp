#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "model/DesignCond.h"
#include "model/SectionVocabulary.h"

using namespace vek;

namespace {

class SectionVocabularyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDesignCond(DesignCond, 2);
    InitDimBox(DimBox);
  }
  void Cells(int n) { DesignCond.CellCount = n; }
};

std::vector<int> Existing(int (*exists)(int), int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i)
    if (exists(i)) v.push_back(i);
  return v;
}

std::vector<int> Collect(int (*at)(int), int (*count)()) {
  std::vector<int> v;
  for (int i = 0; i < count(); ++i) v.push_back(at(i));
  return v;
}

}  // namespace

TEST_F(SectionVocabularyTest, ExistingSectionsPerCellCount) {
  Cells(1);
  EXPECT_EQ(Existing(EndSectionExists, 20), (std::vector<int>{0, 1, 6, 7, 8, 9, 10, 11}));
  EXPECT_EQ(Existing(SpanSectionExists, 10), (std::vector<int>{0, 1, 2, 3}));
  Cells(2);
  EXPECT_EQ(Existing(EndSectionExists, 20),
            (std::vector<int>{0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17}));
  EXPECT_EQ(Existing(SpanSectionExists, 10), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  Cells(3);
  EXPECT_EQ(Existing(EndSectionExists, 20).size(), 20u);
  EXPECT_EQ(Existing(SpanSectionExists, 10).size(), 10u);
  // Out-of-range indexes are absent, not read past the tables.
  EXPECT_EQ(EndSectionExists(-1), 0);
  EXPECT_EQ(EndSectionExists(20), 0);
  EXPECT_EQ(SpanSectionExists(10), 0);
}

TEST_F(SectionVocabularyTest, SpanEndSectionsAndTheirInverse) {
  Cells(1);
  int pair[2] = {-1, -1};
  EXPECT_EQ(SpanEndSections(4, pair), 0);
  EXPECT_EQ(pair[0], -1);  // left alone
  ASSERT_EQ(SpanEndSections(0, pair), 2);
  EXPECT_EQ(pair[0], 0);
  EXPECT_EQ(pair[1], 1);

  Cells(2);
  ASSERT_EQ(SpanEndSections(6, pair), 2);
  EXPECT_EQ(pair[0], 16);
  EXPECT_EQ(pair[1], 17);
  EXPECT_EQ(SpanOfEndSection(16), 6);
  EXPECT_EQ(SpanOfEndSection(17), 6);
  EXPECT_EQ(SpanEndSections(7, pair), 0);

  // For every cell count, each existing span's ends map back to it and exist themselves.
  for (int cells = 1; cells <= 3; ++cells) {
    Cells(cells);
    for (int i = 0; i < 10; ++i) {
      if (!SpanSectionExists(i)) continue;
      ASSERT_EQ(SpanEndSections(i, pair), 2);
      int isEnd[2] = {-1, -1};
      for (int e = 0; e < 2; ++e) {
        EXPECT_TRUE(EndSectionExists(pair[e])) << cells << " " << i;
        EXPECT_EQ(SpanOfEndSection(pair[e], &isEnd[e]), i) << cells << " " << i;
      }
      // One bounding section starts the span, the other ends it (walls list the top first).
      EXPECT_EQ(isEnd[0] + isEnd[1], 1) << cells << " " << i;
    }
  }
}

TEST_F(SectionVocabularyTest, FirstEndFlag) {
  const std::set<int> firstEnds = {0, 3, 5, 7, 9, 10, 13, 15, 17, 19};
  Cells(3);
  for (int s = 0; s < 20; ++s) {
    int isEnd = -1;
    SpanOfEndSection(s, &isEnd);
    EXPECT_EQ(isEnd, firstEnds.count(s) ? 0 : 1) << s;
  }
  int isEnd = -1;
  Cells(1);
  EXPECT_EQ(SpanOfEndSection(7, &isEnd), 2);  // the bottom end starts the wall's span
  EXPECT_EQ(isEnd, 0);
  EXPECT_EQ(SpanOfEndSection(6, &isEnd), 2);
  EXPECT_EQ(isEnd, 1);
}

TEST_F(SectionVocabularyTest, MemberGroupSpans) {
  int out[3] = {-1, -1, -1};
  Cells(1);
  EXPECT_EQ(MemberGroupSpans(0, out), 1);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], -1);
  EXPECT_EQ(MemberGroupSpans(4, out), 0);
  EXPECT_EQ(MemberGroupSpans(5, out), 0);
  Cells(2);
  EXPECT_EQ(MemberGroupSpans(5, out), 0);
  EXPECT_EQ(MemberGroupSpans(4, out), 1);
  EXPECT_EQ(out[0], 6);
  Cells(3);
  ASSERT_EQ(MemberGroupSpans(1, out), 3);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 5);
  EXPECT_EQ(out[2], 8);
  EXPECT_EQ(MemberGroupSpans(5, out), 1);
  EXPECT_EQ(out[0], 9);
  EXPECT_EQ(MemberGroupSpans(6, out), 0);
  EXPECT_EQ(MemberGroupSpans(-1, out), 0);
}

TEST_F(SectionVocabularyTest, SecondMiddleWallTakesDimensionNine) {
  EXPECT_EQ(EndThicknessIndex[18], 9);
  EXPECT_EQ(EndThicknessIndex[19], 9);
  EXPECT_EQ(SpanThicknessIndex[9], 9);
  EXPECT_EQ(EndSectionGroup[18], 5);
  EXPECT_EQ(SpanSectionGroup[9], 5);
}

TEST_F(SectionVocabularyTest, WorkingCopiesEqualTheConstants) {
  EndSectionTables = {};
  SpanSectionTables = {};
  InitSectionTables();
  for (int s = 0; s < 20; ++s) {
    EXPECT_EQ(EndSectionTables.ThicknessIndex[s], EndThicknessIndex[s]);
    EXPECT_EQ(EndSectionTables.CrossThicknessIndex[s], EndCrossThicknessIndex[s]);
    EXPECT_EQ(EndSectionTables.HaunchAlongIndex[s], EndHaunchAlongIndex[s]);
    EXPECT_EQ(EndSectionTables.HaunchAcrossIndex[s], EndHaunchAcrossIndex[s]);
    EXPECT_EQ(EndSectionTables.Group[s], EndSectionGroup[s]);
    EXPECT_EQ(EndSectionTables.Direction[s], EndSectionDirection[s]);
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(SpanSectionTables.ThicknessIndex[i], SpanThicknessIndex[i]);
    EXPECT_EQ(SpanSectionTables.Group[i], SpanSectionGroup[i]);
  }
}

TEST_F(SectionVocabularyTest, EndSpanMapGivesAxisLengths) {
  DimBox.AxisSpan[0] = 2.0;
  DimBox.AxisSpan[1] = 3.0;
  DimBox.AxisSpan[2] = 4.0;
  DimBox.AxisSpan[3] = 5.0;
  double m[20];

  Cells(1);
  BuildEndSpanMap(m);
  const double one[20] = {2, 2, 0, 0, 0, 0, 5, 5, 5, 5, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int s = 0; s < 20; ++s) EXPECT_EQ(m[s], one[s]) << s;

  Cells(2);
  BuildEndSpanMap(m);
  // 0, 2, 10, 12 -> cell 1; 3, 1, 13, 11 -> cell 2; walls -> axis height.
  const double two[20] = {2, 3, 2, 3, 0, 0, 5, 5, 5, 5, 2, 3, 2, 3, 0, 0, 5, 5, 0, 0};
  for (int s = 0; s < 20; ++s) EXPECT_EQ(m[s], two[s]) << s;

  Cells(3);
  BuildEndSpanMap(m);
  const double three[20] = {2, 4, 2, 3, 3, 4, 5, 5, 5, 5, 2, 4, 2, 3, 3, 4, 5, 5, 5, 5};
  for (int s = 0; s < 20; ++s) EXPECT_EQ(m[s], three[s]) << s;
}

TEST_F(SectionVocabularyTest, DisplayListsPerCellCount) {
  struct Case {
    int cells;
    std::vector<int> dim, end, endShort, span;
  };
  const Case cases[] = {
      {1, {0, 1, 2, 6, 3, 7, 10, 11, 12, 13}, {0, 1, 10, 11, 6, 7, 8, 9},
       {0, 1, 10, 11, 6, 7, 8, 9}, {0, 1, 2, 3}},
      {2, {0, 1, 2, 6, 3, 8, 4, 7, 10, 11, 14, 15, 16, 17, 12, 13},
       {0, 2, 3, 1, 10, 12, 13, 11, 6, 7, 8, 9, 16, 17},
       {0, 2, 1, 10, 12, 11, 6, 7, 8, 9, 16, 17}, {0, 4, 1, 5, 2, 3, 6}},
      {3, {0, 1, 2, 6, 3, 8, 4, 9, 5, 7, 10, 11, 14, 15, 16, 17, 12, 13},
       {0, 2, 3, 4, 5, 1, 10, 12, 13, 14, 15, 11, 6, 7, 8, 9, 16, 17, 18, 19},
       {0, 2, 4, 1, 10, 12, 14, 11, 6, 7, 8, 9, 16, 17, 18, 19},
       {0, 4, 7, 1, 5, 8, 2, 3, 6, 9}},
  };
  for (const Case& c : cases) {
    Cells(c.cells);
    EXPECT_EQ(Collect(DimSlotAt, DimSlotCount), c.dim) << c.cells;
    EXPECT_EQ(Collect(EndSlotAt, EndSlotCount), c.end) << c.cells;
    EXPECT_EQ(Collect(EndSlotAtShort, EndSlotCountShort), c.endShort) << c.cells;
    EXPECT_EQ(Collect(SpanSlotAt, SpanSlotCount), c.span) << c.cells;
    // Entries beyond the list are 0.
    EXPECT_EQ(DimSlotAt(static_cast<int>(c.dim.size())), 0);
    EXPECT_EQ(DimSlotAt(-1), 0);
  }
  // Two cells: the dimension list ends with the bottom haunch at the side walls.
  Cells(2);
  EXPECT_EQ(DimSlotAt(15), 13);
}

TEST_F(SectionVocabularyTest, BendingPositionsAndMemberRows) {
  struct Case {
    int cells;
    int length;
    std::vector<int> first, last;
  };
  const Case cases[] = {
      {1, 16, {0, 3, 6, 9, 12}, {2, 5, 8, 11, 15}},
      {2, 25, {0, 6, 12, 15, 18, 21}, {5, 11, 14, 17, 20, 24}},
      {3, 34, {0, 9, 18, 21, 24, 27, 30}, {8, 17, 20, 23, 26, 29, 33}},
  };
  for (const Case& c : cases) {
    Cells(c.cells);
    ASSERT_EQ(BendPosCount(), c.length);
    for (size_t m = 0; m < c.first.size(); ++m) {
      EXPECT_EQ(BendMemberFirst(static_cast<int>(m)), c.first[m]);
      EXPECT_EQ(BendMemberLast(static_cast<int>(m)), c.last[m]);
    }
    // The member rows tile the list, and the extra positions 30..33 close it.
    EXPECT_EQ(c.last.back(), c.length - 1);
    for (size_t m = 1; m < c.first.size(); ++m) EXPECT_EQ(c.first[m], c.last[m - 1] + 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(BendPosAt(c.length - 4 + i), 30 + i);
    EXPECT_EQ(BendPosAt(c.length), 0);
  }
  Cells(2);
  // Top slab of two cells: left end, cell-1 span, both sides of the middle wall, cell-2 span,
  // right end.
  EXPECT_EQ(BendPosAt(0), 0);
  EXPECT_EQ(BendPosAt(1), 20);
  EXPECT_EQ(BendPosAt(2), 2);
  EXPECT_EQ(BendPosAt(3), 3);
  EXPECT_EQ(BendPosAt(4), 24);
  EXPECT_EQ(BendPosAt(5), 1);
}

TEST_F(SectionVocabularyTest, ShearListsTileTheirMembers) {
  const int lengths[9] = {8, 8, 16, 12, 14, 26, 16, 20, 36};
  for (int cells = 1; cells <= 3; ++cells) {
    for (int kind = 1; kind <= 3; ++kind) {
      const int k = ShearListVariant(cells, kind);
      ASSERT_EQ(k, (cells - 1) * 3 + kind - 1);
      ASSERT_EQ(ShearPosCount(k), lengths[k]) << k;
      const int members = cells + 3;
      EXPECT_EQ(ShearMemberFirst(k, 0), 0) << k;
      EXPECT_EQ(ShearMemberLast(k, members - 1), lengths[k] - 1) << k;
      for (int m = 1; m < members; ++m)
        EXPECT_EQ(ShearMemberFirst(k, m), ShearMemberLast(k, m - 1) + 1) << k << " " << m;
      // Every joint position is an existing end section; every further one 20 + such.
      DesignCond.CellCount = cells;
      for (int i = 0; i < lengths[k]; ++i) {
        const int p = ShearPosAt(k, i);
        EXPECT_TRUE(EndSectionExists(p % 20)) << k << " " << i;
        if (kind == 1) {
          EXPECT_LT(p, 20);
        }
        if (kind == 2) {
          EXPECT_GE(p, 20);
        }
      }
    }
  }
  EXPECT_EQ(ShearListVariant(1, 0), -1);  // no shear positions selected
  EXPECT_EQ(ShearPosCount(-1), 0);
  EXPECT_EQ(ShearPosAt(9, 0), 0);
  EXPECT_EQ(ShearPosAt(8, 35), 19);  // last entry of the longest list
}

TEST_F(SectionVocabularyTest, RebarListsTileTheirGroups) {
  const int lengths[6] = {8, 12, 14, 18, 20, 24};
  const int groups[6] = {4, 4, 8, 8, 12, 12};
  for (int cells = 1; cells <= 3; ++cells) {
    for (int extra = 0; extra <= 1; ++extra) {
      const int k = RebarListVariant(cells, extra);
      ASSERT_EQ(RebarPosCount(k), lengths[k]);
      ASSERT_EQ(RebarGroupCount(k), groups[k]);
      EXPECT_EQ(RebarMemberFirst(k, 0), 0);
      EXPECT_EQ(RebarMemberLast(k, groups[k] - 1), lengths[k] - 1);
      for (int m = 1; m < groups[k]; ++m)
        EXPECT_EQ(RebarMemberFirst(k, m), RebarMemberLast(k, m - 1) + 1) << k << " " << m;
      // Each end section that exists appears once; extra positions only with extra.
      DesignCond.CellCount = cells;
      std::multiset<int> seen;
      for (int i = 0; i < lengths[k]; ++i) seen.insert(RebarPosAt(k, i));
      for (int s = 0; s < 20; ++s) EXPECT_EQ(seen.count(s), EndSectionExists(s) ? 1u : 0u);
      for (int x = 30; x < 34; ++x) EXPECT_EQ(seen.count(x), extra ? 1u : 0u);
    }
  }
  // Three cells with extra positions: the top-right corner group is 1, 8, 31.
  EXPECT_EQ(RebarPosAt(5, 9), 1);
  EXPECT_EQ(RebarPosAt(5, 10), 8);
  EXPECT_EQ(RebarPosAt(5, 11), 31);
  EXPECT_EQ(RebarListVariant(0, 0), -1);
  EXPECT_EQ(RebarPosCount(-1), 0);
}

// At every joint the slab section and the wall section describe the same corner from both
// sides: each one's crossing thickness is the other's own thickness, and the haunch leg along
// one member is the leg across the other.  The dimension names fix which is which: 0 top slab,
// 2 bottom slab, 6..9 walls; 10/11 outer top haunch (vertical/horizontal leg), 12/13 outer
// bottom, 14/15 middle top, 16/17 middle bottom.
TEST_F(SectionVocabularyTest, JointSectionsDescribeTheSameCorner) {
  struct Joint { int slab; int wall; int slabThick; int wallThick; int vertLeg; int horzLeg; };
  const Joint joints[] = {
      {0, 6, 0, 6, 10, 11},   {1, 8, 0, 7, 10, 11},   {10, 7, 2, 6, 12, 13},
      {11, 9, 2, 7, 12, 13},  {2, 16, 0, 8, 14, 15},  {3, 16, 0, 8, 14, 15},
      {4, 18, 0, 9, 14, 15},  {5, 18, 0, 9, 14, 15},  {12, 17, 2, 8, 16, 17},
      {13, 17, 2, 8, 16, 17}, {14, 19, 2, 9, 16, 17}, {15, 19, 2, 9, 16, 17},
  };
  for (const Joint& j : joints) {
    SCOPED_TRACE(j.slab);
    EXPECT_EQ(EndThicknessIndex[j.slab], j.slabThick);
    EXPECT_EQ(EndThicknessIndex[j.wall], j.wallThick);
    EXPECT_EQ(EndCrossThicknessIndex[j.slab], j.wallThick);
    EXPECT_EQ(EndCrossThicknessIndex[j.wall], j.slabThick);
    // A slab runs horizontally: the horizontal leg lies along it, the vertical leg across.
    EXPECT_EQ(EndHaunchAlongIndex[j.slab], j.horzLeg);
    EXPECT_EQ(EndHaunchAcrossIndex[j.slab], j.vertLeg);
    EXPECT_EQ(EndHaunchAlongIndex[j.wall], j.vertLeg);
    EXPECT_EQ(EndHaunchAcrossIndex[j.wall], j.horzLeg);
    // Positions run to the right on slabs and upward on walls: a slab section on the left of
    // its joint (1, 2, 4, 11, 12, 14) and a wall's top section (6, 8, 16, 18) look backward.
    const bool slabLooksBack = j.slab == 1 || j.slab == 2 || j.slab == 4 || j.slab == 11 ||
                               j.slab == 12 || j.slab == 14;
    EXPECT_EQ(EndSectionDirection[j.slab], slabLooksBack ? -1 : +1);
    const bool wallTop = j.wall == 6 || j.wall == 8 || j.wall == 16 || j.wall == 18;
    EXPECT_EQ(EndSectionDirection[j.wall], wallTop ? -1 : +1);
  }
}
