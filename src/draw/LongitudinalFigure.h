// The longitudinal figures of the load-figure window: the box seen along its axis as a long
// rectangle of its length by its total height, with the arbitrary loads of the longitudinal
// analysis on its top (the load being edited in red, the others blue), or with the earth-cover
// profile above it filled light grey.  Only a model of at most one block is drawn.  Device
// coordinates, y downward.
#pragma once

#include "model/DesignCond.h"
#include "model/LongData.h"
#include "platform/core/DeviceContext.h"

namespace vek {

class CFigureCanvas;

// A frame of L by H metres fitted into rect less the margins (pixels): the scale s in pixels
// per metre is the smaller of the two directions.  When the height decides, the frame is moved
// right by half the spare width less centreX and 0 is returned; otherwise the frame stays at
// the top left and the vertical spare less centreY is returned.  A zero or negative L or H
// does not decide the scale; with both zero s is 0.
struct LongitudinalFrame {
  Rect frame;
  double scale = 0.0;
  int offset = 0;
};
LongitudinalFrame FitLongitudinalFrame(const Rect& rect, double L, double H, const Rect& margins, int centreX,
                                       int centreY);

// One load on the top edge of box: its start trunc(s x distance) from the left end, ordinates
// trunc(k x W) with k mapping vmax to 15 mm; a band of arrows every 2 mm for a non-zero width,
// else one arrow.  Nothing when vmax is not positive.
void DrawLongitudinalLoad(DeviceContext& dc, const CFigureCanvas& canvas, const Rect& box, double s, double vmax,
                          double distance, double width, double wa, double wb);

// The box with the arbitrary loads of data (load editedLoad in red) into rect.  Returns the
// offset of the frame fit, or 0 with nothing drawn for more than one block or ten loads.
int DrawLongitudinalLoadFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims,
                               const LongDataRecord& data, int editedLoad);

// The box with the earth-cover profile of data above it into rect.  Returns the offset of the
// frame fit, or 0 with nothing drawn for more than one block or ten cover points, a block of
// zero length or no cover points.
int DrawLongitudinalSoilFigure(DeviceContext& dc, const Rect& rect, const DimBoxRecord& dims,
                               const LongDataRecord& data);

}  // namespace vek
