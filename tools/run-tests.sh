#!/usr/bin/env bash
# Sets up a Debian 12 machine and runs every test: the optimised build, the AddressSanitizer and
# UndefinedBehaviorSanitizer build, the ThreadSanitizer build, the bounded fuzzing runs and the
# Windows cross build with its tests under wine (tools/windows/run-tests.sh, which installs what it
# needs with tools/windows/setup.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${SORVANE_OUT:-$here/out}"
jobs="${SORVANE_JOBS:-$(nproc)}"

bash "$here/tools/setup-debian.sh"

stage() { echo; echo "=== $* ==="; }

# configure_and_build DIR [CMAKE OPTIONS...] [-- TARGETS...]
configure_and_build() {
  local dir="$1"; shift
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  targets=("$@")
  cmake -S "$here" -B "$out/$dir" -G Ninja "${options[@]}" > "$out/$dir.configure.log" \
    || { cat "$out/$dir.configure.log"; return 1; }
  ninja -C "$out/$dir" -j "$jobs" "${targets[@]}"
}

mkdir -p "$out"

stage "Optimised build and its tests"
configure_and_build release -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$out/release" -j "$jobs" --output-on-failure -LE fuzz

stage "AddressSanitizer + UndefinedBehaviorSanitizer build and its tests"
configure_and_build asan -DCMAKE_BUILD_TYPE=Debug -DSORVANE_ASAN=ON -DSORVANE_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$out/asan" -j "$jobs" --output-on-failure -LE "fuzz|no-sanitizer"

# Programs whose tests carry the tsan label, and the libFuzzer targets: only these are built in the
# ThreadSanitizer and fuzzing configurations.
tsan_targets=(sorvane_processor_concurrency_tests sorvane_factory_thread_tests sorvane_editor_thread_tests)
fuzz_targets=(sorvane_setstate_fuzzer sorvane_numberlist_fuzzer sorvane_controller_fuzzer)

stage "ThreadSanitizer build: concurrency tests"
configure_and_build tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_TSAN=ON -DSORVANE_BUILD_BENCH=OFF \
  -DSORVANE_BUILD_TOOLS=OFF -- "${tsan_targets[@]}"
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir "$out/tsan" -j "$jobs" --output-on-failure -L tsan

stage "Fuzzing (bounded time, clang libFuzzer with ASan)"
CC=clang CXX=clang++ configure_and_build fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_FUZZ=ON \
  -DSORVANE_ASAN=ON -DSORVANE_BUILD_BENCH=OFF -DSORVANE_BUILD_TOOLS=OFF -- "${fuzz_targets[@]}"
ctest --test-dir "$out/fuzz" -j "$jobs" --output-on-failure -L fuzz

if [ -x "$here/tools/engine-bitcheck/run.sh" ] || [ -f "$here/tools/engine-bitcheck/run.sh" ]; then
  stage "Engine output identical across optimisation levels"
  bash "$here/tools/engine-bitcheck/run.sh" "$out/bitcheck"
fi

stage "Windows build: cross-built with mingw-w64, tests under wine"
bash "$here/tools/windows/run-tests.sh" "$out"

stage "Engine output identical on Linux and on Windows"
bash "$here/tools/engine-bitcheck/windows.sh" "$out"

echo
echo "All test stages passed."
