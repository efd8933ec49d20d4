// Approach slabs ("踏掛版") resting on seats at the top of the side walls: [0] the left side,
// [1] the right side.  Lengths in m; intensities kN/m² (SI) or tf/m² (conventional); bar
// diameters, spacings and covers in mm; allowable stresses N/mm² or kgf/cm².
#pragma once

namespace vek {

constexpr int kApproachSlabSides = 2;

struct ApproachSlabRecord {
  int Present;          // "踏掛版": 1 "あり", 0 "なし"
  int DesignSlab;       // "踏掛版設計": the slab itself is designed
  double L0;            // "踏掛版長さ" Lo
  double SeatLen;       // "受台長さ" b
  double SlabThick;     // "踏掛版厚さ" h1
  double SeatH1;        // "受台高さ１" h2
  double SeatH2;        // "受台高さ２" h3
  double SlabWeight;    // w1, derived before every calculation: SlabThick x unit weight of RC
  int SeatWeight;       // "受台自重考慮"
  int LiveCase[7];      // live-load cases 1..7 take the load from the slab (same on both sides)
  int MomentAt;         // "ﾓｰﾒﾝﾄ載荷位置": 1 "受台天端", 0 "軸線"
  int SidePressFrom;    // "側圧作用開始位置": 0 "地表面", 1 "踏掛版下面"
  int SlabWeightOn;     // "踏掛版自重考慮"
  int LiveKind;         // "活荷重": 0 "なし", 1 "A活荷重", 2 "B活荷重"
  double Impact;        // "衝撃係数"
  double Surcharge;     // "上載荷重"
  double BarDia[2];     // used bars: [0] upper face "上面側", [1] lower face "下面側"
  double BarPitch[2];
  double BarCover[2];
  double SigCa;         // allowable bending compressive stress of the slab concrete
  double SigSa;         // allowable tensile stress of the slab bars
};

extern ApproachSlabRecord ApproachSlab[kApproachSlabSides];

// Initialisation modes.
constexpr int kApproachSlabReset = 0;       // zero, then every default
constexpr int kApproachSlabAllowables = 3;  // only SigCa and SigSa for the unit system

// mode 0: zeroes rec, then Present 1, DesignSlab 1, SeatWeight 1, MomentAt 1, SlabWeightOn 1,
// Impact 0.3 and the allowables.  mode 3: only SigCa = 7 / 70 and SigSa = 180 / 1800 for the
// unit system of DesignCond (SI / conventional).  Any other mode leaves rec unchanged.
void InitApproachSlab(ApproachSlabRecord& rec, int mode);

// The bars per metre width (cm2) of one face of a slab: diameter (mm) at a spacing (mm).  The
// slab bars are always given by spacing, whatever bar input the box uses.  A diameter that is
// no bar size (0 included) or a spacing below 1e-5 holds no bars.
double ApproachSlabBarArea(double diameter, double pitch);

}  // namespace vek
