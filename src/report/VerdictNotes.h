// The notes under a table that shows a marker in place of numbers that would read as a pass:
// "計算不能" (the bending stresses have no state in equilibrium) and "鉄筋なし" (the check
// presumes tension bars the section does not have).  Each marker is a failing verdict; its
// note says so.  A box face short of section (断面不足) gets kSectionInsufficientMark behind its
// required area and its note, one crushed by its axial compression kSectionInsufficientText in
// place of the area and a note of its own; a wing's required area that no tension bars within
// the balanced area meet reads kWingSectionInsufficientText, and its note says what would
// help.  A table collects what it showed, then writes the notes after its chart.
// The shear table adds the notes of its verdicts "要補強" and "NG" (ShearVerdict).
#pragma once

#include <string>

#include "model/RebarArrange.h"
#include "model/ResultPredicates.h"
#include "report/RleafFile.h"

namespace vek {

struct VerdictNotes {
  bool notComputable = false;  // some cell shows kStressNotComputableText
  bool noBars = false;         // some cell shows kNoTensionBarsText
  bool wingSectionInsufficient = false;  // some required area or wing 判定 reads kWingSectionInsufficientText
  bool sectionInsufficient = false;  // some required area carries kSectionInsufficientMark
  bool crushed = false;  // some required area is kSectionInsufficientText (IsCrushedByAxialForce)

  bool shearVerdicts[ShearVerdictCount] = {};  // the shear verdicts shown

  // Notes what the bending cells of rec show (nothing when its stresses stand and its
  // section suffices).
  void AddBending(const CheckSection& rec);
  // Notes a shear verdict shown (ShearVerdict; ShearNoTensionBars sets noBars).
  void AddShear(int verdict);
  // Writes one text line per marker shown, at margin.
  void Write(CRleafFile& w, int margin) const;
};

// The required area of a box record as printed: "%.2lf" with kSectionInsufficientMark behind
// it where the face is short of section (IsSectionInsufficient), kSectionInsufficientText in
// place of the number where its axial compression has crushed it (IsCrushedByAxialForce), and
// kSectionInsufficientText with the mark where a short face's need is no area
// (HasNoNeedToPrint): never a 0.00 that reads as no steel needed.  notes is told so.
std::string BoxRequiredAreaText(const CheckSection& rec, VerdictNotes& notes);

}  // namespace vek
