/*
 * Starts programs, waits for them and opens documents through Qt. Each entry point first checks a
 * replaceable function held in a function-local static, and when that function is set it does the
 * work instead. The Set functions move a new function into those statics; an empty one tests
 * false, so Qt's path runs again. RunProgramAndWait polls in short waits and serves the event loop
 * between them, while CanOpenDocument asks the xdg tools on the PATH. WaitCursor pairs setting and
 * restoring Qt's override cursor.
 */
#include "platform/gui/Process.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

// Function-local statics are built on first use, so each hook exists before any Set call whatever
// the order of static initialisation.
ProgramStarter& Starter() {
  static ProgramStarter starter;
  return starter;
}

DocumentOpener& Opener() {
  static DocumentOpener opener;
  return opener;
}

DocumentHandlerQuery& HandlerQuery() {
  static DocumentHandlerQuery query;
  return query;
}

}  // namespace

bool StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
  if (Starter()) return Starter()(program, arguments);
  QStringList args;
  for (const auto& a : arguments) args << ToQString(a);
  return QProcess::startDetached(ToQString(program), args);
}

int RunProgramAndWait(const std::string& program, const std::vector<std::string>& arguments,
                      int timeoutMs, std::string* errorOutput) {
  // Cleared first so that a hooked or failed run leaves empty text, never old output.
  if (errorOutput) errorOutput->clear();
  if (Starter()) return Starter()(program, arguments) ? 0 : -1;
  QStringList args;
  for (const auto& a : arguments) args << ToQString(a);
  QProcess process;
  // With errorOutput, only standard output is forwarded and standard error is kept for reading at
  // the end; without it, both channels pass through.
  process.setProcessChannelMode(errorOutput ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
  process.start(ToQString(program), args);
  if (!process.waitForStarted()) return -1;
  QElapsedTimer timer;
  timer.start();
  // Short waits with the event loop served in between, so the windows stay responsive.
  while (!process.waitForFinished(50)) {
    // Stops the loop when the process has already ended but the wait still reported false.
    if (process.state() == QProcess::NotRunning) break;
    QCoreApplication::processEvents();
    // The time is checked after each 50 ms wait, so the kill comes up to about one wait plus event
    // handling late.
    if (timer.elapsed() > timeoutMs) {
      process.kill();
      process.waitForFinished(1000);
      return -2;
    }
  }
  if (errorOutput) *errorOutput = FromQString(QString::fromUtf8(process.readAllStandardError()).trimmed());
  // A crash gives -1, the same as a failed start.
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool OpenDocument(const std::string& path) {
  if (Opener()) return Opener()(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

bool CanOpenDocument(const std::string& path) {
  if (HandlerQuery()) return HandlerQuery()(path);
  // On this desktop Qt opens a document with xdg-open, which starts the application that
  // xdg-mime names as the default for the document's type.
  if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) return false;
  const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (query.isEmpty()) return false;
  // The type comes from the file name alone, so the file need not exist.
  QString type = QMimeDatabase().mimeTypeForFile(ToQString(path), QMimeDatabase::MatchExtension).name();
  // Without the desktop's type database Qt knows no type but the default one; the manual's
  // is known all the same.
  if ((type.isEmpty() || type == QStringLiteral("application/octet-stream")) &&
      ToQString(path).endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
    type = QStringLiteral("application/pdf");
  if (type.isEmpty()) return false;
  QProcess process;
  process.setProcessChannelMode(QProcess::SeparateChannels);
  process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type});
  // Each step is limited to 3 s; a hung query is killed and counts as no handler.
  if (!process.waitForStarted(3000) || !process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(1000);
    return false;
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return false;
  // The answer may name several entries, separated by ';'; one installed entry is enough.
  const QString answer = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
  for (const QString& entry : answer.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (!QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry.trimmed()).isEmpty()) return true;
  return false;
}

void SetDocumentHandlerQuery(DocumentHandlerQuery query) { HandlerQuery() = std::move(query); }

void SetProgramStarter(ProgramStarter starter) { Starter() = std::move(starter); }
void SetDocumentOpener(DocumentOpener opener) { Opener() = std::move(opener); }

// The cursor is set only under a QApplication, not under a bare QCoreApplication; shown_ keeps
// that result so the destructor restores only what was set.
WaitCursor::WaitCursor() : shown_(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
  if (shown_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  // Also needs the application to still exist, so a WaitCursor that outlives it leaves the cursor
  // alone.
  if (shown_ && QCoreApplication::instance()) QApplication::restoreOverrideCursor();
}

}  // namespace vek
