/*
 * Exercises CRebarRegistryFile, a list of (diameter, value) bar entries kept in a binary file
 * inside a given folder. The file is a 4-byte 1, a 4-byte count, then that many pairs of
 * little-endian doubles. A missing or damaged file makes Load fall back to a built-in list of 14
 * entries chosen by input method, and nothing is written back. Entries are edited by index through
 * SetFromText. Failures reach an optional message sink and LastMessage, and a failed save must
 * leave the existing file byte for byte.
 */
#include "model/RebarRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/TestFolder.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/WriteFaults.h"

using namespace vek;

namespace {

// One entry as read back through Diameter and Value, so lists compare independently of how the
// class stores them.
struct Pair {
  double dia, value;
};

std::vector<Pair> Entries(const CRebarRegistryFile& r) {
  std::vector<Pair> out;
  for (int i = 0; i < r.Size(); ++i) out.push_back({r.Diameter(i), r.Value(i)});
  return out;
}

// The size is asserted first so the per-index loop never reads past got. Values compare exactly
// because all of them are whole numbers.
void ExpectEntries(const CRebarRegistryFile& r, const std::vector<Pair>& want) {
  const std::vector<Pair> got = Entries(r);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].dia, want[i].dia) << i;
    EXPECT_EQ(got[i].value, want[i].value) << i;
  }
}

// Each test gets its own TestFolder. Bytes returns a saved file raw for exact layout checks, or an
// empty string plus a recorded failure if the read fails.
class RebarRegistryTest : public ::testing::Test {
 protected:
  std::string Bytes(const std::string& name) {
    std::string b;
    EXPECT_TRUE(ReadFile(folder.file(name), b));
    return b;
  }
  test::TestFolder folder;
};

TEST_F(RebarRegistryTest, FileNamePerInputMethod) {
  EXPECT_EQ(RebarRegistryFileName(0), "tekkin.def0");
  EXPECT_EQ(RebarRegistryFileName(1), "tekkin.def1");
}

// Method 1's list pairs each diameter from 13 to 32 with 8 and then 4. Method 0's list starts with
// the values 125 and 250.
TEST_F(RebarRegistryTest, MissingFileGivesBuiltInList) {
  CRebarRegistryFile r(folder.path());
  EXPECT_EQ(r.Load("tekkin.def1", 1), RegistryBuiltIn);
  ExpectEntries(r, {{13, 8}, {13, 4}, {16, 8}, {16, 4}, {19, 8}, {19, 4}, {22, 8}, {22, 4},
                    {25, 8}, {25, 4}, {29, 8}, {29, 4}, {32, 8}, {32, 4}});
  CRebarRegistryFile s(folder.path());
  EXPECT_EQ(s.Load("tekkin.def0", 0), RegistryBuiltIn);
  ASSERT_EQ(s.Size(), 14);
  EXPECT_EQ(s.Value(0), 125.0);
  EXPECT_EQ(s.Value(1), 250.0);
  EXPECT_EQ(s.Diameter(13), 32.0);
  EXPECT_FALSE(FileExists(folder.file("tekkin.def0")));  // nothing written back
}

// Traced sizes: 1 after index 0; index 5 is out of range and appends, giving 2; index -1 also
// appends, giving 3; index 1 overwrites the 6/8 entry; index 3 equals the size and appends the
// zeroed short text, giving 4.
TEST_F(RebarRegistryTest, SetFromTextParsesTheListTexts) {
  CRebarRegistryFile r(folder.path());
  char text[32];
  std::snprintf(text, sizeof text, "D%2.0lf@%3.0lf", 25.0, 250.0);  // "D25@250"
  r.SetFromText(0, text);  // index 0 == size: appends
  std::snprintf(text, sizeof text, "D%2.0lfX%3.0lf", 6.0, 8.0);  // "D 6X  8"
  r.SetFromText(5, text);
  r.SetFromText(-1, "D13@125");
  r.SetFromText(1, "D19@150");  // replaces entry 1
  r.SetFromText(3, "D");  // too short: zeros
  ExpectEntries(r, {{25, 250}, {19, 150}, {13, 125}, {0, 0}});
}

// The fields are read whatever their widths: a one-digit diameter without its blank, a
// four-digit value, blanks around the separator.
TEST_F(RebarRegistryTest, BarTextsOfOtherWidths) {
  struct Case {
    const char* text;
    double diameter, value;
  } cases[] = {{"D6@75", 6, 75},      {"D 6@ 75", 6, 75},  {"D13@1000", 13, 1000}, {"D 6X  8", 6, 8},
               {"D51X12", 51, 12},    {" D25 @ 250", 25, 250}, {"------", 0, 0},    {"", 0, 0}};
  // d and v start at -1, so the cases that expect 0 prove that unparsable text writes zeros rather
  // than leaving the outputs alone.
  for (const Case& c : cases) {
    double d = -1.0, v = -1.0;
    ParseRebarText(c.text, d, v);
    EXPECT_EQ(d, c.diameter) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
  }
}

// PresizeIfEmpty(3) makes slots that SetFromText overwrites. The second call sees a non-empty
// list, so the file's count stays 3. Save returns 1 on success.
TEST_F(RebarRegistryTest, DialogRebuildAndSaveLoadRoundTrip) {
  CRebarRegistryFile r(folder.path());
  r.PresizeIfEmpty(3);
  r.SetFromText(0, "D32@300");
  r.SetFromText(1, "D10@125");
  r.SetFromText(2, "D22@200");
  r.PresizeIfEmpty(7);  // not empty: no effect
  ASSERT_EQ(r.Save("tekkin.def0"), 1);
  // 1, 3, then (32, 300), (10, 125), (22, 200) as little-endian float64.
  std::string want = std::string("\x01\0\0\0\x03\0\0\0", 8);
  auto le = [&](double v) {
    unsigned char b[8];
    std::memcpy(b, &v, 8);  // the test host is little-endian
    want.append(reinterpret_cast<char*>(b), 8);
  };
  for (double v : {32.0, 300.0, 10.0, 125.0, 22.0, 200.0}) le(v);
  EXPECT_EQ(Bytes("tekkin.def0"), want);

  // Load keeps file order. Copy replaces copy's D51 entry with back's whole list rather than
  // merging.
  CRebarRegistryFile back(folder.path());
  EXPECT_EQ(back.Load("tekkin.def0", 0), RegistryRead);
  ExpectEntries(back, {{32, 300}, {10, 125}, {22, 200}});
  CRebarRegistryFile copy(folder.path());
  copy.SetFromText(0, "D51@999");
  copy.Copy(back);
  ExpectEntries(copy, Entries(back));

  // An empty list saves as the header alone with count 0. Loading it counts as RegistryRead and
  // empties back, so zero entries is valid rather than damaged.
  r.RemoveAll();
  ASSERT_EQ(r.Save("tekkin.def1"), 1);
  EXPECT_EQ(Bytes("tekkin.def1"), std::string("\x01\0\0\0\0\0\0\0", 8));
  EXPECT_EQ(back.Load("tekkin.def1", 1), RegistryRead);
  EXPECT_EQ(back.Size(), 0);
}

TEST_F(RebarRegistryTest, PathKeepsItsCase) {
  test::TestFolder mixed;
  const std::string sub = mixed.file("Data/");
  ASSERT_TRUE(MakeFolder(sub));
  // The folder string already ends in '/', and the saved file appears at sub plus the bare name.
  CRebarRegistryFile r(sub);
  r.SetFromText(0, "D16@150");
  ASSERT_EQ(r.Save("tekkin.def0"), 1);
  EXPECT_TRUE(FileExists(sub + "tekkin.def0"));
  CRebarRegistryFile back(sub);
  EXPECT_EQ(back.Load("tekkin.def0", 0), RegistryRead);
  ExpectEntries(back, {{16, 150}});
}

TEST_F(RebarRegistryTest, DamagedFileFallsBackToBuiltInList) {
  // Writes the leading 1, then n as four little-endian bytes. Going through unsigned keeps a
  // negative n as its two's-complement bytes.
  auto header = [](int n) {
    std::string b = std::string("\x01\0\0\0", 4);
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<char>((static_cast<unsigned>(n) >> (8 * k)) & 0xFF));
    return b;
  };
  const double nan = std::nan("");
  std::string withNan = header(1);
  withNan.append(reinterpret_cast<const char*>(&nan), 8);
  withNan.append(reinterpret_cast<const char*>(&nan), 8);
  auto pair = [&](double d, double v) {
    std::string b = header(1);
    b.append(reinterpret_cast<const char*>(&d), 8);
    b.append(reinterpret_cast<const char*>(&v), 8);
    return b;
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  // "huge count" supplies only 64 bytes, so the count must not be trusted for reading. The
  // kMaxEntries + 1 case does supply every pair, so the limit alone rejects it.
  const Case cases[] = {
      {"empty", ""},
      {"header cut short", std::string("\x01\0\0\0\x02", 5)},
      {"fewer pairs than counted", header(2) + std::string(20, '\0')},
      {"negative count", header(-1)},
      {"huge count", header(0x7fffffff) + std::string(64, '\0')},
      {"count above the limit", header(CRebarRegistryFile::kMaxEntries + 1) +
                                    std::string(16 * (CRebarRegistryFile::kMaxEntries + 1), '\0')},
      {"not a number", withNan},
      {"negative diameter", pair(-13, 125)},
      {"absurd diameter", pair(1e300, 125)},
      {"three-digit diameter", pair(100, 125)},
      {"negative value", pair(13, -1)},
      {"absurd value", pair(13, 1e9)},
  };
  // Every case must give RegistryDamaged and the full 14-entry method 0 list, never a partial one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(WriteFile(folder.file("tekkin.def0"), c.bytes));
    CRebarRegistryFile r(folder.path());
    EXPECT_EQ(r.Load("tekkin.def0", 0), RegistryDamaged);
    ASSERT_EQ(r.Size(), 14);
    EXPECT_EQ(r.Diameter(0), 13.0);
    EXPECT_EQ(r.Value(1), 250.0);
  }
}

// The ends of the fields are still bar sets: D0 (a text that gave nothing) and D99 @ 999.
TEST_F(RebarRegistryTest, FieldLimitsAreAccepted) {
  // Count 2 with pairs (0, 0) and (99, 999). These are the edges the loader accepts, while 100,
  // negatives, NaN and 1e9 were damaged above.
  std::string b = std::string("\x01\0\0\0\x02\0\0\0", 8);
  for (double x : {0.0, 0.0, 99.0, 999.0}) b.append(reinterpret_cast<const char*>(&x), 8);
  ASSERT_TRUE(WriteFile(folder.file("tekkin.def1"), b));
  CRebarRegistryFile r(folder.path());
  ASSERT_EQ(r.Load("tekkin.def1", 1), RegistryRead);
  ASSERT_EQ(r.Size(), 2);
  EXPECT_EQ(r.Diameter(1), 99.0);
  EXPECT_EQ(r.Value(1), 999.0);
}

// A one-argument Save sends nothing to the sink but still records the message in LastMessage. The
// entry stays in memory after the failed write.
TEST_F(RebarRegistryTest, SaveIntoMissingFolderFailsQuietly) {
  CRebarRegistryFile r(folder.file("absent/"));
  r.SetFromText(0, "D16@150");
  std::vector<std::string> told;
  r.SetMessageSink([&told](const std::string& text) { told.push_back(text); });
  EXPECT_EQ(r.Save("tekkin.def0"), 0);
  EXPECT_EQ(r.Size(), 1);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(r.LastMessage(), folder.file("absent/tekkin.def0") + " が見つかりません。");
}

// Asked to, the open operations and the save tell the sink: the path followed by
// " が見つかりません。" for a missing file or folder.
TEST_F(RebarRegistryTest, TheOpenAndSaveMessagesGoToTheSinkWhenAskedFor) {
  CRebarRegistryFile r(folder.file("absent/"));
  std::vector<std::string> told;
  r.SetMessageSink([&told](const std::string& text) { told.push_back(text); });
  const std::string path = folder.file("absent/tekkin.def1");
  // The trailing 1 asks for the message. Each of OpenRead, OpenWrite and Save sends path plus
  // suffix once.
  EXPECT_EQ(r.OpenRead("tekkin.def1", 1), 0);
  EXPECT_EQ(r.OpenWrite("tekkin.def1", 1), 0);
  r.SetFromText(0, "D16X  4");
  EXPECT_EQ(r.Save("tekkin.def1", 1), 0);
  EXPECT_EQ(told, std::vector<std::string>(3, path + " が見つかりません。"));
  EXPECT_EQ(r.OpenRead("tekkin.def1", 0), 0);  // not asked: not told
  EXPECT_EQ(told.size(), 3u);

  // A successful save and open add nothing to the sink and leave LastMessage empty. Close releases
  // the file that OpenRead opened.
  CRebarRegistryFile here(folder.path());
  here.SetMessageSink([&told](const std::string& text) { told.push_back(text); });
  here.SetFromText(0, "D16X  4");
  EXPECT_EQ(here.Save("tekkin.def1", 1), 1);
  EXPECT_EQ(here.OpenRead("tekkin.def1", 1), 1);
  here.Close();
  EXPECT_EQ(told.size(), 3u);
  EXPECT_EQ(here.LastMessage(), "");
}

// A failed save (a full disk, a read-only folder, a write stopping midway) keeps the shared
// registry byte for byte and says why; formerly the file was cut where the write stopped and
// the next start fell back to the built-in list.
TEST_F(RebarRegistryTest, AFailedSaveKeepsTheRegistryAndNamesTheCause) {
  // Seeds a 600-entry file, 8 + 16 × 600 bytes, as the copy that every failing save must preserve.
  CRebarRegistryFile saved(folder.path());
  for (int i = 0; i < 600; ++i) saved.SetFromText(i, i % 2 ? "D25@250" : "D13@125");
  ASSERT_EQ(saved.Save("tekkin.def0"), 1);
  const std::string old = Bytes("tekkin.def0");
  ASSERT_EQ(old.size(), 8u + 16u * 600u);

  CRebarRegistryFile r(folder.path());
  // With 700 entries the new file would be larger than the old one, so any partial write would
  // show up as a difference.
  for (int i = 0; i < 700; ++i) r.SetFromText(i, "D16@150");
  for (test::WriteFailureCase& c : test::WriteFailureCases(8192)) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> told;
    r.SetMessageSink([&told](const std::string& text) { told.push_back(text); });
    {
      // The fault hooks are active only inside this scope, so the Bytes read and the Load below
      // use normal I/O.
      test::ScopedWriteHooks fault(c.hooks);
      EXPECT_EQ(r.Save("tekkin.def0", 1), 0);
    }
    // Exactly one message per failure, starting with the full path and containing the case's
    // cause.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].find(folder.file("tekkin.def0")), 0u);
    EXPECT_NE(told[0].find(c.cause), std::string::npos) << Cp932ToUtf8(told[0]);
    EXPECT_TRUE(Bytes("tekkin.def0") == old);
    // A fresh reader confirms the kept file still loads as RegistryRead with all 600 entries.
    CRebarRegistryFile back(folder.path());
    EXPECT_EQ(back.Load("tekkin.def0", 0), RegistryRead);
    EXPECT_EQ(back.Size(), 600);
  }
}

}  // namespace
