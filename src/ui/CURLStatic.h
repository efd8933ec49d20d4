// A hyperlink made from a label of a dialog: the label's text drawn underlined in the link
// colour (purple once the link was opened), a hand cursor over it, an optional tooltip, and a
// click that opens the link target (the text itself when no target is set) with the desktop's
// handler.  A target that cannot be opened leaves the link as it was.
#pragma once

#include <string>

#include "platform/gui/Dialog.h"

namespace vek {

class CURLStatic : public ControlHandler {
 public:
  static constexpr Colour kLinkColour = Rgb(0, 0, 255);
  static constexpr Colour kVisitedColour = Rgb(128, 0, 128);

  // Turns label id of dlg into the link; tooltip empty: no tooltip.  0 when dlg has no such
  // label (nothing changes), else 1.
  int CreateFromStatic(Dialog& dlg, int id, const std::string& tooltip = std::string());
  void SetLinkTarget(const std::string& target) { target_ = target; }
  const std::string& LinkTarget() const { return target_; }
  int IsVisited() const { return visited_; }
  Colour TextColour() const { return visited_ ? kVisitedColour : kLinkColour; }

  bool OnPaint(DeviceContext& dc, const Rect& client) override;
  // A left click opens the target.
  bool OnMouseButtonDown(Point p, int button) override;

 private:
  std::string target_;
  std::string text_;
  int visited_ = 0;
};

}  // namespace vek
