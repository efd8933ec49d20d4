/*
 * Implements the load-action diagram dialog. It has a case list that can also be typed into, a
 * load-name list rebuilt from the chosen case, an earth-pressure list and a drawing frame.
 * BuildNames fills m_codes with the load codes of the chosen case. The Painter passes the selected
 * list index together with m_codes to the figure, so the list and m_codes must always be rebuilt
 * together. 前 and 次 close the dialog and ask the host to open the neighbouring result.
 */
#include "dialogs/results/LoadDiagramDlg.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "dialogs/results/AnchoragePosDlg.h"
#include "dialogs/results/ForceDiagramDlg.h"
#include "dialogs/results/ResultCommands.h"
#include "draw/LoadActionFigure.h"
#include "model/CheckMethod.h"
#include "model/DesignCond.h"
#include "model/LoadInput.h"
#include "model/ModelQueries.h"
#include "model/ResultFlags.h"
#include "model/SupportRecords.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

constexpr ControlTemplate kLoadDiagramControls[] = {
    {-1, ControlKind::Label, "荷重ｹｰｽ番号：", 0, 7, 8, 92, 12},
    {IdcLoadDiagramCase, ControlKind::ComboEdit, "", 0, 100, 6, 40, kComboCy},
    {-1, ControlKind::Label, "荷重名称：", 0, 150, 8, 50, 12},
    {IdcLoadDiagramName, ControlKind::ComboList, "", 0, 200, 6, 131, kComboCy},
    {-1, ControlKind::Label, "静止土圧係数ｹｰｽ番号：", 0, 7, 24, 92, 12},
    {IdcDiagramEarthCase, ControlKind::ComboList, "", 0, 100, 22, 60, kComboCy},
    {IdcLoadDiagramFrame, ControlKind::Frame, "", kStyleBorder, 7, 42, 324, 196},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 172, 243, 50, 14},
    {IdcResultPrev, ControlKind::PushButton, "前(&<)", 0, 227, 243, 50, 14},
    {IdcResultNext, ControlKind::PushButton, "次(&>)", 0, 281, 243, 50, 14},
};
constexpr DialogTemplate kLoadDiagramTemplate = {"荷重作用図", 338, 264, "ＭＳ ゴシック", 9, kDialogResizable, kLoadDiagramControls};

}  // namespace

std::string LoadItemName(int code) {
  static const char* const kNames[] = {"死荷重(浮力無し)", "死荷重(浮力有り)", "任意死荷重１", "任意死荷重２", "温度荷重１",
                                       "温度荷重２", "活荷重１", "活荷重２", "活荷重３", "活荷重４", "活荷重５", "活荷重６",
                                       "活荷重７", "内水位１", "内水位２", "内水位３", "1-1断面力", "11-11断面力",
                                       "柱頭せん断力"};
  if (code == kAllLoadsItem) return "全荷重";
  // Codes outside 0 .. 18, other than kAllLoadsItem, give an empty name.
  return code >= 0 && code < 19 ? kNames[code] : "";
}

int LoadDiagramNext() {
  // Anchor methods 0 and 1 have an anchorage-position result; for any other method 次 goes where
  // that result's 次 would go.
  if (optD.AnchorMethod < 2) return resultcmd::kAnchorPos;
  return AnchorPosNext();
}

// Paints the chosen loads into the frame on a white ground.
class CLoadDiagramDlg::Painter : public ControlHandler {
 public:
  explicit Painter(CLoadDiagramDlg& dlg) : dlg_(dlg) {}
  bool OnPaint(DeviceContext& dc, const Rect& client) override {
    const Rect r = ClearDiagramFrame(dc, client);
    const int item = std::max(0, dlg_.CurrentItem(IdcLoadDiagramName));
    const int earth = std::clamp(dlg_.CurrentItem(IdcDiagramEarthCase), 0, 1);
    // The selected index is handed over together with m_codes, so the figure can turn the list
    // position into a load code.
    DrawLoadActionFigure(dc, r, DimBox, item, earth, dlg_.m_codes, dlg_.m_codeCount);
    return true;
  }

 private:
  CLoadDiagramDlg& dlg_;
};

// The dialog has no owner; the stored host supplies postCommand for 前 and 次.
CLoadDiagramDlg::CLoadDiagramDlg(const BoxDialogHost& host) : CBaseDlg(kLoadDiagramTemplate, nullptr), host_(host) {}

CLoadDiagramDlg::~CLoadDiagramDlg() = default;

void CLoadDiagramDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  SetResultDialogIcon(*this);
  prev_.Attach(*this, IdcResultPrev);
  next_.Attach(*this, IdcResultNext);
  // While the stress check waits for a rerun the results after this one cannot be opened.
  EnableItem(IdcResultNext, !ResultFlags.StressCheckPending && LoadDiagramNext() != 0);
  const int n = ResultLoadCaseCount();
  ClearItems(IdcLoadDiagramCase);
  for (int c = 1; c <= n; ++c) AddItemString(IdcLoadDiagramCase, std::to_string(c));
  // The edit accepts two characters, enough for any two-digit case number.
  SetItemTextLimit(IdcLoadDiagramCase, 2);
  case_.Attach(*this, IdcLoadDiagramCase);
  case_.Edit().SetInt(1, "%2d", 1, n);
  SetCurrentItem(IdcLoadDiagramCase, 0);
  ClearItems(IdcDiagramEarthCase);
  AddItemString(IdcDiagramEarthCase, "ケース１");
  AddItemString(IdcDiagramEarthCase, "ケース２");
  SetCurrentItem(IdcDiagramEarthCase, 0);
  // The earth-pressure list is enabled only under the NEXCO standard with silo pressure at 0.
  EnableItem(IdcDiagramEarthCase, GetDesignStandard() == StandardNexco && DesignCond.SiloPressureOn == 0);
  painter_ = std::make_unique<Painter>(*this);
  painter_->Attach(*this, IdcLoadDiagramFrame);
  BuildNames();
  // The rectangles are recorded only after every control is set up; recorded_ keeps OnSize from
  // anchoring from empty rectangles before then.
  frameRect_ = GetItemRect(IdcLoadDiagramFrame);
  okRect_ = GetItemRect(kIdOk);
  prevRect_ = GetItemRect(IdcResultPrev);
  nextRect_ = GetItemRect(IdcResultNext);
  recorded_ = true;
  SetFocusItem(kIdOk);
}

void CLoadDiagramDlg::BuildNames() {
  // The clamp makes a list with no selection (-1) read case 0.
  const int c = std::clamp(CurrentItem(IdcLoadDiagramCase), 0, kLoadCaseMax - 1);
  ClearItems(IdcLoadDiagramName);
  m_codeCount = 0;
  // Entry 0 is always 全荷重, so m_codeCount is at least 1 and selecting item 0 after a rebuild is
  // always valid.
  m_codes[m_codeCount++] = kAllLoadsItem;
  for (int j = 0; j < kUnitLoadCount; ++j)
    if (j != 4 && j != 5 && LoadCase.UnitSel[c][j] != 0) m_codes[m_codeCount++] = j;  // temperature is not drawn
  for (int j = 0; j < kImportTableCount; ++j)
    if (LoadCase.ImportSel[c][j] != 0) m_codes[m_codeCount++] = 16 + j;
  for (int i = 0; i < m_codeCount; ++i) AddItemString(IdcLoadDiagramName, LoadItemName(m_codes[i]));
  SetCurrentItem(IdcLoadDiagramName, 0);
}

void CLoadDiagramDlg::Repaint() {
  if (IsCreated()) RepaintItem(IdcLoadDiagramFrame);
}

void CLoadDiagramDlg::TakeTypedCase() {
  std::string text = ItemText(IdcLoadDiagramCase);
  // Leading spaces are dropped, so " 3", as the %2d format writes it, still matches the entry "3".
  text.erase(0, text.find_first_not_of(' '));
  const int n = ItemCount(IdcLoadDiagramCase);
  int found = -1;
  // With five cases, "3" matches item 2 and "1" matches item 0. The text "9" matches nothing, and
  // an empty text skips the search; both end on item 4, the last case.
  for (int i = 0; i < n && found < 0 && !text.empty(); ++i)
    if (ItemString(IdcLoadDiagramCase, i).rfind(text, 0) == 0) found = i;
  if (found < 0) found = n - 1;
  SetCurrentItem(IdcLoadDiagramCase, found);
  // The edit is rewritten with the number actually chosen, so a typed 9 reads 5 afterwards when
  // there are five cases.
  case_.Edit().SetIntValue(found + 1);
  BuildNames();
  Repaint();
}

std::intptr_t CLoadDiagramDlg::OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  // Leaving the case edit commits the typed text; this message is handled here and not passed on.
  if (msg == UM_EDITLEAVE && static_cast<int>(wParam) == IdcLoadDiagramCase) {
    TakeTypedCase();
    return 0;
  }
  return CBaseDlg::OnMessage(msg, wParam, lParam);
}

void CLoadDiagramDlg::OnSize(int width, int height) {
  CBaseDlg::OnSize(width, height);
  if (!recorded_) return;
  AnchorItem(IdcLoadDiagramFrame, frameRect_, 5);
  AnchorItem(kIdOk, okRect_, 3);
  AnchorItem(IdcResultPrev, prevRect_, 3);
  AnchorItem(IdcResultNext, nextRect_, 3);
  Repaint();
}

void CLoadDiagramDlg::OnCommand(int id, int code) {
  if (id == IdcResultPrev || id == IdcResultNext) {
    // 前 always goes to the force diagram. 次 may be 0, and then the dialog only closes.
    const int command = id == IdcResultPrev ? resultcmd::kForceDiagram : LoadDiagramNext();
    // The dialog is ended before the command is handed to the host.
    EndDialog(kIdOk);
    if (command && host_.postCommand) host_.postCommand(command);
    return;
  }
  if (code == kNotifySelChange) {
    if (id == IdcLoadDiagramCase) {
      // A choice from the list writes the 1-based case number into the edit and restarts the name
      // list at 全荷重.
      case_.Edit().SetIntValue(std::max(0, CurrentItem(IdcLoadDiagramCase)) + 1);
      BuildNames();
      Repaint();
      return;
    }
    if (id == IdcLoadDiagramName || id == IdcDiagramEarthCase) {
      Repaint();
      return;
    }
  }
  CBaseDlg::OnCommand(id, code);
}

}  // namespace vek
