#include "viewer/PdfExport.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QVector>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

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

void PutDrawnCharactersIn(char* pdf, std::size_t size, const DrawnCharacters& drawn);

// Paints pages firstPage..lastPage (lastPage < 0: to the end) of a layout of `count` pages
// whose page i has the frame frames[i]; visit(first, last, paint) hands the pages with their
// items to paint in order.
template <typename Visit>
bool PaintEach(QPagedPaintDevice& device, const std::vector<Page>& frames, Visit visit, FigureStore& figures,
               int firstPage, int lastPage, DrawnCharacters* drawn) {
  if (frames.empty()) return false;
  if (lastPage < 0 || lastPage >= static_cast<int>(frames.size())) lastPage = static_cast<int>(frames.size()) - 1;
  if (firstPage < 0) firstPage = 0;
  if (firstPage > lastPage) return false;
  device.setPageLayout(LayoutOf(frames[firstPage]));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PagePainter pages(figures, drawn);
  bool first = true;
  visit(static_cast<std::size_t>(firstPage), static_cast<std::size_t>(lastPage), [&](const Page& page) {
    if (!first) {
      device.setPageLayout(LayoutOf(page));
      device.newPage();
    }
    first = false;
    painter.resetTransform();
    // The paintable area is the whole paper (no margins); points to device pixels.
    const QRectF paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double k = paint.width() / page.width;
    painter.scale(k, k);
    pages.Paint(painter, page);
    return true;
  });
  return painter.end();
}

// A PDF from paint(device, drawn), its text put in, written through the safe writer.  The PDF
// is held in memory once: its text is put in where the writer left it.
template <typename Paint>
bool WritePdfWith(Paint paint, std::string_view path, std::string_view title, std::string* reason) {
  QByteArray bytes;
  DrawnCharacters drawn;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("vekview"));
    writer.setTitle(ToQString(title));
    if (!paint(writer, &drawn)) {
      if (reason) *reason = "ページを描けません";
      return false;
    }
  }
  PutDrawnCharactersIn(bytes.data(), static_cast<std::size_t>(bytes.size()), drawn);
  const SafeWriteResult written =
      WriteFileSafely(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (reason) *reason = written.Reason();
  return written.Ok();
}

// Puts the characters drawn into the PDF a printer wrote to its file.
bool PutTextIntoPrintedPdf(QPrinter& printer, const DrawnCharacters& drawn) {
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return true;
  const std::string path = FromFsPath(printer.outputFileName().toStdString());
  std::string pdf;
  if (!ReadFile(path, pdf)) return false;
  PutDrawnCharacters(pdf, drawn);
  // The printer wrote the file itself; its text is put in by replacing it whole.
  return WriteFileSafely(path, pdf).Ok();
}

}  // namespace

bool PaintPages(QPagedPaintDevice& device, const ReportLayout& layout, FigureStore& figures, int firstPage,
                int lastPage, DrawnCharacters* drawn) {
  auto visit = [&layout](std::size_t first, std::size_t last, const std::function<bool(const Page&)>& paint) {
    for (std::size_t i = first; i <= last && paint(layout.pages[i]); ++i) {
    }
  };
  return PaintEach(device, layout.pages, visit, figures, firstPage, lastPage, drawn);
}

bool PaintPages(QPagedPaintDevice& device, PagedLayout& layout, FigureStore& figures, int firstPage, int lastPage,
                DrawnCharacters* drawn) {
  auto visit = [&layout](std::size_t first, std::size_t last, const std::function<bool(const Page&)>& paint) {
    layout.Visit(first, last, paint);
  };
  return PaintEach(device, layout.Frames().pages, visit, figures, firstPage, lastPage, drawn);
}

bool PrintPages(QPrinter& printer, const ReportLayout& layout, FigureStore& figures, int firstPage, int lastPage) {
  DrawnCharacters drawn;
  return PaintPages(printer, layout, figures, firstPage, lastPage, &drawn) && PutTextIntoPrintedPdf(printer, drawn);
}

bool PrintPages(QPrinter& printer, PagedLayout& layout, FigureStore& figures, int firstPage, int lastPage) {
  DrawnCharacters drawn;
  return PaintPages(printer, layout, figures, firstPage, lastPage, &drawn) && PutTextIntoPrintedPdf(printer, drawn);
}

bool WritePdf(const ReportLayout& layout, FigureStore& figures, std::string_view path, std::string_view title,
              std::string* reason) {
  return WritePdfWith(
      [&](QPagedPaintDevice& device, DrawnCharacters* drawn) { return PaintPages(device, layout, figures, 0, -1, drawn); },
      path, title, reason);
}

bool WritePdf(PagedLayout& layout, FigureStore& figures, std::string_view path, std::string_view title,
              std::string* reason) {
  return WritePdfWith(
      [&](QPagedPaintDevice& device, DrawnCharacters* drawn) { return PaintPages(device, layout, figures, 0, -1, drawn); },
      path, title, reason);
}

namespace {

// The PostScript name of a face (name 6 of its "name" table), as PDF writers name the font.
std::string PostScriptName(const QRawFont& raw) {
  const QByteArray t = raw.fontTable("name");
  auto u16 = [&t](int at) -> int {
    return at >= 0 && at + 1 < t.size() ? (static_cast<unsigned char>(t[at]) << 8) | static_cast<unsigned char>(t[at + 1])
                                        : -1;
  };
  const int count = u16(2), strings = u16(4);
  for (int k = 0; k < count; ++k) {
    const int record = 6 + 12 * k;
    const int platform = u16(record), nameId = u16(record + 6), length = u16(record + 8), offset = u16(record + 10);
    if (nameId != 6 || length <= 0 || offset < 0) continue;
    const int at = strings + offset;
    if (at + length > t.size()) continue;
    std::string name;
    if (platform == 0 || platform == 3) {
      for (int i = 0; i + 1 < length; i += 2) name += static_cast<char>(u16(at + i) & 0x7F);
    } else {
      name.assign(t.constData() + at, static_cast<std::size_t>(length));
    }
    if (!name.empty()) return name;
  }
  return {};
}

int HexValue(std::string_view hex) {
  int v = 0;
  for (char c : hex) {
    v <<= 4;
    if (c >= '0' && c <= '9') v |= c - '0';
    else if (c >= 'A' && c <= 'F') v |= c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v |= c - 'a' + 10;
    else return -1;
  }
  return v;
}

// Puts the drawn character in place of the four hex digits at pdf[at] where the glyph its
// code point stands for was drawn for another character.
void FixEntry(char* pdf, std::size_t at, const DrawnCharacters::Face& face) {
  const int code = HexValue(std::string_view(pdf + at, 4));
  if (code <= 0) return;
  const QVector<quint32> glyph = face.raw.glyphIndexesForString(QString(QChar(static_cast<char16_t>(code))));
  if (glyph.size() != 1) return;
  const auto it = face.characters.constFind(glyph[0]);
  if (it == face.characters.constEnd() || *it == code || *it == 0) return;
  char hex[5];
  std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(*it));
  std::memcpy(pdf + at, hex, 4);
}

// Rewrites the destination codes of one CMap stream pdf[begin, end).
void FixCMap(char* pdf, std::size_t size, std::size_t begin, std::size_t end, const DrawnCharacters::Face& face) {
  const std::string_view v(pdf, size);
  // bfrange lines: "<s> <e> [<u> <u> ...]" or "<s> <e> <u>"; bfchar lines: "<s> <u>".
  bool inRange = false, inChar = false;
  for (std::size_t line = begin; line < end;) {
    std::size_t eol = v.find('\n', line);
    if (eol == std::string_view::npos || eol > end) eol = end;
    const std::string_view l = v.substr(line, eol - line);
    if (l.find("beginbfrange") != std::string_view::npos) inRange = true;
    else if (l.find("endbfrange") != std::string_view::npos) inRange = false;
    else if (l.find("beginbfchar") != std::string_view::npos) inChar = true;
    else if (l.find("endbfchar") != std::string_view::npos) inChar = false;
    else if (inRange || inChar) {
      // "<s> <e> [<u> ...]" and "<s> <u>": the codes after the source codes are characters.
      // "<s> <e> <u>" maps a range onto consecutive characters: fixed only when it is one code.
      std::vector<std::size_t> codes;  // where the four hex digits of each "<xxxx>" start
      for (std::size_t k = 0; k + 5 < l.size(); ++k)
        if (l[k] == '<' && l[k + 5] == '>') codes.push_back(line + k + 1);
      const std::size_t sources = inRange ? 2 : 1;
      const bool array = l.find('[') != std::string_view::npos;
      const bool oneCode = !inRange || array ||
                           v.substr(codes.size() > 1 ? codes[0] : 0, 4) == v.substr(codes.size() > 1 ? codes[1] : 0, 4);
      if (oneCode)
        for (std::size_t k = sources; k < codes.size(); ++k) FixEntry(pdf, codes[k], face);
    }
    line = eol + 1;
  }
}

void PutDrawnCharactersIn(char* pdf, std::size_t size, const DrawnCharacters& drawn) {
  const std::string_view v(pdf, size);
  std::vector<std::pair<std::string, const DrawnCharacters::Face*>> names;
  for (const DrawnCharacters::Face& face : drawn.faces) names.push_back({PostScriptName(face.raw), &face});
  const std::string_view key = "/ToUnicode";
  for (std::size_t at = v.find(key); at != std::string_view::npos; at = v.find(key, at + key.size())) {
    // The font dictionary that names the map: its /BaseFont, after its "obj" line.
    const std::size_t obj = v.rfind(" obj", at);
    const std::size_t base = v.find("/BaseFont", obj == std::string_view::npos ? 0 : obj);
    if (base == std::string_view::npos || base > at) continue;
    const std::size_t n0 = v.find('/', base + 9);
    if (n0 == std::string_view::npos || n0 > at) continue;
    const std::size_t n1 = v.find_first_of(" \r\n/<>[]", n0 + 1);
    std::string font(v.substr(n0 + 1, n1 - n0 - 1));
    if (font.size() > 7 && font[6] == '+') font.erase(0, 7);  // a subset's tag
    const DrawnCharacters::Face* face = nullptr;
    for (const auto& [name, f] : names)
      if (name == font) face = f;
    if (!face) continue;
    const std::size_t number = v.find_first_of("0123456789", at + key.size());
    if (number == std::string_view::npos) continue;
    const std::string mapObject(v.substr(number, v.find_first_not_of("0123456789", number) - number));
    // The map's stream.
    const std::string head = "\n" + mapObject + " 0 obj";
    const std::size_t object = v.find(head);
    if (object == std::string_view::npos) continue;
    const std::size_t stream = v.find("stream", object);
    const std::size_t endStream = v.find("endstream", stream);
    if (stream == std::string_view::npos || endStream == std::string_view::npos) continue;
    FixCMap(pdf, size, stream + 6, endStream, *face);
  }
}

}  // namespace

void PutDrawnCharacters(std::string& pdf, const DrawnCharacters& drawn) {
  PutDrawnCharactersIn(pdf.data(), pdf.size(), drawn);
}

}  // namespace vek::view
