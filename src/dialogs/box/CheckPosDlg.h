// The editor of the arbitrary member-end check positions (bending or shear): one grid row per
// check section of the current cell count, its distance in m from the joint along the
// member, beside a picture of the box with a label "L1", "L2", ... at each section.  Opened
// from the stress-check method; its opener takes the positions back on OK.
#pragma once

#include <memory>
#include <string>

#include "dialogs/box/BoxInputDlg.h"
#include "dialogs/box/EndTableSupport.h"
#include "model/SectionVocabulary.h"
#include "ui/CMetafileStatic.h"
#include "ui/CellGridEx.h"

namespace vek {

enum CheckPosIds : int {
  IdcPosPicture = 1000,
  IdcPosReset = 1053,
  IdcPosGrid = 1054,
  IdcPosLabels1 = 1100,  // L1 .. L8 of a one-cell box
  IdcPosLabels2 = 1108,  // L1 .. L14 of a two-cell box
  IdcPosLabels3 = 1124,  // L1 .. L20 of a three-cell box
};

// The member-end section a row edits (row 1 .. 8, 14 or 20 by cells) and the row of a
// section; 0 when there is none.
int CheckPosRowSlot(int cells, int row);
int CheckPosRowCount(int cells);
// The picture of the box with its end sections for a cell count.
int CheckPosPictureId(int cells);
// The first label id of a cell count.
int CheckPosFirstLabel(int cells);

class CCheckPosDlg : public CStatusDlg {
 public:
  // mode 1 bending, 2 shear positions.
  CCheckPosDlg(int mode, Dialog* parent);
  ~CCheckPosDlg() override;

  double m_data[kEndSections] = {};
  std::string m_caption;

  CCellGridEx& Grid() { return *grid_; }
  int Rows() const { return CheckPosRowCount(cells_); }
  // The limits of row r's distance (drawn red outside; OK decides).
  double RowMin(int row) const;
  double RowMax(int row) const;

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  void ShowValues();
  void ReadControls();
  void SelectRow(int row);
  std::string RowHint(int row) const;

  int mode_;
  int cells_;
  double span_[kEndSections] = {};
  std::unique_ptr<CCellGridEx> grid_;
  EndLabelSet labels_;
  CMetafileStatic picture_;
  std::unique_ptr<CHintButton> buttons_[3];
};

}  // namespace vek
