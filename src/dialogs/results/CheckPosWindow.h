// 照査位置: a small modeless window beside a result dialog with the box section and the
// numbered bending (kind 1) or shear (kind 0) check positions, so the engineer can read the
// position numbers of the grid off the figure.  Its owner keeps at most one open (the button
// is disabled meanwhile) and reopens it where it was last closed.
#pragma once

#include <functional>
#include <memory>

#include "ui/CBaseDlg.h"
#include "ui/CHintControl.h"

namespace vek {

enum CheckPosIds : int { IdcCheckPosFrame = 1000 };

class CCheckPosWindow : public CBaseDlg {
 public:
  // closed(left, top, ok): the window closed at that screen position; ok when by Enter.
  CCheckPosWindow(int kind, Dialog* owner, std::function<void(int, int, bool)> closed);
  ~CCheckPosWindow() override;
  int Kind() const { return kind_; }
  void DrawFigure(DeviceContext& dc, const Rect& area) const;

 protected:
  void OnInitDialog() override;
  void OnOK() override { Close(true); }
  void OnCancel() override { Close(false); }

 private:
  class Frame;
  void Close(bool ok);
  int kind_;
  int shearKind_;
  int bendType_;
  std::function<void(int, int, bool)> closed_;
  std::unique_ptr<Frame> frame_;
};

// The 照査位置 button of a result dialog: opens the window once, remembers where it was.
class CCheckPosOpener {
 public:
  // kind 1 bending positions, 0 shear positions.
  void Attach(CBaseDlg& owner, int buttonId, int kind);
  void Open();
  CCheckPosWindow* Window() const { return window_.get(); }

 private:
  CBaseDlg* owner_ = nullptr;
  int buttonId_ = 0;
  int kind_ = 1;
  int left_ = -1, top_ = -1;
  std::unique_ptr<CCheckPosWindow> window_;
};

}  // namespace vek
