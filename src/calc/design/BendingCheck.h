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

// One record of the bending check: an end section s = 0..19 or a mid-span section i = 0..9
// with its face (outer: tension on the outer face, CheckCornerOut / CheckSpanOut), or corner
// diagonal k = 0..3 (CheckExtra, outer face only).
enum class BendKind { End, Span, Diagonal };
struct BendRef {
  BendKind Kind;
  int Index;
  bool Outer;
};

// The record of ref in rs.
CheckSection& BendRecordOf(const CheckRecordSet& rs, BendRef ref);
// The check computes stresses for ref: its design moment has the face's sign (outer M < 0,
// inner M > 0); a corner diagonal is checked whatever its sign (check-position type 1).
bool BendFaceLoaded(const CheckRecordSet& rs, BendRef ref);
// The section the check of ref takes with the bars of rs: height, the record's face as the
// tension group (with the clear-cover addition of the option "かぶりを純かぶりとみなして応力照査する"
// for a single layer), the other face (a diagonal: the corner's extra inner bar sets) as the
// compression group.  Writes the covers as used (cm, layers 1 and 2) of both faces.
BendSection BendSectionOf(const CheckRecordSet& rs, BendRef ref, double outerCovers[2],
                          double innerCovers[2]);

// Allowables of a record's check, as entered in AllowStress (N/mm^2 or kgf/cm^2): concrete
// (the corner allowable with or without haunch at end sections and diagonals, the general one
// at mid-span), the member's bending tension and bar compression.
struct BendAllowables {
  double Concrete, Steel, SteelCompression;
};
BendAllowables BendAllowablesOf(BendRef ref);

// Stresses of one section under the design forces M (kN*m or tf*m) and N (kN or tf, positive
// compression), rounded to 3 decimals as the report prints them; SI stresses come back in
// N/mm^2.  Options from cndC (centroid and two-layer depth).
SectionStressResult BendSectionStresses(double M, double N, const BendSection& sec);

// The verdict of BendRecordNg on stresses not yet stored: computable and within both
// allowables (a stress equal to its allowable passes).
bool BendStressesPass(const SectionStressResult& q, const BendAllowables& a);

// Computes the stresses of every existing end-section, diagonal (type 1) and mid-span record
// whose design moment has the face's sign (outer M < 0, inner M > 0) and stores the
// allowables of every existing record.  A section whose stresses cannot be computed gets the
// bit kStatusStressNotComputable in Status (see BendRecordNg), and kStatusNoTensionBars with
// it when the cause is a face in tension without bars.  Every existing record of a member
// without any main bar (BoxMemberHasBars) gets both bits, whatever its moment.
void CheckBendStresses();
// The same rules on the records of rs.
void CheckBendStressesFor(const CheckRecordSet& rs);
// The stresses of one face of rs as CheckBendStressesFor stores them, where its moment has
// the face's sign (a diagonal whatever its sign); the allowables and the marks of a member
// without any bar stay as they are.
void CheckBendFace(const CheckRecordSet& rs, BendRef ref);

// 1 when the record fails the bending check: a stress above its allowable, or stresses that
// could not be computed for a section that carries a design moment.
int BendRecordNg(const CheckSection& r);
// Whether any main record fails is the model's HasBendStressNg (model/ResultPredicates.h),
// which judges the same way.

}  // namespace vek
