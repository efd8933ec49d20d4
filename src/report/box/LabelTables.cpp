// The fixed text tables of the box report.  Blanks inside the names are full-width ("支　　間")
// except in the diagonal names and the two-cell middle-wall name, which use half-width ones.
#include "report/box/LabelTables.h"

namespace vek {

const char* const FullWidthNumeral[40] = {
    "１",   "２",   "３",   "４",   "５",   "６",   "７",   "８",   "９",   "１０",
    "１１", "１２", "１３", "１４", "１５", "１６", "１７", "１８", "１９", "２０",
    "２１", "２２", "２３", "２４", "２５", "２６", "２７", "２８", "２９", "３０",
    "３１", "３２", "３３", "３４", "３５", "３６", "３７", "３８", "３９", "４０"};

const char* FullWidthNumeralAt(int index) {
  return index >= 0 && index < 40 ? FullWidthNumeral[index] : "";
}

const char* const ValueFormat93_83[2] = {"＝ %9.3lf", "＝ %8.3lf"};
const char* const ValueFormat73_63[2] = {"＝ %7.3lf", "＝ %6.3lf"};
const char* const ValueFormat63_53[2] = {"＝ %6.3lf", "＝ %5.3lf"};
const char* const ValueFormat62_52[2] = {"＝ %6.2lf", "＝ %5.2lf"};
const char* const ValueFormat52_42[2] = {"＝ %5.2lf", "＝ %4.2lf"};
const char* const ValueFormat41_31[2] = {"＝ %4.1lf", "＝ %3.1lf"};
const char* const ValueFormat62_72[2] = {"＝ %6.2lf", "＝ %7.2lf"};
const char* const ValueFormat51_61[2] = {"＝ %5.1lf", "＝ %6.1lf"};

const char* const UnitPairLineLoad[2] = {"（kN/m）", "（tf/m）"};
const char* const UnitPairPressure[2] = {"（kN/m@^{2}）", "（tf/m@^{2}）"};
const char* const UnitPairWeight[2] = {"（kN/m@^{3}）", "（tf/m@^{3}）"};
const char* const UnitPairMomentPerM[2] = {"（kN･m/m）", "（tf･m/m）"};
const char* const UnitPairStress[2] = {"（N/mm@^{2}）", "（kgf/cm@^{2}）"};
const char* const UnitPairForceSmall[2] = {"（N）", "（kgf）"};
const char* const UnitPairMoment[2] = {"（kN･m）", "（tf･m）"};
const char* const UnitPairForce[2] = {"（kN）", "（tf）"};
const char* const UnitPairPressureEq[2] = {"（kN/m^{2}）", "（tf/m^{2}）"};

const char* const NodeNameTable[20] = {
    "左　節　点", "右　節　点",  // top slab corners
    "左中壁節点", "？",          // top slab at the first middle wall
    "右中壁節点", "？",          // top slab at the second middle wall
    "上　節　点", "下　節　点",  // left wall
    "上　節　点", "下　節　点",  // right wall
    "左　節　点", "右　節　点",  // bottom slab corners
    "左中壁節点", "？",          // bottom slab at the first middle wall
    "右中壁節点", "？",          // bottom slab at the second middle wall
    "上　節　点", "下　節　点",  // first middle wall
    "上　節　点", "下　節　点"}; // second middle wall

const char* const NodeName2dTable[20] = {
    "左節点２ｄ", "右節点２ｄ", "左中壁２ｄ", "左中壁２ｄ", "右中壁２ｄ",
    "右中壁２ｄ", "上節点２ｄ", "下節点２ｄ", "上節点２ｄ", "下節点２ｄ",
    "左節点２ｄ", "右節点２ｄ", "左中壁２ｄ", "左中壁２ｄ", "右中壁２ｄ",
    "右中壁２ｄ", "上節点２ｄ", "下節点２ｄ", "上節点２ｄ", "下節点２ｄ"};

#define VEK_WALL "上隅角部", "支　　間", "下隅角部"
#define VEK_MIDDLE_WALL "上中壁部", "支　　間", "下中壁部"
#define VEK_DIAGONALS "左 上 部", "右 上 部", "左 下 部", "右 下 部"

const char* const PositionNames1Cell[16] = {
    "左隅角部", "支　　間", "右隅角部",  // top slab
    "左隅角部", "支　　間", "右隅角部",  // bottom slab
    VEK_WALL, VEK_WALL, VEK_DIAGONALS};

#define VEK_SLAB2 "左隅角部", "１連支間", "中 壁 部", "中 壁 部", "２連支間", "右隅角部"
const char* const PositionNames2Cell[25] = {VEK_SLAB2, VEK_SLAB2, VEK_WALL, VEK_WALL,
                                            VEK_MIDDLE_WALL, VEK_DIAGONALS};

#define VEK_SLAB3                                                                        \
  "左隅角部", "１連支間", "左中壁部", "左中壁部", "２連支間", "右中壁部", "右中壁部", \
      "３連支間", "右隅角部"
const char* const PositionNames3Cell[34] = {VEK_SLAB3,       VEK_SLAB3,      VEK_WALL,
                                            VEK_WALL,        VEK_MIDDLE_WALL, VEK_MIDDLE_WALL,
                                            VEK_DIAGONALS};

#undef VEK_WALL
#undef VEK_MIDDLE_WALL
#undef VEK_DIAGONALS
#undef VEK_SLAB2
#undef VEK_SLAB3

}  // namespace vek
