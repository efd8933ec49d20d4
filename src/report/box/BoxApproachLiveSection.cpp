// Chapter 6 of the box report, the reactions and moments that the live load on the approach
// slabs passes to the side walls (code 52), from the run's approach-slab blocks (GenLoad).
#include <cstdio>
#include <string>
#include <vector>

#include "calc/box/BoxGeometry.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCoefficients.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "platform/core/NumberText.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/DeadLoadLines.h"
#include "report/box/LabelTables.h"

namespace vek {

namespace {

// Writes the section on the live load that the approach slabs pass to the side walls, for one
// live-load case L. It prints a symbol legend and the reaction and moment formulas. When the left
// slab's LiveCase flag is set for the case, it also gives a substituted surcharge reaction and
// moment for each present side. Last comes a table of wheel values for both slabs. The table has
// two layouts: the wider one, which adds T, β and i columns, is used only when
// HasRearWheelAtSeatTip returns 0 and the seat-tip-load option equals 1. All values are read from
// GenLoad, LiveLoad and LiveLoadPlace.
std::string F3(double x) { return CRleafFile::Fmt("%.3lf", x); }
// Plain C formatting, as the substituted surcharge numbers are written.
std::string Plain3(double x) { return FormatReal("%.3lf", x); }
// The format string is chosen by the current unit system from ValueFormat73_63.
std::string Value(double x) { return CRleafFile::Fmt(ValueFormat73_63[ReportUnits()], x); }

// A slab counts as present only when its Present field is exactly 1.
bool Present(int s) { return ApproachSlab[s].Present == 1; }

// Clamps the entered wheel count to 0..kWheelRowMax so that table heights and array indices stay
// in range; -1 gives 0, and any excess rows are cut off.
int WheelCount(int L) {
  const int n = LiveLoad[L].WheelCount;
  return n < 0 ? 0 : (n > kWheelRowMax ? kWheelRowMax : n);
}

// The wheel values of slab s (left block's left half, right block's right half).
struct SlabWheel {
  // WheelOf fills these in order from the side's wheel length, wheel gap, lever, wheel reaction
  // and wheel moment.
  double l, a, lx, R, M;
};
// Side 0 reads the L-suffixed arrays and side 1 the R-suffixed ones; the lever is one value per
// side and is shared by all of that side's wheels.
SlabWheel WheelOf(int s, int L, int j) {
  const GenLoadRecord& g = GenLoad[s];
  if (s == 0) return {g.WheelLengthL[L][j], g.WheelGapL[L][j], g.LeverL, g.WheelReactionL[L][j], g.WheelMomentL[L][j]};
  return {g.WheelLengthR[L][j], g.WheelGapR[L][j], g.LeverR, g.WheelReactionR[L][j], g.WheelMomentR[L][j]};
}

// Sets the rule layout shared by both tables. Three header rows come first, then n rows for the
// left slab from row 3 and n rows for the right from row n+3. Inner rules start at column 1 so
// each side label spans its block. With n = 2, the left block is rows 3 and 4, the right block
// rows 5 and 6, and a full-width rule sits at row 5.
void InitSlabTableRules(CRleafFile& f, int columns, int n) {
  f.SetVerticalRules(1, 3, -1, 1);
  for (int b = 2; b < columns; ++b) f.SetVerticalRules(b, -1, -1, 1);
  f.SetHorizontalRules(3, -1, -1, 1);
  f.SetHorizontalRules(n + 3, -1, -1, 1);
  for (int r = 4; r <= n + 2; ++r) f.SetHorizontalRules(r, 1, -1, 1);
  for (int r = n + 4; r <= 2 * n + 2; ++r) f.SetHorizontalRules(r, 1, -1, 1);
  f.SetCell(0, 0, "No", AlignCenter, 1, -1);
  f.SetCell(0, 3, "左側", AlignCenter);
  f.SetCell(0, n + 3, "右側", AlignCenter);
}

void WriteSlabWheelTableUniform(CRleafFile& f, int margin, int L, int n) {
  const int u = ReportUnits();
  // Eight columns: side label, wheel number and six values, over 3 header rows plus two blocks of
  // n rows.
  f.InitChart({6, 3, 10, 10, 10, 10, 10, 12}, 3 + 2 * n);
  InitSlabTableRules(f, 8, n);
  const char* const h0[6] = {"輪荷重", "載荷幅", "開始位置", "アーム長", "支点反力", "曲げﾓｰﾒﾝﾄ"};
  const char* const h1[6] = {"ｗ@_{  }", "ｌ@_{  }", "ａ@_{  }", "ｌ@_{x }", "Ｒ@_{  }", "Ｍ@_{  }"};
  const std::string h2[6] = {UnitPairPressure[u], "（m）", "（m）", "（m）", UnitPairLineLoad[u], UnitPairMomentPerM[u]};
  for (int k = 0; k < 6; ++k) {
    f.SetCell(2 + k, 0, h0[k], AlignCenter);
    f.SetCell(2 + k, 1, h1[k], AlignCenter);
    f.SetCell(2 + k, 2, h2[k], AlignCenter);
  }
  for (int s = 0; s < 2; ++s)
    for (int j = 0; j < n; ++j) {
      const int row = 3 + s * n + j;
      f.SetCell(1, row, CRleafFile::FmtInt("%d", j + 1), AlignCenter);
      // A missing slab still gets its numbered rows, filled with dashes, so both blocks keep the
      // same height that InitSlabTableRules assumed.
      if (!Present(s)) {
        for (int c = 2; c <= 7; ++c) f.SetCell(c, row, "---", AlignCenter);
        continue;
      }
      const SlabWheel w = WheelOf(s, L, j);
      // The intensity comes from the case's load placement for wheel j; the other five values come
      // from the slab's own block.
      const double values[6] = {LiveLoadPlace[L].Intensity[j], w.l, w.a, w.lx, w.R, w.M};
      for (int k = 0; k < 6; ++k) f.SetCell(2 + k, row, F3(values[k]), AlignRight);
    }
  f.WriteChart(margin);
}

void WriteSlabWheelTableConcentrated(CRleafFile& f, int margin, int L, int n) {
  const int u = ReportUnits();
  f.InitChart({6, 3, 10, 10, 10, 10, 10, 10, 10, 10, 12}, 3 + 2 * n);
  InitSlabTableRules(f, 11, n);
  const char* const h0[9] = {"輪荷重", "低減係数", "衝撃係数", "輪荷重", "載荷幅", "開始位置", "アーム長", "支点反力", "曲げﾓｰﾒﾝﾄ"};
  const char* const h1[9] = {"Ｔ@_{  }", "β@_{  }", "ｉ@_{  }", "ｗ@_{  }", "ｌ@_{  }", "ａ@_{  }", "ｌ@_{x }", "Ｒ@_{  }", "Ｍ@_{  }"};
  for (int k = 0; k < 9; ++k) {
    f.SetCell(2 + k, 0, h0[k], AlignCenter);
    f.SetCell(2 + k, 1, h1[k], AlignCenter);
  }
  f.SetCell(2, 2, UnitPairForce[u], AlignCenter);
  f.SetCell(5, 2, UnitPairPressure[u], AlignCenter);
  for (int c = 6; c <= 8; ++c) f.SetCell(c, 2, "（m）", AlignCenter);
  f.SetCell(9, 2, UnitPairLineLoad[u], AlignCenter);
  f.SetCell(10, 2, UnitPairMomentPerM[u], AlignCenter);
  for (int s = 0; s < 2; ++s)
    for (int j = 0; j < n; ++j) {
      const int row = 3 + s * n + j;
      f.SetCell(1, row, CRleafFile::FmtInt("%d", j + 1), AlignCenter);
      if (!Present(s)) {
        for (int c = 2; c <= 10; ++c) f.SetCell(c, row, "---", AlignCenter);
        continue;
      }
      // The last two digits of WheelCode give a kind, valid from 1 to 7. Codes from 201 to 299
      // take the front-wheel load and show no reduction factor, while codes from 101 to 199 take
      // the rear-wheel load with its reduction factor. For example, 203 gives kind 3 on the
      // front-wheel branch. Any other code, or a kind outside 1 to 7, is treated as direct input.
      const int code = LiveLoad[L].WheelCode[j];
      const int kind = code % 100;
      const bool known = kind >= 1 && kind <= 7;
      if (code > 200 && code < 300 && known) {
        f.SetCell(2, row, F3(GetFrontWheelLoad(kind)), AlignRight);
        f.SetCell(3, row, "―", AlignCenter);
      } else if (code > 100 && code < 200 && known) {
        f.SetCell(2, row, F3(GetRearWheelLoad(kind)), AlignRight);
        f.SetCell(3, row, F3(LiveLoadReductionFactor(kind)), AlignRight);
      } else {
        // Direct input: no T-load wheel and no reduction factor belong to the row.
        f.SetCell(2, row, "―", AlignCenter);
        f.SetCell(3, row, "―", AlignCenter);
      }
      f.SetCell(4, row, F3(LiveLoadPlace[L].Impact[j]), AlignRight);
      // The intensity is printed only for wheels where IsWheelAtSlabSeatTip returns nonzero; the
      // others show a dash.
      if (IsWheelAtSlabSeatTip(L, j) == 0)
        f.SetCell(5, row, "―", AlignCenter);
      else
        f.SetCell(5, row, F3(LiveLoadPlace[L].Intensity[j]), AlignRight);
      const SlabWheel w = WheelOf(s, L, j);
      const double values[5] = {w.l, w.a, w.lx, w.R, w.M};
      for (int k = 0; k < 5; ++k) f.SetCell(6 + k, row, F3(values[k]), AlignRight);
    }
  f.WriteChart(margin);
}

}  // namespace

// Returns 0 as soon as any wheel of case L has IsWheelAtSlabSeatTip equal to 0. It returns -1 when
// no wheel does or when L is out of range, so callers test against 0.
int HasRearWheelAtSeatTip(int L) {
  if (L < 0 || L >= kLiveLoadCaseCount) return -1;
  for (int j = 0; j < WheelCount(L); ++j)
    if (IsWheelAtSlabSeatTip(L, j) == 0) return 0;
  return -1;
}

void BoxSection52(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int L = call.Arg1;
  // An out-of-range case index writes nothing at all.
  if (L < 0 || L >= kLiveLoadCaseCount) return;
  const int m = call.Margin;
  const int c = call.Col2;
  const int u = ReportUnits();
  const bool concentrated = HasRearWheelAtSeatTip(L) == 0 && optD.SeatTipLoad == 1;
  // Only the left slab's LiveCase flag decides whether the surcharge part is printed, and it then
  // applies to both sides.
  const bool surcharge = ApproachSlab[0].LiveCase[L] != 0;
  const std::string pu = CRleafFile::UnitPressure(u);
  f.WriteTitle(3, m, "踏掛版");
  f.WriteColumns(m, "Ｌ@_{  }", c, "：支間長（m)");
  f.WriteText(15, "＝ 0.7×Ｌ@_{o }");
  for (int s = 0; s < kApproachSlabSides; ++s)
    if (Present(s)) f.WriteText(13, CRleafFile::Fmt(s == 0 ? "左側：%.3lf（m）" : "右側：%.3lf（m）", GenLoad[s].Span));
  f.WriteText(15, "　Ｌ@_{o } ：踏掛版の長さ（m）");
  f.WriteColumns(m, "ｗ@_{  }", c, "：荷重強度" + pu);
  f.WriteColumns(m, "ｌ@_{  }", c, "：荷重載荷幅（m）");
  f.WriteColumns(m, "ａ@_{  }", c, "：受台先端から荷重載荷開始位置までの距離（m）");
  f.WriteColumns(m, "ｌ@_{x }", c, "：軸線から反力作用位置までの距離（m）");
  if (concentrated) {
    f.WriteColumns(m, "Ｔ@_{  }", c, std::string("：輪荷重") + UnitPairForce[u]);
    f.WriteColumns(m, "β@_{  }", c, "：低減係数");
    f.WriteColumns(m, "ｉ@_{  }", c, "：衝撃係数");
  }
  f.BlankLines(1);
  f.WriteText(6, "支点反力");
  f.WriteEquation(m, "Ｒ_{  } ＝ @frac{1}{Ｌ}･ｗ･ｌ･(Ｌ－ａ－@frac{ｌ}{2})");
  if (concentrated) {
    f.WriteEquation(m, "Ｒ_{  } ＝ @frac{2・Ｔ}{2.75}･β･(1＋ｉ)　　　　　（受台先端位置の後輪荷重）");
    f.BlankLines(1);
  }
  f.WriteText(6, "曲げモーメント");
  f.WriteEquation(m, "Ｍ_{  } ＝ Ｒ･ｌ_{x }");
  if (surcharge) {
    // With a nonzero Arg2 the numbered subheadings and the wheel table are left out, and only the
    // surcharge substitution is printed.
    if (call.Arg2 == 0) {
      f.BlankLines(1);
      f.WriteText(6, "１）載荷重");
    }
    // The surcharge intensity is the vertical coefficient times the case's surcharge; 1.0 × 10.0
    // gives 10.0.
    const double w = EarthPressure.VertCoef * LiveLoad[L].SurchargeH;
    for (int s = 0; s < kApproachSlabSides; ++s) {
      if (!Present(s)) continue;  // an absent slab passes nothing to its wall
      const GenLoadRecord& g = GenLoad[s];
      const std::string span = Plain3(g.Span);
      f.BlankLines(1);
      f.WriteText(6, s == 0 ? "左側" : "右側");
      // Substitutes into R = w·l·(L−a−l/2)/L with the loaded width equal to the span and a = 0,
      // which reduces to w·L/2; L 4.2 with w 10.0 gives 21.0. The result line prints the stored
      // SurchargeReaction.
      f.WriteEquation(m, std::string(s == 0 ? "Ｒ_{l } ＝ @frac{1}{" : "Ｒ_{r } ＝ @frac{1}{") + span + "}×" + Plain3(w) +
                             "×" + span + "×(" + span + "－0.0－@frac{" + span + "}{2})");
      f.WriteEquation(m, "　_{  } " + Value(g.SurchargeReaction[L]) + UnitPairLineLoad[u]);
      const double lever = s == 0 ? g.LeverL : g.LeverR;
      f.WriteEquation(m, std::string(s == 0 ? "Ｍ_{l } " : "Ｍ_{r } ") +
                             CRleafFile::Fmt2("＝ %.3lf×%.3lf", g.SurchargeReaction[L], lever));
      f.WriteEquation(m, "　_{  } " + Value(s == 0 ? g.SurchargeMomentL[L] : g.SurchargeMomentR[L]) + UnitPairMomentPerM[u]);
    }
  }
  if (call.Arg2 == 0) {
    f.BlankLines(1);
    // The wheel part becomes ２） when the surcharge part has already taken １）.
    f.WriteText(6, surcharge ? "２）輪荷重" : "１）輪荷重");
    f.BlankLines(1);
    if (concentrated)
      WriteSlabWheelTableConcentrated(f, m, L, WheelCount(L));
    else
      WriteSlabWheelTableUniform(f, m, L, WheelCount(L));
  }
}

}  // namespace vek
