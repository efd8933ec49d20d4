/*
 * Builds the live-load unit loads of the frame. For each used live-load case, GenerateLiveLoads
 * first records the vertical surcharge and its wall pressure. It then places each wheel row
 * through PlaceWheelRow, which fills LiveLoadPlace, SideLoad and EarthLoad, and spreads the
 * non-empty records onto the top slab and the side walls in every earth-pressure case's frame
 * case. With silo pressure on, a side flagged for it gets no ordinary wall record. Instead,
 * BuildLiveSilo lays a silo diagram whose surcharge adds the wheel intensities crossing that face.
 */
#include "calc/loads/LiveLoads.h"

#include <cassert>
#include <cmath>

#include "calc/box/BoxGeometry.h"
#include "calc/box/FrameLoadCases.h"
#include "calc/box/FrameModel.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "calc/box/LoadSpreading.h"
#include "calc/box/LoadTables.h"
#include "calc/loads/EarthPressureLoads.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/Numeric.h"
#include "model/SupportRecords.h"

namespace vek {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Returns the first non-zero result; the later call has already run.
int Keep(int result, int next) { return result != 0 ? result : next; }

// Frame load case of live-load case c under earth-pressure case j.
int LiveFrameCase(int c, int j) { return FrameCaseLive1 + c + (j == 0 ? 0 : 12); }

// Horizontal coefficient of side s under earth-pressure case j: Ko, or Ka with silo pressure.
double SideCoefficient(int s, int j) {
  // Silo pressure replaces Ko by Ka on both sides and in both earth-pressure cases.
  if (DesignCond.SiloPressureOn == 1) return EarthPressure.Ka;
  return EarthPressure.Ko[2 * j + s];
}

bool RecordHasLoad(const LoadRecord& rec) {
  // A record counts as loaded when any of its seven values exceeds 1e-10; all-zero records are
  // never spread.
  const double v[7] = {rec.w1, rec.w2, rec.P1, rec.P2, rec.M1, rec.M2, rec.Mc};
  for (double x : v)
    if (std::fabs(x) > 1e-10) return true;
  return false;
}

// Lateral pressure p over the full wall height of side s (0 left: group 2, factor +1;
// 1 right: group 3, factor -1), starting at depth start below the box top.
void SetWallPressure(LoadRecord& rec, int s, double start, double p) {
  ClipLoadToAxes(rec, start, BoxGeometry.TotalHeight, p, p, s == 0 ? 2 : 3, s == 0 ? 1.0 : -1.0,
                 0, 0);
}

// Lays a wall record (positions downward from the top-slab axis) with its positions turned
// upward from the bottom-slab axis.
int LayWallRecord(int n, int group, const LoadRecord& rec) {
  const double Hf = BoxGeometry.FrameHeight;
  // Turns downward positions into upward ones: the start becomes Hf - (a + L) and w1/w2 swap ends.
  // For example, Hf 4, a 0.5 and L 1 move the stretch 0.5..1.5 below the top axis to 2.5..3.5
  // above the bottom axis.
  return SpreadGroupLoad(n, group, rec.w2, rec.w1, Hf - (rec.a + rec.L), rec.L, rec.P1, rec.P2,
                         rec.M1, rec.M2, rec.Mc);
}

// Inserts x into the ascending list unless it is there within 1e-10.  Returns false when the
// list is full.
bool InsertPoint(double* list, int& count, double x) {
  // A value already present counts as success, so shared depths do not add points.
  if (ContainsDouble(list, x, count)) return true;
  if (count >= kLiveSiloPointMax) return false;
  int k = count;
  // Shifts larger entries up one slot so the list stays ascending.
  while (k > 0 && list[k - 1] > x) {
    list[k] = list[k - 1];
    --k;
  }
  list[k] = x;
  ++count;
  return true;
}

// Live-load silo diagram of case c on side f with surcharge q, laid on frame case c + 6.
int BuildLiveSilo(int c, int f, double q) {
  const double* D = BoxGeometry.SideDepth[f];
  const double K = EarthPressure.Ka;
  const double phi = EarthPressure.Phi * kPi / 180.0;
  const double sigma = f == 0 ? 1.0 : -1.0;
  const int group = f == 0 ? 2 : 3;
  const int n = FrameCaseLive1 + c;
  const double step = SiloPressure.Pitch;
  const double Hf = BoxGeometry.FrameHeight;

  double d[kLiveSiloPointMax];
  int count = 0;
  // Diagram depths d run from the level D6 down to D3; the tolerance keeps a step that lands on D3
  // inside the loop.
  const double limit = (D[3] - D[6]) + 1e-10;
  // A non-positive pitch would never advance x, so it is rejected first.
  if (step <= 1e-10) return LiveSiloPointsOverflow;
  d[count++] = 0.0;
  // Each point is step × count rather than a running sum, so rounding does not drift. For example,
  // pitch 0.5 and D3 - D6 = 1.6 give 0, 0.5, 1.0 and 1.5; 1.6 is inserted next.
  for (double x = step; x < limit; x = step * (count)) {
    if (count >= kLiveSiloPointMax) return LiveSiloPointsOverflow;
    d[count++] = x;
  }
  // The bottom-slab axis and D3 become diagram points so a stretch can end exactly there.
  if (!InsertPoint(d, count, D[2] - D[6]) || !InsertPoint(d, count, D[3] - D[6]))
    return LiveSiloPointsOverflow;
  int result = 0;
  // Trench top at or above the top-slab axis: the diagram reaches the axis.  Otherwise the
  // wall above the trench top carries the surcharge pressure K q.
  if (D[6] <= D[1] + 1e-10) {
    if (!InsertPoint(d, count, D[1] - D[6])) return LiveSiloPointsOverflow;
  } else {
    // Uniform K q from the level of D6 (position D2 - D6 above the bottom axis) up over D6 - D1 to
    // the top-slab axis.
    result = AddGroupStretch(n, group, sigma * K * q, sigma * K * q, D[2] - D[6], D[6] - D[1], 0.0, 0.0);
  }
  const double slope = SiloPressure.Slope[f];
  const double zs = SafeDivide(SiloPressure.TopWidth[f], slope);
  const double beta = SafeDivide(-2.0 * K * std::tan(phi), slope);
  // C is chosen so that sigma_v at d = 0 equals q, since C |zs|^-beta = q.
  const double C = SafeDivide(q, std::pow(std::fabs(zs), -beta));

  LiveSiloRecord& rec = SiloLoad[c][f];
  rec.Surcharge = q;
  rec.PointCount = count;
  rec.Beta = beta;
  rec.Zs = zs;
  rec.C = C;
  for (int k = 0; k < count; ++k) {
    const double dist = std::fabs(d[k] - zs);
    // A point exactly at zs is given zero stress instead of evaluating the power at zero distance.
    rec.SigmaV[k] = dist < 1e-10 ? 0.0 : C * std::pow(dist, -beta);
    rec.SigmaH[k] = K * rec.SigmaV[k];
    // Stored depth is measured below D0: the offset of D6 plus the diagram depth.
    rec.Depth[k] = (D[6] - D[0]) + d[k];
  }
  for (int k = 0; k + 1 < count; ++k) {
    const double len = d[k + 1] - d[k];
    // s is the height of the deeper point above the bottom-slab axis. Only segments lying wholly
    // between that axis and the frame height Hf are laid; the deeper end's pressure goes first.
    const double s = (D[2] - D[0]) - rec.Depth[k + 1];
    if (s > -1e-10 && s + len <= Hf + 1e-10)
      result = Keep(result, AddGroupStretch(n, group, sigma * rec.SigmaH[k + 1], sigma * rec.SigmaH[k],
                                            s, len, 0.0, 0.0));
  }
  return result;
}

}  // namespace

int WallTakesSiloPressure(int s) {
  // A side takes silo pressure only when the global switch is 1 and its own flag is non-zero.
  return DesignCond.SiloPressureOn == 1 && SiloPressure.On[s] != 0 ? 1 : 0;
}

double LiveWallStartDepth(int s) {
  const ApproachSlabRecord& slab = ApproachSlab[s];
  if (DesignCond.ApproachSlabOn == 1 && slab.Present != 0 && slab.SidePressFrom == 1) {
    // Start depth is the approach-slab bottom below D0, clamped at 0.
    const double d = BoxGeometry.SideDepth[s][5] - BoxGeometry.SideDepth[s][0];
    return d > 0.0 ? d : 0.0;
  }
  return 0.0;
}

double WheelImpactFactor(double x) {
  const EarthPressureRecord& ep = EarthPressure;
  // Only the NEXCO standard with impact method 0 derives the factor from the span; otherwise it is
  // 1 plus the fixed Impact.
  if (!(DesignCond.BodyStandard == StandardNexco && ep.ImpactMethod == 0)) return 1.0 + ep.Impact;
  const BoxGeometryRecord& g = BoxGeometry;
  const double L0 = g.AxisSpanTotal;
  // a measures the wheel from the left wall axis, the origin of WallAxisX.
  const double a = x - g.LeftWallThickness / 2.0;
  const double x1 = g.WallAxisX[2], x2 = g.WallAxisX[3], xR = g.WallAxisX[1];
  const int cells = FrameCellCount();
  double L;
  // A wheel outside the axis span takes the sum of all inner widths as its span.
  if (a <= 0.0 || a > L0) {
    L = 0.0;
    for (int k = 0; k < cells; ++k) L += g.InnerWidth[k];
  } else if (cells == 1) {
    L = L0;
  } else if (cells == 2) {
    // A wheel on a middle wall takes the mean of the two spans beside it; otherwise it takes the
    // span of the cell it lies in.
    if (std::fabs(a - x1) < 0.00001) L = L0 / 2.0;
    else L = a < x1 ? x1 : xR - x1;
  } else {
    if (std::fabs(a - x1) < 0.00001) L = x2 / 2.0;
    else if (std::fabs(a - x2) < 0.00001) L = (L0 - x1) / 2.0;
    else if (a < x1) L = x1;
    else if (a < x2) L = x2 - x1;
    else L = xR - x2;
  }
  const double reduce = 1.0 - ep.CoverDepth / 3.0;
  // For example, L 10 and cover 1.5 give reduce 0.5 and i = 7/30 × 0.5 ≈ 0.117. A cover of 3 or
  // more gives i = 0.
  const double i = 7.0 / (L + 20.0) * (reduce > 0.0 ? reduce : 0.0);
  return 1.0 + i;
}

void PlaceWheelRow(int c, int r, const LiveLoadRecord& rec) {
  assert(c >= 0 && c < kLiveCases && r >= 0 && r < kLiveWheelRows);
  const BoxGeometryRecord& g = BoxGeometry;
  // Spreading depth is the cover, plus half the top slab when WheelLevel is 1.
  const double hd = EarthPressure.CoverDepth + (optD.WheelLevel == 1 ? g.TopSlabThickness / 2.0 : 0.0);
  // A zero wheel load leaves this row's records as they are.
  if (std::fabs(rec.WheelP[r]) <= 1e-10) return;
  const double x = rec.WheelX[r];
  const double f = WheelImpactFactor(x);
  const double B = g.TotalWidth;

  double Wd, p;
  const int code = rec.WheelCode[r];
  const bool rear = code >= 101 && code <= 199;
  // Seat tips of the approach slabs that this run builds.
  const bool slabs = DesignCond.ApproachSlabOn == 1;
  // Seat tips lie at -SeatLen left of the box and at B + SeatLen right of it; a wheel must sit on
  // one within 1e-10.
  const bool atLeftTip =
      slabs && ApproachSlab[0].Present != 0 && std::fabs(x + ApproachSlab[0].SeatLen) < 1e-10;
  const bool atRightTip = slabs && ApproachSlab[1].Present != 0 &&
                          std::fabs(x - (B + ApproachSlab[1].SeatLen)) < 1e-10;
  // A rear wheel on a seat tip, with SeatTipLoad on, acts unspread: width 0 and the whole
  // impact-increased force as p.
  if (optD.SeatTipLoad == 1 && rear && (atLeftTip || atRightTip)) {
    Wd = 0.0;
    p = rec.WheelP[r] * f;
  } else {
    const double theta = rec.WheelAngle[r] * kPi / 180.0;
    const double t = std::tan(theta);
    // A right angle (or a degenerate angle) does not spread the load.
    if (std::fabs(theta - kPi / 2.0) < 1e-10 || std::fabs(t) < 1e-10)
      Wd = rec.WheelWidth[r];
    else
      Wd = 2.0 * hd / t + rec.WheelWidth[r];
    // A zero width keeps the whole force in p as a point load.
    p = std::fabs(Wd) < 1e-10 ? rec.WheelP[r] * f : rec.WheelP[r] * f / Wd;
  }
  LiveLoadPlace[c].Intensity[r] = p;
  LiveLoadPlace[c].LoadedWidth[r] = Wd;
  LiveLoadPlace[c].Impact[r] = f - 1.0;

  // The rounded ends are used for the wall-overlap tests below; SideLoad is laid from s1 over Wd.
  const double s1 = RoundTo(x - Wd / 2.0, 5), s2 = RoundTo(x + Wd / 2.0, 5);
  ClipLoadToAxes(SideLoad[c][r], s1, Wd, p, p, 0, 1.0, 0, 0);

  if (rec.WheelHorz[r] != 1) return;
  // The left face counts as crossed only beyond a 1e-5 tolerance on both sides of 0; the right
  // test compares with B strictly.
  const bool overLeft = s1 < -0.00001 && s2 > 0.00001;
  const bool overRight = s1 < B && B < s2;
  for (int j = 0; j < HorizontalEarthPressureCases(); ++j) {
    // Wheel pressure on a wall is p times that side's coefficient, and only for sides without silo
    // pressure.
    if (overLeft && !WallTakesSiloPressure(0))
      SetWallPressure(EarthLoad[kEarthLoadLeft][j][c][r], 0, LiveWallStartDepth(0),
                      p * SideCoefficient(0, j));
    if (overRight && !WallTakesSiloPressure(1))
      SetWallPressure(EarthLoad[kEarthLoadRight][j][c][r], 1, LiveWallStartDepth(1),
                      p * SideCoefficient(1, j));
  }
}

int GenerateLiveLoads() {
  const BoxGeometryRecord& g = BoxGeometry;
  const int earthCases = HorizontalEarthPressureCases();
  int result = 0;
  for (int c = 0; c < kLiveCases; ++c) {
    // Unused live-load cases are skipped entirely, leaving their records untouched.
    if (!IsFrameCaseUsed(FrameCaseLive1 + c)) continue;
    const LiveLoadRecord& rec = LiveLoad[c];
    ClipLoadToAxes(SideLoad[c][kLiveSurchargeRow], 0.0, g.TotalWidth, rec.SurchargeV,
                   rec.SurchargeV, 0, 1.0, 0, 0);
    for (int j = 0; j < earthCases; ++j) {
      SetWallPressure(EarthLoad[kEarthLoadLeft][j][c][kLiveSurchargeRow], 0, LiveWallStartDepth(0),
                      SideCoefficient(0, j) * rec.SurchargeH);
      SetWallPressure(EarthLoad[kEarthLoadRight][j][c][kLiveSurchargeRow], 1, LiveWallStartDepth(1),
                      SideCoefficient(1, j) * rec.SurchargeH);
    }
    // Clamps the wheel count to 0..10, the capacity of the row arrays.
    const int wheels = rec.WheelCount < 0 ? 0 : (rec.WheelCount > kLiveWheelRows ? kLiveWheelRows : rec.WheelCount);
    for (int r = 0; r < wheels; ++r) PlaceWheelRow(c, r, rec);

    // Rows 0..10 include the surcharge row. Each earth-pressure case has its own frame case, so
    // the top-slab record is spread once per case.
    for (int r = 0; r < kLiveRows; ++r) {
      for (int j = 0; j < earthCases; ++j) {
        const int n = LiveFrameCase(c, j);
        if (RecordHasLoad(SideLoad[c][r]))
          result = Keep(result, SpreadLoadRecord(n, 0, SideLoad[c][r], 1.0));
        const LoadRecord& left = EarthLoad[kEarthLoadLeft][j][c][r];
        const LoadRecord& right = EarthLoad[kEarthLoadRight][j][c][r];
        // Silo sides are skipped here; their walls get the silo diagram below instead.
        if (!WallTakesSiloPressure(0) && RecordHasLoad(left)) result = Keep(result, LayWallRecord(n, 2, left));
        if (!WallTakesSiloPressure(1) && RecordHasLoad(right)) result = Keep(result, LayWallRecord(n, 3, right));
      }
    }

    if (DesignCond.SiloPressureOn != 1) continue;
    // Surcharge per face is SurchargeH plus the intensity of every horizontally flagged wheel
    // whose unrounded spread crosses that face.
    double qL = rec.SurchargeH, qR = rec.SurchargeH;
    for (int r = 0; r < wheels; ++r) {
      if (rec.WheelHorz[r] == 0) continue;
      const double Wd = LiveLoadPlace[c].LoadedWidth[r];
      const double s1 = rec.WheelX[r] - Wd / 2.0, s2 = rec.WheelX[r] + Wd / 2.0;
      if (s1 < 1e-10 && 1e-10 < s2) qL += LiveLoadPlace[c].Intensity[r];
      if (s1 < g.TotalWidth && g.TotalWidth < s2) qR += LiveLoadPlace[c].Intensity[r];
    }
    for (int f = 0; f < 2; ++f) {
      if (SiloPressure.On[f] == 0) continue;
      const int code = BuildLiveSilo(c, f, f == 0 ? qL : qR);
      // Overflow of the point list ends the whole generation at once with its code; other non-zero
      // codes are kept only if first.
      if (code == LiveSiloPointsOverflow) return code;
      result = Keep(result, code);
    }
  }
  return result;
}

}  // namespace vek
