#include "viewer/core/PageLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "viewer/core/Equation.h"
#include "platform/core/Encoding.h"
#include "viewer/core/InlineText.h"

namespace vek::view {

// An equation sets no more text than a page shows.
static_assert(kMaxEquationText == kMaxPageText);

const char* const kBodyFace = "ＭＳ 明朝";
const char* const kGothicFace = "ＭＳ ゴシック";

double ChartRowHeight(const TextStyle& style) {
  return std::max(style.size + style.leading, style.size * 1.4);
}

namespace {

// The header of a table without "Header=" that a rule across the whole table closes: the rows
// down to the first row ruled below every cell, within the first four rows and not the last
// row; 0 when there is none.
std::size_t RuledHeaderRows(const Chart& c) {
  const std::size_t rows = c.rows.size();
  for (std::size_t r = 0; r < std::min<std::size_t>(4, rows > 0 ? rows - 1 : 0); ++r) {
    bool ruled = !c.rows[r].empty();
    for (const ChartCell& cell : c.rows[r]) ruled = ruled && cell.bottomRule && cell.rowSpan <= 1;
    if (ruled) return r + 1;
  }
  return 0;
}

}  // namespace

std::vector<std::size_t> ChartRowBlocks(const Chart& c, std::size_t firstColumn) {
  const std::size_t rows = c.rows.size(), n = c.widths.size();
  const std::size_t header = c.header > 0 ? std::min<std::size_t>(rows, static_cast<std::size_t>(c.header))
                                          : RuledHeaderRows(c);
  // reach[r]: the last row that a cell of row r holds with it (a cell that goes on into the row
  // below, a cell spanning rows).  Rows r and r + 1 stand together where a row at or above r
  // reaches beyond r: one sweep, so a table whose cells span thousands of rows costs its rows
  // and cells once.
  std::vector<std::size_t> reach(rows);
  for (std::size_t r = 0; r < rows; ++r) {
    reach[r] = r;
    if (r + 1 < rows)
      for (std::size_t k = firstColumn; k < n && k < c.rows[r].size() && k < c.rows[r + 1].size(); ++k)
        if (!c.rows[r][k].bottomRule && c.rows[r + 1][k].text.empty()) reach[r] = r + 1;
    for (std::size_t k = firstColumn; k < c.rows[r].size(); ++k) {
      const std::size_t span = static_cast<std::size_t>(std::max(1, c.rows[r][k].rowSpan));
      reach[r] = std::max(reach[r], std::min(rows, r + span) - 1);
    }
  }
  // joined[r]: rows r and r + 1 stand together.
  std::vector<bool> joined(rows, false);
  for (std::size_t r = 0, furthest = 0; r < rows; ++r) {
    furthest = std::max(furthest, reach[r]);
    joined[r] = r < furthest;
  }
  // The header rows are one block of their own.
  for (std::size_t r = 0; r + 1 < header; ++r) joined[r] = true;
  if (header > 0 && header < rows) joined[header - 1] = false;
  std::vector<std::size_t> end(rows);
  for (std::size_t r = 0; r < rows;) {
    std::size_t e = r + 1;
    while (e < rows && joined[e - 1]) ++e;
    for (std::size_t k = r; k < e; ++k) end[k] = e;
    r = e;
  }
  return end;
}

std::size_t ChartLeadRows(const Chart& c) {
  const std::size_t rows = c.rows.size();
  if (c.header > 0) return std::min<std::size_t>(rows, static_cast<std::size_t>(c.header));
  if (rows == 0) return 0;
  const std::size_t first = ChartRowBlocks(c)[0];
  return first < rows ? first : 0;
}

namespace {

// A cell text that is a number: digits with a sign, a point or commas, blanks around.
bool IsNumberText(const std::string& text) {
  bool digit = false;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') digit = true;
    else if (ch != '-' && ch != '+' && ch != '.' && ch != ',' && ch != ' ') return false;
  }
  return digit;
}

}  // namespace

std::size_t ChartRepeatedRows(const Chart& c) {
  if (c.header > 0) return std::min<std::size_t>(c.rows.size(), static_cast<std::size_t>(c.header));
  const std::size_t lead = ChartLeadRows(c);
  if (lead == 0 || lead > 4) return 0;
  for (std::size_t r = 0; r < lead; ++r)
    for (const ChartCell& cell : c.rows[r])
      if (IsNumberText(cell.text)) return 0;
  return lead;
}

bool IsTotalRow(const Chart& c, std::size_t row) {
  if (row >= c.rows.size()) return false;
  for (const ChartCell& cell : c.rows[row]) {
    if (cell.text.empty()) continue;
    std::string t;
    for (char ch : cell.text)
      if (ch != ' ') t += ch;
    if (const std::size_t at = t.find('@'); at != std::string::npos) t.erase(at);
    return t == "合計" || t == "小計" || t == "計" || t == "総計" || t == "合　計" || t == "小　計";
  }
  return false;
}

namespace {

// The character of a CP932 text at byte i: one byte, or two for a lead byte.
std::string_view CharAt(std::string_view t, std::size_t i) {
  const std::size_t n = IsLeadByte(static_cast<unsigned char>(t[i])) && i + 1 < t.size() ? 2 : 1;
  return t.substr(i, n);
}

bool IsDigitChar(std::string_view c) {
  static const std::string kFullDigits = "０１２３４５６７８９";
  if (c.size() == 1) return c[0] >= '0' && c[0] <= '9';
  for (std::size_t k = 0; k < kFullDigits.size(); k += 2)
    if (c == std::string_view(kFullDigits).substr(k, 2)) return true;
  return false;
}

bool IsBlankChar(std::string_view c) { return c == " " || c == "　"; }

}  // namespace

bool IsNumberedSubHeading(const Block& b) {
  if (b.kind != BlockKind::Text) return false;
  const std::string_view t = b.text;
  std::size_t i = 0;
  while (i < t.size() && IsBlankChar(CharAt(t, i))) i += CharAt(t, i).size();
  bool bracket = false;
  if (i < t.size() && (CharAt(t, i) == "(" || CharAt(t, i) == "（")) {
    bracket = true;
    i += CharAt(t, i).size();
  }
  int digits = 0;
  while (i < t.size() && IsDigitChar(CharAt(t, i))) {
    ++digits;
    i += CharAt(t, i).size();
  }
  if (digits < 1 || digits > 2) return false;
  if (!bracket && i < t.size() && CharAt(t, i) == " ") ++i;  // "1 ）隅角部"
  if (i >= t.size() || (CharAt(t, i) != ")" && CharAt(t, i) != "）")) return false;
  i += CharAt(t, i).size();
  while (i < t.size() && IsBlankChar(CharAt(t, i))) i += CharAt(t, i).size();
  return i < t.size();
}

bool IsTextRuleLine(const Block& b) {
  if (b.kind != BlockKind::Text || b.text.size() < 8 || b.text.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < b.text.size(); i += 2) {
    const std::string_view c = std::string_view(b.text).substr(i, 2);
    if (c != "―" && c != "─") return false;
  }
  return true;
}

std::vector<TextTable> FindTextTables(const MarkupDocument& doc) {
  const auto& blocks = doc.blocks;
  auto textLine = [&](std::size_t k, int margin) {
    const Block& b = blocks[k];
    return b.kind == BlockKind::Text && !b.text.empty() && b.style.margin == margin && !IsTextRuleLine(b) &&
           !IsNumberedSubHeading(b);
  };
  std::vector<TextTable> tables;
  for (std::size_t r = 1; r < blocks.size(); ++r) {
    if (!IsTextRuleLine(blocks[r]) || !textLine(r - 1, blocks[r].style.margin)) continue;
    TextTable t;
    t.rule = r;
    t.first = r >= 2 && textLine(r - 2, blocks[r].style.margin) ? r - 2 : r - 1;
    if (!tables.empty() && t.first < tables.back().end) {
      // The rows of the table before stop at this table's header.
      tables.back().end = t.first;
    }
    t.end = r + 1;
    while (t.end < blocks.size() && textLine(t.end, blocks[r].style.margin)) ++t.end;
    tables.push_back(t);
  }
  return tables;
}

namespace {

constexpr double kEps = 1e-6;
constexpr double kChartGap = 4.0;  // points below a table in the flow, so the next line clears its rule
constexpr double kClearance = 2.0;  // points between a table in the flow and a positioned object beside it
// Set after a group's heading where it stands again at the top of a page the group goes on to.
constexpr const char* kContinued = "（続き）";

FontSpec FontOf(const TextStyle& s) {
  FontSpec f;
  f.face = s.face.empty() ? kBodyFace : s.face;
  f.size = s.size > 0 ? s.size : 10.0;
  f.scale = s.scale;
  return f;
}

double LineHeight(const TextStyle& s) { return FontOf(s).size + s.leading; }

}  // namespace

double ShortRunHeight(bool landscape) {
  return ((landscape ? kA4Short : kA4Long) - kMarginTop - kMarginBottom) / 4.0;
}

namespace {

// An item of the given kind over the millimetre box of a positioned block.
DrawItem BoxItem(ItemKind kind, const Block& b) {
  DrawItem d;
  d.kind = kind;
  d.x = b.left * kPointsPerMm;
  d.y = b.top * kPointsPerMm;
  d.w = b.width * kPointsPerMm;
  d.h = b.height * kPointsPerMm;
  return d;
}

// Sets the runs of an inline text with its first character at x and its baseline at y;
// returns the width taken.  Half-width characters advance half an em, full-width ones an em;
// sub- and superscripts take the positions the report writer counts for them.
double EmitRuns(const std::vector<TextRun>& runs, const FontSpec& font, double x, double y, bool underline,
                std::vector<DrawItem>& out) {
  const double unit = font.size * 0.5 * font.scale;  // one half-width position
  double cx = x;
  for (const TextRun& r : runs) {
    if (r.figure || r.text.empty()) continue;
    DrawItem t;
    t.kind = ItemKind::Text;
    t.text = r.text;
    t.font = font;
    t.strike = r.strike;
    t.underline = underline;
    t.x = cx;
    t.y = y;
    const double bytes = static_cast<double>(r.text.size());
    if (r.shift == RunShift::Normal) {
      t.w = bytes * unit;
    } else {
      t.font.size = font.size * 0.6;
      const double allotted = (bytes - static_cast<int>(bytes) / 2) * unit;
      const double natural = bytes * t.font.size * 0.5 * font.scale;
      if (natural > allotted) t.font.scale = font.scale * allotted / natural;
      t.w = allotted;
      t.y = y + (r.shift == RunShift::Sub ? font.size * 0.2 : -font.size * 0.4);
      t.underline = false;
    }
    cx += t.w;
    out.push_back(std::move(t));
  }
  return cx - x;
}

// The items emitted from item `first` on are a text line: where that is one item of one word
// (no blank in it: a piece of a folder path on the cover), the word is set from its first
// cell (PagePainter's PlaceOnGrid), so lines of one word at one margin start under one another.
void MarkWordLine(std::vector<DrawItem>& items, std::size_t first) {
  if (first + 1 != items.size()) return;
  const std::string& t = items[first].text;
  for (std::size_t i = 0; i < t.size(); i += IsLeadByte(static_cast<unsigned char>(t[i])) && i + 1 < t.size() ? 2 : 1)
    if (t[i] == ' ' || t.compare(i, 2, "　") == 0) return;
  items[first].wordLine = true;
}

// Where the layout of a page begins: the block being laid out when the page began and the
// layout's state at that block's start (its page being filled, the flow and the keeping rules'
// notes).  Laying the document out again from there gives the page as the whole layout does.
struct PageStart {
  std::size_t block = 0;
  std::size_t page = 0;  // the page being filled when the block began (0-based)
  double y = 0, spaceAbove = 0, chartTop = 0, chartRight = 0, besideBottom = 0, besideRight = 0;
  std::size_t squeezeTo = 0, runOfLine = 0, runStart = 0, besidePage = 0;
  std::size_t chainFrom = SIZE_MAX, chainItem = 0;
  int contentsBlock = -1;
  bool landscape = false, hasContent = false, byFlow = false, chartBroke = false, besidePending = false;
  bool filled = false, chainAfterContent = false;
};

class Layouter {
 public:
  // Whole: every page is kept with its items.  Frames: no page keeps items; the pages' sizes,
  // the contents and where each page begins are noted.  Visit: pages first_..last_ are laid out
  // with their items and handed on one by one as they are done.
  enum class Mode { Whole, Frames, Visit };
  using Visitor = std::function<bool(const Page&)>;

  Layouter(const MarkupDocument& doc, const TextMetrics& m, FigureStore& f) : doc_(doc), m_(m), figs_(f) {
    const auto& blocks = doc_.blocks;
    subHeading_.assign(blocks.size(), false);
    for (std::size_t i = 0; i < blocks.size(); ++i) subHeading_[i] = IsNumberedSubHeading(blocks[i]);
    textTables_ = FindTextTables(doc_);
    tableOf_.assign(blocks.size(), kNoTable);
    for (std::size_t t = 0; t < textTables_.size(); ++t)
      for (std::size_t k = textTables_[t].first; k < textTables_[t].end; ++k) tableOf_[k] = static_cast<std::uint32_t>(t);
    equationHeight_.assign(blocks.size(), -1.0);
    runEnd_.assign(blocks.size(), 0);
    FindNextContents();
    FindCaptions();
    FindHeadedGroups();
    // The positioned objects of each stretch between two page breaks, which lands on one page
    // unless its flow breaks.
    std::uint32_t stretch = 0;
    stretchOf_.assign(blocks.size(), 0);
    positioned_.assign(1, {});
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      if (blocks[i].kind == BlockKind::PageBreak || blocks[i].kind == BlockKind::Page) {
        ++stretch;
        positioned_.emplace_back();
      }
      stretchOf_[i] = stretch;
      const BlockKind k = blocks[i].kind;
      if (k == BlockKind::TextBox || k == BlockKind::GraphicBox || k == BlockKind::Circle) positioned_[stretch].push_back(i);
      if (k == BlockKind::Contents) cover_ = true;
      // A table's setting as the document gives it: the layout narrows a table (its
      // horizontal scale, its left border beside another), and a page laid out again starts
      // from the settings its tables had then.
      if (k == BlockKind::Chart) charts_.push_back({i, blocks[i].chart->style.scale, blocks[i].chart->flowLeft, 0, 0});
    }
  }

  // The pages laid out with their items (0-based) that held more than a page holds (Bound) and
  // show their first items.
  const std::set<std::size_t>& Shortened() const { return shortened_; }
  // The pages handed on without their items as they came after what a visit hands on.
  const std::set<std::size_t>& Emptied() const { return emptied_; }

  // Every page with its items.
  ReportLayout Whole() {
    mode_ = Mode::Whole;
    NewPage();
    RunBlocks(0);
    if (!stop_) EndBeside();
    FillContents();
    if (!stop_ && pageIndex_ > 0 && !hasContent_) out_.pages.pop_back();
    Footers();
    return std::move(out_);
  }

  // The pages without their items, every heading with its page, and where each page begins
  // (starts[i] for page i).  cut: the layout stopped at kMaxPages.
  ReportLayout Frames(std::vector<PageStart>& starts, bool& cut) {
    mode_ = Mode::Frames;
    NewPage();
    RunBlocks(0);
    if (!stop_) {
      EndBeside();
      if (pageIndex_ > 0 && !hasContent_)
        starts_.pop_back();
      else
        out_.pages.push_back(Frame(cur_));
    }
    // The settings each table was laid out with.
    for (ChartSetting& s : charts_) {
      s.laidScale = doc_.blocks[s.block].chart->style.scale;
      s.laidLeft = doc_.blocks[s.block].chart->flowLeft;
    }
    starts = std::move(starts_);
    cut = cut_;
    return std::move(out_);
  }

  // Lays out pages first..last again from where page first begins (from), with the contents
  // of the whole layout (for the contents pages), and hands each page to visit as it is done;
  // visit returns false to stop.  Pages laid out before page first are not kept.
  void Visit(const PageStart& from, std::size_t first, std::size_t last, const std::vector<ContentsEntry>& contents,
             const Visitor& visit) {
    mode_ = Mode::Visit;
    first_ = first;
    last_ = last;
    visitItems_ = kMaxVisitItems;
    visitText_ = kMaxVisitText;
    visitSpent_ = false;
    contents_ = &contents;
    visit_ = &visit;
    stop_ = false;
    pending_.clear();
    for (const ChartSetting& s : charts_) {
      Chart& c = *doc_.blocks[s.block].chart;
      c.style.scale = s.block < from.block ? s.laidScale : s.scale;
      c.flowLeft = s.block < from.block ? s.laidLeft : s.flowLeft;
    }
    Restore(from);
    RunBlocks(from.block);
    if (stop_) return;
    EndBeside();
    if (pageIndex_ > 0 && !hasContent_) return;
    if (Wanted()) {
      FinishVisited(cur_);
      (*visit_)(cur_);
    }
  }

 private:
  void RunBlocks(std::size_t from) {
    const auto& blocks = doc_.blocks;
    for (std::size_t i = from; i < blocks.size() && !stop_; ++i) {
      const Block& b = blocks[i];
      index_ = i;
      if (mode_ == Mode::Frames) blockStart_ = Snapshot(i);
      const std::size_t firstPage = pageIndex_, firstItem = Cur().items.size();
      if (b.kind != BlockKind::Chart || b.chart->left >= 0) EndBeside();
      switch (b.kind) {
        case BlockKind::TextBegin: KeepTogether(i); break;
        case BlockKind::TextEnd: break;
        case BlockKind::PageBreak:
          if (hasContent_) NewPage();
          break;
        case BlockKind::Page: {
          const bool landscape = b.orientation == 2;
          if (hasContent_) {
            landscape_ = landscape;
            NewPage();
          } else if (landscape != landscape_) {
            landscape_ = landscape;
            SizePage(Cur());
          }
          break;
        }
        case BlockKind::Contents:
          // The contents stand on pages of their own: the report's first chapter starts on a
          // new page.
          Contents();
          NewPage(true);
          break;
        case BlockKind::Title:
        case BlockKind::Text:
        case BlockKind::Equation:
        case BlockKind::Plain:
          if (IsBlankLine(i)) {
            BlankLine(b);
            break;
          }
          KeepWithNext(i);
          spaceAbove_ = 0;
          if (IsTextTableRow(i)) RepeatTextTableHeader(i);
          Flow(b);
          break;
        case BlockKind::Blank: BlankLine(b); break;
        default:
          Flow(b);
          spaceAbove_ = 0;
          break;
      }
      // The items laid out for this block on the page being filled (those of pages before it
      // are marked as the pages are left).
      if (Wanted()) {
        Bound(Cur());
        TagItems(Cur(), pageIndex_ == firstPage ? firstItem : 0, static_cast<int>(i));
      }
    }
  }

  double Left() const { return kMarginLeft; }
  double Right() const { return (landscape_ ? kA4Long : kA4Short) - kMarginRight; }
  double Top() const { return kMarginTop; }
  double Bottom() const { return (landscape_ ? kA4Short : kA4Long) - kMarginBottom; }
  // The page being filled.  A page past the last one laid out (the layout stopped) takes the
  // rest of the block that began it and is dropped.
  Page& Cur() { return mode_ == Mode::Whole && !stop_ ? out_.pages.back() : cur_; }
  // The count of pages begun, the page being filled the last.
  std::size_t PagesBegun() const { return pageIndex_ + 1; }
  // Whether the items of the page being filled are kept.
  bool Wanted() const { return !stop_ && (mode_ == Mode::Whole || (mode_ == Mode::Visit && pageIndex_ >= first_)); }

  // Marks the items from item firstItem of page p on that carry no block as coming from block.
  static void TagItems(Page& p, std::size_t firstItem, int block) {
    for (std::size_t k = firstItem; k < p.items.size(); ++k)
      if (p.items[k].block < 0) p.items[k].block = block;
  }

  void SizePage(Page& p) const {
    p.landscape = landscape_;
    p.width = landscape_ ? kA4Long : kA4Short;
    p.height = landscape_ ? kA4Short : kA4Long;
  }

  static Page Frame(const Page& p) {
    Page f;
    f.width = p.width;
    f.height = p.height;
    f.landscape = p.landscape;
    f.number = p.number;
    return f;
  }

  // A new page.  byFlow: the flow goes on from the page before (it did not fit there), as
  // opposed to a page break or a change of orientation.
  void NewPage(bool byFlow = false) {
    // Headings and a caption at the foot of the page, with something above them, go on with
    // the flow (blocks [carry, index_)).
    const std::size_t carry =
        byFlow && begun_ && !stop_ && chainFrom_ < index_ && chainAfterContent_ ? chainFrom_ : kNoBlock;
    if (carry != kNoBlock && Wanted() && chainItem_ <= Cur().items.size()) {
      Cur().items.resize(chainItem_);
      Uncount(Cur(), chainItem_);
    }
    if (begun_ && !stop_) {
      const bool capped = pageIndex_ + 1 >= kMaxPages;
      const bool lastVisited = mode_ == Mode::Visit && pageIndex_ >= last_;
      LeavePage();
      if (capped || lastVisited) stop_ = true;
      if (capped && mode_ != Mode::Visit) cut_ = true;
    }
    if (begun_) ++pageIndex_;
    begun_ = true;
    Page* p = &cur_;
    if (mode_ == Mode::Whole && !stop_) {
      p = &out_.pages.emplace_back();
    } else {
      cur_.items.clear();
    }
    SizePage(*p);
    p->number = static_cast<int>(pageIndex_ + 1);
    y_ = Top();
    hasContent_ = false;
    NewBounds();
    byFlow_ = byFlow;
    spaceAbove_ = 0;
    if (mode_ == Mode::Frames && !stop_) starts_.push_back(pageIndex_ == 0 ? Snapshot(0) : blockStart_);
    if (pageIndex_ > 0 && index_ < groupHead_.size() && groupHead_[index_] != kNoGroup &&
        (byFlow || groupLast_[groupHead_[index_]] > index_))
      ContinueGroup(groupHead_[index_]);
    filled_ = chainAfterContent_ = false;
    chainFrom_ = kNoBlock;
    if (carry != kNoBlock) CarryChain(carry, index_);
  }

  // ---- Headings never end a page ----

  // Line i of the flow is set on the page being filled (its room found): a heading or a caption
  // begins or extends the chain of them at the foot of the flow; any other line ends it.
  void NoteLine(std::size_t i) {
    if (!IsChainLine(i)) return Placed();
    if (chainFrom_ == kNoBlock) {
      chainFrom_ = i;
      chainItem_ = Cur().items.size();
      chainAfterContent_ = filled_;
    }
    filled_ = true;
  }
  // Something other than a heading or a caption is set in the flow of the page being filled.
  void Placed() {
    chainFrom_ = kNoBlock;
    filled_ = true;
  }
  // Sets the headings and captions of blocks from..to-1 (empty lines between them kept, those
  // before the first dropped) again at the top of the page just begun: they left the page
  // before with nothing of theirs below them.  Their contents entries take this page.
  void CarryChain(std::size_t from, std::size_t to) {
    const auto& blocks = doc_.blocks;
    std::size_t titles = 0;
    bool first = true;
    for (std::size_t k = from; k < to; ++k) {
      const Block& b = blocks[k];
      if (IsBlankLine(k)) {
        if (!first) y_ += FlowHeight(b);
        continue;
      }
      if (!IsChainLine(k)) continue;  // (text-block marks)
      if (first) NoteLine(k);
      first = false;
      SetLineAgain(k, b.text);
      if (b.kind == BlockKind::Title) ++titles;
      hasContent_ = true;
    }
    if (mode_ != Mode::Visit)
      for (std::size_t e = out_.contents.size(); titles > 0 && e-- > 0; --titles) out_.contents[e].page = Cur().number;
  }

  // The page being filled is done: its items are marked with the block being laid out, and
  // the page goes where the mode keeps it.
  void LeavePage() {
    Page& p = Cur();
    if (Wanted()) {
      Bound(p);
      TagItems(p, 0, static_cast<int>(index_));
    }
    if (mode_ == Mode::Frames) out_.pages.push_back(Frame(p));
    if (mode_ == Mode::Visit && Wanted()) {
      FinishVisited(p);
      if (!(*visit_)(p)) stop_ = true;
    }
  }

  // A page visited is done: its contents entries and its number; noted when shortened.  What
  // the visit hands on in all is bounded (kMaxVisitItems, kMaxVisitText): from the page that
  // would pass it on, the pages go without their items.
  void FinishVisited(Page& p) {
    FillContentsOn(p, pageIndex_);
    Bound(p);
    if (pageShort_) shortened_.insert(pageIndex_);
    std::size_t items = 0, text = 0;
    for (const DrawItem& d : p.items) {
      ++items;
      text += d.text.size();
      if (d.kind == ItemKind::Figure && IsDxfName(d.text))
        if (const auto drawing = figs_.Drawing(d.text)) items += drawing->entities.size();
    }
    if (visitSpent_ || items > visitItems_ || text > visitText_) {
      visitSpent_ = true;
      p.items.clear();
      emptied_.insert(pageIndex_);
    } else {
      visitItems_ -= items;
      visitText_ -= text;
    }
    AddFooter(p);
  }

  PageStart Snapshot(std::size_t block) const {
    PageStart s;
    s.block = block;
    s.page = pageIndex_;
    s.y = y_;
    s.spaceAbove = spaceAbove_;
    s.chartTop = chartTop_;
    s.chartRight = chartRight_;
    s.besideBottom = besideBottom_;
    s.besideRight = besideRight_;
    s.squeezeTo = squeezeTo_;
    s.runOfLine = runOfLine_;
    s.runStart = runStart_;
    s.besidePage = besidePage_;
    s.contentsBlock = contentsBlock_;
    s.landscape = landscape_;
    s.hasContent = hasContent_;
    s.byFlow = byFlow_;
    s.chartBroke = chartBroke_;
    s.besidePending = besidePending_;
    s.chainFrom = chainFrom_;
    s.chainItem = chainItem_;
    s.filled = filled_;
    s.chainAfterContent = chainAfterContent_;
    return s;
  }

  void Restore(const PageStart& s) {
    pageIndex_ = s.page;
    begun_ = true;
    landscape_ = s.landscape;
    cur_ = Page{};
    SizePage(cur_);
    cur_.number = static_cast<int>(pageIndex_ + 1);
    index_ = s.block;
    y_ = s.y;
    spaceAbove_ = s.spaceAbove;
    chartTop_ = s.chartTop;
    chartRight_ = s.chartRight;
    besideBottom_ = s.besideBottom;
    besideRight_ = s.besideRight;
    squeezeTo_ = s.squeezeTo;
    runOfLine_ = s.runOfLine;
    runStart_ = s.runStart;
    besidePage_ = s.besidePage;
    contentsBlock_ = s.contentsBlock;
    hasContent_ = s.hasContent;
    NewBounds();
    byFlow_ = s.byFlow;
    chartBroke_ = s.chartBroke;
    besidePending_ = s.besidePending;
    chainFrom_ = s.chainFrom;
    chainItem_ = s.chainItem;
    filled_ = s.filled;
    chainAfterContent_ = s.chainAfterContent;
  }

  // Starts a new page when h does not fit below the flow and the page holds something.
  void Ensure(double h) {
    if (hasContent_ && y_ + h > Bottom() + kEps) NewPage(true);
  }

  double Area() const { return Bottom() - Top(); }

  // ---- What a page holds at most ----

  // A page holds no more than kMaxPageItems items and kMaxPageText bytes of text: what the
  // page being filled holds past either is dropped (the item that passes the text cut at a
  // character), and nothing more is added to it; the page is noted as shortened.  The
  // emitters of many items stop soon after kMaxPageItems, so a page never holds many more
  // before this is called (after each block and as the page is left).
  void Bound(Page& p) {
    if (pageFull_) {
      p.items.resize(std::min(p.items.size(), counted_));
      return;
    }
    if (p.items.size() > kMaxPageItems) {
      p.items.resize(kMaxPageItems);
      pageFull_ = pageShort_ = true;
    }
    for (; counted_ < p.items.size(); ++counted_) {
      std::string& t = p.items[counted_].text;
      if (t.size() <= kMaxPageText - pageText_) {
        pageText_ += t.size();
        continue;
      }
      std::size_t keep = 0;  // whole characters
      for (std::size_t n = 0; keep < t.size(); keep += n) {
        n = IsLeadByte(static_cast<unsigned char>(t[keep])) && keep + 1 < t.size() ? 2 : 1;
        if (pageText_ + keep + n > kMaxPageText) break;
      }
      t.resize(keep);
      pageText_ += keep;
      p.items.resize(counted_ + 1);
      pageFull_ = pageShort_ = true;
    }
  }
  // True when the page being filled takes no more items.
  bool PageFull() { return pageFull_ || Cur().items.size() > kMaxPageItems; }
  // The items of the page being filled were cut back to `size` (a table moved on to the next
  // page): what they counted is counted again.
  void Uncount(const Page& p, std::size_t size) {
    if (counted_ <= size) return;
    pageFull_ = false;
    pageText_ = 0;
    for (counted_ = 0; counted_ < size; ++counted_) pageText_ += p.items[counted_].text.size();
  }
  // A page begins: nothing counted.
  void NewBounds() {
    pageFull_ = pageShort_ = false;
    counted_ = pageText_ = 0;
  }
  // The runs of an inline text set on the page being filled: a text of more than
  // kMaxInlineRuns runs shows its first ones, and the page is noted as shortened.
  std::vector<TextRun> Runs(std::string_view text) {
    bool cut = false;
    std::vector<TextRun> runs = ParseInline(text, &cut);
    if (cut) pageShort_ = true;
    return runs;
  }

  // ---- Keeping blocks together ----

  // An empty line: a blank line, or a text line without text.
  bool IsBlankLine(std::size_t i) const {
    const Block& b = doc_.blocks[i];
    return b.kind == BlockKind::Blank || (b.kind == BlockKind::Text && b.text.empty());
  }
  // A line of the flow that holds something: text, an equation line, a line shown as it stands.
  // A numbered sub-heading is no line of a run: it heads the lines after it.
  bool IsLine(std::size_t i) const {
    const Block& b = doc_.blocks[i];
    return (b.kind == BlockKind::Text && !b.text.empty() && !subHeading_[i]) || b.kind == BlockKind::Equation ||
           b.kind == BlockKind::Plain;
  }
  // A heading, or a numbered sub-heading ("３）合成断面力"): it never ends a page.
  bool IsHeading(std::size_t i) const { return doc_.blocks[i].kind == BlockKind::Title || subHeading_[i]; }
  bool IsFlowFigureOrTable(std::size_t i) const {
    const Block& b = doc_.blocks[i];
    return b.kind == BlockKind::Graphic || (b.kind == BlockKind::Chart && b.chart->left < 0);
  }

  // The first block after i that is not an empty line or the end of a text block; none (the
  // block count) at a page break, a change of orientation or the end.
  std::size_t NextContent(std::size_t i) const { return i < nextContent_.size() ? nextContent_[i] : doc_.blocks.size(); }
  // nextContent_[i] for every block, in one sweep from the end: the rules ask for it again and
  // again, and a stretch of many empty lines would cost its length each time.
  void FindNextContents() {
    const auto& blocks = doc_.blocks;
    nextContent_.assign(blocks.size(), static_cast<std::uint32_t>(blocks.size()));
    for (std::size_t k = blocks.size(); k-- > 1;) {
      if (IsBlankLine(k) || blocks[k].kind == BlockKind::TextEnd)
        nextContent_[k - 1] = nextContent_[k];
      else if (blocks[k].kind == BlockKind::PageBreak || blocks[k].kind == BlockKind::Page)
        nextContent_[k - 1] = static_cast<std::uint32_t>(blocks.size());
      else
        nextContent_[k - 1] = static_cast<std::uint32_t>(k);
    }
  }

  // The captions: the text line directly above a figure or a table in the flow (empty lines
  // between them aside) belongs to it.  captionOf_[i] is the figure or table that line i
  // captions, or none (the block count).
  // The last line of a run higher than a short run, at the margin of the line above it, is
  // the end of that text (the last symbol of a legend), no caption: taken along with the
  // table it would carry the run's last lines over to the next page and leave the page they
  // came from short of them.
  void FindCaptions() {
    const auto& blocks = doc_.blocks;
    captionOf_.assign(blocks.size(), static_cast<std::uint32_t>(blocks.size()));
    bool landscape = false;  // the orientation in force (a page break keeps it)
    for (std::size_t g = 0; g < blocks.size(); ++g) {
      if (blocks[g].kind == BlockKind::Page) landscape = blocks[g].orientation == 2;
      if (!IsFlowFigureOrTable(g)) continue;
      std::size_t k = g;
      while (k > 0 && IsBlankLine(k - 1)) --k;
      if (k == 0 || blocks[k - 1].kind != BlockKind::Text || blocks[k - 1].text.empty()) continue;
      const std::size_t line = k - 1;
      if (IsLine(line) && line > 0 && IsLine(line - 1) && blocks[line - 1].style.margin == blocks[line].style.margin) {
        std::size_t first = line;
        double h = 0;
        while (first > 0 && IsLine(first - 1)) --first;
        for (std::size_t j = first; j <= line; ++j) h += FlowHeight(blocks[j]);
        if (h > ShortRunHeight(landscape) + kEps) continue;
      }
      captionOf_[line] = static_cast<std::uint32_t>(g);
    }
  }

  double HeightOf(std::size_t from, std::size_t to) {
    double h = 0;
    for (std::size_t k = from; k < to && k < doc_.blocks.size(); ++k) h += FlowHeight(doc_.blocks[k]);
    return h;
  }

  // A short run: lines one after the other (nothing between them) no higher than a quarter
  // of the text area (ShortRunHeight).  runEnd_[i] caches one past the last line of the run
  // that starts at i.
  std::size_t RunEnd(std::size_t i) {
    if (runEnd_[i] != 0) return runEnd_[i];
    std::size_t end = i;
    while (end < doc_.blocks.size() && IsLine(end)) ++end;
    runEnd_[i] = static_cast<std::uint32_t>(end);
    return end;
  }
  bool IsShortRun(std::size_t from, std::size_t to) {
    double h = 0;
    for (std::size_t k = from; k < to; ++k)
      if ((h += FlowHeight(doc_.blocks[k])) > ShortRunHeight(landscape_) + kEps) return false;
    return true;
  }

  // The last lines of a stretch (before a page break, a change of orientation or the end)
  // must not stand alone on a page: where the run after `end` (empty lines and the numbered
  // sub-headings over it aside) is short and ends the stretch, the height of those empty lines,
  // sub-headings and that run, which go along with what ends at `end`; else 0.
  double ShortTailAfter(std::size_t end) {
    if (end == 0 || end >= doc_.blocks.size()) return 0.0;
    std::size_t k = NextContent(end - 1);
    while (k < doc_.blocks.size() && subHeading_[k]) k = NextContent(k);
    if (k >= doc_.blocks.size() || !IsLine(k)) return 0.0;
    const std::size_t e = RunEnd(k);
    if (captionOf_[e - 1] < doc_.blocks.size() || NextContent(e - 1) < doc_.blocks.size() || !IsShortRun(k, e))
      return 0.0;
    return HeightOf(end, e);
  }

  // Lines of the run (lines one after the other, nothing between them) that starts at i must
  // begin together: the whole run when it is short (a part of it would stand alone), with the
  // short run that ends the stretch after it; else its first two.
  // A text table among those first two lines starts with them: its lines before it go along.
  double RunStart(std::size_t i) {
    const std::size_t end = RunEnd(i);
    if (IsShortRun(i, end)) return LinesHeight(i, end) + ShortTailAfter(end);
    for (std::size_t k = i; k < std::min(end, i + 2); ++k)
      if (TextTableStartsAt(k)) return LinesHeight(i, k) + TextTableLead(textTables_[tableOf_[k]]);
    return LinesHeight(i, std::min(end, i + 2));
  }

  // ---- Text tables (lines aligned with blanks under a rule of "―") ----

  static constexpr std::uint32_t kNoTable = UINT32_MAX;
  bool TextTableStartsAt(std::size_t i) const {
    return tableOf_[i] != kNoTable && textTables_[tableOf_[i]].first == i;
  }
  bool IsTextTableRow(std::size_t i) const { return tableOf_[i] != kNoTable && i > textTables_[tableOf_[i]].rule; }
  // What of a text table must stand on one page at its start: the whole table when it fits on
  // a page, else its header, its rule and two rows.
  double TextTableLead(const TextTable& t) {
    const double whole = HeightOf(t.first, t.end);
    return whole <= Area() + kEps ? whole : HeightOf(t.first, std::min(t.end, t.rule + 3));
  }
  // A row of a text table that starts a page the table went on to: its header lines and rule
  // stand above it again (the items carry the header's blocks).
  void RepeatTextTableHeader(std::size_t row) {
    const TextTable& t = textTables_[tableOf_[row]];
    const double h = HeightOf(t.first, t.rule + 1) + LineHeight(doc_.blocks[row].style);
    Ensure(LineHeight(doc_.blocks[row].style));
    if (hasContent_ || h > Area() + kEps) return;
    for (std::size_t k = t.first; k <= t.rule; ++k) SetLineAgain(k, doc_.blocks[k].text);
    hasContent_ = true;
  }

  // Height of lines from..to-1 with what must stand with them: a caption among them takes its
  // figure or table along.
  double LinesHeight(std::size_t from, std::size_t to) {
    double h = 0;
    for (std::size_t k = from; k < to; ++k) {
      if (captionOf_[k] < doc_.blocks.size()) return h + KeepHeight(k, 1);
      h += FlowHeight(doc_.blocks[k]);
    }
    return h;
  }

  // Height of block i with what must stand on the same page with it: a heading with the start
  // of what follows it (empty lines between them included), a caption with the lines after it
  // and the start of its figure or table.
  double KeepHeight(std::size_t i, int depth) {
    const auto& blocks = doc_.blocks;
    if (depth > 8) return FlowHeight(blocks[i]);
    if (captionOf_[i] < blocks.size()) return HeightOf(i, captionOf_[i]) + LeadHeight(blocks[captionOf_[i]]);
    if (!IsHeading(i)) return FlowHeight(blocks[i]);
    const std::size_t j = NextContent(i);
    if (j >= blocks.size()) return FlowHeight(blocks[i]);
    return HeightOf(i, j) + LeadOf(j, depth + 1);
  }

  // What must stand on one page at the start of block j.
  double LeadOf(std::size_t j, int depth) {
    const Block& b = doc_.blocks[j];
    if (IsHeading(j) || captionOf_[j] < doc_.blocks.size()) return KeepHeight(j, depth);
    if (IsLine(j)) return RunStart(j);
    if (b.kind == BlockKind::TextBegin) {
      const double whole = TextBlockHeight(j);
      if (b.paging != 0 && whole >= 0 && whole <= Area() + kEps) return whole;
      const std::size_t k = NextContent(j);
      return k < doc_.blocks.size() ? LeadOf(k, depth + 1) : 0.0;
    }
    return LeadHeight(b);
  }

  // Before block i is laid out: when it must not stand at the foot of the page without what
  // follows it, and that does not fit below the flow, the page ends here.
  //   - a heading goes with the start of what follows it, a caption with its figure or table;
  //   - a run of lines neither starts nor ends with a single line on a page: its first two
  //     lines start together (a short run, no higher than a quarter of the text area, stays
  //     whole), its last two end together;
  //   - a short run that ends a stretch (a page break follows) does not stand alone on a page:
  //     the run before it goes with it whole when short, else its last two lines;
  //   - a long run that ends a stretch ends with its last lines, up to a short run's height,
  //     on one page (no tail of a line or two alone before the break).
  // Nothing moves when what belongs together is higher than a page.
  void KeepWithNext(std::size_t i) {
    const auto& blocks = doc_.blocks;
    if (i < squeezeTo_) return;  // the rest of the stretch fits the page (SqueezeTail)
    double need = 0;
    if (IsHeading(i) || captionOf_[i] < blocks.size()) {
      need = KeepHeight(i, 0);
      const std::size_t head = ChainHead(i);
      // (Under a heading that could keep only the start of what follows it, a heading or a
      // caption keeps no more than that either, so as not to leave that heading behind.)
      if (need > Area() + kEps || (head != i && KeepHeight(head, 0) > Area() + kEps)) {
        // Too much for one page: at least the heading with the start of the block after it
        // (a table's header and first rows, LayoutChart).
        const std::size_t j = NextContent(i);
        need = j < blocks.size() ? HeightOf(i, j) + StartOf(j) : 0.0;
      }
      // A heading whose section does not fit below the flow goes on with the rest of its
      // stretch where that fits on one page: it would take a page of its own anyway, and the
      // section stands whole under its heading there (a heading, its formulas and legend at a
      // page foot over a table on the next page otherwise).  Not where no more than a short
      // run's height stands above the heading on its page: that would stand alone.
      if (IsHeading(i) && head == i && filled_ && y_ - Top() > ShortRunHeight(landscape_) + kEps &&
          y_ + StretchRest(i, true) > Bottom() + kEps) {
        const double rest = StretchRest(i, false);
        if (rest <= Area() + kEps) need = std::max(need, rest);
      }
    } else if (IsLine(i)) {
      const bool starts = i == 0 || !IsLine(i - 1);
      const bool lastTwo = i + 1 < blocks.size() && IsLine(i + 1) && (i + 2 >= blocks.size() || !IsLine(i + 2));
      if (starts) need = RunStart(i);
      else if (lastTwo) need = LinesHeight(i, i + 2) + ShortTailAfter(i + 2);
      // A text table moves whole when it fits on a page, else it starts with two rows.
      if (TextTableStartsAt(i)) need = std::max(need, TextTableLead(textTables_[tableOf_[i]]));
      // A line over lines indented further starts on one page with them.
      need = std::max(need, GroupStart(i));
      // A long run that ends a stretch: its last lines, up to a short run's height, end on one
      // page, so the page its end goes on to is not left with a line or two before the break.
      // (From its third line on, so that its first two still start together.)
      const std::size_t end = starts ? RunEnd(i) : runOfLine_;
      if (starts) runOfLine_ = end, runStart_ = i;
      if (i >= runStart_ + 2 && end > i && end - i <= 64 && NextContent(end - 1) >= blocks.size()) {
        const double tail = HeightOf(i, end);
        if (tail <= ShortRunHeight(landscape_) + kEps) need = std::max(need, tail);
      }
      // Where those last lines would start inside the group that line i heads, they start with
      // it: the group is not broken to keep them together.
      bool whole = false;
      const std::size_t group = GroupEnd(i, whole);
      if (whole && group > i + 1 && group - 1 >= runStart_ + 2 && end >= group && end - (group - 1) <= 64 &&
          NextContent(end - 1) >= blocks.size() && HeightOf(group - 1, end) <= ShortRunHeight(landscape_) + kEps)
        need = std::max(need, HeightOf(i, end));
    }
    if (need > 0 && need <= Area() + kEps && !(hasContent_ && y_ + need > Bottom() + kEps && SqueezeTail(i)))
      Ensure(need);
  }

  // The first of the headings and captions that stand one under the other (empty lines
  // between them aside) down to line i: i itself when none stands right above it.
  std::size_t ChainHead(std::size_t i) const {
    std::size_t head = i;
    for (std::size_t k = i; k > 0; --k) {
      const std::size_t j = k - 1;
      const BlockKind kind = doc_.blocks[j].kind;
      if (IsBlankLine(j) || kind == BlockKind::TextBegin || kind == BlockKind::TextEnd) continue;
      if (!IsChainLine(j)) break;
      head = j;
    }
    return head;
  }
  // A heading, a numbered sub-heading or the caption of a figure or table: a line that never
  // ends a page.
  bool IsChainLine(std::size_t i) const { return IsHeading(i) || captionOf_[i] < doc_.blocks.size(); }

  // Height of blocks i.. up to the end of their stretch (a page break, a change of orientation
  // or the end), or with section set up to the end of the section that heading i heads (the
  // next heading of its level or higher; for a numbered sub-heading the next heading or
  // numbered sub-heading), if that comes first: down to the foot of their last block that holds
  // something (empty lines after it and the space below a last table aside, as at a page foot),
  // a table standing beside the one before it ("NextPos=0") counted once.  More than a page
  // (Area() + 1) as soon as they pass one, or where they hold the contents.
  double StretchRest(std::size_t i, bool section) {
    const auto& blocks = doc_.blocks;
    const bool title = blocks[i].kind == BlockKind::Title;
    double h = 0, foot = 0;
    for (std::size_t k = i; k < blocks.size(); ++k) {
      const Block& b = blocks[k];
      if (b.kind == BlockKind::PageBreak || b.kind == BlockKind::Page) break;
      if (section && k > i && ((b.kind == BlockKind::Title && (!title || b.level <= blocks[i].level)) ||
                               (subHeading_[k] && !title)))
        break;
      if (b.kind == BlockKind::Contents) return Area() + 1;
      double step = FlowHeight(b);
      const bool beside = b.kind == BlockKind::Chart && b.chart->left < 0 && b.chart->nextBeside &&
                          k + 1 < blocks.size() && IsFlowFigureOrTable(k + 1) && blocks[k + 1].kind == BlockKind::Chart;
      if (beside) step = std::max(step, FlowHeight(blocks[++k]));
      if ((h += step) > Area() + kEps) return Area() + 1;
      if (!IsBlankLine(k) && b.kind != BlockKind::TextBegin && b.kind != BlockKind::TextEnd && step > 0)
        foot = h - (blocks[k].kind == BlockKind::Chart ? kChartGap : 0.0);
    }
    return foot;
  }

  // The least of block j that must start on the page it starts on: a table's caption, header
  // rows and the rows after them (ChartStartRows), whatever its fair parts; the block else.
  double StartOf(std::size_t j) {
    const Block& b = doc_.blocks[j];
    if (b.kind != BlockKind::Chart || b.chart->left >= 0) return FlowHeight(b);
    FitChartWidth(*b.chart);
    const ChartMemo& memo = Memo(*b.chart, j);
    const std::vector<std::size_t>& units = PlanChart(*b.chart, j).units;
    return (b.chart->caption.empty() ? 0 : LineHeight(b.chart->style)) +
           memo.prefix[ChartStartRows(*b.chart, memo, units)];
  }

  // Height of the headings and the caption right above figure g (empty lines between them
  // included), which go on to a page with it: a figure no higher than the text area less them
  // leaves them room above it.  At most a quarter of the text area.
  double KeptAbove(std::size_t g) {
    double kept = 0, blank = 0;
    for (std::size_t k = g; k > 0; --k) {
      const std::size_t j = k - 1;
      const BlockKind kind = doc_.blocks[j].kind;
      if (IsBlankLine(j) || kind == BlockKind::TextBegin || kind == BlockKind::TextEnd) {
        blank += FlowHeight(doc_.blocks[j]);
        continue;
      }
      if (!IsHeading(j) && captionOf_[j] != g) break;
      kept += blank + FlowHeight(doc_.blocks[j]);
      blank = 0;
    }
    return std::min(kept, ShortRunHeight(landscape_));
  }

  // A line over lines indented further than it (a label over its items: "曲げ応力度" over
  // "照査位置", "全断面圧縮" and "部材端の有効高") heads a group: the line and the lines after
  // it, up to one at its margin or less or the end of the run.  What of the group must start on
  // one page: the whole group where it is no higher than a short run, else the label and its
  // first two items; 0 when line i heads none.
  double GroupStart(std::size_t i) {
    bool whole = false;
    const std::size_t end = GroupEnd(i, whole);
    if (end == i + 1) return 0.0;
    const double group = LinesHeight(i, whole ? end : std::min(end, i + 3));
    return whole && group > ShortRunHeight(landscape_) + kEps ? LinesHeight(i, std::min(end, i + 3)) : group;
  }
  // One past the last line of the group that line i heads; i + 1 when it heads none.  whole:
  // false when the scan stopped at the line that takes its items past a short run's height.
  std::size_t GroupEnd(std::size_t i, bool& whole) {
    const auto& blocks = doc_.blocks;
    const int margin = blocks[i].style.margin;
    double h = 0;
    std::size_t end = i + 1;
    whole = true;
    for (; end < blocks.size() && IsLine(end) && blocks[end].style.margin > margin; ++end)
      if ((h += FlowHeight(blocks[end])) > ShortRunHeight(landscape_) + kEps) {
        whole = false;  // too long to keep whole
        break;
      }
    return end;
  }

  // The end of a stretch from block i on (before a page break, a change of orientation or the
  // end): sub-sections, their headings and lines no higher than a short run, that would go on
  // to a page of their own.  Where they fit at the foot of this page once the empty lines that
  // part them (those before a heading, above i included) are dropped, they stay here so, and
  // those empty lines are dropped.  True when so.
  bool SqueezeTail(std::size_t i) {
    const auto& blocks = doc_.blocks;
    if (!IsHeading(i)) return false;
    double height = 0, parting = 0, space = 0;  // space: empty lines since the last line
    std::size_t k = i;
    for (; k < blocks.size(); ++k) {
      const BlockKind kind = blocks[k].kind;
      if (kind == BlockKind::PageBreak || kind == BlockKind::Page) break;
      if (IsBlankLine(k)) {
        (PartsSubSections(k) ? parting : space) += FlowHeight(blocks[k]);
        continue;
      }
      if (!IsLine(k) && !IsHeading(k)) return false;
      height += space + FlowHeight(blocks[k]);
      space = 0;
      // Higher than a short run: not kept (and a long stretch is not read to its end at
      // every page foot).
      if (height > ShortRunHeight(landscape_) + kEps) return false;
    }
    // (Empty lines after the last line are dropped at the page foot anyway.)
    if (height > ShortRunHeight(landscape_) + kEps || parting + spaceAbove_ <= 0 ||
        y_ - spaceAbove_ + height > Bottom() + kEps)
      return false;
    y_ -= spaceAbove_;
    spaceAbove_ = 0;
    squeezeTo_ = k;
    return true;
  }
  // An empty line before a heading: the space between two sub-sections.
  bool PartsSubSections(std::size_t k) const {
    const std::size_t next = NextContent(k);
    return next < doc_.blocks.size() && IsHeading(next);
  }

  // Height of the text block that begins at block begin (its lines up to "@Text_End;"); -1
  // when it holds another text block, or a page break with more of the block after it (a page
  // break at its end, empty lines aside, ends it).
  double TextBlockHeight(std::size_t begin) {
    const auto& blocks = doc_.blocks;
    double h = 0;
    for (std::size_t j = begin + 1; j < blocks.size(); ++j) {
      const Block& b = blocks[j];
      if (b.kind == BlockKind::TextEnd) break;
      if (b.kind == BlockKind::TextBegin) return -1;
      if (b.kind == BlockKind::PageBreak || b.kind == BlockKind::Page) {
        for (std::size_t k = j + 1; k < blocks.size() && blocks[k].kind != BlockKind::TextEnd; ++k)
          if (blocks[k].kind != BlockKind::PageBreak && blocks[k].kind != BlockKind::Page && !IsBlankLine(k)) return -1;
        break;
      }
      h += FlowHeight(b);
    }
    return h;
  }

  // An empty line is space in the flow: it never starts a page the flow went on to (so it
  // cannot make a page of its own before a page break) and is dropped at the foot of a page
  // where it does not fit.
  void BlankLine(const Block& b) {
    const double h = FlowHeight(b);
    if (!hasContent_ && byFlow_) return;
    // Between the sub-sections of a stretch's end kept at the page foot (SqueezeTail).
    if (index_ < squeezeTo_ && PartsSubSections(index_)) return;
    if (hasContent_ && y_ + h > Bottom() + kEps) {
      y_ = Bottom();
      return;
    }
    y_ += h;
    spaceAbove_ += h;
    hasContent_ = true;
  }

  // Height a block takes in the flow (0 for blocks placed on the page).
  double FlowHeight(const Block& b) {
    switch (b.kind) {
      case BlockKind::Text:
      case BlockKind::Title: return LineHeight(b.style);
      case BlockKind::Plain: return LineHeight(TextStyle{});
      case BlockKind::Blank: return kBlankLine;
      case BlockKind::Equation: {
        // Set once: the keeping rules ask for the heights of the lines ahead again and again.
        const std::size_t i = static_cast<std::size_t>(&b - doc_.blocks.data());
        if (i < equationHeight_.size() && equationHeight_[i] >= 0) return equationHeight_[i];
        const EquationBox box = LayoutEquation(b.text, FontOf(b.style), m_);
        const double h = box.ascent + box.descent + b.style.leading;
        if (i < equationHeight_.size()) equationHeight_[i] = h;
        return h;
      }
      case BlockKind::Graphic: {
        double w = 0, h = 0;
        GraphicSize(b, w, h);
        return h + b.leading;
      }
      case BlockKind::Chart: {
        if (b.chart->left >= 0) return 0;
        FitChartWidth(*b.chart);
        const ChartMemo& memo = Memo(*b.chart, static_cast<std::size_t>(&b - doc_.blocks.data()));
        return (b.chart->caption.empty() ? 0 : LineHeight(b.chart->style)) + kChartGap + memo.prefix.back();
      }
      default: return 0;
    }
  }

  // Height of what must stand on one page at the start of a figure or a table in the flow:
  // the whole figure; a table's caption, its header rows and the row after them (the whole
  // table when it moves whole).  0 for other blocks.
  double LeadHeight(const Block& b) {
    if (b.kind != BlockKind::Chart) return FlowHeight(b);
    if (b.chart->left >= 0) return 0;
    FitChartWidth(*b.chart);
    return PlanChart(*b.chart, static_cast<std::size_t>(&b - doc_.blocks.data())).lead;
  }

  // A table's row heights and the plan of its breaks, worked out once for the table as it is
  // set (its horizontal scale, the page's orientation): the keeping rules ask for a table's
  // height and start again and again, and a table of many rows would cost all its rows each
  // time.  The heights depend on the scale only through the figures in the table's cells
  // (fitted to their cells' widths): a table without them keeps its heights and plan when it
  // is narrowed.
  struct ChartMemo;
  ChartMemo& Memo(const Chart& c, std::size_t block) {
    ChartMemo& m = chartMemo_[block];
    if (m.heights.empty() || (m.scale != c.style.scale && HasFigureCells(c, block)) || m.landscape != landscape_) {
      m = ChartMemo{};
      m.scale = c.style.scale;
      m.landscape = landscape_;
      m.heights = RowHeights(c);
      m.prefix.assign(m.heights.size() + 1, 0.0);
      for (std::size_t r = 0; r < m.heights.size(); ++r) m.prefix[r + 1] = m.prefix[r] + m.heights[r];
    }
    return m;
  }

  // How a table in the flow breaks: its rows' heights and units (ChartUnits), the header rows
  // repeated on each page it goes on to, and the fair shares of its parts.
  struct ChartPlan {
    std::vector<std::size_t> units;
    std::size_t header = 0;
    double captionH = 0, headerH = 0, total = 0;  // total: the caption and every row
    // Room the short run of lines after the table needs below its last row, where that run
    // ends the stretch (it goes on with the table's end, never alone); 0 when there is none or
    // it would not fit on a page with that row.
    double tail = 0;
    // The part of the rows (the repeated header aside) a broken table leaves on the page it
    // goes on to last: a short run's height, or half the rows where they are fewer; and the
    // part it starts with, in a table that fits on one page: a short run's height or a third.
    double fairLast = 0, fairFirst = 0;
    bool fitsOnePage = false;
    // What must start on one page: the caption, the header and the unit after it; in a table
    // that fits on one page the units up to a fair first part, or the whole table where no
    // fair last part would be left; a short table, or one kept on one page, whole.
    double lead = 0;
  };
  struct ChartMemo {
    double scale = 0;
    bool landscape = false;
    std::vector<double> heights;
    std::vector<double> prefix;  // prefix[r]: the height of rows 0 to r - 1
    bool planned = false;
    ChartPlan plan;
  };
  const ChartPlan& PlanChart(const Chart& c, std::size_t index) {
    ChartMemo& memo = Memo(c, index);
    if (!memo.planned) {
      memo.plan = MakePlan(c, index, memo);
      memo.planned = true;
    }
    return memo.plan;
  }
  ChartPlan MakePlan(const Chart& c, std::size_t index, const ChartMemo& memo) {
    ChartPlan p;
    const std::size_t rows = memo.heights.size();
    if (rows == 0) return p;
    p.units = ChartUnits(c, memo);
    p.header = ChartRepeatedRows(c);
    auto rowsHeight = [&memo](std::size_t from, std::size_t to) { return memo.prefix[to] - memo.prefix[from]; };
    p.captionH = c.caption.empty() ? 0 : LineHeight(c.style);
    p.headerH = rowsHeight(0, p.header);
    p.total = p.captionH + rowsHeight(0, rows);
    const double after = ShortTailAfter(index + 1);
    p.tail = after > 0 ? kChartGap + after : 0.0;
    if (p.tail > 0 && p.headerH + memo.heights[rows - 1] + p.tail > Area() + kEps) p.tail = 0;
    const double body = p.total - p.captionH - p.headerH;
    p.fairLast = std::min(ShortRunHeight(landscape_), body / 2);
    p.fairFirst = std::min(ShortRunHeight(landscape_), body / 3);
    p.fitsOnePage = p.total + p.tail <= Area() + kEps;
    const double whole = p.fitsOnePage ? p.total + p.tail : p.total;
    if ((c.paging == 1 && p.total <= Area() + kEps) || p.total + kChartGap <= ShortRunHeight(landscape_) + kEps) {
      p.lead = whole;
      return p;
    }
    std::size_t r = ChartStartRows(c, memo, p.units);
    if (p.fitsOnePage) {
      double first = rowsHeight(std::min(p.header, r), r);
      while (first < p.fairFirst - kEps && r < rows) {
        first += rowsHeight(r, p.units[r]);
        r = p.units[r];
      }
      if (r >= rows || body - first < p.fairLast - kEps) {
        p.lead = whole;
        return p;
      }
    }
    p.lead = p.captionH + rowsHeight(0, r);
    return p;
  }

  // Where a table in the flow may break: between its blocks of rows (ChartRowBlocks).  A block
  // higher than a quarter of a page breaks between its smaller blocks (those its columns but
  // the first hold together: the positions of one member), so that no more than that is left
  // blank at a page foot; one higher than a page less the header rows repeated on it breaks
  // between its rows.  Element r is one past the last row of the unit that holds row r.
  std::vector<std::size_t> ChartUnits(const Chart& c, const ChartMemo& memo) const {
    std::vector<std::size_t> ends = ChartRowBlocks(c);
    const std::size_t rows = ends.size();
    const std::size_t header = ChartRepeatedRows(c);
    const double room = Area() - memo.prefix[std::min(header, rows)];
    auto height = [&memo](std::size_t from, std::size_t to) { return memo.prefix[to] - memo.prefix[from]; };
    std::vector<std::size_t> inner;
    for (std::size_t r = 0; r < rows;) {
      const std::size_t e = ends[r];
      if (r >= header && height(r, e) > Area() / 4 + kEps) {
        if (inner.empty()) inner = ChartRowBlocks(c, 1);
        for (std::size_t k = r; k < e;) {
          const std::size_t f = std::min(e, inner[k]);
          const bool rowByRow = height(k, f) > room + kEps;
          for (std::size_t j = k; j < f; ++j) ends[j] = rowByRow ? j + 1 : f;
          k = f;
        }
      }
      r = e;
    }
    return ends;
  }

  // The rows a table in the flow starts with on one page: the rows it leads with (its header,
  // ChartLeadRows) and the unit after them, so that the header never stands alone at the
  // foot of a page.
  std::size_t ChartStartRows(const Chart& c, const ChartMemo& memo, const std::vector<std::size_t>& units) const {
    const std::size_t rows = units.size();
    if (rows == 0) return 0;
    std::size_t lead = ChartLeadRows(c);
    const double leadH = memo.prefix[std::min(lead, rows)];
    if (c.header <= 0 && leadH > Area() / 2) lead = 0;  // a block that large is no header
    return lead < rows ? units[lead] : rows;
  }

  // ---- Groups headed by their first line ----

  // A text block whose first line (empty lines aside) is a heading or a numbered sub-heading is
  // a group under that heading ("断面力計算条件" and its conditions, "１）頂版" and its table):
  // groupHead_[k] is the heading for every block k after it in the group, which ends at the
  // block's "@Text_End;", at another text block, or at a heading of the group heading's level or
  // higher (for a group under a numbered sub-heading, at any heading), so that a block left open
  // heads nothing past its own part.  groupLast_[h] is the last block of the group under h that
  // holds something.
  static constexpr std::uint32_t kNoGroup = UINT32_MAX;
  void FindHeadedGroups() {
    const auto& blocks = doc_.blocks;
    groupHead_.assign(blocks.size(), kNoGroup);
    groupLast_.assign(blocks.size(), 0);
    for (std::size_t t = 0; t < blocks.size(); ++t) {
      if (blocks[t].kind != BlockKind::TextBegin) continue;
      std::size_t h = t + 1;
      while (h < blocks.size() && IsBlankLine(h)) ++h;
      if (h >= blocks.size() || !IsHeading(h)) continue;
      const Block& head = blocks[h];
      std::size_t k = h + 1;
      for (; k < blocks.size(); ++k) {
        const Block& b = blocks[k];
        if (b.kind == BlockKind::TextEnd || b.kind == BlockKind::TextBegin) break;
        if (b.kind == BlockKind::Title && (head.kind != BlockKind::Title || b.level <= head.level)) break;
        if (subHeading_[k] && head.kind != BlockKind::Title) break;
        groupHead_[k] = static_cast<std::uint32_t>(h);
        if (!IsBlankLine(k) && b.kind != BlockKind::PageBreak && b.kind != BlockKind::Page)
          groupLast_[h] = static_cast<std::uint32_t>(k);
      }
      t = k - 1;
    }
  }
  // A group going on to a new page, by the flow or by a page break inside it: its heading
  // stands at the top again with "（続き）", in the heading's own font and margin.  The page
  // still counts as empty (the flow's first block starts below the heading without a break of
  // its own, an empty line after it is dropped, a text table repeats its header under it).
  void ContinueGroup(std::size_t h) { SetLineAgain(h, doc_.blocks[h].text + kContinued); }

  // Sets the line of block k (a heading, a caption, a text table's header line) again at the
  // foot of the flow, reading `text`, in its font and at its margin, its items marked as block
  // k's: on a page the flow went on to.  The flow moves down a line.
  void SetLineAgain(std::size_t k, const std::string& text) {
    const Block& b = doc_.blocks[k];
    if (Wanted()) {
      const FontSpec font = FontOf(b.style);
      const std::size_t from = Cur().items.size();
      EmitRuns(Runs(text), font, Left() + b.style.margin * kCharPosition, y_ + m_.Ascent(font), b.style.underline != 0,
               Cur().items);
      MarkWordLine(Cur().items, from);
      for (std::size_t j = from; j < Cur().items.size(); ++j) Cur().items[j].block = static_cast<int>(k);
    }
    y_ += LineHeight(b.style);
  }

  // A text block stays on one page when it fits on one: it moves whole to the next page
  // when it does not fit below the flow.  "Paging=0" lets it break.  Below headings that are
  // all their page holds (a chapter's heading over its first group) it stays where it is: the
  // headings would go on with it and leave it no more room on the next page, or stay alone.
  void KeepTogether(std::size_t begin) {
    if (doc_.blocks[begin].paging == 0) return;
    if (chainFrom_ != kNoBlock && !chainAfterContent_) return;
    const double h = TextBlockHeight(begin);
    if (h >= 0 && h <= Area() + kEps) Ensure(h);
  }

  void Flow(const Block& b) {
    switch (b.kind) {
      case BlockKind::Text:
      case BlockKind::Title:
      case BlockKind::Plain: {
        const TextStyle style = b.kind == BlockKind::Plain ? TextStyle{} : b.style;
        const double h = LineHeight(style);
        Ensure(h);
        NoteLine(index_);
        if (Wanted()) {
          const FontSpec font = FontOf(style);
          std::vector<TextRun> runs;
          if (b.kind == BlockKind::Plain) {
            runs.push_back(TextRun{b.text, RunShift::Normal, false, false});
          } else {
            runs = Runs(b.text);
          }
          const std::size_t first = Cur().items.size();
          EmitRuns(runs, font, Left() + style.margin * kCharPosition, y_ + m_.Ascent(font),
                   style.underline != 0, Cur().items);
          MarkWordLine(Cur().items, first);
        }
        // The contents of a visit are those of the whole layout.
        if (b.kind == BlockKind::Title && mode_ != Mode::Visit) {
          out_.contents.push_back(ContentsEntry{b.level, b.text, Cur().number});
        }
        y_ += h;
        hasContent_ = true;
        break;
      }
      case BlockKind::Blank:
        Ensure(kBlankLine);
        y_ += kBlankLine;
        hasContent_ = true;
        break;
      case BlockKind::Equation: {
        // Its height as the keeping rules took it (set once); its items only where kept.
        const double h = FlowHeight(b);
        Ensure(h);
        Placed();
        if (Wanted()) {
          const EquationBox box = LayoutEquation(b.text, FontOf(b.style), m_);
          PlaceItems(box.items, Left() + b.style.margin * kCharPosition, y_ + box.ascent, Cur().items);
          if (box.cut) pageShort_ = true;
        }
        y_ += h;
        hasContent_ = true;
        break;
      }
      case BlockKind::Graphic: {
        double w = 0, h = 0;
        const bool found = GraphicSize(b, w, h);
        Ensure(h + b.leading);
        Placed();
        // Centred between its margin and the text area's right edge; one wider than that room
        // moves left as far as it must, never left of the text area.
        const double x0 = Left() + b.style.margin * kCharPosition;
        const double x = x0 + w <= Right() ? x0 + (Right() - x0 - w) / 2 : std::max(Left(), Right() - w);
        if (Wanted()) Cur().items.push_back(FigureItem(b.text, found, x, y_, w, h));
        y_ += h + b.leading;
        hasContent_ = true;
        break;
      }
      case BlockKind::GraphicBox: {
        DrawItem box;
        const bool found = PositionedBox(b, box);
        if (Wanted()) Cur().items.push_back(FigureItem(b.text, found, box.x, box.y, box.w, box.h));
        hasContent_ = true;
        break;
      }
      case BlockKind::TextBox: TextBox(b); break;
      case BlockKind::Circle: {
        if (Wanted()) {
          DrawItem e = BoxItem(ItemKind::Ellipse, b);
          e.dashed = b.lineStyle != 0;
          e.lineWidth = std::max(0.3, b.lineWidth * kPointsPerMm);
          Cur().items.push_back(std::move(e));
        }
        hasContent_ = true;
        break;
      }
      case BlockKind::Chart: {
        Chart& c = *b.chart;
        FitChartWidth(c);
        const bool beside = PlaceBeside(c);
        ClearOfPositioned(c);
        const std::size_t page = PagesBegun();
        LayoutChart(c);
        if (beside) {
          // The flow goes on below the taller of the two.
          if (PagesBegun() == besidePage_) y_ = std::max(y_, besideBottom_);
        } else if (c.nextBeside && c.left < 0 && PagesBegun() == page && !chartBroke_) {
          // The next table starts level with this one, right of it.
          besidePending_ = true;
          besidePage_ = page;
          besideBottom_ = y_;
          besideRight_ = chartRight_;
          y_ = chartTop_;
        }
        break;
      }
      default: break;
    }
  }

  // Size of a figure in the flow: "Width=" centimetres wide (at most the text width), as
  // high as its proportions make it (at most the text height).  A missing figure keeps a
  // frame half as high as it is wide.
  bool GraphicSize(const Block& b, double& w, double& h) {
    w = std::min(b.width * 10.0 * kPointsPerMm, Right() - Left());
    double nw = 0, nh = 0;
    const bool found = figs_.Size(b.text, nw, nh) && nw > 0 && nh > 0;
    h = found ? w * nh / nw : w * 0.5;
    const double maxH = Bottom() - Top() - b.leading - KeptAbove(static_cast<std::size_t>(&b - doc_.blocks.data()));
    if (h > maxH) {
      w *= maxH / h;
      h = maxH;
    }
    return found;
  }

  // The rectangle a positioned object takes on the paper: a figure fitted into its box keeping
  // its proportions (true when the figure is there; a missing one takes its whole box), a
  // text box or a circle its box.
  bool PositionedBox(const Block& b, DrawItem& box) {
    box = BoxItem(ItemKind::Rect, b);
    if (b.kind != BlockKind::GraphicBox) return true;
    double nw = 0, nh = 0;
    if (!figs_.Size(b.text, nw, nh) || nw <= 0 || nh <= 0) return false;
    const double k = std::min(box.w / nw, box.h / nh);
    box.x += (box.w - nw * k) / 2;
    box.y += (box.h - nh * k) / 2;
    box.w = nw * k;
    box.h = nh * k;
    return true;
  }

  static DrawItem FigureItem(const std::string& file, bool found, double x, double y, double w, double h) {
    DrawItem d;
    d.kind = found ? ItemKind::Figure : ItemKind::Placeholder;
    d.text = file;
    d.x = x;
    d.y = y;
    d.w = w;
    d.h = h;
    d.font.face = kGothicFace;
    d.font.size = 9;
    return d;
  }

  void TextBox(const Block& b) {
    hasContent_ = true;
    if (!Wanted()) return;
    DrawItem frame = BoxItem(ItemKind::Rect, b);
    frame.lineWidth = 0.5;
    const FontSpec font = FontOf(b.style);
    double y = frame.y + 1.0 * kPointsPerMm;
    std::string_view rest = b.text;
    while (!PageFull()) {
      const std::size_t br = rest.find("\\n");
      const std::string_view line = rest.substr(0, br);
      const std::size_t first = Cur().items.size();
      EmitRuns(Runs(line), font, frame.x + 1.0 * kPointsPerMm, y + m_.Ascent(font), false, Cur().items);
      MarkWordLine(Cur().items, first);
      y += font.size + 2;
      if (br == std::string_view::npos) break;
      rest.remove_prefix(br + 2);
    }
    Cur().items.push_back(std::move(frame));
    hasContent_ = true;
  }

  // ---- Charts ----

  // A table in the flow wider than the text area is set condensed (a smaller horizontal
  // scale of its font) to the area's width, so that no column runs off the paper.  The same
  // for every call: once fitted it is as wide as the area.
  void FitChartWidth(Chart& c) const {
    if (c.left >= 0) return;
    const double width = ChartWidth(c);
    const double area = Right() - Left();
    if (width > area + kEps && width > 0) c.style.scale *= area / width;
  }

  // Left border of a table in the flow of the given width: at its indent, moved left as far as
  // it must so as not to pass the text area's right edge, never left of the text area.
  double FlowChartLeft(const Chart& c, double width) const {
    if (c.flowLeft >= 0) return c.flowLeft;
    return std::max(Left(), std::min(Left() + c.style.margin * kCharPosition, Right() - width));
  }

  // A table after one marked "NextPos=0" stands level with it: at its own indent, or right of
  // the first table's right border where that indent would overlap it, set condensed as far as
  // it must to end at the text area's edge.  When it would have to be condensed below 0.75 it
  // goes below the first table as any table does.  True when placed beside.
  bool PlaceBeside(Chart& c) {
    c.flowLeft = -1;
    if (!besidePending_ || c.left >= 0) return false;
    besidePending_ = false;
    const double width = ChartWidth(c);
    const double x = std::max(Left() + c.style.margin * kCharPosition, besideRight_ + 2 * kCharPosition);
    const double factor = width > 0 ? std::min(1.0, (Right() - x) / width) : 0.0;
    if (factor < 0.75 || PagesBegun() != besidePage_) {
      y_ = std::max(y_, besideBottom_);
      return false;
    }
    c.style.scale *= factor;
    c.flowLeft = x;
    return true;
  }

  // Ends a pending pair when the block after a "NextPos=0" table is not a table: the flow
  // goes on below the first table.
  void EndBeside() {
    if (!besidePending_) return;
    besidePending_ = false;
    if (PagesBegun() == besidePage_) y_ = std::max(y_, besideBottom_);
  }

  static double ChartWidth(const Chart& c) {
    const FontSpec font = FontOf(c.style);
    double width = 0;
    for (int w : c.widths) width += w * font.size * 0.5 * font.scale;
    return width;
  }

  // A table in the flow keeps clear of the positioned objects of its page: where one stands
  // beside the table's rows in the right half of the table, the table is set condensed to
  // end short of it.  The same for every call.
  void ClearOfPositioned(Chart& c) {
    if (c.left >= 0 || index_ >= stretchOf_.size()) return;
    const std::vector<std::size_t>& objects = positioned_[stretchOf_[index_]];
    if (objects.empty()) return;
    const double width = ChartWidth(c);
    if (width <= 0) return;
    const double x0 = FlowChartLeft(c, width);
    const ChartMemo& memo = Memo(c, index_);
    const std::vector<double>& heights = memo.heights;
    const double height = memo.prefix.back();
    // The table starts below the flow, or on the next page when not even its caption and first
    // row fit: the objects before it in the stretch then stay on the page it leaves.
    const double lead = (c.caption.empty() ? 0 : LineHeight(c.style)) + (heights.empty() ? 0 : heights[0]);
    const bool moves = hasContent_ && y_ + lead > Bottom() + kEps;
    const double top = moves ? Top() : y_, bottom = std::min(top + height, Bottom());
    double limit = x0 + width;
    for (std::size_t j : objects) {
      if (moves && j < index_) continue;
      DrawItem box;
      PositionedBox(doc_.blocks[j], box);
      if (box.y >= bottom || box.y + box.h <= top) continue;  // above or below the rows
      if (box.x <= x0 + width / 2 || box.x >= limit + kClearance) continue;
      limit = std::min(limit, box.x - kClearance);
    }
    if (limit < x0 + width - kEps) c.style.scale *= (limit - x0) / width;
  }

  std::vector<double> RowHeights(const Chart& c) {
    const std::size_t n = c.widths.size();
    const FontSpec font = FontOf(c.style);
    const double unit = font.size * 0.5 * font.scale;
    std::vector<double> h(c.rows.size(), ChartRowHeight(c.style));
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      for (std::size_t col = 0; col < n; ++col) {
        const ChartCell& cell = c.rows[r][col];
        // A figure in a cell over several rows is fitted into them: the writer gave it rows
        // to fill.  A figure in a one-row cell makes its row as high as it needs.
        if (cell.rowSpan > 1) continue;
        const std::vector<TextRun> runs = ParseInline(cell.text);
        if (runs.size() != 1 || !runs[0].figure) continue;
        double cw = 0;
        for (std::size_t k = col; k < std::min(n, col + cell.colSpan); ++k) cw += c.widths[k] * unit;
        double nw = 0, nh = 0;
        const double need = (figs_.Size(runs[0].text, nw, nh) && nw > 0 ? cw * nh / nw : cw * 0.5) + 4;
        if (need > h[r]) h[r] += std::min(need - h[r], Bottom() - Top() - h[r]);
      }
    }
    return h;
  }

  void LayoutChart(const Chart& c) {
    const std::size_t rows = c.rows.size();
    if (rows == 0) return;
    // The heights as the table is set now (ClearOfPositioned and PlaceBeside may have narrowed
    // it since its plan was asked for).
    const ChartMemo& memo = Memo(c, index_);
    const std::vector<double>& heights = memo.heights;
    const double x0 = c.left >= 0 ? c.left * kPointsPerMm : FlowChartLeft(c, ChartWidth(c));
    const double captionH = c.caption.empty() ? 0 : LineHeight(c.style);

    if (c.left >= 0) {  // placed on the page, outside the flow
      std::vector<std::size_t> all(rows);
      for (std::size_t r = 0; r < rows; ++r) all[r] = r;
      EmitChartRows(c, heights, all, x0, c.top * kPointsPerMm, false);
      hasContent_ = true;
      return;
    }

    // The table breaks only between units (blocks of rows), starts with what must stand on one
    // page (its header and the unit after it; a short table whole) and breaks into parts of a
    // fair share of its rows; one that fits on one page and cannot break so moves whole.
    const ChartPlan& plan = PlanChart(c, index_);
    const std::vector<std::size_t>& units = plan.units;
    const std::size_t header = plan.header;
    const double headerH = plan.headerH, tail = plan.tail, fairLast = plan.fairLast, fairFirst = plan.fairFirst;
    const bool fitsOnePage = plan.fitsOnePage;
    // Right below a heading or a caption on its page (the keeping rules took it there), the
    // table starts there with its header and first rows and never moves on without them.
    const bool underLine = chainFrom_ != kNoBlock;
    Ensure(underLine ? StartOf(index_) : std::min(plan.lead, Area()));
    Placed();
    if (stop_) return;
    const std::size_t startItem = Cur().items.size();
    const bool startsBelowFlow = hasContent_;
    auto emitCaption = [&] {
      chartTop_ = y_;
      if (c.caption.empty()) return;
      const FontSpec font = FontOf(c.style);
      const std::vector<TextRun> runs = Runs(c.caption);
      // Left-aligned from the table's left border, right-aligned to its right border, or
      // centred over it; never left of the text area.
      double tableW = 0;
      for (int w : c.widths) tableW += w * font.size * 0.5 * font.scale;
      const double capW = RunPositions(runs) * font.size * 0.5 * font.scale;
      double x = x0;
      if (c.captionAlign == 'r') x = std::max(Left(), x0 + tableW - capW);
      if (c.captionAlign == 'c') x = std::max(Left(), x0 + (tableW - capW) / 2);
      if (Wanted()) EmitRuns(runs, font, x, y_ + m_.Ascent(font), false, Cur().items);
      y_ += captionH;
    };
    chartRight_ = x0 + ChartWidth(c);
    chartBroke_ = false;
    emitCaption();

    std::vector<std::size_t> onPage;      // rows on the page being filled, in order
    std::vector<std::size_t> bodyStarts;  // where each unit after the repeated header starts in onPage
    double pageTop = y_;
    double y = y_;
    bool continued = false, moved = false;
    auto flush = [&](bool split) {
      EmitChartRows(c, heights, onPage, x0, pageTop, split || continued ? c.splitLine : false);
      onPage.clear();
      bodyStarts.clear();
    };
    // Heights from the running sums, so that a break costs the same whatever the table's size.
    auto rowsHeight = [&memo](std::size_t from, std::size_t to) { return memo.prefix[to] - memo.prefix[from]; };
    // The body rows on the page (those after the repeated header) follow each other.
    auto bodyOnPage = [&] {
      return bodyStarts.empty() ? 0.0 : rowsHeight(onPage[bodyStarts.front()], onPage.back() + 1);
    };
    for (std::size_t r = 0; r < rows;) {
      const std::size_t end = units[r];
      const double gh = rowsHeight(r, end);
      const bool onlyHeader = bodyStarts.empty();
      if (y + gh + (end == rows ? tail : 0.0) > Bottom() + kEps && !(onlyHeader && (continued || !hasContent_))) {
        // Break before this unit.  The part that goes on holds a fair share of the rows where
        // it is the last (a total never goes on alone): the units before it go with it while
        // the page keeps another.
        if (headerH + rowsHeight(r, rows) + tail <= Area() + kEps) {
          while (bodyStarts.size() >= 2 && (rowsHeight(r, rows) < fairLast - kEps || rows - r == 1)) {
            const std::size_t from = bodyStarts.back();
            if (!continued && fitsOnePage && bodyOnPage() - rowsHeight(onPage[from], r) < fairFirst - kEps) break;
            y -= rowsHeight(onPage[from], onPage.back() + 1);
            r = onPage[from];
            onPage.resize(from);
            bodyStarts.pop_back();
          }
        }
        // A table that fits on one page starts on the next one rather than leave a part of it
        // smaller than a fair share on either page.
        const bool unfair = bodyOnPage() < fairFirst - kEps || (headerH + rowsHeight(r, rows) + tail <= Area() + kEps &&
                                                                rowsHeight(r, rows) < fairLast - kEps);
        if (!continued && !moved && startsBelowFlow && fitsOnePage && unfair && !underLine) {
          // (Still the page it started on: no page has begun since.)
          if (Wanted()) {
            Cur().items.resize(startItem);
            Uncount(Cur(), startItem);
          }
          NewPage(true);
          if (stop_) return;
          moved = true;
          onPage.clear();
          bodyStarts.clear();
          emitCaption();
          pageTop = y = y_;
          r = 0;
          continue;
        }
        // Repeat the header rows on the next page.
        if (!onPage.empty()) flush(true);
        NewPage(true);
        if (stop_) return;
        chartBroke_ = true;
        continued = true;
        pageTop = y = y_;
        for (std::size_t k = 0; k < header && k < r; ++k) {
          onPage.push_back(k);
          y += heights[k];
        }
        hasContent_ = true;
        continue;
      }
      if (r >= header || continued) bodyStarts.push_back(onPage.size());
      for (std::size_t k = r; k < end; ++k) {
        onPage.push_back(k);
        y += heights[k];
      }
      r = end;
    }
    if (!onPage.empty()) flush(false);
    y_ = std::min(y + kChartGap, Bottom());
    hasContent_ = true;
  }

  // What the drawing of a table's rows needs of the whole table, worked out once per table:
  // owner[r * n + col] is the index r' * n + col' of the cell whose span covers (col, r) (a
  // span reaches no further than the cells before it leave free, so no cell is covered twice);
  // blocks the table's blocks of rows (ChartRowBlocks); nameRow[r] the row whose first cell a
  // row going on with the block of row r on a new page shows (a member's name).
  struct ChartGrid {
    std::vector<std::uint32_t> owner;
    std::vector<std::size_t> blocks;
    std::vector<std::uint32_t> nameRow;
  };
  // The grid of the table of block `block`, worked out when first asked for; the grids of the
  // last two tables are kept (a page laid out again is most often in the table of the page
  // before it).
  const ChartGrid& Grid(const Chart& c, std::size_t block) {
    for (const auto& [b, g] : grids_)
      if (b == block) return *g;
    if (grids_.size() >= 2) grids_.erase(grids_.begin());
    grids_.emplace_back(block, std::make_unique<ChartGrid>(MakeChartGrid(c)));
    return *grids_.back().second;
  }
  // Whether a cell of the table of block `block` holds a figure (noted once per table).
  bool HasFigureCells(const Chart& c, std::size_t block) {
    const auto found = figureCells_.find(block);
    if (found != figureCells_.end()) return found->second;
    bool figures = false;
    for (const auto& row : c.rows)
      for (const ChartCell& cell : row) figures = figures || cell.text.find("{@Grap=") != std::string::npos;
    figureCells_[block] = figures;
    return figures;
  }
  static ChartGrid MakeChartGrid(const Chart& c) {
    ChartGrid g;
    const std::size_t rows = c.rows.size(), n = c.widths.size();
    g.owner.resize(rows * n);
    for (std::size_t i = 0; i < rows * n; ++i) g.owner[i] = static_cast<std::uint32_t>(i);
    auto free = [&g, n](std::size_t r, std::size_t k) { return g.owner[r * n + k] == r * n + k; };
    for (std::size_t r = 0; r < rows; ++r)
      for (std::size_t k = 0; k < n; ++k) {
        const ChartCell& cell = c.rows[r][k];
        if (cell.colSpan <= 1 && cell.rowSpan <= 1) continue;
        if (!free(r, k)) continue;  // itself covered
        std::size_t lastCol = k + 1;
        while (lastCol < std::min(n, k + static_cast<std::size_t>(std::max(1, cell.colSpan))) && free(r, lastCol))
          ++lastCol;
        std::size_t lastRow = r + 1;
        for (; lastRow < std::min(rows, r + static_cast<std::size_t>(std::max(1, cell.rowSpan))); ++lastRow) {
          bool rowFree = true;
          for (std::size_t kk = k; kk < lastCol && rowFree; ++kk) rowFree = free(lastRow, kk);
          if (!rowFree) break;
        }
        for (std::size_t rr = r; rr < lastRow; ++rr)
          for (std::size_t kk = k; kk < lastCol; ++kk) g.owner[rr * n + kk] = static_cast<std::uint32_t>(r * n + k);
      }
    g.blocks = ChartRowBlocks(c);
    g.nameRow.resize(rows);
    for (std::size_t r = 0; r < rows; ++r)
      g.nameRow[r] = r > 0 && g.blocks[r - 1] == g.blocks[r] && c.rows[r][0].text.empty() ? g.nameRow[r - 1]
                                                                                          : static_cast<std::uint32_t>(r);
    return g;
  }

  // Draws the rows `list` (table row indices, in order) from y downward.  closeSplit: rules
  // across the whole table at the top of the first and the bottom of the last row shown, where
  // the table is split across pages.  Costs the rows shown, whatever the table's size.  On a
  // page whose items are not kept, only the figures of the cells are asked for, in the order
  // drawing them would (the figures are read when first asked for).
  void EmitChartRows(const Chart& c, const std::vector<double>& heights, const std::vector<std::size_t>& list,
                     double x0, double y0, bool closeSplit) {
    const bool wanted = Wanted();
    if (!wanted && !HasFigureCells(c, index_)) return;
    const ChartGrid& grid = Grid(c, index_);
    const std::size_t n = c.widths.size();
    const std::size_t rows = c.rows.size();
    const FontSpec font = FontOf(c.style);
    const double unit = font.size * 0.5 * font.scale;
    std::vector<double> colX(n + 1, x0);
    for (std::size_t k = 0; k < n; ++k) colX[k + 1] = colX[k] + c.widths[k] * unit;
    const std::vector<std::uint32_t>& owner = grid.owner;

    // rowY[i]: the top of row list[i].
    std::vector<double> rowY(list.size(), 0.0);
    double y = y0;
    for (std::size_t i = 0; i < list.size(); ++i) {
      rowY[i] = y;
      y += heights[list[i]];
    }
    const double lw = 0.4 * kPointsPerMm * 0.5;
    auto& items = Cur().items;
    auto tagRow = [&items](std::size_t from, std::size_t r) {
      for (std::size_t k = from; k < items.size(); ++k) items[k].row = static_cast<int>(r);
    };
    // (A page past kMaxPageItems takes no more: Bound drops what is past it.)
    for (std::size_t i = 0; i < list.size() && wanted && items.size() <= kMaxPageItems; ++i) {
      const std::size_t r = list[i];
      const std::size_t first = items.size();
      const double top = rowY[i], bottom = top + heights[r];
      const bool lastShown = i + 1 == list.size();
      const bool nextIsNext = !lastShown && list[i + 1] == r + 1;
      for (std::size_t k = 0; k < n; ++k) {
        const ChartCell& cell = c.rows[r][k];
        const std::size_t own = owner[r * n + k];
        // Left border.
        if (cell.leftRule && (k == 0 || owner[r * n + k - 1] != own))
          items.push_back(LineItem(colX[k], top, colX[k], bottom, lw));
        // Right edge.
        if (k + 1 == n && c.rightRule[r]) items.push_back(LineItem(colX[n], top, colX[n], bottom, lw));
        // Top edge of the table and of the first row of a continuation page.
        if (i == 0 && (r == 0 ? c.topRule[k] : closeSplit))
          items.push_back(LineItem(colX[k], top, colX[k + 1], top, lw));
        // Bottom border; where the table is split, the last row shown closes it when asked,
        // and a header row above a continuation keeps its own rule.
        bool bottomRule = cell.bottomRule && (r + 1 == rows || owner[(r + 1) * n + k] != own);
        if (!nextIsNext) {
          if (lastShown)
            bottomRule = bottomRule || (r + 1 < rows && closeSplit);
          else
            bottomRule = bottomRule || cell.bottomRule;
        }
        if (bottomRule) items.push_back(LineItem(colX[k], bottom, colX[k + 1], bottom, lw));
      }
      tagRow(first, r);
    }
    // A row that goes on with a block of rows begun on an earlier page (the rows above it
    // are not shown here) shows the first column of that block (a member's name) where its
    // own first cell is empty.
    auto continuesBlock = [&](std::size_t i) {
      const std::size_t r = list[i];
      if (r == 0 || (i > 0 && list[i - 1] + 1 == r)) return false;
      return grid.blocks[r - 1] == grid.blocks[r];
    };
    // Cell contents, each in the area its spans cover (clipped to the rows shown).
    for (std::size_t i = 0; i < list.size() && items.size() <= kMaxPageItems; ++i) {
      const std::size_t r = list[i];
      const std::size_t first = items.size();
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t own = owner[r * n + k];
        // Draw a spanning cell once: in its top-left cell, or in the first shown row it covers.
        const std::size_t ownRow = own / n, ownCol = own % n;
        if (ownCol != k) continue;
        if (ownRow != r && (i > 0 && owner[list[i - 1] * n + k] == own)) continue;
        const ChartCell& src = c.rows[ownRow][ownCol];
        if (k == 0 && src.text.empty() && ownRow == r && continuesBlock(i)) {
          const ChartCell& name = c.rows[grid.nameRow[r]][0];
          if (!name.text.empty() && name.colSpan <= 1 && name.rowSpan <= 1)
            CellContent(name, font, unit, colX[0], colX[1], rowY[i], rowY[i] + heights[r], items, !wanted);
          continue;
        }
        if (src.text.empty()) continue;
        const std::size_t lastCol = std::min(n, ownCol + std::max(1, src.colSpan));
        double bottom = rowY[i];
        for (std::size_t j = i; j < list.size() && owner[list[j] * n + k] == own; ++j)
          bottom = rowY[j] + heights[list[j]];
        CellContent(src, font, unit, colX[ownCol], colX[lastCol], rowY[i], bottom, items, !wanted);
      }
      if (wanted) tagRow(first, r);
    }
  }

  // The items of a cell's content in the cell from x1 to x2 and top to bottom.  figureOnly:
  // none; a figure in the cell is only asked for.
  void CellContent(const ChartCell& cell, const FontSpec& font, double unit, double x1, double x2, double top,
                   double bottom, std::vector<DrawItem>& items, bool figureOnly = false) {
    if (figureOnly) {
      if (cell.text.find("{@Grap=") == std::string::npos) return;
      const std::vector<TextRun> runs = ParseInline(cell.text);
      double nw = 0, nh = 0;
      if (runs.size() == 1 && runs[0].figure) figs_.Size(runs[0].text, nw, nh);
      return;
    }
    const std::vector<TextRun> runs = Runs(cell.text);
    if (runs.size() == 1 && runs[0].figure) {
      const double pad = 2;
      const double w = x2 - x1 - 2 * pad, h = bottom - top - 2 * pad;
      double nw = 0, nh = 0;
      if (figs_.Size(runs[0].text, nw, nh) && nw > 0 && nh > 0 && w > 0 && h > 0) {
        const double k = std::min(w / nw, h / nh);
        items.push_back(FigureItem(runs[0].text, true, x1 + pad + (w - nw * k) / 2, top + pad + (h - nh * k) / 2,
                                   nw * k, nh * k));
      } else {
        items.push_back(FigureItem(runs[0].text, false, x1 + pad, top + pad, std::max(w, 1.0), std::max(h, 1.0)));
      }
      return;
    }
    const double width = RunPositions(runs) * unit;
    const double pad = unit * 0.5;
    const double asc0 = m_.Ascent(font), desc0 = m_.Descent(font);
    if (cell.align == 'e' && runs.size() == 1 && runs[0].shift == RunShift::Normal && !runs[0].strike &&
        width < x2 - x1 - 2 * pad) {
      // Spread: the characters spaced evenly from one side of the cell to the other.
      std::vector<std::string> chars;
      const std::string& t = runs[0].text;
      for (std::size_t i = 0; i < t.size();) {
        const std::size_t n = IsLeadByte(static_cast<unsigned char>(t[i])) && i + 1 < t.size() ? 2 : 1;
        chars.push_back(t.substr(i, n));
        i += n;
      }
      if (chars.size() >= 2) {
        const double gap = (x2 - x1 - 2 * pad - width) / static_cast<double>(chars.size() - 1);
        double x = x1 + pad;
        const double base = top + (bottom - top - asc0 - desc0) / 2 + asc0;
        for (const std::string& c : chars) {
          x += EmitRuns({TextRun{c, RunShift::Normal, false, false}}, font, x, base, false, items) + gap;
        }
        return;
      }
    }
    const double asc = m_.Ascent(font), desc = m_.Descent(font);
    const double base = top + (bottom - top - asc - desc) / 2 + asc;
    // A text wider than its cell is set condensed to the cell, a fifth of a position clear of
    // either rule, so it never runs over a rule or into the next cell.
    const double room = x2 - x1 - 0.4 * unit;
    if (width > room + kEps && room > 0) {
      FontSpec narrow = font;
      narrow.scale *= room / width;
      EmitRuns(runs, narrow, (x1 + x2 - room) / 2, base, false, items);
      return;
    }
    double x = x1 + pad;
    if (cell.align == 'c' || cell.align == 'e') x = (x1 + x2 - width) / 2;
    if (cell.align == 'r') x = x2 - pad - width;
    EmitRuns(runs, font, x, base, false, items);
  }

  // ---- Contents ----

  // A contents entry's place: its page (0-based), the top of its line and the page's orientation.
  struct Pending {
    std::size_t page;
    double y;
    bool landscape;
  };

  void Contents() {
    contentsBlock_ = static_cast<int>(index_);
    const ContentsSpec& spec = doc_.contents;
    TextStyle head = spec.headStyle;
    if (head.face.empty()) head.face = kGothicFace;
    const FontSpec hf = FontOf(head);
    const double hh = hf.size * 2.5;
    Ensure(hh);
    if (stop_) return;
    if (Wanted()) {
      const std::vector<TextRun> runs = Runs(spec.head);
      const double w = RunPositions(runs) * hf.size * 0.5 * hf.scale;
      EmitRuns(runs, hf, (Left() + Right() - w) / 2, y_ + hf.size * 1.2, false, Cur().items);
    }
    y_ += hh;
    hasContent_ = true;
    std::size_t count = 0;
    for (const Block& b : doc_.blocks)
      if (b.kind == BlockKind::Title) ++count;
    for (std::size_t k = 0; k < count; ++k) {
      // The level is known only when the entry is filled; every entry takes the height of
      // the level-1 line, so the page numbers do not depend on the entries' text.
      const double h = EntryHeight();
      Ensure(h);
      if (stop_) return;
      pending_.push_back({pageIndex_, y_, landscape_});
      y_ += h;
      hasContent_ = true;  // a continuation page of the contents breaks again when full
    }
  }

  double EntryHeight() const {
    const FontSpec f = FontOf(doc_.contents.levels[0]);
    return f.size + 8;
  }

  // The contents entry k (heading e) on page at the place noted when the contents were laid out.
  void FillEntry(Page& page, const ContentsEntry& e, const Pending& p) {
    TextStyle s = doc_.contents.levels[std::clamp(e.level, 1, 3) - 1];
    if (s.face.empty()) s.face = kGothicFace;
    const FontSpec f = FontOf(s);
    const double right = page.width - kMarginRight;
    const double x = kMarginLeft + (e.level - 1) * 2 * kCharPosition;
    const double base = p.y + m_.Ascent(f) + 4;
    const std::size_t first = page.items.size();
    const double tw = EmitRuns(Runs(e.text), f, x, base, false, page.items);
    const std::string num = std::to_string(e.page);
    const double nw = static_cast<double>(num.size()) * f.size * 0.5 * f.scale;
    DrawItem t;
    t.kind = ItemKind::Text;
    t.font = f;
    t.text = num;
    t.x = right - nw;
    t.y = base;
    t.w = nw;
    page.items.push_back(t);
    DrawItem leader = LineItem(x + tw + f.size * 0.5, base, right - nw - f.size * 0.5, base, 0.6);
    leader.dashed = true;
    if (leader.w > 0) page.items.push_back(leader);
    for (std::size_t j = first; j < page.items.size(); ++j) page.items[j].block = contentsBlock_;
  }

  // Every contents entry on its page, once the headings' pages are known.
  void FillContents() {
    const std::size_t n = std::min(pending_.size(), out_.contents.size());
    for (std::size_t k = 0; k < n; ++k)
      if (pending_[k].page < out_.pages.size()) FillEntry(out_.pages[pending_[k].page], out_.contents[k], pending_[k]);
  }

  // The contents entries that stand on page `index` (the entries are noted in page order).
  void FillContentsOn(Page& page, std::size_t index) {
    const std::size_t n = std::min(pending_.size(), contents_ ? contents_->size() : 0);
    auto at = std::lower_bound(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n), index,
                               [](const Pending& p, std::size_t i) { return p.page < i; });
    for (std::size_t k = static_cast<std::size_t>(at - pending_.begin()); k < n && pending_[k].page == index; ++k)
      FillEntry(page, (*contents_)[k], pending_[k]);
  }

  // The page number in the bottom margin ("- n -"); none on the cover of a report with contents.
  void AddFooter(Page& p) const {
    if (cover_ && p.number == 1) return;
    DrawItem t;
    t.kind = ItemKind::Text;
    t.font = FontSpec{kBodyFace, 9.0, 1.0};
    t.text = "- " + std::to_string(p.number) + " -";
    t.w = static_cast<double>(t.text.size()) * 4.5;
    t.x = (p.width - t.w) / 2;
    t.y = p.height - kMarginBottom / 2;
    p.items.push_back(std::move(t));
  }

  void Footers() {
    for (Page& p : out_.pages) AddFooter(p);
  }

  // A table's setting (horizontal scale, left border beside another table) as the document
  // gives it and as the whole layout laid the table out.
  struct ChartSetting {
    std::size_t block;
    double scale, flowLeft;
    double laidScale, laidLeft;
  };

  const MarkupDocument& doc_;
  const TextMetrics& m_;
  FigureStore& figs_;
  Mode mode_ = Mode::Whole;
  ReportLayout out_;                  // Whole: the pages; Frames: the pages without items; the contents
  Page cur_;                          // Frames and Visit: the page being filled
  std::size_t pageIndex_ = 0;         // the page being filled (0-based)
  bool begun_ = false;                // a page has begun
  bool stop_ = false;                 // the layout stopped (the last page visited, or kMaxPages)
  bool cut_ = false;                  // the layout stopped at kMaxPages
  bool pageFull_ = false;             // the page being filled reached a bound (Bound): takes no more items
  bool pageShort_ = false;            // items or text of the page being filled were left out
  std::size_t counted_ = 0;           // items of the page being filled whose text is counted
  std::size_t pageText_ = 0;          // bytes of their text
  std::set<std::size_t> shortened_;   // pages laid out with items or text left out (0-based)
  std::size_t visitItems_ = 0;        // what is left of kMaxVisitItems in this visit
  std::size_t visitText_ = 0;         // what is left of kMaxVisitText
  bool visitSpent_ = false;           // a page of this visit passed what was left
  std::set<std::size_t> emptied_;     // pages handed on without their items (0-based)
  bool cover_ = false;                // the document has contents: its first page has no number
  PageStart blockStart_;              // Frames: the state when the block being laid out began
  std::vector<PageStart> starts_;     // Frames: where each page begins
  std::size_t first_ = 0, last_ = 0;  // Visit: the pages handed on
  const std::vector<ContentsEntry>* contents_ = nullptr;  // Visit: the contents of the whole layout
  const Visitor* visit_ = nullptr;
  std::vector<ChartSetting> charts_;
  std::vector<std::pair<std::size_t, std::unique_ptr<ChartGrid>>> grids_;  // the last tables' grids
  std::unordered_map<std::size_t, bool> figureCells_;                       // per table block
  std::vector<Pending> pending_;
  std::vector<std::uint32_t> stretchOf_;              // per block: its stretch between page breaks
  std::vector<std::vector<std::size_t>> positioned_;  // per stretch: its positioned objects
  std::size_t index_ = 0;                             // the block being laid out
  int contentsBlock_ = -1;                            // the contents block
  // The last table in the flow: its top, right border and whether it broke across pages.
  double chartTop_ = 0, chartRight_ = 0;
  bool chartBroke_ = false;
  // A table marked "NextPos=0" waiting for the table beside it: its page (count of pages),
  // the flow below it and its right border.
  bool besidePending_ = false;
  std::size_t besidePage_ = 0;
  double besideBottom_ = 0, besideRight_ = 0;
  double y_ = 0;
  bool hasContent_ = false;
  bool byFlow_ = false;                    // the page being filled takes the flow from the one before
  double spaceAbove_ = 0;                  // empty lines laid out since the last block that holds something
  std::size_t squeezeTo_ = 0;              // empty lines before this block are dropped (SqueezeTail)
  // Per block (block indices as 32 bits: a document holds at most kMaxMarkupLines blocks).
  std::vector<std::uint32_t> captionOf_;   // per block: the figure or table it captions
  std::vector<double> equationHeight_;     // per block: an equation line's height, once set
  std::vector<std::uint32_t> runEnd_;      // per block: the end of the run of lines it starts, once set
  std::vector<std::uint32_t> nextContent_; // per block: NextContent
  std::unordered_map<std::size_t, ChartMemo> chartMemo_;  // per table block: its heights and plan, once set
  std::vector<bool> subHeading_;           // per block: a numbered sub-heading
  static constexpr std::size_t kNoBlock = SIZE_MAX;
  // The headings and a caption at the foot of the flow of the page being filled: the first of
  // them (kNoBlock: none) and its first item; whether the page holds flow content above them,
  // and whether it holds any (empty lines and a group's repeated heading aside).
  std::size_t chainFrom_ = kNoBlock, chainItem_ = 0;
  bool chainAfterContent_ = false, filled_ = false;
  std::vector<std::uint32_t> groupHead_;   // per block: the heading of the group it goes on in, or kNoGroup
  std::vector<std::uint32_t> groupLast_;   // per group heading: the group's last block that holds something
  std::vector<TextTable> textTables_;      // the text tables of the document
  std::vector<std::uint32_t> tableOf_;     // per block: its text table, or kNoTable
  std::size_t runOfLine_ = 0, runStart_ = 0;  // the run of lines being laid out
  bool landscape_ = false;
};

}  // namespace

ReportLayout LayoutReport(const MarkupDocument& doc, const TextMetrics& metrics, FigureStore& figures) {
  return Layouter(doc, metrics, figures).Whole();
}

// The layouter stays with the layout, so that the notes it took of the blocks and tables serve
// every page laid out again.
struct PagedLayout::Impl {
  Impl(const MarkupDocument& doc, const TextMetrics& metrics, FigureStore& figures) : layouter(doc, metrics, figures) {}
  Layouter layouter;
  ReportLayout frames;
  std::vector<PageStart> starts;
  bool cut = false;
  // The pages last laid out with their items, the latest at the back.
  std::vector<std::pair<std::size_t, Page>> kept;
};

// Pages kept with their items by PageAt: as many as the window shows at its smallest zoom, and
// no more than about two pages of the most items a page may hold.
constexpr std::size_t kKeptPages = 8;
constexpr std::size_t kKeptItems = 200000;

PagedLayout::PagedLayout(const MarkupDocument& doc, const TextMetrics& metrics, FigureStore& figures)
    : impl_(std::make_unique<Impl>(doc, metrics, figures)) {
  impl_->frames = impl_->layouter.Frames(impl_->starts, impl_->cut);
}

PagedLayout::~PagedLayout() = default;

const ReportLayout& PagedLayout::Frames() const { return impl_->frames; }

bool PagedLayout::Cut() const { return impl_->cut; }

std::vector<std::size_t> PagedLayout::ShortenedPages() const {
  const std::set<std::size_t>& pages = impl_->layouter.Shortened();
  return {pages.begin(), pages.end()};
}

std::vector<std::size_t> PagedLayout::EmptiedPages() const {
  const std::set<std::size_t>& pages = impl_->layouter.Emptied();
  return {pages.begin(), pages.end()};
}

namespace {

// "p ページ" for the first of pages by its number, "p ページなど n ページ" for more.
std::string PagesNamed(const std::set<std::size_t>& pages) {
  std::string where = std::to_string(*pages.begin() + 1) + " ページ";
  if (pages.size() > 1) where += "など " + std::to_string(pages.size()) + " ページ";
  return where;
}

}  // namespace

std::string PagedLayout::Notice() const {
  std::string notice = CutNotice();
  auto add = [&notice](const std::string& more) { notice += (notice.empty() ? "" : "　") + more; };
  if (const std::set<std::size_t>& pages = impl_->layouter.Shortened(); !pages.empty())
    add("1 ページに描ける量（図形 " + std::to_string(kMaxPageItems) + " 個、文字 " +
        std::to_string(kMaxPageText >> 10) + " KB）を超えるため、" + PagesNamed(pages) + "で一部を表示していません。");
  if (const std::set<std::size_t>& pages = impl_->layouter.Emptied(); !pages.empty())
    add("一度に描ける量（図形 " + std::to_string(kMaxVisitItems) + " 個、文字 " +
        std::to_string(kMaxVisitText >> 20) + " MB）を超えるため、" + PagesNamed(pages) + "を描いていません。");
  return notice;
}

std::string PagedLayout::CutNotice() const {
  if (!impl_->cut) return {};
  return "計算書のページが表示できる数（" + std::to_string(kMaxPages) + " ページ）を超えるため、" +
         std::to_string(kMaxPages) + " ページより後を表示していません。";
}

void PagedLayout::Visit(std::size_t first, std::size_t last, const std::function<bool(const Page&)>& visit) {
  if (first > last || last >= impl_->starts.size()) return;
  impl_->layouter.Visit(impl_->starts[first], first, last, impl_->frames.contents, visit);
}

const Page& PagedLayout::PageAt(std::size_t i) {
  auto& kept = impl_->kept;
  for (auto& entry : kept)
    if (entry.first == i) return entry.second;
  // The page and those after it that are not kept yet: a view shows the pages below it next.
  std::size_t last = i;
  while (last + 1 < PageCount() && last - i + 1 < 4 &&
         std::none_of(kept.begin(), kept.end(), [&](const auto& e) { return e.first == last + 1; }))
    ++last;
  Visit(i, last, [&](const Page& page) {
    kept.emplace_back(static_cast<std::size_t>(page.number - 1), page);
    return true;
  });
  // The oldest go first, never the page asked for.
  std::size_t items = 0;
  for (const auto& entry : kept) items += entry.second.items.size();
  while (kept.size() > 1 && (kept.size() > kKeptPages || items > kKeptItems) && kept.front().first != i) {
    items -= kept.front().second.items.size();
    kept.erase(kept.begin());
  }
  for (auto& entry : kept)
    if (entry.first == i) return entry.second;
  // Not laid out (past the last page): an empty page of the first page's size.
  static const Page none;
  return kept.empty() ? none : kept.back().second;
}

}  // namespace vek::view
