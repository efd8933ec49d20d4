// The longitudinal report: the culvert as a beam along its axis.  Each part of its design
// conditions is a group under its level-3 heading (CRleafFile::BeginGroup): a group stays on
// one page where it fits and carries its heading on where it does not.
#include "report/other/LongReport.h"

#include <algorithm>
#include <string>

#include "calc/longitudinal/Longitudinal.h"
#include "model/DesignCond.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"
#include "report/ReportDispatch.h"
#include "report/VerdictNotes.h"
#include "report/figures/BoxShapeFigures.h"
#include "report/figures/LongitudinalFigures.h"

namespace vek {

namespace {

// Full-width block numbers for the "ブロック Ｎｏ." lines, indexed by the block number BlockArg clamps.
const char* const kBlockNumbers[] = {"１", "２", "３", "４", "５"};

bool Conventional() { return DesignCond.UnitSystem == UnitsConventional; }
const char* LineLoadUnit() { return Conventional() ? "（tf/m）" : "（kN/m）"; }
const char* AreaLoadUnit() { return Conventional() ? "（tf/m@^{2}）" : "（kN/m@^{2}）"; }
const char* MomentUnit() { return Conventional() ? "tf･m" : "kN･m"; }
const char* StressUnit() { return Conventional() ? "kgf/cm@^{2}" : "N/mm@^{2}"; }
// Conventional units print one more integer position than SI units.
const char* StressFormat() { return Conventional() ? "＝ %7.2lf" : "＝ %6.2lf"; }

// The section argument held to a block index 0..kLongBlockMax - 1, so block-indexed lookups stay
// in range.
int BlockArg(int arg) { return std::clamp(arg, 0, kLongBlockMax - 1); }
int Bounded(int n, int max) { return std::clamp(n, 0, max); }

void LongSection1(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  // The 0/1 form the CRleafFile unit helpers take.
  const int conv = Conventional() ? 1 : 0;
  const int m = call.Margin, c1 = call.Col2, c2 = call.Col3;
  W.WriteTitle(1, 0, "縦方向の設計");
  W.WriteTitle(2, 0, "設計条件");
  W.BeginGroup(3, "形状寸法");
  const std::string folder = W.GetOutputFolder();
  // Each figure is written as a DXF into the report's output folder and then placed in the report
  // under the same file name.
  WriteBoxFigureDxf(folder, "tatebox.dxf", DimBox, 1);
  W.WriteGraphic("tatebox.dxf", 17, 8, 6);
  WriteLongitudinalSoilDxf(folder, "tatesoil.dxf", LongData);
  W.WriteGraphic("tatesoil.dxf", 17, 8, 6);
  W.BlankLines(1);
  W.BeginGroup(3, "許容応力度");
  W.WriteText(6, "1 ）コンクリート");
  W.WriteColumns(m, "σ@_{ca}", c1, CRleafFile::Fmt(StressFormat(), AllowStress.SigCa) + CRleafFile::UnitStress(conv),
                 c2, "許容曲げ圧縮応力度");
  // In conventional units Ec is shown scaled by 10^5, with the matching unit variant (second
  // argument 1).
  W.WriteColumns(m, "Ｅ@_{c }", c1,
                 CRleafFile::Fmt(conv ? "＝ %7.2lf×10@^{5}" : "＝ %6.2lf", AllowStress.Ec) +
                     CRleafFile::UnitStress(conv, 1),
                 c2, "ヤング係数");
  W.WriteColumns(m, "ｎ@_{  }", c1, CRleafFile::Fmt(conv ? "＝ %6.1lf" : "＝ %5.1lf", AllowStress.N) + "@_{ }",
                 c2, "ヤング係数比");
  W.WriteText(6, "２）鉄筋");
  // The steel allowable comes from LongSteelAllowable, the same value the allowable-stress row of
  // section 4 shows.
  W.WriteColumns(m, "σ@_{sa}", c1, CRleafFile::Fmt(StressFormat(), LongSteelAllowable()) + CRleafFile::UnitStress(conv),
                 c2, "許容曲げ引張応力度");
  W.BlankLines(1);
  W.BeginGroup(3, "単位重量");
  // Gamma[1] is listed as the unit weight of soil above groundwater.
  W.WriteColumns(m, "γ@_{s }", c1,
                 CRleafFile::Fmt(conv ? "＝ %4.2lf" : "＝ %5.2lf", MatUnitWeight.Gamma[1]) + CRleafFile::UnitWeight(conv),
                 c2, "土（地下水位以上）");
  W.EndText();
}

// A numbered table of three columns: "No", two value columns with their units.
void NumberedTable(CRleafFile& W, int rows, const int widths[3], const char* head1, const char* head2,
                   const char* unit1, const char* unit2) {
  // Row 0 holds the headings and row 1 the units, so data rows start at 2. Rules stand before
  // columns 1 and 2 and above each data row. The caller fills columns 1 and 2 and writes the
  // chart.
  W.InitChart(widths, 3, rows + 2);
  W.SetVerticalRules(1, -1, -1, 1);
  W.SetVerticalRules(2, -1, -1, 1);
  for (int r = 2; r < rows + 2; ++r) W.SetHorizontalRules(r, -1, -1, 1);
  W.SetCell(0, 0, "No", AlignCenter);
  W.SetCell(1, 0, head1, AlignCenter);
  W.SetCell(2, 0, head2, AlignCenter);
  W.SetCell(1, 1, unit1, AlignCenter);
  W.SetCell(2, 1, unit2, AlignCenter);
  for (int r = 0; r < rows; ++r) W.SetCell(0, r + 2, CRleafFile::FmtInt("%2d", r + 1), AlignCenter);
}

void LongSection2(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const LongDataRecord& d = LongData;
  const int points = Bounded(d.CoverPointCount, kLongCoverPointMax);
  // Without cover points the cover-shape group and its table are left out.
  if (points > 0) {
    W.BeginGroup(3, "土被り形状");
    const int widths[] = {4, 15, 15};
    NumberedTable(W, points, widths, "ｘ", "ｙ", "(m)", "(m)");
    for (int i = 0; i < points; ++i) {
      W.SetCell(1, i + 2, CRleafFile::F3(d.CoverX[i]), AlignRight);
      W.SetCell(2, i + 2, CRleafFile::F3(d.CoverY[i]), AlignRight);
    }
    W.WriteChart(10);
  }
  W.BlankLines(1);
  W.BeginGroup(3, "基礎形状");
  // Foundation 2 lists piles; any other value lists spring blocks. Either branch only builds its
  // table, and the WriteChart after the branches writes whichever one was built.
  if (DesignCond.LongFoundation == 2) {
    W.WriteText(6, "　杭基礎");
    const int piles = Bounded(d.PileCount, kLongPileMax);
    const int widths[] = {4, 15, 20};
    NumberedTable(W, piles, widths, "ｘ", "Kv", "(m)", LineLoadUnit());
    for (int i = 0; i < piles; ++i) {
      W.SetCell(1, i + 2, CRleafFile::F3(d.PileX[i]), AlignRight);
      W.SetCell(2, i + 2, CRleafFile::F1(d.PileKv[i]), AlignRight);
    }
  } else {
    W.WriteText(6, "　バネ基礎");
    const int blocks = Bounded(d.BlockCount, kLongBlockMax);
    const int widths[] = {4, 15, 20};
    NumberedTable(W, blocks, widths, "L", "Kv", "(m)", AreaLoadUnit());
    for (int i = 0; i < blocks; ++i) {
      W.SetCell(1, i + 2, CRleafFile::F3(d.BlockLength[i]), AlignRight);
      W.SetCell(2, i + 2, CRleafFile::F3(d.BlockKv[i]), AlignRight);
    }
  }
  W.WriteChart(10);
  if (HasLongArbitraryLoad() == 1) {
    W.BlankLines(1);
    W.BeginGroup(3, "任意荷重");
    // Five columns with four heading rows: names, symbols, then two unit rows, where Wa and Wb
    // carry both a line-load and an area-load unit. Data starts at row 4.
    const int loads = Bounded(d.ArbLoadCount, kLongArbLoadMax);
    const int widths[] = {4, 12, 12, 15, 15};
    W.InitChart(widths, 5, loads + 4);
    for (int c = 1; c <= 4; ++c) W.SetVerticalRules(c, -1, -1, 1);
    for (int r = 4; r < loads + 4; ++r) W.SetHorizontalRules(r, -1, -1, 1);
    const char* heads[] = {"No", "開始位置", "載荷幅", "荷重強度", "荷重強度"};
    const char* symbols[] = {"Ｌ@_{a}", "Ｌ@_{b}", "Ｗ@_{a}", "Ｗ@_{b}"};
    for (int c = 0; c < 5; ++c) W.SetCell(c, 0, heads[c], AlignCenter);
    for (int c = 1; c < 5; ++c) W.SetCell(c, 1, symbols[c - 1], AlignCenter);
    W.SetCell(3, 2, LineLoadUnit(), AlignCenter);
    W.SetCell(4, 2, LineLoadUnit(), AlignCenter);
    W.SetCell(1, 3, "(m)", AlignCenter);
    W.SetCell(2, 3, "(m)", AlignCenter);
    W.SetCell(3, 3, AreaLoadUnit(), AlignCenter);
    W.SetCell(4, 3, AreaLoadUnit(), AlignCenter);
    for (int i = 0; i < loads; ++i) {
      const int r = i + 4;
      W.SetCell(0, r, CRleafFile::FmtInt("%2d", i + 1), AlignCenter);
      W.SetCell(1, r, CRleafFile::F3(d.ArbLa[i]), AlignRight);
      W.SetCell(2, r, CRleafFile::F3(d.ArbLb[i]), AlignRight);
      W.SetCell(3, r, CRleafFile::F2(d.ArbWa[i]), AlignRight);
      W.SetCell(4, r, CRleafFile::F2(d.ArbWb[i]), AlignRight);
    }
    W.WriteChart(10);
  }
  W.EndText();
}

void LongSection3(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  // Block b's figures are named by its number: block 2 writes tatesec302.dxf for moment and
  // tatesec312.dxf for shear.
  const int b = BlockArg(call.Arg1);
  W.WriteTitle(2, 0, "断面力図");
  W.WriteText(6, std::string("ブロック Ｎｏ.") + kBlockNumbers[b]);
  const std::string folder = W.GetOutputFolder();
  W.WriteText(6, "１）曲げモーメント");
  const std::string moment = "tatesec30" + std::to_string(b) + ".dxf";
  WriteLongitudinalSectionDxf(folder, moment, b, 0);
  W.WriteGraphic(moment, 12, 8, 6);
  W.WriteText(6, "２）せん断力");
  const std::string shear = "tatesec31" + std::to_string(b) + ".dxf";
  WriteLongitudinalSectionDxf(folder, shear, b, 1);
  W.WriteGraphic(shear, 12, 8, 6);
}

void LongSection4(ReportSectionCall& call) {
  CRleafFile& W = call.W;
  const int b = BlockArg(call.Arg1);
  // Only block 0 writes the section title, so the blocks that follow share one heading.
  if (b == 0) W.WriteTitle(2, 0, "応力度計算");
  W.WriteText(6, std::string("ブロック Ｎｏ.") + kBlockNumbers[b]);
  const int cells = std::clamp(DesignCond.CellCount, 1, 3);
  const double* dim = DimBox.Dim;
  struct DimRow {
    const char* name;
    double value;
  };
  // Eight is the most rows possible: width, height, top slab, two side walls and bottom slab, plus
  // two middle walls for three cells.
  DimRow dims[8];
  int nd = 0;
  dims[nd++] = {"Ｂｏｘ 全幅", GetTotalWidth(0)};
  dims[nd++] = {"Ｂｏｘ 全高", GetTotalHeight(0)};
  dims[nd++] = {"頂　版　厚", dim[0]};
  dims[nd++] = {"左 側 壁 厚", dim[6]};
  if (cells == 2) dims[nd++] = {"中　壁　厚", dim[8]};
  if (cells == 3) {
    dims[nd++] = {"中 壁 １ 厚", dim[8]};
    dims[nd++] = {"中 壁 ２ 厚", dim[9]};
  }
  dims[nd++] = {"右 側 壁 厚", dim[7]};
  dims[nd++] = {"底　版　厚", dim[2]};
  // Counting one header row, cells + 5 dimension rows, one force row, two rows for each of the
  // four bar faces, and one row each for neutral axis, ratio and verdict plus two stress and two
  // allowable rows gives cells + 22: two cells make 24 rows.
  const int rows = cells + 22;  // the value rows and the verdict row "判定"
  const int widths[] = {12, 10, 8, 10, 12, 12};
  W.InitChart(widths, 6, rows);
  W.SetCell(0, 0, "項　　目", AlignCenter, 2);
  W.SetCell(3, 0, "単　位", AlignCenter);
  W.SetCell(4, 0, "Ｍ@_{max}", AlignCenter);
  W.SetCell(5, 0, "Ｍ@_{min}", AlignCenter);
  // The rule before column 2 starts at row 1, so the "項目" heading can span columns 0..2.
  W.SetVerticalRules(2, 1, -1, 1);
  W.SetVerticalRules(3, -1, -1, 1);
  W.SetVerticalRules(4, -1, -1, 1);
  int r = 1;
  for (int i = 0; i < nd; ++i, ++r) {
    W.SetHorizontalRules(r, -1, -1, 1);
    W.SetCell(0, r, dims[i].name, AlignCenter, 1);
    W.SetCell(3, r, "m", AlignCenter);
    // A single value spans columns 4..5. split draws the rule between Mmax and Mmin only on rows
    // that carry two values.
    W.SetCell(4, r, CRleafFile::Fmt("%7.3lf", dims[i].value), AlignCenter, 5);
  }
  const LongResultRecord& res = LongResult;
  auto split = [&](int row) { W.SetVerticalRules(5, row, row + 1, 1); };
  W.SetHorizontalRules(r, -1, -1, 1);
  W.SetCell(0, r, "断　面　力", AlignCenter, 1);
  W.SetCell(2, r, "Ｍ", AlignCenter);
  W.SetCell(3, r, MomentUnit(), AlignCenter);
  W.SetCell(4, r, CRleafFile::Fmt("%10.2lf", res.MomentMax), AlignCenter);
  W.SetCell(5, r, CRleafFile::Fmt("%10.2lf", res.MomentMin), AlignCenter);
  split(r);
  ++r;
  static const char* const faces[] = {"頂版外側", "頂版内側", "底版外側", "底版内側"};
  const int firstBar = r;
  W.SetCell(0, r, "鉄筋量", AlignCenter);
  for (int f = 0; f < kLongBarFaces; ++f) {
    // The first face's rule runs from column 0 and later faces' from column 1, so "鉄筋量" stands as
    // one label beside all the bar rows.
    W.SetHorizontalRules(r, f == 0 ? 0 : 1, -1, 1);
    W.SetCell(1, r, faces[f], AlignCenter);
    W.SetCell(2, r, CRleafFile::FmtInt("ｄ@_{%d}", f + 1), AlignCenter);
    W.SetCell(3, r, "mm", AlignCenter);
    W.SetCell(4, r, CRleafFile::Fmt("%7.1lf", LongData.BarCover[b][f]), AlignCenter, 5);
    ++r;
    const double dia = LongData.BarDia[b][f];
    const int count = LongData.BarCount[b][f];
    // The nominal area of the diameter times the bar count, times 100 for the mm@^{2} column: five
    // bars give 500 times the nominal area.
    const double area = RebarNominalArea(static_cast<int>(dia)) * count * 100.0;
    W.SetCell(2, r, CRleafFile::FmtInt("Ａ@_{s%d}", f + 1), AlignCenter);
    W.SetCell(3, r, "mm@^{2}", AlignCenter);
    W.SetCell(4, r,
              CRleafFile::Fmt("D%2.0lf", dia) + CRleafFile::FmtInt("-%3d本　", count) +
                  CRleafFile::Fmt("%8.1lf", area),
              AlignCenter, 5);
    ++r;
  }
  // The rule before column 1 spans only the bar rows, between the face names and the label column.
  W.SetVerticalRules(1, firstBar, r, 1);
  W.SetHorizontalRules(r, -1, -1, 1);
  W.SetCell(0, r, "中　立　軸", AlignCenter, 1);
  W.SetCell(2, r, "ｘ", AlignCenter);
  W.SetCell(3, r, "mm", AlignCenter);
  W.SetCell(4, r, CRleafFile::Fmt("%7.2lf", res.NeutralAxisMax), AlignCenter);
  W.SetCell(5, r, CRleafFile::Fmt("%7.2lf", res.NeutralAxisMin), AlignCenter);
  split(r);
  ++r;
  W.SetHorizontalRules(r, -1, -1, 1);
  W.SetCell(0, r, "ヤング係数比", AlignCenter, 1);
  W.SetCell(2, r, "ｎ", AlignCenter);
  W.SetCell(4, r, CRleafFile::Fmt("%7.1lf", AllowStress.N), AlignCenter, 5);
  ++r;
  W.SetHorizontalRules(r, -1, -1, 1);
  W.SetCell(0, r, "応　力　度", AlignCenter, 1);
  for (int k = 0; k < 2; ++k, ++r) {
    // The second row's rule starts at column 2, leaving the row label in columns 0..1 undivided.
    if (k == 1) W.SetHorizontalRules(r, 2, -1, 1);
    W.SetCell(2, r, k == 0 ? "σ@_{c}" : "σ@_{s}", AlignCenter);
    W.SetCell(3, r, StressUnit(), AlignCenter);
    // A check without tension bars has no stresses: never a 0 that would pass.
    W.SetCell(4, r, res.NoTensionBarsMax ? std::string(kNoTensionBarsText)
                                         : CRleafFile::Fmt("%10.2lf", k == 0 ? res.ConcreteStressMax : res.SteelStressMax),
              AlignCenter);
    W.SetCell(5, r, res.NoTensionBarsMin ? std::string(kNoTensionBarsText)
                                         : CRleafFile::Fmt("%10.2lf", k == 0 ? res.ConcreteStressMin : res.SteelStressMin),
              AlignCenter);
    split(r);
  }
  W.SetHorizontalRules(r, -1, -1, 1);
  W.SetCell(0, r, "許容応力度", AlignCenter, 1);
  for (int k = 0; k < 2; ++k, ++r) {
    if (k == 1) W.SetHorizontalRules(r, 2, -1, 1);
    W.SetCell(2, r, k == 0 ? "σ@_{ca}" : "σ@_{sa}", AlignCenter);
    W.SetCell(3, r, StressUnit(), AlignCenter);
    // Allowables are single values spanning columns 4..5, so these rows get no split.
    W.SetCell(4, r, CRleafFile::Fmt("%10.2lf", k == 0 ? AllowStress.SigCa : LongSteelAllowable()), AlignCenter, 5);
  }
  // The verdict of each check as the results tree judges it.
  double concrete[2], steel[2];
  int noBars[2];
  // The verdicts are computed from LongStresses for the block, with index 0 going to the Mmax
  // column and 1 to the Mmin column, rather than from the LongResult fields printed above.
  LongStresses(b, concrete, steel, noBars);
  W.SetHorizontalRules(r, -1, -1, 1);
  W.SetCell(0, r, "判　　定", AlignCenter, 1);
  for (int k = 0; k < 2; ++k)
    W.SetCell(4 + k, r, CheckVerdictText(LongCheckVerdict(concrete[k], steel[k], noBars[k])), AlignCenter);
  split(r);
  // The header row gets the Mmax/Mmin divider too.
  split(0);
  W.WriteChart(10);
  VerdictNotes notes;
  // The note that explains a missing tension bar is added when either check has no tension bars.
  notes.noBars = noBars[0] || noBars[1];
  notes.Write(W, 10);
}

}  // namespace

void InstallLongitudinalReportSections() {
  // Report kind 6; sections 3 and 4 take the block number as their first argument, clamped by
  // BlockArg.
  const int kind = 6;
  SetReportSectionRoutine(kind, 1, LongSection1);
  SetReportSectionRoutine(kind, 2, LongSection2);
  SetReportSectionRoutine(kind, 3, LongSection3);
  SetReportSectionRoutine(kind, 4, LongSection4);
}

}  // namespace vek
