/*
 * Builds the project Save As dialog from a FileDialogRequest with one extra check box, "linkage",
 * which CreateQtDialog adds and DoModal reads back by its object name after exec. When a responder
 * is installed, DoModal hands it the request and the check state and makes no Qt dialog at all.
 */
#include "app/CSaveDialog.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>

#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

SaveDialogResponder& Responder() {
  static SaveDialogResponder responder;
  return responder;
}

QCheckBox* LinkageBox(QFileDialog& dialog) {
  return dialog.findChild<QCheckBox*>(QStringLiteral("linkage"));
}

}  // namespace

const char* LinkageCheckText() { return "KOLMET 連動用ﾃﾞｰﾀﾌｧｲﾙを出力する (&A)"; }

void SetSaveDialogResponder(SaveDialogResponder responder) { Responder() = std::move(responder); }

CSaveDialog::CSaveDialog(FileDialogRequest request) : request_(std::move(request)) {
  // Whatever the caller passed, this dialog always asks for a save.
  request_.save = true;
}

std::unique_ptr<QFileDialog> CSaveDialog::CreateQtDialog(QWidget* parent) const {
  // The program's file dialog (Qt's own, which alone lets us add the check box below the
  // standard controls).
  std::unique_ptr<QFileDialog> dialog = CreateFileDialog(request_, parent);
  auto* box = new QCheckBox(ToQString(LinkageCheckText()), dialog.get());
  box->setObjectName(QStringLiteral("linkage"));
  box->setChecked(LinkageChecked != 0);
  // The box is added as a new last row spanning every column, but only when the dialog's layout is
  // a grid.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog->layout()))
    grid->addWidget(box, grid->rowCount(), 0, 1, grid->columnCount());
  return dialog;
}

std::string CSaveDialog::DoModal(QWidget* parent) {
  if (Responder()) return Responder()(request_, LinkageChecked);
  std::unique_ptr<QFileDialog> dialog = CreateQtDialog(parent);
  // ok is fixed before the box is read, so the check state is taken back on Cancel too.
  const bool ok = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
  if (QCheckBox* box = LinkageBox(*dialog)) LinkageChecked = box->isChecked() ? 1 : 0;
  return ok ? PathFromQString(dialog->selectedFiles().front()) : std::string();
}

}  // namespace vek
