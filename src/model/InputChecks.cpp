// Input checks of the box: check positions, covers and bar data, water levels, ground and
// pile springs, arbitrary dead loads, wheel loads and the middle-wall properties.
#include "model/InputChecks.h"

#include <algorithm>

#include "model/DesignCond.h"
#include "model/InputChecksText.h"
#include "model/InputLimits.h"
#include "model/ModelQueries.h"
#include "model/Numeric.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

// Clamps the cell count to 1..3 so that the cell-indexed lists and the "cells + 3" group count
// stay in range; a count of 0 reads as 1, and 5 reads as 3.
int BoundedCells() { return std::clamp(GetCellCount(), 1, 3); }

// Rows of the cover tables of the rebar editor: sections in joint order, per cell count.
const int kCoverEndRows1[] = {0, 6, 1, 8, 10, 7, 11, 9};
// Editor row r maps to section slot rows[r]. Each added cell adds six end sections (8, 14, 20) and
// three span sections (4, 7, 10), and the counts returned below must match these array lengths.
const int kCoverEndRows2[] = {0, 6, 2, 16, 3, 1, 8, 10, 7, 12, 17, 13, 11, 9};
const int kCoverEndRows3[] = {0, 6, 2, 16, 3, 4, 18, 5, 1, 8, 10, 7, 12, 17, 13, 14, 19, 15, 11, 9};
const int kCoverSpanRows1[] = {0, 1, 2, 3};
const int kCoverSpanRows2[] = {0, 4, 1, 5, 2, 3, 6};
const int kCoverSpanRows3[] = {0, 4, 7, 1, 5, 8, 2, 3, 6, 9};

// Borrows a pointer to one of the static row arrays together with its length; it owns nothing.
struct RowList {
  const int* rows;
  int count;
};

// Any count other than 1 or 2 selects the three-cell list. Callers pass BoundedCells(), so that
// case means 3.
RowList CoverEndRows(int cells) {
  if (cells == 1) return {kCoverEndRows1, 8};
  if (cells == 2) return {kCoverEndRows2, 14};
  return {kCoverEndRows3, 20};
}

RowList CoverSpanRows(int cells) {
  if (cells == 1) return {kCoverSpanRows1, 4};
  if (cells == 2) return {kCoverSpanRows2, 7};
  return {kCoverSpanRows3, 10};
}

// Member name of group g in the cover messages: "中壁" for the only middle wall of two cells.
std::string CoverMemberName(int g) {
  // Every other group takes the string entry at 62090 + g, so groups 0..5 read consecutive
  // entries.
  if (g == 4 && BoundedCells() == 2) return LoadStr(62096);
  return LoadStr(62090 + g);
}

// Thickness test of one cover-table row: the covers of one layer (outer + inner) must fit
// into the member thickness tMm; layer 2 is tested only when both its covers are set.  For a
// middle wall only the outer cover counts.  Returns 1 with the layer at fault, else 0.
int CoverFitFault(double tMm, double out1, double in1, double out2, double in2, bool middleWall,
                  int& layer) {
  // A layer is refused unless CompareTol ranks tMm above the sum (result 1), so covers that only
  // equal the thickness within tolerance are also refused.
  const double sum1 = middleWall ? out1 : out1 + in1;
  if (CompareTol(tMm, sum1) < 1) {
    layer = 1;
    return 1;
  }
  // A layer 2 left blank is never tested against the thickness. A middle wall needs a nonzero
  // outer cover, and the other members need NonZeroPairState to return 1 for the pair.
  const bool layer2 = middleWall ? IsNonZero(out2) != 0 : NonZeroPairState(out2, in2) == 1;
  const double sum2 = middleWall ? out2 : out2 + in2;
  if (layer2 && CompareTol(tMm, sum2) < 1) {
    layer = 2;
    return 1;
  }
  return 0;
}

std::string CoverFitText(int g, double tMm, int layer) {
  const char* fmt = layer == 1
                        ? "%sの主鉄筋かぶり量１段目が、部材厚さ %.0lf mmに収まりません。\n\n入力を変更してください。"
                        : "%sの主鉄筋かぶり量２段目が、部材厚さ %.0lf mmに収まりません。\n\n入力を変更してください。";
  // The thickness is printed with no decimals, so 299.6 mm reads as 300 mm.
  return FormatCheckText(fmt, CoverMemberName(g).c_str(), tMm);
}

// Range and layer-2 tests of one face of one row: layer-1 cover in 10..999; a layer-2 bar
// needs a layer-2 cover.  Returns 0, 1 (layer-1 range) or 2 (layer-2 cover missing).
int CoverFaceFault(double cover1, double cover2, const CheckSection& cs) {
  // The range test comes first, so a face with both faults reports 1. A layer-2 bar on either side
  // (BarDia2[0] or [1]) turns a zero layer-2 cover into code 2.
  if (!InRangeTol(cover1, limits::kMainBarCover.Lo(0), limits::kMainBarCover.Hi(0))) return 1;
  if (!IsNonZero(cover2) && (cs.BarDia2[0] != 0 || cs.BarDia2[1] != 0)) return 2;
  return 0;
}

}  // namespace

// ---- Check positions ------------------------------------------------------------------------

int CheckCheckPositions(const double pos[kEndSections], int& row, std::string& message,
                        std::string& field, int kind) {
  // The list position k gives the L number (k + 1) used in row and messages. EndSlotAt(k) gives
  // the array slot that is read. Only EndSlotCount() positions are listed, capped at the array
  // size.
  const int listed = std::min(EndSlotCount(), kEndSections);
  // kind 1 tests bending positions and kind 2 tests shear positions. Any other kind runs only the
  // span-pair test and the rigid-zone test below.
  const int rigid = GetRigidZoneFlag() == 1;
  // Every refusal returns 2, with row set to the 1-based L number and the field always named 照査位置.
  auto fail = [&](int r, std::string text) {
    row = r;
    message = std::move(text);
    field = "照査位置";
    return 2;
  };

  // A bending position lies on its member, from its end (0) on.
  if (kind == 1) {
    for (int k = 0; k < listed; ++k) {
      if (CompareTol(pos[EndSlotAt(k)], 0.0) < 0)
        return fail(k + 1, FormatCheckText("Ｌ%d ≧ 0.000 の範囲で入力してください。", k + 1));
    }
  }
  if (kind == 2) {
    if (rigid) {
      for (int k = 0; k < listed; ++k) {
        const int s = EndSlotAt(k);
        // The position must lie beyond the rigid zone as the editor shows it (3 decimals).  A
        // position within half a unit of the last shown decimal beyond it passes, so that the
        // default shear positions (rigid-zone length + 0.001) always pass however the length
        // rounds: a length of 0.1375 shows as 0.138 and its default position is 0.1385.
        if (pos[s] < RoundTo(DimBox.DimRigid[s], 3) + 0.0005 - 1e-9) {
          return fail(k + 1, FormatCheckText(
                                 "Ｌ%dに不正な入力が有ります。\n\n剛域内（端点）に照査位置を設定することはできません。",
                                 k + 1));
        }
      }
    }
    // A shear position must be greater than 0, while a bending position may be 0. The rounded
    // rigid-zone test above runs first, so its message comes first.
    for (int k = 0; k < listed; ++k) {
      const int s = EndSlotAt(k);
      if (CompareTol(pos[s], 0.0) <= 0)
        return fail(k + 1, FormatCheckText("Ｌ%d > 0.000 の範囲で入力してください。", k + 1));
    }
  }

  // Positions pair up as L(2j+1) and L(2j+2), read at slots a and b. Their sum must stay below the
  // length BuildEndSpanMap stores for slot a: with 4.000, positions 2.500 and 1.500 are refused.
  // An odd last position has no partner and is skipped.
  double span[kEndSections];
  BuildEndSpanMap(span);
  for (int j = 0; 2 * j + 1 < listed; ++j) {
    const int a = EndSlotAt(2 * j);
    const int b = EndSlotAt(2 * j + 1);
    if (CompareTol(span[a], pos[a] + pos[b]) <= 0)
      return fail(2 * j + 1, FormatCheckId(61603, 2 * j + 1, 2 * j + 2, span[a]));
  }

  // Every position lies beyond its rigid zone; the row and the message name the position by
  // its L number, as the editor lists it.
  if (rigid) {
    // This test runs for every kind when rigid zones are on. Unlike the rounded shear test, a
    // position equal to the zone length passes here; only one at least 0.00001 inside the zone is
    // refused.
    for (int k = 0; k < listed; ++k) {
      const int s = EndSlotAt(k);
      if (DimBox.DimRigid[s] - 0.00001 >= pos[s])
        return fail(k + 1, FormatCheckText("Ｌ%dに不正な入力が有ります。\n\n剛域内に照査位置が設定されています", k + 1));
    }
  }
  return 0;
}

// ---- Covers and bar data --------------------------------------------------------------------

int CheckRebarCovers(const RebarArrangeRecord& rec, int& row, int& column, std::string& message,
                     std::string& field) {
  // Result codes are 3 for corner covers, 4 for span covers, 1 for anchorage and 2 for bend
  // radius. row is the editor's table row, not the section slot.
  const int cells = BoundedCells();
  const RowList endRows = CoverEndRows(cells);
  const RowList spanRows = CoverSpanRows(cells);
  auto fail = [&](int result, int r, int c, std::string text, const char* name) {
    row = r;
    column = c;
    message = std::move(text);
    field = name;
    return result;
  };

  // The thickness fit is tested only when the box shape exists. It runs before the range tests, so
  // a row with both faults reports the fit, in column 0 or 1 by layer.
  if (HasBoxShape()) {
    for (int r = 0; r < endRows.count; ++r) {
      const int s = endRows.rows[r];
      const int g = EndSectionGroup[s];
      // Dim is in metres and the covers in millimetres: a thickness of 0.35 becomes 350.
      const double t = DimBox.Dim[EndThicknessIndex[s]] * 1000.0;
      int layer = 0;
      if (CoverFitFault(t, rec.CoverEnd[0][s], rec.CoverEnd[1][s], rec.Cover2End[0][s],
                        rec.Cover2End[1][s], false, layer))
        return fail(3, r, layer == 1 ? 0 : 1, CoverFitText(g, t, layer),
                    layer == 1 ? "隅角部主鉄筋かぶり量１段目" : "隅角部主鉄筋かぶり量２段目");
    }
    for (int r = 0; r < spanRows.count; ++r) {
      const int i = spanRows.rows[r];
      const int g = SpanSectionGroup[i];
      const double t = DimBox.Dim[SpanThicknessIndex[i]] * 1000.0;
      int layer = 0;
      if (CoverFitFault(t, rec.CoverSpan[0][i], rec.CoverSpan[1][i], rec.Cover2Span[0][i],
                        rec.Cover2Span[1][i], g >= 4, layer))
        return fail(4, r, layer == 1 ? 0 : 1, CoverFitText(g, t, layer),
                    layer == 1 ? "支間部主鉄筋かぶり量１段目" : "支間部主鉄筋かぶり量２段目");
    }
  }

  // Each corner row tests the outer face (f 0) and then the inner face (f 1), each against its own
  // check section of slot s. The column is 2 x face for layer 1 and 2 x face + 1 for layer 2.
  for (int r = 0; r < endRows.count; ++r) {
    const int s = endRows.rows[r];
    const CheckSection* faces[2] = {&CheckCornerOut[s], &CheckCornerIn[s]};
    for (int f = 0; f < 2; ++f) {
      const int fault = CoverFaceFault(rec.CoverEnd[f][s], rec.Cover2End[f][s], *faces[f]);
      if (fault == 1)
        return fail(3, r, 2 * f, MainBarCoverText(1), "隅角部主鉄筋かぶり量１段目");
      if (fault == 2)
        return fail(3, r, 2 * f + 1, "２段目の鉄筋が配置されている場合は、必ずかぶりを設定してください。",
                    "隅角部主鉄筋かぶり量２段目");
    }
  }
  for (int r = 0; r < spanRows.count; ++r) {
    const int i = spanRows.rows[r];
    const CheckSection* faces[2] = {&CheckSpanOut[i], &CheckSpanIn[i]};
    // A middle-wall span section has only its outer face in the table, so only face 0 is tested.
    const int faceCount = SpanSectionGroup[i] >= 4 ? 1 : 2;
    for (int f = 0; f < faceCount; ++f) {
      const int fault = CoverFaceFault(rec.CoverSpan[f][i], rec.Cover2Span[f][i], *faces[f]);
      if (fault == 1)
        return fail(4, r, 2 * f, MainBarCoverText(1), "支間部主鉄筋かぶり量１段目");
      if (fault == 2)
        return fail(4, r, 2 * f + 1, "２段目の鉄筋が配置されている場合は、必ずかぶりを設定してください。",
                    "支間部主鉄筋かぶり量２段目");
    }
  }

  // Bar data is checked only after every cover passes. row is the bar size k, column 0 is the
  // anchorage and column 1 the bend radius, and anchorage is tested first for each size.
  for (int k = 0; k < kBarSizeCount; ++k) {
    if (!InRangeTol(rec.AnchorLen[k], 0.0, 9999.0)) {
      const std::string bar = GetBarName(k);
      return fail(1, k, 0, FormatCheckId(61590, bar.c_str(), 0, 9999), "鉄筋諸元");
    }
    if (!InRangeTol(rec.BendRadius[k], 0.0, 999.0)) {
      const std::string bar = GetBarName(k);
      return fail(2, k, 1, FormatCheckId(61591, bar.c_str(), 0.0, 999.0), "鉄筋諸元");
    }
  }
  return 0;
}

// ---- Water levels ---------------------------------------------------------------------------

double OuterWaterLimit() {
  // With approach slabs, the limit is the total height minus the slab thickness, or minus the
  // thicker slab when both sides have one: height 5.0 with slabs 0.3 and 0.4 gives 4.6. If the
  // flag is on but neither slab is present, GetDepthToBottom is used.
  if (GetApproachSlabFlag() == 1) {
    const double h = GetTotalHeight(0);
    const bool left = ApproachSlab[0].Present == 1;
    const bool right = ApproachSlab[1].Present == 1;
    if (left && right) return h - std::max(ApproachSlab[0].SlabThick, ApproachSlab[1].SlabThick);
    if (left) return h - ApproachSlab[0].SlabThick;
    if (right) return h - ApproachSlab[1].SlabThick;
  }
  return GetDepthToBottom();
}

int CheckWaterLevels(const WaterLevelRecord& rec, std::string& message, std::string& field,
                     int inner) {
  // Each inner case of each cell must lie in 0..Dim[1]. Cells are the outer loop, so cell 1's
  // cases are reported first. The return value is the refused control: case 2 of cell 3 gives 1094
  // + 1 = 1095.
  if (inner == 1) {
    static const int kFirstId[3] = {1083, 1087, 1094};
    const double h = DimBox.Dim[1];
    const int cells = BoundedCells();
    for (int c = 0; c < cells; ++c) {
      for (int k = 0; k < kInnerWaterCases; ++k) {
        if (!InRangeTol(rec.InnerWater[k][c], 0.0, h)) {
          message = FormatCheckId(64052, 0.0, h);
          field = FormatCheckText("ｹｰｽ%dWH%d", k + 1, c + 1);
          return kFirstId[c] + k;
        }
      }
    }
    return 0;
  }

  // The outer level returns 1051 when refused, with a message that depends on whether approach
  // slabs are used; otherwise it returns 0.
  const double limit = OuterWaterLimit();
  const bool slabs = GetApproachSlabFlag() == 1;
  if (!InRangeTol(rec.WaterOutHeight, 0.0, limit)) {
    message = slabs ? std::string("踏掛版を考慮する場合は、最大水位は踏掛版の下面までの値を設定して下さい。")
                    : FormatCheckId(62505, 0.0, limit);
    field = "外水位";
    return 1051;
  }
  return 0;
}

// ---- Ground springs and piles ---------------------------------------------------------------

int CheckGroundSprings(const SupportSpringRecord& rec, std::string& message, std::string& field) {
  // The upper bound is 9999999.9 when GetUnitSystem() is 1 and 99999999.9 otherwise. The return
  // value 1054 + i is the control of cell i's spring.
  const double hi = GetUnitSystem() == 1 ? 9999999.9 : 99999999.9;
  const int cells = BoundedCells();
  for (int i = 0; i < cells; ++i) {
    if (!InRangeTol(rec.GroundKv[i], 0.1, hi)) {
      message = FormatCheckId(64050, 0.1, hi);
      static const char* const kNames[3] = {"Ｋv1", "Ｋv2", "Ｋv3"};
      field = kNames[i];
      return 1054 + i;
    }
  }
  return 0;
}

int CheckSupportSprings(const SupportSpringRecord& rec, int i, std::string& message,
                        std::string& field) {
  // An index outside the pile table passes (0). Codes 1 to 3 follow the table's columns: the
  // position must lie between the two values from GetWallAxisRange, the vertical spring is at
  // least 0.1, and the horizontal spring may be 0.
  if (i < 0 || i >= kMaxPiles) return 0;
  double first = 0.0;
  double last = 0.0;
  GetWallAxisRange(first, last);
  if (!InRangeTol(rec.PileX[i], first, last)) {
    message = RowCheckText(i + 1, 61547, first, last);
    field = "距離";
    return 1;
  }
  const double hi = GetUnitSystem() == 1 ? 99999.9 : 999999.9;
  if (!InRangeTol(rec.PileKv[i], 0.1, hi)) {
    message = RowCheckText(i + 1, 61548, 0.1, hi);
    field = "鉛直バネ定数";
    return 2;
  }
  if (!InRangeTol(rec.PileKh[i], 0.0, hi)) {
    message = RowCheckText(i + 1, 61549, 0.0, hi);
    field = "水平バネ定数";
    return 3;
  }
  return 0;
}

int CheckPileRows(const SupportSpringRecord& rec, int& row, std::string& message,
                  std::string& field) {
  // The stored count is clamped so that a count outside 0..kMaxPiles cannot index past the table.
  // row is 0-based, while the message numbers the pile i + 1.
  const int count = std::clamp(rec.PileCount, 0, kMaxPiles);
  for (int i = 0; i < count; ++i) {
    const int result = CheckSupportSprings(rec, i, message, field);
    if (result) {
      row = i;
      return result;
    }
  }
  return 0;
}

// Sorts the piles by position with alternating forward and backward bubble passes. It returns 2
// when the user refuses, keeping any earlier exchanges; otherwise 1 if anything moved or noAsk is
// set, and 0 if not. With noAsk the result is 1 even for an already sorted table.
int SortPiles(SupportSpringRecord& rec, int count, int& row, int noAsk, const AskYesNo& ask) {
  const int n = std::clamp(count, 0, kMaxPiles);
  bool agreed = noAsk != 0;
  int result = 0;
  // Exchanges piles j and j + 1; asks first when nothing was agreed yet.  False when refused.
  auto exchange = [&](int j) {
    if (!agreed) {
      // An empty ask function counts as a refusal. Once the user agrees, no further question is
      // asked during the sort.
      const bool yes = ask && ask("杭の位置が昇順に並んでいません。\n\n杭位置を並び替えてよろしいですか？");
      if (!yes) {
        row = j;
        return false;
      }
      agreed = true;
    }
    SwapDoubles(rec.PileX[j], rec.PileX[j + 1]);
    SwapDoubles(rec.PileKh[j], rec.PileKh[j + 1]);
    SwapDoubles(rec.PileKv[j], rec.PileKv[j + 1]);
    result = 1;
    return true;
  };
  // A forward pass moves the largest remaining position up to hi and sets hi to the last exchange.
  // A backward pass moves the smallest down and sets lo past the first exchange. For 3, 1, 2 the
  // forward pass gives 1, 2, 3 and the backward pass ends the sort.
  int lo = 0;
  int hi = n - 1;
  while (lo < hi) {
    int lastSwap = -1;
    for (int j = lo; j < hi; ++j) {
      // Only strictly greater positions are exchanged, so equal positions keep their order and
      // stay side by side for CheckPileDistinct.
      if (rec.PileX[j] > rec.PileX[j + 1]) {
        if (!exchange(j)) return 2;
        lastSwap = j;
      }
    }
    if (lastSwap < 0) break;
    hi = lastSwap;
    int firstSwap = -1;
    for (int j = hi - 1; j >= lo; --j) {
      if (rec.PileX[j] > rec.PileX[j + 1]) {
        if (!exchange(j)) return 2;
        firstSwap = j;
      }
    }
    if (firstSwap < 0) break;
    lo = firstSwap + 1;
  }
  return noAsk ? 1 : result;
}

int CheckPileDistinct(const SupportSpringRecord& rec, int& row, std::string& message,
                      std::string& field) {
  const int count = std::clamp(rec.PileCount, 0, kMaxPiles);
  // This runs after sorting, so equal positions are neighbours. row is the later pile's 0-based
  // index, and the message names both piles 1-based.
  for (int i = 0; i + 1 < count; ++i) {
    if (CompareTol(rec.PileX[i], rec.PileX[i + 1]) == 0) {
      row = i + 1;
      message = PairCheckText(i + 1, i + 2, 61550);
      field = "距離";
      return 1;
    }
  }
  return 0;
}

int CheckPileRigidZones(const SupportSpringRecord& rec, int& row, std::string& message,
                        std::string& field) {
  const int cells = BoundedCells();
  const double* rz = DimBox.DimRigid;
  const double* span = DimBox.AxisSpan;
  double first = 0.0;
  double last = 0.0;
  GetWallAxisRange(first, last);

  // Rigid zones along the bottom: [first, first + rz[10]] at the left, [last − rz[11], last] at
  // the right, and each middle-wall axis (first + span[0], then + span[1]) plus or minus its two
  // zone lengths. A pile exactly on the outer ends first and last is allowed.
  struct Zone {
    double lo, hi;
    bool loEnd, hiEnd;  // a pile exactly on this end is refused
  };
  Zone zones[4];
  int zoneCount = 0;
  zones[zoneCount++] = {first, first + rz[10], false, true};
  zones[zoneCount++] = {last - rz[11], last, true, false};
  if (cells >= 2) {
    const double axis = first + span[0];
    zones[zoneCount++] = {axis - rz[12], axis + rz[13], true, true};
  }
  if (cells >= 3) {
    const double axis = first + span[0] + span[1];
    zones[zoneCount++] = {axis - rz[14], axis + rz[15], true, true};
  }

  const int count = std::clamp(rec.PileCount, 0, kMaxPiles);
  // Each zone gets two tests. First, a second pile inside the zone (ends included) is refused,
  // naming both piles. Then a single pile exactly on a refused end is refused. With a left zone of
  // 0..0.3, piles at 0.0 and 0.3 fail the first test, and a lone pile at 0.3 fails the second.
  for (int z = 0; z < zoneCount; ++z) {
    int inside = -1;
    for (int i = 0; i < count; ++i) {
      const double x = rec.PileX[i];
      if (!InRangeTol(x, zones[z].lo, zones[z].hi)) continue;
      if (inside >= 0) {
        row = i;
        message = PairCheckText(inside + 1, i + 1, 61551);
        field = "杭位置と剛域";
        return 1;
      }
      inside = i;
    }
    for (int i = 0; i < count; ++i) {
      const double x = rec.PileX[i];
      if ((zones[z].loEnd && CompareTol(x, zones[z].lo) == 0) ||
          (zones[z].hiEnd && CompareTol(x, zones[z].hi) == 0)) {
        row = i;
        message = RowCheckText(i + 1, 64203);
        field = "杭位置と剛域";
        return 1;
      }
    }
  }
  return 0;
}

int CheckPiles(SupportSpringRecord& rec, int& row, int& sorted, std::string& message,
               std::string& field, int noAsk, const AskYesNo& ask) {
  // Tests run in this order, and the first failure is returned: count, each row's ranges, sorting,
  // distinct positions, rigid zones. 1065 is the pile-count control.
  if (rec.PileCount < 1 || rec.PileCount > kMaxPiles) {
    message = FormatCheckId(64053, 1, kMaxPiles);
    field = "杭本数";
    return 1065;
  }
  const int result = CheckPileRows(rec, row, message, field);
  if (result) return result;
  // A single pile skips both sorting and the distinct test, and sorted is then left as the caller
  // set it.
  if (rec.PileCount > 1) {
    int pair = 0;
    sorted = SortPiles(rec, rec.PileCount, pair, noAsk, ask);
    if (sorted == 2) {
      // The user has just refused the sorting: no further text, the editor points at the pair.
      row = pair;
      message.clear();
      field = "距離";
      return 1;
    }
    if (CheckPileDistinct(rec, row, message, field)) return 1;
  }
  if (GetRigidZoneFlag() == 1 && CheckPileRigidZones(rec, row, message, field)) return 1;
  return 0;
}

// ---- Arbitrary dead loads and wheel loads --------------------------------------------------

int CheckDeadLoads(const ArbDeadLoadRecord& rec, int i, std::string& message, std::string& field) {
  // Result codes follow the load table's columns: 1 member, 2 direction, 3 position, 4 width, 5
  // intensity, 6 a point load's second intensity, 7 moment.
  if (i < 0 || i >= kArbDeadLoadMax) return 0;
  const int member = rec.Member[i];
  const int dir = rec.Direction[i];
  const double la = rec.La[i];
  const double lb = rec.Lb[i];
  const double wa = rec.Wa[i];
  const double wb = rec.Wb[i];
  const double mMax = GetUnitSystem() == 1 ? 99.99 : 999.99;
  const double* d = DimBox.Dim;
  // A zero width Lb makes the load a point load, and the field names get the matching suffix.
  const bool point = !IsNonZero(lb);
  const std::string suffix = point ? "（集中）" : "（分布）";
  auto fail = [&](int result, std::string text, std::string name) {
    message = std::move(text);
    field = std::move(name);
    return result;
  };
  auto directionFault = [&](int a, int b, int id) {
    return (dir != a && dir != b) ? fail(2, RowCheckText(i + 1, id), "作用方向") : 0;
  };
  auto momentFault = [&]() {
    return InRangeTol(wa, 0.01, mMax) ? 0
                                      : fail(7, RowCheckText(i + 1, 61680, 0.01, mMax), "モーメント");
  };

  // A member code no editor offers, or a middle wall the box does not have (a load left from
  // a box with more cells): the load could not be placed on the frame.
  // The box has the member groups 0 .. cells + 2; a joint moment (11..14) acts on a slab.
  int group = -1;
  // Codes 0..5 name a group directly, 11..14 count as the top slab, and 20..25 name group code −
  // 20. Code 23 is group 3, which every box has, while 25 needs three cells.
  if (member >= 0 && member <= 5) group = member;
  if (member >= 11 && member <= 14) group = 0;
  if (member >= 20 && member <= 25) group = member - 20;
  if (group < 0 || group >= BoundedCells() + 3) {
    return fail(1, FormatCheckText(LoadStr(61546).c_str(), i + 1) + "作用部材を選択してください。",
                "作用部材");
  }

  // A joint moment needs direction 4 or 5 and an intensity in 0.01..mMax; its position is not
  // tested.
  if (member >= 11 && member <= 14) {
    if (int r = directionFault(4, 5, 61679)) return r;
    return momentFault();
  }
  if (member >= 20 && member <= 25) {
    if (int r = directionFault(4, 5, 61679)) return r;
    if (int r = momentFault()) return r;
    // Moment codes 20 and 21 take their range along the span from d[6]/2. The other moment codes
    // use d[0], d[1] and d[2].
    const double lo = member <= 21 ? d[6] / 2.0 : d[0] / 2.0;
    const double hi = member <= 21 ? d[6] / 2.0 + GetTotalSpan(0) : d[0] + d[1] + d[2] / 2.0;
    if (!InRangeTol(la, lo, hi)) return fail(3, RowCheckText(i + 1, 61681, lo, hi), "距離（ﾓｰﾒﾝﾄ）");
    return 0;
  }
  double lo = 0.0;
  double hi = 0.0;
  // Members 0 and 1 accept directions 0 or 1, and the other groups 2 or 3. A point load's range
  // starts at half a thickness and covers the axis length; a distributed load's range starts at 0
  // and covers the total width or height.
  if (member <= 1) {
    if (int r = directionFault(0, 1, 61677)) return r;
    lo = point ? d[6] / 2.0 : 0.0;
    hi = point ? d[6] / 2.0 + GetTotalSpan(0) : GetTotalWidth(0);
  } else {
    if (int r = directionFault(2, 3, 61678)) return r;
    lo = point ? d[0] / 2.0 : 0.0;
    hi = point ? d[0] / 2.0 + (d[0] + d[2]) / 2.0 + d[1] : GetTotalHeight(0);
  }
  if (!InRangeTol(la, lo, hi)) return fail(3, RowCheckText(i + 1, 61681, lo, hi), "距離" + suffix);

  if (!point) {
    // The width must end within the same range: la 1.0 in 0..6.0 allows lb up to 5.0. wa and wb
    // are then checked as a pair, and state 0 is refused.
    if (!InRangeTol(lb, 0.001, hi - la))
      return fail(4, RowCheckText(i + 1, 61682, 0.001, hi - la), "載荷幅" + suffix);
    if (NonZeroPairState(wa, wb) == 0)
      return fail(5, RowCheckText(i + 1, 61683), "荷重強度" + suffix);
    return 0;
  }
  if (!InRangeTol(wa, 0.01, mMax))
    return fail(5, RowCheckText(i + 1, 61684, 0.01, mMax), "荷重強度" + suffix);
  // A point load uses only wa, so any nonzero wb is refused with code 6.
  if (IsNonZero(wb)) return fail(6, RowCheckText(i + 1, 61685), "荷重強度" + suffix);
  return 0;
}

int CheckWheelLoads(const LiveLoadRecord& rec, int i, std::string& message, std::string& field) {
  if (i < 0 || i >= kWheelRowMax) return 0;
  auto fail = [&](int result, std::string text, const char* name) {
    message = std::move(text);
    field = name;
    return result;
  };
  if (!InRangeTol(rec.WheelX[i], -99.0, 99.0))
    return fail(1, RowCheckText(i + 1, 61688, -99.0, 99.0), "距離");
  // Only the intensity limit depends on the unit system: 20.0 when GetUnitSystem() is 1, else
  // 1000.0. The position, contact width and angle have fixed ranges.
  const double pMax = GetUnitSystem() == 1 ? 20.0 : 1000.0;
  if (!InRangeTol(rec.WheelP[i], 0.0, pMax))
    return fail(4, RowCheckText(i + 1, 61691, 0.0, pMax), "荷重強度");
  if (!InRangeTol(rec.WheelWidth[i], 0.1, 1.0))
    return fail(5, RowCheckText(i + 1, 61692, 0.1, 1.0), "接地幅");
  if (!InRangeTol(rec.WheelAngle[i], 30.0, 60.0))
    return fail(6, RowCheckText(i + 1, 61693, 30.0, 60.0), "分布角度");
  return 0;
}

// ---- Middle-wall properties -----------------------------------------------------------------

std::string MidWallRangeText(int column) {
  // The frame editor shows areas with 4 decimals, second moments with 6.
  if (column == 2)
    return FormatCheckText(EntryWithDecimals(65014, 6).c_str(), "断面二次ﾓｰﾒﾝﾄ", kMidWallInertiaMin, kMidWallPropMax);
  // Column 2 uses the entry with 6 decimals and the inertia minimum. Any other column gets the
  // area text, area minimum and the entry's own format.
  return FormatCheckId(65014, "断面積", kMidWallAreaMin, kMidWallPropMax);
}

int CheckMidWallProps(const FrameEditRecord& rec, int& row, std::string& message,
                      std::string& field) {
  // The walls are tested only when the frame editor's own middle-wall values are in use. walls is
  // cells − 1, so one cell checks none and two cells check wall 1 only.
  if (!rec.UseMidWallProps) return 0;
  const double area[2] = {rec.MidWall1A, rec.MidWall2A};
  const double inertia[2] = {rec.MidWall1I, rec.MidWall2I};
  const int walls = BoundedCells() - 1;
  for (int w = 0; w < walls; ++w) {
    // For each wall, area is tested before inertia. row is the 0-based wall, and the result 1 or 2
    // matches the column code used in MidWallRangeText.
    if (!InRangeTol(area[w], kMidWallAreaMin, kMidWallPropMax)) {
      row = w;
      message = MidWallRangeText(1);
      field = "断面積";
      return 1;
    }
    if (!InRangeTol(inertia[w], kMidWallInertiaMin, kMidWallPropMax)) {
      row = w;
      message = MidWallRangeText(2);
      field = "断面二次ﾓｰﾒﾝﾄ";
      return 2;
    }
  }
  return 0;
}

}  // namespace vek
