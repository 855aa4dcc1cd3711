#!/usr/bin/env bash
# Cross-builds Sorvane for 64-bit Windows and runs its Windows test suites under wine, from a clean
# Debian 12 machine:
#   run-tests.sh [<workdir>]     (default: $SORVANE_OUT, or <repository>/out)
# The dependency prefix (<workdir>/build-win-deps) is kept between runs and rebuilt only when its
# inputs change; the build is <workdir>/build-win with its own wine prefix inside it.
# Every top-level test folder (tests/engine, tests/plugin, tests/sdk, ...) whose tree registers
# tests in the Windows build runs (the folders' own CMake files leave out what has no meaning on
# Windows); SORVANE_WINDOWS_SUITES names the folders to run instead (space-separated, relative to
# the repository, e.g. "tests/plugin tests/sdk/public.sdk"). SORVANE_JOBS sets the parallelism. Tests labelled
# xvfb open real windows: they run last, inside xvfb-run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
workdir="$(realpath -m "${1:-${SORVANE_OUT:-$here/out}}")"
jobs="${SORVANE_JOBS:-$(nproc)}"
deps="$workdir/build-win-deps"
build="$workdir/build-win"
prefix="$build/wineprefix"

source "$here/tools/lib/stages.sh"

stage_heading "Windows toolchain and wine"
bash "$here/tools/windows/setup.sh"

stage_heading "Windows dependencies ($deps)"
timed "dependencies ready" bash "$here/tools/windows/build-deps.sh" "$deps"

stage_heading "Cross build ($build)"
mkdir -p "$build"
cmake -S "$here" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchains/mingw-w64-x86_64.cmake" \
  -DSORVANE_WINDOWS_DEPS="$deps" -DCMAKE_BUILD_TYPE=Release \
  -DSORVANE_BUILD_BENCH=OFF -DSORVANE_BUILD_TOOLS=OFF > "$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }
# A folder registers tests when a CTest file in it or below adds a test or includes the list that
# test discovery writes.
registers_tests() {
  grep -rqsE --include=CTestTestfile.cmake '^(add_test|include)\(' "$build/$1"
}
if [ -n "${SORVANE_WINDOWS_SUITES:-}" ]; then
  suites=($SORVANE_WINDOWS_SUITES)
else
  suites=()
  for folder in "$here"/tests/*/; do
    suites+=("tests/$(basename "$folder")")
  done
fi
present=()
for suite in "${suites[@]}"; do
  if registers_tests "$suite"; then present+=("$suite"); else echo "skipping $suite: no tests in the Windows build"; fi
done
[ ${#present[@]} -gt 0 ] || { echo "none of the Windows test suites (${suites[*]}) is in the tree" >&2; exit 1; }
echo "suites: ${present[*]}"
targets=()
for suite in "${present[@]}"; do targets+=("$suite/all"); done
timed "cross build done" ninja -C "$build" -j "$jobs" "${targets[@]}"

stage_heading "Wine prefix ($prefix)"
timed "wine prefix ready" bash "$here/tools/windows/wine-run.sh" "$prefix"

# One wine server with its background services for the whole run: each test program then starts
# in well under a second instead of bringing them up and down again.
export WINEPREFIX="$prefix" WINEDEBUG=-all
wineserver -p
trap 'wineserver -k 2> /dev/null || true' EXIT
bash "$here/tools/windows/wine-run.sh" "$prefix" cmd /c exit

stage_heading "Windows tests under wine"
failed=()
for suite in "${present[@]}"; do
  ctest --test-dir "$build/$suite" -j "$jobs" --output-on-failure -LE xvfb || failed+=("$suite")
done

# The tests that open real windows (CTest label xvfb) run on an X virtual frame buffer. Wine's
# desktop keeps the display of the first program that needed one, so the headless run's wine
# server goes first.
window_suites=()
for suite in "${present[@]}"; do
  if grep -rqs --include=CTestTestfile.cmake 'LABELS "xvfb"' "$build/$suite"; then window_suites+=("$suite"); fi
done
if [ ${#window_suites[@]} -gt 0 ]; then
  stage_heading "Windows tests in real windows (wine on Xvfb)"
  wineserver -k 2> /dev/null || true
  wineserver -w 2> /dev/null || true
  for suite in "${window_suites[@]}"; do
    xvfb-run -a -s "-screen 0 1280x1024x24" \
      ctest --test-dir "$build/$suite" --output-on-failure -L xvfb || failed+=("$suite (xvfb)")
  done
  wineserver -k 2> /dev/null || true
fi
if [ ${#failed[@]} -gt 0 ]; then
  echo "Windows test suites with failures: ${failed[*]}" >&2
  exit 1
fi
echo "All Windows test suites passed."
