#include "calc/frame/BaseReaction.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "calc/frame/BoxGeometry.h"
#include "calc/frame/FrameLoadCases.h"
#include "calc/frame/FrameModel.h"
#include "calc/frame/LiveLoads.h"
#include "calc/frame/LoadSpreading.h"
#include "calc/frame/LoadTables.h"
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
  if (length < 1e-6) {
    F = p1;
    x = start;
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

// Cell (0..2) holding x (from the left wall axis): the number of middle-wall axes left of x.
int CellAt(double x) {
  const int cells = FrameCellCount();
  int k = 0;
  for (int w = 2; w < cells + 1; ++w)
    if (x > BoxGeometry.WallAxisX[w] + 1e-6) ++k;
  return k;
}

// Wall group whose axis passes through x, or -1.
int WallGroupAt(double x) {
  const int cells = FrameCellCount();
  for (int w = 0; w < cells + 1; ++w)
    if (std::fabs(x - BoxGeometry.WallAxisX[w]) < 0.0001) return w + 2;
  return -1;
}

// Resultant of the frame loads of one bucket: vertical (downward +) and horizontal (right +)
// force with the clockwise moment about the frame origin.
struct Resultant {
  double V = 0.0, H = 0.0, M = 0.0;
};

// Item kinds of a load read from the frame tables of unit load u: walls' vertical parts are
// self weight (2); the rest follows the unit load.
int SlabKind(int u, int cell) {
  if (u == 2 || u == 3) return 10 + (u - 2);
  if (u >= FrameCaseInnerWater1 && u <= FrameCaseInnerWater1 + 2)
    return 50 + 10 * (u - FrameCaseInnerWater1) + cell;
  return 1;
}
int WallKind(int u) { return u == 2 || u == 3 ? 10 + (u - 2) : 1; }

// Items of frame load case n read from the load tables: per member group (slabs also per cell)
// the resultant of its member loads and of the node loads at its nodes.
int AddTableItems(int n) {
  const FrameModelRecord& f = FrameModel;
  const BoxGeometryRecord& g = BoxGeometry;
  const double Hf = g.FrameHeight;
  const int u = FrameCaseUnitLoad(n);
  Resultant slab[2][3], wallV[6], wallH[6];
  for (int grp = 0; grp < 6; ++grp) {
    int first = 0, count = 0;
    if (!GetGroupMembers(grp, first, count)) continue;
    for (int m = first; m < first + count; ++m) {
      const int ni = f.MemberStartNode[m], nj = f.MemberEndNode[m];
      if (ni < 0 || ni >= f.NodeCount || nj < 0 || nj >= f.NodeCount) continue;
      const double xi = f.NodeX[ni], yi = f.NodeY[ni], xj = f.NodeX[nj], yj = f.NodeY[nj];
      const double L = std::hypot(xj - xi, yj - yi);
      if (L < 1e-9) continue;
      const double c = (xj - xi) / L, s = (yj - yi) / L;
      const double* e = MemberLoad[n][m];
      // End forces of the clamped ends on the member in global axes; the loads are their
      // negative.  End moments are counter-clockwise positive.
      const double fxi = e[0] * c - e[2] * s, fyi = e[0] * s + e[2] * c;
      const double fxj = e[1] * c - e[3] * s, fyj = e[1] * s + e[3] * c;
      const double ccw = xi * fyi - yi * fxi + xj * fyj - yj * fxj + e[4] + e[5];
      const double V = fyi + fyj;   // downward load = upward end forces
      const double H = -(fxi + fxj);
      const double M = ccw;         // clockwise moment of the loads = ccw moment of the ends
      if (grp <= 1) {
        Resultant& r = slab[grp][CellAt((xi + xj) / 2.0)];
        r.V += V, r.H += H, r.M += M;
      } else {
        // Along a wall the vertical part acts on its axis.
        wallV[grp].V += V, wallV[grp].M += V * xi;
        wallH[grp].H += H, wallH[grp].M += M - V * xi;
      }
    }
  }
  for (int k = 0; k < f.NodeCount && k < FrameNodeMax; ++k) {
    const double* p = NodeLoad[n][k];
    const double x = f.NodeX[k], y = f.NodeY[k];
    const double V = -p[1], H = p[0], M = V * x + H * y - p[2];
    const int wall = WallGroupAt(x);
    const bool top = std::fabs(y - Hf) < 0.0001, bottom = std::fabs(y) < 0.0001;
    if (wall >= 0 && !top) {
      wallV[wall].V += V, wallV[wall].M += V * x - p[2];
      wallH[wall].H += H, wallH[wall].M += H * y;
    } else {
      Resultant& r = slab[top ? 0 : (bottom ? 1 : 0)][CellAt(x)];
      r.V += V, r.H += H, r.M += M;
    }
  }
  // The dead seat reactions of the approach slabs, which this run's approach-slab loads put at
  // the top corner nodes (the moment at the node or on the wall), become items of their own.
  Resultant seat;
  if (u <= 1 && DesignCond.ApproachSlabOn == 1 && IsFrameCaseUsed(n)) {
    for (int side = 0; side < 2; ++side) {
      if (ApproachSlab[side].Present == 0) continue;
      const GenLoadRecord& blk = GenLoad[side];
      const double R = blk.DeadReaction + blk.SeatForce;
      const double xc = side == 0 ? 0.0 : g.AxisSpanTotal;
      // Clockwise couple of the load standing outside the wall: -R lever left, +R lever right.
      const double couple = side == 0 ? -(blk.DeadMomentL + blk.SeatMomentL)
                                      : blk.DeadMomentR + blk.SeatMomentR;
      Resultant& corner = slab[0][CellAt(xc)];
      corner.V -= R;
      corner.M -= R * xc;
      (ApproachSlab[side].MomentAt == 1 ? wallH[side + 2] : corner).M -= couple;
      seat.V += R;
      seat.M += R * xc + couple;
    }
  }
  // Shift of the references: x from the outer left face and heights from the box bottom.
  const double sx = FullWidth() ? g.LeftWallThickness / 2.0 : 0.0;
  const double sy = FullWidth() ? g.BottomSlabThickness / 2.0 : 0.0;
  const double gx = g.LeftWallThickness / 2.0, gy = g.BottomSlabThickness / 2.0;
  int result = 0;
  auto add = [&](const Resultant& r, int member, int kind, bool vertical) {
    const double F = vertical ? r.V : r.H;
    const double ms = r.M + r.V * sx + r.H * sy, mg = r.M + r.V * gx + r.H * gy;
    if (std::fabs(F) < 1e-10 && std::fabs(ms) < 1e-10 && std::fabs(mg) < 1e-10) return;
    const double ps = std::fabs(F) < 1e-10 ? 0.0 : ms / F, pg = std::fabs(F) < 1e-10 ? 0.0 : mg / F;
    result = Keep(result, AddSlabReactionItem(F, ps, member, kind, n, ms, 0.0));
    result = Keep(result, AddGroundReactionItem(F, pg, member, kind, n, mg, 0.0));
  };
  for (int grp = 0; grp < 2; ++grp)
    for (int cell = 0; cell < 3; ++cell) add(slab[grp][cell], grp, SlabKind(u, cell), true);
  for (int grp = 2; grp < 6; ++grp) {
    add(wallV[grp], grp, 2, true);
    add(wallH[grp], grp, WallKind(u), false);
  }
  add(seat, 0, 3, true);  // "踏掛版-死荷重"
  return result;
}

// The bottom slab's own weight, which the frame of a direct foundation does not carry: ground
// table only, uniform over B.
int AddBottomSlabWeight(int n) {
  const BoxGeometryRecord& g = BoxGeometry;
  const double B = g.TotalWidth;
  if (B <= 1e-10) return 0;
  const double area = g.BottomSlabThickness * B +
                      (FrameCellCount() - 1) * g.HaunchHeight[3] * g.HaunchWidth[3] +
                      g.HaunchHeight[1] * g.HaunchWidth[1];
  const double w = area * MatUnitWeight.Gamma[3] / B;
  return AddGroundReactionLoad(w, w, 0.0, B, 0.0, 0.0, 1, 2, n);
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
    if (r != kLiveSurchargeRow) {
      const double Wd = LiveLoadPlace[c].LoadedWidth[r];
      const double s1 = live.WheelX[r] - Wd / 2.0, s2 = live.WheelX[r] + Wd / 2.0;
      if (s1 >= B) len = 0.0;
      else if (s1 >= 0.0) start = s1, len = std::min(s2, B) - s1;
      else len = s2 > 0.0 ? std::min(s2, B) : 0.0;
    }
    if (FullWidth())
      result = Keep(result, AddSlabReactionLoad(f * top.w1, f * top.w2, start, len, 0.0, 0.0, 0, kind, n));
    else
      result = Keep(result, AddSlabReactionLoad(f * top.w1, f * top.w2, top.a, top.L, f * top.P1,
                                                f * top.P2, 0, kind, n));
    result = Keep(result, AddGroundReactionLoad(f * top.w1, f * top.w2, start, len, 0.0, 0.0, 0, kind, n));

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
  // Dead loads, arbitrary dead loads and internal water: from the frame load tables.
  for (int j = 0; j < HorizontalEarthPressureCases(); ++j)
    for (int v = 0; v < DeadLoadVariants(); ++v) {
      const int n = v + EarthCaseOffset[j];
      result = Keep(result, AddTableItems(n));
      result = Keep(result, AddBottomSlabWeight(n));
    }
  const int others[5] = {FrameCaseArbitrary1, FrameCaseArbitrary1 + 1, FrameCaseInnerWater1,
                         FrameCaseInnerWater1 + 1, FrameCaseInnerWater1 + 2};
  for (int n : others)
    if (IsFrameCaseUsed(n)) result = Keep(result, AddTableItems(n));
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
