#!/usr/bin/env bash
# Remakes the editor's reference images in tests/ui/reference from the window that the built
# module draws now. Run it when the artwork (tools/artwork/generate.sh) or the drawing changes on
# purpose, look at the new images, and commit them with the change.
#
#   bash tools/update-editor-reference.sh [build folder]      (default: $SORVANE_OUT/reference)
# SORVANE_OUT defaults to out/ in the repository; SORVANE_JOBS sets the parallelism.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${SORVANE_OUT:-$repo/out}/reference}"

generator=(-G Ninja)
command -v ninja >/dev/null || generator=()
[ -f "$build/CMakeCache.txt" ] || generator+=(-DCMAKE_BUILD_TYPE=Release)
cmake -S "$repo" -B "$build" "${generator[@]}" >/dev/null
cmake --build "$build" --target Sorvane sorvane_editor_tests -j "${SORVANE_JOBS:-$(nproc)}"
SORVANE_UPDATE_REFERENCE=1 "$build/tests/ui/sorvane_editor_tests" --gtest_filter='EditorWindow.*:DepthSwitch.*:Meters.*'
echo "Look at $repo/tests/ui/reference/*.png before committing them."
