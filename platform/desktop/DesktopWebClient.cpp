/*
 * Fetches web addresses with libcurl without holding up the frame loop. Get creates a request for
 * the caller and a job that it shares with a worker thread; requests settled without the network
 * join the same list, already marked as finished. Poll takes finished jobs off the list and
 * Publish moves their outcome into the request, so callers see it change on the polling thread and
 * not on the worker. The finished flag is the hand-over point: the worker writes its results
 * before setting it, and Poll reads them after seeing it.
 */
#include "platform/desktop/DesktopWebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "platform/desktop/DesktopNetwork.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"

namespace rv::platform {
namespace {
bool g_simulated = false;

bool IsHttp(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

// libcurl aborts a transfer when this returns a number other than the bytes it was given. With 10
// bytes of room and a chunk of 16, 10 are appended and 16 returned. The inner std::min keeps the
// subtraction from wrapping below zero.
size_t KeepBody(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<std::string*>(user);
  const size_t n = size * count;
  const size_t room = WebClient::kMaxBodyBytes - std::min(body->size(), WebClient::kMaxBodyBytes);
  body->append(data, std::min(n, room));
  return n;  // the rest is read and dropped, so the transfer still completes
}
}  // namespace

WebClient& WebClient::Get() { return ServiceSlot<WebClient>::Get<&DesktopWebClient::Default>(); }
void WebClient::Install(WebClient* c) { ServiceSlot<WebClient>::Install(c); }

void DesktopWebClient::SetSimulated(bool simulated) { g_simulated = simulated; }
bool DesktopWebClient::simulated() { return g_simulated; }

DesktopWebClient& DesktopWebClient::Default() {
  static DesktopWebClient c;
  return c;
}

DesktopWebClient::DesktopWebClient() {
  // Not thread-safe: done once, on the main thread, before any worker exists.
  static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (!curlReady) log::Error("web: libcurl could not be initialised");
  host_.SetTick([this] { Poll(); });
}

DesktopWebClient::~DesktopWebClient() {
  // Quitting never waits for a slow server: the worker keeps its job alive by itself.
  for (auto& job : jobs_) {
    // Jobs settled without a worker have no thread. The others must be joined or detached, since
    // destroying a joinable std::thread ends the program.
    if (!job->worker.joinable()) continue;
    if (job->finished.load(std::memory_order_acquire))
      job->worker.join();
    else
      job->worker.detach();
  }
}

// Takes its own share of the job and its own copy of the address and uses nothing of the client,
// which may be destroyed while this runs.
void DesktopWebClient::Run(std::shared_ptr<Job> job, std::string url, long timeoutMs) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    job->error = "libcurl could not start a request";
    job->finished.store(true, std::memory_order_release);
    return;
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  // Keeps libcurl from using signals for timeouts, which does not work safely with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // A redirect reaches the caller as an answer with its own 3xx status.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "rimvale/" RIMVALE_VERSION);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, KeepBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &job->body);
  const CURLcode rc = curl_easy_perform(curl);
  // An HTTP error is still a completed transfer: a 404 ends here with status 404 and no error
  // text.
  if (rc == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    job->status = status;
  } else {
    job->error = curl_easy_strerror(rc);
  }
  curl_easy_cleanup(curl);
  // Comes last because Poll may move the job's strings away as soon as it sees the flag.
  job->finished.store(true, std::memory_order_release);
}

std::shared_ptr<const WebRequest> DesktopWebClient::Get(std::string url, double timeoutSeconds) {
  host_.Sync();
  auto request = std::make_shared<WebRequest>();
  request->url_ = url;
  OutsideRecord::Get().Add("web.get " + url);
  auto job = std::make_shared<Job>();
  job->request = request;
  if (DesktopNetwork::forcedOffline()) {
    job->error = "offline";
    job->finished = true;
  } else if (!IsHttp(url)) {
    job->error = "only http and https addresses are fetched";
    job->finished = true;
  } else if (g_simulated) {
    job->status = 200;
    job->simulated = true;
    job->finished = true;
  } else {
    // Zero would not mean "at once" to libcurl, so the least is 1 ms: 2.5 seconds gives 2500, and
    // 0.0004 rounds to 0 and becomes 1.
    const long ms = std::max(1L, static_cast<long>(std::lround(timeoutSeconds * 1000.0)));
    job->worker = std::thread(Run, job, std::move(url), ms);
  }
  jobs_.push_back(std::move(job));
  // Without an engine no root is made, and the result waits for a call to Poll.
  if (Engine::TryGet()) host_.Root();  // its update publishes the result
  return request;
}

// A failed job keeps status 0, which is why the record line spells it out. The error is moved
// first, so the choice of record line has to look at the request's copy. A transfer that broke off
// midway still hands over the bytes it had received.
void DesktopWebClient::Publish(Job& job) {
  WebRequest& r = *job.request;
  r.status_ = job.status;
  r.error_ = std::move(job.error);
  r.body_ = std::move(job.body);
  r.done_ = true;
  OutsideRecord::Get().Add(r.error_.empty() ? fmt::format("web.get.result {} status={}{}", r.url_, r.status_,
                                                          job.simulated ? " simulated" : "")
                                            : fmt::format("web.get.result {} status=0 error=\"{}\"", r.url_, r.error_));
}

void DesktopWebClient::Poll() {
  std::erase_if(jobs_, [this](std::shared_ptr<Job>& job) {
    if (!job->finished.load(std::memory_order_acquire)) return false;
    // The worker has already set its flag, so this waits for no more than the thread's exit.
    if (job->worker.joinable()) job->worker.join();
    Publish(*job);
    return true;
  });
}

}  // namespace rv::platform
