// Line writers shared by the live-load sections of chapter 6: the nodal-load symbols and
// values, the thickness symbols, the wheel-load formulas and the load table of one member.
// Members: 0 top slab, 1 left wall, 2 right wall.
#pragma once

#include "calc/box/LoadSpreading.h"
#include "report/RleafFile.h"

namespace vek {

void WriteNodalLoadSymbols(CRleafFile& f, int margin, int column, int member);
// P1 and P2 = W･h･0.5 with h the wall (member 0) or slab (walls) thicknesses; inline puts the
// value on the formula line.
void WriteNodalLoadValues(CRleafFile& f, int margin, int column, int member, bool inlineValue, double W);
void WriteThicknessSymbols(CRleafFile& f, int margin, int column, int member);
void WriteWheelLoadFormulas(CRleafFile& f, int margin, int column, int member, int form);
void WriteWallNodalFormulas(CRleafFile& f, int margin, int column);
// The table of the member's load records 0 .. rows-1 of live-load case L.
void WriteLiveLoadTable(CRleafFile& f, int margin, int member, const LoadRecord* records, int rows, int L);

}  // namespace vek
