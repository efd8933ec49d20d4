#include "model/ModelQueries.h"

#include "model/DesignCond.h"

namespace vek {

int GetDesignStandard(int which) {
  return which == 1 ? DesignCond.WingStandard : DesignCond.BodyStandard;
}
int GetCellCount() { return DesignCond.CellCount; }
int GetSupportType() { return DesignCond.SupportType; }
int GetRigidZoneFlag() { return DesignCond.RigidZone; }
int GetUnitSystem() { return DesignCond.UnitSystem; }
int GetApproachSlabFlag() { return DesignCond.ApproachSlabOn; }

}  // namespace vek
