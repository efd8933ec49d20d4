/*
 * Writes the frame dimension figure. WriteFrameDimensionDxf fits the box into the figure area,
 * sets up a CBoxFigureDxf with the existing cells' dimensions and draws it. It then dimensions the
 * member axes and numbers every FrameModel node. DrawFrameDimensions and DrawNodeNumbers read node
 * points from the set-up figure, so both must run after SetUp. Node positions are FrameModel's
 * metre coordinates, turned into drawing units by NodeUnits and measured from node point 1 of the
 * figure.
 */
#include "report/figures/FrameDimensionFigure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "calc/box/FrameModel.h"
#include "model/ModelQueries.h"
#include "model/Tolerance.h"
#include "report/figures/FigureCommon.h"

namespace vek {

namespace {

// Turns model metres into whole drawing units: millimetres times the scale, nudged by 1e-8 so that
// a product such as 49.9999999 truncates to 50. Non-finite input gives 0, and anything beyond ±1e7
// is clamped before the int cast. Example: 2.5 m at scale 0.02 gives 2500 × 0.02 = 50.
int NodeUnits(double metres, double scale) {
  const double v = metres * 1000 * scale + 1e-8;
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::trunc(std::clamp(v, -1e7, 1e7)));
}

}  // namespace

int IsSameValue(double a, double b) { return IsNonZero(a - b) ? 0 : 1; }

double MetresToMm(double x) { return x * 1000; }

void DrawFrameDimensions(CDxfWriter& w, const CBoxFigureDxf& figure, const DimBoxRecord& dims) {
  const int cells = figure.GetCellCount();
  const DxfPoint n1 = figure.GetNodePoint(1), n2 = figure.GetNodePoint(2), n3 = figure.GetNodePoint(3);
  const std::string total = FormatValue("%.0f", MetresToMm(ExistingTotalSpan(dims, cells)));
  // The total-span dimension runs from node point 1 to node point 3, and the axis-height dimension
  // from node point 2 to node point 3; both stand 250 units off the box, and node 3 is their
  // shared corner.
  w.Dimension(0x1010, 250, total, n1.x, n1.y, n3.x, n3.y, 0, 0);
  const std::string height = FormatValue("%.0f", MetresToMm(dims.AxisSpan[3]));
  w.Dimension(0x4010, 250, height, n2.x, n2.y, n3.x, n3.y, 0, 0);
  // A single cell has no middle wall, so a chain would only repeat the total span.
  if (cells < 2) return;
  DxfPoint points[4] = {n1, figure.GetNodePoint(5)};
  std::string texts[3];
  // The chain holds cells + 1 points: node 1, node 5, node 7 (three cells only), then node 3.
  // texts[c] is the span of cell c. Example: two cells give points 1, 5, 3 and two texts.
  int n = 2;
  if (cells == 3) points[n++] = figure.GetNodePoint(7);
  points[n++] = n3;
  for (int c = 0; c < cells; ++c) texts[c] = FormatValue("%.0f", MetresToMm(dims.AxisSpan[c]));
  w.DimensionChain(0x1010, 150, texts, points, n);
}

void DrawNodeNumbers(CDxfWriter& w, const CBoxFigureDxf& figure, const DimBoxRecord& dims, double scale) {
  const int cells = figure.GetCellCount();
  const double total = ExistingTotalSpan(dims, cells);
  const double height = dims.AxisSpan[3];
  const double span1 = ExistingAxisSpan(dims, cells, 0), span2 = ExistingAxisSpan(dims, cells, 1);
  const DxfPoint origin = figure.GetNodePoint(1);
  // The count is clamped so that a stray NodeCount never reads past the node tables.
  const int count = std::clamp(FrameModel.NodeCount, 0, FrameNodeMax);
  // Every node's circle first, then the numbers, each where its rule puts it or, where that
  // spot is taken (nodes of the rigid zones and the check points lie a few units apart), at
  // the first clear spot around its node.
  for (int p = 1; p <= count; ++p)
    w.Circle(origin.x + NodeUnits(FrameModel.NodeX[p - 1], scale), origin.y + NodeUnits(FrameModel.NodeY[p - 1], scale), 7);
  for (int p = 1; p <= count; ++p) {
    const double X = FrameModel.NodeX[p - 1], Y = FrameModel.NodeY[p - 1];
    const int x = origin.x + NodeUnits(X, scale), y = origin.y + NodeUnits(Y, scale);
    const bool bottom = !IsNonZero(Y);
    const bool top = !bottom && IsSameValue(Y, height);
    // The vertical part of the flags depends on whether the node lies on the bottom axis (Y zero)
    // or the top axis (Y equal to the axis height); the horizontal part, along, is added to it
    // below.
    int flags = bottom ? 0x20 : top ? 0x10 : 0;
    int along = 0;
    // along is 8 on the right wall axis, and 4 on the left wall axis and for every node between
    // the slabs. It is 1 for a bottom node on a middle wall axis, and any other slab node keeps 0.
    // Example: with two cells, the bottom node at X = span1 gets 0x20 + 1 = 0x21.
    if (IsSameValue(X, total))
      along = 8;
    else if (!IsNonZero(X) || (!top && !bottom))
      along = 4;
    else if (bottom && ((cells >= 2 && IsNonZero(span1) && IsSameValue(X, span1)) ||
                        (cells == 3 && IsNonZero(span2) && IsSameValue(X, span1 + span2))))
      along = 1;
    flags += along;
    int lift = 0;
    // A middle-wall bottom number is lowered 25 when the previous node stands closer than a number
    // is wide: 25 units for a one-digit number, 37 from number 10 on.
    if (along == 1 && p >= 2) {
      const int distance = NodeUnits(X - FrameModel.NodeX[p - 2], scale);
      if (distance < (p < 10 ? 25 : 37)) lift = 25;
    }
    // The rule's spot, then the number lowered or raised a row, then the eight spots
    // around the node: left, right, above, below and the corners between them.
    const CDxfWriter::TextSpot spots[11] = {{x, y - lift, flags, 0}, {x, y - lift - 25, flags, 0},
                                            {x, y - lift + 25, flags, 0}, {x, y, 0x04, 0},
                                            {x, y, 0x08, 0},        {x, y, 0x10, 0},
                                            {x, y, 0x20, 0},        {x, y, 0x14, 0},
                                            {x, y, 0x18, 0},        {x, y, 0x24, 0},
                                            {x, y, 0x28, 0}};
    w.TextAtClearSpot(spots, 11, std::to_string(p));
  }
}

bool WriteFrameDimensionDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims) {
  const std::string path = FigurePath(folder, fileName);
  // A box the figure cannot draw gives false, and no file is written.
  if (!HasFigureBox(dims)) return false;
  const int cells = GetCellCount();
  FitRule rule;
  const int margins[4] = {30, 50, 300, 300};
  std::copy(margins, margins + 4, rule.margin);
  rule.contentWidth = rule.frameWidth = BoxTotalWidthMm(dims, cells);
  rule.contentHeight = rule.frameHeight = BoxTotalHeightMm(dims);
  rule.extraWidth = 330;
  FigureFrame frame;
  // If the box cannot be fitted into the figure area, false is returned and nothing is written.
  if (!FitFrame(rule, kFigureAreaWidth, kFigureAreaHeight, frame)) return false;
  CDxfWriter writer;
  BeginFigure(writer, kFigureAreaHeight);
  double d[kDimCount];
  // SetUp needs the cell dimensions of the existing cells. The node points read by the dimension
  // and number routines exist only after it.
  ExistingCellDims(dims, cells, d);
  CBoxFigureDxf figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, d, kFigureAreaHeight);
  figure.Draw(writer, 0x20);
  DrawFrameDimensions(writer, figure, dims);
  DrawNodeNumbers(writer, figure, dims, figure.GetScale());
  // The result is the Save result, so a failed write reports false.
  return writer.Save(path);
}

}  // namespace vek
