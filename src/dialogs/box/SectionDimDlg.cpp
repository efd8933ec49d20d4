/*
 * Edits the box's section dimensions. OnInitDialog builds a grid sized by the cell count, attaches
 * the matching run of picture labels and the picture, and sets up the cover link combo. It then
 * records m_dataAtInit as the base for detecting changes and restoring them. ShowValues writes
 * m_data into column 2 through DimensionRows, and ReadControls reads it back. SaveAndClose reads
 * and validates, asks for confirmation when an existing box changed, and asks about the
 * conventional-type limits. On a change or a first entry it shifts the fill for the cover link,
 * then updates the axis spans and invalidates dependent data.
 */
#include "dialogs/box/SectionDimDlg.h"

#include "dialogs/box/ScalingDlg.h"
#include "model/ApproachSlab.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dialogs/box/BoxCommands.h"
#include "model/DocumentCore.h"
#include "model/InputChecks.h"
#include "model/InputLimits.h"
#include "model/LoadInputTLoad.h"
#include "model/ModelQueries.h"
#include "model/StringTable.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridModel.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// Every row is bounded by the first entry of the section size limits; only the lower bound of
// haunch rows differs (see BuildGrid).
constexpr double kMinDim = limits::kSectionSize.lo[0];
constexpr double kMaxDim = limits::kSectionSize.hi[0];

// The grid on the left, the picture with its labels on the right, the cover link under it.
constexpr ControlTemplate kSectionDimControls[] = {
    {IdcDimGrid, ControlKind::Frame, "", kStyleBorder, 7, 7, 121, 242},
    {IdcDimPicture, ControlKind::Picture, "", kStyleBorder, 134, 7, 200, 170},
    {1019, ControlKind::Label, "L_1", kStyleHidden, 313, 34, 18, 12},
    {1020, ControlKind::Label, "L_2", kStyleHidden, 313, 84, 18, 12},
    {1021, ControlKind::Label, "L_3", kStyleHidden, 313, 134, 18, 12},
    {1022, ControlKind::Label, "L_4", kStyleHidden, 152, 155, 18, 12},
    {1023, ControlKind::Label, "L_5", kStyleHidden, 222, 155, 18, 12},
    {1024, ControlKind::Label, "L_6", kStyleHidden, 292, 155, 18, 12},
    {1025, ControlKind::Label, "L_7", kStyleHidden, 178, 44, 18, 12},
    {1026, ControlKind::Label, "L_8", kStyleHidden, 162, 58, 18, 12},
    {1027, ControlKind::Label, "L_9", kStyleHidden, 178, 125, 18, 12},
    {1028, ControlKind::Label, "L_10", kStyleHidden, 162, 111, 18, 12},
    {1029, ControlKind::Label, "L_1", kStyleHidden, 313, 34, 18, 12},
    {1030, ControlKind::Label, "L_2", kStyleHidden, 313, 84, 18, 12},
    {1031, ControlKind::Label, "L_3", kStyleHidden, 313, 134, 18, 12},
    {1032, ControlKind::Label, "L_4", kStyleHidden, 152, 155, 18, 12},
    {1033, ControlKind::Label, "L_5", kStyleHidden, 187, 155, 18, 12},
    {1034, ControlKind::Label, "L_6", kStyleHidden, 222, 155, 18, 12},
    {1035, ControlKind::Label, "L_7", kStyleHidden, 257, 155, 18, 12},
    {1036, ControlKind::Label, "L_8", kStyleHidden, 292, 155, 18, 12},
    {1037, ControlKind::Label, "L_9", kStyleHidden, 178, 44, 18, 12},
    {1038, ControlKind::Label, "L_10", kStyleHidden, 162, 58, 18, 12},
    {1039, ControlKind::Label, "L_11", kStyleHidden, 248, 44, 18, 12},
    {1040, ControlKind::Label, "L_12", kStyleHidden, 232, 58, 18, 12},
    {1041, ControlKind::Label, "L_13", kStyleHidden, 248, 125, 18, 12},
    {1042, ControlKind::Label, "L_14", kStyleHidden, 232, 111, 18, 12},
    {1043, ControlKind::Label, "L_15", kStyleHidden, 178, 125, 18, 12},
    {1044, ControlKind::Label, "L_16", kStyleHidden, 162, 111, 18, 12},
    {1045, ControlKind::Label, "L_1", kStyleHidden, 313, 34, 18, 12},
    {1046, ControlKind::Label, "L_2", kStyleHidden, 313, 84, 18, 12},
    {1047, ControlKind::Label, "L_3", kStyleHidden, 313, 134, 18, 12},
    {1048, ControlKind::Label, "L_4", kStyleHidden, 152, 155, 18, 12},
    {1049, ControlKind::Label, "L_5", kStyleHidden, 175, 155, 18, 12},
    {1050, ControlKind::Label, "L_6", kStyleHidden, 199, 155, 18, 12},
    {1051, ControlKind::Label, "L_7", kStyleHidden, 222, 155, 18, 12},
    {1052, ControlKind::Label, "L_8", kStyleHidden, 245, 155, 18, 12},
    {1053, ControlKind::Label, "L_9", kStyleHidden, 269, 155, 18, 12},
    {1054, ControlKind::Label, "L_10", kStyleHidden, 292, 155, 18, 12},
    {1055, ControlKind::Label, "L_11", kStyleHidden, 178, 44, 18, 12},
    {1056, ControlKind::Label, "L_12", kStyleHidden, 162, 58, 18, 12},
    {1057, ControlKind::Label, "L_13", kStyleHidden, 225, 44, 18, 12},
    {1058, ControlKind::Label, "L_14", kStyleHidden, 208, 58, 18, 12},
    {1059, ControlKind::Label, "L_15", kStyleHidden, 225, 125, 18, 12},
    {1060, ControlKind::Label, "L_16", kStyleHidden, 208, 111, 18, 12},
    {1061, ControlKind::Label, "L_17", kStyleHidden, 178, 125, 18, 12},
    {1062, ControlKind::Label, "L_18", kStyleHidden, 162, 111, 18, 12},
    {-1, ControlKind::GroupBox, "土かぶり厚と頂版厚の連動", 0, 134, 181, 200, 68},
    {IdcDimLink, ControlKind::ComboList, "", 0, 142, 194, 76, kComboCy},
    {-1, ControlKind::Label, "土かぶり厚と頂版厚の\n合計を一定とする。", 0, 224, 192, 106, 26},
    {IdcDimCoverText, ControlKind::Label, "", 0, 142, 220, 188, 12},
    {IdcDimFillText, ControlKind::Label, "", 0, 142, 233, 188, 12},
    {IdcDimReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 7, 255, 48, 14},
    {IdcDimScaling, ControlKind::PushButton, "ｽｹｰﾘﾝｸﾞ(&S)", 0, 59, 255, 56, 14},
    {IdcDimPrev, ControlKind::PushButton, "前(&<)", 0, 130, 255, 48, 14},
    {IdcDimNext, ControlKind::PushButton, "次(&>)", 0, 182, 255, 48, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 234, 255, 48, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 286, 255, 48, 14},
};

constexpr DialogTemplate kSectionDimTemplate = {"連ボックスの断面寸法", 341, 288, "ＭＳ Ｐゴシック", 9, 0, kSectionDimControls};

constexpr ControlTemplate kConfirmControls[] = {
    {-1, ControlKind::Label, "入力データの一部が変更されております。", kStyleCenter, 7, 8, 216, 12},
    {-1, ControlKind::Label, "モーメントシフト量・剛域位置が初期化されます。", kStyleCenter, 7, 21, 216, 12},
    {-1, ControlKind::Label, "よろしいですか？", kStyleCenter, 7, 34, 216, 12},
    {kIdOk, ControlKind::DefaultButton, "はい", 0, 17, 54, 60, 14},
    {kIdCancel, ControlKind::PushButton, "いいえ", 0, 85, 54, 60, 14},
    {CChangeConfirmDlg::IdcRestore, ControlKind::PushButton, "元に戻す(&R)", 0, 153, 54, 60, 14},
};

constexpr DialogTemplate kConfirmTemplate = {"入力データ変更確認", 230, 75, "ＭＳ Ｐゴシック", 9, 0, kConfirmControls};

const char* const kCellWord[] = {"単", "２", "３"};
const char* const kSymbols[] = {"Ｌ１", "Ｌ２", "Ｌ３", "Ｌ４", "Ｌ５", "Ｌ６", "Ｌ７", "Ｌ８", "Ｌ９",
                                "Ｌ10", "Ｌ11", "Ｌ12", "Ｌ13", "Ｌ14", "Ｌ15", "Ｌ16", "Ｌ17", "Ｌ18"};

// The part names of the merged first column: name, first row, last row.
struct Part {
  const char* name;
  int first, last;
};

// Rows are 1-based under the header. With one cell: 1-3 height, 4-6 width, 7-8 and 9-10 haunches,
// 10 rows in all. With two cells w is 9: widths 4-8, haunches 9-16. With three cells w is 11:
// widths 4-10, haunches 11-18.
std::vector<Part> Parts(int cells) {
  if (cells == 1)
    return {{"ﾎﾞｯｸｽ高", 1, 3}, {"ﾎﾞｯｸｽ幅", 4, 6}, {"ﾊﾝﾁ(上)", 7, 8}, {"ﾊﾝﾁ(下)", 9, 10}};
  const int w = 2 * cells + 5;  // first haunch row
  return {{"ﾎﾞｯｸｽ高", 1, 3},
          {"ﾎﾞｯｸｽ幅", 4, w - 1},
          {"ﾊﾝﾁ(上)\n-側壁-", w, w + 1},
          {"ﾊﾝﾁ(上)\n-中壁-", w + 2, w + 3},
          {"ﾊﾝﾁ(下)\n-中壁-", w + 4, w + 5},
          {"ﾊﾝﾁ(下)\n-側壁-", w + 6, w + 7}};
}

// Rows of thicknesses and widths (the rest are haunch lengths).
int SizeRowCount(int cells) { return SectionSizeRowCount(cells); }

}  // namespace

const std::vector<int>& DimensionRows(int cellCount) { return SectionDimRows(cellCount); }

CChangeConfirmDlg::CChangeConfirmDlg() : Dialog(kConfirmTemplate, nullptr) {}

// The restore button ends the dialog with kRestore; every other command goes to Dialog, which
// handles OK and Cancel.
void CChangeConfirmDlg::OnCommand(int id, int code) {
  if (id == IdcRestore && code == kNotifyClicked) {
    EndDialog(kRestore);
    return;
  }
  Dialog::OnCommand(id, code);
}

// cells_ is fixed at construction, and every per-count choice reads it: title word, labels,
// picture, parts and rows.
CSectionDimDlg::CSectionDimDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kSectionDimTemplate, host, {IdcDimPrev, IdcDimNext, IdcDimReset}),
      cells_(GetCellCount()) {}

// The grid is released first; otherwise labels_ and picture_, declared after it, would be
// destroyed ahead of it.
CSectionDimDlg::~CSectionDimDlg() { grid_.reset(); }

int CSectionDimDlg::PrevCommand() { return boxcmd::kDesignCond; }
int CSectionDimDlg::NextCommand() { return boxcmd::AfterDimensionsCommand(); }

// The three label runs start at 1019 (10 labels), 1029 (16) and 1045 (18), one label per grid row.
int CSectionDimDlg::FirstLabelId() const {
  return cells_ == 1 ? IdcDimLabels1 : cells_ == 2 ? IdcDimLabels2 : IdcDimLabels3;
}

void CSectionDimDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  // The title prefix is kCellWord[cells_ - 1]; two cells give "２".
  Widget()->setWindowTitle(ToQString(std::string(kCellWord[cells_ - 1]) + kSectionDimTemplate.title));
  AttachButton(IdcDimScaling, LoadStr(61552));
  const int rows = static_cast<int>(DimensionRows(cells_).size());
  labels_.Attach(*this, FirstLabelId(), rows);
  BuildGrid();
  picture_.Attach(*this, IdcDimPicture);
  // 139 + cells_ selects metafile 140, 141 or 142 for one to three cells.
  picture_.LoadMetafile("METAFILE", 139 + cells_);
  AttachCombo(IdcDimLink, {"連動しない", "連動する"}, "[連動しない][連動する]から選択してください。");
  // The link is offered only when the top slab was already entered. linkConstant_ keeps cover +
  // top slab as opened: a cover of 1.500 with a top slab of 0.400 gives 1.900.
  if (IsNonZero(m_data.Dim[0])) {
    char text[128];
    std::snprintf(text, sizeof text, "土かぶり厚：%.3lf", EarthPressure.CoverDepth);
    SetItemText(IdcDimCoverText, text);
    std::snprintf(text, sizeof text, "連動は盛土厚(%.3lf)が調整されます。", EarthPressure.FillThick);
    SetItemText(IdcDimFillText, text);
    linkPossible_ = 1;
    linkConstant_ = EarthPressure.CoverDepth + m_data.Dim[0];
  } else {
    Dialog::EnableItem(IdcDimLink, false);
    linkPossible_ = 0;
  }
  // Any nonzero CoverLink selects the second entry.
  SetCurrentItem(IdcDimLink, m_data.CoverLink != 0 ? 1 : 0);
  ShowValues();
  // The snapshot is taken from m_data as opened, not from the grid text.
  std::memcpy(m_dataAtInit, m_data.Dim, sizeof m_dataAtInit);
  SelectRow(1);
}

void CSectionDimDlg::BuildGrid() {
  grid_ = std::make_unique<CCellGridEx>();
  const int rows = static_cast<int>(DimensionRows(cells_).size());
  grid_->Model().EnableRowLimits(1);
  // There are three columns and one grid row per dimension plus the header row.
  grid_->CreateFromItem(*this, IdcDimGrid, 3, rows + 1, 2, 1);
  CellGridModel& m = grid_->Model();
  // Column widths are counted in characters of half the font height plus one; a height of 12 gives
  // 7, so widths are 70, 42 and 56.
  const int charWidth = m.GetFontHeight() / 2 + 1;
  m.SetColWidth(0, 10 * charWidth);
  m.SetColWidth(1, 6 * charWidth);
  m.SetColWidth(2, 8 * charWidth);
  const char* headers[] = {"部位", "記号", "寸法 (m)"};
  for (int c = 0; c < 3; ++c) {
    m.SetCellText(c, 0, headers[c]);
    m.SetCellAlign(c, 0, kAlignCenter);
  }
  for (const Part& p : Parts(cells_)) {
    m.SetCellText(0, p.first, p.name);
    m.SetCellAlign(0, p.first, kAlignCenter);
    m.MergeCells(0, p.first, 0, p.last);
  }
  const int sizeRows = SizeRowCount(cells_);
  for (int r = 1; r <= rows; ++r) {
    m.SetCellText(1, r, kSymbols[r - 1]);
    m.SetCellAlign(1, r, kAlignCenter);
    m.SetCellFormat(2, r, "+6.3lf");
    m.SetCellAlign(2, r, kAlignRight);
    // Thickness and width rows may not go below kMinDim; haunch rows may be zero.
    m.SetRowLimits(r, r <= sizeRows ? kMinDim : 0.0, kMaxDim);
  }
  grid_->Refresh();
}

// Grid row i + 1 shows m_data.Dim[rows[i]].
void CSectionDimDlg::ShowValues() {
  const std::vector<int>& rows = DimensionRows(cells_);
  for (size_t i = 0; i < rows.size(); ++i)
    grid_->Model().SetCellDouble(2, static_cast<int>(i) + 1, m_data.Dim[rows[i]]);
  grid_->Refresh();
}

void CSectionDimDlg::OnCommand(int id, int code) {
  if (id == IdcDimScaling && code == kNotifyClicked) {
    ShowScaling();
    return;
  }
  CBoxInputDlg::OnCommand(id, code);
}

// The grid is read into m_data only to hand the figure the values as typed; m_data, CoverLink
// included, is then put back so that opening the figure commits nothing.
void CSectionDimDlg::ShowScaling() {
  const DimBoxRecord kept = m_data;
  ReadControls();
  CScalingDlg dlg;
  for (int i = 0; i < kDimCount; ++i) dlg.dims[i] = m_data.Dim[i];
  m_data = kept;
  CopyApproachSlabDims(dlg.approach, ApproachSlab[0], ApproachSlab[1]);
  dlg.RunModal();
}

void CSectionDimDlg::ReadControls() {
  const std::vector<int>& rows = DimensionRows(cells_);
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string text;
    grid_->Controller().GetCellText(2, static_cast<int>(i) + 1, text);
    // atof gives 0 for text that is not a number.
    m_data.Dim[rows[i]] = std::atof(text.c_str());
  }
  const int link = CurrentItem(IdcDimLink);
  // A combo with no selection reads as -1 and is stored as 0.
  m_data.CoverLink = link < 0 ? 0 : link;
}

void CSectionDimDlg::SelectRow(int row) {
  SetFocusItem(IdcDimGrid);
  grid_->Controller().GoToCell(2, row);
  grid_->Refresh();
  // row is 1-based, and labels are 0-based.
  labels_.Highlight(row - 1);
}

std::intptr_t CSectionDimDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_GRIDCELLENTER && static_cast<int>(wParam) == IdcDimGrid) {
    // The row comes from the high part of lParam. Rows 1-3 get hint 61553, other size rows get
    // 61554, and haunch rows get 61556. The picture label follows the current row.
    const int row = GridParamHigh(lParam);
    std::string hint;
    if (row < 4)
      hint = FormatString(61553, kMinDim, kMaxDim);
    else if (row <= SizeRowCount(cells_))
      hint = FormatString(61554, kMinDim, kMaxDim);
    else
      hint = LoadStr(61556);
    SetHintText(hint.c_str());
    labels_.Highlight(row - 1);
    return 0;
  }
  if (msg == UM_LABELCLICK) {
    // A clicked control that is not one of the labels gives -1 and is ignored.
    const int index = labels_.IndexOf(static_cast<int>(wParam));
    if (index >= 0) SelectRow(index + 1);
    return 0;
  }
  return CBoxInputDlg::OnMessage(msg, wParam, lParam);
}

// Every entry of Dim is cleared, not only the rows shown; the grid is then refilled with the
// zeros.
void CSectionDimDlg::OnReset() {
  std::memset(m_data.Dim, 0, sizeof m_data.Dim);
  ShowValues();
}

int CSectionDimDlg::ValidateInput() {
  int row = 0;
  std::string message, field;
  // CheckSectionDims returns true when it finds a problem and fills in the row, message and field.
  // A false result passes, which is returned as 1.
  if (!CheckSectionDims(m_data.Dim, cells_, row, message, field)) return 1;
  ShowMessageBox(message, field, kBoxIconWarning, this);
  SelectRow(row);
  return 0;
}

// Returning 0 keeps the dialog open with its edits.
int CSectionDimDlg::SaveAndClose(int endCode) {
  ReadControls();
  if (!ValidateInput()) return 0;
  // An existing box is one whose top slab was nonzero when the dialog opened. A first entry skips
  // the confirmation, and all kDimCount values are compared.
  const bool existed = IsNonZero(m_dataAtInit[0]) != 0;
  const bool changed = existed && DoublesDiffer(m_data.Dim, m_dataAtInit, kDimCount);
  if (changed) {
    CChangeConfirmDlg confirm;
    const int answer = confirm.RunModal();
    // Restore puts the opening values back in the grid and keeps the dialog open.
    if (answer == CChangeConfirmDlg::kRestore) {
      std::memcpy(m_data.Dim, m_dataAtInit, sizeof m_dataAtInit);
      ShowValues();
      return 0;
    }
    // Any other answer than はい keeps the dialog open with the edits.
    if (answer != kIdOk) return 0;
  }
  // Codes 12 and 11 each ask a yes/no question, and anything but yes stops the save; other codes
  // ask nothing.
  const int conventional = CheckConventionalDimensions(m_data);
  const char* question =
      conventional == 12 ? "単連以外はは従来型カルバートの適用外になりますがよろしいですか"
      : conventional == 11 ? "内空幅6.5ｍ,内空高は5.0ｍを超えているので従来型カルバートの適用外になりますがよろしいですか"
                           : nullptr;
  if (question && Ask(question, "変更確認", kBoxIconQuestion | kBoxYesNo) != kAnswerYes) return 0;
  // An unchanged existing box just closes; the link, span update and invalidation run only on a
  // change or a first entry.
  if (changed || !existed) {
    if (linkPossible_ && m_data.CoverLink == 1) {
      // The cover follows the top slab so that cover + top slab stays as it was; a top slab
      // thicker than that would leave a negative fill and is refused.
      const double fill = linkConstant_ - EarthPressure.PavementThick - m_data.Dim[0];
      // The small tolerance lets rounding pass; a fill between -1e-10 and 0 is stored as 0 below.
      if (fill < -1e-10) {
        ShowMessageBox("頂版厚が土かぶり厚と頂版厚の合計を超えるため、盛土厚が負になります。\n"
                       "頂版厚を見直すか、連動しないを選択してください。",
                       "寸法", kBoxIconWarning, this);
        SelectRow(1);
        return 0;
      }
      EarthPressure.FillThick = fill < 0.0 ? 0.0 : fill;
      EarthPressure.CoverDepth = EarthPressure.PavementThick + EarthPressure.FillThick;
    }
    UpdateAxisSpans(m_data, cells_);
    InvalidateBox(BoxChangeWithLongitudinal);
  }
  EndDialog(endCode);
  return 1;
}

// A refused dimension: its row of the table.
void CSectionDimDlg::FocusField(const FieldFocus& f) {
  // Grid refusals with a data row go to that row; all others go to the base handling.
  if (f.item == IdcDimGrid && f.row >= 1)
    SelectRow(f.row);
  else
    CBoxInputDlg::FocusField(f);
}

}  // namespace vek
