// Chapters 15 to 17 of the box report: stirrups, main-bar anchorage (or the standard-length
// bars and their lap splices) and the section forces of every load case.  Each routine
// follows the section-routine convention of report/ReportDispatch.h and only formats the
// results of the last box calculation.
#pragma once

#include "report/ReportDispatch.h"

namespace vek {

// Chapter 15, stirrups: the formulas and legend (57); the table of the concrete and stirrup
// shares and the stirrup areas for the four spacings, followed, when the stirrup range is
// calculated, by the range table and the shear-force curves it follows from (58).
void BoxSection57(ReportSectionCall& call);
void BoxSection58(ReportSectionCall& call);
// 1 when stirrups are calculated (StirrupCond.StirrupCalc) and some shear check position of
// the last calculation needs them (a stirrup area in either result block): the shear check
// then stands only with the stirrup chapter beside it.
int StirrupChapterNeeded();

// Chapter 16, main-bar anchorage: corner bars by the zero-moment rule (22) and by the
// resisting-moment rule (23), span bars (90), the anchorage positions with their figures
// (24), the resisting-moment explanation and tables (25).
void BoxSection22(ReportSectionCall& call);
void BoxSection23(ReportSectionCall& call);
void BoxSection90(ReportSectionCall& call);
void BoxSection24(ReportSectionCall& call);
void BoxSection25(ReportSectionCall& call);

// Chapter 16 without anchorage positions: the required length of the standard-length outer
// bars (91) and the positions of their lap splices (92).
void BoxSection91(ReportSectionCall& call);
void BoxSection92(ReportSectionCall& call);

// Chapter 17, section forces of load case Arg1 in earth-pressure case Arg2: the moment and
// shear diagrams and, on support springs, the spring reactions (34).
void BoxSection34(ReportSectionCall& call);

}  // namespace vek
