#include "platform/gui/FileDialogs.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QSplitter>
#include <QTreeView>

#include <algorithm>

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

std::string FileTypeName(std::string_view filter, std::string_view fileName, bool folder) {
  if (folder) return "フォルダー";
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || dot + 1 >= fileName.size()) return {};
  std::string ext(fileName.substr(dot + 1));
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  static const struct {
    const char* ext;
    const char* name;
  } kOwn[] = {{"dvs", "Box データ (SI単位系)"},
              {"dvm", "Box データ (従来単位系)"},
              {"dvc", "Box データ (旧形式)"},
              {"out", "計算書"},
              {"rlb", "計算書 (vekview 文書)"}};
  for (const auto& own : kOwn)
    if (ext == own.ext) return own.name;
  // A filter entry naming exactly this extension.
  std::size_t pos = 0;
  while (pos < filter.size()) {
    const std::size_t bar = FindBar(filter, pos);
    if (bar == std::string_view::npos || bar == pos) break;
    const std::size_t bar2 = FindBar(filter, bar + 1);
    const std::string_view pattern =
        filter.substr(bar + 1, (bar2 == std::string_view::npos ? filter.size() : bar2) - bar - 1);
    std::string p(pattern);
    for (char& c : p)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (p == "*." + ext) return WithoutPatternList(std::string(filter.substr(pos, bar - pos)));
    if (bar2 == std::string_view::npos) break;
    pos = bar2 + 1;
  }
  return {};
}

std::string FileSizeText(long long bytes) {
  // Whole kilobytes, rounded up as the desktop lists them: a file of one byte is 1 KB.
  long long kb = bytes <= 0 ? 0 : (bytes + 1023) / 1024;
  std::string digits = std::to_string(kb);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits + " KB";
}

namespace {

// The タイプ column in the program's words (Qt's own names say "Folder" in English and
// "不明" for the program's files).
class TypeNames : public QFileIconProvider {
 public:
  explicit TypeNames(std::string filter) : filter_(std::move(filter)) {}
  QString type(const QFileInfo& info) const override {
    const std::string name = FileTypeName(filter_, FromQString(info.fileName()), info.isDir());
    return name.empty() ? QFileIconProvider::type(info) : ToQString(name);
  }

 private:
  std::string filter_;
};

// Keeps the type names as long as the dialog's children live: the dialog's model asks them
// until it is deleted with the dialog.
class TypeNamesHolder : public QObject {
 public:
  TypeNamesHolder(std::string filter, QObject* dialog) : QObject(dialog), names(std::move(filter)) {}
  TypeNames names;
};

// The sizes and dates of the list in the program's language: Qt writes them in the system's
// locale ("4.88 KiB", "1 bytes", "15 Dec 2026 10:52:32" under the C locale), the rest of the
// program in Japanese.
class ProgramColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && (index.column() == 1 || index.column() == 3)) {
      if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel())) {
        const QModelIndex source = mapToSource(index);
        if (index.column() == 1) {
          if (files->isDir(source)) return QString();
          return ToQString(FileSizeText(files->size(source)));
        }
        const QDateTime modified = files->lastModified(source);
        if (modified.isValid()) return QLocale().toString(modified, QLocale::ShortFormat);
      }
    }
    return QIdentityProxyModel::data(index, role);
  }
};

}  // namespace

std::unique_ptr<QFileDialog> CreateFileDialog(const FileDialogRequest& request, QWidget* parent) {
  auto dlg = std::make_unique<QFileDialog>(parent, ToQString(request.title), ToQString(request.initialPath),
                                           QString::fromUtf8(QtFilterText(request.filter)));
  dlg->setOption(QFileDialog::DontUseNativeDialog);
  dlg->setIconProvider(&(new TypeNamesHolder(request.filter, dlg.get()))->names);
  dlg->setProxyModel(new ProgramColumns(dlg.get()));
  dlg->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg->setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (request.save && !request.defaultExt.empty()) dlg->setDefaultSuffix(ToQString(request.defaultExt));
  if (request.save && !request.confirmOverwrite) dlg->setOption(QFileDialog::DontConfirmOverwrite);
  // Wide enough that the size, type and date columns show whole beside the names.
  dlg->resize(std::max(dlg->width(), 820), std::max(dlg->height(), 480));
  // The side bar as wide as its places, so that "コンピュータ" shows whole.
  auto* side = dlg->findChild<QListView*>(QStringLiteral("sidebar"));
  auto* split = dlg->findChild<QSplitter*>(QStringLiteral("splitter"));
  if (side && split && split->count() == 2) {
    const int want = side->sizeHintForColumn(0) + 2 * side->frameWidth() + 8;
    const QList<int> sizes = split->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total > want) split->setSizes({want, total - want});
  }
  if (auto* view = dlg->findChild<QTreeView*>(QStringLiteral("treeView"))) {
    view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < view->header()->count(); ++c)
      view->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  }
  return dlg;
}

std::string AskFileName(const FileDialogRequest& request, Dialog* owner) {
  return AskFileName(request, owner ? owner->Widget() : nullptr);
}

std::string AskFileName(const FileDialogRequest& request, QWidget* parent) {
  if (Responder()) return Responder()(request);
  std::unique_ptr<QFileDialog> dlg = CreateFileDialog(request, parent);
  QString chosen;
  if (dlg->exec() == QDialog::Accepted && !dlg->selectedFiles().isEmpty()) chosen = dlg->selectedFiles().front();
  return PathFromQString(chosen);
}

void SetFileDialogResponder(FileDialogResponder responder) { Responder() = std::move(responder); }

}  // namespace vek
