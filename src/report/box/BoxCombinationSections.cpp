// Chapter 8 of the box report, the load combinations: the unit loads, the load cases with
// their factors and one figure line per load case and earth-pressure coefficient case.
#include <cstring>
#include <string>
#include <vector>

#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/LabelTables.h"
#include "report/figures/LoadCombinationFigure.h"

namespace vek {

namespace {

// Load numbers per row of the combination table; a case with more loads continues on a row
// of its own, so that every load it combines is listed.
constexpr int kNumbersPerRow = 12;

// A record name in place of the fixed text when it holds 1 to 29 bytes.
std::string NamedOr(const char* name, std::size_t size, const char* fixed) {
  const std::size_t n = strnlen(name, size);
  return n >= 1 && n <= 29 ? CRleafFile::UserText(std::string(name, n)) : std::string(fixed);
}

// The numbers (0-based) of the loads case c combines: the unit loads, then the imported
// section forces as 16 + k.
std::vector<int> CaseLoads(int c) {
  std::vector<int> loads;
  for (int j = 0; j < kUnitLoadCount; ++j)
    if (LoadCase.UnitSel[c][j] != 0) loads.push_back(j);
  for (int k = 0; k < kImportTableCount; ++k)
    if (LoadCase.ImportSel[c][k] != 0) loads.push_back(kUnitLoadCount + k);
  return loads;
}

int CaseCount() {
  return LoadCase.CaseCount < 0 ? 0 : (LoadCase.CaseCount > kLoadCaseMax ? kLoadCaseMax : LoadCase.CaseCount);
}

}  // namespace

std::string UnitLoadName(int i) {
  static const char* const fixed[19] = {
      "死荷重（外水位無し）", "死荷重（外水位有り）", "任意死荷重１", "任意死荷重２", "温度荷重",
      "温度荷重", "任意活荷重１", "任意活荷重２", "任意活荷重３", "任意活荷重４",
      "任意活荷重５", "任意活荷重６", "任意活荷重７", "内水位１", "内水位２",
      "内水位３", "1-1断面", "11-11断面", "柱頭せん断力"};
  if (i < 0 || i >= 19) return "―――";
  if (i == 2 || i == 3) return NamedOr(ArbDeadLoad[i - 2].Name, sizeof ArbDeadLoad[0].Name, fixed[i]);
  if (i >= 6 && i <= 12) return NamedOr(LiveLoad[i - 6].Name, sizeof LiveLoad[0].Name, fixed[i]);
  if (i >= 13 && i <= 15)
    return NamedOr(WaterLevel.InnerName[i - 13], sizeof WaterLevel.InnerName[0], fixed[i]);
  return fixed[i];
}

void BoxSection10(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  WriteChapterHeading(f, call.State, 8);
  f.WriteTitle(2, call.Margin, "単体荷重番号・名称");
  f.BlankLines(1);
  f.InitChart({5, 24, 5, 24, 5, 24}, 11);
  for (int p = 0; p < 3; ++p) {
    f.SetCell(2 * p, 0, "番号", AlignCenter);
    f.SetCell(2 * p + 1, 0, "単体荷重名称", AlignCenter);
  }
  const int ranges[3][2] = {{0, 6}, {6, 16}, {16, 19}};
  for (int p = 0; p < 3; ++p)
    for (int i = ranges[p][0]; i < ranges[p][1]; ++i) {
      const int row = 1 + i - ranges[p][0];
      f.SetCell(2 * p, row, FullWidthNumeral[i], AlignCenter);
      f.SetCell(2 * p + 1, row, UnitLoadName(i), AlignLeft);
    }
  for (int b = 1; b <= 5; ++b) f.SetVerticalRules(b, -1, -1, 1);
  f.SetHorizontalRules(1, -1, -1, 1);
  f.WriteChart(call.Margin);
  f.BlankLines(1);
}

void BoxSection81(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  f.WriteTitle(2, call.Margin, "組み合わせ荷重番号・荷重状態");
  f.BlankLines(1);
  const int cases = CaseCount();
  std::vector<std::vector<int>> loads(cases);
  int rows = 1;
  for (int c = 0; c < cases; ++c) {
    loads[c] = CaseLoads(c);
    rows += 2 + (static_cast<int>(loads[c].size()) > kNumbersPerRow ? 1 : 0);
  }
  std::vector<int> widths(13, 5);
  widths.push_back(14);
  f.InitChart(widths.data(), 14, rows);
  f.SetCell(0, 0, "番号", AlignCenter);
  f.SetCell(1, 0, "単体荷重番号", AlignCenter, 12, -1);
  f.SetCell(13, 0, "割増し係数", AlignCenter);
  f.SetVerticalRules(1, -1, -1, 1);
  f.SetVerticalRules(13, -1, -1, 1);
  f.SetHorizontalRules(1, -1, -1, 1);
  int row = 1;
  for (int c = 0; c < cases; ++c) {
    f.SetCell(0, row, FullWidthNumeral[c], AlignCenter);
    f.SetCell(1, row, CRleafFile::UserText(std::string(LoadCase.CaseName[c],
                                                       strnlen(LoadCase.CaseName[c], kTitleSize))),
              AlignLeft, 13, -1);
    const int numberRows = static_cast<int>(loads[c].size()) > kNumbersPerRow ? 2 : 1;
    for (int r = 0; r < numberRows; ++r) {
      const int line = row + 1 + r;
      f.SetHorizontalRules(line, 1, 13, 1);
      for (int b = 2; b <= 13; ++b) f.SetVerticalRules(b, line, line + 1, 1);
    }
    f.SetCell(13, row + 1, CRleafFile::Fmt("%4.2lf", LoadCase.Factor[c]), AlignCenter);
    for (std::size_t k = 0; k < loads[c].size(); ++k)
      f.SetCell(1 + static_cast<int>(k) % kNumbersPerRow, row + 1 + static_cast<int>(k) / kNumbersPerRow,
                FullWidthNumeral[loads[c][k]], AlignCenter);
    row += 1 + numberRows;
    f.SetHorizontalRules(row, -1, -1, 1);
  }
  f.WriteChart(call.Margin);
}

void BoxSection93(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int L = call.Arg1 == 1 ? 1 : 0;
  const int M = call.Arg2;
  if (M < 0 || M >= CaseCount()) return;
  const bool twoCases = DesignCond.BodyStandard == StandardNexco && DesignCond.SiloPressureOn == 0;
  const std::string name(LoadCase.CaseName[M], strnlen(LoadCase.CaseName[M], kTitleSize));
  WriteLoadCaseHeader(f, call.State, twoCases ? FullWidthNumeral[L] : nullptr, FullWidthNumeral[M],
                      name.c_str());
  // The figure shows every load of the case, the imported skew loads (16 .. 18) included:
  // the figures' shared load scale counts them, so leaving them out would shrink the other
  // loads for a load that is never drawn.
  const std::vector<int> units = CaseLoads(M);
  const std::string file = CRleafFile::FmtInt2("loadcmb_%d_%d.dxf", L, M);
  WriteLoadCombinationDxf(f.GetOutputFolder(), file, DimBox, L, units.data(), static_cast<int>(units.size()));
  f.WriteGraphic(file, 20, 6, 6);
  f.BlankLines(1);
}

}  // namespace vek
