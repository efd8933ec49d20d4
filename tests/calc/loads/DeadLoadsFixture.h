// Fixture of the load-generator tests: the box frame fixture plus hand-chosen unit weights,
// earth pressure and load selection, the load results cleared, and sums of the loads a
// frame load case applies to the frame in global axes.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "calc/box/BoxFrameFixture.h"
#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/DeadLoadResults.h"
#include "calc/box/LoadTables.h"

namespace vek::test {

class DeadLoadsFixture : public BoxFrameFixture {
 protected:
  void SetUp() override {
    BoxFrameFixture::SetUp();
    ClearDeadLoadResults();
    // pavement, soil above groundwater, soil below groundwater, reinforced concrete, water
    const double gamma[5] = {22.5, 18.0, 10.0, 24.5, 10.0};
    for (int k = 0; k < 5; ++k) MatUnitWeight.Gamma[k] = gamma[k];
    EarthPressure.PavementThick = 0.5;
    EarthPressure.FillThick = 1.5;
    EarthPressure.CoverDepth = 2.0;
    EarthPressure.VertCoef = 1.0;
    EarthPressure.Surcharge[0] = 10.0;
  }
  void TearDown() override {
    ClearDeadLoadResults();
    std::memset(&MatUnitWeight, 0, sizeof MatUnitWeight);
    BoxFrameFixture::TearDown();
  }

  // Selects unit load k in the first load combination.
  static void Use(int k) { LoadCase.UnitSel[0][k] = 1; }

  // Builds the frame and the derived geometry of the box set by SetBox.
  static void Build() {
    DeriveBoxGeometry();
    ASSERT_EQ(BuildFrameModel(), 0);
  }

  struct Resultant {
    double Fx = 0.0, Fy = 0.0;
  };

  // The loads case c applies to the frame: node loads plus, per member, the negated fixed-end
  // forces turned from member axes (x from node i to node j, y at +90 degrees) to global axes.
  static Resultant AppliedLoad(int c) {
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
  static double AppliedMoment(int c) {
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

  static bool CaseIsEmpty(int c) {
    for (auto& m : MemberLoad[c])
      for (double v : m)
        if (v != 0.0) return false;
    for (auto& n : NodeLoad[c])
      for (double v : n)
        if (v != 0.0) return false;
    return true;
  }
};

}  // namespace vek::test
