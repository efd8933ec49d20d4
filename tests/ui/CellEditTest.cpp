/*
 * Tests CCellEdit, the grid's cell editor, as plain logic without a window. SetFormat parses a
 * printf-like format into a kind and a width. That format then drives IsAcceptableNumber,
 * FilterChar for one typed character over a selection, and FilterPaste for a pasted string.
 * FilterChar returns an action (type, refuse, or move the minus to the front), together with the
 * resulting text and caret.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CellGridExTestHost.h"
#include "ui/CellEdit.h"

using namespace vek;

namespace {

class CellEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The GUI is started before the editor is constructed.
    test::StartGuiForGridTests();
    edit = std::make_unique<CCellEdit>();
  }
  std::unique_ptr<CCellEdit> edit;
};

// The kind is the format's type letter reduced to 'f', 'd' or 's', and the width is the leading
// digits, or 0 when there are none. "+.3f" gives 'f' and 0. An unknown letter, as in "5x", falls
// back to text but keeps its width of 5.
TEST_F(CellEditTest, FormatGivesKindAndWidth) {
  struct Row {
    const char* format;
    char kind;
    int width;
  } rows[] = {
      {"6.2lf", 'f', 6}, {"+6.2lf", 'f', 6}, {"6.2f", 'f', 6}, {"+.3f", 'f', 0},
      {"2d", 'd', 2},    {"12d", 'd', 12},   {"s", 's', 0},    {"", 's', 0},
      {"5x", 's', 5},
  };
  for (const Row& r : rows) {
    edit->SetFormat(r.format);
    EXPECT_EQ(edit->Kind(), r.kind) << r.format;
    EXPECT_EQ(edit->Width(), r.width) << r.format;
  }
  // A text format after a numeric one lifts the length limit again.
  edit->SetFormat("6.2lf");
  // Under "6.2lf", six characters fill the field, so a seventh is refused. Switching to "s" must
  // clear that width, or "1234567890" followed by "x" would be refused too.
  EXPECT_EQ(edit->FilterChar("123456", 6, 6, "7").action, CellCharAction::Refuse);
  edit->SetFormat("s");
  EXPECT_EQ(edit->FilterChar("1234567890", 10, 10, "x").action, CellCharAction::Type);
  // The width limits typing only; the line edit never cuts a longer text the grid shows.
  edit->SetFormat("2d");
  // maxLength stays large under a numeric format, so a cell text longer than the width is still
  // shown in full.
  EXPECT_GT(edit->maxLength(), 1000);
}

// The width, the number of decimals and the "+" sign rule are each checked, and an empty text
// passes. "123.456" fails "6.2lf", and "-1" fails "+.3f" because "+" allows no negative value.
TEST_F(CellEditTest, AcceptableNumbersFollowTheFormat) {
  struct Row {
    const char* format;
    const char* text;
    int ok;
  } rows[] = {
      {"6.2lf", "123.45", 1},   {"6.2lf", "123.456", 0},  // three decimals
      {"6.2lf", "1234567", 0},                            // longer than 6
      {"6.2lf", "1.2.3", 0},    {"6.2lf", "-1.5", 1},     {"6.2lf", "1-", 0},
      {"6.2f", "12.3", 1},      {"6.2f", "12a", 0},       {"6.2f", "", 1},
      {"+.3f", "0.125", 1},     {"+.3f", "0.1255", 0},    {"+.3f", "-1", 0},
      {"+.3f", "123456789.5", 1},                         // no width: any length
      {"2d", "12", 1},          {"2d", "1.", 0},          {"s", "any text", 1},
  };
  for (const Row& r : rows) {
    edit->SetFormat(r.format);
    EXPECT_EQ(edit->IsAcceptableNumber(r.text), r.ok) << r.format << " " << r.text;
  }
}

// selStart and selEnd give the selection the character replaces. For the full "123.45" under
// "6.2f", a digit at the end is refused, but the same digit over the whole selected text is typed.
TEST_F(CellEditTest, TypedCharactersAreFilteredByFormat) {
  struct Row {
    const char* format;
    const char* text;
    int selStart, selEnd;
    const char* ch;
    CellCharAction action;
  } rows[] = {
      // "+.3f": non-negative reals with at most three decimals.
      {"+.3f", "", 0, 0, "-", CellCharAction::Refuse},
      {"+.3f", "12", 2, 2, "-", CellCharAction::Refuse},
      {"+.3f", "12", 2, 2, ".", CellCharAction::Type},
      {"+.3f", "1.25", 4, 4, "5", CellCharAction::Type},
      {"+.3f", "1.255", 5, 5, "5", CellCharAction::Refuse},
      {"+.3f", "1.2", 3, 3, ".", CellCharAction::Refuse},
      {"+.3f", "1", 1, 1, "a", CellCharAction::Refuse},
      // "6.2f": six characters, two decimals, a sign.
      {"6.2f", "", 0, 0, "-", CellCharAction::Type},
      {"6.2f", "12", 2, 2, "-", CellCharAction::MinusToFront},
      {"6.2f", "-12", 1, 1, "-", CellCharAction::Refuse},
      {"6.2f", "-12", 0, 3, "-", CellCharAction::MinusToFront},
      {"6.2f", "12.34", 5, 5, "5", CellCharAction::Refuse},
      {"6.2f", "123.4", 5, 5, "5", CellCharAction::Type},
      {"6.2f", "123.45", 6, 6, "1", CellCharAction::Refuse},
      {"6.2f", "123.45", 0, 6, "7", CellCharAction::Type},  // typed over the selection
      // Integers: digits only, no point, the width holds.
      {"2d", "1", 1, 1, ".", CellCharAction::Refuse},
      {"2d", "1", 1, 1, "x", CellCharAction::Refuse},
      {"2d", "12", 2, 2, "3", CellCharAction::Refuse},
      {"2d", "1", 1, 1, "3", CellCharAction::Type},
      // Text takes everything, '-' included.
      {"s", "ab", 2, 2, "-", CellCharAction::Type},
      {"s", "ab", 2, 2, "頂", CellCharAction::Type},
  };
  for (const Row& r : rows) {
    edit->SetFormat(r.format);
    CellCharResult got = edit->FilterChar(r.text, r.selStart, r.selEnd, r.ch);
    EXPECT_EQ(got.action, r.action) << r.format << " '" << r.text << "' + " << r.ch;
  }
}

// A minus typed into a signed number moves to the front, and the caret shifts right by one to stay
// after the same digit. With "12", caret 2 becomes 3 and caret 1 becomes 2. When all of "-12" is
// selected, the selection is replaced first, leaving "-" with caret 1.
TEST_F(CellEditTest, MinusGoesToTheFrontAndKeepsTheCaret) {
  edit->SetFormat("6.2f");
  CellCharResult r = edit->FilterChar("12", 2, 2, "-");
  EXPECT_EQ(r.text, "-12");
  EXPECT_EQ(r.caret, 3);  // still after the "2"
  r = edit->FilterChar("12", 1, 1, "-");
  EXPECT_EQ(r.text, "-12");
  EXPECT_EQ(r.caret, 2);
  r = edit->FilterChar("-12", 0, 3, "-");  // the whole text selected
  EXPECT_EQ(r.text, "-");
  EXPECT_EQ(r.caret, 1);
  // No room for the sign in a full field.
  edit->SetFormat("3d");
  // Under "3d" the sign would make four characters, so it is refused.
  EXPECT_EQ(edit->FilterChar("123", 3, 3, "-").action, CellCharAction::Refuse);
}

// The text after insertion is checked as a whole, not character by character. "2.5" after "1"
// gives "12.5", which is accepted. "12.345" in front of "1" gives "12.3451", which has too many
// decimals.
TEST_F(CellEditTest, PasteIsCheckedAsAWhole) {
  std::string out;
  edit->SetFormat("6.2lf");
  EXPECT_FALSE(edit->FilterPaste("1", 1, 1, "abc", out));
  EXPECT_TRUE(edit->FilterPaste("1", 1, 1, "2.5", out));
  EXPECT_EQ(out, "12.5");
  EXPECT_FALSE(edit->FilterPaste("1", 0, 0, "12.345", out));
  edit->SetFormat("s");
  // Under the text format, the selection 1..3 of "abcd" ("bc") is replaced by "XY".
  EXPECT_TRUE(edit->FilterPaste("abcd", 1, 3, "XY", out));
  EXPECT_EQ(out, "aXYd");
}

}  // namespace
