// Message boxes.  Every message box of the program goes through ShowMessageBox, so that a
// test can answer it (SetMessageBoxResponder, MessageBoxRecorder) without a modal loop.
// The flag and answer values are those of the platform the program comes from, so styles
// stored as numbers (48 = OK with a warning sign) keep their meaning.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

class Dialog;

// Buttons (low 4 bits) and icon (next 4 bits) of a message box; combine with |.
constexpr unsigned kBoxOk = 0x00;
constexpr unsigned kBoxOkCancel = 0x01;
constexpr unsigned kBoxYesNoCancel = 0x03;
constexpr unsigned kBoxYesNo = 0x04;
constexpr unsigned kBoxIconStop = 0x10;
constexpr unsigned kBoxIconQuestion = 0x20;
constexpr unsigned kBoxIconWarning = 0x30;
constexpr unsigned kBoxIconInformation = 0x40;

// The button that closed a message box (also the end codes of OK and Cancel in dialogs).
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

// What a message box showed (all texts CP932).
struct MessageBoxRecord {
  std::string text;
  std::string caption;
  unsigned flags = 0;
};

// Shows a modal message box over owner (null: the active window) and returns the button
// pressed.  An empty caption shows the program's name.  Closing the box without a button
// answers Cancel (No for a Yes/No box).
int ShowMessageBox(std::string_view text, std::string_view caption = {}, unsigned flags = kBoxOk,
                   Dialog* owner = nullptr);

// Replaces the real message box; an empty function restores it.
using MessageBoxResponder = std::function<int(const MessageBoxRecord&)>;
void SetMessageBoxResponder(MessageBoxResponder responder);

// The button captions of the answers: "OK", "キャンセル", "はい", "いいえ" (CP932).
std::string AnswerLabel(int answer);
// The answer whose caption is label; 0 when none.
int AnswerFromLabel(std::string_view label);

// A test double: while it lives, message boxes are not shown but recorded, and answered
// from a queue of button captions or answers; with the queue empty the box's first button
// (OK or Yes) answers.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  void Answer(std::string_view label);  // e.g. "はい", "いいえ"
  void Answer(int answer);
  const std::vector<MessageBoxRecord>& Shown() const { return shown_; }
  // The text of the last box shown; empty when none.
  std::string LastText() const { return shown_.empty() ? std::string() : shown_.back().text; }
  void Clear() { shown_.clear(); }

 private:
  std::vector<MessageBoxRecord> shown_;
  std::deque<int> answers_;
};

}  // namespace vek
