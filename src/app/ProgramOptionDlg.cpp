#include "app/ProgramOptionDlg.h"

#include <cstdlib>

#include "model/DefaultsFiles.h"
#include "model/ResultFlags.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/Profile.h"

namespace vek {

namespace {

DumpWriter g_dumpWriter;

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

// A number of 1..max written in decimal without leading zeros, the whole of text.
bool IsNumberUpTo(std::string_view text, int max) {
  if (text.empty() || text.size() > 2 || text[0] == '0') return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return v >= 1 && v <= max;
}

// "<prefix><e>-<n>.dat" with e 1..2 and n 1..max.
bool IsCaseDumpName(std::string_view name, std::string_view prefix, int max) {
  if (name.substr(0, prefix.size()) != prefix) return false;
  name.remove_prefix(prefix.size());
  if (name.size() < 7 || name.substr(name.size() - 4) != ".dat") return false;
  name.remove_suffix(4);
  if ((name[0] != '1' && name[0] != '2') || name[1] != '-') return false;
  return IsNumberUpTo(name.substr(2), max);
}

}  // namespace

void SetSectionForceDumpWriter(DumpWriter writer) { g_dumpWriter = std::move(writer); }

bool IsDumpFileName(std::string_view name) {
  return name == "momentmax.dat" || name == "momentmin.dat" || name == "shearmax.dat" ||
         IsCaseDumpName(name, "load", 16) || IsCaseDumpName(name, "comb", 25);
}

int DeleteDumpFiles(const std::string& folder) {
  int deleted = 0;
  for (const std::string& name : ListFolder(folder, "*.dat"))
    if (IsDumpFileName(name) && RemoveFile(JoinPath(folder, name))) ++deleted;
  return deleted;
}

int RestoreDefaultsFiles(const std::string& folder) {
  int copied = 0;
  const std::pair<const char*, const char*> pairs[] = {
      {kDefaultsOrgFileName, kDefaultsFileName},
      {kRebarDefaultsOrgFileName, kRebarDefaultsFileName}};
  for (const auto& [from, to] : pairs) {
    const std::string source = JoinPath(folder, from);
    if (FileExists(source) && CopyFile(source, JoinPath(folder, to), true)) ++copied;
  }
  return copied;
}

CProgramOptionDlg::CProgramOptionDlg(Dialog* parent) : Dialog(kTemplate, parent) {}

void CProgramOptionDlg::OnInitDialog() {
  AddItemString(IdcEnterKey, "画面を閉じる");
  AddItemString(IdcEnterKey, "次の入力項目へ移動する");
  SetCurrentItem(IdcEnterKey, GetProfileInt("Ini", "enterbutton", 0) == 1 ? 1 : 0);
  SetItemCheck(IdcScaleOff, CoverScalingChoice == 0);
  SetItemCheck(IdcScaleOn, CoverScalingChoice == 1);
  EnableItem(IdcWriteDumps, ResultFlags.BoxResultsValid != 0 && g_dumpWriter);
}

void CProgramOptionDlg::OnCommand(int id, int code) {
  const std::string folder = ProgramFolder();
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
  if (id == IdcRestoreDefaults && code == kNotifyClicked) {
    if (ShowMessageBox("初期ﾃﾞｰﾀをｸﾘｱしてよろしいですか？", {}, kBoxYesNo | kBoxIconQuestion,
                       this) == kAnswerYes)
      RestoreDefaultsFiles(folder);
    return;
  }
  if (id == IdcWriteDumps && code == kNotifyClicked) {
    DeleteDumpFiles(folder);
    if (g_dumpWriter) g_dumpWriter(folder);
    return;
  }
  Dialog::OnCommand(id, code);
}

void CProgramOptionDlg::OnOK() {
  if (ItemCheck(IdcScaleOn))
    CoverScalingChoice = 1;
  else if (ItemCheck(IdcScaleOff))
    CoverScalingChoice = 0;
  EndDialog(kIdOk);
}

void RunProgramOptionDialog() {
  CProgramOptionDlg dlg;
  dlg.CoverScalingChoice = ResultFlags.CoverScalingFlag;
  if (dlg.RunModal() == kIdOk && dlg.CoverScalingChoice >= 0)
    ResultFlags.CoverScalingFlag = dlg.CoverScalingChoice;
}

}  // namespace vek
