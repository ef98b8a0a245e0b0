/*
 * Checks that a count and a total become a whole percentage, rounded down (47 of 48 is 97.9 and
 * reads 97), with a zero total giving 0.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/tasks/ProgressText.h"

namespace {

TEST(ProgressText, WholePercentWithTwoBlanksBeforeTheSign) {
  struct Case {
    int count, total;
    const char* text;
  };
  for (const Case& c :
       {Case{0, 0, "0  %"}, Case{5, 0, "0  %"}, Case{1, 3, "33  %"}, Case{2, 3, "66  %"},
        Case{3, 3, "100  %"}, Case{21, 21, "100  %"}, Case{7, 21, "33  %"}, Case{3, 13, "23  %"},
        Case{47, 48, "97  %"}, Case{0, 48, "0  %"}}) {
    SCOPED_TRACE(testing::Message() << c.count << " of " << c.total);
    EXPECT_EQ(game::ProgressText(c.count, c.total), c.text);
  }
}

TEST(ProgressText, ALargeCountDoesNotWrapRound) {
  // INT_MAX times 100 does not fit a 32-bit int, so a plain int product would miss 100.
  EXPECT_EQ(game::ProgressText(INT_MAX, INT_MAX), "100  %");
}

}  // namespace
