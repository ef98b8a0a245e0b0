// HTTPS fetches on libcurl. One worker thread drives every open fetch with a curl multi handle,
// so a slow or dead server never holds up a frame; finished fetches wait in a queue that Poll
// empties on the main thread. Certificates and host names are always verified.
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/services/RealServices.h"

namespace bs {

namespace {

constexpr size_t kMaxBody = 1 << 20;  // a connectivity check needs a few bytes, not a download

// curl keeps raw pointers to the job and its errorBuffer while the fetch is open. A Job therefore
// lives behind a unique_ptr and keeps its address when ownership moves from incoming_ to running_.
struct Job {
  std::shared_ptr<HttpsRequest> request;
  std::string url;
  long timeoutMs;
  std::string body;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  CURL* easy = nullptr;
};

// curl hands over the body in pieces, so the limit is tested against the sum so far: exactly
// 1048576 bytes pass, and one byte more is refused before it is stored.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* job = static_cast<Job*>(user);
  size_t n = size * count;
  if (job->body.size() + n > kMaxBody) return 0;  // curl ends the fetch with a write error
  job->body.append(data, n);
  return n;
}

// Get and Poll serve the caller, Run is the worker; they meet in incoming_, finished_ and
// stopping_, which mutex_ guards. A fetch moves from incoming_ to running_ to finished_, and Poll
// delivers the result.
class CurlHttpsClient : public HttpsClient {
 public:
  explicit CurlHttpsClient(HttpsOptions options) : options_(std::move(options)) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
  }

  // The worker must be joined before running_ is touched, since it uses that map without a lock.
  // Each easy handle then leaves the multi handle before it is freed, and the multi handle goes
  // last.
  ~CurlHttpsClient() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    if (multi_) curl_multi_wakeup(multi_);
    if (worker_.joinable()) worker_.join();
    for (auto& [easy, job] : running_) {
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
    }
    for (auto& job : incoming_)
      if (job->easy) curl_easy_cleanup(job->easy);
    if (multi_) curl_multi_cleanup(multi_);
  }

  std::shared_ptr<HttpsRequest> Get(const std::string& url, double timeoutSeconds) override {
    auto request = std::make_shared<HttpsRequest>(url);
    auto job = std::make_unique<Job>();
    job->request = request;
    job->url = url;
    // The floor is 100 ms: 0 or a negative value gives 100, and 2.5 gives 2500. curl reads a
    // timeout of 0 as no limit, so a zero must not get through.
    job->timeoutMs = static_cast<long>(std::max(0.1, timeoutSeconds) * 1000.0);
    if (url.rfind("https://", 0) != 0 || !multi_) {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_.push_back({request, HttpsResult{false, 0, "only https addresses are fetched", ""}});
      return request;
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      incoming_.push_back(std::move(job));
      if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    }
    // curl remembers a wakeup that comes before the poll, so a job queued while the worker is busy
    // does not wait out the 200 ms.
    curl_multi_wakeup(multi_);
    return request;
  }

  void Poll() override {
    std::vector<std::pair<std::shared_ptr<HttpsRequest>, HttpsResult>> done;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Deliver runs after the lock is released: mutex_ is not recursive, so a Get made from
      // inside Deliver would otherwise deadlock.
      done.swap(finished_);
    }
    for (auto& [request, result] : done) request->Deliver(std::move(result));
  }

 private:
  CURL* MakeEasy(Job& job) {
    CURL* e = curl_easy_init();
    if (!e) return nullptr;
    curl_easy_setopt(e, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, options_.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, job.timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, job.timeoutMs);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "BuildSite/1");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
    return e;
  }

  void Finish(Job& job, CURLcode code) {
    HttpsResult r;
    long status = 0;
    curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
    r.status = status;
    r.ok = code == CURLE_OK && status >= 200 && status < 300;
    // FAILONERROR turns a status of 400 or more into a curl error with its own text. The last line
    // covers what curl counts as success but lies outside 200 to 299: a 301 with redirects
    // switched off gives "HTTP status 301".
    if (!r.ok) {
      r.error = job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(code);
      if (code == CURLE_OK) r.error = "HTTP status " + std::to_string(status);
    }
    r.body = std::move(job.body);
    std::lock_guard<std::mutex> lock(mutex_);
    finished_.push_back({job.request, std::move(r)});
  }

  void Run() {
    for (;;) {
      std::vector<std::unique_ptr<Job>> fresh;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        fresh.swap(incoming_);
      }
      for (auto& job : fresh) {
        job->easy = MakeEasy(*job);
        if (!job->easy) {
          std::lock_guard<std::mutex> lock(mutex_);
          finished_.push_back({job->request, HttpsResult{false, 0, "could not start a fetch", ""}});
          continue;
        }
        curl_multi_add_handle(multi_, job->easy);
        CURL* easy = job->easy;
        running_[easy] = std::move(job);
      }
      int still = 0;
      curl_multi_perform(multi_, &still);
      int queued = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Both values are copied out first, because msg is no longer valid once the handle is
        // removed from the multi handle.
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        auto it = running_.find(easy);
        if (it != running_.end()) {
          Finish(*it->second, code);
          running_.erase(it);
        }
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
      }
      // Sleeps until a socket moves, a new fetch arrives (wakeup) or 200 ms pass.
      curl_multi_poll(multi_, nullptr, 0, 200, nullptr);
    }
  }

  HttpsOptions options_;
  CURLM* multi_ = nullptr;
  std::thread worker_;
  std::mutex mutex_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<Job>> incoming_;
  std::vector<std::pair<std::shared_ptr<HttpsRequest>, HttpsResult>> finished_;
  std::unordered_map<CURL*, std::unique_ptr<Job>> running_;  // worker thread only
};

}  // namespace

std::unique_ptr<HttpsClient> MakeCurlHttpsClient(HttpsOptions options) {
  return std::make_unique<CurlHttpsClient>(std::move(options));
}

}  // namespace bs
