// Chapter 13 of the box report: where the bending and shear checks are made, the envelope
// diagrams, and the design section forces with their governing load cases.
#include <string>

#include "calc/design/ShearCheck.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "report/box/BoxCheckSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/figures/CheckPositionFigures.h"
#include "report/figures/ForceDiagramFigure.h"

namespace vek {

namespace {

// The left margin for the numbered sub-headings of chapter 13.
constexpr int kTextMargin = 6;

// One figure written into the output folder and placed in the text.
template <typename Writer>
void PlaceFigure(CRleafFile& w, const char* file, int width, int margin, Writer&& writeDxf) {
  // Writes the DXF into the output folder first, so that WriteGraphic can place it by file name.
  writeDxf(w.GetOutputFolder(), file);
  w.WriteGraphic(file, width, margin, 6);
}

// Name of member group m in a table of the box's cells: the one middle wall of a two-cell
// box is "中  壁", the group after the walls with diagonals "対角線".
std::string GroupName(int m, int cells, int diagonalGroup) {
  // Called with diagonalGroup 1, the group after the cells + 3 wall groups is the diagonal (name
  // 7). For example, with cells = 2, m = 4 is the middle wall (name 6) and m = 5 is the diagonal.
  if (diagonalGroup && m == cells + 3) return GetMemberName(7);
  if (cells == 2 && m == 4) return GetMemberName(6);
  return GetMemberName(m);
}

// The header of the force tables: member, position, the force columns, case columns.
void ForceTableHeader(CRleafFile& w, const char* const* forces, int forceCount, int twoCases) {
  // The first force column (M) takes the moment unit and the others the force unit, both from
  // GetUnitSystem().
  const int conventional = GetUnitSystem();
  w.SetCell(0, 0, "部材名称", AlignCenter);
  w.SetCell(1, 0, "照査", AlignCenter);
  w.SetCell(1, 1, "位置", AlignCenter);
  // The heading 断面力 spans the force columns; the extra argument is the last force column, 2 +
  // forceCount − 1.
  w.SetCell(2, 0, "断面力", AlignCenter, 2 + forceCount - 1);
  for (int k = 0; k < forceCount; ++k) {
    w.SetCell(2 + k, 1, forces[k], AlignCenter);
    w.SetCell(2 + k, 2, k == 0 ? CRleafFile::UnitMoment(conventional) : CRleafFile::UnitForce(conventional),
              AlignCenter);
  }
  const int c = 2 + forceCount;
  w.SetCell(c, 0, "組合せ", AlignCenter);
  w.SetCell(c, 1, "ケース", AlignCenter);
  w.SetCell(c, 2, "番号", AlignCenter);
  if (twoCases) {
    w.SetCell(c + 1, 0, "水平土圧", AlignCenter);
    w.SetCell(c + 1, 1, "ケース", AlignCenter);
    w.SetCell(c + 1, 2, "番号", AlignCenter);
  }
  // Rules: left of the position, the first force and the case columns over all rows; between
  // the forces below their common heading.
  w.SetVerticalRules(1, -1, -1, 1);
  w.SetVerticalRules(2, -1, -1, 1);
  for (int k = 1; k < forceCount; ++k) w.SetVerticalRules(2 + k, 1, -1, 1);
  w.SetVerticalRules(c, -1, -1, 1);
  if (twoCases) w.SetVerticalRules(c + 1, -1, -1, 1);
  // A short rule under row 1 separates the 断面力 heading from the individual force names.
  w.SetHorizontalRules(1, 2, c, 1);
}

// The rule above data row i: full width when the row opens a member group.
void DataRowRule(CRleafFile& w, int row, bool opensGroup) {
  // Rows inside a group start their rule at column 1, so the member-name cell stays unbroken down
  // the group.
  w.SetHorizontalRules(row, opensGroup ? 0 : 1, -1, 1);
}

// side 0 lists the outer-tension positions and side 1 the inner. Diagonals count only on side 0
// with bend check type 1. For example, two cells with diagonals give n = 3 + 18 + 4 = 25 data rows
// and 6 groups, and the chart gets 3 more rows for the header.
void WriteTensionForceTable(CRleafFile& w, int margin, int side) {
  const int cells = GetCellCount();
  const int twoCases = HasEarthCaseColumn();
  const int diagonals = (side == 0 && GetBendCheckType() == 1) ? 1 : 0;
  const int n = 3 + 9 * cells + (diagonals ? 4 : 0);
  const int groups = cells + 3 + diagonals;
  if (twoCases)
    w.InitChart({10, 10, 10, 10, 8, 10}, n + 3);
  else
    w.InitChart({10, 10, 10, 10, 8}, n + 3);
  static const char* const kForces[] = {"Ｍ", "Ｎ"};
  ForceTableHeader(w, kForces, 2, twoCases);
  for (int i = 0; i < n; ++i) {
    bool opens = false;
    // A row opens a group when it is the first bending position of any member group.
    for (int m = 0; m < groups; ++m) opens = opens || BendMemberFirst(m) == i;
    DataRowRule(w, i + 3, opens);
  }
  for (int m = 0; m < groups; ++m)
    w.SetCell(0, BendMemberFirst(m) + 3, GroupName(m, cells, diagonals), AlignCenter);
  for (int i = 0; i < n; ++i) {
    const CheckSection& r = BendCheckRecord(BendPosAt(i), side);
    const int row = i + 3;
    w.SetCell(1, row, CRleafFile::FmtInt("%d", i + 1), AlignCenter);
    w.SetCell(2, row, CRleafFile::Fmt("%4.2lf", r.DesignMoment), AlignRight);
    w.SetCell(3, row, CRleafFile::Fmt("%4.2lf", r.DesignAxialForce), AlignRight);
    // A case number of 0 or less leaves the case columns empty.
    if (r.DesignCase > 0) {
      w.SetCell(4, row, CaseCombinationText(r.DesignCase), AlignCenter);
      if (twoCases) w.SetCell(5, row, CaseEarthText(r.DesignCase), AlignCenter);
    }
  }
  // A one-cell box writes a blank line before the chart.
  if (cells == 1) w.BlankLines(1);
  w.WriteChart(margin);
}

}  // namespace

// Opens chapter 13 with three figures: the bending check positions, the minimum-moment envelope
// for outer tension and the maximum-moment envelope for inner tension.
void BoxSection15(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  WriteChapterHeading(w, call.State, 13);
  w.WriteTitle(2, 0, "曲げモーメント");
  w.WriteText(kTextMargin, "１）照査位置");
  PlaceFigure(w, "box4.dxf", 10, 22, [](const std::string& folder, const char* file) {
    WriteBendingPosDxf(folder, file, DimBox, GetBendCheckType());
  });
  w.WriteText(kTextMargin, "２）外側引張");
  PlaceFigure(w, "box5.dxf", 16, 15, [](const std::string& folder, const char* file) {
    WriteForceDiagramDxf(folder, file, DimBox, MemberPoints, EnvMomentMin, kForceMoment);
  });
  w.WriteText(kTextMargin, "３）内側引張");
  PlaceFigure(w, "box6.dxf", 16, 15, [](const std::string& folder, const char* file) {
    WriteForceDiagramDxf(folder, file, DimBox, MemberPoints, EnvMomentMax, kForceMoment);
  });
}

void BoxSection16(ReportSectionCall& call) {
  call.W.WriteText(kTextMargin, "４）外側引張発生時断面力");
  WriteTensionForceTable(call.W, call.Margin, 0);
}

void BoxSection17(ReportSectionCall& call) {
  call.W.BlankLines(1);
  call.W.WriteText(kTextMargin, "５）内側引張発生時断面力");
  WriteTensionForceTable(call.W, call.Margin, 1);
}

void BoxSection18(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  w.WriteTitle(2, 0, "せん断応力度照査位置での断面力");
  w.WriteText(kTextMargin, "１）照査位置");
  PlaceFigure(w, "box7.dxf", 10, 22, [](const std::string& folder, const char* file) {
    WriteShearPosDxf(folder, file, DimBox, GetShearCheckKind());
  });
  w.WriteText(kTextMargin, "２）せん断力図");
  PlaceFigure(w, "box8.dxf", 16, 15, [](const std::string& folder, const char* file) {
    WriteForceDiagramDxf(folder, file, DimBox, MemberPoints, EnvShearMax, kForceShear);
  });
}

void BoxSection19(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  w.WriteText(kTextMargin, "３）断面力");
  w.BlankLines(1);
  const int cells = GetCellCount();
  const int twoCases = HasEarthCaseColumn();
  const int v = ShearListVariant(cells, GetShearCheckKind());
  // Only the sub-heading is written when no shear variant applies.
  if (v < 0) return;  // no shear position chosen: nothing to list
  const int n = ShearPosCount(v);
  if (twoCases)
    w.InitChart({10, 10, 10, 10, 10, 8, 10}, n + 3);
  else
    w.InitChart({10, 10, 10, 10, 10, 8}, n + 3);
  static const char* const kForces[] = {"Ｍ", "Ｎ", "Ｓ"};
  ForceTableHeader(w, kForces, 3, twoCases);
  const int groups = cells + 3;
  for (int i = 0; i < n; ++i) {
    bool opens = false;
    for (int m = 0; m < groups; ++m) opens = opens || ShearMemberFirst(v, m) == i;
    DataRowRule(w, i + 3, opens);
  }
  for (int m = 0; m < groups; ++m)
    w.SetCell(0, ShearMemberFirst(v, m) + 3, GroupName(m, cells, 0), AlignCenter);
  for (int i = 0; i < n; ++i) {
    const int id = ShearPosAt(v, i);
    // Position ids from 20 up are in the second result block. For example, id 23 reads Block[1] at
    // section 3. An index outside 0 to kEndSections − 1 falls back to section 0.
    const ShearBlock& b = ShearResult.Block[id >= 20 ? 1 : 0];
    int s = id >= 20 ? id - 20 : id;
    if (s < 0 || s >= kEndSections) s = 0;
    const int row = i + 3;
    w.SetCell(1, row, CRleafFile::FmtInt("%d", i + 1), AlignCenter);
    w.SetCell(2, row, CRleafFile::F2(b.Moment[s]), AlignRight);
    w.SetCell(3, row, CRleafFile::F2(b.AxialForce[s]), AlignRight);
    w.SetCell(4, row, CRleafFile::F2(b.Shear[s]), AlignRight);
    // A case number of 0 or less leaves the case columns empty.
    if (b.CaseNumber[s] > 0) {
      w.SetCell(5, row, CaseCombinationText(b.CaseNumber[s]), AlignCenter);
      if (twoCases) w.SetCell(6, row, CaseEarthText(b.CaseNumber[s]), AlignCenter);
    }
  }
  w.WriteChart(call.Margin);
}

}  // namespace vek
