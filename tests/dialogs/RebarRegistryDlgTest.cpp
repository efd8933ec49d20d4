/*
 * Tests the rebar registry editor, which EditRebarRegistry opens over a CRebarRegistryFile kept in
 * a temporary folder. Run fills that registry from (diameter, value) pairs and installs a modal
 * hook that hands the dialog to a test callback, then removes the hook. Items reads the list box
 * as shown, and Entries reads the registry after the dialog closes. Together they check adding
 * with its input checks, moving and deleting, the order written to the file, a save that fails,
 * and the number-of-bars input method.
 */
#include "dialogs/box/RebarRegistryDlg.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <cstdlib>
#include <cstring>

#include "DialogTestSupport.h"
#include "LayoutCheck.h"
#include "model/RebarArrange.h"
#include "model/TestFolder.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/WriteFaults.h"

namespace vek::test {
namespace {


// Each test gets its own TestFolder, so a registry file written by one test is never seen by
// another.
class RebarRegistryDlgTest : public BoxDialogTest {
 protected:
  void SetUp() override {
    BoxDialogTest::SetUp();
    // Input method 0 shows entries as diameter@spacing; the number-of-bars test switches to 1
    // before calling Run.
    RebarArrange.InputMethod = 0;
  }
  // Runs the registry over a list of (diameter, value) in the test folder; act works on the
  // dialog.  The end code.
  int Run(std::vector<std::pair<double, double>> entries, std::function<void(CRebarRegistryDlg&)> act) {
    // A fresh registry for every Run; it is kept as a member so Entries can read it once the
    // dialog has closed.
    bars = std::make_unique<CRebarRegistryFile>(folder.path());
    // Each entry is appended at index Size(), so the given order is kept; its text follows the
    // current input method.
    for (const auto& e : entries) bars->SetFromText(bars->Size(), RebarEntryText(e.first, e.second, RebarArrange.InputMethod));
    // Only a CRebarRegistryDlg is passed to act, and the hook itself answers kIdCancel. The result
    // Run returns is the one EditRebarRegistry gives back (kIdOk after OK in the drag test).
    SetModalHook([act](Dialog& d) {
      if (auto* dlg = dynamic_cast<CRebarRegistryDlg*>(&d)) act(*dlg);
      return kIdCancel;
    });
    const int result = EditRebarRegistry(nullptr, *bars);
    // The hook is removed so that later dialogs are not driven by this act.
    SetModalHook({});
    return result;
  }
  static std::vector<std::string> Items(CRebarRegistryDlg& d) {
    std::vector<std::string> out;
    for (int i = 0; i < d.ItemCount(IdcRegList); ++i) out.push_back(d.ItemString(IdcRegList, i));
    return out;
  }
  static void Enter(CRebarRegistryDlg& d, int id, const char* text) {
    // Focus is moved first, as a user would, so the focus checks after a refusal start from a
    // known item.
    d.SetFocusItem(id);
    d.SetItemText(id, text);
  }
  std::vector<std::pair<double, double>> Entries() const {
    std::vector<std::pair<double, double>> out;
    for (int i = 0; i < bars->Size(); ++i) out.emplace_back(bars->Diameter(i), bars->Value(i));
    return out;
  }
  TestFolder folder;
  std::unique_ptr<CRebarRegistryFile> bars;
};

using Entry = std::pair<double, double>;

TEST_F(RebarRegistryDlgTest, AddAppendsAndRefusesDuplicatesAndBadValues) {
  struct Case {
    const char* dia;
    const char* value;
    const char* caption;  // nullptr: added
    const char* message;
    int focus;
  } cases[] = {
      {"51", "300", nullptr, nullptr, 0},
      {"13", "125", "登録済み", "既に同じ鉄筋データがリストに登録されています。", 0},
      {"0", "125", "鉄筋径", "鉄筋径を1 ～ 99 の範囲で入力してください。 ", IdcRegDiameter},
      {"12", "125", "鉄筋径", "有効な鉄筋径を入力してください。", IdcRegDiameter},
      {"16", "1000", "鉄筋間隔", "鉄筋間隔を1 ～ 999 の範囲で入力してください。 ", IdcRegValue},
      // A value with decimals is shown and kept as the whole number.
      {"16", "187.6", nullptr, nullptr, 0},
  };
  // All cases run in one session, so accepted entries stay in the list and want grows with them.
  Run({{13, 125}, {19, 250}}, [&](CRebarRegistryDlg& d) {
    std::vector<std::string> want = {"D13@125", "D19@250"};
    for (const Case& c : cases) {
      boxes->Clear();
      Enter(d, IdcRegDiameter, c.dia);
      Enter(d, IdcRegValue, c.value);
      d.PressButton(IdcRegAdd);
      if (!c.caption) {
        EXPECT_TRUE(boxes->Shown().empty()) << c.dia;
        // The expected text is built by the same formatter in mode 0, so it matches the list's
        // padding.
        want.push_back(RebarEntryText(std::atof(c.dia), std::atof(c.value), 0));
      } else {
        ASSERT_EQ(boxes->Shown().size(), 1u) << c.dia;
        EXPECT_EQ(boxes->Shown()[0].caption, c.caption);
        EXPECT_EQ(boxes->Shown()[0].text, c.message);
        // A focus of 0 skips the check; the duplicate case names no field.
        if (c.focus) { EXPECT_EQ(d.FocusItem(), c.focus); }
      }
      EXPECT_EQ(Items(d), want) << c.dia;
    }
    d.PressButton(kIdOk);
  });
  // Only accepted entries reach the registry, and 187.6 is kept as 188.
  EXPECT_EQ(Entries(), (std::vector<Entry>{{13, 125}, {19, 250}, {51, 300}, {16, 188}}));
}

TEST_F(RebarRegistryDlgTest, DeleteAndMoveKeepOneEntryAndTheEnds) {
  Run({{13, 125}, {16, 125}, {19, 125}}, [&](CRebarRegistryDlg& d) {
    d.SetCurrentItem(IdcRegList, 0);
    // Up on index 0 changes nothing.
    d.PressButton(IdcRegUp);  // the first stays first
    EXPECT_EQ(Items(d), (std::vector<std::string>{"D13@125", "D16@125", "D19@125"}));
    // Down swaps the selection with the next entry, and the selection moves with it to index 1.
    d.PressButton(IdcRegDown);
    EXPECT_EQ(Items(d), (std::vector<std::string>{"D16@125", "D13@125", "D19@125"}));
    EXPECT_EQ(d.CurrentItem(IdcRegList), 1);
    d.SetCurrentItem(IdcRegList, 2);
    d.PressButton(IdcRegDown);  // the last stays last
    EXPECT_EQ(d.CurrentItem(IdcRegList), 2);
    // Deleting the last of three entries selects the new last one, index 1.
    d.PressButton(IdcRegDelete);
    EXPECT_EQ(Items(d), (std::vector<std::string>{"D16@125", "D13@125"}));
    EXPECT_EQ(d.CurrentItem(IdcRegList), 1);
    d.SetCurrentItem(IdcRegList, 0);
    d.PressButton(IdcRegDelete);
    EXPECT_EQ(Items(d), (std::vector<std::string>{"D13@125"}));
    EXPECT_EQ(d.CurrentItem(IdcRegList), 0);
    // The only remaining entry cannot be deleted; one message is shown and the list is unchanged.
    d.PressButton(IdcRegDelete);  // the last entry stays
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, "ﾘｽﾄを全て削除することは出来ません。");
    EXPECT_EQ(Items(d), (std::vector<std::string>{"D13@125"}));
  });
  // Cancelled: the list and the file stay as they were.
  EXPECT_EQ(Entries(), (std::vector<Entry>{{13, 125}, {16, 125}, {19, 125}}));
  // Cancel writes no registry file at all.
  EXPECT_FALSE(FileExists(folder.file(RebarRegistryFileName(0))));
}

// Dragging the last entry to the top and OK: the file holds the new order, read back alike.
TEST_F(RebarRegistryDlgTest, DraggedOrderGoesToTheRegistryFile) {
  const int result = Run({{13, 125}, {16, 250}, {6, 75}}, [](CRebarRegistryDlg& d) {
    auto* list = qobject_cast<QListWidget*>(d.ItemWidget(IdcRegList));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->dragDropMode(), QAbstractItemView::InternalMove);
    // A model row move from index 2 to 0, which is what an InternalMove drag performs on the list.
    ASSERT_TRUE(list->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
    // The entry text is padded to fixed widths, as in "D 6@ 75".
    EXPECT_EQ(Items(d), (std::vector<std::string>{"D 6@ 75", "D13@125", "D16@250"}));
    d.PressButton(kIdOk);
  });
  EXPECT_EQ(result, kIdOk);
  // int32 1, int32 3, then the pairs as little-endian float64 (written by hand).
  std::string want = std::string("\x01\0\0\0\x03\0\0\0", 8);
  for (double v : {6.0, 75.0, 13.0, 125.0, 16.0, 250.0}) {
    unsigned char b[8];
    // Each value's eight bytes are appended as the double holds them in memory.
    std::memcpy(b, &v, 8);
    want.append(reinterpret_cast<char*>(b), 8);
  }
  std::string bytes;
  ASSERT_TRUE(ReadFile(folder.file(RebarRegistryFileName(0)), bytes));
  EXPECT_EQ(bytes, want);
  CRebarRegistryFile back(folder.path());
  // Reading the written file back gives the dragged order.
  EXPECT_EQ(back.Load(RebarRegistryFileName(0), 0), RegistryRead);
  ASSERT_EQ(back.Size(), 3);
  EXPECT_EQ(back.Diameter(0), 6.0);
  EXPECT_EQ(back.Value(0), 75.0);
  EXPECT_EQ(back.Value(2), 250.0);
}

// OK with a registry file that cannot be written (here a full disk): the user is told why,
// the file keeps its previous entries, and the list of this session is the edited one.
TEST_F(RebarRegistryDlgTest, AFailedSaveIsToldAndKeepsTheFile) {
  const std::string path = folder.file(RebarRegistryFileName(0));
  CRebarRegistryFile before(folder.path());
  before.SetFromText(0, "D22@200");
  // A first file is written without faults so there are old bytes to compare against.
  ASSERT_EQ(before.Save(RebarRegistryFileName(0)), 1);
  std::string old;
  ASSERT_TRUE(ReadFile(path, old));
  int result = 0;
  {
    // The write hooks inject a full-disk fault only inside this block, so the ReadFile calls below
    // run without it.
    ScopedWriteHooks fault(DiskFullAfter(16));
    result = Run({{13, 125}, {16, 250}}, [](CRebarRegistryDlg& d) { d.PressButton(kIdOk); });
  }
  EXPECT_EQ(result, kIdOk);
  ASSERT_EQ(boxes->Shown().size(), 1u);
  EXPECT_EQ(boxes->Shown()[0].caption, "鉄筋登録");
  // The message starts with the file's path and then gives the reason.
  EXPECT_EQ(boxes->Shown()[0].text.find(path), 0u);
  EXPECT_NE(boxes->Shown()[0].text.find("ディスクの空き容量が不足しています"), std::string::npos)
      << Cp932ToUtf8(boxes->Shown()[0].text);
  std::string now;
  ASSERT_TRUE(ReadFile(path, now));
  // The failed save left the previous file byte-for-byte intact.
  EXPECT_TRUE(now == old);
  // The in-memory registry still holds the list as it was edited.
  EXPECT_EQ(Entries(), (std::vector<Entry>{{13, 125}, {16, 250}}));
}

TEST_F(RebarRegistryDlgTest, NumberOfBarsInputAndLayout) {
  // Number-of-bars mode: entries read diameter X count, the separator and unit labels change, and
  // a count of 1000 is refused under the 鉄筋本数 caption.
  RebarArrange.InputMethod = 1;
  const char* shots = std::getenv("VEK_SCREENSHOTS");
  Run({{13, 8}, {22, 12}}, [&](CRebarRegistryDlg& d) {
    EXPECT_EQ(Items(d), (std::vector<std::string>{"D13X  8", "D22X 12"}));
    EXPECT_EQ(d.ItemText(IdcRegSeparator), "×");
    EXPECT_EQ(d.ItemText(IdcRegUnit), "本");
    Enter(d, IdcRegDiameter, "25");
    Enter(d, IdcRegValue, "1000");
    d.PressButton(IdcRegAdd);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].caption, "鉄筋本数");
    for (const std::string& fault : CheckDialogLayout(d)) ADD_FAILURE() << fault;
    // The screenshot is saved only when VEK_SCREENSHOTS names a folder.
    if (shots && *shots) {
      QDir().mkpath(QString(shots) + "/dialogs");
      EXPECT_TRUE(d.Widget()->grab().save(QString(shots) + "/dialogs/rebar-registry.png"));
    }
  });
}

}  // namespace
}  // namespace vek::test
