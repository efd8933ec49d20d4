// The layout walk finds each kind of fault it is meant to find, names the controls, and
// finds nothing in a sound dialog -- including a combo box whose template height (the
// dropped list's) reaches over the controls below it.
#include "ui/LayoutWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"

namespace vek::test {
namespace {

bool Mentions(const std::vector<std::string>& problems, const std::string& a, const std::string& b) {
  for (const std::string& p : problems)
    if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
  return false;
}

const ControlTemplate kSound[] = {
    {-1, ControlKind::GroupBox, "単位系(&U)", 0, 7, 7, 100, 40},
    {11, ControlKind::RadioButton, "SI単位", kStyleGroup, 15, 19, 80, 10},
    {12, ControlKind::RadioButton, "従来単位", 0, 15, 32, 80, 10},
    {13, ControlKind::Label, "基準", 0, 7, 55, 40, 10},
    {14, ControlKind::ComboList, "", 0, 50, 53, 80, 60},  // list reaches over the next row
    {15, ControlKind::Label, "土かぶり", 0, 7, 71, 40, 10},
    {16, ControlKind::Edit, "1.500", kStyleRight, 50, 69, 50, 12},
    {17, ControlKind::Label, "説明の文は枠の幅で折り返して二行になります。", kStyleMultiLine, 7, 86,
     100, 24},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 120, 96, 50, 14},
};
const DialogTemplate kSoundTemplate{"入力", 180, 116, "ＭＳ Ｐゴシック", 9, 0, kSound};

const ControlTemplate kFaulty[] = {
    {-1, ControlKind::GroupBox, "単位系(&U)", 0, 7, 7, 100, 40},
    {21, ControlKind::RadioButton, "SI単位", kStyleGroup, 15, 8, 80, 10},  // on the title
    {22, ControlKind::Label, "重なる", 0, 120, 10, 40, 10},
    {23, ControlKind::Label, "ラベル", 0, 140, 15, 40, 10},
    {24, ControlKind::Edit, "", 0, 150, 60, 60, 12},  // past the right edge
    {25, ControlKind::Label, "この文はラベルの幅に収まりません", 0, 7, 60, 40, 10},
    {26, ControlKind::PushButton, "出荷時の値に戻す", 0, 7, 80, 30, 14},
};
const DialogTemplate kFaultyTemplate{"入力", 180, 100, "ＭＳ Ｐゴシック", 9, 0, kFaulty};

class LayoutWalkTest : public UiTest {};

TEST_F(LayoutWalkTest, ASoundDialogHasNoProblems) {
  Dialog d(kSoundTemplate, nullptr);
  const auto problems = WalkLayout(d);
  EXPECT_TRUE(problems.empty()) << JoinProblems(problems);
}

TEST_F(LayoutWalkTest, EachFaultIsFoundAndNamed) {
  Dialog d(kFaultyTemplate, nullptr);
  const auto problems = WalkLayout(d);
  EXPECT_TRUE(Mentions(problems, "#21", "frame of")) << JoinProblems(problems);
  EXPECT_TRUE(Mentions(problems, "#22", "overlaps")) << JoinProblems(problems);
  EXPECT_TRUE(Mentions(problems, "#24", "outside")) << JoinProblems(problems);
  EXPECT_TRUE(Mentions(problems, "#25", "wide")) << JoinProblems(problems);
  EXPECT_TRUE(Mentions(problems, "#26", "wide")) << JoinProblems(problems);
  EXPECT_EQ(problems.size(), 5u) << JoinProblems(problems);
}

TEST_F(LayoutWalkTest, TextBelowTheLastLineOfALabelIsFound) {
  // Three lines in a label one line tall: the lines below the first are lost.
  static const ControlTemplate controls[] = {
      {31, ControlKind::Label, "一行目\n二行目\n三行目", kStyleMultiLine, 7, 7, 80, 10}};
  static const DialogTemplate tmpl{"入力", 100, 30, "ＭＳ Ｐゴシック", 9, 0, controls};
  Dialog d(tmpl, nullptr);
  const auto problems = WalkLayout(d);
  EXPECT_TRUE(Mentions(problems, "#31", "height")) << JoinProblems(problems);
}

TEST_F(LayoutWalkTest, AControlOverATabIsFoundAndOneBelowTheRowIsNot) {
  static const ControlTemplate controls[] = {
      {41, ControlKind::TabControl, "", 0, 7, 7, 160, 80},
      {42, ControlKind::Label, "上", 0, 12, 10, 30, 10},  // across the first tab
      {43, ControlKind::Label, "下", 0, 12, 50, 30, 10},  // in the page area
  };
  static const DialogTemplate tmpl{"入力", 180, 100, "ＭＳ Ｐゴシック", 9, 0, controls};
  Dialog d(tmpl, nullptr);
  d.Create();
  d.AddTab(41, "頂版");
  d.AddTab(41, "側壁");
  const auto problems = WalkLayout(d);
  EXPECT_TRUE(Mentions(problems, "#42", "covers tab 0")) << JoinProblems(problems);
  EXPECT_FALSE(Mentions(problems, "#43", "covers")) << JoinProblems(problems);
}

}  // namespace
}  // namespace vek::test
