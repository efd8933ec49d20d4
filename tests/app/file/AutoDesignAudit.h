// An audit of the box's automatic bar design, independent of the design and of the checks it
// audits: after a full calculation with automatic bars (RunBoxCalculation(CalcFullAutoRebar))
// it reads the global check records and lists, per record (member, section, face), what an
// engineer could not sign:
//   - Unplaceable: layer-1 bars closer than the clear distance a layer needs;
//   - AboveBalanced: more tension steel than the balanced area of the maximum-rebar rule (but
//     a face marked short of section whose balanced area lies below the lightest arrangement
//     of its table and which keeps that one: MarkedBelowTable);
//   - OwnCheckFails: the record reads as failing where the user looks (results tree, result
//     dialogs, report) without a stated reason;
//   - RequiredVsUsed: the used area reaches the printed required area, yet the record fails;
//   - SilentBare: a face the forces put in tension without bars and without a stated reason;
//   - StressMismatch: the stored sigma_c, sigma_s differ from a recomputation of the cracked or
//     whole transformed section;
//   - MarkedArrangeable: a face marked short of section ("断面不足") whose shared bars have an
//     arrangement of the design's table that passes every check of every face they serve,
//     within every face's balanced area;
//   - MarkedBare: a face marked short of section without bars;
//   - OverDesign: shared bars of 1.5 times or more the area of an arrangement of the design's
//     table that passes every check of every face they serve (the faces whose tension bars they
//     are, and the other faces of their sections, whose compression bars they are and which
//     pass and lie within their balanced areas with them);
//   - RequiredNotBound: a face whose check fails with its printed required area in place of
//     its bars (under the all-combination check, in any combination);
//   - CrushedMismatch: a face marked short of section told that its axial force has crushed it
//     (kAuditStatusCrushed) where its own balanced area does not lie below the lightest
//     arrangement of its table, or not told so where it does.
// The shared choices, the bar table and the first bar of each choice are the program's
// documented rules, written out here; so are the minimum-rebar rules the candidates are held to.
// The formulas are worked out here from first principles (equilibrium of the section, the
// strain compatibility of the balanced state, the rectangular block of the ultimate moment);
// the audit calls no routine of calc/design (it reads the records of the all-combination
// check, CaseCheck*, as it reads the main ones).
// What the user sees is judged by the model's result predicates (model/ResultPredicates.h).
#pragma once

#include <string>
#include <vector>

#include "model/RebarArrange.h"

namespace vek::test {

// The status bit a face carries when no placeable arrangement of the bar table passes its
// checks ("断面不足"): the stated reason of a failing automatic design.
inline constexpr int kAuditStatusNoArrangement = kStatusNoArrangement;
// ... and with it, where its axial force has crushed the section: no arrangement fits within
// the balanced area ("断面不足", a thicker member needed).
inline constexpr int kAuditStatusCrushed = kStatusCrushedByAxialForce;

enum AuditCategory : int {
  AuditUnplaceable = 0,
  AuditAboveBalanced,
  AuditOwnCheckFails,
  AuditRequiredVsUsed,
  AuditSilentBare,
  AuditStressMismatch,
  AuditMarkedArrangeable,
  AuditMarkedBare,
  AuditOverDesign,
  AuditRequiredNotBound,
  AuditCrushedMismatch,
  AuditCategoryCount,
};
// "UNPLACEABLE", "ABOVE_BALANCED", ...
const char* AuditCategoryName(int category);

// The record arrays of the box.
enum AuditRecordKind : int {
  AuditCornerOut = 0,
  AuditCornerIn,
  AuditSpanOut,
  AuditSpanIn,
  AuditExtra
};

// Why a record's stresses were not recomputed: a diagonal section, stresses the check could
// not compute, a haunch counted into the height, a second bar layer on either face, no state
// found (axial tension carried by the bars alone, a cracked face without tension bars).
enum AuditSkipReason : int {
  AuditSkipDiagonal = 0,
  AuditSkipNotComputable,
  AuditSkipHaunchHeight,
  AuditSkipSecondLayer,
  AuditSkipUnsolved,
};

struct AuditFinding {
  int Category = 0;
  int Kind = 0;              // AuditRecordKind
  int Index = 0;             // section index in its array
  int Group = 0;             // member group 0..5
  double Value = 0.0;        // what was found (clear distance mm, As, stress, ...)
  double Limit = 0.0;        // what it is held to
  double Severity = 0.0;     // larger is worse: ranks the findings of one category
  bool RecordFails = false;  // the record reads as failing some check the user sees
  std::string Detail;        // the values, readable
};

struct AuditResult {
  std::vector<AuditFinding> Findings;
  int Count[AuditCategoryCount] = {};
  // The same on records that read as passing every check they are shown with.
  int CountPassing[AuditCategoryCount] = {};
  // Records whose stresses were recomputed, and those skipped, by reason (AuditSkipReason).
  int StressRecomputed = 0;
  int StressSkipped = 0;
  int SkipReason[5] = {};
  // Tension faces above the balanced area with the compression bars and N = 0, and above
  // the plain balanced ratio pb = 0.68 ecu / (ecu + ey) sigma_ck / fy (no compression bars,
  // N = 0): the measures of a design with too much steel whatever its axial force.
  int AboveBalancedAtZeroN = 0;
  int AbovePlainBalancedRatio = 0;
  int AbovePlainBalancedRatioPassing = 0;  // of these, records that read as passing
  double WorstPlainRatio = 0.0;            // largest pt / pb
  // The per-record walk disagrees with the model's predicate over all records
  // (HasBendStressNg, IsMinRebarOk, IsMaxRebarOk): the audit would judge another thing than
  // the results tree.  Named here, empty when they agree.
  std::string PredicateDisagreement;
  // Records marked with the stated reason (kAuditStatusNoArrangement): faces the design
  // could not arrange, shown as failing with "断面不足".
  int Marked = 0;
  // Shared choices whose lighter arrangements were judged (their sections are plain
  // rectangles with one layer of bars), and those left unjudged.
  int GroupsJudged = 0;
  int GroupsUnjudged = 0;
  // The largest ratio of a choice's area to the lightest arrangement of its table found to
  // pass every face it serves (1 where its own is the lightest; 0 when none was judged).
  double WorstOverDesign = 0.0;
  // Faces marked short of section whose balanced area lies below the lightest arrangement of
  // their table, which they keep (not counted above the balanced area).
  int MarkedBelowTable = 0;
};

// Audits the current global records of the box (after a full calculation).
AuditResult AuditAutomaticDesign();

// "CornerOut[3] left wall outer: <detail>".
std::string DescribeFinding(const AuditFinding& f);

// ---- The pieces, open to hand checks ------------------------------------------------------

// Smallest clear distance (mm) between the layer-1 bars of a face: one set at spacing s,
// s - D; two sets at one spacing alternate, s / 2 - (D1 + D2) / 2 (two spacings: the
// smaller one halved).  pitchOrCount is a spacing (mm) or, with byCount, bars per metre.
// A face without bars gives a very large distance.
double LayerClearDistance(const int diameters[2], const int pitchOrCount[2], bool byCount);
// The clear distance a layer needs: max(20 mm, the larger diameter, 4/3 aggregate).
double RequiredClearDistance(const int diameters[2], double aggregateMm = 25.0);

// Nominal area (cm^2) of one deformed bar of diameter mm; 0 for a diameter not made.
double AuditBarArea(int diameter);

// Balanced tension area of the maximum-rebar rule in one consistent unit set (stresses and
// Es in force/length^2, b, d, d' in length, As' in length^2, N in force, compression
// positive):  xb = d ecu / (ecu + ey), ey = fy / Es,
//   Asb = (0.68 sigma_ck b xb + As' sigma_s' - N) / fy,
//   sigma_s' = clamp(Es ecu (xb - d') / xb, -fy, fy).
// ecu = 0.0035 up to sigma_ck = 50 N/mm^2 (sigmaCkNmm2 gives sigma_ck in N/mm^2 for that
// test), (155 - sigma_ck) / 30000 above.
double BalancedTensionArea(double sigmaCk, double fy, double Es, double b, double d, double AsC,
                           double dC, double N, double sigmaCkNmm2);

// A rectangular section of width b and height h with bar layers (area, depth from the
// compressed face), modular ratio n; one layer is the tension layer whose stress is wanted.
struct AuditBarLayer {
  double Area;
  double Depth;
};
struct AuditSection {
  double B = 0.0, H = 0.0, N = 0.0;
  std::vector<AuditBarLayer> Layers;
  int TensionLayer = 0;  // index into Layers; -1 for a face without tension bars
};
struct AuditStresses {
  bool Ok = false;      // computed
  bool Whole = false;   // the whole (uncracked) transformed section carries the forces
  double SigmaC = 0.0;  // extreme-fibre compression, >= 0 (of a whole section the larger face's)
  double SigmaS = 0.0;  // stress of the tension layer, tension positive
  double X = 0.0;       // neutral axis depth (h for a whole section)
};
// Stresses under M >= 0 (compressing the top face) and N (compression positive) in one
// consistent unit set (force, length): the whole transformed section while its far face stays
// compressed, else the cracked transformed section (concrete takes no tension, bars n times;
// none without tension bars).
// parts: the steps of the scan for the neutral axis over the height.
AuditStresses SectionStresses(const AuditSection& s, double M, double N, int parts = 4000);

// Ultimate moment (about the section centre, in force x length) of a rectangular section of
// width b, height h with tension bars As at depth d under N (compression positive), one
// consistent unit set: the rectangular block 0.85 sigma_ck over 0.8 x, the bars elastic up to
// fy at the strain ecu (d - x) / x; x from C = N + T.  0 where no neutral axis exists.
double AuditUltimateMoment(double b, double h, double d, double As, double N, double sigmaCk,
                           double fy, double Es, double ecu);

// The placeable arrangements of the design's bar table from the first diameter and spacing
// (spacing mm, or bars per metre with byCount): spacings from the first down in steps of
// 30 mm, at each one set of each diameter from the first upward, then D51 with a second set
// of each diameter from the first upward at the same spacing; only layers whose clear
// distance reaches RequiredClearDistance.
struct AuditArrangement {
  int Dia[2];
  int Pitch[2];
  double Area;  // cm^2 per metre
};
std::vector<AuditArrangement> AuditBarTable(int firstDiameter, int firstSpacing, bool byCount);

}  // namespace vek::test
