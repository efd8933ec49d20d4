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

}  // namespace vek
