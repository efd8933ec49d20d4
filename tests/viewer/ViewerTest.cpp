// The viewer with the installed faces: the headless PDF of a small report (page count, the
// text extracted back), the program's exit statuses, and the window (contents, find, the
// status bar's report of a malformed line, lazy painting).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QAction>
#include <QLineEdit>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QTreeWidget>
#include <unistd.h>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/TestFolder.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/WriteFaults.h"
#include "platform/gui/Application.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/QtBridge.h"
#include "report/ReportRun.h"
#include "viewer/PagePainter.h"
#include "viewer/PdfExport.h"
#include "viewer/QtTextMetrics.h"
#include "viewer/ViewerWindow.h"
#include "viewer/core/ReportSource.h"
#include "PdfTitle.h"

namespace vek::view {
namespace {

const std::string kSample = VEK_TEST_DATA "/viewer/sample.out";

int PdfPageCount(const std::string& pdf) {
  const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// The PDF's text through pdftotext, as it stands (no normalisation); empty when pdftotext is
// missing.
QString ExtractText(const std::string& pdfPath) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(ToFsPath(pdfPath)), QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// True when text holds word as it is, not run together with a digit or a point on either side.
bool HasWord(const QString& text, const QString& word) {
  for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
    auto numeric = [](QChar c) { return c.isDigit() || c == QChar(u'.'); };
    const bool before = at > 0 && numeric(text.at(at - 1));
    const bool after = at + word.size() < text.size() && numeric(text.at(at + word.size()));
    if (!before && !after) return true;
  }
  return false;
}

class Viewer : public ::testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

// The faces the layout relies on are installed: a full-width character of either face is an
// em wide (so the half-width grid and the faces agree), at every horizontal scale.
TEST_F(Viewer, InstalledFacesHaveTheMetricsTheGridAssumes) {
  for (const char* face : {"ＭＳ 明朝", "ＭＳ ゴシック"}) {
    const FontSpec f{face, 10.0, 1.0};
    EXPECT_NEAR(ViewerMetrics().Width(f, "目次"), 20.0, 0.01) << Cp932ToUtf8(face);
    EXPECT_NEAR(ViewerMetrics().Width(FontSpec{face, 10.0, 0.5}, "目"), 5.0, 0.01);
  }
}

TEST_F(Viewer, HeadlessPdfHasThePagesAndItsTextExtractsBack) {
  LoadedReport r;
  std::string error;
  ASSERT_TRUE(LoadReport(kSample, r, error));
  const ReportLayout layout = LayoutReport(r.doc, ViewerMetrics(), r.figures);
  // Contents page; the report page; the landscape page.
  ASSERT_EQ(layout.pages.size(), 3u);
  EXPECT_TRUE(layout.pages[2].landscape);
  const std::string pdf = JoinPath(ProgramFolder(), "sample.pdf");
  ASSERT_TRUE(WritePdf(layout, r.figures, pdf, "sample.out"));
  std::string bytes;
  ASSERT_TRUE(ReadFile(pdf, bytes));
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_EQ(PdfPageCount(bytes), 3);

  const QString text = ExtractText(pdf);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed (scripts/setup installs poppler-utils)";
  for (const char* expected : {"設計条件", "形状寸法", "以上より、設計は安全である。", "123.45", "横置きのページ",
                               "missing.dxf", "3500", "注：寸法単位"}) {
    EXPECT_TRUE(text.contains(ToQString(expected))) << Cp932ToUtf8(expected);
  }
  // The contents lists the headings with their page numbers.
  const QString firstPage = text.section(QChar(u'\f'), 0, 0);
  EXPECT_TRUE(firstPage.contains(ToQString("目"))) << firstPage.toStdString();
  EXPECT_TRUE(firstPage.contains(QRegularExpression(ToQString("１．設計条件") + "[ .]*2"))) << firstPage.toStdString();
  EXPECT_TRUE(firstPage.contains(QRegularExpression(ToQString("２．一覧表") + "[ .]*3")));
}

// The PDF's text is the text printed: ideographs that the faces draw with the glyph of a
// radical come back as the ideographs (not "⽬" U+2F6C for "目"), and every number set on
// the half-width grid comes back as one word, as do the words of a cell and of an equation.
TEST_F(Viewer, PdfTextIsThePrintedTextWordForWord) {
  const std::string style = "Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;";
  const std::string markup =
      "@Font;" + style + "LeftMargin=8;UnderLine=0;Text=土かぶり  ｈ@_{1 } ＝   1.500（m）   一般部\r\n" +
      "@Font;" + style + "LeftMargin=8;UnderLine=0;Text=目次  頁  土  一  入力  用  -12.34  1234.5  0.05\r\n" +
      "@Font;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;LeftMargin=8;UnderLine=0;Text=見出し 目次 2026/12/15\r\n" +
      "@Chart_Begin;" + style + "LeftMargin=8;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=2;10;8;Switch=4;\r\n"
      "4;σ@_{ck}（kN/m）@c;21.00@r;\r\n@Chart_End;\r\n"
      "@equation_Begin;" + style + "LeftMargin=8;\r\nＰ ＝ 0.5×18.0×2.000 ＝ 18.000\r\n@equation_End;\r\n";
  const std::string path = JoinPath(ProgramFolder(), "words.out");
  ASSERT_TRUE(WriteFile(path, markup));
  LoadedReport r;
  std::string error;
  ASSERT_TRUE(LoadReport(path, r, error));
  const std::string pdf = JoinPath(ProgramFolder(), "words.pdf");
  ASSERT_TRUE(WritePdf(LayoutReport(r.doc, ViewerMetrics(), r.figures), r.figures, pdf, "words.out"));
  // The glyph-to-character maps name no radical (U+2E80..U+2FDF): "<2Exx>" or "<2Fxx>" after
  // the source codes of a map line.
  std::string bytes;
  ASSERT_TRUE(ReadFile(pdf, bytes));
  const std::regex mapped("<(2E[89A-F]|2F[0-9A-D])[0-9A-F]>");
  for (std::size_t at = bytes.find("beginbfrange"); at != std::string::npos; at = bytes.find("beginbfrange", at + 1)) {
    const std::string map = bytes.substr(at, bytes.find("endbfrange", at) - at);
    std::smatch m;
    EXPECT_FALSE(std::regex_search(map, m, mapped)) << m.str();
  }
  const QString text = ExtractText(pdf);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed (scripts/setup installs poppler-utils)";
  for (QChar c : text) {
    EXPECT_FALSE(c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) << "radical U+" << std::hex << static_cast<unsigned>(c.unicode());
  }
  for (const char* word : {"土かぶり", "一般部", "目次", "頁", "土", "一", "入力", "用", "見出し", "2026/12/15"}) {
    EXPECT_TRUE(text.contains(ToQString(word))) << Cp932ToUtf8(word) << "\n" << text.toStdString();
  }
  for (const char* number : {"1.500", "-12.34", "1234.5", "0.05", "21.00", "18.000", "0.5×18.0×2.000"}) {
    EXPECT_TRUE(HasWord(text, ToQString(number))) << number << "\n" << text.toStdString();
  }
}

// Words on the half-width grid (units of the face at 100: a half-width cell 50, a full-width
// one 100): a word narrower than its cells stands centred in them and a wider one is narrowed
// as a whole, as the words of columns aligned with blanks need; a line of one word starts at
// its first cell, its full-width characters (a label before a path) at their own width and its
// half-width ones narrowed together, so the lines of a path broken over several lines on the
// cover start under one another, under the first line's path.
TEST(GridWords, ALineOfOneWordStartsAtItsFirstCell) {
  // "12.5" in four cells, its glyphs 40 wide: centred, 20 in; as a line of its own, at 0.
  std::vector<GridGlyph> g = PlaceOnGrid({1, 1, 1, 1}, {40, 40, 40, 40}, {false, false, false, false});
  EXPECT_NEAR(g[0].x, 20, 1e-9);
  EXPECT_NEAR(g[3].x, 140, 1e-9);
  g = PlaceOnGrid({1, 1, 1, 1}, {40, 40, 40, 40}, {false, false, false, false}, true);
  EXPECT_NEAR(g[0].x, 0, 1e-9);
  // A blank, then a word wider than its cells: narrowed as a whole from its first cell.
  g = PlaceOnGrid({1, 2, 1}, {50, 100, 100}, {true, false, false});
  EXPECT_NEAR(g[1].x, 50, 1e-9);
  EXPECT_NEAR(g[1].scale, 150.0 / 200.0, 1e-9);
  EXPECT_NEAR(g[2].x, 50 + 100 * 0.75, 1e-9);
  // A full-width symbol alone keeps its glyph centred.
  g = PlaceOnGrid({2}, {60}, {false}, true);
  EXPECT_NEAR(g[0].x, 20, 1e-9);
  // A line of a label of two full-width characters and a path of 30 half-width characters,
  // then the path's next line.
  const int path = 30;
  std::vector<int> bytes = {2, 2};
  std::vector<bool> blank = {false, false};
  bytes.resize(2 + path, 1);
  blank.resize(2 + path, false);
  for (double glyph : {40.0, 60.0}) {  // narrower and wider than the cells
    std::vector<double> advances = {100, 100};
    advances.resize(2 + path, glyph);
    g = PlaceOnGrid(bytes, advances, blank, true);
    EXPECT_NEAR(g[0].x, 0, 1e-9) << glyph;
    EXPECT_NEAR(g[1].x, 100, 1e-9) << glyph;
    EXPECT_NEAR(g[0].scale, 1, 1e-9) << glyph;
    EXPECT_NEAR(g[2].x, 200, 1e-9) << glyph;  // the path starts after its label's cells
    const double scale = glyph > 50 ? 50 / glyph : 1.0;
    EXPECT_NEAR(g[2].scale, scale, 1e-9) << glyph;
    EXPECT_NEAR(g.back().x + glyph * g.back().scale, 200 + (glyph > 50 ? 50.0 : glyph) * path, 1e-9) << glyph;
    const std::vector<GridGlyph> next = PlaceOnGrid(std::vector<int>(path, 1), std::vector<double>(path, glyph),
                                                    std::vector<bool>(path, false), true);
    EXPECT_NEAR(next[0].x, 0, 1e-9) << glyph;
    EXPECT_NEAR(next[0].scale, scale, 1e-9) << glyph;
  }
}

// The four styles of a report run (headings in ＭＳ ゴシック, the rest in ＭＳ 明朝, 10 pt).
void UseRunStyles(CRleafFile& w) {
  w.SetStyles(CFontStyle("ＭＳ ゴシック", 10.0, 1.0, 6), CFontStyle("ＭＳ 明朝", 10.0, 1.0, 6),
              CFontStyle("ＭＳ 明朝", 10.0, 1.0, 6), CFontStyle("ＭＳ 明朝", 10.0, 1.0, 6));
}

// A report file read and laid out with the installed faces; drawn holds the pages' texts as
// drawn, one a line.
struct LaidOutReport {
  bool loaded = false;
  std::string error;
  LoadedReport report;
  ReportLayout layout;
  std::string drawn;
};

void LayOutReportFile(const std::string& path, LaidOutReport& out) {
  out.loaded = LoadReport(path, out.report, out.error);
  if (!out.loaded) return;
  out.layout = LayoutReport(out.report.doc, ViewerMetrics(), out.report.figures);
  for (const Page& page : out.layout.pages)
    for (const DrawItem& d : page.items)
      if (d.kind == ItemKind::Text) out.drawn += d.text + "\n";
}

// The user's texts print as typed: the project's file name and data title on the cover of a
// joined report, and a name in a table of a chapter, markup characters and all, on the page
// and in the PDF's text.
TEST_F(Viewer, UserTextsPrintAsTypedOnTheCoverAndInTables) {
  test::TestFolder work;
  const std::string dataFile = "/data/onecell_3x3;@{1}^.dvs";
  const std::string title = "暗渠;A_1@{x}^2";
  CRleafFile w;
  w.SetOutputFolder(work.path());
  UseRunStyles(w);
  const std::string chapter = w.OpenOutput("BOX_LOADNO.OUT");
  ASSERT_FALSE(chapter.empty());
  w.WriteTitle(1, 0, "荷重ケース " + CRleafFile::UserText("L_1;{a}"));
  w.InitChart({12, 24}, 1);
  w.SetCell(0, 0, "名称", AlignCenter);
  w.SetCell(1, 0, CRleafFile::UserText("後輪_T;@{b}^"), AlignLeft);
  w.WriteChart(8);
  ASSERT_TRUE(w.CloseOutput());
  ReportRunHost host;
  const std::string joined = WriteJoinedReport(w, "joined.out", {chapter}, "ボックスカルバートの設計",
                                               dataFile, title, host);
  ASSERT_FALSE(joined.empty());

  LaidOutReport r;
  LayOutReportFile(joined, r);
  ASSERT_TRUE(r.loaded) << r.error;
  EXPECT_TRUE(r.report.doc.problem.empty()) << r.report.doc.problem;
  ASSERT_EQ(r.layout.pages.size(), 3u);  // cover, contents, chapter
  // The page's own texts, as drawn.
  for (const std::string& typed : {dataFile, title, std::string("L_1;{a}"), std::string("後輪_T;@{b}^")})
    EXPECT_NE(r.drawn.find(typed), std::string::npos) << Cp932ToUtf8(typed) << "\n" << Cp932ToUtf8(r.drawn);
  EXPECT_EQ(r.drawn.find("＿"), std::string::npos);

  const std::string pdf = JoinPath(work.path(), "joined.pdf");
  ASSERT_TRUE(WritePdf(r.layout, r.report.figures, pdf, "joined.out"));
  const QString text = ExtractText(pdf);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed (scripts/setup installs poppler-utils)";
  for (const std::string& typed : {"データファイル：" + dataFile, "データタイトル：" + title,
                                   std::string("L_1;{a}"), std::string("後輪_T;@{b}^")})
    EXPECT_TRUE(text.contains(ToQString(typed))) << Cp932ToUtf8(typed) << "\n" << text.toStdString();
}

// A user's text with a negative number after an operator ("温度・-10℃", a load-case name; a
// wing's data title) prints as typed in the text lines where the program's own formulas
// print their substituted negative numbers in brackets ("12×(-8.000)").
TEST_F(Viewer, UserTextsPrintAsTypedBesideBracketedFormulas) {
  test::TestFolder work;
  CRleafFile w;
  w.SetOutputFolder(work.path());
  UseRunStyles(w);
  const std::string chapter = w.OpenOutput("BOX_LOADNO.OUT");
  ASSERT_FALSE(chapter.empty());
  w.WriteColumns(8, "荷重ケース名称", 23, "：" + CRleafFile::UserText("温度・-10℃"));
  w.WriteText(4, "データタイトル：" + CRleafFile::UserText("翼壁×-2.5 / -3"));
  w.WriteText(8, "Ｍ ＝ 12×-8.000@^{2}");
  w.WriteEquation(8, "Ｍ＝3×-4.500");
  ASSERT_TRUE(w.CloseOutput());

  LaidOutReport r;
  LayOutReportFile(chapter, r);
  ASSERT_TRUE(r.loaded) << r.error;
  EXPECT_TRUE(r.report.doc.problem.empty()) << r.report.doc.problem;
  ASSERT_EQ(r.layout.pages.size(), 1u);
  for (const std::string typed : {"温度・-10℃", "翼壁×-2.5 / -3", "12×(-8.000)", "3×(-4.500)"})
    EXPECT_NE(r.drawn.find(typed), std::string::npos) << Cp932ToUtf8(typed) << "\n" << Cp932ToUtf8(r.drawn);
  for (const std::string altered : {"(-10)", "(-2.5)", "(-3)", "@"})
    EXPECT_EQ(r.drawn.find(altered), std::string::npos) << Cp932ToUtf8(altered) << "\n" << Cp932ToUtf8(r.drawn);

  const std::string pdf = JoinPath(work.path(), "chapter.pdf");
  ASSERT_TRUE(WritePdf(r.layout, r.report.figures, pdf, "BOX_LOADNO.OUT"));
  const QString text = ExtractText(pdf);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed (scripts/setup installs poppler-utils)";
  for (const char* typed : {"荷重ケース名称", "：温度・-10℃", "データタイトル：翼壁×-2.5 / -3", "12×(-8.000)", "3×(-4.500)"})
    EXPECT_TRUE(text.contains(ToQString(typed))) << Cp932ToUtf8(typed) << "\n" << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("(-10)"))) << text.toStdString();
}

// A PDF that cannot be written keeps the older one byte for byte and names the cause.
TEST_F(Viewer, AFailedPdfKeepsTheOlderFileAndNamesTheCause) {
  LoadedReport r;
  std::string error;
  ASSERT_TRUE(LoadReport(kSample, r, error));
  const ReportLayout layout = LayoutReport(r.doc, ViewerMetrics(), r.figures);
  const std::string pdf = JoinPath(ProgramFolder(), "kept.pdf");
  ASSERT_TRUE(WriteFile(pdf, "older PDF"));
  for (test::WriteFailureCase& c : test::WriteFailureCases(2000)) {
    SCOPED_TRACE(c.what);
    std::string reason;
    {
      test::ScopedWriteHooks fault(c.hooks);
      EXPECT_FALSE(WritePdf(layout, r.figures, pdf, "sample.out", &reason));
    }
    EXPECT_NE(reason.find(c.cause), std::string::npos) << Cp932ToUtf8(reason);
    std::string bytes;
    ASSERT_TRUE(ReadFile(pdf, bytes));
    EXPECT_EQ(bytes, "older PDF");
  }
  RemoveFile(pdf);
}

TEST_F(Viewer, PrintsTheChosenPagesInTheirOrientation) {
  LoadedReport r;
  std::string error;
  ASSERT_TRUE(LoadReport(kSample, r, error));
  const ReportLayout layout = LayoutReport(r.doc, ViewerMetrics(), r.figures);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const std::string out = JoinPath(ProgramFolder(), "printed.pdf");
  printer.setOutputFileName(QString::fromStdString(ToFsPath(out)));
  printer.setFullPage(true);
  ASSERT_TRUE(PrintPages(printer, layout, r.figures, 1, 2));
  std::string bytes;
  ASSERT_TRUE(ReadFile(out, bytes));
  EXPECT_EQ(PdfPageCount(bytes), 2);
  const QString text = ExtractText(out);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_FALSE(text.contains(ToQString("目")));  // page 1 (the contents) not printed
  EXPECT_TRUE(text.contains(ToQString("横置きのページ")));
  EXPECT_TRUE(text.contains(ToQString("設計は安全である")));  // ideographs, not radicals
}

// The print dialog the viewer opens shows no English texts where Qt's Japanese catalogue has
// none (the page range and double-sided options).
TEST_F(Viewer, ThePrintDialogSpeaksJapanese) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer);
  QStringList texts;
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
    texts << w->toolTip();
  }
  for (const char* english : {"Pages", "Double Sided Printing", "Off", "Long side binding", "Short side binding"})
    EXPECT_FALSE(texts.contains(QString::fromLatin1(english))) << english;
  EXPECT_TRUE(texts.contains(ToQString("両面印刷")));
  for (const QString& t : texts) EXPECT_FALSE(t.startsWith(QStringLiteral("Specify pages"))) << t.toStdString();
}

// The print dialog's "…" (the file printed into) opens the program's file dialog, as 開く and
// PDF出力 do, not Qt's own chooser (English dates, 不明 types): a save dialog for PDF files that
// starts from the file named in the field, whose choice goes back into the field.
TEST_F(Viewer, ThePrintDialogsFileButtonOpensTheProgramsFileDialog) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("sample.out"));
  QPrintDialog dialog(&printer);
  UseProgramFileChooser(dialog);
  auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  ASSERT_NE(browse, nullptr);
  ASSERT_NE(field, nullptr);
  field->setText(QStringLiteral("/tmp/start.pdf"));
  std::vector<FileDialogRequest> asked;
  SetFileDialogResponder([&](const FileDialogRequest& r) {
    asked.push_back(r);
    return std::string("/tmp/chosen.pdf");
  });
  browse->click();
  SetFileDialogResponder({});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].save);
  EXPECT_FALSE(asked[0].confirmOverwrite);  // the print dialog asks itself
  EXPECT_EQ(asked[0].filter, "PDF (*.pdf)|*.pdf||");
  EXPECT_EQ(asked[0].initialPath, "/tmp/start.pdf");
  EXPECT_EQ(field->text(), QStringLiteral("/tmp/chosen.pdf"));
}

// PDF出力 starts with the report's name, beside the report; a name without a folder starts
// in the home folder; a folder preferred (the last PDF's, the project's) comes first.
TEST_F(Viewer, PdfExportStartsWithTheReportsName) {
  EXPECT_EQ(DefaultPdfPath("/data/work/culvert.out", "/home/u"), "/data/work/culvert.pdf");
  EXPECT_EQ(DefaultPdfPath("/data/box.v2.rlb", "/home/u"), "/data/box.v2.pdf");
  EXPECT_EQ(DefaultPdfPath("culvert.out", "/home/u/"), "/home/u/culvert.pdf");
  EXPECT_EQ(DefaultPdfPath("/data/work/culvert.out", "/home/u", "/projects/"), "/projects/culvert.pdf");
  ViewerWindow w;
  ASSERT_TRUE(w.OpenReport(kSample));
  std::vector<FileDialogRequest> asked;
  SetFileDialogResponder([&](const FileDialogRequest& r) {
    asked.push_back(r);
    return std::string();  // cancelled
  });
  for (QAction* a : w.findChildren<QAction*>())
    if (a->text() == ToQString("PDF出力")) a->trigger();
  SetFileDialogResponder({});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].save);
  EXPECT_EQ(asked[0].initialPath, std::string(VEK_TEST_DATA "/viewer/sample.pdf"));
}

// A 24-bit bitmap header of 70 bytes that claims side x side pixels and holds none of them.
std::string BitmapHeader(int side) {
  std::string b(70, '\0');
  auto le32 = [&b](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  le32(2, 54 + 3u * side * side);
  le32(10, 54);
  le32(14, 40);
  le32(18, static_cast<std::uint32_t>(side));
  le32(22, static_cast<std::uint32_t>(side));
  b[26] = 1;
  b[28] = 24;
  return b;
}

// The window keeps to the work area of its screen: 1000 x 800 where the area holds it,
// else the whole width or height of the area (a 1024 x 768 screen), centred; what it must
// show (the page list, the page counter) asks no more room than such an area.
TEST_F(Viewer, TheWindowFitsTheWorkAreaOfItsScreen) {
  const struct {
    QRect area, placed;
  } cases[] = {
      {QRect(0, 0, 1024, 768), QRect(12, 0, 1000, 768)},
      {QRect(0, 0, 1024, 740), QRect(12, 0, 1000, 740)},  // a panel of 28 pixels
      {QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},
      {QRect(1920, 24, 1920, 1056), QRect(2380, 152, 1000, 800)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ViewerPlacement(c.area), c.placed);
    ViewerWindow w;
    ASSERT_TRUE(w.OpenReport(kSample));
    w.PlaceOn(c.area);
    EXPECT_TRUE(c.area.contains(w.geometry())) << w.geometry().width() << " x " << w.geometry().height();
    const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize());
    EXPECT_LE(least.width(), 800);
    EXPECT_LE(least.height(), 600);
  }
}

#ifdef VEKVIEW_PROGRAM
int RunProgram(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(VEKVIEW_PROGRAM), args);
  if (!p.waitForFinished(120000)) return -1;
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST_F(Viewer, ProgramWritesThePdfAndExitsWithAClearStatus) {
  const QString out = QString::fromStdString(ToFsPath(JoinPath(ProgramFolder(), "cli.pdf")));
  EXPECT_EQ(RunProgram({"--pdf", out, QString::fromStdString(ToFsPath(kSample))}), 0);
  std::string bytes;
  ASSERT_TRUE(ReadFile(FromFsPath(out.toStdString()), bytes));
  EXPECT_EQ(PdfPageCount(bytes), 3);
  EXPECT_EQ(FromQString(pdf::Title(bytes)), "sample");  // the report's name, not its file's
  EXPECT_EQ(RunProgram({"--pdf", out}), 2);                                  // usage
  EXPECT_EQ(RunProgram({"--pdf", out, "/nonexistent/report.out"}), 3);       // unreadable
  EXPECT_EQ(RunProgram({"--pdf", "/nonexistent/dir/x.pdf", QString::fromStdString(ToFsPath(kSample))}), 4);
}

TEST_F(Viewer, AssemblyRequestMakesADocumentThatOpensOnItsOwn) {
  const std::string work = JoinPath(ProgramFolder(), "assembly");
  RemoveFolder(work);
  ASSERT_TRUE(MakeFolder(work));
  for (const char* name : {"sample.out", "box1.dxf", "pic.bmp"})
    ASSERT_TRUE(CopyFile(JoinPath(VEK_TEST_DATA "/viewer", name), JoinPath(work, name)));
  const auto fs = [](const std::string& p) { return QString::fromStdString(ToFsPath(p)); };
  const std::string target = JoinPath(ProgramFolder(), "box1.rlb");
  // The argument list as the summary-table run builds it, quotes included.
  EXPECT_EQ(RunProgram({"a", "\"" + fs(target) + "\"", "\"" + fs(work + "/sample.out") + "\"",
                        "\"" + fs(work + "/CmnDxf/*.dxf") + "\"", "\"\"", "\"" + fs(work + "/*.dxf") + "\"",
                        "\"" + fs(work + "/*.bmp") + "\"", "\"" + fs(work + "/rleaf.ini") + "\"",
                        "\"-w" + fs(work + "/") + "\""}),
            0);
  RemoveFolder(work);  // the working files go once the request has ended
  const std::string pdf = JoinPath(ProgramFolder(), "assembled.pdf");
  EXPECT_EQ(RunProgram({"--pdf", fs(pdf), fs(target)}), 0);
  const QString text = ExtractText(pdf);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_TRUE(text.contains(QStringLiteral("3500")));          // the figure's text: bundled
  EXPECT_TRUE(text.contains(QStringLiteral("missing.dxf")));   // still missing: a placeholder
  EXPECT_FALSE(text.contains(QStringLiteral("box1.dxf")));
  EXPECT_EQ(RunProgram({"a", fs(target), fs(work + "/gone.out")}), 3);
}

// Figures that are a pipe, a link to /dev/zero and a sparse picture of 2.7 GB: the PDF is
// written with a missing-figure box naming each (formerly the pipe hung the run, /dev/zero
// grew it until it aborted and the picture was read for minutes).
TEST_F(Viewer, FiguresThatAreNoReadableFileGiveTheMissingFigureBox) {
  test::TestFolder work;
  const std::string fs = ToFsPath(work.path());
  ASSERT_EQ(::mkfifo((fs + "pipe.dxf").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", (fs + "zero.bmp").c_str()), 0);
  const int fd = ::open((fs + "huge.bmp").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, "BM", 2, 0), 2);
  ASSERT_EQ(::ftruncate(fd, 2700LL << 20), 0);
  ::close(fd);
  ASSERT_TRUE(WriteFile(work.file("report.out"),
                        "@Grap=pipe.dxf;Width=6\r\n@Grap=zero.bmp;Width=6\r\n@Grap=huge.bmp;Width=6\r\n"));
  const std::string pdf = work.file("figures.pdf");
  ASSERT_EQ(RunProgram({"--pdf", QString::fromStdString(ToFsPath(pdf)),
                        QString::fromStdString(ToFsPath(work.file("report.out")))}),
            0);
  const QString text = ExtractText(pdf);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* name : {"pipe.dxf", "zero.bmp", "huge.bmp"}) EXPECT_TRUE(text.contains(name)) << name;
}
// Runs the program; its exit status (-1 when it did not end normally) and standard error.
int RunProgram(const QStringList& args, QString& errors) {
  QProcess p;
  p.start(QStringLiteral(VEKVIEW_PROGRAM), args);
  if (!p.waitForFinished(120000)) return -1;
  errors = QString::fromUtf8(p.readAllStandardError());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Pictures whose headers claim more pixels than the decoded pictures of a document may take
// (64 MiB) are missing figures with the notice, and `--pdf` writes the rest: twenty headers of
// 70 bytes claiming 5600 x 5600 pixels in a viewer document of 3 KB (formerly 2.5 GB decoded),
// forty beside a report (formerly 4.9 GB).
TEST_F(Viewer, PicturesPastTheDecodedTotalAreLeftOutWithANotice) {
  test::TestFolder work;
  const auto fs = [](const std::string& p) { return QString::fromStdString(ToFsPath(p)); };
  RlbContents doc;
  doc.markupName = "report.out";
  doc.markup = "１．図\r\n";
  std::string beside = doc.markup;
  for (int i = 0; i < 40; ++i) {
    const std::string name = "big" + std::to_string(i) + ".bmp";
    const std::string line = "@Grap=" + name + ";Width=6\r\n";
    if (i < 20) {
      doc.markup += line;
      doc.figures.emplace_back(name, BitmapHeader(5600));
    }
    beside += line;
    ASSERT_TRUE(WriteFile(work.file(name), BitmapHeader(5600)));
  }
  ASSERT_LT(WriteRlbBytes(doc).size(), 3000u);
  ASSERT_TRUE(WriteFile(work.file("bundled.rlb"), WriteRlbBytes(doc)));
  ASSERT_TRUE(WriteFile(work.file("report.out"), beside));
  struct Case {
    const char* document;
    int leftOut;
  } const cases[] = {{"bundled.rlb", 20}, {"report.out", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    const std::string pdf = work.file("pictures.pdf");
    QString errors;
    ASSERT_EQ(RunProgram({"--pdf", fs(pdf), fs(work.file(c.document))}, errors), 0) << errors.toStdString();
    EXPECT_TRUE(errors.contains(ToQString("図のファイルの合計が読み込める大きさ（64 MB）を超えるため、" +
                                          std::to_string(c.leftOut) + " 個の図を表示していません。")))
        << errors.toStdString();
    const QString text = ExtractText(pdf);
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("big0.bmp")));  // the missing-figure box
  }
}

// A page that would hold more than a page holds is written with its first items, the page
// after it as ever, and `--pdf` says which page it shortened: an equation line of 12,000
// parts (formerly a line of megabytes of them took gigabytes) sets its first 10,000.
TEST_F(Viewer, APageShortenedToWhatAPageHoldsIsWrittenWithANotice) {
  test::TestFolder work;
  const auto fs = [](const std::string& p) { return QString::fromStdString(ToFsPath(p)); };
  std::string markup =
      "@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;\r\n";
  for (int k = 0; k < 6000; ++k) markup += "a^{2}";
  markup += "\r\n@equation_End;\r\n@f;\r\n２ページ目\r\n";
  ASSERT_TRUE(WriteFile(work.file("report.out"), markup));
  const std::string pdf = work.file("shortened.pdf");
  QString errors;
  ASSERT_EQ(RunProgram({"--pdf", fs(pdf), fs(work.file("report.out"))}, errors), 0) << errors.toStdString();
  EXPECT_TRUE(errors.contains(
      ToQString("1 ページに描ける量（図形 100000 個、文字 256 KB）を超えるため、1 ページで一部を表示していません。")))
      << errors.toStdString();
  const QString text = ExtractText(pdf);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_TRUE(text.contains(ToQString("２ページ目")));
}

// The window says so once it has painted such a page: the first page holds an equation of
// 12,000 parts, and the status bar names it.
TEST_F(Viewer, TheWindowNamesThePagesShortenedOnceItPaintsThem) {
  test::TestFolder work;
  std::string markup =
      "@equation_Begin;Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;\r\n";
  for (int k = 0; k < 6000; ++k) markup += "a^{2}";
  markup += "\r\n@equation_End;\r\n";
  ASSERT_TRUE(WriteFile(work.file("report.out"), markup));
  ViewerWindow w;
  w.resize(900, 700);
  w.show();
  ASSERT_TRUE(w.OpenReport(work.file("report.out")));
  QImage shot = w.grab().toImage();  // paints the first page
  QCoreApplication::processEvents();
  EXPECT_EQ(w.StatusText(),
            ToQString("1 ページに描ける量（図形 100000 個、文字 256 KB）を超えるため、1 ページで一部を表示していません。"));
  EXPECT_FALSE(shot.isNull());
}

// A figure that is a link leading out of the report's folder is neither shown nor bundled by
// the assembly (formerly the target's bytes went into the document passed on); a figure beside
// the report is.
TEST_F(Viewer, AFigureThatLinksOutOfTheReportsFolderIsNeitherShownNorBundled) {
  test::TestFolder root;
  const auto fs = [](const std::string& p) { return QString::fromStdString(ToFsPath(p)); };
  ASSERT_TRUE(MakeFolder(root.file("work")));
  ASSERT_TRUE(CopyFile(VEK_TEST_DATA "/viewer/box1.dxf", root.file("secret.dxf")));
  ASSERT_TRUE(CopyFile(VEK_TEST_DATA "/viewer/pic.bmp", root.file("work/pic.bmp")));
  ASSERT_EQ(::symlink("../secret.dxf", ToFsPath(root.file("work/box1.dxf")).c_str()), 0);
  ASSERT_TRUE(WriteFile(root.file("work/report.out"), "@Grap=box1.dxf;Width=6\r\n@Grap=pic.bmp;Width=6\r\n"));
  const std::string target = root.file("report.rlb");
  ASSERT_EQ(RunProgram({"a", fs(target), fs(root.file("work/report.out")), fs(root.file("work/*.dxf")),
                        fs(root.file("work/*.bmp"))}),
            0);
  std::string bytes;
  ASSERT_TRUE(ReadFile(target, bytes));
  RlbContents bundled;
  ASSERT_TRUE(ReadRlbBytes(bytes, bundled));
  ASSERT_EQ(bundled.figures.size(), 1u);
  EXPECT_EQ(bundled.figures[0].first, "pic.bmp");
  for (const std::string& document : {root.file("work/report.out"), target}) {
    const std::string pdf = root.file("linked.pdf");
    ASSERT_EQ(RunProgram({"--pdf", fs(pdf), fs(document)}), 0);
    const QString text = ExtractText(pdf);
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("box1.dxf"))) << document;  // the missing-figure box
    EXPECT_FALSE(text.contains(QStringLiteral("3500"))) << document;     // the drawing's own text
  }
}
#endif

// The painter reads a picture's size from its header and decodes it only while the decoded
// pictures stay within their total: past it, the figure's box shows the missing figure and the
// notice counts it.  A picture of 300 x 300 (360,000 bytes decoded) is painted red within a
// total of 1 MiB and is a missing figure within one of 100,000 bytes.
TEST_F(Viewer, ThePainterDecodesNoPicturePastTheDecodedTotal) {
  QImage red(300, 300, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(red.save(&buffer, "PNG"));
  Page page;
  page.width = 200;
  page.height = 200;
  DrawItem figure;
  figure.kind = ItemKind::Figure;
  figure.text = "red.png";
  figure.x = figure.y = 20;
  figure.w = figure.h = 150;
  page.items.push_back(figure);
  for (const std::size_t total : {std::size_t{1} << 20, std::size_t{100000}}) {
    SCOPED_TRACE(total);
    FigureStore store(kMaxFigureTotalBytes, total);
    store.AddBundled("red.png", png.toStdString());
    QImage shot(200, 200, QImage::Format_RGB32);
    {
      QPainter p(&shot);
      PagePainter(store).Paint(p, page);
    }
    const bool fits = total > 360000;
    EXPECT_EQ(shot.pixelColor(95, 95) == QColor(Qt::red), fits);
    EXPECT_EQ(store.LeftOutNotice().empty(), fits) << Cp932ToUtf8(store.LeftOutNotice());
  }
}

// Figures beside a report beyond the total a viewer document holds (64 MiB) are missing
// figures, and the status bar says so with the limit (formerly every drawing named was read,
// and thirty of 60 MiB exhausted the memory).  Two pictures of 40 MiB: the second is left out.
TEST_F(Viewer, FiguresBeyondTheTotalAreLeftOutWithANotice) {
  test::TestFolder work;
  const std::string fs = ToFsPath(work.path());
  // A bitmap header of one pixel, the rest of the 40 MiB a hole.
  unsigned char header[54] = {'B', 'M'};
  header[10] = 54, header[14] = 40, header[18] = 1, header[22] = 1, header[26] = 1, header[28] = 24;
  for (const char* name : {"big1.bmp", "big2.bmp"}) {
    const int fd = ::open((fs + name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, header, sizeof header, 0), static_cast<ssize_t>(sizeof header));
    ASSERT_EQ(::ftruncate(fd, 40LL << 20), 0);
    ::close(fd);
  }
  ASSERT_TRUE(WriteFile(work.file("report.out"), "１．図\r\n@Grap=big1.bmp;Width=6\r\n@Grap=big2.bmp;Width=6\r\n"));
  ViewerWindow w;
  w.resize(900, 700);
  w.show();
  ASSERT_TRUE(w.OpenReport(work.file("report.out")));
  EXPECT_EQ(w.StatusText(), ToQString("図のファイルの合計が読み込める大きさ（64 MB）を超えるため、1 個の図を表示していません。"));
  QCoreApplication::processEvents();
  const QImage shot = w.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  if (const char* dir = std::getenv("VEK_SCREENSHOTS")) shot.save(QString::fromUtf8(dir) + "/vekview-figures-left-out.png");
}

// The window says so too when pictures are left out by what they take decoded: five headers
// claiming 5600 x 5600 pixels beside a report of two small pictures.
TEST_F(Viewer, TheWindowNamesThePicturesLeftOutByTheirDecodedSize) {
  test::TestFolder work;
  std::string markup = "１．図\r\n@Grap=pic.bmp;Width=4\r\n";
  for (int i = 0; i < 5; ++i) {
    const std::string name = "big" + std::to_string(i) + ".bmp";
    ASSERT_TRUE(WriteFile(work.file(name), BitmapHeader(5600)));
    markup += "@Grap=" + name + ";Width=4\r\n";
  }
  markup += "@Grap=pic2.bmp;Width=4\r\n";
  ASSERT_TRUE(CopyFile(VEK_TEST_DATA "/viewer/pic.bmp", work.file("pic.bmp")));
  ASSERT_TRUE(CopyFile(VEK_TEST_DATA "/viewer/pic.bmp", work.file("pic2.bmp")));
  ASSERT_TRUE(WriteFile(work.file("report.out"), markup));
  ViewerWindow w;
  w.resize(900, 700);
  w.show();
  ASSERT_TRUE(w.OpenReport(work.file("report.out")));
  EXPECT_EQ(w.StatusText(), ToQString("図のファイルの合計が読み込める大きさ（64 MB）を超えるため、5 個の図を表示していません。"));
  QCoreApplication::processEvents();
  const QImage shot = w.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  if (const char* dir = std::getenv("VEK_SCREENSHOTS")) shot.save(QString::fromUtf8(dir) + "/vekview-pictures-left-out.png");
}

TEST_F(Viewer, WindowShowsContentsFindsTextAndReportsTheMalformedLineOnce) {
  ViewerWindow w;
  w.resize(900, 700);
  w.show();
  ASSERT_TRUE(w.OpenReport(kSample));
  EXPECT_EQ(w.Layout().pages.size(), 3u);
  EXPECT_EQ(w.Layout().contents.size(), 4u);
  EXPECT_TRUE(w.StatusText().contains(QStringLiteral("line 34"))) << w.StatusText().toStdString();
  EXPECT_TRUE(w.StatusText().contains(QStringLiteral("@Bogus")));

  QCoreApplication::processEvents();
  const QImage shot = w.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  // Only the pages in view are painted.
  EXPECT_GE(w.Pages()->LastPaintedPages(), 1);
  EXPECT_LE(w.Pages()->LastPaintedPages(), 2);
  if (const char* dir = std::getenv("VEK_SCREENSHOTS")) shot.save(QString::fromUtf8(dir) + "/vekview.png");

  ASSERT_TRUE(w.FindNext(ToQString("安全")));
  EXPECT_EQ(w.FoundPage(), 1);
  ASSERT_TRUE(w.FindNext(ToQString("横置き")));
  EXPECT_EQ(w.FoundPage(), 2);
  EXPECT_GE(w.CurrentPage(), 1);  // scrolled to it
  EXPECT_FALSE(w.FindNext(ToQString("存在しない語")));
  w.GoToPage(0);
  EXPECT_EQ(w.CurrentPage(), 0);

  const std::string pdf = JoinPath(ProgramFolder(), "window.pdf");
  EXPECT_TRUE(w.ExportPdf(pdf));
  EXPECT_TRUE(FileExists(pdf));
  EXPECT_FALSE(w.OpenReport("/nonexistent/r.out"));
  EXPECT_EQ(w.Layout().pages.size(), 3u);  // the report shown stays
}

// Zooming keeps the page in view and the counter on it; the contents pane shows the
// headings, not only their page numbers.
TEST_F(Viewer, ZoomKeepsThePageAndTheContentsShowTheHeadings) {
  ViewerWindow w;
  w.resize(900, 700);
  w.show();
  ASSERT_TRUE(w.OpenReport(kSample));
  QCoreApplication::processEvents();
  w.GoToPage(1);
  QCoreApplication::processEvents();
  ASSERT_EQ(w.CurrentPage(), 1);
  EXPECT_EQ(w.PageCounterText(), QStringLiteral("2 / 3"));
  for (double zoom : {w.Pages()->Zoom() * 1.25 * 1.25, w.Pages()->Zoom() / 1.25}) {
    w.ZoomTo(zoom);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.CurrentPage(), 1) << zoom;
    EXPECT_EQ(w.PageCounterText(), QStringLiteral("2 / 3")) << zoom;
  }
  // So small that every page is in view: the view stands at the top, and so does the counter.
  w.ZoomTo(0.2);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.PageCounterText(), QStringLiteral("%1 / 3").arg(w.CurrentPage() + 1));
  // The heading column has room for text at the pane's first width: more than the page
  // numbers' column and at least eight full-width characters.
  const QTreeWidget* contents = w.Contents();
  const int headings = contents->columnWidth(0), pages = contents->columnWidth(1);
  EXPECT_GT(headings, pages);
  EXPECT_GE(headings, QFontMetrics(contents->font()).horizontalAdvance(ToQString("設計条件設計条件")));
}

}  // namespace
}  // namespace vek::view
