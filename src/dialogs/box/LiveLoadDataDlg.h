// The T-load table (活荷重データの設定): per T-load kind the rear-wheel, front-wheel and uniform
// load from which the automatic live-load cases are generated.  Opened from the live-load
// page of the options, which hands the table in and takes it back on OK; OK and Cancel only.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "model/CheckMethod.h"
#include "ui/CellGridEx.h"

namespace vek {

enum LiveLoadDataIds : int { IdcWheelGrid = 1054 };

// The limits of a column (1 rear wheel, 2 front wheel, 3 uniform load) in a unit system
// (0 SI, 1 conventional).
struct WheelLoadLimits {
  double min, max;
};
WheelLoadLimits WheelLoadColumnLimits(int column, int unitSystem);

class CLiveLoadDataDlg : public CBoxInputDlg {
 public:
  explicit CLiveLoadDataDlg(const BoxDialogHost& host);
  ~CLiveLoadDataDlg() override;

  WheelLoadTableRecord m_data{};

  int SaveAndClose(int endCode) override;
  CCellGridEx& Grid() { return *grid_; }

 protected:
  void OnInitDialog() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  void ShowValues() override;

 private:
  int units_;
  std::unique_ptr<CCellGridEx> grid_;
};

}  // namespace vek
