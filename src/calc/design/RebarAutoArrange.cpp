#include "calc/design/RebarAutoArrange.h"

#include <algorithm>

#include "calc/design/CheckSupport.h"
#include "model/CheckMethod.h"
#include "model/Numeric.h"
#include "model/RebarTable.h"
#include "model/SectionVocabulary.h"

namespace vek {

namespace {

struct FirstChoice {
  int Diameter;
  int Spacing;
};

// The given diameter and spacing under "指定する", else the default of the row.
FirstChoice Choice(int diameter, int spacing) {
  if (RebarArrange.AutoSpec == 1) return {RebarArrange.AutoDia, static_cast<int>(RebarArrange.AutoPitch)};
  return {diameter, spacing};
}

void Choose(CheckSection& r, double required, FirstChoice c) {
  int dia[2] = {r.BarDia[0], r.BarDia[1]};
  int cnt[2] = {r.BarPitch[0], r.BarPitch[1]};
  if (ChooseBarsForArea(required, c.Diameter, c.Spacing, dia, cnt) == 0) return;
  r.BarDia[0] = dia[0];
  r.BarDia[1] = dia[1];
  r.BarPitch[0] = cnt[0];
  r.BarPitch[1] = cnt[1];
  r.AutoArea = Layer1RebarArea(r);
}

// Inner-face first choice of an end section: D16 when the outer face's bars are D22 or more.
FirstChoice InnerEndChoice(const CheckSection& outer) {
  return Choice(outer.BarDia[0] >= 22 ? 16 : 13, 125);
}

}  // namespace

int ChooseBarsForArea(double required, int firstDiameter, int spacing, int diameters[2],
                      int counts[2]) {
  if (!(required > 0.0)) return 0;
  const int i0 = RebarSizeIndex(firstDiameter);
  for (int s = spacing; s > 0; s -= 30) {
    const int c = RebarArrange.InputMethod == 0 ? s : static_cast<int>(SafeDivide(1000.0, s));
    double trial[2] = {0.0, 0.0};
    // Both sets are written: a fit with one set leaves no stale second set behind.
    diameters[0] = diameters[1] = 0;
    counts[0] = counts[1] = 0;
    for (int p = 0; p < 2; ++p) {
      for (int j = i0; j < kRebarSizes; ++j) {
        trial[p] = RebarArea(RebarSizeAt(j), c);
        if (trial[0] + trial[1] > required) {
          diameters[p] = RebarSizeAt(j);
          counts[p] = c;
          if (p == 1) {
            diameters[0] = RebarSizeAt(kRebarSizes - 1);
            counts[0] = c;
          }
          return 1;
        }
      }
    }
  }
  AddCalcWarning(kWarningNoBarArrangement);
  diameters[0] = diameters[1] = 0;
  counts[0] = counts[1] = 0;
  return -1;
}

void CopyLayer1Bars(const CheckSection& from, CheckSection& to) {
  to.BarDia[0] = from.BarDia[0];
  to.BarDia[1] = from.BarDia[1];
  to.BarPitch[0] = from.BarPitch[0];
  to.BarPitch[1] = from.BarPitch[1];
}

void ArrangeRebarAutomatically() {
  const bool diagonals = cndC.BendPosType == 1;
  // Inner-wall ends: one choice for both faces.
  for (int s = 16; s < kEndSections; ++s) {
    if (!EndSectionExists(s)) continue;
    const double req = std::max(CheckCornerOut[s].RequiredArea, CheckCornerIn[s].RequiredArea);
    Choose(CheckCornerOut[s], req, Choice(13, 250));
    CopyLayer1Bars(CheckCornerOut[s], CheckCornerIn[s]);
  }
  // Sections sharing bars: corners (with their diagonal) and the slabs either side of an
  // inner wall.
  struct Pair {
    int A, B, Diagonal;
  };
  static const Pair kPairs[] = {{0, 6, 0},    {1, 8, 1},    {7, 10, 2},   {9, 11, 3},
                                {2, 3, -1},   {4, 5, -1},   {12, 13, -1}, {14, 15, -1}};
  for (const Pair& q : kPairs) {
    if (!EndSectionExists(q.A) || !EndSectionExists(q.B)) continue;
    const bool diag = diagonals && q.Diagonal >= 0;
    double req = std::max(CheckCornerOut[q.A].RequiredArea, CheckCornerOut[q.B].RequiredArea);
    if (diag) req = std::max(req, CheckExtra[q.Diagonal].RequiredArea);
    Choose(CheckCornerOut[q.A], req, Choice(13, 125));
    CopyLayer1Bars(CheckCornerOut[q.A], CheckCornerOut[q.B]);
    if (diag) CopyLayer1Bars(CheckCornerOut[q.A], CheckExtra[q.Diagonal]);
    req = std::max(CheckCornerIn[q.A].RequiredArea, CheckCornerIn[q.B].RequiredArea);
    Choose(CheckCornerIn[q.A], req, InnerEndChoice(CheckCornerOut[q.A]));
    CopyLayer1Bars(CheckCornerIn[q.A], CheckCornerIn[q.B]);
  }
  for (int i = 0; i < kSpanSections; ++i) {
    if (!SpanSectionExists(i)) continue;
    double req = CheckSpanIn[i].RequiredArea;
    if (req <= 0.01) req = 0.01;
    Choose(CheckSpanIn[i], req, Choice(13, (i == 2 || i == 3) ? 250 : 125));
    Choose(CheckSpanOut[i], CheckSpanOut[i].RequiredArea,
           Choice(CheckSpanIn[i].BarDia[0] >= 22 ? 16 : 13, (i == 6 || i == 9) ? 250 : 125));
  }
  if (CheckSpanOut[9].BarDia[0] == 0) {
    CheckSpanOut[9].BarDia[0] = 13;
    CheckSpanOut[9].BarPitch[0] = RebarArrange.InputMethod == 0 ? 250 : 4;
  }
}

}  // namespace vek
