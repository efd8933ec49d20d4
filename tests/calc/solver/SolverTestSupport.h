// Helpers of the solver tests: hand-written "frame.in" texts, a run of the solver in the
// work folder, and "frame.out" read back into cases of member lines.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "calc/solver/FrameSolver.h"
#include "calc/solver/FrameSolverData.h"
#include "platform/core/Files.h"
#include "platform/core/Folders.h"

namespace vek::test {

using EndForces = std::array<double, 6>;  // N1, Q1, M1, N2, Q2, M2

struct SolverCase {
  int Line = 0;                    // the case line: case number - 1
  std::vector<EndForces> Members;  // one per member line
};

struct SolverRun {
  int Result = -999;
  std::string Output;              // the bytes of frame.out
  std::vector<SolverCase> Cases;
  bool Ended = false;              // the "-1" end line was read
};

inline std::string InputPath() { return JoinPath(WorkFolder(), "frame.in"); }
inline std::string OutputPath() { return JoinPath(WorkFolder(), "frame.out"); }

// Reads frame.out text back: case lines followed by memberCount member lines each.
inline void ParseOutput(const std::string& text, int memberCount, SolverRun& run) {
  std::istringstream in(text);
  int line;
  while (in >> line) {
    if (line < 0) {
      run.Ended = true;
      return;
    }
    SolverCase c;
    c.Line = line;
    for (int m = 0; m < memberCount; ++m) {
      int index = -1;
      EndForces f{};
      in >> index;
      for (double& v : f) in >> v;
      if (!in || index != m) return;
      c.Members.push_back(f);
    }
    run.Cases.push_back(c);
  }
}

// Writes the text as frame.in, solves it and reads frame.out.
inline SolverRun Solve(const std::string& frameIn, int memberCount) {
  SolverRun run;
  EXPECT_TRUE(WriteFile(InputPath(), frameIn));
  RemoveFile(OutputPath());
  run.Result = SolveFrame(InputPath(), OutputPath(), 0);
  ReadFile(OutputPath(), run.Output);
  ParseOutput(run.Output, memberCount, run);
  return run;
}

// Displacement of node (counted from 1) in dof k (0 x, 1 y, 2 rotation) after a solve.
inline double Displacement(int node, int k) {
  return SolverData().DisplacementVector[3 * (node - 1) + k];
}

// Each of the six end forces within tol of the expected value.
inline void ExpectForces(const EndForces& actual, const EndForces& expected, double tol, const char* what) {
  for (int k = 0; k < 6; ++k)
    EXPECT_NEAR(actual[k], expected[k], tol) << what << " component " << k;
}

// printf into a std::string.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, args...);
  return buffer;
}

// The lines of the program's writers (frame.in formats).
inline std::string Header(int nodes, int members) { return Format("%5d%5d%5d\n", nodes, members, 1); }
inline std::string Node(int n, int support, double x, double y, double direction = 0.0) {
  return Format("%5d%5d%10.3f%10.3f%10.3f\n", n, support, x, y, direction);
}
inline std::string SpringNode(int n, double x, double kx, double ky) {
  return Format("%5d%5d%10.3f%10.3f%10.3f %10.3e %10.3e\n", n, 4, x, 0.0, 0.0, kx, ky);
}
inline std::string Member(int m, int n1, int n2, int type, double E, double A, double I) {
  return Format("%5d%5d%5d%5d %10.5e %10.5e %10.5e\n", m, n1, n2, type, E, A, I);
}
inline std::string FoundationMember(int m, int n1, int n2, double E, double A, double I, double ks) {
  return Format("%5d%5d%5d%5d %10.5e %10.5e %10.5e %10.3e\n", m, n1, n2, 4, E, A, I, ks);
}
inline std::string CaseHeader(int c, int joints, int members) {
  return Format("case %5d %5d %5d\n", c, joints, members);
}
inline std::string JointLoadLine(int c, int n, double fx, double fy, double m) {
  return Format("%5d%5d %25.15e %25.15e %25.15e\n", c, n, fx, fy, m);
}
inline std::string MemberLoadLine(int c, int m, const EndForces& f) {
  return Format("%5d%5d %25.15e %25.15e %25.15e %25.15e %25.15e %25.15e\n", c, m, f[0], f[1], f[2],
                f[3], f[4], f[5]);
}
inline std::string EndMarker() { return "case -1 -1 -1\n"; }

}  // namespace vek::test
