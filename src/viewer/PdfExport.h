// The laid-out report as a PDF file (A4 pages, each in its own orientation) and on a
// printer.  Works without a window (QT_QPA_PLATFORM=offscreen).
#pragma once

#include <string_view>

#include "viewer/core/Figures.h"
#include "viewer/core/PageLayout.h"

class QPagedPaintDevice;

namespace vek::view {

// Paints every page on device, setting each page's orientation before it.  False when the
// device cannot be painted on.
bool PaintPages(QPagedPaintDevice& device, const ReportLayout& layout, FigureStore& figures, int firstPage = 0,
                int lastPage = -1);

// Writes the PDF to the CP932 path; false when it cannot be written.
bool WritePdf(const ReportLayout& layout, FigureStore& figures, std::string_view path, std::string_view title);

}  // namespace vek::view
