#!/bin/bash
# Proves that the engine's output does not depend on optimisation: builds the engine three times
# (-O0, -O2, and -O3 -march=native) in separate build folders under <workdir>, renders the same
# fixture with each, and compares the raw output bit for bit. Exits non-zero on any difference.
#   bash tools/engine-bitcheck/run.sh <workdir>
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 <workdir>" >&2
  exit 2
fi
workdir=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$workdir"

render_with() {
  local name=$1 flags=$2
  local build="$workdir/build-$name"
  echo "== $name ($flags)"
  cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None "-DCMAKE_CXX_FLAGS=$flags" \
    -DSORVANE_BUILD_TESTS=OFF -DSORVANE_BUILD_BENCH=OFF >"$workdir/configure-$name.log"
  cmake --build "$build" --target sorvane_engine_render >"$workdir/build-$name.log"
  local renderer
  renderer=$(find "$build" -name sorvane_engine_render -type f -perm -u+x | head -n 1)
  "$renderer" "$workdir/render-$name.raw"
}

render_with O0 "-O0"
render_with O2 "-O2"
render_with O3-native "-O3 -march=native"

status=0
for name in O2 O3-native; do
  if cmp -s "$workdir/render-O0.raw" "$workdir/render-$name.raw"; then
    echo "$name: same bits as O0"
  else
    echo "$name: output differs from O0" >&2
    cmp "$workdir/render-O0.raw" "$workdir/render-$name.raw" | head -n 1 >&2 || true
    status=1
  fi
done
exit $status
