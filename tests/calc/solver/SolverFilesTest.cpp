// The solver's files: the limits and numbering of "frame.in", the load part, the writer
// formats of "frame.out" and the result codes of a run.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "calc/solver/SolverFiles.h"
#include "calc/solver/SolverTestSupport.h"

using namespace vek;
using namespace vek::test;

namespace {

class SolverFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveFile(InputPath());
    RemoveFile(OutputPath());
  }
  void TearDown() override { SetUp(); }
};

// A beam clamped at both ends, L = 6, E = 2.5e7, A = 0.5, I = 0.01.
std::string FixedBeamModel() {
  return Header(2, 1) + Node(1, 1, 0, 0) + Node(2, 1, 6, 0) + Member(1, 1, 2, 0, 2.5e7, 0.5, 0.01);
}

// Uniform load w = 10 on L = 6: Q1 = Q2 = wL/2 = 30, M1 = -M2 = wL^2/12 = 30.
const EndForces UniformFixedEnd = {0, 30, 30, 0, 30, -30};

std::string FixedBeamCase(int c, const EndForces& f = UniformFixedEnd) {
  return CaseHeader(c, 2, 1) + JointLoadLine(c, 1, 0, 0, 0) + JointLoadLine(c, 2, 0, 0, 0) + MemberLoadLine(c, 1, f);
}

}  // namespace

TEST_F(SolverFilesTest, FullyFixedMemberWritesItsFixedEndForcesInTheWriterFormat) {
  SolverRun run = Solve(FixedBeamModel() + FixedBeamCase(1) + EndMarker(), 1);
  EXPECT_EQ(run.Result, SolverOk);
  // Written by hand from "%d", "%4d" + six " %25.15e", "-1"; CR LF line ends.
  EXPECT_EQ(run.Output,
            "0\r\n"
            "   0     0.000000000000000e+00     3.000000000000000e+01     3.000000000000000e+01"
            "     0.000000000000000e+00     3.000000000000000e+01    -3.000000000000000e+01\r\n"
            "-1\r\n");
}

TEST_F(SolverFilesTest, CaseLinesFollowTheCaseNumbersOfTheFile) {
  // Active cases 1, 2 and 5 only: case lines 0, 1 and 4, then the end line.
  SolverRun run = Solve(FixedBeamModel() + FixedBeamCase(1) + FixedBeamCase(2) + FixedBeamCase(5) +
                            EndMarker(), 1);
  EXPECT_EQ(run.Result, SolverOk);
  ASSERT_EQ(run.Cases.size(), 3u);
  EXPECT_EQ(run.Cases[0].Line, 0);
  EXPECT_EQ(run.Cases[1].Line, 1);
  EXPECT_EQ(run.Cases[2].Line, 4);
  EXPECT_TRUE(run.Ended);
  EXPECT_EQ(run.Output.substr(run.Output.size() - 4), "-1\r\n");
}

TEST_F(SolverFilesTest, NoLoadCaseWritesOnlyTheEndLine) {
  SolverRun run = Solve(FixedBeamModel() + EndMarker(), 1);
  EXPECT_EQ(run.Result, SolverOk);
  EXPECT_EQ(run.Output, "-1\r\n");
}

TEST_F(SolverFilesTest, ALaterLoadLineForTheSameMemberReplacesTheEarlier) {
  EndForces half = {0, 15, 15, 0, 15, -15};  // w = 5: wL/2 = 15, wL^2/12 = 15
  std::string text = FixedBeamModel() + CaseHeader(1, 0, 2) + MemberLoadLine(1, 1, UniformFixedEnd) +
                     MemberLoadLine(1, 1, half) + EndMarker();
  SolverRun run = Solve(text, 1);
  EXPECT_EQ(run.Result, SolverOk);
  ASSERT_EQ(run.Cases.size(), 1u);
  EXPECT_EQ(run.Cases[0].Members[0], half);
}

TEST_F(SolverFilesTest, EightyNodesAndMembersAreAcceptedEightyOneRefused) {
  // A clamped chain of 79 members along x plus an 80th member from node 1 to node 80.
  auto model = [](int nodes, int members) {
    std::string s = Header(nodes, members);
    for (int n = 1; n <= nodes; ++n) s += Node(n, n == 1 ? 1 : 0, 0.1 * (n - 1), 0);
    for (int m = 1; m <= members; ++m) {
      int n1 = m < nodes ? m : 1;
      int n2 = m < nodes ? m + 1 : nodes;
      s += Member(m, n1, n2, 0, 2.5e7, 0.5, 0.01);
    }
    return s + CaseHeader(1, 1, 0) + JointLoadLine(1, nodes, 0, -1, 0) + EndMarker();
  };
  SolverRun ok = Solve(model(80, 80), 80);
  EXPECT_EQ(ok.Result, SolverOk);
  ASSERT_EQ(ok.Cases.size(), 1u);
  EXPECT_EQ(ok.Cases[0].Members.size(), 80u);
  EXPECT_TRUE(ok.Ended);

  for (auto [nodes, members] : {std::pair{81, 80}, std::pair{80, 81}}) {
    SolverRun refused = Solve(model(nodes, members), members);
    EXPECT_EQ(refused.Result, SolverModelInvalid) << nodes << " " << members;
    EXPECT_EQ(refused.Output, "");
  }
}

TEST_F(SolverFilesTest, BrokenModelsAreRefusedWithAnEmptyOutput) {
  const std::string beam = Member(1, 1, 2, 0, 2.5e7, 0.5, 0.01);
  const std::string tail = FixedBeamCase(1) + EndMarker();
  const std::string nodes = Header(2, 1) + Node(1, 1, 0, 0) + Node(2, 1, 6, 0);  // both clamped
  struct Row { const char* what; std::string text; } rows[] = {
      {"zero nodes", Header(0, 1) + beam + tail},
      {"negative counts", Header(-1, -1) + tail},
      {"node line numbered 3 in position 2",
       Header(2, 1) + Node(1, 1, 0, 0) + Node(3, 1, 6, 0) + beam + tail},
      {"member line numbered 2 in position 1",
       nodes + Member(2, 1, 2, 0, 1, 1, 1) + tail},
      {"member node outside the model",
       nodes + Member(1, 1, 3, 0, 1, 1, 1) + tail},
      {"member node 0",
       nodes + Member(1, 0, 2, 0, 1, 1, 1) + tail},
      {"spring member whose node 2 is no anchor",
       Header(2, 1) + Node(1, 1, 0, 0) + Node(2, 0, 6, 0) + Member(1, 1, 2, 5, 0, 0, 0) + tail},
      {"foundation member running in -x",
       nodes + FoundationMember(1, 2, 1, 1, 1, 1, 4) + tail},
      {"foundation member not horizontal",
       Header(2, 1) + Node(1, 1, 0, 0) + Node(2, 1, 6, 1) + FoundationMember(1, 1, 2, 1, 1, 1, 4) + tail},
      {"unknown support code",
       Header(2, 1) + Node(1, 7, 0, 0) + Node(2, 1, 6, 0) + beam + tail},
      {"unknown connection code",
       nodes + Member(1, 1, 2, 9, 1, 1, 1) + tail},
      {"roller direction above 1",
       Header(2, 1) + Node(1, 1, 0, 0) + Node(2, 3, 6, 0, 1.5) + beam + tail},
      {"not a number", Header(2, 1) + Node(1, 1, 0, 0) + "    2    1     abc     0.000     0.000\n" +
                            beam + tail},
      {"infinite coordinate",
       Header(2, 1) + Node(1, 1, 0, 0) + "    2    1       inf     0.000     0.000\n" + beam + tail},
      {"file ends inside the model", Header(2, 1) + Node(1, 1, 0, 0)},
  };
  for (const Row& r : rows) {
    SolverRun run = Solve(r.text, 1);
    EXPECT_EQ(run.Result, SolverModelInvalid) << r.what;
    EXPECT_EQ(run.Output, "") << r.what;
  }
}

TEST_F(SolverFilesTest, BrokenLoadPartsStopTheRunWithoutEndLine) {
  const std::string good = FixedBeamCase(1);
  struct Row { const char* what; std::string loads; } rows[] = {
      {"joint load on a node outside the model", CaseHeader(2, 1, 0) + JointLoadLine(2, 3, 0, -1, 0)},
      {"joint load on node 0", CaseHeader(2, 1, 0) + JointLoadLine(2, 0, 0, -1, 0)},
      {"member load on a member outside the model",
       CaseHeader(2, 0, 1) + MemberLoadLine(2, 2, UniformFixedEnd)},
      {"member load on member 0", CaseHeader(2, 0, 1) + MemberLoadLine(2, 0, UniformFixedEnd)},
      {"case number 0", CaseHeader(0, 0, 0)},
      {"case number -2", CaseHeader(-2, 0, 0)},
      {"negative line count", CaseHeader(2, -1, 0)},
      {"load line with case number 0", CaseHeader(2, 1, 0) + JointLoadLine(0, 1, 0, -1, 0)},
      {"file ends before the end marker", CaseHeader(2, 2, 0) + JointLoadLine(2, 1, 0, -1, 0)},
      {"file ends after a case", ""},
  };
  for (const Row& r : rows) {
    SolverRun run = Solve(FixedBeamModel() + good + r.loads, 1);
    EXPECT_EQ(run.Result, SolverLoadPartInvalid) << r.what;
    ASSERT_EQ(run.Cases.size(), 1u) << r.what;  // the good first case stays written
    EXPECT_FALSE(run.Ended) << r.what;
  }
}

TEST_F(SolverFilesTest, FilesThatCannotBeOpened) {
  // No input: 912 and an empty output file.
  EXPECT_EQ(SolveFrame(InputPath(), OutputPath(), 0), SolverInputNotOpened);
  EXPECT_TRUE(FileExists(OutputPath()));
  std::string bytes = "x";
  ReadFile(OutputPath(), bytes);
  EXPECT_EQ(bytes, "");

  // An output path in a folder that does not exist: 913.
  ASSERT_TRUE(WriteFile(InputPath(), FixedBeamModel() + FixedBeamCase(1) + EndMarker()));
  EXPECT_EQ(SolveFrame(InputPath(), JoinPath(WorkFolder(), "無い/frame.out"), 0),
            SolverOutputNotOpened);
}

TEST_F(SolverFilesTest, ZeroLengthMemberGives911WithoutResults) {
  // Nodes 2 and 3 coincide, so member 2 has no length.
  std::string text = Header(3, 2) + Node(1, 1, 0, 0) + Node(2, 0, 6, 0) + Node(3, 1, 6, 0) +
                     Member(1, 1, 2, 0, 2.5e7, 0.5, 0.01) + Member(2, 2, 3, 0, 2.5e7, 0.5, 0.01) +
                     CaseHeader(1, 1, 0) + JointLoadLine(1, 2, 0, -1, 0) + EndMarker();
  SolverRun run = Solve(text, 2);
  EXPECT_EQ(run.Result, SolverZeroLengthMember);
  EXPECT_EQ(run.Output, "");
}

TEST_F(SolverFilesTest, SpringMemberLineHoldsTheSpringForces) {
  // A beam from node 1 to node 2 on two springs anchored at nodes 3 and 4 (kx = 2000,
  // ky = 1000), loaded right over the springs with Fx = 2 and Fy = -10 at each end: each
  // spring moves by Fx/kx = 0.001 and settles by R/ky = 0.01 without bending the beam.
  std::string text = Header(4, 3) + Node(1, 0, 0, 0) + Node(2, 0, 6, 0) +
                     SpringNode(3, 0, 2000, 1000) + SpringNode(4, 6, 2000, 1000) +
                     Member(1, 1, 2, 0, 2.5e7, 0.5, 0.01) + Member(2, 1, 3, 5, 0, 0, 0) +
                     Member(3, 2, 4, 5, 0, 0, 0) + CaseHeader(1, 2, 1) +
                     JointLoadLine(1, 1, 2, -10, 0) + JointLoadLine(1, 2, 2, -10, 0) +
                     MemberLoadLine(1, 1, {0, 0, 0, 0, 0, 0}) + EndMarker();
  SolverRun run = Solve(text, 3);
  ASSERT_EQ(run.Result, SolverOk);
  EXPECT_NEAR(Displacement(1, 0), 2.0 / 2000, 1e-12);    // Fx / kx
  EXPECT_NEAR(Displacement(2, 1), -10.0 / 1000, 1e-12);  // -R / ky
  // "%4d" + " %13.5e %13.5e 0.0 0.0 0.0 0.0": -(dx) kx = -2, -(dy) ky = +10.
  EXPECT_NE(run.Output.find("\r\n   1  -2.00000e+00   1.00000e+01 0.0 0.0 0.0 0.0\r\n"
                            "   2  -2.00000e+00   1.00000e+01 0.0 0.0 0.0 0.0\r\n-1\r\n"),
            std::string::npos)
      << run.Output;
}

TEST_F(SolverFilesTest, EchoFilesBesideTheOutputNotInTheCurrentDirectory) {
  namespace fs = std::filesystem;
  std::string folder = JoinPath(WorkFolder(), "echo");
  std::string elsewhere = JoinPath(WorkFolder(), "elsewhere");
  ASSERT_TRUE(MakeFolder(folder));
  ASSERT_TRUE(MakeFolder(elsewhere));
  fs::path before = fs::current_path();
  fs::current_path(ToFsPath(elsewhere));
  std::string text = Header(2, 1) + Node(1, 1, 0, 0) + Node(2, 3, 6, 0, 0.6) +
                     Member(1, 1, 2, 0, 2.5e7, 0.5, 0.01) + CaseHeader(1, 1, 0) +
                     JointLoadLine(1, 2, 0, -10, 0) + EndMarker();
  ASSERT_TRUE(WriteFile(InputPath(), text));
  int result = SolveFrame(InputPath(), JoinPath(folder, "frame.out"), 1);
  fs::current_path(before);
  EXPECT_EQ(result, SolverOk);
  EXPECT_FALSE(FileExists(JoinPath(elsewhere, "ECHO.DAT")));

  std::string echo, err = "x";
  ASSERT_TRUE(ReadFile(JoinPath(folder, "ECHO.DAT"), echo));
  ASSERT_TRUE(ReadFile(JoinPath(folder, "ERR.DAT"), err));
  EXPECT_EQ(err, "");
  // Written by hand from the echo formats ("%5d%8s%10.3f%10.3f", "  Roller Direction   Sin
  // =%8.4f", "%5d%4d%4d%8s%12.4e%12.4e%12.4e%12.4e%8.4f%8.4f", "%4d%10.2f%10.2f%10.2f").
  std::string model =
      "[INPUT DATA CHECK] File : " + InputPath() + "\r\n" +
      "  Node   Num  = 2\r\n"
      "  Member Num  = 1\r\n"
      "  Load   Case = 1\r\n"
      " Node Support     X-Pos     Y-Pos\r\n"
      "    1     FIX     0.000     0.000\r\n"
      "    2     ROL     6.000     0.000  Roller Direction   Sin =  0.6000\r\n"
      " Memb  N1  N2 Connect           E           A           I           L     Cos     Sin\r\n"
      "    1   1   2 FIX FIX  2.5000e+07  5.0000e-01  1.0000e-02  6.0000e+00  1.0000  0.0000\r\n"
      "***** Total Joint Forces *****\r\n"
      "Load NO. 1\r\n"
      "Node        Fx        Fy         M\r\n"
      "   1      0.00      0.00      0.00\r\n"
      "   2      0.00    -10.00      0.00\r\n"
      "***** Joint Displacement *****\r\n"
      "Load NO. 1\r\n"
      "Node            Dx            Dy            θ\r\n"
      "   1   0.00000e+00   0.00000e+00   0.00000e+00\r\n";
  EXPECT_EQ(echo.substr(0, model.size()), model);
  RemoveFolder(folder);
}

namespace {

// The fields of a text as fscanf's "%63s" reads them from a file: the reference for the
// in-memory reader.
std::vector<std::string> FscanfWords(const std::string& text) {
  std::vector<std::string> words;
  std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
  if (f == nullptr) return words;
  char word[64];
  while (std::fscanf(f, "%63s", word) == 1) words.push_back(word);
  std::fclose(f);
  return words;
}

// A whole word that strtol takes within int range, or strtod as a finite number.
bool WholeInt(const std::string& w, long& v) {
  char* end = nullptr;
  errno = 0;
  v = std::strtol(w.c_str(), &end, 10);
  return end != w.c_str() && *end == '\0' && errno == 0 && v >= INT_MIN && v <= INT_MAX;
}
bool WholeReal(const std::string& w, double& v) {
  char* end = nullptr;
  v = std::strtod(w.c_str(), &end);
  return end != w.c_str() && *end == '\0' && std::isfinite(v);
}

}  // namespace

// "frame.in" is read whole and parsed in place; its fields are the words fscanf's "%63s"
// reads from the file (white space of any kind between them, a longer word cut after 63
// bytes), each taken only when strtol or strtod takes it whole.  A two-node model with the
// spelling under test as node 2's x, E of the member or the header's third field, between
// separators of every kind: read alike, or refused alike.
TEST_F(SolverFilesTest, FieldsAreTheWordsFscanfReadsAndStrtodTakesWhole) {
  const std::vector<std::string> reals = {
      "6", "6.5", "+6.5", "-6.5", "6e0", "6.500000000000000e+00", "-6.500000000000000e+00",
      "9.007199254740993e+15", "1.000000000000000e-08", "6.500000000000000e+00x", "6.5e", "0x1.8p2",
      ".5", "5.", "inf", "nan", "1e400", "1e-400", "4.9e-324", "-0", "6,5", "\x82\x55",
      std::string(60, '0') + "6.5"};  // the last: 63 bytes, one word
  const std::vector<std::string> ints = {"1", "+1", "-0", "0001", "0000000001", "2147483647",
                                         "2147483648", "-2147483649", "0x1", "1.0", "1e0", ""};
  const std::vector<std::string> separators = {" ", "\t", "\r\n", "\n", "\v", "\f", "  \r\n\t "};
  auto check = [&](const std::string& x, const std::string& e, const std::string& third, const std::string& sep) {
    const std::vector<std::string> fields = {"2", "1", third, "1", "1", "0", "0", "0", "2", "1", x, "0", "0",
                                             "1", "1", "2", "0", e, "0.5", "0.01"};
    std::string text;
    for (const std::string& f : fields) text += f + sep;
    text += EndMarker();
    // Reference: the words, then the model's fixed layout of 20 fields.
    const std::vector<std::string> words = FscanfWords(text);
    bool valid = words.size() == 24;  // the 20 fields and the end marker's four
    double xRead = 0.0, eRead = 0.0;
    for (size_t i = 0; valid && i < 20; ++i) {
      long n = 0;
      double r = 0.0;
      const bool real = i == 5 || i == 6 || i == 7 || i == 10 || i == 11 || i == 12 || i >= 17;
      valid = real ? WholeReal(words[i], r) : WholeInt(words[i], n);
      if (i == 10) xRead = r;
      if (i == 17) eRead = r;
    }
    // The in-memory reader.
    FrameInputText in(text);
    const int result = ReadFrameModel(in);
    const std::string what = "x '" + x + "' E '" + e + "' third '" + third + "' separator " +
                             std::to_string(static_cast<int>(sep[0]));
    if (!valid) {
      EXPECT_EQ(result, SolverModelInvalid) << what;
      return;
    }
    ASSERT_EQ(result, 0) << what;
    const double gotX = SolverData().Nodes[1].X, gotE = SolverData().Members[0].E;
    EXPECT_EQ(std::memcmp(&gotX, &xRead, sizeof gotX), 0) << what << " " << gotX;
    EXPECT_EQ(std::memcmp(&gotE, &eRead, sizeof gotE), 0) << what << " " << gotE;
    EXPECT_EQ(ReadFrameLoadCase(in), -1) << what;  // the end marker follows
  };
  for (const std::string& sep : separators) {
    for (const std::string& x : reals) check(x, "2.5e7", "1", sep);
    for (const std::string& e : reals) check("6", e, "1", sep);
    for (const std::string& third : ints) check("6", "2.5e7", third, sep);
  }
  // A word of 64 bytes is cut after 63 and its rest is the next field.  As node 2's x it
  // moves every later field on by one, and the member line starts with the "0" of node 2's
  // direction: refused.  As E, "0...06." is E, the "5" left over is A and "0.5" is I.
  const std::string cut = std::string(61, '0') + "6.5";
  const std::string tail = "1 1 2 0 2.5e7 0.5 0.01\n" + EndMarker();
  const std::string shifted = "2 1 1\n1 1 0 0 0\n2 1 " + cut + " 0 0\n" + tail;
  FrameInputText x(shifted);
  EXPECT_EQ(ReadFrameModel(x), SolverModelInvalid);
  const std::string text = "2 1 1\n1 1 0 0 0\n2 1 6 0 0\n1 1 2 0 " + cut + " 0.5 0.01\n" + EndMarker();
  FrameInputText e(text);
  ASSERT_EQ(ReadFrameModel(e), 0);
  EXPECT_EQ(SolverData().Members[0].E, 6.0);
  EXPECT_EQ(SolverData().Members[0].A, 5.0);
  EXPECT_EQ(SolverData().Members[0].I, 0.5);
}
