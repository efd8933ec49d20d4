/*
 * Implements the program options dialog from a constant control template, plus the helpers it
 * uses. A dump writer, installed from outside, is shared by the enabling in OnInitDialog and by
 * the dump button's click. The Enter-key choice is written to the profile as soon as the selection
 * changes, so Cancel does not undo it. The scaling choice goes through CoverScalingChoice:
 * RunProgramOptionDialog seeds it from ResultFlags and stores it back only after OK. The reset
 * button copies the factory defaults files over the edited ones in the program folder.
 */
#include "app/ProgramOptionDlg.h"

#include <cstdlib>

#include "model/DefaultsFiles.h"
#include "model/ResultFlags.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/SafeFiles.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Profile.h"

namespace vek {

namespace {

// Stays empty until SetSectionForceDumpWriter is called. While empty, the dump button is left
// disabled and a click does nothing.
DumpWriter g_dumpWriter;

// Rows with id -1 are the static group boxes and labels. The dump button starts with
// kStyleDisabled, and OnInitDialog enables it when there is something to write.
constexpr ControlTemplate kControls[] = {
    {-1, ControlKind::GroupBox, "土かぶり厚(&B)", 0, 7, 7, 124, 42},
    {IdcScaleOff, ControlKind::RadioButton, "ｽｹｰﾘﾝｸﾞしない", kStyleGroup, 15, 19, 100, 10},
    {IdcScaleOn, ControlKind::RadioButton, "ｽｹｰﾘﾝｸﾞする", 0, 15, 32, 100, 10},
    {-1, ControlKind::GroupBox, "照査位置・ｵﾌﾟｼｮﾝの初期ﾃﾞｰﾀ(&C)", kStyleGroup, 7, 54, 124, 32},
    {IdcRestoreDefaults, ControlKind::PushButton, "出荷時の値に戻す", 0, 15, 66, 100, 14},
    {-1, ControlKind::GroupBox, "リターン[enter]キーの処理(&E)", 0, 7, 91, 124, 62},
    {IdcEnterKey, ControlKind::ComboList, "", 0, 15, 103, 108, 60},
    {IdcEnterNote, ControlKind::Label, "[OK]・[ｷｬﾝｾﾙ] ボタン上ではボタンを押す処理となります。",
     kStyleMultiLine, 15, 121, 108, 28},
    {-1, ControlKind::GroupBox, "断面力のﾌｧｲﾙ出力(&D)", 0, 138, 7, 150, 110},
    {IdcWriteDumps, ControlKind::PushButton, "断面力ﾃﾞｰﾀのﾌｧｲﾙ出力", kStyleDisabled, 146, 19, 100,
     14},
    {-1, ControlKind::Label,
     "インストール先フォルダに作成します。\n"
     "　モーメント最大：momentmax.dat\n"
     "　モーメント最小：momentmin.dat\n"
     "　せん断最大　　：shearmax.dat\n"
     "　単体断面力　　：load*-*.dat\n"
     "　組合せ断面力　：comb*-*.dat",
     kStyleMultiLine, 146, 38, 138, 74},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 180, 139, 50, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 238, 139, 50, 14},
};

constexpr DialogTemplate kTemplate = {"オプション", 296, 160, "ＭＳ Ｐゴシック", 9, 0, kControls};

}  // namespace

void SetSectionForceDumpWriter(DumpWriter writer) { g_dumpWriter = std::move(writer); }

// A pair whose source is missing or unreadable is skipped without a message. Each target that
// cannot be written adds one paragraph to failure. For example, with one source file absent and
// the other written, the result is 1.
int RestoreDefaultsFiles(const std::string& folder, std::string* failure) {
  int copied = 0;
  const std::pair<const char*, const char*> pairs[] = {
      {kDefaultsOrgFileName, kDefaultsFileName},
      {kRebarDefaultsOrgFileName, kRebarDefaultsFileName}};
  for (const auto& [from, to] : pairs) {
    const std::string source = JoinPath(folder, from);
    std::string bytes;
    if (!FileExists(source) || !ReadFile(source, bytes)) continue;
    // The edited defaults are replaced whole or kept as they are.
    const SafeWriteResult written = WriteFileSafely(JoinPath(folder, to), bytes);
    if (written.Ok())
      ++copied;
    else if (failure)
      *failure += JoinPath(folder, to) + " を書き込めませんでした。\n" + written.Reason() + "。\n";
  }
  return copied;
}

CProgramOptionDlg::CProgramOptionDlg(Dialog* parent) : Dialog(kTemplate, parent) {}

void CProgramOptionDlg::OnInitDialog() {
  AddItemString(IdcEnterKey, "画面を閉じる");
  AddItemString(IdcEnterKey, "次の入力項目へ移動する");
  // Only a stored value of 1 selects the second entry; 0 or any other value shows the first.
  SetCurrentItem(IdcEnterKey, GetProfileInt("Ini", "enterbutton", 0) == 1 ? 1 : 0);
  SetItemCheck(IdcScaleOff, CoverScalingChoice == 0);
  SetItemCheck(IdcScaleOn, CoverScalingChoice == 1);
  // The dump needs both valid box results and an installed writer.
  EnableItem(IdcWriteDumps, ResultFlags.BoxResultsValid != 0 && g_dumpWriter);
}

void CProgramOptionDlg::OnCommand(int id, int code) {
  const std::string folder = ProgramFolder();
  // The explanation box is shown only when the new choice differs from the stored value. The
  // profile is written immediately, independent of how the dialog ends.
  if (id == IdcEnterKey && code == kNotifySelChange) {
    const int choice = CurrentItem(IdcEnterKey);
    if (choice != GetProfileInt("Ini", "enterbutton", 0)) {
      ShowMessageBox(choice == 1
                         ? "【Dosライクの処理】\n\n 次の入力コントロールに移動します。\n\n "
                           "ボタン上にフォーカスがある場合には、[Space] "
                           "キーを使用することでボタンを押せます。\nリターン[enter]"
                           "キーでは次のコントロールへ移動します。"
                         : "【Windowsの標準処理】\n\n 表示されているウィンドウを閉じます。",
                     {}, kBoxOk, this);
      WriteProfileInt("Ini", "enterbutton", choice);
    }
    return;
  }
  // The count returned by the copy is not used; only the collected write failures are shown, and
  // nothing appears when every present source was copied.
  if (id == IdcRestoreDefaults && code == kNotifyClicked) {
    if (ShowMessageBox("初期ﾃﾞｰﾀをｸﾘｱしてよろしいですか？", {}, kBoxYesNo | kBoxIconQuestion,
                       this) == kAnswerYes) {
      std::string failure;
      RestoreDefaultsFiles(folder, &failure);
      if (!failure.empty()) ShowMessageBox(failure, {}, kBoxOk | kBoxIconWarning, this);
    }
    return;
  }
  if (id == IdcWriteDumps && code == kNotifyClicked) {
    // The writer replaces the dump files of an earlier run and deletes those it has no file
    // for or cannot write again; a file it cannot write is named here.
    if (g_dumpWriter) {
      const std::string failed = g_dumpWriter(folder);
      if (!failed.empty()) ShowMessageBox(failed, {}, kBoxOk | kBoxIconWarning, this);
    }
    return;
  }
  // Every other control or notification goes to the base dialog's handling.
  Dialog::OnCommand(id, code);
}

// If neither radio button is checked, the choice keeps the value it had when the dialog opened.
void CProgramOptionDlg::OnOK() {
  if (ItemCheck(IdcScaleOn))
    CoverScalingChoice = 1;
  else if (ItemCheck(IdcScaleOff))
    CoverScalingChoice = 0;
  EndDialog(kIdOk);
}

// The flag changes only when the dialog ends with OK and the choice is not negative. A flag that
// was already negative and left unchecked therefore stays as it was.
void RunProgramOptionDialog() {
  CProgramOptionDlg dlg;
  dlg.CoverScalingChoice = ResultFlags.CoverScalingFlag;
  if (dlg.RunModal() == kIdOk && dlg.CoverScalingChoice >= 0)
    ResultFlags.CoverScalingFlag = dlg.CoverScalingChoice;
}

}  // namespace vek
