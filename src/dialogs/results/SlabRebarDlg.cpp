#include "dialogs/results/SlabRebarDlg.h"

#include <cstdio>
#include <cstdlib>

#include "dialogs/box/RebarRegistryDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "model/InputChecks.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

constexpr ControlTemplate kSlabRebarControls[] = {
    {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 170, 64},
    {IdcSlabRebarRegistry, ControlKind::PushButton, "鉄筋データの登録(&A)", 0, 7, 76, 86, 14},
    {IdcSlabRebarPrev, ControlKind::PushButton, "前(&<)", 0, 7, 96, 40, 14},
    {IdcSlabRebarNext, ControlKind::PushButton, "次(&>)", 0, 50, 96, 40, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 94, 96, 40, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 137, 96, 40, 14},
};
constexpr DialogTemplate kSlabRebarTemplate = {"踏掛版の使用鉄筋", 184, 117, "ＭＳ ゴシック", 9, 0, kSlabRebarControls};

// The slab bars are given by spacing: the list of the spacing input.
constexpr int kSpacingInput = 0;

// The cells of a side without its slab: the dialog's face colour and grey text, as the
// approach-slab dialog shows that side.
constexpr GridColor kUnusedBack = GridRgb(240, 240, 240);
constexpr GridColor kUnusedText = GridRgb(128, 128, 128);

}  // namespace

std::string SlabBarText(double diameter, double pitch) {
  char text[32];
  std::snprintf(text, sizeof text, "%2d@%3d", static_cast<int>(diameter), static_cast<int>(pitch));
  return text;
}

CSlabRebarDlg::CSlabRebarDlg(const BoxDialogHost& host) : CBaseDlg(kSlabRebarTemplate, nullptr), host_(host) {}

CSlabRebarDlg::~CSlabRebarDlg() { grid_.reset(); }

std::vector<std::string> CSlabRebarDlg::BarChoices() const {
  return grid_ ? grid_->Model().GetListItems(listId_) : std::vector<std::string>{};
}

void CSlabRebarDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  SetResultDialogIcon(*this);
  prev_.Attach(*this, IdcSlabRebarPrev);
  next_.Attach(*this, IdcSlabRebarNext);
  cancel_.Attach(*this, kIdCancel);
  ok_.Attach(*this, kIdOk);
  registry_.Attach(*this, IdcSlabRebarRegistry);
  bars_.Load(RebarRegistryFileName(kSpacingInput), kSpacingInput);

  grid_ = std::make_unique<CCellGridEx>();
  grid_->CreateFromItem(*this, IdcResultGrid, 4, 6, 2, 2);
  CellGridModel& m = grid_->Model();
  m.SetGridColor(1, GridRgb(128, 128, 128));
  const int h = std::abs(GetDialogLogFont().height);
  for (int r = 0; r < 6; ++r) m.SetRowHeight(r, h + 2);
  const int widths[] = {3, 8, 10, 10};
  for (int c = 0; c < 4; ++c) m.SetColWidth(c, widths[c] * (h / 2 + 1));
  const char* headers[] = {"", "", "径@間隔", "かぶり\n(mm)"};
  for (int c = 0; c < 4; ++c) {
    m.MergeCells(c, 0, c, 1);
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  m.MergeCells(0, 2, 0, 3);
  m.SetCellText(0, 2, "左\n側");
  m.MergeCells(0, 4, 0, 5);
  m.SetCellText(0, 4, "右\n側");
  const char* faces[] = {"上面側", "下面側", "上面側", "下面側"};
  for (int i = 0; i < 4; ++i) {
    m.SetCellText(1, 2 + i, faces[i]);
    m.SetCellAlign(0, 2 + i, kAlignCenter);
    m.SetCellAlign(1, 2 + i, kAlignCenter);
  }
  m.SetRowLineWidth(3, 0);
  m.SetRowLineWidth(5, 0);

  RegisterBarList();
  for (int i = 0; i < 4; ++i) {
    const int r = 2 + i;
    if (!RowUsed(i)) continue;
    m.SetCellAlign(2, r, kAlignRight);
    m.SetCellText(2, r, SlabBarText(m_dia[i], m_pitch[i]));
    m.SetCellAlign(3, r, kAlignRight);
    m.SetCellFormat(3, r, "6.2lf");
    m.SetCellDouble(3, r, m_cover[i]);
  }
  for (int side = 0; side < 2; ++side)
    if (!m_used[side]) ShowUnusedSide(side);
  FitResultGrid(*this, *grid_);
  // The first bar cell of a side with its slab becomes current.
  if (m_used[0] != m_used[1]) grid_->Controller().GoToCell(2, m_used[0] ? 2 : 4);
  SetFocusItem(IdcResultGrid);
}

void CSlabRebarDlg::ShowUnusedSide(int side) {
  CellGridModel& m = grid_->Model();
  m.SetCellTextColor(0, 2 + 2 * side, kUnusedText);
  for (int r = 2 + 2 * side; r < 4 + 2 * side; ++r) {
    m.SetCellTextColor(1, r, kUnusedText);
    for (int c = 2; c < 4; ++c) {
      m.SetCellReadOnly(c, r);
      m.SetCellText(c, r, "");
      m.SetCellBkColor(c, r, kUnusedBack);
    }
  }
}

void CSlabRebarDlg::RegisterBarList() {
  CellGridModel& m = grid_->Model();
  std::string items = SlabBarText(0, 0);
  for (int i = 0; i < bars_.Size(); ++i) items += "\n" + SlabBarText(bars_.Diameter(i), bars_.Value(i));
  listId_ = m.AddList(items, (m.GetRowHeight(2) - 2) * (bars_.Size() + 1));
  for (int i = 0; i < 4; ++i)
    if (RowUsed(i)) m.SetCellType(2, 2 + i, kCellDropList, listId_);
}

void CSlabRebarDlg::ReadRows() {
  CellGridModel& m = grid_->Model();
  for (int i = 0; i < 4; ++i) {
    if (!RowUsed(i)) continue;  // a side without its slab keeps what it stored
    std::string bar, cover;
    m.GetCellText(2, 2 + i, bar);
    m.GetCellText(3, 2 + i, cover);
    // "dd@sss": the diameter from the first two characters, the spacing from the last three.
    m_dia[i] = std::atof(bar.substr(0, 2).c_str());
    m_pitch[i] = bar.size() >= 3 ? std::atof(bar.substr(bar.size() - 3).c_str()) : 0.0;
    m_cover[i] = std::atof(cover.c_str());
  }
}

bool CSlabRebarDlg::CoversValid() {
  for (int side = 0; side < 2; ++side) {
    if (!m_used[side]) continue;
    int face = 0;
    std::string message, field;
    if (CheckApproachSlabCovers(side, &m_dia[2 * side], &m_cover[2 * side], m_thick[side], face, message, field)) {
      ShowMessageBox(message, field, kBoxIconWarning, this);
      SetFocusItem(IdcResultGrid);
      grid_->Controller().GoToCell(3, 2 + 2 * side + face);
      grid_->Refresh();
      return false;
    }
  }
  return true;
}

void CSlabRebarDlg::OnOK() {
  ReadRows();
  if (!CoversValid()) return;
  EndDialog(kIdOk);
}

void CSlabRebarDlg::OnCommand(int id, int code) {
  if (id == IdcSlabRebarRegistry && code == kNotifyClicked) {
    // The registry writes its file on OK; the grid then offers the new list and keeps the
    // bars chosen so far.
    if (EditRebarRegistry(this, bars_, kSpacingInput) == kIdOk) {
      RegisterBarList();
      grid_->Refresh();
    }
    return;
  }
  if (id == IdcSlabRebarPrev || id == IdcSlabRebarNext) {
    OnOK();
    if (!HasEnded()) return;  // a cover was refused: the dialog stays
    if (host_.postCommand) host_.postCommand(id == IdcSlabRebarPrev ? m_prevCommand : m_nextCommand);
    return;
  }
  CBaseDlg::OnCommand(id, code);
}

}  // namespace vek
