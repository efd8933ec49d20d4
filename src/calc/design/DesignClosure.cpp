#include "calc/design/DesignClosure.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/design/BendAllCases.h"
#include "calc/design/MinMaxRebarCheck.h"
#include "calc/design/RebarAutoArrange.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"

namespace vek {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// No layer of a 1 m strip takes more: the search for a need stops here.
constexpr double kSearchLimit = 5000.0;
// Rounds of the closing loop; each round steps every failing choice by at least one
// arrangement, so the loop ends long before on any real table.
constexpr int kMaxRounds = 60;

// Total area and centroid cover (cm, from its own face) of a bar group of a bend section.
void GroupCentroid(int count, const double areas[2], const double covers[2], double& area, double& cover) {
  area = 0.0;
  double moment = 0.0;
  for (int k = 0; k < std::clamp(count, 0, 2); ++k) {
    area += areas[k];
    moment += areas[k] * covers[k];
  }
  cover = area > 1e-10 ? moment / area : covers[0];
}

double BalancedOfSection(const CheckSection& r, const BendSection& b) {
  double At, ct, Ac, cc;
  GroupCentroid(b.TensionCount, b.TensionAreas, b.TensionCovers, At, ct);
  GroupCentroid(b.CompressionCount, b.CompressionAreas, b.CompressionCovers, Ac, cc);
  const double d = b.H - ct;
  const double byCheck = SectionBalancedArea(MaxRebarAxialForce(r), d, cc, Ac);
  const double byDesign =
      SectionBalancedArea(r.DesignAxialForce * CaseIncreaseFactor(r.DesignCase), d, cc, Ac);
  return std::min(byCheck, byDesign);
}

// The main record a pointer names, as a reference of the bending check.
bool RefOf(const CheckSection* r, BendRef& ref) {
  const auto in = [r](const CheckSection* a, int n) { return r >= a && r < a + n; };
  if (in(CheckCornerOut, kEndSections)) ref = {BendKind::End, static_cast<int>(r - CheckCornerOut), true};
  else if (in(CheckCornerIn, kEndSections)) ref = {BendKind::End, static_cast<int>(r - CheckCornerIn), false};
  else if (in(CheckSpanOut, kSpanSections)) ref = {BendKind::Span, static_cast<int>(r - CheckSpanOut), true};
  else if (in(CheckSpanIn, kSpanSections)) ref = {BendKind::Span, static_cast<int>(r - CheckSpanIn), false};
  else if (in(CheckExtra, kExtraPositions)) ref = {BendKind::Diagonal, static_cast<int>(r - CheckExtra), true};
  else return false;
  return true;
}

// The layer-1 bars of every record of a group set to `choice` for the life of the object
// (to judge a candidate), and put back after.
class TrialBars {
 public:
  TrialBars(const BarGroup& g, const BarChoice& choice) : group_(g) {
    for (int k = 0; k < g.Count; ++k) {
      CheckSection& r = *g.Records[k];
      for (int p = 0; p < 2; ++p) {
        saved_[k][p] = r.BarDia[p];
        saved_[k][2 + p] = r.BarPitch[p];
        r.BarDia[p] = choice.Dia[p];
        r.BarPitch[p] = choice.Pitch[p];
      }
    }
  }
  ~TrialBars() {
    for (int k = 0; k < group_.Count; ++k) {
      CheckSection& r = *group_.Records[k];
      for (int p = 0; p < 2; ++p) {
        r.BarDia[p] = saved_[k][p];
        r.BarPitch[p] = saved_[k][2 + p];
      }
    }
  }
  TrialBars(const TrialBars&) = delete;
  TrialBars& operator=(const TrialBars&) = delete;

 private:
  const BarGroup& group_;
  int saved_[3][4];
};

// The most layer-1 area a group may take with the candidate's diameter: the smallest over
// its loaded records of the balanced area less the record's layer 2.
double GroupCap(const BarGroup& g, const BarChoice& choice) {
  const CheckRecordSet rs = MainCheckRecords();
  TrialBars trial(g, choice);
  double cap = kInfinity;
  for (int k = 0; k < g.Count; ++k) {
    BendRef ref{};
    if (!RefOf(g.Records[k], ref) || !BendFaceLoaded(rs, ref)) continue;
    cap = std::min(cap, BendBalancedArea(rs, ref) - Layer2RebarArea(*g.Records[k]));
  }
  return cap;
}

void WriteGroup(const BarGroup& g, const BarChoice& b) {
  for (int k = 0; k < g.Count; ++k) {
    CheckSection& r = *g.Records[k];
    for (int p = 0; p < 2; ++p) {
      r.BarDia[p] = b.Dia[p];
      r.BarPitch[p] = b.Pitch[p];
    }
  }
  g.Records[0]->AutoArea = Layer1RebarArea(*g.Records[0]);
}

// The checks of one round on the main records.
void RunChecks(bool first) {
  CheckBendStresses();
  if (optD.BendAllCases) {
    if (first) CheckBendAllCombinations();
    else RecheckBendAllCombinations();
  }
  CheckMinRebar();
}

// The minimum-rebar check, where it is made, fails at the position of the record (both faces
// of an end or mid-span section are one position; a diagonal has none).
bool MinRebarFailsAt(const CheckSection& r) {
  const int method = DesignCond.MinRebarCheck;
  BendRef ref{};
  if ((method != 1 && method != 2) || !RefOf(&r, ref)) return false;
  const int i = ref.Index;
  switch (ref.Kind) {
    case BendKind::End: return IsMinRebarPositionOk(CheckCornerOut[i], CheckCornerIn[i], method) == 0;
    case BendKind::Span: return IsMinRebarPositionOk(CheckSpanIn[i], CheckSpanOut[i], method) == 0;
    default: return false;
  }
}

// The record fails a check: bending, or the minimum rebar of its position.
bool RecordFails(const CheckSection& r) { return BendRecordNg(r) || MinRebarFailsAt(r); }

// What group g must exceed to pass: the largest layer-1 need of its records that fail the
// bending check; its own area where only a rule without a need (the minimum rebar) fails; -1
// when nothing fails; infinity when some check cannot pass at any area.
double GroupThreshold(const BarGroup& g) {
  const CheckRecordSet rs = MainCheckRecords();
  const double current = Layer1RebarArea(*g.Records[0]);
  double threshold = -1.0;
  for (int k = 0; k < g.Count; ++k) {
    const CheckSection& r = *g.Records[k];
    BendRef ref{};
    if (BendRecordNg(r) && RefOf(&r, ref)) {
      const FaceNeed n = BendCheckNeed(rs, ref, Layer1RebarArea(r));
      const double need = n.Checked ? n.Area - Layer2RebarArea(r) : current;
      threshold = std::max({threshold, current, need});
    } else if (MinRebarFailsAt(r)) {
      threshold = std::max(threshold, current);
    }
  }
  return threshold;
}

}  // namespace

double BendBalancedArea(const CheckRecordSet& rs, BendRef ref) {
  double oc[2], ic[2];
  const BendSection b = BendSectionOf(rs, ref, oc, ic);
  const CheckSection& r = BendRecordOf(rs, ref);
  if (ref.Kind == BendKind::Diagonal) return BalancedOfSection(r, b);
  // The maximum-rebar check counts the other face's bars whatever the single-rebar switch.
  BendSection withOther = b;
  const CheckSection& other = BendRecordOf(rs, BendRef{ref.Kind, ref.Index, !ref.Outer});
  withOther.CompressionAreas[0] = Layer1RebarArea(other);
  withOther.CompressionAreas[1] = Layer2RebarArea(other);
  return BalancedOfSection(r, withOther);
}

FaceNeed BendCheckNeed(const CheckRecordSet& rs, BendRef ref, double hint) {
  FaceNeed need{false, 0.0, false};
  if (!BendFaceLoaded(rs, ref)) return need;
  need.Checked = true;
  const CheckSection& r = BendRecordOf(rs, ref);
  double oc[2], ic[2];
  const BendSection base = BendSectionOf(rs, ref, oc, ic);
  const BendAllowables allow = BendAllowablesOf(ref);
  const double layer2 = base.TensionCount == 2 ? base.TensionAreas[1] : 0.0;
  // How far the check is from passing at layer-1 area a1: the larger stress ratio less 1
  // (<= 0 passes), kNotComputable where no stress state exists.
  constexpr double kNotComputable = 1e9;
  const auto excess = [&](double a1) {
    BendSection b = base;
    b.TensionAreas[0] = a1;
    const SectionStressResult q = BendSectionStresses(r.DesignMoment, r.DesignAxialForce, b);
    if (BendStressesPass(q, allow)) {
      // Passing: how far below the allowables, for the interpolation.
      const double rc = allow.Concrete > 0.0 ? q.ConcreteStress / allow.Concrete : 0.0;
      const double rs2 = allow.Steel > 0.0 ? q.SteelStress / allow.Steel : 0.0;
      return std::min(0.0, std::max(rc, rs2) - 1.0);
    }
    if (q.Status != kSectionOk || !(allow.Concrete > 0.0) || !(allow.Steel > 0.0)) return kNotComputable;
    return std::max(q.ConcreteStress / allow.Concrete, q.SteelStress / allow.Steel) - 1.0;
  };
  // A bracket around the answer, lo failing and hi passing, found from the hint (the answer
  // is usually just above or below it); an area of 0 is tried only where nothing above it
  // has failed yet.  hi = 0 means the check passes without bars.
  double lo = 0.0, hi = 0.0, fLo = kNotComputable, fHi = 0.0;
  const bool hinted = hint > 0.01;
  if (hinted && (fHi = excess(hint)) <= 0.0) {
    hi = hint;
    const double below = 0.97 * hi;
    const double fBelow = excess(below);
    if (fBelow > 0.0) {
      lo = below;
      fLo = fBelow;
    } else {
      hi = below;
      fHi = fBelow;
      fLo = excess(0.0);
      if (fLo <= 0.0) hi = 0.0;
    }
  } else {
    if (hinted) {
      lo = hint;
      fLo = fHi;
      hi = 1.05 * hint;
    } else {
      fLo = excess(0.0);
      hi = fLo <= 0.0 ? 0.0 : std::max(1.0, base.TensionAreas[0]);
    }
    fHi = hi > 0.0 ? excess(hi) : 0.0;
    while (fHi > 0.0) {
      lo = hi;
      fLo = fHi;
      if (hi >= kSearchLimit) {
        need.Area = kInfinity;
        need.Insufficient = true;
        return need;
      }
      hi = std::min(1.5 * hi, kSearchLimit);
      fHi = excess(hi);
    }
  }
  // Regula falsi with the Illinois step where both ends have a ratio, halving otherwise,
  // down to a bracket well within the printed 0.01.
  int side = 0;
  while (hi > 0.0 && hi - lo > 0.004) {
    double mid = 0.5 * (lo + hi);
    if (fLo < kNotComputable && fHi <= 0.0) {
      const double t = fLo / (fLo - fHi);
      // Keep the step inside, and off the ends by a little.
      const double margin = 0.05 * (hi - lo);
      mid = std::clamp(lo + t * (hi - lo), lo + margin, hi - margin);
    }
    const double fMid = excess(mid);
    if (fMid > 0.0) {
      lo = mid;
      fLo = fMid;
      if (side == -1) fHi *= 0.5;
      side = -1;
    } else {
      hi = mid;
      fHi = fMid;
      if (side == 1 && fLo < kNotComputable) fLo *= 0.5;
      side = 1;
    }
  }
  // Rounded up to the printed 0.01, so that a used area at least as large passes.
  need.Area = std::max(0.0, std::ceil((hi + layer2) * 100.0 - 1e-6) / 100.0);
  need.Insufficient = need.Area > BendBalancedArea(rs, ref) + 1e-9;
  return need;
}

int CloseDesignOnChecks() {
  ArrangeRebarAutomatically(GroupCap);
  BarGroup groups[kBarGroupMax];
  // Choices with no arrangement left that passes; the list keeps its order from round to
  // round (the sections of the box do not change).
  bool exhausted[kBarGroupMax] = {};
  bool stepped = true;
  for (int round = 0; round < kMaxRounds && stepped; ++round) {
    RunChecks(round == 0);
    stepped = false;
    const int count = ListBarGroups(groups);
    for (int n = 0; n < count; ++n) {
      const BarGroup& g = groups[n];
      if (exhausted[n]) continue;
      const double threshold = GroupThreshold(g);
      if (threshold < 0.0) continue;
      BarChoice next{}, largest{};
      if (std::isfinite(threshold) && NextGroupChoice(g, threshold, GroupCap, next, largest)) {
        WriteGroup(g, next);
        stepped = true;
        continue;
      }
      if (!std::isfinite(threshold)) NextGroupChoice(g, kInfinity, GroupCap, next, largest);
      // The most that can be placed within the balanced area, and the search ends here.
      if (largest.Area > Layer1RebarArea(*g.Records[0])) {
        WriteGroup(g, largest);
        stepped = true;
      }
      exhausted[n] = true;
    }
  }
  if (stepped) RunChecks(false);
  // Whatever still fails has no arrangement that passes: each failing face of such a choice
  // is marked, once per choice with a warning.
  const int count = ListBarGroups(groups);
  int marked = 0;
  for (int n = 0; n < count; ++n) {
    const BarGroup& g = groups[n];
    bool any = false;
    for (int k = 0; k < g.Count; ++k) {
      if (!RecordFails(*g.Records[k])) continue;
      g.Records[k]->Status |= kStatusNoArrangement;
      any = true;
    }
    if (!any) continue;
    AddCalcWarning(kWarningNoBarArrangement);
    ++marked;
  }
  return marked;
}

void ComputeCheckedRequiredRebar() { ComputeRequiredRebarFor(MainCheckRecords(), BendCheckNeed); }

}  // namespace vek
