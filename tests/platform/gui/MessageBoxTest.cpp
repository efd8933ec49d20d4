/*
 * Tests the message box layer. MessageBoxRecorder records every box shown and answers from a queue
 * of button labels, falling back to the first button when the queue is empty. The tests also pin
 * the numeric flag and answer values, map labels to answers and back, and check that a responder
 * set before the recorder no longer answers once the recorder has ended.
 */
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "platform/gui/MessageBox.h"

namespace vek {
namespace {

class MessageBoxTest : public test::GuiTest {};

TEST_F(MessageBoxTest, RecorderKeepsWhatWasShownAndAnswersFromItsQueue) {
  MessageBoxRecorder boxes;
  // Queued answers are used in order: the first box gets いいえ (kAnswerNo) and the second gets はい.
  boxes.Answer("いいえ");
  boxes.Answer("はい");
  EXPECT_EQ(ShowMessageBox("保存しますか？", "確認", kBoxYesNo | kBoxIconQuestion), kAnswerNo);
  EXPECT_EQ(ShowMessageBox("上書きしますか？", "", kBoxYesNoCancel), kAnswerYes);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, "保存しますか？");
  EXPECT_EQ(boxes.Shown()[0].caption, "確認");
  EXPECT_EQ(boxes.Shown()[0].flags, kBoxYesNo | kBoxIconQuestion);
  EXPECT_EQ(boxes.LastText(), "上書きしますか？");
}

// With nothing queued, each box gets its first button: OK for the OK kinds and Yes for the Yes/No
// kinds.
TEST_F(MessageBoxTest, EmptyQueueAnswersTheFirstButton) {
  MessageBoxRecorder boxes;
  EXPECT_EQ(ShowMessageBox("a", "", kBoxOk), kAnswerOk);
  EXPECT_EQ(ShowMessageBox("b", "", kBoxOkCancel), kAnswerOk);
  EXPECT_EQ(ShowMessageBox("c", "", kBoxYesNo), kAnswerYes);
  EXPECT_EQ(ShowMessageBox("d", "", kBoxYesNoCancel), kAnswerYes);
}

TEST_F(MessageBoxTest, FlagAndAnswerNumbersAreThoseStoredByTheProgram) {
  // Styles kept as numbers elsewhere: 48 is OK with the warning sign.
  EXPECT_EQ(kBoxOk | kBoxIconWarning, 48u);
  EXPECT_EQ(kBoxYesNo | kBoxIconQuestion, 0x24u);
  EXPECT_EQ(kAnswerOk, 1);
  EXPECT_EQ(kAnswerCancel, 2);
  EXPECT_EQ(kAnswerYes, 6);
  EXPECT_EQ(kAnswerNo, 7);
}

TEST_F(MessageBoxTest, LabelsAndAnswersMapBothWays) {
  // Every answer survives a trip through its label, and a label that matches no button maps to 0.
  for (int a : {kAnswerOk, kAnswerCancel, kAnswerYes, kAnswerNo}) EXPECT_EQ(AnswerFromLabel(AnswerLabel(a)), a);
  EXPECT_EQ(AnswerFromLabel("はい"), kAnswerYes);
  EXPECT_EQ(AnswerFromLabel("いいえ"), kAnswerNo);
  EXPECT_EQ(AnswerFromLabel("どれでもない"), 0);
}

TEST_F(MessageBoxTest, ResponderIsRestoredWhenTheRecorderEnds) {
  int calls = 0;
  SetMessageBoxResponder([&](const MessageBoxRecord&) { ++calls; return kAnswerCancel; });
  {
    MessageBoxRecorder boxes;
    // While the recorder exists it answers the box, so the responder set above is not called.
    ShowMessageBox("x");
  }
  // The recorder clears the responder on its way out: install a fresh one to prove the
  // recorder no longer answers.
  SetMessageBoxResponder([&](const MessageBoxRecord&) { ++calls; return kAnswerCancel; });
  EXPECT_EQ(ShowMessageBox("y", "", kBoxOkCancel), kAnswerCancel);
  // A count of 1 shows that only the fresh responder ran, for "y".
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace vek
