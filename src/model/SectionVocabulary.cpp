/*
 * Holds the fixed numbering of a box section's 20 member ends and 10 spans, and answers which of
 * them exist and in what order they are listed for the current cell count. Every query calls
 * CellRow, which reads GetCellCount and picks row 0, 1 or 2 of the per-count tables, so results
 * follow the cell count at the time of the call. Position lists come as a List of entries plus
 * first and last index lists that cut it into per-member ranges. Shear and rebar families are
 * picked by a variant number from ShearListVariant or RebarListVariant. InitSectionTables copies
 * the count-independent index tables into the shared EndSectionTables and SpanSectionTables
 * records.
 */
#include "model/SectionVocabulary.h"

#include <cstring>

#include "model/DesignCond.h"
#include "model/ModelQueries.h"

namespace vek {

// clang-format off
const int EndSectionExistsTable[3][kEndSections] = {
  {1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
  {1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0},
  {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};
//                                      s:  0   1   2   3   4   5   6   7   8   9  10  11  12  13  14  15  16  17  18  19
const int EndSectionCellTable[kEndSections]    = { 0,  0,  0,  1,  1,  2,  3,  3,  3,  3,  0,  0,  0,  1,  1,  2,  3,  3,  3,  3};
// +1 where positions run from this end into its span, -1 where they run back toward it;
// SpanOfEndSection derives isEnd from this sign.
const int EndSectionDirection[kEndSections]    = {+1, -1, -1, +1, -1, +1, -1, +1, -1, +1, +1, -1, -1, +1, -1, +1, -1, +1, -1, +1};
// Member group of each end section, the same numbering MemberGroupSpans takes as its argument.
const int EndSectionGroup[kEndSections]        = { 0,  0,  0,  0,  0,  0,  2,  2,  3,  3,  1,  1,  1,  1,  1,  1,  4,  4,  5,  5};
const int EndThicknessIndex[kEndSections]      = { 0,  0,  0,  0,  0,  0,  6,  6,  7,  7,  2,  2,  2,  2,  2,  2,  8,  8,  9,  9};
const int EndCrossThicknessIndex[kEndSections] = { 6,  7,  8,  8,  9,  9,  0,  2,  0,  2,  6,  7,  8,  8,  9,  9,  0,  2,  0,  2};
// Along and across haunch indices swap their pairing between groups: section 0 reads a from slot
// 11 and b from slot 10, section 6 reads a from 10 and b from 11.
const int EndHaunchAlongIndex[kEndSections]    = {11, 11, 15, 15, 15, 15, 10, 12, 10, 12, 13, 13, 17, 17, 17, 17, 14, 16, 14, 16};
const int EndHaunchAcrossIndex[kEndSections]   = {10, 10, 14, 14, 14, 14, 11, 13, 11, 13, 12, 12, 16, 16, 16, 16, 15, 17, 15, 17};

//                                      i:  0  1  2  3  4  5  6  7  8  9
const int SpanSectionGroup[kSpanSections]   = {0, 1, 2, 3, 0, 1, 4, 0, 1, 5};
const int SpanThicknessIndex[kSpanSections] = {0, 2, 6, 7, 0, 2, 8, 0, 2, 9};

// For each cell count and span, the end sections at its first and second end; spans absent for
// that count hold {0, 0}.
const int SpanEndSectionTable[3][kSpanSections][2] = {
  {{0, 1}, {10, 11}, {6, 7}, {8, 9}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
  {{0, 2}, {10, 12}, {6, 7}, {8, 9}, {3, 1}, {13, 11}, {16, 17}, {0, 0}, {0, 0}, {0, 0}},
  {{0, 2}, {10, 12}, {6, 7}, {8, 9}, {3, 4}, {13, 14}, {16, 17}, {5, 1}, {15, 11}, {18, 19}},
};

// Inverse of SpanEndSectionTable for each cell count: the span holding each end section, with 0
// for sections absent in that row.
const int SpanOfEndSectionTable[3][kEndSections] = {
  {0, 0, 0, 0, 0, 0, 2, 2, 3, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
  {0, 4, 0, 4, 0, 0, 2, 2, 3, 3, 1, 5, 1, 5, 0, 0, 6, 6, 0, 0},
  {0, 7, 0, 4, 4, 7, 2, 2, 3, 3, 1, 8, 1, 5, 5, 8, 6, 6, 9, 9},
};
// clang-format on

EndSectionTablesRecord EndSectionTables;
SpanSectionTablesRecord SpanSectionTables;

namespace {

// A constant list with its length.
struct List {
  const int* v;
  int n;
  // Out-of-range reads yield 0, the same value as a real entry 0, so callers bound their loops
  // with the matching Count function.
  int At(int i) const { return (i >= 0 && i < n) ? v[i] : 0; }
};
template <int N>
constexpr List L(const int (&a)[N]) {
  // N is deduced from the array, so each list's length always matches its initializer.
  return List{a, N};
}

// Row 0..2 of the per-cell-count tables for the current cell count.
int CellRow() {
  // Counts of 1 or less use row 0 and counts of 3 or more row 2, so every row index stays inside
  // the 3-row tables.
  const int cells = GetCellCount();
  if (cells <= 1) return 0;
  if (cells >= 3) return 2;
  return 1;
}

// clang-format off
const int kDim1[] = {0, 1, 2, 6, 3, 7, 10, 11, 12, 13};
const int kDim2[] = {0, 1, 2, 6, 3, 8, 4, 7, 10, 11, 14, 15, 16, 17, 12, 13};
const int kDim3[] = {0, 1, 2, 6, 3, 8, 4, 9, 5, 7, 10, 11, 14, 15, 16, 17, 12, 13};
const List kDimLists[3] = {L(kDim1), L(kDim2), L(kDim3)};

// kEnd lists every section present for the count; kEndShort leaves out 3 and 13 with two cells and
// 3, 5, 13 and 15 with three.
const int kEnd1[] = {0, 1, 10, 11, 6, 7, 8, 9};
const int kEnd2[] = {0, 2, 3, 1, 10, 12, 13, 11, 6, 7, 8, 9, 16, 17};
const int kEnd3[] = {0, 2, 3, 4, 5, 1, 10, 12, 13, 14, 15, 11, 6, 7, 8, 9, 16, 17, 18, 19};
const List kEndLists[3] = {L(kEnd1), L(kEnd2), L(kEnd3)};

const int kEndShort1[] = {0, 1, 10, 11, 6, 7, 8, 9};
const int kEndShort2[] = {0, 2, 1, 10, 12, 11, 6, 7, 8, 9, 16, 17};
const int kEndShort3[] = {0, 2, 4, 1, 10, 12, 14, 11, 6, 7, 8, 9, 16, 17, 18, 19};
const List kEndShortLists[3] = {L(kEndShort1), L(kEndShort2), L(kEndShort3)};

// Span orders list exactly the spans SpanSectionExists accepts for each count.
const int kSpan1[] = {0, 1, 2, 3};
const int kSpan2[] = {0, 4, 1, 5, 2, 3, 6};
const int kSpan3[] = {0, 4, 7, 1, 5, 8, 2, 3, 6, 9};
const List kSpanLists[3] = {L(kSpan1), L(kSpan2), L(kSpan3)};

// Bending position lists mix end sections 0..19 with entries of 20 and above, which are not
// end-section numbers; kBendFirst and kBendLast give each member's index range in them.
const int kBend1[] = {0, 20, 1, 10, 21, 11, 6, 22, 7, 8, 23, 9, 30, 31, 32, 33};
const int kBend2[] = {0, 20, 2, 3, 24, 1, 10, 21, 12, 13, 25, 11, 6, 22, 7, 8, 23, 9,
                      16, 26, 17, 30, 31, 32, 33};
const int kBend3[] = {0, 20, 2, 3, 24, 4, 5, 27, 1, 10, 21, 12, 13, 25, 14, 15, 28, 11,
                      6, 22, 7, 8, 23, 9, 16, 26, 17, 18, 29, 19, 30, 31, 32, 33};
const List kBendLists[3] = {L(kBend1), L(kBend2), L(kBend3)};
// Example with one cell: member 0 covers indices 0..2, that is {0, 20, 1}, and the last member
// indices 12..15, that is {30, 31, 32, 33}.
const int kBendFirst1[] = {0, 3, 6, 9, 12};
const int kBendFirst2[] = {0, 6, 12, 15, 18, 21};
const int kBendFirst3[] = {0, 9, 18, 21, 24, 27, 30};
const List kBendFirst[3] = {L(kBendFirst1), L(kBendFirst2), L(kBendFirst3)};
const int kBendLast1[] = {2, 5, 8, 11, 15};
const int kBendLast2[] = {5, 11, 14, 17, 20, 24};
const int kBendLast3[] = {8, 17, 20, 23, 26, 29, 33};
const List kBendLast[3] = {L(kBendLast1), L(kBendLast2), L(kBendLast3)};

// Nine shear lists indexed by ShearListVariant(cells, kind) = (cells - 1) x 3 + kind - 1; cells =
// 2 and kind = 3 give 5, so kShear5.
const int kShear0[] = {0, 1, 10, 11, 6, 7, 8, 9};
const int kShear1[] = {20, 21, 30, 31, 26, 27, 28, 29};
const int kShear2[] = {0, 20, 21, 1, 10, 30, 31, 11, 6, 26, 27, 7, 8, 28, 29, 9};
const int kShear3[] = {0, 2, 1, 10, 12, 11, 6, 7, 8, 9, 16, 17};
const int kShear4[] = {20, 22, 23, 21, 30, 32, 33, 31, 26, 27, 28, 29, 36, 37};
const int kShear5[] = {0, 20, 22, 2, 23, 21, 1, 10, 30, 32, 12, 33, 31, 11, 6, 26, 27, 7, 8,
                       28, 29, 9, 16, 36, 37, 17};
const int kShear6[] = {0, 2, 4, 1, 10, 12, 14, 11, 6, 7, 8, 9, 16, 17, 18, 19};
const int kShear7[] = {20, 22, 23, 24, 25, 21, 30, 32, 33, 34, 35, 31, 26, 27, 28, 29, 36, 37,
                       38, 39};
const int kShear8[] = {0, 20, 22, 2, 23, 24, 4, 25, 21, 1, 10, 30, 32, 12, 33, 34, 14, 35, 31,
                       11, 6, 26, 27, 7, 8, 28, 29, 9, 16, 36, 37, 17, 18, 38, 39, 19};
const List kShearLists[9] = {L(kShear0), L(kShear1), L(kShear2), L(kShear3), L(kShear4),
                             L(kShear5), L(kShear6), L(kShear7), L(kShear8)};
const int kShearFirst0[] = {0, 2, 4, 6};
const int kShearFirst2[] = {0, 4, 8, 12};
const int kShearFirst3[] = {0, 3, 6, 8, 10};
const int kShearFirst4[] = {0, 4, 8, 10, 12};
const int kShearFirst5[] = {0, 7, 14, 18, 22};
const int kShearFirst6[] = {0, 4, 8, 10, 12, 14};
const int kShearFirst7[] = {0, 6, 12, 14, 16, 18};
const int kShearFirst8[] = {0, 10, 20, 24, 28, 32};
// Variants 0 and 1 share kShearFirst0 here and kShearLast0 below, since both their lists have
// eight entries cut into four pairs.
const List kShearFirst[9] = {L(kShearFirst0), L(kShearFirst0), L(kShearFirst2),
                             L(kShearFirst3), L(kShearFirst4), L(kShearFirst5),
                             L(kShearFirst6), L(kShearFirst7), L(kShearFirst8)};
const int kShearLast0[] = {1, 3, 5, 7};
const int kShearLast2[] = {3, 7, 11, 15};
const int kShearLast3[] = {2, 5, 7, 9, 11};
const int kShearLast4[] = {3, 7, 9, 11, 13};
const int kShearLast5[] = {6, 13, 17, 21, 25};
const int kShearLast6[] = {3, 7, 9, 11, 13, 15};
const int kShearLast7[] = {5, 11, 13, 15, 17, 19};
const int kShearLast8[] = {9, 19, 23, 27, 31, 35};
const List kShearLast[9] = {L(kShearLast0), L(kShearLast0), L(kShearLast2),
                            L(kShearLast3), L(kShearLast4), L(kShearLast5),
                            L(kShearLast6), L(kShearLast7), L(kShearLast8)};

// Rebar lists indexed by RebarListVariant; each odd variant is the even one before it with entries
// 30 to 33 inserted.
const int kRebar0[] = {0, 6, 1, 8, 10, 7, 11, 9};
const int kRebar1[] = {0, 6, 30, 1, 8, 31, 10, 7, 32, 11, 9, 33};
const int kRebar2[] = {0, 6, 2, 16, 3, 1, 8, 10, 7, 12, 17, 13, 11, 9};
const int kRebar3[] = {0, 6, 30, 2, 16, 3, 1, 8, 31, 10, 7, 32, 12, 17, 13, 11, 9, 33};
const int kRebar4[] = {0, 6, 2, 16, 3, 4, 18, 5, 1, 8, 10, 7, 12, 17, 13, 14, 19, 15, 11, 9};
const int kRebar5[] = {0, 6, 30, 2, 16, 3, 4, 18, 5, 1, 8, 31, 10, 7, 32, 12, 17, 13, 14, 19,
                       15, 11, 9, 33};
const List kRebarLists[6] = {L(kRebar0), L(kRebar1), L(kRebar2),
                             L(kRebar3), L(kRebar4), L(kRebar5)};
// Example for variant 1: group 0 covers indices 0..2, {0, 6, 30}, and group 3 covers indices
// 9..11, {11, 9, 33}.
const int kRebarFirst0[] = {0, 2, 4, 6};
const int kRebarFirst1[] = {0, 3, 6, 9};
const int kRebarFirst2[] = {0, 2, 4, 5, 7, 9, 11, 12};
const int kRebarFirst3[] = {0, 3, 5, 6, 9, 12, 14, 15};
const int kRebarFirst4[] = {0, 2, 4, 5, 7, 8, 10, 12, 14, 15, 17, 18};
const int kRebarFirst5[] = {0, 3, 5, 6, 8, 9, 12, 15, 17, 18, 20, 21};
const List kRebarFirst[6] = {L(kRebarFirst0), L(kRebarFirst1), L(kRebarFirst2),
                             L(kRebarFirst3), L(kRebarFirst4), L(kRebarFirst5)};
const int kRebarLast0[] = {1, 3, 5, 7};
const int kRebarLast1[] = {2, 5, 8, 11};
const int kRebarLast2[] = {1, 3, 4, 6, 8, 10, 11, 13};
const int kRebarLast3[] = {2, 4, 5, 8, 11, 13, 14, 17};
const int kRebarLast4[] = {1, 3, 4, 6, 7, 9, 11, 13, 14, 16, 17, 19};
const int kRebarLast5[] = {2, 4, 5, 7, 8, 11, 14, 16, 17, 19, 20, 23};
const List kRebarLast[6] = {L(kRebarLast0), L(kRebarLast1), L(kRebarLast2),
                            L(kRebarLast3), L(kRebarLast4), L(kRebarLast5)};
// clang-format on

// The list of variant k of a family of n lists; an empty list for k outside 0..n-1.
template <int N>
List Variant(const List (&lists)[N], int k) {
  // An empty list makes At return 0 and the count 0; this is where an invalid variant of -1 ends
  // up.
  return (k >= 0 && k < N) ? lists[k] : List{nullptr, 0};
}

}  // namespace

// Copies only the count-independent tables into the shared records; existence, cell and span
// tables are reached through the query functions below. Calling it again rewrites the same values.
void InitSectionTables() {
  std::memcpy(EndSectionTables.ThicknessIndex, EndThicknessIndex, sizeof EndThicknessIndex);
  std::memcpy(EndSectionTables.CrossThicknessIndex, EndCrossThicknessIndex,
              sizeof EndCrossThicknessIndex);
  std::memcpy(EndSectionTables.HaunchAlongIndex, EndHaunchAlongIndex,
              sizeof EndHaunchAlongIndex);
  std::memcpy(EndSectionTables.HaunchAcrossIndex, EndHaunchAcrossIndex,
              sizeof EndHaunchAcrossIndex);
  std::memcpy(EndSectionTables.Group, EndSectionGroup, sizeof EndSectionGroup);
  std::memcpy(EndSectionTables.Direction, EndSectionDirection, sizeof EndSectionDirection);
  std::memcpy(SpanSectionTables.ThicknessIndex, SpanThicknessIndex, sizeof SpanThicknessIndex);
  std::memcpy(SpanSectionTables.Group, SpanSectionGroup, sizeof SpanSectionGroup);
}

int EndSectionExists(int s) {
  if (s < 0 || s >= kEndSections) return 0;
  // Example: s = 4 exists only in the three-cell row.
  return EndSectionExistsTable[CellRow()][s];
}

int SpanSectionExists(int i) {
  if (i < 0 || i >= kSpanSections) return 0;
  // The bound is 3 spans per cell: spans 0..3 exist with one cell, 0..6 with two, 0..9 with three.
  return i <= 3 * (CellRow() + 1) ? 1 : 0;
}

int SpanEndSections(int i, int out[2]) {
  // out is left untouched when the span is absent.
  if (!SpanSectionExists(i)) return 0;
  out[0] = SpanEndSectionTable[CellRow()][i][0];
  out[1] = SpanEndSectionTable[CellRow()][i][1];
  return 2;
}

int SpanOfEndSection(int s, int* isEnd) {
  if (s < 0 || s >= kEndSections) {
    if (isEnd) *isEnd = 0;
    return 0;
  }
  // The first (lower-position) end of a span is the one from which positions run into it.
  if (isEnd) *isEnd = EndSectionDirection[s] > 0 ? 0 : 1;
  // Sections absent for the current count map to 0, the same value as span 0.
  return SpanOfEndSectionTable[CellRow()][s];
}

int MemberGroupSpans(int g, int out[3]) {
  // Groups 0 and 1 get one span per cell, groups 2 and 3 one span each, groups 4 and 5 a span only
  // from two and three cells; any other group returns 0 with out untouched.
  const int cells = CellRow() + 1;
  switch (g) {
    case 0:
    case 1: {
      const int spans[2][3] = {{0, 4, 7}, {1, 5, 8}};
      for (int c = 0; c < cells; ++c) out[c] = spans[g][c];
      return cells;
    }
    case 2: out[0] = 2; return 1;
    case 3: out[0] = 3; return 1;
    case 4:
      if (cells < 2) return 0;
      out[0] = 6;
      return 1;
    case 5:
      if (cells < 3) return 0;
      out[0] = 9;
      return 1;
    default: return 0;
  }
}

void BuildEndSpanMap(double out[kEndSections]) {
  const int row = CellRow();
  const int cells = row + 1;
  for (int s = 0; s < kEndSections; ++s) {
    // Absent sections are left at 0 in the map.
    out[s] = 0.0;
    if (!EndSectionExistsTable[row][s]) continue;
    const int g = EndSectionGroup[s];
    if (g == 0 || g == 1) {
      // Sections 1 and 11 close the last cell although their cell column holds 0.
      const int cell = (s == 1 || s == 11) ? cells - 1 : EndSectionCellTable[s];
      out[s] = DimBox.AxisSpan[cell];
    } else {
      // Groups 2 to 5 all read AxisSpan[3], whatever the section's cell column holds.
      out[s] = DimBox.AxisSpan[3];
    }
  }
}

// Each accessor reselects its list on every call, so a count and later At reads agree only while
// the cell count stays unchanged.
int DimSlotAt(int i) { return kDimLists[CellRow()].At(i); }
int DimSlotCount() { return kDimLists[CellRow()].n; }
int EndSlotAt(int i) { return kEndLists[CellRow()].At(i); }
int EndSlotCount() { return kEndLists[CellRow()].n; }
int EndSlotAtShort(int i) { return kEndShortLists[CellRow()].At(i); }
int EndSlotCountShort() { return kEndShortLists[CellRow()].n; }
int SpanSlotAt(int i) { return kSpanLists[CellRow()].At(i); }
int SpanSlotCount() { return kSpanLists[CellRow()].n; }
int BendPosAt(int i) { return kBendLists[CellRow()].At(i); }
int BendPosCount() { return kBendLists[CellRow()].n; }
int BendMemberFirst(int m) { return kBendFirst[CellRow()].At(m); }
int BendMemberLast(int m) { return kBendLast[CellRow()].At(m); }

int ShearListVariant(int cells, int kind) {
  // Returns -1 for any input out of range, which Variant then turns into an empty list.
  if (cells < 1 || cells > 3 || kind < 1 || kind > 3) return -1;
  return (cells - 1) * 3 + kind - 1;
}
int ShearPosAt(int k, int i) { return Variant(kShearLists, k).At(i); }
int ShearPosCount(int k) { return Variant(kShearLists, k).n; }
int ShearMemberFirst(int k, int m) { return Variant(kShearFirst, k).At(m); }
int ShearMemberLast(int k, int m) { return Variant(kShearLast, k).At(m); }

int RebarListVariant(int cells, int withExtra) {
  // withExtra acts as a flag: any nonzero value adds 1, so cells = 1 with extra gives variant 1.
  if (cells < 1 || cells > 3) return -1;
  return (cells - 1) * 2 + (withExtra ? 1 : 0);
}
int RebarPosAt(int k, int i) { return Variant(kRebarLists, k).At(i); }
int RebarPosCount(int k) { return Variant(kRebarLists, k).n; }
int RebarMemberFirst(int k, int m) { return Variant(kRebarFirst, k).At(m); }
int RebarMemberLast(int k, int m) { return Variant(kRebarLast, k).At(m); }
// The group count is the length of the first-index list: 4 for variants 0 and 1, 8 for 2 and 3, 12
// for 4 and 5.
int RebarGroupCount(int k) { return Variant(kRebarFirst, k).n; }

}  // namespace vek
