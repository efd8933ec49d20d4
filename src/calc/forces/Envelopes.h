// Envelopes of the load-case section forces over the load combinations and horizontal
// earth-pressure cases.  Tables, units and case codes: model/ForceTable.h.
#pragma once

namespace vek {

// Fills EnvMomentMax, EnvMomentMin, EnvShearMax, EnvAxialMaxA and EnvAxialMaxB at every
// point of every group from CaseForce[e][c], c < LoadCase.CaseCount, e <
// HorizontalEarthPressureCases.  Each envelope point holds the moment, shear and axial force of
// its governing case together, with code e * 100 + (the case's code).  Ties: the moment and
// axial envelopes keep the first case met (combinations outer, earth cases inner); the shear
// envelope takes a later case unless its |shear| falls short by 0.001 or more.  The axial
// envelopes start at 0, so a point without a positive axial force keeps zeros and code 0.
void EnvelopeSectionForces();

}  // namespace vek
