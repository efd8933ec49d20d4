/*
 * Edits the longitudinal bars of one block in a grid with four columns (face name, diameter drop
 * list, bar count, cover). The grid has kFirstRow header rows over one row per face and reads and
 * writes m_data's arrays at index block_. Diameters pass through the bar-size table: SizeOf turns
 * a stored value into a size, or 0, and a list index turns back into a size. Reset copies the bars
 * of a freshly initialised record into block_. OK reads the grid, then checks cover, count and
 * diameter face by face, and puts the focus on the first refused cell.
 */
#include "dialogs/wing_long/LongRebarDlg.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "dialogs/wing_long/LongCommands.h"
#include "dialogs/wing_long/LongGrid.h"
#include "model/InputLimits.h"
#include "model/DesignCond.h"
#include "model/RebarTable.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

constexpr ControlTemplate kLongRebarControls[] = {
    {IdcLongRebarTab, ControlKind::TabControl, "", 0, 7, 2, 230, 20},
    {IdcLongRebarGrid, ControlKind::Frame, "", kStyleBorder, 7, 22, 230, 78},
    // 本数 counts the bars of a face over the whole cross-section, not per metre.
    {IdcLongRebarCountNote, ControlKind::Label, kLongBarCountNote, 0, 7, 101, 230, 11},
    {IdcLongRebarPrev, ControlKind::PushButton, "前(&<)", 0, 7, 116, 40, 14},
    {IdcLongRebarNext, ControlKind::PushButton, "次(&>)", kStyleDisabled, 50, 116, 40, 14},
    {IdcLongRebarReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 93, 116, 42, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 153, 116, 40, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 197, 116, 40, 14},
};

constexpr DialogTemplate kLongRebarTemplate = {"鉄筋データ", 244, 148, "ＭＳ Ｐゴシック", 9, 0, kLongRebarControls};

const char* const kFaces[kLongBarFaces] = {"頂版外側", "頂版内側", "底版外側", "底版内側"};
const char* const kFaceHints[kLongBarFaces] = {"(頂版\"外側表面\"からのかぶり量)", "(頂版\"内側表面\"からのかぶり量)",
                                               "(底版\"外側表面\"からのかぶり量)", "(底版\"内側表面\"からのかぶり量)"};
const char* const kBlockTabs[] = {"ﾌﾞﾛｯｸ１", "ﾌﾞﾛｯｸ２", "ﾌﾞﾛｯｸ３", "ﾌﾞﾛｯｸ４", "ﾌﾞﾛｯｸ５"};

// "D 6", "D10" ... as the list shows them.
std::string SizeText(int diameter) {
  char text[16];
  std::snprintf(text, sizeof text, "D%2d", diameter);
  return text;
}

// The bar size of a stored diameter, 0 when it is none of them.
int SizeOf(double diameter) {
  // A value outside (0, 1000) gives 0, and so does NaN, since the negated test catches it.
  // Example: 13.0 gives d = 13, kept only if looking 13 up in the table and back yields 13; 12.5
  // fails the whole-number test and gives 0.
  if (!(diameter > 0.0 && diameter < 1000.0)) return 0;
  const int d = static_cast<int>(std::lround(diameter));
  return std::fabs(diameter - d) < 1e-9 && RebarSizeAt(RebarSizeIndex(d)) == d ? d : 0;
}

}  // namespace

CLongRebarDlg::CLongRebarDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kLongRebarTemplate, host, {IdcLongRebarPrev, IdcLongRebarNext, IdcLongRebarReset}) {}

CLongRebarDlg::~CLongRebarDlg() { grid_.reset(); }

// Whether the load dialog comes before this one depends on the global LongData, not on m_data.
int CLongRebarDlg::PrevCommand() { return LongLoadsApply(LongData) ? longcmd::kLoad : longcmd::kCond; }

// Faces 0 and 1 use Dim[0] and faces 2 and 3 use Dim[2], scaled by 1000; for example 0.35 gives
// 350. A zero thickness gives 99999.
double CLongRebarDlg::ThicknessLimit(int face) const {
  const double t = DimBox.Dim[face < 2 ? 0 : 2];
  return IsNonZero(t) ? t * 1000.0 : 99999.0;
}

void CLongRebarDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  for (int b = 0; b < std::clamp(m_data.BlockCount, 1, kLongBlockMax); ++b) AddTab(IdcLongRebarTab, kBlockTabs[b]);
  grid_ = std::make_unique<CCellGridEx>();
  grid_->CreateFromItem(*this, IdcLongRebarGrid, 4, kFirstRow + kLongBarFaces, 1, kFirstRow);
  CellGridModel& m = grid_->Model();
  const int fh = m.GetFontHeight();
  // One character width is half the font height plus one: with fh = 12, c = 7 and the diameter
  // column is 11 * 7 = 77.
  const int c = fh / 2 + 1;
  const int widths[] = {12, 11, 8, 12};
  const char* headers[] = {"部材", "直径\nD\nmm", "本数\n\n本", "かぶり量\nd\nmm"};
  for (int r = 0; r < m.GetRowCount(); ++r) m.SetRowHeight(r, fh + 3);
  std::string items;
  // The items are joined with '\n' in table order, so the list index that ReadControls reads is
  // the index passed to RebarSizeAt.
  for (int i = 0; i < kRebarSizes; ++i) items += (i ? "\n" : "") + SizeText(RebarSizeAt(i));
  list_ = m.AddList(items, 12 * m.GetRowHeight(0));
  for (int col = 0; col < 4; ++col) {
    m.SetColWidth(col, widths[col] * c);
    m.SetCellText(col, 0, headers[col]);
    m.SetCellAlign(col, 0, kAlignCenter);
    // Each header is merged over the kFirstRow header rows, and its '\n' splits it across them.
    m.MergeCells(col, 0, col, kFirstRow - 1);
  }
  for (int f = 0; f < kLongBarFaces; ++f) {
    const int r = kFirstRow + f;
    m.SetCellText(0, r, kFaces[f]);
    m.SetCellAlign(0, r, kAlignCenter);
    m.SetCellType(1, r, kCellDropList, list_);
    m.SetCellFormat(2, r, "+3d");
    m.SetCellFormat(3, r, "+7.1lf");
    for (int col = 1; col < 4; ++col) m.SetCellAlign(col, r, kAlignRight);
  }
  FitGridToItem(*this, IdcLongRebarGrid, *grid_);
  ShowValues();
  SetFocusItem(IdcLongRebarGrid);
  grid_->Controller().GoToCell(1, kFirstRow);
}

void CLongRebarDlg::ShowValues() {
  CellGridModel& m = grid_->Model();
  for (int f = 0; f < kLongBarFaces; ++f) {
    const int r = kFirstRow + f;
    const double dia = m_data.BarDia[block_][f];
    const int size = SizeOf(dia);
    if (size > 0) {
      m.SetCellText(1, r, SizeText(size));
    } else {
      // An unknown diameter shows as "D<value>(不明)" when it is within (0, 1000), and as "不明"
      // otherwise.
      char text[32];
      if (dia > 0.0 && dia < 1000.0)
        std::snprintf(text, sizeof text, "D%g(不明)", dia);
      else
        std::snprintf(text, sizeof text, "不明");
      m.SetCellText(1, r, text);
    }
    m.SetCellDouble(2, r, m_data.BarCount[block_][f]);
    m.SetCellDouble(3, r, m_data.BarCover[block_][f]);
  }
  grid_->Refresh();
}

void CLongRebarDlg::ReadControls() {
  for (int f = 0; f < kLongBarFaces; ++f) {
    const int r = kFirstRow + f;
    // A cell still showing the unknown diameter keeps the stored value.
    const int index = grid_->Controller().GetListIndex(1, r);
    if (index >= 0) m_data.BarDia[block_][f] = RebarSizeAt(index);
    const double count = grid_->Controller().GetCellDouble(2, r);
    // The -1e9..1e9 test keeps the int conversion in range and turns NaN into 0; the conversion
    // truncates, so 2.7 gives 2.
    m_data.BarCount[block_][f] = count > -1e9 && count < 1e9 ? static_cast<int>(count) : 0;
    m_data.BarCover[block_][f] = grid_->Controller().GetCellDouble(3, r);
  }
}

void CLongRebarDlg::OnReset() {
  // The bars of a fresh record; only this block's bars change.
  LongDataRecord fresh{};
  // Only the first block of the fresh record is copied, into block_; the other blocks are left as
  // they are.
  InitLongData(fresh, 0, DesignCond.UnitSystem);
  for (int f = 0; f < kLongBarFaces; ++f) {
    m_data.BarDia[block_][f] = fresh.BarDia[0][f];
    m_data.BarCount[block_][f] = fresh.BarCount[0][f];
    m_data.BarCover[block_][f] = fresh.BarCover[0][f];
  }
  ShowValues();
}

// Only block_ is checked. For each face the tests run in order: cover within
// kLongBarCoverMin..ThicknessLimit with tolerance, then count within 1..kLongBarCountMax, then a
// diameter in the table. The first failure selects the block's tab, shows its message and goes to
// the failing column of that face.
int CLongRebarDlg::SaveAndClose(int endCode) {
  if (endCode != kIdOk) {
    EndDialog(endCode);
    return 1;
  }
  ReadControls();
  for (int f = 0; f < kLongBarFaces; ++f) {
    const double cover = m_data.BarCover[block_][f];
    const double limit = ThicknessLimit(f);
    int col = 0;
    const char* message = nullptr;
    const char* caption = "";
    if (!InRangeTol(cover, limits::kLongBarCoverMin, limit)) {
      col = 3;
      message = cover > limit ? "鉄筋のかぶり量が部材厚を超えています。\n\nかぶり量を再設定してください。"
                              : "鉄筋のかぶり量を再設定してください。";
    } else if (m_data.BarCount[block_][f] < 1 || m_data.BarCount[block_][f] > kLongBarCountMax) {
      col = 2;
      message = "鉄筋の本数を再設定してください。";
    } else if (SizeOf(m_data.BarDia[block_][f]) == 0) {
      col = 1;
      message = "鉄筋径が一覧にありません。\n\n鉄筋径をリストから選択してください。";
      caption = "鉄筋径";
    }
    if (!message) continue;
    SetCurrentTab(IdcLongRebarTab, block_);
    ShowMessageBox(message, caption, kBoxOk, this);
    SetFocusItem(IdcLongRebarGrid);
    grid_->Controller().GoToCell(col, kFirstRow + f);
    grid_->Refresh();
    return 0;
  }
  EndDialog(endCode);
  return 1;
}

std::intptr_t CLongRebarDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcLongRebarGrid) {
    const int col = GridParamLow(lParam);
    // face is negative for header rows, so the cover hint tests it before indexing kFaceHints.
    const int face = GridParamHigh(lParam) - kFirstRow;
    std::string hint;
    if (col == 1) hint = "鉄筋径をリストから選択してください。";
    if (col == 2) hint = "横断面方向の鉄筋の全本数を 1 ～ 100 本の範囲で入力してください。";
    if (col == 3 && face >= 0 && face < kLongBarFaces) {
      char text[160];
      // The bounds with the one decimal of the cover's cell.
      std::snprintf(text, sizeof text, "範囲 %.1lf～%.1lf", 30.0, ThicknessLimit(face));
      hint = std::string(text) + kFaceHints[face];
    }
    if (!hint.empty()) SetHintText(hint.c_str());
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

// A refused bar of the first block: its face's cell (col 1 diameter, 2 count, 3 cover).
void CLongRebarDlg::FocusField(const FieldFocus& f) {
  if (f.item != IdcLongRebarGrid || f.row < 0 || f.row >= kLongBarFaces) return CBoxInputDlg::FocusField(f);
  SetFocusItem(IdcLongRebarGrid);
  // Maps a face index to its grid row and clamps the column to the diameter, count and cover
  // columns.
  grid_->Controller().GoToCell(std::clamp(f.col, 1, 3), kFirstRow + f.row);
  grid_->Refresh();
}

}  // namespace vek
