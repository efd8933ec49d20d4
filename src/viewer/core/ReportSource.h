// Where a report comes from: a markup file with its figures beside it, or a viewer document
// (".rlb") that holds the markup and its figures in one file.
//
// Viewer document form (all numbers decimal ASCII, line ends CR LF):
//   "VEKVIEW-RLB 1"                          first line
//   "MARKUP <bytes> <name>"                 then exactly <bytes> bytes of markup, CR LF
//   "FIGURE <bytes> <name>"                 then the figure's bytes, CR LF (any number)
//   "END"
// Names are CP932 file names without folders.  A truncated document yields the parts it
// holds whole.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "viewer/core/Figures.h"
#include "viewer/core/Markup.h"

namespace vek::view {

struct RlbContents {
  std::string markupName;
  std::string markup;
  std::vector<std::pair<std::string, std::string>> figures;  // name, bytes
};

bool IsRlb(std::string_view bytes);
std::string WriteRlbBytes(const RlbContents& contents);
// False when bytes are no viewer document; otherwise what it holds (whole parts only).
bool ReadRlbBytes(std::string_view bytes, RlbContents& out);

struct LoadedReport {
  MarkupDocument doc;
  FigureStore figures;
  std::string title;  // the project's name (ReportTitle), for the window and the PDF
};

// The largest document the viewer reads.  The largest whole report (390 pages) is a markup
// of 0.8 MB and 10,000 lines, 6 MB with its figures; a document far beyond that is refused,
// as its layout would take the memory of many times its size (an empty line becomes a block
// of about 200 bytes).  At these limits a Release build of the viewer took at most 0.5 GB
// (the largest report's markup repeated to 16 MiB: 15,000 pages; a million empty lines: 0.25 GB).
constexpr std::size_t kMaxDocumentBytes = 64u << 20;  // the file: a markup file or a viewer document
// The figures read from beside a markup file are bounded as those bundled in a document.
static_assert(kMaxFigureTotalBytes == kMaxDocumentBytes);
constexpr std::size_t kMaxMarkupBytes = 16u << 20;    // the markup in it
// Lines of the markup, the last one with or without its line break: a markup of this many
// lines is read, one of a line more is refused.
constexpr std::size_t kMaxMarkupLines = 1000000;

// Reads a markup file or a viewer document (CP932 path).  False with error filled when the
// file cannot be read (also a pipe, a device, or a document beyond the limits above, which the
// error names); bad content never fails (see Markup.h).
bool LoadReport(std::string_view path, LoadedReport& out, std::string& error);

// The assembly request: builds the viewer document `target` from the markup file `markup`
// and every file matching one of the wildcard paths `figurePatterns` (a folder and a file
// pattern such as "/x/CmnDxf/*.dxf"; empty items are skipped), so the document needs
// nothing beside it.  The markup is stored whole; figures it does not name are left out, and
// so are those that are no regular file, larger than kMaxFigureBytes, or outside the pattern's
// folder (a link that leads out of it).  The document is
// written through the safe writer, so an older one is replaced whole or kept.  False with
// error filled (naming the cause) when the markup cannot be read (also when it is beyond the
// markup limits) or the document not written (also when it would be above kMaxDocumentBytes).
bool AssembleRlb(std::string_view target, std::string_view markup, const std::vector<std::string>& figurePatterns,
                 std::string& error);

// The file part of a path (after the last '/'), and the folder part with its '/'.
std::string FileNameOf(std::string_view path);
std::string FolderOf(std::string_view path);
// The file part without its extension (the part from its last '.', unless that starts it).
std::string StemOf(std::string_view path);

// The name of the project a report was written from, the title of its window and of every
// PDF made of it: the project file noted in the report run's folder the report is shown from
// (ReportProjectOf), else the report's own file (the program names its reports and summary
// documents after their project), without folder and extension: "culvert" for a report
// written from "/data/culvert.dvs", and for "/data/culvert.rlb".  Paths are CP932.
std::string ReportTitle(std::string_view reportPath);

}  // namespace vek::view
