// Minimum and maximum reinforcement checks of the box check records (the record walks around
// calc/design/MinMaxRebar.h).  Areas mm^2, depths and heights mm, moments kN*m or tf*m.
// Both read the depths TensionDepth / CompressionDepth and the covers that the bending check
// stored, so they run after CheckBendStresses.
#pragma once

#include "model/RebarArrange.h"

namespace vek {

// Minimum reinforcement by the method of DesignCond.MinRebarCheck: 1 ultimate against
// cracking moment and the axial minimum area, 2 the area 0.002 b d; any other value skips.
// Corner diagonals take part under check-position type 1 only (their records are not used
// otherwise).
void CheckMinRebar();
void MinRebarMethod1();
void MinRebarMethod2();

// Axial force (kN or tf, compression positive) of the minimum-rebar check of a record (first
// method): the design case's force as it acts, DesignAxialForce times the case's allowable
// increase factor, as the ultimate and cracking moments take it.
double MinRebarAxialForce(const CheckSection& r);

// Maximum reinforcement (DesignCond.MaxRebarCheck == 1): each face's tension bars against the
// balanced area Asb of the section under its axial force, the opposite face's bars taken as
// compression bars at their depth from the compressed face.
void CheckMaxRebar();
void CheckMaxRebarAll();

// Axial force (kN or tf, compression positive) of the maximum-rebar check of a record: the
// largest compression as it acts among the combinations that put its face in tension
// (ComputeDesignSectionForces), i.e. its AxialCaseForce with the case's allowable increase
// factor taken back out (the stored forces of the allowable-stress checks are divided by it).
// The automatic design bounds its bars by the balanced area under this force too.
double MaxRebarAxialForce(const CheckSection& r);
// Balanced area (cm^2 per metre) of a section 1 m wide under N (kN or tf, compression
// positive, as MaxRebarAxialForce gives it) with tension depth d and compression bars AsC
// (cm^2 per metre) at depth dC (cm) from the compressed face, by the rule of the maximum-rebar
// check (AllowStress: sigma_ck, sigma_y, Es).  May be negative where N alone crushes the
// section first; infinity where it cannot be computed (no depth or no yield strength).
double SectionBalancedArea(double N, double d, double dC, double AsC);

// The judgements of the stored values (IsMinRebarOk, IsMaxRebarOk) are the model's result
// predicates (model/ResultPredicates.h).

}  // namespace vek
