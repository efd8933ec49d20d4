// Linear-elastic plane-frame solver by the displacement method.  Units, sign conventions,
// limits and result codes: FrameSolverData.h; file formats: SolverFiles.h.
#pragma once

#include <string_view>

namespace vek {

// Solves the frame of the file inputPath ("frame.in") for every load case in it and writes
// the member end forces to outputPath ("frame.out"); both are program (CP932) paths.  The
// stiffness matrix is built, constrained and inverted once, for the first load case; every
// case of the file uses that one model.  A dof of zero stiffness (a free rigid-body motion,
// an unconnected node, a node rotation no member resists) is held; a case whose loads would
// set such a mode moving is refused.  A non-zero echo also writes "ECHO.DAT" and an empty
// "ERR.DAT" into the folder of outputPath.
// Returns SolverOk (the end marker was reached, "frame.out" ends with "-1"),
// SolverZeroLengthMember, SolverInputNotOpened (empty "frame.out"), SolverOutputNotOpened,
// SolverModelInvalid (empty "frame.out"), SolverSingularMatrix (a load case sets a mechanism
// moving; no results of that case are written), SolverLoadPartInvalid or
// SolverResultNotFinite (a displacement or end force of a case is not a finite number; no
// results of that case are written).  After a failure
// "frame.out" holds the cases finished so far and no end line.  After the call SolverData()
// still holds the model and the displacements of the last case solved.
int SolveFrame(std::string_view inputPath, std::string_view outputPath, int echo);

// Fills the 3 x 3 basic stiffness k (row-major) of a member for its three basic deformations
// (elongation, transverse displacement of end 2 against the tangent at end 1, relative
// rotation) by connection type (a member on an elastic foundation as fixed at both ends; the
// solver itself takes such a member's bending from WinklerBeam.h, exact with the foundation).  Returns SolverZeroLengthMember with k all zero when
// |L| < 0.0001, else 0.
int MemberStiffness(double* k, double E, double A, double L, double I, int connection);

// Fills the 3 x 6 matrix T (row-major) from the global end displacements (ux1, uy1, th1, ux2,
// uy2, th2) to the basic deformations.
void MemberTransformation(double* t, double L, double cos, double sin);

// Fills the 6 x 6 matrix of a spring member with the constants kx, ky of its anchor node.
void SpringMemberStiffness(double* K, double kx, double ky);

// Turns the x and y dofs of node nodeIndex (counted from 0) to the rolling direction (c, s)
// with c = sqrt(1 - s^2): the rows and columns of the global matrix when turnMatrix is set,
// and the two load components in every case.
void RotateRollerDofs(int nodeIndex, double s, bool turnMatrix);

// Gauss-Jordan inversion in place, without pivot search, of the leading n x n block of the
// row-major matrix a with the given row stride (n <= stride, n <= 256).  Returns 0, or
// SolverSingularMatrix when a pivot is zero, not finite, has no finite reciprocal, or is no
// larger than 1e-13 times the diagonal entry of its row before the elimination began (a
// mechanism or an unconnected dof) or than 1e-30 times the largest diagonal entry of the
// matrix (a stiffness that vanishes against the rest); the matrix is then left part-way
// reduced and *failedPivot (when given) names the row of that pivot.
int InvertMatrix(double* a, int n, int stride, int* failedPivot = nullptr);

}  // namespace vek
