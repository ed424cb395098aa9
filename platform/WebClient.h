#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/OverlayHost.h"

namespace rv::platform {

/// One web request as the game sees it. Its result appears on the main thread, at the start
/// of a frame's update phase, all at once: until then isDone() is false and the rest is unset.
class WebRequest {
 public:
  const std::string& url() const { return url_; }
  bool isDone() const { return done_; }
  /// The HTTP status; 0 when no answer came (no connection, timeout, refused address).
  long responseCode() const { return status_; }
  /// Why no answer came; empty when one did.
  const std::string& error() const { return error_; }
  /// The answer's body, at most WebClient::kMaxBodyBytes.
  const std::string& body() const { return body_; }

 private:
  friend class DesktopWebClient;
  std::string url_;
  bool done_ = false;
  long status_ = 0;
  std::string error_;
  std::string body_;
};

/// Web GET requests. Main thread only.
class WebClient {
 public:
  static constexpr size_t kMaxBodyBytes = 1 << 20;
  virtual ~WebClient() = default;
  /// Starts a GET of `url` that gives up after `timeoutSeconds`. Never blocks. The handle is
  /// shared with the client until the result is published.
  virtual std::shared_ptr<const WebRequest> Get(std::string url, double timeoutSeconds) = 0;

  /// The client the game uses (the desktop one unless a test installs another). Not owned
  /// by the caller.
  static WebClient& Get();
  /// Installs `c` (not owned); nullptr restores the desktop one.
  static void Install(WebClient* c);
};

/// Desktop client: libcurl, one worker thread per request (http and https only, no
/// redirects followed, no signals), results published on the main thread from the update
/// phase of a later frame (or by Poll). While the run is forced offline nothing is sent and
/// the request ends without an answer. Calls and results are written to the record of
/// outside calls ("web.get ..."). The destructor does not wait: a worker still running
/// finishes on its own and its result is dropped.
class DesktopWebClient final : public WebClient {
 public:
  DesktopWebClient();
  ~DesktopWebClient() override;
  /// The built-in client that WebClient::Get returns when nothing is installed.
  static DesktopWebClient& Default();

  std::shared_ptr<const WebRequest> Get(std::string url, double timeoutSeconds) override;
  /// Publishes every finished request now (the frame loop does it by itself).
  void Poll();
  /// Requests started and not yet published.
  size_t inFlight() const { return jobs_.size(); }
  /// Headless runs: nothing is ever sent. Each http(s) request is answered by a simulated web
  /// in which every address exists (status 200, empty body), published like a real answer
  /// and recorded with " simulated"; forced offline still means no answer.
  static void SetSimulated(bool simulated);
  static bool simulated();

 private:
  struct Job {
    std::shared_ptr<WebRequest> request;
    std::thread worker;
    std::atomic<bool> finished{false};
    // Written by the worker before `finished`, read by the main thread after it.
    long status = 0;
    std::string error;
    std::string body;
    bool simulated = false;  // answered by the simulated web, nothing sent
  };
  static void Run(std::shared_ptr<Job> job, std::string url, long timeoutMs);
  void Publish(Job& job);

  OverlayHost host_{"(platform) web", -1};
  std::vector<std::shared_ptr<Job>> jobs_;  // shared with their workers
};

}  // namespace rv::platform
