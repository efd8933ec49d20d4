// The progress window of the output runs, "出力ファイル作成中．．．": a small modeless window
// that names the part being written.  Setting a message lets the program serve its pending
// events, so the windows stay responsive between the parts of a run.
#pragma once

#include <string_view>

#include "platform/gui/Dialog.h"

namespace vek {

enum OutputProgressControl : int { IdcProgressText = 1395 };

class COutputProgressDlg : public Dialog {
 public:
  // Creates the window; with no parent it is centred on the screen.  Shown at once.
  explicit COutputProgressDlg(Dialog* parent = nullptr);
  // Shows text as the part being written, then serves the pending events.
  void SetMessage(std::string_view text);
};

}  // namespace vek
