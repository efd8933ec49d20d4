#include "platform/gui/Process.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QProcess>
#include <QUrl>

#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

ProgramStarter& Starter() {
  static ProgramStarter starter;
  return starter;
}

DocumentOpener& Opener() {
  static DocumentOpener opener;
  return opener;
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
  if (errorOutput) errorOutput->clear();
  if (Starter()) return Starter()(program, arguments) ? 0 : -1;
  QStringList args;
  for (const auto& a : arguments) args << ToQString(a);
  QProcess process;
  process.setProcessChannelMode(errorOutput ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
  process.start(ToQString(program), args);
  if (!process.waitForStarted()) return -1;
  QElapsedTimer timer;
  timer.start();
  // Short waits with the event loop served in between, so the windows stay responsive.
  while (!process.waitForFinished(50)) {
    if (process.state() == QProcess::NotRunning) break;
    QCoreApplication::processEvents();
    if (timer.elapsed() > timeoutMs) {
      process.kill();
      process.waitForFinished(1000);
      return -2;
    }
  }
  if (errorOutput) *errorOutput = FromQString(QString::fromUtf8(process.readAllStandardError()).trimmed());
  return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool OpenDocument(const std::string& path) {
  if (Opener()) return Opener()(path);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)));
}

void SetProgramStarter(ProgramStarter starter) { Starter() = std::move(starter); }
void SetDocumentOpener(DocumentOpener opener) { Opener() = std::move(opener); }

WaitCursor::WaitCursor() : shown_(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
  if (shown_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  if (shown_ && QCoreApplication::instance()) QApplication::restoreOverrideCursor();
}

}  // namespace vek
