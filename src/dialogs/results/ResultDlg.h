// The common frame of the result dialogs: a resizable dialog with a tab control whose pages
// show read-only grids, OK, and 前 / 次 buttons that close the dialog and post the
// neighbouring result command to the main window.  The posted command runs after this
// dialog's handler has returned, and only while its enable condition holds, so the result
// dialogs never overlap.  A result dialog writes nothing to the model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogs/box/BoxInputDlg.h"
#include "dialogs/results/CheckPosWindow.h"
#include "ui/CBaseDlg.h"
#include "ui/CHintControl.h"
#include "ui/CSheetDlg.h"
#include "ui/CTabSheetCtrl.h"
#include "ui/CellGridEx.h"
#include "ui/GridTypes.h"

namespace vek {

class CellGridModel;
struct ShearBlock;

enum ResultDlgIds : int {
  IdcResultGrid = 1054,
  IdcResultPrev = 1167,
  IdcResultNext = 1168,
  IdcResultTab = 1169,
  IdcResultCheckPos = 1279,
};

// A tab page that holds one read-only grid over its placeholder IdcResultGrid.  The grid is
// built when the page is first shown (Fill) and stretches with the page, never beyond the
// largest extent of whole columns and rows that fits.
class CResultGridPage : public CSheetDlg {
 public:
  CResultGridPage(const DialogTemplate& tmpl, Dialog* parent);
  ~CResultGridPage() override;
  CCellGridEx* Grid() const { return grid_.get(); }

 protected:
  void OnInitDialog() override;
  void OnSize(int width, int height) override;
  // Builds the grid's table: Create, headers, values.
  virtual void Fill() = 0;
  // Creates the grid with cols x rows cells and fixedRows header rows, read-only with black
  // lines, rows one font line high and columns widths[c] characters wide.
  CellGridModel& CreateGrid(int cols, int rows, int fixedRows, const std::vector<int>& widths);

 private:
  std::unique_ptr<CCellGridEx> grid_;
  Rect gridRect_;
};

class CResultDlg : public CBaseDlg {
 public:
  CResultDlg(const DialogTemplate& tmpl, const BoxDialogHost& host);
  CTabSheetCtrl& Tab() { return tab_; }

 protected:
  void OnInitDialog() override;
  void OnSize(int width, int height) override;
  void OnCommand(int id, int code) override;
  // Adds the pages to the tab control (called from OnInitDialog).
  virtual void AddPages() = 0;
  // The neighbours' commands; 0 leaves the button disabled.
  virtual int PrevCommand() const = 0;
  virtual int NextCommand() const = 0;
  // The check positions the 照査位置 button shows: 1 bending, 0 shear, -1 no button.
  virtual int CheckPosKind() const { return 1; }
  // The page objects added, for anchoring.
  std::vector<CSheetDlg*> pages_;

 public:
  CCheckPosOpener& CheckPos() { return checkPos_; }

 private:
  CCheckPosOpener checkPos_;
  BoxDialogHost host_;
  CTabSheetCtrl tab_;
  CHintButton prev_, next_, pos_;
  Rect tabRect_, okRect_, prevRect_, nextRect_, posRect_, pageRect_;
  bool recorded_ = false;
};

// A result dialog without tabs: one grid over IdcResultGrid on the dialog itself, OK,
// 照査位置, 前 and 次 along the bottom.  The grid stretches with the dialog as far as whole
// columns and rows go; the buttons keep their distance to the bottom-right corner, a button
// named by LeftButton to the bottom edge.
class CResultGridDlg : public CBaseDlg {
 public:
  CResultGridDlg(const DialogTemplate& tmpl, const BoxDialogHost& host);
  ~CResultGridDlg() override;
  CCellGridEx* Grid() const { return grid_.get(); }

 protected:
  void OnInitDialog() override;
  void OnSize(int width, int height) override;
  void OnCommand(int id, int code) override;
  // Builds and fills the grid (Grid() exists; FitResultGrid follows).
  virtual void Fill() = 0;
  virtual int PrevCommand() const = 0;
  virtual int NextCommand() const = 0;
  // A button at the bottom left (0: none).
  virtual int LeftButton() const { return 0; }
  // The check positions the 照査位置 button shows: 1 bending, 0 shear, -1 no button.
  virtual int CheckPosKind() const { return 0; }

 public:
  CCheckPosOpener& CheckPos() { return checkPos_; }

 private:
  CCheckPosOpener checkPos_;
  BoxDialogHost host_;
  std::unique_ptr<CCellGridEx> grid_;
  CHintButton ok_, pos_, prev_, next_, left_;
  Rect gridRect_, fittedRect_, okRect_, posRect_, prevRect_, nextRect_, leftRect_;
  bool recorded_ = false;
};

// A result grid over the placeholder IdcResultGrid of owner: cols x rows cells with fixedRows
// header rows, black lines, rows one font line high and columns widths[c] characters wide;
// read-only as a whole unless readOnly is false.
CellGridModel& CreateResultGrid(CBaseDlg& owner, CCellGridEx& grid, int cols, int rows, int fixedRows,
                                const std::vector<int>& widths, bool readOnly = true);
// The height of one line of the grid's font (ascent and descent): a header row holding one
// line of a multi-line header text reads clearly at this height.
int HeaderLineHeight(const CCellGridEx& grid);
// Lays out the filled grid and shrinks the placeholder to the whole columns and rows that fit
// in it; returns the new rectangle.
Rect FitResultGrid(CBaseDlg& owner, CCellGridEx& grid);
// All columns and the first rows rows of the grid, with room for a vertical scroll bar when
// rows leaves some out.
GridSize ResultGridExtent(CCellGridEx& grid, int rows);
// Stretches the grid fitted at fitted to width x height, as far as whole columns and rows go.
void StretchResultGrid(CBaseDlg& owner, CCellGridEx& grid, const Rect& fitted, int width, int height);

// The frame of a grid over the shear check positions of variant (ShearListVariant): three
// header rows, merged per column where headers[c] is given (the rest the caller writes);
// data rows with the member names merged in column 0, the centred position numbers in
// column 1 and formats[c] right-aligned from column 2 on (one entry per column).
void ShearGridFrame(CellGridModel& m, int variant, int cells, const char* const* headers,
                    const std::vector<const char*>& formats);

// The shear stress and its two allowables side by side, as the shear-stress and stirrup grids
// show them: tau, tau_a1 alpha (up to which the concrete carries the shear alone) and the
// upper limit tau_a2 (of concrete and shear reinforcement together).  The headers carry the
// stress unit of si (N/mm^2, else kgf/cm^2).
struct ShearStressHeaders {
  const char* tau;
  const char* concrete;
  const char* upper;
};
ShearStressHeaders ShearStressColumnHeaders(bool si);
// Writes tau_a1 alpha of slot s (0..19) of block b at column col and tau_a2 at col + 1 of row.
void SetShearAllowableCells(CellGridModel& m, int col, int row, const ShearBlock& b, int s);

// The member name shown for member group g of a box of cells cells (its tab text and its
// grid cell): the middle wall of a two-cell box is "中  壁", group cells + 3 the diagonal.
std::string ResultMemberName(int g, int cells);

// A bar set as the result grids show it: "D%2d@%3d" (diameter, spacing in mm) with the
// spacing input of the rebar arrangement, "D%2dX%3d" (diameter, number of bars) with the
// bar-count input.
std::string BarSetText(int diameter, int pitchOrCount);

// Gives a result dialog the program's icon as its window icon (after the base
// initialisation, once the dialog has its window).
void SetResultDialogIcon(Dialog& dlg);

// The red of a failing value in a result grid.
void MarkFailing(CellGridModel& m, int col, int row);
}  // namespace vek
