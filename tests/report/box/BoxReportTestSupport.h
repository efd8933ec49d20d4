// Boxes for the chapter tests of the box report and helpers that read the written markup.
//
// CalculatedBox sets a one-, two- or three-cell box with loads on the given support in the
// given unit system and runs the box calculation, so that the chapters read real result and
// load arrays.  The markup helpers decode CP932 to UTF-8 so that the tests compare texts as
// written in the source.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "calc/CalcDriver.h"
#include "calc/box/CalcPreparation.h"
#include "model/ApproachSlab.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "model/SupportRecords.h"
#include "platform/core/Encoding.h"
#include "platform/core/MarkupEscape.h"
#include "calc/ApproachSlabSetup.h"
#include "report/ReportDispatch.h"
#include "../ReportTestSupport.h"

namespace vek::test {

struct BoxCase {
  int cells;
  int support;  // 0 direct foundation, 1 ground springs, 2 piles
  int units;    // 0 SI, 1 conventional
};

inline std::string CaseName(const BoxCase& c) {
  return std::to_string(c.cells) + " cells, support " + std::to_string(c.support) + ", units " +
         std::to_string(c.units);
}

// Resets every input record and calculation result of the box.
inline void ResetBox(int units) {
  ResetAllInput(units == 1 ? 1 : 0);
  ClearCalcData(0);
  ReportState = ReportStateRecord{};
}

// A box with the dimensions and loads of a realistic culvert; unit loads by unit system
// (conventional values are the SI ones divided by ten, near enough for a sound box).
inline void SetLoadedBox(const BoxCase& c) {
  ResetBox(c.units);
  const double k = c.units == 1 ? 0.1 : 1.0;
  DesignCond.CellCount = c.cells;
  DesignCond.SupportType = c.support;
  const double dims[kDimCount] = {0.45, 3.2, 0.5, 4.5, c.cells >= 2 ? 3.5 : 0.0, c.cells == 3 ? 3.0 : 0.0,
                                  0.45, 0.5, c.cells >= 2 ? 0.35 : 0.0, c.cells == 3 ? 0.3 : 0.0,
                                  0.2,  0.2, 0.2, 0.2, 0.15, 0.15, 0.15, 0.15};
  std::memcpy(DimBox.Dim, dims, sizeof dims);
  UpdateAxisSpans(DimBox, c.cells);
  for (auto& face : RebarArrange.CoverEnd) face[15] = face[10];
  for (auto& face : RebarArrange.CoverSpan) face[5] = face[8] = face[1];
  EarthPressure.PavementThick = 0.05;
  EarthPressure.FillThick = 1.45;
  EarthPressure.CoverDepth = 1.5;
  EarthPressure.VertCoef = 1.0;
  for (double& ko : EarthPressure.Ko) ko = 0.5;
  WaterLevel.WaterOutHeight = 2.0;
  WaterLevel.InnerWater[0][0] = 1.2;
  LiveLoad[0].SurchargeV = LiveLoad[0].SurchargeH = 10.0 * k;
  LiveLoad[0].WheelCount = 1;
  LiveLoad[0].WheelX[0] = 1.5;
  LiveLoad[0].WheelP[0] = 72.7 * k;
  ArbDeadLoad[0].Count = 1;
  ArbDeadLoad[0].Member[0] = 0;
  ArbDeadLoad[0].Direction[0] = 0;
  ArbDeadLoad[0].La[0] = 1.0;
  ArbDeadLoad[0].Lb[0] = 1.5;
  ArbDeadLoad[0].Wa[0] = 5.0 * k;
  ArbDeadLoad[0].Wb[0] = 8.0 * k;
  for (double& kv : SupportSpring.GroundKv) kv = 3e4 * k;
  SupportSpring.PileCount = 4;
  const double x[4] = {0.5, 2.0, 3.5, 5.0};
  for (int i = 0; i < 4; ++i) {
    SupportSpring.PileX[i] = x[i];
    SupportSpring.PileKv[i] = 2e5 * k;
    SupportSpring.PileKh[i] = i == 0 ? 5e4 * k : 0.0;
  }
  LoadCase.CaseCount = 4;
  std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
  const int sel[4][3] = {{0, -1, -1}, {1, 6, -1}, {0, 2, -1}, {1, 13, 4}};
  for (int cs = 0; cs < 4; ++cs) {
    for (int u : sel[cs])
      if (u >= 0) LoadCase.UnitSel[cs][u] = 1;
    LoadCase.Factor[cs] = 1.0;
  }
}


inline bool RunBox() {
  const int r = RunBoxCalculation(CalcFullAutoRebar);
  EXPECT_EQ(r, CalcOk) << CalcFailureMessage();
  return r == CalcOk;
}

// The lines of one report file written by the box routines of codes.
inline std::vector<std::string> WriteCodes(std::initializer_list<int> codes, int arg1 = 0, int arg2 = 0) {
  InstallReportRoutines();
  ReportFile file;
  for (int code : codes) EXPECT_TRUE(WriteReportSection(file.writer, 0, code, arg1, arg2)) << code;
  std::vector<std::string> lines = file.Lines();
  // For looking at a chapter: VEK_REPORT_DUMP names a file that receives every written line.
  if (const char* dump = std::getenv("VEK_REPORT_DUMP")) {
    if (std::FILE* out = std::fopen(dump, "ab")) {
      for (const std::string& line : lines) std::fprintf(out, "%s\r\n", line.c_str());
      std::fclose(out);
    }
  }
  return lines;
}

// x printed with a printf format, as a hand-written expected cell text.
inline std::string Printed(const char* format, double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, x);
  return buf;
}

// How many lines contain text.
inline int CountLines(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

inline std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

inline bool Has(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

// The heading lines' texts (level 2 and level 1) in order.
inline std::vector<std::string> Headings(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    if (l.rfind("@Title;", 0) != 0) continue;
    const std::size_t p = l.find(";Text=");
    out.push_back(l.substr(p + 6, l.size() - p - 7));
  }
  return out;
}

// The cells of every chart row line between "@Chart_Begin" and "@Chart_End", per chart: the
// texts without their alignment suffix ("@l", "@c", "@r", "@e" and any span suffix).
using ChartRows = std::vector<std::vector<std::string>>;
inline std::vector<ChartRows> Charts(const std::vector<std::string>& lines) {
  std::vector<ChartRows> charts;
  bool in = false;
  for (const std::string& l : lines) {
    if (l.rfind("@Chart_Begin;", 0) == 0) {
      charts.emplace_back();
      in = true;
      continue;
    }
    if (l.rfind("@Chart_End;", 0) == 0) {
      in = false;
      continue;
    }
    if (!in || l.rfind("Column=", 0) == 0 || l.rfind("Top", 0) == 0) continue;
    std::vector<std::string> cells;
    // The ';' that ends a field: not the trail byte of a double-byte character, nor an
    // escaped ';' of a user's text ("@;").
    auto fieldEnd = [&l](std::size_t from) {
      for (std::size_t i = from; i < l.size(); ++i) {
        if ((IsLeadByte(static_cast<unsigned char>(l[i])) || IsMarkupEscapeAt(l, i)) && i + 1 < l.size()) {
          ++i;
          continue;
        }
        if (l[i] == ';') return i;
      }
      return std::string::npos;
    };
    std::size_t start = l.find(';');
    while (start != std::string::npos && start + 1 < l.size()) {
      const std::size_t end = fieldEnd(start + 1);
      std::string cell = l.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
      const std::size_t at = cell.rfind('@');
      if (at != std::string::npos && at + 1 < cell.size() &&
          cell.find_first_not_of("0123456789lcre/", at + 1) == std::string::npos)
        cell.erase(at);
      cells.push_back(cell);
      start = end;
    }
    charts.back().push_back(cells);
  }
  return charts;
}

// Every text a report line shows that must not appear in a sound report.
inline void ExpectNoBadNumbers(const std::vector<std::string>& lines, const std::string& where) {
  for (const std::string& l : lines) {
    for (const char* bad : {"nan", "inf", "NAN", "INF", "?;", "未対応"})
      EXPECT_EQ(l.find(bad), std::string::npos) << where << ": " << l;
  }
}

}  // namespace vek::test
