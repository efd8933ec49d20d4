// The dialogs' pictures (resources/pictures/*.svg) keep their labels clear: no stroke of the
// picture (a wall, a dimension or leader line, a load arrow's shaft) runs through the letters
// of a label.  Each label is drawn alone and the picture's strokes alone, without any fill (a
// label may stand on a filled area: a member, the soil, the water), both at four times the
// picture's own size; the letters and the strokes may share no pixel.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace vek::test {
namespace {

constexpr double kPictureScale = 4.0;

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The picture drawn at four times its view box onto a transparent image.
QImage Render(const std::string& svg) {
  QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  const QRectF box = renderer.viewBoxF();
  QImage image(static_cast<int>(box.width() * kPictureScale), static_cast<int>(box.height() * kPictureScale),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  renderer.render(&p);
  p.end();
  return image;
}

bool Ink(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) >= 128; }

const std::regex kText(R"(<text\b[^>]*>[\s\S]*?</text>)");
const std::regex kShape(R"(<(line|path|polygon|polyline|rect|circle)\b[^>]*/>)");
const std::regex kFill(R"(\sfill="[^"]*")");

// The picture's strokes: its labels removed, every fill taken away.
std::string StrokesOf(const std::string& svg) {
  std::string s = std::regex_replace(std::regex_replace(svg, kText, ""), kFill, "");
  return std::regex_replace(s, std::regex("<svg\\b"), "<svg fill=\"none\"", std::regex_constants::format_first_only);
}

// The picture with its label number `which` alone (the groups that set its font kept).
std::string LabelOf(const std::string& svg, int which) {
  std::string shapesGone = std::regex_replace(svg, kShape, "");
  std::string out;
  int n = 0;
  auto last = shapesGone.cbegin();
  for (std::sregex_iterator it(shapesGone.begin(), shapesGone.end(), kText), end; it != end; ++it, ++n) {
    out.append(last, (*it)[0].first);
    if (n == which) out += it->str();
    last = (*it)[0].second;
  }
  out.append(last, shapesGone.cend());
  return out;
}

class DialogPictureLabelsTest : public UiTest {};

TEST_F(DialogPictureLabelsTest, NoStrokeRunsThroughALabel) {
  const std::filesystem::path folder = std::filesystem::path(VEK_SOURCE_DIR) / "resources" / "pictures";
  std::vector<std::filesystem::path> files;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().extension() == ".svg") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  int labels = 0;
  for (const auto& file : files) {
    const std::string svg = ReadWhole(file);
    const QImage strokes = Render(StrokesOf(svg));
    int i = 0;
    for (std::sregex_iterator it(svg.begin(), svg.end(), kText), end; it != end; ++it, ++i, ++labels) {
      const QImage label = Render(LabelOf(svg, i));
      ASSERT_EQ(label.size(), strokes.size()) << file;
      int shared = 0;
      for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x) shared += Ink(label, x, y) && Ink(strokes, x, y);
      EXPECT_EQ(shared, 0) << file.filename().string() << ": " << it->str();
    }
  }
  EXPECT_GT(labels, 0);
}

}  // namespace
}  // namespace vek::test
