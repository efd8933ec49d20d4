#include "exchange/ExchangeFile.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "exchange/TextLines.h"
#include "model/InputChecks.h"
#include "model/RecordBounds.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/NumberText.h"
#include "platform/core/SafeFiles.h"

namespace vek {

const char* const ExportSectionNames[kExportItemCount] = {
    "ﾎﾞｯｸｽ形状\n",          "ｳｨﾝｸﾞ形状\n", "ｳｨﾝｸﾞ盛土形状\n", "許容応力度\n",
    "単位体積重量\n",       "鉄筋緒元\n",  "配筋\n",           "ﾎﾞｯｸｽ応力度の照査方法\n",
    "ｳｨﾝｸﾞ応力度の照査方法\n", "ｳｨﾝｸﾞ活荷重\n"};

const char* const ImportSectionNames[kImportItemCount] = {
    "ﾎﾞｯｸｽ断面寸法\n",       "ｳｨﾝｸﾞ断面寸法\n",       "ｳｨﾝｸﾞ平面寸法\n",
    "ｳｨﾝｸﾞに作用する活荷重\n", "斜角付き荷重\n",         "盛土形状\n",
    "剛域寸法\n",             "許容応力度\n",           "単位体積重量\n",
    "鉄筋の配置\n",           "その他条件(本体)\n",     "その他条件(ｳｨﾝｸﾞ)\n",
    "本体隅角部配筋\n",       "ｳｨﾝｸﾞ配筋\n",           "本体断面力(1-1断面)\n",
    "本体断面力(11-11断面)\n", "本体断面力(柱頭せん断力)\n"};

const int ExchangeEndOrder[8] = {0, 1, 10, 11, 6, 7, 8, 9};

namespace {

constexpr const char* kWriteMessage = "以下のファイルが作成できませんでした。　\n";
constexpr const char* kReadMessage = "以下のファイルが読み込めませんでした。　\n";
constexpr const char* kImportFailed = "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄができませんでした。　\n";
// A file in which no line is the heading of a section the import knows, and why that may be.
constexpr const char* kNoSection = "に取り込めるﾃﾞｰﾀの見出しがありません。";
constexpr const char* kNoSectionCrOnly = "行末が CR だけのファイルです。行末を CR LF か LF にしてください。";
constexpr const char* kNoSectionUtf8 = "文字コードが UTF-8 のファイルです。シフトJIS で保存したファイルを指定してください。";
constexpr const char* kNoSectionOther = "Pranto からｴｸｽﾎﾟｰﾄしたﾌｧｲﾙを指定してください。";
// A file whose sections are all among those not chosen for the import.
constexpr const char* kNoChosenSection = "に選択した取り込みﾃﾞｰﾀがありません。";
// The heads of the notice after an import that skipped headings with their data, and lines
// of data that belong to no heading.
constexpr const char* kSkippedHeadings =
    "次の行は取り込めるﾃﾞｰﾀの見出しでないため、その下のﾃﾞｰﾀとともに読み飛ばしました。";
constexpr const char* kStrayLines = "次の行はどの見出しのﾃﾞｰﾀでもないため、読み飛ばしました。";
// A line too long for the line buffer where a section reads a line.
constexpr const char* kLongLine = "行が長すぎます。1 行は行末を除いて 1022 バイトまでです。";

// True when the last three characters of path equal ext without regard to ASCII case.
bool EndsWithNoCase(std::string_view path, const char* ext) {
  const std::size_t n = std::strlen(ext);
  if (path.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char a = static_cast<unsigned char>(path[path.size() - n + i]);
    if (std::tolower(a) != std::tolower(static_cast<unsigned char>(ext[i]))) return false;
  }
  return true;
}

// A section name without its line feed, as it stands on a line of the file.
std::string_view Bare(const char* name) {
  std::string_view s(name);
  if (!s.empty() && s.back() == '\n') s.remove_suffix(1);
  return s;
}

// A heading line without the blanks after it (half-width and full-width spaces, tabs, a stray
// CR): an editor that leaves a blank after a section name does not make it another name.  The
// line is walked by CP932 characters, so the second byte of a double-byte character is never
// taken for a blank.
std::string_view Heading(std::string_view line) {
  std::size_t end = 0;
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (IsLeadByte(c) && i + 1 < line.size()) {
      const bool blank = c == 0x81 && static_cast<unsigned char>(line[i + 1]) == 0x40;  // "　"
      i += 2;
      if (!blank) end = i;
    } else {
      ++i;
      if (c != ' ' && c != '\t' && c != '\r') end = i;
    }
  }
  return line.substr(0, end);
}

// The UTF-8 byte-order mark an editor may put before the first line.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// The end-of-file mark of DOS text files (Ctrl-Z).
constexpr char kEndOfFileMark = '\x1A';

// True when bytes hold a character beyond ASCII and are well-formed UTF-8 throughout: the
// file was saved as UTF-8, whose Japanese headings are not the CP932 ones.
bool LooksLikeUtf8(std::string_view bytes) {
  bool wide = false;
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    const int more = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (more < 0 || (more == 1 && c < 0xC2) || i + more >= bytes.size()) return false;
    for (int k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    wide = wide || more > 0;
    i += 1 + more;
  }
  return wide;
}

// ---- Export ------------------------------------------------------------------------------

// Values joined by single commas, each with its own printf format.
class CsvLine {
 public:
  CsvLine& D(double v) { return Add("%9.3lf", v); }
  CsvLine& I(int v) { return Add("%9d", v); }
  const std::string& Text() const { return text_; }

 private:
  template <typename T>
  CsvLine& Add(const char* format, T v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, v);
    if (!text_.empty()) text_.push_back(',');
    text_.append(buffer);
    return *this;
  }
  std::string text_;
};

void Put(TextLines& out, const CsvLine& line) { out.Line("%s", line.Text().c_str()); }

// The smaller of a and b; the second on equality.
double MinOf(double a, double b) { return a < b ? a : b; }

// The six cover minima of one layer: top slab outer and inner, bottom slab outer and inner,
// side walls outer and inner.
void CoverMinima(const double (&cover)[2][kEndSections], double out[6]) {
  const double* o = cover[0];
  const double* i = cover[1];
  out[0] = MinOf(o[0], o[1]);
  out[1] = MinOf(i[0], i[1]);
  out[2] = MinOf(o[10], o[11]);
  out[3] = MinOf(i[10], i[11]);
  out[4] = MinOf(MinOf(o[6], o[7]), MinOf(o[8], o[9]));
  out[5] = MinOf(MinOf(i[6], i[7]), MinOf(i[8], i[9]));
}

// A bar set as the triple (diameter, count, pitch) by the rebar input method.
void Triple(CsvLine& line, int dia, int number) {
  const bool byCount = RebarArrange.InputMethod == 1;
  line.I(dia).I(byCount ? number : 0).I(byCount ? 0 : number);
}

// The two lines of a check record: layer 1 (sets 1 and 2), then layer 2.
void BarLines(TextLines& out, const CheckSection& r) {
  CsvLine layer1, layer2;
  Triple(layer1, r.BarDia[0], r.BarPitch[0]);
  Triple(layer1, r.BarDia[1], r.BarPitch[1]);
  Triple(layer2, r.BarDia2[0], r.BarPitch2[0]);
  Triple(layer2, r.BarDia2[1], r.BarPitch2[1]);
  Put(out, layer1);
  Put(out, layer2);
}

void EndValues(TextLines& out, const double* values) {
  CsvLine line;
  for (int id : ExchangeEndOrder) line.D(values[id]);
  Put(out, line);
}

void WriteBoxShape(TextLines& out) {
  const double* d = DimBox.Dim;
  CsvLine line;
  for (int k : {0, 2, 6, 3, 1, 10, 11, 12, 13}) line.D(d[k]);
  Put(out, line);
  EndValues(out, DimBox.DimRigid);
  out.Line("%9.3lf", LongData.BlockLength[0]);
}

void WriteWingShape(TextLines& out, int wing) {
  CsvLine line;
  for (int k : {0, 1, 2, 3, 6, 7, 8, 11, 11, 12, 13, 14}) line.D(DimWing[wing].Dim[k]);
  Put(out, line);
}

void WriteWingSlope(TextLines& out, int wing) {
  const WingSlopeRecord& s = WingSlope[wing];
  Put(out, CsvLine().D(s.FillHeight).D(s.SlopeRatio).D(s.Distance));
}

void WriteAllowStress(TextLines& out) {
  const AllowStressRecord& a = AllowStress;
  Put(out, CsvLine()
               .D(a.Sck).D(a.SigCa).D(a.SigCaHaunch).D(a.SigCaNoHaunch).D(a.TauA1).D(a.TauA2)
               .D(a.Ec).D(a.N).D(a.SigSa).D(a.SigSaLap));
}

void WriteUnitWeights(TextLines& out) {
  Put(out, CsvLine().D(MatUnitWeight.Gamma[1]).D(MatUnitWeight.Gamma[3]));
}

void WriteRebarData(TextLines& out, int wing, bool newLayout) {
  const RebarArrangeRecord& ra = RebarArrange;
  CsvLine anchor, bend;
  for (double v : ra.AnchorLen) anchor.D(v);
  for (double v : ra.BendRadius) bend.D(v);
  Put(out, anchor);
  Put(out, bend);
  CsvLine autoLine;
  autoLine.I(ra.AutoSpec).D(ra.AutoPitch);
  if (newLayout) autoLine.I(ra.AutoDia);
  autoLine.I(ra.InputMethod);
  Put(out, autoLine);
  const double* w = DimWing[wing].Dim;
  double minima[6];
  CoverMinima(ra.CoverEnd, minima);
  CsvLine first;
  for (double v : minima) first.D(v);
  const double corner = w[WingHaunchCover] * 1000.0;
  first.D(corner >= 0.1 ? corner : ra.CoverHaunch);
  first.D(w[WingCoverFront] * 1000.0).D(w[WingCoverFront] * 1000.0);
  first.D(w[WingCoverBack] * 1000.0).D(w[WingCoverBack] * 1000.0);
  Put(out, first);
  CoverMinima(ra.Cover2End, minima);
  CsvLine second;
  for (double v : minima) second.D(v);
  for (int k = 0; k < 4; ++k) second.D(0.0);
  Put(out, second);
}

void WriteBars(TextLines& out, int wing) {
  out.Line("%s%s", ">>隅角部", "外側引張");
  for (int id : ExchangeEndOrder) BarLines(out, CheckCornerOut[id]);
  out.Line("%s%s", ">>隅角部", "内側引張");
  for (int id : ExchangeEndOrder) BarLines(out, CheckCornerIn[id]);
  out.Line("%s%s", ">>隅角部", "対角線");
  for (const CheckSection& r : CheckExtra) BarLines(out, r);
  out.Line(">>ウィング");
  for (const WingRebarSection& s : WingRebarUsed[wing]) {
    CsvLine back, front;
    Triple(back, s.BarDia1, s.BarPitch1);
    Triple(front, s.BarDia2, s.BarPitch2);
    Put(out, back);
    Put(out, front);
  }
  const WingCornerRebar& c = WingCornerRebarUsed[wing];
  Put(out, CsvLine().I(c.CornerBarDia[0]).I(c.CornerBarPitch[0]).I(c.CornerBarDia[1])
               .I(c.CornerBarPitch[1]));
}

void WriteBoxCheckMethod(TextLines& out) {
  const CndCRecord& c = cndC;
  Put(out, CsvLine().I(c.BendPosType).I(c.AxialMode).I(c.BendHaunch).I(c.FullCompressionBars)
               .I(c.swFukuTekkin[0]).I(c.BendDepth2));
  EndValues(out, c.BendPos);
  Put(out, CsvLine().I(c.swAxial[0]).I(c.swAxial[1]).I(c.swAxial[2]).I(c.swAxial[3]));
  Put(out, CsvLine().D(c.RatioM[0]).D(c.RatioM[1]).D(c.RatioM[2]).D(c.RatioM[3]));
  Put(out, CsvLine().I(c.ShearDepth2).I(c.ShearMethod).I(c.swShearPos[2]).I(c.swShearPos[3]));
  EndValues(out, c.ShearPos);
  const StirrupCondRecord& s = StirrupCond;
  Put(out, CsvLine().I(s.StirrupRange).D(s.StirrupPitch[0]).D(s.StirrupPitch[1])
               .D(s.StirrupPitch[2]).D(s.StirrupPitch[3]));
  Put(out, CsvLine().D(EarthPressure.Ko[0]).D(EarthPressure.Phi));
}

void WriteWingCheckMethod(TextLines& out, int wing) {
  const WingCondRecord& c = WingCond[wing];
  Put(out, CsvLine().D(c.Alpha1).D(c.Alpha2).I(c.OutputRoot).I(c.OutputHaunchEnd)
               .I(c.CornerCheck).I(c.DirectWidth).I(c.Divisions)
               .I(c.OutputRoot + c.OutputHaunchEnd));
  const double* e = WingSection[wing].EffWidth;
  Put(out, CsvLine().D(e[0]).D(e[1]).D(e[2]).D(e[3]));
}

void WriteWingLiveLoad(TextLines& out) {
  const WingLiveLoadRecord& l = WingLiveLoad;
  Put(out, CsvLine().I(l.Kind).I(l.VehicleCount).D(l.Angle).D(l.WheelLoad[0]).D(l.WheelLoad[1])
               .D(l.WheelGap));
}

// ---- Import ------------------------------------------------------------------------------

// The records an import may change, read into a copy first and stored only when the whole
// file has been read and checked.
struct ImportStage {
  DimBoxRecord Box;
  DimWingRecord Wing[kWingCount];
  LongDataRecord Long;
  WingLiveLoadRecord WingLive;
  SkewLoadRecord Skew;
  WingSlopeRecord Slope[kWingCount];
  AllowStressRecord Allow;
  WingAllowRecord WingAllowS;
  MatUnitWeightRecord Weight;
  RebarArrangeRecord Rebar;
  CndCRecord Cnd;
  EarthPressureRecord Earth;
  StirrupCondRecord Stirrup;
  WingCondRecord WCond[kWingCount];
  WingSectionRecord WSection[kWingCount];
  CheckSection CornerOut[kEndSections];
  CheckSection CornerIn[kEndSections];
  WingRebarSection Used[kWingCount][kWingSectionMax];
  WingRebarSection UsedAdd[kWingCount][kWingSectionMax];
  WingCornerRebar CornerUsed[kWingCount];
  ForceTable Forces[kImportTableCount];
  ImportFrameRecord Frame;
};

template <typename T>
void CopyRecord(T& dst, const T& src) {
  std::memcpy(static_cast<void*>(&dst), static_cast<const void*>(&src), sizeof(T));
}

// Applies f(stage member, global record) to every record of the stage.
template <typename F>
void ForEachRecord(ImportStage& s, F f) {
  f(s.Box, DimBox);
  f(s.Wing, DimWing);
  f(s.Long, LongData);
  f(s.WingLive, WingLiveLoad);
  f(s.Skew, SkewLoad);
  f(s.Slope, WingSlope);
  f(s.Allow, AllowStress);
  f(s.WingAllowS, WingAllow);
  f(s.Weight, MatUnitWeight);
  f(s.Rebar, RebarArrange);
  f(s.Cnd, cndC);
  f(s.Earth, EarthPressure);
  f(s.Stirrup, StirrupCond);
  f(s.WCond, WingCond);
  f(s.WSection, WingSection);
  f(s.CornerOut, CheckCornerOut);
  f(s.CornerIn, CheckCornerIn);
  f(s.Used, WingRebarUsed);
  f(s.UsedAdd, WingRebarUsedAdd);
  f(s.CornerUsed, WingCornerRebarUsed);
  f(s.Forces, ImportForce);
  f(s.Frame, ImportFrame);
}

// Why an import is refused, and at which line (1-based; 0 for the file as a whole).
struct ImportRefusal {
  int line;
  std::string reason;
};

// The lines of the file as a 1024-byte line buffer reads them: CR LF taken as LF, the line
// feed not kept, and a line of 1023 bytes or more read in pieces of at most 1023 bytes
// (the line feed counted), each piece a line of its own.  A CR that ends the file ends its
// last line too (a CR LF file cut between the two bytes).  The lines are found as they are
// read, as views of the bytes: reading a file of millions of lines keeps none of them, and a
// copy of the reader is a mark to go back to.  Messages name the file's own line, which a
// piece shares with the other pieces of its line.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}
  // The next line (or piece of a long line) into line; false at the end of the file.
  bool Next(std::string_view& line) {
    if (!inLine_) {
      if (pos_ >= bytes_.size()) return false;
      const void* feed = std::memchr(bytes_.data() + pos_, '\n', bytes_.size() - pos_);
      hasFeed_ = feed != nullptr;
      after_ = hasFeed_ ? static_cast<std::size_t>(static_cast<const char*>(feed) - bytes_.data()) + 1 : bytes_.size();
      end_ = hasFeed_ ? after_ - 1 : after_;
      if (end_ > pos_ && bytes_[end_ - 1] == '\r') --end_;
      start_ = pos_;
      long_ = end_ - pos_ + (hasFeed_ ? 1 : 0) > 1023;
      inLine_ = true;
      ++number_;
    }
    // Pieces: up to 1023 bytes each; the last piece must leave room for the line feed.
    if (end_ - pos_ + (hasFeed_ ? 1 : 0) > 1023) {
      line = bytes_.substr(pos_, 1023);
      pos_ += 1023;
      return true;
    }
    line = bytes_.substr(pos_, end_ - pos_);
    pos_ = after_;
    inLine_ = false;
    return true;
  }
  // The next line; an import section that runs out of lines is refused.
  std::string_view Need() {
    std::string_view line;
    if (!Next(line))
      throw ImportRefusal{number_, "セクションの途中でファイルが終わっています。"};
    return line;
  }
  // Number of the file's line read last (1-based), the same for every piece of a long line.
  int LineNo() const { return number_; }
  // True when the line read last is a piece of a line too long for the line buffer.
  bool InPieces() const { return long_; }
  // The whole of the file's line read last (its line end not included).
  std::string_view WholeLine() const { return bytes_.substr(start_, end_ - start_); }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;     // where the next piece starts
  bool inLine_ = false;     // pos_ is inside the line [start_, end_) read in pieces
  bool hasFeed_ = false;    // that line ends with a line feed
  bool long_ = false;       // that line is read in pieces
  std::size_t start_ = 0;   // start of the line read last
  std::size_t end_ = 0;     // end of that line's text (its CR LF or LF not included)
  std::size_t after_ = 0;   // start of the line after it
  int number_ = 0;          // the file's line number of that line
};

// The number of the version line as "%d" scans it (its leading number, else 0), kept within
// the int range.  The version is not used.
int LeadingInt(const char* text) {
  const long v = std::strtol(text, nullptr, 10);
  return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

// Why a value that stands where a number must stand is refused; nullptr when it is one.
// Every value of the file is read this way, one per line or comma-separated: the whole text
// is the number (ParseFiniteReal), so text, an empty field, "nan" and a number followed by
// text ("12abc", "1,5" on a one-value line) are damaged values, never a 0 or the leading
// number.  An int field takes a whole number within the int range ("12.5" is no bar size).
constexpr const char* kNoNumber = "数値がありません。";
constexpr const char* kNotANumber = "数値として読めない値です。";
constexpr const char* kNotAnInteger = "整数でない値です。";

const char* ReadReal(std::string_view text, double& v) {
  if (text.find_first_not_of(" \t") == std::string_view::npos) return kNoNumber;
  return ParseFiniteReal(text, v) ? nullptr : kNotANumber;
}

const char* ReadInt(std::string_view text, int& v) {
  double d = 0.0;
  if (const char* why = ReadReal(text, d)) return why;
  if (d != std::trunc(d) || d < INT_MIN || d > INT_MAX) return kNotAnInteger;
  v = static_cast<int>(d);
  return nullptr;
}

// The comma-separated values of one line into their targets, in order: the line holds
// exactly as many values as there are targets, each a number as above.  Returns why the line
// is refused (no target is then written), or an empty text.
struct ScanTarget {
  int* i = nullptr;
  double* d = nullptr;
};
std::string Scan(std::string_view line, std::initializer_list<ScanTarget> targets) {
  std::vector<std::string_view> fields;
  for (std::size_t at = 0;;) {
    const std::size_t comma = line.find(',', at);
    fields.push_back(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
    if (comma == std::string_view::npos) break;
    at = comma + 1;
  }
  if (fields.size() != targets.size())
    return "カンマで区切られた値が " + std::to_string(targets.size()) + " 個ではありません。";
  std::vector<double> reals(targets.size());
  std::vector<int> ints(targets.size());
  std::size_t k = 0;
  for (const ScanTarget& t : targets) {
    const char* why = t.i ? ReadInt(fields[k], ints[k]) : ReadReal(fields[k], reals[k]);
    if (why) return std::to_string(k + 1) + " 番目の値：" + why;
    ++k;
  }
  k = 0;
  for (const ScanTarget& t : targets) {
    if (t.i) *t.i = ints[k];
    else *t.d = reals[k];
    ++k;
  }
  return {};
}

// A line without the blanks around it.
std::string_view Trimmed(std::string_view line) {
  std::string_view text = Heading(line);
  text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
  return text;
}

// A line of the file as a message shows it: without the blanks after it, cut after 60 bytes,
// a character that does not print (a control character, a byte that is no CP932 character)
// as its code.
std::string ShownLine(std::string_view line) {
  const std::string_view text = Heading(line);
  std::string shown = WithCodesForUnprintable(CutToBytes(text, 60));
  if (CutLength(text, 60) < text.size()) shown += "…";
  return shown;
}

// The refusal of a file whose last line has no line end, a file cut short, naming that line.
// Line 0 (no refusal) when the file ends with its line end or a CR, holds no line feed at all
// (one line, or CR-only line ends: the reading says what the file is), or its last line is
// blank or a "<" line, which no cut turns into another.
ImportRefusal CutLastLine(std::string_view bytes) {
  if (bytes.empty() || bytes.back() == '\n' || bytes.back() == '\r' || bytes.find('\n') == std::string_view::npos)
    return {0, {}};
  LineReader in(bytes);
  std::string_view line;
  while (in.Next(line)) {}
  const std::string_view text = Trimmed(in.WholeLine());
  if (text.empty() || text == "<") return {0, {}};
  return {in.LineNo(), "最後の行「" + ShownLine(text) + "」に行末がありません。ファイルが途中で切れているおそれがあります。"};
}

// The import item whose section name a line is (blanks after the name aside), or -1.  Every
// line of a file is asked: the names are measured once, and a line that starts with an ASCII
// character (a value) is none of them.
int SectionOf(std::string_view line) {
  static const auto names = [] {
    std::array<std::string_view, kImportItemCount> bare;
    for (int item = 0; item < kImportItemCount; ++item) {
      bare[item] = Bare(ImportSectionNames[item]);
      assert(!bare[item].empty() && static_cast<unsigned char>(bare[item][0]) >= 0x80);
    }
    return bare;
  }();
  if (line.empty() || static_cast<unsigned char>(line[0]) < 0x80) return -1;
  const std::string_view heading = Heading(line);
  for (int item = 0; item < kImportItemCount; ++item)
    if (heading == names[item]) return item;
  return -1;
}

// True when the line holds one number or comma-separated numbers, each read as above.
bool IsValueLine(std::string_view line) {
  for (std::size_t at = 0;;) {
    const std::size_t comma = line.find(',', at);
    double v = 0.0;
    if (ReadReal(line.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at), v))
      return false;
    if (comma == std::string_view::npos) return true;
    at = comma + 1;
  }
}

// True when a line that nothing reads is a heading whose data are skipped with it: a text
// with a letter or a Japanese character that is no value line.  Blank lines, the "<" lines
// that close Pranto's sections, values and rules of signs ("-", "----") are no headings.
bool LooksLikeHeading(std::string_view line) {
  const std::string_view text = Trimmed(line);
  if (text.empty() || text.front() == '<') return false;
  const bool letters = std::any_of(text.begin(), text.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 0x80 || std::isalpha(u);
  });
  return letters && !IsValueLine(text);  // "1e5" is a value
}

// True when a line that is no heading holds data: a value ("0.5", "1,2", "1e5") or a damaged
// one, a character that does not print among them.  Blank lines, the "<" lines and rules of
// signs ("-", "----") hold none.
bool HoldsData(std::string_view line) {
  const std::string_view text = Trimmed(line);
  if (text.empty() || text.front() == '<') return false;
  return std::any_of(text.begin(), text.end(), [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return std::isalnum(u) || (u < 0x20 && u != '\t') || u == 0x7F;
  });
}

// The lines an import skipped, for the notice after it: the headings it skipped with their
// data and the lines of data that belong to no heading, each list the first few with their
// line numbers and how many more.  The lines after a skipped heading up to the next section
// name are its data and are not named again; a long line read in pieces is named once.
class SkippedLines {
 public:
  // A line read outside every section: a heading, or a line of data that no skipped heading
  // stands over, is named.
  void Unread(int line, std::string_view text) {
    if (line == named_) return;
    if (LooksLikeHeading(text)) {
      Name(headings_, line, text);
      underSkipped_ = true;
    } else if (!underSkipped_ && HoldsData(text)) {
      Name(strays_, line, text);
    }
  }
  // A line read where a heading stands (a sub-heading, the version line) that is none: named
  // when it is a heading.
  void Heading(int line, std::string_view text) {
    if (line == named_ || !LooksLikeHeading(text)) return;
    Name(headings_, line, text);
    underSkipped_ = true;
  }
  // A section name: the lines after it are no skipped heading's.
  void SectionStarts() { underSkipped_ = false; }
  // The notice: the lists that hold a line, each under its head.
  std::string Notice() const {
    std::string text;
    if (!headings_.Empty()) text = kSkippedHeadings + headings_.Lines();
    if (!strays_.Empty()) text += (text.empty() ? "" : "\n\n") + (kStrayLines + strays_.Lines());
    return text;
  }

 private:
  class List {
   public:
    void Add(int line, std::string_view text) {
      if (listed_.size() == kListed) {
        ++more_;
        return;
      }
      listed_.emplace_back(line, ShownLine(text));
    }
    bool Empty() const { return listed_.empty(); }
    // "<n> 行目：<line>" a line each, then how many more there are.
    std::string Lines() const {
      std::string text;
      for (const auto& [line, shown] : listed_) text += "\n" + std::to_string(line) + " 行目：" + shown;
      if (more_ > 0) text += "\nほか " + std::to_string(more_) + " 行";
      return text;
    }

   private:
    static constexpr std::size_t kListed = 10;
    std::vector<std::pair<int, std::string>> listed_;
    long long more_ = 0;
  };
  void Name(List& list, int line, std::string_view text) {
    list.Add(line, text);
    named_ = line;
  }

  List headings_;
  List strays_;
  int named_ = 0;              // the line named last
  bool underSkipped_ = false;  // a heading was skipped since the last section name
};

// Reads the sections of the file into a stage.  An importer with a list of skipped headings
// reads the sections chosen: a line that stands where a sub-heading of its section stands
// ("外側引張", "FrameO", ...) and is none goes into the list.  One without (a trial) reads a
// section not chosen into a scratch stage, only to find where it ends: it is refused at a
// line that is a section name, so it never takes the heading of a section after it for one
// of its lines.
class Importer {
 public:
  Importer(LineReader& in, ImportStage& s, const CExchangeFile& owner, SkippedLines* skipped)
      : in_(in), s_(s), skipped_(skipped), map_{owner.m_sideMap[0] & 1, owner.m_sideMap[1] & 1},
        mirror_(owner.m_mirror != 0), newLayout_(owner.m_newLayout != 0),
        wing_(std::clamp(owner.m_wing, 0, kWingCount - 1)) {}

  void Section(int item) {
    switch (item) {
      case 0: BoxSection(); break;
      case 1: WingSectionDims(); break;
      case 2: s_.Long.BlockLength[0] = D(); break;
      case 3: WingLive(); break;
      case 4: Skew(); break;
      case 5: Slope(); break;
      case 6: for (int id : ExchangeEndOrder) s_.Box.DimRigid[id] = D(); break;
      case 7: Allow(); break;
      case 8: s_.Weight.Gamma[1] = D(); s_.Weight.Gamma[3] = D(); break;
      case 9: Rebar(); break;
      case 10: BoxConditions(); break;
      case 11: WingConditions(); break;
      case 12: CornerBars(); break;
      case 13: WingBars(); break;
      default: Forces(item - 14); break;
    }
  }

 private:
  // A value line: a number must stand at its start (a line of text or an empty line is a
  // damaged value, not a 0).
  double D() {
    double v = 0.0;
    if (const char* why = ReadReal(Line(), v)) Refuse(why);
    return v;
  }
  int I() {
    int v = 0;
    if (const char* why = ReadInt(Line(), v)) Refuse(why);
    return v;
  }
  // A line of comma-separated values into their targets.
  void Values(std::initializer_list<ScanTarget> targets) {
    const std::string why = Scan(Line(), targets);
    if (!why.empty()) Refuse(why);
  }
  // The next line of the section.  A line too long for the line buffer is refused: read in
  // pieces, a number would be cut in two ("224" read as 2 and 24) and every line after it
  // would be read as the one before.
  std::string_view Line() {
    const std::string_view line = in_.Need();
    if (in_.InPieces()) Refuse(kLongLine);
    if (!skipped_ && SectionOf(line) >= 0) Refuse("見出しの前でセクションが終わっています。");
    return line;
  }
  // A line read in place of a sub-heading that it is not.
  void Skip(std::string_view line) {
    if (skipped_) skipped_->Heading(in_.LineNo(), line);
  }
  [[noreturn]] void Refuse(std::string reason) { throw ImportRefusal{in_.LineNo(), std::move(reason)}; }
  // Pranto side of a side heading: 0 short, 1 long, -1 another line.
  static int SideOf(std::string_view line) {
    const std::string_view h = Heading(line);
    if (h == "短辺側") return 0;
    if (h == "長辺側") return 1;
    return -1;
  }
  // The wing side (0 left, 1 right) fed by Pranto side p.
  int WingSideOf(int p) const { return map_[p]; }

  void BoxSection() {
    double* d = s_.Box.Dim;
    for (int k : {0, 2, 6, 3, 1, 10, 11, 12, 13}) d[k] = D();
    d[7] = d[6];
    s_.Box.AxisSpan[0] = (d[6] + d[7]) / 2.0 + d[3];
    s_.Box.AxisSpan[3] = (d[0] + d[2]) / 2.0 + d[1];
  }

  void WingSectionDims() {
    double b[2][13] = {};
    bool read[2] = {false, false};
    for (int k = 0; k < 2; ++k) {
      const int p = SideOf(Line());
      if (p < 0) Refuse("「短辺側」または「長辺側」の見出しがありません。");
      if (read[p]) Refuse("同じ側の見出しが二度あります。");
      for (double& v : b[p]) v = D();
      read[p] = true;
    }
    for (int w = 0; w < 2; ++w) {
      const double* v = b[map_[w]];
      for (int wing : {w, w + 2}) {
        double* dim = s_.Wing[wing].Dim;
        for (int k = 0; k < 4; ++k) dim[k] = v[k];
        dim[WingLa] = v[4];
        dim[WingLb] = v[5];
        dim[WingT] = v[6];
        dim[WingHaunch] = v[8];
        dim[WingSlopeA] = v[10];
        dim[WingSlopeN] = v[11];
        dim[WingSlopeM] = v[12];
        dim[WingHb] = s_.Box.Dim[0] + s_.Box.Dim[1] + s_.Box.Dim[2];
        dim[WingTb] = s_.Box.Dim[w == 0 ? 6 : 7];
      }
    }
  }

  void WingLive() {
    WingLiveLoadRecord& l = s_.WingLive;
    l.Kind = I();
    l.VehicleCount = I();
    l.Angle = D();
    l.WheelLoad[0] = D();
    l.WheelLoad[1] = D();
    l.WheelGap = D();
  }

  void Skew() {
    static const int kMirrored[4] = {1, 0, 3, 2};
    auto group = [&](int g) { return mirror_ ? kMirrored[g] : g; };
    SkewLoadRecord& k = s_.Skew;
    for (int g = 0; g < 4; ++g) {
      Line();
      for (int v = 0; v < 4; ++v) k.PartA[v][group(g)] = D();
    }
    k.Single = D();
    for (int g = 0; g < 4; ++g)
      for (int item = 0; item < 10; ++item) {
        Line();
        for (int v = 0; v < 6; ++v) k.PartB[v][group(g)][item] = D();
      }
    for (int g = 0; g < 4; ++g) {
      Line();
      for (int v = 0; v < 4; ++v) k.PartC[v][group(g)] = D();
    }
    for (double& v : k.PartD) v = D();
    if (mirror_) k.PartD[3] = -k.PartD[3];
  }

  void Slope() {
    WingSlopeRecord& s = s_.Slope[wing_];
    s.FillHeight = D();
    s.SlopeRatio = D();
    s.Distance = D();
    s.FillWidth = s.FillHeight * s.SlopeRatio;
  }

  void Allow() {
    AllowStressRecord& a = s_.Allow;
    a.Sck = D();
    a.SigCa = D();
    a.SigCaHaunch = D();
    a.SigCaNoHaunch = D();
    a.TauA1 = D();
    a.TauA2 = D();
    a.Ec = D() * 10.0;
    a.N = D();
    Line();  // a value the box does not take
    a.SigSa = D();
    std::fill(std::begin(a.SigSaM), std::end(a.SigSaM), a.SigSa);
    Line();  // a value the box does not take
    a.SigSaLap = D();
    std::fill(std::begin(a.SigSaLapM), std::end(a.SigSaLapM), a.SigSaLap);
    double* w = s_.WingAllowS.Value;
    w[WingSigmaCk] = a.Sck;
    w[WingSigmaCa] = a.SigCa;
    w[WingTauA] = a.TauA1;
    w[WingModularRatio] = a.N;
    w[WingSigmaSa] = a.SigSa;
    w[WingSigmaSaAnchor] = a.SigSaLap;
    w[WingSigmaSaWind] = a.SigSa;
  }

  // A cover in mm, within 0 .. 10 m.
  double Cover() {
    const double v = D();
    if (!(v >= 0.0 && v <= 10000.0)) Refuse("かぶりが 0～10000 mm の範囲にありません。");
    return v;
  }

  void Rebar() {
    RebarArrangeRecord& r = s_.Rebar;
    for (double& v : r.AnchorLen) v = D();
    for (double& v : r.BendRadius) v = D();
    r.AutoSpec = I() == 1 ? 1 : 0;
    r.AutoPitch = D();
    if (newLayout_) r.AutoDia = I();
    r.InputMethod = I();
    double v[6][2][2];
    for (auto& group : v)
      for (auto& face : group)
        for (double& layer : face) layer = Cover();
    // Groups 0..2: the slabs and the side walls, by end sections and mid-span entries.
    struct Group {
      std::vector<int> ends;
      int spanOuter[2];
      int spanCount;
    };
    const Group groups[3] = {{{0, 1}, {0, 0}, 1}, {{10, 11}, {1, 1}, 1}, {{6, 7, 8, 9}, {2, 3}, 2}};
    for (int p = 0; p < 3; ++p)
      for (int f = 0; f < 2; ++f) {
        for (int id : groups[p].ends) {
          r.CoverEnd[f][id] = v[p][f][0];
          r.Cover2End[f][id] = v[p][f][1];
        }
        for (int k = 0; k < groups[p].spanCount; ++k) {
          const int span = groups[p].spanOuter[k];
          r.CoverSpan[f][span] = v[p][f][0];
          r.Cover2Span[f][span] = v[p][f][1];
        }
      }
    r.CoverHaunch = v[3][0][0];
    for (int wing = 0; wing < kWingCount; ++wing) {
      double* dim = s_.Wing[wing].Dim;
      if (newLayout_) dim[WingHaunchCover] = v[3][0][0] * 0.001;
      const int p = map_[wing % 2];
      dim[WingCoverFront] = v[4][p][0] * 0.001;
      dim[WingCoverBack] = v[5][p][0] * 0.001;
    }
  }

  void BoxConditions() {
    CndCRecord& c = s_.Cnd;
    c.BendPosType = I();
    for (int id : ExchangeEndOrder) c.BendPos[id] = D();
    c.AxialMode = I();
    for (int m = 0; m < 4; ++m) c.swAxial[m] = I();
    c.BendHaunch = I();
    c.FullCompressionBars = I();
    c.swFukuTekkin[0] = I();
    for (int m = 0; m < 4; ++m) c.RatioM[m] = D();
    c.BendDepth2 = I();
    c.ShearDepth2 = I();
    c.ShearMethod = I();
    c.swShearPos[0] = c.swShearPos[1] = 0;
    c.swShearPos[2] = I();
    Line();
    c.swShearPos[3] = I();
    for (int id : ExchangeEndOrder) c.ShearPos[id] = D();
    s_.Earth.Ko[1] = s_.Earth.Ko[0] = D();
    s_.Earth.Phi = D();
    StirrupCondRecord& st = s_.Stirrup;
    Values({{&st.StirrupRange, nullptr}, {nullptr, &st.StirrupPitch[0]}, {nullptr, &st.StirrupPitch[1]},
            {nullptr, &st.StirrupPitch[2]}, {nullptr, &st.StirrupPitch[3]}});
  }

  void WingConditions() {
    WingCondRecord* wc = s_.WCond;
    const double alpha1 = D(), alpha2 = D();
    const int root = I(), haunchEnd = I(), corner = I(), direct = I();
    for (int w = 0; w < kWingCount; ++w) {
      wc[w].Alpha1 = alpha1;
      wc[w].Alpha2 = alpha2;
      wc[w].OutputRoot = root;
      wc[w].OutputHaunchEnd = haunchEnd;
      wc[w].CornerCheck = corner;
      wc[w].DirectWidth = direct;
      wc[w].AnchorCalc = 1;
    }
    for (int p = 0; p < 2; ++p) {
      double width[kWingSectionMax];
      for (double& v : width) v = D();
      const int side = WingSideOf(p);
      for (int wing : {side, side + 2})
        std::copy(std::begin(width), std::end(width), s_.WSection[wing].EffWidth);
    }
    for (int w = 0; w < kWingCount; ++w) {
      double* dist = s_.WSection[w].SecDist;
      dist[0] = dist[2] = dist[3] = 0.0;
      dist[1] = s_.Wing[w].Dim[WingHaunch];
    }
    const int divisions = I();
    for (int w = 0; w < kWingCount; ++w) wc[w].Divisions = divisions;
    Values({{nullptr, &wc[0].EarthCoefK}, {nullptr, &wc[0].SoilGamma}, {nullptr, &wc[0].SoilPhi}});
    for (int w = 1; w < kWingCount; ++w) {
      wc[w].EarthCoefK = wc[0].EarthCoefK;
      wc[w].SoilGamma = wc[0].SoilGamma;
      wc[w].SoilPhi = wc[0].SoilPhi;
    }
  }

  // A triple (diameter, count, pitch): the diameter and the larger of count and pitch.
  void BarTriple(int& dia, int& number) {
    dia = I();
    const int count = I();
    const int pitch = I();
    number = count > pitch ? count : pitch;
  }

  void CornerBars() {
    for (int k = 0; k < 2; ++k) {
      const std::string_view line = Line();
      const std::string_view heading = Heading(line);
      CheckSection* records = heading == "外側引張"   ? s_.CornerOut
                              : heading == "内側引張" ? s_.CornerIn
                                                      : nullptr;
      if (!records) {
        Skip(line);
        continue;
      }
      for (int id : ExchangeEndOrder) {
        CheckSection& r = records[id];
        BarTriple(r.BarDia[0], r.BarPitch[0]);
        BarTriple(r.BarDia[1], r.BarPitch[1]);
        BarTriple(r.BarDia2[0], r.BarPitch2[0]);
        BarTriple(r.BarDia2[1], r.BarPitch2[1]);
      }
    }
  }

  // Eight blocks (two passes of positions 0..3) into the back (front false) or front bars.
  void WingBarBlocks(bool front) {
    for (int b = 0; b < 8; ++b) {
      const std::string_view line = Line();
      const int p = SideOf(line);
      if (p < 0) {
        Skip(line);
        continue;
      }
      WingRebarSection& r = s_.Used[WingSideOf(p)][b % 4];
      int dia = 0, number = 0, unusedDia = 0, unusedNumber = 0;
      BarTriple(dia, number);
      BarTriple(unusedDia, unusedNumber);
      (front ? r.BarDia2 : r.BarDia1) = dia;
      (front ? r.BarPitch2 : r.BarPitch1) = number;
    }
  }

  void WingBars() {
    if (Heading(Line()) != "背面側") Refuse("見出し「背面側」がありません。");
    WingBarBlocks(false);
    if (Heading(Line()) != "前面側") Refuse("見出し「前面側」がありません。");
    WingBarBlocks(true);
    for (int w = 0; w < 2; ++w)
      for (int k = 0; k < kWingSectionMax; ++k) {
        s_.Used[w + 2][k] = s_.Used[w][k];
        s_.UsedAdd[w + 2][k] = s_.UsedAdd[w][k];
      }
    for (int k = 0; k < 2; ++k) {
      const std::string_view line = Line();
      const std::string_view heading = Heading(line);
      const std::string_view prefix = "隅角部";
      const int p = heading.substr(0, prefix.size()) == prefix ? SideOf(heading.substr(prefix.size())) : -1;
      if (p < 0) {
        Skip(line);
        continue;
      }
      WingCornerRebar& c = s_.CornerUsed[WingSideOf(p)];
      Values({{&c.CornerBarDia[0], nullptr}, {&c.CornerBarPitch[0], nullptr}, {&c.CornerBarDia[1], nullptr},
              {&c.CornerBarPitch[1], nullptr}});
    }
    for (int w = 0; w < 2; ++w) s_.CornerUsed[w + 2] = s_.CornerUsed[w];
  }

  // The member a file member m goes to: the side walls exchange when mirrored.
  int Member(int m) const { return mirror_ && m >= 2 ? 5 - m : m; }

  void FramePoints(int t) {
    ForceTable& f = s_.Forces[t];
    for (int m = 0; m < 4; ++m) {
      Line();
      const int n = I();
      if (n < 0 || n > kMemberPointMax) Refuse("点数が 0～109 の範囲にありません。");
      const int g = Member(m);
      for (int q = 0; q < n; ++q) {
        Line();
        const double pos = D(), moment = D(), shear = D(), axial = D();
        s_.Frame.ImportPointPos[t][g][q] = pos;
        const int at = mirror_ && m < 2 ? n - 1 - q : q;
        f.Moment[g][at] = moment;
        f.Shear[g][at] = shear;
        f.Axial[g][at] = axial;
      }
    }
  }

  // Two end-value blocks into blocks[t] and blocks[3 + t].
  void EndBlocks(double (*blocks)[3][2][6], int t) {
    for (int b = 0; b < 2; ++b) {
      double (*block)[2][6] = blocks[b * 3 + t];
      for (int m = 0; m < 4; ++m)
        for (int end = 0; end < 2; ++end) {
          Line();
          const int g = Member(m);
          const int e = mirror_ && m < 2 ? 1 - end : end;
          for (int v = 0; v < 3; ++v) block[v][e][g] = D();
        }
    }
  }

  // The four blocks of a table, each after its keyword line; a line that is not the keyword
  // is read in its place and the block is left out.
  void Forces(int t) {
    if (Keyword("FrameO")) FramePoints(t);
    if (Keyword("MForce")) EndBlocks(s_.Frame.ImportMForce, t);
    if (Keyword("SForce")) EndBlocks(s_.Frame.ImportSForce, t);
    if (Keyword("MForceS")) EndBlocks(s_.Frame.ImportMForceS, t);
  }
  bool Keyword(std::string_view keyword) {
    const std::string_view line = Line();
    if (Heading(line) == keyword) return true;
    Skip(line);
    return false;
  }

  LineReader& in_;
  ImportStage& s_;
  SkippedLines* skipped_;
  int map_[2];
  bool mirror_;
  bool newLayout_;
  int wing_;
};

}  // namespace

CExchangeFile::CExchangeFile(int wing, const int* items) : m_wing(wing), m_items(items) {}

CExchangeFile::~CExchangeFile() = default;

int CExchangeFile::ExportFile(std::string_view path) {
  m_error.clear();
  m_newLayout = EndsWithNoCase(path, "d2p") ? 1 : 0;
  const int wing = std::clamp(m_wing, 0, kWingCount - 1);
  TextLines out;
  if (m_newLayout) out.Line("Ver %5d %5d", 1, m_wing);
  for (int item = 0; item < kExportItemCount; ++item) {
    m_message = kWriteMessage;
    if (!m_items || !m_items[item]) continue;
    if (item == 2 && GetDesignStandard(1) != StandardNexco) continue;
    out.Line(">%s", std::string(Bare(ExportSectionNames[item])).c_str());
    switch (item) {
      case 0: WriteBoxShape(out); break;
      case 1: WriteWingShape(out, wing); break;
      case 2: WriteWingSlope(out, wing); break;
      case 3: WriteAllowStress(out); break;
      case 4: WriteUnitWeights(out); break;
      case 5: WriteRebarData(out, wing, m_newLayout != 0); break;
      case 6: WriteBars(out, wing); break;
      case 7: WriteBoxCheckMethod(out); break;
      case 8: WriteWingCheckMethod(out, wing); break;
      default: WriteWingLiveLoad(out); break;
    }
    out.Line("<");
  }
  // Written whole or not at all: the format has no end marker, so a cut file would pass for
  // a complete one.
  const SafeWriteResult written = out.Save(path);
  if (written.Ok()) return 1;
  const std::string cause = "\n" + written.Reason() + "。\n以前のファイルは変更されていません。";
  if (written.Step == SafeWriteStep::Write || written.Step == SafeWriteStep::Rename)
    m_error = std::string(path) + " のｸﾛｰｽﾞに失敗しました。" + cause;
  else
    m_error = "ﾃﾞｰﾀのｴｸｽﾎﾟｰﾄができませんでした。　\n" + std::string(path) + "が開けません。" + cause;
  return 0;
}

int CExchangeFile::ImportFile(std::string_view path) {
  std::string bytes;
  // A pipe, a device or a file far beyond any import file is not read.
  if (ReadFileLimited(path, kMaxImportFileBytes, bytes) != LimitedRead::Ok) {
    m_error = "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄができませんでした。　\n" + std::string(path) + "が開けません。";
    return 0;
  }
  return ImportText(bytes, path);
}

int CExchangeFile::ImportText(std::string_view bytes, std::string_view path) {
  m_error.clear();
  m_notice.clear();
  m_newLayout = EndsWithNoCase(path, "p2d") ? 1 : 0;
  const std::string failed = kImportFailed + std::string(path);
  // A byte-order mark before the first line is no part of it.
  const bool bom = bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom;
  if (bom) bytes.remove_prefix(kUtf8Bom.size());
  // Nor is the end-of-file mark (Ctrl-Z) an old DOS editor put after the last line: the file
  // ends before it.  A mark elsewhere is a character of its line like any other: a value that
  // holds it is a damaged value, a line of its own is named as skipped.
  while (!bytes.empty() && bytes.back() == kEndOfFileMark) bytes.remove_suffix(1);
  auto refuse = [&](const ImportRefusal& refusal) {
    char where[64];
    std::snprintf(where, sizeof where, "\n%d 行目：", refusal.line);
    m_error = failed + where + refusal.reason;
    return 0;
  };
  // A file cut short is refused before anything is read: its last value could be a cut number
  // ("24" of "24.5") or its last section a part of one.
  if (const ImportRefusal cut = CutLastLine(bytes); cut.line > 0) return refuse(cut);
  LineReader in(bytes);
  std::string_view line;
  SkippedLines skipped;
  if (m_newLayout && in.Next(line)) {
    if (line.substr(0, 1) != "<") m_version = LeadingInt(std::string(line).c_str());
    // A section name where the version line stands is read as the version line.
    if (SectionOf(line) >= 0) skipped.Heading(in.LineNo(), line);
  }
  auto stage = std::make_unique<ImportStage>();
  ForEachRecord(*stage, [](auto& staged, const auto& record) { CopyRecord(staged, record); });
  std::unique_ptr<ImportStage> scratch;  // the trials' stage
  bool anyLine = false;
  bool anySection = false;  // a line is the heading of a section the import knows
  bool anyChosen = false;   // ... of a section chosen for the import
  // The lines after a section not chosen that could not be read as one: they are its own
  // lines, skipped without a word up to the next section name.
  bool inUnread = false;
  try {
    Importer importer(in, *stage, *this, &skipped);
    while (in.Next(line)) {
      anyLine = true;
      if (line.empty()) continue;
      const int item = SectionOf(line);
      if (item < 0) {
        // A line no section reads: a heading whose data are skipped with it and a line of
        // data under no heading are named.
        if (!inUnread) skipped.Unread(in.LineNo(), line);
        continue;
      }
      m_message = kReadMessage;
      anySection = true;
      inUnread = false;
      skipped.SectionStarts();
      if (m_items && m_items[item]) {
        anyChosen = true;
        importer.Section(item);
        continue;
      }
      // A section not chosen is read on trial, so that the reading goes on after its last
      // line and a misspelt heading after it is still named.
      if (!scratch) scratch = std::make_unique<ImportStage>();
      const LineReader mark = in;
      try {
        Importer(in, *scratch, *this, nullptr).Section(item);
      } catch (const ImportRefusal&) {
        in = mark;
        inUnread = true;
      }
    }
  } catch (const ImportRefusal& refusal) {
    return refuse(refusal);
  }
  if (!anyLine) {
    m_error = failed + "にﾃﾞｰﾀがありません。";
    return 0;
  }
  // A file that holds nothing to import is refused, saying why, instead of reporting success
  // with nothing imported.
  if (!anySection) {
    const bool crOnly = bytes.find('\r') != std::string_view::npos && bytes.find('\n') == std::string_view::npos;
    const char* why = crOnly ? kNoSectionCrOnly : (bom || LooksLikeUtf8(bytes)) ? kNoSectionUtf8 : kNoSectionOther;
    m_error = failed + kNoSection + "\n" + why;
    return 0;
  }
  if (!anyChosen) {
    m_error = failed + kNoChosenSection;
    return 0;
  }
  // The imported values go through the range checks of their editors: they are stored, checked
  // over the records as the checks read them, and the records taken back when one is refused.
  auto before = std::make_unique<ImportStage>();
  ForEachRecord(*before, [](auto& saved, const auto& record) { CopyRecord(saved, record); });
  auto differs = [](const auto& a, const auto& b) {
    return std::memcmp(static_cast<const void*>(&a), static_cast<const void*>(&b), sizeof a) != 0;
  };
  ImportedRecords changed;
  changed.Box = differs(stage->Box.Dim, before->Box.Dim);
  changed.UnitWeight = differs(stage->Weight, before->Weight);
  changed.EarthPressure = differs(stage->Earth, before->Earth);
  changed.AllowStress = differs(stage->Allow, before->Allow);
  changed.WingAllow = differs(stage->WingAllowS, before->WingAllowS);
  changed.WingCond = differs(stage->WCond, before->WCond) || differs(stage->Slope, before->Slope);
  changed.WingLiveLoad = differs(stage->WingLive, before->WingLive);
  ForEachRecord(*stage, [](const auto& staged, auto& record) { CopyRecord(record, staged); });
  CalcInputFault fault;
  if (!CheckImportedInput(changed, fault)) {
    ForEachRecord(*before, [](const auto& saved, auto& record) { CopyRecord(record, saved); });
    m_error = failed + "\n" + (fault.field.empty() ? std::string() : "［" + fault.field + "］") + fault.message;
    return 0;
  }
  // Nor may an import leave what the project file would refuse: the project it gives must save
  // and open again.
  if (std::string item; !CheckRecordBounds(item)) {
    ForEachRecord(*before, [](const auto& saved, auto& record) { CopyRecord(record, saved); });
    m_error = failed + "\n" + RecordBoundsText(item);
    return 0;
  }
  m_notice = skipped.Notice();
  return 1;
}

// ---- Snapshot ----------------------------------------------------------------------------

namespace {

struct RecordSpan {
  void* data;
  std::size_t size;
};

// Every record an import or the NEXCO re-initialisation of the import may change.
std::vector<RecordSpan> SnapshotRecords() {
  std::vector<RecordSpan> spans;
  auto add = [&spans](auto& record) { spans.push_back({&record, sizeof record}); };
  add(DimBox); add(DimWing); add(LongData); add(WingLiveLoad); add(SkewLoad); add(WingSlope);
  add(AllowStress); add(WingAllow); add(MatUnitWeight); add(RebarArrange); add(cndC);
  add(EarthPressure); add(StirrupCond); add(WingCond); add(WingSection); add(CheckCornerOut);
  add(CheckCornerIn); add(CheckSpanOut); add(CheckSpanIn); add(CheckExtra); add(CheckBarSetA);
  add(CheckBarSetB); add(WingRebarUsed); add(WingRebarUsedAdd); add(WingCornerRebarUsed);
  add(ImportForce); add(ImportFrame); add(DesignCond); add(optD); add(LoadCase); add(LiveLoad);
  add(WingWind); add(WingRebar);
  return spans;
}

}  // namespace

ImportRecordsSnapshot::ImportRecordsSnapshot() {
  for (const RecordSpan& s : SnapshotRecords())
    bytes_.append(static_cast<const char*>(s.data), s.size);
}

bool ImportRecordsSnapshot::Matches() const {
  std::size_t at = 0;
  for (const RecordSpan& s : SnapshotRecords()) {
    if (std::memcmp(s.data, bytes_.data() + at, s.size) != 0) return false;
    at += s.size;
  }
  return true;
}

void ImportRecordsSnapshot::Restore() const {
  std::size_t at = 0;
  for (const RecordSpan& s : SnapshotRecords()) {
    std::memcpy(s.data, bytes_.data() + at, s.size);
    at += s.size;
  }
}

}  // namespace vek
