/*
 * Paints a page's draw items onto a QPainter: text as raw-font glyph runs, optionally fitted to a
 * grid of 50 face units per byte, plain shapes with flat-capped pens, and figures. A figure is
 * either a picture, cached by its upper-cased name and decoded only when the figure store admits
 * its size, or a drawing whose entities are scaled to fit the item box. DrawText works in units of
 * a face 100 pixels high, scaled to the item's font size, and reports the glyphs it uses to
 * DrawnCharacters when a recorder is set. Paint clears the page to white and draws the items in
 * order, so later items cover earlier ones.
 */
#include "viewer/PagePainter.h"

#include <QBuffer>
#include <QGlyphRun>
#include <QImageReader>
#include <QPainterPath>
#include <QPen>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Encoding.h"
#include "platform/gui/QtBridge.h"
#include "viewer/QtTextMetrics.h"

namespace vek::view {
namespace {

// Colour numbers 1 to 6, 8 and 9 get their own colours; every other number, 7 included, is drawn
// in black.
QColor AciColor(int n) {
  switch (n) {
    case 1: return QColor(255, 0, 0);
    case 2: return QColor(200, 160, 0);
    case 3: return QColor(0, 160, 0);
    case 4: return QColor(0, 160, 160);
    case 5: return QColor(0, 0, 255);
    case 6: return QColor(200, 0, 200);
    case 8: return QColor(128, 128, 128);
    case 9: return QColor(160, 160, 160);
    default: return QColor(0, 0, 0);
  }
}

// Dash pattern in points of a DXF line type (empty: solid).
QVector<qreal> DashOf(const std::string& lineType) {
  // Names must match exactly, case included; any other name is drawn solid.
  if (lineType == "DASHED") return {4, 2};
  if (lineType == "AXIS" || lineType == "CENTER") return {8, 2, 1.5, 2};
  if (lineType == "AUXILIARY" || lineType == "DOT") return {1.5, 1.5};
  return {};
}

QPen MakePen(const QColor& color, double width, const QVector<qreal>& dashPoints) {
  QPen pen(color, width);
  pen.setCapStyle(Qt::FlatCap);
  if (!dashPoints.isEmpty()) {
    QVector<qreal> pattern;
    // Qt measures dash patterns in pen widths, so the points are divided by the width. Example:
    // {4, 2} at width 0.35 becomes about {11.4, 5.7}.
    for (qreal v : dashPoints) pattern.push_back(v / width);
    pen.setDashPattern(pattern);
  }
  return pen;
}

// The UTF-16 text of a CP932 text and the byte count of each of its characters, so each
// character finds its grid cell.  Characters that do not convert one to one are converted
// one by one.
void SplitCharacters(std::string_view cp932, QString& text, std::vector<int>& bytes) {
  bytes.clear();
  for (std::size_t i = 0; i < cp932.size();) {
    // A lead byte at the very end has no trail byte and is counted as a single byte.
    const int n = IsLeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size() ? 2 : 1;
    bytes.push_back(n);
    i += n;
  }
  text = ToQString(cp932);
  // When the whole-string conversion gives one UTF-16 unit per character, the units line up with
  // bytes and are used as they are.
  if (text.size() == static_cast<int>(bytes.size())) return;
  text.clear();
  std::size_t i = 0;
  for (int n : bytes) {
    QString c = ToQString(cp932.substr(i, n));
    // Otherwise each character keeps only its first unit, or '?' if it converts to nothing, so
    // text and bytes stay the same length.
    text += c.isEmpty() ? QChar(u'?') : c.at(0);
    i += n;
  }
}

}  // namespace

void DrawnCharacters::Note(const QRawFont& raw, const QVector<quint32>& glyphs, const QString& text) {
  const QString key = raw.familyName() + QLatin1Char('/') + raw.styleName();
  auto it = faces.find(key);
  if (it == faces.end()) it = faces.insert(key, Face{raw, {}});
  // Only the first character seen for a glyph is kept, and the loop stops at the shorter of the
  // two lists.
  for (int i = 0; i < glyphs.size() && i < text.size(); ++i)
    if (!it->characters.contains(glyphs[i])) it->characters.insert(glyphs[i], text.at(i).unicode());
}

namespace {

// One glyph run of glyphs [from, to) at their own advances (units of the 100-pixel face),
// from x0 on the baseline.
void DrawRun(QPainter& p, const QRawFont& raw, const QVector<quint32>& glyphs, const QVector<QPointF>& advances,
             int from, int to, double x0) {
  QVector<quint32> run;
  QVector<QPointF> positions;
  double cx = x0;
  for (int i = from; i < to; ++i) {
    run.push_back(glyphs[i]);
    positions.push_back(QPointF(cx, 0));
    // Positions are relative to the baseline origin, so the run is drawn at (0, 0).
    cx += advances[i].x();
  }
  if (run.isEmpty()) return;
  QGlyphRun g;
  g.setRawFont(raw);
  g.setGlyphIndexes(run);
  g.setPositions(positions);
  p.drawGlyphRun(QPointF(0, 0), g);
}

// Both the ASCII space and U+3000 count as blank.
bool IsBlank(QChar c) { return c == QChar(u' ') || c == QChar(0x3000); }

}  // namespace

// bytes, advances and blank must have the same length; a word is a maximal stretch of non-blank
// characters laid over 50 units per byte.
std::vector<GridGlyph> PlaceOnGrid(const std::vector<int>& bytes, const std::vector<double>& advances,
                                   const std::vector<bool>& blank, bool wordLine) {
  const std::size_t n = bytes.size();
  std::vector<GridGlyph> out(n);
  double cell = 0;  // left edge of the next character's cell
  for (std::size_t i = 0; i < n;) {
    if (blank[i]) {
      out[i].x = cell;
      // A blank only moves the cell edge and draws nothing.
      cell += bytes[i] * 50.0;
      ++i;
      continue;
    }
    std::size_t j = i;
    double cells = 0, natural = 0, full = 0, half = 0;
    std::size_t halfChars = 0;
    for (; j < n && !blank[j]; ++j) {
      cells += bytes[j] * 50.0;
      natural += advances[j];
      (bytes[j] == 1 ? half : full) += advances[j];
      if (bytes[j] == 1) ++halfChars;
    }
    // A line of one word, where it holds half-width characters (a full-width symbol keeps its
    // glyph centred in its cell).
    const bool fromCell = wordLine && halfChars > 0;
    double fullScale = 1, halfScale = 1, x = cell;
    if (natural > cells) {
      // Narrowed into its cells: a line of one word its half-width characters only, where
      // they can take it.
      if (fromCell && half > 0 && full < cells) {
        // Example: one full-width character (advance 100, 2 bytes) and two half-width ones (60
        // each) fill 200 cell units against a natural 220; only the half-width ones shrink, by
        // (200 - 100) / 120, about 0.83.
        halfScale = (cells - full) / half;
      } else {
        // Example: three half-width characters of 60 need 180 against 150 units, so all are scaled
        // by 150 / 180, about 0.83.
        fullScale = halfScale = cells / natural;
      }
    } else if (!fromCell) {
      // A word that fits is centred in its cells, except on a one-word line with half-width
      // characters, which starts at the cell's left edge.
      x += (cells - natural) / 2;
    }
    for (std::size_t k = i; k < j; ++k) {
      out[k].x = x;
      out[k].scale = bytes[k] == 1 ? halfScale : fullScale;
      x += advances[k] * out[k].scale;
    }
    cell += cells;
    i = j;
  }
  return out;
}

void PagePainter::DrawText(QPainter& p, const FontSpec& font, std::string_view cp932, double x, double y, bool grid,
                           DrawnCharacters* drawn, bool wordLine) {
  if (cp932.empty()) return;
  const QRawFont& raw = ViewerMetrics().RawFont(font);
  QString text;
  std::vector<int> bytes;
  SplitCharacters(cp932, text, bytes);
  const QVector<quint32> glyphs = raw.glyphIndexesForString(text);
  // A glyph count that differs from the character count would misplace the grid, so such text is
  // not drawn.
  if (glyphs.size() != static_cast<int>(bytes.size())) return;
  const QVector<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
  if (drawn) drawn->Note(raw, glyphs, text);
  p.save();
  p.translate(x, y);
  // x takes the font's width scale on top of its size, which stretches or narrows the 100-pixel
  // face horizontally.
  p.scale(font.size / 100.0 * font.scale, font.size / 100.0);
  if (!grid) {
    DrawRun(p, raw, glyphs, advances, 0, glyphs.size(), 0);
    p.restore();
    return;
  }
  // Words on the grid: cells of 50 units a byte.
  std::vector<double> widths(glyphs.size());
  std::vector<bool> blank(glyphs.size());
  for (int i = 0; i < glyphs.size(); ++i) {
    widths[i] = advances[i].x();
    blank[i] = IsBlank(text.at(i));
  }
  const std::vector<GridGlyph> placed = PlaceOnGrid(bytes, widths, blank, wordLine);
  // One glyph run for each stretch of a word at one scale.
  for (int i = 0; i < glyphs.size();) {
    if (blank[i]) {
      ++i;
      continue;
    }
    int j = i + 1;
    while (j < glyphs.size() && !blank[j] && placed[j].scale == placed[i].scale) ++j;
    // Within a word every glyph of one scale group got the same computed value, so the exact
    // comparison with 1.0 groups them.
    if (placed[i].scale == 1.0) {
      DrawRun(p, raw, glyphs, advances, i, j, placed[i].x);
    } else {
      // Narrowed: a transformation of its own (the painter's state saved only here, as each
      // saved state costs the PDF a group of its own).
      p.save();
      p.translate(placed[i].x, 0);
      p.scale(placed[i].scale, 1.0);
      DrawRun(p, raw, glyphs, advances, i, j, 0);
      p.restore();
    }
    i = j;
  }
  p.restore();
}

void PagePainter::Paint(QPainter& p, const Page& page) {
  p.fillRect(QRectF(0, 0, page.width, page.height), Qt::white);
  // Antialiasing is set once here and holds for every item.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const vek::view::DrawItem& d : page.items) DrawItem(p, d);
}

void PagePainter::DrawItem(QPainter& p, const vek::view::DrawItem& d) {
  // The brush is cleared for every item, so rectangles and ellipses are only outlined.
  p.setBrush(Qt::NoBrush);
  switch (d.kind) {
    case ItemKind::Text: {
      p.setPen(Qt::black);
      DrawText(p, d.font, d.text, d.x, d.y, d.grid, drawn_, d.wordLine);
      if (d.strike || d.underline) {
        const double w = d.w > 0 ? d.w : ViewerMetrics().Width(d.font, d.text);
        // Example: size 10 gives a 0.5 line width, the strike 3.2 above the baseline and the
        // underline 1 below it.
        p.setPen(MakePen(Qt::black, std::max(0.4, d.font.size * 0.05), {}));
        if (d.strike) p.drawLine(QPointF(d.x, d.y - d.font.size * 0.32), QPointF(d.x + w, d.y - d.font.size * 0.32));
        if (d.underline) p.drawLine(QPointF(d.x, d.y + d.font.size * 0.1), QPointF(d.x + w, d.y + d.font.size * 0.1));
      }
      break;
    }
    case ItemKind::Line:
      // Dashed lines use a 1-on, 2-off pattern in points; dashed ellipses, below, use 3 on, 2 off.
      p.setPen(MakePen(Qt::black, d.lineWidth, d.dashed ? QVector<qreal>{1, 2} : QVector<qreal>{}));
      p.drawLine(QPointF(d.x, d.y), QPointF(d.x + d.w, d.y + d.h));
      break;
    case ItemKind::Polyline: {
      p.setPen(MakePen(Qt::black, d.lineWidth, {}));
      QVector<QPointF> pts;
      for (const PointF& q : d.points) pts.push_back(QPointF(q.x, q.y));
      p.drawPolyline(pts.data(), pts.size());
      break;
    }
    case ItemKind::Rect:
      p.setPen(MakePen(Qt::black, d.lineWidth, {}));
      p.drawRect(QRectF(d.x, d.y, d.w, d.h));
      break;
    case ItemKind::Ellipse:
      p.setPen(MakePen(Qt::black, d.lineWidth, d.dashed ? QVector<qreal>{3, 2} : QVector<qreal>{}));
      p.drawEllipse(QRectF(d.x, d.y, d.w, d.h));
      break;
    case ItemKind::Figure: DrawFigure(p, d); break;
    case ItemKind::Placeholder: DrawPlaceholder(p, d); break;
  }
}

void PagePainter::DrawPlaceholder(QPainter& p, const vek::view::DrawItem& d) {
  const QRectF r(d.x, d.y, d.w, d.h);
  p.setPen(MakePen(QColor(120, 120, 120), 0.6, {3, 2}));
  p.drawRect(r);
  p.setPen(QColor(80, 80, 80));
  // Example: a box 20 high gives a label of size 6; one 40 high reaches the cap of 9.
  FontSpec f{"ＭＳ ゴシック", std::min(9.0, std::max(4.0, d.h * 0.3)), 1.0};
  const double w = ViewerMetrics().Width(f, d.text);
  // The label is centred but never starts less than 2 left of the box, and its baseline sits 0.35
  // of the size below the middle.
  DrawText(p, f, d.text, d.x + std::max(2.0, (d.w - w) / 2), d.y + d.h / 2 + f.size * 0.35, false, drawn_);
}

void PagePainter::DrawFigure(QPainter& p, const vek::view::DrawItem& d) {
  const QRectF target(d.x, d.y, d.w, d.h);
  if (!IsDxfName(d.text)) {
    // The cache is keyed by the upper-cased name, so names differing only in case share one entry.
    const QString key = ToQString(d.text).toUpper();
    auto it = images_.find(key);
    if (it == images_.end()) {
      QImage img;
      if (const std::string* bytes = figures_.Bytes(d.text)) {
        const QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // The size from the picture's header, nothing decoded yet: a picture is decoded only
        // while the decoded pictures of the document stay within their total.
        const QSize size = reader.size();
        if (size.isValid() && figures_.AdmitPicture(d.text, static_cast<std::uint64_t>(size.width()),
                                                    static_cast<std::uint64_t>(size.height())))
          img = reader.read();
      }
      // A failed or refused decode is cached as a null image, so it is not tried again.
      it = images_.insert(key, img);
    }
    if (it->isNull()) {
      // Not a picture Qt reads: it may still be a drawing under another extension.
      if (!figures_.Drawing(d.text)) return DrawPlaceholder(p, d);
    } else {
      p.drawImage(target, *it);
      return;
    }
  }
  const auto drawing = figures_.Drawing(d.text);
  if (!drawing || !drawing->hasExtents) return DrawPlaceholder(p, d);
  const double dw = drawing->maxX - drawing->minX, dh = drawing->maxY - drawing->minY;
  // Example: a 200 by 200 drawing in a 100 by 50 box gives k 0.25; it is drawn 50 by 50 with ox 25
  // to the right of the box's left.
  const double k = std::min(d.w / dw, d.h / dh);
  const double ox = d.x + (d.w - dw * k) / 2, oy = d.y + (d.h - dh * k) / 2;
  // y is flipped so the drawing's maxY maps to the top of the scaled box.
  auto map = [&](const PointF& q) { return QPointF(ox + (q.x - drawing->minX) * k, oy + (drawing->maxY - q.y) * k); };
  p.save();
  // The clip reaches 2 beyond the box so pen widths at the edges are not cut.
  p.setClipRect(target.adjusted(-2, -2, 2, 2));
  for (const DxfEntity& e : drawing->entities) {
    const QColor color = AciColor(e.color);
    p.setPen(MakePen(color, 0.35, DashOf(e.lineType)));
    p.setBrush(Qt::NoBrush);
    switch (e.kind) {
      case DxfKind::Line: p.drawLine(map(e.points[0]), map(e.points[1])); break;
      case DxfKind::Polyline: {
        QVector<QPointF> pts;
        for (const PointF& q : e.points) pts.push_back(map(q));
        if (e.closed)
          p.drawPolygon(pts.data(), pts.size());
        else
          p.drawPolyline(pts.data(), pts.size());
        break;
      }
      case DxfKind::Circle: {
        const QPointF c = map(e.points[0]);
        p.drawEllipse(c, e.radius * k, e.radius * k);
        break;
      }
      case DxfKind::Arc: {
        const QPointF c = map(e.points[0]);
        const double r = e.radius * k;
        // Example: start 350 and end 10 give a span of -340 + 360 = 20; equal angles give a full
        // circle.
        double span = std::fmod(e.end - e.start, 360.0);
        if (span <= 0) span += 360.0;
        QPainterPath path;
        path.arcMoveTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), e.start);
        path.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), e.start, span);
        p.drawPath(path);
        break;
      }
      case DxfKind::Text: {
        const double size = e.height * k;
        // Text smaller than 0.5 on the page is skipped.
        if (size < 0.5 || e.text.empty()) break;
        const FontSpec font{"ＭＳ ゴシック", size, 1.0};
        // A centred or right-aligned text is set about its alignment point with the face's
        // own widths.
        const double width = e.justify != 0 ? ViewerMetrics().Width(font, e.text) / k : 0.0;
        const QPointF at = map(TextStart(e, width));
        p.save();
        p.translate(at);
        // The flipped y axis turns the drawing's counter-clockwise angle into a negative rotation
        // on screen.
        p.rotate(-e.angle);
        p.setPen(color);
        DrawText(p, font, e.text, 0, 0, false, drawn_);
        p.restore();
        break;
      }
    }
  }
  p.restore();
}

}  // namespace vek::view
