#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include "UiTestSupport.h"
#include "platform/core/RecordingDC.h"
#include "ui/CBaseDlg.h"
#include "ui/CFormulaStatic.h"
#include "ui/CMetafileStatic.h"
#include "ui/CSubLabelStatic.h"
#include "ui/UiMessages.h"

namespace vek {
namespace {

using Entries = std::vector<std::string>;

// The text calls only, from a formula drawn with the fixed metric of a 20-pixel font:
// single-byte characters 10 wide, two-byte ones 20, small font 18 (20 x 0.9).
Entries FormulaTexts(const std::string& text, bool enabled = true) {
  RecordingDC dc;
  CFormulaStatic::Draw(dc, Font{"ＭＳ ゴシック", 20, 0}, text, enabled);
  Entries out;
  for (const auto& e : dc.Entries())
    if (e.rfind("TextOut", 0) == 0 || e.rfind("MoveTo", 0) == 0 || e.rfind("LineTo", 0) == 0 ||
        e.rfind("TextColour", 0) == 0)
      out.push_back(e);
  return out;
}

TEST(CFormulaStaticTest, MarkupPlacesThePieces) {
  struct Case {
    const char* text;
    Entries expected;
  } cases[] = {
      // No markup: a plain text at the top left.
      {"abc", {"TextOut(0,0,abc)"}},
      // '^' lowers the whole label by H/4 = 5; the exponent sits H/4 above that line.
      {"kN/m^3", {"TextOut(0,5,kN/m)", "TextOut(40,0,3)"}},
      {"×10^-6", {"TextOut(0,5,×10)", "TextOut(40,0,-6)"}},
      // '_': the small piece's bottom lines up with the normal text's: 0 + 20 - 18 = 2.
      {"Ｑ_1", {"TextOut(0,0,Ｑ)", "TextOut(20,2,1)"}},
      // '`' returns to normal text after a superscript.
      {"(kN/m^2`)", {"TextOut(0,5,(kN/m)", "TextOut(50,0,2)", "TextOut(59,5,))"}},
      // A fraction: y0 = 3H/4 = 15; h = 20; the line runs over max(10, 20) + h = 40 at
      // y0 + h/2; the wider "bc" starts at h/2 = 10 with its top at y0 + 3h/4 = 30, "a" is
      // centred over it (10 + (20 - 10)/2 = 15) with its top at y0 - 3h/4 = 0.
      {"~a/bc", {"MoveTo(0,25)", "LineTo(40,25)", "TextOut(15,0,a)", "TextOut(10,30,bc)"}},
      // '&': an underscore mark at y0 + 1 under the piece.
      {"x&y", {"TextOut(0,0,x)", "TextOut(10,1,_)", "TextOut(10,0,y)"}},
      // "タ" ends in the byte of '^': it is not markup.
      {"データ", {"TextOut(0,0,データ)"}},
  };
  for (const auto& c : cases) EXPECT_EQ(FormulaTexts(c.text), c.expected) << c.text;
}

TEST(CFormulaStaticTest, DisabledTextIsEmbossed) {
  EXPECT_EQ(FormulaTexts("m^2", false), (Entries{"TextColour(0xffffff)", "TextOut(1,6,m)", "TextColour(0xa0a0a0)",
                                                "TextOut(0,5,m)", "TextColour(0x000000)", "TextColour(0xffffff)",
                                                "TextOut(11,1,2)", "TextColour(0xa0a0a0)", "TextOut(10,0,2)",
                                                "TextColour(0x000000)"}));
}

TEST(CFormulaStaticTest, GivesTheContextBackItsFontAndMode) {
  RecordingDC dc;
  Font before = dc.CurrentFont();
  CFormulaStatic::Draw(dc, Font{"ＭＳ 明朝", 20, 0}, "kN/m^3", true);
  EXPECT_EQ(dc.CurrentFont(), before);
  EXPECT_EQ(dc.Mode(), BackgroundMode::Opaque);
}

enum : int { kIdPicture = 1001, kIdLabelH = 1002, kIdLabelB = 1003 };

const ControlTemplate kControls[] = {
    {kIdPicture, ControlKind::Picture, "", 0, 7, 7, 100, 60},
    {kIdLabelH, ControlKind::Label, "H_1", 0, 120, 7, 20, 10},
    {kIdLabelB, ControlKind::Label, "B", 0, 120, 20, 20, 10},
    {kIdOk, ControlKind::DefaultButton, "OK", 0, 120, 60, 50, 14},
};
const DialogTemplate kTemplate{"寸法", 180, 80, "ＭＳ ゴシック", 9, 0, kControls};

class PictureDialog : public CBaseDlg {
 public:
  PictureDialog() : CBaseDlg(kTemplate, nullptr) {}
  CMetafileStatic picture;
  CSubLabelStatic labelH, labelB;
  std::vector<int> clicked;

 protected:
  void OnInitDialog() override {
    CBaseDlg::OnInitDialog();
    picture.Attach(*this, kIdPicture);
    labelH.Attach(*this, kIdLabelH);
    labelB.Attach(*this, kIdLabelB);
  }
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t w, std::intptr_t l) override {
    if (msg == UM_LABELCLICK) clicked.push_back(static_cast<int>(w));
    return CBaseDlg::OnMessage(msg, w, l);
  }
};

class LabelsTest : public test::UiTest {
 protected:
  void SetUp() override {
    test::UiTest::SetUp();
    setenv("VEK_RESOURCES", VEK_SOURCE_DIR "/resources/", 1);
  }
};

TEST_F(LabelsTest, PictureIsLoadedByIdAndStretchedToItsControl) {
  PictureDialog d;
  d.Create();
  d.ShowWindow(true);
  EXPECT_EQ(d.picture.LoadMetafile("METAFILE", 999), 1);
  QImage image = d.ItemWidget(kIdPicture)->grab().toImage();
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80) ++red;
  EXPECT_GT(red, 50);
  // The red outline (x = 7..13 of 100 units) lies a tenth into the control.
  QColor at = image.pixelColor(image.width() / 10, image.height() / 2);
  EXPECT_GT(at.red(), 200);
  EXPECT_LT(at.green(), 80);
  // A picture that does not exist leaves the old one.
  EXPECT_EQ(d.picture.LoadMetafile("METAFILE", 4711), 0);
  EXPECT_EQ(d.picture.PictureId(), 999);
}

TEST_F(LabelsTest, ClickOnAnUnselectedSubLabelPostsOnce) {
  PictureDialog d;
  d.Create();
  d.ShowWindow(true);
  d.labelH.SetSelected(1);
  d.ClickItem(kIdLabelH);
  d.ClickItem(kIdLabelB);
  EXPECT_TRUE(d.clicked.empty());  // posted
  DispatchPostedMessages();
  EXPECT_EQ(d.clicked, std::vector<int>{kIdLabelB});
  EXPECT_EQ(d.labelB.SetSelected(1), 0);
  EXPECT_EQ(d.labelB.SetSelected(0), 1);
  // The right button does not select a dimension.
  QWidget* w = d.ItemWidget(kIdLabelB);
  QPointF centre(w->width() / 2.0, w->height() / 2.0);
  QMouseEvent press(QEvent::MouseButtonPress, centre, w->mapToGlobal(centre), Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
  DispatchPostedMessages();
  EXPECT_EQ(d.clicked, std::vector<int>{kIdLabelB});
}

TEST_F(LabelsTest, SubLabelDrawsItsSubscriptLowered) {
  PictureDialog d;
  d.Create();
  RecordingDC dc;
  d.labelH.Draw(dc, {0, 0, 30, 15}, Font{"ＭＳ ゴシック", 20, 0}, "H_1", true);
  // The subscript font is 20 x 9/10 = 18 high, lowered by 20 - 18 = 2, after "H" (10 wide).
  EXPECT_EQ(dc.Entries(), (Entries{"FillRect(0,0,30,15,0xffffff)", "TextColour(0x000000)", "BackgroundMode(Transparent)",
                                   "SelectFont(ＭＳ ゴシック,20,0)", "TextOut(1,0,H)", "SelectFont(ＭＳ ゴシック,18,0)",
                                   "TextOut(11,2,1)", "SelectFont(ＭＳ ゴシック,12,0)", "BackgroundMode(Opaque)",
                                   "TextColour(0x000000)"}));
  RecordingDC selected;
  d.labelH.SetSelected(1);
  d.labelH.Draw(selected, {0, 0, 30, 15}, Font{"ＭＳ ゴシック", 20, 0}, "B", true);
  EXPECT_EQ(selected.Entries()[0], "FillRect(0,0,30,15,0xd77800)");  // the highlight colour
  EXPECT_EQ(selected.Entries()[1], "TextColour(0xffffff)");
}

}  // namespace
}  // namespace vek
