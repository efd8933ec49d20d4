// The command handlers of the box input dialogs: each copies the records its dialog edits
// into the dialog, runs it modally and, only when it ends with OK, copies them back and
// derives the dependent data (the cascades).  A cancelled dialog leaves every record as it
// was.  The main window installs them by command id (BoxInputCommandTable).
#pragma once

#include <functional>
#include <vector>

#include "dialogs/box/BoxInputDlg.h"
#include "model/DesignCond.h"

namespace vek {

using BoxCommandRunner = std::function<int(const BoxDialogHost&)>;

struct BoxCommandEntry {
  int id;
  BoxCommandRunner run;
};

// Every box input command built so far, with its handler.
const std::vector<BoxCommandEntry>& BoxInputCommandTable();

// The handlers; each returns the dialog's end code.
int RunDesignCondCommand(const BoxDialogHost& host);
int RunDimBoxCommand(const BoxDialogHost& host);
int RunUnitWeightCommand(const BoxDialogHost& host);
int RunEarthPressureCommand(const BoxDialogHost& host);
int RunAllowStressCommand(const BoxDialogHost& host);
int RunGroundSpringCommand(const BoxDialogHost& host);
int RunDirectFoundationCommand(const BoxDialogHost& host);
int RunSiloPressureCommand(const BoxDialogHost& host);
int RunFrameDataCommand(const BoxDialogHost& host);
int RunSupportSpringCommand(const BoxDialogHost& host);
int RunApproachSlabCommand(const BoxDialogHost& host);
int RunRebarArrangeCommand(const BoxDialogHost& host);
int RunDesignOptionCommand(const BoxDialogHost& host);

// What changed in a design-conditions OK, as the dialog reported it.
struct DesignCondChanges {
  int standard = 0;
  int cellCount = 0;
  int support = 0;
  int rigid = 0;
};

// What a change of the number of cells starts over, by the groups the menus and dialogs name.
// Only what is laid out by cell, by middle wall or across the box's width goes: the section
// (with its rigid zones or moment shifts), the ground springs under the cells and the piles
// across the width, the load cases with the live loads, arbitrary dead loads and inner water
// levels they combine, the used bars of the box sections and the middle-wall properties of
// the frame.  The check method, the stirrup settings, the rebar arrangement (covers by joint
// and face, lengths by bar size), the outer water level, the temperature loads, the
// restrained node and the cover link stay as they are.
enum CellCountResetGroup : int {
  kCellResetDims = 1 << 0,            // 断面寸法: the 18 dimensions
  kCellResetRigidZones = 1 << 1,      // 剛域寸法 other than those the dimensions give
  kCellResetMomentShifts = 1 << 2,    // ﾓｰﾒﾝﾄｼﾌﾄ量 other than those the dimensions give
  kCellResetGroundSprings = 1 << 3,   // 地盤バネ
  kCellResetSupportSprings = 1 << 4,  // 支点バネ (the piles)
  kCellResetFrameData = 1 << 5,       // フレームデータの変更: the middle-wall properties
  kCellResetLoadCases = 1 << 6,       // 検討荷重ケース
  kCellResetLiveLoads = 1 << 7,       // 活荷重
  kCellResetArbDeadLoads = 1 << 8,    // 任意死荷重
  kCellResetInnerWater = 1 << 9,      // 内水位
  kCellResetUsedRebar = 1 << 10,      // 使用鉄筋 of the corner and span sections
};
constexpr int kCellResetGroupCount = 11;

// The groups of CellCountResetGroup whose records now hold data the user entered (values a
// dialog shows other than those the reset gives), as bits: what ResetForCellCount would lose.
int CellCountResetLosses();

// Starts over every group of CellCountResetGroup (the outer water level, the restrained node
// and the cover link stay).
void ResetForCellCount();

// The dependent records after DesignCond changed from old (DesignCond holds the new values).
void ApplyDesignCondCascade(const DesignCondRecord& old, const DesignCondChanges& changes, DocumentCore* doc);

// The dependent records after the 18 dimensions of DimBox changed: moment shifts or rigid
// zones, check positions and the generated live loads.  hasPath: the project has a file.
// shapeIsNew: the box had no shape before; with rigid zones on, the bending check positions
// then become "ハンチ端＋対角線", as when rigid zones are switched on for an existing shape
// (the member ends lie inside the rigid zones).
void ApplyDimensionCascade(bool hasPath, DocumentCore* doc, bool shapeIsNew);

// After a change of the box shape or of the cover: the automatically generated live loads
// are regenerated (and the box results invalidated) when the load cases ask for it, else the
// live loads are marked as entered by hand.
void RegenerateLiveLoadsAfterShapeChange(DocumentCore* doc);

}  // namespace vek
