// A local HTTPS server for tests: Debian's `openssl s_server` on 127.0.0.1 with a self-signed
// certificate made when the server is first created. Stop() and Start() take it down and up
// again on the same port, as a lost and regained connection looks to the game.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Runs openssl s_server as a child process that answers HTTPS on the loopback address.
// Construction picks a port, has openssl write the key and certificate, and starts the child;
// destruction stops it. Port and certificate are kept for the object's life, so url() and
// certificate() hold across Stop() and Start(). A pid_ above zero marks a started child.
extern char** environ;

namespace bs::test {

// Waits for the program to end; -1 means it could not be spawned or was ended by a signal.
inline int RunProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A port nobody listens on right now.
inline int FreePort() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0 here, so bind lets the kernel choose one and getsockname reads it back.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(s);
  return ntohs(a.sin_port);
}

inline bool Accepts(int port) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool ok = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  ::close(s);
  return ok;
}

class LocalHttpsServer {
 public:
  // `folder` holds the key and certificate (a test's temporary folder).
  explicit LocalHttpsServer(const std::string& folder)
      : cert_(folder + "/server.crt"), key_(folder + "/server.key"), port_(FreePort()) {
    // -nodes leaves the key without a passphrase, so s_server can start unattended. The
    // subjectAltName carries the IP because url() names the host by address.
    int rc = RunProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt",
                         "ec_paramgen_curve:prime256v1", "-nodes", "-keyout", key_, "-out", cert_,
                         "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                         "subjectAltName=IP:127.0.0.1", "-batch"});
    if (rc != 0) throw std::runtime_error("openssl could not make a certificate");
    Start();
  }
  ~LocalHttpsServer() { Stop(); }
  // A copy would hold the same pid_, and both destructors would stop one child.
  LocalHttpsServer(const LocalHttpsServer&) = delete;

  void Start() {
    if (pid_ > 0) return;
    std::vector<std::string> args = {
        "openssl", "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + std::to_string(port_),
        "-cert",   cert_,      "-key",   key_};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawnp(&pid_, "openssl", &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) throw std::runtime_error("openssl s_server did not start");
    // The child needs time to load its certificate and listen, so this polls up to 500 times, 10
    // ms apart: about 5 seconds of sleeping at most.
    for (int i = 0; i < 500 && !Accepts(port_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!Accepts(port_)) throw std::runtime_error("openssl s_server is not listening");
  }

  void Stop() {
    // Needed beyond skipping a repeated Stop(): kill with pid -1 would signal every process the
    // user may signal.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    // Reaps the child, retrying when a signal interrupts the wait, so it has exited before a later
    // Start() reuses the port.
    while (waitpid(pid_, &status, 0) < 0) {
    }
    pid_ = -1;
  }

  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
  const std::string& certificate() const { return cert_; }
  int port() const { return port_; }

 private:
  std::string cert_, key_;
  int port_;
  pid_t pid_ = -1;
};

}  // namespace bs::test
