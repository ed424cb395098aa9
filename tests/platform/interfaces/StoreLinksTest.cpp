/*
 * Checks how store identifiers and addresses are screened before a link is built or opened. A
 * bundle identifier must pass a strict form, and a market link is turned into a web page address
 * from its id alone. The address opener applies the same conversion and otherwise lets only
 * well-formed web addresses through. The web base is a static setting shared by these tests, so
 * the one that changes it restores the default.
 */
#include <gtest/gtest.h>

#include "platform/desktop/DesktopAddressOpener.h"
#include "platform/interfaces/PercentEncoding.h"
#include "platform/interfaces/StoreLinks.h"

namespace {
using rv::platform::DesktopAddressOpener;
using rv::platform::PercentEncoding;
using rv::platform::StoreLinks;

TEST(StoreLinks, BundleIdentifiersOfTheUsualFormOnly) {
  struct Case {
    const char* id;
    bool valid;
  };
  // Letters, digits, underscores and single inner dots pass. An empty part is refused, whether
  // from a leading, trailing or doubled dot, and so are separators, spaces, escapes and letters
  // outside ASCII.
  const Case cases[] = {
      {"com.tuvo.skyhopper", true},   {"Game_2.Beta", true},        {"a", true},
      {"", false},                    {".com.x", false},            {"com.x.", false},
      {"com..x", false},              {"com.x&y=1", false},         {"com x", false},
      {"com/x", false},               {"com.x;rm -rf", false},      {"com.x%20", false},
      {"com.x\n", false},             {"jeu.été", false},           {"-rf", false},
  };
  for (const Case& c : cases) EXPECT_EQ(StoreLinks::IsValidBundleId(c.id), c.valid) << c.id;
  // The limit is inclusive: the longest permitted length passes and one character more fails.
  EXPECT_TRUE(StoreLinks::IsValidBundleId(std::string(StoreLinks::kMaxBundleIdLength, 'a')));
  EXPECT_FALSE(StoreLinks::IsValidBundleId(std::string(StoreLinks::kMaxBundleIdLength + 1, 'a')));
}

TEST(StoreLinks, QueryValuesArePercentEncodedAndDecodeBack) {
  // Encoding works on UTF-8 bytes, so é becomes the two escapes %C3%A9, while ~ - . _ stay as they
  // are.
  EXPECT_EQ(PercentEncoding::Encode("a b&c=d/é~-._"), "a%20b%26c%3Dd%2F%C3%A9~-._");
  // Lower-case hex digits are accepted too: %3d gives the equals sign.
  EXPECT_EQ(PercentEncoding::Decode("a%20b%26c%3dd"), "a b&c=d");
  // A percent sign must be followed by two hex digits; otherwise there is no result at all, not a
  // partly decoded one.
  EXPECT_FALSE(PercentEncoding::Decode("100%"));
  EXPECT_FALSE(PercentEncoding::Decode("%4"));
  EXPECT_FALSE(PercentEncoding::Decode("%zz"));
}

TEST(StoreLinks, StorePagesAndDeepLinks) {
  // The base ends in a slash, yet the page address below has only one before "store".
  StoreLinks::SetWebBase("http://127.0.0.1:8080/");
  EXPECT_EQ(StoreLinks::DetailsPage("com.tuvo.lavaleap"), "http://127.0.0.1:8080/store/apps/details?id=com.tuvo.lavaleap");
  EXPECT_FALSE(StoreLinks::DetailsPage("com.tuvo&evil=1"));
  EXPECT_EQ(StoreLinks::MarketLink("com.tuvo.lavaleap"), "market://details?id=com.tuvo.lavaleap");
  EXPECT_EQ(StoreLinks::MarketToWeb("market://details?id=com.tuvo.lavaleap"),
            "http://127.0.0.1:8080/store/apps/details?id=com.tuvo.lavaleap");
  // The scheme matches in any case, and of the rest only the id survives: the language parameter
  // and the fragment are dropped.
  EXPECT_EQ(StoreLinks::MarketToWeb("MARKET://details?hl=en&id=com.a.b#top"),
            "http://127.0.0.1:8080/store/apps/details?id=com.a.b");
  // The escapes stand for & and =, which an identifier may not contain, so encoding them does not
  // get an extra parameter through.
  EXPECT_FALSE(StoreLinks::MarketToWeb("market://details?id=com.a%26x%3D1"));
  EXPECT_FALSE(StoreLinks::MarketToWeb("market://details?hl=en"));
  EXPECT_FALSE(StoreLinks::MarketToWeb("market://search?q=x"));
  StoreLinks::SetWebBase(StoreLinks::kDefaultWebBase);
}

TEST(AddressOpener, OnlyWebAddressesAreOpenedAndStoreLinksGoToTheWebPage) {
  struct Case {
    const char* address;
    const char* opened;  // nullptr: refused
  };
  // The table below keeps a pointer into this string, so it must be declared first and stay
  // unchanged.
  const std::string store = std::string(StoreLinks::kDefaultWebBase) + "/store/apps/details?id=com.tuvo.x";
  // Accepted web addresses come back as written, even with an upper-case scheme. The refused ones
  // include other schemes, a leading option, a space or line break, and a missing host.
  const Case cases[] = {
      {"https://friends.rimvale.example/rimvalegame", "https://friends.rimvale.example/rimvalegame"},
      {"HTTP://a.example", "HTTP://a.example"},
      {"market://details?id=com.tuvo.x", store.c_str()},
      {"market://details?id=com.tuvo.x;reboot", nullptr},
      {"javascript:alert(1)", nullptr},
      {"file:///etc/passwd", nullptr},
      {"ftp://a.example/x", nullptr},
      {"-a https://a.example", nullptr},
      {"https://a.example/x y", nullptr},
      {"https://a.example/\n", nullptr},
      {"https:///path", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    std::string why;
    auto resolved = DesktopAddressOpener::Resolve(c.address, &why);
    // A refusal must also give its reason, so an empty explanation fails the test.
    if (c.opened) {
      EXPECT_EQ(resolved, c.opened) << c.address;
    } else {
      EXPECT_FALSE(resolved) << c.address;
      EXPECT_FALSE(why.empty()) << c.address;
    }
  }
}

}  // namespace
