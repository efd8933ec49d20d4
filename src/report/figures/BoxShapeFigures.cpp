/*
 * Writes dimensioned DXF drawings of the box cross-section, either alone or with approach slabs on
 * their corbels. Each writer checks for a top slab, fits a frame, fills the dimension array for
 * the existing cells, sets up and draws the figure, and only then runs the drawing helpers,
 * because these read corner, cavity and node points back from the set-up figure. GroundHeights
 * supplies the road and fill heights to both the ground lines and the cover dimensions.
 * DrawGroundLines returns the fill line's right end, which the box figure passes to
 * DrawBoxDimensionChains to anchor the fill and pavement dimensions.
 */
#include "report/figures/BoxShapeFigures.h"

#include <string>

#include "model/ModelQueries.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "report/figures/FigureCommon.h"

namespace vek {

namespace {

// Heights of the road (H1) and fill (H2) lines above the box top, in drawing units.
void GroundHeights(int groundMode, double scale, int& h1, int& h2) {
  // Mode 0 and any unknown mode leave both heights at zero.
  h1 = h2 = 0;
  if (groundMode == 1) {
    // Fixed drawing units, so in mode 1 the lines sit at the same height whatever the scale.
    h1 = 200, h2 = 150;
  } else if (groundMode == 2) {
    h1 = ToFigureUnits(EarthPressure.CoverDepth, scale);
    h2 = ToFigureUnits(EarthPressure.FillThick, scale);
  }
}

// The optional reference point defaults to (0, 0).
void Dim(CDxfWriter& w, int flags, int offset, const std::string& text, DxfPoint a, DxfPoint b, DxfPoint ref = {}) {
  w.Dimension(flags, offset, text, a.x, a.y, b.x, b.y, ref.x, ref.y);
}

}  // namespace

int DrawGroundLines(CDxfWriter& writer, const CBoxFigureDxf& figure, int areaLeft, int groundMode, DxfPoint rightPoint) {
  // Returns before drawing anything, so an unknown mode leaves the figure untouched.
  if (groundMode != 1 && groundMode != 2) return 0;
  int h1, h2;
  GroundHeights(groundMode, figure.GetScale(), h1, h2);
  const DxfPoint topLeft = figure.GetOutlinePoint(0);
  // A (0, 0) point stands for the box's top-right outline corner.
  if (rightPoint == DxfPoint{}) rightPoint = figure.GetOutlinePoint(3);
  const int y0 = topLeft.y;
  const int endX = rightPoint.x + 50;
  // The road line is drawn only when there is a pavement, at y0 + h1.
  if (IsNonZero(EarthPressure.PavementThick)) writer.Line(areaLeft, y0 + h1, endX, y0 + h1);
  int groundY, groundEnd;
  // With fill, the ground is the fill surface at y0 + h2 running to endX. Without fill, it lies on
  // the box top and stops at the box's left edge, so it never crosses the outline.
  if (IsNonZero(EarthPressure.FillThick)) {
    groundY = y0 + h2, groundEnd = endX;
  } else {
    groundY = y0, groundEnd = topLeft.x;
  }
  writer.Line(areaLeft, groundY, groundEnd, groundY);
  writer.GroundMark(areaLeft, groundY, 80, 20);
  // This x is the value that DrawBoxDimensionChains receives as groundRightX.
  return groundEnd;
}

void DrawBoxDimensionChains(CDxfWriter& writer, const CBoxFigureDxf& figure, const double* dims, int groundMode,
                            int groundRightX) {
  const int cells = figure.GetCellCount();
  const DxfPoint TL = figure.GetOutlinePoint(0), BL = figure.GetOutlinePoint(1);
  const DxfPoint BR = figure.GetOutlinePoint(2), TR = figure.GetOutlinePoint(3);
  double width = 0;
  // The overall width is the sum of dims[3..9]: the cell widths 3..5, the side walls 6 and 7, and
  // the middle walls 8 and 9, as the bottom chain below uses them.
  for (int i = 3; i <= 9; ++i) width += dims[i];
  Dim(writer, 0x1010, 250, MmText(width), BL, BR);
  // The overall height is dims[0] + dims[1] + dims[2], which the right-hand chain splits into its
  // three parts.
  Dim(writer, 0x4010, 250, MmText(dims[0] + dims[1] + dims[2]), TR, BR);

  int h1, h2;
  GroundHeights(groundMode, figure.GetScale(), h1, h2);
  const bool hp = IsNonZero(EarthPressure.PavementThick) != 0;
  const bool hs = IsNonZero(EarthPressure.FillThick) != 0;
  // The cover dimension rises from the top-right corner to the road line when there is a pavement,
  // otherwise to the fill line. In mode 1 the line height is fixed while the text shows the real
  // depth.
  if (groundMode != 0) {
    if (hp)
      Dim(writer, 0x4010, 250, MmText(EarthPressure.CoverDepth), TR, {TR.x, TR.y + h1});
    else if (hs)
      Dim(writer, 0x4010, 250, MmText(EarthPressure.FillThick), TR, {TR.x, TR.y + h2});
  }

  // Each cell owns 8 cavity points, so last is the first cavity point of the rightmost cell.
  const int last = 8 * (cells - 1);
  DxfPoint right[6] = {BR, figure.GetCavityPoint(last + 4), figure.GetCavityPoint(last + 7), TR};
  std::string rightTexts[5] = {MmText(dims[2]), MmText(dims[1]), MmText(dims[0])};
  int n = 4;
  // With both pavement and fill, the chain goes on to the fill line (fill thickness) and then to
  // the road line (pavement thickness), both at the ground line's right end.
  if (hp && hs && groundMode != 0) {
    right[4] = {groundRightX, TL.y + h2};
    rightTexts[3] = MmText(EarthPressure.FillThick);
    right[5] = {groundRightX, TL.y + h1};
    rightTexts[4] = MmText(EarthPressure.PavementThick);
    n = 6;
  }
  // The offset shrinks to 100 whenever both layers exist, even in mode 0.
  writer.DimensionChain(0x4010, hp && hs ? 100 : 150, rightTexts, right, n);

  // The chain holds 2 * cells + 2 points and one text fewer. For two cells: BL, cavity 2, 5, 10,
  // 13, BR, with texts dims[6], dims[3], dims[8], dims[4], dims[7].
  DxfPoint bottom[8];
  std::string texts[7];
  int k = 0;
  bottom[k] = BL;
  texts[k++] = MmText(dims[6]);
  for (int c = 0; c < cells; ++c) {
    bottom[k] = figure.GetCavityPoint(8 * c + 2);
    texts[k++] = MmText(dims[3 + c]);
    bottom[k] = figure.GetCavityPoint(8 * c + 5);
    // After each cell except the last comes its middle wall; after the last comes the right wall
    // dims[7].
    texts[k++] = c + 1 < cells ? MmText(dims[8 + c]) : MmText(dims[7]);
  }
  bottom[k++] = BR;
  writer.DimensionChain(0x1010, 150, texts, bottom, k);
}

void DrawHaunchDimensions(CDxfWriter& writer, const CBoxFigureDxf& figure, const double* dims) {
  const int cells = figure.GetCellCount();
  const int k = 8 * (cells - 1);
  struct Haunch {
    int height, width;  // dimension indexes
    int p1, p2;         // cavity points
    int heightFlags, widthFlags;
    bool nudged;        // texts through Format0
    bool middle;        // only with middle walls
  };
  // The entries are: the first cell's top-left haunch, the last cell's bottom-right haunch, and
  // the middle-wall haunches on the second cell and on the cell before the last (k - 4 is that
  // cell's first point). Dimension indexes run in pairs from 10 to 17.
  const Haunch haunches[4] = {
      {10, 11, 1, 0, 0x4221, 0x1122, false, false},
      {12, 13, k + 5, k + 4, 0x2112, 0x0211, false, false},
      // The middle-wall haunches are set as the outer haunch of the same corner (top left
      // of a cell, bottom right of a cell), so their texts stand inside the cell: centred on
      // a haunch a few units wide they stood on the wall face.
      {14, 15, 9, 8, 0x4221, 0x1122, true, true},
      {16, 17, k - 3, k - 4, 0x2112, 0x0211, true, true},
  };
  for (const Haunch& h : haunches) {
    // A single cell has no middle walls.
    if (h.middle && cells < 2) continue;
    // A haunch is dimensioned only when both its height and width are non-zero.
    if (!IsNonZero(dims[h.height]) || !IsNonZero(dims[h.width])) continue;
    // Nudged texts go through Format0 of the value times 1000; the others go through MmText.
    auto text = [&](double m) { return h.nudged ? CDxfWriter::Format0(m * 1000) : MmText(m); };
    const DxfPoint a = figure.GetCavityPoint(h.p1), b = figure.GetCavityPoint(h.p2);
    // The height and width use the same two cavity points and differ only in their flags and
    // texts.
    Dim(writer, h.heightFlags, 50, text(dims[h.height]), a, b);
    Dim(writer, h.widthFlags, 50, text(dims[h.width]), a, b);
  }
}

void DrawApproachSlabDimensions(CDxfWriter& writer, const CBoxApproachFigureDxf& figure, const double approach[10]) {
  for (int side = 0; side < 2; ++side) {
    // Five values per side: the left slab at 0..4, the right slab at 5..9.
    const double* a = approach + 5 * side;
    // A side whose slab length L0 is zero gets no dimensions.
    if (!IsNonZero(a[0])) continue;
    auto text = [](double m) { return CDxfWriter::Format0(m * 1000); };
    // Far corners of the slab and the corbel's seat points.
    const DxfPoint farTop = figure.GetSlabCorner(side == 0 ? 0 : 3, side);
    const DxfPoint farBottom = figure.GetSlabCorner(side == 0 ? 1 : 2, side);
    const DxfPoint seat = figure.GetCorbelOutlinePoint(side == 0 ? 3 : 8);
    const DxfPoint foot = figure.GetCorbelOutlinePoint(side == 0 ? 4 : 7);
    const int chainSide = side == 0 ? 0x2010 : 0x4010;
    // The slab, the seat and the corbel heights as one chain: spans too short for their
    // heads get them beyond the chain's ends and dots at the joints between.
    DxfPoint points[4] = {farTop, farBottom};
    // The chain starts with h1 between the far corners, and each non-zero height adds the next
    // point. With h2 zero and h3 at 0.3, the points are farTop, farBottom and foot, with texts h1
    // and h3.
    std::string texts[3] = {text(a[2])};
    int n = 2;
    if (IsNonZero(a[3])) {
      texts[n - 1] = text(a[3]);
      points[n++] = seat;
    }
    if (IsNonZero(a[4])) {
      texts[n - 1] = text(a[4]);
      points[n++] = foot;
    }
    writer.DimensionChain(chainSide, 50, texts, points, n);
    // b spans seat to foot at offset 50. L0 runs from the far bottom corner to the foot at offset
    // 100, so it stands beyond b.
    Dim(writer, 0x1010, 50, text(a[1]), seat, foot);
    Dim(writer, 0x1010, 100, text(a[0]), farBottom, foot);
  }
}

bool WriteBoxFigureDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims, int groundMode) {
  const std::string path = FigurePath(folder, fileName);
  // The path is built first, but without a top slab no file is written.
  if (!HasFigureBox(dims)) return false;
  const int cells = GetCellCount();
  FigureFrame frame;
  // A plain box has zero approach lengths.
  if (!FitBoxFrame(groundMode, dims, cells, 0, 0, EarthPressure.CoverDepth, nullptr, 0, frame)) return false;
  CDxfWriter writer;
  BeginFigure(writer, kFigureAreaHeight);
  double d[kDimCount];
  ExistingCellDims(dims, cells, d);
  CBoxFigureDxf figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, d, kFigureAreaHeight);
  // SetUp must come before every point query made by the helpers below.
  figure.Draw(writer, 0x10);
  int groundEnd = 0;
  // For mode 0, groundEnd stays 0; the chains use it only when ground lines exist.
  if (groundMode != 0) groundEnd = DrawGroundLines(writer, figure, 0, groundMode, DxfPoint{});
  DrawBoxDimensionChains(writer, figure, d, groundMode, groundEnd);
  DrawHaunchDimensions(writer, figure, d);
  return writer.Save(path);
}

bool WriteBoxShapeDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                      const double approach[10], int groundMode) {
  // A null array, or zero lengths on both sides, falls back to the plain box figure without
  // chains.
  if (approach == nullptr || (!IsNonZero(approach[0]) && !IsNonZero(approach[5])))
    return WriteBoxFigureDxf(folder, fileName, dims, groundMode);
  const std::string path = FigurePath(folder, fileName);
  if (!HasFigureBox(dims)) return false;
  const int cells = GetCellCount();
  FigureFrame frame;
  // Both slab lengths widen the frame that is fitted.
  if (!FitBoxFrame(groundMode, dims, cells, approach[0], approach[5], EarthPressure.CoverDepth, nullptr, 0, frame))
    return false;
  CDxfWriter writer;
  BeginFigure(writer, kFigureAreaHeight);
  double d[kDimCount];
  ExistingCellDims(dims, cells, d);
  CBoxApproachFigureDxf figure;
  figure.SetUpApproach(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, d, approach,
                       kFigureAreaHeight);
  figure.Draw(writer, 0x10);
  if (groundMode != 0) {
    // With a right slab, the ground lines reach past the slab's far top corner instead of the box
    // corner.
    const DxfPoint right = IsNonZero(approach[5]) ? figure.GetSlabCorner(3, 1) : figure.GetOutlinePoint(3);
    DrawGroundLines(writer, figure, 0, groundMode, right);
  }
  // This figure carries only the slab dimensions, not the box chains or haunches.
  DrawApproachSlabDimensions(writer, figure, approach);
  FitWidthGovernedExtents(writer, frame);
  return writer.Save(path);
}

}  // namespace vek
