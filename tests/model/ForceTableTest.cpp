#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "model/ForceTable.h"

using namespace vek;

namespace {

class ForceTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearForceResults();
    for (ForceTable& t : ImportForce) ClearImportForce(t);
    ClearForceTable(table);
  }
  ForceTable table;
};

bool AllZero(const void* p, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  return std::all_of(b, b + n, [](unsigned char c) { return c == 0; });
}

}  // namespace

// The layout is what the project file, the dumps and the readers index: codes, then moments,
// shears and axial forces of 6 groups x 109 points, then the 14 + 14 spring forces.
TEST_F(ForceTableTest, LayoutIsFixedAndByteCopyable) {
  EXPECT_TRUE(std::is_standard_layout_v<ForceTable>);
  EXPECT_TRUE(std::is_trivially_copyable_v<ForceTable>);
  EXPECT_EQ(offsetof(ForceTable, CaseCode), 0u);
  EXPECT_EQ(offsetof(ForceTable, Moment), 6u * 109u * 4u);  // 2616 bytes of ints
  EXPECT_EQ(offsetof(ForceTable, Shear) - offsetof(ForceTable, Moment), 6u * 109u * 8u);
  EXPECT_EQ(offsetof(ForceTable, Axial) - offsetof(ForceTable, Shear), 6u * 109u * 8u);
  EXPECT_EQ(offsetof(ForceTable, SpringForceA) - offsetof(ForceTable, Axial), 6u * 109u * 8u);
  EXPECT_EQ(offsetof(ForceTable, SpringForceB) - offsetof(ForceTable, SpringForceA), 14u * 8u);
  EXPECT_EQ(sizeof(ForceTable), offsetof(ForceTable, SpringForceB) + 14u * 8u);
  EXPECT_EQ(sizeof(SkewLoadRecord), 277u * 8u);
  EXPECT_EQ(sizeof(ImportFrameRecord), (3u * 6 * 3 * 2 * 6 + 3u * 4 * 109) * 8u);
}

// Points are stored in the order produced, the case code stays, and the cursor of each group
// runs on its own.
TEST_F(ForceTableTest, AppendStoresInOrderPerGroup) {
  table.CaseCode[2][0] = 7;
  ResetPointCursor();
  EXPECT_EQ(AppendPointForces(table, 2, 1.0, 2.0, 3.0), 1);
  EXPECT_EQ(AppendPointForces(table, 2, 4.0, 5.0, 6.0), 1);
  EXPECT_EQ(AppendPointForces(table, 0, -1.0, -2.0, -3.0), 1);
  EXPECT_EQ(PointCursor.Next[2], 2);
  EXPECT_EQ(PointCursor.Next[0], 1);
  EXPECT_DOUBLE_EQ(table.Moment[2][0], 1.0);
  EXPECT_DOUBLE_EQ(table.Shear[2][1], 5.0);
  EXPECT_DOUBLE_EQ(table.Axial[2][1], 6.0);
  EXPECT_DOUBLE_EQ(table.Moment[0][0], -1.0);
  EXPECT_EQ(table.CaseCode[2][0], 7);
  ResetPointCursor();
  EXPECT_EQ(PointCursor.Next[2], 0);
}

// A group never takes more than 109 points, and a bad group or spring index stores nothing.
TEST_F(ForceTableTest, WritesOutsideTheTableAreRefused) {
  ResetPointCursor();
  for (int i = 0; i < kMemberPointMax; ++i) ASSERT_EQ(AppendPointForces(table, 5, i, 0, 0), 1);
  EXPECT_EQ(AppendPointForces(table, 5, 999.0, 999.0, 999.0), 0);
  EXPECT_EQ(PointCursor.Next[5], kMemberPointMax);
  EXPECT_DOUBLE_EQ(table.Moment[5][108], 108.0);
  EXPECT_DOUBLE_EQ(table.SpringForceA[0], 0.0);  // the next bytes after group 5's moments

  ForceTable before;
  std::memcpy(&before, &table, sizeof table);
  EXPECT_EQ(AppendPointForces(table, -1, 1, 1, 1), 0);
  EXPECT_EQ(AppendPointForces(table, 6, 1, 1, 1), 0);
  EXPECT_EQ(SetSpringForces(table, 14, 1, 1), 0);
  EXPECT_EQ(SetSpringForces(table, -1, 1, 1), 0);
  EXPECT_EQ(SetPointForces(table, 0, 109, 1, 1, 1, 1), 0);
  EXPECT_EQ(SetPointForces(table, 6, 0, 1, 1, 1, 1), 0);
  EXPECT_EQ(AddPointForces(table, 0, -1, 1, 1, 1, 1), 0);
  EXPECT_EQ(AddPointForces(table, -1, 0, 1, 1, 1, 1), 0);
  EXPECT_EQ(std::memcmp(&before, &table, sizeof table), 0);
}

TEST_F(ForceTableTest, SpringForcesGoToTheirEntry) {
  EXPECT_EQ(SetSpringForces(table, 13, 12.5, -3.25), 1);
  EXPECT_DOUBLE_EQ(table.SpringForceA[13], 12.5);
  EXPECT_DOUBLE_EQ(table.SpringForceB[13], -3.25);
}

// Add accumulates the forces and takes the last code; Set overwrites both.  An envelope point
// governed by load case 3 (c = 2) under the second earth-pressure case (e = 1) carries 102.
TEST_F(ForceTableTest, AddAccumulatesAndSetOverwrites) {
  EXPECT_EQ(AddPointForces(table, 1, 4, 10.0, 2.0, -1.0, 5), 1);
  EXPECT_EQ(AddPointForces(table, 1, 4, 2.5, -0.5, 4.0, 6), 1);
  EXPECT_EQ(table.CaseCode[1][4], 6);
  EXPECT_DOUBLE_EQ(table.Moment[1][4], 12.5);  // 10 + 2.5
  EXPECT_DOUBLE_EQ(table.Shear[1][4], 1.5);    // 2 - 0.5
  EXPECT_DOUBLE_EQ(table.Axial[1][4], 3.0);    // -1 + 4

  EXPECT_EQ(SetPointForces(table, 1, 4, -7.0, 8.0, 9.0, 1 * 100 + 2), 1);
  EXPECT_EQ(table.CaseCode[1][4], 102);
  EXPECT_DOUBLE_EQ(table.Moment[1][4], -7.0);
  EXPECT_DOUBLE_EQ(table.Shear[1][4], 8.0);
  EXPECT_DOUBLE_EQ(table.Axial[1][4], 9.0);
}

// Clearing the calculation results keeps the imported tables, which belong to the input;
// ClearImportForce empties one of them.
TEST_F(ForceTableTest, ClearingResultsKeepsImportedForces) {
  ImportForce[1].Moment[0][3] = 4.0;
  CaseForce[1][24].Shear[3][2] = 1.0;
  EnvAxialMaxB.CaseCode[0][0] = 124;
  MemberPoints[4].Count = 21;
  PointCursor.Next[4] = 3;
  ClearForceResults();
  EXPECT_DOUBLE_EQ(ImportForce[1].Moment[0][3], 4.0);
  EXPECT_TRUE(AllZero(CaseForce, sizeof CaseForce));
  EXPECT_TRUE(AllZero(&EnvAxialMaxB, sizeof EnvAxialMaxB));
  EXPECT_TRUE(AllZero(MemberPoints, sizeof MemberPoints));
  EXPECT_TRUE(AllZero(&PointCursor, sizeof PointCursor));
  ClearImportForce(ImportForce[1]);
  EXPECT_TRUE(AllZero(&ImportForce[1], sizeof(ForceTable)));
}
