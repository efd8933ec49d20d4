/*
 * Keeps the client size a dialog had at OnInitDialog as the base for AnchorItem and AnchorWindow,
 * which shift or stretch controls by the size change that OnSize records. It also stores one field
 * error, which ShowFieldError reports later. OnInitDialog must run before anchoring takes effect;
 * until then the anchor calls return the initial rectangle unchanged.
 */
#include "ui/CBaseDlg.h"

#include "platform/gui/MessageBox.h"

namespace vek {

Rect AnchoredRect(const Rect& initial, int type, int dx, int dy, int maxWidth, int maxHeight) {
  Rect r = initial;
  switch (type) {
    case 1: r.left += dx; r.right += dx; break;
    case 2: r.top += dy; r.bottom += dy; break;
    case 3: r.left += dx; r.right += dx; r.top += dy; r.bottom += dy; break;
    // Type 4 moves by half the width change, so a dialog 40 wider moves the control 20 to the
    // right and keeps it centred.
    case 4: r.left += dx / 2; r.right += dx / 2; r.top += dy; r.bottom += dy; break;
    case 5: r.right += dx; r.bottom += dy; break;
    case 6: r.right += dx; break;
    case 7: r.top += dy; r.right += dx; r.bottom += dy; break;
    case 8: r.bottom += dy; break;
    case 9: r.left += dx; r.right += dx; r.bottom += dy; break;
    default: break;
  }
  // Clipping keeps the left and top edges, so a limit shortens the control from its right or
  // bottom edge.
  if (r.Width() > maxWidth) r.right = r.left + maxWidth;
  if (r.Height() > maxHeight) r.bottom = r.top + maxHeight;
  return r;
}

CBaseDlg::CBaseDlg(const DialogTemplate& tmpl, Dialog* parent) : Dialog(tmpl, parent) {}

void CBaseDlg::OnInitDialog() {
  initialClient_ = ClientRect();
  initialWindow_ = WindowRect();
  clientWidth_ = initialClient_.Width();
  clientHeight_ = initialClient_.Height();
  // Child dialogs (kDialogChild) get no minimum size.
  if (!(Template().style & kDialogChild))
    SetMinimumClientSize(initialClient_.Width(), initialClient_.Height());
  initialised_ = true;
}

void CBaseDlg::OnSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
}

void CBaseDlg::SetFieldError(int id, int kind, int value, const std::string& caption, const std::string& text) {
  errorId_ = id;
  errorKind_ = kind;
  errorValue_ = value;
  errorCaption_ = caption;
  errorText_ = text;
}

void CBaseDlg::ShowFieldError() {
  ShowMessageBox(errorText_, errorCaption_, kBoxOk, this);
  if (HasItem(errorId_)) SetFocusItem(errorId_);
}

void CBaseDlg::FormatFieldMessage(int, int, int, std::string&) {}

int CBaseDlg::EnableItem(int id, int enable) {
  // An unchanged state skips the call, and the 0 tells the caller that nothing changed.
  if (IsItemEnabled(id) == (enable != 0)) return 0;
  Dialog::EnableItem(id, enable != 0);
  return 1;
}

int CBaseDlg::ShowItem(int id, int show) {
  Dialog::ShowItem(id, show != 0);
  return 1;
}

Rect CBaseDlg::AnchorItem(int id, const Rect& initial, int type, int maxWidth, int maxHeight) {
  if (!initialised_ || initialClient_.IsEmpty()) return initial;
  // The offsets are the size change since initialisation: a client widened from 400 to 460 gives
  // dx 60.
  Rect r = AnchoredRect(initial, type, clientWidth_ - initialClient_.Width(),
                        clientHeight_ - initialClient_.Height(), maxWidth, maxHeight);
  MoveItem(id, r, true);
  return r;
}

Rect CBaseDlg::AnchorWindow(Dialog& child, const Rect& initial, int type, int maxWidth, int maxHeight) {
  if (!initialised_ || initialClient_.IsEmpty()) return initial;
  Rect r = AnchoredRect(initial, type, clientWidth_ - initialClient_.Width(),
                        clientHeight_ - initialClient_.Height(), maxWidth, maxHeight);
  child.MoveWindow(r);
  return r;
}

}  // namespace vek
