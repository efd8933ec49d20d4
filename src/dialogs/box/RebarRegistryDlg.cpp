/*
 * Edits the registered bar list of one input method as text entries built by RebarEntryText.
 * EditRebarRegistry copies the caller's CRebarRegistryFile into m_bars, and OnInitDialog lists it.
 * The buttons and dragging add, delete and reorder entries in the list box only; OnOK then
 * rebuilds m_bars from the list texts in their displayed order. On OK the caller's list takes the
 * result and is saved to the file of that method, with write problems shown to the user; on cancel
 * it is left as it was.
 */
#include "dialogs/box/RebarRegistryDlg.h"

#include <QAbstractItemView>
#include <QListWidget>

#include <cstdio>

#include "dialogs/box/BoxInputDlg.h"
#include "model/RebarArrange.h"
#include "model/Tolerance.h"
#include "platform/gui/MessageBox.h"

namespace vek {

namespace {

constexpr ControlTemplate kRebarRegistryControls[] = {
    {-1, ControlKind::Label, "鉄筋データリスト(&T)", 0, 7, 5, 84, 12},
    {IdcRegList, ControlKind::ListBox, "", 0, 7, 19, 84, 117},
    {-1, ControlKind::GroupBox, "新規登録(&N)", 0, 98, 4, 150, 54},
    {-1, ControlKind::Label, "D", 0, 106, 21, 8, 12},
    {IdcRegDiameter, ControlKind::ComboEdit, "", 0, 116, 19, 36, kComboCy},
    {IdcRegSeparator, ControlKind::Label, "＠", 0, 156, 21, 12, 12},
    {IdcRegValue, ControlKind::ComboEdit, "", 0, 170, 19, 44, kComboCy},
    {IdcRegUnit, ControlKind::Label, "mm", 0, 218, 21, 18, 12},
    {IdcRegAdd, ControlKind::PushButton, "新規登録(&I)", 0, 174, 38, 66, 14},
    {IdcRegDelete, ControlKind::PushButton, "削除(&L)", 0, 98, 66, 50, 14},
    {IdcRegUp, ControlKind::PushButton, "↑(&U)", 0, 152, 66, 46, 14},
    {IdcRegDown, ControlKind::PushButton, "↓(&D)", 0, 202, 66, 46, 14},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 144, 122, 50, 14},
    {kIdCancel, ControlKind::PushButton, "キャンセル", 0, 198, 122, 50, 14},
};

constexpr DialogTemplate kRebarRegistryTemplate = {"鉄筋登録", 255, 143, "ＭＳ Ｐゴシック", 9, 0, kRebarRegistryControls};

// Diameters accepted by 新規登録. The set is wider than the combo presets, so 32 is accepted though
// not offered, while 12 is refused.
constexpr int kBarSizes[] = {6, 10, 13, 16, 19, 22, 25, 29, 32, 35, 38, 41, 51};

}  // namespace

// Two-digit diameter, then @ and the spacing or, for method 1, X and the count, each rounded to a
// whole number: 16 and 125 give D16@125, and 16 with 8 bars gives D16X  8.
std::string RebarEntryText(double diameter, double value, int inputMethod) {
  char text[48];
  std::snprintf(text, sizeof text, inputMethod == 1 ? "D%2.0lfX%3.0lf" : "D%2.0lf@%3.0lf", diameter, value);
  return text;
}

// A negative inputMethod takes the project's method; the result is always 0 or 1.
CRebarRegistryDlg::CRebarRegistryDlg(Dialog* parent, int inputMethod)
    : CBaseDlg(kRebarRegistryTemplate, parent), method_((inputMethod < 0 ? RebarArrange.InputMethod : inputMethod) == 1 ? 1 : 0) {}

void CRebarRegistryDlg::OnInitDialog() {
  CBaseDlg::OnInitDialog();
  for (int i = 0; i < m_bars.Size(); ++i)
    AddItemString(IdcRegList, RebarEntryText(m_bars.Diameter(i), m_bars.Value(i), method_));
  // The first entry is selected when there is one.
  if (m_bars.Size() > 0) SetCurrentItem(IdcRegList, 0);
  // Entries are reordered by dragging them within the list.
  if (auto* list = qobject_cast<QListWidget*>(ItemWidget(IdcRegList))) {
    list->setDragDropMode(QAbstractItemView::InternalMove);
    list->setDefaultDropAction(Qt::MoveAction);
  }
  for (const char* item : {"13", "16", "19", "22", "25"}) AddItemString(IdcRegDiameter, item);
  for (const char* item : {"100", "125", "200", "250"}) AddItemString(IdcRegValue, item);
  diameter_.Attach(*this, IdcRegDiameter);
  diameter_.SetInt(0, "%2d", 1, 99, "鉄筋径");
  value_.Attach(*this, IdcRegValue);
  value_.SetDouble(0.0, "%3.0lf", 1.0, 999.0, ValueCaption());
  // Count input relabels the separator and the unit.
  if (method_ == 1) {
    SetItemText(IdcRegSeparator, "×");
    SetItemText(IdcRegUnit, "本");
  }
}

// Builds the range message of a refused field; a and b are not used.
void CRebarRegistryDlg::FormatFieldMessage(int kind, int a, int b, std::string& out) {
  (void)a;
  (void)b;
  if (kind == kRegDiameterField) out = FormatString(65013, "鉄筋径", 1, 99);
  if (kind == kRegValueField) out = FormatString(65016, ValueCaption(), 1.0, 999.0);
}

void CRebarRegistryDlg::OnAdd() {
  const int dia = diameter_.GetInt();
  const double value = value_.GetDouble();
  auto refuse = [&](int id, int field, const char* caption, const std::string& text) {
    std::string message = text;
    if (field) FormatFieldMessage(field, 0, 0, message);
    SetFieldError(id, field, 0, caption, message);
    ShowFieldError();
  };
  // The checks run in order: diameter range, known size, value range. The first failure marks its
  // field and stops the add.
  if (!InRangeTol(dia, 1.0, 99.0)) return refuse(IdcRegDiameter, kRegDiameterField, "鉄筋径", "");
  bool known = false;
  for (int size : kBarSizes) known = known || size == dia;
  if (!known) return refuse(IdcRegDiameter, 0, "鉄筋径", "有効な鉄筋径を入力してください。");
  if (!InRangeTol(value, 1.0, 999.0)) return refuse(IdcRegValue, kRegValueField, ValueCaption(), "");
  const std::string text = RebarEntryText(dia, value, method_);
  // Duplicates are found by comparing formatted texts, so 125.4 and 125 count as the same entry. A
  // new entry goes to the end of the list and is not selected.
  for (int i = 0; i < ItemCount(IdcRegList); ++i)
    if (ItemString(IdcRegList, i).rfind(text, 0) == 0) {
      ShowMessageBox("既に同じ鉄筋データがリストに登録されています。", "登録済み", kBoxOk, this);
      return;
    }
  AddItemString(IdcRegList, text);
}

void CRebarRegistryDlg::OnDelete() {
  const int count = ItemCount(IdcRegList);
  // The last remaining entry cannot be deleted, and with no valid selection nothing happens.
  // Otherwise the list is rebuilt without the selected entry and the entry above it is selected,
  // or the first entry when the first was removed.
  if (count == 1) {
    // An empty caption shows the program's name.
    ShowMessageBox("ﾘｽﾄを全て削除することは出来ません。", "", kBoxOk, this);
    return;
  }
  const int sel = CurrentItem(IdcRegList);
  if (sel < 0 || sel >= count) return;
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i)
    if (i != sel) items.push_back(ItemString(IdcRegList, i));
  ClearItems(IdcRegList);
  for (const std::string& item : items) AddItemString(IdcRegList, item);
  SetCurrentItem(IdcRegList, sel > 0 ? sel - 1 : 0);
}

// Swaps the selected entry with its neighbour by rebuilding the list, keeping the moved entry
// selected; a move past either end does nothing.
void CRebarRegistryDlg::Move(int step) {
  const int count = ItemCount(IdcRegList);
  const int sel = CurrentItem(IdcRegList);
  const int to = sel + step;
  if (sel < 0 || sel >= count || to < 0 || to >= count) return;
  std::vector<std::string> items;
  for (int i = 0; i < count; ++i) items.push_back(ItemString(IdcRegList, i));
  std::swap(items[static_cast<size_t>(sel)], items[static_cast<size_t>(to)]);
  ClearItems(IdcRegList);
  for (const std::string& item : items) AddItemString(IdcRegList, item);
  SetCurrentItem(IdcRegList, to);
}

void CRebarRegistryDlg::OnCommand(int id, int code) {
  if (code == kNotifyClicked) {
    switch (id) {
      case IdcRegAdd: return OnAdd();
      case IdcRegDelete: return OnDelete();
      case IdcRegUp: return Move(-1);
      case IdcRegDown: return Move(+1);
      default: break;
    }
  }
  CBaseDlg::OnCommand(id, code);
}

// Entries are read back from the list texts, so a dragged order counts; m_bars is emptied first
// and rebuilt with one entry per row.
void CRebarRegistryDlg::OnOK() {
  const int count = ItemCount(IdcRegList);
  m_bars.RemoveAll();
  m_bars.PresizeIfEmpty(count);
  for (int i = 0; i < count; ++i) m_bars.SetFromText(i, ItemString(IdcRegList, i));
  EndDialog(kIdOk);
}

int EditRebarRegistry(Dialog* parent, CRebarRegistryFile& bars, int inputMethod) {
  // The method is normalised as in the constructor and also picks the registry file name.
  const int method = (inputMethod < 0 ? RebarArrange.InputMethod : inputMethod) == 1 ? 1 : 0;
  CRebarRegistryDlg dlg(parent, method);
  dlg.m_bars.Copy(bars);
  const int result = dlg.RunModal();
  if (result == kIdOk) {
    bars.Copy(dlg.m_bars);
    // The list of this session is the edited one either way; a registry file that cannot be
    // written is told, with its cause, and keeps its previous entries.
    bars.SetMessageSink([parent](const std::string& text) {
      ShowMessageBox(text, "鉄筋登録", kBoxOk | kBoxIconWarning, parent);
    });
    bars.Save(RebarRegistryFileName(method), 1);
    // The sink holds parent, so it is cleared after the save and later saves of bars do not use
    // it.
    bars.SetMessageSink({});
  }
  return result;
}

}  // namespace vek
