// Bending stresses of every box check record with the bars in use, stored next to their
// allowables.  Stresses are stored in N/mm^2 (SI) or kgf/cm^2; allowables as entered in
// AllowStress; depths TensionDepth / CompressionDepth in mm, SectionHeight and covers in cm.
#pragma once

#include "calc/design/CheckSupport.h"
#include "calc/design/SectionStress.h"
#include "model/RebarArrange.h"

namespace vek {

// One face's section for the bending check: height (cm), the tension group (this face) and
// the compression group (the other face), layer covers in cm.
struct BendSection {
  double H;
  int TensionCount, CompressionCount;
  double TensionAreas[2], TensionCovers[2];
  double CompressionAreas[2], CompressionCovers[2];
  int SingleRebar;
};

// Stresses of one section under the design forces M (kN*m or tf*m) and N (kN or tf, positive
// compression), rounded to 3 decimals as the report prints them; SI stresses come back in
// N/mm^2.  Options from cndC (centroid and two-layer depth).
SectionStressResult BendSectionStresses(double M, double N, const BendSection& sec);

// Computes the stresses of every existing end-section, diagonal (type 1) and mid-span record
// whose design moment has the face's sign (outer M < 0, inner M > 0) and stores the
// allowables of every existing record.  A section whose stresses cannot be computed gets the
// bit kStatusStressNotComputable in Status (see BendRecordNg), and kStatusNoTensionBars with
// it when the cause is a face in tension without bars.  Every existing record of a member
// without any main bar (BoxMemberHasBars) gets both bits, whatever its moment.
void CheckBendStresses();
// The same rules on the records of rs.
void CheckBendStressesFor(const CheckRecordSet& rs);

// 1 when the record fails the bending check: a stress above its allowable, or stresses that
// could not be computed for a section that carries a design moment.
int BendRecordNg(const CheckSection& r);
// Whether any main record fails is the model's HasBendStressNg (model/ResultPredicates.h),
// which judges the same way.

}  // namespace vek
