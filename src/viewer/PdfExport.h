// The laid-out report as a PDF file (A4 pages, each in its own orientation) and on a
// printer.  Works without a window (QT_QPA_PLATFORM=offscreen).
#pragma once

#include <string>
#include <string_view>

#include "viewer/core/Figures.h"
#include "viewer/core/PageLayout.h"

class QPagedPaintDevice;

namespace vek::view {

// Paints every page on device, setting each page's orientation before it.  False when the
// device cannot be painted on.
bool PaintPages(QPagedPaintDevice& device, const ReportLayout& layout, FigureStore& figures, int firstPage = 0,
                int lastPage = -1);

// Writes the PDF to the CP932 path through the safe writer (an older file is replaced whole or
// kept); false when it cannot be written, with the cause in reason (when given).
bool WritePdf(const ReportLayout& layout, FigureStore& figures, std::string_view path, std::string_view title,
              std::string* reason = nullptr);

}  // namespace vek::view
