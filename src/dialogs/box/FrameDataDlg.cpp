/*
 * Runs the frame-data change dialog: a checkbox to override the middle-wall section properties, a
 * grid of area and second moment per middle wall, and radio buttons for the restrained bottom-slab
 * node. Grid rows 0 and 1 are headings and rows 2 and 3 hold up to two walls. Rows beyond the
 * cells − 1 walls show dashes and are read-only, and a one-cell box makes the whole grid read-only
 * and disables the checkbox. SaveAndClose reads everything into m_data and, only when the override
 * is checked, refuses out-of-range values by showing a message and moving to the cell.
 */
#include "dialogs/box/FrameDataDlg.h"

#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

// Each column has its own minimum but both share one maximum. The same bounds serve as grid column
// limits and as the tests in SaveAndClose.
constexpr double kAreaMin = kMidWallAreaMin, kInertiaMin = kMidWallInertiaMin, kMax = kMidWallPropMax;

constexpr ControlTemplate kFrameDataControls[] = {
    {-1, ControlKind::GroupBox, "中壁断面性能の変更(&M)", 0, 7, 4, 220, 94},
    {IdcFrameOverride, ControlKind::CheckBox, "変更した中壁の断面性能で計算する", 0, 15, 18, 200, 12},
    {IdcFrameGrid, ControlKind::Frame, "", kStyleBorder, 15, 35, 200, 56},
    {-1, ControlKind::GroupBox, "水平方向拘束点(&H)", 0, 7, 102, 220, 32},
    {IdcFrameLeft, ControlKind::RadioButton, "底版左節点", kStyleGroup, 15, 116, 90, 12},
    {IdcFrameRight, ControlKind::RadioButton, "底版右節点", 0, 112, 116, 90, 12},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 127, 142, 48, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 179, 142, 48, 14},
};

constexpr DialogTemplate kFrameDataTemplate = {"フレームデータの変更", 234, 174, "ＭＳ Ｐゴシック", 9, 0, kFrameDataControls};

}  // namespace

// No navigation ids are passed, which leaves this dialog without previous/next buttons. The cell
// count is read once here.
CFrameDataDlg::CFrameDataDlg(const BoxDialogHost& host) : CBoxInputDlg(kFrameDataTemplate, host, {}), cells_(GetCellCount()) {}

// Destroys the grid before the check controls, which are declared after it and would otherwise be
// destroyed first.
CFrameDataDlg::~CFrameDataDlg() { grid_.reset(); }

void CFrameDataDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  override_.Attach(*this, IdcFrameOverride);
  left_.Attach(*this, IdcFrameLeft);
  right_.Attach(*this, IdcFrameRight);
  SetHint(IdcFrameOverride, "ﾁｪｯｸすることで中壁の断面性能を変更した値で計算します。");
  SetHint(IdcFrameLeft, "底版左節点を拘束点として設定します。");
  SetHint(IdcFrameRight, "底版右節点を拘束点として設定します。");
  grid_ = std::make_unique<CCellGridEx>();
  // Column limits are enabled before creation; the limits themselves are set after the layout.
  grid_->Model().EnableColLimits(1);
  // Creates 3 columns and 4 rows, with one fixed column and two fixed heading rows.
  grid_->CreateFromItem(*this, IdcFrameGrid, 3, 4, 1, 2);
  CellGridModel& m = grid_->Model();
  // With a font height of 12 the unit is 7 px, giving column widths of 70, 70 and 126.
  const int charWidth = m.GetFontHeight() / 2 + 1;
  m.SetColWidth(0, 10 * charWidth);
  m.SetColWidth(1, 10 * charWidth);
  m.SetColWidth(2, 18 * charWidth);
  for (int r = 0; r < 4; ++r) m.SetRowHeight(r, m.GetFontHeight() + 2);
  const char* headers[] = {"部材名称", "断面積\nm^2", "断面二次ﾓｰﾒﾝﾄ\nm^4"};
  for (int c = 0; c < 3; ++c) {
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
    // Each heading is merged over rows 0 and 1, with "\n" splitting the name from the unit.
    m.MergeCells(c, 0, c, 1);
  }
  m.SetColLimits(1, kAreaMin, kMax);
  m.SetColLimits(2, kInertiaMin, kMax);
  ShowValues();
  if (cells_ == 1) Dialog::EnableItem(IdcFrameOverride, false);
  SetFocusItem(cells_ == 1 ? IdcFrameLeft : IdcFrameOverride);
}

void CFrameDataDlg::ShowValues() {
  CellGridModel& m = grid_->Model();
  // With 3 cells the walls are left and right, and with 2 cells the single wall is named plainly.
  // A wall row is filled only for w < cells − 1: row 2 for 2 cells, rows 2 and 3 for 3 cells, and
  // none for 1 cell.
  const char* names[2] = {cells_ == 3 ? "左中壁" : "中  壁", "右中壁"};
  for (int w = 0; w < 2; ++w) {
    const int r = 2 + w;
    m.SetCellAlign(0, r, kAlignCenter);
    if (w < cells_ - 1) {
      m.SetCellText(0, r, names[w]);
      m.SetCellFormat(1, r, "+7.4lf");
      m.SetCellFormat(2, r, "+9.6lf");
      m.SetCellAlign(1, r, kAlignRight);
      m.SetCellAlign(2, r, kAlignRight);
      m.SetCellDouble(1, r, m_data.Area[w]);
      m.SetCellDouble(2, r, m_data.Inertia[w]);
    } else {
      for (int c = 0; c < 3; ++c) {
        m.SetCellText(c, r, "------");
        m.SetCellAlign(c, r, kAlignCenter);
        m.SetCellReadOnly(c, r);
      }
    }
  }
  if (cells_ == 1) m.SetReadOnly();
  grid_->Refresh();
  // Restraint values other than 0 and 1 leave both radios unchecked, and SaveAndClose then stores
  // 0.
  override_.SetCheck(cells_ > 1 && m_data.Override ? 1 : 0);
  left_.SetCheck(m_data.Restraint == 0 ? 1 : 0);
  right_.SetCheck(m_data.Restraint == 1 ? 1 : 0);
}

std::intptr_t CFrameDataDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // On entering a grid cell, the low part of lParam is the column. Columns 1 and 2 show their
  // range, and any other column clears the hint with an empty text.
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcFrameGrid) {
    const int col = GridParamLow(lParam);
    std::string hint;
    if (col == 1 || col == 2) hint = MidWallRangeText(col);
    SetHintText(hint.c_str());
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

int CFrameDataDlg::SaveAndClose(int endCode) {
  // Values are read for the existing walls even when the override is unchecked; entries for walls
  // the box lacks keep their old values.
  m_data.Override = override_.GetCheck() == 1 && cells_ > 1 ? 1 : 0;
  for (int w = 0; w < cells_ - 1 && w < 2; ++w) {
    m_data.Area[w] = grid_->Controller().GetCellDouble(1, 2 + w);
    m_data.Inertia[w] = grid_->Controller().GetCellDouble(2, 2 + w);
  }
  // Anything but a checked right node stores 0, the left node.
  m_data.Restraint = right_.GetCheck() == 1 ? 1 : 0;
  if (m_data.Override) {
    for (int w = 0; w < cells_ - 1 && w < 2; ++w) {
      struct Test {
        double value, min;
        int col;
      } tests[] = {{m_data.Area[w], kAreaMin, 1}, {m_data.Inertia[w], kInertiaMin, 2}};
      for (const Test& t : tests) {
        // Checks wall 1 area, wall 1 second moment, then wall 2. The first value outside its range
        // with tolerance shows its range, puts focus on its cell and returns 0 to keep the dialog
        // open.
        if (InRangeTol(t.value, t.min, kMax)) continue;
        ShowMessageBox(MidWallRangeText(t.col), {}, kBoxIconWarning, this);
        SetFocusItem(IdcFrameGrid);
        grid_->Controller().GoToCell(t.col, 2 + w);
        return 0;
      }
    }
  }
  EndDialog(endCode);
  return 1;
}

// A refused middle-wall value: its cell (col 1 area, 2 second moment; row the wall).
void CFrameDataDlg::FocusField(const FieldFocus& f) {
  // f.row is the 0-based wall, shifted past the two heading rows. Any other item, column 0 or a
  // negative row is left to the base dialog.
  if (f.item != IdcFrameGrid || f.col < 1 || f.row < 0) return CBoxInputDlg::FocusField(f);
  SetFocusItem(IdcFrameGrid);
  grid_->Controller().GoToCell(f.col, 2 + f.row);
  grid_->Refresh();
}

}  // namespace vek
