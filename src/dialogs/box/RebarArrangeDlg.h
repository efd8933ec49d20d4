// The reinforcement conditions of the box (条件 > 鉄筋の配置): the main-bar covers of every
// member-end and mid-span section per face and layer and the haunch-bar cover in two grids,
// the anchorage lengths and minimum bend radii of the bar sizes, the automatic arrangement,
// whether covers are net covers in the stress check and how the used bars are given (by
// spacing or by number).  The rebar position figure beside the dialog marks the position of
// the current grid row.  Changing the input method clears the used bars of the box and the
// wing walls (after a warning when any are entered).
#pragma once

#include <memory>
#include <string>

#include "dialogs/box/BoxInputDlg.h"
#include "dialogs/box/RebarPosDlg.h"
#include "model/RebarArrange.h"
#include "ui/CellGridEx.h"

namespace vek {

enum RebarArrangeIds : int {
  IdcArrSpanGrid = 1052,
  IdcArrBarGrid = 1053,
  IdcArrReset = 1048,
  IdcArrNext = 1049,
  IdcArrPrev = 1050,
  IdcArrSaveDefaults = 1060,
  IdcArrNetCover = 1072,
  IdcArrAutoSpec = 1284,
  IdcArrAutoPitch = 1285,
  IdcArrByPitch = 1303,
  IdcArrByCount = 1304,
  IdcArrAutoDia = 1340,
  IdcArrCornerGrid = 1476,
};

// First data row of the two cover grids and of the bar-data grid.
constexpr int kArrFirstRow = 3;
constexpr int kArrBarFirstRow = 2;

class CRebarArrangeDlg : public CBoxInputDlg {
 public:
  explicit CRebarArrangeDlg(const BoxDialogHost& host);
  ~CRebarArrangeDlg() override;

  RebarArrangeRecord m_data{};
  RebarArrangeRecord m_dataAtInit{};
  // Folder of the defaults file written by 条件保存 (empty: the program folder).
  std::string m_defaultsFolder;
  // Set when the input method changed while used bars were entered: the handler clears the
  // used bars of the box and of the four wing walls.
  int m_clearUsedBars = 0;

  int SaveAndClose(int endCode) override;
  CCellGridEx& CornerGrid() { return *corner_; }
  CCellGridEx& SpanGrid() { return *span_; }
  CCellGridEx& BarGrid() { return *bars_; }
  CRebarPosDlg* Figure() { return figure_.get(); }
  int CornerRows() const { return corners_; }
  int SpanRows() const { return spans_; }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  int PrevCommand() override;
  int NextCommand() override;
  void OnReset() override;
  void ShowValues() override;
  void FocusField(const FieldFocus& f) override;

 private:
  void BuildCoverGrid(CCellGridEx& grid, int id, int dataRows);
  void BuildCornerGrid();
  void BuildSpanGrid();
  void BuildBarGrid();
  void ShowGrids();
  void EnableAuto();
  void ReadControls();
  int ValidateInput();
  void OnSaveDefaults();
  bool IsMiddleWallSpanRow(int i) const;
  void SelectCell(CCellGridEx& grid, int id, int col, int row);

  int cells_;
  int corners_ = 0;  // member-end rows of the corner grid (the haunch row follows)
  int spans_ = 0;    // mid-span rows
  int figureMode_ = 0;
  int lastGrid_ = 0;
  std::unique_ptr<CCellGridEx> corner_, span_, bars_;
  std::unique_ptr<CRebarPosDlg> figure_;
};

}  // namespace vek
