// The silo earth-pressure block and the pressure formula lines.
#include "report/box/SiloPressureBlock.h"

#include <cmath>
#include <string>
#include <vector>

#include "calc/box/BoxGeometry.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "report/box/DeadLoadLines.h"
#include "report/box/LabelTables.h"

namespace vek {

namespace {

std::string PressureUnit() { return CRleafFile::UnitPressure(ReportUnits()); }
std::string WeightUnit() { return CRleafFile::UnitWeight(ReportUnits()); }
// Every table value prints as %8.3lf.
std::string F83(double x) { return CRleafFile::Fmt("%8.3lf", x); }

double TotalHeight() { return BoxGeometry.TotalHeight; }

// Each side's results lie in blocks of seven from the WallPressDepth and WallPressValue offsets.
// Entries 0 to 3 are the four positions, 4 is the water-level row and 6 is the silo top. Example:
// side 1, entry 2 reads WallPressDepth + 9.
double Depth(int vi, int s, int k) { return WallPressLoad[vi][WallPressDepth + 7 * s + k]; }
double Ph(int vi, int s, int k) { return WallPressLoad[vi][WallPressValue + 7 * s + k]; }
// The water pressure depends only on the position, not on the side or the result row.
double Pw(int k) { return WallLoadPos[2 + k]; }

// Index 4 labels the water-level row.
const char* const kPositionNames[5] = {"頂版上面", "頂版軸線", "底版軸線", "底版下面", "外水位"};

// The three header rows of the silo tables, all centred.
void SiloTableHeader(CRleafFile& f, int columns, const std::vector<std::vector<std::string>>& header) {
  // Header entries past the column count are dropped, so the three-column table leaves out "水圧強度".
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < columns && c < static_cast<int>(header[r].size()); ++c)
      f.SetCell(c, r, header[r][c], AlignCenter);
  // The row count is read from the chart, so InitChart must come first. Every body row gets a rule
  // above it, and every column after the first gets a divider.
  for (int r = 3; r < f.GetChartRows(); ++r) f.SetHorizontalRules(r, -1, -1, 1);
  for (int c = 1; c < columns; ++c) f.SetVerticalRules(c, -1, -1, 1);
}

}  // namespace

// Example: H 3.000, Wh 1.000 and cover 0.500 give hw = 2.500 with the cover and 2.000 without it.
void WriteGroundwaterDepthLines(CRleafFile& f, int margin, int column, bool withCover) {
  const double H = TotalHeight();
  const double Wh = WaterLevel.WaterOutHeight;
  std::string text = std::string("＝ ") + (withCover ? "Ｄ＋" : "") + "Ｈ－Ｗ@_{h} ＝ ";
  if (withCover) text += CRleafFile::Fmt("%5.3lf＋", EarthPressure.CoverDepth);
  text += CRleafFile::Fmt2("%5.3lf－%5.3lf", H, Wh);
  f.WriteColumns(margin, "ｈ@_{w} ", column, text);
  const double hw = H - Wh + (withCover ? EarthPressure.CoverDepth : 0.0);
  f.WriteColumns(margin, "　@_{  }", column, CRleafFile::Fmt("＝ %5.3lf（m）", hw));
}

// The case is clamped to 0..2, and any form other than 1 counts as form 0.
void WritePressureFormulas(CRleafFile& f, int margin, int column, int* /*state*/, int positionCase, int form) {
  static const char* const earth[3][2] = {
      {"＝ Ｋ@_{o}･{Ｗ@_{t}／α＋γ@_{s}･(ｈ－Ｄ)}", "＝ Ｋ@_{h}･{Ｗ@_{t}／α＋γ@_{s}･(ｈ－Ｄ)}"},
      {"＝ Ｋ@_{o}･{Ｗ@_{t}／α＋γ@_{s}･ｈ@_{w}＋γ'@_{s}･(ｈ－Ｄ－ｈ@_{w})}",
       "＝ Ｋ@_{h}･{Ｗ@_{t}／α＋γ@_{s}･ｈ@_{w}＋γ'@_{s}･(ｈ－Ｄ－ｈ@_{w})}"},
      {"＝ Ｋ@_{o}･{Ｗ@_{t}／α＋γ'@_{s}･(ｈ－Ｄ)}", "＝ Ｋ@_{h}･{Ｗ@_{t}／α＋γ'@_{s}･(ｈ－Ｄ)}"}};
  static const char* const water[3] = {"＝ 0.0", "＝ γ@_{w}･(ｈ－Ｄ－ｈ@_{w})", "＝ γ@_{w}･(ｈ－ｈ@_{w})"};
  const int pc = positionCase < 0 ? 0 : (positionCase > 2 ? 2 : positionCase);
  const int fm = form == 1 ? 1 : 0;
  f.WriteColumns(margin, "Ｐ@_{h }", column, earth[pc][fm]);
  f.WriteColumns(margin, "Ｐ@_{w }", column, water[pc]);
  if (fm == 0) {
    // The Pj equation prints only in the Ko form and only when optD.OffAxisAsNodal is 1. The
    // above-water case averages Ph alone, while the other cases add the average Pw.
    if (optD.OffAxisAsNodal == 1)
      f.WriteEquation(column, pc == 0 ? "Ｐ_{j } ＝ @frac{Ｐ_{h1}＋Ｐ_{h2}}{2}･ｈ_{b }･0.5"
                                      : "Ｐ_{j } ＝ @(@frac{Ｐ_{h1}＋Ｐ_{h2}}{2}＋@frac{Ｐ_{w1}＋Ｐ_{w2}}{2}@)･ｈ_{b }･0.5");
  } else {
    f.BlankLines(1);
  }
}

// Prints fixed text and the silo.dxf figure; only the pressure and weight units vary.
void WriteSiloAssumptions(CRleafFile& f, int indent, int /*column*/, int* /*state*/) {
  f.WriteText(indent, "側壁に作用する水平土圧についてサイロ効果の影響を考慮する。");
  f.BlankLines(1);
  f.WriteGraphic("silo.dxf", 10, 8, 6);
  f.BlankLines(1);
  f.WriteText(8, "サイロの上端Ｂから、Ｚ@_{i}の深さにある水平切片ｄｚについて、次の平衡条件が成り立つと仮定する。");
  f.BlankLines(1);
  // The slice carries its own weight γ･dz besides the pressure from above.
  f.WriteEquation(8, "　ｐ_{i}＋γ･ｄｚ－@frac{2･Ｋ_{h}･ｐ_{i}･tanφ･ｄｚ}{ｂ_{i}} ＝ ｐ_{i+1}");
  f.WriteText(10, "ここに、");
  f.WriteText(18, "ｐ@_{i  }　：深さｚ@_{i}における切片の上面の鉛直土圧" + PressureUnit());
  f.WriteText(18, "γ@_{   }　：土の単位体積重量" + WeightUnit());
  f.WriteText(18, "ｄｚ@_{   }：切片の厚さ（m）");
  f.WriteText(18, "Ｋ@_{h  }　：水平土圧係数");
  f.WriteText(18, "ｂ@_{i  }　：深さｚ@_{i}における切片の幅（m）");
  f.WriteText(18, "　@_{   }  ｂ@_{i} ＝ ｂ@_{1}＋（Ｄs－ｚ@_{i}）･ｎ");
  f.WriteText(26, "ｂ@_{1}  ：サイロの下面Ｃ点の幅（m）");
  f.WriteText(26, "Ｄs@_{ } ：サイロ土圧を考える深さ（m）");
  f.WriteText(26, "ｎ@_{ }  ：掘削勾配");
  f.WriteText(18, "ｐ@_{i+1}　：切片の下面の鉛直土圧" + PressureUnit());
  f.BlankLines(1);
  f.WriteText(8, "Ｂにおけるｐ@_{i}の境界値は、サイロ土圧上端における鉛直土圧ｐ@_{0}とする。");
  f.BlankLines(1);
  f.WriteText(8, "　ｐ@_{0} ＝ γ･Ｄc");
  f.WriteText(10, "ここに、");
  f.WriteText(18, "ｐ@_{0  }  ：サイロ上面Ｂでの鉛直土圧" + PressureUnit());
  f.WriteText(18, "Ｄc@_{   } ：盛土天端Ａからサイロの上面Ｂまでの深さ（m）");
  f.BlankLines(1);
  f.WriteText(8, "とおくと、任意の深さでの水平土圧ｐ@_{hi}は");
  f.BlankLines(1);
  f.WriteText(8, "　ｐ@_{hi} ＝ ｐ@_{i}･Ｋ@_{h}" + PressureUnit() + "　となる。");
}

void WriteSiloSidePressure(CRleafFile& f, int margin, int column, int* state, int side, int buoyancy) {
  const bool active = SiloPressure.On[side] == 1;
  const bool waterAtAxis = IsWaterAboveTopAxis() == 1;
  const double H = TotalHeight();
  const double Wh = WaterLevel.WaterOutHeight;
  // Mode 0 writes the dry formula, mode 1 the above- and below-water formulas, and mode 2 the
  // submerged formula. Without buoyancy the mode stays 0. With buoyancy, IsWaterAboveTopAxis
  // returning 1 gives mode 2, and a silo side whose trench height exceeds Wh gives mode 0.
  // Example: TrenchHeight 2.0 with Wh 1.5 gives mode 0, and with Wh 2.5 it gives mode 1.
  int mode = 0;
  if (buoyancy != 0) {
    if (waterAtAxis)
      mode = 2;
    else if (active)
      mode = SiloPressure.TrenchHeight[side] > Wh ? 0 : 1;
    else
      mode = 1;
  }
  f.WriteColumns(margin, "Ｋ@_{h }", column, "：水平土圧係数 ＝ " + CRleafFile::Fmt("%.3lf", EarthPressure.Ka));
  const double* g = MatUnitWeight.Gamma;
  const double* q = EarthPressure.Surcharge;
  struct Row {
    const char* symbol;
    const char* text;
    bool hasValue;
    double value;
    std::string unit;
    int modes;  // bit m: written in mode m
  };
  const std::string m = "（m）";
  // The modes value selects which lines print: 7 prints in every mode, 6 in modes 1 and 2, and 1
  // only in mode 0. The two hw rows, 2 and 4, give mode 1 a depth measured from the box top and
  // mode 2 one measured from the ground surface.
  const Row rows[] = {
      {"α@_{ } ", "：鉛直土圧係数", true, EarthPressure.VertCoef, "", 6},
      {"Ｐ@_{h} ", "：水平土圧強度", false, 0.0, PressureUnit(), 7},
      {"Ｐ@_{w} ", "：水圧強度", false, 0.0, PressureUnit(), 6},
      {"Ｗ@_{t} ", "：頂版上面での鉛直土圧強度", false, 0.0, PressureUnit(), 6},
      {"Ｈ@_{ } ", "：ボックス全高", true, H, m, 6},
      {"Ｗ@_{h} ", "：外水位高（底版下面から）", true, Wh, m, 6},
      {"ｈ@_{ } ", "：着目点の地表面からの深さ", false, 0.0, m, 7},
      {"Ｑ@_{b} ", "：路面上載荷重", true, q[0] + q[1] + q[2], PressureUnit(), 1},
      {"γ@_{p} ", "：舗装部単位体積当たり重量", true, g[0], WeightUnit(), 7},
      {"Ｄ@_{ } ", "：土かぶり厚（地表面からボックス上面までの深さ）", true,
       EarthPressure.PavementThick + EarthPressure.FillThick, m, 7},
      {"γ@_{s} ", "：盛土部単位体積当たり重量", true, g[1], WeightUnit(), 3},
      {"γ@_{w} ", "：水の単位体積当たり重量", true, g[4], WeightUnit(), 6},
      {"γ'@_{s}", "：水中での盛土部単位体積当たり重量", true, g[2], WeightUnit(), 6},
      {"ｈ@_{w} ", "：ボックス上面から地下水位までの深さ", true, H - Wh, m, 2},
      {"ｈ@_{w} ", "：地表面から地下水位までの深さ", true, H + EarthPressure.CoverDepth - Wh, m, 4},
      {"ｈ@_{p} ", "：舗装部厚", true, EarthPressure.PavementThick, m, 1},
  };
  for (const Row& r : rows) {
    if ((r.modes & (1 << mode)) == 0) continue;
    std::string text = r.text;
    if (r.hasValue) text += CRleafFile::Fmt(" ＝ %.3lf", r.value);
    f.WriteColumns(margin, r.symbol, column, text + r.unit);
  }
  f.BlankLines(1);
  // An active side writes the hw lines in modes 1 and 2, and an inactive side only when buoyancy
  // is exactly 1. The depth includes the cover when the water stands above the top axis, matching
  // the ground-surface hw row of mode 2.
  if ((active && mode >= 1) || (!active && buoyancy == 1)) {
    WriteGroundwaterDepthLines(f, 12, 17, waterAtAxis);
    f.BlankLines(1);
  }
  // An inactive side with nonzero buoyancy is in mode 1 or 2, so it reaches the branches below.
  if ((active && mode == 0) || (!active && buoyancy == 0)) {
    f.WriteColumns(margin, "Ｐ@_{h }＝", column, "  Ｋ@_{h}･{Ｑ@_{b}＋γ@_{p}･ｈ@_{p}＋γ@_{s}･(ｈ－ｈ@_{p})}");
    f.BlankLines(1);
  } else if (mode == 1) {
    f.WriteText(11, "外水位より着目点が上の場合");
    WritePressureFormulas(f, 12, 17, state, 0, 1);
    f.WriteText(11, "外水位より着目点が下の場合");
    WritePressureFormulas(f, 12, 17, state, 1, 1);
  } else if (mode == 2) {
    WritePressureFormulas(f, 12, 17, state, 2, 1);
  }

  // The depth table.
  const int vi = buoyancy != 0 ? 1 : 0;
  // The water-pressure column appears only with buoyancy, as does result row 1 read through vi.
  const int columns = buoyancy != 0 ? 4 : 3;
  const double siloTop = Depth(vi, side, 6);
  // above counts the four positions no deeper than the silo top, and only these get Ph values.
  // Without buoyancy the deeper positions are left out. With the silo off, all four count.
  int above = 4;
  if (active) {
    above = 0;
    for (int k = 0; k < 4; ++k)
      if (Depth(vi, side, k) <= siloTop) ++above;
  }
  // Depth of the water table from the ground surface, on the same basis as the position depths.
  const double groundwater = H + EarthPressure.CoverDepth - Wh;
  const bool waterRow = buoyancy != 0 && !waterAtAxis && (!active || groundwater <= siloTop);
  // Example: with buoyancy, an active side, two positions above the silo top and a water row give
  // 4 + 1 + 1 = 6 data rows, so the chart has 9 rows.
  const int dataRows = (buoyancy != 0 ? 4 : above) + (active ? 1 : 0) + (waterRow ? 1 : 0);
  std::vector<int> widths(columns, 15);
  f.InitChart(widths.data(), columns, 3 + dataRows);
  const std::string pu = UnitPairPressure[ReportUnits()];
  SiloTableHeader(f, columns, {{"", "位置", "水平土圧強度", "水圧強度"},
                               {"", "ｈ", "Ｐ@_{h}", "Ｐ@_{w}"},
                               {"", "（m）", pu, pu}});
  int row = 3;
  auto position = [&](int k) {
    f.SetCell(0, row, kPositionNames[k], AlignCenter);
    f.SetCell(1, row, F83(Depth(vi, side, k)), AlignRight);
    f.SetCell(2, row, F83(Ph(vi, side, k)), AlignRight);
    if (columns == 4) f.SetCell(3, row, F83(Pw(k)), AlignRight);
    ++row;
  };
  // The water row stands before the first position not shallower than the water table.
  int waterBefore = 4;
  // If every position lies above the water table, waterBefore stays 4 and the water row follows
  // them.
  if (waterRow)
    for (int k = 0; k < 4; ++k)
      if (Depth(vi, side, k) >= groundwater) {
        waterBefore = k;
        break;
      }
  bool waterDone = !waterRow;
  for (int k = 0; k < above; ++k) {
    if (!waterDone && k == waterBefore) {
      position(4);
      waterDone = true;
    }
    position(k);
  }
  // A water row still pending goes here, before the silo-top row, when it belongs after every
  // position above the silo.
  if (!waterDone && (waterBefore >= above || !active)) {
    position(4);
    waterDone = true;
  }
  // The silo-top row takes Ph from entry 6 and its water pressure from SiloWaterPress instead of
  // WallLoadPos.
  if (active) {
    f.SetCell(0, row, "サイロ上面", AlignCenter);
    f.SetCell(1, row, F83(siloTop), AlignRight);
    f.SetCell(2, row, F83(Ph(vi, side, 6)), AlignRight);
    if (columns == 4) f.SetCell(3, row, F83(SiloWaterPress[side]), AlignRight);
    ++row;
  }
  // Positions below the silo top are listed only with buoyancy, for their water pressure; their
  // earth-pressure cell reads "サイロ土圧".
  if (buoyancy != 0) {
    for (int k = above; k < 4; ++k) {
      if (!waterDone && k == waterBefore) {
        position(4);
        waterDone = true;
      }
      f.SetCell(0, row, kPositionNames[k], AlignCenter);
      f.SetCell(1, row, F83(Depth(vi, side, k)), AlignRight);
      f.SetCell(2, row, active ? std::string("サイロ土圧") : F83(Ph(vi, side, k)), AlignRight);
      f.SetCell(3, row, F83(Pw(k)), AlignRight);
      ++row;
    }
    // A water row deeper than every position closes the table.
    if (!waterDone) position(4);
  }
  f.WriteChart(10);
}

namespace {

// The silo depth tables of one profile: the first layer, and the second below the water table
// when the profile is split there.
struct SiloTableData {
  // Vertical pressure at the silo top: the first point's value, or 0 when there are no points.
  double p0;
  int count;
  const double* depth;
  const double* ph;
  // True only for a dead-load profile with buoyancy 1 and kind above 7. The second arrays then
  // hold the part below the water.
  bool split;
  int count2;
  const double* depth2;
  const double* ph2;
};

}  // namespace

// Live-load diagrams are never split. Their point count is clamped to kLiveSiloPointMax, and the
// case index wraps modulo kLiveCases, so selector 2 + kLiveCases reads case 0. Dead-load selectors
// other than 1 read variant 0.
void WriteSiloPressureTable(CRleafFile& f, int margin, int column, int* /*state*/, int side, int selector,
                            int buoyancy) {
  SiloTableData R{};
  if (selector >= 2) {
    const LiveSiloRecord& live = SiloLoad[(selector - 2) % kLiveCases][side];
    const int n = live.PointCount < 0 ? 0 : (live.PointCount > kLiveSiloPointMax ? kLiveSiloPointMax : live.PointCount);
    R = {n > 0 ? live.SigmaV[0] : 0.0, n, live.Depth, live.SigmaH, false, 0, nullptr, nullptr};
  } else {
    const SiloProfileRecord& fig = SiloLoadFig[selector == 1 ? 1 : 0][side];
    R = {fig.count > 0 ? fig.verticalPressure[0] : 0.0, fig.count, fig.depth, fig.horizontalPressure,
         buoyancy == 1 && fig.kind > 7, fig.count2, fig.depth2, fig.horizontalPressure2};
  }
  const double H = TotalHeight();
  const double Ds = SiloPressure.TrenchHeight[side];
  f.WriteColumns(margin, "Ｄ@_{s}", column, "：サイロ土圧を考慮する高さ ＝ " + CRleafFile::Fmt("%.3lf m", Ds));
  f.WriteColumns(margin, "ｂ@_{2}", column,
                 "：サイロ上面の幅 ＝ " + CRleafFile::Fmt("%.3lf m", SiloPressure.TopWidth[side]));
  f.WriteColumns(margin, "ｂ@_{1}", column,
                 "：サイロ下面の幅 ＝ " + CRleafFile::Fmt("%.3lf m", SiloPressure.BottomWidth[side]));
  f.WriteColumns(margin, "ｎ@_{ }", column,
                 "：掘削勾配 ＝ " + CRleafFile::Fmt("%.3lf", SiloPressure.Slope[side]) + "（１：ｎ）");
  const double p0 = R.p0;
  f.WriteColumns(margin, "ｐ@_{0}", column,
                 "：サイロ上面での鉛直土圧 ＝ " + CRleafFile::Fmt("%.3lf ", p0) + PressureUnit());
  f.WriteColumns(margin, "Ｐ@_{h}", column, "：水平土圧強度" + PressureUnit());
  f.BlankLines(1);
  const bool split = R.split;
  if (split) f.WriteText(margin, "(１)水位より上");
  const std::string pu = UnitPairPressure[ReportUnits()];
  // Z is the depth below the silo top, found by subtracting H − Ds from the depth measured from
  // the top slab's upper face. Example: H 4.000, Ds 3.000 and a depth of 1.500 give Z = 0.500. The
  // first table prints |Z| and the second the signed value. Each count is clamped to
  // SiloProfileCapacity.
  auto table = [&](int count, const double* depth, const double* ph, bool absolute) {
    const int n = count < 0 ? 0 : (count > SiloProfileCapacity ? SiloProfileCapacity : count);
    f.InitChart({17, 18, 15}, 3 + n);
    SiloTableHeader(f, 3, {{"頂版上面からの", "サイロ上面からの", "水平土圧強度"},
                           {"深さ", "深さ　Ｚ", "Ｐ@_{h}"},
                           {"（m）", "（m）", pu}});
    for (int i = 0; i < n; ++i) {
      const double z = depth[i] - (H - Ds);
      f.SetCell(0, 3 + i, F83(depth[i]), AlignRight);
      f.SetCell(1, 3 + i, F83(absolute ? std::fabs(z) : z), AlignRight);
      f.SetCell(2, 3 + i, F83(ph[i]), AlignRight);
    }
    f.WriteChartWithHeader(margin, 3);
  };
  table(R.count, R.depth, R.ph, true);
  // The second table needs both the split and a nonzero second count.
  if (split && R.count2 != 0) {
    f.BlankLines(1);
    f.WriteText(margin, "(２)水位より下");
    table(R.count2, R.depth2, R.ph2, false);
  }
}

// The silo table gets buoyancy as its selector, so chapter 3 reads dead-load profile 0 and chapter
// 4 reads profile 1. Each side starts on a new page, and an active side pages again before its
// silo table.
void WriteSiloPressure(CRleafFile& f, int indent, int column, int* state, int buoyancy) {
  WriteSiloAssumptions(f, indent, column, state);
  f.PageBreaks(1);
  for (int side = 0; side < 2; ++side) {
    if (side == 1) f.PageBreaks(1);
    f.WriteText(6, side == 0 ? "１）左側壁" : "２）右側壁");
    f.BlankLines(1);
    const bool active = SiloPressure.On[side] == 1;
    if (active) f.WriteText(8, "サイロ上面より上の土圧");
    WriteSiloSidePressure(f, 10, 12, state, side, buoyancy);
    if (active) {
      f.PageBreaks(1);
      f.WriteText(8, "サイロ土圧");
      WriteSiloPressureTable(f, 10, 12, state, side, buoyancy, buoyancy);
    }
  }
}

}  // namespace vek
