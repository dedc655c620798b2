/*
 * Runs one table of addresses through navigation_for with a fixed app origin and compares the
 * decision for each.
 */
#include "host/pages/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quor {
namespace {

TEST(Navigation, KeepsOwnContentAndSendsWebLinksOut) {
  const std::vector<std::pair<std::string, Navigation>> cases = {
      {"app://localhost/transactions", Navigation::load},
      {"blob:app://localhost/6f1c2a0e-8d", Navigation::load},
      {"webkit-pdfjs-viewer://pdfjs/web/viewer.html", Navigation::load},
      {"app://localhost.example/", Navigation::ignore},
      {"blob:https://example.com/6f1c", Navigation::ignore},
      {"file:///home/user/.local/share/com.quor.desktop/ploverbook.db", Navigation::ignore},
      {"data:text/html,<p>x</p>", Navigation::ignore},
      {"https://www.sars.gov.za/", Navigation::system_browser},
      {"mailto:help@example.com", Navigation::system_browser},
  };
  for (const auto& [uri, expected] : cases)
    EXPECT_EQ(navigation_for(uri, "app://localhost"), expected) << uri;
}

}  // namespace
}  // namespace quor
