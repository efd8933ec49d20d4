#include "viewer/PagePainter.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QPen>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "platform/core/Encoding.h"
#include "platform/gui/QtBridge.h"
#include "viewer/QtTextMetrics.h"

namespace vek::view {
namespace {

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
    const int n = IsLeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size() ? 2 : 1;
    bytes.push_back(n);
    i += n;
  }
  text = ToQString(cp932);
  if (text.size() == static_cast<int>(bytes.size())) return;
  text.clear();
  std::size_t i = 0;
  for (int n : bytes) {
    QString c = ToQString(cp932.substr(i, n));
    text += c.isEmpty() ? QChar(u'?') : c.at(0);
    i += n;
  }
}

}  // namespace

void PagePainter::DrawText(QPainter& p, const FontSpec& font, std::string_view cp932, double x, double y,
                           bool grid) {
  if (cp932.empty()) return;
  const QRawFont& raw = ViewerMetrics().RawFont(font);
  QString text;
  std::vector<int> bytes;
  SplitCharacters(cp932, text, bytes);
  const QVector<quint32> glyphs = raw.glyphIndexesForString(text);
  if (glyphs.size() != static_cast<int>(bytes.size())) return;
  const QVector<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
  // Glyphs wider than their grid cell (proportional "m", "W", ... of the CJK faces) are
  // drawn narrowed into the cell, each on its own, so columns aligned by blanks stay aligned.
  QVector<quint32> runGlyphs;
  QVector<QPointF> positions;
  std::vector<std::pair<quint32, QPointF>> narrowed;  // glyph, cell origin and width in x/y
  std::vector<double> narrowScale;
  double cx = 0;  // in units of the 100-pixel face
  for (int i = 0; i < glyphs.size(); ++i) {
    const double a = advances[i].x();
    if (!grid) {
      runGlyphs.push_back(glyphs[i]);
      positions.push_back(QPointF(cx, 0));
      cx += a;
      continue;
    }
    const double cell = bytes[i] * 50.0;
    if (a > cell * 1.02) {
      narrowed.push_back({glyphs[i], QPointF(cx, 0)});
      narrowScale.push_back(cell / a);
    } else {
      runGlyphs.push_back(glyphs[i]);
      positions.push_back(QPointF(cx + (cell - a) / 2, 0));
    }
    cx += cell;
  }
  p.save();
  p.translate(x, y);
  p.scale(font.size / 100.0 * font.scale, font.size / 100.0);
  if (!runGlyphs.isEmpty()) {
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(runGlyphs);
    run.setPositions(positions);
    p.drawGlyphRun(QPointF(0, 0), run);
  }
  for (std::size_t k = 0; k < narrowed.size(); ++k) {
    QGlyphRun one;
    one.setRawFont(raw);
    one.setGlyphIndexes({narrowed[k].first});
    one.setPositions({QPointF(0, 0)});
    p.save();
    p.translate(narrowed[k].second);
    p.scale(narrowScale[k], 1.0);
    p.drawGlyphRun(QPointF(0, 0), one);
    p.restore();
  }
  p.restore();
}

void PagePainter::Paint(QPainter& p, const Page& page) {
  p.fillRect(QRectF(0, 0, page.width, page.height), Qt::white);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  for (const vek::view::DrawItem& d : page.items) DrawItem(p, d);
}

void PagePainter::DrawItem(QPainter& p, const vek::view::DrawItem& d) {
  p.setBrush(Qt::NoBrush);
  switch (d.kind) {
    case ItemKind::Text: {
      p.setPen(Qt::black);
      DrawText(p, d.font, d.text, d.x, d.y, d.grid);
      if (d.strike || d.underline) {
        const double w = d.w > 0 ? d.w : ViewerMetrics().Width(d.font, d.text);
        p.setPen(MakePen(Qt::black, std::max(0.4, d.font.size * 0.05), {}));
        if (d.strike) p.drawLine(QPointF(d.x, d.y - d.font.size * 0.32), QPointF(d.x + w, d.y - d.font.size * 0.32));
        if (d.underline) p.drawLine(QPointF(d.x, d.y + d.font.size * 0.1), QPointF(d.x + w, d.y + d.font.size * 0.1));
      }
      break;
    }
    case ItemKind::Line:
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
  FontSpec f{"ＭＳ ゴシック", std::min(9.0, std::max(4.0, d.h * 0.3)), 1.0};
  const double w = ViewerMetrics().Width(f, d.text);
  DrawText(p, f, d.text, d.x + std::max(2.0, (d.w - w) / 2), d.y + d.h / 2 + f.size * 0.35, false);
}

void PagePainter::DrawFigure(QPainter& p, const vek::view::DrawItem& d) {
  const QRectF target(d.x, d.y, d.w, d.h);
  if (!IsDxfName(d.text)) {
    const QString key = ToQString(d.text).toUpper();
    auto it = images_.find(key);
    if (it == images_.end()) {
      QImage img;
      if (const std::string* bytes = figures_.Bytes(d.text))
        img.loadFromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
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
  const double k = std::min(d.w / dw, d.h / dh);
  const double ox = d.x + (d.w - dw * k) / 2, oy = d.y + (d.h - dh * k) / 2;
  auto map = [&](const PointF& q) { return QPointF(ox + (q.x - drawing->minX) * k, oy + (drawing->maxY - q.y) * k); };
  p.save();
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
        if (size < 0.5 || e.text.empty()) break;
        const QPointF at = map(e.points[0]);
        p.save();
        p.translate(at);
        p.rotate(-e.angle);
        p.setPen(color);
        DrawText(p, FontSpec{"ＭＳ ゴシック", size, 1.0}, e.text, 0, 0, false);
        p.restore();
        break;
      }
    }
  }
  p.restore();
}

}  // namespace vek::view
