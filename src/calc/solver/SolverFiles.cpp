#include "calc/solver/SolverFiles.h"

#include <array>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "calc/solver/FrameSolverData.h"
#include "calc/solver/NumberFields.h"

namespace vek {

namespace {

FrameSolverData g_storage;

// Free-format fields.  Each reads one white-space separated word of at most 63 bytes (as
// fscanf's "%63s" does: a longer word is cut and its rest is the next word) and accepts it
// only when the whole word is a number of the wanted kind (ints within int range, finite
// reals).  The words are taken in place from the text; the common plain numbers are
// converted directly and everything else goes through strtol and strtod, so every word is
// accepted or refused, and valued, exactly as those functions do.
constexpr int WordCapacity = 64;

// The white space of fscanf: the current locale's isspace, asked only for the bytes whose
// class a locale may choose.  The six ASCII blanks are white space and the printable ASCII
// characters are not in every locale.
enum ByteClass : unsigned char { Word, Blank, AskLocale };

constexpr auto ByteClasses = [] {
  std::array<ByteClass, 256> classes{};
  for (int c = 0; c < 256; ++c) classes[c] = c > 0x20 && c < 0x7f ? Word : AskLocale;
  for (int c : {' ', '\t', '\n', '\v', '\f', '\r'}) classes[c] = Blank;
  return classes;
}();

bool IsSpace(char byte) {
  const auto c = static_cast<unsigned char>(byte);
  const ByteClass k = ByteClasses[c];
  return k == Blank || (k == AskLocale && std::isspace(c) != 0);
}

// Points word at the next word of the text and returns its length (1..63), or 0 at the end
// of the text.  The word is not NUL-terminated: it lies in the text (a NUL byte inside the
// text is a byte of a word, as getc gave it).
int ReadWord(FrameInputText& in, const char*& word) {
  const char* p = in.Next;
  const char* const end = in.End;
  while (p != end && IsSpace(*p)) ++p;
  word = p;
  const char* const limit = end - p > WordCapacity - 1 ? p + (WordCapacity - 1) : end;
  while (p != limit && !IsSpace(*p)) ++p;
  in.Next = p;
  return static_cast<int>(p - word);
}

// The word as a NUL-terminated string for strtol and strtod.
void CopyWord(const char* w, int n, char (&word)[WordCapacity]) {
  std::memcpy(word, w, static_cast<size_t>(n));
  word[n] = '\0';
}

void SkipSpace(FrameInputText& in) {
  while (in.Next != in.End && IsSpace(*in.Next)) ++in.Next;
}

// True when a word that runs up to p ends there: at the end of the text or at a blank.
bool WordEndsAt(const FrameInputText& in, const char* p) {
  return p == in.End || ByteClasses[static_cast<unsigned char>(*p)] == Blank;
}

bool ReadInt(FrameInputText& in, int& value) {
  SkipSpace(in);
  // Plain "[-]digits" of up to nine digits ended by a blank, read in one pass: that is the
  // whole word, and it cannot leave int range.
  {
    const char* const p = in.Next;
    const char* const digits = p != in.End && *p == '-' ? p + 1 : p;
    const char* q = digits;
    int v = 0;
    for (; q != in.End && q - digits < 9 && *q >= '0' && *q <= '9'; ++q) v = 10 * v + (*q - '0');
    if (q != digits && WordEndsAt(in, q)) {
      value = digits != p ? -v : v;
      in.Next = q;
      return true;
    }
  }
  const char* w = nullptr;
  const int n = ReadWord(in, w);
  if (n == 0) return false;
  // Plain "[-]digits" of up to nine digits cannot leave int range.
  const int sign = w[0] == '-' ? 1 : 0;
  if (n - sign >= 1 && n - sign <= 9) {
    int v = 0, k = sign;
    for (; k < n && w[k] >= '0' && w[k] <= '9'; ++k) v = 10 * v + (w[k] - '0');
    if (k == n) {
      value = sign ? -v : v;
      return true;
    }
  }
  char word[WordCapacity];
  CopyWord(w, n, word);
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(word, &end, 10);
  if (end == word || *end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
  value = static_cast<int>(v);
  return true;
}

// Clinger's fast path for the plain decimal words that the program writes: a word
// "[-]digits[.digits][(e|E)[+|-]digits]" whose digits form an integer M <= 2^53 and whose
// decimal exponent q has |q| <= 22 is M * 10^q (or M / 10^-q): one correctly rounded
// operation on two exact operands, which is the value strtod gives.  False for any other
// word, which then takes the general path.
bool PlainReal(const char* w, int n, double& value) {
  static constexpr double PowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  int i = 0;
  const bool negative = w[0] == '-';
  if (negative) i = 1;
  std::uint64_t m = 0;
  int significant = 0, scale = 0, digits = 0;
  // Digits before the point, then after it; leading zeros do not count as significant.
  for (int part = 0; part < 2; ++part) {
    for (; i < n && w[i] >= '0' && w[i] <= '9'; ++i, ++digits) {
      scale -= part;
      if (m == 0 && w[i] == '0') continue;
      if (++significant > 17) return false;
      m = 10 * m + static_cast<std::uint64_t>(w[i] - '0');
    }
    if (part == 0 && i < n && w[i] == '.') ++i;
    else break;
  }
  if (digits == 0 || m > (std::uint64_t{1} << 53)) return false;
  if (i < n) {
    if (w[i] != 'e' && w[i] != 'E') return false;
    ++i;
    bool negativeExponent = false;
    if (i < n && (w[i] == '+' || w[i] == '-')) negativeExponent = w[i++] == '-';
    if (i == n || n - i > 4) return false;
    int e = 0;
    for (; i < n; ++i) {
      if (w[i] < '0' || w[i] > '9') return false;
      e = 10 * e + (w[i] - '0');
    }
    scale += negativeExponent ? -e : e;
  }
  double v = static_cast<double>(m);
  if (m != 0) {
    if (scale < -22 || scale > 22) return false;
    v = scale >= 0 ? v * PowersOfTen[scale] : v / PowersOfTen[-scale];
  }
  value = negative ? -v : v;
  return true;
}

bool ReadReal(FrameInputText& in, double& value) {
  SkipSpace(in);
  // The form of every load value the program writes ("%.15e"), read in one pass when it is
  // the whole word; its value is the one PlainReal gives the same word.
  double v = 0.0;
  const auto available = static_cast<std::size_t>(in.End - in.Next);
  if (const int n = ParseFifteenDigitExp(in.Next, available, v); n > 0 && WordEndsAt(in, in.Next + n)) {
    value = v;
    in.Next += n;
    return true;
  }
  const char* w = nullptr;
  const int n = ReadWord(in, w);
  if (n == 0) return false;
  if (PlainReal(w, n, value)) return true;
  // from_chars and strtod both round correctly; a word that from_chars takes whole as a
  // finite number is one that strtod takes whole, with the same value.
  const auto r = std::from_chars(w, w + n, v);
  if (r.ec == std::errc() && r.ptr == w + n && std::isfinite(v)) {
    value = v;
    return true;
  }
  char word[WordCapacity];
  CopyWord(w, n, word);
  char* end = nullptr;
  v = std::strtod(word, &end);
  if (end == word || *end != '\0' || !std::isfinite(v)) return false;
  value = v;
  return true;
}

bool ReadReals(FrameInputText& in, double* values, int n) {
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

int ReadNode(FrameInputText& in, int position, SolverNode& node) {
  int number = 0;
  if (!ReadInt(in, number) || number != position) return SolverModelInvalid;
  if (!ReadInt(in, node.Support) || node.Support < SupportFree || node.Support > SupportSpringAnchor)
    return SolverModelInvalid;
  if (!ReadReal(in, node.X) || !ReadReal(in, node.Y) || !ReadReal(in, node.Direction))
    return SolverModelInvalid;
  // The inclined-roller treatment takes sqrt(1 - s^2).
  if (node.Support == SupportRoller && !(node.Direction >= -1.0 && node.Direction <= 1.0))
    return SolverModelInvalid;
  if (node.Support == SupportSpringAnchor && (!ReadReal(in, node.Kx) || !ReadReal(in, node.Ky)))
    return SolverModelInvalid;
  return 0;
}

int ReadMember(FrameInputText& in, int position, int nodeCount, SolverMember& member) {
  int number = 0;
  if (!ReadInt(in, number) || number != position) return SolverModelInvalid;
  if (!ReadInt(in, member.Node1) || !ReadInt(in, member.Node2) || !ReadInt(in, member.Connection))
    return SolverModelInvalid;
  if (member.Node1 < 1 || member.Node1 > nodeCount || member.Node2 < 1 || member.Node2 > nodeCount)
    return SolverModelInvalid;
  if (member.Connection < ConnectionFixFix || member.Connection > ConnectionSpring)
    return SolverModelInvalid;
  if (!ReadReal(in, member.E) || !ReadReal(in, member.A) || !ReadReal(in, member.I))
    return SolverModelInvalid;
  if (member.Connection == ConnectionFoundation && !ReadReal(in, member.FoundationModulus))
    return SolverModelInvalid;
  return 0;
}

}  // namespace

FrameSolverData& SolverData() { return g_storage; }

int ReadFrameModel(FrameInputText& in) {
  FrameSolverData& s = SolverData();
  int nodeCount = 0, memberCount = 0, ignored = 0;
  if (!ReadInt(in, nodeCount) || !ReadInt(in, memberCount) || !ReadInt(in, ignored))
    return SolverModelInvalid;
  if (nodeCount < 1 || nodeCount > MaxSolverNodes || memberCount < 1 ||
      memberCount > MaxSolverMembers)
    return SolverModelInvalid;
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
    if (m.Connection == ConnectionFoundation && (n1.Y != n2.Y || !(n2.X > n1.X)))
      return SolverModelInvalid;
  }
  return 0;
}

int ReadFrameLoadCase(FrameInputText& in) {
  FrameSolverData& s = SolverData();
  for (auto& row : s.MemberFixedEndTable)
    for (double& v : row) v = 0.0;

  const char* word = nullptr;
  int caseNumber = 0, jointLines = 0, memberLines = 0;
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
      if (!ReadInt(in, caseNumber) || caseNumber < 1 || !ReadInt(in, item) || item < 1 ||
          item > itemCount || !ReadReals(in, f, width))
        return false;
      double* values = target(item - 1);
      for (int k = 0; k < width; ++k) values[k] = f[k];
    }
    return true;
  };
  if (!readLines(jointLines, s.NodeCount, 3, [&](int n) { return s.JointLoadVector + 3 * n; }) ||
      !readLines(memberLines, s.MemberCount, 6, [&](int m) { return s.MemberFixedEndTable[m]; }))
    return 0;
  return caseNumber;
}

void WriteMemberEndForces(std::FILE* out, int memberIndex, const double forces[6]) {
  const FrameSolverData& s = SolverData();
  assert(memberIndex >= 0 && memberIndex < s.MemberCount);
  const SolverMember& m = s.Members[memberIndex];
  NumberLine line;
  line.Int(memberIndex, 4);
  if (m.Connection == ConnectionSpring) {
    const SolverNode& anchor = s.Nodes[m.Node2 - 1];
    int dof = 3 * (m.Node1 - 1);
    line.Text(" ").Exp(-s.DisplacementVector[dof] * anchor.Kx, 13, 5);
    line.Text(" ").Exp(-s.DisplacementVector[dof + 1] * anchor.Ky, 13, 5);
    line.Text(" 0.0 0.0 0.0 0.0\r\n").Write(out);
    return;
  }
  for (int k = 0; k < 6; ++k) line.Char(' ').Exp(forces[k], 25, 15);
  line.Text("\r\n").Write(out);
}

void WriteCaseLine(std::FILE* out, int caseNumber) {
  NumberLine line;
  line.Int(caseNumber - 1, 0).Text("\r\n").Write(out);
}

void WriteEndLine(std::FILE* out) { std::fputs("-1\r\n", out); }

void EchoFrameModel(std::FILE* echo, const char* inputPath) {
  if (echo == nullptr) return;
  const FrameSolverData& s = SolverData();
  std::fprintf(echo, "[INPUT DATA CHECK] File : %s\r\n", inputPath);
  std::fprintf(echo, "  Node   Num  = %d\r\n", s.NodeCount);
  std::fprintf(echo, "  Member Num  = %d\r\n", s.MemberCount);
  std::fprintf(echo, "  Load   Case = %d\r\n", 1);
  std::fputs(" Node Support     X-Pos     Y-Pos\r\n", echo);
  for (int i = 0; i < s.NodeCount; ++i) {
    const SolverNode& n = s.Nodes[i];
    NumberLine line;
    line.Int(i + 1, 5).Padded(SupportLabel(n.Support), 8).Fixed(n.X, 10, 3).Fixed(n.Y, 10, 3);
    if (n.Support == SupportRoller) line.Text("  Roller Direction   Sin =").Fixed(n.Direction, 8, 4);
    line.Text("\r\n").Write(echo);
  }
  std::fputs(" Memb  N1  N2 Connect           E           A           I           L     Cos     Sin\r\n",
             echo);
  for (int i = 0; i < s.MemberCount; ++i) {
    const SolverMember& m = s.Members[i];
    NumberLine line;
    line.Int(i + 1, 5).Int(m.Node1, 4).Int(m.Node2, 4).Padded(ConnectionLabel(m.Connection), 8);
    line.Exp(m.E, 12, 4).Exp(m.A, 12, 4).Exp(m.I, 12, 4).Exp(m.Length, 12, 4);
    line.Fixed(m.Cos, 8, 4).Fixed(m.Sin, 8, 4).Text("\r\n").Write(echo);
  }
}

namespace {

// One per-node block of the echo: title, case number, column heads, then one row per node
// of the three values of that node in `vector` (by dof): the node number in 4 columns and
// each value in `width` columns with `precision` digits, "%f" (fixed) or "%e" after a blank.
void EchoNodeTable(std::FILE* echo, const char* title, int caseNumber, const char* heads,
                   const double* vector, bool fixed, int width, int precision) {
  const FrameSolverData& s = SolverData();
  std::fputs(title, echo);
  std::fprintf(echo, "Load NO. %d\r\n", caseNumber);
  std::fputs(heads, echo);
  for (int i = 0; i < s.NodeCount; ++i) {
    const double* v = vector + 3 * i;
    NumberLine line;
    line.Int(i + 1, 4);
    for (int k = 0; k < 3; ++k) {
      if (fixed)
        line.Fixed(v[k], width, precision);
      else
        line.Text(" ").Exp(v[k], width, precision);
    }
    line.Text("\r\n").Write(echo);
  }
}

}  // namespace

void EchoJointForces(std::FILE* echo, int caseNumber) {
  if (echo == nullptr) return;
  // "%4d%10.2f%10.2f%10.2f"
  EchoNodeTable(echo, "***** Total Joint Forces *****\r\n", caseNumber,
                "Node        Fx        Fy         M\r\n", SolverData().JointLoadVector, true, 10, 2);
}

void EchoJointDisplacements(std::FILE* echo, int caseNumber) {
  if (echo == nullptr) return;
  // "%4d %13.5e %13.5e %13.5e"
  EchoNodeTable(echo, "***** Joint Displacement *****\r\n", caseNumber,
                "Node            Dx            Dy            θ\r\n", SolverData().DisplacementVector,
                false, 13, 5);
}

}  // namespace vek
