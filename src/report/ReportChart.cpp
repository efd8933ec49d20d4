// The table model of the report writer and its chart blocks.
//
// A row line lists the borders of the row that carry no rule, as border numbers: 2c the left
// border of column c, 2c+1 its bottom border, 2n the right border of the row (n columns); the
// column line lists the columns whose top border carries no rule.  "Switch=4;" and the
// leading "4" of a row give the listed borders the line kind of a border without rule.
#include <cassert>
#include <string>

#include "report/RleafFile.h"

namespace vek {

namespace {

// Only ChartGeneral writes paging, header and caption, the column-line list and the right-border
// entries; ChartWithHeader and ChartNextPos add their own leading attribute.
enum ChartVariant { ChartGeneral, ChartPlain, ChartWithHeader, ChartNextPos };

std::string Number(const char* format, int n) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, n);
  return buffer;
}

// "@l", "@3c", "@r/2", "@3c/2" ...: the alignment letter with the spans of the cell.
std::string AlignmentToken(const CChartCell& cell) {
  static const char letters[] = {'l', 'c', 'r', 'e'};
  // Alignment 0 to 3 picks l, c, r or e; any other value falls back to 'l'.
  const char letter = cell.Alignment >= 0 && cell.Alignment <= 3 ? letters[cell.Alignment] : 'l';
  std::string token = "@";
  // Example: ColumnSpan 3, RowSpan 2 and alignment 1 give "@3c/2".
  if (cell.ColumnSpan > 1 && cell.RowSpan != 0) {
    token += std::to_string(cell.ColumnSpan) + letter + "/" + std::to_string(cell.RowSpan);
  } else if (cell.ColumnSpan >= 2) {
    token += std::to_string(cell.ColumnSpan) + letter;
  } else if (cell.RowSpan >= 2) {
    token += std::string(1, letter) + "/" + std::to_string(cell.RowSpan);
  } else {
    token += letter;
  }
  return token;
}

// first..end (end excluded) of count rows or columns: -1 means 0 and count; clamped to the
// table.
void ClampRange(int& first, int& end, int count) {
  // Example: count 5 with first -1 and end -1 gives 0..5, and end 9 also gives 5; a first at or
  // past end just makes the callers' loops empty.
  if (first < 0) first = 0;
  if (end == -1 || end > count) end = count;
}

}  // namespace

void CRleafFile::InitChart(const int* widths, int columns, int rows) {
  // Negative counts become 0; the cells lie row by row, with the index row*columns+column.
  columns_ = columns > 0 ? columns : 0;
  rows_ = rows > 0 ? rows : 0;
  cells_.assign(static_cast<std::size_t>(columns_) * rows_, CChartCell());
  // Every top border and every right border starts with a rule (1).
  topRule_.assign(columns_, 1);
  rightRule_.assign(rows_, 1);
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      CChartCell& cell = *Cell(c, r);
      // Widths go into row 0 only, where WriteChartBlock reads them; widths must hold at least
      // columns values.
      if (r == 0 && widths != nullptr) cell.Width = widths[c];
      // The bottom rule is set only on the last row and the left rule only on column 0; inner
      // borders keep the CChartCell defaults.
      if (r == rows_ - 1) cell.BottomRule = 1;
      if (c == 0) cell.LeftRule = 1;
    }
  }
}

void CRleafFile::InitChart(std::initializer_list<int> widths, int rows) {
  InitChart(widths.begin(), static_cast<int>(widths.size()), rows);
}

CChartCell* CRleafFile::Cell(int column, int row) {
  // nullptr for an outside position is what lets SetCell ignore bad positions.
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return nullptr;
  return &cells_[static_cast<std::size_t>(row) * columns_ + column];
}

const CChartCell& CRleafFile::GetCell(int column, int row) const {
  assert(column >= 0 && column < columns_ && row >= 0 && row < rows_);
  return cells_[static_cast<std::size_t>(row) * columns_ + column];
}

void CRleafFile::SetVerticalRules(int border, int firstRow, int endRow, int value) {
  if (border < 0 || border > columns_) return;
  // With no columns, border 0 would also count as the right edge; the call does nothing instead.
  if (border == 0 && columns_ == 0) return;
  ClampRange(firstRow, endRow, rows_);
  for (int r = firstRow; r < endRow; ++r) {
    // Border equal to columns_ is the right edge, kept per row in rightRule_; any other border is
    // the LeftRule of that column.
    if (border == columns_)
      rightRule_[r] = value;
    else
      Cell(border, r)->LeftRule = value;
  }
}

void CRleafFile::SetHorizontalRules(int border, int firstColumn, int endColumn, int value) {
  // Example: border 3 sets the BottomRule of row 2, while border 0 is the top edge in topRule_.
  if (border < 0 || border > rows_) return;
  if (border == 0 && rows_ == 0) return;
  ClampRange(firstColumn, endColumn, columns_);
  for (int c = firstColumn; c < endColumn; ++c) {
    if (border == 0)
      topRule_[c] = value;
    else
      Cell(c, border - 1)->BottomRule = value;
  }
}

void CRleafFile::SetCell(int column, int row, std::string_view text, int alignment,
                         int farColumn, int farRow) {
  CChartCell* cell = Cell(column, row);
  if (cell == nullptr) return;
  cell->Text = text;
  cell->Alignment = alignment;
  // The far positions are inclusive: column 1 with farColumn 3 gives span 3. A far position at or
  // before the cell leaves the span as it was.
  if (farColumn != -1 && column < farColumn) cell->ColumnSpan = farColumn - column + 1;
  if (farRow != -1 && row < farRow) cell->RowSpan = farRow - row + 1;
}

void CRleafFile::SetCellGraphic(int column, int row, std::string_view file, int alignment,
                                int farColumn, int farRow) {
  // The graphic is written as cell text of the form "{@Grap=file;}", so it goes through
  // WriteChartBlock like any other text.
  SetCell(column, row, "{@Grap=" + std::string(file) + ";}", alignment, farColumn, farRow);
}

void CRleafFile::WriteChart(int margin, int left, int top, int paging, int header,
                            const char* caption) {
  WriteChartBlock(ChartGeneral, margin, left, top, paging, header, caption);
}

void CRleafFile::WriteChartPlain(int margin, int left, int top) {
  WriteChartBlock(ChartPlain, margin, left, top, -1, -1, nullptr);
}

void CRleafFile::WriteChartWithHeader(int margin, int headerRows, int left, int top) {
  WriteChartBlock(ChartWithHeader, margin, left, top, -1, headerRows, nullptr);
}

void CRleafFile::WriteChartNextPos(int margin, int left, int top) {
  WriteChartBlock(ChartNextPos, margin, left, top, -1, -1, nullptr);
}

void CRleafFile::WriteChartBlock(int variant, int margin, int left, int top, int paging,
                                 int header, const char* caption) {
  const bool general = variant == ChartGeneral;

  std::string line = "@Chart_Begin;";
  if (variant == ChartWithHeader) line += Number("Header=%d;SplitLine=1;", header);
  if (variant == ChartNextPos) line += "NextPos=0;";
  // The position is written only when both values are given.
  if (left != -1 && top != -1) line += Number("Left=%d;", left) + Number("Top=%d;", top);
  line += StyleAttributes(StyleChart, margin);
  line += "VAlign=center;TableBorder=0.4;CellBorder=0.4;";
  if (general) {
    if (paging != -1) line += Number("Paging=%d;", paging);
    if (header != -1) line += Number("Header=%d;", header);
    if (caption != nullptr) line += "Caption=" + std::string(caption) + ";";
  }
  WriteLine(line);

  line = Number("Column=%d;", columns_);
  // Widths come from row 0; with no rows Cell returns nullptr and 0 is written.
  for (int c = 0; c < columns_; ++c) line += Number("%d;", Cell(c, 0) ? Cell(c, 0)->Width : 0);
  line += "Switch=4;";
  if (general) {
    for (int c = 0; c < columns_; ++c)
      if (topRule_[c] != 1) line += Number("%d;", c);
  }
  WriteLine(line);

  for (int r = 0; r < rows_; ++r) {
    line = "4";
    for (int c = 0; c < columns_; ++c) {
      const CChartCell& cell = *Cell(c, r);
      // Example: with 3 columns, an unruled left border of column 1 and an unruled right border
      // give "4,2,6;".
      if (cell.LeftRule == 0) line += Number(",%d", 2 * c);
      if (cell.BottomRule == 0) line += Number(",%d", 2 * c + 1);
    }
    if (general && rightRule_[r] == 0) line += Number(",%d", 2 * columns_);
    line += ';';
    for (int c = 0; c < columns_; ++c) {
      const CChartCell& cell = *Cell(c, r);
      // An empty cell writes only its ';', with no alignment token.
      if (!cell.Text.empty()) line += cell.Text + AlignmentToken(cell);
      line += ';';
    }
    WriteLine(line);
  }

  WriteLine("@Chart_End;");
}

}  // namespace vek
