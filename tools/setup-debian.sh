#!/usr/bin/env bash
# Installs what building, testing and running Sorvane needs on Debian 12.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  juce-modules-source-data
  libexpat1-dev rapidjson-dev libstb-dev libsndfile1-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  valgrind binutils
  libcairo2-dev fonts-dejavu-core
  ardour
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
  run_as_root apt-get update
  run_as_root apt-get install -y --no-install-recommends "${missing[@]}"
fi
