// The load chapters write the figures they reference: the dead-load action figure of chapters
// 3 and 4, the live-load figure of each live-load case and the load-combination figure of each
// load case are drawing files beside the chapter, not only names in it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/SkewLoadParts.h"
#include "platform/core/Files.h"
#include "report/box/BoxReportTestSupport.h"

namespace vek {
namespace {

using namespace test;

TEST(LoadFigureFiles, ChaptersWriteTheFiguresTheyReference) {
  SetLoadedBox({2, 0, 0});
  ASSERT_TRUE(RunBox());
  InstallReportRoutines();
  struct Row { int code, arg1, arg2; const char* file; };
  const Row rows[] = {{40, 0, 0, "boxshikajyul0.dxf"}, {40, 1, 0, "boxshikajyul1.dxf"},
                      {35, 0, 0, "boxloadl0.dxf"}, {93, 0, 1, "loadcmb_0_1.dxf"}};
  for (const Row& r : rows) {
    ReportFile file;
    ASSERT_TRUE(WriteReportSection(file.writer, 0, r.code, r.arg1, r.arg2)) << r.code;
    EXPECT_TRUE(FileExists(file.writer.GetOutputFolder() + r.file)) << r.file;
    EXPECT_TRUE(Has(file.Lines(), r.file)) << r.file;
  }
  ResetBox(0);
}

// The entities of a drawing file drawn in colour n (group 62 of each entity).
int EntitiesInColour(const std::string& path, int n) {
  std::string bytes;
  if (!ReadFile(path, bytes)) return -1;
  const std::string group = " 62\r\n" + std::to_string(n) + "\r\n";
  int count = 0;
  for (std::size_t at = bytes.find(group); at != std::string::npos; at = bytes.find(group, at + 1)) ++count;
  return count;
}

// A load case that adds an imported skew load draws it on its combination figure (colour
// 6); a case without one draws nothing in that colour.
TEST(LoadFigureFiles, CombinationFigureDrawsTheImportedSkewLoads) {
  SetLoadedBox({1, 0, 0});
  ASSERT_TRUE(RunBox());
  ASSERT_GE(LoadCase.CaseCount, 2);
  std::memset(&SkewLoad, 0, sizeof SkewLoad);
  SkewLoad.PartD[3] = 50;  // the column-top shear, pushing rightward at the top-left corner
  std::memset(LoadCase.ImportSel, 0, sizeof LoadCase.ImportSel);
  LoadCase.ImportSel[1][2] = 1;
  InstallReportRoutines();
  for (int c = 0; c < 2; ++c) {
    ReportFile file;
    ASSERT_TRUE(WriteReportSection(file.writer, 0, 93, 0, c));
    const std::string path = file.writer.GetOutputFolder() + "loadcmb_0_" + std::to_string(c) + ".dxf";
    if (c == 1)
      EXPECT_GT(EntitiesInColour(path, 6), 0) << "the skew load of case 2 is drawn";
    else
      EXPECT_EQ(EntitiesInColour(path, 6), 0);
  }
  std::memset(&SkewLoad, 0, sizeof SkewLoad);
  ResetBox(0);
}

}  // namespace
}  // namespace vek
