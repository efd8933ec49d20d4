// The design record sheet (report kind 8, chapter file "CHOSYO.OUT"), a landscape summary of
// one box: (その１) the general items and the design conditions, (その２) the box and wing
// dimensions, (その３) onward the member stresses at every design position of the box and at
// the root of each wing wall.  WriteRecordSheet (ReportDispatch.h) writes the page line and
// calls the sections in order; the sections read the record-sheet records, the design input
// and the stored check results, and compute nothing but the choice of the governing record of
// each position.  Design conditions the user has not set are those the design data give
// (RecordSheetCondInEffect, model/RecordSheet.h), as the conditions dialog opens with them.
//
// Units: the member forces and stresses of the member-stress pages are printed with the unit
// texts of the project's unit system (kN, kN･m, N/mm² or tf, tf･m, kgf/cm²); the design
// conditions in the units their texts name whatever the unit system: the ground values (the
// record-sheet records, and the soil's unit weight beside them under 基本構造) in kN/m³ and
// kN/m², the one soil printed alike in both places, and σck in N/mm²
// (RecordSheetConcreteStrength), all whole numbers rounded by one rule (RecordSheetWhole).  The
// allowable bearing Q is a pressure: Qa per metre over the width it bears on
// (RecordSheetCondFromProject).
//
// Pages: その１ and その２ one landscape page each, then the member stresses on one or two
// pages for one or two cells, three or four for three cells.  The governing record of a
// position is RecordSheetGoverning (model/RecordSheet.h).  The BMP pictures the sheet names
// are the stock pictures of resources/BMP, which the output runs copy beside the sheet.
// WriteRecordSheet sets the sheet's lines and chart rows with at most kRecordSheetLeading
// points of extra spacing: a member-stress chart of 32 rows and its heading fit one landscape
// page only so.
#pragma once

#include <string>

#include "model/RebarArrange.h"

namespace vek {

// Installs the record-sheet sections into the dispatcher (kind 8, codes 1..5).
void InstallRecordSheetSections();

// 1 when the box section or a pair of wing walls at one mouth is not symmetric (section 3
// chooses the dimension chart and the wing labels by it).
int RecordSheetAsymmetric();

// The shear values of a design position (rows S, τm, τa); Shown false when the position
// shows "---".  Slot: the end section (0..19) whose values they are.  Allowable is the limit
// the shear verdict holds τ to (ShearVerdictAllowable: τa2 where stirrups are designed, else
// the smaller of τa1·α and τa2), so that τm above it reads as the failure it is.
struct RecordSheetShear {
  bool Shown;
  double Shear, Stress, Allowable;
  int Slot = 0;
};
RecordSheetShear RecordSheetShearValues(int k, bool span);

// The member-section picture of one- and two-cell pages: "TknUD", "TknUp", "TknDwn" or
// "TknNone" by which of the two diameters is above 0, then the set number and ".bmp".
std::string SectionPictureName(double v, double u, int set);

}  // namespace vek
