// CBoxFigure: the box culvert's cross-section on a device context (pixels, x to the right,
// y DOWNWARD), and the figures that dialogs draw on top of it: numbered shear and bending
// check positions, the outer reinforcement with its anchorage lengths, and the approach
// slabs on their corbels.  The geometry (dimensions, points, axes, nodes) is that of
// BoxSection.h; a painter sets a figure up from a frame rectangle and a scale (pixels per
// millimetre of the structure), draws it and reads its points.
//
// Draw flags: 0x10 the filled section (0x01 light-grey fill instead of white, 0x04 grey
// outline pen), 0x20 the member axes (0x100 dashed); position sets 0x1000000 (set 1),
// 0x2000000 (set 2), 0x4000000 (set 3, bending figure); 0x10000000 blue anchorage bars.
#pragma once

#include "draw/BoxSection.h"
#include "draw/FigureCanvas.h"
#include "platform/core/DeviceContext.h"

namespace vek {

// The frame of a figure fitted into an area and its scale (pixels per millimetre).
struct FigureFrameFit {
  Rect frame;
  double scale = 0;
};

// Fits a content of widthMm x heightMm into the rectangle inner of area: the scale is the
// smaller of inner's width / widthMm and height / heightMm (the vertical one when equal; a
// content side of 0 or less does not limit, and with both such the scale is 0); the frame
// keeps inner's left and top and is (int)(frameWidthMm x scale) wide and (int)(frameHeightMm
// x scale) high, the frame sizes being the content's when negative (a figure may reserve
// room beside its frame, as the silo trench).  When the horizontal scale is not less than
// the vertical one the frame moves right by (area width - frame width - spareWidth) / 2;
// otherwise, with centre, down by (area height - frame height - spareHeight) / 2.
FigureFrameFit FitFigureFrame(const Rect& area, const Rect& inner, double widthMm, double heightMm,
                              int spareWidth, int spareHeight, int centre, double frameWidthMm = -1,
                              double frameHeightMm = -1);

// The layout of the box painters: the area inset by 18 mm on the left when the left slab
// length approach[0] is non-zero (3 mm otherwise), 5 mm at the top, 30 mm on the right and
// at the bottom, fitted with FitFigureFrame for the box width (dimensions 3 to 9 plus both
// slab lengths approach[0] and approach[5]) and height (dimensions 0 to 2), spare 33 mm x
// 35 mm.  dims are the 18 dimensions and approach the ten approach values (metres; approach
// may be null for none).  Without dimensions (null) the fit is empty.
FigureFrameFit LayOutBoxFigure(const CFigureCanvas& canvas, const Rect& area, const double* dims,
                               const double* approach, int centre);

class CBoxFigure {
 public:
  CBoxFigure();
  virtual ~CBoxFigure() = default;

  // SetUp with the six trench values (metres) converted after the dimensions.
  virtual void SetUpSilo(int left, int top, int right, int bottom, int cells, double scale, const double* dims,
                         const double* trench);
  // Stores the frame, the cell count (bounded to 1 .. 3) and the scale, converts the 18
  // dimensions (metres; null takes zeros) and computes the geometry.
  virtual void SetUp(int left, int top, int right, int bottom, int cells, double scale, const double* dims);
  // Draws the section by the flags; unit is the device length of 0.1 mm (0 takes the fixed
  // dash pattern 10, 5, 3, 5 for dashed axes).
  virtual void Draw(DeviceContext& dc, int unit, int flags);
  virtual void SetDimensions(const double* dims);
  virtual void SetTrench(const double* values);

  double GetScale() const { return scale_; }
  int GetCellCount() const { return cells_; }
  Rect GetFrame() const { return frame_; }
  int GetDimension(int i) const { return i >= 0 && i < kBoxDimensionCount ? dims_[i] : 0; }
  int GetTrenchValue(int i) const { return i >= 0 && i < kBoxTrenchCount ? trench_[i] : 0; }
  // Wall axis x (0 left, 1 right, 2, 3 middle walls) and slab axis y (0 top, 1 bottom); 0
  // for another index.
  int GetAxisX(int i) const;
  int GetSlabAxisY(int i) const;
  // Points by index (outline 0 .. 3, cavity 0 .. 23, node 0 .. 7); (0, 0) for another.
  Point GetOutlinePoint(int i) const;
  Point GetCavityPoint(int i) const;
  Point GetNodePoint(int i) const;

  // A vertical or horizontal line walked from its smaller to its larger coordinate through
  // the pattern (dash, gap, ...), the rest drawn when the walk stops after a gap; an oblique
  // line draws nothing.
  static void DrawDashedLine(DeviceContext& dc, int x1, int y1, int x2, int y2, const int* pattern, int n);

 protected:
  // Step "filled section" of Draw with the given outline polygon.
  void DrawSection(DeviceContext& dc, int flags, const Point* outline, int outlineCount);
  void DrawAxes(DeviceContext& dc, int unit, int flags);

  int dims_[kBoxDimensionCount] = {};
  BoxSectionGeometry geometry_;
  int trench_[kBoxTrenchCount] = {};
  double scale_ = 0;
  int cells_ = 1;
  Rect frame_;
};

// A numbered check position: a leader from the label point to the leader end, the number
// at the label point placed by the alignment code, an ellipse around the position point
// (none for corner numbers).
struct FigureMarker {
  Point label;
  Point leaderEnd;
  Point position;
  int alignment = 0;  // the member code: 0x10 top slab, 0x20 bottom slab, 0x01 left wall, 0x08 right wall
};

// The section with the numbered shear check positions.
class CBoxShearPosFigure : public CBoxFigure {
 public:
  // Draw, then the positions of the sets in flags, numbered from 1 (nothing more when
  // flags & 0x0F000000 is 0).
  void DrawPositions(DeviceContext& dc, CFigureCanvas& canvas, int unit, int flags);
};

// The section with the numbered bending check positions: three numbers a member (end 1,
// span, end 2), then with set 2 the four inner corners.
class CBoxBendPosFigure : public CBoxFigure {
 public:
  void DrawPositions(DeviceContext& dc, CFigureCanvas& canvas, int unit, int flags);
  // 1 when cavity point i lies at a corner without haunch (after DrawPositions).
  int IsNoHaunchPoint(int i) const { return i >= 0 && i < kBoxCavityPointCount ? noHaunch_[i] : 0; }

 private:
  int noHaunch_[kBoxCavityPointCount] = {};
};

// The section with the outer reinforcement and its anchorage lengths.  Positions 0 .. 5 are
// top-slab bars, 6, 7 the left wall, 8, 9 the right wall, 10 .. 15 bottom-slab bars.
class CBoxAnchorFigure : public CBoxFigure {
 public:
  static constexpr int kPositionCount = kAnchorPositionCount;
  // SetUp, then the mark size and the lengths: lengths (mm, 16) count when above 0 and
  // used[i] is 1, else they are absent (-1); a position whose bars[i] is 0 has no outer bars
  // (kAnchorNoBar).  bars may be null: every end has its bars.
  void SetUpAnchor(int left, int top, int right, int bottom, int cells, double scale, const double* dims,
                   const double* lengths, const int* used, const int* bars = nullptr);
  void Draw(DeviceContext& dc, int unit, int flags) override;
  int GetAnchorLength(int i) const { return i >= 0 && i < kPositionCount ? lengths_[i] : -1; }
  int GetAnchorCoord(int i) const { return i >= 0 && i < kPositionCount ? coords_[i] : 0; }
  int GetMarkSize() const { return markSize_; }

 private:
  int markSize_ = 1;
  int lengths_[kPositionCount] = {};
  int coords_[kPositionCount] = {};
};

// The section with the approach slabs resting on corbels.  The ten approach values (metres):
// 0 and 5 the slab lengths, 1 and 6 the corbel projections, 2 and 7 the slab thicknesses
// down to the corbel top, 3 and 8 the corbel's vertical face, 4 and 9 the height of its
// sloped underside, left then right.
class CBoxApproachFigure : public CBoxFigure {
 public:
  static constexpr int kApproachCount = 10;
  // SetUp with the frame narrowed by the two slab lengths; the slabs are shown unless both
  // slab lengths are below 1e-10 in magnitude.
  void SetUpApproach(int left, int top, int right, int bottom, int cells, double scale, const double* dims,
                     const double* approach);
  void Draw(DeviceContext& dc, int unit, int flags) override;
  // Corbel outline point 0 .. 11, slab corner k 0 .. 3 of side 0 left, 1 right; (0, 0) for
  // another index.
  Point GetCorbelOutlinePoint(int i) const;
  Point GetSlabCorner(int k, int side) const;
  int GetApproachValue(int i) const { return i >= 0 && i < kApproachCount ? values_[i] : 0; }
  int SlabsShown() const { return slabsShown_; }

 private:
  int values_[kApproachCount] = {};
  Point corbel_[12];
  Point slabs_[2][4];
  int slabsShown_ = 1;
};

}  // namespace vek
