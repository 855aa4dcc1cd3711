#!/usr/bin/env bash
# Sets up a Debian 12 machine and runs every test: the optimised build, the AddressSanitizer and
# UndefinedBehaviorSanitizer build, the ThreadSanitizer build and the bounded fuzzing runs.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${SORVANE_OUT:-$here/out}"
jobs="${SORVANE_JOBS:-$(nproc)}"

bash "$here/tools/setup-debian.sh"

stage() { echo; echo "=== $* ==="; }

configure_and_build() {
  local dir="$1"; shift
  cmake -S "$here" -B "$out/$dir" -G Ninja "$@" > "$out/$dir.configure.log" || { cat "$out/$dir.configure.log"; return 1; }
  ninja -C "$out/$dir" -j "$jobs"
}

mkdir -p "$out"

stage "Optimised build and its tests"
configure_and_build release -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$out/release" -j "$jobs" --output-on-failure -LE fuzz

stage "AddressSanitizer + UndefinedBehaviorSanitizer build and its tests"
configure_and_build asan -DCMAKE_BUILD_TYPE=Debug -DSORVANE_ASAN=ON -DSORVANE_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$out/asan" -j "$jobs" --output-on-failure -LE "fuzz|no-sanitizer"

stage "ThreadSanitizer build: concurrency tests"
configure_and_build tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_TSAN=ON -DSORVANE_BUILD_BENCH=OFF
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir "$out/tsan" -j "$jobs" --output-on-failure -L tsan

stage "Fuzzing (bounded time, clang libFuzzer with ASan)"
CC=clang CXX=clang++ configure_and_build fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_FUZZ=ON \
  -DSORVANE_BUILD_BENCH=OFF -DSORVANE_BUILD_TESTS=ON
ctest --test-dir "$out/fuzz" --output-on-failure -L fuzz

if [ -x "$here/tools/engine-bitcheck/run.sh" ] || [ -f "$here/tools/engine-bitcheck/run.sh" ]; then
  stage "Engine output identical across optimisation levels"
  bash "$here/tools/engine-bitcheck/run.sh" "$out/bitcheck"
fi

echo
echo "All test stages passed."
