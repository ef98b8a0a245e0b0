/*
 * Runs the curl HTTPS client against servers on the loopback address and checks how each fetch
 * ends. Get hands back a shared request at once, and the test then calls Poll until that request
 * is done, as results are delivered from there. The fixture's server has its own certificate,
 * which a client accepts only when given it. The timeout tests use a bare listening socket
 * instead, so that a connection opens but no answer comes.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <thread>

#include "engine/services/RealServices.h"
#include "tests/support/LocalHttpsServer.h"
#include "tests/support/StoreSupport.h"

namespace bs {
namespace {

// Polls as the frame loop would until the fetch is done (bounded; no time is asserted).
void WaitDone(HttpsClient& client, const std::shared_ptr<HttpsRequest>& r) {
  // At most 2000 rounds of 5 ms, so about ten seconds of sleeping before the test fails.
  for (int i = 0; i < 2000 && !r->done(); ++i) {
    client.Poll();
    if (!r->done()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(r->done()) << r->url();
}

class HttpsFetch : public ::testing::Test {
 protected:
  // The folder is declared before the server because the server is built from its path; it also
  // outlives the server on destruction.
  test::TempDataDir dir;
  test::LocalHttpsServer server{dir.path()};
};

TEST_F(HttpsFetch, ATrustedServerAnswersAndTheResultArrivesOnPoll) {
  auto client = MakeCurlHttpsClient({server.certificate()});
  int calls = 0;
  auto r = client->Get(server.url(), 5);
  // The handler may be set after Get because it runs from a later Poll.
  r->onDone = [&](const HttpsResult& res) {
    ++calls;
    EXPECT_TRUE(res.ok);
  };
  WaitDone(*client, r);
  EXPECT_TRUE(r->result().ok) << r->result().error;
  EXPECT_EQ(r->result().status, 200);
  EXPECT_EQ(calls, 1);
}

TEST_F(HttpsFetch, AnUntrustedCertificateIsAnError) {
  auto client = MakeCurlHttpsClient();  // the system's authorities do not know our server
  auto r = client->Get(server.url(), 5);
  WaitDone(*client, r);
  EXPECT_FALSE(r->result().ok);
  EXPECT_FALSE(r->result().error.empty());
}

TEST_F(HttpsFetch, AServerGoneAndBackFailsThenSucceeds) {
  auto client = MakeCurlHttpsClient({server.certificate()});
  server.Stop();
  auto down = client->Get(server.url(), 5);
  WaitDone(*client, down);
  EXPECT_FALSE(down->result().ok);
  server.Start();
  // The same client is used again, so an earlier failed connection must not spoil later fetches.
  auto up = client->Get(server.url(), 5);
  WaitDone(*client, up);
  EXPECT_TRUE(up->result().ok) << up->result().error;
}

TEST_F(HttpsFetch, OnlyHttpsIsFetched) {
  auto client = MakeCurlHttpsClient({server.certificate()});
  // Refused addresses also have to finish as errors; a request left pending would fail in
  // WaitDone.
  for (std::string url : {"http://127.0.0.1:" + std::to_string(server.port()) + "/",
                          std::string("file:///etc/hostname"), std::string("")}) {
    auto r = client->Get(url, 5);
    WaitDone(*client, r);
    EXPECT_FALSE(r->result().ok) << url;
  }
}

// A server that takes the connection and never answers: the fetch does not hold up the
// caller, and its timeout turns it into an error.
TEST(HttpsFetchTimeout, ASilentServerNeverBlocksAndTimesOut) {
  // No port is set, so bind picks a free one and getsockname reads it back. The kernel completes
  // connections for a listening socket without accept, so the client connects and then waits in
  // the TLS handshake.
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(s, 4), 0);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  std::string url = "https://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/";

  auto client = MakeCurlHttpsClient();
  auto r = client->Get(url, 0.3);
  // One Poll must return with the request still open, well inside the 0.3 second timeout.
  client->Poll();
  EXPECT_FALSE(r->done());
  WaitDone(*client, r);
  EXPECT_FALSE(r->result().ok);
  EXPECT_NE(r->result().error.find("timed out"), std::string::npos) << r->result().error;
  ::close(s);
}

TEST(HttpsFetchTimeout, AClientDestroyedWithFetchesOpenStopsCleanly) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(s, 4), 0);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  // Declared outside the block so that the request outlives its client.
  std::shared_ptr<HttpsRequest> r;
  {
    auto client = MakeCurlHttpsClient();
    r = client->Get("https://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/", 30);
  }
  // Destroying the client does not mark the request done, and the request can still be read.
  EXPECT_FALSE(r->done());
  ::close(s);
}

}  // namespace
}  // namespace bs
