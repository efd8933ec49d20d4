// The section routines of the box report's first chapters: design conditions (codes 1-4),
// frame dimensions and shape data (codes 5-6), the dead loads (codes 40, 7, 8, 9, 31-33, 50,
// 51), the arbitrary dead loads (13, 14), the live loads (35-39, 52), the internal water (26)
// and the load combinations (10, 81, 93).  Each routine follows the section-routine
// convention of report/ReportDispatch.h and reads the input records and the frame model of
// the last calculation; nothing is computed here.
#pragma once

#include <string>

#include "report/ReportDispatch.h"

namespace vek {

// Chapter 1 "設計条件".
void BoxSection1(ReportSectionCall& call);  // heading and the six condition blocks
void BoxSection2(ReportSectionCall& call);  // water levels, covers, axial force, double bars
void BoxSection3(ReportSectionCall& call);  // approach slabs, bearing, calculation conditions
void BoxSection4(ReportSectionCall& call);  // box shape, silo or approach-slab figure
// Chapter 2 "ラーメン寸法図・形状データ".
void BoxSection5(ReportSectionCall& call);  // heading, frame figure, restraint, node table
void BoxSection6(ReportSectionCall& call);  // member table

// Chapters 3 and 4, the dead loads without (Arg1 0) and with (Arg1 1) buoyancy.
void BoxSection40(ReportSectionCall& call);  // chapter heading and the load-action figure
void BoxSection7(ReportSectionCall& call);   // vertical earth pressure (Arg1 the variant)
void BoxSection8(ReportSectionCall& call);   // self weight
void BoxSection9(ReportSectionCall& call);   // horizontal earth pressure of chapter 3
void BoxSection31(ReportSectionCall& call);  // earth and water pressure, coefficient case 1
void BoxSection32(ReportSectionCall& call);  // the same for case 2 (NEXCO only)
void BoxSection33(ReportSectionCall& call);  // buoyancy
void BoxSection50(ReportSectionCall& call);  // approach-slab reaction and moment on the walls
void BoxSection51(ReportSectionCall& call);  // approach-slab seat weight and moment

// Chapter 5, the arbitrary dead loads (Arg1 the set).
void BoxSection13(ReportSectionCall& call);  // one set as entered (Arg2 the printed-set number)
void BoxSection14(ReportSectionCall& call);  // its loads on one member (Arg2 low 16 bits)

// Chapter 6, the arbitrary live loads (Arg1 the live-load case).
void BoxSection35(ReportSectionCall& call);  // heading (Arg2 0), case header, figure line
void BoxSection36(ReportSectionCall& call);  // surcharges and wheel table (Arg2 1: surcharges only)
void BoxSection37(ReportSectionCall& call);  // the loads on the top slab
void BoxSection38(ReportSectionCall& call);  // the loads on the left wall
void BoxSection39(ReportSectionCall& call);  // the loads on the right wall
void BoxSection52(ReportSectionCall& call);  // the approach slabs' live-load reactions
// 0 when a wheel row of live-load case L is a rear wheel at an approach-slab seat tip, else -1.
int HasRearWheelAtSeatTip(int L);
// 0 when wheel row j of live-load case L is a T-load rear wheel standing at the tip of an
// approach-slab seat, else -1.
int IsWheelAtSlabSeatTip(int L, int j);

// Chapter 18, the approach-slab design (Arg1 the slab, Arg2 the number designed before).
void BoxSection94(ReportSectionCall& call);  // design moment
void BoxSection95(ReportSectionCall& call);  // stress check table

// Chapter 7, the internal water (Arg1 the water case, Arg2 the number of cases printed before).
void BoxSection26(ReportSectionCall& call);

// Chapter 8, the load combinations.
void BoxSection10(ReportSectionCall& call);  // heading and the unit-load table
void BoxSection81(ReportSectionCall& call);  // the load cases with their loads and factors
void BoxSection93(ReportSectionCall& call);  // one load case's figure (Arg1 coefficient case,
                                             // Arg2 load case)
// The name of unit load i (0..18): the user's name of an arbitrary dead load, live load or
// internal water case when it has one of 1 to 29 bytes, else the fixed text; "―――" for an
// unknown number.
std::string UnitLoadName(int i);

// The coordinate table of every node of the frame model, in blocks of 20 nodes side by side.
void WriteNodeTable(CRleafFile& f, int margin);

// Installs the routines above into the box report's dispatch table.
void InstallBoxLoadSections();

}  // namespace vek
