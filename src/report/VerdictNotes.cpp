/*
 * Collects, while a table fills its cells, which failing markers and shear verdicts it showed,
 * then writes one note per marker under the table. AddBending and AddShear only set flags, and
 * BoxRequiredAreaText sets them as it formats a box face's required area. Write then reads the
 * flags in a fixed order: shear verdicts, not computable, no bars, short section, short wing,
 * crushed.
 */
#include "report/VerdictNotes.h"

#include <string>

#include "model/ResultPredicates.h"

namespace vek {

void VerdictNotes::AddBending(const CheckSection& rec) {
  // Crushing is tested first, so a crushed record never also sets sectionInsufficient.
  if (IsCrushedByAxialForce(rec))
    crushed = true;
  else if (IsSectionInsufficient(rec))
    sectionInsufficient = true;
  // The stress flags are set independently of the section flags above, so one record can set both.
  if (!IsStressNotComputable(rec)) return;
  if (HasNoTensionBars(rec))
    noBars = true;
  else
    notComputable = true;
}

void VerdictNotes::AddShear(int verdict) {
  // A verdict outside 0..ShearVerdictCount-1 is ignored instead of indexing past shearVerdicts.
  if (verdict < 0 || verdict >= ShearVerdictCount) return;
  shearVerdicts[verdict] = true;
  if (verdict == ShearNoTensionBars) noBars = true;
}

void VerdictNotes::Write(CRleafFile& w, int margin) const {
  if (shearVerdicts[ShearNeedsStirrups])
    w.WriteText(margin, "要補強：τ@_{a1}･α＜τ≦τ@_{a2} のため、スターラップで補強する（スターラップの章）。");
  if (shearVerdicts[ShearNeedsReinforcement]) {
    w.WriteText(margin, "要補強：τ@_{a1}･α＜τ≦τ@_{a2} のため、せん断補強鉄筋が必要（NG）。");
    w.WriteText(margin, "　　　　せん断補強鉄筋を設計するか、断面を大きくする。");
  }
  if (shearVerdicts[ShearFails]) w.WriteText(margin, "NG：τ＞τ@_{a2} のため、断面を大きくする。");
  if (notComputable)
    w.WriteText(margin, std::string(kStressNotComputableText) + "：使用鉄筋では断面力と釣り合う応力状態が求まらない（NG）");
  if (noBars) w.WriteText(margin, kNoTensionBarsNote);
  if (sectionInsufficient) {
    w.WriteText(margin, kSectionInsufficientNote);
    w.WriteText(margin, kSectionInsufficientNote2);
  }
  if (wingSectionInsufficient) {
    w.WriteText(margin, kWingSectionInsufficientNote);
    w.WriteText(margin, kSectionInsufficientNote2);
  }
  if (crushed) {
    w.WriteText(margin, kCrushedByAxialForceNote);
    w.WriteText(margin, kCrushedByAxialForceNote2);
  }
}

std::string BoxRequiredAreaText(const CheckSection& rec, VerdictNotes& notes) {
  if (IsCrushedByAxialForce(rec)) {
    notes.crushed = true;
    return kSectionInsufficientText;
  }
  if (!IsSectionInsufficient(rec)) return CRleafFile::F2(rec.RequiredArea);
  notes.sectionInsufficient = true;
  // A need of no area would print as 0.00, which reads as no steel needed.
  const std::string need = HasNoNeedToPrint(rec) ? kSectionInsufficientText : CRleafFile::F2(rec.RequiredArea);
  return need + kSectionInsufficientMark;
}

}  // namespace vek
