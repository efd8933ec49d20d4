/*
 * Runs the reinforcement dialog for the wings: the template builds the controls, and OnInitDialog
 * adds a tab only for each wing that exists and asks for the calculation (ReinfCalc). Each field
 * is reached by an index k from 0 to 7, and Diameters, Numbers, kDiaIds, kNumberIds and kDiaNames
 * all list their entries in the same k order. SelectTab sets current_ and ShowValues fills the
 * controls from m_data. ReadControls writes them back before a tab change, a reset or OK.
 * SaveAndClose refuses OK while a diameter is unknown, and calls InvalidateWing only when some
 * value differs from the atInit_ snapshot.
 */
#include "dialogs/wing_long/WingRebarDlg.h"

#include <cstdio>
#include <string>

#include "dialogs/wing_long/WingCommands.h"
#include "dialogs/wing_long/WingTabs.h"
#include "model/ModelQueries.h"
#include "model/RebarArrange.h"
#include "model/RebarTable.h"
#include "model/StringTable.h"

namespace vek {

namespace {

// Column positions and widths shared by every row: the label, the diameter combo, the cover or
// spacing edit, and the unit label.
constexpr int kWingRebarLabelX = 15, kLabelW = 56, kComboX = 74, kComboW = 46, kWingRebarEditX = 124, kWingRebarEditW = 28, kWingRebarUnitX = 155,
              kUnitW = 16;

// Entries with id -1 are static texts that the code never addresses. The Next button starts
// disabled through kStyleDisabled.
constexpr ControlTemplate kWingRebarControls[] = {
    {IdcRebarTab, ControlKind::TabControl, "", 0, 7, 2, 330, 20},
    {-1, ControlKind::GroupBox, "主鉄筋(&W)", 0, 7, 22, 170, 60},
    {-1, ControlKind::Label, "径", 0, kComboX, 34, kComboW, 12},
    {-1, ControlKind::Label, "かぶり", 0, kWingRebarEditX, 34, 30, 12},
    {-1, ControlKind::Label, "外側", 0, kWingRebarLabelX, 48, kLabelW, 12},
    {IdcRebarMainOutDia, ControlKind::ComboList, "", 0, kComboX, 47, kComboW, kComboCy},
    {IdcRebarMainOutCover, ControlKind::Edit, "", kStyleRight, kWingRebarEditX, 48, kWingRebarEditW, 12},
    {-1, ControlKind::Label, "mm", 0, kWingRebarUnitX, 48, kUnitW, 12},
    {-1, ControlKind::Label, "内側", 0, kWingRebarLabelX, 64, kLabelW, 12},
    {IdcRebarMainInDia, ControlKind::ComboList, "", 0, kComboX, 63, kComboW, kComboCy},
    {IdcRebarMainInCover, ControlKind::Edit, "", kStyleRight, kWingRebarEditX, 64, kWingRebarEditW, 12},
    {-1, ControlKind::Label, "mm", 0, kWingRebarUnitX, 64, kUnitW, 12},

    {-1, ControlKind::GroupBox, "常時(&N)", 0, 7, 86, 170, 74},
    {-1, ControlKind::Label, "径", 0, kComboX, 98, kComboW, 12},
    {IdcRebarNormPitchCaption, ControlKind::Label, "間隔", 0, kWingRebarEditX, 98, 30, 12},
    {-1, ControlKind::Label, "配力筋外側", 0, kWingRebarLabelX, 112, kLabelW, 12},
    {IdcRebarNormDiaOut, ControlKind::ComboList, "", 0, kComboX, 111, kComboW, kComboCy},
    {IdcRebarNormPitchOut, ControlKind::Edit, "", kStyleRight, kWingRebarEditX, 112, kWingRebarEditW, 12},
    {IdcRebarNormUnitOut, ControlKind::Label, "mm", 0, kWingRebarUnitX, 112, kUnitW, 12},
    {-1, ControlKind::Label, "配力筋内側", 0, kWingRebarLabelX, 128, kLabelW, 12},
    {IdcRebarNormDiaIn, ControlKind::ComboList, "", 0, kComboX, 127, kComboW, kComboCy},
    {IdcRebarNormPitchIn, ControlKind::Edit, "", kStyleRight, kWingRebarEditX, 128, kWingRebarEditW, 12},
    {IdcRebarNormUnitIn, ControlKind::Label, "mm", 0, kWingRebarUnitX, 128, kUnitW, 12},
    {-1, ControlKind::Label, "補強鉄筋", 0, kWingRebarLabelX, 144, kLabelW, 12},
    {IdcRebarNormDiaReinf, ControlKind::ComboList, "", 0, kComboX, 143, kComboW, kComboCy},
    {IdcRebarNormPitchReinf, ControlKind::Edit, "", kStyleRight, kWingRebarEditX, 144, kWingRebarEditW, 12},
    {IdcRebarNormUnitReinf, ControlKind::Label, "mm", 0, kWingRebarUnitX, 144, kUnitW, 12},

    {-1, ControlKind::GroupBox, "その他の荷重時(&E)", 0, 7, 164, 170, 74},
    {-1, ControlKind::Label, "径", 0, kComboX, 176, kComboW, 12},
    {IdcRebarOtherPitchCaption, ControlKind::Label, "間隔", 0, kWingRebarEditX, 176, 30, 12},
    {-1, ControlKind::Label, "配力筋外側", 0, kWingRebarLabelX, 190, kLabelW, 12},
    {IdcRebarOtherDiaOut, ControlKind::ComboList, "", 0, kComboX, 189, kComboW, kComboCy},
    {IdcRebarOtherPitchOut, ControlKind::Edit, "", kStyleRight, kWingRebarEditX, 190, kWingRebarEditW, 12},
    {IdcRebarOtherUnitOut, ControlKind::Label, "mm", 0, kWingRebarUnitX, 190, kUnitW, 12},
    {-1, ControlKind::Label, "配力筋内側", 0, kWingRebarLabelX, 206, kLabelW, 12},
    {IdcRebarOtherDiaIn, ControlKind::ComboList, "", 0, kComboX, 205, kComboW, kComboCy},
    {IdcRebarOtherPitchIn, ControlKind::Edit, "", kStyleRight, kWingRebarEditX, 206, kWingRebarEditW, 12},
    {IdcRebarOtherUnitIn, ControlKind::Label, "mm", 0, kWingRebarUnitX, 206, kUnitW, 12},
    {-1, ControlKind::Label, "補強鉄筋", 0, kWingRebarLabelX, 222, kLabelW, 12},
    {IdcRebarOtherDiaReinf, ControlKind::ComboList, "", 0, kComboX, 221, kComboW, kComboCy},
    {IdcRebarOtherPitchReinf, ControlKind::Edit, "", kStyleRight, kWingRebarEditX, 222, kWingRebarEditW, 12},
    {IdcRebarOtherUnitReinf, ControlKind::Label, "mm", 0, kWingRebarUnitX, 222, kUnitW, 12},

    {IdcRebarPicture, ControlKind::Picture, "", kStyleBorder, 184, 26, 153, 212},
    {IdcRebarPrev, ControlKind::PushButton, "前(&<)", 0, 7, 246, 44, 14},
    {IdcRebarNext, ControlKind::PushButton, "次(&>)", kStyleDisabled, 55, 246, 44, 14},
    {IdcRebarReset, ControlKind::PushButton, "ﾘｾｯﾄ(&R)", 0, 103, 246, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 239, 246, 48, 14},
    {kIdCancel, ControlKind::PushButton, "ｷｬﾝｾﾙ", 0, 289, 246, 48, 14},
};

constexpr DialogTemplate kWingRebarTemplate = {"カルバートウィングの補強鉄筋", 344, 278, "ＭＳ Ｐゴシック", 9, 0, kWingRebarControls};

// The eight diameters and the eight covers and spacings of a record, in the order of the
// controls below.
int* Diameters(WingRebarRecord& r, int k) {
  // The pointer returned points into r, not into the local array, so it stays valid after the
  // call. Entries 2..4 are the normal case (DistDia[0][*]) and entries 5..7 the case with other
  // loads (DistDia[1][*]).
  int* const fields[] = {&r.MainDiaOut,    &r.MainDiaIn,     &r.DistDia[0][0], &r.DistDia[0][1],
                         &r.DistDia[0][2], &r.DistDia[1][0], &r.DistDia[1][1], &r.DistDia[1][2]};
  return fields[k];
}
int* Numbers(WingRebarRecord& r, int k) {
  int* const fields[] = {&r.MainCoverOut,    &r.MainCoverIn,     &r.DistPitch[0][0], &r.DistPitch[0][1],
                         &r.DistPitch[0][2], &r.DistPitch[1][0], &r.DistPitch[1][1], &r.DistPitch[1][2]};
  return fields[k];
}

constexpr int kDiaIds[8] = {IdcRebarMainOutDia,   IdcRebarMainInDia,   IdcRebarNormDiaOut,  IdcRebarNormDiaIn,
                            IdcRebarNormDiaReinf, IdcRebarOtherDiaOut, IdcRebarOtherDiaIn, IdcRebarOtherDiaReinf};
constexpr int kNumberIds[8] = {IdcRebarMainOutCover,   IdcRebarMainInCover,   IdcRebarNormPitchOut,
                               IdcRebarNormPitchIn,    IdcRebarNormPitchReinf, IdcRebarOtherPitchOut,
                               IdcRebarOtherPitchIn,   IdcRebarOtherPitchReinf};
// The field name that Warn shows for the refused combo, found by the same k as kDiaIds.
const char* const kDiaNames[8] = {"主鉄筋 外側",   "主鉄筋 内側",          "常時 配力筋外側",
                                  "常時 配力筋内側", "常時 補強鉄筋",        "その他の荷重時 配力筋外側",
                                  "その他の荷重時 配力筋内側", "その他の荷重時 補強鉄筋"};
constexpr int kFirstOtherCase = 5;  // entries 5..7 belong to the case with other loads

// A diameter counts as known only when its index maps back to the same size. Zero and negative
// values are unknown without a lookup.
bool InBarList(int diameter) { return diameter > 0 && RebarSizeAt(RebarSizeIndex(diameter)) == diameter; }

// The entry a diameter outside the bar list shows in its combo box.
std::string UnknownText(int diameter) {
  // Example: a stored 0 shows "不明", and a stored 23 shows "D23(不明)".
  if (diameter <= 0) return "不明";
  char text[32];
  std::snprintf(text, sizeof text, "D%d(不明)", diameter);
  return text;
}

bool OtherCaseOf(int w) {
  // The range check keeps WingCond from being indexed with -1 when no tab is shown. Outside NEXCO
  // the case with other loads is never asked for.
  return DesignCond.WingStandard == StandardNexco && w >= 0 && w < kWingCount && WingCond[w].OtherLoad != 0;
}

}  // namespace

CWingRebarDlg::CWingRebarDlg(const BoxDialogHost& host)
    : CBoxInputDlg(kWingRebarTemplate, host, {IdcRebarPrev, IdcRebarNext, IdcRebarReset}) {}

CWingRebarDlg::~CWingRebarDlg() = default;

// Follows current_, so the result changes with the selected tab.
bool CWingRebarDlg::OtherCaseEnabled() const { return OtherCaseOf(current_); }

// Picks the dialog that Back opens. A wing that needs sections (OtherLoad 2, DirectWidth 1 or
// arbitrary positions) wins over any wind load, and shape is the fallback.
int CWingRebarDlg::PrevCommand() {
  bool any = false;
  for (int w = 0; w < kWingCount; ++w) any = any || HasWing(w);
  if (!any || DesignCond.WingStandard != StandardNexco) return wingcmd::kShape;
  for (int w = 0; w < kWingCount; ++w)
    if (HasWing(w) && (WingCond[w].OtherLoad == 2 || WingCond[w].DirectWidth == 1 || WingCond[w].ArbPosCount > 0))
      return wingcmd::kSections;
  for (int w = 0; w < kWingCount; ++w)
    if (HasWingWindLoad(w)) return wingcmd::kWind;
  return wingcmd::kShape;
}

void CWingRebarDlg::OnInitDialog() {
  CBoxInputDlg::OnInitDialog();
  // With InputMethod 1 the distribution bars are entered by count, so the captions read 本数 and the
  // units read 本. The 1..999 range applies either way.
  const bool byCount = RebarArrange.InputMethod == 1;
  for (int k = 0; k < 8; ++k) {
    AttachCombo(kDiaIds[k], {}, "鉄筋径を選択してください。");
    SetHint(kNumberIds[k], "1～999 の範囲で入力してください。");
  }
  if (byCount) {
    SetItemText(IdcRebarNormPitchCaption, "本数");
    SetItemText(IdcRebarOtherPitchCaption, "本数");
    for (int id : {IdcRebarNormUnitOut, IdcRebarNormUnitIn, IdcRebarNormUnitReinf, IdcRebarOtherUnitOut,
                   IdcRebarOtherUnitIn, IdcRebarOtherUnitReinf})
      SetItemText(id, "本");
  }
  for (int w = 0; w < kWingCount; ++w) {
    // The snapshot is taken before any edit so that SaveAndClose can tell whether anything
    // changed.
    atInit_[w] = m_data[w];
    // Tabs are numbered only over the wings shown, so tab and wing numbers differ whenever a wing
    // is skipped. WingOfTab and WingTabOf convert between them.
    m_wingShown[w] = HasWing(w) && WingCond[w].ReinfCalc ? 1 : 0;
    if (m_wingShown[w]) AddTab(IdcRebarTab, GetWingName(w));
  }
  // The first callback saves the wing being left before the second one shows the new tab, so typed
  // values survive a tab change.
  tab_ = std::make_unique<WingTabHandler>([this] { ReadControls(); }, [this](int tab) { SelectTab(tab); });
  tab_->Attach(*this, IdcRebarTab);
  picture_.Attach(*this, IdcRebarPicture);
  picture_.LoadMetafile("METAFILE", 207);
  SelectTab(0);
}

int CWingRebarDlg::TabOfWing(int w) const {
  return WingTabOf(m_wingShown, w);
}

void CWingRebarDlg::SelectTab(int tab) {
  current_ = WingOfTab(m_wingShown, tab);
  // With no wing behind the tab, current_ stays negative and every value method returns without
  // touching m_data.
  if (current_ < 0) return;
  // Skipped when the tab control already shows this tab, as happens when the change came from the
  // tab itself.
  if (CurrentTab(IdcRebarTab) != tab) SetCurrentTab(IdcRebarTab, tab);
  ShowValues();
}

void CWingRebarDlg::ShowValues() {
  if (current_ < 0) return;
  WingRebarRecord& d = m_data[current_];
  for (int k = 0; k < 8; ++k) {
    const int id = kDiaIds[k];
    const int dia = *Diameters(d, k);
    // The list is rebuilt on every show. Entries 0..kRebarSizes-1 are the bar list, so the combo
    // index equals the size index, and an unknown entry lands at index kRebarSizes.
    ClearItems(id);
    for (int i = 0; i < kRebarSizes; ++i) AddItemString(id, "D" + std::to_string(RebarSizeAt(i)));
    if (InBarList(dia)) {
      SetCurrentItem(id, RebarSizeIndex(dia));
    } else {
      SetCurrentItem(id, AddItemString(id, UnknownText(dia)));
    }
    NumEdit(kNumberIds[k]).SetInt(*Numbers(d, k), "%3d", 1, 999);
  }
  // The other-case fields still show their stored values while disabled.
  const bool other = OtherCaseEnabled();
  for (int k = kFirstOtherCase; k < 8; ++k) {
    EnableItem(kDiaIds[k], other);
    EnableItem(kNumberIds[k], other);
  }
}

void CWingRebarDlg::ReadControls() {
  if (current_ < 0) return;
  WingRebarRecord& d = m_data[current_];
  for (int k = 0; k < 8; ++k) {
    // The unknown entry (after the bar list) keeps the stored diameter as it is.
    const int index = CurrentItem(kDiaIds[k]);
    if (index >= 0 && index < kRebarSizes) *Diameters(d, k) = RebarSizeAt(index);
    *Numbers(d, k) = NumEdit(kNumberIds[k]).GetInt();
  }
}

int CWingRebarDlg::UnknownDiameter(int w) const {
  // A copy is made because Diameters needs a non-const record and this method is const.
  WingRebarRecord copy = m_data[w];
  // Example: a non-NEXCO wing checks only entries 0..4, so an unknown other-case diameter does not
  // block OK.
  const int last = OtherCaseOf(w) ? 8 : kFirstOtherCase;
  for (int k = 0; k < last; ++k)
    if (!InBarList(*Diameters(copy, k))) return kDiaIds[k];
  return 0;
}

void CWingRebarDlg::OnReset() {
  if (current_ < 0) return;
  ReadControls();
  // Only the current wing is reinitialised; the other wings keep their values.
  InitWingRebar(m_data[current_], current_);
  ShowValues();
}

int CWingRebarDlg::SaveAndClose(int endCode) {
  // Any end code other than OK closes with no check and no invalidation.
  if (endCode != kIdOk) {
    EndDialog(endCode);
    return 1;
  }
  ReadControls();
  // A diameter the bar list does not hold cannot be calculated with: the user chooses one.
  for (int w = 0; w < kWingCount; ++w) {
    if (!m_wingShown[w]) continue;
    const int id = UnknownDiameter(w);
    if (id == 0) continue;
    // The failing wing is brought to the front so that the warning points at a visible control.
    if (w != current_) SelectTab(TabOfWing(w));
    int k = 0;
    while (kDiaIds[k] != id) ++k;
    Warn(GetWingName(w) + " の鉄筋径が一覧にありません。\n鉄筋径を選択してください。", kDiaNames[k], id);
    // Returning 0 keeps the dialog open for the user to choose a diameter.
    return 0;
  }
  bool changed = false;
  // The comparison covers only the wings shown, and a single differing value among the eight
  // diameters and eight numbers is enough to invalidate.
  for (int w = 0; w < kWingCount; ++w) {
    if (!m_wingShown[w]) continue;
    for (int k = 0; k < 8; ++k)
      if (*Diameters(m_data[w], k) != *Diameters(atInit_[w], k) || *Numbers(m_data[w], k) != *Numbers(atInit_[w], k))
        changed = true;
  }
  if (changed) InvalidateWing();
  EndDialog(endCode);
  return 1;
}

// A refused bar: the page of its wing (f.page), then its control.
void CWingRebarDlg::FocusField(const FieldFocus& f) {
  // f.page holds a wing number, which is turned into its tab; the tab is selected only when the
  // wing has one.
  const int tab = f.page >= 0 ? TabOfWing(f.page) : -1;
  if (tab >= 0) SelectTab(tab);
  CBoxInputDlg::FocusField(f);
}

}  // namespace vek
