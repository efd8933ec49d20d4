/*
 * Tests profile values stored by section and key: strings and ints, Japanese names and values,
 * defaults for keys that are missing or not numeric, and the file's location. Each process gets
 * its own profile folder from GuiTest.
 */
#include "platform/gui/Profile.h"

#include <gtest/gtest.h>

#include "GuiTestSupport.h"

namespace vek {
namespace {

class ProfileTest : public test::GuiTest {};

TEST_F(ProfileTest, JapaneseStringRoundTrip) {
  ASSERT_TRUE(WriteProfileString("Environment", "DataPath", "/home/設計/ボックス"));
  EXPECT_EQ(GetProfileString("Environment", "DataPath", ""), "/home/設計/ボックス");
  // Japanese section and key names as well.
  ASSERT_TRUE(WriteProfileString("設定", "表題", "ｶﾙﾊﾞｰﾄ"));
  EXPECT_EQ(GetProfileString("設定", "表題", ""), "ｶﾙﾊﾞｰﾄ");
}

TEST_F(ProfileTest, IntRoundTripAndDefaults) {
  ASSERT_TRUE(WriteProfileInt("Ini", "enterbutton", 1));
  EXPECT_EQ(GetProfileInt("Ini", "enterbutton", 0), 1);
  ASSERT_TRUE(WriteProfileInt("FrameSize", "Left", -8));
  EXPECT_EQ(GetProfileInt("FrameSize", "Left", 0), -8);
  EXPECT_EQ(GetProfileInt("Ini", "no such key", 42), 42);
  EXPECT_EQ(GetProfileString("Ini", "no such key", "既定"), "既定");
  ASSERT_TRUE(WriteProfileString("Ini", "text", "abc"));
  // "abc" does not read as a number, so the default 5 comes back.
  EXPECT_EQ(GetProfileInt("Ini", "text", 5), 5);  // not a number
  // The 0 written back keeps the earlier 1 out of later tests in this process.
  WriteProfileInt("Ini", "enterbutton", 0);
}

TEST_F(ProfileTest, LivesUnderTheOrganisationFolder) {
  std::string path = ProfilePath();
  EXPECT_NE(path.find("/Kemra/"), std::string::npos) << path;
  EXPECT_EQ(path.substr(path.size() - 4), ".ini");
}

}  // namespace
}  // namespace vek
