/*
 * Builds the grid tests' host dialog from a fixed template holding a label, an edit, a bordered
 * frame and a push button, and wraps it behind forwarding calls. A dialog subclass appends every
 * message it receives to the public log before the normal handling runs, so tests can check what
 * the dialog saw and in what order. The dialog is created in the constructor, so the log already
 * holds the messages sent during creation.
 */
#include "CellGridExTestHost.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/GuiTestSupport.h"
#include "platform/gui/Profile.h"

namespace vek::test {

namespace {

const ControlTemplate kControls[] = {
    {kHostLabelId, ControlKind::Label, "名称(&N)", 0, 70, 4, 60, 12},
    {kHostEditId, ControlKind::Edit, "", 0, 4, 4, 60, 12},
    {kHostGridId, ControlKind::Frame, "", kStyleBorder, 4, 20, 200, 100},
    {kHostButtonId, ControlKind::PushButton, "OK", 0, 4, 124, 40, 14},
};
const DialogTemplate kTemplate = {"grid", 220, 150, "ＭＳ ゴシック", 9, 0, kControls};

class RecordingDialog : public Dialog {
 public:
  explicit RecordingDialog(std::vector<HostMessage>& log) : Dialog(kTemplate, nullptr), log_(log) {}

 protected:
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override {
    log_.push_back({msg, wParam, lParam});
    return Dialog::OnMessage(msg, wParam, lParam);
  }

 private:
  std::vector<HostMessage>& log_;
};

}  // namespace

struct GridHostDialog::Impl {
  explicit Impl(std::vector<HostMessage>& log) : dialog(log) {}
  RecordingDialog dialog;
};

// Passing log by reference only works because log is declared before impl_ and so is constructed
// first.
GridHostDialog::GridHostDialog() : impl_(std::make_unique<Impl>(log)) { impl_->dialog.Create(); }
GridHostDialog::~GridHostDialog() = default;
Dialog& GridHostDialog::dialog() { return impl_->dialog; }
QWidget* GridHostDialog::Item(int id) { return impl_->dialog.ItemWidget(id); }
void GridHostDialog::Show() { impl_->dialog.ShowWindow(true); }
void GridHostDialog::Focus(int id) { impl_->dialog.SetFocusItem(id); }
void GridHostDialog::MoveItem(int id, int x, int y, int width, int height) {
  // Width and height become right and bottom edges, so (4, 20, 200, 100) gives {4, 20, 204, 120}.
  impl_->dialog.MoveItem(id, {x, y, x + width, y + height});
}
int GridHostDialog::FocusId() const { return impl_->dialog.FocusItem(); }
void GridHostDialog::SetStatusText(const std::string& text) {
  if (!impl_->dialog.HasStatusLine()) impl_->dialog.CreateStatusLine(16);
  impl_->dialog.SetStatusText(text);
}
std::string GridHostDialog::StatusText() const { return impl_->dialog.StatusText(); }
void GridHostDialog::Dispatch() { DispatchPostedMessages(); }
// A dialog that ended with a result of 0 looks the same as one still running.
int GridHostDialog::Ended() const { return impl_->dialog.HasEnded() ? impl_->dialog.Result() : 0; }

void StartGuiForGridTests() { StartGuiForTests(); }

void SetEnterButton(int value) { WriteProfileInt("Ini", "enterbutton", value); }

}  // namespace vek::test
