/*
 * Implements the two pages of the section-force diagram and the tab dialog that holds them. Each
 * page fills its load-case list with the n combination cases, followed by envelope entries:
 * maximum and minimum moment on page 0, maximum shear on page 1. Its earth-pressure list gets two
 * cases. Refresh maps the current selection to a copy of one CaseForce table or one envelope
 * table, and the Painter draws only that copy. On a tab change the dialog reads the old page's
 * selection and pushes it into the new page through Select, creating the page first if it does not
 * exist yet.
 */
#include "dialogs/results/ForceDiagramDlg.h"

#include <algorithm>
#include <string>

#include "dialogs/results/ResultCommands.h"
#include "draw/SectionForceFigure.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

constexpr ControlTemplate kForceDiagramControls[] = {
    {IdcResultTab, ControlKind::TabControl, "", 0, 7, 7, 316, 236},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 166, 248, 50, 14},
    {IdcResultPrev, ControlKind::PushButton, "前(&<)", 0, 220, 248, 50, 14},
    {IdcResultNext, ControlKind::PushButton, "次(&>)", 0, 273, 248, 50, 14},
};
constexpr DialogTemplate kForceDiagramTemplate = {"断面力図", 330, 269, "ＭＳ ゴシック", 9, kDialogResizable, kForceDiagramControls};

constexpr ControlTemplate kForceDiagramPageControls[] = {
    {-1, ControlKind::Label, "荷重ｹｰｽ番号：", 0, 6, 7, 92, 12},
    {IdcDiagramLoadCase, ControlKind::ComboList, "", 0, 100, 6, 110, kComboCy},
    {-1, ControlKind::Label, "静止土圧係数ｹｰｽ番号：", 0, 6, 23, 92, 12},
    {IdcDiagramEarthCase, ControlKind::ComboList, "", 0, 100, 22, 60, kComboCy},
    {IdcDiagramFrame, ControlKind::Frame, "", kStyleBorder, 6, 42, 300, 172},
};
constexpr DialogTemplate kForceDiagramPageTemplate = {"断面サブ", 312, 218, "ＭＳ ゴシック", 9, kDialogChild, kForceDiagramPageControls};

// The full-width numerals "１" .. "４０" that number the cases in the lists.
std::string FullWidthNumber(int n) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  std::string text;
  // The tens digit is written only when n >= 10: 7 gives "７", and 25 gives "２" then "５".
  if (n >= 10) text += kDigits[(n / 10) % 10];
  text += kDigits[n % 10];
  return text;
}

}  // namespace

// A count of 0 or less still offers one case, and a count above kLoadCaseMax is capped, so list
// indices stay within 0 .. kLoadCaseMax - 1.
int ResultLoadCaseCount() { return std::clamp(LoadCase.CaseCount, 1, kLoadCaseMax); }

bool EarthCaseSelectable() { return GetDesignStandard() == StandardNexco && DesignCond.SiloPressureOn != 1; }

Rect ClearDiagramFrame(DeviceContext& dc, const Rect& client) {
  // The rectangle reaches one pixel past the client area on each side: a client of 0,0 - 300,172
  // gives -1,-1 - 301,173, and the figure is drawn into this larger rectangle.
  const Rect r{client.left - 1, client.top - 1, client.right + 1, client.bottom + 1};
  dc.FillRect(r, Rgb(255, 255, 255));
  dc.SetBackgroundColour(Rgb(255, 255, 255));
  return r;
}

// Paints the page's table into the drawing frame on a white ground.
class CForceDiagramSheet::Painter : public ControlHandler {
 public:
  explicit Painter(CForceDiagramSheet& sheet) : sheet_(sheet) {}
  bool OnPaint(DeviceContext& dc, const Rect& client) override {
    const Rect r = ClearDiagramFrame(dc, client);
    // Page 0 draws moments and any other page draws shear, both from the page's own copy of the
    // table rather than from the result arrays.
    DrawSectionForceFigure(dc, r, DimBox, MemberPoints, *sheet_.table_, sheet_.page_ == 0 ? kForceMoment : kForceShear);
    return true;
  }

 private:
  CForceDiagramSheet& sheet_;
};

CForceDiagramSheet::CForceDiagramSheet(Dialog* parent, int page)
    : CSheetDlg(kForceDiagramPageTemplate, parent), page_(page), table_(std::make_unique<ForceTable>()) {}

CForceDiagramSheet::~CForceDiagramSheet() = default;

void CForceDiagramSheet::OnInitDialog() {
  CSheetDlg::OnInitDialog();
  // The frame's first rectangle is the base that OnSize anchors from; OnSize does nothing while
  // this rectangle is still empty.
  frameRect_ = GetItemRect(IdcDiagramFrame);
  painter_ = std::make_unique<Painter>(*this);
  painter_->Attach(*this, IdcDiagramFrame);
  const int n = ResultLoadCaseCount();
  ClearItems(IdcDiagramLoadCase);
  // Items 0 .. n - 1 are the load cases, and the envelope items follow at n (and at n + 1 on the
  // moment page); Refresh and the tab handler both rely on this order.
  for (int c = 0; c < n; ++c) AddItemString(IdcDiagramLoadCase, "荷重組み合わせ ｹｰｽ" + FullWidthNumber(c + 1));
  if (page_ == 0) {
    AddItemString(IdcDiagramLoadCase, "最大曲げﾓｰﾒﾝﾄ");
    AddItemString(IdcDiagramLoadCase, "最小曲げﾓｰﾒﾝﾄ");
  } else {
    AddItemString(IdcDiagramLoadCase, "最大せん断力");
  }
  ClearItems(IdcDiagramEarthCase);
  AddItemString(IdcDiagramEarthCase, "ｹｰｽ１");
  AddItemString(IdcDiagramEarthCase, "ｹｰｽ２");
  // Select ends in Refresh, so a table has been copied before the first paint.
  Select(0, 0);
}

void CForceDiagramSheet::Select(int item, int earth) {
  // Clamping keeps an item beyond the list on its last entry.
  SetCurrentItem(IdcDiagramLoadCase, std::clamp(item, 0, ItemCount(IdcDiagramLoadCase) - 1));
  SetCurrentItem(IdcDiagramEarthCase, std::clamp(earth, 0, 1));
  Refresh();
}

void CForceDiagramSheet::Refresh() {
  const int n = ResultLoadCaseCount();
  const int item = std::max(0, CurrentItem(IdcDiagramLoadCase));
  // An envelope item disables the earth list, because the envelope tables are not indexed by
  // earth-pressure case.
  const bool selectable = EarthCaseSelectable() && item < n;
  EnableItem(IdcDiagramEarthCase, selectable);
  // A list that cannot be chosen from shows and draws the first earth-pressure case.
  if (!EarthCaseSelectable()) SetCurrentItem(IdcDiagramEarthCase, 0);
  const int earth = std::clamp(CurrentItem(IdcDiagramEarthCase), 0, kEarthCaseMax - 1);
  // With n = 3, items 0 .. 2 copy CaseForce[earth][item], item 3 copies the page's maximum
  // envelope, and item 4 (moment page only) copies EnvMomentMin.
  if (item < n) {
    *table_ = CaseForce[earth][item];
    source_ = kSourceLoadCase;
  } else if (item == n) {
    *table_ = page_ == 0 ? EnvMomentMax : EnvShearMax;
    source_ = kSourceEnvelopeMax;
  } else {
    *table_ = EnvMomentMin;
    source_ = kSourceEnvelopeMin;
  }
  // Refresh can run before the page window exists; in that case only the table is updated.
  if (IsCreated()) RepaintItem(IdcDiagramFrame);
}

void CForceDiagramSheet::OnSize(int width, int height) {
  CSheetDlg::OnSize(width, height);
  // Size changes that arrive before OnInitDialog has recorded the frame rectangle are ignored.
  if (frameRect_.IsEmpty() || !IsInitialised()) return;
  AnchorItem(IdcDiagramFrame, frameRect_, 5);
  RepaintItem(IdcDiagramFrame);
}

void CForceDiagramSheet::OnCommand(int id, int code) {
  // A change in either list rereads the whole selection; every other command goes to the base
  // sheet.
  if ((id == IdcDiagramLoadCase || id == IdcDiagramEarthCase) && code == kNotifySelChange) {
    Refresh();
    return;
  }
  CSheetDlg::OnCommand(id, code);
}

CForceDiagramDlg::CForceDiagramDlg(const BoxDialogHost& host, int initialPage)
    : CResultDlg(kForceDiagramTemplate, host), moment_(this, 0), shear_(this, 1), initialPage_(initialPage) {}

void CForceDiagramDlg::AddPages() {
  pages_ = {&moment_, &shear_};
  Tab().AddPage(&moment_, "曲げﾓｰﾒﾝﾄ");
  Tab().AddPage(&shear_, "せん断");
  // Only 1 selects the shear tab; any other value leaves the moment tab current.
  if (initialPage_ == 1) Tab().SetCurSel(1);
}

std::intptr_t CForceDiagramDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (msg == UM_TABCHANGED && static_cast<int>(wParam) == IdcResultTab) {
    // lParam carries the new tab in its low word and the old tab in its high word.
    const int cur = static_cast<int>(lParam & 0xFFFF), previous = static_cast<int>((lParam >> 16) & 0xFFFF);
    if (cur >= 0 && cur < 2 && previous >= 0 && previous < 2 && cur != previous && Page(previous).IsCreated()) {
      // The load case and its earth-pressure case go over to the new page; an envelope
      // becomes that page's first envelope.
      CForceDiagramSheet& from = Page(previous);
      const int n = ResultLoadCaseCount();
      int item = std::max(0, from.CurrentItem(IdcDiagramLoadCase));
      int earth = std::max(0, from.CurrentItem(IdcDiagramEarthCase));
      // Any envelope becomes item n, the first envelope, with earth case 0. For example, leaving
      // the moment page on 最小曲げﾓｰﾒﾝﾄ (item n + 1) lands on 最大せん断力 on the shear page.
      if (item >= n) item = n, earth = 0;
      CForceDiagramSheet& to = Page(cur);
      // A page not yet shown has no lists, so it is created before Select writes into them.
      if (!to.IsCreated()) to.Create();
      to.Select(item, earth);
    }
  }
  return CResultDlg::OnMessage(msg, wParam, lParam);
}

int CForceDiagramDlg::PrevCommand() const {
  // 前 leads to the minimum-rebar check when it is on, else to the maximum-rebar check, else to the
  // shear stress while the stress check is pending, else to the bending stress.
  if (DesignCond.MinRebarCheck > 0) return resultcmd::kMinRebar;
  if (DesignCond.MaxRebarCheck > 0) return resultcmd::kMaxRebar;
  return ResultFlags.StressCheckPending ? resultcmd::kShearStress : resultcmd::kBendStress;
}

int CForceDiagramDlg::NextCommand() const { return resultcmd::kLoadDiagram; }

}  // namespace vek
