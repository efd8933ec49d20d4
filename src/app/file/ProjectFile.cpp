/*
 * Reads and writes the project file: a fixed header, a version int, the design-condition prefix
 * and a body in parts A to E, all through one ProjectArchive layout that runs in both directions.
 * The layout reads and writes the global input records directly, so loading overwrites them in
 * place. When loading, version gates skip items that older files lack and fill those fields with
 * conversions or defaults. OpenProject reads a bounded file and resets the records in the file's
 * unit system. It then converts a legacy file or reads a project file, checks bounds, and resets
 * everything again on any failure. SaveProject refuses out-of-bounds records, writes through a
 * temporary file, and then may write the CAD linkage files.
 */
#include "app/file/ProjectFile.h"

#include <cerrno>

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/file/LegacyProjectFile.h"
#include "app/file/ProjectArchive.h"
#include "exchange/CadLinkage.h"
#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/InputChecks.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/RecordBounds.h"
#include "model/RecordSheet.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "model/WingRecords.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/SafeFiles.h"

namespace vek {

namespace {

constexpr int kNameBytes = 50;   // stored bytes of a 51-byte name or title
constexpr int kShortBytes = 20;  // stored bytes of a 21-byte short text

// The cover block of files before version 19: 11 covers a[0..10] spread over the end and
// mid-span sections of cellCount cells (face 0 outer, 1 inner).  a[0], a[1] top slab outer and
// inner, a[2], a[3] bottom slab, a[4], a[5] left wall, a[6], a[7] right wall, a[8] the haunch
// (written to haunch when given), a[9] the middle walls on both faces.
void SpreadLegacyCovers(const double a[11], double end[2][kEndSections],
                        double span[2][kSpanSections], double* haunch) {
  // The cell count picks how many slab and middle-wall sections are filled. A count outside 1..3
  // would index past the section arrays, so the reader checks the prefix before the body runs.
  const int c = DesignCond.CellCount;
  assert(c >= 1 && c <= 3);
  auto set = [](auto faces, int s, double outer, double inner) {
    faces[0][s] = outer;
    faces[1][s] = inner;
  };
  // Slab sections come in pairs per cell. With c = 2, end sections 0..3 take the top slab covers
  // and 10..13 the bottom slab covers. Sections 6..9 are always the two walls.
  for (int j = 0; j < 2 * c; ++j) {
    set(end, j, a[0], a[1]);
    set(end, 10 + j, a[2], a[3]);
  }
  set(end, 6, a[4], a[5]);
  set(end, 7, a[4], a[5]);
  set(end, 8, a[6], a[7]);
  set(end, 9, a[6], a[7]);
  // Each middle wall has two end sections from 16 on. For c = 3 these are 16, 17 for the first and
  // 18, 19 for the second; c = 1 has none.
  for (int m = 0; m < c - 1; ++m) {
    set(end, 16 + 2 * m, a[9], a[9]);
    set(end, 17 + 2 * m, a[9], a[9]);
  }
  if (haunch) *haunch = a[8];
  // Mid-span layout: each cell has a top and a bottom section starting at 0, 4 or 7. Index 2 is
  // the left wall, 3 the right wall, and 6 and 9 the middle walls. For c = 3 every index 0..9 is
  // set.
  static constexpr int kTopSpan[3] = {0, 4, 7};
  for (int k = 0; k < c; ++k) {
    set(span, kTopSpan[k], a[0], a[1]);
    set(span, kTopSpan[k] + 1, a[2], a[3]);
  }
  set(span, 2, a[4], a[5]);
  set(span, 3, a[6], a[7]);
  for (int m = 0; m < c - 1; ++m) set(span, 6 + 3 * m, a[9], a[9]);
  // The inner face of the middle-wall spans is forced equal to the outer one. For fewer cells,
  // span 9 copies whatever its outer face already holds.
  span[1][6] = span[0][6];
  span[1][9] = span[0][9];
}

// The project layout, written once for both directions.  `v` is the version of the file being
// read, or kProjectFileVersion when storing, so every gate is open when storing and the
// conversions of the older versions run only when loading.

void SerializePartA(ProjectArchive& ar, int v) {
  // The unit system comes from the prefix read before the body. The defaults below take the number
  // in that system, for example 1.6 in SI against 16.0 conventional.
  const bool si = DesignCond.UnitSystem == UnitsSI;
  ar.Doubles(DimBox.Dim, kDimCount);
  for (int i = 0; i < kEndSectionCount; ++i) {
    ar.Doubles({&DimBox.MomentShift[i], &DimBox.DimRigid[i]});
  }
  ar.Doubles(DimBox.AxisSpan, 4);
  // Each `if (v >= N) read; else default` line follows the same rule: files older than version N
  // lack the item, so the default is set only when loading.
  if (v >= 24) ar.Int(DimBox.CoverLink); else DimBox.CoverLink = 0;

  ar.Doubles(SupportSpring.GroundKv, 3);
  ar.Int(SupportSpring.PileCount);
  for (int i = 0; i < kMaxPiles; ++i) {
    ar.Doubles({&SupportSpring.PileX[i], &SupportSpring.PileKh[i], &SupportSpring.PileKv[i]});
  }
  ar.Doubles({&EarthPressure.PavementThick, &EarthPressure.FillThick, &EarthPressure.CoverDepth});
  ar.Ints({&EarthPressure.VertCoefMethod, &EarthPressure.ImpactMethod});
  ar.Doubles({&EarthPressure.VertCoef, &EarthPressure.Impact});
  ar.Doubles(EarthPressure.Surcharge, 3);
  ar.Doubles(EarthPressure.Ko, 4);

  // The first 16 doubles of AllowStress, Sck .. SigSaComp in field order.
  AllowStressRecord& as = AllowStress;
  ar.Doubles({&as.Sck, &as.SigCa, &as.SigCaHaunch, &as.SigCaNoHaunch, &as.TauA1,
              &as.TauA2, &as.Ec, &as.N, &as.SigSa});
  if (v >= 8) {
    ar.Doubles({&as.TauOa, &as.SigSaLap, &as.LapFactor});
  } else {
    // Files before version 8 lack these four values. They get fixed defaults in the file's units,
    // and SigSy and Es are read over them from version 21 on.
    as.TauOa = si ? 1.6 : 16.0;
    as.LapFactor = 1.0;
    as.SigSy = si ? 295.0 : 3000.0;
    as.Es = si ? 200.0 : 2.0;
  }
  if (v >= 21) {
    ar.Doubles({&as.SigSy, &as.Es});
  }
  if (v >= 28) {
    ar.Doubles({&as.SigCaAxial, &as.SigSaComp});
  } else if (v >= 8) {
    as.SigCaAxial = as.SigCaNoHaunch;
    as.SigSaComp = as.SigSaLap;
  }
  if (v >= 8) {
    for (int i = 0; i < kMemberGroups; ++i) {
      ar.Double(as.SigSaLapM[i]);
      // Per-group compression allowables also fall back to the single SigSaLap of the file.
      if (v >= 28) ar.Double(as.SigSaCompM[i]); else as.SigSaCompM[i] = as.SigSaLap;
    }
  }
  ar.Doubles(MatUnitWeight.Gamma, 5);

  RebarArrangeRecord& ra = RebarArrange;
  if (v >= 19) {
    for (int f = 0; f < 2; ++f) {
      for (int j = 0; j < kEndSections; ++j) {
        ar.Doubles({&ra.CoverEnd[f][j], &ra.Cover2End[f][j]});
      }
      for (int j = 0; j < kSpanSections; ++j) {
        ar.Doubles({&ra.CoverSpan[f][j], &ra.Cover2Span[f][j]});
      }
    }
  } else {
    // Before version 19 a file held one list of 11 covers, plus a second list from version 8.
    // These are spread over the per-section arrays according to the cell count. A file before
    // version 8 leaves b all zero, so the second covers become zero.
    double a[11] = {}, b[11] = {};
    for (int i = 0; i < 11; ++i) {
      ar.Double(a[i]);
      if (v >= 8) ar.Double(b[i]);
    }
    SpreadLegacyCovers(a, ra.CoverEnd, ra.CoverSpan, &ra.CoverHaunch);
    // Passing nullptr keeps the haunch cover taken from the first list.
    SpreadLegacyCovers(b, ra.Cover2End, ra.Cover2Span, nullptr);
  }
  for (int i = 0; i < kBarSizeCount; ++i) {
    ar.Doubles({&ra.AnchorLen[i], &ra.BendRadius[i]});
  }
  if (v >= 5) ar.Int(ra.InputMethod); else ra.InputMethod = 0;

  CndCRecord& c = cndC;
  ar.Ints({&c.BendPosType, &c.AxialMode, &c.FullCompressionBars, &c.RatioMode,
           &c.ShearMethod, &c.ReservedFlag});
  ar.Ints(c.swShearPos, 4);
  for (int i = 0; i < kEndSectionCount; ++i) {
    ar.Doubles({&c.BendPos[i], &c.ShearPos[i]});
  }
  for (int i = 0; i < 6; ++i) {
    ar.Int(c.swAxial[i]);
    ar.Double(c.RatioM[i]);
  }
  if (v >= 5) ar.Int(c.BendHaunch); else c.BendHaunch = 0;
  if (v >= 27) ar.Int(c.ShearHaunch); else c.ShearHaunch = 0;
  if (v >= 8) {
    ar.Ints({&c.BendDepth2, &c.ShearDepth2});
  } else {
    c.BendDepth2 = c.ShearDepth2 = 0;
  }
  if (v >= 28) {
    ar.Ints({&c.MinRebarCompBars, &c.TensionOuterBars});
  } else {
    c.MinRebarCompBars = 0;
    c.TensionOuterBars = 1;
  }

  OptDRecord& o = optD;
  ar.Ints({&o.WheelLevel, &o.TLoadKind, &o.FrontWheel, &o.AxleDist, &o.RearWheelPos,
           &o.RearReduction});
  ar.Double(o.SlabReactionPct);
  ar.Ints({&o.ReservedOpt1, &o.ReservedOpt2, &o.SlabSelfWeight, &o.OffAxisWeight,
           &o.VertEarthWidth, &o.BuoyancyWidth, &o.DiagonalHeight, &o.OffAxisAsNodal,
           &o.CornerRatioMode});
  ar.Double(o.CornerRatio);
  ar.Ints({&o.WriteLinkage, &o.AnchorMethod});
  if (v >= 29) {
    // Files before version 29 leave these three flags at their reset values.
    ar.Ints({&o.BendAllCases, &o.ShearAllCases, &o.UpliftArbDead});
  }

  LoadCaseRecord& lc = LoadCase;
  ar.Ints({&lc.CaseCount, &lc.FixedNames});
  for (int k = 0; k < kLoadCaseMax; ++k) {
    ar.Text(lc.CaseName[k], kNameBytes);
    ar.Double(lc.Factor[k]);
    ar.Ints(lc.UnitSel[k], kUnitLoadCount);
  }
  if (v >= 29) {
    ar.Ints({&lc.LiveLoadManual, &lc.RegenOnShapeChange});
  } else {
    // Before version 29, live loads count as entered by hand; RegenOnShapeChange keeps its reset
    // value.
    lc.LiveLoadManual = 1;
  }
  ar.Double(WaterLevel.WaterOutHeight);
  for (int w = 0; w < kInnerWaterCases; ++w) {
    ar.Text(WaterLevel.InnerName[w], kNameBytes);
    ar.Doubles(WaterLevel.InnerWater[w], 3);
  }
  for (LiveLoadRecord& ll : LiveLoad) {
    ar.Text(ll.Name, kNameBytes);
    ar.Int(ll.WheelCount);
    ar.Doubles({&ll.SurchargeV, &ll.SurchargeH});
    for (int j = 0; j < kWheelRowMax; ++j) {
      ar.Doubles({&ll.WheelX[j], &ll.WheelP[j], &ll.WheelWidth[j], &ll.WheelAngle[j]});
      ar.Ints({&ll.WheelHorz[j], &ll.WheelCode[j]});
    }
    // AutoFlag exists only from version 29; older files keep the reset value for each live load.
    if (v >= 29) ar.Int(ll.AutoFlag);
  }
  for (ArbDeadLoadRecord& arb : ArbDeadLoad) {
    ar.Text(arb.Name, kNameBytes);
    ar.Int(arb.Count);
    for (int j = 0; j < kArbDeadLoadMax; ++j) {
      ar.Ints({&arb.Member[j], &arb.Direction[j]});
      ar.Doubles({&arb.La[j], &arb.Lb[j], &arb.Wa[j], &arb.Wb[j]});
    }
  }
  for (int k = 0; k < 2; ++k) {
    ar.Double(TempLoad.TempChange[k][0]);
    // Before version 19 a single temperature change is stored per k, and it is copied to the
    // second slot.
    if (v >= 19) ar.Double(TempLoad.TempChange[k][1]);
    else TempLoad.TempChange[k][1] = TempLoad.TempChange[k][0];
  }
  ar.Double(TempLoad.Alpha);

  // Used bars of the check sections: layer 1 of both faces, then layer 2 of both faces.
  auto pairBars = [&](CheckSection& out, CheckSection& in, int gate) {
    for (int j = 0; j < 2; ++j) {
      ar.Ints({&out.BarDia[j], &out.BarPitch[j], &in.BarDia[j], &in.BarPitch[j]});
      if (v >= gate) {
        ar.Ints({&out.BarDia2[j], &out.BarPitch2[j], &in.BarDia2[j], &in.BarPitch2[j]});
      } else {
        out.BarDia2[j] = out.BarPitch2[j] = in.BarDia2[j] = in.BarPitch2[j] = 0;
      }
    }
  };
  // Corner and span sections gain a second layer at version 8, the extra positions only at version
  // 10.
  for (int s = 0; s < kEndSections; ++s) pairBars(CheckCornerOut[s], CheckCornerIn[s], 8);
  for (int x = 0; x < kExtraPositions; ++x) {
    CheckSection& e = CheckExtra[x];
    for (int j = 0; j < 2; ++j) {
      ar.Ints({&e.BarDia[j], &e.BarPitch[j]});
      if (v >= 10) {
        ar.Ints({&e.BarDia2[j], &e.BarPitch2[j]});
      } else {
        e.BarDia2[j] = e.BarPitch2[j] = 0;
      }
    }
  }
  for (int x = 0; x < kExtraPositions; ++x) {
    for (int j = 0; j < 2; ++j) {
      ar.Ints({&CheckBarSetA[x][j], &CheckBarSetB[x][j]});
    }
  }
  for (int s = 0; s < kSpanSections; ++s) pairBars(CheckSpanOut[s], CheckSpanIn[s], 8);
}

// Wings stored by files of the version: all four from version 11, wings 0 and 1 before.
int StoredWings(int v) { return v >= 11 ? kWingCount : 2; }

// Returns false (loading only) when the covers read so far cannot give wing defaults.
bool SerializePartB(ProjectArchive& ar, int v) {
  // Only wings 0 and 1 are in files before version 11. The loops below use n, so wings 2 and 3
  // keep the defaults set here.
  const int n = StoredWings(v);
  if (v < 11) {
    // The wing defaults are derived from the box already read. Covers out of bounds stop the load
    // here, and the reader reports them as an out-of-range value.
    if (!CoversInBounds()) return false;
    // Wings 2 and 3 did not exist yet: they take the defaults of the box just read.
    for (int w = 2; w < kWingCount; ++w) {
      InitWingCond(WingCond[w], 0);
      InitDimWing(DimWing[w], w);
      InitWingSection(WingSection[w], 0);
      InitWingWind(WingWind[w], 0);
      InitWingRebar(WingRebar[w], w);
      InitWingSlope(WingSlope[w]);
    }
    InitWingAllow(WingAllow, 0);
    InitWingLiveLoad(WingLiveLoad, 0);
  }
  // The file order of the 15 wing dimensions: indices 5 and 10 come last, in the order 10 then 5.
  static constexpr int kDimOrder[15] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 10, 5};
  for (int w = 0; w < n; ++w) {
    double* dim = DimWing[w].Dim;
    for (int k : kDimOrder) ar.Double(dim[k]);
    // Before version 25 the haunch cover equals the back cover.
    if (v >= 25) ar.Double(dim[WingHaunchCover]); else dim[WingHaunchCover] = dim[WingCoverBack];
  }
  for (int w = 0; w < n; ++w) {
    WingCondRecord& wc = WingCond[w];
    ar.Text(wc.Title, kNameBytes);
    ar.Doubles({&wc.EarthCoefK, &wc.SoilGamma, &wc.SoilPhi, &wc.Surcharge, &wc.Alpha1,
                &wc.Alpha2});
    ar.Ints({&wc.ArbPosCount, &wc.DirectWidth, &wc.Divisions, &wc.CornerCheck,
             &wc.LiveLoadOn, &wc.OtherLoad});
    if (v >= 8) {
      ar.Ints({&wc.AnchorCalc, &wc.ReinfCalc});
    } else {
      wc.AnchorCalc = 1;
      wc.ReinfCalc = 0;
    }
  }
  auto slope = [&](WingSlopeRecord& s) {
    ar.Doubles({&s.FillHeight, &s.FillWidth, &s.Distance, &s.SlopeRatio});
  };
  // From version 29 each wing stores its own slope. Older files store one, which all four wings
  // take.
  if (v >= 29) {
    for (WingSlopeRecord& s : WingSlope) slope(s);
  } else {
    slope(WingSlope[0]);
    for (int w = 1; w < kWingCount; ++w) WingSlope[w] = WingSlope[0];
  }
  WingLiveLoadRecord& wl = WingLiveLoad;
  ar.Ints({&wl.Kind, &wl.VehicleCount});
  ar.Doubles({&wl.Angle, &wl.WheelGap});
  ar.Doubles(wl.WheelLoad, 2);
  double* allow = WingAllow.Value;
  ar.Doubles(allow, 5);
  // Values added later take the basic allowable tension of the wing.
  for (auto [gate, k] : {std::pair{9, WingSigmaSaAnchor}, std::pair{20, WingSigmaSaWind}}) {
    if (v >= gate) ar.Double(allow[k]); else allow[k] = allow[WingSigmaSa];
  }
  for (int w = 0; w < n; ++w) {
    WingWindRecord& ww = WingWind[w];
    ar.Doubles({&ww.WindLoad, &ww.PostDist, &ww.PostHeight, &ww.PostPitch, &ww.Alpha});
  }
  for (int w = 0; w < n; ++w) {
    WingSectionRecord& ws = WingSection[w];
    for (int j = 0; j < kWingSectionMax; ++j) {
      ar.Doubles({&ws.SecDist[j], &ws.ArbMoment[j], &ws.ArbShear[j]});
    }
    ar.Double(ws.Beta);
  }
  for (int w = 0; w < n; ++w) {
    for (int j = 0; j < 2; ++j) {
      ar.Ints({&WingCornerRebarUsed[w].CornerBarDia[j], &WingCornerRebarUsed[w].CornerBarPitch[j]});
    }
    for (int j = 0; j < kWingSectionMax; ++j) {
      for (WingRebarSection* r : {&WingRebarUsed[w][j], &WingRebarUsedAdd[w][j]}) {
        ar.Ints({&r->BarDia1, &r->BarPitch1, &r->BarDia2, &r->BarPitch2});
      }
    }
  }
  return true;
}

void SerializePartC(ProjectArchive& ar, int v, OutputSettingsRecord& out) {
  ar.Ints({&ResultFlags.FigureStyleFlag, &ResultFlags.CoverScalingFlag});
  ar.Ints({&ResultFlags.StressCheckPending, &out.PrintKind});
  auto chapter = [&](int i) {
    ar.Ints({&out.Chapters[i].Available, &out.Chapters[i].Selected});
  };
  // From version 14 chapters 0..17 are stored in order, and 17 and 18 again below. A file before
  // version 14 leaves chapters 15 and 16 at their reset values.
  if (v >= 14) {
    for (int i = 0; i < 18; ++i) chapter(i);
  } else {
    // Chapter 11 (bearing capacity) came later: the 14 stored pairs skip it.
    for (int i = 0; i < 15; ++i) {
      if (i != 11) chapter(i);
    }
    // The bearing-capacity chapter of an old file is neither offered nor chosen.
    out.Chapters[11] = {0, 0};
  }
  chapter(17);
  chapter(18);
  ar.Int(out.ChapterTail);
  // The file order of the page settings swaps entries 1 and 2.
  for (int i : {0, 2, 1, 3, 4, 5, 6}) ar.Int(out.PageSettings[i]);
  int* parts[10] = {&out.BoxPart,         &out.PartFlags[0],    &out.PartFlags[1],
                    &out.PartFlags[2],    &out.PartFlags[3],    &out.PartFlags[4],
                    &out.PartFlags[5],    &out.RecordSheetPart, &out.DetailAllCases,
                    &out.DetailBendStress};
  // How many output parts the version stores: 10 from version 29, 7 from 11, 5 from 7, none
  // before. For example, a version 9 file reads BoxPart and PartFlags 0..3 and leaves the rest at
  // reset.
  const int stored = v >= 29 ? 10 : v >= 11 ? 7 : v >= 7 ? 5 : 0;
  for (int i = 0; i < stored; ++i) ar.Int(*parts[i]);
  // A file before version 7 clears only the first five parts; the later ones keep their reset
  // values.
  if (stored == 0) {
    for (int i = 0; i < 5; ++i) *parts[i] = 0;
  }
  // From version 7 the reserve is carried as raw bytes. Older files zero it.
  if (v >= 7) {
    ar.Bytes(out.OutputReserve, kOutputReserveBytes - 1);
  } else {
    std::memset(out.OutputReserve, 0, sizeof out.OutputReserve);
  }
}

void SerializePartD(ProjectArchive& ar, int v) {
  const int n = StoredWings(v);
  ar.Ints({&DesignCond.ApproachSlabOn, &RebarArrange.AutoSpec});
  ar.Double(RebarArrange.AutoPitch);
  ar.Ints({&cndC.IncreaseMethod, &optD.SlabReactionWidth});
  ar.Doubles({&optD.UniformCoverDepth, &optD.NoImpactCoverDepth});
  for (int w = 0; w < n; ++w) ar.Doubles(WingSection[w].EffWidth, kWingSectionMax);
  ar.Int(StirrupCond.StirrupCalc);
  if (v >= 29) ar.Int(StirrupCond.StirrupRange);
  ar.Doubles(StirrupCond.StirrupPitch, 4);
  // Versions 2 to 12 hold one approach slab, which both sides take. From version 13 part E stores
  // each slab separately.
  if (v <= 12) {
    // The approach slab of these versions: one slab for both sides.
    ApproachSlabRecord& s = ApproachSlab[0];
    ar.Doubles({&s.L0, &s.SeatLen, &s.SlabThick, &s.SeatH1, &s.SeatH2, &s.SlabWeight});
    ar.Int(s.SeatWeight);
    if (v >= 11) ar.Int(s.MomentAt);
    ar.Ints(s.LiveCase, 7);
    ApproachSlab[1] = ApproachSlab[0];
  }

  LongDataRecord& ld = LongData;
  ar.Int(ld.BlockCount);
  ar.Double(ld.LongSoilGamma);
  ar.Int(ld.CoverPointCount);
  for (int i = 0; i < kLongCoverPointMax; ++i) {
    ar.Doubles({&ld.CoverX[i], &ld.CoverY[i]});
  }
  ar.Double(ld.BlockLength[0]);
  for (int j = 0; j < kLongBarFaces; ++j) {
    ar.Doubles({&ld.BarDia[0][j], &ld.BarCover[0][j]});
    ar.Int(ld.BarCount[0][j]);
  }
  ar.Int(ld.PileCount);
  // The number of stored piles grew with the version: 5 before version 5, 10 in version 5, then
  // all. For version 5, piles 10 and up are zeroed instead of read.
  const int piles = v >= 6 ? kLongPileMax : v == 5 ? 10 : 5;
  for (int i = 0; i < kLongPileMax; ++i) {
    if (i < piles) {
      ar.Doubles({&ld.PileKv[i], &ld.PileX[i]});
    } else {
      ld.PileKv[i] = ld.PileX[i] = 0.0;
    }
  }
  ar.Ints({&ld.ArbLoadOn, &ld.ArbLoadCount});
  for (int i = 0; i < kLongArbLoadMax; ++i) {
    ar.Doubles({&ld.ArbWa[i], &ld.ArbWb[i], &ld.ArbLa[i], &ld.ArbLb[i]});
  }
  if (v >= 3) {
    ar.Doubles({&FrameEdit.MidWall1A, &FrameEdit.MidWall2A, &FrameEdit.MidWall1I,
                &FrameEdit.MidWall2I});
    ar.Int(FrameEdit.UseMidWallProps);
  }
  if (v >= 4) {
    ar.Int(AllowStress.PerMember);
    ar.Doubles(AllowStress.SigSaM, kMemberGroups);
    ar.Int(FrameEdit.HorzRestraint);
    for (int i = 0; i < kTLoadKinds; ++i) {
      ar.Doubles({&WheelLoadTable.RearP[i], &WheelLoadTable.FrontP[i]});
      ar.Double(WheelLoadTable.UniformP[i]);
    }
  } else {
    InitWheelLoadTable(WheelLoadTable);
  }
  // Versions up to 7 derive values later files store. The lap allowable comes from the first
  // member allowable. Wing rebar is cleared, since it is stored only from version 8. The
  // foundation follows the block length.
  if (v <= 7) {
    AllowStress.SigSaLap = AllowStress.SigSaM[0];
    for (double& d : AllowStress.SigSaLapM) d = AllowStress.SigSaLap;
    std::memset(WingRebar, 0, sizeof WingRebar);
    // A block length of 0.0001 or more, or one that is NaN, selects foundation 2. A shorter length
    // selects foundation 2 only for support type 2, and 1 otherwise.
    if (!(ld.BlockLength[0] < 0.0001)) ld.Foundation = 2;
    else ld.Foundation = DesignCond.SupportType == 2 ? 2 : 1;
    ld.BlockKv[0] = 0.0;
  }
  if (v >= 8) {
    for (int w = 0; w < n; ++w) {
      WingRebarRecord& wr = WingRebar[w];
      for (int j = 0; j < 2; ++j) {
        // The rebar record uses named fields for the main bars, so the face index j picks between
        // the Out and In fields.
        ar.Int(j == 0 ? wr.MainDiaOut : wr.MainDiaIn);
        ar.Int(j == 0 ? wr.MainCoverOut : wr.MainCoverIn);
        for (int k = 0; k < 3; ++k) {
          ar.Ints({&wr.DistDia[j][k], &wr.DistPitch[j][k]});
        }
      }
    }
    ar.Int(ld.Foundation);
    // On loading, the stored copy is overridden by the design conditions, so LongData always
    // matches the project's choice. Storing writes the LongData value as it is.
    if (ar.IsLoading() && ld.Foundation != DesignCond.LongFoundation)
      ld.Foundation = DesignCond.LongFoundation;
    ar.Double(ld.BlockKv[0]);
  }
  if (v >= 11) {
    RecordSheetGeneralRecord& g = RecordSheetGeneral;
    for (char* t : {g.WorkName, g.FacilityName, g.RouteName, g.Location, g.DistanceMark,
                    g.OfficeName, g.ContractorName, g.EngineerName, g.DesignDate})
      ar.Text(t, kNameBytes);
    RecordSheetCondRecord& rc = RecordSheetCond;
    ar.Int(rc.UseClass);
    ar.Text(rc.UseText, kShortBytes);
    ar.Ints({&rc.ProductClass, &rc.StdDesign});
    ar.Text(rc.StdDesignNo, kShortBytes);
    ar.Double(rc.TotalLength);
    ar.Int(rc.Divisions);
    ar.Double(rc.Gradient);
    ar.Int(rc.NonSkid);
    ar.Double(rc.InnerSoil);
    ar.Int(rc.FoundationForm);
    ar.Text(rc.PileType, kShortBytes);
    ar.Int(rc.PileDia);
    ar.Text(rc.SoilType, kShortBytes);
    ar.Text(rc.NValue, kShortBytes);
    ar.Ints({&rc.GroundGamma, &rc.GroundPhi, &rc.GroundC, &rc.RebarGrade, &rc.GroundQ});
    ar.Ints(rc.Skew[0], 3);
    ar.Ints(rc.Skew[1], 3);
    for (int i = 0; i < 4; ++i) {
      ar.Doubles({&RecordSheetWallDim.WallC1[i], &RecordSheetWallDim.WallC2[i]});
    }
    // Versions 11 and 12 store 20 stress rows. Later rows keep their reset values.
    const int rows = v >= 13 ? kRecordSheetStressRows : 20;
    for (int r = 0; r < rows; ++r) {
      ar.Double(RecordSheetStress.MinRebar[r]);
      ar.Text(RecordSheetStress.ReportPage[r], kShortBytes);
      ar.Text(RecordSheetStress.DrawingNo[r], kShortBytes);
    }
  }
  // Files before version 12 keep the reset InnerWidthRule.
  if (v >= 12) ar.Int(optD.InnerWidthRule);
}

// SkewLoad as the flat 277 values of the import section.
constexpr int kSkewValues = 277;
static_assert(sizeof(SkewLoadRecord) == kSkewValues * sizeof(double));

void SerializeSkewLoad(ProjectArchive& ar) {
  // The record is copied to a flat array, so the interleaved file order can index it, and copied
  // back afterwards. When storing, the copy back writes the same values.
  double s[kSkewValues];
  std::memcpy(s, &SkewLoad, sizeof s);
  // The file order is 68 values for each i of 0..3. First come s[i], s[4+i], s[8+i], s[12+i].
  // Then, for j = 0..9, s[base+10i+j] for the six bases 17, 57, ..., 217. Last come s[257+i] ..
  // s[269+i]. That gives 272 values, and the five left over follow.
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 16; k += 4) ar.Double(s[k + i]);
    for (int j = 0; j < 10; ++j) {
      for (int base = 17; base < 257; base += 40) ar.Double(s[base + 10 * i + j]);
    }
    for (int base = 257; base < 273; base += 4) ar.Double(s[base + i]);
  }
  for (int k : {16, 273, 274, 275, 276}) ar.Double(s[k]);
  std::memcpy(&SkewLoad, s, sizeof s);
}

void SerializePartE(ProjectArchive& ar, int v) {
  ar.Ints({&DesignCond.SiloPressureOn, &DesignCond.UpliftCheck, &DesignCond.MinRebarCheck});
  // Files before version 27 turn the maximum-rebar check off.
  if (v >= 27) ar.Int(DesignCond.MaxRebarCheck); else DesignCond.MaxRebarCheck = 0;
  DirectFoundRecord& df = DirectFound;
  ar.Doubles({&df.SafetyN, &df.DfPrime, &df.Cohesion, &df.GammaT, &df.GammaSat});
  if (v >= 14) {
    ar.Int(df.BearingCheck);
    ar.Double(df.Qa);
  }
  ar.Doubles({&EarthPressure.Phi, &EarthPressure.Ka, &AllowStress.Fsa});
  ar.Doubles(RebarArrange.CoverEnd[0], kEndSections);
  ar.Doubles(RebarArrange.CoverEnd[1], kEndSections);
  ar.Doubles(RebarArrange.CoverSpan[0], kSpanSections);
  ar.Doubles(RebarArrange.CoverSpan[1], kSpanSections);
  ar.Double(RebarArrange.CoverHaunch);
  ar.Int(RebarArrange.ClearCover);
  // Files before version 24 take 13 as the automatic bar diameter.
  if (v >= 24) ar.Int(RebarArrange.AutoDia); else RebarArrange.AutoDia = 13;
  ar.Ints(cndC.swFukuTekkin, 6);
  for (int k = 0; k < kLoadCaseMax; ++k) ar.Ints(LoadCase.ImportSel[k], kImportTableCount);
  SiloPressureRecord& sp = SiloPressure;
  ar.Double(sp.Pitch);
  for (int i = 0; i < 2; ++i) {
    ar.Int(sp.On[i]);
    ar.Doubles({&sp.BottomWidth[i], &sp.Slope[i], &sp.TrenchHeight[i], &sp.TopWidth[i],
                &sp.MeanWidth[i], &sp.WidthRatio[i]});
  }
  for (ArbDeadLoadRecord& arb : ArbDeadLoad) ar.Ints(arb.Uplift, kArbDeadLoadMax);
  ar.Doubles(TempLoad.TempChange[0], kMemberGroupCount);
  ar.Doubles(TempLoad.TempChange[1], kMemberGroupCount);
  ar.Doubles(TempLoad.Shrinkage, kMemberGroupCount);
  ar.Int(optD.SeatTipLoad);
  for (ApproachSlabRecord& s : ApproachSlab) {
    ar.Int(s.Present);
    ar.Doubles({&s.L0, &s.SeatLen, &s.SlabThick, &s.SeatH1, &s.SeatH2, &s.SlabWeight});
    ar.Int(s.SeatWeight);
    // Files before version 23 have an int in this place that carries nothing. It is skipped and
    // MomentAt becomes 0.
    if (v >= 23) {
      ar.Int(s.MomentAt);
    } else {
      ar.DroppedInt();
      s.MomentAt = 0;
    }
    ar.Ints(s.LiveCase, 7);
    ar.Ints({&s.SidePressFrom, &s.DesignSlab, &s.SlabWeightOn, &s.LiveKind});
    ar.Doubles({&s.Impact, &s.Surcharge});
    for (int j = 0; j < 2; ++j) {
      ar.Doubles({&s.BarDia[j], &s.BarPitch[j], &s.BarCover[j]});
    }
    ar.Doubles({&s.SigCa, &s.SigSa});
  }
  // Versions 15 to 17 hold one more int here, which is dropped.
  if (v >= 15 && v <= 17) ar.DroppedInt();
  if (v >= 16) {
    SerializeSkewLoad(ar);
    for (int t = 0; t < kImportTableCount; ++t) {
      ForceTable& f = ImportForce[t];
      for (int g = 0; g < kMemberGroupCount; ++g) {
        for (int p = 0; p < kMemberPointMax; ++p) {
          ar.Int(f.CaseCode[g][p]);
          ar.Doubles({&f.Moment[g][p], &f.Shear[g][p], &f.Axial[g][p]});
        }
      }
      for (int m = 0; m < kSpringMemberMax; ++m) {
        ar.Doubles({&f.SpringForceA[m], &f.SpringForceB[m]});
      }
      for (int g = 0; g < 4; ++g) ar.Doubles(ImportFrame.ImportPointPos[t][g], kMemberPointMax);
      ar.DroppedDoubles(2 * kMemberPointMax);  // two filler rows
    }
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 2; ++j) {
        for (int k = 0; k < 6; ++k) {
          // For each i, j and k, the three tables are interleaved: three values of M, then of S,
          // then of MS.
          for (auto* table : {&ImportFrame.ImportMForce, &ImportFrame.ImportSForce,
                              &ImportFrame.ImportMForceS}) {
            for (int a = 0; a < 3; ++a) ar.Double((*table)[i][a][j][k]);
          }
        }
      }
    }
  }
  // Files before version 17 or 18 leave these flags at their reset values.
  if (v >= 17) ar.Ints(AnchorCond.AnchorOn, kAnchorPositions);
  if (v >= 18) {
    for (WingCondRecord& wc : WingCond) {
      ar.Ints({&wc.OutputRoot, &wc.OutputHaunchEnd});
    }
  }
  if (v >= 22) {
    ar.Int(df.InputDf);
    ar.Doubles({&df.Df, &df.Gamma2Dry, &df.Gamma2Wet});
  }
}

// Everything after the version: prefix items P3 to P5 are handled by the callers, since the
// reader checks them before the rest is read.  Returns false when loading stopped at covers
// out of bounds.
bool SerializeBody(ProjectArchive& ar, int v, OutputSettingsRecord& out) {
  SerializePartA(ar, v);
  if (!SerializePartB(ar, v)) return false;
  SerializePartC(ar, v, out);
  // Only version 1 skips part D. Its wing width code 1 becomes 0, and the two cover depths follow
  // the reserved option flags: 3.5 when a flag is 0, else 4.0.
  if (v >= 2) {
    SerializePartD(ar, v);
  } else {
    for (int w = 0; w < 2; ++w) {
      if (WingCond[w].DirectWidth == 1) WingCond[w].DirectWidth = 0;
    }
    optD.UniformCoverDepth = optD.ReservedOpt1 == 0 ? 3.5 : 4.0;
    optD.NoImpactCoverDepth = optD.ReservedOpt2 == 0 ? 3.5 : 4.0;
  }
  // Files before version 4 have one allowable tension. Every member group takes it for both the
  // tension and the lap value, and the wheel-load table is rebuilt.
  if (v < 4) {
    for (int i = 0; i < kMemberGroups; ++i)
      AllowStress.SigSaLapM[i] = AllowStress.SigSaM[i] = AllowStress.SigSa;
    InitWheelLoadTable(WheelLoadTable);
  }
  // Files before version 13 end here, so everything in part E keeps its reset value.
  if (v >= 13) SerializePartE(ar, v);
  return true;
}

void SerializeDesignCondPrefix(ProjectArchive& ar, int v) {
  DesignCondRecord& dc = DesignCond;
  ar.Text(dc.Title, kNameBytes);
  ar.Ints({&dc.CellCount, &dc.BodyStandard, &dc.SupportType, &dc.RigidZone,
           &dc.UnitSystem});
  if (v >= 8) {
    ar.Ints({&dc.WingStandard, &dc.LongFoundation});
  } else {
    // Before version 8 the wing standard follows the body standard, except that a user standard
    // gives 0. The longitudinal foundation becomes 2.
    dc.WingStandard = dc.BodyStandard == StandardUser ? 0 : dc.BodyStandard;
    dc.LongFoundation = 2;
  }
}

// The longitudinal analysis reads its foundation from LongData; the design conditions hold the
// project's choice.  Every open path leaves the two equal, whether the file stored the copy
// (version 8 and later), derived it (versions 2 to 7) or lacks it (version 1, ".dvc"), so
// that what is calculated and what a save writes are the project as opened.
void AlignLongFoundation() {
  // Files of version 8 and later are already aligned by the reader of part D. This mainly serves
  // legacy and version 2 to 7 files.
  if (LongData.Foundation != DesignCond.LongFoundation) LongData.Foundation = DesignCond.LongFoundation;
}

std::string FileMessage(std::string_view path, std::string_view reason) {
  // The path is quoted in corner brackets, followed by a blank line and the reason.
  std::string m = "「";
  m.append(path);
  m += "」\n\n";
  m.append(reason);
  return m;
}

// The folder of a CP932 path: up to its last slash or backslash.  The second byte of a two-byte
// character may be 0x5C ("表", "ソ"), which is not a separator, so the path is walked by
// characters.
std::string FolderOf(std::string_view path) {
  std::size_t cut = std::string_view::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A lead byte with a following byte consumes both. A lead byte that ends the path is tested as
    // a plain byte.
    if (IsLeadByte(static_cast<unsigned char>(path[i])) && i + 1 < path.size()) {
      ++i;
    } else if (path[i] == '/' || path[i] == '\\') {
      cut = i;
    }
  }
  // For example, "C:\a\b.prj" gives "C:\a", and a path with no separator gives an empty string.
  return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut));
}

}  // namespace

std::string WriteProjectBytes(const OutputSettingsRecord& output) {
  std::string bytes;
  ProjectArchive ar(bytes);
  // The header text is copied without its terminator, and the rest of the fixed header stays zero.
  char header[kProjectHeaderSize] = {};
  std::memcpy(header, kProjectHeaderText, sizeof kProjectHeaderText - 1);
  ar.Bytes(header, kProjectHeaderSize);
  int version = kProjectFileVersion;
  ar.Int(version);
  SerializeDesignCondPrefix(ar, kProjectFileVersion);
  // The layout takes non-const references, so a local copy is passed instead of the caller's const
  // record.
  OutputSettingsRecord out = output;  // the layout takes references; storing changes nothing
  [[maybe_unused]] const bool stored = SerializeBody(ar, kProjectFileVersion, out);
  // Storing passes the current version, so the covers check in part B that can fail is never
  // reached.
  assert(stored);
  return bytes;
}

ProjectFileStatus ReadProjectBytes(std::string_view data, int allowedUnitSystems,
                                   OutputSettingsRecord& output, std::string* detail,
                                   int* nonFinite) {
  std::string item;
  ProjectArchive ar(data);
  // One extra zero byte terminates the header for strcmp, so a header that fills all its bytes
  // cannot match.
  char header[kProjectHeaderSize + 1] = {};
  ar.Bytes(header, kProjectHeaderSize);
  if (ar.Truncated() || std::strcmp(header, kProjectHeaderText) != 0)
    return ProjectFileStatus::NotProjectFile;
  int v = 0;
  ar.Int(v);
  // Each step checks truncation first, because a short read leaves its fields unchanged and later
  // checks would see stale values.
  if (ar.Truncated()) return ProjectFileStatus::Truncated;
  // Version 0, a negative version, or one newer than this program writes is refused before any
  // record is touched beyond the header.
  if (v < 1 || v > kProjectFileVersion) return ProjectFileStatus::UnknownVersion;
  SerializeDesignCondPrefix(ar, v);
  if (ar.Truncated()) return ProjectFileStatus::Truncated;
  // A file in SI is refused only when the conventional system alone is allowed, and the other way
  // round. Any other allowed value accepts both.
  if ((DesignCond.UnitSystem == UnitsSI && allowedUnitSystems == UnitsConventional) ||
      (DesignCond.UnitSystem == UnitsConventional && allowedUnitSystems == UnitsSI))
    return ProjectFileStatus::UnitSystemNotAllowed;
  // The prefix is bounded before the body runs, because the body depends on it, for example the
  // cell count that SpreadLegacyCovers asserts.
  if (!CheckDesignCondBounds(item)) {
    if (detail) *detail = item;
    return ProjectFileStatus::ValueOutOfRange;
  }
  const bool coversOk = SerializeBody(ar, v, output);
  // Truncation is reported ahead of the covers result, since a body cut short can also leave
  // covers that fail.
  if (ar.Truncated()) return ProjectFileStatus::Truncated;
  if (!coversOk) {
    if (detail) *detail = "かぶり";
    return ProjectFileStatus::ValueOutOfRange;
  }
  // A file with bytes left after the last item is refused, even though every field was read.
  if (ar.Remaining() != 0) return ProjectFileStatus::ExtraBytes;
  if (nonFinite) *nonFinite = ar.NonFiniteCount();
  // The whole set of records is bounded only after a complete read.
  if (!CheckRecordBounds(output, item)) {
    if (detail) *detail = item;
    return ProjectFileStatus::ValueOutOfRange;
  }
  AlignLongFoundation();
  return ProjectFileStatus::Ok;
}

std::string NonFiniteNotice(std::string_view path, int nonFiniteRead) {
  std::string field;
  int command = 0;
  // The scan of the input records may name a field even when no NaN was read from the file, for
  // example a value set by conversion.
  const bool named = FindNonFiniteInput(field, command) != 0;
  // An empty string means no notice is shown.
  if (!named && nonFiniteRead <= 0) return std::string();
  const std::string where = named ? "「" + field + "」に" : std::string();
  return FileMessage(path, where + "数値でない値（NaN または無限大）が含まれています。\n\n"
                                   "このままでは計算できません。入力画面で正しい値を入力してください。");
}

bool IsLegacyProjectPath(std::string_view path) {
  // Only the last three characters are compared, after case folding: "a.DVC" and "a.dvc" both
  // match.
  if (path.size() < 3) return false;
  std::string ext(path.substr(path.size() - 3));
  for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return ext == "dvc";
}

static std::string RefusalReason(ProjectFileStatus status, int unitSystem,
                                 const std::string& item) {
  switch (status) {
    case ProjectFileStatus::CannotOpen:
      return "ファイルを開けません。";
    case ProjectFileStatus::NotProjectFile:
      return "Ｄｒａｖｉｋ (Ⅱ) のﾌｧｲﾙ形式ではありません。";
    case ProjectFileStatus::UnknownVersion:
      return "Ｄｒａｖｉｋ (Ⅱ) のファイル形式のバージョンが異なります。";
    case ProjectFileStatus::UnitSystemNotAllowed:
      return unitSystem == UnitsSI
                 ? "使用できる単位系が従来単位専用のため、ＳＩ単位のﾃﾞｰﾀは読めません。"
                 : "使用できる単位系がＳＩ単位専用のため、従来単位のﾃﾞｰﾀは読めません。";
    case ProjectFileStatus::Truncated:
      return "ファイルが途中で終わっています。ファイルが壊れている可能性があります。";
    case ProjectFileStatus::ExtraBytes:
      return "ファイルの長さがファイル形式と一致しません。ファイルが壊れている可能性があります。";
    case ProjectFileStatus::ValueOutOfRange:
      return "「" + item + "」の値が範囲外です。ファイルが壊れている可能性があります。";
    case ProjectFileStatus::CannotWrite:
    // These two states have no refusal text, and an empty reason results.
    case ProjectFileStatus::Ok:
      break;
  }
  return std::string();
}

// The unit system the records of a file are written in: conventional for a legacy file,
// UnitSystem of the prefix for a project file whose header is right and whose unit system the
// application allows; -1 when there is none of these.
static int FileUnitSystem(std::string_view path, std::string_view bytes, int allowed) {
  if (IsLegacyProjectPath(path)) return UnitsConventional;
  // The fifth int of the prefix: after the header come the 4-byte version, the 50-byte title and
  // four ints (cell count, body standard, support type, rigid zone). That puts UnitSystem at
  // kProjectHeaderSize + 70.
  constexpr std::size_t kUnitSystemAt = kProjectHeaderSize + 4 + kNameBytes + 4 * 4;  // P4
  if (bytes.size() < kUnitSystemAt + 4) return -1;
  char header[kProjectHeaderSize + 1] = {};
  std::memcpy(header, bytes.data(), kProjectHeaderSize);
  if (std::strcmp(header, kProjectHeaderText) != 0) return -1;
  int unit = -1;
  // A temporary loading archive over those 4 bytes decodes them with the same byte order as the
  // reader.
  ProjectArchive(bytes.substr(kUnitSystemAt, 4)).Int(unit);
  if (unit != UnitsSI && unit != UnitsConventional) return -1;
  // A unit system that is not allowed gives -1, unless allowed is 2, in which case the file's own
  // system is taken.
  return allowed == unit || allowed == 2 ? unit : -1;
}

ProjectFileResult OpenProject(std::string_view path, const ResetSettings& settings,
                              OutputSettingsRecord& output) {
  ProjectFileResult result;
  std::string bytes;
  std::string item;
  int nonFinite = 0;
  // Only a regular file of a sane size is read: a pipe or a device chosen by mistake is
  // refused at once instead of hanging or filling memory.
  const bool readable = ReadFileLimited(path, kMaxProjectFileBytes, bytes) == LimitedRead::Ok;
  // The records are reset in the unit system of the file, so that every value an older file
  // (or a legacy file) lacks keeps a reset value in the units of the values read with it.
  ResetSettings fileReset = settings;
  // When no unit system is found, the reset uses the settings unchanged.
  if (const int unit = readable ? FileUnitSystem(path, bytes, settings.AllowedUnitSystems) : -1;
      unit >= 0)
    fileReset.AllowedUnitSystems = unit;
  ResetProjectRecords(fileReset, output);
  if (!readable) {
    result.Status = ProjectFileStatus::CannotOpen;
  } else if (IsLegacyProjectPath(path)) {
    // A legacy file that fails to convert, or converts to values out of bounds, is reported as not
    // a project file. The records are reset with the caller's settings, not the file's.
    if (!ConvertLegacyProject(bytes) || !CheckRecordBounds(output, item)) {
      ResetProjectRecords(settings, output);
      result.Status = ProjectFileStatus::NotProjectFile;
      result.Message = FileMessage(path, kNotProjectFileMessage);
      return result;
    }
    // The legacy path skips ReadProjectBytes, so it aligns the foundation itself.
    AlignLongFoundation();
  } else {
    result.Status = ReadProjectBytes(bytes, settings.AllowedUnitSystems, output, &item, &nonFinite);
  }
  if (!result.Ok()) {
    // The unit system is taken before the reset, so the refusal message names the system of the
    // file that was read.
    const int unitSystem = DesignCond.UnitSystem;
    ResetProjectRecords(settings, output);
    result.Message = FileMessage(path, RefusalReason(result.Status, unitSystem, item));
    return result;
  }
  // A project always opens with its results marked stale.
  ResultFlags.StressCheckPending = 0;
  // All result flags are cleared, whatever the file stored.
  ResultFlags.Spare = 0;
  ResultFlags.BoxResultsValid = 0;
  ResultFlags.WingResultsValid = 0;
  ResultFlags.LongitudinalResultsValid = 0;
  // The folder of the opened path becomes the data folder, and it is empty for a bare file name.
  result.DataFolder = FolderOf(path);
  // The count from the reader is 0 for a legacy file, so only a named field can raise the notice
  // there.
  result.Notice = NonFiniteNotice(path, nonFinite);
  return result;
}

ProjectFileResult SaveProject(std::string_view path, const OutputSettingsRecord& output) {
  ProjectFileResult result;
  auto fail = [&](const std::string& reason) {
    result.Status = ProjectFileStatus::CannotWrite;
    result.Message = FileMessage(path, reason);
    return result;
  };
  // What the reader would refuse is not written: a saved project always opens again.
  if (std::string item; !CheckRecordBounds(output, item)) {
    result.Status = ProjectFileStatus::ValueOutOfRange;
    result.Message = FileMessage(path, RecordBoundsText(item) + "保存できませんでした。" +
                                           "入力画面で値を確認してください。保存先のファイルは変更されていません。");
    return result;
  }
  // Written beside the target, synced and renamed over it: the old project stays whole until
  // the new one is complete on disk.  A file the user made read-only is not replaced behind
  // the user's back.
  const SafeWriteResult written = WriteFileSafely(path, WriteProjectBytes(output));
  // Each failure keeps the old file, and the message depends on the step that failed.
  if (!written.Ok()) {
    constexpr char kUnchanged[] = "保存先のファイルは変更されていません。";
    if (written.Step == SafeWriteStep::Name) return fail(written.Reason() + "。別の名前で保存してください。");
    // Access denied while replacing the target is reported as a read-only file.
    if (written.Step == SafeWriteStep::Target && written.Error == EACCES)
      return fail("読み取り専用のファイルには保存できません。" + std::string(kUnchanged) +
                  "別の名前で保存してください。");
    if (written.Step == SafeWriteStep::Folder || written.Step == SafeWriteStep::Temp)
      return fail("保存先のフォルダに一時ファイルを作れないため、保存できませんでした。" +
                  written.Reason() + "。" + kUnchanged);
    return fail("ファイルに保存できませんでした。" + written.Reason() + "。" + kUnchanged);
  }
  std::vector<FileFailure> failed;
  // The linkage files are written only after the project itself is saved. Their failure adds a
  // notice listing them but does not change the status.
  if (optD.WriteLinkage == 1 && !WriteCadLinkageFiles(path, &failed))
    result.Notice = "以下の連動用ﾃﾞｰﾀﾌｧｲﾙが作成できませんでした。　\n" + FileFailureLines(failed);
  return result;
}

}  // namespace vek
