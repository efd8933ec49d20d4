// The frame-data change (条件 > ﾌﾚｰﾑﾃﾞｰﾀの変更): section properties of the middle walls that
// replace the ones derived from the dimensions, and the bottom-slab node restrained
// horizontally.  Outside the previous/next chains.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "ui/CHintControl.h"
#include "ui/CellGridEx.h"

namespace vek {

enum FrameDataIds : int {
  IdcFrameGrid = 1054,
  IdcFrameOverride = 1302,
  IdcFrameLeft = 1303,
  IdcFrameRight = 1304,
};

struct FrameDataValues {
  double Area[2];     // middle walls 1 and 2, m2
  double Inertia[2];  // middle walls 1 and 2, m4
  int Override;       // 1 the middle walls take these properties
  int Restraint;      // 0 bottom-slab left node, 1 right node
};

class CFrameDataDlg : public CBoxInputDlg {
 public:
  explicit CFrameDataDlg(const BoxDialogHost& host);
  ~CFrameDataDlg() override;

  FrameDataValues m_data{};

  int SaveAndClose(int endCode) override;
  CCellGridEx& Grid() { return *grid_; }

 protected:
  void OnInitDialog() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  int cells_;
  std::unique_ptr<CCellGridEx> grid_;
  CColorCheck override_, left_, right_;
};

}  // namespace vek
