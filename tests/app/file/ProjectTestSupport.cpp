/*
 * Lists each stored record as a name, address and size, and uses that list to copy the records'
 * bytes or fill them with seeded random bytes. After the random fill, ScribbleRecords overwrites
 * counts, codes, factors, covers and the last stored byte of each text field, so the scrambled
 * records still form a project that can be saved. Before each test the fixture resets the records
 * and creates a temporary folder; afterwards it removes the folder and resets again. Bytes appends
 * little-endian ints, doubles and fixed-width text to build files by hand, and FirstDifference
 * compares two files byte by byte.
 */
#include "ProjectTestSupport.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <random>
#include <unistd.h>

#include "model/ApproachSlab.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/RecordSheet.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "platform/core/Files.h"

namespace vek::test {

// The argument is both stringized for the name and used for address and sizeof, so an array record
// yields the size of the whole array.
#define VEK_RECORD(x) RecordImage{#x, &(x), sizeof(x)}

// The output settings are not a global, so they are passed in and listed last.
std::vector<RecordImage> ProjectRecords(OutputSettingsRecord& output) {
  return {VEK_RECORD(DesignCond),     VEK_RECORD(DimBox),          VEK_RECORD(FrameEdit),
          VEK_RECORD(SupportSpring),  VEK_RECORD(DirectFound),     VEK_RECORD(EarthPressure),
          VEK_RECORD(SiloPressure),   VEK_RECORD(AllowStress),     VEK_RECORD(MatUnitWeight),
          VEK_RECORD(cndC),           VEK_RECORD(StirrupCond),     VEK_RECORD(optD),
          VEK_RECORD(AnchorCond),     VEK_RECORD(WheelLoadTable),  VEK_RECORD(RebarArrange),
          VEK_RECORD(CheckCornerOut), VEK_RECORD(CheckCornerIn),   VEK_RECORD(CheckSpanOut),
          VEK_RECORD(CheckSpanIn),    VEK_RECORD(CheckExtra),      VEK_RECORD(CheckBarSetA),
          VEK_RECORD(CheckBarSetB),   VEK_RECORD(LoadCase),        VEK_RECORD(WaterLevel),
          VEK_RECORD(LiveLoad),       VEK_RECORD(LiveLoadGen),     VEK_RECORD(ArbDeadLoad),
          VEK_RECORD(TempLoad),       VEK_RECORD(ApproachSlab),    VEK_RECORD(WingCond),
          VEK_RECORD(DimWing),        VEK_RECORD(WingSection),     VEK_RECORD(WingWind),
          VEK_RECORD(WingRebar),      VEK_RECORD(WingSlope),       VEK_RECORD(WingAllow),
          VEK_RECORD(WingLiveLoad),   VEK_RECORD(WingRebarUsed),   VEK_RECORD(WingRebarUsedAdd),
          VEK_RECORD(WingCornerRebarUsed), VEK_RECORD(LongData),   VEK_RECORD(RecordSheetGeneral),
          VEK_RECORD(RecordSheetCond), VEK_RECORD(RecordSheetWallDim),
          VEK_RECORD(RecordSheetStress), VEK_RECORD(ResultFlags),  VEK_RECORD(ImportForce),
          VEK_RECORD(ImportFrame),    VEK_RECORD(SkewLoad),        VEK_RECORD(output)};
}

#undef VEK_RECORD

// Images come in ProjectRecords order, so two snapshots compare index by index.
std::vector<std::string> SnapshotRecords(OutputSettingsRecord& output) {
  std::vector<std::string> images;
  for (const RecordImage& r : ProjectRecords(output))
    images.emplace_back(static_cast<const char*>(r.Data), r.Size);
  return images;
}

void ScribbleRecords(OutputSettingsRecord& output, unsigned seed) {
  // A fixed seed gives the same bytes on every run, so a failing seed can be repeated.
  std::mt19937 rng(seed);
  for (const RecordImage& r : ProjectRecords(output)) {
    auto* p = static_cast<unsigned char*>(r.Data);
    for (std::size_t i = 0; i < r.Size; ++i) p[i] = static_cast<unsigned char>(rng());
  }
  // A NUL in the last stored byte of every text field: the bytes before it stay random, and
  // the text cannot end inside a two-byte character.
  DesignCond.Title[kTitleSize - 2] = 0;
  // Fixed in-bound values replace the random ones in the counts and codes the reader checks.
  DesignCond.CellCount = 3;
  DesignCond.BodyStandard = 4;
  DesignCond.WingStandard = 2;
  DesignCond.SupportType = 2;
  DesignCond.UnitSystem = 1;
  DesignCond.LongFoundation = 2;
  SupportSpring.PileCount = 14;
  optD.TLoadKind = 6;
  LoadCase.CaseCount = 25;
  for (int c = 0; c < kLoadCaseMax; ++c) {
    // Case 0 gets 1.0 and case 24 gets 1.24, replacing random bits that could form any double.
    LoadCase.Factor[c] = 1.0 + 0.01 * c;
    LoadCase.CaseName[c][kTitleSize - 2] = 0;
  }
  for (int w = 0; w < kInnerWaterCases; ++w) WaterLevel.InnerName[w][kTitleSize - 2] = 0;
  for (LiveLoadRecord& ll : LiveLoad) {
    ll.WheelCount = 10;
    ll.Name[kTitleSize - 2] = 0;
  }
  for (ArbDeadLoadRecord& arb : ArbDeadLoad) {
    arb.Count = 10;
    arb.Name[kTitleSize - 2] = 0;
    for (int j = 0; j < kArbDeadLoadMax; ++j) {
      // j from 0 to 5 gives 0 to 5, then j 6 gives 20 and j 7 gives 21; Direction cycles through 0
      // to 5.
      arb.Member[j] = j < 6 ? j : 20 + j - 6;
      arb.Direction[j] = j % 6;
    }
  }
  for (WingCondRecord& wc : WingCond) {
    wc.ArbPosCount = 3;
    wc.Title[kTitleSize - 2] = 0;
  }
  LongData.BlockCount = 1;
  LongData.CoverPointCount = 10;
  LongData.PileCount = 20;
  LongData.ArbLoadCount = 10;
  for (int& count : LongData.BarCount[0]) count = kLongBarCountMax;
  WingLiveLoad.VehicleCount = kWingVehicleCountMax;
  LongData.Foundation = DesignCond.LongFoundation;  // the reader keeps the two equal
  output.PrintKind = 8;
  // Each two-row cover array is filled as one flat run of doubles.
  double* covers[] = {&RebarArrange.CoverEnd[0][0], &RebarArrange.CoverSpan[0][0],
                      &RebarArrange.Cover2End[0][0], &RebarArrange.Cover2Span[0][0]};
  const int coverCounts[] = {2 * kEndSections, 2 * kSpanSections, 2 * kEndSections,
                             2 * kSpanSections};
  for (int k = 0; k < 4; ++k) {
    // For example, Cover2End (k 2) at flat index 3 gets 30 + 2 + 1.5 = 33.5.
    for (int i = 0; i < coverCounts[k]; ++i) covers[k][i] = 30.0 + k + 0.5 * i;
  }
  RebarArrange.CoverHaunch = 45.0;
  for (char* t : {RecordSheetGeneral.WorkName, RecordSheetGeneral.FacilityName,
                  RecordSheetGeneral.RouteName, RecordSheetGeneral.Location,
                  RecordSheetGeneral.DistanceMark, RecordSheetGeneral.OfficeName,
                  RecordSheetGeneral.ContractorName, RecordSheetGeneral.EngineerName,
                  RecordSheetGeneral.DesignDate})
    t[kTitleSize - 2] = 0;
  for (char* t : {RecordSheetCond.UseText, RecordSheetCond.StdDesignNo, RecordSheetCond.PileType,
                  RecordSheetCond.SoilType, RecordSheetCond.NValue})
    t[kShortTextSize - 2] = 0;
  for (int r = 0; r < kRecordSheetStressRows; ++r) {
    RecordSheetStress.ReportPage[r][kShortTextSize - 2] = 0;
    RecordSheetStress.DrawingNo[r][kShortTextSize - 2] = 0;
  }
}

std::size_t FirstDifference(const std::string& firstPath, const std::string& secondPath) {
  std::string a, b;
  // An unreadable file reports 0, the same as a difference at the first byte.
  if (!ReadFile(firstPath, a) || !ReadFile(secondPath, b)) return 0;
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  // "abc" against "abcd" gives 3, the shorter length; equal contents give npos.
  return at == a.size() && at == b.size() ? std::string::npos : at;
}

void ProjectFileFixture::SetUp() {
  ResetProjectRecords(settings_, output_);
  // mkdtemp replaces the Xs in place, so pattern then holds the created path; the assertion stops
  // SetUp if creation fails.
  char pattern[] = "/tmp/vek_projfile_XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  folder_ = pattern;
}

void ProjectFileFixture::TearDown() {
  RemoveFolder(folder_);
  // Default settings are used here, so the next test starts from a plain reset whatever this test
  // did to settings_.
  ResetProjectRecords(ResetSettings{}, output_);
}

std::string ProjectFileFixture::Path(const std::string& name) const {
  return JoinPath(folder_, name);
}

Bytes& Bytes::I(int v) {
  const auto u = static_cast<std::uint32_t>(v);
  // The low byte comes first: 1 is written as 01 00 00 00, and -1 as FF FF FF FF through the
  // unsigned cast.
  for (int i = 0; i < 4; ++i) s_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  return *this;
}

Bytes& Bytes::D(double v) {
  // The IEEE bit pattern is kept unchanged and written low byte first.
  const auto u = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) s_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  return *this;
}

Bytes& Bytes::Is(int n, int v) {
  for (int i = 0; i < n; ++i) I(v);
  return *this;
}

Bytes& Bytes::Ds(int n, double v) {
  for (int i = 0; i < n; ++i) D(v);
  return *this;
}

Bytes& Bytes::T(const std::string& text, int n) {
  // The text is cut to n bytes and then padded with NUL bytes, so T("ab", 4) appends a, b, 0, 0.
  // Lengths count bytes, so a multibyte character can be split.
  std::string field = text.substr(0, static_cast<std::size_t>(n));
  field.resize(static_cast<std::size_t>(n), '\0');
  s_ += field;
  return *this;
}

}  // namespace vek::test
