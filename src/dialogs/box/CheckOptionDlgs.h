// The small dialogs that refine the stress-check method per member or in detail: reinforcement
// per member in the bending stress calculation (double or single), the axial force per
// member, the four candidate stirrup spacings, and the rebar ratio As'/As per member (the
// same grid also edits the per-member rebar allowables of the allowable-stress dialog).
// Each edits a small array handed in by its opener and changes nothing else: the opener takes
// the array back on OK, and the opener's own OK compares and invalidates.
#pragma once

#include <memory>

#include "ui/CHintControl.h"
#include "ui/CNumEdit.h"
#include "ui/CStatusDlg.h"
#include "ui/CellGridEx.h"

namespace vek {

constexpr int kCheckMembers = 6;  // top, bottom, left wall, right wall, two middle walls

// One radio pair per member: the first button stores 0, the second 1.  A box of 1, 2 or 3
// cells shows and changes the first 4, 5 or 6 entries.
class CMemberRadioDlg : public CStatusDlg {
 public:
  int m_data[kCheckMembers] = {};
  // Group values, one per member: 0 first button, 1 second, -1 none.
  int m_choice[kCheckMembers] = {-1, -1, -1, -1, -1, -1};

  // The two buttons of member m (first, second).
  static int FirstButton(int m);
  static int SecondButton(int m);

 protected:
  CMemberRadioDlg(const DialogTemplate& tmpl, Dialog* parent, int cells);
  void OnInitDialog() override;
  void OnOK() override;
  // The hint of member m's pair.
  virtual std::string PairHint(int m) const = 0;
  int Members() const { return cells_ + 3; }
  int cells_;

 private:
  std::unique_ptr<CHintButton> buttons_[2 + 2 * kCheckMembers];
};

// "複鉄筋時の応力度計算": swFukuTekkin, 0 double, 1 single reinforcement.
class CDoubleRebarDlg : public CMemberRadioDlg {
 public:
  CDoubleRebarDlg(Dialog* parent, int cells);

 protected:
  std::string PairHint(int m) const override;
};

// "曲げ応力度計算時の軸力の扱い": axial force considered per member, 0 no, 1 yes.
class CAxialForceDlg : public CMemberRadioDlg {
 public:
  CAxialForceDlg(Dialog* parent, int cells);

 protected:
  std::string PairHint(int m) const override;
};

enum StirrupPitchIds : int { IdcPitchFirst = 1289 };  // ① .. ④ are 1289 .. 1292

// "スターラップ間隔": the four candidate spacings, mm, 5 to 999.
class CStirrupPitchDlg : public CStatusDlg {
 public:
  explicit CStirrupPitchDlg(Dialog* parent);
  ~CStirrupPitchDlg() override;
  double m_data[4] = {};

 protected:
  void OnInitDialog() override;
  void OnOK() override;

 private:
  std::unique_ptr<CNumEdit> edits_[4];
  std::unique_ptr<CHintButton> buttons_[2];
};

enum RebarRatioIds : int { IdcRatioGrid = 1002 };

// "必要鉄筋量算出時の鉄筋比" (mode 0: the ratio As'/As per member, 0 to 1) or "鉄筋許容応力度"
// (mode 1: the per-member rebar allowables, tension for normal use, tension for lap splices
// and anchorage lengths, and compression).  The dialog fits itself to its grid.
class CRebarRatioDlg : public CStatusDlg {
 public:
  CRebarRatioDlg(Dialog* parent, int cells, int mode = 0, int unitSystem = 0);
  ~CRebarRatioDlg() override;
  double m_data[3][kCheckMembers] = {};

  CCellGridEx& Grid() { return *grid_; }

 protected:
  void OnInitDialog() override;
  void OnOK() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  int Members() const { return cells_ + 3; }
  int Columns() const { return mode_ == 0 ? 1 : 3; }
  double Min() const;
  double Max() const;
  void ShowValues();
  void ReadControls();
  int ValidateInput();

  int cells_;
  int mode_;
  int units_;
  std::unique_ptr<CCellGridEx> grid_;
  std::unique_ptr<CHintButton> buttons_[2];
};

}  // namespace vek
