#include "model/StandardDefaults.h"

#include <cstring>

#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"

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

void InitStandardTables(StandardDefaults& d) {
  const int kept = DesignCond.BodyStandard;
  for (int s = 0; s < kDesignStandardCount; ++s) {
    DesignCond.BodyStandard = s;
    InitRebarArrange(d.Tables.Rebar[s], 0);
  }
  DesignCond.BodyStandard = kept;
  d.RebarTablesReady = 1;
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
