#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the Sorvane.vst3 module and, once the command-line host is
# built, renders a demo signal through it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${SORVANE_OUT:-$here/out}"

bash "$here/tools/setup-debian.sh"
cmake -S "$here" -B "$out/release" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
ninja -C "$out/release" -j "${SORVANE_JOBS:-$(nproc)}"

bundle="$out/release/VST3/Sorvane.vst3"
if [ -d "$bundle" ]; then
  echo "Built the plug-in bundle: $bundle"
fi
