// The method of the stress checks (cndC), the stirrup settings, the analysis options (optD),
// the anchorage positions and the wheel loads of the T-load kinds.  Their initialisers take
// the standard-dependent values from DesignCond.BodyStandard; the copy functions move only
// the default-bearing fields between a working record and a per-standard defaults record.
// Member-group arrays: 0 top slab, 1 bottom slab, 2 left wall, 3 right wall, 4 and 5 middle
// walls; end-section arrays by end section s = 0..19 (model/SectionVocabulary.h).
// Record and instance naming as in model/DesignCond.h.
#pragma once

#include <type_traits>

namespace vek {

// Shear check positions of CndCRecord::swShearPos.
enum ShearPosition : int {
  ShearAtJoint = 0,     // "隅角部節点"
  ShearAt2d = 1,        // "２ｄ位置"
  ShearAtHalfH = 2,     // "ｈ／２位置"
  ShearArbitrary = 3,   // "任意位置"
};

constexpr int kTLoadKinds = 7;
constexpr int kAnchorPositions = 20;

struct CndCRecord {
  int BendPosType;          // 0 member ends, 1 haunch ends + diagonals, 2 BendPos
  double BendPos[20];       // bending check position of each end section, m from the end
  int AxialMode;            // 0 considered, 1 not considered, 2 per member by swAxial
  int swAxial[6];           // per member group: axial force considered (1)
  int FullCompressionBars;  // bars counted in the centroid of a fully compressed section
  int RatioMode;            // As'/As: 0 all 0.0, 1 all 1.0, 2 per member by RatioM
  int swFukuTekkin[6];      // per member group: 0 doubly, 1 singly reinforced
  double RatioM[6];         // per member group: As'/As
  int ShearMethod;          // 0 concrete alone, 1 with diagonal bars (alpha), 2 (tau_a1 only)
  int swShearPos[4];        // shear positions chosen, indexed by ShearPosition
  double ShearPos[20];      // shear check position of each end section, m
  int ReservedFlag;         // stored; no editor sets it
  int IncreaseMethod;       // 0 guide H11, 1 NEXCO H11, 2 NEXCO H4, 3 guide H21
  int BendHaunch;           // bending: one third of the haunch effective
  int ShearHaunch;          // shear: haunch effective at 1:3
  int BendDepth2;           // two bar layers, bending: 0 outermost, 1 centroid
  int ShearDepth2;          // the same for shear
  int MinRebarCompBars;     // minimum rebar counts the compression bars
  int TensionOuterBars;     // outer bars used under axial tension at the check position
};

struct StirrupCondRecord {
  int StirrupCalc;         // stirrups are calculated
  int StirrupRange;        // the stirrup reinforcement range is calculated
  double StirrupPitch[4];  // candidate spacings, mm
};

struct OptDRecord {
  // Live-load page.
  int WheelLevel;            // 0 top-slab surface, 1 top-slab axis
  int TLoadKind;             // row of WheelLoadTable, 0..6
  int FrontWheel;            // front wheel considered
  int AxleDist;              // 0 6 m, 1 4 m
  int RearWheelPos;          // 0 centre including the side walls, 1 axis centre
  int RearReduction;         // rear wheel load reduced
  int InnerWidthRule;        // 0 sum of the inner widths, 1 largest inner width
  double SlabReactionPct;    // reduction of the bottom-slab reaction, % (50..100)
  int ReservedOpt1;          // stored; no editor sets it
  int ReservedOpt2;          // stored; no editor sets it
  // Other page.
  int SlabSelfWeight;        // 0 haunches included, 1 member thickness only
  int OffAxisWeight;         // self weight off the axes: 0 ignored, 1 concentrated loads
  int VertEarthWidth;        // vertical earth pressure: 0 axis width, 1 full box width
  int BuoyancyWidth;         // buoyancy: 0 axis width, 1 full box width
  int DiagonalHeight;        // diagonal section height: 0 depth + cover, 1 diagonal length
  int OffAxisAsNodal;        // loads off the axes as nodal loads (0 with approach slabs)
  int CornerRatioMode;       // 0 1/2, 1 1/3, 2 entered
  double CornerRatio;        // rebar ratio relative to the corner
  int WriteLinkage;          // write the CAD linkage files on save
  int AnchorMethod;          // 1 method a, 0 method b, 2 no anchorage positions
  int SlabReactionWidth;     // bottom-slab reaction: 0 axis width, 1 full box width
  // Live-load page.
  double UniformCoverDepth;  // cover from which the wheel load is uniform, m
  double NoImpactCoverDepth; // cover from which the impact is ignored, m
  int SeatTipLoad;           // rear wheel at the seat tip: 0 distributed, 1 concentrated
  // Other page.
  int BendAllCases;          // bending stresses of every case, the worst ratio governs
  int ShearAllCases;         // the same for shear
  int UpliftArbDead;         // downward arbitrary dead loads count in the uplift check
};

struct AnchorCondRecord {
  int AnchorOn[kAnchorPositions];  // 1 the anchorage position is calculated
};

// Wheel loads by TLoadKind: rear and front kN (tf), uniform kN/m2 (tf/m2).
struct WheelLoadTableRecord {
  double RearP[kTLoadKinds];
  double FrontP[kTLoadKinds];
  double UniformP[kTLoadKinds];
};

static_assert(std::is_standard_layout_v<CndCRecord> && std::is_trivially_copyable_v<CndCRecord>);
static_assert(std::is_standard_layout_v<StirrupCondRecord>);
static_assert(std::is_standard_layout_v<OptDRecord> && std::is_trivially_copyable_v<OptDRecord>);
static_assert(std::is_standard_layout_v<AnchorCondRecord>);
static_assert(std::is_standard_layout_v<WheelLoadTableRecord>);

extern CndCRecord cndC;
extern StirrupCondRecord StirrupCond;
extern OptDRecord optD;
extern AnchorCondRecord AnchorCond;
extern WheelLoadTableRecord WheelLoadTable;

// Zeroes rec, sets swAxial to 1, then by body standard s and the rigid-zone flag R:
//   s 0, 1, 3: BendPosType R ? 1 : 0; shear at the joint and R ? arbitrary : 2d;
//              IncreaseMethod 0
//   s 2:       BendPosType 1; shear at h/2, and arbitrary when R; IncreaseMethod 1
//   s 4:       BendPosType R ? 1 : 0; shear at h/2; IncreaseMethod 3; ShearHaunch 1
void InitCndC(CndCRecord& rec);

// Copies the default-bearing fields of cndC (the method switches, swShearPos and
// swFukuTekkin) from src to dst; the position arrays, swAxial, RatioM, ReservedFlag,
// MinRebarCompBars and TensionOuterBars of dst stay.
void CopyCndCDefaults(CndCRecord& dst, const CndCRecord& src);

// Both flags 0, spacings 125, 150, 250, 300 mm.
void InitStirrupCond(StirrupCondRecord& rec);

// Sets the options of part 0 (live-load page), 1 (other page) or 2 (both; the whole record
// is zeroed first) by the body standard; then in every call InnerWidthRule, SeatTipLoad,
// BendAllCases, ShearAllCases and UpliftArbDead become 0, and ShearAllCases 1 for NEXCO.
// Fields of a page that is not named keep their values.
void InitOptD(OptDRecord& rec, int part);

// Copies the fields of page 0 (live-load page) or 1 (other page) from src to dst.
void CopyOptDDefaults(OptDRecord& dst, const OptDRecord& src, int page);

// All anchorage positions calculated.
void InitAnchorCond(AnchorCondRecord& rec);

// The wheel loads of the seven T-load kinds, one tenth in conventional units.
void InitWheelLoadTable(WheelLoadTableRecord& rec);

}  // namespace vek
