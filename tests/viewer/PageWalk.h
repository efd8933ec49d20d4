// The page walk: what a reader would see wrong on the laid-out pages of a report, as a list
// of findings, each naming the page (its printed number) and the item.
//
//   std::vector<std::string> findings = vek::view::WalkReportPages(layout, doc);
//   EXPECT_TRUE(findings.empty()) << vek::view::JoinFindings(findings);
//
// It looks at every page:
//   - an empty page (nothing on it but its number);
//   - an item of the flow outside the text area, a positioned item (placed in millimetres
//     from the paper's corner) outside the printable area (the paper less 5 mm all round);
//     the contents of a figure are not looked into, only its frame;
//   - a text line wider than the text area;
//   - two texts whose boxes (the em box of their font) overlap, or a text of a table crossed
//     by one of the table's rules;
//   - a heading, or the caption of a table or figure, as the last item of a page whose
//     table or figure starts on the next;
//   - a page that holds nothing but the header rows of a table (the rows it starts with,
//     see ChartLeadRows), or nothing but its total row, or both;
//   - a table broken inside a block of rows (ChartRowBlocks) of a quarter of a page or less,
//     or inside one of the smaller blocks of a larger one;
//   - a page that holds one line of text and nothing else.
// Items carry the index of the markup block they come from (DrawItem::block), so the walk
// knows headings, captions, tables and positioned objects.  Header-only, no Qt.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Encoding.h"
#include "viewer/core/InlineText.h"
#include "viewer/core/PageLayout.h"

namespace vek::view {

namespace page_walk {

constexpr double kTolerance = 0.5;        // points: rules that touch an edge do not count
constexpr double kPrintEdge = 5.0 * kPointsPerMm;

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

inline Box BoxOf(const DrawItem& d) {
  switch (d.kind) {
    case ItemKind::Text: return {d.x, d.y - d.font.size * 0.88, d.x + d.w, d.y + d.font.size * 0.12};
    case ItemKind::Line:
      return {std::min(d.x, d.x + d.w), std::min(d.y, d.y + d.h), std::max(d.x, d.x + d.w), std::max(d.y, d.y + d.h)};
    case ItemKind::Polyline: {
      Box b{1e9, 1e9, -1e9, -1e9};
      for (const PointF& p : d.points) {
        b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
      }
      return b;
    }
    default: return {d.x, d.y, d.x + d.w, d.y + d.h};
  }
}

inline bool Overlap(const Box& a, const Box& b) {
  return a.x0 + kTolerance < b.x1 && b.x0 + kTolerance < a.x1 && a.y0 + kTolerance < b.y1 && b.y0 + kTolerance < a.y1;
}

inline bool IsBlankLine(const Block& b) {
  return b.kind == BlockKind::Blank || (b.kind == BlockKind::Text && b.text.empty());
}

inline bool IsPositioned(const Block& b) {
  return b.kind == BlockKind::GraphicBox || b.kind == BlockKind::TextBox || b.kind == BlockKind::Circle ||
         (b.kind == BlockKind::Chart && b.chart->left >= 0);
}

// The block a text line captions: the figure or table in the flow after it (blank lines
// between them aside); -1 when it captions nothing.
inline int CaptionedBlock(const MarkupDocument& doc, int i) {
  const Block& b = doc.blocks[i];
  if (b.kind != BlockKind::Text || b.text.empty()) return -1;
  for (std::size_t j = i + 1; j < doc.blocks.size(); ++j) {
    const Block& n = doc.blocks[j];
    if (IsBlankLine(n)) continue;
    if (n.kind == BlockKind::Graphic || (n.kind == BlockKind::Chart && n.chart->left < 0)) return static_cast<int>(j);
    return -1;
  }
  return -1;
}

// A short UTF-8 excerpt of the text of block i (or of the item).
inline std::string Excerpt(const std::string& cp932) {
  return Cp932ToUtf8(CutToBytes(cp932, 60));
}

inline std::string BlockText(const MarkupDocument& doc, int i, const DrawItem* item = nullptr) {
  if (i < 0 || i >= static_cast<int>(doc.blocks.size())) return item ? Excerpt(item->text) : std::string();
  const Block& b = doc.blocks[i];
  std::string text = b.text;
  if (b.kind == BlockKind::Chart) text = b.chart->caption.empty() ? "table" : b.chart->caption;
  if (item && item->kind == ItemKind::Text && !item->text.empty()) text = item->text;
  return "line " + std::to_string(b.line) + " \"" + Excerpt(text) + "\"";
}

}  // namespace page_walk

inline std::vector<std::string> WalkReportPages(const ReportLayout& layout, const MarkupDocument& doc) {
  using namespace page_walk;
  std::vector<std::string> out;
  const auto& blocks = doc.blocks;
  auto note = [&](const Page& p, const std::string& what) {
    out.push_back("p" + std::to_string(p.number) + ": " + what);
  };
  // Rows of each table in the flow: the page each row stands on (the first one).
  std::map<int, std::map<int, int>> rowPage;

  for (const Page& p : layout.pages) {
    const double left = kMarginLeft, right = p.width - kMarginRight, top = kMarginTop, bottom = p.height - kMarginBottom;
    std::vector<const DrawItem*> flow, texts;
    bool any = false;
    for (const DrawItem& d : p.items) {
      if (d.block < 0) continue;  // the page number
      any = true;
      const Block& b = blocks[d.block];
      if (d.kind == ItemKind::Text && !d.text.empty()) texts.push_back(&d);
      const Box box = BoxOf(d);
      if (IsPositioned(b)) {
        if (box.x0 < kPrintEdge - kTolerance || box.y0 < kPrintEdge - kTolerance ||
            box.x1 > p.width - kPrintEdge + kTolerance || box.y1 > p.height - kPrintEdge + kTolerance)
          note(p, "outside the printable area: " + BlockText(doc, d.block, &d));
        continue;
      }
      flow.push_back(&d);
      if (b.kind == BlockKind::Chart && d.row >= 0) rowPage[d.block].emplace(d.row, p.number);
      if (box.x0 < left - kTolerance || box.y0 < top - kTolerance || box.y1 > bottom + kTolerance ||
          (d.kind != ItemKind::Text && box.x1 > right + kTolerance))
        note(p, "outside the text area: " + BlockText(doc, d.block, &d));
    }
    if (!any) {
      note(p, "empty page");
      continue;
    }
    // Text lines wider than the text area, once per block.
    std::set<int> wide;
    for (const DrawItem* d : flow)
      if (d->kind == ItemKind::Text && d->x + d->w > right + kTolerance && wide.insert(d->block).second)
        note(p, "text line wider than the text area: " + BlockText(doc, d->block));
    // Texts over texts.
    std::vector<std::pair<Box, const DrawItem*>> boxes;
    for (const DrawItem* d : texts) boxes.push_back({BoxOf(*d), d});
    std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.first.y0 < b.first.y0; });
    for (std::size_t i = 0; i < boxes.size(); ++i)
      for (std::size_t j = i + 1; j < boxes.size() && boxes[j].first.y0 < boxes[i].first.y1; ++j)
        if (Overlap(boxes[i].first, boxes[j].first))
          note(p, "text over text: \"" + Excerpt(boxes[i].second->text) + "\" and \"" + Excerpt(boxes[j].second->text) +
                      "\" (" + BlockText(doc, boxes[i].second->block) + ")");
    // Texts of a table crossed by one of its rules (a text wider than its cell).
    for (const DrawItem* t : texts) {
      if (blocks[t->block].kind != BlockKind::Chart) continue;
      const Box tb = BoxOf(*t);
      for (const DrawItem& d : p.items) {
        if (d.block != t->block || d.kind != ItemKind::Line || std::fabs(d.w) > 1e-9) continue;
        const Box lb = BoxOf(d);
        if (lb.x0 > tb.x0 + kTolerance && lb.x0 < tb.x1 - kTolerance && lb.y0 < tb.y1 - kTolerance &&
            lb.y1 > tb.y0 + kTolerance) {
          note(p, "text over a table rule: \"" + Excerpt(t->text) + "\" (" + BlockText(doc, t->block) + ")");
          break;
        }
      }
    }
    if (flow.empty()) continue;
    // The last item of the flow.
    const DrawItem* last = *std::max_element(flow.begin(), flow.end(), [](const DrawItem* a, const DrawItem* b) {
      return BoxOf(*a).y1 < BoxOf(*b).y1;
    });
    const Block& lb = blocks[last->block];
    auto startsHere = [&](int block) {
      for (const DrawItem* d : flow)
        if (d->block == block) return true;
      return false;
    };
    if (lb.kind == BlockKind::Title) note(p, "heading at the foot of the page: " + BlockText(doc, last->block));
    const int captioned = CaptionedBlock(doc, last->block);
    if (captioned >= 0 && !startsHere(captioned))
      note(p, "caption at the foot of the page: " + BlockText(doc, last->block));
    if (lb.kind == BlockKind::Chart && last->row < 0 && !lb.chart->caption.empty())
      note(p, "table caption at the foot of the page: " + BlockText(doc, last->block));
    // Pages of table header rows or total rows only.
    bool headerOnly = true, totalOnly = true, allRows = true;
    for (const DrawItem* d : flow) {
      const Block& b = blocks[d->block];
      if (b.kind != BlockKind::Chart || d->row < 0) {
        allRows = false;
        break;
      }
      const bool head = static_cast<std::size_t>(d->row) < ChartLeadRows(*b.chart);
      const bool total = IsTotalRow(*b.chart, static_cast<std::size_t>(d->row));
      headerOnly = headerOnly && head;
      totalOnly = totalOnly && (head || total);
    }
    if (allRows && headerOnly) note(p, "only the header rows of a table: " + BlockText(doc, flow[0]->block));
    else if (allRows && totalOnly) note(p, "only the header and total rows of a table: " + BlockText(doc, flow[0]->block));
    // A page of one line.
    std::set<int> flowBlocks;
    for (const DrawItem* d : flow) flowBlocks.insert(d->block);
    if (flowBlocks.size() == 1) {
      const Block& b = blocks[*flowBlocks.begin()];
      if (b.kind == BlockKind::Text || b.kind == BlockKind::Equation || b.kind == BlockKind::Plain)
        note(p, "one line alone on the page: " + BlockText(doc, *flowBlocks.begin()));
    }
  }
  // Tables broken inside a block of rows: one that fits in a quarter of a page, or one of the
  // smaller blocks inside a larger one (ChartRowBlocks from the second column) that fits on
  // half a page.
  for (const auto& [block, pages] : rowPage) {
    const Chart& c = *blocks[block].chart;
    const double area = kA4Long - kMarginTop - kMarginBottom - 40;
    for (const auto& [row, page] : pages) {
      const auto next = pages.find(row + 1);
      if (next == pages.end() || next->second == page) continue;
      const std::size_t r = static_cast<std::size_t>(row);
      for (const auto& [column, most] : {std::pair<std::size_t, double>{0, area / 4}, {1, area / 2}}) {
        const std::vector<std::size_t> ends = ChartRowBlocks(c, column);
        if (ends[r] <= r + 1) continue;
        std::size_t start = r;
        while (start > 0 && ends[start - 1] == ends[r]) --start;
        if (static_cast<double>(ends[r] - start) * ChartRowHeight(c.style) > most) continue;
        out.push_back("p" + std::to_string(page) + ": table broken inside a block of rows (rows " +
                      std::to_string(start + 1) + "-" + std::to_string(ends[r]) + "): " + BlockText(doc, block));
        break;
      }
    }
  }
  return out;
}

inline std::string JoinFindings(const std::vector<std::string>& findings, std::size_t most = 200) {
  std::string all;
  for (std::size_t i = 0; i < findings.size() && i < most; ++i) all += findings[i] + "\n";
  if (findings.size() > most) all += "... and " + std::to_string(findings.size() - most) + " more\n";
  return all;
}

}  // namespace vek::view
