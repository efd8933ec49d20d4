#include "report/figures/StockDrawings.h"

#include "draw/DxfDocument.h"
#include "draw/DxfWriter.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/LoadSymbols.h"

namespace vek {

namespace {

constexpr int kStockWidth = 1200;
constexpr int kStockHeight = 900;

void Begin(CDxfWriter& w) {
  w.Create();
  w.SetExtents(0, 0, kStockWidth, kStockHeight);
}

}  // namespace

// The left half of the trench: the ground at y 800, the silo top B where the slope meets
// it, the slope 1:n down to the trench bottom b1 left of the box's left wall, one slice dz
// at the depth zi with its width bi, the vertical pressures on its faces and the horizontal
// pressure on the wall.
bool WriteStockSiloDxf(std::string_view path) {
  CDxfWriter w;
  Begin(w);
  const int ground = 800, bottom = 150;
  const int wallX = 800, wallT = 120;      // the box's left wall face and thickness
  const int footX = 600, topX = 250;       // slope foot (b1 left of the wall) and top B
  // Ground, slope and trench bottom, the box's left wall and top.
  w.Line(80, ground, topX, ground);
  w.GroundMark(100, ground, 80, 20);
  w.Line(topX, ground, footX, bottom);
  w.Line(footX, bottom, wallX + wallT + 200, bottom);
  w.GroundMark(footX + 20, bottom, 60, 15);
  const DxfPoint box[4] = {{wallX, 650}, {wallX, bottom}, {wallX + wallT + 200, bottom}, {wallX + wallT + 200, 650}};
  w.Polyline(box, 4, 1);
  w.Line(wallX + wallT, 650 - wallT, wallX + wallT, bottom + wallT);
  w.Line(wallX + wallT, 650 - wallT, wallX + wallT + 200, 650 - wallT);
  w.Line(wallX + wallT, bottom + wallT, wallX + wallT + 200, bottom + wallT);
  w.Text(topX, ground, "Ｂ", 0x12, 0);
  // The slice at depth zi (y 500), dz thick.
  const int sliceTop = 500, sliceBottom = 440;
  auto slopeX = [&](int y) { return topX + (footX - topX) * (ground - y) / (ground - bottom); };
  const DxfPoint slice[4] = {{slopeX(sliceTop), sliceTop}, {slopeX(sliceBottom), sliceBottom}, {wallX, sliceBottom},
                             {wallX, sliceTop}};
  w.Polyline(slice, 4, 1);
  // Vertical pressures: pi down on the top face, pi+1 up on the bottom face.
  for (int x = slopeX(sliceTop) + 40; x < wallX - 20; x += 80) {
    w.Line(x, sliceTop, x, sliceTop + 40);
    DrawArrowHead(w, x, sliceTop, 0);
    w.Line(x, sliceBottom, x, sliceBottom - 40);
    DrawArrowHead(w, x, sliceBottom, 1);
  }
  w.Text((slopeX(sliceTop) + wallX) / 2, sliceTop + 40, "ｐi", 0x10, 0);
  w.Text((slopeX(sliceBottom) + wallX) / 2, sliceBottom - 40, "ｐi+1", 0x20, 0);
  // Horizontal pressure Kh･pi on the wall.
  w.Line(wallX - 60, (sliceTop + sliceBottom) / 2, wallX, (sliceTop + sliceBottom) / 2);
  DrawArrowHead(w, wallX, (sliceTop + sliceBottom) / 2, 3);
  // Its name at the arrow's tail, in the slice: inside the wall it stood on the wall's face.
  w.Text(wallX - 60, (sliceTop + sliceBottom) / 2, "Ｋh･ｐi", 0x01, 0);
  // Dimensions: zi and dz on the left, Ds from the bottom to B, bi and b1 below.
  w.Dimension(0x2010, 120, "ｚi", 80, ground, 80, sliceTop, 0, 0);
  w.Dimension(0x2010, 120, "ｄｚ", 80, sliceTop, 80, sliceBottom, 0, 0);
  w.Dimension(0x4010, 80, "Ｄs", wallX + wallT + 200, bottom, wallX + wallT + 200, ground, 0, 0);
  w.Dimension(0x0010, 110, "ｂi", slopeX(sliceTop), sliceTop, wallX, sliceTop, 0, 0);
  w.Dimension(0x1010, 80, "ｂ1", footX, bottom, wallX, bottom, 0, 0);
  // The slope ratio.
  w.Text(slopeX(300) - 20, 300, "1:ｎ", 0x01, 0);
  return w.Save(path);
}

// The box outline Ho high and Bo wide, the peripheral bar inside at the covers, bent with R1
// at the top and R2 at the bottom corners, made of an upper and a lower half lapped by La in
// both side walls.
bool WriteStockLapBarDxf(std::string_view path) {
  CDxfWriter w;
  Begin(w);
  const int L = 250, R = 950, B = 150, T = 750;  // box outline
  const int c = 40;                              // cover
  const int r1 = 90, r2 = 70;                    // bend radii
  w.RectangleRc(L, T, R, B);
  const int l = L + c, rr = R - c, b = B + c, t = T - c;
  // Upper half: top straight, two bends, legs down to below the wall's middle.
  const int upperEnd = 360, lowerEnd = 540;  // the legs' ends: they overlap by La
  w.Line(l + r1, t, rr - r1, t);
  w.Arc(l + r1, t - r1, r1, 90, 180);
  w.Arc(rr - r1, t - r1, r1, 0, 90);
  w.Line(l, t - r1, l, upperEnd);
  w.Line(rr, t - r1, rr, upperEnd);
  // Lower half, drawn 8 units further inside so the lap shows as two bars.
  const int l2 = l + 8, rr2 = rr - 8;
  w.Line(l2 + r2, b, rr2 - r2, b);
  w.Arc(l2 + r2, b + r2, r2, 180, 270);
  w.Arc(rr2 - r2, b + r2, r2, 270, 0);
  w.Line(l2, b + r2, l2, lowerEnd);
  w.Line(rr2, b + r2, rr2, lowerEnd);
  // Symbols.
  w.Dimension(0x2010, 120, "Ｈo", L, T, L, B, 0, 0);
  w.Dimension(0x1010, 100, "Ｂo", L, B, R, B, 0, 0);
  w.Dimension(0x4010, 60, "Ｌa", rr, upperEnd, rr, lowerEnd, 0, 0);
  w.Dimension(0x2010, 30, "Ｌa", l, upperEnd, l, lowerEnd, 0, 0);
  w.Line(l + r1, t - r1, l + r1 - 64, t - r1 + 64);
  w.Text(l + r1, t - r1, "Ｒ1", 0x02, 0);
  w.Line(l2 + r2, b + r2, l2 + r2 - 50, b + r2 - 50);
  w.Text(l2 + r2, b + r2, "Ｒ2", 0x02, 0);
  w.Dimension(0x4010, 20, "ｄ", (L + R) / 2, T, (L + R) / 2, t, 0, 0);
  w.Dimension(0x4010, 20, "ｄ", (L + R) / 2, B, (L + R) / 2, b, 0, 0);
  return w.Save(path);
}

std::vector<std::string> StockDrawingNames() { return {"silo.dxf", "teisyaku.dxf"}; }

int WriteStockDrawings(std::string_view folder) {
  int written = 0;
  if (WriteStockSiloDxf(FigurePath(folder, "silo.dxf"))) ++written;
  if (WriteStockLapBarDxf(FigurePath(folder, "teisyaku.dxf"))) ++written;
  return written;
}

}  // namespace vek
