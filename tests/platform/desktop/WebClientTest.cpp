/*
 * Sends requests from the desktop web client to a local server and checks how they end. A request
 * is answered in the background, but its result becomes visible only when an engine frame runs, so
 * the tests have to keep frames going until it is done. A status such as 404 is a proper answer
 * without an error. Silence, a forced offline state and an address that is not a web one end with
 * status 0.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/desktop/DesktopNetwork.h"
#include "platform/desktop/DesktopWebClient.h"
#include "tests/platform/LocalHttpServer.h"
#include "tests/platform/PlatformTestSupport.h"

namespace {
using rv::platform::DesktopWebClient;
using rv::platform::WebRequest;

// Frames (with a little real time between them) until the request is published; at most
// about 5 s.
bool RunUntilDone(rvtest::GameScreen& s, const WebRequest& r) {
  // 500 rounds of 10 ms give the 5 s limit. The sleep comes before the frame, so an answer that
  // arrives meanwhile is published in the same round.
  for (int i = 0; i < 500 && !r.isDone(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    s.Frame();
  }
  return r.isDone();
}

TEST(WebClient, StatusCodesArriveOnTheMainThreadAtAFrame) {
  rvtest::LocalHttpServer server([](const std::string& path) { return path == "/missing" ? 404 : 200; });
  ASSERT_TRUE(server.ok());
  rvtest::GameScreen s;
  DesktopWebClient client;
  auto found = client.Get(server.base() + "/store?id=a", 3.0);
  auto missing = client.Get(server.base() + "/missing", 3.0);
  // Even a quick answer waits for a frame.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // No frame has run since the request was made, so it must still be open however fast the server
  // was.
  EXPECT_FALSE(found->isDone());
  ASSERT_TRUE(RunUntilDone(s, *found));
  ASSERT_TRUE(RunUntilDone(s, *missing));
  EXPECT_EQ(found->responseCode(), 200);
  EXPECT_EQ(found->body(), "status 200");
  EXPECT_EQ(missing->responseCode(), 404);
  EXPECT_TRUE(missing->error().empty());
  EXPECT_EQ(client.inFlight(), 0u);
  EXPECT_EQ(rvtest::GameScreen::CountCalls("web.get.result " + server.base() + "/missing status=404"), 1);
}

TEST(WebClient, NoAnswerEndsWithoutAStatus) {
  rvtest::LocalHttpServer server([](const std::string&) { return -1; });  // accepts, never answers
  ASSERT_TRUE(server.ok());
  rvtest::GameScreen s;
  DesktopWebClient client;
  const auto started = std::chrono::steady_clock::now();
  auto silent = client.Get(server.base() + "/slow", 0.3);
  ASSERT_TRUE(RunUntilDone(s, *silent));
  // The request gives up after 0.3 s; the wide limit leaves room for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
  EXPECT_EQ(silent->responseCode(), 0);
  EXPECT_FALSE(silent->error().empty());

  // The switch is static and outlives this client, so it is turned off again as soon as the frame
  // has published the result.
  rv::platform::DesktopNetwork::SetForcedOffline(true);
  auto offline = client.Get(server.base() + "/x", 3.0);
  s.Frame();
  rv::platform::DesktopNetwork::SetForcedOffline(false);
  ASSERT_TRUE(offline->isDone());
  EXPECT_EQ(offline->responseCode(), 0);
  EXPECT_EQ(offline->error(), "offline");

  {
    // Quitting does not wait for an answer that is not coming.
    std::optional<DesktopWebClient> leaving;
    // The optional lets the test choose when the client is destroyed. The request could wait 5 s,
    // so finishing within 1 s shows that the destructor does not sit out the timeout.
    leaving.emplace();
    leaving->Get(server.base() + "/never", 5.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto quitStarted = std::chrono::steady_clock::now();
    leaving.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - quitStarted, std::chrono::seconds(1));
  }

  auto notWeb = client.Get("file:///etc/passwd", 3.0);
  s.Frame();
  ASSERT_TRUE(notWeb->isDone());
  EXPECT_EQ(notWeb->responseCode(), 0);
  // The server may note a request a little late, so up to 2 s are allowed. The two are /slow and
  // /never; the offline and file requests were not sent.
  for (int i = 0; i < 200 && server.requests().size() < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(server.requests().size(), 2u) << "only the two silent requests reached the server";
}

}  // namespace
