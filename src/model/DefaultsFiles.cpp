/*
 * Reads and writes the per-standard default tables as CR LF text files: "vek75.def" with the check
 * methods, options and stirrup settings, and a rebar file in the current or an old layout. Writing
 * builds each line with LineBuilder and the locale-free Int and Real formatters, then hands all
 * lines to WriteFileSafely in one piece. Reading opens the file or a memory stream, counts its
 * lines with LineSource and checks each numeric line against its ranges with LineFields. Parsing
 * runs on a copy of the tables, so a damaged file leaves them unchanged and is reported by its
 * line. The later blocks of each file are optional, and a file that ends before them is accepted.
 */
#include "model/DefaultsFiles.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "model/ProgramFolder.h"
#include "model/RebarTable.h"
#include "platform/core/Files.h"
#include "platform/core/NumberText.h"
#include "platform/core/SafeFiles.h"

namespace vek {

namespace {

// Names of the standards as the files write them, by DesignStandard.
const char* const kStandardNames[kDesignStandardCount] = {
    "カルバート工指針(H11年度)", "標準設計", "NEXCO", "ユーザー設定", "カルバート工指針(H21年度)",
};
// These key lines open blocks D and E, and the reader compares whole lines with them, so they are
// written and matched exactly.
const char* const kFukuTekkinKey = "[cndC.swFukuTekkin]";
const char* const kOptD75Key = "[optD_Ver7.5]";

// Sanity bounds of the real values: lengths in mm, cover depths in m, percentages.
constexpr double kMaxMm = 100000.0;
constexpr double kMaxCoverDepth = 1000.0;
// Reserved integers are accepted within ±1e9, so the cast to int in LineFields::Int cannot
// overflow.
constexpr int kMaxReservedInt = 1000000000;

// --- Writing ----------------------------------------------------------------------------

// printf-like "%<width>d" and "%<width>.<prec>lf" without the C locale's influence.
std::string Pad(std::string s, int width) {
  // Only leading blanks are added, and a longer value is kept whole: Int(123456, 5) gives
  // "123456", so a field can be wider than its width.
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string Int(int v, int width) { return Pad(std::to_string(v), width); }

std::string Real(double v, int width, int prec) {
  char buf[64];
  // The fixed form is rounded to prec decimals. For example Real(2.5, 10, 1) gives "2.5", padded
  // to ten characters.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, prec);
  // A value whose fixed form does not fit in the 64-character buffer is written as a padded "0".
  if (ec != std::errc()) return Pad("0", width);
  return Pad(std::string(buf, end), width);
}

// Values separated by one blank.
class LineBuilder {
 public:
  LineBuilder& operator<<(const std::string& field) {
    // One blank goes between fields and none before the first; the reader splits at any run of
    // blanks, so the padding does not matter to it.
    if (!line_.empty()) line_ += ' ';
    line_ += field;
    return *this;
  }
  const std::string& str() const { return line_; }

 private:
  std::string line_;
};

// --- Reading ------------------------------------------------------------------------------

// The numbers of one line, taken in order and checked against their ranges.  Any failure makes
// ok() false; the destination of a failing value is not written.
class LineFields {
 public:
  // Splits line at blanks and tabs and parses its first n tokens (further tokens are ignored).
  bool Load(const std::string& line, int n) {
    // At most kMax (16) values fit in v_.
    assert(n <= kMax);
    count_ = n;
    pos_ = 0;
    ok_ = true;
    std::size_t p = 0;
    for (int i = 0; i < n; ++i) {
      // Blanks, tabs and a stray CR are all skipped. A line with fewer than n tokens fails.
      p = line.find_first_not_of(" \t\r", p);
      if (p == std::string::npos) return ok_ = false;
      std::size_t e = line.find_first_of(" \t\r", p);
      if (e == std::string::npos) e = line.size();
      // A token that ParseFiniteReal rejects fails the whole line.
      if (!ParseFiniteReal(std::string_view(line).substr(p, e - p), v_[i])) return ok_ = false;
      p = e;
    }
    return true;
  }
  void Int(int& dst, int lo, int hi) {
    const double x = Next();
    if (!ok_) return;
    // The value must be whole and inside [lo, hi]: 2.0 gives 2, while 2.5 or hi + 1 fails, and dst
    // keeps its value.
    if (x != std::floor(x) || x < lo || x > hi) {
      ok_ = false;
      return;
    }
    dst = static_cast<int>(x);
  }
  void Flag(int& dst) { Int(dst, 0, 1); }
  // A real is only range-checked: with lo 0 and hi 100, 100.0 passes and 100.5 fails.
  void Real(double& dst, double lo, double hi) {
    const double x = Next();
    if (!ok_) return;
    if (x < lo || x > hi) {
      ok_ = false;
      return;
    }
    dst = x;
  }
  void Skip() { Next(); }
  // Every loaded value must also have been taken. A parser that takes fewer fields than it loaded
  // fails, so Load's count and the field calls must agree.
  bool ok() const { return ok_ && pos_ == count_; }

 private:
  double Next() {
    assert(pos_ < count_);
    // In a release build, taking past the count returns 0 and does not advance pos_.
    return pos_ < count_ ? v_[pos_++] : 0.0;
  }
  static constexpr int kMax = 16;
  double v_[kMax] = {};
  int count_ = 0;
  int pos_ = 0;
  bool ok_ = false;
};

// The lines of a defaults file, counted, so that a damaged file can be named by its line.
class LineSource {
 public:
  // f_ is not owned; the caller's FilePtr closes it.
  explicit LineSource(std::FILE* f) : f_(f) {}
  // The next line without its line end; false at the end of the file.
  bool Next(std::string& line) {
    if (!ReadLine(f_, line)) {
      ended_ = true;
      return false;
    }
    // number_ is the 1-based number of the last line read. For example, a parse that fails on the
    // third line reports 3, and a file that ends after two lines also reports 3.
    ++number_;
    return true;
  }
  // Where a parse that failed stopped: the line read last, or the one after it when the
  // file ended before it.
  int FailedLine() const { return ended_ ? number_ + 1 : number_; }
  bool Ended() const { return ended_; }

 private:
  std::FILE* f_;
  int number_ = 0;
  bool ended_ = false;
};

// Lets FilePtr close the stream on every return path of the readers.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string FolderOrProgram(std::string_view folder) {
  // An empty folder means the program's own folder.
  if (!folder.empty()) return std::string(folder);
  char buf[1024];
  return GetExeFolder(buf, sizeof buf);
}

// Lines of block A of "vek75.def" that carry numbers.
bool ParseCndCLine(const std::string& line, CndCRecord& c) {
  // Thirteen values in the writer's order: five method switches, four shear-position flags,
  // IncreaseMethod, then three flags (5 + 4 + 1 + 3).
  LineFields f;
  if (!f.Load(line, 13)) return false;
  f.Int(c.BendPosType, 0, 2);
  f.Int(c.AxialMode, 0, 2);
  f.Flag(c.FullCompressionBars);
  f.Int(c.RatioMode, 0, 2);
  f.Int(c.ShearMethod, 0, 2);
  for (int& p : c.swShearPos) f.Flag(p);
  f.Int(c.IncreaseMethod, 0, 3);
  f.Flag(c.MinRebarCompBars);
  f.Flag(c.ShearHaunch);
  f.Flag(c.TensionOuterBars);
  return f.ok();
}

// Eleven values. The two reserved integers take any value within ±1e9, and SlabReactionPct takes
// 0..100.
bool ParseLiveLoadOptions(const std::string& line, OptDRecord& o) {
  LineFields f;
  if (!f.Load(line, 11)) return false;
  f.Flag(o.WheelLevel);
  f.Int(o.TLoadKind, 0, kTLoadKinds - 1);
  f.Flag(o.FrontWheel);
  f.Flag(o.AxleDist);
  f.Flag(o.RearWheelPos);
  f.Flag(o.RearReduction);
  f.Int(o.ReservedOpt1, -kMaxReservedInt, kMaxReservedInt);
  f.Int(o.ReservedOpt2, -kMaxReservedInt, kMaxReservedInt);
  f.Real(o.SlabReactionPct, 0.0, 100.0);
  f.Flag(o.InnerWidthRule);
  f.Flag(o.SeatTipLoad);
  return f.ok();
}

// Ten values, with CornerRatio last (0..100), as DefaultsFileLines writes them.
bool ParseOtherOptions(const std::string& line, OptDRecord& o) {
  LineFields f;
  if (!f.Load(line, 10)) return false;
  f.Flag(o.SlabSelfWeight);
  f.Flag(o.OffAxisWeight);
  f.Flag(o.VertEarthWidth);
  f.Flag(o.BuoyancyWidth);
  f.Flag(o.DiagonalHeight);
  f.Flag(o.OffAxisAsNodal);
  f.Int(o.CornerRatioMode, 0, 2);
  f.Flag(o.WriteLinkage);
  f.Int(o.AnchorMethod, 0, 2);
  f.Real(o.CornerRatio, 0.0, 100.0);
  return f.ok();
}

// Block-B values when "vek75.def" ends after block A.
void SetBuiltInBlockB(StandardDefaultTablesRecord& t) {
  // Per standard: 1 full box width, 0 axis width. StirrupCalc is left as it is.
  static const int kSlabReactionWidth[kDesignStandardCount] = {1, 0, 1, 1, 0};
  static const double kPitch[4] = {125.0, 150.0, 250.0, 300.0};
  for (int s = 0; s < kDesignStandardCount; ++s) {
    for (int k = 0; k < 4; ++k) t.Stirrup[s].StirrupPitch[k] = kPitch[k];
    t.OptD[s].SlabReactionWidth = kSlabReactionWidth[s];
    t.OptD[s].UniformCoverDepth = 4.0;
    t.OptD[s].NoImpactCoverDepth = 4.0;
  }
}

// Parses "vek75.def" from f into t; false when damaged (f stops at the damaged line).
bool ParseDefaultsFile(LineSource& f, StandardDefaultTablesRecord& t) {
  std::string line;
  auto next = [&] { return f.Next(line); };
  // Block A: eight lines per standard, the numbers on lines 3, 6 and 8.
  for (int s = 0; s < kDesignStandardCount; ++s) {
    // The heading lines are read but not compared, so only the position of each numeric line
    // matters.
    if (!(next() && next() && next() && ParseCndCLine(line, t.CndC[s]))) return false;
    if (!(next() && next() && next() && ParseLiveLoadOptions(line, t.OptD[s]))) return false;
    if (!(next() && next() && ParseOtherOptions(line, t.OptD[s]))) return false;
  }
  // Block B: stirrup line and option line per standard.
  for (int s = 0; s < kDesignStandardCount; ++s) {
    // When the file ends where any stirrup line is due, the built-in block-B values are set for
    // all five standards and the file is accepted.
    if (!next()) {
      SetBuiltInBlockB(t);
      return true;
    }
    LineFields a;
    // The StirrupCalc flag and four spacings of 0..100000 mm.
    if (!a.Load(line, 5)) return false;
    a.Flag(t.Stirrup[s].StirrupCalc);
    for (double& p : t.Stirrup[s].StirrupPitch) a.Real(p, 0.0, kMaxMm);
    if (!a.ok()) return false;
    // A file that ends after a stirrup line is accepted; the remaining fields keep the values the
    // tables already had.
    if (!next()) return true;
    LineFields b;
    if (!b.Load(line, 3)) return false;
    b.Flag(t.OptD[s].SlabReactionWidth);
    b.Real(t.OptD[s].UniformCoverDepth, 0.0, kMaxCoverDepth);
    b.Real(t.OptD[s].NoImpactCoverDepth, 0.0, kMaxCoverDepth);
    if (!b.ok()) return false;
  }
  // Block C: the haunch and two-layer depth choices.
  for (int s = 0; s < kDesignStandardCount; ++s) {
    // Block C is optional, and a standard without its line keeps its values.
    if (!next()) return true;
    LineFields c;
    if (!c.Load(line, 3)) return false;
    c.Flag(t.CndC[s].BendHaunch);
    c.Flag(t.CndC[s].BendDepth2);
    c.Flag(t.CndC[s].ShearDepth2);
    if (!c.ok()) return false;
  }
  // Block D, recognised by its key line; any other line there is passed over.
  if (!next()) return true;
  // When this line is not the key, it is passed over, and block E is looked for on the line after
  // it.
  if (line == kFukuTekkinKey) {
    // Fewer than five lines are accepted; the standards without a line keep their values.
    for (int s = 0; s < kDesignStandardCount && next(); ++s) {
      LineFields d;
      if (!d.Load(line, 6)) return false;
      for (int& v : t.CndC[s].swFukuTekkin) d.Flag(v);
      if (!d.ok()) return false;
    }
  }
  // Block E.
  if (!next()) return true;
  if (line == kOptD75Key) {
    for (int s = 0; s < kDesignStandardCount && next(); ++s) {
      LineFields e;
      // The three option flags and StirrupRange.
      if (!e.Load(line, 4)) return false;
      e.Flag(t.OptD[s].BendAllCases);
      e.Flag(t.OptD[s].ShearAllCases);
      e.Flag(t.OptD[s].UpliftArbDead);
      e.Flag(t.Stirrup[s].StirrupRange);
      if (!e.ok()) return false;
    }
  }
  // Lines after block E are not read.
  return true;
}

// Two reals of 0..100000, used both for the cover pairs and for the anchorage length and bend
// radius of each bar size.
bool ParseCoverPair(const std::string& line, double& a, double& b) {
  LineFields f;
  if (!f.Load(line, 2)) return false;
  f.Real(a, 0.0, kMaxMm);
  f.Real(b, 0.0, kMaxMm);
  return f.ok();
}

bool ParseAutoLine(const std::string& line, RebarArrangeRecord& r) {
  LineFields f;
  if (!f.Load(line, 2)) return false;
  f.Flag(r.AutoSpec);
  f.Real(r.AutoPitch, 0.0, kMaxMm);
  return f.ok();
}


// Parses "vek_stl5.def" (old false) or "vek_stl3.def" (old true) from f into t; false when
// damaged (f stops at the damaged line).
bool ParseRebarDefaultsFile(LineSource& f, bool old, StandardDefaultTablesRecord& t) {
  // Main block per standard: the name line, the covers, one pair per bar size and the auto line.
  // Every line of it is required.
  std::string line;
  auto next = [&] { return f.Next(line); };
  for (int s = 0; s < kDesignStandardCount; ++s) {
    RebarArrangeRecord& r = t.Rebar[s];
    if (!next()) return false;  // the standard's name
    if (old) {
      // The old layout's eleven cover pairs are checked and then dropped, so the tables' covers
      // stay as they were.
      double unused[2];
      for (int k = 0; k < 11; ++k) {
        if (!(next() && ParseCoverPair(line, unused[0], unused[1]))) return false;
      }
    } else {
      for (int face = 0; face < 2; ++face) {
        for (int k = 0; k < kEndSections; ++k) {
          if (!(next() && ParseCoverPair(line, r.CoverEnd[face][k], r.Cover2End[face][k]))) {
            return false;
          }
        }
        for (int k = 0; k < kSpanSections; ++k) {
          if (!(next() && ParseCoverPair(line, r.CoverSpan[face][k], r.Cover2Span[face][k]))) {
            return false;
          }
        }
      }
    }
    for (int k = 0; k < kBarSizeCount; ++k) {
      if (!(next() && ParseCoverPair(line, r.AnchorLen[k], r.BendRadius[k]))) return false;
    }
    if (!(next() && ParseAutoLine(line, r))) return false;
  }
  if (old) {
    // The old layout has no bar diameter, so every standard gets D13. The InputMethod flags after
    // it are optional.
    for (int s = 0; s < kDesignStandardCount; ++s) t.Rebar[s].AutoDia = 13;
    for (int s = 0; s < kDesignStandardCount && next(); ++s) {
      LineFields m;
      if (!m.Load(line, 1)) return false;
      m.Flag(t.Rebar[s].InputMethod);
      if (!m.ok()) return false;
    }
    return true;
  }
  // Block B: up to one line per standard.
  bool more = true;
  // more records whether the file ended here, so that block C is not read after an end in block B.
  for (int s = 0; s < kDesignStandardCount && (more = next()); ++s) {
    RebarArrangeRecord& r = t.Rebar[s];
    LineFields b;
    if (!b.Load(line, 5)) return false;
    b.Flag(r.AutoSpec);
    b.Real(r.AutoPitch, 0.0, kMaxMm);
    b.Flag(r.InputMethod);
    b.Flag(r.ClearCover);
    b.Real(r.CoverHaunch, 0.0, kMaxMm);
    if (!b.ok()) return false;
  }
  // Block C; a standard without its line gets the D13 bar.
  for (int s = 0; s < kDesignStandardCount; ++s) {
    RebarArrangeRecord& r = t.Rebar[s];
    // Once more is false, next() is not called again. For example, a file that ends after three
    // block-C lines gives standards 3 and 4 the D13 bar.
    if (!(more && (more = next()))) {
      r.AutoDia = 13;
      continue;
    }
    LineFields c;
    if (!c.Load(line, 6)) return false;
    c.Flag(r.AutoSpec);
    c.Real(r.AutoPitch, 0.0, kMaxMm);
    int dia = 0;
    // The diameter goes into a local first, so a value that is no bar size (0 included) never
    // reaches AutoDia.
    c.Int(dia, 0, 99);
    c.Flag(r.InputMethod);
    c.Flag(r.ClearCover);
    c.Real(r.CoverHaunch, 0.0, kMaxMm);
    // Fields taken before a failing diameter were written to the copy only, which ParseInto then
    // discards.
    if (!c.ok() || !IsRebarSize(dia)) return false;
    r.AutoDia = dia;
  }
  return true;
}

}  // namespace

// Writes the layout that ParseDefaultsFile reads: per standard the name, a heading line and the
// numbers of block A, then blocks B and C, and the key lines of blocks D and E with their rows.
std::vector<std::string> DefaultsFileLines(const StandardDefaultTablesRecord& t) {
  std::vector<std::string> lines;
  for (int s = 0; s < kDesignStandardCount; ++s) {
    const CndCRecord& c = t.CndC[s];
    const OptDRecord& o = t.OptD[s];
    lines.push_back(kStandardNames[s]);
    lines.push_back("照査位置");
    LineBuilder a;
    a << Int(c.BendPosType, 5) << Int(c.AxialMode, 5) << Int(c.FullCompressionBars, 5)
      << Int(c.RatioMode, 5) << Int(c.ShearMethod, 5);
    for (int p : c.swShearPos) a << Int(p, 5);
    a << Int(c.IncreaseMethod, 5) << Int(c.MinRebarCompBars, 5) << Int(c.ShearHaunch, 5)
      << Int(c.TensionOuterBars, 5);
    lines.push_back(a.str());
    lines.push_back("オプション");
    lines.push_back("活荷重");
    LineBuilder b;
    b << Int(o.WheelLevel, 5) << Int(o.TLoadKind, 5) << Int(o.FrontWheel, 5)
      << Int(o.AxleDist, 5) << Int(o.RearWheelPos, 5) << Int(o.RearReduction, 5)
      << Int(o.ReservedOpt1, 5) << Int(o.ReservedOpt2, 5) << Real(o.SlabReactionPct, 5, 1)
      << Int(o.InnerWidthRule, 5) << Int(o.SeatTipLoad, 5);
    lines.push_back(b.str());
    lines.push_back("その他");
    LineBuilder d;
    // CornerRatio is written with three decimals, so a ratio of 1/3 reads back as 0.333.
    d << Int(o.SlabSelfWeight, 5) << Int(o.OffAxisWeight, 5) << Int(o.VertEarthWidth, 5)
      << Int(o.BuoyancyWidth, 5) << Int(o.DiagonalHeight, 5) << Int(o.OffAxisAsNodal, 5)
      << Int(o.CornerRatioMode, 5) << Int(o.WriteLinkage, 5) << Int(o.AnchorMethod, 5)
      << Real(o.CornerRatio, 5, 3);
    lines.push_back(d.str());
  }
  for (int s = 0; s < kDesignStandardCount; ++s) {
    const StirrupCondRecord& st = t.Stirrup[s];
    LineBuilder a;
    a << Int(st.StirrupCalc, 5);
    // Spacings are written with one decimal in fields ten wide; for example 125 gives "
    // 125.0".
    for (double p : st.StirrupPitch) a << Real(p, 10, 1);
    lines.push_back(a.str());
    LineBuilder b;
    b << Int(t.OptD[s].SlabReactionWidth, 5) << Real(t.OptD[s].UniformCoverDepth, 10, 1)
      << Real(t.OptD[s].NoImpactCoverDepth, 10, 1);
    lines.push_back(b.str());
  }
  for (int s = 0; s < kDesignStandardCount; ++s) {
    const CndCRecord& c = t.CndC[s];
    lines.push_back((LineBuilder() << Int(c.BendHaunch, 5) << Int(c.BendDepth2, 5)
                                   << Int(c.ShearDepth2, 5)).str());
  }
  // Block D is always written with its key, so the reader finds it right after block C.
  lines.push_back(kFukuTekkinKey);
  for (int s = 0; s < kDesignStandardCount; ++s) {
    LineBuilder a;
    for (int v : t.CndC[s].swFukuTekkin) a << Int(v, 5);
    lines.push_back(a.str());
  }
  lines.push_back(kOptD75Key);
  for (int s = 0; s < kDesignStandardCount; ++s) {
    const OptDRecord& o = t.OptD[s];
    lines.push_back((LineBuilder() << Int(o.BendAllCases, 5) << Int(o.ShearAllCases, 5)
                                   << Int(o.UpliftArbDead, 5)
                                   << Int(t.Stirrup[s].StirrupRange, 5)).str());
  }
  return lines;
}

// Always the current layout; the old layout is only read. Covers are written with no decimals, so
// a cover of 42.4 reads back as 42.
std::vector<std::string> RebarDefaultsFileLines(const StandardDefaultTablesRecord& t) {
  std::vector<std::string> lines;
  auto pair = [](double a, double b, int width, int prec) {
    return (LineBuilder() << Real(a, width, prec) << Real(b, width, prec)).str();
  };
  for (int s = 0; s < kDesignStandardCount; ++s) {
    const RebarArrangeRecord& r = t.Rebar[s];
    lines.push_back(kStandardNames[s]);
    for (int face = 0; face < 2; ++face) {
      for (int k = 0; k < kEndSections; ++k) {
        lines.push_back(pair(r.CoverEnd[face][k], r.Cover2End[face][k], 5, 0));
      }
      for (int k = 0; k < kSpanSections; ++k) {
        lines.push_back(pair(r.CoverSpan[face][k], r.Cover2Span[face][k], 5, 0));
      }
    }
    for (int k = 0; k < kBarSizeCount; ++k) {
      lines.push_back(pair(r.AnchorLen[k], r.BendRadius[k], 7, 1));
    }
    lines.push_back((LineBuilder() << Int(r.AutoSpec, 2) << Real(r.AutoPitch, 5, 0)).str());
  }
  // Block B repeats the values of block C without the diameter. The reader applies B and then C,
  // so C's values stand.
  for (int s = 0; s < kDesignStandardCount; ++s) {
    const RebarArrangeRecord& r = t.Rebar[s];
    lines.push_back((LineBuilder() << Int(r.AutoSpec, 2) << Real(r.AutoPitch, 5, 0)
                                   << Int(r.InputMethod, 2) << Int(r.ClearCover, 2)
                                   << Real(r.CoverHaunch, 5, 0)).str());
  }
  for (int s = 0; s < kDesignStandardCount; ++s) {
    const RebarArrangeRecord& r = t.Rebar[s];
    lines.push_back((LineBuilder() << Int(r.AutoSpec, 2) << Real(r.AutoPitch, 5, 0)
                                   << Int(r.AutoDia, 2) << Int(r.InputMethod, 2)
                                   << Int(r.ClearCover, 2) << Real(r.CoverHaunch, 5, 0)).str());
  }
  return lines;
}

int WriteTextLines(std::string_view path, const std::vector<std::string>& lines,
                   std::string* reason) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  // The whole text goes to the safe writer in one call.
  const SafeWriteResult written = WriteFileSafely(path, bytes);
  // reason receives the writer's Reason() whether or not the write succeeded.
  if (reason) *reason = written.Reason();
  return written.Ok() ? 1 : 0;
}

namespace {

// The tables of a parsed file, or DefaultsFileDamaged with tables untouched and damage (when
// given) naming the line.
int ParseInto(std::FILE* f, bool rebar, bool old, StandardDefaultTablesRecord& tables,
              DefaultsFileDamage* damage) {
  // The copy starts from tables, so the fields a short file does not hold keep their values, and a
  // failed parse leaves tables as they were.
  auto copy = std::make_unique<StandardDefaultTablesRecord>(tables);
  LineSource lines(f);
  if (!(rebar ? ParseRebarDefaultsFile(lines, old, *copy) : ParseDefaultsFile(lines, *copy))) {
    if (damage) {
      // Line is where the parse stopped, and Ended tells whether it stopped because the file
      // ended.
      damage->Line = lines.FailedLine();
      damage->Ended = lines.Ended();
    }
    return DefaultsFileDamaged;
  }
  tables = *copy;
  return DefaultsFileRead;
}

// Opens the defaults file name of dir.  Without a stream, *result says why: the file is not
// there (DefaultsFileMissing), or it is there but cannot be read, for want of permission or
// as a folder stands under its name (DefaultsFileDamaged, damage at line 0).
FilePtr OpenDefaults(const std::string& dir, const char* name, int* result, DefaultsFileDamage* damage) {
  const std::string path = JoinPath(dir, name);
  if (damage) *damage = {name, 0, false};
  // A folder standing under the name, or a file that exists but cannot be opened, counts as
  // damaged. Only an absent path counts as missing.
  const bool folder = FolderExists(path);
  FilePtr f(folder ? nullptr : OpenFile(path, "rb"));
  *result = !f && (folder || FileExists(path)) ? DefaultsFileDamaged : DefaultsFileMissing;
  return f;
}

// A stream over bytes in memory (an empty one for no bytes).
FilePtr MemoryFile(std::string_view bytes) {
  // With no bytes, an empty temporary file stands in for the stream, so parsing meets the end of
  // the file at once.
  if (bytes.empty()) return FilePtr(std::tmpfile());
  // fmemopen takes a non-const buffer, but in read mode it does not write to it.
  return FilePtr(::fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb"));
}

}  // namespace

namespace {

// Reads the file name of folder in the layout of "vek75.def" (rebar false) or "vek_stl5.def".
int ReadNamedDefaults(std::string_view folder, const char* name, bool rebar,
                      StandardDefaultTablesRecord& tables, DefaultsFileDamage* damage) {
  int result = DefaultsFileMissing;
  // The file is read in the current layout only.
  FilePtr f = OpenDefaults(FolderOrProgram(folder), name, &result, damage);
  if (!f) return result;
  return ParseInto(f.get(), rebar, false, tables, damage);
}

}  // namespace

int ReadDefaultsFile(StandardDefaultTablesRecord& tables, std::string_view folder,
                     DefaultsFileDamage* damage) {
  return ReadNamedDefaults(folder, kDefaultsFileName, false, tables, damage);
}

// A shipped file is read with no damage report.
int ReadShippedDefaultsFile(StandardDefaultTablesRecord& tables, bool rebar,
                            std::string_view folder) {
  return ReadNamedDefaults(folder, rebar ? kRebarDefaultsOrgFileName : kDefaultsOrgFileName,
                           rebar, tables, nullptr);
}

int ReadDefaultsBytes(std::string_view bytes, StandardDefaultTablesRecord& tables,
                      DefaultsFileDamage* damage) {
  FilePtr f = MemoryFile(bytes);
  // A stream that cannot be made is reported as a missing file.
  if (!f) return DefaultsFileMissing;
  return ParseInto(f.get(), false, false, tables, damage);
}

int ReadRebarDefaultsBytes(std::string_view bytes, bool oldLayout, StandardDefaultTablesRecord& tables,
                           DefaultsFileDamage* damage) {
  FilePtr f = MemoryFile(bytes);
  if (!f) return DefaultsFileMissing;
  return ParseInto(f.get(), true, oldLayout, tables, damage);
}

int WriteDefaultsFile(const StandardDefaultTablesRecord& tables, std::string_view folder,
                      std::string* reason) {
  return WriteTextLines(JoinPath(FolderOrProgram(folder), kDefaultsFileName),
                        DefaultsFileLines(tables), reason);
}

int ReadRebarDefaultsFile(StandardDefaultTablesRecord& tables, std::string_view folder,
                          DefaultsFileDamage* damage) {
  const std::string dir = FolderOrProgram(folder);
  int result = DefaultsFileMissing;
  bool old = false;
  FilePtr f = OpenDefaults(dir, kRebarDefaultsFileName, &result, damage);
  // The old-layout file is tried only when the current one is missing. A damaged current file is
  // reported and nothing else is tried.
  if (!f && result == DefaultsFileMissing) {
    f = OpenDefaults(dir, kOldRebarDefaultsFileName, &result, damage);
    old = true;
  }
  if (!f) return result;
  // When the old file is read, a damage report names that file.
  return ParseInto(f.get(), true, old, tables, damage);
}

// Always writes the current name and layout. Once that file exists, it is read before any
// old-layout file.
int WriteRebarDefaultsFile(const StandardDefaultTablesRecord& tables, std::string_view folder,
                           std::string* reason) {
  return WriteTextLines(JoinPath(FolderOrProgram(folder), kRebarDefaultsFileName),
                        RebarDefaultsFileLines(tables), reason);
}

}  // namespace vek
