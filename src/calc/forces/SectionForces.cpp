#include "calc/forces/SectionForces.h"

#include "calc/forces/SectionForceLoads.h"

#include <cassert>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/FrameModel.h"
#include "calc/box/LoadTables.h"
#include "calc/box/MemberLoads.h"
#include "calc/solver/NumberFields.h"
#include "calc/solver/WinklerBeam.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/MaterialRecords.h"
#include "model/SupportRecords.h"
#include "platform/core/Files.h"

namespace vek {

SectionForceLoadSource SectionForceLoads = {GroupLoadsFromTables, WallWeightFromTables};

namespace {

constexpr double kSameTol = 1e-10;

double GroupSign(int g) { return g == GroupBottomSlab || g == GroupRightWall ? 1.0 : -1.0; }

int PointCountOf(int g) {
  const int n = MemberPoints[g].Count;
  return n < 0 ? 0 : (n > kMemberPointMax ? kMemberPointMax : n);
}

// Start and end coordinate of member m along its group's axis.
void MemberEnds(int m, int g, double& xs, double& xe) {
  const int i = FrameModel.MemberStartNode[m], j = FrameModel.MemberEndNode[m];
  const bool ok = i >= 0 && i < FrameNodeMax && j >= 0 && j < FrameNodeMax;
  if (!ok) {
    xs = xe = 0.0;
    return;
  }
  if (IsWallGroup(g)) {
    xs = FrameModel.NodeY[i];
    xe = FrameModel.NodeY[j];
  } else {
    xs = FrameModel.NodeX[i];
    xe = FrameModel.NodeX[j];
  }
}

// EI of the bottom slab in frame units.
double BottomSlabStiffness() {
  const double t = BoxGeometry.BottomSlabThickness;
  return AllowStress.Ec * t * t * t / 12.0;
}

double FoundationBeta(double K) {
  const double ei = BottomSlabStiffness();
  if (ei <= 0.0 || K <= 0.0) return 0.0;
  return std::pow(K / (4.0 * ei), 0.25);
}

// Ground-spring constant under bottom-slab member m: the cell in which its middle lies.
double GroundSpringOfMember(int m) {
  double xs = 0.0, xe = 0.0;
  MemberEnds(m, GroupBottomSlab, xs, xe);
  const double mid = 0.5 * (xs + xe);
  for (int k = 1; k <= FrameCellCount(); ++k) {
    double a = 0.0, b = 0.0;
    if (CellSpanRange(GroupBottomSlab, k, a, b) && mid <= b + kSameTol) return SupportSpring.GroundKv[k - 1];
  }
  return SupportSpring.GroundKv[FrameCellCount() - 1];
}

// Krylov functions of t = beta x: the motions of a beam on an elastic foundation from a unit
// initial value (Y1' = -4 Y4, Y2' = Y1, Y3' = Y2, Y4' = Y3 in t).
double KrylovY1(double t) { return std::cosh(t) * std::cos(t); }
double KrylovY2(double t) { return 0.5 * (std::cosh(t) * std::sin(t) + std::sinh(t) * std::cos(t)); }
double KrylovY4(double t) { return 0.25 * (std::cosh(t) * std::sin(t) - std::sinh(t) * std::cos(t)); }

// Which points of member m the reader stores: [from, to).
void StoredPointRange(int m, int g, int h, int end, int& from, int& to, bool& trailing) {
  from = h;
  to = end;
  trailing = false;
  if (!FrameHasRigidZones()) return;
  if (g == GroupBottomSlab && DesignCond.SupportType == 2) {
    if (!IsRigidZoneMember(m)) return;
    const int n = PointCountOf(g);
    if (h < n && IsBottomRigidEnd(MemberPoints[g].Position[h])) {
      from = h + 1;
      trailing = true;
    } else if (end - 1 >= 0 && end - 1 < n && IsBottomRigidEnd(MemberPoints[g].Position[end - 1])) {
      to = end - 1;
    }
    return;
  }
  // Every stretch between joints is leading rigid, flexible, trailing rigid, and member
  // numbers of a group start at a multiple of three.
  switch (m % 3) {
    case 0: to = end - 1; break;
    case 2: from = h + 1; trailing = true; break;
    default: break;
  }
}

struct EndForces {
  double Ni, Qi, Mi, Nj, Qj, Mj;
};

// Evaluates ordinary member m and appends its points to table.
void StoreMember(ForceTable& table, int m, int k, int e, const EndForces& f) {
  const int g = MemberGroupOfMember(m);
  if (g < 0) return;
  const double L = MemberLength(m);
  const int n = PointCountOf(g);
  const int h = FirstPointOfMember(g, m);
  int end = PointAfterMember(g, m);
  if (end > n) end = n;
  if (h < 0 || h >= n) return;
  int from = h, to = end;
  bool trailing = false;
  StoredPointRange(m, g, h, end, from, to, trailing);
  const double x0 = MemberPoints[g].Position[h];
  const double sg = GroupSign(g);

  static MemberLoadPiece pieces[kMemberLoadPieceMax];
  const int count = CollectMemberLoads(m, g, k, e, pieces);

  double w = 0.0;
  const bool gradient = WallAxialGradient(g, k, w) != 0;
  const double ha = BoxGeometry.FrameHeight;

  const bool foundation = g == GroupBottomSlab && DesignCond.SupportType == 1 && !IsRigidZoneMember(m);
  double K = 0.0, beta = 0.0, qj = f.Qj, mj = f.Mj;
  if (foundation) {
    K = GroundSpringOfMember(m);
    beta = FoundationBeta(K);
    // The loads' share at the far end leaves the homogeneous part its own end values.
    double sl = 0.0, ml = 0.0;
    ElasticFoundationLoadShare(sl, ml, L, pieces, count, beta);
    qj += sl;
    mj += ml;
  }

  double prevS = 0.0, prevM = 0.0;
  for (int l = from; l < to; ++l) {
    double x = MemberPoints[g].Position[l] - x0;
    bool second = false;
    if (l > from && std::fabs(MemberPoints[g].Position[l] - MemberPoints[g].Position[l - 1]) < kSameTol) {
      x += 0.0001;
      second = true;
    }
    const double N = gradient ? f.Ni + (ha - (x0 + x)) * w : f.Ni;
    double S = 0.0, M = 0.0;
    if (l == from) {
      if (trailing) {
        S = -f.Qj;
        M = -sg * f.Mj;
      } else {
        S = f.Qi;
        M = sg * f.Mi;
      }
    } else if (l == to - 1) {
      S = -f.Qj;
      M = -sg * f.Mj;
    } else if (foundation && beta > 0.0) {
      ElasticFoundationForces(S, M, x, -f.Qi, -f.Mi, -qj, mj, L, K);
      double sl = 0.0, ml = 0.0;
      ElasticFoundationLoadShare(sl, ml, x, pieces, count, beta);
      S += sl;
      M += ml;
    } else {
      double sumM = 0.0, sumQ = 0.0;
      for (int j = 0; j < count; ++j) {
        const MemberLoadPiece& p = pieces[j];
        const double b = p.Start + p.Length;
        sumM += TrapezoidMomentAt(x, p.StartIntensity, p.EndIntensity, p.Start, b, L);
        sumQ += TrapezoidShearAt(x, p.StartIntensity, p.EndIntensity, p.Start, b, L);
        if (x > p.Start) sumM += sg * p.Moment;
      }
      S = f.Qi + sg * sumQ;
      M = sg * (f.Mi - f.Qi * x) - sumM;
    }
    if (second && std::fabs(S - prevS) < 0.05) {
      S = prevS;
      M = prevM;
    }
    AppendPointForces(table, g, M, S, N);
    prevS = S;
    prevM = M;
  }
}

int SpringMemberCount() {
  if (DesignCond.SupportType != 2) return 0;
  const int n = SupportSpring.PileCount;
  return n < 0 ? 0 : (n > kSpringMemberMax ? kSpringMemberMax : n);
}

}  // namespace

bool ParseRealNumber(const char*& p, double& v) {
  static constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const char* q = p;
  while (*q == ' ' || *q == '\t' || *q == '\r' || *q == '\n') ++q;
  const char* start = q;
  auto separator = [](char c) { return c == '\0' || c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  const bool negative = *q == '-';
  if (*q == '-' || *q == '+') ++q;
  unsigned long long mantissa = 0;
  int digits = 0, scale = 0;
  bool any = false;
  for (; *q >= '0' && *q <= '9'; ++q, any = true)
    if (mantissa != 0 || *q != '0') {
      mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
      ++digits;
    }
  if (*q == '.') {
    for (++q; *q >= '0' && *q <= '9'; ++q, any = true) {
      if (mantissa != 0 || *q != '0') {
        mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
        ++digits;
      }
      --scale;
    }
  }
  if (any && (*q == 'e' || *q == 'E')) {
    const char* e = q + 1;
    const bool expNegative = *e == '-';
    if (*e == '-' || *e == '+') ++e;
    int exponent = 0, expDigits = 0;
    for (; *e >= '0' && *e <= '9' && expDigits < 4; ++e, ++expDigits) exponent = exponent * 10 + (*e - '0');
    if (expDigits > 0 && !(*e >= '0' && *e <= '9')) {
      scale += expNegative ? -exponent : exponent;
      q = e;
    } else {
      any = false;
    }
  }
  const bool endsWell = *q == '\0' || *q == ' ' || *q == '\t' || *q == '\r' || *q == '\n';
  if (any && endsWell && digits <= 16 && mantissa <= (1ULL << 53) && scale >= -22 && scale <= 22) {
    const double m = static_cast<double>(mantissa);
    v = scale < 0 ? m / kPow10[-scale] : m * kPow10[scale];
    if (negative) v = -v;
    p = q;
    return true;
  }
  // from_chars rounds correctly as strtod does: a number it takes whole up to the next
  // separator is the number strtod takes there, with the same value.  Anything else (a sign
  // "+", hex, inf, nan, a range error, a word that goes on) is left to strtod itself.
  const char* token = start;
  while (!separator(*token)) ++token;
  double x = 0.0;
  const auto r = std::from_chars(start, token, x);
  if (r.ec == std::errc() && r.ptr == token && token != start && std::isfinite(x)) {
    v = x;
    p = token;
    return true;
  }
  char* end = nullptr;
  v = std::strtod(start, &end);
  if (end == start) return false;
  p = end;
  return true;
}

double SinSinh(double beta, double p, double q) { return std::sin(beta * p) * std::sinh(beta * q); }
double SinCosh(double beta, double p, double q) { return std::sin(beta * p) * std::cosh(beta * q); }
double CosSinh(double beta, double p, double q) { return std::cos(beta * p) * std::sinh(beta * q); }

void ElasticFoundationForces(double& S, double& M, double x, double a, double b, double c,
                             double d, double L, double K) {
  S = M = 0.0;
  const double bt = FoundationBeta(K);
  const double s = std::sinh(bt * L), n = std::sin(bt * L);
  const double D = s * s - n * n;
  if (bt <= 0.0 || std::fabs(D) < 1e-300) return;
  const double u = x, v = L - x;
  auto SS = [bt](double p, double q) { return SinSinh(bt, p, q); };
  auto SC = [bt](double p, double q) { return SinCosh(bt, p, q); };
  auto CS = [bt](double p, double q) { return CosSinh(bt, p, q); };
  S = -(a / D) * ((CS(u, v) - SC(u, v)) * s - (SC(v, u) - CS(v, u)) * n) -
      (2.0 * bt * b / D) * (SS(v, u) * n + SS(u, v) * s) +
      (c / D) * ((CS(v, u) - SC(v, u)) * s - (SC(u, v) - CS(u, v)) * n) +
      (2.0 * bt * d / D) * (SS(u, v) * n + SS(v, u) * s);
  M = (a / (bt * D)) * (SS(u, v) * s - SS(v, u) * n) -
      (b / D) * ((SC(u, v) + CS(u, v)) * s - (SC(v, u) + CS(v, u)) * n) +
      (c / (bt * D)) * (SS(v, u) * s - SS(u, v) * n) -
      (d / D) * ((SC(v, u) + CS(v, u)) * s - (SC(u, v) + CS(u, v)) * n);
}

void ElasticFoundationLoadShare(double& S, double& M, double x, const MemberLoadPiece* pieces,
                                int count, double beta) {
  S = M = 0.0;
  if (beta <= 0.0) return;
  // A unit force at s adds S = Y1(beta (x - s)) and M = -Y2(beta (x - s)) / beta beyond s; a
  // clockwise moment C adds M = -C Y1 and S = -4 beta C Y4.  Distributed loads are integrated
  // with 8-point Gauss rules over the loaded part left of x (smooth integrands).
  for (int j = 0; j < count; ++j) {
    const MemberLoadPiece& p = pieces[j];
    if (x > p.Start && p.Moment != 0.0) {
      const double t = beta * (x - p.Start);
      M -= p.Moment * KrylovY1(t);
      S -= 4.0 * beta * p.Moment * KrylovY4(t);
    }
    // A concentrated load or a very short piece acts as one force, as in the statics of an
    // ordinary member (TrapezoidShearAt).
    double force = 0.0, at = 0.0;
    if (ShortPieceAsPointLoad(p.StartIntensity, p.EndIntensity, p.Start, p.Length, force, at)) {
      if (x > at && force != 0.0) {
        const double t = beta * (x - at);
        S += force * KrylovY1(t);
        M -= force * KrylovY2(t) / beta;
      }
      continue;
    }
    const double b = x < p.Start + p.Length ? x : p.Start + p.Length;
    if (b <= p.Start) continue;
    const double half = 0.5 * (b - p.Start), mid = 0.5 * (b + p.Start);
    for (int q = 0; q < 8; ++q) {
      const double s = mid + half * kGauss8Nodes[q];
      const double w = p.StartIntensity + (p.EndIntensity - p.StartIntensity) * (s - p.Start) / p.Length;
      const double t = beta * (x - s);
      S += kGauss8Weights[q] * half * w * KrylovY1(t);
      M -= kGauss8Weights[q] * half * w * KrylovY2(t) / beta;
    }
  }
}

void ClipLoadToMember(int m, int g, double start, double length, double p1, double p2,
                      MemberLoadPiece& piece, double moment) {
  std::memset(&piece, 0, sizeof piece);
  double xs = 0.0, xe = 0.0;
  MemberEnds(m, g, xs, xe);
  constexpr double t = 1e-6;
  const double a = start, b = start + length;
  auto at = [&](double x) { return p1 + (p2 - p1) * (x - a) / length; };
  if (std::fabs(length) <= t) {
    if (a - xs > t && xe - a > t) piece = {a - xs, 0.0, p1, 0.0, moment};
    return;
  }
  if (xs - a <= t && xe - a > t && xe - b > t)
    piece = {a - xs, length, p1, p2, moment};
  else if (xs - a <= t && xe - a > t && xe - b <= t)
    piece = {a - xs, xe - a, p1, at(xe), moment};
  else if (xs - a > t && xe - b <= t)
    piece = {0.0, xe - xs, at(xs), at(xe), moment};
  else if (xs - a > t && b - xs > t && xe - b > t)
    piece = {0.0, b - xs, at(xs), p2, moment};
}

int CollectMemberLoads(int m, int g, int k, int e, MemberLoadPiece* pieces) {
  if (SectionForceLoads.GroupLoads == nullptr) return 0;
  static MemberLoadPiece groupLoads[kMemberLoadPieceMax];
  int n = SectionForceLoads.GroupLoads(g, k, e, groupLoads, kMemberLoadPieceMax);
  n = n < 0 ? 0 : (n > kMemberLoadPieceMax ? kMemberLoadPieceMax : n);
  for (int j = 0; j < n; ++j) {
    const MemberLoadPiece& q = groupLoads[j];
    ClipLoadToMember(m, g, q.Start, q.Length, q.StartIntensity, q.EndIntensity, pieces[j], q.Moment);
  }
  return n;
}

int WallAxialGradient(int g, int k, double& w) {
  w = 0.0;
  if (!IsWallGroup(g) || (k != 0 && k != 1) || SectionForceLoads.WallWeightPerHeight == nullptr) return 0;
  const double ha = BoxGeometry.FrameHeight;
  if (std::fabs(ha) < 1e-10) return 0;
  w = BoxGeometry.InnerHeight * SectionForceLoads.WallWeightPerHeight(g) / ha;
  return 1;
}

int FirstPointOfMember(int g, int m) {
  double xs = 0.0, xe = 0.0;
  MemberEnds(m, g, xs, xe);
  const int n = PointCountOf(g);
  for (int l = 0; l < n; ++l)
    if (MemberPoints[g].Position[l] > xs + kSameTol) return l - 1;
  return n - 1;
}

int PointAfterMember(int g, int m) {
  double xs = 0.0, xe = 0.0;
  MemberEnds(m, g, xs, xe);
  const int n = PointCountOf(g);
  for (int l = 0; l < n; ++l)
    if (std::fabs(MemberPoints[g].Position[l] - xe) < kSameTol) return l + 1;
  return n + 1;
}

int ReadFrameResults(std::string_view path) {
  // The whole file is read at once and parsed in place: scanning "frame.out" number by number
  // through the stream costs more than the rest of the evaluation.
  static std::string text;
  if (!ReadFile(path, text)) return SectionForcesNotOpened;
  const char* p = text.c_str();
  // A number outside int is no member or case number of ours ("4294967295" must not turn
  // into the end marker -1).
  auto nextInt = [&p](int& v) {
    // The solver's plain "[-]digits" of up to nine digits as strtol reads them, without it.
    const char* q = p;
    while (*q == ' ' || *q == '\t' || *q == '\r' || *q == '\n') ++q;
    const bool negative = *q == '-';
    const char* const digits = negative ? q + 1 : q;
    int plain = 0;
    for (q = digits; q - digits < 9 && *q >= '0' && *q <= '9'; ++q) plain = 10 * plain + (*q - '0');
    if (q != digits && !(*q >= '0' && *q <= '9')) {
      v = negative ? -plain : plain;
      p = q;
      return true;
    }
    char* end = nullptr;
    errno = 0;
    const long x = std::strtol(p, &end, 10);
    if (end == p || errno != 0 || x < INT_MIN || x > INT_MAX) return false;
    v = static_cast<int>(x);
    p = end;
    return true;
  };
  // The solver's "%.15e" fields read in one pass (NumberFields.h), with the value
  // ParseRealNumber gives them; every other number through ParseRealNumber.
  const char* const end = text.data() + text.size();
  auto nextDouble = [&p, end](double& v) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    const int n = ParseFifteenDigitExp(p, static_cast<std::size_t>(end - p), v);
    const char after = n > 0 ? p[n] : 'x';
    if (n > 0 && (after == '\0' || after == ' ' || after == '\t' || after == '\r' || after == '\n')) {
      p += n;
      return true;
    }
    return ParseRealNumber(p, v);
  };
  const int members = FrameModel.MemberCount < 0 ? 0
                      : (FrameModel.MemberCount > FrameMemberMax ? FrameMemberMax : FrameModel.MemberCount);
  const int springs = SpringMemberCount();
  // The solver writes every case of "frame.in" before its end marker; a file that ends
  // without one of them is a failed solve, not a set of zero forces.
  bool read[FrameLoadCaseCount] = {};
  for (int cases = 0; cases < kLoadCaseMax; ++cases) {
    int c = 0;
    if (!nextInt(c)) return SectionForcesFileShort;
    if (c == -1) {
      for (int u = 0; u < FrameLoadCaseCount; ++u)
        if (IsFrameCaseUsed(u) && !read[u]) return SectionForcesFileShort;
      return SectionForcesOk;
    }
    if (c < 0 || c >= FrameLoadCaseCount) return SectionForcesFileShort;
    read[c] = true;
    ResetPointCursor();
    const int e = c >= 16 ? 1 : 0;
    const int k = FrameCaseUnitLoad(c);
    ForceTable& table = UnitLoadForce[e][k];
    for (int i = 0; i < members + springs; ++i) {
      int number = 0;
      double v[6];
      bool ok = nextInt(number) && number == i;
      for (int j = 0; j < 6 && ok; ++j) ok = nextDouble(v[j]) && std::isfinite(v[j]);
      if (!ok) return SectionForcesFileShort;
      if (i >= members) {
        SetSpringForces(table, i - members, v[0], v[1]);
        continue;
      }
      StoreMember(table, i, k, e, EndForces{v[0], v[1], v[2], v[3], v[4], v[5]});
    }
  }
  return SectionForcesOk;
}

}  // namespace vek
