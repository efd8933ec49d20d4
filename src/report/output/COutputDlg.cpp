/*
 * A modal dialog that chooses the parts of the report and stores the choice in the document's
 * output settings. OnInitDialog loads the saved settings, turns off each part that is not offered,
 * and lists only the available box chapters, keeping rowChapter_ to map list rows to chapter
 * numbers. OnBoxPart, UpdateOkButton and UpdateOptions keep the enable states consistent as ticks
 * change. OnOK writes the user's ticks back to the settings and builds run_, the choice as shown,
 * where a disabled control counts as 0.
 */
#include "report/output/COutputDlg.h"

#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ResultFlags.h"
#include "report/ReportSections.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

// Chapter number of the section check, which the bending-detail option depends on.
constexpr int kSectionCheckChapter = 14;  // "設計断面の照査"
// Index i of detailChoice_ and of EnableOption refers to control kDetailOption[i].
constexpr int kDetailOption[2] = {IdcOutAllCases, IdcOutBendDetail};

constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::GroupBox, "出力設定", 0, 7, 5, 290, 154},
    {IdcOutInput, ControlKind::CheckBox, "入力ﾃﾞｰﾀ", kStyleGroup, 15, 21, 84, 10},
    {IdcOutBox, ControlKind::CheckBox, "ボックス", 0, 15, 35, 84, 10},
    {IdcOutBoxAll, ControlKind::RadioButton, "全項目印刷", kStyleGroup, 27, 48, 72, 10},
    {IdcOutBoxPartial, ControlKind::RadioButton, "部分印刷", 0, 27, 61, 72, 10},
    {IdcOutWing0, ControlKind::CheckBox, "左口-左ウィング", kStyleGroup, 15, 77, 84, 10},
    {IdcOutWing1, ControlKind::CheckBox, "左口-右ウィング", 0, 15, 91, 84, 10},
    {IdcOutWing2, ControlKind::CheckBox, "右口-左ウィング", 0, 15, 105, 84, 10},
    {IdcOutWing3, ControlKind::CheckBox, "右口-右ウィング", 0, 15, 119, 84, 10},
    {IdcOutLongitudinal, ControlKind::CheckBox, "縦方向", 0, 15, 135, 84, 10},
    {IdcOutChapters, ControlKind::ListBox, "", kStyleMultiSelect, 106, 20, 184, 132},
    {IdcOutDetailGroup, ControlKind::GroupBox, "詳細出力設定", 0, 7, 163, 290, 44},
    {IdcOutAllCases, ControlKind::CheckBox, "全検討ケースの応力度結果を出力する", 0, 15, 177, 270, 10},
    {IdcOutBendDetail, ControlKind::CheckBox, "設計断面の照査で曲げ応力度の詳細を出力する", 0, 15,
     191, 270, 10},
    {kIdOk, ControlKind::DefaultButton, "計算書出力", 0, 127, 213, 56, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 187, 213, 52, 14},
    {IdcOutHelp, ControlKind::PushButton, "ﾍﾙﾌﾟ(&H)", 0, 243, 213, 52, 14},
};

constexpr DialogTemplate kTemplate = {"出力", 304, 234, "ＭＳ Ｐゴシック", 9, 0, kControls};

}  // namespace

COutputDlg::COutputDlg(DocumentCore& doc, Dialog* parent) : Dialog(kTemplate, parent), doc_(doc) {}

void COutputDlg::OnInitDialog() {
  hintAll_.Attach(*this, IdcOutBoxAll);
  hintPartial_.Attach(*this, IdcOutBoxPartial);
  hintHelp_.Attach(*this, IdcOutHelp);
  // The program has no help file: the button is shown, as on every output dialog, but off.
  EnableItem(IdcOutHelp, false);
  // Refreshes the Available flags before the chapter list is built from them.
  doc_.UpdateAvailableChapters();
  const OutputSettingsRecord& out = doc_.OutputSettings;
  // BoxPart 2 means partial printing; 0 and 1 both start on "all items", so the radio pair always
  // has one choice set.
  SetItemCheck(IdcOutBoxAll, out.BoxPart == 2 ? 0 : 1);
  SetItemCheck(IdcOutBoxPartial, out.BoxPart == 2 ? 1 : 0);

  rowChapter_.clear();
  ClearItems(IdcOutChapters);
  // Unavailable chapters get no row, so a row index differs from chapter - 1. For example, if
  // chapter 2 is unavailable, row 1 holds chapter 3, and rowChapter_[1] is 3.
  for (int ch = 1; ch <= kReportChapters; ++ch) {
    if (!out.Chapters[ch - 1].Available) continue;
    const int row = AddItemString(IdcOutChapters, BoxChapterTitle(ch));
    rowChapter_.push_back(ch);
    SetItemSelected(IdcOutChapters, row, out.Chapters[ch - 1].Selected == 1);
  }

  SetItemCheck(IdcOutInput, out.PartFlags[kInputPartFlag] ? 1 : 0);
  // A part that is not offered is disabled, and its saved flag is not shown.
  if (BoxPartOffered())
    SetItemCheck(IdcOutBox, out.BoxPart != 0 ? 1 : 0);
  else
    EnableItem(IdcOutBox, false);
  for (int w = 0; w < 4; ++w) {
    if (WingPartOffered(w))
      SetItemCheck(kWingPartControl[w], out.PartFlags[kWingPartFlag[w]] ? 1 : 0);
    else
      EnableItem(kWingPartControl[w], false);
  }
  if (LongitudinalPartOffered())
    SetItemCheck(IdcOutLongitudinal, out.PartFlags[kLongitudinalPartFlag] ? 1 : 0);
  else
    EnableItem(IdcOutLongitudinal, false);
  // The detail options only mean something when box results exist.
  EnableItem(IdcOutDetailGroup, ResultFlags.BoxResultsValid != 0);
  // detailChoice_ keeps the user's detail ticks so they survive while an option is disabled.
  detailChoice_[0] = out.DetailAllCases ? 1 : 0;
  detailChoice_[1] = out.DetailBendStress ? 1 : 0;
  for (int i = 0; i < 2; ++i) SetItemCheck(kDetailOption[i], detailChoice_[i]);
  // Sets the box-dependent enable states, the OK button and the detail options for the loaded
  // ticks.
  OnBoxPart();
}

void COutputDlg::OnCommand(int id, int code) {
  switch (id) {
    case IdcOutBox:
      OnBoxPart();
      return;
    case IdcOutInput:
    case IdcOutWing0:
    case IdcOutWing1:
    case IdcOutWing2:
    case IdcOutWing3:
    case IdcOutLongitudinal:
      UpdateOkButton();
      return;
    case IdcOutBoxAll:
    case IdcOutBoxPartial:
      // Only clicks count. The chapter list is usable only with the box ticked and partial
      // printing chosen.
      if (code == kNotifyClicked) {
        EnableItem(IdcOutChapters, ItemCheck(IdcOutBox) != 0 && Partial());
        UpdateOptions();
      }
      return;
    case IdcOutChapters:
      if (code == kNotifySelChange) UpdateOptions();
      return;
    case IdcOutAllCases:
    case IdcOutBendDetail:
      // Remembers the new tick so EnableOption can restore it later.
      if (code == kNotifyClicked) detailChoice_[id == IdcOutAllCases ? 0 : 1] = ItemCheck(id);
      return;
    default:
      Dialog::OnCommand(id, code);
  }
}

std::intptr_t COutputDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // wParam is the id of the hinted control. The list is enabled to preview the choice without
  // changing which radio button is checked.
  if (msg == UM_FOCUSHINT) {
    // A radio button taking the focus previews its choice on the chapter list.
    if (ResultFlags.BoxResultsValid && ItemCheck(IdcOutBox)) {
      if (static_cast<int>(wParam) == IdcOutBoxPartial) EnableItem(IdcOutChapters, true);
      if (static_cast<int>(wParam) == IdcOutBoxAll) EnableItem(IdcOutChapters, false);
    }
    return 0;
  }
  return Dialog::OnMessage(msg, wParam, lParam);
}

void COutputDlg::OnBoxPart() {
  const bool box = ItemCheck(IdcOutBox) != 0;
  EnableItem(IdcOutBoxAll, box);
  EnableItem(IdcOutBoxPartial, box);
  EnableItem(IdcOutChapters, box && Partial());
  UpdateOkButton();
  UpdateOptions();
}

void COutputDlg::UpdateOkButton() {
  bool any = false;
  // OK stays disabled until at least one part is ticked.
  for (int id : {IdcOutInput, IdcOutBox, IdcOutWing0, IdcOutWing1, IdcOutWing2, IdcOutWing3,
                 IdcOutLongitudinal})
    any = any || ItemCheck(id) != 0;
  EnableItem(kIdOk, any);
}

// An option that applies shows the user's tick; one that does not is off and shows none, and
// the tick comes back when it applies again.
void COutputDlg::EnableOption(int option, bool enable) {
  EnableItem(kDetailOption[option], enable);
  // A disabled option shows no tick, but detailChoice_ is left untouched.
  SetItemCheck(kDetailOption[option], enable ? detailChoice_[option] : 0);
}

void COutputDlg::UpdateOptions() {
  // Without valid box results or a ticked box part, both options are off.
  if (!ResultFlags.BoxResultsValid || !ItemCheck(IdcOutBox)) {
    EnableOption(0, false);
    EnableOption(1, false);
    return;
  }
  // All-item printing includes the section check, so the options apply. In partial printing they
  // apply only if the chapter-14 row is selected.
  bool apply = !Partial();
  if (!apply) {
    for (size_t row = 0; row < rowChapter_.size(); ++row)
      if (rowChapter_[row] == kSectionCheckChapter &&
          IsItemSelected(IdcOutChapters, static_cast<int>(row)))
        apply = true;
  }
  // The all-case stress results exist only when the check options produce the all-case lists.
  const bool allCaseLists = optD.BendAllCases != 0 || (DesignCond.BodyStandard == 2 && optD.ShearAllCases != 0);
  // Both options need the section check; the all-case option also needs the all-case lists.
  EnableOption(0, apply && allCaseLists);
  EnableOption(1, apply);
}

void COutputDlg::OnOK() {
  // out: the user's ticks, kept where a control is off; run_: what the dialog shows.
  OutputSettingsRecord& out = doc_.OutputSettings;
  // The saved value changes only when the control is enabled, so a disabled part keeps the user's
  // earlier tick, while run_ receives 0 for it.
  auto part = [this](int id, int& chosen, int& written, int shown) {
    if (IsItemEnabled(id)) chosen = shown;
    written = IsItemEnabled(id) ? shown : 0;
  };
  run_ = out;
  // Encodes the box part as 0 for unticked, 1 for all items and 2 for partial. For example, ticked
  // with "部分印刷" gives 2.
  part(IdcOutBox, out.BoxPart, run_.BoxPart, ItemCheck(IdcOutBox) ? (Partial() ? 2 : 1) : 0);
  for (int w = 0; w < 4; ++w)
    part(kWingPartControl[w], out.PartFlags[kWingPartFlag[w]], run_.PartFlags[kWingPartFlag[w]],
         ItemCheck(kWingPartControl[w]));
  part(IdcOutLongitudinal, out.PartFlags[kLongitudinalPartFlag], run_.PartFlags[kLongitudinalPartFlag],
       ItemCheck(IdcOutLongitudinal));
  // The input part is never disabled here, so both records take its tick directly.
  out.PartFlags[kInputPartFlag] = run_.PartFlags[kInputPartFlag] = ItemCheck(IdcOutInput);
  // run_ keeps chapter selections only for partial printing. The saved settings keep the list
  // selection in every mode.
  for (ReportChapterFlags& ch : run_.Chapters) ch.Selected = 0;
  for (size_t row = 0; row < rowChapter_.size(); ++row) {
    const int selected = IsItemSelected(IdcOutChapters, static_cast<int>(row)) ? 1 : 0;
    out.Chapters[rowChapter_[row] - 1].Selected = selected;
    if (run_.BoxPart == 2) run_.Chapters[rowChapter_[row] - 1].Selected = selected;
  }
  // The saved settings keep the user's detail choices, and run_ keeps what is shown, which is 0
  // for a disabled option.
  out.DetailAllCases = detailChoice_[0];
  out.DetailBendStress = detailChoice_[1];
  run_.DetailAllCases = ItemCheck(IdcOutAllCases);
  run_.DetailBendStress = ItemCheck(IdcOutBendDetail);
  EndDialog(kIdOk);
}

}  // namespace vek
