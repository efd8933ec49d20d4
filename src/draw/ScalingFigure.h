// The scaling figures of the box input: the cross-section drawn to scale with all its
// dimensions (overall width and height, the chains of wall and cell widths and of slab
// thicknesses, the haunch legs) and, when the design has approach slabs, the slabs on their
// corbels with their own dimensions.  Device pixels, y downward.
#pragma once

#include "platform/core/DeviceContext.h"

namespace vek {

// The 18 box dimensions (metres) with the widths and middle walls of the cells a box of
// `cells` cells does not have set to zero (project files keep old values there).
void ExistingCellDimensions(const double* dims, int cells, double out[18]);

// The plain box in the area (left, top, right, bottom) with its dimensions; nothing when
// the top-slab thickness is zero.  Only cover mode 0, fill 0 and centre 1 are in use.
void DrawBoxFigure(DeviceContext& dc, int left, int top, int right, int bottom, const double* dims, int mode,
                   int fill, int centre);

// The box with its approach slabs (approach: the ten slab values in metres, left side first:
// slab length, corbel projection, slab thickness, corbel face height, corbel underside
// height); without any slab length the plain box.
void DrawScalingFigure(DeviceContext& dc, int left, int top, int right, int bottom, const double* dims,
                       const double* approach, int mode, int fill, int centre);

}  // namespace vek
