// The label check of the report walk finds what it is for on a drawing made by hand: a text
// over a text, a text over a line or a ring, and nothing where a text stands clear.
#include <gtest/gtest.h>

#include <string>

#include "draw/DxfDocument.h"
#include "draw/DxfWriter.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/FigureLabelCheck.h"
#include "report/figures/FigureTestSupport.h"

namespace vek::test {
namespace {

std::vector<FigureFinding> Check(const std::string& name, void (*draw)(CDxfWriter&)) {
  const std::string folder = ScratchFolder("labelcheck");
  CDxfWriter w;
  w.Create();
  w.SetExtents(0, 0, 1500, 1100);
  draw(w);
  EXPECT_TRUE(w.Save(FigurePath(folder, name)));
  return CheckFigureLabels(FigurePath(folder, name));
}

TEST(FigureLabelCheck, FindsTextsOverTextsAndLines) {
  // "450" takes 75 x 25 from (100, 100); "12" from (160, 110) overlaps it by 15 x 15.
  auto texts = Check("texts.dxf", [](CDxfWriter& w) {
    w.Text(100, 100, "450", 0x10 | 0x02, 0);  // origin (105, 108)
    w.Text(160, 110, "12", 0x10 | 0x02, 0);   // origin (165, 118)
  });
  ASSERT_EQ(texts.size(), 1u) << DescribeFindings(texts);
  EXPECT_EQ(texts[0].figure, "texts.dxf");
  EXPECT_EQ(texts[0].kind, "text over text");
  // An extension line through a turned text; a ring through a text; a line that only
  // touches a text's edge is clear, and so is one a unit inside the tolerance.
  auto lines = Check("lines.dxf", [](CDxfWriter& w) {
    w.Text(300, 300, "4500", 0, 1);  // turned, centred: x 287 .. 312, y 250 .. 350
    w.Line(300, 200, 300, 500);
    w.Text(600, 600, "7", 0, 0);  // x 588 .. 613, y 588 .. 613
    w.Circle(600, 600, 10);
    w.Text(900, 900, "ab", 0x10, 0);  // x 875 .. 925, y 908 .. 933
    w.Line(800, 908, 1000, 908);      // along its lower edge
    w.Line(874, 800, 874, 1000);      // just left of it
  });
  ASSERT_EQ(lines.size(), 2u) << DescribeFindings(lines);
  EXPECT_EQ(lines[0].kind, "text over line");
  EXPECT_EQ(lines[0].text, "4500");
  EXPECT_EQ(lines[1].text, "7");
  // Clear labels give no finding.
  auto clear = Check("clear.dxf", [](CDxfWriter& w) {
    w.Line(0, 500, 1500, 500);
    w.Text(700, 500, "3200", 0x10, 0);
    w.Text(700, 500, "3200", 0x20, 0);
  });
  EXPECT_TRUE(clear.empty()) << DescribeFindings(clear);
}

// A text wedged between two lines that run along it, each no more than kSqueezeGap away (a
// name in a slab as thick as the name is high), stands on those lines to the eye; one with a
// line on one side only, lines further off, or lines along less than half of it is clear.
TEST(FigureLabelCheck, FindsTextsSqueezedBetweenLines) {
  struct Case {
    const char* what;
    int below, above;    // gap from the box's two long sides to the line along each; -1: none
    double from, to;     // the lines' extent along the text, in its lengths from its start
    int turned;
    bool squeezed;
  } const cases[] = {
      {"in a slab one unit wider on each side", 1, 1, -1.0, 2.0, 0, true},
      {"lines four units off", 4, 4, -1.0, 2.0, 0, true},
      {"lines five units off", 5, 5, -1.0, 2.0, 0, false},
      {"a line on one side only", 1, -1, -1.0, 2.0, 0, false},
      {"lines along less than half of it", 1, 1, -1.0, 0.4, 0, false},
      {"turned, between two lines along it", 1, 1, -1.0, 2.0, 1, true},
  };
  static const Case* current = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    current = &c;
    auto found = Check("squeeze.dxf", [](CDxfWriter& w) {
      const Case& k = *current;
      w.Text(500, 500, "abcd", 0, k.turned);
      const CDxfWriter::Box b = CDxfWriter::TextBox(500, 500, "abcd", 0, k.turned);
      // Along: x for a horizontal text, y for a turned one; across the other way.
      const int a0 = k.turned ? b.y0 : b.x0, length = k.turned ? b.y1 - b.y0 : b.x1 - b.x0;
      const int from = a0 + static_cast<int>(k.from * length), to = a0 + static_cast<int>(k.to * length);
      const int low = (k.turned ? b.x0 : b.y0) - k.below, high = (k.turned ? b.x1 : b.y1) + k.above;
      auto line = [&](int across) {
        if (k.turned) w.Line(across, from, across, to);
        else w.Line(from, across, to, across);
      };
      if (k.below >= 0) line(low);
      if (k.above >= 0) line(high);
    });
    if (c.squeezed) {
      ASSERT_EQ(found.size(), 1u) << DescribeFindings(found);
      EXPECT_EQ(found[0].kind, "text squeezed between lines");
    } else {
      EXPECT_TRUE(found.empty()) << DescribeFindings(found);
    }
  }
}

// A centred or right-aligned text stands where its alignment point puts it (any reader sets
// it there), not at its insertion point: there it crosses a line.
TEST(FigureLabelCheck, PlacesAlignedTextsByTheirAlignmentPoint) {
  const std::string folder = ScratchFolder("labelalign");
  for (const int justify : {1, 2}) {
    SCOPED_TRACE(justify);
    DxfDocument d;
    d.AddExtentPoint(0, 0);
    d.AddExtentPoint(1500, 1100);
    d.AddLine(700, 400, 700, 600);
    // "3200" is 100 wide: centred on (700, 500) it takes x 650 .. 750, ending at (760, 500)
    // 660 .. 760; its insertion point (100, 100) is far from the line.
    d.AddText(100, 100, "3200", 25, 0, justify, justify == 1 ? 700 : 760, 500);
    ASSERT_TRUE(d.Save(FigurePath(folder, "aligned.dxf")));
    const auto findings = CheckFigureLabels(FigurePath(folder, "aligned.dxf"));
    ASSERT_EQ(findings.size(), 1u) << DescribeFindings(findings);
    EXPECT_EQ(findings[0].kind, "text over line");
  }
}

TEST(FigureLabelCheck, ReadsTheDrawingItChecks) {
  const std::string folder = ScratchFolder("labelread");
  CDxfWriter w;
  w.Create();
  w.SetExtents(0, 0, 1500, 1100);
  const DxfPoint square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  w.Polyline(square, 4, 1);
  w.Arc(50, 50, 20, 0, 90);
  w.Text(100, 100, "Ｈ", 0, 1);
  ASSERT_TRUE(w.Save(FigurePath(folder, "read.dxf")));
  FigureDrawing d;
  ASSERT_TRUE(ReadFigureDrawing(FigurePath(folder, "read.dxf"), d));
  ASSERT_TRUE(d.hasExtents);
  EXPECT_EQ(d.extents[2], 1500);
  EXPECT_EQ(d.extents[3], 1100);
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(d.texts[0].angle, 90);
  // A closed polyline of four points is four edges; the arc at least two chords.
  EXPECT_GE(d.segments.size(), 6u);
  EXPECT_FALSE(ReadFigureDrawing(FigurePath(folder, "none.dxf"), d));
}

}  // namespace
}  // namespace vek::test
