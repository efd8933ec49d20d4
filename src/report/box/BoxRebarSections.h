// Chapter 9 of the box report (reinforcement used) and the reinforcement-quantity checks of
// chapter 14.  Each routine follows the section-routine convention of report/ReportDispatch.h
// and only formats the results of the last box calculation.
#pragma once

#include "report/ReportDispatch.h"

namespace vek {

// Chapter 9: the position drawings "shiyoutekkin1.dxf" (corners) and "shiyoutekkin2.dxf"
// (mid-spans) (82), the corner bar table (20) and the mid-span bar table (21; with three cells
// and the corner diagonals checked, a table of the diagonals comes first).
void BoxSection82(ReportSectionCall& call);
void BoxSection20(ReportSectionCall& call);
void BoxSection21(ReportSectionCall& call);

// Chapter 14: the maximum-reinforcement table and the minimum-reinforcement table with the
// rules its verdict rests on (71), each when the design conditions ask for the check.
void BoxSection71(ReportSectionCall& call);

}  // namespace vek
