// Rebar cover tables of chapter 1 and the input listing.
#include "report/box/RebarCoverTables.h"

#include <string>
#include <vector>

#include "model/DesignCond.h"
#include "model/RebarArrange.h"
#include "model/StringTable.h"

namespace vek {

namespace {

// The marks label the corner groups in the corner table and each row in the span table. Twelve
// covers the twelve groups of a three-cell corner table, and the span table needs at most ten.
const char* const kMarks[12] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩", "⑪", "⑫"};

// One row of a table: the member (index of GetMemberName, -1 = part of the row above's merged
// name) and the section whose covers it prints.
struct CoverRow {
  // Index passed to GetMemberName; -1 appears only in span rows.
  int member;
  // Second index into the cover arrays, whose first index is 0 for the outer face and 1 for the
  // inner face.
  int section;
};

// Member index 4 of a two-cell box is printed with the name "中  壁".
int MidWall(int cells) { return cells == 2 ? 6 : 4; }

// Each inner list is one corner, printed under one mark with one or two member rows. The body rows
// total 8, 14 and 20 for one, two and three cells. Any count other than 1 or 2 gets the three-cell
// list, and CellCount leaves 3 as the only other value.
std::vector<std::vector<CoverRow>> CornerGroups(int cells) {
  const int mid1 = MidWall(cells);
  if (cells == 1)
    return {{{0, 0}, {2, 6}}, {{0, 1}, {3, 8}}, {{1, 10}, {2, 7}}, {{1, 11}, {3, 9}}};
  if (cells == 2)
    return {{{0, 0}, {2, 6}}, {{0, 2}, {mid1, 16}}, {{0, 3}}, {{0, 1}, {3, 8}},
            {{1, 10}, {2, 7}}, {{1, 12}, {mid1, 17}}, {{1, 13}}, {{1, 11}, {3, 9}}};
  return {{{0, 0}, {2, 6}}, {{0, 2}, {4, 16}}, {{0, 3}}, {{0, 4}, {5, 18}}, {{0, 5}},
          {{0, 1}, {3, 8}}, {{1, 10}, {2, 7}}, {{1, 12}, {4, 17}}, {{1, 13}},
          {{1, 14}, {5, 19}}, {{1, 15}}, {{1, 11}, {3, 9}}};
}

// Span rows; member -1 continues the merged name of the row above.
std::vector<CoverRow> SpanRows(int cells) {
  // One cell gives 4 rows, two cells 7 and three cells 10.
  if (cells == 1) return {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  if (cells == 2) return {{0, 0}, {-1, 4}, {1, 1}, {-1, 5}, {2, 2}, {3, 3}, {6, 6}};
  return {{0, 0}, {-1, 4}, {-1, 7}, {1, 1}, {-1, 5}, {-1, 8}, {2, 2}, {3, 3}, {4, 6}, {5, 9}};
}

bool IsMiddleWallSpan(int section) { return section == 6 || section == 9; }

// Lays out the chart shared by both tables. Column 0 holds the mark and column 1 the member name.
// The one-layer form has two cover columns (outer, inner), and the two-layer form has four (outer
// and inner, first and second layer). Init creates the chart, so it must run before VerticalRules
// and Covers.
class CoverTable {
 public:
  CoverTable(CRleafFile& f, bool twoLayers) : f_(f), two_(twoLayers) {
    columns_ = two_ ? 6 : 4;
    format_ = CoverPrintFormat(RebarArrange);
  }

  // The three header rows come first, so body row n sits at chart row 3 + n. In SetCell the two
  // trailing arguments give the end column and end row of a merged cell, with -1 for none.
  void Init(int bodyRows) {
    rows_ = 3 + bodyRows;
    if (two_)
      f_.InitChart({10, 8, 8, 8, 8, 8}, rows_);
    else
      f_.InitChart({10, 8, 8, 8}, rows_);
    f_.SetCell(0, 0, "部材", AlignCenter, 1, 2);
    if (two_) {
      f_.SetCell(2, 0, "外側", AlignCenter, 3, -1);
      f_.SetCell(4, 0, "内側", AlignCenter, 5, -1);
      const char* const layer[4] = {"1段目", "2段目", "1段目", "2段目"};
      for (int c = 0; c < 4; ++c) {
        f_.SetCell(2 + c, 1, layer[c], AlignCenter);
        f_.SetCell(2 + c, 2, "(mm)", AlignCenter);
      }
    } else {
      f_.SetCell(2, 0, "外側", AlignCenter);
      f_.SetCell(3, 0, "内側", AlignCenter);
      for (int c = 2; c < 4; ++c) {
        f_.SetCell(c, 1, "1段目", AlignCenter);
        f_.SetCell(c, 2, "(mm)", AlignCenter);
      }
    }
    // The rule under row 1 runs from column 2 on, so it separates the face headings from the layer
    // headings without cutting the merged "部材" cell. The rule above row 3 closes the header.
    f_.SetHorizontalRules(1, 2, -1, 1);
    f_.SetHorizontalRules(3, -1, -1, 1);
  }

  // The vertical rules; rows from stopRow on (the haunch row) keep only the rule left of
  // column 2.
  void VerticalRules(int stopRow) {
    // Column 1's rule starts at row 3 because the header merges columns 0 and 1. In the two-layer
    // form the rules at columns 3 and 5 start at row 1, under the merged face headings, while
    // column 4 divides the faces over the full height.
    f_.SetVerticalRules(1, 3, stopRow, 1);
    f_.SetVerticalRules(2, -1, -1, 1);
    if (two_) {
      f_.SetVerticalRules(3, 1, stopRow, 1);
      f_.SetVerticalRules(4, 0, stopRow, 1);
      f_.SetVerticalRules(5, 1, stopRow, 1);
    } else {
      f_.SetVerticalRules(3, 0, stopRow, 1);
    }
  }

  std::string Value(double x) const { return CRleafFile::Fmt(format_, x); }

  // The cover cells of row from the four values (outer 1, outer 2, inner 1, inner 2); inner
  // values are "―" for a face without covers.
  void Covers(int row, double out1, double out2, double in1, double in2, bool noInner) {
    const std::string inner1 = noInner ? "―" : Value(in1);
    const std::string inner2 = noInner ? "―" : Value(in2);
    // The one-layer form prints only out1 and the inner first-layer value, and ignores the
    // second-layer arguments.
    if (two_) {
      f_.SetCell(2, row, Value(out1), AlignRight);
      f_.SetCell(3, row, Value(out2), AlignRight);
      f_.SetCell(4, row, inner1, AlignRight);
      f_.SetCell(5, row, inner2, AlignRight);
    } else {
      f_.SetCell(2, row, Value(out1), AlignRight);
      f_.SetCell(3, row, inner1, AlignRight);
    }
  }

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }

 private:
  CRleafFile& f_;
  bool two_;
  int columns_ = 4;
  int rows_ = 0;
  const char* format_;
};

// Clamps the design cell count to 1..3, so a count of 0 prints as a one-cell box and 5 as a
// three-cell box.
int CellCount() {
  return DesignCond.CellCount < 1 ? 1 : (DesignCond.CellCount > 3 ? 3 : DesignCond.CellCount);
}

void WriteCornerTable(CRleafFile& f, int margin, bool twoLayers) {
  const int cells = CellCount();
  const auto groups = CornerGroups(cells);
  int bodyRows = 1;  // the haunch row
  // Example: one cell gives 1 + 8 = 9 body rows, a 12-row chart and the haunch in row 11.
  for (const auto& g : groups) bodyRows += static_cast<int>(g.size());
  CoverTable table(f, twoLayers);
  table.Init(bodyRows);
  const int haunchRow = table.Rows() - 1;
  table.VerticalRules(haunchRow);
  const RebarArrangeRecord& r = RebarArrange;
  int row = 3;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const int first = row;
    // Each group opens with a full-width rule. Its later rows get a rule from column 1 on, so the
    // merged mark cell in column 0 stays whole.
    f.SetHorizontalRules(first, -1, -1, 1);
    for (const CoverRow& item : groups[g]) {
      if (row > first) f.SetHorizontalRules(row, 1, -1, 1);
      const int s = item.section;
      f.SetCell(1, row, GetMemberName(item.member), AlignCenter);
      // CoverEnd holds the first layer and Cover2End the second; corner rows always print their
      // inner covers.
      table.Covers(row, r.CoverEnd[0][s], r.Cover2End[0][s], r.CoverEnd[1][s], r.Cover2End[1][s],
                   false);
      ++row;
    }
    // The mark merges down to the group's last row, or stays a single cell (-1) for a one-row
    // group.
    f.SetCell(0, first, kMarks[g], AlignCenter, -1, row - 1 > first ? row - 1 : -1);
  }
  f.SetHorizontalRules(haunchRow, -1, -1, 1);
  f.SetCell(0, haunchRow, "ハンチ", AlignCenter, 1, -1);
  // The haunch has a single cover value, printed once across every cover column.
  f.SetCell(2, haunchRow, table.Value(r.CoverHaunch), AlignCenter, table.Columns() - 1, -1);
  f.WriteChart(margin);
}

void WriteSpanTable(CRleafFile& f, int margin, bool twoLayers) {
  const int cells = CellCount();
  const auto rows = SpanRows(cells);
  CoverTable table(f, twoLayers);
  table.Init(static_cast<int>(rows.size()));
  // There is no haunch row here, so the vertical rules run to the bottom.
  table.VerticalRules(-1);
  const RebarArrangeRecord& r = RebarArrange;
  // Row that started the current merged name. Each continuation row rewrites that name cell with
  // its span extended to itself, so after the last continuation the cell covers the whole member.
  // Example with two cells: row 4 re-sets row 3's name of member 0 to end at row 4.
  int nameRow = 3;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = 3 + static_cast<int>(i);
    const CoverRow& item = rows[i];
    if (item.member >= 0) {
      f.SetHorizontalRules(row, -1, -1, 1);
      nameRow = row;
      f.SetCell(1, row, GetMemberName(item.member), AlignCenter);
    } else {
      // The rule skips column 1 so the merged name stays whole. Column 0 and columns 2 on are
      // still divided, because every row has its own mark and covers.
      f.SetHorizontalRules(row, 0, 1, 1);
      f.SetHorizontalRules(row, 2, -1, 1);
      f.SetCell(1, nameRow, GetMemberName(rows[nameRow - 3].member), AlignCenter, -1, row);
    }
    f.SetCell(0, row, kMarks[i], AlignCenter);
    const int k = item.section;
    // Middle-wall spans print "―" for their inner covers.
    table.Covers(row, r.CoverSpan[0][k], r.Cover2Span[0][k], r.CoverSpan[1][k], r.Cover2Span[1][k],
                 IsMiddleWallSpan(k));
  }
  f.WriteChart(margin);
}

void WriteCoverTables(CRleafFile& f, int margin, bool twoLayers) {
  f.WriteText(6, "１）隅角部");
  WriteCornerTable(f, margin, twoLayers);
  f.BlankLines(1);
  f.WriteText(6, "２）支間部");
  WriteSpanTable(f, margin, twoLayers);
  f.BlankLines(1);
  // Only a three-cell box ends the block with a page break.
  if (CellCount() == 3) f.PageBreaks(1);
}

}  // namespace

void WriteRebarCoverTable(CRleafFile& f, int margin) { WriteCoverTables(f, margin, false); }

void WriteRebarCoverTable2Layers(CRleafFile& f, int margin) { WriteCoverTables(f, margin, true); }

}  // namespace vek
