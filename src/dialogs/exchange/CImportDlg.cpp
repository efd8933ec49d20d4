/*
 * Runs the import dialog. The section list and the path edit decide whether the import button is
 * enabled, and OnOK does the import. Clicks on browse, select-all and clear, and the list's
 * selection-change notices, reach OnCommand, and each ends in UpdateOkButton. OnOK asks for
 * confirmation, takes a snapshot of the records and may re-initialise for NEXCO. It then hands the
 * chosen sections and the side mapping to CExchangeFile, and restores the snapshot if reading or
 * the record-bounds check fails. A successful import invalidates all results and reports any
 * skipped lines, and the dialog stays open afterwards.
 */
#include "dialogs/exchange/CImportDlg.h"

#include <string>

#include "dialogs/exchange/ExchangeDlgHelpers.h"
#include "exchange/ExchangeFile.h"
#include "exchange/ImportPreparation.h"
#include "model/DocumentCore.h"
#include "model/RecordBounds.h"
#include "model/ResultFlags.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/MessageBox.h"

namespace vek {

namespace {

// Control layout: id, kind, text, style and position and size in dialog units. Entries with id -1
// are labels the code never addresses, and the kind label and combo start hidden.
constexpr ControlTemplate kCImportControls[] = {
    {-1, ControlKind::Label, "対象ﾌｧｲﾙ(&F) ：", 0, 7, 8, 56, 10},
    {IdcImportPath, ControlKind::Edit, "", kStyleReadOnly, 64, 7, 234, 12},
    {IdcImportBrowse, ControlKind::PushButton, "参照(&R)", 0, 302, 6, 45, 14},
    {-1, ControlKind::Label, "取り込みﾃﾞｰﾀ(&L) ：", 0, 7, 24, 100, 10},
    {IdcImportItems, ControlKind::ListBox, "", 0, 7, 36, 150, 158},
    {IdcImportSelectAll, ControlKind::PushButton, "すべて(&A)", 0, 7, 198, 50, 14},
    {IdcImportClear, ControlKind::PushButton, "ｸﾘｱ(&C)", 0, 61, 198, 50, 14},
    {IdcImportGroup, ControlKind::GroupBox, "インポート法", 0, 164, 24, 183, 150},
    {IdcImportMethodNote, ControlKind::Label,
     "ウィング形状・配筋データ及び断面力のインポート方法を設定します", kStyleMultiLine, 170, 40,
     171, 22},
    {IdcImportMirror, ControlKind::CheckBox, "反転して取り込む", 0, 170, 64, 171, 10},
    {IdcImportPlainNote, ControlKind::Label,
     "反転しない場合\n Pranto         Dravik\n 左側(長辺側)→左側\n 右側(短辺側)→右側",
     kStyleMultiLine, 178, 78, 160, 36},
    {IdcImportMirrorNote, ControlKind::Label,
     "反転する場合\n Pranto         Dravik\n 左側(長辺側)→右側\n 右側(短辺側)→左側",
     kStyleMultiLine, 178, 116, 160, 36},
    {IdcImportKindLabel, ControlKind::Label, "区分(&F) ：", kStyleHidden, 170, 156, 40, 8},
    {IdcImportKind, ControlKind::ComboList, "", kStyleHidden, 212, 154, 80, 60},
    {IdcImportNexco, ControlKind::CheckBox, "適用指針（NEXCO）に合わせて初期化する", 0, 164, 180,
     183, 10},
    {kIdOk, ControlKind::DefaultButton, "ｲﾝﾎﾟｰﾄ(&I)", 0, 243, 198, 50, 14},
    {kIdCancel, ControlKind::PushButton, "閉じる(&C)", 0, 297, 198, 50, 14},
};

constexpr DialogTemplate kCImportTemplate = {"ｲﾝﾎﾟｰﾄ", 354, 233, "ＭＳ Ｐゴシック", 9, 0, kCImportControls};

// Caption of every message box the import raises.
constexpr const char* kCaption = "ｲﾝﾎﾟｰﾄ";

}  // namespace

// Registers hint texts for the buttons, the section list and the NEXCO check box; the path edit
// and the mirror check box get none.
CImportDlg::CImportDlg(Dialog* parent, DocumentCore* doc) : CStatusDlg(kCImportTemplate, parent), doc_(doc) {
  SetHint(kIdOk, "ﾃﾞｰﾀをｲﾝﾎﾟｰﾄします。");
  SetHint(kIdCancel, "ｳｨﾝﾄﾞｳを閉じます。");
  SetHint(IdcImportBrowse, "取り込むﾃﾞｰﾀﾌｧｲﾙを指定するﾀﾞｲｱﾛｸﾞを開きます。");
  SetHint(IdcImportItems, "取り込むﾃﾞｰﾀ種類をﾘｽﾄﾎﾞｯｸｽで指定してください(複数指定可)。");
  SetHint(IdcImportSelectAll, "取り込みﾃﾞｰﾀのﾘｽﾄをすべて選択します。");
  SetHint(IdcImportClear, "取り込みﾃﾞｰﾀのﾘｽﾄの選択をすべて解除します。");
  SetHint(IdcImportNexco, "ﾃﾞｰﾀをNEXCOの初期値で初期化する場合はﾁｪｯｸをつけてください。");
}

// Runs after the base initialisation and attaches the wrapper controls. The list gets one entry
// per ImportSectionNames name in that order, so list index i is index i of the items array that
// OnOK builds. With no path yet, the final UpdateOkButton leaves the import button disabled.
void CImportDlg::OnInitDialog() {
  CStatusDlg::OnInitDialog();
  path_.Attach(*this, IdcImportPath);
  browse_.Attach(*this, IdcImportBrowse);
  ok_.Attach(*this, kIdOk);
  cancel_.Attach(*this, kIdCancel);
  selectAll_.Attach(*this, IdcImportSelectAll);
  clear_.Attach(*this, IdcImportClear);
  mirror_.Attach(*this, IdcImportMirror);
  nexco_.Attach(*this, IdcImportNexco);
  items_.Attach(*this, IdcImportItems);
  // Besides the selection mode, this helper connects the selection-change notice that OnCommand
  // relies on to refresh the button.
  SetListMultipleSelection(*this, IdcImportItems);
  SetLabelWordWrap(*this, IdcImportMethodNote);
  for (const char* name : ImportSectionNames) AddItemString(IdcImportItems, SectionTitle(name));
  UpdateOkButton();
}

// The loop stops at the first selected entry among the first kImportItemCount. The path counts
// only by being non-empty; it is not checked for existence here.
void CImportDlg::UpdateOkButton() {
  bool any = false;
  for (int i = 0; i < kImportItemCount && !any; ++i) any = IsListItemSelected(*this, IdcImportItems, i);
  EnableItem(kIdOk, any && !ItemText(IdcImportPath).empty());
}

// Covers indices 0 to kImportItemCount-1 with list notifications blocked, so both callers refresh
// the button themselves.
void CImportDlg::SelectAllItems(bool select) {
  SelectListRange(*this, IdcImportItems, select, 0, kImportItemCount - 1);
}

void CImportDlg::OnSelectAll() {
  SelectAllItems(true);
  UpdateOkButton();
}

void CImportDlg::OnClearAll() {
  SelectAllItems(false);
  UpdateOkButton();
}

// A cancelled file dialog returns an empty name and keeps the previous path, and the button state
// is refreshed either way.
void CImportDlg::OnBrowse() {
  FileDialogRequest request;
  request.filter =
      "Prantoｴｸｽﾎﾟｰﾄﾌｧｲﾙ (*.p2d)|*.p2d|Prantoｴｸｽﾎﾟｰﾄﾌｧｲﾙ (*.pzd)|*.pzd|全てのﾌｧｲﾙ (*.*)|*.*||";
  const std::string path = AskFileName(request, this);
  if (!path.empty()) path_.SetText(path.c_str(), "%s");
  UpdateOkButton();
}

// Clicks on browse, select-all and clear are handled here and not passed on. The list's
// kNotifySelChange comes from the signal connected by SetListMultipleSelection. Everything else,
// OK and Cancel included, goes to CStatusDlg.
void CImportDlg::OnCommand(int id, int code) {
  if (code == kNotifyClicked) {
    switch (id) {
      case IdcImportBrowse: OnBrowse(); return;
      case IdcImportSelectAll: OnSelectAll(); return;
      case IdcImportClear: OnClearAll(); return;
      default: break;
    }
  }
  if (id == IdcImportItems && code == kNotifySelChange) {
    UpdateOkButton();
    return;
  }
  CStatusDlg::OnCommand(id, code);
}

// Any answer other than yes aborts with a notice before anything is read or changed.
void CImportDlg::OnOK() {
  if (ShowMessageBox("現在編集中のデータが変更されます。　\nよろしいですか？", kCaption,
                     kBoxYesNo | kBoxIconQuestion, this) != kAnswerYes) {
    ShowMessageBox("中止しました　", kCaption, kBoxOk | kBoxIconInformation, this);
    return;
  }
  const std::string path = ItemText(IdcImportPath);
  // An empty path returns silently with nothing changed.
  if (path.empty()) return;
  // items[i] is 1 when list entry i is selected and 0 otherwise; for example, entries 0 and 2
  // selected give 1 at indices 0 and 2 and 0 everywhere else.
  int items[kImportItemCount];
  for (int i = 0; i < kImportItemCount; ++i)
    items[i] = IsListItemSelected(*this, IdcImportItems, i) ? 1 : 0;
  const bool nexco = ItemCheck(IdcImportNexco) != 0;
  // Everything the re-initialisation and the import may change, so that a failed import
  // leaves the design exactly as it was.
  const ImportRecordsSnapshot before;
  // Runs after the snapshot is taken, so a later Restore undoes this re-initialisation as well.
  if (nexco) ReinitialiseForNexcoImport(doc_);
  CExchangeFile file(0, items);
  file.m_mirror = ItemCheck(IdcImportMirror);
  // With the mirror box unchecked m_sideMap becomes {1, 0}; with it checked, {0, 1}.
  file.m_sideMap[0] = file.m_mirror ? 0 : 1;
  file.m_sideMap[1] = file.m_mirror ? 1 : 0;
  // On failure the snapshot is restored before the message is shown, and the dialog stays open for
  // another try.
  if (!file.ImportFile(path)) {
    before.Restore();
    ShowMessageBox("ｲﾝﾎﾟｰﾄできませんでした　\n\n" + file.ErrorMessage(), kCaption,
                   kBoxOk | kBoxIconWarning, this);
    return;
  }
  // Load cases are set up only after a NEXCO re-initialisation, and only once the file has been
  // read successfully.
  if (nexco) SetUpImportedLoadCases();
  // The project the import gives must save and open again, load cases included.
  if (std::string item; !CheckRecordBounds(item)) {
    before.Restore();
    ShowMessageBox("ｲﾝﾎﾟｰﾄできませんでした　\n\n" + RecordBoundsText(item), kCaption, kBoxOk | kBoxIconWarning, this);
    return;
  }
  // The imported data change the box, the wing walls and the block length: no result of the
  // old data stays valid.
  if (doc_) {
    // With a document, the document clears its own results; without one, only the three global
    // flags are reset.
    doc_->InvalidateAllResults(0);
  } else {
    ResultFlags.BoxResultsValid = 0;
    ResultFlags.WingResultsValid = 0;
    ResultFlags.LongitudinalResultsValid = 0;
  }
  // An import that skipped a heading with its data, or a line of data under no heading,
  // names the lines: what they hold is not in the design.
  if (!file.Notice().empty())
    ShowMessageBox("ｲﾝﾎﾟｰﾄは終了しましたが、読み飛ばした行があります。　\n\n" + file.Notice(), kCaption,
                   kBoxOk | kBoxIconWarning, this);
  else
    ShowMessageBox("終了しました　", kCaption, kBoxOk | kBoxIconInformation, this);
}

}  // namespace vek
