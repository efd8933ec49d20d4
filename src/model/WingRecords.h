// Input records of the four wing walls and the used-rebar records that the wing calculation
// fills and the user may edit.
//
// Wings, always in this order: 0 "左口-左ｳｨﾝｸﾞ", 1 "左口-右ｳｨﾝｸﾞ", 2 "右口-左ｳｨﾝｸﾞ",
// 3 "右口-右ｳｨﾝｸﾞ".  The side of wing w is w mod 2: side 0 stands on the left side wall of the
// box, side 1 on the right.  The wing design standard is DesignCond.WingStandard (0..4, as for
// the body); "NEXCO wings" are wings designed with WingStandard 2.  A wing exists when its
// height h1 (DimWing Dim[0]) is greater than 0.
//
// Units follow DesignCond.UnitSystem: SI kN, kN/m², kN/m³, N/mm²; conventional tf, tf/m²,
// tf/m³, kgf/cm².  Lengths in m unless a field says mm.
#pragma once

#include "model/DesignCond.h"

namespace vek {

constexpr int kWingCount = 4;
constexpr int kWingSectionMax = 4;   // check sections of a wing
constexpr int kWingDimCount = 16;
constexpr int kWingAllowCount = 7;
constexpr int kWingVehicleCountMax = 3;  // vehicles side by side ("横断方向併列台数")

// Design conditions of one wing.
struct WingCondRecord {
  char Title[kTitleSize];  // "ﾀｲﾄﾙ"
  double EarthCoefK;       // "静止土圧係数" K (not NEXCO)
  double SoilGamma;        // "土の単位重量" γ
  double SoilPhi;          // "土の内部摩擦角" φ, degrees (NEXCO)
  double Surcharge;        // "載荷重強度" q (not NEXCO)
  double Alpha1;           // increase factor of the bending moment
  double Alpha2;           // increase factor of the shear force
  int ArbPosCount;         // "任意照査位置数" 0..3, NEXCO 0..2
  int DirectWidth;         // 1: effective widths entered directly (WingSection EffWidth)
  int Divisions;           // "土圧算出用分割数" 10..40 (NEXCO)
  int CornerCheck;         // "隅角部の応力度照査" (NEXCO)
  int LiveLoadOn;          // 0 "考慮しない", 1 "考慮する"
  int OtherLoad;           // 0 none, 1 "風・衝突荷重（平成４年）", 2 "任意荷重", 3 "風・衝突荷重（平成１１年）"
  int AnchorCalc;          // "定着位置の算出"
  int ReinfCalc;           // "補強鉄筋の算出"
  int OutputRoot;          // "付け根位置を出力する"
  int OutputHaunchEnd;     // "ハンチ端位置を出力する"
};

// Indexes into DimWingRecord::Dim.
enum WingDim : int {
  WingH1 = 0, WingH2 = 1, WingH3 = 2, WingH4 = 3,
  WingHb = 4,         // box height at the wing
  WingTb = 5,         // side-wall thickness of the box at the wing (NEXCO)
  WingLa = 6, WingLb = 7,  // lengths of the trapezoidal and the rectangular part
  WingT = 8,          // wing thickness
  WingCoverBack = 9,  // D', back-face cover (the only cover for wings that are not NEXCO)
  WingCoverFront = 10,  // D, front-face cover (NEXCO)
  WingHaunch = 11,    // hc, 0 no haunch
  WingSlopeA = 12, WingSlopeN = 13, WingSlopeM = 14,  // derived by the wing calculation
  WingHaunchCover = 15,  // cover at the haunch (NEXCO)
};

struct DimWingRecord {
  double Dim[kWingDimCount];
};

// Arbitrary check sections and arbitrary loads of one wing.
struct WingSectionRecord {
  double SecDist[kWingSectionMax];    // "照査断面までの距離", ascending
  double ArbMoment[kWingSectionMax];  // "任意モーメント"
  double ArbShear[kWingSectionMax];   // "任意せん断力"
  double Beta;                        // increase factor of the allowables, arbitrary load
  double EffWidth[kWingSectionMax];   // "有効幅", used when DirectWidth is 1
};

// Wind and collision load of one wing; the results follow the input and are written by the
// wing calculation ([0] root section, [1] haunch-end section).
struct WingWindRecord {
  double WindLoad;    // "風・衝突荷重" q
  double PostDist;    // "支柱までの距離" l
  double PostHeight;  // "支柱高さ" h
  double PostPitch;   // "支柱ピッチ" B
  double Alpha;       // increase factor of the allowables for this load, 0.5..2.0
  double MomentTop[2];
  double MomentBottom[2];
  double PostForce[2];
  int PostCount[2];
};

// Embankment behind one wing ("法面形状").
struct WingSlopeRecord {
  double FillHeight;  // D, "法面の鉛直距離", 0..50
  double FillWidth;   // W, "法面の水平距離", 0..50
  double Distance;    // added to FillWidth when the live load is placed behind the slope
  double SlopeRatio;  // n = W / D, written by the wing calculation
};

// Live load on the wing walls.
struct WingLiveLoadRecord {
  int Kind;             // "活荷重ﾀｲﾌﾟ": 0 "Ｔ荷重", 1 "ＴＴ－４３荷重"
  int VehicleCount;     // "横断方向併列台数" 1..3
  double Angle;         // "分布角度" θ, degrees
  double WheelLoad[2];  // [0] "荷重強度" T; [1] written only by the import
  double WheelGap;      // "車輪間隔" L
};

// Indexes into WingAllowRecord::Value.
enum WingAllowValue : int {
  WingSigmaCk = 0,         // "設計基準強度"
  WingSigmaCa = 1,         // "許容圧縮応力度"
  WingTauA = 2,            // "許容せん断応力度"
  WingModularRatio = 3,    // "ﾔﾝｸﾞ係数比"
  WingSigmaSa = 4,         // "許容引張応力度基本値(常時)"
  WingSigmaSaAnchor = 5,   // "許容引張応力度(定着)"
  WingSigmaSaWind = 6,     // "(風・衝突時)"
};

struct WingAllowRecord {
  double Value[kWingAllowCount];
};

// Reinforcement of one wing: the box side-wall bars at the wing and the distribution and
// reinforcing bars per case (0 "常時", 1 "その他の荷重時") and bar (0 "配力筋外側",
// 1 "配力筋内側", 2 "補強鉄筋").  The results of the side-wall reinforcement follow the input
// and are written by the wing calculation.
struct WingRebarRecord {
  int MainDiaOut;        // main bar diameter, outer face, mm
  int MainDiaIn;         // main bar diameter, inner face, mm
  int MainCoverOut;      // main bar cover, outer face, mm
  int MainCoverIn;       // main bar cover, inner face, mm
  int DistDia[2][3];     // diameter, mm
  int DistPitch[2][3];   // spacing in mm, or number of bars when RebarArrange.InputMethod is 1
  double SectionHeight;  // cm
  double DistCoverT[2];
  double DistCoverC[2];
  double ReinfCover[2];
  double TensionArea[2];
  double CompressionArea[2];
  double TensionCentroidCover[2];
  double CompressionCover[2];
  double Moment[2];
  double AxialForce[2];
  double ConcreteStress[2];
  double SteelStress[2];
  double RequiredArea[2];
  double NeutralAxis[2];
};

// Used rebar and check values of one wing check section.  Only the four ints are stored;
// the wing calculation writes the rest.
struct WingRebarSection {
  double ConcreteStress;  // σc
  double SteelStress;     // σs
  double ShearStress;     // τ
  double RequiredArea;    // cm²
  double NeutralAxis;     // cm
  int BarDia1;            // back-face bars "背面使用鉄筋": diameter, mm
  int BarPitch1;          //   spacing, mm (or number of bars)
  int BarDia2;            // front-face bars "前面使用鉄筋": diameter, mm
  int BarPitch2;          //   spacing
  double Ce;              // correction factors of the allowable shear stress
  double Cpt;
};

// Used rebar and check values of the corner of one wing ([2]: normal and additional case).
// Only CornerBarDia and CornerBarPitch are stored.
struct WingCornerRebar {
  double Diagonal;
  double Height;
  double Moment[2];
  double ConcreteStress[2];
  double SteelStress[2];
  double RequiredArea[2];
  int CornerBarDia[2];
  int CornerBarPitch[2];
};

extern WingCondRecord WingCond[kWingCount];
extern DimWingRecord DimWing[kWingCount];
extern WingSectionRecord WingSection[kWingCount];
extern WingWindRecord WingWind[kWingCount];
extern WingRebarRecord WingRebar[kWingCount];
extern WingSlopeRecord WingSlope[kWingCount];
extern WingAllowRecord WingAllow;
extern WingLiveLoadRecord WingLiveLoad;
extern WingRebarSection WingRebarUsed[kWingCount][kWingSectionMax];
extern WingRebarSection WingRebarUsedAdd[kWingCount][kWingSectionMax];
extern WingCornerRebar WingCornerRebarUsed[kWingCount];

// partial 0: zeroes rec, then the defaults of the current WingStandard and UnitSystem.
// partial non-zero: only SoilGamma (soil unit weight above groundwater of MatUnitWeight) and,
// for wings that are not NEXCO wings, Surcharge (10.0 SI / 1.0 conventional).
void InitWingCond(WingCondRecord& rec, int partial);

// Zeroes rec, then Hb = the total box height (DimBox dimensions 0 + 1 + 2) and, for NEXCO
// wings, Tb = DimBox dimension 6 (side mod 2 == 0, left wall) or 7 (otherwise, right wall).
// side is the wing index 0..3.
void InitDimWing(DimWingRecord& rec, int side);
// The box dimensions of a wing not entered yet (0), as InitDimWing sets them, from the box as
// it stands: a wing made before the box was entered keeps no box height of 0.
void FillWingBoxDims(DimWingRecord& rec, int side);

// partial 0: zeroes rec, then Beta 1.2.  Otherwise only ArbMoment and ArbShear become 0.
void InitWingSection(WingSectionRecord& rec, int partial);

// Zeroes rec, then Distance 0.75.
void InitWingSlope(WingSlopeRecord& rec);

// partial 0: zeroes rec, then PostDist 0.5, PostPitch 2.0, Alpha 1.0.  Otherwise only
// WindLoad becomes 0.
void InitWingWind(WingWindRecord& rec, int partial);

// Default wheel load T of a kind in the unit system: "Ｔ荷重" 100 kN / 10 tf, "ＴＴ－４３荷重"
// 60 kN / 6 tf.  Any kind other than 1 counts as kind 0.
double WingWheelLoadDefault(int kind, int unitSystem);

// partial 0: zeroes rec, then VehicleCount 3, Angle 45 and WheelLoad[0] for kind 0.
// Otherwise only WheelLoad[0] for the record's Kind.
void InitWingLiveLoad(WingLiveLoadRecord& rec, int partial);

// Number of presets of the wing allowables for a wing standard: 2 (NEXCO), 7 (H21), 6 (others).
int WingAllowPresetCount(int wingStandard);

// Zeroes rec, then the seven values of preset strengthIndex from the table of the current
// WingStandard (the standard whose preset list the callers index) in the current unit system.
// An index beyond the table takes its last preset, a negative one the first.
void InitWingAllow(WingAllowRecord& rec, int strengthIndex);

// Zeroes rec, then takes the defaults from the box side wall on the wing's side (side mod 2
// == 0 the left wall: end sections 6, 7 and mid-span 2; otherwise the right wall: 8, 9 and 3):
// the largest layer-1 diameters of set (1) used there, the covers of RebarArrange, and D16
// distribution and reinforcing bars at 300, 300, 150 mm (or 3, 3, 6 bars by count).
void InitWingRebar(WingRebarRecord& rec, int side);

// Zero-fills WingRebarUsed, WingRebarUsedAdd and WingCornerRebarUsed.
void ClearWingRebarUsed();

}  // namespace vek
