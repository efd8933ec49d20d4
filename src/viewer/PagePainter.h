// Paints laid-out pages on any QPainter (screen, printer, PDF).  The painter's coordinates
// must be points with the origin at the paper's top-left corner.
#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QVector>
#include <QString>
#include <vector>

#include "viewer/core/Figures.h"
#include "viewer/core/PageItems.h"

namespace vek::view {

// The character each glyph of a face was drawn for.  A face may draw two characters with one
// glyph (a Kangxi radical and its ideograph, "⽬" and "目"); a PDF writer that maps glyphs back
// to characters through the face's character map then picks the lower code point, which is
// not the one printed.  The PDF export puts back the characters noted here.
struct DrawnCharacters {
  struct Face {
    QRawFont raw;
    QHash<quint32, char16_t> characters;  // glyph index: the first character drawn with it
  };
  QHash<QString, Face> faces;  // by family and style name
  void Note(const QRawFont& raw, const QVector<quint32>& glyphs, const QString& text);
};

// Where the characters of a text on the half-width grid stand: every half-width character
// (one byte) takes a cell of 50 units, every full-width one (two bytes) a cell of 100, the
// units of the face at 100; advances are the glyphs' own widths in those units.  A word (the
// characters between blanks) is set in its cells with its glyphs side by side: centred, and
// narrowed as a whole where it is wider than its cells, so that the words of columns aligned
// with blanks stay in their columns.  wordLine: the text is a whole line of one word (a piece
// of a folder path on the cover); where it holds half-width characters it is set from its
// first cell, its full-width characters at their width and its half-width ones narrowed
// together where it is wider than its cells, so that such lines at one margin start under one
// another (a path broken over lines, under the first line's path after its label).  x: the
// left edge of each glyph from the text's start; scale: its horizontal scale (1 unless
// narrowed).  Blanks get an x too.
struct GridGlyph {
  double x = 0;
  double scale = 1;
};
std::vector<GridGlyph> PlaceOnGrid(const std::vector<int>& bytes, const std::vector<double>& advances,
                                   const std::vector<bool>& blank, bool wordLine = false);

class PagePainter {
 public:
  // drawn: where the characters drawn are noted (for a PDF), or nullptr.
  explicit PagePainter(FigureStore& figures, DrawnCharacters* drawn = nullptr) : figures_(figures), drawn_(drawn) {}

  // Paints the white paper and every item of page.
  void Paint(QPainter& p, const Page& page);

  // A CP932 text with its first character at x and its baseline at y.  grid: every
  // half-width character takes a cell of half an em, every full-width one a cell of an em;
  // a word (the characters between blanks) is set in its cells with its glyphs side by side
  // (PlaceOnGrid; wordLine: the text is a whole line of one word), so that it stays one word
  // in a PDF's text.  Blanks are not drawn.  The characters drawn are noted in drawn when it
  // is given.
  static void DrawText(QPainter& p, const FontSpec& font, std::string_view cp932, double x, double y, bool grid,
                       DrawnCharacters* drawn = nullptr, bool wordLine = false);

 private:
  void DrawItem(QPainter& p, const vek::view::DrawItem& d);
  void DrawFigure(QPainter& p, const vek::view::DrawItem& d);
  void DrawPlaceholder(QPainter& p, const vek::view::DrawItem& d);

  FigureStore& figures_;
  DrawnCharacters* drawn_;
  QHash<QString, QImage> images_;
};

}  // namespace vek::view
