// Reading the figures: DXF drawings in our writer's subset (hand-written bytes and the
// writer's own output), unknown entities skipped, damaged files read up to the damage, and
// the bitmap header.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "draw/DxfDocument.h"
#include "model/TestFolder.h"
#include "platform/core/Files.h"
#include "viewer/core/DxfReader.h"
#include "viewer/core/Figures.h"

namespace vek::view {
namespace {

std::string G(int code, const std::string& value) {
  std::string c = std::to_string(code);
  return std::string(3 - c.size(), ' ') + c + "\r\n" + value + "\r\n";
}

std::string Entity(const char* kind, const char* lt = "CONTINUOUS", int color = 7) {
  return G(0, kind) + G(8, "0") + G(6, lt) + G(62, std::to_string(color));
}

const std::string kHeader = G(0, "SECTION") + G(2, "HEADER") + G(9, "$ACADVER") + G(1, "AC1009") + G(9, "$EXTMIN") +
                            G(10, "0.0") + G(20, "0.0") + G(30, "0.0") + G(9, "$EXTMAX") + G(10, "1500.0") +
                            G(20, "1100.0") + G(30, "0.0") + G(0, "ENDSEC");

TEST(DxfReader, ReadsEveryEntityOfTheSubsetAndSkipsOthers) {
  const std::string entities =
      Entity("LINE", "AXIS", 1) + G(10, "1.0") + G(20, "2.0") + G(30, "0.0") + G(11, "3.0") + G(21, "4.0") + G(31, "0.0") +
      Entity("POLYLINE") + G(66, "1") + G(10, "0.0") + G(20, "0.0") + G(30, "0.0") + G(70, "1") + G(0, "VERTEX") +
      G(8, "0") + G(10, "10.0") + G(20, "20.0") + G(30, "0.0") + G(0, "VERTEX") + G(8, "0") + G(10, "30.0") +
      G(20, "40.0") + G(30, "0.0") + G(0, "SEQEND") + G(8, "0") +
      G(0, "SPLINE") + G(8, "0") + G(10, "9.0") + G(20, "9.0") +  // not ours: skipped
      Entity("CIRCLE", "CONTINUOUS", 5) + G(10, "50.0") + G(20, "60.0") + G(30, "0.0") + G(40, "7.5") +
      Entity("ARC", "DASHED") + G(10, "5.0") + G(20, "6.0") + G(30, "0.0") + G(40, "2.0") + G(50, "90.0") + G(51, "180.0") +
      Entity("TEXT") + G(10, "100.0") + G(20, "200.0") + G(30, "0.0") + G(40, "25.0") + G(1, "内空幅 3500") + G(50, "90.0");
  const DxfDrawing d = ReadDxf(kHeader + G(0, "SECTION") + G(2, "ENTITIES") + entities + G(0, "ENDSEC") + G(0, "EOF"));
  ASSERT_TRUE(d.hasExtents);
  EXPECT_DOUBLE_EQ(d.maxX, 1500);
  EXPECT_DOUBLE_EQ(d.maxY, 1100);
  ASSERT_EQ(d.entities.size(), 5u);
  const DxfEntity& line = d.entities[0];
  EXPECT_EQ(line.kind, DxfKind::Line);
  EXPECT_EQ(line.lineType, "AXIS");
  EXPECT_EQ(line.color, 1);
  EXPECT_DOUBLE_EQ(line.points[1].y, 4.0);
  const DxfEntity& poly = d.entities[1];
  EXPECT_EQ(poly.kind, DxfKind::Polyline);
  EXPECT_TRUE(poly.closed);
  ASSERT_EQ(poly.points.size(), 2u);  // the polyline's own dummy point is not a vertex
  EXPECT_DOUBLE_EQ(poly.points[1].x, 30.0);
  EXPECT_EQ(d.entities[2].kind, DxfKind::Circle);
  EXPECT_DOUBLE_EQ(d.entities[2].radius, 7.5);
  EXPECT_DOUBLE_EQ(d.entities[3].start, 90.0);
  EXPECT_DOUBLE_EQ(d.entities[3].end, 180.0);
  EXPECT_EQ(d.entities[4].text, "内空幅 3500");
  EXPECT_DOUBLE_EQ(d.entities[4].height, 25.0);
  EXPECT_DOUBLE_EQ(d.entities[4].angle, 90.0);
}

TEST(DxfReader, ReadsWhatOurWriterWrites) {
  DxfDocument doc;
  doc.AddExtentPoint(0, 0);
  doc.AddExtentPoint(1500, 1100);
  doc.SetLineType(kLineTypeAxis);
  doc.AddLine(10, 20, 30, 40);
  doc.SetLineType(0);
  const double xs[] = {0, 100, 100}, ys[] = {0, 0, 50};
  doc.AddPolyline(xs, ys, 3, false);
  doc.AddArc(1, 2, 3, 0, 270);
  doc.AddText(5, 6, "Ｈ=1.5", 25, 0);
  const DxfDrawing d = ReadDxf(doc.FileText());
  ASSERT_EQ(d.entities.size(), 4u);
  EXPECT_EQ(d.entities[0].lineType, "AXIS");
  EXPECT_DOUBLE_EQ(d.entities[0].points[1].x, 30);
  EXPECT_EQ(d.entities[1].points.size(), 3u);
  EXPECT_FALSE(d.entities[1].closed);
  EXPECT_DOUBLE_EQ(d.entities[2].end, 270);
  EXPECT_EQ(d.entities[3].text, "Ｈ=1.5");
  EXPECT_DOUBLE_EQ(d.maxX, 1500);
}

// A centred or right-aligned text is set about its alignment point with the width its
// glyphs take, along its angle; a left-aligned one, or one without an alignment point, from
// its insertion point.
TEST(DxfReader, AlignedTextsStartByTheirAlignmentPoint) {
  struct Case {
    int justify;
    double angle;
    bool withPoint;
    PointF start;  // for glyphs 40 wide, alignment point (500, 300), insertion (480, 290)
  } const cases[] = {
      {0, 0, true, {480, 290}},  {1, 0, true, {480, 300}},   {2, 0, true, {460, 300}},
      {4, 0, true, {480, 300}},  {1, 90, true, {500, 280}},  {2, 90, true, {500, 260}},
      {1, 0, false, {480, 290}}, {3, 0, true, {480, 290}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.justify) + " at " + std::to_string(c.angle));
    std::string text = Entity("TEXT") + G(10, "480.0") + G(20, "290.0") + G(30, "0.0") + G(40, "25.0") + G(1, "3500") +
                       G(50, std::to_string(c.angle)) + G(72, std::to_string(c.justify));
    if (c.withPoint) text += G(11, "500.0") + G(21, "300.0") + G(31, "0.0");
    const DxfDrawing d = ReadDxf(kHeader + G(0, "SECTION") + G(2, "ENTITIES") + text + G(0, "ENDSEC") + G(0, "EOF"));
    ASSERT_EQ(d.entities.size(), 1u);
    EXPECT_EQ(d.entities[0].justify, c.justify);
    const PointF at = TextStart(d.entities[0], 40);
    EXPECT_NEAR(at.x, c.start.x, 1e-9);
    EXPECT_NEAR(at.y, c.start.y, 1e-9);
  }
  // Our writer's centred text: the alignment point is read back.
  DxfDocument doc;
  doc.AddText(5, 6, "450", 25, 0, 1, 42.5, 6);
  const DxfDrawing d = ReadDxf(doc.FileText());
  ASSERT_EQ(d.entities.size(), 1u);
  EXPECT_EQ(d.entities[0].justify, 1);
  EXPECT_NEAR(TextStart(d.entities[0], 45).x, 20, 1e-9);
}

TEST(DxfReader, DamagedFilesYieldWhatPrecedesTheDamage) {
  const std::string good = kHeader + G(0, "SECTION") + G(2, "ENTITIES") + Entity("LINE") + G(10, "0.0") + G(20, "0.0") +
                           G(11, "1.0") + G(21, "1.0");
  // Cut in the middle of the next entity, a code line that is no number, and garbage.
  for (const std::string& tail : {std::string("  0\r\nCIRC"), std::string("abc\r\n1.0\r\n"), std::string("\x81")}) {
    const DxfDrawing d = ReadDxf(good + tail);
    ASSERT_GE(d.entities.size(), 1u) << tail;
    EXPECT_EQ(d.entities[0].kind, DxfKind::Line);
  }
  // No header extents: the extents come from the entities.
  const DxfDrawing e = ReadDxf(G(0, "SECTION") + G(2, "ENTITIES") + Entity("CIRCLE") + G(10, "10.0") + G(20, "10.0") +
                               G(40, "5.0") + G(0, "ENDSEC") + G(0, "EOF"));
  ASSERT_TRUE(e.hasExtents);
  EXPECT_DOUBLE_EQ(e.minX, 5);
  EXPECT_DOUBLE_EQ(e.maxY, 15);
  EXPECT_TRUE(ReadDxf("").entities.empty());
}

// A drawing of n entities (lines; a polyline of three vertices among them where n > 1, one
// entity with its vertices) with the header's extents.
std::string Drawing(int n) {
  std::string s = kHeader + G(0, "SECTION") + G(2, "ENTITIES");
  for (int i = 0; i < n; ++i) {
    if (i == 1) {
      s += Entity("POLYLINE") + G(66, "1");
      for (int v = 0; v < 3; ++v) s += G(0, "VERTEX") + G(8, "0") + G(10, std::to_string(v)) + G(20, "1.0");
      s += G(0, "SEQEND");
      continue;
    }
    s += Entity("LINE") + G(10, "0.0") + G(20, std::to_string(i)) + G(11, "1.0") + G(21, "1.0");
  }
  return s + Entity("HATCH") + G(0, "ENDSEC") + G(0, "EOF");  // a skipped entity counts nothing
}

// The entities of the drawings read are bounded in total: a drawing that would pass what is
// left is a missing figure (nothing of it kept) with the notice, a smaller one that still
// fits is read, and one asked for again is not counted again.
TEST(Figures, DrawingsAreBoundedByTheEntitiesTheyHold) {
  bool tooMany = true;
  EXPECT_EQ(ReadDxf(Drawing(4), 4, tooMany).entities.size(), 4u);
  EXPECT_FALSE(tooMany);
  EXPECT_TRUE(ReadDxf(Drawing(4), 3, tooMany).entities.empty());
  EXPECT_TRUE(tooMany);
  EXPECT_EQ(ReadDxf(Drawing(4)).entities.size(), 4u);

  FigureStore store(kMaxFigureTotalBytes, kMaxPictureTotalBytes, 10);
  store.AddBundled("a.dxf", Drawing(6));
  store.AddBundled("b.dxf", Drawing(5));
  store.AddBundled("c.dxf", Drawing(4));
  store.AddBundled("d.dxf", Drawing(4));
  double w = 0, h = 0;
  EXPECT_TRUE(store.Size("a.dxf", w, h));  // 6 of 10
  EXPECT_DOUBLE_EQ(w, 1500);
  EXPECT_FALSE(store.Size("b.dxf", w, h));  // 11: left out
  EXPECT_EQ(store.Drawing("b.dxf"), nullptr);
  EXPECT_EQ(store.Bytes("b.dxf"), nullptr);
  EXPECT_TRUE(store.Size("c.dxf", w, h));  // 10: the total to the entity
  ASSERT_NE(store.Drawing("a.dxf"), nullptr);
  EXPECT_EQ(store.Drawing("a.dxf")->entities.size(), 6u);
  EXPECT_EQ(store.LeftOutNotice(), "図面の要素が読み込める数（合わせて 10 個）を超えるため、1 個の図を表示していません。");
  EXPECT_EQ(store.Drawing("d.dxf"), nullptr);
  EXPECT_EQ(store.LeftOutNotice(), "図面の要素が読み込める数（合わせて 10 個）を超えるため、2 個の図を表示していません。");

  // With figures left out by their bytes too, both are said.
  test::TestFolder root;
  FigureStore both(1, kMaxPictureTotalBytes, 1);
  both.SetFolder(root.path());
  ASSERT_TRUE(WriteFile(root.file("e.dxf"), Drawing(2)));
  both.AddBundled("f.dxf", Drawing(2));
  EXPECT_EQ(both.Drawing("e.dxf"), nullptr);
  EXPECT_EQ(both.Drawing("f.dxf"), nullptr);
  EXPECT_EQ(both.LeftOutNotice(),
            "図のファイルの合計が読み込める大きさ（1 MB）を超えるため、1 個の図を表示していません。"
            "　図面の要素が読み込める数（合わせて 1 個）を超えるため、1 個の図を表示していません。");
}

TEST(Figures, BitmapSizeAndSafeNames) {
  std::string bmp(54, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  bmp[18] = 40;    // width 40
  bmp[22] = -30;   // height -30 (top-down), as little-endian 0xFFFFFFE2
  bmp[23] = bmp[24] = bmp[25] = static_cast<char>(0xFF);
  double w = 0, h = 0;
  ASSERT_TRUE(BitmapSize(bmp, w, h));
  EXPECT_DOUBLE_EQ(w, 40);
  EXPECT_DOUBLE_EQ(h, 30);
  EXPECT_FALSE(BitmapSize("BM", w, h));

  FigureStore store;
  store.SetFolder(VEK_TEST_DATA "/viewer");
  EXPECT_NE(store.Bytes("BOX1.DXF"), nullptr);  // found whatever its case
  ASSERT_TRUE(store.Size("pic.bmp", w, h));
  EXPECT_DOUBLE_EQ(w, 40);
  EXPECT_EQ(store.Bytes("../viewer/box1.dxf"), nullptr);  // no way out of the folder
  EXPECT_EQ(store.Bytes("nothing.dxf"), nullptr);
}

// Only regular files within the size limit are read: a pipe (formerly the viewer waited for a
// writer for ever), a link to /dev/zero (formerly read until memory ran out) and a sparse
// picture of 3 GB (formerly read for minutes) are missing figures, found at once.  A link to
// a regular figure is read.
TEST(Figures, OnlyRegularFilesWithinTheLimitAreRead) {
  test::TestFolder root;
  const std::string fs = ToFsPath(root.path());
  ASSERT_EQ(::mkfifo((fs + "pipe.dxf").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", (fs + "zero.bmp").c_str()), 0);
  const int fd = ::open((fs + "huge.bmp").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, "BM", 2, 0), 2);
  ASSERT_EQ(::ftruncate(fd, 2700LL << 20), 0);
  ::close(fd);
  ASSERT_TRUE(WriteFile(root.file("real.dxf"), "R"));
  ASSERT_EQ(::symlink((fs + "real.dxf").c_str(), (fs + "linked.dxf").c_str()), 0);
  ASSERT_TRUE(WriteFile(root.file("limit.bmp"), std::string(kMaxFigureBytes, 'L')));
  ASSERT_TRUE(WriteFile(root.file("over.bmp"), std::string(kMaxFigureBytes + 1, 'O')));
  FigureStore store(2 * kMaxFigureBytes);  // room for all: the total is the next test's
  store.SetFolder(root.path());
  double w = 0, h = 0;
  for (const char* name : {"pipe.dxf", "zero.bmp", "huge.bmp", "over.bmp"}) {
    EXPECT_EQ(store.Bytes(name), nullptr) << name;
    EXPECT_EQ(store.Drawing(name), nullptr) << name;
    EXPECT_FALSE(store.Size(name, w, h)) << name;
  }
  ASSERT_NE(store.Bytes("linked.dxf"), nullptr);
  EXPECT_EQ(*store.Bytes("linked.dxf"), "R");
  ASSERT_NE(store.Bytes("limit.bmp"), nullptr);
  EXPECT_EQ(store.Bytes("limit.bmp")->size(), kMaxFigureBytes);
}

// The figure files read from beside a report are bounded in total, as a viewer document is:
// once the next one would pass the total it is a missing figure (and counted for the notice),
// while smaller ones that still fit are read.  A figure asked for again is not counted again.
TEST(Figures, TheFiguresBesideAReportAreBoundedInTotal) {
  test::TestFolder root;
  for (const char* name : {"a.bmp", "b.dxf", "c.dxf"}) ASSERT_TRUE(WriteFile(root.file(name), std::string(400, 'x')));
  ASSERT_TRUE(WriteFile(root.file("d.dxf"), std::string(100, 'd')));
  FigureStore store(1000);
  store.SetFolder(root.path());
  EXPECT_NE(store.Bytes("a.bmp"), nullptr);
  EXPECT_NE(store.Bytes("b.dxf"), nullptr);
  EXPECT_EQ(store.LeftOutNotice(), "");
  EXPECT_EQ(store.Bytes("c.dxf"), nullptr);  // 1200 bytes in all
  EXPECT_EQ(store.Bytes("c.dxf"), nullptr);
  EXPECT_NE(store.Bytes("d.dxf"), nullptr);  // 900
  EXPECT_EQ(store.LeftOutNotice(), "図のファイルの合計が読み込める大きさ（1 MB）を超えるため、1 個の図を表示していません。");

  // The program's own total: 64 MiB, as much as a viewer document holds.  Two drawings of
  // 40 MiB (sparse files) are one too many.
  const std::string fs = ToFsPath(root.path());
  for (const char* name : {"big1.dxf", "big2.dxf"}) {
    const int fd = ::open((fs + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 40LL << 20), 0);
    ::close(fd);
  }
  FigureStore program;
  program.SetFolder(root.path());
  EXPECT_NE(program.Bytes("big1.dxf"), nullptr);
  EXPECT_EQ(program.Bytes("big2.dxf"), nullptr);
  EXPECT_NE(program.Bytes("a.bmp"), nullptr);
  EXPECT_EQ(program.LeftOutNotice(), "図のファイルの合計が読み込める大きさ（64 MB）を超えるため、1 個の図を表示していません。");
}

// The first 70 bytes of a 24-bit Windows bitmap of width x height pixels: a header that claims
// its size, with none of the pixels.
std::string BitmapHeader(int width, int height) {
  std::string b(70, '\0');
  auto le32 = [&b](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  le32(2, 54 + 3u * width * height);  // the size the file claims
  le32(10, 54);
  le32(14, 40);
  le32(18, static_cast<std::uint32_t>(width));
  le32(22, static_cast<std::uint32_t>(height));
  b[26] = 1;
  b[28] = 24;
  return b;
}

// The pictures of a document are bounded by what they take decoded (4 bytes a pixel, 64 MiB
// in all), as the figure files are by their bytes: twenty headers of 70 bytes that claim 5600
// x 5600 pixels (formerly 2.5 GB once decoded for a PDF), bundled in a viewer document or
// beside a report, are missing figures with the notice, found by their headers alone; the
// small pictures of a report beside them are shown.
TEST(Figures, PicturesAreBoundedByWhatTheyTakeDecoded) {
  test::TestFolder root;
  std::string small;
  ASSERT_TRUE(ReadFile(VEK_TEST_DATA "/viewer/pic.bmp", small));
  struct Case {
    const char* what;
    bool bundled;
    int count, side;
    int shown;  // of the count, in the order asked
  } const cases[] = {
      {"5600 x 5600 bundled", true, 20, 5600, 0},
      {"5600 x 5600 beside the report", false, 40, 5600, 0},
      // 4,000,000 bytes each: sixteen fit into 64 MiB, the seventeenth would not.
      {"1000 x 1000 beside the report", false, 20, 1000, 16},
      {"4096 x 4096: exactly the total", true, 2, 4096, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FigureStore store;
    store.SetFolder(root.path());
    for (int i = 0; i < c.count; ++i) {
      const std::string name = "big" + std::to_string(i) + ".bmp";
      if (c.bundled) {
        store.AddBundled(name, BitmapHeader(c.side, c.side));
      } else {
        ASSERT_TRUE(WriteFile(root.file(name), BitmapHeader(c.side, c.side)));
      }
    }
    if (c.bundled) {
      store.AddBundled("pic.bmp", small);
    } else {
      ASSERT_TRUE(WriteFile(root.file("pic.bmp"), small));
    }
    for (int i = 0; i < c.count; ++i) {
      const std::string name = "big" + std::to_string(i) + ".bmp";
      double w = 0, h = 0;
      EXPECT_EQ(store.Size(name, w, h), i < c.shown) << name;
      EXPECT_EQ(store.Bytes(name) != nullptr, i < c.shown) << name;
    }
    // The report's own picture still fits, unless the total is taken to the byte.
    double w = 0, h = 0;
    EXPECT_EQ(store.Size("pic.bmp", w, h), c.side != 4096);
    const int leftOut = c.count - c.shown + (c.side == 4096 ? 1 : 0);
    const std::string notice = "図のファイルの合計が読み込める大きさ（64 MB）を超えるため、" +
                               std::to_string(leftOut) + " 個の図を表示していません。";
    EXPECT_EQ(store.LeftOutNotice(), notice);
    // A figure asked for again is not counted again.
    EXPECT_EQ(store.Bytes("big0.bmp") != nullptr, c.shown > 0);
    EXPECT_EQ(store.Size("big" + std::to_string(c.count - 1) + ".bmp", w, h), c.shown == c.count);
    EXPECT_EQ(store.LeftOutNotice(), notice);
  }

  // The painter asks before it decodes a picture the store cannot size from its header: the
  // first size asked is counted, a larger one counts the difference, a smaller one nothing.
  FigureStore store(kMaxFigureTotalBytes, 1000);
  store.AddBundled("a.png", "PNG");
  store.AddBundled("b.png", "PNG");
  EXPECT_TRUE(store.AdmitPicture("a.png", 10, 10));  // 400 bytes
  EXPECT_TRUE(store.AdmitPicture("a.png", 10, 10));
  EXPECT_TRUE(store.AdmitPicture("a.png", 5, 5));
  EXPECT_TRUE(store.AdmitPicture("b.png", 10, 15));  // 600: 1000 in all
  EXPECT_EQ(store.LeftOutNotice(), "");
  EXPECT_FALSE(store.AdmitPicture("a.png", 11, 10));  // 440: past the total
  EXPECT_EQ(store.Bytes("a.png"), nullptr);           // left out from now on
  EXPECT_FALSE(store.AdmitPicture("a.png", 1, 1));
  EXPECT_TRUE(store.AdmitPicture("b.png", 20, 10));    // 800: the room a.png gave back
  EXPECT_FALSE(store.AdmitPicture("missing.png", 1, 1));
  EXPECT_FALSE(store.AdmitPicture("b.png", std::uint64_t{1} << 40, std::uint64_t{1} << 40));  // no overflow
  EXPECT_EQ(store.LeftOutNotice(), "図のファイルの合計が読み込める大きさ（1 MB）を超えるため、2 個の図を表示していません。");
}

// A figure name that is a link leading out of the report's folder is not read, nor is a file
// in a linked folder outside it (formerly the target's bytes were shown and bundled); a link
// to a file inside the folder is read, and so are the figures of a report whose folder is
// itself reached through a link.
TEST(Figures, ALinkThatLeadsOutOfTheReportsFolderIsNotRead) {
  test::TestFolder root;
  const std::string fs = ToFsPath(root.path());
  const std::string report = root.file("report/");
  ASSERT_TRUE(MakeFolder(report + "BMP"));
  ASSERT_TRUE(MakeFolder(root.file("elsewhere")));
  ASSERT_TRUE(WriteFile(root.file("secret.dxf"), "SECRET"));
  ASSERT_TRUE(WriteFile(root.file("elsewhere/x.bmp"), "ELSEWHERE"));
  ASSERT_TRUE(WriteFile(report + "real.dxf", "REAL"));
  ASSERT_TRUE(WriteFile(report + "BMP/pic.bmp", "PIC"));
  const std::string in = fs + "report/";
  ASSERT_EQ(::symlink("../secret.dxf", (in + "relative.dxf").c_str()), 0);
  ASSERT_EQ(::symlink((fs + "secret.dxf").c_str(), (in + "absolute.dxf").c_str()), 0);
  ASSERT_EQ(::symlink("relative.dxf", (in + "chain.dxf").c_str()), 0);  // a link to a link out
  ASSERT_EQ(::symlink((fs + "elsewhere").c_str(), (in + "OUT").c_str()), 0);
  ASSERT_EQ(::symlink("/etc/passwd", (in + "passwd.dxf").c_str()), 0);
  ASSERT_EQ(::symlink((in + "real.dxf").c_str(), (in + "inside.dxf").c_str()), 0);
  ASSERT_EQ(::symlink("../real.dxf", (in + "BMP/up.dxf").c_str()), 0);  // out of BMP, still inside
  ASSERT_EQ(::symlink((fs + "report").c_str(), (fs + "linked-report").c_str()), 0);
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: not read
  } const cases[] = {
      {"relative.dxf", nullptr}, {"absolute.dxf", nullptr}, {"chain.dxf", nullptr},
      {"OUT/x.bmp", nullptr},    {"passwd.dxf", nullptr},   {"../secret.dxf", nullptr},
      {"inside.dxf", "REAL"},    {"BMP/up.dxf", "REAL"},    {"BMP/pic.bmp", "PIC"},
  };
  for (const std::string& folder : {report, root.file("linked-report/")}) {
    FigureStore store;
    store.SetFolder(folder);
    for (const Case& c : cases) {
      const std::string* bytes = store.Bytes(c.name);
      if (c.bytes == nullptr) {
        EXPECT_EQ(bytes, nullptr) << folder << c.name;
        double w = 0, h = 0;
        EXPECT_FALSE(store.Size(c.name, w, h)) << c.name;
      } else {
        ASSERT_NE(bytes, nullptr) << folder << c.name;
        EXPECT_EQ(*bytes, c.bytes) << c.name;
      }
    }
    for (const auto& [name, bytes] : store.Loaded()) {
      EXPECT_EQ(bytes.find("SECRET"), std::string::npos) << name;
      EXPECT_EQ(bytes.find("ELSEWHERE"), std::string::npos) << name;
    }
  }
}

// A name with folders is taken by its last folder and file name inside the report's folder,
// whatever the case of either; nothing outside the folder is read.  The report's folder holds
// "a.dxf" and "BMP/Pic.bmp"; "<elsewhere>" is a folder beside it holding the same names.
TEST(Figures, NamesWithFoldersStayInsideTheReportsFolder) {
  test::TestFolder root;
  const std::string report = root.file("report/");
  ASSERT_TRUE(MakeFolder(report + "BMP"));
  ASSERT_TRUE(MakeFolder(root.file("elsewhere")));
  ASSERT_TRUE(WriteFile(report + "a.dxf", "A"));
  ASSERT_TRUE(WriteFile(report + "BMP/Pic.bmp", "P"));
  ASSERT_TRUE(WriteFile(root.file("elsewhere/x.bmp"), "X"));
  ASSERT_TRUE(WriteFile(root.file("x.bmp"), "X"));
  struct Case {
    std::string name;
    const char* bytes;  // nullptr: not found or refused
  } const cases[] = {
      {"a.dxf", "A"},
      {"A.DXF", "A"},
      {"BMP/Pic.bmp", "P"},
      {"bmp/pic.BMP", "P"},                       // folder and file in another case
      {report + "BMP/Pic.bmp", "P"},              // the writer's full path
      {"/moved/run/BMP/Pic.bmp", "P"},            // a report whose folder has moved
      {"/Pic.bmp", nullptr},                      // a file at the root: not beside the report
      {"other/Pic.bmp", nullptr},                 // no such folder beside the report
      {"BMP/sub/Pic.bmp", nullptr},               // its last folder is "sub"
      {"../elsewhere/x.bmp", nullptr},            // no way out of the folder
      {"BMP/../../x.bmp", nullptr},
      {root.file("elsewhere/x.bmp"), nullptr},    // "elsewhere/x.bmp" is not beside the report
      {"BMP\\Pic.bmp", nullptr},
      {"BMP/*.bmp", nullptr},
  };
  FigureStore store;
  store.SetFolder(report);
  for (const Case& c : cases) {
    const std::string* bytes = store.Bytes(c.name);
    if (c.bytes == nullptr) {
      EXPECT_EQ(bytes, nullptr) << c.name;
    } else {
      ASSERT_NE(bytes, nullptr) << c.name;
      EXPECT_EQ(*bytes, c.bytes) << c.name;
    }
  }
  // A viewer document's figures are found by the file name of a name with folders.
  FigureStore bundled;
  bundled.AddBundled("Pic.bmp", "B");
  ASSERT_NE(bundled.Bytes("/run/BMP/pic.bmp"), nullptr);
  EXPECT_EQ(*bundled.Bytes("/run/BMP/pic.bmp"), "B");
  EXPECT_EQ(bundled.Bytes("/run/BMP/other.bmp"), nullptr);
  // What the store hands on for a viewer document is named without folders, each once.
  FigureStore read;
  read.SetFolder(report);
  read.Bytes("BMP/Pic.bmp");
  read.Bytes(report + "bmp/PIC.bmp");
  const auto loaded = read.Loaded();
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].first, "Pic.bmp");
}

}  // namespace
}  // namespace vek::view
