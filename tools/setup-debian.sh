#!/usr/bin/env bash
# Installs what building, testing and running Sorvane needs on Debian 12.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/apt-install.sh"

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  juce-modules-source-data
  libexpat1-dev rapidjson-dev libstb-dev libsndfile1-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  valgrind binutils
  libcairo2-dev fonts-dejavu-core
  ardour
)

install_missing_packages "${packages[@]}"
