#include "calc/solver/FrameSolver.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "calc/solver/FrameSolverData.h"
#include "calc/solver/SolverFiles.h"
#include "calc/solver/WinklerBeam.h"
#include "model/Numeric.h"
#include "platform/core/Files.h"

namespace vek {

namespace {

// The solver's storage (SolverFiles.cpp), a plain record of static storage duration.
FrameSolverData& g_solver = SolverData();

constexpr int Stride = SolverMatrixStride;

double& G(int row, int col) { return g_solver.GlobalStiffnessMatrix[row * Stride + col]; }

// The six global dofs of a member: end 1's x, y, rotation, then end 2's.
void MemberDofs(const SolverMember& m, int dofs[6]) {
  for (int k = 0; k < 3; ++k) {
    dofs[k] = 3 * (m.Node1 - 1) + k;
    dofs[3 + k] = 3 * (m.Node2 - 1) + k;
  }
}

bool IsInclinedRoller(const SolverNode& n) {
  return n.Support == SupportRoller && n.Direction != 0.0 && n.Direction != 1.0;
}

// Length, direction cosines, EA/L and EI of every member but the spring members.
void ComputeMemberGeometry() {
  for (int i = 0; i < g_solver.MemberCount; ++i) {
    SolverMember& m = g_solver.Members[i];
    if (m.Connection == ConnectionSpring) continue;
    const SolverNode& n1 = g_solver.Nodes[m.Node1 - 1];
    const SolverNode& n2 = g_solver.Nodes[m.Node2 - 1];
    double dx = n2.X - n1.X;
    double dy = n2.Y - n1.Y;
    m.Length = std::sqrt(dx * dx + dy * dy);
    // A member of zero length is refused when the matrix is built; keep its values finite.
    if (m.Length > 0.0) {
      m.Cos = dx / m.Length;
      m.Sin = dy / m.Length;
      m.EAL = m.E * m.A / m.Length;
    }
    m.EI = m.E * m.I;
  }
}

// Basic stiffness and transformation of a non-spring member.  A member on an elastic
// foundation takes only its axial stiffness here: its bending goes in whole through
// AddFoundationBending.
int BasicMatrices(const SolverMember& m, double k[9], double t[18]) {
  MemberTransformation(t, m.Length, m.Cos, m.Sin);
  const int connection = m.Connection == ConnectionFoundation ? ConnectionPinPin : m.Connection;
  return MemberStiffness(k, m.E, m.A, m.Length, m.I, connection);
}

// Adds the exact bending stiffness of a member on an elastic foundation to its 6 x 6 matrix
// at (uy1, th1, uy2, th2); the member runs in the global +x direction (the reader checks it),
// so member and global axes agree.
void AddFoundationBending(const SolverMember& m, double K[36]) {
  const int at[4] = {1, 2, 4, 5};
  double k[16];
  WinklerBendingStiffness(k, m.EI, m.Length, m.FoundationModulus);
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b) K[at[a] * 6 + at[b]] += k[a * 4 + b];
}

// Global 6 x 6 matrix of member m: T^T k T plus the foundation terms, or the spring matrix.
int MemberGlobalMatrix(const SolverMember& m, double K[36]) {
  if (m.Connection == ConnectionSpring) {
    const SolverNode& anchor = g_solver.Nodes[m.Node2 - 1];
    SpringMemberStiffness(K, anchor.Kx, anchor.Ky);
    return 0;
  }
  double k[9], t[18], tt[18], tk[18];
  if (int r = BasicMatrices(m, k, t); r != 0) return r;
  TransposeMatrix(t, tt, 3, 6);
  MultiplyMatrices(tt, k, tk, 6, 3, 3);
  MultiplyMatrices(tk, t, K, 6, 3, 6);
  if (m.Connection == ConnectionFoundation) AddFoundationBending(m, K);
  return 0;
}

// Subtracts the member's fixed-end forces, turned into global axes, from the load vector.
void AddMemberLoadsToJoints(const SolverMember& m, const double fixedEnd[6]) {
  double c = m.Cos, s = m.Sin;
  double R[36];
  FillMatrix(R, 0.0, 6, 6);
  for (int b = 0; b < 6; b += 3) {
    R[(b + 0) * 6 + b + 0] = c;
    R[(b + 0) * 6 + b + 1] = -s;
    R[(b + 1) * 6 + b + 0] = s;
    R[(b + 1) * 6 + b + 1] = c;
    R[(b + 2) * 6 + b + 2] = 1.0;
  }
  double global[6];
  MultiplyMatrices(R, fixedEnd, global, 6, 6, 1);
  int dofs[6];
  MemberDofs(m, dofs);
  for (int k = 0; k < 6; ++k) g_solver.JointLoadVector[dofs[k]] -= global[k];
}

// Stiffness (first case only) and loads of every member.
int AssembleMembers(bool firstCase) {
  for (int i = 0; i < g_solver.MemberCount; ++i) {
    const SolverMember& m = g_solver.Members[i];
    if (firstCase) {
      double K[36];
      if (int r = MemberGlobalMatrix(m, K); r != 0) return r;
      int dofs[6];
      MemberDofs(m, dofs);
      for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b) G(dofs[a], dofs[b]) += K[a * 6 + b];
    }
    if (m.Connection != ConnectionSpring) AddMemberLoadsToJoints(m, g_solver.MemberFixedEndTable[i]);
  }
  return 0;
}

// Zeroes row and column j of the n x n block of a (stride Stride) and puts 1.0 on its diagonal.
void HoldRowAndColumn(double* a, int j, int n) {
  for (int k = 0; k < n; ++k) {
    a[j * Stride + k] = 0.0;
    a[k * Stride + j] = 0.0;
  }
  a[j * Stride + j] = 1.0;
}

// Holds dof j: in the first case its row and column of the matrix become those of the unit
// matrix; in every case its load is zeroed.
void ConstrainDof(int j, bool firstCase) {
  if (firstCase) HoldRowAndColumn(g_solver.GlobalStiffnessMatrix, j, 3 * g_solver.NodeCount);
  g_solver.JointLoadVector[j] = 0.0;
}

void ApplySupports(bool firstCase) {
  for (int i = 0; i < g_solver.NodeCount; ++i) {
    const SolverNode& n = g_solver.Nodes[i];
    int x = 3 * i, y = x + 1, r = x + 2;
    switch (n.Support) {
      case SupportFixed:
      case SupportSpringAnchor:
        ConstrainDof(x, firstCase);
        ConstrainDof(y, firstCase);
        ConstrainDof(r, firstCase);
        break;
      case SupportPinned:
        ConstrainDof(x, firstCase);
        ConstrainDof(y, firstCase);
        break;
      case SupportRoller:
        if (n.Direction == 1.0) {
          ConstrainDof(x, firstCase);
        } else if (n.Direction == 0.0) {
          ConstrainDof(y, firstCase);
        } else {
          RotateRollerDofs(i, n.Direction, firstCase);
          ConstrainDof(y, firstCase);  // the turned y dof, normal to the rolling direction
        }
        break;
      default:
        break;
    }
  }
}

// The turned x displacement of each inclined roller back into global x and y.
void TurnRollerDisplacementsBack() {
  for (int i = 0; i < g_solver.NodeCount; ++i) {
    const SolverNode& n = g_solver.Nodes[i];
    if (!IsInclinedRoller(n)) continue;
    double s = n.Direction;
    double c = std::sqrt(1.0 - s * s);
    double* d = g_solver.DisplacementVector + 3 * i;
    double along = d[0];
    d[0] = c * along;
    d[1] = s * along;
  }
}

// Matrix of member i from its global end displacements to its end forces in member axes,
// T0^T k T (+ foundation terms), with T0 the transformation of the member laid along +x.  It
// depends on the model only: built once per solve by PrepareForceMatrices, used by every case.
double g_forceMatrix[MaxSolverMembers][36];

// Fills g_forceMatrix for every non-spring member (lengths were tested when the matrix was
// built).
void PrepareForceMatrices() {
  for (int i = 0; i < g_solver.MemberCount; ++i) {
    const SolverMember& m = g_solver.Members[i];
    if (m.Connection == ConnectionSpring) continue;
    double k[9], t[18], t0[18], t0t[18], tk[18];
    double* K = g_forceMatrix[i];
    BasicMatrices(m, k, t);
    MemberTransformation(t0, m.Length, 1.0, 0.0);
    TransposeMatrix(t0, t0t, 3, 6);
    MultiplyMatrices(t0t, k, tk, 6, 3, 3);
    MultiplyMatrices(tk, t, K, 6, 3, 6);
    if (m.Connection == ConnectionFoundation) AddFoundationBending(m, K);
  }
}

// Member end forces of the current case, in member axes (spring members: zeros).
double g_memberForces[MaxSolverMembers][6];

// Member end forces in member axes: the force matrix times the end displacements, plus the
// fixed-end forces.  False when a force is not finite.
bool ComputeMemberForces() {
  for (int i = 0; i < g_solver.MemberCount; ++i) {
    const SolverMember& m = g_solver.Members[i];
    double* f = g_memberForces[i];
    FillDoubles(f, 0.0, 6);
    if (m.Connection != ConnectionSpring) {
      const double* K = g_forceMatrix[i];
      int dofs[6];
      MemberDofs(m, dofs);
      double u[6];
      for (int a = 0; a < 6; ++a) u[a] = g_solver.DisplacementVector[dofs[a]];
      for (int a = 0; a < 6; ++a) {
        double sum = 0.0;  // summed as MultiplyMatrices sums a row
        for (int b = 0; b < 6; ++b) sum += K[a * 6 + b] * u[b];
        f[a] = sum + g_solver.MemberFixedEndTable[i][a];
        if (!std::isfinite(f[a])) return false;
      }
    }
  }
  return true;
}

// True when every displacement of the n dofs is a finite number.
bool DisplacementsFinite(int n) {
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(g_solver.DisplacementVector[k])) return false;
  return true;
}

// Zero-stiffness modes.  A dof whose pivot vanishes belongs to a mode the structure does not
// resist: a free rigid-body motion (a beam on ground springs has no horizontal support), the
// rotation of a node that only pin-ended bars reach, a node no member reaches.  Unpivoted
// elimination would run on into inf and NaN.  Instead the dof is held like a support and the
// inversion starts again; every load case then checks that the held dofs take no force, that
// is that its loads leave the mode at rest.  If they do not, the structure is a mechanism
// under that case and the solve ends with SolverSingularMatrix.  A held dof decoupled from
// the rest (the free x of a straight beam with vertical loads) leaves every other result as
// the unpivoted elimination computes it.

// Inverts the constrained matrix, holding the dofs of vanishing pivots (at most MaxHeldDofs).
int InvertHoldingFreeModes(int n) {
  double* G = g_solver.GlobalStiffnessMatrix;
  double* copy = g_solver.ConstrainedMatrix;
  CopyDoubles(G, copy, n * Stride);
  for (;;) {
    int failed = -1;
    if (InvertMatrix(G, n, Stride, &failed) == 0) return 0;
    int h = g_solver.HeldDofCount;
    if (h == MaxHeldDofs || failed < 0) return SolverSingularMatrix;
    g_solver.HeldDofs[h] = failed;
    CopyDoubles(copy + failed * Stride, g_solver.HeldRows[h], n);
    g_solver.HeldDofCount = h + 1;
    HoldRowAndColumn(copy, failed, n);
    CopyDoubles(copy, G, n * Stride);
  }
}

// Takes the loads off the held dofs before the solve, keeping them for the check.
void TakeLoadsOffHeldDofs() {
  for (int h = 0; h < g_solver.HeldDofCount; ++h) {
    int j = g_solver.HeldDofs[h];
    g_solver.HeldLoads[h] = g_solver.JointLoadVector[j];
    g_solver.JointLoadVector[j] = 0.0;
  }
}

// True when every held dof is in equilibrium without its holding force: the residual
// K d - F at the dof is within 1e-12 of the largest load or stiffness force involved (a few
// hundred rounding units: a dof held by mistake carries a real force and fails the test).
bool HeldDofsCarryNothing(int n) {
  double scale = 0.0;
  for (int k = 0; k < n; ++k) scale = std::fmax(scale, std::fabs(g_solver.JointLoadVector[k]));
  for (int h = 0; h < g_solver.HeldDofCount; ++h) scale = std::fmax(scale, std::fabs(g_solver.HeldLoads[h]));
  for (int h = 0; h < g_solver.HeldDofCount; ++h) {
    const double* row = g_solver.HeldRows[h];
    double force = 0.0, size = scale;
    for (int k = 0; k < n; ++k) {
      double f = row[k] * g_solver.DisplacementVector[k];
      force += f;
      size = std::fmax(size, std::fabs(f));
    }
    if (!(std::fabs(force - g_solver.HeldLoads[h]) <= 1e-12 * size)) return false;
  }
  return true;
}

// d = G F over the leading n x n block of the inverse.  Each displacement is summed from 0.0
// in the order of its row, exactly as the product over the full stride sums it; the entries
// beyond n are zeros (the matrix and the load vector are cleared at the start) whose
// products only turn a sum of -0.0 into +0.0, which the final "+ 0.0" does.  Four rows go
// at once so their sums run side by side.
void MultiplyInverseByLoads(int n) {
  const double* G = g_solver.GlobalStiffnessMatrix;
  const double* F = g_solver.JointLoadVector;
  double* d = g_solver.DisplacementVector;
  const double tail = n < Stride ? 0.0 : -0.0;  // -0.0 + x is x for every x, -0.0 included
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const double* r0 = G + i * Stride;
    const double* r1 = r0 + Stride;
    const double* r2 = r1 + Stride;
    const double* r3 = r2 + Stride;
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    for (int k = 0; k < n; ++k) {
      s0 += r0[k] * F[k];
      s1 += r1[k] * F[k];
      s2 += r2[k] * F[k];
      s3 += r3[k] * F[k];
    }
    d[i] = s0 + tail;
    d[i + 1] = s1 + tail;
    d[i + 2] = s2 + tail;
    d[i + 3] = s3 + tail;
  }
  for (; i < n; ++i) {
    const double* r = G + i * Stride;
    double sum = 0.0;
    for (int k = 0; k < n; ++k) sum += r[k] * F[k];
    d[i] = sum + tail;
  }
  // Rows beyond n stay as the caller zeroed them (+0.0, as their all-zero sums give).
}

// The order n of the leading n x n block of GlobalStiffnessMatrix and ConstrainedMatrix that
// the solves since the last clearing may have written.  Every write into the two matrices
// goes to a row and a column below 3 x NodeCount of its solve: the assembly at the members'
// dofs (the reader keeps node numbers within the model), the supports, the turning of
// inclined rollers and the inversion work inside the block, and the copies between the two
// matrices move whole rows below that order, whose further columns stay as cleared.
int g_matrixOrderWritten = 0;

// Brings the solver's storage back to all zeros, as at the start of the program, without
// writing the whole 1 MiB: the two matrices are zeroed in the block that was written since
// the last clearing (g_matrixOrderWritten, and whatever a caller of RotateRollerDofs reached
// under the current node count), every other field in full.
void ClearSolverData() {
  FrameSolverData& s = g_solver;
  int n = std::max(g_matrixOrderWritten, 3 * s.NodeCount);
  n = std::clamp(n, 0, Stride);
  for (double* matrix : {s.GlobalStiffnessMatrix, s.ConstrainedMatrix})
    for (int row = 0; row < n; ++row) FillDoubles(matrix + row * Stride, 0.0, n);
  g_matrixOrderWritten = 0;
  // The fields before, between and after the two matrices.
  char* const base = reinterpret_cast<char*>(&s);
  const size_t g = offsetof(FrameSolverData, GlobalStiffnessMatrix);
  const size_t c = offsetof(FrameSolverData, ConstrainedMatrix);
  static_assert(offsetof(FrameSolverData, GlobalStiffnessMatrix) < offsetof(FrameSolverData, ConstrainedMatrix));
  std::memset(base, 0, g);
  std::memset(base + g + sizeof s.GlobalStiffnessMatrix, 0, c - g - sizeof s.GlobalStiffnessMatrix);
  std::memset(base + c + sizeof s.ConstrainedMatrix, 0, sizeof s - c - sizeof s.ConstrainedMatrix);
}

// The solve proper over the input text and open files; the caller reads the input and opens
// and closes the files.
int RunSolve(FrameInputText& in, std::FILE* out, std::FILE* echo, std::string_view inputPath) {
  if (int r = ReadFrameModel(in); r != 0) return r;
  g_matrixOrderWritten = std::max(g_matrixOrderWritten, 3 * g_solver.NodeCount);
  ComputeMemberGeometry();
  EchoFrameModel(echo, std::string(inputPath).c_str());
  int n = 3 * g_solver.NodeCount;
  for (bool firstCase = true;; firstCase = false) {
    FillDoubles(g_solver.JointLoadVector, 0.0, Stride);
    int caseNumber = ReadFrameLoadCase(in);
    if (caseNumber == -1) {
      WriteEndLine(out);
      return SolverOk;
    }
    if (caseNumber <= 0) return SolverLoadPartInvalid;
    // Zeroed only once a case is read, so the last case's displacements stay readable.
    FillDoubles(g_solver.DisplacementVector, 0.0, Stride);
    if (int r = AssembleMembers(firstCase); r != 0) return r;
    EchoJointForces(echo, caseNumber);
    ApplySupports(firstCase);
    if (firstCase) {
      if (int r = InvertHoldingFreeModes(n); r != 0) return r;
      PrepareForceMatrices();
    }
    TakeLoadsOffHeldDofs();
    MultiplyInverseByLoads(n);
    // A NaN fails every comparison: the finite test comes before the held-dof check.
    if (!DisplacementsFinite(n)) return SolverResultNotFinite;
    if (!HeldDofsCarryNothing(n)) return SolverSingularMatrix;
    TurnRollerDisplacementsBack();
    EchoJointDisplacements(echo, caseNumber);
    // The forces are formed before the case line so that a refused case leaves no trace.
    if (!ComputeMemberForces()) return SolverResultNotFinite;
    WriteCaseLine(out, caseNumber);
    for (int i = 0; i < g_solver.MemberCount; ++i) WriteMemberEndForces(out, i, g_memberForces[i]);
  }
}

// Stream buffers of the solver's output files: 64 KiB moves a box's "frame.out" in a few
// system calls instead of one per 4 KiB.  One solve runs at a time.
constexpr size_t FileBufferSize = 1 << 16;
char g_outputBuffer[FileBufferSize];
char g_echoBuffer[FileBufferSize];

// The output files are made new at every solve, not truncated and rewritten (OpenNewFile).
std::FILE* CreateBuffered(std::string_view path, char* buffer) {
  std::FILE* f = OpenNewFile(path);
  if (f != nullptr) std::setvbuf(f, buffer, _IOFBF, FileBufferSize);
  return f;
}

// The whole text of "frame.in"; kept between solves so that its buffer is allocated once.
std::string g_inputText;

}  // namespace

int SolveFrame(std::string_view inputPath, std::string_view outputPath, int echo) {
  ClearSolverData();
  const bool inputRead = ReadFile(inputPath, g_inputText);
  std::FILE* out = CreateBuffered(outputPath, g_outputBuffer);
  std::FILE* err = nullptr;
  std::FILE* echoFile = nullptr;
  if (echo != 0) {
    // The echo files go beside the output (the process's work folder), never into
    // whatever the current directory happens to be.
    std::string_view folder = outputPath.substr(0, outputPath.find_last_of('/') + 1);
    err = OpenNewFile(std::string(folder) + "ERR.DAT");
    echoFile = CreateBuffered(std::string(folder) + "ECHO.DAT", g_echoBuffer);
  }
  int result;
  if (!inputRead) {
    result = SolverInputNotOpened;
  } else if (out == nullptr) {
    result = SolverOutputNotOpened;
  } else {
    FrameInputText in(g_inputText);
    result = RunSolve(in, out, echoFile, inputPath);
  }
  for (std::FILE* f : {out, err, echoFile})
    if (f != nullptr) std::fclose(f);
  return result;
}

int MemberStiffness(double* k, double E, double A, double L, double I, int connection) {
  FillMatrix(k, 0.0, 3, 3);
  if (std::fabs(L) < SolverMinMemberLength) return SolverZeroLengthMember;
  k[0] = E * A / L;
  switch (connection) {
    case ConnectionFixFix:
    case ConnectionFoundation:
      k[4] = 12.0 * E * I / (L * L * L);
      k[5] = k[7] = -6.0 * E * I / (L * L);
      k[8] = 4.0 * E * I / L;
      break;
    case ConnectionPinFix:
      k[4] = 3.0 * E * I / (L * L * L);
      k[5] = k[7] = -3.0 * E * I / (L * L);
      k[8] = 3.0 * E * I / L;
      break;
    case ConnectionFixPin:
      k[4] = 3.0 * E * I / (L * L * L);
      break;
    default:  // pin-pin and any other code: axial only
      break;
  }
  return 0;
}

void MemberTransformation(double* t, double L, double c, double s) {
  const double rows[18] = {-c, -s, 0.0, c,  s, 0.0,
                           s,  -c, -L,  -s, c, 0.0,
                           0.0, 0.0, -1.0, 0.0, 0.0, 1.0};
  CopyDoubles(rows, t, 18);
}

void SpringMemberStiffness(double* K, double kx, double ky) {
  FillMatrix(K, 0.0, 6, 6);
  K[0 * 6 + 0] = K[3 * 6 + 3] = kx;
  K[0 * 6 + 3] = K[3 * 6 + 0] = -kx;
  K[1 * 6 + 1] = K[4 * 6 + 4] = ky;
  K[1 * 6 + 4] = K[4 * 6 + 1] = -ky;
}

void RotateRollerDofs(int nodeIndex, double s, bool turnMatrix) {
  assert(nodeIndex >= 0 && nodeIndex < g_solver.NodeCount);
  assert(s >= -1.0 && s <= 1.0);
  double c = std::sqrt(1.0 - s * s);
  int x = 3 * nodeIndex, y = x + 1;
  int n = 3 * g_solver.NodeCount;
  if (turnMatrix) {
    for (int r = 0; r < n; ++r) {
      double gx = G(r, x), gy = G(r, y);
      G(r, x) = c * gx + s * gy;
      G(r, y) = -s * gx + c * gy;
    }
    for (int col = 0; col < n; ++col) {
      double gx = G(x, col), gy = G(y, col);
      G(x, col) = c * gx + s * gy;
      G(y, col) = -s * gx + c * gy;
    }
  }
  double* F = g_solver.JointLoadVector;
  double fx = F[x], fy = F[y];
  F[x] = c * fx + s * fy;
  F[y] = -s * fx + c * fy;
}

// Built also for AVX2 (chosen at load time where the processor has it): four columns per
// instruction instead of two.  Every element still takes the same multiply and subtract
// (no fused multiply-add is enabled), so the result is the same to the last bit.
__attribute__((target_clones("avx2", "default")))
int InvertMatrix(double* a, int n, int stride, int* failedPivot) {
  assert(n >= 0 && n <= stride && n <= SolverMatrixStride);
  // A pivot that has lost all but 1e-13 of its row's own stiffness marks a zero-stiffness
  // mode; the unpivoted elimination would otherwise run on into inf and NaN without a sign.
  // The bound lies well below the genuine small pivots of a frame (soft ground springs under
  // rigid zones of 1000-fold inertia reach 1e-11) and well above rounding (1e-16).
  // A row's own diagonal says nothing when every stiffness of the frame is vanishingly small
  // (E = 1e-308 next to the unit diagonals of held dofs): a pivot must also stand above
  // 1e-30 of the largest diagonal of the whole matrix, far below any stiffness of a real
  // frame, and its reciprocal must be finite.
  double diagonal[SolverMatrixStride];
  double largest = 0.0;
  for (int i = 0; i < n; ++i) {
    diagonal[i] = std::fabs(a[i * stride + i]);
    if (diagonal[i] > largest) largest = diagonal[i];
  }
  for (int i = 0; i < n; ++i) {
    double* rowI = a + i * stride;
    double p = rowI[i];
    if (!std::isfinite(p) || !(std::fabs(p) > 1e-13 * diagonal[i]) || !(std::fabs(p) > 1e-30 * largest) ||
        !std::isfinite(1.0 / p)) {
      if (failedPivot != nullptr) *failedPivot = i;
      return SolverSingularMatrix;
    }
    rowI[i] = 1.0;
    for (int j = 0; j < n; ++j) rowI[j] /= p;
    for (int r = 0; r < n; ++r) {
      if (r == i) continue;
      double* row = a + r * stride;
      double f = row[i];
      row[i] = 0.0;
      for (int j = 0; j < n; ++j) row[j] -= f * rowI[j];
    }
  }
  return 0;
}

}  // namespace vek
