// Arbitrary dead loads of the two sets onto the member groups.
#include "calc/loads/ArbitraryLoads.h"

#include <cmath>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/box/LoadSpreading.h"
#include "calc/box/LoadTables.h"
#include "model/LoadInput.h"

namespace vek {

namespace {

struct ArbitraryTarget {
  int group;       // member group, -1 for an unknown member code
  double factor;   // sign of the load
  int endMoment;   // 1: node moment at a slab end
  int pointMoment; // 1: moment on a member
};

ArbitraryTarget TargetOf(int code, int direction) {
  if (code == 0 || code == 1) return {code, direction == 0 ? 1.0 : -1.0, 0, 0};
  if (code >= 2 && code <= 5) return {code, direction == 2 ? -1.0 : 1.0, 0, 0};
  if (code >= 20 && code <= 25) return {code - 20, 1.0, 0, 1};
  if (code >= 11 && code <= 14) return {code <= 12 ? 0 : 1, direction == 5 ? -1.0 : 1.0, 1, 0};
  return {-1, 0.0, 0, 0};
}

}  // namespace

int GenerateArbitraryLoads() {
  int r = 0;
  auto keep = [&r](int k) {
    if (r == 0) r = k;
  };
  const double Hf = BoxGeometry.FrameHeight;
  for (int s = 0; s < kArbDeadLoadCaseCount; ++s) {
    const int c = FrameCaseArbitrary1 + s;
    if (!IsFrameCaseUsed(c)) continue;
    const ArbDeadLoadRecord& in = ArbDeadLoad[s];
    const int count = in.Count < 0 ? 0 : in.Count > kArbDeadLoadMax ? kArbDeadLoadMax : in.Count;
    for (int j = 0; j < count; ++j) {
      const ArbitraryTarget t = TargetOf(in.Member[j], in.Direction[j]);
      if (t.group < 0) continue;
      int& used = ArbLoadCount[t.group][s];
      if (used < 0 || used >= kArbDeadLoadMax) return ArbLoadTableFull;  // table not cleared
      LoadRecord& rec = ArbLoadTable[t.group][s][used++];
      ClipLoadToAxes(rec, in.La[j], in.Lb[j], in.Wa[j], in.Wb[j], in.Member[j], t.factor, t.endMoment,
                     t.pointMoment);
      if (!IsWallGroup(t.group)) {
        keep(SpreadGroupLoad(c, t.group, rec.w1, rec.w2, rec.a, rec.L, rec.P1, rec.P2, rec.M1, rec.M2,
                             rec.Mc));
        continue;
      }
      // Walls: the record runs downward from the top-slab axis, the group upward from the
      // bottom-slab axis.  P1 and M1 belong to the top node on both sides.
      const bool stretch = std::fabs(rec.L) >= 1e-10;
      keep(SpreadGroupLoad(c, t.group, stretch ? rec.w2 : rec.w1, stretch ? rec.w1 : 0.0,
                           Hf - (rec.a + rec.L), rec.L, rec.P1, rec.P2, rec.M1, rec.M2, rec.Mc));
    }
  }
  return r;
}

}  // namespace vek
