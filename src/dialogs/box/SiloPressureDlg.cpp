/*
 * Edits the per-side silo earth pressure record in a five-column grid. Rows 2 to 4 take each
 * side's bottom width, slope and trench height, and rows 5 to 7 show the top width, mean width and
 * bm/Ds value that Derive computes from them. OnInitDialog builds and fills the grid and keeps a
 * copy in m_dataAtInit, which Reset restores and SaveAndClose compares against. Leaving a cell
 * recomputes the derived rows on screen only. OK reads the controls back, derives the widths
 * again, validates, and marks results stale only if the record changed.
 */
#include "dialogs/box/SiloPressureDlg.h"

#include <cstdio>
#include <cstdlib>

#include "dialogs/box/BoxCommands.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// Range of the pitch edit and of grid rows 2 to 7, which all get these row limits in BuildGrid.
constexpr double kMin = 0.1, kMax = 99.0;
// The picture frame and all eight labels are placed relative to this point, so moving it moves the
// labels with the picture.
constexpr int kPX = 186, kPY = 7;  // picture origin

// Label ids run from IdcSiloLabelFirst as left b1, n, Ds, b2, then the same four for the right
// side. OnMessage maps a label index to a cell as column 3 + index / 4 and row 2 + index % 4, so
// that order must hold.
constexpr ControlTemplate kSiloPressureControls[] = {
    {IdcSiloGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 174, 104},
    {-1, ControlKind::Label, "土圧算出ピッチ", 0, 7, 117, 64, 12},
    {IdcSiloPitch, ControlKind::Edit, "", kStyleRight, 74, 117, 44, 12},
    {-1, ControlKind::Label, "m", 0, 122, 117, 12, 12},
    {IdcSiloPicture, ControlKind::Picture, "", kStyleBorder, kPX, kPY, 200, 110},
    {IdcSiloLabelFirst, ControlKind::Label, "b_1", 0, kPX + 58, kPY + 82, 18, 12},
    {IdcSiloLabelFirst + 1, ControlKind::Label, "1:n", 0, kPX + 47, kPY + 44, 18, 12},
    {IdcSiloLabelFirst + 2, ControlKind::Label, "D_s", 0, kPX + 3, kPY + 54, 18, 12},
    {IdcSiloLabelFirst + 3, ControlKind::Label, "b_2", 0, kPX + 48, kPY + 2, 18, 12},
    {IdcSiloLabelFirst + 4, ControlKind::Label, "b_1", 0, kPX + 124, kPY + 82, 18, 12},
    {IdcSiloLabelFirst + 5, ControlKind::Label, "1:n", 0, kPX + 135, kPY + 44, 18, 12},
    {IdcSiloLabelFirst + 6, ControlKind::Label, "D_s", 0, kPX + 180, kPY + 54, 18, 12},
    {IdcSiloLabelFirst + 7, ControlKind::Label, "b_2", 0, kPX + 133, kPY + 2, 18, 12},
    {IdcSiloReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 138, 46, 14},
    {IdcSiloPrev, ControlKind::PushButton, "前(&<)", 0, 186, 138, 46, 14},
    {IdcSiloNext, ControlKind::PushButton, "次(&>)", 0, 236, 138, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 290, 138, 46, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 340, 138, 46, 14},
};

constexpr DialogTemplate kSiloPressureTemplate = {"サイロ土圧", 393, 170, "ＭＳ Ｐゴシック", 9, 0, kSiloPressureControls};

// Indexed by grid row minus one: rows 2 to 4 are entered, and rows 5 to 7 are derived in the order
// Derive writes them.
const char* const kRowNames[] = {"ｻｲﾛ土圧", "ｻｲﾛ下面幅", "掘削勾配", "溝高さ", "ｻｲﾛ上面幅", "溝平均幅", "bm/Ds値"};
const char* const kSiloPressureSymbols[] = {"---", "b1", "n", "Ds", "b2", "bm", "---"};
const char* const kUnits[] = {"---", "m", "---", "m", "m", "m", "---"};
// Prefixed to hints, indexed by grid column minus 3.
const char* const kSides[] = {"左側の", "右側の"};

// The derived widths of one side from its bottom width, slope and trench height.
void Derive(double b1, double n, double ds, double out[3]) {
  // Top width b2 = b1 + n·Ds. For example, b1 = 1.0, n = 0.5 and Ds = 2.0 give b2 = 2.0.
  out[0] = b1 + n * ds;
  // Mean width bm is the average of bottom and top: (1.0 + 2.0) / 2 = 1.5 in the example.
  out[1] = (b1 + out[0]) / 2.0;
  // bm/Ds is 1.5 / 2.0 = 0.75 in the example. A trench height below 1e-5 yields 0 instead of a
  // division.
  out[2] = ds < 1e-5 ? 0.0 : SafeDivide(out[1], ds);
}

}  // namespace

// Packs both records' numbers in the same order so that one tolerance comparison covers all
// thirteen. The On flags are compared exactly.
bool SiloPressureDiffers(const SiloPressureRecord& a, const SiloPressureRecord& b) {
  const double ra[] = {a.Pitch, a.BottomWidth[0], a.BottomWidth[1], a.Slope[0], a.Slope[1], a.TrenchHeight[0],
                       a.TrenchHeight[1], a.TopWidth[0], a.TopWidth[1], a.MeanWidth[0], a.MeanWidth[1],
                       a.WidthRatio[0], a.WidthRatio[1]};
  const double rb[] = {b.Pitch, b.BottomWidth[0], b.BottomWidth[1], b.Slope[0], b.Slope[1], b.TrenchHeight[0],
                       b.TrenchHeight[1], b.TopWidth[0], b.TopWidth[1], b.MeanWidth[0], b.MeanWidth[1],
                       b.WidthRatio[0], b.WidthRatio[1]};
  return a.On[0] != b.On[0] || a.On[1] != b.On[1] || DoublesDiffer(ra, rb, static_cast<int>(std::size(ra)));
}

CSiloPressureDlg::CSiloPressureDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kSiloPressureTemplate, host, {IdcSiloPrev, IdcSiloNext, IdcSiloReset}) {}

// Releases the grid in the body, before any member destructor runs.
CSiloPressureDlg::~CSiloPressureDlg() { grid_.reset(); }

int CSiloPressureDlg::PrevCommand() { return boxcmd::kDimBox; }
int CSiloPressureDlg::NextCommand() { return boxcmd::SupportDialogCommand(GetSupportType()); }

void CSiloPressureDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  SetHint(IdcSiloPitch, FormatString(65010, "土圧算出ピッチ", kMin, kMax));
  labels_.Attach(*this, IdcSiloLabelFirst, 8);
  BuildGrid();
  ShowValues();
  // The snapshot is taken after ShowValues, so Reset returns to the values shown at opening.
  m_dataAtInit = m_data;
  picture_.Attach(*this, IdcSiloPicture);
  picture_.LoadMetafile("METAFILE", 231);
  SetFocusItem(IdcSiloGrid);
  // Starts on the left side's on/off toggle, at column 3, row 1.
  grid_->Controller().GoToCell(3, 1);
}

void CSiloPressureDlg::BuildGrid() {
  grid_ = std::make_unique<CCellGridEx>();
  grid_->Model().EnableRowLimits(1);
  grid_->CreateFromItem(*this, IdcSiloGrid, 5, 8, 3, 1);
  CellGridModel& m = grid_->Model();
  // Column widths are given in characters of half the font height plus one. A font height of 12
  // gives 7 per character and 70 for the first column.
  const int charWidth = m.GetFontHeight() / 2 + 1;
  const int widths[] = {10, 5, 5, 8, 8};
  for (int c = 0; c < 5; ++c) m.SetColWidth(c, widths[c] * charWidth);
  const char* headers[] = {"項目", "記号", "単位", "左側", "右側"};
  for (int c = 0; c < 5; ++c) {
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  // Entry order makes list index 0 "×" and index 1 "○", matching On values 0 and 1 in ShowValues
  // and ReadControls.
  const int list = m.AddList("×\n○", m.GetFontHeight() * 3);
  for (int r = 1; r <= 7; ++r) {
    m.SetCellText(0, r, kRowNames[r - 1]);
    m.SetCellText(1, r, kSiloPressureSymbols[r - 1]);
    m.SetCellText(2, r, kUnits[r - 1]);
    for (int c = 0; c < 3; ++c) m.SetCellAlign(c, r, kAlignCenter);
    for (int c = 3; c < 5; ++c) {
      m.SetCellAlign(c, r, r == 1 ? kAlignCenter : kAlignRight);
      if (r == 1) {
        m.SetCellType(c, r, kCellToggle, list);
      } else {
        m.SetCellFormat(c, r, "+6.3lf");
        // Derived rows cannot be typed into; ShowDerivedRows and ReadControls fill them.
        if (r >= 5) m.SetCellReadOnly(c, r);
      }
    }
    if (r >= 2) m.SetRowLimits(r, kMin, kMax);
  }
  grid_->Refresh();
}

void CSiloPressureDlg::ShowValues() {
  NumEdit(IdcSiloPitch).SetDouble(m_data.Pitch, "%7.2lf", kMin, kMax);
  CellGridModel& m = grid_->Model();
  for (int s = 0; s < 2; ++s) {
    const int c = 3 + s;
    // Only an On value of exactly 1 shows ○; any other value shows ×.
    m.SetCellText(c, 1, m_data.On[s] == 1 ? "○" : "×");
    const double values[] = {m_data.BottomWidth[s], m_data.Slope[s], m_data.TrenchHeight[s],
                             m_data.TopWidth[s],    m_data.MeanWidth[s], m_data.WidthRatio[s]};
    // values[r - 2] maps rows 2 to 7 onto b1, n, Ds, b2, bm and bm/Ds.
    for (int r = 2; r <= 7; ++r) m.SetCellDouble(c, r, values[r - 2]);
  }
  grid_->Refresh();
}

// The derived rows follow the entered ones as soon as a cell is left.
void CSiloPressureDlg::ShowDerivedRows() {
  CellGridModel& m = grid_->Model();
  for (int s = 0; s < 2; ++s) {
    const int c = 3 + s;
    double out[3];
    // Reads the grid's current entered cells, not m_data, so the derived rows follow unsaved
    // typing while the record stays untouched.
    Derive(grid_->Controller().GetCellDouble(c, 2), grid_->Controller().GetCellDouble(c, 3),
           grid_->Controller().GetCellDouble(c, 4), out);
    for (int k = 0; k < 3; ++k) m.SetCellDouble(c, 5 + k, out[k]);
  }
}

void CSiloPressureDlg::SelectCell(int col, int row) {
  SetFocusItem(IdcSiloGrid);
  grid_->Controller().GoToCell(col, row);
  grid_->Refresh();
}

std::intptr_t CSiloPressureDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_GRIDCELLLEAVE && static_cast<int>(wParam) == IdcSiloGrid) {
    ShowDerivedRows();
    return 0;
  }
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcSiloGrid) {
    const int col = GridParamLow(lParam), row = GridParamHigh(lParam);
    std::string hint;
    // Entered rows of a side column get the range hint, derived rows get a display text, and any
    // other cell leaves the hint empty.
    if (col >= 3 && row >= 2 && row <= 4)
      hint = kSides[col - 3] + FormatString(65010, kRowNames[row - 1], kMin, kMax);
    else if (col >= 3 && row >= 5) {
      char text[128];
      std::snprintf(text, sizeof text, "%s%sを表示します。 ", kSides[col - 3], kRowNames[row - 1]);
      hint = text;
    }
    SetHintText(hint.c_str());
    // Four labels per side in the order b1, n, Ds, b2. Left row 3 (n) gives label 1 and right row
    // 5 (b2) gives 1·4 + 3 = 7. Rows 6 and 7 and the fixed columns give -1.
    labels_.Highlight(col >= 3 && row >= 2 && row <= 5 ? (col - 3) * 4 + row - 2 : -1);
    return 0;
  }
  if (msg == UM_LABELCLICK) {
    const int index = labels_.IndexOf(static_cast<int>(wParam));
    // The inverse mapping: label 6 selects column 3 + 1 = 4 (right) and row 2 + 2 = 4 (Ds).
    if (index >= 0) SelectCell(3 + index / 4, 2 + index % 4);
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

void CSiloPressureDlg::ReadControls() {
  m_data.Pitch = NumEdit(IdcSiloPitch).GetDouble();
  for (int s = 0; s < 2; ++s) {
    const int c = 3 + s;
    // Any list index other than 1 is stored as off.
    m_data.On[s] = grid_->Controller().GetListIndex(c, 1) == 1 ? 1 : 0;
    const double b1 = grid_->Controller().GetCellDouble(c, 2);
    const double n = grid_->Controller().GetCellDouble(c, 3);
    const double ds = grid_->Controller().GetCellDouble(c, 4);
    // An entered value that did not change keeps its stored digits; the derived widths are
    // always taken anew from the entered ones, so that a stored width that disagrees with
    // them (a file written elsewhere) is mended by OK.
    if (CompareTol(b1, m_data.BottomWidth[s]) != 0) m_data.BottomWidth[s] = b1;
    if (CompareTol(n, m_data.Slope[s]) != 0) m_data.Slope[s] = n;
    if (CompareTol(ds, m_data.TrenchHeight[s]) != 0) m_data.TrenchHeight[s] = ds;
    double out[3];
    // Derives from the record, not the grid, so an unchanged entry keeps its stored digits in the
    // result too.
    Derive(m_data.BottomWidth[s], m_data.Slope[s], m_data.TrenchHeight[s], out);
    m_data.TopWidth[s] = out[0];
    m_data.MeanWidth[s] = out[1];
    m_data.WidthRatio[s] = out[2];
  }
}

int CSiloPressureDlg::ValidateInput() {
  int side = 0, item = 0;
  std::string message, field;
  // A true result carries the refused side and item. The item maps to grid row 1 + item unless it
  // is the pitch.
  if (CheckSiloPressure(m_data, side, item, message, field)) {
    ShowMessageBox(message, "ｻｲﾛ土圧", kBoxIconWarning, this);
    if (item == kSiloPitchItem)
      SetFocusItem(IdcSiloPitch);
    else
      SelectCell(3 + side, 1 + item);
    return 0;
  }
  for (int s = 0; s < 2; ++s) {
    // Asks only about sides that are on and whose bm/Ds exceeds 0.5 beyond tolerance. A "no"
    // leaves the dialog open on that side's toggle.
    if (m_data.On[s] != 1 || CompareTol(m_data.WidthRatio[s], 0.5) <= 0) continue;
    char text[160];
    std::snprintf(text, sizeof text, "%s側壁のbm/Ds値が0.5より大きくなっています。　\nｻｲﾛ土圧を考慮しますか？",
                  s == 0 ? "左" : "右");
    if (Ask(text, "ｻｲﾛ土圧", kBoxIconQuestion | kBoxYesNo) != kAnswerYes) {
      SelectCell(3 + s, 1);
      return 0;
    }
  }
  return 1;
}

void CSiloPressureDlg::OnReset() {
  // ShowValues refills all seven rows, derived ones included, from the restored snapshot.
  m_data = m_dataAtInit;
  ShowValues();
}

int CSiloPressureDlg::SaveAndClose(int endCode) {
  // The controls are read before validation, and the change check against the snapshot runs only
  // after validation has passed.
  ReadControls();
  if (!ValidateInput()) return 0;
  if (SiloPressureDiffers(m_data, m_dataAtInit)) InvalidateBox(BoxChangeResults);
  EndDialog(endCode);
  return 1;
}

// A refused trench value: its side's column, its item's row.
void CSiloPressureDlg::FocusField(const FieldFocus& f) {
  // f.col is the side and f.row the item, mapped to cells as in ValidateInput. Any other focus
  // request goes to the base.
  if (f.item == IdcSiloGrid && f.row >= 1 && f.col >= 0)
    SelectCell(3 + f.col, 1 + f.row);
  else
    CBoxInputDlg::FocusField(f);
}

}  // namespace vek
