// Input checks of the approach slabs, the arbitrary loads of the longitudinal analysis, the
// silo earth pressure and the direct foundation.
#include <algorithm>
#include <cmath>

#include "model/InputChecks.h"
#include "model/InputChecksText.h"
#include "model/InputLimits.h"
#include "model/ModelQueries.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

bool Conventional() { return GetUnitSystem() == UnitsConventional; }

// Range test with one of the named range messages 65010..65012 (name, lo, hi).
bool NamedOutOfRange(double v, double lo, double hi, int id, const std::string& name,
                     std::string& message) {
  if (InRangeTol(v, lo, hi)) return false;
  message = FormatCheckId(id, name.c_str(), lo, hi);
  return true;
}

}  // namespace

int CheckApproachSlab(const ApproachSlabRecord& rec, int& item, std::string& message,
                      std::string& field) {
  auto fail = [&](int it, const char* name) {
    item = it;
    field = name;
    return 1;
  };
  const char* shape = "踏掛版形状";
  if (NamedOutOfRange(rec.L0, 0.1, 99.0, 65010, "踏掛版長さ", message)) return fail(1, shape);
  if (NamedOutOfRange(rec.SeatLen, 0.1, 99.0, 65010, "受台長さ", message)) return fail(2, shape);
  if (NamedOutOfRange(rec.SlabThick, 0.1, 99.0, 65010, "踏掛版厚さ", message)) return fail(3, shape);
  if (NamedOutOfRange(rec.SeatH1, 0.0, 99.0, 65010, "受台高さ１", message)) return fail(4, shape);
  if (NamedOutOfRange(rec.SeatH2, 0.0, 99.0, 65010, "受台高さ２", message)) return fail(5, shape);
  // The slab must be longer than its seat, and slab and seat must fit below the box top.
  if (CompareTol(rec.L0, rec.SeatLen) != 1) {
    message = "踏掛版長さを受台長さよりも大きい値で入力してください。";
    return fail(1, shape);
  }
  if (CompareTol(GetTotalHeight(1), (rec.SlabThick + rec.SeatH1 + rec.SeatH2) * 1000.0) != 1) {
    message = "ボックス全高に対して踏掛版形状が不正です。";
    return fail(3, shape);
  }
  if (NonZeroPairState(rec.SeatH1, rec.SeatH2) == 0) {
    message = "受台高さの入力が不正です。";
    return fail(4, shape);
  }
  if (rec.DesignSlab != 1) return 0;

  const char* design = "踏掛版設計条件";
  const bool conv = Conventional();
  // The live load of the slab design sets the factor alpha of its live-load moment; "なし"
  // would design the slab for its dead load alone.
  if (rec.LiveKind != 1 && rec.LiveKind != 2) {
    message = "踏掛版を設計する場合は、活荷重（A活荷重またはB活荷重）を選択してください。";
    return fail(15, design);
  }
  if (NamedOutOfRange(rec.Impact, 0.0, 1.0, 65010, "衝撃係数", message)) return fail(16, design);
  if (NamedOutOfRange(rec.Surcharge, 0.0, conv ? 20.0 : 200.0, 65010, "上載荷重", message))
    return fail(17, design);
  if (NamedOutOfRange(rec.SigCa, conv ? 10.0 : 1.0, conv ? 400.0 : 40.0, 65011,
                      "コンクリート許容曲げ圧縮応力度", message))
    return fail(18, design);
  if (NamedOutOfRange(rec.SigSa, conv ? 10.0 : 1.0, conv ? 9000.0 : 900.0, 65011,
                      "鉄筋許容曲げ引張応力度", message))
    return fail(19, design);
  return 0;
}

int CheckApproachSlabCovers(int side, const double dia[2], const double cover[2], double slabThick, int& face,
                            std::string& message, std::string& field) {
  const char* const sides[2] = {"左側踏掛版", "右側踏掛版"};
  const char* const faces[2] = {"上面側", "下面側"};
  const std::string slab = sides[side == 1 ? 1 : 0];
  auto fail = [&](int f, std::string text) {
    face = f;
    message = std::move(text);
    field = "踏掛版の使用鉄筋";
    return 1;
  };
  // A face holds bars when a diameter is chosen; the other face's cover is not used.
  const bool bars[2] = {IsNonZero(dia[0]) != 0, IsNonZero(dia[1]) != 0};
  for (int f = 0; f < 2; ++f) {
    if (bars[f] && !InRangeTol(cover[f], limits::kMainBarCover.Lo(0), limits::kMainBarCover.Hi(0)))
      return fail(f, slab + "の" + faces[f] + "の" + MainBarCoverText(2));
  }
  // The covers of the faces with bars fit into the slab (a slab without its thickness is
  // refused by its shape).
  const double tMm = slabThick * 1000.0;
  const double sum = (bars[0] ? cover[0] : 0.0) + (bars[1] ? cover[1] : 0.0);
  if (IsNonZero(slabThick) && (bars[0] || bars[1]) && CompareTol(tMm, sum) < 1)
    return fail(bars[1] ? 1 : 0,
                FormatCheckText("%sの主鉄筋かぶりが、踏掛版厚さ %.0lf mmに収まりません。\n\n入力を変更してください。",
                                slab.c_str(), tMm));
  return 0;
}

int CheckLongLoads(const LongDataRecord& rec, int i, std::string& message, std::string& field) {
  if (i < 0 || i >= kLongArbLoadMax) return 0;
  double total = 0.0;
  const int blocks = std::clamp(rec.BlockCount, 0, kLongBlockMax);
  for (int k = 0; k < blocks; ++k) total += rec.BlockLength[k];
  auto fail = [&](int result, const char* format, const char* name) {
    message = FormatCheckText(format, i + 1);
    field = name;
    return result;
  };
  const double la = rec.ArbLa[i];
  const double lb = rec.ArbLb[i];
  if (!InRangeTol(la, 0.0, total))
    return fail(1, "%d の任意荷重の距離が縦方向の範囲内に収まりません。", "距離");
  if (IsNonZero(lb)) {
    if (!InRangeTol(lb, 0.001, total - la))
      return fail(2, "%d の任意荷重の載荷幅が縦方向の範囲内に収まりません。", "載荷幅と距離");
    if (NonZeroPairState(rec.ArbWa[i], rec.ArbWb[i]) == 0)
      return fail(3, "%d の任意荷重の荷重強度を入力してください。", "荷重強度");
    return 0;
  }
  if (!InRangeTol(rec.ArbWa[i], 0.1, Conventional() ? 99.99 : 999.99))
    return fail(3, "%d の任意荷重の荷重強度を範囲内で入力してください。", "荷重強度");
  if (IsNonZero(rec.ArbWb[i]))
    return fail(4, "%d の任意荷重の荷重強度 Wb が入力されています。載荷幅を入力してください。",
                "荷重強度");
  return 0;
}

int CheckSiloPressure(const SiloPressureRecord& rec, int& side, int& item, std::string& message,
                      std::string& field) {
  static const char* const kPrefix[2] = {"左側の", "右側の"};
  auto fail = [&](int s, int it) {
    side = s;
    item = it;
    field = "ｻｲﾛ土圧";
    return 1;
  };
  // The pressure is calculated over the trench depth in steps of the pitch: a pitch that is
  // not positive never reaches the bottom, and one that is too fine overruns the point list.
  if (NamedOutOfRange(rec.Pitch, 0.1, 99.0, 65012, "土圧算出ﾋﾟｯﾁ", message))
    return fail(0, kSiloPitchItem);
  for (int s = 0; s < 2; ++s) {
    const std::string prefix = kPrefix[s];
    if (NamedOutOfRange(rec.BottomWidth[s], 0.1, 99.0, 65010, prefix + "ｻｲﾛ下面幅", message))
      return fail(s, 1);
    if (NamedOutOfRange(rec.Slope[s], 0.1, 99.0, 65010, prefix + "掘削勾配", message))
      return fail(s, 2);
    if (NamedOutOfRange(rec.TrenchHeight[s], 0.1, 99.0, 65010, prefix + "溝高さ", message))
      return fail(s, 3);
  }
  const double h = GetTotalHeight(0);
  if (IsNonZero(h)) {
    for (int s = 0; s < 2; ++s) {
      if (!InRangeTol(rec.TrenchHeight[s], 0.1, h)) {
        message = std::string(kPrefix[s]) + "溝高さにはボックス全高以下の数値を入力して下さい。";
        return fail(s, 3);
      }
    }
  }
  // At most kSiloMaxDivisions steps over the deeper trench of the sides that carry silo
  // pressure (a side switched off takes the ordinary earth pressure and builds no profile).
  double deeper = 0.0;
  for (int s = 0; s < 2; ++s) {
    if (rec.On[s] == 1) deeper = std::max(deeper, rec.TrenchHeight[s]);
  }
  if (deeper / rec.Pitch > kSiloMaxDivisions + 1e-9) {
    // The smallest pitch that keeps to the limit, rounded up to the shown 2 decimals.
    const double least = std::ceil(deeper / kSiloMaxDivisions * 100.0 - 1e-9) / 100.0;
    message = FormatCheckText(
        "土圧算出ﾋﾟｯﾁが小さすぎます。　\n分割数が%d以下になるように設定してください。　\n（%.2lfm以上）",
        kSiloMaxDivisions, least);
    return fail(0, kSiloPitchItem);
  }
  return 0;
}

int CheckDirectFoundation(const DirectFoundRecord& rec, std::string& message, std::string& field) {
  if (rec.BearingCheck == 0) return 0;
  const bool conv = Conventional();
  const double gammaHi = conv ? 3.0 : 30.0;
  struct Test {
    double value;
    double lo, hi;
    int id;
    const char* name;
  };
  const Test tests[9] = {
      {rec.Qa, 0.0, conv ? 99999.9 : 999999.9, 65012, "許容鉛直支持力"},
      {rec.SafetyN, 0.1, 9.9, 65012, "安全率"},
      {rec.DfPrime, 0.0, 99.999, 65010, "根入れ深さ"},
      {rec.Cohesion, 0.0, conv ? 9.99 : 99.99, 65011, "粘着力"},
      {rec.GammaT, 0.01, gammaHi, 65011, "湿潤単位体積重量"},
      {rec.GammaSat, 0.01, gammaHi, 65011, "飽和単位体積重量"},
      {rec.Df, 0.0, 99.999, 65010, "基礎の有効根入れ深さ"},
      {rec.Gamma2Dry, 0.01, gammaHi, 65011, "根入れ地盤の単位体積重量（湿潤）"},
      {rec.Gamma2Wet, 0.01, gammaHi, 65011, "根入れ地盤の単位体積重量（飽和）"},
  };
  for (int k = 0; k < 9; ++k) {
    if (k == 0 && rec.BearingCheck != 1) continue;  // Qa is entered only with method 1
    if (NamedOutOfRange(tests[k].value, tests[k].lo, tests[k].hi, tests[k].id, tests[k].name,
                        message)) {
      field = "支持条件（直接基礎）";
      return k + 1;
    }
  }
  return 0;
}

}  // namespace vek
