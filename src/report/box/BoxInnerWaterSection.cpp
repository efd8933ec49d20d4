// Chapter 7 of the box report, the loads of the water standing inside the cells, one
// internal-water case per section.  The values are the run's internal-water loads.
#include <cstring>
#include <string>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/DeadLoadResults.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/DeadLoadLines.h"
#include "report/box/LabelTables.h"
#include "report/figures/WaterAndKeyFigures.h"

namespace vek {

namespace {

// Builds the pressure unit text for the report's current unit system; the symbol legend and every
// load line append it.
std::string PressureUnit() { return CRleafFile::UnitPressure(ReportUnits()); }
// Picks the value format for the current unit system by indexing the table with ReportUnits().
const char* Value73() { return ValueFormat73_63[ReportUnits()]; }

// symbol with the blank before its closing brace replaced by the cell digit (cells > 1).
std::string Indexed(const char* symbol, int cell, bool many) {
  // With one cell the symbol is returned unchanged, so its subscript keeps the blank.
  std::string s = symbol;
  if (!many) return s;
  // Only the first " }" is replaced. For example, "Ｗ@_{t } " with cell 1 becomes "Ｗ@_{t2} ", and
  // cell 0 gives the digit 1.
  const std::size_t at = s.find(" }");
  if (at != std::string::npos) s[at] = static_cast<char>('1' + cell);
  return s;
}

void WriteInnerWaterSymbols(CRleafFile& f, int indent, int column) {
  const std::string pu = PressureUnit();
  f.WriteColumns(indent, "Ｗ@_{t}", column, "：底版に作用する等分布荷重" + pu);
  f.WriteColumns(indent, "Ｌ@_{a}", column, "：Ｗ@_{t} 開始位置の各縦部材内側からの距離（m）");
  f.WriteColumns(indent, "Ｌ@_{b}", column, "：Ｗ@_{t} 載荷幅（m）");
  f.WriteColumns(indent, "Ｗ@_{s}", column, "：側壁下側に作用する荷重強度" + pu);
  f.WriteColumns(indent, "Ｈ@_{a}", column, "：Ｗ@_{s} 開始位置の底版下節点からの距離（m）");
  f.WriteColumns(indent, "Ｈ@_{b}", column, "：Ｗ@_{s} 載荷幅（m）");
  f.WriteColumns(indent, "ｈ@_{w}", column, "：内水位高さ（m）");
  f.WriteColumns(indent, "γ@_{w}", column, "：水の単位体積当たり重量" + CRleafFile::UnitWeight(ReportUnits()));
  // The note on the cell subscript is printed only when Indexed actually adds digits, which is
  // when there is more than one cell.
  if (FrameCellCount() > 1) f.WriteColumns(indent, "", column, "変数の添え字ｉは、連数を表す。");
}

void WriteInnerWaterLoads(CRleafFile& f, int indent, int column, int w, int part) {
  const int cells = FrameCellCount();
  const bool many = cells > 1;
  const BoxGeometryRecord& g = BoxGeometry;
  // The member on the left of each cell is the left wall for cell 0 and the mid walls for cells 1
  // and 2. Half its thickness is printed as Ｌa, the start of Ｗt measured from the member's inner
  // face.
  const double leftMember[3] = {g.LeftWallThickness, g.MidWall1Thickness, g.MidWall2Thickness};
  f.WriteText(6, part == 0 ? "１）底版に作用する荷重" : "２）側壁に作用する荷重");
  for (int i = 0; i < cells; ++i) {
    // With several cells the lines move to fixed indent 12 and column 17, so they sit under the
    // "n連目" heading written at the caller's indent.
    const int m = many ? 12 : indent;
    const int c = many ? 17 : column;
    // Each cell's lines are a group of their own, an empty line apart: a page breaks between
    // two cells, never inside one.
    if (many && i > 0) f.BlankLines(1);
    if (many) f.WriteText(indent, std::string(FullWidthNumeral[i]) + "連目");
    // SlabWallLoad[w] holds three blocks of per-cell values: load[i] is the intensity, load[3+i]
    // is the wall load's start height and load[6+i] is its loaded height.
    const double* load = SlabWallLoad[w];
    if (part == 0) {
      // Prints Ｗt = γw·hw with the unit weight Gamma[4] and the cell's water level, followed by
      // the stored load[i] rather than a product computed here.
      f.WriteColumns(m, Indexed("Ｗ@_{t } ", i, many), c,
                     "＝ γ@_{w}･" + Indexed("ｈ@_{w } ", i, many) +
                         CRleafFile::Fmt2(" ＝ %5.3lf×%5.3lf", MatUnitWeight.Gamma[4], WaterLevel.InnerWater[w][i]) +
                         " " + CRleafFile::Fmt(Value73(), load[i]) + PressureUnit());
      f.WriteColumns(m, Indexed("Ｌ@_{a } ", i, many), c, CRleafFile::Fmt(Value73(), leftMember[i] / 2.0) + "（m）");
      f.WriteColumns(m, Indexed("Ｌ@_{b } ", i, many), c, CRleafFile::Fmt(Value73(), g.InnerWidth[i]) + "（m）");
    } else {
      // The wall intensity Ｗs is shown equal to Ｗt and reads the same load[i].
      f.WriteColumns(m, Indexed("Ｗ@_{s } ", i, many), c,
                     "＝ " + Indexed("Ｗ@_{t } ", i, many) + CRleafFile::Fmt(" ＝ %5.3lf", load[i]) +
                         UnitPairPressure[ReportUnits()]);
      f.WriteColumns(m, Indexed("Ｈ@_{a } ", i, many), c, CRleafFile::Fmt(Value73(), load[3 + i]) + "（m）");
      f.WriteColumns(m, Indexed("Ｈ@_{b } ", i, many), c, CRleafFile::Fmt(Value73(), load[6 + i]) + "（m）");
    }
  }
}

}  // namespace

void BoxSection26(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int w = call.Arg1;
  // A water case outside [0, kInnerWaterCases) writes nothing at all.
  if (w < 0 || w >= kInnerWaterCases) return;
  // Arg2 counts the cases already printed. A negative value is treated as 0, and only the first
  // case writes the chapter 7 heading.
  const int d = call.Arg2 < 0 ? 0 : call.Arg2;
  if (d == 0) WriteChapterHeading(f, call.State, 7);
  // The case name is read up to kTitleSize bytes, so a name with no terminating null still ends
  // there.
  const std::string name(WaterLevel.InnerName[w], strnlen(WaterLevel.InnerName[w], kTitleSize));
  WriteLoadCaseHeader(f, call.State, nullptr, FullWidthNumeral[w], name.c_str());
  f.WriteText(6, "水圧");
  WriteInnerWaterSymbols(f, call.Margin, call.Col2);
  f.BlankLines(1);
  // Each printed case gets its own figure file, for example d = 2 gives "boxmaosioil2.dxf". The
  // DXF is written into the output folder before WriteGraphic refers to it.
  const std::string file = CRleafFile::FmtInt("boxmaosioil%d.dxf", d);
  WriteInnerWaterDxf(f.GetOutputFolder(), file, DimBox, w);
  f.WriteGraphic(file, 9, 30, 6);
  f.BlankLines(1);
  // Part 0 writes the bottom-slab loads and part 1 the side-wall loads, in that order.
  WriteInnerWaterLoads(f, call.Margin, call.Col2, w, 0);
  f.BlankLines(1);
  WriteInnerWaterLoads(f, call.Margin, call.Col2, w, 1);
}

}  // namespace vek
