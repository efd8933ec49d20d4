#include "calc/design/DesignForces.h"

#include <algorithm>
#include <cmath>

#include "calc/design/CheckSupport.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/SectionGeometry.h"
#include "model/SectionVocabulary.h"

namespace vek {

namespace {

bool AxialConsidered(int member) {
  if (cndC.AxialMode == 1) return false;
  if (cndC.AxialMode == 2) {
    const int m = std::clamp(member, 0, kMemberGroups - 1);
    return cndC.swAxial[m] != 0;
  }
  return true;
}

int PointCase(const ForceTable& t, int g, int q) {
  q = std::clamp(q, 0, kMemberPointMax - 1);
  return t.CaseCode[g][q];
}

// Self-weight line load of a side wall (per m height and m length): its thickness times the
// unit weight of reinforced concrete.
double WallSelfWeightLineLoad(int wallGroup) {
  return DimBox.Dim[wallGroup == GroupLeftWall ? 6 : 7] * MatUnitWeight.Gamma[3];
}

// One pass over the end sections, diagonals and spans with one table, storing the design
// forces.  code < 0 takes each point's case code from the table; spanEnvelope (case passes) locates a
// span's point on the envelope when the case's own turning value has the wrong sign.
void ForcePass(const ForceTable& t, bool outer, const double pos[kEndSections],
               const CheckRecordSet& rs, int code, const ForceTable* spanEnvelope) {
  CheckSection* ends = outer ? rs.CornerOut : rs.CornerIn;
  CheckSection* spans = outer ? rs.SpanOut : rs.SpanIn;
  const auto caseAt = [&](int g, int q) { return code >= 0 ? code : PointCase(t, g, q); };
  const auto faceSign = [outer](double M) { return outer ? M < 0.0 : M > 0.0; };
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    const int m = EndGroup(s);
    const int p = EndSectionPointIndex(s);
    const int n = MemberPointCount(m);
    const double a = std::max(0.0, pos[s] - DimBox.MomentShift[s]);
    const int dir = EndSectionDirection[s];
    int j = 0;
    const double M = ValueAtDistance(MemberPoints[m].Position, t.Moment[m], n, p, dir, a, j);
    int jn = 0;
    const double N = ValueAtDistance(MemberPoints[m].Position, t.Axial[m], n, p, dir, a, jn);
    if (faceSign(M)) SetDesignForces(ends[s], M, t.Shear[m][p], N, caseAt(m, p + j), m);
    // Corner diagonals after the slab's outer end sections.
    int k = -1;
    if (s == 0) k = 0;
    else if (s == 1) k = 1;
    else if (s == 10) k = 2;
    else if (s == 11) k = 3;
    if (!outer || k < 0 || cndC.BendPosType != 1 || !(t.Moment[m][p] < 0.0)) continue;
    const int wall = (k == 0 || k == 2) ? GroupLeftWall : GroupRightWall;
    const int wn = MemberPointCount(wall);
    const int wp = (k < 2) ? std::max(0, wn - 1) : 0;
    const double L = (k < 2) ? pos[k == 0 ? 6 : 8] : -pos[k == 2 ? 7 : 9];
    const double frameH = DimBox.AxisSpan[3];
    const double V = std::fabs(t.Axial[wall][wp]) +
                     SafeDivide(WallSelfWeightLineLoad(wall) * DimBox.Dim[1], frameH) * L;
    const double theta = std::atan(std::fabs(SafeDivide(pos[s], L)));
    const double Ns = t.Axial[m][p];
    const double Nd = HasHaunchAt(s) ? (Ns + V) * 0.7071067
                                     : Ns * std::cos(theta) + V * std::sin(theta);
    SetDesignForces(rs.Extra[k], t.Moment[m][p], 0.0, Nd, caseAt(m, p), m);
  }
  for (int i = 0; i < kSpanSections; ++i) {
    if (!SpanSectionExists(i)) continue;
    const int m = SpanGroup(i);
    int first = 0, last = 0;
    SpanPointRange(i, first, last);
    int j = first;
    const double* x = MemberPoints[m].Position;
    double M = outer ? FindLocalMinimum(x, t.Moment[m], first, last, j)
                     : FindLocalMaximum(x, t.Moment[m], first, last, j);
    if (spanEnvelope && !faceSign(M)) {
      // The case has no turning value of the face's sign: the envelope's point governs.
      j = first;
      const double Me = outer ? FindLocalMinimum(x, spanEnvelope->Moment[m], first, last, j)
                              : FindLocalMaximum(x, spanEnvelope->Moment[m], first, last, j);
      if (!faceSign(Me)) continue;
      M = t.Moment[m][j];
      SetDesignForces(spans[i], M, t.Shear[m][j], t.Axial[m][j], caseAt(m, j), m);
      continue;
    }
    if (!faceSign(M)) continue;
    SetDesignForces(spans[i], M, t.Shear[m][j], t.Axial[m][j], caseAt(m, j), m);
  }
}

// Offers the axial force N (kN or tf, compression positive) of load combination `code`
// (earth case * 100 + combination index) to the axial pair of a record: the pair keeps the
// largest compression as it acts, the stored force times the combination's allowable increase
// factor (the stored forces of the allowable-stress checks are divided by it; the balanced
// area is a strength limit and takes the force itself).  The pair stores the combination's
// own (divided) force, as MaxRebarAxialForce expects.  A record whose pair is still empty
// (AxialCaseNumber 0) takes the first offer.
void OfferAxialCaseForce(CheckSection& record, double N, int code, int member) {
  const double acting = (AxialConsidered(member) ? N : 0.0) * CaseIncreaseFactor(code + 1);
  if (record.AxialCaseNumber != 0 &&
      !(acting > record.AxialCaseForce * CaseIncreaseFactor(record.AxialCaseNumber)))
    return;
  SetAxialCaseForce(record, N, code, member);
}

// Where a check position lies on its member's diagrams, found once for all combinations: the
// point below it and the fraction of the step to the next point (the point numbers themselves
// read by ValueAtDistance, so that the place is the one the moment pass reads).
struct DiagramPlace {
  int Member = -1;  // -1: the section does not exist or lies beyond its member
  int Point = 0;
  double Fraction = 0.0;
  double ValueOf(const double* values) const {
    return Fraction > 0.0 ? values[Point] + (values[Point + 1] - values[Point]) * Fraction : values[Point];
  }
};

DiagramPlace PlaceOfEndSection(int s, const double pos[kEndSections]) {
  DiagramPlace place;
  if (!EndSectionExists(s)) return place;
  const int m = EndGroup(s);
  const int n = MemberPointCount(m);
  double numbers[kMemberPointMax];
  for (int q = 0; q < n; ++q) numbers[q] = q + 1.0;  // 0 stays "beyond the member"
  int j = 0;
  const double a = std::max(0.0, pos[s] - DimBox.MomentShift[s]);
  const double at = ValueAtDistance(MemberPoints[m].Position, numbers, n, EndSectionPointIndex(s),
                                    EndSectionDirection[s], a, j) - 1.0;
  if (at < 0.0) return place;
  place.Member = m;
  place.Point = std::min(static_cast<int>(std::floor(at)), n - 1);
  place.Fraction = place.Point + 1 < n ? at - place.Point : 0.0;
  return place;
}

// The axial pair (AxialCaseForce, AxialCaseNumber) of every main record: among the load
// combinations and earth-pressure cases whose own moment puts the record's face in tension at
// its check position, the one of the largest axial compression as it acts.  The positions are
// those of the moment pass: the end sections' check positions, the corner diagonals (type 1),
// and the mid-span point the moment envelope chose for the face.  Records no combination
// offers to are left empty (AxialCaseNumber 0).
void MaxRebarAxialPass(const double pos[kEndSections], const CheckRecordSet& rs) {
  const auto clear = [](CheckSection& r) {
    r.AxialCaseForce = 0.0;
    r.AxialCaseNumber = 0;
  };
  ForEachRecord(rs, clear);

  DiagramPlace ends[kEndSections];
  for (int s = 0; s < kEndSections; ++s) ends[s] = PlaceOfEndSection(s, pos);
  // Mid-span points of the outer ([0]) and inner ([1]) faces, -1 where the envelope gave none.
  int spanPoint[2][kSpanSections];
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < kSpanSections; ++i) {
      spanPoint[side][i] = -1;
      if (!SpanSectionExists(i)) continue;
      const int m = SpanGroup(i);
      int first = 0, last = 0;
      SpanPointRange(i, first, last);
      int j = first;
      const double* x = MemberPoints[m].Position;
      const double M = side == 0 ? FindLocalMinimum(x, EnvMomentMin.Moment[m], first, last, j)
                                 : FindLocalMaximum(x, EnvMomentMax.Moment[m], first, last, j);
      if (side == 0 ? M < 0.0 : M > 0.0) spanPoint[side][i] = j;
    }
  // The corner diagonals (type 1): slab section, its point, the wall and its point, the lever.
  struct Diagonal {
    int Section, Point, Wall, WallPoint;
    double Length, Theta;
  } diagonals[kExtraPositions];
  static const int kDiagonalSection[kExtraPositions] = {0, 1, 10, 11};
  const bool withDiagonals = cndC.BendPosType == 1;
  for (int k = 0; withDiagonals && k < kExtraPositions; ++k) {
    Diagonal& d = diagonals[k];
    d.Section = kDiagonalSection[k];
    d.Point = EndSectionPointIndex(d.Section);
    d.Wall = (k == 0 || k == 2) ? GroupLeftWall : GroupRightWall;
    d.WallPoint = k < 2 ? std::max(0, MemberPointCount(d.Wall) - 1) : 0;
    d.Length = k < 2 ? pos[k == 0 ? 6 : 8] : -pos[k == 2 ? 7 : 9];
    d.Theta = std::atan(std::fabs(SafeDivide(pos[d.Section], d.Length)));
  }

  for (int e = 0; e < CheckEarthCaseCount(); ++e)
    for (int c = 0; c < CheckLoadCaseCount(); ++c) {
      const ForceTable& t = CaseForce[e][c];
      const int code = e * 100 + c;
      for (int s = 0; s < kEndSections; ++s) {
        const DiagramPlace& place = ends[s];
        if (place.Member < 0) continue;
        const double M = place.ValueOf(t.Moment[place.Member]);
        if (M < 0.0 || M > 0.0)
          OfferAxialCaseForce(M < 0.0 ? rs.CornerOut[s] : rs.CornerIn[s], place.ValueOf(t.Axial[place.Member]),
                              code, place.Member);
      }
      for (int k = 0; withDiagonals && k < kExtraPositions; ++k) {
        const Diagonal& d = diagonals[k];
        if (!EndSectionExists(d.Section)) continue;
        const int m = EndGroup(d.Section);
        if (!(t.Moment[m][d.Point] < 0.0)) continue;
        const double V = std::fabs(t.Axial[d.Wall][d.WallPoint]) +
                         SafeDivide(WallSelfWeightLineLoad(d.Wall) * DimBox.Dim[1], DimBox.AxisSpan[3]) * d.Length;
        const double Ns = t.Axial[m][d.Point];
        const double Nd = HasHaunchAt(d.Section) ? (Ns + V) * 0.7071067
                                                 : Ns * std::cos(d.Theta) + V * std::sin(d.Theta);
        OfferAxialCaseForce(rs.Extra[k], Nd, code, m);
      }
      for (int i = 0; i < kSpanSections; ++i)
        for (int side = 0; side < 2; ++side) {
          const int j = spanPoint[side][i];
          if (j < 0) continue;
          const int m = SpanGroup(i);
          if (side == 0 ? t.Moment[m][j] < 0.0 : t.Moment[m][j] > 0.0)
            OfferAxialCaseForce(side == 0 ? rs.SpanOut[i] : rs.SpanIn[i], t.Axial[m][j], code, m);
        }
    }
}

}  // namespace

void BendCheckPositions(double out[kEndSections]) {
  switch (cndC.BendPosType) {
    case 1:
      HaunchEndPositions(out);
      break;
    case 2:
      for (int s = 0; s < kEndSections; ++s) out[s] = cndC.BendPos[s];
      break;
    default:
      FacePositions(out);
      break;
  }
}

void SetDesignForces(CheckSection& record, double M, double S, double N, int caseIndex, int member) {
  record.DesignMoment = M;
  record.DesignShear = S;
  record.DesignAxialForce = AxialConsidered(member) ? N : 0.0;
  record.DesignCase = caseIndex + 1;
}

void SetAxialCaseForce(CheckSection& record, double N, int caseIndex, int member) {
  record.AxialCaseForce = AxialConsidered(member) ? N : 0.0;
  record.AxialCaseNumber = caseIndex + 1;
}

namespace {

// Turning points of values[first..last] at positions x: the second copy of a joint (a point at
// the position of the point before it with a value less than 1e-6 from its value) is left out;
// a copy that jumps (under a concentrated moment) stays.  Neighbouring points whose values
// differ by less than 1e-6 form one level (a plateau, or a single point); a level whose slopes
// on either side differ in sign is a turning level, and its turning point is its highest point
// on a crest and its lowest in a trough (the first of equal ones).  visit(index, value) is
// called for each turning point.
template <class Visit>
void ForEachTurningPoint(const double* x, const double* v, int first, int last, Visit visit) {
  first = std::max(first, 0);
  last = std::min(last, kMemberPointMax - 1);
  constexpr double kFlat = 1e-6;
  int kept[kMemberPointMax];
  int n = 0;
  for (int i = first; i <= last; ++i) {
    if (n > 0 && std::fabs(x[i] - x[kept[n - 1]]) < 1e-9 && std::fabs(v[i] - v[kept[n - 1]]) < kFlat)
      continue;  // a joint's second copy
    kept[n++] = i;
  }
  int k = 1;  // the first level starts at kept[0] and has no slope before it
  while (k < n && std::fabs(v[kept[k]] - v[kept[k - 1]]) < kFlat) ++k;
  while (k < n) {
    // A level from kept[k] on, entered with the slope before it.
    const double before = v[kept[k]] - v[kept[k - 1]];
    int end = k;
    while (end + 1 < n && std::fabs(v[kept[end + 1]] - v[kept[end]]) < kFlat) ++end;
    if (end + 1 >= n) return;  // the last level has no slope after it
    const double after = v[kept[end + 1]] - v[kept[end]];
    if (before * after < 0.0) {
      int best = kept[k];
      for (int j = k + 1; j <= end; ++j) {
        const double value = v[kept[j]];
        if (before > 0.0 ? value > v[best] : value < v[best]) best = kept[j];
      }
      visit(best, v[best]);
    }
    k = end + 1;
  }
}

}  // namespace

double FindLocalMinimum(const double* x, const double* v, int first, int last, int& index) {
  double best = 9.9e100;
  ForEachTurningPoint(x, v, first, last, [&](int i, double value) {
    if (value < best && first + 2 < i && i < last - 2) {
      best = value;
      index = i;
    }
  });
  return best;
}

double FindLocalMaximum(const double* x, const double* v, int first, int last, int& index) {
  double best = -9.9e100;
  ForEachTurningPoint(x, v, first, last, [&](int i, double value) {
    if (value > best) {
      best = value;
      index = i;
    }
  });
  return best;
}

void ComputeDesignSectionForces() {
  double pos[kEndSections];
  BendCheckPositions(pos);
  const CheckRecordSet rs = MainCheckRecords();
  ForcePass(EnvMomentMin, true, pos, rs, -1, nullptr);
  ForcePass(EnvMomentMax, false, pos, rs, -1, nullptr);
  MaxRebarAxialPass(pos, rs);
  // Where no combination puts the face in tension at its check position (the envelope's
  // moment there mixes the cases of neighbouring points), the maximum-rebar check takes the
  // axial force of the case it checks, the design case (an axial force of 0 would overstate
  // the balanced area).
  const auto fallBack = [](CheckSection& r) {
    if (r.AxialCaseNumber == 0 && r.DesignCase > 0) {
      r.AxialCaseForce = r.DesignAxialForce;
      r.AxialCaseNumber = r.DesignCase;
    }
  };
  ForEachRecord(rs, fallBack);
}

void CaseMomentPass(const ForceTable& caseTable, int code, const CheckRecordSet& rs) {
  double pos[kEndSections];
  BendCheckPositions(pos);
  ForcePass(caseTable, true, pos, rs, code, &EnvMomentMin);
  ForcePass(caseTable, false, pos, rs, code, &EnvMomentMax);
}

int CornerSectionGeometry(int corner, double& length, double& height, double& depth,
                          double& outerCover, double& outerCover2, double& innerCover) {
  if (corner < 0 || corner > 3) return -1;
  return CornerSectionGeometryWithBar(corner, CheckExtra[corner].BarDia[0], length, height, depth,
                                      outerCover, outerCover2, innerCover);
}

int CornerSectionGeometryWithBar(int corner, int barDiameter, double& length, double& height,
                                 double& depth, double& outerCover, double& outerCover2,
                                 double& innerCover) {
  if (corner < 0 || corner > 3) return -1;
  static const int kSlabSection[4] = {0, 1, 10, 11};
  static const int kWallSection[4] = {6, 8, 7, 9};
  const int ss = kSlabSection[corner], ws = kWallSection[corner];
  const double tSlab = DimBox.Dim[corner < 2 ? 0 : 2];
  const double tWall = DimBox.Dim[(corner % 2 == 0) ? 6 : 7];
  const double cSlab = RebarArrange.CoverEnd[0][ss] * 0.1, cWall = RebarArrange.CoverEnd[0][ws] * 0.1;
  const double c2Slab = RebarArrange.Cover2End[0][ss] * 0.1, c2Wall = RebarArrange.Cover2End[0][ws] * 0.1;
  // Haunch of the corner: height along the wall, width along the slab.
  const double hHeight = DimBox.Dim[corner < 2 ? 10 : 12];
  const double hWidth = DimBox.Dim[corner < 2 ? 11 : 13];

  // Effective depth of the diagonal (m; covers cm -> m).
  const double cs = cSlab * 0.01, cw = cWall * 0.01;
  double u, v;
  if (std::fabs(hWidth * hHeight) >= 0.0001) {
    // The 45-degree line from the outer corner meets the haunch face, which runs from the
    // wall face hHeight below the slab to the slab face hWidth beside the wall:
    // u = (hHeight tWall + hWidth tSlab + hWidth hHeight) / (hWidth + hHeight).
    u = (hHeight * tWall + hWidth * tSlab + hWidth * hHeight) / (hWidth + hHeight);
    v = -u;
  } else {
    u = tWall;
    v = -tSlab;
  }
  double J = 0.0, d = 0.0;
  if (std::fabs(u) > 1e-10 && std::fabs(v) > 1e-10) {
    J = std::sqrt(u * u + v * v);
    const double al = std::atan(-v / u), be = std::atan(-u / v);
    const double W = std::tan(al);
    const double K = 0.35 * J;
    const double root = std::sqrt(W * W + 1.0);
    const double P = (W * cw + cs - (std::sin(be) / W + std::cos(be)) * K) / root;
    const double Q = std::sqrt(std::pow(P / std::sin(be), 2) + std::pow(P / std::sin(al), 2));
    const double r = Q / (std::tan(be / 2.0) + std::tan(al / 2.0));
    const double R = RebarBendRadius(barDiameter);
    if (r >= R) {
      d = 0.65 * J;
    } else {
      const double Y = 1.0 / root;
      const double a = cw - W * Y * R + R;
      d = ((u - a) * W - v + (Y * R - cs - R)) / root;
    }
  }
  depth = d * 100.0;
  length = J * 100.0;
  const auto pickCover2 = [&](double c1) { return std::fabs(c1 - cSlab) < 0.0001 ? c2Slab : c2Wall; };
  outerCover = std::max(cSlab, cWall);
  outerCover2 = pickCover2(outerCover);
  innerCover = RebarArrange.CoverHaunch * 0.1;
  if (optD.DiagonalHeight == 1) {
    height = length;
    outerCover = length - depth;
    outerCover2 = pickCover2(outerCover);
  } else {
    height = depth + outerCover;
  }
  return 0;
}

}  // namespace vek
