// The silo earth-pressure block of the dead-load chapters and the earth and water pressure
// formula lines it shares with the outer-water section of chapter 4.
//
// WriteSiloPressure explains the silo model once, then prints for the left and the right
// wall the ordinary pressure above the silo top and, for a side with the silo effect on, the
// silo pressure by depth.  Every number is the calculation's: the lateral-pressure results,
// the silo profiles (SiloLoadFig) and the water pressure at the silo top.
#pragma once

#include "report/RleafFile.h"

namespace vek {

// The two groundwater-depth lines: hw = [D +] H − Wh, formula then value.
void WriteGroundwaterDepthLines(CRleafFile& f, int margin, int column, bool withCover);
// The Ph and Pw formula lines of position case 0 (above the water), 1 (below) or 2 (box
// submerged), in the Ko form (form 0, with the Pj equation under nodal loads) or the Kh form
// (form 1, ended by a blank line).
void WritePressureFormulas(CRleafFile& f, int margin, int column, int* state, int positionCase, int form);

// The whole silo block; buoyancy 0 in chapter 3, 1 in chapter 4.
void WriteSiloPressure(CRleafFile& f, int indent, int column, int* state, int buoyancy);
void WriteSiloAssumptions(CRleafFile& f, int indent, int column, int* state);
void WriteSiloSidePressure(CRleafFile& f, int margin, int column, int* state, int side, int buoyancy);
// The silo data and the depth table of one side: selector 0 or 1 the dead-load profile of
// that variant (SiloLoadFig), 2 + L the live-load diagram of live-load case L (SiloLoad).
void WriteSiloPressureTable(CRleafFile& f, int margin, int column, int* state, int side, int selector,
                            int buoyancy);

}  // namespace vek
