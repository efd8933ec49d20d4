/*
 * Holds the two water-level dialogs. COuterWaterDlg edits a single level between 0 and its limit
 * and shows a picture chosen by the cell count. CInnerWaterDlg edits three named cases, each with
 * a height per cell, and enables only the columns of the box's cells. Heights of cells past that
 * count are neither shown nor read. Both dialogs keep the opener's values in m_dataAtInit and
 * compare them on OK: a changed level invalidates the results, while a changed name only marks the
 * document modified.
 */
#include "dialogs/box/WaterLevelDlg.h"

#include <cstring>

#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/LoadDialogCommands.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/core/Encoding.h"

namespace vek {

namespace {

constexpr ControlTemplate kOuterControls[] = {
    {-1, ControlKind::GroupBox, "外水位(&W)", 0, 7, 4, 124, 32},
    {-1, ControlKind::Label, "ＷＨ", 0, 15, 17, 24, 12},
    {IdcOuterWater, ControlKind::Edit, "", kStyleRight, 42, 17, 56, 12},
    {-1, ControlKind::Label, "m", 0, 102, 17, 14, 12},
    {IdcWaterPicture, ControlKind::Picture, "", kStyleBorder, 138, 7, 160, 100},
    {IdcOuterPrev, ControlKind::PushButton, "前(&<)", 0, 7, 114, 46, 14},
    {IdcOuterNext, ControlKind::PushButton, "次(&>)", 0, 57, 114, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 202, 114, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 252, 114, 46, 14},
};

constexpr DialogTemplate kOuterTemplate = {"外水位", 305, 146, "ＭＳ Ｐゴシック", 9, 0, kOuterControls};

// Names group on top, the heights as a table (cases down, cells across) below it.
constexpr int kRowY[3] = {92, 108, 124};
constexpr int kColX[3] = {45, 92, 139};
constexpr int kEditW = 34;

constexpr ControlTemplate kInnerControls[] = {
    {-1, ControlKind::GroupBox, "荷重名称(&N)", 0, 7, 4, 182, 62},
    {-1, ControlKind::Label, "ｹｰｽ１", 0, 15, 18, 28, 12},
    {IdcInnerNameFirst, ControlKind::Edit, "", 0, 45, 18, 136, 12},
    {-1, ControlKind::Label, "ｹｰｽ２", 0, 15, 34, 28, 12},
    {IdcInnerNameFirst + 1, ControlKind::Edit, "", 0, 45, 34, 136, 12},
    {-1, ControlKind::Label, "ｹｰｽ３", 0, 15, 50, 28, 12},
    {IdcInnerNameFirst + 2, ControlKind::Edit, "", 0, 45, 50, 136, 12},
    {-1, ControlKind::GroupBox, "内水位", 0, 7, 68, 182, 74},
    {IdcInnerLabel1, ControlKind::Label, "ＷＨ１", 0, kColX[0], 79, kEditW, 12},
    {IdcInnerLabel2, ControlKind::Label, "ＷＨ２", 0, kColX[1], 79, kEditW, 12},
    {IdcInnerLabel3, ControlKind::Label, "ＷＨ３", 0, kColX[2], 79, kEditW, 12},
    {-1, ControlKind::Label, "ｹｰｽ１", 0, 15, kRowY[0], 28, 12},
    {-1, ControlKind::Label, "ｹｰｽ２", 0, 15, kRowY[1], 28, 12},
    {-1, ControlKind::Label, "ｹｰｽ３", 0, 15, kRowY[2], 28, 12},
    {IdcInnerCell1, ControlKind::Edit, "", kStyleRight, kColX[0], kRowY[0], kEditW, 12},
    {-1, ControlKind::Label, "m", 0, kColX[0] + kEditW + 2, kRowY[0], 10, 12},
    {IdcInnerCell1 + 1, ControlKind::Edit, "", kStyleRight, kColX[0], kRowY[1], kEditW, 12},
    {-1, ControlKind::Label, "m", 0, kColX[0] + kEditW + 2, kRowY[1], 10, 12},
    {IdcInnerCell1 + 2, ControlKind::Edit, "", kStyleRight, kColX[0], kRowY[2], kEditW, 12},
    {-1, ControlKind::Label, "m", 0, kColX[0] + kEditW + 2, kRowY[2], 10, 12},
    {IdcInnerCell2, ControlKind::Edit, "", kStyleRight, kColX[1], kRowY[0], kEditW, 12},
    {IdcInnerUnit2, ControlKind::Label, "m", 0, kColX[1] + kEditW + 2, kRowY[0], 10, 12},
    {IdcInnerCell2 + 1, ControlKind::Edit, "", kStyleRight, kColX[1], kRowY[1], kEditW, 12},
    {IdcInnerUnit2 + 1, ControlKind::Label, "m", 0, kColX[1] + kEditW + 2, kRowY[1], 10, 12},
    {IdcInnerCell2 + 2, ControlKind::Edit, "", kStyleRight, kColX[1], kRowY[2], kEditW, 12},
    {IdcInnerUnit2 + 2, ControlKind::Label, "m", 0, kColX[1] + kEditW + 2, kRowY[2], 10, 12},
    {IdcInnerCell3, ControlKind::Edit, "", kStyleRight, kColX[2], kRowY[0], kEditW, 12},
    {IdcInnerUnit3, ControlKind::Label, "m", 0, kColX[2] + kEditW + 2, kRowY[0], 10, 12},
    {IdcInnerCell3 + 1, ControlKind::Edit, "", kStyleRight, kColX[2], kRowY[1], kEditW, 12},
    {IdcInnerUnit3 + 1, ControlKind::Label, "m", 0, kColX[2] + kEditW + 2, kRowY[1], 10, 12},
    {IdcInnerCell3 + 2, ControlKind::Edit, "", kStyleRight, kColX[2], kRowY[2], kEditW, 12},
    {IdcInnerUnit3 + 2, ControlKind::Label, "m", 0, kColX[2] + kEditW + 2, kRowY[2], 10, 12},
    {IdcWaterPicture, ControlKind::Picture, "", kStyleBorder, 196, 7, 160, 135},
    {IdcInnerReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 150, 46, 14},
    {IdcInnerPrev, ControlKind::PushButton, "前(&<)", 0, 160, 150, 46, 14},
    {IdcInnerNext, ControlKind::PushButton, "次(&>)", 0, 210, 150, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 260, 150, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 310, 150, 46, 14},
};

constexpr DialogTemplate kInnerTemplate = {"内水位", 363, 182, "ＭＳ Ｐゴシック", 9, 0, kInnerControls};

// The first edit id of each cell's column; the case index is added to it.
constexpr int kCellFirstId[3] = {IdcInnerCell1, IdcInnerCell2, IdcInnerCell3};

}  // namespace

// For example, case 3 (k = 2) in cell 2 (c = 1) gives 1087 + 2 = 1089. c must be 0..2, since it
// indexes kCellFirstId.
int InnerWaterEditId(int k, int c) { return kCellFirstId[c] + k; }

// ---- External water level ----------------------------------------------------------------

int OuterWaterPictureId(int cells) { return 129 + (cells < 1 ? 1 : cells > 3 ? 3 : cells); }

// No reset button: the third id is 0.
COuterWaterDlg::COuterWaterDlg(const BoxDialogHost& host) : CBoxInputDlg(kOuterTemplate, host, {IdcOuterPrev, IdcOuterNext, 0}) {}

int COuterWaterDlg::PrevCommand() { return boxcmd::kLoadCase; }
int COuterWaterDlg::NextCommand() { return boxcmd::kInnerWater; }

void COuterWaterDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  // The snapshot is taken before the edit is filled, straight from the value the opener set.
  m_dataAtInit = m_data;
  // The hint shows 0 up to Max(), so a limit at or below zero hints a range of 0 to 0.
  SetHint(IdcOuterWater, FormatString(62505, 0.0, Max()));
  ShowValues();
  picture_.Attach(*this, IdcWaterPicture);
  // The box of the project's cells: pictures 130, 131 and 132 for one, two and three cells.
  picture_.LoadMetafile("METAFILE", OuterWaterPictureId(GetCellCount()));
  SetFocusItem(IdcOuterWater);
}

void COuterWaterDlg::ShowValues() { NumEdit(IdcOuterWater).SetDouble(m_data, "%6.3lf", 0.0, Max()); }

int COuterWaterDlg::SaveAndClose(int endCode) {
  if (!ValidateEdit(IdcOuterWater, "外水位")) return 0;
  // The value is read only after the edit has passed validation.
  m_data = NumEdit(IdcOuterWater).GetDouble();
  // Compared with tolerance, so a difference within it leaves the results valid.
  if (CompareTol(m_data, m_dataAtInit) != 0) InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

// ---- Internal water levels ---------------------------------------------------------------

CInnerWaterDlg::CInnerWaterDlg(int cells, const BoxDialogHost& host)
    : CBoxInputDlg(kInnerTemplate, host, {IdcInnerPrev, IdcInnerNext, IdcInnerReset}),
      cells_(cells < 1 ? 1 : cells > 3 ? 3 : cells) {}

int CInnerWaterDlg::PrevCommand() { return boxcmd::kOuterWater; }
int CInnerWaterDlg::NextCommand() { return boxcmd::kLiveLoad; }

void CInnerWaterDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  m_dataAtInit = m_data;
  for (int k = 0; k < kInnerWaterCases; ++k) {
    names_[k].Attach(*this, IdcInnerNameFirst + k);
    // The name hint gives the case number and the bytes the title buffer holds, less its
    // terminator.
    SetHint(IdcInnerNameFirst + k, FormatString(61615, k + 1, kTitleSize - 1) + " ( 半角30文字以内であれば出力に反映される )");
    // Hints are set only for the cells of the box. Each cell has its own string, numbered on from
    // 61616.
    for (int c = 0; c < cells_; ++c) SetHint(InnerWaterEditId(k, c), FormatString(61616 + c, k + 1, 0.0, m_limit));
  }
  // With one cell, the single column is labeled without a number.
  if (cells_ == 1) SetItemText(IdcInnerLabel1, "ＷＨ");
  ShowValues();
  picture_.Attach(*this, IdcWaterPicture);
  // Pictures 161, 162 and 163 for one, two and three cells.
  picture_.LoadMetafile("METAFILE", 160 + cells_);
  SetFocusItem(IdcInnerNameFirst);
}

void CInnerWaterDlg::ShowValues() {
  // Ids 1086..1092 (the second cell's label, edits and units) need two cells, and ids 1093..1099
  // need three; the first column is never disabled here.
  for (int id = IdcInnerLabel2; id <= IdcInnerUnit3 + 2; ++id)
    if (HasItem(id)) Dialog::EnableItem(id, id < IdcInnerLabel3 ? cells_ >= 2 : cells_ >= 3);
  for (int k = 0; k < kInnerWaterCases; ++k) {
    for (int c = 0; c < cells_; ++c) NumEdit(InnerWaterEditId(k, c)).SetDouble(m_data.InnerWater[k][c], "%6.3lf", 0.0, m_limit);
    char name[kTitleSize];
    // The name is copied to a local buffer and terminated at its last byte, so a stored name that
    // fills kTitleSize is still shown as a string.
    std::memcpy(name, m_data.InnerName[k], kTitleSize);
    name[kTitleSize - 1] = '\0';
    names_[k].SetText(name, "%50s");
  }
}

void CInnerWaterDlg::ReadControls() {
  for (int k = 0; k < kInnerWaterCases; ++k) {
    for (int c = 0; c < cells_; ++c) m_data.InnerWater[k][c] = NumEdit(InnerWaterEditId(k, c)).GetDouble();
    // The whole buffer is cleared first so the bytes after the name are zero; SaveAndClose's byte
    // comparison then sees only real changes. CutToBytes keeps the text within kTitleSize-1 bytes,
    // leaving room for the terminator.
    std::memset(m_data.InnerName[k], 0, kTitleSize);
    CopyToBuffer(m_data.InnerName[k], kTitleSize, CutToBytes(names_[k].GetText(), kTitleSize - 1));
  }
}

int CInnerWaterDlg::ValidateInput() {
  std::string message, field;
  // Returns 0 when every value passes. Otherwise it returns the id of the control to blame,
  // together with the message and field name for the warning.
  const int id = CheckWaterLevels(m_data, message, field, 1);
  if (id == 0) return 1;
  Warn(message, field, id);
  return 0;
}

void CInnerWaterDlg::OnReset() {
  ReadControls();
  m_dataBeforeReset = m_data;
  InitWaterLevel(m_data, 0);
  for (int k = 0; k < kInnerWaterCases; ++k) {
    for (int c = 0; c < cells_; ++c)
      if (CompareTol(m_data.InnerWater[k][c], m_dataBeforeReset.InnerWater[k][c]) != 0)
        NumEdit(InnerWaterEditId(k, c)).SetDoubleValue(m_data.InnerWater[k][c]);
    // A name that the defaults would change is emptied in the edit rather than filled with the
    // default text.
    if (std::strcmp(m_data.InnerName[k], m_dataBeforeReset.InnerName[k]) != 0) names_[k].SetTextValue("");
  }
}

int CInnerWaterDlg::SaveAndClose(int endCode) {
  // ReadControls runs first so that CheckWaterLevels sees the edited values.
  ReadControls();
  if (!ValidateInput()) return 0;
  // A renamed case only marks the document modified; changed heights invalidate the box results.
  if (std::memcmp(m_data.InnerName, m_dataAtInit.InnerName, sizeof m_data.InnerName) != 0) MarkModified();
  if (std::memcmp(m_data.InnerWater, m_dataAtInit.InnerWater, sizeof m_data.InnerWater) != 0) InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

}  // namespace vek
