// The drawing-file writer: file layout, entity output of each operation, text placement with
// the 25-unit character cells, dimension lines and chains.  Expected coordinates are worked
// out by hand from the layout lengths: extension gap 6, overshoot 10, arrow 15 long and 5 to
// each side, text gap 8, character cell 25 (half 12, below-offset 25 + 8 = 33).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DxfTestSupport.h"
#include "draw/DxfWriter.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/WriteFaults.h"

using namespace vek;
using namespace vek::test;
using Lines = std::vector<std::string>;

namespace {

class DxfWriterTest : public testing::Test {
 protected:
  void SetUp() override {
    writer.Create();
    writer.SetExtents(0, 0, 1500, 1100);
  }
  Lines Drawn() { return Entities(SaveToText(writer)); }
  CDxfWriter writer;
};

// The temporary files of the safe writer beside path.
std::vector<std::string> TempFilesBeside(const std::string& path) {
  return ListFolder(path.substr(0, path.rfind('/')), std::string("*") + kSafeWriteTempSuffix);
}

}  // namespace

// ---- The file as a whole ----

// A drawing with one line, compared with the whole file written out group by group.
TEST_F(DxfWriterTest, WholeFileLayout) {
  writer.Line(10, 20, 300, 400);
  const std::string expected = Groups({
      "0", "SECTION", "2", "HEADER",
      "9", "$ACADVER", "1", "AC1009",
      "9", "$DWGCODEPAGE", "3", "ANSI_932",
      "9", "$EXTMIN", "10", "0.0", "20", "0.0", "30", "0.0",
      "9", "$EXTMAX", "10", "1500.0", "20", "1100.0", "30", "0.0",
      "9", "$LIMMIN", "10", "0.0", "20", "0.0",
      "9", "$LIMMAX", "10", "1500.0", "20", "1100.0",
      "0", "ENDSEC",
      "0", "SECTION", "2", "TABLES",
      "0", "TABLE", "2", "LTYPE", "70", "4",
      "0", "LTYPE", "2", "CONTINUOUS", "70", "0", "3", "Solid line", "72", "65", "73", "0", "40", "0.0",
      "0", "LTYPE", "2", "AXIS", "70", "0", "3", "Axis __ . __ . __", "72", "65", "73", "4", "40", "50.0",
      "49", "30.0", "49", "-8.0", "49", "4.0", "49", "-8.0",
      "0", "LTYPE", "2", "DASHED", "70", "0", "3", "Dashed __ __ __", "72", "65", "73", "2", "40", "30.0",
      "49", "20.0", "49", "-10.0",
      "0", "LTYPE", "2", "AUXILIARY", "70", "0", "3", "Auxiliary _ _ _ _", "72", "65", "73", "2", "40", "16.0",
      "49", "8.0", "49", "-8.0",
      "0", "ENDTAB",
      "0", "TABLE", "2", "LAYER", "70", "1",
      "0", "LAYER", "2", "0", "70", "0", "62", "7", "6", "CONTINUOUS",
      "0", "ENDTAB",
      "0", "TABLE", "2", "STYLE", "70", "1",
      "0", "STYLE", "2", "STANDARD", "70", "0", "40", "0.0", "41", "1.0", "50", "0.0", "71", "0",
      "42", "25.0", "3", "txt", "4", "",
      "0", "ENDTAB",
      "0", "ENDSEC",
      "0", "SECTION", "2", "ENTITIES",
      "0", "LINE", "8", "0", "6", "CONTINUOUS", "62", "7",
      "10", "10.0", "20", "20.0", "30", "0.0", "11", "300.0", "21", "400.0", "31", "0.0",
      "0", "ENDSEC",
      "0", "EOF",
  });
  EXPECT_EQ(SaveToText(writer), expected);
}

// Extents are the smallest and greatest of the corners given, whatever their order.
TEST(DxfWriter, ExtentsFromCornersInAnyOrder) {
  CDxfWriter writer;
  writer.Create();
  writer.SetExtents(0, 900, 1500, 0);  // (left, top) then (right, bottom), y upward
  std::string file = SaveToText(writer);
  EXPECT_NE(file.find(Groups({"9", "$EXTMIN", "10", "0.0", "20", "0.0"})), std::string::npos);
  EXPECT_NE(file.find(Groups({"9", "$EXTMAX", "10", "1500.0", "20", "900.0"})), std::string::npos);
  EXPECT_NE(file.find(Groups({"9", "$LIMMAX", "10", "1500.0", "20", "900.0"})), std::string::npos);
}

// ---- Entity output of each operation ----

TEST_F(DxfWriterTest, PolylineRectangleCircleArcGroups) {
  const DxfPoint open[2] = {{0, 0}, {100, 50}};
  writer.Polyline(open, 2, 0);
  writer.RectangleRc(10, 100, 60, 20);
  writer.Circle(500, 400, 10);
  writer.Arc(500, 400, 30, 0, 90);
  const std::string expected = Groups({
      "0", "POLYLINE", "8", "0", "6", "CONTINUOUS", "62", "7", "66", "1",
      "10", "0.0", "20", "0.0", "30", "0.0", "70", "0",
      "0", "VERTEX", "8", "0", "10", "0.0", "20", "0.0", "30", "0.0",
      "0", "VERTEX", "8", "0", "10", "100.0", "20", "50.0", "30", "0.0",
      "0", "SEQEND", "8", "0",
      "0", "POLYLINE", "8", "0", "6", "CONTINUOUS", "62", "7", "66", "1",
      "10", "0.0", "20", "0.0", "30", "0.0", "70", "1",
      "0", "VERTEX", "8", "0", "10", "10.0", "20", "100.0", "30", "0.0",
      "0", "VERTEX", "8", "0", "10", "10.0", "20", "20.0", "30", "0.0",
      "0", "VERTEX", "8", "0", "10", "60.0", "20", "20.0", "30", "0.0",
      "0", "VERTEX", "8", "0", "10", "60.0", "20", "100.0", "30", "0.0",
      "0", "SEQEND", "8", "0",
      "0", "CIRCLE", "8", "0", "6", "CONTINUOUS", "62", "7", "10", "500.0", "20", "400.0", "30", "0.0",
      "40", "10.0",
      "0", "ARC", "8", "0", "6", "CONTINUOUS", "62", "7", "10", "500.0", "20", "400.0", "30", "0.0",
      "40", "30.0", "50", "0.0", "51", "90.0",
  });
  EXPECT_EQ(EntitiesSection(SaveToText(writer)), expected);
}

// A polyline without points draws nothing; a null array is not read.
TEST_F(DxfWriterTest, PolylineWithoutPointsDrawsNothing) {
  const DxfPoint one[1] = {{5, 5}};
  writer.Polyline(one, 0, 1);
  writer.Polyline(nullptr, 3, 0);
  EXPECT_EQ(Drawn(), Lines{});
}

TEST_F(DxfWriterTest, TextGroupsInCp932) {
  writer.Text(100, 200, "盛土 1.5m", 0x12, 0);  // starts 5 right of x, base 8 above y
  writer.Text(100, 200, "ｶﾞ", 0x00, 1);
  const std::string expected = Groups({
      "0", "TEXT", "8", "0", "6", "CONTINUOUS", "62", "7", "10", "105.0", "20", "208.0", "30", "0.0",
      "40", "25.0", "1", "盛土 1.5m", "50", "0.0",
      // two cells: y - 25 along, x + 12 across for a turned text
      "0", "TEXT", "8", "0", "6", "CONTINUOUS", "62", "7", "10", "112.0", "20", "175.0", "30", "0.0",
      "40", "25.0", "1", "ｶﾞ", "50", "90.0",
      // centred: justification 1 about the middle of its cells, the anchor (112, 200)
      "72", "1", "11", "112.0", "21", "200.0", "31", "0.0",
  });
  EXPECT_EQ(EntitiesSection(SaveToText(writer)), expected);
}

// Control characters would split the group structure: they are written as spaces.
TEST_F(DxfWriterTest, ControlCharactersInTextBecomeSpaces) {
  writer.Text(0, 0, "a\r\nb", 0x02, 0);
  EXPECT_EQ(Drawn(), Lines{"TEXT 5,-12 a0 a  b"});
}

// A text cut inside a two-byte character keeps no lone lead byte, which a reader would join
// with the next byte (a space or the line end); whole characters stay as they are.
TEST_F(DxfWriterTest, LoneLeadByteInTextBecomesASpace) {
  writer.Text(0, 0, "ab\x82", 0x02, 0);     // cut at the end: 5 bytes, 2 cells
  writer.Text(0, 0, "\x82\n盛", 0x02, 0);   // lead byte before a control character
  EXPECT_EQ(Drawn(), (Lines{"TEXT 5,-12 a0 ab ", "TEXT 5,-12 a0   盛"}));
}

// Colour and line type apply to the entities that follow; each setter returns the previous
// value; line types 7, 10 and 16 have LTYPE entries, any other number is continuous.
TEST_F(DxfWriterTest, ColourAndLineTypeOfFollowingEntities) {
  EXPECT_EQ(writer.SetColor(1), 7);
  EXPECT_EQ(writer.SetLineType(7), 0);
  writer.Line(0, 0, 1, 1);
  EXPECT_EQ(writer.SetLineType(10), 7);
  writer.Circle(0, 0, 5);
  EXPECT_EQ(writer.SetLineType(16), 10);
  EXPECT_EQ(writer.SetColor(3), 1);
  writer.Line(0, 0, 2, 2);
  EXPECT_EQ(writer.SetLineType(99), 16);
  writer.Line(0, 0, 3, 3);
  const std::string entities = EntitiesSection(SaveToText(writer));
  const std::string heads[] = {
      Groups({"0", "LINE", "8", "0", "6", "AXIS", "62", "1"}),
      Groups({"0", "CIRCLE", "8", "0", "6", "DASHED", "62", "1"}),
      Groups({"0", "LINE", "8", "0", "6", "AUXILIARY", "62", "3"}),
      Groups({"0", "LINE", "8", "0", "6", "CONTINUOUS", "62", "3"}),
  };
  std::size_t at = 0;
  for (const std::string& head : heads) {
    std::size_t found = entities.find(head, at);
    ASSERT_NE(found, std::string::npos) << head;
    at = found + head.size();
  }
}

TEST_F(DxfWriterTest, GroundAndWaterMarks) {
  writer.GroundMark(100, 50, 80, 20);  // four strokes, tops 20 apart, 20 down to the left
  writer.GroundMark(0, 0, 0, 40);      // a zero size takes the default 80 x 20
  writer.WaterMark(500, 300, 60, 40);  // triangle tip on the line, half the height above
  EXPECT_EQ(Drawn(), (Lines{
                         "LINE 120,50 100,30", "LINE 140,50 120,30", "LINE 160,50 140,30", "LINE 180,50 160,30",
                         "LINE 20,0 0,-20", "LINE 40,0 20,-20", "LINE 60,0 40,-20", "LINE 80,0 60,-20",
                         "POLYLINE closed 500,300 470,320 530,320",
                         "LINE 480,290 520,290",  // w/3 = 20 either side, h/4 = 10 below
                         "LINE 490,280 510,280",  // w/6 = 10 either side, h/2 = 20 below
                     }));
}

// ---- Life cycle and saving ----

TEST(DxfWriter, NothingIsWrittenWithoutADrawing) {
  const std::string path = ScratchPath("never.dxf");
  CDxfWriter writer;
  writer.Line(0, 0, 10, 10);  // before Create: ignored
  EXPECT_FALSE(writer.Save(path));
  EXPECT_FALSE(FileExists(path));
  {
    CDxfWriter unsaved;
    unsaved.Create();
    unsaved.Line(0, 0, 10, 10);
  }  // destroyed without Save
  EXPECT_FALSE(FileExists(path));
}

// One writer makes several drawings in turn; Save ends each one.
TEST(DxfWriter, SaveEndsTheDrawingAndCreateStartsAnew) {
  CDxfWriter writer;
  writer.Create();
  writer.Line(0, 0, 10, 10);
  EXPECT_EQ(Entities(SaveToText(writer)), Lines{"LINE 0,0 10,10"});
  EXPECT_FALSE(writer.HasDrawing());
  const std::string path = ScratchPath("second.dxf");
  writer.Circle(1, 1, 1);  // after Save: ignored
  EXPECT_FALSE(writer.Save(path));
  writer.Create();
  EXPECT_EQ(writer.SetColor(2), 7);  // a new drawing starts with the defaults
  writer.Circle(1, 2, 3);
  EXPECT_EQ(Entities(SaveToText(writer)), Lines{"CIRCLE 1,2 3"});
}

TEST(DxfWriter, SaveReportsFailureAndLeavesNoTemporaryFile) {
  const std::string folder = ScratchPath("missing_folder");
  const std::string path = JoinPath(folder, "fig.dxf");
  CDxfWriter writer;
  writer.Create();
  writer.Line(0, 0, 1, 1);
  std::string reason;
  EXPECT_FALSE(writer.Save(path, &reason));
  EXPECT_EQ(reason.find("フォルダが見つかりません"), 0u) << Cp932ToUtf8(reason);
  EXPECT_FALSE(FileExists(path));
  EXPECT_TRUE(TempFilesBeside(path).empty());
}

// A drawing that cannot be written (a full disk, a read-only folder, a write stopping
// midway) leaves the older drawing byte for byte and says why.
TEST(DxfWriter, AFailedSaveKeepsTheOlderDrawingAndNamesTheCause) {
  const std::string path = ScratchPath("kept.dxf");
  ASSERT_TRUE(WriteFile(path, "older drawing"));
  for (test::WriteFailureCase& c : test::WriteFailureCases(200)) {
    SCOPED_TRACE(c.what);
    CDxfWriter writer;
    writer.Create();
    writer.Line(0, 0, 1, 1);
    std::string reason;
    {
      test::ScopedWriteHooks fault(c.hooks);
      EXPECT_FALSE(writer.Save(path, &reason));
    }
    EXPECT_NE(reason.find(c.cause), std::string::npos) << Cp932ToUtf8(reason);
    std::string bytes;
    ASSERT_TRUE(ReadFile(path, bytes));
    EXPECT_EQ(bytes, "older drawing");
    EXPECT_TRUE(TempFilesBeside(path).empty());
  }
  RemoveFile(path);
}

TEST(DxfWriter, SaveReplacesAnOldFileWithCrLfLines) {
  const std::string path = ScratchPath("old.dxf");
  ASSERT_TRUE(WriteFile(path, "old contents"));
  CDxfWriter writer;
  writer.Create();
  writer.Text(0, 0, "ab", 0, 0);
  ASSERT_TRUE(writer.Save(path));
  std::string bytes;
  ASSERT_TRUE(ReadFile(path, bytes));
  EXPECT_EQ(bytes.compare(0, 9, "  0\r\nSECT"), 0);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\n') {
      ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
    }
  }
  EXPECT_TRUE(TempFilesBeside(path).empty());
  RemoveFile(path);
}

// ---- Widths ----

// Every printable ASCII character and every half-width katakana but the ra-row, against the
// full-width forms written out by hand (note the quotes, back quote, yen sign, wave dash,
// minus sign and the separate sound marks).
TEST(DxfWriterWidth, FullWidthTable) {
  std::string ascii;
  for (int c = 0x20; c <= 0x7E; ++c) ascii.push_back(static_cast<char>(c));
  EXPECT_EQ(Cp932ToUtf8(CDxfWriter::ToFullWidth(ascii)),
            reinterpret_cast<const char*>(
                u8"　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
                u8"＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿"
                u8"‘ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝～"));
  std::string kana;
  for (int c = 0xA1; c <= 0xDF; ++c) kana.push_back(static_cast<char>(c));
  EXPECT_EQ(Cp932ToUtf8(CDxfWriter::ToFullWidth(kana)),
            reinterpret_cast<const char*>(
                u8"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテト"
                u8"ナニヌネノハヒフヘホマミムメモヤユヨﾗﾘﾙﾚﾛワン゛゜"));
}

TEST(DxfWriterWidth, TextWidthInCells) {
  struct Case { const char* text; int cells; const char* why; };
  const Case cases[] = {
      {"", 0, "empty"},
      {"abc", 3, "three ASCII letters"},
      {"ｶﾞ", 2, "the sound mark is a cell of its own"},
      {"ﾗ", 0, "a lone ra-row character stays one byte: half a cell"},
      {"盛ﾗ", 1, "one full-width character and one unconverted byte: 3 bytes"},
      {"ﾗﾘ", 1, "two unconverted bytes"},
      {"1,250", 5, "digits and comma"},
      {"Ｄ13@250", 7, "a full-width letter stays as it is"},
      {"\x81", 0, "a lead byte cut off at the end counts one byte"},
  };
  for (const Case& c : cases) EXPECT_EQ(CDxfWriter::TextWidth(c.text), c.cells) << c.why;
  // Two-byte characters are never looked up: the trail byte 0x5C of "ソ" is no backslash.
  EXPECT_EQ(CDxfWriter::ToFullWidth("ソ"), "ソ");
}

// ---- Text placement ----

// "ab" is two cells, w = 50, at (1000, 500).
TEST_F(DxfWriterTest, TextPlacementByFlags) {
  struct Case { int flags; int turned; DxfPoint origin; DxfPoint end; };
  const Case cases[] = {
      {0x00, 0, {975, 488}, {1025, 488}},   // centred: x - 25, y - 12
      {0x01, 0, {945, 488}, {995, 488}},    // ends 5 left of x
      {0x02, 0, {1005, 488}, {1055, 488}},  // starts 5 right of x
      {0x04, 0, {935, 488}, {985, 488}},    // ends 15 left
      {0x08, 0, {1015, 488}, {1065, 488}},  // starts 15 right
      {0x03, 0, {0, 488}, {50, 488}},       // no such alignment: x 0
      {0x10, 0, {975, 508}, {1025, 508}},   // base 8 above y
      {0x20, 0, {975, 467}, {1025, 467}},   // top 8 below y: y - 33
      {0x30, 0, {975, 0}, {1025, 0}},       // no such alignment: y 0
      // turned: along y, across x with the signs reversed
      {0x00, 1, {1012, 475}, {1012, 525}},
      {0x11, 1, {992, 445}, {992, 495}},
      {0x22, 1, {1033, 505}, {1033, 555}},
      {0x18, 1, {992, 515}, {992, 565}},
  };
  Lines expected;
  for (const Case& c : cases) {
    DxfPoint end = writer.Text(1000, 500, "ab", c.flags, c.turned);
    EXPECT_EQ(end, c.end) << std::hex << c.flags << " turned " << c.turned;
    expected.push_back("TEXT " + std::to_string(c.origin.x) + "," + std::to_string(c.origin.y) +
                       (c.turned ? " a90" : " a0") + " ab");
  }
  EXPECT_EQ(Drawn(), expected);
}

// A centred text and one that ends before its anchor carry their justification (group 72:
// 1 centred, 2 right) and the alignment point (11, 21) in the middle or at the end of their
// cells on the base line, so a reader with narrower glyphs keeps them centred or ending
// there; a text that starts after its anchor is left-aligned and carries neither.
TEST(DxfWriter, CentredAndRightAlignedTextsCarryTheirAlignmentPoint) {
  struct Case {
    const char* text;
    int flags, turned;
    const char* justify;  // "" none
    const char* x;
    const char* y;
  } const cases[] = {
      {"ab", 0x00, 0, "1", "1000.0", "488.0"},   // cells 975 .. 1025
      {"abc", 0x00, 0, "1", "1000.5", "488.0"},  // cells 963 .. 1038
      {"ab", 0x01, 0, "2", "995.0", "488.0"},
      {"ab", 0x14, 0, "2", "985.0", "508.0"},
      {"ab", 0x02, 0, "", "", ""},
      {"ab", 0x28, 0, "", "", ""},
      {"ab", 0x00, 1, "1", "1012.0", "500.0"},   // turned: cells 475 .. 525 along y
      {"ab", 0x11, 1, "2", "992.0", "495.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.flags) + " turned " + std::to_string(c.turned));
    CDxfWriter w;
    w.Create();
    w.SetExtents(0, 0, 1500, 1100);
    w.Text(1000, 500, c.text, c.flags, c.turned);
    const std::string section = EntitiesSection(SaveToText(w));
    // The groups after the angle, each "code value".
    const std::size_t angle = section.find(" 50\r\n");
    ASSERT_NE(angle, std::string::npos);
    std::string after;
    std::size_t at = section.find("\r\n", section.find("\r\n", angle + 2) + 2) + 2;
    while (at < section.size()) {
      const std::size_t codeEnd = section.find("\r\n", at), valueEnd = section.find("\r\n", codeEnd + 2);
      if (valueEnd == std::string::npos) break;
      const std::string code = section.substr(at, codeEnd - at), value = section.substr(codeEnd + 2, valueEnd - codeEnd - 2);
      if (code.find_first_not_of(' ') != std::string::npos && code.substr(code.find_first_not_of(' ')) == "0") break;
      after += code.substr(code.find_first_not_of(' ')) + "=" + value + " ";
      at = valueEnd + 2;
    }
    const std::string expected =
        *c.justify ? std::string("72=") + c.justify + " 11=" + c.x + " 21=" + c.y + " 31=0.0 " : std::string();
    EXPECT_EQ(after, expected);
  }
}

TEST_F(DxfWriterTest, EmptyTextReturnsItsOrigin) {
  EXPECT_EQ(writer.Text(300, 200, "", 0, 0), (DxfPoint{300, 188}));
  EXPECT_EQ(Drawn(), Lines{});
}

// Full-width and half-width texts are measured in cells: "盛土" is 50 wide, "ﾗﾗﾗ" 25.
TEST_F(DxfWriterTest, TextWidthDecidesPlacement) {
  EXPECT_EQ(writer.Text(100, 0, "盛土", 0x01, 0), (DxfPoint{95, -12}));   // 100 - 50 - 5 = 45
  EXPECT_EQ(writer.Text(100, 0, "ﾗﾗﾗ", 0x00, 0), (DxfPoint{113, -12}));  // 100 - 12 = 88
  EXPECT_EQ(Drawn(), (Lines{"TEXT 45,-12 a0 " + std::string("盛土"), "TEXT 88,-12 a0 ﾗﾗﾗ"}));
}

TEST_F(DxfWriterTest, SegmentTextAnchors) {
  writer.SegmentText(100, 0, 300, 0, "a", 0x000, -1);  // middle (200, 0)
  writer.SegmentText(300, 0, 100, 0, "a", 0x100, -1);  // left end (100, 0)
  writer.SegmentText(100, 0, 300, 0, "a", 0x200, -1);  // right end (300, 0)
  writer.SegmentText(50, 400, 50, 100, "a", 0x000, -1);  // vertical: middle (50, 250), turned
  writer.SegmentText(50, 400, 50, 100, "a", 0x100, -1);  // lower end (50, 100)
  writer.SegmentText(50, 400, 50, 100, "a", 0x200, -1);  // upper end (50, 400)
  writer.SegmentText(0, 0, 100, 100, "a", 0x200, -1);    // oblique: first end, horizontal
  writer.SegmentText(7, 7, 7, 7, "a", 0x000, -1);        // a point: the point, horizontal
  writer.SegmentText(50, 400, 50, 100, "a", 0x000, 0);   // turn forced off
  writer.SegmentText(100, 0, 300, 0, "a", 0x000, 1);     // turn forced on
  EXPECT_EQ(Drawn(), (Lines{
                         "TEXT 188,-12 a0 a", "TEXT 88,-12 a0 a", "TEXT 288,-12 a0 a",
                         "TEXT 62,238 a90 a", "TEXT 62,88 a90 a", "TEXT 62,388 a90 a",
                         "TEXT -12,-12 a0 a", "TEXT -5,-5 a0 a",
                         "TEXT 38,238 a0 a", "TEXT 212,-12 a90 a",
                     }));
}

// ---- Dimensions ----

// Above the points (0, 100) and (300, 120), no reference: the line lies offset 50 above the
// higher point, y 170; extension lines from 6 off each point to 10 past the line; the
// text "300" (75 wide) fits, so the arrows point outward from inside.
TEST_F(DxfWriterTest, DimensionAboveWithTextInside) {
  DxfPoint end = writer.Dimension(0x0010, 50, "300", 0, 100, 300, 120, 0, 0);
  EXPECT_EQ(end, (DxfPoint{188, 178}));
  EXPECT_EQ(Drawn(), (Lines{
                         "LINE 0,106 0,180", "LINE 300,126 300,180", "LINE 0,170 300,170",
                         "LINE 15,175 0,170", "LINE 15,165 0,170",
                         "LINE 285,175 300,170", "LINE 285,165 300,170",
                         "TEXT 113,178 a0 300",  // middle 150 - 37, 8 above the line
                     }));
}

// A span of 29 is below the least span 30 that keeps a text inside: arrows point inward
// from beyond the ends and the line runs 20 past both extension lines.
TEST_F(DxfWriterTest, ShortSpanPutsTheTextOutside) {
  writer.Dimension(0x1010, 40, "5", 100, 500, 129, 480, 0, 0);
  EXPECT_EQ(Drawn(), (Lines{
                         "LINE 100,494 100,430", "LINE 129,474 129,430",  // level 480 - 40 = 440
                         "LINE 100,440 129,440", "LINE 80,440 149,440",
                         "LINE 85,445 100,440", "LINE 85,435 100,440",
                         "LINE 144,445 129,440", "LINE 144,435 129,440",
                         "TEXT 102,448 a0 5",  // middle (100 + 129) / 2 = 114, minus 12
                     }));
}

// Alignment 8 always puts the text outside, and the extended line grows on the right by the
// text's length (4 cells = 100).  Reference y 0 means "no reference".
TEST_F(DxfWriterTest, AlignmentEightExtendsTheLineByTheText) {
  writer.Dimension(0x0218, 30, "1234", 400, 0, 0, 0, 0, 0);
  EXPECT_EQ(Drawn(), (Lines{
                         "LINE 0,6 0,40", "LINE 400,6 400,40", "LINE 0,30 400,30", "LINE -20,30 520,30",
                         "LINE -15,35 0,30", "LINE -15,25 0,30", "LINE 415,35 400,30", "LINE 415,25 400,30",
                         "TEXT 415,38 a0 1234",  // right end + 15, 8 above
                     }));
}

// Alignment 4 grows the extended line on the left instead.
TEST_F(DxfWriterTest, AlignmentFourExtendsTheLineToTheLeft) {
  writer.Dimension(0x1124, 30, "12", 0, 0, 400, 0, 0, 0);
  const Lines drawn = Drawn();
  ASSERT_EQ(drawn.size(), 9u);
  EXPECT_EQ(drawn[3], "LINE -70,-30 420,-30");   // 0 - 20 - 50
  EXPECT_EQ(drawn[8], "TEXT -65,-63 a0 12");     // left end - 50 - 15, 33 below
}

// A vertical dimension to the left: x and y change roles and the text is turned.
TEST_F(DxfWriterTest, DimensionLeftOfThePoints) {
  DxfPoint end = writer.Dimension(0x2010, 30, "300", 120, 300, 100, 0, 0, 0);
  EXPECT_EQ(end, (DxfPoint{62, 188}));
  EXPECT_EQ(Drawn(), (Lines{
                         "LINE 94,0 60,0", "LINE 114,300 60,300", "LINE 70,0 70,300",  // level 100 - 30
                         "LINE 75,15 70,0", "LINE 65,15 70,0", "LINE 75,285 70,300", "LINE 65,285 70,300",
                         "TEXT 62,113 a90 300",  // 8 left of the line, centred on y 150
                     }));
}

// To the right with a reference x: the line lies offset beyond the reference.
TEST_F(DxfWriterTest, DimensionRightOfAReference) {
  writer.Dimension(0x4020, 40, "200", 100, 0, 100, 200, 500, 0);
  const Lines drawn = Drawn();
  ASSERT_EQ(drawn.size(), 8u);
  EXPECT_EQ(drawn[0], "LINE 106,0 550,0");
  EXPECT_EQ(drawn[2], "LINE 540,0 540,200");
  EXPECT_EQ(drawn[7], "TEXT 573,63 a90 200");  // 33 right of the line, 100 - 37
}

// A text longer than its span never stands on its extension lines: centred over the span it
// would, so it goes beyond the end of the dimension line (15 past it, as alignment 8 puts a
// text), and the line runs on under it; a text that fits stays where its flags put it.
TEST_F(DxfWriterTest, TextLongerThanItsSpanGoesBeyondTheEnd) {
  const DxfPoint end = writer.Dimension(0x1010, 100, "450", 0, 0, 37, 0, 0, 0);
  EXPECT_EQ(Drawn(), (Lines{
                         "LINE 0,-6 0,-110", "LINE 37,-6 37,-110", "LINE 0,-100 37,-100", "LINE -20,-100 57,-100",
                         "LINE -15,-95 0,-100", "LINE -15,-105 0,-100", "LINE 52,-95 37,-100", "LINE 52,-105 37,-100",
                         "LINE 57,-100 127,-100",  // on to the text's end, 37 + 15 + 75
                         "TEXT 52,-92 a0 450",     // 8 above the line
                     }));
  EXPECT_EQ(end, (DxfPoint{127, -92}));
  // A vertical dimension: beyond its upper end, turned, right of the line as its flags say.
  writer.Create();
  writer.Dimension(0x4020, 50, "1200", 0, 0, 0, 40, 0, 0);
  EXPECT_EQ(Drawn().back(), "TEXT 83,55 a90 1200");  // 50 + 33; 40 + 15
  writer.Create();
  writer.Dimension(0x1010, 100, "45", 0, 0, 60, 0, 0, 0);
  EXPECT_EQ(Drawn().back(), "TEXT 5,-92 a0 45");  // fits: 8 above the line, centred
}

// A text's own spot taken by something drawn before (here a line across it) makes it look
// for the next clear spot: beyond the end of the dimension line.
TEST_F(DxfWriterTest, DimensionTextAvoidsWhatIsDrawnAlready) {
  writer.Line(150, -95, 150, -60);  // through the spot of the text "300" of the line below
  writer.Dimension(0x1010, 100, "300", 0, 0, 300, 0, 0, 0);
  const Lines drawn = Drawn();
  EXPECT_EQ(drawn.back(), "TEXT 315,-92 a0 300");
  EXPECT_EQ(drawn[drawn.size() - 2], "LINE 300,-100 390,-100");  // the line runs on under it
  // IsClear and TextBox: the box of a text, and what crosses it.
  const CDxfWriter::Box box = CDxfWriter::TextBox(0, 0, "12", 0x10, 0);
  EXPECT_EQ(box.x0, -25);
  EXPECT_EQ(box.y0, 8);
  EXPECT_EQ(box.x1, 25);
  EXPECT_EQ(box.y1, 33);
  writer.Create();
  EXPECT_TRUE(writer.IsClear(box));
  writer.Line(-40, 8, 40, 8);  // along its lower edge: touching is clear
  EXPECT_TRUE(writer.IsClear(box));
  writer.Circle(0, 20, 5);  // inside it
  EXPECT_FALSE(writer.IsClear(box));
  writer.Create();
  writer.Text(20, 10, "x", 0x10, 0);  // a text overlapping it
  EXPECT_FALSE(writer.IsClear(box));
  // TextAtClearSpot takes the first clear spot, else the first.
  writer.Create();
  writer.Line(0, 0, 0, 100);
  const CDxfWriter::TextSpot spots[2] = {{0, 50, 0, 0}, {10, 50, 2, 0}};
  int chosen = -1;
  writer.TextAtClearSpot(spots, 2, "7", &chosen);
  EXPECT_EQ(chosen, 1);
  writer.Create();
  writer.Line(-100, 50, 100, 50);
  writer.TextAtClearSpot(spots, 2, "7", &chosen);
  EXPECT_EQ(chosen, 0);
  // Given a room, the first spot whose box grown by it is clear comes first: a line 3 past the
  // first spot's box leaves it clear but not 5 clear; where no spot is 5 clear, the first clear.
  const CDxfWriter::TextSpot apart[2] = {{0, 50, 0, 0}, {200, 50, 0, 0}};
  const CDxfWriter::Box first = CDxfWriter::TextBox(0, 50, "7", 0, 0);
  struct RoomCase {
    bool secondCramped;
    int room, chosen;
  };
  for (const RoomCase& c : {RoomCase{false, 0, 0}, RoomCase{false, 5, 1}, RoomCase{true, 5, 0}}) {
    writer.Create();
    writer.Line(first.x1 + 3, 0, first.x1 + 3, 100);
    if (c.secondCramped) writer.Line(first.x1 + 203, 0, first.x1 + 203, 100);
    EXPECT_TRUE(writer.IsTextClear(apart[0], "7", 0));
    EXPECT_FALSE(writer.IsTextClear(apart[0], "7", 5));
    writer.TextAtClearSpot(apart, 2, "7", &chosen, c.room);
    EXPECT_EQ(chosen, c.chosen) << c.room << " " << c.secondCramped;
  }
}

// ---- Dimension chains ----

// Three spans of 20, each too short for its one-cell text: an arrow at the outer start, dots
// at the two inner joints, an arrow at the outer end (end styles 1, 2, 3).  The lines come
// first, then the texts (in the chain's order), none of which fits over its span: the first
// goes beyond the start of the chain, the last beyond its end (the line runs on under each),
// the middle one, with neither end free, below the line (its outer side), 13 clear of it.
TEST_F(DxfWriterTest, ChainOfShortSpans) {
  DxfPoint points[4] = {{0, 0}, {20, 0}, {40, 0}, {60, 0}};
  std::string texts[3] = {"1", "2", "3"};
  writer.DimensionChain(0x1010, 50, texts, points, 4);
  EXPECT_EQ(Drawn(), (Lines{
                         // span 0: level -50, style 1
                         "LINE 0,-6 0,-60", "LINE 20,-6 20,-60", "LINE 0,-50 20,-50", "LINE -20,-50 40,-50",
                         "LINE -15,-45 0,-50", "LINE -15,-55 0,-50",
                         // span 1: style 2, a dot at its start
                         "LINE 20,-6 20,-60", "LINE 40,-6 40,-60", "LINE 20,-50 40,-50", "LINE 0,-50 60,-50",
                         "CIRCLE 20,-50 5",
                         // span 2: style 3, a dot at its start and an arrow at its end
                         "LINE 40,-6 40,-60", "LINE 60,-6 60,-60", "LINE 40,-50 60,-50", "LINE 20,-50 80,-50",
                         "CIRCLE 40,-50 5", "LINE 75,-45 60,-50", "LINE 75,-55 60,-50",
                         "LINE -40,-50 -20,-50", "LINE 80,-50 100,-50",  // the line under the texts
                         "TEXT -40,-42 a0 1",   // ends 15 before the start
                         "TEXT 18,-88 a0 2",    // -50 - 13 - 25
                         "TEXT 75,-42 a0 3",    // starts 15 after the end
                     }));
}

// All spans share the level of the outermost point (the highest for a chain above).
TEST_F(DxfWriterTest, ChainSharesTheOutermostLevel) {
  DxfPoint points[3] = {{0, 100}, {200, 150}, {400, 120}};
  std::string texts[2] = {"200", "200"};
  writer.DimensionChain(0x0010, 30, texts, points, 3);
  EXPECT_EQ(Drawn(), (Lines{
                         "LINE 0,106 0,190", "LINE 200,156 200,190", "LINE 0,180 200,180",
                         "LINE 15,185 0,180", "LINE 15,175 0,180", "LINE 185,185 200,180", "LINE 185,175 200,180",
                         "LINE 200,156 200,190", "LINE 400,126 400,190", "LINE 200,180 400,180",
                         "LINE 215,185 200,180", "LINE 215,175 200,180", "LINE 385,185 400,180", "LINE 385,175 400,180",
                         "TEXT 63,188 a0 200", "TEXT 263,188 a0 200",
                     }));
}

// A chain given from top to bottom is drawn from the bottom up, and the caller's arrays come
// back reversed.  The leftmost point's x 0 counts as "no reference": every span takes its
// own points.
TEST_F(DxfWriterTest, ChainFromTopToBottomIsReversed) {
  DxfPoint points[3] = {{0, 300}, {10, 100}, {0, 0}};
  std::string texts[2] = {"upper", "lower"};
  writer.DimensionChain(0x2000, 30, texts, points, 3);
  EXPECT_EQ(points[0], (DxfPoint{0, 0}));
  EXPECT_EQ(points[2], (DxfPoint{0, 300}));
  EXPECT_EQ(texts[0], "lower");
  EXPECT_EQ(texts[1], "upper");
  const Lines drawn = Drawn();
  // span 0: "lower" (125) is longer than 100: outside, an arrow at its start only (6 lines);
  // span 1 fits (7 lines).  Flags without a side centre a text on the dimension line itself,
  // so neither text has a clear spot of its own: "lower" goes beyond the chain's start,
  // "upper" beyond its end, both left of the line (the outer side), the line run on under
  // each.
  ASSERT_EQ(drawn.size(), 17u);
  EXPECT_EQ(drawn[2], "LINE -30,0 -30,100");    // min(0, 10) - 30
  EXPECT_EQ(drawn[8], "LINE -30,100 -30,300");  // min(10, 0) - 30
  EXPECT_EQ(drawn[13], "LINE -30,-140 -30,-20");
  EXPECT_EQ(drawn[14], "LINE -30,300 -30,440");
  EXPECT_EQ(drawn[15], "TEXT -38,-140 a90 lower");  // ends 15 below the start, 8 left of the line
  EXPECT_EQ(drawn[16], "TEXT -38,315 a90 upper");   // starts 15 above the end
}

// A chain of one span is drawn as a single dimension: arrows at both ends.
TEST_F(DxfWriterTest, ChainOfOneSpanHasBothArrows) {
  DxfPoint points[2] = {{0, 0}, {20, 0}};
  std::string texts[1] = {"12"};
  writer.DimensionChain(0x1010, 50, texts, points, 2);
  const Lines drawn = Drawn();
  ASSERT_EQ(drawn.size(), 10u);  // with the line run on under the text beyond the end
  EXPECT_EQ(drawn[4], "LINE -15,-45 0,-50");
  EXPECT_EQ(drawn[6], "LINE 35,-45 20,-50");
  EXPECT_EQ(drawn[9], "TEXT 35,-42 a0 12");
}

// A middle span whose text fits ends the run of dots: style 0 again; the last span then has
// arrows at both ends even when short after a style-0 span.
TEST_F(DxfWriterTest, ChainEndStylesAfterAFittingSpan) {
  DxfPoint points[4] = {{0, 0}, {20, 0}, {220, 0}, {240, 0}};
  std::string texts[3] = {"1", "200", "1"};
  writer.DimensionChain(0x1010, 50, texts, points, 4);
  const Lines drawn = Drawn();
  // span 0 style 1 (6 lines), span 1 style 0 (7), span 2 outside after 0: style 0 (8); the
  // texts: "200" on its spot, the short ones beyond the chain's start and end
  ASSERT_EQ(drawn.size(), 26u);
  EXPECT_EQ(drawn[9], "LINE 35,-45 20,-50");     // span 1 arrow at its start, inside
  EXPECT_EQ(drawn[17], "LINE 205,-45 220,-50");  // span 2 arrows from outside
  EXPECT_EQ(drawn[19], "LINE 255,-45 240,-50");
  EXPECT_EQ(drawn[21], "LINE -40,-50 -20,-50");
  EXPECT_EQ(drawn[22], "LINE 260,-50 280,-50");
  EXPECT_EQ(drawn[23], "TEXT -40,-42 a0 1");
  EXPECT_EQ(drawn[24], "TEXT 83,-42 a0 200");  // centred on 120
  EXPECT_EQ(drawn[25], "TEXT 255,-42 a0 1");
}

// Two short spans side by side drawn as separate dimensions on one line (20 to 40, then 0 to
// 20): each puts its heads beyond its ends, so at the joint 20 the second span's head would
// lie over the first span pointing right while the first span's head lies over the second
// pointing left, the two crossing.  The second takes a dot there instead, as a chain does.
TEST_F(DxfWriterTest, ShortSpansOfSeparateDimensionsMeetAtADot) {
  writer.Dimension(0x1010, 50, "2", 20, 0, 40, 0, 0, 0);
  writer.Dimension(0x1010, 50, "1", 0, 0, 20, 0, 0, 0);
  const Lines drawn = Drawn();
  auto has = [&](const char* e) { return std::count(drawn.begin(), drawn.end(), e) > 0; };
  // The first span's heads: at 20 from the left, at 40 from the right.
  EXPECT_TRUE(has("LINE 5,-45 20,-50"));
  EXPECT_TRUE(has("LINE 55,-45 40,-50"));
  // The second span: its head at 0 from the left, none from the right at 20 (it would run
  // over 20 .. 35, the first span), a dot at the joint.
  EXPECT_TRUE(has("LINE -15,-45 0,-50"));
  EXPECT_FALSE(has("LINE 35,-45 20,-50"));
  EXPECT_FALSE(has("LINE 35,-55 20,-50"));
  EXPECT_TRUE(has("CIRCLE 20,-50 5"));
  // Spans long enough for their heads meet tip to tip as ever (-->|<--), and a head on
  // another line is not a joint.
  writer.Create();
  writer.Dimension(0x1010, 50, "100", 0, 0, 100, 0, 0, 0);
  writer.Dimension(0x1010, 50, "100", 100, 0, 200, 0, 0, 0);
  writer.Dimension(0x1010, 50, "1", 200, 0, 220, 0, 0, 0);
  writer.Dimension(0x1010, 80, "1", 220, 0, 240, 0, 0, 0);
  const Lines more = Drawn();
  for (const char* e : {"LINE 85,-45 100,-50", "LINE 115,-45 100,-50", "LINE 235,-45 220,-50", "LINE 205,-75 220,-80"})
    EXPECT_EQ(std::count(more.begin(), more.end(), e), 1) << e;
  EXPECT_EQ(std::count_if(more.begin(), more.end(), [](const std::string& e) { return e.rfind("CIRCLE", 0) == 0; }), 0);
}

TEST_F(DxfWriterTest, ChainWithTooFewPointsDrawsNothing) {
  DxfPoint points[1] = {{0, 0}};
  std::string texts[1] = {"x"};
  writer.DimensionChain(0x1010, 50, texts, points, 1);
  writer.DimensionChain(0x1010, 50, texts, nullptr, 3);
  EXPECT_EQ(Drawn(), Lines{});
}

// ---- Numbers ----

TEST(DxfWriterNumbers, NudgeDecidesExactHalves) {
  EXPECT_EQ(CDxfWriter::Format0(2.5), "3");
  EXPECT_EQ(CDxfWriter::Format0(-2.5), "-3");
  EXPECT_EQ(CDxfWriter::Format0(1250.0), "1250");
  EXPECT_EQ(CDxfWriter::FormatNumber("%4.2lf", 0.125), "0.13");
  EXPECT_EQ(CDxfWriter::FormatNumber("%.1lf kN", -0.05), "-0.1 kN");
  EXPECT_DOUBLE_EQ(CDxfWriter::NudgeValue(0.0), 1e-10);
  EXPECT_DOUBLE_EQ(CDxfWriter::NudgeValue(-1.0), -1.0 - 1e-10);
}

TEST(DxfWriterNumbers, ReverseInPlace) {
  DxfPoint points[3] = {{1, 1}, {2, 2}, {3, 3}};
  CDxfWriter::ReversePoints(points, 3);
  EXPECT_EQ(points[0], (DxfPoint{3, 3}));
  EXPECT_EQ(points[2], (DxfPoint{1, 1}));
  std::string one[1] = {"a"};
  CDxfWriter::ReverseTexts(one, 1);
  EXPECT_EQ(one[0], "a");
}

// Bytes that start no CP932 character become "?" so every text decodes: a lone 0x80, 0xA0
// or 0xFD, a lead byte before a byte that cannot follow it (0x82 0x30), and a lead byte whose
// pair names no character (0x85 0x40, an unassigned row); a valid pair and a half-width
// katakana stay.
TEST_F(DxfWriterTest, BytesThatStartNoCharacterBecomeQuestionMarks) {
  writer.Text(0, 0, "a\x80" "b\xA0" "c\xFD", 0x02, 0);
  writer.Text(0, 0, "\x82\x30" "\x85\x40" "\xB1" "盛", 0x02, 0);
  const Lines drawn = Drawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0], "TEXT 5,-12 a0 a?b?c?");
  EXPECT_EQ(drawn[1], "TEXT 5,-12 a0 ?0?@\xB1盛");
}

// The extents given are widened to entities that reach beyond them, and only then.
TEST_F(DxfWriterTest, ExtentsWidenToEntitiesOutsideTheArea) {
  writer.Line(-100, 50, 1600, 50);
  writer.Circle(700, 1150, 10);
  const std::string file = SaveToText(writer);
  EXPECT_NE(file.find("$EXTMIN\r\n 10\r\n-100.0\r\n 20\r\n0.0\r\n"), std::string::npos);
  EXPECT_NE(file.find("$EXTMAX\r\n 10\r\n1600.0\r\n 20\r\n1160.0\r\n"), std::string::npos);
}
