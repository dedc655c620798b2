/*
 * Checks the path helpers on text alone; the paths named here need not exist.
 */
#include "host/fs/path_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quor {
namespace {

TEST(PathText, PercentDecodingKeepsStrayPercentsAndRefusesBadUtf8) {
  EXPECT_EQ(percent_decode_utf8("/a%20b/%C3%A9t%C3%A9.csv"), "/a b/été.csv");
  EXPECT_EQ(percent_decode_utf8("100%"), "100%");
  // "zz" is not hexadecimal and "%4" is a digit short, so both stay as written.
  EXPECT_EQ(percent_decode_utf8("%zz%4"), "%zz%4");
  EXPECT_EQ(percent_decode_utf8("%FF"), std::nullopt);
  EXPECT_EQ(percent_decode_utf8("%C0%AF"), std::nullopt);     // an overlong "/"
  EXPECT_EQ(percent_decode_utf8("%ED%A0%80"), std::nullopt);  // a surrogate
}

TEST(PathText, FileUrlsAndPlainPaths) {
  EXPECT_EQ(path_from_text("/home/u/x.csv"), "/home/u/x.csv");
  EXPECT_EQ(path_from_text("file:///home/u/my%20x.csv"), "/home/u/my x.csv");
  // "localhost" counts as no host at all, while "other" below throws.
  EXPECT_EQ(path_from_text("file://localhost/home/u/x.csv"), "/home/u/x.csv");
  EXPECT_THROW(path_from_text("file://other/x.csv"), std::invalid_argument);
  EXPECT_THROW(path_from_text("file:///%FF"), std::invalid_argument);
}

TEST(PathText, ParentComponents) {
  EXPECT_TRUE(has_parent_component("/a/../b"));
  EXPECT_TRUE(has_parent_component("/a/.."));
  EXPECT_TRUE(has_parent_component(".."));
  // "..b" and "c.." contain two dots but are ordinary names: a component is compared whole, not
  // searched for "..".
  EXPECT_FALSE(has_parent_component("/a/..b/c.."));
  EXPECT_FALSE(has_parent_component("/a/./b"));
}

}  // namespace
}  // namespace quor
