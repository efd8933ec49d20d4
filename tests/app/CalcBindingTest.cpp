// The full calculation command runs the real box driver and member checks on a new
// document's records, and the results tree then shows the box results.
#include "ShellTestSupport.h"
#include "app/CalcBinding.h"
#include "app/CalcCommands.h"
#include "app/ResultTreeStates.h"
#include "model/DesignCond.h"
#include "model/ForceTable.h"
#include "model/ResultFlags.h"
#include "model/ResetInput.h"

namespace vek::test {
namespace {

class CalcBindingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    boxes_ = std::make_unique<MessageBoxRecorder>();
    ResetAllInput(2);
    // A one-cell box 3 x 3 m with 0.4 m members under the defaults of a new document.
    double dims[] = {0.4, 3.0, 0.4, 3.0, 0, 0, 0.4, 0.4};
    for (int i = 0; i < 8; ++i) DimBox.Dim[i] = dims[i];
    UpdateAxisSpans(DimBox, 1);
    InstallCalculationHooks();
  }
  void TearDown() override {
    boxes_.reset();
    ShellTest::TearDown();
  }
  std::unique_ptr<MessageBoxRecorder> boxes_;
  RecordingHost host_;
};

TEST_F(CalcBindingTest, FullCalculationOfANewOneCellBoxSetsTheBoxResults) {
  const int ran = CalculateBox(host_, CalcFullAutoRebar);
  EXPECT_EQ(ran, 1) << (boxes_->Shown().empty() ? std::string() : boxes_->LastText());
  EXPECT_EQ(ResultFlags.BoxResultsValid, ran);
  EXPECT_TRUE(host_.posted.empty());
  // The top slab sags under its loads: the largest moment at mid-span (point 10 of 21) is
  // positive, the corner moments of the ring are negative.
  EXPECT_GT(EnvMomentMax.Moment[0][10], 0.0);
  EXPECT_LT(EnvMomentMin.Moment[0][0], 0.0);
  const ResultTreeState state = ComputeResultTreeState();
  EXPECT_TRUE(state.boxExpanded);
}

}  // namespace
}  // namespace vek::test
