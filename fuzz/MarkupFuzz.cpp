// libFuzzer target of the report viewer's document readers: every input is read as report
// markup and laid out into pages (the input also standing for every figure it names), and as
// a viewer document (".rlb").  Neither may crash, hang or read out of bounds; a layout has at
// least one page; what a viewer document holds survives writing it again; and the input taken
// as a user's text, written with the markup's escape, reads back as it stands, also after the
// report writer's bracketing of negative numbers in formulas has run over it (a text line).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/MarkupEscape.h"
#include "report/RleafFile.h"
#include "viewer/core/Figures.h"
#include "viewer/core/InlineText.h"
#include "viewer/core/Markup.h"
#include "viewer/core/PageLayout.h"
#include "viewer/core/ReportSource.h"
#include "viewer/core/TextMetrics.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vek::view;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const MarkupDocument doc = ParseMarkup(bytes);
  FigureStore figures;  // no folder: only bundled figures exist
  for (const Block& b : doc.blocks) {
    if (b.kind == BlockKind::Graphic || b.kind == BlockKind::GraphicBox) figures.AddBundled(b.text, std::string(bytes));
    if (b.kind == BlockKind::Chart)
      for (const auto& row : b.chart->rows)
        for (const ChartCell& cell : row)
          for (const TextRun& r : ParseInline(cell.text))
            if (r.figure) figures.AddBundled(r.text, std::string(bytes));
  }
  FixedMetrics metrics;
  const ReportLayout layout = LayoutReport(doc, metrics, figures);
  if (layout.pages.empty()) __builtin_trap();

  const std::string escaped = vek::EscapeMarkupText(bytes);
  for (const std::string& written : {escaped, vek::CRleafFile::BracketNegativeNumbers(escaped)}) {
    std::string typed;
    for (const TextRun& r : ParseInline(written)) typed += r.text;
    if (typed != bytes) __builtin_trap();
  }

  RlbContents rlb;
  if (ReadRlbBytes(bytes, rlb)) {
    RlbContents again;
    if (!ReadRlbBytes(WriteRlbBytes(rlb), again) || again.markup != rlb.markup ||
        again.figures.size() != rlb.figures.size())
      __builtin_trap();
  }
  return 0;
}
