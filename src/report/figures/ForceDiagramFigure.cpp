#include "report/figures/ForceDiagramFigure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/design/DesignForces.h"
#include "model/CheckMethod.h"
#include "model/ModelQueries.h"
#include "model/SectionGeometry.h"
#include "model/Tolerance.h"
#include "report/figures/FigureCommon.h"

namespace vek {

namespace {

int PointCount(const MemberPointsRecord& p) { return std::clamp(p.Count, 0, kMemberPointMax); }

// Start node, end node, sign of positive moments (+1: toward smaller y on slabs, larger x on
// walls) and text alignment of each member.
struct MemberBase {
  int start, end, sign, alignment;
};
constexpr MemberBase kMembers[kMemberGroupCount] = {
    {0, 2, +1, 8}, {1, 3, -1, 4}, {1, 0, +1, 4}, {3, 2, -1, 8}, {5, 4, +1, 4}, {7, 6, +1, 4},
};

// Draws one member's diagram.  Works in (u along the member, v across it): on slabs u = x and
// v = y, on walls u = y and v = x; an ordinate of value v lies at axis - sign x k x v on slabs
// and at axis + sign x k x v on walls.
// A value label waiting for its place: drawn once every member's diagram is there.
struct LabelRequest {
  std::string text;
  int u, v;  // anchor: along the member and across it (the text runs across the member)
  bool slab;
  int alignment;
};

// Draws every label at its anchor, or where something drawn lies there (the member axis or a
// wall axis through a value at a joint, another member's value at the same joint) at the
// nearest clear place along its member (30 units a step, onward before back); where none is
// clear, at the nearest place clear without that room, else clear of every other value.  A
// place is clear when the label keeps kClearance from every line and value: its glyphs fill
// its box, and a line along the box's edge reads as part of the number (a minus sign lost in
// a wall's line).
void PlaceLabels(CDxfWriter& w, const std::vector<LabelRequest>& requests) {
  constexpr int kStep = 30, kSteps = 5, kClearance = 5;
  for (const LabelRequest& r : requests) {
    std::vector<CDxfWriter::TextSpot> spots;
    for (int j = 0; j <= kSteps; ++j)
      for (int side : {+1, -1}) {
        if (j == 0 && side < 0) continue;
        const int u = r.u + side * j * kStep;
        spots.push_back(r.slab ? CDxfWriter::TextSpot{u, r.v, r.alignment, 1} : CDxfWriter::TextSpot{r.v, u, r.alignment, 0});
      }
    w.TextAtClearSpot(spots.data(), static_cast<int>(spots.size()), r.text, nullptr, kClearance);
  }
}

class MemberDiagram {
 public:
  MemberDiagram(CDxfWriter& w, const CBoxFigureDxf& fig, const DimBoxRecord& dims, int member, int kind, double k,
                std::vector<LabelRequest>& requests)
      : w_(w), fig_(fig), dims_(dims), member_(member), kind_(kind), k_(k), requests_(requests) {
    const MemberBase& b = kMembers[member];
    slab_ = member <= 1;
    const DxfPoint s = fig.GetNodePoint(b.start), e = fig.GetNodePoint(b.end);
    us_ = slab_ ? s.x : s.y;
    ue_ = slab_ ? e.x : e.y;
    axis_ = slab_ ? s.y : s.x;
    sign_ = kind == kForceShear ? -b.sign : b.sign;
    alignment_ = b.alignment;
    unit_ = fig.GetScale() * 1000;
    cells_ = fig.GetCellCount();
  }

  int U(double position) const { return us_ + TruncUnits(unit_ * position); }
  int V(double value) const { return slab_ ? axis_ - sign_ * TruncUnits(k_ * value) : axis_ + sign_ * TruncUnits(k_ * value); }
  DxfPoint P(int u, int v) const { return slab_ ? DxfPoint{u, v} : DxfPoint{v, u}; }
  void Ordinate(int u, int v) { w_.LinePoints(P(u, axis_), P(u, v)); }
  // A value label at (u + shift, v) with the member's alignment.  A label that would cover
  // one already placed on this member (values at a middle wall, a check position and a pile
  // a few centimetres apart) moves along the member to the nearest place where it covers
  // none, onward before back; its ordinate stays where it is.
  void Label(int u, int v, double value, int shift = 0) {
    const std::string text = FormatValue("%4.2f", value);
    // Along the text (v): 15 units beyond the anchor on the alignment's side; across it (u):
    // one character height centred on the anchor.
    const int length = CDxfWriter::TextWidth(text) * kChar;
    const int v0 = alignment_ == 8 ? v + kFar : v - kFar - length;
    const LabelBox box{u + shift, v0, v0 + length};
    const int placed = FreePlace(box);
    labels_.push_back({placed, box.v0, box.v1});
    requests_.push_back({text, placed, v, slab_, alignment_});
  }
  // The anchor of an end value: moments at the axis when positive, shear at the ordinate end.
  int EndAnchor(double value, int v) const {
    const bool positive = value > 0;
    return (kind_ == kForceMoment) == positive ? axis_ : v;
  }

  void Draw(const MemberPointsRecord& pts, const double* values, const double* checks, int checkCount) {
    const int n = PointCount(pts);
    if (n < 1) return;
    const bool outer = member_ <= 3;
    const double* x = pts.Position;
    auto uAt = [&](int i) { return i == n - 1 ? ue_ : U(x[i]); };
    // Middle-wall positions along a slab.
    double wallPos[2] = {ExistingAxisSpan(dims_, cells_, 0),
                         ExistingAxisSpan(dims_, cells_, 0) + ExistingAxisSpan(dims_, cells_, 1)};
    int nextWall = 0;
    const int walls = slab_ ? cells_ - 1 : 0;

    int prevU = us_, prevV = V(values[0]);
    w_.LinePoints(P(us_, axis_), P(us_, prevV));
    // End values on every member, the middle walls' too (their moments at the slabs are what
    // the slabs' values at the wall differ by).
    Label(us_, EndAnchor(values[0], prevV), values[0]);
    for (int i = 1; i < n; ++i) {
      int u = uAt(i);
      const int v = V(values[i]);
      const bool doublePoint = CompareTol(x[i], x[i - 1]) == 0;
      if (nextWall < walls && CompareTol(x[i], wallPos[nextWall]) == 0) {
        u = fig_.GetAxisX(2 + nextWall);
        Ordinate(u, v);
        if (doublePoint) {
          // The slab's values on both sides of the middle wall: they differ by what the wall
          // takes, and a checker needs both (one value when they print alike), the left
          // one left of the wall, the right one right of it.
          const double a = values[i], b = values[i - 1];
          const std::string ta = FormatValue("%4.2f", a), tb = FormatValue("%4.2f", b);
          if (ta == tb) {
            Label(u, EndAnchor(a, v), a);
          } else {
            Label(u, EndAnchor(b, V(b)), b, -kBesideWall);
            Label(u, EndAnchor(a, v), a, kBesideWall);
          }
          ++nextWall;
        }
      } else if (kind_ == kForceShear && GetShearCheckKind() > 1 && doublePoint) {
        if (IsListedPosition(x[i], checks, checkCount)) Ordinate(u, v);
        const double shown = LargerMagnitude(values[i], values[i - 1]);
        const bool positive = shown > 0;
        const int anchor = member_ >= 4 ? (positive ? axis_ : V(shown)) : (positive ? V(shown) : axis_);
        Label(u, anchor, shown);
      }
      w_.LinePoints(P(prevU, prevV), P(u, v));
      prevU = u, prevV = v;
    }
    Ordinate(prevU, prevV);
    Label(prevU, EndAnchor(values[n - 1], prevV), values[n - 1]);
    if (kind_ == kForceMoment && outer) DrawExtremes(pts, values, wallPos);
  }

 private:
  static constexpr int kChar = static_cast<int>(CDxfWriter::kCharSize);
  static constexpr int kFar = static_cast<int>(CDxfWriter::kFarOffset);
  static constexpr int kLabelGap = 5;  // free space between neighbouring labels
  // The middle of a value beside a middle wall: half a character and more than a gap off the
  // wall's axis, so the wall's line keeps clear of the value (PlaceLabels).
  static constexpr int kBesideWall = (kChar + 1) / 2 + kLabelGap + 1;

  struct LabelBox {
    int u, v0, v1;  // centre across the text, extent along it
  };

  bool Covers(const LabelBox& a, int u, const LabelBox& b) const {
    return std::abs(u - b.u) < kChar + kLabelGap && a.v0 < b.v1 + kLabelGap && b.v0 < a.v1 + kLabelGap;
  }
  bool IsFree(const LabelBox& box, int u) const {
    for (const LabelBox& other : labels_)
      if (Covers(box, u, other)) return false;
    return true;
  }
  // The position across the text nearest to box.u where the label covers no placed label:
  // box.u itself or just beside a placed one; box.u when none is free.
  int FreePlace(const LabelBox& box) const {
    if (IsFree(box, box.u)) return box.u;
    int best = box.u;
    long bestShift = -1;
    for (const LabelBox& other : labels_) {
      for (int side : {+1, -1}) {
        const int u = other.u + side * (kChar + kLabelGap);
        const long shift = std::labs(static_cast<long>(u) - box.u);
        const bool better = bestShift < 0 || shift < bestShift || (shift == bestShift && u > best);
        if (better && IsFree(box, u)) best = u, bestShift = shift;
      }
    }
    return best;
  }

  // The point ranges of the spans of the member (slabs: one per cell, split at the middle
  // walls' double points; walls: the whole wall).
  int SpanRanges(const MemberPointsRecord& pts, const double wallPos[2], int first[3], int last[3]) const {
    const int n = PointCount(pts);
    if (!slab_) {
      first[0] = 0, last[0] = n - 1;
      return 1;
    }
    int spans = 0, start = 0, wall = 0;
    for (int i = 1; i < n && wall < cells_ - 1; ++i) {
      if (CompareTol(pts.Position[i], wallPos[wall]) == 0 && CompareTol(pts.Position[i - 1], wallPos[wall]) == 0) {
        first[spans] = start, last[spans++] = i - 1;
        start = i;
        ++wall;
      }
    }
    first[spans] = start, last[spans++] = n - 1;
    return spans;
  }

  void DrawExtremes(const MemberPointsRecord& pts, const double* values, const double wallPos[2]) {
    int first[3], last[3];
    const int spans = SpanRanges(pts, wallPos, first, last);
    const double end = slab_ ? ExistingTotalSpan(dims_, cells_) : dims_.AxisSpan[3];
    bool lastAtEnd = false;  // the previous label stood at an ordinate end
    for (int s = 0; s < spans; ++s) {
      int iMin = -1, iMax = -1;
      FindLocalMinimum(pts.Position, values, first[s], last[s], iMin);
      FindLocalMaximum(pts.Position, values, first[s], last[s], iMax);
      int chosen[2] = {-1, -1};
      if (iMin >= 0 && iMin == iMax) {
        chosen[0] = iMin;
      } else if (iMin < 0 || iMax < 0) {
        chosen[0] = iMin < 0 ? iMax : iMin;
      } else if (values[iMin] * values[iMax] < 0) {
        chosen[0] = iMin, chosen[1] = iMax;
      } else {
        chosen[0] = std::fabs(values[iMin]) > std::fabs(values[iMax]) ? iMin : iMax;
      }
      for (int i : chosen) {
        if (i < 0) continue;
        const double x = pts.Position[i];
        if (!IsNonZero(x) || CompareTol(x, end) == 0) continue;
        if (slab_ && ((cells_ >= 2 && CompareTol(x, wallPos[0]) == 0) || (cells_ == 3 && CompareTol(x, wallPos[1]) == 0)))
          continue;
        const int u = U(x), v = V(values[i]);
        Ordinate(u, v);
        if (values[i] > 0) {
          Label(u, axis_, values[i], lastAtEnd ? 40 : 0);
          lastAtEnd = false;
        } else {
          Label(u, v, values[i]);
          lastAtEnd = true;
        }
      }
    }
  }

  CDxfWriter& w_;
  const CBoxFigureDxf& fig_;
  const DimBoxRecord& dims_;
  int member_, kind_;
  double k_;
  bool slab_ = true;
  int us_ = 0, ue_ = 0, axis_ = 0, sign_ = 1, alignment_ = 4, cells_ = 1;
  double unit_ = 0;
  std::vector<LabelBox> labels_;
  std::vector<LabelRequest>& requests_;
};

}  // namespace

bool WriteForceDiagramDxf(std::string_view folder, std::string_view fileName, const DimBoxRecord& dims,
                          const MemberPointsRecord* points, const ForceTable& table, int kind) {
  const std::string path = FigurePath(folder, fileName);
  if (!HasFigureBox(dims) || points == nullptr) return false;
  const int cells = GetCellCount();
  FigureFrame frame;
  if (!FitForceFrame(dims, cells, frame)) return false;
  CDxfWriter writer;
  BeginFigure(writer, kFigureAreaHeight);
  double d[kDimCount];
  ExistingCellDims(dims, cells, d);
  CBoxFigureDxf figure;
  figure.SetUp(frame.left, frame.top, frame.right, frame.bottom, cells, frame.scale, d, kFigureAreaHeight);
  figure.Draw(writer, 0x20);

  const double(*values)[kMemberPointMax] = kind == kForceShear ? table.Shear : table.Moment;
  const double largest = MaxAbsMemberValue(values, points);
  const int margin = std::min(frame.left, frame.top);
  const double k = largest > 0 ? margin / (3 * largest) : 0;
  if (k > 0 && std::isfinite(k)) {
    double positions[20] = {};
    if (kind == kForceShear) {
      if (cndC.swShearPos[ShearAt2d])
        TwoDPositions(positions);
      else if (cndC.swShearPos[ShearAtHalfH])
        HalfHeightPositions(positions);
      else if (cndC.swShearPos[ShearArbitrary])
        std::copy(cndC.ShearPos, cndC.ShearPos + 20, positions);
    }
    std::vector<LabelRequest> labels;
    for (int m = 0; m < cells + 3; ++m) {
      double checks[6] = {};
      const int count = kind == kForceShear ? GetMemberShearPositions(positions, m, dims, cells, checks) : 0;
      MemberDiagram diagram(writer, figure, dims, m, kind, k, labels);
      diagram.Draw(points[m], values[m], checks, count);
    }
    PlaceLabels(writer, labels);
  }
  return writer.Save(path);
}

}  // namespace vek
