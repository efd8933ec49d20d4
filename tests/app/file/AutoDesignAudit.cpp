#include "AutoDesignAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <utility>

#include "calc/design/BendAllCases.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"

namespace vek::test {

namespace {

// Nominal areas (cm^2) of the deformed bars D6 ... D51.
struct NominalBar {
  int Diameter;
  double Area;
};
constexpr NominalBar kNominalBars[] = {
    {6, 0.3167}, {10, 0.7133}, {13, 1.267}, {16, 1.986}, {19, 2.865}, {22, 3.871}, {25, 5.067},
    {29, 6.424}, {32, 7.942},  {35, 9.566}, {38, 11.40}, {41, 13.40}, {51, 20.27}};

constexpr double kHuge = 1e30;

// Bars per metre of one set.
double BarsPerMetre(int pitchOrCount, bool byCount) {
  if (pitchOrCount <= 0) return 0.0;
  return byCount ? pitchOrCount : 1000.0 / pitchOrCount;
}

double SetArea(int diameter, int pitchOrCount, bool byCount) {
  if (diameter == 0) return 0.0;
  return AuditBarArea(diameter) * BarsPerMetre(pitchOrCount, byCount);
}

bool ByCount() { return RebarArrange.InputMethod == 1; }

double Layer1Area(const CheckSection& r) {
  return SetArea(r.BarDia[0], r.BarPitch[0], ByCount()) +
         SetArea(r.BarDia[1], r.BarPitch[1], ByCount());
}
double Layer2Area(const CheckSection& r) {
  return SetArea(r.BarDia2[0], r.BarPitch2[0], ByCount()) +
         SetArea(r.BarDia2[1], r.BarPitch2[1], ByCount());
}
double UsedArea(const CheckSection& r) { return Layer1Area(r) + Layer2Area(r); }
bool HasSecondLayer(const CheckSection& r) { return Layer2Area(r) > 1e-12 || r.BarPitch2[0] != 0; }

std::string BarText(const CheckSection& r) {
  std::string t;
  char buf[64];
  for (int k = 0; k < 2; ++k) {
    if (r.BarDia[k] == 0) continue;
    std::snprintf(buf, sizeof buf, ByCount() ? "%sD%dx%d" : "%sD%d@%d", t.empty() ? "" : "+",
                  r.BarDia[k], r.BarPitch[k]);
    t += buf;
  }
  for (int k = 0; k < 2; ++k) {
    if (r.BarDia2[k] == 0) continue;
    std::snprintf(buf, sizeof buf, ByCount() ? " L2 D%dx%d" : " L2 D%d@%d", r.BarDia2[k],
                  r.BarPitch2[k]);
    t += buf;
  }
  std::snprintf(buf, sizeof buf, "%s(%.2f cm2/m)", t.empty() ? "no bars " : " ", UsedArea(r));
  return t + buf;
}

const char* KindName(int kind) {
  static const char* const names[] = {"CornerOut", "CornerIn", "SpanOut", "SpanIn", "Extra"};
  return kind >= 0 && kind <= 4 ? names[kind] : "?";
}
const char* GroupName(int g) {
  static const char* const names[] = {"top slab",   "bottom slab",   "left wall",
                                      "right wall", "middle wall 1", "middle wall 2"};
  return g >= 0 && g <= 5 ? names[g] : "?";
}

// One record as the audit reads it: where it is, its face, its section and the bars of both
// faces with their covers (cm) as the bending check counts them.
struct AuditRecord {
  int Kind = 0, Index = 0, Group = 0;
  bool Outer = true;
  const CheckSection* Rec = nullptr;
  const CheckSection* Other = nullptr;
  double H = 0.0;              // cm
  double Cover = 0.0;          // own layer 1, mm, as entered
  double OtherCover = 0.0;     // other face layer 1, mm
  bool GeometryKnown = false;  // a plain rectangle of thickness H (no haunch height, no diagonal)
};

double Thickness(int dimIndex) { return DimBox.Dim[dimIndex] * 100.0; }

// A haunch counted into the bending check's height (one third of it, or the height at the
// check position): the section is no plain rectangle of the member's thickness.
bool HaunchHeightCounts(int s) {
  if (cndC.BendHaunch != 1) return false;
  return cndC.BendPosType == 2 || DimBox.Dim[EndHaunchAcrossIndex[s]] > 1e-10;
}

// The outer and the inner face of one section (kinds outerKind and outerKind + 1), each
// with the other face's bars as its compression bars; covers (mm) outer, inner.
void AddFaces(std::vector<AuditRecord>& list, int outerKind, int index, int group,
              CheckSection& outer, CheckSection& inner, double h, const double covers[2],
              bool geometryKnown) {
  for (int f = 0; f < 2; ++f) {
    AuditRecord a;
    a.Kind = outerKind + f;
    a.Index = index;
    a.Group = group;
    a.Outer = f == 0;
    a.Rec = f == 0 ? &outer : &inner;
    a.Other = f == 0 ? &inner : &outer;
    a.H = h;
    a.Cover = covers[f];
    a.OtherCover = covers[1 - f];
    a.GeometryKnown = geometryKnown;
    list.push_back(a);
  }
}

std::vector<AuditRecord> ExistingRecords() {
  std::vector<AuditRecord> out;
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    const double covers[2] = {RebarArrange.CoverEnd[0][s], RebarArrange.CoverEnd[1][s]};
    AddFaces(out, AuditCornerOut, s, EndSectionGroup[s], CheckCornerOut[s], CheckCornerIn[s],
             Thickness(EndThicknessIndex[s]), covers, !HaunchHeightCounts(s));
  }
  for (int i = 0; i < kSpanSections; ++i) {
    if (!SpanSectionExists(i)) continue;
    // The middle walls are checked with the outer covers on both faces.
    const bool middleWall = SpanSectionGroup[i] >= 4;
    const double covers[2] = {RebarArrange.CoverSpan[0][i],
                              RebarArrange.CoverSpan[middleWall ? 0 : 1][i]};
    AddFaces(out, AuditSpanOut, i, SpanSectionGroup[i], CheckSpanOut[i], CheckSpanIn[i],
             Thickness(SpanThicknessIndex[i]), covers, true);
  }
  if (GetBendCheckType() == 1) {
    for (int k = 0; k < kExtraPositions; ++k) {
      AuditRecord a;
      a.Kind = AuditExtra;
      a.Index = k;
      a.Group = k < 2 ? 0 : 1;
      a.Rec = &CheckExtra[k];
      a.Other = nullptr;
      a.GeometryKnown = false;
      out.push_back(a);
    }
  }
  return out;
}

// The face's own sign of moment: tension on the outer face for M < 0, on the inner for M > 0.
bool MomentOfFace(const AuditRecord& a) {
  const double M = a.Rec->DesignMoment;
  return a.Outer ? M < 0.0 : M > 0.0;
}

// The forces put the face in tension: its moment sign without axial force or under axial
// tension, or beyond the kern (e > h/6) under compression; an axial tension whose line of
// action lies within the section (e < h/2) stretches both faces.
bool FaceInTension(const AuditRecord& a) {
  const double M = a.Rec->DesignMoment, N = a.Rec->DesignAxialForce;
  const double e = std::fabs(N) > 1e-12 ? std::fabs(M) / std::fabs(N) * 100.0 : 1e30;  // cm
  if (N < 0.0 && e < a.H / 2.0) return true;
  if (std::fabs(M) < 1e-9 || !MomentOfFace(a)) return false;
  if (N <= 0.0) return true;
  return a.H > 0.0 && e > a.H / 6.0;
}

// The reason shown with a failing face: "断面不足" (the design could not arrange it, or its check
// cannot pass with tension bars within the balanced area), the model's predicate of the mark.
bool StatedReason(const CheckSection& r) { return IsSectionInsufficient(r) != 0; }

// The record reads as failing in the bending check: a stress above its allowable, or
// stresses that could not be computed (missing tension bars among them).
bool BendFails(const CheckSection& r) {
  return r.ConcreteStress > r.AllowConcreteStress || r.SteelStress > r.AllowSteelStress ||
         IsStressNotComputable(r) != 0;
}

std::string BendText(const CheckSection& r) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "sc %.3f/%.3f ss %.3f/%.3f%s%s status %d", r.ConcreteStress,
                r.AllowConcreteStress, r.SteelStress, r.AllowSteelStress,
                IsStressNotComputable(r) ? " not computable" : "",
                HasNoTensionBars(r) ? " (no tension bars)" : "", r.Status);
  return buf;
}

std::string ForceText(const CheckSection& r) {
  char buf[120];
  std::snprintf(buf, sizeof buf, "M %.3f N %.3f case %d", r.DesignMoment, r.DesignAxialForce,
                r.DesignCase);
  return buf;
}

class Auditor {
 public:
  AuditResult Run() {
    records_ = ExistingRecords();
    for (const AuditRecord& a : records_) {
      Placeable(a);
      Bare(a);
      if (a.Kind != AuditExtra) Balanced(a);
      Stresses(a);
    }
    Verdicts();
    Groups();
    RequiredBounds();
    for (AuditFinding& f : result_.Findings) {
      f.RecordFails = failing_.count({f.Kind, f.Index}) != 0;
      ++result_.Count[f.Category];
      if (!f.RecordFails) ++result_.CountPassing[f.Category];
    }
    for (const auto& k : abovePlain_)
      if (!failing_.count(k)) ++result_.AbovePlainBalancedRatioPassing;
    return result_;
  }

 private:
  void Add(const AuditRecord& a, int category, double value, double limit, double severity,
           const std::string& detail) {
    AuditFinding f;
    f.Category = category;
    f.Kind = a.Kind;
    f.Index = a.Index;
    f.Group = a.Group;
    f.Value = value;
    f.Limit = limit;
    f.Severity = severity;
    f.Detail = detail;
    result_.Findings.push_back(f);
  }

  void Placeable(const AuditRecord& a) {
    const CheckSection& r = *a.Rec;
    const double clear = LayerClearDistance(r.BarDia, r.BarPitch, ByCount());
    const double need = RequiredClearDistance(r.BarDia);
    if (clear >= need - 1e-9) return;
    char buf[120];
    std::snprintf(buf, sizeof buf, " clear %.1f mm < %.1f mm", clear, need);
    Add(a, AuditUnplaceable, clear, need, need - clear, BarText(r) + buf);
  }

  void Bare(const AuditRecord& a) {
    const CheckSection& r = *a.Rec;
    if (UsedArea(r) > 1e-12 || StatedReason(r) || (a.H <= 0.0 && a.Kind != AuditExtra)) return;
    if (a.Kind == AuditExtra) {
      // A diagonal's tension face is its outer face: M < 0, beyond the kern of the height its
      // check took under axial compression.
      if (!(r.DesignMoment < 0.0)) return;
      const double N = r.DesignAxialForce;
      if (N > 0.0 && std::fabs(r.DesignMoment) / N * 100.0 <= r.SectionHeight / 6.0) return;
    } else if (!FaceInTension(a) || WholeTransformedSectionCompressed(a)) {
      return;
    }
    Add(a, AuditSilentBare, r.DesignMoment, 0.0, std::fabs(r.DesignMoment),
        ForceText(r) + " " + BendText(r));
  }

  // Under compression the other face's bars (where the member counts them) widen the kern:
  // the whole transformed section may stay compressed beyond h/6.
  bool WholeTransformedSectionCompressed(const AuditRecord& a) const {
    const CheckSection& r = *a.Rec;
    if (!(r.DesignAxialForce > 0.0) || !a.Other || !a.GeometryKnown) return false;
    if (cndC.swFukuTekkin[std::clamp(a.Group, 0, 5)] != 0) return false;
    AuditSection sec;
    sec.B = 100.0;
    sec.H = a.H;
    sec.N = AllowStress.N;
    sec.TensionLayer = -1;
    const double AsC = Layer1Area(*a.Other);
    if (AsC > 1e-12) sec.Layers.push_back({AsC, a.OtherCover * 0.1});
    const AuditStresses q =
        SectionStresses(sec, std::fabs(r.DesignMoment) * 1e5, r.DesignAxialForce * 1e3);
    return q.Ok && q.Whole;
  }

  // Depths (cm from the compressed face) and areas of the tension and compression bars as
  // the bending check counts them: the tension face's single layer at its cover, plus half
  // its set-1 diameter under the clear-cover option; the other face's bars at their cover
  // (none for a singly reinforced member).
  struct Bars {
    double As = 0.0, d = 0.0, AsC = 0.0, dC = 0.0;
  };
  Bars SectionBars(const AuditRecord& a) const {
    Bars b;
    const CheckSection& r = *a.Rec;
    double cover = a.Cover * 0.1;
    if (RebarArrange.ClearCover == 1) cover += r.BarDia[0] * 0.5 * 0.1;
    b.As = Layer1Area(r);
    b.d = a.H - cover;
    if (cndC.swFukuTekkin[std::clamp(a.Group, 0, 5)] == 0 && a.Other) {
      b.AsC = Layer1Area(*a.Other);
      b.dC = a.OtherCover * 0.1;
    }
    return b;
  }

  void Balanced(const AuditRecord& a) {
    const CheckSection& r = *a.Rec;
    if (!MomentOfFace(a) || UsedArea(r) <= 1e-12) return;
    if (!a.GeometryKnown || HasSecondLayer(r) || (a.Other && HasSecondLayer(*a.Other))) return;
    const Bars b = SectionBars(a);
    const bool si = GetUnitSystem() == UnitsSI;
    // SI: N/mm^2, mm, N -> mm^2; conventional: kgf/cm^2, cm, kgf -> cm^2.
    const double len = si ? 10.0 : 1.0, area = si ? 100.0 : 1.0;
    const double Es = AllowStress.Es * (si ? 1000.0 : 1e6);
    const double ckNmm2 = si ? AllowStress.Sck : AllowStress.Sck * 0.0980665;
    const double fy = AllowStress.SigSy;
    auto asb = [&](double AsC, double N) {
      return BalancedTensionArea(AllowStress.Sck, fy, Es, 100.0 * len, b.d * len, AsC * area,
                                 b.dC * len, N * 1000.0, ckNmm2) /
             area;
    };
    const double withN = asb(b.AsC, r.DesignAxialForce);
    const double zeroN = asb(b.AsC, 0.0);
    const double plain = asb(0.0, 0.0);
    const double As = UsedArea(r);
    if (As > zeroN * (1.0 + 1e-9)) ++result_.AboveBalancedAtZeroN;
    if (As > plain * (1.0 + 1e-9)) {
      ++result_.AbovePlainBalancedRatio;
      abovePlain_.push_back({a.Kind, a.Index});
      result_.WorstPlainRatio = std::max(result_.WorstPlainRatio, As / plain);
    }
    // A face marked short of section whose balanced area lies below every arrangement of its
    // table (the axial force nearly crushes the section by itself) keeps the lightest: bars
    // above that area rather than none.  It is told so (kAuditStatusCrushed), and no other.
    const bool marked = (r.Status & kAuditStatusNoArrangement) != 0;
    const bool told = marked && (r.Status & kAuditStatusCrushed) != 0;
    bool crushed = false;
    if (told || (marked && As > withN * (1.0 + 1e-9))) {
      const double lightest = LightestOfTable(a);
      crushed = marked && withN < lightest - 1e-9 && As <= lightest + 1e-9;
      if (crushed != told) {
        char buf[160];
        std::snprintf(buf, sizeof buf, " Asb %.2f, lightest of the table %.2f cm2/m, %s, ", withN, lightest,
                      told ? "told crushed" : "not told crushed");
        Add(a, AuditCrushedMismatch, withN, lightest, 1.0, BarText(r) + buf + ForceText(r));
      }
    }
    if (As <= withN * (1.0 + 1e-9)) return;
    if (crushed) {
      ++result_.MarkedBelowTable;
      return;
    }
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  " As %.2f > Asb %.2f cm2/m (N=0: %.2f, no As' %.2f; pt %.4f) d %.1f cm, ", As,
                  withN, zeroN, plain, As / (100.0 * b.d), b.d);
    Add(a, AuditAboveBalanced, As, withN, withN > 0.0 ? As / withN : kHuge,
        BarText(r) + buf + ForceText(r));
  }

  void Stresses(const AuditRecord& a) {
    const CheckSection& r = *a.Rec;
    if (a.Kind == AuditExtra) {
      if (r.DesignMoment < 0.0) ++result_.SkipReason[AuditSkipDiagonal];
      return;
    }
    if (!MomentOfFace(a)) return;
    int skip = -1;
    if (IsStressNotComputable(r))
      skip = AuditSkipNotComputable;
    else if (!a.GeometryKnown)
      skip = AuditSkipHaunchHeight;
    else if (HasSecondLayer(r) || (a.Other && HasSecondLayer(*a.Other)))
      skip = AuditSkipSecondLayer;
    if (skip >= 0) {
      ++result_.SkipReason[skip];
      ++result_.StressSkipped;
      return;
    }
    const Bars b = SectionBars(a);
    AuditSection sec;
    sec.B = 100.0;
    sec.H = a.H;
    sec.N = AllowStress.N;
    // A face without tension bars is computed only while the whole section is compressed.
    sec.TensionLayer = b.As > 1e-12 ? 0 : -1;
    if (b.As > 1e-12) sec.Layers.push_back({b.As, b.d});
    if (b.AsC > 0.0) sec.Layers.push_back({b.AsC, b.dC});
    // The check is made on the forces as printed, to three decimals (small forces in tf and
    // tf*m lose a few per cent to it).
    const AuditStresses q = SectionStresses(sec, std::fabs(std::round(r.DesignMoment * 1000.0)) * 100.0,
                                            std::round(r.DesignAxialForce * 1000.0));
    if (!q.Ok) {
      ++result_.SkipReason[AuditSkipUnsolved];
      ++result_.StressSkipped;
      return;
    }
    ++result_.StressRecomputed;
    const double f = GetUnitSystem() == UnitsSI ? 0.01 : 1.0;
    const double sc = q.SigmaC * f, ss = q.SigmaS * f;
    auto off = [](double mine, double stored, double allow) {
      const double diff = std::fabs(mine - stored);
      return diff > 0.005 * std::max(std::fabs(mine), std::fabs(stored)) + 1e-4 * std::fabs(allow)
                 ? diff
                 : 0.0;
    };
    const double dc = off(sc, r.ConcreteStress, r.AllowConcreteStress);
    const double ds = off(ss, r.SteelStress, r.AllowSteelStress);
    if (dc == 0.0 && ds == 0.0) return;
    char buf[240];
    std::snprintf(buf, sizeof buf, "sc %.4f (stored %.4f) ss %.4f (stored %.4f) x %.3f%s ", sc,
                  r.ConcreteStress, ss, r.SteelStress, q.X, q.Whole ? " whole" : "");
    const double rel =
        std::max(dc / std::max(std::fabs(sc), 1e-9), ds / std::max(std::fabs(ss), 1e-9));
    Add(a, AuditStressMismatch, dc > ds ? sc : ss, dc > ds ? r.ConcreteStress : r.SteelStress, rel,
        buf + ForceText(r) + " " + BarText(r));
  }

  const AuditRecord* Find(int kind, int index) const {
    for (const AuditRecord& a : records_)
      if (a.Kind == kind && a.Index == index) return &a;
    return nullptr;
  }

  // Every verdict the user sees: the bending check at its positions, the minimum- and
  // maximum-rebar checks when they are on.
  void Verdicts() {
    bool anyBend = false, anyMin = false, anyMax = false;
    auto judge = [&](const AuditRecord* a, bool fails, bool reason, const std::string& what) {
      if (!a || !fails) return;
      failing_.insert({a->Kind, a->Index});
      const CheckSection& r = *a->Rec;
      const double used = UsedArea(r);
      double severity = 10.0;
      if (r.AllowConcreteStress > 0.0 && r.AllowSteelStress > 0.0 && !IsStressNotComputable(r))
        severity =
            std::max(r.ConcreteStress / r.AllowConcreteStress, r.SteelStress / r.AllowSteelStress);
      char buf[120];
      std::snprintf(buf, sizeof buf, " used %.2f required %.2f cm2/m ", used, r.RequiredArea);
      const std::string detail = what + buf + BendText(r) + " " + ForceText(r) + " " + BarText(r);
      if (!reason) Add(*a, AuditOwnCheckFails, severity, 1.0, severity, detail);
      // A face marked short of section (※断面不足) says why its required area is no bound.
      if (used >= r.RequiredArea && !IsSectionInsufficient(r))
        Add(*a, AuditRequiredVsUsed, used, r.RequiredArea, used - r.RequiredArea, detail);
    };
    const int count =
        BendPosCount() - kExtraPositions + (GetBendCheckType() == 1 ? kExtraPositions : 0);
    for (int i = 0; i < count; ++i) {
      const int p = BendPosAt(i);
      int kinds[2] = {-1, -1}, index = 0;
      if (p >= kExtraPositionFirst) {
        kinds[0] = AuditExtra;
        index = p - kExtraPositionFirst;
      } else if (p >= kEndSections) {
        kinds[0] = AuditSpanOut;
        kinds[1] = AuditSpanIn;
        index = p - kEndSections;
      } else {
        kinds[0] = AuditCornerOut;
        kinds[1] = AuditCornerIn;
        index = p;
      }
      for (int kind : kinds) {
        const AuditRecord* a = kind < 0 ? nullptr : Find(kind, index);
        if (!a) continue;
        const bool fails = BendFails(*a->Rec);
        anyBend = anyBend || fails;
        judge(a, fails, StatedReason(*a->Rec), "bending");
      }
    }
    const int method = DesignCond.MinRebarCheck;
    const bool maxOn = DesignCond.MaxRebarCheck == 1;
    // Position checks: the primary record (outer face at a member end, inner at a mid-span)
    // carries the verdict, or the other face's where the check was made there alone (the
    // primary holds no value of it: no force bends the section towards the primary's side),
    // as the minimum- and maximum-rebar tables show the position; a stated reason on either
    // face of the position explains it.
    auto position = [&](int primaryKind, int otherKind, int index) {
      const AuditRecord* p = Find(primaryKind, index);
      const AuditRecord* o = Find(otherKind, index);
      if (!p || !o) return;
      const bool reason = StatedReason(*p->Rec) || StatedReason(*o->Rec);
      if (method == 1 || method == 2) {
        const bool fails = IsMinRebarPositionOk(*p->Rec, *o->Rec, method) == 0;
        anyMin = anyMin || fails;
        const double value = method == 2 ? p->Rec->CheckedArea : p->Rec->UltimateMoment;
        judge(std::fabs(value) >= 0.001 ? p : o, fails, reason, "minimum rebar");
      }
      if (maxOn) {
        const bool fails = IsMaxRebarRecordOk(MaxRebarPositionRecord(*p->Rec, *o->Rec)) == 0;
        anyMax = anyMax || fails;
        const bool onOther = (p->Rec->Status & kStatusMaxRebarChecked) == 0 && (o->Rec->Status & kStatusMaxRebarChecked) != 0;
        judge(onOther ? o : p, fails, reason, "maximum rebar");
      }
    };
    for (int s = 0; s < kEndSections; ++s)
      if (EndSectionExists(s)) position(AuditCornerOut, AuditCornerIn, s);
    for (int i = 0; i < kSpanSections; ++i)
      if (SpanSectionExists(i)) position(AuditSpanIn, AuditSpanOut, i);
    for (const AuditRecord& a : records_)
      if (a.Rec->Status & kAuditStatusNoArrangement) ++result_.Marked;
    if (anyBend != (HasBendStressNg() != 0)) result_.PredicateDisagreement += "HasBendStressNg ";
    if ((method == 1 || method == 2) && anyMin != (IsMinRebarOk() == 0))
      result_.PredicateDisagreement += "IsMinRebarOk ";
    if (maxOn && anyMax != (IsMaxRebarOk() == 0)) result_.PredicateDisagreement += "IsMaxRebarOk ";
  }

  // ---- The shared choices and the arrangements of their table ------------------------------

  // Layer-1 bars as judged: the record's own, or the candidate arrangement while one is tried.
  double L1(const CheckSection& r) const {
    if (trial_ && trialRecords_.count(&r)) return trial_->Area;
    return Layer1Area(r);
  }
  int Dia0(const CheckSection& r) const {
    if (trial_ && trialRecords_.count(&r)) return trial_->Dia[0];
    return r.BarDia[0];
  }

  static bool LoadedBy(const AuditRecord& a, const CheckSection& forces) {
    if (a.Kind == AuditExtra) return forces.DesignMoment < 0.0;
    return a.Outer ? forces.DesignMoment < 0.0 : forces.DesignMoment > 0.0;
  }

  // The force records of the face's check: its own, and under the all-combination check
  // every combination's record of the face.
  std::vector<const CheckSection*> ForceRecords(const AuditRecord& a) const {
    std::vector<const CheckSection*> out{a.Rec};
    if (!optD.BendAllCases || a.Kind == AuditExtra) return out;
    for (int e = 0; e < kEarthCaseMax; ++e)
      for (int c = 0; c < kLoadCaseMax; ++c) {
        const CheckSection* r = nullptr;
        switch (a.Kind) {
          case AuditCornerOut: r = &CaseCheckCornerOut[e][c][a.Index]; break;
          case AuditCornerIn: r = &CaseCheckCornerIn[e][c][a.Index]; break;
          case AuditSpanOut: r = &CaseCheckSpanOut[e][c][a.Index]; break;
          case AuditSpanIn: r = &CaseCheckSpanIn[e][c][a.Index]; break;
          default: break;
        }
        if (r && r->DesignMoment != 0.0) out.push_back(r);
      }
    return out;
  }

  bool Loaded(const AuditRecord& a) const {
    for (const CheckSection* f : ForceRecords(a))
      if (LoadedBy(a, *f)) return true;
    return false;
  }

  // A record the audit can judge by its own section: a plain rectangle, one bar layer on
  // both faces.
  static bool Judgeable(const AuditRecord& a) {
    return a.Kind != AuditExtra && a.GeometryKnown && !HasSecondLayer(*a.Rec) &&
           (!a.Other || !HasSecondLayer(*a.Other));
  }

  // Effective depth (cm) of the face's tension bars as the check takes them.
  double TensionDepthOf(const AuditRecord& a) const {
    double cover = a.Cover * 0.1;
    if (RebarArrange.ClearCover == 1) cover += Dia0(*a.Rec) * 0.05;
    return a.H - cover;
  }

  static double IncreaseFactor(int code) {
    const int c = code % 100 - 1;
    if (code <= 0 || c < 0 || c >= kLoadCaseMax) return 1.0;
    const double f = LoadCase.Factor[c];
    return f > 0.0 ? f : 1.0;
  }

  // Balanced area (cm^2 per metre) of the face with the bars as judged: the other face's bars
  // as compression bars, the smallest over the axial forces of its check (the design case's,
  // the maximum-rebar check's, and every combination's under the all-combination check).
  double BalancedOf(const AuditRecord& a) const {
    const bool si = GetUnitSystem() == UnitsSI;
    const double len = si ? 10.0 : 1.0, area = si ? 100.0 : 1.0;
    const double Es = AllowStress.Es * (si ? 1000.0 : 1e6);
    const double ckNmm2 = si ? AllowStress.Sck : AllowStress.Sck * 0.0980665;
    const double d = TensionDepthOf(a);
    const double AsC = a.Other ? L1(*a.Other) : 0.0, dC = a.OtherCover * 0.1;
    auto asb = [&](double N) {
      return BalancedTensionArea(AllowStress.Sck, AllowStress.SigSy, Es, 100.0 * len, d * len,
                                 AsC * area, dC * len, N * 1000.0, ckNmm2) /
             area;
    };
    const CheckSection& r = *a.Rec;
    double least = std::min(asb(r.DesignAxialForce * IncreaseFactor(r.DesignCase)),
                            asb(r.AxialCaseForce * IncreaseFactor(r.AxialCaseNumber)));
    for (const CheckSection* f : ForceRecords(a))
      if (LoadedBy(a, *f)) least = std::min(least, asb(f->DesignAxialForce * IncreaseFactor(f->DesignCase)));
    return least;
  }

  // The check of a loaded face with the bars as judged, against its allowables less (margin >
  // 0) or plus (margin < 0) a fraction: 1 passes, 0 fails, -1 the audit finds no stress state.
  int FaceVerdict(const AuditRecord& a, double margin) const {
    const CheckSection& r = *a.Rec;
    AuditSection sec;
    sec.B = 100.0;
    sec.H = a.H;
    sec.N = AllowStress.N;
    const double As = L1(r);
    sec.TensionLayer = As > 1e-12 ? 0 : -1;
    if (As > 1e-12) sec.Layers.push_back({As, TensionDepthOf(a)});
    if (cndC.swFukuTekkin[std::clamp(a.Group, 0, 5)] == 0 && a.Other && L1(*a.Other) > 1e-12)
      sec.Layers.push_back({L1(*a.Other), a.OtherCover * 0.1});
    const double f = GetUnitSystem() == UnitsSI ? 0.01 : 1.0;
    // The check is made on the forces as printed, to three decimals.
    auto printed = [](double v) { return std::round(v * 1000.0) / 1000.0; };
    for (const CheckSection* forces : ForceRecords(a)) {
      if (!LoadedBy(a, *forces)) continue;
      const AuditStresses q = SectionStresses(sec, std::fabs(printed(forces->DesignMoment)) * 1e5,
                                              printed(forces->DesignAxialForce) * 1e3, 400);
      if (!q.Ok) return As > 1e-12 ? -1 : 0;
      if (q.SigmaC * f > r.AllowConcreteStress * (1.0 - margin) ||
          q.SigmaS * f > r.AllowSteelStress * (1.0 - margin))
        return 0;
    }
    return 1;
  }

  // The minimum-rebar verdict of a position (primary: the outer face at a member end, the
  // inner at a mid-span) with the bars as judged: 1 passes, 0 fails.
  int MinRebarVerdict(const AuditRecord& primary, const AuditRecord& other, double margin) const {
    const int method = DesignCond.MinRebarCheck;
    if (method != 1 && method != 2) return 1;
    const bool si = GetUnitSystem() == UnitsSI;
    const bool span = primary.Kind == AuditSpanIn || primary.Kind == AuditSpanOut;
    const double usedPrimary = (L1(*primary.Rec) + Layer2Area(*primary.Rec)) * 100.0;  // mm^2
    // Depth (mm) the rule takes for a face: the check's where the face is loaded, the
    // covers' at a mid-span otherwise, none at a member end.
    auto depth = [&](const AuditRecord& a) {
      if (Loaded(a)) return TensionDepthOf(a) * 10.0;
      return span ? (a.H - a.Cover * 0.1) * 10.0 : 0.0;
    };
    if (method == 2) {
      double need = 2.0 * std::max(0.0, depth(primary));  // 0.002 b d, b = 1000 mm
      if (need <= 0.0) need = 2.0 * std::max(0.0, depth(other));
      return usedPrimary >= need * (1.0 + margin) ? 1 : 0;
    }
    // Ultimate moment of a face (in the design's moment unit), 0 where the rule finds none.
    const double toN = si ? 1000.0 : 1000.0 * 9.80665;
    const double stress = si ? 1.0 : 0.0980665;
    const double ck = AllowStress.Sck * stress, fy = AllowStress.SigSy * stress;
    const double Es = AllowStress.Es * (si ? 1000.0 : 1e6 * 0.0980665);
    const double ecu = ck <= 50.0 ? 0.0035 : ck >= 60.0 ? 0.0025 : 0.0035 - (ck - 50.0) * 0.0001;
    // The rule takes the depth of the bending check, which a face without a moment of its
    // sign has none of.
    auto mu = [&](const AuditRecord& a) {
      const double d = Loaded(a) ? TensionDepthOf(a) * 10.0 : 0.0, h = a.H * 10.0;
      if (!(d > 0.0) || !(h > 0.0)) return 0.0;
      const double As = (L1(*a.Rec) + Layer2Area(*a.Rec)) * 100.0;
      const double N = a.Rec->DesignAxialForce * IncreaseFactor(a.Rec->DesignCase) * toN;
      const double Mu = AuditUltimateMoment(1000.0, h, d, As, N, ck, fy, Es, ecu);
      return Mu * 1e-6 / (si ? 1.0 : 9.80665);
    };
    const AuditRecord* r = &primary;
    double Mu = mu(primary);
    if (Mu == 0.0) {
      r = &other;
      Mu = mu(other);
    }
    const CheckSection& rec = *r->Rec;
    const int g = std::clamp(r->Group, 0, 5);
    const bool single = cndC.swFukuTekkin[g] == 1 && cndC.MinRebarCompBars != 1;
    const double checked =
        (L1(rec) + Layer2Area(rec) + (single || !r->Other ? 0.0 : L1(*r->Other) + Layer2Area(*r->Other))) * 100.0;
    if (usedPrimary < 500.0 * (1.0 + margin)) return 0;
    if (checked < rec.AxialMinArea * (1.0 + margin)) return 0;
    return Mu >= rec.CrackingMoment * (1.0 + margin) || rec.FactoredMoment <= rec.CrackingMoment ? 1 : 0;
  }

  struct GroupDef {
    std::vector<const AuditRecord*> Members;
    int FirstDia = 13, FirstSpacing = 125;
  };

  std::vector<GroupDef> MakeGroups() const {
    std::vector<GroupDef> out;
    const bool given = RebarArrange.AutoSpec == 1;
    auto add = [&](std::vector<const AuditRecord*> members, int dia, int spacing) {
      for (const AuditRecord* m : members)
        if (!m) return;
      GroupDef g;
      g.Members = std::move(members);
      g.FirstDia = given ? RebarArrange.AutoDia : dia;
      g.FirstSpacing = given ? static_cast<int>(RebarArrange.AutoPitch) : spacing;
      out.push_back(g);
    };
    // Middle-wall ends: one choice for both faces.
    for (int s = 16; s < 20; ++s)
      if (EndSectionExists(s)) add({Find(AuditCornerOut, s), Find(AuditCornerIn, s)}, 13, 250);
    // Corners (with their diagonal under check-position type 1) and the slab ends either
    // side of a middle wall: the outer faces, then the inner faces, of each pair.
    static const int pairs[8][3] = {{0, 6, 0},  {1, 8, 1},  {7, 10, 2},  {9, 11, 3},
                                    {2, 3, -1}, {4, 5, -1}, {12, 13, -1}, {14, 15, -1}};
    for (const auto& q : pairs) {
      if (!EndSectionExists(q[0]) || !EndSectionExists(q[1])) continue;
      std::vector<const AuditRecord*> outer{Find(AuditCornerOut, q[0]), Find(AuditCornerOut, q[1])};
      if (GetBendCheckType() == 1 && q[2] >= 0) outer.push_back(Find(AuditExtra, q[2]));
      add(outer, 13, 125);
      add({Find(AuditCornerIn, q[0]), Find(AuditCornerIn, q[1])},
          CheckCornerOut[q[0]].BarDia[0] >= 22 ? 16 : 13, 125);
    }
    for (int i = 0; i < kSpanSections; ++i) {
      if (!SpanSectionExists(i)) continue;
      add({Find(AuditSpanIn, i)}, 13, i == 2 || i == 3 ? 250 : 125);
      add({Find(AuditSpanOut, i)}, CheckSpanIn[i].BarDia[0] >= 22 ? 16 : 13,
          i == 6 || i == 9 ? 250 : 125);
    }
    return out;
  }

  // The area of the lightest arrangement of the table of the choice that holds a record.
  double LightestOfTable(const AuditRecord& a) const {
    double least = kHuge;
    for (const GroupDef& g : MakeGroups())
      for (const AuditRecord* m : g.Members)
        if (m->Rec == a.Rec)
          for (const AuditArrangement& t : AuditBarTable(g.FirstDia, g.FirstSpacing, ByCount()))
            least = std::min(least, t.Area);
    return least;
  }

  // The faces whose check reads the group's bars as compression bars.
  std::vector<const AuditRecord*> Opposites(const GroupDef& g) const {
    std::vector<const AuditRecord*> out;
    for (const AuditRecord* m : g.Members) {
      if (!m->Other) continue;
      bool inGroup = false;
      for (const AuditRecord* n : g.Members) inGroup = inGroup || n->Rec == m->Other;
      if (inGroup) continue;
      for (const AuditRecord& a : records_)
        if (a.Rec == m->Other) out.push_back(&a);
    }
    return out;
  }

  // The positions of the group's sections: (primary, other).
  std::vector<std::pair<const AuditRecord*, const AuditRecord*>> Positions(const GroupDef& g) const {
    std::vector<std::pair<const AuditRecord*, const AuditRecord*>> out;
    for (const AuditRecord* m : g.Members) {
      std::pair<const AuditRecord*, const AuditRecord*> p{nullptr, nullptr};
      if (m->Kind == AuditCornerOut || m->Kind == AuditCornerIn)
        p = {Find(AuditCornerOut, m->Index), Find(AuditCornerIn, m->Index)};
      else if (m->Kind == AuditSpanOut || m->Kind == AuditSpanIn)
        p = {Find(AuditSpanIn, m->Index), Find(AuditSpanOut, m->Index)};
      if (!p.first || !p.second) continue;
      if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
    return out;
  }

  // What the faces of the group and around it read with the bars as they stand: the
  // opposite faces that pass and lie within their balanced area keep doing so.
  struct Baseline {
    std::vector<const AuditRecord*> KeepPassing, KeepBalanced;
  };
  Baseline BaselineOf(const GroupDef& g) const {
    Baseline b;
    for (const AuditRecord* o : Opposites(g)) {
      if (!Loaded(*o)) continue;
      if (FaceVerdict(*o, 0.0) == 1) b.KeepPassing.push_back(o);
      if (L1(*o->Rec) <= BalancedOf(*o) * (1.0 + 1e-9)) b.KeepBalanced.push_back(o);
    }
    return b;
  }

  // The candidate passes every check of every face the group serves, within every face's
  // balanced area, and leaves the faces around it as they were: 1, 0, -1 (not judged).
  int CandidatePasses(const GroupDef& g, const Baseline& base, const AuditArrangement& cand) {
    trial_ = &cand;
    trialRecords_.clear();
    for (const AuditRecord* m : g.Members) trialRecords_.insert(m->Rec);
    const double margin = 1e-3;
    int verdict = 1;
    for (const AuditRecord* m : g.Members) {
      if (!Loaded(*m)) continue;
      if (cand.Area > BalancedOf(*m) * (1.0 - margin)) {
        verdict = 0;
        break;
      }
    }
    for (const auto& p : Positions(g)) {
      if (verdict != 1) break;
      if (MinRebarVerdict(*p.first, *p.second, margin) == 0) verdict = 0;
    }
    for (const AuditRecord* o : base.KeepBalanced) {
      if (verdict != 1) break;
      if (L1(*o->Rec) > BalancedOf(*o) * (1.0 - margin)) verdict = 0;
    }
    for (const AuditRecord* m : g.Members) {
      if (verdict != 1) break;
      if (Loaded(*m)) verdict = std::min(verdict, FaceVerdict(*m, margin));
    }
    for (const AuditRecord* o : base.KeepPassing) {
      if (verdict != 1) break;
      verdict = std::min(verdict, FaceVerdict(*o, margin));
    }
    trial_ = nullptr;
    trialRecords_.clear();
    return verdict;
  }

  void Groups() {
    for (const GroupDef& g : MakeGroups()) {
      bool judgeable = true;
      for (const AuditRecord* m : g.Members) judgeable = judgeable && Judgeable(*m);
      for (const AuditRecord* o : Opposites(g)) judgeable = judgeable && Judgeable(*o);
      const AuditRecord& first = *g.Members.front();
      bool marked = false;
      for (const AuditRecord* m : g.Members) marked = marked || (m->Rec->Status & kAuditStatusNoArrangement) != 0;
      if (!judgeable) {
        ++result_.GroupsUnjudged;
        continue;
      }
      ++result_.GroupsJudged;
      std::vector<AuditArrangement> table = AuditBarTable(g.FirstDia, g.FirstSpacing, ByCount());
      std::stable_sort(table.begin(), table.end(),
                       [](const AuditArrangement& a, const AuditArrangement& b) { return a.Area < b.Area; });
      const Baseline base = BaselineOf(g);
      const double used = Layer1Area(*first.Rec);
      // The lightest arrangement of the table that passes: every one under a marked choice,
      // those lighter than the choice's own otherwise.
      const AuditArrangement* lightest = nullptr;
      for (const AuditArrangement& cand : table) {
        if (!marked && !(cand.Area < used - 1e-9)) break;
        if (CandidatePasses(g, base, cand) == 1) {
          lightest = &cand;
          break;
        }
      }
      auto text = [&](const AuditArrangement& a) {
        char buf[96];
        const char* f = ByCount() ? "D%dx%d" : "D%d@%d";
        std::string t;
        std::snprintf(buf, sizeof buf, f, a.Dia[0], a.Pitch[0]);
        t = buf;
        if (a.Dia[1]) {
          std::snprintf(buf, sizeof buf, f, a.Dia[1], a.Pitch[1]);
          t += std::string("+") + buf;
        }
        std::snprintf(buf, sizeof buf, " (%.2f cm2/m)", a.Area);
        return t + buf;
      };
      if (marked && lightest) {
        const AuditRecord* m = &first;
        for (const AuditRecord* r : g.Members)
          if (r->Rec->Status & kAuditStatusNoArrangement) {
            m = r;
            break;
          }
        Add(*m, AuditMarkedArrangeable, used, lightest->Area, 1.0,
            BarText(*m->Rec) + " marked while " + text(*lightest) + " passes every face; " +
                BendText(*m->Rec) + " " + ForceText(*m->Rec));
        continue;
      }
      if (marked) continue;
      const double ratio = lightest ? used / lightest->Area : 1.0;
      result_.WorstOverDesign = std::max(result_.WorstOverDesign, ratio);
      if (lightest && ratio >= 1.5 - 1e-9) {
        char buf[64];
        std::snprintf(buf, sizeof buf, " is %.2f times ", ratio);
        Add(first, AuditOverDesign, used, lightest->Area, ratio,
            BarText(*first.Rec) + buf + text(*lightest) + ", which passes every face it serves");
      }
    }
    for (const AuditRecord& a : records_) {
      const CheckSection& r = *a.Rec;
      if (!(r.Status & kAuditStatusNoArrangement) || UsedArea(r) > 1e-12) continue;
      Add(a, AuditMarkedBare, 0.0, 0.0, std::fabs(r.DesignMoment),
          "marked short of section without bars; " + ForceText(r) + " " + BendText(r));
    }
  }

  // Every loaded face whose printed required area is a bound (not marked short of section):
  // its check with that area in place of its bars.
  void RequiredBounds() {
    for (const AuditRecord& a : records_) {
      const CheckSection& r = *a.Rec;
      if (!Judgeable(a) || !Loaded(a) || IsSectionInsufficient(r)) continue;
      AuditArrangement at{{r.BarDia[0], r.BarDia[1]}, {r.BarPitch[0], r.BarPitch[1]}, r.RequiredArea};
      trial_ = &at;
      trialRecords_ = {a.Rec};
      const int verdict = FaceVerdict(a, -1e-3);
      trial_ = nullptr;
      trialRecords_.clear();
      if (verdict != 0) continue;
      char buf[120];
      std::snprintf(buf, sizeof buf, "fails with its required area %.2f cm2/m (used %.2f); ",
                    r.RequiredArea, UsedArea(r));
      Add(a, AuditRequiredNotBound, r.RequiredArea, UsedArea(r), 1.0,
          buf + BendText(r) + " " + ForceText(r) + " " + BarText(r));
    }
  }

  const AuditArrangement* trial_ = nullptr;
  std::set<const CheckSection*> trialRecords_;

  std::vector<AuditRecord> records_;
  std::set<std::pair<int, int>> failing_;
  std::vector<std::pair<int, int>>
      abovePlain_;  // records above the plain balanced ratio  // (kind, index) of the records that
                    // read as failing
  AuditResult result_;
};

// Force (per unit stress at the compressed face) and its moment about the section centre
// (positive compressing the top) of the cracked transformed section with the neutral axis at
// depth x: the concrete triangle and every bar layer n times.
struct SectionResultant {
  double P;
  double M;
};
SectionResultant CrackedResultant(const AuditSection& s, double x) {
  SectionResultant r{s.B * x / 2.0, s.B * x / 2.0 * (s.H / 2.0 - x / 3.0)};
  for (const AuditBarLayer& l : s.Layers) {
    const double f = s.N * l.Area * (x - l.Depth) / x;
    r.P += f;
    r.M += f * (s.H / 2.0 - l.Depth);
  }
  return r;
}

}  // namespace

const char* AuditCategoryName(int category) {
  static const char* const names[] = {"UNPLACEABLE",      "ABOVE_BALANCED", "OWN_CHECK_FAILS",
                                      "REQUIRED_VS_USED", "SILENT_BARE",    "STRESS_MISMATCH",
                                      "MARKED_ARRANGEABLE", "MARKED_BARE",  "OVER_DESIGN",
                                      "REQUIRED_NOT_BOUND", "CRUSHED_MISMATCH"};
  return category >= 0 && category < AuditCategoryCount ? names[category] : "?";
}

double AuditBarArea(int diameter) {
  for (const NominalBar& b : kNominalBars)
    if (b.Diameter == diameter) return b.Area;
  return 0.0;
}

double LayerClearDistance(const int diameters[2], const int pitchOrCount[2], bool byCount) {
  double spacing[2] = {0.0, 0.0};
  for (int k = 0; k < 2; ++k) {
    const double bars = diameters[k] != 0 ? BarsPerMetre(pitchOrCount[k], byCount) : 0.0;
    spacing[k] = bars > 0.0 ? 1000.0 / bars : 0.0;
  }
  const bool one = spacing[0] > 0.0, two = spacing[1] > 0.0;
  if (one && two) {
    return std::min(spacing[0], spacing[1]) / 2.0 - (diameters[0] + diameters[1]) / 2.0;
  }
  if (one) return spacing[0] - diameters[0];
  if (two) return spacing[1] - diameters[1];
  return kHuge;
}

double RequiredClearDistance(const int diameters[2], double aggregateMm) {
  return std::max(
      {20.0, static_cast<double>(std::max(diameters[0], diameters[1])), aggregateMm * 4.0 / 3.0});
}

double BalancedTensionArea(double sigmaCk, double fy, double Es, double b, double d, double AsC,
                           double dC, double N, double sigmaCkNmm2) {
  const double ecu =
      sigmaCkNmm2 <= 50.0 ? 0.0035 : std::min(0.0035, (155.0 - sigmaCkNmm2) / 30000.0);
  const double ey = fy / Es;
  const double xb = d * ecu / (ecu + ey);
  const double sC = std::clamp(Es * ecu * (xb - dC) / xb, -fy, fy);
  return (0.68 * sigmaCk * b * xb + AsC * sC - N) / fy;
}

AuditStresses SectionStresses(const AuditSection& s, double M, double N, int parts) {
  AuditStresses out;
  if (!(s.B > 0.0) || !(s.H > 0.0) || s.TensionLayer < -1 ||
      s.TensionLayer >= static_cast<int>(s.Layers.size()))
    return out;
  const bool tensionBars = s.TensionLayer >= 0;
  const double ds = tensionBars ? s.Layers[s.TensionLayer].Depth : s.H;
  // Whole transformed section: area, centroid depth yg, second moment about it; the force N
  // at e = M / N above the centre has the moment M + N (yg - h/2) about the centroid.
  if (N > 0.0) {
    double A = s.B * s.H, Sy = s.B * s.H * s.H / 2.0;
    for (const AuditBarLayer& l : s.Layers) {
      A += s.N * l.Area;
      Sy += s.N * l.Area * l.Depth;
    }
    const double yg = Sy / A;
    double I = s.B * s.H * s.H * s.H / 12.0 + s.B * s.H * (s.H / 2.0 - yg) * (s.H / 2.0 - yg);
    for (const AuditBarLayer& l : s.Layers) I += s.N * l.Area * (l.Depth - yg) * (l.Depth - yg);
    const double Mg = M + N * (yg - s.H / 2.0);
    auto stress = [&](double y) { return N / A + Mg * (yg - y) / I; };
    const double top = stress(0.0), bottom = stress(s.H);
    if (bottom >= -1e-12 * std::fabs(top)) {
      out.Ok = true;
      out.Whole = true;
      out.SigmaC = std::max(top, bottom);
      out.SigmaS = tensionBars ? -s.N * stress(ds) : 0.0;
      out.X = s.H;
      return out;
    }
  }
  // Axial tension alone is the bars' case, and a cracked section needs tension bars: neither
  // is this audit's.
  if (!(M > 0.0) || !tensionBars) return out;
  // Cracked: the neutral axis x in (0, h] where the resultant of the stresses lies on the
  // line of action, N Mx(x) = M Px(x), with a compressed top (sigma_c = M / Mx > 0).
  auto g = [&](double x) {
    const SectionResultant r = CrackedResultant(s, x);
    return N * r.M - M * r.P;
  };
  parts = std::max(parts, 10);
  double lo = s.H * 1e-6, glo = g(lo);
  for (int k = 1; k <= parts; ++k) {
    const double hi = s.H * k / parts, ghi = g(hi);
    if ((glo < 0.0) != (ghi < 0.0) || ghi == 0.0) {
      double a = lo, b = hi, ga = glo;
      for (int it = 0; it < 200; ++it) {
        const double m = 0.5 * (a + b), gm = g(m);
        if ((gm < 0.0) == (ga < 0.0) && gm != 0.0) {
          a = m;
          ga = gm;
        } else {
          b = m;
        }
      }
      const double x = 0.5 * (a + b);
      const SectionResultant r = CrackedResultant(s, x);
      const double sc = r.M > 0.0 ? M / r.M : -1.0;
      if (sc > 0.0 && std::fabs(sc * r.P - N) <= 1e-6 * (std::fabs(N) + M / s.H)) {
        out.Ok = true;
        out.SigmaC = sc;
        out.SigmaS = s.N * sc * (ds - x) / x;
        out.X = x;
        return out;
      }
    }
    lo = hi;
    glo = ghi;
  }
  return out;
}

double AuditUltimateMoment(double b, double h, double d, double As, double N, double sigmaCk,
                           double fy, double Es, double ecu) {
  if (!(b > 0.0) || !(h > 0.0) || !(d > 0.0)) return 0.0;
  // Bar force (tension positive) and the block's force at a neutral-axis depth x.
  auto T = [&](double x) { return std::clamp(Es * ecu * (d - x) / x, -fy, fy) * As; };
  auto C = [&](double x) { return 0.85 * sigmaCk * b * 0.8 * x; };
  // Equilibrium C = N + T: the excess N + T - C falls as x grows.
  auto excess = [&](double x) { return N + T(x) - C(x); };
  double lo = h * 1e-9, hi = h;
  if (excess(lo) <= 0.0 || excess(hi) > 0.0) return 0.0;
  for (int i = 0; i < 200; ++i) {
    const double mid = 0.5 * (lo + hi);
    (excess(mid) > 0.0 ? lo : hi) = mid;
  }
  const double x = 0.5 * (lo + hi);
  return C(x) * (h / 2.0 - 0.4 * x) + T(x) * (d - h / 2.0);
}

std::vector<AuditArrangement> AuditBarTable(int firstDiameter, int firstSpacing, bool byCount) {
  std::vector<AuditArrangement> out;
  std::vector<int> sizes;
  for (const NominalBar& b : kNominalBars)
    if (b.Diameter >= firstDiameter) sizes.push_back(b.Diameter);
  for (int s = firstSpacing; s > 0; s -= 30) {
    const int c = byCount ? static_cast<int>(1000.0 / s) : s;
    if (c <= 0) continue;
    auto placeable = [&](const int dia[2], const int pitch[2]) {
      return LayerClearDistance(dia, pitch, byCount) >= RequiredClearDistance(dia) - 1e-9;
    };
    for (int d : sizes) {
      const int dia[2] = {d, 0}, pitch[2] = {c, 0};
      if (placeable(dia, pitch)) out.push_back({{d, 0}, {c, 0}, SetArea(d, c, byCount)});
    }
    for (int d : sizes) {
      const int dia[2] = {51, d}, pitch[2] = {c, c};
      if (placeable(dia, pitch))
        out.push_back({{51, d}, {c, c}, SetArea(51, c, byCount) + SetArea(d, c, byCount)});
    }
  }
  return out;
}

AuditResult AuditAutomaticDesign() { return Auditor().Run(); }

std::string DescribeFinding(const AuditFinding& f) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s %s[%d] %s%s: ", AuditCategoryName(f.Category),
                KindName(f.Kind), f.Index, GroupName(f.Group),
                f.Kind == AuditExtra                                   ? " diagonal"
                : (f.Kind == AuditCornerOut || f.Kind == AuditSpanOut) ? " outer"
                                                                       : " inner");
  return buf + f.Detail + (f.RecordFails ? " [fails]" : "");
}

}  // namespace vek::test
