// CBoxFigureDxf: the box culvert's cross-section drawn into a drawing file through a
// CDxfWriter, with the variants of the report figures: numbered shear and bending check
// positions, the outer and inner reinforcement with its anchorage lengths, and the
// approach slabs on their corbels.  The silo figure adds the trench with ground marks and
// the outer water level.
//
// Units and axes: drawing units, x to the right and y UPWARD.  Every point is first
// computed as on a device (BoxSection.h, y downward from the frame's top) and then turned
// over with y' = H - y, H the flip height given to the set-up (the area height).  Lengths
// from metres: metres x scale x 1000, truncated (scale = drawing units per millimetre).
//
// Draw flags: 0x10 the section (outline and cavities as closed polylines), 0x20 the member
// axes (0x100: in line type 7), 0x40 the silo figure (section, trench, ground marks, water
// level); position sets 0x1000000, 0x2000000, 0x4000000.  0x01 and 0x04 change nothing.
#pragma once

#include "draw/BoxSection.h"
#include "draw/DxfWriter.h"

namespace vek {

class CBoxFigureDxf {
 public:
  CBoxFigureDxf();
  virtual ~CBoxFigureDxf() = default;

  // SetUp with the six trench values (metres: left distance to the slope foot, slope width,
  // slope height, then the same on the right) and the outer water level (metres above the
  // box bottom).
  virtual void SetUpSilo(int left, int top, int right, int bottom, int cells, double scale, const double* dims,
                         const double* trench, double water, int flipHeight);
  // Stores the frame (top-down), the cell count (bounded to 1 .. 3), the scale and the flip
  // height, converts the 18 dimensions (metres; null takes zeros) and computes the points.
  virtual void SetUp(int left, int top, int right, int bottom, int cells, double scale, const double* dims,
                     int flipHeight);
  virtual void Draw(CDxfWriter& writer, int flags);
  virtual void SetDimensions(const double* dims);
  virtual void SetTrench(const double* values);

  double GetScale() const { return scale_; }
  int GetCellCount() const { return cells_; }
  int GetFlipHeight() const { return flipHeight_; }
  int GetDimension(int i) const { return i >= 0 && i < kBoxDimensionCount ? dims_[i] : 0; }
  int GetWaterLevel() const { return water_; }
  // Wall axis x (0 left, 1 right, 2, 3 middle) and slab axis y (0 top, 1 bottom, flipped).
  int GetAxisX(int i) const;
  int GetSlabAxisY(int i) const;
  // Points by index (outline 0 .. 3, cavity 0 .. 23, node 0 .. 7, trench 0 .. 5); (0, 0)
  // for another index.
  DxfPoint GetOutlinePoint(int i) const;
  DxfPoint GetCavityPoint(int i) const;
  DxfPoint GetNodePoint(int i) const;
  DxfPoint GetTrenchPoint(int i) const;
  // The middle of the outline.
  DxfPoint Centre() const;
  // The right end of the water line; (0, 0) without water.
  DxfPoint GetWaterLevelEnd() const { return waterLine_[1]; }

 protected:
  void ComputeGeometry();
  void DrawSection(CDxfWriter& writer, const DxfPoint* outline, int outlineCount);
  void DrawAxes(CDxfWriter& writer, int flags);
  void DrawSilo(CDxfWriter& writer);

  int dims_[kBoxDimensionCount] = {};
  BoxSectionGeometry geometry_;  // flipped
  int trench_[kBoxTrenchCount] = {};
  FigurePoint trenchPoints_[kBoxTrenchCount];
  int water_ = 0;
  DxfPoint waterLine_[2];
  double scale_ = 0;
  int cells_ = 1;
  int frame_[4] = {0, 0, 0, 0};  // left, top, right, bottom, top-down
  int flipHeight_ = 0;
};

// The section with the numbered shear check positions (ring radius 10, labels 50 outside).
class CBoxShearPosFigureDxf : public CBoxFigureDxf {
 public:
  void Draw(CDxfWriter& writer, int flags) override;
};

// The section with the numbered bending check positions.
class CBoxBendPosFigureDxf : public CBoxFigureDxf {
 public:
  void Draw(CDxfWriter& writer, int flags) override;
};

// The section with the outer and inner bars and their anchorage lengths.  Positions 0 .. 5
// top-slab bars, 6, 7 left wall, 8, 9 right wall, 10 .. 15 bottom-slab bars; the first
// length of a position is its outer bar's, the second its inner bar's.
class CBoxAnchorFigureDxf : public CBoxFigureDxf {
 public:
  static constexpr int kPositionCount = kAnchorPositionCount;
  // SetUp, the mark size and the lengths (mm): a first length counts when above 0 and
  // used[i] is 1, else -1, and is kAnchorNoBar where bars[i] is 0 (no outer bars; bars may be
  // null: every end has them); a second length is 0 when used[i] is 0, length x scale when
  // used[i] is 1 and it is not negative, else -1.
  void SetUpAnchor(int left, int top, int right, int bottom, int cells, double scale, const double* dims,
                   const double* lengths1, const double* lengths2, int flipHeight, const int* used,
                   const int* bars = nullptr);
  void Draw(CDxfWriter& writer, int flags) override;
  int GetAnchorLength1(int i) const { return Get(lengths_[0], i, -1); }
  int GetAnchorLength2(int i) const { return Get(lengths_[1], i, -1); }
  int GetAnchorCoord1(int i) const { return Get(coords_[0], i, 0); }
  int GetAnchorCoord2(int i) const { return Get(coords_[1], i, 0); }
  int GetMarkSize() const { return markSize_; }

 private:
  static int Get(const int* values, int i, int otherwise) {
    return i >= 0 && i < kPositionCount ? values[i] : otherwise;
  }
  int markSize_ = 1;
  int lengths_[2][kPositionCount] = {};
  int coords_[2][kPositionCount] = {};
};

// The section with the approach slabs on their corbels (the ten values of CBoxApproachFigure).
class CBoxApproachFigureDxf : public CBoxFigureDxf {
 public:
  static constexpr int kApproachCount = 10;
  void SetUpApproach(int left, int top, int right, int bottom, int cells, double scale, const double* dims,
                     const double* approach, int flipHeight);
  void Draw(CDxfWriter& writer, int flags) override;
  DxfPoint GetCorbelOutlinePoint(int i) const;
  DxfPoint GetSlabCorner(int k, int side) const;
  int SlabsShown() const { return slabsShown_; }

 private:
  int values_[kApproachCount] = {};
  DxfPoint corbel_[12];
  DxfPoint slabs_[2][4];
  int slabsShown_ = 1;
};

}  // namespace vek
