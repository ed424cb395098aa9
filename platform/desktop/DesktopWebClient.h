#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/interfaces/WebClient.h"
#include "platform/overlays/OverlayHost.h"

namespace rv::platform {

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
