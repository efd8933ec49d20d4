// Automatic choice of the layer-1 main bars of every box check record from its required area:
// a bar diameter and a spacing (or a number of bars per metre, by the input method of
// RebarArrange) for up to two bar sets per face.  Faces that meet at a joint share one choice.
//
// The choices come from one table, in a fixed order: from the first spacing of the face down
// in steps of 30 mm, at each spacing one set of each diameter from the first diameter upward,
// then D51 with a second set of each diameter from the first upward.  Only arrangements whose
// bars can be placed belong to the table: the clear distance between neighbouring bars of the
// layer (two sets at one spacing alternate, so their bars stand half a spacing apart) is at
// least 20 mm, the larger diameter and 4/3 of the largest aggregate size.  The design takes
// the lightest arrangement of the table (the least area as placed; of equal areas the first
// in the table's order), not the first in the table's order: D16 at 95 mm (20.9 cm^2/m) rather
// than D19 at 125 mm (22.9) for a requirement of 20.
#pragma once

#include <memory>
#include <vector>

#include "model/RebarArrange.h"

namespace vek {

// Warning code of a face for which no arrangement was found.
constexpr int kWarningNoBarArrangement = 50;

// Largest aggregate size (mm) the clear distance between bars allows for.
constexpr double kLargestAggregateSize = 25.0;

// Smallest clear distance (mm) between neighbouring bars of a layer whose larger bar has the
// given diameter (mm): the largest of 20 mm, the diameter and 4/3 of the aggregate size.
double MinBarClearDistance(int largerDiameter);
// Spacing (mm) of a spacing-or-count value of a bar set under RebarArrange.InputMethod: the
// value itself (spacing), or 1000 / count (bars per metre); 0 for a value of 0 or less.
double BarSpacingOf(int pitchOrCount);
// The bars of one layer of sets (dia0, pitch0) and (dia1, pitch1) can be placed: a single set
// (dia1 == 0 or pitch1 == 0) keeps spacing - dia0 clear, two sets at one spacing alternate and
// keep spacing / 2 - (dia0 + dia1) / 2; two sets at different spacings are judged at the
// smaller spacing as if alternating.  An empty layer is placeable.
bool IsPlaceableLayer(int dia0, int pitch0, int dia1, int pitch1);

// One arrangement of the table: two sets (diameter mm, spacing mm or bars per metre) and
// their area (cm^2 per metre).
struct BarChoice {
  int Dia[2];
  int Pitch[2];
  double Area;
};

// Calls visit(choice, context) for each arrangement of the table that starts at
// firstDiameter and spacing, in the table's order, until it returns true.
using BarChoiceVisit = bool (*)(const BarChoice& choice, void* context);
void ForEachBarChoice(int firstDiameter, int spacing, BarChoiceVisit visit, void* context);

// Writes into diameters[0..1] / counts[0..1] (spacing mm or bars per metre) the first
// arrangement in the order of the table that starts at firstDiameter and spacing whose area
// strictly exceeds `required` (cm^2 per metre).  Returns 1 when found; 0 with nothing written when
// required <= 0; -1 when no arrangement of the table fits: then the arrangement of largest
// area is written (both sets cleared when the table is empty) and warning 50 is recorded.
int ChooseBarsForArea(double required, int firstDiameter, int spacing, int diameters[2],
                      int counts[2]);

// Copies the two diameters and spacings-or-counts of layer 1.
void CopyLayer1Bars(const CheckSection& from, CheckSection& to);

// One shared choice of the automatic design: the record whose bars are chosen, the records
// that take a copy of them, where its table starts and the requirement of the first choice.
// Inner-wall ends share one choice between both faces; the slab ends either side of an inner
// wall and the two members of a corner (with the corner's diagonal under check-position type
// 1) share their outer and their inner choices; each face of a span has its own.
struct BarGroup {
  CheckSection* Records[3];  // Records[0] chooses; the others take a copy
  int Count;
  int FirstDiameter;
  int Spacing;
  double Required;           // cm^2 per metre, the largest requirement of its records
};

// The shared choices of the existing sections, in the order of the design: inner-wall ends,
// corner and slab pairs (outer, then inner), spans (inner, then outer).  The first diameter
// of a pair's inner face and of a span's outer face depends on the other face's current
// choice (D16 when its set-1 diameter is 22 or more), so a group is listed with its start as
// the records stand.  Returns the count.
constexpr int kBarGroupMax = 4 + 2 * 8 + 2 * kSpanSections;
int ListBarGroups(BarGroup groups[kBarGroupMax]);

// The largest area (cm^2 per metre) a group may take with the candidate arrangement (its
// diameter may move the bars); infinity for no limit.
using BarGroupCap = double (*)(const BarGroup& group, const BarChoice& candidate);

// The lightest arrangement of the group's table whose area strictly exceeds `above` and lies
// within cap(group, arrangement) (no cap when null); of equal areas the first in the table's
// order.  False when there is none; then `largest` receives the arrangement of largest area
// within its cap (empty when none).
bool NextGroupChoice(const BarGroup& group, double above, BarGroupCap cap, BarChoice& out,
                     BarChoice& largest);

// The arrangements of the group's table by area, lightest first (of equal areas the first in
// the table's order).  A table depends on its first diameter and spacing and on the input
// method alone: the last ones asked for are kept.
using BarTable = std::shared_ptr<const std::vector<BarChoice>>;
BarTable GroupTableByArea(const BarGroup& group);

// Chooses the layer-1 bars of every existing end-section and mid-span record (and the corner
// diagonals under check-position type 1) from their RequiredArea, group by group in the order
// of ListBarGroups, none above the group's cap when `cap` is given.  A face whose
// requirement is 0 or negative keeps its bars (inner faces of spans excepted, which always
// get bars).  Returns the number of groups for which no arrangement fits (warning 50 each;
// they keep the arrangement of largest area within the cap).
int ArrangeRebarAutomatically(BarGroupCap cap = nullptr);

}  // namespace vek
