// The solver's text files: the model and load cases of "frame.in", the member end forces
// of "frame.out" and the diagnostic file "ECHO.DAT".
//
// "frame.in" is read whole into memory and parsed in place with free-format scanning (fields
// separated by white space, line ends without meaning).  Node and member numbers in
// "frame.in" count from 1; member indexes in "frame.out" count from 0.  Lines written here
// end with CR LF.
//
// frame.in, model part:  node count, member count, 1
//   per node:   number, NodeSupportCode, x, y, roller direction sine [, kx, ky for SPG]
//   per member: number, node 1, node 2, ConnectionType, E, A, I [, foundation modulus for 4]
// frame.in, load part, per case:  "case" number joint-lines member-lines
//   joint line:  case, node, Fx, Fy, M                    (global axes)
//   member line: case, member, N1, Q1, M1, N2, Q2, M2     (fixed-end forces, member axes)
// and the end marker "case -1 -1 -1".
// frame.out:  per case the case line (case number - 1), then one line per member; "-1" ends.
#pragma once

#include <cstdio>
#include <string_view>

namespace vek {

// The text of "frame.in", held whole in memory, and the position of the next byte to read.
// The readers take their fields from it as fscanf would from the file: a field is a word of
// up to 63 bytes between white space (a longer word is cut and its rest is the next word).
struct FrameInputText {
  const char* Next = nullptr;  // the next byte to read
  const char* End = nullptr;   // one past the last byte
  FrameInputText() = default;
  explicit FrameInputText(std::string_view text) : Next(text.data()), End(text.data() + text.size()) {}
};

// Reads the model part into SolverData().  Returns 0, or SolverModelInvalid when a count
// lies outside 1..80, a node or member line is not numbered by its position, a member names
// a node outside the model, a spring member's node 2 is no SPG anchor, a member on an
// elastic foundation does not run in the global +x direction, a support or connection code
// is unknown, a roller direction lies outside -1..1, a number is not finite
// or the file ends early.
int ReadFrameModel(FrameInputText& in);

// Reads one load case: clears the fixed-end table, sets the joint loads into
// JointLoadVector (which the caller has zeroed) and the member loads into the table; a later
// line for the same node or member replaces the earlier one.  Returns the case number last
// read (from the header, then from each load line), -1 at the end marker, or 0 when the load
// part is malformed: unreadable, a case number of 0 or below other than the end marker, a
// negative line count, a node or member outside the model, or a number that is not finite.
int ReadFrameLoadCase(FrameInputText& in);

// Writes one member line of "frame.out": "%4d" and six " %25.15e", or for a spring member
// " %13.5e %13.5e 0.0 0.0 0.0 0.0" with the forces of the spring on its structure node,
// -(x displacement) * kx and -(y displacement) * ky.  memberIndex counts from 0.
void WriteMemberEndForces(std::FILE* out, int memberIndex, const double forces[6]);

// "frame.out" case line ("%d", the case number minus 1) and end line ("-1").
void WriteCaseLine(std::FILE* out, int caseNumber);
void WriteEndLine(std::FILE* out);

// Diagnostic echo; each writes nothing when echo is null.
void EchoFrameModel(std::FILE* echo, const char* inputPath);
void EchoJointForces(std::FILE* echo, int caseNumber);         // the assembled load vector
void EchoJointDisplacements(std::FILE* echo, int caseNumber);  // the displacement vector

}  // namespace vek
