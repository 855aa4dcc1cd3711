#!/bin/bash
# Proves that the Windows build of the engine gives the Linux build's bits: renders the fixture of
# enginerender.cpp with a native build and with a mingw-w64 cross build run under wine, and compares
# the raw output byte for byte. Exits non-zero on any difference.
#   bash tools/engine-bitcheck/windows.sh <workdir>
# The Windows dependencies go to <workdir>/build-win-deps, where tools/windows/run-tests.sh keeps
# them too: with the same <workdir> the two share one prefix. SORVANE_JOBS sets the parallelism.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <workdir>" >&2
  exit 2
fi
workdir=$(realpath -m "$1")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${SORVANE_JOBS:-$(nproc)}
deps="$workdir/build-win-deps"
linux_build="$workdir/build-bitcheck-linux"
windows_build="$workdir/build-bitcheck-windows"
prefix="$windows_build/wineprefix"
mkdir -p "$workdir"

bash "$source_dir/tools/windows/setup.sh"
bash "$source_dir/tools/windows/build-deps.sh" "$deps"

build_renderer() {
  local name=$1 build=$2
  shift 2
  echo "== $name build ($build)"
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSORVANE_BUILD_TESTS=OFF -DSORVANE_BUILD_BENCH=OFF "$@" >"$workdir/configure-$name.log" 2>&1 \
    || { cat "$workdir/configure-$name.log" >&2; exit 1; }
  cmake --build "$build" --target sorvane_engine_render -j "$jobs" >"$workdir/build-$name.log" 2>&1 \
    || { cat "$workdir/build-$name.log" >&2; exit 1; }
}

build_renderer linux "$linux_build"
build_renderer windows "$windows_build" \
  -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/toolchains/mingw-w64-x86_64.cmake" -DSORVANE_WINDOWS_DEPS="$deps"

echo "== rendering"
rm -f "$workdir/render-linux.raw" "$workdir/render-windows.raw"
"$linux_build/tools/engine-bitcheck/sorvane_engine_render" "$workdir/render-linux.raw"

export WINEPREFIX="$prefix"
trap 'wineserver -k 2> /dev/null || true' EXIT
# The Windows program writes to a path relative to its working folder, which wine maps as it is.
(cd "$workdir" && bash "$source_dir/tools/windows/wine-run.sh" "$prefix" \
  "$windows_build/tools/engine-bitcheck/sorvane_engine_render.exe" render-windows.raw)

if cmp -s "$workdir/render-linux.raw" "$workdir/render-windows.raw"; then
  echo "Windows (mingw-w64, wine): same bits as Linux ($(stat -c %s "$workdir/render-linux.raw") bytes)"
else
  echo "Windows (mingw-w64, wine): output differs from Linux" >&2
  cmp "$workdir/render-linux.raw" "$workdir/render-windows.raw" | head -n 1 >&2 || true
  exit 1
fi
