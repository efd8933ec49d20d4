// The arbitrary check sections of the wing walls (ｳｨﾝｸﾞ > 任意照査断面): one tab per wing that
// has check positions, a grid of the root and up to three further sections (NEXCO wings: the
// root, the haunch end and up to two sections) with the effective width, the distance from
// the root and an arbitrary moment and shear, and the increase factor β of the allowables for
// the arbitrary load.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "model/WingRecords.h"
#include "ui/CellGridEx.h"

namespace vek {

enum WingSectionIds : int {
  IdcSectionTab = 1199,
  IdcSectionReset = 1201,
  IdcSectionPrev = 1112,
  IdcSectionNext = 1113,
  IdcSectionGrid = 1054,
  IdcSectionBeta = 1144,
};

class CWingSectionDlg : public CBoxInputDlg {
 public:
  CWingSectionDlg(const BoxDialogHost& host, int initialTab);
  ~CWingSectionDlg() override;

  WingSectionRecord m_data[kWingCount]{};
  int m_pagePresent[kWingCount]{};

  int SaveAndClose(int endCode) override;
  int CurrentWing() const { return current_; }
  int RowCount(int w) const;
  CCellGridEx& Grid() { return *grid_; }
  static constexpr int kFirstRow = 3;  // grid row of the root

 protected:
  void OnInitDialog() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override;
  int NextCommand() override;
  void OnReset() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  void BuildGrid();
  void ReadControls();
  void SelectTab(int tab);
  int TabOfWing(int w) const;
  // The NEXCO haunch-end row without a haunch takes no values.
  bool EmptyRow(int w, int row) const;
  double WingLength(int w) const;

  bool nexco_;
  int units_;
  int initialTab_;
  int current_ = -1;
  Rect gridRect_{};
  WingSectionRecord atInit_[kWingCount]{};
  std::unique_ptr<CCellGridEx> grid_;
  std::unique_ptr<ControlHandler> tab_;
};

}  // namespace vek
