// The export file's layout written by hand, and the import reader: its sections, the mirrored
// assignment, and the refusal of a damaged file, which leaves every record as it was.
#include <cstring>

#include <sys/stat.h>
#include <string>
#include <vector>

#include "ExchangeTestSupport.h"
#include "exchange/ExchangeFile.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/WriteFaults.h"

namespace vek::test {
namespace {

std::string Join(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string text;
  for (const std::string& l : lines) text += l + end;
  return text;
}

// n lines holding value.
std::vector<std::string> Repeat(int n, const std::string& value) {
  return std::vector<std::string>(n, value);
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ExchangeFileTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    std::fill(std::begin(exportItems_), std::end(exportItems_), 1);
    std::fill(std::begin(importItems_), std::end(importItems_), 1);
  }
  std::vector<std::string> Export(const std::string& name, int wing) {
    CExchangeFile file(wing, exportItems_);
    EXPECT_EQ(file.ExportFile(Path(name)), 1) << file.ErrorMessage();
    return FileLines(Path(name));
  }
  // Imports text from a file of the given name; returns the result and keeps the message.
  int Import(const std::string& name, const std::string& text, bool mirror = false) {
    EXPECT_TRUE(WriteFile(Path(name), text));
    CExchangeFile file(0, importItems_);
    file.m_mirror = mirror ? 1 : 0;
    file.m_sideMap[0] = mirror ? 0 : 1;
    file.m_sideMap[1] = mirror ? 1 : 0;
    const int result = file.ImportFile(Path(name));
    message_ = file.ErrorMessage();
    return result;
  }
  static std::vector<std::string> Headers(const std::vector<std::string>& lines) {
    std::vector<std::string> h;
    for (const std::string& l : lines)
      if (l.size() > 1 && l[0] == '>' && l[1] != '>') h.push_back(l.substr(1));
    return h;
  }

  int exportItems_[kExportItemCount];
  int importItems_[kImportItemCount];
  std::string message_;
};

TEST_F(ExchangeFileTest, ExportWritesTheVersionLineSectionsAndCommaSeparatedValues) {
  double* d = DimBox.Dim;
  d[0] = 0.4; d[1] = 2.0; d[2] = 0.45; d[3] = 3.0; d[6] = 0.35;
  d[10] = 0.15; d[11] = 0.15; d[12] = 0.2; d[13] = 0.2;
  RebarArrange.AutoSpec = 1;
  RebarArrange.AutoPitch = 125;
  RebarArrange.AutoDia = 19;
  RebarArrange.InputMethod = 0;
  DesignCond.WingStandard = StandardH11;
  std::vector<std::string> lines = Export("BOX.D2P", 3);  // the extension in upper case
  EXPECT_EQ(lines[0], "Ver     1     3");
  EXPECT_EQ(lines[1], ">ﾎﾞｯｸｽ形状");
  EXPECT_EQ(lines[2],
            "    0.400,    0.450,    0.350,    3.000,    2.000,    0.150,    0.150,    0.200,    0.200");
  const std::vector<std::string> nine = {
      "ﾎﾞｯｸｽ形状", "ｳｨﾝｸﾞ形状", "許容応力度", "単位体積重量", "鉄筋緒元", "配筋",
      "ﾎﾞｯｸｽ応力度の照査方法", "ｳｨﾝｸﾞ応力度の照査方法", "ｳｨﾝｸﾞ活荷重"};
  EXPECT_EQ(Headers(lines), nine);
  // Every section closes with "<".
  int closes = 0;
  for (const std::string& l : lines) closes += l == "<";
  EXPECT_EQ(closes, 9);
  auto rebarLine = [&](const std::vector<std::string>& ls) {
    for (std::size_t i = 0; i < ls.size(); ++i)
      if (ls[i] == ">鉄筋緒元") return ls[i + 3];
    return std::string();
  };
  EXPECT_EQ(rebarLine(lines), "        1,  125.000,       19,        0");
  // Old layout: no version line and no bar size in the automatic-arrangement line; the NEXCO
  // wing standard adds the embankment section.
  DesignCond.WingStandard = StandardNexco;
  lines = Export("box.dzp", 3);
  EXPECT_EQ(lines[0], ">ﾎﾞｯｸｽ形状");
  EXPECT_EQ(rebarLine(lines), "        1,  125.000,        0");
  EXPECT_EQ(Headers(lines).size(), 10u);
  EXPECT_EQ(Headers(lines)[2], "ｳｨﾝｸﾞ盛土形状");
  lines = Export("box.txt", 0);
  EXPECT_EQ(lines[0], ">ﾎﾞｯｸｽ形状");
}

TEST_F(ExchangeFileTest, ExportCoverLinesTakeMinimaAndTheWingCornerCoverOrTheDiagonalCover) {
  RebarArrangeRecord& r = RebarArrange;
  r.CoverEnd[0][0] = 70; r.CoverEnd[0][1] = 65;  // top slab outer: 65
  r.CoverEnd[1][0] = 60; r.CoverEnd[1][1] = 60;  // equal pair
  r.CoverEnd[0][10] = 90; r.CoverEnd[0][11] = 95;
  r.CoverEnd[1][10] = 55; r.CoverEnd[1][11] = 50;
  r.CoverEnd[0][6] = 80; r.CoverEnd[0][7] = 85; r.CoverEnd[0][8] = 75; r.CoverEnd[0][9] = 78;
  r.CoverEnd[1][6] = 40; r.CoverEnd[1][7] = 45; r.CoverEnd[1][8] = 48; r.CoverEnd[1][9] = 42;
  r.CoverHaunch = 33;
  double* w = DimWing[2].Dim;
  w[WingCoverFront] = 0.06;
  w[WingCoverBack] = 0.07;
  struct Row {
    double cornerCover;  // m
    const char* written;
  };
  const Row rows[] = {{0.00009, "   33.000"}, {0.0001, "    0.100"}, {0.05, "   50.000"}};
  for (const Row& row : rows) {
    w[WingHaunchCover] = row.cornerCover;
    const std::vector<std::string> lines = Export("c.d2p", 2);
    std::size_t at = 0;
    while (lines[at] != ">鉄筋緒元") ++at;
    EXPECT_EQ(lines[at + 4], "   65.000,   60.000,   90.000,   50.000,   75.000,   40.000," +
                                 std::string(row.written) +
                                 ",   60.000,   60.000,   70.000,   70.000")
        << row.cornerCover;
  }
}

TEST_F(ExchangeFileTest, ExportBarTriplesFollowTheInputMethod) {
  CheckCornerOut[0].BarDia[0] = 16;
  CheckCornerOut[0].BarPitch[0] = 250;
  for (int method : {0, 1}) {
    RebarArrange.InputMethod = method;
    const std::vector<std::string> lines = Export("b.d2p", 0);
    std::size_t at = 0;
    while (lines[at] != ">>隅角部外側引張") ++at;
    EXPECT_EQ(lines[at + 1], method == 0 ? "       16,        0,      250,        0,        0,        0"
                                         : "       16,      250,        0,        0,        0,        0");
  }
}

// The export replaces its target whole: formerly a full disk left a 4096-byte partial export
// (which the format, without an end marker, cannot tell from a whole one) and the message
// spoke only of a failed close.  Now the older export stays byte for byte and the message
// names the cause.
TEST_F(ExchangeFileTest, AFailedExportKeepsTheOlderFileAndNamesTheCause) {
  const std::string path = Path("older.d2p");
  Export("older.d2p", 0);
  std::string old;
  ASSERT_TRUE(ReadFile(path, old));
  ASSERT_GT(old.size(), 600u);
  for (WriteFailureCase& c : WriteFailureCases(old.size() / 2)) {
    SCOPED_TRACE(c.what);
    CExchangeFile file(3, exportItems_);
    {
      ScopedWriteHooks fault(c.hooks);
      EXPECT_EQ(file.ExportFile(path), 0);
    }
    EXPECT_NE(file.ErrorMessage().find(path), std::string::npos);
    EXPECT_NE(file.ErrorMessage().find(c.cause), std::string::npos) << Cp932ToUtf8(file.ErrorMessage());
    EXPECT_NE(file.ErrorMessage().find("以前のファイルは変更されていません。"), std::string::npos);
    std::string now;
    ASSERT_TRUE(ReadFile(path, now));
    EXPECT_TRUE(now == old);
  }
  // A folder that cannot take the file is the open failure of old.
  CExchangeFile file(0, exportItems_);
  EXPECT_EQ(file.ExportFile(Path("missing/x.d2p")), 0);
  EXPECT_EQ(file.ErrorMessage().find("ﾃﾞｰﾀのｴｸｽﾎﾟｰﾄができませんでした。　\n" + Path("missing/x.d2p") +
                                     "が開けません。\nフォルダが見つかりません"),
            0u)
      << Cp932ToUtf8(file.ErrorMessage());
}

TEST_F(ExchangeFileTest, ImportReadsSectionsAcceptsLfAndSkipsWhatItMustSkip) {
  const auto allow = std::vector<std::string>{"許容応力度", "24", "8", "8.5", "7.5", "0.39", "1.7",
                                              "2.5", "15", "x", "180", "x", "160"};
  // p2d: the first line is the version line even when it is a section name.
  ASSERT_EQ(Import("a.p2d", Join(std::vector<std::string>{"単位体積重量", "19", "24.5"} + allow, "\n")), 1);
  EXPECT_EQ(AllowStress.Ec, 25.0);  // line 7 times 10
  EXPECT_EQ(AllowStress.SigSaM[5], 180.0);
  EXPECT_EQ(AllowStress.SigSaLapM[0], 160.0);
  EXPECT_EQ(WingAllow.Value[WingSigmaSaWind], 180.0);
  EXPECT_NE(MatUnitWeight.Gamma[1], 19.0);  // its lines were skipped
  // A name with more after it or a ">" is no section; a deselected section is skipped.
  ASSERT_EQ(Import("b.pzd", Join({"単位体積重量2", "1", "2", ">単位体積重量", "3", "4", "剛域寸法",
                                  "9", "9", "9", "9", "9", "9", "9", "9", "単位体積重量", "19", "24.5"})),
            1);
  EXPECT_EQ(MatUnitWeight.Gamma[1], 19.0);
  EXPECT_EQ(MatUnitWeight.Gamma[3], 24.5);
  EXPECT_EQ(DimBox.DimRigid[0], 9.0);
  importItems_[6] = 0;
  DimBox.DimRigid[0] = 0.5;
  ASSERT_EQ(Import("c.pzd", Join({"剛域寸法", "単位体積重量", "20", "25"})), 1);
  EXPECT_EQ(DimBox.DimRigid[0], 0.5);
  EXPECT_EQ(MatUnitWeight.Gamma[1], 20.0);
  // The old layout reads the rebar section without the bar size of the automatic arrangement.
  RebarArrange.AutoDia = 22;
  const auto rebar = Repeat(26, "100") + std::vector<std::string>{"1", "150"};
  ASSERT_EQ(Import("d.pzd", Join(std::vector<std::string>{"鉄筋の配置"} + rebar + Repeat(1, "1") +
                                 Repeat(24, "70"))),
            1);
  EXPECT_EQ(RebarArrange.AutoDia, 22);
  EXPECT_EQ(RebarArrange.InputMethod, 1);
  ASSERT_EQ(Import("d.p2d", Join(std::vector<std::string>{"Ver 1", "鉄筋の配置"} + rebar +
                                 Repeat(1, "19") + Repeat(1, "0") + Repeat(24, "70"))),
            1);
  EXPECT_EQ(RebarArrange.AutoDia, 19);
  EXPECT_EQ(RebarArrange.InputMethod, 0);
}

TEST_F(ExchangeFileTest, MirroredImportExchangesSidesGroupsMembersAndEnds) {
  const std::vector<std::string> wings =
      std::vector<std::string>{"ｳｨﾝｸﾞ断面寸法", "短辺側"} + Repeat(13, "1") +
      std::vector<std::string>{"長辺側"} + Repeat(13, "2");
  std::vector<std::string> skew{"斜角付き荷重"};
  for (int g = 0; g < 4; ++g) skew = skew + std::vector<std::string>{"A"} + Repeat(4, std::to_string(g + 1));
  skew = skew + Repeat(1, "7");
  for (int g = 0; g < 4; ++g)
    for (int i = 0; i < 10; ++i) skew = skew + std::vector<std::string>{"B"} + Repeat(6, "0");
  for (int g = 0; g < 4; ++g) skew = skew + std::vector<std::string>{"C"} + Repeat(4, "0");
  skew = skew + std::vector<std::string>{"0", "0", "0", "5"};
  // Forces: member 0 with two points (moments 10 then 20), member 2 one point, ends of
  // member 0 in the MForce blocks 1 and 2.
  std::vector<std::string> forces{"本体断面力(1-1断面)", "FrameO", "member", "2", "p", "0.0", "10",
                                  "0", "0", "p", "1.5", "20", "0", "0", "member", "0", "member",
                                  "1", "p", "0.7", "30", "0", "0", "member", "0", "MForce"};
  for (int b = 0; b < 2; ++b)
    for (int m = 0; m < 4; ++m)
      for (int e = 0; e < 2; ++e) forces = forces + std::vector<std::string>{"h", std::to_string(m * 10 + e), "0", "0"};
  forces = forces + std::vector<std::string>{"SForce x", "MForceS x"};
  const std::string text = Join(wings + skew + forces);
  for (bool mirror : {false, true}) {
    ASSERT_EQ(Import("m.pzd", text, mirror), 1) << message_;
    // Without mirroring the long side (2) feeds the left wings 0 and 2.
    const double left = mirror ? 1.0 : 2.0, right = mirror ? 2.0 : 1.0;
    for (int w : {0, 2}) EXPECT_EQ(DimWing[w].Dim[WingH1], left) << mirror;
    for (int w : {1, 3}) EXPECT_EQ(DimWing[w].Dim[WingH1], right) << mirror;
    EXPECT_EQ(SkewLoad.PartA[0][0], mirror ? 2.0 : 1.0);
    EXPECT_EQ(SkewLoad.PartA[0][3], mirror ? 3.0 : 4.0);
    EXPECT_EQ(SkewLoad.Single, 7.0);
    EXPECT_EQ(SkewLoad.PartD[3], mirror ? -5.0 : 5.0);
    const ForceTable& f = ImportForce[0];
    EXPECT_EQ(f.Moment[0][0], mirror ? 20.0 : 10.0);
    EXPECT_EQ(f.Moment[0][1], mirror ? 10.0 : 20.0);
    EXPECT_EQ(ImportFrame.ImportPointPos[0][0][1], 1.5);  // positions stay in file order
    EXPECT_EQ(f.Moment[mirror ? 3 : 2][0], 30.0);
    EXPECT_EQ(ImportFrame.ImportPointPos[0][mirror ? 3 : 2][0], 0.7);
    // Member 0, end 0 of the file (value 0) and end 1 (value 1); member 2 (20, 21).
    EXPECT_EQ(ImportFrame.ImportMForce[0][0][0][0], mirror ? 1.0 : 0.0);
    EXPECT_EQ(ImportFrame.ImportMForce[3][0][1][0], mirror ? 0.0 : 1.0);
    EXPECT_EQ(ImportFrame.ImportMForce[0][0][0][mirror ? 3 : 2], 20.0);
    ClearImportForce(ImportForce[0]);
  }
}

// A refused file changes no record, and the message names the line.
// Imported values go through the ranges of their editors before anything is stored: a soil
// unit weight of -19 kN/m³ (the editor takes 0.01..30) or a shear-resistance angle of 90°
// (0..40) refuses the whole import, names the field and leaves every record as it was.
TEST_F(ExchangeFileTest, AnImportedValueNoEditorAcceptsRefusesTheImport) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string text;
  };
  const std::vector<std::string> allow{"許容応力度", "24", "8", "8.5", "7.5", "0.39", "1.7",
                                       "2.5", "15", "x", "180", "x", "160"};
  const Case cases[] = {
      {"soil unit weight -19", std::vector<std::string>{"単位体積重量", "-19", "24.5"} + allow,
       "［土(地下水位以上)］ 0.01～30.00の範囲で入力してください。"},
      {"RC unit weight 1e300", std::vector<std::string>{"単位体積重量", "19", "1e300"},
       "［鉄筋ｺﾝｸﾘｰﾄ］10.00～40.00の範囲で入力してください。"},
  };
  for (const Case& c : cases) {
    const MatUnitWeightRecord weight0 = MatUnitWeight;
    const AllowStressRecord allow0 = AllowStress;
    EXPECT_EQ(Import("range.pzd", Join(c.lines)), 0) << c.what;
    EXPECT_EQ(std::memcmp(&weight0, &MatUnitWeight, sizeof weight0), 0) << c.what;
    EXPECT_EQ(std::memcmp(&allow0, &AllowStress, sizeof allow0), 0) << c.what;
    EXPECT_NE(message_.find(c.text), std::string::npos) << c.what << ": " << message_;
    EXPECT_NE(message_.find(Path("range.pzd")), std::string::npos) << c.what;
  }
  // The same file with 19 imports.
  EXPECT_EQ(Import("range.pzd", Join(std::vector<std::string>{"単位体積重量", "19", "24.5"} + allow)), 1) << message_;
  EXPECT_EQ(MatUnitWeight.Gamma[1], 19.0);
}

TEST_F(ExchangeFileTest, ADamagedFileIsRefusedWholeWithItsLine) {
  const std::vector<std::string> box{"ﾎﾞｯｸｽ断面寸法", "0.5", "0.5", "0.5", "3", "2", "0", "0", "0", "0"};
  auto frame = [](const char* count) {
    return std::vector<std::string>{"本体断面力(1-1断面)", "FrameO", "member", count};
  };
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* line;  // "<n> 行目"
  };
  const Case cases[] = {
      {"section ends early", box + std::vector<std::string>{"ﾎﾞｯｸｽ断面寸法", "1", "2"}, "13 行目"},
      {"no side heading", box + std::vector<std::string>{"ｳｨﾝｸﾞ断面寸法", "左側"}, "12 行目"},
      {"the same side twice",
       box + std::vector<std::string>{"ｳｨﾝｸﾞ断面寸法", "短辺側"} + Repeat(13, "1") +
           std::vector<std::string>{"短辺側"} + Repeat(13, "1"),
       "26 行目"},
      {"too many points", box + frame("110"), "14 行目"},
      {"negative point count", box + frame("-1"), "14 行目"},
      {"no back-face heading", box + std::vector<std::string>{"ｳｨﾝｸﾞ配筋", "前面側"}, "12 行目"},
      {"a value that is no number", box + std::vector<std::string>{"単位体積重量", "1e999", "1"},
       "12 行目"},
      {"a cover out of range",
       box + std::vector<std::string>{"鉄筋の配置"} + Repeat(29, "1") + Repeat(1, "-5"), "41 行目"},
      // Text or nothing where a value stands is no 0: Ko "abc" (the 36th value of the box
      // conditions) would leave the box without lateral earth pressure.
      {"Ko is text",
       box + std::vector<std::string>{"その他条件(本体)"} + Repeat(35, "0") +
           std::vector<std::string>{"abc", "30", "0,150,150,150,150"},
       "47 行目"},
      {"an empty value line", box + std::vector<std::string>{"単位体積重量", "", "24.5"}, "12 行目"},
      {"a count that is text", box + std::vector<std::string>{"ｳｨﾝｸﾞに作用する活荷重", "T", "1", "30", "100", "100", "1.8"},
       "12 行目"},
  };
  for (const Case& c : cases) {
    const DimBoxRecord box0 = DimBox;
    const EarthPressureRecord earth0 = EarthPressure;
    ASSERT_EQ(Import("bad.pzd", Join(c.lines)), 0) << c.what;
    EXPECT_EQ(std::memcmp(&box0, &DimBox, sizeof box0), 0) << c.what;
    EXPECT_EQ(std::memcmp(&earth0, &EarthPressure, sizeof earth0), 0) << c.what;
    EXPECT_NE(message_.find(c.line), std::string::npos) << c.what << ": " << message_;
    EXPECT_NE(message_.find(Path("bad.pzd")), std::string::npos) << c.what;
  }
  // 109 points are within bounds: the whole file is read.
  std::vector<std::string> points;
  for (int q = 0; q < 109; ++q) points = points + std::vector<std::string>{"p", "0", "1", "0", "0"};
  const std::vector<std::string> empty{"member", "0"};
  const std::vector<std::string> noBlocks{"-", "-", "-"};  // no MForce, SForce, MForceS
  ASSERT_EQ(Import("good.pzd", Join(box + frame("109") + points + empty + empty + empty + noBlocks)), 1)
      << message_;
  EXPECT_EQ(DimBox.Dim[0], 0.5);
  EXPECT_EQ(ImportForce[0].Moment[0][108], 1.0);
}

// Every value of the file, one per line or comma-separated, is read whole: text, an empty
// line, "nan", a number followed by text ("12abc" would be a 12 m top slab, "1,5" a 1, "12.5"
// a D12 bar) refuse the whole file, naming the line, and no record changes.  Blanks around a
// value and a sign before it are read as the number they surround.
TEST_F(ExchangeFileTest, EveryValueIsReadWholeOrTheFileIsRefused) {
  // The box section with the top slab's line given (line 2).
  auto box = [](const std::string& top) {
    return std::vector<std::string>{"ﾎﾞｯｸｽ断面寸法", top, "0.5", "0.5", "3", "2", "0", "0", "0", "0"};
  };
  // The box conditions with the stirrup line given (line 39).
  auto stirrups = [](const std::string& line) {
    return std::vector<std::string>{"その他条件(本体)"} + Repeat(35, "0") + std::vector<std::string>{"0.5", "30", line};
  };
  // The wing conditions with the line of K, γ and φ given (line 17).
  auto soil = [](const std::string& line) {
    return std::vector<std::string>{"その他条件(ｳｨﾝｸﾞ)", "1", "1", "1", "0", "0", "0"} + Repeat(8, "0") +
           std::vector<std::string>{"20", line};
  };
  // The wing bars with no bar blocks and the short side's corner bars given (line 21).
  auto corner = [](const std::string& line) {
    return std::vector<std::string>{"ｳｨﾝｸﾞ配筋", "背面側"} + Repeat(8, "-") + std::vector<std::string>{"前面側"} +
           Repeat(8, "-") + std::vector<std::string>{"隅角部短辺側", line, "-"};
  };
  // The box corner bars with the first diameter given (line 3).
  auto cornerBars = [](const std::string& dia) {
    return std::vector<std::string>{"本体隅角部配筋", "外側引張", dia} + Repeat(95, "0") + std::vector<std::string>{"-"};
  };
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int line;  // the line named in the message
  };
  const Case cases[] = {
      {"a top slab of 12abc", box("12abc"), 2},
      {"a top slab of 1,5", box("1,5"), 2},
      {"a top slab of nan", box("nan"), 2},
      {"a top slab of inf", box("inf"), 2},
      {"a top slab in hexadecimal", box("0x1p0"), 2},
      {"a top slab of two numbers", box("0.5 0.6"), 2},
      {"a bar diameter of 12.5", cornerBars("12.5"), 3},
      {"a bar diameter of 13abc", cornerBars("13abc"), 3},
      {"a bar diameter beyond the int range", cornerBars("3e9"), 3},
      {"stirrups of abc", stirrups("abc"), 39},
      {"stirrups on an empty line", stirrups(""), 39},
      {"stirrups of nan", stirrups("nan,125,150,250,300"), 39},
      {"four stirrup values of five", stirrups("1,125,150,250"), 39},
      {"six stirrup values of five", stirrups("1,125,150,250,300,400"), 39},
      {"a stirrup spacing followed by text", stirrups("1,125mm,150,250,300"), 39},
      {"a stirrup range switch of 1.5", stirrups("1.5,125,150,250,300"), 39},
      {"an empty stirrup value", stirrups("1,,150,250,300"), 39},
      {"wing soil of abc", soil("abc"), 17},
      {"wing soil on an empty line", soil(""), 17},
      {"wing soil with two values", soil("0.5,18"), 17},
      {"wing soil of nan", soil("0.5,nan,30"), 17},
      {"wing soil with text after phi", soil("0.5,18,30deg"), 17},
      {"wing corner bars of abc", corner("abc"), 21},
      {"wing corner bars on an empty line", corner(""), 21},
      {"three wing corner bar values", corner("16,250,13"), 21},
      {"a wing corner bar of 16.5", corner("16.5,250,13,125"), 21},
  };
  for (const Case& c : cases) {
    const DimBoxRecord box0 = DimBox;
    const StirrupCondRecord stirrup0 = StirrupCond;
    const CndCRecord cnd0 = cndC;
    std::vector<WingCondRecord> wing0(std::begin(WingCond), std::end(WingCond));
    std::vector<WingCornerRebar> corner0(std::begin(WingCornerRebarUsed), std::end(WingCornerRebarUsed));
    const CheckSection cornerOut0 = CheckCornerOut[0];
    ASSERT_EQ(Import("damaged.pzd", Join(c.lines)), 0) << c.what;
    EXPECT_EQ(std::memcmp(&box0, &DimBox, sizeof box0), 0) << c.what;
    EXPECT_EQ(std::memcmp(&stirrup0, &StirrupCond, sizeof stirrup0), 0) << c.what;
    EXPECT_EQ(std::memcmp(&cnd0, &cndC, sizeof cnd0), 0) << c.what;
    EXPECT_EQ(std::memcmp(wing0.data(), WingCond, sizeof WingCond), 0) << c.what;
    EXPECT_EQ(std::memcmp(corner0.data(), WingCornerRebarUsed, sizeof WingCornerRebarUsed), 0) << c.what;
    EXPECT_EQ(std::memcmp(&cornerOut0, &CheckCornerOut[0], sizeof cornerOut0), 0) << c.what;
    EXPECT_NE(message_.find("\n" + std::to_string(c.line) + " 行目："), std::string::npos) << c.what << ": " << message_;
  }

  // Sound values, blanks and signs around them included, are read as the numbers they are.
  ASSERT_EQ(Import("sound.pzd", Join(box(" +0.45\t") + stirrups(" 1 , 125,150.5 ,250,+300") + soil("0.5, 18 ,30") +
                                     corner("16,250,13,125") + cornerBars("13"))),
            1)
      << message_;
  EXPECT_EQ(DimBox.Dim[0], 0.45);
  EXPECT_EQ(StirrupCond.StirrupRange, 1);
  EXPECT_EQ(StirrupCond.StirrupPitch[1], 150.5);
  EXPECT_EQ(StirrupCond.StirrupPitch[3], 300.0);
  EXPECT_EQ(WingCond[3].SoilGamma, 18.0);
  EXPECT_EQ(WingCond[0].SoilPhi, 30.0);
  EXPECT_EQ(WingCornerRebarUsed[1].CornerBarDia[1], 13);  // the short side feeds the right wings
  EXPECT_EQ(WingCornerRebarUsed[3].CornerBarPitch[1], 125);
  EXPECT_EQ(CheckCornerOut[0].BarDia[0], 13);
  // A whole number written with decimals is that whole number.
  ASSERT_EQ(Import("whole.pzd", Join(cornerBars("16.0"))), 1) << message_;
  EXPECT_EQ(CheckCornerOut[0].BarDia[0], 16);
}

// A heading is the section name whatever an editor put before the first line or after a name:
// a UTF-8 byte-order mark, blanks (half-width, full-width, a tab) after it.  Each such file
// imports as the clean one; formerly the marked or blank-ended heading was skipped in silence
// and its values left as they were.
TEST_F(ExchangeFileTest, AByteOrderMarkAndTrailingBlanksAreTheCleanHeading) {
  const std::vector<std::string> weights{"単位体積重量", "19", "24.5"};
  const std::vector<std::string> wingBars =
      std::vector<std::string>{"ｳｨﾝｸﾞ配筋", "背面側 "} + Repeat(8, "-") + std::vector<std::string>{"前面側\t"} +
      Repeat(8, "-") + std::vector<std::string>{"隅角部短辺側　", "16,250,13,125", "-"};
  struct Case {
    const char* what;
    std::string text;
  } const cases[] = {
      {"a byte-order mark", "\xEF\xBB\xBF" + Join(weights + wingBars)},
      {"a trailing blank", Join(std::vector<std::string>{"単位体積重量 ", "19", "24.5"} + wingBars)},
      {"trailing blanks and a tab", Join(std::vector<std::string>{"単位体積重量 \t ", "19", "24.5"} + wingBars)},
      {"a trailing full-width blank", Join(std::vector<std::string>{"単位体積重量　", "19", "24.5"} + wingBars)},
      {"a mark and a blank, LF ends", "\xEF\xBB\xBF" + Join(std::vector<std::string>{"単位体積重量 "} +
                                                             std::vector<std::string>{"19", "24.5"} + wingBars, "\n")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatUnitWeight.Gamma[1] = 18.0;
    MatUnitWeight.Gamma[3] = 24.0;
    WingCornerRebarUsed[1] = WingCornerRebar{};
    ASSERT_EQ(Import("marked.pzd", c.text), 1) << message_;
    EXPECT_EQ(MatUnitWeight.Gamma[1], 19.0);
    EXPECT_EQ(MatUnitWeight.Gamma[3], 24.5);
    EXPECT_EQ(WingCornerRebarUsed[1].CornerBarDia[0], 16);  // the short side feeds the right wings
    EXPECT_EQ(WingCornerRebarUsed[1].CornerBarPitch[1], 125);
  }
  // The new layout: the mark stands before the version line, the first heading follows it.
  MatUnitWeight.Gamma[1] = 18.0;
  ASSERT_EQ(Import("marked.p2d", "\xEF\xBB\xBF" + Join(std::vector<std::string>{"Ver 1", "単位体積重量 ", "19", "24.5"})), 1)
      << message_;
  EXPECT_EQ(MatUnitWeight.Gamma[1], 19.0);
}

// A file in which no line is a heading the import knows is refused, saying why, and changes
// nothing: formerly it reported "終了しました" with nothing imported.  The message tells a file
// saved as UTF-8 and one with CR-only line ends from others; a file whose known sections are
// all unchosen is refused too.
TEST_F(ExchangeFileTest, AFileWithoutAKnownSectionIsRefusedSayingSo) {
  const std::string cp932 = Join({"単位体積重量", "19", "24.5"});
  const std::string noSection = "に取り込めるﾃﾞｰﾀの見出しがありません。\n";
  struct Case {
    const char* what;
    std::string text;
    std::string why;
  } const cases[] = {
      {"converted to UTF-8", Cp932ToUtf8(cp932), "文字コードが UTF-8 のファイルです。シフトJIS で保存したファイルを指定してください。"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + Cp932ToUtf8(cp932),
       "文字コードが UTF-8 のファイルです。シフトJIS で保存したファイルを指定してください。"},
      {"CR-only line ends", Join({"単位体積重量", "19", "24.5"}, "\r"),
       "行末が CR だけのファイルです。行末を CR LF か LF にしてください。"},
      {"another file", Join({"[section]", "value=1"}), "Pranto からｴｸｽﾎﾟｰﾄしたﾌｧｲﾙを指定してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatUnitWeight.Gamma[1] = 18.0;
    const MatUnitWeightRecord weight0 = MatUnitWeight;
    EXPECT_EQ(Import("none.pzd", c.text), 0);
    EXPECT_EQ(std::memcmp(&weight0, &MatUnitWeight, sizeof weight0), 0);
    EXPECT_EQ(message_, "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄができませんでした。　\n" + Path("none.pzd") + noSection + c.why)
        << Cp932ToUtf8(message_);
  }
  // Known sections, none of them chosen.
  std::fill(std::begin(importItems_), std::end(importItems_), 0);
  importItems_[6] = 1;
  EXPECT_EQ(Import("unchosen.pzd", cp932), 0);
  EXPECT_EQ(MatUnitWeight.Gamma[1], 18.0);
  EXPECT_EQ(message_, "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄができませんでした。　\n" + Path("unchosen.pzd") + "に選択した取り込みﾃﾞｰﾀがありません。")
      << Cp932ToUtf8(message_);
  // The same file with its section chosen imports.
  importItems_[8] = 1;
  EXPECT_EQ(Import("unchosen.pzd", cp932), 1) << message_;
  EXPECT_EQ(MatUnitWeight.Gamma[1], 19.0);
}

// A line no section reads that is a heading (a misspelt section name, a sub-heading that is
// none of its section's, a section name where the version line stands) is skipped with the
// data under it, and the import names it: formerly it said only "終了しました".  Blank lines,
// the "<" lines, values and lines of signs are no headings; a value that no skipped heading
// stands over is named apart.  The lines of a section not chosen are its own and stay
// unnamed, also when it is damaged; a misspelt heading after one is still named.
TEST_F(ExchangeFileTest, AnImportThatSkipsAHeadingNamesIt) {
  const std::string head = "次の行は取り込めるﾃﾞｰﾀの見出しでないため、その下のﾃﾞｰﾀとともに読み飛ばしました。";
  const std::string strays = "次の行はどの見出しのﾃﾞｰﾀでもないため、読み飛ばしました。";
  const std::vector<std::string> weights{"単位体積重量", "19", "24.5"};
  const std::vector<std::string> rigid = std::vector<std::string>{"剛域寸法"} + Repeat(8, "0.25");
  std::vector<std::string> many;
  for (int k = 0; k < 12; ++k) many = many + std::vector<std::string>{"剛域寸法" + std::to_string(k), "1"};
  struct Case {
    const char* what;
    const char* name;
    std::vector<std::string> lines;
    bool rigidChosen;
    std::string notice;  // empty: nothing named
  } const cases[] = {
      {"a misspelt heading after a section", "a.pzd",
       weights + std::vector<std::string>{"剛域寸法(m)"} + Repeat(8, "0.25"), true, head + "\n4 行目：剛域寸法(m)"},
      {"a section name on the version line", "b.p2d", weights + weights, true, head + "\n1 行目：単位体積重量"},
      {"a misspelt sub-heading", "c.pzd",
       weights + std::vector<std::string>{"本体隅角部配筋", "外側引張り"} + Repeat(96, "13") +
           std::vector<std::string>{"<"},
       true, head + "\n5 行目：外側引張り"},
      {"a force table's misspelt keywords", "d.pzd",
       weights + std::vector<std::string>{"本体断面力(1-1断面)", "FrameO", "m", "0", "m", "0", "m", "0", "m", "0",
                                          "Mforce", "SForce x", "-"},
       true, head + "\n14 行目：Mforce\n15 行目：SForce x"},
      {"a misspelt heading after a section not chosen", "e.pzd",
       rigid + std::vector<std::string>{"単位体積重量(kN)", "18", "24"} + weights, false, head + "\n10 行目：単位体積重量(kN)"},
      {"a damaged section not chosen", "f.pzd",
       std::vector<std::string>{"剛域寸法", "0.25", "abc", "m"} + weights, false, ""},
      {"blank, closing and sign lines", "g.pzd",
       std::vector<std::string>{"", "  ", "<", "-", "----"} + weights + std::vector<std::string>{"<", ""}, true, ""},
      {"values before the first section", "g2.pzd",
       std::vector<std::string>{"", "<", "1.5", "1,2"} + weights + std::vector<std::string>{"<", ""}, true,
       strays + "\n3 行目：1.5\n4 行目：1,2"},
      {"a misspelt heading, then a value after a section", "g3.pzd",
       std::vector<std::string>{"剛域寸法(m)", "0.25"} + weights + std::vector<std::string>{"0.5"}, true,
       head + "\n1 行目：剛域寸法(m)\n\n" + strays + "\n6 行目：0.5"},
      {"twelve misspelt headings", "h.pzd", weights + many, true,
       head + "\n4 行目：剛域寸法0\n6 行目：剛域寸法1\n8 行目：剛域寸法2\n10 行目：剛域寸法3\n12 行目：剛域寸法4"
       "\n14 行目：剛域寸法5\n16 行目：剛域寸法6\n18 行目：剛域寸法7\n20 行目：剛域寸法8\n22 行目：剛域寸法9\nほか 2 行"},
      {"a long heading with a control character", "i.pzd",
       weights + std::vector<std::string>{"見出し\x01" + std::string(70, 'x')}, true,
       head + "\n4 行目：見出し<0x01>" + std::string(53, 'x') + "…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    importItems_[6] = c.rigidChosen ? 1 : 0;
    MatUnitWeight.Gamma[1] = 17.0;
    CExchangeFile file(0, importItems_);
    ASSERT_TRUE(WriteFile(Path(c.name), Join(c.lines)));
    ASSERT_EQ(file.ImportFile(Path(c.name)), 1) << file.ErrorMessage();
    EXPECT_EQ(MatUnitWeight.Gamma[1], 19.0);  // the file's last unit weights
    EXPECT_EQ(file.Notice(), c.notice) << Cp932ToUtf8(file.Notice());
  }
}

// A file whose last line has no line end may be cut short ("24" of "24.5", "剛域" of a
// heading, a comma line missing its last digit): it is refused before anything is read, the
// message naming that line.  A whole last line without its line end cannot be told from a
// cut one and is refused too; a last line that no cut can change (a "<" line, a blank one)
// and one that ends with the CR of a CR LF are read.
TEST_F(ExchangeFileTest, AFileWhoseLastLineHasNoLineEndIsRefused) {
  struct Case {
    const char* what;
    std::string text;
    const char* refusal;  // nullptr: imported
  } const cases[] = {
      {"a cut value", "単位体積重量\r\n19\r\n24", "\n3 行目：最後の行「24」に行末がありません。"},
      {"a whole value", "単位体積重量\n19\n24.5", "\n3 行目：最後の行「24.5」に行末がありません。"},
      {"a cut heading between sections", "単位体積重量\r\n19\r\n24.5\r\n剛域", "\n4 行目：最後の行「剛域」に行末がありません。"},
      {"a cut comma line",
       Join(std::vector<std::string>{"その他条件(本体)"} + Repeat(35, "0") + std::vector<std::string>{"0.5", "30"}) +
           "0,150,150,150,15",
       "\n39 行目：最後の行「0,150,150,150,15」に行末がありません。"},
      {"a closing line", "単位体積重量\r\n19\r\n24.5\r\n<", nullptr},
      {"a blank line", "単位体積重量\r\n19\r\n24.5\r\n  ", nullptr},
      {"the CR of a CR LF", "単位体積重量\r\n19\r\n24.5\r", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatUnitWeight.Gamma[1] = 17.0;
    MatUnitWeight.Gamma[3] = 23.0;
    const int result = Import("cut.pzd", c.text);
    if (!c.refusal) {
      ASSERT_EQ(result, 1) << message_;
      EXPECT_EQ(MatUnitWeight.Gamma[1], 19.0);
      EXPECT_EQ(MatUnitWeight.Gamma[3], 24.5);
      continue;
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(MatUnitWeight.Gamma[1], 17.0);
    EXPECT_EQ(MatUnitWeight.Gamma[3], 23.0);
    EXPECT_EQ(message_, "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄができませんでした。　\n" + Path("cut.pzd") + c.refusal +
                            "ファイルが途中で切れているおそれがあります。")
        << Cp932ToUtf8(message_);
  }
}

// A line of 1023 bytes or more, line feed counted, is read in pieces of 1023 bytes, each a line
// of its own; a CR before the line feed is no part of the line.  Where a section reads a line,
// such a line is refused naming it: read in pieces, "224" was read as 2 and 24 and every value
// after it one line late.  Outside a section the pieces are read as lines: a section name in a
// later piece starts the section, and the long line is named once.
TEST_F(ExchangeFileTest, LongLinesAreReadInPiecesOf1023Bytes) {
  const std::string tooLong = "\n2 行目：行が長すぎます。1 行は行末を除いて 1022 バイトまでです。";
  struct Case {
    const char* what;
    std::string text;
    double gamma1, gamma3;  // when imported
    std::string message;    // the refusal after the path, or the notice
  } const cases[] = {
      {"1022 bytes and LF: one line", "単位体積重量\n" + std::string(1020, ' ') + "19\n24.5\n", 19.0, 24.5, ""},
      {"1022 bytes and CR LF: one line", "単位体積重量\r\n" + std::string(1020, ' ') + "19\r\n24.5\r\n", 19.0, 24.5, ""},
      {"1025 bytes and LF: refused", "単位体積重量\n" + std::string(1022, ' ') + "224\n24.5\n", 0, 0, tooLong},
      {"1023 bytes and LF: refused", "単位体積重量\n" + std::string(1021, ' ') + "19\n24.5\n", 0, 0, tooLong},
      {"1023 bytes and CR LF: refused", "単位体積重量\r\n" + std::string(1021, ' ') + "19\r\n24.5\r\n", 0, 0, tooLong},
      {"a section name in the second piece", std::string(1023, 'x') + "単位体積重量\r\n19\r\n24.5\r\n", 19.0, 24.5,
       "次の行は取り込めるﾃﾞｰﾀの見出しでないため、その下のﾃﾞｰﾀとともに読み飛ばしました。\n1 行目：" +
           std::string(60, 'x') + "…"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatUnitWeight.Gamma[1] = 17.0;
    MatUnitWeight.Gamma[3] = 23.0;
    EXPECT_TRUE(WriteFile(Path("long.pzd"), c.text));
    CExchangeFile file(0, importItems_);
    const int result = file.ImportFile(Path("long.pzd"));
    if (c.gamma1 == 0) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(file.ErrorMessage(), "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄができませんでした。　\n" + Path("long.pzd") + c.message)
          << Cp932ToUtf8(file.ErrorMessage());
      EXPECT_EQ(MatUnitWeight.Gamma[1], 17.0);
      continue;
    }
    EXPECT_EQ(result, 1) << Cp932ToUtf8(file.ErrorMessage());
    if (result != 1) continue;
    EXPECT_EQ(MatUnitWeight.Gamma[1], c.gamma1);
    EXPECT_EQ(MatUnitWeight.Gamma[3], c.gamma3);
    EXPECT_EQ(file.Notice(), c.message) << Cp932ToUtf8(file.Notice());
  }
}

// Every message names the file's own line, however long the lines before it: a long line is
// read in pieces but counted once, and named once.  A value under no heading is named; a file
// ending in the DOS end-of-file mark (Ctrl-Z) after its last line end imports clean; a mark
// elsewhere is a character of its line, shown as its code as every character that does not
// print in a quoted line is.
TEST_F(ExchangeFileTest, MessagesNameTheFilesOwnLine) {
  const std::string head = "次の行は取り込めるﾃﾞｰﾀの見出しでないため、その下のﾃﾞｰﾀとともに読み飛ばしました。";
  const std::string strays = "次の行はどの見出しのﾃﾞｰﾀでもないため、読み飛ばしました。";
  const std::string cut = "に行末がありません。ファイルが途中で切れているおそれがあります。";
  const std::vector<std::string> weights{"単位体積重量", "19", "24.5"};
  // Line 11 is 20,000 bytes long; lines 16 to 23 are the second rigid-zone section's values.
  const std::string note = "注記" + std::string(19996, 'x');
  auto rigid = [](const std::string& last) {
    return std::vector<std::string>{"剛域寸法"} + Repeat(7, "0.25") + std::vector<std::string>{last};
  };
  const std::vector<std::string> before = rigid("0.25") + std::vector<std::string>{"<", note} + weights;
  struct Case {
    const char* what;
    std::string text;
    bool imported;
    std::string message;  // the notice when imported, else the refusal after the path
  } const cases[] = {
      {"a bad value after a 20,000-byte line", Join(before + rigid("0.2S")), false,
       "\n23 行目：数値として読めない値です。"},
      {"a 20,000-byte heading", Join(before + rigid("0.25")), true,
       head + "\n11 行目：注記" + std::string(56, 'x') + "…"},
      {"a value between two sections", Join(weights + std::vector<std::string>{"0.5"} + rigid("0.25")), true,
       strays + "\n4 行目：0.5"},
      {"CR LF and the end-of-file mark", Join(weights) + "\x1A", true, ""},
      {"LF and two end-of-file marks", Join(weights, "\n") + "\x1A\x1A", true, ""},
      {"the mark on a line of its own", Join(weights + std::vector<std::string>{"\x1A"} + rigid("0.25")), true,
       strays + "\n4 行目：<0x1A>"},
      {"the mark inside the last line", "単位体積重量\r\n19\r\n24\x1A.5", false, "\n3 行目：最後の行「24<0x1A>.5」" + cut},
      {"a value and the mark without a line end", "単位体積重量\r\n19\r\n24.5\x1A", false,
       "\n3 行目：最後の行「24.5」" + cut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatUnitWeight.Gamma[1] = 17.0;
    MatUnitWeight.Gamma[3] = 23.0;
    ASSERT_TRUE(WriteFile(Path("lines.pzd"), c.text));
    CExchangeFile file(0, importItems_);
    const int result = file.ImportFile(Path("lines.pzd"));
    if (!c.imported) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(MatUnitWeight.Gamma[1], 17.0);
      EXPECT_EQ(file.ErrorMessage(), "ﾃﾞｰﾀのｲﾝﾎﾟｰﾄができませんでした。　\n" + Path("lines.pzd") + c.message)
          << Cp932ToUtf8(file.ErrorMessage());
      continue;
    }
    EXPECT_EQ(result, 1) << Cp932ToUtf8(file.ErrorMessage());
    if (result != 1) continue;
    EXPECT_EQ(MatUnitWeight.Gamma[1], 19.0);
    EXPECT_EQ(MatUnitWeight.Gamma[3], 24.5);
    EXPECT_EQ(file.Notice(), c.message) << Cp932ToUtf8(file.Notice());
  }
}

TEST_F(ExchangeFileTest, MissingOrEmptyFilesAreNotImported) {
  CExchangeFile file(0, importItems_);
  EXPECT_EQ(file.ImportFile(Path("none.p2d")), 0);
  EXPECT_NE(file.ErrorMessage().find("が開けません。"), std::string::npos);
  // A pipe is refused at once instead of waiting for a writer.
  ASSERT_EQ(::mkfifo(ToFsPath(Path("pipe.p2d")).c_str(), 0600), 0);
  EXPECT_EQ(file.ImportFile(Path("pipe.p2d")), 0);
  EXPECT_NE(file.ErrorMessage().find("が開けません。"), std::string::npos);
  EXPECT_EQ(Import("empty.pzd", ""), 0);
  EXPECT_EQ(Import("only-version.p2d", "Ver 1\r\n"), 0);
}

}  // namespace
}  // namespace vek::test
