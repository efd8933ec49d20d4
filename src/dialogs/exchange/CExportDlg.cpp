/*
 * Lets the user pick an output path through a save dialog and choose one of four wing walls, then
 * writes the exchange file through CExchangeFile. The OK button stays disabled until the read-only
 * path edit holds text. OnOK reports either the failure or the completion, and the dialog stays
 * open after it.
 */
#include "dialogs/exchange/CExportDlg.h"

#include <algorithm>
#include <string>

#include "dialogs/exchange/ExchangeDlgHelpers.h"
#include "exchange/ExchangeFile.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"

namespace vek {

namespace {

constexpr ControlTemplate kCExportControls[] = {
    {-1, ControlKind::Label, "出力ﾌｧｲﾙ名(&F) ：", 0, 7, 8, 64, 10},
    {IdcExportPath, ControlKind::Edit, "", kStyleReadOnly, 72, 7, 158, 12},
    {IdcExportBrowse, ControlKind::PushButton, "参照(&R)", 0, 234, 6, 42, 14},
    {-1, ControlKind::Label, "出力ﾃﾞｰﾀ(&L) ：", 0, 7, 22, 100, 10},
    {IdcExportItems, ControlKind::ListBox, "", kStyleDisabled, 7, 34, 140, 112},
    {IdcExportWingLabel, ControlKind::Label, "ｳｨﾝｸﾞ選択(&W) ：", 0, 154, 22, 100, 10},
    {IdcExportWing, ControlKind::ListBox, "", 0, 154, 34, 122, 50},
    {kIdOk, ControlKind::DefaultButton, "ｴｸｽﾎﾟｰﾄ(&E)", 0, 172, 128, 50, 14},
    {kIdCancel, ControlKind::PushButton, "閉じる(&C)", 0, 226, 128, 50, 14},
};

constexpr DialogTemplate kCExportTemplate = {"ｴｸｽﾎﾟｰﾄ", 283, 161, "ＭＳ Ｐゴシック", 9, 0, kCExportControls};

// The order matters: the selected index 0..3 is passed to CExchangeFile as the wing.
constexpr const char* kWingNames[] = {"左口-左ｳｨﾝｸﾞ", "左口-右ｳｨﾝｸﾞ", "右口-左ｳｨﾝｸﾞ",
                                      "右口-右ｳｨﾝｸﾞ"};

}  // namespace

CExportDlg::CExportDlg(Dialog* parent) : CStatusDlg(kCExportTemplate, parent) {
  // Hints are set here by control id, ahead of OnInitDialog.
  SetHint(kIdOk, "ﾃﾞｰﾀをｴｸｽﾎﾟｰﾄします。");
  SetHint(kIdCancel, "ｳｨﾝﾄﾞｳを閉じます。");
  SetHint(IdcExportBrowse, "ﾃﾞｰﾀの出力先を指定するﾀﾞｲｱﾛｸﾞを開きます。");
  SetHint(IdcExportItems, "取り込むﾃﾞｰﾀ種類をﾘｽﾄﾎﾞｯｸｽで指定してください(複数指定可)。");
  SetHint(IdcExportWing, "ﾃﾞｰﾀを出力するｳｨﾝｸﾞを選択してください。");
}

void CExportDlg::OnInitDialog() {
  CStatusDlg::OnInitDialog();
  path_.Attach(*this, IdcExportPath);
  browse_.Attach(*this, IdcExportBrowse);
  ok_.Attach(*this, kIdOk);
  cancel_.Attach(*this, kIdCancel);
  items_.Attach(*this, IdcExportItems);
  wings_.Attach(*this, IdcExportWing);
  // The item list allows several selections, but the template creates it disabled.
  SetListMultipleSelection(*this, IdcExportItems);
  for (const char* name : ExportSectionNames) AddItemString(IdcExportItems, SectionTitle(name));
  for (const char* name : kWingNames) AddItemString(IdcExportWing, name);
  // The first wing is preselected, so OK has a wing to export without any choice by the user.
  SetCurrentItem(IdcExportWing, 0);
  // The path starts empty, so OK starts disabled.
  UpdateOkButton();
}

void CExportDlg::UpdateOkButton() { EnableItem(kIdOk, !ItemText(IdcExportPath).empty()); }

void CExportDlg::OnBrowse() {
  FileDialogRequest request;
  // A save dialog, so that a new file can be named; it asks before overwriting.
  request.save = true;
  request.filter =
      "Dravik(Ⅱ)ｴｸｽﾎﾟｰﾄﾌｧｲﾙ (*.d2p)|*.d2p|Dravik(Ⅱ)ｴｸｽﾎﾟｰﾄﾌｧｲﾙ (*.dzp)|*.dzp|全てのﾌｧｲﾙ (*.*)|*.*||";
  const std::string path = AskFileName(request, this);
  // A cancelled file dialog gives an empty path and leaves the previous path in place; the button
  // state is refreshed either way.
  if (!path.empty()) path_.SetText(path.c_str(), "%s");
  UpdateOkButton();
}

void CExportDlg::OnCommand(int id, int code) {
  if (id == IdcExportBrowse && code == kNotifyClicked) {
    OnBrowse();
    return;
  }
  CStatusDlg::OnCommand(id, code);
}

void CExportDlg::OnOK() {
  const std::string path = ItemText(IdcExportPath);
  if (path.empty()) {
    ShowMessageBox("出力先を指定してください　", "ｴｸｽﾎﾟｰﾄ", kBoxOk | kBoxIconWarning, this);
    SetFocusItem(IdcExportBrowse);
    return;
  }
  int items[kExportItemCount];
  // Every section flag is set to 1; the item list's selection is not read.
  std::fill(std::begin(items), std::end(items), 1);
  // The index is held to 0..3, so an index below 0 becomes the first wing.
  const int wing = std::clamp(CurrentItem(IdcExportWing), 0, 3);
  CExchangeFile file(wing, items);
  if (!file.ExportFile(path)) {
    // The failure is said instead of the completion.
    ShowMessageBox(file.ErrorMessage(), "ｴｸｽﾎﾟｰﾄ", kBoxOk | kBoxIconWarning, this);
    return;
  }
  // The dialog is not closed, so further exports can follow.
  ShowMessageBox(path + "へのｴｸｽﾎﾟｰﾄが終了しました　", "ｴｸｽﾎﾟｰﾄ",
                 kBoxOk | kBoxIconInformation, this);
}

}  // namespace vek
