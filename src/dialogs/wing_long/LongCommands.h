// The longitudinal input commands: each dialog edits a copy of the whole LongData, which goes
// back only on OK; the longitudinal results are invalidated only when the fields of that
// dialog changed.
#pragma once

#include "dialogs/box/BoxInputDlg.h"
#include "model/LongData.h"

namespace vek {

namespace longcmd {
constexpr int kCond = 32792;
constexpr int kLoad = 32793;
constexpr int kRebar = 32794;
constexpr int kResult = 32803;
}  // namespace longcmd

// What a dialog of the longitudinal input edits: 0 the blocks, earth cover, arbitrary-load
// switch and piles; 1 the arbitrary loads; 2 the bars.
enum LongDataKind : int { LongKindConditions = 0, LongKindLoads = 1, LongKindRebar = 2 };

// Whether the fields of kind differ between a and b (entries beyond their counts are not
// compared; reals with the common tolerance).
bool LongDataChanged(int kind, const LongDataRecord& a, const LongDataRecord& b);

// The copy a dialog starts from: LongData with a block count of 0 (a record never filled)
// made one block with two piles.  LongData itself stays as it is until OK.
LongDataRecord LongDataForDialog();

// Whether the arbitrary loads are the next screen after the conditions: the switch is on and
// the last block has a length.
bool LongLoadsApply(const LongDataRecord& rec);

int RunLongCondCommand(const BoxDialogHost& host);
int RunLongLoadCommand(const BoxDialogHost& host);
int RunLongRebarCommand(const BoxDialogHost& host);
int RunLongResultCommand();

}  // namespace vek
