// Watches an X server for top-level windows being mapped: the moment a
// program's first window shows. Kept apart from the program's headers, which
// the X headers' macros would break.
#pragma once

namespace bench {

class MapWatch {
 public:
  // Connects to the display of DISPLAY; false (see operator bool) without one.
  MapWatch();
  ~MapWatch();
  MapWatch(const MapWatch&) = delete;
  MapWatch& operator=(const MapWatch&) = delete;
  explicit operator bool() const { return display_ != nullptr; }
  // Drops what was mapped so far.
  void forget();
  // Returns when the next top-level window larger than a few pixels is mapped.
  void waitForMap();

 private:
  void* display_ = nullptr;
};

}  // namespace bench
