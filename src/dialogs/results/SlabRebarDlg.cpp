#include "dialogs/results/SlabRebarDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "calc/loads/ApproachSlabLoads.h"
#include "dialogs/box/RebarRegistryDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "model/ApproachSlab.h"
#include "model/InputChecks.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/ResultPredicates.h"
#include "ui/CellGridController.h"
#include "ui/CellGridEx.h"
#include "ui/CellGridModel.h"

namespace vek {

namespace {

constexpr ControlTemplate kSlabRebarControls[] = {
    {IdcResultGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 372, 86},
    {IdcSlabRebarRegistry, ControlKind::PushButton, "鉄筋データの登録(&A)", 0, 7, 99, 86, 14},
    {IdcSlabRebarNote, ControlKind::Label, "", kStyleHidden, 100, 102, 279, 10},
    {IdcSlabRebarPrev, ControlKind::PushButton, "前(&<)", 0, 196, 121, 40, 14},
    {IdcSlabRebarNext, ControlKind::PushButton, "次(&>)", 0, 243, 121, 40, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 290, 121, 40, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 337, 121, 40, 14},
};
constexpr DialogTemplate kSlabRebarTemplate = {"踏掛版の使用鉄筋", 386, 142, "ＭＳ ゴシック", 9, 0, kSlabRebarControls};

// The slab bars are given by spacing: the list of the spacing input.
constexpr int kSpacingInput = 0;

// The cells of a side without its slab: the dialog's face colour and grey text, as the
// approach-slab dialog shows that side.
constexpr GridColor kUnusedBack = GridRgb(240, 240, 240);
constexpr GridColor kUnusedText = GridRgb(128, 128, 128);
constexpr GridColor kBlack = GridRgb(0, 0, 0);
constexpr GridColor kRed = GridRgb(255, 0, 0);

// Asks the dialog to check the bars of the grid again.
constexpr unsigned kMsgShowSlabCheck = kMsgUser + 1;

// What a check cell shows where there is no check: before a calculation, or for a slab that
// is not designed.
constexpr char kNoCheck[] = "―";

// A side has a check to show: its slab is designed and the box results (the span and moment
// of its last calculation) are valid.
bool Checked(int side) { return ResultFlags.BoxResultsValid != 0 && IsApproachSlabDesigned(side) != 0; }

}  // namespace

std::string SlabBarText(double diameter, double pitch) {
  char text[32];
  std::snprintf(text, sizeof text, "%2d@%3d", static_cast<int>(diameter), static_cast<int>(pitch));
  return text;
}

CSlabRebarDlg::CSlabRebarDlg(const BoxDialogHost& host)
    : CBaseDlg(kSlabRebarTemplate, nullptr), host_(host), units_(GetUnitSystem()) {}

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
  grid_->CreateFromItem(*this, IdcResultGrid, SlabColumns, 6, 2, 2);
  CellGridModel& m = grid_->Model();
  m.SetGridColor(1, GridRgb(128, 128, 128));
  const int h = std::abs(GetDialogLogFont().height);
  // A row holds a line of the font with room above and below it, so the two-line labels
  // (a side's "左\n側" over its two rows) keep clear of their cells' lines; the first header
  // row holds two lines (a stress group and its unit).
  const int line = std::max(h + 2, HeaderLineHeight(*grid_) + 4);
  for (int r = 0; r < 6; ++r) m.SetRowHeight(r, line);
  m.SetRowHeight(0, 2 * line - 4);
  const int widths[SlabColumns] = {3, 8, 10, 8, 8, 10, 9, 9, 8, 8, 6};
  for (int c = 0; c < SlabColumns; ++c) m.SetColWidth(c, widths[c] * (h / 2 + 1));

  const bool si = units_ == 0;
  const char* stressUnit = si ? "(N/mm^2)" : "(kgf/cm^2)";
  const std::string headers[SlabColumns] = {"",
                                            "",
                                            "径@間隔",
                                            "かぶり\n(mm)",
                                            "鉄筋量\n(cm^2)",
                                            si ? "ﾓｰﾒﾝﾄ\n(kN･m/m)" : "ﾓｰﾒﾝﾄ\n(tf･m/m)",
                                            std::string("実応力度\n") + stressUnit,
                                            "",
                                            std::string("許容応力度\n") + stressUnit,
                                            "",
                                            "判定"};
  for (int c = 0; c < SlabColumns; ++c) {
    for (int r = 0; r < 2; ++r) m.SetCellAlign(c, r, kAlignCenter);
    if (c >= SlabColConcrete && c <= SlabColSteelAllowable) continue;
    m.MergeCells(c, 0, c, 1);
    m.SetCellText(c, 0, headers[c]);
  }
  for (int c : {SlabColConcrete, SlabColConcreteAllowable}) {
    m.MergeCells(c, 0, c + 1, 0);
    m.SetCellText(c, 0, headers[c]);
  }
  const char* symbols[] = {"σ_c", "σ_s", "σ_c_a", "σ_s_a"};
  for (int k = 0; k < 4; ++k) m.SetCellText(SlabColConcrete + k, 1, symbols[k]);
  for (int side = 0; side < 2; ++side) {
    const int r = SideRow(side);
    m.MergeCells(SlabColSide, r, SlabColSide, r + 1);
    m.SetCellText(SlabColSide, r, side == 0 ? "左\n側" : "右\n側");
    // The check belongs to the slab: one cell over both faces.
    for (int c = SlabColMoment; c < SlabColumns; ++c) {
      m.MergeCells(c, r, c, r + 1);
      m.SetCellReadOnly(c, r);
    }
  }
  const char* faces[] = {"上面側", "下面側", "上面側", "下面側"};
  for (int i = 0; i < 4; ++i) {
    m.SetCellText(SlabColFace, 2 + i, faces[i]);
    m.SetCellAlign(SlabColSide, 2 + i, kAlignCenter);
    m.SetCellAlign(SlabColFace, 2 + i, kAlignCenter);
    m.SetCellReadOnly(SlabColArea, 2 + i);
    m.SetCellAlign(SlabColArea, 2 + i, kAlignRight);
  }
  m.SetRowLineWidth(3, 0);
  m.SetRowLineWidth(5, 0);

  RegisterBarList();
  for (int i = 0; i < 4; ++i) {
    const int r = 2 + i;
    if (!RowUsed(i)) continue;
    m.SetCellAlign(SlabColBars, r, kAlignRight);
    m.SetCellText(SlabColBars, r, SlabBarText(m_dia[i], m_pitch[i]));
    m.SetCellAlign(SlabColCover, r, kAlignRight);
    m.SetCellFormat(SlabColCover, r, "6.2lf");
    m.SetCellDouble(SlabColCover, r, m_cover[i]);
  }
  for (int side = 0; side < 2; ++side)
    if (!m_used[side]) ShowUnusedSide(side);
  ShowCheck();
  FitAroundGrid();
  // A designed slab before any calculation: say when its check is shown.
  const bool designed = IsApproachSlabDesigned(0) || IsApproachSlabDesigned(1);
  if (designed && !ResultFlags.BoxResultsValid) {
    SetItemText(IdcSlabRebarNote, "応力度の照査は計算後に表示します。");
    ShowItem(IdcSlabRebarNote, 1);
  }
  // The first bar cell of a side with its slab becomes current; opened by a refused
  // calculation, the cell of the bars or the cover its message names (row: 2 x side + face,
  // col 0 the bars, 1 the cover).
  const FieldFocus& f = host_.focus;
  if (f.Named() && f.row >= 0 && f.row < 4 && RowUsed(f.row)) {
    const int col = f.col == 1 ? SlabColCover : SlabColBars;
    grid_->Controller().GoToCell(col, 2 + f.row);
    grid_->MarkRefused(col, 2 + f.row, host_.focusHint);
  } else if (m_used[0] != m_used[1]) {
    grid_->Controller().GoToCell(SlabColBars, m_used[0] ? 2 : 4);
  }
  SetFocusItem(IdcResultGrid);
}

void CSlabRebarDlg::FitAroundGrid() {
  const GridSize size = ResultGridExtent(*grid_, grid_->Model().GetRowCount());
  const Rect r = GetItemRect(IdcResultGrid);
  const int dx = size.width - r.Width(), dy = size.height - r.Height();
  MoveItem(IdcResultGrid, Rect{r.left, r.top, r.left + size.width, r.top + size.height});
  auto shift = [&](int id, int x) {
    const Rect c = GetItemRect(id);
    MoveItem(id, Rect{c.left + x, c.top + dy, c.right + x, c.bottom + dy});
  };
  for (int id : {int(IdcSlabRebarRegistry), int(IdcSlabRebarNote)}) shift(id, 0);
  for (int id : {int(IdcSlabRebarPrev), int(IdcSlabRebarNext), kIdOk, kIdCancel}) shift(id, dx);
  const Rect client = ClientRect();
  ResizeClient(client.Width() + dx, client.Height() + dy);
  grid_->Controller().RecalcScrollBars();
  grid_->Refresh();
}

void CSlabRebarDlg::ShowUnusedSide(int side) {
  CellGridModel& m = grid_->Model();
  m.SetCellTextColor(SlabColSide, SideRow(side), kUnusedText);
  for (int r = SideRow(side); r < SideRow(side) + 2; ++r) {
    m.SetCellTextColor(SlabColFace, r, kUnusedText);
    for (int c = SlabColBars; c < SlabColumns; ++c) {
      m.SetCellReadOnly(c, r);
      m.SetCellText(c, r, "");
      m.SetCellBkColor(c, r, kUnusedBack);
    }
  }
}

void CSlabRebarDlg::ShowCheck() {
  CellGridModel& m = grid_->Model();
  const bool si = units_ == 0;
  const char* number = si ? "8.3f" : "8.2f";
  // Numbers right-aligned; a word in place of a number, and the verdict, centred.
  auto show = [&](int c, int r, double value, bool failing) {
    m.SetCellFormat(c, r, number);
    m.SetCellDouble(c, r, value);
    m.SetCellAlign(c, r, kAlignRight);
    m.SetCellTextColor(c, r, failing ? kRed : kBlack);
  };
  auto say = [&](int c, int r, const char* text, bool failing) {
    m.SetCellFormat(c, r, "s");
    m.SetCellText(c, r, text);
    m.SetCellAlign(c, r, kAlignCenter);
    m.SetCellTextColor(c, r, failing ? kRed : kBlack);
  };
  for (int side = 0; side < 2; ++side) {
    if (!m_used[side]) continue;
    const int r = SideRow(side);
    ApproachSlabRecord slab = ApproachSlab[side];
    for (int face = 0; face < 2; ++face) {
      const int i = 2 * side + face;
      slab.BarDia[face] = m_dia[i];
      slab.BarPitch[face] = m_pitch[i];
      slab.BarCover[face] = m_cover[i];
      show(SlabColArea, r + face, ApproachSlabBarArea(m_dia[i], m_pitch[i]), false);
    }
    if (!Checked(side)) {
      for (int c = SlabColMoment; c < SlabColumns; ++c) say(c, r, kNoCheck, false);
      continue;
    }
    // The stresses of the bars shown, over the span of the last calculation; judged as the
    // results tree and the report judge the stored ones.
    const ApproachSlabResultRecord result = ApproachSlabDesign(slab, GenLoad[side].Span);
    const ApproachSlabStresses stresses{result.ConcreteStress, result.SteelStress, result.StressNotComputable};
    const bool fails = IsCheckVerdictNg(ApproachSlabVerdict(side, stresses)) != 0;
    show(SlabColMoment, r, result.DesignMoment, false);
    if (stresses.NotComputable) {
      const char* marker = ApproachSlabNoStressText(slab.BarDia[1], slab.BarPitch[1]);
      say(SlabColConcrete, r, marker, true);
      say(SlabColSteel, r, marker, true);
    } else {
      show(SlabColConcrete, r, stresses.Concrete, stresses.Concrete > slab.SigCa);
      show(SlabColSteel, r, stresses.Steel, stresses.Steel > slab.SigSa);
    }
    show(SlabColConcreteAllowable, r, slab.SigCa, false);
    show(SlabColSteelAllowable, r, slab.SigSa, false);
    say(SlabColVerdict, r, CheckVerdictText(fails ? CheckFails : CheckPasses), fails);
  }
}

void CSlabRebarDlg::RegisterBarList() {
  CellGridModel& m = grid_->Model();
  std::string items = SlabBarText(0, 0);
  for (int i = 0; i < bars_.Size(); ++i) items += "\n" + SlabBarText(bars_.Diameter(i), bars_.Value(i));
  listId_ = m.AddList(items, (m.GetRowHeight(2) - 2) * (bars_.Size() + 1));
  for (int i = 0; i < 4; ++i)
    if (RowUsed(i)) m.SetCellType(SlabColBars, 2 + i, kCellDropList, listId_);
}

void CSlabRebarDlg::ReadRows() {
  CellGridModel& m = grid_->Model();
  for (int i = 0; i < 4; ++i) {
    if (!RowUsed(i)) continue;  // a side without its slab keeps what it stored
    std::string bar, cover;
    m.GetCellText(SlabColBars, 2 + i, bar);
    m.GetCellText(SlabColCover, 2 + i, cover);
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

std::intptr_t CSlabRebarDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // A bar chosen or a cover typed (its cell left): the check of the bars shown, once the grid
  // has finished with the event (a cell left is told while the grid is still moving on).
  if ((msg == UM_GRIDLISTCHANGED || msg == UM_GRIDCELLLEAVE) && static_cast<int>(wParam) == IdcResultGrid) {
    if (!checkPosted_) {
      checkPosted_ = true;
      PostMessage(kMsgShowSlabCheck);
    }
    return 0;
  }
  if (msg == kMsgShowSlabCheck) {
    checkPosted_ = false;
    if (!grid_) return 0;
    ReadRows();
    ShowCheck();
    grid_->Refresh();
    return 0;
  }
  return CBaseDlg::OnMessage(msg, wParam, lParam);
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
