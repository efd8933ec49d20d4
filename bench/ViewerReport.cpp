// Timing of the report viewer on a 300-page report (text lines with scripts, headings,
// equations, tables breaking across pages with their header rows, figures): the time to the
// first page on screen (read, lay out, paint page 1) and to the whole PDF.  Goals on the
// development machine: first page under 300 ms, whole PDF under 3 s.
//
// The layout alone of documents far beyond any report that the viewer's size limits still
// admit (BM_LayoutLarge, kilobytes of markup): a table whose cells span the rest of its rows, a
// long table of plain rows, a stretch of headings and lines with no page break, a heading at a
// page foot over a line and a long stretch of empty lines.  Goal: a few seconds for any
// document within the limits (16 MB of markup, a million lines).
// Measured (Release, 8 cores at load average 12 to 17, one run each), before the layout took
// each table's rows, blocks and breaks in one pass and each run of empty lines once:
//   row spans 1.5 MB 27.9 to 37.9 s, plain rows 2 MB 6.4 to 7.6 s, headings and lines 4 MB
//   0.31 to 0.45 s, empty lines 0.2 MB 8.4 s (1.9 MB: hours; the 16 MB tables: hours);
// after: row spans 1.5 MB 0.28 to 0.78 s, plain rows 2 MB 0.86 to 2.5 s, headings and lines
//   4 MB 13 to 28 ms, empty lines 0.2 MB 9 ms; at the limits row spans 16 MB 3.8 to 7.3 s
//   (11,873 pages), plain rows 16 MB 6.0 to 15 s (17,076 pages, 1.5 GB of drawing items),
//   headings and lines 16 MB 55 ms, empty lines 1.9 MB 0.15 s.
// A text line of unclosed subscripts (1 MB): 41 ms with the groups matched in one pass (a scan
// from each brace to the line's end took hours for it).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/gui/Application.h"
#include "viewer/PagePainter.h"
#include "viewer/PdfExport.h"
#include "viewer/QtTextMetrics.h"
#include "viewer/core/PageLayout.h"
#include "viewer/core/ReportSource.h"

namespace {

using namespace vek;
using namespace vek::view;

const std::string kStyle = "Name=ＭＳ 明朝;FontSize=10.0;Scale=1.0;ExternalLeading=6;";

std::string Line(int margin, const std::string& text) {
  return "@Font;" + kStyle + "LeftMargin=" + std::to_string(margin) + ";UnderLine=0;Text=" + text + "\r\n";
}

// A report of about 300 pages: 75 chapters of 4 pages each.
std::string BigReport() {
  std::string s =
      "@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;\r\n@Head=目　次;\r\n"
      "@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;\r\n@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;\r\n"
      "@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;\r\n@Contents_End;\r\n\r\n@f;\r\n";
  for (int ch = 1; ch <= 75; ++ch) {
    s += "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;UnderLine=0;Section=1;Text=" +
         std::to_string(ch) + "．章の見出し;\r\n";
    for (int i = 0; i < 60; ++i)
      s += Line(8, "断面力 Ｍ@_{max}       ＝ " + std::to_string(100 + i) + ".25 (kN･m)   σ@_{c} ＝ 8.5 (N/mm@^{2})");
    s += "@equation_Begin;" + kStyle + "LeftMargin=10;\r\nＰ_{h1} ＝ @frac{0.5×18.0×@sqrt{ｈ^{2}＋1.0}}{@(1＋@frac{ａ}{ｂ}@)}\r\n@equation_End;\r\n";
    s += "@Grap=box1.dxf;Width=12;FontName=ＭＳ 明朝;ExternalLeading=6;Align=center\r\n";
    s += "@Chart_Begin;Header=1;SplitLine=1;" + kStyle +
         "LeftMargin=4;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\nColumn=4;12;12;12;12;Switch=4;\r\n"
         "4;位置@c;Ｍ@c;Ｎ@c;Ｓ@c;\r\n";
    for (int r = 0; r < 80; ++r) s += "4,1,3,5,7;" + std::to_string(r) + "@l;1.25@r;-3.50@r;12.00@r;\r\n";
    s += "@Chart_End;\r\n@f;\r\n";
  }
  return s;
}

// Documents of the size limits' order (bytes of markup about `bytes`).
enum LargeKind { kRowSpans = 0, kPlainRows = 1, kHeadingsAndLines = 2, kEmptyLines = 3, kUnclosedScripts = 4 };

std::string LargeDocument(int kind, std::size_t bytes) {
  const std::string chart = "@Chart_Begin;" + kStyle + "LeftMargin=4;VAlign=center;TableBorder=0.4;CellBorder=0.4;\r\n";
  std::string s;
  s.reserve(bytes + 256);
  if (kind == kRowSpans) {
    // Every row's first two cells span the rows down to the end of the table (the first row's
    // cover all the others): one block of rows as long as the table.
    s += chart + "Column=3;10;10;10;Switch=4;\r\n";
    const std::size_t rows = bytes / 30;
    for (std::size_t r = 0; r < rows; ++r) {
      const std::string span = std::to_string(rows - r);
      s += "4;a@l/" + span + ";b@l/" + span + ";" + std::to_string(r) + "@r;\r\n";
    }
    s += "@Chart_End;\r\n";
  } else if (kind == kPlainRows) {
    s += chart + "Column=3;10;10;10;Switch=4;\r\n";
    for (std::size_t r = 0; s.size() < bytes; ++r) s += "4;a@l;b@l;" + std::to_string(r) + "@r;\r\n";
    s += "@Chart_End;\r\n";
  } else if (kind == kUnclosedScripts) {
    // One text line of subscripts that are never closed ("@_{a" over and over).
    std::string text = "x";
    while (text.size() + 128 < bytes) text += "@_{a";
    s += Line(0, text);
  } else if (kind == kEmptyLines) {
    // A heading at a page foot over a line and a long stretch of empty lines.
    for (int i = 0; i < 45; ++i) s += Line(8, "行 " + std::to_string(i));
    s += "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;UnderLine=0;Section=3;"
         "Text=見出し;\r\n" + Line(8, "一行目");
    while (s.size() < bytes) s += "\r\n";
    s += Line(8, "終わり");
  } else {
    for (std::size_t k = 0; s.size() < bytes; ++k) {
      s += "@Title;Name=ＭＳ ゴシック;FontSize=10.0;Scale=1.0;ExternalLeading=6;LeftMargin=0;UnderLine=0;Section=3;Text=" +
           std::to_string(k) + "）見出し;\r\n";
      for (int i = 0; i < 3; ++i) s += Line(8, "断面力 Ｍ ＝ " + std::to_string(i) + ".25 (kN･m)");
      s += "\r\n";
    }
  }
  return s;
}

void BM_LayoutLarge(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::size_t bytes = static_cast<std::size_t>(state.range(1)) << 10;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  EnsureApplication();
  const MarkupDocument doc = ParseMarkup(LargeDocument(kind, bytes));
  FigureStore figures;
  std::size_t pages = 0;
  for (auto _ : state) pages = LayoutReport(doc, ViewerMetrics(), figures).pages.size();
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_LayoutLarge)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Args({kRowSpans, 1536})
    ->Args({kPlainRows, 2048})
    ->Args({kHeadingsAndLines, 4096})
    ->Args({kEmptyLines, 200})
    ->Args({kUnclosedScripts, 1024})
    ->Args({kRowSpans, 16000})
    ->Args({kPlainRows, 16000})
    ->Args({kHeadingsAndLines, 16000})
    ->Args({kEmptyLines, 1900});

void Setup(std::string& path) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  EnsureApplication();
  const std::string folder = JoinPath(WorkFolder(), "viewerbench");
  MakeFolder(folder);
  path = JoinPath(folder, "big.out");
  WriteFile(path, BigReport());
  std::string dxf;
  ReadFile(VEK_BENCH_DATA "/viewer/box1.dxf", dxf);
  WriteFile(JoinPath(folder, "box1.dxf"), dxf);
}

void BM_FirstPage(benchmark::State& state) {
  std::string path;
  Setup(path);
  std::size_t pages = 0;
  for (auto _ : state) {
    LoadedReport r;
    std::string error;
    LoadReport(path, r, error);
    const ReportLayout layout = LayoutReport(r.doc, ViewerMetrics(), r.figures);
    pages = layout.pages.size();
    QImage image(900, 1270, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.scale(900 / layout.pages[0].width, 900 / layout.pages[0].width);
    PagePainter(r.figures).Paint(p, layout.pages[0]);
  }
  state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_FirstPage)->Unit(benchmark::kMillisecond);

void BM_WholePdf(benchmark::State& state) {
  std::string path;
  Setup(path);
  const std::string pdf = path + ".pdf";
  for (auto _ : state) {
    LoadedReport r;
    std::string error;
    LoadReport(path, r, error);
    const ReportLayout layout = LayoutReport(r.doc, ViewerMetrics(), r.figures);
    WritePdf(layout, r.figures, pdf, "big.out");
  }
}
BENCHMARK(BM_WholePdf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
