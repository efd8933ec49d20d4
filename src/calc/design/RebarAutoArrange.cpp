#include "calc/design/RebarAutoArrange.h"

#include <algorithm>
#include <cmath>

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

// Spacing-or-count value of a spacing s (mm) under the input method.
int PitchOfSpacing(int s) {
  return RebarArrange.InputMethod == 0 ? s : static_cast<int>(SafeDivide(1000.0, s));
}

// Visits the placeable arrangements of the table in its order until `visit` returns true.
template <class Visit>
void WalkTable(int firstDiameter, int spacing, Visit visit) {
  const int i0 = RebarSizeIndex(firstDiameter);
  const int d51 = RebarSizeAt(kRebarSizes - 1);
  for (int s = spacing; s > 0; s -= 30) {
    const int c = PitchOfSpacing(s);
    if (c <= 0) continue;
    for (int j = i0; j < kRebarSizes; ++j) {
      const int d = RebarSizeAt(j);
      if (!IsPlaceableLayer(d, c, 0, 0)) continue;
      if (visit(BarChoice{{d, 0}, {c, 0}, RebarArea(d, c)})) return;
    }
    for (int j = i0; j < kRebarSizes; ++j) {
      const int d = RebarSizeAt(j);
      if (!IsPlaceableLayer(d51, c, d, c)) continue;
      if (visit(BarChoice{{d51, d}, {c, c}, RebarArea(d51, c) + RebarArea(d, c)})) return;
    }
  }
}

void WriteChoice(const BarChoice& b, int diameters[2], int counts[2]) {
  for (int p = 0; p < 2; ++p) {
    diameters[p] = b.Dia[p];
    counts[p] = b.Pitch[p];
  }
}

// Group n of the design in the order of ListBarGroups, made from the records as they stand;
// false when n is past the last existing group, `exists` false for a group whose sections
// do not exist in this box.
struct GroupSlot {
  bool Exists;
  BarGroup Group;
};

constexpr int kPairs[8][3] = {{0, 6, 0},  {1, 8, 1},  {7, 10, 2},  {9, 11, 3},
                              {2, 3, -1}, {4, 5, -1}, {12, 13, -1}, {14, 15, -1}};

GroupSlot MakeGroup(int n) {
  GroupSlot slot{};
  BarGroup& g = slot.Group;
  if (n < 4) {
    // Inner-wall ends 16..19: one choice for both faces.
    const int s = 16 + n;
    if (!EndSectionExists(s)) return slot;
    g.Records[0] = &CheckCornerOut[s];
    g.Records[1] = &CheckCornerIn[s];
    g.Count = 2;
    g.Required = std::max(CheckCornerOut[s].RequiredArea, CheckCornerIn[s].RequiredArea);
    const FirstChoice c = Choice(13, 250);
    g.FirstDiameter = c.Diameter;
    g.Spacing = c.Spacing;
    slot.Exists = true;
    return slot;
  }
  n -= 4;
  if (n < 16) {
    // Corners (with their diagonal) and the slabs either side of an inner wall: the outer
    // faces, then the inner faces, of each pair.
    const int* q = kPairs[n / 2];
    const bool outer = n % 2 == 0;
    if (!EndSectionExists(q[0]) || !EndSectionExists(q[1])) return slot;
    CheckSection* faces = outer ? CheckCornerOut : CheckCornerIn;
    g.Records[0] = &faces[q[0]];
    g.Records[1] = &faces[q[1]];
    g.Count = 2;
    g.Required = std::max(faces[q[0]].RequiredArea, faces[q[1]].RequiredArea);
    if (outer && cndC.BendPosType == 1 && q[2] >= 0) {
      g.Records[2] = &CheckExtra[q[2]];
      g.Count = 3;
      g.Required = std::max(g.Required, CheckExtra[q[2]].RequiredArea);
    }
    // Inner face: D16 when the outer face's bars are D22 or more.
    const FirstChoice c = outer ? Choice(13, 125) : Choice(CheckCornerOut[q[0]].BarDia[0] >= 22 ? 16 : 13, 125);
    g.FirstDiameter = c.Diameter;
    g.Spacing = c.Spacing;
    slot.Exists = true;
    return slot;
  }
  n -= 16;
  if (n < 2 * kSpanSections) {
    const int i = n / 2;
    const bool inner = n % 2 == 0;
    if (!SpanSectionExists(i)) return slot;
    g.Count = 1;
    FirstChoice c;
    if (inner) {
      // Every existing span gets inner bars.
      g.Records[0] = &CheckSpanIn[i];
      g.Required = CheckSpanIn[i].RequiredArea > 0.01 ? CheckSpanIn[i].RequiredArea : 0.01;
      c = Choice(13, (i == 2 || i == 3) ? 250 : 125);
    } else {
      g.Records[0] = &CheckSpanOut[i];
      g.Required = CheckSpanOut[i].RequiredArea;
      c = Choice(CheckSpanIn[i].BarDia[0] >= 22 ? 16 : 13, (i == 6 || i == 9) ? 250 : 125);
    }
    g.FirstDiameter = c.Diameter;
    g.Spacing = c.Spacing;
    slot.Exists = true;
  }
  return slot;
}

}  // namespace

double MinBarClearDistance(int largerDiameter) {
  return std::max({20.0, static_cast<double>(largerDiameter), 4.0 / 3.0 * kLargestAggregateSize});
}

double BarSpacingOf(int pitchOrCount) {
  if (pitchOrCount <= 0) return 0.0;
  return RebarArrange.InputMethod == 0 ? static_cast<double>(pitchOrCount) : 1000.0 / pitchOrCount;
}

bool IsPlaceableLayer(int dia0, int pitch0, int dia1, int pitch1) {
  const bool set0 = dia0 > 0 && pitch0 > 0, set1 = dia1 > 0 && pitch1 > 0;
  if (!set0 && !set1) return true;
  const double tol = 1e-9;
  if (set0 != set1) {
    const int d = set0 ? dia0 : dia1;
    return BarSpacingOf(set0 ? pitch0 : pitch1) - d + tol >= MinBarClearDistance(d);
  }
  const double s = std::min(BarSpacingOf(pitch0), BarSpacingOf(pitch1));
  return s / 2.0 - (dia0 + dia1) / 2.0 + tol >= MinBarClearDistance(std::max(dia0, dia1));
}

void ForEachBarChoice(int firstDiameter, int spacing, BarChoiceVisit visit, void* context) {
  WalkTable(firstDiameter, spacing, [&](const BarChoice& b) { return visit(b, context); });
}

int ChooseBarsForArea(double required, int firstDiameter, int spacing, int diameters[2],
                      int counts[2]) {
  if (!(required > 0.0)) return 0;
  BarChoice found{}, largest{};
  bool ok = false;
  WalkTable(firstDiameter, spacing, [&](const BarChoice& b) {
    if (b.Area > largest.Area) largest = b;
    if (!(b.Area > required)) return false;
    found = b;
    ok = true;
    return true;
  });
  if (ok) {
    WriteChoice(found, diameters, counts);
    return 1;
  }
  AddCalcWarning(kWarningNoBarArrangement);
  WriteChoice(largest, diameters, counts);
  return -1;
}

void CopyLayer1Bars(const CheckSection& from, CheckSection& to) {
  to.BarDia[0] = from.BarDia[0];
  to.BarDia[1] = from.BarDia[1];
  to.BarPitch[0] = from.BarPitch[0];
  to.BarPitch[1] = from.BarPitch[1];
}

int ListBarGroups(BarGroup groups[kBarGroupMax]) {
  int count = 0;
  for (int n = 0; n < kBarGroupMax; ++n) {
    const GroupSlot slot = MakeGroup(n);
    if (slot.Exists) groups[count++] = slot.Group;
  }
  return count;
}

bool NextGroupChoice(const BarGroup& group, double above, BarGroupCap cap, BarChoice& out,
                     BarChoice& largest) {
  const auto within = [&](const BarChoice& b) { return !cap || b.Area <= cap(group, b); };
  // By area, so the first that qualifies is the lightest; the cap (a balanced area worked
  // out for the candidate) is asked only of those.
  const BarTable kept = GroupTableByArea(group);
  const std::vector<BarChoice>& table = *kept;
  largest = BarChoice{};
  for (const BarChoice& b : table) {
    if (!(b.Area > above) || !within(b)) continue;
    out = b;
    return true;
  }
  for (auto b = table.rbegin(); b != table.rend(); ++b) {
    if (!within(*b)) continue;
    // Of equal areas the first in the table's order.
    largest = *b;
    while (b + 1 != table.rend() && (b + 1)->Area == largest.Area && within(*(b + 1))) largest = *++b;
    break;
  }
  return false;
}

BarTable GroupTableByArea(const BarGroup& group) {
  struct Kept {
    int Diameter, Spacing, Method;
    BarTable Table;
  };
  static std::vector<Kept> kept;
  const int method = RebarArrange.InputMethod;
  for (const Kept& k : kept)
    if (k.Diameter == group.FirstDiameter && k.Spacing == group.Spacing && k.Method == method)
      return k.Table;
  auto table = std::make_shared<std::vector<BarChoice>>();
  WalkTable(group.FirstDiameter, group.Spacing, [&](const BarChoice& b) {
    table->push_back(b);
    return false;
  });
  std::stable_sort(table->begin(), table->end(),
                   [](const BarChoice& a, const BarChoice& b) { return a.Area < b.Area; });
  // A few starts serve a design; the oldest goes when more are asked for.
  constexpr std::size_t kKept = 16;
  if (kept.size() >= kKept) kept.erase(kept.begin());
  kept.push_back({group.FirstDiameter, group.Spacing, method, table});
  return table;
}

int ArrangeRebarAutomatically(BarGroupCap cap) {
  int missing = 0;
  // Group by group, so that an inner face starts from the outer face chosen just before it.
  for (int n = 0; n < kBarGroupMax; ++n) {
    const GroupSlot slot = MakeGroup(n);
    if (!slot.Exists) continue;
    const BarGroup& g = slot.Group;
    if (!(g.Required > 0.0)) continue;
    CheckSection& r = *g.Records[0];
    BarChoice b{}, largest{};
    if (!NextGroupChoice(g, g.Required, cap, b, largest)) {
      AddCalcWarning(kWarningNoBarArrangement);
      ++missing;
      b = largest;
    }
    for (int p = 0; p < 2; ++p) {
      r.BarDia[p] = b.Dia[p];
      r.BarPitch[p] = b.Pitch[p];
    }
    r.AutoArea = Layer1RebarArea(r);
    for (int k = 1; k < g.Count; ++k) CopyLayer1Bars(r, *g.Records[k]);
  }
  if (CheckSpanOut[9].BarDia[0] == 0) {
    CheckSpanOut[9].BarDia[0] = 13;
    CheckSpanOut[9].BarPitch[0] = RebarArrange.InputMethod == 0 ? 250 : 4;
  }
  return missing;
}

}  // namespace vek
