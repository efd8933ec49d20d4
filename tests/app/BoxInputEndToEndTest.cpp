// A user enters a one-cell box from a new project through the conditions chain (design
// conditions, section dimensions, direct foundation, earth pressure, allowable stresses,
// unit weights), each screen opening the next with 次, then calculates it: the box results
// become valid and the results tree offers them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShellTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CVekDoc.h"
#include "app/CVekView.h"
#include "app/ResultTreeStates.h"
#include "app/CommandIds.h"
#include "app/VekApp.h"
#include "dialogs/box/DesignCondDlg.h"
#include "dialogs/box/DirectFoundationDlg.h"
#include "dialogs/box/EarthPressureDlg.h"
#include "dialogs/box/SectionDimDlg.h"
#include "dialogs/box/UnitWeightDlg.h"
#include "dialogs/box/AllowStressDlg.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

class BoxInputEndToEndTest : public ShellTest {};

TEST_F(BoxInputEndToEndTest, NewBoxThroughTheConditionsChainCalculates) {
  MessageBoxRecorder boxes;
  auto frame = StartVek({});
  ASSERT_TRUE(frame->Document().OnNewDocument());
  std::vector<std::string> opened;
  SetModalHook([&](Dialog& d) {
    opened.push_back(FromQString(d.Widget()->windowTitle()));
    if (auto* dlg = dynamic_cast<CDesignCondDlg*>(&d)) {
      dlg->SetFocusItem(IdcCondTitle);
      dlg->TypeText("一連函渠");
      dlg->PressButton(IdcCondNext);
    } else if (auto* dlg = dynamic_cast<CSectionDimDlg*>(&d)) {
      const char* values[] = {"0.400", "2.500", "0.450", "0.400", "3.000", "0.400", "0.300", "0.300", "0.300", "0.300"};
      for (int r = 1; r <= 10; ++r) dlg->Grid().Model().SetCellText(2, r, values[r - 1]);
      dlg->PressButton(IdcDimNext);
    } else if (auto* dlg = dynamic_cast<CEarthPressureDlg*>(&d)) {
      dlg->SetItemText(IdcEarthPavement, "0.100");
      dlg->SetItemText(IdcEarthFill, "1.400");
      dlg->PressButton(IdcEarthNext);
    } else if (auto* dlg = dynamic_cast<CDirectFoundationDlg*>(&d)) {
      dlg->PressButton(IdcFoundNext);
    } else if (auto* dlg = dynamic_cast<CAllowStressDlg*>(&d)) {
      dlg->PressButton(IdcStressNext);
    } else if (auto* dlg = dynamic_cast<CUnitWeightDlg*>(&d)) {
      dlg->PressButton(kIdOk);
    }
    return kIdCancel;
  });
  frame->InvokeCommand(kCmdDesignCond);
  for (int i = 0; i < 10; ++i) DispatchPostedMessages();
  SetModalHook({});
  const std::vector<std::string> expected = {"設計条件", "単連ボックスの断面寸法", "支持条件（直接基礎）",
                                             "土圧条件", "許容応力度", "材料の単位重量"};
  EXPECT_EQ(opened, expected);
  EXPECT_STREQ(DesignCond.Title, "一連函渠");
  EXPECT_DOUBLE_EQ(DimBox.Dim[1], 2.5);
  EXPECT_DOUBLE_EQ(EarthPressure.CoverDepth, 1.5);
  EXPECT_TRUE(frame->Document().IsModified());

  ASSERT_TRUE(frame->IsCommandAvailable(kCmdCalcAutoRebar));
  boxes.Clear();
  frame->InvokeCommand(kCmdCalcAutoRebar);
  DispatchPostedMessages();
  for (const MessageBoxRecord& box : boxes.Shown()) ADD_FAILURE() << box.caption << ": " << box.text;
  EXPECT_EQ(ResultFlags.BoxResultsValid, 1);
  // The results tree shows the box results: the bottom-slab reaction of a direct foundation.
  EXPECT_NE(frame->View().LeafImage(LeafSlabReaction), LeafNoResult);
  EXPECT_TRUE(frame->View().IsBranchExpanded(BranchBox));
}

}  // namespace
}  // namespace vek::test
