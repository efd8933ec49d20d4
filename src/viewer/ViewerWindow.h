// The viewer's window: the pages as they will print in a scrolling column, a page list and
// the contents to jump from, zoom, find, print and PDF export.  Pages are painted only when
// they come into view.
#pragma once

#include <QMainWindow>
#include <QRect>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "viewer/core/PageLayout.h"
#include "viewer/core/ReportSource.h"

class QLineEdit;
class QListWidget;
class QPrintDialog;
class QTreeWidget;
class QScrollArea;
class QLabel;

namespace vek::view {

class PagePainter;

// The PDF a report is exported to unless the user names another: the report's name with
// ".pdf", in preferredFolder when one is given (the folder of the last PDF, or the project's);
// else in the report's folder; for a report shown from a report run's work folder, which
// goes when the viewer ends, in homeFolder instead.  Paths are CP932.
std::string DefaultPdfPath(std::string_view reportPath, std::string_view homeFolder,
                           std::string_view preferredFolder = {});

// The window's placement on a screen whose work area (available geometry) is given: 1000 x
// 800 pixels as far as the area holds them, centred on the area.
QRect ViewerPlacement(const QRect& workArea);

// Makes the "…" of Qt's print dialog (the file printed into) open the program's file dialog,
// the one of 開く and PDF出力, in place of Qt's own chooser; the chosen file goes into the
// dialog's file field.  Call before the dialog is shown.
void UseProgramFileChooser(QPrintDialog& dialog);

// The column of pages.
class PagesWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PagesWidget(QWidget* parent = nullptr);
  ~PagesWidget() override;
  // The pages of layout, each laid out when it comes into view (nullptr: none).
  void SetReport(PagedLayout* layout, FigureStore* figures);
  void SetZoom(double pixelsPerPoint);
  double Zoom() const { return zoom_; }
  // Top of page i (0-based) and the widget position of a page point.
  int PageTop(int i) const;
  QPointF ToWidget(int page, double x, double y) const;
  int PageAt(int y) const;
  // A rectangle (page points) to mark, e.g. a found text; page -1 for none.
  void SetMark(int page, QRectF rect);
  // Pages painted by the last paint event (for tests of the lazy painting).
  int LastPaintedPages() const { return lastPainted_; }

 signals:
  // Ctrl + wheel: zoom by the given factor.
  void zoomRequested(double factor);
  // A page painted was shortened as it held more than a page holds, or emptied (the layout's
  // Notice changed).
  void noticeChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Relayout();
  PagedLayout* layout_ = nullptr;
  FigureStore* figures_ = nullptr;
  std::unique_ptr<PagePainter> painter_;
  std::vector<int> tops_;
  double zoom_ = 1.0;
  int markPage_ = -1;
  QRectF mark_;
  int lastPainted_ = 0;
  // The layout's shortened and emptied pages when last painted.
  std::pair<std::size_t, std::size_t> noted_{0, 0};
};

class ViewerWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit ViewerWindow(QWidget* parent = nullptr);
  ~ViewerWindow() override;

  // Reads and lays out a report (CP932 path); false after a message in the status bar when
  // the file cannot be read.
  bool OpenReport(std::string_view path);
  // The pages of the report shown, without their items (each is laid out again when it is
  // painted, found in or printed), and its contents.
  const ReportLayout& Layout() const;
  PagesWidget* Pages() const { return pages_; }
  QString StatusText() const;

  void GoToPage(int index);
  int CurrentPage() const;
  // Zooms to pixelsPerPoint keeping the page point at the view's top where it was, so the
  // page in view (and the page counter) stays.
  void ZoomTo(double pixelsPerPoint);
  // The status bar's page counter ("2 / 14").
  QString PageCounterText() const;
  // The contents pane (tests look at its columns).
  const QTreeWidget* Contents() const { return contents_; }
  // Finds the next text item holding text (after the current find position); false when
  // there is none.
  bool FindNext(const QString& text);
  int FoundPage() const { return findPage_; }
  // Writes the PDF; the folder of a PDF written is the one PDF出力 proposes next.
  bool ExportPdf(std::string_view path);
  // The file PDF出力 offers first (DefaultPdfPath of the report shown; "" without one): in the
  // folder of the last PDF written from this window, else in the folder of the project the
  // report was written from (ReportProjectOf), where each still exists.
  std::string PdfStartPath() const;
  // Readies the print dialog of the report shown: its file printed into starts as PdfStartPath
  // (the file PDF出力 offers), its "…" opens the program's file dialog (UseProgramFileChooser).
  void PreparePrintDialog(QPrintDialog& dialog) const;
  // Places the window on a screen's work area before it is shown (ViewerPlacement); once
  // shown, its frame (title bar and borders) is kept within the area too.
  void PlaceOn(const QRect& workArea);

 protected:
  bool event(QEvent* e) override;

 private slots:
  void onOpen();
  void onExportPdf();
  void onPrint();
  void onZoomIn();
  void onZoomOut();
  void onFitWidth();
  void onFind();

 private:
  void BuildUi();
  void FillLists();
  // Shows in the status bar what the report shown leaves out or could not read (CP932
  // notices of the markup, the figures and the layout); clears it when nothing.
  void ShowNotices();
  // Lets go of the report work folder of the report shown (removing it), if it holds one.
  void ReleaseWorkFolder();
  void UpdatePageCounter();
  // Brings the frame within its screen's work area once the window system has put it around
  // the window.
  void KeepFrameOnScreen();

  std::unique_ptr<LoadedReport> report_;
  std::string reportPath_;  // the file of the report shown (CP932)
  std::unique_ptr<PagedLayout> layout_;  // of report_'s document and figures (goes before them)
  PagesWidget* pages_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QListWidget* pageList_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QLineEdit* find_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  int findPage_ = 0;
  int findItem_ = -1;
  std::string lastPdfFolder_;  // the folder of the last PDF written (CP932, ending with '/')
  bool placing_ = false;      // shown by PlaceOn, its frame not yet seen
  std::string workFolder_;  // the report run's work folder the report shown lives in, held
};

}  // namespace vek::view
