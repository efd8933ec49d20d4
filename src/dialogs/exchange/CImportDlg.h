// "ｲﾝﾎﾟｰﾄ": reads the exchange file of the sibling program Pranto into the current design.
// The user chooses the file, the sections to take, whether left and right are exchanged and
// whether the design is first re-initialised to the NEXCO standard.  The import is all or
// nothing: a file that cannot be read whole changes nothing (the re-initialisation included).
// The dialog stays open after an import; "閉じる(&C)" closes it.
#pragma once

#include "ui/CHintControl.h"
#include "ui/CStatusDlg.h"
#include "ui/CTextEdit.h"

namespace vek {

class DocumentCore;

// Control ids of dialog 30798.
enum ImportDlgControl : int {
  IdcImportPath = 1341,
  IdcImportBrowse = 1394,
  IdcImportItems = 1330,
  IdcImportSelectAll = 1392,
  IdcImportClear = 1393,
  IdcImportGroup = 1401,
  IdcImportMethodNote = 1483,
  IdcImportMirror = 1431,
  IdcImportPlainNote = 1484,
  IdcImportMirrorNote = 1485,
  IdcImportNexco = 1430,
  IdcImportKindLabel = 1402,
  IdcImportKind = 1403,
};

class CImportDlg : public CStatusDlg {
 public:
  // doc: the document whose results an import invalidates and whose per-standard defaults
  // the NEXCO re-initialisation applies (may be null: the records' own defaults, and only
  // the result flags are cleared).
  explicit CImportDlg(Dialog* parent = nullptr, DocumentCore* doc = nullptr);

  void OnBrowse();
  void OnSelectAll();
  void OnClearAll();
  void SelectAllItems(bool select);
  // Enables "ｲﾝﾎﾟｰﾄ(&I)" when a path has been chosen and at least one section is selected.
  void UpdateOkButton();

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

 private:
  DocumentCore* doc_;
  CTextEdit path_;
  CHintButton browse_, ok_, cancel_, selectAll_, clear_, mirror_, nexco_;
  CHintListBox items_;
};

}  // namespace vek
