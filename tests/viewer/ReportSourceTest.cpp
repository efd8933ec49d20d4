// Command lines of the viewer and its self-contained document (.rlb).
#include <gtest/gtest.h>

#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/TestFolder.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/WriteFaults.h"
#include "platform/core/Folders.h"
#include "viewer/core/CommandLine.h"
#include "viewer/core/Markup.h"
#include "viewer/core/ReportSource.h"

namespace vek::view {
namespace {

TEST(CommandLine, TheFormsTheLaunchersBuild) {
  ViewerCommand c = ParseCommandLine({"/ini\"/p/rleaf.ini\"", "\"/t/box1.out\""});
  EXPECT_EQ(c.kind, CommandKind::Show);
  EXPECT_EQ(c.settings, "/p/rleaf.ini");
  EXPECT_EQ(c.document, "/t/box1.out");

  c = ParseCommandLine({"/ini/p/rleaf.ini", "/t/box1.out"});  // quotes already removed
  EXPECT_EQ(c.settings, "/p/rleaf.ini");
  EXPECT_EQ(c.document, "/t/box1.out");

  c = ParseCommandLine({"/t/レポート.out"});
  EXPECT_EQ(c.kind, CommandKind::Show);
  EXPECT_TRUE(c.settings.empty());

  c = ParseCommandLine({"--pdf", "o.pdf", "r.out"});
  EXPECT_EQ(c.kind, CommandKind::Pdf);
  EXPECT_EQ(c.pdf, "o.pdf");
  EXPECT_EQ(c.document, "r.out");

  // The assembly list, as separate items and as one text.
  for (const auto& args : {std::vector<std::string>{"a", "\"/d/box1.rlb\"", "\"/e/Connect.out\"", "\"/e/CmnDxf/*.dxf\"",
                                                    "\"\"", "\"/e/*.dxf\"", "\"/e/rleaf.ini\"", "\"-w/e/\""},
                           std::vector<std::string>{"a \"/d/box1.rlb\" \"/e/Connect.out\" \"/e/CmnDxf/*.dxf\" \"\" "
                                                    "\"/e/*.dxf\" \"/e/rleaf.ini\" \"-w/e/\""}}) {
    c = ParseCommandLine(args);
    EXPECT_EQ(c.kind, CommandKind::Assemble);
    EXPECT_EQ(c.document, "/d/box1.rlb");
    EXPECT_EQ(c.markup, "/e/Connect.out");
    EXPECT_EQ(c.patterns, (std::vector<std::string>{"/e/CmnDxf/*.dxf", "", "/e/*.dxf", "/e/rleaf.ini"}));
    EXPECT_EQ(c.workFolder, "/e/");
  }

  for (const auto& bad : {std::vector<std::string>{"--pdf", "o.pdf"}, std::vector<std::string>{"a", "x"},
                          std::vector<std::string>{"x", "y"}}) {
    EXPECT_EQ(ParseCommandLine(bad).kind, CommandKind::Usage);
  }
  EXPECT_EQ(ParseCommandLine({}).kind, CommandKind::Show);
}

TEST(Rlb, BytesOfTheDocumentForm) {
  RlbContents c;
  c.markupName = "C.out";
  c.markup = "@f;\r\n";
  c.figures = {{"a.dxf", "xy"}};
  const std::string expected =
      "VEKVIEW-RLB 1\r\nMARKUP 5 C.out\r\n@f;\r\n\r\nFIGURE 2 a.dxf\r\nxy\r\nEND\r\n";
  EXPECT_EQ(WriteRlbBytes(c), expected);
  RlbContents back;
  ASSERT_TRUE(ReadRlbBytes(expected, back));
  EXPECT_EQ(back.markup, "@f;\r\n");
  ASSERT_EQ(back.figures.size(), 1u);
  EXPECT_EQ(back.figures[0].second, "xy");
  // Truncated inside the figure: the markup is kept, the cut figure is not.
  ASSERT_TRUE(ReadRlbBytes(expected.substr(0, expected.find("xy") + 1), back));
  EXPECT_EQ(back.markup, "@f;\r\n");
  EXPECT_TRUE(back.figures.empty());
  EXPECT_FALSE(ReadRlbBytes("@f;\r\n", back));
}

// Pictures named with a folder ("<run folder>/BMP/x.bmp", "bmp/y.bmp") are bundled by their
// file name and found again by the names the markup gives them.
TEST(Rlb, AssemblyBundlesTheMarkupWithTheFiguresItNames) {
  const std::string work = JoinPath(ProgramFolder(), "rlbtest");
  RemoveFolder(work);
  ASSERT_TRUE(MakeFolder(work + "/CmnDxf"));
  ASSERT_TRUE(MakeFolder(work + "/BMP"));
  const std::string markup = "@Grap=box1.dxf;Width=10;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n"
                             "@Chart_Begin;Scale=1.0;LeftMargin=0;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\n"
                             "Column=3;10;10;10;Switch=4;\r\n4;{@Grap=STOCK.DXF;}@c;{@Grap=" + work +
                             "/BMP/TknUD1.bmp;}@c;{@Grap=bmp/box1.bmp;}@c;\r\n@Chart_End;\r\n";
  ASSERT_TRUE(WriteFile(work + "/Connect.out", markup));
  ASSERT_TRUE(WriteFile(work + "/box1.dxf", "B"));
  ASSERT_TRUE(WriteFile(work + "/other.dxf", "O"));        // named by no line: left out
  ASSERT_TRUE(WriteFile(work + "/CmnDxf/stock.dxf", "S"));
  ASSERT_TRUE(WriteFile(work + "/BMP/TknUD1.bmp", "T"));
  ASSERT_TRUE(WriteFile(work + "/BMP/box1.bmp", "P"));
  ASSERT_TRUE(WriteFile(work + "/BMP/wing.bmp", "W"));  // named by no cell: left out
  std::string error;
  const std::string target = work + "/box1.rlb";
  ASSERT_TRUE(AssembleRlb(target, work + "/Connect.out",
                          {work + "/CmnDxf/*.dxf", "", work + "/*.dxf", work + "/BMP/*.bmp"}, error))
      << error;
  // The document opens again on its own, after the working files are gone.
  RemoveFile(work + "/box1.dxf");
  RemoveFile(work + "/CmnDxf/stock.dxf");
  RemoveFolder(work + "/BMP");
  LoadedReport r;
  ASSERT_TRUE(LoadReport(target, r, error)) << error;
  EXPECT_EQ(r.doc.blocks.size(), 2u);
  ASSERT_NE(r.figures.Bytes("box1.dxf"), nullptr);
  EXPECT_EQ(*r.figures.Bytes("box1.dxf"), "B");
  EXPECT_EQ(*r.figures.Bytes("stock.dxf"), "S");
  EXPECT_EQ(r.figures.Bytes("other.dxf"), nullptr);
  ASSERT_NE(r.figures.Bytes(work + "/BMP/TknUD1.bmp"), nullptr);
  EXPECT_EQ(*r.figures.Bytes(work + "/BMP/TknUD1.bmp"), "T");
  ASSERT_NE(r.figures.Bytes("bmp/box1.bmp"), nullptr);
  EXPECT_EQ(*r.figures.Bytes("bmp/box1.bmp"), "P");
  EXPECT_EQ(r.figures.Bytes("wing.bmp"), nullptr);

  EXPECT_FALSE(AssembleRlb(target, work + "/missing.out", {}, error));
  EXPECT_FALSE(error.empty());
  RemoveFolder(work);
}

// A document that is a pipe or a device is refused at once.
TEST(Rlb, APipeOrADeviceIsNoDocument) {
  test::TestFolder work;
  ASSERT_EQ(::mkfifo(ToFsPath(work.file("pipe.out")).c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", ToFsPath(work.file("zero.rlb")).c_str()), 0);
  for (const char* name : {"pipe.out", "zero.rlb"}) {
    LoadedReport r;
    std::string error;
    EXPECT_FALSE(LoadReport(work.file(name), r, error)) << name;
    EXPECT_EQ(error, "\"" + work.file(name) + "\" を読み込めません。");
  }
}

// A document far beyond any report is refused before it is laid out, with a message that
// says why: a file above 64 MiB (not even read), a markup above 16 MiB or a million lines
// (an empty line alone costs a block; a last line counts without its line break too).  A
// markup of exactly a million lines is read.  Sparse files stand for the large documents.  The
// assembly neither reads such a markup nor writes a document the viewer would refuse.
TEST(Rlb, ADocumentBeyondAnyReportIsRefusedWithItsReason) {
  test::TestFolder work;
  auto sparse = [&work](const char* name, off_t size) {
    const int fd = ::open(ToFsPath(work.file(name)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
  };
  const std::string file = "計算書として開ける大きさ（64 MB）を超えています。";
  const std::string markup = "計算書の本文として開ける大きさ（16 MB、1000000 行）を超えています。";
  sparse("huge.out", static_cast<off_t>(kMaxDocumentBytes) + 1);
  sparse("huge.rlb", 900LL << 20);
  sparse("long.out", static_cast<off_t>(kMaxMarkupBytes) + 1);
  const std::string limit(kMaxMarkupLines, '\n');
  ASSERT_TRUE(WriteFile(work.file("limit.out"), limit));
  ASSERT_TRUE(WriteFile(work.file("lines.out"), limit + "\n"));
  ASSERT_TRUE(WriteFile(work.file("unended.out"), limit + "@"));
  ASSERT_TRUE(WriteFile(work.file("lines.rlb"), WriteRlbBytes({"lines.out", limit + "@", {}})));
  {
    LoadedReport r;
    std::string error;
    EXPECT_TRUE(LoadReport(work.file("limit.out"), r, error)) << error;
  }
  struct Row {
    const char* name;
    const std::string& reason;
  };
  for (const Row& row : {Row{"huge.out", file}, Row{"huge.rlb", file}, Row{"long.out", markup},
                         Row{"lines.out", markup}, Row{"unended.out", markup}, Row{"lines.rlb", markup}}) {
    LoadedReport r;
    std::string error;
    EXPECT_FALSE(LoadReport(work.file(row.name), r, error)) << row.name;
    EXPECT_EQ(error, "\"" + work.file(row.name) + "\" を読み込めません。" + row.reason) << row.name;
  }
  std::string error;
  for (const char* name : {"long.out", "lines.out"}) {
    EXPECT_FALSE(AssembleRlb(work.file("made.rlb"), work.file(name), {}, error));
    EXPECT_EQ(error, "\"" + work.file(name) + "\" を読み込めません。" + markup);
  }
  EXPECT_FALSE(FileExists(work.file("made.rlb")));

  // Figures that make the document too large together: the older document stays.
  ASSERT_TRUE(WriteFile(work.file("Connect.out"), "@Grap=a.dxf;Width=10\r\n@Grap=b.dxf;Width=10\r\n"));
  sparse("a.dxf", kMaxDocumentBytes / 2 + 1);
  sparse("b.dxf", kMaxDocumentBytes / 2 + 1);
  ASSERT_TRUE(WriteFile(work.file("old.rlb"), "older"));
  EXPECT_FALSE(AssembleRlb(work.file("old.rlb"), work.file("Connect.out"), {work.file("*.dxf")}, error));
  EXPECT_EQ(error, "\"" + work.file("old.rlb") + "\" を書き込めません。" + file);
  std::string older;
  ASSERT_TRUE(ReadFile(work.file("old.rlb"), older));
  EXPECT_EQ(older, "older");
}

// Tables count a cell for each column of each row, whatever the row gives, all the tables of a
// document together: 15,000 rows of 200 columns are the 3,000,000 cells a document may hold and
// open (the largest whole report has some 21,000); a further row of a one-column table is one
// cell too many, and a markup of 60 kB then asks for more than the viewer can hold (a row "4;"
// of 4 bytes stands for 200 cells of some 50 bytes each).  Such a document is refused with the
// reason, whether a markup or a viewer document, and the assembly does not bundle it.
TEST(Rlb, TablesOfMoreCellsThanTheViewerHoldsAreRefusedWithTheReason) {
  test::TestFolder work;
  std::string wide = "@Chart_Begin;\r\nColumn=200;";
  for (int c = 0; c < 200; ++c) wide += "1;";
  wide += "\r\n";
  for (int r = 0; r < 15000; ++r) wide += "4;\r\n";
  wide += "@Chart_End;\r\n";
  const std::string narrow = "@Chart_Begin;\r\nColumn=1;10;\r\n4;a;\r\n@Chart_End;\r\n";
  const std::string full = "@Font;Text=前\r\n" + wide + "@Font;Text=後\r\n";
  const std::string over = full + narrow;

  ASSERT_TRUE(WriteFile(work.file("full.out"), full));
  ASSERT_TRUE(WriteFile(work.file("over.out"), over));
  ASSERT_TRUE(WriteFile(work.file("over.rlb"), WriteRlbBytes({"over.out", over, {}})));
  {
    LoadedReport r;
    std::string error;
    ASSERT_TRUE(LoadReport(work.file("full.out"), r, error)) << error;
    EXPECT_FALSE(r.doc.tooManyCells);
    ASSERT_EQ(r.doc.blocks.size(), 3u);  // the line before, the table, the line after
    ASSERT_TRUE(r.doc.blocks[1].chart);
    EXPECT_EQ(r.doc.blocks[1].chart->rows.size(), 15000u);
  }
  const std::string reason = "計算書の表として開ける大きさ（合わせて 3000000 欄）を超えています。";
  for (const char* name : {"over.out", "over.rlb"}) {
    LoadedReport r;
    std::string error;
    EXPECT_FALSE(LoadReport(work.file(name), r, error)) << name;
    EXPECT_EQ(error, "\"" + work.file(name) + "\" を読み込めません。" + reason) << name;
    EXPECT_TRUE(r.doc.blocks.empty()) << name;
  }
  std::string error;
  EXPECT_FALSE(AssembleRlb(work.file("made.rlb"), work.file("over.out"), {}, error));
  EXPECT_EQ(error, "\"" + work.file("over.out") + "\" を読み込めません。" + reason);
  EXPECT_FALSE(FileExists(work.file("made.rlb")));
}

// A document that cannot be written keeps the older one byte for byte and the error names the
// cause; a pipe among the figures is left out instead of stopping the assembly.
TEST(Rlb, AFailedAssemblyKeepsTheOlderDocumentAndNamesTheCause) {
  test::TestFolder work;
  ASSERT_TRUE(WriteFile(work.file("Connect.out"), "@Grap=box1.dxf;Width=10\r\n@Grap=pipe.dxf;Width=10\r\n"));
  ASSERT_TRUE(WriteFile(work.file("box1.dxf"), std::string(5000, 'B')));
  ASSERT_EQ(::mkfifo(ToFsPath(work.file("pipe.dxf")).c_str(), 0600), 0);
  const std::string target = work.file("box1.rlb");
  std::string error;
  ASSERT_TRUE(AssembleRlb(target, work.file("Connect.out"), {work.file("*.dxf")}, error)) << error;
  std::string old;
  ASSERT_TRUE(ReadFile(target, old));
  RlbContents contents;
  ASSERT_TRUE(ReadRlbBytes(old, contents));
  ASSERT_EQ(contents.figures.size(), 1u);
  EXPECT_EQ(contents.figures[0].first, "box1.dxf");

  ASSERT_TRUE(WriteFile(work.file("box1.dxf"), std::string(6000, 'N')));
  for (test::WriteFailureCase& c : test::WriteFailureCases(3000)) {
    SCOPED_TRACE(c.what);
    {
      test::ScopedWriteHooks fault(c.hooks);
      EXPECT_FALSE(AssembleRlb(target, work.file("Connect.out"), {work.file("*.dxf")}, error));
    }
    EXPECT_EQ(error.find("\"" + target + "\" を書き込めません。"), 0u);
    EXPECT_NE(error.find(c.cause), std::string::npos) << Cp932ToUtf8(error);
    std::string now;
    ASSERT_TRUE(ReadFile(target, now));
    EXPECT_TRUE(now == old);
  }
}

}  // namespace
}  // namespace vek::view
