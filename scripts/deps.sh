#!/usr/bin/env bash
# Installs what the build, the tests and the program need (Debian 12), when missing.
set -euo pipefail
pkgs=(build-essential cmake ninja-build ccache pkg-config
      qt6-base-dev libsqlite3-dev libxlsxwriter-dev libsodium-dev libfmt-dev
      libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
      fonts-noto-cjk fonts-arphic-uming fonts-arphic-ukai fonts-wqy-microhei
      qt6-translations-l10n poppler-utils xvfb xauth unzip)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
