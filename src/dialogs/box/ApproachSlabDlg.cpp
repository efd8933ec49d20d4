/*
 * Edits the left and right ApproachSlabRecord through a shape grid, a condition grid and two
 * allowable-stress edits shared by both sides. work_ holds each side's working copy: ShowValues
 * fills the controls from it, and ReadControls parses the grid text back into it and copies the
 * edited fields into m_data. EnableSide locks and greys a side's columns when its presence cell
 * reads なし. Copy, reset and scaling act on work_ and the grids. Saving reads, validates each
 * present side and compares m_data with the reference read back at start to decide whether results
 * are invalidated.
 */
#include "dialogs/box/ApproachSlabDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/ScalingDlg.h"
#include "model/DesignCond.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// Background of a locked column.
constexpr GridColor kButtonFace = GridRgb(240, 240, 240);
// Background of an editable column.
constexpr GridColor kWindow = GridRgb(255, 255, 255);
// The text of a side without a slab: its values are not used, so they read as switched off
// (never red for a value outside its range).
constexpr GridColor kUnusedText = GridRgb(128, 128, 128);

// The shape grid and the picture on top, the design conditions and the allowable stresses
// below, the buttons along the bottom.
constexpr ControlTemplate kApproachSlabControls[] = {
    {-1, ControlKind::GroupBox, "断面寸法", 0, 7, 4, 200, 98},
    {IdcSlabShapeGrid, ControlKind::Frame, "", kStyleBorder, 14, 16, 168, 80},
    {IdcSlabPicture, ControlKind::Picture, "", kStyleBorder, 214, 8, 170, 102},
    {IdcSlabLabelL0, ControlKind::Label, "L0", kStyleHidden, 300, 12, 14, 11},
    {IdcSlabLabelL0 + 1, ControlKind::Label, "b", kStyleHidden, 342, 91, 14, 11},
    {IdcSlabLabelL0 + 2, ControlKind::Label, "h1", kStyleHidden, 225, 36, 14, 11},
    {IdcSlabLabelL0 + 3, ControlKind::Label, "h2", kStyleHidden, 310, 51, 14, 11},
    {IdcSlabLabelL0 + 4, ControlKind::Label, "h3", kStyleHidden, 310, 66, 14, 11},
    {IdcSlabCopyRight, ControlKind::PushButton, "ｺﾋﾟｰ右->左", 0, 214, 116, 60, 14},
    {IdcSlabCopyLeft, ControlKind::PushButton, "ｺﾋﾟｰ左->右", 0, 278, 116, 60, 14},
    {-1, ControlKind::GroupBox, "設計条件", 0, 7, 106, 200, 112},
    {IdcSlabCondGrid, ControlKind::Frame, "", kStyleBorder, 14, 118, 176, 94},
    {-1, ControlKind::GroupBox, "許容応力度", 0, 214, 136, 170, 82},
    {-1, ControlKind::Label, "ｺﾝｸﾘｰﾄ許容曲げ圧縮応力度", 0, 222, 149, 150, 11},
    {-1, ControlKind::Label, "σca", 0, 230, 163, 24, 12},
    {IdcSlabSigCa, ControlKind::Edit, "", kStyleRight, 258, 162, 50, 12},
    {IdcSlabSigCaUnit, ControlKind::Label, "N/mm^2", 0, 312, 163, 40, 12},
    {-1, ControlKind::Label, "鉄筋許容引張応力度", 0, 222, 182, 150, 11},
    {-1, ControlKind::Label, "σsa", 0, 230, 196, 24, 12},
    {IdcSlabSigSa, ControlKind::Edit, "", kStyleRight, 258, 195, 50, 12},
    {IdcSlabSigSaUnit, ControlKind::Label, "N/mm^2", 0, 312, 196, 40, 12},
    {IdcSlabReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 226, 44, 14},
    {IdcSlabScaling, ControlKind::PushButton, "ｽｹｰﾘﾝｸﾞ(&S)", 0, 55, 226, 54, 14},
    {IdcSlabPrev, ControlKind::PushButton, "前(&<)", 0, 164, 226, 52, 14},
    {IdcSlabNext, ControlKind::PushButton, "次(&>)", 0, 220, 226, 52, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 276, 226, 52, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 332, 226, 52, 14},
};

// Title, 391 by 260 dialog units, font face and point size 9, then the control table.
constexpr DialogTemplate kApproachSlabTemplate = {"踏掛版", 391, 260, "ＭＳ Ｐゴシック", 9, 0, kApproachSlabControls};

// Lower bounds of the five shape rows in metres; only the two seat heights may be 0.
constexpr double kShapeMin[5] = {0.1, 0.1, 0.1, 0.0, 0.0};
// Upper bound shared by all five shape rows.
constexpr double kShapeMax = 99.0;
// Indexed like ShapeField, so entry i names shape row i+2.
const char* const kShapeNames[5] = {"踏掛版長さ", "受台長さ", "踏掛版厚さ", "受台高さ１", "受台高さ２"};
const char* const kShapeSymbols[5] = {"Lo", "b", "h1", "h2", "h3"};

// Edit and hint bounds by unit system: unit system 1 gets the conventional values, for example σca
// 10 to 400 against 1 to 40.
double SigCaMin(int units) { return units == 1 ? 10.0 : 1.0; }
double SigCaMax(int units) { return units == 1 ? 400.0 : 40.0; }
double SigSaMin(int units) { return units == 1 ? 10.0 : 1.0; }
double SigSaMax(int units) { return units == 1 ? 9000.0 : 900.0; }
// Upper bound of the surcharge row: 20 for unit system 1, 200 otherwise.
double SurchargeMax(int units) { return units == 1 ? 20.0 : 200.0; }

// Pointer to shape field i of a record; i must lie in 0..4.
double* ShapeField(ApproachSlabRecord& rec, int i) {
  double* fields[5] = {&rec.L0, &rec.SeatLen, &rec.SlabThick, &rec.SeatH1, &rec.SeatH2};
  return fields[i];
}

}  // namespace

// rigid_ is 1 only when the flag is exactly 1; both values stay fixed for the dialog's life.
CApproachSlabDlg::CApproachSlabDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kApproachSlabTemplate, host, {IdcSlabPrev, IdcSlabNext, IdcSlabReset}),
      units_(GetUnitSystem()),
      rigid_(GetRigidZoneFlag() == 1 ? 1 : 0) {}

// Both grids are released before the remaining members.
CApproachSlabDlg::~CApproachSlabDlg() {
  shape_.reset();
  cond_.reset();
}

int CApproachSlabDlg::PrevCommand() { return boxcmd::kDimBox; }
// A designed slab needs its bars before the box can be calculated: they come next.
int CApproachSlabDlg::NextCommand() {
  return boxcmd::SlabBarsFollow(m_data) ? boxcmd::kSlabRebar : boxcmd::SupportDialogCommand(GetSupportType());
}

void CApproachSlabDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  // With rigid zones the moment acts at the member axis on both sides.
  if (rigid_)
    for (ApproachSlabRecord& rec : m_data) rec.MomentAt = 0;
  // Working copies; the controls are filled from these, not from m_data.
  for (int s = 0; s < kApproachSlabSides; ++s) work_[s] = m_data[s];
  AttachButton(IdcSlabScaling, LoadStr(61552));
  AttachButton(IdcSlabCopyRight, "");
  AttachButton(IdcSlabCopyLeft, "");
  // Five consecutive label ids, one per shape row.
  labels_.Attach(*this, IdcSlabLabelL0, 5);
  // Each grid is built before FitGridToExtent sizes its frame to it.
  BuildShapeGrid();
  FitGridToExtent(*this, IdcSlabShapeGrid, *shape_);
  picture_.Attach(*this, IdcSlabPicture);
  picture_.LoadMetafile("METAFILE", 199);
  BuildCondGrid();
  FitGridToExtent(*this, IdcSlabCondGrid, *cond_);
  // Hints show each edit's bounds for the current unit system.
  SetHint(IdcSlabSigCa, FormatString(61574, SigCaMin(units_), SigCaMax(units_)));
  SetHint(IdcSlabSigSa, FormatString(61579, SigSaMin(units_), SigSaMax(units_)));
  const char* unit = units_ == 1 ? "kgf/cm^2" : "N/mm^2";
  SetFormula(IdcSlabSigCaUnit, unit);
  SetFormula(IdcSlabSigSaUnit, unit);
  ShowValues();
  // From here on, a presence change in the shape grid re-enables its column.
  started_ = true;
  // What the controls give back when nothing is touched is the reference for changes: the
  // forced moment position and the rounding of the shown values are no change of the user's.
  ReadControls();
  for (int s = 0; s < kApproachSlabSides; ++s) m_dataAtInit[s] = m_data[s];
  // Start on the left presence cell.
  SelectCell(*shape_, IdcSlabShapeGrid, kSlabShapeCol[0], 1);
}

void CApproachSlabDlg::BuildShapeGrid() {
  shape_ = std::make_unique<CCellGridEx>();
  shape_->Model().EnableRowLimits(1);
  // Five columns and seven rows: the header, presence, then the five shape values.
  shape_->CreateFromItem(*this, IdcSlabShapeGrid, 5, 7, 3, 1);
  CellGridModel& m = shape_->Model();
  // Column-width unit is half the font height plus one. A font height of 12 gives 7 and a first
  // column of 77.
  const int unit = m.GetFontHeight() / 2 + 1;
  const int widths[5] = {11, 5, 5, 8, 8};
  for (int c = 0; c < 5; ++c) m.SetColWidth(c, widths[c] * unit);
  for (int r = 0; r < 7; ++r) m.SetRowHeight(r, m.GetFontHeight() + 3);
  // List height of two rows, one per item.
  presentList_ = m.AddList("あり\nなし", (m.GetFontHeight() + 3) * 2);
  const char* headers[5] = {"項目", "記号", "単位", "左側", "右側"};
  for (int c = 0; c < 5; ++c) {
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  m.SetCellText(0, 1, "踏掛版");
  m.SetCellText(1, 1, "---");
  m.SetCellText(2, 1, "---");
  for (int i = 0; i < 5; ++i) {
    m.SetCellText(0, i + 2, kShapeNames[i]);
    m.SetCellText(1, i + 2, kShapeSymbols[i]);
    m.SetCellText(2, i + 2, "m");
    // Per-row limits, which take effect because row limits are enabled above.
    m.SetRowLimits(i + 2, kShapeMin[i], kShapeMax);
  }
  for (int r = 1; r < 7; ++r)
    for (int c = 0; c < 3; ++c) m.SetCellAlign(c, r, kAlignCenter);
  // Only the two side columns get the presence list and the numeric format; the name, symbol and
  // unit columns hold fixed text.
  for (int s = 0; s < 2; ++s) {
    const int c = kSlabShapeCol[s];
    m.SetCellType(c, 1, kCellDropList, presentList_);
    m.SetCellAlign(c, 1, kAlignLeft);
    for (int i = 0; i < 5; ++i) {
      m.SetCellFormat(c, i + 2, "+6.3lf");
      m.SetCellAlign(c, i + 2, kAlignRight);
    }
  }
}

void CApproachSlabDlg::BuildCondGrid() {
  cond_ = std::make_unique<CCellGridEx>();
  cond_->Model().EnableRowLimits(1);
  // Three columns and nine rows: the header, six list rows, the impact factor and the surcharge.
  cond_->CreateFromItem(*this, IdcSlabCondGrid, 3, 9, 1, 1);
  CellGridModel& m = cond_->Model();
  const int unit = m.GetFontHeight() / 2 + 1;
  const int widths[3] = {17, 13, 13};
  for (int c = 0; c < 3; ++c) m.SetColWidth(c, widths[c] * unit);
  const int rowHeight = m.GetFontHeight() + 3;
  for (int r = 0; r < 9; ++r) m.SetRowHeight(r, rowHeight);
  yesNoList_ = m.AddList("する\nしない", rowHeight * 2);
  // With rigid zones the moment-position list offers only 軸線.
  momentList_ = rigid_ ? m.AddList("軸線", rowHeight) : m.AddList("受台天端\n軸線", rowHeight * 2);
  pressList_ = m.AddList("地表面\n踏掛版下面", rowHeight * 2);
  liveList_ = m.AddList("なし\nA活荷重\nB活荷重", rowHeight * 3);
  const char* headers[3] = {"項目", "左側", "右側"};
  for (int c = 0; c < 3; ++c) {
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  // Row 8's heading carries the surcharge unit. The string lives to the end of the function, past
  // the use of its c_str() below.
  const std::string surcharge = std::string("上載荷重") + (units_ == 1 ? "(tf/m^2)" : "(kN/m^2)");
  const char* items[8] = {"受台自重考慮", "ﾓｰﾒﾝﾄ載荷位置", "側圧作用開始位置", "踏掛版設計",
                          "踏掛版自重考慮", "活荷重", "衝撃係数", surcharge.c_str()};
  for (int r = 1; r <= 8; ++r) {
    m.SetCellText(0, r, items[r - 1]);
    m.SetCellAlign(0, r, kAlignCenter);
    for (int s = 0; s < 2; ++s) {
      const int c = kSlabCondCol[s];
      // Rows 7 and 8 hold numbers, right aligned, with a format one place wider for unit system 1.
      m.SetCellAlign(c, r, r >= 7 ? kAlignRight : kAlignLeft);
      if (r >= 7) m.SetCellFormat(c, r, units_ == 1 ? "+7.3lf" : "+6.3lf");
    }
  }
  // Impact factor from 0 to 1; surcharge from 0 to the unit system's maximum.
  m.SetRowLimits(7, 0.0, 1.0);
  m.SetRowLimits(8, 0.0, SurchargeMax(units_));
}

void CApproachSlabDlg::ShowValues() {
  CellGridModel& g1 = shape_->Model();
  CellGridModel& g2 = cond_->Model();
  for (int s = 0; s < 2; ++s) {
    const ApproachSlabRecord& w = work_[s];
    const int c1 = kSlabShapeCol[s];
    // Present equal to 1 shows あり and any other value なし; the condition lists below fall back to
    // their last case the same way.
    g1.SetCellText(c1, 1, w.Present == 1 ? "あり" : "なし");
    for (int i = 0; i < 5; ++i) g1.SetCellDouble(c1, i + 2, *ShapeField(work_[s], i));
    const int c2 = kSlabCondCol[s];
    g2.SetCellText(c2, 1, w.SeatWeight == 1 ? "する" : "しない");
    // With rigid zones the position reads 軸線 whatever MomentAt holds.
    g2.SetCellText(c2, 2, w.MomentAt == 1 && !rigid_ ? "受台天端" : "軸線");
    g2.SetCellText(c2, 3, w.SidePressFrom == 0 ? "地表面" : "踏掛版下面");
    g2.SetCellText(c2, 4, w.DesignSlab == 1 ? "する" : "しない");
    g2.SetCellText(c2, 5, w.SlabWeightOn == 1 ? "する" : "しない");
    g2.SetCellText(c2, 6, w.LiveKind == 1 ? "A活荷重" : w.LiveKind == 2 ? "B活荷重" : "なし");
    g2.SetCellDouble(c2, 7, w.Impact);
    g2.SetCellDouble(c2, 8, w.Surcharge);
  }
  // The edits show side 0's allowables; ReadControls writes the same value into both sides.
  NumEdit(IdcSlabSigCa).SetDouble(work_[0].SigCa, "%7.2lf", SigCaMin(units_), SigCaMax(units_));
  NumEdit(IdcSlabSigSa).SetDouble(work_[0].SigSa, "%6.1lf", SigSaMin(units_), SigSaMax(units_));
  // Each column's locks follow the presence text just written.
  for (int s = 0; s < 2; ++s) EnableSide(s);
}

void CApproachSlabDlg::EnableSide(int side) {
  CellGridModel& g1 = shape_->Model();
  CellGridModel& g2 = cond_->Model();
  const int c1 = kSlabShapeCol[side];
  const int c2 = kSlabCondCol[side];
  // Presence comes from the cell text, so an unsaved list choice takes effect at once.
  const bool present = g1.CellText(c1, 1) == "あり";
  const GridColor back = present ? kWindow : kButtonFace;
  // An edit cell takes its colour from its limits when painted; a locked one keeps this.
  const GridColor text1 = present ? g1.GetGridColor(kColorCellText) : kUnusedText;
  const GridColor text2 = present ? g2.GetGridColor(kColorCellText) : kUnusedText;
  // Only shape rows 2..6 are locked; row 1 stays a list so the side can be switched back on.
  for (int r = 2; r <= 6; ++r) {
    if (present)
      g1.SetCellType(c1, r, kCellEdit, 0);
    else
      g1.SetCellReadOnly(c1, r);
    g1.SetCellBkColor(c1, r, back);
    g1.SetCellTextColor(c1, r, text1);
  }
  // List of each condition row 1..6; rows 7 and 8 are edits.
  const int lists[6] = {yesNoList_, momentList_, pressList_, yesNoList_, yesNoList_, liveList_};
  for (int r = 1; r <= 8; ++r) {
    // Locked cells keep their text, and ReadControls reads them back like the others.
    if (!present)
      g2.SetCellReadOnly(c2, r);
    else if (r <= 6)
      g2.SetCellType(c2, r, kCellDropList, lists[r - 1]);
    else
      g2.SetCellType(c2, r, kCellEdit, 0);
    g2.SetCellBkColor(c2, r, back);
    g2.SetCellTextColor(c2, r, text2);
  }
  shape_->Refresh();
  cond_->Refresh();
}

void CApproachSlabDlg::ReadControls() {
  const CellGridController& k1 = shape_->Controller();
  const CellGridController& k2 = cond_->Controller();
  auto text = [](const CellGridController& k, int c, int r) {
    std::string t;
    k.GetCellText(c, r, t);
    return t;
  };
  const double sigCa = NumEdit(IdcSlabSigCa).GetDouble();
  const double sigSa = NumEdit(IdcSlabSigSa).GetDouble();
  for (int s = 0; s < 2; ++s) {
    ApproachSlabRecord& w = work_[s];
    const int c1 = kSlabShapeCol[s];
    w.Present = text(k1, c1, 1) == "あり" ? 1 : 0;
    // atof reads non-numeric text as 0.
    for (int i = 0; i < 5; ++i) *ShapeField(w, i) = std::atof(text(k1, c1, i + 2).c_str());
    const int c2 = kSlabCondCol[s];
    w.SeatWeight = text(k2, c2, 1) == "する" ? 1 : 0;
    w.MomentAt = text(k2, c2, 2) == "受台天端" ? 1 : 0;
    // Any text other than 地表面 counts as the second choice.
    w.SidePressFrom = text(k2, c2, 3) == "地表面" ? 0 : 1;
    w.DesignSlab = text(k2, c2, 4) == "する" ? 1 : 0;
    w.SlabWeightOn = text(k2, c2, 5) == "する" ? 1 : 0;
    const std::string live = text(k2, c2, 6);
    w.LiveKind = live == "A活荷重" ? 1 : live == "B活荷重" ? 2 : 0;
    w.Impact = std::atof(text(k2, c2, 7).c_str());
    w.Surcharge = std::atof(text(k2, c2, 8).c_str());
    // Both sides get the same allowables from the shared edits.
    w.SigCa = sigCa;
    w.SigSa = sigSa;
    // Only the edited fields go into the record: the live-load choices, the slab weight and
    // the slab's bars stay as they were.
    ApproachSlabRecord& d = m_data[s];
    d.Present = w.Present;
    for (int i = 0; i < 5; ++i) *ShapeField(d, i) = *ShapeField(w, i);
    d.SeatWeight = w.SeatWeight;
    d.MomentAt = w.MomentAt;
    d.SidePressFrom = w.SidePressFrom;
    d.DesignSlab = w.DesignSlab;
    d.SlabWeightOn = w.SlabWeightOn;
    d.LiveKind = w.LiveKind;
    d.Impact = w.Impact;
    d.Surcharge = w.Surcharge;
    d.SigCa = w.SigCa;
    d.SigSa = w.SigSa;
  }
}

void CApproachSlabDlg::SelectCell(CCellGridEx& grid, int id, int col, int row) {
  SetFocusItem(id);
  grid.Controller().GoToCell(col, row);
  grid.Refresh();
}

// Works on m_data, so ReadControls has to run first, as SaveAndClose and ShowScaling do.
int CApproachSlabDlg::ValidateInput() {
  // With the approach-slab flag at 1, input with neither side present is refused.
  if (GetApproachSlabFlag() == 1 && m_data[0].Present != 1 && m_data[1].Present != 1) {
    ShowMessageBox("左右どちらかの踏掛版を設置してください。", "", kBoxIconWarning, this);
    SelectCell(*shape_, IdcSlabShapeGrid, kSlabShapeCol[0], 1);
    return 0;
  }
  for (int s = 0; s < 2; ++s) {
    // Absent sides are not checked.
    if (m_data[s].Present != 1) continue;
    int item = 0;
    std::string message, caption;
    // A nonzero result names the refused item, which SelectItem maps to its cell or edit.
    if (CheckApproachSlab(m_data[s], item, message, caption) == 0) continue;
    ShowMessageBox(message, caption, kBoxIconWarning, this);
    SelectItem(s, item);
    return 0;
  }
  return 1;
}

int CApproachSlabDlg::SaveAndClose(int endCode) {
  ReadControls();
  // Reads first so the checks see the parsed grid values; a refusal returns 0 and keeps the dialog
  // open.
  if (!ValidateInput()) return 0;
  // Bytewise comparison of the whole m_data array against the reference read back in OnInitDialog.
  if (std::memcmp(m_data, m_dataAtInit, sizeof m_data) != 0) InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

void CApproachSlabDlg::CopySide(int from, int to) {
  // Reads first so that both working copies hold what the grids show before one side is copied
  // over.
  ReadControls();
  const ApproachSlabRecord& a = work_[from];
  ApproachSlabRecord& b = work_[to];
  // Presence, shape and conditions are copied; the shared allowables need no copy.
  b.Present = a.Present;
  for (int i = 0; i < 5; ++i) *ShapeField(b, i) = *ShapeField(work_[from], i);
  b.SeatWeight = a.SeatWeight;
  b.MomentAt = a.MomentAt;
  b.SidePressFrom = a.SidePressFrom;
  b.DesignSlab = a.DesignSlab;
  b.SlabWeightOn = a.SlabWeightOn;
  b.LiveKind = a.LiveKind;
  b.Impact = a.Impact;
  b.Surcharge = a.Surcharge;
  // The target side's m_data record changes only at the next ReadControls.
  ShowValues();
}

void CApproachSlabDlg::OnReset() {
  ApproachSlabRecord defaults{};
  // Only the two allowables come from the reset defaults; every other value is set literally
  // below, and MomentAt is left as it was.
  InitApproachSlab(defaults, kApproachSlabReset);
  for (ApproachSlabRecord& w : work_) {
    w.Present = 1;
    for (int i = 0; i < 5; ++i) *ShapeField(w, i) = 0.0;
    w.SeatWeight = 1;
    w.SidePressFrom = 0;
    w.DesignSlab = 1;
    w.SlabWeightOn = 1;
    w.LiveKind = 0;
    w.Impact = 0.3;
    w.Surcharge = 0.0;
    w.SigCa = defaults.SigCa;
    w.SigSa = defaults.SigSa;
  }
  // Only work_ and the controls change; m_data follows at the next read.
  ShowValues();
}

// The box and both slabs to scale, from what the grids show; only input that passes the
// checks is drawn, and nothing comes back from the figure.
void CApproachSlabDlg::ShowScaling() {
  ReadControls();
  if (!ValidateInput()) return;
  CScalingDlg dlg;
  // The box dimensions come from the document's DimBox, not from this dialog.
  for (int i = 0; i < kDimCount; ++i) dlg.dims[i] = DimBox.Dim[i];
  CopyApproachSlabDims(dlg.approach, m_data[0], m_data[1]);  // an absent side draws nothing
  dlg.RunModal();
}

void CApproachSlabDlg::OnCommand(int id, int code) {
  if (id == IdcSlabScaling && code == kNotifyClicked) {
    ShowScaling();
    return;
  }
  if (code == kNotifyClicked && (id == IdcSlabCopyLeft || id == IdcSlabCopyRight)) {
    if (id == IdcSlabCopyLeft)
      CopySide(0, 1);
    else
      CopySide(1, 0);
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

std::intptr_t CApproachSlabDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  const int id = static_cast<int>(wParam);
  if (msg == UM_GRIDCELLENTER && id == IdcSlabShapeGrid) {
    const int row = GridParamHigh(lParam);
    if (row == 1) {
      SetHintText("踏掛版の有無を選択してください。");
    } else if (row >= 2 && row <= 6) {
      std::string hint = FormatString(65010, kShapeNames[row - 2], kShapeMin[row - 2], kShapeMax);
      // Rows 5 and 6 are the two seat heights, whose zero minimum gets the extra note.
      if (row >= 5) hint += " (h2 と h3 の両方ともゼロは不可)";
      SetHintText(hint.c_str());
      // Label index 0..4 matches shape rows 2..6.
      labels_.Highlight(row - 2);
    }
    return 0;
  }
  if (msg == UM_GRIDCELLENTER && id == IdcSlabCondGrid) {
    const int row = GridParamHigh(lParam);
    static const char* const hints[6] = {
        "受台自重を考慮するかを選択してください。", "ﾓｰﾒﾝﾄ載荷位置を選択してください。",
        "側圧の作用開始位置を選択してください。",   "踏掛版の設計を行うかを選択してください。",
        "踏掛版の自重を考慮するかを選択してください。", "踏掛版にかかる活荷重を選択してください。"};
    std::string hint;
    // Row 0 and any row past 8 leave the hint empty.
    if (row >= 1 && row <= 6) hint = hints[row - 1];
    // The bounds with the 3 decimals of the cells, as the check's message writes them.
    if (row == 7) hint = FormatString(65010, "衝撃係数", 0.0, 1.0);
    if (row == 8) hint = FormatString(65010, "上載荷重", 0.0, SurchargeMax(units_));
    SetHintText(hint.c_str());
    return 0;
  }
  if (msg == UM_GRIDLISTCHANGED && id == IdcSlabShapeGrid) {
    // Only the presence row re-enables its column, and only after setup, so filling the grid does
    // not trigger it.
    if (started_ && GridParamHigh(lParam) == 1) {
      const int col = GridParamLow(lParam);
      if (col == kSlabShapeCol[0]) EnableSide(0);
      if (col == kSlabShapeCol[1]) EnableSide(1);
    }
    return 0;
  }
  if (msg == UM_LABELCLICK) {
    // IndexOf gives the label's position 0..4, or a negative value for any other label.
    const int k = labels_.IndexOf(id);
    if (k >= 0) {
      const int col = shape_->Controller().GetCurrentCell().col;
      // The cursor stays in the right column if it is there and otherwise goes to the left one.
      // Label k selects shape row k+2, so h1 (k 2) goes to row 4.
      SelectCell(*shape_, IdcSlabShapeGrid, col == kSlabShapeCol[1] ? col : kSlabShapeCol[0], k + 2);
    }
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

// Item of side's slab: 0 "設置" and 1..5 the shape in the shape table, 10..17 the conditions
// (11 the moment position, 15 the live load, 16 the impact, 17 the surcharge) in the condition
// table, 18 σca, 19 σsa.
void CApproachSlabDlg::SelectItem(int side, int item) {
  // An out-of-range side clamps to 0 or 1.
  const int s = std::clamp(side, 0, 1);
  // Items below 10 map to shape row item+1, with a negative item taken as 0, so item 3 goes to row
  // 4. Items 10..17 map to condition rows 1..8, item 18 to σca and anything higher to σsa.
  if (item < 10)
    SelectCell(*shape_, IdcSlabShapeGrid, kSlabShapeCol[s], std::max(item, 0) + 1);
  else if (item <= 17)
    SelectCell(*cond_, IdcSlabCondGrid, kSlabCondCol[s], item - 9);
  else
    SetFocusItem(item == 18 ? IdcSlabSigCa : IdcSlabSigSa);
}

// A refused slab value: the item the check named, on its side.
void CApproachSlabDlg::FocusField(const FieldFocus& f) {
  // A focus request for one of the four slab controls carries the item in row and the side in col;
  // other requests go to the base class.
  if (f.row >= 0 && (f.item == IdcSlabShapeGrid || f.item == IdcSlabCondGrid || f.item == IdcSlabSigCa ||
                     f.item == IdcSlabSigSa))
    SelectItem(f.col, f.row);
  else
    CBoxInputDlg::FocusField(f);
}

}  // namespace vek
