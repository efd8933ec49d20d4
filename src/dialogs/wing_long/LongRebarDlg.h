// The longitudinal bars (縦方向 > 鉄筋ﾃﾞｰﾀ): for each block and each slab face ("頂版外側",
// "頂版内側", "底版外側", "底版内側") the bar diameter, the number of bars across the section
// and the cover.  A stored diameter that is not a bar size shows as unknown and is kept; OK
// waits until a size is chosen for it.
#pragma once

#include <memory>

#include "dialogs/box/BoxInputDlg.h"
#include "model/LongData.h"
#include "ui/CellGridEx.h"

namespace vek {

enum LongRebarIds : int {
  IdcLongRebarTab = 1300,
  IdcLongRebarGrid = 1054,
  IdcLongRebarReset = 1014,
  IdcLongRebarPrev = 1016,
  IdcLongRebarNext = 1017,
  IdcLongRebarCountNote = 1018,
};

// The note under the grid: what 本数 counts.
inline constexpr char kLongBarCountNote[] = "※本数は横断面方向（ボックス全幅）の鉄筋の全本数";

class CLongRebarDlg : public CBoxInputDlg {
 public:
  explicit CLongRebarDlg(const BoxDialogHost& host);
  ~CLongRebarDlg() override;

  LongDataRecord m_data{};

  int SaveAndClose(int endCode) override;
  CCellGridEx& Grid() { return *grid_; }
  static constexpr int kFirstRow = 3;  // grid row of face 0

 protected:
  void OnInitDialog() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override;
  void OnReset() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  void ReadControls();
  double ThicknessLimit(int face) const;

  int block_ = 0;
  int list_ = 0;
  std::unique_ptr<CCellGridEx> grid_;
};

}  // namespace vek
