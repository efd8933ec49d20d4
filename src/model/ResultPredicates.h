// Questions about the results of a calculation: does a check fail anywhere, has the user
// entered any used reinforcement.  The results tree marks its leaves with them and several
// commands ask them.  They only read; every predicate returns 1 or 0 and stops at the first
// position that decides.  Stresses are compared strictly (a stress equal to its allowable
// passes); a load combination c runs below LoadCase.CaseCount (bounded to 0..25).
//
// Member-end sections are walked in the member order 0, 10, 1, 11, 6, 7, 8, 9, 2, 3, 12, 13,
// 16, 17, 4, 5, 14, 15, 18, 19, of which a box of c cells uses the first 6 (c - 1) + 8;
// mid-span sections 0 .. 3 (c - 1) + 3.
//
// The reaction, bearing, shear and longitudinal result arrays belong to the calculation, so
// the predicates over them take an accessor that reads the owner's array.
#pragma once

#include "model/RebarArrange.h"

namespace vek {

constexpr int kCombinationMax = 25;

// --- Reinforcement ------------------------------------------------------------------------

// Method 1 (and records without a method): As >= 500 mm2, As' (CheckedArea) >= 0.008 A1'
// (AxialMinArea), and Mu >= Mc or 1.7 M <= Mc; method 2: the used tension area reaches the
// required minimum (CheckedArea).  Plain comparisons.
int IsMinRebarRecordOk(const CheckSection& rec);
// The record one position of the minimum-rebar check (method 1 or 2) stands on, for its values
// and its verdict alike: the primary record (CheckCornerOut at a member end, CheckSpanIn at a
// mid-span) when it holds the method's values (method 1 its ultimate moment, method 2 its
// minimum area, non-zero by IsNonZero); otherwise the other face's record, whose values were
// worked out with that face in tension, carrying the primary's used tension area.  The
// result's MinRebarMethod is the method.
CheckSection MinRebarPositionRecord(const CheckSection& primary, const CheckSection& other, int method);
// The verdict of a position record of MinRebarPositionRecord under method 1 or 2.
int IsMinRebarPositionOk(const CheckSection& primary, const CheckSection& other, int method);
// The minimum-rebar check chosen by DesignCond.MinRebarCheck (1 or 2) holds at every end
// section and mid-span section (IsMinRebarPositionOk); any other mode gives 0.
int IsMinRebarOk();
// The maximum-reinforcement check compared the record's tension bars with its balanced area
// (kStatusMaxRebarChecked: the face is in tension and holds bars).
int IsMaxRebarChecked(const CheckSection& rec);
// The record one position of the maximum-rebar check stands on: the primary record
// (CheckCornerOut at a member end, CheckSpanIn at a mid-span) where the check was made there,
// else the other face's record where it was made there (the face in tension), else the
// primary.
const CheckSection& MaxRebarPositionRecord(const CheckSection& primary, const CheckSection& other);
// The maximum-reinforcement verdict of a position record: its MaxRebarOk where the check was
// made (IsMaxRebarChecked).  Where it was not, the check says nothing: it fails where the
// bending check found the bars missing (HasNoTensionBars: the face is in tension, or the
// member has no bar at all), and does not apply otherwise (1, shown as "―").
int IsMaxRebarRecordOk(const CheckSection& rec);
// The verdict printed for the record: "OK", "OUT", kNoTensionBarsText or "―" (no check
// made), never "OK" without a check.
const char* MaxRebarVerdictText(const CheckSection& rec);
// The record (the tension face of the maximum check) holds a main bar, layer 1 or 2: without
// one the check has nothing to compare.
int MaxRebarHasBars(const CheckSection& rec);
// 1 when DesignCond.MaxRebarCheck is not 1, or every end-section and mid-span position passes
// IsMaxRebarRecordOk on its MaxRebarPositionRecord.
int IsMaxRebarOk();
// 1 when one face of a bending check position (the record of that face) fails its bending
// check: a concrete or rebar stress above its allowable, stresses the check could not compute
// (IsStressNotComputable), or a face the automatic design could not arrange
// (HasNoArrangement).  Every place that marks a box face as failing asks this: the results
// tree, 曲げ応力度, the used-rebar dialogs (IsUsedAreaShort) and the report.  The verdict
// stands for the bars the check was made with.
int IsBendFaceNg(const CheckSection& rec);
// Some bending check position (BendPosAt; the four diagonal positions only when
// cndC.BendPosType is 1) has a failing face (IsBendFaceNg).
int HasBendStressNg();
// The used-rebar dialogs' verdict on one face (1: red, short; 0: blue): its used area falls
// below its required area, both rounded to 2 decimals, by 0.001 cm^2 or more (CompareTol),
// or the face fails its bending check (IsBendFaceNg of checked).  checked is the face's record
// as the last check left it, given only while that check stands for the bars shown (results
// valid, no stress check pending, the same bars); null otherwise, when the areas alone speak.
int IsUsedAreaShort(double required, double used, const CheckSection* checked);
// 1 when the automatic design found no arrangement of the bar table that can be placed and
// stays within the balanced area and passes the face's checks (kStatusNoArrangement): the face
// fails, whatever its stresses.
int HasNoArrangement(const CheckSection& rec);
// 1 when the face is "断面不足": the automatic design could not arrange it, or it fails its
// bending check and that check cannot pass with tension bars within the balanced area
// (kStatusNeedsCompressionBars): compression bars or a larger section are needed.
int IsSectionInsufficient(const CheckSection& rec);
// 1 when the face is short of section because its axial compression has crushed it
// (kStatusCrushedByAxialForce with kStatusNoArrangement): nothing the design can place lies
// within its balanced area, and compression bars cannot make room.  Its need is no number:
// it shows kSectionInsufficientText where the required area stands.
int IsCrushedByAxialForce(const CheckSection& rec);
// 1 when a face's need is no number to print: it is crushed by its axial force, or it is short
// of section (IsSectionInsufficient) with a steel criterion of no area (its bars never reach
// σsa, the concrete alone fails), where "0.00" would read as no steel needed.  It shows
// kSectionInsufficientText where the required area stands.
int HasNoNeedToPrint(const CheckSection& rec);
// What a summary cell shows in place of the required area of such a face.
inline constexpr char kSectionInsufficientText[] = "断面不足";
// The mark behind the required area of such a face, and the note under a table that shows it.
inline constexpr char kSectionInsufficientMark[] = "※";
inline constexpr char kSectionInsufficientNote[] =
    "※断面不足：配置できる引張鉄筋（鉄筋のあき、釣合鉄筋量以下）では応力度を満足しない（NG）。";
inline constexpr char kSectionInsufficientNote2[] = "　　　　　　圧縮鉄筋を配置するか、断面を大きくする。";
// What a wing table, result grid or summary cell shows in place of a required area no tension
// area within the section's balanced area can meet (the wing calculation's marks of sections,
// corners and the side wall at the root), and the note under it (two lines).  It speaks of the
// section, not of the bars in use, which their own verdict judges.
inline constexpr char kWingSectionInsufficientText[] = "断面不足※";
inline constexpr char kWingSectionInsufficientNote[] = "※断面不足：釣合鉄筋量以下の引張鉄筋では応力度を満足しない。";
// The note under a table that shows kSectionInsufficientText for a face crushed by its axial
// compression (IsCrushedByAxialForce).
inline constexpr char kCrushedByAxialForceNote[] =
    "断面不足：軸方向圧縮力が大きく、配置できる最も少ない鉄筋でも釣合鉄筋量を超える（NG）。";
inline constexpr char kCrushedByAxialForceNote2[] = "　　　　　圧縮鉄筋を加えても解消できないため、部材厚を大きくする。";
// 1 when the bending check could not compute the stresses of the record (the status bit
// kStatusStressNotComputable): the record fails, and its stored stresses are no stresses.
int IsStressNotComputable(const CheckSection& rec);
// 1 when the cause is missing tension bars (kStatusNoTensionBars): the record's face has no
// bars where its forces put it in tension, or its member has no main bar at all.
int HasNoTensionBars(const CheckSection& rec);
// What the dialogs and the report show in place of a stress that could not be computed, and
// in place of the verdict of a check that presumes tension bars where there are none.
inline constexpr char kStressNotComputableText[] = "計算不能";
inline constexpr char kNoTensionBarsText[] = "鉄筋なし";
// The text shown in place of the record's stresses: kNoTensionBarsText for missing tension
// bars, else kStressNotComputableText (only asked of a record IsStressNotComputable marks).
const char* StressNotComputableText(const CheckSection& rec);
// The note printed under a table that shows kNoTensionBarsText.
inline constexpr char kNoTensionBarsNote[] = "鉄筋なし：引張鉄筋がないため照査できない（NG）";
// A main bar (layer 1 or 2, either bar set) is entered in some record of box member group g
// (0 top slab, 1 bottom slab, 2 left wall, 3 right wall, 4 and 5 the middle walls) on either
// face, at its end sections or mid-spans that exist; the slabs count the corner diagonals at
// their ends (CheckExtra, CheckBarSetA / CheckBarSetB) too.  A member without one is
// unreinforced.  0 for a group outside 0..5.
int BoxMemberHasBars(int group);
// A layer-1 bar diameter is entered in any record of CheckCornerOut, CheckCornerIn,
// CheckExtra, CheckSpanOut or CheckSpanIn.
int HasBoxRebarUsed();

// --- Wing walls (wing i 0..3; any other i gives 0) -----------------------------------------

// Values of one wing check section as the checks read them.
struct WingCheckValues {
  double Force[2];       // the section-force pair of the case (filled by the caller's accessor)
  double ConcreteStress;
  double SteelStress;
  double ShearStress;
  double FourthValue;    // RequiredArea of the used-rebar record
  int BarDia1, BarPitch1;
  int BarDia2, BarPitch2;  // written only when withSecondSet is non-zero
  double Ce, Cpt;        // shear correction factors
};

// Section forces of wing i, section j, normal (additional 0) or additional case, from the
// wing calculation's result array.
using WingForceFn = void (*)(int wing, int section, int additional, double force[2]);

// Copies the check values of wing i, section j (0..3) from WingRebarUsedAdd (additional
// non-zero) or WingRebarUsed into out; Force from forces when given.  Fields not written
// keep their values; an index outside the arrays writes nothing.
void GetWingCheckValues(int i, int j, int additional, int withSecondSet, WingCheckValues& out,
                        WingForceFn forces = nullptr);
// The wing calculation's finding that a check section of wing i carries a moment without
// tension bars (its stresses could not be computed): section j (0..3) of the normal case
// (additional 0) or of the additional case.  The corner: case k 0 or 1.
using WingNoBarsFn = int (*)(int wing, int section, int additional);
using WingCornerNoBarsFn = int (*)(int wing, int k);

// The verdict of one check of a wing wall or of the longitudinal direction, as the results
// tree judges it and the stress tables print it in their row "判定".
enum CheckVerdict : int {
  CheckPasses = 0,
  CheckFails = 1,          // a stress above its allowable
  CheckNoTensionBars = 2,  // the section carries its moment without tension bars
  CheckNotApplied = 3,     // the section is not checked (a haunch end without a haunch)
};
// "OK", "NG", kNoTensionBarsText, "―――".
const char* CheckVerdictText(int verdict);
// 1 for the verdicts that fail the check (CheckFails, CheckNoTensionBars).
int IsCheckVerdictNg(int verdict);

// The allowables of the sections of wing i in case kind (0 normal, 1 wind or collision, 2
// arbitrary load): σca, σsa and τa (WingAllow values 1, 4 and 3); under wind or collision σsa
// of value 6, all three times WingWind Alpha; under the arbitrary load all three times
// WingSection Beta.  τa before the factors Ce and Cpt of the section.
void WingSectionAllowables(int i, int kind, double& sigmaCa, double& sigmaSa, double& tauA);

// Entry j (0..3) of wing i in the case kind is checked by the wing calculation: every section
// of the normal case (kind 0) and of the arbitrary load (kind 2); of the wind and collision
// entries (kind 1) those whose required area asks for bars (WingRebarUsedAdd RequiredArea
// above 0).  The calculation leaves it 0, and checks nothing, for an entry without a moment
// and for a front-face entry whose moment puts the back face in tension (the normal case,
// whose earth pressure the wind toward the fill only lessens, covers it).  0 for i or j
// outside the arrays.
int IsWingEntryChecked(int i, int kind, int j);

// The verdict of check section j (the used-rebar record, 0..3) of wing i in the case kind: 0
// normal, 1 wind or collision (the records root back, root front, haunch-end back and front
// face), 2 arbitrary load.  Not applied to the haunch end (section 1 under the NEXCO wing
// standard in kinds 0 and 2, sections 2 and 3 in kind 1) of a wing without a haunch, nor to an
// entry the calculation does not check (IsWingEntryChecked): no verdict is shown.  No
// tension bars when noBars (given) says so; otherwise it fails where a stress exceeds its
// allowable: WingAllow values 1 (σca), 4 (σsa), 2 (τa); kind 1 takes σsa from value 6 and
// multiplies all three by WingWind Alpha, kind 2 by WingSection Beta; τa is multiplied by
// Ce Cpt when Ce is above 1e-5.  CheckNotApplied for i or j outside the arrays.
int WingSectionVerdict(int i, int kind, int j, WingNoBarsFn noBars = nullptr);
// Its bending part alone: the same, without the shear stress (what the required area of the
// section is judged against).
int WingSectionBendingVerdict(int i, int kind, int j, WingNoBarsFn noBars = nullptr);
// Some check section of wing i fails in the case kind (WingSectionVerdict): the sections
// 0 .. ArbPosCount (one more under the NEXCO wing standard), all four in kind 1.
int HasWingCheckNg(int i, int kind, WingNoBarsFn noBars = nullptr);
// The verdict of the corner of wing i in case k: 0 normal, 1 the wing's other load (wind or
// collision: σsa value 6, σca and σsa times Alpha; arbitrary load: both times Beta).  No
// tension bars when noBars (given) says so, else it fails where σc exceeds σca or σs σsa.
// CheckNotApplied for i or k outside the arrays.
int WingCornerVerdict(int i, int k, WingCornerNoBarsFn noBars = nullptr);
// The corner of wing i fails (WingCornerVerdict) in the normal case or, when the wing has
// another load, in the additional case.
int HasWingCornerNg(int i, WingCornerNoBarsFn noBars = nullptr);
// The wing calculation's finding for the culvert side-wall reinforcement at the root of wing
// i in case k (0 normal, 1 the other load): 0 carried, 1 no tension bars, 2 an axial tension
// the bars cannot balance (its stresses are left 0).
using WingSideWallNotCarriedFn = int (*)(int wing, int k);
// The allowables of the corner and of the side-wall reinforcement of wing i in case k: σca
// and σsa (WingAllow values 1 and 4); in case 1 under the arbitrary load (OtherLoad 2) both
// times WingSection Beta, under wind or collision σca times WingWind Alpha and σsa of value 6
// times Alpha.  Both 0 for i or k outside the arrays.
void WingCaseAllowables(int i, int k, double& sigmaCa, double& sigmaSa);
// The verdict of the side-wall reinforcement of wing i in case k: no tension bars, or failed
// where the bars cannot balance the tension, as notCarried (given) says; else it fails where
// the ConcreteStress or SteelStress of WingRebar exceeds its allowable
// (WingCaseAllowables).  CheckNotApplied for i or k outside the arrays.
int WingSideWallVerdict(int i, int k, WingSideWallNotCarriedFn notCarried = nullptr);
// The side-wall reinforcement at the root of wing i is calculated: the NEXCO wing standard with
// "補強鉄筋の算出" ticked (WingCond ReinfCalc non-zero).
int HasWingSideWallCheck(int i);
// The side-wall reinforcement of wing i fails (WingSideWallVerdict) in the case the results
// tree judges with the wing's sections of case kind: kind 0 normal takes side-wall case 0;
// kind 1 wind or collision and kind 2 arbitrary load take case 1 when the wing's other load
// is of that kind (HasWingWindLoad; OtherLoad 2).  0 for a wing without the side-wall check.
int HasWingSideWallNg(int i, int kind, WingSideWallNotCarriedFn notCarried = nullptr);
// A bar is entered in a normal-case section of wing i, or under the NEXCO body standard in its
// corner record.
int HasWingRebarUsed(int i);
// An arbitrary moment or shear of the first ArbPosCount + 1 sections of wing i (one more
// under the NEXCO body standard) is non-zero by IsNonZero.
int HasWingArbitraryLoad(int i);

// --- Approach slabs (side 0 left, 1 right; any other side gives 0) ------------------------

// The slab of side is designed with the box: approach slabs on (DesignCond.ApproachSlabOn 1),
// the slab present and its design chosen (ApproachSlab Present 1, DesignSlab 1).
int IsApproachSlabDesigned(int side);
// Some slab is designed (IsApproachSlabDesigned).
int HasApproachSlabDesign();
// The stresses the design of one slab found, at mid-span (N/mm^2 or kgf/cm^2).
struct ApproachSlabStresses {
  double Concrete = 0.0;  // σc at the upper face
  double Steel = 0.0;     // σs of the lower bars
  int NotComputable = 0;  // 1: no stresses could be computed (without lower bars, none can)
};
// The stresses of the slab of side as the calculation stored them.
using ApproachSlabStressFn = void (*)(int side, ApproachSlabStresses& v);
// The verdict of the slab of side, as the results tree, the slab's bar dialog and the report
// judge it: CheckFails where its stresses could not be computed, or σc is above SigCa or σs
// above SigSa of ApproachSlab[side] (a stress equal to its allowable passes); else
// CheckPasses.  CheckNotApplied for a side outside 0..1.
int ApproachSlabVerdict(int side, const ApproachSlabStresses& v);
// Some designed slab fails (ApproachSlabVerdict); 0 without stresses to ask.
int HasApproachSlabNg(ApproachSlabStressFn stresses);
// What a slab's stress cells show where its stresses could not be computed:
// kNoTensionBarsText when its lower face (the tension face) holds no bars of that diameter
// and spacing (ApproachSlabBarArea), else kStressNotComputableText.
const char* ApproachSlabNoStressText(double lowerDiameter, double lowerPitch);

// --- Results held by the calculation --------------------------------------------------------

// Contact pressure of earth-pressure case j (0..1) and combination c at side 0 or 1 (qL, qR
// of the bottom-slab reaction; q1, q2 of the ground reaction).
using ReactionPressureFn = double (*)(int earthCase, int combination, int side);
// For some combination, a pressure of case 0 is below zero by CompareTol (-0.001 counts,
// -0.0009 does not), or the same in case 1 under the NEXCO body standard without silo pressure.
int HasReactionNg(ReactionPressureFn pressure);

// The satisfied flag of the bearing check of case j and combination c.
using BearingSatisfiedFn = int (*)(int earthCase, int combination);
// For some combination the flag of case 0 is 0, or the same in case 1 under the NEXCO body
// standard without silo pressure.
int HasBearingNg(BearingSatisfiedFn satisfied);

// The shear values of one check position, as the shear check stored them (N/mm^2 or
// kgf/cm^2).
struct ShearPositionValues {
  double Tau = 0.0;          // shear stress
  double TauA = 0.0;         // the allowable stored for the check: tau_a1 alpha or tau_a2
  double TauConcrete = 0.0;  // tau_a1 alpha, what the concrete carries alone
  double TauUpper = 0.0;     // tau_a2, the limit whatever carries the shear
};
// The values at a position of block 0 (joint positions 0..19) or block 1 (the further
// positions, index position - 20).
using ShearValuesFn = void (*)(int block, int index, ShearPositionValues& v);

// The shear check at end section s (its joint and its further position) presumes the tension
// bars of the section, the outer bars of CheckCornerOut[s] from which it takes the depth d and
// the ratio pt: 0 when the bending check marked that record kStatusNoTensionBars (bars
// missing where its forces need them, or an unreinforced member), else 1.  0 for s outside
// 0..19.
int ShearSlotHasTensionBars(int slot);

// The verdict of one shear check position (end section slot 0..19 of either block), as the
// results tree, the result dialogs, the report and the record sheet judge it, under every
// design method alike:
// - a position without the tension bars its check presumes (ShearSlotHasTensionBars) fails
//   whatever tau says (ShearNoTensionBars);
// - tau above tau_a2 fails (ShearFails): no shear reinforcement carries more;
// - tau up to tau_a1 alpha passes: the concrete carries it alone (ShearPasses);
// - between the two the position needs shear reinforcement: with the stirrup calculation on
//   (StirrupCond.StirrupCalc) the stirrups are designed for it and the position passes
//   (ShearNeedsStirrups), without it the reinforcement is missing and the position fails
//   (ShearNeedsReinforcement).
// A stress equal to its limit passes.
enum ShearVerdict : int {
  ShearPasses = 0,
  ShearFails = 1,
  ShearNeedsStirrups = 2,
  ShearNoTensionBars = 3,
  ShearNeedsReinforcement = 4,
  ShearVerdictCount = 5,
};
int ShearPositionVerdict(const ShearPositionValues& v, int slot);
// How far tau reaches, as the verdict reads it: ShearAboveUpper above tau_a2, ShearAboveConcrete
// above tau_a1 alpha (shear reinforcement needed), else ShearWithinConcrete.
enum ShearStressLevel : int {
  ShearWithinConcrete = 0,
  ShearAboveConcrete = 1,
  ShearAboveUpper = 2,
};
int ShearStressLevelOf(const ShearPositionValues& v);
// The allowable the verdict holds tau to where the bars are present: tau_a2 with the stirrup
// calculation on, else the smaller of tau_a1 alpha and tau_a2.  tau above it fails.
double ShearVerdictAllowable(const ShearPositionValues& v);
// The allowable of the level tau reaches, of the two the shear table sets side by side: tau_a2
// where tau is above it (the check fails), else tau_a1 alpha.  tau over it reads above 1 just
// where the concrete alone does not carry the shear, with or without designed stirrups.
double ShearLevelAllowable(const ShearPositionValues& v);
// The text of a verdict in a table: "OK", "NG", "要補強" (both kinds), kNoTensionBarsText.
const char* ShearVerdictText(int verdict);
// 1 for the verdicts that fail the check (ShearFails, ShearNoTensionBars,
// ShearNeedsReinforcement).
int IsShearVerdictNg(int verdict);
// Some shear check position of the current variant has a failing verdict (the results
// tree's "せん断応力度"); 0 when no shear position is chosen.
int HasShearVerdictNg(ShearValuesFn shear);
// Some shear check position of the current variant lacks its tension bars: no stirrup can be
// designed for it (the results tree's "ｽﾀｰﾗｯﾌﾟ").  0 when no shear position is chosen.
int HasShearPositionWithoutTensionBars();

// Concrete stresses and rebar stresses of the two checks (M max, M min) of block b, and
// whether each check found no tension bars (its stresses could not be computed).
using LongStressFn = void (*)(int block, double concrete[2], double steel[2], int noBars[2]);
// The allowable bending tension of the longitudinal bars, the one the longitudinal design,
// its report, its result dialog and the results tree judge the rebar stress against: the
// bottom slab's AllowStress.SigSaM[1] when the allowables are set per member (PerMember 1),
// else the common AllowStress.SigSa.
double LongSteelAllowable();
// The verdict of one longitudinal check: no tension bars when noBars is non-zero, else it
// fails where the concrete stress is above AllowStress.SigCa or the rebar stress above
// LongSteelAllowable().
int LongCheckVerdict(double concrete, double steel, int noBars);
// For some block below LongData.BlockCount (bounded to 1), one of its two checks fails
// (LongCheckVerdict).
int HasLongCheckNg(LongStressFn stresses);

}  // namespace vek
