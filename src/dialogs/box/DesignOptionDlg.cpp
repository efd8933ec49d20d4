/*
 * The options dialog holds two tab pages, live loads and other options, each a COptionSheet with
 * its own copy of the option record and its starting snapshot. On init the dialog gives both pages
 * the whole record, and the wheel-load table goes to the live-load page. On OK, ReadPages merges
 * back only each created page's own fields with CopyOptDDefaults. Each page is then validated, and
 * a change on any page invalidates the box results. Reset loads the current standard's defaults
 * into the current page. 条件保存 writes that page's fields into the document's defaults table and the
 * defaults file. A page that was never created is skipped by every step.
 */
#include "dialogs/box/DesignOptionDlg.h"

#include <algorithm>
#include <string>

#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/LiveLoadDataDlg.h"
#include "model/InputLimits.h"
#include "model/DefaultsFiles.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/ModelQueries.h"
#include "model/StandardDefaults.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/CHintControl.h"
#include "ui/CNumEdit.h"
#include "ui/CStatusDlg.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// The page size sets the dialog size: the dialog is 442 wide, and its buttons sit at y 302.
constexpr int kPageW = 420, kPageH = 266;

// Live-load page: one row of label and list per option.
constexpr int kLx = 12, kLw = 128, kCx = 144, kCw = 96, kRow = 17, kTop = 14;
// RowY(i) = 14 + 17·i. For example, row 8, the reaction percentage, is at y 150.
constexpr int RowY(int i) { return kTop + i * kRow; }

// The group box is RowY(11) + 4 = 205 high, enough to enclose rows 0 .. 10.
constexpr ControlTemplate kLiveControls[] = {
    {-1, ControlKind::GroupBox, "自動作成時の活荷重(&T)", 0, 4, 0, kPageW - 8, RowY(11) + 4},
    {-1, ControlKind::Label, "頂版での作用位置", 0, kLx, RowY(0) + 1, kLw, 12},
    {IdcOptWheelLevel, ControlKind::ComboList, "", 0, kCx, RowY(0), kCw, kComboCy},
    {-1, ControlKind::Label, "荷重種類", 0, kLx, RowY(1) + 1, kLw, 12},
    {IdcOptTLoadKind, ControlKind::ComboList, "", 0, kCx, RowY(1), kCw, kComboCy},
    {IdcOptWheelTable, ControlKind::PushButton, "荷重設定(&K)...", 0, kCx + kCw + 6, RowY(1), 72, 14},
    {-1, ControlKind::Label, "前輪考慮", 0, kLx, RowY(2) + 1, kLw, 12},
    {IdcOptFrontWheel, ControlKind::ComboList, "", 0, kCx, RowY(2), kCw, kComboCy},
    {-1, ControlKind::Label, "軸間距離", 0, kLx, RowY(3) + 1, kLw, 12},
    {IdcOptAxleDist, ControlKind::ComboList, "", 0, kCx, RowY(3), kCw, kComboCy},
    {-1, ControlKind::Label, "後輪荷重載荷位置", 0, kLx, RowY(4) + 1, kLw, 12},
    {IdcOptRearWheelPos, ControlKind::ComboList, "", 0, kCx, RowY(4), kCw, kComboCy},
    {-1, ControlKind::Label, "踏掛版受台先端位置の後輪荷重", 0, kLx, RowY(5) + 1, kLw, 12},
    {IdcOptSeatTipLoad, ControlKind::ComboList, "", 0, kCx, RowY(5), kCw, kComboCy},
    {-1, ControlKind::Label, "後輪荷重の低減", 0, kLx, RowY(6) + 1, kLw, 12},
    {IdcOptRearReduction, ControlKind::ComboList, "", 0, kCx, RowY(6), kCw, kComboCy},
    {-1, ControlKind::Label, "内空幅Ｂの考え方", 0, kLx, RowY(7) + 1, kLw, 12},
    {IdcOptInnerWidthRule, ControlKind::ComboList, "", 0, kCx, RowY(7), kCw, kComboCy},
    {-1, ControlKind::Label, "底版反力度の低減係数", 0, kLx, RowY(8) + 1, kLw, 12},
    {IdcOptSlabReactionPct, ControlKind::Edit, "", kStyleRight, kCx, RowY(8), 44, 12},
    {-1, ControlKind::Label, "％", 0, kCx + 48, RowY(8) + 1, 20, 12},
    {-1, ControlKind::Label, "等分布荷重となる厚さ", 0, kLx, RowY(9) + 1, kLw, 12},
    {IdcOptUniformCover, ControlKind::ComboEdit, "", 0, kCx, RowY(9), 44, kComboCy},
    {-1, ControlKind::Label, "m 以上", 0, kCx + 48, RowY(9) + 1, 36, 12},
    {-1, ControlKind::Label, "衝撃係数を無視する厚さ", 0, kLx, RowY(10) + 1, kLw, 12},
    {IdcOptNoImpactCover, ControlKind::ComboEdit, "", 0, kCx, RowY(10), 44, kComboCy},
    {-1, ControlKind::Label, "m 以上", 0, kCx + 48, RowY(10) + 1, 36, 12},
};

constexpr DialogTemplate kLiveTemplate = {"活荷重", kPageW, kPageH, "ＭＳ Ｐゴシック", 9, kDialogChild, kLiveControls};

// Other page: two columns of groups, the stress-extraction and uplift groups across the
// bottom.
constexpr int kAx = 4, kAw = 204, kBx = 214, kBw = 204;

// Each radio pair, and the anchor trio, starts with kStyleGroup, so each forms its own group.
// ShowField addresses every group through its first button.
constexpr ControlTemplate kOtherControls[] = {
    {-1, ControlKind::GroupBox, "頂版・底版自重の考え方(&L)", 0, kAx, 0, kAw, 46},
    {-1, ControlKind::Label, "頂版・底版自重", 0, kAx + 8, 13, 84, 12},
    {IdcOptSlabSelfWeight, ControlKind::ComboList, "", 0, kAx + 96, 12, 100, kComboCy},
    {-1, ControlKind::Label, "軸線外の自重", 0, kAx + 8, 29, 84, 12},
    {IdcOptOffAxisWeight, ControlKind::ComboList, "", 0, kAx + 96, 28, 100, kComboCy},

    {-1, ControlKind::GroupBox, "鉛直土圧の考え方(&V)", 0, kAx, 50, kAw, 30},
    {IdcOptVertEarthAxis, ControlKind::RadioButton, "軸線間幅で考慮", kStyleGroup, kAx + 8, 63, 84, 12},
    {IdcOptVertEarthFull, ControlKind::RadioButton, "ボックス全幅で考慮", 0, kAx + 96, 63, 100, 12},
    {-1, ControlKind::GroupBox, "浮力の考え方(&F)", 0, kAx, 84, kAw, 30},
    {IdcOptBuoyancyAxis, ControlKind::RadioButton, "軸線間幅で考慮", kStyleGroup, kAx + 8, 97, 84, 12},
    {IdcOptBuoyancyFull, ControlKind::RadioButton, "ボックス全幅で考慮", 0, kAx + 96, 97, 100, 12},
    {-1, ControlKind::GroupBox, "底版反力度算出方法(&T)", 0, kAx, 118, kAw, 30},
    {IdcOptReactionAxis, ControlKind::RadioButton, "軸線間幅で考慮", kStyleGroup, kAx + 8, 131, 84, 12},
    {IdcOptReactionFull, ControlKind::RadioButton, "ボックス全幅で考慮", 0, kAx + 96, 131, 100, 12},
    {-1, ControlKind::GroupBox, "対角線断面の部材高さの考え方(&X)", 0, kAx, 152, kAw, 30},
    {IdcOptDiagonalDepth, ControlKind::RadioButton, "有効高＋かぶり", kStyleGroup, kAx + 8, 165, 84, 12},
    {IdcOptDiagonalLength, ControlKind::RadioButton, "対角線長さ", 0, kAx + 96, 165, 100, 12},

    {-1, ControlKind::GroupBox, "抵抗曲げモーメント(&M)", kStyleGroup, kBx, 0, kBw, 46},
    {-1, ControlKind::Label, "隅角部に対する鉄筋量比", 0, kBx + 8, 13, 110, 12},
    {IdcOptCornerRatioMode, ControlKind::ComboList, "", 0, kBx + 122, 12, 74, kComboCy},
    {-1, ControlKind::Label, "鉄筋量比", 0, kBx + 8, 29, 110, 12},
    {IdcOptCornerRatio, ControlKind::Edit, "", kStyleRight, kBx + 122, 28, 40, 12},
    {-1, ControlKind::GroupBox, "定着位置の計算(&P)", 0, kBx, 50, kBw, 64},
    {IdcOptAnchorA, ControlKind::RadioButton, "ａ．主鉄筋の配筋量が計算上必要とならない位置", kStyleGroup, kBx + 6, 63, 196, 12},
    {IdcOptAnchorB, ControlKind::RadioButton, "ｂ．ａと曲げﾓｰﾒﾝﾄが零となる位置との比較", 0, kBx + 6, 79, 196, 12},
    {IdcOptAnchorC, ControlKind::RadioButton, "ｃ．定着位置を計算しない(側壁重ね継手長算出)", 0, kBx + 6, 95, 196, 12},
    {IdcOptOffAxisGroup, ControlKind::GroupBox, "任意荷重の軸線外の考え方(&W)", 0, kBx, 118, kBw, 30},
    {IdcOptOffAxisAsNodal, ControlKind::CheckBox, "軸線より外れる荷重を集中荷重として考慮する", kStyleGroup, kBx + 6, 131, 196, 12},

    {-1, ControlKind::GroupBox, "応力度の抽出(&D)", 0, kAx, 186, kBx + kBw - kAx, 44},
    {IdcOptBendAllCases, ControlKind::CheckBox, "曲げ応力度を全検討ｹｰｽ算出し、許容値との比が最も大きいｹｰｽを採用する", 0, kAx + 8, 199, 380, 12},
    {IdcOptShearAllCases, ControlKind::CheckBox, "せん断応力度を全検討ｹｰｽ算出し、許容値との比が最も大きいｹｰｽを採用する", 0, kAx + 8, 214, 380, 12},
    {-1, ControlKind::GroupBox, "浮き上がりの検討(&U)", 0, kAx, 234, kBx + kBw - kAx, 30},
    {IdcOptUpliftArbDead, ControlKind::CheckBox, "任意死荷重の鉛直下向きの荷重を考慮する", 0, kAx + 8, 247, 380, 12},
};

constexpr DialogTemplate kOtherTemplate = {"その他", kPageW, kPageH, "ＭＳ Ｐゴシック", 9, kDialogChild, kOtherControls};

// kDlgW = 420 + 22 = 442 and kButtonY = 266 + 36 = 302. OK sits at 442 − 111 = 331 and Cancel at
// 383, both 48 wide.
constexpr int kDlgW = kPageW + 22, kButtonY = kPageH + 36;

constexpr ControlTemplate kDesignOptionControls[] = {
    {IdcOptTab, ControlKind::TabControl, "", 0, 7, 7, kPageW + 8, kPageH + 24},
    {IdcOptSaveDefaults, ControlKind::PushButton, "条件保存(&W)", 0, 7, kButtonY, 56, 14},
    {IdcOptReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 67, kButtonY, 48, 14},
    {IdcOptPrev, ControlKind::PushButton, "前(&<)", 0, 226, kButtonY, 48, 14},
    {IdcOptNext, ControlKind::PushButton, "次(&>)", kStyleDisabled, 278, kButtonY, 48, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, kDlgW - 111, kButtonY, 48, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, kDlgW - 59, kButtonY, 48, 14},
};

// The dialog height is kButtonY + 32 = 334, leaving room under the button row.
constexpr DialogTemplate kDesignOptionTemplate = {"オプション", kDlgW, kButtonY + 32, "ＭＳ Ｐゴシック", 9, 0, kDesignOptionControls};

// "[a]・[b] から選択してください。" for the items of a list.
std::string ChoiceHint(std::initializer_list<const char*> items) {
  std::string hint;
  for (const char* item : items) {
    std::string text(item);
    const size_t first = text.find_first_not_of(' ');
    text = first == std::string::npos ? std::string() : text.substr(first);
    if (!hint.empty()) hint += "・";
    hint += "[" + text + "]";
  }
  return hint + " から選択してください。";
}

constexpr const char* kThicknessHint = "[ 3.5 m ] [ 4.0 m ] から選択するか、直接入力してください。";
// The ranges are taken from the first entry of each input limit, and the same bounds feed both the
// hints and SetDouble.
constexpr double kPctMin = limits::kSlabReactionPct.lo[0], kPctMax = limits::kSlabReactionPct.hi[0];
constexpr double kCoverMin = limits::kCoverDepthOption.lo[0], kCoverMax = limits::kCoverDepthOption.hi[0];
constexpr double kRatioMin = limits::kCornerRatio.lo[0], kRatioMax = limits::kCornerRatio.hi[0];

// This table is indexed by CurrentStandardRow() and gives the standard's name in the save-defaults
// question. It needs kDesignStandardCount entries.
const char* const kStandardNames[kDesignStandardCount] = {"カルバート工指針(H11年度)", "標準設計", "NEXCO",
                                                          "ユーザー設定", "カルバート工指針(H21年度)"};

}  // namespace

// The integer fields must match exactly, and the four doubles are compared with DoublesDiffer. The
// comparison also covers fields no page edits (WriteLinkage and the reserved options), so a
// difference there also makes a page count as changed.
bool SameOptions(const OptDRecord& a, const OptDRecord& b) {
  const int ints[][2] = {{a.WheelLevel, b.WheelLevel},
                         {a.TLoadKind, b.TLoadKind},
                         {a.FrontWheel, b.FrontWheel},
                         {a.AxleDist, b.AxleDist},
                         {a.RearWheelPos, b.RearWheelPos},
                         {a.RearReduction, b.RearReduction},
                         {a.InnerWidthRule, b.InnerWidthRule},
                         {a.ReservedOpt1, b.ReservedOpt1},
                         {a.ReservedOpt2, b.ReservedOpt2},
                         {a.SlabSelfWeight, b.SlabSelfWeight},
                         {a.OffAxisWeight, b.OffAxisWeight},
                         {a.VertEarthWidth, b.VertEarthWidth},
                         {a.BuoyancyWidth, b.BuoyancyWidth},
                         {a.DiagonalHeight, b.DiagonalHeight},
                         {a.OffAxisAsNodal, b.OffAxisAsNodal},
                         {a.CornerRatioMode, b.CornerRatioMode},
                         {a.WriteLinkage, b.WriteLinkage},
                         {a.AnchorMethod, b.AnchorMethod},
                         {a.SlabReactionWidth, b.SlabReactionWidth},
                         {a.SeatTipLoad, b.SeatTipLoad},
                         {a.BendAllCases, b.BendAllCases},
                         {a.ShearAllCases, b.ShearAllCases},
                         {a.UpliftArbDead, b.UpliftArbDead}};
  for (const auto& pair : ints)
    if (pair[0] != pair[1]) return false;
  const double x[] = {a.SlabReactionPct, a.CornerRatio, a.UniformCoverDepth, a.NoImpactCoverDepth};
  const double y[] = {b.SlabReactionPct, b.CornerRatio, b.UniformCoverDepth, b.NoImpactCoverDepth};
  return DoublesDiffer(x, y, 4) == 0;
}

// The three arrays of the rear, front and uniform loads each hold kTLoadKinds values, and all of
// them must agree.
bool SameWheelLoads(const WheelLoadTableRecord& a, const WheelLoadTableRecord& b) {
  return DoublesDiffer(a.RearP, b.RearP, kTLoadKinds) == 0 && DoublesDiffer(a.FrontP, b.FrontP, kTLoadKinds) == 0 &&
         DoublesDiffer(a.UniformP, b.UniformP, kTLoadKinds) == 0;
}

// ---- COptionSheet --------------------------------------------------------------------------

COptionSheet::COptionSheet(const DialogTemplate& tmpl, CStatusDlg* owner, int pageIndex)
    : CSheetDlg(tmpl, owner), owner_(owner), page_(pageIndex) {}

COptionSheet::~COptionSheet() = default;

// The order matters. The controls must exist before ShowValues fills them, the snapshot is taken
// after ShowValues, and created_ is set only at the end.
void COptionSheet::OnInitDialog() {
  CSheetDlg::OnInitDialog();
  AttachControls();
  ShowValues();
  // What ShowValues had to adjust is part of the starting state, not a change by the user.
  m_dataAtInit = m_data;
  created_ = true;
}

std::intptr_t COptionSheet::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // wParam carries the id of the control that took the focus. An id with no hint clears the
  // owner's hint text, and nothing is shown without an owner.
  if (msg == UM_FOCUSHINT) {
    const auto it = hints_.find(static_cast<int>(wParam));
    if (owner_) owner_->SetHintText(it == hints_.end() ? "" : it->second.c_str());
    return 0;
  }
  return CSheetDlg::OnMessage(msg, wParam, lParam);
}

void COptionSheet::AttachCombo(int id, std::initializer_list<const char*> items, const std::string& hint) {
  controls_.AttachCombo(*this, id, items);
  SetHint(id, hint);
}

void COptionSheet::AttachButton(int id, const std::string& hint) {
  controls_.Attach<CHintButton>(*this, id);
  SetHint(id, hint);
}

void COptionSheet::AttachCheck(int id, const std::string& hint) {
  controls_.Attach<CColorCheck>(*this, id);
  SetHint(id, hint);
}

CNumEdit& COptionSheet::NumEdit(int id) { return controls_.Get<CNumEdit>(*this, id); }

// A page that was never created returns false and changes nothing. The controls are read first, so
// m_dataBeforeReset holds the user's edits. Then only this page's fields are copied from the
// defaults.
bool COptionSheet::TakeDefaults(const OptDRecord& defaults) {
  if (!Created()) return false;
  ReadControls();
  m_dataBeforeReset = m_data;
  CopyOptDDefaults(m_data, defaults, page_);
  return true;
}

// Only the fields whose value the reset changed are redrawn, and the others are left as they are.
void COptionSheet::ShowChanged(std::initializer_list<FieldChange> fields) {
  for (const FieldChange& f : fields)
    if (f.differs) ShowField(f.id);
}

// failed_ is cleared on every call and set to the id on failure. FailedItem then gives
// SaveAndClose and OnSaveDefaults the control to focus.
int COptionSheet::ValidateEdit(int id, const char* caption) {
  failed_ = 0;
  if (NumEdit(id).Validate(caption)) return 1;
  failed_ = id;
  return 0;
}

// ---- Live-load page ------------------------------------------------------------------------

CLiveLoadOptionSheet::CLiveLoadOptionSheet(CStatusDlg* owner, const BoxDialogHost& host)
    : COptionSheet(kLiveTemplate, owner, 0), host_(host) {}

// The wheel-table snapshot is taken before the base init. initialised_ is set only after it, so
// the ApplyKindRule reached through ShowValues during init just enables and disables controls.
void CLiveLoadOptionSheet::OnInitDialog() {
  wheelTableAtInit = wheelTable;
  COptionSheet::OnInitDialog();
  initialised_ = true;
}

void CLiveLoadOptionSheet::AttachControls() {
  AttachCombo(IdcOptWheelLevel, {"頂版上面", "頂版軸線"}, ChoiceHint({"頂版上面", "頂版軸線"}));
  // The leading spaces only align the list text, and ChoiceHint strips them. Item 6, TT-43, is the
  // one ApplyKindRule tests for.
  AttachCombo(IdcOptTLoadKind,
              {"       Ｔ荷重", "       Ｔ－６", "       Ｔ－８", "     Ｔ－１０", "     Ｔ－１４", "     Ｔ－２０",
               "   ＴＴ－４３"},
              "自動作成する活荷重の種類を選択してください。");
  AttachButton(IdcOptWheelTable, "自動作成時の活荷重のデータを設定します。");
  AttachCombo(IdcOptFrontWheel, {"しない", "する"}, "前輪を考慮するか " + ChoiceHint({"しない", "する"}));
  AttachCombo(IdcOptAxleDist, {" 6 ｍ", " 4 ｍ"}, "軸間距離を " + ChoiceHint({"6 ｍ", "4 ｍ"}));
  AttachCombo(IdcOptRearWheelPos, {"側壁を含む中央", "軸線中央"}, ChoiceHint({"側壁を含む中央", "軸線中央"}));
  AttachCombo(IdcOptSeatTipLoad, {"分布荷重", "集中荷重"}, ChoiceHint({"分布荷重", "集中荷重"}));
  AttachCombo(IdcOptRearReduction, {"しない", "する"}, "後輪荷重を低減するか " + ChoiceHint({"しない", "する"}));
  AttachCombo(IdcOptInnerWidthRule, {"各内空幅の和", "最大内空幅"}, ChoiceHint({"各内空幅の和", "最大内空幅"}));
  SetHint(IdcOptSlabReactionPct, FormatString(61667, kPctMin, kPctMax));
  AttachCombo(IdcOptUniformCover, {"3.5", "4.0"}, kThicknessHint);
  AttachCombo(IdcOptNoImpactCover, {"3.5", "4.0"}, kThicknessHint);
  // Each thickness edit takes at most four characters, enough for a value such as "3.5".
  SetItemTextLimit(IdcOptUniformCover, 4);
  SetItemTextLimit(IdcOptNoImpactCover, 4);
}

// There is one case per field, so Reset can redraw a single field. FrontWheel shows any non-zero
// value as する.
void CLiveLoadOptionSheet::ShowField(int id) {
  const OptDRecord& d = m_data;
  switch (id) {
    case IdcOptWheelLevel: SetCurrentItem(id, d.WheelLevel); break;
    case IdcOptTLoadKind: SetCurrentItem(id, d.TLoadKind); break;
    case IdcOptFrontWheel: SetCurrentItem(id, d.FrontWheel != 0 ? 1 : 0); break;
    case IdcOptAxleDist: SetCurrentItem(id, d.AxleDist); break;
    case IdcOptRearWheelPos: SetCurrentItem(id, d.RearWheelPos); break;
    case IdcOptRearReduction: SetCurrentItem(id, d.RearReduction); break;
    case IdcOptInnerWidthRule: SetCurrentItem(id, d.InnerWidthRule); break;
    case IdcOptSeatTipLoad: SetCurrentItem(id, d.SeatTipLoad); break;
    case IdcOptSlabReactionPct: NumEdit(id).SetDouble(d.SlabReactionPct, "%5.1lf", kPctMin, kPctMax); break;
    case IdcOptUniformCover:
      NumEdit(id).SetDouble(d.UniformCoverDepth, "%4.1lf", kCoverMin, kCoverMax, "等分布荷重となる厚さ");
      break;
    case IdcOptNoImpactCover:
      NumEdit(id).SetDouble(d.NoImpactCoverDepth, "%4.1lf", kCoverMin, kCoverMax, "衝撃係数を無視する厚さ");
      break;
    default: break;
  }
}

void CLiveLoadOptionSheet::ShowValues() {
  for (int id : {IdcOptWheelLevel, IdcOptTLoadKind, IdcOptFrontWheel, IdcOptAxleDist, IdcOptRearWheelPos,
                 IdcOptRearReduction, IdcOptInnerWidthRule, IdcOptSeatTipLoad, IdcOptSlabReactionPct,
                 IdcOptUniformCover, IdcOptNoImpactCover})
    ShowField(id);
  ApplyKindRule();
}

// TT-43 has no front wheel, axle distance or reduction to choose.  Once the page is up, a
// chosen kind also sets both thicknesses: 4.0 m for the T load and TT-43, 3.5 m for T-6 to
// T-20 (opening the page never changes the stored ones).
void CLiveLoadOptionSheet::ApplyKindRule() {
  // When nothing is selected (kind −1) the three controls stay enabled and the thicknesses are
  // untouched. Otherwise item 1 of each list ("4.0") or item 0 ("3.5") is selected, and the edit
  // value is set to match. Example: kind 0 gives 4.0, and kind 3 (T-10) gives 3.5.
  const int kind = CurrentItem(IdcOptTLoadKind);
  const bool tt43 = kind == 6;
  for (int id : {IdcOptFrontWheel, IdcOptAxleDist, IdcOptRearReduction}) EnableItem(id, !tt43);
  if (!initialised_ || kind < 0) return;
  const int item = kind == 0 || kind == 6 ? 1 : 0;
  for (int id : {IdcOptUniformCover, IdcOptNoImpactCover}) {
    SetCurrentItem(id, item);
    NumEdit(id).SetDoubleValue(item == 1 ? 4.0 : 3.5);
  }
}

void CLiveLoadOptionSheet::OnCommand(int id, int code) {
  if (id == IdcOptTLoadKind && code == kNotifySelChange) {
    // A selection change that arrives after the page has ended is ignored. In both cases the base
    // handler is skipped.
    if (!HasEnded()) ApplyKindRule();
    return;
  }
  if (id == IdcOptWheelTable && code == kNotifyClicked) {
    EditWheelLoads();
    return;
  }
  COptionSheet::OnCommand(id, code);
}

// The data dialog works on a copy of the table, and only OK brings the edited copy back. Changed
// then sees the difference through SameWheelLoads.
void CLiveLoadOptionSheet::EditWheelLoads() {
  CLiveLoadDataDlg dlg(host_);
  dlg.m_data = wheelTable;
  if (dlg.RunModal() == kIdOk) wheelTable = dlg.m_data;
}

void CLiveLoadOptionSheet::ReadControls() {
  // An uncreated page leaves m_data as the dialog handed it over.
  if (!Created()) return;
  OptDRecord& d = m_data;
  d.WheelLevel = CurrentItem(IdcOptWheelLevel);
  d.TLoadKind = CurrentItem(IdcOptTLoadKind);
  d.FrontWheel = CurrentItem(IdcOptFrontWheel) != 0 ? 1 : 0;
  d.AxleDist = CurrentItem(IdcOptAxleDist);
  d.RearWheelPos = CurrentItem(IdcOptRearWheelPos);
  d.RearReduction = CurrentItem(IdcOptRearReduction);
  d.InnerWidthRule = CurrentItem(IdcOptInnerWidthRule);
  d.SeatTipLoad = CurrentItem(IdcOptSeatTipLoad);
  d.UniformCoverDepth = NumEdit(IdcOptUniformCover).GetDouble();
  d.NoImpactCoverDepth = NumEdit(IdcOptNoImpactCover).GetDouble();
  d.SlabReactionPct = NumEdit(IdcOptSlabReactionPct).GetDouble();
}

int CLiveLoadOptionSheet::ValidateInput() {
  if (!Created()) return 1;
  // The checks stop at the first failing edit, so failed_ names that one. An uncreated page counts
  // as valid.
  return ValidateEdit(IdcOptSlabReactionPct, "低減係数") && ValidateEdit(IdcOptUniformCover, "等分布荷重となる厚さ") &&
         ValidateEdit(IdcOptNoImpactCover, "衝撃係数を無視する厚さ");
}

bool CLiveLoadOptionSheet::Changed() const {
  return COptionSheet::Changed() || !SameWheelLoads(wheelTable, wheelTableAtInit);
}

// InnerWidthRule and SeatTipLoad are redrawn unconditionally. ApplyKindRule runs after the
// defaults are shown, and because initialised_ is set by then, both thicknesses end up following
// the chosen kind.
void CLiveLoadOptionSheet::Reset(const OptDRecord& defaults) {
  if (!TakeDefaults(defaults)) return;
  const OptDRecord& a = m_data;
  const OptDRecord& b = m_dataBeforeReset;
  ShowChanged({
      {IdcOptWheelLevel, a.WheelLevel != b.WheelLevel},
      {IdcOptTLoadKind, a.TLoadKind != b.TLoadKind},
      {IdcOptFrontWheel, a.FrontWheel != b.FrontWheel},
      {IdcOptAxleDist, a.AxleDist != b.AxleDist},
      {IdcOptRearWheelPos, a.RearWheelPos != b.RearWheelPos},
      {IdcOptRearReduction, a.RearReduction != b.RearReduction},
      {IdcOptSlabReactionPct, CompareTol(a.SlabReactionPct, b.SlabReactionPct) != 0},
      {IdcOptUniformCover, CompareTol(a.UniformCoverDepth, b.UniformCoverDepth) != 0},
      {IdcOptNoImpactCover, CompareTol(a.NoImpactCoverDepth, b.NoImpactCoverDepth) != 0},
  });
  ApplyKindRule();
  ShowField(IdcOptInnerWidthRule);
  ShowField(IdcOptSeatTipLoad);
  // The T-load table goes back to its built-in values on the page only; the table of the
  // project follows on OK.
  InitWheelLoadTable(wheelTable);
}

// ---- Other page ----------------------------------------------------------------------------

COtherOptionSheet::COtherOptionSheet(CStatusDlg* owner) : COptionSheet(kOtherTemplate, owner, 1) {}

// Every radio button is attached as a CColorCheck, and the three anchor buttons share one hint.
void COtherOptionSheet::AttachControls() {
  AttachCombo(IdcOptSlabSelfWeight, {"ハンチ部を含める", "部材厚のみ"}, ChoiceHint({"ハンチ部を含める", "部材厚のみ"}));
  AttachCombo(IdcOptOffAxisWeight, {"考慮しない", "集中荷重"}, ChoiceHint({"考慮しない", "集中荷重"}));
  AttachCheck(IdcOptVertEarthAxis, "鉛直土圧をﾎﾞｯｸｽの軸線間の幅で考慮する。");
  AttachCheck(IdcOptVertEarthFull, "鉛直土圧をﾎﾞｯｸｽの全幅で考慮する。");
  AttachCheck(IdcOptBuoyancyAxis, "浮力をﾎﾞｯｸｽの軸線間の幅で考慮する。");
  AttachCheck(IdcOptBuoyancyFull, "浮力をﾎﾞｯｸｽの全幅で考慮する。");
  AttachCheck(IdcOptReactionAxis, "底版反力度の算出方法としてﾎﾞｯｸｽの軸線間を考慮する。");
  AttachCheck(IdcOptReactionFull, "底版反力度の算出方法としてﾎﾞｯｸｽの全幅を考慮する。");
  AttachCheck(IdcOptBendAllCases, "曲げ応力度を全検討ｹｰｽ算出し、許容値との比が最も大きいｹｰｽを採用する場合チェックして下さい");
  AttachCheck(IdcOptShearAllCases,
              "せん断応力度を全検討ｹｰｽ算出し、許容値との比が最も大きいｹｰｽを採用する場合チェックして下さい");
  AttachCheck(IdcOptUpliftArbDead, "任意死荷重の鉛直下向きの荷重を考慮する場合チェックして下さい");
  AttachCombo(IdcOptCornerRatioMode, {"１／２", "１／３", "直接入力"}, ChoiceHint({"１／２", "１／３", "直接入力"}));
  SetHint(IdcOptCornerRatio, FormatString(64101, kRatioMin, kRatioMax));
  for (int id : {IdcOptAnchorA, IdcOptAnchorB, IdcOptAnchorC}) AttachCheck(id, "定着位置の計算方法を選択します。");
  AttachCheck(IdcOptDiagonalDepth, "対角線断面の部材高さを有効高＋かぶりとする。");
  AttachCheck(IdcOptDiagonalLength, "対角線断面の部材高さを対角線長さとする。");
  AttachCheck(IdcOptOffAxisAsNodal, "軸線より外れる任意荷重を集中荷重として考慮する場合チェックして下さい");
}

void COtherOptionSheet::ShowField(int id) {
  const OptDRecord& d = m_data;
  // A non-zero stored value checks the second button (全幅 or 対角線長さ), and zero checks the first. The
  // two buttons are always set opposite.
  auto pair = [&](int first, int second, bool secondOn) {
    SetItemCheck(first, secondOn ? 0 : 1);
    SetItemCheck(second, secondOn ? 1 : 0);
  };
  switch (id) {
    case IdcOptSlabSelfWeight: SetCurrentItem(id, d.SlabSelfWeight); break;
    case IdcOptOffAxisWeight: SetCurrentItem(id, d.OffAxisWeight != 0 ? 1 : 0); break;
    case IdcOptVertEarthAxis: pair(IdcOptVertEarthAxis, IdcOptVertEarthFull, d.VertEarthWidth != 0); break;
    case IdcOptBuoyancyAxis: pair(IdcOptBuoyancyAxis, IdcOptBuoyancyFull, d.BuoyancyWidth != 0); break;
    case IdcOptReactionAxis: pair(IdcOptReactionAxis, IdcOptReactionFull, d.SlabReactionWidth != 0); break;
    case IdcOptDiagonalDepth: pair(IdcOptDiagonalDepth, IdcOptDiagonalLength, d.DiagonalHeight != 0); break;
    case IdcOptOffAxisAsNodal: SetItemCheck(id, d.OffAxisAsNodal != 0 ? 1 : 0); break;
    case IdcOptCornerRatioMode: SetCurrentItem(id, d.CornerRatioMode); break;
    case IdcOptCornerRatio: NumEdit(id).SetDouble(d.CornerRatio, "%5.3lf", kRatioMin, kRatioMax); break;
    case IdcOptAnchorA:
      // The first button stores 1, the second 0, the third 2.
      SetItemCheck(IdcOptAnchorA, d.AnchorMethod == 1 ? 1 : 0);
      SetItemCheck(IdcOptAnchorB, d.AnchorMethod == 0 ? 1 : 0);
      SetItemCheck(IdcOptAnchorC, d.AnchorMethod == 2 ? 1 : 0);
      break;
    case IdcOptBendAllCases: SetItemCheck(id, d.BendAllCases != 0 ? 1 : 0); break;
    case IdcOptShearAllCases: SetItemCheck(id, d.ShearAllCases != 0 ? 1 : 0); break;
    case IdcOptUpliftArbDead: SetItemCheck(id, d.UpliftArbDead != 0 ? 1 : 0); break;
    default: break;
  }
}

namespace {
// Each radio group appears once, through its first id, so ShowValues draws every field exactly
// once.
const int kOtherFields[] = {IdcOptSlabSelfWeight, IdcOptOffAxisWeight, IdcOptVertEarthAxis,  IdcOptBuoyancyAxis,
                            IdcOptReactionAxis,   IdcOptDiagonalDepth, IdcOptOffAxisAsNodal, IdcOptCornerRatioMode,
                            IdcOptCornerRatio,    IdcOptAnchorA,       IdcOptBendAllCases,   IdcOptShearAllCases,
                            IdcOptUpliftArbDead};
}  // namespace

// Forced values come after the stored fields so they override them. Because ShowValues runs before
// the snapshot in OnInitDialog, what they force is not counted as a change.
void COtherOptionSheet::ShowValues() {
  for (int id : kOtherFields) ShowField(id);
  ApplyForcedValues();
  ApplyEnableRules();
}

// With approach slabs no load is taken off the axes as nodal loads; the all-cases shear
// extraction exists only with the NEXCO (H11) and guide (H21) increase methods.
void COtherOptionSheet::ApplyForcedValues() {
  // With approach slabs the check is cleared, both in m_data and on screen, and the check and its
  // group box are disabled. Otherwise only the check is enabled again.
  if (DesignCond.ApproachSlabOn == 1) {
    m_data.OffAxisAsNodal = 0;
    SetItemCheck(IdcOptOffAxisAsNodal, 0);
    EnableItem(IdcOptOffAxisAsNodal, false);
    EnableItem(IdcOptOffAxisGroup, false);
  } else {
    EnableItem(IdcOptOffAxisAsNodal, true);
  }
  const bool shear = cndC.IncreaseMethod == 1 || cndC.IncreaseMethod == 3;
  if (!shear) {
    m_data.ShearAllCases = 0;
    SetItemCheck(IdcOptShearAllCases, 0);
  }
  EnableItem(IdcOptShearAllCases, shear);
}

void COtherOptionSheet::ApplyEnableRules() {
  // 軸線外の自重 is open only for 部材厚のみ (item 1), and the ratio edit only for 直接入力 (item 2).
  EnableItem(IdcOptOffAxisWeight, CurrentItem(IdcOptSlabSelfWeight) == 1);
  EnableItem(IdcOptCornerRatio, CurrentItem(IdcOptCornerRatioMode) == 2);
}

void COtherOptionSheet::OnCommand(int id, int code) {
  if ((id == IdcOptSlabSelfWeight || id == IdcOptCornerRatioMode) && code == kNotifySelChange) {
    if (!HasEnded()) ApplyEnableRules();
    return;
  }
  COptionSheet::OnCommand(id, code);
}

// Each radio pair is stored from its second button. AnchorMethod is 1 for a, 2 for c, and 0 for b
// or for none checked.
void COtherOptionSheet::ReadControls() {
  if (!Created()) return;
  OptDRecord& d = m_data;
  d.SlabSelfWeight = CurrentItem(IdcOptSlabSelfWeight);
  d.OffAxisWeight = CurrentItem(IdcOptOffAxisWeight) != 0 ? 1 : 0;
  d.VertEarthWidth = ItemCheck(IdcOptVertEarthFull);
  d.BuoyancyWidth = ItemCheck(IdcOptBuoyancyFull);
  d.DiagonalHeight = ItemCheck(IdcOptDiagonalLength);
  d.OffAxisAsNodal = ItemCheck(IdcOptOffAxisAsNodal) != 0 ? 1 : 0;
  d.CornerRatioMode = CurrentItem(IdcOptCornerRatioMode);
  // Example: mode 0 stores 0.5 and mode 1 stores 1/3 ≈ 0.333, whatever the edit holds. Only mode 2
  // reads the edit.
  d.CornerRatio = d.CornerRatioMode == 0 ? 0.5 : d.CornerRatioMode == 1 ? 1.0 / 3.0 : NumEdit(IdcOptCornerRatio).GetDouble();
  d.AnchorMethod = ItemCheck(IdcOptAnchorA) ? 1 : ItemCheck(IdcOptAnchorC) ? 2 : 0;
  d.SlabReactionWidth = ItemCheck(IdcOptReactionFull) != 0 ? 1 : 0;
  d.BendAllCases = ItemCheck(IdcOptBendAllCases);
  d.ShearAllCases = ItemCheck(IdcOptShearAllCases);
  d.UpliftArbDead = ItemCheck(IdcOptUpliftArbDead);
}

int COtherOptionSheet::ValidateInput() {
  // The fixed ratios need no check, so only 直接入力 validates the edit.
  if (!Created() || CurrentItem(IdcOptCornerRatioMode) != 2) return 1;
  return ValidateEdit(IdcOptCornerRatio, "鉄筋量比");
}

void COtherOptionSheet::Reset(const OptDRecord& defaults) {
  if (!TakeDefaults(defaults)) return;
  const OptDRecord& a = m_data;
  const OptDRecord& b = m_dataBeforeReset;
  ShowChanged({
      {IdcOptSlabSelfWeight, a.SlabSelfWeight != b.SlabSelfWeight},
      {IdcOptOffAxisWeight, a.OffAxisWeight != b.OffAxisWeight},
      {IdcOptVertEarthAxis, a.VertEarthWidth != b.VertEarthWidth},
      {IdcOptBuoyancyAxis, a.BuoyancyWidth != b.BuoyancyWidth},
      {IdcOptReactionAxis, a.SlabReactionWidth != b.SlabReactionWidth},
      {IdcOptDiagonalDepth, a.DiagonalHeight != b.DiagonalHeight},
      {IdcOptOffAxisAsNodal, a.OffAxisAsNodal != b.OffAxisAsNodal},
      {IdcOptCornerRatioMode, a.CornerRatioMode != b.CornerRatioMode},
      {IdcOptCornerRatio, CompareTol(a.CornerRatio, b.CornerRatio) != 0},
      {IdcOptAnchorA, a.AnchorMethod != b.AnchorMethod},
      {IdcOptBendAllCases, a.BendAllCases != b.BendAllCases},
      {IdcOptShearAllCases, a.ShearAllCases != b.ShearAllCases},
      {IdcOptUpliftArbDead, a.UpliftArbDead != b.UpliftArbDead},
  });
  // The enable rules go first and the forced values last, so defaults cannot bring back an
  // off-axis nodal check or all-cases shear that the conditions rule out.
  ApplyEnableRules();
  ApplyForcedValues();
}

// ---- The dialog ----------------------------------------------------------------------------

CDesignOptionDlg::CDesignOptionDlg(const BoxDialogHost& host, int initialTab)
    : CBoxInputDlg(kDesignOptionTemplate, host, {IdcOptPrev, IdcOptNext, IdcOptReset}),
      liveLoad_(this, host),
      other_(this),
      initialTab_(initialTab) {}

CDesignOptionDlg::~CDesignOptionDlg() = default;

int CDesignOptionDlg::PrevCommand() { return boxcmd::kCheckMethod; }

// Both pages receive the whole record; each later writes back only its own fields. An initialTab_
// of 1 opens on the other page, and any other value opens on the live-load page.
void CDesignOptionDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  AttachButton(IdcOptSaveDefaults, "");
  liveLoad_.m_data = m_data;
  other_.m_data = m_data;
  liveLoad_.wheelTable = m_wheelTable;
  tab_.Attach(*this, IdcOptTab);
  tab_.AddPage(&liveLoad_, "活荷重");
  tab_.AddPage(&other_, "その他");
  liveLoad_.SetOwningTab(&tab_);
  other_.SetOwningTab(&tab_);
  if (initialTab_ == 1) tab_.SetCurSel(1);
}

COptionSheet& CDesignOptionDlg::CurrentPage() {
  // Any selection other than 1, including none, counts as the live-load page.
  return tab_.GetCurSel() == 1 ? static_cast<COptionSheet&>(other_) : static_cast<COptionSheet&>(liveLoad_);
}

// A page never created contributes nothing, so its fields in m_data keep the values the dialog was
// opened with.
void CDesignOptionDlg::ReadPages() {
  for (COptionSheet* page : {static_cast<COptionSheet*>(&liveLoad_), static_cast<COptionSheet*>(&other_)}) {
    if (!page->Created()) continue;
    page->ReadControls();
    // The page's own fields only; the CAD-linkage flag is the same in every copy.
    CopyOptDDefaults(m_data, page->m_data, page->PageIndex());
  }
}

int CDesignOptionDlg::SaveAndClose(int endCode) {
  // The pages are read before they are validated, so m_data already holds their values even when
  // validation fails and the dialog stays open.
  ReadPages();
  // The page with the error comes to the front with the focus in the edit.
  for (COptionSheet* page : {static_cast<COptionSheet*>(&liveLoad_), static_cast<COptionSheet*>(&other_)}) {
    if (page->ValidateInput()) continue;
    tab_.SetCurSel(page->PageIndex());
    page->SetFocusItem(page->FailedItem());
    return 0;
  }
  // Any created page that differs from its own starting snapshot invalidates the box results. The
  // wheel table counts as part of the live-load page.
  for (COptionSheet* page : {static_cast<COptionSheet*>(&liveLoad_), static_cast<COptionSheet*>(&other_)})
    if (page->Created() && page->Changed()) InvalidateBox(BoxChangeResults);
  // The table is copied back whenever the live-load page was created, changed or not.
  if (liveLoad_.Created()) m_wheelTable = liveLoad_.wheelTable;
  EndDialog(endCode);
  return 1;
}

OptDRecord CDesignOptionDlg::StandardOptions() const {
  const DocumentCore* doc = Host().doc;
  // The document's defaults row for the current standard is used once its tables are ready.
  // Otherwise a record built by InitOptD is used.
  if (doc && doc->Defaults.StandardTablesReady) return doc->Defaults.Tables.OptD[CurrentStandardRow()];
  OptDRecord built{};
  InitOptD(built, 2);
  return built;
}

void CDesignOptionDlg::OnReset() {
  COptionSheet& page = CurrentPage();
  page.Reset(StandardOptions());
}

void CDesignOptionDlg::OnCommand(int id, int code) {
  if (id == IdcOptSaveDefaults && code == kNotifyClicked) {
    OnSaveDefaults();
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

void CDesignOptionDlg::OnSaveDefaults() {
  // The question names the standard and the page before anything is read. Declining changes
  // nothing.
  const int page = tab_.GetCurSel() == 1 ? 1 : 0;
  const int row = CurrentStandardRow();
  const std::string text = std::string(kStandardNames[row]) + (page == 0 ? "の活荷重" : "のその他") +
                           "の初期値を変更します。\n\nよろしいですか？";
  if (Ask(text, "", kBoxYesNo | kBoxIconQuestion) != kAnswerYes) return;
  // All pages are read, but only the current page is validated. Only its fields go into the
  // defaults row.
  ReadPages();
  COptionSheet& current = CurrentPage();
  if (!current.ValidateInput()) {
    current.SetFocusItem(current.FailedItem());
    return;
  }
  DocumentCore* doc = Host().doc;
  // Without a document the pages are still read, but no defaults are stored.
  if (!doc) return;
  CopyOptDDefaults(doc->Defaults.Tables.OptD[row], m_data, page);
  // A defaults file that cannot be written leaves the changed defaults of this session and the
  // file as it was; the user is told why.
  std::string reason;
  if (!WriteDefaultsFile(doc->Defaults.Tables, Host().defaultsFolder, &reason))
    Warn(std::string(kDefaultsFileName) + " を書き込めませんでした。\n" + reason + "。", "", 0);
}

// A refused option: the page whose template holds the field comes to the front.
void CDesignOptionDlg::FocusField(const FieldFocus& f) {
  // The page is found by searching its template's control ids for the field. A field on neither
  // page goes to the base dialog.
  for (COptionSheet* page : {static_cast<COptionSheet*>(&liveLoad_), static_cast<COptionSheet*>(&other_)}) {
    const auto& controls = page->Template().controls;
    if (std::none_of(controls.begin(), controls.end(), [&](const ControlTemplate& c) { return c.id == f.item; }))
      continue;
    tab_.SetCurSel(page->PageIndex());
    page->SetFocusItem(f.item);
    return;
  }
  CBoxInputDlg::FocusField(f);
}

}  // namespace vek
