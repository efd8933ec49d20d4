// Paints laid-out pages on any QPainter (screen, printer, PDF).  The painter's coordinates
// must be points with the origin at the paper's top-left corner.
#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>

#include "viewer/core/Figures.h"
#include "viewer/core/PageItems.h"

namespace vek::view {

class PagePainter {
 public:
  explicit PagePainter(FigureStore& figures) : figures_(figures) {}

  // Paints the white paper and every item of page.
  void Paint(QPainter& p, const Page& page);

  // A CP932 text with its first character at x and its baseline at y.  grid: every
  // half-width character in a cell of half an em, every full-width one in a cell of an em.
  static void DrawText(QPainter& p, const FontSpec& font, std::string_view cp932, double x, double y, bool grid);

 private:
  void DrawItem(QPainter& p, const vek::view::DrawItem& d);
  void DrawFigure(QPainter& p, const vek::view::DrawItem& d);
  static void DrawPlaceholder(QPainter& p, const vek::view::DrawItem& d);

  FigureStore& figures_;
  QHash<QString, QImage> images_;
};

}  // namespace vek::view
