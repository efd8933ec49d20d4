// Line writers of the live-load sections.
#include "report/box/LiveLoadLines.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "model/CheckMethod.h"
#include "model/LoadInput.h"
#include "model/Tolerance.h"
#include "report/box/DeadLoadLines.h"
#include "report/box/LabelTables.h"

namespace vek {

namespace {

// This dash is printed, centered, in nodal cells whose load is zero.
const char* const kNone = "―――";
std::string F3(double x) { return CRleafFile::Fmt("%.3lf", x); }
std::string PressureUnit() { return CRleafFile::UnitPressure(ReportUnits()); }
std::string LineLoadUnit() { return UnitPairLineLoad[ReportUnits()]; }

}  // namespace

// member is clamped to 0..2, read by the labels as top slab, left wall and right wall. Each load
// gets a symbol line and a node-number line at fixed positions 15 and 18. Example: member 1 prints
// CornerNode[0] + 1 and CornerNode[2] + 1.
void WriteNodalLoadSymbols(CRleafFile& f, int margin, int column, int member) {
  static const char* const labels[3][2] = {{"：頂版左", "：頂版右"}, {"：左側壁上", "：左側壁下"}, {"：右側壁上", "：右側壁下"}};
  static const int corners[3][2] = {{0, 1}, {0, 2}, {1, 3}};
  const int m = member < 0 ? 0 : (member > 2 ? 2 : member);
  for (int k = 1; k <= 2; ++k) {
    f.WriteColumns(margin, CRleafFile::FmtInt("Ｐ@_{%d }", k), column,
                   std::string(labels[m][k - 1]) + "節点集中荷重" + LineLoadUnit());
    f.WriteColumns(15, CRleafFile::FmtInt("%2d", FrameModel.CornerNode[corners[m][k - 1]] + 1), 18,
                   CRleafFile::FmtInt("：Ｐ@_{%d} 荷重作用節点番号", k));
  }
}

// Unlike WriteNodalLoad, P is computed here as W･h･0.5, so W = 10 and h = 0.5 give 2.5. Member 0
// takes the two wall thicknesses, and any other member takes the top and bottom slab thicknesses,
// as WriteThicknessSymbols names them.
void WriteNodalLoadValues(CRleafFile& f, int margin, int column, int member, bool inlineValue, double W) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double h[2] = {member == 0 ? g.LeftWallThickness : g.TopSlabThickness,
                       member == 0 ? g.RightWallThickness : g.BottomSlabThickness};
  for (int k = 1; k <= 2; ++k) {
    const double P = W * h[k - 1] * 0.5;
    const std::string text = CRleafFile::FmtInt("＝ Ｗ･ｈ@_{%d}･0.5", k) +
                             CRleafFile::Fmt2(" ＝ %.3lf×%.3lf×0.5", W, h[k - 1]);
    const std::string label = CRleafFile::FmtInt("Ｐ@_{%d }", k);
    // inlineValue appends "＝ P" in %.3lf to the formula line. Otherwise P goes on a second line in
    // ValueFormat73_63 by unit system.
    if (inlineValue) {
      f.WriteColumns(margin, label, column, text + CRleafFile::Fmt(" ＝ %.3lf", P) + LineLoadUnit());
    } else {
      f.WriteColumns(margin, label, column, text);
      f.WriteColumns(margin, "  @_{  }", column, CRleafFile::Fmt(ValueFormat73_63[ReportUnits()], P) + LineLoadUnit());
    }
  }
}

void WriteThicknessSymbols(CRleafFile& f, int margin, int column, int member) {
  if (member == 0) {
    f.WriteColumns(margin, "ｈ@_{1 }", column, "：左側壁厚さ（m）");
    f.WriteColumns(margin, "ｈ@_{2 }", column, "：右側壁厚さ（m）");
  } else {
    f.WriteColumns(margin, "ｈ@_{1 }", column, "：頂版厚さ（m）");
    f.WriteColumns(margin, "ｈ@_{2 }", column, "：底版厚さ（m）");
  }
}

void WriteWallNodalFormulas(CRleafFile& f, int margin, int column) {
  f.WriteColumns(margin, "Ｐ@_{1 }", column, "＝ Ｗ･ｈ@_{1 }･0.5");
  f.WriteColumns(margin, "Ｐ@_{2 }", column, "＝ Ｗ･ｈ@_{2 }･0.5");
}

// W is Pvl itself for member 0. For other members, form 1 prints Kh･Pvl and any other form prints
// Ko･Pvl.
void WriteWheelLoadFormulas(CRleafFile& f, int margin, int column, int member, int form) {
  f.WriteColumns(margin, "Ｗ@_{  }", column,
                 member == 0 ? "＝ Ｐ@_{vl}" : (form == 1 ? "＝ Ｋ@_{h}･Ｐ@_{vl}" : "＝ Ｋ@_{o}･Ｐ@_{vl}"));
  // Nodal formulas appear only when optD.OffAxisAsNodal is 1: member 0 gets the distribution
  // widths L1 and L2, and other members get the thickness forms.
  if (optD.OffAxisAsNodal == 1) {
    if (member == 0) {
      f.WriteColumns(margin, "Ｐ@_{1 }", column, "＝ Ｗ･Ｌ@_{1}");
      f.WriteColumns(margin, "Ｐ@_{2 }", column, "＝ Ｗ･Ｌ@_{2}");
      f.WriteColumns(15, "Ｌ@_{1 }", 20, "：左軸線外荷重分布幅（m）");
      f.WriteColumns(15, "Ｌ@_{2 }", 20, "：右軸線外荷重分布幅（m）");
    } else {
      WriteWallNodalFormulas(f, margin, column);
    }
  }
  // La is measured from the left node on member 0 and from the lower node otherwise.
  f.WriteColumns(15, "Ｌ@_{a }", 20,
                 std::string("：荷重載荷開始位置の") + (member == 0 ? "左節点からの距離（m）" : "下節点からの距離（m）"));
  f.WriteColumns(15, "Ｌ@_{b }", 20, "：載荷幅（m）");
  f.WriteColumns(15, "Ｗ@_{  }", 20, "：荷重強度" + PressureUnit());
  f.WriteColumns(15, "Ｐ@_{vl}", 20, "：輪荷重による鉛直荷重" + PressureUnit());
}

void WriteLiveLoadTable(CRleafFile& f, int margin, int member, const LoadRecord* records, int rows, int L) {
  const bool nodal = optD.OffAxisAsNodal == 1;
  // There are 4 columns without nodal loads. With them there are 8 for member 0 (P1, L1, P2, L2)
  // and 6 for other members (P1, P2).
  const int columns = !nodal ? 4 : (member == 0 ? 8 : 6);
  // rows is clamped to 0..kLiveWheelRows, and the chart puts four header rows above the n data
  // rows.
  const int n = rows < 0 ? 0 : (rows > kLiveWheelRows ? kLiveWheelRows : rows);
  // Only the first `columns` widths of this list are used.
  const std::vector<int> all = {4, 10, 10, 15, 10, 10, 10, 10};
  f.InitChart(all.data(), columns, n + 4);
  const std::vector<std::pair<int, int>> vrules =
      columns == 8 ? std::vector<std::pair<int, int>>{{1, 0}, {2, 2}, {3, 1}, {4, 0}, {5, 2}, {6, 1}, {7, 2}}
                   : std::vector<std::pair<int, int>>{{1, 0}, {2, 2}, {3, 1}, {4, 0}, {5, 1}};
  // Each pair is (column, first row), and pairs past the last column are skipped, so the 4-column
  // table keeps rules 1..3.
  for (const auto& [c, r] : vrules)
    if (c < columns) f.SetVerticalRules(c, r, -1, 1);
  f.SetHorizontalRules(1, 1, -1, 1);
  f.SetHorizontalRules(2, 1, 4, 1);
  if (columns == 8) f.SetHorizontalRules(2, 4, -1, 1);
  for (int r = 4; r < n + 4; ++r) f.SetHorizontalRules(r, -1, -1, 1);
  const int u = ReportUnits();
  f.SetCell(0, 0, "No", AlignCenter);
  f.SetCell(1, 0, "軸線内荷重", AlignCenter, 3, -1);
  f.SetCell(1, 1, "作用位置", AlignCenter, 2, -1);
  f.SetCell(3, 1, "荷重強度", AlignCenter);
  f.SetCell(1, 2, "Ｌ@_{a}", AlignCenter);
  f.SetCell(2, 2, "Ｌ@_{b}", AlignCenter);
  f.SetCell(3, 2, "Ｗ", AlignCenter);
  f.SetCell(1, 3, "（m）", AlignCenter);
  f.SetCell(2, 3, "（m）", AlignCenter);
  f.SetCell(3, 3, UnitPairPressure[u], AlignCenter);
  if (columns == 8) {
    f.SetCell(4, 0, "節点荷重", AlignCenter, 7, -1);
    f.SetCell(4, 1, "左節点", AlignCenter, 5, -1);
    f.SetCell(6, 1, "右節点", AlignCenter, 7, -1);
    const char* const head[4] = {"Ｐ@_{1}", "Ｌ@_{1}", "Ｐ@_{2}", "Ｌ@_{2}"};
    for (int k = 0; k < 4; ++k) {
      f.SetCell(4 + k, 2, head[k], AlignCenter);
      f.SetCell(4 + k, 3, k % 2 == 0 ? std::string(UnitPairLineLoad[u]) : std::string("（m）"), AlignCenter);
    }
  } else if (columns == 6) {
    f.SetCell(4, 0, "節点荷重", AlignCenter, 5, -1);
    f.SetCell(4, 1, "上節点", AlignCenter);
    f.SetCell(5, 1, "下節点", AlignCenter);
    f.SetCell(4, 2, "Ｐ@_{1}", AlignCenter);
    f.SetCell(5, 2, "Ｐ@_{2}", AlignCenter);
    f.SetCell(4, 3, UnitPairLineLoad[u], AlignCenter);
    f.SetCell(5, 3, UnitPairLineLoad[u], AlignCenter);
  }
  const BoxGeometryRecord& g = BoxGeometry;
  const double span = member == 0 ? g.AxisSpanTotal : g.FrameHeight;
  for (int j = 0; j < n; ++j) {
    const LoadRecord& r = records[j];
    const int row = 4 + j;
    f.SetCell(0, row, CRleafFile::FmtInt("%2d", j + 1), AlignRight);
    f.SetCell(1, row, F3(r.a), AlignRight);
    // A record with L, P1 and P2 all zero prints the full span as Lb: AxisSpanTotal for member 0
    // and FrameHeight otherwise.
    const bool loaded = IsNonZero(r.L) || IsNonZero(r.P1) || IsNonZero(r.P2);
    f.SetCell(2, row, F3(loaded ? r.L : span), AlignRight);
    f.SetCell(3, row, F3(r.w1), AlignRight);
    auto value = [&](int col, bool present, double x) {
      if (present)
        f.SetCell(col, row, F3(x), AlignRight);
      else
        f.SetCell(col, row, kNone, AlignCenter);
    };
    if (columns == 6) {
      value(4, IsNonZero(r.P1), r.P1);
      value(5, IsNonZero(r.P2), r.P2);
    } else if (columns == 8) {
      // x and Wd fall back to 0 when L is outside their arrays, which have the separate bounds
      // kLiveLoadCaseCount and kLiveCases.
      const double x = L >= 0 && L < kLiveLoadCaseCount ? LiveLoad[L].WheelX[j] : 0.0;
      const double Wd = L >= 0 && L < kLiveCases ? LiveLoadPlace[L].LoadedWidth[j] : 0.0;
      const double tL = g.LeftWallThickness / 2.0, tR = g.RightWallThickness / 2.0, B = g.TotalWidth;
      const bool left = IsNonZero(r.P1) != 0;
      const bool right = IsNonZero(r.P2) != 0;
      // L1 = min(Wd/2 − d, tL), with d = |x| for negative x and x − tL otherwise. Example: Wd 0.6,
      // x 0.4 and tL 0.25 give d 0.15 and L1 0.15; a wider Wd caps L1 at tL.
      const double d = x < 0.0 ? std::fabs(x) : x - tL;
      const double L1 = std::min(Wd / 2.0 - d, tL);
      // The right side uses d2 = 2B − x − tR beyond B, and x otherwise. Example: B 5, tR 0.25, Wd
      // 0.2 and x 4.7 give L2 = min(0.1 + 4.7 − 4.75, 0.25) = 0.05.
      const double d2 = x > B ? 2.0 * B - x - tR : x;
      const double L2 = std::min(Wd / 2.0 + d2 - (B - tR), tR);
      // L1 and L2 show only beside a nonzero P1 or P2; otherwise the dash is printed.
      value(4, left, r.P1);
      value(5, left, L1);
      value(6, right, r.P2);
      value(7, right, L2);
    }
  }
  f.WriteChart(margin);
}

}  // namespace vek
