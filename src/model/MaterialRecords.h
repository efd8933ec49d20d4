// Material constants, allowable stresses and unit weights of the box, filled from built-in
// tables by design standard of the box body (DesignCond.BodyStandard), unit system and
// concrete strength.  Stresses are N/mm2 (SI) or kgf/cm2 (conventional); Ec is kN/mm2 (SI)
// or 10^5 kgf/cm2, Es kN/mm2 or 10^6 kgf/cm2; unit weights kN/m3 or tf/m3.  Record and
// instance naming as in model/DesignCond.h.
#pragma once

#include <type_traits>

namespace vek {

constexpr int kMemberGroups = 6;  // top slab, bottom slab, left wall, right wall, middle walls
constexpr int kAnchorBarSizes = 13;

struct AllowStressRecord {
  double Sck;            // design strength of the concrete
  double SigCa;          // allowable bending compression, general part
  double SigCaHaunch;    // the same at corners with haunch
  double SigCaNoHaunch;  // the same at corners without haunch
  double TauA1;          // allowable shear carried by the concrete alone
  double TauA2;          // allowable shear carried together with diagonal bars
  double Ec;             // Young's modulus of concrete
  double N;              // Young's modulus ratio
  double SigSa;          // allowable bending tension of the bars, all members
  double TauOa;          // allowable bond stress
  double SigSaLap;       // allowable tension for lap splices and anchorage, all members
  double LapFactor;      // increase factor of the standard bar length
  double SigSy;          // yield strength of the bars
  double Es;             // Young's modulus of the bars
  double SigCaAxial;     // allowable axial compression of the concrete
  double SigSaComp;      // allowable compression of the bars, all members
  int PerMember;         // 0 the three bar values above for all members, 1 the arrays below
  double SigSaM[kMemberGroups];      // allowable bending tension per member group
  double SigSaLapM[kMemberGroups];   // lap-splice and anchorage tension per member group
  double SigSaCompM[kMemberGroups];  // bar compression per member group
  double Fsa;                        // allowable safety factor against uplift
};

// Gamma: 0 pavement, 1 soil above groundwater, 2 soil below groundwater, 3 reinforced
// concrete, 4 water.
struct MatUnitWeightRecord {
  double Gamma[5];
};

static_assert(std::is_standard_layout_v<AllowStressRecord> &&
              std::is_trivially_copyable_v<AllowStressRecord>);
static_assert(std::is_standard_layout_v<MatUnitWeightRecord>);

extern AllowStressRecord AllowStress;
extern MatUnitWeightRecord MatUnitWeight;

// Number of concrete strengths (table columns) of a body standard: 2 for NEXCO (2), 7 for
// H21 (4), 6 for the others.
int AllowStressColumnCount(int standard);

// Design strength of column index of the table of standard in the unit system (0 SI,
// 1 conventional): the editor's strength list.  0 for an index outside the table.
double ConcreteStrengthOption(int standard, int unitSystem, int index);

// Zeroes rec and fills it for the current body standard and unit system from column
// strengthIndex of the standard's table (an index beyond the table takes its last column,
// a negative one the first).  The bond stress TauOa is taken from the bond table by the
// column index alone, whatever the standard.
void InitAllowStress(AllowStressRecord& rec, int strengthIndex);

// The strength column a design of body standard s starts with when the standard is chosen:
// 1 for "標準設計" and "NEXCO", 0 for the others.
int DefaultStrengthIndex(int standard);

// Zeroes rec and sets the five unit weights for the current unit system and body standard
// (NEXCO has heavier soils).
void InitMatUnitWeight(MatUnitWeightRecord& rec);

// Anchorage lengths in mm of the bar sizes D6 ... D51 (13 entries, D29 counted as 28 mm)
// from SigSaLap and TauOa of the current AllowStress and the current body standard.
void CalcAnchorLengths(double lengths[kAnchorBarSizes]);

// x raised to the next multiple of 5 unless it is one already (within 1e-9).
double RoundUpTo5(double x);
// x raised to the next multiple of 10 unless it lies within 1e-4 above one.
double RoundUpTo10(double x);

}  // namespace vek
