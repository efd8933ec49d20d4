// The design conditions (条件 > 設計条件): the title, the number of cells, the design standards
// of the body and the wing walls, the foundation types across and along the box, rigid zones,
// the unit system (shown, fixed per project), approach slabs and the optional checks.  The
// first screen of the conditions chain.  Because so much depends on these settings the dialog
// reports what changed through change flags, and its command handler re-initialises the
// dependent records.
#pragma once

#include "dialogs/box/BoxInputDlg.h"
#include "model/DesignCond.h"
#include "ui/CTextEdit.h"

namespace vek {

enum DesignCondIds : int {
  IdcCondTitle = 1051,
  IdcCondStandard = 1081,
  IdcCondCells = 1082,
  IdcCondSupport = 1083,
  IdcCondRigid = 1084,
  IdcCondUnits = 1085,
  IdcCondApproach = 1086,
  IdcCondWingStandard = 1087,
  IdcCondLongFound = 1088,
  IdcCondSilo = 1089,
  IdcCondMinRebar = 1090,
  IdcCondUplift = 1091,
  IdcCondMaxRebar = 1092,
  IdcCondPrev = 1058,
  IdcCondNext = 1059,
};

class CDesignCondDlg : public CBoxInputDlg {
 public:
  // allowedUnits: the application's unit systems (0 SI only, 1 conventional only, 2 both).
  explicit CDesignCondDlg(const BoxDialogHost& host);

  DesignCondRecord m_data{};
  DesignCondRecord m_dataAtInit{};
  // The groups of entered data a change of the cell count would start over
  // (CellCountResetGroup bits, CellCountResetLosses): the question names them.
  int m_cellChangeLosses = 0;
  int m_loadCasesEntered = 0;  // non-zero: the project holds load cases the user entered

  // Change flags, set anew by every successful save.
  int m_standardChanged = 0;
  int m_cellCountChanged = 0;
  int m_supportChanged = 0;
  int m_rigidChanged = 0;
  // The user agreed to switch the off-axis nodal loads of the options off (approach slabs);
  // the command handler applies it after OK.
  int m_clearOffAxisNodal = 0;

  int SaveAndClose(int endCode) override;

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  int NextCommand() override;
  void ShowValues() override;

 private:
  void ReadControls();
  int ValidateInput();

  CTextEdit title_;
};

}  // namespace vek
