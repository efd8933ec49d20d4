#include "ui/CellGridEx.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cassert>

#include "model/InputLimits.h"
#include "platform/core/Encoding.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Profile.h"
#include "platform/gui/QtBridge.h"
#include "ui/CellGridController.h"
#include "ui/CellGridExHost.h"
#include "ui/CellGridLayout.h"
#include "ui/CellGridModel.h"
#include "ui/GridTypes.h"
#include "ui/CellEdit.h"
#include "ui/DropListWnd.h"
#include "ui/UiMessages.h"

namespace vek {

namespace {

QColor ToQ(GridColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QRect ToQ(const GridRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// Characters (UTF-16 units) in the first `bytes` bytes of a CP932 text.  Every CP932
// character is one UTF-16 unit.
int CharsInBytes(const std::string& text, int bytes) {
  int chars = 0;
  int n = std::min<int>(bytes, static_cast<int>(text.size()));
  for (int i = 0; i < n; ++i, ++chars)
    if (IsLeadByte(static_cast<unsigned char>(text[static_cast<size_t>(i)])) && i + 1 < n) ++i;
  return chars;
}

bool MapKey(int qtKey, GridKey& key) {
  switch (qtKey) {
    case Qt::Key_Tab: case Qt::Key_Backtab: key = GridKey::Tab; return true;
    case Qt::Key_Return: case Qt::Key_Enter: key = GridKey::Enter; return true;
    case Qt::Key_Escape: key = GridKey::Escape; return true;
    case Qt::Key_Left: key = GridKey::Left; return true;
    case Qt::Key_Right: key = GridKey::Right; return true;
    case Qt::Key_Up: key = GridKey::Up; return true;
    case Qt::Key_Down: key = GridKey::Down; return true;
    case Qt::Key_Home: key = GridKey::Home; return true;
    case Qt::Key_End: key = GridKey::End; return true;
    case Qt::Key_PageUp: key = GridKey::PageUp; return true;
    case Qt::Key_PageDown: key = GridKey::PageDown; return true;
    case Qt::Key_Delete: key = GridKey::Delete; return true;
    case Qt::Key_F2: key = GridKey::F2; return true;
    case Qt::Key_F4: key = GridKey::F4; return true;
    default: return false;
  }
}

unsigned ModsOf(Qt::KeyboardModifiers m) {
  return ((m & Qt::ShiftModifier) ? kGridModShift : 0u) | ((m & Qt::ControlModifier) ? kGridModCtrl : 0u) |
         ((m & Qt::AltModifier) ? kGridModAlt : 0u);
}

// Baseline of a line of text whose em box of height h starts at top.
int Baseline(int top, int h) { return top + h - std::max(1, h / 8); }

}  // namespace

// Hands the controller's notices to the window.
class CCellGridEx::Sink : public GridListener {
 public:
  explicit Sink(CCellGridEx& grid) : grid_(grid) {}
  void OnGridNotify(const GridNotice& notice) override { grid_.OnGridNotify(notice); }

 private:
  CCellGridEx& grid_;
};

CCellGridEx::CCellGridEx()
    : model_(std::make_unique<CellGridModel>()),
      layout_(std::make_unique<CellGridLayout>(*model_)),
      controller_(std::make_unique<CellGridController>(*model_, *layout_)),
      sink_(std::make_unique<Sink>(*this)) {
  controller_->SetListener(sink_.get());
  // Changes the dialog makes to the model show without a call to Refresh.
  controller_->SetRepaintRequest([this] { update(); });
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  editor_ = new CCellEdit(this);
  editor_->hide();
  editor_->setFocusPolicy(Qt::ClickFocus);
  editor_->onKey = [this](QKeyEvent* e) { HandleKey(e); };
  editor_->onCommit = [this](const QString& text) { TypeText(text); };
  setAttribute(Qt::WA_InputMethodEnabled);
  editor_->installEventFilter(this);
  hBar_ = new QScrollBar(Qt::Horizontal, this);
  vBar_ = new QScrollBar(Qt::Vertical, this);
  for (QScrollBar* bar : {hBar_, vBar_}) {
    bar->setFocusPolicy(Qt::NoFocus);
    bar->hide();
    bool vertical = bar == vBar_;
    connect(bar, &QScrollBar::actionTriggered, this,
            [this, vertical](int action) { OnBarAction(vertical, action); });
  }
}

CCellGridEx::~CCellGridEx() {
  controller_->SetListener(nullptr);
  dropList_.reset();
}

int CCellGridEx::CreateFromItem(Dialog& dialog, int placeholderId, int columns, int rows,
                                int fixedCols, int fixedRows) {
  QWidget* frame = gridhost::ItemWidget(dialog, placeholderId);
  QWidget* window = gridhost::DialogWindow(dialog);
  if (!frame || !window) return 0;
  font_ = window->font();
  int px = std::clamp(QFontInfo(font_).pixelSize(), 1, CellGridModel::kMaxFontHeight);
  font_.setPixelSize(px);
  smallFont_ = font_;
  smallFont_.setPixelSize(std::max(1, px * 9 / 10));
  if (!controller_->Create(columns, rows, fixedCols, fixedRows, px)) return 0;
  // A list's items are whole lines of the font, and the list as wide as its widest item.
  const QFontMetrics metrics(font_);
  controller_->SetListMeasure(std::max(metrics.lineSpacing(), metrics.height()),
                              style()->pixelMetric(QStyle::PM_ScrollBarExtent),
                              [metrics](const std::string& item) { return metrics.horizontalAdvance(ToQString(item)); });
  dialog_ = &dialog;
  gridId_ = placeholderId;
  if (auto* f = qobject_cast<QFrame*>(frame)) {
    staticEdge_ = f->frameShape() != QFrame::NoFrame;
    f->setFrameStyle(QFrame::NoFrame);  // the grid draws the edge itself
  }
  setObjectName(staticEdge_ ? QStringLiteral("Grid") : QString());
  setParent(frame);
  setFont(font_);
  editor_->setFont(font_);
  setGeometry(frame->rect());
  // The grid takes the placeholder's place in the Tab order.  setTabOrder ignores widgets
  // without focus and follows focus proxies, so the frame takes Tab focus for the moment.
  Qt::FocusPolicy framePolicy = frame->focusPolicy();
  frame->setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(frame, this);
  frame->setFocusPolicy(framePolicy);
  frame->setFocusProxy(this);
  frame->installEventFilter(this);
  show();
  ApplyMetrics();
  Sync();
  return 1;
}

void CCellGridEx::Refresh() { Sync(); }

void CCellGridEx::MarkRefused(int col, int row, const std::string& hint) {
  controller_->MarkRefused({col, row}, hint);
  if (dialog_ && !hint.empty() && controller_->GetCurrentCell() == GridCell{col, row})
    gridhost::ShowHint(*dialog_, hint);
  Sync();
}

CCellGridEx* CCellGridEx::WithKeyboard(Dialog& dialog) {
  QWidget* window = gridhost::DialogWindow(dialog);
  if (!window) return nullptr;
  for (QWidget* w = window->window()->focusWidget(); w; w = w->parentWidget())
    if (auto* grid = dynamic_cast<CCellGridEx*>(w)) return grid;
  return nullptr;
}

// ---- Notices to the dialog -----------------------------------------------------------------

void CCellGridEx::OnGridNotify(const GridNotice& n) {
  if (n.kind == GridNotify::NextControl) {
    pendingNextControl_ = n.a;  // moved once the controller has finished the key
    return;
  }
  if (!dialog_) return;
  unsigned msg = static_cast<unsigned>(n.kind);
  switch (n.kind) {
    case GridNotify::Command:
      gridhost::PostCommand(*dialog_, n.a);
      break;
    case GridNotify::ListSelect:
      gridhost::Post(*dialog_, msg, static_cast<std::uintptr_t>(static_cast<std::intptr_t>(n.a)),
                           GridParam(n.cell.col, n.cell.row));
      break;
    case GridNotify::ListChanged:
      gridhost::Post(*dialog_, msg, static_cast<std::uintptr_t>(gridId_), GridParam(n.cell.col, n.cell.row));
      break;
    case GridNotify::VScroll:
    case GridNotify::HScroll:
      gridhost::Send(*dialog_, msg, static_cast<std::uintptr_t>(gridId_), GridParam(n.a, n.b));
      break;
    default:
      gridhost::Send(*dialog_, msg, static_cast<std::uintptr_t>(gridId_), GridParam(n.cell.col, n.cell.row));
      // A refused cell's hint says what the check asks, after the dialog's hint of its column.
      if (n.kind == GridNotify::CellEnter && controller_->IsRefused(n.cell.col, n.cell.row) &&
          !controller_->RefusedHint().empty())
        gridhost::ShowHint(*dialog_, controller_->RefusedHint());
      break;
  }
}

// ---- Keys ----------------------------------------------------------------------------------

bool CCellGridEx::event(QEvent* e) {
  // Tab and Shift+Tab move between cells; the grid hands the focus on itself at the ends.
  if (QKeyEvent* k = TabKeyPress(e)) {
    HandleKey(k);
    return true;
  }
  return QWidget::event(e);
}

void CCellGridEx::keyPressEvent(QKeyEvent* e) { HandleKey(e); }

void CCellGridEx::HandleKey(QKeyEvent* e) {
  e->accept();
  if (!model_->IsCreated()) return;
  UpdateListRoom();
  controller_->SetEnterAsTab(GetProfileInt("Ini", "enterbutton", 0) == 1);
  unsigned mods = ModsOf(e->modifiers());
  if (e->key() == Qt::Key_Backtab) mods |= kGridModShift;
  GridKey key;
  if (MapKey(e->key(), key)) {
    controller_->OnKeyDown(key, mods);
  } else if (e->key() == Qt::Key_Backspace) {
    controller_->OnChar('\b', mods);
  } else if (mods & kGridModCtrl) {
    bool inEditor = controller_->EditorHasFocus() && controller_->Editor().visible;
    const GridEditorState& ed = controller_->Editor();
    if (inEditor && e->key() == Qt::Key_V) PasteIntoEditor();
    if (inEditor && (e->key() == Qt::Key_C || e->key() == Qt::Key_X)) {
      editor_->copy();
      if (e->key() == Qt::Key_X && ed.SelStart() != ed.SelEnd()) controller_->OnChar('\b');
    }
  } else if (!(mods & kGridModAlt)) {
    TypeText(e->text());
    return;
  } else if (!e->text().isEmpty() && e->text()[0].isPrint()) {
    // Alt with a character is the dialog's access key, never text for a cell.
    if (!MoveToAccessKey(this, e->text()[0].unicode())) QApplication::beep();
    return;
  }
  Sync();
}

void CCellGridEx::inputMethodEvent(QInputMethodEvent* e) {
  e->accept();
  TypeText(e->commitString());
}

void CCellGridEx::TypeText(const QString& text) {
  if (!model_->IsCreated()) return;
  controller_->SetEnterAsTab(GetProfileInt("Ini", "enterbutton", 0) == 1);
  for (QChar ch : text)
    if (ch.unicode() >= 0x20 && ch.unicode() != 0x7F) TypeChar(FromQString(QString(ch)));
  Sync();
}

void CCellGridEx::TypeChar(const std::string& ch) {
  if (ch.empty()) return;
  GridCell cur = model_->GetCurrentCell();
  // A drop-down list cell takes a typed character as the first letter of a choice.
  if (model_->GetCellType(cur.col, cur.row) == kCellDropList && controller_->HasFocus()) {
    controller_->TypeIntoList(ch);
    return;
  }
  if (!model_->IsEditableCell(cur.col, cur.row) || !controller_->HasFocus()) {
    for (char c : ch) controller_->OnChar(c);
    return;
  }
  // The filter sees the text that the character would land in: the editor's, or the cell's
  // whole text when the editor is not on the cell yet (it comes up fully selected).
  const GridEditorState& ed = controller_->Editor();
  bool active = controller_->EditorHasFocus() && ed.visible && ed.placed == cur;
  std::string text = active ? ed.text : model_->CellText(cur.col, cur.row);
  int s = active ? ed.SelStart() : 0;
  int e = active ? ed.SelEnd() : static_cast<int>(text.size());
  editor_->SetFormat(active ? ed.format : model_->CellFormat(cur.col, cur.row));
  CellCharResult r = editor_->FilterChar(text, s, e, ch);
  switch (r.action) {
    case CellCharAction::Refuse:
      if (ch == "-" && editor_->NonNegative() && dialog_) RefuseNegative(cur.col, cur.row);
      return;
    case CellCharAction::Type:
      for (char c : ch) controller_->OnChar(c);
      return;
    case CellCharAction::MinusToFront: {
      if (!active) {
        controller_->OnChar('-');
        return;
      }
      // Remove the selection, put '-' at the front, and bring the caret back behind the
      // text that stood before the selection.
      if (s != e) controller_->OnChar('\b');
      controller_->OnKeyDown(GridKey::Home);
      controller_->OnChar('-');
      int steps = CharsInBytes(text, s);
      for (int i = 0; i < steps; ++i) controller_->OnKeyDown(GridKey::Right);
      assert(controller_->Editor().text == r.text);
      return;
    }
  }
}

// A '-' typed into a cell that takes no negative value: the range message of the field,
// as the dialog's hint for the cell states it, else the range of the cell's limits.
void CCellGridEx::RefuseNegative(int col, int row) {
  std::string message = rangeMessage_ ? rangeMessage_(col, row) : std::string();
  if (message.empty()) message = FieldRangeHint(*dialog_);
  double lo = 0.0, hi = 0.0;
  if (message.empty() && (model_->GetColLimits(col, lo, hi) || model_->GetRowLimits(row, lo, hi)) && lo < hi) {
    // The cell's format without its '+' and width: the bounds print without the leading
    // blanks that align the column.
    const std::string cell = model_->CellFormat(col, row);
    const std::size_t type = cell.find_first_not_of("+%0123456789");
    message = EditRangeText(type == std::string::npos ? "" : ("%" + cell.substr(type)).c_str(), lo, hi);
  }
  if (message.empty()) message = "0 以上の値を入力してください。";
  ShowNegativeRefused(*dialog_, message, std::string());
}

void CCellGridEx::PasteIntoEditor() {
  const GridEditorState& ed = controller_->Editor();
  std::string clip = FromQString(QApplication::clipboard()->text());
  editor_->SetFormat(ed.format);
  std::string result;
  if (clip.empty() || !editor_->FilterPaste(ed.text, ed.SelStart(), ed.SelEnd(), clip, result))
    return;
  int start = ed.SelStart();
  controller_->OnEditorTextChanged(result);
  controller_->SelectEditorText(start, start + static_cast<int>(clip.size()));
}

// ---- Mouse ---------------------------------------------------------------------------------

void CCellGridEx::mousePressEvent(QMouseEvent* e) {
  if (!model_->IsCreated() || !model_->IsEditing() || e->button() != Qt::LeftButton) return;
  UpdateListRoom();
  if (!IsOurs(QApplication::focusWidget())) setFocus(Qt::MouseFocusReason);
  QPoint p = e->position().toPoint();
  // The grid takes the press first (an open list closes, the typed text is stored); one on a
  // read-only cell, which it refuses, then goes to the handler.
  controller_->OnLButtonDown(p.x() - Frame(), p.y() - Frame(), ModsOf(e->modifiers()));
  GridCell hit;
  if (readOnlyClick_ && layout_->CellFromPoint(p.x() - Frame(), p.y() - Frame(), hit) &&
      hit.col >= model_->GetFixedColCount() && hit.row >= model_->GetFixedRowCount() &&
      model_->GetCellType(hit.col, hit.row) == kCellReadOnly && controller_->List().mode == kListClosed)
    readOnlyClick_(hit.col, hit.row);
  Sync();
}

void CCellGridEx::mouseReleaseEvent(QMouseEvent* e) {
  if (!model_->IsCreated() || !model_->IsEditing() || e->button() != Qt::LeftButton) return;
  QPoint p = e->position().toPoint();
  controller_->OnLButtonUp(p.x() - Frame(), p.y() - Frame(), ModsOf(e->modifiers()));
  Sync();
}

void CCellGridEx::mouseDoubleClickEvent(QMouseEvent* e) {
  if (!model_->IsCreated() || !model_->IsEditing() || e->button() != Qt::LeftButton) return;
  UpdateListRoom();
  QPoint p = e->position().toPoint();
  controller_->OnLButtonDblClk(p.x() - Frame(), p.y() - Frame(), ModsOf(e->modifiers()));
  Sync();
}

void CCellGridEx::mouseMoveEvent(QMouseEvent* e) {
  if (!model_->IsCreated() || !model_->IsEditing()) return;
  QPoint p = e->position().toPoint();
  controller_->OnMouseMove(p.x() - Frame(), p.y() - Frame(), (e->buttons() & Qt::LeftButton) != 0,
                          ModsOf(e->modifiers()));
  Sync();
}

void CCellGridEx::wheelEvent(QWheelEvent* e) {
  // The wheel scrolls the rows (Shift, or a sideways wheel: the columns) through the
  // scroll-bar path, three per notch as the desktop's default, so the dialog hears of it and
  // the editor moves with its cell.  A grid without the bar lets the wheel go on to the
  // dialog.
  if (!model_->IsCreated()) return e->ignore();
  QPoint delta = e->angleDelta();
  if (e->modifiers() & Qt::ShiftModifier) delta = QPoint(delta.y(), delta.x());
  const bool vertical = delta.y() != 0;
  if (vertical ? !layout_->VerticalBar() : !layout_->HorizontalBar()) return e->ignore();
  if (dropList_) return e->accept();  // an open list keeps its place
  int& rest = wheelRest_[vertical ? 1 : 0];
  rest += vertical ? delta.y() : delta.x();
  const int notches = rest / 120;
  rest -= notches * 120;
  const int lines = std::abs(notches) * std::max(1, QApplication::wheelScrollLines());
  for (int i = 0; i < lines; ++i)
    controller_->OnScrollBar(vertical, notches > 0 ? GridScroll::LineUp : GridScroll::LineDown);
  if (lines > 0) Sync();
  e->accept();
}

void CCellGridEx::ListMouse(QMouseEvent* e, int kind) {
  QPoint p = mapFromGlobal(e->globalPosition().toPoint());
  int x = p.x() - Frame(), y = p.y() - Frame();
  if (kind == 0 && e->button() == Qt::LeftButton) controller_->OnLButtonDown(x, y, ModsOf(e->modifiers()));
  if (kind == 1 && e->button() == Qt::LeftButton) controller_->OnLButtonUp(x, y, ModsOf(e->modifiers()));
  if (kind == 2) controller_->OnMouseMove(x, y, (e->buttons() & Qt::LeftButton) != 0, ModsOf(e->modifiers()));
  Sync();
}

// ---- Focus ---------------------------------------------------------------------------------

bool CCellGridEx::IsOurs(const QWidget* w) const { return w && (w == this || w == editor_); }

void CCellGridEx::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  if (model_->IsCreated() && !model_->IsEditing()) {
    // A read-only grid is no Tab stop: a Tab that reached it before the window learnt of it
    // goes on to the next (Shift+Tab: the previous) control.
    setFocusPolicy(Qt::NoFocus);
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
      focusNextPrevChild(e->reason() == Qt::TabFocusReason);
    return;
  }
  if (syncing_ || !model_->IsCreated()) return;
  GridFocusEntry entry;
  // A dialog being shown hands its focus widget a focus-in of the Tab reason before its
  // window holds the focus: that is no Tab of the user's, and the current cell the dialog
  // chose (the cell a refused value stands in, say) must stay, not give way to the first cell.
  entry.tab = (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) && hasFocus();
  Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
  entry.shift = e->reason() == Qt::BacktabFocusReason || (m & Qt::ShiftModifier);
  entry.ctrl = (m & Qt::ControlModifier) != 0;
  controller_->OnSetFocus(entry);
  Sync();
}

void CCellGridEx::focusOutEvent(QFocusEvent* e) {
  QWidget::focusOutEvent(e);
  EditorFocusOut(e);
}

void CCellGridEx::EditorFocusOut(QFocusEvent*) {
  if (syncing_ || !model_->IsCreated()) return;
  if (IsOurs(QApplication::focusWidget())) return;
  controller_->OnFocusLost();
  Sync();
}

void CCellGridEx::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!model_->IsCreated()) return;
  controller_->OnShow();
  Sync();
}

// ---- Geometry and scroll bars --------------------------------------------------------------

void CCellGridEx::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (model_->IsCreated()) {
    ApplyMetrics();
    Sync();
  }
}

void CCellGridEx::ApplyMetrics() {
  GridWindowMetrics m;
  m.windowWidth = width();
  m.windowHeight = height();
  m.frame = Frame();
  m.barSize = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  m.staticEdge = staticEdge_;
  layout_->SetMetrics(m);
  controller_->RecalcScrollBars();
}

void CCellGridEx::OnBarAction(bool vertical, int action) {
  QScrollBar* bar = vertical ? vBar_ : hBar_;
  GridScroll code;
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: code = GridScroll::LineDown; break;
    case QAbstractSlider::SliderSingleStepSub: code = GridScroll::LineUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = GridScroll::PageDown; break;
    case QAbstractSlider::SliderPageStepSub: code = GridScroll::PageUp; break;
    case QAbstractSlider::SliderToMinimum: code = GridScroll::Top; break;
    case QAbstractSlider::SliderToMaximum: code = GridScroll::Bottom; break;
    case QAbstractSlider::SliderMove: code = GridScroll::Thumb; break;
    default: return;
  }
  controller_->OnScrollBar(vertical, code, bar->sliderPosition());
  // The bar shows where the controller scrolled to, not where Qt would have gone.
  bar->setSliderPosition(vertical ? layout_->FirstRow() : layout_->FirstCol());
  Sync();
}

namespace {

// Shows a scroll bar at r over [min, max] at value, or hides it.
void PlaceBar(QScrollBar* bar, bool shown, const QRect& r, int min, int max, int page, int value) {
  QSignalBlocker block(bar);
  bar->setVisible(shown);
  if (!shown) return;
  bar->setGeometry(r);
  bar->setRange(min, max);
  bar->setPageStep(std::max(1, page));
  bar->setValue(value);
}

}  // namespace

void CCellGridEx::SyncBars() {
  const CellGridLayout& l = *layout_;
  int bar = l.Metrics().barSize;
  int cw = l.ClientWidth(), ch = l.ClientHeight();
  PlaceBar(hBar_, l.HorizontalBar(), QRect(Frame(), Frame() + ch, cw, bar), l.HMin(), l.HMax(),
           l.LastVisibleCol() - l.FirstCol() + 1, l.FirstCol());
  PlaceBar(vBar_, l.VerticalBar(), QRect(Frame() + cw, Frame(), bar, ch), l.VMin(), l.VMax(),
           l.LastVisibleRow() - l.FirstRow() + 1, l.FirstRow());
}

// ---- Bringing the windows in line with the controller --------------------------------------

bool CCellGridEx::eventFilter(QObject* obj, QEvent* e) {
  if (obj == editor_ && e->type() == QEvent::FocusOut) {
    EditorFocusOut(static_cast<QFocusEvent*>(e));
  } else if (obj == parentWidget() && e->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());  // the placeholder was moved or sized
  }
  return false;
}

void CCellGridEx::Sync() {
  // A read-only grid takes no focus from Tab (nor from a click, which it ignores).
  if (model_->IsCreated()) setFocusPolicy(model_->IsEditing() ? Qt::StrongFocus : Qt::NoFocus);
  ++syncing_;
  SyncBars();
  SyncEditor();
  SyncList();
  --syncing_;
  update();
  if (pendingNextControl_ >= 0) {
    bool next = pendingNextControl_ == 0;
    pendingNextControl_ = -1;
    focusNextPrevChild(next);
  }
}

void CCellGridEx::SyncEditor() {
  const GridEditorState& ed = controller_->Editor();
  bool ours = IsOurs(QApplication::focusWidget());
  if (!ed.visible || !model_->IsEditing()) {
    if (editor_->hasFocus()) setFocus(Qt::OtherFocusReason);
    editor_->hide();
    return;
  }
  editor_->SetFormat(ed.format);
  // The refused text is red in the editor too, until it is changed.
  QPalette palette = editor_->palette();
  const QColor ink = controller_->IsRefused(ed.placed.col, ed.placed.row) ? ToQ(model_->GetGridColor(kColorRed))
                                                                          : QApplication::palette().color(QPalette::Text);
  if (palette.color(QPalette::Text) != ink) {
    palette.setColor(QPalette::Text, ink);
    editor_->setPalette(palette);
  }
  editor_->setAlignment(ed.align == kAlignRight    ? Qt::AlignRight | Qt::AlignVCenter
                        : ed.align == kAlignCenter ? Qt::AlignHCenter | Qt::AlignVCenter
                                                   : Qt::AlignLeft | Qt::AlignVCenter);
  editor_->setGeometry(ToQ(ed.rect).translated(Frame(), Frame()));
  QString text = ToQString(ed.text);
  if (editor_->text() != text) editor_->setText(text);
  int anchor = CharsInBytes(ed.text, ed.anchor), caret = CharsInBytes(ed.text, ed.caret);
  if (anchor == caret)
    editor_->setCursorPosition(caret);
  else
    editor_->setSelection(anchor, caret - anchor);
  editor_->show();
  if (controller_->EditorHasFocus() && ours && !editor_->hasFocus()) editor_->setFocus(Qt::OtherFocusReason);
  if (!controller_->EditorHasFocus() && editor_->hasFocus()) setFocus(Qt::OtherFocusReason);
}

// The list lies on the dialog's window and cannot reach beyond it: the layout opens it where
// the window has room (below the cell, else above it, else shortened; moved left when it is
// wider than the room right of the cell).
void CCellGridEx::UpdateListRoom() {
  QWidget* w = window();
  const QPoint origin = mapFrom(w, QPoint(0, 0)) - QPoint(Frame(), Frame());
  layout_->SetListRoom(origin.x(), origin.y(), origin.x() + w->width(), origin.y() + w->height());
}

void CCellGridEx::SyncList() {
  const GridListState& list = controller_->List();
  if (list.mode == kListClosed) {
    dropList_.reset();
    return;
  }
  if (!dropList_) {
    GridCell c = list.cell;
    dropList_ = std::make_unique<CDropListWnd>(window(), list, font_, model_->GetCellType(c.col, c.row),
                                               std::max(0, model_->GetCellAlign(c.col, c.row)));
    dropList_->onMouse = [this](QMouseEvent* e, int kind) { ListMouse(e, kind); };
    dropList_->onScroll = [this](int first) {
      controller_->ScrollList(first);
      Sync();
    };
  }
  QRect r = ToQ(list.rect).translated(Frame(), Frame());
  dropList_->setGeometry(QRect(mapTo(window(), r.topLeft()), r.size()));
  dropList_->show();
  dropList_->raise();
  dropList_->update();
}

// ---- Painting ------------------------------------------------------------------------------

void CCellGridEx::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QImage client = RenderClient();
  p.drawImage(Frame(), Frame(), client);
  // The edge on the window's outermost pixels (QRect's right and bottom are the last ones):
  // the grid paints opaquely, so a pixel it leaves keeps whatever lay there before (a strip
  // of a closed drop-down list under the grid).
  const QRect outer = rect();
  if (staticEdge_) {
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(outer.topLeft(), outer.topRight());
    p.drawLine(outer.topLeft(), outer.bottomLeft());
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(outer.bottomLeft(), outer.bottomRight());
    p.drawLine(outer.topRight(), outer.bottomRight());
  } else {
    p.setPen(Qt::black);
    p.drawRect(outer.adjusted(0, 0, -1, -1));  // a stroked rectangle is a pixel wider and taller
  }
  // The corner between two scroll bars.
  if (layout_->HorizontalBar() && layout_->VerticalBar())
    p.fillRect(Frame() + layout_->ClientWidth(), Frame() + layout_->ClientHeight(),
               layout_->Metrics().barSize, layout_->Metrics().barSize, palette().color(QPalette::Button));
}

QImage CCellGridEx::RenderClient() {
  int w = std::max(1, layout_->ClientWidth()), h = std::max(1, layout_->ClientHeight());
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  if (!model_->IsCreated()) return image;
  QPainter p(&image);
  Paint(p);
  return image;
}

void CCellGridEx::Paint(QPainter& p) {
  const int C = model_->GetColCount(), R = model_->GetRowCount();
  const int Fc = model_->GetFixedColCount(), Fr = model_->GetFixedRowCount();
  const int cw = layout_->ClientWidth(), ch = layout_->ClientHeight();
  const int xs = layout_->ScrollX(), ys = layout_->ScrollY();
  auto kind = [this](int k) { return ToQ(model_->GetGridColor(k)); };

  // The last wholly visible column and row, and where the last one drawn ends.
  int lastCol = layout_->FirstCol() - 1, xEnd = xs;
  for (int c = layout_->FirstCol(); c < C; ++c) {
    xEnd += model_->GetColWidth(c) + model_->GetColLineWidth(c + 1);
    if (xEnd > cw + 1) break;
    lastCol = c;
  }
  int lastRow = layout_->FirstRow() - 1, yEnd = ys;
  for (int r = layout_->FirstRow(); r < R; ++r) {
    yEnd += model_->GetRowHeight(r) + model_->GetRowLineWidth(r + 1);
    if (yEnd > ch + 1) break;
    lastRow = r;
  }

  p.fillRect(QRect(0, 0, xEnd, ys), kind(kColorFixedBack));
  p.fillRect(QRect(0, ys, xs, yEnd - ys), kind(kColorFixedBack));
  if (xEnd < cw) p.fillRect(QRect(xEnd, 0, cw - xEnd, ch), kind(kColorOutside));
  if (yEnd < ch) p.fillRect(QRect(0, yEnd, xEnd, ch - yEnd), kind(kColorOutside));
  if (model_->GetColLineWidth(0) > 1)
    p.fillRect(QRect(0, 0, model_->GetColLineWidth(0) - 1, yEnd), kind(kColorFixedLines));
  if (model_->GetRowLineWidth(0) > 1)
    p.fillRect(QRect(0, 0, xEnd, model_->GetRowLineWidth(0) - 1), kind(kColorFixedLines));

  const int colTo = std::min(lastCol + 1, C - 1), rowTo = std::min(lastRow + 1, R - 1);
  for (int c = 0; c < Fc; ++c) {
    for (int r = 0; r < Fr; ++r) PaintCell(p, c, r, true);
    for (int r = layout_->FirstRow(); r <= rowTo; ++r) PaintCell(p, c, r, true);
  }
  for (int c = layout_->FirstCol(); c <= colTo; ++c)
    for (int r = 0; r < Fr; ++r) PaintCell(p, c, r, true);
  for (int c = layout_->FirstCol(); c <= colTo; ++c)
    for (int r = layout_->FirstRow(); r <= rowTo; ++r) PaintCell(p, c, r, false);

  DrawFocusFrame(p, lastCol, lastRow);
  DrawRefusedFrame(p);

  if (lastCol == C - 1) {
    int w = model_->GetColLineWidth(C);
    p.fillRect(QRect(xEnd - w, 0, w, yEnd), kind(kColorFixedLines));
  }
  if (lastRow == R - 1) {
    int h = model_->GetRowLineWidth(R);
    p.fillRect(QRect(0, yEnd - h, xEnd, h), kind(kColorFixedLines));
  }
}

void CCellGridEx::PaintCell(QPainter& p, int col, int row, bool fixed) {
  const int x = layout_->ColX(col), y = layout_->RowY(row);
  const int type = model_->GetCellType(col, row);
  const bool list = !fixed && (type == kCellEditList || type == kCellDropList);
  int w = model_->GetColWidth(col) + model_->GetColLineWidth(col + 1);
  if (list) w -= layout_->Metrics().barSize;
  QRect cell(x, y, w, model_->GetRowHeight(row) + model_->GetRowLineWidth(row + 1));
  QRect area(0, 0, layout_->ClientWidth(), layout_->ClientHeight());
  if (!fixed) area = QRect(layout_->ScrollX(), layout_->ScrollY(), area.width() - layout_->ScrollX(),
                           area.height() - layout_->ScrollY());
  QRect clip = cell.intersected(area);
  if (clip.isEmpty()) return;
  QColor text;
  if (fixed) {
    p.fillRect(clip, ToQ(model_->GetGridColor(kColorFixedBack)));
    text = ToQ(model_->GetGridColor(kColorCellText));
  } else if (controller_->IsCellHighlighted(col, row)) {
    p.fillRect(clip, ToQ(model_->GetGridColor(kColorHighlight)));
    text = ToQ(model_->GetGridColor(kColorHighlightText));
  } else {
    // Numbers outside their limits are red.  A covered cell draws its part of the block's
    // text, so the block's origin decides the colour: its own (empty) text and format
    // would paint part of the number red and part black.
    GridCell o = model_->BlockOrigin(col, row);
    if (model_->GetCellType(o.col, o.row) == kCellEdit) model_->ApplyLimitColor(o.col, o.row);
    p.fillRect(clip, ToQ(model_->GetCellBkColor(col, row)));
    text = controller_->IsRefused(o.col, o.row) ? ToQ(model_->GetGridColor(kColorRed))
                                                : ToQ(model_->GetCellTextColor(o.col, o.row));
  }
  p.setPen(text);
  DrawCellText(p, clip, col, row, x, y);
  if (list) DrawDropButton(p, col, row);
}

void CCellGridEx::DrawCellText(QPainter& p, const QRect& clip, int col, int row, int x, int y) {
  const int Fc = model_->GetFixedColCount(), Fr = model_->GetFixedRowCount();
  const bool fixed = col < Fc || row < Fr;
  const QColor line = ToQ(model_->GetGridColor(fixed ? kColorFixedLines : kColorLines));
  GridCell o = model_->BlockOrigin(col, row);
  for (int c = o.col; c < col; ++c) x -= model_->GetColWidth(c) + model_->GetColLineWidth(c + 1);
  for (int r = o.row; r < row; ++r) y -= model_->GetRowHeight(r) + model_->GetRowLineWidth(r + 1);
  const int bw = model_->BlockWidth(o.col, o.row), bh = model_->BlockHeight(o.col, o.row);
  const int rl = model_->CellRightLine(o.col, o.row), bl = model_->CellBottomLine(o.col, o.row);
  const int align = std::max(0, model_->GetCellAlign(o.col, o.row));
  const int type = model_->GetCellType(o.col, o.row);
  const int fh = model_->GetFontHeight();
  const QString text = ToQString(model_->CellText(o.col, o.row));

  p.save();
  p.setClipRect(clip);
  if (fixed || !model_->IsEditing()) {
    // Header renderer: lines split at '\n', each with raised and lowered characters.
    QStringList lines = text.split(QLatin1Char('\n'));
    int n = static_cast<int>(lines.size());
    // Lines stand the font's own line height apart where the block has room (the CJK faces'
    // glyphs and brackets fill the whole em, so lines one em apart touch), else closer, never
    // closer than one em.
    const int pitch = n == 1 ? fh : std::max(fh, std::min(QFontMetrics(font_).height(), bh / n));
    int y0 = n == 1 ? y + (bh - fh) / 2 : y + (bh - (n - 1) * pitch - fh) / 2;
    for (int k = 0; k < n; ++k) DrawMarkupLine(p, x, y0 + k * pitch, clip, lines[k], align, bw);
  } else {
    QFont font = font_;
    int wt = QFontMetrics(font).horizontalAdvance(text);
    int wr = bw - ((type == kCellEditList || type == kCellDropList) ? layout_->Metrics().barSize : 0);
    int left = align == kAlignLeft ? x + 3 : align == kAlignCenter ? x + (wr - wt) / 2 : x + wr - wt - 3;
    // A text wider than its cell ("99999.000" in a cell made for "999.000") is set narrower
    // to fit, and from the cell's left edge, so no digit is lost on the left, where a number's
    // weight is.
    const int room = wr - 4;
    if (wt > room && room > 0 && !text.isEmpty()) {
      for (int stretch = 100 * room / wt; stretch >= 50 && wt > room; stretch -= 5) {
        font.setStretch(stretch);
        wt = QFontMetrics(font).horizontalAdvance(text);
      }
      left = wt <= room ? (align == kAlignLeft ? x + 2 : align == kAlignCenter ? x + (wr - wt) / 2 : x + wr - wt - 2)
                        : x + 2;
    }
    p.setFont(font);
    p.drawText(QPoint(left, Baseline(y + (bh - fh) / 2, fh)), text);
  }
  p.restore();
  QRect bottom(x, y + bh, bw + rl, bl), right(x + bw, y, rl, bh);
  if (!(bottom & clip).isEmpty()) p.fillRect(bottom & clip, line);
  if (!(right & clip).isEmpty()) p.fillRect(right & clip, line);
}

void CCellGridEx::DrawMarkupLine(QPainter& p, int x, int y, const QRect& clip, const QString& text,
                                 int align, int blockWidth) {
  (void)clip;  // the painter is clipped already
  // Pieces: normal runs and single marked characters ('^' raised, '_' lowered).
  struct Piece {
    QString text;
    int mark;  // 0 normal, '^' or '_'
  };
  std::vector<Piece> pieces;
  QString run;
  for (qsizetype i = 0; i < text.size(); ++i) {
    QChar c = text[i];
    if ((c == QLatin1Char('^') || c == QLatin1Char('_'))) {
      if (!run.isEmpty()) pieces.push_back({run, 0});
      run.clear();
      if (i + 1 < text.size()) pieces.push_back({QString(text[i + 1]), c.toLatin1()});
      ++i;
      continue;
    }
    run += c;
  }
  if (!run.isEmpty()) pieces.push_back({run, 0});
  QFontMetrics normal(font_), small(smallFont_);
  int left = x + 3;
  if (align != kAlignLeft) {
    int width = 0;
    for (const Piece& piece : pieces)
      width += (piece.mark ? small : normal).horizontalAdvance(piece.text);
    left = align == kAlignCenter ? x + (blockWidth - width) / 2 : x + blockWidth - width - 3;
  }
  const int fh = model_->GetFontHeight();
  const int sh = smallFont_.pixelSize();
  for (const Piece& piece : pieces) {
    int base = Baseline(y, fh);                       // normal and lowered: the line's baseline
    if (piece.mark == '^') base = Baseline(y, sh);    // raised: top level with the line's top
    p.setFont(piece.mark ? smallFont_ : font_);
    p.drawText(QPoint(left, base), piece.text);
    left += (piece.mark ? small : normal).horizontalAdvance(piece.text);
  }
}

void CCellGridEx::DrawDropButton(QPainter& p, int col, int row) {
  GridRect br;
  if (!layout_->DropButtonRect(col, row, br)) return;
  const QRect b = ToQ(br);
  const GridCell cur = model_->GetCurrentCell();
  const bool pressed = controller_->List().mode == kListButtonDown && cur == GridCell{col, row};
  const QPalette& pal = palette();
  p.fillRect(b, pal.color(QPalette::Button));
  if (pressed) {
    p.setPen(pal.color(QPalette::Dark));
    p.drawRect(b.adjusted(0, 0, -1, -1));
  } else {
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(b.left(), b.top(), b.right(), b.top());
    p.drawLine(b.left(), b.top(), b.left(), b.bottom());
    p.setPen(pal.color(QPalette::Shadow));
    p.drawLine(b.left(), b.bottom(), b.right(), b.bottom());
    p.drawLine(b.right(), b.top(), b.right(), b.bottom());
  }
  GridCell o = model_->BlockOrigin(col, row);
  QColor lines = ToQ(model_->GetGridColor(kColorLines));
  p.fillRect(QRect(br.left, br.bottom, br.right - br.left, model_->CellBottomLine(o.col, o.row)), lines);
  p.fillRect(QRect(br.right, br.top, model_->CellRightLine(o.col, o.row), br.bottom - br.top), lines);
  // A downward triangle 9, 7, 5, 3 and 1 pixels wide.
  const int s = pressed ? 1 : 0;
  const int cx = (br.left + br.right) / 2, cy = (br.top + br.bottom) / 2 - 3;
  for (int k = 0; k < 5; ++k) {
    int from = std::max(br.left + 2, cx - 5 + k + s), to = std::min(cx + 4 - k + s, br.right - 3);
    if (to > from) p.fillRect(QRect(from, cy + k + s, to - from, 1), Qt::black);
  }
}

// A refused cell is framed in red over its grid lines, so the frame shows around the editor
// that covers the cell's inside while the cell is current.
void CCellGridEx::DrawRefusedFrame(QPainter& p) {
  const GridCell cell = controller_->RefusedCell();
  if (cell.col < 0) return;
  const int w = model_->BlockWidth(cell.col, cell.row), h = model_->BlockHeight(cell.col, cell.row);
  if (w <= 0 || h <= 0) return;
  const QRect frame(layout_->ColX(cell.col) - 1, layout_->RowY(cell.row) - 1, w + 2, h + 2);
  p.save();
  p.setClipRect(QRect(layout_->ScrollX(), layout_->ScrollY(), layout_->ClientWidth() - layout_->ScrollX(),
                      layout_->ClientHeight() - layout_->ScrollY()));
  p.setPen(QPen(ToQ(model_->GetGridColor(kColorRed)), 1));
  p.drawRect(frame.adjusted(0, 0, -1, -1));
  p.drawRect(frame.adjusted(1, 1, -2, -2));
  p.restore();
}

void CCellGridEx::DrawFocusFrame(QPainter& p, int lastCol, int lastRow) {
  if (!controller_->HasFocus()) return;
  const GridCell cur = model_->GetCurrentCell();
  const int type = model_->GetCellType(cur.col, cur.row);
  if (type == kCellDropList && controller_->List().mode != kListClosed) return;
  const GridCell end = model_->BlockEnd(cur.col, cur.row);
  const int endCol = end.col == cur.col ? cur.col : cur.col + 1;
  const int endRow = end.row == cur.row ? cur.row : cur.row + 1;
  const int colTo = std::min(lastCol + 1, model_->GetColCount() - 1);
  const int rowTo = std::min(lastRow + 1, model_->GetRowCount() - 1);
  auto inCols = [&](int c) { return c >= layout_->FirstCol() && c <= colTo; };
  auto inRows = [&](int r) { return r >= layout_->FirstRow() && r <= rowTo; };
  if (!(inCols(cur.col) || inCols(endCol)) || !(inRows(cur.row) || inRows(endRow))) return;
  int w = model_->BlockWidth(cur.col, cur.row), h = model_->BlockHeight(cur.col, cur.row);
  if (type == kCellEditList || type == kCellDropList) w -= layout_->Metrics().barSize;
  if (w <= 0 || h <= 0) return;
  QRect frame(layout_->ColX(cur.col), layout_->RowY(cur.row), w, h);
  p.save();
  p.setClipRect(QRect(layout_->ScrollX(), layout_->ScrollY(), layout_->ClientWidth() - layout_->ScrollX(),
                      layout_->ClientHeight() - layout_->ScrollY()));
  p.setPen(ToQ(model_->GetGridColor(kColorCellBack)));
  p.drawRect(frame.adjusted(0, 0, -1, -1));
  QPen dotted(ToQ(model_->GetGridColor(kColorCellText)), 1, Qt::DotLine);
  p.setPen(dotted);
  p.drawRect(frame.adjusted(0, 0, -1, -1));
  p.restore();
}

}  // namespace vek

namespace vek {
static_assert(UM_GRIDCELLENTER == static_cast<unsigned>(GridNotify::CellEnter) &&
              UM_GRIDVSCROLL == static_cast<unsigned>(GridNotify::VScroll) &&
              UM_GRIDHSCROLL == static_cast<unsigned>(GridNotify::HScroll) &&
              UM_GRIDCELLLEAVE == static_cast<unsigned>(GridNotify::CellLeave) &&
              UM_GRIDTOGGLING == static_cast<unsigned>(GridNotify::Toggling) &&
              UM_GRIDTOGGLED == static_cast<unsigned>(GridNotify::Toggled) &&
              UM_GRIDLISTSELECT == static_cast<unsigned>(GridNotify::ListSelect) &&
              UM_GRIDLISTCHANGED == static_cast<unsigned>(GridNotify::ListChanged),
              "the dialogs' grid message numbers are the controller's notice numbers");
}  // namespace vek
