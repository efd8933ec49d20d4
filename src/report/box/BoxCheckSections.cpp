// Installs the check chapters of the box report and holds the helpers they share.
#include "report/box/BoxCheckSections.h"

#include <algorithm>

#include "calc/box/FrameLoadCases.h"
#include "model/ModelQueries.h"
#include "model/ResultPredicates.h"
#include "model/SectionVocabulary.h"
#include "model/StringTable.h"
#include "report/box/BoxDetailSections.h"
#include "report/box/LabelTables.h"
#include "report/box/BoxRebarSections.h"

namespace vek {

void InstallBoxCheckSections() {
  struct Entry {
    int code;
    ReportSectionRoutine routine;
  };
  static const Entry kEntries[] = {
      {11, BoxSection11}, {12, BoxSection12}, {53, BoxSection53}, {59, BoxSection59},
      {30, BoxSection30}, {54, BoxSection54}, {55, BoxSection55}, {56, BoxSection56},
      {15, BoxSection15}, {16, BoxSection16}, {17, BoxSection17}, {18, BoxSection18},
      {19, BoxSection19}, {29, BoxSection29}, {70, BoxSection70}, {96, BoxSection96}, {97, BoxSection97},
      {82, BoxSection82}, {20, BoxSection20}, {21, BoxSection21}, {71, BoxSection71},
      {57, BoxSection57}, {58, BoxSection58},
      {22, BoxSection22}, {23, BoxSection23}, {90, BoxSection90}, {24, BoxSection24}, {25, BoxSection25},
      {91, BoxSection91}, {92, BoxSection92}, {34, BoxSection34},
  };
  for (const Entry& e : kEntries) SetReportSectionRoutine(0, e.code, e.routine);
}

const CheckSection& BendCheckRecord(int id, int side) {
  if (id >= 30 && id < 30 + kExtraPositions) return CheckExtra[id - 30];
  if (id >= 20 && id < 20 + kSpanSections) return side == 0 ? CheckSpanOut[id - 20] : CheckSpanIn[id - 20];
  if (id < 0 || id >= kEndSections) id = 0;
  return side == 0 ? CheckCornerOut[id] : CheckCornerIn[id];
}

std::string CaseCombinationText(int code) {
  if (code <= 0) return {};
  return CRleafFile::FmtInt("%d", code >= 100 ? code - 100 : code);
}

std::string CaseEarthText(int code) {
  if (code <= 0) return {};
  return code >= 100 ? "2" : "1";
}

std::string BendPositionLabel(int i) {
  if (GetBendCheckType() == 2) return FullWidthNumeralAt(i);
  const int cells = GetCellCount();
  if (cells == 2) return (i >= 0 && i < 25) ? PositionNames2Cell[i] : "";
  if (cells == 3) return (i >= 0 && i < 34) ? PositionNames3Cell[i] : "";
  return (i >= 0 && i < 16) ? PositionNames1Cell[i] : "";
}

namespace {

// The lines of the marked faces in the order of the bending table, each once (the sections
// either side of a middle wall share one label and their bars): member name and position
// label, and with faces the side in tension.  A face counts where marked(record) says so.
template <class Marked>
std::vector<std::string> MarkedPositionLines(bool faces, Marked marked) {
  std::vector<std::string> lines;
  const auto add = [&lines](const std::string& line) {
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
  };
  const int cells = GetCellCount();
  const bool diagonals = GetBendCheckType() == 1;
  const int groups = cells + 3 + (diagonals ? 1 : 0);
  for (int g = 0; g < groups; ++g) {
    const bool diagonal = diagonals && g == cells + 3;
    std::string member = GetMemberName(diagonal ? 7 : (cells == 2 && g == 4) ? 6 : g);
    member.erase(std::remove(member.begin(), member.end(), ' '), member.end());
    for (int i = BendMemberFirst(g); i <= BendMemberLast(g); ++i) {
      const int id = BendPosAt(i);
      const std::string position = member + "　" + BendPositionLabel(i);
      for (int side = 0; side < (id >= 30 ? 1 : 2); ++side) {
        if (!marked(BendCheckRecord(id, side))) continue;
        add(faces ? position + "　" + (side == 0 ? "外側" : "内側") : position);
      }
    }
  }
  return lines;
}

}  // namespace

std::vector<std::string> NoArrangementFaces() {
  return MarkedPositionLines(true, [](const CheckSection& r) {
    return HasNoArrangement(r) && !IsCrushedByAxialForce(r);
  });
}

std::vector<std::string> CrushedPositions() {
  return MarkedPositionLines(false, [](const CheckSection& r) { return IsCrushedByAxialForce(r) != 0; });
}

// The earth-pressure cases the calculation walked, not a second rule of the report.
int HasEarthCaseColumn() { return HorizontalEarthPressureCases() == 2 ? 1 : 0; }

}  // namespace vek
