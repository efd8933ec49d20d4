// Input checks of the box: each table row sets up one fault and expects the first failing
// condition with its code, row, message and field.  Boxes come from the fixture (one cell:
// axis span 4.45, axis height 3.5, wall axes at 0.225 and 4.675, outer width 4.9).
#include <functional>
#include <vector>

#include "InputChecksFixture.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/SectionGeometry.h"
#include "model/Tolerance.h"

using namespace vek;
using namespace vek::testing_checks;

namespace {

using BoxChecks = InputChecksTest;

// Runs CheckCheckPositions on the 20 positions and gathers its row, message and field into an
// Outcome; a result of 0 means every position passed. In the cases below, kind 1 is bending and
// kind 2 is shear.
Outcome Positions(const double pos[20], int kind) {
  Outcome o;
  o.result = CheckCheckPositions(pos, o.row, o.message, o.field, kind);
  return o;
}

}  // namespace

// ---- Check positions ------------------------------------------------------------------------

TEST_F(BoxChecks, CheckPositionsWithoutRigidZones) {
  // Every expected range below comes from this one-cell box: span 4.45, axis height 3.5, wall axes
  // at 0.225 and 4.675.
  SetBox(1);
  // 1 cell, list order 0, 1 | 10, 11 | 6, 7 | 8, 9 (L1..L8).
  struct Case {
    const char* what;
    std::function<void(double*)> set;
    int kind, result, row;
    const char* message;
  };
  // Array index maps to L number by the list order 0, 1 | 10, 11 | 6, 7 | 8, 9, so index 11 is L4
  // (row 4), 10 is L3 and 6 is L5. Bending accepts 0 (≥ 0) but shear refuses it (> 0), so the
  // shear cases first fill all 20 slots with 0.5 to leave a single fault. A pair must sum to less
  // than its length: 2.0 + 2.4495 = 4.4495 is only 0.0005 short of 4.45 and still counts as equal,
  // while 2.0 + 2.449 = 4.449 passes.
  const std::vector<Case> cases = {
      {"bending at 0 is accepted", [](double*) {}, 1, 0, -1, ""},
      {"bending at -1 m lies outside the member", [](double* p) { p[11] = -1.0; }, 1, 2, 4,
       "Ｌ4 ≧ 0.000 の範囲で入力してください。"},
      {"shear at -0.5 m is refused", [](double* p) { for (int s = 0; s < 20; ++s) p[s] = 0.5; p[6] = -0.5; },
       2, 2, 5, "Ｌ5 > 0.000 の範囲で入力してください。"},
      {"shear at 0 is refused", [](double* p) { for (int s = 0; s < 20; ++s) p[s] = 0.5; p[10] = 0.0; },
       2, 2, 3, "Ｌ3 > 0.000 の範囲で入力してください。"},
      {"top-slab pair sums to the span 4.45", [](double* p) { p[0] = 2.0; p[1] = 2.45; }, 1, 2, 1,
       "（Ｌ1＋Ｌ2） <  4.450 の範囲で入力してください。"},
      {"pair 0.5 mm short of the span counts as equal", [](double* p) { p[10] = 2.0; p[11] = 2.4495; },
       1, 2, 3, "（Ｌ3＋Ｌ4） <  4.450 の範囲で入力してください。"},
      {"wall pair against the axis height 3.5", [](double* p) { p[6] = 1.5; p[7] = 2.0; }, 1, 2, 5,
       "（Ｌ5＋Ｌ6） <  3.500 の範囲で入力してください。"},
      {"pair 1 mm short of the span passes", [](double* p) { p[0] = 2.0; p[1] = 2.449; }, 1, 0, -1, ""},
  };
  // Each case gets a fresh zeroed array, so one case's edits never reach the next.
  for (const Case& c : cases) {
    double pos[20] = {};
    c.set(pos);
    const Outcome o = Positions(pos, c.kind);
    EXPECT_EQ(o.result, c.result) << c.what;
    EXPECT_EQ(o.row, c.row) << c.what;
    EXPECT_EQ(o.message, c.message) << c.what;
    // The field is compared only on failure; on a pass, the case does not fix its value.
    if (c.result) {
      EXPECT_EQ(o.field, "照査位置") << c.what;
    }
  }
}

// A 0.45 m wall meeting a 0.5 m slab without haunch has the rigid-zone length
// 0.5/2 - 0.45/4 = 0.1375, shown as 0.138; its default shear position is 0.1375 + 0.001 =
// 0.1385, less than 0.001 beyond the shown length.  The program's own defaults must pass.
TEST_F(BoxChecks, DefaultShearPositionsPassTheRigidZoneTest) {
  // RigidZone = 1 turns rigid zones on, and DefaultRigidZoneLengths then fills DimRigid for all 20
  // sections of the fixture box.
  SetBox(1);
  DesignCond.RigidZone = 1;
  DefaultRigidZoneLengths(DimBox.DimRigid);
  // 0.5/2 - 0.45/4 = 0.25 - 0.1125 = 0.1375 for the wall where it meets the 0.5 m bottom slab.
  ASSERT_NEAR(DimBox.DimRigid[6], 0.1375, 1e-12);  // wall section at the bottom slab
  // Same rule with the members swapped: 0.45/2 - 0.5/4 = 0.225 - 0.125 = 0.1.
  ASSERT_NEAR(DimBox.DimRigid[0], 0.1, 1e-12);     // slab: 0.45/2 - 0.5/4
  // 0.1375 rounded to 3 decimals is 0.138, the length the editor shows.
  ASSERT_DOUBLE_EQ(RoundTo(DimBox.DimRigid[6], 3), 0.138);
  // The comparison by CompareTol alone takes 0.138 and 0.1385 as equal.
  ASSERT_EQ(CompareTol(RoundTo(DimBox.DimRigid[6], 3), DimBox.DimRigid[6] + 0.001), 0);

  double pos[20];
  // Each position sits 0.001 beyond its own zone, which is the program's default. Section 6 gets
  // 0.1385, which CompareTol takes as equal to the shown 0.138, so the checker cannot refuse on
  // that comparison alone.
  for (int s = 0; s < 20; ++s) pos[s] = DimBox.DimRigid[s] + 0.001;
  // The shear check, which has the end-point rule, must accept the defaults.
  Outcome o = Positions(pos, 2);
  EXPECT_EQ(o.result, 0) << o.message;
  // The bending check must accept the same defaults.
  EXPECT_EQ(Positions(pos, 1).result, 0);

  // The same when the editor stored the rigid-zone lengths rounded to 3 decimals.
  double rounded[20];
  // The unrounded lengths are kept so they can be put back after the rounded-storage step.
  for (int s = 0; s < 20; ++s) rounded[s] = DimBox.DimRigid[s];
  // Imitates an editor that stored the lengths rounded: DimRigid[6] becomes 0.138 while pos[6]
  // stays 0.1385.
  for (int s = 0; s < 20; ++s) DimBox.DimRigid[s] = RoundTo(rounded[s], 3);
  EXPECT_EQ(Positions(pos, 2).result, 0);
  // Restoring the lengths matters because the later steps derive positions from the unrounded
  // DimRigid values.
  for (int s = 0; s < 20; ++s) DimBox.DimRigid[s] = rounded[s];

  // A position equal to the shown length is refused (L5 is section 6).
  pos[6] = 0.138;
  // A shear position exactly at the shown 0.138 is refused with the end-point message. Row 5 is
  // L5, which is section 6.
  o = Positions(pos, 2);
  EXPECT_EQ(o.result, 2);
  EXPECT_EQ(o.row, 5);
  EXPECT_EQ(o.message, "Ｌ5に不正な入力が有ります。\n\n剛域内（端点）に照査位置を設定することはできません。");
  EXPECT_EQ(o.field, "照査位置");

  // A bending position inside its zone is refused, named by its L number, which is also the
  // row (section 10 is L3 of one cell), as the editor lists the positions.
  for (int s = 0; s < 20; ++s) pos[s] = DimBox.DimRigid[s] + 0.001;
  // 0.01 inside the zone of section 10 (L3), while every other position stays at its default.
  pos[10] = DimBox.DimRigid[10] - 0.01;
  // For bending the message says the position is inside the zone, not at its end as in the shear
  // case above.
  o = Positions(pos, 1);
  EXPECT_EQ(o.result, 2);
  EXPECT_EQ(o.row, 3);
  EXPECT_EQ(o.message, "Ｌ3に不正な入力が有ります。\n\n剛域内に照査位置が設定されています");
}

// ---- Covers and bar data --------------------------------------------------------------------

namespace {

// Calls CheckRebarCovers on the fixture's RebarArrange. Besides the row it reports a column, which
// picks the cover within the row.
Outcome Covers() {
  Outcome o;
  o.result = CheckRebarCovers(RebarArrange, o.row, o.column, o.message, o.field);
  return o;
}

// Sets both faces (index f 0 and 1) of every end section and every span section to c. A case can
// then start from uniform covers and raise only the pair it tests.
void SetAllCovers(double c) {
  for (int f = 0; f < 2; ++f) {
    for (int s = 0; s < kEndSections; ++s) RebarArrange.CoverEnd[f][s] = c;
    for (int i = 0; i < kSpanSections; ++i) RebarArrange.CoverSpan[f][i] = c;
  }
}

}  // namespace

// Each case gives the cell count for SetBox, its edits, and the code, row, column, message and
// field of the first failing cover or bar entry.
TEST_F(BoxChecks, RebarCovers) {
  struct Case {
    const char* what;
    int cells;
    std::function<void()> set;
    int result, row, column;
    const char* message;
    const char* field;
  };
  // 70 + 70 = 140 mm on a 0.14 m wall is refused, while 0.141 m passes, so the two covers must sum
  // to strictly less than the thickness. On the middle wall only the outer cover counts: 100 mm on
  // 100 mm fails even though the inner cover is 5000. Faults in end-section covers give 3 and span
  // covers 4, while the bar table gives 1 for anchorage and 2 for bend radius, with the bar index
  // as the row (index 3 is D16, index 12 is D51). Section 0 reports as row 0, section 6 as row 1
  // and section 8 as row 3.
  const std::vector<Case> cases = {
      {"defaults", 1, [] {}, 0, -1, -1, "", ""},
      {"wall span 70 + 70 on 140 mm", 1,
       [] { DimBox.Dim[6] = 0.14; SetAllCovers(50); RebarArrange.CoverSpan[0][2] = 70; RebarArrange.CoverSpan[1][2] = 70; },
       4, 2, 0, "左側壁の主鉄筋かぶり量１段目が、部材厚さ 140 mmに収まりません。\n\n入力を変更してください。",
       "支間部主鉄筋かぶり量１段目"},
      {"wall span 70 + 70 on 141 mm", 1,
       [] { DimBox.Dim[6] = 0.141; SetAllCovers(50); RebarArrange.CoverSpan[0][2] = 70; RebarArrange.CoverSpan[1][2] = 70; },
       0, -1, -1, "", ""},
      {"layer-2 covers fill the top slab (row of section 0)", 1,
       [] { RebarArrange.Cover2End[0][0] = 250; RebarArrange.Cover2End[1][0] = 250; },
       3, 0, 1, "頂版の主鉄筋かぶり量２段目が、部材厚さ 500 mmに収まりません。\n\n入力を変更してください。",
       "隅角部主鉄筋かぶり量２段目"},
      {"middle wall of two cells: only the outer cover counts", 2,
       [] {
         DimBox.Dim[8] = 0.1; SetAllCovers(40);
         RebarArrange.CoverSpan[0][6] = 100; RebarArrange.CoverSpan[1][6] = 5000;
       },
       4, 6, 0, "中壁の主鉄筋かぶり量１段目が、部材厚さ 100 mmに収まりません。\n\n入力を変更してください。",
       "支間部主鉄筋かぶり量１段目"},
      {"layer-1 cover 9 at the top slab", 1, [] { RebarArrange.CoverEnd[0][0] = 9; },
       3, 0, 0, "主鉄筋かぶりを  10.0～999.0 の範囲で入力してください。", "隅角部主鉄筋かぶり量１段目"},
      {"inner cover 9 at section 8 (row 3)", 1, [] { RebarArrange.CoverEnd[1][8] = 9; },
       3, 3, 2, "主鉄筋かぶりを  10.0～999.0 の範囲で入力してください。", "隅角部主鉄筋かぶり量１段目"},
      {"layer-2 bar without cover at section 6 (row 1)", 1, [] { CheckCornerOut[6].BarDia2[0] = 13; },
       3, 1, 1, "２段目の鉄筋が配置されている場合は、必ずかぶりを設定してください。", "隅角部主鉄筋かぶり量２段目"},
      {"layer-2 bar without cover, inner face at mid-span 1", 1, [] { CheckSpanIn[1].BarDia2[1] = 16; },
       4, 1, 3, "２段目の鉄筋が配置されている場合は、必ずかぶりを設定してください。", "支間部主鉄筋かぶり量２段目"},
      {"anchorage length of D16", 1, [] { RebarArrange.AnchorLen[3] = 10000; },
       1, 3, 0, "Ｄ16 の定着長を 0～9999の範囲で入力してください。", "鉄筋諸元"},
      {"bend radius of D51", 1, [] { RebarArrange.BendRadius[12] = -1; },
       2, 12, 1, "Ｄ51 の最小曲げ半径を  0.0～999.0の範囲で入力してください。", "鉄筋諸元"},
  };
  // Reset(0, 0) restores the defaults before each case, and SetBox then builds the case's own cell
  // count. Without this, covers raised by an earlier case would still be there.
  for (const Case& c : cases) {
    Reset(0, 0);
    SetBox(c.cells);
    c.set();
    const Outcome o = Covers();
    EXPECT_EQ(o.result, c.result) << c.what;
    EXPECT_EQ(o.row, c.row) << c.what;
    EXPECT_EQ(o.column, c.column) << c.what;
    EXPECT_EQ(o.message, c.message) << c.what;
    EXPECT_EQ(o.field, c.field) << c.what;
  }
}

// No SetBox here, so there is no member thickness. A 600 mm cover inside 10..999 then passes,
// because only the range is tested.
TEST_F(BoxChecks, CoverThicknessIsNotTestedWithoutABoxShape) {
  RebarArrange.CoverEnd[0][0] = 600;  // within 10..999, larger than any member of no shape
  Outcome o = Covers();
  EXPECT_EQ(o.result, 0);
}

// ---- Water levels ---------------------------------------------------------------------------

TEST_F(BoxChecks, WaterLevels) {
  // The outer level may reach the box height plus the fill: 4.0 + 1.0 = 5.0.
  SetBox(1);
  EarthPressure.FillThick = 1.0;  // the outer level may reach 4.0 + 1.0 = 5.0
  std::string message, field;
  WaterLevel.WaterOutHeight = 5.0;
  // 5.0 passes, so the limit is inclusive. The last argument 0 selects the outer level.
  EXPECT_EQ(CheckWaterLevels(WaterLevel, message, field, 0), 0);
  WaterLevel.WaterOutHeight = 5.01;
  // 5.01 is above the limit and gives control code 1051 with the range message.
  EXPECT_EQ(CheckWaterLevels(WaterLevel, message, field, 0), 1051);
  EXPECT_EQ(message, "外水位を 0.000 ～ 5.000の範囲で入力してください。");
  EXPECT_EQ(field, "外水位");

  // With approach slabs the level stays below the thicker present slab: 4.0 - 0.5 = 3.5.
  DesignCond.ApproachSlabOn = 1;
  // With approach slabs on, the thicker present slab sets the limit: 4.0 - max(0.4, 0.5) = 3.5.
  ApproachSlab[0].SlabThick = 0.4;
  ApproachSlab[1].SlabThick = 0.5;
  WaterLevel.WaterOutHeight = 3.5;
  EXPECT_EQ(CheckWaterLevels(WaterLevel, message, field, 0), 0);
  WaterLevel.WaterOutHeight = 3.55;
  // 3.55 is above 3.5. The code is still 1051, but the message now speaks of the approach slab.
  EXPECT_EQ(CheckWaterLevels(WaterLevel, message, field, 0), 1051);
  EXPECT_EQ(message, "踏掛版を考慮する場合は、最大水位は踏掛版の下面までの値を設定して下さい。");
  ApproachSlab[1].Present = 0;  // only the left slab, 0.4 thick: limit 3.6
  // With the right slab absent, only the 0.4 slab counts, so the limit is 4.0 - 0.4 = 3.6 and 3.55
  // passes.
  EXPECT_EQ(CheckWaterLevels(WaterLevel, message, field, 0), 0);

  // Internal water: inner height 3.0; case 2 of cell 1 is control 1084, case 3 of cell 3 1096.
  WaterLevel.InnerWater[1][0] = 3.01;
  // A last argument of 1 checks internal water. InnerWater[1][0] is case 2 of cell 1, and 3.01 is
  // above the inner height 3.0.
  EXPECT_EQ(CheckWaterLevels(WaterLevel, message, field, 1), 1084);
  EXPECT_EQ(message, "0.000 ～ 3.000 の範囲で入力してください。");
  EXPECT_EQ(field, "ｹｰｽ2WH1");
  WaterLevel.InnerWater[1][0] = 3.0;
  WaterLevel.InnerWater[2][2] = -0.1;
  // The -0.1 entry for a third cell is not read while the box has one cell.
  EXPECT_EQ(CheckWaterLevels(WaterLevel, message, field, 1), 0);  // no third cell in one cell
  SetBox(3);
  // With three cells, the same entry is read and fails as case 3 of cell 3.
  EXPECT_EQ(CheckWaterLevels(WaterLevel, message, field, 1), 1096);
  EXPECT_EQ(field, "ｹｰｽ3WH3");
}

// ---- Springs and piles ----------------------------------------------------------------------

TEST_F(BoxChecks, GroundSpringsInBothUnitSystems) {
  // Two cells give two ground spring entries. Kv1 = 1000 passes, so the first failure is Kv2.
  SetBox(2);
  std::string message, field;
  SupportSpring.GroundKv[0] = 1000.0;
  SupportSpring.GroundKv[1] = 0.05;
  // 0.05 is below 0.1. The field names the entry by its index + 1.
  EXPECT_EQ(CheckGroundSprings(SupportSpring, message, field), 1055);
  EXPECT_EQ(message, "0.1 ～ 99999999.9 の範囲で入力してください。");
  EXPECT_EQ(field, "Ｋv2");

  // 10,000,000 is inside the SI limit 99,999,999.9 but above the conventional 9,999,999.9. Only
  // switching UnitSystem to 1 refuses it.
  SupportSpring.GroundKv[1] = 10000000.0;  // above the conventional limit only
  EXPECT_EQ(CheckGroundSprings(SupportSpring, message, field), 0);
  DesignCond.UnitSystem = 1;
  EXPECT_EQ(CheckGroundSprings(SupportSpring, message, field), 1055);
  EXPECT_EQ(message, "0.1 ～ 9999999.9 の範囲で入力してください。");
}

namespace {

// Sets the pile count and distances in list order, and gives each pile tags Kv = 1000 + i and Kh =
// 500 + i. A sort that moves distances can then be traced by whether the springs moved with them.
void SetPiles(std::initializer_list<double> xs) {
  SupportSpring.PileCount = static_cast<int>(xs.size());
  int i = 0;
  for (double x : xs) {
    SupportSpring.PileX[i] = x;
    SupportSpring.PileKv[i] = 1000.0 + i;  // tags that must travel with the pile
    SupportSpring.PileKh[i] = 500.0 + i;
    ++i;
  }
}

// s starts at -1 and receives the sort state from CheckPiles: 0 when already in order, 1 when
// sorted, 2 when a sort was declined. A nonzero noAsk sorts without calling ask.
Outcome Piles(int noAsk, const AskYesNo& ask, int* sorted = nullptr) {
  Outcome o;
  int s = -1;
  o.result = CheckPiles(SupportSpring, o.row, s, o.message, o.field, noAsk, ask);
  if (sorted) *sorted = s;
  return o;
}

}  // namespace

TEST_F(BoxChecks, PileRowsInBothUnitSystems) {
  SetBox(1);
  struct Case {
    const char* what;
    int units;
    std::function<void()> set;
    int result, row;
    const char* message;
    const char* field;
  };
  // A count outside 1..14 gives 1065 with row -1. Other rows are zero-based pile indexes, so pile
  // No.2 is row 1. Kv = 200000 passes in SI but is above the conventional 99999.9. 2.0 and 2.0005
  // lie within 0.0005 of each other, count as one distance and are reported at row 2.
  const std::vector<Case> cases = {
      {"no pile", 0, [] { SupportSpring.PileCount = 0; }, 1065, -1, "1 ～ 14 の範囲で入力してください。", "杭本数"},
      {"15 piles", 0, [] { SupportSpring.PileCount = 15; }, 1065, -1, "1 ～ 14 の範囲で入力してください。", "杭本数"},
      {"pile 2 beyond the right wall axis", 0, [] { SetPiles({1.0, 4.7}); }, 1, 1,
       "No.2 に不正な入力があります。\n\n杭距離を  0.225～ 4.675 の範囲で入力してください。", "距離"},
      {"vertical spring 200000 in SI", 0, [] { SetPiles({1.0}); SupportSpring.PileKv[0] = 200000.0; }, 0, -1, "", ""},
      {"vertical spring 200000 in conventional units", 1,
       [] { SetPiles({1.0}); SupportSpring.PileKv[0] = 200000.0; }, 2, 0,
       "No.1 に不正な入力があります。\n\n鉛直ﾊﾞﾈ定数を 0.1～ 99999.9 の範囲で入力してください。", "鉛直バネ定数"},
      {"negative horizontal spring", 0, [] { SetPiles({1.0, 2.0}); SupportSpring.PileKh[1] = -1.0; }, 3, 1,
       "No.2 に不正な入力があります。\n\n水平ﾊﾞﾈ定数を 0.0～999999.9 の範囲で入力してください。", "水平バネ定数"},
      {"two piles at one distance", 0, [] { SetPiles({1.0, 2.0, 2.0005}); }, 1, 2,
       "No.2 ～ No.3 間に不正な入力があります。\n\n同一距離に杭位置を設定することができません。", "距離"},
  };
  // InitSupportSpring clears the previous case's piles. noAsk = 1 with an empty callback keeps any
  // prompt out of these cases.
  for (const Case& c : cases) {
    InitSupportSpring(SupportSpring);
    DesignCond.UnitSystem = c.units;
    c.set();
    const Outcome o = Piles(1, AskYesNo());
    EXPECT_EQ(o.result, c.result) << c.what;
    EXPECT_EQ(o.row, c.row) << c.what;
    EXPECT_EQ(o.message, c.message) << c.what;
    EXPECT_EQ(o.field, c.field) << c.what;
  }
}

TEST_F(BoxChecks, PileSortAskedThroughTheCallback) {
  SetBox(1);
  int asked = 0;
  std::string question;
  // Builds an AskYesNo whose callable counts calls, keeps the question and returns the fixed
  // answer. Capturing by reference lets the test read asked and question afterwards.
  auto answer = [&](bool yes) {
    return AskYesNo([&, yes](const std::string& q) {
      ++asked;
      question = q;
      return yes;
    });
  };

  // Yes: asked once, the piles come back in order with their springs.
  SetPiles({3.0, 1.0, 2.0});
  int sorted = -1;
  // 3, 1, 2 is out of order, so the callback is asked once and answers yes. The result is 0 and
  // the sort state 1.
  Outcome o = Piles(0, answer(true), &sorted);
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(sorted, 1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(question, "杭の位置が昇順に並んでいません。\n\n杭位置を並び替えてよろしいですか？");
  const double x[3] = {1.0, 2.0, 3.0};
  // After the sort, the pile at 1.0 was input index 1 with tag 1001, the pile at 2.0 was index 2,
  // and the pile at 3.0 was index 0. This shows each pile's springs moved with its distance.
  const double kv[3] = {1001.0, 1002.0, 1000.0};  // the tags of the piles at 1, 2, 3
  const double kh[3] = {501.0, 502.0, 500.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(SupportSpring.PileX[i], x[i]);
    EXPECT_EQ(SupportSpring.PileKv[i], kv[i]);
    EXPECT_EQ(SupportSpring.PileKh[i], kh[i]);
  }

  // No: result 1, sorted 2, the pair's first pile as the row, nothing moved.
  SetPiles({3.0, 1.0, 2.0});
  asked = 0;
  // Answering no gives result 1 and state 2. The row is 0, the first pile of the out-of-order pair
  // 3.0, 1.0, and the arrays stay as entered.
  o = Piles(0, answer(false), &sorted);
  EXPECT_EQ(o.result, 1);
  EXPECT_EQ(sorted, 2);
  EXPECT_EQ(o.row, 0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(SupportSpring.PileX[0], 3.0);
  EXPECT_EQ(SupportSpring.PileKv[0], 1000.0);

  // No callback counts as no; noAsk sorts without asking.
  SetPiles({3.0, 1.0});
  // An empty AskYesNo acts as a no: result 1, and the piles are not moved.
  EXPECT_EQ(Piles(0, AskYesNo(), &sorted).result, 1);
  EXPECT_EQ(SupportSpring.PileX[0], 3.0);
  asked = 0;
  // noAsk = 1 sorts without calling the callback, even though the callback would answer no.
  EXPECT_EQ(Piles(1, answer(false), &sorted).result, 0);
  EXPECT_EQ(sorted, 1);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(SupportSpring.PileX[0], 1.0);

  // Piles in order: not asked, sorted 0.
  SetPiles({1.0, 2.0});
  asked = 0;
  // Piles already in order give state 0 and no question.
  EXPECT_EQ(Piles(0, answer(false), &sorted).result, 0);
  EXPECT_EQ(sorted, 0);
  EXPECT_EQ(asked, 0);
}

TEST_F(BoxChecks, PilesAgainstTheRigidZones) {
  // Zone lengths go in DimRigid[10..13]: the outer walls use 10 and 11, and the middle wall uses
  // 12 and 13, one on each side of its axis.
  SetBox(2);  // wall axes 0.225 and 0.225 + 4.425 + 4.425 = 9.075, middle wall axis at 4.65
  DesignCond.RigidZone = 1;
  DimBox.DimRigid[10] = 0.3;  // zone 0: 0.225 .. 0.525
  DimBox.DimRigid[11] = 0.3;  // zone 1: 8.775 .. 9.075
  DimBox.DimRigid[12] = 0.2;  // zone 2: 4.45 .. 4.85
  DimBox.DimRigid[13] = 0.2;
  struct Case {
    const char* what;
    std::initializer_list<double> x;
    int result, row;
    const char* message;
  };
  // A pile strictly inside a zone, or on its outer end at the wall axis, passes. A pile on the
  // inner end is refused, and so is one at 0.5255, only 0.0005 past the 0.525 end. Two piles in
  // one zone are refused with the pair's first row. On the middle wall, the left end 4.45 is
  // refused but 4.7 inside the zone passes.
  const Case cases[] = {
      {"one pile inside zone 0", {0.4, 3.0}, 0, -1, ""},
      {"pile on the outer end of zone 0", {0.225, 3.0}, 0, -1, ""},
      {"two piles in zone 0", {0.3, 0.4, 3.0}, 1, 1,
       "No.1 ～ No.2 間に不正な入力があります。\n\n同一剛域上に２本以上の杭位置を設定することができません。"},
      {"pile on the inner end of zone 0", {0.525, 3.0}, 1, 0,
       "No.1 に不正な入力があります。\n\n剛域端に杭を設定することはできません。"},
      {"pile 0.5 mm beyond the inner end of zone 0", {0.5255, 3.0}, 1, 0,
       "No.1 に不正な入力があります。\n\n剛域端に杭を設定することはできません。"},
      {"pile on the inner end of zone 1", {1.0, 8.775}, 1, 1,
       "No.2 に不正な入力があります。\n\n剛域端に杭を設定することはできません。"},
      {"pile on the left end of the middle-wall zone", {1.0, 4.45}, 1, 1,
       "No.2 に不正な入力があります。\n\n剛域端に杭を設定することはできません。"},
      {"pile inside the middle-wall zone", {1.0, 4.7}, 0, -1, ""},
  };
  for (const Case& c : cases) {
    SetPiles(c.x);
    // noAsk = 1 sorts without asking, so these cases test only the zone rules.
    const Outcome o = Piles(1, AskYesNo());
    EXPECT_EQ(o.result, c.result) << c.what;
    EXPECT_EQ(o.row, c.row) << c.what;
    EXPECT_EQ(o.message, c.message) << c.what;
    // The field is compared only when a case fails.
    if (c.result) {
      EXPECT_EQ(o.field, "杭位置と剛域") << c.what;
    }
  }
}

TEST_F(BoxChecks, PileFunctionsBoundTheirIndexes) {
  SetBox(1);
  std::string message, field;
  int row = -1;
  // Pile indexes -1 and kMaxPiles return 0, so an index outside the arrays is not checked.
  EXPECT_EQ(CheckSupportSprings(SupportSpring, -1, message, field), 0);
  EXPECT_EQ(CheckSupportSprings(SupportSpring, kMaxPiles, message, field), 0);
  SupportSpring.PileCount = 1000;  // a count from a damaged file
  // Only the kMaxPiles slots of the arrays are filled, in ascending distances 0.3 apart, while the
  // count claims 1000.
  for (int i = 0; i < kMaxPiles; ++i) {
    SupportSpring.PileX[i] = 0.3 + 0.3 * i;
    SupportSpring.PileKv[i] = 100.0;
  }
  // The row check and the distinct-distance check both return 0 on these filled slots despite the
  // count of 1000.
  EXPECT_EQ(CheckPileRows(SupportSpring, row, message, field), 0);
  EXPECT_EQ(CheckPileDistinct(SupportSpring, row, message, field), 0);
  EXPECT_EQ(SortPiles(SupportSpring, 1000, row, 1, AskYesNo()), 1);
  int sorted = 0;
  // CheckPiles still refuses the count itself with 1065.
  EXPECT_EQ(CheckPiles(SupportSpring, row, sorted, message, field, 1, AskYesNo()), 1065);
}

// ---- Arbitrary dead loads -------------------------------------------------------------------

namespace {

// One arbitrary dead load: unit system, member code, direction code, distances La and Lb,
// intensities Wa and Wb, and the expected code, message and field.
struct DeadLoadCase {
  const char* what;
  int units;
  int member, direction;
  double la, lb, wa, wb;
  int result;
  const char* message;  // after the row prefix "No.1 に不正な入力があります。\n\n"
  const char* field;
};

}  // namespace

// The direction must suit the member: vertical on slabs (0, 1), horizontal on walls (2, 3), and
// rotation on joints (11..14). Joint moments ignore La and Lb. The moment range is 0.01..999.99 in
// SI and 0.01..99.99 in conventional units. A wall point goes from 0.25 to 0.25 + 3.5 = 3.75. Lb >
// 0 makes the load distributed, with a width up to 4.9, so 5.0 fails. A point load also refuses a
// nonzero Wb and any intensity below 0.01: 0.005 fails, 0.05 passes. Member code 7 is refused as
// no member.
TEST_F(BoxChecks, DeadLoadsInBothUnitSystems) {
  SetBox(1);
  // Slab point range 0.225 .. 0.225 + 4.45; distributed 0 .. 4.9.  Wall point range
  // 0.25 .. 0.25 + 3.5; distributed 0 .. 4.0.
  const DeadLoadCase cases[] = {
      {"slab load sideways", 0, 0, 2, 1.0, 0.0, 1.0, 0.0, 2,
       "作用部材の方向を [鉛直上向き]・[鉛直下向き] から選択してください。", "作用方向"},
      {"wall load downward", 0, 2, 0, 1.0, 0.0, 1.0, 0.0, 2,
       "作用部材の方向を [水平左向き]・[水平右向き] から選択してください。", "作用方向"},
      {"joint moment downward", 0, 11, 0, 0.0, 0.0, 1.0, 0.0, 2,
       "作用部材の方向を [左廻り]・[右廻り] から選択してください。", "作用方向"},
      {"joint moment 0", 0, 12, 4, 0.0, 0.0, 0.0, 0.0, 7, "ﾓｰﾒﾝﾄを 0.01～999.99の範囲で入力してください。", "モーメント"},
      {"joint moment 100 conventional", 1, 13, 5, 0.0, 0.0, 100.0, 0.0, 7,
       "ﾓｰﾒﾝﾄを 0.01～99.99の範囲で入力してください。", "モーメント"},
      {"joint moment anywhere", 0, 14, 5, -50.0, 99.0, 5.0, 7.0, 0, "", ""},
      {"slab moment off the member", 0, 20, 4, 0.1, 0.0, 1.0, 0.0, 3,
       "載荷位置(Ｌa)を 0.225～4.675の範囲で入力してください。", "距離（ﾓｰﾒﾝﾄ）"},
      {"wall moment beyond 0.5 + 3.0 + 0.25", 0, 22, 4, 3.76, 0.0, 1.0, 0.0, 3,
       "載荷位置(Ｌa)を 0.250～3.750の範囲で入力してください。", "距離（ﾓｰﾒﾝﾄ）"},
      {"point load before the wall axis", 0, 0, 0, 0.1, 0.0, 1.0, 0.0, 3,
       "載荷位置(Ｌa)を 0.225～4.675の範囲で入力してください。", "距離（集中）"},
      {"point load on a wall below its axis range", 0, 3, 2, 3.8, 0.0, 1.0, 0.0, 3,
       "載荷位置(Ｌa)を 0.250～3.750の範囲で入力してください。", "距離（集中）"},
      {"distributed load wider than the box", 0, 1, 1, 0.0, 5.0, 1.0, 1.0, 4,
       "載荷幅がﾎﾞｯｸｽ幅を超える値です。\n\n載荷幅を 0.001～4.900の範囲で入力してください。", "載荷幅（分布）"},
      {"distributed load without intensity", 0, 0, 0, 1.0, 1.0, 0.0, 0.0, 5,
       "荷重強度を両方ｾﾞﾛで入力することはできません。", "荷重強度（分布）"},
      {"point load 0.05 passes", 0, 0, 0, 1.0, 0.0, 0.05, 0.0, 0, "", ""},
      {"point load 0.005", 0, 0, 0, 1.0, 0.0, 0.005, 0.0, 5,
       "Ｌa点での荷重強度を 0.01～999.99の範囲で入力してください。", "荷重強度（集中）"},
      {"point load 100 conventional", 1, 0, 0, 1.0, 0.0, 100.0, 0.0, 5,
       "Ｌa点での荷重強度を 0.01～99.99の範囲で入力してください。", "荷重強度（集中）"},
      {"point load with Wb", 0, 0, 0, 1.0, 0.0, 1.0, 1.0, 6,
       "載荷幅を入力するか、荷重強度(Ｗb) をｾﾞﾛにしてください。", "荷重強度（集中）"},
      {"member code no editor offers", 0, 7, 0, 1.0, 0.0, 1.0, 0.0, 1, "作用部材を選択してください。",
       "作用部材"},
      // The box of one cell has no middle wall: a load left on one would not reach the frame.
      {"load on the first middle wall of one cell", 0, 4, 2, 1.0, 0.0, 1.0, 0.0, 1, "作用部材を選択してください。",
       "作用部材"},
      {"moment on the second middle wall of one cell", 0, 25, 4, 1.0, 0.0, 1.0, 0.0, 1,
       "作用部材を選択してください。", "作用部材"},
  };
  // Each case rebuilds ArbDeadLoad[0] with a single load at index 0. That index is why each
  // expected message is prefixed with the No.1 row text.
  for (const DeadLoadCase& c : cases) {
    DesignCond.UnitSystem = c.units;
    ArbDeadLoadRecord& rec = ArbDeadLoad[0];
    InitArbDeadLoad(rec);
    rec.Count = 1;
    rec.Member[0] = c.member;
    rec.Direction[0] = c.direction;
    rec.La[0] = c.la;
    rec.Lb[0] = c.lb;
    rec.Wa[0] = c.wa;
    rec.Wb[0] = c.wb;
    std::string message, field;
    EXPECT_EQ(CheckDeadLoads(rec, 0, message, field), c.result) << c.what;
    if (c.result) {
      EXPECT_EQ(message, std::string("No.1 に不正な入力があります。\n\n") + c.message) << c.what;
      EXPECT_EQ(field, c.field) << c.what;
    }
  }
  // Middle walls of two and three cells: axis height 3.5 below the top-slab axis at 0.25.
  ArbDeadLoadRecord& rec = ArbDeadLoad[0];
  DesignCond.UnitSystem = 0;
  // With two cells, member 4 and moment 24 on the first middle wall pass, while 5 and 25 on the
  // second are refused with 1. With three cells both middle walls pass.
  const struct {
    int cells, member, direction, result;
  } walls[] = {{2, 4, 2, 0}, {2, 5, 2, 1}, {2, 24, 4, 0}, {2, 25, 4, 1}, {3, 5, 3, 0}, {3, 25, 5, 0}};
  for (const auto& w : walls) {
    SetBox(w.cells);
    InitArbDeadLoad(rec);
    rec.Count = 1;
    rec.Member[0] = w.member;
    rec.Direction[0] = w.direction;
    rec.La[0] = 1.0;
    rec.Wa[0] = 1.0;
    std::string message, field;
    EXPECT_EQ(CheckDeadLoads(rec, 0, message, field), w.result) << w.cells << " cells, member " << w.member;
  }
  std::string message, field;
  // Index 10 lies beyond the record's count of 1, and -1 lies below it. Neither is checked, and
  // both return 0.
  EXPECT_EQ(CheckDeadLoads(ArbDeadLoad[0], 10, message, field), 0);  // beyond the loads
  EXPECT_EQ(CheckDeadLoads(ArbDeadLoad[0], -1, message, field), 0);
}

// Each case puts a wheel row at index 1 with WheelCount 2, so the row is inside the count and its
// messages carry the No.2 prefix. The limits -99.0, 1000 and 60.0 pass while 0.1 beyond them
// fails. The tf limit is 20.
TEST_F(BoxChecks, WheelLoadsInBothUnitSystems) {
  struct Case {
    const char* what;
    int units;
    double x, p, width, angle;
    int result;
    const char* message;
    const char* field;
  };
  const Case cases[] = {
      {"row at -99.0", 0, -99.0, 100.0, 0.2, 45.0, 0, "", ""},
      {"row at -99.1", 0, -99.1, 100.0, 0.2, 45.0, 1, "左側壁からの距離を -99.000～99.000 の範囲で入力してください。", "距離"},
      {"1000 kN/m", 0, 1.0, 1000.0, 0.2, 45.0, 0, "", ""},
      {"1000.1 kN/m", 0, 1.0, 1000.1, 0.2, 45.0, 4, "荷重強度を 0.000～1000.000 の範囲で入力してください。", "荷重強度"},
      {"20.1 tf/m", 1, 1.0, 20.1, 0.2, 45.0, 4, "荷重強度を 0.000～20.000 の範囲で入力してください。", "荷重強度"},
      {"width 0.09", 0, 1.0, 10.0, 0.09, 45.0, 5, "接地幅を 0.100～1.000 の範囲で入力してください。", "接地幅"},
      {"angle 60.0", 0, 1.0, 10.0, 0.2, 60.0, 0, "", ""},
      {"angle 60.1", 0, 1.0, 10.0, 0.2, 60.1, 6, "分布角度を 30.0～60.0 の範囲で入力してください。", "分布角度"},
  };
  for (const Case& c : cases) {
    DesignCond.UnitSystem = c.units;
    LiveLoadRecord& rec = LiveLoad[0];
    InitLiveLoad(rec);
    rec.WheelCount = 2;
    rec.WheelX[1] = c.x;
    rec.WheelP[1] = c.p;
    rec.WheelWidth[1] = c.width;
    rec.WheelAngle[1] = c.angle;
    std::string message, field;
    EXPECT_EQ(CheckWheelLoads(rec, 1, message, field), c.result) << c.what;
    if (c.result) {
      EXPECT_EQ(message, std::string("No.2 に不正な入力があります。\n\n") + c.message) << c.what;
      EXPECT_EQ(field, c.field) << c.what;
    }
  }
}

TEST_F(BoxChecks, MiddleWallProperties) {
  SetBox(3);
  std::string message, field;
  int row = -1;
  // A three-cell box has two middle walls with overrides. MidWall2A is then set to 0, so the
  // override data start out invalid.
  FrameEdit.MidWall1A = FrameEdit.MidWall2A = 0.4;
  FrameEdit.MidWall1I = FrameEdit.MidWall2I = 0.0053;
  FrameEdit.MidWall2A = 0.0;
  // With UseMidWallProps off, nothing is checked, and the zero area passes.
  EXPECT_EQ(CheckMidWallProps(FrameEdit, row, message, field), 0);  // override off
  FrameEdit.UseMidWallProps = 1;
  // With the override on, the area 0 of the second wall gives 1, with row 1 as its zero-based
  // index. The expected message ends with a space.
  EXPECT_EQ(CheckMidWallProps(FrameEdit, row, message, field), 1);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(message, "断面積を0.0100 ～ 99.9900 の範囲で入力してください。 ");
  FrameEdit.MidWall2A = 0.4;
  FrameEdit.MidWall1I = 0.00009;
  EXPECT_EQ(CheckMidWallProps(FrameEdit, row, message, field), 2);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(message, "断面二次ﾓｰﾒﾝﾄを0.000100 ～ 99.990000 の範囲で入力してください。 ");
  SetBox(1);  // no middle wall: nothing to check
  EXPECT_EQ(CheckMidWallProps(FrameEdit, row, message, field), 0);
}
