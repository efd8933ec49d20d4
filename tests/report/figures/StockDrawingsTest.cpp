// The shipped stock drawings (resources/CmnDxf) are what the stock-drawing writers make, and
// read back cleanly in ezdxf.  With VEK_WRITE_STOCK_DRAWINGS set the test writes them into
// resources/ first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Files.h"
#include "report/figures/FigureCommon.h"
#include "report/figures/FigureTestSupport.h"
#include "report/figures/StockDrawings.h"

namespace vek::test {
namespace {

TEST(StockDrawings, ShippedFilesEqualTheWriters) {
  const std::string shipped = std::string(VEK_SOURCE_DIR) + "/resources/" + kStockDrawingFolder;
  if (std::getenv("VEK_WRITE_STOCK_DRAWINGS")) {
    ASSERT_EQ(WriteStockDrawings(shipped), 2);
  }
  const std::string folder = ScratchFolder("stock");
  ASSERT_EQ(WriteStockDrawings(folder), 2);
  std::vector<std::string> paths;
  for (const std::string& name : StockDrawingNames()) {
    std::string made, kept;
    ASSERT_TRUE(ReadFile(FigurePath(folder, name), made));
    ASSERT_TRUE(ReadFile(FigurePath(shipped, name), kept)) << name;
    EXPECT_EQ(made, kept) << name;
    paths.push_back(FigurePath(shipped, name));
  }
  bool skipped = false;
  EXPECT_EQ(AuditFigures(paths, skipped), "");
}

}  // namespace
}  // namespace vek::test
