#include "ui/DisabledGridClick.h"

#include "ui/CellGridEx.h"
#include "ui/CellGridLayout.h"

namespace vek {

CDisabledGridClick::CDisabledGridClick(CCellGridEx& grid, std::function<bool(GridCell)> onClick)
    : grid_(grid), onClick_(std::move(onClick)) {}

bool CDisabledGridClick::OnMouseDown(Point p) {
  // An enabled grid takes its own clicks; only those of a disabled one come this far.
  if (!dialog_ || dialog_->IsItemEnabled(id_) || !onClick_) return false;
  // The grid fills its placeholder; its client area starts inside its one-pixel border.
  GridCell cell{-1, -1};
  if (!grid_.Layout().CellFromPoint(p.x - 1, p.y - 1, cell)) cell = GridCell{-1, -1};
  return onClick_(cell);
}

}  // namespace vek
