#include "model/ModelQueries.h"

#include "model/CheckMethod.h"
#include "model/DesignCoefficients.h"
#include "model/DesignCond.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"

namespace vek {

namespace {
double ToUnit(double metres, int mm) { return mm ? metres * 1000.0 : metres; }
}  // namespace

int GetDesignStandard(int which) {
  return which == 1 ? DesignCond.WingStandard : DesignCond.BodyStandard;
}
int GetCellCount() { return DesignCond.CellCount; }
int GetSupportType() { return DesignCond.SupportType; }
int GetRigidZoneFlag() { return DesignCond.RigidZone; }
int GetUnitSystem() { return DesignCond.UnitSystem; }
int GetApproachSlabFlag() { return DesignCond.ApproachSlabOn; }
int GetBendCheckType() { return cndC.BendPosType; }

int GetShearCheckKind() {
  const int* sw = cndC.swShearPos;
  int kind = sw[ShearAtJoint] ? 1 : 0;
  if (sw[ShearAt2d] || sw[ShearAtHalfH] || sw[ShearArbitrary]) kind += 2;
  return kind;
}

int GetFigureStyle() { return ResultFlags.FigureStyleFlag; }
int GetCoverScaling() { return ResultFlags.CoverScalingFlag; }

double GetTotalSpan(int mm) {
  return ToUnit(DimBox.AxisSpan[0] + DimBox.AxisSpan[1] + DimBox.AxisSpan[2], mm);
}

double GetTotalWidth(int mm) {
  double w = 0.0;
  for (int k = 3; k <= 9; ++k) w += DimBox.Dim[k];
  return ToUnit(w, mm);
}

double GetTotalHeight(int mm) {
  return ToUnit(DimBox.Dim[0] + DimBox.Dim[1] + DimBox.Dim[2], mm);
}

double GetDepthToBottom() { return GetTotalHeight(0) + EarthPressure.FillThick; }

void GetWallAxisRange(double& first, double& last) {
  first = DimBox.Dim[6] / 2.0;
  int cells = GetCellCount();
  if (cells < 1) cells = 1;
  if (cells > 3) cells = 3;
  last = first;
  for (int c = 0; c < cells; ++c) last += DimBox.AxisSpan[c];
}

int HasBoxShape() { return DimBox.Dim[0] > 0.0 ? 1 : 0; }

int HasSiloPressure() {
  return (DesignCond.SiloPressureOn && (SiloPressure.On[0] || SiloPressure.On[1])) ? 1 : 0;
}

double GetRearWheelLoad(int kind) {
  return (kind >= 1 && kind <= kTLoadKinds) ? WheelLoadTable.RearP[kind - 1] : 0.0;
}

double GetFrontWheelLoad(int kind) {
  return (kind >= 1 && kind <= kTLoadKinds) ? WheelLoadTable.FrontP[kind - 1] : 0.0;
}

double CalcWheelLineLoad(int kind, int front) {
  if (front) return 2.0 * GetFrontWheelLoad(kind) / 2.75;
  return 2.0 * GetRearWheelLoad(kind) / 2.75 * LiveLoadReductionFactor(kind);
}

}  // namespace vek
