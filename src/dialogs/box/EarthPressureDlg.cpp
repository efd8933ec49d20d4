/*
 * Builds and runs the earth-pressure conditions dialog from an in-code template, showing m_data in
 * the edits and combos and reading them back when the dialog closes. OnInitDialog attaches the
 * method combos and range hints, shows the values, keeps a copy in m_dataAtInit and loads the
 * loading picture for the cell count. The cover edit is recomputed as pavement plus fill whenever
 * either of those edits is left. The alpha and impact edits are enabled only while their combo
 * selects direct input. SaveAndClose reads and validates the controls, may ask to copy the
 * surcharge total to the approach slabs, and invalidates the box results when the record changed.
 */
#include "dialogs/box/EarthPressureDlg.h"

#include <cmath>

#include "dialogs/box/BoxCommands.h"
#include "model/InputLimits.h"
#include "model/ApproachSlab.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// Upper bound shared by pavement, fill and cover thickness in both the hints and SetDouble; their
// lower bound in this file is always 0.
constexpr double kThickMax = limits::kCoverThickness.hi[0];

// Rows are id (-1 for static text), kind, text, style, then position and size in dialog units. The
// case-2 label and the Kol2/Kor2 edits start disabled until ShowValues enables them for the NEXCO
// standard. The three unit labels take consecutive ids from IdcEarthUnitFirst so ShowValues can
// rewrite them in one loop.
constexpr ControlTemplate kEarthPressureControls[] = {
    {-1, ControlKind::GroupBox, "土かぶり厚さ(&H)", 0, 7, 4, 198, 60},
    {-1, ControlKind::Label, "舗装厚 hp", 0, 15, 18, 60, 12},
    {IdcEarthPavement, ControlKind::Edit, "", kStyleRight, 80, 18, 50, 12},
    {-1, ControlKind::Label, "m", 0, 134, 18, 14, 12},
    {-1, ControlKind::Label, "盛土厚 hs", 0, 15, 32, 60, 12},
    {IdcEarthFill, ControlKind::Edit, "", kStyleRight, 80, 32, 50, 12},
    {-1, ControlKind::Label, "m", 0, 134, 32, 14, 12},
    {-1, ControlKind::Label, "土かぶり厚さ h", 0, 15, 46, 64, 12},
    {IdcEarthCover, ControlKind::Edit, "", kStyleRight | kStyleReadOnly | kStyleNoTabStop, 80, 46, 50, 12},
    {-1, ControlKind::Label, "m", 0, 134, 46, 14, 12},
    {-1, ControlKind::GroupBox, "土圧係数(&D)", 0, 7, 68, 198, 104},
    {-1, ControlKind::Label, "鉛直方向", 0, 15, 82, 50, 12},
    {-1, ControlKind::Label, "算出法", 0, 23, 96, 40, 12},
    {IdcEarthAlphaMethod, ControlKind::ComboList, "", 0, 66, 96, 80, kComboCy},
    {-1, ControlKind::Label, "α", 0, 152, 96, 10, 12},
    {IdcEarthAlpha, ControlKind::Edit, "", kStyleRight, 164, 96, 36, 12},
    {-1, ControlKind::Label, "水平方向", 0, 15, 114, 50, 12},
    {-1, ControlKind::Label, "ｹｰｽ１", kStyleCenter, 66, 114, 40, 12},
    {IdcEarthCase2Label, ControlKind::Label, "ｹｰｽ２", kStyleCenter | kStyleDisabled, 112, 114, 40, 12},
    {-1, ControlKind::Label, "左側 Ｋol", 0, 23, 128, 42, 12},
    {IdcEarthKol1, ControlKind::Edit, "", kStyleRight, 66, 128, 40, 12},
    {IdcEarthKol2, ControlKind::Edit, "", kStyleRight | kStyleDisabled, 112, 128, 40, 12},
    {-1, ControlKind::Label, "右側 Ｋor", 0, 23, 143, 42, 12},
    {IdcEarthKor1, ControlKind::Edit, "", kStyleRight, 66, 143, 40, 12},
    {IdcEarthKor2, ControlKind::Edit, "", kStyleRight | kStyleDisabled, 112, 143, 40, 12},
    {-1, ControlKind::GroupBox, "土のせん断抵抗角", 0, 7, 176, 198, 32},
    {-1, ControlKind::Label, "φ", 0, 15, 190, 14, 12},
    {IdcEarthPhi, ControlKind::Edit, "", kStyleRight, 32, 190, 40, 12},
    {-1, ControlKind::Label, "°", 0, 76, 190, 10, 12},
    {-1, ControlKind::GroupBox, "衝撃係数(&I)", 0, 212, 4, 200, 50},
    {-1, ControlKind::Label, "算出法", 0, 220, 18, 44, 12},
    {IdcEarthImpactMethod, ControlKind::ComboList, "", 0, 266, 18, 80, kComboCy},
    {-1, ControlKind::Label, "衝撃係数 i", 0, 220, 36, 44, 12},
    {IdcEarthImpact, ControlKind::Edit, "", kStyleRight, 266, 36, 40, 12},
    {-1, ControlKind::GroupBox, "上載荷重(&L)", 0, 212, 58, 200, 60},
    {-1, ControlKind::Label, "雪荷重 Ｑs", 0, 220, 72, 50, 12},
    {IdcEarthSnow, ControlKind::Edit, "", kStyleRight, 274, 72, 50, 12},
    {IdcEarthUnitFirst, ControlKind::Label, "kN/m^2", 0, 328, 71, 40, 13},
    {-1, ControlKind::Label, "群集荷重 Ｑq", 0, 220, 86, 52, 12},
    {IdcEarthCrowd, ControlKind::Edit, "", kStyleRight, 274, 86, 50, 12},
    {IdcEarthUnitFirst + 1, ControlKind::Label, "kN/m^2", 0, 328, 85, 40, 13},
    {-1, ControlKind::Label, "その他 Ｑx", 0, 220, 100, 50, 12},
    {IdcEarthOther, ControlKind::Edit, "", kStyleRight, 274, 100, 50, 12},
    {IdcEarthUnitFirst + 2, ControlKind::Label, "kN/m^2", 0, 328, 99, 40, 13},
    {IdcEarthPicture, ControlKind::Picture, "", kStyleBorder, 212, 122, 200, 86},
    {IdcEarthPrev, ControlKind::PushButton, "前(&<)", 0, 212, 214, 46, 14},
    {IdcEarthNext, ControlKind::PushButton, "次(&>)", 0, 262, 214, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 316, 214, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 366, 214, 46, 14},
};

constexpr DialogTemplate kEarthPressureTemplate = {"土圧条件", 419, 246, "ＭＳ Ｐゴシック", 9, 0, kEarthPressureControls};

}  // namespace

// Bounds the cell count to 1..3 before adding 150: 0 or a negative count gives 151, 2 gives 152, 5
// gives 153.
int EarthPressurePictureId(int cells) { return 150 + (cells < 1 ? 1 : cells > 3 ? 3 : cells); }

// Both arrays list the fourteen reals in the same order so DoublesDiffer compares them pair by
// pair. Ka is included, so a changed Phi also counts through the Ka that ReadControls derives from
// it.
bool EarthPressureDiffers(const EarthPressureRecord& a, const EarthPressureRecord& b) {
  const double ra[] = {a.PavementThick, a.FillThick, a.CoverDepth, a.VertCoef, a.Impact,
                       a.Surcharge[0], a.Surcharge[1], a.Surcharge[2], a.Ko[0], a.Ko[1], a.Ko[2], a.Ko[3],
                       a.Phi, a.Ka};
  const double rb[] = {b.PavementThick, b.FillThick, b.CoverDepth, b.VertCoef, b.Impact,
                       b.Surcharge[0], b.Surcharge[1], b.Surcharge[2], b.Ko[0], b.Ko[1], b.Ko[2], b.Ko[3],
                       b.Phi, b.Ka};
  return DoublesDiffer(ra, rb, static_cast<int>(std::size(ra))) || a.VertCoefMethod != b.VertCoefMethod ||
         a.ImpactMethod != b.ImpactMethod;
}

// No reset id is passed, only Prev and Next. The unit system, design standard and support type are
// read once here, so the whole dialog uses the values current when it was built.
CEarthPressureDlg::CEarthPressureDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kEarthPressureTemplate, host, {IdcEarthPrev, IdcEarthNext, 0}),
      units_(GetUnitSystem()),
      standard_(GetDesignStandard(0)),
      support_(GetSupportType()) {}

// Back leads to whichever support dialog matches the support type captured at construction, while
// Next always leads to the allowable stresses.
int CEarthPressureDlg::PrevCommand() { return boxcmd::SupportDialogCommand(support_); }
int CEarthPressureDlg::NextCommand() { return boxcmd::kAllowStress; }

void CEarthPressureDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  // Index 0 follows the guideline and index 1 is direct input. ShowValues and ReadControls map the
  // method flags onto exactly these two indices.
  AttachCombo(IdcEarthAlphaMethod, {"指針に準拠", "直接入力"}, LoadStr(61573));
  AttachCombo(IdcEarthImpactMethod, {"指針に準拠", "直接入力"}, LoadStr(61573));
  // Each hint is formatted with the same bounds that ShowValues passes to SetDouble for that edit,
  // so the range shown matches the range the edit takes.
  SetHint(IdcEarthPavement, FormatString(61562, 0.0, kThickMax));
  SetHint(IdcEarthFill, FormatString(61563, 0.0, kThickMax));
  SetHint(IdcEarthAlpha, FormatString(61564, limits::kVertCoef.lo[0], limits::kVertCoef.hi[0]));
  SetHint(IdcEarthKol1, FormatString(61565, limits::kKo.lo[0], limits::kKo.hi[0]));
  SetHint(IdcEarthKol2, FormatString(61566, limits::kKo.lo[0], limits::kKo.hi[0]));
  SetHint(IdcEarthKor1, FormatString(61567, limits::kKo.lo[0], limits::kKo.hi[0]));
  SetHint(IdcEarthKor2, FormatString(61568, limits::kKo.lo[0], limits::kKo.hi[0]));
  SetHint(IdcEarthImpact, FormatString(61569, limits::kImpact.lo[0], limits::kImpact.hi[0]));
  SetHint(IdcEarthSnow, FormatString(61570, 0.0, SurchargeMax()));
  SetHint(IdcEarthCrowd, FormatString(61571, 0.0, SurchargeMax()));
  SetHint(IdcEarthOther, FormatString(61572, 0.0, SurchargeMax()));
  // The φ hint is formatted locally rather than from the string table; snprintf truncates it if it
  // exceeds the 96-byte buffer.
  char phi[96];
  std::snprintf(phi, sizeof phi, "土のせん断抵抗角を %3.1lf～%5.1lf の範囲で入力してください。", limits::kPhi.lo[0],
                limits::kPhi.hi[0]);
  SetHint(IdcEarthPhi, phi);
  // ShowValues only writes controls and leaves m_data as it is, so the snapshot taken next equals
  // the record the caller supplied, and SaveAndClose compares against it.
  ShowValues();
  m_dataAtInit = m_data;
  picture_.Attach(*this, IdcEarthPicture);
  picture_.LoadMetafile("METAFILE", EarthPressurePictureId(GetCellCount()));
  SetFocusItem(IdcEarthPavement);
}

void CEarthPressureDlg::ShowValues() {
  // With unit system 1 the unit labels take string 61538, with any other system "kN/m^2".
  for (int i = 0; i < 3; ++i) SetFormula(IdcEarthUnitFirst + i, units_ == 1 ? LoadStr(61538).c_str() : "kN/m^2");
  const bool nexco = standard_ == StandardNexco;
  Dialog::EnableItem(IdcEarthCase2Label, nexco);
  Dialog::EnableItem(IdcEarthKol2, nexco);
  Dialog::EnableItem(IdcEarthKor2, nexco);
  // The cover edit shows the stored CoverDepth here; it is recomputed from pavement and fill only
  // by ShowCover.
  NumEdit(IdcEarthPavement).SetDouble(m_data.PavementThick, "%6.3lf", 0.0, kThickMax);
  NumEdit(IdcEarthFill).SetDouble(m_data.FillThick, "%6.3lf", 0.0, kThickMax);
  NumEdit(IdcEarthCover).SetDouble(m_data.CoverDepth, "%6.3lf", 0.0, kThickMax);
  NumEdit(IdcEarthAlpha).SetDouble(m_data.VertCoef, "%5.3lf", limits::kVertCoef.lo[0], limits::kVertCoef.hi[0]);
  NumEdit(IdcEarthImpact).SetDouble(m_data.Impact, "%5.3lf", limits::kImpact.lo[0], limits::kImpact.hi[0]);
  // The surcharge edits use a field one character wider outside unit system 1.
  const char* surchargeFormat = units_ == 1 ? "%6.3lf" : "%7.3lf";
  NumEdit(IdcEarthSnow).SetDouble(m_data.Surcharge[0], surchargeFormat, 0.0, SurchargeMax());
  NumEdit(IdcEarthCrowd).SetDouble(m_data.Surcharge[1], surchargeFormat, 0.0, SurchargeMax());
  NumEdit(IdcEarthOther).SetDouble(m_data.Surcharge[2], surchargeFormat, 0.0, SurchargeMax());
  NumEdit(IdcEarthKol1).SetDouble(m_data.Ko[0], "%4.2lf", limits::kKo.lo[0], limits::kKo.hi[0]);
  NumEdit(IdcEarthKor1).SetDouble(m_data.Ko[1], "%4.2lf", limits::kKo.lo[0], limits::kKo.hi[0]);
  NumEdit(IdcEarthKol2).SetDouble(m_data.Ko[2], "%4.2lf", limits::kKo.lo[0], limits::kKo.hi[0]);
  NumEdit(IdcEarthKor2).SetDouble(m_data.Ko[3], "%4.2lf", limits::kKo.lo[0], limits::kKo.hi[0]);
  NumEdit(IdcEarthPhi).SetDouble(m_data.Phi, "%5.1lf", limits::kPhi.lo[0], limits::kPhi.hi[0]);
  // Any nonzero method selects direct input, so a stored 2 is shown as index 1 and saved back as
  // 1.
  SetCurrentItem(IdcEarthAlphaMethod, m_data.VertCoefMethod != 0 ? 1 : 0);
  SetCurrentItem(IdcEarthImpactMethod, m_data.ImpactMethod != 0 ? 1 : 0);
  // Runs after both combos are set so that the enabled edits match the selections just made.
  EnableMethodEdits();
}

void CEarthPressureDlg::EnableMethodEdits() {
  Dialog::EnableItem(IdcEarthAlpha, CurrentItem(IdcEarthAlphaMethod) == 1);
  Dialog::EnableItem(IdcEarthImpact, CurrentItem(IdcEarthImpactMethod) == 1);
}

void CEarthPressureDlg::ShowCover() {
  // Sums the values currently in the edits, e.g. pavement 0.050 and fill 1.200 put 1.250 in the
  // read-only cover edit.
  NumEdit(IdcEarthCover).SetDoubleValue(NumEdit(IdcEarthPavement).GetDouble() + NumEdit(IdcEarthFill).GetDouble());
}

void CEarthPressureDlg::OnCommand(int id, int code) {
  // A selection change in either method combo only updates which edits are enabled. Every other
  // command goes to the base dialog.
  if (code == kNotifySelChange && (id == IdcEarthAlphaMethod || id == IdcEarthImpactMethod)) {
    EnableMethodEdits();
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

std::intptr_t CEarthPressureDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // wParam carries the id of the edit being left, so only the pavement and fill edits trigger the
  // cover update.
  if (msg == UM_EDITLEAVE && (static_cast<int>(wParam) == IdcEarthPavement || static_cast<int>(wParam) == IdcEarthFill)) {
    ShowCover();
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

void CEarthPressureDlg::ReadControls() {
  // The method flags are read first because they decide whether VertCoef and Impact are read.
  // Under the guideline method the record keeps its previous coefficient.
  m_data.VertCoefMethod = CurrentItem(IdcEarthAlphaMethod) == 1 ? 1 : 0;
  m_data.ImpactMethod = CurrentItem(IdcEarthImpactMethod) == 1 ? 1 : 0;
  m_data.PavementThick = NumEdit(IdcEarthPavement).GetDouble();
  m_data.FillThick = NumEdit(IdcEarthFill).GetDouble();
  m_data.CoverDepth = NumEdit(IdcEarthCover).GetDouble();
  if (m_data.VertCoefMethod == 1) m_data.VertCoef = NumEdit(IdcEarthAlpha).GetDouble();
  if (m_data.ImpactMethod == 1) m_data.Impact = NumEdit(IdcEarthImpact).GetDouble();
  m_data.Ko[0] = NumEdit(IdcEarthKol1).GetDouble();
  m_data.Ko[1] = NumEdit(IdcEarthKor1).GetDouble();
  m_data.Ko[2] = NumEdit(IdcEarthKol2).GetDouble();
  m_data.Ko[3] = NumEdit(IdcEarthKor2).GetDouble();
  m_data.Surcharge[0] = NumEdit(IdcEarthSnow).GetDouble();
  m_data.Surcharge[1] = NumEdit(IdcEarthCrowd).GetDouble();
  m_data.Surcharge[2] = NumEdit(IdcEarthOther).GetDouble();
  m_data.Phi = NumEdit(IdcEarthPhi).GetDouble();
  // Ka = tan²(45° − φ/2) is derived before validation and stored with the record, e.g. φ = 30
  // gives tan²30° ≈ 0.333.
  const double t = std::tan((45.0 - m_data.Phi / 2.0) * M_PI / 180.0);
  m_data.Ka = t * t;
}

// Relies on the method flags that ReadControls stored in m_data. The && chain stops at the first
// refused edit, in screen order. Alpha and impact are checked only under direct input, and the
// case-2 coefficients only for NEXCO.
int CEarthPressureDlg::ValidateInput() {
  const bool nexco = standard_ == StandardNexco;
  return ValidateEdit(IdcEarthPavement, "舗装厚") && ValidateEdit(IdcEarthFill, "盛土厚") &&
         ValidateEdit(IdcEarthCover, "土かぶり厚", IdcEarthFill) &&
         (m_data.VertCoefMethod != 1 || ValidateEdit(IdcEarthAlpha, "鉛直土圧係数")) &&
         ValidateEdit(IdcEarthKol1, "水平土圧係数ｹｰｽ１（左）") && ValidateEdit(IdcEarthKor1, "水平土圧係数ｹｰｽ１（右）") &&
         (!nexco || (ValidateEdit(IdcEarthKol2, "水平土圧係数ｹｰｽ２（左）") &&
                     ValidateEdit(IdcEarthKor2, "水平土圧係数ｹｰｽ２（右）"))) &&
         (m_data.ImpactMethod != 1 || ValidateEdit(IdcEarthImpact, "衝撃係数")) &&
         ValidateEdit(IdcEarthSnow, "雪荷重") && ValidateEdit(IdcEarthCrowd, "群集荷重") &&
         ValidateEdit(IdcEarthOther, "その他の荷重") && ValidateEdit(IdcEarthPhi, "土のせん断抵抗角");
}

int CEarthPressureDlg::SaveAndClose(int endCode) {
  // The cover is recomputed before reading, so it is pavement plus fill even when focus never left
  // the last thickness edited.
  ShowCover();
  ReadControls();
  // Returning 0 keeps the dialog open after a refused value.
  if (!ValidateInput()) return 0;
  // Cleared on every attempt. The question is asked only when approach slabs are on and at least
  // one is designed; answering yes only sets the flag, and the copy itself is not made here.
  m_copySurcharge = 0;
  if (DesignCond.ApproachSlabOn == 1 && (ApproachSlab[0].DesignSlab == 1 || ApproachSlab[1].DesignSlab == 1) &&
      Ask("上載荷重の合計を踏掛版の設計に使用する上載荷重にコピーしますか？　", "上載荷重コピー",
          kBoxIconQuestion | kBoxYesNo) == kAnswerYes) {
    m_copySurcharge = 1;
    // The total, e.g. 1.0 + 3.5 + 0.0 = 4.5, is compared with each slab's surcharge. If either
    // slab's value is not equal within tolerance, the results are invalidated.
    const double total = m_data.Surcharge[0] + m_data.Surcharge[1] + m_data.Surcharge[2];
    // The approach slabs are part of the box results.
    if (CompareTol(total, ApproachSlab[0].Surcharge) != 0 || CompareTol(total, ApproachSlab[1].Surcharge) != 0)
      InvalidateBox(BoxChangeResults);
  }
  // This check runs even when the copy already invalidated the results, so a second InvalidateBox
  // call is possible.
  if (EarthPressureDiffers(m_data, m_dataAtInit)) InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
