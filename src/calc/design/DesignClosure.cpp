#include "calc/design/DesignClosure.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "calc/design/BendAllCases.h"
#include "calc/design/KernelMath.h"
#include "calc/design/MinMaxRebarCheck.h"
#include "calc/design/RebarAutoArrange.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// No layer of a 1 m strip takes more: the search for a need stops here.
constexpr double kSearchLimit = 5000.0;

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

// The balanced area of a section under the axial force N (as it acts).
double BalancedUnder(const BendSection& b, double N) {
  double At, ct, Ac, cc;
  GroupCentroid(b.TensionCount, b.TensionAreas, b.TensionCovers, At, ct);
  GroupCentroid(b.CompressionCount, b.CompressionAreas, b.CompressionCovers, Ac, cc);
  return SectionBalancedArea(N, b.H - ct, cc, Ac);
}

// The axial force of a record's design case as it acts (the stored force is divided by the
// case's increase factor).
double DesignCaseAxialForce(const CheckSection& r) {
  return r.DesignAxialForce * CaseIncreaseFactor(r.DesignCase);
}

double BalancedOfSection(const CheckSection& r, const BendSection& b) {
  return std::min(BalancedUnder(b, MaxRebarAxialForce(r)), BalancedUnder(b, DesignCaseAxialForce(r)));
}

// The section of the face with the other face's bars as compression bars, as the balanced
// area counts them whatever the single-rebar switch.
BendSection BalancedSectionOf(const CheckRecordSet& rs, BendRef ref) {
  double oc[2], ic[2];
  BendSection b = BendSectionOf(rs, ref, oc, ic);
  if (ref.Kind == BendKind::Diagonal) return b;
  const CheckSection& other = BendRecordOf(rs, BendRef{ref.Kind, ref.Index, !ref.Outer});
  b.CompressionAreas[0] = Layer1RebarArea(other);
  b.CompressionAreas[1] = Layer2RebarArea(other);
  return b;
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

// The records of the combinations hold the forces and the bars of this calculation: under the
// all-combination check, once its first run has filled them (the first choice of bars is
// made before it, on the main records alone).
bool CombinationsPending = false;
bool AllCases() { return optD.BendAllCases != 0 && !CombinationsPending; }

// Calls f(rs) for the records of every combination the all-combination check runs.
template <class F>
void ForEachCaseSet(F f) {
  for (int e = 0; e < CheckEarthCaseCount(); ++e)
    for (int c = 0; c < CheckLoadCaseCount(); ++c) f(CaseCheckRecords(e, c));
}

// The records whose check the bars of a group enter: its own faces, and the other face of each
// of their sections (whose compression bars they are).  A diagonal's compression bars are the
// corner's extra bar sets, which the design does not choose.
int AffectedRefs(const BarGroup& g, BendRef out[6]) {
  int n = 0;
  const auto add = [&](BendRef ref) {
    for (int k = 0; k < n; ++k)
      if (out[k].Kind == ref.Kind && out[k].Index == ref.Index && out[k].Outer == ref.Outer) return;
    out[n++] = ref;
  };
  for (int k = 0; k < g.Count; ++k) {
    BendRef ref{};
    if (!RefOf(g.Records[k], ref)) continue;
    add(ref);
    if (ref.Kind != BendKind::Diagonal) add(BendRef{ref.Kind, ref.Index, !ref.Outer});
  }
  return n;
}

// The layer-1 bars of every record of a group set to `choice` for the life of the object, in
// the main records and, under the all-combination check, in the records of every combination
// (to judge a candidate), and put back after.
class TrialBars {
 public:
  TrialBars(const BarGroup& g, const BarChoice& choice) {
    for (int k = 0; k < g.Count; ++k) {
      BendRef ref{};
      if (!RefOf(g.Records[k], ref)) continue;
      Set(*g.Records[k], choice);
      if (AllCases()) ForEachCaseSet([&](const CheckRecordSet& rs) { Set(BendRecordOf(rs, ref), choice); });
    }
  }
  ~TrialBars() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      for (int p = 0; p < 2; ++p) {
        it->Record->BarDia[p] = it->Dia[p];
        it->Record->BarPitch[p] = it->Pitch[p];
      }
    }
  }
  TrialBars(const TrialBars&) = delete;
  TrialBars& operator=(const TrialBars&) = delete;

 private:
  struct Saved {
    CheckSection* Record;
    int Dia[2], Pitch[2];
  };
  void Set(CheckSection& r, const BarChoice& choice) {
    saved_.push_back({&r, {r.BarDia[0], r.BarDia[1]}, {r.BarPitch[0], r.BarPitch[1]}});
    for (int p = 0; p < 2; ++p) {
      r.BarDia[p] = choice.Dia[p];
      r.BarPitch[p] = choice.Pitch[p];
    }
  }
  std::vector<Saved> saved_;
};

// The face's check is made in some record: its own, or under the all-combination check that
// of a combination.
bool FaceLoaded(BendRef ref) {
  if (BendFaceLoaded(MainCheckRecords(), ref)) return true;
  bool loaded = false;
  if (AllCases())
    ForEachCaseSet([&](const CheckRecordSet& rs) { loaded = loaded || BendFaceLoaded(rs, ref); });
  return loaded;
}

// The most layer-1 area the face may take with the bars as they stand: its balanced area less
// its layer 2; under the all-combination check the least over the combinations that load it
// too, whichever of them governs in the end.
double FaceCap(BendRef ref) {
  const CheckRecordSet main = MainCheckRecords();
  const double layer2 = Layer2RebarArea(BendRecordOf(main, ref));
  double cap = BendBalancedArea(main, ref);
  if (AllCases()) {
    // The bars of the combinations are the main records': one section, the forces of each
    // combination (which carries no force of the maximum-rebar check of its own).
    const BendSection b = BalancedSectionOf(main, ref);
    ForEachCaseSet([&](const CheckRecordSet& rs) {
      if (BendFaceLoaded(rs, ref)) cap = std::min(cap, BalancedUnder(b, DesignCaseAxialForce(BendRecordOf(rs, ref))));
    });
  }
  return cap - layer2;
}

// The most layer-1 area a group may take with the candidate's diameter: the smallest over
// its loaded records of FaceCap.
double GroupCap(const BarGroup& g, const BarChoice& choice) {
  TrialBars trial(g, choice);
  double cap = kInfinity;
  for (int k = 0; k < g.Count; ++k) {
    BendRef ref{};
    if (!RefOf(g.Records[k], ref) || !FaceLoaded(ref)) continue;
    cap = std::min(cap, FaceCap(ref));
  }
  return cap;
}

// The check of one face of rs passes with the bars as they stand (a face without a moment
// of its sign is not checked).
bool FacePassesIn(const CheckRecordSet& rs, BendRef ref) {
  if (!BendFaceLoaded(rs, ref)) return true;
  double oc[2], ic[2];
  const BendSection b = BendSectionOf(rs, ref, oc, ic);
  const CheckSection& r = BendRecordOf(rs, ref);
  return BendStressesPass(BendSectionStresses(r.DesignMoment, r.DesignAxialForce, b), BendAllowablesOf(ref));
}

// ... in every combination of the all-combination check.
bool FacePassesInCases(BendRef ref) {
  bool pass = true;
  if (AllCases())
    ForEachCaseSet([&](const CheckRecordSet& rs) { pass = pass && FacePassesIn(rs, ref); });
  return pass;
}

// Copies the layer-1 bars of the group's records into the records of every combination.
void CopyGroupToCases(const BarGroup& g) {
  for (int k = 0; k < g.Count; ++k) {
    BendRef ref{};
    if (!RefOf(g.Records[k], ref)) continue;
    const CheckSection& from = *g.Records[k];
    ForEachCaseSet([&](const CheckRecordSet& rs) {
      CheckSection& to = BendRecordOf(rs, ref);
      for (int p = 0; p < 2; ++p) {
        to.BarDia[p] = from.BarDia[p];
        to.BarPitch[p] = from.BarPitch[p];
      }
    });
  }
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

// Member group of a main record (for the mark of a member without any bar).
int MemberOf(const CheckSection* r) {
  BendRef ref{};
  if (!RefOf(r, ref)) return -1;
  switch (ref.Kind) {
    case BendKind::End: return EndSectionGroup[ref.Index];
    case BendKind::Span: return SpanSectionGroup[ref.Index];
    default: return ref.Index < 2 ? 0 : 1;
  }
}

// The checks again after the bars of group g changed, as RunChecks(false) leaves them: the
// faces the bars enter, in the main records and every combination, the governing
// combinations, the minimum rebar.  A member that had no bar at all before (whose every record
// carries the mark of it) takes the whole round.
void RefreshChecks(const BarGroup& g, bool membersHadBars) {
  if (!membersHadBars) {
    RunChecks(false);
    return;
  }
  BendRef refs[6];
  const int n = AffectedRefs(g, refs);
  const CheckRecordSet main = MainCheckRecords();
  for (int k = 0; k < n; ++k) CheckBendFace(main, refs[k]);
  if (AllCases()) {
    CopyGroupToCases(g);
    ForEachCaseSet([&](const CheckRecordSet& rs) {
      for (int k = 0; k < n; ++k) CheckBendFace(rs, refs[k]);
    });
    GoverningBendCases codes{};
    FindGoverningBendCases(codes);
    TakeGoverningBendResults(codes);
  }
  CheckMinRebar();
}

bool MembersHaveBars(const BarGroup& g) {
  for (int k = 0; k < g.Count; ++k) {
    const int m = MemberOf(g.Records[k]);
    if (m >= 0 && !BoxMemberHasBars(m)) return false;
  }
  return true;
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

// The record holds design forces: a moment or an axial force (by the zero test of
// Tolerance.h).  A face whose check found nothing to check (no combination bends it towards
// its side) holds neither.
bool CarriesForce(const CheckSection& r) {
  return IsNonZero(r.DesignMoment) != 0 || IsNonZero(r.DesignAxialForce) != 0;
}

// The record fails a check: bending, or the minimum rebar of its position.
bool RecordFails(const CheckSection& r) { return BendRecordNg(r) || MinRebarFailsAt(r); }

// The face holds more than its balanced area allows (the combination that governs may have
// changed since its bars were chosen, or nothing of its table fits).
bool AboveCap(const CheckSection& r) {
  BendRef ref{};
  return RefOf(&r, ref) && FaceLoaded(ref) && Layer1RebarArea(r) > FaceCap(ref) + 1e-9;
}

// A face of the group fails a check or lies above its balanced area.
bool GroupFails(const BarGroup& g) {
  for (int k = 0; k < g.Count; ++k)
    if (RecordFails(*g.Records[k]) || AboveCap(*g.Records[k])) return true;
  return false;
}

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

// The record holds the arrangement b in its layer 1.
bool SameBars(const CheckSection& r, const BarChoice& b) {
  for (int p = 0; p < 2; ++p)
    if (r.BarDia[p] != b.Dia[p] || (b.Dia[p] != 0 && r.BarPitch[p] != b.Pitch[p])) return false;
  return true;
}

// ---- The need of a face, worked out once for the bars it reads ------------------------------

// While the design closes, the need of each face is kept with what it was worked out from
// (the face's bars and forces, the bars of its other face or corner): the same bars give the
// same need, which the search of BendCheckNeed returns whatever its hint.
struct NeedKey {
  int Bars[16];
  double Forces[4];
  bool operator==(const NeedKey& o) const {
    return std::memcmp(Bars, o.Bars, sizeof Bars) == 0 && std::memcmp(Forces, o.Forces, sizeof Forces) == 0;
  }
};
struct NeedEntry {
  bool Valid;
  NeedKey Key;
  FaceNeed Need;
};
constexpr int kNeedSlots = 2 * kEndSections + 2 * kSpanSections + kExtraPositions;
struct NeedMemo {
  bool Active = false;
  NeedEntry Entries[kNeedSlots] = {};
};
NeedMemo Memo;

int NeedSlot(BendRef ref) {
  switch (ref.Kind) {
    case BendKind::End: return 2 * ref.Index + (ref.Outer ? 0 : 1);
    case BendKind::Span: return 2 * kEndSections + 2 * ref.Index + (ref.Outer ? 0 : 1);
    default: return 2 * kEndSections + 2 * kSpanSections + ref.Index;
  }
}

NeedKey KeyOf(const CheckRecordSet& rs, BendRef ref) {
  NeedKey key{};
  const CheckSection& r = BendRecordOf(rs, ref);
  const CheckSection& other = ref.Kind == BendKind::Diagonal
                                  ? rs.CornerOut[ref.Index < 2 ? ref.Index : ref.Index + 8]
                                  : BendRecordOf(rs, BendRef{ref.Kind, ref.Index, !ref.Outer});
  const CheckSection* both[2] = {&r, &other};
  for (int f = 0; f < 2; ++f)
    for (int p = 0; p < 2; ++p) {
      key.Bars[8 * f + p] = both[f]->BarDia[p];
      key.Bars[8 * f + 2 + p] = both[f]->BarPitch[p];
      key.Bars[8 * f + 4 + p] = both[f]->BarDia2[p];
      key.Bars[8 * f + 6 + p] = both[f]->BarPitch2[p];
    }
  key.Forces[0] = r.DesignMoment;
  key.Forces[1] = r.DesignAxialForce;
  key.Forces[2] = r.DesignCase;
  key.Forces[3] = r.AxialCaseForce * CaseIncreaseFactor(r.AxialCaseNumber);
  return key;
}

// The face's check passes in rs with a layer-1 area of a1.
bool PassesAt(const CheckRecordSet& rs, BendRef ref, double a1) {
  double oc[2], ic[2];
  BendSection b = BendSectionOf(rs, ref, oc, ic);
  b.TensionAreas[0] = a1;
  const CheckSection& r = BendRecordOf(rs, ref);
  return BendStressesPass(BendSectionStresses(r.DesignMoment, r.DesignAxialForce, b), BendAllowablesOf(ref));
}

// What the face's check needs with the bars in use: BendCheckNeed on its own record and,
// under the all-combination check, the largest over every combination that loads it, so that
// a used area at least as large passes whichever combination governs.  Insufficient where it
// passes the least balanced area of those combinations (FaceCap).
FaceNeed CheckedNeed(const CheckRecordSet& rs, BendRef ref, double hint) {
  FaceNeed need = BendCheckNeed(rs, ref, hint);
  if (!AllCases() || rs.CornerOut != CheckCornerOut) return need;
  const double layer2 = Layer2RebarArea(BendRecordOf(rs, ref));
  ForEachCaseSet([&](const CheckRecordSet& cs) {
    if (!BendFaceLoaded(cs, ref) || !std::isfinite(need.Area)) return;
    // A combination that passes at the need found so far needs no more.
    if (need.Checked && PassesAt(cs, ref, need.Area - layer2)) return;
    const FaceNeed n = BendCheckNeed(cs, ref, need.Checked ? need.Area : hint);
    if (!n.Checked) return;
    need.Area = need.Checked ? std::max(need.Area, n.Area) : n.Area;
    need.Checked = true;
  });
  if (need.Checked)
    need.Insufficient = !std::isfinite(need.Area) || need.Area - layer2 > FaceCap(ref) + 1e-9;
  return need;
}

// CheckedNeed, kept for the bars it was worked out for while the design closes.
FaceNeed DesignNeed(const CheckRecordSet& rs, BendRef ref, double hint) {
  if (!Memo.Active || rs.CornerOut != CheckCornerOut) return CheckedNeed(rs, ref, hint);
  NeedEntry& e = Memo.Entries[NeedSlot(ref)];
  const NeedKey key = KeyOf(rs, ref);
  if (e.Valid && e.Key == key) return e.Need;
  // The need for the bars before is near the answer: the search starts there.
  if (e.Valid && e.Need.Checked && std::isfinite(e.Need.Area) && e.Need.Area > 0.01) hint = e.Need.Area;
  e.Need = CheckedNeed(rs, ref, hint);
  e.Key = key;
  e.Valid = true;
  return e.Need;
}

// The memo lives while the design closes.
class MemoScope {
 public:
  MemoScope() {
    Memo = NeedMemo{};
    Memo.Active = true;
  }
  ~MemoScope() { Memo = NeedMemo{}; }
  MemoScope(const MemoScope&) = delete;
  MemoScope& operator=(const MemoScope&) = delete;
};

}  // namespace

double BendBalancedArea(const CheckRecordSet& rs, BendRef ref) {
  // The maximum-rebar check counts the other face's bars whatever the single-rebar switch.
  return BalancedOfSection(BendRecordOf(rs, ref), BalancedSectionOf(rs, ref));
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
  // Narrowed down to a bracket well within the printed 0.01.
  kernel::NarrowToPassing(lo, hi, fLo, fHi, excess, 0.004, kNotComputable, std::numeric_limits<int>::max());
  // The smallest area of the printed 0.01 that passes, whatever bracket the search ended on
  // (so the same bars always print the same need): the first such area at or above the
  // failing end, or the one after it, which lies above the passing end.
  double hundredths = std::ceil((hi + layer2) * 100.0 - 1e-6);
  if (hi > 0.0) {
    hundredths = std::ceil((lo + layer2) * 100.0 - 1e-6);
    const double a1 = std::max(0.0, hundredths / 100.0 - layer2);
    if (a1 < hi && excess(a1) > 0.0) hundredths += 1.0;
  }
  need.Area = std::max(0.0, hundredths / 100.0);
  need.Insufficient = need.Area > BendBalancedArea(rs, ref) + 1e-9;
  return need;
}

namespace {

// Rounds of the rising loop; each round steps every failing choice by at least one
// arrangement, so the loop ends long before on any real table.
constexpr int kMaxRounds = 60;
// Passes of rising and lightening; each pass that changes anything makes a choice lighter or
// a failing one pass, so the design settles in two or three.
constexpr int kMaxPasses = 6;

// The rising loop: every shared choice whose checks fail steps to the lightest arrangement of
// its table above the area its failing check needs, within the balanced areas, and the checks
// run again, until nothing steps.  A choice with nothing left to step to keeps the largest
// arrangement within its balanced area, and is asked again whenever another choice has
// changed (the other face's bars move its balanced area and its check).  Returns whether any
// choice changed.
bool Rise(BarGroup groups[kBarGroupMax]) {
  bool changed = false;
  bool exhausted[kBarGroupMax] = {};
  for (int round = 0; round < kMaxRounds; ++round) {
    bool stepped = false;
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
      // The most that can be placed within the balanced area.
      if (largest.Area > Layer1RebarArea(*g.Records[0])) {
        WriteGroup(g, largest);
        stepped = true;
      }
      exhausted[n] = true;
    }
    if (!stepped) break;
    changed = true;
    RunChecks(false);
    std::fill(exhausted, exhausted + kBarGroupMax, false);
  }
  return changed;
}

// What the faces around a group read before a candidate is tried: the other faces of its
// sections that pass their check, and those within their balanced area, keep doing so.
struct Surroundings {
  BendRef Passing[6], WithinCap[6];
  int PassingCount = 0, WithinCapCount = 0;
};

Surroundings SurroundingsOf(const BarGroup& g) {
  Surroundings s;
  BendRef refs[6];
  const int n = AffectedRefs(g, refs);
  const CheckRecordSet main = MainCheckRecords();
  for (int k = 0; k < n; ++k) {
    const BendRef ref = refs[k];
    const CheckSection& r = BendRecordOf(main, ref);
    bool own = false;
    for (int j = 0; j < g.Count; ++j) own = own || g.Records[j] == &r;
    if (own || !FaceLoaded(ref)) continue;
    if (!BendRecordNg(r)) s.Passing[s.PassingCount++] = ref;
    if (Layer1RebarArea(r) <= FaceCap(ref) + 1e-9) s.WithinCap[s.WithinCapCount++] = ref;
  }
  return s;
}

// The candidate passes every check of every face of the group within their balanced areas,
// and leaves the faces around it passing and within their balanced areas where they were.
// The cheap tests first: the balanced areas, then the checks of the records of the design's
// forces, then every combination, then the minimum rebar.  `checksStale` is set where the
// stored checks were run with the candidate's bars (the minimum rebar reads them).
bool CandidatePasses(const BarGroup& g, const Surroundings& around, const BarChoice& b,
                     bool& checksStale) {
  BendRef own[3];
  int ownCount = 0;
  for (int k = 0; k < g.Count; ++k) {
    BendRef ref{};
    if (RefOf(g.Records[k], ref) && FaceLoaded(ref)) own[ownCount++] = ref;
  }
  TrialBars trial(g, b);
  for (int k = 0; k < ownCount; ++k)
    if (b.Area > FaceCap(own[k]) + 1e-9) return false;
  for (int k = 0; k < around.WithinCapCount; ++k) {
    const BendRef ref = around.WithinCap[k];
    if (Layer1RebarArea(BendRecordOf(MainCheckRecords(), ref)) > FaceCap(ref) + 1e-9) return false;
  }
  const CheckRecordSet main = MainCheckRecords();
  for (int k = 0; k < ownCount; ++k)
    if (!FacePassesIn(main, own[k])) return false;
  for (int k = 0; k < around.PassingCount; ++k)
    if (!FacePassesIn(main, around.Passing[k])) return false;
  for (int k = 0; k < ownCount; ++k)
    if (!FacePassesInCases(own[k])) return false;
  for (int k = 0; k < around.PassingCount; ++k)
    if (!FacePassesInCases(around.Passing[k])) return false;
  if (DesignCond.MinRebarCheck == 1 || DesignCond.MinRebarCheck == 2) {
    // The minimum rebar reads the depths and forces the checks store.
    RefreshChecks(g, true);
    checksStale = true;
    for (int k = 0; k < g.Count; ++k)
      if (MinRebarFailsAt(*g.Records[k])) return false;
  }
  return true;
}

// Group g with the table that starts from D13 at 250 mm (or g's wider spacing): the table a
// face falls back on where nothing of its own fits (a given first bar too large for a thin
// member).
BarGroup FromD13(const BarGroup& g) {
  BarGroup wider = g;
  wider.FirstDiameter = 13;
  wider.Spacing = std::max(g.Spacing, 250);
  return wider;
}

// The largest arrangement of group g within the balanced areas of its faces (GroupCap), of
// its table or, where nothing of the table fits, of the table from D13 (FromD13); Area 0
// where none of either fits (the axial force has brought the balanced area below them all).
BarChoice LargestWithinCaps(const BarGroup& g) {
  BarChoice next{}, largest{};
  NextGroupChoice(g, kInfinity, GroupCap, next, largest);
  if (!(largest.Area > 0.0)) NextGroupChoice(FromD13(g), kInfinity, GroupCap, next, largest);
  return largest;
}

// The lightest arrangement group g may take, of its table or of the table from D13 (FromD13),
// lies above the balanced area of its face ref with the compression bars as they stand (its
// own where they are the same bars, at a middle-wall end: the trial bars are in place while
// the cap is read).  Then so does every arrangement: the balanced area does not grow with
// the face's own bars, and where they are its compression bars too it falls as they grow.
bool LightestAboveCap(const BarGroup& g, BendRef ref) {
  const BarTable own = GroupTableByArea(g), from13 = GroupTableByArea(FromD13(g));
  if (own->empty() && from13->empty()) return false;
  const BarChoice lightest = own->empty() || (!from13->empty() && from13->front().Area < own->front().Area)
                                 ? from13->front()
                                 : own->front();
  const TrialBars trial(g, lightest);
  return lightest.Area > FaceCap(ref) + 1e-9;
}

// Raises the compression bars of a group whose every arrangement lies above its balanced
// area; true when it did.
using CompressionHelper = bool (*)(const BarGroup& g);

// The lightest arrangement of the group's table that passes every check of every face it
// serves (CandidatePasses), at least the member's ratio As'/As of the other face's need:
// among those lighter than its own where the group passes, among all where it fails.  The
// search starts at the need of its faces (found for the bars in use), a little below it where
// the need depends on the bar itself: the clear-cover rule moves the bar by half its diameter,
// a diagonal's depth follows the bend of its bar, the bars of a middle-wall end are their own
// compression bars.  A failing group with no arrangement that passes keeps the largest within
// its balanced areas; where none lies within them, the other face takes compression bars
// (helper), or, where that cannot help, the group the lightest arrangement of its table.
// Returns whether the group's bars (or the helper's) changed.
bool Lighten(const BarGroup& g, CompressionHelper helper) {
  const CheckRecordSet main = MainCheckRecords();
  const bool failing = GroupFails(g);
  const double current = Layer1RebarArea(*g.Records[0]);
  double ratioFloor = 0.0, need = 0.0;
  bool byBar = RebarArrange.ClearCover == 1;
  for (int k = 0; k < g.Count; ++k) {
    const CheckSection& r = *g.Records[k];
    BendRef ref{};
    if (!RefOf(&r, ref)) continue;
    const double layer2 = Layer2RebarArea(r);
    if (ref.Kind == BendKind::Diagonal) {
      byBar = true;
    } else {
      const BendRef other{ref.Kind, ref.Index, !ref.Outer};
      for (int j = 0; j < g.Count; ++j) byBar = byBar || &BendRecordOf(main, other) == g.Records[j];
      const double ratio = MemberRebarRatio(ref.Kind == BendKind::End ? EndGroup(ref.Index) : SpanGroup(ref.Index));
      if (ratio > 0.0) {
        const FaceNeed n = DesignNeed(main, other, 0.0);
        if (n.Checked && std::isfinite(n.Area)) ratioFloor = std::max(ratioFloor, ratio * n.Area - layer2);
      }
    }
    if (!FaceLoaded(ref)) continue;
    // The formula's area (or a combination's) is near the need, nearer than the bars in use.
    const FaceNeed n = DesignNeed(main, ref, r.RequiredArea > 0.01 ? r.RequiredArea : current + layer2);
    if (n.Checked && std::isfinite(n.Area)) need = std::max(need, n.Area - layer2);
  }
  const double from = failing ? ratioFloor : std::max(ratioFloor, (byBar ? 0.7 : 1.0) * need);
  // Where the group passes and nothing lighter reaches its need there is nothing to try.
  if (!failing && current >= ratioFloor - 1e-9 && from >= current - 1e-9) return false;
  const BarTable kept = GroupTableByArea(g);
  const std::vector<BarChoice>& table = *kept;
  const bool hadBars = MembersHaveBars(g);
  Surroundings around;
  bool looked = false, checksStale = false;
  for (const BarChoice& b : table) {
    if (b.Area < from - 1e-9) continue;
    if (!failing && current >= ratioFloor - 1e-9 && b.Area >= current - 1e-9) break;
    if (!failing && SameBars(*g.Records[0], b)) continue;
    if (!looked) {
      around = SurroundingsOf(g);
      looked = true;
    }
    if (CandidatePasses(g, around, b, checksStale)) {
      WriteGroup(g, b);
      RefreshChecks(g, hadBars);
      return true;
    }
  }
  if (checksStale) RefreshChecks(g, true);
  if (!failing) return false;
  // None passes: the largest arrangement within the balanced areas: never a face without bars.
  BarChoice largest = LargestWithinCaps(g);
  if (!(largest.Area > 0.0)) {
    // Nothing fits within the balanced area, which the axial force alone has brought below
    // the lightest arrangement: more compression bars on the other face raise it.  Where they
    // cannot, the lightest arrangement of the table, and the face is marked.
    if (helper && helper(g)) {
      Lighten(g, nullptr);
      return true;
    }
    if (table.empty()) return false;
    largest = table.front();
  }
  if (SameBars(*g.Records[0], largest)) return false;
  WriteGroup(g, largest);
  RefreshChecks(g, hadBars);
  return true;
}

// The choices of the design while it closes (for RaiseCompressionBars, which works across
// them).
BarGroup* DesignGroups = nullptr;
int DesignGroupCount = 0;
int RaisedGroup = -1;

// Where no arrangement of group g's table fits within its balanced area, the other face of a
// loaded record of g (held by another choice) takes the lightest arrangement of its table at
// or above its own with which the lightest arrangement of g fits, that passes every check of
// its own faces and leaves the faces around it as they were (CandidatePasses): its bars are
// the compression bars that raise g's balanced area.  True when a choice was raised
// (RaisedGroup names it).
bool RaiseCompressionBars(const BarGroup& g) {
  const BarTable kept = GroupTableByArea(g);
  const std::vector<BarChoice>& own = *kept;
  if (own.empty() || !DesignGroups) return false;
  const CheckRecordSet main = MainCheckRecords();
  for (int k = 0; k < g.Count; ++k) {
    BendRef ref{};
    if (!RefOf(g.Records[k], ref) || ref.Kind == BendKind::Diagonal || !FaceLoaded(ref)) continue;
    const CheckSection* other = &BendRecordOf(main, BendRef{ref.Kind, ref.Index, !ref.Outer});
    int h = -1;
    for (int n = 0; n < DesignGroupCount && h < 0; ++n)
      for (int j = 0; j < DesignGroups[n].Count; ++j)
        if (DesignGroups[n].Records[j] == other && DesignGroups[n].Records[0] != g.Records[0]) h = n;
    if (h < 0) continue;
    const BarGroup& helper = DesignGroups[h];
    const double current = Layer1RebarArea(*helper.Records[0]);
    const Surroundings around = SurroundingsOf(helper);
    const bool hadBars = MembersHaveBars(helper);
    bool checksStale = false, raised = false;
    BarChoice chosen{};
    const BarTable helperTable = GroupTableByArea(helper);
    for (const BarChoice& b : *helperTable) {
      if (b.Area < current - 1e-9) continue;
      {
        const TrialBars trial(helper, b);
        if (GroupCap(g, own.front()) < own.front().Area - 1e-9) continue;
      }
      if (!CandidatePasses(helper, around, b, checksStale)) continue;
      chosen = b;
      raised = true;
      break;
    }
    if (raised) {
      WriteGroup(helper, chosen);
      RefreshChecks(helper, hadBars);
      RaisedGroup = h;
      return true;
    }
    if (checksStale) RefreshChecks(helper, true);
  }
  return false;
}

// The groups whose checks read the bars of group n (itself and those holding the other faces
// of its sections) are to be looked at again.
void Unsettle(const BarGroup groups[], int count, int n, bool settled[]) {
  BendRef refs[6];
  const int m = AffectedRefs(groups[n], refs);
  const CheckRecordSet main = MainCheckRecords();
  for (int h = 0; h < count; ++h)
    for (int j = 0; j < groups[h].Count; ++j)
      for (int k = 0; k < m; ++k)
        if (groups[h].Records[j] == &BendRecordOf(main, refs[k])) settled[h] = false;
}

}  // namespace

int CloseDesignOnChecks() {
  const MemoScope memo;
  CombinationsPending = true;
  ArrangeRebarAutomatically(GroupCap);
  RunChecks(true);
  CombinationsPending = false;
  BarGroup groups[kBarGroupMax];
  bool settled[kBarGroupMax] = {};
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    if (Rise(groups)) std::fill(settled, settled + kBarGroupMax, false);
    // After the rise the design passes wherever it can; each choice then takes the lightest
    // arrangement that still passes, so the result does not depend on where the search
    // started (the formula's area, which counts no compression bars).
    bool changed = false;
    const int count = ListBarGroups(groups);
    DesignGroups = groups;
    DesignGroupCount = count;
    for (int n = 0; n < count; ++n) {
      if (settled[n]) continue;
      settled[n] = true;
      RaisedGroup = -1;
      if (!Lighten(groups[n], RaiseCompressionBars)) continue;
      changed = true;
      Unsettle(groups, count, n, settled);
      if (RaisedGroup >= 0) Unsettle(groups, count, RaisedGroup, settled);
      // The first bar of an inner face follows the outer face's bars.
      ListBarGroups(groups);
    }
    DesignGroups = nullptr;
    if (!changed) break;
  }
  // The printed need of every face with the bars chosen (after the last checks, which under
  // the all-combination check copy a combination's record into each main record).
  ComputeCheckedRequiredRebar();
  // Whatever still fails, or lies above its balanced area, has no arrangement that passes
  // within it: each such face of the choice is marked, once per choice with a warning.  A face
  // above its balanced area fails the maximum-rebar check of its position, which both faces
  // of an end or mid-span section share (as they share the minimum rebar's).  Where even the
  // lightest arrangement lies above that area (its compression bars could not make room), the
  // axial force has crushed the section: both faces say so.  A face that carries no force
  // (CarriesForce: its row prints no moment, no axial force and no stresses) fails nothing of
  // its own: where the other face of its section carries the forces, the position's finding
  // stands there alone, never on a row of zeros.
  const int count = ListBarGroups(groups);
  bool above[kNeedSlots] = {}, crushed[kNeedSlots] = {};
  for (int n = 0; n < count; ++n)
    for (int k = 0; k < groups[n].Count; ++k) {
      BendRef ref{};
      if (!RefOf(groups[n].Records[k], ref)) continue;
      const int slot = NeedSlot(ref);
      above[slot] = AboveCap(*groups[n].Records[k]);
      crushed[slot] = above[slot] && LightestAboveCap(groups[n], ref);
    }
  const auto position = [&](const bool (&bySlot)[kNeedSlots], const CheckSection& r) {
    BendRef ref{};
    if (!RefOf(&r, ref)) return false;
    if (bySlot[NeedSlot(ref)]) return true;
    return ref.Kind != BendKind::Diagonal && bySlot[NeedSlot(BendRef{ref.Kind, ref.Index, !ref.Outer})];
  };
  const auto leftToOther = [](const CheckSection& r) {
    BendRef ref{};
    if (!RefOf(&r, ref) || ref.Kind == BendKind::Diagonal || CarriesForce(r)) return false;
    return CarriesForce(BendRecordOf(MainCheckRecords(), BendRef{ref.Kind, ref.Index, !ref.Outer}));
  };
  int marked = 0;
  for (int n = 0; n < count; ++n) {
    const BarGroup& g = groups[n];
    bool any = false;
    for (int k = 0; k < g.Count; ++k) {
      CheckSection& r = *g.Records[k];
      if (!RecordFails(r) && !position(above, r)) continue;
      if (leftToOther(r)) continue;
      r.Status |= kStatusNoArrangement;
      if (position(crushed, r)) r.Status |= kStatusCrushedByAxialForce;
      any = true;
    }
    if (!any) continue;
    AddCalcWarning(kWarningNoBarArrangement);
    ++marked;
  }
  return marked;
}

void ComputeCheckedRequiredRebar() { ComputeRequiredRebarFor(MainCheckRecords(), DesignNeed); }

}  // namespace vek
