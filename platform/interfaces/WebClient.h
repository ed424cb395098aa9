#pragma once
#include <cstdint>
#include <memory>
#include <string>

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

}  // namespace rv::platform
