// The named check sections of the box and the lists in which dialogs, reports and checks
// walk through them, by number of cells (GetCellCount).
//
// Numbering:
//   - end sections s = 0..19, one per member end (a slab has one on each side of a middle
//     wall); which exist depends on the number of cells;
//   - mid-span sections i = 0..9, one per span of a member between joints; in the position
//     lists they appear as 20 + i;
//   - extra positions 30..33, the diagonal sections of the four outer corner haunches
//     (30 top-left, 31 top-right, 32 bottom-left, 33 bottom-right), for every cell count.
// Member groups: 0 top slab, 1 bottom slab, 2 left wall, 3 right wall, 4 first middle wall,
// 5 second middle wall.  Box dimensions are named by their index k into DimBox.Dim.
// Positions run from the left on slabs and from the bottom on walls.
//
// Every lookup bounds its indexes: an index outside a list gives 0 (as the entries beyond a
// list's length do), a cell count outside 1..3 is taken as the nearest of them.
#pragma once

namespace vek {

constexpr int kEndSections = 20;
constexpr int kSpanSections = 10;
constexpr int kExtraPositionFirst = 30;
constexpr int kExtraPositions = 4;

// --- Constant tables ----------------------------------------------------------------------

// Flags (1 exists) of the end sections, rows for 1, 2 and 3 cells.
extern const int EndSectionExistsTable[3][kEndSections];
// Cell (0-based) whose span an end section bounds; 3 for wall sections.  Sections 1 and 11
// hold 0 although they bound the last cell.
extern const int EndSectionCellTable[kEndSections];
// +1 when positions increase from the section into its span, else -1.
extern const int EndSectionDirection[kEndSections];
// Member group of each end section.
extern const int EndSectionGroup[kEndSections];
// Dimension k of the member's own thickness at the section.
extern const int EndThicknessIndex[kEndSections];
// Dimension k of the thickness of the member met at the joint.
extern const int EndCrossThicknessIndex[kEndSections];
// Haunch dimension measured along / across the section's member.
extern const int EndHaunchAlongIndex[kEndSections];
extern const int EndHaunchAcrossIndex[kEndSections];
// Member group and thickness dimension of each mid-span section.
extern const int SpanSectionGroup[kSpanSections];
extern const int SpanThicknessIndex[kSpanSections];
// Bounding end sections (first end, second end) of each span, for 1, 2 and 3 cells; spans
// that do not exist for the cell count hold {0, 0}.
extern const int SpanEndSectionTable[3][kSpanSections][2];
// Mid-span section bounded by end section s, for 1, 2 and 3 cells; 0 for absent sections.
extern const int SpanOfEndSectionTable[3][kEndSections];

// Working copies of the end-section and span tables read by the calculation and the member
// checks; InitSectionTables fills them from the constants at the start of every calculation.
struct EndSectionTablesRecord {
  int ThicknessIndex[kEndSections];
  int CrossThicknessIndex[kEndSections];
  int HaunchAlongIndex[kEndSections];
  int HaunchAcrossIndex[kEndSections];
  int Group[kEndSections];
  int Direction[kEndSections];
};
struct SpanSectionTablesRecord {
  int ThicknessIndex[kSpanSections];
  int Group[kSpanSections];
};
extern EndSectionTablesRecord EndSectionTables;
extern SpanSectionTablesRecord SpanSectionTables;

// Fills EndSectionTables and SpanSectionTables from the constant tables.
void InitSectionTables();

// --- Lookups for the current cell count ----------------------------------------------------

// 1 when end section s (0..19) exists for the cell count, else 0.
int EndSectionExists(int s);
// 1 when mid-span section i exists: 0 <= i <= 3 * cells (and i <= 9), else 0.
int SpanSectionExists(int i);
// When span i exists: writes its bounding end sections to out[0], out[1] and returns 2;
// otherwise returns 0 and leaves out alone.
int SpanEndSections(int i, int out[2]);
// Mid-span section that end section s bounds (0 for absent or out-of-range s).  When isEnd is
// given it receives 0 when s is the first (lower-position) end of its span, else 1.
int SpanOfEndSection(int s, int* isEnd = nullptr);
// Mid-span sections of member group g, in order, into out[0..2]; returns their count
// (slabs: one per cell; walls: one; middle walls: one when they exist; other g: 0).
int MemberGroupSpans(int g, int out[3]);
// out[0..19] = axis length of the span each existing end section bounds (slab sections the
// axis span of their cell, wall sections the axis height, DimBox.AxisSpan); 0 for absent ones.
void BuildEndSpanMap(double out[kEndSections]);

// --- Display lists (entry i for the current cell count; 0 beyond the list) ---------------

// DimBox dimensions in the order of the dimension grid ("L1", "L2", ...).
int DimSlotAt(int i);
int DimSlotCount();
// End sections, slab joints with both sides of a middle wall.
int EndSlotAt(int i);
int EndSlotCount();
// End sections, one per slab joint.
int EndSlotAtShort(int i);
int EndSlotCountShort();
// Mid-span sections.
int SpanSlotAt(int i);
int SpanSlotCount();
// Bending check positions: end sections s, mid-span sections 20 + i, extra positions 30..33.
int BendPosAt(int i);
int BendPosCount();
// First and last row of member m in the BendPosAt list: members 0 top slab, 1 bottom slab,
// 2 left wall, 3 right wall, the middle walls, then the extra positions as the last member.
int BendMemberFirst(int m);
int BendMemberLast(int m);

// Variant of the shear lists: k = (cells - 1) * 3 + kind - 1, kind 1..3 of GetShearCheckKind.
int ShearListVariant(int cells, int kind);
// Shear check positions: s is the joint position of end section s, 20 + s its further
// position (2d, h/2 or arbitrary).
int ShearPosAt(int k, int i);
int ShearPosCount(int k);
// First and last row of member m (0..5) in the ShearPosAt list of variant k.
int ShearMemberFirst(int k, int m);
int ShearMemberLast(int k, int m);

// Variant of the rebar lists: k = (cells - 1) * 2 + d, d = 1 when the extra positions are used.
int RebarListVariant(int cells, int withExtra);
// Rebar positions: end sections grouped by joint, extra positions 30..33 after their corner.
int RebarPosAt(int k, int i);
int RebarPosCount(int k);
// First and last index of rebar group m (one group per joint; a slab's middle-wall joint is
// split into its left part with the wall and its right part) in the RebarPosAt list.
int RebarMemberFirst(int k, int m);
int RebarMemberLast(int k, int m);
int RebarGroupCount(int k);

}  // namespace vek
