// Line writers of the dead-load chapters.
#include "report/box/DeadLoadLines.h"

#include <string>
#include <vector>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/DeadLoadResults.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "report/box/LabelTables.h"

namespace vek {

namespace {

// Each helper indexes its table by ReportUnits(): Value73 gives %7.3lf in SI and %6.3lf in
// conventional units, and Value63 gives %6.3lf and %5.3lf.
std::string PressureUnit() { return CRleafFile::UnitPressure(ReportUnits()); }
std::string LineLoadUnit() { return UnitPairLineLoad[ReportUnits()]; }
std::string Value73() { return ValueFormat73_63[ReportUnits()]; }
std::string Value63() { return ValueFormat63_53[ReportUnits()]; }

// Plain three-decimal text for table cells, which carry no "＝" and no unit; the unit stands in the
// column head instead.
std::string F3(double x) { return CRleafFile::Fmt("%.3lf", x); }

}  // namespace

// Any nonzero UnitSystem maps to 1, so the result always indexes the two-entry tables of
// LabelTables within range.
int ReportUnits() { return DesignCond.UnitSystem != 0 ? 1 : 0; }

// P is printed as passed and is not recomputed from W and h; the formula line only shows the
// factors beside it.
void WriteNodalLoad(CRleafFile& f, int margin, int column, int* /*state*/, double W, double P, int index,
                    int form) {
  // Index 1 takes the left-wall thickness; every other index, not only 2, takes the right-wall
  // one.
  const double h = index == 1 ? BoxGeometry.LeftWallThickness : BoxGeometry.RightWallThickness;
  // Indexes up to 9 get a trailing blank in the subscript, so one- and two-digit labels take the
  // same width, e.g. "Ｐ@_{3 }" and "Ｐ@_{12}".
  const std::string label = CRleafFile::FmtInt(index > 9 ? "Ｐ@_{%2d}" : "Ｐ@_{%d }", index);
  f.WriteColumns(margin, label, column,
                 CRleafFile::FmtInt("＝ Ｗ･ｈ@_{%d}･0.5", index) +
                     CRleafFile::Fmt2(" ＝ %5.3lf×%5.3lf×0.5", W, h));
  // An empty label of the same subscript width keeps the result under the formula; form 0 uses
  // Value73 and any other form uses Value63.
  f.WriteColumns(margin, "　@_{  }", column,
                 CRleafFile::Fmt((form == 0 ? Value73() : Value63()).c_str(), P) + LineLoadUnit());
}

void WriteNodalLoadLegend(CRleafFile& f, int margin, int column, int* /*state*/, int node1, int node2) {
  f.WriteColumns(margin, "ｈ@_{1 }", column, "：左側壁厚さ（m）");
  f.WriteColumns(margin, "ｈ@_{2 }", column, "：右側壁厚さ（m）");
  // Node numbers arrive 0-based and print 1-based: node1 = 4 prints " 5".
  f.WriteColumns(margin, CRleafFile::FmtInt("%2d", node1 + 1), column, "：Ｐ@_{1} 作用節点番号");
  f.WriteColumns(margin, CRleafFile::FmtInt("%2d", node2 + 1), column, "：Ｐ@_{2} 作用節点番号");
}

void WriteWeightByThickness(CRleafFile& f, int margin, int column, int* /*state*/, double h, double W) {
  // γc is printed from MatUnitWeight.Gamma[3]; W comes from the caller and is not checked against
  // γc･h.
  f.WriteColumns(margin, "Ｗ@_{ }", column,
                 CRleafFile::Fmt2("＝ γ@_{c}･ｈ ＝ %5.3lf×%5.3lf", MatUnitWeight.Gamma[3], h));
  f.WriteColumns(margin, "  @_{ }", column, CRleafFile::Fmt(Value63().c_str(), W) + PressureUnit());
}

void WriteWeightByArea(CRleafFile& f, int margin, int column, int* /*state*/, double S1, double S2,
                       double W) {
  // L here is BoxGeometry.AxisSpanTotal, the same value for the top and the bottom slab.
  f.WriteColumns(margin, "Ｗ@_{ }", column,
                 CRleafFile::Fmt4("＝ γ@_{c}･(Ｓ@_{1}＋Ｓ@_{2})／Ｌ ＝ %5.3lf×(%5.3lf＋%5.3lf)／%5.3lf",
                                  MatUnitWeight.Gamma[3], S1, S2, BoxGeometry.AxisSpanTotal));
  f.WriteColumns(margin, "  @_{ }", column, CRleafFile::Fmt(Value73().c_str(), W) + PressureUnit());
}

void WriteSlabArea(CRleafFile& f, int margin, int column, int* /*state*/, double h, double S1) {
  // L0 is BoxGeometry.TotalWidth, not the axis span that WriteWeightByArea divides by.
  f.WriteColumns(margin, "Ｓ@_{1}", column,
                 CRleafFile::Fmt2("＝ Ｌ@_{0}･ｈ ＝ %5.3lf×%5.3lf", BoxGeometry.TotalWidth, h));
  f.WriteColumns(margin, "  @_{ }", column, CRleafFile::Fmt(Value73().c_str(), S1) + "（m@^{2}）");
}

void WriteHaunchArea(CRleafFile& f, int margin, int column, int* /*state*/, double hs, double ws, double hm,
                     double wm, double S2) {
  // n is the cell count minus one. For a one-cell box n is 0, and hm and wm are not printed. With
  // three cells n is 2, and the line ends "×2" through %1.0lf.
  const int n = FrameCellCount() - 1;
  std::string text;
  if (n > 0)
    text = CRleafFile::Fmt("＝ ｈ@_{s}･ｗ@_{s}＋ｈ@_{m}･ｗ@_{m}･ｎ ＝ %5.3lf×", hs) +
           CRleafFile::Fmt4("%5.3lf＋%5.3lf×%5.3lf×%1.0lf", ws, hm, wm, n);
  else
    text = CRleafFile::Fmt2("＝ ｈ@_{s}･ｗ@_{s} ＝ %5.3lf×%5.3lf", hs, ws);
  f.WriteColumns(margin, "Ｓ@_{2}", column, text);
  f.WriteColumns(margin, "　@_{ }", column, CRleafFile::Fmt(Value73().c_str(), S2) + "（m@^{2}）");
}

void WriteSlabAreaLegend(CRleafFile& f, int margin, int column, int* /*state*/, int top) {
  // Any nonzero top selects the top-slab wording.
  const std::string x = top ? "：頂版" : "：底版";
  f.WriteColumns(margin, "Ｓ@_{1}   @_{ }", column, x + "部面積（m@^{2}）");
  f.WriteColumns(margin, "Ｓ@_{2}   @_{ }", column, x + "側ハンチ部面積（m@^{2}）");
  f.WriteColumns(margin, "ｈ@_{s},ｗ@_{s}", column, x + "と側壁にかかるハンチ部寸法（m）");
  // This uses the same cell condition as the n > 0 test of WriteHaunchArea, so the legend names
  // hm, wm and n exactly when the formula shows them.
  if (FrameCellCount() > 1) {
    f.WriteColumns(margin, "ｈ@_{m},ｗ@_{m}", column, x + "と中壁にかかるハンチ部寸法（m）");
    f.WriteColumns(margin, "ｎ@_{ }   @_{ }", column, x + "と中壁にかかるハンチ部個数");
  }
}

void WriteWallCoefficient(CRleafFile& f, int margin, int column, int valueMargin, int* /*state*/, double K,
                          int left, int separate) {
  const std::string label = left ? "Ｋ@_{ol}" : "Ｋ@_{or}";
  const std::string text = std::string(left ? "：左" : "：右") + "側壁用水平土圧係数";
  const std::string value = CRleafFile::Fmt("＝ %5.3lf", K);
  // separate 0 joins text and value with two full-width blanks on one line. Any other value puts
  // the value on its own text line at valueMargin, and column is not used for it.
  if (separate == 0) {
    f.WriteColumns(margin, label, column, text + "　　" + value);
  } else {
    f.WriteColumns(margin, label, column, text);
    f.WriteText(valueMargin, value);
  }
}

void WriteWallCoefficients(CRleafFile& f, int margin, int column, int* state, int earthCase) {
  // earthCase 1 picks Ko[2] and Ko[3]; any other value picks Ko[0] and Ko[1]. The even entry goes
  // to the left wall.
  const int e = earthCase == 1 ? 1 : 0;
  WriteWallCoefficient(f, margin, column, 15, state, EarthPressure.Ko[2 * e], 1, 0);
  WriteWallCoefficient(f, margin, column, 15, state, EarthPressure.Ko[2 * e + 1], 0, 0);
}

namespace {

// WallPressLoad rows are flat: depths have 7 slots per wall s; Ph has 14 per case e and 7 per
// wall; Pj has 4 per case, 2 per wall and one per slab t. vi 1 is read when water is shown. Pw
// reads WallLoadPos from entry 2, and entries 0 and 1 are the water part added to the slab nodal
// loads below.
double Depth(int vi, int s, int k) { return WallPressLoad[vi][WallPressDepth + 7 * s + k]; }
double Ph(int vi, int e, int s, int k) { return WallPressLoad[vi][WallPressValue + 14 * e + 7 * s + k]; }
double Pj(int vi, int e, int s, int t) { return WallPressLoad[vi][WallPressStrip + 4 * e + 2 * s + t]; }
double Pw(int k) { return WallLoadPos[2 + k]; }

// Wall s 0 fills the 左側壁 column and s 1 the 右側壁 column. Header rows are 0..4. Data rows are 5 top
// surface, 6 top slab, 7 top axis, 8 bottom axis, 9 slab and 10 bottom surface, giving 11 rows.
// The water block moves the bottom three rows to 11..13, with the water level at row 9, giving 14.
void WriteBothWallsTable(CRleafFile& f, int margin, int water, int e) {
  const int vi = water ? 1 : 0;
  const int units = ReportUnits();
  const bool nodal = optD.OffAxisAsNodal == 1;
  // The water-level row is added only when water is shown and IsWaterAboveTopAxis() returns 0.
  const bool waterBlock = water && IsWaterAboveTopAxis() == 0;
  const int waterCol = water ? 4 : -1;
  const int nodalCol = 4 + (water ? 1 : 0);
  // Example: water with nodal loads gives nodalCol 5 and 8 columns, while neither gives 4 columns.
  const int columns = nodalCol + (nodal ? 3 : 0);
  const int rows = waterBlock ? 14 : 11;
  std::vector<int> widths(columns, 10);
  f.InitChart(widths.data(), columns, rows);
  const int lastPressCol = water ? 4 : 3;
  f.SetCell(1, 0, water ? "水平土圧・水圧" : "水平土圧", AlignCenter, lastPressCol, -1);
  const char* const posHead[3] = {"位置", "ｈ", "（m）"};
  const std::string phHead[3] = {"水平土圧強度", "Ｐ@_{h}", UnitPairPressure[units]};
  const std::string pwHead[3] = {"水圧強度", "Ｐ@_{w}", UnitPairPressure[units]};
  for (int r = 0; r < 3; ++r) {
    f.SetCell(1, 1 + r, posHead[r], AlignCenter);
    f.SetCell(2, 1 + r, phHead[r], AlignCenter, 3, -1);
    if (water) f.SetCell(waterCol, 1 + r, pwHead[r], AlignCenter);
  }
  f.SetCell(2, 4, "左側壁", AlignCenter);
  f.SetCell(3, 4, "右側壁", AlignCenter);
  if (nodal) {
    const std::string pjHead[3] = {"集中荷重", "Ｐ@_{j}", UnitPairLineLoad[units]};
    const char* const hbHead[3] = {"部材厚", "ｈ@_{b}", "（m）"};
    f.SetCell(nodalCol, 0, "節点荷重（節点番号）", AlignCenter, nodalCol + 2, -1);
    for (int r = 0; r < 3; ++r) {
      f.SetCell(nodalCol, 1 + r, hbHead[r], AlignCenter);
      f.SetCell(nodalCol + 1, 1 + r, pjHead[r], AlignCenter, nodalCol + 2, -1);
    }
    f.SetCell(nodalCol + 1, 4, "左側壁", AlignCenter);
    f.SetCell(nodalCol + 2, 4, "右側壁", AlignCenter);
  }
  // Row labels.
  const int bottom = waterBlock ? 11 : 8;
  f.SetCell(0, 5, "上面", AlignRight);
  f.SetCell(0, 6, "頂版", AlignLeft);
  f.SetCell(0, 7, "軸線", AlignRight);
  if (waterBlock) f.SetCell(0, 9, "外水位", AlignRight);
  f.SetCell(0, bottom, "軸線", AlignRight);
  f.SetCell(0, bottom + 1, "底版", AlignLeft);
  f.SetCell(0, bottom + 2, "下面", AlignRight);
  // Position rows.
  struct Pos {
    int row, k;
  };
  std::vector<Pos> positions = {{5, 0}, {7, 1}, {bottom, 2}, {bottom + 2, 3}};
  if (waterBlock) positions.push_back({9, 4});
  for (const Pos& p : positions) {
    // The depth column reads the depths of wall 0 only, so both walls share one depth per row.
    f.SetCell(1, p.row, F3(Depth(vi, 0, p.k)), AlignRight);
    f.SetCell(2, p.row, F3(Ph(vi, e, 0, p.k)), AlignRight);
    f.SetCell(3, p.row, F3(Ph(vi, e, 1, p.k)), AlignRight);
    // Under the water block, rows 5 and 7 stay empty in the water column and row 6 gets a dash;
    // without the block every position row shows Pw.
    if (water && !(waterBlock && p.row < 8)) f.SetCell(waterCol, p.row, F3(Pw(p.k)), AlignRight);
  }
  if (waterBlock) f.SetCell(waterCol, 6, "―――", AlignCenter);
  if (nodal) {
    const double hb[2] = {BoxGeometry.TopSlabThickness, BoxGeometry.BottomSlabThickness};
    const int slabRow[2] = {6, bottom + 1};
    for (int t = 0; t < 2; ++t) {
      const int row = slabRow[t];
      // The water share WallLoadPos[t] is added to the Pj of both walls alike, and it is 0 without
      // water.
      const double waterNodal = water ? WallLoadPos[t] : 0.0;
      f.SetCell(nodalCol, row, F3(hb[t]), AlignRight);
      f.SetCell(nodalCol + 1, row, F3(Pj(vi, e, 0, t) + waterNodal), AlignRight);
      f.SetCell(nodalCol + 2, row, F3(Pj(vi, e, 1, t) + waterNodal), AlignRight);
      // Node numbers go in the row below each slab row as CornerNode[2t + s] + 1; for example, t 1
      // and s 0 print CornerNode[2] + 1.
      for (int s = 0; s < 2; ++s)
        f.SetCell(nodalCol + 1 + s, row + 1,
                  CRleafFile::FmtInt("（%2d）", FrameModel.CornerNode[2 * t + s] + 1), AlignRight);
    }
    if (waterBlock)
      for (int c = 0; c < 3; ++c) f.SetCell(nodalCol + c, 9, "―――", AlignCenter);
  }
  // Rules.
  f.SetVerticalRules(1, 0, -1, 1);
  f.SetVerticalRules(2, 1, -1, 1);
  f.SetVerticalRules(3, 4, -1, 1);
  if (water) f.SetVerticalRules(waterCol, 1, -1, 1);
  if (nodal) {
    f.SetVerticalRules(nodalCol, 0, -1, 1);
    f.SetVerticalRules(nodalCol + 1, 1, -1, 1);
    f.SetVerticalRules(nodalCol + 2, 4, -1, 1);
  }
  f.SetHorizontalRules(1, 1, -1, 1);
  f.SetHorizontalRules(4, 2, 4, 1);
  if (nodal) f.SetHorizontalRules(4, nodalCol + 1, nodalCol + 3, 1);
  // Row 5 closes the header, row 8 separates the top and bottom position blocks, and row 11 closes
  // the water block.
  f.SetHorizontalRules(5, -1, -1, 1);
  f.SetHorizontalRules(8, -1, -1, 1);
  if (waterBlock) f.SetHorizontalRules(11, -1, -1, 1);
  f.WriteChart(margin);
}

// Each table covers one wall s with its own depths. The slab-underside row appears only when
// ApproachSlab[s].Present is 1.
void WriteOneWallTable(CRleafFile& f, int margin, int water, int e, int s, bool nextPos) {
  const int vi = water ? 1 : 0;
  const int units = ReportUnits();
  const bool waterRow = water && IsWaterAboveTopAxis() == 0;
  const bool slabRow = ApproachSlab[s].Present == 1;
  // Positions 0..3 with the slab underside (5) and the water level (4) placed before the
  // first of positions 1..3 that lies deeper.
  std::vector<int> order = {0, 1, 2, 3};
  // The scan runs from index 1 to find the first of positions 1..3 strictly deeper than k, and
  // inserts k before it or appends it. Example: positions 0..3 at depths 0, 0.3, 3.0 and 3.4, slab
  // underside 1.0, water 1.5. place(5) gives 0,1,5,2,3, then place(4) skips 5 and gives
  // 0,1,5,4,2,3. A position at equal depth stays before k.
  auto place = [&](int k) {
    std::size_t at = order.size();
    for (std::size_t i = 1; i < order.size(); ++i) {
      const int q = order[i];
      if (q >= 1 && q <= 3 && Depth(vi, s, q) > Depth(vi, s, k)) {
        at = i;
        break;
      }
    }
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), k);
  };
  // The slab underside first, so that it stands before the water row in a shared gap.
  if (slabRow) place(5);
  if (waterRow) place(4);
  const int columns = water ? 4 : 3;
  // There are four header rows, then one row per entry of order, which gives 4, 5 or 6 data rows.
  const int rows = 4 + static_cast<int>(order.size());
  // The column count follows the width list, and the water column is the fourth.
  if (water)
    f.InitChart({12, 10, 13, 10}, rows);
  else
    f.InitChart({12, 10, 13}, rows);
  f.SetCell(1, 0, water ? "水平土圧・水圧" : "水平土圧", AlignCenter, columns - 1, -1);
  const char* const posHead[3] = {"位置", "ｈ", "（m）"};
  const std::string phHead[3] = {"水平土圧強度", "Ｐ@_{h}", UnitPairPressure[units]};
  const std::string pwHead[3] = {"水圧強度", "Ｐ@_{w}", UnitPairPressure[units]};
  for (int r = 0; r < 3; ++r) {
    f.SetCell(1, 1 + r, posHead[r], AlignCenter);
    f.SetCell(2, 1 + r, phHead[r], AlignCenter);
    if (water) f.SetCell(3, 1 + r, pwHead[r], AlignCenter);
  }
  const char* const names[6] = {"頂版上面", "頂版軸線", "底版軸線", "底版下面", "外水位", "踏掛版下面"};
  for (std::size_t i = 0; i < order.size(); ++i) {
    const int row = 4 + static_cast<int>(i);
    const int k = order[i];
    // names is indexed by the position code k, so codes 4 and 5 print as 外水位 and 踏掛版下面.
    f.SetCell(0, row, names[k], AlignRight);
    f.SetCell(1, row, F3(Depth(vi, s, k)), AlignRight);
    f.SetCell(2, row, F3(Ph(vi, e, s, k)), AlignRight);
    // Code 5, the slab underside, has no water entry and prints 0.000.
    if (water) f.SetCell(3, row, k <= 4 ? F3(Pw(k)) : std::string("0.000"), AlignRight);
    f.SetHorizontalRules(row, -1, -1, 1);
  }
  f.SetVerticalRules(1, 0, -1, 1);
  f.SetVerticalRules(2, 1, -1, 1);
  if (water) f.SetVerticalRules(3, 1, -1, 1);
  f.SetHorizontalRules(1, 1, -1, 1);
  // WriteEarthPressureTables sets nextPos only for the left-wall table.
  if (nextPos)
    f.WriteChartNextPos(margin);
  else
    f.WriteChart(margin);
}

}  // namespace

void WriteEarthPressureTables(CRleafFile& f, int margin, int* /*state*/, int water, int earthCase) {
  const int e = earthCase == 1 ? 1 : 0;
  // Any ApproachSlabOn other than 1 gives the combined table, which prints the depths of wall 0
  // for both walls. A value of 1 gives one table per wall, each with its own depths and slab row.
  if (DesignCond.ApproachSlabOn != 1) {
    WriteBothWallsTable(f, margin, water, e);
    return;
  }
  // The heading puts 右側壁 at column 57 with water or 47 without, over the right table written at
  // margin 50 or 42.
  f.WriteColumns(margin, "左側壁", water ? 57 : 47, "右側壁");
  WriteOneWallTable(f, margin, water, e, 0, true);
  WriteOneWallTable(f, water ? 50 : 42, water, e, 1, false);
}

}  // namespace vek
