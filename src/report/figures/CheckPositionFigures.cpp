/*
 * Writes DXF figures of the check positions and the anchorage lengths. Bending and shear share
 * WriteCheckPositions: a schematic box built by SchematicBoxDims and placed by FitCheckPosFrame,
 * drawn with flag bits that pick the position set. The anchorage figure is drawn to scale by
 * FitFrame. DrawAnchorLengths then dimensions the first and second lengths of each member end,
 * reading their positions from the set-up CBoxAnchorFigureDxf through the SlabLengths helper. The
 * anchorage figure must be set up before its lengths are drawn.
 */
#include "report/figures/CheckPositionFigures.h"

#include <algorithm>
#include <string>

#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// The position's length text: "%.0lf" of the millimetres passed in.
std::string LengthText(double mm) { return FormatValue("%.0f", mm); }

}  // namespace

void SchematicBoxDims(const DimBoxRecord& box, int cells, double out[kDimCount]) {
  // Out-of-range cell counts are clamped to 1..3 here and in the two functions that follow.
  cells = std::clamp(cells, 1, 3);
  // It starts from the real dimensions so that haunch presence is known, then overwrites every
  // size.
  ExistingCellDims(box, cells, out);
  // The slab and side-wall thicknesses become 50 and the inner height 500.
  out[0] = out[2] = out[6] = out[7] = 50;
  out[1] = 500;
  // Cells beyond the count get zero width.
  for (int c = 0; c < 3; ++c) out[3 + c] = c < cells ? SchematicCellWidth(cells) : 0;
  // A middle wall exists only between cells: index 8 needs two cells, index 9 needs three.
  for (int w = 0; w < 2; ++w) out[8 + w] = w + 1 < cells ? 50 : 0;
  // Each haunch pair (height h, width h + 1) becomes 50 x 50 when the real height is non-zero,
  // otherwise 0 x 0.
  for (int h = 10; h < 18; h += 2) {
    const bool present = IsNonZero(out[h]) != 0;
    out[h] = out[h + 1] = present ? 50 : 0;
  }
}

int SchematicCellWidth(int cells) {
  cells = std::clamp(cells, 1, 3);
  constexpr int kSides = 100;  // least room beside the box for the wall positions' numbers
  // The box is cells * width + 50 * (cells + 1) wide, so this width leaves kSides free on each
  // side. Three cells at 500 give a 1700-unit box. Integer division rounds the narrowed width
  // down.
  return std::min(500, (kFigureAreaWidth - 2 * kSides - 50 * (cells + 1)) / cells);
}

bool FitCheckPosFrame(int cells, FigureFrame& frame) {
  // The schematic box at one drawing unit per schematic unit, centred in the area: a scaled
  // box would put the two positions beside a middle wall (50 from its faces' haunches) on top
  // of each other.  A box too wide for the area narrows its cells instead.
  cells = std::clamp(cells, 1, 3);
  // The width uses the same formula as the cell width; the height is 50 + 500 + 50.
  const int width = (SchematicCellWidth(cells) + 50) * cells + 50, height = 600;
  // scale * 1000 is 1, so a schematic value of 500 spans 500 drawing units.
  frame.scale = 0.001;
  frame.left = (kFigureAreaWidth - width) / 2;
  frame.top = (kFigureAreaHeight - height) / 2;
  frame.right = frame.left + width;
  frame.bottom = frame.top + height;
  // This always succeeds.
  return true;
}

namespace {

template <class Figure>
bool WriteCheckPositions(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int flags) {
  const std::string path = FigurePath(folder, fileName);
  if (!HasFigureBox(dims)) return false;
  const int cells = GetCellCount();
  FigureFrame frame;
  // The result is not checked because FitCheckPosFrame always returns true.
  FitCheckPosFrame(cells, frame);
  double d[kDimCount];
  SchematicBoxDims(dims, cells, d);
  CDxfWriter writer;
  BeginFigure(writer, kFigureAreaHeight);
  Figure figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, d, kFigureAreaHeight);
  // The base flags 0x131 are combined with the caller's position-set bits.
  figure.Draw(writer, 0x131 | flags);
  return writer.Save(path);
}

}  // namespace

bool WriteBendingPosDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int set) {
  // Each of sets 0, 1 and 2 maps to one bit; any other set adds none.
  const int flags = set == 0 ? 0x1000000 : set == 1 ? 0x2000000 : set == 2 ? 0x4000000 : 0;
  return WriteCheckPositions<CBoxBendPosFigureDxf>(folder, fileName, dims, flags);
}

bool WriteShearPosDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int choice) {
  // The two choice bits map to separate flag bits independently, so both can be set.
  const int flags = ((choice & 1) ? 0x1000000 : 0) | ((choice & 2) ? 0x2000000 : 0);
  return WriteCheckPositions<CBoxShearPosFigureDxf>(folder, fileName, dims, flags);
}

namespace {

// One slab length of position i on the slab (side 0 top, 1 bottom) along the line m above
// (first lengths) or below (second lengths) the slab axis.
struct SlabLengths {
  CDxfWriter& w;
  const CBoxAnchorFigureDxf& f;
  const double* first;
  const double* second;
  // m is the mark size: the distance of the dimension lines from the slab axis.
  int m;

  // For the top slab, outer lines lie m above the axis and inner lines m below; the bottom slab is
  // the reverse.
  int Y(int side, bool outer) const {
    const int s = side == 0 ? 1 : -1;
    return f.GetSlabAxisY(side) + (outer ? m * s : -m * s);
  }
  int Flags(int side) const { return side == 0 ? 0x0010 : 0x1010; }

  void Length1(int i, int side) {
    const int y = Y(side, true), x = f.GetAnchorCoord1(i);
    // The offset is 160 for the top slab and 200 for the bottom.
    w.Dimension(Flags(side), side == 0 ? 160 : 200, LengthText(first[i]), x, y, x + f.GetAnchorLength1(i), y, 0, 0);
  }
  void Length2(int i, int side) {
    const int y = Y(side, false), x = f.GetAnchorCoord2(i);
    // A second length of 0.01 mm or less gets a stub of length m instead: to the left for even
    // positions, to the right for odd ones.
    if (second[i] > 0.01) {
      w.Dimension(Flags(side), (side == 0 ? 60 : 100) + 2 * m, LengthText(second[i]), x, y,
                  x + f.GetAnchorLength2(i), y, 0, 0);
    } else {
      w.Line(x, y, i % 2 == 0 ? x - m : x + m, y);
    }
  }
  // Positions i and i + 1 share their joint point and form one three-point chain. The offsets
  // match the single dimensions so the lines stay aligned.
  void Pair(int i, int side, bool outer) {
    const int y = Y(side, outer);
    const int x = outer ? f.GetAnchorCoord1(i) : f.GetAnchorCoord2(i);
    const int a = outer ? f.GetAnchorLength1(i) : f.GetAnchorLength2(i);
    const int b = outer ? f.GetAnchorLength1(i + 1) : f.GetAnchorLength2(i + 1);
    const double* mm = outer ? first : second;
    DxfPoint points[3] = {{x, y}, {x + a, y}, {x + a + b, y}};
    std::string texts[2] = {LengthText(mm[i]), LengthText(mm[i + 1])};
    const int offset = outer ? (side == 0 ? 160 : 200) : (side == 0 ? 60 : 100) + 2 * m;
    w.DimensionChain(Flags(side), offset, texts, points, 3);
  }
};

}  // namespace

void DrawAnchorLengths(CDxfWriter& w, const CBoxAnchorFigureDxf& f, const double first[20], const double second[20]) {
  const int m = f.GetMarkSize();
  const int cells = f.GetCellCount();
  SlabLengths slab{w, f, first, second, m};
  auto on = [](int i) { return AnchorCond.AnchorOn[i] == 1; };
  // The end positions are 0 and 1 on the top slab and 10 and 11 on the bottom slab. A negative
  // first length means none. Second lengths need a length other than -1 and the anchorage switched
  // on.
  for (int q = 0; q < 2; ++q) {
    if (f.GetAnchorLength1(q) >= 0) slab.Length1(q, 0);
    if (f.GetAnchorLength1(q + 10) >= 0) slab.Length1(q + 10, 1);
    if (f.GetAnchorLength2(q) != -1 && on(q)) slab.Length2(q, 0);
    if (f.GetAnchorLength2(q + 10) != -1 && on(q + 10)) slab.Length2(q + 10, 1);
  }
  // Middle-wall positions come in pairs r and r + 1 for r = 2 .. 2 * cells - 2. One cell has none;
  // three cells use 2..5 and 12..15.
  for (int r = 2; r < 2 * cells; r += 2) {
    for (int side = 0; side < 2; ++side) {
      const int i = r + 10 * side;
      const bool a = f.GetAnchorLength1(i) >= 0, b = f.GetAnchorLength1(i + 1) >= 0;
      if (a && b) {
        slab.Pair(i, side, true);
      } else {
        if (a) slab.Length1(i, side);
        if (b) slab.Length1(i + 1, side);
      }
    }
    for (int side = 0; side < 2; ++side) {
      const int i = r + 10 * side;
      // Here a second length is drawn only when its figure length is positive; the AnchorOn switch
      // is not consulted.
      const bool a = f.GetAnchorLength2(i) > 0, b = f.GetAnchorLength2(i + 1) > 0;
      if (a && b) {
        slab.Pair(i, side, false);
      } else {
        if (a) slab.Length2(i, side);
        if (b) slab.Length2(i + 1, side);
      }
    }
  }
  // Positions 6 and 7 belong to the left wall and 8 and 9 to the right. First lengths stand on the
  // outer side of the wall axis, second lengths on the inner side, and each is measured downward
  // from its coordinate.
  for (int wall = 0; wall < 2; ++wall) {
    const int p0 = wall == 0 ? 6 : 8;
    const int flags = wall == 0 ? 0x2010 : 0x4010;
    const int sign = wall == 0 ? 1 : -1;
    const int axis = f.GetAxisX(wall);
    for (int i = p0; i < p0 + 2; ++i) {
      const int len = f.GetAnchorLength1(i);
      if (len <= 0) continue;
      const int x = axis - m * sign, y = f.GetAnchorCoord1(i);
      w.Dimension(flags, wall == 0 ? 150 : 200, LengthText(first[i]), x, y, x, y - len, 0, 0);
    }
    for (int i = p0; i < p0 + 2; ++i) {
      const int len = f.GetAnchorLength2(i);
      const int x = axis + m * sign, y = f.GetAnchorCoord2(i);
      // A missing second length gets a stub of length m, downward for odd positions and upward for
      // even ones.
      if (len > 0)
        w.Dimension(flags, (wall == 0 ? 40 : 100) + 2 * m, LengthText(second[i]), x, y, x, y - len, 0, 0);
      else
        w.Line(x, y, x, i % 2 == 1 ? y - m : y + m);
    }
  }
}

bool WriteAnchorPosDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                       const double first[20], const double second[20], const int* bars) {
  const std::string path = FigurePath(folder, fileName);
  // Null length arrays write no file.
  if (!HasFigureBox(dims) || first == nullptr || second == nullptr) return false;
  const int cells = GetCellCount();
  FitRule rule;
  // The frame and content sizes are the box's total width and height in mm, with 200 margins and
  // 400 extra width for the dimensions.
  std::fill(rule.margin, rule.margin + 4, 200);
  rule.contentWidth = rule.frameWidth = BoxTotalWidthMm(dims, cells);
  rule.contentHeight = rule.frameHeight = BoxTotalHeightMm(dims);
  rule.extraWidth = 400;
  FigureFrame frame;
  if (!FitFrame(rule, kFigureAreaWidth, kFigureAreaHeight, frame)) return false;
  double d[kDimCount];
  ExistingCellDims(dims, cells, d);
  CDxfWriter writer;
  BeginFigure(writer, kFigureAreaHeight);
  CBoxAnchorFigureDxf figure;
  figure.SetUpAnchor(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, d, first, second,
                     kFigureAreaHeight, AnchorCond.AnchorOn, bars);
  figure.Draw(writer, 0x130);
  // This must follow SetUpAnchor, whose positions the lengths are read from.
  DrawAnchorLengths(writer, figure, first, second);
  return writer.Save(path);
}

}  // namespace vek
