// Input checks of the wing walls: each row sets up one fault and expects the first failing
// condition with its code, message and field, for the NEXCO and the other editors and both
// unit systems where the limits differ.
#include <cstring>
#include <functional>
#include <vector>

#include "InputChecksFixture.h"

using namespace vek;
using namespace vek::testing_checks;

namespace {

using WingChecks = InputChecksTest;

// One row: the unit system for the reset, edits made after the reset, and the expected code,
// message and field.
struct Row {
  const char* what;
  int units;
  std::function<void()> set;
  int result;
  const char* message;
  const char* field;
};

// Runs check() for every row after Reset(standard, units) and set().
void RunRows(int standard, const std::vector<Row>& rows,
             const std::function<int(std::string&, std::string&)>& check,
             const std::function<void(int, int)>& reset) {
  // Resetting before each row means a row's edits never reach the next. The message and field are
  // compared only when the row expects a nonzero code.
  for (const Row& r : rows) {
    reset(standard, r.units);
    r.set();
    std::string message, field;
    EXPECT_EQ(check(message, field), r.result) << r.what;
    if (r.result) {
      EXPECT_EQ(message, r.message) << r.what;
      EXPECT_EQ(field, r.field) << r.what;
    }
  }
}

}  // namespace

TEST_F(WingChecks, ConditionsOfTheNexcoAndTheOtherEditor) {
  // The row lambdas capture c by reference, so they edit the WingCond[0] that the reset has just
  // restored.
  WingCondRecord& c = WingCond[0];
  auto reset = [](int standard, int units) { Reset(standard, units); };
  // Standard 0 with the last argument 0. The soil range is 10..30 in kN/m3 and 1..3 in tf/m3, and
  // up to 3 arbitrary positions are allowed. With the root output off and no arbitrary position,
  // the check gives 1144. One arbitrary position is then enough to pass.
  const std::vector<Row> other = {
      {"defaults", 0, [] {}, 0, "", ""},
      {"soil 35 kN/m3", 0, [&] { c.SoilGamma = 35; }, 1116, "10.00 ～ 30.00 の範囲で入力してください。", "土の単位重量"},
      {"soil 3.5 tf/m3", 1, [&] { c.SoilGamma = 3.5; }, 1116, "1.00 ～ 3.00 の範囲で入力してください。", "土の単位重量"},
      {"alpha1 2.1", 0, [&] { c.Alpha1 = 2.1; }, 1120, "1.000 ～ 2.000 の範囲で入力してください。", "割増し係数(曲げ)"},
      {"alpha2 0.9", 0, [&] { c.Alpha2 = 0.9; }, 1121, "1.000 ～ 2.000 の範囲で入力してください。", "割増し係数(せん断)"},
      {"3 positions", 0, [&] { c.ArbPosCount = 3; }, 0, "", ""},
      {"4 positions", 0, [&] { c.ArbPosCount = 4; }, 1124, "0 ～ 3 の範囲で入力してください。", "任意照査位置数"},
      {"K 0.05", 0, [&] { c.EarthCoefK = 0.05; }, 1115, "0.10 ～ 1.00 の範囲で入力してください。", "静止土圧係数"},
      {"q 100 tf/m2", 1, [&] { c.Surcharge = 100; }, 1117, "0.00 ～ 99.90 の範囲で入力してください。", "載荷重強度"},
      {"no output", 0, [&] { c.OutputRoot = 0; }, 1144, "出力する照査位置がありません。", "出力"},
      {"only arbitrary positions", 0, [&] { c.OutputRoot = 0; c.ArbPosCount = 1; }, 0, "", ""},
  };
  RunRows(0, other, [&](std::string& m, std::string& f) { return CheckWingConditions(c, m, f, 0); },
          reset);

  // Standard 2 with the last argument 1 reports other codes for the same soil fault (1128 instead
  // of 1116) and allows only 2 positions. With the root and haunch-end outputs off, an arbitrary
  // load (OtherLoad 2) passes with one position. The wind load (OtherLoad 3) still needs one of
  // those two outputs.
  const std::vector<Row> nexco = {
      {"defaults", 0, [] {}, 0, "", ""},
      {"soil 35 kN/m3", 0, [&] { c.SoilGamma = 35; }, 1128, "10.00 ～ 30.00 の範囲で入力してください。", "土の単位重量"},
      {"3 positions", 0, [&] { c.ArbPosCount = 3; }, 1136, "0 ～ 2 の範囲で入力してください。", "任意照査位置数"},
      {"phi 41", 0, [&] { c.SoilPhi = 41; }, 1130, "10.00 ～ 40.00 の範囲で入力してください。", "土の内部摩擦角"},
      {"41 divisions", 0, [&] { c.Divisions = 41; }, 1129, "10 ～ 40 の範囲で入力してください。", "土圧算出用分割数"},
      {"outputs off, arbitrary load, one position", 0,
       [&] { c.OutputRoot = c.OutputHaunchEnd = 0; c.OtherLoad = 2; c.ArbPosCount = 1; }, 0, "", ""},
      {"outputs off, wind load", 0,
       [&] { c.OutputRoot = c.OutputHaunchEnd = 0; c.OtherLoad = 3; c.ArbPosCount = 1; }, 1144,
       "風・衝突荷重を考慮する場合には、　\n付け根位置 または ハンチ端位置 の　\nいずれかを出力する必要があります。",
       "風・衝突荷重時の出力"},
      {"outputs off, no position", 0, [&] { c.OutputRoot = c.OutputHaunchEnd = 0; }, 1144,
       "出力する照査位置がありません。", "出力"},
  };
  RunRows(2, nexco, [&](std::string& m, std::string& f) { return CheckWingConditions(c, m, f, 1); },
          reset);
}

TEST_F(WingChecks, SlopeLiveLoadAndAllowables) {
  auto reset = [](int standard, int units) { Reset(standard, units); };
  WingSlopeRecord& s = WingSlope[0];
  // Every slope fault shares code 1054. The height-51 row also sets a width, so that only the
  // range fails. A height without a width fails on its own rule.
  const std::vector<Row> slope = {
      {"defaults", 0, [] {}, 0, "", ""},
      {"height 51", 0, [&] { s.FillHeight = 51; s.FillWidth = 1; }, 1054, "0.000 ～ 50.000 の範囲で入力してください。", "盛土高"},
      {"distance 5.1", 0, [&] { s.Distance = 5.1; }, 1054, "0.000 ～ 5.000 の範囲で入力してください。", "距離"},
      {"height without width", 0, [&] { s.FillHeight = 2; }, 1054,
       "盛土法面傾斜の入力が不正です\n\n盛土高さ・幅の入力をやり直してください。", "盛土高・盛土幅"},
      {"height and width", 0, [&] { s.FillHeight = 2; s.FillWidth = 3; }, 0, "", ""},
  };
  RunRows(0, slope, [&](std::string& m, std::string& f) { return CheckWingSlope(s, m, f); }, reset);

  WingLiveLoadRecord& l = WingLiveLoad;
  // The wheel load is 30..200 in kN and 3..20 in tf. The gap is tested only with Kind 1. With the
  // default kind, a gap of 0.5 passes.
  const std::vector<Row> live = {
      {"defaults", 0, [] {}, 0, "", ""},
      {"4 vehicles", 0, [&] { l.VehicleCount = 4; }, 1250, "1 ～ 3 の範囲で入力してください。", "併列台数"},
      {"angle 29", 0, [&] { l.Angle = 29; }, 1252, "30.0 ～ 60.0 の範囲で入力してください。", "分布角度"},
      {"25 kN", 0, [&] { l.WheelLoad[0] = 25; }, 1253, "30.00 ～ 200.00 の範囲で入力してください。", "荷重強度"},
      {"2.5 tf", 1, [&] { l.WheelLoad[0] = 2.5; }, 1253, "3.00 ～ 20.00 の範囲で入力してください。", "荷重強度"},
      {"TT-43 gap 0.5", 0, [&] { l.Kind = 1; l.WheelGap = 0.5; }, 1254, "1.000 ～ 5.000 の範囲で入力してください。", "車輪間隔"},
      {"T load ignores the gap", 0, [&] { l.WheelGap = 0.5; }, 0, "", ""},
  };
  RunRows(0, live, [&](std::string& m, std::string& f) { return CheckWingLiveLoad(l, m, f); }, reset);

  WingAllowRecord& a = WingAllow;
  // Only Value[0], [2] and [5] are tested here. Value[6] = -1 still passes.
  const std::vector<Row> allow = {
      {"defaults", 0, [] {}, 0, "", ""},
      {"tau 0.95 N/mm2", 0, [&] { a.Value[2] = 0.95; }, 1093, "0.20 ～ 0.90 の範囲で入力してください。", "許容せん断応力度"},
      {"sigma ck 99 kgf/cm2", 1, [&] { a.Value[0] = 99; }, 1091, "100.0 ～ 1000.0 の範囲で入力してください。", "設計基準強度"},
      {"anchorage sigma sa 0", 0, [&] { a.Value[5] = 0; }, 1096, "1.0 ～ 900.0 の範囲で入力してください。", "許容引張応力度"},
      {"wind sigma sa is not tested", 0, [&] { a.Value[6] = -1; }, 0, "", ""},
  };
  // The same rows hold for standards 0, 2 and 4, so these limits do not change across those three.
  for (int standard : {0, 2, 4})
    RunRows(standard, allow, [&](std::string& m, std::string& f) { return CheckWingAllowable(a, m, f); },
            reset);
}

TEST_F(WingChecks, ShapeRowsOfBothLayouts) {
  double* d = DimWing[0].Dim;
  // SetWing(0) after Reset loads the wing shape that each row then edits through d, a pointer into
  // DimWing[0].Dim.
  auto reset = [](int standard, int units) {
    Reset(standard, units);
    SetWing(0);
  };
  auto check = [&](std::string& m, std::string& f) {
    int row = -1;
    const int r = CheckWingShape(0, DimWing[0], row, m, f);
    // The row number is appended to the message, so each expected message also fixes the reported
    // row.
    m += " row " + std::to_string(row);
    return r;
  };
  // The hand wing has La + Lb = 3.5 when La is 2.5, so Lb is 1.0. That sum is tested against 4..8
  // only when wind is on (OtherLoad 3). h2 and La must be both 0 or both positive. A cover equal
  // to the thickness is refused. Front cover and Tb are not rows here, so 0 in both passes.
  const std::vector<Row> other = {
      {"hand wing", 0, [] {}, 0, "", ""},
      {"h1 0", 0, [&] { d[WingH1] = 0; }, 2, "ウィング高 h1を  0.001～ 9.000の範囲で入力してください。 row 1", "寸法"},
      {"h2 21 on h1 2", 0, [&] { d[WingH2] = 21; }, 2, "ウィング高 h2を  0.000～20.000の範囲で入力してください。 row 2", "寸法"},
      {"length 3.5 without wind", 0, [&] { d[WingLa] = 2.5; }, 0, "", ""},
      {"length 3.5 with wind (1999)", 0, [&] { d[WingLa] = 2.5; WingCond[0].OtherLoad = 3; }, 2,
       "ｳｨﾝｸﾞ幅の合計 (La+Lb) を  4.000～ 8.000の範囲で入力してください。 row 5", "寸法"},
      {"h2 0 with La 1.5", 0, [&] { d[WingH2] = 0; d[WingLa] = 1.5; }, 2,
       "\"ｈ2\"と\"Ｌa\"の寸法を両方 0.0 か、あるいは両方 ( ｘ > 0.0) である値を入力してください。 row 2", "寸法"},
      {"h2 and La both 0", 0, [&] { d[WingH2] = 0; d[WingLa] = 0; }, 0, "", ""},
      {"h4 above Hb", 0, [&] { d[WingHb] = 0.4; }, 2,
       "ｳｨﾝｸﾞ高\"ｈ4\"に不正な入力が有ります。\nﾎﾞｯｸｽ高\"ｈb\"を超えない高さで入力してください。 row 4", "寸法"},
      {"haunch longer than the wing", 0, [&] { d[WingLa] = 0.5; d[WingLb] = 0.4; d[WingHaunch] = 1.0; }, 2,
       "ﾊﾝﾁ長さ\"ｈc\"に不正な入力が有ります。\n\nｳｨﾝｸﾞ幅を超えない長さで入力してください。 row 9", "寸法"},
      {"cover equals thickness", 0, [&] { d[WingT] = 0.1; }, 2,
       "かぶり量に不正な入力が有ります。\n\nｳｨﾝｸﾞ厚を超えない長さで入力してください。 row 8", "寸法"},
      {"front cover is not a row", 0, [&] { d[WingCoverFront] = 0.0; d[WingTb] = 0.0; }, 0, "", ""},
  };
  RunRows(0, other, check, reset);

  // In standard 2, Tb is row 1 and the shared rules move down one row: h2 to 3, La + Lb to 6. The
  // haunch cover and the front cover are tested as well.
  const std::vector<Row> nexco = {
      {"hand wing", 0, [] {}, 0, "", ""},
      {"Tb 0", 0, [&] { d[WingTb] = 0; }, 2, "ボックス側壁厚 Tbを  0.010～10.000の範囲で入力してください。 row 1", "寸法"},
      {"h2 0 with La 1.5", 0, [&] { d[WingH2] = 0; d[WingLa] = 1.5; }, 2,
       "\"ｈ2\"と\"Ｌa\"の寸法を両方 0.0 か、あるいは両方 ( ｘ > 0.0) である値を入力してください。 row 3", "寸法"},
      {"length 3.5 with wind (1999)", 0, [&] { d[WingLa] = 2.5; WingCond[0].OtherLoad = 3; }, 2,
       "ｳｨﾝｸﾞ幅の合計 (La+Lb) を  4.000～ 8.000の範囲で入力してください。 row 6", "寸法"},
      {"haunch cover 0.6", 0, [&] { d[WingHaunchCover] = 0.6; }, 2,
       "ハンチかぶりを 0.0500～0.5000の範囲で入力してください。 row 12", "寸法"},
      {"front cover equals thickness", 0, [&] { d[WingT] = 0.2; d[WingCoverFront] = 0.2; }, 2,
       "かぶり量に不正な入力が有ります。\n\nｳｨﾝｸﾞ厚を超えない長さで入力してください。 row 10", "寸法"},
  };
  RunRows(2, nexco, check, reset);
}

TEST_F(WingChecks, WindAndCollisionLoad) {
  WingWindRecord& w = WingWind[0];
  // After Reset, a load of 2.5 and a post height of 1.0 are set so the first row passes. length is
  // captured by reference, so the bound can change between calls.
  auto reset = [&](int standard, int units) {
    Reset(standard, units);
    w.WindLoad = 2.5;
    w.PostHeight = 1.0;
  };
  double length = 6.0;
  auto check = [&](std::string& m, std::string& f) { return CheckWindCollision(w, length, m, f); };
  // The load range is 0.01..90 in SI and 0.001..9 in tf: 0.0005 fails and 0.0015 passes. The post
  // distance is bounded by the 6 m wing length.
  const std::vector<Row> rows = {
      {"entered load", 0, [] {}, 0, "", ""},
      {"defaults without load", 0, [&] { w.WindLoad = 0; }, 1265, "0.010 ～ 90.000 の範囲で入力してください。", "風・衝突荷重"},
      {"0.0005 tf/m2", 1, [&] { w.WindLoad = 0.0005; }, 1265, "0.001 ～ 9.000 の範囲で入力してください。", "風・衝突荷重"},
      {"0.0015 tf/m2", 1, [&] { w.WindLoad = 0.0015; }, 0, "", ""},
      {"post 7 on a 6 m wing", 0, [&] { w.PostDist = 7; }, 1266, "0.000 ～ 6.000 の範囲で入力してください。", "支柱までの距離"},
      {"post height 0", 0, [&] { w.PostHeight = 0; }, 1267, "0.010 ～ 9.000 の範囲で入力してください。", "支柱高さ"},
      {"pitch 8.5", 0, [&] { w.PostPitch = 8.5; }, 1268, "1.000 ～ 8.000 の範囲で入力してください。", "支柱ピッチ"},
      {"alpha 2.1", 0, [&] { w.Alpha = 2.1; }, 1269, "0.50 ～ 2.00 の範囲で入力してください。", "割増し係数"},
  };
  RunRows(0, rows, check, reset);
  reset(0, 0);
  w.PostDist = 7;
  // On a 12 m wing the distance bound is 9, not the length: 7 passes, 9.1 fails with 1266.
  length = 12.0;  // the upper bound stops at 9
  std::string m, f;
  EXPECT_EQ(CheckWindCollision(w, length, m, f), 0);
  w.PostDist = 9.1;
  EXPECT_EQ(CheckWindCollision(w, length, m, f), 1266);
  EXPECT_EQ(m, "0.000 ～ 9.000 の範囲で入力してください。");
}

namespace {

// a is the wing index, b the count of arbitrary positions and c the wing length. The record passed
// is WingSection[a].
Outcome Sections(int a, int b, double c) {
  Outcome o;
  o.result = CheckWingSections(a, WingSection[a], b, c, o.row, o.message, o.field);
  return o;
}

// Writes the distances from slot 0. Slots beyond the list keep their reset values.
void SetDistances(std::initializer_list<double> xs) {
  int q = 0;
  for (double x : xs) WingSection[0].SecDist[q++] = x;
}

}  // namespace

TEST_F(WingChecks, CheckSections) {
  // Other standard, 2 arbitrary positions: rows "付根", "断面1", "断面2" on a 6 m wing.
  struct Case {
    const char* what;
    int standard, units;
    std::function<void()> set;
    int result, row;
    const char* message;
    const char* field;
  };
  WingSectionRecord& s = WingSection[0];
  // Rows are 0 for the root, then 1 and 2 for sections 1 and 2. Equal distances are reported at
  // the later row, and a smaller later distance asks for ascending order. Standard 0 refuses a
  // repeated 0 at row 1. Standard 2 accepts 0, 0, 1, 2 but refuses the repeated 0.5 at row 2.
  const std::vector<Case> cases = {
      {"ascending", 0, 0, [] { SetDistances({0.0, 1.0, 2.0}); }, 0, -1, "", ""},
      {"beta 0.9", 0, 0, [&] { s.Beta = 0.9; }, 101, 0, "1.000 ～ 2.000 の範囲で入力してください。", "割増し係数"},
      {"distance beyond the wing", 0, 0, [] { SetDistances({0.0, 7.0, 8.0}); }, 2, 1,
       "断面1の距離を 0.000～ 6.000 の範囲で入力してください。", "照査断面までの距離"},
      {"moment 1000 kN.m", 0, 0, [&] { SetDistances({0.0, 1.0, 2.0}); s.ArbMoment[2] = 1000; }, 3, 2,
       "断面2の任意ﾓｰﾒﾝﾄを -999.000～999.000 の範囲で入力してください。", "任意モーメント"},
      {"shear 100 tf", 0, 1, [&] { SetDistances({0.0, 1.0, 2.0}); s.ArbShear[0] = -100; }, 4, 0,
       "付根の任意せん断力を -99.000～99.000 の範囲で入力してください。", "任意せん断力"},
      {"0, 1, 1", 0, 0, [] { SetDistances({0.0, 1.0, 1.0}); }, 2, 2, "同一データが存在します。", "照査断面までの距離"},
      {"0, 2, 1", 0, 0, [] { SetDistances({0.0, 2.0, 1.0}); }, 2, 2, "データの順序を昇順に並び替えてください。",
       "照査断面までの距離"},
      {"0, 0, 1 for other standards", 0, 0, [] { SetDistances({0.0, 0.0, 1.0}); }, 2, 1, "同一データが存在します。",
       "照査断面までの距離"},
      {"0, 0, 1, 2 for NEXCO (no haunch section)", 2, 0, [] { SetDistances({0.0, 0.0, 1.0, 2.0}); }, 0, -1, "", ""},
      {"0, 0.5, 0.5, 2 for NEXCO", 2, 0, [] { SetDistances({0.0, 0.5, 0.5, 2.0}); }, 2, 2, "同一データが存在します。",
       "照査断面までの距離"},
  };
  // Each case is checked on a 6 m wing with 2 arbitrary positions after its own Reset.
  for (const Case& c : cases) {
    Reset(c.standard, c.units);
    c.set();
    const Outcome o = Sections(0, 2, 6.0);
    EXPECT_EQ(o.result, c.result) << c.what;
    EXPECT_EQ(o.row, c.row) << c.what;
    EXPECT_EQ(o.message, c.message) << c.what;
    EXPECT_EQ(o.field, c.field) << c.what;
  }
}

// The wing of the geometry test (heights with h3: 4.0 at the root, 11/3 at x = 1).
TEST_F(WingChecks, EffectiveWidthsAgainstTheWingHeight) {
  SetWing(0);
  // With DirectWidth on, the entered effective widths are tested against the wing height at each
  // distance: 4.0 at the root and 11/3 at x = 1.
  WingCond[0].DirectWidth = 1;
  SetDistances({0.0, 1.0, 2.0});
  WingSection[0].EffWidth[0] = 4.0;
  WingSection[0].EffWidth[1] = 3.667;  // RoundTo(11/3, 3)
  WingSection[0].EffWidth[2] = 1.0;
  // The copy lets the test confirm, byte for byte, that the checks below leave DimWing[0]
  // unchanged.
  const DimWingRecord before = DimWing[0];
  EXPECT_EQ(Sections(0, 2, 3.0).result, 0);

  WingSection[0].EffWidth[1] = 3.669;
  // 3.669 is 0.002 above 3.667, so row 1 fails. The message names the rounded limit.
  Outcome o = Sections(0, 2, 3.0);
  EXPECT_EQ(o.result, 1);
  EXPECT_EQ(o.row, 1);
  EXPECT_EQ(o.message, "有効幅を3.667以内で入力してください。");
  EXPECT_EQ(o.field, "有効幅");

  WingSection[0].EffWidth[2] = 0.0;
  WingSection[0].EffWidth[1] = 3.0;
  // Row 1 now passes at 3.0, and the zero width at row 2 fails on its own rule.
  o = Sections(0, 2, 3.0);
  EXPECT_EQ(o.row, 2);
  EXPECT_EQ(o.message, "有効幅をゼロ以外の数値で入力してください。");

  // The record is as before: the derived slopes were written only to a copy's place.
  EXPECT_EQ(std::memcmp(&before, &DimWing[0], sizeof before), 0);
  double limit = 0.0;
  // 3.6675 is 0.0005 above the limit and returns 1. The limit written out is 3.667.
  EXPECT_EQ(CheckWingEffWidth(0, 1.0, 3.6675, limit), 1);  // within 0.001 of the limit
  EXPECT_DOUBLE_EQ(limit, 3.667);
  // Wing index 7 returns 0.
  EXPECT_EQ(CheckWingEffWidth(7, 1.0, 1.0, limit), 0);     // no such wing
}

TEST_F(WingChecks, SectionRowsAreBounded) {
  SetDistances({0.0, 1.0, 2.0, 3.0});
  std::string message, field;
  int row = -1;
  // A position count from a damaged file: at most the four rows of the record are read.
  EXPECT_EQ(CheckWingSections(0, WingSection[0], 1000, 6.0, row, message, field), 0);
  EXPECT_EQ(CheckWingSections(0, WingSection[0], -5, 6.0, row, message, field), 0);
  EXPECT_EQ(CheckWingSections(9, WingSection[0], 2, 6.0, row, message, field), 0);
  EXPECT_EQ(CheckWingRebar(WingRebar[0], 0, message, field), 0);
}
