// Range checks shared by the box editors and the check before a calculation: the section
// dimensions of the box, the range text of a numeric edit, and the search for a value that is
// not a number (NaN or infinite) in the input records.
#include <algorithm>
#include <cmath>
#include <cstdio>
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

// One group of input values: its name as the user knows it, where the values are and how many
// of them there are, and the menu command of the editor that holds them.
struct ValueGroup {
  const char* name;
  const double* values;
  int count;
  int command;
};

template <std::size_t N>
ValueGroup Group(const char* name, const double (&values)[N], int command) {
  return {name, values, static_cast<int>(N), command};
}
ValueGroup Group(const char* name, const double& value, int command) { return {name, &value, 1, command}; }

}  // namespace

int FindNonFiniteInput(std::string& field, int& command) {
  const EarthPressureRecord& e = EarthPressure;
  const AllowStressRecord& a = AllowStress;
  const DirectFoundRecord& df = DirectFound;
  const SiloPressureRecord& sp = SiloPressure;
  std::vector<ValueGroup> groups = {
      Group("寸法", DimBox.Dim, kCmdDimBox),
      Group("剛域長", DimBox.DimRigid, kCmdDimBox),
      Group("モーメントシフト量", DimBox.MomentShift, kCmdCheckMethod),
      Group("舗装厚", e.PavementThick, kCmdEarthPressure),
      Group("盛土厚", e.FillThick, kCmdEarthPressure),
      Group("土かぶり厚", e.CoverDepth, kCmdEarthPressure),
      Group("鉛直土圧係数", e.VertCoef, kCmdEarthPressure),
      Group("衝撃係数", e.Impact, kCmdEarthPressure),
      Group("雪荷重", e.Surcharge[0], kCmdEarthPressure),
      Group("群集荷重", e.Surcharge[1], kCmdEarthPressure),
      Group("その他の荷重", e.Surcharge[2], kCmdEarthPressure),
      Group("水平土圧係数", e.Ko, kCmdEarthPressure),
      Group("土のせん断抵抗角", e.Phi, kCmdEarthPressure),
      Group("主働土圧係数", e.Ka, kCmdEarthPressure),
      Group("舗装部", MatUnitWeight.Gamma[0], kCmdUnitWeight),
      Group("土(地下水位以上)", MatUnitWeight.Gamma[1], kCmdUnitWeight),
      Group("土(地下水位以下)", MatUnitWeight.Gamma[2], kCmdUnitWeight),
      Group("鉄筋ｺﾝｸﾘｰﾄ", MatUnitWeight.Gamma[3], kCmdUnitWeight),
      Group("水", MatUnitWeight.Gamma[4], kCmdUnitWeight),
      Group("許容応力度", a.Sck, kCmdAllowStress),
      Group("許容曲げ圧縮応力度(一般部)", a.SigCa, kCmdAllowStress),
      Group("許容曲げ圧縮応力度(隅角部)", a.SigCaHaunch, kCmdAllowStress),
      Group("許容曲げ圧縮応力度(隅角部)", a.SigCaNoHaunch, kCmdAllowStress),
      Group("許容せん断応力度(コンクのみ)", a.TauA1, kCmdAllowStress),
      Group("許容せん断応力度(協同)", a.TauA2, kCmdAllowStress),
      Group("ヤング係数", a.Ec, kCmdAllowStress),
      Group("ヤング係数比", a.N, kCmdAllowStress),
      Group("許容曲げ引張応力度", a.SigSa, kCmdAllowStress),
      Group("許容曲げ引張応力度", a.SigSaM, kCmdAllowStress),
      Group("許容曲げ引張応力度(重ね継手及び定着長)", a.SigSaLap, kCmdAllowStress),
      Group("許容曲げ引張応力度(重ね継手及び定着長)", a.SigSaLapM, kCmdAllowStress),
      Group("許容圧縮応力度", a.SigSaComp, kCmdAllowStress),
      Group("許容圧縮応力度", a.SigSaCompM, kCmdAllowStress),
      Group("許容軸圧縮応力度", a.SigCaAxial, kCmdAllowStress),
      Group("許容付着応力度", a.TauOa, kCmdAllowStress),
      Group("割増し係数", a.LapFactor, kCmdAllowStress),
      Group("降伏点強度", a.SigSy, kCmdAllowStress),
      Group("ヤング係数（鉄筋）", a.Es, kCmdAllowStress),
      Group("許容安全率", a.Fsa, kCmdAllowStress),
      Group("割増係数", LoadCase.Factor, kCmdLoadCase),
      Group("外水位", WaterLevel.WaterOutHeight, kCmdOuterWater),
      Group("ｹｰｽ1WH1", WaterLevel.InnerWater[0], kCmdInnerWater),
      Group("ｹｰｽ2WH1", WaterLevel.InnerWater[1], kCmdInnerWater),
      Group("ｹｰｽ3WH1", WaterLevel.InnerWater[2], kCmdInnerWater),
      Group("Ｋv", SupportSpring.GroundKv, kCmdGroundSprings),
      Group("距離", SupportSpring.PileX, kCmdSupportSprings),
      Group("水平バネ定数", SupportSpring.PileKh, kCmdSupportSprings),
      Group("鉛直バネ定数", SupportSpring.PileKv, kCmdSupportSprings),
      Group("支持条件（直接基礎）", df.Qa, kCmdDirectFound),
      Group("支持条件（直接基礎）", df.SafetyN, kCmdDirectFound),
      Group("支持条件（直接基礎）", df.DfPrime, kCmdDirectFound),
      Group("支持条件（直接基礎）", df.Cohesion, kCmdDirectFound),
      Group("支持条件（直接基礎）", df.GammaT, kCmdDirectFound),
      Group("支持条件（直接基礎）", df.GammaSat, kCmdDirectFound),
      Group("支持条件（直接基礎）", df.Df, kCmdDirectFound),
      Group("支持条件（直接基礎）", df.Gamma2Dry, kCmdDirectFound),
      Group("支持条件（直接基礎）", df.Gamma2Wet, kCmdDirectFound),
      Group("ｻｲﾛ土圧", sp.Pitch, kCmdSiloPressure),
      Group("ｻｲﾛ土圧", sp.BottomWidth, kCmdSiloPressure),
      Group("ｻｲﾛ土圧", sp.Slope, kCmdSiloPressure),
      Group("ｻｲﾛ土圧", sp.TrenchHeight, kCmdSiloPressure),
      Group("温度変化", TempLoad.TempChange[0], kCmdTempLoad),
      Group("温度変化", TempLoad.TempChange[1], kCmdTempLoad),
      Group("温度変化", TempLoad.Shrinkage, kCmdTempLoad),
      Group("線熱膨張係数", TempLoad.Alpha, kCmdTempLoad),
      Group("隅角部主鉄筋かぶり量１段目", RebarArrange.CoverEnd[0], kCmdRebarArrange),
      Group("隅角部主鉄筋かぶり量１段目", RebarArrange.CoverEnd[1], kCmdRebarArrange),
      Group("隅角部主鉄筋かぶり量２段目", RebarArrange.Cover2End[0], kCmdRebarArrange),
      Group("隅角部主鉄筋かぶり量２段目", RebarArrange.Cover2End[1], kCmdRebarArrange),
      Group("支間部主鉄筋かぶり量１段目", RebarArrange.CoverSpan[0], kCmdRebarArrange),
      Group("支間部主鉄筋かぶり量１段目", RebarArrange.CoverSpan[1], kCmdRebarArrange),
      Group("支間部主鉄筋かぶり量２段目", RebarArrange.Cover2Span[0], kCmdRebarArrange),
      Group("支間部主鉄筋かぶり量２段目", RebarArrange.Cover2Span[1], kCmdRebarArrange),
      Group("ハンチ筋かぶり量", RebarArrange.CoverHaunch, kCmdRebarArrange),
      Group("定着長", RebarArrange.AnchorLen, kCmdRebarArrange),
      Group("最小曲げ半径", RebarArrange.BendRadius, kCmdRebarArrange),
      Group("鉄筋間隔", RebarArrange.AutoPitch, kCmdRebarArrange),
      Group("照査位置", cndC.BendPos, kCmdCheckMethod),
      Group("鉄筋比(Ａs'/Ａs)", cndC.RatioM, kCmdCheckMethod),
      Group("照査位置", cndC.ShearPos, kCmdCheckMethod),
      Group("スターラップ間隔", StirrupCond.StirrupPitch, kCmdCheckMethod),
      Group("断面二次ﾓｰﾒﾝﾄ", FrameEdit.MidWall1I, kCmdFrameEdit),
      Group("断面二次ﾓｰﾒﾝﾄ", FrameEdit.MidWall2I, kCmdFrameEdit),
      Group("断面積", FrameEdit.MidWall1A, kCmdFrameEdit),
      Group("断面積", FrameEdit.MidWall2A, kCmdFrameEdit),
  };
  for (const LiveLoadRecord& ll : LiveLoad) {
    groups.push_back(Group("鉛直方向", ll.SurchargeV, kCmdLiveLoad));
    groups.push_back(Group("水平方向", ll.SurchargeH, kCmdLiveLoad));
    groups.push_back(Group("位置", ll.WheelX, kCmdLiveLoad));
    groups.push_back(Group("荷重強度", ll.WheelP, kCmdLiveLoad));
    groups.push_back(Group("接地幅", ll.WheelWidth, kCmdLiveLoad));
    groups.push_back(Group("分布角度", ll.WheelAngle, kCmdLiveLoad));
  }
  for (const ArbDeadLoadRecord& arb : ArbDeadLoad) {
    groups.push_back(Group("距離", arb.La, kCmdArbDeadLoad));
    groups.push_back(Group("載荷幅", arb.Lb, kCmdArbDeadLoad));
    groups.push_back(Group("荷重強度", arb.Wa, kCmdArbDeadLoad));
    groups.push_back(Group("荷重強度", arb.Wb, kCmdArbDeadLoad));
  }
  for (const ApproachSlabRecord& slab : ApproachSlab) {
    for (const double* v : {&slab.L0, &slab.SeatLen, &slab.SlabThick, &slab.SeatH1, &slab.SeatH2})
      groups.push_back(Group("踏掛版形状", *v, kCmdApproachSlab));
    for (const double* v : {&slab.Impact, &slab.Surcharge, &slab.SigCa, &slab.SigSa})
      groups.push_back(Group("踏掛版設計条件", *v, kCmdApproachSlab));
    groups.push_back(Group("踏掛版の使用鉄筋", slab.BarDia, kCmdSlabRebarInput));
    groups.push_back(Group("踏掛版の使用鉄筋", slab.BarPitch, kCmdSlabRebarInput));
    groups.push_back(Group("踏掛版の使用鉄筋", slab.BarCover, kCmdSlabRebarInput));
  }
  groups.push_back(Group("底版反力", optD.SlabReactionPct, kCmdDesignOption));
  groups.push_back(Group("隅角部", optD.CornerRatio, kCmdDesignOption));
  groups.push_back(Group("等分布荷重となる厚さ", optD.UniformCoverDepth, kCmdDesignOption));
  groups.push_back(Group("衝撃係数を無視する厚さ", optD.NoImpactCoverDepth, kCmdDesignOption));
  for (const ValueGroup& g : groups) {
    for (int i = 0; i < g.count; ++i) {
      if (!std::isfinite(g.values[i])) {
        field = g.name;
        command = g.command;
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace vek
