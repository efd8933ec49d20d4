// What the figures read of the imported skew loads (SkewLoad): where each load value sits
// in the record's parts.  Kinds 0 and 1 are the loads of the sections "1-1" and "11-11",
// kind 2 the column-top shear.  List l = 2 x kind + side (side 0 the left wall or end,
// 1 the right) indexes the groups of parts A to C:
// - top-slab end value: PartA[0][l]; bottom-slab end value: PartC[0][l];
// - the kink position of the kind-1 top-slab load (m from the left outer face): Single;
// - side-wall point j (0 .. 9) of list l: its height above the bottom-slab axis (m)
//   PartB[0][l][j] and its value PartB[5][l][j], the points in order of decreasing height;
// - the column-top shear: PartD[3] (positive pushes rightward at the top-left corner).
#pragma once

#include "model/ForceTable.h"

namespace vek {

constexpr int kSkewWallPoints = 10;

inline int SkewList(int kind, int side) { return 2 * kind + side; }
inline double SkewTopValue(const SkewLoadRecord& r, int kind, int side) { return r.PartA[0][SkewList(kind, side)]; }
inline double SkewBottomValue(const SkewLoadRecord& r, int kind, int side) {
  return r.PartC[0][SkewList(kind, side)];
}
inline double SkewKinkPosition(const SkewLoadRecord& r) { return r.Single; }
inline double SkewWallHeight(const SkewLoadRecord& r, int kind, int side, int j) {
  return r.PartB[0][SkewList(kind, side)][j];
}
inline double SkewWallValue(const SkewLoadRecord& r, int kind, int side, int j) {
  return r.PartB[5][SkewList(kind, side)][j];
}
inline double SkewColumnShear(const SkewLoadRecord& r) { return r.PartD[3]; }

}  // namespace vek
