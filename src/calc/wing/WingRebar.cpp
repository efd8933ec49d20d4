#include "calc/wing/WingRebar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/design/KernelMath.h"
#include "calc/design/MinMaxRebar.h"
#include "calc/design/RebarAutoArrange.h"
#include "calc/design/SectionStress.h"
#include "calc/design/ShearStress.h"
#include "calc/wing/WingResults.h"
#include "calc/wing/WingSections.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/ResultPredicates.h"

namespace vek {

namespace {

// Section data of wing i in cm and its allowables (times the unit factor).
struct WingSectionData {
  double h, c1, c2;
  double sigmaSa, sigmaCa, sigmaSaWind, n;
};

WingSectionData SectionData(int i, int nexco) {
  const double* d = DimWing[i].Dim;
  const double F = WingUnitFactor();
  WingSectionData s{};
  s.h = d[WingT] * 100.0;
  s.c1 = d[WingCoverBack] * 100.0;
  s.c2 = nexco ? d[WingCoverFront] * 100.0 : s.c1;
  s.sigmaSa = WingAllow.Value[WingSigmaSa] * F;
  s.sigmaCa = WingAllow.Value[WingSigmaCa] * F;
  s.sigmaSaWind = WingAllow.Value[WingSigmaSaWind] * F;
  s.n = WingAllow.Value[WingModularRatio];
  return s;
}

constexpr double kMomentZero = 1e-6;  // below this a section carries no moment

// The bars of one record's check under M: the tension bars As at cover c on the face M puts in
// tension, and, under NEXCO, the other face's bars AsC at dC (from the compressed face), which
// the check counts as compression bars (none elsewhere).
struct CheckFaces {
  double As, c, AsC, dC;
};

CheckFaces FacesOf(const WingRebarSection& rec, double M, const WingSectionData& s, int nexco) {
  const double back = BarSetArea(rec.BarDia1, rec.BarPitch1);
  if (!nexco) return {back, s.c1, 0.0, 0.0};
  const double front = BarSetArea(rec.BarDia2, rec.BarPitch2);
  if (WingFrontInTension(nexco, M)) return {front, s.c2, back, s.c1};
  return {back, s.c1, front, s.c2};
}

// The bending stresses of the wing's check with tension area As on the faces f: the cracked
// section 100 cm wide and h thick under |M| (the record's own bars, or a trial area).
// Returns -1 (outputs untouched) when As < 0.0001.
int BendingStresses(double M, const CheckFaces& f, double As, const WingSectionData& s,
                    double& sigmaC, double& sigmaS, double& x) {
  return DoubleRebarBendingStress(std::fabs(M), f.AsC, As, f.dC, f.c, s.n, 100.0, s.h, sigmaC, sigmaS, x);
}

// Bending stress and shear stress of one record under M and S with its bars on the face in
// tension.  Returns 1 when the moment found no tension bars (stresses left as they are).
int CheckRecord(WingRebarSection& rec, double M, double S, const WingSectionData& s,
                int nexco, int shearFactors) {
  const CheckFaces f = FacesOf(rec, M, s, nexco);
  int missing = 0;
  if (f.As >= 0.0001) {
    BendingStresses(M, f, f.As, s, rec.ConcreteStress, rec.SteelStress, rec.NeutralAxis);
  } else if (std::fabs(M) > kMomentZero) {
    missing = 1;
  }
  rec.ShearStress = SafeDivide(std::fabs(S), s.h - f.c) * 10.0;
  if (shearFactors) SetWingShearFactors(f.As, (s.h - f.c) * 0.01, 100.0, rec);
  return missing;
}

// The balanced area (cm^2 per metre) of the face in tension of a check on the faces f.
double FacesBalancedArea(const CheckFaces& f, const WingSectionData& s) {
  return WingBalancedArea(s.h - f.c, f.dC, f.AsC);
}

// The balanced area (cm^2 per metre) of the corner of wing i: its singly reinforced diagonal
// section, the bars at the haunch cover.
double CornerBalancedArea(int i) {
  return WingBalancedArea((WingCornerRebarUsed[i].Height - DimWing[i].Dim[WingHaunchCover]) * 100.0, 0.0, 0.0);
}

// The corner of wing i, case k: a singly reinforced section of the diagonal's height, its bars
// As at the haunch cover, under |Moment[k]|.  Returns -1 (outputs untouched) when
// As < 0.0001.
int CornerBendingStresses(int i, int k, double As, double& sigmaC, double& sigmaS, double& x) {
  const WingCornerRebar& corner = WingCornerRebarUsed[i];
  const double dc = DimWing[i].Dim[WingHaunchCover] * 100.0;
  return DoubleRebarBendingStress(std::fabs(corner.Moment[k]), 0.0, As, 0.0, dc, WingAllow.Value[WingModularRatio],
                                  100.0, corner.Height * 100.0, sigmaC, sigmaS, x);
}

// Verdicts of a trial arrangement, best last.
enum WingBarGrade : int {
  kWingBarFails = 0,        // a bending stress above its allowable
  kWingBarBendingOnly = 1,  // the bending stresses pass, the shear stress does not
  kWingBarPasses = 2,       // every stress of the section's check passes
};

// One arrangement of the wing bar table: diameter (mm), the spacing as stored (mm, or bars
// per metre under the number-of-bars input) and its area (cm^2 per m).
struct WingTableBar {
  int Dia;
  int Spacing;
  double Area;
};
// Spacings from at most 999 mm down in steps of 25 mm, every diameter of the bar table.
constexpr int kWingTableMax = kRebarSizes * 41;

// The wing walls' bar table in the order it was walked: spacings from the first (125 mm, or
// the given spacing of "指定する") down in steps of 25 mm, at each spacing the diameters from
// the first (D13, or the given one) up to D51; only the arrangements that can be placed
// (IsPlaceableLayer).  Returns the count written to out.
int WingBarTable(WingTableBar (&out)[kWingTableMax]) {
  int first = RebarSizeIndex(13);
  int s = 125;
  if (RebarArrange.AutoSpec != 0) {
    first = RebarSizeIndex(RebarArrange.AutoDia);
    s = static_cast<int>(RebarArrange.AutoPitch);
  }
  int n = 0;
  for (; s > 0 && n < kWingTableMax; s -= 25) {
    const int c = RebarArrange.InputMethod == 0 ? s : static_cast<int>(SafeDivide(1000.0, s));
    for (int k = std::max(first, 0); k < kRebarSizes && n < kWingTableMax; ++k) {
      const int d = RebarSizeAt(k);
      if (!IsPlaceableLayer(d, c, 0, 0)) continue;
      out[n++] = {d, WingStoredSpacing(s), RebarArea(d, c)};
    }
  }
  return n;
}

// The lightest arrangement of the table (least area; of equal areas the first walked) within cap
// (the section's balanced area, cm^2 per metre: more tension steel is never chosen, whatever it
// passes) that grade passes (kWingBarPasses) goes into dia and spacing, and 0 is returned.
// Where none passes, -2, with the lightest within cap whose bending stresses pass (the shear
// stress fails whatever the bars), else the arrangement of largest area within cap, whose
// stresses then show the section short; where cap lies below every arrangement, the lightest
// of the table (a section is never left without bars; dia = spacing = 0 when no arrangement
// can be placed).
template <class Grade>
int ChooseLightestWingBar(int& dia, int& spacing, double cap, Grade grade) {
  WingTableBar table[kWingTableMax];
  const int n = WingBarTable(table);
  int order[kWingTableMax];
  for (int k = 0; k < n; ++k) order[k] = k;
  std::sort(order, order + n, [&](int a, int b) {
    return table[a].Area < table[b].Area || (table[a].Area == table[b].Area && a < b);
  });
  int bendingOnly = -1, largest = n > 0 ? order[0] : -1;
  for (int k = 0; k < n; ++k) {
    const int t = order[k];
    if (table[t].Area > cap) break;
    const int verdict = grade(table[t]);
    if (verdict == kWingBarPasses) {
      dia = table[t].Dia;
      spacing = table[t].Spacing;
      return 0;
    }
    if (verdict == kWingBarBendingOnly && bendingOnly < 0) bendingOnly = t;
    if (table[t].Area > table[largest].Area) largest = t;
  }
  const int kept = bendingOnly >= 0 ? bendingOnly : largest;
  dia = kept >= 0 ? table[kept].Dia : 0;
  spacing = kept >= 0 ? table[kept].Spacing : 0;
  return -2;
}

// The bars of a record once its tension-face bar is chosen: the face a negative moment puts in
// tension is the front face under NEXCO; NEXCO records carry D16 at 300 mm on the other face.
void PlaceWingRecordBars(WingRebarSection& rec, double moment, int nexco, int dia, int spacing) {
  if (WingFrontInTension(nexco, moment) && std::fabs(rec.RequiredArea) >= 1e-10) {
    rec.BarDia2 = dia;
    rec.BarPitch2 = spacing;
    rec.BarDia1 = 16;
    rec.BarPitch1 = WingStoredSpacing(300);
    return;
  }
  rec.BarDia1 = dia;
  rec.BarPitch1 = spacing;
  if (nexco) {
    rec.BarDia2 = 16;
    rec.BarPitch2 = WingStoredSpacing(300);
  }
}

// The verdict's stresses are in N/mm^2 in SI (the calculation's N/cm^2 times 0.01, as the driver
// turns them after the run), in kgf/cm^2 otherwise.
double VerdictScale() { return GetUnitSystem() == UnitsSI ? 0.01 : 1.0; }

// What the check of one wing section record holds its bars to: the forces of its case, the
// section, the stress routine of the wing method and the allowables of the verdict
// (WingSectionAllowables of the case kind: 0 normal, 1 wind or collision, 2 arbitrary load).
struct SectionTrial {
  double M, S;
  WingSectionData Section;
  int Nexco, ShearFactors;
  double SigmaCa, SigmaSa, TauA;
};

SectionTrial SectionTrialOf(int i, int additional, double M, double S, int nexco) {
  SectionTrial t{};
  t.M = M;
  t.S = S;
  t.Section = SectionData(i, nexco);
  t.Nexco = nexco;
  t.ShearFactors = nexco || GetDesignStandard(1) == StandardH21 ? 1 : 0;
  const int kind = !additional ? 0 : nexco && (WingCond[i].OtherLoad == 1 || WingCond[i].OtherLoad == 3) ? 1 : 2;
  WingSectionAllowables(i, kind, t.SigmaCa, t.SigmaSa, t.TauA);
  return t;
}

// The section's check with one arrangement of the table on its face in tension (the other
// face as the automatic design leaves it), judged as the results tree judges the record.
int GradeSectionBars(const SectionTrial& t, const WingRebarSection& rec, const WingTableBar& bar) {
  WingRebarSection r = rec;
  r.Ce = r.Cpt = 0.0;
  PlaceWingRecordBars(r, t.M, t.Nexco, bar.Dia, bar.Spacing);
  CheckRecord(r, t.M, t.S, t.Section, t.Nexco, t.ShearFactors);
  if (WingBendingExcess(r.ConcreteStress, r.SteelStress, t.SigmaCa, t.SigmaSa) > 0.0) return kWingBarFails;
  const double tauA = r.Ce > 1e-5 ? t.TauA * r.Ce * r.Cpt : t.TauA;
  return r.ShearStress * VerdictScale() > tauA ? kWingBarBendingOnly : kWingBarPasses;
}

// The required area of record rec (section j of wing i, normal case or additional) with the
// bars of its other face as they stand, by the stresses of CheckRecord and the allowables of
// its verdict, within the balanced area of its face in tension (WingRequiredArea).  Records
// that ask for no bars (RequiredArea 0) keep it.
void SetCheckedRequiredArea(int i, int j, int additional, int nexco) {
  WingRebarSection& rec = additional ? WingRebarUsedAdd[i][j] : WingRebarUsed[i][j];
  int& marked = WingCalcFlags.NeedsCompressionBars[i][j][additional ? 1 : 0];
  marked = 0;
  const WingForceRecord& f = WingForceResult[i][j];
  const double M = additional ? f.MAdd : f.M;
  if (std::fabs(rec.RequiredArea) < 1e-10 || std::fabs(M) <= kMomentZero) return;
  const SectionTrial t = SectionTrialOf(i, additional, M, additional ? f.SAdd : f.S, nexco);
  const CheckFaces faces = FacesOf(rec, M, t.Section, nexco);
  bool needsCompressionBars = false;
  rec.RequiredArea = WingRequiredArea(
      [&](double As, double& sigmaC, double& sigmaS) {
        double x = 0.0;
        return BendingStresses(M, faces, As, t.Section, sigmaC, sigmaS, x);
      },
      t.SigmaCa, t.SigmaSa, rec.RequiredArea, FacesBalancedArea(faces, t.Section), needsCompressionBars);
  marked = needsCompressionBars ? 1 : 0;
}

// The same for case k of the corner of wing i (its singly reinforced diagonal section, within
// its balanced area).
void SetCheckedCornerRequiredArea(int i, int k) {
  WingCornerRebar& corner = WingCornerRebarUsed[i];
  int& marked = WingCalcFlags.CornerNeedsCompressionBars[i][k];
  marked = 0;
  if (std::fabs(corner.RequiredArea[k]) < 1e-10 || std::fabs(corner.Moment[k]) <= kMomentZero) return;
  double sigmaCa = 0.0, sigmaSa = 0.0;
  WingCaseAllowables(i, k, sigmaCa, sigmaSa);
  bool needsCompressionBars = false;
  corner.RequiredArea[k] = WingRequiredArea(
      [&](double As, double& sigmaC, double& sigmaS) {
        double x = 0.0;
        return CornerBendingStresses(i, k, As, sigmaC, sigmaS, x);
      },
      sigmaCa, sigmaSa, corner.RequiredArea[k], CornerBalancedArea(i), needsCompressionBars);
  marked = needsCompressionBars ? 1 : 0;
}

}  // namespace

int WingStoredSpacing(int s) {
  if (RebarArrange.InputMethod == 0) return s;
  return static_cast<int>(SafeDivide(1000.0, s));
}

int ChooseWingBar(double required, int& dia, int& spacing) {
  if (std::fabs(required) < 1e-10) return 0;
  constexpr double kNoCap = std::numeric_limits<double>::infinity();
  return ChooseLightestWingBar(dia, spacing, kNoCap, [required](const WingTableBar& bar) {
    return bar.Area > required ? kWingBarPasses : kWingBarFails;
  });
}

void ChooseWingRecordBars(WingRebarSection& rec, double moment, int nexco) {
  // Without a requirement nothing is chosen and the back-face bars stay as they are.
  if (std::fabs(rec.RequiredArea) < 1e-10) {
    if (nexco) PlaceWingRecordBars(rec, moment, nexco, rec.BarDia1, rec.BarPitch1);
    return;
  }
  int dia = 0, spacing = 0;
  ChooseWingBar(rec.RequiredArea, dia, spacing);
  PlaceWingRecordBars(rec, moment, nexco, dia, spacing);
}

void ChooseWingSectionBars(int i, int j, int additional) {
  if (i < 0 || i >= kWingCount || j < 0 || j >= kWingSectionMax) return;
  WingRebarSection& rec = additional ? WingRebarUsedAdd[i][j] : WingRebarUsed[i][j];
  const int nexco = IsNexcoWingMethod();
  const WingForceRecord& f = WingForceResult[i][j];
  const double M = additional ? f.MAdd : f.M;
  if (std::fabs(rec.RequiredArea) < 1e-10) {
    if (nexco) PlaceWingRecordBars(rec, M, nexco, rec.BarDia1, rec.BarPitch1);
    return;
  }
  const SectionTrial trial = SectionTrialOf(i, additional, M, additional ? f.SAdd : f.S, nexco);
  // The balanced area of the face in tension, the other face as the choice leaves it.
  WingRebarSection placed = rec;
  PlaceWingRecordBars(placed, M, nexco, 0, 0);
  const double cap = FacesBalancedArea(FacesOf(placed, M, trial.Section, nexco), trial.Section);
  int dia = 0, spacing = 0;
  ChooseLightestWingBar(dia, spacing, cap, [&](const WingTableBar& bar) { return GradeSectionBars(trial, rec, bar); });
  PlaceWingRecordBars(rec, M, nexco, dia, spacing);
}

void ChooseWingCornerBars(int i, int k) {
  if (i < 0 || i >= kWingCount || k < 0 || k > 1) return;
  WingCornerRebar& corner = WingCornerRebarUsed[i];
  if (std::fabs(corner.RequiredArea[k]) < 1e-10) return;
  // The corner's stresses are computed under the NEXCO method with the corner check only;
  // elsewhere its bar meets the bare requirement.
  if (!IsNexcoWingMethod() || WingCond[i].CornerCheck == 0) {
    ChooseWingBar(corner.RequiredArea[k], corner.CornerBarDia[k], corner.CornerBarPitch[k]);
    return;
  }
  double sigmaCa = 0.0, sigmaSa = 0.0;
  WingCaseAllowables(i, k, sigmaCa, sigmaSa);
  const double cap = CornerBalancedArea(i);
  ChooseLightestWingBar(corner.CornerBarDia[k], corner.CornerBarPitch[k], cap, [&](const WingTableBar& bar) {
    double sc = 0.0, ss = 0.0, x = 0.0;
    CornerBendingStresses(i, k, bar.Area, sc, ss, x);
    return WingBendingExcess(sc, ss, sigmaCa, sigmaSa) > 0.0 ? kWingBarFails : kWingBarPasses;
  });
}

void ComputeWingRequiredRebar() {
  const int nexco = IsNexcoWingMethod();
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    const WingSectionData s = SectionData(i, nexco);
    const double beta = WingSection[i].Beta;
    const WingForceRecord* f = WingForceResult[i];
    const int count = WingSectionCount(i);
    for (int j = 0; j < count; ++j) {
      WingRebarUsed[i][j].RequiredArea =
          RequiredRebarArea(-f[j].M, 0, s.c1, s.c2, s.h, s.sigmaSa, s.sigmaCa, s.n);
      WingRebarUsedAdd[i][j].RequiredArea = RequiredRebarArea(
          -f[j].MAdd, 0, s.c1, s.c2, s.h, beta * s.sigmaSa, beta * s.sigmaCa, s.n);
    }
    if (!nexco) continue;
    const int kind = WingCond[i].OtherLoad;
    const bool wind = kind == 1 || kind == 3;
    const double alpha = WingWind[i].Alpha;
    if (wind) {
      for (int e = 0; e < 4; ++e) {
        // The negative direction with a positive moment is covered by the normal case: its
        // required area 0 leaves the entry unchecked (IsWingEntryChecked).
        WingRebarUsedAdd[i][e].RequiredArea =
            e % 2 == 1 && f[e].MAdd > 0.0
                ? 0.0
                : RequiredRebarArea(-f[e].MAdd, 0, s.c1, s.c2, s.h, alpha * s.sigmaSaWind,
                                    alpha * s.sigmaCa, s.n);
      }
    }
    if (WingCond[i].CornerCheck != 0) {
      WingCornerRebar& corner = WingCornerRebarUsed[i];
      const double dc = DimWing[i].Dim[WingHaunchCover] * 100.0;
      // Case 0 carries the earth pressure and live load only: it keeps the normal
      // allowables even when the wing carries posts; case 1 takes the raised ones of its load.
      for (int k = 0; k < 2; ++k) {
        const double factor = k == 0 ? 1.0 : wind ? alpha : beta;
        const double sa = k == 1 && wind ? s.sigmaSaWind : s.sigmaSa;
        corner.RequiredArea[k] = RequiredRebarArea(-corner.Moment[k], 0, dc, dc,
                                                   corner.Height * 100.0, factor * sa,
                                                   factor * s.sigmaCa, s.n);
      }
    }
  }
}

double WingRequiredArea(const std::function<int(double, double&, double&)>& stresses, double sigmaCa,
                        double sigmaSa, double formula, double limit, bool& needsCompressionBars) {
  const auto excess = [&](bool steelOnly) {
    return [&, steelOnly](double As) {
      double sigmaC = 0.0, sigmaS = 0.0;
      if (stresses(As, sigmaC, sigmaS) != 0) return std::numeric_limits<double>::infinity();
      return WingBendingExcess(steelOnly ? 0.0 : sigmaC, sigmaS, sigmaCa, sigmaSa);
    };
  };
  const double need = WingCheckNeed(excess(false), formula, limit);
  needsCompressionBars = !std::isfinite(need);
  if (!needsCompressionBars) return need;
  const double steel = WingCheckNeed(excess(true), formula);
  return std::isfinite(steel) ? steel : formula;
}

double WingBalancedArea(double d, double dC, double AsC, double N) {
  constexpr double kNone = std::numeric_limits<double>::infinity();
  const double sigmaCk = WingAllow.Value[WingSigmaCk];
  if (!(sigmaCk > 0.0)) return kNone;
  const BalancedRebar b = BalancedRebarArea(N, d * 10.0, dC * 10.0, 1.0, AsC * 100.0, sigmaCk, AllowStress.SigSy,
                                            AllowStress.Es, GetUnitSystem());
  return b.Computed && std::isfinite(b.Asb) ? b.Asb / 100.0 : kNone;
}

double WingBendingExcess(double sigmaC, double sigmaS, double sigmaCa, double sigmaSa) {
  const double g = VerdictScale();
  const double c = sigmaC * g, st = sigmaS * g;
  const auto ratio = [](double v, double allow) {
    return allow > 0.0 ? v / allow : v > allow ? std::numeric_limits<double>::infinity() : 0.0;
  };
  const double excess = std::max(ratio(c, sigmaCa), ratio(st, sigmaSa)) - 1.0;
  // The verdict's own comparison decides the side; the ratio only tells how far.
  if (c > sigmaCa || st > sigmaSa) return std::max(excess, 1e-12);
  return std::min(excess, 0.0);
}

double WingCheckNeed(const std::function<double(double)>& excess, double hint, double limit) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  limit = std::min(limit, kWingNeedLimit);
  if (!(limit >= 0.01)) return kInfinity;
  // A bracket lo < hi of areas where the check fails at lo and passes at hi; lo = 0 stands
  // for no bars, which never pass (its excess has no ratio).
  double lo = 0.0, hi = 0.0, fLo = kInfinity, fHi = 0.0;
  const double start = std::min(hint > 0.01 ? hint : 1.0, limit);
  const double fStart = excess(start);
  if (fStart <= 0.0) {
    // The answer usually lies a little below the section formula's area; the step down
    // widens until the check fails.
    hi = start;
    fHi = fStart;
    for (double step = 0.03;; step = std::min(0.5, 4.0 * step)) {
      const double below = hi * (1.0 - step);
      if (below < 0.005) break;
      const double fBelow = excess(below);
      if (fBelow > 0.0) {
        lo = below;
        fLo = fBelow;
        break;
      }
      hi = below;
      fHi = fBelow;
    }
  } else {
    lo = start;
    fLo = fStart;
    for (double factor = 1.05;; factor = 1.5) {
      if (lo >= limit) return kInfinity;
      hi = std::min(factor * lo, limit);
      fHi = excess(hi);
      if (fHi <= 0.0) break;
      lo = hi;
      fLo = fHi;
    }
  }
  // Narrowed to a bracket well within the hundredth (halving only after many steps).
  kernel::NarrowToPassing(lo, hi, fLo, fHi, excess, 0.004, kInfinity, 60);
  // Settled on the hundredth by the check itself: the least whole hundredth that passes.
  long cents = std::max(1L, static_cast<long>(std::ceil(hi * 100.0 - 1e-9)));
  for (int n = 0; n < 100 && excess(cents / 100.0) > 0.0; ++n) ++cents;
  for (int n = 0; n < 100 && cents > 1 && excess((cents - 1) / 100.0) <= 0.0; ++n) --cents;
  return cents / 100.0;
}

void ComputeWingCheckedRequiredRebar() {
  const int nexco = IsNexcoWingMethod();
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    for (int j = 0; j < kWingSectionMax; ++j)
      for (int additional = 0; additional < 2; ++additional) SetCheckedRequiredArea(i, j, additional, nexco);
    // The corner is checked under the NEXCO method with the corner check, its second case
    // only where the wing carries another load (as NexcoWingStresses computes it).
    if (!nexco || WingCond[i].CornerCheck == 0) continue;
    for (int k = 0; k < (WingCond[i].OtherLoad != 0 ? 2 : 1); ++k) SetCheckedCornerRequiredArea(i, k);
  }
}

void ChooseWingBarsAll() {
  const int nexco = IsNexcoWingMethod();
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    for (int j = 0; j < kWingSectionMax; ++j) {
      ChooseWingSectionBars(i, j, 0);
      ChooseWingSectionBars(i, j, 1);
    }
    if (nexco || WingCond[i].CornerCheck != 0)
      for (int k = 0; k < 2; ++k) ChooseWingCornerBars(i, k);
  }
}

void SetWingShearFactors(double As, double d, double b, WingRebarSection& rec) {
  rec.Ce = ShearDepthFactor(d);
  rec.Cpt = ShearRebarRatioFactor(SafeDivide(As, d * b));
}

void GuidelineWingStresses() {
  const int factors = GetDesignStandard(1) == StandardH21 ? 1 : 0;
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    const WingSectionData s = SectionData(i, 0);
    const int count = WingSectionCount(i);
    for (int j = 0; j < count; ++j) {
      const WingForceRecord& f = WingForceResult[i][j];
      WingCalcFlags.NoBars[i][j][0] = CheckRecord(WingRebarUsed[i][j], f.M, f.S, s, 0, factors);
      // The additional case counts as unchecked only when an arbitrary force is entered.
      const int missing = CheckRecord(WingRebarUsedAdd[i][j], f.MAdd, f.SAdd, s, 0, factors);
      const bool arbitrary = std::fabs(WingSection[i].ArbMoment[j]) > kMomentZero ||
                             std::fabs(WingSection[i].ArbShear[j]) > kMomentZero;
      WingCalcFlags.NoBars[i][j][1] = missing && arbitrary ? 1 : 0;
    }
  }
}

void NexcoWingStresses() {
  for (int i = 0; i < kWingCount; ++i) {
    if (!WingExists(i)) continue;
    const WingSectionData s = SectionData(i, 1);
    const int kind = WingCond[i].OtherLoad;
    const int count = WingSectionCount(i);
    for (int j = 0; j < count; ++j) {
      const WingForceRecord& f = WingForceResult[i][j];
      WingCalcFlags.NoBars[i][j][0] = CheckRecord(WingRebarUsed[i][j], f.M, f.S, s, 1, 1);
      if (kind != 1 && kind != 3)
        WingCalcFlags.NoBars[i][j][1] = CheckRecord(WingRebarUsedAdd[i][j], f.MAdd, f.SAdd, s, 1, 1);
    }
    if (kind == 1 || kind == 3) {
      for (int e = 0; e < 4; ++e) {
        WingRebarSection& rec = WingRebarUsedAdd[i][e];
        if (!IsWingEntryChecked(i, 1, e)) continue;
        const WingForceRecord& f = WingForceResult[i][e];
        WingCalcFlags.NoBars[i][e][1] = CheckRecord(rec, f.MAdd, f.SAdd, s, 1, 1);
      }
    }
    if (WingCond[i].CornerCheck != 0) {
      WingCornerRebar& corner = WingCornerRebarUsed[i];
      for (int k = 0; k < (kind != 0 ? 2 : 1); ++k) {
        const double As = BarSetArea(corner.CornerBarDia[k], corner.CornerBarPitch[k]);
        double x = 0.0;
        if (As >= 0.0001) {
          CornerBendingStresses(i, k, As, corner.ConcreteStress[k], corner.SteelStress[k], x);
        } else if (std::fabs(corner.Moment[k]) > kMomentZero) {
          WingCalcFlags.CornerNoBars[i][k] = 1;
        }
      }
    }
  }
}

}  // namespace vek
