// The design-condition blocks: lines that restate the design input, shared by chapter 1 of
// the box report and the input-data listing.  The caller writes what stands before a block
// (a heading or a label line) and the blank lines around it; a block writes only its lines.
//
// Line forms: a condition line is WriteColumns(symbol at indent, value at stop1, description
// at stop2); a choice line WriteColumns(label at indent, text at one stop); a sub-heading a
// text line at margin 6 whatever the indent.  Value formats and unit texts follow
// DesignCond.UnitSystem.
//
// Report state read: ReportState.PartCode (4 while the input listing is written: both NEXCO
// earth-pressure cases on one line per wall, the expansion coefficient shown) and
// ReportState.BarTableFlag (the two-layer effective-depth lines).
#pragma once

#include "report/RleafFile.h"

namespace vek {

// The part code of the input-data listing.
constexpr int kListingPartCode = 4;

// Block 1: "適用基準" and the body standard; the silo line when the silo pressure is on.
void WriteAppliedStandard(CRleafFile& f, int indent, int stop1, int stop2, int* state);
// Block 2: α, then the silo coefficient and φ, or the side-wall coefficients (two NEXCO
// cases under sub-headings in the box report), and φ for the bearing formula.
void WriteEarthPressureCoefs(CRleafFile& f, int indent, int stop1, int stop2, int* state);
// The left- and right-wall lines of block 2 with the given coefficients.
void WriteSideWallPressureCoefs(CRleafFile& f, int indent, int stop1, int stop2, int* state,
                                double left, double right);
// Block 3: h1 (left out when showCover is false: the listing without the box report), hp
// and hs.
void WriteCoverDepths(CRleafFile& f, int indent, int stop1, int stop2, int* state,
                      bool showCover = true);
// Block 4: concrete and bar strengths, allowables and moduli.
void WriteMaterialValues(CRleafFile& f, int indent, int stop1, int stop2, int* state);
// Block 5: the five unit weights.
void WriteUnitWeights(CRleafFile& f, int indent, int stop1, int stop2, int* state);
// Block 6: the three surcharges.
void WriteSurcharges(CRleafFile& f, int indent, int stop1, int stop2, int* state);
// Block 7: the choices of the force calculation.
void WriteForceCalcConditions(CRleafFile& f, int indent, int stop, int* state);
// Block 8: the shear check choices.
void WriteShearCheckConditions(CRleafFile& f, int indent, int stop, int* state);
// Block 9: the bending check choices.
void WriteBendingCheckConditions(CRleafFile& f, int indent, int stop, int* state);
// Block 10: the temperature and drying-shrinkage table as fixed-width text lines; a case
// column only for a temperature case that some load case uses.
void WriteTemperatureTable(CRleafFile& f, int indent, int* state, int column);

}  // namespace vek
