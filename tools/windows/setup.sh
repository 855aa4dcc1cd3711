#!/usr/bin/env bash
# Installs what cross-building Sorvane for 64-bit Windows and running its tests under wine needs on
# Debian 12, on top of tools/setup-debian.sh: the mingw-w64 compilers (posix-thread variant), wine,
# an X virtual frame buffer for the editor's window, and dpkg-dev for apt-get source.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../lib/apt-install.sh"

packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine64 wine xvfb xauth
  dpkg-dev googletest rapidjson-dev libstb-dev
  cmake ninja-build
)

install_missing_packages "${packages[@]}"
