/*
 * Reads a frame model and its load cases from whitespace-separated text into one static
 * FrameSolverData, reached through SolverData, and writes end forces and an echo from it.
 * ReadFrameModel fills the node and member arrays and must come before ReadFrameLoadCase, which
 * checks item numbers against the counts it stored. A word is accepted only when all of it parses.
 * The model readers stop at the first bad value with SolverModelInvalid, leaving the arrays partly
 * filled, and the load-case reader returns 0. Output lines end in CR LF, and the echo writers do
 * nothing on a null file.
 */
#include "calc/frame/SolverFiles.h"

#include <cassert>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "calc/frame/FrameSolverData.h"

namespace vek {

namespace {

FrameSolverData g_storage;

// Free-format fields.  Each reads one white-space separated word and accepts it only when
// the whole word is a number of the wanted kind (ints within int range, finite reals).
bool ReadWord(std::FILE* in, char (&word)[64]) { return std::fscanf(in, "%63s", word) == 1; }

bool ReadInt(std::FILE* in, int& value) {
  char word[64];
  if (!ReadWord(in, word)) return false;
  char* end = nullptr;
  // errno is cleared first because strtol sets it only on overflow; a stale value would reject a
  // good word.
  errno = 0;
  long v = std::strtol(word, &end, 10);
  // end == word means no digits, and *end != '\0' means trailing text as in "12a". The range test
  // matters where long is wider than int: there 3000000000 parses but is rejected.
  if (end == word || *end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

bool ReadReal(std::FILE* in, double& value) {
  char word[64];
  if (!ReadWord(in, word)) return false;
  char* end = nullptr;
  double v = std::strtod(word, &end);
  // Words such as "inf", "nan" or "1e999" (which strtod turns into infinity) are rejected, so
  // every value ReadReal stores is finite.
  if (end == word || *end != '\0' || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool ReadReals(std::FILE* in, double* values, int n) {
  for (int i = 0; i < n; ++i)
    if (!ReadReal(in, values[i])) return false;
  return true;
}

const char* SupportLabel(int code) {
  static const char* const labels[] = {"   ", "FIX", "PIN", "ROL", "SPG"};
  return code >= 0 && code <= 4 ? labels[code] : "???";
}

const char* ConnectionLabel(int code) {
  static const char* const labels[] = {" FIX FIX", " PIN FIX", " FIX PIN",
                                       " PIN PIN", " FIX FIX", "FIX SPG"};
  return code >= 0 && code <= 5 ? labels[code] : "???";
}

int ReadNode(std::FILE* in, int position, SolverNode& node) {
  int number = 0;
  // Each node line must start with its own 1-based number, so nodes arrive in order with none
  // missing: the third line must read 3.
  if (!ReadInt(in, number) || number != position) return SolverModelInvalid;
  if (!ReadInt(in, node.Support) || node.Support < SupportFree || node.Support > SupportSpringAnchor)
    return SolverModelInvalid;
  if (!ReadReal(in, node.X) || !ReadReal(in, node.Y) || !ReadReal(in, node.Direction))
    return SolverModelInvalid;
  // The inclined-roller treatment takes sqrt(1 - s^2).
  if (node.Support == SupportRoller && !(node.Direction >= -1.0 && node.Direction <= 1.0))
    return SolverModelInvalid;
  // Only a spring anchor carries the two extra reals Kx and Ky; for other supports this reader
  // neither reads nor changes them.
  if (node.Support == SupportSpringAnchor && (!ReadReal(in, node.Kx) || !ReadReal(in, node.Ky)))
    return SolverModelInvalid;
  return 0;
}

int ReadMember(std::FILE* in, int position, int nodeCount, SolverMember& member) {
  int number = 0;
  if (!ReadInt(in, number) || number != position) return SolverModelInvalid;
  if (!ReadInt(in, member.Node1) || !ReadInt(in, member.Node2) || !ReadInt(in, member.Connection))
    return SolverModelInvalid;
  // Node numbers are 1-based and checked against nodeCount here, before later code indexes Nodes
  // with Node - 1.
  if (member.Node1 < 1 || member.Node1 > nodeCount || member.Node2 < 1 || member.Node2 > nodeCount)
    return SolverModelInvalid;
  if (member.Connection < ConnectionFixFix || member.Connection > ConnectionSpring)
    return SolverModelInvalid;
  if (!ReadReal(in, member.E) || !ReadReal(in, member.A) || !ReadReal(in, member.I))
    return SolverModelInvalid;
  // Foundation members carry a fourth real, so a member line holds 3 or 4 reals after its
  // integers.
  if (member.Connection == ConnectionFoundation && !ReadReal(in, member.FoundationModulus))
    return SolverModelInvalid;
  return 0;
}

}  // namespace

FrameSolverData& SolverData() { return g_storage; }

int ReadFrameModel(std::FILE* in) {
  FrameSolverData& s = SolverData();
  int nodeCount = 0, memberCount = 0, ignored = 0;
  // The third header integer is read and discarded.
  if (!ReadInt(in, nodeCount) || !ReadInt(in, memberCount) || !ReadInt(in, ignored))
    return SolverModelInvalid;
  if (nodeCount < 1 || nodeCount > MaxSolverNodes || memberCount < 1 ||
      memberCount > MaxSolverMembers)
    return SolverModelInvalid;
  // The counts are stored before the items are read, so after a failure they describe arrays only
  // partly filled from this input.
  s.NodeCount = nodeCount;
  s.MemberCount = memberCount;
  for (int i = 0; i < nodeCount; ++i)
    if (int r = ReadNode(in, i + 1, s.Nodes[i]); r != 0) return r;
  for (int i = 0; i < memberCount; ++i) {
    if (int r = ReadMember(in, i + 1, nodeCount, s.Members[i]); r != 0) return r;
    // A spring member takes its constants from its node 2, which must be an SPG anchor.
    const SolverMember& m = s.Members[i];
    if (m.Connection == ConnectionSpring && s.Nodes[m.Node2 - 1].Support != SupportSpringAnchor)
      return SolverModelInvalid;
    // The foundation terms go in at the global y and rotation dofs, which is right only for
    // a member that runs in the global +x direction.
    const SolverNode& n1 = s.Nodes[m.Node1 - 1];
    const SolverNode& n2 = s.Nodes[m.Node2 - 1];
    // Example: nodes at (0, 2) and (5, 2) pass as node 1 and node 2; swapped, they fail because
    // n2.X is not greater than n1.X.
    if (m.Connection == ConnectionFoundation && (n1.Y != n2.Y || !(n2.X > n1.X)))
      return SolverModelInvalid;
  }
  return 0;
}

int ReadFrameLoadCase(std::FILE* in) {
  FrameSolverData& s = SolverData();
  // The fixed-end table is zeroed for each case, so members without a member line carry no
  // fixed-end forces.
  for (auto& row : s.MemberFixedEndTable)
    for (double& v : row) v = 0.0;

  char word[64];
  int caseNumber = 0, jointLines = 0, memberLines = 0;
  // The first word is a label and is skipped. The function returns 0 at end of input or on a bad
  // header, and -1 when the case number is -1, which ends the cases.
  if (!ReadWord(in, word) || !ReadInt(in, caseNumber)) return 0;
  if (caseNumber == -1) return -1;
  if (caseNumber < 1 || !ReadInt(in, jointLines) || !ReadInt(in, memberLines) || jointLines < 0 ||
      memberLines < 0)
    return 0;

  // Joint lines set three values of a node, member lines six of a member; each line is the
  // case number, the item number (1..count) and the values.
  auto readLines = [&](int lines, int itemCount, int width, auto target) {
    for (int i = 0; i < lines; ++i) {
      int item = 0;
      double f[6];
      // Each line's own case number overwrites caseNumber. The value returned is therefore the one
      // on the last line read, or the header's when both counts are 0.
      if (!ReadInt(in, caseNumber) || caseNumber < 1 || !ReadInt(in, item) || item < 1 ||
          item > itemCount || !ReadReals(in, f, width))
        return false;
      // A repeated item number overwrites the values of the earlier line.
      double* values = target(item - 1);
      for (int k = 0; k < width; ++k) values[k] = f[k];
    }
    return true;
  };
  // Joint lines come before member lines. Node n takes JointLoadVector[3n..3n+2], and member m
  // takes row m of the fixed-end table.
  if (!readLines(jointLines, s.NodeCount, 3, [&](int n) { return s.JointLoadVector + 3 * n; }) ||
      !readLines(memberLines, s.MemberCount, 6, [&](int m) { return s.MemberFixedEndTable[m]; }))
    return 0;
  return caseNumber;
}

void WriteMemberEndForces(std::FILE* out, int memberIndex, const double forces[6]) {
  const FrameSolverData& s = SolverData();
  assert(memberIndex >= 0 && memberIndex < s.MemberCount);
  const SolverMember& m = s.Members[memberIndex];
  // The member index is printed 0-based, as passed in.
  std::fprintf(out, "%4d", memberIndex);
  // A spring member prints its spring forces instead of the given ones. These are minus the node-1
  // x and y displacements times the anchor's Kx and Ky, in the narrower 13.5e format, followed by
  // four zeros.
  if (m.Connection == ConnectionSpring) {
    const SolverNode& anchor = s.Nodes[m.Node2 - 1];
    int dof = 3 * (m.Node1 - 1);
    std::fprintf(out, " %13.5e %13.5e 0.0 0.0 0.0 0.0\r\n",
                 -s.DisplacementVector[dof] * anchor.Kx, -s.DisplacementVector[dof + 1] * anchor.Ky);
    return;
  }
  for (int k = 0; k < 6; ++k) std::fprintf(out, " %25.15e", forces[k]);
  std::fputs("\r\n", out);
}

// The case line carries caseNumber - 1, so case 1 is written as 0.
void WriteCaseLine(std::FILE* out, int caseNumber) { std::fprintf(out, "%d\r\n", caseNumber - 1); }

void WriteEndLine(std::FILE* out) { std::fputs("-1\r\n", out); }

void EchoFrameModel(std::FILE* echo, const char* inputPath) {
  if (echo == nullptr) return;
  const FrameSolverData& s = SolverData();
  std::fprintf(echo, "[INPUT DATA CHECK] File : %s\r\n", inputPath);
  std::fprintf(echo, "  Node   Num  = %d\r\n", s.NodeCount);
  std::fprintf(echo, "  Member Num  = %d\r\n", s.MemberCount);
  // The load case count is always printed as 1.
  std::fprintf(echo, "  Load   Case = %d\r\n", 1);
  std::fputs(" Node Support     X-Pos     Y-Pos\r\n", echo);
  for (int i = 0; i < s.NodeCount; ++i) {
    const SolverNode& n = s.Nodes[i];
    std::fprintf(echo, "%5d%8s%10.3f%10.3f", i + 1, SupportLabel(n.Support), n.X, n.Y);
    if (n.Support == SupportRoller) std::fprintf(echo, "  Roller Direction   Sin =%8.4f", n.Direction);
    std::fputs("\r\n", echo);
  }
  std::fputs(" Memb  N1  N2 Connect           E           A           I           L     Cos     Sin\r\n",
             echo);
  for (int i = 0; i < s.MemberCount; ++i) {
    const SolverMember& m = s.Members[i];
    // Length, Cos and Sin come from the member records; the input file does not supply them.
    std::fprintf(echo, "%5d%4d%4d%8s%12.4e%12.4e%12.4e%12.4e%8.4f%8.4f\r\n", i + 1, m.Node1,
                 m.Node2, ConnectionLabel(m.Connection), m.E, m.A, m.I, m.Length, m.Cos, m.Sin);
  }
}

namespace {

// One per-node block of the echo: title, case number, column heads, then one row per node
// of the three values of that node in `vector` (by dof).
void EchoNodeTable(std::FILE* echo, const char* title, int caseNumber, const char* heads,
                   const double* vector, const char* rowFormat) {
  const FrameSolverData& s = SolverData();
  std::fputs(title, echo);
  std::fprintf(echo, "Load NO. %d\r\n", caseNumber);
  std::fputs(heads, echo);
  for (int i = 0; i < s.NodeCount; ++i) {
    // Node i (0-based) takes the entries 3i..3i+2 of the vector, the same dof layout the load-case
    // reader fills.
    const double* v = vector + 3 * i;
    std::fprintf(echo, rowFormat, i + 1, v[0], v[1], v[2]);
  }
}

}  // namespace

void EchoJointForces(std::FILE* echo, int caseNumber) {
  if (echo == nullptr) return;
  EchoNodeTable(echo, "***** Total Joint Forces *****\r\n", caseNumber,
                "Node        Fx        Fy         M\r\n", SolverData().JointLoadVector,
                "%4d%10.2f%10.2f%10.2f\r\n");
}

void EchoJointDisplacements(std::FILE* echo, int caseNumber) {
  if (echo == nullptr) return;
  EchoNodeTable(echo, "***** Joint Displacement *****\r\n", caseNumber,
                "Node            Dx            Dy            θ\r\n", SolverData().DisplacementVector,
                "%4d %13.5e %13.5e %13.5e\r\n");
}

}  // namespace vek
