// The report writer: styles, folders, files, directive lines and text widths.
#include "report/RleafFile.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"
#include "platform/core/MarkupEscape.h"

namespace vek {

namespace {

// printf into a std::string (the directive lines; no rounding bias).
template <typename... Args>
std::string Printf(const char* format, Args... args) {
  char buffer[256];
  const int n = std::snprintf(buffer, sizeof buffer, format, args...);
  if (n < 0) return std::string();
  if (static_cast<std::size_t>(n) < sizeof buffer) return std::string(buffer, n);
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

// Byte length of the CP932 character that starts at text[i] (1 or 2; a lone lead byte at the
// end counts 1).
std::size_t CharLength(std::string_view text, std::size_t i) {
  // A lead byte counts as two bytes only when another byte follows it, so a scan that steps by
  // this length never reads past the end of text.
  return IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
}

// These are the five characters that MarkupWidth discounts; ';' and the escape handling are
// treated separately.
bool IsMarker(char c) { return c == '@' || c == '^' || c == '_' || c == '{' || c == '}'; }

// The size part of the style attributes and of the text box: name and size with their
// omissions, then the scale.
std::string FontAttributes(const CFontStyle& s) {
  std::string line;
  if (s.FontName[0] != '\0') line += Printf("Name=%s;", s.FontName);
  // The size is written only when size times ten truncates to a non-zero int: 0.05 gives 0 and is
  // left out, while 10.5 gives 105 and writes "FontSize=10.5;".
  if (static_cast<int>(s.FontSize * 10.0) != 0) line += Printf("FontSize=%.1lf;", s.FontSize);
  line += Printf("Scale=%.1lf;", s.Scale);
  return line;
}

const CFontStyle& DefaultStyle() {
  // A single function-local instance is shared by every caller, so the reference GetStyle returns
  // for a bad index stays valid for the whole program.
  static const CFontStyle style;
  return style;
}

}  // namespace

CFontStyle::CFontStyle(std::string_view name, double size, double scale, int leading,
                       int underline)
    : FontSize(size), Scale(scale), ExternalLeading(leading), UnderLine(underline) {
  SetName(name);
}

void CFontStyle::SetName(std::string_view name) { CopyToBuffer(FontName, sizeof FontName, name); }

CRleafFile::CRleafFile() : graphicFont_("ＭＳ 明朝") {}

// Closing here discards the result of the final flush; CloseOutput is the only way to learn
// whether the buffered lines reached the disk.
CRleafFile::~CRleafFile() {
  if (file_ != nullptr) std::fclose(file_);
}

// ---- Styles and folders ----

void CRleafFile::SetStyles(const CFontStyle& title, const CFontStyle& text,
                           const CFontStyle& chart, const CFontStyle& equation) {
  styles_[StyleTitle] = title;
  styles_[StyleText] = text;
  styles_[StyleChart] = chart;
  styles_[StyleEquation] = equation;
}

CFontStyle CRleafFile::SwapStyle(int index, const CFontStyle& style) {
  // An index outside 0..3 leaves styles_ untouched.
  if (index < 0 || index > 3) return CFontStyle();
  const CFontStyle previous = styles_[index];
  styles_[index] = style;
  return previous;
}

const CFontStyle& CRleafFile::GetStyle(int index) const {
  return index >= 0 && index <= 3 ? styles_[index] : DefaultStyle();
}

std::string CRleafFile::GetOutputFolder() const {
  // GetModuleFolder already ends with '/', so only a set folder needs AddBackslash.
  return outputFolder_.empty() ? GetModuleFolder() : AddBackslash(outputFolder_);
}

std::string CRleafFile::GetModuleFolder() { return AddBackslash(ProgramFolder()); }

std::string CRleafFile::AddBackslash(std::string_view path) {
  std::string result(path);
  // '/' is never the second byte of a CP932 character, so the last byte tells.
  if (result.empty() || result.back() != '/') result += '/';
  return result;
}

namespace {

// A plain file name: not empty, not "." or "..", no folder separator (sought character by
// character, so the second byte of a double-byte character is no '\\') and no control
// character.
bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (std::size_t i = 0; i < name.size(); i += CharLength(name, i)) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (CharLength(name, i) == 2) continue;
    if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

std::string CRleafFile::OpenOutput(std::string_view name) {
  // Resetting lastError_ on the next line means it only ever describes the file being opened now.
  if (file_ != nullptr) CloseOutput();
  lastError_ = 0;
  if (!IsPlainFileName(name)) {
    lastError_ = EINVAL;
    return std::string();
  }
  const std::string path = GetOutputFolder() + std::string(name);
  file_ = OpenFile(path, "wb");
  // EIO is the fallback, so a failed open never leaves lastError_ at 0.
  if (file_ == nullptr) lastError_ = errno != 0 ? errno : EIO;
  // The flag is reset even when the open failed, so it always belongs to this file.
  writeError_ = false;
  return file_ != nullptr ? path : std::string();
}

bool CRleafFile::CloseOutput() {
  if (file_ == nullptr) return false;
  // The buffered lines reach the disk only now: a full disk often shows here first.
  errno = 0;
  const bool flushOk = std::fflush(file_) == 0;
  if (!flushOk) NoteWriteError();
  // ferror also catches writes that failed earlier without being noticed by WriteLine.
  const bool writeOk = std::ferror(file_) == 0 && !writeError_;
  errno = 0;
  const bool closeOk = std::fclose(file_) == 0;
  // Only the first error is kept: one already noted during a write or the flush is not overwritten
  // by the close.
  if (!closeOk && lastError_ == 0) lastError_ = errno != 0 ? errno : EIO;
  file_ = nullptr;
  return flushOk && writeOk && closeOk;
}

void CRleafFile::NoteWriteError() {
  // Only the first failure sets lastError_; later calls just keep the flag set.
  if (!writeError_ && lastError_ == 0) lastError_ = errno != 0 ? errno : EIO;
  writeError_ = true;
}

// ---- Lines ----

void CRleafFile::WriteLine(std::string_view text) {
  if (file_ == nullptr) return;
  // errno is cleared so that NoteWriteError reads the errno from this write and not from an older
  // call.
  errno = 0;
  vek::WriteLine(file_, text);
  if (std::ferror(file_) != 0 && !writeError_) NoteWriteError();
}

std::string CRleafFile::StyleAttributes(int index, int margin) const {
  // index is used unchecked; every caller in this file passes one of the ReportStyleIndex
  // constants.
  const CFontStyle& s = styles_[index];
  std::string line = FontAttributes(s);
  if (s.ExternalLeading > 0) line += Printf("ExternalLeading=%d;", s.ExternalLeading);
  line += Printf("LeftMargin=%d;", margin);
  return line;
}

void CRleafFile::WriteText(int margin, std::string_view text) {
  // With name "X", size 10.5, scale 1, leading 0 and margin 4 the line begins
  // "@Font;Name=X;FontSize=10.5;Scale=1.0;LeftMargin=4;UnderLine=0;Text=".
  std::string line = "@Font;" + StyleAttributes(StyleText, margin);
  line += Printf("UnderLine=%d;Text=", styles_[StyleText].UnderLine);
  line += BracketNegativeNumbers(text);
  WriteLine(line);
}

std::string CRleafFile::BracketNegativeNumbers(std::string_view text) {
  // The characters of the text, each one or two CP932 bytes; an escaped character of a
  // user's text ("@-") is one unit, so a user's "-10" is never taken for a formula's number.
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = IsMarkupEscapeAt(text, i) ? 2 : CharLength(text, i);
    chars.push_back(text.substr(i, n));
    i += n;
  }
  static const std::string_view kOperators[] = {"×", "･", "・", "＋", "－", "÷", "／", "/", "*"};
  auto isOperator = [](std::string_view c) {
    for (std::string_view op : kOperators)
      if (c == op) return true;
    return false;
  };
  auto isDigit = [](std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; };
  auto isBlank = [](std::string_view c) { return c == " " || c == "　"; };
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    // Only a "-" unit directly followed by a digit unit starts a number; an escaped "@-" is a
    // single two-byte unit and never equals "-".
    if (chars[i] != "-" || i + 1 >= chars.size() || !isDigit(chars[i + 1])) {
      out += chars[i];
      continue;
    }
    // The number: digits with at most one decimal point.
    std::size_t end = i + 1;
    bool point = false;
    // The scan stops at a second point: in "-8.0.5" the number is "-8.0".
    while (end < chars.size() && (isDigit(chars[end]) || (chars[end] == "." && !point))) {
      if (chars[end] == ".") point = true;
      ++end;
    }
    // Half-width and full-width blanks are skipped on both sides, so "× -8" is treated like "×-8".
    std::size_t before = i;
    while (before > 0 && isBlank(chars[before - 1])) --before;
    const std::string_view prev = before > 0 ? chars[before - 1] : std::string_view();
    std::size_t after = end;
    while (after < chars.size() && isBlank(chars[after])) ++after;
    const std::string_view next = after < chars.size() ? chars[after] : std::string_view();
    // A number right after "^{" is an exponent, as in "10^{-3}", and is never bracketed.
    const bool exponent = i >= 2 && chars[i - 1] == "{" && chars[i - 2] == "^";
    // "12×-8.000^{2}" has "×" before the number, so it becomes "12×(-8.000)^{2}". In "(-5.000)"
    // the neighbours are "(" and ")", so it stays unchanged. That also makes a second pass change
    // nothing.
    const bool bracket = !exponent && (isOperator(prev) || next == "^");
    if (bracket) out += "(";
    for (std::size_t k = i; k < end; ++k) out += chars[k];
    if (bracket) out += ")";
    // The loop's ++i then resumes at the first unit after the number.
    i = end - 1;
  }
  return out;
}

void CRleafFile::BlankLines(int n) {
  // Each blank line is a full text line in the text style with an empty Text.
  for (int i = 0; i < n; ++i) WriteText(0, "");
}

void CRleafFile::PageBreaks(int n) {
  for (int i = 0; i < n; ++i) WriteLine("@f;");
}

void CRleafFile::WriteTitle(int level, int /*margin*/, std::string_view text) {
  // The heading is always written at margin 0 and, unlike a text line, ends with ';' after its
  // text.
  std::string line = "@Title;" + StyleAttributes(StyleTitle, 0);
  line += Printf("UnderLine=%d;Section=%d;Text=", styles_[StyleTitle].UnderLine, level);
  line += text;
  line += ';';
  WriteLine(line);
}

void CRleafFile::WriteEquation(int margin, std::string_view text) {
  WriteLine("@equation_Begin;" + StyleAttributes(StyleEquation, margin));
  WriteLine(BracketNegativeNumbers(text));
  WriteLine("@equation_End;");
}

void CRleafFile::WriteColumns(int margin, std::string_view text1, int col1,
                              std::string_view text2, int col2, std::string_view text3,
                              int col3, std::string_view text4) {
  // The columns are counted with the texts as they will be written.
  const std::string t1 = BracketNegativeNumbers(text1), t2 = BracketNegativeNumbers(text2),
                    t3 = BracketNegativeNumbers(text3);
  // The views now point into t1..t3, which live until the end of this function. text4 is bracketed
  // later by WriteText; bracketing an already bracketed text changes nothing.
  text1 = t1, text2 = t2, text3 = t3;
  std::string line(text1);
  if (col1 != 0) {
    // With margin 2, col1 10 and text1 "abc" (width 3), 5 blanks are added, so text2 starts at
    // column 10. A negative count gives no blanks.
    line += MakeSpaces(col1 - margin - MarkupWidth(text1));
    line += text2;
  }
  if (col2 != 0) {
    line += MakeSpaces(col2 - col1 - MarkupWidth(text2));
    line += text3;
  }
  if (col3 != 0) {
    line += MakeSpaces(col3 - col2 - MarkupWidth(text3));
    line += text4;
  }
  WriteText(margin, line);
}

void CRleafFile::BeginText(int paging) {
  // A second BeginText while a block is open writes nothing, and its paging is lost.
  if (textOpen_ != 0) return;
  WriteLine(paging != -1 ? Printf("@Text_Begin;Paging=%d;", paging) : std::string("@Text_Begin;"));
  textOpen_ = 1;
}

void CRleafFile::EndText() {
  if (textOpen_ == 0) return;
  WriteLine("@Text_End;");
  textOpen_ = 0;
}

void CRleafFile::BeginGroup(int level, std::string_view heading) {
  EndText();
  // The new block always opens with the default paging.
  BeginText();
  WriteTitle(level, 0, heading);
}

void CRleafFile::WritePage(int orientation) {
  if (orientation == 1 || orientation == 2)
    WriteLine(Printf("@Page;Orientation=%d", orientation));
  else
    WriteLine("@Page;");
}

void CRleafFile::WriteGraphic(std::string_view file, int width, int margin, int leading) {
  if (width == 0) return;
  std::string line = "@Grap=" + std::string(file) + Printf(";Width=%d;", width);
  if (margin != 0) line += Printf("LeftMargin=%d;", margin);
  // ExternalLeading is written even when it is 0.
  line += "FontName=" + graphicFont_ + Printf(";ExternalLeading=%d;Align=center", leading);
  WriteLine(line);
}

void CRleafFile::WriteGraphicBox(std::string_view file, int width, int height, int top,
                                 int left) {
  if (width == 0 || height == 0) return;
  std::string line = "@Grap=" + std::string(file) + Printf(";Width=%d;Height=%d;", width, height);
  if (top != 0) line += Printf("Top=%d;", top);
  if (left != 0) line += Printf("Left=%d;", left);
  line += "FontName=" + graphicFont_ + ";Align=center";
  WriteLine(line);
}

void CRleafFile::WriteTextbox(std::string_view text, double top, double left, double height,
                              double width) {
  if (height == 0.0 || width == 0.0) return;
  // A text box takes only the font part of the text style: its leading is fixed at 2, and neither
  // margin nor underline is written.
  std::string line = "@Textbox;@Font;" + FontAttributes(styles_[StyleText]);
  line += Printf("ExternalLeading=2;Top=%.2lf;Left=%.2lf;Height=%.2lf;Width=%.2lf;Text=", top,
                 left, height, width);
  line += text;
  WriteLine(line);
}

void CRleafFile::WriteCircle(double top, double left, double height, double width, double style,
                             double lineWidth) {
  // Plain %lf writes six decimals and does not apply the 1e-10 shift of the number formatters.
  WriteLine(Printf("@Circle;Top=%lf;Left=%lf;Height=%lf;Width=%lf;BStile=%lf;BWidth=%lf;", top,
                   left, height, width, style, lineWidth));
}

void CRleafFile::WriteContents() {
  // The contents block uses fixed fonts and sizes, independent of styles_.
  WriteLine("@Contents_Begin;FontName=ＭＳ ゴシック;FontSize=12.0;");
  // One word, so that the PDF's text reads "目次".
  WriteLine("@Head=目次;");
  WriteLine("@Section1;FontName=ＭＳ ゴシック;FontSize=11.0;Line=1;");
  WriteLine("@Section2;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;");
  WriteLine("@Section3;FontName=ＭＳ ゴシック;FontSize=10.0;Line=3;");
  WriteLine("@Contents_End;");
  WriteLine("");
}

// ---- Texts ----

int CRleafFile::MarkupWidth(std::string_view text) {
  // The count starts at the byte count and subtracts what does not show; a double-byte character
  // keeps its two positions.
  int width = static_cast<int>(text.size());
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    // An escaped character shows as one: its "@" does not.
    if (IsMarkupEscapeAt(text, i)) {
      // The "@" is dropped and the escaped character is skipped, so it counts one and opens or
      // closes no braces.
      --width;
      ++i;
      continue;
    }
    if (CharLength(text, i) == 2 || !IsMarker(text[i])) continue;
    --width;
    if (text[i] != '{') continue;
    // Half of the braced contents up to the next '}' (an escaped one aside) do not show.
    for (std::size_t j = i + 1; j < text.size(); j += CharLength(text, j)) {
      if (IsMarkupEscapeAt(text, j)) {
        ++j;
        continue;
      }
      if (CharLength(text, j) == 1 && text[j] == '}') {
        width -= static_cast<int>((j - i - 1) / 2);
        break;
      }
    }
  }
  return width;
}

std::string CRleafFile::MakeSpaces(int n) {
  return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string();
}

std::string CRleafFile::UserText(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    // A double-byte character is copied whole, so its second byte is never mistaken for a control
    // or markup character.
    if (CharLength(text, i) == 2) {
      plain.append(text.substr(i, 2));
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // Control characters (line breaks above all) and a lone lead byte at the end.
    plain += c < 0x20 || c == 0x7F || IsLeadByte(c) ? ' ' : static_cast<char>(c);
  }
  // Escaping comes last, after the blanks have been substituted.
  return EscapeMarkupText(plain);
}

}  // namespace vek
