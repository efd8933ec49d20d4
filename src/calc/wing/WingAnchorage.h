// Anchorage position of the wing main bars and the resisting moment of a singly reinforced
// section with an axial force at its allowable stresses.
//
// Half of the main bars may stop where the design moment along the wing has fallen to the
// resisting moment of the other half; they run on by the anchorage length of the bar.
// Section values in cm, cm^2; N in tf or kN (compression positive, x1000 inside); stresses
// kgf/cm^2 or N/cm^2; moments returned in tf*m or kN*m per 1 m width.
#pragma once

#include "calc/wing/WingResults.h"

namespace vek {

// Moment about the section centre when the extreme concrete fibre reaches sigmaCa (width b,
// height h, tension bars As at cover dCover, modular ratio n), kgf*cm or N*cm.  0 when the
// section has neither bars nor an axial force.
double ResistingMomentConcrete(double sigmaCa, double h, double b, double As, double N,
                               double dCover, double n);

// The same when the bars reach sigmaSa.  0 when sigmaSa As + N <= 0 (nothing to balance the
// concrete, or a tension the bars cannot carry at sigmaSa).
double ResistingMomentSteel(double sigmaSa, double h, double b, double As, double N,
                            double dCover, double n);

// min(concrete, steel) times 1e-5, b = 100 cm.  The caller passes the allowables and the
// modular ratio of the member's own material.
double ResistingMoment(double As, double h, double dCover, double N, double sigmaSa,
                       double sigmaCa, double n);

// Resisting moment of every other root bar of wing i (back face, section 0): the spacing
// doubled, or half the count (truncated), at the wing's anchorage allowable, concrete
// allowable and modular ratio.
double WingResistingMoment(int i);

// Distance from the root beyond which the diagram stays at or below value: the last place
// where it falls to value, linearly between samples; 0 when it never exceeds value.
double WingDiagramCrossing(const WingDiagramRecord& diagram, double value);

// Anchorage results of every existing wing (WingAnchorResult), guideline and NEXCO method.
// The NEXCO step turns the diagram into design moments per unit width first.
void GuidelineWingAnchorage();
void NexcoWingAnchorage();

}  // namespace vek
