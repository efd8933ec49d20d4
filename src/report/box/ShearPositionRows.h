// The shear check positions of the box as the shear and stirrup chapters list them: which
// list of positions the box's cells and chosen shear positions give, where each row's results
// stand, and the member names and rules at the left of a position table.
#pragma once

#include "report/RleafFile.h"

namespace vek {

struct ShearPositionList {
  int Variant = -1;  // list variant of the cells and shear positions; -1: no position chosen
  int Count = 0;     // positions (table rows)
  int Cells = 1;
};

// The list of the current box.
ShearPositionList CurrentShearPositions();

// Display row i of the list: returns the result block (0 corner nodes, 1 second positions)
// and sets slot to the position within the block.
int ShearBlockAndSlot(const ShearPositionList& l, int i, int& slot);

// Member names in column 0 and the rules above the rows of a position table whose data rows
// start at row first (a member's first row opens with a full rule); with numbers, the
// position numbers 1, 2, ... in column 1.  The one middle wall of a two-cell box is "中  壁".
void ShearPositionRows(CRleafFile& w, const ShearPositionList& l, int first, bool numbers);

}  // namespace vek
