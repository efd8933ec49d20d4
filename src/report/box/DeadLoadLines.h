// Line writers shared by the dead-load chapters of the box report: the formula lines of the
// vertical earth pressure and the self weight, the side-wall coefficient lines and the
// horizontal earth-pressure tables.  Every number they print is taken from the calculation's
// dead-load results (calc/loads/DeadLoadResults.h) or the geometry the run derived
// (BoxGeometry); formula lines show the values that went into the result beside it.
#pragma once

#include "report/RleafFile.h"

namespace vek {

// The unit system of the report, 0 SI or 1 conventional.
int ReportUnits();

// Two lines for the corner load P(index) = W･h(index)･0.5 (h(1) the left-wall, h(2) the
// right-wall thickness); form 0 prints P with three decimals in seven places, form 1 in six.
void WriteNodalLoad(CRleafFile& f, int margin, int column, int* state, double W, double P, int index,
                    int form);
// The legend of the nodal loads: h1, h2 and the two node numbers (0-based, printed + 1).
void WriteNodalLoadLegend(CRleafFile& f, int margin, int column, int* state, int node1, int node2);
// W = γc･h.
void WriteWeightByThickness(CRleafFile& f, int margin, int column, int* state, double h, double W);
// W = γc･(S1 + S2)／L.
void WriteWeightByArea(CRleafFile& f, int margin, int column, int* state, double S1, double S2, double W);
// S1 = L0･h.
void WriteSlabArea(CRleafFile& f, int margin, int column, int* state, double h, double S1);
// S2 = hs･ws + hm･wm･n.
void WriteHaunchArea(CRleafFile& f, int margin, int column, int* state, double hs, double ws, double hm,
                     double wm, double S2);
// The legend of the area form for the top (1) or bottom (0) slab.
void WriteSlabAreaLegend(CRleafFile& f, int margin, int column, int* state, int top);

// The coefficient line of one side wall: joined (separate 0) label / text + value, or the
// value as a line of its own at valueMargin (separate 1).
void WriteWallCoefficient(CRleafFile& f, int margin, int column, int valueMargin, int* state, double K,
                          int left, int separate);
// Both walls' coefficient lines of earth-pressure case earthCase (joined form, value margin 15).
void WriteWallCoefficients(CRleafFile& f, int margin, int column, int* state, int earthCase);
// The table of depths and pressures at the characteristic positions of both walls for
// earth-pressure case earthCase; water 1 adds the water pressure (chapter 4).
void WriteEarthPressureTables(CRleafFile& f, int margin, int* state, int water, int earthCase);

}  // namespace vek
