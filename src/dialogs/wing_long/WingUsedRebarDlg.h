// The bars used at the wing check sections (ｳｨﾝｸﾞ > 使用鉄筋) in one of four modes: 0 normal
// case, 1 wind and collision, 2 arbitrary load, 3 corner.  One tab per wing concerned; a
// table of the required area against the bars in use (red where they fall short), edits with
// a preset list (dropped by the ▼ beside them) to change the bars of the selected row, 登録 to
// take them, and 自動配筋 to let
// the program choose the bars of the current wing again.  Nothing reaches the records before
// OK: the automatic arrangement runs on the records and the command restores them when the
// dialog is cancelled.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "model/WingRecords.h"
#include "ui/CellGridEx.h"

namespace vek {

enum WingUsedRebarIds : int {
  IdcUsedTab = 1199,
  IdcUsedAuto = 1201,
  IdcUsedTable = 1001,
  IdcUsedBackDia = 1300,
  IdcUsedFrontDia = 1301,
  IdcUsedBackPitch = 1302,
  IdcUsedFrontPitch = 1303,
  IdcUsedBackPreset = 1304,   // "▼": drops the preset list under the back-face diameter
  IdcUsedFrontPreset = 1305,  // "▼": the same for the front face
  IdcUsedPresetList = 1081,   // the preset list, hidden but while it is dropped
  IdcUsedRegister = 1306,
  IdcUsedBackLabel = 1269,
  IdcUsedFrontLabel = 1270,
  IdcUsedBackAt = 1313,
  IdcUsedFrontAt = 1314,
  IdcUsedNote = 1316,  // the note of the mark of a row short of section, under the edits
};

class CWingUsedRebarDlg : public CBoxInputDlg {
 public:
  CWingUsedRebarDlg(const BoxDialogHost& host, int mode, int initialTab);
  ~CWingUsedRebarDlg() override;

  // The records of the mode for the four wings (sections in modes 0 to 2, corners in 3).
  WingRebarSection m_sections[kWingCount][kWingSectionMax]{};
  WingCornerRebar m_corners[kWingCount]{};
  int m_pagePresent[kWingCount]{};
  // Wings whose bars changed (the command recalculates the wings then).
  int m_recalcNeeded[kWingCount]{};

  int SaveAndClose(int endCode) override;
  int CurrentWing() const { return current_; }
  int CurrentRow() const { return row_; }
  int RowCount(int w) const;
  // The section record a table row stands for.
  int SectionOfRow(int w, int row) const;
  CCellGridEx& Table() { return *grid_; }
  int HeaderRows() const { return 2; }
  void SelectRow(int row);

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  bool HasFront() const;
  void SelectTab(int tab);
  int TabOfWing(int w) const;
  void BuildTable();
  void ShowRow(int row);
  // The note of the mark 断面不足※ while some row of the page shows it, else nothing.
  void ShowNote();
  void ShowEdits();
  // The bars, required and used area of a row (front bars only with a front face).
  void RowBars(int w, int row, int*& backDia, int*& backPitch, int*& frontDia, int*& frontPitch, double& required);
  // The row's moment puts the front face in tension (a NEXCO section, WingFrontInTension).
  bool RowFrontInTension(int w, int row) const;
  // The used area the row's required area is for: the bars of the face in tension (the front
  // face where a NEXCO section's moment is negative; the corner's bar set in mode 3).
  double TensionFaceArea(int w, int row) const;
  // While the last calculation stands for the bars the dialog opened with and the row's
  // compression bars are still those, its mark that no tension area within the balanced area
  // lets the section pass (short whatever its tension bars; its required area reads
  // 断面不足※, and the note under the edits says why and what would help).
  bool RowInsufficient(int w, int row) const;
  // The row's bars fall short (red; OK asks): the used area of the face in tension is below
  // the required area, both rounded to 2 decimals, by 0.001 cm^2 or more; or the row is short
  // of section (RowInsufficient), or, while the last calculation stands for the bars the dialog
  // opened with, still holds those bars and fails its bending check.
  bool RowShort(int w, int row) const;
  void OnRegister();
  void OnAutoArrange();
  // Drops the preset list under the face's diameter edit with the entry of the face's bars
  // selected ("その他" for bars it does not hold).
  void OnDropList(int face);
  void OnListChosen();
  void OnListClosed();

  int mode_;
  bool nexco_;
  bool byCount_;
  int initialTab_;
  int current_ = -1;
  int row_ = 0;
  int listFace_ = 0;  // the face the preset list was dropped for
  bool checksStand_ = false;  // the wing results stand for the bars the dialog opened with
  WingRebarSection sectionsAtInit_[kWingCount][kWingSectionMax]{};
  WingCornerRebar cornersAtInit_[kWingCount]{};
  Rect tableRect_{};
  std::unique_ptr<CCellGridEx> grid_;
  std::unique_ptr<ControlHandler> tab_;
};

}  // namespace vek
