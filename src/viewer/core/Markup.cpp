/*
 * Reads report markup line by line into a MarkupDocument of blocks. Reader pulls lines through
 * Next and sends each to a handler chosen by its leading directive. The handler splits the line's
 * ';'-separated key=value pairs with SplitPairs, checks their values against ranges with
 * ReadStyle, ReadIntKey and ReadRealKey, and appends a Block. Equation, chart and contents blocks
 * pull further lines through the same Next, so lineNo_ stays the number of the last line taken. A
 * line that fails a check becomes a Plain block holding its raw text, and the first such line is
 * kept as the document's problem.
 */
#include "viewer/core/Markup.h"

#include <charconv>
#include <cstdlib>
#include <utility>

#include "platform/core/Encoding.h"
#include "platform/core/MarkupEscape.h"

namespace vek::view {
namespace {

// substr clamps to the end, so a prefix longer than s simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// All of s must be a decimal int in range; one leading '+' is skipped by hand because from_chars
// takes '-' but not '+'. "+" alone, "", " 1" and "1x" all fail.
bool ParseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, out);
  return ec == std::errc() && p == e;
}

// Same rules for a real in general format: "+1.5" and "2e3" pass, "1.5x" and "" do not.
bool ParseReal(std::string_view s, double& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  const char* e = b + s.size();
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, out, std::chars_format::general);
  return ec == std::errc() && p == e;
}

// Key=value pairs of a directive, each ended by ';'.  The pair "Text=" runs to the end of the
// line (its text may hold semicolons); pairs without '=' are kept with an empty key.
struct Pairs {
  std::vector<std::pair<std::string_view, std::string_view>> items;
  bool hasText = false;
  std::string_view text;

  // Linear search; when a key repeats, its first pair wins.
  const std::string_view* Find(std::string_view key) const {
    for (const auto& [k, v] : items)
      if (k == key) return &v;
    return nullptr;
  }
};

// Example: "A=1;B;Text=x;y" gives items (A,1) and ("",B), then text "x;y" with hasText set. A
// trailing ';' adds no empty item, but ";;" in the middle adds ("","").
Pairs SplitPairs(std::string_view s) {
  Pairs pairs;
  while (!s.empty()) {
    if (StartsWith(s, "Text=")) {
      pairs.hasText = true;
      pairs.text = s.substr(5);
      break;
    }
    // ';' is never the second byte of a CP932 character, so a plain search is safe.
    const std::size_t end = s.find(';');
    // With no ';' left, substr takes the rest, so the last pair needs no terminator.
    const std::string_view item = s.substr(0, end);
    // Only the first '=' splits, so a value may itself hold '='.
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos)
      pairs.items.emplace_back(std::string_view(), item);
    else
      pairs.items.emplace_back(item.substr(0, eq), item.substr(eq + 1));
    if (end == std::string_view::npos) break;
    s.remove_prefix(end + 1);
  }
  return pairs;
}

// Reads the style attributes present in pairs into style.  False when a value is malformed.
bool ReadStyle(const Pairs& pairs, TextStyle& style) {
  // Reset first so that attributes absent from this line take TextStyle's defaults rather than
  // another block's values.
  style = TextStyle{};
  for (const auto& [k, v] : pairs.items) {
    if (k == "Name" || k == "FontName") {
      style.face = std::string(v);
    } else if (k == "FontSize") {
      double size = 0;
      // A FontSize of 0 is accepted but leaves the default size in place.
      if (!ParseReal(v, size) || size < 0 || size > 1000) return false;
      if (size > 0) style.size = size;
    } else if (k == "Scale") {
      if (!ParseReal(v, style.scale) || style.scale <= 0 || style.scale > 20) return false;
    } else if (k == "ExternalLeading") {
      if (!ParseInt(v, style.leading) || style.leading < 0 || style.leading > 1000) return false;
    } else if (k == "LeftMargin") {
      if (!ParseInt(v, style.margin) || style.margin < 0 || style.margin > 1000) return false;
    } else if (k == "UnderLine") {
      // UnderLine takes any int; no range is checked.
      if (!ParseInt(v, style.underline)) return false;
    }
  }
  return true;
}

// An absent key succeeds and leaves out as the caller preset it, which is how callers supply
// defaults; a present key must parse and lie in [lo, hi].
bool ReadIntKey(const Pairs& pairs, std::string_view key, int& out, int lo, int hi) {
  const std::string_view* v = pairs.Find(key);
  if (!v) return true;
  return ParseInt(*v, out) && out >= lo && out <= hi;
}

// A missing key fails only when required; a present value must lie strictly between -1e6 and 1e6.
bool ReadRealKey(const Pairs& pairs, std::string_view key, double& out, bool required) {
  const std::string_view* v = pairs.Find(key);
  if (!v) return !required;
  return ParseReal(*v, out) && out > -1e6 && out < 1e6;
}

// Splits a chart row's fields at ';' outside braces ("{@Grap=a.dxf;}" is one field); an
// escaped ';', '{' or '}' ("@;") is text of its field.
std::vector<std::string> SplitFields(std::string_view s) {
  // Example: "a;{@Grap=x;};b" gives "a", "{@Grap=x;}", "b". "a;" gives just "a", since an empty
  // last field is dropped, while "a;;b" keeps the empty middle one. A '}' with no open brace is
  // plain text.
  std::vector<std::string> fields;
  std::string cur;
  int depth = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The two bytes are kept together so that a trail byte or an escaped character never counts as
    // a brace or a separator; a lead byte in the last position is taken alone.
    if ((IsLeadByte(c) || IsMarkupEscapeAt(s, i)) && i + 1 < s.size()) {
      cur += s[i];
      cur += s[++i];
      continue;
    }
    if (c == '{') ++depth;
    if (c == '}' && depth > 0) --depth;
    if (c == ';' && depth == 0) {
      fields.push_back(std::move(cur));
      cur.clear();
      continue;
    }
    cur += s[i];
  }
  if (!cur.empty()) fields.push_back(std::move(cur));
  return fields;
}

// Caps on the column count and on each column width, both read in ColumnLine.
constexpr int kMaxColumns = 200;
constexpr int kMaxCharWidth = 1000;

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  // doc_ is moved out, so a Reader serves one parse.
  MarkupDocument Run() {
    std::string_view line;
    while (Next(line)) Directive(line);
    return std::move(doc_);
  }

 private:
  // Splits at LF and drops one CR before it. Input ending in "\n" gives no extra empty line,
  // because rest_ is then empty.
  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t lf = rest_.find('\n');
    line = rest_.substr(0, lf);
    rest_ = lf == std::string_view::npos ? std::string_view() : rest_.substr(lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNo_;
    return true;
  }

  Block& Add(BlockKind kind) {
    Block& b = doc_.blocks.emplace_back();
    b.kind = kind;
    b.line = lineNo_;
    return b;
  }

  // Only the first malformed line is recorded, cut to 120 bytes, while problemCount counts every
  // one. The line is kept as Plain text; at lets multi-line blocks report their first line.
  void Malformed(std::string_view line, int at) {
    if (doc_.problemCount++ == 0)
      doc_.problem = "line " + std::to_string(at) + ": " + std::string(line.substr(0, 120));
    Block& b = Add(BlockKind::Plain);
    b.line = at;
    b.text = std::string(line);
  }

  // An empty line is a Blank block, and a line not starting with '@' is Plain text; an '@' line no
  // handler claims is Malformed.
  void Directive(std::string_view line) {
    if (line.empty()) {
      Add(BlockKind::Blank);
      return;
    }
    if (line[0] != '@') {
      Add(BlockKind::Plain).text = std::string(line);
      return;
    }
    if (StartsWith(line, "@Font;")) return TextLine(line, line.substr(6), BlockKind::Text);
    if (StartsWith(line, "@Title;")) return TextLine(line, line.substr(7), BlockKind::Title);
    if (line == "@f;") return void(Add(BlockKind::PageBreak));
    if (StartsWith(line, "@Page;")) return PageLine(line);
    if (StartsWith(line, "@Text_Begin;")) return TextBegin(line);
    if (line == "@Text_End;") return void(Add(BlockKind::TextEnd));
    if (StartsWith(line, "@equation_Begin;")) return EquationBlock(line);
    if (StartsWith(line, "@Grap=")) return GraphicLine(line);
    if (StartsWith(line, "@Textbox;@Font;")) return TextBoxLine(line);
    if (StartsWith(line, "@Circle;")) return CircleLine(line);
    if (StartsWith(line, "@Chart_Begin;")) return ChartBlock(line);
    if (StartsWith(line, "@Contents_Begin;")) return ContentsBlock(line);
    Malformed(line, lineNo_);
  }

  // The block is built aside, so a failed check pushes only Malformed's Plain block and no
  // half-filled one.
  void TextLine(std::string_view line, std::string_view body, BlockKind kind) {
    const Pairs pairs = SplitPairs(body);
    Block b;
    b.kind = kind;
    b.line = lineNo_;
    if (!pairs.hasText || !ReadStyle(pairs, b.style)) return Malformed(line, lineNo_);
    b.text = std::string(pairs.text);
    if (kind == BlockKind::Title) {
      // A title's trailing ';' is dropped; Section defaults to 1, must be 1 to 3, and titles never
      // keep a left margin.
      if (!b.text.empty() && b.text.back() == ';') b.text.pop_back();
      b.level = 1;
      if (!ReadIntKey(pairs, "Section", b.level, 1, 3)) return Malformed(line, lineNo_);
      b.style.margin = 0;
    }
    doc_.blocks.push_back(std::move(b));
  }

  void PageLine(std::string_view line) {
    const Pairs pairs = SplitPairs(line.substr(6));
    int orientation = 0;
    if (!ReadIntKey(pairs, "Orientation", orientation, 0, 2)) return Malformed(line, lineNo_);
    Add(BlockKind::Page).orientation = orientation;
  }

  void TextBegin(std::string_view line) {
    const Pairs pairs = SplitPairs(line.substr(12));
    // -1 stands for Paging left out.
    int paging = -1;
    if (!ReadIntKey(pairs, "Paging", paging, -1, 1000)) return Malformed(line, lineNo_);
    Add(BlockKind::TextBegin).paging = paging;
  }

  // The body is exactly the next line. If the line after it is not "@equation_End;", it is given
  // back by restoring rest_ and lineNo_. If input ends after the header, the equation has empty
  // text.
  void EquationBlock(std::string_view line) {
    const int first = lineNo_;
    Block b;
    b.kind = BlockKind::Equation;
    b.line = first;
    if (!ReadStyle(SplitPairs(line.substr(16)), b.style)) return Malformed(line, first);
    std::string_view body;
    if (Next(body)) {
      b.text = std::string(body);
      std::string_view end;
      const std::string_view saved = rest_;
      if (Next(end) && end != "@equation_End;") {
        // Not closed: the next line belongs to the flow again.
        rest_ = saved;
        --lineNo_;
      }
    }
    doc_.blocks.push_back(std::move(b));
  }

  void GraphicLine(std::string_view line) {
    const Pairs pairs = SplitPairs(line.substr(6));
    Block b;
    b.line = lineNo_;
    if (pairs.items.empty()) return Malformed(line, lineNo_);
    // "@Grap=a.dxf;Width=10" gives first item ("","a.dxf"), because the key-less item keeps its
    // whole text as value.
    b.text = std::string(pairs.items[0].second);  // the file, the value of the first pair
    int width = 0, height = 0, top = 0, left = 0, margin = 0, leading = 0;
    // Width is required and must be 1 to 10000; the other keys may be absent and then stay 0.
    if (!pairs.Find("Width") || !ReadIntKey(pairs, "Width", width, 1, 10000) ||
        !ReadIntKey(pairs, "Height", height, 0, 10000) || !ReadIntKey(pairs, "Top", top, -10000, 10000) ||
        !ReadIntKey(pairs, "Left", left, -10000, 10000) ||
        !ReadIntKey(pairs, "LeftMargin", margin, 0, 1000) ||
        !ReadIntKey(pairs, "ExternalLeading", leading, 0, 1000) || b.text.empty())
      return Malformed(line, lineNo_);
    // Whether Height is present picks the kind; a box then needs a positive height, and a plain
    // Graphic keeps height 0.
    b.kind = pairs.Find("Height") ? BlockKind::GraphicBox : BlockKind::Graphic;
    if (b.kind == BlockKind::GraphicBox && height <= 0) return Malformed(line, lineNo_);
    b.width = width;
    b.height = height;
    b.top = top;
    b.left = left;
    b.style.margin = margin;
    if (const std::string_view* f = pairs.Find("FontName")) b.style.face = std::string(*f);
    b.leading = leading;
    doc_.blocks.push_back(std::move(b));
  }

  void TextBoxLine(std::string_view line) {
    const Pairs pairs = SplitPairs(line.substr(15));
    Block b;
    b.kind = BlockKind::TextBox;
    b.line = lineNo_;
    // All four geometry keys are required, and height and width must be positive.
    if (!pairs.hasText || !ReadStyle(pairs, b.style) || !ReadRealKey(pairs, "Top", b.top, true) ||
        !ReadRealKey(pairs, "Left", b.left, true) || !ReadRealKey(pairs, "Height", b.height, true) ||
        !ReadRealKey(pairs, "Width", b.width, true) || b.height <= 0 || b.width <= 0)
      return Malformed(line, lineNo_);
    b.text = std::string(pairs.text);
    doc_.blocks.push_back(std::move(b));
  }

  void CircleLine(std::string_view line) {
    const Pairs pairs = SplitPairs(line.substr(8));
    Block b;
    b.kind = BlockKind::Circle;
    b.line = lineNo_;
    // BStile and BWidth are optional and keep their defaults when absent.
    if (!ReadRealKey(pairs, "Top", b.top, true) || !ReadRealKey(pairs, "Left", b.left, true) ||
        !ReadRealKey(pairs, "Height", b.height, true) || !ReadRealKey(pairs, "Width", b.width, true) ||
        !ReadRealKey(pairs, "BStile", b.lineStyle, false) ||
        !ReadRealKey(pairs, "BWidth", b.lineWidth, false))
      return Malformed(line, lineNo_);
    doc_.blocks.push_back(std::move(b));
  }

  void ChartBlock(std::string_view header) {
    const int first = lineNo_;
    auto chart = std::make_shared<Chart>();
    const Pairs pairs = SplitPairs(header.substr(13));
    // ok carries the first failure through the row loop; thanks to && no later line is parsed once
    // it is false.
    bool ok = ReadStyle(pairs, chart->style) && ReadIntKey(pairs, "Left", chart->left, -1, 1000) &&
              ReadIntKey(pairs, "Top", chart->top, -1, 1000) &&
              ReadIntKey(pairs, "Paging", chart->paging, -1, 1000) &&
              ReadIntKey(pairs, "Header", chart->header, -1, 10000);
    // A Header of -1 is taken as 0.
    if (chart->header < 0) chart->header = 0;
    // Left and Top count only together: if either is missing, both become -1.
    if (!pairs.Find("Left") || !pairs.Find("Top")) chart->left = chart->top = -1;
    if (const std::string_view* v = pairs.Find("SplitLine")) chart->splitLine = *v == "1";
    if (const std::string_view* v = pairs.Find("NextPos")) chart->nextBeside = *v == "0";
    if (const std::string_view* v = pairs.Find("Caption")) {
      // A caption may end in a cell's alignment token: "@l", "@c" or "@r" place it over the
      // table; a span in the token means nothing for a caption.
      chart->caption = std::string(*v);
      int cols = 1, rowSpan = 1;
      // For a caption the 'e' alignment is shown centred; any spans are discarded.
      if (SplitAlignmentToken(chart->caption, chart->captionAlign, cols, rowSpan) && chart->captionAlign == 'e')
        chart->captionAlign = 'c';
    }

    std::string_view line;
    bool haveColumns = false;
    bool ended = false;
    std::vector<std::string_view> lines;
    while (Next(line)) {
      if (line == "@Chart_End;") {
        ended = true;
        break;
      }
      // The first line after the header must be the Column line.
      if (!haveColumns) {
        ok = ok && ColumnLine(line, *chart);
        haveColumns = true;
      } else {
        // A row holds a cell for each column: past the document's cells nothing more is read.
        if (cells_ + chart->widths.size() > kMaxChartCells) {
          doc_.tooManyCells = true;
          rest_ = {};
          break;
        }
        cells_ += chart->widths.size();
        ok = ok && RowLine(line, *chart);
      }
      if (!ok) break;
    }
    // A chart without a Column line (End or end of input right after the header) is malformed too.
    if (!ok || !haveColumns) {
      // The whole block is shown as text; skip to its end so the rows are not read as text
      // lines one by one.
      Malformed(header, first);
      // When the loop already stopped at the End line, ended skips this scan; an unclosed chart
      // runs to the end of input.
      while (!ended && Next(line))
        if (line == "@Chart_End;") break;
      return;
    }
    Block& b = Add(BlockKind::Chart);
    b.line = first;
    b.style = chart->style;
    b.chart = std::move(chart);
  }

  // Example: "Column=2;10;20;1" gives widths 10 and 20, and column 1 loses its top rule. Width
  // items have no '=', so their text is the value; one "Switch" item after the widths is skipped,
  // and empty items are ignored.
  static bool ColumnLine(std::string_view line, Chart& chart) {
    if (!StartsWith(line, "Column=")) return false;
    const Pairs pairs = SplitPairs(line);
    int n = 0;
    // items[0] exists because the line starts with "Column=".
    if (!ParseInt(pairs.items[0].second, n) || n < 1 || n > kMaxColumns) return false;
    if (pairs.items.size() < static_cast<std::size_t>(n) + 1) return false;
    for (int c = 0; c < n; ++c) {
      int w = 0;
      if (!ParseInt(pairs.items[c + 1].second, w) || w < 0 || w > kMaxCharWidth) return false;
      chart.widths.push_back(w);
    }
    chart.topRule.assign(n, true);
    std::size_t i = n + 1;
    if (i < pairs.items.size() && pairs.items[i].first == "Switch") ++i;
    for (; i < pairs.items.size(); ++i) {
      int c = 0;
      if (pairs.items[i].first.empty() && pairs.items[i].second.empty()) continue;
      if (!ParseInt(pairs.items[i].second, c) || c < 0 || c >= n) return false;
      chart.topRule[c] = false;
    }
    return true;
  }

  // Example with n = 2: "0,1,4;a;b" has line kind 0; 1 turns off column 0's bottom rule and 4 (=
  // 2n) the right rule. Missing fields leave empty cells, and extra fields are ignored.
  static bool RowLine(std::string_view line, Chart& chart) {
    const int n = static_cast<int>(chart.widths.size());
    const std::size_t semi = line.find(';');
    if (semi == std::string_view::npos) return false;
    std::vector<ChartCell> row(n);
    bool rightRule = true;
    // Border numbers: 2j left of column j, 2j+1 below column j, 2n right of the row.
    std::string_view borders = line.substr(0, semi);
    bool firstItem = true;
    while (!borders.empty()) {
      const std::size_t comma = borders.find(',');
      const std::string_view item = borders.substr(0, comma);
      int k = 0;
      // An empty border item such as "0,,1" fails to parse and makes the chart malformed.
      if (!ParseInt(item, k)) return false;
      if (!firstItem) {  // the first item is the line kind
        if (k < 0 || k > 2 * n) return false;
        if (k == 2 * n)
          rightRule = false;
        else if (k % 2 == 0)
          row[k / 2].leftRule = false;
        else
          row[k / 2].bottomRule = false;
      }
      firstItem = false;
      if (comma == std::string_view::npos) break;
      borders.remove_prefix(comma + 1);
    }
    std::vector<std::string> fields = SplitFields(line.substr(semi + 1));
    for (int c = 0; c < n && c < static_cast<int>(fields.size()); ++c) {
      ChartCell& cell = row[c];
      cell.text = std::move(fields[c]);
      // Without a token the cell keeps ChartCell's default alignment and spans.
      SplitAlignmentToken(cell.text, cell.align, cell.colSpan, cell.rowSpan);
    }
    chart.rows.push_back(std::move(row));
    chart.rightRule.push_back(rightRule);
    return true;
  }

  void ContentsBlock(std::string_view line) {
    const int first = lineNo_;
    ContentsSpec spec;
    if (!ReadStyle(SplitPairs(line.substr(16)), spec.headStyle)) return Malformed(line, first);
    // This 11 holds only if no "@Section1;" line follows, since ReadStyle resets that level to
    // TextStyle defaults.
    spec.levels[0].size = 11.0;
    std::string_view l;
    while (Next(l)) {
      if (l == "@Contents_End;") break;
      if (StartsWith(l, "@Head=")) {
        spec.head = std::string(l.substr(6));
        if (!spec.head.empty() && spec.head.back() == ';') spec.head.pop_back();
      } else if (StartsWith(l, "@Section") && l.size() > 9 && l[8] >= '1' && l[8] <= '3' &&
                 l[9] == ';') {
        const int level = l[8] - '1';
        const Pairs pairs = SplitPairs(l.substr(10));
        if (!ReadStyle(pairs, spec.levels[level]) ||
            !ReadIntKey(pairs, "Line", spec.lineKind[level], 0, 100))
          Malformed(l, lineNo_);
      } else {
        Malformed(l, lineNo_);
      }
    }
    // A later contents block replaces the spec of an earlier one.
    doc_.contents = spec;
    Add(BlockKind::Contents).line = first;
  }

  std::string_view rest_;
  int lineNo_ = 0;
  std::size_t cells_ = 0;  // table cells read
  MarkupDocument doc_;
};

}  // namespace

// Example: "abc@2c/3" gives rows 3, then letter 'c', then cols 2, leaving "abc"; "x@r" gives spans
// of 1. Trailing digits without '/' ("x@c12") make the letter a digit, so it fails. At most 6
// digits keep atoi in range, and on false nothing is changed.
bool SplitAlignmentToken(std::string& field, char& align, int& colSpan, int& rowSpan) {
  // The token is "@" [digits] letter ["/" digits] at the very end of the field.
  std::size_t end = field.size();
  std::size_t p = end;
  int rows = 1;
  while (p > 0 && field[p - 1] >= '0' && field[p - 1] <= '9') --p;
  if (p < end) {
    if (p == 0 || field[p - 1] != '/' || end - p > 6) {
      p = end;
    } else {
      rows = std::atoi(field.substr(p, end - p).c_str());
      end = p - 1;
      p = end;
    }
  }
  if (p == 0) return false;
  const char letter = field[p - 1];
  if (letter != 'l' && letter != 'c' && letter != 'r' && letter != 'e') return false;
  std::size_t q = p - 1;
  std::size_t d = q;
  while (d > 0 && field[d - 1] >= '0' && field[d - 1] <= '9') --d;
  if (d == 0 || field[d - 1] != '@' || q - d > 6) return false;
  // The '@' must not be the second byte of a double-byte character.
  std::size_t i = 0;
  while (i < d - 1) i += IsLeadByte(static_cast<unsigned char>(field[i])) ? 2 : 1;
  if (i != d - 1) return false;
  const int cols = d < q ? std::atoi(field.substr(d, q - d).c_str()) : 1;
  align = letter;
  // A span of 0, as in "@0c", is raised to 1.
  colSpan = cols < 1 ? 1 : cols;
  rowSpan = rows < 1 ? 1 : rows;
  field.resize(d - 1);
  return true;
}

// A fresh Reader is used for each parse, since Run moves its document out.
MarkupDocument ParseMarkup(std::string_view bytes) { return Reader(bytes).Run(); }

}  // namespace vek::view
