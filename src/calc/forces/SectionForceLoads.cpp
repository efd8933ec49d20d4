#include "calc/forces/SectionForceLoads.h"

#include <cmath>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "calc/box/LoadSpreading.h"
#include "calc/loads/WaterLoads.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/Numeric.h"

namespace vek {

namespace {

// Collects pieces given as the generators spread them (slabs positive downward, walls toward
// +x, group coordinates) and turns them into the reader's signs.
class PieceList {
 public:
  PieceList(int g, MemberLoadPiece* out, int capacity)
      : sign_(g == GroupBottomSlab || g == GroupRightWall ? 1.0 : -1.0), out_(out), capacity_(capacity) {}

  // A load as SpreadGroupLoad takes it: a stretch w1 -> w2 from a over L, or for |L| < 1e-6 a
  // point moment Mc (when non-zero) or a point force w1.
  void Spread(double w1, double w2, double a, double L, double Mc = 0.0) {
    if (count_ >= capacity_) return;
    if (std::fabs(L) < 1e-6) {
      if (std::fabs(Mc) > 1e-10)
        out_[count_++] = {a, 0.0, 0.0, 0.0, Mc};
      else if (std::fabs(w1) > 1e-10)
        out_[count_++] = {a, 0.0, -sign_ * w1, 0.0, 0.0};
      return;
    }
    if (std::fabs(w1) <= 1e-10 && std::fabs(w2) <= 1e-10) return;
    out_[count_++] = {a, L, -sign_ * w1, -sign_ * w2, 0.0};
  }
  // AddGroupStretch: a stretch shorter than 1e-6 carries nothing.
  void Stretch(double w1, double w2, double a, double L) {
    if (L >= 1e-6) Spread(w1, w2, a, L);
  }
  // A load record as SpreadLoadRecord lays it; records with end moments act on nodes only.
  void Record(const LoadRecord& r) {
    if (std::fabs(r.M1) > 1e-10 || std::fabs(r.M2) > 1e-10) return;
    Spread(r.w1, r.w2, r.a, r.L, r.Mc);
  }
  // A wall record measured downward from the top-slab axis, laid upward from the bottom axis.
  void WallRecord(const LoadRecord& r, bool swapStretch) {
    if (std::fabs(r.M1) > 1e-10 || std::fabs(r.M2) > 1e-10) return;
    const double Hf = BoxGeometry.FrameHeight;
    const bool stretch = std::fabs(r.L) >= 1e-10;
    if (swapStretch)
      Spread(stretch ? r.w2 : r.w1, stretch ? r.w1 : 0.0, Hf - (r.a + r.L), r.L, r.Mc);
    else
      Spread(r.w2, r.w1, Hf - (r.a + r.L), r.L, r.Mc);
  }
  int Count() const { return count_; }

 private:
  double sign_;
  MemberLoadPiece* out_;
  int capacity_;
  int count_ = 0;
};

bool PressureFromApproachSlab(int s) {
  return DesignCond.ApproachSlabOn == 1 && ApproachSlab[s].Present == 1 && ApproachSlab[s].SidePressFrom == 1;
}

bool WallHasSilo(int s) { return DesignCond.SiloPressureOn == 1 && SiloPressure.On[s] != 0; }

// Dead-load earth pressure of side s, variant i, earth case e (without silo pressure).
void LateralEarth(PieceList& list, int i, int e, int s) {
  const double* D = BoxGeometry.SideDepth[s];
  const double* p = &WallPressLoad[i][WallPressValue + 14 * e + 7 * s];
  const double sign = s == 0 ? 1.0 : -1.0;
  double upperLength = D[4] - D[1], upperTop = p[1];
  if (PressureFromApproachSlab(s) && D[5] > D[1]) {
    upperLength = D[4] - D[5];
    upperTop = p[5];
  }
  const double lowerLength = D[2] - D[4];
  list.Stretch(sign * p[2], sign * p[4], 0.0, lowerLength);
  list.Stretch(sign * p[4], sign * upperTop, lowerLength, upperLength);
}

// Outer water on a side wall (unit load 1), depths of the left side as the generator uses.
void OuterWater(PieceList& list, int s) {
  const double* D = BoxGeometry.SideDepth[0];
  const double* w = &WallLoadPos[2];
  const double sign = s == 0 ? 1.0 : -1.0;
  list.Stretch(sign * w[2], sign * w[4], 0.0, D[2] - D[4]);
  list.Stretch(sign * w[4], sign * w[1], D[2] - D[4], D[4] - D[1]);
}

// The silo segments of one profile layer as the silo generator lays them: segments of 1e-6 or
// more whose lower end lies above `low` (strictly when strict) and whose upper end lies within
// the frame height.
void SiloLayer(PieceList& list, const double* D, double sign, const double* depth,
               const double* pressure, int count, double low, bool strict) {
  const double Hf = BoxGeometry.FrameHeight, bottom = D[2] - D[0];
  count = count < 0 ? 0 : (count > SiloProfileCapacity ? SiloProfileCapacity : count);
  for (int k = 0; k + 1 < count; ++k) {
    const double a = bottom - depth[k + 1], length = depth[k + 1] - depth[k];
    if (length < 1e-6) continue;
    if (strict ? !(a > low) : a < low) continue;
    if (a + length > Hf + 1e-10) continue;
    list.Spread(sign * pressure[k + 1], sign * pressure[k], a, length);
  }
}

// Dead-load pressure of a side under the silo option, variant i, by the profile's kind.
void SiloEarth(PieceList& list, int i, int s) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double* D = g.SideDepth[s];
  const double* p = &WallPressLoad[i][WallPressValue + 7 * s];
  const double sign = s == 0 ? 1.0 : -1.0;
  const SiloProfileRecord& f = SiloLoadFig[i][s];
  auto ordinary = [&](double pLow, double pHigh, double low, double high) {
    list.Stretch(sign * pLow, sign * pHigh, D[2] - low, low - high);
  };
  switch (f.kind) {
    case 1:
      LateralEarth(list, i, 0, s);
      return;
    case 2:
    case 4:
    case 9:
      ordinary(p[6], p[1], D[6], D[1]);
      break;
    case 6:
      if (D[6] > D[1]) ordinary(p[6], p[1], D[6], D[1]);
      break;
    case 7:
      ordinary(p[6], p[4], D[6], D[4]);
      ordinary(p[4], p[1], D[4], D[1]);
      break;
    default:
      break;
  }
  if (f.kind == 8 || f.kind == 9) {
    const double hw = i == 0 ? 0.0 : WaterLevel.WaterOutHeight;
    SiloLayer(list, D, sign, f.depth, f.horizontalPressure, f.count, hw - g.BottomSlabThickness / 2.0 - 1e-10,
              false);
    SiloLayer(list, D, sign, f.depth2, f.horizontalPressure2, f.count2, -1e-10, true);
  } else if (f.kind >= 2) {
    SiloLayer(list, D, sign, f.depth, f.horizontalPressure, f.count, -1e-10, true);
  }
}

// Live-load silo pressure of case c on side s, as the live-load generator lays it.
void LiveSilo(PieceList& list, int c, int s) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double* D = g.SideDepth[s];
  const double sign = s == 0 ? 1.0 : -1.0;
  const LiveSiloRecord& rec = SiloLoad[c][s];
  const double Hf = g.FrameHeight;
  if (!(D[6] <= D[1] + 1e-10)) {  // trench top below the top-slab axis
    const double q = sign * EarthPressure.Ka * rec.Surcharge;
    list.Stretch(q, q, D[2] - D[6], D[6] - D[1]);
  }
  const int n = rec.PointCount < 0 ? 0 : (rec.PointCount > kLiveSiloPointMax ? kLiveSiloPointMax : rec.PointCount);
  for (int k = 0; k + 1 < n; ++k) {
    const double len = rec.Depth[k + 1] - rec.Depth[k];
    const double a = (D[2] - D[0]) - rec.Depth[k + 1];
    if (a > -1e-10 && a + len <= Hf + 1e-10) list.Stretch(sign * rec.SigmaH[k + 1], sign * rec.SigmaH[k], a, len);
  }
}

// Unit loads with a frame load case of their own in the second earth-pressure case.
bool HasSecondEarthCase(int k) { return k == 0 || k == 1 || (k >= 6 && k <= 12); }

}  // namespace

int GroupLoadsFromTables(int g, int k, int e, MemberLoadPiece* out, int capacity) {
  if (g < 0 || g >= kMemberGroupCount || k < 0 || k >= kUnitLoadCount || e < 0 || e >= kEarthCaseMax)
    return 0;
  PieceList list(g, out, capacity);
  const BoxGeometryRecord& geo = BoxGeometry;
  const double L0 = geo.AxisSpanTotal;
  const int cells = FrameCellCount();

  if (k == 0 || k == 1) {
    const int i = k;
    if (g == GroupTopSlab) {
      list.Spread(SelfWeightLoad[0], SelfWeightLoad[0], 0.0, L0);
      list.Spread(VertEarthLoad[i][4], VertEarthLoad[i][4], 0.0, L0);
    }
    if (g == GroupBottomSlab && DesignCond.SupportType != 0)
      list.Spread(SelfWeightLoad[7], SelfWeightLoad[7], 0.0, L0);
    if (k == 1) {
      const double B = geo.TotalWidth;
      const double q = optD.BuoyancyWidth == 1 ? WallLoadPos[2] * SafeDivide(B, L0) : WallLoadPos[2];
      if (g == GroupTopSlab) list.Spread(q, q, 0.0, L0);
      if (g == GroupBottomSlab) {
        const double uplift = q + BoxWidthTotals[0] + BoxWidthTotals[1];
        list.Spread(-uplift, -uplift, 0.0, L0);
      }
      if (g == GroupLeftWall || g == GroupRightWall) OuterWater(list, g - 2);
    }
    if (g == GroupLeftWall || g == GroupRightWall) {
      if (DesignCond.SiloPressureOn != 1)
        LateralEarth(list, i, e, g - 2);
      else
        SiloEarth(list, i, g - 2);
    }
  }

  if (k == 2 || k == 3) {
    const int set = k - 2;
    int n = ArbLoadCount[g][set];
    n = n < 0 ? 0 : (n > kArbDeadLoadMax ? kArbDeadLoadMax : n);
    for (int j = 0; j < n; ++j) {
      if (IsWallGroup(g))
        list.WallRecord(ArbLoadTable[g][set][j], true);
      else
        list.Record(ArbLoadTable[g][set][j]);
    }
  }

  if (k >= 6 && k <= 12) {
    const int c = k - 6;
    for (int r = 0; r < kLiveRows; ++r) {
      if (g == GroupTopSlab) list.Record(SideLoad[c][r]);
      if (g == GroupLeftWall && !WallHasSilo(0)) list.WallRecord(EarthLoad[kEarthLoadLeft][e][c][r], false);
      if (g == GroupRightWall && !WallHasSilo(1)) list.WallRecord(EarthLoad[kEarthLoadRight][e][c][r], false);
    }
    if (g == GroupLeftWall && WallHasSilo(0) && e == 0) LiveSilo(list, c, 0);
    if (g == GroupRightWall && WallHasSilo(1) && e == 0) LiveSilo(list, c, 1);
  }

  if (k >= 13 && k <= 15) {
    const int n = k - 13;
    for (int j = 0; j < cells; ++j) {
      const double q = SlabWallLoad[n][j], hw = SlabWallLoad[n][6 + j], half = SlabWallLoad[n][3 + j];
      if (hw < 1e-10) continue;
      double start = 0.0, width = 0.0;
      CellInnerSpan(j, start, width);
      if (g == GroupBottomSlab) list.Spread(q, q, start, width);
      if (g == WallLeftOfCell(j)) list.Spread(-q, 0.0, half, hw);
      if (g == WallRightOfCell(j)) list.Spread(q, 0.0, half, hw);
    }
  }

  // The bottom-slab reaction of a direct foundation, once for unit loads without a case of
  // their own in the second earth-pressure case.
  if (g == GroupBottomSlab && DesignCond.SupportType == 0) {
    const ReactionRecord& slab = SlabReactionByLoad[HasSecondEarthCase(k) ? e : 0][k];
    if (std::fabs(slab.QL) > 1e-12 || std::fabs(slab.QR) > 1e-12) list.Spread(-slab.QL, -slab.QR, 0.0, L0);
  }
  return list.Count();
}

double WallWeightFromTables(int g) { return g >= 2 && g <= 5 ? SelfWeightLoad[14 + (g - 2)] : 0.0; }

}  // namespace vek
