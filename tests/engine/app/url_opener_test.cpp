// Only https addresses with a host leave the game; headless they are only logged.
#include <gtest/gtest.h>

#include "engine/app/url_opener.h"
#include "engine/base/log.h"

namespace ink {
namespace {

// Each address goes through both IsAllowed and Open, so the bare check and the call that acts on
// it cannot drift apart.
TEST(UrlOpener, OpensOnlyHttpsAddressesWithAHost) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case c : {Case{"https://play.google.com/store/apps/details?id=com.inkfront.game", true},
                       Case{"HTTPS://Example.com", true},
                       Case{"https://example.com/a#b", true},
                       Case{"http://example.com", false},
                       Case{"ftp://example.com", false},
                       Case{"file:///etc/passwd", false},
                       Case{"javascript:alert(1)", false},
                       Case{"https://", false},
                       Case{"https:///path", false},
                       Case{"https://user@evil.example", false},
                       Case{"https://example.com/a b", false},
                       Case{"https://example.com/\n", false},
                       Case{" https://example.com", false},
                       Case{"", false}}) {
    EXPECT_EQ(UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
    // Without clearing per row, a refusal logged for one address would still be found when the
    // next allowed one is checked.
    Log::Clear();
    EXPECT_EQ(UrlOpener::Open(c.url), c.allowed) << c.url;
    EXPECT_EQ(Log::Contains("refused to open", LogLevel::Warning), !c.allowed) << c.url;
  }
}

TEST(UrlOpener, LogModeLogsTheAddressInsteadOfOpeningIt) {
  // A fatal check, because in another mode the Open call below could really start a browser.
  ASSERT_EQ(UrlOpener::GetMode(), UrlOpener::Mode::Log) << "tests and headless runs never start a browser";
  Log::Clear();
  EXPECT_TRUE(UrlOpener::Open("https://example.com/page"));
  EXPECT_TRUE(Log::Contains("would open URL: https://example.com/page", LogLevel::Info));
}

}  // namespace
}  // namespace ink
