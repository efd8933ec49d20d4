#include "calc/design/SectionStress.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "calc/design/KernelMath.h"
#include "model/PolynomialRoots.h"

namespace vek {

namespace {

double CubicValue(const double c[4], double x) { return ((c[0] * x + c[1]) * x + c[2]) * x + c[3]; }

double CubicSlope(const double c[4], double x) { return (3.0 * c[0] * x + 2.0 * c[1]) * x + c[2]; }

// A few Newton steps from a root estimate, kept only while they reduce the residual.
double PolishRoot(const double c[4], double x) {
  for (int i = 0; i < 8; ++i) {
    const double f = CubicValue(c, x);
    const double s = CubicSlope(c, x);
    if (f == 0.0 || s == 0.0) break;
    const double next = x - f / s;
    if (!(std::fabs(CubicValue(c, next)) < std::fabs(f))) break;
    x = next;
  }
  return x;
}

// The smallest real root x of the cubic c[0] x^3 + ... + c[3] (c[0] != 0) with
// lo < x <= hi that `accept` admits. The roots come from PolynomialRoots; a complex root
// (|Im| > 1e-6 * max(1, |Re|)) is never taken for its real part, nor an estimate whose
// residual is not small (an unconverged iterate near a repeated root). Should the iteration leave
// no admissible real root, the interval is scanned for a sign change and bisected, so an
// unconverged iteration (repeated roots) cannot hide a root. False when there is none.
template <class Accept>
bool CubicRootInRange(const double coef[4], double lo, double hi, Accept accept, double& root) {
  assert(coef[0] != 0.0);
  if (!(hi > lo)) return false;
  const double tol = 1e-9 * std::max(1.0, std::fabs(hi));
  double c[4] = {coef[0], coef[1], coef[2], coef[3]};
  Complex r[3];
  PolynomialRoots(c, r, 3);  // the code is not needed: every candidate is checked below
  bool found = false;
  for (const Complex& z : r) {
    if (!std::isfinite(z.Re) || std::fabs(z.Im) > 1e-6 * std::max(1.0, std::fabs(z.Re))) continue;
    const double x = PolishRoot(coef, z.Re);
    // An unconverged iterate near a repeated root is no root: demand a small residual.
    const double scale = std::fabs(coef[0] * x * x * x) + std::fabs(coef[1] * x * x) +
                         std::fabs(coef[2] * x) + std::fabs(coef[3]);
    if (std::fabs(CubicValue(coef, x)) > 1e-7 * scale) continue;
    if (x > lo && x <= hi + tol && accept(x) && (!found || x < root)) {
      root = std::min(x, hi);
      found = true;
    }
  }
  if (found) return true;
  // The scan starts just above lo so that a root at lo itself is never taken.
  const int parts = 256;
  const double start = lo + (hi - lo) * 1e-9;
  double a = start;
  double fa = CubicValue(coef, start);
  for (int i = 1; i <= parts; ++i) {
    double b = start + (hi - start) * i / parts;
    double fb = CubicValue(coef, b);
    if ((fa < 0.0) != (fb < 0.0) || fb == 0.0) {
      double l = a, u = b, fl = fa;
      for (int k = 0; k < 200 && u - l > 1e-14 * std::max(1.0, std::fabs(u)); ++k) {
        const double m = 0.5 * (l + u);
        const double fm = CubicValue(coef, m);
        if ((fm < 0.0) == (fl < 0.0) && fm != 0.0) {
          l = m;
          fl = fm;
        } else {
          u = m;
        }
      }
      const double x = 0.5 * (l + u);
      if (x > lo && accept(x)) {
        root = x;
        return true;
      }
    }
    a = b;
    fa = fb;
  }
  return false;
}

bool AnyRoot(double) { return true; }

// Whole section effective (uncracked, concrete and bars transformed with n) under N at
// eccentricity M / N from the section centre toward the compressed face. The moment is
// moved to the centroid xg of the transformed section (M + N (xg - h/2)), so the linear
// stress state gives back N and, about the centre, M whatever the bars. Writes the stresses
// at the compressed and the opposite face and, when the tension group has bars, the stress
// at depth ds times -n (negative while compressed).
struct WholeSectionState {
  double Top;
  double Bottom;
  double Steel;
  // The extreme-fibre compression: the larger of the two faces.  Compression bars near the
  // compressed face move the centroid toward it, so under a small moment the force acting
  // about that centroid compresses the opposite face the more.
  double Extreme() const { return std::max(Top, Bottom); }
};

WholeSectionState WholeSectionStresses(double M, double N, double b, double h, double n,
                                       double A1, double c1, double A2, double d, double ds) {
  const double A = b * h + n * (A1 + A2);
  const double xg = (b * h * h / 2.0 + n * (A1 * c1 + A2 * d)) / A;
  const double I = b * (xg * xg * xg + (h - xg) * (h - xg) * (h - xg)) / 3.0 +
                   n * A1 * (xg - c1) * (xg - c1) + n * A2 * (d - xg) * (d - xg);
  const double Mg = M + N * (xg - h / 2.0);
  WholeSectionState s{};
  s.Top = N / A + xg * Mg / I;
  s.Bottom = N / A - (h - xg) * Mg / I;
  s.Steel = A2 > 0.0 ? -n * (N / A - (ds - xg) * Mg / I) : 0.0;
  return s;
}

// True when the uncracked state keeps the whole concrete section in compression, i.e. the
// neutral axis lies at or below the face opposite the compressed one.
bool WholeSectionCompressed(const WholeSectionState& s) {
  return s.Bottom >= -1e-12 * std::fabs(s.Top);
}

enum CrackedOutcome { kCracked, kBarsOnly, kWholeSection, kNotCarried, kNoEquilibrium };

// Cracked section (concrete takes no tension) under N at eccentricity e >= 0 from the centre
// (N < 0: on the side of the tension bars). Compression bars A1 at depth c1, tension bars A2
// at depth d (A2 may be 0 only under compression), stress wanted at depth ds. Forces and stresses in one set of units.
//  kCracked: x, sigmaC and sigmaS written. kBarsOnly: axial tension between the layers;
//  sigmaS written, sigmaC and x not. kWholeSection: compression with no neutral axis inside
//  the section. kNotCarried: tension that a single layer cannot balance.
CrackedOutcome CrackedStresses(double N, double e, double A1, double c1, double A2, double d,
                               double n, double b, double h, double ds, double& sigmaC,
                               double& sigmaS, double& x) {
  assert(b > 0.0 && (A2 > 0.0 || N > 0.0));
  double ePrime = e - h / 2.0;  // signed position of N measured outward from the compressed face
  if (N < 0.0) {
    const double p = h / 2.0 + e;  // depth of the line of action from the compressed face
    // Depth of the resultant of the bar forces when the neutral axis is at the compressed
    // face: a tension force above it stretches the whole section.
    const double t = A1 > 1e-10 ? (A2 * d * d + A1 * c1 * c1) / (A2 * d + A1 * c1) : d;
    if (p <= t + 1e-12 * std::max(1.0, t)) {
      const double lever = d - c1;
      if (A1 <= 1e-10 || lever <= 1e-10) {
        if (std::fabs(p - d) > 1e-9 * std::max(1.0, d)) return kNotCarried;
        sigmaS = -N / A2;
        return kBarsOnly;
      }
      // Both layers in tension: the bar forces follow from equilibrium alone.
      const double sigmaD = -N * (p - c1) / (A2 * lever);
      const double sigmaC1 = -N * (d - p) / (A1 * lever);
      sigmaS = sigmaC1 + (sigmaD - sigmaC1) * (ds - c1) / lever;
      return kBarsOnly;
    }
    ePrime = -p;
  }
  const double k = 6.0 * n / b;
  const double coef[4] = {1.0, 3.0 * ePrime, k * (A1 * (c1 + ePrime) + A2 * (d + ePrime)),
                          -k * (A2 * d * (ePrime + d) + A1 * c1 * (c1 + ePrime))};
  // First moment of the transformed section about the neutral axis; the concrete is
  // compressed only when it has the sign of N.
  auto firstMoment = [&](double xx) {
    return b * xx * xx / 2.0 + n * ((xx - c1) * A1 - (d - xx) * A2);
  };
  double root = 0.0;
  if (!CubicRootInRange(coef, 0.0, h, [&](double xx) { return firstMoment(xx) * N > 0.0; }, root)) {
    return N > 0.0 ? kWholeSection : kNotCarried;
  }
  x = root;
  sigmaC = N * x / firstMoment(x);
  sigmaS = n * sigmaC * (ds - x) / x;
  return kCracked;
}

// Stresses under N != 0 at eccentricity e >= 0 from the centre: a compressive force that
// leaves the whole section compressed acts on the uncracked transformed section
// (kWholeSection, x untouched; sigmaC the larger face compression, farFace the stress at the
// face opposite the one the moment compresses); otherwise the section cracks
// (CrackedStresses; farFace 0). The switch lies where the neutral axis leaves the section,
// where both states coincide, so the stresses are continuous in e. Without tension bars
// (A2 = 0) a compressive force whose cracked section has no neutral axis inside the section
// (e >= h/2 when there are no bars at all) has no equilibrium: kNoEquilibrium, nothing
// written.
CrackedOutcome EccentricStresses(double N, double e, double A1, double c1, double A2, double d,
                                 double n, double b, double h, double ds, double& sigmaC,
                                 double& sigmaS, double& x, double& farFace) {
  farFace = 0.0;
  if (N > 0.0) {
    const WholeSectionState w = WholeSectionStresses(N * e, N, b, h, n, A1, c1, A2, d, ds);
    if (WholeSectionCompressed(w)) {
      sigmaC = w.Extreme();
      sigmaS = w.Steel;
      farFace = std::max(0.0, w.Bottom);
      return kWholeSection;
    }
  }
  double sc = sigmaC, ss = sigmaS, xx = x;
  const CrackedOutcome outcome = CrackedStresses(N, e, A1, c1, A2, d, n, b, h, ds, sc, ss, xx);
  if (outcome == kWholeSection && !(A2 > 1e-10)) return kNoEquilibrium;
  sigmaC = sc;
  sigmaS = ss;
  x = xx;
  if (outcome == kWholeSection) {
    // No root inside although the opposite face is (barely) in tension: the neutral axis
    // sits at that face, where the uncracked state is the cracked one.
    const WholeSectionState w = WholeSectionStresses(N * e, N, b, h, n, A1, c1, A2, d, ds);
    sigmaC = w.Extreme();
    sigmaS = w.Steel;
    farFace = std::max(0.0, w.Bottom);
  }
  return outcome;
}

// Resultant of the tensile stresses of the uncracked plain section b x h under a compressive
// force N (> 0) at eccentricity M / N from the centre: N / (b h) (1 -/+ 6 e / h) at the two
// faces, a triangle of tension over the part beyond the neutral axis when e > h/6; 0 inside
// the kern or without compression.  Units as the caller's (N, N*cm, cm -> N).
double UncrackedTensionForce(double M, double N, double b, double h) {
  if (!(N > 0.0) || !(b > 0.0) || !(h > 0.0)) return 0.0;
  const double e = std::fabs(M) / N;
  if (!(e > h / 6.0 * (1.0 + 1e-12))) return 0.0;
  const double mean = N / (b * h);
  const double compressed = mean * (1.0 + 6.0 * e / h);
  const double tension = mean * (6.0 * e / h - 1.0);
  const double depth = h * tension / (compressed + tension);  // of the tension zone
  return 0.5 * b * tension * depth;
}

}  // namespace

RequiredRebarResult RequiredRebarDetail(double M, double N, double cover1, double cover2,
                                        double h, double sigmaSa, double sigmaCa, double n,
                                        double balancedArea) {
  RequiredRebarResult r{};
  const double B = 100.0;
  M *= 100000.0;
  N *= 1000.0;
  double d, e0, coverOther;
  if (M > 0.0) {
    d = h - cover2;
    e0 = h / 2.0 - cover2;
    coverOther = cover1;
  } else {
    d = h - cover1;
    e0 = h / 2.0 - cover1;
    coverOther = cover2;
    M = -M;
  }
  if (std::fabs(M) < 1e-6 && std::fabs(N) < 1e-6) return r;
  if (!(d > 1e-10) || !(sigmaSa > 0.0) || !(n > 0.0)) {
    // No section to design (cover at or beyond the height, no allowable): nothing is
    // adequate, so the compression zone is reported as not designable.
    r.NeedsCompressionBars = true;
    return r;
  }
  const bool axial = std::fabs(N) >= 1e-6;
  const double Ms = M + (axial ? N * e0 : 0.0);  // moment about the tension bars

  if (axial && N < 0.0 && Ms <= 0.0) {
    // Axial tension between the two layers: both layers in tension, the concrete carries
    // nothing. Moments about the opposite layer give this face's share.
    r.FullyTensioned = true;
    const double lever = d - coverOther;
    if (lever > 1e-10) {
      r.SteelCriterionArea = (-N * (h / 2.0 - coverOther) + M) / (sigmaSa * lever);
      r.OtherFaceArea = std::max(0.0, (-N * (d - h / 2.0) - M) / (sigmaSa * lever));
    } else {
      r.SteelCriterionArea = -N / sigmaSa;
    }
    r.Area = r.SteelCriterionArea;
    return r;
  }

  // Steel criterion: the bars exactly at sigmaSa.
  double steelArea = 0.0;
  if (!axial) {
    const double coef[4] = {B / 6.0, -B * d / 2.0, -n * M / sigmaSa, n * M * d / sigmaSa};
    double x = 0.0;
    if (CubicRootInRange(coef, 0.0, d, AnyRoot, x) && x < d) {
      r.NeutralAxis = x;
      steelArea = B * x * x / (2.0 * n) / (d - x);
    }
  } else if (Ms > 0.0) {
    // Cubic in the concrete stress sc at which the bars reach sigmaSa:
    // sc * k (1 - k/3) = 2 Ms / (B d^2), k = n sc / (n sc + sigmaSa).
    const double K = Ms / (B * d * d);
    const double coef[4] = {1.0, 3.0 * sigmaSa / (2.0 * n) - 3.0 * K, -6.0 * K * sigmaSa / n,
                            -3.0 * K * sigmaSa * sigmaSa / (n * n)};
    double sc = 0.0;
    const double upper = 1e9 * (sigmaSa + K + 1.0);
    if (CubicRootInRange(coef, 0.0, upper, AnyRoot, sc)) {
      const double k = n * sc / (n * sc + sigmaSa);
      r.NeutralAxis = k * d;
      steelArea = B * d * (sc * k / 2.0 - N / (B * d)) / sigmaSa;
    }
  }
  r.SteelCriterionArea = std::max(0.0, steelArea);

  // Concrete criterion: the extreme fibre exactly at sigmaCa, neutral axis x within d.
  double concreteArea = 0.0;
  if (sigmaCa > 0.0 && Ms > 0.0) {
    // Moment about the bars of the concrete block at sigmaCa: sigmaCa B x (3d - x) / 6 = Ms.
    const double D = 9.0 * d * d - 24.0 * Ms / (B * sigmaCa);
    const double x = D >= 0.0 ? (3.0 * d - std::sqrt(D)) / 2.0 : 2.0 * d;
    if (x < d * (1.0 - 1e-9)) {
      const double steelStress = n * sigmaCa * (d - x) / x;
      concreteArea = (sigmaCa * B * x / 2.0 - (axial ? N : 0.0)) / steelStress;
    } else {
      // Tension bars cannot keep the compression zone within sigmaCa. Under compression a
      // section whose plain concrete already stays within sigmaCa needs no bars for it.
      bool plainSuffices = false;
      if (axial && N > 0.0) {
        const double e = M / N;
        double plain = std::numeric_limits<double>::infinity();
        if (e <= h / 6.0) {
          plain = N / (B * h) * (1.0 + 6.0 * e / h);
        } else if (e < h / 2.0) {
          plain = 2.0 * N / (3.0 * B * (h / 2.0 - e));
        }
        plainSuffices = plain <= sigmaCa * (1.0 + 1e-9);
      }
      r.NeedsCompressionBars = !plainSuffices;
    }
  }
  r.ConcreteCriterionArea = std::max(0.0, concreteArea);
  // More tension steel than the balanced area no longer makes the section adequate: near the
  // point where the neutral axis reaches the bars the concrete criterion's area grows without
  // bound, and beyond the balanced area the steel would not yield before the concrete
  // crushes.  Compression bars (or a larger section) are needed.
  if (std::max(r.SteelCriterionArea, r.ConcreteCriterionArea) > balancedArea) r.NeedsCompressionBars = true;
  r.Area = r.NeedsCompressionBars ? r.SteelCriterionArea
                                  : std::max(r.SteelCriterionArea, r.ConcreteCriterionArea);
  r.UncrackedTensionArea = axial ? UncrackedTensionForce(M, N, B, h) / sigmaSa : 0.0;
  // Cracked concrete without tension bars is no reinforced-concrete section: where neither
  // criterion asks for an area (the bars would stay below sigmaSa, the concrete within
  // sigmaCa, at any area), the face still takes the tension the uncracked section puts on it.
  if (!(r.Area > 0.0)) r.Area = r.UncrackedTensionArea;
  return r;
}

double RequiredRebarArea(double M, double N, double cover1, double cover2, double h,
                         double sigmaSa, double sigmaCa, double n) {
  return RequiredRebarDetail(M, N, cover1, cover2, h, sigmaSa, sigmaCa, n).Area;
}

int DoubleRebarBendingStress(double M, double AsC, double As, double dC, double c, double n,
                             double b, double h, double& sigmaC, double& sigmaS, double& x) {
  if (As < 0.0001 || !(b > 0.0)) return -1;
  const double d = h - c;
  const double p = n * (AsC + As) / b;
  const double q = 2.0 * n * (AsC * dC + As * d) / b;
  const double xx = -p + std::sqrt(p * p + q);
  const double I = b * xx * xx * xx / 3.0 + n * AsC * (xx - dC) * (xx - dC) + n * As * (d - xx) * (d - xx);
  M *= 100000.0;
  sigmaC = M * xx / I;
  sigmaS = n * M * (d - xx) / I;
  x = xx;
  return 0;
}

int DoubleRebarEccentricStress(double /*M*/, double N, double AsC, double As, double dC,
                               double c, double n, double b, double h, double& sigmaC,
                               double& sigmaS, double& x, double e) {
  if (As < 0.0001 || !(b > 0.0)) return -1;
  const double d = h - c;
  const double force = 1000.0 * N;
  e = std::fabs(e);
  double sc = sigmaC, ss = sigmaS, xx = x, far = 0.0;
  switch (EccentricStresses(force, e, AsC, dC, As, d, n, b, h, d, sc, ss, xx, far)) {
    case kCracked:
      sigmaC = sc;
      sigmaS = ss;
      x = xx;
      return 0;
    case kBarsOnly:
      sigmaS = ss;
      return 0;
    case kWholeSection:
      sigmaC = sc;
      sigmaS = ss;
      x = h;
      return 0;
    case kNotCarried:
    case kNoEquilibrium:
      return -2;
  }
  return -2;
}

double WeightedMeanDepth(int count, const double* areas, const double* covers, double h) {
  count = std::clamp(count, 0, kMaxBarLayers);
  double sumArea = 0.0, sumMoment = 0.0;
  for (int i = 0; i < count; ++i) {
    sumArea += areas[i];
    sumMoment += areas[i] * (h - covers[i]);
  }
  return kernel::SafeDivide(sumMoment, sumArea);
}

void BarGroupCentroids(int count, const double* areas, const double* covers, double h,
                       double& A, double& d, double& c) {
  count = std::clamp(count, 0, kMaxBarLayers);
  A = 0.0;
  for (int i = 0; i < count; ++i) A += areas[i];
  d = WeightedMeanDepth(count, areas, covers, h);
  c = std::fabs(d) < 1e-10 ? 0.0 : h - d;
}

int SectionStressesMN(double M, double N, double S, double b, double h, double n, int count1,
                      const double* areas1, const double* covers1, int count2,
                      const double* areas2, const double* covers2, int centroidOption,
                      int depthOption, SectionStressResult& result, int singleRebar) {
  (void)centroidOption;  // the transformed section's own centroid serves every option
  result = SectionStressResult{};
  if (singleRebar != 0) count1 = 0;
  count1 = std::clamp(count1, 0, kMaxBarLayers);
  count2 = std::clamp(count2, 0, kMaxBarLayers);
  double A1, d1, c1, A2, d2, c2;
  BarGroupCentroids(count1, areas1, covers1, h, A1, d1, c1);
  BarGroupCentroids(count2, areas2, covers2, h, A2, d2, c2);
  result.CompressionDepth = d1;
  result.TensionDepth = d2;
  result.ShearStress = kernel::SafeDivide(S, b * std::max(d1, d2));
  if (!(b > 0.0) || !(h > 0.0)) {
    result.Status = kSectionNoTensionBars;
    return result.Status;
  }

  const double outer = (c2 < 1e-10 || count2 < 1) ? 0.0 : covers2[0];
  const double d = h - c2;
  const double ds = depthOption == 1 ? d : h - outer;
  M = std::fabs(M);

  if (std::fabs(N) < 1e-10) {
    if (M <= 1e-10) return result.Status;
    if (A2 < 1e-10) {
      result.Status = kSectionNoTensionBars;
      return result.Status;
    }
    const double u = n * (A1 + A2) / b;
    const double x = -u + std::sqrt(u * u + 2.0 * n * (A1 * c1 + A2 * d) / b);
    const double I = b * x * x * x / 3.0 + n * A1 * (x - c1) * (x - c1) + n * A2 * (d - x) * (d - x);
    result.ConcreteStress = x * M / I;
    result.SteelStress = n * M * (ds - x) / I;
    result.NeutralAxis = x;
    return result.Status;
  }

  const double e = std::fabs(M / N);
  if (A2 < 1e-10 && N < 0.0) {
    result.Status = kSectionNoTensionBars;
    return result.Status;
  }
  double sigmaC = 0.0, sigmaS = 0.0, x = 0.0, far = 0.0;
  switch (EccentricStresses(N, e, A1, c1, A2, d, n, b, h, ds, sigmaC, sigmaS, x, far)) {
    case kCracked:
      if (A2 < 1e-10) {
        // The whole section would put this face in tension: cracked concrete without bars
        // there is no reinforced-concrete section, however small its compressive stress.
        result.Status = kSectionNoTensionBars;
        return result.Status;
      }
      result.ConcreteStress = sigmaC;
      result.SteelStress = sigmaS;
      result.NeutralAxis = x;
      break;
    case kBarsOnly:
      result.SteelStress = sigmaS;
      break;
    case kWholeSection:
      // Concrete takes no tension: only a compressive force leaves the whole section
      // effective. NeutralAxis stays 0.
      result.ConcreteStress = sigmaC;
      result.FarFaceStress = far;
      result.SteelStress = sigmaS;
      break;
    case kNotCarried:
      result.Status = kSectionTensionNotCarried;
      break;
    case kNoEquilibrium:
      result.Status = kSectionNoTensionBars;
      break;
  }
  return result.Status;
}

}  // namespace vek
