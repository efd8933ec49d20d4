// Range checks shared by the box editors and the check before a calculation: the section
// dimensions of the box, the range text of a numeric edit, and the search for a value that is
// not a number (NaN or infinite) in the input records.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/EditorCommands.h"
#include "model/InputChecks.h"
#include "model/InputChecksText.h"
#include "model/InputLimits.h"
#include "model/LoadInput.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/StringTable.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "platform/core/NumberText.h"

namespace vek {

using namespace editor;

namespace {

// True when the one printf conversion of format is an integer one ("%3d"): its flags, width,
// precision and length skipped, the type is 'd' or 'i'.
bool IsIntegerConversion(const std::string& format) {
  std::size_t i = format.find('%');
  while (i != std::string::npos && i + 1 < format.size() && format[i + 1] == '%') i = format.find('%', i + 2);
  if (i == std::string::npos) return false;
  i = format.find_first_not_of("-+ #0123456789.hl", i + 1);
  return i != std::string::npos && (format[i] == 'd' || format[i] == 'i');
}

// value rounded to an int, cut to the int range (a cast of a larger double is undefined).
int RoundedInt(double value) {
  if (!(value == value)) return 0;  // NaN
  return static_cast<int>(std::lround(std::clamp(value, -2147483648.0, 2147483647.0)));
}

}  // namespace

std::string EditRangeText(const char* format, double min, double max) {
  const std::string one = format && *format ? format : "%lf";
  const std::string f = one + "～" + one + "の範囲で入力してください。";
  if (!IsIntegerConversion(one)) return FormatReals(f.c_str(), {min, max});
  char buf[512];
  std::snprintf(buf, sizeof buf, f.c_str(), RoundedInt(min), RoundedInt(max));
  return buf;
}

const std::vector<int>& SectionDimRows(int cellCount) {
  static const std::vector<int> one = {0, 1, 2, 6, 3, 7, 10, 11, 12, 13};
  static const std::vector<int> two = {0, 1, 2, 6, 3, 8, 4, 7, 10, 11, 14, 15, 16, 17, 12, 13};
  static const std::vector<int> three = {0, 1, 2, 6, 3, 8, 4, 9, 5, 7, 10, 11, 14, 15, 16, 17, 12, 13};
  return cellCount >= 3 ? three : cellCount == 2 ? two : one;
}

int SectionSizeRowCount(int cellCount) { return 2 * std::clamp(cellCount, 1, 3) + 4; }

int CheckSectionDims(const double dim[kDimCount], int cellCount, int& row, std::string& message,
                     std::string& field) {
  const int cells = std::clamp(cellCount, 1, 3);
  const std::vector<int>& rows = SectionDimRows(cells);
  const int sizeRows = SectionSizeRowCount(cells);
  const FieldLimit& size = limits::kSectionSize;
  const double lo = size.Lo(0), hi = size.Hi(0);
  auto fail = [&](std::string text, const char* name, int r) {
    message = std::move(text);
    field = name;
    row = r;
    return 1;
  };
  const double* d = dim;
  for (int r = 1; r <= sizeRows; ++r)
    if (!InRangeTol(d[rows[r - 1]], lo, hi)) return fail(FormatCheckId(61557, r, lo, hi), "寸法", r);
  if (d[0] + d[1] + d[2] > hi + 1e-10) return fail(FormatCheckId(61558, lo, hi), "寸法", 1);
  double width = 0.0;
  for (int r = 4; r <= sizeRows; ++r) width += d[rows[r - 1]];
  if (width > hi + 1e-10) return fail(FormatCheckId(61559, lo, hi), "寸法", 4);
  const int count = static_cast<int>(rows.size());
  // A leg that is not a number has no pair state: it is refused with its range.
  for (int r = sizeRows + 1; r <= count; ++r)
    if (!std::isfinite(d[rows[r - 1]])) return fail(FormatCheckId(61561, r, limits::kHaunch.Hi(0)), "ハンチ", r);
  for (int r = sizeRows + 1; r < count; r += 2)
    if (NonZeroPairState(d[rows[r - 1]], d[rows[r]]) == -1) return fail(LoadStr(61560), "ハンチ", r);
  // Haunch legs against half the inner height (vertical legs) and half the inner widths of the
  // cells beside the wall (horizontal legs): a side-wall haunch sits in the first and in the
  // last cell, a middle-wall haunch in any cell.  A leg is never negative (nor not a number).
  const double h = d[1] / 2.0;
  double wSide = d[3] / 2.0, wMid = d[3] / 2.0;
  if (cells == 2) wSide = wMid = std::min(d[3], d[4]) / 2.0;
  if (cells == 3) {
    wSide = std::min(d[3], d[5]) / 2.0;
    wMid = std::min(std::min(d[3], d[4]), d[5]) / 2.0;
  }
  for (int r = sizeRows + 1; r <= count; ++r) {
    const int index = rows[r - 1];
    const bool vertical = index % 2 == 0;  // 10, 12, 14, 16 are the vertical legs
    const bool middle = index >= 14;
    const double limit = std::min(vertical ? h : middle ? wMid : wSide, limits::kHaunch.Hi(0));
    if (!(d[index] >= limits::kHaunch.Lo(0) - 1e-10 && d[index] <= limit + 1e-10))
      return fail(FormatCheckId(61561, r, limit), "ハンチ", r);
  }
  return 0;
}

namespace {

// Where value i of a group stands in its editor.
using FieldOf = std::function<FieldFocus(int i)>;

// One group of input values: its name as the user knows it, where the values are and how many
// of them there are, the menu command of the editor that holds them and where the editor shows
// each (none: the editor opens as from its menu).
struct ValueGroup {
  const char* name;
  const double* values;
  int count;
  int command;
  FieldOf at;
};

template <std::size_t N>
ValueGroup Group(const char* name, const double (&values)[N], int command, FieldOf at = {}) {
  return {name, values, static_cast<int>(N), command, std::move(at)};
}
ValueGroup Group(const char* name, const double& value, int command, FieldOf at = {}) {
  return {name, &value, 1, command, std::move(at)};
}

// A value edited in control item.
FieldOf Control(int item) {
  return [item](int) { return FieldFocus{item, -1, -1, -1}; };
}
// Values i of a table: cell (row i, column col), on page (-1: as the editor opens).
FieldOf Column(int item, int col, int page = -1) {
  return [item, col, page](int i) { return FieldFocus{item, page, i, col}; };
}
// Values i of a table edited one row per value: cell (row, column i + first).
FieldOf Row(int item, int row, int first) {
  return [item, row, first](int i) { return FieldFocus{item, -1, row, i + first}; };
}
// Values i each in a control of its own, from first on.
FieldOf Controls(int first) {
  return [first](int i) { return FieldFocus{first + i, -1, -1, -1}; };
}

}  // namespace

int FindNonFiniteInput(std::string& field, int& command, FieldFocus* focus) {
  // Where the editors show the values that are not one per control.
  const int cells = std::clamp(GetCellCount(), 1, 3);
  const FieldOf DimensionRow = [cells](int i) {
    const std::vector<int>& rows = SectionDimRows(cells);
    const auto it = std::find(rows.begin(), rows.end(), i);
    return it == rows.end() ? FieldFocus() : FieldFocus{kFieldDimGrid, -1, static_cast<int>(it - rows.begin()) + 1, -1};
  };
  const FieldOf EarthKo = [](int i) {
    const int ids[4] = {kFieldEarthKoLeft1, kFieldEarthKoRight1, kFieldEarthKoLeft2, kFieldEarthKoRight2};
    return FieldFocus{ids[std::clamp(i, 0, 3)], -1, -1, -1};
  };
  // Case k's inner water of cell i: the edits 1083 + k, 1087 + k, 1094 + k of cells 1 to 3.
  const auto InnerWaterOf = [](int k) -> FieldOf {
    return [k](int i) {
      const int first[3] = {kFieldInnerCell1, kFieldInnerCell2, kFieldInnerCell3};
      return FieldFocus{first[std::clamp(i, 0, 2)] + k, -1, -1, -1};
    };
  };
  // The silo trench's item of side i.
  const auto SiloItem = [](int item) -> FieldOf {
    return [item](int side) { return FieldFocus{kFieldSiloGrid, -1, item, side}; };
  };
  const auto OnPage = [](int item, int page) -> FieldOf {
    return [item, page](int) { return FieldFocus{item, page, -1, -1}; };
  };
  // Item of side's approach slab, as CheckApproachSlab numbers the editor's fields.
  const auto SlabItem = [](int side, int item) -> FieldOf {
    const int control = item < 10 ? kFieldSlabShapeGrid : item <= 17 ? kFieldSlabCondGrid
                        : item == 18 ? kFieldSlabSigCa : kFieldSlabSigSa;
    return [control, side, item](int) { return FieldFocus{control, -1, item, side}; };
  };
  const EarthPressureRecord& e = EarthPressure;
  const AllowStressRecord& a = AllowStress;
  const DirectFoundRecord& df = DirectFound;
  const SiloPressureRecord& sp = SiloPressure;
  std::vector<ValueGroup> groups = {
      Group("寸法", DimBox.Dim, kCmdDimBox, DimensionRow),
      Group("剛域長", DimBox.DimRigid, kCmdDimBox),
      Group("モーメントシフト量", DimBox.MomentShift, kCmdCheckMethod),
      Group("舗装厚", e.PavementThick, kCmdEarthPressure, Control(kFieldEarthPavement)),
      Group("盛土厚", e.FillThick, kCmdEarthPressure, Control(kFieldEarthFill)),
      Group("土かぶり厚", e.CoverDepth, kCmdEarthPressure, Control(kFieldEarthCover)),
      Group("鉛直土圧係数", e.VertCoef, kCmdEarthPressure, Control(kFieldEarthVertCoef)),
      Group("衝撃係数", e.Impact, kCmdEarthPressure, Control(kFieldEarthImpact)),
      Group("雪荷重", e.Surcharge[0], kCmdEarthPressure, Control(kFieldEarthSnow)),
      Group("群集荷重", e.Surcharge[1], kCmdEarthPressure, Control(kFieldEarthCrowd)),
      Group("その他の荷重", e.Surcharge[2], kCmdEarthPressure, Control(kFieldEarthOther)),
      Group("水平土圧係数", e.Ko, kCmdEarthPressure, EarthKo),
      Group("土のせん断抵抗角", e.Phi, kCmdEarthPressure, Control(kFieldEarthPhi)),
      Group("主働土圧係数", e.Ka, kCmdEarthPressure),
      Group("舗装部", MatUnitWeight.Gamma[0], kCmdUnitWeight, Control(kFieldUnitWeightFirst)),
      Group("土(地下水位以上)", MatUnitWeight.Gamma[1], kCmdUnitWeight, Control(kFieldUnitWeightFirst + 1)),
      Group("土(地下水位以下)", MatUnitWeight.Gamma[2], kCmdUnitWeight, Control(kFieldUnitWeightFirst + 2)),
      Group("鉄筋ｺﾝｸﾘｰﾄ", MatUnitWeight.Gamma[3], kCmdUnitWeight, Control(kFieldUnitWeightFirst + 3)),
      Group("水", MatUnitWeight.Gamma[4], kCmdUnitWeight, Control(kFieldUnitWeightFirst + 4)),
      Group("許容応力度", a.Sck, kCmdAllowStress, Control(kFieldStressSck)),
      Group("許容曲げ圧縮応力度(一般部)", a.SigCa, kCmdAllowStress, Control(kFieldStressSigCa)),
      Group("許容曲げ圧縮応力度(隅角部)", a.SigCaHaunch, kCmdAllowStress, Control(kFieldStressSigCaHaunch)),
      Group("許容曲げ圧縮応力度(隅角部)", a.SigCaNoHaunch, kCmdAllowStress, Control(kFieldStressSigCaNoHaunch)),
      Group("許容せん断応力度(コンクのみ)", a.TauA1, kCmdAllowStress, Control(kFieldStressTauA1)),
      Group("許容せん断応力度(協同)", a.TauA2, kCmdAllowStress, Control(kFieldStressTauA2)),
      Group("ヤング係数", a.Ec, kCmdAllowStress, Control(kFieldStressEc)),
      Group("ヤング係数比", a.N, kCmdAllowStress, Control(kFieldStressN)),
      Group("許容曲げ引張応力度", a.SigSa, kCmdAllowStress, Control(kFieldStressSigSa)),
      Group("許容曲げ引張応力度", a.SigSaM, kCmdAllowStress, Control(kFieldStressPerMemberSet)),
      Group("許容曲げ引張応力度(重ね継手及び定着長)", a.SigSaLap, kCmdAllowStress, Control(kFieldStressSigSaLap)),
      Group("許容曲げ引張応力度(重ね継手及び定着長)", a.SigSaLapM, kCmdAllowStress, Control(kFieldStressPerMemberSet)),
      Group("許容圧縮応力度", a.SigSaComp, kCmdAllowStress, Control(kFieldStressSigSaComp)),
      Group("許容圧縮応力度", a.SigSaCompM, kCmdAllowStress, Control(kFieldStressPerMemberSet)),
      Group("許容軸圧縮応力度", a.SigCaAxial, kCmdAllowStress, Control(kFieldStressSigCaAxial)),
      Group("許容付着応力度", a.TauOa, kCmdAllowStress, Control(kFieldStressTauOa)),
      Group("割増し係数", a.LapFactor, kCmdAllowStress, Control(kFieldStressLapFactor)),
      Group("降伏点強度", a.SigSy, kCmdAllowStress, Control(kFieldStressSigSy)),
      Group("ヤング係数（鉄筋）", a.Es, kCmdAllowStress, Control(kFieldStressEs)),
      Group("許容安全率", a.Fsa, kCmdAllowStress, Control(kFieldStressFsa)),
      Group("割増係数", LoadCase.Factor, kCmdLoadCase, Row(kFieldCaseGrid, kFieldCaseFactorRow, 1)),
      Group("外水位", WaterLevel.WaterOutHeight, kCmdOuterWater, Control(kFieldOuterWater)),
      Group("ｹｰｽ1WH1", WaterLevel.InnerWater[0], kCmdInnerWater, InnerWaterOf(0)),
      Group("ｹｰｽ2WH1", WaterLevel.InnerWater[1], kCmdInnerWater, InnerWaterOf(1)),
      Group("ｹｰｽ3WH1", WaterLevel.InnerWater[2], kCmdInnerWater, InnerWaterOf(2)),
      Group("Ｋv", SupportSpring.GroundKv, kCmdGroundSprings, Controls(kFieldGroundSpringFirst)),
      Group("距離", SupportSpring.PileX, kCmdSupportSprings, Column(kFieldPileGrid, 1)),
      Group("水平バネ定数", SupportSpring.PileKh, kCmdSupportSprings, Column(kFieldPileGrid, 3)),
      Group("鉛直バネ定数", SupportSpring.PileKv, kCmdSupportSprings, Column(kFieldPileGrid, 2)),
      Group("支持条件（直接基礎）", df.Qa, kCmdDirectFound, Control(kFieldFoundQa)),
      Group("支持条件（直接基礎）", df.SafetyN, kCmdDirectFound, Control(kFieldFoundSafety)),
      Group("支持条件（直接基礎）", df.DfPrime, kCmdDirectFound, Control(kFieldFoundDfPrime)),
      Group("支持条件（直接基礎）", df.Cohesion, kCmdDirectFound, Control(kFieldFoundCohesion)),
      Group("支持条件（直接基礎）", df.GammaT, kCmdDirectFound, Control(kFieldFoundGammaT)),
      Group("支持条件（直接基礎）", df.GammaSat, kCmdDirectFound, Control(kFieldFoundGammaSat)),
      Group("支持条件（直接基礎）", df.Df, kCmdDirectFound, Control(kFieldFoundDf)),
      Group("支持条件（直接基礎）", df.Gamma2Dry, kCmdDirectFound, Control(kFieldFoundGamma2Dry)),
      Group("支持条件（直接基礎）", df.Gamma2Wet, kCmdDirectFound, Control(kFieldFoundGamma2Wet)),
      Group("ｻｲﾛ土圧", sp.Pitch, kCmdSiloPressure, Control(kFieldSiloPitch)),
      Group("ｻｲﾛ土圧", sp.BottomWidth, kCmdSiloPressure, SiloItem(1)),
      Group("ｻｲﾛ土圧", sp.Slope, kCmdSiloPressure, SiloItem(2)),
      Group("ｻｲﾛ土圧", sp.TrenchHeight, kCmdSiloPressure, SiloItem(3)),
      Group("温度変化", TempLoad.TempChange[0], kCmdTempLoad, Column(kFieldTempGrid, 1)),
      Group("温度変化", TempLoad.TempChange[1], kCmdTempLoad, Column(kFieldTempGrid, 2)),
      Group("温度変化", TempLoad.Shrinkage, kCmdTempLoad, Column(kFieldTempGrid, 3)),
      Group("線熱膨張係数", TempLoad.Alpha, kCmdTempLoad, Control(kFieldTempAlpha)),
      Group("隅角部主鉄筋かぶり量１段目", RebarArrange.CoverEnd[0], kCmdRebarArrange),
      Group("隅角部主鉄筋かぶり量１段目", RebarArrange.CoverEnd[1], kCmdRebarArrange),
      Group("隅角部主鉄筋かぶり量２段目", RebarArrange.Cover2End[0], kCmdRebarArrange),
      Group("隅角部主鉄筋かぶり量２段目", RebarArrange.Cover2End[1], kCmdRebarArrange),
      Group("支間部主鉄筋かぶり量１段目", RebarArrange.CoverSpan[0], kCmdRebarArrange),
      Group("支間部主鉄筋かぶり量１段目", RebarArrange.CoverSpan[1], kCmdRebarArrange),
      Group("支間部主鉄筋かぶり量２段目", RebarArrange.Cover2Span[0], kCmdRebarArrange),
      Group("支間部主鉄筋かぶり量２段目", RebarArrange.Cover2Span[1], kCmdRebarArrange),
      Group("ハンチ筋かぶり量", RebarArrange.CoverHaunch, kCmdRebarArrange),
      Group("定着長", RebarArrange.AnchorLen, kCmdRebarArrange, Column(kFieldArrBarGrid, 0)),
      Group("最小曲げ半径", RebarArrange.BendRadius, kCmdRebarArrange, Column(kFieldArrBarGrid, 1)),
      Group("鉄筋間隔", RebarArrange.AutoPitch, kCmdRebarArrange, Control(kFieldArrAutoPitch)),
      Group("照査位置", cndC.BendPos, kCmdCheckMethod, Control(kFieldCmBendPos)),
      Group("鉄筋比(Ａs'/Ａs)", cndC.RatioM, kCmdCheckMethod),
      Group("照査位置", cndC.ShearPos, kCmdCheckMethod, Control(kFieldCmShearPos)),
      Group("スターラップ間隔", StirrupCond.StirrupPitch, kCmdCheckMethod, Control(kFieldCmStirrupPitch)),
      Group("断面二次ﾓｰﾒﾝﾄ", FrameEdit.MidWall1I, kCmdFrameEdit, Row(kFieldFrameGrid, 0, 2)),
      Group("断面二次ﾓｰﾒﾝﾄ", FrameEdit.MidWall2I, kCmdFrameEdit, Row(kFieldFrameGrid, 1, 2)),
      Group("断面積", FrameEdit.MidWall1A, kCmdFrameEdit, Row(kFieldFrameGrid, 0, 1)),
      Group("断面積", FrameEdit.MidWall2A, kCmdFrameEdit, Row(kFieldFrameGrid, 1, 1)),
  };
  for (int k = 0; k < kLiveLoadCaseCount; ++k) {
    const LiveLoadRecord& ll = LiveLoad[k];
    groups.push_back(Group("鉛直方向", ll.SurchargeV, kCmdLiveLoad, OnPage(kFieldLiveVert, k)));
    groups.push_back(Group("水平方向", ll.SurchargeH, kCmdLiveLoad, OnPage(kFieldLiveHorz, k)));
    groups.push_back(Group("距離", ll.WheelX, kCmdLiveLoad, Column(kFieldLiveGrid, 1, k)));
    groups.push_back(Group("荷重強度", ll.WheelP, kCmdLiveLoad, Column(kFieldLiveGrid, 4, k)));
    groups.push_back(Group("接地幅", ll.WheelWidth, kCmdLiveLoad, Column(kFieldLiveGrid, 5, k)));
    groups.push_back(Group("分布角度", ll.WheelAngle, kCmdLiveLoad, Column(kFieldLiveGrid, 6, k)));
  }
  for (int k = 0; k < kArbDeadLoadCaseCount; ++k) {
    const ArbDeadLoadRecord& arb = ArbDeadLoad[k];
    groups.push_back(Group("距離", arb.La, kCmdArbDeadLoad, Column(kFieldDeadGrid, 3, k)));
    groups.push_back(Group("載荷幅", arb.Lb, kCmdArbDeadLoad, Column(kFieldDeadGrid, 4, k)));
    groups.push_back(Group("荷重強度", arb.Wa, kCmdArbDeadLoad, Column(kFieldDeadGrid, 5, k)));
    groups.push_back(Group("荷重強度", arb.Wb, kCmdArbDeadLoad, Column(kFieldDeadGrid, 6, k)));
  }
  for (int side = 0; side < kApproachSlabSides; ++side) {
    const ApproachSlabRecord& slab = ApproachSlab[side];
    // The editor's items: 1..5 the shape, 16 the impact, 17 the surcharge, 18 σca, 19 σsa.
    const double* shape[5] = {&slab.L0, &slab.SeatLen, &slab.SlabThick, &slab.SeatH1, &slab.SeatH2};
    for (int k = 0; k < 5; ++k) groups.push_back(Group("踏掛版形状", *shape[k], kCmdApproachSlab, SlabItem(side, 1 + k)));
    const double* cond[4] = {&slab.Impact, &slab.Surcharge, &slab.SigCa, &slab.SigSa};
    for (int k = 0; k < 4; ++k)
      groups.push_back(Group("踏掛版設計条件", *cond[k], kCmdApproachSlab, SlabItem(side, 16 + k)));
    // The bar table: row 2 x side + face; the bars in column 0, the cover in column 1.
    auto bars = [side](int col) {
      return [side, col](int face) { return FieldFocus{kFieldSlabBarGrid, -1, 2 * side + face, col}; };
    };
    groups.push_back(Group("踏掛版の使用鉄筋", slab.BarDia, kCmdSlabRebarInput, bars(0)));
    groups.push_back(Group("踏掛版の使用鉄筋", slab.BarPitch, kCmdSlabRebarInput, bars(0)));
    groups.push_back(Group("踏掛版の使用鉄筋", slab.BarCover, kCmdSlabRebarInput, bars(1)));
  }
  groups.push_back(Group("底版反力", optD.SlabReactionPct, kCmdDesignOption, Control(kFieldOptSlabReactionPct)));
  groups.push_back(Group("隅角部", optD.CornerRatio, kCmdDesignOption, Control(kFieldOptCornerRatio)));
  groups.push_back(Group("等分布荷重となる厚さ", optD.UniformCoverDepth, kCmdDesignOption, Control(kFieldOptUniformCover)));
  groups.push_back(
      Group("衝撃係数を無視する厚さ", optD.NoImpactCoverDepth, kCmdDesignOption, Control(kFieldOptNoImpactCover)));
  for (const ValueGroup& g : groups) {
    for (int i = 0; i < g.count; ++i) {
      if (!std::isfinite(g.values[i])) {
        field = g.name;
        command = g.command;
        if (focus) *focus = g.at ? g.at(i) : FieldFocus();
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace vek
