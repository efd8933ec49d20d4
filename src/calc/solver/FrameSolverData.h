// The plane-frame solver's model, limits, result codes and module-level storage.
//
// Units: the solver is unit-free; the program feeds it lengths in m, forces in kN (SI) or
// tf (conventional units) and moduli in kN/m^2 or tf/m^2.
//
// Sign conventions (used by every file of the solver):
// - Global x and y are the axes of the node coordinates; rotations and moments are positive
//   counter-clockwise (turning x toward y).
// - A member's local x axis runs from its node 1 to its node 2; local y is local x turned by
//   +90 degrees.
// - Member end forces, and the fixed-end forces of member loads, are the forces that the
//   nodes exert on the member ends, in member axes, ordered N1, Q1, M1, N2, Q2, M2.
// - Joint loads are given in global axes: Fx, Fy, M (M counter-clockwise).
// - Node n (counted from 1) owns the degrees of freedom (dofs) 3(n-1) (x translation),
//   3(n-1)+1 (y translation) and 3(n-1)+2 (rotation).
#pragma once

namespace vek {

constexpr int MaxSolverNodes = 80;
constexpr int MaxSolverMembers = 80;
constexpr int SolverMatrixStride = 256;  // row stride of the global matrix; 3 x 80 dofs fit

// Results of SolveFrame.
constexpr int SolverOk = 0;
constexpr int SolverZeroLengthMember = 911;   // a non-spring member shorter than 0.0001
constexpr int SolverInputNotOpened = 912;
constexpr int SolverOutputNotOpened = 913;
constexpr int SolverModelInvalid = 914;       // the model part breaks its limits or numbering
constexpr int SolverSingularMatrix = 915;     // a mechanism that the loads set moving
constexpr int SolverLoadPartInvalid = 916;    // the load part is malformed or names a node or
                                              // member outside the model
constexpr int SolverResultNotFinite = 920;    // a displacement or end force is not a finite
                                              // number (stiffnesses at the ends of the range)

// Most dofs of zero stiffness that a solve holds before it gives SolverSingularMatrix.
constexpr int MaxHeldDofs = 16;

// Minimum member length; shorter non-spring members give SolverZeroLengthMember.
constexpr double SolverMinMemberLength = 0.0001;

// `NodeSupportCode`.
enum NodeSupportCode {
  SupportFree = 0,    // "   "
  SupportFixed = 1,   // "FIX": x, y, rotation held
  SupportPinned = 2,  // "PIN": x, y held
  SupportRoller = 3,  // "ROL": direction 1.0 holds x, 0.0 holds y, otherwise inclined
  SupportSpringAnchor = 4,  // "SPG": fixed anchor of spring members
};

// `ConnectionType`.
enum ConnectionType {
  ConnectionFixFix = 0,
  ConnectionPinFix = 1,     // hinge at node 1
  ConnectionFixPin = 2,     // hinge at node 2
  ConnectionPinPin = 3,     // axial only
  ConnectionFoundation = 4, // rigid at both ends, on a Winkler foundation
  ConnectionSpring = 5,     // spring member from a structure node (1) to an SPG anchor (2)
};

struct SolverNode {
  int Support;       // NodeSupportCode
  double X, Y;       // coordinates
  double Direction;  // roller only: sine of the angle between global x and the rolling direction
  double Kx, Ky;     // SPG only: spring constants of the spring members anchored here
};

struct SolverMember {
  int Node1, Node2;          // node numbers counted from 1
  int Connection;            // ConnectionType
  double E, A, I;
  double FoundationModulus;  // type 4 only: Winkler modulus per unit member length
  double Length, Cos, Sin;   // derived by ComputeMemberGeometry (not for spring members)
  double EAL, EI;            // derived
};

struct FrameSolverData {
  int NodeCount;
  int MemberCount;
  SolverNode Nodes[MaxSolverNodes];
  SolverMember Members[MaxSolverMembers];
  // Row-major, stride SolverMatrixStride; only the leading 3n x 3n block is used.  After the
  // first load case it holds the inverse of the constrained stiffness matrix.
  double GlobalStiffnessMatrix[SolverMatrixStride * SolverMatrixStride];
  double JointLoadVector[SolverMatrixStride];    // F, by dof
  double DisplacementVector[SolverMatrixStride]; // d, by dof
  // Fixed-end forces of the current load case per member: N1, Q1, M1, N2, Q2, M2.
  double MemberFixedEndTable[MaxSolverMembers][6];

  // Zero-stiffness modes (see FrameSolver.cpp): the constrained matrix before inversion, the
  // dofs held because their pivot vanished, and their rows of that matrix.
  double ConstrainedMatrix[SolverMatrixStride * SolverMatrixStride];
  int HeldDofCount;
  int HeldDofs[MaxHeldDofs];
  double HeldRows[MaxHeldDofs][SolverMatrixStride];
  double HeldLoads[MaxHeldDofs];  // the load of the current case at each held dof
};

// The solver's storage.  SolveFrame clears it at the start of every call; one solve runs
// at a time.
FrameSolverData& SolverData();

}  // namespace vek
