// "ｴｸｽﾎﾟｰﾄ": writes the exchange file for the sibling program Pranto.  The user chooses the
// file and the wing wall whose data go out; every section is written.  The dialog stays open
// after an export; "閉じる(&C)" closes it.
#pragma once

#include "ui/CHintControl.h"
#include "ui/CStatusDlg.h"
#include "ui/CTextEdit.h"

namespace vek {

// Control ids of dialog 208.
enum ExportDlgControl : int {
  IdcExportPath = 1341,
  IdcExportBrowse = 1394,
  IdcExportItems = 1330,
  IdcExportWingLabel = 1401,
  IdcExportWing = 1395,
};

class CExportDlg : public CStatusDlg {
 public:
  explicit CExportDlg(Dialog* parent = nullptr);

  void OnBrowse();
  // Enables "ｴｸｽﾎﾟｰﾄ(&E)" when a path has been chosen.
  void UpdateOkButton();

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;

 private:
  CTextEdit path_;
  CHintButton browse_, ok_, cancel_;
  CHintListBox items_, wings_;
};

}  // namespace vek
