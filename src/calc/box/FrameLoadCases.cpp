/*
 * Decides which frame load cases a run solves, from the unit loads that the load combinations
 * select, and writes their loads to "frame.in". IsFrameCaseUsed drives both DeadLoadVariants and
 * the writer. HorizontalEarthPressureCases decides whether the second-earth cases exist at all.
 * WriteFrameLoadCases gathers every case line into one LineBlock and flushes it before the end
 * marker.
 */
#include "calc/box/FrameLoadCases.h"

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameInputLines.h"
#include "calc/box/FrameModel.h"
#include "calc/solver/NumberFields.h"
#include "calc/box/LoadTables.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"

namespace vek {

int IsFrameCaseUsed(int c) {
  if (c < 0 || c >= FrameLoadCaseCount) return 0;
  // Cases from FrameCaseSecondEarth on exist only when there are two horizontal earth-pressure
  // cases.
  if (c >= FrameCaseSecondEarth && HorizontalEarthPressureCases() != 2) return 0;
  const int unit = FrameCaseUnitLoad(c);
  int count = LoadCase.CaseCount;
  // Bounding the count keeps UnitSel indexing inside its table; a negative count leaves every case
  // unused.
  count = count < 0 ? 0 : (count > kLoadCaseMax ? kLoadCaseMax : count);
  for (int k = 0; k < count; ++k)
    if (LoadCase.UnitSel[k][unit] == 1) return 1;
  return 0;
}

int DeadLoadVariants() { return IsFrameCaseUsed(FrameCaseDeadBuoyant) ? 2 : 1; }

int HorizontalEarthPressureCases() {
  return DesignCond.BodyStandard == StandardNexco && DesignCond.SiloPressureOn != 1 ? 2 : 1;
}

void WriteFrameLoadCases(std::FILE* f) {
  int nodes = FrameModel.NodeCount, members = FrameModel.MemberCount;
  nodes = nodes < 0 ? 0 : (nodes > FrameNodeCapacity ? FrameNodeCapacity : nodes);
  members = members < 0 ? 0 : (members > FrameMemberCapacity ? FrameMemberCapacity : members);
  // The load part is most of "frame.in": its lines go out in blocks, not one by one.
  LineBlock block(f);
  NumberLine line;
  for (int c = 0; c < FrameLoadCaseCount; ++c) {
    if (!IsFrameCaseUsed(c)) continue;
    // The solver numbers cases, nodes and members from 1.
    FormatCaseHeaderLine(line, c + 1, nodes, members);
    block.Add(line.View());
    for (int n = 0; n < nodes; ++n) {
      FormatJointLoadLine(line, c + 1, n + 1, NodeLoad[c][n]);
      block.Add(line.View());
    }
    for (int m = 0; m < members; ++m) {
      const double* e = MemberLoad[c][m];  // Ni, Nj, Qi, Qj, Mi, Mj
      // Reorders the table's Ni, Nj, Qi, Qj, Mi, Mj into the solver's N1, Q1, M1, N2, Q2, M2.
      const double solverOrder[6] = {e[0], e[2], e[4], e[1], e[3], e[5]};
      FormatMemberLoadLine(line, c + 1, m + 1, solverOrder);
      block.Add(line.View());
    }
  }
  // WriteLoadEndLine writes straight to f, so the block must be flushed first for the marker to
  // follow every case line.
  block.Flush();
  WriteLoadEndLine(f);
}

}  // namespace vek
