// 荷重作用図 opened after a calculation: the load names each case offers (the item codes the
// figure is drawn from), the typed case number, the reset of the load name on a case change,
// 前 / 次, the picture following the choice, and the layout walk.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ResultTestSupport.h"
#include "../LayoutCheck.h"
#include "dialogs/results/ForceDiagramDlg.h"
#include "dialogs/results/LoadDiagramDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "ui/UiMessages.h"

namespace vek::test {
namespace {

// Load-diagram fixture: helpers to set the load-case selections, read the load-name list, type a
// case number and grab the picture.
class LoadDiagramDlgTest : public ResultDialogTest {
 protected:
  // Gives each of the first n cases item 0 only; SetCases(3) sets UnitSel[0..2][0] to 1, so cases
  // differ only where a test adds more.
  void SetCases(int n) {
    LoadCase.CaseCount = n;
    // The whole arrays are cleared, beyond n as well, so selections left by the calculation or an
    // earlier loop pass do not show.
    std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
    std::memset(LoadCase.ImportSel, 0, sizeof LoadCase.ImportSel);
    for (int c = 0; c < n; ++c) LoadCase.UnitSel[c][0] = 1;
  }
  static std::vector<std::string> Names(Dialog& d) {
    std::vector<std::string> names;
    for (int i = 0; i < d.ItemCount(IdcLoadDiagramName); ++i) names.push_back(d.ItemString(IdcLoadDiagramName, i));
    return names;
  }
  static void Type(CLoadDiagramDlg& d, const char* text) {
    d.SetItemText(IdcLoadDiagramCase, text);
    // The text is committed as if the edit had been left with OK, which is when the dialog reads
    // the typed number.
    d.SendMessage(UM_EDITLEAVE, IdcLoadDiagramCase, kIdOk);
  }
  static QImage Frame(Dialog& d) { return d.ItemWidget(IdcLoadDiagramFrame)->grab().toImage(); }
};

TEST_F(LoadDiagramDlgTest, TheLoadNamesAreThoseOfTheChosenCase) {
  Calculate(1, 0, 0);
  SetCases(3);
  // Case 1: dead load with buoyancy, temperature 1, live load 2.  Case 2: both dead loads,
  // the arbitrary dead loads, temperature 2, internal water 1 and 3, two imported sets.
  LoadCase.UnitSel[0][0] = 0;
  LoadCase.UnitSel[0][1] = LoadCase.UnitSel[0][4] = LoadCase.UnitSel[0][7] = 1;
  for (int j : {1, 2, 3, 5, 13, 15}) LoadCase.UnitSel[1][j] = 1;
  LoadCase.ImportSel[1][0] = LoadCase.ImportSel[1][2] = 1;
  LoadCase.UnitSel[2][0] = 0;
  struct Case {
    int item;
    std::vector<std::string> names;
    std::vector<int> codes;
  };
  const Case cases[] = {
      {0, {"全荷重", "死荷重(浮力有り)", "活荷重２"}, {100, 1, 7}},
      {1,
       {"全荷重", "死荷重(浮力無し)", "死荷重(浮力有り)", "任意死荷重１", "任意死荷重２", "内水位１", "内水位３", "1-1断面力",
        "柱頭せん断力"},
       {100, 0, 1, 2, 3, 13, 15, 16, 18}},
      {2, {"全荷重"}, {100}},
  };
  RunDialog<CLoadDiagramDlg>(RunLoadDiagramCommand, [&](CLoadDiagramDlg& d) {
    ASSERT_EQ(d.ItemCount(IdcLoadDiagramCase), 3);
    EXPECT_EQ(d.ItemString(IdcLoadDiagramCase, 2), "3");
    // The edit shows the one-based number of the case chosen when the dialog opens.
    EXPECT_EQ(d.ItemText(IdcLoadDiagramCase), "1");
    for (const Case& c : cases) {
      SCOPED_TRACE(c.item);
      Choose(d, IdcLoadDiagramCase, c.item);
      EXPECT_EQ(Names(d), c.names);
      // m_codes holds the item code behind each load name, in list order.
      ASSERT_EQ(d.m_codeCount, static_cast<int>(c.codes.size()));
      EXPECT_EQ(std::vector<int>(d.m_codes, d.m_codes + d.m_codeCount), c.codes);
      EXPECT_EQ(d.CurrentItem(IdcLoadDiagramName), 0);
      EXPECT_EQ(d.ItemText(IdcLoadDiagramCase), std::to_string(c.item + 1));
      // Another load name, then another case: the name starts again at "全荷重".
      Choose(d, IdcLoadDiagramName, d.ItemCount(IdcLoadDiagramName) - 1);
    }
    // The loop ends on case 3, so going back to case 2 checks the reset once more.
    Choose(d, IdcLoadDiagramCase, 1);
    EXPECT_EQ(d.CurrentItem(IdcLoadDiagramName), 0);
  });
}

TEST_F(LoadDiagramDlgTest, ATypedCaseNumberSelectsItsCaseOrTheLast) {
  Calculate(1, 0, 0);
  struct Case {
    int n;
    const char* typed;
    int item;
    const char* shown;
  };
  // A number in range selects that case (9 gives index 8), while a number too large or empty text
  // selects the last case and shows its number: 30 of 25 gives 24 and "25", and "" of 5 gives 4
  // and "5".
  for (const Case& c : {Case{25, "9", 8, "9"}, Case{25, "30", 24, "25"}, Case{12, "1", 0, "1"}, Case{12, "12", 11, "12"},
                        Case{25, "2", 1, "2"}, Case{5, "7", 4, "5"}, Case{5, "", 4, "5"}}) {
    SCOPED_TRACE(std::to_string(c.n) + " cases, typed \"" + c.typed + "\"");
    SetCases(c.n);
    // Only the case that should be found offers the live load, so the name list proves which case
    // was loaded.
    LoadCase.UnitSel[c.item][6] = 1;  // the case found offers a live load as well
    RunDialog<CLoadDiagramDlg>(RunLoadDiagramCommand, [&](CLoadDiagramDlg& d) {
      // A different case and a name other than 0 are chosen first, so the typed number must change
      // the case and reset the name; 2 % c.n stays in range for any n.
      Choose(d, IdcLoadDiagramCase, 2 % c.n);
      Choose(d, IdcLoadDiagramName, 1);
      Type(d, c.typed);
      EXPECT_EQ(d.CurrentItem(IdcLoadDiagramCase), c.item);
      EXPECT_EQ(d.ItemText(IdcLoadDiagramCase), c.shown);
      EXPECT_EQ(Names(d), (std::vector<std::string>{"全荷重", "死荷重(浮力無し)", "活荷重１"}));
      EXPECT_EQ(d.CurrentItem(IdcLoadDiagramName), 0);
    });
  }
}

TEST_F(LoadDiagramDlgTest, TheEarthCaseListIsOpenOnlyUnderNexcoWithoutSiloPressure) {
  Calculate(1, 0, 0);
  struct Case {
    int standard, silo;
    bool open;
  };
  // The earth list opens only for StandardNexco without silo pressure. Index 0 is chosen in every
  // case, and the second entry is listed even when the list is closed.
  for (const Case& c : {Case{StandardNexco, 0, true}, Case{StandardNexco, 1, false}, Case{0, 0, false}, Case{1, 0, false}}) {
    DesignCond.BodyStandard = c.standard;
    DesignCond.SiloPressureOn = c.silo;
    RunDialog<CLoadDiagramDlg>(RunLoadDiagramCommand, [&](CLoadDiagramDlg& d) {
      EXPECT_EQ(d.IsItemEnabled(IdcDiagramEarthCase), c.open) << c.standard << " " << c.silo;
      EXPECT_EQ(d.CurrentItem(IdcDiagramEarthCase), 0);
      EXPECT_EQ(d.ItemString(IdcDiagramEarthCase, 1), "ケース２");
    });
  }
}

TEST_F(LoadDiagramDlgTest, PrevAndNextPostTheNeighbours) {
  Calculate(1, 0, 0);
  struct Case {
    int anchor, bearing, uplift;
    double water;
    int next;  // 0: 次 disabled
  };
  // Prev always posts the force diagram. Next: anchorage 0 or 1 gives the anchor position. With 2,
  // a bearing check gives bearing; otherwise an uplift check with a water level other than zero
  // (2.0 or -0.5) gives uplift. Zero water or no uplift check closes Next.
  for (const Case& c : {Case{0, 0, 0, 0.0, resultcmd::kAnchorPos}, Case{1, 1, 1, 2.0, resultcmd::kAnchorPos},
                        Case{2, 1, 1, 2.0, resultcmd::kBearing}, Case{2, 0, 1, 2.0, resultcmd::kUplift},
                        Case{2, 0, 1, -0.5, resultcmd::kUplift}, Case{2, 0, 1, 0.0, 0}, Case{2, 0, 0, 2.0, 0},
                        Case{2, 0, 0, 0.0, 0}}) {
    SCOPED_TRACE("anchorage " + std::to_string(c.anchor) + " bearing " + std::to_string(c.bearing) + " uplift " +
                 std::to_string(c.uplift) + " water " + std::to_string(c.water));
    optD.AnchorMethod = c.anchor;
    DirectFound.BearingCheck = c.bearing;
    DesignCond.UpliftCheck = c.uplift;
    WaterLevel.WaterOutHeight = c.water;
    for (int button : {IdcResultPrev, IdcResultNext}) {
      posted.clear();
      RunDialog<CLoadDiagramDlg>(RunLoadDiagramCommand, [&](CLoadDiagramDlg& d) {
        EXPECT_EQ(d.IsItemEnabled(IdcResultNext), c.next != 0);
        d.SendMessage(kMsgCommand, MakeLong(button, kNotifyClicked), 0);
      });
      const int expected = button == IdcResultPrev ? resultcmd::kForceDiagram : c.next;
      if (expected) {
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0], expected);
      } else {
        // A click sent to a closed Next posts nothing.
        EXPECT_TRUE(posted.empty());
      }
    }
  }
}

// While the stress check waits for a rerun (the used bars changed) 次 stays closed, whichever
// dialog would follow; the dialog would otherwise close and open nothing.
TEST_F(LoadDiagramDlgTest, NextIsClosedWhileTheStressCheckIsPending) {
  Calculate(1, 0, 0);
  DirectFound.BearingCheck = 1;
  // Anchorage 0 would lead to the anchor position and 2, with the bearing check, to bearing; a
  // pending check closes Next for both, and Prev stays open.
  for (int anchor : {0, 2}) {
    optD.AnchorMethod = anchor;
    for (int pending : {0, 1}) {
      SCOPED_TRACE("anchorage " + std::to_string(anchor) + " pending " + std::to_string(pending));
      ResultFlags.StressCheckPending = pending;
      RunDialog<CLoadDiagramDlg>(RunLoadDiagramCommand, [&](CLoadDiagramDlg& d) {
        EXPECT_EQ(d.IsItemEnabled(IdcResultNext), pending == 0);
        EXPECT_TRUE(d.IsItemEnabled(IdcResultPrev));
      });
    }
  }
  // The flag is put back to 0 before the test ends.
  ResultFlags.StressCheckPending = 0;
}

TEST_F(LoadDiagramDlgTest, ThePictureFollowsTheChoiceAndStretches) {
  Calculate(2, 0, 0);
  // Case 1: the dead load and 1.5 m of water in the first cell.
  SetCases(1);
  // 1.5 m of water in the first cell with item 13 selected, then the calculation is run again so
  // its results include the water load.
  WaterLevel.InnerWater[0][0] = 1.5;
  LoadCase.UnitSel[0][13] = 1;
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
  RunDialog<CLoadDiagramDlg>(RunLoadDiagramCommand, [&](CLoadDiagramDlg& d) {
    ASSERT_EQ(Names(d), (std::vector<std::string>{"全荷重", "死荷重(浮力無し)", "内水位１"}));
    const QImage all = Frame(d);
    Choose(d, IdcLoadDiagramName, 1);
    const QImage dead = Frame(d);
    Choose(d, IdcLoadDiagramName, 2);
    const QImage water = Frame(d);
    EXPECT_NE(all, dead);
    EXPECT_NE(all, water);
    EXPECT_NE(dead, water);
    Choose(d, IdcLoadDiagramName, 0);
    // Going back to item 0 reproduces the first picture exactly, so the picture depends only on
    // the choice.
    EXPECT_EQ(Frame(d), all);
    const Rect frame = d.ItemRect(IdcLoadDiagramFrame), ok = d.ItemRect(kIdOk);
    const Rect client = d.ClientRect();
    // The frame grows by 100 by 60, and the OK button moves by the same amount, so it stays at the
    // same distance from the bottom-right corner.
    d.ResizeClient(client.Width() + 100, client.Height() + 60);
    EXPECT_EQ(d.ItemRect(IdcLoadDiagramFrame).Width(), frame.Width() + 100);
    EXPECT_EQ(d.ItemRect(IdcLoadDiagramFrame).Height(), frame.Height() + 60);
    EXPECT_EQ(d.ItemRect(kIdOk).left, ok.left + 100);
    EXPECT_EQ(d.ItemRect(kIdOk).top, ok.top + 60);
    EXPECT_EQ(Frame(d).size(), all.size() + QSize(100, 60));
  });
}

// A case of the dead load and a live load (a surcharge of 10 kN/m^2 above and beside the box,
// two wheels of 100 kN): the live-load item and the case's "全荷重" draw green loads, all of
// them inside the picture; "全荷重" also the red dead load.  Both pictures go to the
// screenshots when asked for.
TEST_F(LoadDiagramDlgTest, LiveLoadsAreDrawnInsideThePicture) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  const std::string dir = folder && *folder ? std::string(folder) + "/dialogs" : std::string();
  if (!dir.empty()) QDir().mkpath(QString::fromStdString(dir));
  Calculate(1, 0, 0);
  SetCases(2);
  LoadCase.UnitSel[1][6] = 1;
  // A factor of 1.0 for the second case.
  LoadCase.Factor[1] = 1.0;
  LiveLoad[0].SurchargeV = LiveLoad[0].SurchargeH = 10.0;
  LiveLoad[0].WheelCount = 2;
  for (int i = 0; i < 2; ++i) {
    // The wheels stand at 0.8 and 2.2 m, each 100 kN.
    LiveLoad[0].WheelX[i] = 0.8 + 1.4 * i;
    LiveLoad[0].WheelP[i] = 100.0;
    LiveLoad[0].WheelWidth[i] = 0.2;
    LiveLoad[0].WheelAngle[i] = 45.0;
    LiveLoad[0].WheelHorz[i] = 1;
  }
  // The calculation is run again so the results include the live load.
  ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk);
  // Pixels of colour c, and whether any lies within 2 px of the picture's edge.
  auto count = [](const QImage& image, QRgb c, bool& atEdge) {
    int n = 0;
    atEdge = false;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF)) {
          ++n;
          atEdge |= x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2;
        }
    return n;
  };
  RunDialog<CLoadDiagramDlg>(RunLoadDiagramCommand, [&](CLoadDiagramDlg& d) {
    Choose(d, IdcLoadDiagramCase, 1);
    ASSERT_EQ(Names(d), (std::vector<std::string>{"全荷重", "死荷重(浮力無し)", "活荷重１"}));
    struct Shot {
      int item;
      const char* file;
      bool red;
    } shots[] = {{2, "load-action-diagram-live-load.png", false}, {0, "load-action-diagram-all-loads.png", true}};
    for (const Shot& shot : shots) {
      Choose(d, IdcLoadDiagramName, shot.item);
      const QImage image = Frame(d);
      bool edge = false;
      EXPECT_GT(count(image, qRgb(0, 128, 0), edge), 200) << shot.file;
      EXPECT_FALSE(edge) << shot.file;
      // This checks only whether any red pixel is there, not how many.
      EXPECT_EQ(count(image, qRgb(255, 0, 0), edge) > 0, shot.red) << shot.file;
      if (!dir.empty()) {
        EXPECT_TRUE(d.Widget()->grab().save(QString::fromStdString(dir + "/" + shot.file)));
      }
    }
  });
}

TEST_F(LoadDiagramDlgTest, IsLaidOutCleanly) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  const std::string dir = folder && *folder ? std::string(folder) + "/dialogs" : std::string();
  if (!dir.empty()) QDir().mkpath(QString::fromStdString(dir));
  Calculate(2, 0, 0);
  RunDialog<CLoadDiagramDlg>(RunLoadDiagramCommand, [&](CLoadDiagramDlg& d) {
    // Each layout fault is reported separately, and the screenshot is still taken.
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
    if (!dir.empty()) {
      EXPECT_TRUE(d.Widget()->grab().save(QString::fromStdString(dir + "/load-action-diagram.png")));
    }
  });
}

}  // namespace
}  // namespace vek::test
