/*
 * Shows a loaded report as a vertical column of pages in a scroll area, with a docked page list
 * and contents tree, a toolbar for open, print, PDF export, zoom and find, and a page counter in
 * the status bar. OpenReport loads the report, holds its run work folder when it has one, builds a
 * PagedLayout and hands it with the figure store to PagesWidget. PagesWidget keeps each page's top
 * in widget pixels at the current zoom and paints only the pages that meet the exposed rectangle.
 * Scrolling, zooming, finding and list clicks all go through PageTop, PageAt and the vertical
 * scroll bar's value. Ctrl+wheel zoom and changed layout notices come back from the widget as
 * signals, which the window turns into ZoomTo and ShowNotices.
 */
#include "viewer/ViewerWindow.h"

#include <QAction>
#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <unistd.h>

#include <algorithm>

#include "platform/core/Files.h"
#include "platform/core/ReportWorkFolders.h"
#include "platform/gui/FileDialogs.h"
#include "platform/gui/FrameWindow.h"
#include "platform/gui/QtBridge.h"
#include "viewer/PagePainter.h"
#include "viewer/PdfExport.h"
#include "viewer/QtTextMetrics.h"
#include "viewer/core/InlineText.h"

namespace vek::view {
namespace {

// Serves as the margin around the column and as the space between pages; scroll positions subtract
// half of it, so a page jumped to has its top 6 pixels below the view's top edge.
constexpr int kGap = 12;  // pixels between pages
// Uses the pipe-separated filter form that the program's file dialogs take, like the report filter
// in onOpen.
constexpr const char* kPdfFilter = "PDF (*.pdf)|*.pdf||";

// The text of a heading without its inline markup.
QString PlainText(const std::string& markup) {
  std::string s;
  // Figure runs are dropped, so a contents entry shows only the text pieces of its heading.
  for (const TextRun& r : ParseInline(markup))
    if (!r.figure) s += r.text;
  return ToQString(s);
}

}  // namespace

// preferredFolder wins whenever it is non-empty; otherwise the report's own folder is used, unless
// that is empty or the report lies in a report run's work folder, in which case homeFolder is
// used. For example, a report in a work folder, with no preferred folder, gives homeFolder joined
// with the report's stem plus ".pdf".
std::string DefaultPdfPath(std::string_view reportPath, std::string_view homeFolder,
                           std::string_view preferredFolder) {
  std::string folder = FolderOf(reportPath);
  if (!preferredFolder.empty())
    folder = std::string(preferredFolder);
  else if (folder.empty() || !ReportWorkFolderOf(reportPath).empty())
    folder = std::string(homeFolder);
  return JoinPath(folder, StemOf(reportPath) + ".pdf");
}

QRect ViewerPlacement(const QRect& workArea) {
  // For a work area at (0, 40) of 1920 x 1040, this gives 1000 x 800 at left 0 + (1920 - 1000) / 2
  // = 460 and top 40 + (1040 - 800) / 2 = 160; an area narrower than 1000 pixels gets the full
  // width at its left edge.
  const int width = std::min(1000, workArea.width()), height = std::min(800, workArea.height());
  return QRect(workArea.left() + (workArea.width() - width) / 2, workArea.top() + (workArea.height() - height) / 2,
               width, height);
}

void UseProgramFileChooser(QPrintDialog& dialog) {
  // Qt's print dialog names them so in its own form.
  auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
  auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  // If either widget is not found under these names, the dialog is left as Qt built it.
  if (!browse || !field) return;
  // Every existing handler of the button is removed so that Qt's own chooser no longer opens; only
  // the handler below runs.
  QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
  // Capturing the dialog by reference holds because the connection's context is the dialog itself,
  // so the connection goes away with it.
  QObject::connect(browse, &QAbstractButton::clicked, &dialog, [&dialog, field] {
    FileDialogRequest req;
    req.save = true;
    req.title = FromQString(QPrintDialog::tr("Print To File ..."));
    req.filter = kPdfFilter;
    req.defaultExt = "pdf";
    req.initialPath = PathFromQString(field->text());
    req.confirmOverwrite = false;  // the print dialog asks when it prints
    const std::string path = AskFileName(req, &dialog);
    // On cancel, the field keeps its previous text.
    if (path.empty()) return;
    field->setText(ToQString(path));
    // As Qt's own chooser does: a file chosen prints into it (the last printer is the file).
    if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers")))
      printers->setCurrentIndex(printers->count() - 1);
  });
}

// Because autoFillBackground is on, the mid-grey window colour fills the margins and the gaps
// between pages.
PagesWidget::PagesWidget(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(pal);
}

PagesWidget::~PagesWidget() = default;

void PagesWidget::SetReport(PagedLayout* layout, FigureStore* figures) {
  layout_ = layout;
  figures_ = figures;
  // A painter exists only when there is a figure store; with null figures, paintEvent draws
  // nothing but the background.
  painter_ = figures ? std::make_unique<PagePainter>(*figures) : nullptr;
  // Resetting the noted counts makes the first paint of a new layout emit noticeChanged if it
  // finds any shortened or emptied pages.
  noted_ = {0, 0};
  markPage_ = -1;
  Relayout();
}

void PagesWidget::SetZoom(double z) {
  // Out-of-range requests stick at the ends: 10 becomes 6.0 and 0.1 becomes 0.2.
  zoom_ = std::clamp(z, 0.2, 6.0);
  Relayout();
}

// Rebuilds tops_ in ascending order. Two pages 842 points high at zoom 1 give tops 12 and 12 + 842
// + 12 = 866 and a widget height of 1720. The width is the widest page plus two gaps; the fixed
// size is what the scroll area's range follows. With no layout, the size is 24 x 12.
void PagesWidget::Relayout() {
  tops_.clear();
  int y = kGap, width = 0;
  if (layout_) {
    for (const Page& p : layout_->Frames().pages) {
      tops_.push_back(y);
      y += static_cast<int>(p.height * zoom_) + kGap;
      width = std::max(width, static_cast<int>(p.width * zoom_));
    }
  }
  setFixedSize(width + 2 * kGap, y);
  update();
}

// An index outside the pages gives 0 rather than failing.
int PagesWidget::PageTop(int i) const { return i >= 0 && i < static_cast<int>(tops_.size()) ? tops_[i] : 0; }

QPointF PagesWidget::ToWidget(int page, double x, double y) const {
  // Pages narrower than the widest are centred horizontally. The page index is not checked, so
  // layout_ must be set and page must be a valid index.
  const double left = (width() - layout_->Frames().pages[page].width * zoom_) / 2;
  return QPointF(left + x * zoom_, PageTop(page) + y * zoom_);
}

int PagesWidget::PageAt(int y) const {
  // upper_bound on the ascending tops finds the first top below y, so the page before it is the
  // last one starting at or above y. With tops 12 and 866, y = 500 gives page 0 and y = 866 gives
  // page 1; a y in the top margin, or an empty list, gives 0.
  const auto it = std::upper_bound(tops_.begin(), tops_.end(), y);
  return std::max(0, static_cast<int>(it - tops_.begin()) - 1);
}

void PagesWidget::SetMark(int page, QRectF rect) {
  markPage_ = page;
  mark_ = rect;
  update();
}

void PagesWidget::wheelEvent(QWheelEvent* event) {
  // An angleDelta y of zero or below counts as zooming out (factor 0.8).
  if (event->modifiers() & Qt::ControlModifier) {
    emit zoomRequested(event->angleDelta().y() > 0 ? 1.25 : 0.8);
    // Accepting the event keeps the scroll area from scrolling it as well.
    event->accept();
    return;
  }
  QWidget::wheelEvent(event);
}

void PagesWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  // Resetting the count first means an early return reports zero pages painted.
  lastPainted_ = 0;
  if (!layout_ || !painter_) return;
  const QRect area = event->rect();
  const std::vector<Page>& frames = layout_->Frames().pages;
  // The loop starts at the page under the exposed top, skips pages that miss the rectangle, and
  // stops at the first page lying wholly below it, so only pages in view are laid out and painted.
  for (int i = PageAt(area.top()); i < static_cast<int>(frames.size()); ++i) {
    const Page& frame = frames[i];
    const QPointF origin = ToWidget(i, 0, 0);
    const QRectF box(origin, QSizeF(frame.width * zoom_, frame.height * zoom_));
    if (box.top() > area.bottom()) break;
    if (!box.intersects(area)) continue;
    // Frames supplies sizes only; PageAt gives the page with its items for painting.
    const Page& page = layout_->PageAt(static_cast<std::size_t>(i));
    p.save();
    // The shadow, offset by 3 pixels, is drawn before clipping so that it falls outside the page
    // box.
    p.fillRect(box.translated(3, 3), QColor(60, 60, 60));
    p.setClipRect(box);
    // After this translate and scale, the painter and mark_ both work in page points.
    p.translate(origin);
    p.scale(zoom_, zoom_);
    painter_->Paint(p, page);
    if (i == markPage_) p.fillRect(mark_, QColor(255, 220, 0, 110));
    p.restore();
    ++lastPainted_;
  }
  // Pages laid out for this painting may have been shortened or emptied.
  const std::pair<std::size_t, std::size_t> noted(layout_->ShortenedPages().size(), layout_->EmptiedPages().size());
  if (noted != noted_) {
    noted_ = noted;
    emit noticeChanged();
  }
}

ViewerWindow::ViewerWindow(QWidget* parent) : QMainWindow(parent) {
  BuildUi();
  setWindowTitle(QStringLiteral("vekview"));
}

// ReleaseWorkFolder tears down the layout and report before the folder goes.
ViewerWindow::~ViewerWindow() { ReleaseWorkFolder(); }

void ViewerWindow::ReleaseWorkFolder() {
  // When no folder is held, the report and layout are left alone here.
  if (workFolder_.empty()) return;
  // The figures are read already; the report run's folder is of no more use to anyone.
  pages_->SetReport(nullptr, nullptr);
  layout_.reset();
  report_.reset();
  ReleaseReportWorkFolder(workFolder_, static_cast<long>(::getpid()));
  workFolder_.clear();
}

void ViewerWindow::BuildUi() {
  scroll_ = new QScrollArea(this);
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  pages_ = new PagesWidget;
  // The scroll area takes over the widget as its child.
  scroll_->setWidget(pages_);
  // The factor is relative to the current zoom, so each wheel step multiplies it.
  connect(pages_, &PagesWidget::zoomRequested, this, [this](double k) { ZoomTo(pages_->Zoom() * k); });
  connect(pages_, &PagesWidget::noticeChanged, this, [this] { ShowNotices(); });
  scroll_->setBackgroundRole(QPalette::Dark);
  setCentralWidget(scroll_);

  auto* tabs = new QTabWidget;
  pageList_ = new QListWidget;
  contents_ = new QTreeWidget;
  contents_->setHeaderLabels({ToQString("見出し"), ToQString("頁")});
  contents_->header()->setStretchLastSection(false);
  // The page column only as wide as its numbers, the headings take the rest; a heading too
  // long for the pane shows whole in its tooltip.
  contents_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  contents_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  contents_->header()->setMinimumSectionSize(8);
  contents_->setIndentation(12);
  contents_->setTextElideMode(Qt::ElideRight);
  tabs->addTab(pageList_, ToQString("ページ"));
  tabs->addTab(contents_, ToQString("目次"));
  auto* dock = new QDockWidget(ToQString("一覧"), this);
  dock->setWidget(tabs);
  dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
  addDockWidget(Qt::LeftDockWidgetArea, dock);
  // Sets the dock's starting width to 260 pixels.
  resizeDocks({dock}, {260}, Qt::Horizontal);
  connect(pageList_, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row of -1 means there is no current row, as after FillLists clears the list, and is
    // ignored.
    if (row >= 0) GoToPage(row);
  });
  connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
    // The item's user data holds the 0-based page index that FillLists stores.
    GoToPage(item->data(0, Qt::UserRole).toInt());
  });
  // A single click jumps too, not only activation.
  connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
    GoToPage(item->data(0, Qt::UserRole).toInt());
  });

  QToolBar* bar = addToolBar(ToQString("ツールバー"));
  bar->setMovable(false);
  bar->addAction(ToQString("開く"), this, &ViewerWindow::onOpen)->setShortcut(QKeySequence::Open);
  bar->addAction(ToQString("印刷"), this, &ViewerWindow::onPrint)->setShortcut(QKeySequence::Print);
  bar->addAction(ToQString("PDF出力"), this, &ViewerWindow::onExportPdf);
  bar->addSeparator();
  bar->addAction(ToQString("縮小"), this, &ViewerWindow::onZoomOut)->setShortcut(QKeySequence::ZoomOut);
  bar->addAction(ToQString("拡大"), this, &ViewerWindow::onZoomIn)->setShortcut(QKeySequence::ZoomIn);
  bar->addAction(ToQString("幅に合わせる"), this, &ViewerWindow::onFitWidth);
  bar->addSeparator();
  find_ = new QLineEdit;
  find_->setPlaceholderText(ToQString("検索"));
  find_->setMaximumWidth(200);
  bar->addWidget(find_);
  bar->addAction(ToQString("次を検索"), this, &ViewerWindow::onFind);
  connect(find_, &QLineEdit::returnPressed, this, &ViewerWindow::onFind);
  // The Find shortcut only focuses the search field and selects its text; searching waits for
  // Enter or the toolbar action.
  auto* focusFind = new QAction(this);
  focusFind->setShortcut(QKeySequence::Find);
  connect(focusFind, &QAction::triggered, find_, [this] { find_->setFocus(); find_->selectAll(); });
  addAction(focusFind);

  pageLabel_ = new QLabel;
  statusBar()->addPermanentWidget(pageLabel_);
  // Keeps the counter in step with every scroll, whether it comes from the user, GoToPage, ZoomTo
  // or FindNext.
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int) { UpdatePageCounter(); });
}

void ViewerWindow::ShowNotices() {
  // With no report shown, any message already in the status bar stays.
  if (!report_ || !layout_) return;
  // A malformed line is reported once, naming the first one; figures left out as their
  // total would be too large, with the limit; pages past what the viewer shows.
  std::string status;
  if (!report_->doc.problem.empty())
    status = "書式の誤り (" + std::to_string(report_->doc.problemCount) + " 行): " + report_->doc.problem;
  for (const std::string& notice : {report_->figures.LeftOutNotice(), layout_->Notice()})
    if (!notice.empty()) status += (status.empty() ? "" : "　") + notice;
  if (!status.empty())
    statusBar()->showMessage(ToQString(status));
  else
    statusBar()->clearMessage();
}

bool ViewerWindow::OpenReport(std::string_view path) {
  // The report loads into a fresh object first, so a failed load leaves the report shown, its
  // layout and its folder untouched.
  auto report = std::make_unique<LoadedReport>();
  std::string error;
  if (!LoadReport(path, *report, error)) {
    statusBar()->showMessage(ToQString(error));
    return false;
  }
  // The widget drops its pointers before the old layout and report are replaced, so no paint can
  // reach freed objects.
  pages_->SetReport(nullptr, nullptr);
  // A report shown from a report run's work folder keeps the folder while it is shown; the
  // folder goes when another report takes its place or the window closes.
  const std::string folder = ReportWorkFolderOf(path);
  // An unchanged folder, including none before and none now, keeps the current hold. Otherwise the
  // old folder is released, which also drops the old report and layout, and the new one is
  // recorded only if holding it succeeds.
  if (folder != workFolder_) {
    ReleaseWorkFolder();
    if (HoldReportWorkFolder(folder, static_cast<long>(::getpid()))) workFolder_ = folder;
  }
  // The old layout goes before the report it refers to is replaced.
  layout_.reset();
  report_ = std::move(report);
  reportPath_ = std::string(path);
  layout_ = std::make_unique<PagedLayout>(report_->doc, ViewerMetrics(), report_->figures);
  pages_->SetReport(layout_.get(), &report_->figures);
  setWindowTitle(ToQString(report_->title) + QStringLiteral(" - vekview"));
  FillLists();
  // A new report's search starts from the first page.
  findPage_ = 0;
  findItem_ = -1;
  ShowNotices();
  pageLabel_->setText(QStringLiteral("1 / %1").arg(Layout().pages.size()));
  // Pages wider than the view are shown at the view's width.
  double widest = 0;
  for (const Page& p : Layout().pages) widest = std::max(widest, p.width);
  // The fit only ever shrinks the zoom. With a viewport 500 pixels wide, a 17-pixel scroll bar and
  // a widest page of 595 points, fit = (500 - 24 - 17) / 595, about 0.77, which is below 1 and so
  // is applied.
  const double fit = (scroll_->viewport()->width() - 2 * kGap - scroll_->verticalScrollBar()->sizeHint().width()) / widest;
  if (fit < pages_->Zoom()) pages_->SetZoom(fit);
  return true;
}

const ReportLayout& ViewerWindow::Layout() const {
  // The static empty layout lets callers test pages.empty() without checking for a missing layout.
  static const ReportLayout none;
  return layout_ ? layout_->Frames() : none;
}

QString ViewerWindow::StatusText() const { return statusBar()->currentMessage(); }

QString ViewerWindow::PageCounterText() const { return pageLabel_->text(); }

void ViewerWindow::UpdatePageCounter() {
  // With no pages, the counter keeps its text.
  if (!Layout().pages.empty())
    pageLabel_->setText(QStringLiteral("%1 / %2").arg(CurrentPage() + 1).arg(Layout().pages.size()));
}

void ViewerWindow::ZoomTo(double pixelsPerPoint) {
  // With nothing laid out there is no position to keep, so only the zoom changes.
  if (Layout().pages.empty()) {
    pages_->SetZoom(pixelsPerPoint);
    return;
  }
  QScrollBar* bar = scroll_->verticalScrollBar();
  const int page = CurrentPage();
  const double before = pages_->Zoom();
  // The page point (in points from the page's top) at the view's top.
  const double point = (bar->value() + kGap / 2 - pages_->PageTop(page)) / before;
  pages_->SetZoom(pixelsPerPoint);
  // The scroll bar's range follows the pages' new size before the view moves.
  QCoreApplication::sendPostedEvents(pages_, QEvent::Resize);
  bar->setValue(pages_->PageTop(page) + static_cast<int>(point * pages_->Zoom()) - kGap / 2);
  UpdatePageCounter();
}

void ViewerWindow::FillLists() {
  pageList_->clear();
  for (const Page& p : Layout().pages)
    pageList_->addItem(ToQString(std::to_string(p.number) + (p.landscape ? " (横)" : "")));
  contents_->clear();
  // parents[l] holds the latest item at level l + 1. Each entry goes under the nearest shallower
  // one still open, and clearing deeper slots keeps a later entry from attaching to a previous
  // branch. For example, levels 1, 3, 2 put both the level-3 and the level-2 entries under the
  // level-1 item.
  QTreeWidgetItem* parents[3] = {nullptr, nullptr, nullptr};
  for (const ContentsEntry& e : Layout().contents) {
    // Levels outside 1 to 3 are treated as the nearest of them.
    const int level = std::clamp(e.level, 1, 3);
    QTreeWidgetItem* parent = nullptr;
    for (int l = level - 2; l >= 0 && !parent; --l) parent = parents[l];
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
    item->setText(0, PlainText(e.text));
    item->setToolTip(0, item->text(0));
    item->setText(1, QString::number(e.page));
    // The page column shows the 1-based number, while the data holds the 0-based index that
    // GoToPage takes.
    item->setData(0, Qt::UserRole, e.page - 1);
    parents[level - 1] = item;
    for (int l = level; l < 3; ++l) parents[l] = nullptr;
  }
  contents_->expandAll();
}

void ViewerWindow::GoToPage(int index) {
  // Indexes outside the pages are ignored.
  if (index < 0 || index >= static_cast<int>(Layout().pages.size())) return;
  scroll_->verticalScrollBar()->setValue(pages_->PageTop(index) - kGap / 2);
}

// Adding a gap makes a page whose top is just below the view's top count as current, so after
// GoToPage(1) sets the value to 860, PageAt(872) gives page 1.
int ViewerWindow::CurrentPage() const { return pages_->PageAt(scroll_->verticalScrollBar()->value() + kGap); }

bool ViewerWindow::FindNext(const QString& text) {
  // findPage_ and findItem_ carry the last hit between calls; a failed search leaves them as they
  // were.
  if (text.isEmpty() || !layout_ || Layout().pages.empty()) return false;
  const std::size_t pages = Layout().pages.size();
  // The pages are laid out as they are searched: from the item after the last one found on,
  // then from the first page round to that item's page again.
  bool found = false, wrapped = false;
  QRectF rect;
  double x = 0, y = 0;
  auto search = [&](const Page& page) {
    const int pi = page.number - 1;
    const auto& items = page.items;
    // On the last hit's page, during the first pass, the scan starts after the last item found. On
    // the wrap it starts at 0, so when that hit is the only one, it is found again.
    for (int k = pi == findPage_ && !wrapped ? findItem_ + 1 : 0; k < static_cast<int>(items.size()); ++k) {
      const DrawItem& d = items[k];
      if (d.kind != ItemKind::Text || !ToQString(d.text).contains(text, Qt::CaseInsensitive)) continue;
      findPage_ = pi;
      findItem_ = k;
      const double w = d.w > 0 ? d.w : ViewerMetrics().Width(d.font, d.text);
      // The box runs from one font size above the baseline and is 1.25 sizes tall, with 1 point to
      // spare on each side. Size 10 at (50, 100) with width 40 gives (49, 90, 42, 12.5).
      rect = QRectF(d.x - 1, d.y - d.font.size, w + 2, d.font.size * 1.25);
      x = d.x;
      y = d.y;
      found = true;
      // Returns false on a hit and true otherwise.
      return false;
    }
    return true;
  };
  // Keeps the start page within 0 and the last page even if the find position is stale.
  const std::size_t start = std::min(static_cast<std::size_t>(std::max(findPage_, 0)), pages - 1);
  layout_->Visit(start, pages - 1, search);
  if (!found) {
    wrapped = true;
    layout_->Visit(0, start, search);
  }
  if (!found) {
    statusBar()->showMessage(ToQString("見つかりません: ") + text);
    return false;
  }
  pages_->SetMark(findPage_, rect);
  const QPointF at = pages_->ToWidget(findPage_, x, y);
  // Puts the hit a third of the way down the view; ensureVisible then scrolls sideways if needed,
  // with 50-pixel margins.
  scroll_->verticalScrollBar()->setValue(static_cast<int>(at.y()) - scroll_->viewport()->height() / 3);
  scroll_->ensureVisible(static_cast<int>(at.x()), static_cast<int>(at.y()), 50, 50);
  statusBar()->clearMessage();
  return true;
}

bool ViewerWindow::ExportPdf(std::string_view path) {
  if (!report_) return false;
  std::string reason;
  // The caller must only call this with a layout present; it exists whenever a report is loaded.
  const bool ok = WritePdf(*layout_, report_->figures, path, report_->title, &reason);
  // '/' is never the second byte of a CP932 character.
  if (const std::size_t slash = path.rfind('/'); ok && slash != std::string_view::npos)
    lastPdfFolder_ = std::string(path.substr(0, slash + 1));
  std::string status = ok ? "PDFを書き出しました: " + std::string(path)
                          : "PDFを書き込めません: " + std::string(path) + "（" + reason + "）";
  // What the PDF leaves out of pages that hold more than a page holds.
  if (const std::string notice = layout_->Notice(); ok && !notice.empty()) status += "　" + notice;
  statusBar()->showMessage(ToQString(status));
  return ok;
}

void ViewerWindow::onOpen() {
  FileDialogRequest req;
  req.filter = "レポート (*.out;*.rlb)|*.out;*.rlb|すべて (*.*)|*.*||";
  const std::string path = AskFileName(req);
  // An empty path means the dialog was cancelled.
  if (!path.empty()) OpenReport(path);
}

std::string ViewerWindow::PdfStartPath() const {
  if (!report_) return {};
  std::string preferred;
  // The last PDF folder comes first, then the project's folder; each is used only if it still
  // exists, and otherwise DefaultPdfPath picks from the report's location.
  if (!lastPdfFolder_.empty() && FolderExists(lastPdfFolder_)) {
    preferred = lastPdfFolder_;
  } else if (const std::string folder = FolderOf(ReportProjectOf(reportPath_)); !folder.empty() && FolderExists(folder)) {
    preferred = folder;
  }
  return DefaultPdfPath(reportPath_, PathFromQString(QDir::homePath()), preferred);
}

void ViewerWindow::PreparePrintDialog(QPrintDialog& dialog) const {
  UseProgramFileChooser(dialog);
  // Qt proposes the home folder (or the working folder) for a PDF printed into a file.
  if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename")); field && report_)
    field->setText(ToQString(PdfStartPath()));
}

void ViewerWindow::PlaceOn(const QRect& workArea) {
  const QRect r = ViewerPlacement(workArea);
  // A window's position is its frame's: the title bar starts on the area, not above it.
  move(r.topLeft());
  resize(r.size());
  // Setting placing_ makes event() check the frame once the window is shown.
  placing_ = true;
}

bool ViewerWindow::event(QEvent* e) {
  // The frame comes with the window system's answers to the showing (moves and resizes): it
  // is looked at once they are handled.
  if (placing_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show))
    QTimer::singleShot(0, this, [this] { KeepFrameOnScreen(); });
  return QMainWindow::event(e);
}

void ViewerWindow::KeepFrameOnScreen() {
  // Placing ends only once KeepFrameWithinScreen reports success; until then, later events keep
  // retrying.
  if (placing_ && KeepFrameWithinScreen(*this)) placing_ = false;
}

void ViewerWindow::onExportPdf() {
  if (!report_) return;
  FileDialogRequest req;
  req.save = true;
  req.filter = kPdfFilter;
  req.defaultExt = "pdf";
  // Uses the same folder preferences as the print dialog's file field.
  req.initialPath = PdfStartPath();
  const std::string path = AskFileName(req);
  if (!path.empty()) ExportPdf(path);
}

void ViewerWindow::onPrint() {
  if (!report_) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setFullPage(true);
  // The dialog starts with every page in range.
  printer.setFromTo(1, static_cast<int>(Layout().pages.size()));
  // Printed into a file, the PDF's title is the project's name.
  printer.setDocName(ToQString(report_->title));
  QPrintDialog dialog(&printer, this);
  PreparePrintDialog(dialog);
  if (dialog.exec() != QDialog::Accepted) return;
  int from = printer.fromPage(), to = printer.toPage();
  // A page of 0 means no range was chosen, so the whole report is printed; the bounds then become
  // 0-based for PrintPages.
  if (from <= 0) from = 1;
  if (to <= 0) to = static_cast<int>(Layout().pages.size());
  PrintPages(printer, *layout_, report_->figures, from - 1, to - 1);
}

// Zooming in and then out with the same 1.25 factor returns to the starting zoom, unless a limit
// clipped it.
void ViewerWindow::onZoomIn() { ZoomTo(pages_->Zoom() * 1.25); }
void ViewerWindow::onZoomOut() { ZoomTo(pages_->Zoom() / 1.25); }

void ViewerWindow::onFitWidth() {
  double widest = 0;
  for (const Page& p : Layout().pages) widest = std::max(widest, p.width);
  // Does nothing when there are no pages. Unlike the fit in OpenReport, this uses the viewport
  // width minus the margins only and can also zoom in.
  if (widest > 0) ZoomTo((scroll_->viewport()->width() - 2 * kGap) / widest);
}

void ViewerWindow::onFind() { FindNext(find_->text()); }

}  // namespace vek::view
