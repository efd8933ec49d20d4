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
//   - a heading or a numbered sub-heading ("３）合成断面力") as the last item of a page, or the
//     caption of a table or figure as the last item of a page whose table or figure starts on
//     the next;
//   - a page that holds nothing but the header rows of a table (the rows it starts with,
//     see ChartLeadRows), or nothing but its total row, or both;
//   - a text table (lines aligned with blanks under a rule of "―") whose header rule is the
//     last line of a page: its rows start on the next page, or it has none; one broken across
//     pages though it fits on one; one whose rows go on to a page without its header above
//     them (FindTextTables);
//   - a table broken inside a block of rows (ChartRowBlocks) of a quarter of a page or less,
//     or inside one of the smaller blocks of a larger one;
//   - a page that holds one line of text and nothing else;
//   - a short run of lines (text and equation lines one after the other, no higher than
//     ShortRunHeight; a numbered sub-heading ends a run) broken across pages, and a table no
//     higher than that broken;
//   - a table broken so that the part on the page it goes on to last holds less than a fair
//     share of its rows (a short run's height, or half its rows where they are fewer), or, in a
//     table that fits on one page, the part it starts with (a short run's height or a third);
//   - a page the flow went on to that holds one short run of lines and nothing else, after a
//     run of lines or a table and followed by a page break or the end (the last lines of a
//     section alone on a page), or the end of a longer run less than half a short run high;
//   - a label over lines indented further, no higher than a short run, broken across pages;
//   - a table at the top of a page going on from a table of the same columns before it,
//     without a header of its own (one small table per position of a list);
//   - a run of lines broken across pages though its lines on the next page would have stood
//     below it, in the room left at the foot of the page (a legend's last lines carried over
//     to a table as if they were its caption); lines that went on with the table or figure
//     their last line captions went with it.
//   - a group under a heading (a text block whose first line is a heading or a numbered
//     sub-heading, up to its end, another text block or the next heading of its level) going
//     on to a page that does not start with its heading again, "（続き）" after it; one broken
//     across pages (no page break inside it) though it fits on one;
//   - a heading whose section (up to the next heading of its level) goes on to the next page,
//     the last of its stretch, where what stands of it on the heading's page would have fit
//     below the rest, the heading's page holding more than a short run above it (a heading,
//     its formulas and legend at a page foot, their table alone on the next page).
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

// A line of a run: a text line (a numbered sub-heading aside), an equation line, a plain line.
inline bool IsLineBlock(const Block& b) {
  return (b.kind == BlockKind::Text && !b.text.empty() && !IsNumberedSubHeading(b)) || b.kind == BlockKind::Equation ||
         b.kind == BlockKind::Plain;
}

inline bool IsFlowChart(const Block& b) { return b.kind == BlockKind::Chart && b.chart->left < 0; }

// The next block after i that holds something (empty lines and text-block ends aside), or
// -1 at a page break, a change of orientation or the end; step -1 looks back.
inline int NextContent(const MarkupDocument& doc, int i, int step = 1) {
  for (int k = i + step; k >= 0 && k < static_cast<int>(doc.blocks.size()); k += step) {
    const Block& b = doc.blocks[k];
    if (IsBlankLine(b) || b.kind == BlockKind::TextEnd || b.kind == BlockKind::TextBegin) continue;
    if (b.kind == BlockKind::PageBreak || b.kind == BlockKind::Page) return -1;
    return k;
  }
  return -1;
}

// Block i is the rule under the header of a text table: a text rule with a text line right
// above it and no other rule between it and the heading, page break, table or figure before
// it (a later rule closes the table).
inline bool IsTextTableHeaderRule(const MarkupDocument& doc, int i) {
  if (i <= 0 || !IsTextRuleLine(doc.blocks[i])) return false;
  if (doc.blocks[i - 1].kind != BlockKind::Text || doc.blocks[i - 1].text.empty()) return false;
  for (int j = i - 1; j >= 0; --j) {
    const Block& b = doc.blocks[j];
    if (b.kind == BlockKind::Title || b.kind == BlockKind::PageBreak || b.kind == BlockKind::Chart ||
        b.kind == BlockKind::Graphic || b.kind == BlockKind::Contents)
      return true;
    if (IsTextRuleLine(b)) return false;
  }
  return true;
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
  // Lines of the flow: the first page each stands on and the extent of its items there.
  struct LineSpan {
    int page = 0;
    bool landscape = false;
    double y0 = 0, y1 = 0;
  };
  std::map<int, LineSpan> lineSpans;
  // Tables of the flow: the extent of their items on each page they stand on.
  std::map<int, std::map<int, std::pair<double, double>>> chartSpans;
  std::map<int, bool> pageLandscape;
  // Pages: the room left below the last item of the flow, down to the text area's bottom.
  std::map<int, double> roomBelow;
  // Blocks of the flow: the pages they stand on, and the extent of their items on each.
  std::map<int, std::set<int>> blockPages;
  std::map<int, std::map<int, std::pair<double, double>>> blockSpans;
  // Pages: the topmost item of the flow.
  std::map<int, const DrawItem*> pageTop;
  struct RunAlone {
    int page, first, last;
  };
  std::vector<RunAlone> runAlone;
  // Text lines directly above a table or figure that starts on a later page, ending a page.
  std::vector<std::pair<int, int>> captionsAtFoot;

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
      blockPages[d.block].insert(p.number);
      {
        auto [at, fresh] = blockSpans[d.block].try_emplace(p.number, std::make_pair(box.y0, box.y1));
        if (!fresh) at->second = {std::min(at->second.first, box.y0), std::max(at->second.second, box.y1)};
        auto [top, first] = pageTop.try_emplace(p.number, &d);
        if (!first && box.y0 < BoxOf(*top->second).y0) top->second = &d;
      }
      if (b.kind == BlockKind::Chart && d.row >= 0) {
        rowPage[d.block].emplace(d.row, p.number);
        auto [at, fresh] = chartSpans[d.block].try_emplace(p.number, std::make_pair(box.y0, box.y1));
        if (!fresh) at->second = {std::min(at->second.first, box.y0), std::max(at->second.second, box.y1)};
      }
      if (box.x0 < left - kTolerance || box.y0 < top - kTolerance || box.y1 > bottom + kTolerance ||
          (d.kind != ItemKind::Text && box.x1 > right + kTolerance))
        note(p, "outside the text area: " + BlockText(doc, d.block, &d));
    }
    pageLandscape[p.number] = p.landscape;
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
    roomBelow[p.number] = bottom - BoxOf(*last).y1;
    const Block& lb = blocks[last->block];
    auto startsHere = [&](int block) {
      for (const DrawItem* d : flow)
        if (d->block == block) return true;
      return false;
    };
    if (lb.kind == BlockKind::Title || IsNumberedSubHeading(lb))
      note(p, "heading at the foot of the page: " + BlockText(doc, last->block));
    const int captioned = CaptionedBlock(doc, last->block);
    if (captioned >= 0 && !startsHere(captioned)) captionsAtFoot.push_back({p.number, last->block});
    if (lb.kind == BlockKind::Chart && last->row < 0 && !lb.chart->caption.empty())
      note(p, "table caption at the foot of the page: " + BlockText(doc, last->block));
    // The header of a text table with no row of it below on the page.
    if (IsTextTableHeaderRule(doc, last->block))
      note(p, "text table header without rows below it: " + BlockText(doc, last->block - 1));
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
    // Where each line of the flow stands: its page and the top and bottom of its items.
    for (const DrawItem* d : flow) {
      if (!IsLineBlock(blocks[d->block])) continue;
      LineSpan& s = lineSpans[d->block];
      const Box b = BoxOf(*d);
      if (s.page == 0) s = {p.number, p.landscape, b.y0, b.y1};
      else if (s.page == p.number) s.y0 = std::min(s.y0, b.y0), s.y1 = std::max(s.y1, b.y1);
    }
    // A page the flow went on to holding one run of lines only (under its numbered
    // sub-headings), the last of its stretch.
    const int topBlock = *flowBlocks.begin(), lastBlock = *flowBlocks.rbegin();
    int first = topBlock;
    while (first < lastBlock && IsNumberedSubHeading(blocks[first])) ++first;
    bool oneRun = true;
    for (int k = first; k <= lastBlock && oneRun; ++k) oneRun = IsLineBlock(blocks[k]);
    const int before = NextContent(doc, topBlock, -1);
    if (oneRun && before >= 0 && (IsLineBlock(blocks[before]) || IsFlowChart(blocks[before])) &&
        NextContent(doc, lastBlock) < 0 && (flowBlocks.size() > 1 || before == topBlock - 1))
      runAlone.push_back({p.number, first, lastBlock});
  }
  // Runs of lines: their height (the layout's line heights: size and leading of a text line,
  // the items' extent and leading of an equation line) and the pages they stand on.
  auto lineHeight = [&](int k) {
    const Block& b = blocks[k];
    const double size = b.style.size > 0 ? b.style.size : 10.0;
    if (b.kind != BlockKind::Equation) return size + b.style.leading;
    const auto s = lineSpans.find(k);
    return (s == lineSpans.end() ? size : std::max(size, s->second.y1 - s->second.y0)) + b.style.leading;
  };
  auto runOf = [&](int k, int& from, int& to, double& height) {
    from = k, to = k;
    while (from > 0 && IsLineBlock(blocks[from - 1])) --from;
    while (to + 1 < static_cast<int>(blocks.size()) && IsLineBlock(blocks[to + 1])) ++to;
    height = 0;
    for (int j = from; j <= to; ++j) height += lineHeight(j);
  };
  // A caption at a page foot: the text line above the table or figure it leaves behind.  The
  // last line of a run higher than a short run, at the margin of the line above it, ends that
  // text and captions nothing (the layout's rule).  The run's height here is the items'
  // extent, the layout's the lines' boxes: within a point of the limit the run counts as
  // higher, as in the other rules on short runs, so that only a clearly short run's last line
  // is taken for a caption.
  auto isCaption = [&](int k) {
    if (CaptionedBlock(doc, k) < 0) return false;
    int from = 0, to = 0;
    double height = 0;
    runOf(k, from, to, height);
    const auto s = lineSpans.find(k);
    const bool landscape = s != lineSpans.end() && s->second.landscape;
    return !(IsLineBlock(blocks[k]) && from < k && blocks[k - 1].style.margin == blocks[k].style.margin &&
             height > ShortRunHeight(landscape) - 1.0);
  };
  for (const auto& [page, k] : captionsAtFoot)
    if (isCaption(k)) out.push_back("p" + std::to_string(page) + ": caption at the foot of the page: " + BlockText(doc, k));
  for (auto it = lineSpans.begin(); it != lineSpans.end(); ++it) {
    const auto next = lineSpans.find(it->first + 1);
    if (next == lineSpans.end() || next->second.page == it->second.page) continue;
    int from = 0, to = 0;
    double height = 0;
    runOf(it->first, from, to, height);
    // Equation heights come from their items, a little less than the layout's: a point of slack.
    if (height <= ShortRunHeight(it->second.landscape) - 1.0)
      out.push_back("p" + std::to_string(it->second.page) + ": short run of lines broken across pages (" +
                    std::to_string(to - from + 1) + " lines): " + BlockText(doc, from));
    // The lines that went on to the next page would have stood in the room below: a line's
    // items end short of its line height (a body line of slack), so only a clear fit counts.
    // Lines that went on with the table or figure that their last line captions went with it
    // (the caption rule above).
    const int captioned = CaptionedBlock(doc, to);
    if (captioned >= 0 && isCaption(to) && blockPages[captioned].count(next->second.page) &&
        !blockPages[captioned].count(it->second.page))
      continue;
    double over = 0;
    for (int j = it->first + 1; j <= to; ++j) {
      const auto s = lineSpans.find(j);
      if (s != lineSpans.end() && s->second.page == next->second.page) over += lineHeight(j);
    }
    const auto room = roomBelow.find(it->second.page);
    if (room != roomBelow.end() && over + 2 * lineHeight(it->first + 1) < room->second)
      out.push_back("p" + std::to_string(it->second.page) + ": run of lines broken across pages though its lines on " +
                    "the next page fit below it: " + BlockText(doc, it->first + 1));
  }
  for (const RunAlone& r : runAlone) {
    int from = 0, to = 0;
    double height = 0;
    runOf(r.first, from, to, height);
    const auto s = lineSpans.find(r.first);
    if (from == r.first && to == r.last && s != lineSpans.end() && height <= ShortRunHeight(s->second.landscape) - 1.0)
      out.push_back("p" + std::to_string(r.page) + ": short run of lines alone on the page before a page break: " +
                    BlockText(doc, r.first));
    // The end of a longer run: its part here less than half a short run.
    double part = 0;
    for (int k = r.first; k <= r.last; ++k) part += lineHeight(k);
    if (from < r.first && to == r.last && s != lineSpans.end() && part < ShortRunHeight(s->second.landscape) / 2)
      out.push_back("p" + std::to_string(r.page) + ": the last lines of a run alone on the page before a page break: " +
                    BlockText(doc, r.first));
  }
  // Short tables broken across pages: the rows' height, the header rows repeated on a
  // continuation page not counted, no more than a short run of lines (they move whole).
  for (const auto& [block, spans] : chartSpans) {
    if (spans.size() < 2) continue;
    const Chart& c = *blocks[block].chart;
    double height = 0;
    for (const auto& [page, span] : spans) height += span.second - span.first;
    height -= static_cast<double>((spans.size() - 1) * ChartRepeatedRows(c)) * ChartRowHeight(c.style);
    if (height + 1.0 <= ShortRunHeight(pageLandscape[spans.begin()->first]))
      out.push_back("p" + std::to_string(spans.begin()->first) + ": short table broken across pages: " +
                    BlockText(doc, block));
  }
  // Broken tables: the part on the page the table goes on to last holds a fair share of its
  // rows (the repeated header aside), a short run's height or half the rows where they are
  // fewer, and the part it starts with, when the table fits on one page, a short run's height
  // or a third of them.
  for (const auto& [block, spans] : chartSpans) {
    if (spans.size() < 2) continue;
    const Chart& c = *blocks[block].chart;
    const double headerH = static_cast<double>(ChartRepeatedRows(c)) * ChartRowHeight(c.style);
    double all = 0;
    for (const auto& [page, span] : spans) all += span.second - span.first;
    const double body = all - static_cast<double>(spans.size()) * headerH;
    const bool landscape = pageLandscape[spans.begin()->first];
    const double fairLast = std::min(ShortRunHeight(landscape), body / 2);
    const double fairFirst = std::min(ShortRunHeight(landscape), body / 3);
    const double area = 4 * ShortRunHeight(landscape);
    const double whole = all - static_cast<double>(spans.size() - 1) * headerH +
                         (c.caption.empty() ? 0.0 : c.style.size + c.style.leading);
    const auto& lastPart = spans.rbegin()->second;
    const auto& firstPart = spans.begin()->second;
    if (lastPart.second - lastPart.first - headerH + 1.0 < fairLast)
      out.push_back("p" + std::to_string(spans.rbegin()->first) +
                    ": the last part of a broken table less than a fair share of its rows: " + BlockText(doc, block));
    if (whole <= area && firstPart.second - firstPart.first - headerH + 1.0 < fairFirst)
      out.push_back("p" + std::to_string(spans.begin()->first) +
                    ": the first part of a table that fits on one page less than a fair share of its rows: " +
                    BlockText(doc, block));
  }
  // Text tables: broken across pages though they fit on one, or going on to a page without
  // their header lines above their rows.
  for (const TextTable& t : FindTextTables(doc)) {
    std::set<int> pages;
    for (std::size_t k = t.rule + 1; k < t.end; ++k) pages.insert(blockPages[k].begin(), blockPages[k].end());
    if (pages.empty()) continue;
    const int first = *blockPages[static_cast<int>(t.first)].begin();
    double height = 0;
    for (std::size_t k = t.first; k < t.end; ++k) height += lineHeight(static_cast<int>(k));
    if (pages.size() > 1 && height <= 4 * ShortRunHeight(pageLandscape[first]))
      out.push_back("p" + std::to_string(first) + ": text table broken across pages though it fits on one: " +
                    BlockText(doc, static_cast<int>(t.first)));
    for (int page : pages)
      if (blockPages[static_cast<int>(t.rule)].count(page) == 0)
        out.push_back("p" + std::to_string(page) + ": text table rows without their header: " +
                      BlockText(doc, static_cast<int>(t.first)));
  }
  // A label over lines indented further (a line followed by lines at a larger margin, up to one
  // at its margin or less) broken across pages, where they are no higher than a short run.
  for (auto it = lineSpans.begin(); it != lineSpans.end(); ++it) {
    const int k = it->first;
    const int margin = blocks[k].style.margin;
    int end = k + 1;
    double height = lineHeight(k);
    bool broken = false;
    for (; end < static_cast<int>(blocks.size()) && IsLineBlock(blocks[end]) && blocks[end].style.margin > margin; ++end) {
      height += lineHeight(end);
      const auto s = lineSpans.find(end);
      broken = broken || (s != lineSpans.end() && s->second.page != it->second.page);
    }
    if (end > k + 1 && broken && height <= ShortRunHeight(it->second.landscape) - 1.0)
      out.push_back("p" + std::to_string(it->second.page) + ": the lines under a label broken across pages: " +
                    BlockText(doc, k));
  }
  // A table at the top of a page that goes on from the table before it (the same columns,
  // nothing between them but empty lines, no page break), without a header of its own: the
  // reader lands on rows that nothing names (a list of one small table per position).
  for (const auto& [block, spans] : chartSpans) {
    const int page = spans.begin()->first;
    const int before = NextContent(doc, block, -1);
    if (before < 0 || !IsFlowChart(blocks[before]) || blocks[before].chart->widths != blocks[block].chart->widths) continue;
    if (blockPages[before].count(page) || ChartRepeatedRows(*blocks[block].chart) > 0) continue;
    out.push_back("p" + std::to_string(page) + ": a table going on from the one before it at the top of a page, " +
                  "without a header: " + BlockText(doc, block));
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
  // Headings and the sections and groups under them.  A section or group runs from its heading
  // to the next heading of the heading's level or higher (for a numbered sub-heading, the next
  // heading or numbered sub-heading) or a page break; a group, a text block that starts with its
  // heading, also to the block's end.
  const double area = kA4Long - kMarginTop - kMarginBottom;
  const int count = static_cast<int>(blocks.size());
  auto isHeading = [&](int k) { return blocks[k].kind == BlockKind::Title || IsNumberedSubHeading(blocks[k]); };
  auto sectionEnd = [&](int h, bool group) {
    const bool title = blocks[h].kind == BlockKind::Title;
    int k = h + 1;
    for (; k < count; ++k) {
      const Block& b = blocks[k];
      if (b.kind == BlockKind::PageBreak || b.kind == BlockKind::Page) break;
      if (group && (b.kind == BlockKind::TextEnd || b.kind == BlockKind::TextBegin)) break;
      if ((b.kind == BlockKind::Title && (!title || b.level <= blocks[h].level)) || (!title && IsNumberedSubHeading(b)))
        break;
    }
    return k;
  };
  // The extent of blocks [from, to) on each page (block h's own items aside on pages after its
  // first: its repeated heading).
  auto spansOf = [&](int from, int to, int h) {
    std::map<int, std::pair<double, double>> spans;
    const int first = blockPages[h].empty() ? 0 : *blockPages[h].begin();
    for (int k = from; k < to; ++k)
      for (const auto& [page, span] : blockSpans[k]) {
        if (k == h && page != first) continue;
        auto [at, fresh] = spans.try_emplace(page, span);
        if (!fresh) at->second = {std::min(at->second.first, span.first), std::max(at->second.second, span.second)};
      }
    return spans;
  };
  for (int t = 0; t < count; ++t) {
    if (blocks[t].kind != BlockKind::TextBegin) continue;
    int h = t + 1;
    while (h < count && IsBlankLine(blocks[h])) ++h;
    if (h >= count || !isHeading(h) || blockPages[h].empty()) continue;
    const int end = sectionEnd(h, true);
    const auto spans = spansOf(h, end, h);
    if (spans.size() < 2) continue;
    for (auto it = std::next(spans.begin()); it != spans.end(); ++it) {
      const auto top = pageTop.find(it->first);
      const std::string& text = top == pageTop.end() ? std::string() : top->second->text;
      const std::string mark = "（続き）";
      if (top == pageTop.end() || top->second->block != h || text.size() < mark.size() ||
          text.compare(text.size() - mark.size(), mark.size(), mark) != 0)
        out.push_back("p" + std::to_string(it->first) + ": a group going on to the page without its heading: " +
                      BlockText(doc, h));
    }
    bool broken = false;
    for (int k = h; k < end; ++k) broken = broken || blocks[k].kind == BlockKind::PageBreak;
    double height = 0;
    for (const auto& [page, span] : spans) height += span.second - span.first;
    // (The layout counts empty lines that a page foot drops: two lines of slack.)
    if (!broken && height + 32 <= area)
      out.push_back("p" + std::to_string(spans.begin()->first) + ": a group broken across pages though it fits on one: " +
                    BlockText(doc, h));
  }
  for (int h = 0; h < count; ++h) {
    if (!isHeading(h) || blockPages[h].empty()) continue;
    const int page = *blockPages[h].begin();
    const auto spans = spansOf(h, sectionEnd(h, false), h);
    if (spans.size() != 2 || spans.begin()->first != page || spans.rbegin()->first != page + 1) continue;
    // The stretch ends on the next page; the heading's page holds more than a short run above it.
    int stretchEnd = h;
    while (stretchEnd < count && blocks[stretchEnd].kind != BlockKind::PageBreak && blocks[stretchEnd].kind != BlockKind::Page)
      ++stretchEnd;
    bool later = false;
    for (const auto& [p, span] : spansOf(h, stretchEnd, h)) later = later || p > page + 1;
    const auto top = pageTop.find(page);
    const double above = blockSpans[h][page].first - (top == pageTop.end() ? 0.0 : BoxOf(*top->second).y0);
    const auto room = roomBelow.find(page + 1);
    const double here = spans.begin()->second.second - spans.begin()->second.first;
    if (!later && above > ShortRunHeight(pageLandscape[page]) && room != roomBelow.end() && here + 16 < room->second)
      out.push_back("p" + std::to_string(page) + ": a heading's section going on to the next page though what stands " +
                    "of it here would fit there: " + BlockText(doc, h));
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
