// Input checks of the design data: range and consistency tests of the input records, run
// when an editor is closed and before a calculation.
//
// Every check is a free function over one record (or one row of it).  It stops at the first
// fault and reports it through:
//   - its result: 0 when everything passes, otherwise a code that tells the caller where the
//     fault is (a control id of the editor, an item number or a column code; each function
//     lists its codes);
//   - message: the text to show (CP932, formatted with the limits of the current unit system
//     of DesignCond);
//   - field: the name of the field at fault, shown as the caption of the message box or as
//     the label the editor highlights;
//   - row (where there is one): which row of a table is at fault, as each function says.
// Outputs are written only when a fault is found.  No check shows a message box: a check that
// must ask the user (the pile order) asks through the AskYesNo callback the caller supplies.
// The checks change no data, except CheckPiles/SortPiles, which reorder the piles after the
// user agreed or when asked to sort without asking.
//
// Real numbers are compared through the tolerant tests of model/Tolerance.h.  Lengths are m,
// covers and bar data mm, loads and spring constants in the units of DesignCond.UnitSystem.
// Every count or index read from a record is bounded before it is used.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/ApproachSlab.h"
#include "model/EditorFields.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/RebarArrange.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"

namespace vek {

// Asks a yes/no question (the text is CP932); returns true for yes.  The dialogs show a
// message box, tests answer directly.  An empty callback counts as the answer no.
using AskYesNo = std::function<bool(const std::string& question)>;

// ==== Box ====================================================================================

// Check positions of the 20 end sections (cndC.BendPos / ShearPos or a standard set), kind 1
// bending, 2 shear.  Bending positions must not be negative; shear positions must lie beyond
// the rigid zone (with rigid zones on) and be above zero; the two positions of one member
// must sum to less than its axis length; with rigid zones on no position may lie inside its
// zone.  Returns 0 or 2; row is the 1-based L number (the position in the EndSlotAt list + 1)
// of the position at fault (the first of the pair for the sum), and the message names it.
int CheckCheckPositions(const double pos[kEndSections], int& row, std::string& message,
                        std::string& field, int kind);

// Covers, anchorage lengths and bend radii.  Returns 0; 1 anchorage length (row = bar-size
// index, column 0); 2 bend radius (row = bar-size index, column 1); 3 end-section cover
// table; 4 mid-span cover table.  For 3 and 4 row is the table row (sections in joint order)
// and column 0 outer layer 1, 1 outer layer 2, 2 inner layer 1, 3 inner layer 2 (a sum of
// covers that does not fit the member: the outer cover of that layer, which the caption names).
int CheckRebarCovers(const RebarArrangeRecord& rec, int& row, int& column, std::string& message,
                     std::string& field);
// The cell of the rebar-arrangement editor that CheckRebarCovers' fault (code, row, column)
// names.
FieldFocus RebarCoverField(int code, int row, int column);

// The highest external water level the box allows: up to the underside of the thicker
// approach slab present, else up to the surface (the box height plus its cover).
double OuterWaterLimit();

// inner 0: the outer water level (result 1051); inner 1: the internal water of every case
// and cell (result 1083 + case, 1087 + case or 1094 + case for cells 1, 2, 3).  0 passes.
int CheckWaterLevels(const WaterLevelRecord& rec, std::string& message, std::string& field,
                     int inner);

// Ground-spring constant of every cell; 0 or 1054 + cell.
int CheckGroundSprings(const SupportSpringRecord& rec, std::string& message, std::string& field);

// Pile row i (0..13): 0; 1 distance, 2 vertical spring, 3 horizontal spring.  An index
// outside the pile arrays passes (nothing to check).
int CheckSupportSprings(const SupportSpringRecord& rec, int i, std::string& message,
                        std::string& field);

// Every row of the piles: 0, or CheckSupportSprings of the first bad row (row = its index).
int CheckPileRows(const SupportSpringRecord& rec, int& row, std::string& message,
                  std::string& field);

// Sorts the first count piles by distance (a two-way bubble sort moving PileX, PileKh and
// PileKv together).  Before the first exchange, unless noAsk is set, asks once whether to
// sort.  Returns 0 when nothing was out of order, 1 when sorted (noAsk or yes), 2 when the
// user refused (row = the 0-based index of the first pile of the pair; nothing moved).
int SortPiles(SupportSpringRecord& rec, int count, int& row, int noAsk, const AskYesNo& ask);

// Neighbouring piles at one distance: 0 or 1 (row = the second pile of the pair).
int CheckPileDistinct(const SupportSpringRecord& rec, int& row, std::string& message,
                      std::string& field);

// Piles against the rigid zones of the bottom slab at the walls: two piles in one zone, or
// one pile on the inner end of an outer zone or either end of a middle-wall zone.  0 or 1
// (row = the pile at fault).
int CheckPileRigidZones(const SupportSpringRecord& rec, int& row, std::string& message,
                        std::string& field);

// The whole pile input: count (result 1065), rows (the column code of the fault), order
// (sorted receives SortPiles' result; a refusal gives result 1 with an empty message, since
// the user has just answered), distinct distances and, with
// rigid zones, the zones.  0 passes.  row as in the function that found the fault.
int CheckPiles(SupportSpringRecord& rec, int& row, int& sorted, std::string& message,
               std::string& field, int noAsk, const AskYesNo& ask);

// Load i (0..9) of an arbitrary dead-load case: 0, or the grid column at fault with its
// caption: 1 member (a member code no editor offers, or a middle wall the box does not have),
// 2 direction, 3 distance, 4 loaded width, 5 intensity Wa, 6 intensity Wb, 7 moment.
int CheckDeadLoads(const ArbDeadLoadRecord& rec, int i, std::string& message, std::string& field);

// Wheel row i (0..9) of a live-load case: 0; 1 position, 4 intensity, 5 contact width,
// 6 distribution angle.
int CheckWheelLoads(const LiveLoadRecord& rec, int i, std::string& message, std::string& field);

// Section properties of the middle walls when FrameEdit overrides them: 0, or 1 area /
// 2 second moment of area of middle wall row + 1 (row 0-based).
inline constexpr double kMidWallAreaMin = 0.01, kMidWallInertiaMin = 0.0001, kMidWallPropMax = 99.99;
// The range message of a middle wall's area (column 1) or second moment of area (column 2) of
// the frame editor's table, the bounds written as its cells show them (4 and 6 decimals).
std::string MidWallRangeText(int column);
int CheckMidWallProps(const FrameEditRecord& rec, int& row, std::string& message,
                      std::string& field);

// Rows of the section-dimension table of a box of cellCount cells: the index into DimBox.Dim
// of each row (sizes first, then the haunch legs in pairs).
const std::vector<int>& SectionDimRows(int cellCount);
// How many of those rows are sizes (thicknesses, inner height, inner widths): 2 cells + 4.
int SectionSizeRowCount(int cellCount);

// The section dimensions of the box: every size in 0.01..99.999 m (message 61557 with the
// 1-based row), the height and the width sums within 99.999, the haunch legs of one haunch
// both set or both zero, and every leg from 0 up to half the inner height (vertical legs) or
// half the narrowest inner width beside its wall (horizontal legs).  0 passes; 1 with row (the
// 1-based table row) and field "寸法" or "ハンチ".  A value that is not a number is refused.
int CheckSectionDims(const double dim[kDimCount], int cellCount, int& row, std::string& message,
                     std::string& field);

// The first input value of the box records that is not a number (NaN or infinite): 1 with the
// name of its field, the menu command of its editor and, when focus is given, where the editor
// shows the value (none named where it is not shown by one field), or 0 when every value is
// finite.
int FindNonFiniteInput(std::string& field, int& command, FieldFocus* focus = nullptr);

// ==== Wing walls =============================================================================

// Design conditions of one wing; nexco 1 for the NEXCO editor.  0 or the control id
// (NEXCO / other editor ids).
int CheckWingConditions(const WingCondRecord& rec, std::string& message, std::string& field,
                        int nexco);
// Embankment behind a wing: 0 or 1054.
int CheckWingSlope(const WingSlopeRecord& rec, std::string& message, std::string& field);
// Live load on the wings: 0, 1250, 1252, 1253 or 1254.
int CheckWingLiveLoad(const WingLiveLoadRecord& rec, std::string& message, std::string& field);
// Allowable stresses of the wings: 0 or 1091..1096.
int CheckWingAllowable(const WingAllowRecord& rec, std::string& message, std::string& field);
// Dimensions of wing a (0..3): 0 or 2; row is the grid row (NEXCO layout of 13 rows for a
// NEXCO wing, else 10 rows).
int CheckWingShape(int a, const DimWingRecord& rec, int& row, std::string& message,
                   std::string& field);
// Wind and collision load of a wing of the given length La + Lb: 0 or 1265..1269.
int CheckWindCollision(const WingWindRecord& rec, double wingLength, std::string& message,
                       std::string& field);
// Check sections of wing a with b arbitrary positions on a wing of length c: 0; 1 effective
// width, 2 distance or order, 3 moment, 4 shear, 101 increase factor.  row = section row.
int CheckWingSections(int a, const WingSectionRecord& rec, int b, double c, int& row,
                      std::string& message, std::string& field);
// 1 when the effective width w at distance x of wing a does not exceed the wing height there
// (rounded to 3 decimals, h3 included), else 0; limit receives that height.  DimWing[a] is
// unchanged afterwards.
int CheckWingEffWidth(int a, double x, double w, double& limit);
// Reinforcement of a wing: every input is accepted; the outputs stay untouched.
int CheckWingRebar(const WingRebarRecord& rec, int wing, std::string& message, std::string& field);

// ==== Approach slabs, longitudinal loads, silo pressure, direct foundation ==================

// One side's approach slab: 0 or 1 with item (1..5 shape values, 15 the live load of the slab
// design, 16..19 design values).
int CheckApproachSlab(const ApproachSlabRecord& rec, int& item, std::string& message,
                      std::string& field);
// The main bars of one approach slab (side 0 left, 1 right) as its bar editor holds them:
// dia, cover [0] upper face, [1] lower face (mm); slabThick its thickness (m).  A face with a
// bar (a diameter other than 0) has its cover within limits::kMainBarCover, and the covers of
// the faces with bars fit into the slab thickness (tested when the thickness is set).  0
// passes; 1 with face (0 upper, 1 lower) and field "踏掛版の使用鉄筋".
int CheckApproachSlabCovers(int side, const double dia[2], const double cover[2], double slabThick, int& face,
                            std::string& message, std::string& field);
// Arbitrary load i (0-based) of the longitudinal data: 0 or 1..4 (the grid column).
int CheckLongLoads(const LongDataRecord& rec, int i, std::string& message, std::string& field);

// Item of CheckSiloPressure for the calculation pitch (side 0).
constexpr int kSiloPitchItem = 4;
// Most depth steps of the silo calculation over a trench (trench height / pitch).  A pressure
// profile holds 100 points per layer: the n + 1 pitch points 0, pitch, .., n pitch and up to
// three levels inserted between them (the bottom-slab axis, the box bottom and the top-slab
// axis), so n may not exceed 100 - 3 - 1.
constexpr int kSiloMaxDivisions = 96;
// Silo trenches of both sides and the calculation pitch: 0 or 1 with side (0 left, 1 right)
// and item (1 bottom width, 2 slope, 3 trench height, kSiloPitchItem the pitch).  The pitch
// must lie in 0.1..99 m and give at most kSiloMaxDivisions steps over the trench of every side
// whose silo pressure is switched on.
int CheckSiloPressure(const SiloPressureRecord& rec, int& side, int& item, std::string& message,
                      std::string& field);
// Direct foundation: 0 or 1..9 (the value at fault, in the order of the record).
int CheckDirectFoundation(const DirectFoundRecord& rec, std::string& message, std::string& field);

// ==== Before a calculation ===================================================================

// The first fault found before a calculation: the text to show (the general error text and
// the check's message joined where the program shows both), the name of the field at fault,
// the menu command of the editor to open, for the wing walls the wing to show (-1 none), and
// where the editor puts the keyboard: on the field the message names (none named: the editor
// opens as from its menu).  hint is what the check says of that field (RefusalHint of its own
// message, which the editor's OK shows too): the editor shows it as the field's hint, where
// the message box may show the general error text alone.
struct CalcInputFault {
  std::string message;
  std::string field;
  int command = 0;
  int wing = -1;
  FieldFocus focus;
  std::string hint;
};

// The hint of a refused field from a check's message: its last paragraph (after the last
// blank line, the "No.<n> に不正な入力があります。" that names the row dropped), without
// surrounding blanks or line ends, so one status line states what the field must hold.
std::string RefusalHint(const std::string& message);

// The input checks of a box calculation over the global records, in order: the section
// dimensions (CheckSectionDims, editor 32776), any value that is not a number
// (FindNonFiniteInput, the editor of the field), covers, stirrup
// spacings, approach slabs, direct foundation, arbitrary dead loads, water levels, ground
// springs or piles (sorted without asking), bending and shear check positions, middle-wall
// properties.  Returns 1 when the box may be calculated, else 0 with fault filled.  The
// derived values written before the checks (slab weights, coefficients, wheel loads) are the
// caller's business.
// After these, the values the calculation divides by or steps over that a project file can
// carry past their editors: with silo pressure on CheckSiloPressure (editor 32836), then the
// allowable compressive, shear and tensile stresses, the Young's modulus of the concrete and
// the modular ratio against the ranges of the allowable-stress editor (32774).  Before the
// allowable stresses, the unit weights (32773), the earth-pressure data (32821), the load
// factors (32780), the live-load surcharges and wheel rows (32791), the temperature loads
// (32772) and the calculation options (32823) against their editors' ranges (InputLimits.h),
// with the editors' range texts and captions; after them the remaining allowable stresses.
int CheckBoxCalcInput(CalcInputFault& fault);

// The values derived before every box calculation, ahead of CheckBoxCalcInput: the
// approach-slab weights, the vertical earth-pressure and impact coefficients when computed,
// the wheel line loads and the top and mean widths of the silo trenches (never taken as a file
// stored them).
void DeriveBoxCalcInput();

// The bar diameters of the box's used-rebar records, which a calculation that keeps the user's
// bars takes as they stand: every diameter of the existing end and mid-span sections (and of
// the corner diagonals where the bending check takes them) is 0 or a size of the bar table.
// Returns 1, or 0 with fault filled (the member, face, layer and set named; the used-rebar
// editor of the corner or span sections).  A diameter outside the table would be calculated
// as D6.
int CheckUsedRebarSizes(CalcInputFault& fault);

// The bar diameters of the wings' used-rebar records (normal and additional case of every
// section, the corner), which the wing calculation that keeps the bars takes as they stand:
// each is 0 or a size of the bar table.  Returns 1, or 0 with fault filled (fault.wing the
// wing, the used-rebar editor of the case).
int CheckWingUsedRebarSizes(CalcInputFault& fault);

// The input checks of the wing calculation over the global records.  Returns 1 or 0 with
// fault filled (fault.wing the wing whose editor should open).
// After the checks of every wing, the wing design conditions (editor 32833) of every existing
// wing: CheckWingConditions and, for NEXCO wings, CheckWingSlope; then for NEXCO wings
// CheckWingLiveLoad when a wing takes the live load (fault.wing the first such wing).
int CheckWingCalcInput(CalcInputFault& fault);

// Which input records an import has changed.
struct ImportedRecords {
  bool Box = false;            // the section dimensions of DimBox
  bool UnitWeight = false;     // MatUnitWeight
  bool EarthPressure = false;  // EarthPressure
  bool AllowStress = false;    // AllowStress
  bool WingAllow = false;      // WingAllow
  bool WingCond = false;       // WingCond or WingSlope
  bool WingLiveLoad = false;   // WingLiveLoad
};

// The range checks of the editors over the records an import has just written (already in the
// global records): the section dimensions, the unit weights, the earth-pressure data and the
// allowable stresses of the box, the allowable stresses and the design conditions of every
// existing wing, the wing live load where the wing calculation takes it (NEXCO, an existing
// wing with live load), then every value of the box input for a value that is not a number.  (The
// dimensions of a wing are not held here: its box height and haunch cover come from the box
// and the box's bars, which an import need not carry; the wing calculation's check holds them.)
// Returns 1 when every imported value lies where its editor would accept it, else 0 with fault
// filled as CheckBoxCalcInput fills it.
int CheckImportedInput(const ImportedRecords& changed, CalcInputFault& fault);

}  // namespace vek
