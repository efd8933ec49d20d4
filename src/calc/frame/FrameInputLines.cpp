/*
 * Writes the lines of the frame solver's input text: a model header, node and spring-node lines,
 * member lines, then per load case a header with its joint and member load lines, closed by an end
 * line; each line is printf-formatted with fixed field widths and ended with CR LF.
 */
#include "calc/frame/FrameInputLines.h"

#include <cstdarg>

#include "platform/core/Files.h"

namespace vek {

namespace {

// printf-style text written as one line with CR LF.
__attribute__((format(printf, 2, 3))) void Line(std::FILE* f, const char* format, ...) {
  // Text longer than 511 characters is cut off by vsnprintf.
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  WriteLine(f, buffer);
}

}  // namespace

void WriteModelHeaderLine(std::FILE* f, int nodeCount, int memberCount) {
  // The third field is always 1.
  Line(f, "%5d%5d%5d", nodeCount, memberCount, 1);
}

void WriteNodeLine(std::FILE* f, int node, int support, double x, double y, double direction) {
  Line(f, "%5d%5d%10.3f%10.3f%10.3f", node, support, x, y, direction);
}

void WriteSpringNodeLine(std::FILE* f, int node, double x, double kx, double ky) {
  // Spring nodes use support code 4 with y and direction written as 0.
  Line(f, "%5d%5d%10.3f%10.3f%10.3f %10.3e %10.3e", node, 4, x, 0.0, 0.0, kx, ky);
}

void WriteMemberLine(std::FILE* f, int member, int node1, int node2, int type, double E, double A,
                     double I, double foundationModulus) {
  // Only member type 4 carries the extra foundation-modulus field.
  if (type == 4)
    Line(f, "%5d%5d%5d%5d %10.5e %10.5e %10.5e %10.3e", member, node1, node2, type, E, A, I,
         foundationModulus);
  else
    Line(f, "%5d%5d%5d%5d %10.5e %10.5e %10.5e", member, node1, node2, type, E, A, I);
}

void WriteCaseHeaderLine(std::FILE* f, int caseNumber, int jointLines, int memberLines) {
  Line(f, "case %5d %5d %5d", caseNumber, jointLines, memberLines);
}

void WriteJointLoadLine(std::FILE* f, int caseNumber, int node, const double load[3]) {
  // %25.15e keeps 16 significant digits of each load value.
  Line(f, "%5d%5d %25.15e %25.15e %25.15e", caseNumber, node, load[0], load[1], load[2]);
}

void WriteMemberLoadLine(std::FILE* f, int caseNumber, int member, const double forces[6]) {
  Line(f, "%5d%5d %25.15e %25.15e %25.15e %25.15e %25.15e %25.15e", caseNumber, member, forces[0],
       forces[1], forces[2], forces[3], forces[4], forces[5]);
}

// A case number of -1 marks the end of the load cases.
void WriteLoadEndLine(std::FILE* f) { WriteLine(f, "case -1 -1 -1"); }

}  // namespace vek
