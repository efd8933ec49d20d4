#include "calc/box/FrameInputLines.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "calc/solver/NumberFields.h"
#include "platform/core/Files.h"

namespace vek {

namespace {

// Each writer fills a line and hands it here; WriteLine adds CR LF.  The line is cut at 511
// bytes as the 512-byte printf buffer these lines were once formatted into cut it (only
// absurd values come near).
void Finish(std::FILE* f, const NumberLine& line) {
  std::string_view text = line.View();
  WriteLine(f, text.substr(0, std::min<size_t>(text.size(), 511)));
}

// " %25.15e" for each of the n values.
void LongReals(NumberLine& line, const double* values, int n) {
  for (int k = 0; k < n; ++k) line.Char(' ').Exp(values[k], 25, 15);
}

}  // namespace

void WriteModelHeaderLine(std::FILE* f, int nodeCount, int memberCount) {
  NumberLine line;
  Finish(f, line.Int(nodeCount, 5).Int(memberCount, 5).Int(1, 5));
}

void WriteNodeLine(std::FILE* f, int node, int support, double x, double y, double direction) {
  NumberLine line;
  Finish(f, line.Int(node, 5).Int(support, 5).Fixed(x, 10, 3).Fixed(y, 10, 3).Fixed(direction, 10, 3));
}

void WriteSpringNodeLine(std::FILE* f, int node, double x, double kx, double ky) {
  NumberLine line;
  line.Int(node, 5).Int(4, 5).Fixed(x, 10, 3).Fixed(0.0, 10, 3).Fixed(0.0, 10, 3);
  Finish(f, line.Text(" ").Exp(kx, 10, 3).Text(" ").Exp(ky, 10, 3));
}

double FrameInputValue(double value, int precision) {
  NumberLine line;
  line.Exp(value, 1, precision);
  const std::string text(line.View());
  return std::strtod(text.c_str(), nullptr);
}

void WriteMemberLine(std::FILE* f, int member, int node1, int node2, int type, double E, double A,
                     double I, double foundationModulus) {
  NumberLine line;
  line.Int(member, 5).Int(node1, 5).Int(node2, 5).Int(type, 5);
  line.Text(" ").Exp(E, 10, 5).Text(" ").Exp(A, 10, 5).Text(" ").Exp(I, 10, 5);
  if (type == 4) line.Text(" ").Exp(foundationModulus, 10, 3);
  Finish(f, line);
}

void FormatCaseHeaderLine(NumberLine& line, int caseNumber, int jointLines, int memberLines) {
  line.Clear();
  line.Text("case ").Int(caseNumber, 5).Text(" ").Int(jointLines, 5).Text(" ").Int(memberLines, 5);
  line.Text("\r\n");
}

void FormatJointLoadLine(NumberLine& line, int caseNumber, int node, const double load[3]) {
  line.Clear();
  line.Int(caseNumber, 5).Int(node, 5);
  LongReals(line, load, 3);
  line.Text("\r\n");
}

void FormatMemberLoadLine(NumberLine& line, int caseNumber, int member, const double forces[6]) {
  line.Clear();
  line.Int(caseNumber, 5).Int(member, 5);
  LongReals(line, forces, 6);
  line.Text("\r\n");
}

// These lines never come near the 511-byte cut: "%e" fields are short whatever the value.
void WriteCaseHeaderLine(std::FILE* f, int caseNumber, int jointLines, int memberLines) {
  NumberLine line;
  FormatCaseHeaderLine(line, caseNumber, jointLines, memberLines);
  line.Write(f);
}

void WriteJointLoadLine(std::FILE* f, int caseNumber, int node, const double load[3]) {
  NumberLine line;
  FormatJointLoadLine(line, caseNumber, node, load);
  line.Write(f);
}

void WriteMemberLoadLine(std::FILE* f, int caseNumber, int member, const double forces[6]) {
  NumberLine line;
  FormatMemberLoadLine(line, caseNumber, member, forces);
  line.Write(f);
}

void WriteLoadEndLine(std::FILE* f) { WriteLine(f, "case -1 -1 -1"); }

}  // namespace vek
