// Tables of the report: the table model and the four chart writers.  Expected lines are worked
// out by hand from the border numbering: in a row line 2c is the left border of column c,
// 2c+1 its bottom border and 2n the right border of the row; the column line lists the
// columns without a top rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/RleafFile.h"
#include "report/ReportTestSupport.h"

using namespace vek;
using vek::test::ReportFile;
using vek::test::TextAttributes;

using Lines = std::vector<std::string>;

namespace {

const std::string kFixedKeys = "VAlign=center;TableBorder=0.4;CellBorder=0.4;";

std::string ChartHead(int margin) { return "@Chart_Begin;" + TextAttributes(margin) + kFixedKeys; }

}  // namespace

TEST(ReportChart, FreshTableRulesOnlyTheFrame) {
  ReportFile r;
  CRleafFile& f = r.writer;
  f.InitChart({10, 20}, 2);
  EXPECT_EQ(f.GetChartColumns(), 2);
  EXPECT_EQ(f.GetChartRows(), 2);
  EXPECT_EQ(f.GetCell(0, 0).LeftRule, 1);
  EXPECT_EQ(f.GetCell(1, 0).LeftRule, 0);
  EXPECT_EQ(f.GetCell(0, 1).BottomRule, 1);
  EXPECT_EQ(f.GetCell(0, 0).BottomRule, 0);
  EXPECT_EQ(f.GetCell(1, 0).Width, 20);
  EXPECT_EQ(f.GetCell(1, 1).Width, 0);
  f.SetCell(0, 0, "a");
  f.SetCell(1, 0, "b", AlignCenter);
  f.SetCell(1, 1, "c", AlignRight);
  f.WriteChart(8);
  const Lines expected = {
      ChartHead(8),
      "Column=2;10;20;Switch=4;",
      "4,1,2,3;a@l;b@c;",  // bottom of cell 0; left and bottom of cell 1
      "4,2;;c@r;",         // only the inner border left of column 1
      "@Chart_End;",
  };
  EXPECT_EQ(r.Lines(), expected);
}

TEST(ReportChart, EveryBorderRuledAndEmptyCells) {
  ReportFile r;
  CRleafFile& f = r.writer;
  f.InitChart({4, 4, 4}, 2);
  f.SetVerticalRules(1, -1, -1, 1);
  f.SetVerticalRules(2, -1, -1, 1);
  f.SetHorizontalRules(1, -1, -1, 1);
  // An empty cell writes no token, whatever its alignment and span.
  f.SetCell(1, 1, "", AlignRight, 2, -1);
  f.WriteChart(0);
  const Lines expected = {
      ChartHead(0),
      "Column=3;4;4;4;Switch=4;",
      "4;;;;",
      "4;;;;",
      "@Chart_End;",
  };
  EXPECT_EQ(r.Lines(), expected);
}

TEST(ReportChart, FrameRemoved) {
  ReportFile r;
  CRleafFile& f = r.writer;
  f.InitChart({6, 8}, 2);
  f.SetHorizontalRules(0, -1, -1, 0);  // the top frame
  f.SetVerticalRules(2, -1, -1, 0);    // the right frame
  f.WriteChart(8);
  const Lines expected = {
      ChartHead(8),
      "Column=2;6;8;Switch=4;0;1;",
      "4,1,2,3,4;;;",
      "4,2,4;;;",
      "@Chart_End;",
  };
  EXPECT_EQ(r.Lines(), expected);
}

// A header cell over three columns and two rows, cells with one span, a figure cell, partial
// rules: the table of a load chapter in small.
//
//   row 0: [ header (0..2, rows 0..1), centre          ]
//   row 1: [ covered                                    ]
//   row 2: [ "Ｐ@_{1}" r/2 ][ "1.00" 2r (1..2)          ]
//   row 3: [ covered       ][ fig @c ][ "x" @e          ]
TEST(ReportChart, SpansAndPartialRules) {
  ReportFile r;
  CRleafFile& f = r.writer;
  f.InitChart({10, 12, 14}, 4);
  f.SetCell(0, 0, "荷重", AlignCenter, 2, 1);
  f.SetCell(0, 2, "Ｐ@_{1}", AlignLeft, -1, 3);
  f.SetCell(1, 2, "1.00", AlignRight, 2, -1);
  f.SetCellGraphic(1, 3, "box1.dxf", AlignCenter);
  f.SetCell(2, 3, "x", AlignE);
  f.SetHorizontalRules(2, -1, -1, 1);   // under the header
  f.SetHorizontalRules(3, 1, -1, 1);    // under "1.00", not under the row-spanning cell
  f.SetVerticalRules(1, 2, -1, 1);      // left of column 1 in rows 2 and 3
  f.SetVerticalRules(2, 3, 4, 1);       // left of column 2 in row 3 only
  f.WriteChart(8, 5, 7, 1, 2, "表－１");
  const Lines expected = {
      "@Chart_Begin;Left=5;Top=7;" + TextAttributes(8) + kFixedKeys +
          "Paging=1;Header=2;Caption=表－１;",
      "Column=3;10;12;14;Switch=4;",
      "4,1,2,3,4,5;荷重@3c/2;;;",
      "4,2,4;;;;",  // bottoms ruled under the header; inner lefts bare
      "4,1,4;Ｐ@_{1}@l/2;1.00@2r;;",
      "4;;{@Grap=box1.dxf;}@c;x@e;",
      "@Chart_End;",
  };
  EXPECT_EQ(r.Lines(), expected);
  EXPECT_EQ(f.GetCell(0, 0).ColumnSpan, 3);
  EXPECT_EQ(f.GetCell(0, 0).RowSpan, 2);
}

TEST(ReportChart, OptionalHeaderItems) {
  ReportFile r;
  CRleafFile& f = r.writer;
  f.InitChart({5}, 1);
  f.WriteChart(8, 5, -1);             // left without top: neither is written
  f.WriteChart(8, -1, -1, -1, 0);     // header 0 is written
  f.WriteChart(8, -1, -1, 0, -1, ""); // paging 0 and an empty caption are written
  const Lines expected = {
      ChartHead(8), "Column=1;5;Switch=4;", "4;;", "@Chart_End;",
      ChartHead(8) + "Header=0;", "Column=1;5;Switch=4;", "4;;", "@Chart_End;",
      ChartHead(8) + "Paging=0;Caption=;", "Column=1;5;Switch=4;", "4;;", "@Chart_End;",
  };
  EXPECT_EQ(r.Lines(), expected);
}

// The three variants on one table whose top and right frame are gone: no top-rule list, no
// right border, and the left borders numbered 2c like the general form.
TEST(ReportChart, Variants) {
  ReportFile r;
  CRleafFile& f = r.writer;
  f.InitChart({6, 8}, 2);
  f.SetCell(0, 0, "a", AlignE);
  f.SetCell(1, 1, "b", AlignRight);
  f.SetHorizontalRules(0, -1, -1, 0);
  f.SetVerticalRules(2, -1, -1, 0);
  f.SetVerticalRules(0, 1, 2, 0);  // left frame of row 1 bare: border 0
  f.WriteChartPlain(8);
  f.WriteChartPlain(8, 3, 4);
  f.WriteChartWithHeader(8, 2);
  f.WriteChartNextPos(10, 1, 2);
  const std::string columns = "Column=2;6;8;Switch=4;";
  const std::string row0 = "4,1,2,3;a@e;;";
  const std::string row1 = "4,0,2;;b@r;";
  const Lines expected = {
      ChartHead(8), columns, row0, row1, "@Chart_End;",
      "@Chart_Begin;Left=3;Top=4;" + TextAttributes(8) + kFixedKeys, columns, row0, row1,
      "@Chart_End;",
      "@Chart_Begin;Header=2;SplitLine=1;" + TextAttributes(8) + kFixedKeys, columns, row0, row1,
      "@Chart_End;",
      "@Chart_Begin;NextPos=0;Left=1;Top=2;" + TextAttributes(10) + kFixedKeys, columns, row0,
      row1, "@Chart_End;",
  };
  EXPECT_EQ(r.Lines(), expected);
}

TEST(ReportChart, ModelSurvivesWritingAndKeepsSpans) {
  ReportFile r;
  CRleafFile& f = r.writer;
  f.InitChart({3, 3}, 1);
  f.SetCell(0, 0, "a", AlignLeft, 1, -1);
  f.SetCell(0, 0, "b", AlignCenter);  // a span once set stays
  f.WriteChart(0);
  f.SetCell(5, 0, "outside");          // ignored
  f.SetCell(0, -1, "outside");
  f.SetVerticalRules(7, -1, -1, 1);    // no such border
  f.SetHorizontalRules(-1, -1, -1, 1);
  f.WriteChart(0);
  const Lines block = {ChartHead(0), "Column=2;3;3;Switch=4;", "4,2;b@2c;;", "@Chart_End;"};
  Lines expected = block;
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(r.Lines(), expected);

  f.InitChart(nullptr, 0, 0);  // an empty table: rules on border 0 do nothing
  f.SetVerticalRules(0, -1, -1, 0);
  f.SetHorizontalRules(0, -1, -1, 0);
  EXPECT_EQ(f.GetChartColumns(), 0);
  EXPECT_EQ(f.GetChartRows(), 0);
}
