// The bytes of the solver's text files: "frame.out" and "ECHO.DAT" of a small frame whose
// every number is exact in binary, written out by hand from the file formats, and the line
// writers of "frame.in" against printf's own conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "calc/solver/SolverTestSupport.h"
#include "calc/box/FrameInputLines.h"

using namespace vek;
using namespace vek::test;

namespace {

class SolverFileBytesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveFile(InputPath());
    RemoveFile(OutputPath());
    RemoveFile(JoinPath(WorkFolder(), "ECHO.DAT"));
    RemoveFile(JoinPath(WorkFolder(), "ERR.DAT"));
  }
  void TearDown() override { SetUp(); }
};

// An axial bar (pin-pin, E A / L = 4 x 1 / 2 = 2) from a clamp at (0,0) to a roller at (2,0)
// that holds y, with a spring member (kx = 6, ky = 16) from the roller node to its anchor.
// The roller node's rotation has no stiffness and no moment: it is held.  Loads: Fx = 4 at
// node 2; axial fixed-end forces N1 = N2 = 1 on the bar, which put -1 on node 1 and 4 - 1 = 3
// on node 2.  Node 2 moves by 3 / (2 + 6) = 0.375; the bar carries N1 = 2 (0 - 0.375) + 1 =
// 0.25 and N2 = 2 x 0.375 + 1 = 1.75; the spring -(0.375 x 6) = -2.25 in x and -(0 x 16) =
// -0 in y (printed with its sign).  Node 2: 4 - 1.75 - 2.25 = 0.
TEST_F(SolverFileBytesTest, SmallFrameWritesItsOutputAndEchoByteForByte) {
  const std::string text = Header(3, 2) + Node(1, 1, 0, 0) + Node(2, 3, 2, 0, 0.0) +
                           SpringNode(3, 2, 6, 16) + Member(1, 1, 2, 3, 4, 1, 1) +
                           Member(2, 2, 3, 5, 0, 0, 0) + CaseHeader(1, 1, 1) +
                           JointLoadLine(1, 2, 4, 0, 0) + MemberLoadLine(1, 1, {1, 0, 0, 1, 0, 0}) +
                           EndMarker();
  ASSERT_TRUE(WriteFile(InputPath(), text));
  ASSERT_EQ(SolveFrame(InputPath(), OutputPath(), 1), SolverOk);

  // " %25.15e" member lines, " %13.5e %13.5e 0.0 0.0 0.0 0.0" spring lines.
  const std::string zero = "     0.000000000000000e+00";
  const std::string expectedOut = "0\r\n   0     2.500000000000000e-01" + zero + zero +
                                  "     1.750000000000000e+00" + zero + zero + "\r\n" +
                                  "   1  -2.25000e+00  -0.00000e+00 0.0 0.0 0.0 0.0\r\n-1\r\n";
  std::string out;
  ASSERT_TRUE(ReadFile(OutputPath(), out));
  EXPECT_EQ(out, expectedOut);

  // The echo formats: "%5d%8s%10.3f%10.3f" nodes, "%5d%4d%4d%8s%12.4e x 4%8.4f%8.4f" members
  // (a spring member has no length or direction), "%4d%10.2f x 3" joint forces as assembled
  // before the supports, "%4d %13.5e x 3" displacements.
  const std::string expectedEcho =
      "[INPUT DATA CHECK] File : " + InputPath() + "\r\n" +
      "  Node   Num  = 3\r\n"
      "  Member Num  = 2\r\n"
      "  Load   Case = 1\r\n"
      " Node Support     X-Pos     Y-Pos\r\n"
      "    1     FIX     0.000     0.000\r\n"
      "    2     ROL     2.000     0.000  Roller Direction   Sin =  0.0000\r\n"
      "    3     SPG     2.000     0.000\r\n"
      " Memb  N1  N2 Connect           E           A           I           L     Cos     Sin\r\n"
      "    1   1   2 PIN PIN  4.0000e+00  1.0000e+00  1.0000e+00  2.0000e+00  1.0000  0.0000\r\n"
      "    2   2   3 FIX SPG  0.0000e+00  0.0000e+00  0.0000e+00  0.0000e+00  0.0000  0.0000\r\n"
      "***** Total Joint Forces *****\r\n"
      "Load NO. 1\r\n"
      "Node        Fx        Fy         M\r\n"
      "   1     -1.00      0.00      0.00\r\n"
      "   2      3.00      0.00      0.00\r\n"
      "   3      0.00      0.00      0.00\r\n"
      "***** Joint Displacement *****\r\n"
      "Load NO. 1\r\n"
      "Node            Dx            Dy            θ\r\n"
      "   1   0.00000e+00   0.00000e+00   0.00000e+00\r\n"
      "   2   3.75000e-01   0.00000e+00   0.00000e+00\r\n"
      "   3   0.00000e+00   0.00000e+00   0.00000e+00\r\n";
  std::string echo, err = "x";
  ASSERT_TRUE(ReadFile(JoinPath(WorkFolder(), "ECHO.DAT"), echo));
  ASSERT_TRUE(ReadFile(JoinPath(WorkFolder(), "ERR.DAT"), err));
  EXPECT_EQ(echo, expectedEcho);
  EXPECT_EQ(err, "");
}

// Each "frame.in" line writer against snprintf with its format, over values that test the
// conversions: signed zeros, halfway cases of the printed digits, the extremes of the double
// range and non-finite values.  A line beyond 511 bytes is cut there.
TEST_F(SolverFileBytesTest, InputLineWritersWriteWhatPrintfWrites) {
  const double inf = std::numeric_limits<double>::infinity();
  const double values[] = {0.0,    -0.0,    0.0005, 0.0015,   2.5,      -1234.5625, 0.1,
                           1e-300, 5e-324,  1e300,  -1.7976931348623157e308, 9.9999999999999995e-1,
                           inf,    -inf,    std::nan(""),
                           // the ends of the 16-digit fast range, a tie at the 16th digit and
                           // neighbours of powers of ten
                           1e-12,  std::nextafter(1e-12, 0.0), 9.999999999999999e15, 1e16,
                           1000000000000000.5, 123456.789, std::nextafter(1e5, 0.0),
                           std::nextafter(1e5, 1e6), 0.30000000000000004};
  const std::string path = JoinPath(WorkFolder(), "lines.txt");
  auto written = [&](auto write) {
    std::FILE* f = OpenFile(path, "wb");
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return std::string();
    write(f);
    std::fclose(f);
    std::string text;
    ReadFile(path, text);
    return text;
  };
  auto printed = [](const char* format, auto... args) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return std::string(buffer) + "\r\n";
  };
  for (double v : values) {
    SCOPED_TRACE(testing::Message() << "value " << v);
    const double three[3] = {v, -v, 1.0};
    const double six[6] = {v, 1.0, -v, 3.0, v, -2.0};
    EXPECT_EQ(written([&](std::FILE* f) { WriteNodeLine(f, 12, 3, v, -v, v); }),
              printed("%5d%5d%10.3f%10.3f%10.3f", 12, 3, v, -v, v));
    EXPECT_EQ(written([&](std::FILE* f) { WriteSpringNodeLine(f, 7, v, v, -v); }),
              printed("%5d%5d%10.3f%10.3f%10.3f %10.3e %10.3e", 7, 4, v, 0.0, 0.0, v, -v));
    EXPECT_EQ(written([&](std::FILE* f) { WriteMemberLine(f, 3, 1, 2, 0, v, -v, v, 5.0); }),
              printed("%5d%5d%5d%5d %10.5e %10.5e %10.5e", 3, 1, 2, 0, v, -v, v));
    EXPECT_EQ(written([&](std::FILE* f) { WriteMemberLine(f, 80, 79, 80, 4, 1.0, 2.0, 3.0, v); }),
              printed("%5d%5d%5d%5d %10.5e %10.5e %10.5e %10.3e", 80, 79, 80, 4, 1.0, 2.0, 3.0, v));
    EXPECT_EQ(written([&](std::FILE* f) { WriteJointLoadLine(f, 25, 80, three); }),
              printed("%5d%5d %25.15e %25.15e %25.15e", 25, 80, v, -v, 1.0));
    EXPECT_EQ(written([&](std::FILE* f) { WriteMemberLoadLine(f, 1, 2, six); }),
              printed("%5d%5d %25.15e %25.15e %25.15e %25.15e %25.15e %25.15e", 1, 2, v, 1.0, -v,
                      3.0, v, -2.0));
  }
  EXPECT_EQ(written([](std::FILE* f) { WriteModelHeaderLine(f, 80, -3); }), "   80   -3    1\r\n");
  EXPECT_EQ(written([](std::FILE* f) { WriteCaseHeaderLine(f, 123456, 0, 80); }),
            "case 123456     0    80\r\n");
  EXPECT_EQ(written([](std::FILE* f) { WriteLoadEndLine(f); }), "case -1 -1 -1\r\n");
  RemoveFile(path);
}

}  // namespace
