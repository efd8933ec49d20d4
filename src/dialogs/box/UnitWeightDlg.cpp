/*
 * Edits five material unit weights, each in its own edit with a unit label and a range that
 * depends on the project's unit system. UnitWeightRange supplies the bounds both for the hints and
 * for the edits that hold the values. The opener fills m_data. On OK, the snapshot in m_dataAtInit
 * decides which changes invalidate the box, and how.
 */
#include "dialogs/box/UnitWeightDlg.h"

#include "dialogs/box/BoxCommands.h"
#include "model/InputLimits.h"
#include "model/DocumentCore.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// Field names for the warnings, in the order of the edits 1501..1505.
const char* const kCaptions[] = {"舗装部", "土(地下水位以上)", "土(地下水位以下)", "鉄筋ｺﾝｸﾘｰﾄ", "水"};

constexpr ControlTemplate kUnitWeightControls[] = {
    {-1, ControlKind::GroupBox, "単位重量", 0, 7, 4, 188, 97},
    {-1, ControlKind::Label, "舗装", 0, 15, 18, 74, 12},
    {IdcWeightFirst, ControlKind::Edit, "", kStyleRight, 92, 18, 50, 12},
    {IdcWeightUnitFirst, ControlKind::Label, "kN/m^3", 0, 147, 17, 40, 13},
    {-1, ControlKind::Label, "土(地下水位以上)", 0, 15, 34, 74, 12},
    {IdcWeightFirst + 1, ControlKind::Edit, "", kStyleRight, 92, 34, 50, 12},
    {IdcWeightUnitFirst + 1, ControlKind::Label, "kN/m^3", 0, 147, 33, 40, 13},
    {-1, ControlKind::Label, "土(地下水位以下)", 0, 15, 50, 74, 12},
    {IdcWeightFirst + 2, ControlKind::Edit, "", kStyleRight, 92, 50, 50, 12},
    {IdcWeightUnitFirst + 2, ControlKind::Label, "kN/m^3", 0, 147, 49, 40, 13},
    {-1, ControlKind::Label, "鉄筋ｺﾝｸﾘｰﾄ", 0, 15, 66, 74, 12},
    {IdcWeightFirst + 3, ControlKind::Edit, "", kStyleRight, 92, 66, 50, 12},
    {IdcWeightUnitFirst + 3, ControlKind::Label, "kN/m^3", 0, 147, 65, 40, 13},
    {-1, ControlKind::Label, "水", 0, 15, 82, 74, 12},
    {IdcWeightFirst + 4, ControlKind::Edit, "", kStyleRight, 92, 82, 50, 12},
    {IdcWeightUnitFirst + 4, ControlKind::Label, "kN/m^3", 0, 147, 81, 40, 13},
    {IdcWeightReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 201, 8, 48, 14},
    {IdcWeightPrev, ControlKind::PushButton, "前(&<)", 0, 7, 108, 44, 14},
    {IdcWeightNext, ControlKind::PushButton, "次(&>)", 0, 55, 108, 44, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 149, 108, 48, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 201, 108, 48, 14},
};

constexpr DialogTemplate kUnitWeightTemplate = {"材料の単位重量", 256, 140, "ＭＳ Ｐゴシック", 9, 0, kUnitWeightControls};

}  // namespace

void UnitWeightRange(int i, int unitSystem, double& min, double& max) {
  // i indexes kUnitWeight directly, so it must be 0..4.
  min = limits::kUnitWeight[i].Lo(unitSystem);
  max = limits::kUnitWeight[i].Hi(unitSystem);
}

CUnitWeightDlg::CUnitWeightDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kUnitWeightTemplate, host, {IdcWeightPrev, IdcWeightNext, IdcWeightReset}), units_(GetUnitSystem()) {}

int CUnitWeightDlg::PrevCommand() { return boxcmd::kAllowStress; }
int CUnitWeightDlg::NextCommand() { return boxcmd::kRebarArrange; }

void CUnitWeightDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  for (int i = 0; i < 5; ++i) {
    double min, max;
    UnitWeightRange(i, units_, min, max);
    // Each weight has its own hint string, numbered on from 61581.
    SetHint(IdcWeightFirst + i, FormatString(61581 + i, min, max));
  }
  ShowValues();
  m_dataAtInit = m_data;
  SetFocusItem(IdcWeightFirst);
}

void CUnitWeightDlg::ShowValues() {
  for (int i = 0; i < 5; ++i) {
    // Unit system 1 shows a unit label from the string table; any other shows kN/m^3.
    SetFormula(IdcWeightUnitFirst + i, units_ == 1 ? LoadStr(61542).c_str() : "kN/m^3");
    double min, max;
    UnitWeightRange(i, units_, min, max);
    NumEdit(IdcWeightFirst + i).SetDouble(m_data.Gamma[i], "%5.2lf", min, max);
  }
}

void CUnitWeightDlg::ReadControls() {
  for (int i = 0; i < 5; ++i) m_data.Gamma[i] = NumEdit(IdcWeightFirst + i).GetDouble();
}

int CUnitWeightDlg::ValidateInput() {
  for (int i = 0; i < 5; ++i)
    if (!ValidateEdit(IdcWeightFirst + i, kCaptions[i])) return 0;
  return 1;
}

void CUnitWeightDlg::OnReset() {
  ReadControls();
  m_dataBeforeReset = m_data;
  InitMatUnitWeight(m_data);
  for (int i = 0; i < 5; ++i)
    if (CompareTol(m_data.Gamma[i], m_dataBeforeReset.Gamma[i]) != 0)
      NumEdit(IdcWeightFirst + i).SetDoubleValue(m_data.Gamma[i]);
}

int CUnitWeightDlg::SaveAndClose(int endCode) {
  // Validation runs on the edits before their values are read into m_data; a refused value leaves
  // m_data untouched.
  if (!ValidateInput()) return 0;
  ReadControls();
  for (int i = 0; i < 5; ++i)
    if (CompareTol(m_data.Gamma[i], m_dataAtInit.Gamma[i]) != 0)
      InvalidateBox(i == 1 ? BoxChangeWithLongitudinal : BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
