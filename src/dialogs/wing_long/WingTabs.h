// The tab control of a wing dialog that shows one wing at a time over the same controls:
// before the change the dialog keeps what was typed for the wing left, after it shows the
// wing chosen.
#pragma once

#include <functional>
#include <utility>

#include "platform/gui/Dialog.h"

namespace vek {

class WingTabHandler : public ControlHandler {
 public:
  WingTabHandler(std::function<void()> leaving, std::function<void(int)> chosen)
      : leaving_(std::move(leaving)), chosen_(std::move(chosen)) {}
  bool OnTabChanging(int) override {
    if (leaving_) leaving_();
    return true;
  }
  void OnTabChanged(int index) override {
    if (chosen_) chosen_(index);
  }

 private:
  std::function<void()> leaving_;
  std::function<void(int)> chosen_;
};

// Dialogs that give a tab only to some of the four wings (present[w] 1): the tab of wing w
// (-1 without one) and the wing of tab (-1 beyond the tabs).
inline int WingTabOf(const int (&present)[4], int w) {
  if (w < 0 || w >= 4 || !present[w]) return -1;
  int tab = 0;
  for (int v = 0; v < w; ++v) tab += present[v] ? 1 : 0;
  return tab;
}

inline int WingOfTab(const int (&present)[4], int tab) {
  for (int w = 0, n = 0; w < 4; ++w)
    if (present[w] && n++ == tab) return w;
  return -1;
}

}  // namespace vek
