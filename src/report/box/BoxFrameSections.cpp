// Chapter 2 of the box report: the frame model of the last calculation, its figure, node
// coordinates and members.
#include <string>
#include <vector>

#include "calc/box/FrameModel.h"
#include "model/DesignCond.h"
#include "report/box/BoxLoadSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/figures/FrameDimensionFigure.h"

namespace vek {

namespace {

// The number of nodes in one pane of the coordinate table. Further nodes go into panes placed side
// by side.
constexpr int kNodesPerBlock = 20;

// Clamps n into 0..hi. For example, Clamp(-3, 50) gives 0 and Clamp(70, 50) gives 50.
int Clamp(int n, int hi) { return n < 0 ? 0 : (n > hi ? hi : n); }

}  // namespace

void WriteNodeTable(CRleafFile& f, int margin) {
  const int nodes = Clamp(FrameModel.NodeCount, FrameNodeMax);
  // For example, 45 nodes give 3 panes of 22 rows each: 20 nodes plus 2 header rows. Zero nodes
  // still give one pane with only its header, and a single pane has exactly nodes + 2 rows.
  const int blocks = nodes == 0 ? 1 : (nodes + kNodesPerBlock - 1) / kNodesPerBlock;
  const int rows = blocks == 1 ? nodes + 2 : kNodesPerBlock + 2;
  std::vector<int> widths;
  for (int b = 0; b < blocks; ++b) widths.insert(widths.end(), {8, 12, 12});
  f.InitChart(widths.data(), static_cast<int>(widths.size()), rows);
  for (int b = 0; b < blocks; ++b) {
    const int c = 3 * b;
    f.SetCell(c, 0, "節点", AlignCenter);
    f.SetCell(c, 1, "番号", AlignCenter);
    f.SetCell(c + 1, 0, "Ｘ座標", AlignCenter);
    f.SetCell(c + 1, 1, "（m）", AlignCenter);
    f.SetCell(c + 2, 0, "Ｙ座標", AlignCenter);
    f.SetCell(c + 2, 1, "（m）", AlignCenter);
  }
  for (int k = 0; k < nodes; ++k) {
    // Node index k goes to pane k / 20 at row 2 + k % 20. For example, index 23 lands in pane 1,
    // row 5, numbered 24.
    const int c = 3 * (k / kNodesPerBlock);
    const int row = 2 + k % kNodesPerBlock;
    f.SetCell(c, row, CRleafFile::FmtInt("%2d", k + 1), AlignCenter);
    f.SetCell(c + 1, row, CRleafFile::Fmt("%.3lf", FrameModel.NodeX[k]), AlignRight);
    f.SetCell(c + 2, row, CRleafFile::Fmt("%.3lf", FrameModel.NodeY[k]), AlignRight);
  }
  // Every column border gets a rule, including the borders between panes.
  for (int border = 1; border < static_cast<int>(widths.size()); ++border)
    f.SetVerticalRules(border, -1, -1, 1);
  f.SetHorizontalRules(2, -1, -1, 1);
  // Panes side by side read down the first, then down the next: broken across pages they
  // would read out of order, so a table of more than one pane moves whole to the next page.
  f.WriteChart(margin, -1, -1, blocks > 1 ? 1 : -1);
}

// The restraint text names the bottom slab's left node when HorzRestraint is 0 and its right node
// otherwise.
void BoxSection5(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  WriteChapterHeading(f, call.State, 2);
  f.WriteTitle(2, m, "ラーメン寸法図");
  f.WriteText(m, std::string("水平方向拘束点：") +
                     (FrameEdit.HorzRestraint == 0 ? "　底版左節点" : "　底版右節点"));
  WriteFrameDimensionDxf(f.GetOutputFolder(), "box2.dxf", DimBox);
  f.WriteGraphic("box2.dxf", 18, 10, 6);
  f.BlankLines(2);
  f.WriteTitle(2, m, "座標データ");
  f.BlankLines(1);
  WriteNodeTable(f, m);
}

void BoxSection6(ReportSectionCall& call) {
  CRleafFile& f = call.W;
  const int m = call.Margin;
  const int members = Clamp(FrameModel.MemberCount, FrameMemberMax);
  f.WriteTitle(2, m, "部材データ");
  f.BlankLines(1);
  f.InitChart({6, 6, 6, 12, 15}, members + 3);
  f.SetCell(0, 0, "部材", AlignCenter);
  // The node-number heading spans the start and end columns, so border 2 is ruled only from row 1
  // down.
  f.SetCell(1, 0, "節点番号", AlignCenter, 2, -1);
  f.SetCell(3, 0, "断面積", AlignCenter);
  f.SetCell(4, 0, "断面２次ﾓｰﾒﾝﾄ", AlignCenter);
  const char* const second[5] = {"番号", "始点", "終点", "Ａ", "Ｉ"};
  for (int c = 0; c < 5; ++c) f.SetCell(c, 1, second[c], AlignCenter);
  f.SetCell(3, 2, "（m@^{2}）", AlignCenter);
  f.SetCell(4, 2, "（m@^{4}）", AlignCenter);
  for (int k = 0; k < members; ++k) {
    const int row = 3 + k;
    f.SetCell(0, row, CRleafFile::FmtInt("%2d", k + 1), AlignCenter);
    // The stored node indices start at 0 and are printed starting at 1.
    f.SetCell(1, row, CRleafFile::FmtInt("%2d", FrameModel.MemberStartNode[k] + 1), AlignCenter);
    f.SetCell(2, row, CRleafFile::FmtInt("%2d", FrameModel.MemberEndNode[k] + 1), AlignCenter);
    f.SetCell(3, row, CRleafFile::Fmt("%.4lf", FrameModel.MemberArea[k]), AlignRight);
    // A rigid-zone member shows 剛域 instead of its moment of inertia.
    f.SetCell(4, row,
              IsRigidZoneMember(k) ? std::string("剛域")
                                   : CRleafFile::Fmt("%.6lf", FrameModel.MemberInertia[k]),
              AlignRight);
  }
  for (int border : {1, 3, 4}) f.SetVerticalRules(border, -1, -1, 1);
  f.SetVerticalRules(2, 1, -1, 1);
  f.SetHorizontalRules(1, 1, 3, 1);
  // A rule over all columns separates the three header rows from the member rows.
  f.SetHorizontalRules(3, -1, -1, 1);
  f.WriteChart(m);
}

void InstallBoxLoadSections() {
  const struct {
    int code;
    ReportSectionRoutine routine;
  } routines[] = {
      {1, BoxSection1}, {2, BoxSection2}, {3, BoxSection3},
      {4, BoxSection4}, {5, BoxSection5}, {6, BoxSection6},
      {40, BoxSection40}, {7, BoxSection7}, {8, BoxSection8}, {9, BoxSection9},
      {31, BoxSection31}, {32, BoxSection32}, {33, BoxSection33}, {50, BoxSection50}, {51, BoxSection51},
      {35, BoxSection35}, {36, BoxSection36}, {37, BoxSection37}, {38, BoxSection38}, {39, BoxSection39}, {52, BoxSection52}, {94, BoxSection94}, {95, BoxSection95}, {26, BoxSection26}, {13, BoxSection13}, {14, BoxSection14}, {10, BoxSection10}, {81, BoxSection81}, {93, BoxSection93},
  };
  // Each section code is registered with its routine under report kind 0. The list covers the
  // load, frame and dead-load sections of this program.
  for (const auto& r : routines) SetReportSectionRoutine(0, r.code, r.routine);
}

}  // namespace vek
