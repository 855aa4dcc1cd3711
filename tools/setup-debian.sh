#!/usr/bin/env bash
# Installs on Debian 12 what Sorvane needs:
#   setup-debian.sh            building the plug-in and sorvane-host and rendering the demo
#   setup-debian.sh --tests    that, and what the tests, the benchmarks and the other tools need
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/apt-install.sh"

build_packages=(
  cmake ninja-build g++ pkg-config
  juce-modules-source-data
  libexpat1-dev rapidjson-dev libstb-dev libsndfile1-dev
)
# clang-format for the style check, clang and its runtime for the libFuzzer runs, valgrind for the
# instruction count, cairo and the DejaVu fonts for the artwork generator, and ardour for its VST 3
# scanner, which one test runs.
test_packages=(
  clang-format clang libclang-rt-14-dev binutils
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  valgrind
  libcairo2-dev fonts-dejavu-core
  ardour
)

case "${1:-}" in
  "") install_missing_packages "${build_packages[@]}" ;;
  --tests) install_missing_packages "${build_packages[@]}" "${test_packages[@]}" ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac
