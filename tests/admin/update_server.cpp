/*
 * Runs a loopback HTTP server on its own thread for the upgrade tests. The constructor binds an
 * ephemeral port and starts serve(), which polls the listener every 20 ms and handles one client
 * at a time. handle() reads up to the end of the headers, takes the path from the request line,
 * records it and replies with the stored Answer or a 404. answers_ and requested_ are shared with
 * the test thread under mutex_, and every wait loop checks the atomic stop_ so the destructor's
 * join returns.
 */
#include "update_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace uptest {

UpdateServer::UpdateServer() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back into port_ before the
  // thread starts.
  addr.sin_port = 0;
  bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  listen(listener_, 8);
  socklen_t len = sizeof addr;
  getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { serve(); });
}

UpdateServer::~UpdateServer() {
  // Setting stop_ first ends the accept loop, any read, send or stall loop within one poll or
  // sleep step, so join returns even with an unreleased stalled answer.
  stop_ = true;
  thread_.join();
  close(listener_);
}

void UpdateServer::answer(const std::string& path, Answer a) {
  std::lock_guard lock(mutex_);
  answers_[path] = std::move(a);
}

std::vector<std::string> UpdateServer::requested() {
  std::lock_guard lock(mutex_);
  return requested_;
}

void UpdateServer::serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    // The 20 ms timeout makes the loop recheck stop_ even when no client connects.
    if (poll(&p, 1, 20) <= 0) continue;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    handle(client);
    close(client);
  }
}

void UpdateServer::handle(int client) {
  std::string request;
  char buf[2048];
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Reads until the blank line that ends the headers, for at most 5 s. Any request body is
  // ignored.
  while (request.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline && !stop_) {
    pollfd p{client, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = recv(client, buf, sizeof buf, 0);
    if (n <= 0) return;
    request.append(buf, static_cast<std::size_t>(n));
  }
  // Takes the text between the first two spaces: "GET /test/qzr HTTP/1.1" gives "/test/qzr".
  const std::size_t from = request.find(' ') + 1;
  const std::string path = request.substr(from, request.find(' ', from) - from);
  Answer a;
  {
    std::lock_guard lock(mutex_);
    requested_.push_back(path);
    auto it = answers_.find(path);
    // The answer is copied under the lock so sending runs without holding mutex_.
    a = it != answers_.end() ? it->second : Answer{404, "not found"};
  }
  // Every status other than 200 is labelled Not Found.
  std::string head = "HTTP/1.1 " + std::to_string(a.status) + (a.status == 200 ? " OK" : " Not Found") + "\r\n";
  // contentLength -2 sends the body's size and -1 sends no Content-Length header. Any other value
  // is sent as given, so a short body can claim more bytes than it has.
  const long long length = a.contentLength == -2 ? static_cast<long long>(a.body.size()) : a.contentLength;
  if (length >= 0) head += "Content-Length: " + std::to_string(length) + "\r\n";
  if (!a.lastModified.empty()) head += "Last-modified: " + a.lastModified + "\r\n";
  head += "Connection: close\r\n\r\n";
  auto sendAll = [&](const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size() && !stop_) {
      // MSG_NOSIGNAL keeps a client that has already closed from raising SIGPIPE in the test
      // process.
      const ssize_t n = send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  };
  if (a.stallAfter < 0) {
    sendAll(head + a.body);
    return;
  }
  // Sends the head and the first stallAfter body bytes, then waits for release() or stop_.
  // released_ is never reset, so after one release every later stalled answer is sent straight
  // through.
  if (!sendAll(head + a.body.substr(0, a.stallAfter))) return;
  while (!released_ && !stop_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  sendAll(a.body.substr(a.stallAfter));
}

}  // namespace uptest
