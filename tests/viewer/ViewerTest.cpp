// The viewer with the installed faces: the headless PDF of a small report (page count, the
// text extracted back), the program's exit statuses, and the window (contents, find, the
// status bar's report of a malformed line, lazy painting).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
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
#include "platform/gui/QtBridge.h"
#include "viewer/PdfExport.h"
#include "viewer/QtTextMetrics.h"
#include "viewer/ViewerWindow.h"
#include "viewer/core/ReportSource.h"

namespace vek::view {
namespace {

const std::string kSample = VEK_TEST_DATA "/viewer/sample.out";

int PdfPageCount(const std::string& pdf) {
  const std::regex page("/Type\\s*/Page[^s]");
  return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// The PDF's text through pdftotext, compatibility-normalised (the CJK faces map some
// ideographs to their radical forms on the way back); empty when pdftotext is missing.
// Characters on the half-width grid stand apart by more than their own width (a "." in
// "123.45"), so the extraction may put blanks between them: comparisons drop all blanks.
QString ExtractText(const std::string& pdfPath) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(ToFsPath(pdfPath)), QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

QString Nfkc(const char* cp932) { return ToQString(cp932).normalized(QString::NormalizationForm_KC); }

QString WithoutBlanks(QString s) { return s.remove(QRegularExpression(QStringLiteral("[ \t]"))); }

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

  const QString text = WithoutBlanks(ExtractText(pdf));
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed (scripts/setup installs poppler-utils)";
  for (const char* expected : {"設計条件", "形状寸法", "以上より、設計は安全である。", "123.45", "横置きのページ",
                               "missing.dxf", "3500", "注:寸法単位"}) {
    EXPECT_TRUE(text.contains(Nfkc(expected))) << Cp932ToUtf8(expected);
  }
  // The contents lists the headings with their page numbers.
  const QString firstPage = text.section(QChar(u'\f'), 0, 0);
  EXPECT_TRUE(firstPage.contains(Nfkc("目")));
  EXPECT_TRUE(firstPage.contains(Nfkc("設計条件") + "2")) << firstPage.toStdString();
  EXPECT_TRUE(firstPage.contains(Nfkc("一覧表") + "3"));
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
  ASSERT_TRUE(PaintPages(printer, layout, r.figures, 1, 2));
  std::string bytes;
  ASSERT_TRUE(ReadFile(out, bytes));
  EXPECT_EQ(PdfPageCount(bytes), 2);
  const QString text = WithoutBlanks(ExtractText(out));
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_FALSE(text.contains(Nfkc("目")));  // page 1 (the contents) not printed
  EXPECT_TRUE(text.contains(Nfkc("横置きのページ")));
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
  const QString text = WithoutBlanks(ExtractText(pdf));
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
  const QString text = WithoutBlanks(ExtractText(pdf));
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* name : {"pipe.dxf", "zero.bmp", "huge.bmp"}) EXPECT_TRUE(text.contains(name)) << name;
}
#endif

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

}  // namespace
}  // namespace vek::view
