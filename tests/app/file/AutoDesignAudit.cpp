#include "AutoDesignAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <utility>

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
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
      // A diagonal's tension face is its outer face: M < 0.
      if (!(r.DesignMoment < 0.0)) return;
    } else if (!FaceInTension(a)) {
      return;
    }
    Add(a, AuditSilentBare, r.DesignMoment, 0.0, std::fabs(r.DesignMoment),
        ForceText(r) + " " + BendText(r));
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
    if (As <= withN * (1.0 + 1e-9)) return;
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
    const AuditStresses q =
        SectionStresses(sec, std::fabs(r.DesignMoment) * 1e5, r.DesignAxialForce * 1e3);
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
    // carries the verdict; a stated reason on either face of the position explains it.
    auto position = [&](int primaryKind, int otherKind, int index) {
      const AuditRecord* p = Find(primaryKind, index);
      const AuditRecord* o = Find(otherKind, index);
      if (!p || !o) return;
      const bool reason = StatedReason(*p->Rec) || StatedReason(*o->Rec);
      if (method == 1 || method == 2) {
        const bool fails = IsMinRebarPositionOk(*p->Rec, *o->Rec, method) == 0;
        anyMin = anyMin || fails;
        judge(p, fails, reason, "minimum rebar");
      }
      if (maxOn) {
        const bool fails = IsMaxRebarRecordOk(MaxRebarPositionRecord(*p->Rec, *o->Rec)) == 0;
        anyMax = anyMax || fails;
        judge(p, fails, reason, "maximum rebar");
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
                                      "REQUIRED_VS_USED", "SILENT_BARE",    "STRESS_MISMATCH"};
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

AuditStresses SectionStresses(const AuditSection& s, double M, double N) {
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
      out.SigmaC = top;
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
  const int parts = 4000;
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
