/*
 * Holds the rebar arrangement record and the check-section arrays as program-wide globals. It
 * fills an arrangement with the defaults of the current body standard, picks the number format of
 * covers in the reports, copies arrangements and zeroes all check sections. The records are filled
 * and copied byte-wise with memset and memcpy, which the static assertions make well defined.
 */
#include "model/RebarArrange.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "model/DesignCond.h"

namespace vek {

// memset and memcpy on these records are only defined for standard-layout, trivially copyable
// types; a member that broke this would fail here at compile time.
static_assert(std::is_standard_layout_v<RebarArrangeRecord> &&
              std::is_trivially_copyable_v<RebarArrangeRecord>);
static_assert(std::is_standard_layout_v<CheckSection> &&
              std::is_trivially_copyable_v<CheckSection>);

RebarArrangeRecord RebarArrange;

CheckSection CheckCornerOut[kEndSections];
CheckSection CheckCornerIn[kEndSections];
CheckSection CheckSpanOut[kSpanSections];
CheckSection CheckSpanIn[kSpanSections];
CheckSection CheckExtra[kExtraPositions];
int CheckBarSetA[kExtraPositions][2];
int CheckBarSetB[kExtraPositions][2];

namespace {

// Defaults of one body standard.
struct RebarDefaults {
  double cover;        // general cover m
  double bottomCover;  // bottom-slab cover m2
  double autoPitch;
  int autoDia;
};

// Indexed by DesignCond.BodyStandard, so the rows must follow the order of the standard numbers.
constexpr RebarDefaults kRebarDefaults[kDesignStandardCount] = {
    {70.0, 100.0, 125.0, 13},   // 0 "カルバート工指針(H11年度)"
    {100.0, 110.0, 250.0, 13},  // 1 "標準設計"
    {100.0, 100.0, 150.0, 16},  // 2 "NEXCO"
    {70.0, 100.0, 125.0, 13},   // 3 "ユーザー設定"
    {100.0, 110.0, 125.0, 13},  // 4 "カルバート工指針(H21年度)"
};

// Minimum bend radii of D6 ... D51: 10.5 times the diameter, rounded.
constexpr double kBendRadius[kBarSizeCount] = {63,  105, 137, 168, 200, 231, 263,
                                               305, 336, 367, 399, 431, 536};

// Sections of the bottom slab that take the bottom-slab cover.  End section 15 and mid-span
// sections 5 and 8 are bottom-slab sections too but keep the general cover.
constexpr int kBottomCoverEnds[] = {10, 11, 12, 13, 14};
constexpr int kBottomCoverSpans[] = {1};

}  // namespace

void InitRebarArrange(RebarArrangeRecord& rec, int /*mode*/) {
  // Zeroing first leaves every layer-2 cover, and every field not set below, at 0.
  std::memset(&rec, 0, sizeof rec);
  const int s = DesignCond.BodyStandard;
  const RebarDefaults& d = kRebarDefaults[s >= 0 && s < kDesignStandardCount ? s : 0];
  for (int face = 0; face < 2; ++face) {
    for (double& c : rec.CoverEnd[face]) c = d.cover;
    for (double& c : rec.CoverSpan[face]) c = d.cover;
    // The bottom-slab covers overwrite the general cover set just above, so this order matters.
    for (int e : kBottomCoverEnds) rec.CoverEnd[face][e] = d.bottomCover;
    for (int i : kBottomCoverSpans) rec.CoverSpan[face][i] = d.bottomCover;
  }
  // Must follow the memset, which would otherwise erase the lengths.
  CalcAnchorLengths(rec.AnchorLen);
  std::memcpy(rec.BendRadius, kBendRadius, sizeof rec.BendRadius);
  rec.CoverHaunch = d.cover;
  rec.ClearCover = 0;
  rec.AutoSpec = 0;
  rec.AutoPitch = d.autoPitch;
  rec.AutoDia = d.autoDia;
  rec.InputMethod = 0;
}

const char* CoverPrintFormat(const RebarArrangeRecord& rec) {
  bool whole = DesignCond.BodyStandard != StandardNexco;
  auto check = [&whole](const double* covers, int n) {
    // A cover counts as whole within 0.05 of an integer: 70.04 passes and 70.5 does not, and a
    // cover of 0 (no layer 2) passes. Once whole is false, which under NEXCO it is from the start,
    // no further cover is examined.
    for (int i = 0; i < n && whole; ++i) whole = std::fabs(covers[i] - std::round(covers[i])) < 0.05;
  };
  for (int face = 0; face < 2; ++face) {
    check(rec.CoverEnd[face], kEndSections);
    check(rec.Cover2End[face], kEndSections);
    check(rec.CoverSpan[face], kSpanSections);
    check(rec.Cover2Span[face], kSpanSections);
  }
  check(&rec.CoverHaunch, 1);
  return whole ? "%.0lf" : "%.1lf";
}

void CopyRebarArrangeDefaults(RebarArrangeRecord& dst, const RebarArrangeRecord& src) {
  // memcpy with identical source and destination is undefined, so a self-copy is skipped.
  if (&dst != &src) std::memcpy(&dst, &src, sizeof dst);
}

void ClearBoxRebarUsed() {
  // Clears the user's bar arrays together with the check results in every record.
  std::memset(CheckCornerOut, 0, sizeof CheckCornerOut);
  std::memset(CheckCornerIn, 0, sizeof CheckCornerIn);
  std::memset(CheckExtra, 0, sizeof CheckExtra);
  std::memset(CheckSpanOut, 0, sizeof CheckSpanOut);
  std::memset(CheckSpanIn, 0, sizeof CheckSpanIn);
  std::memset(CheckBarSetA, 0, sizeof CheckBarSetA);
  std::memset(CheckBarSetB, 0, sizeof CheckBarSetB);
}

}  // namespace vek
