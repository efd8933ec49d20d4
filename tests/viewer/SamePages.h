// Whether the pages of a report laid out one at a time (PagedLayout) are those of the whole
// layout (LayoutReport), item by item and field by field.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Encoding.h"
#include "viewer/core/PageLayout.h"

namespace vek::view::test {

// The first field in which two items differ ("" when none).
inline std::string ItemDifference(const DrawItem& a, const DrawItem& b) {
  if (a.kind != b.kind) return "kind";
  if (a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h) return "box";
  if (a.font.face != b.font.face || a.font.size != b.font.size || a.font.scale != b.font.scale) return "font";
  if (a.text != b.text) return "text";
  if (a.grid != b.grid || a.wordLine != b.wordLine || a.strike != b.strike || a.underline != b.underline ||
      a.dashed != b.dashed)
    return "flags";
  if (a.lineWidth != b.lineWidth) return "line width";
  if (a.points.size() != b.points.size()) return "points";
  for (std::size_t k = 0; k < a.points.size(); ++k)
    if (a.points[k].x != b.points[k].x || a.points[k].y != b.points[k].y) return "points";
  if (a.block != b.block || a.row != b.row) return "block or row";
  return "";
}

// Expects page `visited` to be page `whole` of the whole layout.
inline void ExpectSamePage(const Page& whole, const Page& visited) {
  SCOPED_TRACE("page " + std::to_string(whole.number));
  EXPECT_EQ(visited.number, whole.number);
  EXPECT_EQ(visited.width, whole.width);
  EXPECT_EQ(visited.height, whole.height);
  EXPECT_EQ(visited.landscape, whole.landscape);
  ASSERT_EQ(visited.items.size(), whole.items.size());
  for (std::size_t k = 0; k < whole.items.size(); ++k) {
    const std::string d = ItemDifference(whole.items[k], visited.items[k]);
    ASSERT_EQ(d, "") << "item " << k << " (" << Cp932ToUtf8(whole.items[k].text) << ")";
  }
}

// Expects the paged layout to have the whole layout's pages and contents, whether its pages are
// laid out all in one go, each alone from where it begins, or asked for back to front.
inline void ExpectSamePages(const ReportLayout& whole, PagedLayout& paged) {
  const ReportLayout& frames = paged.Frames();
  ASSERT_EQ(frames.pages.size(), whole.pages.size());
  ASSERT_EQ(frames.contents.size(), whole.contents.size());
  for (std::size_t k = 0; k < whole.contents.size(); ++k) {
    EXPECT_EQ(frames.contents[k].text, whole.contents[k].text);
    EXPECT_EQ(frames.contents[k].level, whole.contents[k].level);
    EXPECT_EQ(frames.contents[k].page, whole.contents[k].page);
  }
  for (std::size_t i = 0; i < whole.pages.size(); ++i) {
    EXPECT_TRUE(frames.pages[i].items.empty());
    EXPECT_EQ(frames.pages[i].number, whole.pages[i].number);
    EXPECT_EQ(frames.pages[i].landscape, whole.pages[i].landscape);
  }
  std::size_t next = 0;
  paged.Visit(0, whole.pages.size() - 1, [&](const Page& p) {
    if (next < whole.pages.size()) ExpectSamePage(whole.pages[next], p);
    ++next;
    return !::testing::Test::HasFatalFailure();
  });
  EXPECT_EQ(next, whole.pages.size());
  for (std::size_t i = 0; i < whole.pages.size() && !::testing::Test::HasFatalFailure(); ++i) {
    std::size_t visits = 0;
    paged.Visit(i, i, [&](const Page& p) {
      ExpectSamePage(whole.pages[i], p);
      ++visits;
      return true;
    });
    EXPECT_EQ(visits, 1u) << "page " << i + 1;
  }
  for (std::size_t i = whole.pages.size(); i-- > 0 && !::testing::Test::HasFatalFailure();)
    ExpectSamePage(whole.pages[i], paged.PageAt(i));
  // In a scrambled order, so that each page is laid out after one far from it.
  const std::size_t n = whole.pages.size();
  for (std::size_t k = 0; k < n && !::testing::Test::HasFatalFailure(); ++k) {
    const std::size_t i = (k * 7 + n / 2) % n;
    paged.Visit(i, i, [&](const Page& p) {
      ExpectSamePage(whole.pages[i], p);
      return true;
    });
  }
}

}  // namespace vek::view::test
