/*
 * Generates the automatic T-load live-load cases. BuildTLoadWheels chooses between a uniform
 * surcharge and vehicle placements from the cover depth and cell count, places each vehicle at a
 * CellCentre through AddTLoadWheelRows and SetWheelRow, and writes into LiveLoadGen.
 * RegenerateTLoadWheels resets that staging array, builds it and copies records into LiveLoad. All
 * inputs come from the globals optD, DimBox, DesignCond, EarthPressure and WheelLoadTable. Two
 * scope checks also limit body standard 4 to one cell, and its conditions to the direct
 * foundation.
 */
#include "model/LoadInputTLoad.h"

#include <cstring>

#include "model/CheckMethod.h"
#include "model/DesignCoefficients.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"

namespace vek {

namespace {

constexpr int kTT43 = 7;  // kind number of "ＴＴ－４３"

// Centre of cell j (0-based) of a box with cells cells, from the outer left face, by the
// rear-wheel placement rule of optD.
double CellCentre(int cells, int j) {
  const double* d = DimBox.Dim;
  const double tL = d[6], tR = d[7], tM1 = d[8], tM2 = d[9];
  const double w1 = d[3], w2 = d[4], w3 = d[5];
  // In axis mode, cell j lies past the sum of the earlier AxisSpan values; any j above 1 takes the
  // third-cell formula.
  if (optD.RearWheelPos == 1) {  // "軸線中央": between the wall axes
    const double* a = DimBox.AxisSpan;
    if (j == 0) return (tL + a[0]) / 2.0;
    if (j == 1) return a[0] + (tL + a[1]) / 2.0;
    return a[0] + a[1] + (tL + a[2]) / 2.0;
  }
  // "側壁を含む中央": the cell with its walls.
  if (j == 0) return cells == 1 ? (tL + w1 + tR) / 2.0 : (tL + w1 + tM1) / 2.0;
  if (j == 1) return cells == 2 ? tL + w1 + (tM1 + w2 + tR) / 2.0 : tL + w1 + (tM1 + w2 + tM2) / 2.0;
  return tL + w1 + tM1 + w2 + (tM2 + w3 + tR) / 2.0;
}

}  // namespace

void SetWheelRow(LiveLoadRecord& rec, int i, int code, double p, double x) {
  if (i < 0 || i >= kWheelRowMax) return;
  rec.WheelCount = i + 1;
  rec.WheelCode[i] = code;
  rec.WheelX[i] = x;
  rec.WheelP[i] = p;
  rec.WheelWidth[i] = 0.2;
  rec.WheelAngle[i] = 45.0;
  rec.WheelHorz[i] = DesignCond.BodyStandard == StandardH21 ? 0 : 1;
}

void AddTLoadWheelRows(LiveLoadRecord& rec, int n, double b, double x, double c, int direction) {
  if (n < 1 || n > kTLoadKinds) return;
  // The sign of e follows direction, so the front wheel lands ahead of or behind the rear wheel.
  const double e = direction * (optD.AxleDist == 0 ? 6.0 : 4.0);
  const double q = SafeDivide(WheelLoadTable.FrontP[n - 1], WheelLoadTable.RearP[n - 1]);
  // Shifting x by 0.775 places the two rear rows at x - 0.775 and x + 0.775, centred on the given
  // x; kind 7 never gets a front row.
  if (n == kTT43) x -= 0.775;
  SetWheelRow(rec, 0, 100 + n, b * c, x);
  if (n == kTT43)
    SetWheelRow(rec, 1, 100 + n, b, x + 1.55);
  else if (optD.FrontWheel == 1)
    SetWheelRow(rec, 1, 200 + n, b * q, x + e);
}

int BuildTLoadWheels(int (*selection)[kUnitLoadCount]) {
  const int k = optD.TLoadKind;
  const int cells = DesignCond.CellCount;
  // An invalid kind or cell count returns 0 and writes nothing, and selection is left untouched.
  if (k < 0 || k >= kTLoadKinds || cells < 1 || cells > 3) return 0;
  const int n = k + 1;
  double depth = EarthPressure.CoverDepth;
  if (optD.WheelLevel == 1) depth += DimBox.Dim[0] / 2.0;
  const double b = WheelLoadTable.RearP[k] / 2.75;
  const double u = WheelLoadTable.UniformP[k];
  const double c = LiveLoadReductionFactor(n);

  int count = 0;
  // The 1e-10 tolerance makes a depth equal to the threshold count as uniform.
  if (depth >= optD.UniformCoverDepth - 1e-10) {
    LiveLoadGen[0].SurchargeV = u;
    LiveLoadGen[0].SurchargeH = u;
    LiveLoadGen[0].AutoFlag = 1;
    count = 1;
  } else {
    // Vehicles per record: cell and direction; the record after them carries only the
    // horizontal surcharge.
    struct Vehicle { int cell; int direction; };
    // With one cell, both vehicles stand in cell 0 facing opposite ways. With two cells they use
    // cells 0 and 1. With three cells, four vehicles pair up facing each other across cells.
    // Record vehicleCount, index 2 or 4, gets only the horizontal surcharge.
    const Vehicle two[] = {{0, +1}, {cells == 1 ? 0 : 1, -1}};
    const Vehicle three[] = {{0, +1}, {1, -1}, {1, +1}, {2, -1}};
    const Vehicle* vehicles = cells == 3 ? three : two;
    const int vehicleCount = cells == 3 ? 4 : 2;
    for (int r = 0; r < vehicleCount; ++r) {
      AddTLoadWheelRows(LiveLoadGen[r], n, b, CellCentre(cells, vehicles[r].cell), c,
                        vehicles[r].direction);
      LiveLoadGen[r].AutoFlag = 1;
    }
    LiveLoadGen[vehicleCount].SurchargeH = u;
    LiveLoadGen[vehicleCount].AutoFlag = 1;
    count = vehicleCount + 1;
  }

  if (selection != nullptr) {
    // Case i selects the dead load and live-load unit 6 + i; for example, 3 records give cases
    // 0..2 selecting units 6, 7 and 8.
    std::memset(selection, 0, sizeof(int) * kLoadCaseMax * kUnitLoadCount);
    for (int i = 0; i < count; ++i) {
      selection[i][0] = 1;
      selection[i][6 + i] = 1;
    }
  }
  return count;
}

int RegenerateTLoadWheels(int replaceOnly) {
  for (LiveLoadRecord& rec : LiveLoadGen) InitLiveLoad(rec);
  BuildTLoadWheels(nullptr);
  for (int i = 0; i < kLiveLoadCaseCount; ++i) {
    // With replaceOnly non-zero, only the cases that were automatic before are refreshed; with
    // replaceOnly 0, every generated record overwrites its case, including cases edited by hand.
    const bool copy = replaceOnly != 0 ? LiveLoad[i].AutoFlag != 0 : LiveLoadGen[i].AutoFlag != 0;
    if (copy) std::memcpy(&LiveLoad[i], &LiveLoadGen[i], sizeof LiveLoad[i]);
  }
  return 0;
}

int CheckConventionalConditions(const DesignCondRecord& rec) {
  if (rec.BodyStandard != StandardH21) return 0;
  int result = 0;
  if (rec.SupportType != 0) result |= 1;
  if (rec.CellCount > 1) result |= 2;
  return result;
}

int CheckConventionalDimensions(const DimBoxRecord& rec) {
  if (DesignCond.BodyStandard != StandardH21) return 0;
  // The cell count is tested first, so a multi-cell box returns 12 whatever its dimensions.
  if (DesignCond.CellCount > 1) return 12;
  if (rec.Dim[3] >= 6.5001 || rec.Dim[1] >= 5.0001) return 11;
  return 0;
}

}  // namespace vek
