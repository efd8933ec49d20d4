// Design conditions, box section dimensions and manual frame changes.
//
// Conventions of the global input records (every header of src/model follows them):
//   - A record is a plain standard-layout struct of ints, doubles and fixed CP932 byte
//     buffers (names and titles char[51], short texts char[21]), with no pointers, so that
//     dialogs copy it whole and compare it with memcmp.
//   - The type of the record X is XRecord; the one global instance is X, declared extern in
//     the header and defined in the matching .cpp (e.g. `extern DesignCondRecord DesignCond;`).
//     Records whose program name is short and lower-case keep it for the instance
//     (cndC of type CndCRecord, optD of type OptDRecord).
//   - Every initialiser first zeroes the whole record (padding bytes included, so two records
//     with equal fields compare equal byte for byte), then sets the non-zero defaults.
//
// Units follow DesignCond.UnitSystem (0 SI, 1 conventional): lengths in m (covers and bar
// diameters in mm), forces kN or tf, stresses N/mm2 or kgf/cm2, unit weights kN/m3 or tf/m3.
#pragma once

#include <type_traits>

namespace vek {

// Design standards of the box body and of the wing walls.
enum DesignStandard : int {
  StandardH11 = 0,       // "カルバート工指針(H11年度)"
  StandardTypical = 1,   // "標準設計"
  StandardNexco = 2,     // "NEXCO"
  StandardUser = 3,      // "ユーザー設定"
  StandardH21 = 4,       // "カルバート工指針(H21年度)"
};
constexpr int kDesignStandardCount = 5;

// Unit systems.
enum UnitSystemKind : int { UnitsSI = 0, UnitsConventional = 1 };

constexpr int kTitleSize = 51;      // 50 CP932 bytes and the NUL
constexpr int kShortTextSize = 21;  // 20 CP932 bytes and the NUL

struct DesignCondRecord {
  char Title[kTitleSize];  // data title, NUL-terminated CP932
  int CellCount;           // 1..3
  int BodyStandard;        // DesignStandard of the box body, 0..4
  int SupportType;         // 0 direct foundation, 1 ground springs, 2 piles (support springs)
  int RigidZone;           // 0 no rigid zones, 1 rigid zones at the member ends
  int UnitSystem;          // 0 SI, 1 conventional
  int ApproachSlabOn;      // 1 approach slabs present
  int WingStandard;        // DesignStandard of the wing walls, 0..4
  int LongFoundation;      // longitudinal analysis: 1 springs, 2 piles
  int SiloPressureOn;      // 1 silo earth pressure is calculated
  int UpliftCheck;         // 0 none, 1 waterway, 2 utility tunnel
  int MinRebarCheck;       // 0 none, 1 road bridge code IV (2002), 2 concrete standard (2002)
  int MaxRebarCheck;       // 0 none, 1 culvert guide H21
};

// Indexes into DimBoxRecord::Dim (names are string-table texts 63000 + k).
constexpr int kDimCount = 18;
constexpr int kEndSectionCount = 20;

struct DimBoxRecord {
  double Dim[kDimCount];                  // section dimensions, m
  double MomentShift[kEndSectionCount];   // moment-shift length of each end section, m
  double DimRigid[kEndSectionCount];      // rigid-zone length of each end section, m
  double AxisSpan[4];                     // [0..2] axis spans of cells 1..3, [3] axis height, m
  int CoverLink;                          // 1 keep cover + top-slab thickness constant
};

struct FrameEditRecord {
  int HorzRestraint;    // node restrained horizontally: 0 bottom-slab left, 1 bottom-slab right
  int UseMidWallProps;  // 1 the middle walls take the section properties below
  double MidWall1I;     // second moment of area of middle wall 1, m4 per m
  double MidWall2I;     // second moment of area of middle wall 2, m4 per m
  double MidWall1A;     // area of middle wall 1, m2 per m
  double MidWall2A;     // area of middle wall 2, m2 per m
};

static_assert(std::is_standard_layout_v<DesignCondRecord> &&
              std::is_trivially_copyable_v<DesignCondRecord>);
static_assert(std::is_standard_layout_v<DimBoxRecord> &&
              std::is_trivially_copyable_v<DimBoxRecord>);
static_assert(std::is_standard_layout_v<FrameEditRecord> &&
              std::is_trivially_copyable_v<FrameEditRecord>);

extern DesignCondRecord DesignCond;
extern DimBoxRecord DimBox;
extern FrameEditRecord FrameEdit;

// Zeroes rec (empty title), then CellCount = 1 and LongFoundation = 1; UnitSystem = 1 when
// allowedUnits is 1 (allowed unit systems: 0 SI only, 1 conventional only, 2 both).
void InitDesignCond(DesignCondRecord& rec, int allowedUnits);

// Zeroes rec, then CoverLink = 1.
void InitDimBox(DimBoxRecord& rec);

// Zeroes rec: no manual change of the frame model.
void InitFrameEdit(FrameEditRecord& rec);

// Recomputes AxisSpan from Dim for cellCount cells (1..3; other values are treated as the
// nearest of them): the axis span of a cell is its inner width plus half of each bounding
// wall; AxisSpan[3] = Dim[1] + (Dim[0] + Dim[2]) / 2.  Spans of absent cells become 0.
// Whoever writes Dim calls this.
void UpdateAxisSpans(DimBoxRecord& rec, int cellCount);

}  // namespace vek
