/*
 * Fetches one file over plain HTTP/1.1 without blocking the caller. SocketClient checks the server
 * text with ParseServer and requires a path starting with '/', then creates a SocketTransfer. The
 * transfer resolves the host, begins a non-blocking connect to the first address found and sends
 * one GET with Connection: close. Each poll() moves it on: it finishes the connect, sends what the
 * socket accepts, reads what is waiting, parses the head at its blank line and buffers the body
 * for take(). The state goes from Waiting to Receiving at the head, then to Ended or Failed.
 */
#include "admin/http_get.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

#include "data/value.h"

namespace admin {

namespace {

// A head that has not ended within this many bytes fails the transfer.
constexpr std::size_t kMaxHead = 64 * 1024;

class SocketTransfer : public HttpTransfer {
 public:
  SocketTransfer(const std::string& host, const std::string& port, const std::string& path) {
    // The port is left out of the Host header when it is 80: server "h:8080" sends "Host: h:8080",
    // and "h" sends "Host: h".
    request_ = "GET " + path + " HTTP/1.1\r\nHost: " + host + (port == "80" ? "" : ":" + port) +
               "\r\nConnection: close\r\nAccept: */*\r\n\r\n";
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Name resolution happens here in the constructor; if it fails, every poll reports Failed.
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) {
      fail();
      return;
    }
    // Only the first address returned is tried.
    fd_ = socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
    // EINPROGRESS is the normal answer of a non-blocking connect, and pump completes the connect
    // later.
    if (fd_ >= 0 && connect(fd_, found->ai_addr, found->ai_addrlen) != 0 && errno != EINPROGRESS) close();
    freeaddrinfo(found);
    if (fd_ < 0) fail();
  }
  ~SocketTransfer() override { close(); }

  State poll() override {
    // Ended and Failed transfers are not pumped again, so those states are final.
    if (state_ == State::Waiting || state_ == State::Receiving) pump();
    return state_;
  }
  int status() const override { return status_; }
  std::string header(std::string_view name) const override {
    auto it = headers_.find(value::LCase(name));
    return it == headers_.end() ? std::string() : it->second;
  }
  // Buffered body bytes can still be taken after the transfer has Ended.
  std::string take(std::size_t max) override {
    std::string out = body_.substr(0, max);
    body_.erase(0, out.size());
    return out;
  }

 private:
  void fail() {
    close();
    state_ = State::Failed;
  }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  // The connection ended: with a head the body is complete, without one failed.
  void ended() {
    close();
    state_ = headDone_ ? State::Ended : State::Failed;
  }

  void pump() {
    // A socket that is already closed counts as Failed when no head has arrived.
    if (fd_ < 0) return ended();
    if (!connected_) {
      pollfd p{fd_, POLLOUT, 0};
      // The zero timeout means that until the socket is writable the call returns at once, and the
      // next poll tries again.
      if (::poll(&p, 1, 0) <= 0) return;
      int err = 0;
      socklen_t len = sizeof err;
      // SO_ERROR tells whether the pending connect succeeded.
      if (getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0) return fail();
      connected_ = true;
    }
    // sent_ persists between calls, so a request that was only partly sent resumes where it
    // stopped.
    while (sent_ < request_.size()) {
      const ssize_t n = send(fd_, request_.data() + sent_, request_.size() - sent_, MSG_NOSIGNAL);
      if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;
        return fail();
      }
      sent_ += static_cast<std::size_t>(n);
    }
    // The loop reads until the socket has nothing more: EINTR retries, while EOF and other errors
    // end the connection.
    char buf[16384];
    for (;;) {
      const ssize_t n = recv(fd_, buf, sizeof buf, 0);
      if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK) return;
        if (errno == EINTR) continue;
        return ended();
      }
      if (n == 0) return ended();
      received(buf, static_cast<std::size_t>(n));
      // A head that fails to parse, or a body that has reached its length, stops the reading.
      if (state_ != State::Waiting && state_ != State::Receiving) return;
    }
  }

  void received(const char* data, std::size_t n) {
    if (headDone_) {
      body_.append(data, n);
      bodyCount_ += n;
    } else {
      head_.append(data, n);
      // The head can arrive split across reads, so it is collected until the blank line appears.
      const std::size_t end = head_.find("\r\n\r\n");
      if (end == std::string::npos) {
        if (head_.size() > kMaxHead) fail();
        return;
      }
      // Bytes after the blank line already belong to the body.
      std::string rest = head_.substr(end + 4);
      head_.resize(end);
      if (!parseHead()) return fail();
      headDone_ = true;
      state_ = State::Receiving;
      body_ = std::move(rest);
      bodyCount_ = body_.size();
    }
    // With a numeric Content-Length, the connection is closed as soon as that many body bytes have
    // arrived, without waiting for the server to close it.
    const std::string length = header("content-length");
    if (!length.empty() && value::IsNumeric(length) && bodyCount_ >= static_cast<std::size_t>(value::Val(length)))
      ended();
  }

  bool parseHead() {
    std::size_t pos = head_.find("\r\n");
    const std::string statusLine = head_.substr(0, pos);
    if (statusLine.rfind("HTTP/", 0) != 0) return false;
    const std::size_t blank = statusLine.find(' ');
    if (blank == std::string::npos) return false;
    // The status is the number after the first space: "HTTP/1.1 200 OK" gives 200.
    status_ = std::atoi(statusLine.c_str() + blank + 1);
    while (pos != std::string::npos) {
      const std::size_t from = pos + 2;
      pos = head_.find("\r\n", from);
      const std::string line = head_.substr(from, pos == std::string::npos ? std::string::npos : pos - from);
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      // Names are stored trimmed and in lower case, so header() finds them whatever case is asked
      // for; a repeated name keeps its last value.
      headers_[value::LCase(value::Trim(line.substr(0, colon)))] = value::Trim(line.substr(colon + 1));
    }
    return status_ > 0;
  }

  int fd_ = -1;
  State state_ = State::Waiting;
  bool connected_ = false;
  std::string request_;
  std::size_t sent_ = 0;
  std::string head_;
  bool headDone_ = false;
  int status_ = 0;
  std::map<std::string, std::string> headers_;
  std::string body_;
  std::size_t bodyCount_ = 0;
};

class SocketClient : public HttpClient {
 public:
  std::unique_ptr<HttpTransfer> get(const std::string& server, const std::string& path) override {
    std::string host, port;
    // An invalid server, or a path that does not start with '/', gives no transfer, which
    // frmUpdate reports as a failed download.
    if (!ParseServer(server, host, port) || path.empty() || path[0] != '/') return nullptr;
    return std::make_unique<SocketTransfer>(host, port, path);
  }
};

}  // namespace

std::unique_ptr<HttpClient> SocketHttpClient() { return std::make_unique<SocketClient>(); }

bool ParseServer(const std::string& server, std::string& host, std::string& port) {
  std::string rest = value::Trim(server);
  if (value::LCase(rest.substr(0, 7)) == "http://") rest = rest.substr(7);
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  // After the scheme and one trailing slash are stripped, any path, query, fragment, blank or
  // further scheme is refused.
  if (rest.empty() || rest.find_first_of("/?# \t") != std::string::npos || rest.find("://") != std::string::npos)
    return false;
  port = "80";
  if (rest.front() == '[') {  // [v6 address]:port
    const std::size_t close = rest.find(']');
    if (close == std::string::npos) return false;
    host = rest.substr(1, close - 1);
    rest = rest.substr(close + 1);
    if (!rest.empty()) {
      if (rest[0] != ':') return false;
      port = rest.substr(1);
    }
  } else {
    // Without brackets the last colon splits host from port; with no colon the whole text is the
    // host.
    const std::size_t colon = rest.rfind(':');
    host = rest.substr(0, colon);
    if (colon != std::string::npos) port = rest.substr(colon + 1);
  }
  // The port must be 1 to 5 digits, with a value from 1 to 65535.
  if (host.empty() || port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const int number = std::atoi(port.c_str());
  return number > 0 && number < 65536;
}

}  // namespace admin
