#include "report/VerdictNotes.h"

#include <string>

#include "model/ResultPredicates.h"

namespace vek {

void VerdictNotes::AddBending(const CheckSection& rec) {
  if (!IsStressNotComputable(rec)) return;
  if (HasNoTensionBars(rec))
    noBars = true;
  else
    notComputable = true;
}

void VerdictNotes::Write(CRleafFile& w, int margin) const {
  if (notComputable)
    w.WriteText(margin, std::string(kStressNotComputableText) + "：使用鉄筋では断面力と釣り合う応力状態が求まらない（NG）");
  if (noBars) w.WriteText(margin, kNoTensionBarsNote);
}

}  // namespace vek
