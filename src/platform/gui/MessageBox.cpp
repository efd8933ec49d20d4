/*
 * Sends every message box through ShowMessageBox, which passes the record to the responder when
 * one is set and otherwise shows a QMessageBox built from the flag nibbles. The responder is one
 * function-local static shared by SetMessageBoxResponder and MessageBoxRecorder. A recorder
 * installs its lambda when constructed and clears the responder when destroyed. Answers convert to
 * and from button captions through AnswerLabel and AnswerFromLabel.
 */
#include "platform/gui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cassert>

#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/QtBridge.h"

namespace vek {

namespace {

MessageBoxResponder& Responder() {
  static MessageBoxResponder responder;
  return responder;
}

int RealMessageBox(const MessageBoxRecord& box, QWidget* owner) {
  QMessageBox mb(owner ? owner : QApplication::activeWindow());
  mb.setText(ToQString(box.text));
  mb.setWindowTitle(ToQString(box.caption.empty() ? std::string(ProgramTitle()) : box.caption));
  // The high nibble picks the icon; e.g. 48 = 0x30 gives a warning sign, and its low nibble 0
  // gives an OK button alone.
  switch (box.flags & 0xF0) {
    case kBoxIconStop: mb.setIcon(QMessageBox::Critical); break;
    case kBoxIconQuestion: mb.setIcon(QMessageBox::Question); break;
    case kBoxIconWarning: mb.setIcon(QMessageBox::Warning); break;
    case kBoxIconInformation: mb.setIcon(QMessageBox::Information); break;
    default: break;
  }
  std::vector<int> answers;
  // Button values not listed here, such as 0x02, fall back to OK alone.
  switch (box.flags & 0x0F) {
    case kBoxOkCancel: answers = {kAnswerOk, kAnswerCancel}; break;
    case kBoxYesNoCancel: answers = {kAnswerYes, kAnswerNo, kAnswerCancel}; break;
    case kBoxYesNo: answers = {kAnswerYes, kAnswerNo}; break;
    default: answers = {kAnswerOk}; break;
  }
  std::vector<QPushButton*> buttons;
  for (int a : answers) {
    QMessageBox::ButtonRole role = (a == kAnswerOk || a == kAnswerYes) ? QMessageBox::AcceptRole
                                   : a == kAnswerNo                    ? QMessageBox::NoRole
                                                                       : QMessageBox::RejectRole;
    buttons.push_back(mb.addButton(ToQString(AnswerLabel(a)), role));
  }
  mb.setDefaultButton(buttons.front());
  // Escape maps to Cancel or to the only button; a Yes/No box gets no escape button.
  if (answers.back() == kAnswerCancel || answers.size() == 1) mb.setEscapeButton(buttons.back());
  mb.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (mb.clickedButton() == buttons[i]) return answers[i];
  // Reached when no button was clicked: No for a Yes/No box, otherwise Cancel.
  return answers.back() == kAnswerNo ? kAnswerNo : kAnswerCancel;
}

}  // namespace

int ShowMessageBox(std::string_view text, std::string_view caption, unsigned flags, Dialog* owner) {
  MessageBoxRecord box{std::string(text), std::string(caption), flags};
  // A responder replaces the dialog completely; owner is not used then.
  if (Responder()) return Responder()(box);
  return RealMessageBox(box, owner ? owner->Widget() : nullptr);
}

void SetMessageBoxResponder(MessageBoxResponder responder) { Responder() = std::move(responder); }

std::string AnswerLabel(int answer) {
  switch (answer) {
    case kAnswerOk: return "OK";
    case kAnswerCancel: return "キャンセル";
    case kAnswerYes: return "はい";
    case kAnswerNo: return "いいえ";
    default: return {};
  }
}

int AnswerFromLabel(std::string_view label) {
  for (int a : {kAnswerOk, kAnswerCancel, kAnswerYes, kAnswerNo})
    if (AnswerLabel(a) == label) return a;
  // e.g. "はい" gives 6; any caption that is not one of the four gives 0.
  return 0;
}

MessageBoxRecorder::MessageBoxRecorder() {
  // Every box is recorded, even those answered from the queue; the lambda holds this, which the
  // destructor's reset keeps from outliving the recorder.
  SetMessageBoxResponder([this](const MessageBoxRecord& box) {
    shown_.push_back(box);
    if (!answers_.empty()) {
      int a = answers_.front();
      answers_.pop_front();
      return a;
    }
    unsigned buttons = box.flags & 0x0F;
    // With the queue empty, Yes answers Yes/No and Yes/No/Cancel boxes and OK answers every other
    // box.
    return (buttons == kBoxYesNo || buttons == kBoxYesNoCancel) ? kAnswerYes : kAnswerOk;
  });
}

MessageBoxRecorder::~MessageBoxRecorder() { SetMessageBoxResponder({}); }

void MessageBoxRecorder::Answer(std::string_view label) {
  int a = AnswerFromLabel(label);
  assert(a != 0 && "unknown button caption");
  answers_.push_back(a);
}

void MessageBoxRecorder::Answer(int answer) { answers_.push_back(answer); }

}  // namespace vek
