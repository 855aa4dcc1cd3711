#!/bin/bash
# Counts the engine's instructions per stereo sample under callgrind, on an -O2 build:
#   bash bench/engine/callgrind.sh <workdir> [rate] [block]
# Builds sorvane_engine_profile in <workdir>/build-O2, renders one second of full-scale noise and
# one of silence, and prints the instructions executed inside ChorusEngine::process per stereo
# sample (the libm calls it makes included).
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: $0 <workdir> [rate] [block]" >&2
  exit 2
fi
workdir=$1
rate=${2:-48000}
block=${3:-512}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build="$workdir/build-O2"

mkdir -p "$workdir"
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O2 \
  -DSORVANE_BUILD_TESTS=OFF -DSORVANE_BUILD_TOOLS=OFF >"$workdir/configure-O2.log"
cmake --build "$build" --target sorvane_engine_profile >"$workdir/build-O2.log"
profile=$(find "$build" -name sorvane_engine_profile -type f -perm -u+x | head -n 1)

for input in noise silence; do
  out="$workdir/callgrind.$input.out"
  valgrind --tool=callgrind --callgrind-out-file="$out" '--toggle-collect=Zemlo::ChorusEngine::process*' \
    "$profile" "$rate" "$block" 1 "$input" >"$workdir/profile.$input.log" 2>&1
  instructions=$(callgrind_annotate "$out" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
  samples=$(awk '/stereo samples/ { print $1 }' "$workdir/profile.$input.log")
  awk -v ir="$instructions" -v n="$samples" -v what="$input" -v rate="$rate" -v block="$block" \
    'BEGIN { printf "%s at %d Hz, blocks of %d: %.1f instructions per stereo sample\n", what, rate, block, ir / n }'
done
