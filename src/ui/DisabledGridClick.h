// A click on a disabled grid.  A disabled control takes no mouse input, so the press goes on
// to the grid's placeholder; this handler, attached to the placeholder, hands it to the
// dialog with the cell under the mouse, so that a dialog whose grid is waiting for a count
// can open it where the user clicked.  With readOnlyCells the handler also hears the presses
// that an enabled grid refuses, those on its read-only cells (rows beyond a count), so a
// click there can open the row.
#pragma once

#include <functional>

#include "platform/gui/Dialog.h"
#include "ui/GridTypes.h"

namespace vek {

class CCellGridEx;

class CDisabledGridClick : public ControlHandler {
 public:
  // onClick gets the cell under the mouse ({-1, -1} when the press lay on no cell); it
  // returns true when it took the click.
  CDisabledGridClick(CCellGridEx& grid, std::function<bool(GridCell)> onClick, bool readOnlyCells = false);
  ~CDisabledGridClick() override;

  bool OnMouseDown(Point p) override;

 private:
  CCellGridEx& grid_;
  std::function<bool(GridCell)> onClick_;
  bool readOnlyCells_ = false;
};

}  // namespace vek
