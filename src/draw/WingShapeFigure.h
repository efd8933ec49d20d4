// The wing-wall shape figure: the elevation of one wing wall drawn to scale against a short
// stub of the box wall with its cavity, and three dimension chains with the wing's heights
// and lengths.  Drawn for the left-hand orientation and mirrored for wings 1 and 3, so the
// box end lies where the wing meets it.  Device pixels, y downward.
//
// The seven shape values (metres): 0 box height at the root, 1 wing height at the tip, 2 rise
// of the bottom edge along the sloped part, 3 top edge at the root above the box top, 4
// bottom edge at the root above the box bottom, 5 horizontal length of the sloped part, 6
// horizontal length of the flat bottom part at the root.
#pragma once

#include "platform/core/DeviceContext.h"

namespace vek {

class CWingOutline {
 public:
  static constexpr int kValues = 7;

  CWingOutline() = default;
  virtual ~CWingOutline() = default;

  // Stores the frame and scale (pixels per millimetre), converts the seven values and
  // computes the outline, the stub and its cavity; mirrored for wing 1 and 3.
  void SetUp(int left, int top, int right, int bottom, double scale, const double* wing, int stubWidth, int index);
  // The wing filled (light grey with fill bit 0x01, else white), then stub and cavity.
  void Draw(DeviceContext& dc, int fill) const;

  // Outline points 0 .. 4 (root bottom, root top, tip top, tip bottom, end of the flat
  // bottom); box points 0 .. 3 the stub, 4 .. 9 the cavity; (0, 0) for another index.
  Point GetOutlinePoint(int i) const;
  Point GetBoxPoint(int i) const;
  int GetDimension(int i) const { return i >= 0 && i < kValues ? dims_[i] : 0; }
  bool FlatTop() const { return flatTop_; }

 private:
  int dims_[kValues] = {};
  Point outline_[5];
  Point box_[10];
  double scale_ = 0;
  int stub_ = 0;
  Rect frame_;
  bool flatTop_ = false;
};

// Paints wing `index` (0 .. 3) of the seven values into the area; nothing when the box height
// (value 0) is zero.
void DrawWingShapeFigure(DeviceContext& dc, int left, int top, int right, int bottom, const double* wing, int index,
                         int fill);

}  // namespace vek
