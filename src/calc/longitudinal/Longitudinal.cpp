#include "calc/longitudinal/Longitudinal.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FoundationMemberLoads.h"
#include "calc/box/FrameInputLines.h"
#include "calc/box/FrameModel.h"
#include "calc/solver/FrameSolver.h"
#include "calc/box/LoadTables.h"
#include "calc/box/MemberLoads.h"
#include "model/DesignCond.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/Numeric.h"
#include "model/RebarTable.h"
#include "model/Tolerance.h"
#include "platform/core/Files.h"

namespace vek {

LongResultRecord LongResult;
LongModelRecord LongModel;

void LongStresses(int, double concrete[2], double steel[2], int noBars[2]) {
  concrete[0] = LongResult.ConcreteStressMax;
  concrete[1] = LongResult.ConcreteStressMin;
  steel[0] = LongResult.SteelStressMax;
  steel[1] = LongResult.SteelStressMin;
  noBars[0] = LongResult.NoTensionBarsMax;
  noBars[1] = LongResult.NoTensionBarsMin;
}

namespace {

// Fixed-end forces of the beam members in the load-table order Ni, Nj, Qi, Qj, Mi, Mj.  The
// beam has more members than the frame's scratch table holds, so each load is formed in the
// scratch slot of member 0 and moved here.
double LongMemberLoad[kLongMemberMax][6];

double BlockLength() { return LongData.BlockLength[0]; }

int PileCountBounded() {
  const int n = LongData.PileCount;
  return n < 0 ? 0 : (n > kLongPileMax ? kLongPileMax : n);
}

// Calls f(w1, w2, start, length) for every load of the beam.
template <class F>
void ForEachLoad(F f) {
  const double L = BlockLength();
  const double gc = MatUnitWeight.Gamma[3];
  f(gc * LongResult.Area, gc * LongResult.Area, 0.0, L);
  const double B = BoxGeometry.TotalWidth;
  int covers = LongData.CoverPointCount;
  covers = covers < 0 ? 0 : (covers > kLongCoverPointMax ? kLongCoverPointMax : covers);
  for (int k = 0; k + 1 < covers; ++k)
    f(LongData.LongSoilGamma * B * LongData.CoverY[k], LongData.LongSoilGamma * B * LongData.CoverY[k + 1],
      LongData.CoverX[k], LongData.CoverX[k + 1] - LongData.CoverX[k]);
  if (LongData.ArbLoadOn == 1) {
    int n = LongData.ArbLoadCount;
    n = n < 0 ? 0 : (n > kLongArbLoadMax ? kLongArbLoadMax : n);
    for (int k = 0; k < n; ++k) f(LongData.ArbWa[k], LongData.ArbWb[k], LongData.ArbLa[k], LongData.ArbLb[k]);
  }
}

// Member that takes a point load at x: the one whose start is the last node at or before x;
// -1 at or beyond the last node.
int MemberOfPoint(double x) {
  for (int k = 0; k < LongModel.NodeCount; ++k)
    if (LongModel.NodeX[k] > x) return k - 1;
  return -1;
}

// The part of load (w1 -> w2 from start over length) on member [x0, x1] in member coordinates;
// false when it does not touch the member.
bool ClipToMember(double w1, double w2, double start, double length, int member, LongLoadPiece& p) {
  const double x0 = LongModel.NodeX[member], x1 = LongModel.NodeX[member + 1];
  if (std::fabs(length) < 1e-6) {
    if (MemberOfPoint(start) != member) return false;
    p = {start - x0, 0.0, w1, 0.0};
    return true;
  }
  const double end = start + length;
  const double a = start > x0 ? start : x0, b = end < x1 ? end : x1;
  if (b - a <= 0.00001) return false;
  p = {a - x0, b - a, InterpolateLinearAt(w1, w2, start, length, a), InterpolateLinearAt(w1, w2, start, length, b)};
  return true;
}

void AddSorted(double x) {
  LongModel.NodeX[LongModel.NodeCount++] = x;
}

// A whole number of "frame.out" read as long, so that one beyond int ("4294967296") is not
// wrapped into a member or case number.
bool ReadLineNumber(std::FILE* f, long& value) { return std::fscanf(f, "%ld", &value) == 1; }

int ReadMemberLine(std::FILE* f, int expected, double v[6]) {
  long number = -1;
  if (!ReadLineNumber(f, number) || number != expected) return 0;
  if (std::fscanf(f, "%lf %lf %lf %lf %lf %lf", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 6) return 0;
  for (int k = 0; k < 6; ++k)
    if (!std::isfinite(v[k])) return 0;
  return 1;
}

void StorePoint(double x, double m, double s) {
  LongResultRecord& r = LongResult;
  if (r.PointCount >= kLongPointMax) return;
  r.PointX[r.PointCount] = x;
  r.PointMoment[r.PointCount] = m;
  r.PointShear[r.PointCount] = s;
  ++r.PointCount;
}

// Result points of member [x0, x1] at spacing s: 0, s, 2s, .. while x0 + js + 1e-6 <= x1, and
// the member end.
int MemberPointCount(double x0, double x1, double s) {
  int n = 0;
  while (x0 + n * s + 1e-6 <= x1) ++n;
  return n + 1;
}

// Smallest multiple of 0.1 m that keeps the pile beam's points within the result arrays (0.1
// for every beam of at most 30 m on at most 20 piles).
double PointSpacing() {
  for (int k = 1;; ++k) {
    const double s = 0.1 * k;
    int total = 0;
    for (int m = 0; m < LongModel.MemberCount; ++m)
      total += MemberPointCount(LongModel.NodeX[m], LongModel.NodeX[m + 1], s);
    if (total <= kLongPointMax || s > BlockLength()) return s;
  }
}

}  // namespace

// Sum of the thicknesses of the walls present (m).
static double WallThicknessSum() {
  const BoxGeometryRecord& g = BoxGeometry;
  const int cells = FrameCellCount();
  double walls = g.LeftWallThickness + g.RightWallThickness;
  if (cells >= 2) walls += g.MidWall1Thickness;
  if (cells >= 3) walls += g.MidWall2Thickness;
  return walls;
}

double LongSectionArea() {
  const BoxGeometryRecord& g = BoxGeometry;
  return (g.TopSlabThickness + g.BottomSlabThickness) * g.TotalWidth + WallThicknessSum() * g.InnerHeight;
}

double LongSectionInertia() {
  const BoxGeometryRecord& g = BoxGeometry;
  double inner = 0.0;
  for (int k = 0; k < FrameCellCount(); ++k) inner += g.InnerWidth[k];
  const double H = g.TotalHeight, Hi = g.InnerHeight, B = g.TotalWidth;
  // Outer rectangle and cells about the centroid of the section: with slabs of different
  // thickness the cells' centre lies off mid-height and the parallel-axis terms count.
  const double outer = B * H, cells = inner * Hi;
  const double cellCentre = g.BottomSlabThickness + Hi / 2.0;
  const double area = outer - cells;
  const double centroid = std::fabs(area) > 1e-12 ? (outer * H / 2.0 - cells * cellCentre) / area : H / 2.0;
  const double dOuter = H / 2.0 - centroid, dCells = cellCentre - centroid;
  return H * H * H * B / 12.0 + outer * dOuter * dOuter - (Hi * Hi * Hi * inner / 12.0 + cells * dCells * dCells);
}

void ResetLongitudinalModel() {
  std::memset(&LongResult, 0, sizeof LongResult);
  std::memset(&LongModel, 0, sizeof LongModel);
  std::memset(LongMemberLoad, 0, sizeof LongMemberLoad);
  std::memset(ScratchMemberLoad, 0, sizeof ScratchMemberLoad);
  std::memset(ScratchNodeLoad, 0, sizeof ScratchNodeLoad);
  LongResult.Area = LongSectionArea();
  LongResult.Inertia = LongSectionInertia();
}

int BuildLongitudinalModel() {
  const double L = BlockLength();
  if (!(L >= 0.0001)) return LongInputNotWritten;
  LongModelRecord& m = LongModel;
  m.NodeCount = m.PileCount = 0;
  // Raw order of the solver numbers: foundation 1 L/50 .. L, then 0; foundation 2 L, the
  // piles in input order, then 0.  A position met twice keeps its first number.
  double raw[kLongNodeMax] = {};
  int rawCount = 0;
  auto addRaw = [&](double x) {
    if (rawCount < kLongNodeMax && FindDouble(raw, x, rawCount) < 0) raw[rawCount++] = x;
  };
  if (LongData.Foundation == 2) {
    addRaw(L);
    for (int i = 0; i < PileCountBounded(); ++i) {
      const double x = LongData.PileX[i];
      if (x < -1e-10 || x > L + 1e-10) continue;  // a pile off the block carries nothing
      m.PileX[m.PileCount] = x;
      m.PileKv[m.PileCount++] = LongData.PileKv[i];
      addRaw(x);
    }
    addRaw(0.0);
  } else {
    for (int k = 1; k <= 50; ++k) addRaw(L * k / 50.0);
    addRaw(0.0);
  }
  for (int k = 0; k < rawCount; ++k) AddSorted(raw[k]);
  SortDoubles(m.NodeX, m.NodeCount, 1);
  for (int k = 0; k < m.NodeCount; ++k) m.NodeNumber[k] = FindDouble(raw, m.NodeX[k], rawCount) + 1;
  m.MemberCount = m.NodeCount - 1;
  for (int k = 0; k < m.MemberCount; ++k) {
    m.MemberStart[k] = m.NodeNumber[k];
    m.MemberEnd[k] = m.NodeNumber[k + 1];
  }
  return 0;
}

// ks / (E I) of the members on the elastic foundation, from the numbers "frame.in" carries;
// 0 on piles.
double LongFoundationLambda() {
  if (LongData.Foundation == 2) return 0.0;
  const double ks = FrameInputValue(LongData.BlockKv[0], 3);
  const double EI = FrameInputValue(AllowStress.Ec, 5) * FrameInputValue(LongResult.Inertia, 5);
  return ks > 0.0 && EI > 0.0 ? ks / EI : 0.0;
}

void PlaceLongitudinalLoad(double w1, double w2, double start, double length) {
  const double lambda = LongFoundationLambda();
  for (int k = 0; k < LongModel.MemberCount; ++k) {
    LongLoadPiece p;
    if (!ClipToMember(w1, w2, start, length, k, p)) continue;
    const double l = LongModel.NodeX[k + 1] - LongModel.NodeX[k];
    std::memset(ScratchMemberLoad[0], 0, sizeof ScratchMemberLoad[0]);
    // Members on the elastic foundation take the fixed-end forces of that beam.
    if (lambda > 0.0)
      FoundationTrapezoidLoadFixedEnd(p.W1, p.W2, p.Start, p.Length, l, lambda, -1, 0);
    else
      TrapezoidLoadFixedEnd(p.W1, p.W2, p.Start, p.Length, l, -1, 0);
    for (int j = 0; j < 6; ++j) LongMemberLoad[k][j] += ScratchMemberLoad[0][j];
    std::memset(ScratchMemberLoad[0], 0, sizeof ScratchMemberLoad[0]);
  }
}

void AddLongitudinalLoads() {
  ForEachLoad([](double w1, double w2, double start, double length) {
    PlaceLongitudinalLoad(w1, w2, start, length);
  });
}

int CollectLongitudinalMemberLoads(double x0, double x1, LongLoadPiece* out, int capacity) {
  int member = -1;
  for (int k = 0; k < LongModel.MemberCount; ++k)
    if (std::fabs(LongModel.NodeX[k] - x0) < 1e-10 && std::fabs(LongModel.NodeX[k + 1] - x1) < 1e-10) member = k;
  if (member < 0) return 0;
  int n = 0;
  ForEachLoad([&](double w1, double w2, double start, double length) {
    LongLoadPiece p;
    if (n < capacity && ClipToMember(w1, w2, start, length, member, p)) out[n++] = p;
  });
  return n;
}

int WriteLongitudinalModel(std::string_view inputPath) {
  std::FILE* f = OpenNewFile(inputPath);  // replaced, not rewritten in place (Files.h)
  if (f == nullptr) return LongInputNotWritten;
  const LongModelRecord& m = LongModel;
  const bool piles = LongData.Foundation == 2;
  const int springs = piles ? m.PileCount : 0;
  const double E = AllowStress.Ec;
  WriteModelHeaderLine(f, m.NodeCount + springs, m.MemberCount + springs);
  // Node lines in solver order; solver node 1 (the block end) is held in x.
  for (int number = 1; number <= m.NodeCount; ++number) {
    double x = 0.0;
    for (int k = 0; k < m.NodeCount; ++k)
      if (m.NodeNumber[k] == number) x = m.NodeX[k];
    WriteNodeLine(f, number, number == 1 ? 3 : 0, x, 0.0, number == 1 ? 1.0 : 0.0);
  }
  for (int i = 0; i < springs; ++i) WriteSpringNodeLine(f, m.NodeCount + i + 1, m.PileX[i], 0.0, m.PileKv[i]);
  for (int k = 0; k < m.MemberCount; ++k)
    WriteMemberLine(f, k + 1, m.MemberStart[k], m.MemberEnd[k], piles ? 0 : 4, E, LongResult.Area,
                    LongResult.Inertia, piles ? 0.0 : LongData.BlockKv[0]);
  for (int i = 0; i < springs; ++i) {
    const int beamNode = m.NodeNumber[FindDouble(m.NodeX, m.PileX[i], m.NodeCount)];
    WriteMemberLine(f, m.MemberCount + i + 1, beamNode, m.NodeCount + i + 1, 5, 0.0, 0.0, 0.0, 0.0);
  }
  WriteCaseHeaderLine(f, 1, m.NodeCount, m.MemberCount);
  const double noLoad[3] = {0.0, 0.0, 0.0};
  for (int number = 1; number <= m.NodeCount; ++number) WriteJointLoadLine(f, 1, number, noLoad);
  for (int k = 0; k < m.MemberCount; ++k) {
    const double* e = LongMemberLoad[k];
    const double forces[6] = {e[0], e[2], e[4], e[1], e[3], e[5]};
    WriteMemberLoadLine(f, 1, k + 1, forces);
  }
  WriteLoadEndLine(f);
  const bool ok = std::ferror(f) == 0;
  return std::fclose(f) == 0 && ok ? 0 : LongInputNotWritten;
}

int ReadLongitudinalResults(std::string_view outputPath) {
  std::FILE* f = OpenFile(outputPath, "rb");
  if (f == nullptr) return LongResultsShort;
  const LongModelRecord& m = LongModel;
  const int lines = m.MemberCount + (LongData.Foundation == 2 ? m.PileCount : 0);
  long c = -1;
  int result = ReadLineNumber(f, c) && c == 0 ? 0 : LongResultsShort;
  double end[kLongMemberMax][6] = {};
  for (int i = 0; i < lines && result == 0; ++i) {
    double v[6];
    if (!ReadMemberLine(f, i, v)) result = LongResultsShort;
    else if (i < m.MemberCount) std::memcpy(end[i], v, sizeof v);
  }
  std::fclose(f);
  if (result != 0) return result;
  LongModel.PointSpacing = LongData.Foundation == 2 ? PointSpacing() : 0.0;
  for (int i = 0; i < m.MemberCount; ++i) {
    const double x0 = m.NodeX[i], x1 = m.NodeX[i + 1];
    const double Q1 = end[i][1], M1 = end[i][2];
    if (LongData.Foundation != 2) {
      StorePoint(x0, -M1, Q1);
      continue;
    }
    LongLoadPiece pieces[16];
    const int n = CollectLongitudinalMemberLoads(x0, x1, pieces, 16);
    const double l = x1 - x0;
    auto at = [&](double s) {
      double sm = 0.0, sq = 0.0;
      for (int j = 0; j < n; ++j) {
        const LongLoadPiece& p = pieces[j];
        sm += TrapezoidMomentAt(s, p.W1, p.W2, p.Start, p.Start + p.Length, l);
        sq += TrapezoidShearAt(s, p.W1, p.W2, p.Start, p.Start + p.Length, l);
      }
      StorePoint(x0 + s, -M1 + Q1 * s - sm, Q1 - sq);
    };
    const int inner = MemberPointCount(x0, x1, LongModel.PointSpacing) - 1;
    for (int j = 0; j < inner; ++j) at(j * LongModel.PointSpacing);
    at(l);
  }
  return 0;
}

void LongitudinalMomentRange() {
  LongResult.MomentMax = LongResult.MomentMin = 0.0;
  for (int i = 0; i < LongResult.PointCount; ++i) {
    const double m = LongResult.PointMoment[i];
    if (m > LongResult.MomentMax + 1e-10) LongResult.MomentMax = m;
    if (m < LongResult.MomentMin - 1e-10) LongResult.MomentMin = m;
  }
}

int LongitudinalSectionStress(const double dia[4], const double depth[4], const int count[4],
                              double M, double& concrete, double& steel, double& axis) {
  concrete = steel = axis = 0.0;
  const BoxGeometryRecord& g = BoxGeometry;
  const double H = 1000.0 * g.TotalHeight, B = 1000.0 * g.TotalWidth, bw = 1000.0 * WallThicknessSum();
  const double h = 1000.0 * g.InnerHeight;
  double f = 1000.0 * g.TopSlabThickness;
  double d[4];
  for (int k = 0; k < 4; ++k) d[k] = depth[k];
  const bool topCompressed = M >= 1e-10;
  if (!topCompressed) {
    f = 1000.0 * g.BottomSlabThickness;
    for (int k = 0; k < 4; ++k) d[k] = H - depth[k];
  }
  const int tensionFace = topCompressed ? 2 : 0;
  const double o = std::fabs(M) * 1e6;
  if (o < 1e-10) return 0;
  const double n = AllowStress.N;
  double area[4];
  for (int k = 0; k < 4; ++k) {
    // A face without a diameter holds no bars, whatever its count says.
    const int mm = static_cast<int>(dia[k] + 0.5);
    area[k] = mm > 0 && count[k] > 0 ? RebarNominalArea(mm) * 100.0 * count[k] : 0.0;
  }
  // No tension bars: a moment the program counts as non-zero has no stress state.
  if (area[tensionFace] + area[tensionFace + 1] < 1e-10) return IsNonZero(M);
  for (int xi = 1; xi <= static_cast<int>(H); ++xi) {
    const double x = xi;
    double comp = 0.0, tens = 0.0, I = 0.0;
    for (int k = 0; k < 4; ++k) {
      const double nA = n * area[k];
      if (d[k] < x) {
        comp += nA * (x - d[k]) / x;
        I += nA * (x - d[k]) * (x - d[k]);
      } else {
        tens += nA * (d[k] - x) / x;
        I += nA * (d[k] - x) * (d[k] - x);
      }
    }
    if (x <= f) {
      comp += B * x / 2.0;
      I += B * x * x * x / 3.0;
    } else if (x <= f + h) {
      const double a = x - f;
      comp += ((x * x - a * a) * B + a * a * bw) / (2.0 * x);
      I += ((x * x * x - a * a * a) * B + a * a * a * bw) / 3.0;
    } else {
      const double a = x - f, c = x - f - h;
      comp += ((x * x - a * a + c * c) * B + (a * a - c * c) * bw) / (2.0 * x);
      I += ((x * x * x - a * a * a + c * c * c) * B + (a * a * a - c * c * c) * bw) / 3.0;
    }
    if (comp > tens) {
      const double k = DesignCond.UnitSystem == 1 ? 100.0 : 1.0;
      concrete = x * o / I * k;
      steel = n * o / I * (d[tensionFace] - x) * k;
      axis = x;
      return 0;
    }
  }
  return 0;
}

void ComputeLongitudinalStresses() {
  const double H = 1000.0 * BoxGeometry.TotalHeight;
  const double* cover = LongData.BarCover[0];
  // Depths from the top face (mm): every face's bars lie inside its own slab, their cover
  // away from that face.
  const double depth[4] = {cover[0], 1000.0 * BoxGeometry.TopSlabThickness - cover[1], H - cover[2],
                           H - 1000.0 * BoxGeometry.BottomSlabThickness + cover[3]};
  LongResultRecord& r = LongResult;
  r.NoTensionBarsMax = LongitudinalSectionStress(LongData.BarDia[0], depth, LongData.BarCount[0], r.MomentMax,
                                                 r.ConcreteStressMax, r.SteelStressMax, r.NeutralAxisMax);
  r.NoTensionBarsMin = LongitudinalSectionStress(LongData.BarDia[0], depth, LongData.BarCount[0], r.MomentMin,
                                                 r.ConcreteStressMin, r.SteelStressMin, r.NeutralAxisMin);
}

int RunLongitudinalCalculation(std::string_view inputPath, std::string_view outputPath) {
  LongData.LongSoilGamma = MatUnitWeight.Gamma[1];
  ResetLongitudinalModel();
  int result = BuildLongitudinalModel();
  if (result != 0) return result;
  AddLongitudinalLoads();
  result = WriteLongitudinalModel(inputPath);
  if (result != 0) return result;
  result = SolveFrame(inputPath, outputPath, 0);
  if (result != 0) return result;
  result = ReadLongitudinalResults(outputPath);
  if (result != 0) {
    LongResult.PointCount = 0;
    return result;
  }
  LongitudinalMomentRange();
  ComputeLongitudinalStresses();
  return 0;
}

}  // namespace vek
