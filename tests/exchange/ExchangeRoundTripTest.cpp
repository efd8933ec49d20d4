// Export, then import into a new project: every value that both files carry comes back.  The
// two formats differ (the export writes comma-separated lines, the import one value per line,
// under other section names), so the test plays the sibling program: it turns the export file
// into an import file by the correspondence of the two formats, as that program does.
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ExchangeTestSupport.h"
#include "exchange/ExchangeFile.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/ModelQueries.h"
#include "model/LongData.h"
#include "model/MaterialRecords.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "model/SupportRecords.h"
#include "model/WingRecords.h"
#include "platform/core/Files.h"

namespace vek::test {
namespace {

// Values of every exchanged field with three decimals at most, distinct where they can be.
void FillSample() {
  DesignCond.WingStandard = StandardNexco;  // the embankment section is exported
  double* d = DimBox.Dim;
  const double dims[] = {0.4, 2.5, 0.45, 3.2, 0, 0, 0.35, 0.35, 0, 0, 0.15, 0.125, 0.2, 0.175};
  for (int k = 0; k < 14; ++k) d[k] = dims[k];
  UpdateAxisSpans(DimBox, 1);
  // Walking ExchangeEndOrder gives each end a distinct value, from 0.100 for i=0 to 0.170 for i=7,
  // so two ends that swap places show up as a mismatch.
  for (int i = 0; i < 8; ++i) DimBox.DimRigid[ExchangeEndOrder[i]] = (100 + 10 * i) / 1000.0;
  LongData.BlockLength[0] = 14.75;
  double* w = DimWing[0].Dim;
  const double wing[] = {3.1, 0.6, 1.4, 0.3, 0, 0, 2.25, 1.75, 0.4, 0.065, 0.055, 0.3, 0.12, 0.13,
                         0.14, 0.045};
  for (int k = 0; k < kWingDimCount; ++k) w[k] = wing[k];
  WingSlope[0].FillHeight = 1.5;
  WingSlope[0].SlopeRatio = 1.8;
  WingSlope[0].Distance = 0.75;
  // Stresses and unit weights within the ranges of their editors in the project's units
  // (conventional: kgf/cm², tf/m³), which the import holds them to.
  const bool conventional = GetUnitSystem() == UnitsConventional;
  // The conventional values are ten times the SI ones, for example Sck 240 against 24. Unit
  // weights are divided instead, so 19 becomes 1.9. Ec is chosen outright rather than scaled.
  const double s = conventional ? 10.0 : 1.0;
  AllowStressRecord& a = AllowStress;
  a.Sck = 24 * s; a.SigCa = 8 * s; a.SigCaHaunch = 8.5 * s; a.SigCaNoHaunch = 7.5 * s;
  a.TauA1 = 0.39 * s; a.TauA2 = 1.7 * s; a.Ec = conventional ? 2.5 : 25; a.N = 15;
  a.SigSa = 180 * s; a.SigSaLap = 160 * s;
  MatUnitWeight.Gamma[1] = 19 / s;
  MatUnitWeight.Gamma[3] = 24.5 / s;
  RebarArrangeRecord& r = RebarArrange;
  // Gives each bar size distinct values: anchors 200, 210, … and bend radii 50, 55, ….
  for (int k = 0; k < kBarSizeCount; ++k) {
    r.AnchorLen[k] = 200 + 10 * k;
    r.BendRadius[k] = 50 + 5 * k;
  }
  r.AutoSpec = 1; r.AutoPitch = 125; r.AutoDia = 19; r.InputMethod = 0;
  // Covers the same along each member, so the minima the export writes are the covers.
  const int groups[3][4] = {{0, 1, -1, -1}, {10, 11, -1, -1}, {6, 7, 8, 9}};
  const double covers[3][2][2] = {{{70, 100}, {60, 90}}, {{80, 110}, {65, 95}}, {{75, 105}, {55, 85}}};
  for (int p = 0; p < 3; ++p)
    for (int id : groups[p])
      if (id >= 0)
        for (int f = 0; f < 2; ++f) {
          // The first value of each face pair goes to CoverEnd and the second to Cover2End. For
          // the first group, face 0, that is 70 and 100.
          r.CoverEnd[f][id] = covers[p][f][0];
          r.Cover2End[f][id] = covers[p][f][1];
        }
  r.CoverHaunch = 45;
  CndCRecord& c = cndC;
  c.BendPosType = 2; c.AxialMode = 1; c.BendHaunch = 1; c.FullCompressionBars = 1;
  c.swFukuTekkin[0] = 1; c.BendDepth2 = 1; c.ShearDepth2 = 1; c.ShearMethod = 2;
  c.swShearPos[2] = 1; c.swShearPos[3] = 1;
  // The bend positions run 0.30 to 0.37 and the shear positions 0.50 to 0.57, each at a distinct
  // end.
  for (int i = 0; i < 8; ++i) {
    c.BendPos[ExchangeEndOrder[i]] = (300 + 10 * i) / 1000.0;
    c.ShearPos[ExchangeEndOrder[i]] = (500 + 10 * i) / 1000.0;
  }
  // swAxial alternates 0, 1, 0, 1. RatioM is 0.5, 0.625, 0.75, 0.875, which are exact binary
  // fractions, so EXPECT_EQ holds after the text round trip.
  for (int m = 0; m < 4; ++m) {
    c.swAxial[m] = m % 2;
    c.RatioM[m] = 0.5 + 0.125 * m;
  }
  StirrupCond.StirrupRange = 1;
  for (int k = 0; k < 4; ++k) StirrupCond.StirrupPitch[k] = 100 + 50 * k;
  EarthPressure.Ko[0] = 0.5;
  EarthPressure.Phi = 30;
  WingCondRecord& wc = WingCond[0];
  wc.Alpha1 = 1.2; wc.Alpha2 = 1.1; wc.OutputRoot = 1; wc.OutputHaunchEnd = 0; wc.CornerCheck = 1;
  wc.DirectWidth = 1; wc.Divisions = 25;
  for (int k = 0; k < 4; ++k) WingSection[0].EffWidth[k] = 1.0 + 0.25 * k;
  WingLiveLoad.Kind = 1; WingLiveLoad.VehicleCount = 2; WingLiveLoad.Angle = 45;
  WingLiveLoad.WheelLoad[0] = 100; WingLiveLoad.WheelLoad[1] = 60; WingLiveLoad.WheelGap = 1.75;
  // Outer bar diameters cycle through 16, 19, 22, with pitches rising from 125 and falling from
  // 250, so each end section differs.
  for (int i = 0; i < 8; ++i) {
    CheckSection& out = CheckCornerOut[ExchangeEndOrder[i]];
    CheckSection& in = CheckCornerIn[ExchangeEndOrder[i]];
    out.BarDia[0] = 16 + 3 * (i % 3); out.BarPitch[0] = 125 + i;
    out.BarDia2[1] = 13; out.BarPitch2[1] = 250 - i;
    in.BarDia[1] = 22; in.BarPitch[1] = 150 + i;
  }
  // The four wing sections get diameters 16, 19, 22, 25 and pitches 200–203 and 250–253.
  for (int k = 0; k < 4; ++k) {
    WingRebarUsed[0][k].BarDia1 = 16 + 3 * k; WingRebarUsed[0][k].BarPitch1 = 200 + k;
    WingRebarUsed[0][k].BarDia2 = 13; WingRebarUsed[0][k].BarPitch2 = 250 + k;
  }
  WingCornerRebarUsed[0].CornerBarDia[0] = 19; WingCornerRebarUsed[0].CornerBarPitch[0] = 150;
  WingCornerRebarUsed[0].CornerBarDia[1] = 22; WingCornerRebarUsed[0].CornerBarPitch[1] = 300;
}

using Values = std::vector<double>;

// The data lines of every export section, each line split at its commas.
std::map<std::string, std::vector<Values>> ReadExport(const std::string& path) {
  // Keyed by the text after ">" on a heading line. Data lines before any heading collect under the
  // empty key, and a repeated heading appends to the same list.
  std::map<std::string, std::vector<Values>> sections;
  std::string current;
  for (const std::string& line : FileLines(path)) {
    // Has to come before the ">" test. A ">>" line also starts with ">" and would otherwise become
    // a section name.
    if (line.rfind(">>", 0) == 0) continue;  // sub-headings of the bar section
    if (line.rfind(">", 0) == 0) { current = line.substr(1); continue; }
    // The closing marker and the version line carry no data.
    if (line == "<" || line.rfind("Ver", 0) == 0) continue;
    Values v;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) v.push_back(std::stod(field));
    sections[current].push_back(v);
  }
  return sections;
}

// Writes an import file from the export sections, one value per line.
class ImportWriter {
 public:
  // Adds no line feed, so the import section name must hold its own.
  void Name(const char* name) { text_ += name; }  // carries its line feed
  // Every import line ends with CR LF.
  void Line(const std::string& s) { text_ += s + "\r\n"; }
  void Value(double v) {
    std::ostringstream s;
    // Seventeen significant digits are enough to read a double back bit for bit; 0.1 prints as
    // 0.10000000000000001. This is why most values are compared with EXPECT_EQ.
    s.precision(17);
    s << v;
    Line(s.str());
  }
  // The cast truncates toward zero. It suits the values here, which are all whole numbers.
  void Int(double v) { Line(std::to_string(static_cast<int>(v))); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

std::string TranslateToImport(const std::map<std::string, std::vector<Values>>& ex) {
  // map::at throws std::out_of_range when the export lacks a section, so a missing section fails
  // the test instead of reading empty data.
  auto at = [&](const char* name) -> const std::vector<Values>& { return ex.at(name); };
  ImportWriter out;
  out.Line("Ver 1");
  const auto& box = at("ﾎﾞｯｸｽ形状");
  out.Name(ImportSectionNames[0]);
  for (double v : box[0]) out.Value(v);
  out.Name(ImportSectionNames[6]);
  for (double v : box[1]) out.Value(v);
  out.Name(ImportSectionNames[2]);
  out.Value(box[2][0]);
  // Wing section: the export's twelve values of one wing as the thirteen of each side.
  const Values& e = at("ｳｨﾝｸﾞ形状")[0];
  // Export values 0–6 keep their places. Zeros fill positions 7 and 9, e[7] moves to 8, e[8] is
  // not carried, and e[9..11] fill 10–12. Both sides receive the same thirteen values, so every
  // wing is later compared with wing 0.
  const double b[13] = {e[0], e[1], e[2], e[3], e[4], e[5], e[6], 0, e[7], 0, e[9], e[10], e[11]};
  out.Name(ImportSectionNames[1]);
  for (const char* side : {"短辺側", "長辺側"}) {
    out.Line(side);
    for (double v : b) out.Value(v);
  }
  out.Name(ImportSectionNames[3]);
  const Values& live = at("ｳｨﾝｸﾞ活荷重")[0];
  // The first two values are written as integers and the next four as plain values.
  out.Int(live[0]); out.Int(live[1]);
  for (int k = 2; k < 6; ++k) out.Value(live[k]);
  out.Name(ImportSectionNames[5]);
  for (double v : at("ｳｨﾝｸﾞ盛土形状")[0]) out.Value(v);
  out.Name(ImportSectionNames[8]);
  for (double v : at("単位体積重量")[0]) out.Value(v);
  // Allowables: twelve lines, Young's modulus in the sibling program's tenth, two spares.
  const Values& al = at("許容応力度")[0];
  out.Name(ImportSectionNames[7]);
  for (int k = 0; k < 6; ++k) out.Value(al[k]);
  out.Value(al[6] / 10.0);
  out.Value(al[7]);
  out.Value(999);
  out.Value(al[8]);
  out.Value(999);
  out.Value(al[9]);
  // Rebar data (new layout): the covers by group, face (the wing groups by side) and layer.
  const auto& rb = at("鉄筋緒元");
  out.Name(ImportSectionNames[9]);
  for (double v : rb[0]) out.Value(v);
  for (double v : rb[1]) out.Value(v);
  // The third line mixes kinds: integer, value, integer, integer.
  out.Int(rb[2][0]); out.Value(rb[2][1]); out.Int(rb[2][2]); out.Int(rb[2][3]);
  const Values& l1 = rb[3];
  const Values& l2 = rb[4];
  // The two layers are interleaved per group and face, l1[2p+f] then l2[2p+f]. For group 0 that
  // writes 70, 100, 60, 90, giving twelve lines over the three groups.
  for (int p = 0; p < 3; ++p)
    for (int f = 0; f < 2; ++f) {
      out.Value(l1[2 * p + f]);
      out.Value(l2[2 * p + f]);
    }
  // Zeros fill the slots the export does not carry.
  for (double v : {l1[6], 0.0, 0.0, 0.0}) out.Value(v);    // corner cover
  for (double v : {l1[7], 0.0, l1[8], 0.0}) out.Value(v);  // front covers, short and long side
  for (double v : {l1[9], 0.0, l1[10], 0.0}) out.Value(v); // back covers
  // Box conditions: the export's eight lines in the import's order of 38 lines.
  const auto& bc = at("ﾎﾞｯｸｽ応力度の照査方法");
  out.Name(ImportSectionNames[10]);
  out.Int(bc[0][0]);
  for (double v : bc[1]) out.Value(v);
  out.Int(bc[0][1]);
  for (double v : bc[2]) out.Int(v);
  out.Int(bc[0][2]); out.Int(bc[0][3]); out.Int(bc[0][4]);
  for (double v : bc[3]) out.Value(v);
  out.Int(bc[0][5]);
  out.Int(bc[4][0]); out.Int(bc[4][1]); out.Int(bc[4][2]); out.Int(0); out.Int(bc[4][3]);
  for (double v : bc[5]) out.Value(v);
  out.Value(bc[7][0]);
  out.Value(bc[7][1]);
  // The stirrup values share one comma-joined line. Only the first is cast to an integer; the rest
  // use the default stream precision, which prints pitches such as 250 exactly.
  std::ostringstream stirrup;
  stirrup << static_cast<int>(bc[6][0]) << ',' << bc[6][1] << ',' << bc[6][2] << ',' << bc[6][3]
          << ',' << bc[6][4];
  out.Line(stirrup.str());
  // Wing conditions: sixteen lines; the last (K, γ, φ) is not in the export.
  const auto& wcv = at("ｳｨﾝｸﾞ応力度の照査方法");
  out.Name(ImportSectionNames[11]);
  out.Value(wcv[0][0]); out.Value(wcv[0][1]);
  for (int k = 2; k < 6; ++k) out.Int(wcv[0][k]);
  // The export carries one set of these values, and it is written once for each side.
  for (int side = 0; side < 2; ++side)
    for (double v : wcv[1]) out.Value(v);
  out.Int(wcv[0][6]);
  out.Line(GetUnitSystem() == UnitsConventional ? "0.5,1.85,32.5" : "0.5,18.5,32.5");
  // Bars: each export line holds two triples of one layer; the import reads four triples.
  const auto& bars = at("配筋");
  out.Name(ImportSectionNames[12]);
  for (int set = 0; set < 2; ++set) {
    out.Line(set == 0 ? "外側引張" : "内側引張");
    for (int rec = 0; rec < 8; ++rec)
      for (int layer = 0; layer < 2; ++layer)
        for (double v : bars[set * 16 + rec * 2 + layer]) out.Int(v);
  }
  out.Name(ImportSectionNames[13]);
  const int wingFirst = 3 * 16 + 0;  // after the two corner blocks and the diagonals (8 lines)
  for (int face = 0; face < 2; ++face) {
    out.Line(face == 0 ? "背面側" : "前面側");
    for (const char* side : {"短辺側", "長辺側"})
      for (int k = 0; k < 4; ++k) {
        out.Line(side);
        for (double v : bars[wingFirst - 8 + 2 * k + face]) out.Int(v);
        // Three zeros pad each wing entry after the export's values.
        for (int j = 0; j < 3; ++j) out.Int(0);
      }
  }
  // The last export line holds the corner bars. It is written unchanged for both corner sides as
  // one comma-joined line of four integers.
  const Values& corner = bars.back();
  for (const char* side : {"隅角部短辺側", "隅角部長辺側"}) {
    out.Line(side);
    out.Line(std::to_string(int(corner[0])) + "," + std::to_string(int(corner[1])) + "," +
             std::to_string(int(corner[2])) + "," + std::to_string(int(corner[3])));
  }
  return out.Text();
}

// The integer parameter selects the unit system passed to ResetAllInput.
class ExchangeRoundTripTest : public ExchangeTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExchangeRoundTripTest, ExportThenImportIntoANewProjectGivesBackEveryExchangedValue) {
  ResetAllInput(GetParam());  // 0: SI only, 1: conventional only
  ASSERT_EQ(DesignCond.UnitSystem, GetParam());
  FillSample();
  // Every record is copied before the export, because the second ResetAllInput overwrites the
  // globals these copies are compared with.
  const DimBoxRecord box = DimBox;
  const DimWingRecord wing = DimWing[0];
  const LongDataRecord longData = LongData;
  const WingSlopeRecord slope = WingSlope[0];
  const AllowStressRecord allow = AllowStress;
  const MatUnitWeightRecord weight = MatUnitWeight;
  const RebarArrangeRecord rebar = RebarArrange;
  const CndCRecord cnd = cndC;
  const StirrupCondRecord stirrup = StirrupCond;
  const EarthPressureRecord earth = EarthPressure;
  const WingCondRecord wingCond = WingCond[0];
  const WingSectionRecord wingSection = WingSection[0];
  const WingLiveLoadRecord live = WingLiveLoad;
  std::vector<CheckSection> out(CheckCornerOut, CheckCornerOut + kEndSections);
  std::vector<CheckSection> in(CheckCornerIn, CheckCornerIn + kEndSections);
  WingRebarSection used[kWingSectionMax];
  std::copy(WingRebarUsed[0], WingRebarUsed[0] + kWingSectionMax, used);
  const WingCornerRebar corner = WingCornerRebarUsed[0];

  int exportItems[kExportItemCount];
  std::fill(std::begin(exportItems), std::end(exportItems), 1);
  CExchangeFile exporter(0, exportItems);
  const std::string exportPath = Path("box.d2p");
  // ExportFile and ImportFile return 1 on success, and the error message is shown when they do
  // not.
  ASSERT_EQ(exporter.ExportFile(exportPath), 1) << exporter.ErrorMessage();
  const std::string importPath = Path("box.p2d");
  ASSERT_TRUE(WriteFile(importPath, TranslateToImport(ReadExport(exportPath))));

  ResetAllInput(GetParam());
  DesignCond.WingStandard = StandardNexco;
  int importItems[kImportItemCount];
  std::fill(std::begin(importItems), std::end(importItems), 1);
  CExchangeFile importer(0, importItems);
  ASSERT_EQ(importer.ImportFile(importPath), 1) << importer.ErrorMessage();

  // Leaves out indexes 4, 5, 8 and 9, which the sample left at zero.
  for (int k : {0, 1, 2, 3, 6, 7, 10, 11, 12, 13}) EXPECT_EQ(DimBox.Dim[k], box.Dim[k]) << k;
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[0], box.AxisSpan[0]);
  EXPECT_DOUBLE_EQ(DimBox.AxisSpan[3], box.AxisSpan[3]);
  for (int id : ExchangeEndOrder) EXPECT_EQ(DimBox.DimRigid[id], box.DimRigid[id]) << id;
  EXPECT_EQ(LongData.BlockLength[0], longData.BlockLength[0]);
  for (int w = 0; w < kWingCount; ++w) {
    for (int k : {0, 1, 2, 3, 6, 7, 8, 11, 12, 13, 14})
      EXPECT_EQ(DimWing[w].Dim[k], wing.Dim[k]) << w << " " << k;
    // These three are compared within a tolerance rather than exactly, unlike their neighbours.
    EXPECT_NEAR(DimWing[w].Dim[WingCoverBack], wing.Dim[WingCoverBack], 1e-12) << w;
    EXPECT_NEAR(DimWing[w].Dim[WingCoverFront], wing.Dim[WingCoverFront], 1e-12) << w;
    EXPECT_NEAR(DimWing[w].Dim[WingHaunchCover], wing.Dim[WingHaunchCover], 1e-12) << w;
    // Derived from the box, not read from the file: 0.4 + 2.5 + 0.45 = 3.35. The rounding of the
    // sum is why EXPECT_DOUBLE_EQ is used.
    EXPECT_DOUBLE_EQ(DimWing[w].Dim[WingHb], box.Dim[0] + box.Dim[1] + box.Dim[2]);
    // Even-numbered wings take box dimension 6 and odd-numbered wings take dimension 7.
    EXPECT_EQ(DimWing[w].Dim[WingTb], box.Dim[w % 2 == 0 ? 6 : 7]);
    const WingCondRecord& wc = WingCond[w];
    EXPECT_EQ(wc.Alpha1, wingCond.Alpha1);
    EXPECT_EQ(wc.Alpha2, wingCond.Alpha2);
    EXPECT_EQ(wc.OutputRoot, wingCond.OutputRoot);
    EXPECT_EQ(wc.OutputHaunchEnd, wingCond.OutputHaunchEnd);
    EXPECT_EQ(wc.CornerCheck, wingCond.CornerCheck);
    EXPECT_EQ(wc.DirectWidth, wingCond.DirectWidth);
    EXPECT_EQ(wc.Divisions, wingCond.Divisions);
    EXPECT_EQ(wc.SoilGamma, GetUnitSystem() == UnitsConventional ? 1.85 : 18.5);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(WingSection[w].EffWidth[k], wingSection.EffWidth[k]) << w << " " << k;
      EXPECT_EQ(WingRebarUsed[w][k].BarDia1, used[k].BarDia1);
      EXPECT_EQ(WingRebarUsed[w][k].BarPitch1, used[k].BarPitch1);
      EXPECT_EQ(WingRebarUsed[w][k].BarDia2, used[k].BarDia2);
      EXPECT_EQ(WingRebarUsed[w][k].BarPitch2, used[k].BarPitch2);
    }
    for (int c = 0; c < 2; ++c) {
      EXPECT_EQ(WingCornerRebarUsed[w].CornerBarDia[c], corner.CornerBarDia[c]);
      EXPECT_EQ(WingCornerRebarUsed[w].CornerBarPitch[c], corner.CornerBarPitch[c]);
    }
  }
  EXPECT_EQ(WingSlope[0].FillHeight, slope.FillHeight);
  EXPECT_EQ(WingSlope[0].SlopeRatio, slope.SlopeRatio);
  EXPECT_EQ(WingSlope[0].Distance, slope.Distance);
  const double allowIn[] = {allow.Sck, allow.SigCa, allow.SigCaHaunch, allow.SigCaNoHaunch,
                            allow.TauA1, allow.TauA2, allow.Ec, allow.N, allow.SigSa, allow.SigSaLap};
  const double allowOut[] = {AllowStress.Sck, AllowStress.SigCa, AllowStress.SigCaHaunch,
                             AllowStress.SigCaNoHaunch, AllowStress.TauA1, AllowStress.TauA2,
                             AllowStress.Ec, AllowStress.N, AllowStress.SigSa, AllowStress.SigSaLap};
  // The ten allowables in one order, compared loosely because Ec passes through a division by ten.
  for (int k = 0; k < 10; ++k) EXPECT_DOUBLE_EQ(allowOut[k], allowIn[k]) << k;
  EXPECT_EQ(MatUnitWeight.Gamma[1], weight.Gamma[1]);
  EXPECT_EQ(MatUnitWeight.Gamma[3], weight.Gamma[3]);
  for (int k = 0; k < kBarSizeCount; ++k) {
    EXPECT_EQ(RebarArrange.AnchorLen[k], rebar.AnchorLen[k]);
    EXPECT_EQ(RebarArrange.BendRadius[k], rebar.BendRadius[k]);
  }
  EXPECT_EQ(RebarArrange.AutoSpec, rebar.AutoSpec);
  EXPECT_EQ(RebarArrange.AutoPitch, rebar.AutoPitch);
  EXPECT_EQ(RebarArrange.AutoDia, rebar.AutoDia);
  EXPECT_EQ(RebarArrange.InputMethod, rebar.InputMethod);
  // Covers are compared only at the ends the exchange carries.
  for (int id : ExchangeEndOrder)
    for (int f = 0; f < 2; ++f) {
      EXPECT_EQ(RebarArrange.CoverEnd[f][id], rebar.CoverEnd[f][id]) << id;
      EXPECT_EQ(RebarArrange.Cover2End[f][id], rebar.Cover2End[f][id]) << id;
    }
  // The haunch cover is tied to the wing's cover in metres: 0.045 m corresponds to 45.
  EXPECT_EQ(RebarArrange.CoverHaunch, wing.Dim[WingHaunchCover] * 1000.0);
  EXPECT_EQ(cndC.BendPosType, cnd.BendPosType);
  EXPECT_EQ(cndC.AxialMode, cnd.AxialMode);
  EXPECT_EQ(cndC.BendHaunch, cnd.BendHaunch);
  EXPECT_EQ(cndC.FullCompressionBars, cnd.FullCompressionBars);
  EXPECT_EQ(cndC.swFukuTekkin[0], cnd.swFukuTekkin[0]);
  EXPECT_EQ(cndC.BendDepth2, cnd.BendDepth2);
  EXPECT_EQ(cndC.ShearDepth2, cnd.ShearDepth2);
  EXPECT_EQ(cndC.ShearMethod, cnd.ShearMethod);
  EXPECT_EQ(cndC.swShearPos[2], cnd.swShearPos[2]);
  EXPECT_EQ(cndC.swShearPos[3], cnd.swShearPos[3]);
  for (int m = 0; m < 4; ++m) {
    EXPECT_EQ(cndC.swAxial[m], cnd.swAxial[m]);
    EXPECT_EQ(cndC.RatioM[m], cnd.RatioM[m]);
  }
  for (int id : ExchangeEndOrder) {
    EXPECT_EQ(cndC.BendPos[id], cnd.BendPos[id]);
    EXPECT_EQ(cndC.ShearPos[id], cnd.ShearPos[id]);
  }
  EXPECT_EQ(StirrupCond.StirrupRange, stirrup.StirrupRange);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(StirrupCond.StirrupPitch[k], stirrup.StirrupPitch[k]);
  EXPECT_EQ(EarthPressure.Ko[0], earth.Ko[0]);
  EXPECT_EQ(EarthPressure.Phi, earth.Phi);
  EXPECT_EQ(WingLiveLoad.Kind, live.Kind);
  EXPECT_EQ(WingLiveLoad.VehicleCount, live.VehicleCount);
  EXPECT_EQ(WingLiveLoad.Angle, live.Angle);
  EXPECT_EQ(WingLiveLoad.WheelLoad[0], live.WheelLoad[0]);
  EXPECT_EQ(WingLiveLoad.WheelLoad[1], live.WheelLoad[1]);
  EXPECT_EQ(WingLiveLoad.WheelGap, live.WheelGap);
  for (int id : ExchangeEndOrder) {
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(CheckCornerOut[id].BarDia[s], out[id].BarDia[s]) << id;
      EXPECT_EQ(CheckCornerOut[id].BarPitch[s], out[id].BarPitch[s]) << id;
      EXPECT_EQ(CheckCornerOut[id].BarDia2[s], out[id].BarDia2[s]) << id;
      EXPECT_EQ(CheckCornerOut[id].BarPitch2[s], out[id].BarPitch2[s]) << id;
      EXPECT_EQ(CheckCornerIn[id].BarDia[s], in[id].BarDia[s]) << id;
      EXPECT_EQ(CheckCornerIn[id].BarPitch[s], in[id].BarPitch[s]) << id;
    }
  }
}

// Runs the round trip once in SI units (0) and once in conventional units (1).
INSTANTIATE_TEST_SUITE_P(BothUnitSystems, ExchangeRoundTripTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace vek::test
