#include "model/CheckMethod.h"

#include <cstring>

#include "model/DesignCond.h"
#include "model/ModelQueries.h"

namespace vek {

CndCRecord cndC;
StirrupCondRecord StirrupCond;
OptDRecord optD;
AnchorCondRecord AnchorCond;
WheelLoadTableRecord WheelLoadTable;

namespace {

// clang-format off
// Built-in options by body standard, in the field order of OptDRecord.  Standard 4 (H21) has
// its own bottom-slab reaction, cover depths, corner ratio and slab reaction width; every
// other option of it takes the values of standard 0, except the corner ratio mode, which
// follows its ratio 0.5 ("1/2").
const OptDRecord kOptDefaults[kDesignStandardCount] = {
  // WL TK FW AD RP RR IW  Pct   R1 R2 SW OW VE BW DH NO CM  ratio    LK AM SR Unif Nimp ST BA SA UA
  {0, 0, 1, 0, 0, 1, 0, 100.0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1.0 / 3.0, 0, 1, 1, 4.0, 4.0, 0, 0, 0, 0},  // H11
  {0, 0, 1, 0, 0, 1, 0, 100.0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1.0 / 3.0, 0, 2, 1, 4.0, 4.0, 0, 0, 0, 0},  // typical
  {0, 0, 1, 0, 0, 1, 0,  80.0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0.5,       0, 0, 1, 4.0, 4.0, 0, 0, 1, 0},  // NEXCO
  {0, 0, 1, 0, 0, 1, 0, 100.0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0.5,       0, 0, 1, 4.0, 4.0, 0, 0, 0, 0},  // user
  {0, 0, 1, 0, 0, 1, 0, 100.0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0.5,       0, 1, 1, 4.0, 4.0, 0, 0, 0, 0},  // H21
};

const double kRearP[kTLoadKinds] = {100, 24, 32, 40, 56, 80, 60};
const double kFrontP[kTLoadKinds] = {25, 6, 8, 10, 14, 20, 0};
const double kUniformP[kTLoadKinds] = {10, 3, 4, 5, 7, 10, 10};
// clang-format on

// The body standard as a table row; an unknown value is taken as standard 0.
int StandardRow() {
  const int s = GetDesignStandard();
  return (s >= 0 && s < kDesignStandardCount) ? s : StandardH11;
}

}  // namespace

void InitCndC(CndCRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  for (int& a : rec.swAxial) a = 1;
  const int s = StandardRow();
  const bool rigid = GetRigidZoneFlag() != 0;
  switch (s) {
    case StandardNexco:
      rec.BendPosType = 1;
      rec.swShearPos[ShearAtHalfH] = 1;
      if (rigid) rec.swShearPos[ShearArbitrary] = 1;
      rec.IncreaseMethod = 1;
      break;
    case StandardH21:
      rec.BendPosType = rigid ? 1 : 0;
      rec.swShearPos[ShearAtHalfH] = 1;
      rec.IncreaseMethod = 3;
      rec.ShearHaunch = 1;
      break;
    default:
      rec.BendPosType = rigid ? 1 : 0;
      rec.swShearPos[ShearAtJoint] = 1;
      rec.swShearPos[rigid ? ShearArbitrary : ShearAt2d] = 1;
      rec.IncreaseMethod = 0;
      break;
  }
}

void CopyCndCDefaults(CndCRecord& dst, const CndCRecord& src) {
  dst.BendPosType = src.BendPosType;
  dst.AxialMode = src.AxialMode;
  dst.FullCompressionBars = src.FullCompressionBars;
  dst.RatioMode = src.RatioMode;
  dst.ShearMethod = src.ShearMethod;
  std::memcpy(dst.swShearPos, src.swShearPos, sizeof dst.swShearPos);
  dst.IncreaseMethod = src.IncreaseMethod;
  dst.BendHaunch = src.BendHaunch;
  dst.ShearHaunch = src.ShearHaunch;
  dst.BendDepth2 = src.BendDepth2;
  dst.ShearDepth2 = src.ShearDepth2;
  std::memcpy(dst.swFukuTekkin, src.swFukuTekkin, sizeof dst.swFukuTekkin);
}

void InitStirrupCond(StirrupCondRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  rec.StirrupPitch[0] = 125.0;
  rec.StirrupPitch[1] = 150.0;
  rec.StirrupPitch[2] = 250.0;
  rec.StirrupPitch[3] = 300.0;
}

void InitOptD(OptDRecord& rec, int part) {
  const OptDRecord& d = kOptDefaults[StandardRow()];
  if (part == 2) std::memset(&rec, 0, sizeof rec);
  if (part == 0 || part == 2) CopyOptDDefaults(rec, d, 0);
  if (part == 1 || part == 2) CopyOptDDefaults(rec, d, 1);
  // Reset by every call, whichever page it names.
  rec.InnerWidthRule = d.InnerWidthRule;
  rec.SeatTipLoad = d.SeatTipLoad;
  rec.BendAllCases = d.BendAllCases;
  rec.ShearAllCases = d.ShearAllCases;
  rec.UpliftArbDead = d.UpliftArbDead;
}

void CopyOptDDefaults(OptDRecord& dst, const OptDRecord& src, int page) {
  if (page == 0) {
    dst.WheelLevel = src.WheelLevel;
    dst.TLoadKind = src.TLoadKind;
    dst.FrontWheel = src.FrontWheel;
    dst.AxleDist = src.AxleDist;
    dst.RearWheelPos = src.RearWheelPos;
    dst.RearReduction = src.RearReduction;
    dst.InnerWidthRule = src.InnerWidthRule;
    dst.SlabReactionPct = src.SlabReactionPct;
    dst.UniformCoverDepth = src.UniformCoverDepth;
    dst.NoImpactCoverDepth = src.NoImpactCoverDepth;
    dst.SeatTipLoad = src.SeatTipLoad;
  } else if (page == 1) {
    dst.SlabSelfWeight = src.SlabSelfWeight;
    dst.OffAxisWeight = src.OffAxisWeight;
    dst.VertEarthWidth = src.VertEarthWidth;
    dst.BuoyancyWidth = src.BuoyancyWidth;
    dst.DiagonalHeight = src.DiagonalHeight;
    dst.OffAxisAsNodal = src.OffAxisAsNodal;
    dst.CornerRatioMode = src.CornerRatioMode;
    dst.CornerRatio = src.CornerRatio;
    dst.WriteLinkage = src.WriteLinkage;
    dst.AnchorMethod = src.AnchorMethod;
    dst.SlabReactionWidth = src.SlabReactionWidth;
    dst.BendAllCases = src.BendAllCases;
    dst.ShearAllCases = src.ShearAllCases;
    dst.UpliftArbDead = src.UpliftArbDead;
  }
}

void InitAnchorCond(AnchorCondRecord& rec) {
  for (int& a : rec.AnchorOn) a = 1;
}

void InitWheelLoadTable(WheelLoadTableRecord& rec) {
  std::memset(&rec, 0, sizeof rec);
  // Divided rather than multiplied by 0.1, so 24 becomes exactly the double nearest 2.4.
  const double d = DesignCond.UnitSystem == UnitsConventional ? 10.0 : 1.0;
  for (int k = 0; k < kTLoadKinds; ++k) {
    rec.RearP[k] = kRearP[k] / d;
    rec.FrontP[k] = kFrontP[k] / d;
    rec.UniformP[k] = kUniformP[k] / d;
  }
}

}  // namespace vek
