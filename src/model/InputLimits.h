// Limits of the numeric input fields of the box editors, shared by each editor (the range of
// its edit or grid cell) and by the check before a calculation, which holds values that came
// from a file or an import to the same ranges with the same texts.
//
// A limit holds the closed range in SI units ([0]) and in conventional units ([1]); a field
// with one range for both repeats it.  Lengths are m, unit weights kN/m³ (tf/m³), surcharges
// kN/m² (tf/m²), angles degrees, temperatures °C.
#pragma once

#include <string>

namespace vek {

struct FieldLimit {
  double lo[2];
  double hi[2];
  // The bounds in the unit system u (0 SI, 1 conventional; anything else counts as SI).
  double Lo(int u) const { return lo[u == 1 ? 1 : 0]; }
  double Hi(int u) const { return hi[u == 1 ? 1 : 0]; }
};

namespace limits {

// 材料の単位重量: 舗装部, 土(地下水位以上), 土(地下水位以下), 鉄筋ｺﾝｸﾘｰﾄ, 水.
inline constexpr FieldLimit kUnitWeight[5] = {
    {{0.01, 0.01}, {30.0, 3.0}}, {{0.01, 0.01}, {30.0, 3.0}}, {{0.01, 0.01}, {30.0, 3.0}},
    {{10.0, 1.0}, {40.0, 4.0}},  {{5.0, 0.5}, {20.0, 2.0}},
};

// 土圧: the cover thicknesses, the entered vertical earth-pressure and impact coefficients,
// the surcharges (snow, crowd, other), the lateral coefficients Ko and the shear-resistance
// angle of the soil.
inline constexpr FieldLimit kCoverThickness = {{0.0, 0.0}, {99.9, 99.9}};
inline constexpr FieldLimit kVertCoef = {{0.0, 0.0}, {3.0, 3.0}};
inline constexpr FieldLimit kImpact = {{0.0, 0.0}, {1.0, 1.0}};
inline constexpr FieldLimit kEarthSurcharge = {{0.0, 0.0}, {200.0, 20.0}};
inline constexpr FieldLimit kKo = {{0.0, 0.0}, {1.0, 1.0}};
inline constexpr FieldLimit kPhi = {{0.0, 0.0}, {40.0, 40.0}};

// 荷重ケース: the load factor of a case.
inline constexpr FieldLimit kLoadFactor = {{1.0, 1.0}, {2.0, 2.0}};

// 任意活荷重: the vertical and horizontal surcharges of a live-load case.
inline constexpr FieldLimit kLiveSurcharge = {{0.0, 0.0}, {100.0, 10.0}};

// 温度荷重: the temperature changes and the shrinkage, and the thermal expansion coefficient
// of the concrete (10^-6 / °C).
inline constexpr FieldLimit kTemperature = {{-99.9, -99.9}, {99.9, 99.9}};
inline constexpr FieldLimit kThermalAlpha = {{1.0, 1.0}, {30.0, 30.0}};

// 断面寸法: the member thicknesses, heights and widths of the box, and the haunch legs (whose
// upper bound is tightened by the inner dimensions).
inline constexpr FieldLimit kSectionSize = {{0.01, 0.01}, {99.999, 99.999}};
inline constexpr FieldLimit kHaunch = {{0.0, 0.0}, {99.999, 99.999}};

// 計算オプション: the reduction of the bottom-slab reaction (%) and the bar ratio of a section
// against the corner.
inline constexpr FieldLimit kSlabReactionPct = {{50.0, 50.0}, {100.0, 100.0}};
inline constexpr FieldLimit kCornerRatio = {{0.1, 0.1}, {0.9, 0.9}};
// The covers (m) from which the wheel load counts as uniform and the impact is ignored.
inline constexpr FieldLimit kCoverDepthOption = {{0.0, 0.0}, {50.0, 50.0}};

// 鉄筋の配置: the spacing of the automatic arrangement (mm).
inline constexpr FieldLimit kAutoRebarPitch = {{0.0, 0.0}, {999.0, 999.0}};
// The cover of a main bar (mm): the layer-1 covers of the box and the covers of the approach
// slabs' bars.  A bar at the concrete face (cover 0) would be calculated with d = h.
inline constexpr FieldLimit kMainBarCover = {{10.0, 10.0}, {999.0, 999.0}};

// 許容応力度 (N/mm² in SI, kgf/cm² in conventional units): the design strength, the allowable
// bond stress, the increase factor of the lap length, the safety factor against uplift, the
// lap-splice tension and the axial compression of the bars and of the concrete.
inline constexpr FieldLimit kAllowSck = {{10.0, 100.0}, {100.0, 1000.0}};
inline constexpr FieldLimit kAllowTauOa = {{1.0, 10.0}, {5.0, 50.0}};
inline constexpr FieldLimit kAllowLapFactor = {{0.1, 0.1}, {2.0, 2.0}};
inline constexpr FieldLimit kAllowFsa = {{0.1, 0.1}, {9.99, 9.99}};
inline constexpr FieldLimit kAllowSigSaLap = {{1.0, 10.0}, {900.0, 9000.0}};
inline constexpr FieldLimit kAllowSigSaComp = {{1.0, 10.0}, {900.0, 9000.0}};
inline constexpr FieldLimit kAllowSigCaAxial = {{1.0, 10.0}, {40.0, 400.0}};
// The yield strength σy (N/mm², kgf/cm²) and the Young's modulus Es of the bars (kN/mm², in
// conventional units 10^6 kgf/cm²).  Both positive: the maximum-rebar check divides by σy and
// takes the yield strain σy / Es, and would otherwise pass unchecked.
inline constexpr FieldLimit kAllowSigSy = {{1.0, 10.0}, {9999.0, 99999.0}};
inline constexpr FieldLimit kAllowEs = {{1.0, 0.1}, {9999.9, 99999.9}};

// 縦方向: the block length, the subgrade modulus of a block on ground springs, the spring
// constant of a pile, the cover of the longitudinal bars (mm; up to the slab thickness).
inline constexpr FieldLimit kLongBlockLength = {{0.1, 0.1}, {30.0, 30.0}};
inline constexpr FieldLimit kLongBlockKv = {{0.01, 0.01}, {99999999.99, 99999999.99}};
inline constexpr FieldLimit kLongPileKv = {{0.1, 0.1}, {9999999.9, 999999.9}};
inline constexpr double kLongBarCoverMin = 30.0;

}  // namespace limits

// The range message of a numeric edit: each bound printed with the edit's printf format
// ("%5.2lf"; an integer one such as "%3d" prints the bounds rounded to whole numbers; empty:
// "%lf"), joined as "<min>～<max>の範囲で入力してください。" (CP932), the text an editor shows
// when such a field is left out of range.  The format holds one real or integer conversion.
std::string EditRangeText(const char* format, double min, double max);

}  // namespace vek
