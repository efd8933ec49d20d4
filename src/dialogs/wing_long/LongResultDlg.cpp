/*
 * Shows the longitudinal results read-only in a six-column grid. The grid holds one header row,
 * one row per box dimension, then a section-force row, two rows per face (cover and bar area), the
 * neutral axis, the Young's modulus ratio, and two rows each of stresses and allowables. Values
 * come from the globals DimBox, LongData, LongResult and AllowStress, and Fill reads the bars of
 * the block it is given. Stresses are drawn red when the check fails and blue otherwise.
 */
#include "dialogs/wing_long/LongResultDlg.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/longitudinal/Longitudinal.h"
#include "dialogs/wing_long/LongGrid.h"
#include "model/DesignCond.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "platform/core/NumberText.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/GridTypes.h"

namespace vek {

namespace {

constexpr ControlTemplate kLongResultControls[] = {
    {IdcLongResultTab, ControlKind::TabControl, "", 0, 7, 2, 260, 20},
    {IdcLongResultGrid, ControlKind::Frame, "", kStyleBorder, 7, 22, 260, 226},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 219, 254, 48, 14},
};

constexpr DialogTemplate kLongResultTemplate = {"計算結果", 274, 274, "ＭＳ Ｐゴシック", 9, 0, kLongResultControls};

const char* const kLongResultBlockTabs[] = {"ﾌﾞﾛｯｸ１", "ﾌﾞﾛｯｸ２", "ﾌﾞﾛｯｸ３", "ﾌﾞﾛｯｸ４", "ﾌﾞﾛｯｸ５"};
const char* const kLongResultFaces[kLongBarFaces] = {"頂版外側", "頂版内側", "底版外側", "底版内側"};

std::string Format(const char* format, double value) { return FormatReal(format, value); }

// The box dimensions in table order: name and value (m).
std::vector<std::pair<const char*, double>> Dimensions() {
  // The row count depends on the cell count: 6 rows, 7 for two cells and 8 for three. Both
  // DimensionRows and Fill call this, so the grid's size and its filling agree.
  const double* d = DimBox.Dim;
  std::vector<std::pair<const char*, double>> rows = {{"Box 全幅", GetTotalWidth(0)},
                                                      {"Box 全高", GetTotalHeight(0)},
                                                      {"頂 版 厚", d[0]},
                                                      {"左側壁厚", d[6]}};
  const int cells = GetCellCount();
  if (cells == 2) rows.push_back({"中 壁 厚", d[8]});
  if (cells == 3) {
    rows.push_back({"中壁１厚", d[8]});
    rows.push_back({"中壁２厚", d[9]});
  }
  rows.push_back({"右側壁厚", d[7]});
  rows.push_back({"底 版 厚", d[2]});
  return rows;
}

}  // namespace

CLongResultDlg::CLongResultDlg(Dialog* parent) : CBaseDlg(kLongResultTemplate, parent) {}

CLongResultDlg::~CLongResultDlg() { grid_.reset(); }

int CLongResultDlg::DimensionRows() const { return static_cast<int>(Dimensions().size()); }

void CLongResultDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  const int blocks = std::clamp(LongData.BlockCount, 1, kLongBlockMax);
  for (int b = 0; b < blocks; ++b) AddTab(IdcLongResultTab, kLongResultBlockTabs[b]);
  const int n = DimensionRows();
  grid_ = std::make_unique<CCellGridEx>();
  // n + 16 rows: header row 0, dimensions 1..n, force n+1, bars n+2..n+9, neutral axis n+10, ratio
  // n+11, stresses n+12..n+13 and allowables n+14..n+15.
  grid_->CreateFromItem(*this, IdcLongResultGrid, 6, n + 16, 4, 1);
  CellGridModel& m = grid_->Model();
  m.SetReadOnly();
  // One character width is half the font height plus one, as in the other longitudinal grids.
  const int c = m.GetFontHeight() / 2 + 1;
  const int widths[] = {8, 10, 6, 8, 12, 12};
  for (int col = 0; col < 6; ++col) m.SetColWidth(col, widths[col] * c);
  for (int r = 0; r < m.GetRowCount(); ++r) m.SetRowHeight(r, m.GetFontHeight() + 2);
  SetCurrentTab(IdcLongResultTab, 0);
  Fill(0);
  FitGridToItem(*this, IdcLongResultGrid, *grid_);
}

void CLongResultDlg::Fill(int block) {
  CellGridModel& m = grid_->Model();
  const bool conv = DesignCond.UnitSystem == UnitsConventional;
  const char* moment = conv ? "tf･m" : "kN･m";
  const char* stress = conv ? "kgf/cm^2" : "N/mm^2";
  auto put = [&](int col, int row, const std::string& text) { m.SetCellText(col, row, text); };
  // label merges columns 0..lastCol of a row for its item name; single merges columns 4..5 for a
  // value shared by M_max and M_min.
  auto label = [&](int row, const char* text, int lastCol = 1) {
    put(0, row, text);
    m.MergeCells(0, row, lastCol, row);
  };
  auto single = [&](int row, const std::string& text) {
    put(4, row, text);
    m.MergeCells(4, row, 5, row);
  };
  put(0, 0, "項目");
  m.MergeCells(0, 0, 2, 0);
  put(3, 0, "単位");
  put(4, 0, "M_max");
  put(5, 0, "M_min");
  const auto dims = Dimensions();
  const int n = static_cast<int>(dims.size());
  for (int i = 0; i < n; ++i) {
    label(1 + i, dims[i].first);
    put(3, 1 + i, "m");
    single(1 + i, Format("%7.3lf", dims[i].second));
  }
  label(n + 1, "断 面 力");
  put(2, n + 1, "M");
  put(3, n + 1, moment);
  put(4, n + 1, Format("%10.2lf", LongResult.MomentMax));
  put(5, n + 1, Format("%10.2lf", LongResult.MomentMin));
  put(0, n + 2, "鉄筋量");
  // The bar label spans eight rows, two for each of the four faces.
  m.MergeCells(0, n + 2, 0, n + 9);
  for (int f = 0; f < kLongBarFaces; ++f) {
    const int a = n + 2 + 2 * f;
    put(1, a, kLongResultFaces[f]);
    m.MergeCells(1, a, 1, a + 1);
    put(2, a, "d" + std::to_string(f + 1));
    put(3, a, "mm");
    single(a, Format("%7.1lf", LongData.BarCover[block][f]));
    put(2, a + 1, "As" + std::to_string(f + 1));
    put(3, a + 1, "mm^2");
    const double dia = LongData.BarDia[block][f];
    const int count = LongData.BarCount[block][f];
    // The diameter is truncated to int before the nominal-area lookup, so 12.9 would look up 12;
    // the area is that value times the count times 100.
    const double area = RebarNominalArea(static_cast<int>(dia)) * count * 100.0;
    char text[64];
    std::snprintf(text, sizeof text, "D%2.0lf-%3d本　%8.1lf", dia, count, area);
    single(a + 1, text);
  }
  label(n + 10, "中 立 軸");
  put(2, n + 10, "x");
  put(3, n + 10, "mm");
  put(4, n + 10, Format("%7.2lf", LongResult.NeutralAxisMax));
  put(5, n + 10, Format("%7.2lf", LongResult.NeutralAxisMin));
  label(n + 11, "ヤング係数比");
  put(2, n + 11, "n");
  single(n + 11, Format("%7.1lf", AllowStress.N));
  put(0, n + 12, "応 力 度");
  m.MergeCells(0, n + 12, 1, n + 13);
  put(2, n + 12, "σ_c");
  put(2, n + 13, "σ_s");
  put(0, n + 14, "許容応力度");
  m.MergeCells(0, n + 14, 1, n + 15);
  put(2, n + 14, "σ_ca");
  put(2, n + 15, "σ_sa");
  for (int r = n + 12; r <= n + 15; ++r) put(3, r, stress);
  const double sca = AllowStress.SigCa, ssa = LongSteelAllowable();
  const struct {
    int col, row;
    double value, allowable;
    int noBars;  // the check found no tension bars: no stresses, the check fails
  } stresses[] = {{4, n + 12, LongResult.ConcreteStressMax, sca, LongResult.NoTensionBarsMax},
                  {5, n + 12, LongResult.ConcreteStressMin, sca, LongResult.NoTensionBarsMin},
                  {4, n + 13, LongResult.SteelStressMax, ssa, LongResult.NoTensionBarsMax},
                  {5, n + 13, LongResult.SteelStressMin, ssa, LongResult.NoTensionBarsMin}};
  for (const auto& s : stresses) {
    put(s.col, s.row, s.noBars ? std::string(kNoTensionBarsText) : Format("%10.2lf", s.value));
    // A value equal to its allowable passes; a missing tension bar always fails.
    const bool fails = s.noBars || s.value > s.allowable;
    m.SetCellTextColor(s.col, s.row, fails ? GridRgb(255, 0, 0) : GridRgb(0, 0, 255));
  }
  single(n + 14, Format("%10.2lf", sca));
  single(n + 15, Format("%10.2lf", ssa));
  // Every cell is centred after filling, including the merged ones.
  for (int r = 0; r < m.GetRowCount(); ++r)
    for (int col = 0; col < 6; ++col) m.SetCellAlign(col, r, kAlignCenter);
  grid_->Refresh();
}

}  // namespace vek
