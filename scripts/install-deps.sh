#!/usr/bin/env bash
# The one list of Debian packages the project needs. apt-get runs only when
# something on the list is missing.
set -euo pipefail

PACKAGES=(
  cmake
  ninja-build
  g++
  # The linker of the builds (see CMakeLists.txt).
  lld
  pkg-config
  libgtest-dev
  libbenchmark-dev
  zlib1g-dev
  # The allocator of the builds without sanitizers (see CMakeLists.txt).
  libmimalloc-dev
  libxml2-dev
  libboost-dev
  libpolyclipping-dev
  libcairo2-dev
  libpango1.0-dev
  librsvg2-dev
  fonts-liberation
  fonts-dejavu-core
  libgtk-3-dev
  xvfb
  xauth
  desktop-file-utils
  # The session bus of the calling-application test (dbus-run-session) and
  # gio, which makes the program the handler of its scheme (run.sh).
  dbus-daemon
  libglib2.0-bin

  # The web view of the service's pages; the tests' stand-in page server;
  # software GL for the web view under Xvfb.
  libwebkit2gtk-4.1-dev
  libsoup-3.0-dev
  libgl1-mesa-dri
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
