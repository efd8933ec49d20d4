// The ground around and under the box: support springs or piles, the direct foundation, the
// earth pressure and the silo trench.  Lengths m; spring constants, pressures and unit
// weights in the units of DesignCond.UnitSystem (SI kN-based, conventional tf-based).
// Record and instance naming as in model/DesignCond.h.
#pragma once

#include <type_traits>

namespace vek {

constexpr int kMaxPiles = 14;

struct SupportSpringRecord {
  double GroundKv[3];       // vertical ground-spring constant under cells 1..3 (SupportType 1)
  int PileCount;            // number of piles 1..14 (SupportType 2)
  double PileX[kMaxPiles];  // pile position from the left outer face of the box, m
  double PileKh[kMaxPiles]; // horizontal spring constant of the pile
  double PileKv[kMaxPiles]; // vertical spring constant of the pile
};

struct DirectFoundRecord {
  int BearingCheck;   // 0 none, 1 Qa entered, 2 Qa from the bearing formula
  double Qa;          // allowable vertical bearing capacity, kN/m or tf/m
  double SafetyN;     // safety factor n of the bearing formula
  double DfPrime;     // embedment depth Df', m
  double Cohesion;    // cohesion c of the bearing ground
  double GammaT;      // wet unit weight of the bearing ground
  double GammaSat;    // saturated unit weight of the bearing ground
  int InputDf;        // 1 Df and the two gamma2 below are entered
  double Df;          // effective embedment depth, m
  double Gamma2Dry;   // gamma2 of the embedment ground without outer water
  double Gamma2Wet;   // gamma2 with outer water
};

struct EarthPressureRecord {
  double PavementThick;  // hp, m
  double FillThick;      // hs, m
  double CoverDepth;     // h = hp + hs, m
  int VertCoefMethod;    // 0 computed by the guideline, 1 entered
  int ImpactMethod;      // 0 computed by the guideline, 1 entered
  double VertCoef;       // vertical earth-pressure coefficient alpha
  double Impact;         // impact coefficient i
  double Surcharge[3];   // snow, crowd, other
  double Ko[4];          // Kol, Kor of case 1, Kol, Kor of case 2
  double Phi;            // shear-resistance angle of the soil, degrees
  double Ka;             // tan^2(45 - Phi/2)
};

// One trench per side: index 0 left, 1 right.
struct SiloPressureRecord {
  double Pitch;            // depth step of the calculation, m
  int On[2];               // silo pressure on this side
  double BottomWidth[2];   // b1, m
  double Slope[2];         // n of the excavation slope 1:n
  double TrenchHeight[2];  // Ds, m
  double TopWidth[2];      // b2 = b1 + n Ds (derived)
  double MeanWidth[2];     // bm = (b1 + b2) / 2 (derived)
  double WidthRatio[2];    // bm / Ds, 0 when Ds is below 1e-5 (derived)
};

static_assert(std::is_standard_layout_v<SupportSpringRecord> &&
              std::is_trivially_copyable_v<SupportSpringRecord>);
static_assert(std::is_standard_layout_v<DirectFoundRecord> &&
              std::is_trivially_copyable_v<DirectFoundRecord>);
static_assert(std::is_standard_layout_v<EarthPressureRecord> &&
              std::is_trivially_copyable_v<EarthPressureRecord>);
static_assert(std::is_standard_layout_v<SiloPressureRecord> &&
              std::is_trivially_copyable_v<SiloPressureRecord>);

extern SupportSpringRecord SupportSpring;
extern DirectFoundRecord DirectFound;
extern EarthPressureRecord EarthPressure;
extern SiloPressureRecord SiloPressure;

// Zeroes rec.
void InitSupportSpring(SupportSpringRecord& rec);

// With keepEntries 0 zeroes rec and sets SafetyN = 3.0.  In both cases then: Qa = 300 (SI)
// or 30 (conventional); GammaT and Gamma2Dry = soil above groundwater, GammaSat and
// Gamma2Wet = soil below groundwater + water, from the current MatUnitWeight (initialise it
// first); InputDf = 0 and Df = 0.
void InitDirectFound(DirectFoundRecord& rec, int keepEntries);

// Zeroes rec, then VertCoef 1.0, Impact 0.3, Ko 0.5, 0.5, 0.3, 0.3, Phi 30 and
// Ka = tan^2(45 - Phi/2).
void InitEarthPressure(EarthPressureRecord& rec);

// Zeroes rec, then Pitch 0.1 and On 1 on both sides.
void InitSiloPressure(SiloPressureRecord& rec);

// Recomputes TopWidth, MeanWidth and WidthRatio of side (0 left, 1 right; others ignored)
// from BottomWidth, Slope and TrenchHeight.
void DeriveSiloWidths(SiloPressureRecord& rec, int side);

}  // namespace vek
