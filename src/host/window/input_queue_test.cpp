#include "host/window/input_queue.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// Typing "Ab": the shift and the a pressed (counted by the page), then both released.
InputQueue typed_ab() {
  InputQueue keys;
  keys.hand(true);   // 1 shift down
  keys.hand(true);   // 2 a down
  keys.hand(false);  // 3 shift up
  keys.hand(false);  // 4 a up
  return keys;
}

TEST(InputQueue, ThePagesCountTakesNoUncountedEventAfterTheLastItCounted) {
  InputQueue keys = typed_ab();
  keys.page_counted(1);
  EXPECT_EQ(keys.taken(), 1u);
  EXPECT_FALSE(keys.counted_taken());
  keys.page_counted(2);
  EXPECT_EQ(keys.taken(), 2u);
  EXPECT_TRUE(keys.counted_taken());
  EXPECT_EQ(keys.first_untaken(), 3u);
  // A count beyond what was handed proves no more than was handed.
  keys.page_counted(9);
  EXPECT_EQ(keys.taken(), 2u);
}

TEST(InputQueue, AQuestionSettlesOneEventAndAHandedBackKeyAllBeforeIt) {
  InputQueue keys = typed_ab();
  keys.taken_through(keys.first_untaken());
  EXPECT_EQ(keys.taken(), 1u);
  keys.taken_through(3);
  EXPECT_EQ(keys.first_untaken(), 4u);
  EXPECT_TRUE(keys.counted_taken());
  keys.all_taken();
  EXPECT_EQ(keys.first_untaken(), 0u);
}

// The old document took the shift without the window knowing, the new one the a: its count of
// one must not be read as the shift, nor its own second key as taken.
TEST(InputQueue, ANewDocumentsCountStartsFromWhatWasKnownTaken) {
  InputQueue keys = typed_ab();
  keys.new_document();
  keys.hand(true);  // 5 a key typed into the new document
  keys.page_counted(1);
  EXPECT_EQ(keys.taken(), 1u);
  keys.page_counted(2);
  EXPECT_EQ(keys.taken(), 2u);
  EXPECT_FALSE(keys.counted_taken());
  keys.page_counted(3);
  EXPECT_TRUE(keys.counted_taken());
}

}  // namespace
}  // namespace quor
