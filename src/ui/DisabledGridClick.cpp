#include "ui/DisabledGridClick.h"

#include "ui/CellGridEx.h"
#include "ui/CellGridLayout.h"

namespace vek {

CDisabledGridClick::CDisabledGridClick(CCellGridEx& grid, std::function<bool(GridCell)> onClick, bool readOnlyCells)
    : grid_(grid), onClick_(std::move(onClick)), readOnlyCells_(readOnlyCells) {
  if (readOnlyCells) grid_.SetReadOnlyCellClick([this](int col, int row) { return onClick_ && onClick_({col, row}); });
}

// The grid must outlive the handler, which its owner resets first.
CDisabledGridClick::~CDisabledGridClick() {
  if (readOnlyCells_) grid_.SetReadOnlyCellClick({});
}

bool CDisabledGridClick::OnMouseDown(Point p) {
  // An enabled grid takes its own clicks; only those of a disabled one come this far.
  if (!dialog_ || dialog_->IsItemEnabled(id_) || !onClick_) return false;
  // The grid fills its placeholder; its client area starts inside its one-pixel border.
  GridCell cell{-1, -1};
  if (!grid_.Layout().CellFromPoint(p.x - 1, p.y - 1, cell)) cell = GridCell{-1, -1};
  return onClick_(cell);
}

}  // namespace vek
