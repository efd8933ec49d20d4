// 踏掛版の使用鉄筋: the main bars (diameter @ spacing) and covers of the upper and lower face of
// the left and right approach slab, and beside them the check of each designed slab as the
// report's table prints it: the bar area of each face, the design moment, the stresses σc and
// σs against their allowables and the verdict (red where it fails).  The stresses are those of
// the bars shown: a bar chosen or a cover typed is checked again at once, over the span and
// moment of the last calculation; before a calculation (or for a slab that is not designed)
// the check cells show "―".
//
// The bars are chosen from the registered bar list of the spacing input: the slab bars are
// always given by spacing, so what the list shows is what is stored, whatever bar input the
// box uses.  鉄筋データの登録 edits that list; the bars chosen in the grid stay.  A side without
// its slab shows its cells empty, greyed and read-only and keeps its stored bars as they are.
// OK (and 前, 次) takes the rows only when the cover of every face with a bar is within the
// range of the main bars' covers and fits into the slab.
#pragma once

#include <memory>

#include "dialogs/results/ResultCommands.h"
#include "dialogs/results/ResultDlg.h"
#include "model/RebarRegistry.h"

namespace vek {

enum SlabRebarIds : int {
  IdcSlabRebarPrev = 1016,
  IdcSlabRebarNext = 1017,
  IdcSlabRebarRegistry = 1212,
  IdcSlabRebarNote = 1213,
};

// The columns of the grid: the side, the face, the bars, the cover, then the check.
enum SlabRebarColumn : int {
  SlabColSide = 0,
  SlabColFace,
  SlabColBars,
  SlabColCover,
  SlabColArea,
  SlabColMoment,
  SlabColConcrete,
  SlabColSteel,
  SlabColConcreteAllowable,
  SlabColSteelAllowable,
  SlabColVerdict,
  SlabColumns
};

class CSlabRebarDlg : public CBaseDlg {
 public:
  explicit CSlabRebarDlg(const BoxDialogHost& host);
  ~CSlabRebarDlg() override;
  // Entry 2 x side + face: left upper, left lower, right upper, right lower (mm).
  double m_dia[4]{}, m_pitch[4]{}, m_cover[4]{};
  // Side 0 left, 1 right: the side has its approach slab, so its bars are edited.
  bool m_used[2] = {true, true};
  // The slab thickness of each side (m), against which the covers are checked (0: not set).
  double m_thick[2]{};
  // What 前 and 次 post after storing as OK does: the neighbours in the results, or, opened as
  // a screen of the conditions, the approach slabs and the support dialog.
  int m_prevCommand = resultcmd::kUsedRebarSpan, m_nextCommand = resultcmd::kShearForce;
  CCellGridEx& Grid() { return *grid_; }
  // The list texts offered in the bar cells.
  std::vector<std::string> BarChoices() const;
  // The first grid row of side 0 or 1 (its upper face; the lower face is the next row).
  static int SideRow(int side) { return 2 + 2 * side; }

 protected:
  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;

 private:
  void ReadRows();
  // The covers of the sides with their slab as the calculation takes them; a refused one is
  // named in a message and its cell becomes current.  True when all pass.
  bool CoversValid();
  bool RowUsed(int entry) const { return m_used[entry / 2]; }
  // Greys the rows of a side without its slab: empty read-only cells, greyed labels.
  void ShowUnusedSide(int side);
  // Offers the bar list in the four bar cells (again after the list was edited).
  void RegisterBarList();
  // The check columns of both sides for the bars and covers the grid shows.
  void ShowCheck();
  // The grid shows all its cells whatever the font: the dialog grows or shrinks round it, the
  // buttons keep their distances to the grid's bottom and right edges.
  void FitAroundGrid();
  BoxDialogHost host_;
  CRebarRegistryFile bars_;
  std::unique_ptr<CCellGridEx> grid_;
  int listId_ = 0;
  int units_ = 0;
  bool checkPosted_ = false;
  CHintButton prev_, next_, cancel_, ok_, registry_;
};

// The bar-choice text of a diameter and spacing (integers): "13@125", " 0@  0".
std::string SlabBarText(double diameter, double pitch);

}  // namespace vek
