/*
 * Picks the shear-position list of the current box and lays out the left columns of a position
 * table. CurrentShearPositions chooses a variant from the cell count and the shear check kind, and
 * sets Count to 0 when no variant is chosen. ShearBlockAndSlot splits a position id by 20: id 23
 * gives block 1 and slot 3, and a slot outside 0 .. kEndSections-1 becomes 0.
 */
#include "report/box/ShearPositionRows.h"

#include "model/ModelQueries.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"

namespace vek {

ShearPositionList CurrentShearPositions() {
  ShearPositionList l;
  l.Cells = GetCellCount();
  l.Variant = ShearListVariant(l.Cells, GetShearCheckKind());
  l.Count = l.Variant >= 0 ? ShearPosCount(l.Variant) : 0;
  return l;
}

int ShearBlockAndSlot(const ShearPositionList& l, int i, int& slot) {
  const int id = ShearPosAt(l.Variant, i);
  slot = id % 20;
  if (slot < 0 || slot >= kEndSections) slot = 0;
  return id >= 20 ? 1 : 0;
}

void ShearPositionRows(CRleafFile& w, const ShearPositionList& l, int first, bool numbers) {
  const int groups = l.Cells + 3;
  for (int i = 0; i < l.Count; ++i) {
    bool opens = false;
    // A row opens with a full-width rule when it is the first row of any of the cells + 3 members.
    for (int g = 0; g < groups; ++g) opens = opens || ShearMemberFirst(l.Variant, g) == i;
    w.SetHorizontalRules(first + i, opens ? 0 : 1, -1, 1);
    if (numbers) w.SetCell(1, first + i, CRleafFile::FmtInt("%d", i + 1), AlignCenter);
  }
  for (int g = 0; g < groups; ++g)
    w.SetCell(0, first + ShearMemberFirst(l.Variant, g), GetMemberName(l.Cells == 2 && g == 4 ? 6 : g), AlignCenter);
}

}  // namespace vek
