#include "dialogs/box/LoadCaseOps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace vek::test {
namespace {

// n cases, case c selecting dead load and live load c % 7 + 1, factor 1.0 + c / 100.
LoadCaseRecord Cases(int n) {
  LoadCaseRecord rec;
  InitLoadCase(rec);
  rec.CaseCount = n;
  for (int c = 0; c < n; ++c) {
    rec.UnitSel[c][6 + c % 7] = 1;
    rec.Factor[c] = 1.0 + c / 100.0;
  }
  return rec;
}

TEST(LoadCaseOps, AutomaticNamesJoinTheSelectedRowsAndAreCutOnACharacterBoundary) {
  LoadCaseRecord rec;
  InitLoadCase(rec);
  EXPECT_EQ(AutoCaseName(rec, 0), "死無");
  rec.UnitSel[0][6] = 1;
  EXPECT_EQ(AutoCaseName(rec, 0), "死無+活1");
  std::memset(rec.UnitSel[0], 0, sizeof rec.UnitSel[0]);
  EXPECT_EQ(AutoCaseName(rec, 0), "");
  rec.ImportSel[0][2] = 1;
  EXPECT_EQ(AutoCaseName(rec, 0), "柱頭");

  // Dead load, both arbitrary dead loads, one temperature load, all seven live loads, one
  // water level, 断面11-11 and 柱頭: 61 bytes, and byte 50 falls inside "断": the name ends
  // before it (49 bytes).
  rec.UnitSel[0][0] = 1;
  rec.UnitSel[0][2] = rec.UnitSel[0][3] = rec.UnitSel[0][4] = 1;
  for (int i = 6; i <= 12; ++i) rec.UnitSel[0][i] = 1;
  rec.UnitSel[0][13] = 1;
  rec.ImportSel[0][1] = 1;
  const std::string name = AutoCaseName(rec, 0);
  EXPECT_EQ(name, "死無+任1+任2+温1+活1+活2+活3+活4+活5+活6+活7+内1+");
  EXPECT_EQ(name.size(), 49u);
  rec.CaseCount = 1;
  RebuildCaseNames(rec);
  EXPECT_EQ(rec.CaseName[0][kTitleSize - 1], '\0');
  EXPECT_EQ(std::string(rec.CaseName[0]), name);
}

TEST(LoadCaseOps, ToggleRulesKeepOneDeadLoadTemperatureWaterAndSection) {
  struct Case {
    int row;
    int set[4];      // rows shown "○" before the toggle (0 ends)
    int expect[4];   // rows "○" after the rule (the toggled row itself unchanged)
  } cases[] = {
      {2, {1}, {}},             // 浮力有り on: 浮力無し off
      {1, {1, 2}, {1, 2}},      // both on: the partner stays on
      {5, {5, 6}, {5, 6}},      // 温度１ off: 温度２ unchanged
      {6, {5}, {}},             // 温度２ on: 温度１ off
      {16, {14, 15}, {}},       // 内水位３ on: 内水位１ and ２ off
      {18, {17, 19}, {19}},     // 断面11-11 on: 断面1-1 off, 柱頭 free
      {7, {1, 8}, {1, 8}},      // live loads are free
  };
  for (const Case& c : cases) {
    int sel[kCaseSelectionRows] = {};
    for (int r : c.set)
      if (r) sel[r - 1] = 1;
    ApplyToggleRule(sel, c.row);
    for (int r = 1; r <= kCaseSelectionRows; ++r) {
      if (r == c.row) continue;
      bool on = false;
      for (int e : c.expect) on = on || e == r;
      EXPECT_EQ(sel[r - 1], on ? 1 : 0) << "toggle " << c.row << " row " << r;
    }
  }
}

TEST(LoadCaseOps, BlockSizeNeverReachesPastTheCases) {
  EXPECT_EQ(CaseBlockSize(0, 0, 3), 1);
  EXPECT_EQ(CaseBlockSize(1, 24, 3), 2);  // a selection over empty columns counts the cases only
  EXPECT_EQ(CaseBlockSize(4, 6, 3), 0);   // beyond the cases: no block (not |e - f + 1|)
  EXPECT_EQ(CaseBlockSize(2, 2, 3), 1);
}

TEST(LoadCaseOps, InsertAndDeleteAtTheFirstAndLastCases) {
  LoadCaseRecord rec = Cases(3);
  ASSERT_TRUE(InsertCases(rec, 0, 2));
  EXPECT_EQ(rec.CaseCount, 5);
  EXPECT_EQ(rec.UnitSel[0][0], 1);
  EXPECT_EQ(rec.UnitSel[0][6], 0);
  EXPECT_DOUBLE_EQ(rec.Factor[1], 1.0);
  EXPECT_EQ(rec.UnitSel[2][6], 1);
  EXPECT_DOUBLE_EQ(rec.Factor[4], 1.02);
  EXPECT_EQ(rec.UnitSel[4][8], 1);

  rec = Cases(3);
  ASSERT_TRUE(InsertCases(rec, 3, 1));  // after the last case
  EXPECT_EQ(rec.CaseCount, 4);
  EXPECT_DOUBLE_EQ(rec.Factor[2], 1.02);
  EXPECT_DOUBLE_EQ(rec.Factor[3], 1.0);

  rec = Cases(24);
  const LoadCaseRecord before = rec;
  EXPECT_FALSE(InsertCases(rec, 0, 2));
  EXPECT_EQ(std::memcmp(&before, &rec, sizeof rec), 0);

  rec = Cases(3);
  ASSERT_TRUE(DeleteCases(rec, 2, 1));  // the last case
  EXPECT_EQ(rec.CaseCount, 2);
  EXPECT_EQ(rec.UnitSel[2][8], 0);
  EXPECT_EQ(rec.UnitSel[2][0], 1);
  ASSERT_TRUE(DeleteCases(rec, 0, 1));  // the first case
  EXPECT_EQ(rec.CaseCount, 1);
  EXPECT_EQ(rec.UnitSel[0][7], 1);
  EXPECT_DOUBLE_EQ(rec.Factor[0], 1.01);
  EXPECT_FALSE(DeleteCases(rec, 0, 1));  // the last remaining case stays
  rec = Cases(3);
  EXPECT_FALSE(DeleteCases(rec, 2, 2));  // reaching past the cases
}

TEST(LoadCaseOps, MovesKeepEachCaseTogetherAndRefuseAtTheEnds) {
  LoadCaseRecord rec = Cases(4);
  ASSERT_TRUE(MoveCasesLeft(rec, 1, 2));  // cases 1, 2 before case 0
  EXPECT_DOUBLE_EQ(rec.Factor[0], 1.01);
  EXPECT_EQ(rec.UnitSel[0][7], 1);
  EXPECT_DOUBLE_EQ(rec.Factor[1], 1.02);
  EXPECT_DOUBLE_EQ(rec.Factor[2], 1.00);
  EXPECT_EQ(rec.UnitSel[2][6], 1);
  EXPECT_DOUBLE_EQ(rec.Factor[3], 1.03);

  rec = Cases(4);
  ASSERT_TRUE(MoveCasesRight(rec, 1, 2));  // case 3 before cases 1, 2
  EXPECT_DOUBLE_EQ(rec.Factor[1], 1.03);
  EXPECT_DOUBLE_EQ(rec.Factor[2], 1.01);
  EXPECT_DOUBLE_EQ(rec.Factor[3], 1.02);

  rec = Cases(4);
  EXPECT_FALSE(MoveCasesLeft(rec, 0, 1));
  EXPECT_FALSE(MoveCasesRight(rec, 2, 2));
  EXPECT_FALSE(MoveCasesLeft(rec, 0, 4));
  EXPECT_FALSE(MoveCasesRight(rec, 0, 0));
}

}  // namespace
}  // namespace vek::test
