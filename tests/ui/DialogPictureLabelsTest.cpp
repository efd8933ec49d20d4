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

// The pixels that both images cover (alpha of half or more in each).
int SharedInk(const QImage& a, const QImage& b) {
  int shared = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) shared += qAlpha(pa[x]) >= 128 && qAlpha(pb[x]) >= 128;
  }
  return shared;
}

const std::regex kText(R"(<text\b[^>]*>[\s\S]*?</text>)");
const std::regex kShape(R"(<(line|path|polygon|polyline|rect|circle)\b[^>]*/>)");
const std::regex kFill(R"(\sfill="[^"]*")");

// The picture's strokes: its labels removed, every fill taken away.
std::string StrokesOf(const std::string& svg) {
  std::string s = std::regex_replace(std::regex_replace(svg, kText, ""), kFill, "");
  return std::regex_replace(s, std::regex("<svg\\b"), "<svg fill=\"none\"", std::regex_constants::format_first_only);
}

// The picture's labels one by one, each alone (the groups that set its font kept), with the
// element's own text for the messages.
std::vector<std::pair<std::string, std::string>> LabelsOf(const std::string& svg) {
  const std::string shapesGone = std::regex_replace(svg, kShape, "");
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (std::sregex_iterator it(shapesGone.begin(), shapesGone.end(), kText), end; it != end; ++it)
    spans.emplace_back(static_cast<std::size_t>(it->position()), static_cast<std::size_t>(it->length()));
  std::vector<std::pair<std::string, std::string>> labels;
  for (std::size_t which = 0; which < spans.size(); ++which) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
      out.append(shapesGone, from, spans[i].first - from);
      if (i == which) out.append(shapesGone, spans[i].first, spans[i].second);
      from = spans[i].first + spans[i].second;
    }
    out.append(shapesGone, from, std::string::npos);
    labels.emplace_back(std::move(out), shapesGone.substr(spans[which].first, spans[which].second));
  }
  return labels;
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
    for (const auto& [alone, text] : LabelsOf(svg)) {
      const QImage label = Render(alone);
      ASSERT_EQ(label.size(), strokes.size()) << file;
      EXPECT_EQ(SharedInk(label, strokes), 0) << file.filename().string() << ": " << text;
      ++labels;
    }
  }
  EXPECT_GT(labels, 0);
}

}  // namespace
}  // namespace vek::test
