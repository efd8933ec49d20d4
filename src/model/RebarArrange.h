// Reinforcement of the box: the arrangement data set before a calculation (covers at every
// check section, anchorage lengths and bend radii per bar size, the automatic arrangement and
// the bar input method) and the check-section records that hold the bars used at every check
// position and face together with the results of the member checks there.
//
// Sections: end sections s = 0..19, mid-span sections i = 0..9, extra (diagonal) positions
// 0..3 (model/SectionVocabulary.h).  Faces: 0 outer ("外側"), 1 inner ("内側").  Layers 1
// ("１段目") and 2 ("２段目").  Covers, lengths, radii, diameters and spacings in mm; bar areas
// in cm² unless a field says mm²; moments and forces in the current unit system.
//
// A bar set is a diameter and a spacing (InputMethod 0) or a number of bars (InputMethod 1);
// set (2) is a second bar laid in the same layer beside set (1); a diameter of 0 is no bar.
#pragma once

#include "model/MaterialRecords.h"
#include "model/SectionVocabulary.h"

namespace vek {

constexpr int kBarSizeCount = 13;  // D6, D10, D13, D16, D19, D22, D25, D29, D32, D35, D38, D41, D51
static_assert(kBarSizeCount == kAnchorBarSizes);

// "鉄筋の配置".
struct RebarArrangeRecord {
  double CoverEnd[2][kEndSections];     // layer-1 cover, [face][end section] ("隅角部主鉄筋かぶり")
  double CoverSpan[2][kSpanSections];   // layer-1 cover, [face][mid-span section] ("支間部主鉄筋かぶり")
  double Cover2End[2][kEndSections];    // layer-2 cover; 0 when the section has no second layer
  double Cover2Span[2][kSpanSections];  // layer-2 cover at mid-span
  double CoverHaunch;                   // cover of the haunch bars ("ハンチ")
  int ClearCover;     // 1 "かぶりを純かぶりとみなして応力照査する" (else to the bar centre)
  double AnchorLen[kBarSizeCount];      // "定着長"
  double BendRadius[kBarSizeCount];     // "最小曲げ半径"
  int AutoSpec;       // automatic arrangement: 1 "指定する" (use AutoDia and AutoPitch)
  double AutoPitch;   // "鉄筋間隔"
  int AutoDia;        // "鉄筋径D"
  int InputMethod;    // 0 "鉄筋間隔で指定", 1 "鉄筋本数で指定"
};

// One check position and face.  The four bar arrays are the only fields the user edits and
// the project file stores; every other field is written by the member checks.
struct CheckSection {
  // Required-rebar calculation.
  int Status;
  double RequiredArea;           // required main-bar area, cm²
  // Bending check: stress and its allowable, concrete then steel.
  double ConcreteStress;         // σc
  double AllowConcreteStress;    // σca
  double SteelStress;            // σs
  double AllowSteelStress;       // σsa
  double AutoArea;               // bar area of the automatic arrangement
  // Used bars.
  int BarDia[2];                 // layer 1: diameter of set (1) and set (2), mm; 0 no bar
  int BarPitch[2];               // layer 1: spacing (mm) or number of bars of set (1), (2)
  int BarDia2[2];                // layer 2: diameter of set (1) and set (2)
  int BarPitch2[2];              // layer 2: spacing or number of set (1) and set (2)
  // Minimum reinforcement.
  double UltimateMoment;         // Mu
  double CrackingMoment;         // Mc
  double FactoredMoment;         // 1.7 times the design moment
  double AxialMinArea;           // 0.008·A1', mm²
  double TensionUsedArea;        // As: tension-side bar area used, mm²
  double CheckedArea;            // As': all bars used (first rule) or the minimum area (second)
  double SecondRuleArea[2];      // the two areas of the second minimum-rebar rule
  // Further values of the member checks.
  double DesignMoment;           // M; negative = tension on the outer face
  double DesignAxialForce;       // N
  double DesignShear;            // S
  double NeutralAxis;            // x, cm
  int DesignCase;                // governing case: 0 none, c + 1, plus 100 for earth case 2
  int MinRebarMethod;
  double MinRebarArea;           // minimum reinforcement area of the position, mm²
  double MemberSteelCompression;
  double AxialConcreteAllowable;
  double MinRebarLimit;
  double UltNeutralAxis;
  double UltCompression;
  double UltTension;
  double UltLeverC;
  double UltLeverT;
  double AxialCaseForce;         // axial force of the maximum-rebar check
  double MaxRebarUsedArea;       // tension-side bar area used, mm²
  double MaxRebarBalancedArea;   // balanced bar area, mm²
  int AxialCaseNumber;
  int MaxRebarOk;                // non-zero when the maximum-rebar check holds
  double TensionDepth;           // effective depth with this face in tension, mm
  double CompressionDepth;       // effective depth with the other face in tension, mm
  double AllowSteelCompression;
  double SectionHeight;          // member depth h, cm
  double InnerCovers[2];         // covers of layers 1 and 2, inner face, cm
  double OuterCovers[2];         // covers of layers 1 and 2, outer face, cm
};

// Bits of CheckSection::Status written by the checks (the record has no fields of its own for
// these findings).  A set bit means the record's section is not adequate as designed, whatever
// its stored stresses say.
enum CheckStatusBits : int {
  // Required rebar: the compression zone cannot stay within sigma_ca with tension bars alone;
  // compression bars are needed (RequiredArea holds the steel criterion only).
  kStatusNeedsCompressionBars = 1,
  // Required rebar: axial tension between the bar layers; both faces are in tension (the
  // opposite face's record was raised to the area it needs).
  kStatusFullyTensioned = 2,
  // Bending check: the section stresses could not be computed (bending or axial tension
  // without tension bars, or a tension force no bar layout of the section can carry).
  kStatusStressNotComputable = 4,
  // Bending check, always together with kStatusStressNotComputable: the cause is missing
  // tension bars -- the face in tension has none where the forces need them, or the member
  // carries no main bar at all (an unreinforced member: none of its reinforced-concrete
  // checks can be made).  The shear check of the same end section presumes those bars.
  kStatusNoTensionBars = 8,
  // Automatic design: no arrangement of the bar table that can be placed and stays within the
  // balanced area passes this face's checks ("断面不足": compression bars or a larger section
  // are needed).  The face keeps the largest such arrangement, and fails.
  kStatusNoArrangement = 16,
  // Maximum-rebar check: the face's tension bars were compared with its balanced area (the
  // face is in tension under its design forces and holds bars); without this bit its
  // maximum-rebar values are no check.
  kStatusMaxRebarChecked = 32,
  // Automatic design, always together with kStatusNoArrangement, on the faces of the section
  // that carry forces (a face without moment or axial force takes no finding where the other
  // carries them): its axial compression has brought the balanced area below every arrangement the
  // design can place, and compression bars cannot make room (at a middle-wall end they are the
  // same bars as the tension bars).  No bars help; the member needs to be thicker.  The face
  // keeps the lightest arrangement.
  kStatusCrushedByAxialForce = 64,
};
// The automatic design's findings: they belong to its bars, not to a check or a combination.
inline constexpr int kAutoDesignFindings = kStatusNoArrangement | kStatusCrushedByAxialForce;

extern RebarArrangeRecord RebarArrange;

extern CheckSection CheckCornerOut[kEndSections];
extern CheckSection CheckCornerIn[kEndSections];
extern CheckSection CheckSpanOut[kSpanSections];
extern CheckSection CheckSpanIn[kSpanSections];
extern CheckSection CheckExtra[kExtraPositions];  // outer face of the diagonal positions
// Inner face of the diagonal positions, layer 1: [position][set] diameters and spacings.
extern int CheckBarSetA[kExtraPositions][2];
extern int CheckBarSetB[kExtraPositions][2];

// The printf format of a cover in mm in the reports: one decimal under NEXCO, or where a cover
// of rec (either face, either layer, member ends, mid-spans or haunch) is not a whole
// millimetre, so no cover the rebar dialog took is printed rounded; whole millimetres
// otherwise.
const char* CoverPrintFormat(const RebarArrangeRecord& rec);

// Zeroes rec and sets the defaults of the current body standard: covers (a general cover, and
// a bottom-slab cover at end sections 10 to 14 and mid-span section 1), the haunch cover, the
// anchorage lengths from the current AllowStress, the bend radii and the automatic
// arrangement.  mode is 0 at every call and not consulted.  A body standard outside 0..4
// takes the defaults of standard 0.
void InitRebarArrange(RebarArrangeRecord& rec, int mode);

// Copies every field of src into dst (the per-standard defaults of the rebar editor).
void CopyRebarArrangeDefaults(RebarArrangeRecord& dst, const RebarArrangeRecord& src);

// Zero-fills every check-section record and CheckBarSetA / CheckBarSetB.
void ClearBoxRebarUsed();

}  // namespace vek
