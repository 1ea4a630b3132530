#include "bench/mapwatch.h"

#include <X11/Xlib.h>

namespace bench {

MapWatch::MapWatch() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return;
  // Without a window manager the programs' windows are the root's children.
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  display_ = d;
}

MapWatch::~MapWatch() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

void MapWatch::forget() { XSync(static_cast<Display*>(display_), True); }

void MapWatch::waitForMap() {
  auto* d = static_cast<Display*>(display_);
  for (;;) {
    XEvent ev;
    XNextEvent(d, &ev);
    if (ev.type != MapNotify || ev.xmap.override_redirect) continue;
    // A window a person sees, not a helper of a pixel or two.
    XWindowAttributes a;
    if (XGetWindowAttributes(d, ev.xmap.window, &a) && a.width > 8 && a.height > 8) return;
  }
}

}  // namespace bench
