// Sums of the loads a frame load case applies to the frame in global axes: node loads plus, per
// member, the negated fixed-end forces of the load tables turned from member axes (x from node
// i to node j, y at +90 degrees) to global axes.
#pragma once

#include <cmath>

#include "calc/box/FrameModel.h"
#include "calc/box/LoadTables.h"

namespace vek::test {

struct Resultant {
  double Fx = 0.0, Fy = 0.0;
};

// The forces of frame load case c (x to the right, y upward).
inline Resultant AppliedLoad(int c) {
  Resultant r;
  const FrameModelRecord& f = FrameModel;
  for (int n = 0; n < f.NodeCount; ++n) {
    r.Fx += NodeLoad[c][n][0];
    r.Fy += NodeLoad[c][n][1];
  }
  for (int m = 0; m < f.MemberCount; ++m) {
    const int i = f.MemberStartNode[m], j = f.MemberEndNode[m];
    const double dx = f.NodeX[j] - f.NodeX[i], dy = f.NodeY[j] - f.NodeY[i];
    const double l = std::hypot(dx, dy), cs = dx / l, sn = dy / l;
    const double n = MemberLoad[c][m][0] + MemberLoad[c][m][1];
    const double q = MemberLoad[c][m][2] + MemberLoad[c][m][3];
    r.Fx -= n * cs - q * sn;
    r.Fy -= n * sn + q * cs;
  }
  return r;
}

// Moment about the frame origin (left wall axis on the bottom-slab axis), counter-clockwise
// positive, of the loads case c applies to the frame: node forces and moments plus, per
// member, the negated fixed-end forces and moments (the fixed-end moments turn
// counter-clockwise positive, as the node moments).
inline double AppliedMoment(int c) {
  const FrameModelRecord& f = FrameModel;
  double m = 0.0;
  for (int n = 0; n < f.NodeCount; ++n)
    m += f.NodeX[n] * NodeLoad[c][n][1] - f.NodeY[n] * NodeLoad[c][n][0] + NodeLoad[c][n][2];
  for (int k = 0; k < f.MemberCount; ++k) {
    const int i = f.MemberStartNode[k], j = f.MemberEndNode[k];
    const double dx = f.NodeX[j] - f.NodeX[i], dy = f.NodeY[j] - f.NodeY[i];
    const double l = std::hypot(dx, dy), cs = dx / l, sn = dy / l;
    const double* e = MemberLoad[c][k];
    const int node[2] = {i, j};
    for (int end = 0; end < 2; ++end) {
      const double n = e[end], q = e[2 + end];
      const double fx = n * cs - q * sn, fy = n * sn + q * cs;
      m -= f.NodeX[node[end]] * fy - f.NodeY[node[end]] * fx + e[4 + end];
    }
  }
  return m;
}

}  // namespace vek::test
