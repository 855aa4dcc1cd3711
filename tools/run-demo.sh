#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the Sorvane.vst3 module and the command-line host, and renders
# a demo signal through the plug-in: an 8-second stereo arpeggio, dry and processed side by side.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${SORVANE_OUT:-$here/out}"

bash "$here/tools/setup-debian.sh"
# Neither the tests nor the benchmarks: their frameworks are not installed for the demo.
cmake -S "$here" -B "$out/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSORVANE_BUILD_TESTS=OFF -DSORVANE_BUILD_BENCH=OFF -DSORVANE_BUILD_TOOLS=ON > /dev/null
ninja -C "$out/release" -j "${SORVANE_JOBS:-$(nproc)}" Sorvane sorvane-host

mkdir -p "$out/demo"
"$out/release/tools/sorvane-host/sorvane-host" \
  --set Speed=3.0 --set Depth=DEEP --set Mode=CHORUS \
  --demo-input "$out/demo/sorvane-demo-dry.wav" \
  "$out/release/VST3/Sorvane.vst3" "$out/demo/sorvane-demo.wav"
echo
echo "Plug-in bundle: $out/release/VST3/Sorvane.vst3"
echo "Dry demo:       $out/demo/sorvane-demo-dry.wav"
echo "Through Sorvane: $out/demo/sorvane-demo.wav"
