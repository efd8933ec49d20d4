// Timing of the report viewer on a 300-page report (text lines with scripts, headings,
// equations, tables breaking across pages with their header rows, figures): the time to the
// first page on screen (read, lay out, paint page 1) and to the whole PDF.  Goals on the
// development machine: first page under 300 ms, whole PDF under 3 s.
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
