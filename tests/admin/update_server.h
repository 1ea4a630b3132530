// A tiny HTTP server on 127.0.0.1 for the upgrade tests: serves a fixed
// answer per path, one connection at a time, from its own thread. An answer
// may stall after a part of its body until released.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace uptest {

struct Answer {
  int status = 200;
  std::string body;
  std::string lastModified;  // "" sends no Last-modified
  long long contentLength = -2;  // -2: the body's size; -1: no header
  long long stallAfter = -1;     // body bytes sent before stalling; -1 none
};

class UpdateServer {
 public:
  UpdateServer();
  ~UpdateServer();
  int port() const { return port_; }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  void answer(const std::string& path, Answer a);
  // Lets a stalled answer send the rest of its body.
  void release() { released_ = true; }
  // The paths asked for, in order.
  std::vector<std::string> requested();

 private:
  void serve();
  void handle(int client);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> released_{false};
  std::mutex mutex_;
  std::map<std::string, Answer> answers_;
  std::vector<std::string> requested_;
  std::thread thread_;
};

}  // namespace uptest
