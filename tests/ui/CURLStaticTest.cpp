/*
 * Tests CURLStatic, which turns a dialog label into a clickable link with a tooltip and a hand
 * cursor. The opener set by SetDocumentOpener records each target it is asked to open and returns
 * whether opening succeeded. That result decides whether the link switches to its visited colour.
 * A recording device context captures the fonts and text of a paint, to check the underline and
 * colour.
 */
#include "ui/CURLStatic.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/core/RecordingDC.h"
#include "platform/gui/Process.h"
#include "platform/gui/QtBridge.h"

namespace vek {
namespace {

enum : int { kIdLink = 1001, kIdEdit = 1002 };

const ControlTemplate kCURLStaticControls[] = {
    {kIdLink, ControlKind::Label, "https://example.invalid/manual", 0, 7, 7, 180, 12},
    {kIdEdit, ControlKind::Edit, "", 0, 7, 24, 60, 12},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 140, 40, 50, 14},
};
const DialogTemplate kCURLStaticTemplate = {"リンク", 200, 60, "ＭＳ Ｐゴシック", 9, 0, kCURLStaticControls};

class CURLStaticTest : public test::UiTest {
 protected:
  // Clears the opener, because each test's opener lambda captures that test's locals by reference.
  void TearDown() override {
    SetDocumentOpener({});
    UiTest::TearDown();
  }
};

TEST_F(CURLStaticTest, ClickOpensTheTextAndTurnsTheLinkVisited) {
  std::vector<std::string> opened;
  bool succeed = false;
  SetDocumentOpener([&](const std::string& target) {
    opened.push_back(target);
    return succeed;
  });
  Dialog dlg(kCURLStaticTemplate, nullptr);
  dlg.Create();
  CURLStatic link;
  // Only a label can become a link. The edit control is refused with 0, and the label is then
  // taken with a tooltip.
  EXPECT_EQ(link.CreateFromStatic(dlg, kIdEdit), 0);  // not a label
  ASSERT_EQ(link.CreateFromStatic(dlg, kIdLink, "マニュアルを開きます"), 1);
  EXPECT_EQ(FromQString(dlg.ItemWidget(kIdLink)->toolTip()), "マニュアルを開きます");
  EXPECT_EQ(dlg.ItemWidget(kIdLink)->cursor().shape(), Qt::PointingHandCursor);

  // A target that cannot be opened leaves the link colour.
  dlg.ClickItem(kIdLink);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.invalid/manual"});
  EXPECT_EQ(link.IsVisited(), 0);
  EXPECT_EQ(link.TextColour(), CURLStatic::kLinkColour);

  // From here on the opener reports success. SetLinkTarget makes a path, not the label text, the
  // target that is opened.
  succeed = true;
  link.SetLinkTarget("/opt/manual.pdf");
  dlg.ClickItem(kIdLink);
  EXPECT_EQ(opened.back(), "/opt/manual.pdf");
  EXPECT_EQ(link.IsVisited(), 1);
  EXPECT_EQ(link.TextColour(), CURLStatic::kVisitedColour);
}

TEST_F(CURLStaticTest, PaintsUnderlinedTextInTheLinkColour) {
  Dialog dlg(kCURLStaticTemplate, nullptr);
  dlg.Create();
  CURLStatic link;
  ASSERT_EQ(link.CreateFromStatic(dlg, kIdLink), 1);
  EXPECT_TRUE(dlg.ItemWidget(kIdLink)->toolTip().isEmpty());
  // Keeps the fonts selected for drawing.
  struct FontDC : RecordingDC {
    std::vector<Font> fonts;
    // Records each font before passing it on, so the test can check that the first font selected
    // for drawing is underlined.
    Font SelectFont(const Font& font) override {
      fonts.push_back(font);
      return RecordingDC::SelectFont(font);
    }
  } dc;
  EXPECT_TRUE(link.OnPaint(dc, {0, 0, 200, 16}));
  ASSERT_FALSE(dc.fonts.empty());
  EXPECT_TRUE(dc.fonts.front().underline);
  EXPECT_EQ(dc.TextColour(), CURLStatic::kLinkColour);
  std::string all;
  // Joins the recorded drawing entries, so the link text can be found anywhere in the log.
  for (const auto& e : dc.Entries()) all += e + "\n";
  EXPECT_NE(all.find("https://example.invalid/manual"), std::string::npos) << all;
}

}  // namespace
}  // namespace vek
