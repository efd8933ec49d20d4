#include "calc/loads/BaseReaction.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/LiveLoads.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/box/LoadSpreading.h"
#include "calc/box/LoadTables.h"
#include "calc/loads/SiloLoads.h"
#include "calc/loads/WaterLoads.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/Numeric.h"
#include "model/SupportRecords.h"

namespace vek {

namespace {

int Keep(int result, int next) { return result != 0 ? result : next; }

bool FullWidth() { return optD.SlabReactionWidth == 1; }

// Reaction width of the bottom-slab table.
double SlabWidth() { return FullWidth() ? BoxGeometry.TotalWidth : BoxGeometry.AxisSpanTotal; }

// Record of frame load case n: earth-pressure case 1 for n >= 16, unit load by the case table.
ReactionRecord* RecordOf(ReactionRecord (&table)[kEarthCases][kUnitLoads], int n) {
  if (n < 0 || n >= FrameLoadCaseCount) return nullptr;
  const int unit = FrameCaseUnitLoad(n);
  if (unit < 0 || unit >= kUnitLoads) return nullptr;
  return &table[n >= FrameCaseSecondEarth ? 1 : 0][unit];
}

int AppendItem(ReactionRecord* rec, double force, double position, int member, int kind,
               double moment) {
  if (rec == nullptr) return 0;
  if (rec->ItemCount >= kReactionItemMax) return ReactionItemsOverflow;
  const int k = rec->ItemCount++;
  rec->ItemMember[k] = member;
  rec->ItemKind[k] = kind;
  rec->ItemForce[k] = force;
  rec->ItemPosition[k] = position;
  rec->ItemMoment[k] = moment;
  return 0;
}

int AddItem(ReactionRecord (&table)[kEarthCases][kUnitLoads], double force, double position,
            int member, int kind, int frameCase, double moment1, double moment2) {
  if (std::fabs(force) < 1e-10 && std::fabs(position) < 1e-6 && std::fabs(moment1) < 1e-10 &&
      std::fabs(moment2) < 1e-10)
    return 0;
  double moment = force * position;
  if (std::fabs(moment1) > 1e-10) moment = moment1;
  else if (std::fabs(moment2) > 1e-10) moment = moment2;
  return AppendItem(RecordOf(table, frameCase), force, position, member, kind, moment);
}

// Shared part of the two line-load entries; R is the reference length of the member.
int AddLoad(ReactionRecord (&table)[kEarthCases][kUnitLoads], double p1, double p2, double start,
            double length, double end0, double endR, double R, int member, int kind, int frameCase) {
  // Pure end forces still count (a load lumped onto a corner node must be balanced too).
  if (std::fabs(p1) < 1e-10 && std::fabs(p2) < 1e-10 && std::fabs(end0) < 1e-10 &&
      std::fabs(endR) < 1e-10)
    return 0;
  double F, x;
  if (length == 0.0) {
    // A load record of zero length is a point load of p1.
    F = p1;
    x = start;
  } else if (std::fabs(length) < 1e-6) {
    // A very short stretch: its resultant at its middle.
    F = (p1 + p2) * length * 0.5;
    x = start + length / 2.0;
  } else {
    F = (p1 + p2) * length * 0.5;
    x = std::fabs(p1 + p2) < 1e-12
            ? start + length / 2.0
            : start + length - std::fabs((2.0 * p1 + p2) * length / (3.0 * (p1 + p2)));
  }
  const double T = F + end0 + endR;
  if (std::fabs(T) <= 1e-10) {
    // Forces that cancel leave their moment (e.g. a wall pressure changing sign).
    const double m = x * F + R * endR;
    if (std::fabs(m) <= 1e-10) return 0;
    return AppendItem(RecordOf(table, frameCase), 0.0, 0.0, member, kind, m);
  }
  return AddItem(table, T, (x * F + R * endR) / T, member, kind, frameCase, 0.0, 0.0);
}

double SlabReferenceLength(int member) {
  if (member == 0 || member == 1 || member == 6 || member == 7) return SlabWidth();
  return FullWidth() ? BoxGeometry.TotalHeight : BoxGeometry.FrameHeight;
}

double GroundReferenceLength(int member) {
  if (member == 0 || member == 1 || member == 6 || member == 7) return BoxGeometry.TotalWidth;
  return BoxGeometry.TotalHeight;
}

// Loaded height of the wall of side s: from the start of its lateral live pressure down.
double LoadedWallHeight(int s) { return BoxGeometry.TotalHeight - LiveWallStartDepth(s); }

// 1 when the lateral pressure on the wall of side s starts at the underside of its approach
// slab.
bool PressureFromApproachSlab(int s) {
  return DesignCond.ApproachSlabOn == 1 && ApproachSlab[s].Present != 0 &&
         ApproachSlab[s].SidePressFrom == 1;
}

// Silo case codes whose pressure above the trench runs from the trench top to the top of the
// wall in one piece (code 7 has two pieces, 3, 5 and 8 none).
bool SiloAboveTrenchInOnePiece(int code) {
  return code == 1 || code == 2 || code == 4 || code == 6 || code == 9;
}

// Items of dead-load variant c (0 without, 1 with buoyancy) under earth-pressure case j, frame
// load case n, from the tables of the dead-load, earth-pressure, water, silo and approach-slab
// generators.  The bottom-slab table balances the loads the frame carries (the bottom slab's
// own weight is not among them on a direct foundation); the ground table takes every load of
// the box over its full width and height, the bottom slab's weight included.
int AddDeadItems(int c, int j, int n) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double B = g.TotalWidth, L0 = g.AxisSpanTotal;
  const double tL = g.LeftWallThickness, tB = g.BottomSlabThickness;
  const double x0 = FullWidth() ? tL / 2.0 : 0.0;  // left wall axis in the bottom-slab table
  const double oy = FullWidth() ? 0.0 : tB / 2.0;  // its height reference above the box bottom
  const double wy = tB / 2.0 - oy;                 // bottom-slab axis in that reference
  const double* wp = WallPressLoad[c];
  const double* sw = SelfWeightLoad;
  const double* ve = VertEarthLoad[c];
  const double gammaC = MatUnitWeight.Gamma[3];
  const int cells = FrameCellCount();
  int result = 0;
  // Every line load here is a stretch: one shorter than 1e-6 carries nothing, as on the frame
  // (its end forces still count).
  auto slab = [&](double p1, double p2, double start, double length, double e0, double eR,
                  int member, int kind) {
    if (!(length >= 1e-6)) p1 = p2 = length = 0.0;
    result = Keep(result, AddSlabReactionLoad(p1, p2, start, length, e0, eR, member, kind, n));
  };
  auto ground = [&](double p1, double p2, double start, double length, double e0, double eR,
                    int member, int kind) {
    if (!(length >= 1e-6)) p1 = p2 = length = 0.0;
    result = Keep(result, AddGroundReactionLoad(p1, p2, start, length, e0, eR, member, kind, n));
  };
  // A pressure stretch of the wall that must have a positive length (a trench top above the
  // top of the box leaves no stretch above the trench).
  auto slabStretch = [&](double p1, double p2, double start, double length, int member) {
    if (length > 1e-6) slab(p1, p2, start, length, 0.0, 0.0, member, 200);
  };
  auto groundStretch = [&](double p1, double p2, double start, double length, int member) {
    if (length > 1e-6) ground(p1, p2, start, length, 0.0, 0.0, member, 200);
  };
  // Pressure of side s at depth Dk and the strip loads, pointing into the box.
  auto P = [&](int s, int k) {
    return (s == 0 ? 1.0 : -1.0) * wp[WallPressValue + 14 * j + 7 * s + k];
  };
  auto strip = [&](int s, int bottom) {
    return (s == 0 ? 1.0 : -1.0) * wp[WallPressStrip + 4 * j + 2 * s + bottom];
  };
  // The silo diagrams of side s into one table; full 1: ground table.
  auto siloDiagrams = [&](int s, int full) {
    const SiloProfileRecord& fig = SiloLoadFig[c][s];
    const double sigma = s == 0 ? 1.0 : -1.0;
    const int member = 2 + s;
    for (int layer = 0; layer < 2; ++layer) {
      const int count = std::clamp(layer == 0 ? fig.count : fig.count2, 0, SiloProfileCapacity);
      double R = 0.0, y = 0.0;
      IntegratePressureDiagram(layer == 0 ? fig.horizontalPressure : fig.horizontalPressure2,
                               layer == 0 ? fig.depth : fig.depth2, count, full, R, y);
      if (full == 1) {
        result = Keep(result, AddGroundReactionItem(sigma * R, y, member, 201 + layer, n,
                                                    sigma * R * y, 0.0));
      } else {
        if (R > 1e-10) y -= oy;
        result = Keep(result, AddSlabReactionItem(sigma * R, y, member, 201 + layer, n,
                                                  sigma * R * y, 0.0));
      }
    }
  };
  // Dead seat reaction of the approach slab of side s with its lever about the wall axis: the
  // slab's reaction at the seat tip and the seat's weight at its centroid, as the frame gets
  // them.  x of the combined force from the left wall axis; false when there is none.
  auto seat = [&](int s, double& R, double& x) {
    const GenLoadRecord& blk = GenLoad[s];
    R = blk.DeadReaction + blk.SeatForce;
    if (std::fabs(R) <= 1e-10) return false;
    const double lever = s == 0 ? (blk.DeadMomentL + blk.SeatMomentL) / R
                                : (blk.DeadMomentR + blk.SeatMomentR) / R;
    x = s == 0 ? -lever : L0 + lever;
    return true;
  };

  // Bottom-slab table: walls between the slab axes, silo sides, top slab, approach slabs.
  for (int s = 0; s < 2; ++s) {
    if (WallTakesSiloPressure(s)) continue;
    const double* D = g.SideDepth[s];
    const double d1 = D[2] - D[4], d2 = D[4] - D[1];
    slab(P(s, 2), P(s, 4), wy, d1, 0.0, 0.0, 2 + s, 1);
    if (PressureFromApproachSlab(s) && D[5] > D[1])
      slab(P(s, 4), P(s, 5), wy + d1, D[4] - D[5], strip(s, 1), 0.0, 2 + s, 1);
    else
      slab(P(s, 4), P(s, 1), wy + d1, d2, strip(s, 1), strip(s, 0), 2 + s, 1);
  }
  for (int s = 0; s < 2; ++s) {
    if (!WallTakesSiloPressure(s)) continue;
    const double* D = g.SideDepth[s];
    const int code = SiloLoadFig[c][s].kind;
    if (SiloAboveTrenchInOnePiece(code)) {
      slabStretch(P(s, 6), P(s, 1), D[3] - D[6] - oy, D[6] - D[1], 2 + s);
    } else if (code == 7) {
      slabStretch(P(s, 4), P(s, 1), D[3] - D[4] - oy, D[4] - D[1], 2 + s);
      slabStretch(P(s, 6), P(s, 4), D[3] - D[6] - oy, D[6] - D[4], 2 + s);
    }
    // The strips the frame takes on the wall's end nodes, placed as the ordinary sides' strips.
    double top = 0.0, bottom = 0.0;
    SiloStripForces(c, s, top, bottom);
    const double sigma = s == 0 ? 1.0 : -1.0;
    if (top != 0.0 || bottom != 0.0) slab(0.0, 0.0, 0.0, 0.0, sigma * bottom, sigma * top, 2 + s, 200);
    siloDiagrams(s, 0);
  }
  slab(ve[4], ve[4], x0, L0, ve[5], ve[6], 0, 1);
  slab(sw[0], sw[0], x0, L0, sw[1], sw[2], 0, 2);
  for (int s = 0; s < 2; ++s) {
    double R = 0.0, x = 0.0;
    if (seat(s, R, x)) result = Keep(result, AddSlabReactionItem(R, x + x0, 0, 3, n, 0.0, 0.0));
  }

  // Ground table: slabs over the full width, walls over the full height.
  const double topArea = g.TopSlabThickness * B +
                         (cells - 1) * g.HaunchHeight[2] * g.HaunchWidth[2] +
                         g.HaunchHeight[0] * g.HaunchWidth[0];
  const double bottomArea = tB * B + (cells - 1) * g.HaunchHeight[3] * g.HaunchWidth[3] +
                            g.HaunchHeight[1] * g.HaunchWidth[1];
  ground(ve[4], ve[4], 0.0, B, 0.0, 0.0, 0, 1);
  if (B > 1e-10) {
    ground(topArea * gammaC / B, topArea * gammaC / B, 0.0, B, 0.0, 0.0, 0, 2);
    ground(bottomArea * gammaC / B, bottomArea * gammaC / B, 0.0, B, 0.0, 0.0, 1, 2);
  }
  for (int s = 0; s < 2; ++s) {
    if (WallTakesSiloPressure(s)) continue;
    const double* D = g.SideDepth[s];
    ground(P(s, 3), P(s, 4), 0.0, D[3] - D[4], 0.0, 0.0, 2 + s, 1);
    if (PressureFromApproachSlab(s) && D[5] > D[0])
      ground(P(s, 4), P(s, 5), D[3] - D[4], D[4] - D[5], 0.0, 0.0, 2 + s, 1);
    else
      ground(P(s, 4), P(s, 0), D[3] - D[4], D[4] - D[0], 0.0, 0.0, 2 + s, 1);
  }
  for (int s = 0; s < 2; ++s) {
    if (!WallTakesSiloPressure(s)) continue;
    const double* D = g.SideDepth[s];
    // The ordinary pressure between the box top and the trench top, whatever the level of the
    // trench top against the top-slab axis (the frame takes the part above the axis as its
    // top strip).
    const int code = SiloLoadFig[c][s].kind;
    if (code == 7) {
      groundStretch(P(s, 4), P(s, 0), D[3] - D[4], D[4] - D[0], 2 + s);
      groundStretch(P(s, 6), P(s, 4), D[3] - D[6], D[6] - D[4], 2 + s);
    } else {
      groundStretch(P(s, 6), P(s, 0), D[3] - D[6], D[6] - D[0], 2 + s);
    }
    siloDiagrams(s, 1);
  }
  for (int s = 0; s < 2; ++s) {
    double R = 0.0, x = 0.0;
    if (seat(s, R, x)) result = Keep(result, AddGroundReactionItem(R, x + tL / 2.0, 0, 3, n, 0.0, 0.0));
  }

  // Walls between the slabs: their weight at their axes.
  for (int w = 0; w <= cells && w < 4; ++w) {
    const double F = g.InnerHeight * sw[14 + w];
    result = Keep(result, AddSlabReactionItem(F, g.WallAxisX[w] + x0, 2 + w, 2, n, 0.0, 0.0));
    result = Keep(result, AddGroundReactionItem(F, g.WallAxisX[w] + tL / 2.0, 2 + w, 2, n, 0.0, 0.0));
  }

  // Buoyancy of the cavity (member 7) and of the concrete (member 6), the outer water pressure
  // on the top and the uplift under the bottom.
  if (c == 1) {
    const bool overAxes = optD.BuoyancyWidth == 1;
    const double toFull = overAxes ? SafeDivide(L0, B) : 1.0;
    const double u[2] = {BoxWidthTotals[0], BoxWidthTotals[1]};
    const int member[2] = {7, 6};
    for (int k = 0; k < 2; ++k) slab(-u[k], -u[k], x0, L0, 0.0, 0.0, member[k], 30);
    for (int k = 0; k < 2; ++k) ground(-u[k] * toFull, -u[k] * toFull, 0.0, B, 0.0, 0.0, member[k], 30);
    const double v = WallLoadPos[2];
    const double vs = overAxes ? v * SafeDivide(B, L0) : v;
    slab(vs, vs, x0, L0, 0.0, 0.0, 0, 31);
    slab(-vs, -vs, x0, L0, 0.0, 0.0, 1, 32);
    ground(v, v, 0.0, B, 0.0, 0.0, 0, 31);
    ground(-v, -v, 0.0, B, 0.0, 0.0, 1, 32);
  }
  return result;
}

// Items of arbitrary dead-load set (0 or 1), frame load case 2 + set, from ArbLoadTable.
int AddArbitraryItems(int set) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double Hf = g.FrameHeight;
  const double x0 = FullWidth() ? g.LeftWallThickness / 2.0 : 0.0;
  const double wy = FullWidth() ? g.BottomSlabThickness / 2.0 : 0.0;
  const double gy = g.BottomSlabThickness / 2.0;
  const int n = FrameCaseArbitrary1 + set, kind = 10 + set;
  int result = 0;
  for (int m = 0; m < kMemberGroupCount; ++m) {
    const int count = std::clamp(ArbLoadCount[m][set], 0, kArbDeadLoadMax);
    for (int k = 0; k < count; ++k) {
      const LoadRecord& r = ArbLoadTable[m][set][k];
      if (std::fabs(r.M1) > 1e-10 || std::fabs(r.M2) > 1e-10 || std::fabs(r.Mc) > 1e-10) {
        // Node moments are counter-clockwise positive, the point moment clockwise positive;
        // the items carry clockwise moments.
        const double first = std::fabs(r.M1) > 1e-10 ? -r.M1 : r.Mc;
        result = Keep(result, AddSlabReactionItem(0.0, 0.0, m, kind, n, first, 0.0));
        result = Keep(result, AddSlabReactionItem(0.0, 0.0, m, kind, n, -r.M2, 0.0));
        result = Keep(result, AddGroundReactionItem(0.0, 0.0, m, kind, n, first, 0.0));
        result = Keep(result, AddGroundReactionItem(0.0, 0.0, m, kind, n, -r.M2, 0.0));
        continue;
      }
      if (!IsWallGroup(m)) {
        result = Keep(result, AddSlabReactionLoad(r.w1, r.w2, r.a + x0, r.L, r.P1, r.P2, m, kind, n));
        result = Keep(result, AddGroundReactionLoad(r.w1, r.w2, r.a + g.LeftWallThickness / 2.0, r.L,
                                                    r.P1, r.P2, m, kind, n));
        continue;
      }
      // A wall record runs downward from the top-slab axis: turned upward, its end force P1
      // (top node) acts at the reference height, P2 (bottom node) at 0.
      const bool stretch = std::fabs(r.L) >= 1e-10;
      const double p1 = stretch ? r.w2 : r.w1, p2 = stretch ? r.w1 : 0.0;
      const double start = Hf - (r.a + r.L);
      result = Keep(result, AddSlabReactionLoad(p1, p2, start + wy, r.L, r.P2, r.P1, m, kind, n));
      result = Keep(result, AddGroundReactionLoad(p1, p2, start + gy, r.L, r.P2, r.P1, m, kind, n));
    }
  }
  return result;
}

// Items of internal-water case w (frame load case 13 + w): the water on the floor of each cell.
// The pressures on the two walls of a cell cancel.
int AddInnerWaterItems(int w) {
  const double x0 = FullWidth() ? BoxGeometry.LeftWallThickness / 2.0 : 0.0;
  const double gx = BoxGeometry.LeftWallThickness / 2.0;
  const int n = FrameCaseInnerWater1 + w;
  int result = 0;
  for (int k = 0; k < FrameCellCount() && k < 3; ++k) {
    double x = 0.0, width = 0.0;
    if (!CellInnerSpan(k, x, width)) continue;
    const double q = SlabWallLoad[w][k];
    const int kind = 50 + 10 * w + k;
    result = Keep(result, AddSlabReactionLoad(q, q, x + x0, width, 0.0, 0.0, 1, kind, n));
    result = Keep(result, AddGroundReactionLoad(q, q, x + gx, width, 0.0, 0.0, 1, kind, n));
  }
  return result;
}

// Live-load items of case c under earth-pressure case j (frame case n).
int AddLiveItems(int c, int j, int n) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double B = g.TotalWidth, H = g.TotalHeight, Hf = g.FrameHeight;
  const double f = optD.SlabReactionPct * 0.01;
  const int kind = 20 + c;
  const double oy = FullWidth() ? 0.0 : g.BottomSlabThickness / 2.0;
  const LiveLoadRecord& live = LiveLoad[c];
  int result = 0;
  for (int r = 0; r < kLiveRows; ++r) {
    const LoadRecord& top = SideLoad[c][r];
    double start = 0.0, len = B;
    // The row's intensity on the box, also where the frame has it only as a corner load (a
    // strip between a wall's outer face and its axis leaves the record's stretch empty).
    double w = live.SurchargeV;
    bool onBox = true;
    if (r != kLiveSurchargeRow) {
      const double Wd = LiveLoadPlace[c].LoadedWidth[r];
      const double s1 = live.WheelX[r] - Wd / 2.0, s2 = live.WheelX[r] + Wd / 2.0;
      w = LiveLoadPlace[c].Intensity[r];
      if (s1 >= B) len = 0.0, onBox = false;
      else if (s1 >= 0.0) start = s1, len = std::min(s2, B) - s1;
      else if (s2 > 0.0) len = std::min(s2, B);
      else len = 0.0, onBox = false;
    }
    if (!onBox) w = 0.0;
    if (FullWidth()) {
      // The frame carries the parts beyond the axes as corner loads only with that option.
      const double ws = optD.OffAxisAsNodal == 1 ? w : top.w1, we = optD.OffAxisAsNodal == 1 ? w : top.w2;
      result = Keep(result, AddSlabReactionLoad(f * ws, f * we, start, len, 0.0, 0.0, 0, kind, n));
    } else {
      result = Keep(result, AddSlabReactionLoad(f * top.w1, f * top.w2, top.a, top.L, f * top.P1,
                                                f * top.P2, 0, kind, n));
    }
    result = Keep(result, AddGroundReactionLoad(f * w, f * w, start, len, 0.0, 0.0, 0, kind, n));

    for (int side = 0; side < 2; ++side) {
      const int member = side == 0 ? 2 : 3;
      const double sigma = side == 0 ? 1.0 : -1.0;
      if (!WallTakesSiloPressure(side)) {
        const LoadRecord& w = EarthLoad[side == 0 ? kEarthLoadLeft : kEarthLoadRight][j][c][r];
        const double hl = LoadedWallHeight(side);
        if (FullWidth())
          result = Keep(result, AddSlabReactionLoad(w.w2, w.w1, 0.0, hl, 0.0, 0.0, member, kind, n));
        else
          result = Keep(result, AddSlabReactionLoad(w.w2, w.w1, Hf - (w.a + w.L), w.L, w.P2, w.P1,
                                                    member, kind, n));
        result = Keep(result, AddGroundReactionLoad(w.w2, w.w1, 0.0, hl, 0.0, 0.0, member, kind, n));
      } else if (r == 0) {
        const LiveSiloRecord& silo = SiloLoad[c][side];
        if (silo.PointCount <= 0) continue;
        const double d0 = silo.Depth[0], p0 = sigma * silo.SigmaH[0];
        const double ls = FullWidth() ? d0 : d0 - g.TopSlabThickness / 2.0;
        if (ls > 1e-10)
          result = Keep(result, AddSlabReactionLoad(p0, p0, H - d0 - oy, ls, 0.0, 0.0, member, 220 + c, n));
        if (d0 > 1e-10)
          result = Keep(result, AddGroundReactionLoad(p0, p0, H - d0, d0, 0.0, 0.0, member, 220 + c, n));
        double R = 0.0, y = 0.0;
        IntegratePressureDiagram(silo.SigmaH, silo.Depth, silo.PointCount, FullWidth() ? 1 : 0, R, y);
        if (R > 1e-10) y -= oy;
        result = Keep(result, AddSlabReactionItem(sigma * R, y, member, 250 + c, n, sigma * R * y, 0.0));
        IntegratePressureDiagram(silo.SigmaH, silo.Depth, silo.PointCount, 1, R, y);
        result = Keep(result, AddGroundReactionItem(sigma * R, y, member, 250 + c, n, sigma * R * y, 0.0));
      }
    }
  }
  // Seat reactions of the approach slabs.
  for (int r = 0; r < kLiveRows; ++r)
    for (int side = 0; side < 2; ++side) {
      const GenLoadRecord& blk = GenLoad[side];
      const double R = r == kLiveSurchargeRow ? blk.SurchargeReaction[c]
                                              : (side == 0 ? blk.WheelReactionL[c][r] : blk.WheelReactionR[c][r]);
      if (std::fabs(R) <= 1e-10) continue;
      const double b = ApproachSlab[side].SeatLen;
      const double xg = side == 0 ? -b : B + b;
      const double xs = FullWidth() ? xg : (side == 0 ? -blk.LeverL : g.AxisSpanTotal + blk.LeverR);
      result = Keep(result, AddSlabReactionItem(R, xs, 0, 120 + c, n, 0.0, 0.0));
      result = Keep(result, AddGroundReactionItem(R, xg, 0, 120 + c, n, 0.0, 0.0));
    }
  return result;
}

// Frame load case of unit load c under earth-pressure case j.
int FrameCaseOf(int c, int j) {
  if (j == 0) return c;
  if (c <= 1) return c + 16;
  if (c >= FrameCaseLive1 && c <= FrameCaseLive1 + 6) return c + 12;
  return c;
}

}  // namespace

int AddSlabReactionItem(double force, double position, int member, int kind, int frameCase,
                        double moment1, double moment2) {
  return AddItem(SlabReactionByLoad, force, position, member, kind, frameCase, moment1, moment2);
}

int AddGroundReactionItem(double force, double position, int member, int kind, int frameCase,
                          double moment1, double moment2) {
  return AddItem(GroundReactionByLoad, force, position, member, kind, frameCase, moment1, moment2);
}

int AddSlabReactionLoad(double p1, double p2, double start, double length, double end0,
                        double endR, int member, int kind, int frameCase) {
  if (length < -1e-10) return 0;
  return AddLoad(SlabReactionByLoad, p1, p2, start, length, end0, endR, SlabReferenceLength(member),
                 member, kind, frameCase);
}

int AddGroundReactionLoad(double p1, double p2, double start, double length, double end0,
                          double endR, int member, int kind, int frameCase) {
  return AddLoad(GroundReactionByLoad, p1, p2, start, length, end0, endR,
                 GroundReferenceLength(member), member, kind, frameCase);
}

void SolveReactionRecord(ReactionRecord& rec, double W) {
  const BoxGeometryRecord& g = BoxGeometry;
  double V = 0.0, H = 0.0, M = 0.0;
  const int count = std::clamp(rec.ItemCount, 0, kReactionItemMax);
  for (int k = 0; k < count; ++k) {
    const bool vertical = IsWallGroup(rec.ItemMember[k]) == 0 || IsLoadKindInSet(rec.ItemKind[k]) == 1;
    (vertical ? V : H) += rec.ItemForce[k];
    M += rec.ItemMoment[k];
  }
  double q1, q2, e;
  if (W <= 1e-10) {
    q1 = q2 = e = 0.0;
  } else if (std::fabs(V) <= 1e-10) {
    q1 = -6.0 * M / (W * W);
    q2 = -q1;
    e = 0.0;
  } else {
    e = M / V;
    q1 = (2.0 - 3.0 * e / W) * (2.0 * V / W);
    q2 = (3.0 * e / W - 1.0) * (2.0 * V / W);
  }
  double cL = 0.0, cR = 0.0;
  if (std::fabs(W - g.AxisSpanTotal) > 1e-10) {
    cL = g.LeftWallThickness / 2.0;
    cR = g.RightWallThickness / 2.0;
  }
  const double B = g.TotalWidth;
  rec.SumV = V;
  rec.SumH = H;
  rec.SumM = M;
  rec.Q1 = q1;
  rec.Q2 = q2;
  rec.E = e;
  rec.QL = B > 1e-10 ? (q2 - q1) / B * cL + q1 : q1;
  rec.QR = B > 1e-10 ? (q1 - q2) / B * cR + q2 : q2;
}

int MergeReactionItems(ReactionRecord& target, const ReactionRecord& source) {
  const int count = std::clamp(source.ItemCount, 0, kReactionItemMax);
  for (int s = 0; s < count; ++s) {
    int t = 0;
    for (; t < target.ItemCount; ++t)
      if (target.ItemMember[t] == source.ItemMember[s] && target.ItemKind[t] == source.ItemKind[s] &&
          std::fabs(target.ItemForce[t]) > 1e-10)
        break;
    if (t < target.ItemCount && std::fabs(source.ItemForce[s]) > 1e-10) {
      double sum = 0.0, x = 0.0;
      WeightedCentroid(target.ItemForce[t], source.ItemForce[s], target.ItemPosition[t],
                       source.ItemPosition[s], sum, x);
      // The moments add exactly, also when the forces cancel (a couple keeps its moment).
      target.ItemMoment[t] += source.ItemMoment[s];
      target.ItemForce[t] = sum;
      target.ItemPosition[t] = x;
      continue;
    }
    if (AppendItem(&target, source.ItemForce[s], source.ItemPosition[s], source.ItemMember[s],
                   source.ItemKind[s], source.ItemMoment[s]) != 0)
      return ReactionItemsOverflow;
  }
  return 0;
}

void CopyReactionRecordSorted(const ReactionRecord& source, ReactionRecord& target) {
  ReactionRecord out = source;
  const int count = std::clamp(source.ItemCount, 0, kReactionItemMax);
  out.ItemCount = count;
  // Stable: insertion by member code.
  for (int i = 1; i < count; ++i)
    for (int k = i; k > 0 && out.ItemMember[k - 1] > out.ItemMember[k]; --k) {
      std::swap(out.ItemMember[k - 1], out.ItemMember[k]);
      std::swap(out.ItemKind[k - 1], out.ItemKind[k]);
      std::swap(out.ItemForce[k - 1], out.ItemForce[k]);
      std::swap(out.ItemPosition[k - 1], out.ItemPosition[k]);
      std::swap(out.ItemMoment[k - 1], out.ItemMoment[k]);
    }
  target = out;
}

void IntegratePressureDiagram(const double* v, const double* d, int n, int full, double& resultant,
                              double& height) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double H = g.TotalHeight;
  double lo = 0.0, hi = H;
  if (full != 1) {
    lo = g.BottomSlabThickness / 2.0 + 0.00001;
    hi = H - g.TopSlabThickness / 2.0 - 0.00001;
  }
  double R = 0.0, first = 0.0;
  for (int k = 0; k + 1 < n; ++k) {
    const double hu = H - d[k], hl = H - d[k + 1];
    if (hl > hi) continue;
    if (hu < lo) break;
    const double A = (hu - hl) * (v[k] + v[k + 1]) * 0.5;
    R += A;
    first += A * (hl + TrapezoidCentroid(v[k + 1], v[k], hu - hl));
  }
  resultant = R;
  height = SafeDivide(first, R);
}

int CollectReactionItems() {
  int result = 0;
  for (int c = 0; c < DeadLoadVariants(); ++c)
    for (int j = 0; j < HorizontalEarthPressureCases(); ++j)
      result = Keep(result, AddDeadItems(c, j, c + EarthCaseOffset[j]));
  for (int set = 0; set < kArbDeadLoadCaseCount; ++set)
    if (IsFrameCaseUsed(FrameCaseArbitrary1 + set)) result = Keep(result, AddArbitraryItems(set));
  for (int w = 0; w < kInnerWaterCases; ++w)
    if (IsFrameCaseUsed(FrameCaseInnerWater1 + w)) result = Keep(result, AddInnerWaterItems(w));
  // Live loads with the approach-slab seat reactions.
  for (int c = 0; c < kLiveCases; ++c)
    for (int j = 0; j < HorizontalEarthPressureCases(); ++j) {
      const int n = FrameCaseOf(FrameCaseLive1 + c, j);
      if (IsFrameCaseUsed(n)) result = Keep(result, AddLiveItems(c, j, n));
    }
  return result;
}

int ComputeBaseReactions() {
  if (DesignCond.SupportType != 0) return -1;
  std::memset(SlabReactionByLoad, 0, sizeof SlabReactionByLoad);
  std::memset(GroundReactionByLoad, 0, sizeof GroundReactionByLoad);
  int result = CollectReactionItems();
  if (result != 0) return result;

  const BoxGeometryRecord& g = BoxGeometry;
  const int earthCases = HorizontalEarthPressureCases();
  for (int j = 0; j < earthCases; ++j)
    for (int c = 0; c < kUnitLoads; ++c) {
      if (c != 0 && !IsFrameCaseUsed(c)) continue;
      ReactionRecord& slab = SlabReactionByLoad[j][c];
      SolveReactionRecord(slab, SlabWidth());
      SolveReactionRecord(GroundReactionByLoad[j][c], g.TotalWidth);
      const int n = FrameCaseOf(c, j);
      // Unit loads shared by both earth-pressure cases get their reaction once.
      if (j == 1 && n == c) continue;
      if (std::fabs(slab.QL) > 1e-12 || std::fabs(slab.QR) > 1e-12)
        result = Keep(result, SpreadGroupLoad(n, 1, -slab.QL, -slab.QR, 0.0, g.AxisSpanTotal, 0.0,
                                              0.0, 0.0, 0.0, 0.0));
    }

  const int combos = std::clamp(LoadCase.CaseCount, 0, kReactionCombinations);
  for (int i = 0; i < combos; ++i)
    for (int j = 0; j < earthCases; ++j) {
      ReactionRecord slab{}, ground{};
      for (int k = 0; k < kUnitLoads; ++k) {
        if (LoadCase.UnitSel[i][k] != 1) continue;
        const int from = (j == 1 && FrameCaseOf(k, 1) == k) ? 0 : j;
        if (MergeReactionItems(slab, SlabReactionByLoad[from][k]) != 0 ||
            MergeReactionItems(ground, GroundReactionByLoad[from][k]) != 0)
          return ReactionItemsOverflow;
      }
      if (slab.ItemCount < 1) continue;
      SolveReactionRecord(slab, SlabWidth());
      CopyReactionRecordSorted(slab, SlabReaction[j][i]);
      SolveReactionRecord(ground, g.TotalWidth);
      CopyReactionRecordSorted(ground, GroundReaction[j][i]);
    }
  return result;
}

}  // namespace vek
