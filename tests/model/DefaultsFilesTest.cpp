/*
 * Tests the readers and writers of the standards defaults file and the rebar defaults file. The
 * checks cover exact line formats, round trips that keep integers and round reals to their printed
 * precision, and what fills in when a file ends early or only the older rebar layout exists. They
 * also cover damage reports that name the file and line while leaving the tables byte for byte as
 * they were, failed writes that keep the old file, and in-memory readers that match the file
 * readers. The fixture holds a temporary folder and a heap-held StandardDefaults whose Tables the
 * tests zero, fill, write, read back and compare with memcmp. The last test holds the shipped
 * resource files to the writers' output for the built-in tables.
 */
#include "model/DefaultsFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/ResetInput.h"
#include "model/TestFolder.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/WriteFaults.h"

using namespace vek;

namespace {

// Each kept line gets CR LF, so Joined(l, l.size()) equals what the writers put on disk, a smaller
// count gives a file cut short after line `count`, and a count of 0 gives an empty string.
std::string Joined(const std::vector<std::string>& lines, size_t count) {
  std::string text;
  for (size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
  return text;
}

// One damaged variant of a good file: line `line` replaced by `text` (none when -1), then only
// the first `keep` lines kept.
struct DamageCase {
  // Label passed to SCOPED_TRACE so a failing case names itself.
  const char* what;
  // Zero-based index into the good lines; -1 leaves every line as it is.
  int line;
  const char* text;
  // When keep is not above line, the replaced line is cut away too and the case counts as a file
  // cut short.
  size_t keep;
};

class DefaultsFilesTest : public ::testing::Test {
 protected:
  // Every test starts from reset global input and all-zero tables, so a value found after a read
  // came from the file or the reader, not from an earlier test.
  void SetUp() override {
    ResetAllInput(2);
    ASSERT_FALSE(folder.path().empty());
    std::memset(t, 0, sizeof *t);
  }
  // Resets again so global input changed here cannot reach tests in other files.
  void TearDown() override { ResetAllInput(2); }

  // Standard 0 of t set to values that differ field by field.
  void SetStandard0() {
    // Most fields get a value other than 0, so a writer that swaps or drops a field changes the
    // expected lines; standards 1 to 4 keep the zeros from SetUp.
    CndCRecord& c = t->CndC[0];
    c.BendPosType = 1; c.AxialMode = 2; c.FullCompressionBars = 1; c.RatioMode = 0;
    c.ShearMethod = 2; c.swShearPos[0] = 1; c.swShearPos[2] = 1; c.IncreaseMethod = 3;
    c.MinRebarCompBars = 1; c.TensionOuterBars = 1;
    c.BendHaunch = 1; c.ShearDepth2 = 1;
    const int fuku[6] = {0, 1, 0, 1, 1, 0};
    std::memcpy(c.swFukuTekkin, fuku, sizeof fuku);
    OptDRecord& o = t->OptD[0];
    o.WheelLevel = 1; o.TLoadKind = 6; o.AxleDist = 1; o.RearReduction = 1;
    o.SlabReactionPct = 87.5; o.InnerWidthRule = 1;
    o.SlabSelfWeight = 1; o.VertEarthWidth = 1; o.BuoyancyWidth = 1; o.OffAxisAsNodal = 1;
    // With "%5.3lf" this prints as 0.333, which is also the value the round trip reads back.
    o.CornerRatioMode = 2; o.AnchorMethod = 2; o.CornerRatio = 1.0 / 3.0;
    o.SlabReactionWidth = 1; o.UniformCoverDepth = 4.0; o.NoImpactCoverDepth = 3.5;
    o.BendAllCases = 1; o.ShearAllCases = 1;
    StirrupCondRecord& st = t->Stirrup[0];
    st.StirrupCalc = 1; st.StirrupRange = 1;
    // These four reals are written as "%10.1lf" after the calc flag on the first stirrup line.
    const double pitch[4] = {125.0, 150.0, 250.0, 300.0};
    std::memcpy(st.StirrupPitch, pitch, sizeof pitch);
  }

  // Reads the standards file from the fixture folder into t without asking for a damage report.
  int Read() { return ReadDefaultsFile(*t, folder.path()); }

  // Every case must be reported as damaged, at the line replaced (numbered from 1) or, for a
  // file cut short, at the first line it lacks, and leave the tables exactly as they were.
  void ExpectAllDamaged(const std::vector<std::string>& good, const std::vector<DamageCase>& cases,
                        const char* name, bool rebar) {
    for (const DamageCase& c : cases) {
      SCOPED_TRACE(c.what);
      std::vector<std::string> lines = good;
      if (c.line >= 0) lines[c.line] = c.text;
      ASSERT_TRUE(WriteFile(folder.file(name), Joined(lines, c.keep)));
      // Copy of the whole tables record taken before the read; the memcmp below proves a damaged
      // file changes no byte.
      const StandardDefaultTablesRecord before = *t;
      DefaultsFileDamage damage;
      EXPECT_EQ(rebar ? ReadRebarDefaultsFile(*t, folder.path(), &damage) : ReadDefaultsFile(*t, folder.path(), &damage),
                DefaultsFileDamaged);
      EXPECT_EQ(0, std::memcmp(&before, t, sizeof before));
      const bool replaced = c.line >= 0 && static_cast<size_t>(c.line) < c.keep;
      EXPECT_EQ(damage, (DefaultsFileDamage{name, replaced ? c.line + 1 : static_cast<int>(c.keep) + 1, !replaced}));
    }
  }
  // Writes the standards file under its fixed name in the fixture folder.
  void Write(const std::string& text) {
    ASSERT_TRUE(WriteFile(folder.file(kDefaultsFileName), text));
  }

  test::TestFolder folder;
  // t points into d for the whole test; a test that needs an untouched copy takes *t by value.
  std::unique_ptr<StandardDefaults> d = std::make_unique<StandardDefaults>();
  StandardDefaultTablesRecord* t = &d->Tables;
};

// Lines of the standards file, written by hand from its format: "%5d" integers, "%5.1lf",
// "%5.3lf" and "%10.1lf" reals, one blank after every value but the last.
TEST_F(DefaultsFilesTest, WriterLineFormats) {
  SetStandard0();
  // The writer returns 1 on success; its bytes are compared with the lines further down.
  ASSERT_EQ(WriteDefaultsFile(*t, folder.path()), 1);
  const std::vector<std::string> l = DefaultsFileLines(*t);
  ASSERT_EQ(l.size(), 67u);  // 5 x 8 + 5 x 2 + 5 + (1 + 5) + (1 + 5)
  EXPECT_EQ(l[0], "カルバート工指針(H11年度)");
  EXPECT_EQ(l[1], "照査位置");
  EXPECT_EQ(l[2], "    1     2     1     0     2     1     0     1     0     3     1     0     1");
  EXPECT_EQ(l[3], "オプション");
  EXPECT_EQ(l[4], "活荷重");
  EXPECT_EQ(l[5], "    1     6     0     1     0     1     0     0  87.5     1     0");
  EXPECT_EQ(l[6], "その他");
  EXPECT_EQ(l[7], "    1     0     1     1     0     1     2     0     2 0.333");
  EXPECT_EQ(l[8], "標準設計");
  EXPECT_EQ(l[16], "NEXCO");
  EXPECT_EQ(l[24], "ユーザー設定");
  EXPECT_EQ(l[32], "カルバート工指針(H21年度)");
  // Only standard 0 was set, so the value line of a later standard prints every field as 0.
  EXPECT_EQ(l[34], "    0     0     0     0     0     0     0     0     0     0     0     0     0");
  EXPECT_EQ(l[40], "    1      125.0      150.0      250.0      300.0");
  EXPECT_EQ(l[41], "    1        4.0        3.5");
  EXPECT_EQ(l[42], "    0        0.0        0.0        0.0        0.0");
  EXPECT_EQ(l[50], "    1     0     1");
  EXPECT_EQ(l[55], "[cndC.swFukuTekkin]");
  EXPECT_EQ(l[56], "    0     1     0     1     1     0");
  EXPECT_EQ(l[61], "[optD_Ver7.5]");
  EXPECT_EQ(l[62], "    1     1     0     1");
  std::string bytes;
  ASSERT_TRUE(ReadFile(folder.file(kDefaultsFileName), bytes));
  // The file equals the joined lines, so every line, the last one included, ends in CR LF.
  EXPECT_EQ(bytes, Joined(l, l.size()));  // CR LF after every line
}

TEST_F(DefaultsFilesTest, RoundTripKeepsIntegersAndRoundsReals) {
  InitStandardDefaults(*d);
  SetStandard0();
  // "%5.1lf" turns 66.66 into 66.7, the value expected after the read.
  t->OptD[4].SlabReactionPct = 66.66;   // "%5.1lf"
  // "%10.1lf" turns 212.34 into 212.3.
  t->Stirrup[3].StirrupPitch[2] = 212.34;  // "%10.1lf"
  // A value of 7 shows that this field goes through the file like the others.
  t->OptD[2].ReservedOpt1 = 7;
  const StandardDefaultTablesRecord written = *t;
  ASSERT_EQ(WriteDefaultsFile(*t, folder.path()), 1);
  // Zeroing before the read means every compared field must come from the file.
  std::memset(t, 0, sizeof *t);
  ASSERT_EQ(Read(), DefaultsFileRead);
  for (int s = 0; s < kDesignStandardCount; ++s) {
    SCOPED_TRACE(s);
    const CndCRecord& a = written.CndC[s];
    const CndCRecord& b = t->CndC[s];
    EXPECT_EQ(a.BendPosType, b.BendPosType);
    EXPECT_EQ(a.IncreaseMethod, b.IncreaseMethod);
    EXPECT_EQ(a.TensionOuterBars, b.TensionOuterBars);
    EXPECT_EQ(0, std::memcmp(a.swShearPos, b.swShearPos, sizeof a.swShearPos));
    EXPECT_EQ(0, std::memcmp(a.swFukuTekkin, b.swFukuTekkin, sizeof a.swFukuTekkin));
    EXPECT_EQ(a.BendHaunch, b.BendHaunch);
    EXPECT_EQ(a.ShearHaunch, b.ShearHaunch);
    EXPECT_EQ(a.ShearDepth2, b.ShearDepth2);
    const OptDRecord& p = written.OptD[s];
    const OptDRecord& q = t->OptD[s];
    EXPECT_EQ(p.TLoadKind, q.TLoadKind);
    EXPECT_EQ(p.ReservedOpt1, q.ReservedOpt1);
    EXPECT_EQ(p.AnchorMethod, q.AnchorMethod);
    EXPECT_EQ(p.SlabReactionWidth, q.SlabReactionWidth);
    EXPECT_EQ(p.ShearAllCases, q.ShearAllCases);
    EXPECT_EQ(written.Stirrup[s].StirrupRange, t->Stirrup[s].StirrupRange);
  }
  EXPECT_DOUBLE_EQ(t->OptD[4].SlabReactionPct, 66.7);
  EXPECT_DOUBLE_EQ(t->Stirrup[3].StirrupPitch[2], 212.3);
  EXPECT_DOUBLE_EQ(t->OptD[0].CornerRatio, 0.333);
  EXPECT_DOUBLE_EQ(t->OptD[0].NoImpactCoverDepth, 3.5);
}

TEST_F(DefaultsFilesTest, FileEndingAfterFirstBlockGetsBuiltInSpacings) {
  SetStandard0();
  const std::vector<std::string> l = DefaultsFileLines(*t);
  // The lines were taken before this zeroing, so a nonzero value after the read was put there by
  // the reader.
  std::memset(t, 0, sizeof *t);
  // 40 lines are exactly the five 8-line blocks, so the stirrup, cover-depth and bracketed blocks
  // are all absent.
  Write(Joined(l, 40));
  ASSERT_EQ(Read(), DefaultsFileRead);
  // Per standard, the SlabReactionWidth the reader supplies when its block is missing; the tables
  // were zero, so these values come from the reader.
  const int width[5] = {1, 0, 1, 1, 0};
  for (int s = 0; s < kDesignStandardCount; ++s) {
    EXPECT_EQ(t->Stirrup[s].StirrupPitch[0], 125.0);
    EXPECT_EQ(t->Stirrup[s].StirrupPitch[1], 150.0);
    EXPECT_EQ(t->Stirrup[s].StirrupPitch[2], 250.0);
    EXPECT_EQ(t->Stirrup[s].StirrupPitch[3], 300.0);
    EXPECT_EQ(t->OptD[s].UniformCoverDepth, 4.0);
    EXPECT_EQ(t->OptD[s].NoImpactCoverDepth, 4.0);
    EXPECT_EQ(t->OptD[s].SlabReactionWidth, width[s]);
  }
  EXPECT_EQ(t->CndC[0].IncreaseMethod, 3);  // block A was read
  EXPECT_EQ(t->CndC[0].swFukuTekkin[1], 0);  // block D absent: unchanged
}

TEST_F(DefaultsFilesTest, BracketedBlocksMissingKeepPreviousValues) {
  SetStandard0();
  const std::vector<std::string> l = DefaultsFileLines(*t);
  t->CndC[0].swFukuTekkin[0] = 1;  // held before reading
  t->OptD[3].UpliftArbDead = 1;
  // The file stops before l[55], the first bracketed header, so neither bracketed block is read.
  Write(Joined(l, 55));
  ASSERT_EQ(Read(), DefaultsFileRead);
  EXPECT_EQ(t->CndC[0].swFukuTekkin[0], 1);
  EXPECT_EQ(t->OptD[3].UpliftArbDead, 1);
}

// Damaged files leave the tables exactly as they were.
TEST_F(DefaultsFilesTest, DamagedFileLeavesTablesUntouched) {
  SetStandard0();
  // Besides the cut, each case breaks one line: a token that is not a number, too few values, a
  // T-load kind out of range, nan, a negative pitch, or a fraction for a switch; keep 67 keeps the
  // whole file, so only the replaced line is at fault.
  ExpectAllDamaged(DefaultsFileLines(*t), {
      {"truncated in the first block", -1, "", 20},
      {"non-number", 2, "    1     x     1     0     2     1     0     1     0     3     1     0     1", 67},
      {"too few numbers", 5, "    1     6", 67},
      {"T-load kind out of range", 5, "    1     9     0     1     0     1     0     0  87.5     1     0", 67},
      {"not a number", 41, "    1      nan        3.5", 67},
      {"negative spacing", 40, "    1     -125.0      150.0      250.0      300.0", 67},
      {"fraction for a switch", 62, "  0.5     1     0     1", 67},
  }, kDefaultsFileName, false);
}

TEST_F(DefaultsFilesTest, MissingFileAndUnwritableFolder) {
  EXPECT_EQ(Read(), DefaultsFileMissing);
  EXPECT_EQ(ReadRebarDefaultsFile(*t, folder.path()), DefaultsFileMissing);
  // The path names a folder that was never made, so both writers must fail and return 0.
  EXPECT_EQ(WriteDefaultsFile(*t, folder.file("absent/")), 0);
  EXPECT_EQ(WriteRebarDefaultsFile(*t, folder.file("absent/")), 0);
}

// A folder under a defaults file's name is no missing file: it is damage the start tells of,
// at no line, and the older rebar layout is not read in its place.
TEST_F(DefaultsFilesTest, AFolderUnderTheFilesNameIsDamage) {
  ASSERT_TRUE(MakeFolder(folder.file(kDefaultsFileName)));
  ASSERT_TRUE(MakeFolder(folder.file(kRebarDefaultsFileName)));
  // An older-layout rebar file exists, yet the rebar reader must still report the folder as damage
  // rather than read this file.
  ASSERT_TRUE(WriteFile(folder.file(kOldRebarDefaultsFileName), "name\r\n"));
  DefaultsFileDamage damage;
  EXPECT_EQ(ReadDefaultsFile(*t, folder.path(), &damage), DefaultsFileDamaged);
  EXPECT_EQ(damage, (DefaultsFileDamage{kDefaultsFileName, 0, false}));
  EXPECT_EQ(ReadRebarDefaultsFile(*t, folder.path(), &damage), DefaultsFileDamaged);
  EXPECT_EQ(damage, (DefaultsFileDamage{kRebarDefaultsFileName, 0, false}));
}

// A defaults file that cannot be written (a full disk, a read-only folder, a write stopping
// midway) stays byte for byte and the cause comes back for the dialog's message.
TEST_F(DefaultsFilesTest, AFailedWriteKeepsTheFileAndNamesTheCause) {
  InitStandardDefaults(*d);
  InitStandardTables(*d);
  // Writing good files first gives each failure case old bytes that must survive.
  ASSERT_EQ(WriteDefaultsFile(*t, folder.path()), 1);
  ASSERT_EQ(WriteRebarDefaultsFile(*t, folder.path()), 1);
  std::string oldDefaults, oldRebar;
  ASSERT_TRUE(ReadFile(folder.file(kDefaultsFileName), oldDefaults));
  ASSERT_TRUE(ReadFile(folder.file(kRebarDefaultsFileName), oldRebar));
  // The tables change after the first write, so a write that wrongly succeeded would change the
  // bytes on disk.
  SetStandard0();
  t->Rebar[0].AutoPitch = 300.0;
  for (test::WriteFailureCase& c : test::WriteFailureCases(1000)) {
    SCOPED_TRACE(c.what);
    std::string reason, rebarReason;
    {
      // Each writer gets its own scope, so the fault hooks are removed before the next call.
      test::ScopedWriteHooks fault(c.hooks);
      EXPECT_EQ(WriteDefaultsFile(*t, folder.path(), &reason), 0);
    }
    {
      test::ScopedWriteHooks fault(c.hooks);
      EXPECT_EQ(WriteRebarDefaultsFile(*t, folder.path(), &rebarReason), 0);
    }
    // The reason is converted from CP932 only to make the failure message readable.
    EXPECT_NE(reason.find(c.cause), std::string::npos) << Cp932ToUtf8(reason);
    EXPECT_NE(rebarReason.find(c.cause), std::string::npos) << Cp932ToUtf8(rebarReason);
    std::string now;
    ASSERT_TRUE(ReadFile(folder.file(kDefaultsFileName), now));
    EXPECT_TRUE(now == oldDefaults);
    ASSERT_TRUE(ReadFile(folder.file(kRebarDefaultsFileName), now));
    EXPECT_TRUE(now == oldRebar);
  }
}

// The readers over bytes in memory (the fuzz harness's) give what the file readers give.
TEST_F(DefaultsFilesTest, ReadingBytesInMemoryEqualsReadingTheFile) {
  InitStandardDefaults(*d);
  InitStandardTables(*d);
  SetStandard0();
  const std::vector<std::string> defaultsLines = DefaultsFileLines(*t);
  const std::vector<std::string> rebarLines = RebarDefaultsFileLines(*t);
  const std::string defaults = Joined(defaultsLines, defaultsLines.size());
  const std::string rebar = Joined(rebarLines, rebarLines.size());
  // The full file, its first half (which may end mid-line) and an empty string must give the same
  // result code and the same tables from both readers.
  for (const std::string& text : {defaults, defaults.substr(0, defaults.size() / 2), std::string()}) {
    auto fromFile = std::make_unique<StandardDefaultTablesRecord>();
    auto fromBytes = std::make_unique<StandardDefaultTablesRecord>();
    Write(text);
    const int fileResult = ReadDefaultsFile(*fromFile, folder.path());
    EXPECT_EQ(ReadDefaultsBytes(text, *fromBytes), fileResult);
    EXPECT_EQ(0, std::memcmp(fromFile.get(), fromBytes.get(), sizeof *fromFile));
  }
  auto fromFile = std::make_unique<StandardDefaultTablesRecord>();
  auto fromBytes = std::make_unique<StandardDefaultTablesRecord>();
  ASSERT_TRUE(WriteFile(folder.file(kRebarDefaultsFileName), rebar));
  EXPECT_EQ(ReadRebarDefaultsFile(*fromFile, folder.path()), DefaultsFileRead);
  EXPECT_EQ(ReadRebarDefaultsBytes(rebar, false, *fromBytes), DefaultsFileRead);
  EXPECT_EQ(0, std::memcmp(fromFile.get(), fromBytes.get(), sizeof *fromFile));
}

// --- Rebar defaults ---------------------------------------------------------------------

class RebarDefaultsFileTest : public DefaultsFilesTest {
 protected:
  void SetRebar0() {
    RebarArrangeRecord& r = t->Rebar[0];
    r.CoverEnd[0][0] = 70.0;
    // "%5.0lf" writes 100.4 as 100, so the round trip reads 100.0.
    r.CoverSpan[1][9] = 100.4;
    r.Cover2Span[1][9] = 150.0;
    // "%7.1lf" writes 612.26 as 612.3.
    r.AnchorLen[12] = 612.26;
    r.BendRadius[12] = 536.0;
    r.AutoSpec = 1;
    r.AutoPitch = 125.0;
    r.InputMethod = 1;
    r.CoverHaunch = 70.0;
    r.AutoDia = 13;
    // Standards 1 to 4 hold AutoDia 16, which the last-block line of standard 1 shows.
    for (int s = 0; s < kDesignStandardCount; ++s) t->Rebar[s].AutoDia = 16;
    r.AutoDia = 13;
  }
  int ReadRebar() { return ReadRebarDefaultsFile(*t, folder.path()); }
  void WriteRebar(const std::string& name, const std::string& text) {
    ASSERT_TRUE(WriteFile(folder.file(name), text));
  }
};

// Lines written by hand from the format: "%5.0lf %5.0lf" covers, "%7.1lf %7.1lf" anchorage
// and bend radius, "%2d %5.0lf" and the two later blocks.
TEST_F(RebarDefaultsFileTest, WriterLineFormats) {
  SetRebar0();
  const std::vector<std::string> l = RebarDefaultsFileLines(*t);
  ASSERT_EQ(l.size(), 385u);  // 5 x (1 + 60 + 13 + 1) + 5 + 5
  EXPECT_EQ(l[0], "カルバート工指針(H11年度)");
  EXPECT_EQ(l[1], "   70     0");
  EXPECT_EQ(l[60], "  100   150");
  EXPECT_EQ(l[73], "  612.3   536.0");
  EXPECT_EQ(l[74], " 1   125");
  EXPECT_EQ(l[75], "標準設計");
  // 375 is 5 x 75, the first line after the five standard blocks.
  EXPECT_EQ(l[375], " 1   125  1  0    70");
  EXPECT_EQ(l[376], " 0     0  0  0     0");
  EXPECT_EQ(l[380], " 1   125 13  1  0    70");
  EXPECT_EQ(l[381], " 0     0 16  0  0     0");
}

TEST_F(RebarDefaultsFileTest, RoundTripAndMissingLastBlock) {
  InitStandardTables(*d);
  SetRebar0();
  const StandardDefaultTablesRecord written = *t;
  ASSERT_EQ(WriteRebarDefaultsFile(*t, folder.path()), 1);
  std::memset(t, 0, sizeof *t);
  ASSERT_EQ(ReadRebar(), DefaultsFileRead);
  EXPECT_EQ(t->Rebar[0].CoverSpan[1][9], 100.0);  // whole millimetres
  EXPECT_DOUBLE_EQ(t->Rebar[0].AnchorLen[12], 612.3);
  for (int s = 0; s < kDesignStandardCount; ++s) {
    EXPECT_EQ(t->Rebar[s].AutoDia, written.Rebar[s].AutoDia);
    EXPECT_EQ(t->Rebar[s].InputMethod, written.Rebar[s].InputMethod);
    EXPECT_EQ(t->Rebar[s].CoverEnd[1][12], written.Rebar[s].CoverEnd[1][12]);
    EXPECT_EQ(t->Rebar[s].BendRadius[3], written.Rebar[s].BendRadius[3]);
  }
  // An earlier version wrote no last block: every standard gets the D13 bar.
  WriteRebar(kRebarDefaultsFileName, Joined(RebarDefaultsFileLines(written), 380));
  // The full file held 16 for standards 1 to 4 and was read just before, so reading 13 everywhere
  // shows the value comes from the reader.
  ASSERT_EQ(ReadRebar(), DefaultsFileRead);
  for (int s = 0; s < kDesignStandardCount; ++s) EXPECT_EQ(t->Rebar[s].AutoDia, 13);
}

TEST_F(RebarDefaultsFileTest, OlderLayoutIsReadWhenTheNewOneIsMissing) {
  std::string text;
  for (int s = 0; s < kDesignStandardCount; ++s) {
    text += "name\r\n";
    for (int k = 0; k < 11; ++k) text += "   99    99\r\n";  // not used
    for (int k = 0; k < kBarSizeCount; ++k) text += "  300.0    63.0\r\n";
    // Standard s gets pitch 100 + s, so standard 3 must read 103.
    text += " 1   " + std::to_string(100 + s) + "\r\n";
  }
  text += " 1\r\n 0\r\n 1\r\n";  // input methods of standards 0..2 only
  WriteRebar(kOldRebarDefaultsFileName, text);
  // Values set before the read show that missing lines and absent covers keep what the tables
  // held.
  t->Rebar[4].InputMethod = 1;
  t->Rebar[0].CoverEnd[0][0] = 55.0;
  ASSERT_EQ(ReadRebar(), DefaultsFileRead);
  EXPECT_EQ(t->Rebar[0].CoverEnd[0][0], 55.0);  // the old layout holds no covers
  EXPECT_EQ(t->Rebar[2].AnchorLen[5], 300.0);
  EXPECT_EQ(t->Rebar[2].BendRadius[5], 63.0);
  EXPECT_EQ(t->Rebar[3].AutoPitch, 103.0);
  EXPECT_EQ(t->Rebar[0].InputMethod, 1);
  EXPECT_EQ(t->Rebar[1].InputMethod, 0);
  EXPECT_EQ(t->Rebar[4].InputMethod, 1);  // its line is missing
  EXPECT_EQ(t->Rebar[4].AutoDia, 13);
  // A damaged older file is named as read.
  WriteRebar(kOldRebarDefaultsFileName, "name\r\n   99    x\r\n");
  DefaultsFileDamage damage;
  EXPECT_EQ(ReadRebarDefaultsFile(*t, folder.path(), &damage), DefaultsFileDamaged);
  EXPECT_EQ(damage, (DefaultsFileDamage{kOldRebarDefaultsFileName, 2, false}));
}

TEST_F(RebarDefaultsFileTest, DamagedFileLeavesTablesUntouched) {
  SetRebar0();
  ExpectAllDamaged(RebarDefaultsFileLines(*t), {
      {"truncated in the first block", -1, "", 200},
      {"empty file", -1, "", 0},
      {"non-number cover", 10, "   7O     0", 385},
      {"infinite cover", 10, "  inf     0", 385},
      {"input method out of range", 377, " 0     0  7  0     0", 385},
      {"bar size not in the table", 381, " 0     0 17  0  0     0", 385},
      {"number cut short", 74, " 1", 385},
  }, kRebarDefaultsFileName, true);
}

// The shipped originals are what the writers make of the built-in tables (built after the
// reset of a new document, as at start-up).  With VEK_WRITE_ORG_DEFAULTS set the test
// writes them into resources/ first.
TEST(OrgDefaultsFiles, ShippedFilesEqualBuiltInTables) {
  ResetAllInput(2);
  auto d = std::make_unique<StandardDefaults>();
  // The tables are built in the same order as at start-up: reset, clear, then both initialisers.
  ClearStandardDefaults(*d);
  InitStandardDefaults(*d);
  InitStandardTables(*d);
  const std::string res = std::string(VEK_SOURCE_DIR) + "/resources/";
  // With the variable set, the resources are rewritten before the comparison, so the comparison
  // then checks what was just written.
  if (std::getenv("VEK_WRITE_ORG_DEFAULTS")) {
    ASSERT_EQ(WriteTextLines(res + kDefaultsOrgFileName, DefaultsFileLines(d->Tables)), 1);
    ASSERT_EQ(WriteTextLines(res + kRebarDefaultsOrgFileName, RebarDefaultsFileLines(d->Tables)),
              1);
  }
  std::string bytes;
  ASSERT_TRUE(ReadFile(res + kDefaultsOrgFileName, bytes));
  const std::vector<std::string> a = DefaultsFileLines(d->Tables);
  EXPECT_EQ(bytes, Joined(a, a.size()));
  ASSERT_TRUE(ReadFile(res + kRebarDefaultsOrgFileName, bytes));
  const std::vector<std::string> b = RebarDefaultsFileLines(d->Tables);
  EXPECT_EQ(bytes, Joined(b, b.size()));
  // This test has no fixture, so it resets the global input itself.
  ResetAllInput(2);
}

}  // namespace
