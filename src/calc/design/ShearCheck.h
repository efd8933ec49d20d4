// Shear stress checks of the box at the member-end sections: the mean shear stress at the
// shear check positions against the allowable of the design method with its increase factor,
// and the stirrups where the concrete alone does not suffice (calc/design/StirrupCheck.h).
//
// Block 0 is the corner-node position ("隅角部節点"), block 1 the position chosen among
// "２ｄ位置", "ｈ／２位置" and "任意位置".  Forces kN, kN*m (tf, tf*m); stresses N/mm^2
// (kgf/cm^2); EffectiveDepth in m (SI) or cm (conventional); heights in m.
#pragma once

#include "calc/design/Stirrups.h"
#include "calc/forces/GoverningCases.h"
#include "model/ForceTable.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"

namespace vek {

constexpr int kShearBlocks = 2;

// One block: per end section (20 slots) the values of its shear check position.
struct ShearBlock {
  double Moment[kEndSections], AxialForce[kEndSections], Shear[kEndSections];
  double ShearStress[kEndSections];
  double AllowShear[kEndSections];          // tau_a1 * alpha (design method 0) or tau_a2
  double AllowShearConcrete[kEndSections];  // tau_a1 * alpha, the concrete alone
  double AllowShearUpper[kEndSections];     // tau_a2, the limit whatever carries the shear
  double IncreaseFactor[kEndSections];      // alpha; 0 = still to be computed
  int CaseNumber[kEndSections];             // envelope code + 1
  double FactorN[kEndSections], FactorE[kEndSections], FactorPt[kEndSections];
  double MomentM0[kEndSections];
  double Height[kEndSections], Inertia[kEndSections], FibreDistance[kEndSections];
  double StirrupArea[kEndSections][kStirrupSpacings];
  double EffectiveDepth[kEndSections];
  double ConcreteShare[kEndSections], StirrupShear[kEndSections];
};
struct ShearResultRecord {
  ShearBlock Block[kShearBlocks];
};
extern ShearResultRecord ShearResult;

// The values of slot s (0..19) of a block that the verdict reads (ShearPositionVerdict).
ShearPositionValues ShearValuesAt(const ShearBlock& b, int s);

// Checks both blocks (those whose positions are selected in cndC) from EnvShearMax and the
// outer-face bars of CheckCornerOut; an increase factor already set (entered in the result
// dialog) is kept.  Then the stirrup ranges when both stirrup switches are on.
void CheckShearStresses();
// Zero-fills ShearResult, ShearDetail and StirrupRangeResult, as the calculation does before a
// full run (a recheck keeps them, so that entered increase factors survive).
void ClearShearResults();

// Reruns CheckShearStresses after the user changed an increase factor.
void RecheckShearStresses();

// Copies M, N, S and case + 1 of EnvShearMax at a member point into slot s of the block
// (point bounded to the table).
void CopyShearEnvelopeEntry(int block, int slot, int member, int point);

// Shear check positions of block 1 (m from the joint axis), by the first selected of 2d, h/2
// and the entered positions; 2d = 2 (t - outer layer-1 cover).
void ShearCheckPositions(double out[kEndSections]);

// All-combination shear check: per earth-pressure case and load combination the forces of
// CaseForce placed as for the envelope (block 0 skips no section), checked, and for every slot
// the combination with the largest ratio of shear stress to allowable copied into ShearResult
// (CaseNumber = its code + 1); then the stirrup ranges when both stirrup switches are on.
extern ShearResultRecord CaseShearResult[kEarthCaseMax][kLoadCaseMax];
void CheckShearAllCombinations();
void CaseShearForces();
// The governing combinations come from FindGoverningShearCases (calc/forces/GoverningCases.h);
// CopyShearResult copies each found one into ShearResult.
void CopyShearResult(const GoverningShearCases& table);


}  // namespace vek
