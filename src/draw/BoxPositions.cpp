/*
 * Builds the numbered shear and bending check positions as PositionItems and finds where each
 * number goes, with a PositionNumberPainter doing the tests and the drawing. ShearPositions and
 * BendingPositions walk the outer members through ForOuterMembers, in the numbering order given in
 * BoxPositions.h, and then the middle walls. ItemList numbers items from 1 in the order they are
 * added. BendingPositions needs the noHaunch marks from FindNoHaunchPoints. PlacePositionNumbers
 * then tries each item's spots in order: SpanNumberSpots for span numbers; for markers and
 * corners, NearPositionSpots, then FartherPositionSpots checked with LeaderIsFree.
 */
#include "draw/BoxPositions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vek {

namespace {

enum class Member { TopSlab, BottomSlab, LeftWall, RightWall };

bool IsSlab(Member m) { return m == Member::TopSlab || m == Member::BottomSlab; }

// The alignment code of a member's numbers; only the left wall's code comes from the layout.
int MemberCode(Member m, const PositionLayout& layout) {
  switch (m) {
    case Member::TopSlab: return 0x10;
    case Member::BottomSlab: return 0x20;
    case Member::LeftWall: return layout.leftWallCode;
    case Member::RightWall: return 0x08;
  }
  return 0;
}

// The label point outside the member from p: above the top slab, below the bottom slab,
// left of the left wall, right of the right wall.
FigurePoint Outside(Member m, FigurePoint p, const PositionLayout& layout) {
  switch (m) {
    case Member::TopSlab: return {p.x, p.y - layout.down * layout.outY};
    case Member::BottomSlab: return {p.x, p.y + layout.down * layout.outY};
    case Member::LeftWall: return {p.x - layout.outX, p.y};
    case Member::RightWall: return {p.x + layout.outX, p.y};
  }
  return p;
}

// The wall axes (indexes of BoxSectionGeometry::wallAxis) bounding each slab span.
struct SlabSpan {
  int leftWall;
  int rightWall;
};
// Row cells - 1 holds the spans of that cell count, left to right; with 3 cells they are (0, 2),
// (2, 3), (3, 1), so middle axes 2 and 3 are shared by neighbouring spans.
const SlabSpan* SlabSpans(int cells) {
  static const SlabSpan kSpans[3][3] = {{{0, 1}}, {{0, 2}, {2, 1}}, {{0, 2}, {2, 3}, {3, 1}}};
  return kSpans[BoundCellCount(cells) - 1];
}

// Every item takes the next number, span numbers included, so the numbers follow the order of the
// calls.
class ItemList {
 public:
  void Marker(FigurePoint label, FigurePoint leaderEnd, FigurePoint position, int alignment) {
    items_.push_back({PositionItem::Marker, label, leaderEnd, position, alignment, number_++});
  }
  void Span(FigurePoint n1, FigurePoint n2) {
    items_.push_back({PositionItem::SpanNumber, n1, n2, {}, 0, number_++});
  }
  void Corner(FigurePoint label, FigurePoint corner, int alignment) {
    items_.push_back({PositionItem::Corner, label, corner, corner, alignment, number_++});
  }
  std::vector<PositionItem> Take() { return std::move(items_); }

 private:
  std::vector<PositionItem> items_;
  int number_ = 1;
};

// Calls member(m, n1, n2, c1, c2, first) for the slab spans and the outer walls in
// numbering order: nodes n1 (left or top) and n2, the cavity points at their ends, and
// whether the member is the first span of its slab (or a wall).
template <typename MemberFn>
void ForOuterMembers(const BoxSectionGeometry& g, int cells, MemberFn member) {
  // Cavity points come eight to a cell. A top-slab span runs from 8s + 0 to 8s + 7 and a
  // bottom-slab span from 8s + 3 to 8s + 4; the left wall uses points 1, 2 of the first cell.
  cells = BoundCellCount(cells);
  const SlabSpan* spans = SlabSpans(cells);
  for (Member slab : {Member::TopSlab, Member::BottomSlab}) {
    const bool top = slab == Member::TopSlab;
    const int y = g.slabAxis[top ? 0 : 1];
    for (int s = 0; s < cells; ++s)
      member(slab, FigurePoint{g.wallAxis[spans[s].leftWall], y}, FigurePoint{g.wallAxis[spans[s].rightWall], y},
             8 * s + (top ? 0 : 3), 8 * s + (top ? 7 : 4), s == 0);
  }
  // The right wall uses points 6 and 5 of the last cell; with 2 cells, last = 8 gives 14 and 13.
  const int last = 8 * (cells - 1);
  member(Member::LeftWall, BoxNodePoint(g, 0), BoxNodePoint(g, 1), 1, 2, true);
  member(Member::RightWall, BoxNodePoint(g, 2), BoxNodePoint(g, 3), last + 6, last + 5, true);
}

}  // namespace

std::vector<PositionItem> ShearPositions(const BoxSectionGeometry& g, int cells, int flags,
                                         const PositionLayout& layout) {
  ItemList items;
  // Only bits 0x0F000000 are tested here; with only set 3 the loops run but add nothing.
  if ((flags & 0x0F000000) == 0) return items.Take();
  const bool set1 = (flags & 0x1000000) != 0;
  const bool set2 = (flags & 0x2000000) != 0;
  const int s = layout.down;
  ForOuterMembers(g, cells, [&](Member m, FigurePoint p1, FigurePoint p2, int, int, bool first) {
    const int code = MemberCode(m, layout);
    auto marker = [&](FigurePoint position) { items.Marker(Outside(m, position, layout), position, position, code); };
    if (set1 && first) marker(p1);
    // Set 2 adds two markers a step outX (outY on walls) inward from each end node, so the numbers
    // run end, inner, inner, end along the member.
    if (set2) {
      if (IsSlab(m)) {
        marker({p1.x + layout.outX, p1.y});
        marker({p2.x - layout.outX, p2.y});
      } else {
        marker({p1.x, p1.y + s * layout.outY});
        marker({p2.x, p2.y - s * layout.outY});
      }
    }
    if (set1) marker(p2);
  });
  // Middle walls exist only from 2 cells. Wall w uses nodes 2w (top) and 2w + 1 (bottom); labels
  // stand shallowX left of the axis.
  for (int wall = 2; wall <= BoundCellCount(cells); ++wall) {
    const FigurePoint top = BoxNodePoint(g, 2 * wall);
    const FigurePoint bottom = BoxNodePoint(g, 2 * wall + 1);
    auto marker = [&](FigurePoint position, int code) {
      items.Marker({position.x - layout.shallowX, position.y}, position, position, code);
    };
    if (set1) marker(top, 0x10);
    if (set2) {
      marker({top.x, top.y + s * layout.outY}, 0x10);
      marker({bottom.x, bottom.y - s * layout.outY}, 0x20);
    }
    if (set1) marker(bottom, 0x20);
  }
  return items.Take();
}

void FindNoHaunchPoints(const BoxSectionGeometry& g, int cells, int noHaunch[kBoxCavityPointCount]) {
  for (int i = 0; i < kBoxCavityPointCount; ++i) noHaunch[i] = 0;
  for (int c = 0; c < BoundCellCount(cells); ++c) {
    for (int k = 0; k < 8; k += 2) {
      const int a = 8 * c + k;
      // A cavity point pair (0, 1), (2, 3), (4, 5) or (6, 7) of a cell that coincides has no
      // haunch, so both are marked; cells beyond the count stay 0.
      if (g.cavity[a] == g.cavity[a + 1]) noHaunch[a] = noHaunch[a + 1] = 1;
    }
  }
}

std::vector<PositionItem> BendingPositions(const BoxSectionGeometry& g, int cells, int flags,
                                           const PositionLayout& layout,
                                           const int noHaunch[kBoxCavityPointCount]) {
  ItemList items;
  if ((flags & 0x0F000000) == 0) return items.Take();
  cells = BoundCellCount(cells);
  const bool set1 = (flags & 0x1000000) != 0;
  const bool set2 = (flags & 0x2000000) != 0;
  const int s = layout.down;

  // Items per member: end 1, the span number, end 2.
  ForOuterMembers(g, cells, [&](Member m, FigurePoint n1, FigurePoint n2, int c1, int c2, bool) {
    const int code = MemberCode(m, layout);
    for (int j = 1; j <= 2; ++j) {
      const int ci = j == 1 ? c1 : c2;
      const FigurePoint cp = g.cavity[ci];
      // h = 0 (no haunch) cancels every shift below, so the position lies where the cavity point
      // projects onto the member axis.
      const int h = noHaunch[ci] ? 0 : 1;
      // Without set 2, a haunched end moves outX or outY towards its end node: left or up at end
      // 1, right or down at end 2. With set 2 it stays level with the cavity point.
      const int q = set2 ? 0 : (j == 1 ? 1 : -1);
      const int depthX = h ? layout.deepX : layout.shallowX;
      const int depthY = h ? layout.deepY : layout.shallowY;
      FigurePoint position, across;  // across: the set-1 leader end, inside the member
      switch (m) {
        case Member::TopSlab:
          position = {cp.x - q * h * layout.outX, g.slabAxis[0]};
          across = {position.x, position.y + s * depthY};
          break;
        case Member::BottomSlab:
          position = {cp.x - q * h * layout.outX, g.slabAxis[1]};
          across = {position.x, position.y - s * depthY};
          break;
        case Member::LeftWall:
          position = {g.wallAxis[0], cp.y - s * q * h * layout.outY};
          across = {position.x + depthX, position.y};
          break;
        case Member::RightWall:
          position = {g.wallAxis[1], cp.y - s * q * h * layout.outY};
          across = {position.x - depthX, position.y};
          break;
      }
      // Set 2 leads to the cavity point, set 1 to a point depthX or depthY inside the member. With
      // neither (set 3 alone) the leader has zero length.
      const FigurePoint leaderEnd = set2 ? cp : set1 ? across : position;
      items.Marker(Outside(m, position, layout), leaderEnd, position, code);
      if (j == 1) items.Span(n1, n2);
    }
  });

  // Middle walls, level with the cavity points of the cell on their left.
  const int v = set2 ? 0 : 1;
  // v and w copy the outer members' rules: the shift up or down only without set 2, and the leader
  // drawn outX into the left cell only with set 1 alone.
  const int w = set1 && !set2 ? 1 : 0;
  for (int wall = 2; wall <= cells; ++wall) {
    const int a = g.wallAxis[wall];
    // Points 6 and 5 of cell wall - 2, the cell left of the wall, fix the heights of the wall's
    // two ends.
    const int ci1 = 8 * (wall - 2) + 6, ci2 = 8 * (wall - 2) + 5;
    const FigurePoint cp1 = g.cavity[ci1], cp2 = g.cavity[ci2];
    const int h1 = noHaunch[ci1] ? 0 : 1, h2 = noHaunch[ci2] ? 0 : 1;
    const FigurePoint top = {a, cp1.y - s * v * h1 * layout.outY};
    // The label is the position itself; the leader runs level into the left cell to the cavity
    // point's x.
    items.Marker(top, {cp1.x - w * h1 * layout.outX, top.y}, top, 0x20);
    items.Span(BoxNodePoint(g, 2 * wall), BoxNodePoint(g, 2 * wall + 1));
    const FigurePoint bottom = {a, cp2.y + s * v * h2 * layout.outY};
    items.Marker(bottom, {cp2.x - w * h2 * layout.outX, bottom.y}, bottom, 0x10);
  }

  if (set2) {
    // The four inner corners, each moved into its haunch where there is one.
    const int last = 8 * (cells - 1);
    // Corner labels stand deepX and deepY inside the wall and slab axes; s turns deepY into the
    // figure's y sense.
    const int lx = g.wallAxis[0] + layout.deepX, rx = g.wallAxis[1] - layout.deepX;
    const int ty = g.slabAxis[0] + s * layout.deepY, by = g.slabAxis[1] - s * layout.deepY;
    struct Corner {
      int point;
      int sx, sy;  // direction into the haunch, sy in downward terms
      FigurePoint label;
    };
    const Corner corners[4] = {{0, -1, 1, {lx, ty}}, {last + 7, 1, 1, {rx, ty}}, {3, -1, -1, {lx, by}},
                               {last + 4, 1, -1, {rx, by}}};
    // With 3 cells (last = 16) the corners use cavity points 0, 23, 3 and 20. cornerAlignment
    // follows the same order.
    for (int k = 0; k < 4; ++k) {
      FigurePoint p = g.cavity[corners[k].point];
      if (!noHaunch[corners[k].point])
        p = {p.x + corners[k].sx * layout.shallowX, p.y + s * corners[k].sy * layout.shallowY};
      items.Corner(corners[k].label, p, layout.cornerAlignment[k]);
    }
  }
  return items.Take();
}

std::vector<PositionSpot> FartherPositionSpots(FigurePoint label, FigurePoint leaderEnd, int step, int rings,
                                               int down, const int codes[4]) {
  std::vector<PositionSpot> spots;
  // A non-positive step or ring count gives no spots.
  if (step <= 0 || rings <= 0) return spots;
  // Directions in upward terms, ordered by how far they point away from the leader's end.
  struct Direction {
    int dx, dy;
    double away;
  };
  // The vector from the leader's end to the label, with y turned upward by -down, so away is
  // measured in upward terms whatever the axes.
  const double ax = label.x - leaderEnd.x, ay = -down * (label.y - leaderEnd.y);
  std::vector<Direction> directions;
  // Initial order: top row left to right, then left and right, then bottom row. stable_sort keeps
  // this order among equal away values. Away divides by the direction's length, so a diagonal
  // scores 7.07 where its axis direction scores 10.
  for (int dy = 1; dy >= -1; --dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx != 0 || dy != 0)
        directions.push_back({dx, dy, (dx * ax + dy * ay) / std::sqrt(static_cast<double>(dx * dx + dy * dy))});
  std::stable_sort(directions.begin(), directions.end(),
                   [](const Direction& a, const Direction& b) { return a.away > b.away; });
  // The directions that lead away from the leader's end, ring by ring, before the others:
  // a number on the far side of its own member reads as another's.
  for (bool away : {true, false})
    for (int ring = 1; ring <= rings; ++ring)
      for (const Direction& d : directions) {
        // A label at (10, 0) with its leader end at (0, 0) gives away 10 for right and 7.07 for
        // up-right and down-right. Only these three come first, ring 1 to 6: 18 spots. Up and down
        // (away 0) wait for the second pass.
        if ((d.away > 0) != away) continue;
        const int alignment =
            (d.dx < 0 ? codes[0] : d.dx > 0 ? codes[1] : 0) | (d.dy > 0 ? codes[2] : d.dy < 0 ? codes[3] : 0);
        // down turns the upward dy back into the figure's y.
        spots.push_back({label.x + d.dx * ring * step, label.y - down * d.dy * ring * step, alignment});
      }
  return spots;
}

bool LeaderIsFree(const std::vector<FigureSegment>& leaders, FigurePoint from, FigurePoint to) {
  // Each stored leader is tested with the tolerance 1.5 passed to SegmentMeetsSegment.
  for (const FigureSegment& l : leaders)
    if (SegmentMeetsSegment(from.x, from.y, to.x, to.y, l.from.x, l.from.y, l.to.x, l.to.y, 1.5)) return false;
  return true;
}

std::vector<NearPositionSpot> NearPositionSpots(const PositionItem& item, int step, int down, const int codes[4]) {
  const FigurePoint l = item.label, e = item.leaderEnd;
  const int alignment = item.alignment;
  const int above = codes[2], below = codes[3];
  const double dx = l.x - e.x, dy = l.y - e.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  // One step along the leader, pointing from its end through the label and on beyond it. Label
  // (10, 0), end (0, 0), step 4 give (4, 0).
  const int ax = length > 0 ? static_cast<int>(std::lround(dx / length * step)) : 0;
  const int ay = length > 0 ? static_cast<int>(std::lround(dy / length * step)) : 0;
  // A step further to the side the number stands on: up for a number above its point.
  const int side = (alignment & 0xF0) == above ? -down * step : (alignment & 0xF0) == below ? down * step : 0;
  // The other side of the leader: below a number set above it, and the reverse.
  const int flipped = (alignment & 0xF0) == above   ? (alignment & 0x0F) | below
                      : (alignment & 0xF0) == below ? (alignment & 0x0F) | above
                                                    : alignment;
  // The alignment that puts the number beyond the leader's end, away from the label point,
  // and beside the leader's line there.
  int beyond = 0, besides = 0, otherSide = 0;
  if (length > 0) {
    // A leader at 45 degrees counts as level.
    const bool level = std::fabs(dx) >= std::fabs(dy);
    if (level) {
      beyond = dx > 0 ? codes[0] : codes[1];
      besides = above, otherSide = below;
    } else {
      // A label above its end in upward terms puts the number below the end, away from the label.
      beyond = -down * dy > 0 ? below : above;
      besides = codes[0], otherSide = codes[1];
    }
  }
  std::vector<NearPositionSpot> spots;
  auto add = [&](int x, int y, int a, bool end) {
    // Spots at the label point, and the three at the leader's end, draw no extra leader: the
    // existing leader already reaches them.
    spots.push_back({{x, y, a}, !end && (x != l.x || y != l.y)});
  };
  add(l.x, l.y, alignment, false);
  add(l.x, l.y + side, alignment, false);
  add(l.x + ax, l.y + ay, alignment, false);
  add(l.x + 2 * ax, l.y + 2 * ay, alignment, false);
  add(l.x + ax, l.y + ay + side, alignment, false);
  add(l.x, l.y, flipped, false);
  add(l.x + ax, l.y + ay, flipped, false);
  // A zero-length leader gets only the seven spots at or beside its label point.
  if (beyond != 0) {
    add(e.x, e.y, beyond, true);
    add(e.x, e.y, beyond | besides, true);
    add(e.x, e.y, beyond | otherSide, true);
  }
  return spots;
}

std::vector<PositionSpot> SpanNumberSpots(const PositionItem& item, FigurePoint centre, int step, int down,
                                          const int codes[4]) {
  const FigurePoint a = item.label, b = item.leaderEnd;
  // Integer halves, truncated.
  const int mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
  std::vector<PositionSpot> spots{{mx, my, 0}};
  if (a.y == b.y) {
    const bool inBelow = (centre.y - my) * down > 0;  // the box lies below a top slab
    // The spot into the box comes first, with the below code when the box lies below.
    spots.push_back({mx, inBelow ? my + down * step : my - down * step, inBelow ? codes[3] : codes[2]});
    spots.push_back({mx, inBelow ? my - down * step : my + down * step, inBelow ? codes[2] : codes[3]});
  } else {
    // A span that is not level is a wall. The box centre left of the midpoint puts the first side
    // spot a step left, aligned with codes[0].
    const bool inLeft = centre.x < mx;
    spots.push_back({inLeft ? mx - step : mx + step, my, inLeft ? codes[0] : codes[1]});
    spots.push_back({inLeft ? mx + step : mx - step, my, inLeft ? codes[1] : codes[0]});
  }
  return spots;
}

void PlacePositionNumbers(const std::vector<PositionItem>& items, FigurePoint centre, int step, int down,
                          const int codes[4], PositionNumberPainter& painter) {
  constexpr int kRings = 6;  // further spots up to six steps out
  std::vector<FigureSegment> leaders;  // every leader, so a leader drawn on crosses none
  for (const PositionItem& item : items)
    if (item.kind != PositionItem::SpanNumber) leaders.push_back({item.label, item.leaderEnd});
  auto leader = [&](FigurePoint from, FigurePoint to) {
    painter.DrawLeader(from, to);
    // Leaders drawn on join the list, so later far spots are tested against them too.
    leaders.push_back({from, to});
  };
  for (const PositionItem& item : items) {
    const std::string number = std::to_string(item.number);
    if (item.kind == PositionItem::SpanNumber) {
      const std::vector<PositionSpot> spots = SpanNumberSpots(item, centre, step, down, codes);
      // Span numbers get no leader; the painter picks among the three spots, room first.
      painter.DrawNumber(spots.data(), static_cast<int>(spots.size()), number, true);
      continue;
    }
    const FigurePoint l = item.label;
    const std::vector<NearPositionSpot> near = NearPositionSpots(item, step, down, codes);
    bool placed = false;
    for (const NearPositionSpot& s : near) {
      const FigurePoint to{s.spot.x, s.spot.y};
      // Near spots are not tested against other leaders, only for room and for a run-on leader
      // clear of numbers.
      if (!painter.HasRoom(s.spot, number) || (s.leadsOn && !painter.LeaderClearOfNumbers(l, to))) continue;
      if (s.leadsOn) leader(l, to);
      painter.DrawNumber(&s.spot, 1, number, false);
      placed = true;
      break;
    }
    if (placed) continue;
    for (const PositionSpot& f : FartherPositionSpots(l, item.leaderEnd, step, kRings, down, codes)) {
      const FigurePoint to{f.x, f.y};
      // Far spots always draw a leader on, so they must also cross no leader.
      if (!painter.HasRoom(f, number) || !LeaderIsFree(leaders, l, to) || !painter.LeaderClearOfNumbers(l, to))
        continue;
      leader(l, to);
      painter.DrawNumber(&f, 1, number, false);
      placed = true;
      break;
    }
    if (placed) continue;
    std::vector<PositionSpot> spots;
    for (const NearPositionSpot& s : near) spots.push_back(s.spot);
    // The last resort offers every near spot without room. taken indexes both spots and near,
    // which hold at least seven entries.
    const int taken = painter.DrawNumber(spots.data(), static_cast<int>(spots.size()), number, false);
    // The leader runs on only when the spot the painter took needs one.
    if (near[static_cast<std::size_t>(taken)].leadsOn) leader(l, {spots[taken].x, spots[taken].y});
  }
}

}  // namespace vek
