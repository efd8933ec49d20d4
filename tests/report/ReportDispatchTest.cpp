/*
 * Tests report section dispatch: WriteReportSection finds the routine installed for a kind and
 * item and calls it with the item's two arguments, a fixed margin and column positions, and a
 * state pointer. The fixture clears all routines before and after each test, and Probe records
 * what the last call received in file-level globals.
 */
#include "report/ReportDispatch.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

int g_calls = 0;
int g_arg1 = 0, g_arg2 = 0, g_margin = 0, g_col2 = 0, g_col3 = 0;
bool g_state = false;

// Copies each field the dispatcher filled into the globals so the test can check them after the
// call; State is kept only as non-null or not.
void Probe(ReportSectionCall& call) {
  ++g_calls;
  g_arg1 = call.Arg1;
  g_arg2 = call.Arg2;
  g_margin = call.Margin;
  g_col2 = call.Col2;
  g_col3 = call.Col3;
  g_state = call.State != nullptr;
}

class ReportDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearReportSectionRoutines();
    g_calls = 0;
  }
  void TearDown() override { ClearReportSectionRoutines(); }
  CRleafFile w;
};

TEST_F(ReportDispatchTest, RoutineGetsTheConventionAndTheItemArguments) {
  SetReportSectionRoutine(1, 12, Probe);
  EXPECT_TRUE(WriteReportSection(w, 1, 12, 31, 65536 * 4));
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(g_arg1, 31);
  EXPECT_EQ(g_arg2, 65536 * 4);
  EXPECT_EQ(g_margin, 8);
  EXPECT_EQ(g_col2, 13);
  EXPECT_EQ(g_col3, 42);
  EXPECT_TRUE(g_state);
}

TEST_F(ReportDispatchTest, KindsShareTheirPartTable) {
  // Kinds 0 and 1 are both the box report; kinds 2..5 are the four wing walls.
  struct Row { int installKind, callKind; bool found; };
  // No kind from 6 up finds a routine, whichever kind was installed.
  const Row rows[] = {{0, 1, true}, {1, 0, true}, {2, 5, true}, {3, 2, true},
                      {0, 2, false}, {2, 6, false}, {6, 7, false}, {7, 8, false}};
  for (const Row& r : rows) {
    ClearReportSectionRoutines();
    SetReportSectionRoutine(r.installKind, 5, Probe);
    EXPECT_EQ(GetReportSectionRoutine(r.callKind, 5) != nullptr, r.found)
        << r.installKind << " -> " << r.callKind;
  }
}

TEST_F(ReportDispatchTest, MissingRoutineOrOutOfRangeWritesNothing) {
  // Item 99 is the highest item that installs; item 98 stays empty, so only the final call reaches
  // Probe.
  SetReportSectionRoutine(0, 99, Probe);
  SetReportSectionRoutine(0, 100, Probe);  // ignored
  SetReportSectionRoutine(9, 1, Probe);    // ignored
  EXPECT_FALSE(WriteReportSection(w, 0, 98, 0, 0));
  EXPECT_FALSE(WriteReportSection(w, 0, 100, 0, 0));
  EXPECT_FALSE(WriteReportSection(w, 0, -1, 0, 0));
  EXPECT_FALSE(WriteReportSection(w, 9, 1, 0, 0));
  EXPECT_FALSE(WriteReportSection(w, -1, 1, 0, 0));
  EXPECT_EQ(g_calls, 0);
  EXPECT_TRUE(WriteReportSection(w, 0, 99, 0, 0));
  EXPECT_EQ(g_calls, 1);
}

}  // namespace
}  // namespace vek
