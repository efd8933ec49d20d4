#include "model/StandardDefaults.h"

#include <cstring>

#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"
#include "model/Tolerance.h"

namespace vek {

void ClearStandardDefaults(StandardDefaults& d) { std::memset(&d, 0, sizeof d); }

int CurrentStandardRow() {
  const int s = GetDesignStandard(0);
  return (s >= 0 && s < kDesignStandardCount) ? s : StandardH11;
}

void InitStandardDefaults(StandardDefaults& d) {
  const int kept = DesignCond.BodyStandard;
  for (int s = 0; s < kDesignStandardCount; ++s) {
    DesignCond.BodyStandard = s;
    InitCndC(d.Tables.CndC[s]);
    InitOptD(d.Tables.OptD[s], 2);
    InitStirrupCond(d.Tables.Stirrup[s]);
  }
  DesignCond.BodyStandard = kept;
  d.StandardTablesReady = 1;
}

namespace {

// Runs build with DesignCond.BodyStandard set to s and AllowStress holding the allowables of
// a new design of that standard (its first strength column); both records are restored
// afterwards.  Anchorage lengths of a default table row come from there, never from the
// working AllowStress: at start-up no design exists yet and its record is still zero, which
// would give every bar an anchorage length of 0.
template <class Build>
void WithStandardAllowables(int s, Build build) {
  const int kept = DesignCond.BodyStandard;
  const AllowStressRecord keptStress = AllowStress;
  DesignCond.BodyStandard = s;
  InitAllowStress(AllowStress, 0);
  build();
  DesignCond.BodyStandard = kept;
  AllowStress = keptStress;
}

}  // namespace

void InitStandardTables(StandardDefaults& d) {
  for (int s = 0; s < kDesignStandardCount; ++s) {
    WithStandardAllowables(s, [&] { InitRebarArrange(d.Tables.Rebar[s], 0); });
  }
  d.RebarTablesReady = 1;
}

void FillUnsetAnchorLengths(StandardDefaults& d) {
  for (int s = 0; s < kDesignStandardCount; ++s) {
    double* lengths = d.Tables.Rebar[s].AnchorLen;
    bool unset = true;
    for (int i = 0; i < kAnchorBarSizes; ++i) unset = unset && !IsNonZero(lengths[i]);
    if (unset) WithStandardAllowables(s, [&] { CalcAnchorLengths(lengths); });
  }
}

void ApplyStandardDefaults(StandardDefaults& d, int keepOptions) {
  const int s = CurrentStandardRow();
  if (keepOptions == 0) optD = d.Tables.OptD[s];
  CopyCndCDefaults(cndC, d.Tables.CndC[s]);
  StirrupCond = d.Tables.Stirrup[s];
  if (HasBoxShape() == 1) {
    DefaultBendCheckPositions(cndC.BendPos);
    DefaultShearCheckPositions(cndC.ShearPos);
  }
  d.StandardTablesReady = 1;
}

void ApplyRebarDefaults(StandardDefaults& d, int keepRebar) {
  if (keepRebar == 0) RebarArrange = d.Tables.Rebar[CurrentStandardRow()];
  d.RebarTablesReady = 1;
}

}  // namespace vek
