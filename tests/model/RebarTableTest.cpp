// Which diameters the input checks take for bars of the table: a real-valued diameter is a
// size only as a whole number of mm of the table, and a foreign one is any other but 0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/RebarTable.h"

namespace vek::test {
namespace {

TEST(RebarTableTest, SizeValuesAndForeignDiameters) {
  struct Case {
    double d;
    bool size, foreign;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {0.0, false, false},      // no bar
      {6.0, true, false},       {13.0, true, false}, {51.0, true, false},
      {12.0, false, true},      // between two sizes
      {13.5, false, true},      // a fraction
      {-13.0, false, true},     {1e12, false, true},  // beyond int: never converted
      {inf, false, true},       {std::nan(""), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_EQ(IsRebarSizeValue(c.d), c.size);
    EXPECT_EQ(IsForeignRebarDiameter(c.d), c.foreign);
  }
  // Every size of the table, as an int and as a real number.
  for (int i = 0; i < kRebarSizes; ++i) {
    EXPECT_TRUE(IsRebarSizeValue(RebarSizeTable[i]));
    EXPECT_FALSE(IsForeignRebarDiameter(RebarSizeTable[i]));
  }
}

}  // namespace
}  // namespace vek::test
