// Automatic choice of the layer-1 main bars of every box check record from its required area:
// a bar diameter and a spacing (or a number of bars per metre, by the input method of
// RebarArrange) for up to two bar sets per face.  Faces that meet at a joint share one choice.
#pragma once

#include "model/RebarArrange.h"

namespace vek {

// Warning code of a face for which no arrangement was found.
constexpr int kWarningNoBarArrangement = 50;

// Writes into diameters[0..1] / counts[0..1] (spacing mm or bars per metre) the smallest
// arrangement whose area strictly exceeds `required` (cm^2 per metre): one set of the
// smallest diameter from firstDiameter upward; else set 1 = D51 and set 2 the smallest
// diameter that makes the sum exceed it; else the spacing is reduced by 30 mm and the search
// repeated.  Returns 1 when found; 0 with nothing written when required <= 0; -1 with both
// sets cleared (and warning 50 recorded) when the spacing reached 0 without a fit.
int ChooseBarsForArea(double required, int firstDiameter, int spacing, int diameters[2],
                      int counts[2]);

// Copies the two diameters and spacings-or-counts of layer 1.
void CopyLayer1Bars(const CheckSection& from, CheckSection& to);

// Chooses the layer-1 bars of every existing end-section and mid-span record (and the corner
// diagonals under check-position type 1) from their RequiredArea.  A face whose requirement
// is 0 or negative keeps its bars (inner faces of spans excepted, which always get bars).
void ArrangeRebarAutomatically();

}  // namespace vek
