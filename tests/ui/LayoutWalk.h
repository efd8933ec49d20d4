// The layout walk: what a user would see wrong in a dialog's layout, as a list of problems.
//
//   std::vector<std::string> problems = vek::test::WalkLayout(dialog);  // Dialog or QWidget
//   EXPECT_TRUE(problems.empty()) << vek::test::JoinProblems(problems);
//
// It looks at every control that shows when the dialog shows:
//   - each control lies inside its dialog (or inside the container that holds it);
//   - no two controls overlap, except a group box or a tab control with what it holds and
//     a page with the tab control it sits on;
//   - no control or page covers a tab of a tab control;
//   - a control inside a group box lies below the box's title, off its frame;
//   - each text fits its control at the control's font: labels, buttons, check boxes, radio
//     buttons, group-box titles and the items of a drop-down list leave no pixel of their
//     text outside the control's text area (the glyphs' ink is measured, so the extra line
//     spacing of CJK fonts below the last line does not count).
// Layout-managed dialogs (Qt's own) are laid out first.  Header-only: any test program that
// links the platform layer can include "ui/LayoutWalk.h".
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gui/Dialog.h"

namespace vek::test {

namespace layout_walk {

inline std::string Utf8(const QString& s) { return s.toStdString(); }

// A readable name of a widget for the problem list: its class, id and text.
inline std::string Name(const QWidget* w) {
  std::string name = w->metaObject()->className();
  const QVariant id = w->property("vekId");
  if (id.isValid()) name += " #" + std::to_string(id.toInt());
  QString text;
  if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
  else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
  else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
  else if (!w->objectName().isEmpty()) text = w->objectName();
  if (!text.isEmpty()) {
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (text.size() > 24) text = text.left(24) + QStringLiteral("...");
    name += " \"" + Utf8(text) + "\"";
  }
  return name;
}

inline std::string RectText(const QRect& r) {
  return "(" + std::to_string(r.left()) + "," + std::to_string(r.top()) + " " +
         std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
}

// A tab control of the platform layer: a plain widget that holds the tab row.
inline bool IsTabControl(const QWidget* w) {
  if (qobject_cast<const QTabBar*>(w)) return true;
  for (QObject* child : w->children())
    if (qobject_cast<QTabBar*>(child) && w->metaObject() != &QTabBar::staticMetaObject) return true;
  return false;
}

// A page: a dialog inside a dialog.
inline bool IsPage(const QWidget* w) { return qobject_cast<const QDialog*>(w) && !w->isWindow(); }

// Widgets whose children are controls of their own to walk (not the parts of a complex
// widget such as a list view's scroll bars, nor the panes a splitter lays out itself).
inline bool IsContainer(const QWidget* w) {
  const QMetaObject* m = w->metaObject();
  return IsPage(w) || qobject_cast<const QGroupBox*>(w) || m == &QWidget::staticMetaObject ||
         m == &QFrame::staticMetaObject;
}

inline bool MayOverlap(const QWidget* a, const QWidget* b) {
  auto holder = [](const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) || IsTabControl(w) || IsPage(w);
  };
  return holder(a) || holder(b);
}

// Ink above and below the base line of the tallest glyphs of text (one or more lines).
struct Ink {
  int ascent = 0, descent = 0;
};
inline Ink InkOf(const QFontMetrics& fm, QString text) {
  text.remove(QLatin1Char('&'));
  Ink ink;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (line.trimmed().isEmpty()) continue;
    const QRect r = fm.tightBoundingRect(line);
    ink.ascent = std::max(ink.ascent, -r.top());
    ink.descent = std::max(ink.descent, r.bottom() + 1);
  }
  return ink;
}

// The text laid out by flags inside area leaves no ink outside it.  Gives the problem or "".
inline std::string TextFit(const QFontMetrics& fm, const QRect& area, int flags, const QString& text) {
  if (text.trimmed().isEmpty()) return {};
  const QRect box = fm.boundingRect(area, flags, text);
  const Ink ink = InkOf(fm, text);
  // The box holds whole lines: the first line's ink starts ascent - ink.ascent below its
  // top, the last line's ends descent - ink.descent above its bottom.
  const int inkTop = box.top() + std::max(0, fm.ascent() - ink.ascent);
  const int inkBottom = box.bottom() + 1 - std::max(0, fm.descent() - ink.descent);
  if (box.left() < area.left() || box.right() > area.right())
    return "is " + std::to_string(box.width()) + " px wide, its room " + std::to_string(area.width());
  // Glyph bounds are whole pixels rounded outwards: one pixel of them may lie outside.
  if (inkTop < area.top() - 1 || inkBottom > area.bottom() + 2)
    return "needs " + std::to_string(inkBottom - inkTop) + " px of height, its room " +
           std::to_string(area.height());
  return {};
}

inline void CheckText(QWidget* w, std::vector<std::string>& problems) {
  const QFontMetrics fm(w->font());
  QStyle* style = w->style();
  auto report = [&](const std::string& what, const QString& text) {
    if (!what.empty()) problems.push_back("text of " + Name(w) + ": \"" + Utf8(text) + "\" " + what);
  };
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->textFormat() == Qt::RichText || l->text().isEmpty()) return;
    QRect area = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int flags = static_cast<int>(l->alignment());
    // A label with a buddy shows '&' as the underline of its access key.
    if (l->buddy()) flags |= Qt::TextShowMnemonic;
    if (l->wordWrap()) flags |= Qt::TextWordWrap;
    report(TextFit(fm, area, flags, l->text()), l->text());
  } else if (auto* t = qobject_cast<QToolButton*>(w)) {
    (void)t;  // icons, whose texts are tool tips
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    if (b->text().isEmpty()) return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (qobject_cast<QCheckBox*>(b)) {
      element = QStyle::SE_CheckBoxContents;
      flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    } else if (qobject_cast<QRadioButton*>(b)) {
      element = QStyle::SE_RadioButtonContents;
      flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    }
    QRect area = style->subElementRect(element, &opt, b);
    if (element == QStyle::SE_PushButtonContents && !b->icon().isNull())
      area.adjust(b->iconSize().width() + 4, 0, 0, 0);
    report(TextFit(fm, area, flags, b->text()), b->text());
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    if (g->title().isEmpty()) return;
    const int width = fm.boundingRect(QRect(), Qt::TextShowMnemonic, g->title()).width();
    // The title starts a little in from the frame's corner and must end before the other.
    if (width + 2 * fm.averageCharWidth() > g->width())
      report("is " + std::to_string(width) + " px wide, the box " + std::to_string(g->width()),
             g->title());
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    if (c->isEditable()) return;
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = false;
    opt.frame = c->hasFrame();
    const QRect area = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    for (int i = 0; i < c->count(); ++i)
      report(TextFit(fm, area, Qt::AlignLeft | Qt::AlignVCenter, c->itemText(i)), c->itemText(i));
  }
}

// The rectangle inside a group box where its controls go (below the title, off the frame),
// in the box's own coordinates.
inline QRect GroupContents(QGroupBox* g) {
  // The platform's group box says how far below its top its controls may start; they stay
  // off its frame on the other sides.
  const QVariant top = g->property("vekRoomTop");
  if (top.isValid())
    return QRect(2, top.toInt(), std::max(0, g->width() - 4), std::max(0, g->height() - top.toInt() - 2));
  QStyleOptionGroupBox opt;
  opt.initFrom(g);
  opt.text = g->title();
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.textAlignment = g->alignment();
  opt.subControls = QStyle::SC_GroupBoxFrame;
  if (!g->title().isEmpty()) opt.subControls |= QStyle::SC_GroupBoxLabel;
  if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
  if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
  QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, g);
  // The frame line itself is not room for a control.
  return r.adjusted(1, 0, -1, -1);
}

inline void WalkChildren(QWidget* parent, std::vector<std::string>& problems, int depth) {
  std::vector<QWidget*> controls;
  for (QObject* o : parent->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || !w->isVisibleTo(parent) || qobject_cast<QSizeGrip*>(w)) continue;
    controls.push_back(w);
  }
  const QRect room = parent->rect();
  for (QWidget* w : controls) {
    const QRect r = w->geometry();
    if (!room.contains(r))
      problems.push_back(Name(w) + " " + RectText(r) + " lies outside " + Name(parent) + " " +
                         RectText(room));
    CheckText(w, problems);
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      QWidget* a = controls[i];
      QWidget* b = controls[j];
      const QRect common = a->geometry() & b->geometry();
      if (common.isEmpty()) continue;
      if (!MayOverlap(a, b)) {
        problems.push_back(Name(a) + " " + RectText(a->geometry()) + " overlaps " + Name(b) + " " +
                           RectText(b->geometry()));
        continue;
      }
      // Nothing, a page least of all, covers a tab of a tab control.
      for (auto [tabs, other] : {std::pair{a, b}, std::pair{b, a}}) {
        if (!IsTabControl(tabs) || IsTabControl(other)) continue;
        auto* bar = qobject_cast<QTabBar*>(tabs);
        if (!bar) bar = tabs->findChild<QTabBar*>();
        if (!bar) continue;
        for (int t = 0; t < bar->count(); ++t) {
          const QRect tab = bar->tabRect(t).translated(bar->mapTo(parent, QPoint(0, 0)));
          if (tab.intersects(other->geometry()))
            problems.push_back(Name(other) + " " + RectText(other->geometry()) + " covers tab " +
                               std::to_string(t) + " " + RectText(tab) + " of " + Name(tabs));
        }
      }
      // A control that sits in a group box lies below its title and off its frame.
      for (auto [box, inner] : {std::pair{a, b}, std::pair{b, a}}) {
        auto* g = qobject_cast<QGroupBox*>(box);
        if (!g || qobject_cast<QGroupBox*>(inner) || IsPage(inner) || IsTabControl(inner)) continue;
        const QRect contents = GroupContents(g).translated(g->pos());
        if (!contents.contains(inner->geometry()))
          problems.push_back(Name(inner) + " " + RectText(inner->geometry()) + " lies on the frame of " +
                             Name(g) + " (its room " + RectText(contents) + ")");
      }
    }
  }
  if (depth > 8) return;
  for (QWidget* w : controls)
    if (IsContainer(w)) WalkChildren(w, problems, depth + 1);
}

}  // namespace layout_walk

// The problems of a dialog's layout (empty when there are none).  The dialog need not be
// shown; a dialog with a Qt layout is laid out first.
inline std::vector<std::string> WalkLayout(QWidget* dialog) {
  std::vector<std::string> problems;
  if (!dialog) return {"no dialog"};
  dialog->ensurePolished();
  if (QLayout* l = dialog->layout()) {
    l->activate();
    if (!dialog->isVisible()) dialog->resize(dialog->size().expandedTo(dialog->sizeHint()));
    l->activate();
  }
  layout_walk::WalkChildren(dialog, problems, 0);
  return problems;
}

inline std::vector<std::string> WalkLayout(Dialog& dialog) {
  dialog.Create();
  return WalkLayout(dialog.Widget());
}

inline std::string JoinProblems(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += p + "\n";
  return text;
}

}  // namespace vek::test
