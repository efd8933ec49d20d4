/*
 * Turns one load on a member group into entries of the load tables, and turns loads given from the
 * outer faces of the box into loads on the member axes. SpreadGroupLoad splits a load whose end
 * intensities differ in sign at the zero crossing. SpreadPiece then walks the group's members from
 * GetGroupMembers in order, summing their lengths into group positions. It puts point loads and
 * moments on a joint or into one member, and clips distributed loads to each member's stretch for
 * the fixed-end routines, using the foundation variants when FoundationLambdaOfMember is positive.
 * ClipLoadToAxes builds the LoadRecord that SpreadLoadRecord spreads, and all spreading reads the
 * current FrameModel.
 */
#include "calc/box/LoadSpreading.h"

#include <cmath>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FoundationMemberLoads.h"
#include "calc/box/FrameModel.h"
#include "calc/box/LoadTables.h"
#include "calc/box/MemberLoads.h"
#include "model/CheckMethod.h"
#include "model/Numeric.h"

namespace vek {

namespace {

// First non-zero of two results.
int Keep(int result, int next) { return result != 0 ? result : next; }

// A node force of size p on group g: vertical (downward positive) on slabs, horizontal on
// walls; m is the node moment.
int AddGroupNodeForce(int g, int loadCase, int node, double p, double m) {
  // Walls take the force along +x; slabs take it as -y, so a positive p acts downward. The moment
  // is added unchanged in both cases.
  if (IsWallGroup(g)) return AddNodeLoad(loadCase, node, p, 0.0, m);
  return AddNodeLoad(loadCase, node, 0.0, -p, m);
}

// Steps from the end moments on, for one piece of one sign.
int SpreadPiece(int loadCase, int g, int first, int count, double w1, double w2, double a, double L,
                double P1, double P2, double M1, double M2, double Mc) {
  const FrameModelRecord& f = FrameModel;
  const int last = first + count - 1;
  // A piece with any end moment adds its end moments and then its end forces, and returns without
  // placing its distributed or point part. The 1e-10 test treats round-off as zero.
  if (std::fabs(M1) > 1e-10 || std::fabs(M2) > 1e-10) {
    int r = AddGroupEndLoads(g, loadCase, first, last, 0.0, 0.0, M1, M2);
    return Keep(r, AddGroupEndLoads(g, loadCase, first, last, P1, P2, 0.0, 0.0));
  }
  int result = 0;
  // e is where the stretch ends in group position; for a point load (L = 0) it equals a.
  const double e = a + L;
  if (std::fabs(L) < 1e-6) {
    const bool moment = std::fabs(Mc) > 1e-10;
    bool placed = false;
    // A point load at position 0 lies on the start node of the first member.
    if (std::fabs(e) < 1e-6) {
      result = moment ? AddGroupNodeForce(g, loadCase, f.MemberStartNode[first], 0.0, -Mc)
                      : AddGroupNodeForce(g, loadCase, f.MemberStartNode[first], w1, 0.0);
      placed = true;
    }
    double s = 0.0;
    for (int m = first; m <= last && !placed; ++m) {
      const double len = MemberLength(m);
      const double t = s + len;
      // A load within 1e-6 of a member's end becomes a node force or node moment at its end node
      // instead of a fixed-end load. The moment is added as -Mc, matching the clockwise-positive
      // Mc.
      if (std::fabs(e - t) < 1e-6) {
        result = moment ? AddGroupNodeForce(g, loadCase, f.MemberEndNode[m], 0.0, -Mc)
                        : AddGroupNodeForce(g, loadCase, f.MemberEndNode[m], w1, 0.0);
        placed = true;
      } else if (t > a + 1e-6) {
        const double x = a - s;
        const double lambda = FoundationLambdaOfMember(m);
        if (lambda > 0.0) {
          result = moment ? FoundationMomentLoadFixedEnd(Mc, x, len, lambda, loadCase, m)
                          : FoundationPointLoadFixedEnd(w1, x, len, lambda, loadCase, m);
        } else {
          result = moment ? MomentLoadFixedEnd(Mc, x, len, loadCase, m)
                          : PointLoadFixedEnd(w1, x, len - x, len, loadCase, m);
        }
        placed = true;
      }
      s = t;
    }
    // The position lies beyond the end of the group's last member, so nothing was added.
    if (!placed) result = LoadOutsideFrame;
  } else {
    double s = 0.0;
    for (int m = first; m <= last; ++m) {
      const double len = MemberLength(m);
      const double t = s + len;
      // Members come in position order, so once a member starts at or after the load's end no
      // later member can carry any of it.
      if (e - 1e-6 < s) break;
      if (!(t - 1e-6 < a)) {
        // Example: a = 1, L = 4, w 10 to 20, members of 2 and 3 m. Member 0 gets ls = 1, ll = 1, w
        // 10 to 12.5. Member 1 gets ls = 0, ll = 3, w 12.5 to 20.
        const double ls = a - s > 0.0 ? a - s : 0.0;
        const double ll = e <= t ? e - s - ls : len - ls;
        const double ws = w1 + (w2 - w1) * (s + ls - a) / L;
        const double we = w1 + (w2 - w1) * (s + ls + ll - a) / L;
        const double lambda = FoundationLambdaOfMember(m);
        result = Keep(result, lambda > 0.0
                                  ? FoundationTrapezoidLoadFixedEnd(ws, we, ls, ll, len, lambda, loadCase, m)
                                  : TrapezoidLoadFixedEnd(ws, we, ls, ll, len, loadCase, m));
      }
      s = t;
    }
  }
  // The end forces P1, P2 are added for every piece after its own loads.
  return Keep(result, AddGroupEndLoads(g, loadCase, first, last, P1, P2, 0.0, 0.0));
}

// Strip load of a stretch from s to t with intensities p(s), p(t): the trapezoid's area.
double StripLoad(double ps, double pt, double length) { return (ps + pt) * length / 2.0; }

}  // namespace

int AddGroupEndLoads(int group, int loadCase, int first, int last, double P1, double P2, double M1,
                     double M2) {
  const FrameModelRecord& f = FrameModel;
  // Rejects a member range that is empty or reversed, or that lies outside the current frame.
  if (first < 0 || last < first || last >= f.MemberCount) return LoadOutsideFrame;
  int r = 0;
  // Walls run foot to head, so P1 (top) goes to node j of the last member and P2 (bottom) to node
  // i of the first.
  if (IsWallGroup(group)) {
    r = AddGroupNodeForce(group, loadCase, f.MemberEndNode[last], P1, M1);
    return Keep(r, AddGroupNodeForce(group, loadCase, f.MemberStartNode[first], P2, M2));
  }
  r = AddGroupNodeForce(group, loadCase, f.MemberStartNode[first], P1, M1);
  return Keep(r, AddGroupNodeForce(group, loadCase, f.MemberEndNode[last], P2, M2));
}

int SpreadGroupLoad(int loadCase, int group, double w1, double w2, double a, double L, double P1,
                    double P2, double M1, double M2, double Mc) {
  int first = 0, count = 0;
  if (!GetGroupMembers(group, first, count)) return LoadOutsideFrame;
  // Example: w1 = -10, w2 = 30, a = 0, L = 4 gives x0 = 1. The pieces are -10 to 0 over 0..1 and 0
  // to 30 over 1..4, and only the first piece carries the end actions.
  if (w1 * w2 < -1e-10) {
    const double x0 = a + L * std::fabs(w1) / (std::fabs(w1) + std::fabs(w2));
    int r = SpreadPiece(loadCase, group, first, count, w1, 0.0, a, x0 - a, P1, P2, M1, M2, 0.0);
    return Keep(r, SpreadPiece(loadCase, group, first, count, 0.0, w2, x0, a + L - x0, 0.0, 0.0,
                               0.0, 0.0, 0.0));
  }
  return SpreadPiece(loadCase, group, first, count, w1, w2, a, L, P1, P2, M1, M2, Mc);
}

int SpreadLoadRecord(int loadCase, int group, const LoadRecord& r, double factor) {
  return SpreadGroupLoad(loadCase, group, r.w1 * factor, r.w2 * factor, r.a, r.L, r.P1 * factor,
                         r.P2 * factor, r.M1, r.M2, r.Mc);
}

void SetLoadRecord(LoadRecord& r, double a, double L, double w1, double w2, double P1, double P2,
                   double M1, double M2, double Mc) {
  r = LoadRecord{a, L, w1, w2, P1, P2, M1, M2, Mc};
}

void GroupOverhangs(int code, double& start, double& end) {
  const BoxGeometryRecord& g = BoxGeometry;
  // Moment codes 20..25 use the overhangs of codes 0..5.
  if (code >= 20) code -= 20;
  start = end = 0.0;
  if (code == 0 || code == 1) {
    start = g.LeftWallThickness / 2.0;
    end = g.RightWallThickness / 2.0;
  } else if (code >= 2 && code <= 5) {
    start = g.TopSlabThickness / 2.0;
    end = g.BottomSlabThickness / 2.0;
  }
}

double GroupOuterLength(int code) {
  return code >= 2 && code <= 5 ? BoxGeometry.TotalHeight : BoxGeometry.TotalWidth;
}

void EndMomentOfCode(int code, double& first, double& second, double value) {
  first = second = 0.0;
  if (code == 11 || code == 13) first = value;
  if (code == 12 || code == 14) second = value;
}

void ClipLoadToAxes(LoadRecord& record, double a, double b, double c, double d, int code,
                    double factor, int nodeKind, int momentKind) {
  const double w1 = factor * c, w2 = factor * d;
  // Positions are rounded to five decimals, so the 1e-6 comparisons below are not thrown off by
  // input noise.
  a = RoundTo(a, 5);
  b = RoundTo(b, 5);
  const double e = RoundTo(a + b, 5);
  double dS = 0.0, dE = 0.0;
  GroupOverhangs(code, dS, dE);
  const double outer = GroupOuterLength(code);
  // zoneEnd is the outer coordinate of the second axis; the stretch from dS to zoneEnd is the span
  // between the axes.
  const double zoneEnd = outer - dE;

  if (nodeKind == 1) {
    double m1 = 0.0, m2 = 0.0;
    EndMomentOfCode(code, m1, m2, w1);
    SetLoadRecord(record, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, m1, m2, 0.0);
    return;
  }
  if (momentKind == 1) {
    SetLoadRecord(record, a - dS, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, w1);
    return;
  }
  // A point load is kept only when it lies between the two axes, measured from the first axis;
  // otherwise the record is all zero.
  if (std::fabs(b) < 1e-6) {
    if (dS - 1e-6 < e && e - 1e-6 < zoneEnd)
      SetLoadRecord(record, a - dS, 0.0, w1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    else
      SetLoadRecord(record, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    return;
  }
  // Intensity of the load at outer coordinate x.
  auto p = [&](double x) { return w1 + (w2 - w1) * (x - a) / b; };
  // The load ends at the outer end face, or at its own end when it ends before the face; a
  // stretch that starts inside the start overhang keeps an overrun of less than 1e-5.
  const double end = (e <= outer || (a < dS && e - outer < 1e-5)) ? e : outer;
  const double start = a > 0.0 ? a : 0.0;

  double ra = 0.0, rl = 0.0, rw1 = 0.0, rw2 = 0.0;
  const double zs = start > dS ? start : dS;
  const double ze = end < zoneEnd ? end : zoneEnd;
  // Example: outer 5, dS 0.3, dE 0.4, a load of 10 over 0..5 gives ra 0 and rl 4.3 at intensity
  // 10. With OffAxisAsNodal, P1 = 3 and P2 = 4.
  if (ze - zs >= 1e-6) {
    ra = zs - dS;
    rl = ze - zs;
    rw1 = p(zs);
    rw2 = p(ze);
  }
  double P1 = 0.0, P2 = 0.0;
  if (optD.OffAxisAsNodal == 1) {
    // The parts outside the axes are taken as the trapezoid areas lying within the start and end
    // overhangs.
    const double s1 = start, t1 = end < dS ? end : dS;
    if (t1 - s1 > 0.0) P1 = StripLoad(p(s1), p(t1), t1 - s1);
    const double s2 = start > zoneEnd ? start : zoneEnd, t2 = end;
    if (t2 - s2 > 0.0) P2 = StripLoad(p(s2), p(t2), t2 - s2);
  }
  SetLoadRecord(record, ra, rl, rw1, rw2, P1, P2, 0.0, 0.0, 0.0);
}

}  // namespace vek
