/*
 * Shared helpers for the figure tests: they set up and calculate a small test box, make scratch
 * folders, read a written drawing's entities and texts, and audit drawings with Python's ezdxf.
 * CalculateTestBox calls EnterTestBox, which resets all input before setting the box, so any
 * earlier records are lost. Shell commands run through RunCommand, which merges stderr into the
 * captured output.
 */
#include "report/figures/FigureTestSupport.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "calc/CalcDriver.h"
#include "calc/box/CalcPreparation.h"
#include "draw/DxfTestSupport.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/RebarArrange.h"
#include "model/ResetInput.h"
#include "model/SupportRecords.h"
#include "platform/core/Files.h"

namespace vek::test {

namespace {

// Returns -1 when the pipe cannot be opened; otherwise it returns pclose's wait status, which is
// zero only when the command exits with 0.
int RunCommand(const std::string& command, std::string& output) {
  output.clear();
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  return ::pclose(pipe);
}

// For each file the script gathers audit errors and fixes, undecodable text, and coordinates that
// are not finite or reach 100000. It stops with exit 1 at the first file with problems, printing
// up to five of them.
const char* const kAuditScript =
    "import sys, math, ezdxf\n"
    "for path in sys.argv[1:]:\n"
    "    doc = ezdxf.readfile(path)\n"
    "    a = doc.audit()\n"
    "    bad = [str(e.message) for e in a.errors] + [str(e.message) for e in a.fixes]\n"
    "    for e in doc.modelspace():\n"
    "        if e.dxftype() == 'TEXT':\n"
    "            if '\\ufffd' in e.dxf.text: bad.append('undecoded text')\n"
    "            pts = [e.dxf.insert]\n"
    "        elif e.dxftype() == 'LINE': pts = [e.dxf.start, e.dxf.end]\n"
    "        elif e.dxftype() in ('CIRCLE', 'ARC'): pts = [e.dxf.center]\n"
    "        elif e.dxftype() == 'POLYLINE': pts = [v.dxf.location for v in e.vertices]\n"
    "        else: pts = []\n"
    "        for p in pts:\n"
    "            if not all(math.isfinite(c) and abs(c) < 100000 for c in p): bad.append('coordinate ' + str(p))\n"
    "    if bad:\n"
    "        print(path, bad[:5])\n"
    "        sys.exit(1)\n"
    "print('ok')\n";

}  // namespace

void EnterTestBox(int cells) {
  ResetAllInput(2);
  ClearCalcData(0);
  DesignCond.CellCount = cells;
  DesignCond.SupportType = 0;
  // One cell zeroes Dim 4, 5, 8 and 9; two cells set Dim 4 to 3.5 and Dim 8 to 0.35 and keep Dim 5
  // and 9 at zero.
  const double dims[kDimCount] = {0.45, 3.2, 0.5, 4.5, cells >= 2 ? 3.5 : 0.0, cells == 3 ? 3.0 : 0.0,
                                  0.45, 0.5, cells >= 2 ? 0.35 : 0.0, cells == 3 ? 0.3 : 0.0,
                                  0.2, 0.2, 0.2, 0.2, 0.15, 0.15, 0.15, 0.15};
  std::memcpy(DimBox.Dim, dims, sizeof dims);
  // Called after the copy so that it works from the new dimensions and cell count.
  UpdateAxisSpans(DimBox, cells);
  for (auto& face : RebarArrange.CoverEnd) face[15] = face[10];
  for (auto& face : RebarArrange.CoverSpan) face[5] = face[8] = face[1];
  EarthPressure.PavementThick = 0.05;
  EarthPressure.FillThick = 1.45;
  EarthPressure.CoverDepth = 1.5;
  EarthPressure.VertCoef = 1.0;
  for (double& k : EarthPressure.Ko) k = 0.5;
  LoadCase.CaseCount = 1;
  LoadCase.Factor[0] = 1.0;
}

// On failure it records a non-fatal test failure with the calculation message and returns false.
bool CalculateTestBox(int cells) {
  EnterTestBox(cells);
  const int r = RunBoxCalculation(CalcFullAutoRebar);
  EXPECT_EQ(r, CalcOk) << CalcFailureMessage();
  return r == CalcOk;
}

std::string ScratchFolder(const std::string& name) {
  // The process id and a per-process counter keep the names distinct; e.g. the second call in
  // process 1234 with "labelcheck" gives vek_figures_1234_2_labelcheck. The folder is emptied
  // before use.
  static int counter = 0;
  const std::string folder = JoinPath(testing::TempDir(), "vek_figures_" + std::to_string(::getpid()) + "_" +
                                                              std::to_string(++counter) + "_" + name);
  std::string output;
  RunCommand("rm -rf '" + folder + "' && mkdir -p '" + folder + "'", output);
  return folder;
}

bool FigureExists(const std::string& path) {
  std::string bytes;
  return ReadFile(path, bytes);
}

std::vector<std::string> FigureEntities(const std::string& path) {
  std::string bytes;
  if (!ReadFile(path, bytes)) return {};
  return Entities(bytes);
}

std::map<std::string, int> EntityCounts(const std::vector<std::string>& entities) {
  std::map<std::string, int> counts;
  // The key is the first word of each entity; an entity without a space counts under its whole
  // string.
  for (const std::string& e : entities) ++counts[e.substr(0, e.find(' '))];
  return counts;
}

std::vector<std::string> FigureTexts(const std::vector<std::string>& entities) {
  std::vector<std::string> texts;
  for (const std::string& e : entities) {
    if (e.rfind("TEXT ", 0) != 0) continue;
    // "TEXT x,y a<angle> <text>"
    std::size_t p = e.find(' ', 5);
    p = e.find(' ', p + 1);
    texts.push_back(p == std::string::npos ? std::string() : e.substr(p + 1));
  }
  return texts;
}

std::string AuditFigures(const std::vector<std::string>& paths, bool& skipped) {
  skipped = false;
  std::string output;
  // Whether python3-ezdxf is there is asked once per test program: each question starts
  // Python and imports ezdxf, which costs as much as an audit.
  static const bool available = RunCommand("/usr/bin/python3 -c \"import ezdxf\"", output) == 0;
  if (!available) {
    skipped = true;
    return std::string();
  }
  // The process id in the script name keeps parallel test programs from sharing one file.
  const std::string script = JoinPath(testing::TempDir(), "vek_figure_audit_" + std::to_string(::getpid()) + ".py");
  WriteFile(script, kAuditScript);
  std::string command = "/usr/bin/python3 '" + script + "'";
  for (const std::string& p : paths) command += " '" + p + "'";
  const int status = RunCommand(command, output);
  RemoveFile(script);
  // Returns an empty string when every file passes; otherwise it returns the script's output,
  // which names the failing file.
  return status == 0 ? std::string() : output;
}

}  // namespace vek::test
