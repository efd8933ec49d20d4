// The second half of the box calculation report: the chapters on the design section forces
// and the member checks.  Each routine follows the section-routine convention of
// report/ReportDispatch.h and only formats the results of the last box calculation.
#pragma once

#include <string>
#include <vector>

#include "model/RebarArrange.h"
#include "report/ReportDispatch.h"

namespace vek {

// Installs the routines of the check chapters into the box report table (kinds 0 and 1).
void InstallBoxCheckSections();

// Chapter 13, design section forces: check-position and envelope figures (15, 18), the
// bending design forces with outer (16) and inner (17) tension, the shear design forces (19).
void BoxSection15(ReportSectionCall& call);
void BoxSection16(ReportSectionCall& call);
void BoxSection17(ReportSectionCall& call);
void BoxSection18(ReportSectionCall& call);
void BoxSection19(ReportSectionCall& call);

// Chapter 14, bending stresses: the table of one part of the box (70; Arg1 1 the slabs or a
// one-cell box whole, 2 the walls and diagonals; Arg2 the number of cells) and the section
// geometry of the four corner diagonals (29).
void BoxSection70(ReportSectionCall& call);
void BoxSection29(ReportSectionCall& call);

// Chapters 10 and 11, bottom-slab and ground reaction of the case Arg1 = K × 30 + m: the
// formulas (11, 53) and one part of the table of loads, rows Arg2 & 0xFFFF up to Arg2 >> 16 (12, 59).
void BoxSection11(ReportSectionCall& call);
void BoxSection12(ReportSectionCall& call);
void BoxSection53(ReportSectionCall& call);
void BoxSection59(ReportSectionCall& call);

// Chapter 14, shear stresses: the table of tau against tau_a (30), the build of the concrete's
// allowable with the axial compressive force (54) and its quantities per position (55, 56).
void BoxSection30(ReportSectionCall& call);
void BoxSection54(ReportSectionCall& call);
void BoxSection55(ReportSectionCall& call);
void BoxSection56(ReportSectionCall& call);

// Chapter 12, allowable bearing capacity of earth-pressure case Arg1 and load case Arg2 (96).
void BoxSection96(ReportSectionCall& call);

// Chapter 19, uplift (97): the form chosen by the design conditions' uplift check.
void BoxSection97(ReportSectionCall& call);
// The calculation text of member k (0..9) in the weight table of the utility-tunnel form.
std::string UpliftPartFormula(int k);

// The record of bending check position id (BendPosAt: end section, 20 + mid-span section,
// 30 + diagonal) and tension side (0 outer, 1 inner); the diagonals have one record for both.
const CheckSection& BendCheckRecord(int id, int side);

// The governing-case texts of a case code (0 none, case + 1, plus 100 in earth-pressure case
// 2): combination number ("" for code 0) and earth-pressure case "1" / "2" ("" for code 0).
std::string CaseCombinationText(int code);
std::string CaseEarthText(int code);

// The label of display row i of the bending check-position list: the position name of the
// cell count, or the full-width running number for arbitrary check positions.
std::string BendPositionLabel(int i);

// The faces the automatic design could not arrange (kStatusNoArrangement) but those crushed by
// their axial force, one line each in the order of the bending table: member name, position
// label and "外側" or "内側" (the side in tension), e.g. "左側壁　下隅角部　外側"; a line that
// two sections share (the slab either side of a middle wall, "中 壁 部") once.
std::vector<std::string> NoArrangementFaces();
// The positions whose sections their axial force has crushed (IsCrushedByAxialForce), one
// line each in the same order, member name and position label, e.g. "中壁　上中壁部".
std::vector<std::string> CrushedPositions();

// 1 when the tables carry the earth-pressure case column (two earth-pressure cases).
int HasEarthCaseColumn();

}  // namespace vek
