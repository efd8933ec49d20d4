// Input checks of the wing walls: design conditions, embankment, live load, allowables,
// dimensions, wind and collision load and the check sections.
#include <algorithm>
#include <cstring>

#include "model/InputChecks.h"
#include "model/InputChecksText.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "model/WingGeometry.h"

namespace vek {

namespace {

// Used by the shape and section checks; CheckWingConditions takes its standard as the nexco
// argument instead.
bool IsNexcoWing() { return GetDesignStandard(1) == StandardNexco; }
// Selects the bounds column: conventional bounds are mostly a tenth of the SI ones, e.g. a soil
// weight of 1..3 against 10..30.
bool Conventional() { return GetUnitSystem() == UnitsConventional; }

// Range test of one value with a range message of entry id (two double bounds).
bool OutOfRange(double v, double lo, double hi, int id, const char* name, std::string& message,
                std::string& field) {
  // InRangeTol allows a tolerance, so a value a hair past a bound still passes; on a pass, message
  // and field are left untouched.
  if (InRangeTol(v, lo, hi)) return false;
  // Entry id must hold two double conversions, since the bounds are always passed as doubles.
  message = FormatCheckId(id, lo, hi);
  field = name;
  return true;
}

// The same for an int value with message 64053.
bool OutOfRangeInt(int v, int lo, int hi, const char* name, std::string& message,
                   std::string& field) {
  // The integer test is exact, with no tolerance, and its message always comes from entry 64053.
  if (v >= lo && v <= hi) return false;
  message = FormatCheckId(64053, lo, hi);
  field = name;
  return true;
}

}  // namespace

int CheckWingConditions(const WingCondRecord& rec, std::string& message, std::string& field,
                        int nexco) {
  const bool nx = nexco == 1;
  const bool conv = Conventional();
  if (OutOfRange(rec.SoilGamma, conv ? 1.0 : 10.0, conv ? 3.0 : 30.0, 64051, "土の単位重量", message,
                 field))
    return nx ? 1128 : 1116;
  if (OutOfRange(rec.Alpha1, 1.0, 2.0, 64052, "割増し係数(曲げ)", message, field))
    return nx ? 1132 : 1120;
  if (OutOfRange(rec.Alpha2, 1.0, 2.0, 64052, "割増し係数(せん断)", message, field))
    return nx ? 1133 : 1121;
  // NEXCO allows up to 2 arbitrary positions and other standards allow up to 3.
  if (OutOfRangeInt(rec.ArbPosCount, 0, nx ? 2 : 3, "任意照査位置数", message, field))
    return nx ? 1136 : 1124;
  // The NEXCO branch returns before the static earth-pressure coefficient and surcharge checks, so
  // those checks apply only to the other standards.
  if (nx) {
    if (OutOfRange(rec.SoilPhi, 10.0, 40.0, 64051, "土の内部摩擦角", message, field)) return 1130;
    if (OutOfRangeInt(rec.Divisions, 10, 40, "土圧算出用分割数", message, field)) return 1129;
    // With neither root nor haunch-end output, other load 1 or 3 needs one of them; otherwise,
    // having no arbitrary positions would leave nothing to output. Both cases return 1144.
    if (rec.OutputRoot == 0 && rec.OutputHaunchEnd == 0) {
      if (rec.OtherLoad == 1 || rec.OtherLoad == 3) {
        message =
            "風・衝突荷重を考慮する場合には、　\n付け根位置 または ハンチ端位置 の　\nいずれかを出力する必要があります。";
        field = "風・衝突荷重時の出力";
        return 1144;
      }
      if (rec.ArbPosCount == 0) {
        message = "出力する照査位置がありません。";
        field = "出力";
        return 1144;
      }
    }
    return 0;
  }
  if (OutOfRange(rec.EarthCoefK, 0.1, 1.0, 64051, "静止土圧係数", message, field)) return 1115;
  if (OutOfRange(rec.Surcharge, 0.0, conv ? 99.9 : 999.9, 64051, "載荷重強度", message, field))
    return 1117;
  // Outside NEXCO, the haunch-end output plays no part, so only the root output and the arbitrary
  // positions count.
  if (rec.OutputRoot == 0 && rec.ArbPosCount == 0) {
    message = "出力する照査位置がありません。";
    field = "出力";
    return 1144;
  }
  return 0;
}

int CheckWingSlope(const WingSlopeRecord& rec, std::string& message, std::string& field) {
  // All three ranges share code 1054; the || stops at the first failure, so the message and field
  // name that value.
  if (OutOfRange(rec.FillHeight, 0.0, 50.0, 64052, "盛土高", message, field) ||
      OutOfRange(rec.FillWidth, 0.0, 50.0, 64052, "盛土幅", message, field) ||
      OutOfRange(rec.Distance, 0.0, 5.0, 64052, "距離", message, field))
    return 1054;
  // The combination of height and width for which NonZeroPairState reports -1 is rejected with the
  // same code as a range failure.
  if (NonZeroPairState(rec.FillHeight, rec.FillWidth) == -1) {
    message = "盛土法面傾斜の入力が不正です\n\n盛土高さ・幅の入力をやり直してください。";
    field = "盛土高・盛土幅";
    return 1054;
  }
  return 0;
}

int CheckWingLiveLoad(const WingLiveLoadRecord& rec, std::string& message, std::string& field) {
  const bool conv = Conventional();
  if (OutOfRangeInt(rec.VehicleCount, 1, 3, "併列台数", message, field)) return 1250;
  if (OutOfRange(rec.Angle, 30.0, 60.0, 64050, "分布角度", message, field)) return 1252;
  if (OutOfRange(rec.WheelLoad[0], conv ? 3.0 : 30.0, conv ? 20.0 : 200.0, 64051, "荷重強度",
                 message, field))
    return 1253;
  // The wheel gap is checked only when Kind is 1.
  if (rec.Kind == 1 && OutOfRange(rec.WheelGap, 1.0, 5.0, 64052, "車輪間隔", message, field))
    return 1254;
  return 0;
}

// Value v is checked against table row v, and a failure returns 1091 + v; for example, a failing
// shear stress (v = 2) returns 1093.
int CheckWingAllowable(const WingAllowRecord& rec, std::string& message, std::string& field) {
  struct Limit {
    const char* name;
    double si[2];
    double conv[2];
    int id;
  };
  static const Limit kLimits[6] = {
      {"設計基準強度", {10, 100}, {100, 1000}, 64050},
      {"許容圧縮応力度", {1, 40}, {10, 400}, 64050},
      {"許容せん断応力度", {0.2, 0.9}, {2.0, 9.0}, 64051},
      {"ヤング係数比", {10, 30}, {10, 30}, 64050},
      {"許容引張応力度", {1, 900}, {10, 9000}, 64050},
      {"許容引張応力度", {1, 900}, {10, 9000}, 64050},
  };
  const bool conv = Conventional();
  for (int v = 0; v < 6; ++v) {
    const double* r = conv ? kLimits[v].conv : kLimits[v].si;
    if (OutOfRange(rec.Value[v], r[0], r[1], kLimits[v].id, kLimits[v].name, message, field))
      return 1091 + v;
  }
  return 0;
}

// Row r counts only the rows actually checked, so without NEXCO the rows flagged nexcoOnly are
// skipped and later indices shift down. For example, La is row 6 under NEXCO and row 5 otherwise,
// which is why the later fixed rows use nx ? x : y.
int CheckWingShape(int a, const DimWingRecord& rec, int& row, std::string& message,
                   std::string& field) {
  const bool nx = IsNexcoWing();
  const double* d = rec.Dim;
  struct Row {
    const char* label;
    int dim;
    double lo, hi;
    bool nexcoOnly;
    bool cover;  // shown with 4 decimals under NEXCO, else 3 as every other row
  };
  // The bound of h2 is 22 - h1, which keeps h1 + h2 within 22; for example, h1 = 4 allows h2 up to
  // 18.
  const Row rows[13] = {
      {"ボックス高 Hb", WingHb, 0.01, 20.0, false, false},
      {"ボックス側壁厚 Tb", WingTb, 0.01, 10.0, true, false},
      {"ウィング高 h1", WingH1, 0.001, 9.0, false, false},
      {"ウィング高 h2", WingH2, 0.0, 22.0 - d[WingH1], false, false},
      {"ウィング高 h3", WingH3, 0.0, 9.0, false, false},
      {"ウィング高 h4", WingH4, 0.0, 9.0, false, false},
      {"ウィング幅 La", WingLa, 0.0, 8.0, false, false},
      {"ウィング幅 Lb", WingLb, 0.0, 8.0, false, false},
      {"ウィング厚 T", WingT, 0.01, 5.0, false, false},
      {"かぶり D'", WingCoverBack, 0.05, 0.5, false, true},
      {"かぶり D", WingCoverFront, 0.05, 0.5, true, true},
      {"ハンチ hc", WingHaunch, 0.0, 1.0, false, false},
      {"ハンチかぶり", WingHaunchCover, 0.05, 0.5, true, true},
  };
  // Every shape failure returns 2, with field "寸法" and row set to the cell to highlight.
  auto fail = [&](int r, std::string text) {
    row = r;
    message = std::move(text);
    field = "寸法";
    return 2;
  };
  int r = 0;
  for (const Row& x : rows) {
    if (x.nexcoOnly && !nx) continue;
    // Entry 61632 takes the label and both bounds, printed with 4 decimals for cover rows under
    // NEXCO and with 3 decimals otherwise.
    if (!InRangeTol(d[x.dim], x.lo, x.hi))
      return fail(r, FormatCheckText(EntryWithDecimals(61632, nx && x.cover ? 4 : 3).c_str(), x.label, x.lo, x.hi));
    ++r;
  }

  // An out-of-range a counts as other load 0. With other load 3, La + Lb must lie within 4..8;
  // otherwise it must lie within 0.01..13.
  const int otherLoad = (a >= 0 && a < kWingCount) ? WingCond[a].OtherLoad : 0;
  const double length = d[WingLa] + d[WingLb];
  const double lo = otherLoad == 3 ? 4.0 : 0.01;
  const double hi = otherLoad == 3 ? 8.0 : 13.0;
  if (!InRangeTol(length, lo, hi)) return fail(nx ? 6 : 5, FormatCheckId(61633, lo, hi));
  if (NonZeroPairState(d[WingH2], d[WingLa]) == -1) return fail(nx ? 3 : 2, LoadStr(61648));
  if (d[WingHb] < d[WingH4]) return fail(nx ? 5 : 4, LoadStr(61649));
  if (d[WingHaunch] > length) return fail(nx ? 11 : 9, LoadStr(61951));
  // CompareTol <= 0 means a thickness equal to the cover also fails; T must exceed it.
  if (CompareTol(d[WingT], d[WingCoverBack]) <= 0) return fail(nx ? 9 : 8, LoadStr(61950));
  // The front cover is only checked under NEXCO, matching its nexcoOnly row.
  if (nx && CompareTol(d[WingT], d[WingCoverFront]) <= 0) return fail(10, LoadStr(61950));
  return 0;
}

int CheckWindCollision(const WingWindRecord& rec, double wingLength, std::string& message,
                       std::string& field) {
  const bool conv = Conventional();
  if (OutOfRange(rec.WindLoad, conv ? 0.001 : 0.01, conv ? 9.0 : 90.0, 64052, "風・衝突荷重", message,
                 field))
    return 1265;
  // The upper bound is the shorter of 9 and the wing length; for example, a wing length of 6
  // allows 0..6, and one of 12 allows 0..9.
  if (OutOfRange(rec.PostDist, 0.0, std::min(9.0, wingLength), 64052, "支柱までの距離", message,
                 field))
    return 1266;
  if (OutOfRange(rec.PostHeight, 0.01, 9.0, 64052, "支柱高さ", message, field)) return 1267;
  if (OutOfRange(rec.PostPitch, 1.0, 8.0, 64052, "支柱ピッチ", message, field)) return 1268;
  if (OutOfRange(rec.Alpha, 0.5, 2.0, 64051, "割増し係数", message, field)) return 1269;
  return 0;
}

// DeriveWingSlopes changes DimWing[a], so the whole record is saved and restored around the height
// lookup. The result is 1 unless CompareTol reports w above the limit. An invalid a returns 0 and
// leaves limit unset.
int CheckWingEffWidth(int a, double x, double w, double& limit) {
  if (a < 0 || a >= kWingCount) return 0;
  const DimWingRecord saved = DimWing[a];
  DeriveWingSlopes(a);
  limit = RoundTo(WingHeightAt(a, x, 1), 3);
  DimWing[a] = saved;
  return CompareTol(w, limit) != 1 ? 1 : 0;
}

int CheckWingSections(int a, const WingSectionRecord& rec, int b, double c, int& row,
                      std::string& message, std::string& field) {
  static const char* const kLabels[kWingSectionMax] = {"付根", "断面1", "断面2", "断面3"};
  const bool nx = IsNexcoWing();
  auto fail = [&](int result, int r, std::string text, const char* name) {
    row = r;
    message = std::move(text);
    field = name;
    return result;
  };
  // A Beta failure returns 101 and reports row 0.
  if (!InRangeTol(rec.Beta, 1.0, 2.0))
    return fail(101, 0, FormatCheckId(64052, 1.0, 2.0), "割増し係数");

  // NEXCO checks b + 2 sections and other standards b + 1, clamped to 1..kWingSectionMax; for
  // example, b = 1 under NEXCO gives 3 sections: 付根, 断面1 and 断面2.
  const int n = std::clamp(b + (nx ? 2 : 1), 1, kWingSectionMax);
  const double m = Conventional() ? 99.0 : 999.0;
  // Each section's distance must lie within 0..c, and its moment and shear within ±99
  // (conventional) or ±999 (SI). Failures return 2, 3 or 4 with row q.
  for (int q = 0; q < n; ++q) {
    if (!InRangeTol(rec.SecDist[q], 0.0, c))
      return fail(2, q, FormatCheckId(61645, kLabels[q], 0.0, c), "照査断面までの距離");
    if (!InRangeTol(rec.ArbMoment[q], -m, m))
      return fail(3, q, FormatCheckId(61646, kLabels[q], -m, m), "任意モーメント");
    if (!InRangeTol(rec.ArbShear[q], -m, m))
      return fail(4, q, FormatCheckId(61647, kLabels[q], -m, m), "任意せん断力");
  }
  // Adjacent distances must strictly ascend, and the later section of a failing pair is reported.
  // Under NEXCO, the first pair is skipped when section 1's distance is zero.
  for (int q = 0; q + 1 < n; ++q) {
    if (nx && q == 0 && !IsNonZero(rec.SecDist[1])) continue;
    const int d = CompareTol(rec.SecDist[q + 1], rec.SecDist[q]);
    if (d < 0) return fail(2, q + 1, "データの順序を昇順に並び替えてください。", "照査断面までの距離");
    if (d == 0) return fail(2, q + 1, "同一データが存在します。", "照査断面までの距離");
  }

  const bool wingIndexOk = a >= 0 && a < kWingCount;
  // Effective widths are checked only when DirectWidth is non-zero. Under NEXCO, section 1 is
  // skipped when the wing has no haunch. Each width must be non-zero and must not exceed the wing
  // height at that section's distance.
  if (wingIndexOk && IsNonZero(WingCond[a].DirectWidth)) {
    for (int q = 0; q < n; ++q) {
      if (nx && q == 1 && !IsNonZero(DimWing[a].Dim[WingHaunch])) continue;
      if (!IsNonZero(rec.EffWidth[q]))
        return fail(1, q, "有効幅をゼロ以外の数値で入力してください。", "有効幅");
      double limit = 0.0;
      if (!CheckWingEffWidth(a, rec.SecDist[q], rec.EffWidth[q], limit))
        return fail(1, q, FormatCheckText("有効幅を%.3lf以内で入力してください。", limit), "有効幅");
    }
  }
  return 0;
}

// Accepts any input and always returns 0.
int CheckWingRebar(const WingRebarRecord&, int, std::string&, std::string&) { return 0; }

}  // namespace vek
