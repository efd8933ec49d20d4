// Chapter 17 of the box report, section forces: for one load case of one earth-pressure case
// the bending-moment and shear-force diagrams of the whole box and, on support springs, the
// reactions of the springs (34).  The forces are the load case's own table of the last
// calculation.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "calc/box/FrameLoadCases.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "report/box/BoxDetailSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/LabelTables.h"
#include "report/figures/ForceDiagramFigure.h"

namespace vek {

namespace {

constexpr int kTextMargin = 6;
constexpr int kSpringsPerTable = 7;

// A reaction by "%.2lf"; one that rounds to zero is printed without a sign.
std::string Reaction(double x) {
  std::string text = CRleafFile::F2(x);
  if (text == "-0.00") text.erase(0, 1);
  return text;
}

// The reactions of springs first + 1 .. first + 7 (at most) of one load-case table.
void WriteSpringReactionTable(CRleafFile& w, int margin, int first, const ForceTable& table) {
  const int springs = std::clamp(SupportSpring.PileCount, 0, kSpringMemberMax);
  const int n = std::min(springs - first, kSpringsPerTable);
  if (n <= 0) return;
  std::vector<int> widths(1 + n, 10);
  widths[0] = 14;
  w.InitChart(widths.data(), 1 + n, 3);
  const bool conv = GetUnitSystem() != 0;
  w.SetCell(0, 0, "項目", AlignCenter);
  w.SetCell(0, 1, conv ? "鉛直方向  tf" : "鉛直方向  kN", AlignCenter);
  w.SetCell(0, 2, conv ? "水平方向  tf" : "水平方向  kN", AlignCenter);
  for (int j = 1; j <= n; ++j) {
    const int k = first + j - 1;
    w.SetCell(j, 0, CRleafFile::FmtInt("杭 %d", k + 1), AlignCenter);
    w.SetCell(j, 1, Reaction(table.SpringForceB[k]), AlignRight);
    w.SetCell(j, 2, Reaction(table.SpringForceA[k]), AlignRight);
    w.SetVerticalRules(j, -1, -1, 1);
  }
  w.SetHorizontalRules(1, -1, -1, 1);
  w.SetHorizontalRules(2, -1, -1, 1);
  w.WriteChart(margin + 2);
}

}  // namespace

void BoxSection34(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const int a = std::clamp(call.Arg1, 0, kLoadCaseMax - 1);  // load case
  const int b = std::clamp(call.Arg2, 0, kEarthCaseMax - 1);  // earth-pressure case
  const ForceTable& table = CaseForce[b][a];
  if (a == 0 && b == 0) WriteChapterHeading(w, call.State, 17);
  const bool twoEarthCases = HorizontalEarthPressureCases() == 2;
  // The stored name holds at most 50 bytes; one without its NUL ends at the field.
  const std::string name(LoadCase.CaseName[a], strnlen(LoadCase.CaseName[a], sizeof LoadCase.CaseName[a]));
  WriteLoadCaseHeader(w, call.State, twoEarthCases ? FullWidthNumeralAt(b) : nullptr, FullWidthNumeralAt(a),
                      name.c_str());
  w.BlankLines(1);
  w.WriteText(kTextMargin, "１）曲げモーメント");
  const std::string moments = CRleafFile::FmtInt2("boxmx%d%d.dxf", b, a);
  WriteForceDiagramDxf(w.GetOutputFolder(), moments, DimBox, MemberPoints, table, kForceMoment);
  w.WriteGraphic(moments, 18, 10, 6);
  w.WriteText(kTextMargin, "２）せん断力");
  const std::string shears = CRleafFile::FmtInt2("boxsx%d%d.dxf", b, a);
  WriteForceDiagramDxf(w.GetOutputFolder(), shears, DimBox, MemberPoints, table, kForceShear);
  w.WriteGraphic(shears, 18, 10, 6);
  if (GetSupportType() != 2) return;
  w.WriteText(kTextMargin, "３）杭反力");
  WriteSpringReactionTable(w, 4, 0, table);
  if (SupportSpring.PileCount > kSpringsPerTable) {
    w.BlankLines(1);
    WriteSpringReactionTable(w, 4, kSpringsPerTable, table);
  }
}

}  // namespace vek
