// The input checks run before the box and the wing calculations: the checks of the input the
// calculation relies on, in the program's fixed order, each fault with the menu command of
// the editor in which the value is entered.
#include <algorithm>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCoefficients.h"
#include "model/DesignCond.h"
#include "model/EditorCommands.h"
#include "model/InputChecks.h"
#include "model/InputChecksText.h"
#include "model/InputLimits.h"
#include "model/LoadInput.h"
#include "model/SupportRecords.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/ResultPredicates.h"
#include "model/RebarTable.h"
#include "model/SectionGeometry.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"

namespace vek {

using namespace editor;

std::string RefusalHint(const std::string& message) {
  const std::size_t blank = message.rfind("\n\n");
  std::string hint = blank == std::string::npos ? message : message.substr(blank + 2);
  const char* const space = " \r\n";
  const std::size_t first = hint.find_first_not_of(space);
  if (first == std::string::npos) return std::string();
  hint = hint.substr(first, hint.find_last_not_of(space) - first + 1);
  // One status line: a line end left inside the paragraph becomes a blank.
  for (char& c : hint)
    if (c == '\n' || c == '\r') c = ' ';
  return hint;
}

namespace {


// A refusal: the message, the name of the field, the editor's command and the field the
// editor puts the keyboard on; the field's hint from check, the check's own message (the
// message shown when empty).
int Fail(CalcInputFault& fault, int command, std::string message, std::string field, FieldFocus focus = {},
         const std::string& check = {}) {
  fault.hint = RefusalHint(check.empty() ? message : check);
  fault.message = std::move(message);
  fault.field = std::move(field);
  fault.command = command;
  fault.focus = focus;
  return 0;
}

// The general error text 64200 alone; the check's message gives the field's hint only.
int FailGeneral(CalcInputFault& fault, int command, const std::string& check, std::string field,
                FieldFocus focus = {}) {
  return Fail(fault, command, LoadStr(64200), std::move(field), focus, check);
}

// The general error text followed by the check's message.
int FailJoined(CalcInputFault& fault, int command, const std::string& message, std::string field,
               FieldFocus focus = {}) {
  const std::string general = LoadStr(64200);
  return Fail(fault, command, FormatCheckText("%s \n\n%s ", general.c_str(), message.c_str()),
              std::move(field), focus, message);
}

// The control of an editor field.
FieldFocus At(int item) { return FieldFocus{item, -1, -1, -1}; }
// A cell of an editor's table (or a field of one of its pages).
FieldFocus Cell(int item, int row, int col, int page = -1) { return FieldFocus{item, page, row, col}; }

// One numeric field against its editor's range, with the editor's range text (the bounds in
// the edit's format) and caption.
bool InEditRange(double value, const FieldLimit& limit, int u) {
  return InRangeTol(value, limit.Lo(u), limit.Hi(u)) != 0;
}
int FailEditRange(CalcInputFault& fault, int command, const char* format, const FieldLimit& limit,
                  int u, const char* caption, FieldFocus focus = {}) {
  return FailJoined(fault, command, EditRangeText(format, limit.Lo(u), limit.Hi(u)), caption, focus);
}

int UnitIndex() { return GetUnitSystem() == UnitsConventional ? 1 : 0; }

// The field of item (CheckApproachSlab's code, kSlabItemPresent, kSlabItemMomentAt) of side's
// approach slab in its editor.
FieldFocus ApproachSlabFocus(int side, int item) {
  const int control = item < 10    ? kFieldSlabShapeGrid
                      : item <= 17 ? kFieldSlabCondGrid
                      : item == 18 ? kFieldSlabSigCa
                                   : kFieldSlabSigSa;
  return Cell(control, item, side);
}

// The first bar diameter of a used-rebar record that is neither 0 nor a size of the table:
// its place (layer and set) into where and into bar (2 x layer + set), 0 when every diameter
// is sound.
int FirstForeignDiameter(const CheckSection& r, std::string& where, int& bar) {
  const int* layers[2] = {r.BarDia, r.BarDia2};
  for (int layer = 0; layer < 2; ++layer)
    for (int set = 0; set < 2; ++set) {
      const int d = layers[layer][set];
      if (!IsForeignRebarDiameter(d)) continue;
      where = std::string(layer == 0 ? "１段目" : "２段目") + (set == 0 ? "(1)" : "(2)");
      bar = 2 * layer + set;
      return d;
    }
  return 0;
}



// The automatic arrangement with a given bar (the box and the wings both take it): its diameter
// a size of the table, its spacing within the editor's range.
int CheckAutoRebarForCalc(CalcInputFault& fault) {
  if (RebarArrange.AutoSpec == 0) return 1;
  if (!IsRebarSize(RebarArrange.AutoDia))
    return FailJoined(fault, kCmdRebarArrange,
                      FormatCheckText("鉄筋径 D%d は鉄筋径の表（D6～D51）にない径です。", RebarArrange.AutoDia),
                      "鉄筋径D", At(kFieldArrAutoDia));
  if (!InEditRange(RebarArrange.AutoPitch, limits::kAutoRebarPitch, UnitIndex()))
    return FailEditRange(fault, kCmdRebarArrange, "%3.0lf", limits::kAutoRebarPitch, UnitIndex(), "鉄筋間隔",
                         At(kFieldArrAutoPitch));
  return 1;
}

int CheckApproachSlabsForCalc(CalcInputFault& fault) {
  if (DesignCond.ApproachSlabOn == 0) return 1;
  const bool present[2] = {ApproachSlab[0].Present == 1, ApproachSlab[1].Present == 1};
  if (DesignCond.ApproachSlabOn == 1 && !present[0] && !present[1])
    return FailJoined(fault, kCmdApproachSlab, "左右どちらかの踏掛版を設置してください。", "",
                      ApproachSlabFocus(0, kSlabItemPresent));
  std::string message, field;
  int item = 0;
  // An absent slab puts no load on the box: its (disabled) input is not tested.
  for (int s = 0; s < 2; ++s) {
    if (present[s] && CheckApproachSlab(ApproachSlab[s], item, message, field))
      return FailJoined(fault, kCmdApproachSlab, message, field, ApproachSlabFocus(s, item));
  }
  // A designed slab needs its tension bars (lower face): without them its stresses cannot be
  // computed.  Its upper bars, where entered, are a bar of the table too.
  for (int s = 0; s < 2; ++s) {
    const ApproachSlabRecord& a = ApproachSlab[s];
    if (!present[s] || a.DesignSlab != 1) continue;
    const std::string side = s == 0 ? "左側" : "右側";
    if (!IsRebarSizeValue(a.BarDia[1]) || !(a.BarPitch[1] > 0.0))
      return FailJoined(fault, kCmdSlabRebarInput, side + "踏掛版の下面側使用鉄筋（径と間隔）を入力してください。",
                        "踏掛版の使用鉄筋", Cell(kFieldSlabBarGrid, 2 * s + 1, 0));
    if (IsForeignRebarDiameter(a.BarDia[0]))
      return FailJoined(fault, kCmdSlabRebarInput, side + "踏掛版の上面側使用鉄筋の径を入力し直してください。",
                        "踏掛版の使用鉄筋", Cell(kFieldSlabBarGrid, 2 * s, 0));
    // Bars at the concrete face (cover 0) or beyond the slab would be calculated with a
    // depth d of the whole slab or more.
    int face = 0;
    if (CheckApproachSlabCovers(s, a.BarDia, a.BarCover, a.SlabThick, face, message, field))
      return FailJoined(fault, kCmdUsedRebarSlab, message, field, Cell(kFieldSlabBarGrid, 2 * s + face, 1));
  }
  if (GetRigidZoneFlag() == 1) {
    for (int s = 0; s < 2; ++s) {
      if (present[s] && ApproachSlab[s].MomentAt != 0)
        return Fail(fault, kCmdApproachSlab,
                    "剛域有の場合、踏掛版のモーメント載荷位置は軸線位置に設定して下さい", "",
                    ApproachSlabFocus(s, kSlabItemMomentAt));
    }
  }
  return 1;
}

// A refused check position: the general text, which check's positions, and the reason the
// check gave (which Ｌn, and what is wrong with it).
int FailPositions(CalcInputFault& fault, const char* check, const std::string& message, std::string field,
                  int button) {
  return FailJoined(fault, kCmdCheckMethod, std::string(check) + "の照査位置：\n" + message, std::move(field),
                    At(button));
}

int CheckPositionsForCalc(CalcInputFault& fault) {
  std::string message, field;
  int row = 0;
  double pos[kEndSections] = {};
  switch (cndC.BendPosType) {
    case 0: FacePositions(pos); break;
    case 1: HaunchEndPositions(pos); break;
    case 2: std::copy(cndC.BendPos, cndC.BendPos + kEndSections, pos); break;
    default: break;
  }
  if (CheckCheckPositions(pos, row, message, field, 1))
    return FailPositions(fault, "曲げ応力度", message, field, kFieldCmBendPos);

  const int* sw = cndC.swShearPos;
  std::fill(pos, pos + kEndSections, 0.0);
  if (sw[ShearAt2d]) {
    TwoDPositions(pos);
  } else if (sw[ShearAtHalfH]) {
    HalfHeightPositions(pos);
  } else if (sw[ShearArbitrary]) {
    std::copy(cndC.ShearPos, cndC.ShearPos + kEndSections, pos);
  } else if (sw[ShearAtJoint]) {
    // Shear only at the joints: no further positions to check, but the checks that follow
    // (the middle-wall properties) still run.
    return 1;
  }
  if (CheckCheckPositions(pos, row, message, field, 2))
    return FailPositions(fault, "せん断応力度", message, field, kFieldCmShearPos);
  return 1;
}

// The design conditions of the wings, which a project file can carry past their editor: the
// wing calculation divides by the soil unit weight, steps over the earth-pressure divisions
// (NEXCO) and, for NEXCO wings, derives the embankment slope from its height and width and
// spreads the live load at its angle.  The embankment and the live load are entered in the
// same editor as the conditions and are used by NEXCO wings only; the live load only when a
// wing takes it.  fault.wing is the wing whose conditions are at fault.
// The control of the wing allowable-stress editor that CheckWingAllowable's code names (the
// codes are its controls but for σck and the anchorage σsa).
int WingAllowField(int code) {
  return code == 1091 ? kFieldWingAllowSck : code == 1096 ? kFieldWingAllowSsaAnchor : code;
}

// The cell of wing w's embankment that CheckWingSlope refused (named by field) on its page.
FieldFocus WingSlopeFocus(int w, const std::string& field) {
  const int col = field == "盛土幅" ? 2 : field == "距離" ? 3 : 1;
  return Cell(kFieldWingSlopeGrid, w, col, kFieldWingSlopePage);
}

int CheckWingConditionsForCalc(CalcInputFault& fault, bool nexco) {
  std::string message, field;
  int liveLoadWing = -1;
  for (int w = 0; w < kWingCount; ++w) {
    if (!HasWing(w)) continue;
    fault.wing = w;
    if (const int id = CheckWingConditions(WingCond[w], message, field, nexco ? 1 : 0))
      return FailJoined(fault, kCmdWingCond, message, field, At(id));
    if (nexco && CheckWingSlope(WingSlope[w], message, field))
      return FailJoined(fault, kCmdWingCond, message, field, WingSlopeFocus(w, field));
    if (liveLoadWing < 0 && WingCond[w].LiveLoadOn != 0) liveLoadWing = w;
  }
  if (nexco && liveLoadWing >= 0) {
    if (const int id = CheckWingLiveLoad(WingLiveLoad, message, field)) {
      fault.wing = liveLoadWing;
      return FailJoined(fault, kCmdWingCond, message, field, Cell(id, -1, -1, kFieldWingLivePage));
    }
  }
  return 1;
}

// The allowable stresses of the box that the calculation divides by or builds the frame
// stiffness from, against the ranges of their editor, in its order and with its texts: the
// allowable compressive stresses, the allowable shear stresses, the Young's modulus of the
// concrete, the modular ratio and the allowable tensile stresses of the bars (one value, or
// one per member group when they are set per member).
int CheckAllowStressForCalc(CalcInputFault& fault) {
  struct Limit {
    double value;
    double lo[2], hi[2];  // SI, conventional
    const char* format;
    const char* field;
    int control;
  };
  const AllowStressRecord& a = AllowStress;
  const char* const kSigCa = "許容曲げ圧縮応力度を  %3.1lf～%5.1lfの範囲で入力してください。";
  const char* const kSigSa = "許容引張応力度を %6.1lf～%6.1lfの範囲で入力してください。";
  const Limit limits[] = {
      {a.SigCa, {1.0, 10.0}, {40.0, 400.0}, kSigCa, "許容曲げ圧縮応力度(一般部)", kFieldStressSigCa},
      {a.SigCaHaunch, {1.0, 10.0}, {40.0, 400.0}, kSigCa, "許容曲げ圧縮応力度(隅角部)", kFieldStressSigCaHaunch},
      {a.SigCaNoHaunch, {1.0, 10.0}, {40.0, 400.0}, kSigCa, "許容曲げ圧縮応力度(隅角部)", kFieldStressSigCaNoHaunch},
      {a.TauA1, {0.2, 2.0}, {0.9, 9.0}, "せん断応力度を %4.2lf～%4.2lfの範囲で入力してください。",
       "許容せん断応力度(コンクのみ)", kFieldStressTauA1},
      {a.TauA2, {1.0, 10.0}, {5.0, 50.0},
       "せん断応力度(鉄筋協同)を %4.1lf～%4.1lfの範囲で入力してください。", "許容せん断応力度(協同)",
       kFieldStressTauA2},
      {a.Ec, {10.0, 1.0}, {50.0, 5.0},
       "ﾔﾝｸﾞ係数(ｺﾝｸﾘｰﾄ)を %5.2lf～%5.2lfの範囲で入力してください。", "ヤング係数", kFieldStressEc},
      {a.N, {10.0, 10.0}, {30.0, 30.0}, "ﾔﾝｸﾞ係数比を %4.1lf～%4.1lfの範囲で入力してください。",
       "ヤング係数比", kFieldStressN},
  };
  const int u = GetUnitSystem() == UnitsConventional ? 1 : 0;
  for (const Limit& l : limits) {
    if (!InRangeTol(l.value, l.lo[u], l.hi[u]))
      return FailJoined(fault, kCmdAllowStress, FormatCheckText(l.format, l.lo[u], l.hi[u]), l.field,
                        At(l.control));
  }
  // The further fields of the editor, with its range texts (the bounds in the edit's format)
  // and captions; the lap-splice tension and the bar compression as one value only when the
  // stresses are not set per member.
  struct EditField {
    double value;
    bool used;
    const char* format;
    const FieldLimit& limit;
    const char* caption;
    int control;
  };
  const bool single = a.PerMember != 1;
  const EditField fields[] = {
      {a.Sck, true, "%6.1lf", limits::kAllowSck, "設計基準強度", kFieldStressSck},
      {a.SigSaLap, single, "%6.1lf", limits::kAllowSigSaLap, "入力値", kFieldStressSigSaLap},
      {a.TauOa, true, "%4.1lf", limits::kAllowTauOa, "入力値", kFieldStressTauOa},
      {a.LapFactor, true, "%4.2lf", limits::kAllowLapFactor, "入力値", kFieldStressLapFactor},
      {a.Fsa, true, "%4.2lf", limits::kAllowFsa, "入力値", kFieldStressFsa},
      {a.SigCaAxial, true, "%5.2lf", limits::kAllowSigCaAxial, "コンクリート許容軸圧縮応力度", kFieldStressSigCaAxial},
      {a.SigSaComp, single, "%7.1lf", limits::kAllowSigSaComp, "鉄筋許容圧縮応力度", kFieldStressSigSaComp},
      {a.SigSy, true, "%5.0lf", limits::kAllowSigSy, "降伏点強度", kFieldStressSigSy},
      {a.Es, true, "%7.1lf", limits::kAllowEs, "ヤング係数（鉄筋）", kFieldStressEs},
  };
  for (const EditField& f : fields) {
    if (f.used && !InEditRange(f.value, f.limit, u))
      return FailEditRange(fault, kCmdAllowStress, f.format, f.limit, u, f.caption, At(f.control));
  }
  // Set per member, the lap-splice tension and the bar compression of every member of the box
  // are held to the same ranges.
  if (!single) {
    const int members = std::clamp(GetCellCount(), 1, 3) + 3;
    for (int g = 0; g < members; ++g) {
      if (!InEditRange(a.SigSaLapM[g], limits::kAllowSigSaLap, u))
        return FailEditRange(fault, kCmdAllowStress, "%6.1lf", limits::kAllowSigSaLap, u, "入力値",
                             At(kFieldStressPerMemberSet));
      if (!InEditRange(a.SigSaCompM[g], limits::kAllowSigSaComp, u))
        return FailEditRange(fault, kCmdAllowStress, "%7.1lf", limits::kAllowSigSaComp, u, "鉄筋許容圧縮応力度",
                             At(kFieldStressPerMemberSet));
    }
  }
  const double saLo = u ? 10.0 : 1.0, saHi = u ? 9000.0 : 900.0;
  const double* sa = a.PerMember == 1 ? a.SigSaM : &a.SigSa;
  const int count = a.PerMember == 1 ? kMemberGroups : 1;
  for (int g = 0; g < count; ++g) {
    if (!InRangeTol(sa[g], saLo, saHi))
      return FailJoined(fault, kCmdAllowStress, FormatCheckText(kSigSa, saLo, saHi),
                        "許容曲げ引張応力度", At(a.PerMember == 1 ? kFieldStressPerMemberSet : kFieldStressSigSa));
  }
  return 1;
}

// The section dimensions, before every check whose limits derive from them (the covers
// against the thicknesses, the water levels against the height, the check positions against
// the spans), so that a missing or absurd dimension is named as such.
int CheckSectionDimsForCalc(CalcInputFault& fault) {
  std::string message, field;
  int row = 0;
  if (CheckSectionDims(DimBox.Dim, GetCellCount(), row, message, field))
    return FailJoined(fault, kCmdDimBox, message, field, Cell(kFieldDimGrid, row, -1));
  return 1;
}

// A value that is not a number, wherever it is: it passes no range test, but some tests only
// look for zero, and a limit derived from it would print as "nan".
int CheckFiniteForCalc(CalcInputFault& fault) {
  std::string field;
  int command = 0;
  FieldFocus focus;
  if (FindNonFiniteInput(field, command, &focus))
    return FailJoined(fault, command,
                      FormatCheckText("「%s」に数値でない値が入力されています。\n\n正しい値を入力してください。",
                                      field.c_str()),
                      field, focus);
  return 1;
}


// The unit weights of the materials against the ranges of their editor.
int CheckUnitWeightsForCalc(CalcInputFault& fault) {
  const int u = UnitIndex();
  static const char* const kWeightCaptions[5] = {"舗装部", "土(地下水位以上)", "土(地下水位以下)",
                                                 "鉄筋ｺﾝｸﾘｰﾄ", "水"};
  for (int i = 0; i < 5; ++i) {
    if (!InEditRange(MatUnitWeight.Gamma[i], limits::kUnitWeight[i], u))
      return FailEditRange(fault, kCmdUnitWeight, "%5.2lf", limits::kUnitWeight[i], u, kWeightCaptions[i],
                           At(kFieldUnitWeightFirst + i));
  }
  return 1;
}

// The earth-pressure data (cover, coefficients, surcharges, shear-resistance angle) against
// the ranges of their editor; the coefficients computed by the guideline are not entered and
// not tested, nor the case-2 coefficients outside NEXCO.
int CheckEarthPressureForCalc(CalcInputFault& fault) {
  const int u = UnitIndex();
  const EarthPressureRecord& e = EarthPressure;
  struct EarthField {
    double value;
    bool used;
    const char* format;
    const FieldLimit& limit;
    const char* caption;
    int control;
  };
  const bool nexco = GetDesignStandard(0) == StandardNexco;
  const char* surchargeFormat = u == 1 ? "%6.3lf" : "%7.3lf";
  const EarthField earth[] = {
      {e.PavementThick, true, "%6.3lf", limits::kCoverThickness, "舗装厚", kFieldEarthPavement},
      {e.FillThick, true, "%6.3lf", limits::kCoverThickness, "盛土厚", kFieldEarthFill},
      {e.CoverDepth, true, "%6.3lf", limits::kCoverThickness, "土かぶり厚", kFieldEarthCover},
      {e.VertCoef, e.VertCoefMethod == 1, "%5.3lf", limits::kVertCoef, "鉛直土圧係数", kFieldEarthVertCoef},
      {e.Ko[0], true, "%4.2lf", limits::kKo, "水平土圧係数ｹｰｽ１（左）", kFieldEarthKoLeft1},
      {e.Ko[1], true, "%4.2lf", limits::kKo, "水平土圧係数ｹｰｽ１（右）", kFieldEarthKoRight1},
      {e.Ko[2], nexco, "%4.2lf", limits::kKo, "水平土圧係数ｹｰｽ２（左）", kFieldEarthKoLeft2},
      {e.Ko[3], nexco, "%4.2lf", limits::kKo, "水平土圧係数ｹｰｽ２（右）", kFieldEarthKoRight2},
      {e.Impact, e.ImpactMethod == 1, "%5.3lf", limits::kImpact, "衝撃係数", kFieldEarthImpact},
      {e.Surcharge[0], true, surchargeFormat, limits::kEarthSurcharge, "雪荷重", kFieldEarthSnow},
      {e.Surcharge[1], true, surchargeFormat, limits::kEarthSurcharge, "群集荷重", kFieldEarthCrowd},
      {e.Surcharge[2], true, surchargeFormat, limits::kEarthSurcharge, "その他の荷重", kFieldEarthOther},
      {e.Phi, true, "%5.1lf", limits::kPhi, "土のせん断抵抗角", kFieldEarthPhi},
  };
  for (const EarthField& f : earth) {
    if (f.used && !InEditRange(f.value, f.limit, u))
      return FailEditRange(fault, kCmdEarthPressure, f.format, f.limit, u, f.caption, At(f.control));
  }
  return 1;
}

// The load factors, the live-load surcharges and wheel rows and the temperature loads against
// the ranges of their editors.
int CheckLoadRangesForCalc(CalcInputFault& fault) {
  const int u = UnitIndex();
  const int cases = std::clamp(LoadCase.CaseCount, 0, kLoadCaseMax);
  for (int c = 0; c < cases; ++c) {
    if (!InEditRange(LoadCase.Factor[c], limits::kLoadFactor, u))
      return FailJoined(fault, kCmdLoadCase,
                        FormatCheckId(61614, limits::kLoadFactor.Lo(u), limits::kLoadFactor.Hi(u)),
                        "割増係数", Cell(kFieldCaseGrid, kFieldCaseFactorRow, c + 1));
  }

  std::string message, field;
  for (int k = 0; k < kLiveLoadCaseCount; ++k) {
    const LiveLoadRecord& ll = LiveLoad[k];
    if (!InEditRange(ll.SurchargeV, limits::kLiveSurcharge, u))
      return FailEditRange(fault, kCmdLiveLoad, "%7.3lf", limits::kLiveSurcharge, u, "鉛直方向",
                           Cell(kFieldLiveVert, -1, -1, k));
    if (!InEditRange(ll.SurchargeH, limits::kLiveSurcharge, u))
      return FailEditRange(fault, kCmdLiveLoad, "%7.3lf", limits::kLiveSurcharge, u, "水平方向",
                           Cell(kFieldLiveHorz, -1, -1, k));
    const int rows = std::clamp(ll.WheelCount, 0, kWheelRowMax);
    for (int i = 0; i < rows; ++i) {
      if (const int col = CheckWheelLoads(ll, i, message, field))
        return FailJoined(fault, kCmdLiveLoad, message, field, Cell(kFieldLiveGrid, i, col, k));
    }
  }

  const int members = std::clamp(GetCellCount(), 1, 3) + 3;
  const FieldLimit& t = limits::kTemperature;
  const std::string tempText = FormatCheckText("%.1lf～%.1lfの範囲で入力してください。", t.Lo(u), t.Hi(u));
  // The editor's order: the rises of every member, then the falls, then the shrinkage.
  const double* columns[3] = {TempLoad.TempChange[0], TempLoad.TempChange[1], TempLoad.Shrinkage};
  for (int k = 0; k < 3; ++k)
    for (int i = 0; i < members; ++i)
      if (!InEditRange(columns[k][i], t, u))
        return FailJoined(fault, kCmdTempLoad, tempText, "温度変化", Cell(kFieldTempGrid, i, k + 1));
  if (!InEditRange(TempLoad.Alpha, limits::kThermalAlpha, u))
    return FailEditRange(fault, kCmdTempLoad, "%4.1lf", limits::kThermalAlpha, u, "線熱膨張係数",
                         At(kFieldTempAlpha));

  // The options the calculation reads: the reduction of the bottom-slab reaction and, when
  // entered, the bar ratio against the corner.
  if (!InEditRange(optD.SlabReactionPct, limits::kSlabReactionPct, u))
    return FailEditRange(fault, kCmdDesignOption, "%5.1lf", limits::kSlabReactionPct, u, "低減係数",
                         At(kFieldOptSlabReactionPct));
  if (optD.CornerRatioMode == 2 && !InEditRange(optD.CornerRatio, limits::kCornerRatio, u))
    return FailEditRange(fault, kCmdDesignOption, "%5.3lf", limits::kCornerRatio, u, "鉄筋量比",
                         At(kFieldOptCornerRatio));
  // The covers from which the wheel load is uniform and the impact is ignored.
  if (!InEditRange(optD.UniformCoverDepth, limits::kCoverDepthOption, u))
    return FailEditRange(fault, kCmdDesignOption, "%4.1lf", limits::kCoverDepthOption, u, "等分布荷重となる厚さ",
                         At(kFieldOptUniformCover));
  if (!InEditRange(optD.NoImpactCoverDepth, limits::kCoverDepthOption, u))
    return FailEditRange(fault, kCmdDesignOption, "%4.1lf", limits::kCoverDepthOption, u, "衝撃係数を無視する厚さ",
                         At(kFieldOptNoImpactCover));
  return 1;
}

// The values the box calculation divides by or steps over that a project file can carry past
// their editors; run after the checks above so that those keep their order and texts.  With
// silo pressure on, the trench and the depth step of the pressure profile must be sound.
// (Zero, negative or absurd dimensions are refused first, by the section dimensions.)
int CheckBoxDivisorsForCalc(CalcInputFault& fault) {
  if (DesignCond.SiloPressureOn != 0) {
    std::string message, field;
    int side = 0, item = 0;
    if (CheckSiloPressure(SiloPressure, side, item, message, field))
      return FailJoined(fault, kCmdSiloPressure, message, field,
                        item == kSiloPitchItem ? At(kFieldSiloPitch) : Cell(kFieldSiloGrid, item, side));
  }
  if (!CheckUnitWeightsForCalc(fault) || !CheckEarthPressureForCalc(fault) ||
      !CheckLoadRangesForCalc(fault))
    return 0;
  return CheckAllowStressForCalc(fault);
}

}  // namespace

FieldFocus RebarCoverField(int code, int row, int column) {
  const int grid = code == 3 ? kFieldArrCornerGrid : code == 4 ? kFieldArrSpanGrid : kFieldArrBarGrid;
  return FieldFocus{grid, -1, row, code == 2 ? 1 : code == 1 ? 0 : column};
}

void DeriveBoxCalcInput() {
  for (int side = 0; side < 2; ++side) DeriveSiloWidths(SiloPressure, side);
  if (DesignCond.ApproachSlabOn == 1)
    for (ApproachSlabRecord& slab : ApproachSlab)
      slab.SlabWeight = MatUnitWeight.Gamma[3] * slab.SlabThick;
  if (EarthPressure.VertCoefMethod == 0) EarthPressure.VertCoef = VerticalEarthPressureFactor();
  if (EarthPressure.ImpactMethod == 0) EarthPressure.Impact = ImpactFactor();
  UpdateLiveLoadWheels();
}

int CheckBoxCalcInput(CalcInputFault& fault) {
  fault = CalcInputFault();
  std::string message, field;
  int row = 0;
  int column = 0;

  if (!CheckSectionDimsForCalc(fault) || !CheckFiniteForCalc(fault)) return 0;

  if (const int code = CheckRebarCovers(RebarArrange, row, column, message, field))
    return FailGeneral(fault, kCmdRebarArrange, message, field, RebarCoverField(code, row, column));
  if (!CheckAutoRebarForCalc(fault)) return 0;

  if (StirrupCond.StirrupCalc) {
    for (double pitch : StirrupCond.StirrupPitch) {
      if (!InRangeTol(pitch, 5.0, 999.0))
        return Fail(fault, kCmdCheckMethod, "スターラップ間隔に不正な入力があります。", "",
                    At(kFieldCmStirrupPitch));
    }
  }

  if (!CheckApproachSlabsForCalc(fault)) return 0;

  if (GetSupportType() == 0 && DirectFound.BearingCheck > 0) {
    static const int kFoundFields[9] = {kFieldFoundQa,     kFieldFoundSafety,   kFieldFoundDfPrime,
                                        kFieldFoundCohesion, kFieldFoundGammaT, kFieldFoundGammaSat,
                                        kFieldFoundDf,     kFieldFoundGamma2Dry, kFieldFoundGamma2Wet};
    const int code = CheckDirectFoundation(DirectFound, message, field);
    if (code > 0) return FailJoined(fault, kCmdDirectFound, message, field, At(code <= 9 ? kFoundFields[code - 1] : 0));
  }

  for (int k = 0; k < kArbDeadLoadCaseCount; ++k) {
    const ArbDeadLoadRecord& set = ArbDeadLoad[k];
    const int count = std::clamp(set.Count, 0, kArbDeadLoadMax);
    for (int i = 0; i < count; ++i) {
      if (const int col = CheckDeadLoads(set, i, message, field))
        return FailGeneral(fault, kCmdArbDeadLoad, message, field, Cell(kFieldDeadGrid, i, col, k));
    }
  }

  if (const int id = CheckWaterLevels(WaterLevel, message, field, 0))
    return FailJoined(fault, kCmdOuterWater, message, field, At(id));
  if (const int id = CheckWaterLevels(WaterLevel, message, field, 1))
    return FailGeneral(fault, kCmdInnerWater, message, field, At(id));

  if (GetSupportType() == 1) {
    if (const int id = CheckGroundSprings(SupportSpring, message, field))
      return FailGeneral(fault, kCmdGroundSprings, message, field, At(id));
  }
  if (GetSupportType() == 2) {
    int sorted = 0;
    if (const int code = CheckPiles(SupportSpring, row, sorted, message, field, 1, AskYesNo()))
      return FailGeneral(fault, kCmdSupportSprings, message, field,
                         code == kFieldPileCount ? At(kFieldPileCount) : Cell(kFieldPileGrid, row, code));
  }

  if (!CheckPositionsForCalc(fault)) return 0;

  if (const int code = CheckMidWallProps(FrameEdit, row, message, field))
    return Fail(fault, kCmdFrameEdit, message, field, Cell(kFieldFrameGrid, row, code));
  return CheckBoxDivisorsForCalc(fault);
}

int CheckUsedRebarSizes(CalcInputFault& fault) {
  fault = CalcInputFault();
  std::string where;
  int bar = 0;
  // slot: the end section, 30 + k for diagonal k, or the span section, as the editor's table
  // names its rows; f the face.
  auto refuse = [&](const char* table, const std::string& member, int f, int d, int command, int slot) {
    const char* const faces[2] = {"外側", "内側"};
    const std::string place = member + " " + faces[f] + " " + where;
    return FailJoined(fault, command,
                      FormatCheckText("「%s」の鉄筋 D%d は鉄筋径の表（D6～D51）にない径です。\n\n使用鉄筋を入力し直してください。",
                                      place.c_str(), d),
                      table, Cell(kFieldUsedBarGrid, slot, 4 * f + bar));
  };
  for (int s = 0; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    for (int f = 0; f < 2; ++f)
      if (int d = FirstForeignDiameter((f == 0 ? CheckCornerOut : CheckCornerIn)[s], where, bar))
        return refuse("使用鉄筋（隅角部）", GetMemberName(EndSectionGroup[s]), f, d, kCmdUsedRebarCorner, s);
  }
  for (int i = 0; i < kSpanSections; ++i) {
    if (!SpanSectionExists(i)) continue;
    for (int f = 0; f < 2; ++f)
      if (int d = FirstForeignDiameter((f == 0 ? CheckSpanOut : CheckSpanIn)[i], where, bar))
        return refuse("使用鉄筋（支間部）", GetMemberName(SpanSectionGroup[i]), f, d, kCmdUsedRebarSpan, i);
  }
  // The corner diagonals, checked where the bending check takes them (haunch ends): outer bars
  // in CheckExtra, inner bars of layer 1 in CheckBarSetA.
  for (int k = 0; k < kExtraPositions && cndC.BendPosType == 1; ++k) {
    const std::string diagonal = GetMemberName(7);
    if (int d = FirstForeignDiameter(CheckExtra[k], where, bar))
      return refuse("使用鉄筋（隅角部）", diagonal, 0, d, kCmdUsedRebarCorner, 30 + k);
    for (int set = 0; set < 2; ++set) {
      const int d = CheckBarSetA[k][set];
      if (!IsForeignRebarDiameter(d)) continue;
      where = std::string("１段目") + (set == 0 ? "(1)" : "(2)");
      bar = set;
      return refuse("使用鉄筋（隅角部）", diagonal, 1, d, kCmdUsedRebarCorner, 30 + k);
    }
  }
  return 1;
}

int CheckWingUsedRebarSizes(CalcInputFault& fault) {
  fault = CalcInputFault();
  // The bar of section (or corner row) j of wing w, face 0 back, 1 front: the editor opens on
  // the wing, with that row current and the keyboard in the face's bar.
  auto refuse = [&](int w, const char* place, int d, int command, int j, int face) {
    fault.wing = w;
    return FailJoined(fault, command,
                      FormatCheckText("「%s」の鉄筋 D%d は鉄筋径の表（D6～D51）にない径です。\n\n使用鉄筋を入力し直してください。",
                                      place, d),
                      "使用鉄筋", Cell(face == 0 ? kFieldWingUsedBackDia : kFieldWingUsedFrontDia, j, -1, w));
  };
  for (int w = 0; w < kWingCount; ++w) {
    if (!HasWing(w)) continue;
    for (int j = 0; j < kWingSectionMax; ++j) {
      const WingRebarSection& n = WingRebarUsed[w][j];
      const WingRebarSection& a = WingRebarUsedAdd[w][j];
      if (IsForeignRebarDiameter(n.BarDia1)) return refuse(w, "背面使用鉄筋", n.BarDia1, kCmdWingUsedNormal, j, 0);
      if (IsForeignRebarDiameter(n.BarDia2)) return refuse(w, "前面使用鉄筋", n.BarDia2, kCmdWingUsedNormal, j, 1);
      if (IsForeignRebarDiameter(a.BarDia1)) return refuse(w, "背面使用鉄筋", a.BarDia1, kCmdWingUsedWind, j, 0);
      if (IsForeignRebarDiameter(a.BarDia2)) return refuse(w, "前面使用鉄筋", a.BarDia2, kCmdWingUsedWind, j, 1);
    }
    const int* corner = WingCornerRebarUsed[w].CornerBarDia;
    for (int j = 0; j < static_cast<int>(std::size(WingCornerRebarUsed[w].CornerBarDia)); ++j)
      if (IsForeignRebarDiameter(corner[j])) return refuse(w, "隅角部の使用鉄筋", corner[j], kCmdWingUsedCorner, j, 0);
  }
  return 1;
}

int CheckWingCalcInput(CalcInputFault& fault) {
  fault = CalcInputFault();
  bool any = false;
  for (int w = 0; w < kWingCount; ++w) any = any || HasWing(w);
  if (!any) return Fail(fault, kCmdWingShape, LoadStr(64201), "", At(kFieldWingShapeUse));

  std::string message, field;
  if (const int id = CheckWingAllowable(WingAllow, message, field))
    return FailGeneral(fault, kCmdWingAllowable, message, field, At(WingAllowField(id)));
  if (!CheckAutoRebarForCalc(fault)) return 0;

  const bool nexco = GetDesignStandard(1) == StandardNexco;
  for (int w = 0; w < kWingCount; ++w) {
    if (!HasWing(w)) continue;
    fault.wing = w;
    int row = 0;
    const double length = DimWing[w].Dim[WingLa] + DimWing[w].Dim[WingLb];
    if (CheckWingShape(w, DimWing[w], row, message, field))
      return FailGeneral(fault, kCmdWingShape, message, field, Cell(kFieldWingShapeGrid, row, -1));
    if (nexco && HasWingWindLoad(w)) {
      if (const int id = CheckWindCollision(WingWind[w], length, message, field))
        return FailGeneral(fault, kCmdWindCollision, message, field, At(id));
    }
    if (const int code = CheckWingSections(w, WingSection[w], WingCond[w].ArbPosCount, length, row, message, field))
      return FailGeneral(fault, kCmdWingSections, message, field,
                         code == 101 ? At(kFieldWingSectionBeta) : Cell(kFieldWingSectionGrid, row, code));
    // The side-wall bars are asked for only where they are calculated: under the NEXCO
    // standard.  A tick kept from an earlier NEXCO choice is hidden under the other standards,
    // and so is the bars' dialog, so it must neither block the calculation nor send the user
    // to a dialog that cannot open.
    const bool sideWall = HasWingSideWallCheck(w) != 0;
    if (sideWall && (WingRebar[w].MainDiaOut == 0 || WingRebar[w].MainCoverOut == 0))
      return Fail(fault, kCmdWingRebar, "補強鉄筋のデータに不正なデータが設定されています。", "",
                  Cell(WingRebar[w].MainDiaOut == 0 ? kFieldWingRebarMainOutDia : kFieldWingRebarMainOutCover, -1, -1,
                       w));
    if (sideWall) {
      const WingRebarRecord& r = WingRebar[w];
      // The diameters in the order of the editor's controls.
      const int diameters[8] = {r.MainDiaOut,    r.MainDiaIn,     r.DistDia[0][0], r.DistDia[0][1],
                                r.DistDia[0][2], r.DistDia[1][0], r.DistDia[1][1], r.DistDia[1][2]};
      static const int kDiaFields[8] = {kFieldWingRebarMainOutDia,   kFieldWingRebarMainInDia,
                                        kFieldWingRebarNormDiaOut,   kFieldWingRebarNormDiaIn,
                                        kFieldWingRebarNormDiaReinf, kFieldWingRebarOtherDiaOut,
                                        kFieldWingRebarOtherDiaIn,   kFieldWingRebarOtherDiaReinf};
      for (int k = 0; k < 8; ++k)
        if (IsForeignRebarDiameter(diameters[k]))
          return FailJoined(fault, kCmdWingRebar,
                            FormatCheckText("鉄筋 D%d は鉄筋径の表（D6～D51）にない径です。", diameters[k]), "補強鉄筋",
                            Cell(kDiaFields[k], -1, -1, w));
    }
  }
  if (!CheckWingConditionsForCalc(fault, nexco)) return 0;
  fault.wing = -1;
  return 1;
}

namespace {

// The imported records against their editors' ranges; fault as the calculation's check gives it.
int CheckImportedRanges(const ImportedRecords& changed, CalcInputFault& fault) {
  if (changed.Box && !CheckSectionDimsForCalc(fault)) return 0;
  if (changed.UnitWeight && !CheckUnitWeightsForCalc(fault)) return 0;
  if (changed.EarthPressure && !CheckEarthPressureForCalc(fault)) return 0;
  if (changed.AllowStress && !CheckAllowStressForCalc(fault)) return 0;
  std::string message, field;
  if (changed.WingAllow && CheckWingAllowable(WingAllow, message, field))
    return FailJoined(fault, kCmdWingAllowable, message, field);
  const bool nexco = GetDesignStandard(1) == StandardNexco;
  for (int w = 0; w < kWingCount; ++w) {
    if (!HasWing(w)) continue;
    fault.wing = w;
    if (changed.WingCond && (CheckWingConditions(WingCond[w], message, field, nexco ? 1 : 0) ||
                             (nexco && CheckWingSlope(WingSlope[w], message, field))))
      return FailJoined(fault, kCmdWingCond, message, field);
    if (changed.WingLiveLoad && nexco && WingCond[w].LiveLoadOn != 0 &&
        CheckWingLiveLoad(WingLiveLoad, message, field))
      return FailJoined(fault, kCmdWingCond, message, field);
  }
  fault.wing = -1;
  return CheckFiniteForCalc(fault);
}

}  // namespace

int CheckImportedInput(const ImportedRecords& changed, CalcInputFault& fault) {
  fault = CalcInputFault();
  if (CheckImportedRanges(changed, fault)) return 1;
  // No calculation is asked for: the message is the check's own, without the general text
  // that says the calculation cannot run.
  const std::string general = LoadStr(64200) + " \n\n";
  if (fault.message.compare(0, general.size(), general) == 0) {
    fault.message.erase(0, general.size());
    if (!fault.message.empty() && fault.message.back() == ' ') fault.message.pop_back();
  }
  return 0;
}

}  // namespace vek
