/*
 * Turns a dialog's list widget into a multi-column table. Each item's text holds its column fields
 * separated by '\n', and a delegate paints every row through DrawItem. Call the setup in this
 * order: SetColumnCount, then SetColumns (which resets the formats and the row colours), then
 * SetFormats. Column widths are counted in font units that are only known once Attach has bound
 * the widget.
 */
#include "ui/TableListBox.h"

#include <QApplication>
#include <QFontInfo>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/gui/Profile.h"
#include "platform/gui/QtBridge.h"
#include "ui/TableListHeader.h"

namespace vek {

namespace {

const QColor kLineGrey(192, 192, 192);

// Right wins over centre and bottom over vertical centre. A format with no flags comes out as left
// and top.
int QtAlign(int format) {
  int align = (format & kTextRight) ? Qt::AlignRight : (format & kTextCenter) ? Qt::AlignHCenter : Qt::AlignLeft;
  align |= (format & kTextBottom) ? Qt::AlignBottom : (format & kTextVCenter) ? Qt::AlignVCenter : Qt::AlignTop;
  return align | Qt::TextSingleLine;
}

}  // namespace

// Draws the list's rows through the table.
class CTableListBox::Delegate : public QStyledItemDelegate {
 public:
  Delegate(const CTableListBox& table, QObject* parent) : QStyledItemDelegate(parent), table_(table) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    bool selected = (option.state & QStyle::State_Selected) != 0;
    bool focus = table_.List() && table_.List()->hasFocus();
    table_.DrawItem(*p, option.rect, index.row(), FromQString(index.data(Qt::DisplayRole).toString()),
                    selected, focus);
  }
  // Every row gets the table's height whatever the style suggests, which matches the uniform item
  // sizes set in Attach.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    return {s.width(), table_.ItemHeight()};
  }

 private:
  const CTableListBox& table_;
};

CTableListBox::CTableListBox() = default;

CTableListBox::~CTableListBox() {
  // The handler is removed only if it is still this one, and the delegate is unset before it is
  // deleted, so neither the dialog nor the list is left holding a pointer to freed memory.
  if (owner_ && owner_->Handler(listId_) == this) owner_->AttachHandler(listId_, nullptr);
  if (list_ && delegate_ && list_->itemDelegate() == delegate_) list_->setItemDelegate(nullptr);
  delete delegate_;
}

// Negative counts become 0. The previous count is returned.
int CTableListBox::SetColumnCount(int n) {
  int old = columns_;
  columns_ = std::max(0, n);
  return old;
}

void CTableListBox::SetColumns(const int* widths) {
  widths_.assign(static_cast<size_t>(columns_), 0);
  formats_.assign(static_cast<size_t>(columns_), kDefaultFormat);
  rowColors_.assign(kMaxRows, Rgb(0, 0, 0));
  // The widths array must hold columns_ entries. A null array leaves every width at 0.
  if (widths) std::copy(widths, widths + columns_, widths_.begin());
}

void CTableListBox::SetFormats(const int* formats) {
  if (!formats) return;
  formats_.resize(static_cast<size_t>(columns_), kDefaultFormat);
  std::copy(formats, formats + columns_, formats_.begin());
}

int CTableListBox::SetRowColor(int row, Colour colour) {
  // The colours exist for kMaxRows rows only: a row index from the caller is checked here.
  if (row < 0 || row >= static_cast<int>(rowColors_.size())) return 0;
  rowColors_[static_cast<size_t>(row)] = colour;
  if (list_) list_->viewport()->update();
  return 1;
}

Colour CTableListBox::RowColor(int row) const {
  if (row < 0 || row >= static_cast<int>(rowColors_.size())) return Rgb(0, 0, 0);
  return rowColors_[static_cast<size_t>(row)];
}

int CTableListBox::Attach(Dialog& dialog, int id) {
  auto* list = qobject_cast<QListWidget*>(dialog.ItemWidget(id));
  if (!list) return 0;
  owner_ = &dialog;
  listId_ = id;
  list_ = list;
  // The delegate has no Qt parent: this object owns it and deletes it when it is replaced or
  // destroyed.
  delete delegate_;
  // Returns 0 and changes nothing when the control is not a list widget.
  delegate_ = new Delegate(*this, nullptr);
  list_->setItemDelegate(delegate_);
  list_->setUniformItemSizes(true);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dialog.AttachHandler(id, this);
  return 1;
}

int CTableListBox::WidthUnit() const {
  // The unit is the list font's pixel size, never below 1, and 12 before any list is attached.
  if (!list_) return 12;
  return std::max(1, QFontInfo(list_->font()).pixelSize());
}

// With no explicit height set, a row is the font unit plus 4 pixels, for example 12 + 4 = 16.
int CTableListBox::ItemHeight() const { return itemHeight_ > 0 ? itemHeight_ : WidthUnit() + 4; }

void CTableListBox::SetItemHeight(int pixels) {
  // doItemsLayout makes the list measure its rows again so the new height shows at once.
  itemHeight_ = std::clamp(pixels, 1, 1000);
  if (list_) list_->doItemsLayout();
}

std::vector<std::string> CTableListBox::SplitRow(std::string_view text) const {
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(columns_));
  std::string_view rest = text;
  bool more = true;
  for (int i = 0; i < columns_; ++i) {
    std::string field;
    // The text up to each '\n' becomes the next column's field.
    size_t nl = more ? rest.find('\n') : std::string_view::npos;
    if (nl == std::string_view::npos) {
      more = false;
      field.assign(rest);
    } else {
      field.assign(rest.substr(0, nl));
      rest.remove_prefix(nl + 1);
    }
    int align = (i < static_cast<int>(formats_.size()) ? formats_[static_cast<size_t>(i)] : kDefaultFormat) & 3;
    // Format bits 0 mean left and 2 mean right. A space is added on the aligned side so the text
    // does not touch the column line.
    if (!field.empty() && align == 0) field.insert(field.begin(), ' ');
    if (!field.empty() && align == 2) field.push_back(' ');
    out.push_back(std::move(field));
  }
  return out;
}

std::vector<QRect> CTableListBox::ColumnRects(const QRect& row) const {
  std::vector<QRect> rects;
  int unit = WidthUnit();
  int x = row.left();
  for (int i = 0; i < columns_; ++i) {
    int w = unit * (i < static_cast<int>(widths_.size()) ? widths_[static_cast<size_t>(i)] : 0);
    // The last column stretches to the row's right edge. With unit 12, widths {3, 5} and a row
    // from x 0 to 199, column 0 is 36 pixels wide and column 1 is 164.
    if (i == columns_ - 1) w = std::max(0, row.right() + 1 - x);
    rects.emplace_back(x, row.top(), w, row.height());
    x += w;
  }
  return rects;
}

void CTableListBox::DrawItem(QPainter& p, const QRect& rect, int index, std::string_view text,
                             bool selected, bool focus) const {
  const QPalette& pal = list_ ? list_->palette() : QApplication::palette();
  p.save();
  QColor textColour;
  if (selected) {
    p.fillRect(rect, pal.color(QPalette::Highlight));
    // The dotted focus frame is drawn only while the list itself has the focus.
    if (focus) {
      p.setPen(QPen(pal.color(QPalette::HighlightedText), 1, Qt::DotLine));
      p.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    textColour = pal.color(QPalette::HighlightedText);
  } else {
    p.fillRect(rect, pal.color(QPalette::Base));
    p.setPen(kLineGrey);
    p.drawLine(rect.topLeft(), rect.topRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    // Unselected text takes the colour set for its row; rows beyond kMaxRows fall back to black.
    textColour = ToQColor(RowColor(index));
  }
  std::vector<std::string> texts = SplitRow(text);
  std::vector<QRect> rects = ColumnRects(rect);
  p.setPen(textColour);
  for (size_t i = 0; i < texts.size(); ++i)
    p.drawText(rects[i], QtAlign(formats_.size() > i ? formats_[i] : kDefaultFormat), ToQString(texts[i]));
  p.setPen(kLineGrey);
  int top = rect.top(), bottom = rect.bottom();
  // With full-height lines, the column separators run down the whole viewport, so they also show
  // below the last row.
  if (fullHeightLines_ && list_) {
    top = 0;
    bottom = list_->viewport()->height();
  }
  for (size_t i = 0; i + 1 < rects.size(); ++i) p.drawLine(rects[i].right(), top, rects[i].right(), bottom);
  p.restore();
}

void CTableListBox::LinkSideHeader(CHeaderBar* header, int scrollLink) {
  sideHeader_ = header;
  scrollLink_ = scrollLink;
  // The header and link are stored even when no connection can be made yet.
  if (!list_ || !header || !scrollLink) return;
  QObject::connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, header,
                   [header](int position) { header->ScrollTo(position); });
}

int CTableListBox::OnKeyDown(int key, int modifiers) {
  (void)modifiers;
  // When the profile's enterbutton setting is 1, Return acts as Tab. The key returned is the one
  // the list goes on to handle.
  if (key == kKeyReturn && GetProfileInt("Ini", "enterbutton", 0) == 1) return kKeyTab;
  return key;
}

}  // namespace vek
