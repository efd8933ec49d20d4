// The result commands: their numbers (the main window's, app/CommandIds.h; a test of the
// application keeps the two in step), the neighbours that 前 and 次 of each result dialog
// post, and the handlers that open the dialogs.
#pragma once

#include <vector>

#include "dialogs/box/BoxCommands.h"
#include "dialogs/box/BoxInputCommands.h"

namespace vek::resultcmd {

constexpr int kSlabReaction = 32804;
constexpr int kPileReaction = 32786;
constexpr int kGroundReaction = 32787;
constexpr int kUsedRebarCorner = 32806;
constexpr int kUsedRebarSpan = 32807;
constexpr int kShearForce = 32812;
constexpr int kBendForce = 32810;
constexpr int kShearStress = 32809;
constexpr int kStirrup = 32788;
constexpr int kBendStress = 32811;
constexpr int kMaxRebar = 32855;
constexpr int kMinRebar = 32853;
constexpr int kForceDiagram = 32814;
constexpr int kLoadDiagram = 32815;
constexpr int kAnchorPos = 32825;
constexpr int kBearing = 32852;
constexpr int kUplift = 32854;
constexpr int kUsedRebarSlab = 32846;

// 前 and 次 of the bending-stress dialog.
int BendStressPrev();
int BendStressNext();
// 次 of the shear-stress view.
int ShearStressNext();

}  // namespace vek::resultcmd

namespace vek {

// Every result command built so far, with its handler (the main window installs them).
const std::vector<BoxCommandEntry>& ResultCommandTable();

int RunBendStressCommand(const BoxDialogHost& host);
int RunBendForceCommand(const BoxDialogHost& host);
int RunBearingCommand(const BoxDialogHost& host);
// 設計断面力 (せん断) and せん断応力度; after a recheck of the shear stresses the results tree is
// drawn again (only results changed: the document stays unmodified).
int RunShearForceCommand(const BoxDialogHost& host);
int RunStirrupCommand(const BoxDialogHost& host);
int RunUpliftCommand(const BoxDialogHost& host);
// 定着位置: the governing outer anchorage positions (cm in the results) are handed over in mm.
int RunAnchorPosCommand(const BoxDialogHost& host);
int RunMaxRebarCommand(const BoxDialogHost& host);
int RunMinRebarCommand(const BoxDialogHost& host);
// 踏掛版の使用鉄筋: the bars and covers go back into the approach-slab records on OK (and 前 /
// 次); a change marks the document modified.
int RunSlabRebarCommand(const BoxDialogHost& host);
// The same bars as the screen after 踏掛版 in the conditions: 前 posts 踏掛版, 次 the support
// dialog.
int RunSlabRebarInputCommand(const BoxDialogHost& host);
// 底版反力, 地盤反力 and 杭反力: the reaction records and load-case names are copied in.
int RunSlabReactionCommand(const BoxDialogHost& host);
int RunGroundReactionCommand(const BoxDialogHost& host);
int RunPileReactionCommand(const BoxDialogHost& host);
int RunShearStressCommand(const BoxDialogHost& host);
// 使用鉄筋 (隅角部 / 支間部): on OK the bars go back into the check records; a change either
// marks the stress check pending or, when the engineer asks for it and the covers fit,
// reruns the stress check at once.  Cancel leaves every record as it was.
int RunUsedRebarCornerCommand(const BoxDialogHost& host);
int RunUsedRebarSpanCommand(const BoxDialogHost& host);
// 断面力図 (moment page first).
int RunForceDiagramCommand(const BoxDialogHost& host);
// 荷重作用図.
int RunLoadDiagramCommand(const BoxDialogHost& host);

}  // namespace vek
