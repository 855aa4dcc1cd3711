#!/usr/bin/env bash
# Sets up a Debian 12 machine and runs every test: the style check, the optimised build, the
# AddressSanitizer and UndefinedBehaviorSanitizer build, the ThreadSanitizer build, the bounded
# fuzzing runs, the engine's bit checks and the Windows cross build with its tests under wine
# (tools/windows/run-tests.sh, which installs what it needs with tools/windows/setup.sh). Every stage
# runs even when an earlier one fails; the failed stages are listed at the end and the script then
# exits non-zero.
#   run-tests.sh            all of it
#   run-tests.sh --help     lists the stages and does nothing else
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${SORVANE_OUT:-$here/out}")"
jobs="${SORVANE_JOBS:-$(nproc)}"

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

# A build whose test list came out empty fails rather than passes.
run_ctest() {
  ctest --no-tests=error -j "$jobs" --output-on-failure "$@"
}

# Programs whose tests carry the tsan label, and the libFuzzer targets: only these are built in the
# ThreadSanitizer and fuzzing configurations.
tsan_targets=(sorvane_processor_concurrency_tests sorvane_factory_thread_tests sorvane_editor_thread_tests)
fuzz_targets=(sorvane_setstate_fuzzer sorvane_numberlist_fuzzer sorvane_controller_fuzzer)

# Each stage is one chain of commands: the first that fails ends the stage, not the run.
optimised_build() {
  configure_and_build release -DCMAKE_BUILD_TYPE=Release \
      -DSORVANE_BUILD_TESTS=ON -DSORVANE_BUILD_BENCH=ON -DSORVANE_BUILD_TOOLS=ON &&
    run_ctest --test-dir "$out/release" -LE fuzz
}

sanitizer_build() {
  configure_and_build asan -DCMAKE_BUILD_TYPE=Debug -DSORVANE_ASAN=ON -DSORVANE_BUILD_BENCH=OFF &&
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      run_ctest --test-dir "$out/asan" -LE "fuzz|no-sanitizer"
}

thread_sanitizer_build() {
  configure_and_build tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_TSAN=ON -DSORVANE_BUILD_BENCH=OFF \
      -DSORVANE_BUILD_TOOLS=OFF -- "${tsan_targets[@]}" &&
    TSAN_OPTIONS=halt_on_error=1 run_ctest --test-dir "$out/tsan" -L tsan
}

fuzzing() {
  CC=clang CXX=clang++ configure_and_build fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_FUZZ=ON \
      -DSORVANE_ASAN=ON -DSORVANE_BUILD_BENCH=OFF -DSORVANE_BUILD_TOOLS=OFF -- "${fuzz_targets[@]}" &&
    run_ctest --test-dir "$out/fuzz" -L fuzz
}

# The product's own sources in the one style of .clang-format; sdk/ keeps the upstream libraries'.
code_style() {
  (cd "$here" && find source tests tools bench -name '*.cpp' -o -name '*.h' | sort |
    xargs clang-format --dry-run -Werror)
}

failed=()
source "$here/tools/lib/stages.sh"

# stage TITLE COMMAND...: runs the command, notes its time, and records the title if it fails.
stage() {
  local title="$1" started
  shift
  stage_heading "$title"
  started=$(date +%s)
  if "$@"; then
    echo "--- $title: passed after $(seconds_since "$started")"
  else
    echo "--- $title: FAILED after $(seconds_since "$started")"
    failed+=("$title")
  fi
}

# The one list of the stages, for the run and for --help: each line calls $each_stage with the
# stage's title and command.
all_stages() {
  "$each_stage" "Code style (clang-format)" code_style
  "$each_stage" "Optimised build and its tests" optimised_build
  "$each_stage" "AddressSanitizer + UndefinedBehaviorSanitizer build and its tests" sanitizer_build
  "$each_stage" "ThreadSanitizer build: concurrency tests" thread_sanitizer_build
  "$each_stage" "Fuzzing (bounded time, clang libFuzzer with ASan)" fuzzing
  "$each_stage" "Engine output identical across optimisation levels" \
    bash "$here/tools/engine-bitcheck/run.sh" "$out/bitcheck"
  "$each_stage" "Windows build: cross-built with mingw-w64, tests under wine" \
    bash "$here/tools/windows/run-tests.sh" "$out"
  "$each_stage" "Engine output identical on Linux and on Windows" \
    bash "$here/tools/engine-bitcheck/windows.sh" "$out"
}

stage_title() { echo "  $1"; }

case "${1:-}" in
  "") ;;
  -h|--help)
    echo "usage: $0   (SORVANE_OUT: the build folder, default out/; SORVANE_JOBS: the parallelism)"
    echo "Installs what the tests need (tools/setup-debian.sh --tests), then runs these stages:"
    each_stage=stage_title
    all_stages
    exit 0 ;;
  *) echo "usage: $0 [--help]" >&2; exit 2 ;;
esac

bash "$here/tools/setup-debian.sh" --tests
mkdir -p "$out"
each_stage=stage
all_stages

echo
if [ ${#failed[@]} -gt 0 ]; then
  echo "Test stages that failed:" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
echo "All test stages passed."
