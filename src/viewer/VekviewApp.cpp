#include "viewer/VekviewApp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/ReportWorkFolders.h"
#include "platform/gui/Application.h"
#include "viewer/PdfExport.h"
#include "viewer/QtTextMetrics.h"
#include "viewer/ViewerWindow.h"
#include "viewer/core/CommandLine.h"
#include "viewer/core/ReportSource.h"

namespace vek::view {
namespace {

void Complain(const std::string& cp932) { std::fprintf(stderr, "vekview: %s\n", Cp932ToUtf8(cp932).c_str()); }

int WritePdfAndExit(int argc, char** argv, const ViewerCommand& cmd) {
  // No window is needed: without a platform chosen, use the offscreen one so the PDF is
  // written on a machine without a display too.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  LoadedReport report;
  std::string error;
  if (!LoadReport(cmd.document, report, error)) {
    Complain(error);
    return kExitUnreadable;
  }
  if (!report.doc.problem.empty())
    Complain("markup: " + report.doc.problem + " (" + std::to_string(report.doc.problemCount) + ")");
  // Each page is laid out as it is painted: no more than one page's items at a time.
  PagedLayout layout(report.doc, ViewerMetrics(), report.figures);
  std::string reason;
  const bool written = WritePdf(layout, report.figures, cmd.pdf, report.title, &reason);
  // After the painting, which may leave out a picture its header shows too large to decode.
  if (const std::string notice = report.figures.LeftOutNotice(); !notice.empty()) Complain(notice);
  // And pages past what the viewer shows, or shortened to what a page holds.
  if (const std::string notice = layout.Notice(); !notice.empty()) Complain(notice);
  if (!written) {
    Complain("\"" + cmd.pdf + "\" を書き込めません。" + reason + "。");
    return kExitNotWritten;
  }
  std::fprintf(stdout, "%zu pages\n", layout.PageCount());
  return kExitOk;
}

}  // namespace

int RunVekview(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(FromFsPath(argv[i]));
  const ViewerCommand cmd = ParseCommandLine(args);
  switch (cmd.kind) {
    case CommandKind::Usage:
      Complain(cmd.error);
      return kExitUsage;
    case CommandKind::Assemble: {
      std::string error;
      if (!AssembleRlb(cmd.document, cmd.markup, cmd.patterns, error)) {
        Complain(error);
        return kExitUnreadable;
      }
      return kExitOk;
    }
    case CommandKind::Pdf: return WritePdfAndExit(argc, argv, cmd);
    case CommandKind::Show: break;
  }
  QApplication app(argc, argv);
  // Print, Open and Save As are Qt's dialogs: in Japanese, as the report they serve.
  UseJapaneseQtTexts();
  // Report work folders whose viewer ended without letting go (a crash).
  RemoveStaleReportWorkFolders(ReportTempBase(), std::time(nullptr));
  ViewerWindow window;
  // On the screen's work area, however small the screen: the page counter and the end of the
  // page list stay in sight.
  const QScreen* screen = QGuiApplication::primaryScreen();
  window.PlaceOn(screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768));
  window.show();
  if (!cmd.document.empty()) window.OpenReport(cmd.document);
  return app.exec();
}

}  // namespace vek::view
