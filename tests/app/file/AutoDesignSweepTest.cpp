// Automatic designs of the sample projects of examples/ under the audit of AutoDesignAudit.h:
// each sample over fills (the earth cover on the box), wall thicknesses (as given, 0.05 m
// thinner, 0.1 m thicker) and options (as stored; "かぶりを純かぶりとみなして応力照査する";
// the all-case bending check), and the three-cell sample under the H21 standard with the
// minimum- and maximum-rebar checks.  Each design is prepared as the program's commands
// prepare it (the derived input, the input checks), calculated with automatic bars
// (RunBoxCalculation(CalcFullAutoRebar)) and audited.
//
// The whole sweep (720 designs) runs with VEK_AUDIT_SWEEP=full, prints a summary (counts per
// category per sample and option, the worst records; VEK_AUDIT_VERBOSE=1 adds every finding
// of every design) and expects no finding.  Build it optimised (it takes some seconds there):
//   cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVEK_SANITIZE=OFF -DVEK_TESTS=ON
//   cmake --build build/rel -j6 --target test_projfile
//   VEK_AUDIT_SWEEP=full build/rel/test_projfile
//       --gtest_filter=AutoDesignSweep.SamplesOverFillsWallsAndOptions
// Without it a few designs that stand for every kind of finding run, and none may show one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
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

struct SweepCase {
  int Sample;
  double Fill;       // earth cover on the box (pavement and fill), m
  double WallDelta;  // added to every wall thickness, m
  int Option;
};

std::string CaseText(const SweepCase& c) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s, cover %.2f m, walls %+.2f m, %s",
                kSweepSamples[c.Sample].Name, c.Fill, c.WallDelta, kSweepOptionNames[c.Option]);
  return buf;
}

// Every wall (outer and middle) thicker by delta, and what follows from the new shape as the
// section editor derives it: the moment shifts at the member faces and the default check
// positions.  Rigid zones entered by the user (the two-cell sample's) stay as entered: their
// defaults for the thicker walls put the h/2 shear positions inside the zones, which the
// input checks refuse.
void ChangeWalls(double delta) {
  if (delta == 0.0) return;
  for (int k = 6; k <= 9; ++k)
    if (DimBox.Dim[k] > 0.0) DimBox.Dim[k] += delta;
  UpdateAxisSpans(DimBox, DesignCond.CellCount);
  if (GetRigidZoneFlag() != 1) FacePositions(DimBox.MomentShift);
  std::memset(cndC.BendPos, 0, sizeof cndC.BendPos);
  std::memset(cndC.ShearPos, 0, sizeof cndC.ShearPos);
  DefaultBendCheckPositions(cndC.BendPos);
  DefaultShearCheckPositions(cndC.ShearPos);
}

// The earth cover on the box: the pavement as stored, the fill the rest.
void ChangeCover(double cover) {
  EarthPressure.CoverDepth = cover;
  EarthPressure.FillThick = cover - EarthPressure.PavementThick;
}

// The body standard H21 as its editor sets it, the project's loads kept: its allowable
// stresses for the same concrete, its check method, options and bar arrangement defaults.
void ChangeToH21() {
  const int units = GetUnitSystem();
  const double sck = AllowStress.Sck;
  DesignCond.BodyStandard = StandardH21;
  int column = 0;
  for (int i = 0; i < AllowStressColumnCount(StandardH21); ++i)
    if (std::fabs(ConcreteStrengthOption(StandardH21, units, i) - sck) < 1e-6) column = i;
  InitAllowStress(AllowStress, column);
  StandardDefaults defaults;
  ClearStandardDefaults(defaults);
  InitStandardDefaults(defaults);
  InitStandardTables(defaults);
  ApplyStandardDefaults(defaults, 0);
  ApplyRebarDefaults(defaults, 0);
  DesignCond.MinRebarCheck = 1;
  DesignCond.MaxRebarCheck = 1;
}

// The values the calculation command derives before its input checks; the wheel loads follow
// the changed shape, as the shape editor regenerates them.
void DeriveInput() {
  if (LoadCase.RegenOnShapeChange) RegenerateTLoadWheels(1);
  DeriveBoxCalcInput();
}

struct DesignOutcome {
  bool Calculated = false;
  std::string Refusal;  // the input check's or the calculation's message (UTF-8)
  AuditResult Audit;
};

DesignOutcome DesignAndAudit(const SweepCase& c) {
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
  if (c.Option == SweepH21MinMax) ChangeToH21();
  ChangeWalls(c.WallDelta);
  ChangeCover(c.Fill);
  if (c.Option == SweepClearCover) RebarArrange.ClearCover = 1;
  if (c.Option == SweepAllCases) optD.BendAllCases = 1;
  if (c.Option == SweepBarCount) RebarArrange.InputMethod = 1;
  if (c.Option == SweepGivenBars) {
    RebarArrange.AutoSpec = 1;
    RebarArrange.AutoDia = 19;
    RebarArrange.AutoPitch = 150.0;
  }
  DeriveInput();
  CalcInputFault fault;
  if (!CheckBoxCalcInput(fault)) {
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
// tension: 鉄筋なし), and the three-cell sample under H21 with the minimum- and maximum-rebar
// checks (bare middle-wall ends failing the minimum).
//
// This is the acceptance test of an automatic design that closes on its checks: on a design
// that does not, it FAILS, and it is meant to until the design is mended.
TEST(AutoDesignSweep, RepresentativeDesignsShowNoFinding) {
  const SweepCase cases[] = {
      {0, 10.5, 0.0, SweepAsStored},    // D51 at 125 mm alternating, above balanced
      {0, 9.85, -0.05, SweepAsStored},  // sigma_c above sigma_ca, used far above required
      {0, 5.5, 0.0, SweepClearCover},   // sigma_c 7.07 / 7.0
      {1, 4.5, 0.0, SweepClearCover},   // sigma_s 180.97 / 180
      {1, 0.65, 0.10, SweepAllCases},   // a bare wall face in tension in case 1
      {2, 2.0, 0.0, SweepH21MinMax},    // bare middle-wall ends fail the minimum rebar
  };
  for (const SweepCase& c : cases) {
    SCOPED_TRACE(CaseText(c));
    const DesignOutcome d = DesignAndAudit(c);
    ASSERT_TRUE(d.Calculated) << d.Refusal;
    EXPECT_TRUE(d.Audit.Findings.empty() && d.Audit.PredicateDisagreement.empty())
        << Findings(d.Audit);
    EXPECT_GT(d.Audit.StressRecomputed, 0);
  }
  OutputSettingsRecord output{};
  ResetProjectRecords(ResetSettings{}, output);
}

// One design named by VEK_AUDIT_CASE="sample,cover,walls,option" (sample 0 one cell, 1 two
// cells, 2 three cells; cover and wall change in m; option 0 as stored, 1 clear cover, 2 all
// cases, 3 H21 min/max, 4 bars per metre, 5 given D19@150), e.g. VEK_AUDIT_CASE=0,9.85,-0.05,0:
// prints its findings.
TEST(AutoDesignSweep, OneNamedDesign) {
  const char* text = std::getenv("VEK_AUDIT_CASE");
  if (!text) GTEST_SKIP() << "VEK_AUDIT_CASE names the design";
  SweepCase c{};
  ASSERT_EQ(std::sscanf(text, "%d,%lf,%lf,%d", &c.Sample, &c.Fill, &c.WallDelta, &c.Option), 4)
      << text;
  ASSERT_TRUE(c.Sample >= 0 && c.Sample < 3 && c.Option >= 0 && c.Option < SweepOptionCount)
      << text;
  const DesignOutcome d = DesignAndAudit(c);
  ASSERT_TRUE(d.Calculated) << d.Refusal;
  std::printf("%s, %d records marked short of section\n%s", CaseText(c).c_str(), d.Audit.Marked,
              Findings(d.Audit).c_str());
  OutputSettingsRecord output{};
  ResetProjectRecords(ResetSettings{}, output);
}

// ---- The whole sweep ------------------------------------------------------------------------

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
  int Marked = 0;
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
  }
};

void PrintTally(const std::string& label, const Tally& t) {
  std::printf("%-28s %4d %4d %4d |", label.c_str(), t.Designs, t.Refused, t.WithFinding);
  for (int k = 0; k < AuditCategoryCount; ++k) std::printf(" %6d", t.Count[k]);
  std::printf(" | %6d %6d | %6d %5d %5d %5d %5d %3d %6d\n", t.CountPassing[AuditUnplaceable],
              t.CountPassing[AuditAboveBalanced], t.Recomputed, t.Skipped, t.AtZeroN, t.AbovePb,
              t.AbovePbPassing, t.Disagreements, t.Marked);
}

struct Worst {
  AuditFinding Finding;
  std::string Case;
};

TEST(AutoDesignSweep, SamplesOverFillsWallsAndOptions) {
  const char* mode = std::getenv("VEK_AUDIT_SWEEP");
  if (!mode || std::string(mode) != "full")
    GTEST_SKIP() << "VEK_AUDIT_SWEEP=full runs the whole sweep";
  const double walls[] = {0.0, -0.05, 0.10};
  std::map<std::string, Tally> tallies;
  Tally total;
  std::vector<std::vector<Worst>> worst(AuditCategoryCount);
  std::vector<std::string> refusals;
  for (int s = 0; s < 3; ++s) {
    for (int o = 0; o < SweepOptionCount; ++o) {
      const std::string label = std::string(kSweepSamples[s].Name) + " / " + kSweepOptionNames[o];
      Tally& t = tallies[label];
      for (double w : walls) {
        for (double cover : SweepCovers()) {
          const SweepCase c{s, cover, w, o};
          const DesignOutcome d = DesignAndAudit(c);
          if (!d.Calculated) {
            ++t.Refused;
            ++total.Refused;
            refusals.push_back(CaseText(c) + ": " + d.Refusal);
            continue;
          }
          t.Add(d.Audit);
          total.Add(d.Audit);
          for (const AuditFinding& f : d.Audit.Findings)
            worst[f.Category].push_back({f, CaseText(c)});
          if (std::getenv("VEK_AUDIT_VERBOSE") && !d.Audit.Findings.empty())
            std::printf("== %s\n%s", CaseText(c).c_str(), Findings(d.Audit).c_str());
        }
      }
    }
  }
  std::printf("\n%-28s %4s %4s %4s |", "sample / option", "des", "ref", "any");
  for (int k = 0; k < AuditCategoryCount; ++k) std::printf(" %6.6s", AuditCategoryName(k));
  std::printf(" | %6s %6s | %6s %5s %5s %5s %5s %3s %6s\n", "U pass", "B pass", "recomp", "skip", "N=0",
              ">pb", "pass", "dis", "marked");
  for (const auto& [label, t] : tallies) PrintTally(label, t);
  PrintTally("total", total);
  std::printf(
      "\n(UNPLAC UNPLACEABLE, ABOVE_ ABOVE_BALANCED, OWN_CH OWN_CHECK_FAILS, REQUIR "
      "REQUIRED_VS_USED,\n"
      " SILENT SILENT_BARE, STRESS STRESS_MISMATCH; U pass, B pass the unplaceable and\n"
      " above-balanced records that read as passing every check; recomp/skip records whose "
      "stresses were\n"
      " recomputed or skipped; N=0 tension faces above the balanced area at N = 0; >pb above\n"
      " the plain balanced ratio, pass those of them that read as passing; dis designs where the "
      "audit and the model's predicates differ)\n");
  for (int k = 0; k < AuditCategoryCount; ++k) {
    std::vector<Worst>& list = worst[k];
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
      "layer, "
      "%d bars only\n",
      total.SkipReason[0], total.SkipReason[1], total.SkipReason[2], total.SkipReason[3],
      total.SkipReason[4]);
  for (const std::string& r : refusals) std::printf("refused: %s\n", r.c_str());
  std::fflush(stdout);
  OutputSettingsRecord output{};
  ResetProjectRecords(ResetSettings{}, output);
  EXPECT_EQ(total.Designs + total.Refused, 3 * 3 * 24 * SweepOptionCount);
  EXPECT_EQ(total.Refused, 0);
  for (int k = 0; k < AuditCategoryCount; ++k) EXPECT_EQ(total.Count[k], 0) << AuditCategoryName(k);
  EXPECT_EQ(total.Disagreements, 0);
}

}  // namespace
}  // namespace vek::test
