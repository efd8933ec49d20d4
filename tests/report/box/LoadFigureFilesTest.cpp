// The load chapters write the figures they reference: the dead-load action figure of chapters
// 3 and 4, the live-load figure of each live-load case and the load-combination figure of each
// load case are drawing files beside the chapter, not only names in it.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vek
