// A small HTTP/1.1 GET client for the online upgrade: one request per
// transfer, moved on by poll() from the window's timer without ever blocking
// the user-interface thread on the network.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace admin {

class HttpTransfer {
 public:
  enum class State {
    Waiting,    // connecting, sending the request or awaiting the response head
    Receiving,  // the head has arrived; body bytes are coming
    Ended,      // the head has arrived and no more bytes will come
    Failed,     // the connection failed or ended before a response head
  };
  virtual ~HttpTransfer() = default;
  // Sends and receives what the network allows now; returns the state.
  virtual State poll() = 0;
  // The response's status code and a header by name (any letter case; ""
  // when absent), once the head has arrived.
  virtual int status() const = 0;
  virtual std::string header(std::string_view name) const = 0;
  // Takes up to `max` body bytes that have arrived; "" when none is waiting.
  virtual std::string take(std::size_t max) = 0;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts a GET of `path` from `server` ("host", "host:port" or
  // "http://host[:port]"); null when the address is malformed. A name that
  // does not resolve or a refused connection gives a transfer that fails.
  virtual std::unique_ptr<HttpTransfer> get(const std::string& server, const std::string& path) = 0;
};

// The client over POSIX sockets.
std::unique_ptr<HttpClient> SocketHttpClient();

// Splits a server address into host and port (80 when none is given); false
// when it is empty, names another scheme or carries a path or a bad port.
bool ParseServer(const std::string& server, std::string& host, std::string& port);

}  // namespace admin
