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

// The description without a bracketed pattern list at its end ("Box Files (*.dvs;*.dvm)"
// gives "Box Files"); a bracket that holds words, such as "(SI単位)", stays.
std::string WithoutPatternList(std::string desc) {
  while (!desc.empty() && desc.back() == ' ') desc.pop_back();
  if (desc.empty() || desc.back() != ')') return desc;
  const std::size_t open = desc.rfind('(');
  if (open == std::string::npos) return desc;
  const std::string inside = desc.substr(open + 1, desc.size() - open - 2);
  if (inside.find('*') == std::string::npos && inside.find('?') == std::string::npos) return desc;
  desc.erase(open);
  while (!desc.empty() && desc.back() == ' ') desc.pop_back();
  return desc;
}

// The next '|' at or after from that is a character of its own: the second byte of a CP932
// character may be 0x7C ("ポ" is 0x83 0x7C) and is no separator.
std::size_t FindBar(std::string_view filter, std::size_t from) {
  for (std::size_t i = from; i < filter.size(); ++i) {
    if (filter[i] == '|') return i;
    if (IsLeadByte(static_cast<unsigned char>(filter[i]))) ++i;
  }
  return std::string_view::npos;
}

}  // namespace

std::string QtFilterText(std::string_view filter) {
  // Pairs of description|pattern.  Qt reads the patterns from the brackets at the end of
  // each description, separated by blanks, so the brackets are written from the pattern
  // field ("*.dvs;*.dvm" becomes "(*.dvs *.dvm)"), whatever the description shows.
  std::string out;
  std::size_t pos = 0;
  while (pos < filter.size()) {
    std::size_t bar = FindBar(filter, pos);
    if (bar == std::string_view::npos || bar == pos) break;
    std::string_view desc = filter.substr(pos, bar - pos);
    std::size_t bar2 = FindBar(filter, bar + 1);
    std::string_view pattern =
        filter.substr(bar + 1, (bar2 == std::string_view::npos ? filter.size() : bar2) - bar - 1);
    std::string pat(pattern);
    for (auto& c : pat)
      if (c == ';') c = ' ';
    if (!out.empty()) out += ";;";
    std::string d = WithoutPatternList(Cp932ToUtf8(desc));
    out += d + " (" + pat + ")";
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
  return PathFromQString(chosen);
}

void SetFileDialogResponder(FileDialogResponder responder) { Responder() = std::move(responder); }

}  // namespace vek
