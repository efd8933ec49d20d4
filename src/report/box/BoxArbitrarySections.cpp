// Chapter 5 of the box report, the arbitrary dead loads: each set as entered with its figure
// (code 13) and the loads it puts on each member (code 14), read from the run's load table.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calc/box/FrameModel.h"
#include "calc/loads/DeadLoadResults.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/DeadLoadLines.h"
#include "report/box/LabelTables.h"
#include "report/figures/ArbitraryDeadLoadFigure.h"

namespace vek {

namespace {

// Writes the arbitrary dead-load chapter for set L (0 or 1). BoxSection13 prints the set as
// entered: legends, an input table and a figure written to a DXF file. BoxSection14 prints, for
// one member, the loads the run stored in ArbLoadTable. Its layout follows optD.OffAxisAsNodal:
// node-load columns for members 0 to 3 when the option is 1, node-moment columns for members 0 and
// 1 otherwise. Input codes choose what is shown: 0 to 5 for members, 11 to 14 for sections and 20
// to 25 for moments. Cells that do not apply hold the kNone dashes, which are centred.
const char* const kNone = "―――";

std::string F3(double x) { return CRleafFile::Fmt("%.3lf", x); }

// Clamps the entered count to 0..kArbDeadLoadMax so that table rows and array indices stay in
// range.
int SetCount(int L) {
  const int n = ArbDeadLoad[L].Count;
  return n < 0 ? 0 : (n > kArbDeadLoadMax ? kArbDeadLoadMax : n);
}

// Member name of member m (0..5); "中壁" for the middle wall of a two-cell box.
std::string ArbMemberName(int m) {
  // Names come from string entry 62090+m, except member 4 of a two-cell box, which takes entry
  // 62096; indices outside 0 to 5 print as dashes.
  if (m < 0 || m > 5) return kNone;
  return LoadStr(DesignCond.CellCount == 2 && m == 4 ? 62096 : 62090 + m);
}

std::string LoadCodeName(int code) {
  if (code >= 0 && code <= 5) return ArbMemberName(code);
  if (code >= 11 && code <= 14) return GetSectionName(code);
  if (code >= 20 && code <= 25) return GetMomentName(code);
  return kNone;
}

std::string DirectionName(int code, int direction) {
  // Codes up to 19 accept directions 0 to 5. Codes 20 to 25 accept only 4 and 5, shown as rotation
  // names 0 and 1, so direction 5 gives GetRotationName(1). Any other pair prints dashes.
  if (code <= 19) return direction >= 0 && direction <= 5 ? GetLoadDirName(direction) : std::string(kNone);
  if (code <= 25) return direction >= 4 && direction <= 5 ? GetRotationName(direction - 4) : std::string(kNone);
  return kNone;
}

std::string MomentPerM() { return UnitPairMomentPerM[ReportUnits()]; }
std::string LineLoad() { return UnitPairLineLoad[ReportUnits()]; }
std::string Pressure() { return UnitPairPressure[ReportUnits()]; }

void WriteLoadPositionLegend(CRleafFile& f, int margin, int column, int member) {
  // Member -1 (the input table) measures from the member end, members 0 and 1 from the left node,
  // and the others from the top node.
  const char* from = member < 0 ? "部材端" : (member < 2 ? "左節点" : "上節点");
  f.WriteColumns(margin, "Ｌ@_{a }", column, std::string("：荷重載荷開始位置の") + from + "からの距離（m）");
  f.WriteColumns(margin, "Ｌ@_{b }", column, "：載荷幅（m）");
}

void WriteLoadIntensityLegend(CRleafFile& f, int margin, int column) {
  const std::string unit = ReportUnits() ? "（tf/m@^{2}, tf/m）" : "（kN/m@^{2}, kN/m）";
  f.WriteColumns(margin, "Ｗ@_{a }", column, "：荷重載荷開始位置での荷重強度" + unit);
  f.WriteColumns(margin, "Ｗ@_{b }", column, "：荷重載荷終了位置での荷重強度" + unit);
  f.WriteColumns(margin, "Ｍ@_{  }", column, "：荷重載荷位置でのモーメント" + MomentPerM());
}

void WriteNodeMomentLegend(CRleafFile& f, int margin, int column, int pair) {
  if (pair == 0) {
    f.WriteColumns(margin, "Ｍ@_{  }", column, "：節点モーメント" + MomentPerM());
  } else {
    f.WriteColumns(margin, "Ｍ@_{a }", column, "：左側節点モーメント" + MomentPerM());
    f.WriteColumns(margin, "Ｍ@_{b }", column, "：右側節点モーメント" + MomentPerM());
  }
}

// The corner nodes (0-based) at the ends of member m (0..3).
void MemberEndNodes(int m, int& n1, int& n2) {
  // Member 0 joins corners 0 and 1, member 1 corners 2 and 3, member 2 corners 0 and 2, and member
  // 3 corners 1 and 3; m must be 0 to 3.
  static const int ends[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
  n1 = FrameModel.CornerNode[ends[m][0]];
  n2 = FrameModel.CornerNode[ends[m][1]];
}

void WriteNodalLoadLegendArb(CRleafFile& f, int margin, int column, int member) {
  // Only members 0 to 3 have node loads. Slabs (0 and 1) name their left and right nodes with
  // per-metre units; walls name top and bottom nodes. Node numbers are printed 1-based.
  if (member < 0 || member > 3) return;
  const bool slab = member < 2;
  const std::string unit = slab ? (ReportUnits() ? "（tf/m, tf･m/m）" : "（kN/m, kN･m/m）")
                                : std::string(UnitPairMoment[ReportUnits()]);
  const char* const nodes[2] = {slab ? "左節点" : "上節点", slab ? "右節点" : "下節点"};
  const std::string load = slab ? "荷重" : "集中荷重";
  int n[2];
  MemberEndNodes(member, n[0], n[1]);
  for (int k = 0; k < 2; ++k)
    f.WriteColumns(margin, k == 0 ? "Ｐ@_{1 }" : "Ｐ@_{2 }", column,
                   "：" + LoadStr(62090 + member) + nodes[k] + load + unit);
  for (int k = 0; k < 2; ++k)
    f.WriteColumns(margin, "", 14, CRleafFile::FmtInt("%2d", n[k] + 1), 16,
                   k == 0 ? "：Ｐ@_{1} 荷重作用節点番号" : "：Ｐ@_{2} 荷重作用節点番号");
}

void WriteArbDeadLoadTable(CRleafFile& f, int margin, int L) {
  const ArbDeadLoadRecord& a = ArbDeadLoad[L];
  const int count = SetCount(L);
  // Nine columns; four header rows come before one row per set entry.
  f.InitChart({4, 14, 10, 8, 9, 9, 9, 9, 9}, count + 4);
  const char* const head0[4] = {"No", "作用部材", "作用方向", "荷重"};
  for (int c = 0; c < 4; ++c) f.SetCell(c, 0, head0[c], AlignCenter);
  f.SetCell(4, 0, "作用位置", AlignCenter, 5, -1);
  f.SetCell(6, 0, "荷重強度", AlignCenter, 8, -1);
  f.SetCell(3, 1, "種類", AlignCenter);
  const char* const head1[5] = {"Ｌ@_{a}", "Ｌ@_{b}", "Ｗ@_{a}", "Ｗ@_{b}", "Ｍ"};
  for (int c = 0; c < 5; ++c) f.SetCell(4 + c, 1, head1[c], AlignCenter);
  f.SetCell(4, 2, "（m）", AlignCenter);
  f.SetCell(5, 2, "（m）", AlignCenter);
  f.SetCell(6, 2, Pressure(), AlignCenter);
  f.SetCell(7, 2, Pressure(), AlignCenter);
  f.SetCell(6, 3, LineLoad(), AlignCenter);
  f.SetCell(7, 3, LineLoad(), AlignCenter);
  f.SetCell(8, 3, MomentPerM(), AlignCenter);
  for (int k = 0; k < count; ++k) {
    const int row = 4 + k;
    const int code = a.Member[k];
    f.SetCell(0, row, CRleafFile::FmtInt("%d", k + 1), AlignCenter);
    f.SetCell(1, row, LoadCodeName(code), AlignRight);
    f.SetCell(2, row, DirectionName(code, a.Direction[k]), AlignRight);
    auto value = [&](int col, const std::string& text) {
      f.SetCell(col, row, text, text == kNone ? AlignCenter : AlignRight);
    };
    // Codes 0 to 10 are loads. A nonzero Lb marks a distributed load with start and end
    // intensities; zero marks a point load with only La and Wa. Every other code is a moment held
    // in Wa, and its position La is shown only for codes 20 to 25.
    if (code >= 0 && code < 11) {
      const bool spread = IsNonZero(a.Lb[k]) != 0;
      f.SetCell(3, row, spread ? "分布" : "集中", AlignCenter);
      value(4, F3(a.La[k]));
      value(5, spread ? F3(a.Lb[k]) : kNone);
      value(6, F3(a.Wa[k]));
      value(7, spread ? F3(a.Wb[k]) : kNone);
      value(8, kNone);
    } else {
      f.SetCell(3, row, "ﾓｰﾒﾝﾄ", AlignCenter);
      value(4, code >= 20 && code <= 25 ? F3(a.La[k]) : kNone);
      value(5, kNone);
      value(6, kNone);
      value(7, kNone);
      value(8, F3(a.Wa[k]));
    }
  }
  for (int b : {1, 2, 3, 4, 6}) f.SetVerticalRules(b, -1, -1, 1);
  for (int b : {5, 7, 8}) f.SetVerticalRules(b, 1, -1, 1);
  f.SetHorizontalRules(1, 4, -1, 1);
  for (int r = 4; r < count + 4; ++r) f.SetHorizontalRules(r, -1, -1, 1);
  f.WriteChart(margin);
}

// x with its sign reversed when reverse is set; a value that counts as zero prints as 0.
std::string Signed(double x, bool reverse) {
  // Snaps values that count as zero to exactly 0, so a tiny negative never prints as -0.000.
  if (IsNonZero(x) == 0) return F3(0.0);
  return F3(reverse ? -x : x);
}

void WriteMemberArbLoadTable(CRleafFile& f, int margin, int L, int m) {
  const int count = ArbLoadCount[m][L] < 0 ? 0 : (ArbLoadCount[m][L] > kArbDeadLoadMax ? kArbDeadLoadMax : ArbLoadCount[m][L]);
  // With the nodal option, members 0 to 3 get two node-load columns; without it, only slabs 0 and
  // 1 get two node-moment columns. Members 4 and 5 never get either.
  const bool nodalOption = optD.OffAxisAsNodal == 1;
  const bool nodalGroup = nodalOption && m < 4;
  const bool momentGroup = !nodalOption && m < 2;
  const bool group = nodalGroup || momentGroup;
  const int columns = group ? 8 : 6;
  if (group)
    f.InitChart({4, 9, 9, 9, 9, 9, 10, 10}, count + 5);
  else
    f.InitChart({4, 9, 9, 9, 9, 9}, count + 5);
  f.SetCell(0, 2, "No", AlignCenter);
  f.SetCell(1, 0, "軸線内荷重", AlignCenter, 5, -1);
  f.SetCell(1, 1, "作用位置", AlignCenter, 2, -1);
  f.SetCell(3, 1, "荷重強度", AlignCenter, 5, -1);
  const char* const head2[5] = {"Ｌ@_{a}", "Ｌ@_{b}", "Ｗ@_{a}", "Ｗ@_{b}", "Ｍ"};
  for (int c = 0; c < 5; ++c) f.SetCell(1 + c, 2, head2[c], AlignCenter);
  f.SetCell(1, 3, "（m）", AlignCenter);
  f.SetCell(2, 3, "（m）", AlignCenter);
  f.SetCell(3, 3, Pressure(), AlignCenter);
  f.SetCell(4, 3, Pressure(), AlignCenter);
  f.SetCell(5, 3, MomentPerM(), AlignCenter);
  f.SetCell(3, 4, LineLoad(), AlignCenter);
  f.SetCell(4, 4, LineLoad(), AlignCenter);
  if (nodalGroup) {
    const bool slab = m < 2;
    f.SetCell(6, 0, "節点荷重", AlignCenter, 7, -1);
    f.SetCell(6, 1, slab ? "左節点" : "上節点", AlignCenter);
    f.SetCell(7, 1, slab ? "右節点" : "下節点", AlignCenter);
    f.SetCell(6, 2, "Ｐ@_{1}", AlignCenter);
    f.SetCell(7, 2, "Ｐ@_{2}", AlignCenter);
    f.SetCell(6, 3, LineLoad(), AlignCenter);
    f.SetCell(7, 3, LineLoad(), AlignCenter);
    if (slab) {
      f.SetCell(6, 4, MomentPerM(), AlignCenter);
      f.SetCell(7, 4, MomentPerM(), AlignCenter);
    }
  } else if (momentGroup) {
    f.SetCell(6, 0, "節点モーメント", AlignCenter, 7, -1);
    f.SetCell(6, 2, "Ｍ@_{a}", AlignCenter);
    f.SetCell(7, 2, "Ｍ@_{b}", AlignCenter);
    f.SetCell(6, 3, MomentPerM(), AlignCenter);
    f.SetCell(7, 3, MomentPerM(), AlignCenter);
  }
  // The run stores the table in the signs of the report already (the bottom slab's and the
  // right and middle walls' intensities and the slabs' node moments turned); the point
  // moment is printed with its sign reversed on every member.
  const bool reverseW = false;
  for (int k = 0; k < count; ++k) {
    const LoadRecord& r = ArbLoadTable[m][L][k];
    const int row = 5 + k;
    auto put = [&](int col, const std::string& text) {
      f.SetCell(col, row, text, text == kNone ? AlignCenter : AlignRight);
    };
    f.SetCell(0, row, CRleafFile::FmtInt("%d", k + 1), AlignCenter);
    // A nonzero length marks a distributed load. Otherwise the row is a point load or a point
    // moment, and La is printed only when the row carries a load or a moment.
    const bool stretch = IsNonZero(r.L) != 0;
    const bool hasW = IsNonZero(r.w1) != 0;
    const bool hasM = IsNonZero(r.Mc) != 0;
    if (stretch) {
      put(1, F3(r.a));
      put(2, F3(r.L));
      put(3, Signed(r.w1, reverseW));
      put(4, Signed(r.w2, reverseW));
      put(5, Signed(r.Mc, true));
    } else {
      put(1, hasW || hasM ? F3(r.a) : kNone);
      put(2, kNone);
      put(3, hasW ? Signed(r.w1, reverseW) : kNone);
      put(4, kNone);
      put(5, hasM ? Signed(r.Mc, true) : kNone);
    }
    if (group) {
      std::string g1 = kNone, g2 = kNone;
      // In the node-moment layout, M1 and M2 are shown only for pure moment rows, those with no
      // length and no load.
      if (momentGroup) {
        if (!stretch && !hasW) {
          if (IsNonZero(r.M1)) g1 = F3(r.M1);
          if (IsNonZero(r.M2)) g2 = F3(r.M2);
        }
      } else if ((stretch || hasW) && hasM) {
        g1 = F3(std::fabs(r.P1));
        g2 = F3(std::fabs(r.P2));
      } else {
        if (IsNonZero(r.M1)) g1 = F3(r.M1);
        if (IsNonZero(r.M2)) g2 = F3(r.M2);
      }
      put(6, g1);
      put(7, g2);
    }
  }
  f.SetVerticalRules(1, -1, -1, 1);
  for (int b : {2, 4, 5}) f.SetVerticalRules(b, 2, -1, 1);
  f.SetVerticalRules(3, 1, -1, 1);
  if (group) {
    f.SetVerticalRules(6, -1, -1, 1);
    f.SetVerticalRules(7, momentGroup ? 2 : 1, -1, 1);
  }
  // The top rule runs across the node columns only in the node-load layout; otherwise it stops at
  // column 6.
  f.SetHorizontalRules(1, 1, nodalGroup ? columns : 6, 1);
  f.SetHorizontalRules(2, 1, -1, 1);
  for (int r = 5; r < count + 5; ++r) f.SetHorizontalRules(r, -1, -1, 1);
  f.WriteChart(margin);
}

}  // namespace

void BoxSection13(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int L = call.Arg1 == 1 ? 1 : 0;
  // A negative Arg2 counts as 0. This count both decides the chapter heading and numbers the
  // figure file.
  const int printed = call.Arg2 < 0 ? 0 : call.Arg2;
  if (printed == 0) WriteChapterHeading(f, call.State, 5);
  const ArbDeadLoadRecord& set = ArbDeadLoad[L];
  // The name field may fill its buffer with no terminator, so strnlen bounds the copy.
  const std::string name(set.Name, strnlen(set.Name, sizeof set.Name));
  WriteLoadCaseHeader(f, call.State, nullptr, FullWidthNumeral[L], name.c_str());
  f.WriteTitle(3, call.Margin, "荷重データ");
  WriteLoadPositionLegend(f, call.Margin, 12, -1);
  WriteLoadIntensityLegend(f, call.Margin, 12);
  WriteNodeMomentLegend(f, call.Margin, 12, 0);
  f.BlankLines(1);
  WriteArbDeadLoadTable(f, call.Margin, L);
  f.BlankLines(1);
  f.WriteText(6, "１）荷重作用図");
  // The index in the file name gives each set its own figure; the DXF is written to the output
  // folder before WriteGraphic refers to it.
  const std::string file = CRleafFile::FmtInt("boxninnishikajyul%d.dxf", printed);
  WriteArbitraryDeadLoadDxf(f.GetOutputFolder(), file, DimBox, set);
  f.WriteGraphic(file, 20, 7, 6);
}

void BoxSection14(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int L = call.Arg1 == 1 ? 1 : 0;
  // The member index is the low 16 bits of Arg2; any value above 5 writes nothing.
  const int m = call.Arg2 & 0xFFFF;
  if (m > 5) return;
  f.WriteTitle(3, call.Margin, ArbMemberName(m) + "に作用する荷重");
  WriteLoadPositionLegend(f, call.Margin, 12, m);
  WriteLoadIntensityLegend(f, call.Margin, 12);
  if (optD.OffAxisAsNodal == 1) {
    if (m < 4) WriteNodalLoadLegendArb(f, call.Margin, 12, m);
  } else if (m < 2) {
    WriteNodeMomentLegend(f, call.Margin, 12, 1);
  }
  f.BlankLines(1);
  WriteMemberArbLoadTable(f, call.Margin, L, m);
  f.BlankLines(1);
}

}  // namespace vek
