#!/usr/bin/env bash
# Installs what cross-building Sorvane for 64-bit Windows and running its tests under wine needs on
# Debian 12, on top of tools/setup-debian.sh: the mingw-w64 compilers (posix-thread variant), wine,
# an X virtual frame buffer for the editor's window, and dpkg-dev for apt-get source.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  wine64 wine xvfb xauth
  dpkg-dev googletest rapidjson-dev libstb-dev
  cmake ninja-build
)

run_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  run_as_root apt-get update -q
  run_as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
