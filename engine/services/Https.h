// HTTPS fetches with an error result. A fetch runs off the main thread and never blocks the
// frame; its result becomes visible on the main thread, in the client's Poll.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace bs {

struct HttpsResult {
  bool ok = false;    // a 2xx answer over a verified TLS connection
  long status = 0;    // the HTTP status, 0 when none arrived
  std::string error;  // why it failed: name lookup, connection, certificate, timeout, status
  std::string body;
};

class HttpsRequest {
 public:
  const std::string& url() const { return url_; }
  // Main thread: true once the result has been delivered by Poll.
  bool done() const { return done_; }
  const HttpsResult& result() const { return result_; }

  explicit HttpsRequest(std::string url) : url_(std::move(url)) {}
  // For backends: hands the result over (main thread) and runs the completion callback.
  void Deliver(HttpsResult r);
  std::function<void(const HttpsResult&)> onDone;

 private:
  std::string url_;
  bool done_ = false;
  HttpsResult result_;
};

class HttpsClient {
 public:
  virtual ~HttpsClient() = default;
  // Starts a GET; only https:// addresses are fetched (anything else fails at once, on the next
  // Poll). `timeoutSeconds` bounds the whole fetch.
  virtual std::shared_ptr<HttpsRequest> Get(const std::string& url, double timeoutSeconds) = 0;
  // Delivers finished fetches (main thread, once a frame).
  virtual void Poll() = 0;
};

}  // namespace bs
