#include "viewer/PdfExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/core/Files.h"
#include "platform/core/SafeFiles.h"
#include "platform/gui/QtBridge.h"
#include "viewer/PagePainter.h"

namespace vek::view {
namespace {

QPageLayout LayoutOf(const Page& page) {
  return QPageLayout(QPageSize(QPageSize::A4), page.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

}  // namespace

bool PaintPages(QPagedPaintDevice& device, const ReportLayout& layout, FigureStore& figures, int firstPage,
                int lastPage) {
  if (layout.pages.empty()) return false;
  if (lastPage < 0 || lastPage >= static_cast<int>(layout.pages.size())) lastPage = static_cast<int>(layout.pages.size()) - 1;
  if (firstPage < 0) firstPage = 0;
  if (firstPage > lastPage) return false;
  device.setPageLayout(LayoutOf(layout.pages[firstPage]));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PagePainter pages(figures);
  for (int i = firstPage; i <= lastPage; ++i) {
    const Page& page = layout.pages[i];
    if (i > firstPage) {
      device.setPageLayout(LayoutOf(page));
      device.newPage();
    }
    painter.resetTransform();
    // The paintable area is the whole paper (no margins); points to device pixels.
    const QRectF paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double k = paint.width() / page.width;
    painter.scale(k, k);
    pages.Paint(painter, page);
  }
  return painter.end();
}

bool WritePdf(const ReportLayout& layout, FigureStore& figures, std::string_view path, std::string_view title,
              std::string* reason) {
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("vekview"));
    writer.setTitle(ToQString(title));
    if (!PaintPages(writer, layout, figures)) {
      if (reason) *reason = "ページを描けません";
      return false;
    }
  }
  const SafeWriteResult written =
      WriteFileSafely(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (reason) *reason = written.Reason();
  return written.Ok();
}

}  // namespace vek::view
