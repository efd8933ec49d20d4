// A dialog that holds a grid placeholder, for the grid window's tests.  Kept in a file of its
// own because the dialog layer's header and the grid's types cannot share a source file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace vek {
class Dialog;
}

namespace vek::test {

// Ids of the host dialog's controls: an edit before the grid, the grid's placeholder frame
// (with a border) and a button after it.
constexpr int kHostLabelId = 5;  // "名称(&N)", the label of the edit
constexpr int kHostEditId = 10;
constexpr int kHostGridId = 20;
constexpr int kHostButtonId = 30;

struct HostMessage {
  unsigned msg;
  std::uintptr_t wParam;
  std::intptr_t lParam;
};

class GridHostDialog {
 public:
  GridHostDialog();
  ~GridHostDialog();
  Dialog& dialog();
  QWidget* Item(int id);
  void Show();
  void Focus(int id);
  // Moves control id to the rectangle (pixels of the dialog's client area).
  void MoveItem(int id, int x, int y, int width, int height);
  // Id of the control that has the focus (the grid's placeholder id for the grid and its
  // editor); 0 when none.
  int FocusId() const;
  // Gives the dialog a status line (once) showing text, as a dialog shows a field's hint.
  void SetStatusText(const std::string& text);
  std::string StatusText() const;
  // Runs the posted messages.
  static void Dispatch();
  // The dialog's result when it was ended by a command; 0 while it runs.
  int Ended() const;
  // Every message the dialog received, in order.
  std::vector<HostMessage> log;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The application on the offscreen platform with a profile of the test's own.
void StartGuiForGridTests();
// The profile value "Ini" / "enterbutton".
void SetEnterButton(int value);

}  // namespace vek::test
