// An input dialog with a one-line status bar along its bottom edge, in which the hint of
// the control that has the focus is shown (UM_FOCUSHINT).
#pragma once

#include <map>
#include <string>

#include "ui/CBaseDlg.h"

namespace vek {

// Hints of the common buttons (the same texts in every dialog; the button ids differ).
inline constexpr const char* kHintOk = "入力ﾃﾞｰﾀを保存し、ｳｨﾝﾄﾞｳを閉じます。";
inline constexpr const char* kHintCancel = "入力ﾃﾞｰﾀを破棄し、ｳｨﾝﾄﾞｳを閉じます。";
inline constexpr const char* kHintPrevious = "入力ﾃﾞｰﾀを保存し、前画面に戻ります。";
inline constexpr const char* kHintNext = "入力ﾃﾞｰﾀを保存し、次画面に進みます。";
inline constexpr const char* kHintReset = "入力ﾃﾞｰﾀを初期化します。";
inline constexpr const char* kHintScaling = "ｽｹｰﾘﾝｸﾞを表示します。";
// Appended to a tab's title for the hint of a tab control.
inline constexpr const char* kHintTabSuffix = "の入力を行います。";

class CStatusDlg : public CBaseDlg {
 public:
  CStatusDlg(const DialogTemplate& tmpl, Dialog* parent);

  // Shows text in the status line.  part and type are kept for the callers' form (every
  // dialog passes 255 and 0: the one simple part).
  void SetHintText(const char* text, int part = 255, int type = 0);
  std::string HintText() const { return StatusText(); }

  // The hint shown for control id; OK and Cancel have theirs from the start.
  void SetHint(int id, const std::string& text) { hints_[id] = text; }

 protected:
  // Creates the status line (at least the dialog font's height); derived dialogs call it
  // first.
  void OnInitDialog() override;
  // UM_FOCUSHINT shows FocusHintText(wParam, lParam); other messages go to the base.
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) override;
  // The hint of control id (lParam as the control sent it); the base gives the text set
  // with SetHint, for a tab control without one the title of tab lParam followed by
  // "の入力を行います。", and an empty line for an id it does not know.
  virtual std::string FocusHintText(int id, std::intptr_t lParam);

 private:
  std::map<int, std::string> hints_;
};

}  // namespace vek
