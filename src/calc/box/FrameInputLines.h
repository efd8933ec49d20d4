// The line writers of the solver input "frame.in", shared by the box frame model, the box
// load cases and the longitudinal model.  Each writes one line in the program's field widths
// and ends it with CR LF.  Numbers are the solver's, counted from 1.
#pragma once

#include <cstdio>

namespace vek {

// "%5d%5d%5d": node count, member count, 1.
void WriteModelHeaderLine(std::FILE* f, int nodeCount, int memberCount);
// "%5d%5d%10.3f%10.3f%10.3f": node, support code, x, y, roller direction sine.
void WriteNodeLine(std::FILE* f, int node, int support, double x, double y, double direction);
// Spring anchor (support code 4) at (x, 0): the node line, then " %10.3e %10.3e" kx, ky.
void WriteSpringNodeLine(std::FILE* f, int node, double x, double kx, double ky);
// "%5d%5d%5d%5d %10.5e %10.5e %10.5e": member, node 1, node 2, connection type, E, A, I; a
// member on an elastic foundation (type 4) carries " %10.3e" with its foundation modulus.
void WriteMemberLine(std::FILE* f, int member, int node1, int node2, int type, double E, double A,
                     double I, double foundationModulus);
// value as a "%.*e" field of "frame.in" with the given precision carries it, read back: the
// number the solver works with (fixed-end forces that depend on E, I or a modulus use it).
double FrameInputValue(double value, int precision);
// "case %5d %5d %5d": case number, joint-load lines, member-load lines.
void WriteCaseHeaderLine(std::FILE* f, int caseNumber, int jointLines, int memberLines);
// "%5d%5d" and three " %25.15e": case, node, Fx, Fy, M.
void WriteJointLoadLine(std::FILE* f, int caseNumber, int node, const double load[3]);
// "%5d%5d" and six " %25.15e": case, member, N1, Q1, M1, N2, Q2, M2 (solver order).
void WriteMemberLoadLine(std::FILE* f, int caseNumber, int member, const double forces[6]);
// "case -1 -1 -1".
void WriteLoadEndLine(std::FILE* f);

class NumberLine;
// The case header, joint-load and member-load lines as above, with their CR LF, into line
// (cleared first), for writers that gather many lines into one block (NumberFields.h).
void FormatCaseHeaderLine(NumberLine& line, int caseNumber, int jointLines, int memberLines);
void FormatJointLoadLine(NumberLine& line, int caseNumber, int node, const double load[3]);
void FormatMemberLoadLine(NumberLine& line, int caseNumber, int member, const double forces[6]);

}  // namespace vek
