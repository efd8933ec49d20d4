// The optional lists of chapter 14 of the box report: the bending stresses and the shear
// stresses of every load combination and earth-pressure case per check position, and the
// bending-stress detail of every member part.  They only format results the calculation kept.
#pragma once

#include "report/RleafFile.h"

namespace vek {

// "全検討ケースの曲げ応力度一覧": one chart per bending check position with a row per load
// combination (and earth-pressure case), the governing one marked "○"; a page break where the
// next chart would not fit on the page as the viewer sets it, the member's name and the header
// repeated on each new page.  Written at the left margin, from the top of a page.
void WriteAllCaseBendingList(CRleafFile& w, int margin);
// "全検討ケースのせん断応力度一覧": the same per shear check position, after a page break.
void WriteAllCaseShearList(CRleafFile& w, int margin);

// 1 when the output asks for the all-case lists and the calculation evaluated every case for
// bending (BendAllCases) or shear (ShearAllCases).
int AllCaseBendingListWanted();
int AllCaseShearListWanted();

// 1 when the shear chapter queues the items of the concrete's allowable with the axial
// compressive force (codes 54 to 56): the allowable increase method (cndC.IncreaseMethod) is
// one with correction factors (1, 2 or 3) and the design method (cndC.ShearMethod) is not 2,
// which takes tau_a1 without any increase.
int ShearAxialAllowableItems();

// "曲げ応力度詳細": per member part a table of the three check positions (end, span, end)
// with both tension cases, then the corner diagonals with haunch-end check positions.
void WriteBendingStressDetail(CRleafFile& w, int margin);

}  // namespace vek
