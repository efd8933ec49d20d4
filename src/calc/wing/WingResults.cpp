/*
 * Defines the wing result records and flag record the header declares, zeroes them all at once,
 * and gives bounds-checked reads of the flags for the verdicts and reports, plus the notes for
 * wing lengths outside the wind influence tables. Every reader returns 0 for an index outside its
 * range, which the verdicts see as no flag.
 */
#include "calc/wing/WingResults.h"

#include <cstring>

namespace vek {

WingForceRecord WingForceResult[kWingCount][kWingSectionMax];
WingLiveRecord WingLiveResult[kWingCount][kWingSectionMax];
WingWedgeRecord WingWedgeTable[kWingCount][kWingSectionMax];
WingDiagramRecord WingMomentDiagram[kWingCount];
WingAnchorRecord WingAnchorResult[kWingCount];
WingCalcFlagsRecord WingCalcFlags;

// Every field of these records is an int or a double, so zeroing the bytes clears the results of a
// previous run.
void ClearWingCalcRecords() {
  std::memset(WingForceResult, 0, sizeof WingForceResult);
  std::memset(WingLiveResult, 0, sizeof WingLiveResult);
  std::memset(WingWedgeTable, 0, sizeof WingWedgeTable);
  std::memset(WingMomentDiagram, 0, sizeof WingMomentDiagram);
  std::memset(WingAnchorResult, 0, sizeof WingAnchorResult);
  std::memset(&WingCalcFlags, 0, sizeof WingCalcFlags);
}

// Any flagged section in either case, or a flagged corner in either case, makes this 1.
int WingHasMissingBars(int i) {
  if (i < 0 || i >= kWingCount) return 0;
  for (int j = 0; j < kWingSectionMax; ++j)
    if (WingCalcFlags.NoBars[i][j][0] || WingCalcFlags.NoBars[i][j][1]) return 1;
  return WingCalcFlags.CornerNoBars[i][0] || WingCalcFlags.CornerNoBars[i][1] ? 1 : 0;
}

int WingSectionNoBars(int wing, int section, int additional) {
  if (wing < 0 || wing >= kWingCount || section < 0 || section >= kWingSectionMax) return 0;
  // Any non-zero additional selects slot 1, the additional case.
  return WingCalcFlags.NoBars[wing][section][additional != 0 ? 1 : 0];
}

int WingCornerNoBars(int wing, int k) {
  if (wing < 0 || wing >= kWingCount || k < 0 || k > 1) return 0;
  return WingCalcFlags.CornerNoBars[wing][k];
}

int WingSideWallNotCarried(int wing, int k) {
  if (wing < 0 || wing >= kWingCount || k < 0 || k > 1) return 0;
  return WingCalcFlags.SideWallNotCarried[wing][k];
}

std::vector<std::string> WindTableBandNotes(int w, bool root, bool haunchEnd) {
  std::vector<std::string> notes;
  if (w < 0 || w >= kWingCount) return notes;
  const bool shown[2] = {root, haunchEnd};
  const char* const names[2] = {"付け根", "ﾊﾝﾁ端"};
  for (int j = 0; j < 2; ++j) {
    const int band = WingCalcFlags.WindTableBand[w][j];
    // A band of 0 lay within the tables. Otherwise -1 names the 4 m table and +1 the 8 m table;
    // for example, band -1 at the root gives the note ending "4mの値を使用".
    if (!shown[j] || band == 0) continue;
    notes.push_back(std::string("※") + names[j] + "のウィング長は影響値表(4～8m)の範囲外のため" +
                    (band < 0 ? "4m" : "8m") + "の値を使用");
  }
  return notes;
}

}  // namespace vek
