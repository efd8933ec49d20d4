// The rebar cover tables of the box: "１）隅角部" (the corner regions, grouped by corner, and
// the haunch bars) and "２）支間部" (the mid-spans), with the first bar layer only or with
// the first and second layers.  Covers are printed in mm as stored in RebarArrange; the
// one-layer form prints one decimal under the NEXCO body standard, the two-layer form none.
// A three-cell box ends with a page break.
#pragma once

#include "report/RleafFile.h"

namespace vek {

void WriteRebarCoverTable(CRleafFile& f, int margin);
void WriteRebarCoverTable2Layers(CRleafFile& f, int margin);

}  // namespace vek
