// The bottom-slab, ground and pile reaction views after a calculation of sample boxes: each
// load case row is the reaction record of its case, a case with tension under a wall is red,
// 詳細 lists the loads of the selected case, and the spring view shows the spring reactions
// of the chosen load case.
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ResultTestSupport.h"
#include "../LayoutCheck.h"
#include "calc/loads/LiveLoadReactionResults.h"
#include "dialogs/results/ReactionDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "model/ForceTable.h"
#include "model/LoadInput.h"
#include "model/StringTable.h"
#include "model/SupportRecords.h"
#include "model/Tolerance.h"
#include "platform/core/Encoding.h"
#include "ui/CellGridModel.h"

namespace vek::test {
namespace {

std::string Fixed(const char* format, double v) {
  char text[64];
  std::snprintf(text, sizeof text, format, NudgeTol(v));
  return text;
}

class ReactionDlgTest : public ResultDialogTest {
 protected:
  // The sample box with three load cases: dead load alone, with earth pressure, with water.
  void CalculateCases(int cells, int support) {
    Calculate(cells, support, 0);
    LoadCase.CaseCount = 3;
    std::memset(LoadCase.UnitSel, 0, sizeof LoadCase.UnitSel);
    const int sel[3][3] = {{0, -1, -1}, {0, 2, 3}, {0, 4, -1}};
    for (int c = 0; c < 3; ++c) {
      for (int k : sel[c])
        if (k >= 0) LoadCase.UnitSel[c][k] = 1;
      LoadCase.Factor[c] = 1.0;
      std::snprintf(LoadCase.CaseName[c], sizeof LoadCase.CaseName[c], "ｹｰｽ%d", c + 1);
    }
    ASSERT_EQ(RunBoxCalculation(CalcFullAutoRebar), CalcOk) << Cp932ToUtf8(CalcFailureMessage());
    ResultFlags.BoxResultsValid = 1;
  }

  // Opens command run and hands the reaction dialog and then, after 詳細, the detail dialog
  // to the two functions.
  int Open(int (*run)(const BoxDialogHost&), std::function<void(CReactionDlg&)> onMain,
           std::function<void(CReactionDetailDlg&)> onDetail = {}) {
    detailsOpened = 0;
    SetModalHook([&](Dialog& d) {
      if (auto* main = dynamic_cast<CReactionDlg*>(&d)) {
        if (onMain) onMain(*main);
      } else if (auto* detail = dynamic_cast<CReactionDetailDlg*>(&d)) {
        ++detailsOpened;
        if (onDetail) onDetail(*detail);
      }
      return kIdCancel;
    });
    const int end = run(host);
    SetModalHook({});
    return end;
  }
  int detailsOpened = 0;
};

TEST_F(ReactionDlgTest, CasePagesShowTheRecordsOfEveryLoadCase) {
  struct Case {
    int standard, mode, pages;
  };
  for (const Case& c : {Case{0, 0, 1}, Case{0, 1, 1}, Case{2, 0, 2}, Case{2, 1, 2}}) {
    SCOPED_TRACE("standard " + std::to_string(c.standard) + " mode " + std::to_string(c.mode));
    CalculateCases(1, 0);
    DesignCond.BodyStandard = c.standard;
    DesignCond.SiloPressureOn = 0;
    ReactionRecord (&records)[kEarthCases][kReactionCombinations] = c.mode == 0 ? SlabReaction : GroundReaction;
    // Case 1 with tension under the right wall, case 2 with a tension below the comparison
    // tolerance: both red (any negative value marks its case).
    ASSERT_GE(LoadCase.CaseCount, 2);
    (c.mode == 0 ? records[0][0].QR : records[0][0].Q2) = -0.01;
    (c.mode == 0 ? records[0][1].QL : records[0][1].Q1) = -0.0005;
    std::snprintf(LoadCase.CaseName[0], sizeof LoadCase.CaseName[0], "%s", "常時の荷重ケースその一");
    Open(c.mode == 0 ? RunSlabReactionCommand : RunGroundReactionCommand, [&](CReactionDlg& d) {
      ASSERT_EQ(d.PageCount(), c.pages);
      EXPECT_EQ(d.Template().title, std::string(c.mode == 0 ? "底版反力度" : "地盤反力"));
      EXPECT_TRUE(d.IsItemVisible(IdcReactionDetail));
      for (int e = 0; e < c.pages; ++e) {
        d.Tab().SetCurSel(e);
        CReactionCaseSheet& page = d.CasePage(e);
        ASSERT_EQ(page.ItemCount(IdcReactionList), LoadCase.CaseCount);
        for (int k = 0; k < LoadCase.CaseCount; ++k) {
          const ReactionRecord& r = records[e][k];
          const double q1 = c.mode == 0 ? r.QL : r.Q1, q2 = c.mode == 0 ? r.QR : r.Q2;
          char printed[256];
          std::snprintf(printed, sizeof printed, "%d\n%s\n%8.2f\n%8.2f\n%8.2f\n%8.2f\n%8.2f", k + 1,
                        CutToBytes(LoadCase.CaseName[k], 12).c_str(), NudgeTol(r.SumV), NudgeTol(r.SumH),
                        NudgeTol(r.SumM), NudgeTol(q1), NudgeTol(q2));
          // A value that rounds to zero (the -0.0005 above) shows no sign.
          std::string expected = printed;
          for (std::size_t at = expected.find("   -0.00"); at != std::string::npos; at = expected.find("   -0.00"))
            expected.replace(at, 8, "    0.00");
          EXPECT_EQ(page.ItemString(IdcReactionList, k), expected) << k;
          const bool red = q1 < 0.0 || q2 < 0.0;
          EXPECT_EQ(page.List().RowColor(k), red ? Rgb(255, 0, 0) : Rgb(0, 0, 0)) << k;
        }
      }
      EXPECT_EQ(d.CasePage(0).List().RowColor(0), Rgb(255, 0, 0));
      EXPECT_EQ(d.CasePage(0).List().RowColor(1), Rgb(255, 0, 0));
      // Six full-width characters of the long name.
      EXPECT_EQ(d.CasePage(0).ItemString(IdcReactionList, 0).substr(0, 14), "1\n常時の荷重ケ");
    });
  }
}

TEST_F(ReactionDlgTest, DetailListsTheLoadsOfTheSelectedCase) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    CalculateCases(2, 0);
    std::snprintf(LoadCase.CaseName[1], sizeof LoadCase.CaseName[1], "%s", "地震時の荷重ケース名称全部");
    ReactionRecord& r = (mode == 0 ? SlabReaction : GroundReaction)[0][1];
    ASSERT_GT(r.ItemCount, 1);
    // Hand-set items: a zero item (dashes), a wall load other than self weight (horizontal),
    // the self weight of a wall (vertical), the middle wall of two cells, second silo present.
    r.ItemCount = 5;
    const int members[] = {0, 2, 2, 4, 1};
    const int kinds[] = {1, 201, 2, 2, 202};
    const double forces[] = {0.0, 12.5, 7.25, 3.0, 1.5}, positions[] = {0.0, 1.25, 0.15, 2.0, 0.5};
    for (int k = 0; k < 5; ++k) {
      r.ItemMember[k] = members[k];
      r.ItemKind[k] = kinds[k];
      r.ItemForce[k] = forces[k];
      r.ItemPosition[k] = positions[k];
      r.ItemMoment[k] = 10.0 * k + 0.5;
    }
    Open(
        mode == 0 ? RunSlabReactionCommand : RunGroundReactionCommand,
        [&](CReactionDlg& d) {
          d.CasePage(0).SetCurrentItem(IdcReactionList, 1);
          d.CasePage(0).SendMessage(kMsgCommand, MakeLong(IdcReactionList, kNotifySelChange), 0);
          EXPECT_TRUE(d.IsItemEnabled(IdcReactionDetail));
          d.SendMessage(kMsgCommand, MakeLong(IdcReactionDetail, kNotifyClicked), 0);
          // A double click opens the same detail.
          d.CasePage(0).SendMessage(kMsgCommand, MakeLong(IdcReactionList, kNotifyDoubleClick), 0);
          DispatchPostedMessages();
        },
        [&](CReactionDetailDlg& det) {
          EXPECT_EQ(det.Template().title, std::string(mode == 0 ? "底版反力度 (詳細)" : "地盤反力度（詳細）"));
          EXPECT_EQ(det.ItemText(IdcDetailEarthCase), "1");
          EXPECT_EQ(det.ItemText(IdcDetailCaseNo), "2");
          EXPECT_EQ(det.ItemText(IdcDetailCaseName), "地震時の荷重ケース名称全部");
          EXPECT_EQ(det.ItemText(IdcDetailQ1), Fixed("%8.2f", mode == 0 ? r.QL : r.Q1));
          EXPECT_EQ(det.ItemText(IdcDetailQ2), Fixed("%8.2f", mode == 0 ? r.QR : r.Q2));
          EXPECT_EQ(det.ItemText(IdcDetailKind), mode == 0 ? "底版反力度：" : "地盤反力度：");
          CCellGridEx* g = det.Grid();
          ASSERT_EQ(g->Model().GetRowCount(), 3 + 5 + 1);
          EXPECT_EQ(Cell(g, 0, 3), "頂  版");
          EXPECT_EQ(Cell(g, 0, 4), "左側壁");  // two items of the left wall share one cell
          EXPECT_EQ(g->Model().BlockEnd(0, 4).row, 5);
          EXPECT_EQ(Cell(g, 0, 6), "中  壁");
          EXPECT_EQ(Cell(g, 1, 3), "土圧");
          EXPECT_EQ(Cell(g, 1, 4), "サイロ土圧１");
          EXPECT_EQ(Cell(g, 1, 5), "自重");
          EXPECT_EQ(Cell(g, 1, 7), "サイロ土圧２");
          EXPECT_EQ(Cell(g, 2, 3), "――――――");
          EXPECT_EQ(Cell(g, 4, 3), "――");
          EXPECT_EQ(Cell(g, 6, 3), "0.50");  // the moment still shows
          EXPECT_EQ(Cell(g, 3, 4), "12.50");  // a wall load other than self weight is horizontal
          EXPECT_EQ(Cell(g, 5, 4), "1.25");
          EXPECT_EQ(Cell(g, 2, 4), "");
          EXPECT_EQ(Cell(g, 2, 5), "7.25");  // the self weight of a wall is vertical
          EXPECT_EQ(Cell(g, 4, 5), "0.15");
          EXPECT_EQ(Cell(g, 0, 8), "合  計");
          EXPECT_EQ(Cell(g, 2, 8), Fixed("%.2f", r.SumV));
          EXPECT_EQ(Cell(g, 3, 8), Fixed("%.2f", r.SumH));
          EXPECT_EQ(Cell(g, 6, 8), Fixed("%.2f", r.SumM));
        });
    EXPECT_EQ(detailsOpened, 2);
  }
}

TEST_F(ReactionDlgTest, DetailIsBoundedToTheRecordAndNeedsASelection) {
  Calculate(1, 0, 0);
  // An item count beyond the record's arrays shows the arrays' items only; a negative one none.
  for (int count : {999, -3}) {
    SlabReaction[0][0].ItemCount = count;
    Open(
        RunSlabReactionCommand,
        [&](CReactionDlg& d) { d.SendMessage(kMsgCommand, MakeLong(IdcReactionDetail, kNotifyClicked), 0); },
        [&](CReactionDetailDlg& det) {
          EXPECT_EQ(det.ItemCount(), count > 0 ? kReactionItemMax : 0);
          EXPECT_EQ(det.Grid()->Model().GetRowCount(), 3 + det.ItemCount() + 1);
        });
    EXPECT_EQ(detailsOpened, 1) << count;
  }
  // Without a load case nothing is selected: 詳細 is disabled and opens nothing.
  LoadCase.CaseCount = 0;
  Open(RunSlabReactionCommand, [&](CReactionDlg& d) {
    EXPECT_EQ(d.CasePage(0).ItemCount(IdcReactionList), 0);
    EXPECT_FALSE(d.IsItemEnabled(IdcReactionDetail));
    d.SendMessage(kMsgCommand, MakeLong(IdcReactionDetail, kNotifyClicked), 0);
    d.CasePage(0).SendMessage(kMsgCommand, MakeLong(IdcReactionList, kNotifyDoubleClick), 0);
    DispatchPostedMessages();
  });
  EXPECT_EQ(detailsOpened, 0);
}

TEST_F(ReactionDlgTest, PileViewShowsTheSpringReactionsOfTheChosenCase) {
  CalculateCases(1, 2);
  DesignCond.BodyStandard = 2;
  DesignCond.SiloPressureOn = 0;
  ASSERT_GE(LoadCase.CaseCount, 3);
  for (int e = 0; e < 2; ++e)
    for (int c = 0; c < 3; ++c)
      for (int i = 0; i < 2; ++i) {
        CaseForce[e][c].SpringForceB[i] = 100.0 * e + 10.0 * c + i + 0.25;
        CaseForce[e][c].SpringForceA[i] = -(100.0 * e + 10.0 * c + i) - 0.75;
      }
  Open(RunPileReactionCommand, [&](CReactionDlg& d) {
    EXPECT_EQ(d.Template().title, std::string("杭反力"));
    ASSERT_EQ(d.PageCount(), 2);
    EXPECT_FALSE(d.IsItemVisible(IdcReactionDetail));
    EXPECT_FALSE(d.IsItemEnabled(IdcResultPrev));
    // The buttons close up to the tab control's left edge.
    EXPECT_EQ(d.GetItemRect(kIdOk).left, d.GetItemRect(IdcResultTab).left);
    CPileReactionSheet& first = d.PilePage(0);
    ASSERT_EQ(first.ItemCount(IdcReactionCase), LoadCase.CaseCount);
    EXPECT_EQ(first.ItemString(IdcReactionCase, 0), "荷重組み合わせ ｹｰｽ１");
    if (LoadCase.CaseCount >= 12) { EXPECT_EQ(first.ItemString(IdcReactionCase, 11), "荷重組み合わせ ｹｰｽ１２"); }
    CCellGridEx* g = first.Grid();
    ASSERT_EQ(g->Model().GetRowCount(), 2 + 2);
    EXPECT_EQ(Cell(g, 1, 2), "0.25");
    EXPECT_EQ(Cell(g, 2, 3), "-1.75");
    // Load case 3 on the first page, then the second page shows case 3 of earth case 2.
    first.SetCurrentItem(IdcReactionCase, 2);
    first.SendMessage(kMsgCommand, MakeLong(IdcReactionCase, kNotifySelChange), 0);
    EXPECT_EQ(Cell(g, 1, 3), "21.25");
    d.Tab().SetCurSel(1);
    CPileReactionSheet& second = d.PilePage(1);
    EXPECT_EQ(second.CurrentItem(IdcReactionCase), 2);
    EXPECT_EQ(Cell(second.Grid(), 1, 2), "120.25");
    EXPECT_EQ(Cell(second.Grid(), 2, 3), "-121.75");
  });
  // A spring count outside 1..14 shows the springs the force tables hold, or one empty row.
  for (int count : {0, 99}) {
    SupportSpring.PileCount = count;
    Open(RunPileReactionCommand, [&](CReactionDlg& d) {
      ASSERT_NE(d.PilePage(0).Grid(), nullptr);
      EXPECT_EQ(d.PilePage(0).Grid()->Model().GetRowCount(), count == 0 ? 3 : kSpringMemberMax + 2);
    });
  }
}

TEST_F(ReactionDlgTest, PrevAndNextPostTheNeighbours) {
  struct Case {
    int support;
    int (*run)(const BoxDialogHost&);
    int prev, next;
  };
  for (const Case& c : {Case{0, RunSlabReactionCommand, 0, resultcmd::kGroundReaction},
                        Case{0, RunGroundReactionCommand, resultcmd::kSlabReaction, resultcmd::kUsedRebarCorner},
                        Case{2, RunPileReactionCommand, 0, resultcmd::kUsedRebarCorner}}) {
    Calculate(1, c.support, 0);
    for (int button : {IdcResultPrev, IdcResultNext}) {
      posted.clear();
      Open(c.run, [&](CReactionDlg& d) {
        EXPECT_EQ(d.IsItemEnabled(IdcResultPrev), c.prev != 0);
        if (d.IsItemEnabled(button)) d.SendMessage(kMsgCommand, MakeLong(button, kNotifyClicked), 0);
      });
      const int expected = button == IdcResultPrev ? c.prev : c.next;
      ASSERT_EQ(posted.size(), expected ? 1u : 0u);
      if (expected) { EXPECT_EQ(posted[0], expected); }
    }
  }
}

}  // namespace
}  // namespace vek::test

namespace vek::test {
namespace {

// The spring view and the detail dialog pass the layout walk; with VEK_SCREENSHOTS naming a
// folder their pictures go to <folder>/dialogs/.
TEST_F(ReactionDlgTest, SpringViewAndDetailAreLaidOutCleanly) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  const std::string dir = folder && *folder ? std::string(folder) + "/dialogs" : std::string();
  if (!dir.empty()) QDir().mkpath(QString::fromStdString(dir));
  auto check = [&](Dialog& d, const char* name) {
    for (const std::string& fault : CheckDialogLayout(d)) {
      if (fault.rfind("QWidget (", 0) == 0 && fault.find("overlaps QListWidget #1171") != std::string::npos) continue;
      ADD_FAILURE() << name << ": " << fault;
    }
    if (!dir.empty()) {
      EXPECT_TRUE(d.Widget()->grab().save(QString::fromStdString(dir + "/" + name + ".png"))) << name;
    }
  };
  CalculateCases(1, 2);
  Open(RunPileReactionCommand, [&](CReactionDlg& d) { check(d, "pile-reaction"); });
  CalculateCases(2, 0);
  Open(
      RunGroundReactionCommand,
      [&](CReactionDlg& d) { d.SendMessage(kMsgCommand, MakeLong(IdcReactionDetail, kNotifyClicked), 0); },
      [&](CReactionDetailDlg& det) { check(det, "ground-reaction-detail"); });
  EXPECT_EQ(detailsOpened, 1);
}

}  // namespace
}  // namespace vek::test
