#!/usr/bin/env bash
# Builds the Windows (x86_64, mingw-w64) dependencies of Sorvane into a prefix:
#   build-deps.sh <prefix>
# - rapidjson and stb are header-only: Debian's headers are copied in.
# - expat is cross-built from Debian's source package (apt-get source). That needs a deb-src entry;
#   when apt knows none, this script says so and adds one under /etc/apt/sources.list.d, repeating
#   the machine's own Debian entries as source entries.
# - GoogleTest and GoogleMock are cross-built from Debian's googletest sources in /usr/src/googletest.
# Sources and build trees stay in <prefix>/src and <prefix>/build; nothing of them belongs in the
# repository. A second run with the same inputs does nothing.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$here/tools/lib/apt-install.sh"
prefix="$(mkdir -p "$1" && cd "$1" && pwd)"
toolchain="$here/cmake/toolchains/mingw-w64-x86_64.cmake"
jobs="${SORVANE_JOBS:-$(nproc)}"
src="$prefix/src"
build="$prefix/build"

installed_version() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null
}

# What the prefix was built from; a change of any of it rebuilds everything.
inputs_fingerprint() {
  {
    echo "expat $(apt-cache policy libexpat1-dev 2>/dev/null | awk '/Candidate:/ {print $2}')"
    echo "googletest $(installed_version googletest)"
    echo "rapidjson $(installed_version rapidjson-dev)"
    echo "stb $(installed_version libstb-dev)"
    echo "compiler $(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null)"
    sha256sum "$toolchain" "${BASH_SOURCE[0]}" | cut -d' ' -f1
  } | sha256sum | cut -d' ' -f1
}

ensure_deb_src() {
  local known
  known="$(apt-cache showsrc expat 2>/dev/null || true)"
  if grep -q '^Package: expat' <<< "$known"; then
    return
  fi
  local list=/etc/apt/sources.list.d/sorvane-deb-src.sources
  cat >&2 <<MESSAGE
NOTE: cross-building expat needs its Debian source package, and apt has no deb-src entry for it.
      Writing the machine's Debian entries again as deb-src entries to
        $list
      and running apt-get update. Delete that file to undo this.
MESSAGE
  deb_src_entries | run_as_root tee "$list" > /dev/null
  run_as_root apt-get update -q > /dev/null
}

# The machine's own Debian binary entries, repeated as source entries (deb822 or one-line form).
deb_src_entries() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$(basename "$f")" != sorvane-deb-src.sources ] || continue
    grep -q '^Types:.*\bdeb\b' "$f" && grep -q '^URIs:.*debian' "$f" || continue
    sed -e 's/^Types:.*/Types: deb-src/' "$f"
    echo
  done
  if [ -f /etc/apt/sources.list ]; then
    grep -E '^deb[[:space:]]' /etc/apt/sources.list | grep debian | \
      sed -e 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^ ]\+\)[[:space:]]\+\([^ ]\+\)[[:space:]]\+\(.*\)$/Types: deb-src\nURIs: \2\nSuites: \3\nComponents: \4\n/'
  fi
}

cmake_configure() {
  local source_dir="$1" build_dir="$2"; shift 2
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" > "$build_dir.configure.log" 2>&1 \
    || { cat "$build_dir.configure.log"; return 1; }
}

ninja_install() {
  local build_dir="$1"
  ninja -C "$build_dir" -j "$jobs" install > "$build_dir.build.log" 2>&1 \
    || { tail -50 "$build_dir.build.log"; return 1; }
}

copy_header_only_libraries() {
  mkdir -p "$prefix/include" "$prefix/lib/cmake/RapidJSON"
  rm -rf "$prefix/include/rapidjson" "$prefix/include/stb"
  cp -r /usr/include/rapidjson /usr/include/stb "$prefix/include/"
  # Debian's package configuration names /usr/include; this copy names the prefix instead.
  sed -e "s|\"/usr/include\"|\"$prefix/include\"|" /usr/share/cmake/RapidJSON/RapidJSONConfig.cmake \
    > "$prefix/lib/cmake/RapidJSON/RapidJSONConfig.cmake"
  cp /usr/share/cmake/RapidJSON/RapidJSONConfigVersion.cmake "$prefix/lib/cmake/RapidJSON/"
}

# apt-get source for the newest version whose files the archive still serves: a mirror may list
# a security update whose source files it does not carry.
fetch_source_package() {
  local package="$1" dir="$2" version
  for version in $(apt-cache showsrc "$package" | awk '/^Version:/ {print $2}' | sort -V -r -u); do
    rm -rf "$dir" && mkdir -p "$dir"
    if (cd "$dir" && apt-get source -q "$package=$version" > "$dir.source.log" 2>&1); then
      return 0
    fi
  done
  cat "$dir.source.log" >&2
  echo "No source of $package could be fetched" >&2
  return 1
}

build_expat() {
  ensure_deb_src
  fetch_source_package expat "$src/expat"
  local tree
  tree="$(find "$src/expat" -mindepth 1 -maxdepth 1 -type d -name 'expat-*' | head -1)"
  # Newer source trees keep the library one folder down.
  [ -f "$tree/CMakeLists.txt" ] || tree="$tree/expat"
  cmake_configure "$tree" "$build/expat" \
    -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF
  # Debian builds expat with autotools, whose configuration header defines XML_DTD as 1, and its
  # security patches test "XML_DTD == 1"; the CMake build defines the macro without a value.
  sed -i -e 's/^#define XML_DTD$/#define XML_DTD 1/' "$build/expat/expat_config.h"
  ninja_install "$build/expat"
}

build_googletest() {
  local tree=/usr/src/googletest
  [ -f "$tree/CMakeLists.txt" ] || { echo "Debian's googletest sources are missing (apt-get install googletest)" >&2; return 1; }
  # Windows threads for GoogleTest's own locking; it has no use for winpthread.
  cmake_configure "$tree" "$build/googletest" -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=ON
  ninja_install "$build/googletest"
}

stamp="$prefix/.sorvane-deps"
fingerprint="$(inputs_fingerprint)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$fingerprint" ]; then
  echo "Windows dependencies are up to date in $prefix"
  exit 0
fi
rm -f "$stamp"
mkdir -p "$src" "$build"
copy_header_only_libraries
build_expat
build_googletest
echo "$fingerprint" > "$stamp"
echo "Windows dependencies built into $prefix"
