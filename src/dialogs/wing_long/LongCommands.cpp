/*
 * Runs the longitudinal conditions, loads and rebar dialogs on a copy of the shared LongData and
 * writes the copy back only on OK. The longitudinal results are invalidated only when fields of
 * that dialog's kind changed. Counts are compared exactly, and real arrays within CompareTol's
 * tolerance up to the clamped count. An empty record opens with one block and two piles. The
 * results dialog runs without touching LongData.
 */
#include "dialogs/wing_long/LongCommands.h"

#include <algorithm>

#include "dialogs/wing_long/LongCondDlg.h"
#include "dialogs/wing_long/LongLoadDlg.h"
#include "dialogs/wing_long/LongRebarDlg.h"
#include "dialogs/wing_long/LongResultDlg.h"
#include "model/DocumentCore.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

bool RealsDiffer(const double* a, const double* b, int n) {
  for (int i = 0; i < n; ++i)
    if (CompareTol(a[i], b[i]) != 0) return true;
  return false;
}

// Clamps a stored count into 0..max so the comparison loops never index past the arrays.
int Within(int count, int max) { return std::clamp(count, 0, max); }

}  // namespace

bool LongDataChanged(int kind, const LongDataRecord& a, const LongDataRecord& b) {
  switch (kind) {
    case LongKindConditions: {
      // Counts are compared first, so the array loops below run only when both records hold the
      // same counts.
      if (a.BlockCount != b.BlockCount || a.PileCount != b.PileCount || a.CoverPointCount != b.CoverPointCount ||
          a.ArbLoadOn != b.ArbLoadOn)
        return true;
      const int cover = Within(a.CoverPointCount, kLongCoverPointMax);
      const int blocks = Within(a.BlockCount, kLongBlockMax);
      const int piles = Within(a.PileCount, kLongPileMax);
      return RealsDiffer(a.CoverX, b.CoverX, cover) || RealsDiffer(a.CoverY, b.CoverY, cover) ||
             RealsDiffer(a.BlockLength, b.BlockLength, blocks) || RealsDiffer(a.BlockKv, b.BlockKv, blocks) ||
             RealsDiffer(a.PileX, b.PileX, piles) || RealsDiffer(a.PileKv, b.PileKv, piles);
    }
    case LongKindLoads: {
      if (a.ArbLoadCount != b.ArbLoadCount) return true;
      const int n = Within(a.ArbLoadCount, kLongArbLoadMax);
      return RealsDiffer(a.ArbLa, b.ArbLa, n) || RealsDiffer(a.ArbLb, b.ArbLb, n) ||
             RealsDiffer(a.ArbWa, b.ArbWa, n) || RealsDiffer(a.ArbWb, b.ArbWb, n);
    }
    case LongKindRebar:
      // Rebar compares every block slot up to kLongBlockMax, not only the blocks in use.
      for (int blk = 0; blk < kLongBlockMax; ++blk) {
        if (RealsDiffer(a.BarDia[blk], b.BarDia[blk], kLongBarFaces) ||
            RealsDiffer(a.BarCover[blk], b.BarCover[blk], kLongBarFaces))
          return true;
        for (int f = 0; f < kLongBarFaces; ++f)
          if (a.BarCount[blk][f] != b.BarCount[blk][f]) return true;
      }
      return false;
    default:
      return false;
  }
}

LongDataRecord LongDataForDialog() {
  LongDataRecord rec = LongData;
  // An empty record opens with one block and two piles. Because the before copy holds the
  // untouched LongData, OK on the conditions dialog then always counts as a change.
  if (rec.BlockCount == 0) {
    rec.BlockCount = 1;
    rec.PileCount = 2;
  }
  return rec;
}

bool LongLoadsApply(const LongDataRecord& rec) {
  int last = rec.BlockCount - 1;
  // The last block in use; a count outside 1..kLongBlockMax falls back to the last slot. Loads
  // apply only while arbitrary loads are on and that block's length is nonzero.
  if (last < 0 || last >= kLongBlockMax) last = kLongBlockMax - 1;
  return rec.ArbLoadOn == 1 && IsNonZero(rec.BlockLength[last]);
}

namespace {

// Runs dialog d (with m_data) of kind: LongData goes back on OK, and the results are
// invalidated when the fields of kind changed.
template <class D>
int RunLongDialog(D& d, int kind, const BoxDialogHost& host) {
  const LongDataRecord before = LongData;
  d.m_data = LongDataForDialog();
  const int result = d.RunModal();
  // Cancel or any other result leaves LongData and the results untouched.
  if (result != kIdOk) return result;
  LongData = d.m_data;
  if (LongDataChanged(kind, before, LongData) && host.doc) host.doc->InvalidateLongitudinalResults(0);
  return result;
}

}  // namespace

int RunLongCondCommand(const BoxDialogHost& host) {
  CLongCondDlg dlg(host);
  return RunLongDialog(dlg, LongKindConditions, host);
}

int RunLongLoadCommand(const BoxDialogHost& host) {
  CLongLoadDlg dlg(host);
  return RunLongDialog(dlg, LongKindLoads, host);
}

int RunLongRebarCommand(const BoxDialogHost& host) {
  CLongRebarDlg dlg(host);
  return RunLongDialog(dlg, LongKindRebar, host);
}

int RunLongResultCommand() {
  CLongResultDlg dlg;
  return dlg.RunModal();
}

}  // namespace vek
