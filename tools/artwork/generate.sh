#!/usr/bin/env bash
# Remakes the editor's bitmaps and UI description in resource/ and writes previews of the whole
# window at 50, 75, 100 and 125 % into $SORVANE_OUT/artwork/preview/ (not committed; SORVANE_OUT
# defaults to out/ in the repository).
#
#   bash tools/artwork/generate.sh
#
# Needs libcairo2-dev and fonts-dejavu-core (tools/setup-debian.sh --tests installs them). The
# output is the same, bit for bit, on every run with the same cairo, FreeType and font versions.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${SORVANE_OUT:-$repo/out}/artwork"

generator=(-G Ninja)
command -v ninja >/dev/null || generator=()
cmake -S "$repo/tools/artwork" -B "$build" "${generator[@]}" >/dev/null
cmake --build "$build" --target sorvane_artwork -j4
mkdir -p "$build/preview"
"$build/sorvane_artwork" "$repo/resource" "$build/preview"
echo "Wrote the artwork to $repo/resource and previews to $build/preview"
