/*
 * Turns an equation body into a tree of nodes, then sets that tree into a box of drawing items.
 * Parser walks the body once with one shared position and recurses for each bracketed construct,
 * each level stopping at its own closer string. It also counts the nodes and text bytes it makes,
 * and stops parsing at either limit. Typesetter sets every row left to right, appending each
 * node's box at the running width, with y measured downward from a shared baseline. LayoutEquation
 * runs the two in that order and passes on whether the parse was cut.
 */
#include "viewer/core/Equation.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Encoding.h"

namespace vek::view {
namespace {

// Once this depth is reached, scripts, "@" constructs and "{" are no longer recognised and their
// bytes are added as plain text.
constexpr int kMaxDepth = 24;  // deeper nesting is set as text

struct Node;
using Row = std::vector<std::unique_ptr<Node>>;

enum class NodeKind { Text, Frac, Sqrt, Paren, Brace, Int, Group };

struct Node {
  NodeKind kind = NodeKind::Text;
  std::string text;
  Row a, b, c;    // Frac: a over b; Sqrt/Paren/Brace/Group: a; Int: a upper, b lower, c integrand
  Row sub, sup;   // scripts attached to the node
  bool hasSub = false, hasSup = false;
  // Paren/Brace: which of the two delimiters are drawn.  A formula too long for one line
  // opens its brace on one equation line and closes it on the next, so each line holds
  // only one side.
  bool left = true, right = true;
};

class Parser {
 public:
  explicit Parser(std::string_view s) : s_(s) {}

  // Parses until the end, or until `closer` ("}" or "@)" or "@}") at this level.  `closed`
  // tells whether the closer was met (false: the row ran to the end of the body).
  Row ParseRow(std::string_view closer, int depth, bool* closed = nullptr) {
    Row row;
    if (closed) *closed = false;
    while (pos_ < s_.size()) {
      // The top-level row has an empty closer, so it never matches here and runs to the end of the
      // body.
      if (!closer.empty() && s_.substr(pos_, closer.size()) == closer) {
        pos_ += closer.size();
        if (closed) *closed = true;
        return row;
      }
      // Every enclosing ParseRow meets the same test on its next step, so the whole parse unwinds
      // with what it has so far.
      if (nodes_ >= kMaxEquationNodes || text_ >= kMaxEquationText) {  // the rest of the body is not set
        cut_ = true;
        return row;
      }
      // A closing delimiter without its opener on this line closes what stands before it.
      if ((At(pos_, "@}") || At(pos_, "@)")) && closer != "}") {
        auto n = NewNode();
        n->kind = s_[pos_ + 1] == ')' ? NodeKind::Paren : NodeKind::Brace;
        n->left = false;
        n->a = std::move(row);
        // The moved-from row is cleared so it is known to be empty before it receives the new
        // node.
        row.clear();
        row.push_back(std::move(n));
        pos_ += 2;
        continue;
      }
      const unsigned char c = static_cast<unsigned char>(s_[pos_]);
      if (IsLeadByte(c)) {
        // A lead byte is taken together with its trail byte, so the trail byte is never read as
        // markup.
        AddText(row, s_.substr(pos_, 2));
        pos_ += 2;
        continue;
      }
      if (depth < kMaxDepth) {
        // A script needs "{" straight after "_" or "^"; a bare "_x" is set as text.
        if ((c == '_' || c == '^') && At(pos_ + 1, "{")) {
          pos_ += 2;
          Row script = ParseRow("}", depth + 1);
          // Adjacent texts are merged, so in "xy_{2}" the subscript attaches to the whole "xy". A
          // script with nothing before it gets an empty text node as its base.
          if (row.empty()) row.push_back(NewNode());
          Node& base = *row.back();
          if (c == '_') {
            base.sub = std::move(script);
            base.hasSub = true;
          } else {
            base.sup = std::move(script);
            base.hasSup = true;
          }
          continue;
        }
        if (c == '@') {
          if (At(pos_, "@frac{")) {
            pos_ += 6;
            auto n = NewNode();
            n->kind = NodeKind::Frac;
            n->a = ParseRow("}", depth + 1);
            // "@frac{a}" with no second brace gets an empty denominator.
            if (At(pos_, "{")) {
              ++pos_;
              n->b = ParseRow("}", depth + 1);
            }
            row.push_back(std::move(n));
            continue;
          }
          if (At(pos_, "@sqrt{")) {
            pos_ += 6;
            auto n = NewNode();
            n->kind = NodeKind::Sqrt;
            n->a = ParseRow("}", depth + 1);
            row.push_back(std::move(n));
            continue;
          }
          if (At(pos_, "@int{")) {
            pos_ += 5;
            auto n = NewNode();
            n->kind = NodeKind::Int;
            // The upper limit runs to ";" and the lower limit to "}". Only "{" is special inside
            // them, so a "}" before the ";" is kept as text.
            n->a = ParseRow(";", depth + 1);
            n->b = ParseRow("}", depth + 1);
            if (At(pos_, "{")) {
              ++pos_;
              n->c = ParseRow("}", depth + 1);
            }
            row.push_back(std::move(n));
            continue;
          }
          if (At(pos_, "@(") || At(pos_, "@{")) {
            const bool paren = s_[pos_ + 1] == '(';
            pos_ += 2;
            auto n = NewNode();
            n->kind = paren ? NodeKind::Paren : NodeKind::Brace;
            bool closed = false;
            n->a = ParseRow(paren ? "@)" : "@}", depth + 1, &closed);
            // closed is false when the row ran to the end of the body, so the right delimiter is
            // not drawn.
            n->right = closed;  // left open when it closes on a later line
            row.push_back(std::move(n));
            continue;
          }
        }
        // A plain brace only groups its contents, for example as the base of a script; nothing is
        // drawn for it.
        if (c == '{') {
          ++pos_;
          auto n = NewNode();
          n->kind = NodeKind::Group;
          n->a = ParseRow("}", depth + 1);
          row.push_back(std::move(n));
          continue;
        }
      }
      AddText(row, s_.substr(pos_, 1));
      ++pos_;
    }
    return row;
  }

  // True when the body was not parsed to its end (kMaxEquationNodes).
  bool Cut() const { return cut_; }

 private:
  // p is clamped, so a position past the end compares an empty view and fails for any non-empty
  // what.
  bool At(std::size_t p, std::string_view what) const { return s_.substr(std::min(p, s_.size()), what.size()) == what; }

  std::unique_ptr<Node> NewNode() {
    ++nodes_;
    return std::make_unique<Node>();
  }

  // Bytes are counted even when merged. A scripted node or an empty node is never extended, so
  // text after "x_{1}" starts a new node and the script stays on its own base.
  void AddText(Row& row, std::string_view t) {
    text_ += t.size();
    if (!row.empty() && row.back()->kind == NodeKind::Text && !row.back()->hasSub &&
        !row.back()->hasSup && !row.back()->text.empty()) {
      row.back()->text += t;
      return;
    }
    auto n = NewNode();
    n->text = std::string(t);
    row.push_back(std::move(n));
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  std::size_t nodes_ = 0;  // parts made
  std::size_t text_ = 0;   // bytes of text set
  bool cut_ = false;
};

FontSpec Scaled(const FontSpec& f, double k) {
  FontSpec g = f;
  // Sizes never go below 4, so deeply nested scripts and limits stop shrinking.
  g.size = std::max(4.0, f.size * k);
  return g;
}

class Typesetter {
 public:
  explicit Typesetter(const TextMetrics& m) : m_(m) {}

  // The row starts with the font's ascent and descent, so an empty row still has a line's height
  // but zero width.
  EquationBox SetRow(const Row& row, const FontSpec& f) {
    EquationBox box;
    box.ascent = m_.Ascent(f);
    box.descent = m_.Descent(f);
    for (const auto& n : row) {
      EquationBox part = SetNode(*n, f);
      Append(box, part);
    }
    return box;
  }

 private:
  static void Append(EquationBox& box, const EquationBox& part) {
    // Each part's items are shifted right by the width so far; all parts share the baseline.
    PlaceItems(part.items, box.width, 0, box.items);
    box.width += part.width;
    box.ascent = std::max(box.ascent, part.ascent);
    box.descent = std::max(box.descent, part.descent);
  }

  EquationBox SetNode(const Node& n, const FontSpec& f) {
    EquationBox box = SetBody(n, f);
    if (!n.hasSub && !n.hasSup) return box;
    const FontSpec sf = Scaled(f, 0.7);
    EquationBox sub, sup;
    double w = 0;
    if (n.hasSup) {
      sup = SetRow(n.sup, sf);
      // Example: size 10, base ascent 8, script ascent 5 gives shift = max(8 − 3, 3.5) = 5,
      // raising the script's baseline 5 units. Both scripts start at the base's right edge, and
      // the node grows by the wider of the two.
      const double shift = std::max(box.ascent - sup.ascent * 0.6, f.size * 0.35);
      PlaceItems(sup.items, box.width, -shift, box.items);
      box.ascent = std::max(box.ascent, shift + sup.ascent);
      w = sup.width;
    }
    if (n.hasSub) {
      sub = SetRow(n.sub, sf);
      // The subscript drops by at least the base's descent, and by at least 0.2 of the size.
      const double shift = std::max(box.descent, f.size * 0.2);
      PlaceItems(sub.items, box.width, shift, box.items);
      box.descent = std::max(box.descent, shift + sub.descent);
      w = std::max(w, sub.width);
    }
    box.width += w;
    return box;
  }

  EquationBox SetBody(const Node& n, const FontSpec& f) {
    // Stroke width scales with the size, with a floor of 0.4.
    const double lw = std::max(0.4, f.size * 0.05);
    switch (n.kind) {
      case NodeKind::Text: {
        EquationBox box;
        box.ascent = m_.Ascent(f);
        box.descent = m_.Descent(f);
        box.width = m_.Width(f, n.text);
        // An empty text, such as a script's empty base, draws nothing but keeps the font's height.
        if (!n.text.empty()) {
          DrawItem t;
          t.kind = ItemKind::Text;
          t.font = f;
          t.text = n.text;
          t.grid = false;
          t.w = box.width;
          box.items.push_back(std::move(t));
        }
        return box;
      }
      case NodeKind::Group:
        return SetRow(n.a, f);
      case NodeKind::Frac: {
        const FontSpec inner = Scaled(f, 0.9);
        EquationBox num = SetRow(n.a, inner);
        EquationBox den = SetRow(n.b, inner);
        // Example at size 10: the parts are set at size 9, axis 3, gap 1.5 and pad 1.5. The
        // numerator's descent ends 4.5 above the baseline, the denominator's ascent begins 1.5
        // below the bar, and the bar runs from 0.75 to width − 0.75.
        const double axis = f.size * 0.3;  // bar height above the baseline
        const double gap = f.size * 0.15;
        const double pad = f.size * 0.15;
        EquationBox box;
        box.width = std::max(num.width, den.width) + 2 * pad;
        PlaceItems(num.items, (box.width - num.width) / 2, -(axis + gap + num.descent), box.items);
        PlaceItems(den.items, (box.width - den.width) / 2, -axis + gap + den.ascent, box.items);
        box.items.push_back(LineItem(pad * 0.5, -axis, box.width - pad * 0.5, -axis, lw));
        box.ascent = axis + gap + num.descent + num.ascent;
        // Descent is clamped at 0 for a denominator that stays above the baseline.
        box.descent = std::max(0.0, -axis + gap + den.ascent + den.descent);
        return box;
      }
      case NodeKind::Sqrt: {
        EquationBox rad = SetRow(n.a, f);
        const double gap = f.size * 0.12;
        const double sign = f.size * 0.6;
        const double top = -(rad.ascent + gap);
        const double bottom = rad.descent;
        EquationBox box;
        DrawItem p;
        p.kind = ItemKind::Polyline;
        p.lineWidth = lw;
        // The five points are a short tick, a dip to the radicand's bottom, a rise to gap above
        // its top, and the overbar across it.
        p.points = {{0, (top + bottom) * 0.55}, {sign * 0.3, (top + bottom) * 0.45},
                    {sign * 0.55, bottom}, {sign, top}, {sign + rad.width + gap, top}};
        box.items.push_back(std::move(p));
        PlaceItems(rad.items, sign + gap * 0.5, 0, box.items);
        box.width = sign + rad.width + gap * 1.5;
        box.ascent = rad.ascent + gap + lw;
        box.descent = rad.descent;
        return box;
      }
      case NodeKind::Paren:
      case NodeKind::Brace: {
        EquationBox in = SetRow(n.a, f);
        const double top = -in.ascent - f.size * 0.05;
        const double bottom = in.descent + f.size * 0.05;
        const double fw = f.size * 0.4;
        EquationBox box;
        const double lead = n.left ? fw : 0.0;
        // Each drawn side takes 0.4 of the size. The contents shift right only when the left side
        // is drawn.
        box.width = in.width + (n.left ? fw : 0.0) + (n.right ? fw : 0.0);
        box.ascent = -top;
        box.descent = bottom;
        for (int side = 0; side < 2; ++side) {
          if (!(side == 0 ? n.left : n.right)) continue;
          const double x0 = side == 0 ? fw * 0.8 : box.width - fw * 0.8;
          // Each delimiter sits 0.8 × fw in from its edge of the box. Paren sides are 17-point
          // half-sines bulging 0.5 × fw; brace sides point out 2 × a at their middle.
          const double dir = side == 0 ? -1 : 1;  // direction of the bulge
          DrawItem p;
          p.kind = ItemKind::Polyline;
          p.lineWidth = lw;
          const double h = bottom - top;
          if (n.kind == NodeKind::Paren) {
            for (int k = 0; k <= 16; ++k) {
              const double t = k / 16.0;
              p.points.push_back({x0 + dir * fw * 0.5 * std::sin(t * M_PI), top + h * t});
            }
          } else {
            const double mid = top + h / 2;
            const double a = fw * 0.25;
            p.points = {{x0, top},        {x0 + dir * a, top + h * 0.05}, {x0 + dir * a, mid - h * 0.05},
                        {x0 + dir * 2 * a, mid}, {x0 + dir * a, mid + h * 0.05}, {x0 + dir * a, bottom - h * 0.05},
                        {x0, bottom}};
          }
          box.items.push_back(std::move(p));
        }
        PlaceItems(in.items, lead, 0, box.items);
        return box;
      }
      case NodeKind::Int: {
        const FontSpec lf = Scaled(f, 0.6);
        EquationBox upper = SetRow(n.a, lf);
        EquationBox lower = SetRow(n.b, lf);
        EquationBox body = SetRow(n.c, f);
        // Example at size 10 with a body 12 high: h = 15.6, so the sign runs from 11.7 above the
        // baseline to 3.9 below it.
        const double h = std::max(body.ascent + body.descent, f.size) * 1.3;
        const double top = -h * 0.75;
        const double bottom = h * 0.25;
        const double sw = f.size * 0.5;
        EquationBox box;
        DrawItem p;
        p.kind = ItemKind::Polyline;
        p.lineWidth = lw * 1.5;
        // An integral sign: a long stroke leaning right, a hook to the right at the top and
        // one to the left at the bottom.
        const double cx = sw * 0.5, h2 = bottom - top;
        p.points = {{cx + sw * 0.45, top + h2 * 0.06}, {cx + sw * 0.35, top},         {cx + sw * 0.2, top + h2 * 0.01},
                    {cx + sw * 0.1, top + h2 * 0.08},  {cx - sw * 0.1, bottom - h2 * 0.08},
                    {cx - sw * 0.2, bottom - h2 * 0.01}, {cx - sw * 0.35, bottom},   {cx - sw * 0.45, bottom - h2 * 0.06}};
        box.items.push_back(std::move(p));
        const double lx = sw;
        // The upper limit's top is placed at the sign's top, and the lower limit just below the
        // sign's bottom. The integrand starts after the wider limit plus 0.15 of the size.
        PlaceItems(upper.items, lx, top + upper.ascent, box.items);
        PlaceItems(lower.items, lx * 0.7, bottom + lower.ascent * 0.6, box.items);
        const double bx = lx + std::max(upper.width, lower.width) + f.size * 0.15;
        PlaceItems(body.items, bx, 0, box.items);
        box.width = bx + body.width;
        box.ascent = std::max(-top + upper.descent, body.ascent);
        box.descent = std::max(bottom + lower.ascent * 0.6 + lower.descent, body.descent);
        return box;
      }
    }
    return {};
  }

  const TextMetrics& m_;
};

}  // namespace

void PlaceItems(const std::vector<DrawItem>& items, double dx, double dy, std::vector<DrawItem>& out) {
  // Each item is taken by copy, and both its origin and all its points are moved, so texts and
  // polylines shift together.
  for (DrawItem d : items) {
    d.x += dx;
    d.y += dy;
    for (PointF& p : d.points) {
      p.x += dx;
      p.y += dy;
    }
    out.push_back(std::move(d));
  }
}

EquationBox LayoutEquation(std::string_view body, const FontSpec& font, const TextMetrics& metrics) {
  Parser parser(body);
  // Parsing starts with no closer at depth 0, so stray top-level closers become one-sided
  // brackets.
  const Row row = parser.ParseRow("", 0);
  EquationBox box = Typesetter(metrics).SetRow(row, font);
  box.cut = parser.Cut();
  return box;
}

}  // namespace vek::view
