#!/usr/bin/env bash
# Builds Sorvane against a full upstream VST 3 SDK tree (with its vstgui4 folder) and checks it:
#   build.sh [--windows] <vst3sdk tree> [<workdir>]   (default workdir: $SORVANE_OUT or <repository>/out)
# On Linux:
# 1. the SDK's own validator, built from the same tree (<workdir>/upstream-sdk-hosts);
# 2. Sorvane built with -DVST3_SDK_ROOT=<tree> (<workdir>/upstream) and the default build
#    (<workdir>/release) for comparison;
# 3. the validator on the upstream build's bundle, plain and with -e (extensive);
# 4. the engine, processor, controller and factory suites of the upstream build;
# 5. the same render through sorvane-host with both bundles, its samples compared bit for bit.
# With --windows, the same tree cross-built for 64-bit Windows with mingw-w64 and run under wine:
# 1. the SDK's validator and editorhost for Windows (<workdir>/upstream-sdk-hosts-win);
# 2. Sorvane for Windows against the tree (<workdir>/upstream-win);
# 3. the validator under wine on that bundle, plain and with -e;
# 4. the suites of that build under wine;
# 5. editorhost opening the editor in a real window (wine on Xvfb), kept as a screenshot in
#    <workdir>/upstream-win-editor.png.
# Not part of CI: the SDK tree is the developer's own (see the README).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
windows=false
if [ "${1:-}" = --windows ]; then windows=true; shift; fi
[ $# -ge 1 ] || { echo "usage: $0 [--windows] <vst3sdk tree> [<workdir>]" >&2; exit 2; }
tree="$(realpath "$1")"
out="$(realpath -m "${2:-${SORVANE_OUT:-$here/out}}")"
jobs="${SORVANE_JOBS:-3}"
[ -f "$tree/public.sdk/source/main/pluginfactory.cpp" ] && [ -d "$tree/vstgui4/vstgui" ] \
  || { echo "$tree is not a full VST 3 SDK tree (public.sdk and vstgui4 are needed)" >&2; exit 2; }
mkdir -p "$out"

failed=()

source "$here/tools/lib/apt-install.sh"
source "$here/tools/lib/stages.sh"

# Runs the validator (a command line) plain and with -e on a bundle; the logs go to
# <workdir>/<name>-validator-{plain,extensive}.log and the result lines to the output.
run_validator() {
  local name="$1" bundle="$2"; shift 2
  local mode flags log
  for mode in plain extensive; do
    stage_heading "Validator ($mode)"
    flags=()
    [ "$mode" = extensive ] && flags=(-e)
    log="$out/$name-validator-$mode.log"
    if "$@" "${flags[@]}" "$bundle" > "$log" 2>&1; then :; else failed+=("validator $mode"); fi
    grep -E "Result: [0-9]+ tests passed, [0-9]+ tests failed" "$log" || { tail -20 "$log"; failed+=("validator $mode: no result line"); }
  done
}

# The samples of a WAV file: libsndfile stamps the file's PEAK chunk with the time of writing.
samples_of() {
  python3 -c 'import sys; d = open(sys.argv[1], "rb").read(); sys.stdout.buffer.write(d[d.index(b"data") + 8:])' "$1"
}

build_for_linux() {
  install_missing_packages cmake ninja-build g++ pkg-config libgtest-dev libsndfile1-dev \
    libx11-xcb-dev libxcb-util-dev libxcb-cursor-dev libxcb-xkb-dev libxcb-keysyms1-dev \
    libxkbcommon-dev libxkbcommon-x11-dev libfreetype-dev libfontconfig1-dev libcairo2-dev \
    libpango1.0-dev libsqlite3-dev libgtkmm-3.0-dev libexpat1-dev

  stage_heading "The SDK's validator, from $tree"
  hosts="$out/upstream-sdk-hosts"
  cmake -S "$tree" -B "$hosts" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSMTG_CREATE_PLUGIN_LINK=OFF -DSMTG_RUN_VST_VALIDATOR=OFF > "$out/upstream-sdk-hosts.log"
  ninja -C "$hosts" -j "$jobs" validator
  validator="$hosts/bin/Release/validator"

  stage_heading "Sorvane against the upstream SDK ($out/upstream) and against the default SDK ($out/release)"
  cmake -S "$here" -B "$out/upstream" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVST3_SDK_ROOT="$tree" -DSORVANE_BUILD_BENCH=OFF > "$out/upstream-configure.log"
  ninja -C "$out/upstream" -j "$jobs"
  cmake -S "$here" -B "$out/release" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
  ninja -C "$out/release" -j "$jobs" Sorvane sorvane-host

  bundle="$out/upstream/VST3/Sorvane.vst3"
  run_validator upstream "$bundle" "$validator"

  stage_heading "Suites of the upstream build"
  ctest --test-dir "$out/upstream" -j "$jobs" --output-on-failure || failed+=("upstream suites")

  stage_heading "The same render through both bundles"
  render="$out/upstream-render"
  mkdir -p "$render"
  for build in release upstream; do
    "$out/$build/tools/sorvane-host/sorvane-host" --set Speed=3.0 --set Depth=DEEP --set Mode=CHORUS \
      --demo-input "$render/dry.wav" "$out/$build/VST3/Sorvane.vst3" "$render/$build.wav" > /dev/null
  done
  if cmp <(samples_of "$render/release.wav") <(samples_of "$render/upstream.wav"); then
    echo "identical samples: $(samples_of "$render/upstream.wav" | sha256sum | cut -c1-16)"
  else
    failed+=("render bits")
  fi
}

# The SDK's CMake decides the platform when it is included, so a project of our own, declared
# first with the mingw-w64 toolchain, includes it: otherwise it would see the Linux build machine.
# validator's main.cpp defines wmain (-municode). The hosts use no VSTGUI, and the SDK's VSTGUI
# setup would add VSTGUI's standalone library, whose executables have no MinGW recipe.
write_windows_hosts_project() {
  local dir="$1"
  mkdir -p "$dir"
  cat > "$dir/CMakeLists.txt" << CMAKE
cmake_minimum_required(VERSION 3.25)
project(vst3sdk_hosts_windows C CXX)
set(SMTG_ENABLE_VSTGUI_SUPPORT OFF CACHE BOOL "" FORCE)
set(SMTG_ENABLE_VST3_PLUGIN_EXAMPLES OFF CACHE BOOL "" FORCE)
add_subdirectory("$tree" vst3sdk)
target_link_options(validator PRIVATE -municode)
CMAKE
}

# Wine shows the build machine's root folder as drive Z:.
windows_path() {
  echo "Z:${1//\//\\}"
}

build_for_windows() {
  local toolchain="$here/cmake/toolchains/mingw-w64-x86_64.cmake"
  local deps="$out/build-win-deps" hosts="$out/upstream-sdk-hosts-win" build="$out/upstream-win"
  local prefix="$out/upstream-win/wineprefix" wine_run="$here/tools/windows/wine-run.sh"
  bash "$here/tools/windows/setup.sh"
  install_missing_packages netpbm

  stage_heading "Windows dependencies ($deps)"
  bash "$here/tools/windows/build-deps.sh" "$deps"

  stage_heading "The SDK's validator and editorhost for Windows, from $tree"
  write_windows_hosts_project "$hosts-project"
  cmake -S "$hosts-project" -B "$hosts" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DSMTG_CREATE_PLUGIN_LINK=OFF \
    -DSMTG_RUN_VST_VALIDATOR=OFF > "$out/upstream-sdk-hosts-win.log"
  ninja -C "$hosts" -j "$jobs" validator editorhost

  stage_heading "Sorvane for Windows against the upstream SDK ($build)"
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DSORVANE_WINDOWS_DEPS="$deps" \
    -DVST3_SDK_ROOT="$tree" -DSORVANE_BUILD_BENCH=OFF -DSORVANE_BUILD_TOOLS=OFF \
    > "$out/upstream-win-configure.log"
  ninja -C "$build" -j "$jobs"

  local bundle
  bundle="$(windows_path "$build/VST3/Sorvane.vst3")"
  bash "$wine_run" "$prefix"
  export WINEPREFIX="$prefix" WINEDEBUG=-all
  run_validator upstream-win "$bundle" bash "$wine_run" "$prefix" "$hosts/bin/validator.exe"

  stage_heading "Suites of the Windows upstream build, under wine"
  ctest --test-dir "$build" -j "$jobs" --output-on-failure || failed+=("Windows upstream suites")

  # Wine's desktop keeps the display of the first program that needed one: the headless runs'
  # wine server goes first.
  stage_heading "The editor in a real window: editorhost under wine on Xvfb"
  wineserver -k 2> /dev/null || true
  wineserver -w 2> /dev/null || true
  local screen="$out/upstream-win-screen"
  rm -rf "$screen" && mkdir -p "$screen"
  # Xvfb keeps its frame buffer as an XWD file in the -fbdir folder; a copy taken while the
  # editor is open is the screenshot.
  # shellcheck disable=SC2016  # the inner script's arguments expand inside it
  xvfb-run -a -s "-screen 0 800x600x24 -fbdir $screen" bash -c '
    bash "$1" "$2" "$3" "$4" > "$5" 2>&1 &
    sleep 20
    cp "$6/Xvfb_screen0" "$6/editor.xwd"
    wineserver -k' _ "$wine_run" "$prefix" "$hosts/bin/editorhost.exe" "$bundle" \
    "$out/upstream-win-editorhost.log" "$screen" || true
  if [ -s "$screen/editor.xwd" ]; then
    xwdtopnm "$screen/editor.xwd" 2> /dev/null | pnmtopng > "$out/upstream-win-editor.png"
    echo "screenshot: $out/upstream-win-editor.png"
  else
    failed+=("editor window screenshot")
  fi
  unset WINEPREFIX WINEDEBUG
}

if $windows; then
  build_for_windows
  passed="The Windows upstream build passed: validator plain and -e and the suites under wine; editorhost's window with the editor is in $out/upstream-win-editor.png (see the README for what wine shows of it)."
else
  build_for_linux
  passed="The upstream build passed: validator plain and -e, the suites, and identical output bits."
fi

echo
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "$passed"
