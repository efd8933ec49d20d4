// 断面力図 opened after a calculation: the case lists, the table each choice paints (every
// table of the calculation is stamped with a number of its own first, so a wrong pick
// shows), the carrying of the choice from page to page, the earth-pressure list's state,
// the stretching frame, 前 / 次 and the layout walk.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "ResultTestSupport.h"
#include "../LayoutCheck.h"
#include "dialogs/results/ForceDiagramDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ResultFlags.h"

namespace vek::test {
namespace {

// The stamp of each table: case tables 1000 e + c + 1, the envelopes 501 .. 503.
double CaseStamp(int e, int c) { return 1000.0 * e + c + 1; }
// Envelope stamps lie below 1000 and above the case stamps used here with e = 0 (c + 1, at most
// 25), so a table picked by mistake gives a different number; for example CaseStamp(1, 1) = 1002
// marks earth index 1, load index 1.
constexpr double kMaxMomentStamp = 501, kMinMomentStamp = 502, kMaxShearStamp = 503;

class ForceDiagramDlgTest : public ResultDialogTest {
 protected:
  // A calculated one-cell box with n load cases (the first case's loads repeated), every
  // table stamped in its first moment and first shear value.
  void Prepare(int n, int standard, int silo) {
    Calculate(1, 0, 0);
    // CaseCount and the standard are set after the calculation, so the lists follow n, and
    // stamping afterwards replaces the computed values that would otherwise be drawn.
    LoadCase.CaseCount = n;
    DesignCond.BodyStandard = standard;
    DesignCond.SiloPressureOn = silo;
    // Every table up to the maximum counts is stamped, not only the first n, so an index beyond
    // the listed cases still shows a number of its own.
    for (int e = 0; e < kEarthCaseMax; ++e)
      for (int c = 0; c < kLoadCaseMax; ++c) CaseForce[e][c].Moment[0][0] = CaseForce[e][c].Shear[0][0] = CaseStamp(e, c);
    EnvMomentMax.Moment[0][0] = kMaxMomentStamp;
    EnvMomentMin.Moment[0][0] = kMinMomentStamp;
    EnvShearMax.Shear[0][0] = kMaxShearStamp;
  }
  static double Shown(CForceDiagramSheet& page) {
    // Page 0 draws moments and page 1 shears, so the stamp is read from the field that page draws.
    return page.PageIndex() == 0 ? page.Table().Moment[0][0] : page.Table().Shear[0][0];
  }
  // Grabs the diagram frame as an image so pictures can be compared pixel for pixel.
  static QImage Frame(CForceDiagramSheet& page) { return page.ItemWidget(IdcDiagramFrame)->grab().toImage(); }
};

TEST_F(ForceDiagramDlgTest, ListsNameEveryCaseAndTheEnvelopes) {
  struct Case {
    int n;
    const char* last;
  };
  // n = 1, 12 and 25 check the first, a two-digit and the largest list, each with the full-width
  // case number.
  for (const Case& c : {Case{1, "荷重組み合わせ ｹｰｽ１"}, Case{12, "荷重組み合わせ ｹｰｽ１２"}, Case{25, "荷重組み合わせ ｹｰｽ２５"}}) {
    SCOPED_TRACE(c.n);
    Prepare(c.n, StandardNexco, 0);
    RunDialog<CForceDiagramDlg>(RunForceDiagramCommand, [&](CForceDiagramDlg& d) {
      EXPECT_EQ(d.Tab().GetCurSel(), 0);
      d.Tab().SetCurSel(1);
      CForceDiagramSheet& m = d.Page(0);
      CForceDiagramSheet& s = d.Page(1);
      // The moment page lists n cases plus a maximum and a minimum envelope; the shear page lists
      // n plus only the maximum.
      ASSERT_EQ(m.ItemCount(IdcDiagramLoadCase), c.n + 2);
      ASSERT_EQ(s.ItemCount(IdcDiagramLoadCase), c.n + 1);
      for (CForceDiagramSheet* p : {&m, &s}) {
        EXPECT_EQ(p->ItemString(IdcDiagramLoadCase, 0), "荷重組み合わせ ｹｰｽ１");
        EXPECT_EQ(p->ItemString(IdcDiagramLoadCase, c.n - 1), c.last);
        EXPECT_EQ(p->ItemCount(IdcDiagramEarthCase), 2);
        EXPECT_EQ(p->ItemString(IdcDiagramEarthCase, 1), "ｹｰｽ２");
      }
      EXPECT_EQ(m.ItemString(IdcDiagramLoadCase, c.n), "最大曲げﾓｰﾒﾝﾄ");
      EXPECT_EQ(m.ItemString(IdcDiagramLoadCase, c.n + 1), "最小曲げﾓｰﾒﾝﾄ");
      EXPECT_EQ(s.ItemString(IdcDiagramLoadCase, c.n), "最大せん断力");
      std::string tab;
      d.Tab().GetTabText(0, tab);
      EXPECT_EQ(tab, "曲げﾓｰﾒﾝﾄ");
      d.Tab().GetTabText(1, tab);
      EXPECT_EQ(tab, "せん断");
    });
  }
}

TEST_F(ForceDiagramDlgTest, EachChoicePaintsItsOwnTable) {
  Prepare(3, StandardNexco, 0);
  struct Case {
    int page, item, earth;
    double stamp;
    int source;
    bool earthEnabled;
  };
  RunDialog<CForceDiagramDlg>(RunForceDiagramCommand, [&](CForceDiagramDlg& d) {
    CForceDiagramSheet& m = d.Page(0);
    // The dialog opens on the first case with earth index 0, so stamp 1 is drawn.
    EXPECT_EQ(Shown(m), CaseStamp(0, 0));
    const QImage before = Frame(m);
    // With 3 cases: page 0 item 2 with earth 0 gives 3, item 1 with earth 1 gives 1002, item 3 is
    // the maximum envelope (501) and item 4 the minimum (502); on page 1 item 0 with earth 1 gives
    // 1001 and item 3 the shear maximum (503). The earth list is disabled for every envelope.
    for (const Case& c : {Case{0, 2, 0, 3, kSourceLoadCase, true}, Case{0, 1, 1, 1002, kSourceLoadCase, true},
                          Case{0, 3, 1, kMaxMomentStamp, kSourceEnvelopeMax, false},
                          Case{0, 4, 0, kMinMomentStamp, kSourceEnvelopeMin, false},
                          Case{1, 0, 1, 1001, kSourceLoadCase, true},
                          Case{1, 3, 0, kMaxShearStamp, kSourceEnvelopeMax, false}}) {
      SCOPED_TRACE("page " + std::to_string(c.page) + " item " + std::to_string(c.item));
      d.Tab().SetCurSel(c.page);
      CForceDiagramSheet& p = d.Page(c.page);
      // The earth index is set without a notification before the load case is chosen, so the stamp
      // shows that the chosen case is drawn with that earth index.
      p.SetCurrentItem(IdcDiagramEarthCase, c.earth);
      Choose(p, IdcDiagramLoadCase, c.item);
      EXPECT_EQ(Shown(p), c.stamp);
      EXPECT_EQ(p.Source(), c.source);
      EXPECT_EQ(p.IsItemEnabled(IdcDiagramEarthCase), c.earthEnabled);
    }
    // The painted frame follows the choice: case 1's moments against the minimum envelope.
    d.Tab().SetCurSel(0);
    // Page 0 was left on the minimum envelope, so its picture differs from the one it opened with.
    EXPECT_NE(Frame(m), before);
    Choose(m, IdcDiagramLoadCase, 0);
    m.SetCurrentItem(IdcDiagramEarthCase, 0);
    Choose(m, IdcDiagramEarthCase, 0);
    // Once both lists are back on their first entries, each with its own notification, the picture
    // must equal the first grab exactly.
    EXPECT_EQ(Frame(m), before);
  });
}

TEST_F(ForceDiagramDlgTest, TheChoiceCarriesOverBetweenThePages) {
  Prepare(5, StandardNexco, 0);
  struct Case {
    int from, item, earth;  // chosen on page from
    int toItem, toEarth;    // shown on the other page
  };
  // With 5 cases, items 0 to 4 are cases on both pages, 5 is the maximum and 6 (moment page only)
  // the minimum. Item 6 becomes 5 on the shear page and stays 5 on the way back, so a minimum
  // comes back as the maximum.
  for (const Case& c : {Case{0, 2, 1, 2, 1}, Case{1, 4, 1, 4, 1}, Case{0, 6, 0, 5, 0}, Case{0, 5, 0, 5, 0},
                        Case{1, 5, 0, 5, 0}}) {
    SCOPED_TRACE("from " + std::to_string(c.from) + " item " + std::to_string(c.item));
    RunDialog<CForceDiagramDlg>(RunForceDiagramCommand, [&](CForceDiagramDlg& d) {
      d.Tab().SetCurSel(c.from);
      CForceDiagramSheet& from = d.Page(c.from);
      Choose(from, IdcDiagramLoadCase, c.item);
      from.SetCurrentItem(IdcDiagramEarthCase, c.earth);
      Choose(from, IdcDiagramEarthCase, c.earth);
      // 1 - from switches between pages 0 and 1.
      const int other = 1 - c.from;
      d.Tab().SetCurSel(other);
      CForceDiagramSheet& to = d.Page(other);
      EXPECT_EQ(to.CurrentItem(IdcDiagramLoadCase), c.toItem);
      EXPECT_EQ(to.CurrentItem(IdcDiagramEarthCase), c.toEarth);
      // A load case shows its own stamp; an envelope shows the maximum of the other page. For
      // example Case{0, 6, 0, 5, 0} gives other = 1 and so 503.
      const double expected = c.toItem < 5 ? CaseStamp(c.toEarth, c.toItem) : other == 0 ? kMaxMomentStamp : kMaxShearStamp;
      EXPECT_EQ(Shown(to), expected);
      // Back again: "最小曲げﾓｰﾒﾝﾄ" comes back as "最大曲げﾓｰﾒﾝﾄ".
      d.Tab().SetCurSel(c.from);
      EXPECT_EQ(from.CurrentItem(IdcDiagramLoadCase), c.toItem);
    });
  }
}

TEST_F(ForceDiagramDlgTest, OutsideNexcoOrWithSiloPressureTheFirstEarthCaseIsDrawn) {
  struct Case {
    int standard, silo;
  };
  // Standards 0 and 1 without silo pressure, and StandardNexco with it.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{StandardNexco, 1}}) {
    SCOPED_TRACE("standard " + std::to_string(c.standard) + " silo " + std::to_string(c.silo));
    Prepare(4, c.standard, c.silo);
    RunDialog<CForceDiagramDlg>(RunForceDiagramCommand, [&](CForceDiagramDlg& d) {
      for (int page : {0, 1}) {
        d.Tab().SetCurSel(page);
        CForceDiagramSheet& p = d.Page(page);
        // With the earth list closed, index 0 stays chosen, so item 2 draws CaseStamp(0, 2) = 3 on
        // both pages.
        Choose(p, IdcDiagramLoadCase, 2);
        EXPECT_FALSE(p.IsItemEnabled(IdcDiagramEarthCase));
        EXPECT_EQ(p.CurrentItem(IdcDiagramEarthCase), 0);
        EXPECT_EQ(Shown(p), CaseStamp(0, 2));
      }
    });
  }
}

TEST_F(ForceDiagramDlgTest, ResizingStretchesTheFrameAndRedraws) {
  Prepare(2, StandardNexco, 0);
  RunDialog<CForceDiagramDlg>(RunForceDiagramCommand, [&](CForceDiagramDlg& d) {
    // Both tabs are shown before the frames are measured.
    d.Tab().SetCurSel(1);
    d.Tab().SetCurSel(0);
    const Rect client = d.ClientRect();
    const Rect frames[2] = {d.Page(0).ItemRect(IdcDiagramFrame), d.Page(1).ItemRect(IdcDiagramFrame)};
    const QImage before = Frame(d.Page(0));
    // The client area grows by 120 by 80; the frames keep their top-left corner on both pages, and
    // page 1 is checked first although page 0 was shown while resizing.
    d.ResizeClient(client.Width() + 120, client.Height() + 80);
    for (int page : {1, 0}) {
      d.Tab().SetCurSel(page);
      const Rect r = d.Page(page).ItemRect(IdcDiagramFrame);
      EXPECT_EQ(r.left, frames[page].left);
      EXPECT_EQ(r.top, frames[page].top);
      EXPECT_EQ(r.Width(), frames[page].Width() + 120) << page;
      EXPECT_EQ(r.Height(), frames[page].Height() + 80) << page;
    }
    // The grabbed picture grows by the same amount as the frame.
    EXPECT_EQ(Frame(d.Page(0)).size(), before.size() + QSize(120, 80));
  });
}

TEST_F(ForceDiagramDlgTest, PrevAndNextPostTheNeighbours) {
  // Prev depends on the flags in this order: the minimum-rebar check, then the maximum check, then
  // a pending stress check, otherwise bending stress. Next always posts the load diagram.
  Prepare(1, 0, 0);
  struct Case {
    int minCheck, maxCheck, pending, prev;
  };
  for (const Case& c : {Case{1, 1, 1, resultcmd::kMinRebar}, Case{0, 1, 1, resultcmd::kMaxRebar},
                        Case{0, 0, 1, resultcmd::kShearStress}, Case{0, 0, 0, resultcmd::kBendStress}}) {
    DesignCond.MinRebarCheck = c.minCheck;
    DesignCond.MaxRebarCheck = c.maxCheck;
    ResultFlags.StressCheckPending = c.pending;
    for (int button : {IdcResultPrev, IdcResultNext}) {
      // posted is emptied before each run, so exactly one command must appear, and the dialog must
      // end with kIdOk.
      posted.clear();
      const int end = RunDialog<CForceDiagramDlg>(RunForceDiagramCommand, [&](CForceDiagramDlg& d) {
        d.SendMessage(kMsgCommand, MakeLong(button, kNotifyClicked), 0);
      });
      EXPECT_EQ(end, kIdOk);
      ASSERT_EQ(posted.size(), 1u);
      EXPECT_EQ(posted[0], button == IdcResultPrev ? c.prev : resultcmd::kLoadDiagram);
    }
  }
}

TEST_F(ForceDiagramDlgTest, IsLaidOutCleanly) {
  const char* folder = std::getenv("VEK_SCREENSHOTS");
  const std::string dir = folder && *folder ? std::string(folder) + "/dialogs" : std::string();
  if (!dir.empty()) QDir().mkpath(QString::fromStdString(dir));
  Calculate(2, 0, 0);
  RunDialog<CForceDiagramDlg>(RunForceDiagramCommand, [&](CForceDiagramDlg& d) {
    for (int page : {0, 1}) {
      d.Tab().SetCurSel(page);
      // CheckDialogLayout returns a list of faults; each is reported with its page number and the
      // walk carries on.
      for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << "page " << page << ": " << fault;
      if (!dir.empty()) {
        const std::string name = page == 0 ? "section-force-diagram.png" : "section-force-diagram-shear.png";
        EXPECT_TRUE(d.Widget()->grab().save(QString::fromStdString(dir + "/" + name)));
      }
    }
  });
}

}  // namespace
}  // namespace vek::test
