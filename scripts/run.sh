#!/usr/bin/env bash
# Builds the program and starts it (under xvfb-run when there is no display).
# JOBS=N limits the build to N parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target qzr
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  # A virtual screen has no window manager: one installed (openbox, say)
  # is started on it, so that windows stack and a modal one stays on top.
  wm="$(command -v openbox || command -v xfwm4 || command -v fluxbox || command -v icewm || true)"
  exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash -c 'if [ -n "$1" ]; then "$1" >/dev/null 2>&1 & sleep 1; fi; shift; exec build/bin/qzr "$@"' \
    qzr "$wm" "$@"
fi
exec build/bin/qzr "$@"
