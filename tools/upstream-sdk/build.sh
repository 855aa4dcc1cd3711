#!/usr/bin/env bash
# Builds Sorvane against a full upstream VST 3 SDK tree (with its vstgui4 folder) and checks it:
#   build.sh <vst3sdk tree> [<workdir>]     (default workdir: $SORVANE_OUT or <repository>/out)
# 1. the SDK's own validator, built from the same tree (<workdir>/upstream-sdk-hosts);
# 2. Sorvane built with -DVST3_SDK_ROOT=<tree> (<workdir>/upstream) and the default build
#    (<workdir>/release) for comparison;
# 3. the validator on the upstream build's bundle, plain and with -e (extensive);
# 4. the engine, processor, controller and factory suites of the upstream build;
# 5. the same render through sorvane-host with both bundles, its samples compared bit for bit.
# Not part of CI: the SDK tree is the developer's own (see the README).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
[ $# -ge 1 ] || { echo "usage: $0 <vst3sdk tree> [<workdir>]" >&2; exit 2; }
tree="$(realpath "$1")"
out="$(realpath -m "${2:-${SORVANE_OUT:-$here/out}}")"
jobs="${SORVANE_JOBS:-3}"
[ -f "$tree/public.sdk/source/main/pluginfactory.cpp" ] && [ -d "$tree/vstgui4/vstgui" ] \
  || { echo "$tree is not a full VST 3 SDK tree (public.sdk and vstgui4 are needed)" >&2; exit 2; }

stage() { echo; echo "=== $* ==="; }
failed=()

source "$here/tools/lib/apt-install.sh"
install_missing_packages cmake ninja-build g++ pkg-config libgtest-dev libsndfile1-dev \
  libx11-xcb-dev libxcb-util-dev libxcb-cursor-dev libxcb-xkb-dev libxcb-keysyms1-dev \
  libxkbcommon-dev libxkbcommon-x11-dev libfreetype-dev libfontconfig1-dev libcairo2-dev \
  libpango1.0-dev libsqlite3-dev libgtkmm-3.0-dev libexpat1-dev

stage "The SDK's validator, from $tree"
hosts="$out/upstream-sdk-hosts"
cmake -S "$tree" -B "$hosts" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSMTG_CREATE_PLUGIN_LINK=OFF -DSMTG_RUN_VST_VALIDATOR=OFF > "$out/upstream-sdk-hosts.log"
ninja -C "$hosts" -j "$jobs" validator
validator="$hosts/bin/Release/validator"

stage "Sorvane against the upstream SDK ($out/upstream) and against the default SDK ($out/release)"
cmake -S "$here" -B "$out/upstream" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVST3_SDK_ROOT="$tree" -DSORVANE_BUILD_BENCH=OFF > "$out/upstream-configure.log"
ninja -C "$out/upstream" -j "$jobs"
cmake -S "$here" -B "$out/release" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
ninja -C "$out/release" -j "$jobs" Sorvane sorvane-host

bundle="$out/upstream/VST3/Sorvane.vst3"
for mode in plain extensive; do
  stage "Validator ($mode)"
  flags=()
  [ "$mode" = extensive ] && flags=(-e)
  log="$out/upstream-validator-$mode.log"
  if "$validator" "${flags[@]}" "$bundle" > "$log" 2>&1; then :; else failed+=("validator $mode"); fi
  grep -E "Result: [0-9]+ tests passed, [0-9]+ tests failed" "$log" || { tail -20 "$log"; failed+=("validator $mode: no result line"); }
done

stage "Suites of the upstream build"
ctest --test-dir "$out/upstream" -j "$jobs" --output-on-failure || failed+=("upstream suites")

stage "The same render through both bundles"
render="$out/upstream-render"
mkdir -p "$render"
for build in release upstream; do
  "$out/$build/tools/sorvane-host/sorvane-host" --set Speed=3.0 --set Depth=DEEP --set Mode=CHORUS \
    --demo-input "$render/dry.wav" "$out/$build/VST3/Sorvane.vst3" "$render/$build.wav" > /dev/null
done
# The samples only: libsndfile stamps the file's PEAK chunk with the time of writing.
samples_of() { python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); sys.stdout.buffer.write(d[d.index(b"data") + 8:])' "$1"; }
if cmp <(samples_of "$render/release.wav") <(samples_of "$render/upstream.wav"); then
  echo "identical samples: $(samples_of "$render/upstream.wav" | sha256sum | cut -c1-16)"
else
  failed+=("render bits")
fi

echo
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "The upstream build passed: validator plain and -e, the suites, and identical output bits."
