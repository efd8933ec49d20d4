// Automatic designs of the sample projects of examples/ under the audit of AutoDesignAudit.h.
// Each design is prepared as the program's commands prepare it (the derived input, the input
// checks), calculated with automatic bars (RunBoxCalculation(CalcFullAutoRebar)) and audited.
//
// A design is one of the samples with some of its input changed: the earth cover on the box,
// the inner widths of the cells, the inner height, the member thicknesses (the bar covers
// then kept within 0.3 of the member's thickness), the options "かぶりを純かぶりとみなして応力照査する",
// the all-case bending check, the body standard H21, the minimum- and maximum-rebar checks,
// bars per metre and a given first bar ("指定する"), the T-load kind, the concrete and inner
// water.
//
// Every test run checks a few designs that stand for every kind of finding.  Two sweeps run on
// request, built optimised (they take seconds to minutes there):
//   cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEK_SANITIZE=OFF -DVEK_TESTS=ON
//   cmake --build build/rel -j3 --target test_projfile
//   VEK_AUDIT_SWEEP=full build/rel/test_projfile --gtest_filter=AutoDesignSweep.*
// "full" runs the grid of SamplesOverFillsWallsAndOptions (each sample over fills, wall
// thicknesses and six options: 1,296 designs) and RandomDesigns (VEK_AUDIT_COUNT random designs,
// 3,000 unless given, from the seed VEK_AUDIT_SEED); "grid" or "random" runs one of them.  Each
// prints a summary (counts per category per sample and option, the worst records;
// VEK_AUDIT_VERBOSE=1 adds every finding of every design) and expects no finding.
// VEK_AUDIT_CASE names one design to print (OneNamedDesign).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "AutoDesignAudit.h"
#include "app/file/ProjectFile.h"
#include "app/file/ProjectReset.h"
#include "calc/CalcDriver.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCoefficients.h"
#include "model/DesignCond.h"
#include "model/InputChecks.h"
#include "model/LoadInput.h"
#include "model/LoadInputTLoad.h"
#include "model/MaterialRecords.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/ResultPredicates.h"
#include "model/SectionGeometry.h"
#include "model/StandardDefaults.h"
#include "model/SupportRecords.h"
#include "platform/core/Encoding.h"

namespace vek::test {
namespace {

struct SweepSample {
  const char* File;
  const char* Name;
};
const SweepSample kSweepSamples[] = {
    {"one-cell-direct-foundation.dvs", "one cell"},
    {"two-cells-ground-springs-wings-silo.dvs", "two cells"},
    {"three-cells-piles.dvm", "three cells"},
};

enum SweepOption : int {
  SweepAsStored = 0,
  SweepClearCover,  // "かぶりを純かぶりとみなして応力照査する"
  SweepAllCases,    // "全ケース照査" of the bending check
  SweepH21MinMax,   // H21 with the minimum- (road bridge code) and maximum-rebar checks
  SweepBarCount,    // "鉄筋本数で指定": bars per metre
  SweepGivenBars,   // the automatic arrangement "指定する": D19 at 150 mm
  SweepOptionCount,
};
const char* const kSweepOptionNames[] = {"as stored", "clear cover", "all cases", "H21 min/max",
                                         "bars per metre", "given D19@150"};

// Options of a design, one bit each.
enum SweepFlag : unsigned {
  FlagClearCover = 1u,
  FlagAllCases = 2u,
  FlagH21 = 4u,
  FlagMinMax = 8u,
  FlagBarCount = 16u,
  FlagGivenBars = 32u,
};
const char* const kFlagNames[] = {"clear", "allcases", "h21", "minmax", "count", "given"};
constexpr int kFlagCount = 6;

// One design: a sample with some of its input changed (0 or a negative value keeps the
// sample's own).
struct SweepDesign {
  int Sample = 0;
  double Fill = -1.0;        // earth cover on the box (pavement and fill), m
  double WallDelta = 0.0;    // added to every wall thickness, m
  double Cells[3] = {0.0, 0.0, 0.0};  // inner widths of the cells, m
  double Height = 0.0;       // inner height, m
  double TopSlab = 0.0, BottomSlab = 0.0, Walls = 0.0, MiddleWalls = 0.0;  // thicknesses, m
  unsigned Flags = 0;
  int GivenDia = 19, GivenPitch = 150;  // the given first bar under FlagGivenBars
  int TLoadKind = -1;        // row of the T-load table
  int Concrete = -1;         // column of the allowable-stress table of the standard
  double InnerWater = 0.0;   // inner water depth in every cell, in every load case, m
};

// The grid's designs: a sample over fills, wall changes and the six options.
SweepDesign GridDesign(int sample, double fill, double wallDelta, int option) {
  SweepDesign d;
  d.Sample = sample;
  d.Fill = fill;
  d.WallDelta = wallDelta;
  static const unsigned flags[] = {0u, FlagClearCover, FlagAllCases, FlagH21 | FlagMinMax,
                                   FlagBarCount, FlagGivenBars};
  d.Flags = flags[std::clamp(option, 0, SweepOptionCount - 1)];
  return d;
}

std::string CaseText(const SweepDesign& c) {
  std::ostringstream t;
  t.setf(std::ios::fixed);
  t.precision(2);
  t << kSweepSamples[c.Sample].Name;
  if (c.Fill >= 0.0) t << ", cover " << c.Fill << " m";
  if (c.WallDelta != 0.0) t << ", walls " << (c.WallDelta > 0 ? "+" : "") << c.WallDelta << " m";
  if (c.Cells[0] > 0.0) {
    t << ", cells " << c.Cells[0];
    for (int k = 1; k < 3; ++k)
      if (c.Cells[k] > 0.0) t << "/" << c.Cells[k];
  }
  if (c.Height > 0.0) t << ", height " << c.Height;
  if (c.TopSlab > 0.0) t << ", top " << c.TopSlab;
  if (c.BottomSlab > 0.0) t << ", bottom " << c.BottomSlab;
  if (c.Walls > 0.0) t << ", walls " << c.Walls;
  if (c.MiddleWalls > 0.0) t << ", middle " << c.MiddleWalls;
  for (int k = 0; k < kFlagCount; ++k)
    if (c.Flags & (1u << k)) t << ", " << kFlagNames[k];
  if (c.Flags & FlagGivenBars) t << " D" << c.GivenDia << "@" << c.GivenPitch;
  if (c.TLoadKind >= 0) t << ", T-load " << c.TLoadKind;
  if (c.Concrete >= 0) t << ", concrete " << c.Concrete;
  if (c.InnerWater > 0.0) t << ", water " << c.InnerWater;
  return t.str();
}

// The arguments of VEK_AUDIT_CASE that name the design of CaseText: "sample=1 fill=6
// cells=4/1.5 height=5 top=0.6 bottom=0.45 walls=0.6 middle=0.4 walldelta=0.1
// options=clear,given given=29@100 tload=2 concrete=1 water=1.5", or the grid's
// "sample,fill,walls,option".
bool ParseDesign(const std::string& text, SweepDesign& d) {
  d = SweepDesign{};
  int option = 0;
  if (text.find('=') == std::string::npos) {
    if (std::sscanf(text.c_str(), "%d,%lf,%lf,%d", &d.Sample, &d.Fill, &d.WallDelta, &option) != 4)
      return false;
    if (option < 0 || option >= SweepOptionCount) return false;
    const SweepDesign g = GridDesign(d.Sample, d.Fill, d.WallDelta, option);
    d = g;
    return d.Sample >= 0 && d.Sample < 3;
  }
  std::istringstream in(text);
  std::string item;
  while (in >> item) {
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = item.substr(0, eq), value = item.substr(eq + 1);
    const double v = std::atof(value.c_str());
    if (key == "sample") d.Sample = static_cast<int>(v);
    else if (key == "fill") d.Fill = v;
    else if (key == "walldelta") d.WallDelta = v;
    else if (key == "cells") std::sscanf(value.c_str(), "%lf/%lf/%lf", &d.Cells[0], &d.Cells[1], &d.Cells[2]);
    else if (key == "height") d.Height = v;
    else if (key == "top") d.TopSlab = v;
    else if (key == "bottom") d.BottomSlab = v;
    else if (key == "walls") d.Walls = v;
    else if (key == "middle") d.MiddleWalls = v;
    else if (key == "tload") d.TLoadKind = static_cast<int>(v);
    else if (key == "concrete") d.Concrete = static_cast<int>(v);
    else if (key == "water") d.InnerWater = v;
    else if (key == "given") {
      if (std::sscanf(value.c_str(), "%d@%d", &d.GivenDia, &d.GivenPitch) != 2) return false;
      d.Flags |= FlagGivenBars;
    } else if (key == "options") {
      std::istringstream list(value);
      std::string name;
      while (std::getline(list, name, ',')) {
        bool known = false;
        for (int k = 0; k < kFlagCount; ++k)
          if (name == kFlagNames[k]) {
            d.Flags |= 1u << k;
            known = true;
          }
        if (!known) return false;
      }
    } else {
      return false;
    }
  }
  return d.Sample >= 0 && d.Sample < 3;
}

// Every wall (outer and middle) thicker by delta.
void ChangeWalls(double delta) {
  if (delta == 0.0) return;
  for (int k = 6; k <= 9; ++k)
    if (DimBox.Dim[k] > 0.0) DimBox.Dim[k] += delta;
}

// The shape as given: the inner widths of the existing cells, the inner height and the
// thicknesses; the bar covers of a member kept within 0.3 of its thickness.
// The wall axes from the left outer face, left to right (m).
std::vector<double> WallAxes() {
  const double* d = DimBox.Dim;
  const int cells = DesignCond.CellCount;
  std::vector<double> axes{d[6] / 2.0};
  double x = d[6];
  for (int k = 0; k < cells - 1 && k < 2; ++k) {
    x += d[3 + k];
    axes.push_back(x + d[8 + k] / 2.0);
    x += d[8 + k];
  }
  x += d[3 + std::clamp(cells - 1, 0, 2)];
  axes.push_back(x + d[7] / 2.0);
  return axes;
}

void ChangeShape(const SweepDesign& c) {
  const std::vector<double> axesBefore = WallAxes();
  const int cells = DesignCond.CellCount;
  for (int k = 0; k < cells && k < 3; ++k)
    if (c.Cells[k] > 0.0) DimBox.Dim[3 + k] = c.Cells[k];
  if (c.Height > 0.0) DimBox.Dim[1] = c.Height;
  bool thickness = false;
  auto set = [&](int k, double t) {
    if (t > 0.0 && DimBox.Dim[k] > 0.0) {
      DimBox.Dim[k] = t;
      thickness = true;
    }
  };
  set(0, c.TopSlab);
  set(2, c.BottomSlab);
  set(6, c.Walls);
  set(7, c.Walls);
  set(8, c.MiddleWalls);
  set(9, c.MiddleWalls);
  // The piles keep their places between the wall axes (a pile under a wall stays under it),
  // and a silo trench is no deeper than the box is high, as an engineer would enter them for
  // the new shape.
  const std::vector<double> axesAfter = WallAxes();
  for (int i = 0; i < SupportSpring.PileCount && i < kMaxPiles; ++i) {
    double& x = SupportSpring.PileX[i];
    for (std::size_t k = 0; k + 1 < axesBefore.size(); ++k) {
      const double a = axesBefore[k], b = axesBefore[k + 1];
      if (x < a - 1e-9 || x > b + 1e-9) continue;
      const double t = b > a ? (x - a) / (b - a) : 0.0;
      x = axesAfter[k] + t * (axesAfter[k + 1] - axesAfter[k]);
      break;
    }
  }
  const double height = DimBox.Dim[0] + DimBox.Dim[1] + DimBox.Dim[2];
  for (double& trench : SiloPressure.TrenchHeight) trench = std::min(trench, height);
  if (!thickness) return;
  for (int s = 0; s < kEndSections; ++s)
    for (int f = 0; f < 2; ++f) {
      const double cap = 0.3 * DimBox.Dim[EndThicknessIndex[s]] * 1000.0;
      RebarArrange.CoverEnd[f][s] = std::min(RebarArrange.CoverEnd[f][s], cap);
    }
  for (int i = 0; i < kSpanSections; ++i)
    for (int f = 0; f < 2; ++f) {
      const double cap = 0.3 * DimBox.Dim[SpanThicknessIndex[i]] * 1000.0;
      RebarArrange.CoverSpan[f][i] = std::min(RebarArrange.CoverSpan[f][i], cap);
    }
}

// What follows from a new shape as the section editor derives it: the axis spans, the moment
// shifts at the member faces and the default check positions.  Rigid zones entered by the
// user (the two-cell sample's) stay as entered: their defaults for thicker walls put the h/2
// shear positions inside the zones, which the input checks refuse.
void DeriveShape() {
  UpdateAxisSpans(DimBox, DesignCond.CellCount);
  if (GetRigidZoneFlag() != 1) FacePositions(DimBox.MomentShift);
  std::memset(cndC.BendPos, 0, sizeof cndC.BendPos);
  std::memset(cndC.ShearPos, 0, sizeof cndC.ShearPos);
  DefaultBendCheckPositions(cndC.BendPos);
  DefaultShearCheckPositions(cndC.ShearPos);
}

// Check positions an engineer would enter where the sample's kinds of position do not fit a
// shape given anew: the shear positions at h/2 in place of 2d (two 2d positions may overlap
// on a short member), the bending positions given at the member faces or just beyond a rigid
// zone.
void FitCheckPositions() {
  if (cndC.swShearPos[ShearAt2d]) {
    cndC.swShearPos[ShearAt2d] = 0;
    cndC.swShearPos[ShearAtHalfH] = 1;
  }
  if (GetRigidZoneFlag() == 1) {
    cndC.BendPosType = 2;
    FacePositions(cndC.BendPos);
    for (int s = 0; s < kEndSections; ++s)
      cndC.BendPos[s] = std::max(cndC.BendPos[s], DimBox.DimRigid[s] + 0.001);
  }
}

// The earth cover on the box: the pavement as stored, the fill the rest.
void ChangeCover(double cover) {
  EarthPressure.CoverDepth = cover;
  EarthPressure.FillThick = cover - EarthPressure.PavementThick;
}

// The concrete of column `column` of the standard's allowable-stress table, or of the same
// strength as before (-1).
void ChangeConcrete(int column) {
  const int units = GetUnitSystem();
  const int standard = DesignCond.BodyStandard;
  if (column < 0) {
    const double sck = AllowStress.Sck;
    column = 0;
    for (int i = 0; i < AllowStressColumnCount(standard); ++i)
      if (std::fabs(ConcreteStrengthOption(standard, units, i) - sck) < 1e-6) column = i;
  }
  InitAllowStress(AllowStress, std::min(column, AllowStressColumnCount(standard) - 1));
}

// The body standard H21 as its editor sets it, the project's loads kept: its allowable
// stresses for the same concrete, its check method, options and bar arrangement defaults.
void ChangeToH21(int concrete) {
  const double sck = AllowStress.Sck;
  DesignCond.BodyStandard = StandardH21;
  if (concrete < 0) {
    int column = 0;
    for (int i = 0; i < AllowStressColumnCount(StandardH21); ++i)
      if (std::fabs(ConcreteStrengthOption(StandardH21, GetUnitSystem(), i) - sck) < 1e-6) column = i;
    concrete = column;
  }
  ChangeConcrete(concrete);
  StandardDefaults defaults;
  ClearStandardDefaults(defaults);
  InitStandardDefaults(defaults);
  InitStandardTables(defaults);
  ApplyStandardDefaults(defaults, 0);
  ApplyRebarDefaults(defaults, 0);
}

// Inner water of the given depth in every cell, acting in every load case.
void ChangeInnerWater(double depth) {
  for (int k = 0; k < 3; ++k) WaterLevel.InnerWater[0][k] = k < DesignCond.CellCount ? depth : 0.0;
  for (int c = 0; c < kLoadCaseMax; ++c) LoadCase.UnitSel[c][13] = 1;
}

// The values the calculation command derives before its input checks; the wheel loads follow
// the changed shape, as the shape editor regenerates them.
void DeriveInput() {
  if (LoadCase.RegenOnShapeChange) RegenerateTLoadWheels(1);
  DeriveBoxCalcInput();
}

struct DesignOutcome {
  bool Calculated = false;
  bool InputRefused = false;  // the input checks refused the changed input
  std::string Refusal;        // the input check's or the calculation's message (UTF-8)
  AuditResult Audit;
};

DesignOutcome DesignAndAudit(const SweepDesign& c) {
  DesignOutcome out;
  ResetSettings settings;
  OutputSettingsRecord output{};
  const std::string path =
      std::string(VEK_SOURCE_DIR) + "/examples/" + kSweepSamples[c.Sample].File;
  const ProjectFileResult opened = OpenProject(path, settings, output);
  if (!opened.Ok()) {
    out.Refusal = "not opened: " + Cp932ToUtf8(opened.Message);
    return out;
  }
  if (c.Flags & FlagH21) ChangeToH21(c.Concrete);
  else if (c.Concrete >= 0) ChangeConcrete(c.Concrete);
  if (c.Flags & FlagMinMax) {
    DesignCond.MinRebarCheck = 1;
    DesignCond.MaxRebarCheck = 1;
  }
  const bool newShape = c.Cells[0] > 0.0 || c.Cells[1] > 0.0 || c.Cells[2] > 0.0 ||
                        c.Height > 0.0 || c.TopSlab > 0.0 || c.BottomSlab > 0.0 ||
                        c.Walls > 0.0 || c.MiddleWalls > 0.0;
  ChangeWalls(c.WallDelta);
  ChangeShape(c);
  if (newShape || c.WallDelta != 0.0) DeriveShape();
  if (c.Fill >= 0.0) ChangeCover(c.Fill);
  if (c.TLoadKind >= 0) optD.TLoadKind = c.TLoadKind;
  if (c.InnerWater > 0.0) ChangeInnerWater(c.InnerWater);
  if (c.Flags & FlagClearCover) RebarArrange.ClearCover = 1;
  if (c.Flags & FlagAllCases) optD.BendAllCases = 1;
  if (c.Flags & FlagBarCount) RebarArrange.InputMethod = 1;
  if (c.Flags & FlagGivenBars) {
    RebarArrange.AutoSpec = 1;
    RebarArrange.AutoDia = c.GivenDia;
    RebarArrange.AutoPitch = c.GivenPitch;
  }
  DeriveInput();
  CalcInputFault fault;
  if (newShape && !CheckBoxCalcInput(fault)) FitCheckPositions();
  if (!CheckBoxCalcInput(fault)) {
    out.InputRefused = true;
    out.Refusal = "input check: " + Cp932ToUtf8(fault.field) + ": " + Cp932ToUtf8(fault.message);
    return out;
  }
  const int code = RunBoxCalculation(CalcFullAutoRebar);
  if (code != CalcOk) {
    out.Refusal = "calculation: " + Cp932ToUtf8(CalcFailureMessage());
    return out;
  }
  out.Calculated = true;
  out.Audit = AuditAutomaticDesign();
  return out;
}

std::string Findings(const AuditResult& a) {
  std::string text;
  for (const AuditFinding& f : a.Findings) text += "  " + DescribeFinding(f) + "\n";
  if (!a.PredicateDisagreement.empty())
    text += "  the audit and the model disagree: " + a.PredicateDisagreement + "\n";
  return text;
}

// A few designs that stand for every kind of finding the whole sweep shows on the design as
// it was: the one-cell sample under 10.5 m (corner bars that cannot be placed, D51 at 125 mm
// alternating, and more steel than balanced), its walls 0.05 m thinner under 9.85 m (corners
// whose concrete stays above sigma_ca, the required area far below the area used), the
// clear-cover option on the one-cell sample under 5.5 m (sigma_c) and the two-cell sample
// under 4.5 m (sigma_s above its allowable), the two-cell sample with walls 0.1 m thicker
// under 0.65 m and the all-case bending check (a bare wall face that another case puts in
// tension: 鉄筋なし; its printed required area 0.00 from the combination that governs by the
// stresses of the bars in use), the three-cell sample under H21 with the minimum- and
// maximum-rebar checks (bare middle-wall ends failing the minimum), and the three-cell sample
// with 0.20 m middle walls under 11.6 m (the second middle wall's ends crushed by their axial
// force: even D13 at 250 mm lies above their balanced area, though sigma_c passes; told so).
//
// This is the acceptance test of an automatic design that closes on its checks: on a design
// that does not, it FAILS, and it is meant to until the design is mended.
TEST(AutoDesignSweep, RepresentativeDesignsShowNoFinding) {
  const SweepDesign cases[] = {
      GridDesign(0, 10.5, 0.0, SweepAsStored),    // D51 at 125 mm alternating, above balanced
      GridDesign(0, 9.85, -0.05, SweepAsStored),  // sigma_c above sigma_ca, used far above required
      GridDesign(0, 5.5, 0.0, SweepClearCover),   // sigma_c 7.07 / 7.0
      GridDesign(1, 4.5, 0.0, SweepClearCover),   // sigma_s 180.97 / 180
      GridDesign(1, 0.65, 0.10, SweepAllCases),   // a bare wall face in tension in case 1
      GridDesign(2, 2.0, 0.0, SweepH21MinMax),    // bare middle-wall ends fail the minimum rebar
  };
  SweepDesign crushed;
  ASSERT_TRUE(ParseDesign("sample=2 fill=11.6 cells=1.25/3.6/5 height=3.35 top=0.95 bottom=0.9 "
                          "walls=0.35 middle=0.2 options=allcases,minmax",
                          crushed));
  for (const SweepDesign& c : cases) {
    SCOPED_TRACE(CaseText(c));
    const DesignOutcome d = DesignAndAudit(c);
    ASSERT_TRUE(d.Calculated) << d.Refusal;
    EXPECT_TRUE(d.Audit.Findings.empty() && d.Audit.PredicateDisagreement.empty())
        << Findings(d.Audit);
    EXPECT_GT(d.Audit.StressRecomputed, 0);
  }
  const DesignOutcome d = DesignAndAudit(crushed);
  ASSERT_TRUE(d.Calculated) << d.Refusal;
  EXPECT_TRUE(d.Audit.Findings.empty() && d.Audit.PredicateDisagreement.empty()) << Findings(d.Audit);
  EXPECT_EQ(d.Audit.MarkedBelowTable, 2);  // the outer faces of both ends; the inner ones carry no force
  for (int s : {18, 19}) {
    EXPECT_TRUE(IsCrushedByAxialForce(CheckCornerOut[s])) << s;
    EXPECT_EQ(CheckCornerIn[s].Status & kAutoDesignFindings, 0) << s;  // no finding on a row of zeros
  }
  OutputSettingsRecord output{};
  ResetProjectRecords(ResetSettings{}, output);
}

// Designs an engineer could not draw as they were offered, each confirmed by entering the
// other bars by hand: the two-cell sample with cells of 4.0 and 1.5 m, 5.0 m high, slabs 0.60
// and 0.45 m, walls 0.60 and a middle wall of 0.40 m under 6.0 m and the clear-cover option
// (the bottom slab's outer faces either side of the middle wall marked short of section with
// D35 at 95 mm, sigma_c 7.048 / 7.0, where D29 at 65 mm passes: the table was walked by area
// while the check's depth depends on the bar); the one-cell sample with 0.20 m walls and
// 0.30 m slabs under 0.5 m with the given first bar D29 at 100 mm (outer corner faces left
// bare and marked: their first choice lay above the balanced area while the inner faces were
// still bare, and they were given up for good); the three-cell sample with cells of 2.0, 5.0
// and 2.0 m, 2.0 m high, slabs 1.0 and 0.35 m, walls 0.20 and middle walls 0.25 m under 12 m,
// T-load kind 3, H21 and the given first bar D13 at 250 mm (the top of middle wall 1 with D51
// at 220 mm twice on each face, where D13 at 250 mm passes); and the one-cell sample under the
// all-case bending check at 4.0 m (printed required areas below what another combination
// needs: a face with bars of just that area fails).
TEST(AutoDesignSweep, TheLightestArrangementThatPassesIsChosen) {
  SweepDesign twoCells;
  twoCells.Sample = 1;
  twoCells.Fill = 6.0;
  twoCells.Cells[0] = 4.0;
  twoCells.Cells[1] = 1.5;
  twoCells.Height = 5.0;
  twoCells.TopSlab = 0.60;
  twoCells.BottomSlab = 0.45;
  twoCells.Walls = 0.60;
  twoCells.MiddleWalls = 0.40;
  twoCells.Flags = FlagClearCover;
  SweepDesign thinWalls;
  thinWalls.Sample = 0;
  thinWalls.Fill = 0.5;
  thinWalls.TopSlab = thinWalls.BottomSlab = 0.30;
  thinWalls.Walls = 0.20;
  thinWalls.Flags = FlagGivenBars;
  thinWalls.GivenDia = 29;
  thinWalls.GivenPitch = 100;
  SweepDesign threeCells;
  threeCells.Sample = 2;
  threeCells.Fill = 12.0;
  threeCells.Cells[0] = 2.0;
  threeCells.Cells[1] = 5.0;
  threeCells.Cells[2] = 2.0;
  threeCells.Height = 2.0;
  threeCells.TopSlab = 1.0;
  threeCells.BottomSlab = 0.35;
  threeCells.Walls = 0.20;
  threeCells.MiddleWalls = 0.25;
  threeCells.TLoadKind = 2;
  threeCells.Flags = FlagH21 | FlagGivenBars;
  threeCells.GivenDia = 13;
  threeCells.GivenPitch = 250;
  const SweepDesign allCases = GridDesign(0, 4.0, 0.0, SweepAllCases);
  for (const SweepDesign& c : {twoCells, thinWalls, threeCells, allCases}) {
    SCOPED_TRACE(CaseText(c));
    const DesignOutcome d = DesignAndAudit(c);
    ASSERT_TRUE(d.Calculated) << d.Refusal;
    EXPECT_TRUE(d.Audit.Findings.empty() && d.Audit.PredicateDisagreement.empty())
        << Findings(d.Audit);
    EXPECT_GT(d.Audit.GroupsJudged, 0);
  }
  OutputSettingsRecord output{};
  ResetProjectRecords(ResetSettings{}, output);
}

// The bars of every check record, to compare two designs.
std::vector<int> DesignBars() {
  std::vector<int> bars;
  for (const CheckSection* set : {CheckCornerOut, CheckCornerIn, CheckSpanOut, CheckSpanIn, CheckExtra}) {
    const int n = set == CheckSpanOut || set == CheckSpanIn ? kSpanSections
                  : set == CheckExtra                      ? kExtraPositions
                                                           : kEndSections;
    for (int k = 0; k < n; ++k)
      for (int p = 0; p < 2; ++p) {
        bars.push_back(set[k].BarDia[p]);
        bars.push_back(set[k].BarPitch[p]);
        bars.push_back(set[k].Status);
      }
  }
  return bars;
}

// A design is the same whatever was calculated before it: the records of the all-combination
// check that a calculation leaves behind are no part of the next one's first choice.  The
// three-cell sample under the all-combination check, H21 and the minimum- and maximum-rebar
// checks, whose top slab's inner face at mid-span took other bars after the same design had
// run once.
TEST(AutoDesignSweep, ADesignDoesNotDependOnTheOneBefore) {
  SweepDesign c;
  ASSERT_TRUE(ParseDesign("sample=2 fill=8.2 cells=4.75/5.85/2.2 height=2.65 top=0.55 "
                          "bottom=0.35 walls=0.5 middle=0.35 options=allcases,h21,minmax",
                          c));
  ASSERT_TRUE(DesignAndAudit(c).Calculated);
  const std::vector<int> first = DesignBars();
  ASSERT_TRUE(DesignAndAudit(GridDesign(1, 0.65, 0.10, SweepAllCases)).Calculated);
  const DesignOutcome again = DesignAndAudit(c);
  ASSERT_TRUE(again.Calculated);
  EXPECT_EQ(DesignBars(), first);
  EXPECT_TRUE(again.Audit.Findings.empty()) << Findings(again.Audit);
  OutputSettingsRecord output{};
  ResetProjectRecords(ResetSettings{}, output);
}

// One design named by VEK_AUDIT_CASE, either the grid's "sample,cover,walls,option" (sample 0
// one cell, 1 two cells, 2 three cells; cover and wall change in m; option 0 as stored, 1 clear
// cover, 2 all cases, 3 H21 min/max, 4 bars per metre, 5 given D19@150), e.g.
// VEK_AUDIT_CASE=0,9.85,-0.05,0, or the changes as ParseDesign reads them, e.g.
// VEK_AUDIT_CASE="sample=1 fill=6 cells=4/1.5 options=clear": prints its findings.
TEST(AutoDesignSweep, OneNamedDesign) {
  const char* text = std::getenv("VEK_AUDIT_CASE");
  if (!text) GTEST_SKIP() << "VEK_AUDIT_CASE names the design";
  SweepDesign c;
  ASSERT_TRUE(ParseDesign(text, c)) << text;
  const DesignOutcome d = DesignAndAudit(c);
  ASSERT_TRUE(d.Calculated) << d.Refusal;
  std::printf("%s, %d records marked short of section, %d choices judged (%d not), the worst "
              "%.2f times the lightest that passes\n%s",
              CaseText(c).c_str(), d.Audit.Marked, d.Audit.GroupsJudged, d.Audit.GroupsUnjudged,
              d.Audit.WorstOverDesign, Findings(d.Audit).c_str());
  if (std::getenv("VEK_AUDIT_VERBOSE")) {
    auto bars = [](const char* name, const CheckSection* records, int count) {
      for (int k = 0; k < count; ++k) {
        const CheckSection& r = records[k];
        if (r.BarDia[0] == 0 && r.DesignMoment == 0.0) continue;
        std::printf("  %s[%d] D%d/%d+D%d/%d M %.3f N %.3f sc %.3f/%.3f ss %.3f/%.3f req %.2f "
                    "status %d\n",
                    name, k, r.BarDia[0], r.BarPitch[0], r.BarDia[1], r.BarPitch[1],
                    r.DesignMoment, r.DesignAxialForce, r.ConcreteStress, r.AllowConcreteStress,
                    r.SteelStress, r.AllowSteelStress, r.RequiredArea, r.Status);
      }
    };
    bars("CornerOut", CheckCornerOut, kEndSections);
    bars("CornerIn", CheckCornerIn, kEndSections);
    bars("SpanOut", CheckSpanOut, kSpanSections);
    bars("SpanIn", CheckSpanIn, kSpanSections);
  }
  OutputSettingsRecord output{};
  ResetProjectRecords(ResetSettings{}, output);
}

// ---- The sweeps -----------------------------------------------------------------------------

bool SweepRequested(const char* which) {
  const char* mode = std::getenv("VEK_AUDIT_SWEEP");
  return mode && (std::string(mode) == "full" || std::string(mode) == which);
}

std::vector<double> SweepCovers() {
  return {0.2, 0.4, 0.65, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5,  4.0,  4.5,   5.0,
          5.5, 6.0, 6.5,  7.0, 7.5, 8.0, 8.5, 9.0, 9.85, 10.5, 11.25, 12.0};
}

struct Tally {
  int Designs = 0, Refused = 0, WithFinding = 0;
  int Count[AuditCategoryCount] = {};
  int CountPassing[AuditCategoryCount] = {};
  int SkipReason[5] = {};
  int Recomputed = 0, Skipped = 0, AtZeroN = 0, AbovePb = 0, AbovePbPassing = 0, Disagreements = 0;
  int Marked = 0, GroupsJudged = 0, GroupsUnjudged = 0, MarkedBelowTable = 0;
  double WorstOverDesign = 0.0;
  void Add(const AuditResult& a) {
    ++Designs;
    if (!a.Findings.empty()) ++WithFinding;
    for (int k = 0; k < AuditCategoryCount; ++k) {
      Count[k] += a.Count[k];
      CountPassing[k] += a.CountPassing[k];
    }
    Recomputed += a.StressRecomputed;
    Skipped += a.StressSkipped;
    for (int k = 0; k < 5; ++k) SkipReason[k] += a.SkipReason[k];
    AtZeroN += a.AboveBalancedAtZeroN;
    AbovePb += a.AbovePlainBalancedRatio;
    AbovePbPassing += a.AbovePlainBalancedRatioPassing;
    if (!a.PredicateDisagreement.empty()) ++Disagreements;
    Marked += a.Marked;
    GroupsJudged += a.GroupsJudged;
    GroupsUnjudged += a.GroupsUnjudged;
    MarkedBelowTable += a.MarkedBelowTable;
    WorstOverDesign = std::max(WorstOverDesign, a.WorstOverDesign);
  }
};

void PrintTally(const std::string& label, const Tally& t) {
  std::printf("%-28s %4d %4d %4d |", label.c_str(), t.Designs, t.Refused, t.WithFinding);
  for (int k = 0; k < AuditCategoryCount; ++k) std::printf(" %6d", t.Count[k]);
  std::printf(" | %6d %6d | %6d %5d %5d %5d %5d %3d %6d %5d | %6d %5d %5.2f\n",
              t.CountPassing[AuditUnplaceable], t.CountPassing[AuditAboveBalanced], t.Recomputed,
              t.Skipped, t.AtZeroN, t.AbovePb, t.AbovePbPassing, t.Disagreements, t.Marked,
              t.MarkedBelowTable, t.GroupsJudged, t.GroupsUnjudged, t.WorstOverDesign);
}

struct Worst {
  AuditFinding Finding;
  std::string Case;
};

// The designs of a sweep, their tallies by label and the worst findings.
class SweepRun {
 public:
  void Run(const std::string& label, const SweepDesign& c) {
    const DesignOutcome d = DesignAndAudit(c);
    Tally& t = tallies_[label];
    if (!d.Calculated) {
      ++t.Refused;
      ++total_.Refused;
      if (d.InputRefused) ++inputRefused_;
      refusals_.push_back(CaseText(c) + ": " + d.Refusal);
      return;
    }
    t.Add(d.Audit);
    total_.Add(d.Audit);
    for (const AuditFinding& f : d.Audit.Findings) worst_[f.Category].push_back({f, CaseText(c)});
    if (std::getenv("VEK_AUDIT_VERBOSE") && !d.Audit.Findings.empty())
      std::printf("== %s\n%s", CaseText(c).c_str(), Findings(d.Audit).c_str());
  }

  void Print() {
    std::printf("\n%-28s %4s %4s %4s |", "sample / option", "des", "ref", "any");
    for (int k = 0; k < AuditCategoryCount; ++k) std::printf(" %6.6s", AuditCategoryName(k));
    std::printf(" | %6s %6s | %6s %5s %5s %5s %5s %3s %6s %5s | %6s %5s %5s\n", "U pass",
                "B pass", "recomp", "skip", "N=0", ">pb", "pass", "dis", "marked", "below",
                "judged", "not", "worst");
    for (const auto& [label, t] : tallies_) PrintTally(label, t);
    PrintTally("total", total_);
    std::printf(
        "\n(UNPLAC UNPLACEABLE, ABOVE_ ABOVE_BALANCED, OWN_CH OWN_CHECK_FAILS, REQUIR "
        "REQUIRED_VS_USED,\n"
        " SILENT SILENT_BARE, STRESS STRESS_MISMATCH, MARKED MARKED_ARRANGEABLE and MARKED_BARE,\n"
        " OVER_D OVER_DESIGN, REQUIR REQUIRED_NOT_BOUND, CRUSHE CRUSHED_MISMATCH; U pass, B pass the\n"
        " unplaceable and"
        " above-balanced records that read as passing every check; recomp/skip records whose "
        "stresses were\n"
        " recomputed or skipped; N=0 tension faces above the balanced area at N = 0; >pb above\n"
        " the plain balanced ratio, pass those of them that read as passing; dis designs where "
        "the audit and the model's predicates differ; marked the faces marked short of\n"
        " section, below those of them whose balanced area lies below the lightest arrangement\n"
        " of their table; judged/not the shared choices whose\n"
        " lighter arrangements were judged or not; worst the largest ratio of a choice's area\n"
        " to the lightest arrangement of its table that passes)\n");
    for (int k = 0; k < AuditCategoryCount; ++k) {
      std::vector<Worst>& list = worst_[k];
      if (list.empty()) continue;
      std::sort(list.begin(), list.end(), [](const Worst& a, const Worst& b) {
        return a.Finding.Severity > b.Finding.Severity;
      });
      std::printf("\nworst %s (%zu):\n", AuditCategoryName(k), list.size());
      for (std::size_t i = 0; i < list.size() && i < 5; ++i)
        std::printf("  %s | %s\n", list[i].Case.c_str(), DescribeFinding(list[i].Finding).c_str());
    }
    std::printf(
        "\nstresses not recomputed: %d diagonal, %d not computable, %d haunch height, %d second "
        "layer, %d bars only\n",
        total_.SkipReason[0], total_.SkipReason[1], total_.SkipReason[2], total_.SkipReason[3],
        total_.SkipReason[4]);
    for (const std::string& r : refusals_) std::printf("refused: %s\n", r.c_str());
    std::fflush(stdout);
    OutputSettingsRecord output{};
    ResetProjectRecords(ResetSettings{}, output);
  }

  const Tally& Total() const { return total_; }
  int InputRefused() const { return inputRefused_; }

 private:
  std::map<std::string, Tally> tallies_;
  Tally total_;
  int inputRefused_ = 0;
  std::vector<std::vector<Worst>> worst_ = std::vector<std::vector<Worst>>(AuditCategoryCount);
  std::vector<std::string> refusals_;
};

TEST(AutoDesignSweep, SamplesOverFillsWallsAndOptions) {
  if (!SweepRequested("grid")) GTEST_SKIP() << "VEK_AUDIT_SWEEP=full or grid runs the grid";
  const double walls[] = {0.0, -0.05, 0.10};
  SweepRun run;
  for (int s = 0; s < 3; ++s)
    for (int o = 0; o < SweepOptionCount; ++o)
      for (double w : walls)
        for (double cover : SweepCovers())
          run.Run(std::string(kSweepSamples[s].Name) + " / " + kSweepOptionNames[o],
                  GridDesign(s, cover, w, o));
  run.Print();
  const Tally& total = run.Total();
  EXPECT_EQ(total.Designs + total.Refused, 3 * 3 * 24 * SweepOptionCount);
  EXPECT_EQ(total.Refused, 0);
  for (int k = 0; k < AuditCategoryCount; ++k) EXPECT_EQ(total.Count[k], 0) << AuditCategoryName(k);
  EXPECT_EQ(total.Disagreements, 0);
}

// Random designs: a sample, the inner width of each cell 1 to 6 m, the inner height 1 to
// 5 m, thin (0.20 to 0.35 m), medium (0.35 to 0.60), thick (0.60 to 1.0) or mixed members,
// the earth cover 0.2 to 12 m, each option on in about one design of three (a given first bar
// of D13 to D29 at 100 to 250 mm), and now and then another T-load kind, concrete or inner
// water.
SweepDesign RandomDesign(std::mt19937& random) {
  auto uniform = [&](double lo, double hi, double step) {
    const double v = std::uniform_real_distribution<double>(lo, hi)(random);
    return std::round(v / step) * step;
  };
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random) < p; };
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  SweepDesign d;
  d.Sample = pick(3);
  for (double& w : d.Cells) w = uniform(1.0, 6.0, 0.05);
  d.Height = uniform(1.0, 5.0, 0.05);
  static const double ranges[3][2] = {{0.20, 0.35}, {0.35, 0.60}, {0.60, 1.00}};
  const int kind = pick(4);
  auto thickness = [&]() {
    const int k = kind == 3 ? pick(3) : kind;
    return uniform(ranges[k][0], ranges[k][1], 0.05);
  };
  d.TopSlab = thickness();
  d.BottomSlab = thickness();
  d.Walls = thickness();
  d.MiddleWalls = thickness();
  d.Fill = uniform(0.2, 12.0, 0.05);
  for (int k = 0; k < kFlagCount; ++k)
    if (chance(0.3)) d.Flags |= 1u << k;
  static const int dias[] = {13, 16, 19, 22, 25, 29};
  static const int pitches[] = {100, 125, 150, 200, 250};
  d.GivenDia = dias[pick(6)];
  d.GivenPitch = pitches[pick(5)];
  if (chance(0.3)) d.TLoadKind = pick(7);
  if (chance(0.3)) d.Concrete = pick(4);
  if (chance(0.2)) d.InnerWater = uniform(0.3, d.Height, 0.05);
  return d;
}

TEST(AutoDesignSweep, RandomDesigns) {
  if (!SweepRequested("random")) GTEST_SKIP() << "VEK_AUDIT_SWEEP=full or random runs it";
  const char* countText = std::getenv("VEK_AUDIT_COUNT");
  const char* seedText = std::getenv("VEK_AUDIT_SEED");
  const int count = countText ? std::atoi(countText) : 3000;
  std::mt19937 random(seedText ? static_cast<unsigned>(std::atoi(seedText)) : 56u);
  SweepRun run;
  for (int n = 0; n < count; ++n) {
    const SweepDesign d = RandomDesign(random);
    std::string label = kSweepSamples[d.Sample].Name;
    label += d.Flags ? " / options" : " / as stored";
    run.Run(label, d);
  }
  run.Print();
  const Tally& total = run.Total();
  std::printf("%d random designs, %d calculated, %d refused by the input checks\n", count,
              total.Designs, run.InputRefused());
  // Only the input checks may refuse a design; most designs are calculated.
  EXPECT_EQ(total.Refused, run.InputRefused());
  EXPECT_GT(total.Designs, count / 2);
  for (int k = 0; k < AuditCategoryCount; ++k) EXPECT_EQ(total.Count[k], 0) << AuditCategoryName(k);
  EXPECT_EQ(total.Disagreements, 0);
}

}  // namespace
}  // namespace vek::test
