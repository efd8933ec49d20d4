// The stock pictures of the design record sheet (resources/BMP): the design-position
// pictures of the box and the wing walls, the member sections with their bar layers and the
// box sections with the dimension symbols of the record sheet's charts.  They show symbols
// only, so they are the same for every project; this test draws them and compares them with
// the shipped files (a few pixels may differ with the font's rendering).  With
// VEK_WRITE_STOCK_PICTURES set it writes them into resources/BMP first.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/gui/GuiTestSupport.h"
#include "platform/gui/QtBridge.h"

namespace vek::test {
namespace {

// One picture being drawn: white, black lines, Noto Sans CJK labels; no antialiasing so the
// pixels do not depend on the blending of the platform.
class Picture {
 public:
  Picture(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    p_.begin(&image_);
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, false);
    p_.setPen(QPen(Qt::black, 1));
    QFont font("Noto Sans CJK JP");
    font.setPixelSize(13);
    font.setStyleStrategy(QFont::NoAntialias);
    p_.setFont(font);
  }
  QImage Finish() {
    p_.end();
    return image_;
  }
  QPainter& P() { return p_; }

  void Rect(int x, int y, int w, int h) { p_.drawRect(x, y, w, h); }
  void Line(int x1, int y1, int x2, int y2) { p_.drawLine(x1, y1, x2, y2); }
  // A CP932 label centred on (x, y).
  void Label(int x, int y, const char* cp932) {
    const QString text = ToQString(cp932);
    const QRect box(x - 60, y - 10, 120, 20);
    p_.drawText(box, Qt::AlignCenter, text);
  }
  // A numbered design position: a ring of radius 9 with the number, a leader to the member.
  void Position(int x, int y, int toX, int toY, const char* number) {
    Line(x, y, toX, toY);
    p_.setBrush(Qt::white);
    p_.drawEllipse(QPoint(x, y), 10, 10);
    p_.setBrush(Qt::NoBrush);
    Label(x, y, number);
  }
  // A bar: a filled dot.
  void Bar(int x, int y) {
    p_.setBrush(Qt::black);
    p_.drawEllipse(QPoint(x, y), 3, 3);
    p_.setBrush(Qt::NoBrush);
  }
  // A dimension with arrow ticks and its symbol beside the line.
  void DimH(int x1, int x2, int y, const char* symbol, int textDy = -9) {
    Line(x1, y, x2, y);
    Line(x1, y - 4, x1, y + 4);
    Line(x2, y - 4, x2, y + 4);
    Label((x1 + x2) / 2, y + textDy, symbol);
  }
  void DimV(int x, int y1, int y2, const char* symbol, int textDx = -18) {
    Line(x, y1, x, y2);
    Line(x - 4, y1, x + 4, y1);
    Line(x - 4, y2, x + 4, y2);
    Label(x + textDx, (y1 + y2) / 2, symbol);
  }

 private:
  QImage image_;
  QPainter p_;
};

// A box section of n cells in the rectangle (x, y, w, h) with walls and slabs t thick and
// small haunches; returns the x of the wall axes (left, middle walls, right).
std::vector<int> DrawBox(Picture& pic, int x, int y, int w, int h, int cells, int t) {
  pic.Rect(x, y, w, h);
  const int inner = (w - (cells + 1) * t) / cells;
  std::vector<int> axes;
  axes.push_back(x + t / 2);
  for (int c = 0; c < cells; ++c) {
    const int cx = x + t + c * (inner + t);
    const int hh = std::max(4, t / 2);
    QPolygon cavity;
    cavity << QPoint(cx + hh, y + t) << QPoint(cx + inner - hh, y + t) << QPoint(cx + inner, y + t + hh)
           << QPoint(cx + inner, y + h - t - hh) << QPoint(cx + inner - hh, y + h - t) << QPoint(cx + hh, y + h - t)
           << QPoint(cx, y + h - t - hh) << QPoint(cx, y + t + hh);
    pic.P().drawPolygon(cavity);
    if (c + 1 < cells) axes.push_back(cx + inner + t / 2);
  }
  axes.push_back(x + w - t / 2);
  return axes;
}

// The design positions: slab numbers at the wall axes and mid-spans (left to right), wall
// numbers at the top, middle and bottom of a wall.
void SlabPositions(Picture& pic, const std::vector<int>& axes, int slabY, int labelY, const std::vector<const char*>& numbers) {
  std::vector<int> xs;
  for (std::size_t i = 0; i + 1 < axes.size(); ++i) {
    xs.push_back(axes[i]);
    xs.push_back((axes[i] + axes[i + 1]) / 2);
  }
  xs.push_back(axes.back());
  // Numbers given for ends and spans in order; a one-cell slab has three, so its middle wall
  // entries are absent.
  for (std::size_t i = 0; i < numbers.size() && i < xs.size(); ++i) pic.Position(xs[i], labelY, xs[i], slabY, numbers[i]);
}

void WallPositions(Picture& pic, int axisX, int labelX, int top, int bottom, const char* a, const char* b, const char* c) {
  pic.Position(labelX, top, axisX, top, a);
  pic.Position(labelX, (top + bottom) / 2, axisX, (top + bottom) / 2, b);
  pic.Position(labelX, bottom, axisX, bottom, c);
}

QImage BoxPositions(int cells, int variant) {
  Picture pic(360, 240);
  const int x = 60, y = 50, w = 240, h = 140, t = 16;
  const std::vector<int> axes = DrawBox(pic, x, y, w, h, cells, t);
  const int topY = y + t / 2, bottomY = y + h - t / 2;
  if (cells == 1) {  // box1: top slab 1-3, side wall 4-6, bottom slab 7-9
    SlabPositions(pic, axes, topY, y - 22, {"1", "2", "3"});
    WallPositions(pic, axes[0], x - 30, topY + 12, bottomY - 12, "4", "5", "6");
    SlabPositions(pic, axes, bottomY, y + h + 22, {"7", "8", "9"});
  } else if (cells == 2 && variant == 0) {  // box2: the slabs
    SlabPositions(pic, axes, topY, y - 22, {"1", "2", "3", "10", "11"});
    SlabPositions(pic, axes, bottomY, y + h + 22, {"7", "8", "9", "15", "16"});
  } else if (cells == 2) {  // box3: the side walls
    WallPositions(pic, axes[0], x - 30, topY + 12, bottomY - 12, "4", "5", "6");
    WallPositions(pic, axes[2], x + w + 30, topY + 12, bottomY - 12, "12", "13", "14");
  } else {  // box3-1: three cells
    SlabPositions(pic, axes, topY, y - 22, {"1", "2", "3", "4", "5", "6", "7"});
    SlabPositions(pic, axes, bottomY, y + h + 22, {"14", "15", "16", "17", "18", "19", "20"});
    WallPositions(pic, axes[0], x - 30, topY + 12, bottomY - 12, "8", "9", "10");
    WallPositions(pic, axes[3], x + w + 30, topY + 12, bottomY - 12, "11", "12", "13");
    for (int i : {1, 2}) {
      pic.Label(axes[i], topY + 22, "上端");
      pic.Label(axes[i], bottomY - 22, "下端");
    }
  }
  return pic.Finish();
}

// The culvert in plan with its four wing walls and their names.
QImage WingPlan() {
  Picture pic(360, 240);
  const int x1 = 110, x2 = 250, y1 = 80, y2 = 160;
  pic.Rect(x1, y1, x2 - x1, y2 - y1);
  pic.Label((x1 + x2) / 2, (y1 + y2) / 2, "ＢＯＸ");
  pic.Line(x1, y1, x1 - 50, y1 - 40);
  pic.Line(x1, y2, x1 - 50, y2 + 40);
  pic.Line(x2, y1, x2 + 50, y1 - 40);
  pic.Line(x2, y2, x2 + 50, y2 + 40);
  pic.Label(x1 - 45, y1 - 55, "左口左側");
  pic.Label(x1 - 45, y2 + 55, "左口右側");
  pic.Label(x2 + 45, y1 - 55, "右口左側");
  pic.Label(x2 + 45, y2 + 55, "右口右側");
  return pic.Finish();
}

// A member section with `first` bar layers on its first face and `second` on the other:
// slabs (wall = false) upper and lower face, walls and wings the inner and outer face.
QImage MemberSection(bool wall, int first, int second, const char* firstName, const char* secondName) {
  Picture pic(160, 160);
  if (!wall) {
    const int x = 20, y = 50, w = 120, h = 60;
    pic.Rect(x, y, w, h);
    for (int layer = 0; layer < first; ++layer)
      for (int bx = x + 12; bx < x + w; bx += 16) pic.Bar(bx, y + 9 + 10 * layer);
    for (int layer = 0; layer < second; ++layer)
      for (int bx = x + 12; bx < x + w; bx += 16) pic.Bar(bx, y + h - 9 - 10 * layer);
    pic.Label(80, y - 14, firstName);
    pic.Label(80, y + h + 14, secondName);
  } else {
    const int x = 50, y = 20, w = 60, h = 120;
    pic.Rect(x, y, w, h);
    for (int layer = 0; layer < first; ++layer)
      for (int by = y + 12; by < y + h; by += 16) pic.Bar(x + 9 + 10 * layer, by);
    for (int layer = 0; layer < second; ++layer)
      for (int by = y + 12; by < y + h; by += 16) pic.Bar(x + w - 9 - 10 * layer, by);
    pic.Label(x - 24, 80, firstName);
    pic.Label(x + w + 24, 80, secondName);
  }
  return pic.Finish();
}

// The record sheet's box section with the symbols of its dimension chart.
QImage ChartSymbols(int variant) {
  Picture pic(420, 360);
  const int cells = variant == 2 ? 1 : variant == 3 ? 2 : 3;  // B02 one or two cells, B03 two, B04/B05 three
  const int x = 90, y = 90, w = 260, h = 170, t = 18;
  const std::vector<int> axes = DrawBox(pic, x, y, w, h, cells, t);
  const int ground = 40;
  pic.Line(20, ground, 400, ground);
  for (int k = 0; k < 4; ++k) pic.Line(24 + 8 * k, ground + 8, 32 + 8 * k, ground);
  // Heights on the left.
  pic.DimV(60, ground, y, "Ｈr");
  pic.DimV(60, y, y + t, "Ｈ1");
  pic.DimV(60, y + t, y + h - t, "Ｈ2");
  pic.DimV(60, y + h - t, y + h, "Ｈ3");
  const int inner = (w - (cells + 1) * t) / cells;
  const int hh = std::max(4, t / 2);
  const int firstCavity = x + t;
  // Haunch heights beside the first cavity, haunch widths and walls below, widths above.
  struct Sym {
    const char* top;     // outer top haunch height
    const char* bottom;  // outer bottom haunch height
    const char* midTop;
    const char* midBottom;
  };
  const Sym h4 = variant == 2 ? Sym{"Ｈ4", "", "", ""} : variant == 3 ? Sym{"Ｈ4", "Ｈ5", "Ｈ6", "Ｈ7"} : Sym{"Ｈ5", "Ｈ6", "Ｈ7", "Ｈ8"};
  pic.Label(firstCavity + 22, y + t + hh / 2 + 4, h4.top);
  if (*h4.bottom) pic.Label(firstCavity + 22, y + h - t - hh / 2 - 4, h4.bottom);
  if (cells >= 2) {
    // The middle-wall haunches, marked in the second cell beside middle wall 1.
    const int mx = firstCavity + inner + t;
    pic.Label(mx + 22, y + t + hh / 2 + 4, h4.midTop);
    pic.Label(mx + 22, y + h - t - hh / 2 - 4, h4.midBottom);
  }
  // Widths: the inner widths above the box, the walls and haunch widths below.
  const char* inners[3][3] = {{"Ｂr", "", ""}, {"Ｂr1", "Ｂr2", ""}, {"Ｂr1", "Ｂr2", "Ｂr3"}};
  const int row = cells - 1;
  for (int c = 0; c < cells; ++c) {
    const int cx = firstCavity + c * (inner + t);
    pic.DimH(cx, cx + inner, y - 14, inners[row][c]);
  }
  const int wallY = y + h + 18;
  if (variant == 2) {
    pic.DimH(x, x + t, wallY, "Ｂ1", 14);
    if (cells >= 2) pic.DimH(axes[1] - t / 2, axes[1] + t / 2, wallY, "Ｂ2", 14);
    pic.DimH(firstCavity, firstCavity + hh, wallY + 26, "Ｂ3", 14);
    pic.DimH(firstCavity + hh + 20, firstCavity + 2 * hh + 20, wallY + 26, "Ｂ4", 14);
  } else if (variant == 3) {
    pic.DimH(x, x + t, wallY, "Ｂ1", 14);
    pic.DimH(x + w - t, x + w, wallY, "Ｂ2", 14);
    pic.DimH(axes[1] - t / 2, axes[1] + t / 2, wallY, "Ｂ3", 14);
    const char* haunches[4] = {"Ｂ4", "Ｂ5", "Ｂ6", "Ｂ7"};
    for (int k = 0; k < 4; ++k) pic.DimH(firstCavity + 34 * k, firstCavity + 34 * k + hh, wallY + 26, haunches[k], 14);
  } else {
    pic.DimH(x, x + t, wallY, "Ｂ1", 14);
    pic.DimH(axes[1] - t / 2, axes[1] + t / 2, wallY, "Ｂ2", 14);
    pic.DimH(axes[2] - t / 2, axes[2] + t / 2, wallY, "Ｂ3", 14);
    pic.DimH(x + w - t, x + w, wallY, "Ｂ4", 14);
    const char* haunches[4] = {"Ｂ5", "Ｂ6", "Ｂ7", "Ｂ8"};
    for (int k = 0; k < 4; ++k) pic.DimH(firstCavity + 34 * k, firstCavity + 34 * k + hh, wallY + 26, haunches[k], 14);
    if (variant == 5) pic.Label(x + w - 40, y + h / 2, "非対称");
  }
  return pic.Finish();
}

struct StockPicture {
  std::string name;
  std::function<QImage()> draw;
};

std::vector<StockPicture> StockPictures() {
  std::vector<StockPicture> list = {
      {"box1.bmp", [] { return BoxPositions(1, 0); }},
      {"box2.bmp", [] { return BoxPositions(2, 0); }},
      {"box3.bmp", [] { return BoxPositions(2, 1); }},
      {"box3-1.bmp", [] { return BoxPositions(3, 0); }},
      {"wing.bmp", [] { return WingPlan(); }},
      {"TknWing.bmp", [] { return MemberSection(true, 1, 1, "背面", "前面"); }},
      {"TknWing1.bmp", [] { return MemberSection(true, 2, 1, "背面", "前面"); }},
  };
  // Slabs (set 1) and walls (set 2) by the faces that have bars.
  const struct { const char* name; int first, second; } kinds[4] = {
      {"TknUp", 1, 0}, {"TknDwn", 0, 1}, {"TknUD", 1, 1}, {"TknNone", 0, 0}};
  for (const auto& k : kinds) {
    const int a = k.first, b = k.second;
    list.push_back({std::string(k.name) + "1.bmp", [a, b] { return MemberSection(false, a, b, "上側", "下側"); }});
    list.push_back({std::string(k.name) + "2.bmp", [a, b] { return MemberSection(true, a, b, "内側", "外側"); }});
  }
  for (int a = 0; a <= 2; ++a) {
    for (int b = 0; b <= 2; ++b) {
      list.push_back({"TknUp" + std::to_string(a) + "Dwn" + std::to_string(b) + ".bmp",
                      [a, b] { return MemberSection(false, a, b, "上側", "下側"); }});
      list.push_back({"TknIn" + std::to_string(a) + "Out" + std::to_string(b) + ".bmp",
                      [a, b] { return MemberSection(true, a, b, "内側", "外側"); }});
    }
  }
  for (int v = 2; v <= 5; ++v) list.push_back({"ChosyoB0" + std::to_string(v) + ".bmp", [v] { return ChartSymbols(v); }});
  return list;
}

// Share of pixels that differ between two pictures of the same size (1 for another size).
double DifferentPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1.0;
  const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
  long long differ = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col)
      if (x.pixel(col, row) != y.pixel(col, row)) ++differ;
  return static_cast<double>(differ) / (x.width() * x.height());
}

TEST(StockPictures, ShippedPicturesAreTheDrawnOnes) {
  StartGuiForTests();
  const QString folder = QString::fromUtf8(VEK_SOURCE_DIR) + "/resources/BMP/";
  const bool write = std::getenv("VEK_WRITE_STOCK_PICTURES") != nullptr;
  const std::vector<StockPicture> pictures = StockPictures();
  EXPECT_EQ(pictures.size(), 37u);
  for (const StockPicture& picture : pictures) {
    // Black and white: kept as one-bit pictures.
    const QImage drawn = picture.draw().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    const QString path = folder + QString::fromUtf8(picture.name.c_str());
    if (write) {
      ASSERT_TRUE(drawn.save(path, "BMP")) << picture.name;
    }
    QImage shipped;
    ASSERT_TRUE(shipped.load(path, "BMP")) << picture.name;
    // Font rendering may move a few pixels; a different picture differs in far more.
    EXPECT_LT(DifferentPixels(drawn, shipped), 0.02) << picture.name;
  }
}

}  // namespace
}  // namespace vek::test
