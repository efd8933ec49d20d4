// Temperature loads and drying shrinkage (荷重 > 温度荷重・乾燥収縮): the temperature change of
// each member in the two temperature cases, each member's drying shrinkage as a temperature
// change, and the concrete's thermal expansion coefficient.  The last screen of the loads chain.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "model/LoadInput.h"
#include "ui/CellGridEx.h"

namespace vek {

enum TemperatureIds : int {
  IdcTempUnit = 1001,
  IdcTempGrid = 1054,
  IdcTempAlpha = 1056,
  IdcTempReset = 1057,
  IdcTempPrev = 1058,
  IdcTempNext = 1059,
};

class CTemperatureDlg : public CBoxInputDlg {
 public:
  explicit CTemperatureDlg(const BoxDialogHost& host);
  ~CTemperatureDlg() override;

  TempLoadRecord m_data{};
  TempLoadRecord m_dataAtInit{};
  TempLoadRecord m_dataBeforeReset{};

  int SaveAndClose(int endCode) override;
  CCellGridEx& Grid() { return *grid_; }

 protected:
  void OnInitDialog() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override;
  void OnReset() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  int Members() const { return cells_ + 3; }
  void ReadControls();
  int ValidateInput();
  void SelectCell(int col, int row);

  int cells_;
  std::unique_ptr<CCellGridEx> grid_;
};

}  // namespace vek
