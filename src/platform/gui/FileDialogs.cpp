#include "platform/gui/FileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/core/Encoding.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

FileDialogResponder& Responder() {
  static FileDialogResponder responder;
  return responder;
}

}  // namespace

std::string QtFilterText(std::string_view filter) {
  // Pairs of description|pattern; the description already names the pattern, so it alone
  // is kept, with the pattern appended in brackets when the description lacks it.
  std::string out;
  std::size_t pos = 0;
  while (pos < filter.size()) {
    std::size_t bar = filter.find('|', pos);
    if (bar == std::string_view::npos || bar == pos) break;
    std::string_view desc = filter.substr(pos, bar - pos);
    std::size_t bar2 = filter.find('|', bar + 1);
    std::string_view pattern =
        filter.substr(bar + 1, (bar2 == std::string_view::npos ? filter.size() : bar2) - bar - 1);
    std::string pat(pattern);
    for (auto& c : pat)
      if (c == ';') c = ' ';
    if (!out.empty()) out += ";;";
    std::string d = Cp932ToUtf8(desc);
    if (d.find('(') == std::string::npos) d += " (" + pat + ")";
    out += d;
    if (bar2 == std::string_view::npos) break;
    pos = bar2 + 1;
  }
  return out;
}

std::string AskFileName(const FileDialogRequest& request, Dialog* owner) {
  if (Responder()) return Responder()(request);
  QWidget* parent = owner ? owner->Widget() : nullptr;
  QString filter = QString::fromUtf8(QtFilterText(request.filter));
  QString start = ToQString(request.initialPath);
  QString title = ToQString(request.title);
  QString chosen;
  if (request.save) {
    QFileDialog dlg(parent, title, start, filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    if (!request.defaultExt.empty()) dlg.setDefaultSuffix(ToQString(request.defaultExt));
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
      chosen = dlg.selectedFiles().front();
  } else {
    chosen = QFileDialog::getOpenFileName(parent, title, start, filter);
  }
  return FromQString(chosen);
}

void SetFileDialogResponder(FileDialogResponder responder) { Responder() = std::move(responder); }

}  // namespace vek
