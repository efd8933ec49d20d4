// The result of the longitudinal check (縦方向 > 計算結果): per block a read-only table of the
// box dimensions, the extreme moments of the longitudinal beam, the bars, the neutral axis,
// the modular ratio and the stresses against their allowables (red above, blue within).
#pragma once

#include <memory>

#include "ui/CBaseDlg.h"
#include "ui/CellGridEx.h"

namespace vek {

enum LongResultIds : int {
  IdcLongResultTab = 1169,
  IdcLongResultGrid = 1054,
};

class CLongResultDlg : public CBaseDlg {
 public:
  explicit CLongResultDlg(Dialog* parent = nullptr);
  ~CLongResultDlg() override;

  CCellGridEx& Grid() { return *grid_; }
  // Rows of the box dimensions: 6, 7 or 8 for one, two or three cells.
  int DimensionRows() const;

 protected:
  void OnInitDialog() override;

 private:
  void Fill(int block);

  std::unique_ptr<CCellGridEx> grid_;
};

}  // namespace vek
