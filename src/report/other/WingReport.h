// The wing-wall report: one chapter file per wing wall (report kinds 2..5).  The wing is
// ReportState.Wing; the section routines read that wing's records and results.
//
// Two methods: wings of wing standard 2 (NEXCO wings) are reported by sections 8..20, every
// other wing standard by sections 1..7, 18 (main-bar anchorage) and 20 (box side-wall
// reinforcement).  Which items are queued is decided by the item-list builder
// (ReportSections.cpp).
//
// Numbers come from the wing records and the wing results (calc/wing/WingResults.h) as they
// stand; position, strip and vehicle counts read from the records are clamped to their
// arrays.  One position list (WingArbitraryTablePositions) serves every position table.  The
// stress and corner tables end with the row "判定" (WingSectionVerdict, WingCornerVerdict);
// under the wind and collision table (section 14) stand the notes of WindTableBandNotes for a
// shown section whose wing length lay outside the influence tables.
#pragma once

#include <string>

#include "model/WingRecords.h"
#include "report/ReportDispatch.h"

namespace vek {

// Installs the wing section routines into the wing table of the dispatcher.
void InstallWingReportSections();

// The check positions of the arbitrary-load table of wing w, in column order.  Guideline
// wings: positions 0..ArbPosCount (at most 3), the root left out when OutputRoot is 0.  NEXCO
// wings: positions 0..ArbPosCount + 1 (at most 3), the root left out when OutputRoot is 0 and
// the haunch end (position 1) when OutputHaunchEnd is 0.  Returns the count written to out.
int WingArbitraryTablePositions(int w, int out[kWingSectionMax]);

// Blocks shared by the condition sections (exposed for the tests).
void WriteWingAllowables(CRleafFile& W, int margin, int col1, int col2);
void WriteWingArbitraryLoads(CRleafFile& W, int w);
void WriteWingArbitraryLoadsWithWidth(CRleafFile& W, int w);

}  // namespace vek
