// Chapter 9 of the box report, reinforcement used: two schematic drawings that number the
// corner and the mid-span positions of the box (82), the table of the main bars at the
// corners (20) and at the mid-spans (21): required area, area used and the bars of both faces.
#include <string>
#include <vector>

#include "draw/DxfWriter.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "report/VerdictNotes.h"
#include "report/box/BoxRebarSections.h"
#include "report/box/ChapterHeadings.h"
#include "report/box/LabelTables.h"
#include "report/figures/FigureCommon.h"

namespace vek {

namespace {

// Height of both drawings' frame, and also the frame width when the box is taller than wide
// (MakeFrame), so a tall box is drawn as a square.
constexpr int kFrameHeight = 550;
constexpr int kSubheadMargin = 6;

// One table position: the check id (end section, or 30 + diagonal) and its label number.
struct RebarRow {
  // Below 20 an end-section index into CheckCornerOut/CheckCornerIn, 20 + span for a mid-span, 30
  // + k for diagonal k, whose outer face is CheckExtra[k] and whose inner bars are
  // CheckBarSetA/B[k].
  int id;
  // One-based drawing number, printed as FullWidthNumeralAt(label - 1).
  int label;
};

// The corner positions by member group, in display order, per cell count.
const std::vector<std::vector<RebarRow>>& CornerGroups(int cells) {
  // One label can appear in two groups: with one cell, ids 0 and 6 both carry 1, so a corner's
  // slab end and wall end share one number on the drawing.
  static const std::vector<std::vector<RebarRow>> k1 = {
      {{0, 1}, {1, 2}}, {{10, 3}, {11, 4}}, {{6, 1}, {7, 3}}, {{8, 2}, {9, 4}}};
  static const std::vector<std::vector<RebarRow>> k2 = {
      {{0, 1}, {2, 2}, {3, 3}, {1, 4}}, {{10, 5}, {12, 6}, {13, 7}, {11, 8}},
      {{6, 1}, {7, 5}}, {{8, 4}, {9, 8}}, {{16, 2}, {17, 6}}};
  static const std::vector<std::vector<RebarRow>> k3 = {
      {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {1, 6}},
      {{10, 7}, {12, 8}, {13, 9}, {14, 10}, {15, 11}, {11, 12}},
      {{6, 1}, {7, 7}}, {{8, 6}, {9, 12}}, {{16, 2}, {17, 8}}, {{18, 4}, {19, 10}}};
  // Any cell count other than 2 or 3 takes the one-cell layout; the references point to static
  // tables.
  return cells == 3 ? k3 : cells == 2 ? k2 : k1;
}

// The labels are the outermost corner numbers of WriteCornerLabels: with three cells each edge
// carries 1 + 2·2 + 1 = 6 numbers, so the ends are 1, 6 (top) and 7, 12 (bottom).
std::vector<RebarRow> DiagonalGroup(int cells) {
  if (cells == 3) return {{30, 1}, {31, 6}, {32, 7}, {33, 12}};
  if (cells == 2) return {{30, 1}, {31, 4}, {32, 5}, {33, 8}};
  return {{30, 1}, {31, 2}, {32, 3}, {33, 4}};
}

// The mid-span positions by member group (ids 20 + span), labelled 1, 2 ... in display order.
std::vector<std::vector<RebarRow>> SpanGroups(int cells) {
  std::vector<std::vector<RebarRow>> groups;
  int label = 1;
  // There is one group per member group, cells + 3 in all. Labels run on across groups, so the
  // k-th mid-span position overall is labelled k.
  for (int g = 0; g < cells + 3; ++g) {
    int spans[3] = {};
    const int n = MemberGroupSpans(g, spans);
    std::vector<RebarRow> rows;
    for (int k = 0; k < n; ++k) rows.push_back({20 + spans[k], label++});
    groups.push_back(rows);
  }
  return groups;
}

// A diagonal group is always member 7. With two cells, group index 4 takes member name 6, matching
// CheckTable's naming.
std::string GroupName(int g, int cells, bool diagonal) {
  if (diagonal) return GetMemberName(7);
  return GetMemberName(cells == 2 && g == 4 ? 6 : g);
}

// With input method 1 the pitch field holds a bar count, printed as diameter × count instead of
// diameter-ctc pitch.
bool ByCount() { return RebarArrange.InputMethod == 1; }

std::string BarText(int dia, int pitch) {
  // A zero diameter prints the pattern with blanks where the numbers go.
  if (ByCount()) return dia == 0 ? "Ｄ  ×   本" : CRleafFile::FmtInt2("Ｄ%2d×%3d本", dia, pitch);
  return dia == 0 ? "Ｄ  -ctc   " : CRleafFile::FmtInt2("Ｄ%2d-ctc%3d", dia, pitch);
}

// The cells of one record on one face, from column c and row r.
void WriteRebarCells(CRleafFile& w, bool twoLayers, int c, int r, const CheckSection& rec, bool required,
                     VerdictNotes& notes) {
  // Used area sums both layers in the two-layer form, rounded to two decimals before F2 prints it.
  const double used = twoLayers ? RoundTo(Layer1RebarArea(rec) + Layer2RebarArea(rec), 2)
                                : RoundTo(Layer1RebarArea(rec), 2);
  // Only the diagonal's inner face passes required = false; it has no required area and gets
  // dashes.
  if (required)
    w.SetCell(c, r, BoxRequiredAreaText(rec, notes), AlignRight);
  else
    w.SetCell(c, r, "―――", AlignCenter);
  w.SetCell(c + 1, r, CRleafFile::F2(used), AlignRight);
  // Single-layer form: bar sets 0 and 1 share one column on rows r and r + 1. Two-layer form: set
  // j takes column c + 2 + j, with its first layer on row r and its second on r + 1.
  for (int j = 0; j < 2; ++j) {
    if (!twoLayers) {
      w.SetCell(c + 2, r + j, BarText(rec.BarDia[j], rec.BarPitch[j]), AlignCenter);
      continue;
    }
    w.SetCell(c + 2 + j, r, BarText(rec.BarDia[j], rec.BarPitch[j]), AlignCenter);
    // An empty second layer shows the blank pattern on a face with a required area and "----" on
    // the diagonal's inner face.
    const std::string second =
        rec.BarDia2[j] != 0 ? BarText(rec.BarDia2[j], rec.BarPitch2[j]) : required ? BarText(0, 0) : "----";
    w.SetCell(c + 2 + j, r + 1, second, AlignCenter);
  }
}

void WriteHeader(CRleafFile& w, bool twoLayers) {
  // Per face: required area, used area, then one bar column, or two in the two-layer form.
  const int face = twoLayers ? 4 : 3;  // columns per face
  const char* barHead = ByCount() ? "鉄筋径－本数" : "鉄筋径－間隔";
  const char* barUnit = ByCount() ? "（mm × 本）" : "（mm）";
  // Each face heading spans its own columns, e.g. outer 2..4 and inner 5..7 in the single-layer
  // form.
  w.SetCell(2, 0, "外側", AlignCenter, 2 + face - 1);
  w.SetCell(2 + face, 0, "内側", AlignCenter, 2 + 2 * face - 1);
  w.SetCell(0, 1, "部材名称", AlignCenter);
  w.SetCell(1, 1, "位置", AlignCenter);
  for (int f = 0; f < 2; ++f) {
    const int c = 2 + f * face;
    w.SetCell(c, 1, "必要", AlignCenter);
    w.SetCell(c, 2, "鉄筋量", AlignCenter);
    w.SetCell(c, 3, "（cm@^{2}）", AlignCenter);
    w.SetCell(c + 1, 1, "実", AlignCenter);
    w.SetCell(c + 1, 2, "鉄筋量", AlignCenter);
    w.SetCell(c + 1, 3, "（cm@^{2}）", AlignCenter);
    if (!twoLayers) {
      w.SetCell(c + 2, 1, barHead, AlignCenter);
      w.SetCell(c + 2, 3, barUnit, AlignCenter);
    } else {
      for (int j = 0; j < 2; ++j) {
        w.SetCell(c + 2 + j, 1, j == 0 ? "相互配筋1" : "相互配筋2", AlignCenter);
        w.SetCell(c + 2 + j, 2, barHead, AlignCenter);
        w.SetCell(c + 2 + j, 3, barUnit, AlignCenter);
      }
    }
  }
}

// One table of positions grouped by member; diagonalLast marks the last group as the
// diagonals (their inner face holds the diagonal's extra bar sets, no required area).
void WriteRebarTable(CRleafFile& w, int margin, const std::vector<std::vector<RebarRow>>& groups,
                     bool diagonalLast, bool span) {
  // A nonzero BarTableFlag selects the two-layer form; its ten widths are two label columns plus
  // two faces of four.
  const bool two = ReportState.BarTableFlag != 0;
  const int cells = GetCellCount();
  int positions = 0;
  for (const auto& g : groups) positions += static_cast<int>(g.size());
  // The required area takes a column of 9: "断面不足" stands there for a crushed face.
  if (two)
    w.InitChart({10, 5, 9, 8, 14, 14, 9, 8, 14, 14}, 4 + 2 * positions);
  else
    w.InitChart({10, 5, 9, 8, 14, 9, 8, 14}, 4 + 2 * positions);
  const int columns = w.GetChartColumns();
  // First inner-face column: 2 + face, i.e. 6 or 5.
  const int inner = two ? 6 : 5;
  for (int c = 1; c < columns; ++c)
    w.SetVerticalRules(c, (c == 1 || c == 2 || c == inner) ? -1 : 1, -1, 1);
  w.SetHorizontalRules(1, 2, -1, 1);
  WriteHeader(w, two);
  VerdictNotes notes;
  // Data starts below the four header rows; each position takes two rows, giving 4 + 2·positions
  // rows.
  int row = 4;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // Only the last group can be the diagonals, and only when diagonalLast is set.
    const bool diagonal = diagonalLast && g + 1 == groups.size();
    // A diagonals-only table has the diagonal group alone.
    const int groupIndex = static_cast<int>(g);
    for (std::size_t p = 0; p < groups[g].size(); ++p) {
      const RebarRow& pos = groups[g][p];
      // A group's first position opens with a 0 rule, the others with 1.
      w.SetHorizontalRules(row, p == 0 ? 0 : 1, -1, 1);
      if (p == 0) w.SetCell(0, row, GroupName(groupIndex, cells, diagonal), AlignCenter);
      w.SetCell(1, row, FullWidthNumeralAt(pos.label - 1), AlignCenter);
      if (pos.id >= 30) {
        const int k = pos.id - 30;
        // Zero-initialised apart from the two bar sets, so its used area comes from those bars
        // alone.
        CheckSection innerBars{};
        for (int j = 0; j < 2; ++j) {
          innerBars.BarDia[j] = CheckBarSetA[k][j];
          innerBars.BarPitch[j] = CheckBarSetB[k][j];
        }
        WriteRebarCells(w, two, 2, row, CheckExtra[k], true, notes);
        WriteRebarCells(w, two, inner, row, innerBars, false, notes);
      } else if (span) {
        WriteRebarCells(w, two, 2, row, CheckSpanOut[pos.id - 20], true, notes);
        WriteRebarCells(w, two, inner, row, CheckSpanIn[pos.id - 20], true, notes);
      } else {
        WriteRebarCells(w, two, 2, row, CheckCornerOut[pos.id], true, notes);
        WriteRebarCells(w, two, inner, row, CheckCornerIn[pos.id], true, notes);
      }
      row += 2;
    }
  }
  // The two-layer form is wider than the page at the report's own size: it takes the smaller
  // table font of the bending-stress tables.
  if (two) {
    // SwapStyle returns the previous chart style, which is restored right after writing.
    const CFontStyle chart = w.SwapStyle(StyleChart, CFontStyle("ＭＳ 明朝", 8.0, 1.0, 5));
    w.WriteChart(margin);
    w.SwapStyle(StyleChart, chart);
  } else {
    w.WriteChart(margin);
  }
  // The notes gather what BoxRequiredAreaText marked while the cells were filled, so they must
  // follow the chart.
  notes.Write(w, margin);
}

void WriteCornerRebarTable(CRleafFile& w, int margin, bool diagonalsOnly) {
  const int cells = GetCellCount();
  std::vector<std::vector<RebarRow>> groups;
  // With fewer than three cells and bend check type 1, the diagonals join the corner table as its
  // last group; with three cells, BoxSection21 prints them in a table of their own.
  const bool diagonals = diagonalsOnly || (cells < 3 && GetBendCheckType() == 1);
  if (!diagonalsOnly) groups = CornerGroups(cells);
  if (diagonals) groups.push_back(DiagonalGroup(cells));
  WriteRebarTable(w, margin, groups, diagonals, false);
  if (cells == 1 || diagonalsOnly) w.BlankLines(1);
}

// The frame of both drawings: width by the box's proportions, the inner-wall x positions.
struct RebarFrame {
  int width = 700;
  std::vector<int> walls;
};

RebarFrame MakeFrame(int cells) {
  RebarFrame f;
  // A box taller than wide gets width 550; otherwise 700, 800 or 900 by cell count.
  f.width = GetTotalHeight(0) > GetTotalWidth(0) ? kFrameHeight : cells == 3 ? 900 : cells == 2 ? 800 : 700;
  if (cells == 2) f.walls = {f.width / 2};
  // Integer thirds: 900 gives walls at 300 and 600; a tall three-cell frame of 550 gives 183 and
  // 366.
  if (cells == 3) f.walls = {f.width / 3, 2 * (f.width / 3)};
  return f;
}

void DrawFrame(CDxfWriter& dxf, const RebarFrame& f) {
  dxf.Create();
  dxf.SetExtents(0, 0, f.width, kFrameHeight);
  dxf.RectangleRc(0, 0, f.width, kFrameHeight);
  for (int x : f.walls) dxf.LinePoints(x, 0, x, kFrameHeight);
}

bool WriteCornerLabels(const std::string& path, const RebarFrame& f) {
  CDxfWriter dxf;
  DrawFrame(dxf, f);
  int label = 0;
  // The top edge is numbered first, then the bottom. With one cell the top gets 0–1 and the bottom
  // 2–3, matching labels 1–4 of CornerGroups. The 0x02 and 0x04 bits place a number on either side
  // of its corner or wall.
  for (int y : {kFrameHeight, 0}) {
    const int across = y == 0 ? 0x20 : 0x10;
    dxf.Text(0, y, FullWidthNumeralAt(label++), across | 0x02, 0);
    for (int x : f.walls) {
      dxf.Text(x, y, FullWidthNumeralAt(label++), across | 0x04, 0);
      dxf.Text(x, y, FullWidthNumeralAt(label++), across | 0x02, 0);
    }
    dxf.Text(f.width, y, FullWidthNumeralAt(label++), across | 0x04, 0);
  }
  // The result is ignored by BoxSection82.
  return dxf.Save(path);
}

bool WriteSpanLabels(const std::string& path, const RebarFrame& f) {
  CDxfWriter dxf;
  DrawFrame(dxf, f);
  // Span bounds are 0, each wall, then the width. Each span number sits at its midpoint, top edge
  // first, then the bottom. The outer walls and the inner walls are then numbered at mid-height.
  std::vector<int> bounds = {0};
  bounds.insert(bounds.end(), f.walls.begin(), f.walls.end());
  bounds.push_back(f.width);
  int label = 0;
  for (int y : {kFrameHeight, 0})
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k)
      dxf.Text((bounds[k] + bounds[k + 1]) / 2, y, FullWidthNumeralAt(label++), y == 0 ? 0x20 : 0x10, 0);
  const int mid = kFrameHeight / 2;
  dxf.Text(0, mid, FullWidthNumeralAt(label++), 0x01, 0);
  dxf.Text(f.width, mid, FullWidthNumeralAt(label++), 0x08, 0);
  for (int x : f.walls) dxf.Text(x, mid, FullWidthNumeralAt(label++), 0x01, 0);
  return dxf.Save(path);
}

}  // namespace

void BoxSection82(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  // One frame serves both drawings, so both have the same size and wall positions.
  const RebarFrame frame = MakeFrame(GetCellCount());
  WriteChapterHeading(w, call.State, 9);
  w.WriteTitle(2, 0, "使用鉄筋の位置");
  w.BlankLines(1);
  w.WriteText(kSubheadMargin, "１）隅角部");
  // The figure line stands whether or not the drawing could be written.
  WriteCornerLabels(FigurePath(w.GetOutputFolder(), "shiyoutekkin1.dxf"), frame);
  // The file is referred to by name only; FigurePath placed it in the output folder.
  w.WriteGraphic("shiyoutekkin1.dxf", 12, 20, 6);
  w.BlankLines(2);
  w.WriteText(kSubheadMargin, "２）支間部");
  WriteSpanLabels(FigurePath(w.GetOutputFolder(), "shiyoutekkin2.dxf"), frame);
  w.WriteGraphic("shiyoutekkin2.dxf", 12, 18, 6);
}

void BoxSection20(ReportSectionCall& call) {
  call.W.WriteTitle(2, 0, "隅角部");
  call.W.BlankLines(1);
  WriteCornerRebarTable(call.W, call.Margin, false);
}

void BoxSection21(ReportSectionCall& call) {
  CRleafFile& w = call.W;
  const int cells = GetCellCount();
  // With three cells and bend check type 1, the diagonals-only table opens section 21 before the
  // mid-span table.
  if (cells == 3 && GetBendCheckType() == 1) {
    w.WriteTitle(2, 0, "隅角部");
    w.BlankLines(1);
    WriteCornerRebarTable(w, call.Margin, true);
  }
  w.WriteTitle(2, 0, "支間部");
  w.BlankLines(1);
  // Mid-span records are read at id − 20 from CheckSpanOut and CheckSpanIn.
  WriteRebarTable(w, call.Margin, SpanGroups(cells), false, true);
}

}  // namespace vek
