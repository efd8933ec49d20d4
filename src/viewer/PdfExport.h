// The laid-out report as a PDF file (A4 pages, each in its own orientation) and on a
// printer.  Works without a window (QT_QPA_PLATFORM=offscreen).
#pragma once

#include <string>
#include <string_view>

#include "viewer/core/Figures.h"
#include "viewer/core/PageLayout.h"

class QPagedPaintDevice;
class QPrinter;

namespace vek::view {

struct DrawnCharacters;

// Paints every page on device, setting each page's orientation before it.  False when the
// device cannot be painted on.  drawn: where the characters drawn are noted, or nullptr.
// A PagedLayout lays each page out as it is painted, keeping none of them.
bool PaintPages(QPagedPaintDevice& device, const ReportLayout& layout, FigureStore& figures, int firstPage = 0,
                int lastPage = -1, DrawnCharacters* drawn = nullptr);
bool PaintPages(QPagedPaintDevice& device, PagedLayout& layout, FigureStore& figures, int firstPage = 0,
                int lastPage = -1, DrawnCharacters* drawn = nullptr);

// Prints pages firstPage..lastPage; a printer that writes a PDF file gets the characters
// printed as the file's text, as WritePdf does.
bool PrintPages(QPrinter& printer, const ReportLayout& layout, FigureStore& figures, int firstPage, int lastPage);
bool PrintPages(QPrinter& printer, PagedLayout& layout, FigureStore& figures, int firstPage, int lastPage);

// Writes the PDF to the CP932 path through the safe writer (an older file is replaced whole or
// kept); false when it cannot be written, with the cause in reason (when given).  The PDF's
// text (what a reader searches and copies) is the characters printed: each glyph maps back
// to the character it was drawn for.
bool WritePdf(const ReportLayout& layout, FigureStore& figures, std::string_view path, std::string_view title,
              std::string* reason = nullptr);
bool WritePdf(PagedLayout& layout, FigureStore& figures, std::string_view path, std::string_view title,
              std::string* reason = nullptr);

// Rewrites the glyph-to-character maps ("/ToUnicode" CMaps) of the PDF bytes so that every
// glyph drawn maps to the character it was drawn for (drawn), in place: every entry keeps
// its length.  Fonts are known by their PostScript names.
void PutDrawnCharacters(std::string& pdf, const DrawnCharacters& drawn);

}  // namespace vek::view
