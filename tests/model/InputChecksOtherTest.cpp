// Input checks of the approach slabs, the longitudinal loads, the silo pressure and the
// direct foundation.
#include <functional>
#include <vector>

#include "InputChecksFixture.h"

using namespace vek;
using namespace vek::testing_checks;

namespace {

using OtherChecks = InputChecksTest;

// One row of a table-driven check test: a label printed on failure, the unit system given to
// Reset, a lambda that changes the records after the baseline is set, and the expected return
// value, item index, message and field.
struct Case {
  const char* what;
  int units;
  std::function<void()> set;
  // A result of 0 is a pass, and passing rows expect item -1 with empty texts. Only the approach
  // slab and silo tests compare item; the other tests ignore it.
  int result, item;
  const char* message;
  const char* field;
};

// A left slab that fits a 4.0 m box: L0 5.0, seat 0.6, slab 0.4 + seats 0.3 + 0.2; designed
// for the A live load.
void SetSlab(ApproachSlabRecord& s) {
  s.LiveKind = 1;
  // The length must be strictly longer than the seat: the row that sets L0 to 0.6, equal to
  // SeatLen, is rejected.
  s.L0 = 5.0;
  s.SeatLen = 0.6;
  // Slab 0.4 on seats 0.3 and 0.2 sits under the 4.0 m outer height. The failing row shrinks the
  // box to 0.2 + 0.4 + 0.2 = 0.8 against 0.4 + 0.2 + 0.2 = 0.8, so equal heights are also
  // rejected.
  s.SlabThick = 0.4;
  s.SeatH1 = 0.3;
  s.SeatH2 = 0.2;
}

}  // namespace

TEST_F(OtherChecks, ApproachSlab) {
  // The lambdas capture this reference to the left slab, so they change the record that Reset and
  // SetSlab have just rewritten.
  ApproachSlabRecord& s = ApproachSlab[0];
  const std::vector<Case> cases = {
      {"fitting slab", 0, [] {}, 0, -1, "", ""},
      {"L0 0.05", 0, [&] { s.L0 = 0.05; }, 1, 1, "踏掛版長さを0.100 ～ 99.000 の範囲で入力してください。 ", "踏掛版形状"},
      {"seat height 2 negative", 0, [&] { s.SeatH2 = -0.1; }, 1, 5, "受台高さ２を0.000 ～ 99.000 の範囲で入力してください。 ",
       "踏掛版形状"},
      {"slab as long as its seat", 0, [&] { s.L0 = 0.6; }, 1, 1, "踏掛版長さを受台長さよりも大きい値で入力してください。",
       "踏掛版形状"},
      {"0.4 + 0.2 + 0.2 on a 0.8 m box", 0,
       [&] { DimBox.Dim[0] = 0.2; DimBox.Dim[1] = 0.4; DimBox.Dim[2] = 0.2; s.SeatH1 = 0.2; }, 1, 3,
       "ボックス全高に対して踏掛版形状が不正です。", "踏掛版形状"},
      {"both seat heights zero", 0, [&] { s.SeatH1 = s.SeatH2 = 0.0; }, 1, 4, "受台高さの入力が不正です。", "踏掛版形状"},
      {"impact 1.1", 0, [&] { s.Impact = 1.1; }, 1, 16, "衝撃係数を0.000 ～ 1.000 の範囲で入力してください。 ", "踏掛版設計条件"},
      {"surcharge 25 kN/m2", 0, [&] { s.Surcharge = 25.0; }, 0, -1, "", ""},
      {"surcharge 25 tf/m2", 1, [&] { s.Surcharge = 25.0; }, 1, 17, "上載荷重を0.000 ～ 20.000 の範囲で入力してください。 ",
       "踏掛版設計条件"},
      {"sigma ca 0.5 N/mm2", 0, [&] { s.SigCa = 0.5; }, 1, 18,
       "コンクリート許容曲げ圧縮応力度を1.00 ～ 40.00 の範囲で入力してください。 ", "踏掛版設計条件"},
      {"sigma sa 9500 kgf/cm2", 1, [&] { s.SigSa = 9500; }, 1, 19,
       "鉄筋許容曲げ引張応力度を10.00 ～ 9000.00 の範囲で入力してください。 ", "踏掛版設計条件"},
      {"no slab design: design values untested", 0, [&] { s.DesignSlab = 0; s.Impact = 5.0; }, 0, -1, "", ""},
      {"slab designed without live load", 0, [&] { s.LiveKind = 0; }, 1, 15,
       "踏掛版を設計する場合は、活荷重（A活荷重またはB活荷重）を選択してください。", "踏掛版設計条件"},
      {"slab designed for the B live load", 0, [&] { s.LiveKind = 2; }, 0, -1, "", ""},
      {"no slab design: live load untested", 0, [&] { s.DesignSlab = 0; s.LiveKind = 0; }, 0, -1, "", ""},
  };
  for (const Case& c : cases) {
    // The surcharge of 25 passes with units 0 but fails with units 1 (limit 20.000), so each row's
    // unit system decides which limits apply.
    Reset(0, c.units);
    SetBox(1);
    // The defaults leave DesignSlab on. The rows that clear it show that Impact 5.0 and LiveKind 0
    // are then not tested.
    SetSlab(s);
    c.set();
    Outcome o;
    // Outcome starts row at -1 and both texts empty, so a passing check that writes nothing still
    // matches the expected -1 and "".
    o.result = CheckApproachSlab(s, o.row, o.message, o.field);
    EXPECT_EQ(o.result, c.result) << c.what;
    EXPECT_EQ(o.row, c.item) << c.what;
    EXPECT_EQ(o.message, c.message) << c.what;
    EXPECT_EQ(o.field, c.field) << c.what;
  }
}

// The main bars of an approach slab: a face with a bar takes a cover of a main bar (10 to
// 999 mm, as the box's covers); a face without one is not looked at; the covers of the faces
// with bars fit into the slab (d = h - cover above zero, compression bars inside it).
TEST_F(OtherChecks, ApproachSlabBarCovers) {
  // dia and cover are indexed by face: 0 is the upper face and 1 is the lower face, as the
  // messages of faces 0 and 1 show. A diameter of 0 means that face has no bars. Covers are in mm
  // and the thickness is in m; side 0 is left and side 1 is right.
  struct CoverCase {
    const char* what;
    int side;
    double dia[2], cover[2], thick;
    int result, face;
    const char* message;
  };
  const char* const rangeLower = "左側踏掛版の下面側の主鉄筋かぶりを 10.00～999.00 の範囲で入力してください。";
  // With a 0.4 m slab (400 mm), a lower cover of 399 fits but 400 does not. Two covers of 200 also
  // fail, as 200 + 200 = 400. A thickness of 0.0 skips the fit, so a 500 mm cover passes. A 999.5
  // cover fails its range even on a 2.0 m slab.
  const std::vector<CoverCase> cases = {
      {"lower bars 70 mm from the face", 0, {0, 16}, {0, 70}, 0.4, 0, -1, ""},
      {"lower bars at the face", 0, {0, 16}, {0, 0}, 0.4, 1, 1, rangeLower},
      {"lower bars 9.99 mm deep", 0, {0, 16}, {0, 9.99}, 0.4, 1, 1, rangeLower},
      {"lower bars at the least cover", 0, {0, 16}, {0, 10}, 0.4, 0, -1, ""},
      {"lower bars at 999.5 mm", 0, {0, 16}, {0, 999.5}, 2.0, 1, 1, rangeLower},
      {"no bars at all: nothing to check", 0, {0, 0}, {0, 0}, 0.4, 0, -1, ""},
      {"right upper bars at the face", 1, {13, 16}, {0, 70}, 0.4, 1, 0,
       "右側踏掛版の上面側の主鉄筋かぶりを 10.00～999.00 の範囲で入力してください。"},
      {"lower cover as deep as the slab", 0, {0, 16}, {0, 400}, 0.4, 1, 1,
       "左側踏掛版の主鉄筋かぶりが、踏掛版厚さ 400 mmに収まりません。\n\n入力を変更してください。"},
      {"lower cover 1 mm short of the slab", 0, {0, 16}, {0, 399}, 0.4, 0, -1, ""},
      {"both covers fill the slab", 1, {13, 16}, {200, 200}, 0.4, 1, 1,
       "右側踏掛版の主鉄筋かぶりが、踏掛版厚さ 400 mmに収まりません。\n\n入力を変更してください。"},
      {"upper bars alone fill the slab", 0, {13, 0}, {400, 0}, 0.4, 1, 0,
       "左側踏掛版の主鉄筋かぶりが、踏掛版厚さ 400 mmに収まりません。\n\n入力を変更してください。"},
      {"no thickness set: only the ranges", 0, {0, 16}, {0, 500}, 0.0, 0, -1, ""},
  };
  for (const CoverCase& c : cases) {
    Outcome o;
    // The cover check takes every input as an argument and reads no record, so the table needs no
    // Reset beyond SetUp's.
    o.result = CheckApproachSlabCovers(c.side, c.dia, c.cover, c.thick, o.row, o.message, o.field);
    EXPECT_EQ(o.result, c.result) << c.what;
    EXPECT_EQ(o.row, c.face) << c.what;
    EXPECT_EQ(o.message, c.message) << c.what;
    // A field is expected only when the check fails; a pass must leave it empty.
    EXPECT_EQ(o.field, c.result ? "踏掛版の使用鉄筋" : "") << c.what;
  }
}

TEST_F(OtherChecks, LongitudinalLoads) {
  LongDataRecord& d = LongData;
  // Sets the second arbitrary load (index 1): distance La, loaded width Lb (0 for a point load)
  // and intensities Wa, Wb. With the 20 m block, 15 + 5 = 20 fits, while 15 + 6 = 21 and a
  // distance of 21 do not.
  auto load = [&](double la, double lb, double wa, double wb) {
    d.ArbLa[1] = la;
    d.ArbLb[1] = lb;
    d.ArbWa[1] = wa;
    d.ArbWb[1] = wb;
  };
  // One block of 20 m; load 2 (index 1) is tested, so the texts carry "2".
  const std::vector<Case> cases = {
      {"point load 999.99 kN/m2", 0, [&] { load(5, 0, 999.99, 0); }, 0, -1, "", ""},
      {"beyond the length", 0, [&] { load(21, 0, 1, 0); }, 1, -1, "2 の任意荷重の距離が縦方向の範囲内に収まりません。", "距離"},
      {"width beyond the end", 0, [&] { load(15, 6, 1, 1); }, 2, -1, "2 の任意荷重の載荷幅が縦方向の範囲内に収まりません。",
       "載荷幅と距離"},
      {"distributed without intensity", 0, [&] { load(15, 5, 0, 0); }, 3, -1, "2 の任意荷重の荷重強度を入力してください。",
       "荷重強度"},
      {"point load 0.05", 0, [&] { load(5, 0, 0.05, 0); }, 3, -1, "2 の任意荷重の荷重強度を範囲内で入力してください。",
       "荷重強度"},
      {"point load 100 tf/m2", 1, [&] { load(5, 0, 100, 0); }, 3, -1, "2 の任意荷重の荷重強度を範囲内で入力してください。",
       "荷重強度"},
      {"point load 99.99 tf/m2", 1, [&] { load(5, 0, 99.99, 0); }, 0, -1, "", ""},
      {"point load with Wb", 0, [&] { load(5, 0, 1, 1); }, 4, -1,
       "2 の任意荷重の荷重強度 Wb が入力されています。載荷幅を入力してください。", "荷重強度"},
  };
  // The return value names the failed test: 1 distance, 2 width, 3 intensity and 4 a Wb given
  // without a width. The item column is not compared here.
  for (const Case& c : cases) {
    Reset(0, c.units);
    d.BlockLength[0] = 20.0;
    // A count of 2 puts index 1 among the loads in use. The limits of 999.99 kN/m2 and 99.99 tf/m2
    // pass, while 0.05 and 100 tf/m2 fail.
    d.ArbLoadCount = 2;
    c.set();
    std::string message, field;
    EXPECT_EQ(CheckLongLoads(d, 1, message, field), c.result) << c.what;
    EXPECT_EQ(message, c.message) << c.what;
    EXPECT_EQ(field, c.field) << c.what;
  }
  std::string message, field;
  // Runs on the records left by the last table row (units 0, one 20 m block, count 2), with a
  // point load at 19 m that lies inside that block.
  load(19, 0, 1, 0);
  d.BlockCount = 1000;  // a count from a damaged file reads one block only
  EXPECT_EQ(CheckLongLoads(d, 1, message, field), 0);
  // An index of kLongArbLoadMax also returns 0.
  EXPECT_EQ(CheckLongLoads(d, kLongArbLoadMax, message, field), 0);
}

TEST_F(OtherChecks, SiloPressure) {
  SiloPressureRecord& s = SiloPressure;
  const std::vector<Case> cases = {
      {"two trenches of 3 m", 0, [] {}, 0, -1, "", ""},
      {"pitch 0 would never reach the bottom", 0, [&] { s.Pitch = 0.0; }, 1, kSiloPitchItem,
       "土圧算出ﾋﾟｯﾁを0.1 ～ 99.0 の範囲で入力してください。 ", "ｻｲﾛ土圧"},
      {"negative pitch", 0, [&] { s.Pitch = -0.5; }, 1, kSiloPitchItem,
       "土圧算出ﾋﾟｯﾁを0.1 ～ 99.0 の範囲で入力してください。 ", "ｻｲﾛ土圧"},
      {"left bottom width 0 on a side switched off", 0, [&] { s.On[0] = 0; s.BottomWidth[0] = 0; }, 1, 1,
       "左側のｻｲﾛ下面幅を0.100 ～ 99.000 の範囲で入力してください。 ", "ｻｲﾛ土圧"},
      {"right slope 0", 0, [&] { s.Slope[1] = 0; }, 1, 2, "右側の掘削勾配を0.100 ～ 99.000 の範囲で入力してください。 ",
       "ｻｲﾛ土圧"},
      {"right trench of 5 m on a 4 m box", 0, [&] { s.TrenchHeight[1] = 5.0; }, 1, 3,
       "右側の溝高さにはボックス全高以下の数値を入力して下さい。", "ｻｲﾛ土圧"},
      {"right trench of 5 m without box shape", 0, [&] { s.TrenchHeight[1] = 5.0; DimBox.Dim[0] = DimBox.Dim[1] = DimBox.Dim[2] = 0; },
       0, -1, "", ""},
      // A profile holds 100 points: 96 steps give the 97 points 0 .. 9.6 and room for the
      // bottom-slab axis, the box bottom and the top-slab axis between them.
      {"96 steps", 0, [&] { s.TrenchHeight[1] = 9.6; DimBox.Dim[1] = 20.0; }, 0, -1, "", ""},
      // 100 steps: the 101 points 0 .. 10.0 and the bottom-slab axis 9.75 make 102.
      {"100 steps", 0, [&] { s.TrenchHeight[1] = 10.0; DimBox.Dim[1] = 20.0; }, 1, kSiloPitchItem,
       "土圧算出ﾋﾟｯﾁが小さすぎます。　\n分割数が96以下になるように設定してください。　\n（0.11m以上）", "ｻｲﾛ土圧"},
      // 12 / 96 = 0.125, shown rounded up.
      {"120 steps", 0, [&] { s.TrenchHeight[1] = 12.0; DimBox.Dim[1] = 20.0; }, 1, kSiloPitchItem,
       "土圧算出ﾋﾟｯﾁが小さすぎます。　\n分割数が96以下になるように設定してください。　\n（0.13m以上）", "ｻｲﾛ土圧"},
      {"120 steps on a side switched off", 0,
       [&] { s.On[1] = 0; s.TrenchHeight[1] = 12.0; DimBox.Dim[1] = 20.0; }, 0, -1, "", ""},
  };
  // Baseline: both trenches 3 m high, 1.0 m bottom width and slope 0.5, on the one-cell box of
  // outer height 4.0. A 5 m trench is rejected, but once the box dimensions are zeroed, the height
  // test is skipped.
  for (const Case& c : cases) {
    Reset(0, c.units);
    SetBox(1);
    for (int side = 0; side < 2; ++side) {
      s.BottomWidth[side] = 1.0;
      s.Slope[side] = 0.5;
      s.TrenchHeight[side] = 3.0;
    }
    // The step rows raise the inner height to 20 so that the trench fits under the box. At the
    // default pitch, 9.6 m gives 96 steps, which passes. 10.0 m gives 100 steps and fails with the
    // least pitch 10 / 96 ≈ 0.104, shown as 0.11.
    c.set();
    Outcome o;
    // The check writes the failing side here. A switched-off side still has its widths tested, but
    // not its step count, as the two "switched off" rows show.
    int side = -1;
    o.result = CheckSiloPressure(s, side, o.row, o.message, o.field);
    EXPECT_EQ(o.result, c.result) << c.what;
    EXPECT_EQ(o.row, c.item) << c.what;
    EXPECT_EQ(o.message, c.message) << c.what;
    EXPECT_EQ(o.field, c.field) << c.what;
    if (c.result) {
      // A message starting with the right-side prefix expects side 1. Every other message, the
      // pitch messages included, expects side 0.
      const bool right = std::string(c.message).rfind("右側の", 0) == 0;
      EXPECT_EQ(side, right ? 1 : 0) << c.what;
    }
  }
}

TEST_F(OtherChecks, DirectFoundation) {
  DirectFoundRecord& f = DirectFound;
  const std::vector<Case> cases = {
      {"defaults with Qa entered", 0, [] {}, 0, -1, "", ""},
      {"no bearing check: nothing tested", 0, [&] { f.BearingCheck = 0; f.SafetyN = -5; }, 0, -1, "", ""},
      {"formula method ignores Qa", 0, [&] { f.BearingCheck = 2; f.Qa = -1; }, 0, -1, "", ""},
      {"Qa -1", 0, [&] { f.Qa = -1; }, 1, -1, "許容鉛直支持力を0.0 ～ 999999.9 の範囲で入力してください。 ", ""},
      {"Qa 100000 tf/m", 1, [&] { f.Qa = 100000; }, 1, -1, "許容鉛直支持力を0.0 ～ 99999.9 の範囲で入力してください。 ", ""},
      {"safety factor 10", 0, [&] { f.SafetyN = 10; }, 2, -1, "安全率を0.1 ～ 9.9 の範囲で入力してください。 ", ""},
      {"Df' 100", 0, [&] { f.DfPrime = 100; }, 3, -1, "根入れ深さを0.000 ～ 99.999 の範囲で入力してください。 ", ""},
      {"cohesion 10 tf/m2", 1, [&] { f.Cohesion = 10; }, 4, -1, "粘着力を0.00 ～ 9.99 の範囲で入力してください。 ", ""},
      {"gamma t 0", 0, [&] { f.GammaT = 0; }, 5, -1, "湿潤単位体積重量を0.01 ～ 30.00 の範囲で入力してください。 ", ""},
      {"gamma sat 31", 0, [&] { f.GammaSat = 31; }, 6, -1, "飽和単位体積重量を0.01 ～ 30.00 の範囲で入力してください。 ", ""},
      {"Df -1 whatever InputDf says", 0, [&] { f.InputDf = 0; f.Df = -1; }, 7, -1,
       "基礎の有効根入れ深さを0.000 ～ 99.999 の範囲で入力してください。 ", ""},
      {"gamma2 dry 0", 0, [&] { f.Gamma2Dry = 0; }, 8, -1,
       "根入れ地盤の単位体積重量（湿潤）を0.01 ～ 30.00 の範囲で入力してください。 ", ""},
      {"gamma2 wet 4 tf/m3", 1, [&] { f.Gamma2Wet = 4; }, 9, -1,
       "根入れ地盤の単位体積重量（飽和）を0.01 ～ 3.00 の範囲で入力してください。 ", ""},
  };
  for (const Case& c : cases) {
    Reset(0, c.units);
    // The baseline turns the bearing check on with method 1. Method 0 skips every test, and method
    // 2 does not test Qa.
    f.BearingCheck = 1;
    c.set();
    std::string message, field;
    // Results 1 to 9 name the failing input in order, from Qa through the saturated unit weight of
    // the embedment soil. Df is tested whatever InputDf holds.
    EXPECT_EQ(CheckDirectFoundation(f, message, field), c.result) << c.what;
    EXPECT_EQ(message, c.message) << c.what;
    // The field is compared only on failure, where every input shares one field.
    if (c.result) {
      EXPECT_EQ(field, "支持条件（直接基礎）") << c.what;
    }
  }
}
